#include "qxm/wiring/check.h"

#include "qxm/wiring/lists.h"
#include "qxm/wiring/rules.h"

#include <algorithm>
#include <cmath>

namespace qxm::wiring {

namespace {

constexpr float kSqrt3 = 1.7320508f;
constexpr float kPi = 3.1415927f;

bool usable(float x) { return std::isfinite(x) && std::fabs(x) <= kAngleMagnitudeLimit; }

float nominalSpacing(std::int32_t netzform) { return netzform == kForm2L ? 180.0f : 120.0f; }

float toDegrees(float radians) { return radians * (180.0f / kPi); }

// Half the current-angle window, truncated toward zero, exceeds 30 (no cast: a window that
// is not a number selects the narrow list, an infinite one the wide list).
bool wideWindow(const ApplicationParameters &p) {
  const float half = (p.maxCurrentAngle - p.minCurrentAngle) / 2.0f;
  return std::trunc(half) > 30.0f;
}

} // namespace

InputLimits CalculateInputLimits(const ConnectionInputData &record) {
  const ApplicationParameters &p = record.params;
  const float un = record.nominalVoltage;
  const float in = record.nominalCurrent;
  const float a = nominalSpacing(record.netzform);
  InputLimits l;
  l.upperLineVoltage = un * p.maxVoltagePercent / 100.0f;
  l.lowerLineVoltage = un * p.minVoltagePercent / 100.0f;
  l.upperPhaseVoltage = l.upperLineVoltage / kSqrt3;
  l.lowerPhaseVoltage = l.lowerLineVoltage / kSqrt3;
  l.upperCurrent = in * p.maxCurrentPercent / 100.0f;
  l.lowerCurrent = in * p.minCurrentPercent / 100.0f;
  l.lowerVoltageAngle = a - p.voltageAngleWindow / 2.0f;
  l.upperVoltageAngle = a + p.voltageAngleWindow / 2.0f;
  l.currentAngleCentre = (p.minCurrentAngle + p.maxCurrentAngle) / 2.0f;
  l.currentAngleLowerHalf = p.minCurrentAngle - l.currentAngleCentre;
  l.onePercentCurrent = 0.01f * in;
  return l;
}

std::array<float, 3> CalculateInputValues(const ConnectionInputData &record) {
  const float guard = 0.2f * (record.limits.lowerPhaseVoltage + record.limits.upperPhaseVoltage) / 2.0f;
  std::array<float, 3> angles{0, 0, 0};
  switch (record.netzform) {
  case kForm1L:
    angles[0] = std::acos(record.PF);
    if (record.Q < 0)
      angles[0] = -angles[0];
    if (record.U < guard)
      angles[0] = 0;
    break;
  case kForm3LG:
    angles[0] = std::acos(record.P / record.S);
    if (record.Q < 0)
      angles[0] = -angles[0];
    break;
  default: {
    const float pf[3] = {record.PF1, record.PF2, record.PF3};
    const float q[3] = {record.Q1, record.Q2, record.Q3};
    const float u[3] = {record.U1N, record.U2N, record.U3N};
    for (int k = 0; k < 3; ++k) {
      angles[k] = std::acos(pf[k]);
      if (q[k] < 0)
        angles[k] = -angles[k];
      if (u[k] < guard)
        angles[k] = 0;
    }
    break;
  }
  }
  for (float &a : angles)
    a = toDegrees(a);
  return angles;
}

float GetMeasuredVariable(std::int32_t index, const ConnectionInputData &r) {
  const InputLimits &l = r.limits;
  switch (index) {
  case kZero: return 0.0f;
  case kOne: return 1.0f;
  case kMinusOne: return -1.0f;
  case kU: return r.U;
  case kU1N: return r.U1N;
  case kU2N: return r.U2N;
  case kU3N: return r.U3N;
  case kU12: return r.U12;
  case kU23: return r.U23;
  case kU31: return r.U31;
  case kUNE: return r.UNE;
  case kI: return r.I;
  case kI1: return r.I1;
  case kI2: return r.I2;
  case kI3: return r.I3;
  case kPhiU1U2: return r.phiU12;
  case kPhiU2U3: return r.phiU23;
  case kPhiU3U1: return r.phiU31;
  case kPhiSys:
  case kPhi1: return r.inputAngles[0];
  case kPhi2: return r.inputAngles[1];
  case kPhi3: return r.inputAngles[2];
  case kUphLo: return l.lowerPhaseVoltage;
  case kUphHi: return l.upperPhaseVoltage;
  case kUllLo: return l.lowerLineVoltage;
  case kUllHi: return l.upperLineVoltage;
  case kILo: return l.lowerCurrent;
  case kIHi: return l.upperCurrent;
  case kPhiULo: return l.lowerVoltageAngle;
  case kPhiUHi: return l.upperVoltageAngle;
  case kPhiILo: return r.params.minCurrentAngle;
  case kPhiIHi: return r.params.maxCurrentAngle;
  case kTolAngle: return r.params.angleTolerance;
  case kTolVoltage: return r.params.voltageTolerance;
  case kTolCurrent: return l.onePercentCurrent;
  default: return 0.0f;
  }
}

std::int32_t CompareAngle(float value, float lower, float upper) {
  // The whole-turn steps below end only for finite values of ordinary size; anything else
  // cannot be placed on the circle and is outside every window.
  if (!usable(value) || !usable(lower) || !usable(upper))
    return 1;
  while (lower > 360.0f && upper > 360.0f) {
    lower -= 360.0f;
    upper -= 360.0f;
  }
  while (lower < -180.0f && upper < 0.0f) {
    lower += 360.0f;
    upper += 360.0f;
  }
  while (value > 360.0f)
    value -= 360.0f;
  if (lower >= 0.0f) {
    if (lower - value > 180.0f)
      value += 360.0f;
  } else if (upper < 0.0f) {
    if (value >= 180.0f)
      value -= 360.0f;
  }
  if (value < lower)
    return -1;
  if (value > upper)
    return 1;
  return 0;
}

ErrorRuleItem CreateRuleItem(std::int32_t variable, std::int32_t lower, std::int32_t upper, std::int32_t tolerance,
                             float offset, float factor) {
  return ErrorRuleItem{variable, lower, upper, tolerance, offset, factor};
}

ConnectionErrorCode CalculateRule(const ErrorRule &rule, const ConnectionInputData &record) {
  const float centre = (GetMeasuredVariable(kPhiULo, record) + GetMeasuredVariable(kPhiUHi, record)) / 2.0f;
  const int count = std::clamp(rule.itemCount, 0, kMaxItems);
  for (int i = 0; i < count; ++i) {
    const ErrorRuleItem &it = rule.items[i];
    const float v = GetMeasuredVariable(it.variable, record);
    const float t = GetMeasuredVariable(it.tolerance, record);
    const float lower = GetMeasuredVariable(it.lower, record) * it.factor + it.offset - t;
    const float upper = GetMeasuredVariable(it.upper, record) * it.factor + it.offset + t;
    bool holds;
    if (it.variable >= kPhiU1U2 && it.variable <= kPhiU3U1)
      holds = CompareAngle(v, lower - centre, upper - centre) == 0;
    else if (it.variable >= kPhiSys && it.variable <= kPhi3)
      holds = CompareAngle(v, lower, upper) == 0;
    else
      holds = lower <= v && v <= upper; // a value or bound that is not a number fails
    if (!holds) {
      DebugReturnInvalid(rule.code, it, record);
      return kCodeUnknown;
    }
  }
  return rule.code;
}

void DebugReturnInvalid(ConnectionErrorCode code, ErrorRuleItem item, const ConnectionInputData &record) {
  const float lower = GetMeasuredVariable(item.lower, record);
  const float upper = GetMeasuredVariable(item.upper, record);
  static_cast<void>(code);
  static_cast<void>(lower);
  static_cast<void>(upper);
}

ConnectionErrorCode CalculateRuleTable(const ConnectionInputData &record) {
  const int count = std::clamp(record.ruleCount, 0, kMaxRules);
  for (int i = 0; i < count; ++i) {
    const ConnectionErrorCode code = CalculateRule(record.rules[i], record);
    if (code != kCodeUnknown)
      return code;
  }
  return kCodeUnknown;
}

void CreateRules(ConnectionInputData &record) {
  record.limits = CalculateInputLimits(record);
  const std::array<float, 3> angles = CalculateInputValues(record);
  std::copy(angles.begin(), angles.end(), record.inputAngles);
  record.ruleCount = 0;
  switch (record.netzform) {
  case kForm1L: OstraCreateRules1L(record); break;
  case kForm3LG: OstraCreateRules3LG(record); break;
  case kForm4LG: OstraCreateRules4LG(record); break;
  case kForm3LUARON: OstraCreateRules3LUARON(record); break;
  case kForm4LU: OstraCreateRules4LU(record); break;
  case kForm2L: OstraCreateRules2L(record); break;
  case kForm3LG12: OstraCreateRules3LG12(record); break;
  case kForm3LU: OstraCreateRules3LU(record); break;
  case kForm4LUOPENY: OstraCreateRules4LUOPENY(record); break;
  case kForm3LG23: OstraCreateRules3LG23(record); break;
  case kForm3LG31: OstraCreateRules3LG31(record); break;
  default: break;
  }
}

ConnectionErrorCode CalculateError(ConnectionInputData &record) {
  record.limits = CalculateInputLimits(record);
  const std::array<float, 3> angles = CalculateInputValues(record);
  std::copy(angles.begin(), angles.end(), record.inputAngles);
  FillErrorList(record.netzform, false, record.list30);
  FillErrorList(record.netzform, true, record.list60);
  CreateRules(record);
  return CalculateRuleTable(record);
}

int GetPossibleErrors(ConnectionErrorCode code, std::span<ConnectionErrorCode> out, const ConnectionInputData &record) {
  if (out.empty())
    return 0;
  const ErrorList &list = wideWindow(record.params) ? record.list60 : record.list30;
  std::size_t count = 0;
  out[count++] = code;
  const int groups = std::clamp(list.numGroups, 0, kMaxGroups);
  for (int g = 0; g < groups; ++g) {
    const ErrorGroup &grp = list.groups[g];
    if (grp.codes[0] != code)
      continue;
    const int n = std::clamp(grp.numCodes, 0, kMaxCodes);
    for (int j = 1; j < n && count < out.size(); ++j)
      out[count++] = grp.codes[j];
    break;
  }
  return static_cast<int>(count);
}

int GetExpectedErrorList(ConnectionErrorCode code, const ErrorList &list, std::span<ConnectionErrorCode> out) {
  if (out.empty())
    return 0;
  std::size_t count = 0;
  out[count++] = code;
  const int groups = std::clamp(list.numGroups, 0, kMaxGroups);
  for (int g = 0; g < groups && count < out.size(); ++g) {
    const ErrorGroup &grp = list.groups[g];
    if (grp.codes[0] == code)
      out[count++] = grp.codes[0];
    const int n = std::clamp(grp.numCodes, 0, kMaxCodes);
    for (int j = 1; j < n && count < out.size(); ++j)
      if (grp.codes[j] == code)
        out[count++] = grp.codes[0];
  }
  return static_cast<int>(count);
}

ConnectionErrorCode GetExpectedError(ConnectionErrorCode code, const ConnectionInputData &record) {
  const ApplicationParameters &p = record.params;
  const ErrorList &list = (p.minCurrentAngle < -30.0f || p.maxCurrentAngle > 30.0f) ? record.list60 : record.list30;
  const int groups = std::clamp(list.numGroups, 0, kMaxGroups);
  for (int g = 0; g < groups; ++g) {
    const ErrorGroup &grp = list.groups[g];
    const int n = std::clamp(grp.numCodes, 0, kMaxCodes);
    for (int j = 1; j < n; ++j)
      if (grp.codes[j] == code)
        return grp.codes[0];
  }
  return code;
}

ConnectionErrorCode GetExpectedError2(ConnectionErrorCode code, const ErrorList &list) {
  const int groups = std::clamp(list.numGroups, 0, kMaxGroups);
  for (int g = 0; g < groups; ++g) {
    const ErrorGroup &grp = list.groups[g];
    if (grp.codes[0] == code)
      return code;
    const int n = std::clamp(grp.numCodes, 0, kMaxCodes);
    for (int j = 1; j < n; ++j)
      if (grp.codes[j] == code)
        return grp.codes[0];
  }
  return code;
}

const char *GetSystemTypeShortcut(std::int32_t netzform) {
  switch (netzform) {
  case kForm1L: return "1L";
  case kForm3LG: return "3LG";
  case kForm4LG: return "4LG";
  case kForm3LUARON: return "3LUARON";
  case kForm4LU: return "4LU";
  case kForm2L: return "2L";
  case kForm3LG12: return "3LG12";
  case kForm3LU: return "3LU";
  case kForm4LUOPENY: return "4LUOPENY";
  case kForm3LG23: return "3LG23";
  case kForm3LG31: return "3LG31";
  default: return "???";
  }
}

} // namespace qxm::wiring
