#pragma once
// The analog I/O slot pages of the Kiv notebook: the analog-output page CANOUT (two channels,
// each with quantity, three characteristic points, curve kind, limitation, settling time and a
// graph of the characteristic), the analog-input page CANIN (two channels, each with two
// scaling points, unit, trim, settling time and tariff switching) and the high-voltage input
// page CHVIN (description, debounce, mains frequency). The trim popup CTRIM is the shared one
// (qxm/panels/ctrim.h, the Kiv variant). Control-id globals are filled by the builders;
// the ID enums give the ids the layer hands out (creation index + 2).
#include "qxm/builder/spec.h"

#include <vector>

// CANOUT in creation order: channel 1, then its twins of channel 2 (250 pixels lower).
// clang-format off
#define QXM_KIV_CANOUT_CONTROLS(X) \
  X(DECORATION_7) X(STROUT1) X(TEXTMSG_33) X(DESCR1) X(GRAPH1) X(LIN1) X(QUAD1) X(INV1) X(STRMEAS1) X(MEAS1) \
  X(STRT1) X(FILT1) X(TAB1) X(BEG1) X(DECORATION) X(X10) X(X11) X(X12) X(UNITX1) X(DECORATION_14) X(Y10) X(Y11) \
  X(Y12) X(UNITY1) X(DECORATION_19) X(LOLIM1) X(BUN11) X(HILIM1) X(BUN12) \
  X(DECORATION_15) X(STROUT2) X(TEXTMSG_34) X(DESCR2) X(GRAPH2) X(LIN2) X(QUAD2) X(INV2) X(STRMEAS2) X(MEAS2) \
  X(STRT2) X(FILT2) X(TAB2) X(BEG2) X(DECORATION_17) X(X20) X(X21) X(X22) X(UNITX2) X(DECORATION_16) X(Y20) X(Y21) \
  X(Y22) X(UNITY2) X(DECORATION_18) X(LOLIM2) X(BUN21) X(HILIM2) X(BUN22)

// CANIN in creation order: channel 1, then its twins of channel 2 (250 pixels lower).
#define QXM_KIV_CANIN_CONTROLS(X) \
  X(DECORATION_7) X(STRINP1) X(STRINP1_2) X(STRDESCR1) X(DESCR1) X(STRIN1) X(STRPHYS1) X(STRTRIM1) X(DECORATION) \
  X(X10) X(X12) X(MA) X(DECORATION_14) X(Y10) X(Y12) X(V1) X(UNIT1) X(DECORATION_18) X(STRGAIN1) X(GAIN1) \
  X(STROFS1) X(OFS1) X(TRIM1) X(DECORATION_23) X(STRT1) X(FILT1) X(TARIFF1) \
  X(DECORATION_19) X(STRINP2) X(STRINP2_2) X(STRDESCR2) X(DESCR2) X(STRIN2) X(STRPHYS2) X(STRTRIM2) X(DECORATION_22) \
  X(X20) X(X22) X(MA_2) X(DECORATION_21) X(Y20) X(Y22) X(V2) X(UNIT2) X(DECORATION_20) X(STRGAIN2) X(GAIN2) \
  X(STROFS2) X(OFS2) X(TRIM2) X(DECORATION_24) X(STRT2) X(FILT2) X(TARIFF2)

#define QXM_KIV_CHVIN_CONTROLS(X) \
  X(STRSYNC) X(STRFREQ) X(DECORATION_7) X(STRDESCR) X(STRPERS) X(STRPULSE) X(STRSIGNAL) X(STRHVIN) X(LEN1) \
  X(DESCR1) X(DECORATION_10) X(DECORATION) X(DECORATION_9) X(NETZ)
// clang-format on

enum : int {
  CANOUT_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CANOUT_ID_##n,
  QXM_KIV_CANOUT_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CANOUT_ID_END_
};
enum : int {
  CANIN_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CANIN_ID_##n,
  QXM_KIV_CANIN_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CANIN_ID_END_
};
enum : int {
  CHVIN_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CHVIN_ID_##n,
  QXM_KIV_CHVIN_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CHVIN_ID_END_
};

#define QXM_KIV_GLOBAL(n) extern int CANOUT_##n;
QXM_KIV_CANOUT_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CANIN_##n;
QXM_KIV_CANIN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CHVIN_##n;
QXM_KIV_CHVIN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {

// The 72 items a new page's quantity rings hold ("nicht benützt", the basic quantities, the
// distortion values, the analog and digital inputs), before the page fills them for its
// device.
std::vector<builder::ListItem> canoutQuantityItems();
// The prefix ring's items of an analog input's physical points (label, prefix step).
std::vector<builder::ListItem> caninPrefixItems();
const builder::PanelSpec &canoutPanel();
const builder::PanelSpec &caninPanel();
const builder::PanelSpec &chvinPanel();
const builder::PanelSpec &ctrimPanel();
// BuildCANOUT, BuildCANIN, BuildCHVIN are declared with the page modules (io_pages.h).
int BuildCTRIM(int parent);

// The controls of one channel (0 or 1) of CANOUT and CANIN, as their id globals.
struct CanoutChannelControls {
  int *descr, *graph, *lin, *quad, *inv, *meas, *filt, *lolim, *hilim;
  int *x[3], *y[3];
  int *unitX, *unitY, *bun1, *bun2;
};
extern const CanoutChannelControls kCanoutChannels[2];
struct CaninChannelControls {
  int *descr, *x0, *x2, *ma, *y0, *y2, *prefix, *unit, *gain, *ofs, *trim, *filt, *tariff;
};
extern const CaninChannelControls kCaninChannels[2];

} // namespace qxm::kiv
