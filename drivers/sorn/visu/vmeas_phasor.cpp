// The phasor diagram of a Sorn measured-values sample on the framework's phasor module: the
// sample's inputs, the derivation of what a network form does not measure (the Sorn table:
// the single-voltage three-wire forms take U as all three line voltages, 3LU takes the
// system power factor for every current) and the mask of the single-voltage forms.
#include "qxm/sorn/visu/vmeas.h"

#include <qxm/ui/ui.h>

#include <cmath>
#include <limits>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr float kPi = 0.017453292f; // degrees to radians
constexpr float kSqrt3 = 1.7320508f;
constexpr std::uint32_t kSingleVoltageMask = 0x1F8;

bool singleVoltageThreeWire(int form) { return form == 17 || form == 33 || form == 49; }

// The current angle of a power factor in degrees; a factor outside -1 ... 1 gives a value
// that is not a number, which the framework's scaling lands on the centre.
float angleOf(float pf) { return static_cast<float>(std::acos(static_cast<double>(pf)) / kPi); }

void visibility(fw::PhaseState &s) {
  fw::phaseGetVisibility(s);
  if (singleVoltageThreeWire(s.connectionType))
    s.mask = kSingleVoltageMask;
}

} // namespace

float phaseGetSornsValue(float x) {
  const double a = x < 0 ? std::acos(static_cast<double>(x) + 1) : std::acos(1 - static_cast<double>(x));
  return static_cast<float>(180 * a / 3.14159265359);
}

float phaseGetSignFromPhi(float phi) { return fw::phaseGetSignFromPhi(phi); }

void phaseSetDefault(int netzform, fw::PhaseState &state) {
  fw::phaseSetDefault(netzform, state);
  visibility(state);
}

void phaseCopyMeasData(const SornMeasSample &s, fw::PhaseState &state) {
  state = {};
  const float *v = s.values;
  state.connectionType = s.netzform;
  state.nominalVoltage = s.uNominal / kSqrt3;
  state.nominalCurrent = s.iNominal;
  state.direct = (s.measFlags & 0x08) ? 0 : 1;
  float qPhase[3];
  for (int k = 0; k < 3; ++k) {
    state.uln[k] = v[kMiU1N + k];
    state.ull[k] = v[kMiU12 + k];
    state.uAngle[k] = v[kMiUF12 + k];
    state.i[k] = v[kMiI1 + k];
    qPhase[k] = v[kMiQ + 1 + k];
    state.iAngle[k] = angleOf(v[kMiPF + 1 + k]);
  }
  phaseCopySystemData(state, v[kMiU], v[kMiI], v[kMiQ], v[kMiPF], qPhase);
}

void phaseCopySystemData(fw::PhaseState &s, float u, float i, float q, float pf, const float qPhase[3]) {
  visibility(s);
  float sign[3] = {qPhase[0], qPhase[1], qPhase[2]};
  const float pfAngle = angleOf(pf);
  const auto balancedCurrents = [&] {
    for (int k = 0; k < 3; ++k) {
      s.i[k] = i;
      s.iAngle[k] = pfAngle;
      sign[k] = q / 3;
    }
  };
  switch (s.connectionType) {
  case 0:
    s.uln[0] = u;
    s.i[0] = i;
    s.iAngle[0] = pfAngle;
    sign[0] = q;
    break;
  case 1:
    balancedCurrents();
    fw::phaseCalcULN(s);
    break;
  case 2:
    for (int k = 0; k < 3; ++k) {
      s.uln[k] = u;
      s.uAngle[k] = 120;
    }
    balancedCurrents();
    fw::phaseCalcULL(s);
    break;
  case 3: fw::phaseCalcULN(s); break;
  case 17:
  case 33:
  case 49:
    for (float &l : s.ull)
      l = u;
    balancedCurrents();
    fw::phaseCalcULN(s);
    break;
  case 19:
    for (int k = 0; k < 3; ++k) {
      s.iAngle[k] = pfAngle;
      sign[k] = q / 3;
    }
    fw::phaseCalcULN(s);
    break;
  default: break;
  }
  // Zero or positive reactive power turns the current by a negative angle.
  for (int k = 0; k < 3; ++k)
    if (sign[k] >= 0)
      s.iAngle[k] = -s.iAngle[k];
  fw::phaseCalcULL(s);
  fw::phaseCalcI123(s);
}

namespace {

constexpr double kOrigin = 150;
constexpr int kTriangle = 0x808080, kConstruction = 0xC0C0C0;
constexpr int kHeadLength = 10, kHeadHalfWidth = 3;

// A point of the construction on the canvas: its scaled coordinates from the origin, each
// truncated; false when that gives no pixel.
bool pixel(double x, double y, fw::PointI &p) {
  const double px = std::trunc(kOrigin + x), py = std::trunc(kOrigin + y);
  constexpr double kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  if (!(px >= kLeast && px <= kMost && py >= kLeast && py <= kMost))
    return false;
  p = {static_cast<int>(px), static_cast<int>(py)};
  return true;
}

} // namespace

void phaseDrawAdditionalPoints(int panel, int canvas, const fw::PhaseState &d, int flip) {
  int height = 0;
  if (GetCtrlAttribute(panel, canvas, ATTR_HEIGHT, &height) < 0)
    return;
  const double s = d.uScale;
  const double u12 = d.ull[0], u23 = d.ull[1], u31 = d.ull[2];
  const double t = (u31 * u31 - u23 * u23 + u12 * u12) / (2 * u12);
  const double u = (u23 * u23 - u31 * u31 + u12 * u12) / (2 * u12);
  const double h = std::sqrt(u31 * u31 - t * t);
  const double r12 = s * u12 / (2 * std::sin(std::fabs(d.uAngle[0]) * kPi));
  const double r23 = s * u23 / (2 * std::sin(std::fabs(d.uAngle[1]) * kPi));
  fw::PointI a, b, c, foot, m12, m23, dPoint, origin{static_cast<int>(kOrigin), static_cast<int>(kOrigin)};
  const bool hasA = pixel(u12 * s, 0, a), hasB = pixel(0, 0, b), hasC = pixel(u * s, h * s, c),
             hasD = pixel(u * s, 0, dPoint), hasM12 = pixel(d.construction[0] * s, d.construction[1] * s, m12),
             hasM23 = pixel(d.construction[2] * s, d.construction[3] * s, m23),
             hasFoot = pixel(d.foot.x * s, d.foot.y * s, foot);
  fw::PhasorDrawing drawing;
  const auto arrow = [&](bool shown, fw::PointI from, fw::PointI to, int colour, int width) {
    if (shown)
      fw::phaseDrawVector(drawing, height, from.x, from.y, to.x, to.y, colour, width, kHeadLength, kHeadHalfWidth,
                          flip);
  };
  arrow(hasA && hasB, a, b, kTriangle, 1);
  arrow(hasB && hasC, b, c, kTriangle, 1);
  arrow(hasC && hasA, c, a, kTriangle, 1);
  arrow(hasD && hasC, dPoint, c, kConstruction, 1);
  arrow(hasM12 && hasM23, m12, m23, kConstruction, 1);
  arrow(hasFoot, origin, foot, kConstruction, 2);
  const auto circle = [&](bool shown, fw::PointI centre, double radius) {
    const double whole = std::trunc(radius);
    if (shown && whole >= 0 && whole <= std::numeric_limits<int>::max() / 2)
      fw::phaseDrawCircle(drawing, height, centre.x, centre.y, static_cast<int>(whole), kConstruction, flip);
  };
  circle(hasM12, m12, r12);
  circle(hasM23, m23, r23);
  fw::phaseReplay(panel, canvas, drawing);
}

} // namespace qxm::sorn
