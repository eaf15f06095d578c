#pragma once
// The logic page CLOGIC of a Kiv device (builder data in panels/clogic.cpp): one logic path
// as a circuit, its controls in creation order (ids 2, 3, ... follow it), and its translation
// table.
#include "qxm/builder/spec.h"

#include <qxm/core/lang.h>

// clang-format off
#define QXM_KIV_CLOGIC_CONTROLS(X) \
  X(PREV) X(NEXT) X(INV) X(DECORATION) X(LS) X(STRQUITT) X(STROUT) X(STRLOGIC2) X(STRDIST) X(STRLIST) \
  X(STRFOLLOW) X(TEXTMSG_16) X(STRDELOFF) X(TEXTMSG_7) X(STRDELON) X(STRDOUT) X(STRINIT) X(STRDESCR) \
  X(STRLOGIC1) X(DECORATION_5) X(TYP3) X(TYP4) X(DECORATION_4) X(TYP2) X(DECORATION_42) X(CIRCREL2) \
  X(CIRCREL1) X(DECORATION_46) X(DECORATION_48) X(DECORATION_22) X(DECORATION_3) X(DECORATION_45) \
  X(DECORATION_43) X(DOUT) X(TYP1) X(DECORATION_12) X(DECREL2) X(DECREL1) X(DECORATION_47) X(DECORATION_16) \
  X(DECORATION_11) X(DECORATION_6) X(DECORATION_7) X(LOGIC) X(DECORATION_8) X(DECORATION_17) X(DECORATION_49) \
  X(DECORATION_40) X(DECORATION_14) X(DECORATION_50) X(DECORATION_2) X(STREVENT) X(STRALARM2) X(STRALARM) \
  X(LS1STR) X(NUM1) X(STRREL1) X(PON2) X(POFF2) X(LS2STR) X(NUM2) X(STRREL2) X(DOUT2) X(STRDIST2) X(FOLGEON5) \
  X(FOLGEALARM) X(FOLGEON4) X(FOLGEON3) X(FOLGEON2) X(FOLGEON1) X(QUITT) X(FOLGEON0) X(DELAYOFF) \
  X(DECORATION_51) X(DECORATION_10) X(DELAYON) X(INIT) X(OFFSTR) X(ONSTR) X(DIGOUT) X(STOER) X(IND4) X(IND3) \
  X(IND2) X(IND1)
// clang-format on

enum : int {
  CLOGIC_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CLOGIC_ID_##n,
  QXM_KIV_CLOGIC_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CLOGIC_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CLOGIC_##n;
QXM_KIV_CLOGIC_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
const builder::PanelSpec &clogicPanel();
int BuildCLOGIC(int parent);
// The page's translation table (20 rows).
extern const core::LanguageEntry sprchLstLOGIC[];
extern const int sprchLstLOGICSize;
} // namespace qxm::kiv
