#pragma once
// The display page CDISPLAY of a Kiv device (builder data in panels/cdisplay.cpp), one instance
// per fitted display told apart by the hidden CDISPLAY_DISPLAYTYPE (0 display 1, 1 display 2):
// its controls in creation order (ids 2, 3, ... follow it) and its translation table.
#include "qxm/builder/spec.h"

#include <qxm/core/lang.h>

// clang-format off
#define QXM_KIV_CDISPLAY_CONTROLS(X) \
  X(DECORATION_5) X(DECORATION_29) X(DECORATION_33) X(DECORATION_2) X(DECORATION_31) \
  X(STRDISPLAY) X(STRLANGUAGE) X(LANGUAGE) X(STRTIMEZONE) X(UTC) X(MAX1_2) X(STRRATE) X(REFRATE) X(MAX1_5) \
  X(STRAUTOSCALE) X(AUTOSCALLE) X(STRHELLIGKEIT) X(BRIGHT) X(STRCONTRAST) X(CONTRAST) \
  X(STRWINDOWS) X(PREVWIN) X(WINDOWINDEX) X(NEXTWIN) X(STRPAGE2) X(STRWINCONTENT) X(ACTWIN) X(STRMEASVALS2) \
  X(MEASVALS) X(STRVORZUG1) X(PREFINDEX) X(STRREMAINTIME1) X(BACKTIME) X(MAX1_4) X(STRACTIVE1) X(VORZFLAG) \
  X(STRROTATE) X(STRREMAINTIME2) X(REMAINTIME) X(MAX1_3) X(STRACTIVE2) X(ROTACTIVE) \
  X(STRSYSVALS) X(PREVUSER) X(USERPAGEINDEX) X(NEXTUSER) X(STRPAGE1) X(STRLETTERSIZE) X(LETTERSIZE) \
  X(ZEILE1) X(ZEILE2) X(ZEILE3) X(ZEILE4) X(ZEILE5) X(ZEILE6) X(DISPLAYTYPE)
// clang-format on

enum : int {
  CDISPLAY_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CDISPLAY_ID_##n,
  QXM_KIV_CDISPLAY_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CDISPLAY_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CDISPLAY_##n;
QXM_KIV_CDISPLAY_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
const builder::PanelSpec &cdisplayPanel();
int BuildCDISPLAY(int parent);
// The page's translation table (27 rows).
extern const core::LanguageEntry sprchLstCDISPLAY[];
extern const int sprchLstCDISPLAYSize;
} // namespace qxm::kiv
