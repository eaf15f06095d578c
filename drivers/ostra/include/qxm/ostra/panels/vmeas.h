#pragma once
// The instantaneous-values panel VMEAS: its control-id globals, the ids its callback names
// literally, its description and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order. The ids below are generated from this list (first id 2); a
// test checks them against the panel description, whose rows follow the same order.
// clang-format off
#define QXM_VMEAS_CONTROLS(X) \
  X(NEUTRAL) X(LINE3) X(LINE2) X(LINE1) X(STRLF) X(STRQF) X(STRPF) X(STRS) X(STRQ) X(STRP) X(SYS) X(L1_2) \
  X(L2_2) X(SKLEMM) X(SOK) X(SPERC) X(SNULL) X(SVERP) X(SOPEN) X(SVERT) X(L1) X(KLED) X(LED) X(L2) X(L3) X(N) \
  X(STOP) X(ULF) X(ANSCHL) X(START) X(CONNERR) X(UQF) X(CLOSE) X(UPF) X(US) X(UQ) X(UP) X(F) X(UF) X(TIME) \
  X(UUNE) X(UIN) X(UDEV_UMAX) X(UUMEAN) X(UU3N) X(DATE) X(UI3) X(UI2) X(UDEV_IMAX) X(UIMEAN) X(UI1) X(UU31) \
  X(UU23) X(UU12) X(UU2N) X(UU1N) X(LINE1N) X(V11) X(VN1) X(V21) X(V32) X(VN2) X(LINE3N) X(V31) X(VN3) \
  X(LINE12) X(V12) X(LINE23) X(LINE31) X(V22) X(V13) X(LINE2N) X(L3_2) X(RAHMEN1_2) X(RAHMEN1_3) X(RAHMEN1) \
  X(VECTOR) X(Q3) X(Q2) X(Q1) X(Q) X(LF3) X(LF2) X(LF1) X(LF) X(S3) X(S2) X(QF3) X(QF2) X(QF1) X(QF) X(S1) \
  X(S) X(PF3) X(PF2) X(PF1) X(PF) X(P3) X(P2) X(P1) X(DEV_UMAX) X(P) X(UMEAN) X(U2N) X(UNE) X(U3N) X(U1N) \
  X(U23) X(DEV_IMAX) X(U31) X(IMEAN) X(IN) X(I3) X(I2) X(I1) X(IB3) X(IB2) X(IB1) X(UNBU) X(U12) X(SLIDE) \
  X(ST4) X(ST3) X(ST2) X(ST1) X(STRNETZ) X(DECORATION) X(TIMER)
// clang-format on

#define QXM_OSTRA_PANEL VMEAS
#include "qxm/ostra/panels/control_ids.inc"

// Control-id globals, written by every build.

int cmVMEAS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

namespace qxm::ostra {

const builder::PanelSpec &vmeasPanel();
extern const char *const kVmeasPicture;

} // namespace qxm::ostra

// Builds the panel: its handle, or the result of the first failing call.
int BuildVMEAS(int parent);
