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
    {"19", CDEVINFO_ID_DEVID, Shown::Unsigned, 0, 0, "123456789"},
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
    case Shown::Ring: expected = ringLabel(row.control); break;
    case Shown::Box: expected = ctrlInt(row.control) ? "x" : "-"; break;
    case Shown::ModuleKind: expected = kKinds.at(ctrlInt(row.control)); break;
    case Shown::Display: expected = kDisplays.at(ctrlInt(row.control)); break;
    case Shown::Protection:
      expected = ctrlInt(row.control) ? (german ? "aktiv" : "active") : (german ? "inaktiv" : "inactive");
      break;
    }
    EXPECT_EQ(pr::trimmed(pr::cell(printed, row.cell)), pr::trimmed(utf8(expected)));
    // The device's values, not the page's initial ones; the parity item in the page's language.
    const bool germanParity = german && row.control == CDEVINFO_ID_PARITY;
    const bool germanProtection = german && row.shown == Shown::Protection;
    EXPECT_EQ(expected, germanParity       ? std::string("gerade")
                        : germanProtection ? std::string("inaktiv")
                                           : std::string(row.device));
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

// How a configuration page's control reads in the printout.
enum class Reads {
  Number,    // a numeric: its value with the control's decimals, then the unit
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
    // analog output channel 1: the points with the boxes' decimals and the units beside them
    {"80", "CANOUT", "X10", Reads::Number, Unit::Text, "UNITX1", nullptr, "0.00 V"},
    {"81", "CANOUT", "X11", Reads::Number, Unit::Text, "UNITX1", nullptr, "103.92 V"},
    {"82", "CANOUT", "X12", Reads::Number, Unit::Text, "UNITX1", nullptr, "207.85 V"},
    {"83", "CANOUT", "Y10", Reads::Number, Unit::Text, "UNITY1", nullptr, "1.25 mA"},
    {"84", "CANOUT", "Y11", Reads::Number, Unit::Text, "UNITY1", nullptr, "10.00 mA"},
    {"85", "CANOUT", "Y12", Reads::Number, Unit::Text, "UNITY1", nullptr, "18.75 mA"},
    {"86", "CANOUT", "FILT1", Reads::Number, Unit::Label, "", nullptr, "0.25 s"},
    {"182", "CANIN", "FILT1", Reads::Number, Unit::Label, "", nullptr, "0.025 s"},
    // digital input channel 1's pulse constant, digital output channel 1's pulse rate
    {"362", "CDOUT", "PULSE1", Reads::Number, Unit::Text, "STRU1", nullptr, "500.00 Pulses / kWh"},
    // logic path 1's output, by the output list's channel name, and its delays
    {"457_1", "CLOGIC", "DOUT", Reads::Ring, Unit::None, nullptr, nullptr, "Digital output I/O 4 C2"},
    {"458_1", "CLOGIC", "DELAYON", Reads::Number, Unit::Text, "TEXTMSG_7", nullptr, "2.5 s"},
    {"459_1", "CLOGIC", "DELAYOFF", Reads::Number, Unit::Text, "TEXTMSG_16", nullptr, "0.0 s"},
    // the means: each entry's quantity and attribute, the synchronisation and the interval; an
    // IEC 61850 device averages the fixed set of its network form (4: P to S3, U1N to UNE, I1 to
    // IN), group 2 with group 1's synchronisation and interval, whatever its mean block holds
    {"49_1", "CMEAN", "MEAN11", Reads::Ring, Unit::None, nullptr, nullptr, "Active power P"},
    {"51_1", "CMEAN", "ATTR11", Reads::Attribute, Unit::None, nullptr, nullptr, "incoming"},
    {"49_2", "CMEAN", "MEAN12", Reads::Ring, Unit::None, nullptr, nullptr, "Active power P1"},
    {"51_2", "CMEAN", "ATTR12", Reads::Attribute, Unit::None, nullptr, nullptr, "incoming"},
    {"49_9", "CMEAN", "MEAN19", Reads::Ring, Unit::None, nullptr, nullptr, "Apparent power S"},
    {"51_9", "CMEAN", "ATTR19", Reads::Attribute, Unit::None, nullptr, nullptr, ""},
    {"49_12", "CMEAN", "MEAN1C", Reads::Ring, Unit::None, nullptr, nullptr, "Apparent power S3"},
    {"54_1", "CMEAN", "MEAN21", Reads::Ring, Unit::None, nullptr, nullptr, nullptr},
    {"54_2", "CMEAN", "MEAN22", Reads::Ring, Unit::None, nullptr, nullptr, "Voltage U1N"},
    {"56_2", "CMEAN", "ATTR22", Reads::Attribute, Unit::None, nullptr, nullptr, ""},
    {"52", "CMEAN", "SYNC1", Reads::Ring, Unit::None, nullptr, nullptr, "Digital input I/O 3 C1"},
    {"53", "CMEAN", "T1", Reads::Ring, Unit::Text, "SEC", nullptr, "900 s"},
    {"57", "CMEAN", "SYNC2", Reads::Ring, Unit::None, nullptr, nullptr, "Digital input I/O 3 C1"},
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
    case Reads::Number: expected = pr::shownNumber(panel, control); break;
    case Reads::Attribute: {
      int visible = 1;
      GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
      if (!visible)
        break;
      [[fallthrough]];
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
  // A mean entry without a quantity prints no row: its quantity cell is the one the row hides by.
  EXPECT_THAT(printed, ::testing::HasSubstr("<td class=\"q\" data-p=\"49_1\">"));
}

// The digital output slot (I/O 4) channel by channel as its page shows it: the function as its
// ring, and the meter, pulse rate and output word only for a meter pulse output (a channel
// not used, or driven by the logic, holds the values of no function in use); the analog
// output's quantity as its ring, "---" for none.
TEST_P(KivPrint, TheOutputChannelsPrintTheirFunctionsValuesOnly) {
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
  int meters = 0, others = 0;
  for (int ch = 0; ch < 3; ++ch) {
    const std::string n = std::to_string(ch + 1);
    SCOPED_TRACE("C" + n);
    const int first = 359 + 5 * ch; // the channel's function; meter, rate and output word behind it
    EXPECT_EQ(pr::cell(printed, first), utf8(ring(dout, "FUNCTION" + n)));
    int shown = 0;
    GetCtrlAttribute(dout, controlNamed(dout, "PULSE" + n), ATTR_VISIBLE, &shown);
    if (shown) {
      ++meters;
      EXPECT_EQ(pr::trimmed(pr::cell(printed, first + 3)), utf8(pr::shownNumber(dout, controlNamed(dout, "PULSE" + n)) +
                                                                " " + pr::trimmed(ctrlTextOf(dout, "STRU" + n))));
      EXPECT_THAT(pr::cell(printed, first + 4),
                  ::testing::StartsWith(pr::shownNumber(dout, controlNamed(dout, "LEN" + n)) + " ms"));
    } else {
      ++others;
      for (int k : {1, 3, 4}) // meter, pulse rate, output word
        EXPECT_EQ(pr::cell(printed, first + k), "") << k;
    }
  }
  EXPECT_GT(meters, 0);
  EXPECT_GT(others, 0);
  const int anout = notebookPage(frame, "CANOUT");
  ASSERT_GT(anout, 0);
  // The quantity by its symbol, which ends the ring's item ("Voltage U1N"); "---" for none.
  for (const auto &[cell, meas] : {std::pair{78, "MEAS1"}, std::pair{88, "MEAS2"}}) {
    EXPECT_FALSE(pr::cell(printed, cell).empty()) << cell;
    EXPECT_THAT(utf8(ring(anout, meas)), ::testing::EndsWith(pr::cell(printed, cell))) << cell;
  }
}

// The digital input slot (I/O 3) channel by channel: the unit and the factor only where the
// page shows the meter group (the channels of kiv_print synchronise or give a state).
TEST_P(KivPrint, AnInputChannelPrintsItsMeterValuesOnlyAsAMeterInput) {
  const int din = notebookPage(frame, "CDIN");
  ASSERT_GT(din, 0);
  int hidden = 0;
  for (int ch = 0; ch < 3; ++ch) {
    SCOPED_TRACE("C" + std::to_string(ch + 1));
    const int unit = 269 + 4 * ch; // the channel's unit, its factor behind it
    int shown = 0;
    GetCtrlAttribute(din, controlNamed(din, "METER" + std::to_string(ch + 1)), ATTR_VISIBLE, &shown);
    if (shown)
      continue;
    ++hidden;
    EXPECT_EQ(pr::trimmed(pr::cell(printed, unit)), "");
    EXPECT_EQ(pr::trimmed(pr::cell(printed, unit + 1)), "");
  }
  EXPECT_GT(hidden, 0);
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

// The limits as the limit page's table shows them: each row's quantity by the table's name,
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
    EXPECT_EQ(pr::trimmed(pr::cell(printed, "381" + k)), utf8(pr::trimmed(name)));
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
    int index = -1;
    std::string label;
    GetCtrlIndex(mean, ring, &index);
    GetLabelFromIndex(mean, ring, index, &label);
    EXPECT_EQ(pr::trimmed(label), row.shown);
    EXPECT_THAT(pr::trimmed(pr::cell(printed, row.cell)), ::testing::StartsWith(row.shown));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, KivPrintOptions, ::testing::Values(qxm::core::kLangEnglish),
                         [](const ::testing::TestParamInfo<int> &) { return std::string("English"); });

INSTANTIATE_TEST_SUITE_P(Languages, KivPrint, ::testing::Values(qxm::core::kLangEnglish, qxm::core::kLangGerman),
                         [](const ::testing::TestParamInfo<int> &info) {
                           return std::string(info.param == qxm::core::kLangGerman ? "German" : "English");
                         });

} // namespace
