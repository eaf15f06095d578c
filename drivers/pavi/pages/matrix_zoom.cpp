// The range of a combination output from the record and its zoom, kept as percentages of
// that range.
#include "qxm/pavi/pages/matrix_range.h"

#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/output.h"

#include <cmath>

namespace qxm::pavi {

namespace {

void zoomOf(DeviceConfig *record, int output, float *&start, float *&end) {
  PaviMatrixConfig &m = record->pars.matrix;
  start = output == 0 ? &m.zoomStart1 : &m.zoomStart2;
  end = output == 0 ? &m.zoomEnd1 : &m.zoomEnd2;
}

} // namespace

void cmatrixGetRange(const DeviceConfig *record, int output, float *start, float *end) {
  const PaviInputConfig &in = record->pars.input;
  float s1 = in.rangeStart1, e1 = in.rangeEnd1, s2 = in.rangeStart2, e2 = in.rangeEnd2;
  // A potentiometer spans 0 .. its resistance, whatever range it carries.
  if (cmeasIsSensorWfOrWfDin(in.measType1)) {
    s1 = 0;
    e1 = in.sensorValue1;
  }
  if (cmeasIsSensorWfOrWfDin(in.measType2)) {
    s2 = 0;
    e2 = in.sensorValue2;
  }
  const PaviMatrixConfig &m = record->pars.matrix;
  *start = 0;
  *end = 0;
  cmatrixGetScaledOutputRange(record, in.measType1, in.measType2, s1, e1, in.factor1, m.offset1, s2, e2, in.factor2,
                              m.offset2, record->pars.matrixFunction[output == 0 ? 0 : 1], start, end, 1);
}

void cmatrixCalcZoomFromPercent(DeviceConfig *record, int output, float *zoomStart, float *zoomEnd) {
  float s = 0, e = 0;
  cmatrixGetRange(record, output, &s, &e);
  float *ps = nullptr, *pe = nullptr;
  zoomOf(record, output, ps, pe);
  const double span = static_cast<double>(e) - static_cast<double>(s);
  *zoomStart = static_cast<float>(static_cast<double>(*ps) * span / 100.0 + static_cast<double>(s));
  *zoomEnd = static_cast<float>(static_cast<double>(*pe) * span / 100.0 + static_cast<double>(s));
}

void cmatrixCalcPercentFromZoom(DeviceConfig *record, int output, float zoomStart, float zoomEnd) {
  float s = 0, e = 0;
  cmatrixGetRange(record, output, &s, &e);
  float *ps = nullptr, *pe = nullptr;
  zoomOf(record, output, ps, pe);
  // A range that is not a number or has no finite end (inputs, factors or offsets the device
  // holds out of all reason) cannot carry a zoom as a share of it: the zoom shown was made from
  // the percentages held, and taking it back would store NaN for them on the next write.
  if (!std::isfinite(s) || !std::isfinite(e))
    return;
  if (s == e) { // an empty range has only the whole zoom
    *ps = 0;
    *pe = 100;
    return;
  }
  const float start = 100.0f * ((zoomStart - s) / (e - s));
  const float end = 100.0f * ((zoomEnd - s) / (e - s));
  // Ends so far apart that their span overflows, or a zoom that is no number, likewise.
  if (!std::isfinite(start) || !std::isfinite(end))
    return;
  *ps = start;
  *pe = end;
}

void cmatrixResetZoom(DeviceConfig *record, int which) {
  PaviMatrixConfig &m = record->pars.matrix;
  if (which == 0 || which == 3) {
    m.zoomStart1 = 0;
    m.zoomEnd1 = 100;
  }
  if (which == 1 || which == 3) {
    m.zoomStart2 = 0;
    m.zoomEnd2 = 100;
  }
}

} // namespace qxm::pavi

namespace qxm::pavi {

MatrixForm cmatrixFormOf(int code) {
  switch (code & 0x8F) {
  case 1: return MatrixForm::Input1;
  case 2: return MatrixForm::Input2;
  case 3: return MatrixForm::Sum;
  case 4: return MatrixForm::Diff12;
  case 5: return MatrixForm::Diff21;
  case 6: return MatrixForm::Product;
  case 7:
  case 8:
  case 9:
  case 129:
  case 130:
  case 135:
  case 136:
  case 137: return MatrixForm::Pick;
  default: return MatrixForm::Zero;
  }
}

int cmatrixIsSensorBackup(int code) { return (code & 0x80) != 0 ? 1 : 0; }

int cmatrixIsTwoChannelInput(int code) { return code == 0 || code == 1 || code == 2 ? 0 : 1; }

int cmatrixGetInputChannel(const DeviceConfig *record, int output) {
  switch (cmatrixFormOf(output == 0 || output == 1 ? record->pars.matrixFunction[output] : 0)) {
  case MatrixForm::Zero: return 0;
  case MatrixForm::Input1: return 1;
  case MatrixForm::Input2: return 2;
  default: return 3;
  }
}

int cmatrixCheckResetZoom(DeviceConfig *record, int input) {
  int reset = 0;
  if (input == 2) {
    reset = cmatrixCheckResetZoom(record, 0);
    return cmatrixCheckResetZoom(record, 1) | reset;
  }
  const int mask = input == 0 ? 1 : 2;
  for (int output = 0; output < 2; ++output) {
    if ((cmatrixGetInputChannel(record, output) & mask) != 0) {
      cmatrixResetZoom(record, output);
      reset = 1;
    }
  }
  if (reset)
    cmatrixSetConfigToPanel(record);
  return reset;
}

} // namespace qxm::pavi
