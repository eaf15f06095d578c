// Which combination functions a record's inputs allow.
#include "qxm/pavi/pages/matrix_range.h"

#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/output.h"

namespace qxm::pavi {

int cmatrixIsTwoChannelValid(int type1, int type2) {
  return cmeasGetUnitType(type1) == cmeasGetUnitType(type2) ? 1 : 0;
}

int cmatrixIsProductValid(int type1, int type2, int typeWord) {
  const int t1 = type1 & ~0x10, t2 = type2 & ~0x10;
  switch (t1) {
  case 0: return t2 == 0 || t2 == 32 || t2 == 64 ? 1 : 0;
  case 32: return t2 == 0 || t2 == 64 ? 1 : 0;
  case 64: return t2 == 0 || t2 == 32 || (t2 == 64 && (typeWord & 0x4) != 0) ? 1 : 0;
  default: return 0;
  }
}

namespace {

// Conditions 1-3 of the sensor backup: same unit type, detection on both inputs, equal
// ranges and factors (exact compares; a NaN is unequal).
bool backupConditions(const PaviInputConfig &in) {
  if (!cmatrixIsTwoChannelValid(in.measType1, in.measType2))
    return false;
  if ((in.flags & 0x0A) == 0 || (in.flags & 0x14) == 0)
    return false;
  return in.rangeStart2 == in.rangeStart1 && in.rangeEnd2 == in.rangeEnd1 && in.factor2 == in.factor1;
}

} // namespace

int cmatrixISensorRedundanceValid(const DeviceConfig *record) {
  const PaviInputConfig &in = record->pars.input;
  if (!backupConditions(in))
    return 0;
  switch (in.measType1 & ~0x10) {
  case 4:
  case 7:
  case 33:
  case 34:
  case 35:
  case 36:
  case 39:
  case 96:
  case 102: return 1;
  default: return 0;
  }
}

int cmatrixIsMatrixValid(const DeviceConfig *record, int code) {
  const PaviInputConfig &in = record->pars.input;
  switch (code & 0x8F) {
  case 0:
  case 1:
  case 2: return 1;
  case 3:
  case 4:
  case 5:
  case 7:
  case 8:
  case 9: return cmatrixIsTwoChannelValid(in.measType1, in.measType2);
  case 6: return cmatrixIsProductValid(in.measType1, in.measType2, record->pars.typeWord);
  case 128:
  case 129:
  case 130:
  case 135:
  case 136:
  case 137: return backupConditions(in) ? 1 : 0;
  default: return 0;
  }
}

} // namespace qxm::pavi

namespace qxm::pavi {

void cmatrixSetDefaultUnit(DeviceConfig *record, int which) {
  const PaviInputConfig &in = record->pars.input;
  int u = cmeasGetUnitType(which == 0 ? in.measType1 : in.measType2);
  if (u == 262)
    u = 134;
  else if (u == 59421)
    u = 29; // mV -> V
  else if (u == 59397)
    u = 5; // mA -> A
  PaviMatrixConfig &m = record->pars.matrix;
  (which == 0 ? m.unit1 : m.unit2) = static_cast<std::uint16_t>(u);
  cmatrixResetZoom(record, which == 0 ? 0 : 1);
}

void cmatrixCheckLimits(DeviceConfig *record, unsigned heldScales) {
  PaviInputConfig &in = record->pars.input;
  PaviMatrixConfig &m = record->pars.matrix;
  if (core::versionCmp(versionMETER, record->pars.version) < 1) {
    utilsCheckFloatLimit(-1000000.0f, 1000000.0f, &in.factor1);
    utilsCheckFloatLimit(-1000000.0f, 1000000.0f, &in.factor2);
  } else {
    // Older firmware has no zoom, units or negative factors.
    cmatrixResetZoom(record, 3);
    cmatrixSetDefaultUnit(record, 0);
    cmatrixSetDefaultUnit(record, 1);
    utilsCheckFloatLimit(0.0f, 1000000.0f, &in.factor1);
    utilsCheckFloatLimit(0.0f, 1000000.0f, &in.factor2);
  }
  if (!cmatrixIsMatrixValid(record, record->pars.matrixFunction[0]))
    record->pars.matrixFunction[0] = 1;
  if (!cmatrixIsMatrixValid(record, record->pars.matrixFunction[1]))
    record->pars.matrixFunction[1] = 2;
  for (float *z : {&m.zoomStart1, &m.zoomEnd1, &m.zoomStart2, &m.zoomEnd2})
    utilsCheckFloatLimit(0.0f, 100.0f, z);
  if ((heldScales & kScaleInput1) && cmeasIsTemperature(in.measType1)) {
    m.offset1 = 0;
    in.factor1 = 1.0f;
  }
  if ((heldScales & kScaleInput2) && cmeasIsTemperature(in.measType2)) {
    m.offset2 = 0;
    in.factor2 = 1.0f;
  }
}

} // namespace qxm::pavi
