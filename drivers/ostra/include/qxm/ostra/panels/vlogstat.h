#pragma once
// The logger-state panel VLOGSTAT: seven partition rows (state LED, configured box, fill bar,
// OK box, start date and time, start/stop/reset buttons), the memory-state boxes, the status
// LED and the read timer. Its description and builder.
#include "qxm/builder/spec.h"

// Controls in creation order (first id 2); CLOSE, LED and TIMER are named by number by the
// page's callback, so the order is binding.
// clang-format off
#define QXM_VLOGSTAT_CONTROLS(X) \
  X(STRLASTEVENT) X(STRMEM) X(STRMEMORY) X(STRLOGSTAT) X(SDISTURB) X(SOPERATOR) X(SEVENTS) \
  X(STRINTERF) X(SMETERS) X(SMINMAX) X(SMEAN2) X(SMEAN1) X(DECORATION_15) X(START7) X(START6) \
  X(START5) X(START4) X(START3) X(START2) X(STOP7) X(STOP4) X(STOP3) X(RESET7) X(STOP2) X(RESET4) \
  X(RESET3) X(RESET2) X(RESET1) X(STOP1) X(START1) X(CLOSE) X(LED7) X(LED6) X(LED5) X(LED4) X(LED3) \
  X(LED2) X(LED1) X(LED) X(TIMER) X(DECORATION) X(DECORATION_16) X(DECORATION_17) X(DECORATION_18) \
  X(DECORATION_19) X(DECORATION_20) X(DECORATION_22) X(DECORATION_21) X(MEM7) X(MEM6) X(MEM5) \
  X(MEM4) X(MEM3) X(MEM2) X(MEM1) X(STIME7) X(SDATE7) X(STIME6) X(SDATE6) X(STIME5) X(SDATE5) \
  X(STIME4) X(SDATE4) X(STIME3) X(SDATE3) X(STIME2) X(SDATE2) X(STIME1) X(SDATE1) X(CHKMEMOK) \
  X(CFGDISTURB) X(CFGEVENTS) X(CFGMETER) X(CFGMINMAX) X(CFGMEAN2) X(OK7) X(OK6) X(OK5) X(OK4) X(OK3) \
  X(OK2) X(OK1) X(CFGMEAN1) X(CHKREADY) X(CHKERR) X(CHKWRPROTECT) X(CHKAVAILABLE)
// clang-format on

#define QXM_OSTRA_PANEL VLOGSTAT
#include "qxm/ostra/panels/control_ids.inc"

int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVLOGSTAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vlogstatPanel();
const builder::CallbackTable &panelCallbacks();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVLOGSTAT(int parent);
