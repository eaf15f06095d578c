// The harmonic-maxima page (page type 4): every 5 s the extremes the device has recorded since
// their last reset, each with the moment it occurred, and the maximum level of every harmonic
// order 2-63 of three voltages and three currents. The graph tabs draw orders 2-50 as bars
// with a cursor readout (the harmonics page's routines); ticked extremes are reset in the
// device by coils, behind the access gate.
#include "qxm/ostra/visu/vharmmax.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/vharm.h"
#include "qxm/ostra/visu/vmeas.h"
#include "qxm/ostra/panels/vharmmax.h"
#include "harm_page.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/drivercore/modal.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/ui.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 4;
constexpr int kImageBytes = 940;
constexpr int kActionReset = 3;
constexpr int kRightReset = 8;
constexpr int kCoils1 = 669, kCoils2 = 699; // request addresses of coils 670-679 and 700-711
constexpr int kHelpFrame = 1987, kHelpU = 1988, kHelpI = 1989;

static_assert(offsetof(HarmMaxSample, rows) == 4 + 176);
static_assert(offsetof(HarmMaxSample, reset) == 924);
static_assert(offsetof(HarmMaxSample, netzform) == 928);

ParInfo entry(unsigned type, unsigned count, int word) {
  return {qxm_par_type_word(type, count), static_cast<std::uint16_t>(word)};
}
const ParInfo kParamInfo[] = {
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)), entry(QXM_PAR_TIMESTAMP, 1, LW(54)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),    entry(QXM_PAR_FLOAT, 1, LW(545)),
    entry(QXM_PAR_WORD, 62, LW(363)),    entry(QXM_PAR_WORD, 62, LW(363)),    entry(QXM_PAR_WORD, 62, LW(363)),
    entry(QXM_PAR_WORD, 62, LW(363)),    entry(QXM_PAR_WORD, 62, LW(363)),    entry(QXM_PAR_WORD, 62, LW(363)),
    entry(QXM_PAR_BYTE, 2, LW(268)),     entry(QXM_PAR_BYTE, 2, LW(268)),     entry(QXM_PAR_BYTE, 1, LW(524)),
    entry(QXM_PAR_BYTE, 1, LW(567)),     entry(QXM_PAR_WORD, 1, LW(113)),     entry(QXM_PAR_FLOAT, 1, LW(602)),
    entry(QXM_PAR_FLOAT, 1, LW(603)),    entry(QXM_PAR_WORD, 1, LW(59)),      entry(QXM_PAR_WORD, 1, LW(59)),
};
static_assert(std::size(kParamInfo) == 60);

const VisuBlock kBlocks[] = {{809, 40, 0}, {3929, 48, 80}, {849, 372, 176}};

const VisuHelp kHelp[] = {{&VHARMMAX_DATE, kHelpFrame},  {&VHARMMAX_TIME, kHelpFrame}, {&VHARMMAX_RESET, kHelpFrame},
                          {&VHARMMAX_START, kHelpFrame}, {&VHARMMAX_STOP, kHelpFrame}, {&VHARMMAX_CLOSE, kHelpFrame}};

// The reset boxes: their tab page, the flag bits a tick sets (byte k is bits 8k-8k+7) and the
// bit that shows the box again.
struct ResetBox {
  int slot;
  int *control;
  std::uint32_t bits;
  std::uint32_t shown;
};
constexpr std::uint32_t bit(int n) { return 1u << n; }
const ResetBox kResetBoxes[] = {
    {PNL_VHMAXVALS, &VHMAXVALS_RESET1, bit(0), bit(0)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESET2, bit(1), bit(1)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESET3, bit(2), bit(2)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESET4, bit(3), bit(3)},
    {PNL_VHMAXU, &VHMAXU_RESET, bit(4) | bit(5) | bit(6), bit(4)},
    {PNL_VHMAXI, &VHMAXI_RESET, bit(7) | bit(8) | bit(9), bit(7)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD1, bit(16), bit(16)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD2, bit(17), bit(17)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD3, bit(18), bit(18)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD4, bit(19), bit(19)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD5, bit(20), bit(20)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD6, bit(21), bit(21)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD7, bit(22), bit(22)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD8, bit(23), bit(23)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD9, bit(24), bit(24)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD10, bit(25), bit(25)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD11, bit(26), bit(26)},
    {PNL_VHMAXVALS, &VHMAXVALS_RESETD12, bit(27), bit(27)},
};

// A row of the values tab: name, value, date, time, reset box.
struct Row {
  int *name, *value, *date, *time, *reset;
};
// The unbalance rows (mask bits 6-9, block-1 values and stamps 0-3).
const Row kUnbRows[4] = {{&VHMAXVALS_STRUNB_UR2_UR1, &VHMAXVALS_UNB_UR2_UR1, &VHMAXVALS_DUNB_UR2_UR1,
                          &VHMAXVALS_TUNB_UR2_UR1, &VHMAXVALS_RESET1},
                         {&VHMAXVALS_STRUNB_IR2_IR1, &VHMAXVALS_UNB_IR2_IR1, &VHMAXVALS_DUNB_IR2_IR1,
                          &VHMAXVALS_TUNB_IR2_IR1, &VHMAXVALS_RESET2},
                         {&VHMAXVALS_STRUNB_U0_UR1, &VHMAXVALS_UNB_U0_UR1, &VHMAXVALS_DUNB_U0_UR1,
                          &VHMAXVALS_TUNB_U0_UR1, &VHMAXVALS_RESET3},
                         {&VHMAXVALS_STRUNB_I0_IR1, &VHMAXVALS_UNB_I0_IR1, &VHMAXVALS_DUNB_I0_IR1,
                          &VHMAXVALS_TUNB_I0_IR1, &VHMAXVALS_RESET4}};
// Block 2 in its order: D, D1-D3, OG, OG1-OG3 (distortion mask bits 0-7), then the four
// power-factor minima (always shown; no name of their own).
const Row kBlock2Rows[12] = {
    {&VHMAXVALS_STRD, &VHMAXVALS_D, &VHMAXVALS_DD, &VHMAXVALS_TD, &VHMAXVALS_RESETD1},
    {&VHMAXVALS_STRD1, &VHMAXVALS_D1, &VHMAXVALS_DD1, &VHMAXVALS_TD1, &VHMAXVALS_RESETD2},
    {&VHMAXVALS_STRD2, &VHMAXVALS_D2, &VHMAXVALS_DD2, &VHMAXVALS_TD2, &VHMAXVALS_RESETD3},
    {&VHMAXVALS_STRD3, &VHMAXVALS_D3, &VHMAXVALS_DD3, &VHMAXVALS_TD3, &VHMAXVALS_RESETD4},
    {&VHMAXVALS_STROG, &VHMAXVALS_OG, &VHMAXVALS_DOG, &VHMAXVALS_TOG, &VHMAXVALS_RESETD5},
    {&VHMAXVALS_STROG1, &VHMAXVALS_OG1, &VHMAXVALS_DOG1, &VHMAXVALS_TOG1, &VHMAXVALS_RESETD6},
    {&VHMAXVALS_STROG2, &VHMAXVALS_OG2, &VHMAXVALS_DOG2, &VHMAXVALS_TOG2, &VHMAXVALS_RESETD7},
    {&VHMAXVALS_STROG3, &VHMAXVALS_OG3, &VHMAXVALS_DOG3, &VHMAXVALS_TOG3, &VHMAXVALS_RESETD8},
    {nullptr, &VHMAXVALS_PFG_MIN_IN_L, &VHMAXVALS_DPFG_MIN_IN_L, &VHMAXVALS_TPFG_MIN_IN_L, &VHMAXVALS_RESETD9},
    {nullptr, &VHMAXVALS_PFG_MIN_IN_C, &VHMAXVALS_DPFG_MIN_IN_C, &VHMAXVALS_TPFG_MIN_IN_C, &VHMAXVALS_RESETD10},
    {nullptr, &VHMAXVALS_PFG_MIN_OUT_L, &VHMAXVALS_DPFG_MIN_OUT_L, &VHMAXVALS_TPFG_MIN_OUT_L, &VHMAXVALS_RESETD11},
    {nullptr, &VHMAXVALS_PFG_MIN_OUT_C, &VHMAXVALS_DPFG_MIN_OUT_C, &VHMAXVALS_TPFG_MIN_OUT_C, &VHMAXVALS_RESETD12}};

// The maxima of each bar-graph tab with their dates and times (THD of U1-U3, TDD of I1-I3).
struct Maxima {
  int *value[3], *date[3], *time[3];
};
const Maxima kMaxima[2] = {{{&VHMAXU_U1, &VHMAXU_U2, &VHMAXU_U3},
                            {&VHMAXU_DU1, &VHMAXU_DU2, &VHMAXU_DU3},
                            {&VHMAXU_TU1, &VHMAXU_TU2, &VHMAXU_TU3}},
                           {{&VHMAXI_I1, &VHMAXI_I2, &VHMAXI_I3},
                            {&VHMAXI_DI1, &VHMAXI_DI2, &VHMAXI_DI3},
                            {&VHMAXI_TI1, &VHMAXI_TI2, &VHMAXI_TI3}}};

// What the last showing gave a panel's values, reset boxes and stamps, with the panel's
// revision right after it. While that revision has not moved nothing changed any of the
// panel's controls since (the user, other code, the cursor readout), so a control whose new
// value equals the one it was given then holds it already; a panel whose revision moved is set
// whole again. Setting a control to what it holds costs more than this comparison, and a tick
// mostly brings the extremes it brought before.
struct StampKey {
  std::uint32_t stamp;
  int local, dateFormat, charset;
  bool operator==(const StampKey &) const = default;
};
constexpr int kHeldValues = 16, kHeldBoxes = 16, kHeldStamps = 16;
struct Held {
  std::uint64_t revision = 0;
  std::uint32_t values = 0, boxes = 0, stamps = 0; // which slots below are known
  std::uint64_t value[kHeldValues] = {};           // the doubles' bits: -0 is not 0 on a display
  int box[kHeldBoxes] = {};
  StampKey stamp[kHeldStamps] = {};
  // A bar-graph tab: the rows and phases its bars were drawn from (its colours and range are
  // controls of the same tab page).
  bool drawn = false;
  unsigned phases = 0;
  std::uint16_t rows[3][ov::kHarmRowWords] = {};
  // The values tab: the masks its rows were shown and hidden for, and the nominal values its
  // powers' decimals and unit labels were set for.
  bool rowsKnown = false, dressKnown = false;
  unsigned unb = 0, verz = 0;
  ov::DecimalsKey dress{};
  void forget() { values = boxes = stamps = 0, drawn = rowsKnown = dressKnown = false; }
};

using HeldPanels = ov::HeldPanels<Held>;
HeldPanels &heldPanels() {
  static HeldPanels panels;
  return panels;
}

// A slot's control set (set) unless the panel holds the same key in it; the key kept.
template <class Key, class Set> void heldSlot(std::uint32_t &known, Key *keys, int slot, const Key &key, Set set) {
  const std::uint32_t mask = 1u << slot;
  if ((known & mask) && keys[slot] == key)
    return;
  set();
  known |= mask;
  keys[slot] = key;
}
// The value into its control unless the panel holds it.
void heldValue(int panel, Held &h, int slot, int control, double v) {
  heldSlot(h.values, h.value, slot, std::bit_cast<std::uint64_t>(v), [&] { SetCtrlVal(panel, control, v); });
}
// The value recorded as held after it was set by other means (with its decimals).
void heldSet(Held &h, int slot, double v) {
  h.values |= 1u << slot;
  h.value[slot] = std::bit_cast<std::uint64_t>(v);
}
void heldBox(int panel, Held &h, int slot, int control, int v) {
  heldSlot(h.boxes, h.box, slot, v, [&] { SetCtrlVal(panel, control, v); });
}
// A stamp's texts with a two-digit year, unless the controls hold them for the same stamp,
// local time, date format and character set (the last two as the showing found them).
struct StampContext {
  int dateFormat, charset;
};
void heldStamp(int panel, Held &h, int slot, int date, int time, std::uint32_t stamp, const StampContext &c) {
  const StampKey key{stamp, fw::cviGetLocalTimeStamp(static_cast<int>(stamp)), c.dateFormat, c.charset};
  heldSlot(h.stamps, h.stamp, slot, key, [&] { vpageStamp(panel, date, time, stamp, 0); });
}

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VHARMMAX_L1_5, -1, 0},   {core::kLangLabel, LW(45), &VHARMMAX_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VHARMMAX_TIME, -1, 0},   {core::kLangLabel, LW(80), &VHARMMAX_START, -1, 0},
    {core::kLangLabel, LW(81), &VHARMMAX_STOP, -1, 0},   {core::kLangLabel, LW(15), &VHARMMAX_CLOSE, -1, 0},
    {core::kLangLabel, LW(268), &VHARMMAX_RESET, -1, 0},
};
core::LanguageEntry gValsLanguage[] = {
    {core::kLangValue, LW(1108), &VHMAXVALS_STRHARM, -1, 0},
    {core::kLangValue, LW(856), &VHMAXVALS_STRUNB, -1, 0},
    {core::kLangValue, LW(203), &VHMAXVALS_STRDISTORTION, -1, 0},
    {core::kLangValue, LW(1138), &VHMAXVALS_STRDIST, -1, 0},
    {core::kLangValue, LW(1139), &VHMAXVALS_STRQ, -1, 0},
    {core::kLangValue, LW(1140), &VHMAXVALS_STRCOS, -1, 0},
};

void updateLanguage(DeviceConfig &r);
void updateTitle(DeviceConfig &r);

const HarmPage kPage = {
    kType,
    PNL_VHARMMAX,
    PNL_VHMAXVALS,
    {{PNL_VHMAXU,
      &VHMAXU_GRAPHU,
      &VHMAXU_URANGE,
      {&VHMAXU_CU1, &VHMAXU_CU2, &VHMAXU_CU3},
      {&VHMAXU_VU1, &VHMAXU_VU2, &VHMAXU_VU3},
      &VHMAXU_HARMU,
      kHelpU,
      {&VHMAXU_GRAPHU, &VHMAXU_VU1, &VHMAXU_VU2, &VHMAXU_VU3, &VHMAXU_CU1, &VHMAXU_CU2, &VHMAXU_CU3, &VHMAXU_U1,
       &VHMAXU_U2, &VHMAXU_U3, &VHMAXU_DU1, &VHMAXU_DU2, &VHMAXU_DU3, &VHMAXU_TU1, &VHMAXU_TU2, &VHMAXU_TU3},
      &VHMAXU_RESET},
     {PNL_VHMAXI,
      &VHMAXI_GRAPHI,
      &VHMAXI_IRANGE,
      {&VHMAXI_CI1, &VHMAXI_CI2, &VHMAXI_CI3},
      {&VHMAXI_VI1, &VHMAXI_VI2, &VHMAXI_VI3},
      &VHMAXI_HARMI,
      kHelpI,
      {&VHMAXI_GRAPHI, &VHMAXI_VI1, &VHMAXI_VI2, &VHMAXI_VI3, &VHMAXI_CI1, &VHMAXI_CI2, &VHMAXI_CI3, &VHMAXI_I1,
       &VHMAXI_I2, &VHMAXI_I3, &VHMAXI_DI1, &VHMAXI_DI2, &VHMAXI_DI3, &VHMAXI_TI1, &VHMAXI_TI2, &VHMAXI_TI3},
      &VHMAXI_RESET}},
    &VHARMMAX_TAB,
    &VHARMMAX_SLIDE,
    &VHARMMAX_TIMER,
    BuildVHARMMAX,
    5.0,
    &VisuPageState::harmMaxCursorGraph,
    offsetof(HarmMaxSample, rows),
    vharmmaxVisuToPanel,
    updateLanguage,
    updateTitle,
    vharmmaxGetValues,
    // The rows' visibility is shown at the start, before a sample comes.
    [](DeviceConfig &r) { vharmmaxVisibleControls(r, nullptr); },
    gLanguage,
    gValsLanguage,
    {&VHMAXVALS_STRUNB_UR2_UR1, &VHMAXVALS_STRUNB_U0_UR1, &VHMAXVALS_STRUNB_IR2_IR1, &VHMAXVALS_STRUNB_I0_IR1}};

int panelAt(const DeviceConfig &r, int slot) { return harmPanel(r, slot); }
int framePanel(const DeviceConfig &r) { return panelAt(r, PNL_VHARMMAX); }
int valsPanel(const DeviceConfig &r) { return panelAt(r, PNL_VHMAXVALS); }
int tabPanel(const DeviceConfig &r, int graph) { return panelAt(r, kPage.tabs[graph].slot); }

// Set while a reading of this page's own runs: the configuration report belongs to it.
bool gReading = false;

// The reset boxes into the flag bytes as vharmmaxGetResetValues reads them, a box of a tab page
// that nothing changed since the last showing taken as it was shown.
void readResetBoxes(const DeviceConfig &r, std::uint8_t flags[4]) {
  HeldPanels &held = heldPanels();
  const Held *hv = held.unchanged(valsPanel(r));
  const Held *ht[2] = {held.unchanged(tabPanel(r, 0)), held.unchanged(tabPanel(r, 1))};
  std::uint32_t f = 0;
  for (int k = 0, onVals = 0; k < static_cast<int>(std::size(kResetBoxes)); ++k) {
    const ResetBox &b = kResetBoxes[k];
    const Held *h = b.slot == PNL_VHMAXVALS ? hv : ht[b.slot == PNL_VHMAXU ? 0 : 1];
    const int slot = b.slot == PNL_VHMAXVALS ? onVals++ : 0;
    int ticked = 0;
    if (h && (h->boxes >> slot) & 1u) {
      ticked = h->box[slot];
    } else {
      const int panel = panelAt(r, b.slot);
      if (panel <= 0 || GetCtrlVal(panel, *b.control, &ticked) < 0)
        ticked = 0;
    }
    if (ticked)
      f |= b.bits;
  }
  for (int k = 0; k < 4; ++k)
    flags[k] = static_cast<std::uint8_t>(f >> (8 * k));
}

// The unbalance and distortion masks of a reading: they follow the record's measurement
// configuration alone, so they are made again only when it changed.
void configMasks(const DeviceConfig &r, std::uint16_t *unb, std::uint16_t *verz) {
  static VpageKeptMasks kept;
  vpageMasks(kept, r, vharmGetUnbVisibleBitMask, vharmGetVerzVisibleBitMask, unb, verz);
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<HarmMaxSample>(record, [&](HarmMaxSample &s) {
    harmCompleteSample(r, s, gReading);
    configMasks(r, &s.unbMask, &s.verzMask);
    readResetBoxes(r, s.reset);
  });
}

void updateTitle(DeviceConfig &r) {
  vpageTitle(r, PNL_VHARMMAX, vpageWord(LW(575)) + ", " + vpageWord(LW(675)) + " (THD, TDD,...)");
}

void updateLanguage(DeviceConfig &r) {
  if (const int vals = harmUpdateLanguage(r, kPage); vals > 0)
    harmFactorDescriptions(vals, kPage);
}

int startValues(DeviceConfig &r) { return harmStartValues(r, kPage); }

void initPanel(DeviceConfig &r) { harmInitPanel(r, kPage); }

void displayPanel(DeviceConfig &r) { harmDisplayPanel(r, kPage); }

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vharmmaxVisuToPanel,
                    vharmmaxGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

int commit(DeviceConfig &r, int, int control) {
  vharmmaxCheckSelectAllReset(r, control);
  if (control != VHARMMAX_RESET)
    return 0;
  vpageOperation(r, kType, kActionReset, utilsGetCurrentDeviceAddr(r), vharmmaxResetValues);
  return 0;
}

void refreshCursor(DeviceConfig &r) { harmRefreshCursor(r, kPage); }

// The 48 value, date and time controls of the values tab.
bool isValueOrStamp(int control) {
  for (const Row *rows : {kUnbRows, kBlock2Rows})
    for (int k = 0; k < (rows == kUnbRows ? 4 : 12); ++k)
      for (int *c : {rows[k].value, rows[k].date, rows[k].time})
        if (*c == control)
          return true;
  return false;
}

} // namespace

void vharmmaxAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 5.0,
               {&VHARMMAX_START, &VHARMMAX_STOP, &VHARMMAX_CLOSE, &VHARMMAX_SLIDE, &VHARMMAX_LED, &VHARMMAX_TIMER},
               kBlocks, kHelp, complete, &kFunctions);
  p.shown = refreshCursor;
  p.commit = commit;
}

void vharmmaxGetResetValues(const DeviceConfig &r, std::uint8_t flags[4]) {
  std::uint32_t f = 0;
  for (const ResetBox &b : kResetBoxes) {
    const int panel = panelAt(r, b.slot);
    int ticked = 0;
    if (panel > 0 && GetCtrlVal(panel, *b.control, &ticked) >= 0 && ticked)
      f |= b.bits;
  }
  for (int k = 0; k < 4; ++k)
    flags[k] = static_cast<std::uint8_t>(f >> (8 * k));
}

void vharmmaxSetResetValues(const DeviceConfig &r, const std::uint8_t flags[4]) {
  std::uint32_t f = 0;
  for (int k = 0; k < 4; ++k)
    f |= static_cast<std::uint32_t>(flags[k]) << (8 * k);
  for (const ResetBox &b : kResetBoxes)
    if (const int panel = panelAt(r, b.slot); panel > 0)
      SetCtrlVal(panel, *b.control, (f & b.shown) ? 1 : 0);
}

void vharmmaxSetResetCheckBoxes(const DeviceConfig &r, int panel, int value) {
  for (const ResetBox &b : kResetBoxes) {
    const int page = panelAt(r, b.slot);
    if (page > 0 && (panel == -1 || panel == page))
      SetCtrlVal(page, *b.control, value);
  }
  if (panel == -1 && framePanel(r) > 0)
    SetCtrlVal(framePanel(r), VHARMMAX_RESETALL, value);
}

void vharmmaxCheckSelectAllReset(const DeviceConfig &r, int control) {
  const int panel = framePanel(r);
  if (control != VHARMMAX_RESETALL || panel <= 0)
    return;
  int value = 0, active = -1;
  GetCtrlVal(panel, VHARMMAX_RESETALL, &value);
  if (GetActiveTabPage(panel, VHARMMAX_TAB, &active) < 0 || active < 0 || active > 2)
    return;
  const int slots[3] = {PNL_VHMAXVALS, PNL_VHMAXU, PNL_VHMAXI};
  const int page = panelAt(r, slots[active]);
  if (page > 0)
    vharmmaxSetResetCheckBoxes(r, page, value);
}

int vharmmaxResetValues(DeviceConfig &r) {
  const int address = utilsGetCurrentDeviceAddr(r);
  const int gate = csecureCheckAuthorized(r, kRightReset, 2, 0);
  if (gate < 0 || gate == 1)
    return gate;
  // The gate may have run a modal loop: the record must still be there.
  if (devGetConfigFromAddr(address) != &r)
    return QXM_ERR_BAD_PARAMETER;
  if (!(r.login.rights & kRightReset))
    return QXM_ERR_ACCESS_DENIED;
  // The boxes are read only now: the timer may have appended samples (and moved the history)
  // while the login popup was open. The newest sample keeps what is written.
  std::uint8_t flags[4];
  vharmmaxGetResetValues(r, flags);
  if (drivercore::History *h = visuHistory(r, kType); h && h->count() > 0)
    std::memcpy(visuSample(r, kType, h->count() - 1) + offsetof(HarmMaxSample, reset), flags, sizeof flags);
  int rc = fw::cviSetData(devGeraeteID, address, QXM_COM_COILS, kCoils1, 10, reinterpret_cast<char *>(flags));
  if (rc < 0)
    return rc;
  rc = fw::cviSetData(devGeraeteID, address, QXM_COM_COILS, kCoils2, 12, reinterpret_cast<char *>(flags + 2));
  if (rc < 0)
    return rc;
  vharmmaxSetResetCheckBoxes(r, -1, 0);
  return 0;
}

void vharmmaxVisibleCursor(const DeviceConfig &r, int visible, int park) { harmVisibleCursor(r, kPage, visible, park); }

void vharmmaxVisibleControls(DeviceConfig &r, const HarmMaxSample *sample) {
  const int u = tabPanel(r, 0), i = tabPanel(r, 1), vals = valsPanel(r);
  if (u <= 0 || i <= 0)
    return;
  HarmMaxSample now{};
  sample = harmSampleOrNow(r, sample, now);
  const int ids[18] = {VHMAXU_U1,    VHMAXU_U2,    VHMAXU_U3,    VHMAXI_I1,    VHMAXI_I2,    VHMAXI_I3,
                       VHMAXU_CU1,   VHMAXU_CU2,   VHMAXU_CU3,   VHMAXI_CI1,   VHMAXI_CI2,   VHMAXI_CI3,
                       VHMAXU_STRU1, VHMAXU_STRU2, VHMAXU_STRU3, VHMAXI_STRI1, VHMAXI_STRI2, VHMAXI_STRI3};
  const int further[12] = {VHMAXU_DU1, VHMAXU_DU2, VHMAXU_DU3, VHMAXI_DI1, VHMAXI_DI2, VHMAXI_DI3,
                           VHMAXU_TU1, VHMAXU_TU2, VHMAXU_TU3, VHMAXI_TI1, VHMAXI_TI2, VHMAXI_TI3};
  ov::vharmSetMeasNamesAndVisibility(sample->netzform, u, i, ids, further);
  if (vals <= 0)
    return;
  // The two masks alone decide which value rows show: every sample would hide and show them
  // all again. They are set again when the masks changed or something else changed the tab.
  const auto row = [vals](const Row &w, unsigned visible) {
    for (int *c : {w.name, w.value, w.date, w.time, w.reset})
      if (c && *c > 0)
        ov::vharmCtrlVisible(vals, *c, static_cast<int>(visible));
  };
  harmShowRows(heldPanels(), vals, sample->unbMask, sample->verzMask, [&] {
    for (int k = 0; k < 4; ++k)
      row(kUnbRows[k], (sample->unbMask >> (6 + k)) & 1u);
    for (int k = 0; k < 12; ++k)
      row(kBlock2Rows[k], k < 8 ? (sample->verzMask >> k) & 1u : 1u);
  });
}

void vharmmaxVisuToPanel(DeviceConfig &r, int index) {
  HarmMaxSample s;
  if (!harmShownSample(r, kPage, index, &s))
    return;
  const int panel = framePanel(r), vals = valsPanel(r);
  const int tabs[2] = {tabPanel(r, 0), tabPanel(r, 1)};
  HeldPanels &held = heldPanels();
  held.begin({vals, tabs[0], tabs[1]});
  Held &hv = *held.held(vals);
  Held *ht[2] = {held.held(tabs[0]), held.held(tabs[1])};
  vharmmaxVisibleControls(r, &s);
  // The bars follow the device's present connection type; the names and rows the sample's.
  const auto lineMask = static_cast<unsigned>(cmeasLineMask(r.p.meas.netzform));
  // The reset boxes, each showing the first flag bit it owns.
  std::uint32_t flags = 0;
  for (int k = 0; k < 4; ++k)
    flags |= static_cast<std::uint32_t>(s.reset[k]) << (8 * k);
  for (int k = 0, onVals = 0; k < static_cast<int>(std::size(kResetBoxes)); ++k) {
    const ResetBox &b = kResetBoxes[k];
    const int on = (flags & b.shown) ? 1 : 0;
    if (b.slot == PNL_VHMAXVALS)
      heldBox(vals, hv, onVals++, *b.control, on);
    else
      heldBox(tabs[b.slot == PNL_VHMAXU ? 0 : 1], *ht[b.slot == PNL_VHMAXU ? 0 : 1], 0, *b.control, on);
  }
  const int iP = cmeasCalcPowerIndex(s.nominalVoltage, s.nominalCurrent);
  const float reference = s.nominalVoltage * s.nominalCurrent;
  vpageStamp(panel, VHARMMAX_DATE, VHARMMAX_TIME, s.time, 1);
  const StampContext context{fw::DateFormatCode, fw::GetCharacterSetID()};
  for (int g = 0; g < 2; ++g) {
    const Maxima &m = kMaxima[g];
    for (int n = 0; n < 3; ++n) {
      heldValue(tabs[g], *ht[g], n, *m.value[n], static_cast<double>(s.values1[4 + 3 * g + n]));
      heldStamp(tabs[g], *ht[g], n, *m.date[n], *m.time[n], s.stamps1[4 + 3 * g + n], context);
    }
    // The bars: drawn again unless the tab holds them from the same rows and phases.
    const unsigned phases = (lineMask >> (3 * g)) & 7u;
    Held &t = *ht[g];
    if (!t.drawn || t.phases != phases || std::memcmp(t.rows, s.rows[3 * g], sizeof t.rows) != 0) {
      harmDrawTab(r, kPage, g, s.rows, lineMask);
      t.drawn = true;
      t.phases = phases;
      std::memcpy(t.rows, s.rows[3 * g], sizeof t.rows);
    }
  }
  for (int k = 0; k < 4; ++k) {
    heldValue(vals, hv, k, *kUnbRows[k].value, static_cast<double>(s.values1[k]));
    heldStamp(vals, hv, k, *kUnbRows[k].date, *kUnbRows[k].time, s.stamps1[k], context);
  }
  // The powers' decimals and unit labels follow the nominal values alone: set again only when
  // they changed for this panel, or something else changed it since.
  const ov::DecimalsKey dressKey{0, s.nominalVoltage, s.nominalCurrent};
  const bool dress = !(hv.dressKnown && hv.dress == dressKey);
  hv.dressKnown = true;
  hv.dress = dressKey;
  for (int k = 0; k < 12; ++k) {
    const Row &w = kBlock2Rows[k];
    if (k < 8 && !dress) {
      heldValue(vals, hv, 4 + k, *w.value, static_cast<double>(s.values2[k]) / qxm::visu::vmeasPrefixFactor(iP));
    } else if (k < 8) {
      vmeasValueToControl(vals, *w.value, s.values2[k], iP, reference);
      heldSet(hv, 4 + k, static_cast<double>(s.values2[k]) / qxm::visu::vmeasPrefixFactor(iP));
      SetCtrlAttribute(vals, *w.value, ATTR_LABEL_TEXT, vpageUnitText(UnitClass::ReactivePower, iP));
    } else {
      heldValue(vals, hv, 4 + k, *w.value, static_cast<double>(s.values2[k]));
    }
    heldStamp(vals, hv, 4 + k, *w.date, *w.time, s.stamps2[k], context);
  }
  HeldPanels::end(vals, &hv);
  HeldPanels::end(tabs[0], ht[0]);
  HeldPanels::end(tabs[1], ht[1]);
}

void vharmmaxGetCursorPosition(DeviceConfig &r, int graph) { harmGetCursorPosition(r, kPage, graph); }

int vharmmaxGetValues(DeviceConfig &r) { return harmGetValues(r, kPage, kBlocks, kImageBytes, gReading); }

} // namespace qxm::ostra

namespace os = qxm::ostra;

int cmVHARMMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::visuPageCallback(4, panel, control, event, callbackData, eventData1, eventData2);
}

int cmVHMAXVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::harmValsCallback(os::kPage, panel, control, event, callbackData, eventData1, eventData2,
                              os::isValueOrStamp, os::kHelpFrame);
}

int cmVHMAXU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::harmTabCallback(os::kPage, 0, panel, control, event, callbackData, eventData1, eventData2);
}

int cmVHMAXI(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::harmTabCallback(os::kPage, 1, panel, control, event, callbackData, eventData1, eventData2);
}
