// The confirmation dialog played through the scripted UI, and the address dialog.
#include "fixture.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>

#include <algorithm>
#include <string>

using namespace fwtest;

namespace {

std::string shownText;
std::string value(int panel, int ctrl) {
  std::string t;
  GetCtrlVal(panel, ctrl, &t);
  return t;
}
std::string label(int panel, int ctrl) {
  std::string t;
  GetCtrlAttribute(panel, ctrl, ATTR_LABEL_TEXT, &t);
  return t;
}

// The user reads the question and presses a button of the open confirmation panel.
void press(qxui::test::Driver &ui, int button) {
  ui.script().act([button](qxui::test::Driver &d) {
    shownText = value(fw::confirmPanel(), fw::CONFIRM_CFGTXT);
    d.commit(fw::confirmPanel(), button);
  });
}

TEST_F(Framework, ConfirmAnswersOkAndCancel) {
  init();
  hostWords() = {{40, "Cancel"}, {138, "OK"}, {34, "Please confirm"}, {278, "Write?"}};
  press(ui, fw::CONFIRM_CONFIRM);
  EXPECT_EQ(fw::ConfirmLanguageID(0, 278), 1);
  EXPECT_EQ(shownText, "Write?");
  EXPECT_EQ(fw::confirmPanel(), -1);
  press(ui, fw::CONFIRM_CANCEL);
  EXPECT_EQ(fw::Confirm(0, "Really?"), 0);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(Framework, ConfirmTakesTheLanguageWordsForItsLabels) {
  init();
  hostWords() = {{40, "Cancel"}, {138, "OK"}, {34, "Please confirm"}};
  ui.script().act([](qxui::test::Driver &d) {
    const int p = fw::confirmPanel();
    EXPECT_EQ(label(p, fw::CONFIRM_CANCEL), "Cancel");
    EXPECT_EQ(label(p, fw::CONFIRM_CONFIRM), "OK");
    EXPECT_EQ(value(p, fw::CONFIRM_CFGCONFIRM), "Please confirm");
    d.commit(p, fw::CONFIRM_CANCEL);
  });
  fw::Confirm(0, "x");
  init(DeviceImports{}); // no language slot: default labels and a text of its own
  ui.script().act([](qxui::test::Driver &d) {
    const int p = fw::confirmPanel();
    EXPECT_EQ(label(p, fw::CONFIRM_CANCEL), "Abbrechen");
    EXPECT_EQ(value(p, fw::CONFIRM_CFGTXT), fw::kConfirmFallbackText);
    d.closePanel(p);
  });
  EXPECT_EQ(fw::ConfirmLanguageID(0, 278), 0);
}

TEST_F(Framework, ConfirmBreaksALongTextOnceWithinItsFirst33Characters) {
  init();
  struct Case {
    std::string text, shown;
  };
  std::string a(40, 'a'), b(40, 'b'), c(20, 'c');
  a[10] = a[35] = ' ';
  std::string aShown = a;
  aShown[10] = '\r';
  b[34] = ' ';
  c[5] = ' ';
  for (const Case &k : {Case{a, aShown}, Case{b, b}, Case{c, c}}) {
    press(ui, fw::CONFIRM_CANCEL);
    fw::Confirm(0, k.text.c_str());
    EXPECT_EQ(shownText, k.shown);
  }
}

// Laid out as a dialog: the question and the confirmation word in the upper frame, the two
// buttons side by side beneath them in the lower one, and no empty room left around them.
TEST_F(Framework, ConfirmShowsItsButtonsBeneathTheQuestionSizedToItsText) {
  init();
  hostWords() = {{40, "Cancel"}, {138, "Confirm"}, {34, "Please confirm"}};
  for (const char *question : {"Write?", "Write the parameters to the device now and overwrite them?"}) {
    SCOPED_TRACE(question);
    ui.script().act([question](qxui::test::Driver &d) {
      const int p = fw::confirmPanel();
      const auto attr = [p](int id, int a) {
        int v = 0;
        GetCtrlAttribute(p, id, a, &v);
        return v;
      };
      const auto text = [p](int id, int *w, int *h) {
        std::string t = value(p, id);
        std::replace(t.begin(), t.end(), '\r', '\n');
        GetTextDisplaySize(t.c_str(), "VAL_DIALOG_META_FONT", h, w);
      };
      int panelW = 0, panelH = 0, qw = 0, qh = 0, cw = 0, ch = 0;
      GetPanelAttribute(p, ATTR_WIDTH, &panelW);
      GetPanelAttribute(p, ATTR_HEIGHT, &panelH);
      text(fw::CONFIRM_CFGTXT, &qw, &qh);
      text(fw::CONFIRM_CFGCONFIRM, &cw, &ch);
      const int qTop = attr(fw::CONFIRM_CFGTXT, ATTR_TOP), cTop = attr(fw::CONFIRM_CFGCONFIRM, ATTR_TOP);
      const int yes = fw::CONFIRM_CONFIRM, no = fw::CONFIRM_CANCEL;
      const int bTop = attr(yes, ATTR_TOP), bHeight = attr(yes, ATTR_HEIGHT);
      EXPECT_GE(cTop, qTop + qh) << "the confirmation word over the question";
      EXPECT_GE(bTop, cTop + ch) << "the buttons over the texts";
      EXPECT_LE(bTop - (cTop + ch), 40) << "an empty box between the texts and the buttons";
      EXPECT_EQ(attr(no, ATTR_TOP), bTop);
      EXPECT_GE(attr(no, ATTR_LEFT), attr(yes, ATTR_LEFT) + attr(yes, ATTR_WIDTH));
      EXPECT_GE(panelH, bTop + bHeight);
      EXPECT_LE(panelH - (bTop + bHeight), 20) << "room left under the buttons";
      EXPECT_GE(panelW, attr(fw::CONFIRM_CFGTXT, ATTR_LEFT) + qw) << "the question cut";
      EXPECT_LE(attr(no, ATTR_LEFT) + attr(no, ATTR_WIDTH), panelW) << "a button cut";
      // The frames hold what they frame.
      const int upper = fw::CONFIRM_DECORATION, lower = fw::CONFIRM_DECORATION_2;
      EXPECT_LE(attr(upper, ATTR_TOP), qTop);
      EXPECT_GE(attr(upper, ATTR_TOP) + attr(upper, ATTR_HEIGHT), cTop + ch);
      EXPECT_LE(attr(upper, ATTR_TOP) + attr(upper, ATTR_HEIGHT), attr(lower, ATTR_TOP));
      EXPECT_LE(attr(lower, ATTR_TOP), bTop);
      EXPECT_GE(attr(lower, ATTR_TOP) + attr(lower, ATTR_HEIGHT), bTop + bHeight);
      d.commit(p, fw::CONFIRM_CANCEL);
    });
    fw::Confirm(0, question);
  }
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(Framework, ConfirmWhosePopupIsTakenAwayCountsAsCancelled) {
  init();
  ui.setFailureHandler([](const std::string &) {});
  EXPECT_EQ(fw::Confirm(0, "nobody answers"), 0);
  EXPECT_EQ(fw::confirmPanel(), -1);
}

class AddrDialog : public Framework {
protected:
  static constexpr int kAddr = 0x20005; // index 1, bus address 5
  void SetUp() override { Framework::SetUp(); }
  void open(int deviceId, int interfaceIndex = 0, int currentInterface = 0) {
    deviceNewDevice(4, kAddr, 0, nullptr);
    deviceSetDevice(kAddr);
    fw::deviceaddrDisplayPanel(kAddr, deviceId, interfaceIndex, currentInterface);
    panel = fw::deviceaddrGetPanel(kAddr);
    ASSERT_GT(panel, 0);
  }
  std::vector<int> offered() const {
    int n = 0;
    GetNumListItems(panel, fw::ADDR_ADDR, &n);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      int v = 0;
      GetValueFromIndex(panel, fw::ADDR_ADDR, i, &v);
      out.push_back(v);
    }
    return out;
  }
  void choose(int busAddr) {
    int index = -1;
    ASSERT_GE(GetIndexFromValue(panel, fw::ADDR_ADDR, &index, busAddr), 0);
    ui.setIndex(panel, fw::ADDR_ADDR, index);
  }
  int panel = -1;
};

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i)
    v.push_back(i);
  return v;
}

TEST_F(AddrDialog, DefaultListsWithoutTheHostsSlot) {
  DeviceImports t = recordingTable();
  t.AllowedAddr = nullptr;
  init(t);
  open(4);
  EXPECT_EQ(offered(), range(1, 246));
  fw::deviceaddrClose(kAddr);
  fw::deviceaddrDisplayPanel(kAddr, 2, 0, 0);
  panel = fw::deviceaddrGetPanel(kAddr);
  EXPECT_EQ(offered(), range(1, 32));
}

TEST_F(AddrDialog, OffersOnlyWhatTheHostAllowsWithTheCurrentAddressSelected) {
  init();
  // A master on RS-232: the free addresses among 1..32 and 127.
  hostAllowed().assign(QXM_ALLOWED_ADDR_ENTRIES, QXM_ADDR_NOT_ALLOWED);
  for (int a : {1, 2, 5, 9})
    hostAllowed()[static_cast<std::size_t>(a - 1)] = static_cast<unsigned char>(a);
  hostAllowed()[32] = 127;
  deviceNewDevice(2, 0x10005, 0, nullptr);
  fw::deviceaddrDisplayPanel(0x10005, 2, 0, 0);
  panel = fw::deviceaddrGetPanel(0x10005);
  EXPECT_EQ(offered(), (std::vector<int>{1, 2, 5, 9, 127}));
  EXPECT_EQ(hostCalls().front(), "AllowedAddr(2,65541)");
  int v = 0;
  GetCtrlVal(panel, fw::ADDR_ADDR, &v);
  EXPECT_EQ(v, 5);
  fw::deviceaddrClose(0x10005);
  // TCP: 1..247.
  for (int i = 0; i < QXM_ALLOWED_ADDR_ENTRIES; ++i)
    hostAllowed()[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i < 247 ? i + 1 : 255);
  open(4);
  EXPECT_EQ(offered(), range(1, 247));
}

TEST_F(AddrDialog, OkWritesTheDeviceAndTellsTheHostOnTheCurrentInterface) {
  init();
  open(4, 1, 1);
  choose(9);
  hostCalls().clear();
  ui.commit(panel, fw::ADDR_RETURN);
  EXPECT_THAT(hostCalls(), ElementsAre("SetData(4,131077,0,4954,1)", "ErrorMessage(5,4,131081,0)",
                                       "AddressHasChanged(4,131077,131081,1)"));
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), -1);
  EXPECT_EQ(stub::selectedRecord()->addr, 0x20009);
}

TEST_F(AddrDialog, OtherInterfaceFailureSameAddressAndMissingSlot) {
  init();
  open(4, 0, 1); // the device's other interface: written into the device only
  choose(9);
  hostCalls().clear();
  ui.commit(panel, fw::ADDR_RETURN);
  EXPECT_THAT(hostCalls(), ElementsAre("SetData(4,131077,0,2000,1)", "ErrorMessage(5,4,131081,0)"));

  stub::state().records[0].addr = kAddr;
  open(4, 1, 1); // a failed write: reported, host not told, dialog closed
  hostResults()["SetData"] = QXM_ERR_TIMEOUT;
  choose(9);
  hostCalls().clear();
  ui.commit(panel, fw::ADDR_RETURN);
  EXPECT_THAT(hostCalls(), ElementsAre("SetData(4,131077,0,4954,1)", "ErrorMessage(5,4,131081,-4)"));
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), -1);

  open(4, 1, 1); // the own address: nothing written
  hostCalls().clear();
  ui.commit(panel, fw::ADDR_RETURN);
  EXPECT_THAT(hostCalls(), IsEmpty());
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), -1);
}

// The host's list leaves the device's own address out (outside the addresses offered, or
// taken for another device's on the line the list was made for): the dialog offers it all the
// same, in order, and chosen, so that OK with nothing chosen writes nothing and moves nothing.
TEST_F(AddrDialog, AnUntouchedOkKeepsAnAddressTheHostsListLeavesOut) {
  struct Case {
    const char *what;
    int deviceId, addr;
    std::vector<int> allowed, offered;
  };
  const Case cases[] = {
      {"taken on the list's line", 4, 0x10005, {1, 2, 9}, {1, 2, 5, 9}},
      {"a display unit above 32", 2, 0x10028, {1, 2, 31, 32}, {1, 2, 31, 32, 40, 127}},
      {"above every offered", 4, 0x100C8, {1, 2}, {1, 2, 200}},
  };
  init();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    hostAllowed().assign(QXM_ALLOWED_ADDR_ENTRIES, QXM_ADDR_NOT_ALLOWED);
    for (std::size_t i = 0; i < c.allowed.size(); ++i)
      hostAllowed()[i] = static_cast<unsigned char>(c.allowed[i]);
    if (c.deviceId == 2)
      hostAllowed()[32] = 127;
    deviceNewDevice(c.deviceId, c.addr, 0, nullptr);
    deviceSetDevice(c.addr);
    fw::deviceaddrDisplayPanel(c.addr, c.deviceId, 1, 1);
    panel = fw::deviceaddrGetPanel(c.addr);
    ASSERT_GT(panel, 0);
    EXPECT_EQ(offered(), c.offered);
    int shown = 0;
    GetCtrlVal(panel, fw::ADDR_ADDR, &shown);
    EXPECT_EQ(shown, c.addr & 0xFF);
    hostCalls().clear();
    ui.commit(panel, fw::ADDR_RETURN);
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_EQ(fw::deviceaddrGetPanel(c.addr), -1);
  }
}

TEST_F(AddrDialog, WithoutTheAddressChangedSlotOkDoesNothing) {
  DeviceImports t = recordingTable();
  t.AddressHasChanged = nullptr;
  init(t);
  open(4, 1, 1);
  choose(9);
  hostCalls().clear();
  ui.commit(panel, fw::ADDR_RETURN);
  EXPECT_THAT(hostCalls(), IsEmpty());
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), panel);
  ui.commit(panel, fw::ADDR_CANCEL);
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), -1);
}

TEST_F(AddrDialog, OpeningTwiceKeepsOnePanelAndIsTranslated) {
  init();
  hostWords() = {{146, "Device address"}, {21, "Return"}, {40, "Cancel"}};
  open(4);
  fw::deviceaddrDisplayPanel(kAddr, 4, 0, 0);
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), panel);
  EXPECT_EQ(fw::deviceaddrClose(kAddr), 0);
  EXPECT_EQ(fw::deviceaddrClose(kAddr), -1);
  open(4);
  std::string title;
  GetPanelAttribute(panel, ATTR_TITLE, &title);
  // The empty description differs from the model name, so it stands between two blanks.
  EXPECT_EQ(title, "OSTRA 5   : Device address");
  EXPECT_EQ(label(panel, fw::ADDR_RETURN), "Return");
}

TEST_F(AddrDialog, RightClickAsksForHelpInsteadOfActing) {
  init();
  open(4, 1, 1);
  choose(9);
  hostCalls().clear();
  ui.rightClick(panel, fw::ADDR_RETURN);
  EXPECT_THAT(hostCalls(), ElementsAre("DisplayContextHelp(1008)"));
  EXPECT_EQ(fw::deviceaddrGetPanel(kAddr), panel);
}

} // namespace
