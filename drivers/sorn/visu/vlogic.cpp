// The logic page of a Sorn device (page type 9).
#include "qxm/sorn/visu/vlogic.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/clogic.h"
#include "qxm/sorn/panels/vlogic.h"
#include "qxm/sorn/visu/simumode.h"
#include "qxm/sorn/visu/vio.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/logic/confirm.h>
#include <qxm/visu/logic.h>
#include <qxm/visu/traces.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 9;
constexpr int kStateRequest = 3917; // registers 3918-3924
constexpr int kStateRegisters = 7;
constexpr int kBusRequest = 3922;    // register 3923
constexpr int kForcedRequest = 3923; // register 3924
constexpr int kConfirmCoils = 199;   // coils 200-203
constexpr int kSimuRequest = 5300;   // the simulation word, registers 5301-5302
constexpr double kInterval = 3.0;
constexpr int kHelpId = 2241;
constexpr int kWordTitle = LW(514);
constexpr int kTraceColour = 0x0000FF;
// The asynchronous reading: the block and the simulation word into the record's buffers.
std::array<visuframe::AsyncBlock, 2> asyncBlocks(DeviceConfig &r) {
  return {{{kStateRequest, kStateRegisters, r.visu.logicAsyncImage, sizeof r.visu.logicAsyncImage},
           {kSimuRequest, 2, r.visu.logicAsyncSimu, sizeof r.visu.logicAsyncSimu}}};
}
constexpr unsigned kFunctionBits = 0x000F; // the page's own simulation bits: output k+1 is bit k

// Offset 20 (which functions have an acknowledgement input) is named "Acknowledgement" and
// offset 22 (the simulation mask) "Simulation".
const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_WORD, 1), LW(213)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(213)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(120)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(213)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(875)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(521)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(53)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(268)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(569)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(53)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},      {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
    {qxm_par_type_word(QXM_PAR_STR, 20), LW(63)},
};
static_assert(std::size(kParamInfo) == 19);

// The heading and the acknowledgement button keep their captions ("Logikverknüpfungen", "quittieren") with
// the words of those texts, as on the Ostra page: 514 reads "Logikfunktion", 268 "Rücksetzen".
core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VLOGIC_DATE, -1, 0},  {core::kLangLabel, LW(54), &VLOGIC_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VLOGIC_START, -1, 0}, {core::kLangLabel, LW(81), &VLOGIC_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VLOGIC_CLOSE, -1, 0}, {core::kLangValue, LW(1129), &VLOGIC_STRLOGIC, -1, 0},
    {core::kLangLabel, LW(53), &VLOGIC_SIMU, -1, 0},  {core::kLangLabel, LW(1102), &VLOGIC_CONFIRM, -1, 0},
};

const int kOut[4] = {VLOGIC_ID_OUT1, VLOGIC_ID_OUT2, VLOGIC_ID_OUT3, VLOGIC_ID_OUT4};
const int kDelayed[4] = {VLOGIC_ID_DELAYED1, VLOGIC_ID_DELAYED2, VLOGIC_ID_DELAYED3, VLOGIC_ID_DELAYED4};
const int kAlarm[4] = {VLOGIC_ID_ALARM1, VLOGIC_ID_ALARM2, VLOGIC_ID_ALARM3, VLOGIC_ID_ALARM4};
const int kStat[4] = {VLOGIC_ID_STAT1, VLOGIC_ID_STAT2, VLOGIC_ID_STAT3, VLOGIC_ID_STAT4};
const int kReset[4] = {VLOGIC_ID_RESET1, VLOGIC_ID_RESET2, VLOGIC_ID_RESET3, VLOGIC_ID_RESET4};
const int kDescr[4] = {VLOGIC_ID_DESCR1, VLOGIC_ID_DESCR2, VLOGIC_ID_DESCR3, VLOGIC_ID_DESCR4};
const int kSim[4] = {VLOGIC_ID_SIM1, VLOGIC_ID_SIM2, VLOGIC_ID_SIM3, VLOGIC_ID_SIM4};
const int kBus[12] = {VLOGIC_ID_BUS1, VLOGIC_ID_BUS2,  VLOGIC_ID_BUS3,  VLOGIC_ID_BUS4,
                      VLOGIC_ID_BUS5, VLOGIC_ID_BUS6,  VLOGIC_ID_BUS7,  VLOGIC_ID_BUS8,
                      VLOGIC_ID_BUS9, VLOGIC_ID_BUS10, VLOGIC_ID_BUS11, VLOGIC_ID_BUS12};
const int kIn[12] = {VLOGIC_ID_IN1, VLOGIC_ID_IN2, VLOGIC_ID_IN3, VLOGIC_ID_IN4,  VLOGIC_ID_IN5,  VLOGIC_ID_IN6,
                     VLOGIC_ID_IN7, VLOGIC_ID_IN8, VLOGIC_ID_IN9, VLOGIC_ID_IN10, VLOGIC_ID_IN11, VLOGIC_ID_IN12};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }

template <std::size_t N> bool among(int control, const int (&ids)[N]) {
  for (int id : ids)
    if (id == control)
      return true;
  return false;
}

// Bit k for every ticked control of the list (0 without a panel).
template <std::size_t N> std::uint16_t boxes(int panel, const int (&ids)[N]) {
  std::uint16_t word = 0;
  for (std::size_t k = 0; k < N && panel > 0; ++k) {
    int on = 0;
    GetCtrlVal(panel, ids[k], &on);
    if (on)
      word = static_cast<std::uint16_t>(word | (1u << k));
  }
  return word;
}

bool isSimuControl(int control) { return among(control, kOut) || control == VLOGIC_ID_SIMU; }

int simuSwitch(const DeviceConfig *r) { return vioSwitchOn(r, kPage, VLOGIC_ID_SIMU); }

int writeWord(DeviceConfig &r, int request, std::uint16_t word) {
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_HOLDING, request, 1, reinterpret_cast<char *>(&word));
}

constexpr int kTraces = 16;

// Trace k's level for a sample: twelve inputs (function 1's first input on top), then the four
// states above them; each trace two units high on its own base line.
int traceLevel(int trace, const SornLogicSample &s) {
  const bool input = trace < 12;
  const int bit = input ? trace : trace - 12;
  const int base = input ? 3 * (11 - bit) : 3 * (15 - bit);
  const std::uint16_t word = input ? s.inputs : s.states;
  return static_cast<signed char>(base + (((word >> bit) & 1) ? 2 : 0));
}

void drawPlots(const drivercore::History &h, int panel) {
  std::array<ov::Trace, kTraces> traces{};
  for (int k = 0; k < kTraces; ++k)
    traces[static_cast<std::size_t>(k)] = {k, kTraceColour, VAL_THIN_STEP};
  ov::drawTraces(panel, VLOGIC_ID_GRAPH, h, traces, [&h](int trace, int i) {
    SornLogicSample s;
    std::memcpy(&s, h.record(i), sizeof s);
    return traceLevel(trace, s);
  });
}

// The newest sample completed from the panel and the record: which functions have an
// acknowledgement input, the simulation mask, the ticked boxes and the bus LEDs.
void completeNewest(DeviceConfig &r) {
  const int panel = panelOf(&r);
  if (panel <= 0)
    return;
  vioCompleteNewest<SornLogicSample>(r, kPage, [&r, panel](SornLogicSample &s) {
    s.ackMask = 0;
    for (int n = 0; n < 4; ++n)
      if (clogicHasConfirm(r, n))
        s.ackMask = static_cast<std::uint16_t>(s.ackMask | (1u << n));
    s.ack = boxes(panel, kReset);
    s.bus = boxes(panel, kBus);
  });
}

void show(DeviceConfig *r, int index, bool boxesHold);

int appendAndShow(DeviceConfig &r, const std::uint16_t (&image)[kStateRegisters]) {
  // The text fields of a new sample stay empty: the device's logic block holds no texts.
  if (const int rc = visuAppendOrStop(r, kPage, image, sizeof image, nullptr); rc < 0)
    return rc;
  completeNewest(r);
  // The newest sample's acknowledgement and bus ticks were read from the boxes just now.
  show(&r, -1, true);
  return 0;
}

void visibleControls(DeviceConfig &r, int panel, const SornLogicSample &s) {
  for (int n = 0; n < 4; ++n)
    ov::vlogicSetConfirmVisible(panel, kReset[n], n, s.ackMask);
  SetCtrlAttribute(panel, VLOGIC_ID_CONFIRM, ATTR_DIMMED, clogicHasConfirm(r, -1) ? 0 : 1);
}

int updateTitle(DeviceConfig *r) { return visuUpdatePageTitle(*r, kPage, kWordTitle); }

void updateLanguage(DeviceConfig *r) { visuUpdatePageLanguage(r, kPage, gLanguage, updateTitle); }

void displayPanel(DeviceConfig *r) {
  // A new panel has no output chosen.
  if (panelOf(r) <= 0 && visuBuildPage(*r, kPage) > 0)
    r->visu.logicSimuControl = 0;
  visuShowPage(*r, kPage, kInterval);
}

// CLOSE (and the host hiding the page) ends a simulation the page shows as on.
void hidePanel(DeviceConfig *r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const drivercore::RecordHandle handle = sornTable().handle(r);
  vlogicEndSimulation(r);
  if ((r = sornTable().resolve(handle)) && panelOf(r) == panel)
    visuHidePage(r, kPage);
}

// Closing the device's visualisation (the notebook closed, the device removed, the driver
// closed) ends a running logic simulation too: the page goes with it, and an output left
// forced would have no page that shows it or could end it.
void closePage(DeviceConfig *r, int closeHostWindow) {
  vioEndAndDiscard(r, kPage, vlogicEndSimulation, closeHostWindow);
}

// STOP (and a failed reading) ends a simulation the page shows as on.
void stopPage(DeviceConfig *r) { vlogicEndSimulation(r); }

void report(DeviceConfig *r, int rc) { vioReport(r, rc); }

int commit(DeviceConfig *r, int, int control) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  if (isSimuControl(control))
    r->visu.logicSimuControl = control;
  if (control == VLOGIC_ID_CONFIRM) {
    const int rc = vlogicConfirmAlarms(r);
    report(sornTable().resolve(handle), rc);
  } else if (among(control, kBus)) {
    report(r, vlogicSetBusValue(r));
  } else if (among(control, kOut)) {
    vioForce(r, &SornVisuState::logicSimuControl, control, vlogicSimuMode);
  } else if (control == VLOGIC_ID_SIMU) {
    vioSwitchedOff(r, kPage, VLOGIC_ID_SIMU, vlogicSimuMode);
  }
  return 0;
}

int getValuesAsync(DeviceConfig &r) {
  // A refused request gives the pair up: a late answer finds nothing pending.
  return visuframe::asyncRequest(r.visu.asyncFlags[kPage], devGeraeteID, visuParamType(kPage), utilsGetDevAddr(r),
                                 asyncBlocks(r));
}

const SornPageFunctions kFunctions = [] {
  SornPageFunctions f;
  f.ctl = {VLOGIC_ID_START, VLOGIC_ID_STOP, VLOGIC_ID_CLOSE, VLOGIC_ID_SLIDE, VLOGIC_ID_LED, VLOGIC_ID_TIMER};
  f.build = BuildVLOGIC;
  f.displayPanel = displayPanel;
  f.hidePanel = hidePanel;
  f.close = closePage;
  f.visuToPanel = vlogicVisuToPanel;
  f.startValues = vlogicStartValues;
  f.getValues = vlogicGetValues;
  f.help = vlogicHelp;
  f.updateTitle = updateTitle;
  f.updateLanguage = updateLanguage;
  f.stop = stopPage;
  f.commit = commit;
  return f;
}();

} // namespace

const SornPageFunctions &vlogicFunctions() { return kFunctions; }
std::span<const ParInfo> vlogicParamInfo() { return kParamInfo; }

int vlogicStartValues(DeviceConfig *r) {
  r->visu.asyncFlags[kPage] = 0;
  const int rc = visuStartRead(r, {cdevinfoReadFirmwareVersions, clogicReadData});
  if (!r || rc < 0)
    return rc;
  clogicSetConfigToPanel(*r);
  drivercore::History *h = visuHistory(*r, kPage);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  return vlogicGetValues(r);
}

int vlogicGetValues(DeviceConfig *r) {
  if (fw::cviHasAsyncImport())
    return getValuesAsync(*r);
  std::uint16_t image[kStateRegisters] = {};
  return vioReadBlock(r, QXM_COM_HOLDING, kStateRequest, kStateRegisters, image,
                      [&image](DeviceConfig &d) { return appendAndShow(d, image); });
}

int vlogicAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  if (visuframe::asyncAnswer(r.visu.asyncFlags[kPage], asyncBlocks(r), addr, count, buffer, error) <= 0)
    return 0;
  vsimumodeGetDataFromBuffer(r, reinterpret_cast<const char *>(r.visu.logicAsyncSimu));
  std::uint16_t image[kStateRegisters];
  std::memcpy(image, r.visu.logicAsyncImage, sizeof image);
  if (const int rc = appendAndShow(r, image); rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  return 0;
}

void vlogicVisuToPanel(DeviceConfig *r, int index) { show(r, index, false); }

namespace {
// Shows the sample at index; boxesHold: the acknowledgement and bus boxes hold the newest
// sample's ticks already (they were read into it a moment ago), so they are not set again.
void show(DeviceConfig *r, int index, bool boxesHold) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const auto [h, count, shown] = visuSlideTo(*r, kPage, panel, VLOGIC_ID_SLIDE, index);
  if (count <= 0)
    return;
  boxesHold = boxesHold && shown == count - 1;
  SornLogicSample s;
  std::memcpy(&s, h->record(shown), sizeof s);
  visibleControls(*r, panel, s);
  drawPlots(*h, panel);
  SetGraphCursor(panel, VLOGIC_ID_GRAPH, 1, index < 0 ? 0.0 : shown, 0.0);
  ov::StampToControls(device_clock::cclockTimeStampToControl, panel, VLOGIC_ID_DATE, VLOGIC_ID_TIME, s.stamp, 1);
  for (int n = 0; n < 4; ++n) {
    ov::vlogicSetLogicalValue(panel, kOut[n], n, s.outputs);
    ov::vlogicSetLogicalValue(panel, kDelayed[n], n, s.delayed);
    ov::vlogicSetLogicalValue(panel, kAlarm[n], n, s.alarms);
    ov::vlogicSetLogicalValue(panel, kStat[n], n, s.states);
    if (!boxesHold)
      ov::vlogicSetLogicalValue(panel, kReset[n], n, s.ack);
    ov::vlogicSetStringToControl(panel, kDescr[n], n, {s.alarms, s.ackMask, s.onText, s.offText});
    // The page's own simulation writes bit k for output k+1.
    ov::vlogicSetLogicalValue(panel, kSim[n], n, s.simMask);
  }
  for (int n = 0; n < 12 && !boxesHold; ++n)
    ov::vlogicSetLogicalValue(panel, kBus[n], n, s.bus);
  SetCtrlVal(panel, VLOGIC_ID_SIMU, (s.simMask & kFunctionBits) ? 1 : 0);
}
} // namespace

int vlogicHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpId, [control] {
    return among(control, kOut) || among(control, kDelayed) || among(control, kReset) || among(control, kAlarm) ||
           among(control, kSim) || among(control, kStat) || among(control, kIn) || among(control, kBus) ||
           among(control,
                 {VLOGIC_ID_DATE, VLOGIC_ID_TIME, VLOGIC_ID_START, VLOGIC_ID_STOP, VLOGIC_ID_CLOSE, VLOGIC_ID_CONFIRM,
                  VLOGIC_ID_SIMU, VLOGIC_ID_GRAPH, VLOGIC_ID_DECORATION_23, VLOGIC_ID_PICTURE});
  });
}

int vlogicSimuMode(DeviceConfig *r, int on) {
  if (on) {
    if (!isSimuControl(r->visu.logicSimuControl))
      return 0;
    // Forcing an output needs the simulation right.
    if (const int rc = visuGate(r, kRightSimulation); rc != 0)
      return rc;
    // The clicked output as it is after the login, not before.
    int k = 0;
    for (int n = 0; n < 4; ++n)
      if (kOut[n] == r->visu.logicSimuControl)
        k = n;
    r->visu.simu.mask = static_cast<std::uint16_t>(1u << k);
  } else {
    // Ending a simulation only hands the outputs back to the device's own logic: it asks for
    // no login, so a refused or cancelled one never leaves an output forced.
    if (const int rc = visuSwitchOffGate(r); rc != 0)
      return rc;
    r->visu.simu.mask = 0;
    r->visu.simu.outputs = 0;
  }
  if (const int rc = vsimumodeWriteMode(*r); rc < 0)
    return rc;
  const int panel = panelOf(r);
  if (panel > 0)
    SetCtrlVal(panel, VLOGIC_ID_SIMU, on ? 1 : 0);
  return writeWord(*r, kForcedRequest, static_cast<std::uint16_t>(boxes(panel, kOut) << 12));
}

void vlogicEndSimulation(DeviceConfig *r) {
  if (r && simuSwitch(r))
    report(r, vlogicSimuMode(r, 0));
}

int vlogicConfirmAlarms(DeviceConfig *r) {
  drivercore::History *h = visuHistory(*r, kPage);
  const int count = h ? h->count() : 0;
  if (const int panel = panelOf(r); panel > 0) {
    SetCtrlAttribute(panel, VLOGIC_ID_SLIDE, ATTR_MAX_VALUE, count > 0 ? count - 1 : 0);
    SetCtrlVal(panel, VLOGIC_ID_SLIDE, count > 0 ? count - 1 : 0);
  }
  if (count <= 0)
    return 0;
  if (const int rc = visuGate(r, kRightAlarmAck); rc != 0)
    return rc;
  // The boxes as they are after the login.
  const std::uint16_t ticked = boxes(panelOf(r), kReset);
  std::uint8_t coils = static_cast<std::uint8_t>(ticked & 0xF);
  const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_COILS, kConfirmCoils, 4,
                                reinterpret_cast<char *>(&coils));
  if (rc < 0)
    return rc;
  // The boxes stay ticked; the newest sample no longer marks them.
  if ((h = visuHistory(*r, kPage)) && h->count() > 0) {
    const std::uint16_t none = 0;
    std::memcpy(h->record(h->count() - 1) + offsetof(SornLogicSample, ack), &none, sizeof none);
  }
  return rc;
}

int vlogicSetBusValue(DeviceConfig *r) {
  // The bus values are the PC's own inputs to the logic: written without a right.
  return writeWord(*r, kBusRequest, boxes(panelOf(r), kBus));
}

int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
