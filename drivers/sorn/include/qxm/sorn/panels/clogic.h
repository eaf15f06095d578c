#pragma once
// The logic page CLOGIC of a Sorn device (eight inputs, four first-stage and two second-stage
// gates, two outputs with delay and flip-flop) and its popups CLOGICT (the delays of one
// output) and CLOGICOUT (the inversion of one output).
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the descriptions.
// clang-format off
#define QXM_SORN_CLOGIC_CONTROLS(X) \
  X(DECORATION) X(FUNC13) X(FUNC14) X(FUNC22) X(FUNC21) X(FUNC11) X(OUT3) X(OUT1) X(INP8) X(INP7) \
  X(INP6) X(INP5) X(INP4) X(INP3) X(INP2) X(RESET2) X(RESET1) X(INP1) X(FUNC12) X(F8) X(F7) X(F6) \
  X(F5) X(F4) X(F3) X(F2) X(F1) X(TEXTMSG_24) X(TEXTMSG_36) X(TEXTMSG_32) X(TEXTMSG_23) X(STRRESET2) \
  X(TEXTMSG_37) X(TEXTMSG_22) X(TEXTMSG_33) X(STRTONOFF2) X(STRTONOFF1) X(STRRESET1) X(TEXTMSG_21) \
  X(PICTURE) X(INV8) X(INV7) X(INV6) X(INV5) X(INV4) X(INV3) X(INV2) X(INV1) X(FLIPFLOP2) X(FLIPFLOP1) \
  X(DELAY2) X(DELAY1) X(SWITCH8) X(SWITCH7) X(SWITCH6) X(SWITCH5) X(SWITCH4) X(SWITCH3) X(SWITCH2) \
  X(SWITCH1) X(STRIN1) X(STRIN2) X(STRIN3) X(STRIN4) X(STRIN5) X(STRIN6) X(STRIN7) X(STRIN8) X(LED2) \
  X(LEDBLINK) X(RESALARM) X(LED1)
#define QXM_SORN_CLOGICT_CONTROLS(X) \
  X(OK) X(CANCEL) X(DECORATION_19) X(PON2_2) X(POFF2_2) X(TEXTMSG_16) X(TEXTMSG_7) X(OLDDELAYOFF) \
  X(OLDDELAYON) X(DELAYOFF) X(DELAYON) X(STRDELOFF) X(STRDELON) X(LSINDEX)
#define QXM_SORN_CLOGICOUT_CONTROLS(X) \
  X(OK) X(CANCEL) X(DECORATION_52) X(DECORATION_20) X(DECORATION_19) X(PON2) X(POFF2) X(OFFSTR) \
  X(ONSTR) X(LSINDEX) X(STRDESCR) X(STRTITLE) X(STRDOUT) X(STRLIST) X(STREVENT) X(STRALARM) X(ALARM) \
  X(EVENT) X(DECORATION_51) X(DOUT) X(INVOUT)
// clang-format on

namespace qxm::sorn {

enum : int {
  CLOGIC_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CLOGIC_ID(n) CLOGIC_ID_##n,
  QXM_SORN_CLOGIC_CONTROLS(QXM_SORN_CLOGIC_ID)
#undef QXM_SORN_CLOGIC_ID
};
enum : int {
  CLOGICT_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CLOGICT_ID(n) CLOGICT_ID_##n,
  QXM_SORN_CLOGICT_CONTROLS(QXM_SORN_CLOGICT_ID)
#undef QXM_SORN_CLOGICT_ID
};
enum : int {
  CLOGICOUT_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CLOGICOUT_ID(n) CLOGICOUT_ID_##n,
  QXM_SORN_CLOGICOUT_CONTROLS(QXM_SORN_CLOGICOUT_ID)
#undef QXM_SORN_CLOGICOUT_ID
};

#define QXM_SORN_CLOGIC_GLOBAL(n) extern int CLOGIC_##n;
QXM_SORN_CLOGIC_CONTROLS(QXM_SORN_CLOGIC_GLOBAL)
#undef QXM_SORN_CLOGIC_GLOBAL
#define QXM_SORN_CLOGICT_GLOBAL(n) extern int CLOGICT_##n;
QXM_SORN_CLOGICT_CONTROLS(QXM_SORN_CLOGICT_GLOBAL)
#undef QXM_SORN_CLOGICT_GLOBAL
#define QXM_SORN_CLOGICOUT_GLOBAL(n) extern int CLOGICOUT_##n;
QXM_SORN_CLOGICOUT_CONTROLS(QXM_SORN_CLOGICOUT_GLOBAL)
#undef QXM_SORN_CLOGICOUT_GLOBAL

// The page's controls by input (0-7), first-stage gate (0-3), switch (0-7), output (0-1).
namespace clogicgroups {
extern int *const kStrIn[8];
extern int *const kInp[8];
extern int *const kInv[8];
extern int *const kFunc1[4];
extern int *const kFunc2[2];
extern int *const kSwitch[8];
extern int *const kF[8];
extern int *const kFlipFlop[2];
extern int *const kReset[2];
extern int *const kStrReset[2];
extern int *const kDelay[2];
extern int *const kStrTonOff[2];
} // namespace clogicgroups

// The wires behind the page (picture-text form, drawn at half the picture's size).
extern const char *const kSornLogicSchematic;

const builder::PanelSpec &clogicPanel();
const builder::PanelSpec &clogictPanel();
const builder::PanelSpec &clogicoutPanel();
int BuildCLOGIC(int parent);
int BuildCLOGICT(int parent);
int BuildCLOGICOUT(int parent);

} // namespace qxm::sorn
