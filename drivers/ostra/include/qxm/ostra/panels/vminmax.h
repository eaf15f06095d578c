#pragma once
// The minimum/maximum panel VMINMAX: its control-id globals, the ids its callback names
// literally, its description and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order. The ids below are generated from this list (first id 2); a
// test checks them against the panel description, whose rows follow the same order.
// clang-format off
#define QXM_VMINMAX_CONTROLS(X) \
  X(RESET) X(STRMX1_3) X(STRMX1_2) X(STRMX1) X(STRMAX) X(STRI) X(L1_5) X(STRU) X(LED) X(TIME) X(STOP) \
  X(START) X(DATE) X(CLOSE) X(DEV_UMAXT) X(DEV_UMAXD) X(UNEMAXT) X(UNEMAXD) X(U3NMINT) X(U3NMAXT) X(U3NMIND) \
  X(U3NMAXD) X(U1NMINT) X(U2NMINT) X(U2NMAXT) X(U2NMIND) X(U2NMAXD) X(U1NMIND) X(PFMINCOT) X(PFMINCIT) \
  X(PFMINCOD) X(PFMINCID) X(PFMINIOT) X(S3MAXT) X(S2MAXT) X(PFMINIIT) X(PFMINIOD) X(S1MAXT) X(SMAXT) \
  X(PFMINIID) X(S3MAXD) X(S2MAXD) X(Q3MAXT) X(S1MAXD) X(SMAXD) X(Q3MAXD) X(P3MAXT) X(P2MAXT) X(Q2MAXT) \
  X(Q1MAXT) X(QMAXT) X(SLIDE) X(P1MAXT) X(PMAXT) X(U1NMAXT) X(Q2MAXD) X(Q1MAXD) X(U23MINT) X(U23MAXT) \
  X(QMAXD) X(P3MAXD) X(U31MINT) X(P2MAXD) X(P1MAXD) X(PMAXD) X(FMINT) X(FMAXT) X(U1NMAXD) X(U23MIND) \
  X(U23MAXD) X(DEV_IMAXT) X(IB3MAXT) X(IB2MAXT) X(IB1MAXT) X(INMAXT) X(I3MAXT) X(I2MAXT) X(I1MAXT) X(U31MIND) \
  X(FMIND) X(FMAXD) X(U12MINT) X(U12MAXT) X(U31MAXT) X(DEV_IMAXD) X(IB3MAXD) X(IB2MAXD) X(IB1MAXD) X(INMAXD) \
  X(I3MAXD) X(I2MAXD) X(I1MAXD) X(U31MAXD) X(U12MIND) X(U12MAXD) X(UI1_2) X(UI) X(UU) X(PFRESMIN) X(TIMER) \
  X(RESETALL) X(SRESMAX) X(FRES) X(IAVGRESMAX) X(IRESMAX) X(FTXT) X(U23TXT) X(QRESMAX) X(U31TXT) X(URESMAX) \
  X(FFRES) X(PFRES_1PH_3) X(PFRES_1PH_2) X(PRESMAX) X(URESMIN) X(U12TXT) X(TEXTMSG) X(U1NTXT) X(SRES2_5) \
  X(SRES2_6) X(SRES2_13) X(SRES2_7) X(SRES2_4) X(SRES2_12) X(SRES2_11) X(SRES2_10) X(STRNETZ) X(SRES2_9) \
  X(SRES2_8) X(SRES2_3) X(SRES2_2) X(UPF) X(US) X(UQ) X(STRS) X(STRQ) X(STRP) X(UP) X(DEV_UMAXTXT) X(UNETXT) \
  X(U2NTXT) X(U3NTXT) X(IRES2) X(TXT1_2) X(PFOUT_2) X(PFOUT) X(PFINC_2) X(TXT1) X(PFINC) X(PRES2) X(URES4) \
  X(DEV_UMAX) X(U3NMIN) X(U3NMAX) X(PFMINCO) X(PFMINCI) X(PFMINIO) X(PFMINII) X(S3MAX) X(S2MAX) X(S1MAX) \
  X(SMAX) X(Q3MAX) X(Q2MAX) X(Q1MAX) X(QMAX) X(P3MAX) X(P2MAX) X(P1MAX) X(PMAX) X(U2NMIN) X(UNEMAX) X(U2NMAX) \
  X(FMIN) X(FMAX) X(U1NMIN) X(U1NMAX) X(U31MIN) X(U31MAX) X(U23MIN) X(DEV_IMAX) X(U23MAX) X(U12MIN) X(IB3MAX) \
  X(IB2MAX) X(IB1MAX) X(INMAX) X(I3MAX) X(I2MAX) X(I1MAX) X(U12MAX) X(MAX1) X(MAX2) X(MAX3) X(MIN1) X(MIN2)
// clang-format on

#define QXM_OSTRA_PANEL VMINMAX
#include "qxm/ostra/panels/control_ids.inc"

// Control-id globals, written by every build.

int cmVMINMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vminmaxPanel();

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVMINMAX(int parent);
