// The display value of a combination output and its inverse: temperatures into the display
// unit, sums and differences of temperatures as sums and differences of displayed values.
#include "qxm/pavi/pages/output.h"

#include "qxm/pavi/pages/matrix_range.h"

#include "qxm/pavi/pages/meas.h"

namespace qxm::pavi {

namespace {

using Form = MatrixForm;

// A pick of the two inputs counts as input 1.
Form formOf(int code) {
  const Form f = cmatrixFormOf(code);
  return f == Form::Pick ? Form::Input1 : f;
}

} // namespace

float cmatrixScaleMeas(int measType1, int measType2, int function, float value) {
  const int u1 = cmeasGetUnitType(measType1), u2 = cmeasGetUnitType(measType2);
  switch (formOf(function)) {
  case Form::Input1: return cmeasCalcScaledValue(value, u1);
  case Form::Input2: return cmeasCalcScaledValue(value, u2);
  case Form::Sum: return cmeasCalcScaledValue(value, u1) + cmeasCalcScaledValue(0.0f, u1);
  case Form::Diff12: return cmeasCalcScaledValue(value, u1) - cmeasCalcScaledValue(0.0f, u1);
  case Form::Diff21: return cmeasCalcScaledValue(value, u1) - cmeasCalcScaledValue(0.0f, u2);
  case Form::Product: return value;
  case Form::Zero:
  case Form::Pick: break;
  }
  return 0.0f;
}

float cmatrixUnScaleMeas(int measType1, int measType2, int function, float value) {
  const int u1 = cmeasGetUnitType(measType1), u2 = cmeasGetUnitType(measType2);
  switch (formOf(function)) {
  case Form::Input1: return cmeasCalcUnScaledValue(value, u1);
  case Form::Input2: return cmeasCalcUnScaledValue(value, u2);
  case Form::Sum: return cmeasCalcUnScaledValue(value - cmeasCalcScaledValue(0.0f, u1), u1);
  case Form::Diff12: return cmeasCalcUnScaledValue(value + cmeasCalcScaledValue(0.0f, u1), u1);
  case Form::Diff21: return cmeasCalcUnScaledValue(value + cmeasCalcScaledValue(0.0f, u2), u1);
  case Form::Product: return value;
  case Form::Zero:
  case Form::Pick: break;
  }
  return 0.0f;
}

} // namespace qxm::pavi
