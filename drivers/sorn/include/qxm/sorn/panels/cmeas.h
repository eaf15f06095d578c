#pragma once
// The measurement page CMEAS of a Sorn device: control-id globals in creation order, the ids
// the builder gives them (checked against the description), the builder.
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_SORN_CMEAS_CONTROLS(X) \
  X(NETZFORM) X(UMSEC) X(UMPRIM) X(IB) X(RATEDFREQ) X(URPRIM) X(UPUNIT) X(URSEC) X(SOURCE) X(IPUNIT) \
  X(IMSEC) X(IRSEC) X(IMPRIM) X(IMAX) X(UMAX) X(IRPRIM) X(AUTOSCALE_I) X(AUTOSCALE_U) X(UNFILT) \
  X(CONSTFREQ) X(STRNETZ) X(STRQUADR) X(STRT99) X(STRFILTER) X(STRSYSFREQ) X(STRI) X(ISUNIT) X(USUNIT) \
  X(MAX1_2) X(LL) X(MAX1) X(STRU) X(DECORATION_30) X(DECORATION_29) X(DECORATION_28) X(DECORATION_27) \
  X(DECORATION_26) X(DECORATION_4) X(DECORATION_2) X(DECORATION_5) X(STRFREQINP) X(STRIB) X(STREFF) \
  X(STRIMAX) X(STRMIN) X(STRPERIOD) X(PROZENT1_2) X(PICTURE) X(STRUMAX) X(STRAUTOSCALE) X(STROVER) \
  X(PROZENT1) X(QUADRANT) X(DIRECTION) X(STRDIRECTION) X(EFF) X(MEANTIME)
// clang-format on

namespace qxm::sorn {

enum : int {
  CMEAS_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CMEAS_ID(n) CMEAS_ID_##n,
  QXM_SORN_CMEAS_CONTROLS(QXM_SORN_CMEAS_ID)
#undef QXM_SORN_CMEAS_ID
};

#define QXM_SORN_CMEAS_GLOBAL(n) extern int CMEAS_##n;
QXM_SORN_CMEAS_CONTROLS(QXM_SORN_CMEAS_GLOBAL)
#undef QXM_SORN_CMEAS_GLOBAL

// The images of the averaging ring CMEAS_MEANTIME: "1/2" (item 0) and "1/2,1" (item 1).
extern const char *const kMeanTimePictures[2];

int BuildCMEAS(int parent);

} // namespace qxm::sorn
