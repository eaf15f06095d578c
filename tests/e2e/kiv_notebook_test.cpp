// The Kiv notebook through the host against the simulated Kiv device (unit 3): the host opens
// it, NEXT walks the pages in the order of the device's fitting, SAVE writes the set as the
// host's write does.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

constexpr int kCanvas = 5; // the tab control keeps the frame canvas's id
constexpr int kNext = 2, kSave = 3;

std::string panelConstant(int panel) {
  char c[64] = "";
  GetPanelAttribute(panel, ATTR_CONSTANT_NAME, c);
  return c;
}

class KivNotebook : public KivHostTest {
protected:
  int frame = 0;

  void open() {
    openDeviceInHostWindow();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    frame = GetActivePanel();
    ASSERT_EQ(panelConstant(frame), "CCONF");
  }
  int active() const {
    int p = 0;
    EasyTab_GetAttribute(frame, kCanvas, EASYTAB_ATTR_ACTIVE_PANEL, &p);
    return p;
  }
  std::string tabLabel(int page) const {
    std::string l;
    EasyTab_GetTabAttribute(frame, kCanvas, page, EASYTAB_ATTR_TAB_LABEL, &l);
    return l;
  }
  // The pages NEXT walks from the device-information page: "CONSTANT label".
  std::vector<std::string> walk() {
    const qxui::Control *tab = qxui::findControl(frame, kCanvas, nullptr);
    const int first = tab->as<qxui::TabData>()->pages.front().panel;
    EasyTab_SetAttribute(frame, kCanvas, EASYTAB_ATTR_ACTIVE_PANEL, first);
    std::vector<std::string> seen;
    for (int guard = 0; guard < 30; ++guard) {
      seen.push_back(panelConstant(active()) + " " + tabLabel(active()));
      const int before = active();
      ui.commit(frame, kNext);
      if (active() == before)
        break;
    }
    return seen;
  }
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 16 || fc == 6; });
  }
};

TEST_F(KivNotebook, NextWalksThePagesOfTheFittingAndSaveWritesTheSet) {
  open();
  // The profile's fitting: analog output, analog input, digital input, digital output; both
  // displays; no disturbance recorder.
  const std::vector<std::string> pages = walk();
  ASSERT_GE(pages.size(), 10u);
  EXPECT_EQ(pages.front(), "CDEVINFO Device information");
  EXPECT_EQ(pages[1], "CMEAS Input");
  EXPECT_EQ(pages[2], "CANIN I/O 2");
  EXPECT_EQ(pages[3], "CDIN I/O 3");
  EXPECT_THAT(pages, ::testing::IsSupersetOf({"CLIMIT Limits", "CLOGIC Logic module"}));
  const std::vector<std::string> tail(pages.end() - 4, pages.end());
  EXPECT_THAT(tail, ::testing::ElementsAre("CANOUT I/O 1", "CDOUT I/O 4", ::testing::StartsWith("CDISPLAY"),
                                           ::testing::StartsWith("CDISPLAY")));

  // SAVE writes what the host's own write writes, in the same order.
  sim->clearLog();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ui.commit(frame, kSave);
  const std::vector<std::string> bySave = writes();
  EXPECT_GT(bySave.size(), 10u);
  sim->clearLog();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(writes(), bySave);
  EXPECT_TRUE(ui.script().empty());
}

} // namespace

namespace {

// Two devices fitted differently: unit 3 as the main profile (analog output, analog input,
// digital input, digital output), unit 4 a high-voltage input, an empty slot, an analog input
// and a digital input.
class KivOtherFitting : public KivNotebook {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv", "--device", "4=kiv_hvin"}; }

  // The visible notebook frame (a rebuild replaces it).
  static int visibleFrame() {
    for (int p : qxui::panelHandles()) {
      int visible = 0;
      GetPanelAttribute(p, ATTR_VISIBLE, &visible);
      if (visible && panelConstant(p) == "CCONF")
        return p;
    }
    return 0;
  }
  // The slot pages at the end of row 1: "CONSTANT label".
  std::vector<std::string> slotPages() const {
    const auto *d = qxui::findControl(frame, kCanvas, nullptr)->as<qxui::TabData>();
    std::vector<std::string> row1;
    for (const qxui::TabPage &p : d->pages)
      if (p.row == 1)
        row1.push_back(panelConstant(p.panel) + " " + tabLabel(p.panel));
    return row1.size() < 4 ? row1 : std::vector<std::string>(row1.end() - 4, row1.end());
  }
};

TEST_F(KivOtherFitting, AFileOfAnotherFittingRebuildsTheSlotPagesAndIsNotWrittenIntoThisDevice) {
  using namespace qxm::host;
  ASSERT_NO_FATAL_FAILURE(enterBusDevices());
  ASSERT_EQ(systemBusInfo.count, 2);
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  // Device B's set in a file.
  select(1);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(1)), 0);
  const std::string file = (folder / "kiv_hvin.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);

  // Device A's notebook open.
  select(0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  frame = visibleFrame();
  ASSERT_GT(frame, 0);
  EXPECT_THAT(slotPages(), ::testing::ElementsAre("CANOUT I/O 1", "CANIN I/O 2", "CDIN I/O 3", "CDOUT I/O 4"));
  const std::size_t panelsBefore = qxui::panelHandles().size();

  // B's file loaded into A's record: the slot pages follow the file's fitting and the
  // notebook stays open.
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, file.c_str(), &parType), 0);
  frame = visibleFrame();
  ASSERT_GT(frame, 0);
  EXPECT_THAT(slotPages(), ::testing::ElementsAre("CHVIN I/O 1", "CEMPTY I/O 2", "CANIN I/O 3", "CDIN I/O 4"));
  int emptyPage = 0;
  for (const qxui::TabPage &p : qxui::findControl(frame, kCanvas, nullptr)->as<qxui::TabData>()->pages)
    if (panelConstant(p.panel) == "CEMPTY")
      emptyPage = p.panel;
  EXPECT_EQ(text(emptyPage, 2), "not used");
  // Only the display page of the file's one display is left; nothing else is left behind.
  EXPECT_EQ(qxui::panelHandles().size(), panelsBefore - 1);
  const std::vector<std::string> pages = walk();
  ASSERT_GE(pages.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(pages.begin(), pages.begin() + 4),
              ::testing::ElementsAre("CDEVINFO Device information", "CMEAS Input", "CANIN I/O 3", "CDIN I/O 4"));
  EXPECT_THAT(pages, ::testing::Contains("CHVIN I/O 1"));

  // Device A is fitted otherwise than the record now is: the write stops at the hardware
  // check and writes nothing.
  sim->clearLog();
  ui.setResponder([](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    if (kind == "message")
      d.script().answerMessage();
    else if (kind == "input")
      d.script().act([](qxui::test::Driver &dd) { dd.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    else
      return false;
    return true;
  });
  EXPECT_LT(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(writes(), std::vector<std::string>{});
  // Reading the device brings its own fitting back.
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  frame = visibleFrame();
  ASSERT_GT(frame, 0);
  EXPECT_THAT(slotPages(), ::testing::ElementsAre("CANOUT I/O 1", "CANIN I/O 2", "CDIN I/O 3", "CDOUT I/O 4"));
  EXPECT_EQ(qxui::panelHandles().size(), panelsBefore);
}

} // namespace
