// The logic page, its popups and source menus and the operating-hour counter page on the
// notebook of a record: the check, the gate constants, texts, the delay and output popups, the
// menus and the counters, and the register transfer.
#include <qxm/core/version_word.h>
#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/pages/cdevinfo.h>
#include <qxm/ostra/pages/cdisturb.h>
#include <qxm/ostra/pages/chour.h>
#include <qxm/ostra/pages/clogic.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/core/depend.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/chour.h>
#include <qxm/ostra/panels/clogic.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

// The tests store this in a limit's quantity to mark the limit as used; a quantity of 0 means
// unused.
constexpr int kU12 = 256 + 4;
// The relay code shares its low four bits with the digital output. The output popup offers both as
// targets and tells them apart by their labels.
constexpr std::uint8_t kDigitalIn = 3, kDigitalOut = 4, kRelayOut = 0x54, kAnalogOut = 1;

// Opens the notebook of one record with a fixed set of modules. Positions count from 0 and I/O
// numbers from 1: the digital inputs at positions 1 and 5 are I/O 2 and I/O 6, and the relay at
// position 6 is I/O 7.
class Logic : public Core {
protected:
  DeviceConfig *r = nullptr;
  int page = 0, hours = 0;
  std::vector<std::string> steps;
  void SetUp() override {
    Core::SetUp();
    for (const auto &[word, text] : std::vector<std::pair<int, const char *>>{{848, "Grenzwert"},
                                                                              {385, "Digitaleingang"},
                                                                              {584, "Digitaleing\xE4nge"},
                                                                              {521, "BUS"},
                                                                              {893, "Erste Stufe"},
                                                                              {895, "Zweite Stufe"},
                                                                              {894, "Verz\xF6gert"},
                                                                              {892, "Logikausgang"},
                                                                              {514, "Logikfunktion"},
                                                                              {571, "Grundstellung"},
                                                                              {130, "kein Digitalausgang"},
                                                                              {902, "Relais"},
                                                                              {562, "Digitalausgang"},
                                                                              {572, "Logik-Ausg\xE4nge"},
                                                                              {834, "Verz\xF6gerungen"}})
      hostWords()[word] = text;
    // The address is the one the logger tests use, 0x10005.
    r = &addDevice((1 << 16) | 5);
    r->p.hw.options |= kOptLogger | kOptDisplay;
    r->p.hw.cu = qxm::core::versionMake(1, 20, 1628);
    // The module table is cleared first, so that only the five positions set below are occupied
    // and the tests can rely on the others being empty.
    std::memset(r->p.hw.modules, 0, sizeof r->p.hw.modules);
    r->p.hw.modules[1] = kDigitalIn;
    r->p.hw.modules[3] = kDigitalOut;
    r->p.hw.modules[5] = kDigitalIn;
    r->p.hw.modules[6] = kRelayOut;
    r->p.hw.modules[7] = kAnalogOut;
    // The panel numbers exist only once the notebook has been displayed, so options, firmware and
    // modules are set before it and the handles are fetched after it.
    ASSERT_EQ(configDisplayPanel(*r), 0);
    page = r->panels[PNL_CLOGIC];
    hours = r->panels[PNL_CHOUR];
    ASSERT_GT(page, 0);
    ASSERT_GT(hours, 0);
    // The defaults are loaded after the panels were built. A test that looks at the controls
    // therefore first transfers the block with clogicSetConfigToPanel.
    clogicSetDefaultValue(*r);
    chourSetDefaultValue(*r);
  }
  void TearDown() override {
    // A trace callback set by a test captures the fixture. It is removed before the base class
    // tears down, so nothing can call into a fixture that is going away, also when the test
    // stopped early.
    dependSetTrace(nullptr);
    Core::TearDown();
  }
  LogicPars &l() { return r->p.logic; }
  int value(int panel, int control) {
    // The start value of -1 stays when the call delivers nothing, which keeps a failed query apart
    // from a control that holds 0.
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  std::string text(int panel, int control) {
    std::string s;
    GetCtrlVal(panel, control, &s);
    return s;
  }
  int attr(int panel, int control, int a) {
    int v = -1;
    GetCtrlAttribute(panel, control, a, &v);
    return v;
  }
  void useLimit(int n) { r->p.limits.quantity[n] = kU12; }
  // The item labels of a menu, with "*" before a checked one.
  static std::vector<std::string> items(int bar, int menu) {
    std::vector<std::string> out;
    qxui::MenuBar *b = qxui::findMenuBar(bar);
    // An unknown bar or menu gives an empty list, so the comparison in the test fails instead of
    // the program crashing.
    if (!b || !b->node(menu))
      return out;
    for (int item : b->node(menu)->children)
      out.push_back((b->node(item)->checked ? "*" : "") + b->node(item)->name);
    return out;
  }
  // The number of items in the submenu of the menu's k-th item.
  static int submenuSize(int bar, int menu, int k) {
    // The bar and the menu must exist here. The result tells a group that is present but empty (0)
    // from an item without a submenu (-1).
    qxui::MenuBar *b = qxui::findMenuBar(bar);
    const int sub = b->node(b->node(menu)->children.at(static_cast<std::size_t>(k)))->subMenu;
    return sub ? static_cast<int>(b->node(sub)->children.size()) : -1;
  }
};

// ---- check ----

TEST_F(Logic, ANewRecordIsLatchedByTheDisplayResetAndUncheckingItUnlatches) {
  // With the display reset on, the four paths are latched and need no confirm source of their own,
  // so the source stays at the constant 254.
  clogicCheckLimits(*r);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(l().state[n] & 1, 1) << n;
    EXPECT_EQ(l().confirm[n], 254) << n;
  }
  clogicSetConfigToPanel(*r);
  EXPECT_EQ(attr(page, CLOGIC_RESET1, ATTR_VISIBLE), 1);
  // The click changes the check box and the commit runs its callback. Clearing the high four bits
  // of the LED word takes the display reset away, and with it the latches that had no other
  // source.
  ui.click(page, CLOGIC_RESALARM);
  ui.commit(page, CLOGIC_RESALARM);
  EXPECT_EQ(l().led & 0xF0, 0);
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(l().state[n] & 1, 0) << n;
  // The control numbers are variables filled when the panel is built, so the list holds their
  // addresses.
  for (int *c : {&CLOGIC_RESET1, &CLOGIC_RESET4, &CLOGIC_STRRESET2})
    EXPECT_EQ(attr(page, *c, ATTR_VISIBLE), 0);
}

// The block is damaged in each field at once and checked in one call. Outputs and paths are
// indexed from 0, while the values in dout are I/O numbers from 1 with 0 for none.
TEST_F(Logic, TheCheckRepairsEachRuleOfTheBlock) {
  useLimit(0);
  l().led = 0x000F;                      // no display reset
  l().state[0] = 1;                      // latched without confirm -> Z1
  l().state[1] = 1, l().confirm[1] = 17; // position 5 is a digital input: kept
  l().state[2] = 1, l().confirm[2] = 20; // position 8 is an analog output: 254, unlatched
  // The delays are stored in tenths of a second. The limit of 6000 is 600 s: 7000 is cut to it,
  // and 6000 is still valid.
  l().delayOn[0] = 7000, l().delayOff[0] = 6000;
  l().dout[0] = 4, l().dout[2] = 4; // the higher output keeps it
  // No module sits behind I/O 12, so the output loses its assignment.
  l().dout[1] = 12;
  l().dout[3] = 8; // an analog output
  // Neither value is a known gate, so the check puts in the default gates 128 and 32768.
  l().logic1[1] = 0x55, l().logic2[1] = 0x1234;
  // Limit 1 is in use and stays; limit 2 is not, and code 20 meets no digital input, so both
  // become 254. Codes 42 and 253 belong to no group and still pass unchanged: the check replaces
  // only unused limits and missing digital inputs.
  const std::uint8_t inputs[12] = {0, 1, 20, 23, 26, 41, 255, 42, 253, 17, 16, 33};
  std::memcpy(l().input, inputs, 12);
  clogicCheckLimits(*r);
  // Paths 1 and 3 end differently. Path 1 was latched without a source and receives 26, while path
  // 3 had a source that proved invalid and loses both the source and the latch.
  EXPECT_EQ(l().confirm[0], 26);
  EXPECT_EQ(l().confirm[1], 17);
  EXPECT_EQ(l().confirm[2], 254);
  EXPECT_EQ(l().state[2] & 1, 0);
  EXPECT_EQ(l().confirm[3], 254);
  EXPECT_EQ(l().delayOn[0], 6000);
  EXPECT_EQ(l().delayOff[0], 6000);
  EXPECT_EQ(l().dout[0], 0);
  EXPECT_EQ(l().dout[2], 4);
  EXPECT_EQ(l().dout[1], 0);
  EXPECT_EQ(l().dout[3], 0);
  EXPECT_EQ(l().logic1[1], 128);
  EXPECT_EQ(l().logic2[1], 32768);
  const std::uint8_t repaired[12] = {0, 254, 254, 23, 26, 41, 255, 42, 253, 17, 16, 33};
  EXPECT_EQ(std::vector<int>(l().input, l().input + 12), std::vector<int>(repaired, repaired + 12));
  // The display's LED-blink flag needs firmware 1.16 build 1512.
  r->p.display.modeFlags = 0x20;
  r->p.hw.cu = qxm::core::versionMake(1, 16, 1511);
  clogicCheckLimits(*r);
  EXPECT_EQ(r->p.display.modeFlags, 0);
  // The check before has cleared the flag in the record, so it must be set again to show that
  // build 1512 leaves it alone.
  r->p.display.modeFlags = 0x20;
  r->p.hw.cu = qxm::core::versionMake(1, 16, 1512);
  clogicCheckLimits(*r);
  EXPECT_EQ(r->p.display.modeFlags, 0x20);
}

TEST_F(Logic, GateConstantsAndDefaultBits) {
  // Each row gives three inputs of one gate. When a real source is present, the constants become
  // the value that does not influence the gate: 1 for gates 128 and 127, 0 for gate 254. In the
  // second row the third input is inverted, so it needs 254 to act as 1. With constants alone, as
  // in the third row, the inputs fall back to 254.
  const struct {
    std::uint8_t gate;
    std::uint8_t in[3];
    std::uint16_t inverted;
    std::uint8_t out[3];
  } first[] = {
      {128, {0, 254, 254}, 0, {0, 255, 255}},     {128, {0, 254, 254}, 4, {0, 255, 254}},
      {128, {254, 255, 254}, 0, {254, 254, 254}}, {127, {0, 255, 254}, 0, {0, 255, 255}},
      {254, {0, 255, 255}, 0, {0, 254, 254}},     {1, {255, 3, 254}, 1, {255, 3, 254}},
  };
  for (const auto &c : first) {
    LogicPars logic = clogicDefaultValues;
    // The test uses gate index 1, whose inputs start at index 3 and whose inversion bits start at
    // bit 3.
    logic.logic1[1] = c.gate;
    std::memcpy(&logic.input[3], c.in, 3);
    logic.invIn = static_cast<std::uint16_t>(c.inverted << 3);
    clogicSetDefaultFunction1InputValue(logic, 1);
    EXPECT_EQ(std::vector<int>(&logic.input[3], &logic.input[6]), std::vector<int>(c.out, c.out + 3))
        << int{c.gate} << " " << c.inverted;
  }
  // Each value is one gate's group of four bits. A default bit whose switch is on is left as it
  // is; the others are set to the gate's neutral value. With gate 32767 and switch 0x1, a default
  // of 0x0 becomes 0xE and 0x1 becomes 0xF. With no switch on, the group becomes 0.
  const struct {
    std::uint16_t gate, switches, before, after;
  } second[] = {
      {32767, 0x1, 0x0, 0xE}, {32767, 0x1, 0x1, 0xF}, {32767, 0x0, 0xF, 0x0},
      {32768, 0x3, 0x0, 0xC}, {65534, 0x1, 0xE, 0x0}, {27030, 0x0, 0xF, 0x0},
  };
  for (int g = 0; g < 4; ++g)
    for (const auto &c : second) {
      LogicPars logic = clogicDefaultValues;
      logic.logic2[g] = c.gate;
      logic.switches = static_cast<std::uint16_t>(c.switches << (4 * g));
      // The bits of the other three gates are all set beforehand, so a write that reaches beyond
      // the gate's own four bits shows up in the comparison.
      logic.default2 = static_cast<std::uint16_t>((0xFFFF & ~(0xF << (4 * g))) | (c.before << (4 * g)));
      clogicSetDefaultFunction2InputValue(logic, g);
      EXPECT_EQ(logic.default2, static_cast<std::uint16_t>((0xFFFF & ~(0xF << (4 * g))) | (c.after << (4 * g))))
          << g << " " << c.gate << " " << c.switches;
    }
  // A commit on the ring runs the rule of its gate.
  useLimit(0);
  // The gate itself is not changed: the commit alone makes the rule run. Input 1 has a real
  // source, so the unused second input becomes 255 and its text shows 1.
  l().input[0] = 0;
  clogicSetConfigToPanel(*r);
  ui.commit(page, CLOGIC_FUNC11);
  EXPECT_EQ(l().input[1], 255);
  EXPECT_EQ(text(page, CLOGIC_STRIN2), "1");
}

TEST_F(Logic, AClickTogglesAnInversionOrAFlipFlopAndTwoClicksRestoreIt) {
  clogicCheckLimits(*r);
  clogicSetConfigToPanel(*r);
  // Inversions are numbered from 1 on the panel, so the fifth one is bit 4.
  ui.click(page, CLOGIC_INV5);
  EXPECT_EQ(l().invIn, 1 << 4);
  EXPECT_EQ(value(page, CLOGIC_INV5), 1);
  ui.click(page, CLOGIC_INV5);
  EXPECT_EQ(l().invIn, 0);
  // Path 3 without display reset: unlatching takes the latch; a second click sets it again
  // and gives it confirm source Z1.
  ui.click(page, CLOGIC_RESALARM);
  // Switching the display reset off has already removed the latches, so the next click on path 3
  // sets one instead of clearing it.
  ui.commit(page, CLOGIC_RESALARM);
  ui.click(page, CLOGIC_FLIPFLOP3);
  EXPECT_EQ(l().state[2] & 1, 1);
  EXPECT_EQ(l().confirm[2], 26);
  EXPECT_EQ(text(page, CLOGIC_STRRESET3), "Z1");
  ui.click(page, CLOGIC_FLIPFLOP3);
  EXPECT_EQ(l().state[2] & 1, 0);
  EXPECT_EQ(l().confirm[2], 254);
}

// ---- texts ----

TEST_F(Logic, SourceTextsPerCodeGroup) {
  // The rows take codes from the limits (0 to 15), the digital inputs (from 16), the bus, the Z,
  // Y, D and A signals and the two constants. Input numbers are not consecutive: 16 is I/O 2 and
  // 22 is I/O 11. Codes 42 and 253 lie between the groups and give no text. In the last row only
  // the low byte counts.
  const struct {
    int code;
    const char *shortText, *longText;
  } rows[] = {{0, "LIM 1", "Grenzwert 1"},
              {15, "LIM 16", "Grenzwert 16"},
              {16, "I/O 2", "Digitaleingang 2"},
              {22, "I/O 11", "Digitaleingang 11"},
              {24, "BUS", "BUS"},
              {26, "Z1", "Erste Stufe Z1"},
              {33, "Y4", "Zweite Stufe Y4"},
              {34, "D1", "Verz\xF6gert D1"},
              {41, "A4", "Logikausgang A4"},
              {254, "0", "Grundstellung 0"},
              {255, "1", "Grundstellung 1"},
              {42, "", ""},
              {253, "", ""},
              {0x100 + 26, "Z1", "Erste Stufe Z1"}};
  // The count is asked first because indexing the map directly would insert an empty entry for
  // each unknown word.
  const auto word = [](int w) { return hostWords().count(w) ? hostWords()[w] : std::string(); };
  for (const auto &row : rows) {
    // The starting x shows that the short text is appended to the string, while the long name is
    // returned as a new one.
    std::string s = "x";
    clogicGetSourceString(row.code, s);
    EXPECT_EQ(s, std::string("x") + row.shortText) << row.code;
    EXPECT_EQ(clogicGetSourceName(row.code, word), row.longText) << row.code;
  }
  // Three calls add only two names, so a gate code without a name in the stage that is asked
  // appends nothing and leaves the text as it was.
  std::string gate = "G:";
  clogicGetLogic1String(150, gate);
  clogicGetLogic1String(27030, gate);
  clogicGetLogic2String(27030, gate);
  EXPECT_EQ(gate, "G:XORXOR");
}

TEST_F(Logic, ParameterTexts) {
  // Code 42 has no text but keeps its place in the list, which gives the two commas in a row
  // below. Without that, the later entries would seem to belong to other inputs.
  const std::uint8_t inputs[12] = {0, 23, 254, 255, 16, 26, 30, 34, 38, 42, 15, 22};
  std::memcpy(l().input, inputs, 12);
  // Bit 0 of follow is the event and bit 1 the alarm. The value 3 prints both, so the list for
  // four outputs has five parts.
  l().follow[0] = 1, l().follow[2] = 3;
  l().dout[1] = 4;
  l().led = 0x0005;
  l().delayOn[3] = 25;
  l().state[0] = 1, l().state[1] = 7;
  l().confirm[0] = 26;
  hostWords().insert({{569, "Quittierung"}, {380, "invertiert"}, {119, "Alarm"}});
  std::memcpy(l().onText[1], "ABCDEFGHIJKLMNOPQRST", 20); // 20 bytes, no terminator
  char buffer[kParamTextCapacity];
  // The first argument is the parameter entry and the second the element within it; -1 asks for
  // the elements together as a list.
  const auto param = [&](int p, int e) {
    clogicGetParamValue(*r, p, e, buffer);
    return std::string(buffer);
  };
  EXPECT_EQ(param(1, -1), "LIM 1, BUS, 0, 1, I/O 2, Z1, Y1, D1, A1, , LIM 16, I/O 11");
  EXPECT_EQ(param(1, 1), "BUS");
  EXPECT_EQ(param(7, -1), "EV, -, EV, ALRM, -");
  EXPECT_EQ(param(7, 2), "EV, ALRM");
  EXPECT_EQ(param(8, -1), "-, I/O 4 , -, -");
  EXPECT_EQ(param(9, -1), "LED 1 , -, LED 3 , -");
  EXPECT_EQ(param(10, 3), "  2.5 s");
  // The state flags as their codes, as many as are set, nothing for an output without any.
  EXPECT_EQ(param(12, -1), "QUITT , QUITT INV   ALARM , , ");
  EXPECT_EQ(param(12, 1), "QUITT INV   ALARM ");
  EXPECT_EQ(param(13, -1), "Z1, 0, 0, 0");
  EXPECT_EQ(param(15, 3), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(param(18, -1), "OFF");
  EXPECT_EQ(param(22, -1), "0, 0, 0, 0");
  // One operating-hour counter's source by its short text.
  l().counter[1] = 4;
  EXPECT_EQ(param(22, 0), "0");
  EXPECT_EQ(param(22, 1), "LIM 5");
  EXPECT_EQ(param(22, 3), "0");
  EXPECT_EQ(param(0, -1), "");
  EXPECT_EQ(param(23, -1), "");
  // The summary shows 19 characters of it.
  clogicSetConfigToPanel(*r);
  EXPECT_EQ(text(page, CLOGIC_STROUT2), " I/O: 4 OFF\r\n -\r\nON : ABCDEFGHIJKLMNOPQRS\r\nOFF: OFF\r\n");
}

// ---- popups ----

TEST_F(Logic, TheDelayPopupClampsRoundsAndRestores) {
  // The popup remembers which path it was opened for: the transfers below take no index and write
  // to path 3, which is index 2.
  clogictDisplayPanel(*r, 2);
  const int t = r->panels[PNL_CLOGICT];
  ASSERT_GT(t, 0);
  int dimmed = -1;
  // The notebook tab is dimmed while the popup is open, which keeps the user from changing the
  // page underneath. The end of the test checks that closing releases it.
  GetTabPageAttribute(r->panels[PNL_CCONF], CCONF_TAB, 4, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  // Out-of-range seconds are clamped to 0 and 6000. The float 0.7 lies slightly below its decimal
  // value, so plainly cutting the product with 10 would give 6; the stored value must be 7.
  const struct {
    float seconds;
    int stored;
  } rows[] = {{650.0f, 6000}, {-3.0f, 0}, {0.7f, 7}, {599.9f, 5999}, {600.0f, 6000}};
  for (const auto &row : rows) {
    SetCtrlVal(t, CLOGICT_DELAYON, row.seconds);
    SetCtrlVal(t, CLOGICT_DELAYOFF, row.seconds);
    clogictGetConfigFromPanel(*r);
    EXPECT_EQ(l().delayOn[2], row.stored) << row.seconds;
    EXPECT_EQ(l().delayOff[2], row.stored) << row.seconds;
  }
  // Each storable word goes through the control and back, odd ones by storing and even ones by
  // cancelling. The second delay runs the other way, so swapped fields are noticed. The loop stops
  // at the first failure, because the panel would otherwise report thousands.
  for (int word = 0; word <= 6000; ++word) {
    l().delayOn[1] = static_cast<std::uint16_t>(word);
    l().delayOff[1] = static_cast<std::uint16_t>(6000 - word);
    clogictDisplayPanel(*r, 1);
    if (word % 2)
      clogictGetConfigFromPanel(*r);
    else
      clogictCancelInput(*r);
    if (l().delayOn[1] != word || l().delayOff[1] != 6000 - word) {
      ADD_FAILURE() << word;
      break;
    }
  }
  // A second decimal is cut, not rounded up: 2.59 s becomes 25 tenths and not 26.
  EXPECT_EQ(logicGet16BitValue(2.59f), 25);
  EXPECT_DOUBLE_EQ(logicGetDelayInSeconds(25), 2.5);
  l().delayOn[0] = 15;
  // Displaying the popup saves the path's delays. The transfer has already written the new value
  // to the block when Cancel is pressed, so Cancel must bring back the 15 from this moment.
  clogictDisplayPanel(*r, 0);
  ui.setValue(t, CLOGICT_DELAYON, 9.0f);
  clogictGetConfigFromPanel(*r);
  ui.commit(t, CLOGICT_CANCEL);
  EXPECT_EQ(l().delayOn[0], 15);
  GetTabPageAttribute(r->panels[PNL_CCONF], CCONF_TAB, 4, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
  EXPECT_EQ(attr(t, 0, ATTR_VISIBLE), -1); // the panel itself is hidden, not a control
}

TEST_F(Logic, TheOutputPopupOffersFreeDigitalOutputsAndStoresBoundedTexts) {
  // A third free output is added, which output 1 then occupies. The list for output 2 must leave
  // it out but still show I/O 4, which output 2 holds itself.
  r->p.hw.modules[9] = kDigitalOut;
  l().dout[0] = 10; // output 1 drives position 10 (I/O index 9)
  l().dout[1] = 4;
  clogicoutDisplayPanel(*r, 1);
  const int o = r->panels[PNL_CLOGICOUT];
  ASSERT_GT(o, 0);
  int count = 0;
  GetNumListItems(o, CLOGICOUT_DOUT, &count);
  std::vector<std::string> labels;
  for (int k = 0; k < count; ++k) {
    char label[64] = "";
    GetLabelFromIndex(o, CLOGICOUT_DOUT, k, label);
    labels.push_back(label);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"kein Digitalausgang", "Digitalausgang 4", "Relais 7"}));
  EXPECT_EQ(attr(o, CLOGICOUT_EVENT, ATTR_DIMMED), 0);

  // Item 0 clears only this output's position; a 25-character text is kept as 19 characters
  // and a zero over an older 20-character text; a shorter text ends at its zero and the
  // field's bytes behind that zero stay as the device holds them.
  std::memcpy(l().onText[1], "01234567890123456789", 20);
  std::memcpy(l().offText[1], "OFF\0tail of device.", 20);
  // The copy is edited below to the expected result and compared as a whole, which also catches a
  // write to a field the popup has no business with.
  LogicPars before = l();
  SetCtrlIndex(o, CLOGICOUT_DOUT, 0);
  SetCtrlVal(o, CLOGICOUT_ONSTR, "abcdefghijklmnopqrstuvwxy");
  SetCtrlVal(o, CLOGICOUT_OFFSTR, "AUS");
  ui.commit(o, CLOGICOUT_OK);
  EXPECT_EQ(l().dout[1], 0);
  EXPECT_EQ(l().dout[0], 10);
  // The array has 20 bytes, so the 19 characters are followed by a zero. The older text filled the
  // field without one.
  char expected[20] = "abcdefghijklmnopqrs";
  EXPECT_EQ(std::memcmp(l().onText[1], expected, 20), 0);
  EXPECT_EQ(std::memcmp(l().offText[1], "AUS\0tail of device.", 20), 0);
  before.dout[1] = 0;
  std::memcpy(before.onText[1], expected, 20);
  // Three bytes are enough, as the zero behind them was already there from the text OFF.
  std::memcpy(before.offText[1], "AUS", 3);
  EXPECT_EQ(std::memcmp(&before, &l(), sizeof before), 0);

  // Choosing a position releases its meter.
  r->p.io[6].digital.unitOrMeasType = 0x0111;
  clogicoutDisplayPanel(*r, 1);
  // The list is set by its value, the I/O number as an unsigned char, and not by the item index
  // used above. I/O 7 is position 6, the entry whose meter is released.
  SetCtrlVal(o, CLOGICOUT_DOUT, static_cast<unsigned char>(7));
  ui.commit(o, CLOGICOUT_OK);
  EXPECT_EQ(l().dout[1], 7);
  EXPECT_EQ(r->p.io[6].digital.unitOrMeasType, 0);

  // Event and alarm are exclusive; without logger both are dimmed.
  clogicoutDisplayPanel(*r, 1);
  // The setting made last wins: switching one on clears the other. With the alarm chosen last, the
  // value stored in follow is 2.
  ui.setValue(o, CLOGICOUT_ALARM, 1);
  ui.setValue(o, CLOGICOUT_EVENT, 1);
  EXPECT_EQ(value(o, CLOGICOUT_ALARM), 0);
  ui.setValue(o, CLOGICOUT_ALARM, 1);
  EXPECT_EQ(value(o, CLOGICOUT_EVENT), 0);
  ui.commit(o, CLOGICOUT_OK);
  EXPECT_EQ(l().follow[1], 2);
  r->p.hw.options &= ~kOptLogger;
  clogicoutDisplayPanel(*r, 1);
  EXPECT_EQ(attr(o, CLOGICOUT_EVENT, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(o, CLOGICOUT_ALARM, ATTR_DIMMED), 1);

  // Keys in the texts: none once the text is longer than 20 characters, no byte of 0x80 or
  // more (storing keeps 19 of them).
  SetCtrlVal(o, CLOGICOUT_ONSTR, "");
  // The key filter looks at the length before the key is added. The 21st character arrives at 20
  // characters and still passes, and the following four are refused.
  ui.typeText(o, CLOGICOUT_ONSTR, std::string(25, 'k'));
  EXPECT_EQ(text(o, CLOGICOUT_ONSTR).size(), 21u);
  SetCtrlVal(o, CLOGICOUT_OFFSTR, "");
  // A return value of 0 means that the filter has swallowed the key.
  EXPECT_EQ(ui.keyPress(o, CLOGICOUT_OFFSTR, 0xE4), 0);
  EXPECT_NE(ui.keyPress(o, CLOGICOUT_OFFSTR, 'a'), 0);
  ui.commit(o, CLOGICOUT_CANCEL);
}

// ---- menus ----

TEST_F(Logic, TheSourceMenuByModeWithItsCheckMarks) {
  // The second argument is the current source, which gets the check mark. The third chooses the
  // constants: 1 offers one entry without a source, 3 offers both 0 and 1, and 0 offers none.
  clogicinInitInputMenu(*r, 254, 1);
  // The reference stays good through the rebuilds below, because each build fills the same
  // structure in the record.
  const LogicMenus &m = r->logicMenus;
  EXPECT_EQ(items(m.inputBar, m.inputMenu),
            (std::vector<std::string>{"*---", "Grenzwert", "Digitaleing\xE4nge", "BUS", "Erste Stufe Z",
                                      "Zweite Stufe Y", "Verz\xF6gert D", "Logikausgang A"}));
  // No limit in use: the limit group is there and empty; the inputs at positions 1 and 5.
  EXPECT_EQ(submenuSize(m.inputBar, m.inputMenu, 1), 0);
  EXPECT_EQ(submenuSize(m.inputBar, m.inputMenu, 2), 2);
  // A slot is the source code plus 2, as slots 0 and 1 hold the constants 254 and 255. A value of
  // -1 marks a source that is not offered. Codes 16 and 17 meet the inputs at positions 1 and 5;
  // code 18 asks for position 6, the relay.
  EXPECT_EQ(std::count(m.inputSlots.begin() + 2, m.inputSlots.begin() + 18, -1), 16);
  EXPECT_GT(m.inputSlots[16 + 2], 0);
  EXPECT_GT(m.inputSlots[17 + 2], 0);
  EXPECT_EQ(m.inputSlots[18 + 2], -1);
  EXPECT_GT(m.inputSlots[23 + 2], 0);
  EXPECT_EQ(m.inputSlots[24 + 2], -1);
  EXPECT_EQ(m.inputSlots[1], -1);

  clogicinInitInputMenu(*r, 17, 1);
  EXPECT_EQ(items(m.inputBar, m.inputMenu)[2], "*Digitaleing\xE4nge");
  int checked = 0;
  // Both the group and the item in it carry the mark. Code 17 sits in slot 19, and the item's
  // constant name repeats the slot number.
  GetMenuBarAttribute(m.inputBar, m.inputSlots[19], ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  char name[16] = "";
  GetMenuBarAttribute(m.inputBar, m.inputSlots[19], ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "M19");

  clogicinInitInputMenu(*r, 255, 3);
  EXPECT_EQ(items(m.inputBar, m.inputMenu)[0], "0");
  EXPECT_EQ(items(m.inputBar, m.inputMenu)[1], "*1");
  clogicinInitInputMenu(*r, 255, 0);
  EXPECT_EQ(items(m.inputBar, m.inputMenu)[0], "Grenzwert");
}

TEST_F(Logic, ChoosingOrDismissingAnInputSource) {
  useLimit(4);
  clogicSetConfigToPanel(*r);
  // The item ids of a build are those of the next build: script the item of limit 5.
  clogicinInitInputMenu(*r, 254, 1);
  // The popup menu runs inside the commit, so the choice has to be queued beforehand. Slot 6 is
  // code 4, the fifth limit.
  ui.script().choosePopupMenuItem(r->logicMenus.inputSlots[4 + 2]);
  ui.commit(page, CLOGIC_INP1);
  EXPECT_EQ(l().input[0], 4);
  EXPECT_EQ(l().input[1], 255); // AND: the neutral constant
  EXPECT_EQ(text(page, CLOGIC_STRIN1), "LIM 5");

  // Dismissed: the code stays, the gate is normalised and the rule runs.
  l().input[3] = 23;
  l().input[4] = 254, l().input[5] = 254;
  // The trace starts only here, so the recorded steps belong to the dismissed menu alone. They
  // show that the dependent pages are checked and shown again even when nothing was chosen.
  dependSetTrace([this](const char *s) { steps.emplace_back(s); });
  ui.script().dismissPopupMenu();
  // The arguments are gate and input, both from 0, and the code is stored at three times the gate
  // plus the input: index 3 here, and 7 for gate 2 and input 1 further down.
  clogicinGetMenuInputType(*r, 1, 0);
  EXPECT_EQ(l().input[3], 23);
  EXPECT_EQ(l().input[4], 255);
  EXPECT_EQ(steps, (std::vector<std::string>{"check clogicin", "check clogicout", "show cmodule"}));

  // A digital-input source makes that input a state input.
  cmoduleSetInputFunction(*r, 5, 2);
  // The input must start with another function, or the final check would pass without the menu
  // having done anything.
  ASSERT_NE(cmoduleGetInputFunction(*r, 5), 1);
  clogicinInitInputMenu(*r, 254, 1);
  ui.script().choosePopupMenuItem(r->logicMenus.inputSlots[17 + 2]);
  clogicinGetMenuInputType(*r, 2, 1);
  EXPECT_EQ(l().input[7], 17);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 1);
}

TEST_F(Logic, TheConfirmMenuSlotsAndTheLatch) {
  clogicinInitConfirmMenu(*r, 255);
  const LogicMenus &m = r->logicMenus;
  EXPECT_EQ(items(m.confirmBar, m.confirmMenu),
            (std::vector<std::string>{"*---", "Digitaleing\xE4nge", "Logikfunktion Z", "Logikfunktion Y"}));
  // The confirm slots do not follow the source codes evenly. Slot 3 is code 17, an offset of 14,
  // but from slot 9 on the offset is 17, because the bus codes are left out of this menu. Slot 0
  // is the entry without a source.
  const struct { int slot, code; } rows[] = {{3, 17}, {9, 26}, {12, 29}, {13, 30}, {16, 33}};
  for (const auto &row : rows) {
    // The menu is built again for each row, so each choice starts from the entry without a source.
    clogicinInitConfirmMenu(*r, 254);
    ui.script().choosePopupMenuItem(r->logicMenus.confirmSlots[static_cast<std::size_t>(row.slot)]);
    clogicinGetMenuConfirmType(*r, 2);
    EXPECT_EQ(l().confirm[2], row.code) << row.slot;
  }
  EXPECT_GT(r->logicMenus.confirmSlots[2], 0);  // position 1 holds a digital input
  EXPECT_EQ(r->logicMenus.confirmSlots[4], -1); // position 6 a relay
  EXPECT_EQ(r->logicMenus.confirmSlots[1], -1);
  l().state[2] = 1;
  clogicinInitConfirmMenu(*r, 33);
  // Choosing no source also removes the latch, since a latched path with nothing to confirm it
  // could not be released.
  ui.script().choosePopupMenuItem(r->logicMenus.confirmSlots[0]);
  clogicinGetMenuConfirmType(*r, 2);
  EXPECT_EQ(l().confirm[2], 254);
  EXPECT_EQ(l().state[2] & 1, 0);
  // Dismissed: the source stays.
  l().confirm[1] = 30;
  ui.script().dismissPopupMenu();
  clogicinGetMenuConfirmType(*r, 1);
  EXPECT_EQ(l().confirm[1], 30);
  // Closing the notebook discards both menus.
  clogicinInitInputMenu(*r, 254, 1);
  // The number is kept before closing, because the record's own fields are set to -1 and could no
  // longer be used to ask whether the bar is gone.
  const int bar = r->logicMenus.inputBar;
  configClose(*r, 0);
  EXPECT_EQ(r->logicMenus.inputBar, -1);
  EXPECT_EQ(r->logicMenus.confirmBar, -1);
  EXPECT_EQ(qxui::findMenuBar(bar), nullptr);
}

TEST_F(Logic, TheRecorderTriggerUsesTheSourceMenuWithoutConstants) {
  // The trigger shares the source codes and the menu of the logic inputs, but mode 0 leaves out
  // both constants, so slots 0 and 1 stay at -1.
  r->p.disturb.trigger = 26;
  clogicinInitInputMenu(*r, 26, 0);
  EXPECT_EQ(r->logicMenus.inputSlots[0], -1);
  EXPECT_EQ(r->logicMenus.inputSlots[1], -1);
  ui.script().choosePopupMenuItem(r->logicMenus.inputSlots[38 + 2]);
  // The function returns the trigger in force after the menu: the new code after a choice, the old
  // one after a dismissal.
  EXPECT_EQ(cdisturbGetMenuInputType(*r), 38);
  EXPECT_EQ(r->p.disturb.trigger, 38);
  ui.script().dismissPopupMenu();
  EXPECT_EQ(cdisturbGetMenuInputType(*r), 38);
}

// ---- counters ----

// A counter's source text is written in the character set of the language it comes in.
TEST_F(Logic, CounterSourceTextsTakeTheLanguagesCharacterSet) {
  // The language is a global of the framework. It is restored right after the one call that needs
  // it and before the checks, so a failure cannot carry the Russian setting into other tests.
  const int before = qxm::framework::LanguageID;
  qxm::framework::LanguageID = qxm::core::kLangRussian;
  chourSetConfigToPanel(*r);
  qxm::framework::LanguageID = before;
  for (int *c : {&CHOUR_OPRCNTR1, &CHOUR_OPRCNTR2, &CHOUR_OPRCNTR3}) {
    int charset = -1;
    GetCtrlAttribute(hours, *c, ATTR_TEXT_CHARSET, &charset);
    EXPECT_EQ(charset, qxm::core::characterSetId(qxm::core::kLangRussian));
  }
}

TEST_F(Logic, CounterSourcesFromTheMenuAndTheirChecks) {
  chourUpdateLanguage(*r);
  for (int *c : {&CHOUR_OPRCNTR1, &CHOUR_OPRCNTR2, &CHOUR_OPRCNTR3})
    EXPECT_EQ(text(hours, *c), "Grundstellung 0");
  // Builds the menu only to learn the item numbers, queues the choice and presses the button,
  // which then builds its own menu. A negative slot stands for dismissing; slots 0 and 1 are the
  // constants 254 and 255.
  const auto choose = [&](int slot, int button) {
    clogicinInitInputMenu(*r, 254, 3);
    if (slot < 0)
      ui.script().dismissPopupMenu();
    else
      ui.script().choosePopupMenuItem(r->logicMenus.inputSlots[static_cast<std::size_t>(slot)]);
    ui.commit(hours, button);
  };
  choose(1, CHOUR_INP2);
  EXPECT_EQ(l().counter[1], 255);
  EXPECT_EQ(text(hours, CHOUR_OPRCNTR2), "Grundstellung 1");
  choose(-1, CHOUR_INP2);
  EXPECT_EQ(l().counter[1], 255);
  choose(0, CHOUR_INP2);
  EXPECT_EQ(l().counter[1], 254);

  // A limit source whose quantity goes, and a digital input whose module becomes an output.
  useLimit(4);
  l().counter[0] = 4;
  l().counter[2] = 17;
  l().counter[3] = 16;
  // A quantity of 0 makes limit 5 unused. The update must both replace the source in the counter
  // and refresh the text on the page.
  r->p.limits.quantity[4] = 0;
  dependUpdateLimits(*r);
  EXPECT_EQ(l().counter[0], 254);
  EXPECT_EQ(text(hours, CHOUR_OPRCNTR1), "Grundstellung 0");
  // Code 17 depends on position 5, so only counter 3 loses its source here. Counter 4 uses
  // position 1 and follows when that module changes too.
  r->p.hw.modules[5] = kDigitalOut;
  chourCheckLimits(*r);
  EXPECT_EQ(l().counter[2], 254);
  EXPECT_EQ(l().counter[3], 16); // counter 4 is checked too: position 1 still is an input
  r->p.hw.modules[1] = kDigitalOut;
  chourCheckLimits(*r);
  EXPECT_EQ(l().counter[3], 254);

  // A commit elsewhere on the page changes nothing.
  const LogicPars before = l();
  ui.commit(hours, CHOUR_DECORATION);
  EXPECT_EQ(std::memcmp(&before, &l(), sizeof before), 0);
}

// ---- transfer ----

TEST_F(Logic, OneReadAndOneWriteAndAFailedReadKeepsTheBlock) {
  l().delayOn[0] = 25;
  // Empties the log of the traffic from opening the notebook, so that the comparison sees the one
  // write alone.
  device().takeLog();
  ASSERT_GE(clogicWriteData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 3100 115"});
  // The local value is wiped, so the 25 found afterwards can only have come from the device.
  l().delayOn[0] = 0;
  ASSERT_GE(clogicReadData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 3100 115"});
  EXPECT_EQ(l().delayOn[0], 25);
  const LogicPars before = l();
  device().faultRegister = 3100;
  // The transfer reports the fault as a negative value, and the caller still has its complete
  // block.
  EXPECT_LT(clogicReadData(*r), 0);
  EXPECT_EQ(std::memcmp(&before, &l(), sizeof before), 0);
  device().faultRegister = -1;
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The shared digital-input test and source check with this block's mapping (16-22 at the
// positions 1, 5-10) and with a driver's own (8-11 at positions 0-3, eight limits).
TEST(LogicSources, TheDigitalInputTestTakesTheDriversMapping) {
  // Digital inputs sit at positions 1 and 2 only. By the default mapping code 16 is position 1,
  // code 17 is position 5, and code 9 is no digital-input code at all.
  const auto kinds = [](int position) { return position == 1 || position == 2 ? kModuleKindDigitalInput : 0; };
  EXPECT_EQ(IsDigitalInputPossible(16, kinds), 1);
  EXPECT_EQ(IsDigitalInputPossible(17, kinds), 0);
  EXPECT_EQ(IsDigitalInputPossible(9, kinds), 0);
  // A mapping returns -1 for a code that is no digital input. Here 9 and 10 become positions 1 and
  // 2, and 16 no longer names an input.
  const LogicInputIndex fourInputs = [](int code) { return code >= 8 && code <= 11 ? code - 8 : -1; };
  EXPECT_EQ(IsDigitalInputPossible(9, kinds, fourInputs), 1);
  EXPECT_EQ(IsDigitalInputPossible(10, kinds, fourInputs), 1);
  EXPECT_EQ(IsDigitalInputPossible(16, kinds, fourInputs), 0);

  LogicDevice ostra{[](int limit) { return limit == 9; }, kinds};
  // The small device passes its own number of limits and its own mapping; the other one relies on
  // the defaults. One check can so serve both layouts.
  LogicDevice small{[](int limit) { return limit == 3; }, kinds, 8, fourInputs};
  // Code 9 is kept by both for different reasons: it is a used limit for the first device and the
  // input at position 1 for the second. Code 11 is an unused limit for one and position 3, no
  // input, for the other. Codes 12, 16 and 17 lie outside both groups of the small device and pass
  // unchanged.
  const struct {
    int code;
    int ostraResult, smallResult; // 254 when replaced, else the code
  } cases[] = {{3, 254, 3}, {9, 9, 9}, {11, 254, 254}, {12, 254, 12}, {16, 16, 16}, {17, 254, 17}, {254, 254, 254}};
  for (const auto &c : cases) {
    // The check replaces the code in place, so each device needs a copy of its own.
    std::uint8_t a = static_cast<std::uint8_t>(c.code), b = static_cast<std::uint8_t>(c.code);
    clogicCheckValidInput(a, ostra);
    clogicCheckValidInput(b, small);
    EXPECT_EQ(a, c.ostraResult) << c.code;
    EXPECT_EQ(b, c.smallResult) << c.code;
  }
}

} // namespace
} // namespace ostratest
