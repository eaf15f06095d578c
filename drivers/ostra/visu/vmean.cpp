// The mean-values page (page type 6): every 5 s the device's seven power means (five
// interval values, trend, maximum and minimum with their times) and its twelve configured
// means; each sample keeps its values scaled to the units they are shown in, with the
// quantities, units and reset ticks of its time. Two tab pages show one sample; the reset
// button clears the chosen extremes in the device behind the access gate.
#include "qxm/ostra/visu/vmean.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/panels/vmean.h"
#include "vpage.h"

#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/vmean.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;

namespace {

constexpr int kType = 6;
constexpr int kPowerAddr = 1235; // registers 1236-1375
constexpr int kPowerRegisters = 140;
constexpr int kMeanAddr = 1375; // registers 1376-1519
constexpr int kMeanRegisters = 144;
constexpr int kMeanImageOffset = 2 * kPowerRegisters;
constexpr int kPowerCoilAddr = 1029; // coils 1030-1043
constexpr int kPowerCoils = 14;
constexpr int kMeanCoilAddr = 1043; // coils 1044-1067
constexpr int kMeanCoils = 24;
constexpr int kRightReset = 8;
constexpr int kActionReport = 1;
constexpr int kHelpFrame = 1983;
constexpr int kHelpPower = 1982;
constexpr int kWordTitle = LW(358);
constexpr int kWordPowerTab = LW(843);
// The quantities whose units the power means show: Pin, Pout (P), Qind ... Qout (Q), S.
constexpr int kPowerQuantity[kPowerMeans] = {0x0111, 0x0111, 0x0115, 0x0115, 0x0115, 0x0115, 0x0119};

static_assert(kMeanImageOffset == offsetof(MeanSample, meanLast) - 4);
static_assert(kMeanImageOffset + 2 * kMeanRegisters == offsetof(MeanSample, meanQuantity) - 4);

// The sample described to the host: the stamp; per power mean its intervals, then per power
// mean its trend, maximum, minimum and their stamps (named after the quantity); the means'
// columns; quantities, units, reset marks and the reserve.
std::vector<ParInfo> paramInfo() {
  const auto entry = [](int type, int count, int word) {
    return ParInfo{qxm_par_type_word(static_cast<unsigned>(type), static_cast<unsigned>(count)),
                   static_cast<std::uint16_t>(word)};
  };
  constexpr int kPowerWord[kPowerMeans] = {LW(202), LW(202), LW(203), LW(203), LW(203), LW(203), LW(204)};
  std::vector<ParInfo> info = {entry(QXM_PAR_TIMESTAMP, 1, LW(54))};
  for (const auto &[type, count] : {std::pair{QXM_PAR_FLOAT, kPowerIntervals},
                                    {QXM_PAR_FLOAT, 1},
                                    {QXM_PAR_FLOAT, 1},
                                    {QXM_PAR_FLOAT, 1},
                                    {QXM_PAR_TIMESTAMP, 1},
                                    {QXM_PAR_TIMESTAMP, 1}})
    for (int word : kPowerWord)
      info.push_back(entry(type, count, word));
  for (const auto &[type, word] : {std::pair{QXM_PAR_FLOAT, LW(358)},
                                   {QXM_PAR_FLOAT, LW(577)},
                                   {QXM_PAR_FLOAT, LW(575)},
                                   {QXM_PAR_FLOAT, LW(576)},
                                   {QXM_PAR_TIMESTAMP, LW(575)},
                                   {QXM_PAR_TIMESTAMP, LW(576)},
                                   {QXM_PAR_WORD, LW(545)},
                                   {QXM_PAR_WORD, LW(635)}})
    info.push_back(entry(type, kMeanListSize, word));
  info.insert(info.end(), {entry(QXM_PAR_WORD, 8, LW(635)), entry(QXM_PAR_BYTE, 2, LW(268)),
                           entry(QXM_PAR_BYTE, 4, LW(268)), entry(QXM_PAR_WORD, 1, LW(113))});
  return info;
}
const ParInfo *paramInfoTable() {
  static const std::vector<ParInfo> table = paramInfo();
  return table.data();
}

const VisuBlock kBlocks[] = {{kPowerAddr, kPowerRegisters, 0}, {kMeanAddr, kMeanRegisters, kMeanImageOffset}};

const VisuHelp kHelp[] = {{&VMEAN_DATE, kHelpFrame},  {&VMEAN_TIME, kHelpFrame}, {&VMEAN_RESET, kHelpFrame},
                          {&VMEAN_START, kHelpFrame}, {&VMEAN_STOP, kHelpFrame}, {&VMEAN_CLOSE, kHelpFrame},
                          {&VMEAN_SLIDE, kHelpFrame}};

// The controls of a page's rows by column (the power page fills the first seven).
#define QXM_R7(P, C) &P##_##C##1, &P##_##C##2, &P##_##C##3, &P##_##C##4, &P##_##C##5, &P##_##C##6, &P##_##C##7
#define QXM_R12(P, C) QXM_R7(P, C), &P##_##C##8, &P##_##C##9, &P##_##C##10, &P##_##C##11, &P##_##C##12
struct Rows {
  int rows;
  int *trend[12], *last[12], *max[12], *min[12];
  int *maxDate[12], *maxTime[12], *minDate[12], *minTime[12];
  int *resMax[12], *resMin[12], *unit[12];
};
const Rows kValsRows = {12,
                        {QXM_R12(VMEANVALS, TREND)},
                        {QXM_R12(VMEANVALS, LAST)},
                        {QXM_R12(VMEANVALS, MAX)},
                        {QXM_R12(VMEANVALS, MIN)},
                        {QXM_R12(VMEANVALS, MAXD)},
                        {QXM_R12(VMEANVALS, MAXT)},
                        {QXM_R12(VMEANVALS, MIND)},
                        {QXM_R12(VMEANVALS, MINT)},
                        {QXM_R12(VMEANVALS, RESMAX)},
                        {QXM_R12(VMEANVALS, RESMIN)},
                        {QXM_R12(VMEANVALS, U)}};
const Rows kIntRows = {7,
                       {QXM_R7(VMEANINT, TREND)},
                       {QXM_R7(VMEANINT, LAST)},
                       {QXM_R7(VMEANINT, MAX)},
                       {QXM_R7(VMEANINT, MIN)},
                       {QXM_R7(VMEANINT, MAXD)},
                       {QXM_R7(VMEANINT, MAXT)},
                       {QXM_R7(VMEANINT, MIND)},
                       {QXM_R7(VMEANINT, MINT)},
                       {QXM_R7(VMEANINT, RESMAX)},
                       {QXM_R7(VMEANINT, RESMIN)},
                       {QXM_R7(VMEANINT, U)}};
int *const kValsNames[12] = {QXM_R12(VMEANVALS, M)};
#undef QXM_R7
#undef QXM_R12

core::LanguageEntry gFrameLanguage[] = {
    {core::kLangLabel, LW(45), &VMEAN_DATE, -1, 0},  {core::kLangLabel, LW(54), &VMEAN_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMEAN_START, -1, 0}, {core::kLangLabel, LW(81), &VMEAN_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMEAN_CLOSE, -1, 0}, {core::kLangLabel, LW(268), &VMEAN_RESET, -1, 0},
};
core::LanguageEntry gValsLanguage[] = {
    {core::kLangValue, LW(545), &VMEANVALS_STRMEAS, 12, 0},   {core::kLangValue, LW(577), &VMEANVALS_STRTREND, -1, 0},
    {core::kLangValue, LW(722), &VMEANVALS_STRLAST, 12, 0},   {core::kLangValue, LW(575), &VMEANVALS_STRMAX, -1, 0},
    {core::kLangValue, LW(576), &VMEANVALS_STRMIN, -1, 0},    {core::kLangValue, LW(268), &VMEANVALS_STRRESET1, -1, 0},
    {core::kLangValue, LW(268), &VMEANVALS_STRRESET2, -1, 0},
};
core::LanguageEntry gIntLanguage[] = {
    {core::kLangValue, LW(545), &VMEANINT_STRMEAS, 12, 0},   {core::kLangValue, LW(577), &VMEANINT_STRTREND, -1, 0},
    {core::kLangValue, LW(575), &VMEANINT_STRMAX, -1, 0},    {core::kLangValue, LW(576), &VMEANINT_STRMIN, -1, 0},
    {core::kLangValue, LW(906), &VMEANINT_STRINTERV, -1, 0}, {core::kLangValue, LW(268), &VMEANINT_STRRESET1, -1, 0},
    {core::kLangValue, LW(268), &VMEANINT_STRRESET2, -1, 0},
};

int framePanel(const DeviceConfig &r) { return r.panels[PNL_VMEAN]; }
int valsPanel(const DeviceConfig &r) { return r.panels[PNL_VMEANVALS]; }
int intPanel(const DeviceConfig &r) { return r.panels[PNL_VMEANINT]; }

// Divides n values by a unit's factor; a factor of 0 or less leaves them.
void scale(float *values, int n, float factor) {
  if (factor <= 0.0f)
    return;
  for (int i = 0; i < n; ++i)
    values[i] /= factor;
}

void setBit(std::uint8_t *bits, int bit, bool on) {
  if (on)
    bits[bit / 8] = static_cast<std::uint8_t>(bits[bit / 8] | (1u << (bit % 8)));
}
bool bitOf(const std::uint8_t *bits, int bit) { return (bits[bit / 8] >> (bit % 8)) & 1u; }

int boxValue(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

// The marks of one page's boxes: maxima from bit 0, minima from bit `rows`.
void boxesToBits(int panel, const Rows &rows, std::uint8_t *bits) {
  if (panel <= 0)
    return;
  for (int n = 0; n < rows.rows; ++n) {
    setBit(bits, n, boxValue(panel, *rows.resMax[n]) != 0);
    setBit(bits, rows.rows + n, boxValue(panel, *rows.resMin[n]) != 0);
  }
}

void bitsToBoxes(int panel, const Rows &rows, const std::uint8_t *bits) {
  if (panel <= 0)
    return;
  for (int n = 0; n < rows.rows; ++n) {
    SetCtrlVal(panel, *rows.resMax[n], bitOf(bits, n) ? 1 : 0);
    SetCtrlVal(panel, *rows.resMin[n], bitOf(bits, rows.rows + n) ? 1 : 0);
  }
}

void setBoxes(int panel, const Rows &rows, int value) {
  if (panel <= 0)
    return;
  for (int n = 0; n < rows.rows; ++n) {
    SetCtrlVal(panel, *rows.resMax[n], value);
    SetCtrlVal(panel, *rows.resMin[n], value);
  }
}

// What this page last wrote into a tab panel. While the panel's revision is still the one it
// had after those writes, it holds exactly what they left: a row's values, times and unit text
// whose inputs are the same need no writing, and the reset boxes hold the marks last written.
// Anything else that changes the panel (a box ticked, a value typed, another page's code) moves
// its revision, and everything is written, and the boxes read, again.
struct ShownPanel {
  std::uint64_t revision = 0;
  int language = -1, dateFormat = -1;
  bool marksKnown = false;
  std::uint8_t marks[4] = {};
  struct Row {
    bool values = false, unit = false, times = false, named = false;
    float v[4] = {};
    std::string name;
    int unitCode = 0;
    std::uint32_t maxTime = 0, minTime = 0;
    int maxLocal = 0, minLocal = 0;
  } rows[12];
};

visu::PanelKeys<ShownPanel> &shownPanels() {
  static visu::PanelKeys<ShownPanel> panels;
  return panels;
}

// The panel's record of what it shows, started over when the panel changed since the page's
// last writes, or the language (which gives the texts their character set) or the date format
// changed.
ShownPanel &shownPanel(int panel) {
  ShownPanel *t = shownPanels().find(panel);
  if (!t)
    t = &shownPanels().add(panel);
  std::uint64_t revision = 0;
  if (GetPanelRevision(panel, &revision) < 0 || revision != t->revision || t->language != fw::LanguageID ||
      t->dateFormat != fw::DateFormatCode) {
    *t = ShownPanel{};
    t->language = fw::LanguageID;
    t->dateFormat = fw::DateFormatCode;
  }
  return *t;
}

// The panel's record, null when the panel changed since the page's last writes.
ShownPanel *unchangedPanel(int panel) {
  ShownPanel *t = shownPanels().find(panel);
  std::uint64_t revision = 0;
  if (!t || GetPanelRevision(panel, &revision) < 0 || revision != t->revision || t->language != fw::LanguageID ||
      t->dateFormat != fw::DateFormatCode)
    return nullptr;
  return t;
}

// One row: trend, last, maximum and minimum with their times (two-digit year), unit text.
void rowToPanel(int panel, const Rows &rows, ShownPanel::Row &shown, int n, const float values[4],
                std::uint32_t maxTime, std::uint32_t minTime, int unit) {
  // The trend and the last value move on most samples, the extremes seldom: each value is
  // compared (bit for bit) on its own.
  int *const controls[4] = {rows.trend[n], rows.last[n], rows.max[n], rows.min[n]};
  for (int i = 0; i < 4; ++i)
    if (!shown.values || std::memcmp(&shown.v[i], &values[i], sizeof values[i]) != 0)
      SetCtrlVal(panel, *controls[i], static_cast<double>(values[i]));
  shown.values = true;
  std::memcpy(shown.v, values, sizeof shown.v);
  // The times of the extremes stay while they stand: formatted again only when they move (or
  // their local time does).
  const int maxLocal = fw::cviGetLocalTimeStamp(static_cast<int>(maxTime));
  const int minLocal = fw::cviGetLocalTimeStamp(static_cast<int>(minTime));
  if (!shown.times || shown.maxTime != maxTime || shown.minTime != minTime || shown.maxLocal != maxLocal ||
      shown.minLocal != minLocal) {
    qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, *rows.maxDate[n], *rows.maxTime[n],
                               maxTime, 0);
    qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, *rows.minDate[n], *rows.minTime[n],
                               minTime, 0);
    shown.times = true;
    shown.maxTime = maxTime;
    shown.minTime = minTime;
    shown.maxLocal = maxLocal;
    shown.minLocal = minLocal;
  }
  if (!shown.unit || shown.unitCode != unit) {
    qxm::visu::TextToControl(panel, *rows.unit[n], visuUnitText(unit).c_str());
    shown.unit = true;
    shown.unitCode = unit;
  }
}

// The reset boxes of a page from the marks, unless they hold them since the page last wrote
// them.
void marksToBoxes(int panel, const Rows &rows, ShownPanel &shown, const std::uint8_t *bits, std::size_t bytes) {
  if (panel <= 0)
    return;
  if (shown.marksKnown && std::memcmp(shown.marks, bits, bytes) == 0)
    return;
  bitsToBoxes(panel, rows, bits);
  shown.marksKnown = true;
  std::memcpy(shown.marks, bits, bytes);
}

// The marks of a page's boxes: those last written while nothing changed the panel since.
void boxesToMarks(int panel, const Rows &rows, std::uint8_t *bits, std::size_t bytes) {
  if (panel <= 0)
    return;
  if (const ShownPanel *t = unchangedPanel(panel); t && t->marksKnown) {
    std::memcpy(bits, t->marks, bytes);
    return;
  }
  boxesToBits(panel, rows, bits);
}

// The units of the power means and of the means, with their factors: they follow the record's
// measurement configuration alone (the means' quantities are part of it), so they are worked
// out again only when it changed.
struct Units {
  bool valid = false;
  MeasConfig config;
  std::uint16_t power[kPowerMeans] = {}, mean[kMeanListSize] = {};
  float powerFactor[kPowerMeans] = {}, meanFactor[kMeanListSize] = {};
};
const Units &unitsOf(const MeasConfig &c) {
  static Units kept;
  if (!kept.valid || !sameMeasConfig(kept.config, c)) {
    kept.config = c;
    for (int j = 0; j < kPowerMeans; ++j) {
      kept.power[j] = visu::vmeanGetUnitCode(c, kPowerQuantity[j]);
      kept.powerFactor[j] = fw::unitGetFactor(kept.power[j]);
    }
    for (int i = 0; i < kMeanListSize; ++i) {
      kept.mean[i] = visu::vmeanGetUnitCode(c, c.mean.meanTypes[i]);
      kept.meanFactor[i] = fw::unitGetFactor(kept.mean[i]);
    }
    kept.valid = true;
  }
  return kept;
}

// The name of a sample's quantity under the record's configuration (a name may speak of other
// means of the configuration), made again only when either changed.
const std::string &quantityName(const MeasConfig &c, int row, std::uint16_t quantity) {
  struct Names {
    bool valid = false;
    MeasConfig config;
    bool known[kMeanListSize] = {};
    std::uint16_t quantity[kMeanListSize] = {};
    std::string name[kMeanListSize];
  };
  static Names kept;
  if (!kept.valid || !sameMeasConfig(kept.config, c)) {
    kept.config = c;
    std::fill(std::begin(kept.known), std::end(kept.known), false);
    kept.valid = true;
  }
  const auto at = static_cast<std::size_t>(row);
  if (!kept.known[at] || kept.quantity[at] != quantity) {
    if (!meastypeGetTypeStr(c, quantity, kept.name[at]))
      kept.name[at].clear();
    kept.quantity[at] = quantity;
    kept.known[at] = true;
  }
  return kept.name[at];
}

void precision(int panel, const Rows &rows) {
  for (int n = 0; n < rows.rows; ++n)
    for (int *c : {rows.trend[n], rows.last[n], rows.max[n], rows.min[n]})
      SetCtrlAttribute(panel, *c, ATTR_PRECISION, 3);
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<MeanSample>(record, [&](MeanSample &s) {
    vmeanCalcAdditionalValues(r, s);
    std::memset(s.powerReset, 0, sizeof s.powerReset);
    std::memset(s.meanReset, 0, sizeof s.meanReset);
    boxesToMarks(valsPanel(r), kValsRows, s.meanReset, sizeof s.meanReset);
    boxesToMarks(intPanel(r), kIntRows, s.powerReset, sizeof s.powerReset);
  });
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {cmeasReadData, cmeanReadData}, {[](DeviceConfig &d) { cmeanSetConfigToPanel(d); }},
                    vmeanGetValues);
}

constexpr auto updateTitle = vpageTitleOf<kType, kWordTitle>;

void updateLanguage(DeviceConfig &r) {
  const int panel = framePanel(r);
  if (panel <= 0)
    return;
  fw::languageUpdatePanel(panel, gFrameLanguage, static_cast<int>(std::size(gFrameLanguage)));
  if (valsPanel(r) > 0)
    fw::languageUpdatePanel(valsPanel(r), gValsLanguage, static_cast<int>(std::size(gValsLanguage)));
  if (intPanel(r) > 0)
    fw::languageUpdatePanel(intPanel(r), gIntLanguage, static_cast<int>(std::size(gIntLanguage)));
  updateTitle(r);
  configUpdateTab(panel, VMEAN_TAB, 1, kWordPowerTab, 1, nullptr);
  configUpdateTab(panel, VMEAN_TAB, 0, kWordTitle, 1, nullptr);
}

void initPanel(DeviceConfig &r) { vpageBuildPanel(r, kType, BuildVMEAN, true, &VMEAN_TAB); }

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType,
                 {.init = initPanel,
                  .updateLanguage = updateLanguage,
                  .visuToPanel = vmeanVisuToPanel,
                  .beforeSample = vmeanSetPrecision});
}

// A help request on one of a page's row controls (the value, date, time and reset columns).
int rowHelp(const Rows &rows, int event, int eventData1, int eventData2, int control, int helpId) {
  for (int n = 0; n < rows.rows; ++n)
    for (int *c : {rows.trend[n], rows.last[n], rows.max[n], rows.maxDate[n], rows.maxTime[n], rows.resMax[n],
                   rows.min[n], rows.minDate[n], rows.minTime[n], rows.resMin[n]})
      if (*c == control)
        return fw::HelpEvent(event, eventData1, eventData2, helpId);
  return 0;
}

// Commits on the frame beyond START, STOP, CLOSE and the slide: the reset-all box and RESET.
int commit(DeviceConfig &r, int, int control) {
  vmeanCheckSelectAllReset(r, control);
  if (control == VMEAN_RESET) {
    const int address = utilsGetCurrentDeviceAddr(r);
    const int rc = vmeanResetValues(r);
    if (rc < 0 && devGetConfigFromAddr(address) == &r) // nothing to tell of a removed device
      fw::cviErrorMessage(kActionReport, devGeraeteID, address, rc);
  }
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vmeanVisuToPanel,
                    vmeanGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

// The record of a page panel's event (the control's data, else the panel's).
DeviceConfig *recordOf(int panel, void *callbackData) {
  if (!callbackData)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
  return static_cast<DeviceConfig *>(callbackData);
}

} // namespace

void vmeanAddPage(VisuPage &p) {
  visuLandPage(p, paramInfoTable(), 5.0,
               {&VMEAN_START, &VMEAN_STOP, &VMEAN_CLOSE, &VMEAN_SLIDE, &VMEAN_LED, &VMEAN_TIMER}, kBlocks, kHelp,
               complete, &kFunctions);
  p.commit = commit;
}

std::uint16_t vmeanGetUnitCode(const DeviceConfig &r, int quantity) {
  return visu::vmeanGetUnitCode(ostraMeasConfig(r), quantity);
}

int vmeanGetValues(DeviceConfig &r) { return vpageGetValues(r, kType, kBlocks, kMeanImageBytes); }

void vmeanCalcAdditionalValues(DeviceConfig &r, MeanSample &s) {
  // Each power mean in the unit it is shown with (P for Pin and Pout, Q for the four reactive
  // means, S for the apparent one), so a value always matches its unit text.
  const MeasConfig config = ostraMeasConfig(r); // once for the whole sample
  const Units &units = unitsOf(config);
  for (int j = 0; j < kPowerMeans; ++j) {
    const float f = units.powerFactor[j];
    scale(s.powerInterval[j], kPowerIntervals, f);
    scale(&s.powerTrend[j], 1, f);
    scale(&s.powerMax[j], 1, f);
    scale(&s.powerMin[j], 1, f);
    s.powerUnit[j] = units.power[j];
  }
  s.powerUnit[7] = 0;
  for (int i = 0; i < kMeanListSize; ++i) {
    s.meanQuantity[i] = config.mean.meanTypes[i];
    s.meanUnit[i] = units.mean[i];
    const float d = units.meanFactor[i];
    for (float *v : {&s.meanLast[i], &s.meanTrend[i], &s.meanMax[i], &s.meanMin[i]})
      scale(v, 1, d);
  }
}

void vmeanVisuToPanel(DeviceConfig &r, int index) {
  const int panel = framePanel(r);
  if (panel <= 0)
    return;
  const int vals = valsPanel(r), ints = intPanel(r);
  int k = 0;
  if (ints > 0)
    GetCtrlVal(ints, VMEANINT_INDEX, &k);
  if (k < 0 || k >= kPowerIntervals)
    k = 0;
  updateTitle(r);
  MeanSample s;
  if (!vpageShownSample(r, kType, panel, VMEAN_SLIDE, index, &s, true))
    return;
  if (vals > 0) {
    ShownPanel &shown = shownPanel(vals);
    const MeasConfig config = ostraMeasConfig(r);
    for (int n = 0; n < kMeanListSize; ++n) {
      const float v[4] = {s.meanTrend[n], s.meanLast[n], s.meanMax[n], s.meanMin[n]};
      rowToPanel(vals, kValsRows, shown.rows[n], n, v, s.meanMaxTime[n], s.meanMinTime[n], s.meanUnit[n]);
      const std::string &name = quantityName(config, n, s.meanQuantity[n]);
      ShownPanel::Row &row = shown.rows[n];
      if (!row.named || row.name != name) {
        qxm::visu::TextToControl(vals, *kValsNames[n], name.c_str());
        row.named = true;
        row.name = name;
      }
    }
    marksToBoxes(vals, kValsRows, shown, s.meanReset, sizeof s.meanReset);
    GetPanelRevision(vals, &shown.revision);
  }
  if (ints > 0) {
    ShownPanel &shown = shownPanel(ints);
    for (int j = 0; j < kPowerMeans; ++j) {
      const float v[4] = {s.powerTrend[j], s.powerInterval[j][k], s.powerMax[j], s.powerMin[j]};
      rowToPanel(ints, kIntRows, shown.rows[j], j, v, s.powerMaxTime[j], s.powerMinTime[j], s.powerUnit[j]);
    }
    marksToBoxes(ints, kIntRows, shown, s.powerReset, sizeof s.powerReset);
    GetPanelRevision(ints, &shown.revision);
  }
  vpageStamp(panel, VMEAN_DATE, VMEAN_TIME, s.time, 1);
}

void vmeanSetPrecision(DeviceConfig &r) {
  if (valsPanel(r) <= 0 || intPanel(r) <= 0)
    return;
  precision(valsPanel(r), kValsRows);
  precision(intPanel(r), kIntRows);
}

void vmeanGetResetValues(int vals, int ints, MeanSample &s) {
  std::memset(s.powerReset, 0, sizeof s.powerReset);
  std::memset(s.meanReset, 0, sizeof s.meanReset);
  boxesToBits(vals, kValsRows, s.meanReset);
  boxesToBits(ints, kIntRows, s.powerReset);
}

void vmeanDisplayResetValues(int vals, int ints, const MeanSample &s) {
  bitsToBoxes(vals, kValsRows, s.meanReset);
  bitsToBoxes(ints, kIntRows, s.powerReset);
}

void vmeanClearCheckBoxes(DeviceConfig &r) {
  if (framePanel(r) > 0)
    SetCtrlVal(framePanel(r), VMEAN_RESETALL, 0);
  setBoxes(valsPanel(r), kValsRows, 0);
  setBoxes(intPanel(r), kIntRows, 0);
}

void vmeanCheckSelectAllReset(DeviceConfig &r, int control) {
  const int panel = framePanel(r);
  if (panel <= 0 || control != VMEAN_RESETALL)
    return;
  const int value = boxValue(panel, VMEAN_RESETALL);
  int tab = -1;
  GetActiveTabPage(panel, VMEAN_TAB, &tab);
  if (tab == 0)
    setBoxes(valsPanel(r), kValsRows, value);
  else if (tab == 1)
    setBoxes(intPanel(r), kIntRows, value);
}

int vmeanResetValues(DeviceConfig &r) {
  const int address = utilsGetCurrentDeviceAddr(r);
  if (const int gate = vpageAddressGate(r, kRightReset); gate != 0)
    return gate;
  MeanSample marks{};
  vmeanGetResetValues(valsPanel(r), intPanel(r), marks);
  int rc = fw::cviSetData(devGeraeteID, address, QXM_COM_COILS, kMeanCoilAddr, kMeanCoils,
                          reinterpret_cast<char *>(marks.meanReset));
  if (rc < 0)
    return rc;
  rc = fw::cviSetData(devGeraeteID, address, QXM_COM_COILS, kPowerCoilAddr, kPowerCoils,
                      reinterpret_cast<char *>(marks.powerReset));
  if (rc < 0)
    return rc;
  vmeanClearCheckBoxes(r);
  return 0;
}

} // namespace qxm::ostra

namespace os = qxm::ostra;

int cmVMEAN(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return os::visuPageCallback(6, panel, control, event, callbackData, eventData1, eventData2);
}

int cmVMEANVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  os::DeviceConfig *r = os::recordOf(panel, callbackData);
  if (!r)
    return 0;
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS)
    qxm::framework::cviNotifyIfMouseClicked(os::devGeraeteID, os::utilsGetCurrentDeviceAddr(*r),
                                            qxm_param_type(QXM_PARAM_MEASURED, 6), event);
  return os::rowHelp(os::kValsRows, event, eventData1, eventData2, control, os::kHelpFrame);
}

int cmVMEANINT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  os::DeviceConfig *r = os::recordOf(panel, callbackData);
  if (!r)
    return 0;
  if (os::rowHelp(os::kIntRows, event, eventData1, eventData2, control, os::kHelpPower))
    return 1;
  if (event == EVENT_COMMIT && control == VMEANINT_INDEX && os::framePanel(*r) > 0) {
    // The interval column follows the ring at once; the sample is the one the slide names.
    int index = -1;
    GetCtrlVal(os::framePanel(*r), VMEAN_SLIDE, &index);
    os::vmeanVisuToPanel(*r, index);
  }
  return 0;
}
