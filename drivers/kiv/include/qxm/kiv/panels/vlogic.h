#pragma once
// The logic panel VLOGIC of a Kiv device: the 32 logic paths in two blocks of sixteen rows
// (simulated output, state, acknowledge state, acknowledge box, alarm, text), the twelve bus
// lamps, the trend graph of the path states, date, time, the simulation switch, the four
// buttons, the slide, the reading lamp and the timer. Control ids are fixed by the creation
// order below (first id 2).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_VLOGIC_CONTROLS(X) \
  X(TIME) X(DATE) X(STOP) X(CONFIRM) X(START) X(CLOSE) X(SALM1_2) X(SLS1_2) X(SLS1) X(SBUS) X(SALM1) X(SREL2) \
  X(LS32) X(LS31) X(LS30) X(LS29) X(LS28) X(LS27) X(LS26) X(LS25) X(LS24) X(LS23) X(LS22) X(LS21) X(LS20) X(OUT32) \
  X(LS19) X(OUT31) X(LS18) X(OUT30) X(LS17) X(OUT29) X(ALM32) X(QUIT32) X(QUIT16) X(ALM16) X(ALM31) X(QUIT31) \
  X(LS16) X(QUIT15) X(ALM30) X(QUIT30) X(ALM15) X(ALM29) X(QUIT14) X(QUIT29) X(OUT28) X(ALM28) X(ALM14) X(QUIT28) \
  X(QUIT13) X(ALM27) X(LS15) X(QUIT27) X(ALM26) X(QUIT12) X(ALM13) X(QUIT26) X(ALM25) X(OUT27) X(QUIT11) X(QUIT25) \
  X(ALM24) X(ALM12) X(QUIT24) X(ALM23) X(QUIT23) X(QUIT10) X(QUIT22) X(LS14) X(QUIT21) X(ALM22) X(QUIT20) X(ALM11) \
  X(QUIT19) X(QUIT9) X(QUIT18) X(ALM21) X(QUIT17) X(OUT26) X(QUIT8) X(ALM20) X(QUIT7) X(ALM10) X(QUIT6) X(ALM19) \
  X(QUIT5) X(LS13) X(QUIT4) X(ALM18) X(QUIT3) X(ALM9) X(QUIT2) X(ALM17) X(QUIT1) X(OUT25) X(ALM8) X(LS12) X(ALM7) \
  X(OUT24) X(ALM6) X(LS11) X(ALM5) X(OUT23) X(ALM4) X(LS10) X(ALM3) X(OUT22) X(ALM2) X(LS9) X(ALM1) X(OUT21) \
  X(LS8) X(OUT20) X(LS7) X(OUT19) X(LS6) X(OUT18) X(LS5) X(OUT17) X(LS4) X(OUT16) X(LS3) X(OUT15) X(LS2) X(OUT14) \
  X(BUS12) X(BUS11) X(BUS10) X(BUS9) X(BUS8) X(BUS7) X(BUS6) X(BUS5) X(BUS4) X(BUS3) X(BUS2) X(BUS1) X(LS1) \
  X(OUT13) X(SLIDE) X(OUT12) X(OUT11) X(DECORATION_15) X(OUT10) X(LED) X(OUT9) X(TIMER) X(OUT8) X(OUT7) X(OUT6) \
  X(OUT5) X(SIMU) X(OUT4) X(GRAPH) X(OUT3) X(OUT2) X(OUT1) X(CFG32) X(CFG31) X(CFG30) X(CFG29) X(CFG28) X(CFG27) \
  X(CFG26) X(CFG25) X(CFG24) X(CFG23) X(CFG22) X(CFG21) X(CFG20) X(CFG19) X(CFG18) X(CFG17) X(CFG16) X(CFG15) \
  X(CFG14) X(CFG13) X(CFG12) X(CFG11) X(CFG10) X(CFG9) X(CFG8) X(CFG7) X(CFG6) X(CFG5) X(CFG4) X(CFG3) X(CFG2) \
  X(CFG1) X(DECORATION_17) X(DECORATION_21) X(DECORATION_22) X(DECORATION_23) X(DECORATION_20) X(DECORATION_19) \
  X(DECORATION) X(DECORATION_16) X(DECORATION_18) X(TXT32) X(TXT31) X(TXT30) X(TXT29) X(TXT28) X(TXT27) X(TXT26) \
  X(TXT25) X(TXT24) X(TXT23) X(TXT22) X(TXT21) X(TXT20) X(TXT19) X(TXT18) X(TXT17) X(TXT16) X(TXT15) X(TXT14) \
  X(TXT13) X(TXT12) X(TXT11) X(TXT10) X(TXT9) X(TXT8) X(TXT7) X(TXT6) X(TXT5) X(TXT4) X(TXT3) X(TXT2) X(TXT1)
// clang-format on

namespace qxm::kiv {

enum : int {
  VLOGIC_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_VLOGIC_ID(n) VLOGIC_ID_##n,
  QXM_KIV_VLOGIC_CONTROLS(QXM_KIV_VLOGIC_ID)
#undef QXM_KIV_VLOGIC_ID
};

#define QXM_KIV_VLOGIC_GLOBAL(n) extern int VLOGIC_##n;
QXM_KIV_VLOGIC_CONTROLS(QXM_KIV_VLOGIC_GLOBAL)
#undef QXM_KIV_VLOGIC_GLOBAL

inline constexpr int kVlogicPaths = 32, kVlogicBusBits = 12;
// The control-id variables of each family in path order (box 1 first).
struct VlogicFamilies {
  int *ls[kVlogicPaths], *out[kVlogicPaths], *quit[kVlogicPaths], *cfg[kVlogicPaths], *alm[kVlogicPaths],
      *txt[kVlogicPaths], *bus[kVlogicBusBits];
};
const VlogicFamilies &vlogicFamilies();

const builder::PanelSpec &vlogicPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVLOGIC(int parent);

int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::kiv
