/*
 * Expands one X-macro list per panel twice, once into extern id globals and once into an enum of
 * fixed ids, so names and numbering come from a single place. The globals take their values when a
 * panel is built, while the enum constants are known at compile time and can serve as case labels.
 * The two agree only while each list matches the order in which its panel creates its controls.
 */
#pragma once
// The clock popup CCLOCK, the serial Modbus popup CMODB and the notebook pages CETHER
// (Ethernet and NTP) and CFLOAT (Modbus image) of a Kiv device: builder data in
// panels/cclock.cpp, panels/cmodb.cpp, panels/cether.cpp and panels/cfloat.cpp, controls in
// creation order (ids 2, 3, ... follow it).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_KIV_CCLOCK_CONTROLS(X) \
  X(SAVE) X(OK) X(COMMACT) X(DURH) X(DURS) X(DURM) X(HOUR) X(SEC) X(MINUTE) X(DAY) X(MONTH) X(DELTA) \
  X(ADJUST) X(ACTIVE) X(PULS) X(TEXTMSG_12) X(TEXTMSG_13) X(YEAR) X(STRSOURCE) X(STRDATE) X(TEXTMSG_5) \
  X(TEXTMSG_6) X(TEXTMSG_4) X(TEXTMSG_3) X(STRZONE) X(EVTIME) X(EVDATE) X(STRDUR) X(STRADJ) X(STRPULS) \
  X(STRSYNC) X(STREVENT) X(DECORATION_4) X(STRTIME) X(DECORATION_7) X(DECORATION_6) X(DECORATION_3) \
  X(DECORATION_5) X(DECORATION) X(DECORATION_2) X(SYNC) X(ZONE) X(STRTAG) X(TEXTMSG_14) X(SOURCE) \
  X(TEXTMSG_11) X(TIMER)
// Position is the id: STRSTOP is 2, SAVE 3 and BAUD, the fourteenth, 15. A name inserted or moved
// here shifts the id of every control after it.
#define QXM_KIV_CMODB_CONTROLS(X) \
  X(STRSTOP) X(SAVE) X(OK) X(STRDATA) X(STRPARITY) X(STRBAUD) X(STRDEVADDR) X(STRMODB) X(DECORATION_15) \
  X(STOP) X(DATA) X(PARITY) X(DEVADDR) X(BAUD)
#define QXM_KIV_CETHER_CONTROLS(X) \
  X(DECORATION_7) X(DECORATION_29) X(DECORATION_30) X(STRSETTINGS) X(STRTYPE) X(STRIP) X(IP) X(STRSUBNET) \
  X(SUBNET) X(STRGATEWAY) X(GATEWAY) X(STRNTP1) X(STR1) X(NTP1) X(STRNTP2) X(STR2) X(NTP2) X(STRSYNC) X(SYNC) \
  X(STRNTP3) X(STRPORT) X(PORT)
// Counts up from BEFORE_FIRST_ = 1, so DECORATION is 2, STRMEASVAL 3 and MEASTYPES 4.
#define QXM_KIV_CFLOAT_CONTROLS(X) X(DECORATION) X(STRMEASVAL) X(MEASTYPES)
// clang-format on

#define QXM_KIV_GLOBAL(n) extern int CCLOCK_##n;
// These are declarations only; a name added to a list also needs its int defined in one source
// file before code can use it.
QXM_KIV_CCLOCK_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CMODB_##n;
QXM_KIV_CMODB_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CETHER_##n;
QXM_KIV_CETHER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CFLOAT_##n;
QXM_KIV_CFLOAT_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

#define QXM_KIV_IDS(P) enum : int { P##_ID_BEFORE_FIRST_ = 1, QXM_KIV_##P##_CONTROLS(QXM_KIV_ID_##P) };
#define QXM_KIV_ID_CCLOCK(n) CCLOCK_ID_##n,
#define QXM_KIV_ID_CMODB(n) CMODB_ID_##n,
#define QXM_KIV_ID_CETHER(n) CETHER_ID_##n,
#define QXM_KIV_ID_CFLOAT(n) CFLOAT_ID_##n,
QXM_KIV_IDS(CCLOCK)
QXM_KIV_IDS(CMODB)
QXM_KIV_IDS(CETHER)
QXM_KIV_IDS(CFLOAT)
#undef QXM_KIV_IDS

namespace qxm::kiv {
const builder::PanelSpec &cclockPanel();
const builder::PanelSpec &cmodbPanel();
const builder::PanelSpec &cetherPanel();
const builder::PanelSpec &cfloatPanel();
// Run the builder before reading the panel's id globals.
int BuildCCLOCK(int parent);
int BuildCMODB(int parent);
int BuildCETHER(int parent);
int BuildCFLOAT(int parent);
} // namespace qxm::kiv
