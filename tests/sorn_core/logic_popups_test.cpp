// The logic page's menus and popups with scripted answers: the source menu's items and check
// marks, a cancelled menu, the reset menu, the status input a chosen digital input becomes,
// the delay popup's conversion and its Cancel, and the output popup.
#include "fixture.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/clogic.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/clogic.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

constexpr int kAddr = (1 << 16) | 8;
constexpr int kP = 0x10D;

class LogicMenus : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    hostWords()[848] = "Grenzwert";
    hostWords()[584] = "Digitaleingang";
    hostWords()[385] = "I/O";
    hostWords()[521] = "Bus";
    hostWords()[571] = "Konstante";
    hostWords()[130] = "kein Digitalausgang";
    hostWords()[572] = "Logik-Ausg\xE4nge";
    hostWords()[834] = "Verz\xF6gerungen";
    r = &addDevice(kAddr);
    std::memset(r->p.hw.modules, 0xFF, sizeof r->p.hw.modules);
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CLOGIC);
    ASSERT_GT(page, 0);
  }
  // The top menu of a bar as "text[*]{child, child}" per item (* checked).
  static std::string tree(int barHandle, int menu) {
    qxui::MenuBar *bar = qxui::findMenuBar(barHandle);
    if (!bar || !bar->node(menu))
      return "?";
    std::string out;
    for (int id : bar->node(menu)->children) {
      const qxui::MenuNode *item = bar->node(id);
      out += (out.empty() ? "" : " | ") + item->name + (item->checked ? "*" : "");
      if (item->subMenu) {
        out += "{";
        bool first = true;
        for (int c : bar->node(item->subMenu)->children) {
          out += (first ? "" : ", ") + bar->node(c)->name + (bar->node(c)->checked ? "*" : "");
          first = false;
        }
        out += "}";
      }
    }
    return out;
  }
  std::string inputMenu() const { return tree(r->logicMenus.inputBar, r->logicMenus.inputMenu); }
  std::string resetMenu() const { return tree(r->logicMenus.resetBar, r->logicMenus.resetMenu); }
  float value(int panel, int control) const {
    float v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
};

TEST_F(LogicMenus, TheSourceMenuOffersWhatTheDeviceHas) {
  ui.script().dismissPopupMenu();
  ui.commit(page, sn::CLOGIC_INP1);
  EXPECT_EQ(inputMenu(), "---* | Grenzwert{} | Digitaleingang{} | Bus{Bus}");
  // A valid limit 2 and a digital input at position 3, the current source that input.
  r->p.limits.measType[1] = kP;
  r->p.hw.modules[3] = 0x0B;
  r->p.logic.source[0] = 11;
  ui.script().dismissPopupMenu();
  ui.commit(page, sn::CLOGIC_INP1);
  EXPECT_EQ(inputMenu(), "--- | Grenzwert{Grenzwert 2} | Digitaleingang*{I/O 4*} | Bus{Bus}");
  EXPECT_GT(r->logicMenus.inputItems[3], 0);
  EXPECT_EQ(r->logicMenus.inputItems[2], -1);
  EXPECT_GT(r->logicMenus.inputItems[13], 0);
  EXPECT_GT(r->logicMenus.inputItems[14], 0);
}

TEST_F(LogicMenus, ACancelledMenuKeepsTheSourceAndStillRunsTheRules) {
  r->p.limits.measType[0] = kP;
  r->p.logic.source[0] = 0;
  r->p.logic.source[1] = 254;
  ui.script().dismissPopupMenu();
  ui.commit(page, sn::CLOGIC_INP1);
  EXPECT_EQ(r->p.logic.source[0], 0);
  EXPECT_EQ(r->p.logic.source[1], 255); // the AND gate's neutral constant
  // Choosing the bus for input 2: its code is stored and the rule leaves it.
  ui.script().choosePopupMenuItem(r->logicMenus.inputItems[14]);
  ui.commit(page, sn::CLOGIC_INP2);
  EXPECT_EQ(r->p.logic.source[1], sn::kLogicSourceBus);
  std::string shown;
  GetCtrlVal(page, sn::CLOGIC_STRIN2, &shown);
  EXPECT_EQ(shown, "BUS");
}

TEST_F(LogicMenus, AChosenDigitalInputBecomesAStatusInput) {
  r->p.hw.modules[2] = 0x0B;
  r->p.io[2].digital.function = 2;
  r->p.io[2].digital.flags = 0x64;
  ui.script().dismissPopupMenu();
  ui.commit(page, sn::CLOGIC_INP5);
  ui.script().choosePopupMenuItem(r->logicMenus.inputItems[12]);
  ui.commit(page, sn::CLOGIC_INP5);
  EXPECT_EQ(r->p.logic.source[4], 10);
  EXPECT_EQ(r->p.io[2].digital.function, 1);
  EXPECT_EQ(r->p.io[2].digital.flags, 0x61);
}

TEST_F(LogicMenus, TheResetMenuAndTheFlipFlop) {
  r->p.hw.modules[0] = 0x0B;
  sn::SornLogicPars &l = r->p.logic;
  l.outFlags[1] = sn::kLogicFlipFlop;
  sn::clogicSetConfigToPanel(*r);
  sn::clogicinInitConfirmMenu(*r, l.resetInput[1]);
  EXPECT_EQ(resetMenu(), "---* | Digitaleingang{I/O 1}");
  // A digital input chosen keeps the flip-flop.
  ui.script().choosePopupMenuItem(r->logicMenus.resetItems[2]);
  ui.commit(page, sn::CLOGIC_RESET2);
  EXPECT_EQ(l.resetInput[1], 8);
  EXPECT_EQ(l.outFlags[1] & sn::kLogicFlipFlop, 1);
  ui.script().dismissPopupMenu();
  ui.commit(page, sn::CLOGIC_RESET2);
  EXPECT_EQ(resetMenu(), "--- | Digitaleingang*{I/O 1*}");
  EXPECT_EQ(l.resetInput[1], 8);
  // "---" clears the flip-flop.
  ui.script().choosePopupMenuItem(r->logicMenus.resetItems[0]);
  ui.commit(page, sn::CLOGIC_RESET2);
  EXPECT_EQ(l.resetInput[1], 254);
  EXPECT_EQ(l.outFlags[1] & sn::kLogicFlipFlop, 0);
  // A reset input chosen while the flip-flop is off does not stick.
  ui.script().choosePopupMenuItem(r->logicMenus.resetItems[2]);
  ui.commit(page, sn::CLOGIC_RESET2);
  EXPECT_EQ(l.resetInput[1], 254);
}

TEST_F(LogicMenus, EveryDelayWordSurvivesOpeningAndOk) {
  sn::SornLogicPars &l = r->p.logic;
  for (int word = 0; word <= 6000; ++word) {
    l.onDelay[1] = static_cast<std::uint16_t>(word);
    l.offDelay[1] = static_cast<std::uint16_t>(6000 - word);
    sn::clogictDisplayPanel(*r, 1);
    const int popup = r->panel(sn::SLOT_CLOGICT);
    ASSERT_GT(popup, 0);
    sn::clogictGetConfigFromPanel(*r, sn::CLOGICT_OK);
    ASSERT_EQ(l.onDelay[1], word);
    ASSERT_EQ(l.offDelay[1], 6000 - word);
  }
  sn::clogictHidePanel(*r);
}

TEST_F(LogicMenus, TheDelayPopupConvertsToTheNearestTenthAndCancelsToTheOpenedWords) {
  sn::SornLogicPars &l = r->p.logic;
  l.onDelay[0] = 7;
  l.offDelay[0] = 123;
  ui.commit(page, sn::CLOGIC_DELAY1);
  const int popup = r->panel(sn::SLOT_CLOGICT);
  ASSERT_GT(popup, 0);
  int dimmed = -1;
  GetTabPageAttribute(r->panel(sn::SLOT_CCONF), sn::CCONF_TAB, 5, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  EXPECT_FLOAT_EQ(value(popup, sn::CLOGICT_DELAYON), 0.7f);
  EXPECT_FLOAT_EQ(value(popup, sn::CLOGICT_OLDDELAYOFF), 12.3f);
  // Typed and cancelled: the words of the opening come back.
  SetCtrlVal(popup, sn::CLOGICT_DELAYON, 99.9f);
  SetCtrlVal(popup, sn::CLOGICT_DELAYOFF, 0.05f);
  ui.commit(popup, sn::CLOGICT_CANCEL);
  EXPECT_EQ(l.onDelay[0], 7);
  EXPECT_EQ(l.offDelay[0], 123);
  GetTabPageAttribute(r->panel(sn::SLOT_CCONF), sn::CCONF_TAB, 5, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
  const struct {
    float typed;
    int word;
  } cases[] = {{0.7f, 7}, {12.34f, 123}, {12.36f, 124}, {-5.0f, 0}, {700.0f, 6000}, {2.5f, 25}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    ui.commit(page, sn::CLOGIC_DELAY1);
    SetCtrlVal(popup, sn::CLOGICT_DELAYON, c.typed);
    ui.commit(popup, sn::CLOGICT_OK);
    EXPECT_EQ(l.onDelay[0], c.word);
    EXPECT_EQ(l.offDelay[0], 123);
  }
  // The delay texts of the page show what was stored.
  std::string shown;
  GetCtrlVal(page, sn::CLOGIC_STRTONOFF1, &shown);
  EXPECT_EQ(shown, "    2.5 s\r\n   12.3 s");
}

TEST_F(LogicMenus, TheOutputPopupStoresOnlyTheInversion) {
  sn::clogicoutDisplayPanel(*r, 1);
  const int popup = r->panel(sn::SLOT_CLOGICOUT);
  ASSERT_GT(popup, 0);
  int n = 0;
  GetNumListItems(popup, sn::CLOGICOUT_DOUT, &n);
  EXPECT_EQ(n, 1);
  for (int box : {sn::CLOGICOUT_EVENT, sn::CLOGICOUT_ALARM}) {
    int dimmed = -1;
    GetCtrlAttribute(popup, box, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 1);
  }
  // Event and alarm are never both set.
  SetCtrlVal(popup, sn::CLOGICOUT_EVENT, 1);
  sn::clogicoutCheckEventAlarm(*r, sn::CLOGICOUT_EVENT);
  SetCtrlVal(popup, sn::CLOGICOUT_ALARM, 1);
  sn::clogicoutCheckEventAlarm(*r, sn::CLOGICOUT_ALARM);
  int event = -1, alarm = -1;
  GetCtrlVal(popup, sn::CLOGICOUT_EVENT, &event);
  GetCtrlVal(popup, sn::CLOGICOUT_ALARM, &alarm);
  EXPECT_EQ(event, 0);
  EXPECT_EQ(alarm, 1);
  const sn::SornLogicPars before = r->p.logic;
  SetCtrlVal(popup, sn::CLOGICOUT_INVOUT, 1);
  SetCtrlVal(popup, sn::CLOGICOUT_ONSTR, "an");
  ui.commit(popup, sn::CLOGICOUT_OK);
  sn::SornLogicPars expected = before;
  expected.outFlags[1] = sn::kLogicInverted;
  EXPECT_EQ(std::memcmp(&r->p.logic, &expected, sizeof expected), 0);
  EXPECT_EQ(r->p.logic.outFlags[0], 0);
}

// The menus of a source and of a reset input run the event loop, where the host may remove the
// device: the page's check after the menu runs only on a record still there (it checked the
// freed one; found in the sanitizer tree).
TEST_F(LogicMenus, TheDeviceRemovedWhileAMenuWaitsEndsTheCommitQuietly) {
  for (int *control : {&sn::CLOGIC_INP1, &sn::CLOGIC_RESET1}) {
    SCOPED_TRACE(*control);
    if (sn::sornTable().find(kAddr) < 0) {
      r = &addDevice(kAddr);
      std::memset(r->p.hw.modules, 0xFF, sizeof r->p.hw.modules);
      ASSERT_EQ(sn::configDisplayPanel(*r), 0);
      page = r->panel(sn::SLOT_CLOGIC);
    }
    r->p.hw.modules[0] = 0x0B;
    r->p.logic.outFlags[0] = sn::kLogicFlipFlop;
    bool asked = false;
    ui.setResponder([&](qxui::test::Driver &d, const std::string &kind, const std::string &) {
      if (kind != "popupmenu")
        return false;
      asked = true;
      EXPECT_EQ(deviceRemoveDevice(kAddr), 0);
      d.script().dismissPopupMenu();
      return true;
    });
    ui.commit(page, *control);
    ui.setResponder({});
    EXPECT_TRUE(asked);
    EXPECT_EQ(sn::sornTable().find(kAddr), -1);
  }
}

} // namespace
} // namespace sorntest
