#pragma once
// The logic page CLOGIC and its two popups, the delay popup CLOGICT and the output popup
// CLOGICOUT: control-id globals, the generated ids (creation order, from 2), descriptions
// and builders.
#include "qxm/builder/spec.h"
#include "qxm/panels/logic_pictures.h"

// clang-format off
#define QXM_CLOGIC_CONTROLS(X) \
  X(DECORATION) X(FUNC13) X(FUNC14) X(FUNC24) X(FUNC23) X(FUNC22) X(FUNC21) X(FUNC11) \
  X(OUT4) X(OUT3) X(OUT2) X(OUT1) \
  X(INP12) X(INP11) X(INP10) X(INP9) X(INP8) X(INP7) X(INP6) X(INP5) X(INP4) X(INP3) X(INP2) \
  X(RESET4) X(RESET3) X(RESET2) X(RESET1) X(INP1) X(FUNC12) \
  X(F16) X(F15) X(F14) X(F13) X(F12) X(F11) X(F10) X(F9) X(F8) X(F7) X(F6) X(F5) X(F4) X(F3) X(F2) X(F1) \
  X(STRRESET4) X(TEXTMSG_34) X(TEXTMSG_30) X(TEXTMSG_35) X(TEXTMSG_24) X(TEXTMSG_36) X(TEXTMSG_31) \
  X(STRRESET3) X(TEXTMSG_32) X(TEXTMSG_23) X(STRRESET2) X(TEXTMSG_37) X(TEXTMSG_22) X(STRTONOFF4) \
  X(STRTONOFF3) X(TEXTMSG_33) X(STRTONOFF2) X(STRTONOFF1) X(STRRESET1) X(TEXTMSG_21) \
  X(STROUT4) X(STROUT3) X(STROUT2) X(STROUT1) X(PICTURE) \
  X(TEXTMSG_38) X(TEXTMSG_39) X(TEXTMSG_40) X(TEXTMSG_41) \
  X(INV12) X(INV11) X(INV10) X(INV9) X(INV8) X(INV7) X(INV6) X(INV5) X(INV4) X(INV3) X(INV2) X(INV1) \
  X(FLIPFLOP4) X(FLIPFLOP3) X(FLIPFLOP2) X(FLIPFLOP1) X(DELAY2) X(DELAY4) X(DELAY1) X(DELAY3) \
  X(SWITCH16) X(SWITCH15) X(SWITCH14) X(SWITCH13) X(SWITCH12) X(SWITCH11) X(SWITCH10) X(SWITCH9) \
  X(SWITCH8) X(SWITCH7) X(SWITCH6) X(SWITCH5) X(SWITCH4) X(SWITCH3) X(SWITCH2) X(SWITCH1) \
  X(STRIN1) X(STRIN2) X(STRIN3) X(STRIN4) X(STRIN5) X(STRIN6) X(STRIN7) X(STRIN8) X(STRIN9) X(STRIN10) \
  X(STRIN11) X(STRIN12) \
  X(LED4) X(LED3) X(LED2) X(LEDBLINK) X(RESALARM) X(LED1)

#define QXM_CLOGICT_CONTROLS(X) \
  X(OK) X(CANCEL) X(DECORATION_19) X(PON2_2) X(POFF2_2) X(TEXTMSG_16) X(TEXTMSG_7) X(OLDDELAYOFF) \
  X(OLDDELAYON) X(DELAYOFF) X(DELAYON) X(STRDELOFF) X(STRDELON) X(LSINDEX)

#define QXM_CLOGICOUT_CONTROLS(X) \
  X(OK) X(CANCEL) X(DECORATION_52) X(DECORATION_20) X(DECORATION_19) X(PON2) X(POFF2) X(OFFSTR) X(ONSTR) \
  X(LSINDEX) X(STRDESCR) X(STRTITLE) X(STRDOUT) X(STRLIST) X(STREVENT) X(STRALARM) X(ALARM) X(EVENT) \
  X(DECORATION_51) X(DOUT) X(INVOUT)
// clang-format on

#define QXM_LOGIC_PANEL_IDS(P) enum : int { P##_ID_BEFORE_FIRST_ = 1, QXM_##P##_CONTROLS(QXM_LOGIC_PANEL_ID_##P) };
#define QXM_LOGIC_PANEL_ID_CLOGIC(n) CLOGIC_ID_##n,
#define QXM_LOGIC_PANEL_ID_CLOGICT(n) CLOGICT_ID_##n,
#define QXM_LOGIC_PANEL_ID_CLOGICOUT(n) CLOGICOUT_ID_##n,
QXM_LOGIC_PANEL_IDS(CLOGIC)
QXM_LOGIC_PANEL_IDS(CLOGICT)
QXM_LOGIC_PANEL_IDS(CLOGICOUT)

#define QXM_CLOGIC_GLOBAL(n) extern int CLOGIC_##n;
#define QXM_CLOGICT_GLOBAL(n) extern int CLOGICT_##n;
#define QXM_CLOGICOUT_GLOBAL(n) extern int CLOGICOUT_##n;
QXM_CLOGIC_CONTROLS(QXM_CLOGIC_GLOBAL)
QXM_CLOGICT_CONTROLS(QXM_CLOGICT_GLOBAL)
QXM_CLOGICOUT_CONTROLS(QXM_CLOGICOUT_GLOBAL)
#undef QXM_CLOGIC_GLOBAL
#undef QXM_CLOGICT_GLOBAL
#undef QXM_CLOGICOUT_GLOBAL

namespace qxm::ostra {
using namespace qxm::panels;
// The page's controls by group, in path or input order (element 0 is path or input 1).
namespace clogicgroups {
extern int *const kStrIn[12];
extern int *const kInp[12];
extern int *const kInv[12];
extern int *const kF[16];
extern int *const kSwitch[16];
extern int *const kFunc1[4];
extern int *const kFunc2[4];
extern int *const kOut[4];
extern int *const kStrOut[4];
extern int *const kReset[4];
extern int *const kStrReset[4];
extern int *const kStrTonOff[4];
extern int *const kDelay[4];
extern int *const kFlipFlop[4];
extern int *const kLed[4];
} // namespace clogicgroups
const builder::PanelSpec &clogictPanel();
const builder::PanelSpec &clogicoutPanel();
} // namespace qxm::ostra

int BuildCLOGIC(int parent);
int BuildCLOGICT(int parent);
int BuildCLOGICOUT(int parent);
