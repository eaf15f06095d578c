// The unit of a combination result and its text, and the selection list of the functions a
// record's inputs allow.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h> // TemperatureUnitCode

#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/pages/output.h"

#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/core/units.h"

#include <qxm/commonui/lang.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr int kUnitNone = 1, kUnitKelvin = 6, kUnitCelsius = 134, kUnitFahrenheit = 262;

bool isProduct(int code) { return (code & 0x8F) == 6; }

} // namespace

int cmatrixGetUnitCode(int unit1, int unit2, int, int, int code) {
  switch (cmatrixFormOf(code)) {
  case MatrixForm::Zero: return kUnitNone;
  case MatrixForm::Input2: return unit2;
  case MatrixForm::Product: return unitGetProductUnitCode(unit1, unit2);
  default: return unit1;
  }
}

void cmatrixGetTemperatureUnitString(int unit, char *text) {
  // Kelvin and Celsius are shown in the display unit while that is Celsius or Fahrenheit.
  if ((unit == kUnitKelvin || unit == kUnitCelsius) &&
      (::TemperatureUnitCode == kUnitCelsius || ::TemperatureUnitCode == kUnitFahrenheit))
    unit = ::TemperatureUnitCode;
  unitString(unit, text);
}

void cmatrixGetUnitString(int unit1, int unit2, int type1, int type2, int code, char *text) {
  const int u = cmatrixGetUnitCode(unit1, unit2, type1, type2, code);
  if (u == kUnitKelvin || u == kUnitCelsius)
    cmatrixGetTemperatureUnitString(u, text);
  else if (u == kUnitNone && isProduct(code) && !(unit1 == kUnitNone && unit2 == kUnitNone))
    unitGetProductString(unit1, unit2, text); // no product unit: the two texts joined
  else
    unitString(u, text);
}

void cmatrixCreateFunctionList(DeviceConfig *record, int panel, int ring) {
  char input[fw::kLanguageTextSize] = {}, backup[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(212, input, -1, 1) || !fw::cviGetLanguageString(863, backup, -1, 1))
    return;
  const PaviInputConfig &in = record->pars.input;
  ClearListCtrl(panel, ring);
  for (int o = 0; o < 2; ++o)
    if (panel == (o == 0 ? record->win.CMATRIX1 : record->win.CMATRIX2))
      record->functionItem[o] = -1; // went with the items
  commonui::cviSetCharacterSet(panel, ring, fw::GetCharacterSetID());
  auto add = [&](const char *label, int code) {
    InsertListItem(panel, ring, -1, label, static_cast<unsigned char>(code));
  };
  add("---", 0);
  add("E1", 1);
  add("E2", 2);
  const bool same = cmatrixIsTwoChannelValid(in.measType1, in.measType2) != 0;
  if (same) {
    add("E1 + E2", 3);
    add("E1 - E2", 4);
    add("E2 - E1", 5);
  }
  if (cmatrixIsProductValid(in.measType1, in.measType2, record->pars.typeWord))
    add("E1 * E2", 6);
  if (!same)
    return;
  struct Pick {
    int word, code, backupCode;
  };
  static constexpr Pick kPicks[] = {{795, 7, 135}, {796, 8, 136}, {357, 9, 137}};
  char word[fw::kLanguageTextSize] = {}, item[2 * fw::kLanguageTextSize + 16] = {};
  for (const Pick &p : kPicks) {
    if (!fw::cviGetLanguageString(p.word, word, -1, 1))
      return; // a missing word ends the list
    std::snprintf(item, sizeof item, "%s (E1, E2)", word);
    add(item, p.code);
  }
  if (!cmatrixISensorRedundanceValid(record))
    return;
  std::snprintf(item, sizeof item, "%s:  E1 ", backup);
  add(item, 129);
  std::snprintf(item, sizeof item, "%s:  E2 ", backup);
  add(item, 130);
  for (const Pick &p : kPicks) {
    if (!fw::cviGetLanguageString(p.word, word, -1, 1))
      return;
    std::snprintf(item, sizeof item, "%s: %s(E1, E2)", backup, word);
    add(item, p.backupCode);
  }
}

} // namespace qxm::pavi
