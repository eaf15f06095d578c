// The digital I/O page of a Kiv device: reading the input and output states and the
// simulation word, the history, the display by module fitting with a trend of every input and
// output, and the forcing of outputs.
#include "qxm/kiv/visu/vdigital.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/panels/vdigital.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/iopage.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/simumode.h"
#include "qxm/kiv/visu/visu.h"
#include "qxm/kiv/visu/vmeters.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/traces.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 8;
constexpr int kInputAddr = 2, kInputs = 12, kCoilAddr = 0, kCoils = 14, kSimuAddr = 1599;
constexpr double kInterval = 2.0;
constexpr unsigned kRightSimulation = 0x200;
constexpr int kRelayGroup = 4;

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VDIGITAL_DATE, -1, 0},   {core::kLangLabel, LW(54), &VDIGITAL_TIME, -1, 0},
    {core::kLangLabel, LW(53), &VDIGITAL_SIMU, -1, 0},   {core::kLangLabel, LW(80), &VDIGITAL_START, -1, 0},
    {core::kLangLabel, LW(81), &VDIGITAL_STOP, -1, 0},   {core::kLangLabel, LW(15), &VDIGITAL_CLOSE, -1, 0},
    {core::kLangValue, LW(392), &VDIGITAL_SREL1, -1, 0}, {core::kLangValue, LW(392), &VDIGITAL_SREL2, -1, 0},
    {core::kLangOnText, LW(55), &VDIGITAL_SIMU, -1, 0},  {core::kLangOffText, LW(56), &VDIGITAL_SIMU, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

int kindOf(std::uint8_t module) { return module & 0x7; }

KivDigitalSample *sampleAt(DeviceConfig *r, int index) {
  drivercore::History *h = visuHistory(r, kPage);
  return h && index >= 0 && index < h->count() ? reinterpret_cast<KivDigitalSample *>(h->record(index)) : nullptr;
}

// The output a selected control stands for: number n, group (slot index, 4 the relays) and
// channel index; false for no output control.
bool outputOf(int control, int *n, int *group, int *channel) {
  if (control <= 0)
    return false;
  const VdigitalFamilies &f = vdigitalFamilies();
  for (int r = 0; r < 2; ++r)
    if (control == *f.rel[r]) {
      *n = r;
      *group = kRelayGroup;
      *channel = r;
      return true;
    }
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < 3; ++c)
      if (control == *f.led[s][c]) {
        *n = 2 + 3 * s + c;
        *group = s;
        *channel = c;
        return true;
      }
  return false;
}

// The text a slot's name shows for its module; false where the host has no text for it (the
// name then keeps what it shows).
bool typeText(std::uint8_t module, char (&text)[fw::kLanguageTextSize]) {
  int word = 0;
  switch (kindOf(module)) {
  case KIV_MOD_DIN: word = LW(212); break;
  case KIV_MOD_DOUT: word = LW(213); break;
  case KIV_MOD_HVIN: word = LW(614); break;
  default: std::strcpy(text, " "); return true;
  }
  // Without a text for the kind the slot reads blank, as one without a digital kind does, not
  // the design's kind nor an earlier fitting's name.
  if (!fw::cviGetLanguageString(word, text, -1, 0))
    std::strcpy(text, " ");
  return true;
}
void typeString(int panel, int control, std::uint8_t module) {
  char text[fw::kLanguageTextSize] = {};
  if (typeText(module, text))
    SetCtrlVal(panel, control, text);
}

int appendSample(DeviceConfig *r, const std::uint8_t *inputs, const std::uint8_t *coils, std::uint16_t mode) {
  const int rc = visuAppendFilled(&r, kPage, [&](char *raw) {
    auto *s = reinterpret_cast<KivDigitalSample *>(raw);
    const unsigned inputWord = inputs[0] | inputs[1] << 8, coilWord = coils[0] | coils[1] << 8;
    // One byte per input and output; the meter block, units and reserved words stay 0.
    for (int i = 0; i < kInputs; ++i)
      s->input[i] = static_cast<std::uint8_t>((inputWord >> i) & 1);
    for (int n = 0; n < kCoils; ++n)
      s->output[n] = static_cast<std::uint8_t>((coilWord >> n) & 1);
    s->mode = mode;
  });
  if (rc < 0 || !r)
    return rc;
  vdigitalVisuToPanel(r, -1);
  return 0;
}

int commit(DeviceConfig *r, int panel, int control) {
  const RecordHandle h = kivHandleOf(r);
  int n = 0, group = 0, channel = 0;
  int rc = 0;
  if (outputOf(control, &n, &group, &channel)) {
    // A lamp of an input slot forces nothing: no login is asked for it.
    if (!cdevinfoIsModuleOutput(r, group)) {
      r->visu.digitalInputControl = 0;
      return 0;
    }
    rc = vdigitalSimuMode(r, 1);
    if ((r = kivResolve(h)))
      r->visu.digitalInputControl = 0;
  } else if (control == VDIGITAL_SIMU) {
    int on = 0;
    GetCtrlVal(panel, VDIGITAL_SIMU, &on);
    if (!on)
      rc = vdigitalSimuMode(r, 0);
  } else {
    return 0;
  }
  if ((r = kivResolve(h)))
    visuReport(r, kVisuActionCommit, rc);
  return 0;
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VDIGITAL_ID_START, VDIGITAL_ID_STOP, VDIGITAL_ID_CLOSE,
           VDIGITAL_ID_SLIDE, VDIGITAL_ID_LED,  VDIGITAL_ID_TIMER};
  f.build = BuildVDIGITAL;
  f.displayPanel = vdigitalDisplayPanel;
  f.hidePanel = vdigitalHidePanel;
  f.close = vdigitalClose;
  f.visuToPanel = vdigitalVisuToPanel;
  f.startValues = vdigitalStartValues;
  f.getValues = vdigitalGetValues;
  f.updateTitle = vdigitalUpdateTitle;
  f.updateLanguage = vdigitalUpdateLanguage;
  f.commit = commit;
  // The slots follow the record's fitting whatever the network form.
  f.visibleControls = [](DeviceConfig *r, int) { vdigitalVisibleControls(r); };
  f.deferredRestart = true;
  return f;
}();

} // namespace

const KivPageFunctions &vdigitalFunctions() { return kFunctions; }

// ---- visibility ----

int vdigitalCalcVisibleMask(const std::uint8_t modules[4]) {
  int mask = 0;
  for (int s = 0; s < 4; ++s) {
    const int kind = kindOf(modules[s]);
    if (kind == KIV_MOD_DIN || kind == KIV_MOD_DOUT)
      mask |= 0x7 << (3 * s);
    else if (kind == KIV_MOD_HVIN)
      mask |= 0x1 << (3 * s);
  }
  return mask;
}

namespace {

// Each slot's number and name by the slot's first bit, its channels' lamp, output, caption and
// colour by the channel's bit; the names, lamps and outputs are written by every showing.
const std::vector<IoMaskedControl> &maskedControls() {
  static const std::vector<IoMaskedControl> controls = [] {
    const VdigitalFamilies &f = vdigitalFamilies();
    std::vector<IoMaskedControl> c;
    for (int s = 0; s < 4; ++s) {
      c.push_back({*f.sio[s], 3 * s, false});
      c.push_back({*f.name[s], 3 * s, true});
      for (int ch = 0; ch < 3; ++ch) {
        for (int *control : {f.led[s][ch], f.out[s][ch]})
          c.push_back({*control, 3 * s + ch, true});
        for (int *control : {f.caption[s][ch], f.colour[s][ch]})
          c.push_back({*control, 3 * s + ch, false});
      }
    }
    return c;
  }();
  return controls;
}

struct DigitalGiven {
  // What the last shows gave the names, lamps, outputs, relays and the simulation switch
  // (known: the control took it), which an untouched panel's controls still hold.
  struct Given {
    bool known = false;
    int value = 0;
  };
  std::array<std::string, 4> name;
  std::array<bool, 4> nameKnown{};
  std::array<Given, 12> led{}, out{};
  std::array<Given, 2> rel{}, relOut{};
  Given simu;
  // Forgets every value given: anyone may have changed the controls since, and a control a
  // show does not write (a lamp of an empty slot) is not known to hold it.
  void forgetGiven() {
    nameKnown.fill(false);
    for (auto *family : {&led, &out})
      for (Given &g : *family)
        g.known = false;
    for (auto *family : {&rel, &relOut})
      for (Given &g : *family)
        g.known = false;
    simu.known = false;
  }
};
using ContentSeen = IoShows<DigitalGiven>::Seen;
IoShows<DigitalGiven> &shows() {
  static IoShows<DigitalGiven> held(maskedControls);
  return held;
}
ContentSeen &contentSeen(int panel) { return shows().seen(panel); }

} // namespace

void vdigitalVisibleControlMask(int panel, int mask) { shows().applyMask(panel, mask); }

void vdigitalVisibleControls(DeviceConfig *record) {
  if (record)
    vdigitalVisibleControlMask(panelOf(record), vdigitalCalcVisibleMask(record->p.ident.moduleType));
}

// ---- reading ----

bool vdigitalAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vdigitalStartValues(DeviceConfig *record) {
  return iopageStart(record, kPage, cdevinfoReadIfConfigChanged, vdigitalVisibleControls, vdigitalGetValues);
}

int vdigitalGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vdigitalGetValuesAsync(record);
  const RecordHandle h = kivHandleOf(record);
  const int addr = utilsGetDevAddr(*record);
  std::uint8_t inputs[2] = {}, coils[2] = {};
  std::uint16_t simu[2] = {};
  struct {
    int com, at, count;
    void *into;
  } const reads[] = {{QXM_COM_DISCRETE_INPUTS, kInputAddr, kInputs, inputs},
                     {QXM_COM_COILS, kCoilAddr, kCoils, coils},
                     {QXM_COM_HOLDING, kSimuAddr, 2, simu}};
  int rc = 0;
  for (const auto &r : reads) {
    rc = fw::cviGetData(devGeraeteID, addr, r.com, r.at, r.count, static_cast<char *>(r.into));
    // A transfer waits in an event loop on the Qt view: the record may have gone meanwhile.
    if (!(record = kivResolve(h)))
      return 0;
    // The bus busy with another transfer: no sample this time, and no error.
    if (rc == QXM_ERR_BUS_BLOCKED)
      return 0;
    if (rc < 0)
      return rc;
  }
  // The simulation word is taken only from a read that answered: words never read would go to
  // the device with the next forcing.
  record->visu.simu.mode = simu[0];
  record->visu.simu.low = simu[1];
  const int appended = appendSample(record, inputs, coils, simu[0]);
  return appended < 0 ? appended : rc;
}

// ---- showing a sample ----

namespace {

// The kind of trace p's channel as the first sample has it (the relays' outputs count as
// digital outputs), or 0 where the trace is not drawn: fewer than two samples, no digital
// module, or the second and third channel of a high-voltage input (which has one channel).
int traceKind(DeviceConfig *record, const drivercore::History *h, int p) {
  if (!h || h->count() < 2 || p < 0 || p > 13)
    return 0;
  if (p < 2)
    return KIV_MOD_DOUT;
  const int i = p - 2, s = i / 3;
  const int kind = kindOf(reinterpret_cast<const KivDigitalSample *>(h->record(0))->modules[s]);
  if (kind != KIV_MOD_DIN && kind != KIV_MOD_DOUT && kind != KIV_MOD_HVIN)
    return 0;
  if (i % 3 != 0 && kindOf(record->p.ident.moduleType[s]) == KIV_MOD_HVIN)
    return 0;
  return kind;
}

// Trace p's level at sample j for a channel of that kind: two units a channel, the relays
// above the module channels.
std::uint8_t traceLevel(const drivercore::History &h, int p, int kind, int j) {
  const bool relay = p < 2;
  const int i = p - 2;
  const int base = relay ? 26 + 2 * p : 2 + 2 * i;
  const auto *sj = reinterpret_cast<const KivDigitalSample *>(h.record(j));
  const std::uint8_t state = kind == KIV_MOD_DOUT ? sj->output[relay ? p : 2 + i] : sj->input[i];
  return static_cast<std::uint8_t>(base + (state ? 1 : 0));
}

} // namespace

std::vector<std::uint8_t> vdigitalTrace(DeviceConfig *record, int p) {
  const drivercore::History *h = visuHistory(record, kPage);
  const int kind = traceKind(record, h, p);
  if (!kind)
    return {};
  // Sized to the history as it is now, every entry written.
  std::vector<std::uint8_t> levels(static_cast<std::size_t>(h->count()));
  for (int j = 0; j < h->count(); ++j)
    levels[static_cast<std::size_t>(j)] = traceLevel(*h, p, kind, j);
  return levels;
}

void vdigitalSetSimuOut(int panel, int control, int bits, int group, int channel) {
  SetCtrlVal(panel, control, (bits & vsimumodeBitPos(group, channel)) ? 1 : 0);
}

void vdigitalVisuToPanel(DeviceConfig *record, int index) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  vdigitalUpdateTitle(record);
  drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  const VdigitalFamilies &f = vdigitalFamilies();
  if (count <= 0) {
    // Nothing recorded: the record's module fitting only.
    shows().showFitting(panel, vdigitalCalcVisibleMask(record->p.ident.moduleType), [&] {
      for (int s = 0; s < 4; ++s)
        typeString(panel, *f.name[s], record->p.ident.moduleType[s]);
    });
    return;
  }
  const bool untouched = shows().showBegins(panel);
  ContentSeen &seen = contentSeen(panel);
  const KivDigitalSample *s = sampleAt(record, visuSlideTo(panel, VDIGITAL_SLIDE, count, index));
  bool noteAgain = shows().showMask(panel, untouched, vdigitalCalcVisibleMask(s->modules));
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VDIGITAL_DATE, VDIGITAL_TIME, s->stamp, 1);
  // A control given the value by a show since the panel was last touched holds it: only what
  // changed is written (and then the masked controls' revisions noted again). A touched panel
  // forgot every value given above, so every control is written, as anyone may have changed it.
  const auto give = [&](DigitalGiven::Given &given, int control, int value) {
    if (given.known && given.value == value)
      return;
    given.known = SetCtrlVal(panel, control, value) >= 0;
    given.value = value;
    noteAgain = true;
  };
  for (int slot = 0; slot < 4; ++slot) {
    const auto n = static_cast<std::size_t>(slot);
    char text[fw::kLanguageTextSize] = {};
    if (typeText(s->modules[slot], text) && !(seen.nameKnown[n] && seen.name[n] == text)) {
      seen.nameKnown[n] = SetCtrlVal(panel, *f.name[slot], text) >= 0;
      seen.name[n] = text;
      noteAgain = true;
    }
    const int kind = kindOf(s->modules[slot]);
    for (int c = 0; c < 3; ++c) {
      const int i = 3 * slot + c;
      const auto k = static_cast<std::size_t>(i);
      if (kind == KIV_MOD_DIN || kind == KIV_MOD_HVIN)
        give(seen.led[k], *f.led[slot][c], s->input[i]);
      else if (kind == KIV_MOD_DOUT)
        give(seen.led[k], *f.led[slot][c], s->output[2 + i]);
      give(seen.out[k], *f.out[slot][c], (s->simuBits & vsimumodeBitPos(slot, c)) ? 1 : 0);
    }
  }
  for (int r = 0; r < 2; ++r) {
    const auto k = static_cast<std::size_t>(r);
    give(seen.rel[k], *f.rel[r], s->output[r]);
    give(seen.relOut[k], *f.relOut[r], (s->simuBits & vsimumodeBitPos(kRelayGroup, r)) ? 1 : 0);
  }
  std::array<int, 14> kinds{};
  std::vector<visu::Trace> traces;
  for (int p = 0; p < 14; ++p) {
    if (!(kinds[static_cast<std::size_t>(p)] = traceKind(record, h, p)))
      continue;
    int colour = 0; // the relays in black
    if (p >= 2)
      GetCtrlVal(panel, *f.colour[(p - 2) / 3][(p - 2) % 3], &colour);
    traces.push_back({p, colour, VAL_THIN_STEP});
  }
  iopageDrawTrend(panel, VDIGITAL_GRAPH, *h, traces,
                  [&](int p, int j) { return traceLevel(*h, p, kinds[static_cast<std::size_t>(p)], j); });
  give(seen.simu, VDIGITAL_SIMU, s->simuBits ? 1 : 0);
  shows().showEnded(panel, noteAgain);
}

// ---- simulation ----

void vdigitalSetInputControl(DeviceConfig *record, int control) {
  int n = 0, group = 0, channel = 0;
  if (record && (outputOf(control, &n, &group, &channel) || (control > 0 && control == VDIGITAL_SIMU)))
    record->visu.digitalInputControl = control;
}

int vdigitalSimuMode(DeviceConfig *record, int on) {
  // The login popup runs the event loop: the record is looked up again after it.
  if (const int rc = visuResetGate(record, kRightSimulation); rc != 0 || !record)
    return rc;
  int n = 0, group = 0, channel = 0;
  const int selected = record->visu.digitalInputControl;
  const bool chosen = outputOf(selected, &n, &group, &channel);
  if (!chosen)
    record->visu.digitalInputControl = 0;
  // Forcing needs an output: with none selected nothing is switched on.
  if (on && !chosen)
    return 0;
  KivSimulationWord &s = record->visu.simu;
  if (!on)
    group = kRelayGroup;
  // A lamp of an input slot forces nothing.
  if (!cdevinfoIsModuleOutput(record, group))
    return 0;
  s.mode = static_cast<std::uint16_t>(on ? kSimuModeDigital : kSimuModeNone);
  s.low = on ? static_cast<std::uint16_t>(s.low | vsimumodeBitPos(group, channel)) : std::uint16_t{0};
  if (const std::optional<int> end = iopageWriteSimulation(record, kPage, VDIGITAL_SIMU, 0, on))
    return *end;
  const int panel = panelOf(record);
  if (!chosen || !on || panel <= 0)
    return 0;
  int state = 0;
  GetCtrlVal(panel, selected, &state);
  char coil = state ? 1 : 0;
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, n, 1, &coil);
}

namespace {
// The asynchronous reading into the record's receive buffer: the input bits, the coil bits, the
// simulation word.
std::array<visuframe::AsyncBlock, 3> asyncBlocks(DeviceConfig *record) {
  char *image = record->visu.digitalAsyncImage;
  return {{{kInputAddr, kInputs, image, 2, QXM_COM_DISCRETE_INPUTS},
           {kCoilAddr, kCoils, image + 2, 2, QXM_COM_COILS},
           {kSimuAddr, 2, image + 4, 4}}};
}

int storeAsync(DeviceConfig *record, char *image) {
  std::uint8_t inputs[2], coils[2];
  std::uint16_t simu[2];
  std::memcpy(inputs, image, 2);
  std::memcpy(coils, image + 2, 2);
  std::memcpy(simu, image + 4, 4);
  record->visu.simu.mode = simu[0];
  record->visu.simu.low = simu[1];
  return appendSample(record, inputs, coils, simu[0]);
}
} // namespace

int vdigitalGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, asyncBlocks(record), VDIGITAL_LED);
}

int vdigitalAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  return visuAsyncAnswer(record, kPage, asyncBlocks(record), record->visu.digitalAsyncImage, VDIGITAL_LED, storeAsync,
                         addr, count, buffer, error);
}

// ---- the panel ----

void vdigitalDisplayPanel(DeviceConfig *record) {
  iopageDisplay(record, kPage, VDIGITAL_TIMER, kInterval, vdigitalUpdateLanguage);
}

void vdigitalHidePanel(DeviceConfig *record) { iopageHide(record, kPage); }

void vdigitalClose(DeviceConfig *record, int closeHostWindow) {
  iopageClose(record, kPage, VDIGITAL_SIMU, vdigitalSimuMode, closeHostWindow);
}

int vdigitalMeterToFreeMeter(const DeviceConfig *record, KivDigitalSample *sample, const KivMetersSample *meters) {
  if (!record || !sample || !meters)
    return 0;
  // A digital-output channel record: reserved word, the meter type its pulses follow (7 a
  // device energy meter, 8 an I/O-module meter), the meter's offset within that type.
  constexpr int kDoutChannelBytes = 16, kMeterTypeWord = 1, kMeterOffsetWord = 2;
  constexpr int kDeviceMeters = 6;
  for (int i = 0; i < kSlots * kSlotChannels; ++i) {
    const int slot = i / kSlotChannels, channel = i % kSlotChannels;
    if (cdevinfoGetModuleType(record, slot) != KIV_MOD_DOUT)
      continue;
    const int type =
        static_cast<std::uint16_t>(moduleChannelWord(record, slot, channel, kDoutChannelBytes, kMeterTypeWord));
    const int offset =
        static_cast<std::uint16_t>(moduleChannelWord(record, slot, channel, kDoutChannelBytes, kMeterOffsetWord));
    if (type == 8) {
      // The I/O-module meters are two offset steps apart; low-tariff offsets (24 and up) name
      // no channel of this block.
      const int from = offset / 2;
      if (from < kSlots * kSlotChannels) {
        sample->meter1[i] = sample->meter1[from];
        sample->meter2[i] = sample->meter2[from];
        sample->exponent[i] = sample->exponent[from];
        sample->unit[i] = sample->unit[from];
      }
    } else if (type == 7) {
      const int exponent = vmetersExponent(*meters, 0);
      sample->exponent[i] = static_cast<std::uint16_t>(exponent);
      // Even high-tariff offsets only: a low-tariff offset (12 and up) or an odd one names no
      // device meter, so only the exponent follows.
      if (offset % 2 == 0 && offset / 2 < kDeviceMeters) {
        const int m = offset / 2;
        const int prefix = fw::unitGetSiCodeFromExponent(exponent + 2);
        sample->meter1[i] = static_cast<std::int32_t>(vmetersCount(*meters, m));
        sample->meter2[i] = static_cast<std::int32_t>(vmetersCount(*meters, kDeviceMeters + m));
        // Wh for the active-energy meters, varh for the reactive ones.
        sample->unit[i] = static_cast<std::uint16_t>(prefix + (m < 2 ? 968 : 969));
      }
    }
  }
  return kSlots * kSlotChannels;
}

int vdigitalUpdateTitle(DeviceConfig *record) { return iopageTitle(record, kPage, LW(584), LW(585)); }

void vdigitalUpdateLanguage(DeviceConfig *record) {
  visuSetPageLanguage(record, kPage, gLanguage, vdigitalUpdateTitle, vdigitalVisuToPanel);
}

int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (DeviceConfig *r = event == EVENT_COMMIT ? iopageRecord(panel, callbackData) : nullptr) {
    vdigitalSetInputControl(r, control);
    // STOP and CLOSE end a running forcing before the page stops or hides.
    if ((control == VDIGITAL_STOP || control == VDIGITAL_CLOSE) &&
        !iopageEndSimulation(r, kPage, VDIGITAL_SIMU, vdigitalSimuMode))
      return 0;
  }
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
