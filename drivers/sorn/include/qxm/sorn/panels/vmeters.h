#pragma once
// The meters page panels of a Sorn device: the container VMETERS (tab control, tariff list,
// set and reset buttons, read timer, date and time, START/STOP/CLOSE, sample slide) and its
// two tab pages VMETERA (meters 1-16) and VMETERB (meters 17-32).
#include "qxm/builder/spec.h"

namespace qxm::sorn {

// VMETERS's controls in creation order. The page's callback tells them apart by these fixed
// ids (2-23); id 17 belongs to no control (FREE17 is discarded right after the build).
#define QXM_SORN_VMETERS_CONTROLS(X) \
  X(SETALL)                          \
  X(RESETALL)                        \
  X(SPLITTER_2)                      \
  X(SPLITTER)                        \
  X(DECORATION_17)                   \
  X(TIME)                            \
  X(DECORATION_20)                   \
  X(DATE)                            \
  X(DECORATION_21)                   \
  X(DECORATION_18)                   \
  X(METERSET)                        \
  X(STOP)                            \
  X(START)                           \
  X(CLOSE)                           \
  X(METERRESET)                      \
  X(FREE17)                          \
  X(STRTAR)                          \
  X(SLIDE)                           \
  X(LED)                             \
  X(TIMER)                           \
  X(TAB)                             \
  X(TARIFF)

enum : int {
  VMETERS_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_VMETERS_ID(n) VMETERS_ID_##n,
  QXM_SORN_VMETERS_CONTROLS(QXM_SORN_VMETERS_ID)
#undef QXM_SORN_VMETERS_ID
};
static_assert(VMETERS_ID_FREE17 == 17 && VMETERS_ID_TARIFF == 23);

#define QXM_SORN_VMETERS_GLOBAL(n) extern int VMETERS_##n;
QXM_SORN_VMETERS_CONTROLS(QXM_SORN_VMETERS_GLOBAL)
#undef QXM_SORN_VMETERS_GLOBAL

inline constexpr int kMeterLines = 16; // meter lines per tab page

// The control ids of one tab page (their creation order is free: no code compares them with
// numbers). Line k (0-15) is meter k + 1 on VMETERA, meter k + 17 on VMETERB.
struct MeterPageIds {
  int strz[kMeterLines], e[kMeterLines], u[kMeterLines], s[kMeterLines], r[kMeterLines], att[kMeterLines],
      tar[kMeterLines];
  int strMeter, strAttr, strTariff;
  int decoration9, decoration10, decoration16, decoration15;
};
extern MeterPageIds VMETERA;
extern MeterPageIds VMETERB;

const builder::PanelSpec &vmetersPanel();
const builder::PanelSpec &vmeterPagePanel(int group); // 0 VMETERA, 1 VMETERB

// The panel with both tab pages (hidden) under parent (0: a window of its own), or the first
// failing call's code.
int BuildVMETERS(int parent);
int BuildVMETERA(int parent);
int BuildVMETERB(int parent);

} // namespace qxm::sorn
