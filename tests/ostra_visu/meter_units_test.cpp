// A meter's unit text on its panel is the unit catalogue's text for the code the reading is
// shown in, whichever codes were shown before (the texts of codes seen are kept).
#include <gtest/gtest.h>
#include <qxm/framework/unit.h>
#include <qxm/visu/meters.h>
#include <qxm/ui/ui.h>

#include <string>

namespace {

namespace fw = qxm::framework;
namespace mv = qxm::visu;

std::string unitString(int code) {
  char text[fw::kUnitTextSize] = {};
  fw::unitString(code, text);
  return text;
}

TEST(MeterUnits, EveryCodeShowsTheCataloguesTextInAnyOrder) {
  const int p = NewPanel(0, "meters", 0, 0, 100, 100);
  const int value = NewCtrl(p, CTRL_NUMERIC, "", 0, 0), unit = NewCtrl(p, CTRL_STRING, "", 0, 40);
  // Every base with its first variants, without a prefix of its own (the exponent gives one)
  // and with each prefix field; twice over, the second time backwards.
  for (int pass = 0; pass < 2; ++pass)
    for (int n = 0; n < 128 * 4 * 32; ++n) {
      const int k = pass == 0 ? n : 128 * 4 * 32 - 1 - n;
      const int base = k % 128, variant = (k / 128) % 4, prefixField = (k / 512) << 11;
      const int code = base | variant << 7 | prefixField, exponent = k % 7 - 3;
      mv::meterReadingToControl(p, 1.0, exponent, code, value, unit);
      const int prefix = prefixField ? prefixField : fw::unitGetSiCodeFromExponent(exponent + 2);
      const std::string expected = unitString((code & ~0xF800) | prefix);
      char shown[fw::kUnitTextSize] = {};
      GetCtrlVal(p, unit, shown);
      ASSERT_EQ(expected, shown) << "code " << code << " exponent " << exponent;
    }
  DiscardPanel(p);
}

} // namespace
