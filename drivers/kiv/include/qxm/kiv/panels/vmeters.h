#pragma once
// The meters panel VMETERS of a Kiv device: the six device meters and the twelve I/O meters,
// each in two tariffs with its unit, set and reset box; the tariff toggle and lamps, SET and
// RESET, the sample's date and time, start/stop/close, the slide, the reading lamp and the
// timer. Control ids are fixed by the creation order below (first id 2).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_VMETERS_CONTROLS(X) \
  X(DECORATION_15) X(DECORATION_17) X(DECORATION_8) X(DECORATION_19) X(DECORATION_14) X(TIME) X(DECORATION_20) \
  X(DECORATION_11) X(DATE) X(DECORATION_13) X(DECORATION_10) X(DECORATION_21) X(DECORATION_12) X(DECORATION_16) \
  X(DECORATION_9) X(DECORATION_18) X(METERSET) X(DECORATION_7) X(STOP) X(START) X(CLOSE) X(TOGGLETARIFF) \
  X(METERRESET) X(SE43) X(SE42) X(SE41) X(LEDLT) X(LEDHT) X(SE33) X(SE32) X(SE31) X(SE23) X(SE22) X(TEXTMSG_7) \
  X(SE21) X(RE43) X(SE13) X(RE42) X(SE12) X(RE41) X(SE11) X(RE33) X(SQOUT) X(RE32) X(STRLT) X(STRHT) X(SQIN) \
  X(RE31) X(SQCAP) X(RE23) X(SQIND) X(SLIDE) X(RE22) X(SPOUT) X(RE21) X(SPIN) X(RE13) X(RE12) X(RE11) X(RQOUT) \
  X(RQIN) X(RQCAP) X(RQIND) X(RPOUT) X(RPIN) X(E43LT) X(E43HT) X(E42LT) X(E42HT) X(E41LT) X(UE43LT) X(E41HT) \
  X(UE43HT) X(IO43) X(E33LT) X(UE42LT) X(E33HT) X(UE42HT) X(IO42) X(E32LT) X(UE41LT) X(E32HT) X(UE41HT) X(IO41) \
  X(E31LT) X(UE33LT) X(E31HT) X(UE33HT) X(IO33) X(E23LT) X(UE32LT) X(E23HT) X(UE32HT) X(IO32) X(E22LT) \
  X(UE31LT) X(E22HT) X(UE31HT) X(IO31) X(E21LT) X(UE23LT) X(E21HT) X(UE23HT) X(IO23) X(E13LT) X(UE22LT) \
  X(E13HT) X(UE22HT) X(IO22) X(E12LT) X(UE21LT) X(E12HT) X(UE21HT) X(IO21) X(E11LT) X(UE13LT) X(E11HT) \
  X(UE13HT) X(IO13) X(QOUTLT) X(UE12LT) X(QOUTHT) X(UE12HT) X(IO12) X(QINLT) X(UE11LT) X(QINHT) X(UE11HT) \
  X(IO11) X(QCAPLT) X(UQOUTLT) X(QCAPHT) X(UQOUTHT) X(QOUT) X(QINDLT) X(UQINLT) X(QINDHT) X(UQINHT) X(QIN) \
  X(POUTLT) X(UQCAPLT) X(POUTHT) X(UQCAPHT) X(QCAP) X(PINLT) X(UQINDLT) X(PINHT) X(UQINDHT) X(QIND) X(LED) \
  X(UPOUTLT) X(TIMER) X(UPOUTHT) X(POUT) X(UPINLT) X(UPINHT) X(PIN)
// clang-format on

namespace qxm::kiv {

enum : int {
  VMETERS_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_VMETERS_ID(n) VMETERS_ID_##n,
  QXM_KIV_VMETERS_CONTROLS(QXM_KIV_VMETERS_ID)
#undef QXM_KIV_VMETERS_ID
};

#define QXM_KIV_VMETERS_GLOBAL(n) extern int VMETERS_##n;
QXM_KIV_VMETERS_CONTROLS(QXM_KIV_VMETERS_GLOBAL)
#undef QXM_KIV_VMETERS_GLOBAL

const builder::PanelSpec &vmetersPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVMETERS(int parent);

int cmVMETERS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::kiv
