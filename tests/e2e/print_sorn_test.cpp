// The Sorn printout end to end: the host reads a simulated SornX whose settings all differ
// from the delivery state (sorn_print.prof) through SornSTreiber.so and the TCP plug-in,
// prints its configuration with the family's template, in German and in English, and every
// printed value is compared with the notebook control it comes from: row -> control ->
// expected text.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "sorn_host.h"
#include "print_page.h"

#include <qxm/core/number_text.h>

#include "qxm/host/sprach.h"

#include "qxm/panels/display_pages.h"

#include <qxm/sorn/panels/canout.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/sorn/panels/cdio.h>
#include <qxm/sorn/panels/climit.h>
#include <qxm/sorn/panels/clogic.h>
#include <qxm/sorn/panels/cmean.h>
#include <qxm/sorn/panels/cmeas.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>

using namespace qxm::host;
using namespace qxm::sorn;
namespace pr = qxm::test::print;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The parameters of the list the page leaves out, and why.
const std::vector<pr::LeftOut> kLeftOut = {
    {{0}, "the module bytes: entry 1 prints each position's module in the device page's words"},
    {pr::range(10, 18), "hardware words no page shows (flags, inputs and reserve words are printed through entry 2 "
                        "and 3)"},
    {{22, 32, 34, 45, 47, 164, 167, 171, 173, 178, 189, 197, 202}, "block headings and reserve words no page shows"},
    {pr::range(26, 31), "account data (rights, user names, passwords): never printed"},
    {pr::range(52, 107, 7), "each digital block's heading"},
    {pr::range(56, 107, 7), "each digital block's exponent: printed with its pulse value as the pulse rate"},
    {pr::range(94, 107), "digital positions 7 and 8: a SornX has six places"},
    {pr::range(108, 163, 14), "each analog block's heading"},
    {pr::range(119, 163, 14), "each analog block's reserved word"},
};

class SornPrint : public SornHostTest, public ::testing::WithParamInterface<int> {
protected:
  int cconf = 0;
  const char *profile() const override { return "sorn_print"; }
  void SetUp() override {
    SornHostTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    openDeviceInHostWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(sprachChangeLanguage(GetParam(), QXM_STAGE_DIR), 0);
    ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  }
  void TearDown() override {
    convertResetHooks();
    SornHostTest::TearDown();
  }
  bool english() const { return GetParam() == qxm::core::kLangEnglish; }
  // The notebook shown (every page built and filled) and the page printed.
  std::string notebookAndPage() {
    EXPECT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    return pr::printPage(8, FullAddr(0), folder / "out");
  }
  // The notebook's tab page of that constant name (0: none).
  int tabOf(const char *constant) const {
    for (int index = 0; index < 24; ++index) {
      const int p = tabPage(cconf, CCONF_ID_TAB, index);
      char name[32] = "";
      if (p > 0 && GetPanelAttribute(p, ATTR_CONSTANT_NAME, name) >= 0 && std::string(name) == constant)
        return p;
    }
    return 0;
  }
  static std::string ringLabel(int panel, int control) {
    int index = -1;
    std::string label;
    GetCtrlIndex(panel, control, &index);
    GetLabelFromIndex(panel, control, index, &label);
    return label;
  }
  std::string onOff(int panel, int control) const {
    return integer(panel, control) ? (english() ? "On" : "Ein") : (english() ? "Off" : "Aus");
  }
  static std::string format(const char *f, double v, const std::string &unit = "") {
    char t[96];
    std::snprintf(t, sizeof t, f, v, unit.c_str());
    return t;
  }
};

struct PrintedRow {
  std::string cell;     // the printed value cell (data-p)
  std::string expected; // the text of the notebook control it comes from
};

void expectRows(const std::string &page, const std::vector<PrintedRow> &rows) {
  for (const PrintedRow &r : rows)
    EXPECT_EQ(pr::cell(page, r.cell), pr::asUtf8(r.expected)) << "cell " << r.cell;
}

TEST_P(SornPrint, EveryParameterIsPrintedOrLeftOutWithAReason) { pr::expectCoverage(8, FullAddr(0), kLeftOut); }

// The device, measurement and mean-value pages.
TEST_P(SornPrint, TheDeviceMeasurementAndMeanPagesPrintAsTheyShow) {
  const std::string page = notebookAndPage();
  ASSERT_FALSE(page.empty());
  ASSERT_GT(cconf, 0);
  for (const char *raw : {"[PARS_", "[NAME__", "[IDLA_", "[VAL__"})
    EXPECT_THAT(page, Not(HasSubstr(raw)));

  const int devinfo = tabOf("CDEVINFO");
  ASSERT_GT(devinfo, 0);
  std::vector<PrintedRow> rows = {{"20", text(devinfo, CDEVINFO_ID_DESCR)},
                                  {"21", text(devinfo, CDEVINFO_ID_TAG)},
                                  {"6", std::to_string(static_cast<unsigned>(integer(devinfo, CDEVINFO_ID_DEVID)))}};
  const int moduleRings[6] = {CDEVINFO_ID_IOTYPE1, CDEVINFO_ID_IOTYPE2, CDEVINFO_ID_IOTYPE3,
                              CDEVINFO_ID_IOTYPE4, CDEVINFO_ID_IOTYPE5, CDEVINFO_ID_IOTYPE6};
  for (int k = 0; k < 6; ++k)
    rows.push_back({"1_" + std::to_string(k + 1), ringLabel(devinfo, moduleRings[k])});

  const int meas = tabOf("CMEAS");
  ASSERT_GT(meas, 0);
  const std::string unitU = ringLabel(meas, CMEAS_ID_UPUNIT), unitI = ringLabel(meas, CMEAS_ID_IPUNIT);
  rows.insert(rows.end(), {{"33", ringLabel(meas, CMEAS_ID_NETZFORM)},
                           {"35_1", ringLabel(meas, CMEAS_ID_SOURCE)},
                           {"35_2", onOff(meas, CMEAS_ID_CONSTFREQ)},
                           {"35_3", onOff(meas, CMEAS_ID_DIRECTION)},
                           {"35_4", text(meas, CMEAS_ID_STRDIRECTION)},
                           {"35_5", onOff(meas, CMEAS_ID_UNFILT)},
                           {"35_6", onOff(meas, CMEAS_ID_AUTOSCALE_U)},
                           {"35_7", onOff(meas, CMEAS_ID_AUTOSCALE_I)},
                           {"36", format("%.2f Hz", value(meas, CMEAS_ID_RATEDFREQ))},
                           {"37", format("%.3f %s", value(meas, CMEAS_ID_URPRIM), unitU)},
                           {"38", format("%.3f %s", value(meas, CMEAS_ID_URSEC), "V")},
                           {"39", format("%.3f %s", value(meas, CMEAS_ID_IRPRIM), unitI)},
                           {"40", format("%.3f %s", value(meas, CMEAS_ID_IRSEC), "A")},
                           {"41", format("%.3f %s", value(meas, CMEAS_ID_UMSEC), "V")},
                           {"42", format("%.3f %s", value(meas, CMEAS_ID_IMSEC), "A")},
                           {"43", ringLabel(meas, CMEAS_ID_EFF)},
                           {"44", std::to_string(integer(meas, CMEAS_ID_IB))}});

  const int mean = tabOf("CMEAN");
  ASSERT_GT(mean, 0);
  const int quantities[16] = {CMEAN_ID_MEAN11, CMEAN_ID_MEAN12, CMEAN_ID_MEAN13, CMEAN_ID_MEAN14,
                              CMEAN_ID_MEAN15, CMEAN_ID_MEAN16, CMEAN_ID_MEAN17, CMEAN_ID_MEAN18,
                              CMEAN_ID_MEAN19, CMEAN_ID_MEAN1A, CMEAN_ID_MEAN1B, CMEAN_ID_MEAN1C,
                              CMEAN_ID_MEAN1D, CMEAN_ID_MEAN1E, CMEAN_ID_MEAN1F, CMEAN_ID_MEAN20};
  const int attributes[16] = {CMEAN_ID_ATTR11, CMEAN_ID_ATTR12, CMEAN_ID_ATTR13, CMEAN_ID_ATTR14,
                              CMEAN_ID_ATTR15, CMEAN_ID_ATTR16, CMEAN_ID_ATTR17, CMEAN_ID_ATTR18,
                              CMEAN_ID_ATTR19, CMEAN_ID_ATTR1A, CMEAN_ID_ATTR1B, CMEAN_ID_ATTR1C,
                              CMEAN_ID_ATTR1D, CMEAN_ID_ATTR1E, CMEAN_ID_ATTR1F, CMEAN_ID_ATTR20};
  // A mean value's quantity by its symbol, which ends the ring's name ("Active power P"); its
  // attribute as its ring shows it, nothing where the ring offers none ("---"); the
  // synchronisation by the number of its input, "-" for none.
  for (int k = 0; k < 16; ++k) {
    const std::string symbol = pr::cell(page, "48_" + std::to_string(k + 1)),
                      name = pr::asUtf8(ringLabel(mean, quantities[k]));
    EXPECT_TRUE(!symbol.empty() && name.size() >= symbol.size() &&
                name.compare(name.size() - symbol.size(), symbol.size(), symbol) == 0)
        << k << ": " << symbol << " / " << name;
    const std::string attribute = ringLabel(mean, attributes[k]);
    rows.push_back({"49_" + std::to_string(k + 1), attribute == "---" ? "" : attribute});
  }
  rows.push_back({"50", integer(mean, CMEAN_ID_SYNC1) ? std::to_string(integer(mean, CMEAN_ID_SYNC1)) : "-"});
  rows.push_back({"51", std::to_string(integer(mean, CMEAN_ID_INTERVAL))});
  expectRows(page, rows);

  // What the profile holds, so that a blank notebook cannot pass: the identifier in decimal,
  // relays at places 5 and 6, a 20 kV transformer at 60 Hz.
  EXPECT_EQ(pr::cell(page, "6"), "74565");
  EXPECT_EQ(pr::cell(page, "1_5"), english() ? "Relay" : "Relais");
  EXPECT_EQ(pr::cell(page, "50"), "3");
  EXPECT_EQ(ringLabel(mean, CMEAN_ID_SYNC1), english() ? "Digital input 3" : "Digitaleingang 3");
  EXPECT_EQ(pr::cell(page, "36"), "60.00 Hz");
  EXPECT_EQ(pr::cell(page, "37"), "20.000 kV");
  // The overranges as their boxes show them (range ends 120 V on 100 V and 1.2 A on 1 A), and
  // the data bits as the device page's ring shows them.
  EXPECT_EQ(pr::cell(page, "41_2"), "20.00 %");
  EXPECT_EQ(pr::cell(page, "42_2"), "20.00 %");
  // The meters' tariffs and exponents (compared with their rings in the map): meter 4 on
  // tariff 1, meter 17 on tariff 3; meter 1 counts with exponent -3, meter 3 with 2.
  EXPECT_THAT(pr::cell(page, "205_4"), ::testing::EndsWith(" 1"));
  EXPECT_THAT(pr::cell(page, "205_17"), ::testing::EndsWith(" 3"));
  EXPECT_THAT(pr::cell(page, "206_1"), ::testing::StartsWith("999999999 m"));
  EXPECT_THAT(pr::cell(page, "206_3"), ::testing::StartsWith("99999999.9 k"));
  EXPECT_THAT(page, HasSubstr("<td>" + pr::asUtf8(text(devinfo, CDEVINFO_ID_STRDATA)) + "</td><td>" +
                              ringLabel(devinfo, CDEVINFO_ID_DATA) + "</td>"));
  // The rows under the captions the device page keeps in every language print under them:
  // "TAG", "FRAM", "NLB", the identifier's label "ID" and "Response Delay".
  std::string idLabel;
  GetCtrlAttribute(devinfo, CDEVINFO_ID_DEVID, ATTR_LABEL_TEXT, &idLabel);
  const std::pair<const char *, std::string> captions[] = {{"21", text(devinfo, CDEVINFO_ID_STRTAG)},
                                                           {"5", text(devinfo, CDEVINFO_ID_STRFRAM)},
                                                           {"4", text(devinfo, CDEVINFO_ID_STRNLB)},
                                                           {"6", idLabel},
                                                           {"25_1", text(devinfo, CDEVINFO_ID_STRSTOP_2)}};
  for (const auto &[cell, caption] : captions)
    EXPECT_EQ(pr::rowCaption(page, cell), caption) << cell;
  EXPECT_EQ(pr::rowCaption(page, "25_1"), "Response Delay");
  EXPECT_EQ(pr::rowCaption(page, "21"), "TAG");
}

// The I/O places, each as its control shows it; the limits as the limit table shows them;
// the logic outputs' state flags by their fixed short names.
TEST_P(SornPrint, TheIoLimitAndLogicPagesPrintAsTheyShow) {
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  std::vector<PrintedRow> rows;
  // The place controls of the I/O pages, in place order (the pages' order, then top to bottom).
  std::vector<int> places;
  for (int index = 0; index < 24; ++index) {
    const int io = tabPage(cconf, CCONF_ID_TAB, index);
    char name[32] = "";
    if (io <= 0 || GetPanelAttribute(io, ATTR_CONSTANT_NAME, name) < 0 || std::string(name).rfind("CIO", 0) != 0)
      continue;
    for (int h : pr::childPanelsTopDown(io))
      places.push_back(h);
  }
  ASSERT_EQ(places.size(), 6u);
  int relays = 0, analog = 0;
  for (int p = 0; p < 6; ++p) {
    const int panel = places[static_cast<std::size_t>(p)];
    char constant[32] = "";
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, constant);
    const std::string kind = constant;
    const int d = 52 + 7 * p;
    const auto at = [](int n, int part = 0) { return std::to_string(n) + (part ? "_" + std::to_string(part) : ""); };
    if (kind == "CDIN") {
      rows.insert(rows.end(), {{at(d + 1), ringLabel(panel, CDIN_ID_FUNC)},
                               {at(d + 5, 1), ringLabel(panel, CDIN_ID_TYPE)},
                               {at(d + 5, 2), ringLabel(panel, CDIN_ID_FLANKE)},
                               {at(d + 5, 8), english() ? "Input" : "Eingang"}});
    } else if (kind == "CDOUT") {
      relays += pr::cell(page, "1_" + std::to_string(p + 1)) == (english() ? "Relay" : "Relais");
      rows.push_back({at(d + 5, 8), english() ? "Output" : "Ausgang"});
    } else if (kind == "CANOUT") {
      ++analog;
      const int a = 108 + 14 * p;
      const std::string unitX = text(panel, CANOUT_ID_UNITX), unitY = text(panel, CANOUT_ID_UNITY);
      // The limitation in steps of 5 % as the rings' positions give them (the lower ring's
      // position 4 is no step), the trims and points as their boxes show them, digit for digit.
      const char *const below[] = {"0%", "-5%", "-10%", "-15%", "-20%"}, *const above[] = {"0%", "5%", "10%", "15%",
                                                                                           "20%"};
      rows.insert(rows.end(), {{at(a + 2), std::string(below[4 - integer(panel, CANOUT_ID_LOLIM)]) + " ... " +
                                               above[integer(panel, CANOUT_ID_HILIM)]},
                               {at(a + 10), std::to_string(integer(panel, CANOUT_ID_FILT)) + " ms"},
                               {at(a + 12), pr::shownNumber(panel, CANOUT_ID_OFFS) + " %"},
                               {at(a + 13), pr::shownNumber(panel, CANOUT_ID_GAIN) + " %"}});
      const int xs[3] = {CANOUT_ID_X0, CANOUT_ID_X1, CANOUT_ID_X2}, ys[3] = {CANOUT_ID_Y0, CANOUT_ID_Y1, CANOUT_ID_Y2};
      for (int i = 0; i < 3; ++i) {
        rows.push_back({at(a + 4 + i), pr::asUtf8(pr::shownNumber(panel, xs[i]) + " " + pr::trimmed(unitX))});
        rows.push_back({at(a + 7 + i), pr::shownNumber(panel, ys[i]) + " " + pr::trimmed(unitY)});
      }
    }
  }
  EXPECT_EQ(relays, 2);
  EXPECT_EQ(analog, 2);

  // The limit table: quantity, ON and OFF value with its four decimals and the unit column.
  const int limits = tabOf("CLIMIT");
  ASSERT_GT(limits, 0);
  for (int k = 1; k <= 3; ++k) {
    char name[64] = "", unit[16] = "";
    double on = 0, off = 0;
    GetTableCellVal(limits, CLIMIT_ID_TABLE, MakePoint(1, k), name);
    GetTableCellVal(limits, CLIMIT_ID_TABLE, MakePoint(2, k), &on);
    GetTableCellVal(limits, CLIMIT_ID_TABLE, MakePoint(3, k), &off);
    GetTableCellVal(limits, CLIMIT_ID_TABLE, MakePoint(4, k), unit);
    std::string u = unit;
    u.erase(0, u.find_first_not_of(' '));
    const char *f = u.empty() ? "%.4f%s" : "%.4f %s";
    rows.insert(rows.end(), {{"168_" + std::to_string(k), name},
                             {"169_" + std::to_string(k), format(f, on, u)},
                             {"170_" + std::to_string(k), format(f, off, u)}});
  }
  expectRows(page, rows);
  EXPECT_EQ(pr::cell(page, "169_3"), "-0.0005 MW"); // -500 W on a 20 kV / 200 A transformer
  EXPECT_EQ(pr::cell(page, "170_3"), "-0.0004 MW");

  // The display page's mode ring and check boxes in the display block's own words (the mode's
  // name, "auto " or "fix ", "On " or "Off "), in every language.
  const int display = tabPage(tabOf("CDISPLAY"), 2, 0);
  ASSERT_GT(display, 0);
  const char *const modes[] = {"Full", "Reduced", "User", "Loop"};
  const int mode = integer(display, CDISPPAR_ID_MODE);
  ASSERT_GE(mode, 0);
  ASSERT_LT(mode, 4);
  EXPECT_THAT(ringLabel(display, CDISPPAR_ID_MODE), HasSubstr(modes[mode]));
  expectRows(page, {{"190_1", modes[mode]},
                    {"190_2", integer(display, CDISPPAR_ID_AUTOSCALLE) ? "auto " : "fix "},
                    {"190_3", integer(display, CDISPPAR_ID_VORZFLAG) ? "On " : "Off "}});
  // The activation tables as their 36 words in hexadecimal, four places each.
  EXPECT_THAT(pr::cell(page, "204"), ::testing::MatchesRegex("[ 0-9A-F]{4}(, [ 0-9A-F]{4}){35}"));

  // The logic gates under the names the logic page gives them: the first stage Y1 to Y4, the
  // second Z1 and Z2.
  const int logic = tabOf("CLOGIC");
  ASSERT_GT(logic, 0);
  const auto heads = [&page](const std::string &first) {
    const auto at = page.find("<tr><th></th><th>" + first + "</th>");
    return at == std::string::npos ? std::string() : page.substr(at, page.find("</tr>", at) - at);
  };
  const std::string first = heads(text(logic, CLOGIC_ID_TEXTMSG_21)), second = heads(text(logic, CLOGIC_ID_TEXTMSG_33));
  EXPECT_EQ(first, "<tr><th></th><th>" + text(logic, CLOGIC_ID_TEXTMSG_21) + "</th><th>" +
                       text(logic, CLOGIC_ID_TEXTMSG_22) + "</th><th>" + text(logic, CLOGIC_ID_TEXTMSG_23) +
                       "</th><th>" + text(logic, CLOGIC_ID_TEXTMSG_24) + "</th>");
  EXPECT_EQ(second, "<tr><th></th><th>" + text(logic, CLOGIC_ID_TEXTMSG_33) + "</th><th>" +
                        text(logic, CLOGIC_ID_TEXTMSG_32) + "</th>");
  EXPECT_EQ(text(logic, CLOGIC_ID_TEXTMSG_21), "Y1");
  EXPECT_EQ(text(logic, CLOGIC_ID_TEXTMSG_33), "Z1");
  // Each input of the first stage names its gate as the page does.
  EXPECT_THAT(page, HasSubstr("<tr><td>1</td><td>Y1</td><td data-p=\"179_1\">"));
  EXPECT_THAT(page, HasSubstr("<tr><td>8</td><td>Y4</td><td data-p=\"179_8\">"));

  // The logic outputs latch (the profile's flags 1): the flags' fixed short names, in every
  // language.
  EXPECT_THAT(pr::cell(page, "187_1"), HasSubstr("QUITT"));
}

// The digital places as their controls show them, with I/O 3 a status input as delivered
// (function 1, pulse rate 1 with exponent 1, change of state, debounce 30 ms): the pulse type
// as its ring, the debounce time the field holds, the meter group's values only where the
// control shows the group, and an output's function as its ring.
TEST_P(SornPrint, TheDigitalPlacesPrintWhatTheirControlsShow) {
  EXPECT_EQ(sim->command("set 3 hold 4119 1 0 1 257 30"), "ok"); // I/O 3 as delivered
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  const auto shown = [](int panel, int control) {
    int visible = 0;
    GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
    return visible != 0;
  };
  const auto trimmedLabel = [](const std::string &t) { return t.substr(std::min(t.size(), t.find_first_not_of(' '))); };
  std::vector<int> places;
  for (int index = 0; index < 24; ++index) {
    const int io = tabPage(cconf, CCONF_ID_TAB, index);
    char name[32] = "";
    if (io > 0 && GetPanelAttribute(io, ATTR_CONSTANT_NAME, name) >= 0 && std::string(name).rfind("CIO", 0) == 0)
      for (int h : pr::childPanelsTopDown(io))
        places.push_back(h);
  }
  ASSERT_EQ(places.size(), 6u);
  std::vector<PrintedRow> rows;
  int inputs = 0, outputs = 0;
  for (int p = 0; p < 6; ++p) {
    const int panel = places[static_cast<std::size_t>(p)];
    char constant[32] = "";
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, constant);
    const std::string kind = constant;
    const auto at = [&](int entry) { return std::to_string(52 + 7 * p + entry); };
    if (kind == "CDIN") {
      ++inputs;
      const std::string rate = shown(panel, CDIN_ID_METER)
                                   ? std::to_string(integer(panel, CDIN_ID_METER)) + " / " +
                                         trimmedLabel(ringLabel(panel, CDIN_ID_V)) + text(panel, CDIN_ID_STRUNIT)
                                   : "";
      rows.insert(rows.end(), {{at(1), ringLabel(panel, CDIN_ID_FUNC)},
                               {at(3), rate},
                               {at(5) + "_1", ringLabel(panel, CDIN_ID_TYPE)},
                               {at(6), std::to_string(integer(panel, CDIN_ID_LEN)) + " ms"}});
    } else if (kind == "CDOUT") {
      ++outputs;
      const bool meter = shown(panel, CDOUT_ID_PULSE);
      rows.insert(rows.end(), {{at(1), ringLabel(panel, CDOUT_ID_FUNCTION)},
                               {at(5) + "_1", ""},
                               {at(6), meter ? std::to_string(integer(panel, CDOUT_ID_LEN)) + " ms" : ""}});
      if (meter)
        rows.push_back({at(3), std::to_string(integer(panel, CDOUT_ID_PULSE)) + " / " +
                                   trimmedLabel(ringLabel(panel, CDOUT_ID_V)) + text(panel, CDOUT_ID_STRU)});
      else
        rows.push_back({at(3), ""});
    }
  }
  EXPECT_GT(inputs, 0);
  EXPECT_GT(outputs, 0);
  expectRows(page, rows);
  // What the device holds at I/O 3, so that a notebook showing the same fault cannot pass.
  EXPECT_EQ(pr::cell(page, "71_1"), english() ? "Change of state" : pr::asUtf8("Zustands\xE4nderung"));
  EXPECT_EQ(pr::cell(page, "72"), "30 ms");
  EXPECT_EQ(pr::cell(page, "69"), "");
}

// The family's map: the notebook control that shows each value cell's parameter (a SornX
// with analog outputs at places 1 and 2, a digital input at 3, a digital output at 4 and
// relays at 5 and 6, as sorn_print.prof holds it).
std::vector<pr::Shows> sornShows() {
  using R = pr::Reads;
  std::vector<pr::Shows> m = {
      {"20", "CDEVINFO", -1, "DESCR", R::Text},
      {"2_1", "CDEVINFO", -1, "DEVTYPE", R::Ring},
      {"21", "CDEVINFO", -1, "TAG", R::Text},
      {"4", "CDEVINFO", -1, "NLB", R::Number},
      {"25_1", "CDEVINFO", -1, "RESPDELAY", R::Ring},
      {"33", "CMEAS", -1, "NETZFORM", R::Ring},
      {"35_1", "CMEAS", -1, "SOURCE", R::Ring},
      {"35_2", "CMEAS", -1, "CONSTFREQ", R::Box},
      {"35_3", "CMEAS", -1, "DIRECTION", R::Box},
      {"35_5", "CMEAS", -1, "UNFILT", R::Box},
      {"35_6", "CMEAS", -1, "AUTOSCALE_U", R::Box},
      {"35_7", "CMEAS", -1, "AUTOSCALE_I", R::Box},
      {"36", "CMEAS", -1, "RATEDFREQ", R::Number, ""},
      {"37", "CMEAS", -1, "URPRIM", R::Lead, nullptr, 1},
      {"37", "CMEAS", -1, "UPUNIT", R::Holds},
      {"38", "CMEAS", -1, "URSEC", R::Lead},
      {"39", "CMEAS", -1, "IRPRIM", R::Lead},
      {"39", "CMEAS", -1, "IPUNIT", R::Holds},
      {"40", "CMEAS", -1, "IRSEC", R::Lead},
      {"41_2", "CMEAS", -1, "UMAX", R::Lead},
      {"42_2", "CMEAS", -1, "IMAX", R::Lead},
      {"43", "CMEAS", -1, "EFF", R::Ring},
      {"44", "CMEAS", -1, "IB", R::Lead},
      {"50", "CMEAN", -1, "SYNC1", R::Value},
      {"176", "CLED", -1, "STRLEDA", R::Text},
      {"177", "CLED", -1, "STRLEDB", R::Text},
      {"191", "CDISPPAR", -1, "BRIGHT", R::Lead},
      {"196", "CDISPPAR", -1, "PREFINDEX", R::Ring},
      {"192", "CDISPPAR", -1, "REFRATE", R::Lead}, // in seconds, as its field shows it
      {"193", "CDISPPAR", -1, "UTC", R::Lead},
      {"194", "CDISPPAR", -1, "REMAINTIME", R::Lead},
      {"195", "CDISPPAR", -1, "BACKTIME", R::Lead},
  };
  // The mean values' quantities and attributes (their controls named in kShows()).
  for (int k = 0; k < 16; ++k) {
    m.push_back({"48_" + std::to_string(k + 1), "CMEAN", -1, nullptr, R::Within});
    m.push_back({"49_" + std::to_string(k + 1), "CMEAN", -1, nullptr, R::Ring});
  }
  // The meters' directions, tariffs and exponents, 1-16 on the first meters page, 17-32 on the
  // second.
  for (int k = 1; k <= 32; ++k)
    for (const char *list : {"166_", "205_", "206_"})
      m.push_back({list + std::to_string(k), k <= 16 ? "CMETERA" : "CMETERB", -1, nullptr, R::Ring});
  // The LED sources, a box a source.
  for (int k = 0; k < 12; ++k) {
    m.push_back({"174_" + std::to_string(k + 1), "CLED", -1, nullptr, R::Mark});
    m.push_back({"175_" + std::to_string(k + 1), "CLED", -1, nullptr, R::Mark});
  }
  // The analog outputs at places 1 and 2 (block 108 + 14 per place).
  for (int p = 0; p < 2; ++p) {
    const auto at = [&](int k) { return std::to_string(108 + 14 * p + k); };
    for (pr::Shows s : std::vector<pr::Shows>{{at(3), "CIO*", p, "MEAS", R::Ring},
                                              // The input points as stored, in the base unit;
                                              // the boxes round them to their decimals.
                                              {at(4), "CIO*", p, "X0", R::Rounds, "UNITX"},
                                              {at(5), "CIO*", p, "X1", R::Rounds, "UNITX"},
                                              {at(6), "CIO*", p, "X2", R::Rounds, "UNITX"},
                                              {at(7), "CIO*", p, "Y0", R::Number, "UNITY"},
                                              {at(8), "CIO*", p, "Y1", R::Number, "UNITY"},
                                              {at(9), "CIO*", p, "Y2", R::Number, "UNITY"},
                                              {at(10), "CIO*", p, "FILT", R::Lead},
                                              {at(12), "CIO*", p, "OFFS", R::Lead},
                                              {at(13), "CIO*", p, "GAIN", R::Lead}})
      m.push_back(s);
  }
  // The digital input at place 3 (block 52 + 7 per place).
  for (pr::Shows s : std::vector<pr::Shows>{{"67", "CIO*", 2, "FUNC", R::Ring},
                                            {"68", "CIO*", 2, "STRUNIT", R::Text},
                                            {"69", "CIO*", 2, "METER", R::Lead},
                                            {"69", "CIO*", 2, "V", R::Holds},
                                            {"71_1", "CIO*", 2, "TYPE", R::Ring},
                                            {"71_2", "CIO*", 2, "FLANKE", R::Ring},
                                            {"72", "CIO*", 2, "LEN", R::Lead}})
    m.push_back(s);
  // The digital output and the relays at places 4 to 6: their functions.
  for (int p = 3; p < 6; ++p)
    m.push_back({std::to_string(52 + 7 * p + 1), "CIO*", p, "FUNCTION", R::Ring});
  return m;
}

// The map, the generated rows' controls named by their cells.
const std::vector<pr::Shows> &kShows() {
  static const std::vector<pr::Shows> map = [] {
    std::vector<pr::Shows> m = sornShows();
    static std::deque<std::string> names;
    static const char *const kMeans[16] = {"11", "12", "13", "14", "15", "16", "17", "18",
                                           "19", "1A", "1B", "1C", "1D", "1E", "1F", "20"};
    for (pr::Shows &s : m) {
      if (s.control)
        continue;
      const std::string cell = s.cell;
      const int list = std::stoi(cell.substr(0, cell.find('_'))), k = std::stoi(cell.substr(cell.find('_') + 1));
      if (list == 48 || list == 49)
        names.push_back((list == 48 ? "MEAN" : "ATTR") + std::string(kMeans[k - 1]));
      else if (list == 166 || list == 205 || list == 206)
        names.push_back((list == 166 ? "ATT" : list == 205 ? "TARIF" : "EXP") + std::to_string(k));
      else if (list == 174 || list == 175)
        names.push_back((list == 174 ? "BA" : "BB") + std::to_string(k - 1));
      s.control = names.back().c_str();
    }
    return m;
  }();
  return map;
}

// What the notebook shows and the printout does not print, and the value cells no setting
// control shows, and why.
std::vector<pr::NotPrinted> sornNotPrinted() {
  std::vector<pr::NotPrinted> n = {
      {"1_*", "each place's module: the device's fitting, read from the device (compared with the device "
              "page's module rings in TheDeviceMeasurementAndMeanPagesPrintAsTheyShow)"},
      {"19", "the notice that the set printed is the delivery defaults: no setting"},
      {"2_2", "the options as the parameter text names them from the type word"},
      {"3", "the inputs as the parameter text abbreviates them from the type word"},
      {"5", "the memory size, read from the device: no setting"},
      {"6", "the device identifier, read from the device: no setting"},
      {"7", "the mains frequency the device measured at the read: no setting"},
      {"8", "a firmware version, read from the device: no setting"},
      {"9", "as 8"},
      {"23", "the Modbus settings: set in their own dialog, not on the notebook"},
      {"24", "as 23"},
      {"25_2", "as 23"},
      {"25_3", "as 23"},
      {"35_4", "the quadrant assignment in the parameter text's letters; the page's box only turns it"},
      {"41", "the voltage range: the secondary and the overrange in % (41_2) give it"},
      {"42", "the current range: the secondary and the overrange in % (42_2) give it"},
      {"46", "the number of mean values: the count of the list that follows"},
      {"51", "the mean interval in seconds: the page's ring names it in minutes (compared in "
             "TheDeviceMeasurementAndMeanPagesPrintAsTheyShow)"},
      {"71_3", "the input's LED mark: the page's ring is a picture without text"},
      {"71_8", "the direction of a place: its control's kind (input or output), no setting"},
      {"165_*", "the meters' quantities in the codes the parameter text fixes (PIN, POUT, QIND, QCAP)"},
      {"168_*", "the limit table: a table, not a setting control (compared row by row in "
                "TheIoLimitAndLogicPagesPrintAsTheyShow)"},
      {"169_*", "as 168"},
      {"170_*", "as 168"},
      {"172", "the float register map's list: the page's list box shows each code with its name"},
      {"179_*", "the logic page: its inputs, gates and switches are picture rings and buttons without text "
                "(the state flags are compared in TheIoLimitAndLogicPagesPrintAsTheyShow)"},
      {"180_*", "as 179"},
      {"181_*", "as 179"},
      {"182_*", "as 179"},
      {"183_*", "as 179"},
      {"184_*", "as 179"},
      {"185_*", "as 179"},
      {"186_*", "as 179"},
      {"187_*", "as 179"},
      {"188_*", "as 179"},
      {"198", "the custom selections: the display page's selection tables (tables, not setting controls)"},
      {"199", "as 198"},
      {"200", "as 198"},
      {"201", "as 198"},
      {"203", "as 198"},
      {"204", "the display activation table: a table (compared in TheIoLimitAndLogicPagesPrintAsTheyShow)"},
      // Controls.
      {"CDEVINFO.DEVTYPE", "printed as the parameter text's model (2_1)"},
      {"CDEVINFO.DATA", "the data bits: always 8, the serial flags word of the parameter list carries none; the "
                        "Modbus section prints the 8 as a fixed row (compared in "
                        "TheDeviceMeasurementAndMeanPagesPrintAsTheyShow)"},
      {"CDEVINFO.INPUTS", "printed as the parameter text's inputs (3)"},
      {"CDEVINFO.OPTION", "printed with the options (2_2)"},
      {"CDEVINFO.MODBUS", "printed with the options (2_2)"},
      {"CDEVINFO.DISPLAY", "printed with the options (2_2)"},
      {"CMEAS.QUADRANT", "printed as the quadrant assignment (35_4)"},
      {"CMEAN.INTERVAL", "printed in seconds (51)"},
      {"CMETERA.ME*", "printed as the meters' codes (165)"},
      {"CMETERB.ME*", "as CMETERA.ME"},
      {"CLOGIC.*", "see 179"},
      {"CLED.STRLEDC", "LED C's designation: the parameter list has no entry of it"},
      {"190_1", "the display mode in the display block's words (\"Reduced\"; the ring: \"Reduced Mode\"; "
                "compared in TheIoLimitAndLogicPagesPrintAsTheyShow)"},
      {"190_2", "automatic scaling as \"auto \" or \"fix \""},
      {"190_3", "the return to the preferred page as \"On \" or \"Off \""},
      {"CDISPPAR.MODE", "see 190_1"},
      {"CDISPPAR.AUTOSCALLE", "see 190_2"},
      {"CDISPPAR.VORZFLAG", "see 190_3"},
      {"CDISPPAR.USERPAGEINDEX", "the user page the selection table shows: a view choice"},
      {"CDISPHARM.HARM", "the harmonics display's highest order: the parameter list has no entry of it"},
      {"CFLOAT.MEASTYPES", "see 172"},
      {"CANOUT.LIN", "the characteristic: printed in the parameter text's words (linear, quadratic)"},
      {"CANOUT.LOLIM", "the limitation: printed as the steps in percent the rings give (a+2, compared in "
                       "TheIoLimitAndLogicPagesPrintAsTheyShow)"},
      {"CANOUT.HILIM", "as LOLIM"},
      {"CANOUT.INV", "the inversion: printed with the characteristic, its word after \", \" (see CANOUT.LIN)"},
      {"CDIN.LED", "see 71_3"},
      {"CDIN.DISPV", "the unit's prefix beside the pulse rate: printed with the rate (69)"},
      {"CDIN.TARIFF", "the meter input's rate toggle: the parameter text gives no part of the settings word "
                      "for it"},
  };
  // The characteristic of each analog output, in the parameter text's words; its limitation as
  // the steps in percent.
  for (int p = 0; p < 2; ++p) {
    n.push_back({std::to_string(108 + 14 * p + 1), "see CANOUT.LIN"});
    n.push_back({std::to_string(108 + 14 * p + 2), "see CANOUT.LOLIM"});
  }
  // A place's block of the other kind is empty: the analog places' digital blocks, the
  // digital places' analog blocks, an output's input settings and meter values while it is
  // no meter pulse output.
  for (int p = 0; p < 6; ++p) {
    const int d = 52 + 7 * p, a = 108 + 14 * p;
    for (const std::string &c : {std::to_string(d + 2), std::to_string(d + 3), std::to_string(d + 5) + "_1",
                                 std::to_string(d + 5) + "_2", std::to_string(d + 5) + "_3", std::to_string(d + 6)})
      if (p != 2)
        n.push_back({c, "a block of a function or a kind the place has not got: printed empty"});
    if (p < 2)
      n.push_back({std::to_string(d + 1), "the digital block of an analog place: printed empty"}),
          n.push_back({std::to_string(d + 5) + "_8", "as the digital block"});
    else if (p != 2)
      n.push_back({std::to_string(d + 5) + "_8", "see 71_8"});
    if (p >= 2)
      for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
        n.push_back({std::to_string(a + k), "the analog block of a digital place: printed empty"});
  }
  return n;
}

// Every value cell is the control of its map row as that control shows it, or excused; every
// setting the notebook shows is a mapped control or excused.
void expectTheNotebooksPrintout(const std::string &page, int cconf, bool english) {
  pr::expectShownAsPrinted(page, cconf, CCONF_ID_TAB, kShows(), english, true);
  std::set<std::string> cells, controls;
  pr::mapped(cconf, CCONF_ID_TAB, kShows(), cells, controls);
  // QXM_ORACLE_DUMP lists the value cells the map has not got, with what the page prints.
  if (std::getenv("QXM_ORACLE_DUMP"))
    for (const std::string &c : pr::valueCells(pr::readText(pr::templateOf(8))))
      if (!cells.count(c))
        std::printf("CELL %s [%s] = '%s'\n", c.c_str(), pr::rowCaption(page, c).c_str(), pr::cell(page, c).c_str());
  int cellCount = 0, controlCount = 0;
  pr::expectEverySettingMapped(pr::readText(pr::templateOf(8)), cconf, cells, controls, sornNotPrinted(), &cellCount,
                               &controlCount);
  EXPECT_GT(cellCount, 0);
  EXPECT_GT(controlCount, 0);
}

TEST_P(SornPrint, EveryValueCellAndEveryShownSettingIsMapped) {
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  expectTheNotebooksPrintout(page, cconf, english());
}

// The same with I/O 3 a status input as delivered (change of state, debounce 30 ms).
TEST_P(SornPrint, EveryValueCellIsItsControlWithAStatusInput) {
  EXPECT_EQ(sim->command("set 3 hold 4119 1 0 1 257 30"), "ok");
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  expectTheNotebooksPrintout(page, cconf, english());
}

// A device whose every printed number holds a value of full float precision, no digit of it
// round (sorn_digits.prof): each printed number reads digit for digit as its field shows it,
// the limit table's thresholds as their cells show them.
class SornPrintDigits : public SornPrint {
protected:
  const char *profile() const override { return "sorn_digits"; }
};

TEST_P(SornPrintDigits, EveryNumberIsPrintedWithTheDigitsItsFieldShows) {
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  expectTheNotebooksPrintout(page, cconf, english());
  const int limits = tabOf("CLIMIT");
  ASSERT_GT(limits, 0);
  pr::expectLimitTablePrinted(page, limits, CLIMIT_ID_TABLE, 8, 169, 170);
  // The device's values as the page shows them (a wrong read cannot pass unseen).
  EXPECT_EQ(pr::cell(page, "169_1"), "21.3579 kV");
  EXPECT_EQ(pr::cell(page, "170_2"), "171.3579 A");
  EXPECT_EQ(pr::cell(page, "170_3"), "-0.0004 MW");
}

INSTANTIATE_TEST_SUITE_P(Languages, SornPrintDigits, ::testing::Values(qxm::core::kLangGerman, qxm::core::kLangEnglish),
                         [](const auto &info) { return info.param == qxm::core::kLangGerman ? "German" : "English"; });

// A printout of a device whose set was never read says that its values are the delivery
// defaults (they would pass for the device's, under its address and name); a set loaded from
// a file or read from the device is printed without the notice.
class SornPrintBeforeARead : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_print"; }
  void TearDown() override {
    convertResetHooks();
    SornHostTest::TearDown();
  }
};

TEST_F(SornPrintBeforeARead, ItSaysItPrintsTheDeliveryDefaultsUntilASetIsLoadedOrRead) {
  const std::string notice = "Not read from the device: the values printed are the delivery defaults";
  openWithDeviceMenu();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  std::string page = pr::printPage(8, FullAddr(0), folder / "out");
  EXPECT_EQ(pr::cell(page, 19), notice);
  EXPECT_THAT(page, HasSubstr("p.unread:has(> span:empty) { display: none; }"));
  // A set saved and loaded again is the file's.
  const std::string file = (folder / "defaults.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(deviceType(), QXM_PARAM_SET, file.c_str()), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(deviceType(), QXM_PARAM_SET, file.c_str(), &parType), 0);
  EXPECT_EQ(pr::cell(pr::printPage(8, FullAddr(0), folder / "out"), 19), "");
  // A new record holds the defaults again, until its set is read.
  ASSERT_EQ(DeviceRemoveDevice(deviceType(), FullAddr(0)), 0);
  ASSERT_EQ(DeviceNewDevice(deviceType(), FullAddr(0), systemBusInfo.entries[0].Version,
                            systemBusInfo.entries[0].Description),
            0);
  DeviceSetDevice(deviceType(), FullAddr(0));
  EXPECT_EQ(pr::cell(pr::printPage(8, FullAddr(0), folder / "out"), 19), notice);
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
  EXPECT_EQ(pr::cell(pr::printPage(8, FullAddr(0), folder / "out"), 19), "");
}

// A printout made straight after the read, before the notebook was ever shown, prints every
// cell as the printout made once the notebook is shown, for devices of several settings, in
// either language.
class SornPrintUnshown : public SornHostTest, public ::testing::WithParamInterface<pr::PrintedDevice> {
protected:
  const char *profile() const override { return GetParam().profile; }
  void TearDown() override {
    convertResetHooks();
    SornHostTest::TearDown();
  }
};

TEST_P(SornPrintUnshown, EveryCellIsPrintedAsOnceTheNotebookIsShown) {
  ASSERT_GE(sprachChangeLanguage(GetParam().language, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  openDeviceInHostWindow();
  ASSERT_FALSE(HasFatalFailure());
  pr::expectPrintedAsOnceShown(8, FullAddr(0), folder,
                               [this] { EXPECT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), 0), 0); });
}

INSTANTIATE_TEST_SUITE_P(Devices, SornPrintUnshown,
                         ::testing::Values(pr::PrintedDevice{"sorn_print", qxm::core::kLangGerman},
                                           pr::PrintedDevice{"sorn_print", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_f", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_io", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_label", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_limit", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_logic", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_meterconf", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"sorn_slots", qxm::core::kLangEnglish}),
                         pr::printedDeviceName);

INSTANTIATE_TEST_SUITE_P(Languages, SornPrint, ::testing::Values(qxm::core::kLangGerman, qxm::core::kLangEnglish),
                         [](const ::testing::TestParamInfo<int> &i) {
                           return i.param == qxm::core::kLangEnglish ? std::string("English") : std::string("German");
                         });

} // namespace
