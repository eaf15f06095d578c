#pragma once
// The harmonic-maxima panel VHARMMAX and its tab pages VHMAXVALS (the extreme values with
// their dates, times and reset boxes), VHMAXU and VHMAXI (the bar graphs of the maximum levels
// of the voltages and currents): their control-id globals, the descriptions and the builders.
#include "qxm/builder/spec.h"

// Controls in creation order; the ids below are generated from these lists (first id 2).
// clang-format off
#define QXM_VHARMMAX_CONTROLS(X) \
  X(TIME) X(DATE) X(LED) X(TIMER) X(L1_5) X(STOP) X(START) X(CLOSE) X(SLIDE) X(TAB) X(RESET) X(RESETALL)

#define QXM_VHMAXU_CONTROLS(X) \
  X(GRAPHU) X(TEXTMSG_2) X(URANGE) X(CU3) X(L1_5) X(CU2) X(VU3) X(VU2) X(VU1) X(CU1) X(U3) X(U2) X(U1) X(STRU1) \
  X(STRU2) X(STRU3) X(DECORATION_9) X(STRRESET1) X(RESET) X(HARMU) X(TU3) X(DU3) X(TU2) X(DU2) X(TU1) X(DU1)

#define QXM_VHMAXI_CONTROLS(X) \
  X(GRAPHI) X(TEXTMSG) X(IRANGE) X(CI3) X(DTT) X(VI3) X(CI2) X(VI2) X(CI1) X(VI1) X(I3) X(I2) X(I1) X(STRI1) \
  X(STRI2) X(STRI3) X(DECORATION_9) X(STRRESET1) X(RESET) X(HARMI) X(TI3) X(DI3) X(TI2) X(DI2) X(TI1) X(DI1)

#define QXM_VHMAXVALS_CONTROLS(X) \
  X(STRCOS) X(PFG_MIN_OUT_C) X(PFG_MIN_OUT_L) X(PFG_MIN_IN_C) X(PFG_MIN_IN_L) X(DECORATION_9) X(DECORATION_10) \
  X(DECORATION_6) X(STRQ) X(STRDIST) X(D3) X(STROG) X(D2) X(D1) X(STRHARM) X(STROG3) X(TPFG_MIN_OUT_C) \
  X(TPFG_MIN_OUT_L) X(TPFG_MIN_IN_C) X(TPFG_MIN_IN_L) X(TOG3) X(TOG2) X(TOG1) X(TOG) X(TD3) X(TD2) X(TD1) \
  X(RESETD12) X(RESETD11) X(RESETD10) X(RESETD9) X(RESETD8) X(RESETD7) X(RESETD6) X(RESETD5) X(RESETD4) \
  X(RESETD3) X(RESETD2) X(RESETD1) X(RESET4) X(RESET3) X(RESET2) X(RESET1) X(DPFG_MIN_OUT_C) X(TUNB_I0_IR1) \
  X(TUNB_U0_UR1) X(TUNB_IR2_IR1) X(TUNB_UR2_UR1) X(TD) X(DPFG_MIN_OUT_L) X(D) X(DPFG_MIN_IN_C) X(STROG1) \
  X(DPFG_MIN_IN_L) X(STROG2) X(DOG3) X(UNB_I0_IR1) X(DOG2) X(OG3) X(DOG1) X(STRDISTORTION) X(DOG) X(OG2) X(DD3) \
  X(DECORATION_8) X(DUNB_I0_IR1) X(DD2) X(DUNB_U0_UR1) X(OG1) X(DUNB_IR2_IR1) X(DD1) X(DUNB_UR2_UR1) X(OG) X(DD) \
  X(UNB_U0_UR1) X(UNB_IR2_IR1) X(STRD) X(UNB_UR2_UR1) X(STRD3) X(STRD1) X(STRD2) X(DECORATION_7) X(STRRESET1_5) \
  X(STRRESET1_4) X(STRRESET1_3) X(STRRESET1_2) X(STRUNB_UR2_UR1) X(STRUNB_IR2_IR1) X(PFRES_1PH_3) X(PFRES_1PH_2) \
  X(STRUNB_U0_UR1) X(STRUNB_I0_IR1) X(STRUNB) X(DECORATION_4) X(PFOUT_2) X(PFOUT) X(PFINC_2) X(PFINC) X(TXT1_2) \
  X(TXT1)
// clang-format on

#define QXM_OSTRA_PANEL VHARMMAX
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHMAXU
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHMAXI
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VHMAXVALS
#include "qxm/ostra/panels/control_ids.inc"

// Callbacks the panels install (the page's own code).
int cmVHARMMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHMAXVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHMAXU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHMAXI(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vharmmaxPanel();
const builder::PanelSpec &vhmaxValsPanel();
const builder::PanelSpec &vhmaxUPanel();
const builder::PanelSpec &vhmaxIPanel();

} // namespace qxm::ostra

// Each builds its panel: the handle, or the result of the first failing call.
int BuildVHARMMAX(int parent);
int BuildVHMAXVALS(int parent);
int BuildVHMAXU(int parent);
int BuildVHMAXI(int parent);
