// The logic page of a Kiv device: reading the path states, the history, showing a sample with
// its trend, the check-box words and the commands (acknowledgement, bus bits, simulation).
#include "qxm/kiv/visu/vlogic.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/clogic.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/panels/vlogic.h"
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
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/logic.h>
#include <qxm/visu/traces.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 9;
constexpr int kStateAddr = 3918, kStateRegisters = 6; // state, alarm and acknowledge-state words
constexpr int kConfirmAddr = 3916, kBusAddr = 3924;
constexpr double kInterval = 2.0;
constexpr unsigned kRightSimulation = 0x200, kRightAcknowledge = 0x400;
constexpr int kWordTitle = LW(514);
static_assert(sizeof(KivVisuState::logicAsyncImage) == 2 * kStateRegisters);

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VLOGIC_DATE, -1, 0},   {core::kLangLabel, LW(54), &VLOGIC_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VLOGIC_START, -1, 0},  {core::kLangLabel, LW(81), &VLOGIC_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VLOGIC_CLOSE, -1, 0},  {core::kLangValue, LW(1129), &VLOGIC_SREL2, -1, 0},
    {core::kLangValue, LW(119), &VLOGIC_SALM1, -1, 0}, {core::kLangValue, LW(119), &VLOGIC_SALM1_2, -1, 0},
    {core::kLangLabel, LW(53), &VLOGIC_SIMU, -1, 0},   {core::kLangLabel, LW(569), &VLOGIC_CONFIRM, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

// The lamps and boxes in the order of the sample's words (state, alarm, acknowledge state,
// acknowledgement, simulated outputs), then the texts, in one row (a show asks all their
// revisions in one call), then the bus boxes: looked up once.
constexpr int kLampWords = 5, kAckWord = 3;
constexpr int kLamps = kLampWords * kVlogicPaths, kShownControls = kLamps + kVlogicPaths;
struct LogicControls {
  std::array<int, kShownControls> shown{};
  std::array<int, kVlogicBusBits> bus{};
  const int *lamps() const { return shown.data(); }
  const int *texts() const { return shown.data() + kLamps; }
};
const LogicControls &logicControls() {
  static const LogicControls c = [] {
    const VlogicFamilies &f = vlogicFamilies();
    LogicControls l;
    int k = 0;
    for (int *const *family : {f.ls, f.alm, f.quit, f.cfg, f.out, f.txt})
      for (int n = 0; n < kVlogicPaths; ++n)
        l.shown[static_cast<std::size_t>(k++)] = *family[n];
    for (int n = 0; n < kVlogicBusBits; ++n)
      l.bus[static_cast<std::size_t>(n)] = *f.bus[n];
    return l;
  }();
  return c;
}

// The revisions of count controls of the panel, 0 for each where the panel is gone (no
// control's revision is 0, so none of them then matches one kept).
void revisionsOf(int panel, const int *controls, int count, std::uint64_t *now) {
  if (GetCtrlRevisions(panel, controls, count, now) < 0)
    std::fill(now, now + count, std::uint64_t{0});
}

// The text slot the page wrote a path's text from, with the control's revision after.
struct TextShown {
  bool known = false;
  std::uint64_t revision = 0;
  char slot[kLogicTextBytes] = {};
};
// What the page set the lamps and boxes to (a word's bits, those known), each control's
// revision after.
struct LampsShown {
  std::array<std::uint32_t, kLampWords> bits{}, known{};
  std::array<std::uint64_t, kLampWords * kVlogicPaths> revisions{};
  std::array<TextShown, kVlogicPaths> texts{};
  // What the texts show by when a show last left them all known: the alarm word, the sample's
  // texts, each text's revision then. The same again with none moved leaves nothing to write.
  struct TextsKey {
    bool valid = false;
    std::uint32_t alarm = 0;
    char onText[kVlogicPaths][kLogicTextBytes] = {}, offText[kVlogicPaths][kLogicTextBytes] = {};
    std::array<std::uint64_t, kVlogicPaths> revisions{};
  } textsKey;
  // The acknowledgement boxes a reading found unchanged, for the show of that reading.
  std::uint32_t ackHeld = 0;
  // The bus boxes' ticks as last known (the page set them or read them), their revisions then.
  std::uint32_t busBits = 0, busKnown = 0;
  std::array<std::uint64_t, kVlogicBusBits> busRevisions{};
  // What the last show left on the panel.
  visu::ShowSeen seen;
};

// Kept per panel (a control made anew has a revision no control had before); dropped whole
// when it grows past what open pages hold.
LampsShown &lampsShown(int panel) {
  static std::map<int, LampsShown> shown;
  if (shown.size() >= 256 && !shown.count(panel))
    shown.clear();
  return shown[panel];
}

// Whether nothing but the page's reading lamp changed the panel since the page's last show
// ended: every control then holds what the page left in it, with the revision kept for it.
bool untouchedSinceShow(int panel, const LampsShown &shown) { return shown.seen.untouched(panel); }

// The ticks of a group of boxes: a box unchanged since its tick was last known holds that
// tick, which costs less to tell by its revision than to read; the others are read. A box read
// is known from then on where noteRead, else left for the show to set (and so to give its
// visibility again: the reading must not take in what other code did to it).
std::uint32_t readBoxes(int panel, const int *controls, int count, std::uint32_t &bits, std::uint32_t &known,
                        std::uint64_t *revisions, bool noteRead, bool untouched) {
  // Most readings find every box known and none moved: untouched (nothing changed the panel
  // since the last show) tells it without a question, else one comparison of the revisions
  // (a box gone reads 0, which no revision kept for a known box is).
  const std::uint32_t all = count >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
  if ((known & all) == all && untouched)
    return bits & all;
  // Reading a box leaves its revision: the one asked before the read is the one after.
  std::array<std::uint64_t, kVlogicPaths> now; // the first count filled by revisionsOf
  revisionsOf(panel, controls, count, now.data());
  if ((known & all) == all && std::memcmp(now.data(), revisions, static_cast<std::size_t>(count) * sizeof now[0]) == 0)
    return bits & all;
  std::uint32_t word = 0;
  for (int n = 0; n < count; ++n) {
    const std::uint32_t bit = std::uint32_t{1} << n;
    const std::uint64_t revision = now[static_cast<std::size_t>(n)];
    if ((known & bit) && revision != 0 && revision == revisions[n]) {
      word |= bits & bit;
      continue;
    }
    int ticked = 0;
    GetCtrlVal(panel, controls[n], &ticked);
    if (ticked)
      word |= bit;
    known &= ~bit;
    if (noteRead && revision != 0) {
      revisions[n] = revision;
      bits = ticked ? bits | bit : bits & ~bit;
      known |= bit;
    }
  }
  return word;
}

KivLogicSample *sampleAt(DeviceConfig *r, int index) {
  drivercore::History *h = visuHistory(r, kPage);
  return h && index >= 0 && index < h->count() ? reinterpret_cast<KivLogicSample *>(h->record(index)) : nullptr;
}

std::uint32_t packBoxes(DeviceConfig *r, int *const *boxes, int count) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return 0;
  std::uint32_t word = 0;
  for (int n = 0; n < count; ++n) {
    int ticked = 0;
    GetCtrlVal(panel, *boxes[n], &ticked);
    if (ticked)
      word |= std::uint32_t{1} << n;
  }
  return word;
}

void unpackBoxes(DeviceConfig *r, int *const *boxes, int count, std::uint32_t word) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  for (int n = 0; n < count; ++n)
    visu::vlogicSetLogicalValue(panel, *boxes[n], n, word);
}

int writeRegisters(DeviceConfig *r, int addr, int count, const std::uint16_t *words) {
  std::uint16_t copy[2] = {words[0], count > 1 ? words[1] : std::uint16_t{0}};
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, addr, count,
                        reinterpret_cast<char *>(copy));
}

int writeWord32(DeviceConfig *r, int addr, std::uint32_t word) {
  const std::uint16_t regs[2] = {static_cast<std::uint16_t>(word & 0xFFFF), static_cast<std::uint16_t>(word >> 16)};
  return writeRegisters(r, addr, 2, regs);
}

// The access gate of a command: 0 when the right is held; the gate's own result (a cancelled
// login 1, an error), -46 without the right. The record may be gone after the login popup:
// *record is then null.
int gate(DeviceConfig **record, unsigned right) {
  const RecordHandle h = kivHandleOf(*record);
  const int rc = csecureCheckAuthorized(*record, right, 2);
  if (!(*record = kivResolve(h)))
    return 0;
  if (rc < 0 || rc == 1)
    return rc;
  return ((*record)->loginRights & right) ? 0 : QXM_ERR_ACCESS_DENIED;
}

// A new sample from the six registers read: the header, the registers, then the rest from
// the record and the panel.
void show(DeviceConfig *record, int index, bool boxesHold);

int appendSample(DeviceConfig *r, char *image) {
  const int rc = visuAppendFilled(
      &r, kPage, [image](char *sample) { std::memcpy(sample + kSampleHeaderBytes, image, 2 * kStateRegisters); });
  if (rc < 0 || !r)
    return rc;
  vlogicGetAdditionalValues(r);
  // The newest sample's acknowledgement and bus ticks were read from the boxes just now.
  show(r, -1, panelOf(r) > 0);
  return 0;
}

int commit(DeviceConfig *r, int panel, int control) {
  const RecordHandle h = kivHandleOf(r);
  if (control == VLOGIC_CONFIRM) {
    const int rc = vlogicConfirmAlarms(r);
    if (!(r = kivResolve(h)))
      return 0;
    // Only a failed acknowledgement stops the page and is reported.
    if (rc < 0) {
      visuSetRunning(r, kPage, false);
      visuReport(r, kVisuActionReading, rc);
    }
    return 0;
  }
  if (control == VLOGIC_SIMU) {
    int on = 0;
    GetCtrlVal(panel, VLOGIC_SIMU, &on);
    if (!on)
      vlogicSimuMode(r, 0);
    return 0;
  }
  const VlogicFamilies &f = vlogicFamilies();
  if (visu::vlogicIsBusControl(control, f.bus)) {
    const int rc = vlogicSetBusValue(r);
    if (rc < 0 && (r = kivResolve(h)))
      visuReport(r, kVisuActionCommit, rc);
    return 0;
  }
  if (vLogicIsSimuControl(r, control)) {
    // A state box: its path joins the simulation; the results are not reported.
    vlogicSimuMode(r, 1);
    if ((r = kivResolve(h)))
      r->visu.logicInputControl = 0;
  }
  return 0;
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VLOGIC_ID_START, VLOGIC_ID_STOP, VLOGIC_ID_CLOSE, VLOGIC_ID_SLIDE, VLOGIC_ID_LED, VLOGIC_ID_TIMER};
  f.build = BuildVLOGIC;
  f.displayPanel = vlogicDisplayPanel;
  f.hidePanel = vlogicHidePanel;
  f.close = vlogicClose;
  f.visuToPanel = vlogicVisuToPanel;
  f.startValues = vlogicStartValues;
  f.getValues = vlogicGetValues;
  f.help = vlogicHelp;
  f.updateTitle = vlogicUpdateTitle;
  f.updateLanguage = vlogicUpdateLanguage;
  f.commit = commit;
  return f;
}();

} // namespace

const KivPageFunctions &vlogicFunctions() { return kFunctions; }

// ---- the check-box words ----

std::uint32_t vlogicGetConfirmCheckBoxes(DeviceConfig *record) {
  return packBoxes(record, vlogicFamilies().cfg, kVlogicPaths);
}
std::uint32_t vlogicGetStateCheckBoxes(DeviceConfig *record) {
  return packBoxes(record, vlogicFamilies().ls, kVlogicPaths);
}
std::uint32_t vlogicGetBusCheckBoxes(DeviceConfig *record) {
  return packBoxes(record, vlogicFamilies().bus, kVlogicBusBits);
}
void vlogicSetCheckBoxes(DeviceConfig *record, std::uint32_t word) {
  unpackBoxes(record, vlogicFamilies().cfg, kVlogicPaths, word);
}
void vlogicSetBusCheckBoxes(DeviceConfig *record, std::uint32_t word) {
  unpackBoxes(record, vlogicFamilies().bus, kVlogicBusBits, word & 0xFFF);
}

// ---- the commands ----

int vlogicConfirmAlarms(DeviceConfig *record) {
  // The ticks as they were when the button was pressed, before any login popup.
  const std::uint32_t word = vlogicGetConfirmCheckBoxes(record);
  if (const int g = gate(&record, kRightAcknowledge); g != 0 || !record)
    return g;
  const RecordHandle h = kivHandleOf(record);
  const int rc = writeWord32(record, kConfirmAddr, word);
  if (rc < 0)
    return rc;
  if ((record = kivResolve(h)))
    vlogicSetCheckBoxes(record, 0);
  return rc;
}

int vlogicSetBusValue(DeviceConfig *record) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  const std::uint16_t word = static_cast<std::uint16_t>(vlogicGetBusCheckBoxes(record));
  return writeRegisters(record, kBusAddr, 1, &word);
}

int vlogicSimuMode(DeviceConfig *record, int on) {
  if (const int g = gate(&record, kRightSimulation); g != 0 || !record)
    return g;
  const int input = record->visu.logicInputControl;
  KivSimulationWord &s = record->visu.simu;
  s.mode = static_cast<std::uint16_t>(on ? kSimuModeLogic : kSimuModeNone);
  if (on) {
    const VlogicFamilies &f = vlogicFamilies();
    for (int n = 0; n < kVlogicPaths; ++n)
      if (input > 0 && input == *f.ls[n]) {
        // Paths accumulate: a click adds its path, none removes one.
        if (n < 16)
          s.low = static_cast<std::uint16_t>(s.low | 1u << n);
        else
          s.high = static_cast<std::uint16_t>(s.high | 1u << (n - 16));
      }
  } else {
    s.low = 0;
    s.high = 0;
  }
  if (const std::optional<int> end = iopageWriteSimulation(record, kPage, VLOGIC_SIMU, 1, on))
    return *end;
  if (input <= 0)
    return 0;
  return writeWord32(record, kStateAddr, vlogicGetStateCheckBoxes(record));
}

int vLogicIsSimuControl(DeviceConfig *, int control) {
  if (control <= 0)
    return 0;
  if (control == VLOGIC_SIMU)
    return 1;
  for (int *ls : vlogicFamilies().ls)
    if (control == *ls)
      return 1;
  return 0;
}

void vlogicSetInputControl(DeviceConfig *record, int control) {
  if (record && vLogicIsSimuControl(record, control))
    record->visu.logicInputControl = control;
}

void vlogicSetSimuOut(int panel, int control, int bit, const KivLogicSample &sample) {
  visu::vlogicSetLogicalValue(panel, control, bit, sample.simu);
}

// ---- the history ----

bool vlogicAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vlogicStartValues(DeviceConfig *record) {
  return iopageStart(record, kPage, clogicReadData, clogicSetConfigToPanel, vlogicGetValues);
}

int vlogicGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vlogicGetValuesAsync(record);
  char image[2 * kStateRegisters] = {};
  return visuReadOneBlock(record, kStateAddr, kStateRegisters, image, appendSample);
}

int vlogicGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, kStateAddr, kStateRegisters, record->visu.logicAsyncImage,
                          sizeof record->visu.logicAsyncImage, VLOGIC_LED);
}

int vlogicAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  const VisuAsyncBlock block{kStateAddr, kStateRegisters, record->visu.logicAsyncImage, VLOGIC_LED, appendSample};
  return visuAsyncAnswer(record, kPage, block, addr, count, buffer, error);
}

void vlogicGetAdditionalValues(DeviceConfig *record) {
  drivercore::History *h = visuHistory(record, kPage);
  if (!h || h->count() == 0)
    return;
  auto *s = reinterpret_cast<KivLogicSample *>(h->record(h->count() - 1));
  // Texts, masks and simulated outputs come from the record, so a sample taken without a panel
  // is complete but for the boxes (0 then).
  const KivLogicBlock &logic = record->p.logic;
  static_assert(sizeof s->onText == sizeof logic.onText && sizeof s->offText == sizeof logic.offText);
  std::memcpy(s->onText, logic.onText, sizeof s->onText);
  std::memcpy(s->offText, logic.offText, sizeof s->offText);
  s->alarmMask = 0;
  s->ackMask = 0;
  for (int n = 0; n < kVlogicPaths; ++n) {
    if (logic.state[n] & kStateAlarm)
      s->alarmMask |= std::uint32_t{1} << n;
    if (logic.state[n] & kStateQuitt)
      s->ackMask |= std::uint32_t{1} << n;
  }
  s->simu = std::uint32_t{record->visu.simu.high} << 16 | record->visu.simu.low;
  s->ack = 0;
  s->bus = 0;
  if (const int panel = panelOf(record); panel > 0) {
    LampsShown &shown = lampsShown(panel);
    const LogicControls &c = logicControls();
    const std::size_t ack = static_cast<std::size_t>(kAckWord);
    const bool untouched = untouchedSinceShow(panel, shown);
    s->ack = readBoxes(panel, c.lamps() + ack * kVlogicPaths, kVlogicPaths, shown.bits[ack], shown.known[ack],
                       &shown.revisions[ack * kVlogicPaths], false, untouched);
    shown.ackHeld = shown.known[ack];
    s->bus = static_cast<std::uint16_t>(readBoxes(panel, c.bus.data(), kVlogicBusBits, shown.busBits, shown.busKnown,
                                                  shown.busRevisions.data(), true, untouched));
  }
}

// ---- showing a sample ----

bool vlogicVisibleControls(DeviceConfig *record, const KivLogicSample *sample) {
  const int panel = panelOf(record);
  if (panel <= 0 || !sample)
    return false;
  // The two masks alone decide what shows: every sample would hide and show all rows again.
  struct Masks {
    std::uint32_t alarm, ack;
    bool operator==(const Masks &) const = default;
  };
  static visu::AppliedKeys<Masks> shownMasks;
  if (!shownMasks.take(panel, Masks{sample->alarmMask, sample->ackMask}))
    return false;
  const VlogicFamilies &f = vlogicFamilies();
  for (int n = 0; n < kVlogicPaths; ++n) {
    const int visible = (sample->alarmMask >> n) & 1;
    SetCtrlAttribute(panel, *f.alm[n], ATTR_VISIBLE, visible);
    SetCtrlAttribute(panel, *f.txt[n], ATTR_VISIBLE, visible);
  }
  for (int n = 0; n < kVlogicPaths; ++n) {
    const int visible = (sample->ackMask >> n) & 1;
    SetCtrlAttribute(panel, *f.cfg[n], ATTR_VISIBLE, visible);
    SetCtrlAttribute(panel, *f.quit[n], ATTR_VISIBLE, visible);
  }
  return true;
}

namespace {

std::uint32_t stateAt(const drivercore::History &h, int j) {
  std::uint32_t state = 0;
  std::memcpy(&state, h.record(j) + offsetof(KivLogicSample, state), sizeof state);
  return state;
}

// A path's level by a sample's state word: three units a path, two high when its state is on.
signed char logicLevel(std::uint32_t state, int path) {
  return static_cast<signed char>(3 * path + (((state >> path) & 1) ? 2 : 0));
}

} // namespace

std::vector<signed char> vlogicTrace(DeviceConfig *record, int path) {
  const drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  // Sized to the history as it is now: a load of fewer samples than later readings add
  // never leaves the trace short.
  std::vector<signed char> levels(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j)
    levels[static_cast<std::size_t>(j)] = logicLevel(stateAt(*h, j), path);
  return levels;
}

void vlogicDrawPlot(DeviceConfig *record) {
  const int panel = panelOf(record);
  const drivercore::History *h = visuHistory(record, kPage);
  if (panel <= 0 || !h)
    return;
  static const std::array<visu::Trace, kVlogicPaths> traces = [] {
    std::array<visu::Trace, kVlogicPaths> t{};
    for (int path = 0; path < kVlogicPaths; ++path)
      t[static_cast<std::size_t>(path)] = {path, 0x0000FF, VAL_THIN_STEP};
    return t;
  }();
  // A reading asks every path for the newest sample's level: its state word is taken once.
  const int newest = h->count() - 1;
  const std::uint32_t newestState = newest >= 0 ? stateAt(*h, newest) : 0;
  visu::drawTraces(panel, VLOGIC_GRAPH, *h, traces, [h, newest, newestState](int path, int j) {
    return logicLevel(j == newest ? newestState : stateAt(*h, j), path);
  });
}

void vlogicVisuToPanel(DeviceConfig *record, int index) { show(record, index, false); }

namespace {
// Shows the sample at index; boxesHold: the acknowledgement and bus boxes hold its ticks
// already (they were read into the newest sample a moment ago), so they are not set again.
void show(DeviceConfig *record, int index, bool boxesHold) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const bool kept = visuPanelKeptThrough(panel, [&] { vlogicUpdateTitle(record); });
  if (!kept)
    boxesHold = false;
  LampsShown &shown = lampsShown(panel);
  // Asked before the show's own writes below: they move the content revision themselves.
  bool untouched = kept && untouchedSinceShow(panel, shown);
  drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  // An empty history shows nothing: the controls keep what they show.
  if (count <= 0)
    return;
  const int at = visuSlideTo(panel, VLOGIC_SLIDE, count, index);
  // Only the newest sample holds what was read into the boxes.
  if (at != count - 1)
    boxesHold = false;
  const KivLogicSample *s = sampleAt(record, at);
  // New masks re-dress lamps and texts: their revisions are then no longer those kept.
  if (vlogicVisibleControls(record, s))
    untouched = false;
  vlogicDrawPlot(record);
  // The cursor marks the sample shown, the newest too.
  SetGraphCursor(panel, VLOGIC_GRAPH, 1, static_cast<double>(at), 0.0);
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VLOGIC_DATE, VLOGIC_TIME, s->stamp, 1);
  const LogicControls &c = logicControls();
  const std::uint32_t words[kLampWords] = {s->state, s->alarm, s->ackState, s->ack, s->simu};
  // The lamps and boxes: each is set only when it is not known to hold its bit, that is when
  // something changed it since this page set it (the user's click, other code) or its bit
  // differs; setting 160 held values on every tick costs more than asking their revisions. A
  // control found changed is given its visibility again too (the alarm lamps and texts by the
  // alarm mask, the acknowledgement lamps and boxes by the acknowledge mask): the masks alone
  // tell vlogicVisibleControls nothing of a control shown or hidden by other code. A box the
  // user ticked since holds the bit read from it a moment ago: setting it changes nothing.
  // Asked once for all the lamps, boxes and texts: what the loops below set changes only the
  // control set, whose revision is then asked again.
  // The acknowledgement boxes held (boxesHold) were asked by the reading a moment ago and are
  // not asked again: their entries read 0, which matches no revision kept.
  std::array<std::uint64_t, kShownControls> now; // filled whole below
  if (untouched) {
    // Nothing changed the panel since the last show: each control's revision is the one kept
    // (for a control not known to hold its bit or text the entry is not looked at: it is set).
    std::copy(shown.revisions.begin(), shown.revisions.end(), now.begin());
    for (int n = 0; n < kVlogicPaths; ++n)
      now[static_cast<std::size_t>(kLamps + n)] = shown.texts[static_cast<std::size_t>(n)].revision;
  } else if (boxesHold) {
    constexpr int kAckFirst = kAckWord * kVlogicPaths, kAckEnd = kAckFirst + kVlogicPaths;
    revisionsOf(panel, c.shown.data(), kAckFirst, now.data());
    std::fill(&now[kAckFirst], &now[kAckEnd], std::uint64_t{0});
    revisionsOf(panel, c.shown.data() + kAckEnd, kShownControls - kAckEnd, &now[kAckEnd]);
  } else {
    revisionsOf(panel, c.shown.data(), kShownControls, now.data());
  }
  for (int w = 0; w < kLampWords; ++w) {
    const std::uint32_t word = words[w];
    std::uint32_t &bits = shown.bits[static_cast<std::size_t>(w)], &known = shown.known[static_cast<std::size_t>(w)];
    const std::uint32_t unsure = ~known | (bits ^ word);
    const std::uint32_t *visibleMask = w == 1 ? &s->alarmMask : w == 2 || w == 3 ? &s->ackMask : nullptr;
    // The boxes the reading found unchanged a moment ago, nothing having reached the panel since.
    const std::uint32_t checked = boxesHold && w == kAckWord ? shown.ackHeld : 0;
    // First the controls to ask, then those found changed or not known to hold their bit set.
    const std::uint32_t ask = ~unsure & ~checked;
    const int *controls = c.lamps() + w * kVlogicPaths;
    std::uint64_t *revisions = &shown.revisions[static_cast<std::size_t>(w * kVlogicPaths)];
    const std::uint64_t *asked = &now[static_cast<std::size_t>(w * kVlogicPaths)];
    // A control gone reads 0, which no revision kept for a known control is: it is set. Most
    // ticks nothing moved, which one comparison of the whole word's revisions tells.
    std::uint32_t moved = 0;
    if (ask && std::memcmp(asked, revisions, kVlogicPaths * sizeof *asked) != 0)
      for (int n = 0; n < kVlogicPaths; ++n)
        moved |= static_cast<std::uint32_t>(asked[n] != revisions[n]) << n;
    std::uint32_t stale = unsure | (ask & moved);
    for (; stale; stale &= stale - 1) {
      const int n = std::countr_zero(stale);
      const std::uint32_t bit = std::uint32_t{1} << n;
      visu::vlogicSetLogicalValue(panel, controls[n], n, word);
      if (visibleMask)
        SetCtrlAttribute(panel, controls[n], ATTR_VISIBLE, static_cast<int>((*visibleMask >> n) & 1u));
      bits = (bits & ~bit) | (word & bit);
      if (GetCtrlRevision(panel, controls[n], &revisions[n]) >= 0)
        known |= bit;
      else
        known &= ~bit;
    }
  }
  // The texts likewise: written only when the text differs from the one the page wrote or the
  // control changed since (then shown by the alarm mask again).
  LampsShown::TextsKey &key = shown.textsKey;
  static_assert(sizeof key.onText == sizeof s->onText && sizeof key.offText == sizeof s->offText);
  const bool textsHold = key.valid && key.alarm == s->alarm &&
                         std::memcmp(key.revisions.data(), &now[kLamps], sizeof key.revisions) == 0 &&
                         std::memcmp(key.onText, s->onText, sizeof key.onText) == 0 &&
                         std::memcmp(key.offText, s->offText, sizeof key.offText) == 0;
  for (int n = 0; n < kVlogicPaths && !textsHold; ++n) {
    const char *slot = ((s->alarm >> n) & 1) ? s->onText[n] : s->offText[n];
    const int control = c.texts()[n];
    TextShown &t = shown.texts[static_cast<std::size_t>(n)];
    const std::uint64_t revision = now[static_cast<std::size_t>(kLamps + n)];
    // The whole slot compared: what follows a shorter text's end mark differing only writes
    // the same text again.
    if (t.known && revision != 0 && revision == t.revision && std::memcmp(t.slot, slot, kLogicTextBytes) == 0)
      continue;
    // A 20-character text fills its slot without an end mark.
    const std::string text(slot, strnlen(slot, kLogicTextBytes));
    SetCtrlVal(panel, control, text.c_str());
    SetCtrlAttribute(panel, control, ATTR_VISIBLE, static_cast<int>((s->alarmMask >> n) & 1u));
    std::memcpy(t.slot, slot, kLogicTextBytes);
    t.known = GetCtrlRevision(panel, control, &t.revision) >= 0;
  }
  if (!textsHold) {
    bool textsKnown = true;
    for (int n = 0; n < kVlogicPaths; ++n) {
      const TextShown &t = shown.texts[static_cast<std::size_t>(n)];
      textsKnown = textsKnown && t.known;
      key.revisions[static_cast<std::size_t>(n)] = t.revision;
    }
    key.valid = textsKnown;
    key.alarm = s->alarm;
    std::memcpy(key.onText, s->onText, sizeof key.onText);
    std::memcpy(key.offText, s->offText, sizeof key.offText);
  }
  shown.ackHeld = 0;
  if (!boxesHold) {
    vlogicSetBusCheckBoxes(record, s->bus);
    // Read again at the next reading.
    shown.busKnown = 0;
  }
  shown.seen.ended(panel);
}
} // namespace

// ---- the panel ----

void vlogicDisplayPanel(DeviceConfig *record) {
  iopageDisplay(record, kPage, VLOGIC_TIMER, kInterval, vlogicUpdateLanguage);
  vlogicVisuToPanel(record, -1);
}

void vlogicHidePanel(DeviceConfig *record) { iopageHide(record, kPage); }

void vlogicClose(DeviceConfig *record, int closeHostWindow) {
  iopageClose(record, kPage, VLOGIC_SIMU, vlogicSimuMode, closeHostWindow);
}

int vlogicHelp(int, int, int, int) { return 0; }

int vlogicUpdateTitle(DeviceConfig *record) { return iopageTitle(record, kPage, kWordTitle); }

void vlogicUpdateLanguage(DeviceConfig *record) { visuSetPageLanguage(record, kPage, gLanguage, vlogicUpdateTitle); }

int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (DeviceConfig *r = event == EVENT_COMMIT ? iopageRecord(panel, callbackData) : nullptr) {
    vlogicSetInputControl(r, control);
    // STOP and CLOSE end a running simulation before the page stops or hides.
    if ((control == VLOGIC_STOP || control == VLOGIC_CLOSE) &&
        !iopageEndSimulation(r, kPage, VLOGIC_SIMU, vlogicSimuMode))
      return 0;
  }
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
