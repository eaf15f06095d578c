// The analog output control CANOUT: shows and edits one analog output position's block (the
// quantity, the characteristic with its plot, curve kind, range extension, settling time,
// trims) on its own copy, which the record takes after every committed edit.
#include "qxm/ostra/pages/anoutctrl.h"

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/ctrlimport.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/panels/canout.h"

#include <qxm/family_pages/notebook_click.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/io/analog.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/io/import.h>
#include <qxm/io/panel.h>
#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qxm/ui/ui.h"

namespace qxm::ostra {
using namespace qxm::measurement;
namespace fw = qxm::framework;
namespace io = qxm::io;

namespace {

constexpr int kFirstPosition = 7, kLastPosition = 10;
constexpr int kPoints = 141;
constexpr float kStepShare = 0.05f;
constexpr int kMinSettling = 20, kMaxSettling = 60000;
constexpr int kPointPrecision = 2; // the point, offset and gain boxes' decimals

// The quantities and output range of a record, as the characteristic asks for them.
class RecordDevice final : public io::AnoutDevice {
public:
  explicit RecordDevice(const DeviceConfig &r) : config_(ostraMeasConfig(r)) {}
  void nominalRange(int code, float *lower, float *upper, int flag) override {
    meastypeGetNennRange(config_, code, lower, upper, flag);
  }
  void outputRange(float *lower, float *upper) override { io::ctrlImportGetOutputRange(lower, upper); }
  bool measTypeValid(int code) override { return meastypeIsValid(config_, code) != 0; }

private:
  MeasConfig config_;
};

// The live controls. Looked up by panel handle, so a stale or foreign handle finds nothing.
std::vector<std::unique_ptr<AnoutCtrlInfo>> &controls() {
  static std::vector<std::unique_ptr<AnoutCtrlInfo>> c;
  return c;
}

bool isAnalogPosition(int position) { return position >= kFirstPosition && position <= kLastPosition; }
int lowerSteps(const AnOutPars &a) { return a.limitSteps & 0x0F; }
int upperSteps(const AnOutPars &a) { return a.limitSteps >> 4; }

std::string word(int w) {
  char text[fw::kLanguageTextSize] = "";
  return fw::cviGetLanguageString(w, text, sizeof text, -1, 0) ? text : "";
}

// Square plot: the upper zone's X through the root, the characteristic's Y squared, the lower
// zone flat. A section whose ends coincide keeps its linear fill (no division by zero).
void canoutAdjustQuadType(const AnoutCtrlInfo &info, float *x, float *y) {
  const bool square = (info.pars.curveFlags & io::kCurveSquare) != 0;
  if (square) {
    const float dx = x[120] - x[20];
    if (dx != 0.0f)
      for (int i = 121; i <= 140; ++i)
        x[i] = x[20] + dx * std::sqrt((x[i] - x[20]) / dx);
    const float dy = y[120] - y[20];
    if (dy != 0.0f)
      for (int i = 21; i <= 119; ++i) {
        const float t = (y[i] - y[20]) / dy;
        y[i] = y[20] + dy * (t * t);
      }
    for (int i = 0; i <= 19; ++i)
      y[i] = y[20];
  }
  SetCtrlAttribute(info.panel, CANOUT_X1, ATTR_DIMMED, square ? 1 : 0);
  SetCtrlAttribute(info.panel, CANOUT_Y1, ATTR_DIMMED, square ? 1 : 0);
}

// The quantities an output may follow, in the order the list offers them.
struct Span {
  int group, first, last;
};
constexpr Span kMeasSpans[] = {{1, 0, 48},   {2, 6, 20},   {3, 0, 15},   {13, 0, 9},   {13, 20, 24}, {13, 15, 19},
                               {13, 10, 14}, {13, 25, 41}, {13, 49, 55}, {13, 42, 48}, {14, 0, 23}};

void InsertMeasType(int group, int index, const AnoutCtrlInfo &info, const MeasConfig &config) {
  const io::MeasTypeSource source{[&](int code) { return meastypeIsValid(config, code) != 0; },
                                  [&](int code) { return meastypeGetBasicMeasType(config.mean.meanTypes, code); },
                                  [&](int code) {
                                    std::string name;
                                    meastypeGetMeasTypeName(config.mean.meanTypes, code, name);
                                    return name;
                                  }};
  io::InsertMeasType(group, index, info.panel, CANOUT_MEAS, source);
}

void canoutCreateMeasType(const AnoutCtrlInfo &info) {
  const MeasConfig config = ostraMeasConfig(*info.owner);
  ClearListCtrl(info.panel, CANOUT_MEAS);
  SetCtrlAttribute(info.panel, CANOUT_MEAS, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  InsertMeasType(0, 0, info, config);
  for (const Span &s : kMeasSpans) {
    for (int index = s.first; index <= s.last; ++index)
      InsertMeasType(s.group, index, info, config);
    if (s.group == 1 && cdevinfoHasIms(*info.owner))
      InsertMeasType(1, 55, info, config);
  }
}

void canoutUpdateLanguage(const AnoutCtrlInfo &info) {
  const std::pair<int *, int> values[] = {{&CANOUT_STRTAB, 657},   {&CANOUT_STRMEAS, 545}, {&CANOUT_STRFILT, 239},
                                          {&CANOUT_STRLIMIT, 656}, {&CANOUT_STRTRIM, 552}, {&CANOUT_STRANOUT, 633}};
  for (const auto &[control, w] : values)
    fw::cviSetLangIdCtrlValue(info.panel, *control, w, -1, 0);
  const std::pair<int *, int> labels[] = {{&CANOUT_LIN, 424}, {&CANOUT_QUAD, 427}, {&CANOUT_INV, 380}};
  for (const auto &[control, w] : labels)
    fw::cviSetLangIdCtrlLabelText(info.panel, *control, w, -1, 0);
}

// The points as the controls show them, back in the base unit (X0 and X2 change places on an
// inverted curve).
void canoutGetCurveFromControls(AnoutCtrlInfo &info) {
  AnOutPars &a = info.pars;
  float x[3] = {};
  const int xs[3] = {CANOUT_X0, CANOUT_X1, CANOUT_X2}, ys[3] = {CANOUT_Y0, CANOUT_Y1, CANOUT_Y2};
  for (int i = 0; i < 3; ++i) {
    GetCtrlVal(info.panel, xs[i], &x[i]);
    GetCtrlVal(info.panel, ys[i], &a.y[i]);
  }
  if (a.curveFlags & io::kCurveInverted)
    std::swap(x[0], x[2]);
  for (int i = 0; i < 3; ++i)
    a.x[i] = cmeasGetScaledVal(*info.owner, x[i], a.measType);
}

AnoutCtrlInfo *infoOf(int handle) {
  if (handle < 1)
    return nullptr;
  for (auto &c : controls())
    if (c->panel == handle)
      return c.get();
  return nullptr;
}

} // namespace

// ---- the characteristic on a record ----

void canoutCheckLimits(DeviceConfig &r, AnOutPars &a, bool characteristicEdited, const AnOutPars *stored) {
  RecordDevice device(r);
  io::canoutCheckLimits(a, device, io::MiddleOnEnd::MoveOff,
                        characteristicEdited ? io::LinearRule::Apply : io::LinearRule::Keep, stored);
}

void canoutSetDefaultCurve(DeviceConfig &r, AnOutPars &a) {
  RecordDevice device(r);
  io::canoutSetDefaultCurve(a, device);
}

float anoutLimitPosition(DeviceConfig &r, int position, float value) {
  if (!isAnalogPosition(position))
    return value;
  if (const int handle = r.ioControl[static_cast<std::size_t>(position)]; infoOf(handle))
    return AnoutCtrlLimitOutValue(handle, value);
  RecordDevice device(r);
  return io::canoutLimitOutValue(r.p.io[position].analogOut, device, value);
}

// ---- the operation set ----

int AnOutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r) {
  auto info = std::make_unique<AnoutCtrlInfo>();
  info->busy = 1;
  info->position = position;
  info->owner = &r;
  const int panel = BuildCANOUT(parentPanel);
  if (panel < 0)
    return -28;
  // A control left over from an earlier notebook of this record and position goes, and so
  // does one whose panel handle the layer has given out again.
  auto &all = controls();
  const auto stale = [&](const auto &c) { return (c->owner == &r && c->position == position) || c->panel == panel; };
  all.erase(std::remove_if(all.begin(), all.end(), stale), all.end());
  fw::CtrlPanelMoveToDecoration(parentPanel, decoration, panel);
  SetPanelAttribute(panel, ATTR_CALLBACK_DATA, static_cast<void *>(info.get()));
  SetPanelAttribute(panel, ATTR_CALLBACK_FUNCTION_POINTER, &family_pages::pagePartCallback);
  info->parentPanel = parentPanel;
  info->panel = panel;
  info->decoration = decoration;
  if (isAnalogPosition(position))
    info->pars = r.p.io[position].analogOut;
  AnoutCtrlInfo &kept = *all.emplace_back(std::move(info));
  canoutSetConfigToControl(kept);
  DisplayPanel(panel);
  kept.busy = 0;
  return panel;
}

void AnOutCtrlDiscard(int handle) {
  if (handle < 0)
    return;
  auto &all = controls();
  const auto it = std::find_if(all.begin(), all.end(), [&](const auto &c) { return c->panel == handle; });
  if (it == all.end())
    return;
  DiscardPanel(handle);
  all.erase(it);
}

void AnOutResizeCtrl(int handle) {
  if (const AnoutCtrlInfo *info = infoOf(handle))
    fw::CtrlPanelMoveToDecoration(info->parentPanel, info->decoration, info->panel);
}

AnoutCtrlInfo *AnoutCtrlGetInfoData(int handle) { return infoOf(handle); }

void AnoutCtrlSetParameterInfo(int handle, const AnOutPars &block) {
  if (AnoutCtrlInfo *info = infoOf(handle))
    info->pars = block;
}

void AnoutCtrlGetParameterInfo(int handle, AnOutPars &block) {
  if (const AnoutCtrlInfo *info = infoOf(handle))
    block = info->pars;
}

void AnoutCtrlSetParametersToControl(int handle) {
  if (AnoutCtrlInfo *info = infoOf(handle))
    canoutSetConfigToControl(*info);
}

void AnoutCtrlGetParametersFromControl(int handle) {
  if (AnoutCtrlInfo *info = infoOf(handle))
    canoutGetConfigFromControl(*info, -1);
}

void AnoutCtrlSetDefaultParameters(int handle) {
  if (AnoutCtrlInfo *info = infoOf(handle)) {
    io::anoutGetDefaultParameters(info->pars);
    canoutSetDefaultCurve(*info->owner, info->pars);
  }
}

void AnoutCtrlUpdateLanguage(int handle) { AnoutCtrlSetParametersToControl(handle); }

void AnoutCtrlCheckLimits(int handle) {
  if (AnoutCtrlInfo *info = infoOf(handle))
    canoutCheckLimits(*info->owner, info->pars);
}

float AnoutCtrlLimitOutValue(int handle, float value) {
  const AnoutCtrlInfo *info = infoOf(handle);
  if (!info)
    return value;
  RecordDevice device(*info->owner);
  return io::canoutLimitOutValue(info->pars, device, value);
}

void AnoutCtrlSetParsToBuffer(const AnOutPars &record, AnOutPars &buffer) {
  buffer.curveFlags = record.curveFlags;
  buffer.limitSteps = record.limitSteps;
  buffer.measType = record.measType;
  for (int i = 0; i < 3; ++i)
    buffer.x[i] = record.x[i];
  for (int i = 0; i < 3; ++i)
    buffer.y[i] = record.y[i];
  buffer.filterTime = record.filterTime;
  buffer.reserved = record.reserved;
  buffer.offset = record.offset;
  buffer.gain = record.gain;
}

void AnoutCtrlGetParsFromBuffer(AnOutPars &record, const AnOutPars &buffer) {
  AnoutCtrlSetParsToBuffer(buffer, record);
}

void anoutCtrlCopyFromControl(DeviceConfig &r, int position) {
  if (!isAnalogPosition(position))
    return;
  if (const AnoutCtrlInfo *info = infoOf(r.ioControl[static_cast<std::size_t>(position)]); info && info->owner == &r)
    r.p.io[position].analogOut = info->pars;
}

void anoutCtrlCopyToControl(DeviceConfig &r, int position) {
  if (!isAnalogPosition(position))
    return;
  if (AnoutCtrlInfo *info = infoOf(r.ioControl[static_cast<std::size_t>(position)]); info && info->owner == &r)
    info->pars = r.p.io[position].analogOut;
}

void anoutCheckPosition(DeviceConfig &r, int position, io::AnoutCheck how) {
  if (!isAnalogPosition(position))
    return;
  const AnOutPars stored = r.p.io[position].analogOut;
  canoutCheckLimits(r, r.p.io[position].analogOut, false, how == io::AnoutCheck::KeepStored ? &stored : nullptr);
  anoutCtrlCopyToControl(r, position);
}

// ---- show, apply, events ----

void canoutSetConfigToControl(AnoutCtrlInfo &info) {
  const int panel = info.panel;
  const AnOutPars &a = info.pars;
  DeviceConfig &r = *info.owner;
  canoutCreateMeasType(info);
  char text[32];
  std::snprintf(text, sizeof text, "I/O %d", info.position + 1);
  SetCtrlVal(panel, CANOUT_TXTIO, text);

  float outlo = 0.0f, outhi = 0.0f;
  io::ctrlImportGetOutputRange(&outlo, &outhi);
  const float step = kStepShare * outhi;
  const float lower = static_cast<float>(lowerSteps(a)), upper = static_cast<float>(upperSteps(a));
  const float ymin = a.y[0] - lower * step;
  const float ymax = a.y[2] + upper * step;
  int unit = 0;
  float xs[3];
  for (int i = 0; i < 3; ++i)
    xs[i] = cmeasSetScaledVal(r, a.x[i], a.measType, &unit);
  const float sx = kStepShare * xs[2];
  const bool inverted = (a.curveFlags & io::kCurveInverted) != 0;
  const float xmin = inverted ? xs[0] + lower * sx : xs[0] - lower * sx;
  const float xmax = inverted ? xs[2] - upper * sx : xs[2] + upper * sx;
  if (inverted)
    std::swap(xs[0], xs[2]);

  std::array<float, kPoints> x{}, y{};
  x[0] = xmin, x[20] = xs[0], x[70] = xs[1], x[120] = xs[2], x[140] = xmax;
  y[0] = ymin, y[20] = a.y[0], y[70] = a.y[1], y[120] = a.y[2], y[140] = ymax;
  // The end segments extended to the plot's output ends.
  if (a.y[1] != a.y[0])
    x[0] = x[20] - (y[20] - y[0]) / (y[70] - y[20]) * (x[70] - x[20]);
  if (a.y[2] != a.y[1])
    x[140] = x[120] + (y[140] - y[120]) / (y[120] - y[70]) * (x[120] - x[70]);
  else
    y[140] = y[120];

  const int xControls[3] = {CANOUT_X0, CANOUT_X1, CANOUT_X2}, yControls[3] = {CANOUT_Y0, CANOUT_Y1, CANOUT_Y2};
  for (int i = 0; i < 3; ++i) {
    SetCtrlVal(panel, xControls[i], xs[i]);
    SetCtrlVal(panel, yControls[i], a.y[i]);
  }
  io::canoutShowLimitSteps(a.y[0], a.y[2], outlo, outhi, panel, CANOUT_LOLIM, CANOUT_HILIM, lowerSteps(a),
                           upperSteps(a));
  SetCtrlVal(panel, CANOUT_OFFS, a.offset);
  SetCtrlVal(panel, CANOUT_GAIN, a.gain);

  for (float *arr : {x.data(), y.data()})
    for (const auto &[start, end] : {std::pair{0, 20}, {20, 70}, {70, 120}, {120, 140}})
      io::canoutCalcFloatArr(start, end, arr);
  canoutAdjustQuadType(info, x.data(), y.data());

  DeleteGraphPlot(panel, CANOUT_GRAPH, -1, VAL_IMMEDIATE_DRAW);
  if (meastypeIsValid(ostraMeasConfig(r), a.measType))
    PlotXY(panel, CANOUT_GRAPH, x.data(), y.data(), kPoints, VAL_FLOAT, VAL_FLOAT, VAL_THIN_LINE, VAL_EMPTY_SQUARE,
           VAL_SOLID, 1, 0x0000FF);

  SetCtrlVal(panel, CANOUT_FILT, static_cast<unsigned>(a.filterTime) + kMinSettling);
  SetCtrlVal(panel, CANOUT_MEAS, static_cast<int>(a.measType));
  SetCtrlVal(panel, CANOUT_LIN, (a.curveFlags & io::kCurveLinear) ? 1 : 0);
  SetCtrlVal(panel, CANOUT_QUAD, (a.curveFlags & io::kCurveSquare) ? 1 : 0);
  SetCtrlVal(panel, CANOUT_INV, inverted ? 1 : 0);
  char unitText[fw::kUnitTextSize] = "";
  fw::unitString(unit, unitText);
  SetCtrlVal(panel, CANOUT_UNITX, unitText);
  // The output's own signal unit, as every page names it: from the position's module byte.
  const char *outputUnit = info.position >= 0 && info.position < kIoSlots
                               ? devinfo::ioModuleUnit(r.p.hw.modules[info.position])
                               : io::ctrlImportGetOutputUnit();
  for (int control : {CANOUT_UNITY, CANOUT_LIMUNIT1, CANOUT_LIMUNIT2})
    SetCtrlVal(panel, control, outputUnit);
  canoutUpdateLanguage(info);
}

void canoutGetConfigFromControl(AnoutCtrlInfo &info, int control) {
  const int panel = info.panel;
  AnOutPars &a = info.pars;
  DeviceConfig &r = *info.owner;
  // What the take does not change stays as the block held it, outside its range too.
  const AnOutPars before = a;
  int square = 0, inverted = 0, linear = 0;
  GetCtrlVal(panel, CANOUT_QUAD, &square);
  GetCtrlVal(panel, CANOUT_INV, &inverted);
  GetCtrlVal(panel, CANOUT_LIN, &linear);
  int flags = (square ? io::kCurveSquare : 0) | (inverted ? io::kCurveInverted : 0) | (linear ? io::kCurveLinear : 0);
  if (control == CANOUT_QUAD && !square)
    flags = (flags & ~io::kCurveSquare) | io::kCurveLinear;
  if (control == CANOUT_INV && !inverted)
    flags = io::kCurveLinear;
  int lowRing = 4, highRing = 0;
  GetCtrlVal(panel, CANOUT_LOLIM, &lowRing);
  GetCtrlVal(panel, CANOUT_HILIM, &highRing);
  // A ring's item of its own gives the stored count back, more than 4 too.
  const int lower = std::clamp(4 - lowRing, 0, 15);
  const int upper = std::clamp(highRing, 0, 15);
  a.curveFlags = static_cast<std::uint8_t>(flags);
  a.limitSteps = static_cast<std::uint8_t>(lower + 16 * upper);
  GetCtrlVal(panel, CANOUT_OFFS, &a.offset);
  GetCtrlVal(panel, CANOUT_GAIN, &a.gain);

  if (control == CANOUT_MEAS) {
    int code = 0;
    GetCtrlVal(panel, CANOUT_MEAS, &code);
    a.measType = static_cast<std::uint16_t>(code);
    canoutSetDefaultCurve(r, a);
  } else if (control != CANOUT_INV) {
    canoutGetCurveFromControls(info);
  }
  if (control == CANOUT_Y0 && a.y[0] > a.y[2])
    a.y[0] = a.y[2];
  if (control == CANOUT_Y2 && a.y[0] > a.y[2])
    a.y[2] = a.y[0];

  unsigned settling = 0;
  GetCtrlVal(panel, CANOUT_FILT, &settling);
  if (settling != static_cast<unsigned>(a.filterTime) + kMinSettling) {
    settling = std::clamp<unsigned>(settling, kMinSettling, kMaxSettling);
    a.filterTime = static_cast<std::uint16_t>(settling - kMinSettling);
  }

  if (control == CANOUT_X1 || control == CANOUT_Y1) {
    a.curveFlags &= static_cast<std::uint8_t>(~(io::kCurveSquare | io::kCurveLinear));
  } else if (control == CANOUT_LIN) {
    a.curveFlags &= static_cast<std::uint8_t>(~io::kCurveSquare);
    io::canoutLinearOut(a);
  } else if (control == CANOUT_QUAD) {
    a.curveFlags &= static_cast<std::uint8_t>(~io::kCurveLinear);
    io::canoutLinearOut(a);
  }
  const bool characteristicEdited = control == CANOUT_MEAS || control == CANOUT_LIN || control == CANOUT_QUAD ||
                                    control == CANOUT_INV || control == CANOUT_X0 || control == CANOUT_X1 ||
                                    control == CANOUT_X2 || control == CANOUT_Y0 || control == CANOUT_Y1 ||
                                    control == CANOUT_Y2;
  canoutCheckLimits(r, a, characteristicEdited, &before);
  CtrlImportUpdateControlParameters(r, info.position);
}

int canoutHelp(int event, int eventData1, int eventData2, int control) {
  const std::pair<int *, int> ids[] = {
      {&CANOUT_STRANOUT, 1828}, {&CANOUT_MEAS, 1829}, {&CANOUT_LIN, 1830}, {&CANOUT_QUAD, 1830},  {&CANOUT_INV, 1830},
      {&CANOUT_GRAPH, 1830},    {&CANOUT_FILT, 1831}, {&CANOUT_X0, 1832},  {&CANOUT_X1, 1832},    {&CANOUT_X2, 1832},
      {&CANOUT_Y0, 1833},       {&CANOUT_Y1, 1833},   {&CANOUT_Y2, 1833},  {&CANOUT_LOLIM, 1834}, {&CANOUT_HILIM, 1834},
      {&CANOUT_OFFS, 1835},     {&CANOUT_GAIN, 1835}};
  for (const auto &[id, help] : ids)
    if (control > 0 && *id == control)
      return fw::HelpEvent(event, eventData1, eventData2, help);
  return 0;
}

// ---- printout ----

void AnoutCtrlGetParamValue(int handle, int row, int, char *text, const AnOutPars &block, const DeviceConfig *record,
                            int position) {
  if (!text)
    return;
  text[0] = '\0';
  const AnoutCtrlInfo *info = infoOf(handle);
  const AnOutPars &a = info ? info->pars : block;
  if (info) {
    record = info->owner;
    position = info->position;
  }
  // The output's signal unit as every page names it, from its module byte.
  const char *outputUnit =
      record && position >= 0 && position < kIoSlots && *devinfo::ioModuleUnit(record->p.hw.modules[position])
          ? devinfo::ioModuleUnit(record->p.hw.modules[position])
          : io::ctrlImportGetOutputUnit();
  std::string out;
  char value[96];
  switch (row) {
  case 1:
    out = word((a.curveFlags & io::kCurveSquare) ? 427 : (a.curveFlags & io::kCurveLinear) ? 424 : 425);
    if (a.curveFlags & io::kCurveInverted)
      out += ", " + word(380);
    break;
  case 2: out = io::canoutCurveLimitString(lowerSteps(a), upperSteps(a)); break;
  case 3:
    if (record)
      meastypeGetMeasTypeName(ostraMeasConfig(*record).mean.meanTypes, a.measType, out);
    break;
  // The input points as their fields show them: in the quantity's display unit, X0 the
  // lower end of an inverted curve.
  case 4:
  case 5:
  case 6:
    if (record) {
      int unit = 0;
      float xs[3];
      for (int i = 0; i < 3; ++i)
        xs[i] = cmeasSetScaledVal(*record, a.x[i], a.measType, &unit);
      if (a.curveFlags & io::kCurveInverted)
        std::swap(xs[0], xs[2]);
      char unitText[fw::kUnitTextSize] = "";
      fw::unitString(unit, unitText);
      out = io::canoutShownText(xs[row - 4], io::kCanoutFieldDecimals, unitText);
    }
    break;
  case 7:
  case 8:
  case 9: out = io::canoutShownText(a.y[row - 7], io::kCanoutFieldDecimals, outputUnit); break;
  // The settling time as the page shows it: the stored time plus the shortest one.
  case 10: std::snprintf(value, sizeof value, "%d ms", a.filterTime + kMinSettling), out = value; break;
  // Row 11 is the block's reserved word; the trim follows it, as its fields show it.
  case 12: out = io::canoutShownText(a.offset, io::kCanoutFieldDecimals, "%"); break;
  case 13: out = io::canoutShownText(a.gain, io::kCanoutFieldDecimals, "%"); break;
  default: break;
  }
  std::snprintf(text, kParamTextCapacity, "%s", out.c_str());
}

} // namespace qxm::ostra

int cmCANOUT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  namespace os = qxm::ostra;
  if (event == EVENT_DISCARD)
    return 0;
  os::AnoutCtrlInfo *info = os::AnoutCtrlGetInfoData(panel);
  if (!info || info->busy)
    return 0;
  if (os::canoutHelp(event, eventData1, eventData2, control))
    return 0;
  os::confcallbNotifyPanel(*info->owner, 0, event);
  if (event == EVENT_COMMIT) {
    os::canoutGetConfigFromControl(*info, control);
    os::canoutSetConfigToControl(*info);
  }
  return 0;
}
