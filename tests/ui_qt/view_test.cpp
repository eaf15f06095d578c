// Round trips through real widgets: what the user does reaches the model through
// qxui::input and what the model holds is what the widgets show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "demo.h"
#include "qttest.h"
#include "qxm/captionfit.h"
#include "qxm/print_sandbox.h"
#include "qxm/ui/kinddata.h"
#include "qxm/ui/model.h"
#include "qxm/ui/qtview.h"
#include "qxm/sys/paths.h"

namespace fs = std::filesystem;
namespace qv = qxm::ui::qt;

namespace {

std::vector<std::string> gEvents;

int recordCtrl(int panel, int control, int event, void *, int, int) {
  gEvents.push_back("ctrl " + std::to_string(control) + " ev " + std::to_string(event));
  return 0;
}

void recordMenu(int, int item, void *, int) { gEvents.push_back("menu " + std::to_string(item)); }

using qxqttest::settle;

class QtView : public testing::Test {
protected:
  void SetUp() override { gEvents.clear(); }
  void TearDown() override { qxqttest::discardPanels(); }
};

// Shows the panel and returns the widget of the control as the given widget class.
template <class W> W *shownWidget(int panel, int control) {
  DisplayPanel(panel);
  settle();
  return qobject_cast<W *>(qv::controlWidget(panel, control));
}

// A data folder of its own and no desktop opener while printing runs.
struct PrintSandbox : qxm::test::PrintSandbox {
  PrintSandbox() : qxm::test::PrintSandbox("qxm-qt-print") {}
};

// Screenshots of each platform (offscreen, xcb under Xvfb) in a folder of their own.
std::string screenshotDir() {
  return std::string(QXM_SCREENSHOT_DIR) + "/" + QGuiApplication::platformName().toStdString();
}

// Distinct colours of an image: a blank or one-colour picture has very few.
std::size_t colours(const QImage &image) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      seen.insert(image.pixel(x, y));
  return seen.size();
}

// Answers the next modal dialog by clicking the button of the given role; *text receives the
// dialog's message.
void answerNextDialog(QMessageBox::StandardButton button, QString *text = nullptr) {
  QTimer::singleShot(50, [button, text] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (text)
      *text = box->text();
    box->button(button)->click();
  });
}

} // namespace

TEST_F(QtView, DemoPanelsRenderToScreenshots) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  fs::create_directories(screenshotDir());
  struct Shot {
    int panel;
    const char *file;
    int minWidth, minHeight;
  };
  const Shot shots[] = {
      {d.main, "demo-main.png", 640, 420},   {d.child, "demo-child.png", 200, 70},
      {d.heavy, "demo-heavy.png", 720, 470}, {d.looks, "demo-looks.png", 560, 330},
      {0, "demo-mainwindow.png", 640, 420},
  };
  for (const Shot &s : shots) {
    SCOPED_TRACE(s.file);
    const std::string path = screenshotDir() + "/" + s.file;
    fs::remove(path);
    ASSERT_EQ(qv::screenshot(s.panel, path), 0);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), s.minWidth);
    EXPECT_GE(image.height(), s.minHeight);
    EXPECT_GT(colours(image), 20u); // text, frames, colours: not a blank area
  }
  for (int panel : {d.main, d.child, d.heavy, d.looks, d.looksChild})
    for (const std::string &fault : qxm::test::captionFaults(panel))
      ADD_FAILURE() << "panel " << panel << ": " << fault;
  EXPECT_EQ(qv::screenshot(12345, screenshotDir() + "/none.png"), UIEInvalidPanel);
  EXPECT_LT(qv::screenshot(d.main, "/nonexistent-folder/x.png"), 0);
}

TEST_F(QtView, TextsAreDecodedByTheControlsCharacterSet) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  auto *name = qobject_cast<QLineEdit *>(qv::controlWidget(d.main, d.string));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), QString::fromUtf8("Feeder 3 äöü"));
  auto *cyr = qobject_cast<QLineEdit *>(qv::controlWidget(d.main, d.string + 1));
  ASSERT_NE(cyr, nullptr);
  EXPECT_EQ(cyr->text(), QString::fromUtf8("Прибор"));
  auto *win = qobject_cast<QMainWindow *>(qv::panelWidget(d.main)->window());
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->findChild<QMenuBar *>()->actions().at(0)->text(), QStringLiteral("&File"));
}

// The panel keeps the top band free for its menu bar: the bar lies over it, the window is
// the panel's size, and controls or child panels raised later never cover the bar.
TEST_F(QtView, AMenuBarLiesOverTheTopOfItsWindowsClientArea) {
  const int panel = NewPanel(0, "P", 40, 40, 300, 400); // top, left, height, width
  const int bar = NewMenuBar(panel);
  NewMenu(bar, "__File", -1);
  NewCtrl(panel, CTRL_STRING, "", 25, 0);
  DisplayPanel(panel);
  settle();
  QWidget *client = qv::panelWidget(panel);
  ASSERT_NE(client, nullptr);
  auto *mb = client->window()->findChild<QMenuBar *>();
  ASSERT_NE(mb, nullptr);
  EXPECT_EQ(client->size(), QSize(400, 300));
  EXPECT_EQ(client->window()->size(), QSize(400, 300)); // no band above or under the bar
  EXPECT_EQ(mb->mapTo(client->window(), QPoint(0, 0)), client->mapTo(client->window(), QPoint(0, 0)));
  EXPECT_EQ(mb->width(), 400);
  EXPECT_LE(mb->height(), 25);

  const int child = NewPanel(panel, "C", 0, 0, 100, 100);
  DisplayPanel(child);
  NewCtrl(panel, CTRL_NUMERIC, "N", 0, 100);
  SetActivePanel(child);
  settle();
  const QPoint inBar = mb->mapTo(client->window(), QPoint(20, mb->height() / 2));
  EXPECT_EQ(client->window()->childAt(inBar), mb);

  SetPanelAttribute(panel, ATTR_WIDTH, 500);
  settle();
  EXPECT_EQ(mb->width(), 500);
}

TEST_F(QtView, WidgetsExistOnlyForShownPanelsAndGoWithThem) {
  const int top = NewPanel(0, "Top", 10, 10, 300, 300);
  std::vector<int> pages;
  for (int i = 0; i < 50; ++i) {
    pages.push_back(NewPanel(top, "Page", 0, 0, 100, 100));
    NewCtrl(pages.back(), CTRL_NUMERIC, "N", 10, 10);
  }
  settle();
  EXPECT_EQ(qv::panelWidget(top), nullptr);
  DisplayPanel(top);
  settle();
  ASSERT_NE(qv::panelWidget(top), nullptr);
  EXPECT_EQ(qv::panelWidget(pages[7]), nullptr); // hidden children have no widgets
  DisplayPanel(pages[7]);
  settle();
  ASSERT_NE(qv::panelWidget(pages[7]), nullptr);
  EXPECT_NE(qv::controlWidget(pages[7], 2), nullptr);
  EXPECT_EQ(qv::panelWidget(pages[8]), nullptr);
  DiscardPanel(pages[7]);
  settle();
  EXPECT_EQ(qv::panelWidget(pages[7]), nullptr);
  EXPECT_EQ(qv::controlWidget(pages[7], 2), nullptr);
}

TEST_F(QtView, TypingIntoANumericCommitsAndTheModelFollows) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int n = NewCtrl(p, CTRL_NUMERIC, "Address", 30, 10);
  SetCtrlAttribute(p, n, ATTR_DATA_TYPE, VAL_INTEGER);
  SetCtrlAttribute(p, n, ATTR_MAX_VALUE, 247);
  SetCtrlAttribute(p, n, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  auto *spin = shownWidget<QDoubleSpinBox>(p, n);
  ASSERT_NE(spin, nullptr);
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, "42");
  int value = -1;
  GetCtrlVal(p, n, &value);
  EXPECT_EQ(value, 0); // not committed while typing
  QTest::keyClick(spin, Qt::Key_Return);
  GetCtrlVal(p, n, &value);
  EXPECT_EQ(value, 42);
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "ctrl " + std::to_string(n) + " ev 1"), gEvents.end());
  // The model's value goes back to the widget.
  SetCtrlVal(p, n, 7);
  settle();
  EXPECT_EQ(spin->value(), 7.0);
  // An indicator cannot be typed into.
  SetCtrlAttribute(p, n, ATTR_CTRL_MODE, VAL_INDICATOR);
  settle();
  EXPECT_TRUE(spin->isReadOnly());
}

// A click into the text of a number field, not only on its arrows, reaches the control's
// callback as a left click (a page ticks the line the user clicks into, say).
TEST_F(QtView, AClickIntoANumbersTextIsAClickOnTheControl) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int n = NewCtrl(p, CTRL_NUMERIC, "Count", 30, 10);
  SetCtrlAttribute(p, n, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  auto *spin = shownWidget<QDoubleSpinBox>(p, n);
  ASSERT_NE(spin, nullptr);
  QLineEdit *text = spin->findChild<QLineEdit *>();
  ASSERT_NE(text, nullptr);
  gEvents.clear();
  QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, 4));
  settle();
  const std::string click = "ctrl " + std::to_string(n) + " ev " + std::to_string(EVENT_LEFT_CLICK);
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), click), 1);
  // A key typed there is still one key press, not two.
  gEvents.clear();
  QTest::keyClick(spin, Qt::Key_5);
  EXPECT_EQ(
      std::count(gEvents.begin(), gEvents.end(), "ctrl " + std::to_string(n) + " ev " + std::to_string(EVENT_KEYPRESS)),
      1);
}

// A value the model holds outside the control's range is shown as it is, not as the bound.
TEST_F(QtView, ANumericShowsAValueOutsideItsRangeAsItIs) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int n = NewCtrl(p, CTRL_NUMERIC, "Gain", 30, 10);
  SetCtrlAttribute(p, n, ATTR_DATA_TYPE, VAL_FLOAT);
  SetCtrlAttribute(p, n, ATTR_MIN_VALUE, 90.0);
  SetCtrlAttribute(p, n, ATTR_MAX_VALUE, 110.0);
  SetCtrlVal(p, n, 0.0f);
  auto *spin = shownWidget<QDoubleSpinBox>(p, n);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->value(), 0.0);
  SetCtrlVal(p, n, 111.25f);
  settle();
  EXPECT_EQ(spin->value(), 111.25);
  float held = 0;
  GetCtrlVal(p, n, &held);
  EXPECT_EQ(held, 111.25f) << "showing it changes nothing";
}

TEST_F(QtView, ChoosingARingItem) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int r = NewCtrl(p, CTRL_RING, "Baud", 30, 10);
  SetCtrlAttribute(p, r, ATTR_DATA_TYPE, VAL_INTEGER);
  for (int b : {9600, 19200, 38400})
    InsertListItem(p, r, -1, std::to_string(b).c_str(), b);
  SetCtrlAttribute(p, r, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  auto *box = shownWidget<QComboBox>(p, r);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 3);
  QTest::keyClick(box, Qt::Key_Down);
  int value = 0;
  GetCtrlVal(p, r, &value);
  EXPECT_EQ(value, 19200);
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "ctrl " + std::to_string(r) + " ev 1"), gEvents.end());
  ReplaceListItem(p, r, 2, "57600", 57600);
  settle();
  EXPECT_EQ(box->itemText(2), QStringLiteral("57600"));
}

// A click on a list row commits it, the row already current too (which changes no row);
// keys moving the row commit once per move, and a click on another row once.
TEST_F(QtView, AClickOnAListRowCommitsItEvenWhenItIsCurrent) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int l = NewCtrl(p, CTRL_LIST_BOX, "Slots", 30, 10);
  SetCtrlAttribute(p, l, ATTR_HEIGHT, 120);
  for (const char *item : {"46000", "46002", "46004"})
    InsertListItem(p, l, -1, item, 0);
  SetCtrlIndex(p, l, 1);
  SetCtrlAttribute(p, l, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  auto *list = shownWidget<QListWidget>(p, l);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->currentRow(), 1);
  const std::string commit = "ctrl " + std::to_string(l) + " ev 1";
  const auto commits = [&] { return std::count(gEvents.begin(), gEvents.end(), commit); };
  const auto click = [&](int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    settle();
  };
  gEvents.clear();
  click(1);
  EXPECT_EQ(commits(), 1);
  click(2);
  EXPECT_EQ(commits(), 2);
  int index = -1;
  GetCtrlIndex(p, l, &index);
  EXPECT_EQ(index, 2);
  QTest::keyClick(list, Qt::Key_Up);
  settle();
  EXPECT_EQ(commits(), 3);
  GetCtrlIndex(p, l, &index);
  EXPECT_EQ(index, 1);
  // A right click chooses nothing.
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(1)).center());
  settle();
  EXPECT_EQ(commits(), 3);
}

int swallowAndReplace(int, int, int event, void *, int key, int token) {
  if (event != EVENT_KEYPRESS)
    return 0;
  if (key == 'x')
    return 1;
  if (key == 'a')
    SetKeyPressEventKey(token, 'b');
  return 0;
}

TEST_F(QtView, KeyPressCallbacksSwallowAndReplaceTypedKeys) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int s = NewCtrl(p, CTRL_STRING, "Name", 30, 10);
  SetCtrlAttribute(p, s, ATTR_CALLBACK_FUNCTION_POINTER, swallowAndReplace);
  auto *edit = shownWidget<QLineEdit>(p, s);
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "xaxc");
  std::string text;
  GetCtrlVal(p, s, &text);
  EXPECT_EQ(text, "bc");
  EXPECT_EQ(edit->text(), QStringLiteral("bc"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  GetCtrlVal(p, s, &text);
  EXPECT_EQ(text, "b");
}

TEST_F(QtView, AMenuItemFiresItsCallback) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int bar = NewMenuBar(p);
  const int menu = NewMenu(bar, "__File", -1);
  const int item = NewMenuItem(bar, menu, "__Open", -1, 0, recordMenu, nullptr);
  const int dimmed = NewMenuItem(bar, menu, "Save", -1, 0, recordMenu, nullptr);
  SetMenuBarAttribute(bar, dimmed, ATTR_DIMMED, 1);
  DisplayPanel(p);
  settle();
  auto *win = qobject_cast<QMainWindow *>(qv::panelWidget(p)->window());
  ASSERT_NE(win, nullptr);
  QMenu *file = win->findChild<QMenuBar *>()->actions().at(0)->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 2);
  EXPECT_FALSE(file->actions().at(1)->isEnabled());
  file->actions().at(0)->trigger();
  settle();
  EXPECT_EQ(gEvents, std::vector<std::string>{"menu " + std::to_string(item)});
  // A changed menu is rebuilt.
  SetMenuBarAttribute(bar, item, ATTR_ITEM_NAME, "Open __again");
  settle();
  file = win->findChild<QMenuBar *>()->actions().at(0)->menu();
  EXPECT_EQ(file->actions().at(0)->text(), QStringLiteral("Open &again"));
}

// Rebuilds its menu when it opens, as a menu listing the current devices does.
void refillMenu(int bar, int menu, void *, int) {
  gEvents.push_back("open " + std::to_string(menu));
  EmptyMenu(bar, menu);
  NewMenuItem(bar, menu, "Device 1", -1, 0, recordMenu, nullptr);
  NewMenuItem(bar, menu, "Device 2", -1, 0, recordMenu, nullptr);
}

TEST_F(QtView, AMenuShowsWhatItsOpeningCallbackBuilt) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int bar = NewMenuBar(p);
  const int menu = NewMenu(bar, "Devices", -1);
  NewMenuItem(bar, menu, "stale", -1, 0, recordMenu, nullptr);
  SetMenuBarAttribute(bar, menu, ATTR_CALLBACK_FUNCTION_POINTER, refillMenu);
  DisplayPanel(p);
  settle();
  auto *win = qobject_cast<QMainWindow *>(qv::panelWidget(p)->window());
  ASSERT_NE(win, nullptr);
  QMenu *devices = win->findChild<QMenuBar *>()->actions().at(0)->menu();
  ASSERT_NE(devices, nullptr);
  emit devices->aboutToShow(); // what QMenu does right before it appears
  EXPECT_EQ(gEvents, std::vector<std::string>{"open " + std::to_string(menu)});
  ASSERT_EQ(devices->actions().size(), 2);
  EXPECT_EQ(devices->actions().at(1)->text(), QStringLiteral("Device 2"));
  // The same menu object stays while it is open; the bar catches up once it closes.
  EXPECT_EQ(win->findChild<QMenuBar *>()->actions().at(0)->menu(), devices);
  devices->actions().at(1)->trigger();
  emit devices->aboutToHide();
  settle();
  const int second = qxui::findMenuBar(bar)->node(menu)->children.at(1);
  EXPECT_EQ(gEvents.back(), "menu " + std::to_string(second));
  EXPECT_EQ(win->findChild<QMenuBar *>()->actions().at(0)->menu()->actions().size(), 2);
}

TEST_F(QtView, APopupMenuReturnsTheChosenItem) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  DisplayPanel(p);
  const int bar = NewMenuBar(0);
  const int menu = NewMenu(bar, "Popup", -1);
  NewMenuItem(bar, menu, "First", -1, 0, recordMenu, nullptr);
  const int second = NewMenuItem(bar, menu, "Second", -1, 0, recordMenu, nullptr);
  settle();
  QTimer::singleShot(50, [] {
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  EXPECT_EQ(RunPopupMenu(bar, menu, p, 20, 20, 0, 0, 0, 0), second);
  EXPECT_EQ(gEvents, std::vector<std::string>{"menu " + std::to_string(second)});
  QTimer::singleShot(50, [] {
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
  });
  EXPECT_EQ(RunPopupMenu(bar, menu, p, 20, 20, 0, 0, 0, 0), 0);
  DiscardMenuBar(bar);
}

int gTicks = 0;
int countTicks(int, int, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK && ++gTicks == 3)
    QuitUserInterface(7);
  return 0;
}

TEST_F(QtView, ATimerTicksInTheRealLoop) {
  const int p = NewPanel(0, "P", 10, 10, 100, 100);
  const int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, t, ATTR_INTERVAL, 0.02);
  SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, countTicks);
  gTicks = 0;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QuitUserInterface(-99); });
  guard.start(5000);
  EXPECT_EQ(RunUserInterface(), 7);
  EXPECT_EQ(gTicks, 3);
}

void postQuit(void *) { QuitUserInterface(3); }

TEST_F(QtView, ModalPopupsAnswerFromRealDialogs) {
  const int p = NewPanel(0, "P", 10, 10, 100, 100);
  DisplayPanel(p);
  settle();
  answerNextDialog(QMessageBox::Yes);
  EXPECT_EQ(ConfirmPopup("Delete", "Delete the device?"), 1);
  answerNextDialog(QMessageBox::No);
  EXPECT_EQ(ConfirmPopup("Delete", "Delete the device?"), 0);
  QString shown;
  answerNextDialog(QMessageBox::Ok, &shown);
  EXPECT_EQ(MessagePopup("Note", "Done \xe4"), 0);
  EXPECT_EQ(shown, QString::fromUtf8("Done ä"));
  // Popups speak the character set of the panel the user works in.
  SetPanelAttribute(p, ATTR_TITLE_CHARSET, VAL_CHARSET_CYRILLIC);
  answerNextDialog(QMessageBox::Yes, &shown);
  EXPECT_EQ(ConfirmPopup("?", "\xc4\xe0?"), 1);
  EXPECT_EQ(shown, QString::fromUtf8("Да?"));
  // ... unless the program's language sets the popups' own.
  ASSERT_EQ(SetSystemAttribute(ATTR_LANGUAGE_CHARSET, VAL_CHARSET_CENTRAL_EUROPE), 0);
  answerNextDialog(QMessageBox::Yes, &shown);
  EXPECT_EQ(ConfirmPopup("?", "\xc4\xe0?"), 1);
  SetSystemAttribute(ATTR_LANGUAGE_CHARSET, VAL_CHARSET_DEFAULT);
  EXPECT_EQ(shown, QString::fromUtf8("Äŕ?"));
  // A deferred call posted before the loop runs in it and can end it.
  PostDeferredCall(postQuit, nullptr);
  EXPECT_EQ(RunUserInterface(), 3);
}

// A confirmation lies centred over the window the user works in; the file dialog opens in
// the program's data folder (not the folder the program was started from) with one pattern
// per filter, whatever separators the caller's list carries.
TEST_F(QtView, PopupsOpenOverTheirWindowAndInTheDataFolder) {
  const int p = NewPanel(0, "Main", 120, 200, 500, 700);
  DisplayPanel(p);
  SetActivePanel(p);
  settle();
  QWidget *window = qv::panelWidget(p)->window();
  QRect box;
  QTimer::singleShot(50, [&box] {
    auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(m, nullptr);
    box = m->frameGeometry();
    m->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(ConfirmPopup("Save", "Save the parameters?"), 0);
  EXPECT_LE((box.center() - window->frameGeometry().center()).manhattanLength(), 4)
      << box.x() << "," << box.y() << " over " << window->x() << "," << window->y();

  PrintSandbox sandbox; // a data folder of its own
  const auto folders = qxm::sys::createDataFolders();
  ASSERT_TRUE(folders);
  const fs::path started = fs::current_path();
  struct Case {
    const char *list;
    QStringList filters;
  };
  const Case cases[] = {{";*.txt", {"*.txt", "*"}}, {"*.bin;*.txt", {"*.bin", "*.txt", "*"}}};
  for (const Case &c : cases) {
    QString folder;
    QStringList filters;
    QTimer::singleShot(50, [&] {
      auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      folder = d->directory().absolutePath();
      filters = d->nameFilters();
      d->reject();
    });
    char path[300] = {};
    EXPECT_EQ(FileSelectPopup("", c.list, c.list, "File", VAL_LOAD_BUTTON, 0, 0, 1, 1, path), 0) << c.list;
    EXPECT_EQ(folder.toStdString(), folders->program.string()) << c.list;
    EXPECT_NE(folder.toStdString(), started.string()) << c.list;
    EXPECT_EQ(filters, c.filters) << c.list;
  }
}

int discardOwnPanelOnTick(int panel, int, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK)
    DiscardPanel(panel);
  return 0;
}

// Timers run while a modal popup waits: one that closes the panel the popup covers (a splash
// under the start-up error) leaves the popup open and the program alive.
TEST_F(QtView, APopupOutlivesThePanelItCovers) {
  const int popups = 3;
  for (int kind = 0; kind < popups; ++kind) {
    const int p = NewPanel(0, "Splash", 10, 10, 100, 100);
    const int timer = NewCtrl(p, CTRL_TIMER, "", 0, 0);
    SetCtrlAttribute(p, timer, ATTR_INTERVAL, 0.05);
    SetCtrlAttribute(p, timer, ATTR_CALLBACK_FUNCTION_POINTER, discardOwnPanelOnTick);
    DisplayPanel(p);
    SetActivePanel(p);
    settle();
    ASSERT_NE(qv::panelWidget(p), nullptr);
    bool sawPanelGone = false;
    std::function<void()> answer;
    answer = [&] {
      QWidget *modal = QApplication::activeModalWidget();
      if (qxui::findPanel(p) || !modal) {
        QTimer::singleShot(20, answer);
        return;
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the panel's widgets go
      sawPanelGone = true;
      if (auto *box = qobject_cast<QMessageBox *>(modal))
        box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
      else if (auto *dlg = qobject_cast<QDialog *>(modal))
        dlg->accept();
    };
    QTimer::singleShot(20, answer);
    char response[64] = {};
    if (kind == 0)
      EXPECT_EQ(MessagePopup("Language", "Language Files not found"), 0);
    else if (kind == 1)
      EXPECT_EQ(ConfirmPopup("Language", "Go on?"), 1);
    else
      EXPECT_EQ(PromptPopup("Language", "Name", response, sizeof response - 1), 1);
    EXPECT_TRUE(sawPanelGone) << kind;
    EXPECT_EQ(qxui::findPanel(p), nullptr) << kind;
  }
}

// The active control takes the focus when the program makes it active or shows its panel; a
// refresh of the window around a child panel leaves the keys where the user put them.
TEST_F(QtView, ARefreshLeavesTheFocusInTheFieldTheUserChose) {
  const int main = NewPanel(0, "Main", 10, 10, 300, 400);
  const int tree = NewCtrl(main, CTRL_STRING, "Tree", 10, 10);
  const int child = NewPanel(main, "Page", 60, 150, 200, 200);
  const int field = NewCtrl(child, CTRL_STRING, "TAG", 30, 10);
  DisplayPanel(main);
  DisplayPanel(child);
  SetActiveCtrl(main, tree);
  settle();
  QWidget *fieldWidget = qv::controlWidget(child, field);
  QWidget *treeWidget = qv::controlWidget(main, tree);
  ASSERT_NE(fieldWidget, nullptr);
  // On an X server without a window manager the activation arrives a few events later, and
  // when the machine is busy later still: wait for it rather than for one pass of the loop.
  fieldWidget->window()->activateWindow();
  if (!QTest::qWaitForWindowActive(fieldWidget->window(), 5000))
    GTEST_SKIP() << "the window system did not activate the window";
  fieldWidget->setFocus(Qt::MouseFocusReason);
  settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == fieldWidget; }, 5000));
  // Refreshes of the main panel: a title, a redraw, a value elsewhere.
  SetPanelAttribute(main, ATTR_TITLE, "Main 2");
  SetCtrlVal(main, tree, "x");
  settle();
  EXPECT_EQ(QApplication::focusWidget(), fieldWidget);
  // The program moves it on purpose.
  SetActiveCtrl(main, tree);
  settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == treeWidget; }, 5000));
}

// A window the user activates holds the active panel (a panel of it that was active stays
// so): after the window over it closed, the program's next popup has a panel to open on.
TEST_F(QtView, ActivatingAWindowMakesItsPanelTheActiveOne) {
  const int main = NewPanel(0, "Main", 10, 10, 300, 400);
  const int page = NewPanel(main, "Page", 60, 150, 200, 200);
  const int other = NewPanel(0, "Values", 200, 200, 100, 200);
  DisplayPanel(main);
  DisplayPanel(page);
  DisplayPanel(other);
  settle();
  DiscardPanel(other);
  settle();
  QWidget *window = qv::panelWidget(main)->window();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 5000))
    GTEST_SKIP() << "the window system did not activate the window";
  EXPECT_TRUE(QTest::qWaitFor([&] { return GetActivePanel() == main; }, 5000)) << GetActivePanel();
  // The page inside the active window, made active by the program, stays active.
  SetActivePanel(page);
  window->activateWindow();
  settle();
  EXPECT_EQ(GetActivePanel(), page);
}

// Going to the main window's menu from a page leaves the page the active panel, so the
// menu's commands act on it (with no page shown the main window becomes the active one, as
// ActivatingAWindowMakesItsPanelTheActiveOne shows).
TEST_F(QtView, TheMainWindowLeavesAShownPageActive) {
  const int main = NewPanel(0, "Main", 10, 10, 300, 400);
  const int bar = NewMenuBar(main);
  NewMenu(bar, "File", -1);
  const int page = NewPanel(0, "Values", 200, 200, 150, 200);
  DisplayPanel(main);
  DisplayPanel(page);
  settle();
  QWidget *mainWindow = qv::panelWidget(main)->window();
  QWidget *pageWindow = qv::panelWidget(page)->window();
  pageWindow->activateWindow();
  if (!QTest::qWaitForWindowActive(pageWindow, 5000))
    GTEST_SKIP() << "the window system did not activate the window";
  EXPECT_TRUE(QTest::qWaitFor([&] { return GetActivePanel() == page; }, 5000)) << GetActivePanel();
  mainWindow->activateWindow();
  if (!QTest::qWaitForWindowActive(mainWindow, 5000))
    GTEST_SKIP() << "the window system did not activate the window";
  settle();
  EXPECT_EQ(GetActivePanel(), page);
}

TEST_F(QtView, ScreenshotFromTheEnvironmentQuitsTheLoop) {
  const std::string path = screenshotDir() + "/env-screenshot.png";
  fs::create_directories(screenshotDir());
  fs::remove(path);
  unsetenv("QXM_SCREENSHOT");
  EXPECT_EQ(qv::armScreenshotFromEnvironment(0), 0);
  const qxdemo::Demo d = qxdemo::buildDemo();
  setenv("QXM_SCREENSHOT", path.c_str(), 1);
  EXPECT_EQ(qv::armScreenshotFromEnvironment(d.main), 1);
  unsetenv("QXM_SCREENSHOT");
  EXPECT_EQ(RunUserInterface(), 0);
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(colours(image), 20u);
}

TEST_F(QtView, PrintingWithoutAPrinterWritesAPdfInTheDataFolder) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer exists: printing would show the print dialog";
  PrintSandbox sandbox;
  const qxdemo::Demo d = qxdemo::buildDemo();
  std::string pdf;
  EXPECT_EQ(qv::printPanel(d.main, &pdf), 1);
  const fs::path file(pdf);
  EXPECT_EQ(file.parent_path().filename(), "Print");
  EXPECT_EQ(file.filename().string().rfind("DEMO-", 0), 0u) << pdf;
  EXPECT_EQ(file.extension(), ".pdf");
  EXPECT_GT(fs::file_size(file), 1000u);
}

TEST_F(QtView, ThePrintPanelCallReachesTheWindowsPrintout) {
  PrintSandbox sandbox;
  fs::create_directories(sandbox.data);
  const qxdemo::Demo d = qxdemo::buildDemo();
  const fs::path file = sandbox.data / "panel.pdf";
  EXPECT_EQ(PrintPanel(d.main, file.c_str(), 1, 0, 0), 1); // to a file: no dialog
  ASSERT_TRUE(fs::exists(file));
  EXPECT_GT(fs::file_size(file), 1000u);
  EXPECT_EQ(PrintPanel(9999, "", 1, 0, 1), UIEInvalidPanel);
}

TEST_F(QtView, TheCloseBoxGoesThroughTheModel) {
  const int p = NewPanel(0, "P", 10, 10, 100, 100);
  const int quit = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "Quit", 10, 10);
  SetCtrlAttribute(p, quit, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  SetPanelAttribute(p, ATTR_CLOSE_CTRL, quit);
  DisplayPanel(p);
  settle();
  QWidget *win = qv::panelWidget(p)->window();
  win->close();
  settle();
  EXPECT_TRUE(win->isVisible()); // the model decides; the panel stays until hidden
  ASSERT_FALSE(gEvents.empty());
  EXPECT_EQ(gEvents.back(), "ctrl " + std::to_string(quit) + " ev 1");
  HidePanel(p);
  settle();
  EXPECT_FALSE(win->isVisible());
}

TEST_F(QtView, ATableCellEditReachesTheModel) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int t = NewCtrl(p, CTRL_TABLE, "T", 10, 10);
  InsertTableColumns(p, t, -1, 2, VAL_CELL_NUMERIC);
  SetTableColumnAttribute(p, t, 2, ATTR_CELL_TYPE, VAL_CELL_STRING);
  InsertTableRows(p, t, -1, 2, VAL_CELL_DEFAULT);
  SetTableCellAttribute(p, t, MakePoint(1, 2), ATTR_CELL_MODE, VAL_INDICATOR);
  SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  auto *table = shownWidget<QTableWidget>(p, t);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 2);
  ASSERT_EQ(table->columnCount(), 2);
  // The user types into a numeric and a text cell (what the editor writes back).
  table->item(0, 0)->setText("12.5");
  table->item(0, 1)->setText("Feeder \xc3\xa4"); // UTF-8 from the widget
  double number = 0;
  std::string text;
  GetTableCellVal(p, t, MakePoint(1, 1), &number);
  GetTableCellVal(p, t, MakePoint(2, 1), &text);
  EXPECT_EQ(number, 12.5);
  EXPECT_EQ(text, "Feeder \xe4"); // Windows-1252 in the model
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "ctrl " + std::to_string(t) + " ev 1"), gEvents.end());
  // An indicator cell cannot be edited, and a refused edit shows the model's value again.
  EXPECT_FALSE(table->item(1, 0)->flags() & Qt::ItemIsEditable);
  table->item(0, 0)->setText("not a number");
  settle();
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("12.50"));
  // The active cell follows the user.
  table->setCurrentCell(1, 1);
  Point active{0, 0};
  GetActiveTableCell(p, t, &active);
  EXPECT_EQ(active.x, 2);
  EXPECT_EQ(active.y, 2);
  // A selection drawn over cells.
  table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
  Rect sel{0, 0, 0, 0};
  GetTableSelection(p, t, &sel);
  EXPECT_EQ(sel.top, 1);
  EXPECT_EQ(sel.left, 1);
  EXPECT_EQ(sel.height, 2);
  EXPECT_EQ(sel.width, 2);
}

TEST_F(QtView, TabPagesShowTheActivePageAndFollowTheUser) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  int page0 = 0, page1 = 0;
  GetPanelHandleFromTabPage(d.heavy, d.tab, 0, &page0);
  GetPanelHandleFromTabPage(d.heavy, d.tab, 1, &page1);
  ASSERT_NE(qv::panelWidget(page1), nullptr);
  EXPECT_TRUE(qv::panelWidget(page1)->isVisibleTo(qv::panelWidget(d.heavy)));
  EXPECT_EQ(qv::panelWidget(page0), nullptr); // never shown: no widgets yet
  auto *bar = qv::controlWidget(d.heavy, d.tab)->findChild<QTabBar *>();
  ASSERT_NE(bar, nullptr);
  bar->setCurrentIndex(0);
  settle();
  int active = -1;
  GetActiveTabPage(d.heavy, d.tab, &active);
  EXPECT_EQ(active, 0);
  ASSERT_NE(qv::panelWidget(page0), nullptr);
  EXPECT_TRUE(qv::panelWidget(page0)->isVisibleTo(qv::panelWidget(d.heavy)));
  EXPECT_FALSE(qv::panelWidget(page1)->isVisibleTo(qv::panelWidget(d.heavy)));
}

TEST_F(QtView, TreeClicksActivateItems) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  auto *tree = qobject_cast<QTreeWidget *>(qv::controlWidget(d.heavy, d.tree));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem *child = tree->topLevelItem(0)->child(1);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  emit tree->itemClicked(child, 0);
  int active = -1;
  GetActiveTreeItem(d.heavy, d.tree, &active);
  EXPECT_EQ(active, 2);
}

TEST_F(QtView, AnEmptiedTreeShowsNoItems) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  auto *tree = qobject_cast<QTreeWidget *>(qv::controlWidget(d.heavy, d.tree));
  ASSERT_NE(tree, nullptr);
  ASSERT_GT(tree->topLevelItemCount(), 0);
  ClearTree(d.heavy, d.tree);
  settle();
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  InsertTreeItem(d.heavy, d.tree, VAL_SIBLING, -1, "again", 0);
  settle();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "again");
}

TEST_F(QtView, ARightClickOnATreeItemSelectsItAndReportsTheClick) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  static std::vector<std::pair<int, int>> events; // event, item
  events.clear();
  CtrlCallbackPtr record = [](int, int, int event, void *, int, int item) {
    if (event == EVENT_RIGHT_CLICK || event == EVENT_VAL_CHANGED)
      events.emplace_back(event, item);
    return 0;
  };
  SetCtrlAttribute(d.heavy, d.tree, ATTR_CALLBACK_FUNCTION_POINTER, record);
  auto *tree = qobject_cast<QTreeWidget *>(qv::controlWidget(d.heavy, d.tree));
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem *child = tree->topLevelItem(0)->child(1);
  ASSERT_NE(child, nullptr);
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(child).center());
  int active = -1;
  GetActiveTreeItem(d.heavy, d.tree, &active);
  EXPECT_EQ(active, 2);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{EVENT_VAL_CHANGED, 2}, {EVENT_RIGHT_CLICK, 2}}));
}

int drawPage(int surface, const PrintPageInfo *page, void *) {
  SurfaceSetPen(surface, 3, 0x000000);
  SurfaceDrawRectangle(surface, MakeRect(10, 10, page->height / 4, page->width / 2));
  SurfaceSetFont(surface, "", 40, 1, 0);
  SurfaceDrawText(surface, 20, 20, "Label \xe4");
  return 0;
}

TEST_F(QtView, DrawingSurfacesRenderAndPrintOnePageToAPdf) {
  int s = 0;
  ASSERT_EQ(NewDrawingSurface(60, 40, &s), 0);
  SurfaceSetBrush(s, 0xFF0000);
  SurfaceDrawRectangle(s, MakeRect(5, 5, 20, 30));
  std::vector<unsigned char> rgb(60 * 40 * 3);
  ASSERT_EQ(GetDrawingSurfacePixels(s, rgb.data(), rgb.size()), 0);
  const unsigned char *inside = &rgb[(15 * 60 + 20) * 3];
  EXPECT_EQ(inside[0], 255);
  EXPECT_EQ(inside[1], 0);
  const unsigned char *outside = &rgb[(35 * 60 + 55) * 3];
  EXPECT_EQ(outside[1], 255); // white
  DiscardDrawingSurface(s);

  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer exists: printing would show the print dialog";
  PrintSandbox sandbox;
  EXPECT_EQ(PrintOnePage(0, "LABEL", drawPage, nullptr), 1);
  std::vector<fs::path> pdfs;
  for (const auto &e : fs::recursive_directory_iterator(sandbox.data))
    if (e.path().extension() == ".pdf")
      pdfs.push_back(e.path());
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].filename().string().rfind("LABEL-", 0), 0u);
  EXPECT_GT(fs::file_size(pdfs[0]), 500u);
}

int discardOwnPanel(int panel, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    DiscardPanel(panel);
  return 0;
}

TEST_F(QtView, ACallbackThatDiscardsItsOwnPanelFromAWidgetSignal) {
  const int p = NewPanel(0, "P", 10, 10, 100, 200);
  const int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "Close", 10, 10);
  SetCtrlAttribute(p, b, ATTR_CALLBACK_FUNCTION_POINTER, discardOwnPanel);
  auto *button = shownWidget<QAbstractButton>(p, b);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(qxui::findPanel(p), nullptr);
  EXPECT_EQ(qv::panelWidget(p), nullptr);
  EXPECT_EQ(qv::controlWidget(p, b), nullptr);
}

TEST_F(QtView, AnInstalledPopupIsModalAndPolledWithGetUserEvent) {
  const int main = NewPanel(0, "Main", 10, 10, 200, 300);
  DisplayPanel(main);
  const int popup = NewPanel(0, "Popup", 50, 50, 80, 200);
  const int ok = NewCtrl(popup, CTRL_SQUARE_COMMAND_BUTTON, "OK", 10, 10);
  ASSERT_EQ(InstallPopup(popup), 0);
  settle();
  QWidget *win = qv::panelWidget(popup)->window();
  EXPECT_EQ(win->windowModality(), Qt::ApplicationModal);
  // Of fixed size, as a message box (no resize handle under it); the main window stays sizable.
  EXPECT_EQ(win->minimumSize(), QSize(200, 80));
  EXPECT_EQ(win->maximumSize(), QSize(200, 80));
  QWidget *mainWin = qv::panelWidget(main)->window();
  EXPECT_NE(mainWin->minimumSize(), mainWin->maximumSize());
  QTimer::singleShot(30, [popup, ok] {
    auto *b = qobject_cast<QAbstractButton *>(qv::controlWidget(popup, ok));
    ASSERT_NE(b, nullptr);
    b->click();
  });
  int panel = 0, control = 0;
  QElapsedTimer elapsed;
  elapsed.start();
  int event = 0;
  while (event == 0 && elapsed.elapsed() < 5000)
    event = GetUserEvent(1, &panel, &control);
  EXPECT_EQ(event, EVENT_COMMIT);
  EXPECT_EQ(panel, popup);
  EXPECT_EQ(control, ok);
  RemovePopup(0);
  settle();
  EXPECT_FALSE(win->isVisible());
}

// A popup inside the main window, installed while a window of its own is in front (a login
// asked for by a page window): the main window comes to the front with it, and the page's
// window takes the front back when the popup is over.
TEST_F(QtView, AChildPopupBringsItsWindowToTheFrontAndGivesItBack) {
  const int main = NewPanel(0, "Main", 10, 10, 300, 400);
  const int inner = NewPanel(main, "", 0, 0, 300, 400);
  DisplayPanel(main);
  DisplayPanel(inner);
  const int page = NewPanel(0, "Page", 40, 40, 200, 300);
  DisplayPanel(page);
  settle();
  QWidget *pageWindow = qv::panelWidget(page)->window();
  QWidget *mainWindow = qv::panelWidget(main)->window();
  pageWindow->activateWindow();
  if (!QTest::qWaitForWindowActive(pageWindow, 5000))
    GTEST_SKIP() << "the window system did not activate the window";
  const int login = NewPanel(inner, "", 60, 60, 80, 200);
  ASSERT_EQ(InstallPopup(login), 0);
  settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == mainWindow; }, 5000));
  EXPECT_TRUE(qv::panelWidget(login)->isVisible());
  RemovePopup(login);
  settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pageWindow; }, 5000));
}

TEST_F(QtView, TheCaretPlacedInTheWidgetIsWhereTypingAndPastingEdit) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int s = NewCtrl(p, CTRL_STRING, "Name", 30, 10);
  const int box = NewCtrl(p, CTRL_TEXT_BOX, "Log", 60, 10);
  SetCtrlVal(p, s, "abc");
  SetCtrlVal(p, box, "one\r\ntwo");
  auto *edit = shownWidget<QLineEdit>(p, s);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->cursorPosition(), 3); // at the end, where the model inserts
  edit->setCursorPosition(1);           // the user clicks between a and b
  QTest::keyClicks(edit, "X");
  QGuiApplication::clipboard()->setText(QStringLiteral("1\u00e42"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  std::string text;
  GetCtrlVal(p, s, &text);
  EXPECT_EQ(text, "aX1\xe4"
                  "2bc");
  auto *lines = qobject_cast<QPlainTextEdit *>(qv::controlWidget(p, box));
  ASSERT_NE(lines, nullptr);
  QTextCursor cur = lines->textCursor();
  cur.setPosition(5); // after "one\nt"
  lines->setTextCursor(cur);
  QTest::keyClicks(lines, "Z");
  GetCtrlVal(p, box, &text);
  EXPECT_EQ(text, "one\r\ntZwo");
  EXPECT_EQ(lines->toPlainText(), QStringLiteral("one\ntZwo"));
}

// A text longer than its field: an indicator shows its start, after every new value too; a
// field the user types into keeps the model's caret (at the end, where keys go).
TEST_F(QtView, ALongTextInAnIndicatorShowsItsStart) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int shown = NewCtrl(p, CTRL_STRING_LS, "Shown", 30, 10);
  const int typed = NewCtrl(p, CTRL_STRING_LS, "Typed", 60, 10);
  SetCtrlAttribute(p, shown, ATTR_CTRL_MODE, VAL_INDICATOR);
  for (int c : {shown, typed})
    SetCtrlAttribute(p, c, ATTR_WIDTH, 60);
  const char *texts[] = {"Kurzschluss Abgang 3 Halle Nord", "Erdschluss Abgang 7 Halle Sued"};
  for (const char *text : texts) {
    SCOPED_TRACE(text);
    for (int c : {shown, typed})
      SetCtrlVal(p, c, text);
    auto *indicator = shownWidget<QLineEdit>(p, shown);
    auto *field = shownWidget<QLineEdit>(p, typed);
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(field, nullptr);
    ASSERT_LT(indicator->width(), indicator->fontMetrics().horizontalAdvance(indicator->text()));
    EXPECT_EQ(indicator->cursorPosition(), 0);
    EXPECT_EQ(field->cursorPosition(), static_cast<int>(std::strlen(text)));
  }
}

std::vector<std::string> gDropped;
int panelEvents(int, int event, void *, int, int eventData2) {
  gEvents.push_back("panel ev " + std::to_string(event));
  const char *const *files = nullptr;
  if (event == EVENT_FILESDROPPED && GetDroppedFiles(eventData2, &files) == 0)
    for (; *files; ++files)
      gDropped.emplace_back(*files);
  return 0;
}

int swallowRightClicks(int, int control, int event, void *, int, int) {
  gEvents.push_back("ctrl " + std::to_string(control) + " ev " + std::to_string(event));
  return event == EVENT_RIGHT_CLICK;
}

TEST_F(QtView, MouseDropsCursorsAndSplittersGoThroughTheModel) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  SetPanelAttribute(p, ATTR_CALLBACK_FUNCTION_POINTER, panelEvents);
  EnableDragAndDrop(p);
  SetPanelAttribute(p, ATTR_DROP_FILES, 1);
  const int left = NewCtrl(p, CTRL_TEXT_BOX, "", 10, 10);
  SetCtrlAttribute(p, left, ATTR_WIDTH, 100);
  SetCtrlAttribute(p, left, ATTR_CALLBACK_FUNCTION_POINTER, swallowRightClicks);
  const int split = NewCtrl(p, CTRL_SPLITTER, "", 10, 115);
  SetCtrlAttribute(p, split, ATTR_WIDTH, 6);
  SetCtrlAttribute(p, split, ATTR_HEIGHT, 150);
  AddCtrlToSplitter(p, split, VAL_ANCHOR_LEFT, left);
  QWidget *bar = shownWidget<QWidget>(p, split);
  ASSERT_NE(bar, nullptr);

  // A right click reaches the callback, which swallows it.
  QWidget *box = qv::controlWidget(p, left);
  QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "ctrl " + std::to_string(left) + " ev 5"), gEvents.end());

  // Dragging the splitter 40 px to the right: the model moves it and the box follows.
  auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, bar->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  {});
    QCoreApplication::sendEvent(bar, &e);
  };
  send(QEvent::MouseButtonPress, QPoint(3, 50), Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(43, 50), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, QPoint(43, 50), Qt::NoButton);
  settle();
  int at = 0, width = 0;
  GetCtrlAttribute(p, split, ATTR_LEFT, &at);
  GetCtrlAttribute(p, left, ATTR_WIDTH, &width);
  EXPECT_EQ(at, 155);
  EXPECT_EQ(width, 140);
  EXPECT_EQ(bar->x(), 155);
  EXPECT_EQ(box->width(), 140);

  // Files dropped on the panel.
  gDropped.clear();
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.qxd"))});
  QWidget *frame = qv::panelWidget(p);
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
  QCoreApplication::sendEvent(frame, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
  QCoreApplication::sendEvent(frame, &drop);
  EXPECT_EQ(gDropped, std::vector<std::string>{"/tmp/a b.qxd"});

  // The busy cursor is the application's while the model says so.
  SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  settle();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  SetMouseCursor(VAL_DEFAULT_CURSOR);
  settle();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A password box: the widget masks the text while the model holds it; no paste reaches the
// widget past the model (Shift+Insert goes key by key through it, the middle button not at all).
int swallowAll(int, int, int event, void *, int, int eventData2) {
  if (event == EVENT_KEYPRESS)
    SetKeyPressEventKey(eventData2, 0);
  return 0;
}

TEST_F(QtView, AMaskedStringShowsMaskCharactersAndPastesOnlyThroughTheModel) {
  const int p = NewPanel(0, "P", 10, 10, 200, 300);
  const int s = NewCtrl(p, CTRL_STRING, "Password", 30, 10);
  SetCtrlAttribute(p, s, ATTR_TEXT_MASKED, 1);
  SetCtrlVal(p, s, "abc");
  auto *edit = shownWidget<QLineEdit>(p, s);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  std::string text;
  GetCtrlVal(p, s, &text);
  EXPECT_EQ(text, "abc");
  SetCtrlAttribute(p, s, ATTR_CALLBACK_FUNCTION_POINTER, swallowAll);
  QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::mouseClick(edit, Qt::MiddleButton);
  GetCtrlVal(p, s, &text);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));
  SetCtrlAttribute(p, s, ATTR_TEXT_MASKED, 0);
  settle();
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
}

// A numeric gauge: a click on the dial sets the value under the pointer, in whole steps.
TEST_F(QtView, AGaugeTakesTheValueUnderTheMouseInSteps) {
  const int p = NewPanel(0, "P", 10, 10, 300, 300);
  const int g = NewCtrl(p, CTRL_NUMERIC_GAUGE, "%", 10, 10);
  SetCtrlAttribute(p, g, ATTR_MIN_VALUE, 90.0);
  SetCtrlAttribute(p, g, ATTR_MAX_VALUE, 110.0);
  SetCtrlAttribute(p, g, ATTR_INCR_VALUE, 1.0);
  SetCtrlVal(p, g, 100.0);
  QWidget *w = shownWidget<QWidget>(p, g);
  ASSERT_NE(w, nullptr);
  // The top of the dial is the middle of the range; its far left lies 39 of 258 degrees in.
  const int side = std::min(w->width(), w->height() - 23 - 4) - 8;
  const QPoint top(w->width() / 2, 8);
  const QPoint left((w->width() - side) / 2 + 2, 4 + side / 2);
  QTest::mouseClick(w, Qt::LeftButton, {}, left);
  double v = 0;
  GetCtrlVal(p, g, &v);
  EXPECT_DOUBLE_EQ(v, 93.0);
  QTest::mouseClick(w, Qt::LeftButton, {}, top);
  GetCtrlVal(p, g, &v);
  EXPECT_DOUBLE_EQ(v, 100.0);
}
