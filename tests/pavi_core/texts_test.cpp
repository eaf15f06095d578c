// Parameter texts and the unit catalogue, as tables of cases.
#include "fixture.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/core/units.h"
#include "qxm/pavi/panels/cmatrix_panel.h"

#include <qxm/core/number_text.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <string>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

std::string text(int addr, int index, int sub) {
  char s[pv::kParamTextSize];
  std::memset(s, 'x', sizeof s);
  pv::devParamString(addr, index, sub, s);
  return s;
}

std::string unit(int code) {
  char b[pv::kUnitText];
  pv::unitString(code, b);
  return b;
}

TEST_F(PaviCore, ParameterTexts) {
  pv::DeviceConfig *a = add(261, 4, 0, "ABCDEFGH");
  pv::DeviceConfig *b = add(5, 5, 0, "ABC");
  a->pars.modbusWord = 0x0536; // 115200, odd, two stop bits, 5 ms
  for (int i = 0; i < 20; ++i)
    a->pars.table[0].x[i] = static_cast<float>(i) + 0.5f;
  a->pars.table[0].points = 20;
  a->pars.input.sensorType1 = 0;
  a->pars.input.sensorValue1 = 99.9f;
  a->pars.input.measType1 = 255;
  a->pars.idNumber = 0xFFFFFFFF;
  a->pars.meterExponent = -3;
  a->pars.timeStamp = 1709626026; // 2024-03-05 08:07:06 UTC
  a->pars.typeWord = 0x0125;
  struct Case {
    int index, sub;
    std::string expected;
  };
  const std::string table = "   0.50,    1.50,    2.50,    3.50,    4.50,    5.50,    6.50,    7.50,    8.50,    9.50,"
                            "   10.50,   11.50,   12.50,   13.50,   14.50,   15.50,   16.50,   17.50,   18.50,   19.50";
  for (const Case &c :
       {Case{9, 0, "ABCDEFGH"}, Case{7, -1, "115200, Odd , 2, 5"}, Case{7, 1, "Odd "}, Case{57, -1, table},
        Case{57, 3, "   3.50"}, Case{57, 20, ""}, Case{11, 0, "Pt99"}, Case{10, 0, "---"}, Case{1, 5, "Pavib"},
        Case{1, 1, "-"}, Case{1, 0, "20 kOhm"}, Case{1, 2, "2"}, Case{67, 0, "---"}, Case{86, 0, ""}, Case{-1, 0, ""},
        Case{4, 0, ""}, Case{0, 0, "-1"}, Case{85, 0, "-3"}, Case{8, 0, "05.03.2024  08:07:06"},
        Case{2, 0, "1.03.0080"},
        // the intermediate points (the table page counts the four fixed ones
        // with them)
        Case{54, 0, "20 "}, Case{56, 0, " -10.00 "},
        // the error value as its field shows it, also where no error source is
        // chosen (the page dims it), the gradient time hidden without a
        // gradient limit, the zoom's end as its page shows it (a quantity without unit)
        Case{46, 0, "4.00 mA"}, Case{83, 0, "  "}, Case{53, 0, "-"}, Case{76, 0, "1000.000"}}) {
    EXPECT_EQ(text(4, c.index, c.sub), c.expected) << c.index << "/" << c.sub;
  }
  // With an error source the error value as its field shows it, in the output's unit.
  a->pars.output[0].word = static_cast<std::uint16_t>(a->pars.output[0].word | 0x0040);
  pv::configSetParsToPanel(a, nullptr);
  EXPECT_EQ(text(4, 46, 0), "4.00 mA");
  EXPECT_EQ(table.size() + 1, 20u * 7 + 19u * 2 + 1);
  // A table prints all 20 of its places, whatever number of them it uses.
  a->pars.table[0].points = 4;
  EXPECT_EQ(text(4, 54, 0), "4 ");
  EXPECT_EQ(text(4, 57, -1), table);
  EXPECT_EQ(text(4, 57, 4), "   4.50");
  a->pars.table[0].points = 0;
  EXPECT_EQ(text(4, 57, -1), table);
  EXPECT_EQ(text(4, 57, 19), "  19.50");
  // The meter settings part by part: the counting mode and the pulse output's box in the
  // meter page's words.
  host().words[970] = "vorwaerts";
  host().words[971] = "rueckwaerts";
  host().words[87] = "Ein";
  host().words[88] = "Aus";
  a->pars.meter.settings = 0x0024; // no source, forward, per hour
  a->pars.meter.pulseSettings = 100;
  EXPECT_EQ(text(4, 80, 0), "---");
  EXPECT_EQ(text(4, 80, 1), "Vorwaerts");
  EXPECT_EQ(text(4, 80, 2), "h");
  EXPECT_EQ(text(4, 82, 0), "100 ms");
  EXPECT_EQ(text(4, 82, 1), "Aus");
  a->pars.meter.settings = 0x000C;
  a->pars.meter.pulseSettings = 100 | 256;
  EXPECT_EQ(text(4, 80, 1), "Vorwaerts + Rueckwaerts");
  EXPECT_EQ(text(4, 82, 1), "Ein");
  // The input settings word part by part: detection, sensor break 1 and 2, short circuit 1 and 2.
  a->pars.input.flags = 1 | 4 | 8;
  const char *const boxes[] = {"Ein", "Aus", "Ein", "Ein", "Aus"};
  for (int part = 0; part < 5; ++part)
    EXPECT_EQ(text(4, 26, part), boxes[part]) << part;
  EXPECT_EQ(text(4, 26, 5), "");
  // The alarm page's source bytes bit by bit; the second relay only on the Pavic.
  a->pars.limitsA.alarmBits[0] = 0x81;
  const char *const bits[8] = {"Ein", "Aus", "Aus", "Aus", "Aus", "Aus", "Aus", "Ein"};
  for (int bit = 0; bit < 8; ++bit)
    EXPECT_EQ(text(4, 31, bit), bits[bit]) << bit;
  EXPECT_EQ(text(4, 31, -1), "129");
  a->pars.limitsB.alarmBits3 = 0x20;
  EXPECT_EQ(text(4, 66, 5), "Ein");
  EXPECT_EQ(text(4, 1, 6), "-");
  a->pars.typeWord = 0x0224;
  EXPECT_EQ(text(4, 1, 6), "x");
  EXPECT_EQ(text(5, 9, 0), "ABC");
  EXPECT_EQ(text(6, 9, 0), ""); // no such device
  b->pars.input.sensorType1 = 20;
  EXPECT_EQ(text(5, 11, 0), "20");
  b->pars.input.sensorType1 = 255;
  EXPECT_EQ(text(5, 11, 0), "linear");
  b->pars.input.sensorType1 = 6;
  EXPECT_EQ(text(5, 11, 0), "K NiCr-Ni      (IEC 584)");
  b->pars.input.sensorType1 = 0;
  b->pars.input.sensorValue1 = 100.0f;
  EXPECT_EQ(text(5, 11, 0), "Pt100");
}

// The Modbus parameters as text: the address and the baud rate as numbers, the settings word
// as the parameter texts give it, nothing for another index.
TEST_F(PaviCore, ModbusParameterValuesAsText) {
  pv::DeviceConfig *r = add(261, 4);
  r->pars.modbusAddr = 17;
  r->pars.modbusWord = 0x0536; // 115200, odd, two stop bits, 5 ms
  struct Case {
    int index, part;
    const char *expected;
  };
  for (const Case &c : {Case{0, -1, "17"}, Case{1, -1, "115200"}, Case{2, 0, "115200"}, Case{2, 2, "2"},
                        Case{2, 3, "5"}, Case{3, -1, ""}, Case{-1, 0, ""}}) {
    char s[pv::kParamTextSize];
    std::memset(s, 'x', sizeof s);
    pv::cmodbGetParamValue(r, c.index, c.part, s);
    EXPECT_STREQ(s, c.expected) << c.index << "/" << c.part;
  }
  char all[pv::kParamTextSize] = {}, joined[pv::kParamTextSize] = {};
  pv::cmodbGetParamValue(r, 2, -1, all);
  pv::GetModbusString(r->pars.modbusWord, -1, joined);
  EXPECT_STREQ(all, joined);
}

TEST(PaviUnits, Texts) {
  struct Case {
    int code;
    const char *text;
  };
  const int kStep3 = 3 << 11, kStepM3 = 29 << 11;
  for (const Case &c : {Case{0, " "},
                        Case{1, "  "},
                        Case{12, " "},
                        Case{29, " V"},
                        Case{29 | kStep3, "kV"},
                        Case{59397, "mA"},
                        Case{134, " \xB0"
                                  "C"},
                        Case{1451, " m/min"},
                        Case{1567, " Wh"},
                        Case{29 | (11 << 11), " V"},
                        Case{29 | (16 << 11), " V"},
                        Case{43 | (5 << 7), " m/s"},
                        Case{45 | (5 << 7), " l/s"},
                        Case{45 | (11 << 7), " m^3/min"},
                        Case{38 | (11 << 7), " Ws/min"},
                        Case{38 | (7 << 7), " W"},
                        Case{33, " /s"},
                        Case{33 | (6 << 7), " Hz"},
                        Case{33 | (1 << 7), " /min"},
                        Case{33 | (11 << 7), " /min"},
                        Case{103 | (5 << 7), " l*s"},
                        Case{1 | (2 << 7), " %"},
                        Case{44, " m/s^2"},
                        Case{26 | (3 << 7), " "},
                        Case{5 | kStepM3, "mA"}}) {
    EXPECT_EQ(unit(c.code), c.text) << c.code;
  }
  for (int step : {11, 12, 13, 14, 15, -11, -12, -13, -14, -15, -16})
    EXPECT_EQ(pv::unitGetFactor(29 | ((step & 0x1F) << 11)), 1.0f) << step;
  EXPECT_FLOAT_EQ(pv::unitGetFactor(29 | (4 << 11)), 1e6f);
  EXPECT_FLOAT_EQ(pv::unitGetFactor(29 | (31 << 11)), 0.1f);
  EXPECT_EQ(pv::HasTimeFactor(0), 1);
  EXPECT_EQ(pv::HasTimeFactor(11), 1);
  EXPECT_EQ(pv::HasTimeFactor(5), 0);
  EXPECT_EQ(pv::HasTimeFactor(-1), 0);
}

TEST(PaviUnits, ProductsAndEnergies) {
  struct Case {
    int a, b, product;
  };
  for (const Case &c :
       {Case{29, 5, 38}, Case{5, 29, 38}, Case{29, 30, 1}, Case{53, 2, 43}, Case{1461, 2, 1}, Case{1461, 1410, 1451},
        Case{31 | (3 << 11), 33, 38}, Case{59421, 59397, 57382}, Case{59397, 59421, 57382}, Case{1, 29, 29},
        Case{29, 1, 29}, Case{33, 33, 1}, Case{1446, 1540, 1439}, Case{29 | (3 << 11), 5, 1}}) {
    EXPECT_EQ(pv::unitGetProductUnitCode(c.a, c.b), c.product) << c.a << " x " << c.b;
  }
  char b[pv::kUnitText];
  pv::unitGetProductString(29, 30, b);
  EXPECT_STREQ(b, " V* Ohm");
  pv::unitGetProductString(2, 53 | (11 << 7), b);
  EXPECT_STREQ(b, " m /min");
  pv::unitGetProductString(59421, 59397, b);
  EXPECT_STREQ(b, "uW");
  struct Energy {
    int a, b, c;
    const char *text;
  };
  for (const Energy &e : {Energy{1, 29, 4, " Vs"}, Energy{29, 5, 1412, " Wmin"}, Energy{6, 1, 4, " K* s"},
                          Energy{33, 30, 4, " /s* Ohm* s"}}) {
    pv::unitGetEnergyString(e.a, e.b, e.c, b);
    EXPECT_STREQ(b, e.text) << e.a << " " << e.b << " " << e.c;
  }
  struct Factor {
    int code;
    double factor;
  };
  for (const Factor &f : {Factor{1567, 1.0}, Factor{968, 3600.0}, Factor{5 | (12 << 7), 1.0}, Factor{1604, 1.0 / 3600},
                          Factor{1540, 1.0 / 3600}, Factor{7620, 1.0 / 60}, Factor{1476, 1.0 / 60}})
    EXPECT_DOUBLE_EQ(pv::unitGetEnergyFactor(f.code), f.factor) << f.code;
  EXPECT_EQ(pv::unitDescriptionWordOf(104), 969);
  EXPECT_EQ(pv::unitDescriptionWordOf(134), 0);
  EXPECT_EQ(pv::unitDescriptionWordOf(2), 432);
  EXPECT_EQ(pv::unitDescriptionWordOf(103), 512);
}

} // namespace

namespace {

// The zoom's ends print as the combination outputs' pages show them: values of the output's
// quantity with the field's places (half-way away from zero) and the unit beside them, not the
// shares of the range the record keeps them as.
TEST_F(PaviCore, TheZoomEndsPrintAsTheCombinationPagesShowThem) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  r->pars.matrixFunction[0] = 1; // E1
  r->pars.matrixFunction[1] = 2; // E2
  r->pars.input.rangeStart1 = 0.0f;
  r->pars.input.rangeEnd1 = 100.0f;
  r->pars.input.factor1 = 1.0f; // output 1 spans 0 .. 100 V
  r->pars.matrix.offset1 = 0.0f;
  r->pars.input.rangeStart2 = -397.2525f;
  r->pars.input.rangeEnd2 = 1234.5678f;
  r->pars.matrix.zoomStart1 = 12.3125f; // 12.3125 exactly: "%.3f" gives 12.312, the field 12.313
  r->pars.matrix.zoomEnd1 = 87.654321f;
  r->pars.matrix.zoomStart2 = 5.0f;
  r->pars.matrix.zoomEnd2 = 95.0f;
  text(4, 75, 0); // the printout builds the pages of a device never opened
  pv::configSetParsToPanel(r, nullptr);
  const struct {
    int index;
    int *panel, *field, *unit;
  } rows[] = {{75, &r->win.CMATRIX1, &CMATRIX1_ZOA1, &CMATRIX1_UNIT1},
              {76, &r->win.CMATRIX1, &CMATRIX1_ZOE1, &CMATRIX1_UNIT1},
              {78, &r->win.CMATRIX2, &CMATRIX2_ZOA2, &CMATRIX2_UNIT2},
              {79, &r->win.CMATRIX2, &CMATRIX2_ZOE2, &CMATRIX2_UNIT2}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.index);
    ASSERT_GT(*row.panel, 0);
    double v = 0;
    int places = -1;
    std::string unit;
    GetCtrlVal(*row.panel, *row.field, &v);
    GetCtrlAttribute(*row.panel, *row.field, ATTR_PRECISION, &places);
    GetCtrlVal(*row.panel, *row.unit, &unit);
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    EXPECT_EQ(text(4, row.index, 0), qxm::core::shownNumberText(v, places) + (unit.empty() ? "" : " " + unit));
  }
  EXPECT_EQ(text(4, 75, 0), "12.313 V");
  EXPECT_EQ(text(4, 79, 0).find('%'), std::string::npos);
}

} // namespace
