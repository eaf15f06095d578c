#pragma once
// The Sorn connection-label page CLABEL: the preview canvas, the paper offsets (horizontal and
// vertical, mm) and the font size, "drucken" and "Schliessen".
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2).
// clang-format off
#define QXM_SORN_CLABEL_CONTROLS(X) \
  X(VERTOFFSET) X(HOROFFSET) X(PRINTGDI) X(OK) X(DECORATION) X(CANVAS) X(SIZE) X(DECORATION_2) \
  X(STRVERT) X(STRHOR) X(STROFFS)
// clang-format on

enum : int {
  CLABEL_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CLABEL_ID(n) CLABEL_ID_##n,
  QXM_SORN_CLABEL_CONTROLS(QXM_SORN_CLABEL_ID)
#undef QXM_SORN_CLABEL_ID
};

#define QXM_SORN_CLABEL_GLOBAL(n) extern int CLABEL_##n;
QXM_SORN_CLABEL_CONTROLS(QXM_SORN_CLABEL_GLOBAL)
#undef QXM_SORN_CLABEL_GLOBAL

namespace qxm::sorn {
const builder::PanelSpec &clabelPanel();
// The picture the canvas shows before the first preview.
extern const char *const kLabelCanvasPicture;
} // namespace qxm::sorn

// The page's handle (built hidden), or the builder's negative error.
int BuildCLABEL(int parent);
