#include "qxm/commonui/cursor.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/cursors.h"
#include "qxm/ui/styles.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

using namespace qxm::commonui;

namespace {

int cursorOf(int panel) {
  int cursor = 0;
  GetPanelAttribute(panel, ATTR_MOUSE_CURSOR, &cursor);
  return cursor;
}

int mouseCursor() {
  int cursor = 0;
  GetMouseCursor(&cursor);
  return cursor;
}

class Cursor : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  int mainPanel = -1;
  int picturePanel = -1;

  void SetUp() override {
    SelectedCursor = VAL_DEFAULT_CURSOR;
    mainPanel = NewPanel(0, "TST", 0, 0, 600, 800);
    picturePanel = NewPanel(mainPanel, "P2", 0, 300, 600, 500);
    DisplayPanel(mainPanel);
    DisplayPanel(picturePanel);
    cursorAttachPanels(&mainPanel, &picturePanel);
  }
  void TearDown() override {
    cursorAttachPanels(nullptr, nullptr);
    SelectedCursor = VAL_DEFAULT_CURSOR;
  }
};

TEST_F(Cursor, SanduhrSetsTheCodeOnTheMouseAndBothHostPanels) {
  const struct {
    int mode, cursor;
  } cases[] = {{1, VAL_HOUR_GLASS_CURSOR}, {5, VAL_HOUR_GLASS_CURSOR}, {2, VAL_HELP_CURSOR},
               {-3, VAL_HELP_CURSOR},      {0, VAL_DEFAULT_CURSOR},    {5, VAL_DEFAULT_CURSOR}};
  for (const auto &c : cases) {
    SetPanelAttribute(mainPanel, ATTR_MOUSE_CURSOR, 99);
    SetPanelAttribute(picturePanel, ATTR_MOUSE_CURSOR, 99);
    EXPECT_EQ(Sanduhr(c.mode), 0);
    EXPECT_EQ(SelectedCursor, c.cursor) << c.mode;
    EXPECT_EQ(mouseCursor(), c.cursor) << c.mode;
    EXPECT_EQ(cursorOf(mainPanel), c.cursor) << c.mode;
    EXPECT_EQ(cursorOf(picturePanel), c.cursor) << c.mode;
  }
}

TEST_F(Cursor, SanduhrLeavesPanelsWhoseHandlesAreNotValid) {
  const int realMain = mainPanel, realPicture = picturePanel;
  SetPanelAttribute(realMain, ATTR_MOUSE_CURSOR, 99);
  SetPanelAttribute(realPicture, ATTR_MOUSE_CURSOR, 99);
  mainPanel = -1;
  picturePanel = 0;
  Sanduhr(1);
  EXPECT_EQ(cursorOf(realMain), 99);
  EXPECT_EQ(cursorOf(realPicture), 99);
  EXPECT_EQ(mouseCursor(), VAL_HOUR_GLASS_CURSOR);
  // A plug-in's copy has no host panels at all.
  cursorAttachPanels(nullptr, nullptr);
  EXPECT_EQ(Sanduhr(2), 0);
  EXPECT_EQ(mouseCursor(), VAL_HELP_CURSOR);
}

TEST_F(Cursor, TimerCarriesTheCursorToThePanelUnderTheMouse) {
  const int driverPanel = NewPanel(mainPanel, "driver", 50, 20, 200, 200);
  DisplayPanel(driverPanel);
  const int timer = NewCtrl(mainPanel, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(mainPanel, timer, ATTR_INTERVAL, 0.5);
  SetCtrlAttribute(mainPanel, timer, ATTR_CALLBACK_FUNCTION_POINTER, do_CursorTimer);
  SetCtrlAttribute(mainPanel, timer, ATTR_ENABLED, 1);

  Sanduhr(1);
  SetActivePanel(mainPanel);
  ui.setMouse(driverPanel, 10, 10);
  ui.advance(0.5);
  EXPECT_EQ(cursorOf(driverPanel), VAL_HOUR_GLASS_CURSOR);
  EXPECT_EQ(GetActivePanel(), mainPanel); // only the help cursor activates

  // Over the picture panel nothing is set there by the timer.
  SetPanelAttribute(picturePanel, ATTR_MOUSE_CURSOR, 99);
  ui.setMouse(picturePanel, 400, 100);
  ui.advance(0.5);
  EXPECT_EQ(cursorOf(picturePanel), 99);

  Sanduhr(2);
  ui.setMouse(driverPanel, 5, 5);
  ui.advance(0.5);
  EXPECT_EQ(cursorOf(driverPanel), VAL_HELP_CURSOR);
  EXPECT_EQ(GetActivePanel(), driverPanel);
}

TEST_F(Cursor, SetCursorPanelActivatesThePanelUnderTheMouse) {
  const int other = NewPanel(0, "other", 700, 0, 100, 100);
  DisplayPanel(other);
  SetActivePanel(mainPanel);
  Sanduhr(1);
  SetMouseCursor(VAL_DEFAULT_CURSOR);
  ui.setMouse(other, 10, 10);
  SetCursorPanel();
  EXPECT_EQ(GetActivePanel(), other);
  EXPECT_EQ(mouseCursor(), VAL_HOUR_GLASS_CURSOR);
  // Nowhere over a panel: the cursor is applied again all the same.
  ui.setMouse(0, 5000, 5000);
  SetCursorPanel();
  EXPECT_EQ(GetActivePanel(), other);
}

class Drag : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  int parent = 0, child = 0, handle = 0;

  void SetUp() override {
    parent = NewPanel(0, "parent", 0, 0, 400, 600);
    child = NewPanel(parent, "child", 100, 100, 100, 100);
    handle = NewCtrl(child, CTRL_FRAME_DECORATION, "", 0, 0);
    SetCtrlAttribute(child, handle, ATTR_CALLBACK_FUNCTION_POINTER, cmMovePanel);
    DisplayPanel(parent);
    DisplayPanel(child);
  }
  int top(int panel) const {
    int v = 0;
    GetPanelAttribute(panel, ATTR_TOP, &v);
    return v;
  }
  int left(int panel) const {
    int v = 0;
    GetPanelAttribute(panel, ATTR_LEFT, &v);
    return v;
  }
  // The pointer at a position of the parent panel.
  void pointer(int x, int y, int button) { ui.setMouse(parent, x, y, button); }
};

TEST_F(Drag, ChildFollowsTheMouseUntilTheButtonIsReleased) {
  pointer(110, 110, 1);
  ui.click(child, handle);
  ui.pass();
  EXPECT_EQ(top(child), 100);
  EXPECT_EQ(left(child), 100);

  pointer(150, 130, 1);
  ui.pass();
  EXPECT_EQ(top(child), 120);
  EXPECT_EQ(left(child), 140);
  ui.pass(); // caught up: the panel stays
  EXPECT_EQ(top(child), 120);
  EXPECT_EQ(left(child), 140);

  pointer(150, 130, 0);
  ui.pass();
  pointer(300, 300, 1);
  ui.pass();
  ui.pass();
  EXPECT_EQ(top(child), 120);
  EXPECT_EQ(left(child), 140);
}

TEST_F(Drag, StopsFollowingNearTheParentsEdgesAndOutsideIt) {
  pointer(110, 110, 1);
  ui.click(child, handle);
  const struct {
    int x, y;
    bool follows;
  } cases[] = {
      {200, 10, false},  // 10 pixels below the parent's top edge
      {200, 390, false}, // within 20 pixels of the bottom
      {-5, 200, false},  // left of the parent
      {601, 200, false}, // right of it
      {200, 20, true},   {200, 380, true}, {0, 200, true}, {600, 200, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const int t = top(child), l = left(child);
    pointer(c.x, c.y, 1);
    ui.pass();
    if (c.follows) {
      // The grip point (10, 10 inside the panel) lands under the pointer.
      EXPECT_EQ(top(child), c.y - 10);
      EXPECT_EQ(left(child), c.x - 10);
    } else {
      EXPECT_EQ(top(child), t);
      EXPECT_EQ(left(child), l);
    }
  }
}

TEST_F(Drag, TopLevelPanelNeverMoves) {
  const int top_level = NewPanel(0, "top", 50, 50, 100, 100);
  const int grip = NewCtrl(top_level, CTRL_FRAME_DECORATION, "", 0, 0);
  SetCtrlAttribute(top_level, grip, ATTR_CALLBACK_FUNCTION_POINTER, cmMovePanel);
  DisplayPanel(top_level);
  ui.setMouse(top_level, 10, 10, 1);
  ui.click(top_level, grip);
  ui.setMouse(0, 300, 300, 1);
  ui.pass();
  ui.pass();
  EXPECT_EQ(top(top_level), 50);
  EXPECT_EQ(left(top_level), 50);
  ui.setMouse(0, 300, 300, 0);
  ui.pass();
}

TEST_F(Drag, DiscardedPanelEndsTheDrag) {
  pointer(110, 110, 1);
  ui.click(child, handle);
  DiscardPanel(child);
  pointer(150, 150, 1);
  EXPECT_EQ(ui.pass(), 1); // the pending move runs once and stops
  EXPECT_EQ(ui.pass(), 0);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(Drag, OtherEventsDoNotStartADrag) {
  pointer(110, 110, 1);
  ui.commit(child, handle);
  pointer(150, 150, 1);
  ui.pass();
  EXPECT_EQ(top(child), 100);
  cviSetParentPanel(nullptr, child);
  cviSetPanelToFront();
  EXPECT_EQ(top(child), 100);
}

} // namespace
