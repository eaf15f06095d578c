// The analog output control CANOUT: the quantity, the characteristic with its plot, the range
// extension, the filter time and the trims of one analog output position, on a copy of its
// block that the record takes after every committed change; and the characteristic itself,
// which the analog visualisation page uses too.
#include "qxm/sorn/pages/canout.h"

#include "ioctrl_frame.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/panels/canout.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/io/analog.h>
#include <qxm/io/import.h>
#include <qxm/io/panel.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace qxm::sorn {
namespace fw = framework;
namespace io = qxm::io;

namespace {

constexpr const char *kKind = "CANOUT";
constexpr std::size_t kBlock = sizeof(SornAnOutPars);
constexpr int kPoints = 141;
constexpr int kMaxFilter = 60000;
constexpr int kMaxSteps = 4;

SornAnOutPars &pars(IoCtrlInfo &info) { return info.block<SornAnOutPars>(); }

int lowerSteps(const SornAnOutPars &a) { return a.limitSteps & 0x0F; }
int upperSteps(const SornAnOutPars &a) { return a.limitSteps >> 4; }

// The segment serving v on a curve whose ends are e0, e2 and middle e1: the second beyond the
// middle in the direction of the far end, the first everywhere else.
bool secondSegment(float v, float e0, float e1, float e2) { return e0 <= e2 ? v > e1 : v < e1; }

// The record's quantities and the fixed output range, as the shared characteristic asks; without
// a record only the output range (the limit of a signal needs no more).
class RecordOutput final : public io::AnoutDevice {
public:
  explicit RecordOutput(const DeviceConfig *r) : r_(r) {}
  void nominalRange(int code, float *lower, float *upper, int flag) override {
    if (r_)
      CtrlImportGetNominalRange(*r_, code, lower, upper, flag);
  }
  void outputRange(float *lower, float *upper) override { io::ctrlImportGetOutputRange(lower, upper); }
  bool measTypeValid(int code) override { return r_ && CtrlImportIsMeasTypeValid(*r_, code) != 0; }

private:
  const DeviceConfig *r_;
};

} // namespace

// ---- the characteristic ----

float canoutCalcTab(const SornAnOutPars &a, float x) {
  const bool second = secondSegment(x, a.x[0], a.x[1], a.x[2]);
  const float xa = second ? a.x[1] : a.x[0], xb = second ? a.x[2] : a.x[1];
  const float ya = second ? a.y[1] : a.y[0], yb = second ? a.y[2] : a.y[1];
  if (xb == xa)
    return x;
  float y = ya + (x - xa) / (xb - xa) * (yb - ya);
  if (a.curveFlags & io::kCurveSquare)
    y = io::canoutGetScaledSquare(y, a.y[0], a.y[2]);
  return y;
}

float canoutCalcInvTab(const SornAnOutPars &a, float y) {
  // Below the first output point the square root gives that point, so the input is x0.
  if (a.curveFlags & io::kCurveSquare)
    y = io::canoutGetScaledSquareRoot(y, a.y[0], a.y[2]);
  const bool second = secondSegment(y, a.y[0], a.y[1], a.y[2]);
  const float xa = second ? a.x[1] : a.x[0], xb = second ? a.x[2] : a.x[1];
  const float ya = second ? a.y[1] : a.y[0], yb = second ? a.y[2] : a.y[1];
  if (yb == ya)
    return y;
  return xa + (y - ya) / (yb - ya) * (xb - xa);
}

float canoutLimitOutValue(const SornAnOutPars &a, float v) {
  RecordOutput output(nullptr);
  return io::canoutLimitOutValue(a, output, v);
}

void canoutSetCurveType(SornAnOutPars &a) {
  const bool inverse = (a.curveFlags & io::kCurveInverted) != 0;
  if ((inverse && a.y[0] < a.y[2]) || (!inverse && a.y[0] > a.y[2])) {
    std::swap(a.y[0], a.y[2]);
    a.y[1] = a.y[0] + a.y[2] - a.y[1];
  }
}

void canoutSetDefaultCurve(const DeviceConfig &r, SornAnOutPars &a) {
  RecordOutput device(&r);
  io::canoutSetDefaultCurve(a, device);
}

void canoutCheckLimits(const DeviceConfig &r, SornAnOutPars &a, io::LinearRule rule, const SornAnOutPars *stored) {
  // This family's devices keep a middle output point on an end of the range.
  RecordOutput device(&r);
  // One pass may leave work for the next: ends clamped onto one value are spread over the
  // range only then, and a quantity the device lacks goes after the points were kept in its
  // range, not in that of "none". The check runs until it changes nothing, so a block it passed
  // passes it again unchanged and comes back from a save and load or a write and read. Output
  // ends spread anew take the order the inverse bit names (spread in rising order, an inverted
  // curve lost its bit, which a block from a file or the device takes from that order). The
  // bound only guards against a float that never settles.
  for (int pass = 0; pass < 8; ++pass) {
    const SornAnOutPars before = a;
    io::canoutCheckLimitsOnce(a, device, io::MiddleOnEnd::Keep, rule, stored);
    if (before.y[0] == before.y[2])
      canoutSetCurveType(a);
    if (std::memcmp(&before, &a, sizeof a) == 0)
      break;
  }
}

void anoutGetDefaultParameters(SornAnOutPars &a, int position) {
  static const std::uint16_t kQuantity[] = {269, 273, 277, 281};
  a.curveFlags = 0;
  a.limitSteps = 0;
  if (position >= 0 && position < 4)
    a.measType = kQuantity[position];
  a.x[0] = 0.0f, a.x[1] = 50.0f, a.x[2] = 100.0f;
  a.y[0] = 0.0f, a.y[1] = 10.0f, a.y[2] = 20.0f;
  a.filterTime = 0;
  a.offset = 0.0f;
  a.gain = 100.0f;
}

std::string canoutGetCurveTypeString(const SornAnOutPars &a) {
  const int curve = (a.curveFlags & io::kCurveSquare) ? 427 : (a.curveFlags & io::kCurveLinear) ? 424 : 425;
  std::string s = io::word(curve);
  if (a.curveFlags & io::kCurveInverted)
    s += ", " + io::word(380);
  return s;
}

std::string canoutGetCurveLimitString(const SornAnOutPars &a) {
  // Each step is 5 % of the range's upper end; a block from the device or a file not yet checked
  // may hold more than four.
  return io::canoutCurveLimitString(lowerSteps(a), upperSteps(a));
}

int canoutPrecision(float nominal) {
  if (!(nominal > 0.0f) && !(nominal < 0.0f))
    return 1; // 0, or not a number
  const int k = static_cast<int>(std::trunc(std::log10(std::fabs(nominal))));
  return 3 - k % 3;
}

float AnoutCtrlLimitOutValue(const DeviceConfig &r, int position, float v) {
  if (position < 0 || position >= kIoPositions)
    return v;
  if (IoCtrlInfo *info = ioctrl::infoOf(cmoduleGetIoControlHandle(r, position), kKind))
    return canoutLimitOutValue(pars(*info), v);
  return canoutLimitOutValue(r.p.io[position].anout, v);
}

// ---- the panel ----

namespace {

void canoutCreateMeasType(const IoCtrlInfo &info, const DeviceConfig &r) {
  const MeasTypeView view = meastypeView(r);
  const io::MeasTypeSource source{[&](int code) { return meastypeIsValid(view, code) != 0; },
                                  [&](int code) { return CtrlImportGetBasicMeasType(r, code); },
                                  [&](int code) { return CtrlImportGetMeasTypeName(r, code); }};
  ClearListCtrl(info.panel, CANOUT_MEAS);
  SetCtrlAttribute(info.panel, CANOUT_MEAS, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  io::InsertMeasType(0, 0, info.panel, CANOUT_MEAS, source);
  for (int index = 0; index <= 48; ++index)
    io::InsertMeasType(1, index, info.panel, CANOUT_MEAS, source);
  for (int index = 0; index <= 3; ++index)
    io::InsertMeasType(9, index, info.panel, CANOUT_MEAS, source);
}

// The table heading reads "Tabelle" under the analog output's own word for it: word 657 reads
// "Tabellenwert", a value of the table.
void canoutUpdateLanguage(const IoCtrlInfo &info) {
  const io::WordText texts[] = {{&CANOUT_STRTAB, 2300},   {&CANOUT_STRMEAS, 545},    {&CANOUT_STRFILT, 239},
                                {&CANOUT_STRLIMIT, 656},  {&CANOUT_STRTRIM, 552},    {&CANOUT_STRANOUT, 633},
                                {&CANOUT_LIN, 424, true}, {&CANOUT_QUAD, 427, true}, {&CANOUT_INV, 380, true}};
  io::setWordTexts(info.panel, texts, static_cast<int>(std::size(texts)));
}

float canoutSetScaledValueToControl(const IoCtrlInfo &info, const DeviceConfig &r, int control, float value,
                                    int *unit) {
  const SornAnOutPars &a = const_cast<IoCtrlInfo &>(info).block<SornAnOutPars>();
  const int precision = canoutPrecision(CtrlImportGetNominalValue(r, a.measType, 0));
  const float shown = CtrlImportSetScaledVal(r, value, a.measType, unit);
  SetCtrlVal(info.panel, control, shown);
  SetCtrlAttribute(info.panel, control, ATTR_PRECISION, precision);
  return shown;
}

// A square-law curve bends the plot's inner points and dims the middle point.
void canoutAdjustQuadType(const IoCtrlInfo &info, float *xs, float *ys) {
  const bool square = (const_cast<IoCtrlInfo &>(info).block<SornAnOutPars>().curveFlags & io::kCurveSquare) != 0;
  if (square) {
    if (xs[20] == xs[120]) {
      for (int i = 21; i <= 119; ++i)
        xs[i] = xs[20];
    } else if (const float d = ys[120] - ys[20]; d != 0.0f) {
      for (int i = 21; i <= 119; ++i) {
        const float t = (ys[i] - ys[20]) / d;
        ys[i] = ys[20] + t * t * d;
      }
    }
  }
  SetCtrlAttribute(info.panel, CANOUT_X1, ATTR_DIMMED, square ? 1 : 0);
  SetCtrlAttribute(info.panel, CANOUT_Y1, ATTR_DIMMED, square ? 1 : 0);
}

void canoutSetConfigToControl(IoCtrlInfo &info) {
  const DeviceConfig *r = ioctrl::ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  const SornAnOutPars &a = pars(info);
  canoutCreateMeasType(info, *r);
  char text[32];
  std::snprintf(text, sizeof text, "I/O %d", info.position + 1);
  SetCtrlVal(panel, CANOUT_TXTIO, text);
  float olo = 0.0f, ohi = 0.0f;
  CtrlImportGetOutputRange(*r, info.position, &olo, &ohi);

  int unit = 0;
  const int xControls[3] = {CANOUT_X0, CANOUT_X1, CANOUT_X2};
  float shown[3];
  for (int i = 0; i < 3; ++i)
    shown[i] = canoutSetScaledValueToControl(info, *r, xControls[i], a.x[i], &unit);
  char unitText[fw::kUnitTextSize] = "";
  fw::unitString(unit, unitText);
  SetCtrlVal(panel, CANOUT_UNITX, unitText);

  std::array<float, kPoints> x{}, y{};
  x[0] = x[20] = shown[0], x[70] = shown[1], x[120] = x[140] = shown[2];
  y[0] = y[20] = a.y[0], y[70] = a.y[1], y[120] = y[140] = a.y[2];
  for (float *arr : {x.data(), y.data()})
    for (const auto &[start, end] : {std::pair{0, 20}, {20, 70}, {70, 120}, {120, 140}})
      io::canoutCalcFloatArr(start, end, arr);

  const int yControls[3] = {CANOUT_Y0, CANOUT_Y1, CANOUT_Y2};
  for (int i = 0; i < 3; ++i)
    SetCtrlVal(panel, yControls[i], a.y[i]);
  // The lower selector runs up to the lower output end, whichever point holds it.
  io::canoutShowLimitSteps(std::min(a.y[0], a.y[2]), std::max(a.y[0], a.y[2]), olo, ohi, panel, CANOUT_LOLIM,
                           CANOUT_HILIM, lowerSteps(a), upperSteps(a));
  SetCtrlVal(panel, CANOUT_OFFS, a.offset);
  SetCtrlVal(panel, CANOUT_GAIN, a.gain);

  canoutAdjustQuadType(info, x.data(), y.data());
  DeleteGraphPlot(panel, CANOUT_GRAPH, -1, VAL_IMMEDIATE_DRAW);
  if (CtrlImportIsMeasTypeValid(*r, a.measType))
    PlotXY(panel, CANOUT_GRAPH, x.data(), y.data(), kPoints, VAL_FLOAT, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT,
           VAL_SOLID, 1, 0x0000FF);

  SetCtrlVal(panel, CANOUT_FILT, static_cast<unsigned>(a.filterTime));
  SetCtrlVal(panel, CANOUT_MEAS, static_cast<int>(a.measType));
  SetCtrlVal(panel, CANOUT_LIN, (a.curveFlags & io::kCurveLinear) ? 1 : 0);
  SetCtrlVal(panel, CANOUT_QUAD, (a.curveFlags & io::kCurveSquare) ? 1 : 0);
  SetCtrlVal(panel, CANOUT_INV, (a.curveFlags & io::kCurveInverted) ? 1 : 0);
  const char *outputUnit = CtrlImportGetOutputUnit(*r, info.position);
  for (int control : {CANOUT_UNITY, CANOUT_LIMUNIT1, CANOUT_LIMUNIT2})
    SetCtrlVal(panel, control, outputUnit);
  canoutUpdateLanguage(info);
}

// A typed value that is no finite number is not taken: the block keeps its value (taken, a
// point of no number made the check and the inverse bit disagree, and the set came back from
// its file otherwise).
void takeFinite(int panel, int control, float &into) {
  float typed = into;
  if (GetCtrlVal(panel, control, &typed) >= 0 && std::isfinite(typed))
    into = typed;
}

void canoutGetCurveFromControls(IoCtrlInfo &info, const DeviceConfig &r) {
  SornAnOutPars &a = pars(info);
  const int xs[3] = {CANOUT_X0, CANOUT_X1, CANOUT_X2}, ys[3] = {CANOUT_Y0, CANOUT_Y1, CANOUT_Y2};
  for (int i = 0; i < 3; ++i) {
    float shown = 0.0f;
    takeFinite(info.panel, ys[i], a.y[i]);
    if (GetCtrlVal(info.panel, xs[i], &shown) >= 0 && std::isfinite(shown)) {
      const float x = CtrlImportGetScaledVal(r, shown, a.measType);
      if (std::isfinite(x))
        a.x[i] = x;
    }
  }
}

void canoutGetConfigFromControl(IoCtrlInfo &info, int control) {
  DeviceConfig *r = ioctrl::ownerOf(info);
  if (!r)
    return;
  const int panel = info.panel;
  SornAnOutPars &a = pars(info);
  // What the take does not change stays as the block held it, outside its range too.
  const SornAnOutPars before = a;
  // The flags take only the box that changed. The square law, which the panel does not offer,
  // stays through every read but one about the curve's kind or its middle point, and a new
  // quantity's default curve. A read that edits no part of the characteristic (the settling
  // time, the range extension, a trim, the read before a write) keeps the linear bit too, and
  // its check keeps the middle point where the block has it: the device drives its output by
  // the three points, whatever the flags say, so a middle point off the line of the ends
  // beside the linear bit, or on it without, is written back as it came.
  const bool characteristic =
      control > 0 && (control == CANOUT_MEAS || control == CANOUT_LIN || control == CANOUT_QUAD ||
                      control == CANOUT_INV || control == CANOUT_X0 || control == CANOUT_X1 || control == CANOUT_X2 ||
                      control == CANOUT_Y0 || control == CANOUT_Y1 || control == CANOUT_Y2);
  int flags = characteristic ? 0 : a.curveFlags & io::kCurveLinear;
  if (control > 0 && control == CANOUT_QUAD)
    flags = io::intVal(panel, CANOUT_QUAD, 0) ? io::kCurveSquare : io::kCurveLinear;
  else if (control > 0 && control == CANOUT_INV)
    flags = io::intVal(panel, CANOUT_INV, 0) ? io::kCurveInverted : 0;
  else if (control > 0 && control == CANOUT_LIN)
    flags = io::intVal(panel, CANOUT_LIN, 0) ? io::kCurveLinear : 0;
  const bool curveKind = control > 0 && (control == CANOUT_QUAD || control == CANOUT_LIN || control == CANOUT_X1 ||
                                         control == CANOUT_Y1 || control == CANOUT_MEAS);
  if (!curveKind)
    flags |= a.curveFlags & io::kCurveSquare;
  const int lowRing = io::intVal(panel, CANOUT_LOLIM, kMaxSteps - lowerSteps(a));
  const int highRing = io::intVal(panel, CANOUT_HILIM, upperSteps(a));
  a.limitSteps = static_cast<std::uint8_t>(((kMaxSteps - lowRing) & 0x0F) + 16 * (highRing & 0x0F));
  a.curveFlags = static_cast<std::uint8_t>(flags);
  takeFinite(panel, CANOUT_OFFS, a.offset);
  takeFinite(panel, CANOUT_GAIN, a.gain);
  canoutGetCurveFromControls(info, *r);
  if (control > 0 && control == CANOUT_MEAS) {
    a.measType = static_cast<std::uint16_t>(io::intVal(panel, CANOUT_MEAS, a.measType));
    canoutSetDefaultCurve(*r, a);
  } else if (!(control > 0 && control == CANOUT_INV)) {
    flags = (flags & ~io::kCurveInverted) | (a.y[0] > a.y[2] ? io::kCurveInverted : 0);
  }
  a.curveFlags = static_cast<std::uint8_t>(flags);
  canoutSetCurveType(a);
  unsigned filter = a.filterTime;
  GetCtrlVal(panel, CANOUT_FILT, &filter);
  if (filter != a.filterTime)
    a.filterTime = static_cast<std::uint16_t>(std::min<unsigned>(filter, kMaxFilter));
  if (control > 0 && (control == CANOUT_X1 || control == CANOUT_Y1)) {
    a.curveFlags &= static_cast<std::uint8_t>(~(io::kCurveSquare | io::kCurveLinear));
  } else if (control > 0 && control == CANOUT_LIN) {
    a.curveFlags &= static_cast<std::uint8_t>(~io::kCurveSquare);
    io::canoutLinearOut(a);
  } else if (control > 0 && control == CANOUT_QUAD) {
    a.curveFlags &= static_cast<std::uint8_t>(~io::kCurveLinear);
    io::canoutLinearOut(a);
  }
  canoutCheckLimits(*r, a, characteristic ? io::LinearRule::Apply : io::LinearRule::Keep, &before);
  CtrlImportUpdateControlParameters(*r, info.position);
}

int canoutHelp(int event, int eventData1, int eventData2, int control) {
  static const io::HelpId kHelp[] = {{&CANOUT_STRANOUT, 2126}, {&CANOUT_MEAS, 2127},  {&CANOUT_GRAPH, 2128},
                                     {&CANOUT_LIN, 2128},      {&CANOUT_QUAD, 2128},  {&CANOUT_INV, 2128},
                                     {&CANOUT_FILT, 2129},     {&CANOUT_X0, 2130},    {&CANOUT_X1, 2130},
                                     {&CANOUT_X2, 2130},       {&CANOUT_Y0, 2131},    {&CANOUT_Y1, 2131},
                                     {&CANOUT_Y2, 2131},       {&CANOUT_LOLIM, 2132}, {&CANOUT_HILIM, 2132},
                                     {&CANOUT_OFFS, 2133},     {&CANOUT_GAIN, 2133}};
  const int id = io::helpIdOf(control, kHelp, static_cast<int>(std::size(kHelp)));
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

void canoutGetParamValue(IoCtrlInfo *info, int row, char *text, const SornAnOutPars &block, const DeviceConfig *r,
                         int position) {
  const SornAnOutPars &a = info ? pars(*info) : block;
  std::string s;
  char value[64];
  const bool placed = r && position >= 0 && position < kIoPositions;
  const char *outputUnit = placed ? CtrlImportGetOutputUnit(*r, position) : io::ctrlImportGetOutputUnit();
  switch (row) {
  case 1: s = canoutGetCurveTypeString(a); break;
  // The range extension in steps of 5 % of the output range below and above it.
  case 2: s = canoutGetCurveLimitString(a); break;
  case 3:
    if (r)
      s = CtrlImportGetMeasTypeName(*r, a.measType);
    break;
  // The input points as their fields show them: in the quantity's display unit, with the
  // places its nominal value gives them.
  case 4:
  case 5:
  case 6:
    if (r) {
      int unit = 0;
      const float shown = CtrlImportSetScaledVal(*r, a.x[row - 4], a.measType, &unit);
      char unitText[fw::kUnitTextSize] = "";
      fw::unitString(unit, unitText);
      s = io::canoutShownText(shown, canoutPrecision(CtrlImportGetNominalValue(*r, a.measType, 0)), unitText);
    }
    break;
  case 7:
  case 8:
  case 9: s = io::canoutShownText(a.y[row - 7], io::kCanoutFieldDecimals, outputUnit); break;
  case 10: std::snprintf(value, sizeof value, "%d ms", a.filterTime), s = value; break;
  case 12: s = io::canoutShownText(a.offset, io::kCanoutFieldDecimals, "%"); break;
  case 13: s = io::canoutShownText(a.gain, io::kCanoutFieldDecimals, "%"); break;
  default: break; // the heading, the reserved word and any other row: empty
  }
  std::snprintf(text, kParamTextCapacity, "%s", s.c_str());
}

} // namespace

// ---- the control ----

int AnOutCtrlBuild(int parentPanel, int decoration, int position, DeviceConfig &r) {
  IoCtrlInfo *info = ioctrl::create(BuildCANOUT, parentPanel, decoration, position, r, kBlock);
  if (!info)
    return kCtrlBuildFailed;
  AnoutCtrlSetParameterInfo(info->panel, &r.p.io[position].anout);
  canoutSetConfigToControl(*info);
  DisplayPanel(info->panel);
  info->busy = 0;
  return info->panel;
}

void AnOutCtrlDiscard(int panel) { ioctrl::discard(panel, kKind); }
void AnOutResizeCtrl(int panel) { ioctrl::resize(panel, kKind); }
IoCtrlInfo *AnoutCtrlGetInfoData(int panel) { return ioctrl::infoOf(panel, kKind); }

void AnoutCtrlSetParameterInfo(int panel, const SornAnOutPars *block) { ioctrl::setParameterInfo(panel, kKind, block); }
void AnoutCtrlGetParameterInfo(int panel, SornAnOutPars *block) { ioctrl::getParameterInfo(panel, kKind, block); }

void AnoutCtrlSetParametersToControl(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    canoutSetConfigToControl(*info);
}

void AnoutCtrlGetParametersFromControl(int panel) {
  if (IoCtrlInfo *info = ioctrl::infoOf(panel, kKind))
    canoutGetConfigFromControl(*info, -1);
}

void AnoutCtrlSetDefaultParameters(int panel) {
  IoCtrlInfo *info = ioctrl::infoOf(panel, kKind);
  const DeviceConfig *r = info ? ioctrl::ownerOf(*info) : nullptr;
  if (r) {
    anoutGetDefaultParameters(pars(*info), info->position);
    canoutSetDefaultCurve(*r, pars(*info));
  }
}

void AnoutCtrlUpdateLanguage(int panel) { AnoutCtrlSetParametersToControl(panel); }

void AnoutCtrlCheckLimits(int panel, io::AnoutCheck check) {
  IoCtrlInfo *info = ioctrl::infoOf(panel, kKind);
  if (const DeviceConfig *r = info ? ioctrl::ownerOf(*info) : nullptr) {
    const SornAnOutPars stored = pars(*info);
    canoutCheckLimits(*r, pars(*info), io::LinearRule::Keep, check == io::AnoutCheck::KeepStored ? &stored : nullptr);
  }
}

float AnoutCtrlLimitOutValue(int panel, float value) {
  IoCtrlInfo *info = ioctrl::infoOf(panel, kKind);
  return info ? canoutLimitOutValue(pars(*info), value) : value;
}

void AnoutCtrlGetParamValue(int panel, int row, int, char *text, const SornAnOutPars &block, const DeviceConfig *record,
                            int position) {
  if (!text)
    return;
  text[0] = '\0';
  IoCtrlInfo *info = ioctrl::infoOf(panel, kKind);
  if (info)
    record = ioctrl::ownerOf(*info);
  canoutGetParamValue(info, row, text, block, record, info ? info->position : position);
}

void AnoutCtrlSetParsToBuffer(const SornAnOutPars &block, std::uint8_t *buffer) {
  if (!buffer)
    return;
  buffer[0] = block.curveFlags;
  buffer[1] = block.limitSteps;
  std::memcpy(buffer + 2, &block.measType, 2);
  std::memcpy(buffer + 4, block.x, 12);
  std::memcpy(buffer + 16, block.y, 12);
  std::memcpy(buffer + 28, &block.filterTime, 2);
  std::memcpy(buffer + 30, &block.reserved, 2);
  std::memcpy(buffer + 32, &block.offset, 4);
  std::memcpy(buffer + 36, &block.gain, 4);
}

void AnoutCtrlGetParsFromBuffer(SornAnOutPars &block, const std::uint8_t *buffer) {
  if (!buffer)
    return;
  block.curveFlags = buffer[0];
  block.limitSteps = buffer[1];
  std::memcpy(&block.measType, buffer + 2, 2);
  std::memcpy(block.x, buffer + 4, 12);
  std::memcpy(block.y, buffer + 16, 12);
  std::memcpy(&block.filterTime, buffer + 28, 2);
  std::memcpy(&block.reserved, buffer + 30, 2);
  std::memcpy(&block.offset, buffer + 32, 4);
  std::memcpy(&block.gain, buffer + 36, 4);
  const bool inverse = block.y[0] > block.y[2] || std::isnan(block.y[0]) || std::isnan(block.y[2]);
  block.curveFlags =
      static_cast<std::uint8_t>((block.curveFlags & ~io::kCurveInverted) | (inverse ? io::kCurveInverted : 0));
}

int cmCANOUT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return ioctrl::callback(panel, control, event, eventData1, eventData2, kKind, canoutHelp,
                          [](int, IoCtrlInfo &info, int c) {
                            canoutGetConfigFromControl(info, c);
                            canoutSetConfigToControl(info);
                          });
}

} // namespace qxm::sorn
