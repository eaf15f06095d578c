// The digital I/O page (page type 8): the states of the digital inputs and outputs at the
// eleven I/O positions read every 3 s, their trend, and the forced (simulated) state of a
// digital output.
#include "qxm/ostra/visu/vdigital.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/panels/vdigital.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/family_pages/digital_page.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/digital.h>
#include <qxm/visu/traces.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace qxm::ostra {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 8;
constexpr int kPositions = 11;
constexpr int kActionOperation = 1;
constexpr int kHelpId = 1994;

int *const kIo[kPositions] = {&VDIGITAL_IO1, &VDIGITAL_IO2, &VDIGITAL_IO3, &VDIGITAL_IO4,  &VDIGITAL_IO5, &VDIGITAL_IO6,
                              &VDIGITAL_IO7, &VDIGITAL_IO8, &VDIGITAL_IO9, &VDIGITAL_IO10, &VDIGITAL_IO11};
int *const kOut[kPositions] = {&VDIGITAL_OUT1, &VDIGITAL_OUT2,  &VDIGITAL_OUT3, &VDIGITAL_OUT4,
                               &VDIGITAL_OUT5, &VDIGITAL_OUT6,  &VDIGITAL_OUT7, &VDIGITAL_OUT8,
                               &VDIGITAL_OUT9, &VDIGITAL_OUT10, &VDIGITAL_OUT11};
int *const kC[kPositions] = {&VDIGITAL_C1, &VDIGITAL_C2, &VDIGITAL_C3, &VDIGITAL_C4,  &VDIGITAL_C5, &VDIGITAL_C6,
                             &VDIGITAL_C7, &VDIGITAL_C8, &VDIGITAL_C9, &VDIGITAL_C10, &VDIGITAL_C11};
int *const kDir[kPositions] = {&VDIGITAL_DIR1, &VDIGITAL_DIR2,  &VDIGITAL_DIR3, &VDIGITAL_DIR4,
                               &VDIGITAL_DIR5, &VDIGITAL_DIR6,  &VDIGITAL_DIR7, &VDIGITAL_DIR8,
                               &VDIGITAL_DIR9, &VDIGITAL_DIR10, &VDIGITAL_DIR11};
int *const kCo[kPositions] = {&VDIGITAL_CO1, &VDIGITAL_CO2, &VDIGITAL_CO3, &VDIGITAL_CO4,  &VDIGITAL_CO5, &VDIGITAL_CO6,
                              &VDIGITAL_CO7, &VDIGITAL_CO8, &VDIGITAL_CO9, &VDIGITAL_CO10, &VDIGITAL_CO11};

const std::vector<VisuHelp> &helpRows() {
  static const std::vector<VisuHelp> rows =
      vpageHelpRows(kHelpId,
                    {&VDIGITAL_DATE, &VDIGITAL_TIME, &VDIGITAL_SIMU, &VDIGITAL_START, &VDIGITAL_STOP, &VDIGITAL_CLOSE,
                     &VDIGITAL_DIO1, &VDIGITAL_DIO2, &VDIGITAL_DIO3, &VDIGITAL_DIO4, &VDIGITAL_GRAPH},
                    {kIo, kCo, kDir, kOut});
  return rows;
}

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VDIGITAL_DATE, -1, 0},  {core::kLangLabel, LW(54), &VDIGITAL_TIME, -1, 0},
    {core::kLangLabel, LW(53), &VDIGITAL_SIMU, -1, 0},  {core::kLangLabel, LW(80), &VDIGITAL_START, -1, 0},
    {core::kLangLabel, LW(81), &VDIGITAL_STOP, -1, 0},  {core::kLangLabel, LW(15), &VDIGITAL_CLOSE, -1, 0},
    {core::kLangOnText, LW(55), &VDIGITAL_SIMU, -1, 0}, {core::kLangOffText, LW(56), &VDIGITAL_SIMU, -1, 0},
};

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
int panelOf(const DeviceConfig &r) { return r.panels[PNL_VDIGITAL]; }

// The position of an IO control, -1 for any other control.
int positionOf(int control) { return visuframe::controlIndex(control, kIo); }

bool isDigital(const std::uint8_t *modules, int n) {
  const int kind = modules[n] & 7;
  return kind == 3 || kind == 4;
}

// What a showing gave each position's five controls (the state, direction and simulation
// mark with their visibility, the number and the colour their visibility alone) and the
// simulation switch (see HeldControls): a control is set only when what it shows changed or
// something changed it since. A key with a value holds it above the visibility bit.
enum : std::size_t {
  kSlotIo = 0,
  kSlotDir = kPositions,
  kSlotOut = 2 * kPositions,
  kSlotC = 3 * kPositions,
  kSlotCo = 4 * kPositions,
  kSlotSimu = 5 * kPositions,
  kSlots = 5 * kPositions + 1
};
using HeldValues = HeldControls<int, kSlots>;
HeldValues &heldValues() {
  static HeldValues held;
  return held;
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<DigitalSample>(record, [&](DigitalSample &s) {
    s.ioSimBits = r.visu.simuWord[1];
    std::memcpy(s.modules, r.p.hw.modules, kPositions);
  });
}

// The parameter blocks of the digital positions.
int readDigitalModules(DeviceConfig &r) {
  for (int n = 0; n < kPositions; ++n)
    if (int rc = 0; isDigital(r.p.hw.modules, n) && (rc = cmoduleReadData(r, n)) < 0)
      return rc;
  return 0;
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {cdevinfoReadIfConfigChanged, readDigitalModules},
                    {[](DeviceConfig &d) { vdigitalVisibleControls(d, nullptr); }}, vdigitalGetValues);
}

void updateTitle(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  char a[fw::kLanguageTextSize] = {}, b[fw::kLanguageTextSize] = {};
  fw::cviGetLanguageString(LW(584), a, sizeof a, -1, 0);
  fw::cviGetLanguageString(LW(585), b, sizeof b, -1, 0);
  // "a / b", put together on every sample: both words always fit.
  char text[2 * fw::kLanguageTextSize + 4];
  const auto na = static_cast<std::size_t>(std::find(a, a + sizeof a, '\0') - a);
  const auto nb = static_cast<std::size_t>(std::find(b, b + sizeof b, '\0') - b);
  std::memcpy(text, a, na);
  std::memcpy(text + na, " / ", 3);
  std::memcpy(text + na + 3, b, nb);
  text[na + 3 + nb] = '\0';
  vpageSetTitle(r, panel, text);
}

void updateLanguage(DeviceConfig &r) { vpageUpdateLanguage(r, kType, gLanguage, updateTitle, vdigitalVisuToPanel); }

void initPanel(DeviceConfig &r) {
  if (vpageBuildPanel(r, kType, BuildVDIGITAL, false) > 0)
    r.visu.digitalSimuControl = 0;
}

void displayPanel(DeviceConfig &r) { vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage}); }

int simuOn(const DeviceConfig &r) { return vpageSimuOn(r, kType); }

int commit(DeviceConfig &r, int panel, int control) {
  if (control != VDIGITAL_SIMU)
    vpageSimuCommit(r, kType, panel, 1, r.visu.digitalSimuControl, vdigitalSimuMode, true);
  else if (!simuOn(r)) // switched on by hand: nothing to write
    vpageSimuCommit(r, kType, panel, 0, r.visu.digitalSimuControl, vdigitalSimuMode, true);
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vdigitalVisuToPanel,
                    vdigitalGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

} // namespace

void vdigitalAddPage(VisuPage &p) {
  visuLandPage(p, family_pages::digitalPageParams().data(), 3.0,
               {&VDIGITAL_START, &VDIGITAL_STOP, &VDIGITAL_CLOSE, &VDIGITAL_SLIDE, &VDIGITAL_LED, &VDIGITAL_TIMER,
                &VDIGITAL_SIMU},
               {}, helpRows(), complete, &kFunctions);
  p.deferredStart = true;
  p.commit = commit;
  // Closing the visualisation ends the simulation through the frame: mode 0, no I/O bits.
  p.name = "VDIGITAL";
  p.setInput = vdigitalSetInputControl;
  p.simuMode = vdigitalSimuMode;
}

// The page reads coils, which the frame's asynchronous path (holding registers) does not
// carry: it always reads directly.
int vdigitalGetValues(DeviceConfig &r) {
  std::uint8_t coils[2] = {};
  int rc = fw::cviGetData(devGeraeteID, addrOf(r), QXM_COM_COILS, 0, kPositions, reinterpret_cast<char *>(coils));
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  const int simu = vsimumodeReadMode(r);
  if (simu == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (simu < 0)
    return simu;
  std::uint8_t image[28] = {};
  const unsigned word = coils[0] | (coils[1] << 8);
  for (int n = 0; n < 12; ++n)
    image[n] = static_cast<std::uint8_t>((word >> n) & 1);
  visuAppendSample(r, kType, image, sizeof image);
  return rc;
}

void vdigitalVisibleControls(DeviceConfig &r, const DigitalSample *sample) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  // A start or an empty history; a sample's showing sets each control only where it changed.
  ov::vdigitalVisibleControlMask(panel, ov::vdigitalDigitalMask(sample ? sample->modules : r.p.hw.modules), kOut, kC,
                                 kDir, kCo, kIo);
}

void vdigitalPlotTraces(DeviceConfig &r, const DigitalSample &shown) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const drivercore::History &h = *visuHistory(r, kType);
  const int count = h.count();
  // A trace for every position the shown sample has digital, from two samples on, in the
  // colour its control shows.
  std::array<ov::Trace, kPositions> all{};
  std::size_t used = 0;
  for (int n = 0; n < kPositions && count >= 2; ++n) {
    if (!isDigital(shown.modules, n))
      continue;
    int colour = 0;
    GetCtrlVal(panel, *kCo[n], &colour);
    all[used++] = {n, colour, VAL_THIN_STEP};
  }
  const std::span<const ov::Trace> traces(all.data(), used);
  if (!traces.empty() && traces.front().id == 0)
    vpageTraceGain(r, kType, panel, VDIGITAL_GRAPH, count);
  ov::drawTraces(panel, VDIGITAL_GRAPH, h, traces, [&h](int n, int i) {
    const auto state = vpageField<std::uint8_t>(h, i, offsetof(DigitalSample, state) + static_cast<std::size_t>(n));
    return static_cast<std::uint8_t>(2 * n + 2 + (state ? 1 : 0));
  });
}

void vdigitalVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  DigitalSample s{};
  if (!vpageShownSample(r, kType, panel, VDIGITAL_SLIDE, index, &s)) {
    vdigitalVisibleControls(r, nullptr);
    return;
  }
  // The positions holding digital modules in the sample show their rows.
  const std::uint16_t mask = ov::vdigitalDigitalMask(s.modules);
  const auto visibleOf = [mask](int n) { return static_cast<int>((mask >> n) & 1u); };
  HeldValues::On held = heldValues().on(panel);
  for (int n = 0; n < kPositions; ++n) {
    const auto at = static_cast<std::size_t>(n);
    const int visible = visibleOf(n);
    const auto show = [&](int control) { SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible); };
    held.show(kSlotC + at, *kC[n], visible, [&] { show(*kC[n]); });
    held.show(kSlotCo + at, *kCo[n], visible, [&] { show(*kCo[n]); });
  }
  vpageStamp(panel, VDIGITAL_DATE, VDIGITAL_TIME, s.time, 1);
  for (int n = 0; n < kPositions; ++n) {
    const auto at = static_cast<std::size_t>(n);
    const int visible = visibleOf(n);
    held.show(kSlotIo + at, *kIo[n], s.state[n] << 1 | visible, [&] {
      SetCtrlAttribute(panel, *kIo[n], ATTR_VISIBLE, visible);
      ov::vdigitalIoValueToControl(panel, *kIo[n], s.state, n);
    });
    // The direction vdigitalInOutTypeToControl gives: 1 for a digital output.
    held.show(kSlotDir + at, *kDir[n], ((s.modules[n] & 7) == 4 ? 2 : 0) | visible, [&] {
      SetCtrlAttribute(panel, *kDir[n], ATTR_VISIBLE, visible);
      ov::vdigitalInOutTypeToControl(panel, *kDir[n], s.modules, n);
    });
  }
  vdigitalPlotTraces(r, s);
  RefreshGraph(panel, VDIGITAL_GRAPH);
  // The simulation marks follow the present fitting.
  for (int n = 0; n < kPositions; ++n) {
    const int bit = vsimumodeBitPos(r, n);
    const int mark = bit && (s.ioSimBits & bit) ? 1 : 0;
    const int visible = visibleOf(n);
    held.show(kSlotOut + static_cast<std::size_t>(n), *kOut[n], mark << 1 | visible, [&] {
      SetCtrlAttribute(panel, *kOut[n], ATTR_VISIBLE, visible);
      SetCtrlVal(panel, *kOut[n], mark);
    });
  }
  const int simu = s.ioSimBits ? 1 : 0;
  held.show(kSlotSimu, VDIGITAL_SIMU, simu, [&] { SetCtrlVal(panel, VDIGITAL_SIMU, simu); });
}

void vdigitalSetInputControl(DeviceConfig &r, int control) {
  if (positionOf(control) >= 0)
    r.visu.digitalSimuControl = control;
}

int vdigitalSimuMode(DeviceConfig &r, int on) {
  const int selected = r.visu.digitalSimuControl;
  const int n = positionOf(selected) < 0 ? 0 : positionOf(selected);
  // Only a selected output is forced: any other click asks for no login and writes nothing.
  if (on && (positionOf(selected) < 0 || !cdevinfoIsModuleOutput(r, n)))
    return 0;
  const int address = addrOf(r);
  if (const int rc = vpageSwitchSimulation(r, kType, on, 8, n); rc != 0)
    return rc;
  const int panel = panelOf(r);
  // Ending the simulation writes no coil, whatever control is still selected.
  if (!on || positionOf(selected) < 0 || panel <= 0)
    return 0;
  int state = 0;
  GetCtrlVal(panel, selected, &state);
  std::uint8_t coil = state ? 1 : 0;
  return fw::cviSetData(devGeraeteID, address, QXM_COM_COILS, n, 1, reinterpret_cast<char *>(&coil));
}

int vdigitalCloseSimulation(DeviceConfig &r) { return simuOn(r) ? vdigitalSimuMode(r, 0) : 0; }

} // namespace qxm::ostra

using qxm::ostra::DeviceConfig;

int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(8, panel, control, event, callbackData, eventData1, eventData2);
}
