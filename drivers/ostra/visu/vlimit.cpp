// The limit-values page (page type 10): the limit state word every tick and, while MEASVALS is
// ticked, the measured value of each valid limit's quantity; sixteen bars against the limits'
// thresholds and a trend of the states. Nothing is written to the device.
#include "qxm/ostra/visu/vlimit.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/panels/vlimit.h"
#include "vconfig_key.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/limit.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/traces.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 10;
constexpr int kStateRequest = 1529; // register 1530
constexpr int kWordTitle = LW(234);
constexpr int kHelpId = 1999;
constexpr int kTraceColour = 0x0000FF;
constexpr double kShownInterval = 4.0;
constexpr double kBaseInterval = 2.0, kPerLimit = 0.6;
constexpr int kImageBytes = sizeof(LimitSample) - 4;

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_WORD, 1), LW(638)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(873)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(235)},
    {qxm_par_type_word(QXM_PAR_WORD, 16), LW(545)},    {qxm_par_type_word(QXM_PAR_INT, 16), LW(249)},
    {qxm_par_type_word(QXM_PAR_INT, 16), LW(250)},     {qxm_par_type_word(QXM_PAR_INT, 16), LW(1153)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(57)},
};
static_assert(std::size(kParamInfo) == 9);

const VisuBlock kBlocks[] = {{kStateRequest, 1, 0}};

const std::vector<VisuHelp> &helpRows() {
  static const std::vector<VisuHelp> rows = [] {
    std::vector<VisuHelp> v =
        vpageHelpRows(kHelpId, {&VLIMIT_DATE, &VLIMIT_TIME, &VLIMIT_START, &VLIMIT_STOP, &VLIMIT_CLOSE, &VLIMIT_GRAPH,
                                &VLIMIT_MEASVALS, &VLIMIT_DECORATION_15});
    for (int n = 0; n < 16; ++n) {
      v.push_back({vlimitBar(n), kHelpId});
      v.push_back({vlimitDecoration(n), kHelpId});
    }
    return v;
  }();
  return rows;
}

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VLIMIT_DATE, -1, 0},  {core::kLangLabel, LW(54), &VLIMIT_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VLIMIT_START, -1, 0}, {core::kLangLabel, LW(81), &VLIMIT_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VLIMIT_CLOSE, -1, 0}, {core::kLangLabel, LW(849), &VLIMIT_MEASVALS, -1, 0},
};

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
int panelOf(const DeviceConfig &r) { return r.panels[PNL_VLIMIT]; }

bool measValsTicked(const DeviceConfig &r) {
  int on = 0;
  if (panelOf(r) > 0)
    GetCtrlVal(panelOf(r), VLIMIT_MEASVALS, &on);
  return on != 0;
}

bool sampleAt(DeviceConfig &r, int index, LimitSample *s) { return vpageSampleAt(r, kType, index, s); }

bool bit(unsigned word, int n) { return ((word >> n) & 1U) != 0; }

// Set while the synchronous reader has put the measured levels into the image.
bool gMeasured = false;

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<LimitSample>(record, [&](LimitSample &s) { vlimitCopyConfigData(r, s, gMeasured); });
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {cdevinfoReadIfConfigChanged, cdevinfoReadTexts, cmeasReadData, climitReadData},
                    {[](DeviceConfig &d) { climitSetConfigToPanel(d); }}, [](DeviceConfig &d) {
                      const int rc = vlimitGetValues(d);
                      vlimitSetTimerDelay(d);
                      return rc;
                    });
}

constexpr auto updateTitle = vpageTitleOf<kType, kWordTitle>;

void updateLanguage(DeviceConfig &r) { vpageUpdateLanguage(r, kType, gLanguage, updateTitle, vlimitVisuToPanel); }

void initPanel(DeviceConfig &r) { vpageInitPanel(r, kType, BuildVLIMIT); }

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(
      r, kType,
      {.init = initPanel, .updateLanguage = updateLanguage, .visuToPanel = vlimitVisuToPanel, .display = false});
}

// Every commit: ticking MEASVALS changes the interval at once.
int commit(DeviceConfig &r, int, int) {
  vlimitSetTimerDelay(r);
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vlimitVisuToPanel,
                    vlimitGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage,
                    [](DeviceConfig &r, const void *) { ov::vlimitVisibleControls(&r); }});

} // namespace

void vlimitAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, kShownInterval,
               {&VLIMIT_START, &VLIMIT_STOP, &VLIMIT_CLOSE, &VLIMIT_SLIDE, &VLIMIT_LED, &VLIMIT_TIMER}, kBlocks,
               helpRows(), complete, &kFunctions);
  p.commit = commit;
  p.name = "VLIMIT";
}

bool vlimitIsUpper(const DeviceConfig &r, int n) { return r.p.limits.offValue[n] <= r.p.limits.onValue[n]; }

void vlimitSetTimerDelay(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const double delay = measValsTicked(r) ? kBaseInterval + kPerLimit * climitValid(r, -1) : kBaseInterval;
  fw::cviSetDebugTimerInterval(panel, VLIMIT_TIMER, delay);
}

namespace {
// What the limit block gives every sample (which limits are valid, bipolar and upper, the
// thresholds' levels and the middle between them) follows from the block and from the parts
// of the record the measurement configuration is made of: worked out again only when one of
// those bytes changed since.
struct LimitLevels {
  PartsKey key;
  std::uint16_t valid = 0, bipolar = 0, upper = 0, scaled = 0;
  std::int16_t on[16] = {}, off[16] = {}, middle[16] = {};
  double nominal[16] = {}; // the scale a measured value's level is taken against
};

const LimitLevels &limitLevels(const DeviceConfig &r) {
  static LimitLevels known;
  if (sameBlockAndMeasParts(known.key, r, r.p.limits))
    return known;
  const LimitPars &l = r.p.limits;
  const MeasConfig config = ostraMeasConfig(r);
  known.bipolar = known.upper = known.scaled = 0;
  known.valid = static_cast<std::uint16_t>(climitValidMask(r));
  for (int n = 0; n < 16; ++n) {
    const auto mask = static_cast<std::uint16_t>(1u << n);
    const bool upper = vlimitIsUpper(r, n);
    float lo = 0, hi = 0;
    meastypeGetNennRange(config, l.quantity[n], &lo, &hi, 1);
    known.nominal[n] = meastypeGetNennVal(config, l.quantity[n], 1);
    if (lo < 0)
      known.bipolar |= mask;
    if (l.quantity[n] != 0 && hi != 0) {
      int on = ov::vlimitLevel(l.onValue[n], hi);
      const int off = ov::vlimitLevel(l.offValue[n], hi);
      // Equal levels are moved apart, so the ramp keeps its hysteresis band.
      if (on == off)
        on = std::clamp(on + (upper ? 1 : -1), -32768, 32767);
      known.on[n] = static_cast<std::int16_t>(on);
      known.off[n] = static_cast<std::int16_t>(off);
      known.middle[n] = ov::vlimitLevel((static_cast<double>(l.onValue[n]) + l.offValue[n]) / 2, hi);
      known.scaled |= mask;
    } else {
      known.on[n] = known.off[n] = known.middle[n] = ov::kLimitNoScale;
    }
    if (upper)
      known.upper |= mask;
  }
  return known;
}
// The level of a measured value of quantity code against its scale; the read's result. The
// unit a read can also give is of no use to a level.
int readLevel(DeviceConfig &r, int code, double nominal, std::int16_t *level) {
  double value = 0;
  const int rc = vvaluesReadSingleValue(r, code, &value, nullptr);
  if (rc >= 0)
    *level = ov::vlimitLevel(value, nominal);
  return rc;
}
} // namespace

int vlimitGetLimitValue(DeviceConfig &r, int n, int read, std::int16_t *level) {
  *level = ov::kLimitNoScale;
  if (!read)
    return 0;
  return readLevel(r, r.p.limits.quantity[n], limitLevels(r).nominal[n], level);
}

void vlimitCopyConfigData(DeviceConfig &r, LimitSample &s, bool measured) {
  const LimitLevels &k = limitLevels(r);
  s.valid = k.valid;
  s.bipolar = k.bipolar;
  s.upper = k.upper;
  std::memcpy(s.on, k.on, sizeof s.on);
  std::memcpy(s.off, k.off, sizeof s.off);
  // A limit without scale shows none, measured or not.
  for (int n = 0; n < 16; ++n)
    if (!measured || !bit(k.scaled, n))
      s.shown[n] = k.middle[n];
}

int vlimitGetValues(DeviceConfig &r) {
  if (fw::cviHasAsyncImport()) {
    gMeasured = false;
    return visuGetValuesAsync(r, kType);
  }
  LimitSample s{};
  int rc =
      fw::cviGetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, kStateRequest, 1, reinterpret_cast<char *>(&s.states));
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  // The measured values come before the sample is kept: a failed read keeps nothing.
  const bool measured = measValsTicked(r);
  if (measured) {
    // Which limits are read and their scales, as the configuration gives them when the reads
    // begin: copied, since the levels' cache serves every record.
    const LimitLevels &k = limitLevels(r);
    const unsigned valid = k.valid;
    double nominal[16];
    std::memcpy(nominal, k.nominal, sizeof nominal);
    for (int n = 0; n < 16; ++n) {
      if (!bit(valid, n))
        continue;
      const int address = addrOf(r);
      s.shown[n] = ov::kLimitNoScale;
      rc = readLevel(r, r.p.limits.quantity[n], nominal[n], &s.shown[n]);
      if (rc < 0 || devGetConfigFromAddr(address) != &r)
        return rc < 0 ? rc : 0;
    }
  }
  gMeasured = measured;
  visuAppendSample(r, kType, reinterpret_cast<const char *>(&s) + 4, kImageBytes);
  gMeasured = false;
  return rc;
}

void vlimitPlotTraces(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const drivercore::History &h = *visuHistory(r, kType);
  const int count = h.count();
  // A trace for every limit in use, from two samples on.
  static std::vector<ov::Trace> traces; // kept: its room serves every tick
  traces.clear();
  const int valid = count >= 2 ? limitLevels(r).valid : 0;
  for (int n = 0; n < 16; ++n)
    if (bit(static_cast<unsigned>(valid), n))
      traces.push_back({n, kTraceColour, VAL_THIN_STEP});
  if (!traces.empty() && traces.front().id == 0)
    vpageTraceGain(r, kType, panel, VLIMIT_GRAPH, count);
  ov::drawTraces(panel, VLIMIT_GRAPH, h, traces, [&r](int n, int i) {
    LimitSample s{};
    sampleAt(r, i, &s);
    return static_cast<signed char>(2 * n + 2 + (bit(s.states, n) ? 1 : 0));
  });
}

namespace {
// The bars' control ids, where the panel's globals hold them.
const std::array<int *, 16> &barIds() {
  static const std::array<int *, 16> ids = [] {
    std::array<int *, 16> a{};
    for (int n = 0; n < 16; ++n)
      a[static_cast<std::size_t>(n)] = vlimitBar(n);
    return a;
  }();
  return ids;
}

void showBars(int panel, const LimitSample &s) {
  ov::vlimitShowBars(panel, barIds(), {s.valid, s.bipolar, s.upper, s.states, s.on, s.off, s.shown});
}
} // namespace

void vlimitVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  LimitSample s;
  if (!vpageShownSample(r, kType, panel, VLIMIT_SLIDE, index, &s))
    return;
  showBars(panel, s);
  vlimitPlotTraces(r);
  ov::StampToControls(device_clock::cclockTimeStampToControl, panel, VLIMIT_DATE, VLIMIT_TIME, s.time, 1);
}

} // namespace qxm::ostra

int cmVLIMIT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(10, panel, control, event, callbackData, eventData1, eventData2);
}
