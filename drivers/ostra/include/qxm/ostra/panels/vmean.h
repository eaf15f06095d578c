#pragma once
// The mean-values panel VMEAN of the Ostra visualisation and its two tab pages VMEANVALS (the
// twelve configured means) and VMEANINT (the seven power means with the interval ring): their
// control-id globals, the ids the page's callbacks name literally, the descriptions and the
// builders.
#include "qxm/builder/spec.h"

// Controls in creation order; the ids below are generated from these lists (first id 2) and
// the descriptions are made from them, so list order is creation order.
// clang-format off
#define QXM_VMEAN_CONTROLS(X) \
  X(RESETALL) X(STOP) X(START) X(CLOSE) X(SLIDE) X(RESET) X(TIME) X(DATE) X(LED) X(TIMER) X(TAB)

#define QXM_VMEANVALS_CONTROLS(X) \
  X(RESMAX12) X(RESMAX11) X(RESMIN12) X(RESMAX10) X(RESMIN11) X(RESMAX9) X(RESMIN10) X(RESMAX8) X(RESMIN9) \
  X(RESMAX7) X(RESMIN8) X(INDEX12) X(RESMAX6) X(RESMIN7) X(INDEX11) X(RESMAX5) X(RESMIN6) X(INDEX10) X(RESMAX4) \
  X(RESMIN5) X(INDEX9) X(RESMAX3) X(RESMIN4) X(INDEX8) X(RESMAX2) X(RESMIN3) X(INDEX7) X(RESMAX1) X(RESMIN2) \
  X(INDEX6) X(RESMIN1) X(INDEX5) X(INDEX4) X(INDEX3) X(STRLAST) X(INDEX2) X(STRMIN) X(STRMAX) X(INDEX1) X(MINT12) \
  X(MIND12) X(MINT11) X(MIND11) X(MINT10) X(MIND10) X(MINT9) X(MIND9) X(MINT8) X(MIND8) X(MINT7) X(MIND7) X(MINT6) \
  X(MIND6) X(MINT5) X(MIND5) X(MINT4) X(MIND4) X(MINT3) X(MIND3) X(MINT2) X(MIND2) X(MINT1) X(MIND1) X(MAXT12) \
  X(MAXD12) X(MAXT11) X(MAXD11) X(MAXT10) X(MAXD10) X(MAXT9) X(MAXD9) X(MAXT8) X(MAXD8) X(MAXT7) X(MAXD7) X(MAXT6) \
  X(MAXD6) X(MAXT5) X(MAXD5) X(MAXT4) X(MAXD4) X(MAXT3) X(MAXD3) X(MAXT2) X(MAXD2) X(MAXT1) X(MAXD1) \
  X(DECORATION_19) X(DECORATION_17) X(STRTREND) X(DECORATION_20) X(DECORATION_15) X(DECORATION_9) X(DECORATION_12) \
  X(STRMEAS) X(STRRESET2) X(STRRESET1) X(TREND12) X(TREND11) X(TREND10) X(TREND9) X(TREND8) X(TREND7) X(TREND6) \
  X(TREND5) X(TREND4) X(TREND3) X(TREND2) X(LAST12) X(LAST11) X(LAST10) X(LAST9) X(LAST8) X(LAST7) X(LAST6) \
  X(LAST5) X(LAST4) X(LAST3) X(LAST2) X(MAX12) X(MAX11) X(MAX10) X(MAX9) X(MAX8) X(MAX7) X(MAX6) X(MAX5) X(MAX4) \
  X(MAX3) X(MAX2) X(MIN12) X(MIN11) X(MIN10) X(MIN9) X(MIN8) X(MIN7) X(MIN6) X(MIN5) X(MIN4) X(MIN3) X(MIN2) \
  X(MIN1) X(MAX1) X(LAST1) X(U1) X(U2) X(U3) X(M2) X(U4) X(M3) X(U5) X(M4) X(U6) X(M5) X(U7) X(M6) X(U8) X(M7) \
  X(U9) X(M8) X(U10) X(M9) X(U11) X(M10) X(U12) X(M11) X(TREND1) X(M12) X(M1)

#define QXM_VMEANINT_CONTROLS(X) \
  X(RESMAX7) X(RESMAX6) X(RESMIN7) X(RESMAX5) X(RESMIN6) X(RESMIN5) X(RESMAX4) X(RESMIN4) X(INDEX11) X(RESMAX3) \
  X(INDEX10) X(RESMIN3) X(INDEX9) X(RESMAX2) X(RESMIN2) X(INDEX7) X(RESMAX1) X(RESMIN1) X(INDEX5) X(INDEX3) \
  X(STRMIN) X(STRMAX) X(INDEX1) X(MINT7) X(MIND7) X(MINT6) X(MIND6) X(MINT5) X(MIND5) X(MINT4) X(MIND4) X(MINT3) \
  X(MIND3) X(MINT2) X(MIND2) X(MINT1) X(MIND1) X(MAXT7) X(MAXD7) X(MAXT6) X(MAXD6) X(MAXT5) X(MAXD5) X(MAXT4) \
  X(MAXD4) X(MAXT3) X(MAXD3) X(MAXT2) X(MAXD2) X(MAXT1) X(MAXD1) X(DECORATION_19) X(DECORATION_17) X(STRINTERV) \
  X(STRTREND) X(DECORATION_20) X(DECORATION_15) X(DECORATION_9) X(DECORATION_12) X(STRMEAS) X(STRRESET2) \
  X(STRRESET1) X(TREND7) X(TREND6) X(TREND5) X(TREND4) X(TREND3) X(TREND2) X(LAST7) X(LAST6) X(LAST5) X(LAST4) \
  X(LAST3) X(LAST2) X(MAX7) X(MAX6) X(MAX5) X(MAX4) X(MAX3) X(MAX2) X(MIN7) X(MIN6) X(MIN5) X(MIN4) X(MIN3) X(MIN2) \
  X(MIN1) X(MAX1) X(LAST1) X(U1) X(U2) X(U3) X(U4) X(U5) X(U6) X(U7) X(TREND1) X(INDEX)
// clang-format on

#define QXM_OSTRA_PANEL VMEAN
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VMEANVALS
#include "qxm/ostra/panels/control_ids.inc"
#define QXM_OSTRA_PANEL VMEANINT
#include "qxm/ostra/panels/control_ids.inc"

// Callbacks the panels install (the page's own code).
int cmVMEAN(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMEANVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMEANINT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vmeanPanel();
const builder::PanelSpec &vmeanValsPanel();
const builder::PanelSpec &vmeanIntPanel();

} // namespace qxm::ostra

// Each builds its panel: the handle, or the result of the first failing call.
int BuildVMEAN(int parent);
int BuildVMEANVALS(int parent);
int BuildVMEANINT(int parent);
