#pragma once
// The mean-value page CMEAN of a Sorn device: sixteen rows of a quantity and an attribute
// ring, the synchronisation and the interval.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_SORN_CMEAN_CONTROLS(X) \
  X(DECORATION_5) X(MEAN20) X(MEAN1F) X(MEAN1E) X(MEAN1D) X(MEAN1C) X(MEAN1B) X(MEAN1A) X(MEAN19) \
  X(MEAN18) X(MEAN17) X(MEAN16) X(MEAN15) X(MEAN14) X(MEAN13) X(MEAN12) X(STRSYNC1) X(SYNC1) \
  X(ATTR20) X(ATTR1F) X(ATTR1E) X(ATTR1D) X(ATTR1C) X(ATTR1B) X(ATTR1A) X(ATTR19) X(ATTR18) \
  X(ATTR17) X(ATTR16) X(ATTR15) X(ATTR14) X(ATTR13) X(ATTR12) X(ATTR11) X(MEAN11) X(STRNUMMEANS) \
  X(STRMEAN) X(INTERVAL)
// clang-format on

namespace qxm::sorn {

enum : int {
  CMEAN_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CMEAN_ID(n) CMEAN_ID_##n,
  QXM_SORN_CMEAN_CONTROLS(QXM_SORN_CMEAN_ID)
#undef QXM_SORN_CMEAN_ID
};

#define QXM_SORN_CMEAN_GLOBAL(n) extern int CMEAN_##n;
QXM_SORN_CMEAN_CONTROLS(QXM_SORN_CMEAN_GLOBAL)
#undef QXM_SORN_CMEAN_GLOBAL

// Row n (0-15) of the page: its quantity and its attribute ring.
extern int *const kCmeanQuantityRings[16];
extern int *const kCmeanAttributeRings[16];

int BuildCMEAN(int parent);

} // namespace qxm::sorn
