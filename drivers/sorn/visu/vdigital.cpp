// The digital I/O page of a Sorn device (page type 8).
#include "qxm/sorn/visu/vdigital.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmodule.h"
#include "qxm/sorn/panels/vdigital.h"
#include "qxm/sorn/visu/simumode.h"
#include "qxm/sorn/visu/vio.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/family_pages/digital_page.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/digital.h>
#include <qxm/visu/traces.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 8;
constexpr int kCoilCount = 11;
constexpr int kAsyncCoilCount = 12;
constexpr int kDevicePositions = 6; // positions a Sorn device can simulate
constexpr double kInterval = 3.0;
constexpr int kHelpId = 2240;

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VDIGITAL_DATE, -1, 0},  {core::kLangLabel, LW(54), &VDIGITAL_TIME, -1, 0},
    {core::kLangLabel, LW(53), &VDIGITAL_SIMU, -1, 0},  {core::kLangLabel, LW(80), &VDIGITAL_START, -1, 0},
    {core::kLangLabel, LW(81), &VDIGITAL_STOP, -1, 0},  {core::kLangLabel, LW(15), &VDIGITAL_CLOSE, -1, 0},
    {core::kLangOnText, LW(55), &VDIGITAL_SIMU, -1, 0}, {core::kLangOffText, LW(56), &VDIGITAL_SIMU, -1, 0},
};

int *const kIo[kDigitalPanelPositions] = {&VDIGITAL_IO1, &VDIGITAL_IO2,  &VDIGITAL_IO3, &VDIGITAL_IO4,
                                          &VDIGITAL_IO5, &VDIGITAL_IO6,  &VDIGITAL_IO7, &VDIGITAL_IO8,
                                          &VDIGITAL_IO9, &VDIGITAL_IO10, &VDIGITAL_IO11};
int *const kOut[kDigitalPanelPositions] = {&VDIGITAL_OUT1, &VDIGITAL_OUT2,  &VDIGITAL_OUT3, &VDIGITAL_OUT4,
                                           &VDIGITAL_OUT5, &VDIGITAL_OUT6,  &VDIGITAL_OUT7, &VDIGITAL_OUT8,
                                           &VDIGITAL_OUT9, &VDIGITAL_OUT10, &VDIGITAL_OUT11};
int *const kC[kDigitalPanelPositions] = {&VDIGITAL_C1, &VDIGITAL_C2,  &VDIGITAL_C3, &VDIGITAL_C4,
                                         &VDIGITAL_C5, &VDIGITAL_C6,  &VDIGITAL_C7, &VDIGITAL_C8,
                                         &VDIGITAL_C9, &VDIGITAL_C10, &VDIGITAL_C11};
int *const kDir[kDigitalPanelPositions] = {&VDIGITAL_DIR1, &VDIGITAL_DIR2,  &VDIGITAL_DIR3, &VDIGITAL_DIR4,
                                           &VDIGITAL_DIR5, &VDIGITAL_DIR6,  &VDIGITAL_DIR7, &VDIGITAL_DIR8,
                                           &VDIGITAL_DIR9, &VDIGITAL_DIR10, &VDIGITAL_DIR11};
int *const kCo[kDigitalPanelPositions] = {&VDIGITAL_CO1, &VDIGITAL_CO2,  &VDIGITAL_CO3, &VDIGITAL_CO4,
                                          &VDIGITAL_CO5, &VDIGITAL_CO6,  &VDIGITAL_CO7, &VDIGITAL_CO8,
                                          &VDIGITAL_CO9, &VDIGITAL_CO10, &VDIGITAL_CO11};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }

void updateLanguage(DeviceConfig *r);
const VioPage kIoPage = {kPage,
                         VDIGITAL_ID_SIMU,
                         VDIGITAL_ID_LED,
                         VDIGITAL_ID_TIMER,
                         kInterval,
                         updateLanguage,
                         vdigitalVisuToPanel,
                         vdigitalGetValues,
                         vdigitalSimuMode,
                         vdigitalCloseSimulation,
                         false,
                         &SornVisuState::digitalSimuControl};

// What each position's five controls were last given (their visibility, and the values of the
// output, direction and state controls), with their revisions just after: a sample with the
// same fitting and states shows the same, and setting 55 visibilities and 33 values on every
// tick costs several times asking whether any of them changed. A control changed since
// (whoever changed it) is set again.
class PositionHeld {
public:
  // The values a sample gives the output, direction and state controls.
  struct Values {
    int out, dir, io;
  };
  // Gives position n's controls the visibility and, with values, those values, where they
  // do not hold them already.
  void show(int panel, int n, bool visible, const Values *values) {
    Position &p = positions_[static_cast<std::size_t>(n)];
    const std::array<int *, 5> c = controls(n);
    std::array<bool, 5> held{};
    bool all = p.known;
    for (std::size_t k = 0; k < 5; ++k) {
      std::uint64_t now = 0;
      held[k] = p.known && (untouched_ || (GetCtrlRevision(panel, *c[k], &now) >= 0 && now == p.revisions[k]));
      all = all && held[k];
    }
    bool wrote = false;
    if (!all || p.visible != visible) {
      ov::vdigitalSetVisibleTo5Controls(panel, *c[0], *c[1], *c[2], *c[3], *c[4], visible);
      wrote = true;
    }
    // A value stays known only while its control is as it was left.
    for (std::size_t v = 0; v < 3; ++v)
      p.valueKnown[v] = p.valueKnown[v] && held[kValueControl[v]];
    if (values) {
      const int want[3] = {values->out, values->dir, values->io};
      for (std::size_t v = 0; v < 3; ++v) {
        if (p.valueKnown[v] && p.values[v] == want[v])
          continue;
        // A value the control refused is set again next time, as it was on every show.
        p.valueKnown[v] = SetCtrlVal(panel, *c[kValueControl[v]], want[v]) >= 0;
        p.values[v] = want[v];
        wrote = true;
      }
    }
    if (!wrote)
      return;
    p.visible = visible;
    p.known = true;
    for (std::size_t k = 0; k < 5 && p.known; ++k)
      p.known = GetCtrlRevision(panel, *c[k], &p.revisions[k]) >= 0;
    if (!p.known)
      p.valueKnown.fill(false);
  }

  // A show begins (after the title, which may reach the host, before its own writes): when
  // the panel's content revision (the reading lamp left out) stands where the last show left
  // it, nothing else changed the panel, and every control holds what it was given.
  void showBegins(int panel) { untouched_ = seen_.untouched(panel); }
  // After the show's last write; positions shown from elsewhere ask every revision. Without
  // an end (a show of no sample) the next show asks them all.
  void showEnds(int panel, bool noted) {
    untouched_ = false;
    if (noted)
      seen_.ended(panel);
    else
      seen_.forget();
  }

private:
  // In the order their visibility is set.
  static std::array<int *, 5> controls(int n) {
    const auto i = static_cast<std::size_t>(n);
    return {kOut[i], kC[i], kDir[i], kCo[i], kIo[i]};
  }
  // The output, direction and state controls among the five.
  static constexpr std::size_t kValueControl[3] = {0, 2, 4};
  struct Position {
    bool known = false, visible = false;
    std::array<std::uint64_t, 5> revisions{};
    std::array<bool, 3> valueKnown{};
    std::array<int, 3> values{};
  };
  std::array<Position, kDigitalPanelPositions> positions_{};
  bool untouched_ = false;
  ov::ShowSeen seen_;
};

// One per panel (a panel handle is never given out twice: a page built again starts afresh).
PositionHeld &positionHeld(int panel) {
  static ov::PanelKeys<PositionHeld> held;
  PositionHeld *h = held.find(panel);
  return h ? *h : held.add(panel);
}

// The position (0-10) of a state control, -1 for any other control.
int positionOf(int control) { return visuframe::controlIndex(control, kIo); }

bool isDigital(const std::uint8_t *modules, int n) {
  const int kind = modules[n] & 7;
  return kind == 3 || kind == 4;
}

// The module bytes of the panel's positions as the record has them (8-10: none).
void recordModules(const DeviceConfig &r, std::uint8_t (&modules)[12]) {
  std::memset(modules, 0, sizeof modules);
  std::memcpy(modules, r.p.hw.modules, std::min(sizeof r.p.hw.modules, std::size_t{8}));
}

SornDigitalSample sampleAt(DeviceConfig &r, int index) { return vioSampleAt<SornDigitalSample>(r, kPage, index); }

// The newest sample completed from the record: the simulation mask and the fitting.
void completeNewest(DeviceConfig &r) {
  vioCompleteNewest<SornDigitalSample>(r, kPage, [&r](SornDigitalSample &s) { recordModules(r, s.modules); });
}

int appendAndShow(DeviceConfig &r, std::uint16_t coils) {
  SornDigitalSample s{};
  vdigitalGetBufferValue(s, coils);
  return vioAppendAndShow(r, kIoPage, reinterpret_cast<const char *>(&s) + kSampleStampBytes,
                          static_cast<int>(sizeof s - kSampleStampBytes), completeNewest);
}

// A trace for every position the shown sample has digital, from two samples on, in the colour
// its control shows.
void plotTraces(DeviceConfig &r, int panel, const drivercore::History &h, const SornDigitalSample &shown) {
  const int count = h.count();
  std::vector<ov::Trace> traces;
  for (int n = 0; n < kDigitalPanelPositions && count >= 2; ++n) {
    if (!isDigital(shown.modules, n))
      continue;
    int colour = 0;
    GetCtrlVal(panel, *kCo[n], &colour);
    traces.push_back({n, colour, VAL_THIN_STEP});
  }
  if (!traces.empty() && traces.front().id == 0) {
    const float span = static_cast<float>(sampleAt(r, count - 1).stamp) - static_cast<float>(sampleAt(r, 0).stamp);
    SetCtrlAttribute(panel, VDIGITAL_ID_GRAPH, ATTR_XAXIS_GAIN,
                     static_cast<double>(span / static_cast<float>(count - 1)));
  }
  ov::drawTraces(panel, VDIGITAL_ID_GRAPH, h, traces, [&r](int n, int i) {
    return static_cast<std::uint8_t>(2 * n + 2 + (sampleAt(r, i).state[n] ? 1 : 0));
  });
}

int updateTitle(DeviceConfig *r) {
  return visuframe::setPageTitle(
      panelOf(r), [r] { return visuTitlePlace(*r); }, LW(584), LW(585), "%s / %s");
}

void updateLanguage(DeviceConfig *r) { visuUpdatePageLanguage(r, kPage, gLanguage, updateTitle, vdigitalVisuToPanel); }

void select(DeviceConfig *r, int control) { vdigitalSetInputControl(*r, control); }

int commit(DeviceConfig *r, int, int control) {
  if (vioAmong(control, kIo)) {
    // The state control clicked is the one forced: its new state goes to its coil.
    vioForce(r, &SornVisuState::digitalSimuControl, control, vdigitalSimuMode);
  } else if (control == VDIGITAL_ID_SIMU) {
    vioSwitchedOff(r, kPage, VDIGITAL_ID_SIMU, vdigitalSimuMode);
  }
  // Switched on by hand: nothing is forced until a state is clicked.
  return 0;
}

int getValuesAsync(DeviceConfig &r) {
  return vioRequestPairLit(r, kIoPage, QXM_COM_COILS, 0, kAsyncCoilCount, r.visu.digitalAsyncImage, 1);
}

const SornPageFunctions kFunctions = vioPageFunctions<kIoPage>(
    {{VDIGITAL_ID_START, VDIGITAL_ID_STOP, VDIGITAL_ID_CLOSE, VDIGITAL_ID_SLIDE, VDIGITAL_ID_LED, VDIGITAL_ID_TIMER},
     BuildVDIGITAL,
     vdigitalStartValues,
     vdigitalHelp,
     updateTitle,
     commit,
     select});

} // namespace

const SornPageFunctions &vdigitalFunctions() { return kFunctions; }
std::span<const ParInfo> vdigitalParamInfo() { return family_pages::digitalPageParams(); }

// The digital positions' blocks, into the start's copy of the record.
int vdigitalReadConfig(DeviceConfig &r) {
  int rc = 0;
  for (int n = 0; n < kIoPositions && rc >= 0; ++n) {
    const int kind = cdevinfoGetModuleType(r, n) & 7;
    if (kind == 3 || kind == 4)
      rc = cmoduleReadData(r, n);
  }
  return rc;
}

int vdigitalStartValues(DeviceConfig *r) {
  return vioStartValues(r, kIoPage, {cdevinfoReadFirmwareVersions, cdevinfoReadIfConfigChanged, vdigitalReadConfig},
                        [](DeviceConfig &d) { vdigitalVisibleControls(d, nullptr); });
}

int vdigitalGetValues(DeviceConfig *r) {
  if (fw::cviHasAsyncImport())
    return getValuesAsync(*r);
  // Coils travel eight to a byte, the first coil in bit 0.
  std::uint8_t coils[2] = {};
  return vioReadBlock(r, QXM_COM_COILS, 0, kCoilCount, coils, [&coils](DeviceConfig &d) {
    return appendAndShow(d, static_cast<std::uint16_t>(coils[0] | coils[1] << 8));
  });
}

int vdigitalAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  if (!vioTakeAnswer(r, kPage, QXM_COM_COILS, 0, addr, count, buffer, error, r.visu.digitalAsyncImage, 1))
    return 0;
  vioAnswered(r, kIoPage, appendAndShow(r, r.visu.digitalAsyncImage[0]));
  return 0;
}

int vdigitalGetBufferValue(SornDigitalSample &s, std::uint16_t coils) {
  for (int i = 0; i < 12; ++i)
    s.state[i] = static_cast<std::uint8_t>((coils >> i) & 1);
  return 12;
}

namespace {
// The positions' controls as the sample (or, without one, the record's fitting) shows them;
// with values, the sample's outputs, directions and states as well.
void showPositions(DeviceConfig &r, int panel, const SornDigitalSample *s, bool values) {
  std::uint8_t modules[12];
  if (s)
    std::memcpy(modules, s->modules, sizeof modules);
  else
    recordModules(r, modules);
  const std::uint16_t mask = ov::vdigitalDigitalMask(modules);
  PositionHeld &held = positionHeld(panel);
  for (int n = 0; n < kDigitalPanelPositions; ++n) {
    const bool visible = (mask >> n) & 1;
    if (!values || !s) {
      held.show(panel, n, visible, nullptr);
      continue;
    }
    const int bit = vsimumodeBitPos(cdevinfoGetModuleType(r, n), n);
    const PositionHeld::Values v{(s->simMask & bit) ? 1 : 0, (s->modules[n] & 7) == 4 ? 1 : 0,
                                 static_cast<int>(s->state[n])};
    held.show(panel, n, visible, &v);
  }
}
} // namespace

void vdigitalVisibleControls(DeviceConfig &r, const SornDigitalSample *s) {
  const int panel = panelOf(&r);
  if (panel <= 0)
    return;
  showPositions(r, panel, s, false);
}

void vdigitalVisuToPanel(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  drivercore::History *h = visuHistory(*r, kPage);
  const int count = h ? h->count() : 0;
  const int shown = index < 0 || index >= count ? count - 1 : index;
  PositionHeld &held = positionHeld(panel);
  if (count <= 0) {
    held.showEnds(panel, false);
    SetCtrlAttribute(panel, VDIGITAL_ID_SLIDE, ATTR_MAX_VALUE, 0);
    vdigitalVisibleControls(*r, nullptr);
    return;
  }
  held.showBegins(panel);
  SetCtrlAttribute(panel, VDIGITAL_ID_SLIDE, ATTR_MAX_VALUE, count - 1);
  SetCtrlVal(panel, VDIGITAL_ID_SLIDE, shown);
  const SornDigitalSample s = sampleAt(*r, shown);
  // Each position's visibility, state, direction and output at once.
  showPositions(*r, panel, &s, true);
  ov::StampToControls(device_clock::cclockTimeStampToControl, panel, VDIGITAL_ID_DATE, VDIGITAL_ID_TIME, s.stamp, 1);
  plotTraces(*r, panel, *h, s);
  RefreshGraph(panel, VDIGITAL_ID_GRAPH);
  SetCtrlVal(panel, VDIGITAL_ID_SIMU, s.simMask ? 1 : 0);
  held.showEnds(panel, true);
}

void vdigitalSetInputControl(DeviceConfig &r, int control) {
  if (positionOf(control) >= 0)
    r.visu.digitalSimuControl = control;
}

int vdigitalSimuMode(DeviceConfig *r, int on) {
  if (on) {
    // Only a state control of a device position holding a digital output is forced; any other
    // selection asks for no login and writes nothing.
    const int n = positionOf(r->visu.digitalSimuControl);
    if (n < 0 || n >= kDevicePositions || (cdevinfoGetModuleType(*r, n) & 7) != 4)
      return 0;
    if (const int rc = visuGate(r, kRightSimulation); rc != 0)
      return rc;
    // The selection as it is after the login, not before.
    const int selected = r->visu.digitalSimuControl;
    if (positionOf(selected) != n || (cdevinfoGetModuleType(*r, n) & 7) != 4)
      return 0;
    // The record's word changes only when the device took it.
    if (const int rc = vioWriteMask(*r, static_cast<std::uint16_t>(1u << n)); rc < 0)
      return rc;
    const int panel = panelOf(r);
    if (panel <= 0)
      return 0;
    SetCtrlVal(panel, VDIGITAL_ID_SIMU, 1);
    int state = 0;
    GetCtrlVal(panel, selected, &state);
    std::uint8_t coil = state ? 1 : 0;
    return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_COILS, n, 1, reinterpret_cast<char *>(&coil));
  }
  // Ending the simulation forces nothing: no login, and the cleared word is written whatever
  // is selected.
  return vioEndSimulation(r, kIoPage);
}

void vdigitalCloseSimulation(DeviceConfig *r) { vioCloseSimulation(r, kIoPage); }

int vdigitalHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpId, [control] {
    return vioAmong(control, kIo) || vioAmong(control, kCo) || vioAmong(control, kDir) || vioAmong(control, kOut) ||
           control == VDIGITAL_ID_DATE || control == VDIGITAL_ID_TIME || control == VDIGITAL_ID_SIMU ||
           control == VDIGITAL_ID_START || control == VDIGITAL_ID_STOP || control == VDIGITAL_ID_CLOSE ||
           control == VDIGITAL_ID_DIO1 || control == VDIGITAL_ID_DIO2 || control == VDIGITAL_ID_DIO3 ||
           control == VDIGITAL_ID_DIO4 || control == VDIGITAL_ID_GRAPH;
  });
}

int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
