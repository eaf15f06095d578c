// The measured-values page of a Kiv device: reading, the history, the display with the
// connection check and the phasor diagram, the layout by network form.
#include "qxm/kiv/visu/vmeas.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/panels/vmeas.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/visu.h"
#include "qxm/kiv/visu/zeiger.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 1;
constexpr int kBlockAddr = 99, kBlockRegisters = 88, kUnbalanceAddr = 189;
constexpr int kImageBytes = 180; // the 88 registers, the unbalance word, room for the range code
constexpr int kWordTitle = LW(609);
constexpr unsigned kAsyncBlock = 0x1, kAsyncUnbalance = 0x2, kAsyncPending = 0x1000, kAsyncError = 0x2000;

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMEAS_DATE, -1, 0},      {core::kLangLabel, LW(54), &VMEAS_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMEAS_START, -1, 0},     {core::kLangLabel, LW(81), &VMEAS_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMEAS_CLOSE, -1, 0},     {core::kLangLabel, LW(677), &VMEAS_ANSCHL, -1, 0},
    {core::kLangValue, LW(676), &VMEAS_SKLEMM, -1, 0},   {core::kLangValue, LW(678), &VMEAS_SOPEN, -1, 0},
    {core::kLangValue, LW(679), &VMEAS_SVERT, -1, 0},    {core::kLangValue, LW(680), &VMEAS_SVERP, -1, 0},
    {core::kLangValue, LW(647), &VMEAS_SNULL, -1, 0},    {core::kLangOnText, LW(37), &VMEAS_ANSCHL, -1, 0},
    {core::kLangOffText, LW(681), &VMEAS_ANSCHL, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

// The register image (88 + 1 registers) as a new sample; the header written by the shared
// append, the rest zero until the range code is put in.
int appendSample(DeviceConfig *r, const char *image) {
  const int rc = visuAppendReading(&r, kPage, image, kSampleHeaderBytes, 2 * kBlockRegisters + 2, nullptr);
  if (rc < 0 || !r)
    return rc;
  vmeasGetConfigData(r);
  vmeasVisuToPanel(r, -1);
  return 0;
}

int readBlock(const DeviceConfig *r, int addr, int count, char *into) {
  return fw::cviGetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, addr, count, into);
}

int commit(DeviceConfig *r, int, int control) {
  if (control == VMEAS_ID_ANSCHL)
    vmeasVisuToPanel(r, -1);
  return 0;
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VMEAS_ID_START, VMEAS_ID_STOP, VMEAS_ID_CLOSE, VMEAS_ID_SLIDE, VMEAS_ID_LED, VMEAS_ID_TIMER};
  // A start that found a changed fitting read the set as a whole: the page is shown again and
  // started once more.
  f.deferredRestart = true;
  f.build = BuildVMEAS;
  f.displayPanel = vmeasDisplayPanel;
  f.hidePanel = vmeasHidePanel;
  f.visuToPanel = vmeasVisuToPanel;
  f.startValues = vmeasStartValues;
  f.getValues = vmeasGetValues;
  f.help = vmeasHelp;
  f.updateTitle = vmeasUpdateTitle;
  f.updateLanguage = vmeasUpdateLanguage;
  f.visibleControls = vmeasLayout;
  f.commit = commit;
  return f;
}();

} // namespace

const KivPageFunctions &vmeasFunctions() { return kFunctions; }

// ---- the connection check ----

KivConnectionCheckCode vmeasGetAnschlErr(const KivMeasSample *s) {
  if (!s)
    return 0;
  const float un = s->uNenn, in = s->iNenn;
  const float uph = 0.2f * static_cast<float>(un / 1.7320508f), ul = 0.2f * un,
              uh = 0.2f * static_cast<float>(un / 2.0f), imin = 0.02f * in;
  const float *v = s->v;
  const int unb = s->unbalance;
  std::uint32_t code = 0;
  // Strictly below; a value that is not a number is never below and never negative.
  const auto below = [&code](float x, float limit, std::uint32_t bits) {
    if (x < limit)
      code |= bits;
  };
  const auto negative = [&code](float x, std::uint32_t bits) {
    if (x < 0.0f)
      code |= bits;
  };
  const auto lineVoltages = [&] {
    below(v[kmU12], ul, 0x801);
    below(v[kmU23], ul, 0x1001);
    below(v[kmU31], ul, 0x2001);
  };
  const auto smallUnbalance = [&] {
    if (unb < 100)
      code &= ~0x20u;
  };
  switch (s->system & 0xFF) {
  case 0:
    below(v[kmU], uph, 0x101);
    below(v[kmI], imin, 0x4002);
    negative(v[kmP], 0x60);
    break;
  case 5:
    below(v[kmU1N], uh, 0x101);
    below(v[kmU2N], uh, 0x201);
    below(v[kmI1], imin, 0x4002);
    below(v[kmI2], imin, 0x8002);
    negative(v[kmP1], 0x900000);
    negative(v[kmP2], 0x1200000);
    break;
  case 1:
  case 17:
  case 33:
  case 49:
    lineVoltages();
    below(v[kmI], imin, 0x2);
    negative(v[kmP], 0x60);
    smallUnbalance();
    break;
  case 2:
    below(v[kmU], ul, 0x1);
    below(v[kmI], imin, 0x2);
    negative(v[kmP], 0x60);
    smallUnbalance();
    break;
  case 3:
  case 19:
    lineVoltages();
    below(v[kmI1], imin, 0x4002);
    below(v[kmI2], imin, 0x8002);
    below(v[kmI3], imin, 0x10002);
    negative(v[kmP], 0x60);
    smallUnbalance();
    break;
  case 4:
  case 20: {
    const float mean = v[kmUMEAN];
    const float u[3] = {v[kmU1N], v[kmU2N], v[kmU3N]};
    for (int k = 0; k < 3; ++k) {
      below(u[k], uph, 0x100u << k | 1);
      below(u[k], 0.6f * mean, 0x100u << k | 1);
    }
    lineVoltages();
    below(v[kmI1], imin, 0x4002);
    below(v[kmI2], imin, 0x8002);
    below(v[kmI3], imin, 0x10002);
    negative(v[kmP1], 0x900000);
    negative(v[kmP2], 0x1200000);
    negative(v[kmP3], 0x2400000);
    if (unb > 400 && unb < 600) {
      code |= 0x80;
      const float lo = 0.84f * mean, hi = 1.08f * mean;
      if (u[0] < lo && u[1] > hi && u[2] > hi)
        code |= 0x4000080;
      if (u[0] > hi && u[1] < lo && u[2] > hi)
        code |= 0x8000080;
      if (u[0] > hi && u[1] > hi && u[2] < lo)
        code |= 0x10000080;
    }
    if (unb > 900) {
      code |= 0x4;
      const float pf = v[kmPF], pf1 = v[kmPF1], pf2 = v[kmPF2], pf3 = v[kmPF3];
      if (visu::equalCosPhi(pf1, 1.0f, pf2, -0.5f, pf3, -0.5f, pf, 0.0f))
        code |= 0x40004;
      if (visu::equalCosPhi(pf1, -0.5f, pf2, -0.5f, pf3, 1.0f, pf, 0.0f))
        code |= 0x20004;
      if (visu::equalCosPhi(pf1, -0.5f, pf2, 1.0f, pf3, -0.5f, pf, 0.0f))
        code |= 0x80004;
    }
    if (unb < 100)
      code &= 0xff81ffffu;
    break;
  }
  default: break;
  }
  // A missing line voltage alone is told by bit 0; its own bits only beside a phase voltage.
  if (!(code & 0x700))
    code &= ~0x3800u;
  if (unb > 900)
    code |= 0x4;
  if (code & kCheckOpen)
    return code & kCheckOpen;
  if (code & kCheckNeutral)
    return code & 0xfc01ff93u;
  if (code & kCheckSwapped)
    return code & 0xfc0fff9fu;
  return code;
}

namespace {
// What each value and unit control of a panel was last given, by control id (the page's ids
// stay below this; one above is written every time): the value bit for bit (a -0 is not a 0)
// or the unit's prefix, and the control's revision after. A control is written again when it
// would be given something else, or when anything changed it since (other code, a start):
// then with its decimals, as the page gave them.
constexpr std::size_t kValueControls = 160;
constexpr std::uint64_t kUnknown = ~std::uint64_t{0}; // no control has this revision
struct ShownValues {
  std::array<std::uint64_t, kValueControls> bits{};
  std::array<std::uint64_t, kValueControls> revision;
  ShownValues() { revision.fill(kUnknown); }
  // Set for a show when nothing but the reading lamp changed the panel since the last show
  // ended: every control given something then holds it, and no revision need be asked.
  bool untouched = false;
  visu::ShowSeen seen;
  enum Need { kNothing, kValue, kAll };
  // What the control needs for the value: nothing, the value alone (it holds the page's
  // decimals), or the value and its decimals.
  Need need(int panel, int control, std::uint64_t b) const {
    if (!holds(panel, control))
      return kAll;
    return bits[static_cast<std::size_t>(control)] == b ? kNothing : kValue;
  }
  // Whether the control holds what the page gave it last, nothing having changed it since.
  bool holds(int panel, int control) const {
    if (control < 0 || control >= static_cast<int>(kValueControls))
      return false;
    const auto n = static_cast<std::size_t>(control);
    std::uint64_t now = 0;
    return revision[n] != kUnknown && (untouched || (GetCtrlRevision(panel, control, &now) >= 0 && now == revision[n]));
  }
  // A show begins (after the title, which may reach the host) or ends.
  void showBegins(int panel) { untouched = seen.untouched(panel); }
  void showEnds(int panel) {
    untouched = false;
    seen.ended(panel);
  }
  // After the control was written.
  void given(int panel, int control, std::uint64_t b) {
    if (control < 0 || control >= static_cast<int>(kValueControls))
      return;
    const auto n = static_cast<std::size_t>(control);
    bits[n] = b;
    if (GetCtrlRevision(panel, control, &revision[n]) < 0)
      revision[n] = kUnknown;
  }
};
ShownValues &shownValues(int panel) {
  static visu::PanelKeys<ShownValues> values;
  return values.entry(panel);
}

// What the lamps of a panel were set for: the switch and the check code decide them (a code
// with open inputs leaves the names as the code before gave them, so the same code again
// changes nothing either), and nothing else on the page sets them.
struct LampsKey {
  bool on;
  KivConnectionCheckCode code;
  bool operator==(const LampsKey &) const = default;
};
// The controls only the lamps write, and their revisions after the lamps were last set.
constexpr int *kLampControls[] = {&VMEAS_SKLEMM, &VMEAS_KLED,  &VMEAS_ST1,   &VMEAS_ST2,   &VMEAS_ST3, &VMEAS_ST4,
                                  &VMEAS_SOPEN,  &VMEAS_SVERT, &VMEAS_SVERP, &VMEAS_SNULL, &VMEAS_SOK, &VMEAS_SPERC};
// The values whose labels (colour, name) and, for the unbalance, visibility the lamps set: as
// the page writes their values too, their revisions are those the values left (ShownValues).
constexpr int *kLampValues[] = {&VMEAS_U1N, &VMEAS_U2N, &VMEAS_U3N, &VMEAS_U12, &VMEAS_U23,
                                &VMEAS_U31, &VMEAS_I1,  &VMEAS_I2,  &VMEAS_I3,  &VMEAS_UNBU};
struct LampsShown {
  LampsKey key{};
  bool known = false;
  std::uint64_t revision[std::size(kLampControls)] = {};
};
bool unchangedSince(int panel, int control, std::uint64_t revision) {
  std::uint64_t now = 0;
  return GetCtrlRevision(panel, control, &now) >= 0 && now == revision;
}
void setLamps(int panel, int on, KivConnectionCheckCode code);
LampsShown &shownLamps(int panel) {
  static visu::PanelKeys<LampsShown> keys;
  return keys.entry(panel);
}
} // namespace

void vmeasAnschlToPanel(int panel, KivConnectionCheckCode code) {
  int on = 0;
  GetCtrlVal(panel, VMEAS_ANSCHL, &on);
  if (!on)
    code = 0;
  // Set again when the switch or the code changed, or when something changed a lamp or a
  // labelled value since (its revision then not the one the page left).
  LampsShown &lamps = shownLamps(panel);
  const LampsKey key{on != 0, code};
  const ShownValues &given = shownValues(panel);
  bool held = lamps.known && lamps.key == key;
  for (std::size_t k = 0; held && !given.untouched && k < std::size(kLampControls); ++k)
    held = unchangedSince(panel, *kLampControls[k], lamps.revision[k]);
  for (std::size_t k = 0; held && k < std::size(kLampValues); ++k)
    held = given.holds(panel, *kLampValues[k]);
  if (held)
    return;
  setLamps(panel, on, code);
  lamps.key = key;
  lamps.known = true;
  for (std::size_t k = 0; k < std::size(kLampControls); ++k)
    if (GetCtrlRevision(panel, *kLampControls[k], &lamps.revision[k]) < 0)
      lamps.known = false;
}

namespace {
void setLamps(int panel, int on, KivConnectionCheckCode code) {
  for (int c : {VMEAS_SKLEMM, VMEAS_KLED, VMEAS_ST1, VMEAS_ST2, VMEAS_ST3, VMEAS_ST4, VMEAS_SOPEN, VMEAS_SVERT,
                VMEAS_SVERP, VMEAS_SNULL})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, on ? 1 : 0);
  SetCtrlAttribute(panel, VMEAS_SOK, ATTR_VISIBLE, on && code == 0 ? 1 : 0);
  SetCtrlAttribute(panel, VMEAS_UNBU, ATTR_VISIBLE, 0);
  SetCtrlAttribute(panel, VMEAS_SPERC, ATTR_VISIBLE, 0);
  SetCtrlVal(panel, VMEAS_KLED, code != 0 ? 1 : 0);
  SetCtrlVal(panel, VMEAS_ST1, (code & kCheckOpen) ? 1 : 0);
  SetCtrlVal(panel, VMEAS_ST2, (code & kCheckSwapped) ? 1 : 0);
  SetCtrlVal(panel, VMEAS_ST3, (code & kCheckPolarity) ? 1 : 0);
  SetCtrlVal(panel, VMEAS_ST4, (code & kCheckNeutral) ? 1 : 0);
  const struct {
    int control;
    std::uint32_t mask;
  } labels[] = {{VMEAS_U1N, 0x41a0100}, {VMEAS_U2N, 0x8260200}, {VMEAS_U3N, 0x104c0400},
                {VMEAS_U12, 0x20800},   {VMEAS_U23, 0x41000},   {VMEAS_U31, 0x82000},
                {VMEAS_I1, 0x804000},   {VMEAS_I2, 0x1008000},  {VMEAS_I3, 0x2010000}};
  for (const auto &l : labels)
    visu::SerErrLabel(panel, l.control, l.mask, code);
  if (code & kCheckOpen)
    return;
  visu::SetUxNLabel(panel, VMEAS_U1N, code, 1u << 17, 1u << 19, "U2N", "U3N", "U1N");
  visu::SetUxNLabel(panel, VMEAS_U2N, code, 1u << 17, 1u << 18, "U1N", "U3N", "U2N");
  visu::SetUxNLabel(panel, VMEAS_U3N, code, 1u << 18, 1u << 19, "U2N", "U1N", "U3N");
}
} // namespace

// ---- the page ----

bool vmeasAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vmeasFreqRange(const DeviceConfig *record) { return record ? cdefinfoGetFreqRange(record) : 0; }

int vmeasStartValues(DeviceConfig *record) {
  // A changed fitting is read as a whole (the start answers -30 then); the device information
  // alone would bring the new modules under the old modules' blocks. The device information and
  // the measurement block come into the record together or not at all.
  const auto read = [](DeviceConfig *r) { return cdevinfoReadForStart(r, {cdevinfoReadData, cmeasReadData}, true); };
  return visuStartPage(record, kPage, {read, cmeasSetConfigToPanel, vmeasVisibleControls, vmeasGetValues});
}

int vmeasGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vmeasGetValuesAsync(record);
  char image[kImageBytes] = {};
  const RecordHandle h = kivHandleOf(record);
  int rc = readBlock(record, kBlockAddr, kBlockRegisters, image);
  if (const std::optional<int> end = visuReadEnd(rc, h, record))
    return *end;
  rc = readBlock(record, kUnbalanceAddr, 1, image + 2 * kBlockRegisters);
  if (const std::optional<int> end = visuReadEnd(rc, h, record))
    return *end;
  const int appended = appendSample(record, image);
  return appended < 0 ? appended : rc;
}

int vmeasGetValuesAsync(DeviceConfig *record) {
  unsigned &flags = record->visu.asyncFlags[kPage];
  if (flags)
    return 0;
  char *image = record->visu.measAsyncImage;
  std::memset(image, 0, sizeof record->visu.measAsyncImage);
  flags = kAsyncPending;
  const int panel = panelOf(record);
  if (panel > 0)
    SetCtrlVal(panel, VMEAS_LED, 1);
  const int addr = utilsGetDevAddr(*record);
  int rc = fw::cviGetDataAsync(devGeraeteID, visuParamType(kPage), addr, QXM_COM_HOLDING, kBlockAddr, kBlockRegisters,
                               image);
  if (rc >= 0)
    rc = fw::cviGetDataAsync(devGeraeteID, visuParamType(kPage), addr, QXM_COM_HOLDING, kUnbalanceAddr, 1,
                             image + 2 * kBlockRegisters);
  if (rc < 0) {
    std::printf("\r\nError : %d ", rc);
    std::fflush(stdout);
    flags = 0;
    return rc;
  }
  if (panel > 0)
    SetCtrlVal(panel, VMEAS_LED, 1);
  return rc;
}

int vmeasAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  unsigned &flags = record->visu.asyncFlags[kPage];
  // An answer whose request was given up (the flag word back to 0) changes nothing.
  if (!(flags & kAsyncPending))
    return 0;
  char *image = record->visu.measAsyncImage;
  const auto take = [&](int offset, int registers, unsigned bit) {
    if (error < 0)
      flags |= kAsyncError;
    else if (buffer && count > 0)
      std::memcpy(image + offset, buffer, 2u * static_cast<std::size_t>(count < registers ? count : registers));
    flags |= bit;
  };
  if (addr == kBlockAddr)
    take(0, kBlockRegisters, kAsyncBlock);
  else if (addr == kUnbalanceAddr)
    take(2 * kBlockRegisters, 1, kAsyncUnbalance);
  else
    return 0;
  if ((flags & 0xF) != (kAsyncBlock | kAsyncUnbalance))
    return 0;
  const bool failed = flags & kAsyncError;
  flags = 0;
  if (failed)
    return 0;
  const RecordHandle h = kivHandleOf(record);
  const int rc = appendSample(record, image);
  return visuAsyncStored(kivResolve(h), kPage, VMEAS_LED, rc);
}

void vmeasGetConfigData(DeviceConfig *record) {
  drivercore::History *h = visuHistory(record, kPage);
  if (!h || h->count() <= 0)
    return;
  const std::int16_t code = static_cast<std::int16_t>(vmeasFreqRange(record));
  std::memcpy(h->record(h->count() - 1) + offsetof(KivMeasSample, freqRange), &code, 2);
}

void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference) {
  visu::vmeasValueToControl(panel, control, value, prefixIndex, reference);
}

namespace {
// The decimals last set on each panel's values, by what decides them (see visu::DecimalsKey).
visu::AppliedKeys<visu::DecimalsKey> &shownDecimals() {
  static visu::AppliedKeys<visu::DecimalsKey> keys;
  return keys;
}
} // namespace

void vmeasFrequencyText(char (&text)[32], double frequency) { visu::FrequencyText(text, sizeof text, frequency); }

void vmeasLayout(DeviceConfig *record, int netForm) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  KivMeasTypeView view = meastypeView(*record);
  view.netForm = netForm;
  const auto valid = [&view](int q) { return cmeasValid(view, 1, q) != 0; };
  const auto show = [panel](std::initializer_list<int> controls, bool visible) {
    for (int c : controls)
      SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible ? 1 : 0);
  };
  const bool single = netForm == 0;
  show({VMEAS_U, VMEAS_UU}, !single && valid(0));
  show({VMEAS_I, VMEAS_UI}, !single && valid(16));
  show({VMEAS_IB}, !single && valid(26));
  show({VMEAS_U1N, VMEAS_UU1N}, single || valid(2));
  show({VMEAS_I1, VMEAS_UI1}, single || valid(18));
  show({VMEAS_IB1}, single || valid(28));
  const struct {
    int a, b, q;
  } rows[] = {{VMEAS_U2N, VMEAS_UU2N, 4},
              {VMEAS_U3N, VMEAS_UU3N, 6},
              {VMEAS_U12, VMEAS_UU12, 8},
              {VMEAS_U23, VMEAS_UU23, 10},
              {VMEAS_U31, VMEAS_UU31, 12},
              {VMEAS_UNE, VMEAS_UUNE, 14},
              {VMEAS_I2, VMEAS_UI2, 20},
              {VMEAS_I3, VMEAS_UI3, 22},
              {VMEAS_IN, VMEAS_UIN, 24},
              {VMEAS_IB2, 0, 30},
              {VMEAS_IB3, 0, 32},
              {VMEAS_P, 0, 34},
              {VMEAS_P1, 0, 36},
              {VMEAS_P2, 0, 38},
              {VMEAS_P3, 0, 40},
              {VMEAS_Q, 0, 42},
              {VMEAS_Q1, 0, 44},
              {VMEAS_Q2, 0, 46},
              {VMEAS_Q3, 0, 48},
              {VMEAS_S, 0, 50},
              {VMEAS_S1, 0, 52},
              {VMEAS_S2, 0, 54},
              {VMEAS_S3, 0, 56},
              {VMEAS_F, 0, 58},
              {VMEAS_PF, 0, 60},
              {VMEAS_PF1, 0, 62},
              {VMEAS_PF2, 0, 64},
              {VMEAS_PF3, 0, 66},
              {VMEAS_QF, 0, 68},
              {VMEAS_QF1, 0, 70},
              {VMEAS_QF2, 0, 72},
              {VMEAS_QF3, 0, 74},
              {VMEAS_LF, 0, 76},
              {VMEAS_LF1, 0, 78},
              {VMEAS_LF2, 0, 80},
              {VMEAS_LF3, 0, 82},
              {VMEAS_UMEAN, VMEAS_UUMEAN, 84},
              {VMEAS_IMEAN, VMEAS_UIMEAN, 84},
              {VMEAS_L1_2, 0, 36},
              {VMEAS_L2_2, 0, 38},
              {VMEAS_L3_2, 0, 40}};
  for (const auto &r : rows) {
    const bool visible = valid(r.q);
    show({r.a}, visible);
    if (r.b)
      show({r.b}, visible);
  }
  // The wiring picture: which conductors the form has, then the elements between them.
  bool a = false, b = false, c = false, d = false;
  switch (netForm) {
  case 0: a = d = true; break;
  case 1:
  case 3:
  case 17:
  case 19:
  case 33:
  case 49: a = b = c = true; break;
  case 2:
  case 4:
  case 20: a = b = c = d = true; break;
  case 5: a = b = d = true; break;
  default: break;
  }
  show({VMEAS_L1, VMEAS_LINE1}, a);
  show({VMEAS_L2, VMEAS_LINE2}, b);
  show({VMEAS_L3, VMEAS_LINE3}, c);
  show({VMEAS_N, VMEAS_NEUTRAL}, d);
  // The balanced four-wire form measures one phase: no connection elements.
  if (netForm == 2)
    a = b = c = false;
  show({VMEAS_LINE12, VMEAS_V12}, a && b);
  show({VMEAS_LINE23, VMEAS_V22}, b && c);
  show({VMEAS_LINE31, VMEAS_V32}, c && a);
  show({VMEAS_LINE1N, VMEAS_V11, VMEAS_VN1}, a && d);
  show({VMEAS_LINE2N, VMEAS_VN2}, b && d);
  show({VMEAS_LINE3N, VMEAS_VN3}, c && d);
  show({VMEAS_V13}, a && c);
  show({VMEAS_V21}, b && (a || d));
  show({VMEAS_V31}, c && (b || d));
}

void vmeasVisibleControls(DeviceConfig *record) {
  if (!record || panelOf(record) <= 0)
    return;
  vmeasLayout(record, record->p.meas.netForm);
  record->visu.laidForm[kPage] = record->p.meas.netForm;
}

void vmeasVisuToPanel(DeviceConfig *record, int index) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  vmeasUpdateTitle(record);
  drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  if (count <= 0)
    return;
  ShownValues &given = shownValues(panel);
  // Before the show's own writes, which move the content revision themselves.
  given.showBegins(panel);
  const int shown = visuSlideTo(panel, VMEAS_SLIDE, count, index);
  KivMeasSample s;
  std::memcpy(&s, h->record(shown), sizeof s);
  float low = 0, high = 0;
  cdefinfoGetFreqLimits(s.freqRange, &low, &high);
  visuNotSameSystem(record, kPage, s.system);
  vmeasAnschlToPanel(panel, vmeasGetAnschlErr(&s));
  const int form = static_cast<int>(s.system & 0xFF);
  const float un = s.uNenn, in = s.iNenn, pn = un * in;
  const int iU = measurement::cmeasCalcUnitIndex(un, 1), iI = measurement::cmeasCalcUnitIndex(in, 1),
            iP = measurement::cmeasCalcPowerIndex(un, in);
  // The unit texts follow the prefixes alone: a unit control is written when its prefix
  // changed or something changed the control since.
  const auto unit = [&](int control, int prefix, const char *text) {
    if (given.need(panel, control, static_cast<std::uint64_t>(prefix)) == ShownValues::kNothing)
      return;
    SetCtrlVal(panel, control, text);
    given.given(panel, control, static_cast<std::uint64_t>(prefix));
  };
  for (int c :
       {VMEAS_UU1N, VMEAS_UU2N, VMEAS_UU3N, VMEAS_UU12, VMEAS_UU23, VMEAS_UU31, VMEAS_UUMEAN, VMEAS_UUNE, VMEAS_UU})
    unit(c, iU, visuUnitOf(visu::UnitClass::Voltage, iU));
  for (int c : {VMEAS_UI, VMEAS_UI1, VMEAS_UI2, VMEAS_UI3, VMEAS_UIN, VMEAS_UIMEAN})
    unit(c, iI, visuUnitOf(visu::UnitClass::Current, iI));
  unit(VMEAS_UP, iP, visuUnitOf(visu::UnitClass::ActivePower, iP));
  unit(VMEAS_UQ, iP, visuUnitOf(visu::UnitClass::ReactivePower, iP));
  unit(VMEAS_US, iP, visuUnitOf(visu::UnitClass::ApparentPower, iP));
  // The values' decimals follow the nominal values and the network form, which decides which
  // fields are written: set again only when one of them changed for this panel, or with a
  // value whose control something changed since.
  const bool decimals = shownDecimals().take(panel, visu::DecimalsKey{form, un, in});
  const auto shownAs = [&](int control, float v, int prefix, float reference) {
    const double value = static_cast<double>(v) / visu::vmeasPrefixFactor(prefix);
    const auto b = std::bit_cast<std::uint64_t>(value);
    const ShownValues::Need need = given.need(panel, control, b);
    if (decimals || need == ShownValues::kAll)
      vmeasValueToControl(panel, control, v, prefix, reference);
    else if (need == ShownValues::kValue)
      SetCtrlVal(panel, control, value);
    else
      return;
    given.given(panel, control, b);
  };
  const auto volt = [&](int control, int k) { shownAs(control, s.v[k], iU, un); };
  const auto amp = [&](int control, int k) { shownAs(control, s.v[k], iI, in); };
  const auto watt = [&](int control, int k) { shownAs(control, s.v[k], iP, pn); };
  if (form == 0) {
    volt(VMEAS_U, kmU);
    volt(VMEAS_U1N, kmU);
    amp(VMEAS_I1, kmI);
    amp(VMEAS_IB1, kmIB);
  } else {
    volt(VMEAS_U, kmU);
    volt(VMEAS_U1N, kmU1N);
    amp(VMEAS_I, kmI);
    amp(VMEAS_I1, kmI1);
    amp(VMEAS_IB1, kmIB1);
    amp(VMEAS_IB, kmIB);
  }
  volt(VMEAS_U2N, kmU2N);
  volt(VMEAS_U3N, kmU3N);
  volt(VMEAS_U12, kmU12);
  volt(VMEAS_U23, kmU23);
  volt(VMEAS_U31, kmU31);
  volt(VMEAS_UNE, kmUNE);
  amp(VMEAS_I2, kmI2);
  amp(VMEAS_I3, kmI3);
  amp(VMEAS_IB2, kmIB2);
  amp(VMEAS_IB3, kmIB3);
  amp(VMEAS_IN, kmIN);
  const int powers[] = {VMEAS_P,  VMEAS_P1, VMEAS_P2, VMEAS_P3, VMEAS_Q,  VMEAS_Q1,
                        VMEAS_Q2, VMEAS_Q3, VMEAS_S,  VMEAS_S1, VMEAS_S2, VMEAS_S3};
  for (int k = 0; k < 12; ++k)
    watt(powers[k], kmP + k);
  volt(VMEAS_UMEAN, kmUMEAN);
  amp(VMEAS_IMEAN, kmIMEAN);
  const int factors[] = {VMEAS_PF,  VMEAS_PF1, VMEAS_PF2, VMEAS_PF3, VMEAS_QF,  VMEAS_QF1,
                         VMEAS_QF2, VMEAS_QF3, VMEAS_LF,  VMEAS_LF1, VMEAS_LF2, VMEAS_LF3};
  for (int k = 0; k < 12; ++k) {
    const double value = static_cast<double>(s.v[kmPF + k]);
    const auto b = std::bit_cast<std::uint64_t>(value);
    if (given.need(panel, factors[k], b) != ShownValues::kNothing) {
      SetCtrlVal(panel, factors[k], value);
      given.given(panel, factors[k], b);
    }
  }
  char text[32];
  const float f = s.v[kmF];
  if (low > f)
    std::snprintf(text, sizeof text, "< %5.1f", static_cast<double>(low));
  else if (f > high)
    std::snprintf(text, sizeof text, "> %5.1f", static_cast<double>(high));
  else
    vmeasFrequencyText(text, static_cast<double>(f));
  SetCtrlVal(panel, VMEAS_F, text);
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VMEAS_DATE, VMEAS_TIME, s.stamp, 1);
  const double unbalance = s.unbalance / 10.0;
  if (const auto b = std::bit_cast<std::uint64_t>(unbalance);
      given.need(panel, VMEAS_UNBU, b) != ShownValues::kNothing) {
    SetCtrlVal(panel, VMEAS_UNBU, unbalance);
    given.given(panel, VMEAS_UNBU, b);
  }
  PhasorSystemRecord p;
  p.netzform = form;
  p.linksdrehend = (s.system & 0x800) ? 0 : 1;
  p.uNenn = un;
  p.iNenn = in;
  p.u1N = s.v[kmU1N];
  p.u2N = s.v[kmU2N];
  p.u3N = s.v[kmU3N];
  p.u12 = s.v[kmU12];
  p.u23 = s.v[kmU23];
  p.u31 = s.v[kmU31];
  p.i1 = s.v[kmI1];
  p.i2 = s.v[kmI2];
  p.i3 = s.v[kmI3];
  p.phi1 = visu::calcAcos(s.v[kmPF1], s.v[kmQ1]);
  p.phi2 = visu::calcAcos(s.v[kmPF2], s.v[kmQ2]);
  p.phi3 = visu::calcAcos(s.v[kmPF3], s.v[kmQ3]);
  if (form == 0 || form == 2) {
    p.u1N = s.v[kmU];
    p.i1 = s.v[kmI];
  }
  if (form == 1)
    p.i1 = s.v[kmI];
  switch (form) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 17:
  case 19:
  case 33:
  case 49: p.phi1 = visu::calcAcos(s.v[kmPF], s.v[kmQ]); break;
  default: break;
  }
  DrawSystem(panel, VMEAS_VECTOR, &p);
  given.showEnds(panel);
}

int vmeasHelp(int event, int eventData1, int eventData2, int control) {
  // Help answers a right click or a key (F1) only; the page's timer calls in here every tick.
  if (event != EVENT_RIGHT_CLICK && event != EVENT_KEYPRESS)
    return 0;
  int id = 0;
  const auto in = [control](std::initializer_list<int> ids) {
    for (int c : ids)
      if (c == control)
        return true;
    return false;
  };
  const auto rank = [control](std::initializer_list<int> ids, int first) {
    int n = first;
    for (int c : ids) {
      if (c == control)
        return n;
      ++n;
    }
    return 0;
  };
  if (control <= 0)
    return 0;
  if (in({VMEAS_DATE, VMEAS_TIME, VMEAS_VECTOR}))
    id = 1639;
  else if (in({VMEAS_SKLEMM, VMEAS_SOK, VMEAS_SOPEN, VMEAS_SVERT, VMEAS_SVERP, VMEAS_SNULL, VMEAS_ST1, VMEAS_ST2,
               VMEAS_ST3, VMEAS_ST4, VMEAS_UNBU, VMEAS_ANSCHL}))
    id = 1640;
  else if (int n = rank({VMEAS_U, VMEAS_U1N, VMEAS_U2N, VMEAS_U3N, VMEAS_U12, VMEAS_U23, VMEAS_U31}, 1641))
    id = n;
  else if (int n2 =
               rank({VMEAS_I, VMEAS_I1, VMEAS_I2, VMEAS_I3, VMEAS_IN, VMEAS_IB, VMEAS_IB1, VMEAS_IB2, VMEAS_IB3}, 1649))
    id = n2;
  else if (int n3 = rank({VMEAS_P, VMEAS_P1, VMEAS_P2, VMEAS_P3, VMEAS_Q, VMEAS_Q1, VMEAS_Q2, VMEAS_Q3, VMEAS_S,
                          VMEAS_S1, VMEAS_S2, VMEAS_S3},
                         1658))
    id = n3;
  else if (control == VMEAS_F)
    id = 1670;
  else if (int n4 = rank({VMEAS_PF, VMEAS_PF1, VMEAS_PF2, VMEAS_PF3, VMEAS_QF, VMEAS_QF1, VMEAS_QF2, VMEAS_QF3,
                          VMEAS_LF, VMEAS_LF1, VMEAS_LF2, VMEAS_LF3},
                         1671))
    id = n4;
  else if (control == VMEAS_UMEAN)
    id = 1683;
  else if (control == VMEAS_IMEAN)
    id = 1684;
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

void vmeasDisplayPanel(DeviceConfig *record) {
  const int panel = visuOpenPage(record, kPage, vmeasVisibleControls, vmeasUpdateLanguage);
  if (panel <= 0 || !record)
    return;
  fw::cviAdjustPanelToParent(panel, -1);
  vmeasVisuToPanel(record, -1);
}

void vmeasHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

int vmeasUpdateTitle(DeviceConfig *record) { return visuSetPageTitle(record, kPage, kWordTitle, 0, "%s"); }

void vmeasUpdateLanguage(DeviceConfig *record) { visuSetPageLanguage(record, kPage, gLanguage, vmeasUpdateTitle); }

void vmeasSetParsToBuffer(DeviceConfig *record, char *buffer) {
  if (buffer)
    visuSetParsToBuffer(record, buffer, kPage);
}

} // namespace qxm::kiv

namespace qxm::kiv {
int cmVMEAS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(1, panel, control, event, callbackData, eventData1, eventData2);
}
} // namespace qxm::kiv
