// The analog I/O page of a Kiv device: reading the channel values and output words, the derived
// quantity, signal and percent values, the display by module fitting and display mode with a
// trend of every channel, and the simulation of an output value.
#include "qxm/kiv/visu/vanalog.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/canout_tab.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/panels/vanalog.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/iopage.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/simumode.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/visu/analog.h>
#include <qxm/visu/traces.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 7;
constexpr int kValueAddr = 1329, kValueRegisters = 16, kOutputAddr = 1361, kOutputs = 8, kSimuWordAddr = 1599;
constexpr double kInterval = 2.0;
constexpr unsigned kRightSimulation = 0x200;
constexpr int kAninChannelBytes = 24, kAninLowerPhysical = 12;

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VANALOG_STRINTERF, -1, 0},
    {core::kLangLabel, LW(45), &VANALOG_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VANALOG_TIME, -1, 0},
    {core::kLangLabel, LW(53), &VANALOG_SIMU, -1, 0},
    {core::kLangLabel, LW(80), &VANALOG_START, -1, 0},
    {core::kLangLabel, LW(81), &VANALOG_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VANALOG_CLOSE, -1, 0},
    {core::kLangOnText, LW(55), &VANALOG_SIMU, -1, 0},
    {core::kLangOffText, LW(56), &VANALOG_SIMU, -1, 0},
    {core::kLangListItemFirst, LW(1912), &VANALOG_DISPMODE, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }
int kindOf(std::uint8_t module) { return module & 0x7; }
bool analog(std::uint8_t module) { return kindOf(module) == KIV_MOD_ANOUT || kindOf(module) == KIV_MOD_ANIN; }

KivAnalogSample *sampleAt(DeviceConfig *r, int index) {
  drivercore::History *h = visuHistory(r, kPage);
  return h && index >= 0 && index < h->count() ? reinterpret_cast<KivAnalogSample *>(h->record(index)) : nullptr;
}

// The channel (0-7) of a value control, -1 for any other control.
int channelOf(int control) {
  if (control <= 0)
    return -1;
  const VanalogFamilies &f = vanalogFamilies();
  for (int n = 0; n < 8; ++n)
    if (control == *f.value[n])
      return n;
  return -1;
}

int displayMode(int panel) {
  int mode = 1;
  GetCtrlVal(panel, VANALOG_DISPMODE, &mode);
  return mode;
}

// Rounded half away from zero, then cut to the 16-bit register.
int roundToWord(double v) {
  const double r = std::trunc(v > 0 ? v + 0.5 : v - 0.5);
  return static_cast<int>(r < -32768.0 ? -32768.0 : r > 32767.0 ? 32767.0 : r);
}

int commit(DeviceConfig *r, int panel, int control) {
  const RecordHandle h = kivHandleOf(r);
  if (control == VANALOG_DISPMODE) {
    int index = -1;
    GetCtrlVal(panel, VANALOG_SLIDE, &index);
    vanalogVisuToPanel(r, index);
    return 0;
  }
  int rc = 0;
  const int n = channelOf(control);
  if (n >= 0 && control == r->visu.analogInputControl) {
    // Only an output channel simulates; a value typed on an input writes nothing.
    if (!cdevinfoIsModuleOutput(r, n / 2) || n / 2 > 3)
      return 0;
    rc = vanalogSimuMode(r, 1);
    if ((r = kivResolve(h)))
      r->visu.analogInputControl = 0;
  } else if (control == VANALOG_SIMU) {
    int on = 0;
    GetCtrlVal(panel, VANALOG_SIMU, &on);
    if (on)
      return 0;
    rc = vanalogSimuMode(r, 0);
  } else {
    return 0;
  }
  if ((r = kivResolve(h)))
    visuReport(r, kVisuActionCommit, rc);
  return 0;
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VANALOG_ID_START, VANALOG_ID_STOP, VANALOG_ID_CLOSE, VANALOG_ID_SLIDE, VANALOG_ID_LED, VANALOG_ID_TIMER};
  f.build = BuildVANALOG;
  f.displayPanel = vanalogDisplayPanel;
  f.hidePanel = vanalogHidePanel;
  f.close = vanalogClose;
  f.visuToPanel = vanalogVisuToPanel;
  f.startValues = vanalogStartValues;
  f.getValues = vanalogGetValues;
  f.updateTitle = vanalogUpdateTitle;
  f.updateLanguage = vanalogUpdateLanguage;
  f.commit = commit;
  // The slots follow the record's fitting whatever the network form.
  f.visibleControls = [](DeviceConfig *r, int) { vanalogVisibleControls(r); };
  f.deferredRestart = true;
  return f;
}();

} // namespace

const KivPageFunctions &vanalogFunctions() { return kFunctions; }

// ---- visibility ----

int vanalogCalcVisibleMask(const std::uint8_t modules[4]) {
  int mask = 0;
  for (int s = 0; s < 4; ++s)
    if (analog(modules[s]))
      mask |= 0x3 << (3 * s);
  return mask;
}

namespace {

// Every control of a slot by the slot's first bit: its number and type, its two channels'
// value, unit, output and colour; all but the numbers and colours are written by every showing.
const std::vector<IoMaskedControl> &maskedControls() {
  static const std::vector<IoMaskedControl> controls = [] {
    const VanalogFamilies &f = vanalogFamilies();
    std::vector<IoMaskedControl> c;
    for (int s = 0; s < 4; ++s) {
      c.push_back({*f.num[s], 3 * s, false});
      c.push_back({*f.type[s], 3 * s, true});
      for (int n = 2 * s; n < 2 * s + 2; ++n) {
        for (int *control : {f.value[n], f.unit[n], f.out[n]})
          c.push_back({*control, 3 * s, true});
        c.push_back({*f.colour[n], 3 * s, false});
      }
    }
    return c;
  }();
  return controls;
}

struct AnalogGiven {
  // What the shows since the panel was last touched gave the slots' types, the channels'
  // units, values (as bits), backgrounds and outputs and the simulation switch (known: the
  // control took it): those controls still hold it.
  template <class Value> struct Given {
    bool known = false;
    Value value{};
  };
  std::array<Given<std::string>, 4> type;
  std::array<Given<std::string>, 8> unit;
  std::array<Given<std::uint64_t>, 8> value;
  std::array<Given<int>, 8> background, out;
  Given<int> simu;
  // Anyone may have changed the controls since, and a control a show does not write (the
  // value the user types into) is not known to hold what it was given.
  void forgetGiven() {
    for (auto &g : type)
      g.known = false;
    for (auto &g : unit)
      g.known = false;
    for (auto &g : value)
      g.known = false;
    for (auto *family : {&background, &out})
      for (auto &g : *family)
        g.known = false;
    simu.known = false;
  }
};
using ContentSeen = IoShows<AnalogGiven>::Seen;
IoShows<AnalogGiven> &shows() {
  static IoShows<AnalogGiven> held(maskedControls);
  return held;
}
ContentSeen &contentSeen(int panel) { return shows().seen(panel); }

} // namespace

void vanalogVisibleControlMask(int panel, int mask) { shows().applyMask(panel, mask); }

void vanalogVisibleControls(DeviceConfig *record) {
  if (record)
    vanalogVisibleControlMask(panelOf(record), vanalogCalcVisibleMask(record->p.ident.moduleType));
}

// ---- reading ----

bool vanalogAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vanalogStartValues(DeviceConfig *record) {
  return iopageStart(record, kPage, cdevinfoReadIfConfigChanged, vanalogVisibleControls, vanalogGetValues);
}

namespace {
// A reading's sample: the quantity values and the output words as read, completed and shown.
int appendReading(DeviceConfig *record, const float (&values)[8], const std::int16_t (&words)[kOutputs]) {
  const int appended = visuAppendFilled(&record, kPage, [&values](char *raw) {
    std::memcpy(reinterpret_cast<KivAnalogSample *>(raw)->quantity, values, sizeof values);
  });
  if (appended < 0 || !record)
    return appended;
  vanalogCalcUnusedValues(record, words);
  vanalogVisuToPanel(record, -1);
  return 0;
}
} // namespace

int vanalogGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vanalogGetValuesAsync(record);
  const RecordHandle h = kivHandleOf(record);
  const int addr = utilsGetDevAddr(*record);
  float values[8] = {};
  std::int16_t words[kOutputs] = {};
  int rc = fw::cviGetData(devGeraeteID, addr, QXM_COM_HOLDING, kValueAddr, kValueRegisters,
                          reinterpret_cast<char *>(values));
  if (rc >= 0)
    rc = fw::cviGetData(devGeraeteID, addr, QXM_COM_HOLDING, kOutputAddr, kOutputs, reinterpret_cast<char *>(words));
  // A transfer waits in an event loop on the Qt view: the record may have gone meanwhile.
  if (!(record = kivResolve(h)))
    return 0;
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  const int mode = vsimumodeReadMode(record);
  if (!(record = kivResolve(h)))
    return 0;
  if (mode < 0)
    return mode;
  const int appended = appendReading(record, values, words);
  return appended < 0 ? appended : rc;
}

namespace {
// The asynchronous reading into the record's receive buffer: the quantity values, the output
// words, the simulation word.
std::array<visuframe::AsyncBlock, 3> asyncBlocks(DeviceConfig *record) {
  char *image = record->visu.analogAsyncImage;
  return {{{kValueAddr, kValueRegisters, image, 2 * kValueRegisters},
           {kOutputAddr, kOutputs, image + 2 * kValueRegisters, 2 * kOutputs},
           {kSimuWordAddr, 2, image + 2 * kValueRegisters + 2 * kOutputs, 4}}};
}

int storeAsync(DeviceConfig *record, char *image) {
  float values[8] = {};
  std::int16_t words[kOutputs] = {};
  std::uint16_t simu[2] = {};
  std::memcpy(values, image, sizeof values);
  std::memcpy(words, image + 2 * kValueRegisters, sizeof words);
  std::memcpy(simu, image + 2 * kValueRegisters + 2 * kOutputs, sizeof simu);
  record->visu.simu.mode = simu[0];
  record->visu.simu.low = simu[1];
  return appendReading(record, values, words);
}
} // namespace

int vanalogGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, asyncBlocks(record), VANALOG_LED);
}

int vanalogAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  return visuAsyncAnswer(record, kPage, asyncBlocks(record), record->visu.analogAsyncImage, VANALOG_LED, storeAsync,
                         addr, count, buffer, error);
}

void vanalogCalcUnusedValues(DeviceConfig *record, const std::int16_t outputWords[8]) {
  drivercore::History *h = visuHistory(record, kPage);
  if (!h || h->count() == 0)
    return;
  auto *s = reinterpret_cast<KivAnalogSample *>(h->record(h->count() - 1));
  const KivMeasTypeView view = meastypeView(*record);
  for (int slot = 0; slot < 4; ++slot)
    for (int c = 0; c < 2; ++c) {
      const int n = 2 * slot + c;
      float quantity = 0.0f, signal = 0.0f, percent = 0.0f;
      switch (kindOf(s->modules[slot])) {
      case KIV_MOD_ANOUT: {
        const float nominalRange = devinfo::cdevinfoGetHwNennRange(record->p.ident.moduleType[slot]);
        const KivAnOutChannel ch = canoutChannel(record, slot, c);
        const float nominal = cmeasGetNennVal(record, ch.measType, ch.measOffset);
        const float w = outputWords[n];
        percent = w / 16384.0f;
        quantity = canoutCalcInvTab(ch, static_cast<int>(w)) / 16384.0f * nominal;
        signal = percent * nominalRange;
        s->unit[n] = static_cast<std::uint16_t>(cmeasGetUnitCode(view, ch.measType, ch.measOffset) |
                                                cmeasGetUnitVorsatz(record, ch.measType, ch.measOffset));
        break;
      }
      case KIV_MOD_ANIN: {
        const float nominal = cmeasGetNennVal(record, 16, 2 * n);
        const int unit = moduleChannelWord(record, slot, c, kAninChannelBytes, 0) & 0xFFFF;
        float lower = 0.0f;
        std::memcpy(&lower, record->p.io[slot].channels + c * kAninChannelBytes + kAninLowerPhysical, 4);
        const float off = static_cast<float>(lower / fw::unitGetSiFactor(unit));
        float lo = 0.0f, hi = 0.0f;
        moduleGetRange(record, slot, c, &lo, &hi);
        quantity = s->quantity[n];
        // A divisor of 0 (no nominal value, or one equal to the range start) gives 0.
        if (nominal != 0.0f)
          percent = quantity / nominal;
        if (nominal - off != 0.0f)
          signal = (quantity - off) / (nominal - off) * (hi - lo) + lo;
        s->unit[n] = static_cast<std::uint16_t>(unit | cmeasGetUnitVorsatz(record, 16, 2 * n));
        break;
      }
      default: break;
      }
      s->quantity[n] = std::isfinite(quantity) ? quantity : 0.0f;
      s->signal[n] = std::isfinite(signal) ? signal : 0.0f;
      s->percent[n] = std::isfinite(percent) ? percent * 100.0f : 0.0f;
    }
}

// ---- showing a sample ----

namespace {

// Whether channel n has a trace: from two samples on, where the first sample has an analog
// module in its slot.
bool traced(const drivercore::History *h, int n) {
  return h && h->count() >= 2 && n >= 0 && n <= 7 &&
         analog(reinterpret_cast<const KivAnalogSample *>(h->record(0))->modules[n / 2]);
}

// Channel n's level at sample j: its percent of range, 0 for a sample without the module.
std::int16_t traceLevel(const drivercore::History &h, int n, int j) {
  const auto *s = reinterpret_cast<const KivAnalogSample *>(h.record(j));
  return analog(s->modules[n / 2]) ? static_cast<std::int16_t>(static_cast<int>(s->percent[n])) : std::int16_t{0};
}

} // namespace

std::vector<std::int16_t> vanalogTrace(DeviceConfig *record, int n) {
  const drivercore::History *h = visuHistory(record, kPage);
  if (!traced(h, n))
    return {};
  // Sized to the history as it is now.
  std::vector<std::int16_t> levels(static_cast<std::size_t>(h->count()));
  for (int j = 0; j < h->count(); ++j)
    levels[static_cast<std::size_t>(j)] = traceLevel(*h, n, j);
  return levels;
}

void vanalogVisuToPanel(DeviceConfig *record, int index) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  vanalogUpdateTitle(record);
  const bool untouched = shows().showBegins(panel);
  ContentSeen &seen = contentSeen(panel);
  // Bit 3 marks a bipolar module only where an analog module sits (a digital byte has it too).
  bool bipolar = false;
  for (std::uint8_t m : record->p.ident.moduleType)
    bipolar = bipolar || (analog(m) && devinfo::cdevinfoIsHwBipolar(m));
  SetAxisScalingMode(panel, VANALOG_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, bipolar ? -120.0 : -20.0, 120.0);
  drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  const VanalogFamilies &f = vanalogFamilies();
  const auto typeText = [panel](int control, std::uint8_t module) {
    const int kind = kindOf(module);
    if (kind != KIV_MOD_ANIN && kind != KIV_MOD_ANOUT) {
      SetCtrlVal(panel, control, " ");
      return;
    }
    // Without a text for the kind the slot reads blank, not the design's kind.
    char text[fw::kLanguageTextSize] = {};
    if (!fw::cviGetLanguageString(kind == KIV_MOD_ANIN ? LW(212) : LW(213), text, -1, 0))
      std::strcpy(text, " ");
    SetCtrlVal(panel, control, text);
  };
  if (count <= 0) {
    shows().showFitting(panel, vanalogCalcVisibleMask(record->p.ident.moduleType), [&] {
      for (int s = 0; s < 4; ++s)
        typeText(*f.type[s], record->p.ident.moduleType[s]);
    });
    return;
  }
  const KivAnalogSample *s = sampleAt(record, visuSlideTo(panel, VANALOG_SLIDE, count, index));
  bool noteAgain = shows().showMask(panel, untouched, vanalogCalcVisibleMask(s->modules));
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VANALOG_DATE, VANALOG_TIME, s->stamp, 1);
  const int mode = displayMode(panel);
  const int selected = record->visu.analogInputControl;
  // A control given the value by a show since the panel was last touched holds it: only what
  // changed is written (and then the masked controls' revisions noted again). A touched panel
  // forgot every value given above, so every control is written, as anyone may have changed it.
  const auto fresh = [&noteAgain](auto &given, const auto &value) {
    if (given.known && given.value == value)
      return false;
    given.value = value;
    noteAgain = true;
    return true;
  };
  for (int slot = 0; slot < 4; ++slot) {
    const auto k = static_cast<std::size_t>(slot);
    const int kind = kindOf(s->modules[slot]);
    if (kind != KIV_MOD_ANIN && kind != KIV_MOD_ANOUT) {
      if (fresh(seen.type[k], std::string(" ")))
        seen.type[k].known = SetCtrlVal(panel, *f.type[slot], " ") >= 0;
    } else {
      char text[fw::kLanguageTextSize] = {};
      if (!fw::cviGetLanguageString(kind == KIV_MOD_ANIN ? LW(212) : LW(213), text, -1, 0))
        std::strcpy(text, " ");
      if (fresh(seen.type[k], std::string(text)))
        seen.type[k].known = SetCtrlVal(panel, *f.type[slot], text) >= 0;
    }
    for (int n = 2 * slot; n < 2 * slot + 2; ++n) {
      const auto c = static_cast<std::size_t>(n);
      if (mode == 0) {
        const std::string unit = visuUnitText(s->unit[n]);
        if (fresh(seen.unit[c], unit))
          seen.unit[c].known = SetCtrlVal(panel, *f.unit[n], unit.c_str()) >= 0;
      } else {
        // The text the module's unit is written with.
        const char *unit = devinfo::ioModuleUnit(s->modules[slot]);
        if (fresh(seen.unit[c], std::string(*unit ? unit : " "))) {
          visu::vanalogGetIoUnit(panel, *f.unit[n], s->modules[slot]);
          seen.unit[c].known = true;
        }
      }
      const int control = *f.value[n];
      // The control the user is typing into keeps what was typed.
      const int background = control == selected ? 0xCCFF00 : 0xFFFFFF;
      if (fresh(seen.background[c], background))
        seen.background[c].known = SetCtrlAttribute(panel, control, ATTR_TEXT_BGCOLOR, background) >= 0;
      if (control == selected) {
        seen.value[c].known = false;
        continue;
      }
      double v = s->signal[n];
      if (mode == 0) {
        const float factor = fw::unitGetFactor(s->unit[n]);
        v = factor != 0.0f ? s->quantity[n] / factor : 0.0;
      }
      if (fresh(seen.value[c], std::bit_cast<std::uint64_t>(v)))
        seen.value[c].known = SetCtrlVal(panel, control, v) >= 0;
    }
  }
  std::vector<visu::Trace> traces;
  for (int n = 0; n < 8; ++n) {
    if (!traced(h, n))
      continue;
    int colour = 0;
    GetCtrlVal(panel, *f.colour[n], &colour);
    traces.push_back({n, colour, VAL_THIN_LINE});
  }
  iopageDrawTrend(panel, VANALOG_GRAPH, *h, traces, [h](int n, int j) { return traceLevel(*h, n, j); });
  for (int n = 0; n < 8; ++n) {
    const auto c = static_cast<std::size_t>(n);
    const int on = (s->simuBits & vsimumodeBitPos(n / 2, n % 2)) ? 1 : 0;
    if (fresh(seen.out[c], on))
      seen.out[c].known = SetCtrlVal(panel, *f.out[n], on) >= 0;
  }
  if (const int on = s->simuBits ? 1 : 0; fresh(seen.simu, on))
    seen.simu.known = SetCtrlVal(panel, VANALOG_SIMU, on) >= 0;
  shows().showEnded(panel, noteAgain);
}

// ---- simulation ----

void vanalogSetInputControl(DeviceConfig *record, int control) {
  if (record)
    record->visu.analogInputControl = channelOf(control) >= 0 ? control : 0;
}

bool vanalogOutputWord(DeviceConfig *record, int n, int displayMode, double value, int *word) {
  const int slot = n / 2, c = n % 2;
  // A value that is no number (or an infinite one) has no output word: the device gets none.
  if (!std::isfinite(value))
    return false;
  if (displayMode == 0) {
    const KivAnOutChannel ch = canoutChannel(record, slot, c);
    const double v = value * fw::unitGetFactor(cmeasGetUnitVorsatz(record, ch.measType, ch.measOffset));
    const float nominal = cmeasGetNennVal(record, ch.measType, ch.measOffset);
    if (nominal == 0.0f)
      return false;
    const int raw = roundToWord(16384.0 * v / nominal);
    const float out = canoutCalcTab(ch, raw);
    *word = static_cast<int>(std::trunc(out < -32768.0f ? -32768.0f : out > 32767.0f ? 32767.0f : out));
    return true;
  }
  const float range = devinfo::cdevinfoGetHwNennRange(record->p.ident.moduleType[slot]);
  if (range == 0.0f)
    return false;
  *word = roundToWord(16384.0 * value / range);
  return true;
}

int vanalogSimuMode(DeviceConfig *record, int on) {
  // The login popup runs the event loop: the record is looked up again after it.
  if (const int rc = visuResetGate(record, kRightSimulation); rc != 0 || !record)
    return rc;
  const int panel = panelOf(record);
  const int selected = record->visu.analogInputControl;
  const int n = panel > 0 ? channelOf(selected) : -1;
  // Simulating needs a channel to simulate.
  if (on && n < 0)
    return 0;
  // The value is converted before anything goes to the device: a conversion without a range
  // writes nothing.
  int word = 0;
  if (n >= 0) {
    double value = 0.0;
    GetCtrlVal(panel, selected, &value);
    if (!vanalogOutputWord(record, n, displayMode(panel), value, &word))
      return QXM_ERR_BAD_PARAMETER;
  }
  KivSimulationWord &s = record->visu.simu;
  s.mode = static_cast<std::uint16_t>(on ? kSimuModeAnalog : kSimuModeNone);
  if (on)
    s.low = static_cast<std::uint16_t>(s.low | vsimumodeBitPos(n / 2, n % 2));
  if (const std::optional<int> end = iopageWriteSimulation(record, kPage, VANALOG_SIMU, 0, on))
    return *end;
  if (n < 0)
    return 0;
  std::int16_t reg = static_cast<std::int16_t>(word);
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_HOLDING, kOutputAddr + n, 1,
                        reinterpret_cast<char *>(&reg));
}

// ---- the panel ----

void vanalogDisplayPanel(DeviceConfig *record) {
  iopageDisplay(record, kPage, VANALOG_TIMER, kInterval, vanalogUpdateLanguage);
}

void vanalogHidePanel(DeviceConfig *record) { iopageHide(record, kPage); }

void vanalogClose(DeviceConfig *record, int closeHostWindow) {
  // Only the simulation word on the way out: no value is written.
  if (record)
    record->visu.analogInputControl = 0;
  iopageClose(record, kPage, VANALOG_SIMU, vanalogSimuMode, closeHostWindow);
}

int vanalogUpdateTitle(DeviceConfig *record) { return iopageTitle(record, kPage, LW(580), LW(581)); }

void vanalogUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  char in[fw::kLanguageTextSize] = {}, out[fw::kLanguageTextSize] = {};
  // Without the title word the texts stay as they are; the page still shows the fitting.
  if (!fw::cviGetLanguageString(LW(580), in, -1, 0)) {
    vanalogVisuToPanel(record, -1);
    return;
  }
  vanalogUpdateTitle(record);
  char text[2 * fw::kLanguageTextSize + 8] = {};
  if (fw::cviGetLanguageString(LW(256), in, -1, 0) && fw::cviGetLanguageString(LW(257), out, -1, 0)) {
    std::snprintf(text, sizeof text, "%s, %s", in, out);
    ReplaceListItem(panel, VANALOG_DISPMODE, 1, text, 1);
  }
  if (fw::cviGetLanguageString(LW(74), in, -1, 0)) {
    std::snprintf(text, sizeof text, "%s [%%]", in);
    SetCtrlAttribute(panel, VANALOG_GRAPH, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
    SetCtrlAttribute(panel, VANALOG_GRAPH, ATTR_YNAME, text);
  }
  if (fw::cviGetLanguageString(LW(54), in, -1, 0)) {
    std::snprintf(text, sizeof text, "%s [s]", in);
    SetCtrlAttribute(panel, VANALOG_GRAPH, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS);
    SetCtrlAttribute(panel, VANALOG_GRAPH, ATTR_XNAME, text);
  }
  vanalogVisuToPanel(record, -1);
}

int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (DeviceConfig *r = iopageRecord(panel, callbackData)) {
    if (event == EVENT_LEFT_CLICK)
      vanalogSetInputControl(r, control);
    // A value the user starts typing into (the focus taken by a click or a key) is selected
    // too, so that the next reading leaves what is typed there.
    else if ((event == EVENT_GOT_FOCUS || event == EVENT_KEYPRESS) && channelOf(control) >= 0)
      vanalogSetInputControl(r, control);
    // STOP and CLOSE end a running simulation (the word only) before the page stops or hides.
    if (event == EVENT_COMMIT && (control == VANALOG_STOP || control == VANALOG_CLOSE)) {
      r->visu.analogInputControl = 0;
      if (!iopageEndSimulation(r, kPage, VANALOG_SIMU, vanalogSimuMode))
        return 0;
    }
  }
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
