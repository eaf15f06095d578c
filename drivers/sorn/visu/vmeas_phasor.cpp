// The phasor diagram of a Sorn measured-values sample on the framework's phasor module: the
// sample's inputs, the derivation of what a network form does not measure (the Sorn table:
// the single-voltage three-wire forms take U as all three line voltages, 3LU takes the
// system power factor for every current) and the mask of the single-voltage forms.
#include "qxm/sorn/visu/vmeas.h"

#include <cmath>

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

} // namespace qxm::sorn
