// The analog I/O page of a Sorn device (page type 13).
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/visu/vanalog.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/canout.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmodule.h"
#include "qxm/sorn/panels/vanalog.h"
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
#include <qxm/visu/analog.h>
#include <qxm/visu/traces.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 13;
constexpr int kSignalRequest = 209; // registers 210-217, one float per output
constexpr int kSignalRegisters = 2 * kAnalogOutputs;
constexpr double kInterval = 3.0;
constexpr int kHelpId = 2239;

// The sample as this family keeps it: a 32-bit simulation mask and eight module bytes.
const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_FLOAT, 4), LW(581)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 4), LW(545)},    {qxm_par_type_word(QXM_PAR_FLOAT, 4), LW(878)},
    {qxm_par_type_word(QXM_PAR_WORD, 4), LW(635)},     {qxm_par_type_word(QXM_PAR_LONG, 1), LW(53)},
    {qxm_par_type_word(QXM_PAR_BYTE, 8), LW(630)},
};
static_assert(std::size(kParamInfo) == 7);

// The date label has a word of its own ("Datum"); the display mode's first item the word of
// its caption ("physikalische Grössen"), as on the Ostra page.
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
    {core::kLangListItemFirst, LW(1126), &VANALOG_DISPMODE, -1, 0},
};
// The second item reads "Eingangsgrössen, Ausgangsgrössen" (word 257 names an output value).
constexpr int kWordSignals = LW(1127);

// The controls of outputs 1 to 4: this page's own.
int *const kOut[kAnalogOutputs] = {&VANALOG_OUT1, &VANALOG_OUT2, &VANALOG_OUT3, &VANALOG_OUT4};
int *const kUnit[kAnalogOutputs] = {&VANALOG_U1, &VANALOG_U2, &VANALOG_U3, &VANALOG_U4};
int *const kColour[kAnalogOutputs] = {&VANALOG_C1, &VANALOG_C2, &VANALOG_C3, &VANALOG_C4};
int *const kSimu[kAnalogOutputs] = {&VANALOG_SIMU1, &VANALOG_SIMU2, &VANALOG_SIMU3, &VANALOG_SIMU4};
int *const kFrames[kAnalogOutputs] = {&VANALOG_DECORATION_16, &VANALOG_DECORATION_17, &VANALOG_DECORATION_18,
                                      &VANALOG_DECORATION_19};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }

void updateLanguage(DeviceConfig *r);
const VioPage kIoPage = {kPage,
                         VANALOG_ID_SIMU,
                         VANALOG_ID_LED,
                         VANALOG_ID_TIMER,
                         kInterval,
                         updateLanguage,
                         vanalogVisuToPanel,
                         vanalogGetValues,
                         vanalogSimuMode,
                         vanalogCloseSimulation,
                         true,
                         &SornVisuState::analogSimuControl};

// The output (0-3) of a value control, -1 for any other control.
int outputOf(int control) { return visuframe::controlIndex(control, kOut); }

bool isAnalogOut(std::uint8_t module) { return ov::vanalogIsAnalogOutput(module); }

const SornAnOutPars &pars(const DeviceConfig &r, int k) { return r.p.io[k].anout; }

int dispMode(const DeviceConfig *r) {
  int mode = 1;
  if (const int panel = panelOf(r); panel > 0)
    GetCtrlVal(panel, VANALOG_ID_DISPMODE, &mode);
  return mode;
}

SornAnalogSample sampleAt(DeviceConfig &r, int index) { return vioSampleAt<SornAnalogSample>(r, kPage, index); }

int appendAndShow(DeviceConfig &r, const float (&signals)[kAnalogOutputs]) {
  return vioAppendAndShow(r, kIoPage, signals, static_cast<int>(sizeof signals), vanalogCalcAdditionalValues);
}

// A trace for every output the first sample has, from two samples on, in the colour its
// control shows.
void plotTraces(DeviceConfig &r, int panel, const drivercore::History &h) {
  const int count = h.count();
  std::vector<ov::Trace> traces;
  const SornAnalogSample first = sampleAt(r, 0);
  for (int k = 0; k < kAnalogOutputs && count >= 2; ++k) {
    if (!isAnalogOut(first.modules[k]))
      continue;
    int colour = 0;
    GetCtrlVal(panel, *kColour[k], &colour);
    traces.push_back({k, colour, VAL_THIN_LINE});
  }
  if (!traces.empty() && traces.front().id == 0) {
    const double span = static_cast<double>(sampleAt(r, count - 1).stamp) - static_cast<double>(first.stamp);
    SetCtrlAttribute(panel, VANALOG_ID_GRAPH, ATTR_XAXIS_GAIN,
                     span / (count - 1)); // count - 1 steps between the points
  }
  // The level of one output at one sample, read where the sample lies (a tick asks for the
  // newest sample's levels only, one output after the other).
  ov::drawTraces(panel, VANALOG_ID_GRAPH, h, traces, [&h](int k, int i) {
    const char *rec = h.record(i);
    float v = 0.0f;
    std::uint8_t module = 0;
    std::memcpy(&v, rec + offsetof(SornAnalogSample, percent) + k * sizeof v, sizeof v);
    std::memcpy(&module, rec + offsetof(SornAnalogSample, modules) + k * sizeof module, sizeof module);
    // Truncated to 16 bits; a value outside them (or not a number) gives 0, never undefined.
    return isAnalogOut(module) && std::isfinite(v) && std::fabs(v) < 32768.0f ? static_cast<short>(v) : short{0};
  });
}

// mode: the display mode switch as the panel has it.
void outputToControls(const DeviceConfig *r, int panel, int k, const SornAnalogSample &s, int mode) {
  ov::vanalogOutputToControls(panel, *kOut[k], *kUnit[k], mode != 0, *kOut[k] == r->visu.analogSimuControl,
                              {s.signal[k], s.measured[k], s.modules[k], visuframe::unitText(s.unit[k])});
}

int updateTitle(DeviceConfig *r) { return r ? visuUpdatePageTitle(*r, kPage, LW(581)) : -1; }

void updateLanguage(DeviceConfig *r) {
  const int panel = panelOf(r);
  if (!ov::vanalogPageLanguage(panel, gLanguage, static_cast<int>(std::size(gLanguage))))
    return;
  updateTitle(r);
  fw::cviSetGraphCharacterSet(panel, VANALOG_ID_GRAPH);
  ov::vanalogGraphLanguage(panel, VANALOG_ID_GRAPH, VANALOG_ID_DISPMODE, kWordSignals);
  vanalogVisuToPanel(r, -1);
}

void select(DeviceConfig *r, int control) { vanalogSetInputControl(*r, control); }

bool simulationEnabled(int panel) {
  int visible = 0;
  GetCtrlAttribute(panel, VANALOG_ID_SIMU, ATTR_VISIBLE, &visible);
  return visible != 0;
}

int commit(DeviceConfig *r, int panel, int control) {
  if (control == VANALOG_ID_DISPMODE) {
    int index = 0;
    GetCtrlVal(panel, VANALOG_ID_SLIDE, &index);
    vanalogVisuToPanel(r, index);
  } else if (outputOf(control) >= 0 && !simulationEnabled(panel)) {
    // Opened to watch only (the simulation switch hidden): a typed value forces nothing and
    // the next reading shows the output again.
    r->visu.analogSimuControl = 0;
  } else if (outputOf(control) >= 0) {
    // The value typed into an output is forced; the selection ends with it.
    vioForce(r, &SornVisuState::analogSimuControl, control, vanalogSimuMode);
  } else if (control == VANALOG_ID_SIMU) {
    vioSwitchedOff(r, kPage, VANALOG_ID_SIMU, vanalogSimuMode);
  }
  // Switched on by hand: nothing is forced until a value is typed.
  return 0;
}

int getValuesAsync(DeviceConfig &r) {
  return vioRequestPairLit(r, kIoPage, QXM_COM_HOLDING, kSignalRequest, kSignalRegisters, r.visu.analogAsyncImage,
                           kSignalRegisters);
}

const SornPageFunctions kFunctions = vioPageFunctions<kIoPage>(
    {{VANALOG_ID_START, VANALOG_ID_STOP, VANALOG_ID_CLOSE, VANALOG_ID_SLIDE, VANALOG_ID_LED, VANALOG_ID_TIMER},
     BuildVANALOG,
     vanalogStartValues,
     vanalogHelp,
     updateTitle,
     commit,
     select});

} // namespace

const SornPageFunctions &vanalogFunctions() { return kFunctions; }
std::span<const ParInfo> vanalogParamInfo() { return kParamInfo; }

// The analog outputs' blocks, into the start's copy of the record.
int vanalogReadConfig(DeviceConfig &r) {
  int rc = 0;
  for (int k = 0; k < kAnalogOutputs && rc >= 0; ++k)
    rc = cmoduleReadData(r, k);
  return rc;
}

int vanalogStartValues(DeviceConfig *r) {
  return vioStartValues(r, kIoPage,
                        {cdevinfoReadFirmwareVersions, cdevinfoReadIfConfigChanged, cdevinfoReadData,
                         visuReadMeasurement, vanalogReadConfig},
                        vanalogVisibleControls);
}

int vanalogGetValues(DeviceConfig *r) {
  if (fw::cviHasAsyncImport())
    return getValuesAsync(*r);
  // Two registers per float, the lower-numbered one the low half.
  float signals[kAnalogOutputs] = {};
  return vioReadBlock(r, QXM_COM_HOLDING, kSignalRequest, kSignalRegisters, signals,
                      [&signals](DeviceConfig &d) { return appendAndShow(d, signals); });
}

int vanalogAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  if (!vioTakeAnswer(r, kPage, QXM_COM_HOLDING, kSignalRequest, addr, count, buffer, error, r.visu.analogAsyncImage,
                     kSignalRegisters))
    return 0;
  float signals[kAnalogOutputs];
  std::memcpy(signals, r.visu.analogAsyncImage, sizeof signals);
  vioAnswered(r, kIoPage, appendAndShow(r, signals));
  return 0;
}

void vanalogCalcAdditionalValues(DeviceConfig &r) {
  vioCompleteNewest<SornAnalogSample>(r, kPage, [&r](SornAnalogSample &s) {
    std::memset(s.reserved, 0, sizeof s.reserved);
    for (int k = 0; k < kAnalogOutputs; ++k) {
      s.modules[k] = r.p.hw.modules[k];
      const float range = cdevinfoGetHwNennRange(r, k);
      s.percent[k] = ov::vanalogPercentOfRange(s.signal[k], range);
      int unit = 0;
      s.measured[k] = cmeasSetScaledVal(r, canoutCalcInvTab(pars(r, k), s.signal[k]), pars(r, k).measType, &unit);
      s.unit[k] = static_cast<std::uint16_t>(unit);
    }
  });
}

void vanalogVisibleControls(DeviceConfig &r) {
  const int panel = panelOf(&r);
  if (panel <= 0)
    return;
  for (int k = 0; k < kAnalogOutputs; ++k) {
    const int visible = isAnalogOut(r.p.hw.modules[k]) ? 1 : 0;
    for (int *const *group : {kOut, kUnit, kColour})
      SetCtrlAttribute(panel, *group[k], ATTR_VISIBLE, visible);
  }
}

void vanalogVisuToPanel(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  const auto [h, count, shown] = visuSlideTo(*r, kPage, panel, VANALOG_ID_SLIDE, index);
  if (count <= 0) {
    vanalogVisibleControls(*r);
    return;
  }
  const SornAnalogSample s = sampleAt(*r, shown);
  ov::vanalogScaleGraph(panel, VANALOG_ID_GRAPH, s.modules, 0, kAnalogOutputs);
  // The present fitting decides what is shown; the sample keeps the fitting it was taken with.
  vanalogVisibleControls(*r);
  ov::StampToControls(device_clock::cclockTimeStampToControl, panel, VANALOG_ID_DATE, VANALOG_ID_TIME, s.stamp, 1);
  const int mode = dispMode(r);
  for (int k = 0; k < kAnalogOutputs; ++k)
    outputToControls(r, panel, k, s, mode);
  plotTraces(*r, panel, *h);
  RefreshGraph(panel, VANALOG_ID_GRAPH);
  for (int k = 0; k < kAnalogOutputs; ++k) {
    const int bit = vsimumodeBitPos(cdevinfoGetModuleType(*r, k), k);
    SetCtrlVal(panel, *kSimu[k], (s.simMask & bit) ? 1 : 0);
  }
  SetCtrlVal(panel, VANALOG_ID_SIMU, s.simMask ? 1 : 0);
}

void vanalogSetInputControl(DeviceConfig &r, int control) {
  r.visu.analogSimuControl = outputOf(control) >= 0 ? control : 0;
}

int vanalogSimuMode(DeviceConfig *r, int on) {
  // Ending the simulation forces nothing: no login, no output value.
  if (!on)
    return vioEndSimulation(r, kIoPage);
  if (const int rc = visuGate(r, kRightSimulation); rc != 0)
    return rc;
  // The selection and the typed value as they are after the login.
  const int panel = panelOf(r);
  const int selected = r->visu.analogSimuControl;
  const int k = outputOf(selected);
  float signal = 0.0f;
  if (k >= 0 && panel > 0) {
    GetCtrlVal(panel, selected, &signal);
    if (dispMode(r) == 0)
      signal = canoutCalcTab(pars(*r, k), cmeasGetScaledVal(*r, signal, pars(*r, k).measType));
    // A flat or exceeded characteristic gives no finite signal: the device never gets one.
    if (!std::isfinite(signal))
      return QXM_ERR_BAD_PARAMETER;
    signal = AnoutCtrlLimitOutValue(*r, k, signal);
  }
  // The record's word changes only when the device took it.
  const std::uint16_t mask = r->visu.simu.mask;
  if (const int rc = vioWriteMask(*r, k >= 0 ? static_cast<std::uint16_t>(mask | (1u << k)) : mask); rc < 0)
    return rc;
  if (panel > 0)
    SetCtrlVal(panel, VANALOG_ID_SIMU, 1);
  if (k < 0 || panel <= 0)
    return 0;
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, kSignalRequest + 2 * k, 2,
                        reinterpret_cast<char *>(&signal));
}

void vanalogCloseSimulation(DeviceConfig *r) { vioCloseSimulation(r, kIoPage); }

void vanalogEnableSimulation(DeviceConfig &r, int simulate) {
  if (const int panel = panelOf(&r); panel > 0)
    SetCtrlAttribute(panel, VANALOG_ID_SIMU, ATTR_VISIBLE, simulate ? 1 : 0);
}

int vanalogHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpId, [control] {
    return vioAmong(control, kOut) || vioAmong(control, kColour) || vioAmong(control, kSimu) ||
           vioAmong(control, kFrames) || control == VANALOG_ID_DATE || control == VANALOG_ID_TIME ||
           control == VANALOG_ID_SIMU || control == VANALOG_ID_START || control == VANALOG_ID_STOP ||
           control == VANALOG_ID_CLOSE || control == VANALOG_ID_GRAPH || control == VANALOG_ID_DISPMODE;
  });
}

int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
