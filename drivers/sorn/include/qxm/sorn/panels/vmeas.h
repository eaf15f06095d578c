#pragma once
// The measured-values panel VMEAS of a Sorn device: the wiring diagram with the voltage and
// current fields, the power table, the phasor canvas, the wiring-check group and the command
// strip. Its own layout (not the Ostra VMEAS), made of the shared measured-value rows.
#include "qxm/builder/spec.h"

namespace qxm::sorn {

// Controls in creation order (first id 2); a test checks them against the description.
// clang-format off
#define QXM_SORN_VMEAS_CONTROLS(X) \
  X(NEUTRAL) X(LINE3) X(LINE2) X(LINE1) X(STRLF) X(STRQF) X(STRPF) X(STRS) X(STRQ) X(STRP) X(SYS) X(L1_2) \
  X(L2_2) X(SKLEMM) X(SOK) X(SPERC) X(SNULL) X(SVERP) X(SOPEN) X(SVERT) X(L1) X(KLED) X(LED) X(L2) X(L3) X(N) \
  X(STOP) X(ULF) X(ANSCHL) X(RESET) X(CONNERR) X(START) X(UQF) X(CLOSE) X(UPF) X(US) X(UQ) X(UP) X(F) X(UF) \
  X(TIME) X(UUNE) X(UIN) X(UUMEAN) X(UU3N) X(DATE) X(UI3) X(UI2) X(UIMEAN) X(UI1) X(UU31) X(UU23) X(UU12) \
  X(UU2N) X(UU1N) X(LINE1N) X(V11) X(VN1) X(V21) X(V32) X(VN2) X(LINE3N) X(V31) X(VN3) X(LINE12) X(V12) \
  X(LINE23) X(LINE31) X(V22) X(V13) X(LINE2N) X(L3_2) X(RAHMEN1_2) X(RAHMEN1_3) X(RAHMEN1) X(VECTOR) X(Q3) \
  X(Q2) X(Q1) X(Q) X(LF3) X(LF2) X(LF1) X(LF) X(S3) X(S2) X(QF3) X(QF2) X(QF1) X(QF) X(S1) X(S) X(PF3) X(PF2) \
  X(PF1) X(PF) X(P3) X(P2) X(P1) X(P) X(UMEAN) X(U2N) X(UNE) X(U3N) X(U1N) X(U23) X(U31) X(IMS) X(IN) X(I3) \
  X(I2) X(I1) X(BS3) X(BS2) X(BS1) X(IB3) X(IB2) X(IB1) X(UNBU) X(U12) X(SLIDE) X(ST4) X(ST3) X(ST2) X(ST1) \
  X(DECORATION) X(TIMER) X(STRNETZ)
// clang-format on

enum : int {
  VMEAS_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_VMEAS_ID(n) VMEAS_ID_##n,
  QXM_SORN_VMEAS_CONTROLS(QXM_SORN_VMEAS_ID)
#undef QXM_SORN_VMEAS_ID
};

#define QXM_SORN_VMEAS_GLOBAL(n) extern int VMEAS_##n;
QXM_SORN_VMEAS_CONTROLS(QXM_SORN_VMEAS_GLOBAL)
#undef QXM_SORN_VMEAS_GLOBAL

// The canvas picture drawn during the build (picture-text form).
extern const char *const kSornVmeasPicture;

const builder::PanelSpec &vmeasPanel();
// The panel (hidden) under parent (0: a window of its own), or the first failing call's code.
int BuildVMEAS(int parent);

} // namespace qxm::sorn
