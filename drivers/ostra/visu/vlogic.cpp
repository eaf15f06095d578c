// The logic page (page type 9): the four logic functions' outputs, delays, alarms and states,
// the twelve inputs as a trend, the bus values the PC sets, the alarm confirmation and the
// forced (simulated) logic outputs, read every 3 s.
#include "qxm/ostra/visu/vlogic.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/panels/vlogic.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra_blocks/logic.h>
#include <qxm/logic/confirm.h>
#include <qxm/visu/logic.h>
#include <qxm/visu/traces.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace qxm::ostra {
using namespace qxm::logic;

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 9;
constexpr int kStateRequest = 3917; // registers 3918-3924
constexpr int kStateRegisters = 7;
constexpr int kBusRequest = 3922;    // register 3923
constexpr int kForcedRequest = 3923; // register 3924
constexpr int kConfirmCoils = 199;   // coils 200-203
constexpr int kSimuRequest = 1699;
constexpr int kRightConfirm = 1024;
constexpr int kActionOperation = 1;
constexpr int kActionReading = 4;
constexpr int kWordTitle = LW(514);
constexpr int kHelpId = 1995;
constexpr int kTraceColour = 0x0000FF;
// The asynchronous answer for the simulation word lands where the ON texts go; the sample's
// completion takes it from there before the texts are copied in.
constexpr int kAsyncSimuOffset = 20;

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_WORD, 1), LW(213)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(213)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(120)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(213)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(875)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(521)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(53)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(268)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(53)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(569)},     {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
};
static_assert(std::size(kParamInfo) == 19);

const VisuBlock kBlocks[] = {{kStateRequest, kStateRegisters, 0}, {kSimuRequest, 3, kAsyncSimuOffset}};

int *const kOut[4] = {&VLOGIC_OUT1, &VLOGIC_OUT2, &VLOGIC_OUT3, &VLOGIC_OUT4};
int *const kDelayed[4] = {&VLOGIC_DELAYED1, &VLOGIC_DELAYED2, &VLOGIC_DELAYED3, &VLOGIC_DELAYED4};
int *const kAlarm[4] = {&VLOGIC_ALARM1, &VLOGIC_ALARM2, &VLOGIC_ALARM3, &VLOGIC_ALARM4};
int *const kStat[4] = {&VLOGIC_STAT1, &VLOGIC_STAT2, &VLOGIC_STAT3, &VLOGIC_STAT4};
int *const kReset[4] = {&VLOGIC_RESET1, &VLOGIC_RESET2, &VLOGIC_RESET3, &VLOGIC_RESET4};
int *const kDescr[4] = {&VLOGIC_DESCR1, &VLOGIC_DESCR2, &VLOGIC_DESCR3, &VLOGIC_DESCR4};
int *const kSim[4] = {&VLOGIC_SIM1, &VLOGIC_SIM2, &VLOGIC_SIM3, &VLOGIC_SIM4};
int *const kBus[12] = {&VLOGIC_BUS1, &VLOGIC_BUS2, &VLOGIC_BUS3, &VLOGIC_BUS4,  &VLOGIC_BUS5,  &VLOGIC_BUS6,
                       &VLOGIC_BUS7, &VLOGIC_BUS8, &VLOGIC_BUS9, &VLOGIC_BUS10, &VLOGIC_BUS11, &VLOGIC_BUS12};
int *const kIn[12] = {&VLOGIC_IN1, &VLOGIC_IN2, &VLOGIC_IN3, &VLOGIC_IN4,  &VLOGIC_IN5,  &VLOGIC_IN6,
                      &VLOGIC_IN7, &VLOGIC_IN8, &VLOGIC_IN9, &VLOGIC_IN10, &VLOGIC_IN11, &VLOGIC_IN12};

const std::vector<VisuHelp> &helpRows() {
  static const std::vector<VisuHelp> rows =
      vpageHelpRows(kHelpId,
                    {&VLOGIC_TIME, &VLOGIC_DATE, &VLOGIC_START, &VLOGIC_STOP, &VLOGIC_CLOSE, &VLOGIC_CONFIRM,
                     &VLOGIC_SIMU, &VLOGIC_GRAPH, &VLOGIC_DECORATION_23, &VLOGIC_PICTURE},
                    {kOut, kDelayed, kReset, kAlarm, kSim, kStat, kIn, kBus});
  return rows;
}

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VLOGIC_DATE, -1, 0},  {core::kLangLabel, LW(54), &VLOGIC_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VLOGIC_START, -1, 0}, {core::kLangLabel, LW(81), &VLOGIC_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VLOGIC_CLOSE, -1, 0}, {core::kLangValue, LW(1129), &VLOGIC_STRLOGIC, -1, 0},
    {core::kLangLabel, LW(53), &VLOGIC_SIMU, -1, 0},  {core::kLangLabel, LW(1102), &VLOGIC_CONFIRM, -1, 0},
};

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
int panelOf(const DeviceConfig &r) { return r.panels[PNL_VLOGIC]; }
const VisuPage &page() { return *visuPageOf(kType); }

const LogicPars &logicPars(const DeviceConfig &r) { return r.p.logic; }

bool sampleAt(DeviceConfig &r, int index, LogicSample *s) { return vpageSampleAt(r, kType, index, s); }

int writeWord(DeviceConfig &r, int request, std::uint16_t word) {
  return fw::cviSetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, request, 1, reinterpret_cast<char *>(&word));
}

// The slots of the controls a showing sets, and what it gave them (see HeldControls): a reset
// box holds its visibility and its tick, CONFIRM its dimming, every other box its tick.
enum : std::size_t {
  kSlotOut = 0,
  kSlotDelayed = 4,
  kSlotAlarm = 8,
  kSlotStat = 12,
  kSlotReset = 16,
  kSlotSim = 20,
  kSlotBus = 24,
  kSlotSimu = 36,
  kSlotConfirm = 37,
  kSlots = 38
};
using HeldBoxes = HeldControls<int, kSlots>;
HeldBoxes &heldBoxes() {
  static HeldBoxes held;
  return held;
}
// The descriptions' texts as the showing gave them.
using Text = std::array<char, 21>;
using HeldTexts = HeldControls<Text, 4>;
HeldTexts &heldTexts() {
  static HeldTexts held;
  return held;
}

int bitOf(unsigned word, int n) { return static_cast<int>((word >> n) & 1u); }

// The boxes' ticks as a reading takes them (bit k box k): as shown when nothing changed a box
// since, else read; tick gives a box's tick from its slot's key.
template <std::size_t N>
std::uint16_t shownBoxes(int panel, int *const (&boxes)[N], std::size_t first, int (*tick)(int key)) {
  HeldBoxes::On held = heldBoxes().on(panel);
  unsigned word = 0;
  for (std::size_t k = 0; k < N; ++k) {
    int v = 0;
    if (const int *key = held.unchanged(first + k, *boxes[k]))
      v = tick(*key);
    else
      GetCtrlVal(panel, *boxes[k], &v);
    if (v)
      word |= 1u << k;
  }
  return static_cast<std::uint16_t>(word);
}

void complete(DeviceConfig &r, char *record) {
  vpageTakeAsyncSimu(r, record, kAsyncSimuOffset);
  if (panelOf(r) <= 0)
    return;
  visuframe::completeSample<LogicSample>(record, [&](LogicSample &s) {
    const LogicPars &l = logicPars(r);
    s.confirmMask = 0;
    for (int n = 0; n < 4; ++n)
      if (clogicHasConfirm(l.confirm, n))
        s.confirmMask = static_cast<std::uint16_t>(s.confirmMask | (1u << n));
    std::memcpy(s.onText, l.onText, sizeof s.onText);
    std::memcpy(s.offText, l.offText, sizeof s.offText);
    s.logicSimBits = r.visu.simuWord[2];
    s.confirmSel = shownBoxes(panelOf(r), kReset, kSlotReset, [](int key) { return key & 1; });
    s.bus = shownBoxes(panelOf(r), kBus, kSlotBus, [](int key) { return key; });
  });
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {clogicReadData}, {[](DeviceConfig &d) { clogicSetConfigToPanel(d); }}, vlogicGetValues);
}

constexpr auto updateTitle = vpageTitleOf<kType, kWordTitle>;

// Relabels the panel; the sample shown stays as it is.
void updateLanguage(DeviceConfig &r) { vpageUpdateLanguage(r, kType, gLanguage, updateTitle); }

void initPanel(DeviceConfig &r) {
  if (vpageBuildPanel(r, kType, BuildVLOGIC, false) > 0)
    r.visu.logicSimuControl = 0;
}

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage, .visuToPanel = vlogicVisuToPanel});
}

bool isSimuControl(int control) { return control != 0 && ov::vLogicIsSimuControl(control, kOut, VLOGIC_SIMU); }

void report(DeviceConfig &r, int action, int rc) {
  if (rc < 0)
    fw::cviErrorMessage(action, devGeraeteID, addrOf(r), rc);
}

int simuOn(const DeviceConfig &r) { return vpageSimuOn(r, kType); }

int commit(DeviceConfig &r, int panel, int control) {
  const int address = addrOf(r);
  if (control == VLOGIC_CONFIRM) {
    const int rc = vlogicConfirmAlarms(r);
    if (rc < 0 && devGetConfigFromAddr(address) == &r) {
      visuSetRunning(r, page(), false);
      fw::cviErrorMessage(kActionReading, devGeraeteID, address, rc);
    }
    return 0;
  }
  if (ov::vlogicIsBusControl(control, kBus)) {
    report(r, kActionOperation, vlogicSetBusValue(r));
    return 0;
  }
  for (int *out : kOut)
    if (*out == control) {
      vpageSimuCommit(r, kType, panel, 1, r.visu.logicSimuControl, vlogicSimuMode);
      return 0;
    }
  if (control == VLOGIC_SIMU && !simuOn(r))
    vpageSimuCommit(r, kType, panel, 0, r.visu.logicSimuControl, vlogicSimuMode);
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vlogicVisuToPanel,
                    vlogicGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

} // namespace

void vlogicAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 3.0,
               {&VLOGIC_START, &VLOGIC_STOP, &VLOGIC_CLOSE, &VLOGIC_SLIDE, &VLOGIC_LED, &VLOGIC_TIMER, &VLOGIC_SIMU},
               kBlocks, helpRows(), complete, &kFunctions);
  p.commit = commit;
  p.closeSimulation = vlogicCloseSimulation;
  p.name = "VLOGIC";
  p.setInput = vlogicSetInputControl;
  p.simuMode = vlogicSimuMode;
}

int vlogicGetValues(DeviceConfig &r) {
  // The states; the simulation word goes to the record, not into the image.
  return vpageGetValues(r, kType, std::span(kBlocks).first(1), 2 * kStateRegisters, vsimumodeReadMode);
}

void vlogicVisibleControls(DeviceConfig &r, const LogicSample &s) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  for (int n = 0; n < 4; ++n)
    ov::vlogicSetConfirmVisible(panel, *kReset[n], n, s.confirmMask);
  SetCtrlAttribute(panel, VLOGIC_CONFIRM, ATTR_DIMMED, clogicHasConfirm(logicPars(r).confirm, -1) ? 0 : 1);
}

void vlogicDrawPlots(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  std::array<ov::Trace, 16> traces{};
  for (int k = 0; k < 16; ++k)
    traces[static_cast<std::size_t>(k)] = {k, kTraceColour, VAL_THIN_STEP};
  // Twelve inputs (function 1's first input on top), then the four states above them; each
  // trace two units high on its own base line.
  const drivercore::History &h = *visuHistory(r, kType);
  ov::drawTraces(panel, VLOGIC_GRAPH, h, traces, [&h](int trace, int i) {
    const bool input = trace < 12;
    const int bit = input ? trace : trace - 12;
    const int base = input ? 3 * (11 - bit) : 3 * (15 - bit);
    const std::uint16_t word =
        vpageField<std::uint16_t>(h, i, input ? offsetof(LogicSample, inputs) : offsetof(LogicSample, states));
    return static_cast<signed char>(base + (((word >> bit) & 1) ? 2 : 0));
  });
}

void vlogicVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  const int shown = vpageSlideTo(panel, VLOGIC_SLIDE, visuHistory(r, kType)->count(), index);
  LogicSample s{};
  if (!sampleAt(r, shown, &s))
    return;
  // Some forty boxes, most of them as the last sample left them: each is set only when what
  // it shows changed or something changed it since (see HeldControls).
  HeldBoxes::On held = heldBoxes().on(panel);
  for (int n = 0; n < 4; ++n) {
    const auto slot = static_cast<std::size_t>(n);
    held.show(kSlotReset + slot, *kReset[n], bitOf(s.confirmMask, n) << 1 | bitOf(s.confirmSel, n), [&] {
      ov::vlogicSetConfirmVisible(panel, *kReset[n], n, s.confirmMask);
      ov::vlogicSetLogicalValue(panel, *kReset[n], n, s.confirmSel);
    });
  }
  const int dimmed = clogicHasConfirm(logicPars(r).confirm, -1) ? 0 : 1;
  held.show(kSlotConfirm, VLOGIC_CONFIRM, dimmed,
            [&] { SetCtrlAttribute(panel, VLOGIC_CONFIRM, ATTR_DIMMED, dimmed); });
  vlogicDrawPlots(r);
  // The cursor marks the sample shown, the newest too.
  SetGraphCursor(panel, VLOGIC_GRAPH, 1, shown, 0.0);
  vpageStamp(panel, VLOGIC_DATE, VLOGIC_TIME, s.time, 1);
  const auto box = [&](std::size_t slot, int control, int n, unsigned word) {
    held.show(slot, control, bitOf(word, n), [&] { ov::vlogicSetLogicalValue(panel, control, n, word); });
  };
  HeldTexts::On texts = heldTexts().on(panel);
  for (int n = 0; n < 4; ++n) {
    const auto slot = static_cast<std::size_t>(n);
    box(kSlotOut + slot, *kOut[n], n, s.outputs);
    box(kSlotDelayed + slot, *kDelayed[n], n, s.delays);
    box(kSlotAlarm + slot, *kAlarm[n], n, s.alarms);
    box(kSlotStat + slot, *kStat[n], n, s.states);
    // The text vlogicSetStringToControl gives: the ON or OFF text by the alarm, 20 bytes at most.
    Text text{};
    const char *from = bitOf(s.alarms, n) ? s.onText[n] : s.offText[n];
    std::copy(from, std::find(from, from + 20, '\0'), text.begin());
    texts.show(slot, *kDescr[n], text, [&] {
      ov::vlogicSetStringToControl(panel, *kDescr[n], n, {s.alarms, s.confirmMask, s.onText, s.offText});
    });
    box(kSlotSim + slot, *kSim[n], 12 + n, s.logicSimBits);
  }
  for (int n = 0; n < 12; ++n)
    box(kSlotBus + static_cast<std::size_t>(n), *kBus[n], n, s.bus);
  const int simu = (s.logicSimBits & 0xF000) ? 1 : 0;
  held.show(kSlotSimu, VLOGIC_SIMU, simu, [&] { SetCtrlVal(panel, VLOGIC_SIMU, simu); });
}

void vlogicGetAdditionalValues(DeviceConfig &r) {
  const int count = visuHistory(r, kType)->count();
  if (char *rec = visuSample(r, kType, count - 1))
    complete(r, rec);
}

std::uint16_t vlogicGetConfirmCheckBoxes(const DeviceConfig &r) { return ov::vlogicGetBoxes(panelOf(r), kReset); }

std::uint16_t vlogicGetSimulationStates(const DeviceConfig &r) {
  return static_cast<std::uint16_t>(ov::vlogicGetBoxes(panelOf(r), kOut) << 12);
}

std::uint16_t vlogicGetBusCheckBoxes(const DeviceConfig &r) { return ov::vlogicGetBoxes(panelOf(r), kBus); }

void vlogicSetInputControl(DeviceConfig &r, int control) {
  if (isSimuControl(control))
    r.visu.logicSimuControl = control;
}

int vlogicSetBusValue(DeviceConfig &r) {
  // The bus values are the PC's own inputs to the logic: written without a right.
  return writeWord(r, kBusRequest, vlogicGetBusCheckBoxes(r));
}

int vlogicSimuMode(DeviceConfig &r, int on) {
  const int selected = r.visu.logicSimuControl;
  if (on && !isSimuControl(selected))
    return 0;
  int rc = vpageGate(r, kVpageRightSimulation);
  if (rc != 0)
    return rc;
  int n = 0;
  for (int k = 0; k < 4; ++k)
    if (*kOut[k] == selected)
      n = k;
  std::uint16_t *word = r.visu.simuWord;
  word[2] = static_cast<std::uint16_t>(word[2] | (1u << (12 + n)));
  word[1] = 0;
  word[0] = on ? 2 : 0;
  if (!on)
    word[2] = 0;
  if ((rc = vsimumodeWriteMode(r, 1)) < 0)
    return rc;
  if (panelOf(r) > 0)
    SetCtrlVal(panelOf(r), VLOGIC_SIMU, on ? 1 : 0);
  return writeWord(r, kForcedRequest, vlogicGetSimulationStates(r));
}

int vlogicConfirmAlarms(DeviceConfig &r) {
  const std::uint16_t mask = vlogicGetConfirmCheckBoxes(r);
  const int count = visuHistory(r, kType)->count();
  if (panelOf(r) > 0) {
    SetCtrlAttribute(panelOf(r), VLOGIC_SLIDE, ATTR_MAX_VALUE, count - 1);
    SetCtrlVal(panelOf(r), VLOGIC_SLIDE, count - 1);
  }
  if (count <= 0)
    return 0;
  int rc = vpageGate(r, kRightConfirm);
  if (rc != 0)
    return rc;
  std::uint8_t coils = static_cast<std::uint8_t>(mask & 0xF);
  rc = fw::cviSetData(devGeraeteID, addrOf(r), QXM_COM_COILS, kConfirmCoils, 4, reinterpret_cast<char *>(&coils));
  if (rc < 0)
    return rc;
  // The boxes stay ticked; the newest sample no longer marks them.
  if (char *rec = visuSample(r, kType, visuHistory(r, kType)->count() - 1)) {
    const std::uint16_t none = 0;
    std::memcpy(rec + offsetof(LogicSample, confirmSel), &none, sizeof none);
  }
  return rc;
}

int vlogicCloseSimulation(DeviceConfig &r) { return vlogicSimuMode(r, 0); }

} // namespace qxm::ostra

using qxm::ostra::DeviceConfig;

int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(9, panel, control, event, callbackData, eventData1, eventData2);
}
