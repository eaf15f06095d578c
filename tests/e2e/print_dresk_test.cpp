// The display unit's printout end to end: the host reads a simulated unit through
// TafelTreiber.so and the TCP plug-in, prints its configuration with the family's template,
// and every printed row is the parameter page's control it comes from: its value in the
// page's form and its caption in the page's language. The unit is printed without its page
// ever being shown, as from the device tree; a unit the program holds no set of prints a note
// instead of the page's initial values.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "print_page.h"
#include "system_hooks.h"
#include "qxm/host/bus.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"
#include "qxm/sys/encoding.h"

#include <qxm/abi/errors.h>
#include <qxm/dresk/pages/pars.h>

#include <gmock/gmock.h>

#include <cmath>

using namespace qxm::host;
using namespace qxm::test;
namespace pr = qxm::test::print;
using namespace qxm::dresk;

namespace {

struct Variant {
  const char *profile;
  int language;
};

std::string variantName(const ::testing::TestParamInfo<Variant> &info) {
  return std::string(info.param.profile) + (info.param.language == qxm::core::kLangGerman ? "_German" : "_English");
}

class DreskPrint : public DriverHostTest, public ::testing::WithParamInterface<Variant> {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  int parent = 0;
  int unit = 0;

  // Whether the set is read from the unit before the print.
  virtual bool readsTheSet() const { return true; }

  void SetUp() override {
    DriverHostTest::SetUp();
    ASSERT_GE(sprachChangeLanguage(GetParam().language, QXM_STAGE_DIR), 0);
    ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{
        "--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--profiles",
        std::string(QXM_FIXTURES_DIR) + "/dresk", "--device", std::string("5=") + GetParam().profile});
    record = bustest::tcpRecord(sim->port(), 400, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "TafelTreiber.so"});
    files[2] = "TafelTreiber.so";
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    parent = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    ASSERT_EQ(deviceLoadDll(2, parent, -1), 0);
    InitBusInfo(0);
    ASSERT_GE(InsertBusInfo(0, 2, 5, 0, 1, "DRESK 5"), 0);
    unit = FullAddr(0);
    char description[100] = "DRESK 5";
    ASSERT_EQ(DeviceNewDevice(2, unit, 0, description), 0);
    BusIndex = 0;
    DeviceSetDevice(2, unit);
    if (readsTheSet()) {
      ASSERT_EQ(DeviceGetParsData(2, unit), 0);
    }
  }
  void TearDown() override {
    convertResetHooks();
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    serialHooks() = {};
    dateiSetHooks({});
    DriverHostTest::TearDown();
  }

  // The unit's parameter page, shown or not.
  int parsPanel() {
    for (int p = 1; p < 300; ++p) {
      std::string name;
      if (GetPanelAttribute(p, ATTR_CONSTANT_NAME, &name) >= 0 && name == "PARS")
        return p;
    }
    return 0;
  }
};

// The parameters of the list the page leaves out, and why.
const std::vector<pr::LeftOut> kLeftOut = {
    {{2}, "the unit's status word: not on the page"},
    {pr::range(8, 14), "the controllers' future values and alarm words: not on the page"},
};

TEST_P(DreskPrint, EveryParameterIsPrintedOrLeftOutWithAReason) { pr::expectCoverage(2, unit, kLeftOut); }

// How a row's value is shown on the page, and where the page has its caption.
enum class Shown { Text, Number, Ring, Box };
enum class Caption { Label, TextOf };
struct PrintedRow {
  const char *cell;
  int control;
  Shown shown;
  Caption caption;
  int captionControl; // Caption::TextOf: the heading text beside the value
  const char *unit;   // the page's unit beside the field ("" none)
  const char *device; // what the unit of dresk_print holds, in the page's form
};
const PrintedRow kRows[] = {
    {"3", PARS_ID_TAG, Shown::Text, Caption::Label, 0, "", "PANEL1"},
    {"0", PARS_ID_VERSION, Shown::Text, Caption::TextOf, PARS_ID_INFTXT, "", "2.01"},
    {"15", PARS_ID_DATUM, Shown::Text, Caption::TextOf, PARS_ID_DATUMTXT, "", "09.11.2025"},
    {"4", PARS_ID_BRIGHT, Shown::Number, Caption::Label, 0, "", "7"},
    {"5", PARS_ID_UNIT, Shown::Ring, Caption::Label, 0, "",
     "\xC2\xB0"
     "F"},
    {"7", PARS_ID_VOLL, Shown::Box, Caption::Label, 0, "", nullptr},
    {"7_2", PARS_ID_PARS, Shown::Box, Caption::Label, 0, "", nullptr},
    {"7_3", PARS_ID_SOLL, Shown::Box, Caption::Label, 0, "", nullptr},
    {"6", PARS_ID_ZYKLUS, Shown::Number, Caption::Label, 0, " s", "2.5"},
    {"1", PARS_ID_ADDR, Shown::Number, Caption::Label, 0, "", "5"},
};

std::string utf8(const std::string &text) { return qxm::sys::toUtf8(text, qxm::sys::CodePage::Windows1252); }

TEST_P(DreskPrint, EveryRowIsThePagesControlWithItsCaption) {
  const int panel = parsPanel();
  ASSERT_GT(panel, 0);
  int visible = 1;
  GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0) << "the page was never opened";
  const std::string page = pr::printPage(2, unit, folder / "out");
  ASSERT_FALSE(page.empty());
  for (const char *token : {"[PARS_", "[VAL__", "[NAME__", "[IDLA_", "[FUNC_"})
    EXPECT_EQ(page.find(token), std::string::npos) << token;
  EXPECT_NE(page.find("<body class=\"has-x\">"), std::string::npos);
  const bool german = GetParam().language == qxm::core::kLangGerman;
  const std::string on = german ? "Ein" : "On", off = german ? "Aus" : "Off";
  const bool printProfile = std::string(GetParam().profile) == "dresk_print";
  for (const PrintedRow &row : kRows) {
    SCOPED_TRACE(row.cell);
    std::string expected;
    switch (row.shown) {
    case Shown::Text: GetCtrlVal(panel, row.control, &expected); break;
    case Shown::Number: expected = pr::shownNumber(panel, row.control); break;
    case Shown::Ring: {
      int index = -1;
      GetCtrlIndex(panel, row.control, &index);
      GetLabelFromIndex(panel, row.control, index, &expected);
      break;
    }
    case Shown::Box: {
      int ticked = 0;
      GetCtrlVal(panel, row.control, &ticked);
      expected = ticked ? on : off;
      break;
    }
    }
    expected = utf8(expected);
    EXPECT_EQ(pr::cell(page, row.cell), expected + row.unit);
    // The unit of dresk_print: the values it holds, not the page's initial ones.
    if (printProfile) {
      EXPECT_EQ(expected, row.device ? row.device : on);
    }
    std::string caption;
    if (row.caption == Caption::Label)
      GetCtrlAttribute(panel, row.control, ATTR_LABEL_TEXT, &caption);
    else
      GetCtrlVal(panel, row.captionControl, &caption);
    EXPECT_EQ(pr::rowCaption(page, row.cell), utf8(caption));
  }
  // A cycle of 3.25 s reads as its field of one place shows it.
  if (std::string(GetParam().profile) == "dresk_digits") {
    EXPECT_EQ(pr::trimmed(pr::cell(page, "6")), "3.3 s");
  }
}

// The date of the last configuration in the date format the user chose, page and printout
// alike, with its leading zeros.
TEST_P(DreskPrint, TheDateIsInTheChosenFormat) {
  if (std::string(GetParam().profile) != "dresk_print")
    GTEST_SKIP() << "the date of dresk_print";
  const int panel = parsPanel();
  ASSERT_GT(panel, 0);
  const auto shown = [panel] {
    std::string t;
    GetCtrlVal(panel, PARS_ID_DATUM, &t);
    return t;
  };
  ASSERT_EQ(DeviceSetDateFormat(2, unit, QXM_DATE_FORMAT_YMD), 0);
  EXPECT_EQ(shown(), "2025-11-09");
  EXPECT_EQ(pr::cell(pr::printPage(2, unit, folder / "out"), "15"), "2025-11-09");
  // Taking the page for the printout dates the set today: shown again, in the other format.
  ASSERT_EQ(DeviceSetDateFormat(2, unit, QXM_DATE_FORMAT_DMY), 0);
  EXPECT_THAT(shown(), ::testing::MatchesRegex("[0-3][0-9]\\.[01][0-9]\\.20[0-9][0-9]"));
  EXPECT_EQ(pr::cell(pr::printPage(2, unit, folder / "out"), "15"), shown());
}

// What the page shows and the printout does not print, and the value cells no setting
// control shows, and why. With kRows the one map of this family.
const std::vector<pr::NotPrinted> kNotPrinted = {};

// Every value cell of the template is a row of kRows or excused, and every setting the page
// shows (shown or not, the page holds the unit's set) is a row's control or excused.
TEST_P(DreskPrint, EveryValueCellAndEveryShownSettingIsMapped) {
  const int panel = parsPanel();
  ASSERT_GT(panel, 0);
  std::set<std::string> cells, controls;
  for (const PrintedRow &row : kRows) {
    cells.insert(row.cell);
    controls.insert("PARS." + pr::constantName(panel, row.control));
  }
  int cellCount = 0, controlCount = 0;
  pr::expectEverySettingMapped(pr::readText(pr::templateOf(2)), panel, cells, controls, kNotPrinted, &cellCount,
                               &controlCount, true);
  EXPECT_GT(cellCount, 0);
  EXPECT_GT(controlCount, 0);
}

// A printout made straight after the read, before the unit's page was ever shown, prints every
// cell as the printout made once the page is shown, for units of several settings.
class DreskPrintUnshown : public DreskPrint {};

TEST_P(DreskPrintUnshown, EveryCellIsPrintedAsOnceThePageIsShown) {
  pr::expectPrintedAsOnceShown(2, unit, folder, [this] {
    DeviceDispParPanel(2, unit, QXM_PARAM_SET);
    EXPECT_GT(parsPanel(), 0);
  });
}

// A unit inserted into the system and never read.
class DreskPrintUnread : public DreskPrint {
protected:
  bool readsTheSet() const override { return false; }
};

// Without a set of the unit the page prints no values and says that the program holds none.
TEST_P(DreskPrintUnread, WithoutASetThePageSaysSo) {
  const std::string page = pr::printPage(2, unit, folder / "out");
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.find("<body class=\"has--\">"), std::string::npos);
  const bool german = GetParam().language == qxm::core::kLangGerman;
  EXPECT_THAT(page, ::testing::HasSubstr(german ? "keinen Parametersatz" : "holds no parameter set"));
  for (const PrintedRow &row : kRows)
    EXPECT_EQ(pr::trimmed(pr::cell(page, row.cell)), pr::trimmed(row.unit)) << row.cell;
  // Once read, the same unit prints its values.
  ASSERT_EQ(DeviceGetParsData(2, unit), 0);
  const std::string read = pr::printPage(2, unit, folder / "out");
  EXPECT_NE(read.find("<body class=\"has-x\">"), std::string::npos);
  EXPECT_EQ(pr::cell(read, "3"), "PANEL1");
  // The page with the set does not say, hidden or not, that the program holds none.
  EXPECT_THAT(read, ::testing::Not(::testing::HasSubstr(german ? "keinen Parametersatz" : "holds no parameter set")));
  EXPECT_NE(read.find("<p class=\"missing\"></p>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Variants, DreskPrint,
                         ::testing::Values(Variant{"dresk_print", qxm::core::kLangEnglish},
                                           Variant{"dresk_print", qxm::core::kLangGerman},
                                           Variant{"dresk_b", qxm::core::kLangEnglish},
                                           Variant{"dresk_digits", qxm::core::kLangGerman}),
                         variantName);
INSTANTIATE_TEST_SUITE_P(Units, DreskPrintUnshown,
                         ::testing::Values(Variant{"dresk_print", qxm::core::kLangEnglish},
                                           Variant{"dresk_print", qxm::core::kLangGerman},
                                           Variant{"dresk_b", qxm::core::kLangEnglish},
                                           Variant{"dresk_full", qxm::core::kLangGerman}),
                         variantName);
INSTANTIATE_TEST_SUITE_P(Variants, DreskPrintUnread,
                         ::testing::Values(Variant{"dresk_print", qxm::core::kLangEnglish},
                                           Variant{"dresk_print", qxm::core::kLangGerman}),
                         variantName);

} // namespace
