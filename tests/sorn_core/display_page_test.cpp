// The display block and its three pages: the block's check, the parameter page read and shown,
// the row menus, the two activation tables and the texts of the pages and the printout.
#include "fixture.h"

#include <qxm/display/tables.h>
#include <qxm/panels/display_pages.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cdisplay.h>
#include <qxm/sorn/panels/cconf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace od = qxm::display;

// The address has 1 in its upper sixteen bits and 7 in the lower, 0x10007. A test that needs a
// second device takes kAddr + 1, which changes the lower half alone.
constexpr int kAddr = (1 << 16) | 7;
// Cell backgrounds the tests expect: white for a cell that is set and available, grey for one that
// is cleared or that the network form does not provide.
constexpr int kWhite = 0xFFFFFF, kGrey = 0xC0C0C0;

// Gives each test a fresh device with its display pages already built, so a test can change the
// record directly, act on a panel through the driver and compare both sides. The helpers read the
// live record and the live controls; nothing is cached between calls.
class Display : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  int par = 0, full = 0, harm = 0;

  // An override does not run its base by itself, so Core::SetUp is called first. The host words
  // and the network form are in place before configDisplayPanel runs, and the three panel handles
  // can be read from their slots after it.
  void SetUp() override {
    Core::SetUp();
    // Words such as "W698" make a text taken from the host's list recognisable; the language test
    // replaces some of them later.
    for (int w : {124, 358, 545, 698, 2262})
      hostWords()[w] = "W" + std::to_string(w);
    r = &addDevice(kAddr);
    r->p.meas.netzform = 4;
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    par = r->panel(sn::SLOT_CDISPPAR);
    full = r->panel(sn::SLOT_CDISPFULL);
    harm = r->panel(sn::SLOT_CDISPHARM);
    ASSERT_GT(par, 0);
    ASSERT_GT(full, 0);
    ASSERT_GT(harm, 0);
  }
  // This is a reference to the live record, so assignments through it take effect at once. A test
  // that needs a snapshot copies the value into a SornDisplayPars of its own.
  sn::SornDisplayPars &d() { return r->p.display; }
  // Views the visibility words as single bytes. In the tests below bytes 0 to 22 are rows 1 to 23
  // of the full table and the 48 bytes from 24 on belong to the harmonics table; byte 23 lies
  // between them.
  std::uint8_t *bytes() { return reinterpret_cast<std::uint8_t *>(d().visibility); }
  // T has to match the control's data type, because GetCtrlVal writes through an untyped pointer:
  // int for the rings, float for the times, std::string for the text fields.
  template <class T> T val(int panel, int control) const {
    T v{};
    GetCtrlVal(panel, control, &v);
    return v;
  }
  // Reads the labels, not the values, of the preferred-page ring. With no page defined the result
  // is the single entry "---", never an empty list.
  std::vector<std::string> pageList() const {
    int count = 0;
    GetNumListItems(par, CDISPPAR_PREFINDEX, &count);
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
      std::string l;
      GetLabelFromIndex(par, CDISPPAR_PREFINDEX, i, &l);
      labels.push_back(l);
    }
    return labels;
  }
  std::string name(int code) const {
    std::string t;
    sn::meastypeGetMeasTypeName(r->p.mean.meanType, code, t);
    return t;
  }
  // Asks the shared mapping where a cell lives instead of repeating it here. In the full table,
  // column c of row r is bit c - 1 of byte r - 1, so cell (3, 3) is bit 2 of byte 2.
  bool bit(int kind, int column, int row) {
    int b = -1, n = -1;
    od::cdisplayGetIndexAndBitPosition(column, row, kind, &b, &n);
    return bytes()[b] >> n & 1;
  }
  // Writes the record behind the panel's back: no availability check and no redraw. That is how a
  // test plants a bit in a cell that the page itself would refuse to set.
  void setBit(int kind, int column, int row) {
    int b = -1, n = -1;
    od::cdisplayGetIndexAndBitPosition(column, row, kind, &b, &n);
    bytes()[b] = static_cast<std::uint8_t>(bytes()[b] | 1 << n);
  }
  // MakePoint takes the column first. MakeRect, used for the selections below, takes the row
  // first, so the same cell is written in opposite orders in the two calls.
  std::string cellText(int panel, int table, int column, int row) const {
    std::string t;
    GetTableCellVal(panel, table, MakePoint(column, row), &t);
    return t;
  }
  // The -1 stays if the attribute cannot be read, and it equals neither of the two expected
  // colours.
  int cellColour(int panel, int table, int column, int row) const {
    int c = -1;
    GetTableCellAttribute(panel, table, MakePoint(column, row), ATTR_TEXT_BGCOLOR, &c);
    return c;
  }
  // The item of code in a dry build of that menu (a bar numbers its items alike in every build).
  int itemOf(int (*init)(sn::DeviceConfig &, int), int code) {
    // Building the menu fills the item numbers in dispState.menus, which are then looked up by
    // code: the high byte picks the array, the low byte the entry. For 0x109 that is
    // dispBaseItems[9], for 0x803 meterItems[3]. Code 0 stands for the none entry, so it suits the
    // row menus and not the meter menu.
    init(*r, 0);
    const sn::DisplayMenus &m = r->dispState.menus;
    if (code == 0)
      return m.dispNoneItem;
    const std::size_t i = static_cast<std::size_t>(code & 0xFF);
    switch (code >> 8) {
    case 0x01: return m.dispBaseItems[i];
    case 0x0E: return m.dispMeanItems[i];
    case 0x08: return m.meterItems[i];
    default: return 0;
    }
  }
  // A sub of -1 asks for the whole row, a sub from 0 on for one part of it. The longest text
  // measured below, the 36 activation words, has 214 characters, well within the buffer.
  std::string printout(int row, int sub) {
    char t[3000];
    sn::cdisplayGetParamValue(*r, row, sub, t);
    return t;
  }
};

// ---- the block and the parameter page ----

TEST_F(Display, DefaultsAfterTheCheckAndOutOfRangeValuesClamped) {
  // These first checks look at the record as SetUp left it, before any value is loaded.
  EXPECT_EQ(d().line4Meter, 0);
  EXPECT_EQ(d().modeFlags, 0x01);
  EXPECT_EQ(d().prefIndex, 0);
  EXPECT_EQ(pageList(), std::vector<std::string>{"---"});
  EXPECT_EQ(val<int>(par, CDISPPAR_PREFINDEX), -1);
  // One byte for each row of the full table, bit c - 1 for column c. The first, 0xC9, has bits 0,
  // 3, 6 and 7 set and so turns on columns 1, 4, 7 and 8.
  const std::uint8_t matrix[23] = {0xC9, 0x53, 0xF5, 0x25, 0,    0, 0, 0, 0x01, 0x0D, 0x07, 0,
                                   0,    0,    0x7F, 0x0F, 0x7F, 0, 0, 0, 0,    0,    0};
  EXPECT_EQ(std::memcmp(bytes(), matrix, 23), 0);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes() + 23, bytes() + 72), std::vector<std::uint8_t>(49, 0));

  // Every changed field lies outside its range, so each must land on its nearest limit. The offset
  // counts minutes: -900 is -15 h, and the lower limit of -14 h gives -840.
  sn::SornDisplayPars image = d();
  image.refRate = 100;
  image.bright = 20;
  image.utcOffset = -900;
  image.remainTime = 1;
  image.backTime = 5;
  image.modeFlags = 0x27; // loop mode with the LED-blink bit
  sn::cdisplayGetParsFromBuffer(*r, reinterpret_cast<const std::uint8_t *>(&image));
  sn::cdisplayCheckLimits(*r);
  EXPECT_EQ(d().refRate, 200);
  EXPECT_EQ(d().bright, 12);
  EXPECT_EQ(d().utcOffset, -840);
  EXPECT_EQ(d().remainTime, 2);
  EXPECT_EQ(d().backTime, 10);
  // 0x27 loses 0x20 and keeps the mode in its low bits, which leaves 0x07.
  EXPECT_EQ(d().modeFlags, 0x07);
  EXPECT_EQ(sn::cdisplayIsLedBlinkEnabled(*r), 0);
}

TEST_F(Display, TypedTimesComeBackAsTyped) {
  // Seconds are stored as milliseconds and hours as minutes, and both must survive the way back to
  // the control. The float 5.1f lies just below 5.1, so times 60 it is about 305.99999; the stored
  // 306 shows that the value is rounded, not cut off. The 40 s case shows the upper limit: 5000 is
  // stored and 5.0 shown.
  const struct {
    int control;
    float typed;
    int stored;
    float shown;
  } cases[] = {{CDISPPAR_REFRATE, 0.7f, 700, 0.7f}, {CDISPPAR_REFRATE, 40.0f, 5000, 5.0f},
               {CDISPPAR_REFRATE, 0.2f, 200, 0.2f}, {CDISPPAR_UTC, -3.5f, -210, -3.5f},
               {CDISPPAR_UTC, 5.1f, 306, 5.1f},     {CDISPPAR_UTC, 14.0f, 840, 14.0f}};
  for (const auto &c : cases) {
    // SetCtrlVal only places the value. The commit that follows runs the page's callback, which
    // stores it and writes the accepted value back.
    SetCtrlVal(par, c.control, c.typed);
    ui.commit(par, c.control);
    EXPECT_EQ(c.control == CDISPPAR_UTC ? d().utcOffset : static_cast<int>(d().refRate), c.stored) << c.typed;
    EXPECT_FLOAT_EQ(val<float>(par, c.control), c.shown) << c.typed;
  }
}

TEST_F(Display, APageWithTheLocalTimeBecomesTheDateAndTimePage) {
  // Index 4 is user page 5. Three rows hold different codes and row 4 is empty, yet the check
  // rewrites all four, so nothing of the earlier content is left.
  d().line1[4] = 0x100;
  d().line2[4] = 0x1606;
  d().line3[4] = 0x300; // no Sorn quantity
  sn::cdisplayCheckLimits(*r);
  const int page[4] = {d().line1[4], d().line2[4], d().line3[4], d().line4[4]};
  EXPECT_EQ(std::vector<int>(page, page + 4), (std::vector<int>{0xFA02, 0xFA03, 0xFA01, 0xFA00}));
}

TEST_F(Display, ThePreferredPageMovesToADefinedPage) {
  // The index counts from 0 and the pages from 1. With pages 2 and 6 defined, index 4 (page 5)
  // moves to 1, the first defined page, although page 6 is nearer. With none defined it falls to 0
  // and the return flag 0x10 is cleared.
  const struct {
    std::vector<int> defined; // user pages 1-20 with a quantity
    int preferred;            // index
    int moved;
    std::vector<std::string> list;
  } cases[] = {{{20}, 3, 19, {"20"}}, {{2, 6}, 4, 1, {"2", "6"}}, {{}, 7, 0, {"---"}}};
  for (const auto &c : cases) {
    // Emptying row 1 is enough to undefine every page, since this test fills no other row. Without
    // it the pages of one case would carry over into the next.
    std::memset(d().line1, 0, sizeof d().line1);
    for (int p : c.defined)
      d().line1[p - 1] = 0x109;
    d().prefIndex = static_cast<std::uint8_t>(c.preferred);
    d().modeFlags = 0x10;
    // The check moves the index before the page is drawn, so the ring, the record and the printout
    // are compared in the same settled state.
    sn::cdisplayCheckLimits(*r);
    sn::cdisplaySetConfigToPanel(*r);
    EXPECT_EQ(d().prefIndex, c.moved) << c.preferred;
    EXPECT_EQ(pageList(), c.list) << c.preferred;
    EXPECT_EQ(d().modeFlags & 0x10, c.defined.empty() ? 0 : 0x10) << c.preferred;
    // The printout names the preferred page as the ring does.
    EXPECT_EQ(printout(7, 0), c.defined.empty() ? "---" : std::to_string(c.moved + 1)) << c.preferred;
  }
}

TEST_F(Display, ClearingTheLastDefinedPageClearsThePreferredPageFlag) {
  // A page counts as defined as soon as one of its rows holds a quantity; here it is row 3 of page
  // 1.
  d().line3[0] = 0x10A;
  d().modeFlags = 0x11;
  sn::cdisplaySetConfigToPanel(*r);
  EXPECT_EQ(pageList(), std::vector<std::string>{"1"});
  // The answer is queued before the commit because the button's callback opens the menu and waits
  // for a choice while the commit is still running. itemOf is evaluated first, and its dry build
  // opens no popup.
  ui.script().choosePopupMenuItem(itemOf(sn::cdisplayInitMenu, 0));
  ui.commit(par, CDISPPAR_LINE3);
  EXPECT_EQ(d().line3[0], 0);
  // Just 0x10 goes; the mode in the low bits, 1, stays as it was.
  EXPECT_EQ(d().modeFlags, 0x01);
  EXPECT_EQ(pageList(), std::vector<std::string>{"---"});
  EXPECT_EQ(val<int>(par, CDISPPAR_VORZFLAG), 0);
}

// The row-4 menu empties the preferred page (its only row) or the last filled page: the record
// then holds what the check gives it at once, so a save then a load gives the set back as it was.
TEST_F(Display, ARow4ChoiceThatEmptiesThePreferredPageMovesTheIndexAtOnce) {
  // In both cases the index ends at 0, once because page 1 is the first defined page and once
  // because no page is left. The flag tells the two apart.
  const struct {
    const char *why;
    bool otherPage; // page 1 holds a row as well
    int backFlag;   // the return to the preferred page after the choice
  } cases[] = {{"another page filled", true, 0x10}, {"no page left filled", false, 0}};
  for (const auto &c : cases) {
    std::memset(d().line1, 0, sizeof d().line1);
    std::memset(d().line2, 0, sizeof d().line2);
    std::memset(d().line3, 0, sizeof d().line3);
    std::memset(d().line4, 0, sizeof d().line4);
    if (c.otherPage)
      d().line1[0] = 0x109;
    d().line4[1] = 0x118;
    d().prefIndex = 1;
    d().modeFlags = 0x10;
    sn::cdisplaySetConfigToPanel(*r);
    // The row button works on the user page shown, so the page number has to be set before the
    // commit. Page 2 is index 1, the entry filled above.
    SetCtrlVal(par, CDISPPAR_USERPAGEINDEX, 2);
    ui.script().choosePopupMenuItem(itemOf(sn::cdisplayInitRow4Menu, 0));
    ui.commit(par, CDISPPAR_LINE4);
    ASSERT_EQ(d().line4[1], 0) << c.why;
    EXPECT_EQ(d().prefIndex, 0) << c.why;
    EXPECT_EQ(d().modeFlags & 0x10, c.backFlag) << c.why;
    // Running the check again on the record must change no byte. Comparing a copy with the whole
    // block also catches a field that the named expectations do not cover.
    const sn::SornDisplayPars taken = d();
    sn::cdisplayCheckLimits(*r);
    EXPECT_EQ(std::memcmp(&taken, &d(), sizeof taken), 0) << c.why;
  }
}

TEST_F(Display, TheShownUserPageStaysWithinOneToTwenty) {
  // Stepping stops at both ends instead of wrapping round. The last two cases place a number
  // outside the range and then commit the mode, an unrelated control: 25 becomes 20 and 0 becomes
  // 1.
  const struct {
    int shown;
    int control;
    int after;
  } cases[] = {{1, CDISPPAR_PREVUSER, 1},
               {20, CDISPPAR_NEXTUSER, 20},
               {5, CDISPPAR_NEXTUSER, 6},
               {25, CDISPPAR_MODE, 20},
               {0, CDISPPAR_MODE, 1}};
  for (const auto &c : cases) {
    SetCtrlVal(par, CDISPPAR_USERPAGEINDEX, c.shown);
    ui.commit(par, c.control);
    EXPECT_EQ(val<int>(par, CDISPPAR_USERPAGEINDEX), c.after) << c.shown;
  }
}

TEST_F(Display, TheBlockTravelsInTheParameterImageOnly) {
  // The reserve fields and the very last row entry get distinctive values, so a copy that skips
  // the unused fields or stops short of the end shows up in the comparison.
  d().reserve = 0x5A;
  d().reserved[0] = 0x1234;
  d().reserved[1] = 0xABCD;
  d().line4[19] = 0x118;
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  sn::configSetParsToBuffer(*r, buffer.data());
  constexpr std::size_t kRow = 890;
  // The whole block of 248 bytes is compared, that is 124 registers of 16 bits, the length named
  // in the request below.
  EXPECT_EQ(std::memcmp(&buffer[kRow], &d(), 248), 0);
  sn::DeviceConfig &b = addDevice(kAddr + 1);
  sn::configGetParsFromBuffer(b, buffer.data(), 1.23f);
  EXPECT_EQ(std::memcmp(&b.p.display, &d(), 248), 0);
  // A device read leaves the block alone: its registers are the security block's.
  const std::uint16_t fourWire = 4;
  device().set(4000, &fourWire, 2);
  // The log is emptied here, so the loop below sees the requests of this one read and nothing from
  // the set-up.
  device().takeLog();
  ASSERT_GE(sn::configReadParsFromDevice(*r), 0);
  for (const std::string &request : device().takeLog())
    EXPECT_NE(request, "R 4400 124");
  EXPECT_EQ(d().line4[19], 0x118);
}

// ---- the menus ----

TEST_F(Display, TheRowMenuOffersWhatTheDeviceProvides) {
  r->p.meas.netzform = 0; // one wire
  ASSERT_GT(sn::cdisplayInitMenu(*r, 0), 0);
  // A reference, not a copy: the later builds fill the same structure, so m shows the items of
  // whichever menu was built last.
  const sn::DisplayMenus &m = r->dispState.menus;
  const sn::MeasTypeView v = sn::meastypeView(*r);
  for (int i = 0; i < sn::kDisplayBaseSlots; ++i) {
    if (!sn::meastypeIsValid(v, 0x100 + i)) {
      EXPECT_EQ(m.dispBaseItems[static_cast<std::size_t>(i)], -1) << i;
    }
  }
  EXPECT_EQ(m.dispBaseItems[4], -1); // no line-to-line voltage
  // Mean value 3 has no quantity: none of its four entries.
  r->p.meas.netzform = 4;
  // The mean entries lie in four groups of twelve, one place per mean value. Value 3 is place 2 in
  // each, hence 2, 14, 26 and 38; value 1 is place 0, hence 0, 12, 24 and 36.
  r->p.mean.meanType[0] = 0x101;
  r->p.mean.meanType[1] = 0x109;
  r->p.mean.meanType[2] = 0;
  ASSERT_GT(sn::cdisplayInitMenu(*r, 0), 0);
  for (int i : {2, 14, 26, 38})
    EXPECT_EQ(m.dispMeanItems[static_cast<std::size_t>(i)], -1) << i;
  for (int i : {0, 12, 24, 36})
    EXPECT_GT(m.dispMeanItems[static_cast<std::size_t>(i)], 0) << i;
  std::string constant;
  GetMenuBarAttribute(m.dispMenuBar, m.dispMeanItems[36], ATTR_CONSTANT_NAME, &constant);
  EXPECT_EQ(constant, "M1_MIN_VAL");

  // The meter menu: all 32 meters, no none entry.
  ASSERT_GT(sn::cdisplayInitMeterMenu(*r, 0x805), 0);
  for (int i = 0; i < sn::kDisplayMeterSlots; ++i)
    EXPECT_GT(m.meterItems[static_cast<std::size_t>(i)], 0) << i;
  // The constant names count from 1 and the codes from 0, so entry 4 is CNTR_IO5, while code 0x805
  // marks entry 5.
  GetMenuBarAttribute(m.meterMenuBar, m.meterItems[4], ATTR_CONSTANT_NAME, &constant);
  EXPECT_EQ(constant, "CNTR_IO5");
  int checked = 0;
  GetMenuBarAttribute(m.meterMenuBar, m.meterItems[5], ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(sn::cdisplayGetMeterTypeFromMenu(*r, m.meterItems[31]), 0x81F);
  // The group heading is an item of the bar as well, but it carries no meter and must not be read
  // as one.
  EXPECT_EQ(sn::cdisplayGetMeterTypeFromMenu(*r, m.meterGroupItem), 0);
}

TEST_F(Display, RowButtonsStoreTheChosenQuantity) {
  // Row 1 on page 3: "P" checked, "I1" chosen.
  SetCtrlVal(par, CDISPPAR_USERPAGEINDEX, 3);
  d().line1[2] = 0x10D;
  // The menu is built by hand here to look at its check mark; code 0x10D has the low byte 13 and
  // therefore marks base entry 13.
  sn::cdisplayInitMenu(*r, 0x10D);
  int checked = 0;
  GetMenuBarAttribute(r->dispState.menus.dispMenuBar, r->dispState.menus.dispBaseItems[13], ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  ui.script().choosePopupMenuItem(itemOf(sn::cdisplayInitMenu, 0x109));
  ui.commit(par, CDISPPAR_LINE1);
  EXPECT_EQ(d().line1[2], 0x109);
  EXPECT_EQ(val<std::string>(par, CDISPPAR_STRLINE1), name(0x109));

  // A cancelled row-4 menu keeps row 4; a meter replaces the meter.
  d().line4[2] = 0x10A;
  // A dismissed menu and the none entry are different answers: the first must leave the stored
  // code alone, the second writes 0.
  ui.script().dismissPopupMenu();
  ui.commit(par, CDISPPAR_LINE4);
  EXPECT_EQ(d().line4[2], 0x10A);
  ui.script().choosePopupMenuItem(itemOf(sn::cdisplayInitMeterMenu, 0x803));
  ui.commit(par, CDISPPAR_LINE4M);
  EXPECT_EQ(d().line4Meter, 0x803);
  // An empty script shows that every queued answer was used, so each button really opened its
  // menu.
  EXPECT_TRUE(ui.script().empty());

  // The none entry empties row 1 again.
  ui.script().choosePopupMenuItem(itemOf(sn::cdisplayInitMenu, 0));
  ui.commit(par, CDISPPAR_LINE1);
  EXPECT_EQ(d().line1[2], 0);
}

TEST_F(Display, TheRowMenusShareOneBar) {
  ASSERT_GT(sn::cdisplayInitMenu(*r, 0), 0);
  const int first = r->dispState.menus.dispMenuBar;
  // Building the row-4 menu replaces the bar of the first menu. The old handle is kept in first to
  // show that it no longer works.
  ASSERT_GT(sn::cdisplayInitRow4Menu(*r, 0), 0);
  EXPECT_LT(SetMenuBarAttribute(first, r->dispState.menus.dispNoneItem, ATTR_CHECKED, 0), 0); // discarded
  EXPECT_EQ(r->dispState.menus.dispMeanItems[0], -1);
  EXPECT_EQ(r->dispState.menus.dispBaseItems[0x19], -1); // F is no row-4 quantity
  EXPECT_GT(r->dispState.menus.dispBaseItems[0x18], 0);
  sn::cdisplayDiscardMenu(*r);
  EXPECT_EQ(r->dispState.menus.dispMenuBar, -1);
  EXPECT_EQ(r->dispState.menus.meterMenuBar, -1);
}

// ---- the tables ----

TEST_F(Display, FullTableCellsAreAvailableByTheNetworkForm) {
  r->p.meas.netzform = 0; // 1L
  // On form 0 row 2 has the mask 0x01: column 1 is available and column 2 is not. Rows 17 to 23 do
  // not depend on the form and offer columns 1 to 7, so column 8 of row 17 is refused.
  const struct {
    int column, row, available;
  } cells[] = {{1, 1, 0}, {8, 1, 0}, {1, 2, 1}, {2, 2, 0}, {1, 17, 1}, {7, 23, 1}, {8, 17, 0}, {1, 9, 1}};
  for (const auto &c : cells) {
    int b = -1, n = -1;
    od::cdisplayGetIndexAndBitPosition(c.column, c.row, od::kTableFull, &b, &n);
    EXPECT_EQ(sn::cdisplayIsBitAvailable(*r, od::kTableFull, b, n), c.available) << c.column << "," << c.row;
  }
  for (int form : {1, 2, 3, 5, 17, 19, 20, 33, 49}) {
    r->p.meas.netzform = static_cast<std::uint8_t>(form);
    EXPECT_EQ(sn::cdisplayIsBitAvailable(*r, od::kTableFull, 8, 0), 1) << form; // row 9, column 1
  }
  r->p.meas.netzform = 99; // no table: nothing of rows 1-16
  EXPECT_EQ(sn::cdisplayIsBitAvailable(*r, od::kTableFull, 8, 0), 0);
  EXPECT_EQ(sn::cdisplayIsBitAvailable(*r, od::kTableHarm, 24, 0), 0);
}

TEST_F(Display, TheAvailabilityTablesAreTheSharedOnes) {
  // Rows 1-16 by network form, bit c - 1 for column c.
  const struct {
    int form;
    std::uint8_t rows[16];
  } tables[] = {
      {0, {0x00, 0x01, 0x60, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3D, 0x00, 0x24, 0x00, 0x07, 0x40, 0x08}},
      {5, {0x00, 0x1E, 0x00, 0x0F, 0x18, 0x18, 0x18, 0xEE, 0x01, 0x3B, 0x1B, 0x00, 0x3F, 0x07, 0x03, 0x03}},
      {1, {0xB8, 0x60, 0x60, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x39, 0x00, 0x24, 0x00, 0x07, 0x38, 0x08}},
      {17, {0xB8, 0x60, 0x8F, 0x30, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3B, 0x00, 0x24, 0x00, 0x07, 0x38, 0x07}},
      {3, {0xB8, 0x60, 0x0F, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3B, 0x00, 0x24, 0x00, 0x07, 0x38, 0x07}},
      {2, {0x00, 0x01, 0x60, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3D, 0x00, 0x24, 0x00, 0x07, 0x40, 0x08}},
      {4, {0xFF, 0x60, 0x9F, 0x30, 0x07, 0x07, 0x07, 0xDD, 0x01, 0x3B, 0x3F, 0x3F, 0x00, 0x07, 0x07, 0x07}},
      {20, {0x3F, 0x00, 0xBF, 0x30, 0x07, 0x07, 0x07, 0xDD, 0x01, 0x3B, 0x3F, 0x3F, 0x00, 0x07, 0x07, 0x07}},
  };
  for (const auto &t : tables) {
    r->p.meas.netzform = static_cast<std::uint8_t>(t.form);
    // The mask belongs to the form set at this moment, so it is fetched anew for each table. It
    // covers rows 1 to 16.
    const std::uint8_t *mask = sn::cdispfullGetAvailableMask(*r);
    ASSERT_NE(mask, nullptr) << t.form;
    EXPECT_EQ(std::vector<std::uint8_t>(mask, mask + 16), std::vector<std::uint8_t>(t.rows, t.rows + 16)) << t.form;
  }
}

TEST_F(Display, ADoubleClickTogglesAnAvailableCellAndClearsAnUnavailableOne) {
  const int t = CDISPFULL_VISIBILITY;
  std::memset(bytes(), 0, 23);
  // The active cell decides what a double click changes; the mouse position only decides whether
  // the click counts. Row 3 on this form has the mask 0x9F, whose bit 2 is set, so column 3 can be
  // toggled.
  SetActiveTableCell(full, t, MakePoint(3, 3)); // available on 4LU
  ui.setMouse(full, 10, 10);
  ui.doubleClick(full, t);
  EXPECT_TRUE(bit(od::kTableFull, 3, 3));
  EXPECT_EQ(cellColour(full, t, 3, 3), kWhite);
  ui.doubleClick(full, t);
  EXPECT_FALSE(bit(od::kTableFull, 3, 3));
  EXPECT_EQ(cellColour(full, t, 3, 3), kGrey);

  // Row 2 has the mask 0x60, so column 2 is unavailable. The planted bit is removed by the click,
  // and the cell stays empty.
  setBit(od::kTableFull, 2, 2); // not available on 4LU
  SetActiveTableCell(full, t, MakePoint(2, 2));
  ui.doubleClick(full, t);
  EXPECT_FALSE(bit(od::kTableFull, 2, 2));
  EXPECT_EQ(cellText(full, t, 2, 2), "");

  // Right of the cells nothing toggles.
  int extent = 0, left = 0;
  GetCtrlAttribute(full, t, ATTR_TABLE_EXTENT, &extent);
  GetCtrlAttribute(full, t, ATTR_LEFT, &left);
  SetActiveTableCell(full, t, MakePoint(3, 3));
  // Left plus extent is the right edge of the cells, and 5 more is beyond it. Cell (3, 3) is clear
  // at this point, so a click that counted would set it.
  ui.setMouse(full, left + extent + 5, 10);
  ui.doubleClick(full, t);
  EXPECT_FALSE(bit(od::kTableFull, 3, 3));
}

TEST_F(Display, TheButtonsSetOnlyAvailableCellsOfTheSelectionOrTheActiveCell) {
  const int t = CDISPFULL_VISIBILITY;
  std::memset(bytes(), 0, 23);
  // An empty rectangle means no selection, and the buttons then act on the active cell.
  SetTableSelection(full, t, MakeRect(0, 0, 0, 0));
  SetActiveTableCell(full, t, MakePoint(1, 1));
  ui.commit(full, CDISPFULL_ACTIVATE);
  EXPECT_TRUE(bit(od::kTableFull, 1, 1));
  EXPECT_EQ(bytes()[0], 0x01);
  ui.commit(full, CDISPFULL_DEACTIVATE);
  EXPECT_EQ(bytes()[0], 0x00);

  // Row 1, column 1, 23 rows high and 8 columns wide: the whole table. Activating it must leave
  // exactly the mask in rows 1 to 16 and 0x7F in the rest.
  SetTableSelection(full, t, MakeRect(1, 1, 23, 8));
  ui.commit(full, CDISPFULL_ACTIVATE);
  const std::uint8_t *mask = sn::cdispfullGetAvailableMask(*r);
  for (int row = 0; row < 16; ++row)
    EXPECT_EQ(bytes()[row], mask[row]) << row;
  for (int row = 16; row < 23; ++row)
    EXPECT_EQ(bytes()[row], 0x7F) << row;
  ui.commit(full, CDISPFULL_DEACTIVATE);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes(), bytes() + 23), std::vector<std::uint8_t>(23, 0));
}

TEST_F(Display, EveryHarmonicsActionClearsWhatItTouches) {
  const int t = CDISPHARM_VISIBILITY;
  // All 48 bytes are filled, so any bit an action fails to clear is found. The cells are still
  // drawn grey and empty, because none of this table is available.
  std::memset(bytes() + 24, 0xFF, 48);
  sn::cdisplaySetConfigToPanel(*r);
  EXPECT_EQ(cellText(harm, t, 1, 1), "");
  EXPECT_EQ(cellColour(harm, t, 6, 49), kGrey);
  SetCtrlVal(harm, CDISPHARM_HARM, 50);
  ui.commit(harm, CDISPHARM_GERADE);
  for (int column = 1; column <= 6; ++column)
    for (int row = 1; row <= 49; ++row)
      EXPECT_FALSE(bit(od::kTableHarm, column, row)) << column << "," << row;

  setBit(od::kTableHarm, 2, 2);
  SetActiveTableCell(harm, t, MakePoint(2, 2));
  ui.setMouse(harm, 10, 10);
  ui.doubleClick(harm, t);
  EXPECT_FALSE(bit(od::kTableHarm, 2, 2));
  setBit(od::kTableHarm, 4, 7);
  // Row 7, column 4, one cell: the same cell that setBit names as column 4, row 7. Even the
  // activate button clears it.
  SetTableSelection(harm, t, MakeRect(7, 4, 1, 1));
  ui.commit(harm, CDISPHARM_ACTIVATE);
  EXPECT_FALSE(bit(od::kTableHarm, 4, 7));
}

TEST_F(Display, TheMarkedCellNamesItsQuantities) {
  SetActiveTableCell(full, CDISPFULL_VISIBILITY, MakePoint(1, 1));
  sn::cdispfullChangeSelectedCell(*r);
  EXPECT_EQ(val<std::string>(full, CDISPFULL_STRMEAS1), name(0x101));
  EXPECT_EQ(val<std::string>(full, CDISPFULL_STRMEAS2), name(0x102));
  EXPECT_EQ(val<std::string>(full, CDISPFULL_STRMEAS3), name(0x103));
  int bold = 0;
  GetTableCellAttribute(full, CDISPFULL_VISIBILITY, MakePoint(1, 1), ATTR_TEXT_BOLD, &bold);
  EXPECT_EQ(bold, 1);
  // The marked cell is kept in dispState separately for each table.
  EXPECT_EQ(r->dispState.fullMarkedCell.column, 1);
  EXPECT_EQ(r->dispState.fullMarkedCell.row, 1);
  SetActiveTableCell(harm, CDISPHARM_VISIBILITY, MakePoint(3, 5));
  sn::cdispharmChangeSelectedCell(*r);
  EXPECT_EQ(r->dispState.harmMarkedCell.column, 3);
  EXPECT_EQ(r->dispState.harmMarkedCell.row, 5);
}

TEST_F(Display, TheDefaultMatrixOnFourWiresShowsUnavailableCellsGreyAndEmpty) {
  // The default matrix is stored without regard to the network form; availability is applied when
  // the page is drawn. The bits therefore stay set in the record while their cells look empty.
  sn::cdisplaySetDefaultValue(*r);
  sn::cdisplaySetConfigToPanel(*r);
  const int t = CDISPFULL_VISIBILITY;
  // Row 2: bits 0, 1, 4 (set, unavailable on 4LU) and 6 (set, available).
  for (int column : {1, 2, 5}) {
    EXPECT_TRUE(bit(od::kTableFull, column, 2)) << column;
    EXPECT_EQ(cellColour(full, t, column, 2), kGrey) << column;
    EXPECT_EQ(cellText(full, t, column, 2), "") << column;
  }
  EXPECT_EQ(cellColour(full, t, 7, 2), kWhite);
  // The text is looked up with indices from 0, so row 2, column 7 becomes (1, 6).
  EXPECT_EQ(cellText(full, t, 7, 2), od::cdisplayGetMatrixString(1, 6));
}

// ---- the texts ----

TEST_F(Display, PrintoutTexts) {
  d().utcOffset = 90;
  d().visibility[0] = 0x00FF;
  d().line1[0] = 0x109;
  d().line4Meter = 0x803;
  std::string meter;
  sn::meastypeGetTypeStr(sn::meastypeView(*r), 0x803, meter);
  // 0x19 splits into mode 1 in the low three bits, "Reduced", then 0x08 for "auto " and 0x10 for
  // "On ". Sub -1 joins the three without a separator. Rows 0 and 16 and a sub past the last part
  // give an empty text.
  const struct {
    int modeFlags, row, sub;
    std::string text;
  } cases[] = {{0x10, 1, -1, "Fullfix On "},
               {0x04, 1, -1, "fix Off "},
               {0x19, 1, -1, "Reducedauto On "},
               {0x19, 1, 0, "Reduced"},
               {0x19, 1, 1, "auto "},
               {0x19, 1, 2, "On "},
               {0x04, 1, 0, ""}, // mode 4 has no name
               {0x19, 1, 3, ""},
               {0x01, 4, 0, "1.5 h"},
               {0x01, 15, 0, "  FF"},
               {0x01, 8, 0, "Reserve"},
               {0x01, 13, 0, "reserviert"},
               {0x01, 9, 0, "I1"},
               {0x01, 9, 1, "---"},
               {0x01, 14, 0, meter},
               {0x01, 12, 0, "---"},
               {0x01, 0, 0, ""},
               {0x01, 16, 0, ""}};
  for (const auto &c : cases) {
    d().modeFlags = static_cast<std::uint8_t>(c.modeFlags);
    EXPECT_EQ(printout(c.row, c.sub), c.text) << c.row << "/" << c.sub;
  }
  // The activation tables as their 36 words in hexadecimal, four places each; one word alone.
  const std::string words = printout(15, -1);
  EXPECT_EQ(words.rfind("  FF, ", 0), 0u) << words;
  EXPECT_EQ(std::count(words.begin(), words.end(), ','), 35);
  // 36 words of four places and 35 separators of two characters: 144 + 70 = 214.
  EXPECT_EQ(words.size(), 36u * 4 + 35u * 2);
  EXPECT_EQ(printout(15, 0), "  FF");
  // The meter of line 4 with code 0: the catalogue's symbol of no quantity.
  d().line4Meter = 0;
  EXPECT_EQ(printout(14, 0), "---");
  const std::string row2 = printout(10, -1);
  EXPECT_EQ(std::count(row2.begin(), row2.end(), ','), 19);
}

TEST_F(Display, CellQuantitiesAndTheLanguageOfThePages) {
  // Cells are numbered row by row, eight to a row: 9 is row 2, column 2, and 104 is row 14, column
  // 1. 184 is 23 times 8, the first number past the table, and like -1 it gives three zeros.
  const struct {
    int cell, c1, c2, c3;
  } cells[] = {{0, 0x101, 0x102, 0x103}, {9, 0x101, 0x102, 0x100}, {104, 0x1606, 0, 0}, {184, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const auto &c : cells) {
    int a = -1, b = -1, e = -1;
    sn::cdispfullGetMeasTypes(c.cell, &a, &b, &e);
    EXPECT_EQ((std::vector<int>{a, b, e}), (std::vector<int>{c.c1, c.c2, c.c3})) << c.cell;
  }
  // The words are replaced after the pages were built, so the new labels can only come from the
  // update call. The lower-case words also show that a tab label gets a capital first letter.
  hostWords()[232] = "parameter";
  hostWords()[2261] = "full display";
  hostWords()[363] = "harmonics";
  hostWords()[698] = "Local time";
  sn::cdisplayUpdateLanguage(*r);
  const int tabPanel = r->panel(sn::SLOT_CDISPLAY);
  const std::string labels[3] = {"Parameter", "Full display (Reduced Mode)", "Harmonics (Reduced Mode)"};
  for (int page = 0; page < 3; ++page) {
    std::string label;
    GetTabPageAttribute(tabPanel, sn::CDISPLAY_TAB, page, ATTR_LABEL_TEXT, &label);
    EXPECT_EQ(label, labels[page]);
  }
  EXPECT_EQ(val<std::string>(par, CDISPPAR_STRTIMEZONE), "Local time - UTC");
}

} // namespace
} // namespace sorntest
