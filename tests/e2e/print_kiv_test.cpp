// The Kiv printout end to end: the host reads a simulated Kiv device whose device information
// is away from the delivery state, prints its configuration with the family's template, and
// every row of the device-information section is the notebook control it comes from: its
// value in the form the page or the driver's printout text gives it, and its caption the
// page's own, in the page's language.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "print_page.h"
#include "qxm/control_named.h"
#include "qxm/sys/encoding.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
// Only the generated id constants of the page: the ids the layer hands out.
#include <qxm/kiv/panels/panels.h>

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <tuple>
#include <deque>
#include <map>
#include <string>

using namespace qxm::host;
using namespace qxm::test;
namespace pr = qxm::test::print;

namespace {

class KivPrint : public KivHostTest, public ::testing::WithParamInterface<int> {
protected:
  const char *profile() const override { return "kiv_print"; }
  int page = 0, frame = 0;
  std::string printed;

  void SetUp() override {
    KivHostTest::SetUp();
    ASSERT_GE(sprachChangeLanguage(GetParam(), QXM_STAGE_DIR), 0);
    ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
    openDeviceInHostWindow();
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    frame = GetActivePanel();
    page = notebookPage(frame, "CDEVINFO");
    ASSERT_GT(page, 0);
    printed = pr::printPage(kKivType, FullAddr(0), folder / "out");
    ASSERT_FALSE(printed.empty());
  }
  void TearDown() override {
    convertResetHooks();
    KivHostTest::TearDown();
  }
  static std::string utf8(const std::string &text) { return qxm::sys::toUtf8(text, qxm::sys::CodePage::Windows1252); }
  std::string ctrlText(int control) const {
    std::string t;
    GetCtrlVal(page, control, &t);
    return t;
  }
  std::string ringLabel(int control) const {
    int index = -1;
    std::string label;
    GetCtrlIndex(page, control, &index);
    GetLabelFromIndex(page, control, index, &label);
    return label;
  }
  static std::string ctrlTextOf(int panel, const std::string &name) {
    std::string t;
    GetCtrlVal(panel, qxm::test::ctrlNamed(panel, name), &t);
    return t;
  }
  int ctrlInt(int control) const {
    int v = 0;
    GetCtrlVal(page, control, &v);
    return v;
  }
};

// How a control's state reads in the printout.
enum class Shown {
  Text,       // a text or text box: its text
  Unsigned,   // a numeric: its value in decimal
  Hex,        // a numeric: its value in hexadecimal ("%8X ")
  Ring,       // a ring: its item's label
  Box,        // a check box through the bit function: "x" or "-"
  ModuleKind, // the kind ring of a slot: the driver's name of the kind
  Display,    // the display ring: the displays fitted ("1", "2", "1+2")
  Protection, // the password box: "active" or "inactive"
};
struct PrintedRow {
  const char *cell;
  int control;
  Shown shown;
  // The caption: the page's texts that head the control, joined by a blank (0: none); or,
  // with no text, the control's label.
  int caption, caption2;
  const char *device; // what the device of kiv_print holds, as printed
};
const PrintedRow kRows[] = {
    {"19", CDEVINFO_ID_DEVID, Shown::Hex, 0, 0, "75BCD15"},
    {"35", CDEVINFO_ID_DESCR, Shown::Text, CDEVINFO_ID_STRDESCR, 0, "Feeder 12"},
    {"8", CDEVINFO_ID_VERIN, Shown::Text, CDEVINFO_ID_STRIN, 0, "1.03"},
    {"9", CDEVINFO_ID_VERVAL, Shown::Text, CDEVINFO_ID_STRAUSW, 0, "1.37"},
    {"10", CDEVINFO_ID_VERBUS, Shown::Text, CDEVINFO_ID_STRBUS2, 0, "1.04"},
    {"11", CDEVINFO_ID_VERIO1, Shown::Text, CDEVINFO_ID_STRIO1, CDEVINFO_ID_STRIO1_2, "1.05"},
    {"12", CDEVINFO_ID_VERIO2, Shown::Text, CDEVINFO_ID_STRIO2, CDEVINFO_ID_STRIO2_2, "1.06"},
    {"13", CDEVINFO_ID_VERIO3, Shown::Text, CDEVINFO_ID_STRIO3, CDEVINFO_ID_STRIO3_2, "1.07"},
    {"14", CDEVINFO_ID_VERIO4, Shown::Text, CDEVINFO_ID_STRIO4, CDEVINFO_ID_STRIO4_2, "1.08"},
    {"15", CDEVINFO_ID_VERDISP1, Shown::Text, CDEVINFO_ID_STRDISP1, 0, "2.03"},
    {"16", CDEVINFO_ID_VERDISP2, Shown::Text, CDEVINFO_ID_STRDISP2, 0, "2.01"}, // minor 101
    {"20", CDEVINFO_ID_DEVADDR, Shown::Unsigned, CDEVINFO_ID_STRDEVADDR, 0, "3"},
    {"21", CDEVINFO_ID_BAUD, Shown::Ring, CDEVINFO_ID_STRBAUD, 0, "38400"},
    {"22_1", CDEVINFO_ID_PARITY, Shown::Ring, CDEVINFO_ID_STRPARITY, 0, "even"},
    {"22_2", CDEVINFO_ID_STOP, Shown::Ring, CDEVINFO_ID_STRSTOP, 0, "2"},
    {"6_1", CDEVINFO_ID_EN7, Shown::Box, CDEVINFO_ID_STRLOGGER, 0, "x"},
    {"6_2", CDEVINFO_ID_EN8, Shown::Box, CDEVINFO_ID_STROPLIST, 0, "-"},
    {"6_3", CDEVINFO_ID_EN9, Shown::Box, CDEVINFO_ID_STRNETZ, 0, "-"},
    {"6_4", CDEVINFO_ID_EN10, Shown::Box, CDEVINFO_ID_STRSTOER, 0, "-"},
    {"6_5", CDEVINFO_ID_EN11, Shown::Box, CDEVINFO_ID_STRRTC, 0, "x"},
    {"6_6", CDEVINFO_ID_EN12, Shown::Box, CDEVINFO_ID_STRFLASH, 0, "x"},
    {"6_7", CDEVINFO_ID_EN13, Shown::Box, CDEVINFO_ID_STRRELAIS, 0, "x"},
    {"6_8", CDEVINFO_ID_EN14, Shown::Box, CDEVINFO_ID_STRNULL, 0, "x"},
    {"0", CDEVINFO_ID_IOTYPE1, Shown::ModuleKind, CDEVINFO_ID_STRIO5, CDEVINFO_ID_STR1, "ANOUT"},
    {"1", CDEVINFO_ID_IOTYPE2, Shown::ModuleKind, CDEVINFO_ID_STRIO6, CDEVINFO_ID_STR2, "ANIN"},
    {"2", CDEVINFO_ID_IOTYPE3, Shown::ModuleKind, CDEVINFO_ID_STRIO7, CDEVINFO_ID_STR3, "DIN"},
    {"3", CDEVINFO_ID_IOTYPE4, Shown::ModuleKind, CDEVINFO_ID_STRIO8, CDEVINFO_ID_STR4, "DOUT"},
    {"4", CDEVINFO_ID_DISPTYPE, Shown::Display, CDEVINFO_ID_STRDISPLAY, 0, "1+2"},
    {"23", CDEVINFO_ID_ACTIVE, Shown::Protection, CDEVINFO_ID_STRPASSW, 0, "inactive"},
};

TEST_P(KivPrint, TheDeviceInformationRowsAreThePagesControlsWithTheirCaptions) {
  for (const char *token : {"[PARS_", "[VAL__", "[NAME__", "[IDLA_", "[FUNC_"})
    EXPECT_EQ(printed.find(token), std::string::npos) << token;
  static const std::map<int, std::string> kKinds = {{1, "ANOUT"}, {2, "ANIN"}, {3, "DIN"}, {4, "DOUT"}, {5, "HVIN"}};
  static const std::map<int, std::string> kDisplays = {{1, "1"}, {2, "2"}, {3, "1+2"}};
  const bool german = GetParam() == qxm::core::kLangGerman;
  for (const PrintedRow &row : kRows) {
    SCOPED_TRACE(row.cell);
    std::string expected;
    switch (row.shown) {
    case Shown::Text: expected = ctrlText(row.control); break;
    case Shown::Unsigned: {
      unsigned v = 0;
      GetCtrlVal(page, row.control, &v);
      expected = std::to_string(v);
      break;
    }
    case Shown::Hex: {
      unsigned v = 0;
      GetCtrlVal(page, row.control, &v);
      char hex[16];
      std::snprintf(hex, sizeof hex, "%8X ", v);
      expected = hex;
      break;
    }
    case Shown::Ring: expected = ringLabel(row.control); break;
    case Shown::Box: expected = ctrlInt(row.control) ? "x" : "-"; break;
    case Shown::ModuleKind: expected = kKinds.at(ctrlInt(row.control)); break;
    case Shown::Display: expected = kDisplays.at(ctrlInt(row.control)); break;
    case Shown::Protection: expected = ctrlInt(row.control) ? "active" : "inactive"; break;
    }
    EXPECT_EQ(pr::trimmed(pr::cell(printed, row.cell)), pr::trimmed(utf8(expected)));
    // The device's values, not the page's initial ones.
    EXPECT_EQ(pr::trimmed(expected), std::string(row.device));
    std::string caption;
    if (row.caption == 0)
      GetCtrlAttribute(page, row.control, ATTR_LABEL_TEXT, &caption);
    else
      caption = ctrlText(row.caption) + (row.caption2 ? " " + ctrlText(row.caption2) : std::string());
    EXPECT_EQ(pr::rowCaption(printed, row.cell), utf8(caption));
  }
  // A box prints through its class in the page's words for a set and a clear box.
  EXPECT_THAT(printed, ::testing::HasSubstr(std::string("td.box-x::after { content: \"") + (german ? "Ein" : "On")));
  EXPECT_THAT(printed, ::testing::HasSubstr("<td class=\"box--\" data-p=\"6_2\">-</td>"));
  // The data bits are always 8 on the page.
  EXPECT_THAT(printed, ::testing::HasSubstr(utf8(ctrlText(CDEVINFO_ID_STRDATA)) + "</td><td>" +
                                            ringLabel(CDEVINFO_ID_DATA) + "</td>"));
  // The rights of users 1 to 3, one row each: the captions of the rights panel's boxes that are
  // set, in the page's language (the device's 0x0003, 0x0010 and 0x0404).
  const char *rights[2][3] = {
      {"Configuration, Real-time clock", "Manipulation Meters", "Limits, Acknowledgement Alarms"},
      {"Konfiguration, Echtzeituhr", "Manipulation Z\xC3\xA4hler", "Grenzwerte, Quittierung Alarme"}};
  for (int u = 0; u < 3; ++u) {
    const std::string n = std::to_string(24 + u);
    EXPECT_EQ(pr::trimmed(pr::cell(printed, n)), rights[german ? 1 : 0][u]);
    EXPECT_EQ(pr::rowCaption(printed, n),
              std::string(german ? "Zugriffsberechtigung " : "Access rights ") + std::to_string(u + 1));
  }
}

// A control of a page by its constant name; 0 when the page has none.
int controlNamed(int panel, const std::string &name) { return qxm::test::ctrlNamed(panel, name); }

// The channel descriptions, each under its slot and channel, as the slot's page shows them;
// a channel the module has not got (the third of an analog module) prints no row.
TEST_P(KivPrint, EveryChannelDescriptionIsItsSlotPagesField) {
  const struct {
    const char *page;
    int channels;
  } slots[] = {{"CANOUT", 2}, {"CANIN", 2}, {"CDIN", 3}, {"CDOUT", 3}};
  for (int s = 0; s < 4; ++s) {
    const int slotPage = notebookPage(frame, slots[s].page);
    ASSERT_GT(slotPage, 0) << slots[s].page;
    for (int c = 0; c < 3; ++c) {
      const std::string n = std::to_string(60 + 3 * s + c);
      SCOPED_TRACE(n);
      if (c >= slots[s].channels) {
        EXPECT_EQ(pr::cell(printed, n), "");
        continue;
      }
      const int field = controlNamed(slotPage, "DESCR" + std::to_string(c + 1));
      ASSERT_GT(field, 0);
      std::string shown;
      GetCtrlVal(slotPage, field, &shown);
      EXPECT_EQ(pr::cell(printed, n), utf8(shown));
      EXPECT_EQ(shown, "I/O " + std::to_string(s + 1) + " C" + std::to_string(c + 1));
      EXPECT_THAT(pr::rowCaption(printed, n),
                  ::testing::EndsWith(" I/O " + std::to_string(s + 1) + " C" + std::to_string(c + 1)));
    }
  }
}

// Each slot's section shows only the rows of the module its notebook page edits: the rows of
// every other module kind stand in groups the page hides, whichever browser shows it (no row
// of another module with an empty value and a caption cut to its channel).
TEST_P(KivPrint, EachSlotShowsOnlyTheRowsOfTheModuleItsPageEdits) {
  const struct {
    const char *page, *kind;
  } slots[] = {{"CANOUT", "ANOUT"}, {"CANIN", "ANIN"}, {"CDIN", "DIN"}, {"CDOUT", "DOUT"}};
  const struct {
    const char *kind;
    int first, last; // the kind's entries within a slot's block (slot 1's numbers)
  } kinds[] = {{"ANOUT", 76, 96}, {"ANIN", 97, 113}, {"DIN", 114, 126}, {"DOUT", 127, 142}, {"HVIN", 143, 148}};
  for (int s = 0; s < 4; ++s) {
    ASSERT_GT(notebookPage(frame, slots[s].page), 0) << slots[s].page;
    int shownCells = 0;
    for (std::size_t at = printed.find("<tbody class=\"kind k-"); at != std::string::npos;
         at = printed.find("<tbody class=\"kind k-", at + 1)) {
      const std::size_t clsStart = at + std::strlen("<tbody class=\""), clsEnd = printed.find('"', clsStart);
      const std::string cls = printed.substr(clsStart, clsEnd - clsStart); // "kind k-X is-Y"
      const std::string group = printed.substr(clsEnd, printed.find("</tbody>", clsEnd) - clsEnd);
      const std::string kind = cls.substr(7, cls.find(' ', 7) - 7), is = cls.substr(cls.find(" is-") + 4);
      for (std::size_t c = group.find("data-p=\""); c != std::string::npos; c = group.find("data-p=\"", c + 1)) {
        const int n = std::stoi(group.substr(c + 8)) - 77 * s;
        if (n < 76 || n > 148)
          continue; // another slot's group
        SCOPED_TRACE("slot " + std::to_string(s + 1) + ", entry " + std::to_string(n));
        EXPECT_EQ(is, slots[s].kind) << "the slot's fitting as the group's class names it";
        for (const auto &k : kinds) {
          if (n >= k.first && n <= k.last) {
            EXPECT_EQ(kind, k.kind);
          }
        }
        if (kind == is)
          ++shownCells;
      }
    }
    EXPECT_GT(shownCells, 0) << "slot " << s + 1 << " shows no row of its module";
  }
  EXPECT_THAT(printed, ::testing::HasSubstr("tbody.kind { display: none; }"));
}

// Whether a value cell stands in an I/O slot's group of another module kind than the slot's
// ("kind k-X is-Y" with X not Y), which the page does not show.
bool inHiddenGroup(const std::string &page, const std::string &cell) {
  const std::size_t at = page.find("data-p=\"" + cell + "\"");
  const std::size_t group = page.rfind("<tbody class=\"kind k-", at);
  if (at == std::string::npos || group == std::string::npos || page.find("</tbody>", group) < at)
    return false;
  const std::size_t start = group + std::strlen("<tbody class=\"kind k-");
  const std::string cls = page.substr(start, page.find('"', start) - start); // "X is-Y"
  const std::size_t is = cls.find(" is-");
  return is != std::string::npos && cls.substr(0, is) != cls.substr(is + 4);
}

// How a configuration page's control reads in the printout.
enum class Reads {
  Number,    // a numeric: its value with the control's decimals, then the unit
  Held,      // printed as the record holds it (the row's device text; the page shows it otherwise)
  Within,    // a ring whose item holds the printed text (a quantity's short name)
  Value,     // a ring whose value is printed as a number, "-" for 0
  Record,    // a numeric printed as the record holds it (the row's device text): the control
             // shows that value rounded to its decimals, in the unit beside it
  Ring,      // a ring: its item's label, then the unit
  Box,       // a check box: "On" or "Off" in the page's language
  Picture,   // a picture ring: its item's number
  Attribute, // a mean's attribute ring: its label where the page shows it, else nothing
};
// Where the unit beside a value comes from.
enum class Unit { None, Text, Label };
struct PageRow {
  const char *cell;
  const char *page;    // the notebook page's constant name
  const char *control; // the value's control
  Reads reads;
  Unit unitFrom;
  const char *unit;    // the unit's control (Text), or "" (Label: the value control's label)
  const char *caption; // the text control that captions the row ("" : the value control's label; nullptr: none)
  const char *device;  // what the device of kiv_print holds, as the page shows it in English (nullptr: not checked)
};
const PageRow kPageRows[] = {
    // the measurement settings word, one row per control
    {"38_1", "CMEAS", "SOURCE", Reads::Ring, Unit::None, nullptr, "STRFREQINP", "Automatic"},
    {"38_2", "CMEAS", "DIRECTION", Reads::Box, Unit::None, nullptr, "", "On"},
    {"38_3", "CMEAS", "NORMAL", Reads::Box, Unit::None, nullptr, "", "Off"},
    {"38_4", "CMEAS", "QUADRANT", Reads::Picture, Unit::None, nullptr, "STRQUADR", "2"},
    {"38_5", "CMEAS", "UNFILT", Reads::Box, Unit::None, nullptr, "", "On"},
    {"38_6", "CMEAS", "CONSTFREQ", Reads::Box, Unit::None, nullptr, "", "On"},
    // the device-information page's frequency range and current inputs
    {"6_10", "CDEVINFO", "FREQ", Reads::Ring, Unit::None, nullptr, nullptr, " 10 ..  70 Hz"},
    {"6_13", "CDEVINFO", "INPITYPE", Reads::Ring, Unit::None, nullptr, "STRCURRINPUT", "0..5 V"},
    // analog output channel 1: the points as their fields show them (two places) and the units
    // beside them, the settling times in whole milliseconds
    {"80", "CANOUT", "X10", Reads::Record, Unit::Text, "UNITX1", nullptr, "0.00 V"},
    {"81", "CANOUT", "X11", Reads::Record, Unit::Text, "UNITX1", nullptr, "103.92 V"},
    {"82", "CANOUT", "X12", Reads::Record, Unit::Text, "UNITX1", nullptr, "207.85 V"},
    {"83", "CANOUT", "Y10", Reads::Record, Unit::Text, "UNITY1", nullptr, "1.25 mA"},
    {"84", "CANOUT", "Y11", Reads::Record, Unit::Text, "UNITY1", nullptr, "10.00 mA"},
    {"85", "CANOUT", "Y12", Reads::Record, Unit::Text, "UNITY1", nullptr, "18.75 mA"},
    {"86", "CANOUT", "FILT1", Reads::Record, Unit::Label, "", nullptr, "0.25 s"},
    {"182", "CANIN", "FILT1", Reads::Record, Unit::Label, "", nullptr, "0.025 s"},
    // digital input channel 1's pulse constant, digital output channel 1's pulse rate
    {"362", "CDOUT", "PULSE1", Reads::Number, Unit::Text, "STRU1", nullptr, "500.00 Pulses / kWh"},
    // logic path 1's output, by the output list's channel name, and its delays
    {"457_1", "CLOGIC", "DOUT", Reads::Held, Unit::None, nullptr, nullptr, "DOUT3 C1"}, // the list's I/O 4 C2
    {"458_1", "CLOGIC", "DELAYON", Reads::Record, Unit::Text, "TEXTMSG_7", nullptr, "2.5 s"},
    {"459_1", "CLOGIC", "DELAYOFF", Reads::Record, Unit::Text, "TEXTMSG_16", nullptr, "0.0 s"},
    // the means: each entry's quantity and attribute, the synchronisation and the interval; an
    // IEC 61850 device averages the fixed set of its network form (4: P to S3, U1N to UNE, I1 to
    // IN), group 2 with group 1's synchronisation and interval, whatever its mean block holds
    {"49_1", "CMEAN", "MEAN11", Reads::Within, Unit::None, nullptr, nullptr, "P"},
    {"51_1", "CMEAN", "ATTR11", Reads::Attribute, Unit::None, nullptr, nullptr, "incoming"},
    {"49_2", "CMEAN", "MEAN12", Reads::Within, Unit::None, nullptr, nullptr, "P1"},
    {"51_2", "CMEAN", "ATTR12", Reads::Attribute, Unit::None, nullptr, nullptr, "incoming"},
    {"49_9", "CMEAN", "MEAN19", Reads::Within, Unit::None, nullptr, nullptr, "S"},
    {"51_9", "CMEAN", "ATTR19", Reads::Attribute, Unit::None, nullptr, nullptr, ""},
    {"49_12", "CMEAN", "MEAN1C", Reads::Within, Unit::None, nullptr, nullptr, "S3"},
    {"54_1", "CMEAN", "MEAN21", Reads::Within, Unit::None, nullptr, nullptr, nullptr},
    {"54_2", "CMEAN", "MEAN22", Reads::Within, Unit::None, nullptr, nullptr, "U1N"},
    {"56_2", "CMEAN", "ATTR22", Reads::Attribute, Unit::None, nullptr, nullptr, ""},
    {"52", "CMEAN", "SYNC1", Reads::Value, Unit::None, nullptr, nullptr, "7"},
    {"53", "CMEAN", "T1", Reads::Ring, Unit::Text, "SEC", nullptr, "900 s"},
    {"57", "CMEAN", "SYNC2", Reads::Value, Unit::None, nullptr, nullptr, "7"},
    {"58", "CMEAN", "T2", Reads::Ring, Unit::Text, "SEC_2", nullptr, "900 s"},
};

// Every row above prints what its page's control shows: a number with the control's
// decimals and the unit beside it, a ring's item, a box's "On" or "Off", under the page's
// caption, in the page's language.
TEST_P(KivPrint, TheSettingsRowsAreThePagesControlsWithTheirDecimalsAndUnits) {
  const bool german = GetParam() == qxm::core::kLangGerman;
  for (const PageRow &row : kPageRows) {
    SCOPED_TRACE(row.cell);
    const int panel = notebookPage(frame, row.page);
    ASSERT_GT(panel, 0) << row.page;
    const int control = controlNamed(panel, row.control);
    ASSERT_GT(control, 0) << row.control;
    std::string expected;
    switch (row.reads) {
    case Reads::Number:
    case Reads::Record: expected = pr::shownNumber(panel, control); break;
    case Reads::Value: {
      int v = 0;
      GetCtrlVal(panel, control, &v);
      expected = v == 0 ? "-" : std::to_string(v);
      break;
    }
    case Reads::Held: expected = row.device; break;
    case Reads::Attribute: {
      int visible = 1;
      GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
      if (!visible)
        break;
      [[fallthrough]];
    }
    case Reads::Ring:
    case Reads::Within: {
      int index = -1;
      GetCtrlIndex(panel, control, &index);
      GetLabelFromIndex(panel, control, index, &expected);
      if (row.reads == Reads::Within) {
        const std::string cell = pr::trimmed(pr::cell(printed, row.cell));
        EXPECT_TRUE((!cell.empty() && utf8(expected).find(cell) != std::string::npos) ||
                    (pr::trimmed(expected) == "---" && cell.empty()))
            << cell << " / " << expected;
        expected = cell;
      }
      break;
    }
    case Reads::Box: {
      int on = 0;
      GetCtrlVal(panel, control, &on);
      expected = on ? (german ? "Ein" : "On") : (german ? "Aus" : "Off");
      break;
    }
    case Reads::Picture: {
      int index = -1;
      GetCtrlIndex(panel, control, &index);
      expected = std::to_string(index + 1);
      break;
    }
    }
    std::string unit;
    if (row.unitFrom == Unit::Text)
      GetCtrlVal(panel, controlNamed(panel, row.unit), &unit);
    else if (row.unitFrom == Unit::Label)
      GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &unit);
    unit = pr::trimmed(unit);
    if (!unit.empty())
      expected += " " + unit;
    if (row.reads == Reads::Record) {
      const auto shown = pr::scaled(utf8(expected));
      auto printedValue = pr::scaled(pr::cell(printed, row.cell));
      int decimals = 0;
      GetCtrlAttribute(panel, control, ATTR_PRECISION, &decimals);
      const double digit = std::pow(10.0, -decimals) * (shown.first == 0 ? 1 : shown.first / pr::number(expected));
      EXPECT_EQ(printedValue.second, shown.second) << expected;
      EXPECT_NEAR(printedValue.first, shown.first, std::abs(digit) / 2 + 1e-9) << expected;
      expected = row.device;
    }
    // Blanks inside a ring's item are the item's; around the value the page's box has none.
    EXPECT_EQ(pr::trimmed(pr::cell(printed, row.cell)), utf8(pr::trimmed(expected)));
    if (row.device && !german) {
      EXPECT_EQ(pr::trimmed(expected), pr::trimmed(row.device)) << "the device's value, not the page's initial one";
    }
    if (row.caption) {
      std::string caption;
      if (*row.caption)
        GetCtrlVal(panel, controlNamed(panel, row.caption), &caption);
      else
        GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &caption);
      EXPECT_EQ(pr::rowCaption(printed, row.cell), utf8(pr::trimmed(caption)));
    }
  }
  // The means' synchronisation and interval rows under the page's headings, with their interval.
  const int mean = notebookPage(frame, "CMEAN");
  for (const auto &[cell, heading, interval] :
       std::vector<std::tuple<std::string, std::string, std::string>>{{"52", "STRSYNC1", "t1"},
                                                                      {"53", "STRINTERV1", "t1"},
                                                                      {"57", "STRSYNC2", "t2"},
                                                                      {"58", "STRINTERV2", "t2"}}) {
    std::string caption;
    GetCtrlVal(mean, controlNamed(mean, heading), &caption);
    EXPECT_EQ(pr::rowCaption(printed, cell), utf8(pr::trimmed(caption)) + " " + interval) << cell;
  }
  // A mean entry without a quantity prints no row: its quantity cell is the one the row hides by.
  EXPECT_THAT(printed, ::testing::HasSubstr("<td class=\"q\" data-p=\"49_1\">"));
}

// The digital output slot (I/O 4) channel by channel as the channel holds it: no text for the
// reserved word, the meter by its short name, the pulse rate per unit without a prefix, the
// output word's length and kind, whatever the channel's function; the analog output's quantity
// as its ring, "---" for none.
TEST_P(KivPrint, TheOutputChannelsPrintWhatTheyHold) {
  const int dout = notebookPage(frame, "CDOUT");
  ASSERT_GT(dout, 0);
  const auto ring = [](int panel, const std::string &name) {
    const int control = controlNamed(panel, name);
    int index = -1;
    std::string label;
    GetCtrlIndex(panel, control, &index);
    GetLabelFromIndex(panel, control, index, &label);
    return label;
  };
  int meters = 0;
  for (int ch = 0; ch < 3; ++ch) {
    const std::string n = std::to_string(ch + 1);
    SCOPED_TRACE("C" + n);
    const int first = 359 + 5 * ch; // the reserved word; meter, rate and output word behind it
    EXPECT_EQ(pr::cell(printed, first), "");
    EXPECT_THAT(pr::cell(printed, first + 4),
                ::testing::StartsWith(pr::shownNumber(dout, controlNamed(dout, "LEN" + n)) + " ms"));
    int shown = 0;
    GetCtrlAttribute(dout, controlNamed(dout, "PULSE" + n), ATTR_VISIBLE, &shown);
    if (!shown)
      continue;
    ++meters;
    // As the page shows it: the rate per the meter's unit with its prefix (kWh; the channel
    // holds it per Wh), then the text beside the field.
    const std::string unit = pr::trimmed(ctrlTextOf(dout, "STRU" + n));
    EXPECT_EQ(pr::trimmed(pr::cell(printed, first + 3)),
              pr::shownNumber(dout, controlNamed(dout, "PULSE" + n)) + " " + pr::asUtf8(unit));
    EXPECT_FALSE(pr::trimmed(pr::cell(printed, first + 1)).empty()) << "the meter's short name";
  }
  EXPECT_GT(meters, 0);
  const int anout = notebookPage(frame, "CANOUT");
  ASSERT_GT(anout, 0);
  // The quantity by its symbol, which ends the ring's item ("Voltage U1N"); "---" for none.
  for (const auto &[cell, meas] : {std::pair{78, "MEAS1"}, std::pair{88, "MEAS2"}}) {
    EXPECT_FALSE(pr::cell(printed, cell).empty()) << cell;
    EXPECT_THAT(utf8(ring(anout, meas)), ::testing::EndsWith(pr::cell(printed, cell))) << cell;
  }
}

// The digital input slot (I/O 3) channel by channel: the unit word's text as the page's unit
// text shows it and the pulse constant as stored, whatever the channel's function (the channels
// of kiv_print synchronise or give a state, and the page hides their meter group).
TEST_P(KivPrint, AnInputChannelPrintsItsUnitAndPulseConstantAsHeld) {
  const int din = notebookPage(frame, "CDIN");
  ASSERT_GT(din, 0);
  for (int ch = 0; ch < 3; ++ch) {
    SCOPED_TRACE("C" + std::to_string(ch + 1));
    const int unit = 269 + 4 * ch; // the channel's unit, its pulse constant behind it
    EXPECT_EQ(pr::trimmed(pr::cell(printed, unit)),
              utf8(pr::trimmed(ctrlTextOf(din, "STRUNIT" + std::to_string(ch + 1)))));
    EXPECT_FALSE(std::isnan(pr::number(pr::cell(printed, unit + 1)))) << pr::cell(printed, unit + 1);
  }
}

// A logic path's source prints in its coded form, the kind's letters and the number the page's
// index list shows: path 1 of kiv_print takes limit 1 (a printed "[" is escaped).
TEST_P(KivPrint, ALogicSourcesNumberIsThePagesIndexListsItem) {
  const int logic = notebookPage(frame, "CLOGIC");
  ASSERT_GT(logic, 0);
  const int kind = controlNamed(logic, "TYP1"), index = controlNamed(logic, "IND1");
  int shownKind = -1;
  GetCtrlVal(logic, kind, &shownKind);
  EXPECT_EQ(shownKind, 1) << "a limit";
  int item = -1;
  std::string number;
  GetCtrlIndex(logic, index, &item);
  GetLabelFromIndex(logic, index, item, &number);
  EXPECT_EQ(number, "1");
  EXPECT_EQ(pr::cell(printed, "452_1"), "LIM &#91;" + number + " ]");
}

// The analog output's options as its page shows them, channel by channel: each curve box "On"
// or "Off" under the box's own label, and the limitation as the page's two slides show it,
// each end with the output's unit beside it, under the page's heading. Channel 2's lower end
// lies below what the lower slide offers for a 0-20 mA output, and the page shows it all the
// same.
TEST_P(KivPrint, TheAnalogOutputsOptionsAreItsBoxesAndSlides) {
  const bool german = GetParam() == qxm::core::kLangGerman;
  const int out = notebookPage(frame, "CANOUT");
  ASSERT_GT(out, 0);
  const auto text = [out](const std::string &name) {
    std::string t;
    GetCtrlVal(out, controlNamed(out, name), &t);
    return pr::trimmed(t);
  };
  const auto slide = [out](const std::string &name) {
    const int ring = controlNamed(out, name);
    int index = -1;
    std::string label;
    GetCtrlIndex(out, ring, &index);
    GetLabelFromIndex(out, ring, index, &label);
    return pr::trimmed(label);
  };
  const struct {
    const char *boxes[3]; // linear, square law, inverse as the device holds them (English)
    const char *limitation;
  } kDevice[] = {{{"On", "Off", "Off"}, "1.2 mA ... 22.8 mA"}, {{"Off", "Off", "On"}, "-0.8 mA ... 16.0 mA"}};
  for (int ch = 0; ch < 2; ++ch) {
    const std::string k = std::to_string(ch + 1), n = std::to_string(77 + 10 * ch), suffix = " C" + k;
    SCOPED_TRACE("channel " + k);
    const char *const boxes[] = {"LIN", "QUAD", "INV"};
    for (int b = 0; b < 3; ++b) {
      const std::string part = n + "_" + std::to_string(b + 1);
      const int box = controlNamed(out, boxes[b] + k);
      ASSERT_GT(box, 0) << boxes[b];
      int on = 0;
      GetCtrlVal(out, box, &on);
      EXPECT_EQ(pr::trimmed(pr::cell(printed, part)), on ? (german ? "Ein" : "On") : (german ? "Aus" : "Off"));
      EXPECT_STREQ(on ? "On" : "Off", kDevice[ch].boxes[b]) << boxes[b] << ": the device's flags";
      std::string label;
      GetCtrlAttribute(out, box, ATTR_LABEL_TEXT, &label);
      EXPECT_EQ(pr::rowCaption(printed, part), utf8(pr::trimmed(label)) + suffix);
    }
    const std::string shown =
        slide("LOLIM" + k) + " " + text("BUN" + k + "1") + " ... " + slide("HILIM" + k) + " " + text("BUN" + k + "2");
    EXPECT_EQ(pr::trimmed(pr::cell(printed, n + "_4")), utf8(shown));
    EXPECT_EQ(shown, kDevice[ch].limitation);
    EXPECT_EQ(pr::rowCaption(printed, n + "_4"), utf8(text("BEG" + k)) + suffix);
  }
}

// The limits as the limit page's table shows them: each row's quantity by its short name,
// its switch-on and switch-off values with the table's two decimals and its unit column (a
// limit in use, one without a quantity, the last one).
TEST_P(KivPrint, TheLimitRowsAreTheLimitPagesTable) {
  const bool german = GetParam() == qxm::core::kLangGerman;
  const int limits = notebookPage(frame, "CLIMIT");
  ASSERT_GT(limits, 0);
  const int table = controlNamed(limits, "TABLE");
  ASSERT_GT(table, 0);
  // Blanks inside a cell come out as one in the browser.
  const auto collapsed = [](const std::string &t) {
    std::string out;
    for (char c : pr::trimmed(t))
      if (c != ' ' || out.empty() || out.back() != ' ')
        out += c;
    return out;
  };
  for (int row : {1, 2, 64}) {
    SCOPED_TRACE(row);
    const std::string k = "_" + std::to_string(row);
    std::string name, unit;
    GetTableCellVal(limits, table, MakePoint(1, row), &name);
    GetTableCellVal(limits, table, MakePoint(4, row), &unit);
    // The quantity by its short name, which ends the table's name ("Active power P"); a limit
    // without one prints the empty quantity's blank.
    const std::string symbol = pr::trimmed(pr::cell(printed, "381" + k));
    if (pr::trimmed(name) == "---")
      EXPECT_EQ(symbol, "");
    else
      EXPECT_TRUE(
          !symbol.empty() && utf8(pr::trimmed(name)).size() >= symbol.size() &&
          utf8(pr::trimmed(name)).compare(utf8(pr::trimmed(name)).size() - symbol.size(), symbol.size(), symbol) == 0)
          << symbol << " / " << name;
    for (int column : {2, 3}) {
      double value = 0;
      GetTableCellVal(limits, table, MakePoint(column, row), &value);
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.2f", value);
      const std::string expected = pr::trimmed(std::string(shown) + " " + pr::trimmed(unit));
      EXPECT_EQ(collapsed(pr::cell(printed, (column == 2 ? "383" : "384") + k)), utf8(expected)) << column;
    }
    if (row == 1) {
      EXPECT_EQ(pr::trimmed(name), german ? "Wirkleistung P" : "Active power P") << "the device's quantity";
    }
  }
}

// A device without the logger, the lists and the second display: their sections carry the
// mark that prints their values as "-", as the notebook dims them; a device with them prints
// them. The marks follow the device-information page's option boxes and display ring.
class KivPrintOptions : public KivPrint {
protected:
  const char *profile() const override { return "kiv_print_bare"; }
};

void expectOptionMarks(const std::string &printed, bool logger, bool lists, int displays) {
  const auto mark = [](bool has) { return std::string(has ? "x" : "-"); };
  EXPECT_THAT(printed, ::testing::HasSubstr("<table class=\"has-" + mark(logger) + "\">\n<tr><th>"));
  EXPECT_THAT(printed, ::testing::HasSubstr("<!-- the lists, which the device may have without the logger -->\n"
                                            "<table class=\"has-" +
                                            mark(lists) + "\">"));
  for (int d = 0; d < 2; ++d)
    EXPECT_THAT(printed, ::testing::HasSubstr(" " + std::to_string(d + 1) + "</h2>\n<table class=\"keep has-" +
                                              mark((displays >> d & 1) != 0) + "\">"))
        << "display " << d + 1;
  EXPECT_THAT(printed, ::testing::HasSubstr(".has-- td[data-p]::after { content: \"\\2014\";"));
}

TEST_P(KivPrint, TheOptionsItHasPrintTheirValues) {
  expectOptionMarks(printed, ctrlInt(CDEVINFO_ID_EN7) != 0, ctrlInt(CDEVINFO_ID_EN8) != 0,
                    ctrlInt(CDEVINFO_ID_DISPTYPE));
  EXPECT_EQ(ctrlInt(CDEVINFO_ID_DISPTYPE), 3);
}

TEST_P(KivPrintOptions, TheOptionsItLacksPrintAsDashes) {
  EXPECT_EQ(ctrlInt(CDEVINFO_ID_EN7), 0);
  EXPECT_EQ(ctrlInt(CDEVINFO_ID_EN8), 0);
  EXPECT_EQ(ctrlInt(CDEVINFO_ID_DISPTYPE), 1);
  expectOptionMarks(printed, false, false, 1);
}

// A device with the IEC 61850 interface averages a fixed set of quantities, whatever its mean
// block holds: printed straight after the read, before the notebook was ever shown, the mean
// rows are the ones its notebook then shows, not the block's own (P, P1, Q1; U1N, U12).
class KivPrintBeforeTheNotebook : public KivHostTest {
protected:
  const char *profile() const override { return "kiv_print"; }
  void TearDown() override {
    convertResetHooks();
    KivHostTest::TearDown();
  }
};

TEST_F(KivPrintBeforeTheNotebook, TheMeansAreTheFixedSetTheNotebookShows) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  openDeviceInHostWindow();
  const std::string printed = pr::printPage(kKivType, FullAddr(0), folder / "out");
  ASSERT_FALSE(printed.empty());
  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  const int mean = notebookPage(GetActivePanel(), "CMEAN");
  ASSERT_GT(mean, 0);
  const struct {
    const char *cell, *ring, *shown;
  } rows[] = {{"49_1", "MEAN11", "Active power P"},
              {"49_2", "MEAN12", "Active power P1"},
              {"49_3", "MEAN13", "Active power P2"},
              {"49_5", "MEAN15", "Reactive power Q"},
              {"49_6", "MEAN16", "Reactive power Q1"},
              {"49_12", "MEAN1C", "Apparent power S3"},
              {"54_2", "MEAN22", "Voltage U1N"},
              {"54_9", "MEAN29", "Current I1"},
              {"51_1", "ATTR11", "incoming"},
              {"51_2", "ATTR12", "incoming"},
              {"57", "SYNC2", "Digital input I/O 3 C1"},
              {"58", "T2", "900"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.cell);
    const int ring = controlNamed(mean, row.ring);
    ASSERT_GT(ring, 0);
    int index = -1, value = 0;
    std::string label;
    GetCtrlIndex(mean, ring, &index);
    GetLabelFromIndex(mean, ring, index, &label);
    GetCtrlVal(mean, ring, &value);
    EXPECT_EQ(pr::trimmed(label), row.shown);
    const std::string cell = pr::trimmed(pr::cell(printed, row.cell));
    if (std::string(row.ring).rfind("MEAN", 0) == 0) // a quantity by its short name
      EXPECT_TRUE(!cell.empty() && label.find(cell) != std::string::npos) << cell;
    else if (std::string(row.ring) == "SYNC2") // the input by its number
      EXPECT_EQ(cell, std::to_string(value));
    else
      EXPECT_THAT(cell, ::testing::StartsWith(row.shown));
  }
}

// A printout of a device whose set the program never read holds the delivery settings (or a
// loaded set) under the device's own identification: the page says so above the values, and
// only until the set was read from the device.
TEST_F(KivPrintBeforeTheNotebook, ASetNotReadFromTheDeviceIsSaidToBeSo) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  const std::string note = "Not read from the device: printed are the delivery settings or a loaded set.";
  // Shown: the body's class is "read--", and the note stands in the page.
  const auto saysNotRead = [&](const std::string &page) {
    return page.find("<body class=\"read--\">") != std::string::npos && page.find(note) != std::string::npos;
  };
  enterBusDevices();
  select(0);
  std::string printed = pr::printPage(kKivType, FullAddr(0), folder / "unread");
  ASSERT_FALSE(printed.empty());
  EXPECT_TRUE(saysNotRead(printed));
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  printed = pr::printPage(kKivType, FullAddr(0), folder / "read");
  EXPECT_FALSE(saysNotRead(printed));
  EXPECT_NE(printed.find("<body class=\"read-x\">"), std::string::npos);
  // A set loaded into the record is no longer what was read.
  std::vector<char> set(1 << 16);
  ASSERT_EQ(DeviceGetParsFromPanel(kKivType, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
  ASSERT_EQ(DeviceSetParsToPanel(kKivType, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
  EXPECT_TRUE(saysNotRead(pr::printPage(kKivType, FullAddr(0), folder / "loaded")));
}

// A printout made straight after the read, before the notebook was ever shown, prints every
// cell as the printout made once the notebook is shown, for devices of several settings, in
// either language.
class KivPrintUnshown : public KivHostTest, public ::testing::WithParamInterface<pr::PrintedDevice> {
protected:
  const char *profile() const override { return GetParam().profile; }
  void TearDown() override {
    convertResetHooks();
    KivHostTest::TearDown();
  }
};

TEST_P(KivPrintUnshown, EveryCellIsPrintedAsOnceTheNotebookIsShown) {
  ASSERT_GE(sprachChangeLanguage(GetParam().language, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  openDeviceInHostWindow();
  ASSERT_FALSE(HasFatalFailure());
  pr::expectPrintedAsOnceShown(kKivType, FullAddr(0), folder, [this] {
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    EXPECT_GT(notebookPage(GetActivePanel(), "CDEVINFO"), 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Devices, KivPrintUnshown,
                         ::testing::Values(pr::PrintedDevice{"kiv_print", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_print", qxm::core::kLangGerman},
                                           pr::PrintedDevice{"kiv_print_bare", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_analog", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_hvin", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_disturb", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_fw260", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_display257", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"kiv_profinet", qxm::core::kLangEnglish}),
                         pr::printedDeviceName);

// ---- the notebook as the oracle for every value cell ----------------------------------------

// The family's map: the notebook control that shows each value cell's parameter (the device
// of kiv_print: an analog output at I/O 1, an analog input at I/O 2, a digital input at I/O 3
// and a digital output at I/O 4, the logger, the lists and two displays).
std::vector<pr::Shows> kivShows() {
  using R = pr::Reads;
  std::vector<pr::Shows> m = {
      // the device information
      {"35", "CDEVINFO", -1, "DESCR", R::Text},
      {"8", "CDEVINFO", -1, "VERIN", R::Text},
      {"9", "CDEVINFO", -1, "VERVAL", R::Text},
      {"10", "CDEVINFO", -1, "VERBUS", R::Text},
      {"11", "CDEVINFO", -1, "VERIO1", R::Text},
      {"12", "CDEVINFO", -1, "VERIO2", R::Text},
      {"13", "CDEVINFO", -1, "VERIO3", R::Text},
      {"14", "CDEVINFO", -1, "VERIO4", R::Text},
      {"15", "CDEVINFO", -1, "VERDISP1", R::Text},
      {"16", "CDEVINFO", -1, "VERDISP2", R::Text},
      {"19", "CDEVINFO", -1, "DEVID", R::Hex},
      {"20", "CDEVINFO", -1, "DEVADDR", R::Lead},
      {"21", "CDEVINFO", -1, "BAUD", R::Ring},
      {"22_1", "CDEVINFO", -1, "PARITY", R::Ring},
      {"22_2", "CDEVINFO", -1, "STOP", R::Ring},
      {"6_10", "CDEVINFO", -1, "FREQ", R::Ring},
      {"6_13", "CDEVINFO", -1, "INPITYPE", R::Ring},
      // the measurement page
      {"37", "CMEAS", -1, "NETZFORM", R::Ring},
      {"38_1", "CMEAS", -1, "SOURCE", R::Ring},
      {"38_2", "CMEAS", -1, "DIRECTION", R::Box},
      {"38_3", "CMEAS", -1, "NORMAL", R::Box},
      {"38_5", "CMEAS", -1, "UNFILT", R::Box},
      {"38_6", "CMEAS", -1, "CONSTFREQ", R::Box},
      {"39", "CMEAS", -1, "RATEDFREQ", R::Number, ""},
      {"40", "CMEAS", -1, "URPRIM", R::Number, "UPUNIT"},
      {"41", "CMEAS", -1, "URSEC", R::Number, "USUNIT"},
      {"42", "CMEAS", -1, "IRPRIM", R::Number, "IPUNIT"},
      {"43", "CMEAS", -1, "IRSEC", R::Number, "ISUNIT"},
      // the ranges: the maximum secondary values the page shows beside the overloads
      {"44", "CMEAS", -1, "UMSEC", R::Number, "USUNIT"},
      {"45", "CMEAS", -1, "IMSEC", R::Number, "ISUNIT"},
      {"46", "CMEAS", -1, "EFF", R::Lead},
      {"47", "CMEAS", -1, "IB", R::Lead},
      // the means
      {"52", "CMEAN", -1, "SYNC1", R::Value},
      {"53", "CMEAN", -1, "T1", R::Starts},
      {"57", "CMEAN", -1, "SYNC2", R::Value},
      {"58", "CMEAN", -1, "T2", R::Starts},
      // the channel descriptions
      {"60", "CANOUT", -1, "DESCR1", R::Text},
      {"61", "CANOUT", -1, "DESCR2", R::Text},
      {"63", "CANIN", -1, "DESCR1", R::Text},
      {"64", "CANIN", -1, "DESCR2", R::Text},
      {"66", "CDIN", -1, "DESCR1", R::Text},
      {"67", "CDIN", -1, "DESCR2", R::Text},
      {"68", "CDIN", -1, "DESCR3", R::Text},
      {"69", "CDOUT", -1, "DESCR1", R::Text},
      {"70", "CDOUT", -1, "DESCR2", R::Text},
      {"71", "CDOUT", -1, "DESCR3", R::Text},
      // logic path 1 as the logic page shows it
      {"388", "CLOGIC", -1, "ONSTR", R::Text},
      {"420", "CLOGIC", -1, "OFFSTR", R::Text},
      {"457_1", "CLOGIC", -1, "DOUT", R::Output},
      {"458_1", "CLOGIC", -1, "DELAYON", R::Lead},
      {"459_1", "CLOGIC", -1, "DELAYOFF", R::Lead},
      // the logger
      {"475", "CLOGGER", -1, "INT3", R::Lead},
      {"476", "CLOGMETER", -1, "RDMODE", R::Ring},
      // the read-out hour, weekday and day print whatever the rhythm, also where the page hides them
      {"477", "CLOGMETER", -1, "HOURS", R::Lead, nullptr, 1, true},
      {"478", "CLOGMETER", -1, "DOW", R::Ring, nullptr, 1, true},
      {"479", "CLOGMETER", -1, "DOM", R::Lead, nullptr, 1, true},
      // display 1 as the display page shows it
      {"488", "CDISPLAY", -1, "LANGUAGE", R::Ring},
      {"489", "CDISPLAY", -1, "CONTRAST", R::Lead},
      {"490", "CDISPLAY", -1, "BRIGHT", R::Lead},
      {"491", "CDISPLAY", -1, "REFRATE", R::Lead},
      {"501", "CDISPLAY", -1, "PREFINDEX", R::Lead},
      {"494", "CDISPLAY", -1, "UTC", R::Number, "MAX1_2"},
      {"495", "CDISPLAY", -1, "REMAINTIME", R::Lead},
      {"496", "CDISPLAY", -1, "BACKTIME", R::Lead},
  };
  // The device's options, a box each.
  for (int k = 1; k <= 8; ++k)
    m.push_back({"6_" + std::to_string(k), "CDEVINFO", -1, nullptr, R::Mark});
  // The means: group 1's and group 2's twelve quantities and attributes.
  for (int k = 1; k <= 12; ++k)
    for (int list : {49, 51, 54, 56})
      m.push_back({std::to_string(list) + "_" + std::to_string(k), "CMEAN", -1, nullptr,
                   list == 49 || list == 54 ? R::Within : R::Ring});
  // The analog output at I/O 1, channel by channel (block 77 + 10 per channel).
  for (int ch = 0; ch < 2; ++ch) {
    const int b = 77 + 10 * ch;
    const auto at = [b](int k) { return std::to_string(b + k); };
    for (pr::Shows s : std::vector<pr::Shows>{{at(0) + "_1", "CANOUT", -1, "LIN", R::Box},
                                              {at(0) + "_2", "CANOUT", -1, "QUAD", R::Box},
                                              {at(0) + "_3", "CANOUT", -1, "INV", R::Box},
                                              {at(0) + "_4", "CANOUT", -1, "LOLIM", R::Starts},
                                              {at(0) + "_4", "CANOUT", -1, "HILIM", R::Holds},
                                              {at(1), "CANOUT", -1, "MEAS", R::Within},
                                              {at(3), "CANOUT", -1, "X@0", R::Rounds, "UNITX"},
                                              {at(4), "CANOUT", -1, "X@1", R::Rounds, "UNITX"},
                                              {at(5), "CANOUT", -1, "X@2", R::Rounds, "UNITX"},
                                              {at(6), "CANOUT", -1, "Y@0", R::Rounds, "UNITY"},
                                              {at(7), "CANOUT", -1, "Y@1", R::Rounds, "UNITY"},
                                              {at(8), "CANOUT", -1, "Y@2", R::Rounds, "UNITY"},
                                              {at(9), "CANOUT", -1, "FILT", R::Lead}})
      m.push_back(s);
  }
  // The analog input at I/O 2, channel by channel (block 175 + 8 per channel).
  for (int ch = 0; ch < 2; ++ch) {
    const int b = 175 + 8 * ch;
    const auto at = [b](int k) { return std::to_string(b + k); };
    for (pr::Shows s : std::vector<pr::Shows>{{at(0), "CANIN", -1, "V", R::Ring},
                                              {at(1), "CANIN", -1, "GAIN", R::Number, ""},
                                              {at(2), "CANIN", -1, "OFS", R::Number, ""},
                                              {at(3), "CANIN", -1, "X@0", R::Number, "=mA"},
                                              {at(4), "CANIN", -1, "X@2", R::Number, "=mA"},
                                              {at(5), "CANIN", -1, "Y@0", R::Number, "V"},
                                              {at(6), "CANIN", -1, "Y@2", R::Number, "V"},
                                              {at(7), "CANIN", -1, "FILT", R::Lead}})
      m.push_back(s);
  }
  // The digital input at I/O 3, channel by channel (block 269 + 4 per channel): the unit and
  // the pulse constant, the input mode word (debounce, kind, edge).
  for (int ch = 0; ch < 3; ++ch) {
    const int b = 269 + 4 * ch;
    const auto at = [b](int k) { return std::to_string(b + k); };
    // the unit word's text and the pulse constant as held, also where the page hides the meter group
    for (pr::Shows s : std::vector<pr::Shows>{{at(0), "CDIN", -1, "STRUNIT", R::Text, nullptr, 1, true},
                                              {at(1), "CDIN", -1, "METER", R::Lead, nullptr, 1, true},
                                              {at(3), "CDIN", -1, "LEN", R::Lead},
                                              {at(3), "CDIN", -1, "FLANKE", R::Holds}})
      m.push_back(s);
  }
  // The digital output at I/O 4, channel by channel (block 359 + 5 per channel).
  for (int ch = 0; ch < 3; ++ch) {
    const int b = 359 + 5 * ch;
    const auto at = [b](int k) { return std::to_string(b + k); };
    // the pulse rate per unit without a prefix: compared in TheOutputChannelsPrintWhatTheyHold
    for (pr::Shows s : std::vector<pr::Shows>{{at(4), "CDOUT", -1, "LEN", R::Lead, nullptr, 1, true}})
      m.push_back(s);
  }
  return m;
}

// The map, the generated rows' controls named by their cells and channels ("@": the channel's
// number in a name, else the channel's number ends it).
const std::vector<pr::Shows> &kShows() {
  static const std::vector<pr::Shows> map = [] {
    std::vector<pr::Shows> m = kivShows();
    static std::deque<std::string> names;
    static const char *const kMeans = "123456789ABC";
    for (pr::Shows &s : m) {
      const std::string cell = s.cell;
      const int n = std::stoi(cell.substr(0, cell.find('_')));
      const int k = cell.find('_') == std::string::npos ? 0 : std::stoi(cell.substr(cell.find('_') + 1));
      std::string name;
      if (!s.control) {
        if (n == 6)
          name = "EN" + std::to_string(6 + k);
        else if (n == 49 || n == 54)
          name = std::string("MEAN") + (n == 49 ? '1' : '2') + kMeans[k - 1];
        else if (n == 51 || n == 56)
          name = std::string("ATTR") + (n == 51 ? '1' : '2') + kMeans[k - 1];
      } else {
        const int channel = n >= 359 && n <= 373   ? (n - 359) / 5 + 1
                            : n >= 269 && n <= 280 ? (n - 269) / 4 + 1
                            : n >= 175 && n <= 190 ? (n - 175) / 8 + 1
                            : n >= 77 && n <= 96   ? (n - 77) / 10 + 1
                                                   : 0;
        const std::string c = s.control;
        if (channel == 0 || n == 458 || n == 459 || n == 457 || (n >= 60 && n <= 71))
          continue;
        const auto at = c.find('@');
        name = at == std::string::npos ? c + std::to_string(channel)
                                       : c.substr(0, at) + std::to_string(channel) + c.substr(at + 1);
        if (s.unit && *s.unit && *s.unit != '=') {
          names.push_back(std::string(s.unit) + std::to_string(channel));
          s.unit = names.back().c_str();
        }
      }
      names.push_back(name);
      s.control = names.back().c_str();
    }
    return m;
  }();
  return map;
}

// The value cells of each slot's blocks of a kind its module is not (kiv_print: I/O 1 an analog
// output, I/O 2 an analog input, I/O 3 a digital input, I/O 4 a digital output).
std::vector<std::string> otherKindsCells() {
  std::vector<std::string> out;
  const std::string templ = pr::readText(pr::templateOf(3));
  for (const std::string &c : pr::valueCells(templ)) {
    const int n = std::stoi(c.substr(0, c.find('_')));
    if (n < 77 || n > 379)
      continue;
    const int slot = (n - 77) / 77, at = (n - 77) % 77;
    // In a slot's 77 cells: analog output 0-19, analog input 21-36, digital input 38-49,
    // digital output 51-65, the remaining kinds 70-71.
    const int kind = at <= 19 ? 0 : at <= 36 ? 1 : at <= 49 ? 2 : at <= 65 ? 3 : 4;
    if (kind != slot)
      out.push_back(c);
  }
  return out;
}

// What the notebook shows and the printout does not print, and the value cells no setting
// control shows, and why.
std::vector<pr::NotPrinted> kivNotPrinted() {
  std::vector<pr::NotPrinted> n = {
      // Value cells.
      {"0", "each slot's module in the parameter text's codes (ANOUT, ANIN, DIN, DOUT; compared with the "
            "kind rings in TheDeviceInformationRowsAreThePagesControlsWithTheirCaptions)"},
      {"1", "as 0"},
      {"2", "as 0"},
      {"3", "as 0"},
      {"4", "the displays fitted as the parameter text counts them (1, 2, 1+2; compared with the display ring "
            "in TheDeviceInformationRowsAreThePagesControlsWithTheirCaptions)"},
      {"23", "the password protection in the protection's words: the page's box is read-only (compared in "
             "TheDeviceInformationRowsAreThePagesControlsWithTheirCaptions)"},
      {"24", "a user's rights as the rights panel's box captions, a popup and not the notebook (compared in "
             "TheDeviceInformationRowsAreThePagesControlsWithTheirCaptions)"},
      {"25", "as 24"},
      {"26", "as 24"},
      {"38_4", "the quadrant assignment: the page's ring is a picture, printed as its item's number (compared in "
               "TheSettingsRowsAreThePagesControlsWithTheirDecimalsAndUnits)"},
      {"62", "the third channel of an analog module: it has two, printed empty (checked in "
             "EveryChannelDescriptionIsItsSlotPagesField)"},
      {"65", "as 62"},
      {"360", "the meter in the parameter text's short form of the quantity (\"P  in\"); the page's ring names "
              "it in words (\"P incoming\")"},
      {"381_*", "the limit table: a table, not a setting control (compared row by row in "
                "TheLimitRowsAreTheLimitPagesTable)"},
      {"383_*", "as 381"},
      {"384_*", "as 381"},
      {"386", "the logic's toggle-rate marks, one a path: the page shows them as a picture without text"},
      {"452_*", "a logic path's sources in the parameter text's coded form (kind and number, compared for path 1 "
                "in ALogicSourcesNumberIsThePagesIndexListsItem)"},
      {"453_*", "as 452"},
      {"454_*", "as 452"},
      {"455_*", "a logic path's gate: the page's gate is a picture ring without text"},
      {"456_*", "a logic path's follow-on marks: the page's follow-on boxes are pictures without text"},
      {"460_*", "a logic path's initial state in the parameter text's code"},
      {"461", "the acknowledgement's source in the parameter text's coded form"},
      {"463", "the partitions in endless mode, joined as the parameter text names them (the page's mode boxes "
              "CLOGGER.MOD*)"},
      {"464", "a partition's share of the memory with the one decimal the parameter text fixes (compared with "
              "the page's value rounded to it below)"},
      {"465", "as 464"},
      {"466", "as 464"},
      {"467", "as 464"},
      {"468", "as 464"},
      {"469", "as 464"},
      {"470", "as 464"},
      {"471", "a partition's sources, joined as the parameter text names them (the page's source boxes)"},
      {"472", "as 471"},
      {"473", "as 471"},
      {"474", "the meter partition's meters, joined as the parameter text names them (the meter page's boxes)"},
      {"492", "the preferred window's switch in the parameter text's words (enabled, Deactivate; checked below)"},
      {"493", "the page rotation's switch, as 492"},
      {"497_*", "the display windows' kinds: the page shows one window at a time (CDISPLAY.WINDOWINDEX)"},
      {"498_*", "the display windows' contents, as 497"},
      {"502_*", "the user pages' letter sizes: the page shows one user page at a time (CDISPLAY.USERPAGEINDEX)"},
      {"503_*", "the user pages' quantities, as 502"},
      {"540_*", "the float register map's list: the page's list box shows each register with its quantity's "
                "name, not the parameter text's symbol"},
      // Controls.
      {"CDEVINFO.NLB", "the NLB number: the parameter list has no text of it"},
      {"CDEVINFO.EN1", "a slot's fitted box: printed as the slot's module (0 to 3)"},
      {"CDEVINFO.EN2", "as CDEVINFO.EN1"},
      {"CDEVINFO.EN3", "as CDEVINFO.EN1"},
      {"CDEVINFO.EN4", "as CDEVINFO.EN1"},
      {"CDEVINFO.EN5", "the display box: printed with the displays fitted (4)"},
      {"CDEVINFO.EN6", "the bus module's box: the device options' parameter text has no item of it"},
      {"CDEVINFO.BUSTYPE", "the bus module's kind: the device options' parameter text has no item of it"},
      {"CDEVINFO.IOTYPE*", "printed as the slot's module (0 to 3)"},
      {"CDEVINFO.HARDW*", "a slot's hardware variant: the module bytes' parameter text names the kind only"},
      {"CDEVINFO.DISPTYPE", "printed as the displays fitted (4)"},
      {"CDEVINFO.EN15", "the write protection: the parameter list has no text of it"},
      {"CMEAS.QUADRANT", "see 38_4"},
      {"CMEAS.UMAX", "the voltage overload in %: printed as the maximum secondary voltage it gives (44, CMEAS.UMSEC)"},
      {"CMEAS.IMAX", "the current overload in %: printed as the maximum secondary current it gives (45, CMEAS.IMSEC)"},
      {"CANIN.TARIFF*", "an analog input's meter tariff toggle: the channel's parameter texts have no part of it"},
      {"CDIN.FUNC*", "a digital input's function: its mode word's parameter text gives debounce, kind and edge "
                     "only"},
      {"CDIN.TYPE*", "the input's kind: its mode word prints it by words 637 and 558, which the type ring's "
                     "items need not read (kiv_digital_test compares the text)"},
      {"CDOUT.METER*", "a channel's meter: printed by its short name, see TheOutputChannelsPrintWhatTheyHold"},
      {"CDOUT.FUNCTION*", "a digital output's function: the channel's parameter texts have no part of it (the "
                          "reserved word prints nothing)"},
      {"CDOUT.PULSE*", "see TheOutputChannelsPrintWhatTheyHold"},
      {"CDOUT.TARIF1", "a meter output's tariff: the channel's parameter texts have no part of it"},
      {"CLOGIC.LS", "the path the page shows: a view choice (path 1 compared)"},
      {"CLOGIC.TYP*", "see 452"},
      {"CLOGIC.IND*", "see 452"},
      {"CLOGIC.LOGIC", "see 455"},
      {"CLOGIC.FOLGE*", "see 456"},
      {"CLOGIC.INIT", "see 460"},
      {"CLOGIC.QUITT", "see 461"},
      {"CLOGGER.MEM*", "see 464"},
      {"CLOGGER.DUR*", "a partition's duration: worked out from its share and interval, no setting of its own"},
      {"CLOGGER.MINMAX*", "the min/max partition's quantities: see 473"},
      {"CLOGGER.INT1", "the mean partitions' intervals: the means' intervals (53, 58)"},
      {"CLOGGER.INT2", "as CLOGGER.INT1"},
      {"CLOGGER.INTERVALT3", "the min/max interval's unit ring: printed in seconds with 475"},
      {"CLOGGER.MOD*", "see 463"},
      {"CLOGGER.SOURCE*", "see 471"},
      {"CLOGMETER.E*", "see 474"},
      {"CDISPLAY.AUTOSCALLE", "the display's automatic scaling: the display block's parameter texts have no entry "
                              "of it"},
      {"CDISPLAY.WINDOWINDEX", "see 497"},
      {"CDISPLAY.ACTWIN", "see 497"},
      {"CDISPLAY.MEASVALS", "see 498"},
      {"CDISPLAY.VORZFLAG", "see 492"},
      {"CDISPLAY.ROTACTIVE", "see 493"},
      {"CDISPLAY.USERPAGEINDEX", "see 502"},
      {"CDISPLAY.LETTERSIZE", "see 502"},
      {"CDISPLAY.ZEILE*", "see 503"},
      {"CDISTURB.*", "the disturbance recorder: the parameter texts of its block are empty"},
      {"CETHER.*", "the Ethernet settings: the parameter list has no entry of them"},
      {"CFLOAT.MEASTYPES", "see 540"},
  };
  // Display 2's block: the display page shows display 1's settings.
  for (int k = 514; k <= 529; ++k)
    n.push_back({k == 523 || k == 524 || k == 528 || k == 529 ? std::to_string(k) + "_*" : std::to_string(k),
                 "display 2: the page shows the first display's settings"});
  // Logic paths 2 to 32: the page shows one path at a time.
  for (int k = 2; k <= 32; ++k) {
    n.push_back({std::to_string(387 + k), "a logic path's ON text: the page shows one path at a time (path 1 "
                                          "compared)"});
    n.push_back({std::to_string(419 + k), "a logic path's OFF text, as its ON text"});
    for (int list : {457, 458, 459})
      n.push_back({std::to_string(list) + "_" + std::to_string(k), "as the path's ON text"});
  }
  for (const std::string &c : otherKindsCells())
    n.push_back({c, "a slot's block of a kind its module is not: in a group the page hides (checked below)"});
  for (int ch = 0; ch < 3; ++ch)
    for (int k : {0, 1, 3})
      n.push_back({std::to_string(359 + 5 * ch + k), "see TheOutputChannelsPrintWhatTheyHold"});
  return n;
}

// Every value cell is the control of its map row as that control shows it, or excused; every
// setting the notebook shows is a mapped control or excused.
TEST_P(KivPrint, EveryValueCellAndEveryShownSettingIsMapped) {
  pr::expectShownAsPrinted(printed, frame, 5, kShows(), GetParam() == qxm::core::kLangEnglish, true);
  std::set<std::string> cells, controls;
  pr::mapped(frame, 5, kShows(), cells, controls);
  // QXM_ORACLE_DUMP lists the value cells the map has not got, with what the page prints.
  if (std::getenv("QXM_ORACLE_DUMP"))
    for (const std::string &c : pr::valueCells(pr::readText(pr::templateOf(kKivType))))
      if (!cells.count(c))
        std::printf("CELL %s [%s] = '%s'\n", c.c_str(), pr::rowCaption(printed, c).c_str(),
                    pr::cell(printed, c).c_str());
  int cellCount = 0, controlCount = 0;
  pr::expectEverySettingMapped(pr::readText(pr::templateOf(kKivType)), frame, cells, controls, kivNotPrinted(),
                               &cellCount, &controlCount);
  EXPECT_GT(cellCount, 0);
  EXPECT_GT(controlCount, 0);
  std::printf("value cells %d, mapped %zu, setting controls %d, mapped %zu, not printed %zu\n", cellCount, cells.size(),
              controlCount, controls.size(), kivNotPrinted().size());

  // The excused cells of other module kinds stand in groups the page hides.
  for (const std::string &c : otherKindsCells())
    EXPECT_TRUE(inHiddenGroup(printed, c)) << c;
  const auto num = [this](const char *pageName, const char *control) {
    const int panel = notebookPage(frame, pageName);
    double v = 0;
    GetCtrlVal(panel, controlNamed(panel, control), &v);
    return v;
  };
  const auto printedNumber = [this](const std::string &c) { return pr::number(pr::trimmed(pr::cell(printed, c))); };
  // The ranges: the secondary with the overrange on top.
  EXPECT_NEAR(printedNumber("44"), num("CMEAS", "URSEC") * (1 + num("CMEAS", "UMAX") / 100), 0.005 + 1e-6);
  EXPECT_NEAR(printedNumber("45"), num("CMEAS", "IRSEC") * (1 + num("CMEAS", "IMAX") / 100), 0.005 + 1e-6);
  // The memory shares with the parameter text's one decimal.
  for (int k = 1; k <= 7; ++k) {
    const std::string name = "MEM" + std::to_string(k);
    EXPECT_NEAR(printedNumber(std::to_string(463 + k)), std::round(num("CLOGGER", name.c_str()) * 10) / 10, 1e-9)
        << name;
  }
  // The display: contrast, brightness and the preferred window as the page shows them, the
  // switches in their words.
  EXPECT_EQ(printedNumber("489"), num("CDISPLAY", "CONTRAST"));
  EXPECT_EQ(printedNumber("490"), num("CDISPLAY", "BRIGHT"));
  EXPECT_EQ(printedNumber("501"), num("CDISPLAY", "PREFINDEX"));
  if (GetParam() == qxm::core::kLangEnglish) {
    // Words 59 and 60, whatever the switch: "enabled" and "Deactivate".
    EXPECT_EQ(pr::trimmed(pr::cell(printed, "492")), num("CDISPLAY", "VORZFLAG") != 0 ? "enabled" : "Deactivate");
    EXPECT_EQ(pr::trimmed(pr::cell(printed, "493")), num("CDISPLAY", "ROTACTIVE") != 0 ? "enabled" : "Deactivate");
    EXPECT_NE(num("CDISPLAY", "VORZFLAG"), num("CDISPLAY", "ROTACTIVE"));
  }
}

// An analog input of odd full-precision values (kiv_anin_digits): every printed point, gain
// and offset reads digit for digit as its field shows it, the physical points with the
// prefix the page's ring chooses for the pair and the unit beside it ("20.13 kW" for a stored
// 20125 W, half-way rounded as the field rounds).
class KivPrintAnalogInput : public KivPrint {
protected:
  const char *profile() const override { return "kiv_anin_digits"; }
};

TEST_P(KivPrintAnalogInput, EveryPointGainAndOffsetPrintsAsItsFieldShowsIt) {
  const int panel = notebookPage(frame, "CANIN");
  ASSERT_GT(panel, 0);
  const auto label = [panel](const std::string &name) {
    char t[128] = "";
    GetCtrlAttribute(panel, controlNamed(panel, name.c_str()), ATTR_LABEL_TEXT, t);
    return pr::trimmed(t);
  };
  const auto ringLabel = [panel](const std::string &name) {
    const int ring = controlNamed(panel, name.c_str());
    int index = -1;
    std::string text;
    GetCtrlIndex(panel, ring, &index);
    GetLabelFromIndex(panel, ring, index, &text);
    return pr::trimmed(text);
  };
  const auto textOf = [panel](const std::string &name) {
    char t[128] = "";
    GetCtrlVal(panel, controlNamed(panel, name.c_str()), t);
    return pr::trimmed(t);
  };
  for (int ch = 1; ch <= 2; ++ch) {
    const std::string c = std::to_string(ch);
    const int b = 175 + 8 * (ch - 1);
    const std::string hardware = textOf(ch == 1 ? "MA" : "MA_2");
    const std::string physical = ringLabel("V" + c) + label("UNIT" + c);
    const struct {
      int cell;
      std::string control, unit;
    } rows[] = {{b + 1, "GAIN" + c, "%"},         {b + 2, "OFS" + c, "%"},          {b + 3, "X" + c + "0", hardware},
                {b + 4, "X" + c + "2", hardware}, {b + 5, "Y" + c + "0", physical}, {b + 6, "Y" + c + "2", physical}};
    for (const auto &row : rows) {
      SCOPED_TRACE("cell " + std::to_string(row.cell) + " <- CANIN." + row.control);
      const int control = controlNamed(panel, row.control.c_str());
      ASSERT_GT(control, 0);
      EXPECT_EQ(pr::trimmed(pr::cell(printed, row.cell)), pr::shownNumber(panel, control) + " " + row.unit);
    }
  }
  // The device's values reach the page as intended: a prefix of its own on each channel.
  EXPECT_EQ(ringLabel("V1"), "k");
  EXPECT_EQ(ringLabel("V2"), "m");
}

INSTANTIATE_TEST_SUITE_P(Languages, KivPrintAnalogInput, ::testing::Values(qxm::core::kLangEnglish),
                         [](const ::testing::TestParamInfo<int> &) { return std::string("English"); });

// A device whose settings its pages show otherwise than a fixed format writes them
// (kiv_print_odd): the measurement's transformer values line-to-neutral, in the primary rings'
// units and the current inputs' volts, the analog input's units without the prefix bits the
// channels hold, the display's offset from UTC in hours. Each printed value and unit reads as
// the page's field and the unit beside it.
class KivPrintAsShown : public KivPrint {
protected:
  const char *profile() const override { return "kiv_print_odd"; }
};

// The text of a control (a text box's text, a ring's item, else its label), a unit shown in
// brackets ("[V]") as the unit itself.
std::string unitShown(int panel, const std::string &name) {
  const int control = controlNamed(panel, name);
  std::string t;
  int index = -1;
  if (GetCtrlIndex(panel, control, &index) >= 0 && index >= 0)
    GetLabelFromIndex(panel, control, index, &t);
  else if (GetCtrlVal(panel, control, &t) < 0 || t.empty())
    GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &t);
  t = pr::trimmed(t);
  if (t.size() > 2 && t.front() == '[' && t.back() == ']')
    t = t.substr(1, t.size() - 2);
  return t;
}

TEST_P(KivPrintAsShown, EveryMeasurementUnitAndOffsetPrintsAsItsPageShowsIt) {
  const struct {
    const char *cell, *page, *control, *unit; // unit: the control beside the field ("": its label)
  } rows[] = {{"39", "CMEAS", "RATEDFREQ", ""},   {"40", "CMEAS", "URPRIM", "UPUNIT"},
              {"41", "CMEAS", "URSEC", "USUNIT"}, {"42", "CMEAS", "IRPRIM", "IPUNIT"},
              {"43", "CMEAS", "IRSEC", "ISUNIT"}, {"44", "CMEAS", "UMSEC", "USUNIT"},
              {"45", "CMEAS", "IMSEC", "ISUNIT"}, {"494", "CDISPLAY", "UTC", "MAX1_2"},
              {"175", "CANIN", nullptr, "UNIT1"}, {"183", "CANIN", nullptr, "UNIT2"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(std::string("cell ") + row.cell + " <- " + row.page + "." + (row.control ? row.control : row.unit));
    const int panel = notebookPage(frame, row.page);
    ASSERT_GT(panel, 0);
    std::string shown;
    if (row.control) {
      const int control = controlNamed(panel, row.control);
      ASSERT_GT(control, 0);
      std::string label;
      GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &label);
      shown = pr::shownNumber(panel, control) + " " + (*row.unit ? unitShown(panel, row.unit) : pr::trimmed(label));
    } else {
      shown = unitShown(panel, row.unit);
    }
    EXPECT_EQ(pr::trimmed(pr::cell(printed, row.cell)), pr::asUtf8(shown));
  }
  // The device's settings reach the page as intended: line-to-neutral values, prefixed
  // primaries, volts on the current inputs, units whose prefixes the rings show, a half-way
  // offset.
  const int meas = notebookPage(frame, "CMEAS"), anin = notebookPage(frame, "CANIN");
  EXPECT_EQ(ctrlTextOf(meas, "LL"), "L - N");
  EXPECT_EQ(unitShown(meas, "UPUNIT"), "kV");
  EXPECT_EQ(unitShown(meas, "IPUNIT"), "kA");
  EXPECT_EQ(unitShown(meas, "ISUNIT"), "V");
  EXPECT_EQ(unitShown(anin, "UNIT1"), "W");
  EXPECT_EQ(unitShown(anin, "UNIT2"), "V");
  EXPECT_EQ(pr::trimmed(pr::cell(printed, "494")), "-1.3 h");
}

INSTANTIATE_TEST_SUITE_P(Languages, KivPrintAsShown, ::testing::Values(qxm::core::kLangEnglish),
                         [](const ::testing::TestParamInfo<int> &) { return std::string("English"); });

// A high-voltage input (kiv_hvin_odd, I/O 1): its debounce and mains frequency print as the
// page's fields show them, each with the text beside it.
class KivPrintHvInput : public KivPrint {
protected:
  const char *profile() const override { return "kiv_hvin_odd"; }
};

TEST_P(KivPrintHvInput, TheDebounceAndFrequencyPrintAsTheirFieldsShowThem) {
  const int panel = notebookPage(frame, "CHVIN");
  ASSERT_GT(panel, 0);
  const int debounce = controlNamed(panel, "LEN1"), frequency = controlNamed(panel, "NETZ");
  ASSERT_GT(debounce, 0);
  ASSERT_GT(frequency, 0);
  EXPECT_EQ(pr::trimmed(pr::cell(printed, "147")),
            pr::asUtf8(pr::shownNumber(panel, debounce) + " " + unitShown(panel, "STRPERS")));
  std::string label;
  GetCtrlAttribute(panel, frequency, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(pr::cell(printed, "148"), pr::shownNumber(panel, frequency) + " " + pr::trimmed(label)) << "no padding";
  EXPECT_EQ(pr::shownNumber(panel, frequency), "61.37") << "the device's frequency";
}

INSTANTIATE_TEST_SUITE_P(Languages, KivPrintHvInput, ::testing::Values(qxm::core::kLangEnglish),
                         [](const ::testing::TestParamInfo<int> &) { return std::string("English"); });

INSTANTIATE_TEST_SUITE_P(Languages, KivPrintOptions, ::testing::Values(qxm::core::kLangEnglish),
                         [](const ::testing::TestParamInfo<int> &) { return std::string("English"); });

INSTANTIATE_TEST_SUITE_P(Languages, KivPrint, ::testing::Values(qxm::core::kLangEnglish, qxm::core::kLangGerman),
                         [](const ::testing::TestParamInfo<int> &info) {
                           return std::string(info.param == qxm::core::kLangGerman ? "German" : "English");
                         });

} // namespace
