// The harmonics page (page type 3): every 3 s the device's harmonic levels of orders 2-63 for
// three voltages and three currents, their distortions, the symmetrical components and the
// fundamental's reactive quantities. Two tab pages draw orders 2-50 as bars (three phases
// side by side) with a cursor that reads out one order; the third shows the values.
#include "qxm/ostra/visu/vharm.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/vmeas.h"
#include "qxm/ostra/panels/vharm.h"
#include "harm_page.h"
#include "vpage.h"

#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/harm.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 3;
// The image is the record without its 4-byte time stamp. The three blocks fill bytes 0-871 (64 +
// 64 + 744); the last 16 bytes belong to the fields after the level rows, from netzform on, which
// do not come from these registers.
constexpr int kImageBytes = 888;
constexpr int kLevelOffset = 128; // the level words in the image as read
constexpr int kHelpFrame = 1984, kHelpU = 1985, kHelpI = 1986;

// The record starts with 4 bytes of time stamp, so a byte at image offset 128 lies at record
// offset 132. These checks stop the build when a change to HarmSample moves the rows or netzform
// away from where the blocks put the data.
static_assert(offsetof(HarmSample, rows) == 4 + kLevelOffset);
static_assert(offsetof(HarmSample, netzform) == 876);

// The entries describe HarmSample field by field, in storage order. The six entries of 62 words
// are the level rows: three voltages, then three currents, one word for each order from 2 to 63. A
// field added to the sample needs its entry at the same place here.
const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_FLOAT, 16), LW(675)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 16), LW(835)},   {qxm_par_type_word(QXM_PAR_WORD, 62), LW(364)},
    {qxm_par_type_word(QXM_PAR_WORD, 62), LW(364)},    {qxm_par_type_word(QXM_PAR_WORD, 62), LW(364)},
    {qxm_par_type_word(QXM_PAR_WORD, 62), LW(365)},    {qxm_par_type_word(QXM_PAR_WORD, 62), LW(365)},
    {qxm_par_type_word(QXM_PAR_WORD, 62), LW(365)},    {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(524)},
    {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(567)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(113)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(602)},    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(603)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(59)},      {qxm_par_type_word(QXM_PAR_WORD, 1), LW(59)},
};
static_assert(std::size(kParamInfo) == 16);

// Each block gives the request address, the number of 16-bit registers and the byte offset in the
// image. The offsets follow from the sizes: 32 registers are 64 bytes, so the second block starts
// at 64 and the third at 128. Its 372 registers are 6 rows of 62 words.
const VisuBlock kBlocks[] = {{215, 32, 0}, {1659, 32, 64}, {249, 372, kLevelOffset}};

const VisuHelp kHelp[] = {{&VHARM_DATE, kHelpFrame},
                          {&VHARM_TIME, kHelpFrame},
                          {&VHARM_START, kHelpFrame},
                          {&VHARM_STOP, kHelpFrame},
                          {&VHARM_CLOSE, kHelpFrame}};

// The values tab's rows: what each mask bit shows.
struct MaskRow {
  // Pointers to the control ID variables, read when a row is shown or hidden. A null c marks a row
  // with only two controls.
  int *a, *b, *c;
};
// The position in the table is the bit number in unbMask, so the order must match kUnbIndexes. The
// first six rows have a name, a text and a value; the four ratios have no third control.
const MaskRow kUnbRows[10] = {{&VHARMVALS_STRUR1, &VHARMVALS_TXTUR1, &VHARMVALS_UR1},
                              {&VHARMVALS_STRUR2, &VHARMVALS_TXTUR2, &VHARMVALS_UR2},
                              {&VHARMVALS_STRU0, &VHARMVALS_TXTU0, &VHARMVALS_U0},
                              {&VHARMVALS_STRIR1, &VHARMVALS_TXTIR1, &VHARMVALS_IR1},
                              {&VHARMVALS_STRIR2, &VHARMVALS_TXTIR2, &VHARMVALS_IR2},
                              {&VHARMVALS_STRI0, &VHARMVALS_TXTI0, &VHARMVALS_I0},
                              {&VHARMVALS_STRUNB_UR2_UR1, &VHARMVALS_UNB_UR2_UR1, nullptr},
                              {&VHARMVALS_STRUNB_IR2_IR1, &VHARMVALS_UNB_IR2_IR1, nullptr},
                              {&VHARMVALS_STRUNB_U0_UR1, &VHARMVALS_UNB_U0_UR1, nullptr},
                              {&VHARMVALS_STRUNB_I0_IR1, &VHARMVALS_UNB_I0_IR1, nullptr}};
// Entry i belongs to bit i of verzMask, which vharmGetVerzVisibleBitMask takes from index i of
// group 3. The same order holds for block2 and for entries 10-25 of kValueNumerics.
const MaskRow kVerzRows[16] = {
    {&VHARMVALS_STRD, &VHARMVALS_D, nullptr},       {&VHARMVALS_STRD1, &VHARMVALS_D1, nullptr},
    {&VHARMVALS_STRD2, &VHARMVALS_D2, nullptr},     {&VHARMVALS_STRD3, &VHARMVALS_D3, nullptr},
    {&VHARMVALS_STROG, &VHARMVALS_OG, nullptr},     {&VHARMVALS_STROG1, &VHARMVALS_OG1, nullptr},
    {&VHARMVALS_STROG2, &VHARMVALS_OG2, nullptr},   {&VHARMVALS_STROG3, &VHARMVALS_OG3, nullptr},
    {&VHARMVALS_STRPFG, &VHARMVALS_PFG, nullptr},   {&VHARMVALS_STRPFG1, &VHARMVALS_PFG1, nullptr},
    {&VHARMVALS_STRPFG2, &VHARMVALS_PFG2, nullptr}, {&VHARMVALS_STRPFG3, &VHARMVALS_PFG3, nullptr},
    {&VHARMVALS_STRTG, &VHARMVALS_TG, nullptr},     {&VHARMVALS_STRTG1, &VHARMVALS_TG1, nullptr},
    {&VHARMVALS_STRTG2, &VHARMVALS_TG2, nullptr},   {&VHARMVALS_STRTG3, &VHARMVALS_TG3, nullptr}};
// Group-2 indexes behind each bit of the unbalance mask (-1 ends a list).
constexpr int kUnbIndexes[16][3] = {{0, -1, -1},  {1, -1, -1},  {2, -1, -1},  {3, -1, -1}, {4, -1, -1},  {5, -1, -1},
                                    {6, -1, -1},  {7, -1, -1},  {8, -1, -1},  {9, -1, -1}, {10, 11, 14}, {12, 15, -1},
                                    {13, 16, -1}, {17, 18, -1}, {19, -1, -1}, {20, -1, -1}};

// Entries 0-9 show block1[0] to block1[9], entries 10-25 show block2[0] to block2[15].
// vharmVisuToPanel finds the control by this position alone, so a reordered entry would show
// another quantity's value.
int *const kValueNumerics[26] = {
    &VHARMVALS_UR1,  &VHARMVALS_UR2,         &VHARMVALS_U0,          &VHARMVALS_IR1,        &VHARMVALS_IR2,
    &VHARMVALS_I0,   &VHARMVALS_UNB_UR2_UR1, &VHARMVALS_UNB_IR2_IR1, &VHARMVALS_UNB_U0_UR1, &VHARMVALS_UNB_I0_IR1,
    &VHARMVALS_D,    &VHARMVALS_D1,          &VHARMVALS_D2,          &VHARMVALS_D3,         &VHARMVALS_OG,
    &VHARMVALS_OG1,  &VHARMVALS_OG2,         &VHARMVALS_OG3,         &VHARMVALS_PFG,        &VHARMVALS_PFG1,
    &VHARMVALS_PFG2, &VHARMVALS_PFG3,        &VHARMVALS_TG,          &VHARMVALS_TG1,        &VHARMVALS_TG2,
    &VHARMVALS_TG3};

// The distortion numerics of each bar-graph tab (THD of U1-U3, TDD of I1-I3).
int *const kDistortions[2][3] = {{&VHARMU_U1, &VHARMU_U2, &VHARMU_U3}, {&VHARMI_I1, &VHARMI_I2, &VHARMI_I3}};

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VHARM_L1_5, -1, 0}, {core::kLangLabel, LW(45), &VHARM_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VHARM_TIME, -1, 0}, {core::kLangLabel, LW(80), &VHARM_START, -1, 0},
    {core::kLangLabel, LW(81), &VHARM_STOP, -1, 0}, {core::kLangLabel, LW(15), &VHARM_CLOSE, -1, 0},
};
core::LanguageEntry gValsLanguage[] = {
    {core::kLangValue, LW(609), &VHARMVALS_STRHARM, -1, 0},
    {core::kLangValue, LW(856), &VHARMVALS_STRUNB, -1, 0},
    {core::kLangValue, LW(203), &VHARMVALS_STRDISTORTION, -1, 0},
    {core::kLangValue, LW(1138), &VHARMVALS_STRDIST, -1, 0},
    {core::kLangValue, LW(1139), &VHARMVALS_STRQ, -1, 0},
    {core::kLangValue, LW(1140), &VHARMVALS_STRCOS, 30, 0},
    {core::kLangValue, LW(1141), &VHARMVALS_STRTAN, 30, 0},
};

// Declared ahead because kPage below stores the addresses of both, while updateLanguage itself
// works on kPage.
void updateLanguage(DeviceConfig &r);
void updateTitle(DeviceConfig &r);

// The description of this page that the shared harm functions work from. In tabs, entry 0 is the
// voltage graph and entry 1 the current graph; tabPanel, kDistortions and the two tab callbacks at
// the end rely on that order.
const HarmPage kPage = {
    kType,
    PNL_VHARM,
    PNL_VHARMVALS,
    {{PNL_VHARMU,
      &VHARMU_GRAPHU,
      &VHARMU_URANGE,
      {&VHARMU_CU1, &VHARMU_CU2, &VHARMU_CU3},
      {&VHARMU_VU1, &VHARMU_VU2, &VHARMU_VU3},
      &VHARMU_HARMU,
      kHelpU,
      {&VHARMU_GRAPHU, &VHARMU_VU1, &VHARMU_VU2, &VHARMU_VU3, &VHARMU_CU1, &VHARMU_CU2, &VHARMU_CU3, &VHARMU_U1,
       &VHARMU_U2, &VHARMU_U3},
      nullptr},
     {PNL_VHARMI,
      &VHARMI_GRAPHI,
      &VHARMI_IRANGE,
      {&VHARMI_CI1, &VHARMI_CI2, &VHARMI_CI3},
      {&VHARMI_VI1, &VHARMI_VI2, &VHARMI_VI3},
      &VHARMI_HARMI,
      kHelpI,
      {&VHARMI_GRAPHI, &VHARMI_VI1, &VHARMI_VI2, &VHARMI_VI3, &VHARMI_CI1, &VHARMI_CI2, &VHARMI_CI3, &VHARMI_I1,
       &VHARMI_I2, &VHARMI_I3},
      nullptr}},
    &VHARM_TAB,
    &VHARM_SLIDE,
    &VHARM_TIMER,
    BuildVHARM,
    3.0,
    &VisuPageState::harmCursorGraph,
    offsetof(HarmSample, rows),
    vharmVisuToPanel,
    updateLanguage,
    updateTitle,
    vharmGetValues,
    nullptr,
    gLanguage,
    gValsLanguage,
    {&VHARMVALS_STRUNB_UR2_UR1, &VHARMVALS_STRUNB_U0_UR1, &VHARMVALS_STRUNB_IR2_IR1, &VHARMVALS_STRUNB_I0_IR1}};

int framePanel(const DeviceConfig &r) { return harmPanel(r, PNL_VHARM); }
int valsPanel(const DeviceConfig &r) { return harmPanel(r, PNL_VHARMVALS); }
int tabPanel(const DeviceConfig &r, int graph) { return harmPanel(r, kPage.tabs[graph].slot); }

// Set while a reading of this page's own runs: the configuration report belongs to it.
bool gReading = false;

// The masks are worked out from the configuration at the time the sample is completed and stored
// in it. A sample shown later therefore shows the rows that were valid for it, even if the device
// has been configured differently since.
void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<HarmSample>(record, [&](HarmSample &s) {
    harmCompleteSample(r, s, gReading);
    s.unbMask = vharmGetUnbVisibleBitMask(r);
    s.verzMask = vharmGetVerzVisibleBitMask(r);
  });
}

// The title joins two words with a comma, so the one-word vpageTitleOf template of the simpler
// pages does not fit here.
void updateTitle(DeviceConfig &r) { vpageTitle(r, PNL_VHARM, vpageWord(LW(609)) + ", " + vpageWord(LW(675))); }

// The shared part returns the values panel. Without one there is nothing left to label, and the
// rest is skipped.
void updateLanguage(DeviceConfig &r) {
  const int vals = harmUpdateLanguage(r, kPage);
  if (vals <= 0)
    return;
  fw::cviSetLangIdCtrlValue(vals, VHARMVALS_STRUI, LW(891), 0, 0);
  int *const names[6] = {&VHARMVALS_TXTUR1, &VHARMVALS_TXTUR2, &VHARMVALS_TXTU0,
                         &VHARMVALS_TXTIR1, &VHARMVALS_TXTIR2, &VHARMVALS_TXTI0};
  // The six texts have consecutive word numbers starting at LW(884), so the names array must keep
  // their order: k = 3 gives VHARMVALS_TXTIR1 the number LW(884) + 3.
  for (int k = 0; k < 6; ++k)
    fw::cviSetLangIdCtrlValue(vals, *names[k], LW(884) + k, 22, 0);
  harmFactorDescriptions(vals, kPage);
}

int startValues(DeviceConfig &r) { return harmStartValues(r, kPage); }

void initPanel(DeviceConfig &r) { harmInitPanel(r, kPage); }

void displayPanel(DeviceConfig &r) { harmDisplayPanel(r, kPage); }

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vharmVisuToPanel,
                    vharmGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

void refreshCursor(DeviceConfig &r) { harmRefreshCursor(r, kPage); }

// Compares against the present contents of the ID variables. Only the 26 value fields match; the
// name and text controls beside them give false.
bool isValueNumeric(int control) {
  for (int *c : kValueNumerics)
    if (*c == control)
      return true;
  return false;
}

} // namespace

void vharmAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 3.0, {&VHARM_START, &VHARM_STOP, &VHARM_CLOSE, &VHARM_SLIDE, &VHARM_LED, &VHARM_TIMER},
               kBlocks, kHelp, complete, &kFunctions);
  p.shown = refreshCursor;
}

void vharmMoveHarmonics(HarmSample &s) { harmMoveRows(s.rows); }

// The type code is the group in the high byte and the index in the low byte: group 3, index 2 is
// 770. The return value is the caller's bit pattern unchanged, or 0, so results can be combined
// with OR. The configuration is built anew on each call.
int vharmGetValidBit(const DeviceConfig &r, int group, int index, int bit) {
  return meastypeGetValidBit(ostraMeasConfig(r), group * 256 + index) != 0 ? bit : 0;
}

// The record's measurement configuration is made once for a whole mask.
std::uint16_t vharmGetUnbVisibleBitMask(const DeviceConfig &r) {
  const MeasConfig c = ostraMeasConfig(r);
  unsigned mask = 0;
  // One valid index is enough to set a bit: bit 10 is set when 10, 11 or 14 of group 2 is valid
  // (codes 522, 523, 526). The test for index >= 0 is needed because -1 would otherwise ask for
  // code 511, which lies in group 1.
  for (unsigned b = 0; b < 16; ++b)
    for (int index : kUnbIndexes[b])
      if (index >= 0 && meastypeGetValidBit(c, 2 * 256 + index) != 0)
        mask |= 1u << b;
  return static_cast<std::uint16_t>(mask);
}

std::uint16_t vharmGetVerzVisibleBitMask(const DeviceConfig &r) {
  const MeasConfig c = ostraMeasConfig(r);
  unsigned mask = 0;
  // Here bit and index are the same number, so no index table is needed: bit 5 stands for code
  // 773.
  for (int i = 0; i < 16; ++i)
    if (meastypeGetValidBit(c, 3 * 256 + i) != 0)
      mask |= 1u << i;
  return static_cast<std::uint16_t>(mask);
}

// The factor is appended to a string, so it must be a valid zero-terminated text and not null.
void vharmSetFactorDescription(int panel, int control, const char *factor) {
  const std::string text = vpageWord(LW(890)) + ": " + factor;
  qxm::visu::TextToControl(panel, control, text.c_str());
}

void vharmVisibleCursor(const DeviceConfig &r, int visible, int park) { harmVisibleCursor(r, kPage, visible, park); }

namespace {
// What the showings left on the values panel: the masks its rows were shown and hidden for,
// and the nominal values its values' decimals and unit labels were set for. Good while the
// panel's revision is the one the page's own writes left; anything else that changed the panel
// since (a row hidden, a precision or a label set by other code) has both set again.
struct HeldVals {
  std::uint64_t revision = 0;
  // Two flags, because rows and decimals are set by different functions: vharmVisibleControls can
  // run alone and leave the rows known while the decimals are not.
  bool rowsKnown = false, dressKnown = false;
  unsigned unb = 0, verz = 0;
  ov::DecimalsKey dress{};
  // The old masks and key stay in place, but they do not count while the flags are false.
  void forget() { rowsKnown = dressKnown = false; }
};
using HeldValsPanels = ov::HeldPanels<HeldVals>;
HeldValsPanels &heldVals() {
  static HeldValsPanels panels;
  return panels;
}
} // namespace

// Needs both graph panels; the values panel may be absent, and then only the graph tabs are set. A
// null sample is allowed: harmSampleOrNow supplies one.
void vharmVisibleControls(DeviceConfig &r, const HarmSample *sample) {
  const int u = tabPanel(r, 0), i = tabPanel(r, 1), vals = valsPanel(r);
  if (u <= 0 || i <= 0)
    return;
  // Storage for the case without a sample. It is declared at function level because sample may
  // point to it until the end.
  HarmSample now{};
  sample = harmSampleOrNow(r, sample, now);
  // The order counts, since the IDs are passed by position: groups of three that alternate between
  // the voltage tab and the current tab.
  const int ids[18] = {VHARMU_U1,    VHARMU_U2,    VHARMU_U3,    VHARMI_I1,    VHARMI_I2,    VHARMI_I3,
                       VHARMU_CU1,   VHARMU_CU2,   VHARMU_CU3,   VHARMI_CI1,   VHARMI_CI2,   VHARMI_CI3,
                       VHARMU_STRU1, VHARMU_STRU2, VHARMU_STRU3, VHARMI_STRI1, VHARMI_STRI2, VHARMI_STRI3};
  ov::vharmSetMeasNamesAndVisibility(sample->netzform, u, i, ids, nullptr);
  // The value rows follow the two masks alone: set only when they changed for the panel, or
  // something else changed the panel since.
  if (vals <= 0)
    return;
  harmShowRows(heldVals(), vals, sample->unbMask, sample->verzMask, [&] {
    // Only bits 0-9 have a row in kUnbRows; the mask's upper six bits are not shown here. Rows
    // without a third control pass 0 in its place.
    for (int b = 0; b < 10; ++b)
      ov::vharmSet3ControlsVisible(vals, (sample->unbMask >> b) & 1u, *kUnbRows[b].a, *kUnbRows[b].b,
                                   kUnbRows[b].c ? *kUnbRows[b].c : 0);
    for (int b = 0; b < 16; ++b)
      ov::vharmSet3ControlsVisible(vals, (sample->verzMask >> b) & 1u, *kVerzRows[b].a, *kVerzRows[b].b, 0);
  });
}

void vharmVisuToPanel(DeviceConfig &r, int index) {
  HarmSample s;
  // The sample may be read only after this succeeds; otherwise the panels keep what they show.
  if (!harmShownSample(r, kPage, index, &s))
    return;
  const int panel = framePanel(r), vals = valsPanel(r);
  // Rows come first, so a change they make to the values panel happens before the check below
  // whether its decimals still hold.
  vharmVisibleControls(r, &s);
  // The bars follow the device's present connection type; the names and rows the sample's.
  const int lineMask = cmeasLineMask(r.p.meas.netzform);
  // The prefixes are chosen from the nominal values and not from the measured ones, so a unit does
  // not switch while a reading fluctuates. For power the reference is the product: 400 V and 5 A
  // nominal give 2000.
  const int iU = cmeasCalcUnitIndex(s.nominalVoltage, 1);
  const int iI = cmeasCalcUnitIndex(s.nominalCurrent, 1);
  const int iP = cmeasCalcPowerIndex(s.nominalVoltage, s.nominalCurrent);
  const float reference = s.nominalVoltage * s.nominalCurrent;
  vpageStamp(panel, VHARM_DATE, VHARM_TIME, s.time, 1);
  for (int g = 0; g < 2; ++g) {
    // The distortions follow the ten values in block1: voltages at 10-12, currents at 13-15. For g
    // = 1 and n = 2 the index is 15, the last of the 16 floats.
    for (int n = 0; n < 3; ++n)
      SetCtrlVal(tabPanel(r, g), *kDistortions[g][n], static_cast<double>(s.block1[10 + 3 * g + n]));
    harmDrawTab(r, kPage, g, s.rows, static_cast<unsigned>(lineMask));
  }
  // The values' decimals and unit labels follow the nominal values alone: set again only when
  // they changed for this panel, or something else changed the panel since.
  heldVals().begin({vals});
  // May be null; then nothing is remembered and decimals and labels are set at each showing.
  HeldVals *h = heldVals().held(vals);
  const ov::DecimalsKey dressKey{0, s.nominalVoltage, s.nominalCurrent};
  const bool dress = !(h && h->dressKnown && h->dress == dressKey);
  // Writes one scaled value. With dress set, vmeasValueToControl also sees to the decimals and the
  // label gets its unit; otherwise only the number is written, divided by the prefix factor. Both
  // ways must scale alike, or the figure would jump between two showings.
  const auto value = [&](int control, float v, int prefix, float ref, UnitClass unit) {
    if (!dress) {
      SetCtrlVal(vals, control, static_cast<double>(v) / ov::vmeasPrefixFactor(prefix));
      return;
    }
    vmeasValueToControl(vals, control, v, prefix, ref);
    SetCtrlAttribute(vals, control, ATTR_LABEL_TEXT, vpageUnitText(unit, prefix));
  };
  for (int k = 0; k < 6; ++k) {
    const bool voltage = k < 3;
    value(*kValueNumerics[k], s.block1[k], voltage ? iU : iI, voltage ? s.nominalVoltage : s.nominalCurrent,
          voltage ? UnitClass::Voltage : UnitClass::Current);
  }
  // The four unbalance ratios carry no prefix or unit, so they are written as they are and take no
  // part in the dressing.
  for (int k = 6; k < 10; ++k)
    SetCtrlVal(vals, *kValueNumerics[k], static_cast<double>(s.block1[k]));
  // block2 splits in the middle: its first eight values are reactive powers and get a prefix and a
  // unit. The other eight are plain numbers, so k = 8 goes to entry 18, VHARMVALS_PFG.
  for (int k = 0; k < 8; ++k)
    value(*kValueNumerics[10 + k], s.block2[k], iP, reference, UnitClass::ReactivePower);
  for (int k = 8; k < 16; ++k)
    SetCtrlVal(vals, *kValueNumerics[10 + k], static_cast<double>(s.block2[k]));
  // Recorded after the last write to the panel. Done earlier, the page's own writes would count as
  // a change by other code, and the next showing would dress every value again.
  if (h) {
    h->dressKnown = true;
    h->dress = dressKey;
    HeldValsPanels::end(vals, h);
  }
}

void vharmGetCursorPosition(DeviceConfig &r, int graph) { harmGetCursorPosition(r, kPage, graph); }

// Hands over the same gReading flag that complete passes on, which is how completion knows that a
// sample comes from this page's own reading.
int vharmGetValues(DeviceConfig &r) { return harmGetValues(r, kPage, kBlocks, kImageBytes, gReading); }

} // namespace qxm::ostra

namespace os = qxm::ostra;

// The literal 3 is the page type and must stay equal to kType, under which the rest of the page is
// registered.
int cmVHARM(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::visuPageCallback(3, panel, control, event, callbackData, eventData1, eventData2);
}

// The values tab has no help number of its own in kPage, so it is given the frame's, along with
// the test that tells value fields from the texts around them.
int cmHARMVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::harmValsCallback(os::kPage, panel, control, event, callbackData, eventData1, eventData2,
                              os::isValueNumeric, os::kHelpFrame);
}

// The number after kPage is the index into its tabs: 0 for the voltage graph, 1 in the next
// callback for the current graph.
int cmVHARMU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::harmTabCallback(os::kPage, 0, panel, control, event, callbackData, eventData1, eventData2);
}

int cmVHARMI(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::harmTabCallback(os::kPage, 1, panel, control, event, callbackData, eventData1, eventData2);
}
