// The LED display module against the fake device and headless panels: the block's check,
// image, transfer and texts; the activation tables on a table of the page's shape; the
// parameter page; the quantity menus with scripted answers.
#include <qxm/ostra/pages/cdisplay.h>
#include <qxm/ostra/pages/cdisplay_menu.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdisplay.h>
#include <qxm/display/tables.h>
#include <qxm/measurement/meastype.h>

#include <cstring>
#include <string>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using namespace qxm::measurement;
namespace od = qxm::display;
using ::testing::ElementsAre;

// The buffer starts as "x", so a row expected to be empty passes when the call really wrote an
// empty string and fails when it left the buffer alone. A sub of -1 asks for the whole row, 0 and
// up for one part of it.
std::string text(const DeviceConfig &r, int index, int sub = -1) {
  char t[kParamTextCapacity] = "x";
  cdisplayGetParamValue(r, index, sub, t);
  return t;
}

// Gives the tests a record with the LED display option, firmware 1.20 build 1628 and network form
// 4. Tests that need another network, firmware or option change the record themselves before they
// call the module.
class Display : public Core {
protected:
  DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    r = &addDevice((1 << 16) | 5);
    r->p.hw.options = kOptDisplay;
    r->p.hw.cu = qxm::core::versionMake(1, 20, 1628);
    r->p.meas.netzform = 4;
    // Taking the log empties it. The transfer test compares the log with an exact list, so
    // requests logged while the record was set up must not be left in it.
    device().takeLog();
  }
  // A reference into the record, so assignments through d() change what the module sees. It needs
  // r, which SetUp fills.
  DisplayPars &d() { return r->p.display; }
  // Reads one activation bit as stored, independent of what the table shows. The cell becomes a
  // byte index and a bit number, and the shift binds before the mask: cell (3, 10) of the full
  // table is byte 9, bit 2, so a byte of 0x04 gives 1.
  bool bit(int kind, int column, int row) {
    int b = 0, k = 0;
    od::cdisplayGetIndexAndBitPosition(column, row, kind, &b, &k);
    return cdisplayVisibilityBytes(d())[b] >> k & 1;
  }
  // Expected names come from the same catalogue and network settings the module uses, so the tests
  // compare quantities and do not depend on the wording of a name.
  std::string name(int code) {
    std::string n;
    meastypeGetMeasTypeName(r->p.mean.meanTypes, code, n);
    return n;
  }
};

TEST_F(Display, DefaultsPrintAsDelivered) {
  cdisplaySetDefaultValue(*r);
  // The row is its three parts joined without a separator. The blanks belong to the parts:
  // "Reduced" + "fix " + "Off ".
  EXPECT_EQ(text(*r, 1), "Reducedfix Off ");
  // Part by part in the printout's own words; times as their fields show them; the preferred page as the
  // page's ring names it: "---" while no user page is defined, else its number from 1.
  EXPECT_EQ(text(*r, 1, 0), "Reduced");
  EXPECT_EQ(text(*r, 1, 1), "fix ");
  EXPECT_EQ(text(*r, 1, 2), "Off ");
  // The refresh interval as its field shows it: seconds with one place, rounded as the field
  // rounds (750 ms shows 0.8 s, 1249 ms 1.2 s).
  EXPECT_EQ(text(*r, 3), "0.5 s");
  for (const auto &[ms, shown] : {std::pair{750, "0.8 s"}, {1249, "1.2 s"}, {5000, "5.0 s"}}) {
    d().refRate = static_cast<std::uint16_t>(ms);
    EXPECT_EQ(text(*r, 3), shown) << ms;
  }
  d().refRate = 500;
  EXPECT_EQ(text(*r, 5), "4");
  EXPECT_EQ(text(*r, 6), "30");
  EXPECT_EQ(text(*r, 7), "---");
  // One filled row is enough to define a page. Index 3 is then printed as "4", because the record
  // counts pages from 0 and the printout from 1.
  d().line2[3] = 0x0100;
  d().prefIndex = 3;
  EXPECT_EQ(text(*r, 7), "4");
  d().line2[3] = 0;
  d().prefIndex = 0;
  // The UTC offset in hours as the display page's field shows it (one place).
  EXPECT_EQ(text(*r, 4), "0.0 h");
  // Minutes divided by 60 and rounded to one place: 345 / 60 = 5.75 gives 5.8. The case -2 is
  // about -0.03 h and must print without a minus sign, not as "-0.0 h".
  for (const auto &[minutes, shown] : {std::pair{-90, "-1.5 h"}, {345, "5.8 h"}, {-2, "0.0 h"}}) {
    d().utcOffset = static_cast<std::int16_t>(minutes);
    EXPECT_EQ(text(*r, 4), shown) << minutes;
  }
  d().utcOffset = 0;
  EXPECT_EQ(text(*r, 8), "Reserve");
  EXPECT_EQ(text(*r, 13), "reserviert");
  EXPECT_EQ(text(*r, 16), "");
  std::string meter;
  meastypeGetTypeStr(ostraMeasConfig(*r), 0x0700, meter);
  // Checked first because two empty strings would also compare equal, and the comparison of row 14
  // would then prove nothing.
  EXPECT_FALSE(meter.empty());
  EXPECT_EQ(text(*r, 14), meter);
  // The activation words as they are held, "%4X" each: the delivered nine, then 27 zeros.
  std::string words = "53C9, 25F5,    0,    0,  D01,    7,    0,  F7F,   7F";
  for (int k = 0; k < 27; ++k)
    words += ",    0";
  // The 36 words are the 72 bytes of the activation matrix: 24 bytes for the full table, then 48
  // for the harmonics.
  EXPECT_EQ(text(*r, 15), words);
  EXPECT_EQ(text(*r, 15, 4), " D01");
  // The defaults also reset the remembered active cells to -1, so no cell of an earlier table
  // counts as marked.
  EXPECT_EQ(r->displayState.fullActiveCell.column, -1);
  EXPECT_EQ(r->displayState.harmActiveCell.row, -1);
  d().utcOffset = -210;
  EXPECT_EQ(text(*r, 4), "-3.5 h");
  // 0x1B is 3 + 8 + 16: the low three bits hold mode 3, bit 3 is the automatic change and bit 4
  // the return to the preferred page.
  d().modeFlags = 0x1B; // loop, auto, back on
  EXPECT_EQ(text(*r, 1), "Loopauto On ");
  EXPECT_EQ(text(*r, 1, 0), "Loop");
  EXPECT_EQ(text(*r, 1, 1), "auto ");
  EXPECT_EQ(text(*r, 1, 2), "On ");
  // The low three bits are 5, so the mode part is empty. Bits 3 and 4 are clear, which leaves "fix
  // " and "Off " standing alone.
  d().modeFlags = 0x05; // no mode name for 4-7
  EXPECT_EQ(text(*r, 1), "fix Off ");
}

// Each case names its field by a member pointer, one of the two being null, and starts again from
// the defaults so that no earlier value carries over. The cases pin brightness to at most 12, the
// refresh interval to 200-5000 ms, the remain time to 2-10 and the back time to at least 10; a
// back time of 200 stays.
TEST_F(Display, LimitCheckClampsEachField) {
  const struct {
    std::uint8_t DisplayPars::*field8;
    std::uint16_t DisplayPars::*field16;
    int in, out;
  } cases[] = {{&DisplayPars::bright, nullptr, 13, 12},      {nullptr, &DisplayPars::refRate, 100, 200},
               {nullptr, &DisplayPars::refRate, 9000, 5000}, {&DisplayPars::remainTime, nullptr, 0, 2},
               {&DisplayPars::remainTime, nullptr, 12, 10},  {&DisplayPars::backTime, nullptr, 5, 10},
               {&DisplayPars::backTime, nullptr, 200, 200}};
  for (const auto &c : cases) {
    cdisplaySetDefaultValue(*r);
    if (c.field8)
      d().*c.field8 = static_cast<std::uint8_t>(c.in);
    else
      d().*c.field16 = static_cast<std::uint16_t>(c.in);
    cdisplayCheckLimits(*r);
    EXPECT_EQ(c.field8 ? d().*c.field8 : d().*c.field16, c.out) << c.in;
  }
  // The offset stops at -840 minutes, which is -14 hours. An unknown meter code, by contrast, has
  // no nearest valid value and becomes 0.
  d().utcOffset = -900;
  cdisplayCheckLimits(*r);
  EXPECT_EQ(d().utcOffset, -840);
  d().line4Meter = 0x7777;
  cdisplayCheckLimits(*r);
  EXPECT_EQ(d().line4Meter, 0);
}

// Bit 5 survives the check from firmware 1.16 build 1512 on; one build earlier it is cleared. A
// TFT option clears it even with newer firmware, as the 1.20 case shows.
TEST_F(Display, LedBlinkBitNeedsNewFirmwareAndNoTft) {
  const struct {
    int minor, build;
    std::uint32_t options;
    int kept;
  } cases[] = {{16, 1512, kOptDisplay, 1}, {16, 1511, kOptDisplay, 0}, {20, 0, kOptDisplay | kOptTft, 0}};
  for (const auto &c : cases) {
    cdisplaySetDefaultValue(*r);
    r->p.hw.cu = qxm::core::versionMake(1, c.minor, c.build);
    r->p.hw.options = c.options;
    // 0x21 is the blink bit (0x20) plus mode 1.
    d().modeFlags = 0x21;
    cdisplayCheckLimits(*r);
    EXPECT_EQ(d().modeFlags >> 5 & 1, c.kept) << c.minor << "." << c.build;
  }
}

// Local time in one row claims the whole page: the other rows are overwritten, including the
// quantity already in row 1. The second pass starts from the finished clock page and must leave it
// as it is, since the check runs again whenever a set is loaded or edited.
TEST_F(Display, LocalTimeMakesTheClockPageThatStays) {
  cdisplaySetDefaultValue(*r);
  d().line2[2] = kLocalTimeCode;
  d().line1[2] = 0x0101;
  for (int pass = 0; pass < 2; ++pass) {
    cdisplayCheckLimits(*r);
    EXPECT_EQ(d().line1[2], 0xFA02);
    EXPECT_EQ(d().line2[2], 0xFA03);
    EXPECT_EQ(d().line3[2], 0xFA01);
    EXPECT_EQ(d().line4[2], 0xFA00);
  }
  d().line3[5] = 0x7F7F; // not a quantity
  cdisplayCheckLimits(*r);
  EXPECT_EQ(d().line3[5], 0);
}

// An empty preferred page is replaced by searching towards page 0 first and upwards after that.
// With pages 1 and 6 filled and 5 preferred the result is 1, although 6 is nearer. With only 19
// filled, 3 finds nothing below and climbs to 19. An index past the last page, 25, also ends on a
// filled page, and a preferred page that is filled stays.
TEST_F(Display, PreferredPageMovesDownFirstThenUp) {
  const struct {
    std::vector<int> filled;
    int pref, expected;
  } cases[] = {{{19}, 3, 19}, {{1, 6}, 5, 1}, {{}, 7, 0}, {{19}, 25, 19}, {{4}, 4, 4}};
  for (const auto &c : cases) {
    cdisplaySetDefaultValue(*r);
    for (int p : c.filled)
      d().line1[p] = 0x0101;
    d().prefIndex = static_cast<std::uint8_t>(c.pref);
    // 0x11 is mode 1 plus bit 4, the return to the preferred page. The check has to drop that bit
    // when no page is filled, because there is nothing to return to.
    d().modeFlags = 0x11;
    cdisplayCheckLimits(*r);
    EXPECT_EQ(d().prefIndex, c.expected) << c.pref;
    EXPECT_EQ(d().modeFlags >> 4 & 1, c.filled.empty() ? 0 : 1);
  }
}

// The 248 image bytes are the 124 registers of the transfer, two bytes each with the low byte
// first. Register 85 is therefore image bytes 170 and 171, and the matrix begins at register 88:
// 88 + 36 words = 124.
TEST_F(Display, ImageRoundTripAndRegisterOrder) {
  cdisplaySetDefaultValue(*r);
  // The reserved fields get distinct values so that the comparison fails if a conversion drops or
  // swaps them.
  d().reserve = 0x5A;
  d().reserved[0] = 0x1234;
  d().reserved[1] = 0xABCD;
  d().line4[19] = 0x0D01;
  d().utcOffset = -60;
  std::uint8_t image[248];
  cdisplaySetParsToBuffer(*r, image);
  const DisplayPars before = d();
  // Cleared so that whatever the comparison finds afterwards can have come from the image alone.
  d() = {};
  cdisplayGetParsFromBuffer(*r, image);
  EXPECT_EQ(std::memcmp(&before, &d(), sizeof before), 0);
  EXPECT_EQ(image[170] | image[171] << 8, 0x1234);
  std::uint16_t regs[kDisplayRegisters];
  cdisplayToRegisters(d(), regs);
  EXPECT_EQ(regs[0], 0x0701);  // mode 1 low, brightness 7 high
  // The offset is signed but travels as its 16-bit two's complement: 65536 - 60 = 65476 = 0xFFC4.
  EXPECT_EQ(regs[2], 0xFFC4);  // -60
  EXPECT_EQ(regs[88], 0x53C9); // the first matrix bytes
  EXPECT_EQ(regs[85], 0x1234); // reserved, low half
  DisplayPars back{};
  cdisplayFromRegisters(back, regs);
  EXPECT_EQ(std::memcmp(&before, &back, sizeof back), 0);
}

// The block moves as one request of 124 registers from 4400 in either direction. Without the
// display option both calls return 0, which is success and not an error, and the block stays
// untouched.
TEST_F(Display, TransferOnlyWithTheDisplayOption) {
  cdisplaySetDefaultValue(*r);
  std::uint16_t regs[kDisplayRegisters];
  DisplayPars dev = d();
  dev.bright = 9;
  dev.refRate = 700;
  cdisplayToRegisters(dev, regs);
  device().set(4400, regs, sizeof regs);
  ASSERT_GE(cdisplayReadData(*r), 0);
  EXPECT_EQ(d().bright, 9);
  EXPECT_EQ(d().refRate, 700);
  d().backTime = 99;
  ASSERT_GE(cdisplayWriteData(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 124", "W 4400 124"));
  // The fake device's array starts at register 1, hence the -1. The back time is the high byte of
  // the block's fourth register.
  EXPECT_EQ(device().regs[4400 - 1 + 3] >> 8, 99);

  // A failing read keeps the block.
  device().faultRegister = 4400;
  // 3 differs from the 9 the device holds, so a read that stored anything before it failed would
  // show here.
  d().bright = 3;
  EXPECT_LT(cdisplayReadData(*r), 0);
  EXPECT_EQ(d().bright, 3);

  r->p.hw.options = 0;
  // The read fault set above is still active. A request sent in spite of the cleared option would
  // return a negative value, so the 0 shows that the read was skipped.
  EXPECT_EQ(cdisplayReadData(*r), 0);
  EXPECT_EQ(cdisplayWriteData(*r), 0);
  EXPECT_EQ(d().bright, 3);
  device().takeLog();
  EXPECT_TRUE(device().takeLog().empty());
}

// The three pages in their container, as the notebook holds them: language and context help
// through the pages' own callbacks.
TEST_F(Display, LanguageAndHelpOfTheThreePages) {
  cdisplaySetDefaultValue(*r);
  const int container = BuildCDISPLAY(0);
  ASSERT_GT(container, 0);
  r->panels[PNL_CDISPLAY] = container;
  // The order is that of the tabs: index 0 is the parameter page, 1 the full table, 2 the
  // harmonics table.
  const int entries[3] = {PNL_CDISPPAR, PNL_CDISPFULL, PNL_CDISPHARM};
  for (int page = 0; page < 3; ++page) {
    GetPanelHandleFromTabPage(container, CDISPLAY_TAB, page, &r->panels[entries[page]]);
    // The callback data links a page to its record. It is set before the language update and the
    // right clicks, which run the pages' callbacks.
    SetPanelAttribute(r->panels[entries[page]], ATTR_CALLBACK_DATA, static_cast<void *>(r));
  }
  // Host words are looked up by number. The tab labels capitalise the first letter and may add a
  // fixed text: "full display" becomes "Full display (Reduced Mode)", and "Local time" gets " -
  // UTC" in the time zone row.
  hostWords()[232] = "parameter";
  hostWords()[849] = "full display";
  hostWords()[363] = "harmonics";
  hostWords()[32] = "Settings";
  hostWords()[698] = "Local time";
  hostWords()[899] = "Marked area";
  cdisplayUpdateLanguage(*r);
  const auto tab = [&](int page) {
    std::string t;
    GetTabPageAttribute(container, CDISPLAY_TAB, page, ATTR_LABEL_TEXT, &t);
    return t;
  };
  // Hides the file's text() within this test: it reads a control of a page, not a row of the
  // printout.
  const auto text = [&](int entry, int control) {
    std::string t;
    GetCtrlVal(r->panels[entry], control, &t);
    return t;
  };
  EXPECT_EQ(tab(0), "Parameter");
  EXPECT_EQ(tab(1), "Full display (Reduced Mode)");
  EXPECT_EQ(tab(2), "Harmonics (Reduced Mode)");
  EXPECT_EQ(text(PNL_CDISPPAR, CDISPPAR_STRDISPLAY), "Settings");
  EXPECT_EQ(text(PNL_CDISPPAR, CDISPPAR_STRTIMEZONE), "Local time - UTC");
  EXPECT_EQ(text(PNL_CDISPFULL, CDISPFULL_STRMARK), "Marked area");
  EXPECT_EQ(text(PNL_CDISPHARM, CDISPHARM_STRMARK), "Marked area");
  // The first show marks the table's active cell (2, 19) and names its quantities.
  EXPECT_EQ(r->displayState.fullActiveCell.column, 2);
  // 33 dots are the field's text before a quantity has been named, so any other text shows that
  // the marking filled it.
  EXPECT_NE(text(PNL_CDISPFULL, CDISPFULL_STRMEAS1), std::string(33, '.'));
  int bold = 0;
  GetTableCellAttribute(r->panels[PNL_CDISPFULL], CDISPFULL_VISIBILITY, MakePoint(2, 19), ATTR_TEXT_BOLD, &bold);
  EXPECT_EQ(bold, 1);

  // A null call marks a control without a help topic: a right click on it must reach the host with
  // no call at all.
  const struct {
    int entry;
    int control;
    const char *call;
  } cases[] = {{PNL_CDISPPAR, CDISPPAR_MODE, "DisplayContextHelp(1873)"},
               {PNL_CDISPPAR, CDISPPAR_LINE3, "DisplayContextHelp(1879)"},
               {PNL_CDISPPAR, CDISPPAR_LINE4M, "DisplayContextHelp(1881)"},
               {PNL_CDISPPAR, CDISPPAR_TXT1, nullptr},
               {PNL_CDISPFULL, CDISPFULL_VISIBILITY, "DisplayContextHelp(1882)"},
               {PNL_CDISPFULL, CDISPFULL_ACTIVATE, nullptr},
               {PNL_CDISPHARM, CDISPHARM_VISIBILITY, "DisplayContextHelp(1883)"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.call ? c.call : "no help");
    hostCalls().clear();
    ui.rightClick(r->panels[c.entry], c.control);
    if (c.call)
      EXPECT_THAT(hostCalls(), ElementsAre(c.call));
    else
      EXPECT_TRUE(hostCalls().empty());
  }
}

// The full table uses one byte per row and one bit per column, both from 0: column 3, row 10 is
// byte 9, bit 2. The harmonics table follows at byte 24 and is stored by column, eight bytes for
// each.
TEST(DisplayTables, CellToBitAndClipping) {
  int b = -1, k = -1;
  od::cdisplayGetIndexAndBitPosition(3, 10, od::kTableFull, &b, &k);
  EXPECT_EQ(b, 9);
  EXPECT_EQ(k, 2);
  od::cdisplayGetIndexAndBitPosition(1, 1, od::kTableHarm, &b, &k);
  EXPECT_EQ(b, 24);
  EXPECT_EQ(k, 0);
  // Column 6 starts at 24 + 5 * 8 = 64. Row 49 is bit 48 of that column, which is six bytes
  // further on: byte 70, bit 0.
  od::cdisplayGetIndexAndBitPosition(6, 49, od::kTableHarm, &b, &k);
  EXPECT_EQ(b, 70);
  EXPECT_EQ(k, 0);
  od::cdisplayGetIndexAndBitPosition(2, 2, 7, &b, &k); // other kinds leave both
  EXPECT_EQ(b, 70);
  // 49 rows fill bytes 24 to 30 of the first column, so byte 31 is padding and belongs to no
  // column, shown as 0. Byte 32 opens column 2.
  EXPECT_EQ(od::displayHarmColumnOfByte(31), 0);
  EXPECT_EQ(od::displayHarmColumnOfByte(32), 2);

  // A Rect is given as top, left, height, width. The limits 9 and 24 are one past the last column
  // and row: a 10 by 10 selection at row 20, column 6 shrinks to 9 - 6 = 3 columns and 24 - 20 = 4
  // rows. A start outside the table moves to its last cell, and an empty selection becomes the
  // single cell (1, 1).
  const struct {
    Rect in;
    int left, top, width, height;
  } clips[] = {{{0, 0, 0, 0}, 1, 1, 1, 1},
               {{20, 6, 10, 10}, 6, 20, 3, 4},
               {{30, 12, 2, 2}, 8, 23, 1, 1},
               {{1, 1, 23, 8}, 1, 1, 8, 23}};
  for (const auto &c : clips) {
    int left, top, width, height;
    od::GetSelectedRect(c.in, &left, &top, &width, &height, 9, 24);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
  EXPECT_EQ(od::cdisplayGetMatrixString(7, 0), "PF1\rPF2\rPF3  ");
  // The 23 rows use bytes 0 to 22. Byte 23 has no cell and gives an empty text.
  EXPECT_EQ(od::cdisplayGetMatrixString(23, 0), "");
  // The ids stand for the even button, the odd button and the number field, in that order. With a
  // highest harmonic of 8, the even choice takes 8 but not 7, the odd choice takes 7, and 9 is
  // over the limit. A control that is none of the three selects nothing.
  const od::HarmChoiceControls ids{5, 6, 7};
  EXPECT_EQ(od::IsChoiceValid(ids, 5, 0, 8, 8), 1);
  EXPECT_EQ(od::IsChoiceValid(ids, 5, 0, 7, 8), 0);
  EXPECT_EQ(od::IsChoiceValid(ids, 6, 0, 7, 8), 1);
  EXPECT_EQ(od::IsChoiceValid(ids, 7, 0, 9, 8), 0);
  EXPECT_EQ(od::IsChoiceValid(ids, 9, 0, 0, 8), 0);
}

// Availability depends on the network form and not on whether the bit is set. Form 0 has nothing
// in row 1 and just column 1 in row 2, while form 4 has the whole of row 1. Rows 17 to 23 end at
// column 7. An unknown form, 99, makes the cell tested unavailable instead of falling back to
// another form.
TEST_F(Display, AvailabilityByNetworkFormAndCatalogue) {
  r->p.meas.netzform = 0;
  for (int column = 1; column <= 8; ++column) {
    int b, k;
    od::cdisplayGetIndexAndBitPosition(column, 1, od::kTableFull, &b, &k);
    EXPECT_EQ(cdisplayIsBitAvailable(*r, od::kTableFull, b, k), 0);
    od::cdisplayGetIndexAndBitPosition(column, 2, od::kTableFull, &b, &k);
    EXPECT_EQ(cdisplayIsBitAvailable(*r, od::kTableFull, b, k), column == 1);
    for (int row = 17; row <= 23; ++row) {
      od::cdisplayGetIndexAndBitPosition(column, row, od::kTableFull, &b, &k);
      EXPECT_EQ(cdisplayIsBitAvailable(*r, od::kTableFull, b, k), column < 8);
    }
  }
  r->p.meas.netzform = 4;
  for (int column = 1; column <= 8; ++column)
    EXPECT_EQ(cdisplayIsBitAvailable(*r, od::kTableFull, 0, column - 1), 1);
  r->p.meas.netzform = 99;
  EXPECT_EQ(cdisplayIsBitAvailable(*r, od::kTableFull, 15, 0), 0);
}

// The two tables on a panel of their own, of the pages' shape, with the name fields.
class DisplayTable : public Display {
protected:
  int panel = 0;
  void SetUp() override {
    Display::SetUp();
    cdisplaySetDefaultValue(*r);
    panel = NewPanel(0, "", 0, 0, 600, 800);
    // The control ids are variables that building a page would fill. Here they are pointed at
    // controls of the test's own panel, so the module's functions work on these without the real
    // pages.
    CDISPFULL_VISIBILITY = table(od::kFullRows, od::kFullColumns);
    CDISPHARM_VISIBILITY = table(od::kHarmRows, od::kHarmColumns);
    CDISPFULL_STRMEAS1 = NewCtrl(panel, CTRL_TEXT_MSG, "", 0, 0);
    CDISPFULL_STRMEAS2 = NewCtrl(panel, CTRL_TEXT_MSG, "", 0, 0);
    CDISPFULL_STRMEAS3 = NewCtrl(panel, CTRL_TEXT_MSG, "", 0, 0);
    CDISPHARM_GERADE = NewCtrl(panel, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
    CDISPHARM_UNGERADE = NewCtrl(panel, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
    CDISPHARM_HARM = NewCtrl(panel, CTRL_NUMERIC, "", 0, 0);
    // A numeric control holds a double unless told otherwise. The tests write and the module reads
    // an int, so the type has to be set first.
    SetCtrlAttribute(panel, CDISPHARM_HARM, ATTR_DATA_TYPE, VAL_INTEGER);
    // Both tables sit on one panel, so the record's two page entries share its handle.
    r->panels[PNL_CDISPFULL] = panel;
    r->panels[PNL_CDISPHARM] = panel;
  }
  void TearDown() override {
    // The ids outlive the fixture. Setting them to 0 before the base class tears down keeps later
    // tests from using controls of a panel that is gone.
    for (int *id : {&CDISPFULL_VISIBILITY, &CDISPHARM_VISIBILITY, &CDISPFULL_STRMEAS1, &CDISPFULL_STRMEAS2,
                    &CDISPFULL_STRMEAS3, &CDISPHARM_GERADE, &CDISPHARM_UNGERADE, &CDISPHARM_HARM})
      *id = 0;
    Display::TearDown();
  }
  int table(int rows, int columns) {
    const int t = NewCtrl(panel, CTRL_TABLE, "", 0, 0);
    SetCtrlAttribute(panel, t, ATTR_WIDTH, 760);
    SetCtrlAttribute(panel, t, ATTR_HEIGHT, 400);
    InsertTableColumns(panel, t, -1, columns, VAL_CELL_STRING);
    InsertTableRows(panel, t, -1, rows, VAL_CELL_STRING);
    return t;
  }
  // Cells are addressed as MakePoint(column, row), column first, whereas MakeRect takes the row
  // first.
  std::string cell(int control, int column, int row) {
    std::string v;
    GetTableCellVal(panel, control, MakePoint(column, row), &v);
    return v;
  }
  int colour(int control, int column, int row) {
    int c = 0;
    GetTableCellAttribute(panel, control, MakePoint(column, row), ATTR_TEXT_BGCOLOR, &c);
    return c;
  }
  std::string shown(int control) {
    std::string v;
    GetCtrlVal(panel, control, &v);
    return v;
  }
};

TEST_F(DisplayTable, DrawingAndMarkingShowTheCellsQuantities) {
  r->p.meas.netzform = 0;
  // Set before drawing, because the name fields and the bold mark follow the active cell, not the
  // area that is drawn.
  SetActiveTableCell(panel, CDISPFULL_VISIBILITY, MakePoint(3, 10));
  cdispfullSetTableToControl(*r, MakeRect(1, 1, 23, 8));
  EXPECT_EQ(cell(CDISPFULL_VISIBILITY, 1, 1), ""); // unavailable: empty and grey
  EXPECT_EQ(colour(CDISPFULL_VISIBILITY, 1, 1), 0xC0C0C0);
  EXPECT_EQ(cell(CDISPFULL_VISIBILITY, 1, 2), "U_MAX\rU\rU_MIN");
  EXPECT_EQ(colour(CDISPFULL_VISIBILITY, 1, 2), 0xFFFFFF); // default matrix: row 2 column 1 set
  EXPECT_EQ(shown(CDISPFULL_STRMEAS1), name(0x0111));
  EXPECT_EQ(shown(CDISPFULL_STRMEAS2), name(0x0100));
  EXPECT_EQ(shown(CDISPFULL_STRMEAS3), name(0x0108));
  int bold = 0;
  GetTableCellAttribute(panel, CDISPFULL_VISIBILITY, MakePoint(3, 10), ATTR_TEXT_BOLD, &bold);
  EXPECT_EQ(bold, 1);

  SetActiveTableCell(panel, CDISPFULL_VISIBILITY, MakePoint(3, 20));
  // The module remembers the cell it marked last, takes the bold off that one and marks the new
  // one. Row 20 has a single quantity here, so the second field shows the name of code 0.
  cdispfullChangeSelectedCell(*r);
  EXPECT_EQ(shown(CDISPFULL_STRMEAS1), name(0x0D19));
  EXPECT_EQ(shown(CDISPFULL_STRMEAS2), name(0));
  GetTableCellAttribute(panel, CDISPFULL_VISIBILITY, MakePoint(3, 10), ATTR_TEXT_BOLD, &bold);
  EXPECT_EQ(bold, 0);
  EXPECT_EQ(r->displayState.fullActiveCell.row, 20);
}

TEST_F(DisplayTable, ActivationActsOnTheSelectionOrTheActiveCell) {
  r->p.meas.netzform = 4;
  // Clears the full and the harmonics part alike, so a bit found set below was set by the
  // activation.
  std::memset(cdisplayVisibilityBytes(d()), 0, 72);
  SetActiveTableCell(panel, CDISPFULL_VISIBILITY, MakePoint(2, 19));
  Rect area{};
  // Nothing is selected yet, so the call acts on the active cell and leaves its neighbour in
  // column 3 alone.
  cdispfullChoseActivation(*r, 1, area);
  EXPECT_TRUE(bit(od::kTableFull, 2, 19));
  EXPECT_FALSE(bit(od::kTableFull, 3, 19));

  // Column 8 of rows 17-23 is never set (clipping past the table: CellToBitAndClipping).
  ASSERT_EQ(SetTableSelection(panel, CDISPFULL_VISIBILITY, MakeRect(21, 6, 3, 3)), 0);
  cdispfullChoseActivation(*r, 1, area);
  EXPECT_TRUE(bit(od::kTableFull, 7, 23));
  EXPECT_FALSE(bit(od::kTableFull, 8, 23));
  cdispfullChoseActivation(*r, 0, area);
  EXPECT_FALSE(bit(od::kTableFull, 7, 23));
}

TEST_F(DisplayTable, DoubleClickTogglesWithinTheTableExtent) {
  r->p.meas.netzform = 0; // row 1 unavailable
  // Sets the bit of cell (1, 1) directly, a state the table itself would not produce because the
  // cell is unavailable in this network. A double click there clears the bit.
  cdisplayVisibilityBytes(d())[0] = 0x01;
  SetActiveTableCell(panel, CDISPFULL_VISIBILITY, MakePoint(1, 1));
  ui.setMouse(panel, 10, 10);
  Rect area{};
  cdispfullDoubleClick(*r, area);
  EXPECT_FALSE(bit(od::kTableFull, 1, 1)); // unavailable: cleared
  EXPECT_EQ(area.top, 1);

  SetActiveTableCell(panel, CDISPFULL_VISIBILITY, MakePoint(1, 2));
  cdispfullDoubleClick(*r, area);
  EXPECT_FALSE(bit(od::kTableFull, 1, 2)); // was set by the defaults
  cdispfullDoubleClick(*r, area);
  EXPECT_TRUE(bit(od::kTableFull, 1, 2));

  int extent = 0;
  GetCtrlAttribute(panel, CDISPFULL_VISIBILITY, ATTR_TABLE_EXTENT, &extent);
  // Five pixels past the extent is beside the cells. The active cell is still (1, 2), so a click
  // taken by mistake would switch its bit off.
  ui.setMouse(panel, extent + 5, 10);
  cdispfullDoubleClick(*r, area);
  EXPECT_TRUE(bit(od::kTableFull, 1, 2));
}

// Row n stands for harmonic n + 1, as the table starts at the second. Even harmonics up to 10 are
// therefore the odd rows 1 to 9, and a new choice replaces the previous one instead of adding to
// it.
TEST_F(DisplayTable, HarmonicsChoiceRewritesTheTable) {
  SetCtrlVal(panel, CDISPHARM_HARM, 10);
  cdispharmChooseHarmonics(*r, CDISPHARM_GERADE);
  for (int row = 1; row <= od::kHarmRows; ++row)
    EXPECT_EQ(bit(od::kTableHarm, 1, row), row <= 9 && row % 2 == 1) << row;
  cdispharmChooseHarmonics(*r, CDISPHARM_UNGERADE);
  // Row 2 is harmonic 3, which is odd and within the limit. Row 1 is harmonic 2, and row 10 is
  // harmonic 11, past the limit of 10.
  EXPECT_TRUE(bit(od::kTableHarm, 4, 2));
  EXPECT_FALSE(bit(od::kTableHarm, 4, 1));
  EXPECT_FALSE(bit(od::kTableHarm, 4, 10));
  // 0 and 1 lie below the table's first harmonic, so the choice sets nothing and row 1 stays
  // clear.
  for (int n : {0, 1}) {
    SetCtrlVal(panel, CDISPHARM_HARM, n);
    cdispharmChooseHarmonics(*r, CDISPHARM_HARM);
    for (int column = 1; column <= od::kHarmColumns; ++column)
      EXPECT_FALSE(bit(od::kTableHarm, column, 1));
  }
  cdispharmSetTableToControl(*r, MakeRect(1, 1, 49, 6));
  // "-" is a cell that is available but off, "X" one that is on. An unavailable cell is empty and
  // grey.
  EXPECT_EQ(cell(CDISPHARM_VISIBILITY, 1, 1), "-");
}

TEST_F(DisplayTable, RejectedThirdHarmonicLeavesItsColumnEmptyAndGrey) {
  // A single-phase network has no L2 voltage: its column shows nothing.
  r->p.meas.netzform = 0;
  const bool second = meastypeIsValid(ostraMeasConfig(*r), 0x2301) != 0;
  // The test depends on the catalogue refusing this code in network form 0, so it stops here if
  // that no longer holds.
  ASSERT_FALSE(second);
  // 50 is the last harmonic, row 49. The number field takes the harmonics up to its value, which
  // is why row 1 of the first column is on as well.
  SetCtrlVal(panel, CDISPHARM_HARM, 50);
  cdispharmChooseHarmonics(*r, CDISPHARM_HARM);
  cdispharmSetTableToControl(*r, MakeRect(1, 1, 49, 6));
  EXPECT_TRUE(bit(od::kTableHarm, 1, 49));
  EXPECT_FALSE(bit(od::kTableHarm, 2, 1));
  EXPECT_EQ(cell(CDISPHARM_VISIBILITY, 2, 1), "");
  EXPECT_EQ(colour(CDISPHARM_VISIBILITY, 2, 1), 0xC0C0C0);
  EXPECT_EQ(cell(CDISPHARM_VISIBILITY, 1, 1), "X");
}

// The parameter page built alone, as the notebook would hold it.
class DisplayPage : public Display {
protected:
  int page = 0;
  void SetUp() override {
    Display::SetUp();
    cdisplaySetDefaultValue(*r);
    page = BuildCDISPPAR(0);
    ASSERT_GT(page, 0);
    r->panels[PNL_CDISPPAR] = page;
  }
  // T has to be the control's own data type, since the value is written through a pointer to it:
  // unsigned char for mode, brightness and the two times, float for the refresh interval and the
  // offset, int for the rings.
  template <class T> T val(int control) {
    T v{};
    GetCtrlVal(page, control, &v);
    return v;
  }
  int visible(int control) {
    int v = -1;
    GetCtrlAttribute(page, control, ATTR_VISIBLE, &v);
    return v;
  }
  // Goes through the steps of a change by the user: the page is taken into the record, the
  // control's menu is run if it has one, and the record is shown again. Showing it last makes
  // corrected values and rows changed by the menu visible.
  void commit(int control) {
    cdispparGetConfigFromPanel(*r, control);
    cdisplayCheckForInputMenu(*r, control);
    cdisplaySetConfigToPanel(*r);
  }
};

// The page as built, before a record is shown on it: the refresh field reads 1.0 s although the
// record holds 500 ms, and the preferred-page ring still has its 21 built-in items.
TEST_F(DisplayPage, BuiltStateMatchesTheDesign) {
  EXPECT_EQ(val<unsigned char>(CDISPPAR_MODE), 0);
  EXPECT_EQ(val<int>(CDISPPAR_PREFINDEX), 0);
  EXPECT_FLOAT_EQ(val<float>(CDISPPAR_REFRATE), 1.0f);
  EXPECT_FLOAT_EQ(val<float>(CDISPPAR_UTC), 0.0f);
  EXPECT_EQ(val<unsigned char>(CDISPPAR_BRIGHT), 5);
  EXPECT_EQ(val<unsigned char>(CDISPPAR_REMAINTIME), 4);
  EXPECT_EQ(val<unsigned char>(CDISPPAR_BACKTIME), 30);
  EXPECT_EQ(val<int>(CDISPPAR_USERPAGEINDEX), 1);
  EXPECT_EQ(val<int>(CDISPPAR_AUTOSCALLE), 0);
  std::string line;
  GetCtrlVal(page, CDISPPAR_STRLINE4M, &line);
  EXPECT_EQ(line, "...");
  int items = 0;
  GetNumListItems(page, CDISPPAR_PREFINDEX, &items);
  EXPECT_EQ(items, 21);
  EXPECT_EQ(visible(CDISPPAR_UTC), 1);
  EXPECT_EQ(CDISPPAR_PREFINDEX, CDISPPAR_ID_PREFINDEX);
}

TEST_F(DisplayPage, ValuesConvertBetweenPanelAndBlock) {
  cdisplaySetConfigToPanel(*r);
  // -3.5 h is stored as -210 minutes and 0.7 s as 700 ms. As a float 0.7 is slightly smaller, so
  // cutting 699.99999 to a whole number would store 699.
  SetCtrlVal(page, CDISPPAR_UTC, -3.5f);
  SetCtrlVal(page, CDISPPAR_REFRATE, 0.7f);
  SetCtrlVal(page, CDISPPAR_BRIGHT, static_cast<unsigned char>(9));
  commit(CDISPPAR_UTC);
  EXPECT_EQ(d().utcOffset, -210);
  EXPECT_EQ(d().refRate, 700);
  EXPECT_EQ(d().bright, 9);
  EXPECT_FLOAT_EQ(val<float>(CDISPPAR_UTC), -3.5f);

  // The limits have to apply before the value becomes an unsigned 16-bit number: -1.0 s is -1000
  // ms, which would wrap to 64536 and end at the upper limit instead of 200.
  const struct {
    float in;
    int stored;
    float shown;
  } rates[] = {{0.1f, 200, 0.2f}, {40.0f, 5000, 5.0f}, {-1.0f, 200, 0.2f}};
  for (const auto &c : rates) {
    SetCtrlVal(page, CDISPPAR_REFRATE, c.in);
    commit(CDISPPAR_REFRATE);
    EXPECT_EQ(d().refRate, c.stored) << c.in;
    EXPECT_FLOAT_EQ(val<float>(CDISPPAR_REFRATE), c.shown);
  }
  // 5.1 h is 5.0999999 as a float: the nearest minute, so the page shows 5.1 again.
  SetCtrlVal(page, CDISPPAR_UTC, 5.1f);
  commit(CDISPPAR_UTC);
  EXPECT_EQ(d().utcOffset, 306);
  EXPECT_FLOAT_EQ(val<float>(CDISPPAR_UTC), 5.1f);
}

// Stepping stops at both ends and does not wrap. The field counts pages from 1 and the index from
// 0; a field value of 0 still gives index 0, not -1.
TEST_F(DisplayPage, UserPagesStepWithinOneToTwenty) {
  cdisplaySetConfigToPanel(*r);
  commit(CDISPPAR_PREVUSER);
  EXPECT_EQ(val<int>(CDISPPAR_USERPAGEINDEX), 1);
  SetCtrlVal(page, CDISPPAR_USERPAGEINDEX, 20);
  commit(CDISPPAR_NEXTUSER);
  EXPECT_EQ(val<int>(CDISPPAR_USERPAGEINDEX), 20);
  SetCtrlVal(page, CDISPPAR_USERPAGEINDEX, 0);
  EXPECT_EQ(cdisplayGetUserPageIndex(*r), 0);
}

TEST_F(DisplayPage, PreferredPageListFollowsTheFilledPages) {
  SetCtrlVal(page, CDISPPAR_VORZFLAG, 1);
  commit(CDISPPAR_VORZFLAG);
  int items = 0;
  GetNumListItems(page, CDISPPAR_PREFINDEX, &items);
  // With no page filled, the ring keeps a single item of value -1. The record must hold 0 and not
  // that -1, and the return just switched on goes off again.
  EXPECT_EQ(items, 1);
  EXPECT_EQ(val<int>(CDISPPAR_PREFINDEX), -1);
  EXPECT_EQ(d().prefIndex, 0);
  EXPECT_EQ(d().modeFlags >> 4 & 1, 0);

  // Pages 1 and 4 get a row each, in different lines, and the list holds exactly these two. The
  // label counts from 1 and the value from 0, so the second item reads "4" and stands for 3.
  d().line1[0] = 0x0101;
  d().line2[3] = 0x0102;
  cdisplaySetConfigToPanel(*r);
  GetNumListItems(page, CDISPPAR_PREFINDEX, &items);
  EXPECT_EQ(items, 2);
  std::string label;
  GetLabelFromIndex(page, CDISPPAR_PREFINDEX, 1, &label);
  EXPECT_EQ(label, "4");
  int v = 0;
  GetValueFromIndex(page, CDISPPAR_PREFINDEX, 1, &v);
  EXPECT_EQ(v, 3);
}

TEST_F(DisplayPage, TimeZoneRowOnlyBeforeFirmware114) {
  d().utcOffset = 120;
  // From 1.14 on the row is hidden, but the stored offset must survive showing the page. 1.13
  // build 9999 still shows it, so a high build number does not count as the next minor version.
  r->p.hw.cu = qxm::core::versionMake(1, 14, 0);
  cdisplaySetConfigToPanel(*r);
  EXPECT_EQ(visible(CDISPPAR_UTC), 0);
  EXPECT_EQ(visible(CDISPPAR_STRTIMEZONE), 0);
  EXPECT_EQ(visible(CDISPPAR_MAX1_2), 0);
  EXPECT_EQ(d().utcOffset, 120);
  r->p.hw.cu = qxm::core::versionMake(1, 13, 9999);
  cdisplaySetConfigToPanel(*r);
  EXPECT_EQ(visible(CDISPPAR_UTC), 1);
}

class DisplayMenu : public DisplayPage {
protected:
  void SetUp() override {
    DisplayPage::SetUp();
    // The menus take their headers from these words, and a build stops at a header without one.
    for (int w : {124, 199, 200, 203, 231, 358, 362, 545, 610, 621, 675, 699, 718, 796, 843})
      hostWords()[w] = "W" + std::to_string(w);
    cdisplaySetConfigToPanel(*r);
  }
  // The id of the item of the quantity registry that stands for code.
  int itemOf(MenuKind kind, int code) {
    // Meters have a registry of their own; the page rows share the other one. 0 means the code is
    // not offered, which the tests also use to check that a quantity is absent.
    for (const auto &[id, c] : kind == MenuKind::Meter ? r->displayState.menus.meterItems : r->displayState.menus.items)
      if (c == code)
        return id;
    return 0;
  }
  // Scripts the answer for the next build: the item of code, found in a dry build (a bar
  // numbers its items alike in every build of the same record).
  void chooseCode(MenuKind kind, int code) {
    // Code 0 asks for the item that empties the row, which is held apart from the registry of
    // codes.
    cdisplayBuildMenu(*r, kind, MenuVariant::Led, 0);
    const int item = code ? itemOf(kind, code) : r->displayState.menus.noneItem;
    ASSERT_GT(item, 0) << code;
    ui.script().choosePopupMenuItem(item);
  }
};

// Code ranges include both ends, hence the + 1: 0x0100 to 0x0102 counts as 3. Submenus meant for
// both variants are counted in either total.
TEST_F(DisplayMenu, CatalogueHoldsTheMenuSizes) {
  const auto count = [](MenuVariant v) {
    int n = 0;
    for (const MenuSubmenu &s : cdisplayMenuCatalogue(MenuKind::Quantity))
      if (s.variant == MenuVariant::Both || s.variant == v)
        for (const auto &[a, b] : s.codes)
          n += b - a + 1;
    return n;
  };
  EXPECT_EQ(count(MenuVariant::Led), 880);
  EXPECT_EQ(count(MenuVariant::Tft), 277);
}

TEST_F(DisplayMenu, ChoicesCancelAndNone) {
  // The field shows page 3, so the choices below land in index 2 of the line arrays.
  SetCtrlVal(page, CDISPPAR_USERPAGEINDEX, 3);
  chooseCode(MenuKind::Quantity, 0x0102);
  commit(CDISPPAR_LINE2);
  EXPECT_EQ(d().line2[2], 0x0102);

  // A dismissed menu must leave the code as it was, unlike the empty choice further down, which
  // sets it to 0.
  ui.script().dismissPopupMenu();
  commit(CDISPPAR_LINE2);
  EXPECT_EQ(d().line2[2], 0x0102);
  // The present code carries the check mark.
  int checked = 0;
  GetMenuBarAttribute(r->displayState.menus.quantityBar, itemOf(MenuKind::Quantity, 0x0102), ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);

  chooseCode(MenuKind::Quantity, 0);
  commit(CDISPPAR_LINE2);
  EXPECT_EQ(d().line2[2], 0);

  // Local time in a row turns the page into the clock page, its names shown at once.
  chooseCode(MenuKind::Quantity, kLocalTimeCode);
  commit(CDISPPAR_LINE2);
  EXPECT_EQ(d().line1[2], 0xFA02);
  std::string shown;
  GetCtrlVal(page, CDISPPAR_STRLINE1, &shown);
  EXPECT_EQ(shown, name(0xFA02));

  chooseCode(MenuKind::Row4, 0x0700);
  commit(CDISPPAR_LINE4);
  EXPECT_EQ(d().line4[2], 0x0700);
  ui.script().dismissPopupMenu();
  commit(CDISPPAR_LINE4);
  EXPECT_EQ(d().line4[2], 0x0700);

  // The meter menu fills a single field shared by the whole display, so the user page selected
  // plays no part here.
  chooseCode(MenuKind::Meter, 0x0701);
  commit(CDISPPAR_LINE4M);
  EXPECT_EQ(d().line4Meter, 0x0701);
  ui.script().dismissPopupMenu();
  commit(CDISPPAR_LINE4M);
  EXPECT_EQ(d().line4Meter, 0x0701);
}

// The row-4 menu empties the preferred page (its only row) or the last filled page: the
// record then holds what the check gives it (the index on a filled page, the return to the
// preferred page off without one), so a save then a load gives the set back as it was.
TEST_F(DisplayMenu, ARow4ChoiceThatEmptiesThePreferredPageMovesTheIndexAtOnce) {
  const struct {
    const char *why;
    bool otherPage; // page 1 holds a row as well
    int index;      // the preferred page after the choice
    int backFlag;   // the return to the preferred page after it
  } cases[] = {{"another page filled", true, 0, 1}, {"no page left filled", false, 0, 0}};
  for (const auto &c : cases) {
    cdisplaySetDefaultValue(*r);
    // Empties every row of all pages, so that row 4 of page index 1 is that page's only content
    // and the choice below leaves the page empty.
    for (int p = 0; p < kUserPages; ++p)
      d().line1[p] = d().line2[p] = d().line3[p] = d().line4[p] = 0;
    if (c.otherPage)
      d().line1[0] = 0x0101;
    d().line4[1] = 0x0700;
    d().prefIndex = 1;
    d().modeFlags |= 1 << 4;
    cdisplaySetConfigToPanel(*r);
    // Both fields mean the same page: this one counts from 1, the preferred-page ring holds the
    // index from 0.
    SetCtrlVal(page, CDISPPAR_USERPAGEINDEX, 2);
    SetCtrlVal(page, CDISPPAR_PREFINDEX, 1);
    chooseCode(MenuKind::Row4, 0);
    commit(CDISPPAR_LINE4);
    ASSERT_EQ(d().line4[1], 0) << c.why;
    EXPECT_EQ(d().prefIndex, c.index) << c.why;
    EXPECT_EQ(d().modeFlags >> 4 & 1, c.backFlag) << c.why;
    // What a load's check makes of the set is the set.
    const DisplayPars taken = d();
    cdisplayCheckLimits(*r);
    EXPECT_EQ(std::memcmp(&taken, &d(), sizeof taken), 0) << c.why;
  }
}

TEST_F(DisplayMenu, LaterBuildWinsAndUnknownIdsKeepTheCode) {
  cdisplayBuildMenu(*r, MenuKind::Quantity, MenuVariant::Led, 0);
  // The item's id belongs to the quantity menu. After the row-4 menu is built it stands for
  // nothing there, so decoding it gives back the code passed in. The empty item is the exception
  // and decodes to 0.
  const int harmonic = itemOf(MenuKind::Quantity, 0x2201);
  ASSERT_GT(harmonic, 0);
  cdisplayBuildMenu(*r, MenuKind::Row4, MenuVariant::Led, 0);
  EXPECT_EQ(cdisplayMenuCode(*r, MenuKind::Row4, harmonic, 0x0101), 0x0101);
  EXPECT_EQ(cdisplayMenuCode(*r, MenuKind::Row4, 99999, 0x0105), 0x0105);
  EXPECT_EQ(cdisplayMenuCode(*r, MenuKind::Row4, r->displayState.menus.noneItem, 0x0105), 0);

  // The TFT variant: no harmonics, every MM item decodes to its own code.
  cdisplayBuildMenu(*r, MenuKind::Quantity, MenuVariant::Tft, 0);
  EXPECT_EQ(itemOf(MenuKind::Quantity, 0x2201), 0);
  // -1 is no quantity code, so an item that failed to decode would return it and be noticed.
  for (const auto &[id, code] : r->displayState.menus.items)
    EXPECT_EQ(cdisplayMenuCode(*r, MenuKind::Quantity, id, -1), code);

  // Both handles become -1, including that of the meter menu, which this test did not build.
  cdisplayDiscardMenu(*r);
  EXPECT_EQ(r->displayState.menus.quantityBar, -1);
  EXPECT_EQ(r->displayState.menus.meterBar, -1);
}

TEST_F(DisplayMenu, MissingQuantityLeavesAnEmptySubmenu) {
  r->p.meas.netzform = 0; // no line-to-line voltages
  // 0x0104 is passed as the present code although this network does not offer it. Being the
  // present code must not bring it into the menu.
  cdisplayBuildMenu(*r, MenuKind::Quantity, MenuVariant::Led, 0x0104);
  EXPECT_EQ(itemOf(MenuKind::Quantity, 0x0104), 0);
  EXPECT_GT(itemOf(MenuKind::Quantity, 0x0100), 0);
  // No word for a header: the build stops, what was built stays.
  hostWords().erase(545);
  EXPECT_EQ(cdisplayBuildMenu(*r, MenuKind::Quantity, MenuVariant::Led, 0), 0);
  EXPECT_GT(r->displayState.menus.quantityBar, 0);
}

// The box shows the opposite of the flag: 0x20 set gives an unticked box, and ticking it clears
// the flag. Both directions have to invert, or a save followed by a load would flip the setting.
TEST_F(DisplayPage, LedBlinkBoxRoundTrip) {
  const int logic = NewPanel(0, "", 0, 0, 100, 100);
  CLOGIC_LEDBLINK = NewCtrl(logic, CTRL_CHECK_BOX, "", 0, 0);
  SetCtrlAttribute(logic, CLOGIC_LEDBLINK, ATTR_DATA_TYPE, VAL_INTEGER);
  r->panels[PNL_CLOGIC] = logic;
  d().modeFlags = 0x21;
  cdispparSetLedToPanel(*r);
  int v = -1;
  GetCtrlVal(logic, CLOGIC_LEDBLINK, &v);
  EXPECT_EQ(v, 0);
  SetCtrlVal(logic, CLOGIC_LEDBLINK, 1);
  cdispparGetLedFromPanel(*r);
  EXPECT_EQ(d().modeFlags & 0x20, 0);
  SetCtrlVal(logic, CLOGIC_LEDBLINK, 0);
  cdispparGetLedFromPanel(*r);
  EXPECT_EQ(d().modeFlags & 0x20, 0x20);
  EXPECT_EQ(cdisplayIsLedBlinkEnabled(*r), 1);
  // Reset for the same reason as the table ids: the variable lives on after this test's panel.
  CLOGIC_LEDBLINK = 0;
}

} // namespace
} // namespace ostratest
