// The wiring check's input from a measured-values sample and the red-or-black marks of the
// terminal check.
#include "qxm/visu/visu.h"

#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>

namespace qxm::visu {

void vmeasCreateErrorDetectionData(const framework::VisuSampleRecord &s, wiring::ConnectionInputData &d) {
  d.pageWord = 8;
  d.netzform = s.connectionType;
  d.nominalVoltage = s.nominalVoltage;
  d.nominalCurrent = s.nominalCurrent;
  // The pointers stand in the order of the sample's values: values[0] goes to U, values[8] to I.
  // Moving one sends a reading to the wrong field without any error.
  float *const basic[12] = {&d.U, &d.U1N, &d.U2N, &d.U3N, &d.U12, &d.U23, &d.U31, &d.UNE, &d.I, &d.I1, &d.I2, &d.I3};
  for (int k = 0; k < 12; ++k)
    *basic[k] = s.values[k];
  float *const powers[12] = {&d.P, &d.P1, &d.P2, &d.P3, &d.Q, &d.Q1, &d.Q2, &d.Q3, &d.S, &d.S1, &d.S2, &d.S3};
  // The powers start at index 17, so k = 4 puts values[21] into Q; 12 to 16 are not taken over.
  for (int k = 0; k < 12; ++k)
    *powers[k] = s.values[17 + k];
  d.F = s.values[29];
  d.PF = s.values[30];
  d.PF1 = s.values[31];
  d.PF2 = s.values[32];
  d.PF3 = s.values[33];
  std::copy(s.values + 34, s.values + 42, d.further); // QF, QF1-QF3, LF, LF1-LF3
  d.phiU12 = s.values[44];
  d.phiU23 = s.values[45];
  d.phiU31 = s.values[46];
}

void SerErrLabel(int panel, int control, std::uint32_t mask, std::uint32_t bits) {
  // One bit common to mask and bits is enough for the error colour; 0 is black.
  SetCtrlAttribute(panel, control, ATTR_LABEL_COLOR, (mask & bits) ? kErrorColour : 0);
}

void SerErrText(int panel, int control, std::uint32_t mask, std::uint32_t bits) {
  SetCtrlAttribute(panel, control, ATTR_TEXT_COLOR, (mask & bits) ? kErrorColour : 0);
}

void SetUxNLabel(int panel, int control, std::uint32_t code, std::uint32_t mask1, std::uint32_t mask2,
                 const char *text1, const char *text2, const char *text3) {
  // mask1 goes first: a code matching both masks gets text1.
  const char *text = (code & mask1) ? text1 : (code & mask2) ? text2 : text3;
  SetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, text ? text : "");
}

int equalCosPhi(float a1, float b1, float a2, float b2, float a3, float b3, float a4, float b4) {
  // The tolerance is absolute; a NaN on either side compares false, so the result is then 0.
  const auto near = [](float a, float b) { return std::fabs(a - b) <= 0.2f; };
  return near(a1, b1) && near(a2, b2) && near(a3, b3) && near(a4, b4) ? 1 : 0;
}

double calcAcos(double x, double q) {
  // Rounding can push a cosine just past 1, where acos would give NaN; the limits are returned
  // without looking at q.
  if (x > 1.0)
    return 0.0;
  if (x < -1.0)
    return 3.14159265359;
  const double a = std::acos(x);
  // A positive q turns the angle negative: x 0.5 with q 1 gives about -1.047, with q 0 about
  // +1.047.
  return q > 0 ? -a : a;
}

void vmeasCreateErrorDetectionData(const framework::VisuSampleRecord &s, wiring::ConnectionInputData &d,
                                   float nominalVoltage, float nominalCurrent) {
  // Must run first, as it fills in the sample's own nominal values, which the caller's then
  // replace.
  vmeasCreateErrorDetectionData(s, d);
  d.nominalVoltage = nominalVoltage;
  d.nominalCurrent = nominalCurrent;
}

} // namespace qxm::visu
