#pragma once
// The harmonics panel VHARM of a Kiv device and its tab pages VHARMVALS (symmetrical
// components, unbalance factors, THD and TDD), VHARMU and VHARMI (the bar graphs of the
// voltages and currents), and the one-page layout VHARMKIV that an eager build puts into the
// harmonics slot for a device without the Modbus image. Control ids follow from the creation
// orders below (first id 2); the tab pages keep the ids of their templates.
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_VHARM_CONTROLS(X) \
  X(TIME) X(DATE) X(LED) X(TIMER) X(L1_5) X(STOP) X(START) X(CLOSE) X(SLIDE) X(TAB)

#define QXM_KIV_VHARMVALS_CONTROLS(X) \
  X(STRU1) X(STRU2) X(STRU3) X(U1) X(U2) X(U3) X(STRI1) X(STRI2) X(STRI3) X(I1) X(I2) X(I3) X(STRTHD) \
  X(STRTDD) X(DECORATION_7) X(DECORATION_8) X(TXTI0) X(TXTIR2) X(TXTIR1) X(TXTU0) X(TXTUR2) X(TXTUR1) \
  X(DECORATION_5) X(DECORATION_4) X(STRUI) X(STRUNB) X(STRUNB_I0_IR1) X(UNB_I0_IR1) X(STRUNB_U0_UR1) \
  X(UNB_U0_UR1) X(STRUNB_IR2_IR1) X(UNB_IR2_IR1) X(STRUNB_UR2_UR1) X(UNB_UR2_UR1) X(STRI0) X(I0) X(STRIR2) \
  X(IR2) X(STRIR1) X(IR1) X(STRU0) X(U0) X(STRUR2) X(UR2) X(STRUR1) X(UR1) X(STRHARM) X(DECORATION) \
  X(DECORATION_6)

#define QXM_KIV_VHARMU_CONTROLS(X) \
  X(GRAPHU) X(TEXTMSG_2) X(URANGE) X(CU3) X(L1_5) X(CU2) X(VU3) X(VU2) X(VU1) X(CU1) X(U3) X(U2) X(U1) X(STRU1) \
  X(STRU2) X(STRU3) X(DECORATION_9) X(HARMU)

#define QXM_KIV_VHARMI_CONTROLS(X) \
  X(GRAPHI) X(TEXTMSG) X(IRANGE) X(CI3) X(L1_5) X(VI3) X(CI2) X(VI2) X(CI1) X(VI1) X(I3) X(I2) X(I1) X(STRI1) \
  X(STRI2) X(STRI3) X(DECORATION_9) X(HARMI)

#define QXM_KIV_VHARMKIV_CONTROLS(X) \
  X(LED) X(TIMER) X(L1_5) X(STRI) X(GRAPHU) X(GRAPHI) X(STRUSYM) X(SPER) X(STRU_3) X(STRU_2) X(STRU) \
  X(UU12_2) X(UU12) X(CU3) X(CU2) X(CU1) X(CI3) X(CI2) X(DECORATION_396) X(CI1) X(STOP) X(TIME) X(START) \
  X(CLOSE) X(DECORATION_393) X(DECORATION_394) X(DATE) X(DECORATION_395) X(TEXTMSG_4) X(CURVE) X(TEXTMSG_5) \
  X(DECORATION_397) X(SLIDE) X(I3) X(I2) X(VU3) X(VU2) X(VU1) X(VI3) X(VI2) X(VI1) X(I1) X(U3N) X(U2N) \
  X(USYM) X(U1N) X(HARM1) X(HARM2)
// clang-format on

namespace qxm::kiv {

#define QXM_KIV_HARM_IDS(P, LIST) enum : int { P##_ID_BEFORE_FIRST_ = 1, LIST(P##_ID_ENTRY) };
#define VHARM_ID_ENTRY(n) VHARM_ID_##n,
#define VHARMVALS_ID_ENTRY(n) VHARMVALS_ID_##n,
#define VHARMU_ID_ENTRY(n) VHARMU_ID_##n,
#define VHARMI_ID_ENTRY(n) VHARMI_ID_##n,
#define VHARMKIV_ID_ENTRY(n) VHARMKIV_ID_##n,
QXM_KIV_HARM_IDS(VHARM, QXM_KIV_VHARM_CONTROLS)
QXM_KIV_HARM_IDS(VHARMVALS, QXM_KIV_VHARMVALS_CONTROLS)
QXM_KIV_HARM_IDS(VHARMU, QXM_KIV_VHARMU_CONTROLS)
QXM_KIV_HARM_IDS(VHARMI, QXM_KIV_VHARMI_CONTROLS)
QXM_KIV_HARM_IDS(VHARMKIV, QXM_KIV_VHARMKIV_CONTROLS)
#undef VHARM_ID_ENTRY
#undef VHARMVALS_ID_ENTRY
#undef VHARMU_ID_ENTRY
#undef VHARMI_ID_ENTRY
#undef VHARMKIV_ID_ENTRY
#undef QXM_KIV_HARM_IDS

#define QXM_KIV_HARM_GLOBAL_VHARM(n) extern int VHARM_##n;
#define QXM_KIV_HARM_GLOBAL_VHARMVALS(n) extern int VHARMVALS_##n;
#define QXM_KIV_HARM_GLOBAL_VHARMU(n) extern int VHARMU_##n;
#define QXM_KIV_HARM_GLOBAL_VHARMI(n) extern int VHARMI_##n;
#define QXM_KIV_HARM_GLOBAL_VHARMKIV(n) extern int VHARMKIV_##n;
QXM_KIV_VHARM_CONTROLS(QXM_KIV_HARM_GLOBAL_VHARM)
QXM_KIV_VHARMVALS_CONTROLS(QXM_KIV_HARM_GLOBAL_VHARMVALS)
QXM_KIV_VHARMU_CONTROLS(QXM_KIV_HARM_GLOBAL_VHARMU)
QXM_KIV_VHARMI_CONTROLS(QXM_KIV_HARM_GLOBAL_VHARMI)
QXM_KIV_VHARMKIV_CONTROLS(QXM_KIV_HARM_GLOBAL_VHARMKIV)
#undef QXM_KIV_HARM_GLOBAL_VHARM
#undef QXM_KIV_HARM_GLOBAL_VHARMVALS
#undef QXM_KIV_HARM_GLOBAL_VHARMU
#undef QXM_KIV_HARM_GLOBAL_VHARMI
#undef QXM_KIV_HARM_GLOBAL_VHARMKIV

const builder::PanelSpec &vharmPanel();
const builder::PanelSpec &vharmValsPanel();
const builder::PanelSpec &vharmUPanel();
const builder::PanelSpec &vharmIPanel();
const builder::PanelSpec &vharmKivPanel();

// Each builds its panel (hidden) under parent (0: a window of its own): the handle, or the
// first failing call's code. BuildVHARM builds the three tab pages into VHARM_TAB.
int BuildVHARM(int parent);
int BuildVHARMVALS(int parent);
int BuildVHARMU(int parent);
int BuildVHARMI(int parent);
int BuildVHARMKIV(int parent);

int cmVHARM(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHARMU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVHARMI(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmHARMVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::kiv
