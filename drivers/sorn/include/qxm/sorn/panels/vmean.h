#pragma once
// The mean-values panel VMEAN of a Sorn device: sixteen rows of row number, quantity, trend,
// last mean value and unit, the date and time of the sample, the command strip, the slide,
// the read LED and the timer.
#include "qxm/builder/spec.h"

namespace qxm::sorn {

inline constexpr int kVmeanRows = 16;

// Controls in creation order (first id 2); a test checks them against the description.
// clang-format off
#define QXM_SORN_VMEAN_CONTROLS(X) \
  X(INDEX16) X(INDEX15) X(INDEX14) X(INDEX13) X(INDEX12) X(INDEX11) X(INDEX10) X(INDEX9) X(INDEX8) X(INDEX7) \
  X(INDEX6) X(INDEX5) X(INDEX4) X(INDEX3) X(STRLAST) X(INDEX2) X(INDEX1) X(DECORATION_16) X(STRTREND) \
  X(TREND16) X(DECORATION_17) X(DECORATION_15) X(TREND15) X(DECORATION_9) X(TREND14) X(DECORATION_12) \
  X(TREND13) X(STRMEAS) X(TREND12) X(TREND11) X(TREND10) X(LAST16) X(TREND9) X(TREND8) X(LAST15) X(TREND7) \
  X(TREND6) X(LAST14) X(TREND5) X(TREND4) X(LAST13) X(TREND3) X(TREND2) X(LAST12) X(LAST11) X(LAST10) X(LAST9) \
  X(LAST8) X(LAST7) X(LAST6) X(LAST5) X(LAST4) X(LAST3) X(LAST2) X(LAST1) X(U2) X(U3) X(U4) X(U5) X(U6) X(U7) \
  X(U8) X(U13) X(U14) X(U15) X(U9) X(U16) X(U10) X(U11) X(M2) X(U12) X(U1) X(M3) X(M4) X(M5) X(M6) X(M7) X(M8) \
  X(M13) X(M14) X(M15) X(M9) X(M16) X(M10) X(M11) X(TREND1) X(M12) X(M1) X(STOP) X(START) X(CLOSE) X(SLIDE) \
  X(TIME) X(DATE) X(LED) X(TIMER)
// clang-format on

enum : int {
  VMEAN_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_VMEAN_ID(n) VMEAN_ID_##n,
  QXM_SORN_VMEAN_CONTROLS(QXM_SORN_VMEAN_ID)
#undef QXM_SORN_VMEAN_ID
};

#define QXM_SORN_VMEAN_GLOBAL(n) extern int VMEAN_##n;
QXM_SORN_VMEAN_CONTROLS(QXM_SORN_VMEAN_GLOBAL)
#undef QXM_SORN_VMEAN_GLOBAL

// The row controls of row n (1-16): number, quantity, trend, last value, unit.
struct VmeanRow {
  int *index, *m, *trend, *last, *unit;
};
VmeanRow vmeanRow(int n);

const builder::PanelSpec &vmeanPanel();
int BuildVMEAN(int parent);

} // namespace qxm::sorn
