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

#include <gmock/gmock.h>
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
const std::vector<pr::LeftOut> kLeftOut = {{{5}, "the reserve words no page shows"},
                                           {{67}, "the fourth alarm byte, which no page shows (always '---')"}};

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

  // Outputs: the error value with its unit; limits: limit 1's on value.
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
  EXPECT_THAT(page, ::testing::HasSubstr(GetParam().type == 517 ? "<h3>Relay 2</h3>\n<table class=\"kv has-x\">"
                                                                : "<h3>Relay 2</h3>\n<table class=\"kv has--\">"));

  // Model: the name of the type code, as the window titles name it.
  EXPECT_EQ(pr::cell(page, "1_6"), GetParam().type == 261 ? "Pavib" : "Pavic");
  // Tables: both tables' end points, and only the points each table uses.
  EXPECT_THAT(pr::cell(page, 56), ::testing::HasSubstr("-10.00"));
  if (GetParam().type == 517) {
    EXPECT_EQ(pr::trimmed(pr::cell(page, "57_3")), "80.00");
    EXPECT_EQ(pr::trimmed(pr::cell(page, "58_3")), "90.00");
    EXPECT_EQ(pr::trimmed(pr::cell(page, "62_1")), "30.00");
    for (const char *unused : {"57_4", "58_4", "61_4", "62_20"})
      EXPECT_EQ(pr::cell(page, unused), "") << unused;
  } else {
    for (const char *unused : {"57_1", "58_1", "61_1", "62_20"})
      EXPECT_EQ(pr::cell(page, unused), "") << unused;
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
    {"3", "NLB", nullptr, "STRNLB", false},       {"6", "DEVADDR", nullptr, "STRDEVADDR", false},
    {"7_1", "BAUD", nullptr, "STRBAUD", true},    {"7_2", "PARITY", nullptr, "STRPARITY", true},
    {"7_3", "STOP", nullptr, "STRSTOP", true},    {"12", "VA1", "UNIT1", nullptr, false},
    {"13", "VE1", "UNIT1", nullptr, false},       {"19", "VA2", "UNIT2", nullptr, false},
    {"20", "VE2", "UNIT2", nullptr, false},       {"25", "TSET", "UNIT1_3", "STRTSET", false},
    {"33", "TON", "UNITT3", nullptr, false},      {"34", "TOFF", "UNITT4", nullptr, false},
    {"35", "TONLIMIT", "UNITT1", nullptr, false}, {"36", "TOFFLIMIT", "UNITT2", nullptr, false},
    {"37", "LIMON1", "UNIT1", nullptr, false},    {"38", "LIMOFF1", "UNIT1", nullptr, false},
    {"39", "LIMON2", "UNIT2", nullptr, false},    {"40", "LIMOFF2", "UNIT2", nullptr, false},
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
        double v = 0;
        int decimals = 0;
        GetCtrlVal(panel, control, &v);
        GetCtrlAttribute(panel, control, ATTR_PRECISION, &decimals);
        int type = 0;
        GetCtrlAttribute(panel, control, ATTR_DATA_TYPE, &type);
        if (type != VAL_FLOAT && type != VAL_DOUBLE)
          decimals = 0; // an integer field shows no decimals
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        expected = text;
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

INSTANTIATE_TEST_SUITE_P(Variants, PaviPrint, ::testing::Values(Variant{"pavi", 261}, Variant{"pavi_c_print", 517}),
                         [](const ::testing::TestParamInfo<Variant> &i) { return std::string(i.param.profile); });

} // namespace
