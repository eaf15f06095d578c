// The analog outputs page (page type 13): the outputs at I/O positions 7-10 read every 3 s,
// shown in mA or V or as the measured value behind them, their trend in percent of the output
// range, and the forced (simulated) value of an output.
#include "qxm/ostra/visu/vanalog.h"

#include "qxm/ostra/pages/anoutctrl.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/panels/vanalog.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/analog.h>
#include <qxm/visu/traces.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace qxm::ostra {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 13;
constexpr int kParamKind = 0xD01;
constexpr int kFirst = 7; // the first analog output position
constexpr int kOutputs = 4;
constexpr int kValueRequest = 1519; // registers 1520-1527
constexpr int kSimuRequest = 1699;
constexpr int kActionOperation = 1;
constexpr int kHelpId = 1993;
// The asynchronous answer for the simulation word lands behind the four floats.
constexpr int kAsyncSimuOffset = 16;

// The sample as this family keeps it: a 16-bit simulation word, twelve module bytes, a spare word.
const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_FLOAT, 4), LW(581)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 4), LW(545)},    {qxm_par_type_word(QXM_PAR_FLOAT, 4), LW(878)},
    {qxm_par_type_word(QXM_PAR_WORD, 4), LW(635)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(53)},
    {qxm_par_type_word(QXM_PAR_BYTE, 12), LW(630)},    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(113)},
};
static_assert(std::size(kParamInfo) == 8);

const VisuBlock kBlocks[] = {{kValueRequest, 2 * kOutputs, 0}, {kSimuRequest, 3, kAsyncSimuOffset}};

// The controls of outputs 8 to 11 (I/O positions 7 to 10) and the language rows: this page's own.
int *const kOut[kOutputs] = {&VANALOG_OUT8, &VANALOG_OUT9, &VANALOG_OUT10, &VANALOG_OUT11};
int *const kUnit[kOutputs] = {&VANALOG_U8, &VANALOG_U9, &VANALOG_U10, &VANALOG_U11};
int *const kColour[kOutputs] = {&VANALOG_C8, &VANALOG_C9, &VANALOG_C10, &VANALOG_C11};
int *const kSimu[kOutputs] = {&VANALOG_SIMU8, &VANALOG_SIMU9, &VANALOG_SIMU10, &VANALOG_SIMU11};
int *const kFrames[kOutputs] = {&VANALOG_DECORATION_16, &VANALOG_DECORATION_17, &VANALOG_DECORATION_18,
                                &VANALOG_DECORATION_19};

const std::vector<VisuHelp> &helpRows() {
  static const std::vector<VisuHelp> rows =
      vpageHelpRows(kHelpId,
                    {&VANALOG_DATE, &VANALOG_TIME, &VANALOG_SIMU, &VANALOG_START, &VANALOG_STOP, &VANALOG_CLOSE,
                     &VANALOG_GRAPH, &VANALOG_DISPMODE},
                    {kOut, kColour, kSimu, kFrames});
  return rows;
}

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VANALOG_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VANALOG_TIME, -1, 0},
    {core::kLangLabel, LW(53), &VANALOG_SIMU, -1, 0},
    {core::kLangLabel, LW(80), &VANALOG_START, -1, 0},
    {core::kLangLabel, LW(81), &VANALOG_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VANALOG_CLOSE, -1, 0},
    {core::kLangOnText, LW(55), &VANALOG_SIMU, -1, 0},
    {core::kLangOffText, LW(56), &VANALOG_SIMU, -1, 0},
    {core::kLangValue, LW(50), &VANALOG_STRINTERF, -1, 0},
    {core::kLangListItemFirst, LW(1126), &VANALOG_DISPMODE, -1, 0},
};

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
int panelOf(const DeviceConfig &r) { return r.panels[PNL_VANALOG]; }

// The output index 0-3 of an OUT control, -1 for any other control.
int outputOf(int control) { return visuframe::controlIndex(control, kOut); }

bool isAnalogOut(const std::uint8_t *modules, int p) { return ov::vanalogIsAnalogOutput(modules[p]); }

const AnOutPars &pars(const DeviceConfig &r, int p) { return r.p.io[p].analogOut; }

int dispMode(const DeviceConfig &r) {
  int mode = 1;
  if (panelOf(r) > 0)
    GetCtrlVal(panelOf(r), VANALOG_DISPMODE, &mode);
  return mode;
}

void complete(DeviceConfig &r, char *record) {
  vpageTakeAsyncSimu(r, record, kAsyncSimuOffset);
  visuframe::completeSample<AnalogSample>(record, [&](AnalogSample &s) {
    s.ioSimBits = r.visu.simuWord[1];
    std::memcpy(s.modules, r.p.hw.modules, 11);
    for (int k = 0; k < kOutputs; ++k) {
      const int p = kFirst + k;
      const float range = cdevinfoGetHwNennRange(s.modules[p]);
      s.percent[k] = ov::vanalogPercentOfRange(s.value[k], range);
      int unit = 0;
      s.measured[k] = cmeasSetScaledVal(r, canoutCalcInvTab(pars(r, p), s.value[k]), pars(r, p).measType, &unit);
      s.unit[k] = static_cast<std::uint16_t>(unit);
    }
  });
}

int readConfig(DeviceConfig &r) {
  for (int p = kFirst; p < kFirst + kOutputs; ++p) {
    if (const int rc = cmoduleReadData(r, p); rc < 0)
      return rc;
  }
  return 0;
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {cdevinfoReadIfConfigChanged, cmeasReadData, readConfig},
                    {[](DeviceConfig &d) { vanalogVisibleControls(d, nullptr); }}, vanalogGetValues);
}

constexpr auto updateTitle = vpageTitleOf<kType, LW(581)>;

void updateLanguage(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (!ov::vanalogPageLanguage(panel, gLanguage, static_cast<int>(std::size(gLanguage))))
    return;
  updateTitle(r);
  ov::vanalogGraphLanguage(panel, VANALOG_GRAPH, VANALOG_DISPMODE, LW(1127));
  vanalogVisuToPanel(r, -1);
}

void initPanel(DeviceConfig &r) {
  if (vpageBuildPanel(r, kType, BuildVANALOG, false) > 0)
    r.visu.analogPendingControl = 0;
}

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage, .afterLanguage = [](DeviceConfig &d) {
                              fw::cviNotifySelectedParameter(devGeraeteID, addrOf(d), kParamKind);
                            }});
}

int simuOn(const DeviceConfig &r) { return vpageSimuOn(r, kType); }

void showSlideSample(DeviceConfig &r, int panel) {
  int index = 0;
  GetCtrlVal(panel, VANALOG_SLIDE, &index);
  vanalogVisuToPanel(r, index);
}

int commit(DeviceConfig &r, int panel, int control) {
  if (control == VANALOG_DISPMODE)
    showSlideSample(r, panel);
  else if (control == VANALOG_SIMU && !simuOn(r)) // switched on by hand: nothing to write
    vpageSimuCommit(r, kType, panel, 0, r.visu.analogPendingControl, vanalogSimuMode, true);
  else if (control != 0 && control == r.visu.analogPendingControl)
    vpageSimuCommit(r, kType, panel, 1, r.visu.analogPendingControl, vanalogSimuMode, true);
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vanalogVisuToPanel,
                    vanalogGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

// One segment of the characteristic through (x0, y0) and (x1, y1), taken at x.

// A trace for every output from two samples on, in the colour its control shows.
void plotTraces(DeviceConfig &r, int panel) {
  const drivercore::History &h = *visuHistory(r, kType);
  const int count = h.count();
  std::array<ov::Trace, kOutputs> all{};
  std::size_t used = 0;
  for (int k = 0; k < kOutputs && count >= 2; ++k) {
    int colour = 0;
    GetCtrlVal(panel, *kColour[k], &colour);
    all[used++] = {k, colour, VAL_THIN_LINE};
  }
  const std::span<const ov::Trace> traces(all.data(), used);
  if (!traces.empty())
    vpageTraceGain(r, kType, panel, VANALOG_GRAPH, count);
  ov::drawTraces(panel, VANALOG_GRAPH, h, traces, [&h](int k, int i) {
    const auto at = static_cast<std::size_t>(k);
    const float v = vpageField<float>(h, i, offsetof(AnalogSample, percent) + at * sizeof(float));
    const auto module = vpageField<std::uint8_t>(h, i, offsetof(AnalogSample, modules) + kFirst + at);
    // Truncated to 16 bits; a value outside (or not a number) gives 0 rather than undefined.
    return ov::vanalogIsAnalogOutput(module) && std::isfinite(v) && std::fabs(v) < 32768.0f ? static_cast<short>(v)
                                                                                            : short{0};
  });
}

// What a showing gave each output's controls (see HeldControls). The value: its visibility, and
// unless the user is typing into it, its precision and value (bit for bit); while typing only
// its colour is set. The unit: its visibility and the text of the module's signal or of the
// measured quantity's unit.
struct ValueKey {
  int visible = 0, typing = 0, signal = 0;
  std::uint32_t value = 0;
  bool operator==(const ValueKey &) const = default;
};
struct UnitKey {
  int visible = 0, signal = 0, module = 0, unit = 0;
  bool operator==(const UnitKey &) const = default;
};
HeldControls<ValueKey, kOutputs> &heldValues() {
  static HeldControls<ValueKey, kOutputs> held;
  return held;
}
HeldControls<UnitKey, kOutputs> &heldUnits() {
  static HeldControls<UnitKey, kOutputs> held;
  return held;
}
// The colour boxes' visibility, the simulation marks and the simulation switch.
enum : std::size_t { kSlotColour = 0, kSlotMark = kOutputs, kSlotSimu = 2 * kOutputs, kFlagSlots = 2 * kOutputs + 1 };
HeldControls<int, kFlagSlots> &heldFlags() {
  static HeldControls<int, kFlagSlots> held;
  return held;
}

// Output k's value, unit and colour box with their visibility, each set only when what it
// shows changed or something changed it since.
void outputToControls(DeviceConfig &r, int panel, int k, bool signal, const AnalogSample &s) {
  const auto at = static_cast<std::size_t>(k);
  const int visible = isAnalogOut(s.modules, kFirst + k) ? 1 : 0;
  const bool typing = *kOut[k] == r.visu.analogPendingControl;
  const float shown = signal ? s.value[k] : s.measured[k];
  ValueKey value{visible, typing ? 1 : 0, signal ? 1 : 0, 0};
  if (!typing)
    std::memcpy(&value.value, &shown, sizeof value.value);
  const UnitKey unit{visible, signal ? 1 : 0, s.modules[kFirst + k], s.unit[k]};
  auto values = heldValues().on(panel);
  auto units = heldUnits().on(panel);
  if (!values.holds(at, *kOut[k], value) || !units.holds(at, *kUnit[k], unit)) {
    SetCtrlAttribute(panel, *kOut[k], ATTR_VISIBLE, visible);
    SetCtrlAttribute(panel, *kUnit[k], ATTR_VISIBLE, visible);
    ov::vanalogOutputToControls(panel, *kOut[k], *kUnit[k], signal, typing,
                                {s.value[k], s.measured[k], s.modules[kFirst + k], visuUnitText(s.unit[k])});
    values.shown(at, *kOut[k], value);
    units.shown(at, *kUnit[k], unit);
  }
  heldFlags().on(panel).show(kSlotColour + at, *kColour[k], visible,
                             [&] { SetCtrlAttribute(panel, *kColour[k], ATTR_VISIBLE, visible); });
}

} // namespace

void vanalogAddPage(VisuPage &p) {
  visuLandPage(
      p, kParamInfo, 3.0,
      {&VANALOG_START, &VANALOG_STOP, &VANALOG_CLOSE, &VANALOG_SLIDE, &VANALOG_LED, &VANALOG_TIMER, &VANALOG_SIMU},
      kBlocks, helpRows(), complete, &kFunctions);
  p.deferredStart = true;
  p.commit = commit;
  p.closeSimulation = vanalogCloseSimulation;
  p.name = "VANALOG";
  p.setInput = vanalogSetInputControl;
  p.simuMode = vanalogSimuMode;
}

int vanalogGetValues(DeviceConfig &r) {
  // The values; the simulation word goes to the record, not into the image.
  return vpageGetValues(r, kType, std::span(kBlocks).first(1), sizeof(AnalogSample) - 4, vsimumodeReadMode);
}

void vanalogVisibleControls(DeviceConfig &r, const AnalogSample *sample) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const std::uint8_t *modules = sample ? sample->modules : r.p.hw.modules;
  for (int k = 0; k < kOutputs; ++k) {
    const int visible = isAnalogOut(modules, kFirst + k) ? 1 : 0;
    for (int *const *group : {kOut, kUnit, kColour})
      SetCtrlAttribute(panel, *group[k], ATTR_VISIBLE, visible);
  }
}

void vanalogVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  AnalogSample s{};
  if (!vpageShownSample(r, kType, panel, VANALOG_SLIDE, index, &s)) {
    vanalogVisibleControls(r, nullptr);
    return;
  }
  ov::vanalogScaleGraph(panel, VANALOG_GRAPH, s.modules, kFirst, kOutputs);
  vpageStamp(panel, VANALOG_DATE, VANALOG_TIME, s.time, 1);
  const bool signal = dispMode(r) != 0;
  for (int k = 0; k < kOutputs; ++k)
    outputToControls(r, panel, k, signal, s);
  plotTraces(r, panel);
  RefreshGraph(panel, VANALOG_GRAPH);
  auto flags = heldFlags().on(panel);
  for (int k = 0; k < kOutputs; ++k) {
    const int bit = vsimumodeBitPos(r, kFirst + k);
    const int mark = bit && (s.ioSimBits & bit) ? 1 : 0;
    flags.show(kSlotMark + static_cast<std::size_t>(k), *kSimu[k], mark, [&] { SetCtrlVal(panel, *kSimu[k], mark); });
  }
  const int simu = s.ioSimBits ? 1 : 0;
  flags.show(kSlotSimu, VANALOG_SIMU, simu, [&] { SetCtrlVal(panel, VANALOG_SIMU, simu); });
}

void vanalogSetInputControl(DeviceConfig &r, int control) {
  r.visu.analogPendingControl = outputOf(control) >= 0 ? control : 0;
}

int vanalogSimuMode(DeviceConfig &r, int on) {
  const int address = addrOf(r);
  const int selected = r.visu.analogPendingControl;
  const int k = std::max(outputOf(selected), 0);
  const int p = kFirst + k;
  if (const int rc = vpageSwitchSimulation(r, kType, on, 4, p); rc != 0)
    return rc;
  const int panel = panelOf(r);
  // Ending the simulation forces no value, whatever control is still selected.
  if (!on || outputOf(selected) < 0 || panel <= 0)
    return 0;
  float value = 0.0f;
  GetCtrlVal(panel, selected, &value);
  if (dispMode(r) == 0)
    value = canoutCalcTab(pars(r, p), cmeasGetScaledVal(r, value, pars(r, p).measType));
  // The value limited to the output's range with its extension steps.
  if (std::isfinite(value))
    value = anoutLimitPosition(r, p, value);
  // A flat characteristic gives no finite output value: the device never gets one.
  if (!std::isfinite(value))
    return QXM_ERR_BAD_PARAMETER;
  return fw::cviSetData(devGeraeteID, address, QXM_COM_HOLDING, kValueRequest + 2 * k, 2,
                        reinterpret_cast<char *>(&value));
}

int vanalogCloseSimulation(DeviceConfig &r) { return simuOn(r) ? vanalogSimuMode(r, 0) : 0; }

} // namespace qxm::ostra

using qxm::ostra::DeviceConfig;

int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(13, panel, control, event, callbackData, eventData1, eventData2);
}
