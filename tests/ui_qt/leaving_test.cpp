// A number typed into a field reaches the model however the user leaves the field: whatever
// runs next (a page switch's callback, a button's, a menu command's, the close box's) reads
// what the field shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "qttest.h"
#include "qxm/ui/kinddata.h"
#include "qxm/ui/model.h"
#include "qxm/ui/qtview.h"

namespace qv = qxm::ui::qt;
using qxqttest::settle;

namespace {

// The field's page and id, and what each callback read there when it ran.
int gPage = 0, gField = 0, gSave = 0;
std::vector<std::pair<std::string, double>> gSeen;

void seen(const std::string &who) {
  double v = -1;
  GetCtrlVal(gPage, gField, &v);
  gSeen.emplace_back(who, v);
}

int onTab(int, int, int event, void *, int, int) {
  if (event == EVENT_ACTIVE_TAB_CHANGE)
    seen("tab");
  return 0;
}

int onButton(int, int control, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    seen(control == gSave ? "SAVE" : "close");
  return 0;
}

void onMenu(int, int, void *, int) { seen("menu"); }

// The field's own callback: F1 brings up its help.
int onField(int, int, int event, void *, int key, int) {
  if (event == EVENT_KEYPRESS && (key & VAL_VKEY_MASK) == VAL_F1_VKEY)
    seen("help");
  return 0;
}

// A window with a menu bar (Save, Ctrl+S), a SAVE button, a close control and a tab control
// whose first page holds the field (20.00, two decimals) and a second number.
struct Book {
  int panel = 0, tab = 0, save = 0, close = 0, bar = 0, item = 0, other = 0;
  QDoubleSpinBox *spin = nullptr;
};

Book buildBook() {
  Book b;
  b.panel = NewPanel(0, "Book", 40, 40, 260, 420);
  b.bar = NewMenuBar(b.panel);
  const int file = NewMenu(b.bar, "__File", -1);
  b.item = NewMenuItem(b.bar, file, "__Save", -1, VAL_MENUKEY_MODIFIER | 'S', onMenu, nullptr);
  SetPanelMenuBar(b.panel, b.bar);
  b.save = NewCtrl(b.panel, CTRL_SQUARE_COMMAND_BUTTON, "SAVE", 220, 10);
  SetCtrlAttribute(b.panel, b.save, ATTR_CALLBACK_FUNCTION_POINTER, onButton);
  b.close = NewCtrl(b.panel, CTRL_SQUARE_COMMAND_BUTTON, "Close", 220, 120);
  SetCtrlAttribute(b.panel, b.close, ATTR_CALLBACK_FUNCTION_POINTER, onButton);
  SetPanelAttribute(b.panel, ATTR_CLOSE_CTRL, b.close);
  b.tab = NewCtrl(b.panel, CTRL_TAB, "", 10, 10);
  SetCtrlAttribute(b.panel, b.tab, ATTR_WIDTH, 400);
  SetCtrlAttribute(b.panel, b.tab, ATTR_HEIGHT, 160);
  SetCtrlAttribute(b.panel, b.tab, ATTR_CALLBACK_FUNCTION_POINTER, onTab);
  const int first = NewPanel(b.panel, "Input", 0, 0, 120, 390);
  const int field = NewCtrl(first, CTRL_NUMERIC, "Primary", 30, 10);
  SetCtrlAttribute(first, field, ATTR_PRECISION, 2);
  SetCtrlAttribute(first, field, ATTR_MAX_VALUE, 1000.0);
  SetCtrlVal(first, field, 20.0);
  SetCtrlAttribute(first, field, ATTR_CALLBACK_FUNCTION_POINTER, onField);
  NewCtrl(first, CTRL_NUMERIC, "Secondary", 30, 150);
  const int second = NewPanel(b.panel, "Mean values", 0, 0, 120, 390);
  NewCtrl(second, CTRL_NUMERIC, "Interval", 30, 10);
  InsertPanelAsTabPage(b.panel, b.tab, -1, first);
  InsertPanelAsTabPage(b.panel, b.tab, -1, second);
  DiscardPanel(first);
  DiscardPanel(second);
  SetActiveTabPage(b.panel, b.tab, 0);
  GetPanelHandleFromTabPage(b.panel, b.tab, 0, &gPage);
  gField = field;
  gSave = b.save;
  b.other = field + 1;
  DisplayPanel(b.panel);
  settle();
  b.spin = qobject_cast<QDoubleSpinBox *>(qv::controlWidget(gPage, gField));
  return b;
}

QTabBar *tabBar(const Book &b) {
  for (QTabBar *bar : qv::controlWidget(b.panel, b.tab)->findChildren<QTabBar *>())
    if (bar->count() == 2)
      return bar;
  return nullptr;
}

class LeavingAField : public testing::Test {
protected:
  void SetUp() override { gSeen.clear(); }
  void TearDown() override { qxqttest::discardPanels(); }
};

// The ways a user leaves the field, each with the callback that must then read the typed
// number (empty: none runs).
struct Way {
  const char *name;
  std::function<void(const Book &)> leave;
  std::string reader;
};

TEST_F(LeavingAField, TheTypedNumberIsWhatTheNextCallbackReads) {
  const std::vector<Way> ways = {
      {"Return", [](const Book &b) { QTest::keyClick(b.spin, Qt::Key_Return); }, ""},
      {"Tab", [](const Book &b) { QTest::keyClick(b.spin, Qt::Key_Tab); }, ""},
      {"click into another field",
       [](const Book &b) { QTest::mouseClick(qv::controlWidget(gPage, b.other), Qt::LeftButton); }, ""},
      {"click on another tab",
       [](const Book &b) {
         QTabBar *bar = tabBar(b);
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
       },
       "tab"},
      {"click on SAVE", [](const Book &b) { QTest::mouseClick(qv::controlWidget(b.panel, b.save), Qt::LeftButton); },
       "SAVE"},
      {"F1 in the field", [](const Book &b) { QTest::keyClick(b.spin, Qt::Key_F1); }, "help"},
      {"the menu's shortcut", [](const Book &b) { QTest::keyClick(b.spin, Qt::Key_S, Qt::ControlModifier); }, "menu"},
      {"a menu command",
       [](const Book &b) {
         auto *win = qobject_cast<QMainWindow *>(qv::panelWidget(b.panel)->window());
         QMenu *file = win->findChild<QMenuBar *>()->actions().at(0)->menu();
         file->actions().at(0)->trigger();
       },
       "menu"},
      {"the close box", [](const Book &b) { qv::panelWidget(b.panel)->window()->close(); }, "close"},
  };
  for (const Way &way : ways) {
    SCOPED_TRACE(way.name);
    gSeen.clear();
    const Book b = buildBook();
    ASSERT_NE(b.spin, nullptr);
    QWidget *window = qv::panelWidget(b.panel)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    b.spin->setFocus();
    settle();
    b.spin->selectAll();
    QTest::keyClicks(b.spin, "21.5");
    way.leave(b);
    settle();
    double held = 0;
    GetCtrlVal(gPage, gField, &held);
    EXPECT_EQ(held, 21.5);
    EXPECT_EQ(b.spin->value(), 21.5);
    EXPECT_EQ(b.spin->text(), QStringLiteral("21.50"));
    if (!way.reader.empty()) {
      ASSERT_FALSE(gSeen.empty()) << "no callback ran";
      EXPECT_EQ(gSeen.front(), std::make_pair(way.reader, 21.5));
    }
    qxqttest::discardPanels();
  }
}

// A commit the field makes while the view writes the model into the widgets (the page it lies
// on hidden by the program) still reaches the model; the field never shows what the model
// does not hold, and Return on it afterwards has nothing left to rescue.
TEST_F(LeavingAField, ANumberLeftByAPageTheProgramHidesIsKept) {
  const Book b = buildBook();
  ASSERT_NE(b.spin, nullptr);
  b.spin->setFocus();
  settle();
  b.spin->selectAll();
  QTest::keyClicks(b.spin, "33");
  SetActiveTabPage(b.panel, b.tab, 1); // a program's switch: no user input comes first
  settle();
  settle();
  double held = 0;
  GetCtrlVal(gPage, gField, &held);
  EXPECT_EQ(held, 33.0);
  EXPECT_EQ(b.spin->value(), 33.0);
}

// Tab in a text box moves to the next field and Shift+Tab back, as in every other field; the
// box keeps no tab character.
TEST(LeavingATextBox, TabAndShiftTabMoveTheFocusAndTypeNothing) {
  const int panel = NewPanel(0, "Device", 40, 40, 200, 300);
  const int box = NewCtrl(panel, CTRL_TEXT_BOX, "Description", 10, 10);
  const int next = NewCtrl(panel, CTRL_STRING, "Tag", 120, 10);
  DisplayPanel(panel);
  settle();
  QWidget *boxWidget = qv::controlWidget(panel, box);
  QWidget *nextWidget = qv::controlWidget(panel, next);
  ASSERT_NE(boxWidget, nullptr);
  ASSERT_NE(nextWidget, nullptr);
  // On a real display the window becomes active some time after it is asked to, later on a
  // loaded machine; which control holds the focus is the window's, active or not.
  boxWidget->activateWindow();
  (void)QTest::qWaitForWindowActive(boxWidget->window(), 5000);
  boxWidget->setFocus();
  settle();
  QWidget *window = boxWidget->window();
  ASSERT_EQ(window->focusWidget(), boxWidget);
  QTest::keyClicks(boxWidget, "Feeder");
  QTest::keyClick(boxWidget, Qt::Key_Tab);
  settle();
  EXPECT_EQ(window->focusWidget(), nextWidget);
  QTest::keyClick(nextWidget, Qt::Key_Backtab, Qt::ShiftModifier);
  settle();
  EXPECT_EQ(window->focusWidget(), boxWidget);
  char text[64] = {};
  GetCtrlVal(panel, box, text);
  EXPECT_STREQ(text, "Feeder");
  qxqttest::discardPanels();
}

} // namespace
