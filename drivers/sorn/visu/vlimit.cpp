// The limit page of a Sorn device (page type 10).
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/visu/vlimit.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/climit.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/panels/vlimit.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"
#include "qxm/sorn/visu/vvalues.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/limit.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/traces.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>

namespace qxm::sorn {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 10;
constexpr int kStateRequest = 1529; // register 1530
constexpr double kShownInterval = 4.0;
constexpr double kBaseInterval = 2.0, kPerLimit = 0.6;
constexpr int kHelpId = 2245;
constexpr int kWordTitle = LW(234);
constexpr int kTraceColour = 0x0000FF;
constexpr int kImageBytes = sizeof(SornLimitSample) - 4;
// The asynchronous reading: the state word into the record's receive word.
std::array<visuframe::AsyncBlock, 1> asyncBlocks(DeviceConfig &r) {
  return {{{kStateRequest, 1, &r.visu.limitAsyncState, sizeof r.visu.limitAsyncState}}};
}

// The measured-value positions are named "Displayed value", as the Ostra page names them: the
// Part's word 556 reads "Nominal value".
const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_WORD, 1), LW(638)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(873)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(235)},
    {qxm_par_type_word(QXM_PAR_WORD, 16), LW(545)},    {qxm_par_type_word(QXM_PAR_INT, 16), LW(249)},
    {qxm_par_type_word(QXM_PAR_INT, 16), LW(250)},     {qxm_par_type_word(QXM_PAR_INT, 16), LW(1153)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(57)},
};
static_assert(std::size(kParamInfo) == 9);

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VLIMIT_DATE, -1, 0},  {core::kLangLabel, LW(54), &VLIMIT_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VLIMIT_START, -1, 0}, {core::kLangLabel, LW(81), &VLIMIT_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VLIMIT_CLOSE, -1, 0}, {core::kLangLabel, LW(849), &VLIMIT_MEASVALS, -1, 0},
};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }
// The bars' id globals (their addresses stay; the ids they hold are the panel's).
const std::array<int *, kLimitBars> &barIds() {
  static const std::array<int *, kLimitBars> bars = [] {
    std::array<int *, kLimitBars> b{};
    for (int i = 0; i < kLimitBars; ++i)
      b[static_cast<std::size_t>(i)] = panels::limitpage::bar(vlimitGlobals(), i);
    return b;
  }();
  return bars;
}
int *barOf(int n) { return barIds()[static_cast<std::size_t>(n)]; }

bool measValsTicked(const DeviceConfig &r) {
  int on = 0;
  if (const int panel = panelOf(&r); panel > 0)
    GetCtrlVal(panel, VLIMIT_MEASVALS, &on);
  return on != 0;
}

bool bit(unsigned word, int n) { return ((word >> n) & 1U) != 0; }

// What the record's limits give every sample: which are in use, which are upper ones, which
// reach below 0, and where their thresholds and resting needles stand. All follows from the
// limit block and the record's quantity view alone, and working it out (a view and a nominal
// range a limit, twice a show) costs many times comparing the two with what it was worked out
// from. Neither has padding, so comparing their bytes compares every field, bit for bit.
static_assert(sizeof(SornLimitPars) ==
              sizeof SornLimitPars::measType + sizeof SornLimitPars::onValue + sizeof SornLimitPars::offValue);
static_assert(sizeof(MeasTypeView) == 2 * sizeof(int) + 7 * sizeof(float) + sizeof(core::VersionWord) +
                                          kViewPositions * (sizeof(int) + sizeof(MeasTypeView::Digital)) +
                                          kMeanListEntries * sizeof(std::uint16_t),
              "the quantity view has padding: compare its fields one by one");
struct LimitConfig {
  bool known = false;
  MeasTypeView view;
  SornLimitPars limits{};
  std::uint16_t valid = 0, upper = 0, bipolar = 0;
  std::uint16_t scaled = 0; // bit i: limit i has a quantity with a range
  std::int16_t on[kSornLimits] = {}, off[kSornLimits] = {}, resting[kSornLimits] = {};
};

const LimitConfig &limitConfig(const DeviceConfig &r) {
  static LimitConfig c;
  const MeasTypeView view = meastypeView(r);
  const SornLimitPars &l = r.p.limits;
  if (c.known && std::memcmp(&c.view, &view, sizeof view) == 0 && std::memcmp(&c.limits, &l, sizeof l) == 0)
    return c;
  c = LimitConfig{};
  for (int n = 0; n < kSornLimits; ++n) {
    const auto mask = static_cast<std::uint16_t>(1u << n);
    const bool upper = vlimitIsUpper(r, n) != 0;
    const int code = l.measType[n];
    if (code != 0 && meastypeIsValid(view, code))
      c.valid |= mask;
    float lo = 0.0f, hi = 0.0f;
    if (code != 0)
      meastypeGetNennRange(view, code, &lo, &hi, 0);
    if (lo < 0)
      c.bipolar |= mask;
    if (code != 0 && hi != 0.0f) {
      int on = ov::vlimitLevel(l.onValue[n], hi);
      const int off = ov::vlimitLevel(l.offValue[n], hi);
      // Equal positions are moved apart, so the ramp keeps two points.
      if (on == off)
        on = std::clamp(on + (upper ? 1 : -1), -32768, 32767);
      c.scaled |= mask;
      c.on[n] = static_cast<std::int16_t>(on);
      c.off[n] = static_cast<std::int16_t>(off);
      // Without measured values the needle rests in the middle of the band.
      c.resting[n] = ov::vlimitLevel((static_cast<double>(l.onValue[n]) + l.offValue[n]) / 2.0, hi);
    }
    if (upper)
      c.upper |= mask;
  }
  std::memcpy(&c.view, &view, sizeof view);
  std::memcpy(&c.limits, &l, sizeof l);
  c.known = true;
  return c;
}

// The newest sample, or the one at index; false without one.
bool sampleAt(DeviceConfig &r, int index, SornLimitSample &s) {
  return visuframe::copySample(visuHistory(r, kPage), index, s);
}

// The sample's configuration completed, then the newest shown. The image is the state word
// and, with the measured values read, their positions.
int appendAndShow(DeviceConfig &r, const SornLimitSample &image, bool measured) {
  char *sample = nullptr;
  if (const int rc = visuAppendOrStop(r, kPage, reinterpret_cast<const char *>(&image) + 4, kImageBytes, &sample);
      rc < 0)
    return rc;
  visuframe::completeSample<SornLimitSample>(sample, [&](SornLimitSample &s) { vlimitCopyConfigData(r, s, measured); });
  vlimitVisuToPanel(&r, -1);
  return 0;
}

// A trace for every limit in use, from two samples on.
void plotTraces(DeviceConfig &r, int panel) {
  drivercore::History *h = visuHistory(r, kPage);
  const int count = h ? h->count() : 0;
  std::array<ov::Trace, kSornLimits> kept;
  std::size_t used = 0;
  const std::uint16_t valid = count >= 2 ? limitConfig(r).valid : 0;
  for (int n = 0; n < kSornLimits; ++n)
    if (bit(valid, n))
      kept[used++] = {n, kTraceColour, VAL_THIN_STEP};
  const std::span<const ov::Trace> traces(kept.data(), used);
  if (!traces.empty() && traces.front().id == 0) {
    SornLimitSample first{}, last{};
    std::memcpy(&first, h->record(0), sizeof first);
    std::memcpy(&last, h->record(count - 1), sizeof last);
    // Seconds per step between two points (count - 1 of them); the stamps' difference as a
    // signed 32-bit value.
    const auto span = static_cast<std::int32_t>(last.stamp - first.stamp);
    SetCtrlAttribute(panel, VLIMIT_GRAPH, ATTR_XAXIS_GAIN,
                     static_cast<double>(static_cast<float>(span) / static_cast<float>(count - 1)));
  }
  if (!h) {
    DeleteGraphPlot(panel, VLIMIT_ID_GRAPH, -1, VAL_DELAYED_DRAW);
    return;
  }
  ov::drawTraces(panel, VLIMIT_ID_GRAPH, *h, traces, [h](int n, int i) {
    SornLimitSample s{};
    std::memcpy(&s, h->record(i), sizeof s);
    return static_cast<signed char>(2 * n + 2 + (bit(s.states, n) ? 1 : 0));
  });
}

void displayPanel(DeviceConfig *r) { visuShowPage(*r, kPage, kShownInterval); }

void hidePanel(DeviceConfig *r) { visuHidePage(r, kPage); }

void closePage(DeviceConfig *r, int closeHostWindow) { visuDiscardPage(*r, kPage, closeHostWindow); }

int updateTitle(DeviceConfig *r) { return visuUpdatePageTitle(*r, kPage, kWordTitle); }

void updateLanguage(DeviceConfig *r) { visuUpdatePageLanguage(r, kPage, gLanguage, updateTitle, vlimitVisuToPanel); }

// Every commit of the panel: ticking the box changes the interval at once.
int commit(DeviceConfig *r, int, int) {
  vlimitSetTimerDelay(*r);
  return 0;
}

int getValuesAsync(DeviceConfig &r) {
  unsigned &flags = r.visu.asyncFlags[kPage];
  if (flags != 0)
    return 0;
  const int panel = panelOf(&r);
  if (panel > 0)
    SetCtrlVal(panel, VLIMIT_ID_LED, 1);
  return visuframe::asyncRequest(flags, devGeraeteID, visuParamType(kPage), utilsGetDevAddr(r), asyncBlocks(r));
}

const SornPageFunctions kFunctions = [] {
  SornPageFunctions f;
  f.ctl = {VLIMIT_ID_START, VLIMIT_ID_STOP, VLIMIT_ID_CLOSE, VLIMIT_ID_SLIDE, VLIMIT_ID_LED, VLIMIT_ID_TIMER};
  f.build = BuildVLIMIT;
  f.displayPanel = displayPanel;
  f.hidePanel = hidePanel;
  f.close = closePage;
  f.visuToPanel = vlimitVisuToPanel;
  f.startValues = vlimitStartValues;
  f.getValues = vlimitGetValues;
  f.help = vlimitHelp;
  f.updateTitle = updateTitle;
  f.updateLanguage = updateLanguage;
  f.commit = commit;
  // The limit page prints no sample count after its ticks.
  f.printCount = false;
  return f;
}();

} // namespace

const SornPageFunctions &vlimitFunctions() { return kFunctions; }
std::span<const ParInfo> vlimitParamInfo() { return kParamInfo; }

int vlimitIsUpper(const DeviceConfig &r, int n) {
  if (n < 0 || n >= kSornLimits)
    return 0;
  return r.p.limits.offValue[n] <= r.p.limits.onValue[n] ? 1 : 0;
}

double vlimitTimerDelay(const DeviceConfig &r) {
  return measValsTicked(r) ? kBaseInterval + kPerLimit * climitValid(r, -1) : kBaseInterval;
}

void vlimitSetTimerDelay(DeviceConfig &r) {
  if (const int panel = panelOf(&r); panel > 0)
    fw::cviSetDebugTimerInterval(panel, VLIMIT_ID_TIMER, vlimitTimerDelay(r));
}

void vlimitCopyConfigData(const DeviceConfig &r, SornLimitSample &s, bool measured) {
  const LimitConfig &c = limitConfig(r);
  s.valid = c.valid;
  s.upper = c.upper;
  s.bipolar |= c.bipolar;
  // Positions 8-15 have no limit behind them.
  for (int n = kSornLimits; n < kLimitBars; ++n)
    s.on[n] = s.off[n] = s.shown[n] = ov::kLimitNoScale;
  for (int n = 0; n < kSornLimits; ++n) {
    if (!bit(c.scaled, n)) {
      s.on[n] = s.off[n] = s.shown[n] = ov::kLimitNoScale;
      continue;
    }
    s.on[n] = c.on[n];
    s.off[n] = c.off[n];
    if (!measured)
      s.shown[n] = c.resting[n];
  }
}

int vlimitStartValues(DeviceConfig *r) {
  r->visu.asyncFlags[kPage] = 0;
  // A changed fitting is read as a whole first, as the I/O pages do: the device information
  // alone would bring the new modules into the record under the old modules' blocks and
  // controls, and the next write sent those blocks as the new modules' own.
  const int read = visuStartRead(r, {cdevinfoReadFirmwareVersions, cdevinfoReadIfConfigChanged, cdevinfoReadData,
                                     visuReadMeasurement, climitReadData});
  if (!r || read < 0)
    return read;
  const drivercore::RecordHandle handle = sornTable().handle(r);
  climitSetConfigToPanel(*r);
  drivercore::History *h = visuHistory(*r, kPage);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  const int rc = vlimitGetValues(r);
  if ((r = sornTable().resolve(handle)))
    vlimitSetTimerDelay(*r);
  return rc;
}

int vlimitGetValues(DeviceConfig *r) {
  if (fw::cviHasAsyncImport())
    return getValuesAsync(*r);
  const drivercore::RecordHandle handle = sornTable().handle(r);
  SornLimitSample s{};
  int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, kStateRequest, 1,
                          reinterpret_cast<char *>(&s.states));
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED || !(r = sornTable().resolve(handle)))
    return 0;
  if (rc < 0)
    return rc;
  // The measured values come before the sample is kept: a read that fails keeps nothing, so a
  // saved file never holds a half sample.
  const bool measured = measValsTicked(*r);
  if (measured)
    for (int n = 0; n < kSornLimits; ++n) {
      // Asked again for every limit: a read may have changed the record.
      const LimitConfig &c = limitConfig(*r);
      if (!bit(c.valid, n))
        continue;
      const int code = r->p.limits.measType[n];
      const float nominal = meastypeGetNennVal(c.view, code, 0);
      double value = 0.0;
      rc = vvaluesReadSingleValue(*r, code, &value, nullptr);
      if (rc == QXM_ERR_BUS_BLOCKED || !(r = sornTable().resolve(handle)))
        return 0;
      if (rc < 0)
        return rc;
      s.shown[n] = ov::vlimitLevel(value, nominal);
    }
  return appendAndShow(*r, s, measured);
}

int vlimitAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  if (visuframe::asyncAnswer(r.visu.asyncFlags[kPage], asyncBlocks(r), addr, count, buffer, error) <= 0)
    return 0;
  // No measured values on this path: the resting positions are shown.
  SornLimitSample s{};
  s.states = r.visu.limitAsyncState;
  if (const int rc = appendAndShow(r, s, false); rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  if (const int panel = panelOf(&r); panel > 0)
    SetCtrlVal(panel, VLIMIT_ID_LED, 0);
  return 0;
}

void vlimitVisuToPanel(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const VisuSlide slide = visuSlideTo(*r, kPage, panel, VLIMIT_ID_SLIDE, index);
  SornLimitSample s{};
  if (slide.count > 0) {
    sampleAt(*r, slide.shown, s);
  } else {
    // Nothing read yet: the configured limits, the needles at rest.
    SetCtrlVal(panel, VLIMIT_ID_SLIDE, 0);
    vlimitCopyConfigData(*r, s, false);
  }
  // Positions 8-15 have no limit behind them.
  constexpr unsigned kLimits = (1u << kSornLimits) - 1;
  ov::vlimitShowBars(panel, barIds(), {s.valid & kLimits, s.bipolar, s.upper, s.states, s.on, s.off, s.shown});
  plotTraces(*r, panel);
  ov::StampToControls(device_clock::cclockTimeStampToControl, panel, VLIMIT_ID_DATE, VLIMIT_ID_TIME, s.stamp, 1);
}

int vlimitHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpId, [control] {
    bool listed = false;
    for (int c : {VLIMIT_ID_DATE, VLIMIT_ID_TIME, VLIMIT_ID_START, VLIMIT_ID_STOP, VLIMIT_ID_CLOSE, VLIMIT_ID_GRAPH,
                  VLIMIT_ID_MEASVALS, VLIMIT_ID_DECORATION_15})
      listed = listed || control == c;
    for (int n = 0; n < kLimitBars && !listed; ++n)
      listed = control == *barOf(n) || control == *panels::limitpage::decoration(vlimitGlobals(), n);
    return listed;
  });
}

int cmVLIMIT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
