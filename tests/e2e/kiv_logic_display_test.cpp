// The Kiv logic and display pages through the host against the simulated Kiv device (unit 3:
// digital-input and digital-output modules, relays, both displays): a path and a display's
// settings typed on the pages reach registers 3100-3916 and 4400-4599 with the host's write
// and come back with a read; a display that cannot show its language refuses the write; the
// user-page line lists follow the network form read and the program language.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "print_page.h"
#include "qxm/host/sprach.h"

#include <qxm/core/lang.h>

#include <qxm/framework/dialog.h>
// Only the generated id constants of the pages: the ids the layer hands out.
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class KivLogicDisplay : public KivHostTest {
protected:
  int logic = 0, display1 = 0;
  void open() {
    // Limit 1 on U1N, so that a path may name it.
    ASSERT_EQ(sim->command("set 3 hold 2699 1"), "ok");
    ASSERT_EQ(sim->command("set 3 hold 2763 2"), "ok");
    openDeviceInHostWindow();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    for (int p : qxui::panelHandles()) {
      std::string n;
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, &n);
      if (n == "CLOGIC")
        logic = p;
      else if (n == "CDISPLAY" && integer(p, CDISPLAY_ID_DISPLAYTYPE) == 0)
        display1 = p;
    }
    ASSERT_GT(logic, 0);
    ASSERT_GT(display1, 0);
  }
  void type(int panel, int control, qxui::AttrValue v) {
    ASSERT_GE(ui.setValue(panel, control, v), 0) << control;
    ui.commit(panel, control);
  }
  void confirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 16 || fc == 6; });
  }
  int low(int reg) { return static_cast<int>(words(reg, 1).at(0) & 0xFF); }
  int high(int reg) { return static_cast<int>(words(reg, 1).at(0) >> 8); }
};

TEST_F(KivLogicDisplay, APathAndADisplayTypedOnThePagesReachTheDeviceAndComeBack) {
  open();
  // Path 1: slot 3's first channel (a state input) AND limit 1, the third input not in use,
  // driving the first channel of the output module in slot 4, with its list texts.
  type(logic, CLOGIC_ID_TYP1, 2);
  EXPECT_EQ(integer(logic, CLOGIC_ID_IND1), 7);
  type(logic, CLOGIC_ID_TYP2, 1);
  EXPECT_EQ(integer(logic, CLOGIC_ID_IND2), 1);
  type(logic, CLOGIC_ID_ONSTR, "Pumpe an");
  type(logic, CLOGIC_ID_OFFSTR, "Pumpe aus");
  type(logic, CLOGIC_ID_DOUT, 10);
  EXPECT_EQ(integer(logic, CLOGIC_ID_FOLGEON4), 1);
  // Path 2 drives relay 1 (a path drives a relay or an output, not both).
  type(logic, CLOGIC_ID_LS, 2);
  type(logic, CLOGIC_ID_FOLGEON2, 1);
  // Display 1: brightness step 8, window 1 shows meter 3.
  type(display1, CDISPLAY_ID_BRIGHT, 8);
  type(display1, CDISPLAY_ID_ACTWIN, 28);
  type(display1, CDISPLAY_ID_MEASVALS, 2);

  sim->clearLog();
  confirm();
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  // The interface writes a block in requests of at most 123 registers.
  const auto w = writes();
  const auto first = [&](const std::string &start) {
    return std::find_if(w.begin(), w.end(), [&](const std::string &t) { return t.rfind(start, 0) == 0; }) - w.begin();
  };
  EXPECT_LT(first("16 3099 "), static_cast<long>(w.size()));
  EXPECT_LT(first("16 4399 1"), first("16 4400 ")); // each display's leading register 0 first
  EXPECT_LT(first("16 4400 "), first("16 4599 1"));
  EXPECT_LT(first("16 4599 1"), first("16 4600 "));
  EXPECT_EQ(words(4400, 1), std::vector<long>{0});
  // Registers 3100-3916: the texts, inputs, follow-up flags and the output of the paths.
  EXPECT_EQ(words(3100, 5), (std::vector<long>{'P' | 'u' << 8, 'm' | 'p' << 8, 'e' | ' ' << 8, 'a' | 'n' << 8, 0}));
  EXPECT_EQ(words(3420, 5), (std::vector<long>{'P' | 'u' << 8, 'm' | 'p' << 8, 'e' | ' ' << 8, 'a' | 'u' << 8, 's'}));
  EXPECT_EQ(low(3740), 70);  // input 1: digital-input channel 7
  EXPECT_EQ(low(3756), 0);   // input 2: limit 1
  EXPECT_EQ(low(3772), 255); // input 3: constant 1 under AND
  EXPECT_EQ(low(3788), 128);
  EXPECT_EQ(low(3804), 0x10);  // path 1: the digital output
  EXPECT_EQ(high(3804), 0x04); // path 2: relay 1
  EXPECT_EQ(low(3820), 10);
  // Registers 4401-4599: brightness 115, window 1 a meter window with meter 3.
  EXPECT_EQ(low(4402), 115);
  EXPECT_EQ(low(4406), 28);
  EXPECT_EQ(low(4416), 2);

  // Read back: the pages show what the device holds.
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  type(logic, CLOGIC_ID_LS, 1);
  EXPECT_EQ(text(logic, CLOGIC_ID_ONSTR), "Pumpe an");
  EXPECT_EQ(integer(logic, CLOGIC_ID_IND1), 7);
  EXPECT_EQ(integer(logic, CLOGIC_ID_DOUT), 10);
  type(logic, CLOGIC_ID_LS, 2);
  EXPECT_EQ(integer(logic, CLOGIC_ID_FOLGEON2), 1);
  // Path 2's output list names the channel path 1 drives.
  int index = -1;
  GetIndexFromValue(logic, CLOGIC_ID_DOUT, &index, 10);
  std::string label;
  GetLabelFromIndex(logic, CLOGIC_ID_DOUT, index, &label);
  EXPECT_THAT(label, ::testing::EndsWith(": (LS1)"));
  EXPECT_EQ(integer(display1, CDISPLAY_ID_BRIGHT), 8);
  EXPECT_EQ(integer(display1, CDISPLAY_ID_ACTWIN), 28);
  EXPECT_EQ(integer(display1, CDISPLAY_ID_MEASVALS), 2);

  // The printout: the paths' and the display's rows by their parameter numbers (logic from
  // 387, display 1 from 487).
  namespace pr = qxm::test::print;
  const std::string page = pr::printPage(kKivType, FullAddr(0), folder / "print");
  EXPECT_EQ(pr::cell(page, 388), "Pumpe an");
  EXPECT_EQ(pr::cell(page, 420), "Pumpe aus");
  // The digital input by its running number, channel 7 (I/O 3, C1 on the page's index list; a
  // printed "[" is escaped).
  EXPECT_EQ(pr::cell(page, "452_1"), "DIN &#91;7 ]");
  EXPECT_EQ(pr::cell(page, "453_1"), "LIM &#91;1 ]");
  EXPECT_EQ(pr::cell(page, "454_1"), "1");
  EXPECT_EQ(pr::cell(page, "455_1"), "AND");
  EXPECT_EQ(pr::cell(page, "456_2"), ",REL1");
  // The output by its module and channel counted from 0 (the page's list: I/O 4 C1); a path
  // without one by "-".
  EXPECT_EQ(label, "Digital output I/O 4 C1: (LS1)");
  EXPECT_EQ(pr::cell(page, "457_1"), "DOUT3 C0");
  EXPECT_EQ(pr::cell(page, "457_2"), "-");
  EXPECT_EQ(pr::cell(page, 490), "8"); // the brightness as the page's slide shows it
  EXPECT_EQ(pr::cell(page, "497_1"), "Meters");
  EXPECT_EQ(pr::cell(page, "498_1"), "Qind");
  EXPECT_EQ(pr::cell(page, "497_2"), "---------");
}

// The display's line lists and the logger's min/max lists are built from the network form
// and in the program language: both follow a read that changes the form and a switch.
TEST_F(KivLogicDisplay, TheLineListsFollowTheNetworkFormReadAndTheLanguage) {
  const int lines[] = {CDISPLAY_ID_ZEILE1, CDISPLAY_ID_ZEILE2, CDISPLAY_ID_ZEILE3,
                       CDISPLAY_ID_ZEILE4, CDISPLAY_ID_ZEILE5, CDISPLAY_ID_ZEILE6};
  const auto expectAllLines = [&](const std::vector<std::string> &want, const char *when) {
    for (int line : lines)
      EXPECT_EQ(ringItems(display1, line), want) << when << ", line ring " << line;
  };
  const auto readWithForm = [&](int form) {
    // Register 2200: the network form in the low byte, the measurement flags 0x08 above.
    ASSERT_EQ(sim->command("set 3 hold 2199 " + std::to_string(0x0800 | form)), "ok");
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  };
  open(); // network form 4, four-wire unbalanced
  int logger = 0;
  for (int p : qxui::panelHandles()) {
    std::string n;
    GetPanelAttribute(p, ATTR_CONSTANT_NAME, &n);
    if (n == "CLOGGER")
      logger = p;
  }
  ASSERT_GT(logger, 0);
  const int minMax[] = {CLOGGER_ID_MINMAX1, CLOGGER_ID_MINMAX2, CLOGGER_ID_MINMAX3,
                        CLOGGER_ID_MINMAX4, CLOGGER_ID_MINMAX5, CLOGGER_ID_MINMAX6};
  const auto expectAllMinMax = [&](const std::vector<std::string> &want, const char *when) {
    for (int ring : minMax)
      EXPECT_EQ(ringItems(logger, ring), want) << when << ", min/max ring " << ring;
  };
  const std::vector<std::string> fourWire = ringItems(display1, CDISPLAY_ID_ZEILE1);
  const std::vector<std::string> fourWireMinMax = ringItems(logger, CLOGGER_ID_MINMAX1);
  ASSERT_FALSE(fourWire.empty());
  EXPECT_EQ(fourWire.front().rfind("0 ", 0), 0u) << "the empty line first";

  // A three-wire balanced network has fewer quantities: the next read shows its catalogue.
  readWithForm(0);
  const std::vector<std::string> threeWire = ringItems(display1, CDISPLAY_ID_ZEILE1);
  EXPECT_LT(threeWire.size(), fourWire.size());
  expectAllLines(threeWire, "three-wire");
  const std::vector<std::string> threeWireMinMax = ringItems(logger, CLOGGER_ID_MINMAX1);
  EXPECT_LT(threeWireMinMax.size(), fourWireMinMax.size());
  expectAllMinMax(threeWireMinMax, "three-wire");
  // Back to four wires: the first catalogues again, item for item.
  readWithForm(4);
  expectAllLines(fourWire, "four-wire again");
  expectAllMinMax(fourWireMinMax, "four-wire again");

  // The quantity names are words of the program language; the host hands a switch on.
  const auto switchTo = [&](int language) {
    ASSERT_GE(sprachChangeLanguage(language, QXM_STAGE_DIR), 0);
    DeviceUpdateLanguage(kKivType, FullAddr(0), language);
  };
  switchTo(qxm::core::kLangGerman);
  const std::vector<std::string> german = ringItems(display1, CDISPLAY_ID_ZEILE1);
  ASSERT_EQ(german.size(), fourWire.size());
  EXPECT_NE(german, fourWire);
  expectAllLines(german, "German");
  const std::vector<std::string> germanMinMax = ringItems(logger, CLOGGER_ID_MINMAX1);
  ASSERT_EQ(germanMinMax.size(), fourWireMinMax.size());
  EXPECT_NE(germanMinMax, fourWireMinMax);
  expectAllMinMax(germanMinMax, "German");
  switchTo(qxm::core::kLangEnglish);
  expectAllLines(fourWire, "English again");
  expectAllMinMax(fourWireMinMax, "English again");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  expectAllLines(fourWire, "read in English");
  expectAllMinMax(fourWireMinMax, "read in English");
}

class KivDisplayLanguage : public KivLogicDisplay {
protected:
  const char *profile() const override { return "kiv_display257"; }
};

TEST_F(KivDisplayLanguage, ALanguageTheDisplayCannotShowRefusesTheWrite) {
  open();
  int colour = 0;
  sim->clearLog();
  confirm();
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), -55);
  for (const std::string &t : writes())
    EXPECT_EQ(t, "16 2120 1") << "no block before the display check";
  GetCtrlAttribute(display1, CDISPLAY_ID_LANGUAGE, ATTR_TEXT_COLOR, &colour);
  EXPECT_EQ(colour, 0xFF0000);
  // German on the page: the write goes through.
  type(display1, CDISPLAY_ID_LANGUAGE, 1);
  confirm();
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(low(4401), 1);
}

} // namespace
