// The Pavi printout end to end: the host reads simulated transmitters through PavisTreiber.so
// and the TCP plug-in, prints the configuration with the family's template, and the printed
// values are the ones the notebook shows.
#include "child.h"
#include "pavi_host.h"
#include "plugin.h"
#include "print_page.h"

#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/interface.h"
#include "qxm/host/sprach.h"
#include "qxm/ui/testdriver.h"
#include "qxm/sys/encoding.h"
#include "qxm/ui/ui.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <tuple>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace qxm::host;
namespace pr = qxm::test::print;

namespace {

struct Variant {
  const char *profile;
  int type;
};

class PaviPrint : public ::testing::TestWithParam<Variant> {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  fs::path folder;
  int parent = 0;
  int addr = 0;

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
    folder = preparePaviHost("qxm-pavi-print-");
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
    parent = NewPanel(0, "QX-Manager", 0, 0, 600, 800);
    InitBusInfo(0);
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{
        "--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--profiles",
        std::string(QXM_FIXTURES_DIR) + "/pavi", "--device", std::string("4=") + GetParam().profile});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    interfaceHooks() = {};
    serveTcpSettings(record);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_EQ(deviceLoadDll(kPaviDriver, parent, 3), 0);
    const int i = InsertBusInfo(systemBusInfo.count, GetParam().type, 4, 0, 1, "PAVISIM");
    ASSERT_GE(i, 0);
    addr = FullAddr(i);
    char text[100] = "PAVISIM";
    ASSERT_EQ(DeviceNewDevice(GetParam().type, addr, 0, text), 0);
    ASSERT_GE(DeviceGetParsData(GetParam().type, addr), 0);
    DeviceSetDevice(GetParam().type, addr);
  }
  // Shows the notebook; the visible panel with the page tabs (0 when none shows).
  int showNotebook() {
    DeviceDispParPanel(GetParam().type, addr, QXM_PARAM_SET);
    for (int p = 1; p < 5000; ++p) {
      int visible = 0;
      if (GetPanelAttribute(p, ATTR_VISIBLE, &visible) >= 0 && visible && controlNamed(p, "TAB") > 0)
        return p;
    }
    return 0;
  }
  void TearDown() override {
    convertResetHooks();
    busHooks() = {};
    errReset();
    closePaviHost(folder);
  }
};

// The parameters of the list the page leaves out, and why.
const std::vector<pr::LeftOut> kLeftOut = {{{67}, "the fourth alarm byte, which no page shows (always '---')"}};

TEST_P(PaviPrint, EveryParameterIsPrintedOrLeftOutWithAReason) { pr::expectCoverage(GetParam().type, addr, kLeftOut); }

TEST_P(PaviPrint, ThePrintedValuesAreTheNotebooks) {
  const int cconf = showNotebook();
  ASSERT_GT(controlNamed(cconf, "TAB"), 0);
  const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
  ASSERT_FALSE(page.empty());
  for (const char *token : {"[PARS_", "[VAL__", "[NAME__", "[IDLA_", "[FUNC_"})
    EXPECT_EQ(page.find(token), std::string::npos) << token;
  auto pageOf = [&](int tab) {
    int p = -1;
    GetPanelHandleFromTabPage(cconf, controlNamed(cconf, "TAB"), tab, &p);
    return p;
  };
  auto text = [](int panel, const char *name) {
    std::string t;
    GetCtrlVal(panel, controlNamed(panel, name), &t);
    return t;
  };
  auto value = [](int panel, const char *name) {
    double v = std::nan("");
    GetCtrlVal(panel, controlNamed(panel, name), &v);
    return v;
  };
  auto ringLabel = [](int panel, const char *name) {
    int index = -1;
    std::string label;
    GetCtrlIndex(panel, controlNamed(panel, name), &index);
    GetLabelFromIndex(panel, controlNamed(panel, name), index, &label);
    return label;
  };

  // Device: the description under its own caption (not "Day"), ID, firmware, address, Modbus.
  const int devinfo = pageOf(0);
  EXPECT_EQ(pr::cell(page, 9), text(devinfo, "DESCR"));
  EXPECT_THAT(page, ::testing::HasSubstr("<td>Description</td><td data-p=\"9\">"));
  EXPECT_EQ(pr::number(pr::cell(page, 0)), value(devinfo, "DEVID"));
  EXPECT_EQ(pr::cell(page, 2), text(devinfo, "VERSION"));
  EXPECT_EQ(pr::cell(page, 2), "1.03.0129");
  EXPECT_EQ(pr::number(pr::cell(page, 6)), value(devinfo, "DEVADDR"));
  EXPECT_EQ(pr::cell(page, "7_1"), ringLabel(devinfo, "BAUD"));
  EXPECT_THAT(pr::cell(page, 8), ::testing::HasSubstr("2023"));

  // Inputs: sensor ring and end value of input 1, start value of input 2.
  const int input = pageOf(1);
  // The page shows the sensor family in a ring and its nominal value beside it ("Pt", 100).
  EXPECT_THAT(pr::cell(page, 11), ::testing::StartsWith(pr::trimmed(ringLabel(input, "SENSOR1"))));
  EXPECT_EQ(pr::number(pr::cell(page, 13)), value(input, "VE1"));
  EXPECT_EQ(pr::number(pr::cell(page, 19)), value(input, "VA2"));
  // The input settings word as the page's check boxes.
  const std::pair<const char *, const char *> boxes[] = {
      {"26_1", "DETECT"}, {"26_2", "OPEN1"}, {"26_3", "OPEN2"}, {"26_4", "SHORT1"}, {"26_5", "SHORT2"}};
  for (const auto &[cell, box] : boxes)
    EXPECT_EQ(pr::cell(page, cell), value(input, box) != 0 ? "On" : "Off") << cell;

  // Outputs: the range in one row as the page shows it (start ... end), the error value with
  // its unit; limits: limit 1's on value.
  for (const auto &[start, end] : {std::pair{"42", "43"}, {"48", "49"}})
    EXPECT_THAT(page, ::testing::HasSubstr("<span data-p=\"" + std::string(start) + "\">" + pr::cell(page, start) +
                                           "</span> ... <span data-p=\"" + end + "\">"));
  EXPECT_EQ(pr::rowCaption(page, "42"), "Output range");
  // The error value with its unit, whether an error source is chosen or not (the page dims it
  // without one, and shows it still).
  int outputs = 0;
  for (int tab = 0; tab < 10 && !outputs; ++tab)
    outputs = controlNamed(pageOf(tab), "ERR1") > 0 ? pageOf(tab) : 0;
  ASSERT_GT(outputs, 0);
  EXPECT_EQ(pr::number(pr::cell(page, 46)), value(outputs, "ERR1"));
  EXPECT_THAT(pr::cell(page, 46), ::testing::HasSubstr("mA"));
  EXPECT_EQ(pr::number(pr::cell(page, 37)), 150.0);
  EXPECT_EQ(pr::number(pr::cell(page, 38)), 140.0);
  // Alarms: every check box of the alarm page; the second relay's group only on the Pavic.
  const int alarm = pageOf(7);
  const struct {
    const char *cell, *box;
  } alarmBoxes[] = {{"31_1", "RELAIS10"}, {"31_3", "RELAIS12"}, {"31_8", "RELAIS17"},
                    {"32_1", "ALARM10"},  {"32_4", "ALARM13"},  {"32_7", "ALARM16"}};
  for (const auto &b : alarmBoxes)
    EXPECT_EQ(pr::cell(page, b.cell), value(alarm, b.box) != 0 ? "On" : "Off") << b.cell;
  if (GetParam().type == 517) {
    EXPECT_EQ(pr::cell(page, "66_6"), value(alarm, "RELAIS25") != 0 ? "On" : "Off");
  }
  // The second relay's group: printed on the Pavic; on the others, whose alarm page covers it,
  // the group is marked as one the printout leaves out.
  EXPECT_THAT(page, ::testing::HasSubstr(GetParam().type == 517 ? "<div class=\"only-x\">\n<h3>Relay 2</h3>"
                                                                : "<div class=\"only--\">\n<h3>Relay 2</h3>"));
  EXPECT_THAT(page, ::testing::HasSubstr(".only-- { display: none; }"));

  // Model: the name of the type code, as the window titles name it.
  EXPECT_EQ(pr::cell(page, "1_6"), GetParam().type == 261 ? "Pavib" : "Pavic");
  // Tables: both tables' end points, the count of their intermediate points (the table page
  // counts the four fixed points with them) and all 20 places of each list.
  EXPECT_THAT(pr::cell(page, 56), ::testing::HasSubstr("-10.00"));
  const int tables = pageOf(3);
  for (const auto &[cell, count] : {std::pair{"54", "STRNUM1"}, {"55", "STRNUM2"}}) {
    EXPECT_EQ(pr::number(pr::cell(page, cell)) + 4, pr::number(text(tables, count))) << cell;
    EXPECT_EQ(pr::rowCaption(page, cell), "Intermediate points") << cell;
  }
  for (const char *list : {"57_", "58_", "61_", "62_"})
    for (int k = 1; k <= 20; ++k)
      EXPECT_FALSE(std::isnan(pr::number(pr::cell(page, list + std::to_string(k))))) << list << k;
  if (GetParam().type == 517) {
    EXPECT_EQ(pr::trimmed(pr::cell(page, "57_3")), "80.00");
    EXPECT_EQ(pr::trimmed(pr::cell(page, "58_3")), "90.00");
    EXPECT_EQ(pr::trimmed(pr::cell(page, "62_1")), "30.00");
  }
  // Meter: the source and mode rings, the pulse output's box and length as the page shows them.
  const int meter = pageOf(5);
  EXPECT_EQ(pr::cell(page, "80_1"), ringLabel(meter, "SOURCE"));
  EXPECT_EQ(pr::cell(page, "80_2"), ringLabel(meter, "MODE"));
  EXPECT_EQ(pr::cell(page, "80_3"), ringLabel(meter, "TIME"));
  // The pulse output needs the SSR relay (the Pavib has it, the Pavic not): without it the
  // page covers the section and the printout prints it as "-".
  if (GetParam().type == 261) {
    EXPECT_THAT(page, ::testing::HasSubstr("<table class=\"kv has-x\">\n<tr><td>enabled</td>"));
    EXPECT_EQ(pr::cell(page, "82_2"), value(meter, "ACTIVE") != 0 ? "On" : "Off");
    EXPECT_EQ(pr::number(pr::cell(page, "82_1")), value(meter, "LEN"));
  } else {
    EXPECT_THAT(page, ::testing::HasSubstr("<table class=\"kv has--\">\n<tr><td>enabled</td>"));
  }
  // Meters: the unit.
  EXPECT_THAT(pr::cell(page, 83), ::testing::HasSubstr("\xC2\xB0"
                                                       "C"));
}

// The notebook page that holds a control of that constant name (tab pages are copies, known
// by their controls); 0 when no page has one.
int tabWith(int cconf, const std::string &control) {
  for (int i = 0; i < 20; ++i) {
    int p = -1;
    if (GetPanelHandleFromTabPage(cconf, controlNamed(cconf, "TAB"), i, &p) < 0 || p <= 0)
      return 0;
    if (controlNamed(p, control.c_str()) > 0)
      return p;
  }
  return 0;
}

// A Pavi page's control and the caption beside it.
struct PageRow {
  const char *cell;
  const char *control; // the value's control
  const char *unit;    // the unit text beside it (nullptr: none)
  const char *caption; // the caption text of the row (nullptr: the row has none of its own)
  bool ring;           // a ring: its item's label
};
const PageRow kPageRows[] = {
    {"3", "NLB", nullptr, "STRNLB", false},        {"6", "DEVADDR", nullptr, "STRDEVADDR", false},
    {"7_1", "BAUD", nullptr, "STRBAUD", true},     {"7_3", "STOP", nullptr, "STRSTOP", true},
    {"12", "VA1", "UNIT1", nullptr, false},        {"13", "VE1", "UNIT1", nullptr, false},
    {"19", "VA2", "UNIT2", nullptr, false},        {"20", "VE2", "UNIT2", nullptr, false},
    {"25", "TSET", "UNIT1_3", "STRTSET", false},   {"33", "TON", "UNITT3", nullptr, false},
    {"34", "TOFF", "UNITT4", nullptr, false},      {"35", "TONLIMIT", "UNITT1", nullptr, false},
    {"36", "TOFFLIMIT", "UNITT2", nullptr, false}, {"37", "LIMON1", "UNIT1", nullptr, false},
    {"38", "LIMOFF1", "UNIT1", nullptr, false},    {"39", "LIMON2", "UNIT2", nullptr, false},
    {"40", "LIMOFF2", "UNIT2", nullptr, false},
};

// Every row of the device and input sections as its page shows it: a numeric field with the
// field's decimals and the unit beside it, a ring as its item, under the page's caption, in
// both languages.
TEST_P(PaviPrint, TheDeviceAndInputRowsAreThePagesFieldsWithTheirUnitsAndCaptions) {
  for (const int language : {qxm::core::kLangEnglish, qxm::core::kLangGerman}) {
    SCOPED_TRACE(language);
    ASSERT_GE(sprachChangeLanguage(language, QXM_STAGE_DIR), 0);
    DeviceUpdateLanguage(GetParam().type, addr, language);
    const int cconf = showNotebook();
    ASSERT_GT(cconf, 0);
    const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
    ASSERT_FALSE(page.empty());
    const auto utf8 = [](const std::string &t) { return qxm::sys::toUtf8(t, qxm::sys::CodePage::Windows1252); };
    for (const PageRow &row : kPageRows) {
      SCOPED_TRACE(row.cell);
      const int panel = tabWith(cconf, row.control);
      ASSERT_GT(panel, 0) << row.control;
      const int control = controlNamed(panel, row.control);
      ASSERT_GT(control, 0);
      std::string expected;
      if (row.ring) {
        int index = -1;
        GetCtrlIndex(panel, control, &index);
        GetLabelFromIndex(panel, control, index, &expected);
      } else {
        expected = pr::shownNumber(panel, control);
      }
      if (row.unit) {
        std::string unit;
        GetCtrlVal(panel, controlNamed(panel, row.unit), &unit);
        unit = pr::trimmed(unit);
        if (!unit.empty())
          expected += " " + unit;
      }
      std::string printed = pr::trimmed(pr::cell(page, row.cell));
      if (row.ring) // the driver's parity texts are capitalised ("None", "Odd", "Even")
        for (char &c : printed)
          c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_EQ(printed, utf8(pr::trimmed(expected)));
      if (row.caption) {
        std::string caption;
        GetCtrlVal(panel, controlNamed(panel, row.caption), &caption);
        EXPECT_EQ(pr::rowCaption(page, row.cell), utf8(pr::trimmed(caption)));
      }
    }
    // The data bits the page shows, and the response delay in milliseconds.
    const int devinfo = tabWith(cconf, "NLB");
    std::string dataCaption, dataBits;
    GetCtrlVal(devinfo, controlNamed(devinfo, "STRDATA"), &dataCaption);
    int index = -1;
    GetCtrlIndex(devinfo, controlNamed(devinfo, "DATA"), &index);
    GetLabelFromIndex(devinfo, controlNamed(devinfo, "DATA"), index, &dataBits);
    EXPECT_THAT(page, ::testing::HasSubstr("<tr><td>" + utf8(pr::trimmed(dataCaption)) + "</td><td>" + dataBits));
    EXPECT_THAT(pr::cell(page, "7_4"), ::testing::MatchesRegex("[0-9]+ ms"));
    EXPECT_THAT(pr::cell(page, 24), ::testing::EndsWith(" Hz"));
  }
}

// The printout is the record's: after the read the transmitter reports another firmware
// and type word, and the page still prints what was read.
TEST_P(PaviPrint, TheRecordIsPrintedNotWhatTheDeviceHasSince) {
  DeviceDispParPanel(GetParam().type, addr, QXM_PARAM_SET);
  const std::string before = pr::printPage(GetParam().type, addr, folder / "before");
  sim->command("set 4 hold 1075 0x0000 0x0100 0x0000"); // type word, firmware 0.00.0001
  const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
  EXPECT_EQ(pr::cell(page, 2), "1.03.0129");
  for (const char *cell : {"1_3", "1_4", "1_5", "1_6"})
    EXPECT_EQ(pr::cell(page, cell), pr::cell(before, cell)) << cell;
}

// A printout of a transmitter whose set was never read says that its values are the delivery
// defaults (they would pass for the device's, under its address and with the moment the
// defaults were made as its configuration date); once the set is read, the notice is gone.
TEST_P(PaviPrint, APrintoutBeforeAnyReadSaysItPrintsTheDeliveryDefaults) {
  const std::string notice = "Not read from the device: the values printed are the delivery defaults";
  EXPECT_EQ(pr::cell(pr::printPage(GetParam().type, addr, folder / "out"), 5), "");
  ASSERT_EQ(DeviceRemoveDevice(GetParam().type, addr), 0);
  char text[100] = "PAVISIM";
  ASSERT_EQ(DeviceNewDevice(GetParam().type, addr, 0, text), 0);
  DeviceSetDevice(GetParam().type, addr);
  std::string page = pr::printPage(GetParam().type, addr, folder / "out");
  EXPECT_EQ(pr::cell(page, 5), notice);
  EXPECT_THAT(page, ::testing::HasSubstr("p.unread:has(> span:empty) { display: none; }"));
  ASSERT_GE(DeviceGetParsData(GetParam().type, addr), 0);
  page = pr::printPage(GetParam().type, addr, folder / "out");
  EXPECT_EQ(pr::cell(page, 5), "");
}

// A transmitter whose every page differs from the delivery state (pavi_print.prof).
class PaviPrintEvery : public PaviPrint {
protected:
  // Every row of the printout is the page's control with its decimals, unit and caption, in
  // both languages; with deviceValues also the value pavi_print.prof holds.
  void expectEveryRow(bool deviceValues);
};

// How a page's control reads in the printout.
enum class Reads {
  Number, // a numeric: its value with the control's decimals, then the unit; "-" when hidden
  Ring,   // a ring: its item's label
  Box,    // a check box: "On" or "Off" in the page's language
  Text,   // a text: its text
  Starts, // a ring whose item the printed text starts with (the parameter text adds a code)
  Fixed,  // the parameter text's own form of the control's value: the row's device text
  Mark,   // a check box as the parameter text marks an option: "x" or "-"
};
struct EveryRow {
  const char *cell;
  const char *page;    // a control only the notebook page of the row has
  const char *control; // the value's control on that page
  Reads reads;
  const char *unit;    // the text control beside the value ("": the value's label; nullptr: none)
  const char *caption; // the text control that captions the row (nullptr: not checked)
  const char *device;  // what pavi_print.prof holds, in English (nullptr: not checked)
};
const EveryRow kEveryRows[] = {
    {"9", "DEVADDR", "DESCR", Reads::Text, nullptr, nullptr, "PRINT 1"},
    {"6", "DEVADDR", "DEVADDR", Reads::Number, nullptr, "STRDEVADDR", "4"},
    {"7_1", "DEVADDR", "BAUD", Reads::Ring, nullptr, "STRBAUD", "38400"},
    // The parity in the parameter text's words ("None", "Odd ", "Even": checked with the ring's
    // value below).
    {"7_2", "DEVADDR", "PARITY", Reads::Fixed, nullptr, "STRPARITY", "Even"},
    {"7_3", "DEVADDR", "STOP", Reads::Ring, nullptr, "STRSTOP", "1"},
    {"3", "DEVADDR", "NLB", Reads::Number, nullptr, "STRNLB", "18"},
    {"12", "VA1", "VA1", Reads::Number, "UNIT1", nullptr,
     "-50.00 \xC2\xB0"
     "C"},
    {"13", "VA1", "VE1", Reads::Number, "UNIT1", nullptr,
     "250.00 \xC2\xB0"
     "C"},
    {"19", "VA1", "VA2", Reads::Number, "UNIT2", nullptr,
     "0.00 \xC2\xB0"
     "C"},
    {"20", "VA1", "VE2", Reads::Number, "UNIT2", nullptr,
     "800.00 \xC2\xB0"
     "C"},
    // The reference field under the caption the page gives it by the input's kind: input 1 an
    // RTD's line resistance, input 2 a thermocouple's reference value.
    {"16_1", "VA1", "TREF1", Reads::Number, nullptr, "STRREF1", "2.50"},
    {"15", "VA1", "SENSVAL1", Reads::Number, nullptr, nullptr, "100"},
    {"22", "VA1", "SENSVAL2", Reads::Number, nullptr, nullptr, "-"}, // a thermocouple's: hidden
    {"23_2", "VA1", "TREF2", Reads::Number, nullptr, "STRREF2", "25.00"},
    {"27", "MATRIX1", "MATRIX1", Reads::Ring, nullptr, nullptr, nullptr},
    // The absolute-value boxes of the combinations and the limits and the limits' gradient
    // boxes: bits 6 and 7 of the function and source bytes, marked by the bit function.
    {"27_7", "MATRIX1", "ABSVAL1", Reads::Mark, nullptr, nullptr, nullptr},
    {"28_7", "MATRIX2", "ABSVAL2", Reads::Mark, nullptr, nullptr, nullptr},
    {"29_7", "LIMON1", "ABSVAL1", Reads::Mark, nullptr, nullptr, nullptr},
    {"30_7", "LIMON1", "ABSVAL2", Reads::Mark, nullptr, nullptr, nullptr},
    {"64_7", "LIMON1", "ABSVAL3", Reads::Mark, nullptr, nullptr, nullptr},
    {"65_7", "LIMON1", "ABSVAL4", Reads::Mark, nullptr, nullptr, nullptr},
    {"29_8", "LIMON1", "GRADIENT1", Reads::Mark, nullptr, nullptr, nullptr},
    {"30_8", "LIMON1", "GRADIENT2", Reads::Mark, nullptr, nullptr, nullptr},
    {"64_8", "LIMON1", "GRADIENT3", Reads::Mark, nullptr, nullptr, nullptr},
    {"65_8", "LIMON1", "GRADIENT4", Reads::Mark, nullptr, nullptr, nullptr},
    {"28", "MATRIX2", "MATRIX2", Reads::Ring, nullptr, nullptr, nullptr},
    {"25", "VA1", "TSET", Reads::Number, "UNIT1_3", "STRTSET", "2.00 s"},
    {"24", "VA1", "FREQ", Reads::Number, "UNIT1_2", nullptr, "60.00 Hz"},
    {"26_1", "VA1", "DETECT", Reads::Box, nullptr, nullptr, "Off"},
    {"26_2", "VA1", "OPEN1", Reads::Box, nullptr, nullptr, "On"},
    {"26_3", "VA1", "OPEN2", Reads::Box, nullptr, nullptr, "On"},
    {"26_4", "VA1", "SHORT1", Reads::Box, nullptr, nullptr, "On"},
    {"26_5", "VA1", "SHORT2", Reads::Box, nullptr, nullptr, "Off"},
    {"14", "FACTOR1", "FACTOR1", Reads::Number, nullptr, nullptr, "1.0000"}, // temperature inputs: factor 1,
    {"21", "FACTOR1", "FACTOR2", Reads::Number, nullptr, nullptr, "1.0000"},
    {"74", "FACTOR1", "OFS1", Reads::Number, nullptr, nullptr, "0.000"},
    {"77", "FACTOR1", "OFS2", Reads::Number, nullptr, nullptr, "0.000"},
    // The zoom's ends as the combination outputs' pages show them: values of the output's
    // quantity (the record keeps them as shares of its range).
    {"75", "ZOA1", "ZOA1", Reads::Number, "UNIT1", nullptr,
     "80.000 \xC2\xB0"
     "C"},
    {"76", "ZOA1", "ZOE1", Reads::Number, "UNIT1", nullptr,
     "720.000 \xC2\xB0"
     "C"},
    {"78", "ZOA2", "ZOA2", Reads::Number, "UNIT2", nullptr,
     "-35.000 \xC2\xB0"
     "C"},
    {"79", "ZOA2", "ZOE2", Reads::Number, "UNIT2", nullptr,
     "235.000 \xC2\xB0"
     "C"},
    {"41_2", "OUTTYPE1", "ACTIVE1", Reads::Box, nullptr, nullptr, "On"},
    {"41_3", "OUTTYPE1", "OUTTYPE1", Reads::Ring, nullptr, "STRTYPE1", "Current"},
    {"42", "OUTTYPE1", "MA1", Reads::Number, "UNIT1", "STRRANGE1", "0.00 mA"},
    {"43", "OUTTYPE1", "ME1", Reads::Number, "UNIT1", "STRRANGE1", "20.00 mA"},
    {"41_1", "OUTTYPE1", "OUTLIMIT1", Reads::Ring, nullptr, "STRLIMIT1", "-2 ...    22 mA"},
    {"41_4", "OUTTYPE1", "INVERSE1", Reads::Box, nullptr, "STRINV1", "On"},
    {"46", "OUTTYPE1", "ERR1", Reads::Number, "UNIT3", nullptr, "10.00 mA"},
    {"41_6", "OUTTYPE1", "ERRSOURCE1", Reads::Ring, nullptr, "STRERRSOURCE1", "Input 1"},
    {"41_8", "OUTTYPE1", "HOLD1", Reads::Box, nullptr, nullptr, "Off"},
    {"44", "OUTTYPE1", "OFS1", Reads::Number, nullptr, nullptr, "0.50"},
    {"45", "OUTTYPE1", "GAIN1", Reads::Number, "STRPER1", nullptr, "99.50 %"},
    {"47_2", "OUTTYPE1", "ACTIVE2", Reads::Box, nullptr, nullptr, "On"},
    {"47_3", "OUTTYPE1", "OUTTYPE2", Reads::Ring, nullptr, "STRTYPE2", "Voltage"},
    {"48", "OUTTYPE1", "MA2", Reads::Number, "UNIT2", "STRRANGE2", "0.00 V"},
    {"49", "OUTTYPE1", "ME2", Reads::Number, "UNIT2", "STRRANGE2", "10.00 V"},
    {"47_1", "OUTTYPE1", "OUTLIMIT2", Reads::Ring, nullptr, "STRLIMIT2", "0.0 ...  10.0 V"},
    {"47_4", "OUTTYPE1", "INVERSE2", Reads::Box, nullptr, "STRINV2", "Off"},
    {"47_6", "OUTTYPE1", "ERRSOURCE2", Reads::Ring, nullptr, "STRERRSOURCE2", "---"},
    {"47_8", "OUTTYPE1", "HOLD2", Reads::Box, nullptr, nullptr, "On"},
    {"50", "OUTTYPE1", "OFS2", Reads::Number, nullptr, nullptr, "-0.20"},
    {"51", "OUTTYPE1", "GAIN2", Reads::Number, "STRPER1_2", nullptr, "101.00 %"},
    // Output 2 has no error source: the page dims its error value and still shows it.
    {"52", "OUTTYPE1", "ERR2", Reads::Number, "UNIT4", nullptr, "0.00 V"},
    {"41_5", "ZYLINDER1", "ACTIVE1", Reads::Box, nullptr, nullptr, "On"},
    {"47_5", "ZYLINDER1", "ACTIVE2", Reads::Box, nullptr, nullptr, "Off"},
    // The intermediate points (the page's count of all points less the four fixed ones).
    {"54", "ZYLINDER1", "STRNUM1", Reads::Fixed, nullptr, nullptr, "2"},
    {"55", "ZYLINDER1", "STRNUM2", Reads::Fixed, nullptr, nullptr, "2"},
    {"35", "LIMON1", "TONLIMIT", Reads::Number, "UNITT1", "STRTON1", "3.000 s"},
    {"36", "LIMON1", "TOFFLIMIT", Reads::Number, "UNITT2", nullptr, "5.000 s"},
    {"37", "LIMON1", "LIMON1", Reads::Number, "UNIT1", nullptr,
     "160.000 \xC2\xB0"
     "C"},
    {"38", "LIMON1", "LIMOFF1", Reads::Number, "UNIT1", nullptr,
     "150.000 \xC2\xB0"
     "C"},
    {"39", "LIMON1", "LIMON2", Reads::Number, "UNIT2", nullptr,
     "500.000 \xC2\xB0"
     "C"},
    {"40", "LIMON1", "LIMOFF2", Reads::Number, "UNIT2", nullptr,
     "450.000 \xC2\xB0"
     "C"},
    {"68", "LIMON1", "TONLIMITB", Reads::Number, "UNITT1_2", nullptr, "-"},
    {"70", "LIMON1", "LIMON3", Reads::Number, "UNIT3", nullptr, "-"},
    {"73", "LIMON1", "LIMOFF4", Reads::Number, "UNIT4", nullptr, "-"},
    {"53", "LIMON1", "GRADTIME", Reads::Number, "UNITGRAD", nullptr, "-"},
    {"33", "TON", "TON", Reads::Number, "UNITT3", nullptr, "2.50 s"},
    {"34", "TON", "TOFF", Reads::Number, "UNITT4", nullptr, "4.00 s"},
    {"31_1", "TON", "RELAIS10", Reads::Box, nullptr, nullptr, "On"},
    {"32_1", "TON", "ALARM10", Reads::Box, nullptr, nullptr, "On"},
    {"31_2", "TON", "RELAIS11", Reads::Box, nullptr, nullptr, "On"},
    {"32_2", "TON", "ALARM11", Reads::Box, nullptr, nullptr, "Off"},
    {"31_3", "TON", "RELAIS12", Reads::Box, nullptr, nullptr, "Off"},
    {"32_3", "TON", "ALARM12", Reads::Box, nullptr, nullptr, "On"},
    {"31_4", "TON", "RELAIS13", Reads::Box, nullptr, nullptr, "Off"},
    {"32_4", "TON", "ALARM13", Reads::Box, nullptr, nullptr, "Off"},
    {"31_6", "TON", "RELAIS15", Reads::Box, nullptr, nullptr, "Off"},
    {"32_6", "TON", "ALARM15", Reads::Box, nullptr, nullptr, "Off"},
    {"31_7", "TON", "RELAIS16", Reads::Box, nullptr, nullptr, "Off"},
    {"32_7", "TON", "ALARM16", Reads::Box, nullptr, nullptr, "Off"},
    {"31_8", "TON", "RELAIS17", Reads::Box, nullptr, nullptr, "Off"},
    {"32_8", "TON", "ALARM17", Reads::Box, nullptr, nullptr, "Off"},
    {"80_1", "LEN", "SOURCE", Reads::Ring, nullptr, "STRSOURCE", "Measured quantity 1"},
    {"80_2", "LEN", "MODE", Reads::Ring, nullptr, "STRMODE", "forward"},
    {"80_3", "LEN", "TIME", Reads::Ring, nullptr, nullptr, "h"},
    {"82_2", "LEN", "ACTIVE", Reads::Box, nullptr, nullptr, "Off"}, // relay 1 has limits,
    {"82_1", "LEN", "LEN", Reads::Number, "", nullptr, "200 ms"},
    {"81", "LEN", "PULSE", Reads::Number, nullptr, nullptr, "5"},
    {"1_6", "DEVTYPE", "DEVTYPE", Reads::Ring, nullptr, nullptr, "Pavib"},
    // The options as the parameter text marks them: the count of current inputs, "-" for an
    // output the variant has not got.
    {"1_3", "TWOCURR", "TWOCURR", Reads::Fixed, nullptr, nullptr, "2"},
    {"1_4", "OUT1", "OUT1", Reads::Fixed, nullptr, nullptr, "-"},
    {"1_5", "OUT2", "OUT2", Reads::Fixed, nullptr, nullptr, "-"},
    {"1_8", "HIVOLT", "HIVOLT", Reads::Mark, nullptr, "STRHIVOLT", "x"},
    {"1_9", "SSR", "SSR", Reads::Mark, nullptr, "STRSSR", "x"},
    {"10", "MESSART1", "MESSART1", Reads::Starts, nullptr, nullptr, nullptr},
    {"17", "MESSART2", "MESSART2", Reads::Starts, nullptr, nullptr, nullptr},
    {"11", "SENSOR1", "SENSOR1", Reads::Starts, nullptr, nullptr, nullptr},
    {"18", "SENSOR2", "SENSOR2", Reads::Fixed, nullptr, nullptr, "K NiCr-Ni      (IEC 584)"},
    {"29", "LIMIT1", "LIMIT1", Reads::Ring, nullptr, nullptr, "Input 1"},
    {"30", "LIMIT2", "LIMIT2", Reads::Ring, nullptr, nullptr, "Input 2"},
    // The second relay's alarm group (the third alarm byte).
    {"66_1", "RELAIS20", "RELAIS20", Reads::Box, nullptr, nullptr, "On"},
    {"66_2", "RELAIS20", "RELAIS21", Reads::Box, nullptr, nullptr, "On"},
    {"66_3", "RELAIS20", "RELAIS22", Reads::Box, nullptr, nullptr, "Off"},
    {"66_4", "RELAIS20", "RELAIS23", Reads::Box, nullptr, nullptr, "Off"},
    {"66_6", "RELAIS20", "RELAIS25", Reads::Box, nullptr, nullptr, "Off"},
    {"66_7", "RELAIS20", "RELAIS26", Reads::Box, nullptr, nullptr, "Off"},
    {"66_8", "RELAIS20", "RELAIS27", Reads::Box, nullptr, nullptr, "Off"},
};

// The notebook page (or a combination channel's page) that holds a control of that constant
// name; 0 when none.
int pageWith(int cconf, const std::string &control) {
  if (const int p = tabWith(cconf, control))
    return p;
  for (int p = 1; p < 5000; ++p)
    if (controlNamed(p, control.c_str()) > 0 && p != cconf)
      return p;
  return 0;
}

// The absolute-value and gradient boxes set (bits 6 and 7 of the combinations' function bytes,
// register 549, and of limit 1's and 2's source bytes, register 550): each printed "x" where
// its page ticks it.
TEST_P(PaviPrintEvery, TheAbsoluteValueAndGradientBoxesPrintAsTheyAreTicked) {
  const auto word = [this](int reg) {
    const std::string got = sim->command("get 4 hold " + std::to_string(reg) + " 1");
    return std::stoul(got.substr(got.rfind(' ') + 1), nullptr, 0);
  };
  const unsigned matrix = word(549) | 0x4040u, limits = word(550) | 0xC0C0u;
  ASSERT_EQ(sim->command("set 4 hold 549 " + std::to_string(matrix) + " " + std::to_string(limits)), "ok");
  ASSERT_EQ(DeviceGetParsData(GetParam().type, addr), 0);
  const int cconf = showNotebook();
  ASSERT_GT(cconf, 0);
  const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
  for (const auto &[cell, at, name] : {std::tuple{"27_7", "MATRIX1", "ABSVAL1"},
                                       {"28_7", "MATRIX2", "ABSVAL2"},
                                       {"29_7", "LIMON1", "ABSVAL1"},
                                       {"30_7", "LIMON1", "ABSVAL2"},
                                       {"29_8", "LIMON1", "GRADIENT1"},
                                       {"30_8", "LIMON1", "GRADIENT2"}}) {
    const int panel = pageWith(cconf, at);
    int on = 0;
    GetCtrlVal(panel, controlNamed(panel, name), &on);
    EXPECT_EQ(on, 1) << name;
    EXPECT_EQ(pr::trimmed(pr::cell(page, cell)), "x") << cell;
  }
}

// Every row of the printout of a transmitter whose pages all differ from the delivery state
// is the page's control with its decimals, unit and caption, in both languages.
void PaviPrintEvery::expectEveryRow(bool deviceValues) {
  for (const int language : {qxm::core::kLangEnglish, qxm::core::kLangGerman}) {
    SCOPED_TRACE(language);
    const bool german = language == qxm::core::kLangGerman;
    ASSERT_GE(sprachChangeLanguage(language, QXM_STAGE_DIR), 0);
    DeviceUpdateLanguage(GetParam().type, addr, language);
    const int cconf = showNotebook();
    ASSERT_GT(cconf, 0);
    const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
    ASSERT_FALSE(page.empty());
    const auto utf8 = [](const std::string &t) { return qxm::sys::toUtf8(t, qxm::sys::CodePage::Windows1252); };
    for (const EveryRow &row : kEveryRows) {
      SCOPED_TRACE(row.cell);
      const int panel = pageWith(cconf, row.page);
      ASSERT_GT(panel, 0) << row.page;
      const int control = controlNamed(panel, row.control);
      ASSERT_GT(control, 0) << row.control;
      std::string expected;
      int visible = 1;
      GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
      switch (row.reads) {
      case Reads::Number: {
        if (!visible) {
          expected = "-";
          break;
        }
        expected = pr::shownNumber(panel, control);
        if (row.unit) {
          std::string unit;
          if (*row.unit)
            GetCtrlVal(panel, controlNamed(panel, row.unit), &unit);
          else
            GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &unit);
          unit = pr::trimmed(unit);
          if (!unit.empty())
            expected += " " + unit;
        }
        break;
      }
      case Reads::Ring: {
        int index = -1;
        GetCtrlIndex(panel, control, &index);
        GetLabelFromIndex(panel, control, index, &expected);
        break;
      }
      case Reads::Box: {
        int on = 0;
        GetCtrlVal(panel, control, &on);
        expected = on ? (german ? "Ein" : "On") : (german ? "Aus" : "Off");
        break;
      }
      case Reads::Text: GetCtrlVal(panel, control, &expected); break;
      case Reads::Starts: {
        int index = -1;
        GetCtrlIndex(panel, control, &index);
        GetLabelFromIndex(panel, control, index, &expected);
        const std::string printed = pr::trimmed(pr::cell(page, row.cell));
        EXPECT_EQ(printed.rfind(utf8(pr::trimmed(expected)), 0), 0u) << printed << " / " << expected;
        continue;
      }
      case Reads::Fixed: expected = row.device; break;
      case Reads::Mark: {
        int on = 0;
        GetCtrlVal(panel, control, &on);
        expected = on ? "x" : "-";
        break;
      }
      }
      std::string printed = pr::trimmed(pr::cell(page, row.cell));
      expected = pr::trimmed(expected);
      if (row.reads == Reads::Ring) { // the driver's parity texts are capitalised ("None", "Odd", "Even")
        for (std::string *t : {&printed, &expected})
          for (char &c : *t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      EXPECT_EQ(printed, utf8(expected));
      if (deviceValues && row.device && !german) {
        std::string device = pr::trimmed(row.device);
        if (row.reads == Reads::Ring)
          for (char &c : device)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(utf8(expected), device) << "the device's value, not the delivery state's";
      }
      if (row.caption) {
        std::string caption;
        GetCtrlVal(panel, controlNamed(panel, row.caption), &caption);
        EXPECT_EQ(pr::rowCaption(page, row.cell), utf8(pr::trimmed(caption)));
      }
    }
    // The parity by the ring's value in the parameter text's words; the identification number
    // under its field's label, and the response delay under the Modbus popup's caption, both
    // the same in every language.
    const int devinfo = pageWith(cconf, "DEVADDR");
    int parity = -1;
    GetCtrlVal(devinfo, controlNamed(devinfo, "PARITY"), &parity);
    EXPECT_EQ(pr::cell(page, "7_2"), parity == 2 ? "Odd " : parity == 3 ? "Even" : "None");
    std::string idLabel;
    GetCtrlAttribute(devinfo, controlNamed(devinfo, "DEVID"), ATTR_LABEL_TEXT, &idLabel);
    EXPECT_EQ(idLabel, "ID");
    EXPECT_EQ(pr::rowCaption(page, "0"), idLabel);
    EXPECT_EQ(pr::rowCaption(page, "7_4"), "Response Delay");
    // The intermediate points are the page's count less the four fixed points.
    const int tables = pageWith(cconf, "ZYLINDER1");
    for (const auto &[cell, count] : {std::pair{"54", "STRNUM1"}, {"55", "STRNUM2"}}) {
      std::string shown;
      GetCtrlVal(tables, controlNamed(tables, count), &shown);
      EXPECT_EQ(pr::number(pr::cell(page, cell)) + 4, pr::number(shown)) << cell;
    }
    // Under the other input's caption the reference field prints nothing of its own.
    EXPECT_EQ(pr::cell(page, "16_2"), "-");
    EXPECT_EQ(pr::cell(page, "23_1"), "-");
    // The combination names the inputs as the page does, never the word "Input".
    EXPECT_THAT(pr::cell(page, 27), ::testing::Not(::testing::HasSubstr(german ? "Eingang" : "Input")));
  }
}

TEST_P(PaviPrintEvery, EveryRowIsItsPagesControl) { expectEveryRow(true); }

// A transmitter whose printed numbers hold values of full float precision, no digit of them
// round (pavi_digits.prof): every row reads digit for digit as its control shows it.
class PaviPrintDigits : public PaviPrintEvery {};

TEST_P(PaviPrintDigits, EveryNumberIsPrintedWithTheDigitsItsFieldShows) { expectEveryRow(false); }

INSTANTIATE_TEST_SUITE_P(Digits, PaviPrintDigits, ::testing::Values(Variant{"pavi_digits", 261}),
                         [](const ::testing::TestParamInfo<Variant> &i) { return std::string(i.param.profile); });

// What the notebook shows and the printout does not print, and why; and the value cells no
// page control shows. With kEveryRows (each cell and its control) the one map of this family.
const std::vector<pr::NotPrinted> kNotPrinted = {
    // Value cells no setting control shows.
    {"5", "the notice that the set printed is the delivery defaults: no setting"},
    {"0", "the device's identity number, read from the device: no setting"},
    {"2", "the firmware version, read from the device: no setting"},
    {"4", "the operating hours counter: a count, no setting"},
    {"8", "the time stamp of the last write: no setting"},
    {"7_4", "the Modbus response delay, which the device information page does not show"},
    {"16_2", "input 1's field under the reference value's caption: '-', the field is its line resistance"},
    {"23_1", "input 2's field under the line resistance's caption: '-', the field is its reference value"},
    {"41_7", "the table's function from the output's settings word, in the parameter text's words; no page "
             "control shows it (the table page's ring is the grid's display scale)"},
    {"47_7", "as 41_7, for output 2"},
    {"56", "the tables' end points and points: the table page's grid, a table, not a setting control"},
    {"59", "as 56"},
    {"60", "as 56"},
    {"63", "as 56"},
    {"57_*", "as 56"},
    {"58_*", "as 56"},
    {"61_*", "as 56"},
    {"62_*", "as 56"},
    {"64", "the second limit pair's sources: this variant's page hides them, '---' is printed"},
    {"65", "as 64"},
    {"69", "the second limit pair's release delay: hidden on this variant, '-' is printed"},
    {"71", "as 69, limit 3's OFF value"},
    {"72", "as 69, limit 4's ON value"},
    {"82_3", "the pulse output's factor: the meter page hides it while the pulse output is off"},
    {"83", "the combination's unit: shown as a caption beside its values, not a setting control"},
    {"84", "as 83"},
    // Setting controls the printout does not print.
    {"SINGLCURR", "the other box of the current-input choice: printed with TWOCURR as the count (1_3)"},
    {"GROUNDED", "grounded sensors: the list carries them in the measurement types' codes (10, 17), whose "
                 "parameter text prints the group and the terminals the code uses, no word of grounding"},
    {"ANSCHL1", "the input connection (2-, 3- or 4-wire; a thermocouple's reference junction): the list "
                "carries it in the measurement type's code, printed in 10 as the terminals it uses ((1,4) for "
                "2-wire)"},
    {"ANSCHL2", "as ANSCHL1, printed in 17 (the reference junction of input 2's thermocouple)"},
    {"SW1", "the combination page's channel settings: the parameter list has no entry of them"},
    {"OA1", "as SW1"},
    {"OE1", "as SW1"},
    {"SW2", "as SW1"},
    {"OA2", "as SW1"},
    {"OE2", "as SW1"},
    {"OA3", "as SW1"},
    {"OE3", "as SW1"},
    {"OA4", "as SW1"},
    {"OE4", "as SW1"},
    {"SCALE", "the table grid's display scale (percent or the quantity's values): a view choice"},
    {"LED", "the meter's resolution (its decimals): the list carries no field of it, the page derives it "
            "from the meter exponent, printed in 85"},
    {"EXPONENT", "the meter's unit exponent: the parameter text has no form for it (85 prints the meter "
                 "exponent word)"},
};

// Every value cell of the template is a row of the map or excused, and every setting the
// notebook shows is the control of a row or excused: a new parameter or a new control
// without its place fails here.
TEST_P(PaviPrintEvery, EveryValueCellAndEveryShownSettingIsMapped) {
  const int cconf = showNotebook();
  ASSERT_GT(cconf, 0);
  std::set<std::string> cells, controls;
  for (const EveryRow &row : kEveryRows) {
    cells.insert(row.cell);
    const int panel = pageWith(cconf, row.page);
    ASSERT_GT(panel, 0) << row.page;
    const std::string name = pr::constantName(panel);
    controls.insert(name.empty() ? std::string(row.control) : name + "." + row.control);
  }
  int cellCount = 0, controlCount = 0;
  // QXM_ORACLE_DUMP lists what is neither mapped nor excused, with what the page prints.
  if (std::getenv("QXM_ORACLE_DUMP")) {
    const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
    for (const std::string &c : pr::valueCells(pr::readText(pr::templateOf(GetParam().type))))
      if (!cells.count(c))
        std::printf("CELL %s [%s] = '%s'\n", c.c_str(), pr::rowCaption(page, c).c_str(), pr::cell(page, c).c_str());
  }
  pr::expectEverySettingMapped(pr::readText(pr::templateOf(GetParam().type)), cconf, cells, controls, kNotPrinted,
                               &cellCount, &controlCount);
  EXPECT_GT(cellCount, 0);
  EXPECT_GT(controlCount, 0);
}

// A printout is in the language it is printed in: the language switched while another
// transmitter was the selected one, the pages of this one speak the new language too.
TEST_P(PaviPrintEvery, APrintoutIsInTheLanguageItIsPrintedIn) {
  ASSERT_GT(showNotebook(), 0); // the pages built and worded in English
  const int other = InsertBusInfo(systemBusInfo.count, GetParam().type, 5, 0, 1, "PAVI2");
  ASSERT_GE(other, 0);
  char text[100] = "PAVI2";
  ASSERT_EQ(DeviceNewDevice(GetParam().type, FullAddr(other), 0, text), 0);
  DeviceSetDevice(GetParam().type, FullAddr(other));
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  // The host words every device it holds anew, each by its address.
  for (const int a : {addr, FullAddr(other)})
    DeviceUpdateLanguage(GetParam().type, a, qxm::core::kLangGerman);
  const std::string page = pr::printPage(GetParam().type, addr, folder / "out");
  EXPECT_EQ(pr::cell(page, "41_3"), "Strom");
  EXPECT_EQ(pr::cell(page, "47_3"), "Spannung");
}

// The profile is a state the program itself writes: a read and a write with nothing edited
// leave every register of the parameter block and the meter exponent as they were (so no
// page's check brought a value back to the delivery state). The time stamp is the write's.
TEST_P(PaviPrintEvery, AReadAndAWriteLeaveEveryRegisterAsItWas) {
  const std::pair<int, int> blocks[] = {{401, 1}, {514, 2}, {518, 274}};
  std::vector<std::string> before;
  for (const auto &[reg, count] : blocks)
    before.push_back(sim->command("get 4 hold " + std::to_string(reg) + " " + std::to_string(count)));
  const std::string dated = sim->command("get 4 hold 516 2");
  ASSERT_GT(showNotebook(), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_GE(DeviceSetParsData(GetParam().type, addr), 0);
  EXPECT_NE(sim->command("get 4 hold 516 2"), dated) << "the set was written and dated";
  std::string changed; // "register: before -> after" of every register the write changed
  for (std::size_t k = 0; k < std::size(blocks); ++k) {
    const std::vector<int> was = simValues(before[k]);
    const std::vector<int> is = simValues(
        sim->command("get 4 hold " + std::to_string(blocks[k].first) + " " + std::to_string(blocks[k].second)));
    ASSERT_EQ(is.size(), was.size());
    for (std::size_t i = 0; i < was.size(); ++i)
      if (is[i] != was[i])
        changed += std::to_string(blocks[k].first + static_cast<int>(i)) + ": " + std::to_string(was[i]) + " -> " +
                   std::to_string(is[i]) + "\n";
  }
  EXPECT_EQ(changed, "");
}

// A printout made straight after the read, before the notebook was ever shown, prints every
// cell as the printout made once the notebook is shown, for transmitters of several kinds and
// settings.
class PaviPrintUnshown : public PaviPrint {};

TEST_P(PaviPrintUnshown, EveryCellIsPrintedAsOnceTheNotebookIsShown) {
  pr::expectPrintedAsOnceShown(GetParam().type, addr, folder, [this] { EXPECT_GT(showNotebook(), 0); });
}

INSTANTIATE_TEST_SUITE_P(Devices, PaviPrintUnshown,
                         ::testing::Values(Variant{"pavi_print", 261}, Variant{"pavi", 261},
                                           Variant{"pavi_c_print", 517}, Variant{"pavi_q_volt", 773},
                                           Variant{"pavi_fw100", 5}),
                         [](const ::testing::TestParamInfo<Variant> &i) { return std::string(i.param.profile); });

INSTANTIATE_TEST_SUITE_P(Every, PaviPrintEvery, ::testing::Values(Variant{"pavi_print", 261}),
                         [](const ::testing::TestParamInfo<Variant> &i) { return std::string(i.param.profile); });

INSTANTIATE_TEST_SUITE_P(Variants, PaviPrint, ::testing::Values(Variant{"pavi", 261}, Variant{"pavi_c_print", 517}),
                         [](const ::testing::TestParamInfo<Variant> &i) { return std::string(i.param.profile); });

} // namespace
