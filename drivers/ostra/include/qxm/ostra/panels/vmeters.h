#pragma once
// The meters page panels of the Ostra visualisation: the container VMETERS and its tab
// pages VMETERINT (internal energy meters), VMETERFREE (free meters) and VHOURS (operating
// hours). Their control-id globals, the ids the page's callbacks name literally, their
// descriptions and builders.
#include "qxm/builder/spec.h"

// Controls in creation order; the ids (first id 2) and globals are generated from these lists
// and the descriptions are made in the same order.
// clang-format off
#define QXM_VMETERS_CONTROLS(X) \
  X(DECORATION_17) X(DECORATION_19) X(TIME) X(DECORATION_20) X(DATE) X(DECORATION_21) X(DECORATION_18) \
  X(METERSET) X(STOP) X(START) X(CLOSE) X(TOGGLETARIFF) X(METERRESET) X(LEDLT) X(LEDHT) X(TEXTMSG_7) \
  X(STRLT) X(STRHT) X(SLIDE) X(LED) X(TAB) X(TIMER)

#define QXM_VMETERINT_CONTROLS(X) \
  X(DECORATION_8) X(DECORATION_14) X(DECORATION_13) X(DECORATION_12) X(DECORATION_7) X(QOUTLT) X(QOUTHT) \
  X(QINLT) X(QINHT) X(QCAPLT) X(UQOUTLT) X(SQOUT) X(QCAPHT) X(UQOUTHT) X(QOUT) X(QINDLT) X(SQIN) X(UQINLT) \
  X(QINDHT) X(SQCAP) X(UQINHT) X(Q3INLT) X(SETALL) X(RESETALL) X(P3INLT) X(SQIND) X(Q3INHT) X(Q3IN) X(Q2IN) \
  X(Q1IN) X(QIN) X(P3INHT) X(Q2INLT) X(POUTLT) X(SQ3IN) X(Q2INHT) X(SQ2IN) X(SPOUT) X(SQ1IN) X(Q1INLT) \
  X(P2INLT) X(UQCAPLT) X(Q1INHT) X(UQ3INLT) X(SP3IN) X(UQ3INHT) X(P2INHT) X(SP2IN) X(POUTHT) X(SP1IN) \
  X(P1INLT) X(RQ3IN) X(SPIN) X(UQCAPHT) X(UQ2INLT) X(RQ2IN) X(STR13) X(P1INHT) X(RQ1IN) X(UQ2INHT) \
  X(UP3INLT) X(UP3INHT) X(QCAP) X(RQOUT) X(UQ1INLT) X(STR12) X(UQ1INHT) X(PINLT) X(RQIN) X(UQINDLT) \
  X(SPLITTER_2) X(SPLITTER) X(RP3IN) X(PINHT) X(STR11) X(RQCAP) X(UP2INLT) X(RP2IN) X(STR10) X(RQIND) \
  X(P3IN) X(RP1IN) X(UP2INHT) X(RPOUT) X(UQINDHT) X(RPIN) X(QIND) X(UP1INLT) X(STR9) X(P2IN) X(UP1INHT) \
  X(UPOUTLT) X(UPOUTHT) X(POUT) X(UPINLT) X(STR8) X(P1IN) X(UPINHT) X(STR6) X(STR5) X(STR4) X(STR3) \
  X(STR2) X(STR1) X(PIN)

#define QXM_VMETERFREE_CONTROLS(X) \
  X(DECORATION_15) X(DECORATION_11) X(DECORATION_10) X(DECORATION_16) X(DECORATION_9) X(E11LT) X(E11HT) \
  X(E10LT) X(E10HT) X(E9LT) X(SE11) X(UE11LT) X(SE10) X(E9HT) X(SE9) X(UE11HT) X(SE8) X(IO11) X(E8LT) \
  X(SE7) X(UE10LT) X(SE6) X(SETALL) X(RESETALL) X(E8HT) X(UE10HT) X(SE2) X(IO10) X(E7LT) X(UE9LT) X(RE11) \
  X(E7HT) X(UE9HT) X(IO9) X(E6LT) X(RE10) X(UE8LT) X(E6HT) X(RE9) X(UE8HT) X(IO8) X(RE8) X(UE7LT) X(RE7) \
  X(UE7HT) X(IO7) X(E2LT) X(UE6LT) X(E2HT) X(RE6) X(UE6HT) X(IO6) X(RE2) X(UE2LT) X(UE2HT) X(IO2) \
  X(SPLITTER_2) X(SPLITTER)

#define QXM_VHOURS_CONTROLS(X) \
  X(DECORATION_15) X(DURH3) X(DURS3) X(DURM3) X(DURH2) X(DURS2) X(DURM2) X(DURH1) X(DURS1) X(DURM1) \
  X(DURH) X(DURS) X(DURM) X(TEXTMSG_19) X(TEXTMSG_20) X(TEXTMSG_12) X(TEXTMSG_17) X(STR1) X(TEXTMSG_18) \
  X(TEXTMSG_13) X(STRCNTR3) X(STRCNTR2) X(RESETALL) X(STRCNTR1) X(STRDUR) X(DECORATION_6) X(TEXTMSG_15) \
  X(TEXTMSG_16) X(STR3) X(STR2) X(RE1) X(RE3) X(SPLITTER) X(RE2)
// clang-format on

#define QXM_VMETERS_PANELS(X) X(VMETERS) X(VMETERINT) X(VMETERFREE) X(VHOURS)

#define QXM_OSTRA_PANEL VMETERS
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VMETERINT
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VMETERFREE
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHOURS
#include "qxm/ostra/panels/control_ids.inc"

// Callbacks the panels install (the meters page's own code).
int cmVMETERS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMETERTAB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMETERINT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMETERFREE(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHOURS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {
const builder::PanelSpec &vmetersPanel();
const builder::PanelSpec &vmeterintPanel();
const builder::PanelSpec &vmeterfreePanel();
const builder::PanelSpec &vhoursPanel();
} // namespace qxm::ostra

// Each builds its panel: the handle, or the result of the first failing call.
int BuildVMETERS(int parent);
int BuildVMETERINT(int parent);
int BuildVMETERFREE(int parent);
int BuildVHOURS(int parent);
