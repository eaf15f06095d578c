// Meter values on panels.
#include "qxm/visu/meters.h"

#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstdio>

namespace qxm::visu {

namespace fw = qxm::framework;

namespace {
// The exponent as the meter arithmetic counts it: its low 16 bits, above 100 as 100.
int meterExponent(int exponent) {
  const int e = exponent & 0xFFFF;
  return e > 100 ? 100 : e;
}
// A unit code's text as the unit catalogue composes it, which depends on the code alone: kept
// for the last codes seen, a page's meters compose each of their units once, not twice a
// meter and sample.
const char *unitText(int unitCode) {
  struct Entry {
    int code = -1;
    char text[fw::kUnitTextSize] = {};
  };
  static Entry cache[64];
  const auto u = static_cast<unsigned>(unitCode);
  Entry &e = cache[(u ^ (u >> 6) ^ (u >> 11)) & 63u];
  if (e.code != unitCode || unitCode < 0) {
    fw::unitString(unitCode, e.text);
    e.code = unitCode;
  }
  return e.text;
}
} // namespace

void MeterValToControl(int panel, std::uint32_t count, int exponent, int unitCode, int valueControl, int unitControl) {
  const int e = meterExponent(exponent);
  meterReadingToControl(panel, measurement::cmetersValueToDouble(count, static_cast<std::uint32_t>(e)), e, unitCode,
                        valueControl, unitControl);
}

void meterReadingToControl(int panel, double reading, int exponent, int unitCode, int valueControl, int unitControl) {
  // A plain number (a unit whose text is blank) takes the exponent's prefix as every unit
  // does: "k" alone says the reading is in thousands, and reading it back multiplies by 1000.
  int prefix = fw::unitPrefixField(unitCode);
  if (prefix == 0)
    prefix = fw::unitGetSiCodeFromExponent(exponent + 2);
  reading /= fw::unitGetSiFactor(prefix);
  SetCtrlVal(panel, valueControl, reading);
  SetCtrlVal(panel, unitControl, unitText((unitCode & ~0xF800) | prefix));
}

int meterCountFromValue(double value, int exponent, std::uint32_t *count) {
  if (!std::isfinite(value))
    return QXM_ERR_BAD_PARAMETER;
  if (!(value > 0)) {
    *count = 0;
    return 0;
  }
  const double q = value / std::pow(10.0, static_cast<double>(meterExponent(exponent)));
  double whole = std::floor(q);
  // Binary rounding leaves 0.29 kWh at exponent 1 as 28.999...: that is 29 counts.
  if ((whole + 1.0) - q <= 1e-9 * (whole + 1.0))
    whole += 1.0;
  if (!(whole <= 4294967295.0))
    return QXM_ERR_BAD_PARAMETER;
  *count = static_cast<std::uint32_t>(whole);
  return 0;
}

double meterReadingFromControl(int panel, int valueControl, int unitControl) {
  double value = 0;
  char text[256] = {};
  GetCtrlVal(panel, valueControl, &value);
  GetCtrlVal(panel, unitControl, text);
  return value * fw::unitGetSiFactor(fw::unitGetSiCodeFromString(text));
}

int ControlToMeterVal(int panel, int exponent, int valueControl, int unitControl, std::uint32_t *count) {
  return meterCountFromValue(meterReadingFromControl(panel, valueControl, unitControl), exponent, count);
}

void VisibleLine(int panel, int label, int valueHt, int unitHt, int valueLt, int unitLt, int setBox, int resetBox,
                 bool hasTariff, bool visible) {
  for (int c : {label, valueHt, unitHt, setBox, resetBox})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible ? 1 : 0);
  for (int c : {valueLt, unitLt})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible && hasTariff ? 1 : 0);
}

void VisibleLineInt(int panel, int text, int label, int valueHt, int unitHt, int valueLt, int unitLt, int setBox,
                    int resetBox, bool visible) {
  for (int c : {text, label, valueHt, unitHt, valueLt, unitLt, setBox, resetBox})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible ? 1 : 0);
}

// "word1, word2" into a line label, with the language's character set.
void GetMeterWord(int panel, int control, int word1, int word2) {
  char a[fw::kLanguageTextSize] = {}, b[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word1, a, sizeof a, -1, 0))
    return;
  if (word2 == 0) {
    TextToControl(panel, control, a);
    return;
  }
  fw::cviGetLanguageString(word2, b, sizeof b, -1, 0);
  char text[2 * fw::kLanguageTextSize + 4];
  std::snprintf(text, sizeof text, "%s, %s", a, b);
  TextToControl(panel, control, text);
}

} // namespace qxm::visu
