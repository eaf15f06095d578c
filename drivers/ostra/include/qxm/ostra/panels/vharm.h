#pragma once
// The harmonics panel VHARM of the Ostra visualisation and its tab pages VHARMVALS (the
// accompanying values), VHARMU and VHARMI (the bar graphs of the voltages and currents):
// their control-id globals, the ids the page's callbacks name literally, the descriptions
// and the builders.
#include "qxm/builder/spec.h"

// Controls in creation order; the ids below are generated from these lists (first id 2).
// clang-format off
#define QXM_VHARM_CONTROLS(X) \
  X(TIME) X(DATE) X(LED) X(TIMER) X(L1_5) X(STOP) X(START) X(CLOSE) X(SLIDE) X(TAB)

#define QXM_VHARMVALS_CONTROLS(X) \
  X(STRTG3) X(STRTG2) X(STRTG1) X(STRTG) X(TG3) X(STRTAN) X(DECORATION_10) X(TG2) X(TG1) X(TG) X(TXTI0) \
  X(TXTIR2) X(TXTIR1) X(TXTU0) X(TXTUR2) X(TXTUR1) X(STRPFG3) X(STRPFG2) X(STRPFG1) X(STRPFG) X(PFG3) X(STRCOS) \
  X(DECORATION_9) X(PFG2) X(PFG1) X(PFG) X(STRD3) X(D3) X(STRDIST) X(DECORATION_7) X(STRD2) X(D2) X(STRD1) X(D1) \
  X(STRD) X(D) X(STRDISTORTION) X(DECORATION_5) X(DECORATION_4) X(STRUI) X(STRUNB) X(STRUNB_I0_IR1) X(UNB_I0_IR1) \
  X(STROG3) X(STROG2) X(STROG1) X(STROG) X(OG3) X(STRQ) X(DECORATION_8) X(OG2) X(OG1) X(OG) X(STRUNB_U0_UR1) X(UNB_U0_UR1) X(STRUNB_IR2_IR1) X(UNB_IR2_IR1) X(STRUNB_UR2_UR1) X(UNB_UR2_UR1) X(STRI0) X(I0) \
  X(STRIR2) X(IR2) X(STRIR1) X(IR1) X(STRU0) X(U0) X(STRUR2) X(UR2) X(STRUR1) X(UR1) X(STRHARM) X(DECORATION) \
  X(DECORATION_6)

#define QXM_VHARMU_CONTROLS(X) \
  X(GRAPHU) X(TEXTMSG_2) X(URANGE) X(CU3) X(L1_5) X(CU2) X(VU3) X(VU2) X(VU1) X(CU1) X(U3) X(U2) X(U1) X(STRU1) \
  X(STRU2) X(STRU3) X(DECORATION_9) X(HARMU)

#define QXM_VHARMI_CONTROLS(X) \
  X(GRAPHI) X(TEXTMSG) X(IRANGE) X(CI3) X(L1_5) X(VI3) X(CI2) X(VI2) X(CI1) X(VI1) X(I3) X(I2) X(I1) X(STRI1) \
  X(STRI2) X(STRI3) X(DECORATION_9) X(HARMI)
// clang-format on

#define QXM_OSTRA_PANEL VHARM
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHARMVALS
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHARMU
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHARMI
#include "qxm/ostra/panels/control_ids.inc"

// Callbacks the panels install (the page's own code).
int cmVHARM(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmHARMVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHARMU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHARMI(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vharmPanel();
const builder::PanelSpec &vharmValsPanel();
const builder::PanelSpec &vharmUPanel();
const builder::PanelSpec &vharmIPanel();

} // namespace qxm::ostra

// Each builds its panel: the handle, or the result of the first failing call.
int BuildVHARM(int parent);
int BuildVHARMVALS(int parent);
int BuildVHARMU(int parent);
int BuildVHARMI(int parent);
