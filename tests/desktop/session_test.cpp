// A user's session in the real window: the host started as the program starts it, on an X
// server under a window manager (see run.sh), driven with real X input (XTest through
// xdotool) against simulated devices on 127.0.0.1. Every wait polls for a state with a
// bounded timeout; the tests run in order on one session, the quit last.
#include "child.h"

#include "qxm/host/appevent.h"
#include "qxm/host/bus.h"
#include "qxm/host/driver.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/ifmenu.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/menu.h"
#include "qxm/host/sprach.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/startup.h"
#include "qxm/host/tree.h"
#include "qxm/captionfit.h"
#include "qxm/control_named.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPrinterInfo>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

const fs::path kShots = QXM_SCREENSHOT_DIR;

// Real input: xdotool sends XTest events to the X server.
void xdo(const std::vector<std::string> &args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  int status = 0;
  bustest::runCapture(argv, &status);
  ASSERT_EQ(status, 0) << "xdotool " << args.front();
}

void clickAt(QPoint global, int button = 1, int repeat = 1) {
  xdo({"mousemove", std::to_string(global.x()), std::to_string(global.y()), "click", "--repeat", std::to_string(repeat),
       "--delay", "60", std::to_string(button)});
}

void clickOn(QWidget *w, QPoint at = QPoint(-1, -1), int button = 1, int repeat = 1) {
  ASSERT_NE(w, nullptr);
  clickAt(w->mapToGlobal(at.x() < 0 ? w->rect().center() : at), button, repeat);
}

// Runs the program's loop until done() holds or the time is up; true when it holds.
bool waitFor(const std::function<bool()> &done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ProcessSystemEvents();
    QTest::qWait(10);
  }
  return true;
}

std::vector<int> shownPanels();
std::string panelName(int panel);

// Watches, while the program's own modal loops run (popup menus and dialogs are answered
// inside the callback that opened them), for a popup and acts on it once.
class Answer {
public:
  // act(popup) runs once a visible popup menu (menu) or modal dialog (!menu) shows; with
  // accept, only a dialog it accepts counts (others are left to whoever waits for them).
  Answer(bool menu, std::function<void(QWidget *)> act, int ms = 5000, std::function<bool(QWidget *)> accept = {})
      : menu_(menu), act_(std::move(act)), accept_(std::move(accept)) {
    start(ms);
  }
  // The same for an installed popup panel of that constant name inside a window (a login
  // popup): answered once it is shown, its window exposed, at rest.
  Answer(std::string panel, std::function<void(QWidget *)> act, int ms = 5000)
      : menu_(false), panel_(std::move(panel)), act_(std::move(act)) {
    start(ms);
  }
  int seen = 0;

private:
  void start(int ms) {
    clock_.start();
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, ms] {
      if (QWidget *w = current()) {
        timer_.stop();
        ++seen;
        act_(w);
      } else if (clock_.elapsed() > ms) {
        timer_.stop();
      }
    });
    timer_.start();
  }
  QWidget *current() const {
    if (menu_) {
      QWidget *p = QApplication::activePopupWidget();
      return p && p->isVisible() && qobject_cast<QMenu *>(p) ? p : nullptr;
    }
    // A dialog is answered once the window manager has placed it: shown, exposed and at
    // the same place for three polls in a row.
    QWidget *m = QApplication::activeModalWidget();
    if (!panel_.empty()) {
      m = nullptr;
      for (int h : shownPanels())
        if (panelName(h) == panel_)
          m = qxm::ui::qt::panelWidget(h);
    }
    const bool ready = m && m->isVisible() && m->window()->windowHandle() && m->window()->windowHandle()->isExposed();
    const QRect at = ready ? m->frameGeometry() : QRect();
    stable_ = ready && at == lastAt_ ? stable_ + 1 : 0;
    lastAt_ = at;
    return stable_ >= 3 && (!accept_ || accept_(m)) ? m : nullptr;
  }
  mutable QRect lastAt_;
  mutable int stable_ = 0;
  bool menu_;
  std::string panel_;
  std::function<void(QWidget *)> act_;
  std::function<bool(QWidget *)> accept_;
  QTimer timer_;
  QElapsedTimer clock_;
};

// Clicks the dialog's button with one of the texts (as the user reads it), else presses Escape.
void pressButton(QWidget *dialog, const std::vector<QString> &texts) {
  for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
    const QString t = b->text().remove(QLatin1Char('&')).trimmed();
    for (const QString &want : texts)
      if (b->isVisible() && t.compare(want, Qt::CaseInsensitive) == 0) {
        clickOn(b);
        return;
      }
  }
  std::fprintf(stderr, "pressButton: none of the texts on %s; buttons:", dialog->metaObject()->className());
  for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
    std::fprintf(stderr, " '%s'", b->text().toUtf8().constData());
  std::fprintf(stderr, "\n");
  xdo({"key", "Escape"});
}

QMainWindow *mainWindow() {
  QWidget *w = qxm::ui::qt::panelWidget(mainPanel);
  return w ? qobject_cast<QMainWindow *>(w->window()) : nullptr;
}

QAction *findItem(QMenu *menu, int id) {
  for (QAction *a : menu->actions()) {
    if (a->data().toInt() == id && !a->menu())
      return a;
    if (a->menu())
      if (QAction *inner = findItem(a->menu(), id))
        return inner;
  }
  return nullptr;
}

// The whole screen as the user sees it (every window, the window manager's frames).
void shot(const std::string &name) {
  fs::create_directories(kShots);
  QCoreApplication::processEvents();
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  EXPECT_TRUE(screen.save(QString::fromStdString((kShots / (name + ".png")).string()), "PNG")) << name;
}

// Every panel whose widgets the user sees now (tab pages included).
std::vector<int> shownPanels() {
  std::vector<int> out;
  for (int h : qxui::panelHandles())
    if (QWidget *w = qxm::ui::qt::panelWidget(h); w && w->isVisible())
      out.push_back(h);
  return out;
}

// What is on the screen, for a failure's message.
std::string describeShown() {
  std::string out;
  for (int h : shownPanels()) {
    const qxui::Panel *p = qxui::findPanel(h);
    QWidget *w = qxm::ui::qt::panelWidget(h);
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    out += "\n  panel " + std::to_string(h) + " parent " + std::to_string(p->parent) + " '" + p->title + "' visible " +
           std::to_string(p->visible) + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
    for (const qxui::Control &c : p->controls)
      if (c.live() && (c.kind == qxui::CtrlKind::String || c.kind == qxui::CtrlKind::TextBox)) {
        const int id = static_cast<int>(&c - p->controls.data()) + 2;
        QWidget *cw = qxm::ui::qt::controlWidget(h, id);
        QWidget *under = cw ? QApplication::widgetAt(cw->mapToGlobal(cw->rect().center())) : nullptr;
        out += "\n    string " + std::to_string(id) + " mode " + std::to_string(c.mode) + " widget " +
               (cw ? cw->metaObject()->className() : "none") + " visible " + std::to_string(cw && cw->isVisible()) +
               " under " + (under ? under->metaObject()->className() : "none");
      }
  }
  return out;
}

// The constant name of a panel or of a control ("" when none).
std::string panelName(int panel) {
  char name[64] = {};
  GetPanelAttribute(panel, ATTR_CONSTANT_NAME, name);
  return name;
}

// The shown panel of that constant name, once one shows (the last shown of them), or 0.
int waitForShown(const std::string &name) {
  int panel = 0;
  waitFor([&] {
    for (int p : shownPanels())
      if (panelName(p) == name)
        panel = p;
    return panel > 0;
  });
  return panel;
}

using qxm::test::ctrlNamed;

// A tab control's pages as the model holds them (tab controls and attached tabs alike).
const qxui::TabData *tabData(int panel, int tab) {
  const qxui::Control *c = qxui::findControl(panel, tab, nullptr);
  return c ? c->as<qxui::TabData>() : nullptr;
}

// The panel of a tab control's page; 0 when none.
int tabPage(int panel, int tab, int index) {
  const qxui::TabData *d = tabData(panel, tab);
  return d && index >= 0 && static_cast<std::size_t>(index) < d->pages.size()
             ? d->pages[static_cast<std::size_t>(index)].panel
             : 0;
}

int activeTab(int panel, int tab) {
  const qxui::TabData *d = tabData(panel, tab);
  return d ? d->active : -1;
}

// The index of a notebook's page of that constant name, with its tab control in *tab; -1 when
// no tab control holds one.
int pageNamed(int book, const std::string &name, int *tab) {
  for (const qxui::Control &c : qxui::findPanel(book)->controls)
    if (c.live() && c.kind == qxui::CtrlKind::Tab)
      for (std::size_t i = 0; i < tabData(book, c.id)->pages.size(); ++i)
        if (panelName(tabPage(book, c.id, static_cast<int>(i))) == name) {
          *tab = c.id;
          return static_cast<int>(i);
        }
  return -1;
}

std::string text(int panel, int control) {
  char t[512] = {};
  GetCtrlVal(panel, control, t);
  return t;
}

// The characters of holding registers as the devices store them (low byte first), up to the
// first zero byte.
std::string registerText(const std::string &reply) {
  std::string out;
  std::istringstream in(reply);
  std::string ok;
  in >> ok;
  for (unsigned v = 0; in >> v;) {
    for (const unsigned c : {v & 0xFFu, v >> 8}) {
      if (c == 0)
        return out;
      out += static_cast<char>(c);
    }
  }
  return out;
}

// A float in two holding registers, low word first.
float registerFloat(const std::string &reply) {
  unsigned low = 0, high = 0;
  if (std::sscanf(reply.c_str(), "ok %u %u", &low, &high) != 2)
    return -1e30f;
  const std::uint32_t bits = low | high << 16;
  float v = 0;
  std::memcpy(&v, &bits, 4);
  return v;
}

// Whether the widget has the keyboard focus, itself or through a part of it (a spin box's
// line edit).
bool hasFocus(QWidget *w) {
  QWidget *f = QApplication::focusWidget();
  return w && f && (f == w || w->isAncestorOf(f));
}

// A click into the field, all its text selected and the new text typed, as a user does.
void typeInto(QWidget *field, const std::string &typed) {
  ASSERT_NE(field, nullptr);
  clickOn(field);
  ASSERT_TRUE(waitFor([&] { return hasFocus(field); })) << "the clicked field has no focus";
  xdo({"key", "ctrl+a"});
  xdo({"type", "--delay", "30", typed});
}

std::string constName(int panel, int control) {
  char name[64] = {};
  GetCtrlAttribute(panel, control, ATTR_CONSTANT_NAME, name);
  return name;
}

// What a number or text field shows, and what the record holds in the form the field shows it.
std::string text_(QWidget *w) {
  if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
    return spin->text().toStdString();
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    return edit->text().toStdString();
  return "?";
}
std::string heldText(int panel, int control, QWidget *w) {
  const qxui::Control *c = qxui::findControl(panel, control, nullptr);
  if (!c)
    return "(gone)";
  if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
    return spin->textFromValue(c->number).toStdString();
  return QString::fromLatin1(c->text.c_str()).toStdString();
}

// Clicks the tab of a tab control's page with the mouse and waits until it is the active page.
void clickTab(int panel, int tab, int index) {
  QWidget *box = qxm::ui::qt::controlWidget(panel, tab);
  ASSERT_NE(box, nullptr);
  const qxui::TabData *d = tabData(panel, tab);
  ASSERT_TRUE(d && index >= 0 && static_cast<std::size_t>(index) < d->pages.size());
  const std::string label = qxui::tabLabel(d->pages[static_cast<std::size_t>(index)]);
  const QString want = QString::fromLatin1(label.c_str()).remove(QLatin1Char('_')).remove(QLatin1Char('&'));
  // The tab in sight: a row whose tabs do not fit is scrolled with its arrows, as a user does.
  const auto inSight = [&]() -> std::pair<QTabBar *, int> {
    for (QTabBar *bar : box->findChildren<QTabBar *>())
      for (int t = 0; t < bar->count(); ++t)
        if (bar->isVisible() && bar->isTabVisible(t) &&
            bar->tabText(t).remove(QLatin1Char('&')).remove(QLatin1Char('_')) == want)
          return {bar, t};
    return {nullptr, -1};
  };
  for (int arrow = Qt::RightArrow; !inSight().first && arrow >= Qt::LeftArrow; --arrow)
    for (int step = 0; step < 30 && !inSight().first; ++step) {
      QToolButton *scroll = nullptr;
      for (QToolButton *b : box->findChildren<QToolButton *>())
        if (b->isVisible() && b->isEnabled() && b->arrowType() == arrow)
          scroll = b;
      if (!scroll)
        break;
      clickOn(scroll);
      waitFor([&] { return inSight().first != nullptr; }, 300);
    }
  const auto [bar, t] = inSight();
  ASSERT_NE(bar, nullptr) << "no tab '" << label << "' in sight";
  clickOn(bar, bar->tabRect(t).center());
  ASSERT_TRUE(waitFor([&] { return activeTab(panel, tab) == index; })) << "the click did not choose '" << label << "'";
}

// The confirm button of the drivers' confirmation panel when the modal window is that panel
// (a top-level panel whose controls 6 and 7 are its two buttons); nullptr otherwise.
QWidget *confirmButton(QWidget *dialog) {
  for (int h : qxui::panelHandles()) {
    QWidget *w = qxm::ui::qt::panelWidget(h);
    if (!w || w->window() != dialog)
      continue;
    QWidget *yes = qxm::ui::qt::controlWidget(h, 6), *no = qxm::ui::qt::controlWidget(h, 7);
    if (qobject_cast<QAbstractButton *>(yes) && qobject_cast<QAbstractButton *>(no) && yes->isVisible())
      return yes;
  }
  return nullptr;
}

// The layout checks on a shown page in the real window's fonts: captions fit their widgets, a
// label stays off its control, no text runs into a neighbouring control and no control is cut
// at its panel's edge.
void checkLayout(int page, const std::string &name) {
  EXPECT_EQ(qxm::test::captionFaults(page), std::vector<std::string>{}) << name;
  EXPECT_EQ(qxm::test::labelOverlaps(page), std::vector<std::string>{}) << name;
  EXPECT_EQ(qxm::test::textOverControls(page), std::vector<std::string>{}) << name;
  EXPECT_EQ(qxm::test::cutControls(page), std::vector<std::string>{}) << name;
  EXPECT_EQ(qxm::test::textsCrossedByFrames(page), std::vector<std::string>{}) << name;
}

// The first of a page's closing buttons that the user sees (a hidden one does nothing).
int closeButton(int page) {
  for (const char *button : {"CLOSE", "RETURN", "BACK", "OK", "QUIT"})
    if (const int id = ctrlNamed(page, button); id > 0)
      if (QWidget *w = qxm::ui::qt::controlWidget(page, id); w && w->isVisible())
        return id;
  return 0;
}

// Ends the simulator; the watchdog calls it before it ends the program, or the simulator would
// outlive the test and keep its output pipe, and with it ctest, waiting.
std::function<void()> stopSimulator;

class Session : public ::testing::Test {
protected:
  static inline std::unique_ptr<bustest::Devsim> sim;
  static inline std::unique_ptr<bustest::TempDir> data;

  static void SetUpTestSuite() {
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--device", "1=ostra", "--device", "2=kiv_free_values", "--device", "4=pavi",
                                 "--device", "5=dresk", "--device", "3=sorn_desktop"});
    stopSimulator = [] { sim.reset(); };
    // Only this run's screenshots: a picture left from an earlier run is not looked at again.
    std::error_code ignored;
    fs::remove_all(kShots, ignored);
    data = std::make_unique<bustest::TempDir>("desktop");
    setenv("QXM_DATA_DIR", data->path().c_str(), 1);
    int status = 0;
    bustest::runCapture({QXM_SEED_SETTINGS, "--port", std::to_string(sim->port()), "--program-folder", QXM_STAGE_DIR},
                        &status);
    ASSERT_EQ(status, 0);
    qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
    CreateAppDirectories();
    ASSERT_EQ(openMain(), 0);
  }
  static void TearDownTestSuite() {
    closeMain();
    sim.reset();
    unsetenv("QXM_DATA_DIR");
    data.reset();
  }

  // A 32-bit count in two holding registers of a simulated unit (protocol address reg), the
  // lower-numbered register the low half.
  static long simulatedCount(int unit, int reg) {
    std::istringstream in(sim->command("get " + std::to_string(unit) + " hold " + std::to_string(reg) + " 2"));
    std::string ok;
    long low = 0, high = 0;
    in >> ok >> low >> high;
    return low + 65536 * high;
  }

  // Puts an xdg-open that ends with `status` and opens nothing first on the path, in its own
  // folder of the session's data folder.
  static void openerFirstOnPath(const std::string &folder, int status) {
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    const fs::path bin = fs::path(data->path()) / folder;
    fs::create_directories(bin);
    {
      std::ofstream open(bin / "xdg-open");
      open << "#!/bin/sh\nexit " << status << "\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  }

  // Chooses a menu-bar command with the mouse: the top menu, the submenus on the way, the item.
  static QMenu *openPopup() {
    QWidget *p = QApplication::activePopupWidget();
    return p && p->isVisible() ? qobject_cast<QMenu *>(p) : nullptr;
  }

  static void chooseMenu(int item) {
    QMainWindow *win = mainWindow();
    ASSERT_NE(win, nullptr);
    QMenuBar *bar = win->findChild<QMenuBar *>();
    QAction *top = nullptr;
    for (QAction *a : bar->actions())
      if (a->menu() && findItem(a->menu(), item))
        top = a;
    ASSERT_NE(top, nullptr) << "menu item " << item;
    clickOn(bar, bar->actionGeometry(top).center());
    // The menu shown is the one to work with (the bar may have been rebuilt meanwhile).
    QPointer<QMenu> menu;
    ASSERT_TRUE(waitFor([&] { return (menu = openPopup()) && findItem(menu, item); })) << "menu of item " << item;
    for (int depth = 0; depth < 4; ++depth) {
      QAction *a = nullptr;
      for (QAction *c : menu->actions())
        if ((c->data().toInt() == item && !c->menu()) || (!a && c->menu() && findItem(c->menu(), item)))
          a = c;
      ASSERT_NE(a, nullptr);
      if (!a->menu()) {
        clickOn(menu, menu->actionGeometry(a).center());
        return;
      }
      QPointer<QMenu> outer = menu;
      clickOn(menu, menu->actionGeometry(a).center());
      ASSERT_TRUE(waitFor([&] { return (menu = openPopup()) && menu != outer && findItem(menu, item); }))
          << "submenu of item " << item;
    }
    FAIL() << "menu item " << item << " too deep";
  }

  static QTreeWidget *tree() { return qobject_cast<QTreeWidget *>(qxm::ui::qt::controlWidget(mainPanel, ctrlTree)); }

  // The tree items of the devices, in tree order.
  static std::vector<QTreeWidgetItem *> deviceItems() {
    std::vector<QTreeWidgetItem *> out;
    std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *i) {
      out.push_back(i);
      for (int k = 0; k < i->childCount(); ++k)
        walk(i->child(k));
    };
    for (int k = 0; k < tree()->topLevelItemCount(); ++k)
      walk(tree()->topLevelItem(k));
    return out;
  }

  // The tree items of devices whose family plug-in is installed, in tree order (the tree lists
  // the bus table's entries in order). The others, such as the controllers behind a display
  // unit here, have neither menu nor pages.
  static std::vector<QTreeWidgetItem *> driverItems() {
    const std::vector<QTreeWidgetItem *> all = deviceItems();
    std::vector<QTreeWidgetItem *> out;
    for (std::size_t i = 0; i < all.size() && i < static_cast<std::size_t>(systemBusInfo.count); ++i)
      if (DeviceDllExists(systemBusInfo.entries[i].DeviceID) == 1)
        out.push_back(all[i]);
    return out;
  }

  static QPoint itemPoint(QTreeWidgetItem *item) {
    QTreeWidget *t = tree();
    t->scrollToItem(item);
    return t->viewport()->mapToGlobal(t->visualItemRect(item).center());
  }

  // The tree item of the unit on the bus at an address (not one behind a display unit).
  static QTreeWidgetItem *itemAt(int busAddr) {
    const auto all = deviceItems();
    for (std::size_t i = 0; i < all.size() && i < static_cast<std::size_t>(systemBusInfo.count); ++i)
      if (systemBusInfo.entries[i].MasterAddr == 0 && systemBusInfo.entries[i].BusAddr == busAddr)
        return all[i];
    return nullptr;
  }

  // A double click on the unit's tree item, as a user opens a device: its parameter set is
  // read and its notebook (`name` in messages) shown and active. 0 when it does not show.
  static int openNotebook(int busAddr, const std::string &name) {
    QTreeWidgetItem *item = itemAt(busAddr);
    EXPECT_NE(item, nullptr) << "no unit " << busAddr << " in the tree";
    if (!item)
      return 0;
    // The notebook is the panel with a SAVE button the program shows (and so makes active), or
    // the one holding the page it makes active. The click lands in the main window: its panel is
    // the active one until then.
    SetActivePanel(mainPanel);
    clickAt(itemPoint(item), 1, 2);
    int panel = 0;
    const bool shown = waitFor(
        [&] {
          for (int p = GetActivePanel(); p > 0 && p != mainPanel;) {
            QWidget *w = qxm::ui::qt::panelWidget(p);
            if (ctrlNamed(p, "SAVE") > 0 && w && w->isVisible()) {
              panel = p;
              break;
            }
            const qxui::Panel *pp = qxui::findPanel(p);
            p = pp ? pp->parent : 0;
          }
          return panel > 0;
        },
        15000);
    EXPECT_TRUE(shown) << name << " of unit " << busAddr << " not shown; active panel " << GetActivePanel() << " "
                       << panelName(GetActivePanel()) << describeShown()
                       << (shot("no-notebook-" + std::to_string(busAddr)), "");
    return panel;
  }

  // Closes a notebook with its button, as a user does, and waits until it has gone.
  static void closeNotebook(int panel, const std::string &button) {
    const int id = ctrlNamed(panel, button);
    ASSERT_GT(id, 0) << "no " << button;
    clickOn(qxm::ui::qt::controlWidget(panel, id));
    ASSERT_TRUE(waitFor([&] {
      QWidget *w = qxm::ui::qt::panelWidget(panel);
      return !w || !w->isVisible();
    })) << button
        << " left the notebook open";
  }

  // The notebook's SAVE with the mouse, the question answered with its confirm button. The
  // display unit's parameter page asks nothing: its SAVE writes and hides the page.
  static void saveWithMouse(int panel) {
    const int id = ctrlNamed(panel, "SAVE");
    ASSERT_GT(id, 0);
    if (panelName(panel) == "PARS") {
      clickOn(qxm::ui::qt::controlWidget(panel, id));
      ASSERT_TRUE(waitFor(
          [&] {
            QWidget *w = qxm::ui::qt::panelWidget(panel);
            return !w || !w->isVisible();
          },
          20000))
          << "the display unit's SAVE left its page open" << (shot("pars-save-open"), "");
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the display unit's SAVE asked a question";
      return;
    }
    // The question lies in the middle of the window the user works in, not at its corner.
    QRect question;
    auto confirm = std::make_unique<Answer>(
        false,
        [&](QWidget *d) {
          question = d->frameGeometry();
          shot("save-question");
          clickOn(confirmButton(d));
        },
        15000, [](QWidget *d) { return confirmButton(d) != nullptr; });
    clickOn(qxm::ui::qt::controlWidget(panel, id));
    ASSERT_TRUE(waitFor([&] { return confirm->seen == 1 && !QApplication::activeModalWidget(); }, 20000))
        << "the save's question was not answered" << (shot("save-question-unanswered"), "");
    const QRect window = mainWindow()->frameGeometry();
    EXPECT_LE((question.center() - window.center()).manhattanLength(), 60)
        << "the question at " << question.x() << "," << question.y() << " " << question.width() << "x"
        << question.height() << ", the window's middle at " << window.center().x() << "," << window.center().y();
  }

  // A number typed into a field, committed with Return; true once the field holds it.
  static void typeNumber(int panel, const std::string &name, const std::string &typed, float want) {
    const int id = ctrlNamed(panel, name);
    ASSERT_GT(id, 0) << "no " << name;
    typeInto(qxm::ui::qt::controlWidget(panel, id), typed);
    ASSERT_FALSE(HasFatalFailure());
    xdo({"key", "Return"});
    float value = 0;
    ASSERT_TRUE(waitFor([&] {
      GetCtrlVal(panel, id, &value);
      return value == want;
    })) << name
        << " holds " << value << " after typing " << typed;
  }

  // Opens a unit's notebook: it must open on the page its chosen tab names (the first one
  // the first time), that page and no other on the tab body where the user looks. Then every page a user can choose is
  // clicked, written to the screenshots and its captions checked in the real window.
  // tag: added to the screenshots' names (a second walk of one unit keeps the first's).
  // Pages named in `apart` are also checked for controls lying over each other.
  static void walkNotebook(int busAddr, const std::string &name, const std::string &close, const std::string &tag = "",
                           const std::set<std::string> &apart = {}) {
    std::set<std::string> apartSeen;
    const auto checkApart = [&](int page, const std::string &where) {
      if (!apart.count(panelName(page)))
        return;
      apartSeen.insert(panelName(page));
      EXPECT_EQ(qxm::test::controlsOverControls(page), std::vector<std::string>{}) << where;
    };
    const int book = openNotebook(busAddr, name);
    ASSERT_GT(book, 0);
    const std::string unit = "unit" + std::to_string(busAddr) + tag;
    const qxui::Panel *p = qxui::findPanel(book);
    ASSERT_NE(p, nullptr);
    std::vector<int> tabs;
    for (const qxui::Control &c : p->controls)
      if (c.live() && c.kind == qxui::CtrlKind::Tab)
        tabs.push_back(c.id);
    for (int tab : tabs) {
      const qxui::TabData *d = tabData(book, tab);
      ASSERT_TRUE(d && !d->pages.empty());
      ASSERT_GE(d->active, 0) << unit;
      const auto active = static_cast<std::size_t>(d->active);
      // The tab in sight that is chosen names the page shown.
      const QString label = QString::fromLatin1(qxui::tabLabel(d->pages[active]).c_str()).remove(QLatin1Char('_'));
      bool named = false;
      for (QTabBar *bar : qxm::ui::qt::controlWidget(book, tab)->findChildren<QTabBar *>())
        named = named || (bar->isVisible() && bar->currentIndex() >= 0 &&
                          bar->tabText(bar->currentIndex()).remove(QLatin1Char('&')).remove(QLatin1Char('_')) == label);
      EXPECT_TRUE(named) << unit << ": no chosen tab names page " << active;
      const int first = d->pages[active].panel;
      QWidget *fw = nullptr;
      ASSERT_TRUE(waitFor([&] { return (fw = qxm::ui::qt::panelWidget(first)) && fw->isVisible(); }))
          << unit << ": page " << active << " is not shown";
      for (std::size_t i = 0; i < d->pages.size(); ++i) {
        QWidget *w = i == active ? nullptr : qxm::ui::qt::panelWidget(d->pages[i].panel);
        EXPECT_TRUE(!w || !w->isVisible()) << unit << ": page " << i << " shows with page " << active;
      }
      QWidget *under = QApplication::widgetAt(fw->mapToGlobal(fw->rect().center()));
      EXPECT_TRUE(under && (under == fw || fw->isAncestorOf(under)))
          << unit << ": the middle of the tab body shows " << (under ? under->metaObject()->className() : "nothing")
          << ", not page " << active;
    }
    shot(unit + "-" + name + "-opened");
    checkLayout(book, unit + " " + name);
    for (int tab : tabs)
      checkApart(tabData(book, tab)->pages[static_cast<std::size_t>(activeTab(book, tab))].panel, unit + " opened");
    // Every page a user can choose, in order.
    for (int tab : tabs) {
      const std::size_t pages = tabData(book, tab)->pages.size();
      for (std::size_t i = 0; i < pages; ++i) {
        if (static_cast<int>(i) == activeTab(book, tab))
          continue;
        const qxui::TabPage &pg = tabData(book, tab)->pages[i];
        if (pg.attrs.getInt(ATTR_DIMMED, 0) || pg.attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0))
          continue;
        clickTab(book, tab, static_cast<int>(i));
        ASSERT_FALSE(HasFatalFailure()) << unit << " page " << i;
        const int page = tabPage(book, tab, static_cast<int>(i));
        QWidget *pw = nullptr;
        ASSERT_TRUE(waitFor([&] { return (pw = qxm::ui::qt::panelWidget(page)) && pw->isVisible(); }))
            << unit << ": page " << i << " is not shown";
        shot(unit + "-" + name + "-" + std::to_string(i));
        checkLayout(page, unit + " page " + std::to_string(i));
        checkApart(page, unit + " page " + std::to_string(i));
      }
    }
    EXPECT_EQ(apartSeen, apart) << unit << ": pages to check for controls over controls not shown";
    closeNotebook(book, close);
  }

  // The device menu's visualisation submenu (word 52) of a unit, with the mouse: item `index`
  // of it chosen (its text in *chosenText); false when the submenu has no such item.
  // only: the item texts to walk as the language words hold them (empty: every item).
  static bool chooseVisualisation(int busAddr, int index, std::string *chosenText,
                                  const std::vector<std::string> &only = {}) {
    QTreeWidgetItem *item = itemAt(busAddr);
    if (!item)
      return false;
    const QString visuText = QString::fromLatin1(sprachGetWord(52));
    bool chosen = false;
    Answer pick(true, [&](QWidget *w) {
      auto *menu = static_cast<QMenu *>(w);
      QAction *visu = nullptr;
      for (QAction *a : menu->actions())
        if (a->isEnabled() && a->menu() && a->text().remove(QLatin1Char('&')) == visuText)
          visu = a;
      if (!visu) {
        xdo({"key", "Escape"});
        return;
      }
      clickOn(menu, menu->actionGeometry(visu).center());
      QPointer<QMenu> sub;
      if (!waitFor([&] { return (sub = openPopup()) && sub != menu; })) {
        xdo({"key", "Escape"});
        return;
      }
      std::vector<QAction *> items;
      const auto listed = [&](QAction *a) {
        return only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string &o) {
                 return a->text().remove(QLatin1Char('&')) == QString::fromLatin1(o.c_str());
               });
      };
      for (QAction *a : sub->actions())
        if (a->isEnabled() && !a->isSeparator() && !a->menu() && listed(a))
          items.push_back(a);
      if (index >= static_cast<int>(items.size())) {
        xdo({"key", "Escape"});
        xdo({"key", "Escape"});
        return;
      }
      *chosenText = items[static_cast<std::size_t>(index)]->text().remove(QLatin1Char('&')).toStdString();
      clickOn(sub, sub->actionGeometry(items[static_cast<std::size_t>(index)]).center());
      chosen = true;
    });
    SetActivePanel(mainPanel);
    clickAt(itemPoint(item), 3);
    waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }, 8000);
    return chosen;
  }

  // The login popup (CPW) that act() brings up, answered as a user does: written to the
  // screenshots, its captions checked, name and password typed, OK clicked. True once the
  // popup took the login and went (hidden, or discarded with its window).
  static bool logInThroughPopup(const std::string &shotName, const char *name, const char *password,
                                const std::function<void()> &act) {
    int cpw = 0;
    Answer login(
        std::string("CPW"),
        [&](QWidget *w) {
          cpw = w->property("qxPanel").toInt();
          shot(shotName);
          EXPECT_EQ(qxm::test::captionFaults(cpw), std::vector<std::string>{});
          EXPECT_EQ(qxm::test::labelOverlaps(cpw), std::vector<std::string>{});
          typeInto(qxm::ui::qt::controlWidget(cpw, ctrlNamed(cpw, "USER")), name);
          typeInto(qxm::ui::qt::controlWidget(cpw, ctrlNamed(cpw, "PASSWORD")), password);
          clickOn(qxm::ui::qt::controlWidget(cpw, ctrlNamed(cpw, "PASSOK")));
        },
        8000);
    act();
    return waitFor(
        [&] {
          QWidget *w = login.seen == 1 ? qxm::ui::qt::panelWidget(cpw) : nullptr;
          return login.seen == 1 && (!w || !w->isVisible());
        },
        10000);
  }

  // An item of a submenu of a unit's device menu, both found by their words, chosen with the
  // mouse from the tree's right click; false when the menu has no such item.
  static bool chooseDeviceMenuItem(int busAddr, int submenuWord, int itemWord) {
    return chooseDeviceMenuItem(busAddr, submenuWord, QString::fromLatin1(sprachGetWord(itemWord)));
  }
  // The same for an item whose text is no language word (it reads alike in every language).
  static bool chooseDeviceMenuItem(int busAddr, int submenuWord, const QString &itemText) {
    QTreeWidgetItem *item = itemAt(busAddr);
    if (!item)
      return false;
    const auto action = [](QMenu *menu, const QString &text) -> QAction * {
      for (QAction *a : menu->actions())
        if (a->isEnabled() && a->text().remove(QLatin1Char('&')) == text)
          return a;
      return nullptr;
    };
    const QString group = QString::fromLatin1(sprachGetWord(submenuWord));
    bool chosen = false;
    Answer pick(true, [&](QWidget *w) {
      auto *menu = static_cast<QMenu *>(w);
      QPointer<QMenu> sub;
      if (QAction *g = action(menu, group)) {
        clickOn(menu, menu->actionGeometry(g).center());
        if (waitFor([&] { return (sub = openPopup()) && sub != menu && action(sub, itemText); })) {
          clickOn(sub, sub->actionGeometry(action(sub, itemText)).center());
          chosen = true;
          return;
        }
      }
      xdo({"key", "Escape"});
      xdo({"key", "Escape"});
    });
    SetActivePanel(mainPanel);
    clickAt(itemPoint(item), 3);
    return waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }, 8000) && chosen;
  }

  // A Kiv visualisation page chosen from the device menu by its item's text: the page's panel
  // once shown (0 when it does not show); pages of items passed on the way are hidden again.
  static int openKivPage(const std::string &item, const char *panelName) {
    std::string text;
    int index = 0;
    while (chooseVisualisation(2, index, &text) && text != item) {
      // Another item's page: closed with its own button, as a user closes it.
      waitFor([] { return false; }, 300);
      for (int p : shownPanels())
        if (const int close = p != mainPanel ? ctrlNamed(p, "CLOSE") : 0; close > 0) {
          clickOn(qxm::ui::qt::controlWidget(p, close));
          waitFor([&] {
            QWidget *w = qxm::ui::qt::panelWidget(p);
            return !w || !w->isVisible();
          });
        }
      ++index;
    }
    EXPECT_EQ(text, item) << "no such item" << (shot("kiv-menu-" + item), "");
    int panel = 0;
    EXPECT_TRUE(waitFor([&] {
      for (int p : shownPanels()) {
        char name[32] = {};
        GetPanelAttribute(p, ATTR_CONSTANT_NAME, name);
        if (std::string(name) == panelName)
          panel = p;
      }
      return panel > 0;
    })) << panelName
        << " is not shown" << describeShown();
    return panel;
  }
  // Closed with its own button; the main window's panel active again.
  static void closeKivPage(int panel) {
    clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "CLOSE")));
    EXPECT_TRUE(waitFor([&] {
      QWidget *w = qxm::ui::qt::panelWidget(panel);
      return !w || !w->isVisible();
    })) << "CLOSE left the page open";
    EXPECT_TRUE(waitFor([] { return GetActivePanel() == mainPanel; })) << "active panel " << GetActivePanel();
  }

  // Every visualisation page of a unit's device menu, opened with the mouse: written to the
  // screenshots, its captions and labels checked in the real window, then closed.
  // tag: added to the screenshots' names (walks of one unit's pages in several tests);
  // walked: counts the pages opened.
  static void walkVisualisations(int busAddr, const std::vector<std::string> &only = {}, const std::string &tag = "",
                                 int *walked = nullptr) {
    for (int index = 0; index < 20; ++index) {
      std::string text;
      if (!chooseVisualisation(busAddr, index, &text, only))
        break;
      if (walked)
        ++*walked;
      int page = 0;
      ASSERT_TRUE(waitFor([&] {
        const int p = GetActivePanel();
        QWidget *w = qxm::ui::qt::panelWidget(p);
        page = p != mainPanel && w && w->isVisible() ? p : 0;
        return page > 0;
      })) << "unit "
          << busAddr << ": '" << text << "' shows no page" << describeShown();
      const std::string name = "unit" + std::to_string(busAddr) + tag + "-visu-" + std::to_string(index);
      shot(name);
      checkLayout(page, name + " '" + text + "'");
      // Started with the mouse where it reads values: the labels shown before stay shown.
      if (const int start = ctrlNamed(page, "START"); start > 0) {
        std::vector<std::pair<QPointer<QLabel>, QString>> labels;
        for (QLabel *l : qxm::ui::qt::panelWidget(page)->findChildren<QLabel *>())
          if (l->property("qxLabelOf").isValid() && l->isVisible())
            labels.emplace_back(l, l->text());
        clickOn(qxm::ui::qt::controlWidget(page, start));
        const int stop = ctrlNamed(page, "STOP");
        int dimmed = 1;
        EXPECT_TRUE(waitFor([&] {
          GetCtrlAttribute(page, stop, ATTR_DIMMED, &dimmed);
          return stop <= 0 || dimmed == 0;
        })) << name
            << ": START did not start";
        waitFor([] { return false; }, 1500); // a few readings
        shot(name + "-started");
        // A label the program still shows (its control shown, the label on, a text) is on the
        // screen; one whose control the program hid at Start goes with it.
        for (const auto &[l, before] : labels) {
          if (!l)
            continue;
          const int id = l->property("qxLabelOf").toInt();
          int panel = 0;
          for (QWidget *c : l->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c->property("qxCtrl").toInt() == id && c->property("qxPanel").isValid())
              panel = c->property("qxPanel").toInt();
          int shown = 0, labelShown = 0;
          char label[256] = {};
          GetCtrlAttribute(panel, id, ATTR_VISIBLE, &shown);
          GetCtrlAttribute(panel, id, ATTR_LABEL_VISIBLE, &labelShown);
          GetCtrlAttribute(panel, id, ATTR_LABEL_TEXT, label);
          if (shown && labelShown && *label) {
            EXPECT_TRUE(l->isVisible() && !l->text().isEmpty())
                << name << ": the label '" << before.toStdString() << "' went with Start";
          }
        }
        EXPECT_EQ(qxm::test::labelOverlaps(page), std::vector<std::string>{}) << name << " started";
        EXPECT_EQ(qxm::test::textOverControls(page), std::vector<std::string>{}) << name << " started";
        // A dimmed text (a relay or limit the variant lacks) is greyed, not gone: its text
        // stands out from the panel's face.
        for (QLabel *l : qxm::ui::qt::panelWidget(page)->findChildren<QLabel *>())
          if (l->isVisible() && !l->isEnabled() && !l->text().isEmpty() && l->property("qxCtrl").isValid()) {
            const QColor ink = l->palette().color(QPalette::Disabled, QPalette::WindowText);
            const QColor face = l->parentWidget()->palette().color(QPalette::Window);
            EXPECT_GE(std::abs(ink.lightness() - face.lightness()), 64)
                << name << ": the dimmed text '" << l->text().toStdString() << "' is barely readable";
          }
        if (stop > 0)
          clickOn(qxm::ui::qt::controlWidget(page, stop));
      }
      // Closed with its own button, as a user closes it: the page goes.
      const int close = closeButton(page);
      EXPECT_GT(close, 0) << name << ": no button closes the page";
      if (close > 0) {
        clickOn(qxm::ui::qt::controlWidget(page, close));
        EXPECT_TRUE(waitFor([&] {
          QWidget *w = qxm::ui::qt::panelWidget(page);
          return !w || !w->isVisible();
        })) << name
            << ": the page stays after its close button" << (shot(name + "-not-closed"), "");
      }
    }
  }

  // 20 right clicks on every device with a driver: each opens the device menu at the pointer,
  // and Escape closes it. `after` names what the user did before, for a failure's message.
  static void everyRightClickOpensTheMenu(const std::string &after, int rounds = 20) {
    // Items are looked up again each time: the tree's widgets follow the model and may be new.
    const std::size_t count = driverItems().size();
    ASSERT_GE(count, 3u);
    for (std::size_t index = 0; index < count; ++index) {
      for (int round = 0; round < rounds; ++round) {
        const auto items = driverItems();
        ASSERT_EQ(items.size(), count);
        const QPoint at = itemPoint(items[index]);
        QPoint shownAt;
        Answer escape(true, [&](QWidget *menu) {
          shownAt = menu->pos();
          xdo({"key", "Escape"});
        });
        clickAt(at, 3);
        ASSERT_TRUE(waitFor([&] { return escape.seen == 1 && !QApplication::activePopupWidget(); }))
            << after << ": item " << index << ": no menu on right click " << round + 1 << (shot("no-menu"), "");
        // The menu opened at the pointer.
        EXPECT_LE((shownAt - at).manhattanLength(), 40) << after << ": item " << index << " round " << round;
      }
    }
  }

  // The File and the Device menu of the main window's bar, each opened with a click and closed
  // with Escape, three times: each click shows that menu under its title.
  static void everyMenuOfTheBarOpens(const std::string &after) {
    for (int round = 0; round < 3; ++round)
      for (int *top : {&MAIN_FILE, &MAIN_CFG}) {
        QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
        ASSERT_NE(bar, nullptr);
        QAction *title = nullptr;
        for (QAction *a : bar->actions())
          if (a->menu() && a->data().toInt() == *top)
            title = a;
        if (!title)
          for (QAction *a : bar->actions())
            if (a->menu() && (findItem(a->menu(), MAIN_FILE_QUIT) ? *top == MAIN_FILE : false))
              title = a;
        if (!title || !title->isEnabled() || !title->isVisible())
          continue; // a Device menu appears with a current device's driver
        const QRect at = bar->actionGeometry(title);
        clickOn(bar, at.center());
        QPointer<QMenu> shown;
        ASSERT_TRUE(waitFor([&] { return (shown = openPopup()) != nullptr; }))
            << after << ": no menu at a click on '" << title->text().toStdString() << "'" << (shot("no-bar-menu"), "");
        EXPECT_EQ(shown.data(), title->menu()) << after << ": another menu opened";
        EXPECT_LE(std::abs(shown->pos().x() - bar->mapToGlobal(at.bottomLeft()).x()), 40)
            << after << ": the menu is not under its title";
        xdo({"key", "Escape"});
        ASSERT_TRUE(waitFor([] { return openPopup() == nullptr; })) << after << ": Escape left the menu open";
      }
  }

  static void searchOnce() {
    if (systemBusInfo.count >= 3)
      return;
    // A unit whose family has no plug-in here (the display unit's controllers) is reported in
    // a modal message at the end of the search; the user acknowledges it. It is answered from
    // inside its own modal loop, which runs under the menu click.
    // Only a dialog with an OK button is that message.
    const auto okButton = [](QWidget *dialog) -> QAbstractButton * {
      for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("OK"))
          return b;
      return nullptr;
    };
    Answer acknowledge(
        false, [&](QWidget *dialog) { clickOn(okButton(dialog)); }, 30000,
        [&](QWidget *dialog) { return okButton(dialog) != nullptr; });
    chooseMenu(MAIN_DEV_FIND);
    ASSERT_TRUE(waitFor([] { return systemBusInfo.count >= 3 && tree() && deviceItems().size() >= 3; }, 30000))
        << "devices found: " << systemBusInfo.count;
    ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); })) << "the message stays";
  }
};

TEST_F(Session, TheMainWindowLiesOnTheScreenUnderTheWindowManager) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(screen.size(), QSize(1280, 1024));
  ASSERT_TRUE(waitFor([] { return mainWindow() && mainWindow()->isVisible() && mainWindow()->isActiveWindow(); }))
      << "the main window is shown and active (a window manager runs)";
  const QRect frame = mainWindow()->frameGeometry();
  EXPECT_GE(frame.top(), screen.top()) << "title bar above the screen";
  EXPECT_TRUE(screen.contains(frame.topLeft()));
  shot("main-window");
  // The desktop's dark theme (see main) is not the panels' look.
  EXPECT_EQ(mainWindow()->palette().color(QPalette::Button),
            QApplication::style()->standardPalette().color(QPalette::Button));
  EXPECT_EQ(mainWindow()->palette().color(QPalette::Base),
            QApplication::style()->standardPalette().color(QPalette::Base));
}

TEST_F(Session, SearchFindsTheThreeDevices) {
  searchOnce();
  EXPECT_GE(systemBusInfo.count, 3); // the display unit lists its controllers too
  // Every unit on the bus answered: none reads as one whose text could not be read.
  for (int addr : {1, 2, 3, 4, 5}) {
    QTreeWidgetItem *item = itemAt(addr);
    ASSERT_NE(item, nullptr) << "no unit " << addr << " in the tree";
    EXPECT_FALSE(item->text(0).contains(QStringLiteral("????"))) << item->text(0).toStdString();
  }
  shot("after-search");
}

// Right after the search, before any click in the tree: the tree marks the last device found
// (a controller behind the display unit, without a driver here) while the table's current
// entry was the first; the bar's Device title brought up the Ostra's menu for it.
TEST_F(Session, AfterTheSearchTheDeviceTitleFollowsTheTreesChoice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  QTreeWidgetItem *chosen = tree()->currentItem();
  ASSERT_NE(chosen, nullptr);
  const auto all = deviceItems();
  const auto at = std::find(all.begin(), all.end(), chosen);
  ASSERT_NE(at, all.end());
  const auto index = static_cast<int>(at - all.begin());
  ASSERT_LT(index, static_cast<int>(systemBusInfo.count));
  ASSERT_NE(DeviceDllExists(systemBusInfo.entries[index].DeviceID), 1)
      << "the search no longer ends on a device without a driver: " << chosen->text(0).toStdString();
  QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
  const QString word = QString::fromLatin1(sprachGetWord(231)).remove(QLatin1Char('_')).remove(QLatin1Char('&'));
  QAction *title = nullptr;
  for (QAction *a : bar->actions())
    if (a->text().remove(QLatin1Char('&')).remove(QLatin1Char('_')) == word)
      title = a;
  ASSERT_NE(title, nullptr);
  int items = -1;
  Answer escape(
      true,
      [&](QWidget *w) {
        items = 0;
        for (QAction *a : static_cast<QMenu *>(w)->actions())
          items += a->isSeparator() ? 0 : 1;
        shot("device-title-after-search");
        xdo({"key", "Escape"});
      },
      1500);
  clickOn(bar, bar->actionGeometry(title).center());
  if (!waitFor([&] { return escape.seen == 1; }, 1500))
    shot("device-title-after-search");
  EXPECT_LE(items, 0) << "a menu of " << items << " items for " << chosen->text(0).toStdString();
  EXPECT_TRUE(waitFor([] { return openPopup() == nullptr; }));
}

TEST_F(Session, RightClickOpensTheDeviceMenuEveryTime) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  everyRightClickOpensTheMenu("after the search");
}

// Pavi › Action › two-wire compensation started, run to its end and closed: the tree's
// right-click menu opens on every device afterwards, 20 times each.
TEST_F(Session, TheTreeMenuOpensAfterThePaviTwoWireCompensation) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(chooseDeviceMenuItem(4, 409, 274)) << "no two-wire compensation in the Pavi's menu";
  // The page shown with its START and RETURN buttons.
  int cwire = 0;
  waitFor([&] {
    for (int p : shownPanels())
      if (p != mainPanel && ctrlNamed(p, "START") > 0 && ctrlNamed(p, "RETURN") > 0)
        cwire = p;
    return cwire > 0;
  });
  ASSERT_GT(cwire, 0) << describeShown();
  const int start = ctrlNamed(cwire, "START"), status = ctrlNamed(cwire, "STATUS");
  ASSERT_GT(start, 0);
  // Messages the run may bring up (a device that stays busy) are acknowledged as a user does.
  Answer acknowledge(
      false, [](QWidget *d) { pressButton(d, {"OK"}); }, 40000);
  clickOn(qxm::ui::qt::controlWidget(cwire, start));
  int progress = 0;
  EXPECT_TRUE(waitFor(
      [&] {
        if (!qxui::findPanel(cwire))
          return true;
        GetCtrlVal(cwire, status, &progress);
        return progress >= 100;
      },
      40000))
      << "the compensation did not end: " << progress;
  waitFor([] { return !QApplication::activeModalWidget(); }, 5000);
  shot("pavi-two-wire-done");
  const int close = closeButton(cwire);
  ASSERT_GT(close, 0);
  clickOn(qxm::ui::qt::controlWidget(cwire, close));
  ASSERT_TRUE(waitFor([&] {
    QWidget *w = qxm::ui::qt::panelWidget(cwire);
    return !w || !w->isVisible();
  })) << "the page stays";
  everyRightClickOpensTheMenu("after the two-wire compensation");
}

// The Kiv free-values page from the device menu: START clicked, the values read every 3 s
// change in the window.
TEST_F(Session, KivFreeValuesPageReadsInTheWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  QTreeWidgetItem *item = nullptr;
  ASSERT_TRUE(waitFor([&] {
    const auto items = deviceItems();
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(systemBusInfo.count); ++i)
      if (!item && systemBusInfo.entries[i].DeviceID == 3)
        item = items[i];
    return item != nullptr;
  })) << "no Kiv device in the tree";
  // The visualisation submenu (word 52), then the Modbus-image item (word 837), with the mouse.
  const auto action = [](QMenu *menu, int word) -> QAction * {
    const QString text = QString::fromLatin1(sprachGetWord(word));
    for (QAction *a : menu->actions())
      if (a->isEnabled() && a->text().remove(QLatin1Char('&')) == text)
        return a;
    return nullptr;
  };
  bool chosen = false;
  std::string texts;
  Answer pick(true, [&](QWidget *w) {
    auto *menu = static_cast<QMenu *>(w);
    for (QAction *a : menu->actions())
      texts += "'" + a->text().toStdString() + "' ";
    QAction *visu = action(menu, 52);
    if (!visu) {
      xdo({"key", "Escape"});
      return;
    }
    clickOn(menu, menu->actionGeometry(visu).center());
    QPointer<QMenu> sub;
    if (!waitFor([&] { return (sub = openPopup()) && sub != menu && action(sub, 837); })) {
      xdo({"key", "Escape"});
      xdo({"key", "Escape"});
      return;
    }
    clickOn(sub, sub->actionGeometry(action(sub, 837)).center());
    chosen = true;
  });
  clickAt(itemPoint(item), 3);
  ASSERT_TRUE(waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }, 8000))
      << "menu " << pick.seen << ": " << texts << (shot("kiv-menu-open"), "");
  ASSERT_TRUE(chosen) << "no free-values item" << (shot("kiv-menu"), "");
  int panel = 0;
  ASSERT_TRUE(waitFor([&] {
    for (int p : shownPanels()) {
      char name[32] = {};
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, name);
      if (std::string(name) == "VFLOAT")
        panel = p;
    }
    return panel > 0;
  })) << "the free-values page is not shown"
      << describeShown();
  constexpr int kStart = 5, kClose = 6, kTimer = 9, kTable = 10;
  clickOn(qxm::ui::qt::controlWidget(panel, kStart));
  const auto value = [&](int row) {
    double v = 0;
    GetTableCellVal(panel, kTable, MakePoint(2, row), &v);
    return v;
  };
  ASSERT_TRUE(waitFor([&] {
    int on = 0;
    GetCtrlAttribute(panel, kTimer, ATTR_ENABLED, &on);
    return on == 1 && value(1) > 11.0;
  })) << "START read nothing"
      << (shot("kiv-start"), "");
  const double first = value(1);
  ASSERT_TRUE(waitFor([&] { return value(1) != first; }, 10000)) << "no new reading within 10 s";
  // U1N in kV: the simulator's sine reaches its ends (11.547 ± 0.050) as a 32-bit float, so a
  // reading there lies within a rounding step either side of them.
  EXPECT_GE(value(1), 11.497 - 1e-3);
  EXPECT_LE(value(1), 11.597 + 1e-3);
  shot("kiv-free-values");
  clickOn(qxm::ui::qt::controlWidget(panel, kClose));
  ASSERT_TRUE(waitFor([&] {
    for (int p : shownPanels())
      if (p == panel)
        return false;
    return true;
  })) << "CLOSE left the page open";
  // With the page gone the window manager activates the main window, and with it its panel:
  // the tree's next device menu opens over it.
  EXPECT_TRUE(waitFor([] { return GetActivePanel() == mainPanel; })) << "active panel " << GetActivePanel();
}

// The Kiv meters page from the device menu: START clicked, a meter value typed (its set box
// ticks on entering the field), SET clicked: the simulated device holds the typed count.
TEST_F(Session, AKivMeterTypedAndSetReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  std::string chosen;
  ASSERT_TRUE(chooseVisualisation(2, 0, &chosen, {sprachGetWord(362)})) << "no meters item";
  int page = 0;
  ASSERT_TRUE(waitFor([&] {
    const int p = GetActivePanel();
    QWidget *w = qxm::ui::qt::panelWidget(p);
    page = w && w->isVisible() && panelName(p) == "VMETERS" ? p : 0;
    return page > 0;
  })) << "the meters page is not shown"
      << describeShown();
  clickOn(qxm::ui::qt::controlWidget(page, ctrlNamed(page, "START")));
  const int stop = ctrlNamed(page, "STOP");
  ASSERT_TRUE(waitFor([&] {
    int dimmed = 1;
    GetCtrlAttribute(page, stop, ATTR_DIMMED, &dimmed);
    return dimmed == 0;
  })) << "the page does not run";
  const int value = ctrlNamed(page, "POUTHT"), box = ctrlNamed(page, "SPOUT");
  typeInto(qxm::ui::qt::controlWidget(page, value), "50");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  ASSERT_TRUE(waitFor([&] {
    double v = 0;
    int ticked = 0;
    GetCtrlVal(page, value, &v);
    GetCtrlVal(page, box, &ticked);
    return v == 50.0 && ticked == 1;
  })) << "the typed value or its set box is missing";
  shot("kiv-meters-typed");
  clickOn(qxm::ui::qt::controlWidget(page, ctrlNamed(page, "METERSET")));
  // 50 kWh at the profile's exponent 1: 5,000 tens of Wh, counting on from there.
  long count = 0;
  ASSERT_TRUE(waitFor([&] {
    count = simulatedCount(2, 1461);
    return count >= 5000 && count < 5200;
  })) << "the device counts "
      << count;
  ASSERT_TRUE(waitFor([&] {
    int ticked = 1;
    GetCtrlVal(page, box, &ticked);
    return ticked == 0;
  })) << "the set box stays ticked";
  clickOn(qxm::ui::qt::controlWidget(page, ctrlNamed(page, "CLOSE")));
}

// The Kiv logic page from the device menu: started with the mouse, the profile's path states
// shown, a click on a path's state lamp puts the path into simulation in the device, STOP ends it.
TEST_F(Session, KivLogicPageSimulatesAPathInTheWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const int panel = openKivPage(sprachGetWord(514), "VLOGIC");
  ASSERT_GT(panel, 0);
  EXPECT_EQ(qxm::test::captionFaults(panel), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(panel), std::vector<std::string>{});
  const int start = ctrlNamed(panel, "START"), stop = ctrlNamed(panel, "STOP"), ls1 = ctrlNamed(panel, "LS1"),
            ls17 = ctrlNamed(panel, "LS17");
  clickOn(qxm::ui::qt::controlWidget(panel, start));
  ASSERT_TRUE(waitFor([&] {
    int on = 0;
    GetCtrlVal(panel, ls1, &on);
    return on == 1;
  })) << "START showed no path state"
      << (shot("kiv-logic-start"), "");
  clickOn(qxm::ui::qt::controlWidget(panel, ls17));
  EXPECT_TRUE(waitFor([&] { return sim->command("get 2 hold 1599 3") == "ok 2 0 1"; }))
      << sim->command("get 2 hold 1599 3") << (shot("kiv-logic-simulated"), "");
  shot("kiv-logic");
  clickOn(qxm::ui::qt::controlWidget(panel, stop));
  EXPECT_TRUE(waitFor([&] { return sim->command("get 2 hold 1599 3") == "ok 0 0 0"; }))
      << sim->command("get 2 hold 1599 3");
  closeKivPage(panel);
}

// A point of the main window's tree where no item and none of the other windows lie, for a
// click on the main window itself; a null point when there is none.
QPoint emptyTreePoint(QTreeWidget *t, const std::vector<QRect> &avoid) {
  for (int y = t->viewport()->height() - 5; y > 0; y -= 20)
    for (int x = 5; x < t->viewport()->width(); x += 20) {
      const QPoint g = t->viewport()->mapToGlobal(QPoint(x, y));
      if (!t->itemAt(QPoint(x, y)) &&
          std::none_of(avoid.begin(), avoid.end(), [&](const QRect &r) { return r.contains(g); }))
        return g;
    }
  return {};
}

// Whether the window is what the user sees in its middle (no other window over it there).
bool inFront(QWidget *window) {
  QWidget *under = window ? QApplication::widgetAt(window->mapToGlobal(window->rect().center())) : nullptr;
  return under && under->window() == window;
}

// A page in a window of its own stays above the main window when the user clicks the main
// window, and choosing its menu item again brings it to the front, active.
TEST_F(Session, APageWindowStaysAboveTheMainWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const int panel = openKivPage(sprachGetWord(514), "VLOGIC");
  ASSERT_GT(panel, 0);
  QPointer<QWidget> page = qxm::ui::qt::panelWidget(panel)->window();
  ASSERT_NE(page.data(), mainWindow()) << "the logic page lies inside the main window";
  ASSERT_TRUE(waitFor([&] { return inFront(page); }))
      << "the page is not in front when it opens" << (shot("kiv-logic-opened"), "");
  // A click on the main window where the page does not lie: the tree's empty part.
  const QPoint at = emptyTreePoint(tree(), {page->frameGeometry()});
  ASSERT_FALSE(at.isNull()) << "the page covers the whole tree";
  for (int round = 0; round < 2; ++round) {
    clickAt(at);
    ASSERT_TRUE(waitFor([] { return mainWindow()->isActiveWindow(); })) << "the click did not reach the main window";
    waitFor([] { return false; }, 400);
    shot("kiv-logic-after-main-click-" + std::to_string(round));
    EXPECT_TRUE(inFront(page)) << "a click on the main window buried the page";
    // Clicks on the main window while it is the active one already: the window manager raises
    // it again, and no activation tells of it. Again on the tree, then on a menu of the bar.
    clickAt(at);
    waitFor([] { return false; }, 400);
    EXPECT_TRUE(inFront(page)) << "a second click on the main window buried the page"
                               << (shot("kiv-logic-after-second-main-click"), "");
    QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    QAction *last = bar->actions().back();
    clickOn(bar, bar->actionGeometry(last).center());
    ASSERT_TRUE(waitFor([] { return openPopup() != nullptr; }, 3000)) << "no menu at a click on the bar";
    xdo({"key", "Escape"});
    ASSERT_TRUE(waitFor([] { return openPopup() == nullptr; }));
    waitFor([] { return false; }, 400);
    EXPECT_TRUE(inFront(page)) << "a menu of the main window's bar buried the page"
                               << (shot("kiv-logic-after-bar-menu"), "");
    // Chosen again from the device menu: in front and active.
    std::string chosen;
    ASSERT_TRUE(chooseVisualisation(2, 0, &chosen, {sprachGetWord(514)}));
    EXPECT_EQ(waitForShown("VLOGIC"), panel);
    EXPECT_TRUE(waitFor([&] { return page && inFront(page) && page->isActiveWindow(); }))
        << "choosing the page again did not bring it to the front" << (shot("kiv-logic-chosen-again"), "");
  }
  closeKivPage(panel);
}

// The question of Kiv › Parameter › Edit (read the device first?), a popup window of its own,
// opened twice: a click on the main window leaves it in front and with the keyboard, Cancel
// answers it, the notebook that follows closes with OK, and afterwards every menu opens.
TEST_F(Session, APopupStaysInFrontAndTheMenusWorkAfterIt) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  for (int round = 0; round < 2; ++round) {
    const std::string name = "kiv-edit-question-" + std::to_string(round);
    bool answered = false;
    Answer question(
        false,
        [&](QWidget *popup) {
          EXPECT_NE(popup, mainWindow());
          EXPECT_TRUE(waitFor([&] { return popup->isActiveWindow(); })) << name << ": the popup has not the keyboard";
          shot(name);
          const QPoint at = emptyTreePoint(tree(), {popup->frameGeometry()});
          EXPECT_FALSE(at.isNull()) << name << ": the popup covers the whole tree";
          if (!at.isNull()) {
            clickAt(at);
            waitFor([] { return false; }, 400);
            shot(name + "-after-main-click");
            EXPECT_TRUE(inFront(popup)) << name << ": a click on the main window buried the popup";
            EXPECT_TRUE(waitFor([&] { return popup->isActiveWindow(); }))
                << name << ": the popup lost the keyboard to the main window";
          }
          QWidget *yes = confirmButton(popup);
          QWidget *cancel = yes ? qxm::ui::qt::controlWidget(yes->property("qxPanel").toInt(), 7) : nullptr;
          EXPECT_NE(cancel, nullptr) << name << ": not the question";
          if (cancel)
            clickOn(cancel);
          else
            xdo({"key", "Escape"});
          answered = true;
        },
        8000);
    ASSERT_TRUE(chooseDeviceMenuItem(2, 232, 41)) << "no Parameter › Edit in the Kiv's menu";
    ASSERT_TRUE(waitFor([&] { return answered && !QApplication::activeModalWidget(); }, 10000))
        << name << ": the question did not come or did not go" << describeShown();
    // The notebook opens without a read; closed with its OK.
    int book = 0;
    ASSERT_TRUE(waitFor([&] {
      for (int p = GetActivePanel(); p > 0 && p != mainPanel && !book;) {
        QWidget *w = qxm::ui::qt::panelWidget(p);
        if (ctrlNamed(p, "SAVE") > 0 && w && w->isVisible())
          book = p;
        const qxui::Panel *pp = qxui::findPanel(p);
        p = pp ? pp->parent : 0;
      }
      return book > 0;
    })) << name
        << ": no notebook after the question" << describeShown();
    closeNotebook(book, "OK");
    ASSERT_FALSE(HasFatalFailure());
  }
  everyMenuOfTheBarOpens("after the question");
  ASSERT_FALSE(HasFatalFailure());
  everyRightClickOpensTheMenu("after the question", 3);
}

// The Kiv analog I/O page from the device menu: started with the mouse, 12.5 mA typed into an
// output channel's value reaches the device as its simulated output word, STOP ends it.
TEST_F(Session, KivAnalogOutputValueTypedInTheWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const int panel = openKivPage(std::string(sprachGetWord(580)) + ", " + sprachGetWord(581), "VANALOG");
  ASSERT_GT(panel, 0);
  EXPECT_EQ(qxm::test::captionFaults(panel), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(panel), std::vector<std::string>{});
  clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "START")));
  const int in12 = ctrlNamed(panel, "IN12");
  ASSERT_TRUE(waitFor([&] {
    double v = 0;
    GetCtrlVal(panel, ctrlNamed(panel, "IN11"), &v);
    return v == 10.0;
  })) << "START showed no output value"
      << (shot("kiv-analog-start"), "");
  typeInto(qxm::ui::qt::controlWidget(panel, in12), "12.5");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  EXPECT_TRUE(waitFor([&] { return sim->command("get 2 hold 1362 1") == "ok 10240"; }))
      << sim->command("get 2 hold 1362 1") << (shot("kiv-analog-typed"), "");
  EXPECT_EQ(sim->command("get 2 hold 1599 2"), "ok 4 8");
  shot("kiv-analog");
  clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "STOP")));
  EXPECT_TRUE(waitFor([&] { return sim->command("get 2 hold 1599 2") == "ok 0 0"; }))
      << sim->command("get 2 hold 1599 2");
  closeKivPage(panel);
}

TEST_F(Session, ADeviceMenuCommandLeavesNoMenuOpen) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(driverItems().empty());
  QTreeWidgetItem *item = driverItems().back();
  const std::vector<int> before = shownPanels();
  // The device menu's first enabled command.
  bool chosen = false;
  Answer pick(true, [&](QWidget *w) {
    auto *menu = static_cast<QMenu *>(w);
    for (QAction *a : menu->actions())
      if (a->isEnabled() && !a->isSeparator() && !a->menu()) {
        clickOn(menu, menu->actionGeometry(a).center());
        chosen = true;
        return;
      }
    xdo({"key", "Escape"});
  });
  // A command may answer with a dialog: it is closed as the user would.
  Answer dialog(
      false,
      [](QWidget *d) {
        pressButton(d, {"OK", "Cancel", "Abbrechen", "Close"});
      },
      8000);
  clickAt(itemPoint(item), 3);
  ASSERT_TRUE(waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }));
  EXPECT_TRUE(chosen);
  // Nothing opens by itself afterwards (a bounded watch for something that must not come).
  QElapsedTimer t;
  t.start();
  bool reopened = false;
  while (t.elapsed() < 600) {
    waitFor([] { return false; }, 50);
    reopened = reopened || QApplication::activePopupWidget() != nullptr;
  }
  EXPECT_FALSE(reopened);
  for (QAction *a : mainWindow()->findChild<QMenuBar *>()->actions())
    EXPECT_FALSE(a->menu() && a->menu()->isVisible()) << a->text().toStdString();
  // What the command opened is closed with its own button, so that the pages after it are
  // seen alone.
  for (int p : shownPanels())
    if (std::find(before.begin(), before.end(), p) == before.end())
      if (const int close = closeButton(p); close > 0) {
        clickOn(qxm::ui::qt::controlWidget(p, close));
        waitFor([&] {
          QWidget *w = qxm::ui::qt::panelWidget(p);
          return !w || !w->isVisible();
        });
      }
}

TEST_F(Session, TypingIntoTheNotebookEditsTheFieldAndTheDeviceKeepsIt) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  // Double click opens the first device's notebook (its parameter set read).
  QTreeWidgetItem *item = deviceItems().front();
  clickAt(itemPoint(item), 1, 2);
  // The TAG field on the notebook's first page.
  int panel = 0, control = 0;
  ASSERT_TRUE(waitFor(
      [&] {
        for (int p : shownPanels())
          if (const qxui::Panel *pp = qxui::findPanel(p))
            for (const qxui::Control &c : pp->controls)
              if (c.live() && (c.kind == qxui::CtrlKind::String || c.kind == qxui::CtrlKind::TextBox)) {
                int mode = 0, dimmed = 0, visible = 1;
                const int id = static_cast<int>(&c - pp->controls.data()) + 2;
                GetCtrlAttribute(p, id, ATTR_CTRL_MODE, &mode);
                GetCtrlAttribute(p, id, ATTR_DIMMED, &dimmed);
                GetCtrlAttribute(p, id, ATTR_VISIBLE, &visible);
                char name[64] = {};
                GetCtrlAttribute(p, id, ATTR_CONSTANT_NAME, name);
                if (std::string(name) != "TAG")
                  continue;
                QWidget *w = qxm::ui::qt::controlWidget(p, id);
                // One the user can reach: the pointer over its middle lands on it.
                QWidget *under =
                    w && w->isVisible() ? QApplication::widgetAt(w->mapToGlobal(w->rect().center())) : nullptr;
                if (mode != VAL_INDICATOR && !dimmed && visible && under && (under == w || w->isAncestorOf(under))) {
                  panel = p;
                  control = id;
                  return true;
                }
              }
        return false;
      },
      15000))
      << "no text field on the notebook" << (shot("no-field"), "") << describeShown();
  shot("notebook-opened");
  QWidget *field = qxm::ui::qt::controlWidget(panel, control);
  clickOn(field);
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == field; })) << "the clicked field has no focus";
  xdo({"key", "ctrl+a"});
  xdo({"type", "--delay", "30", "UI5TAG"});
  // A refresh of the main window in between must not take the keys away.
  RedrawPanel2(mainPanel);
  waitFor([] { return false; }, 100);
  EXPECT_EQ(QApplication::focusWidget(), field) << "the focus left the field";
  // Leaving the field commits it: the user clicks the field above it.
  clickAt(field->mapToGlobal(QPoint(field->width() / 2, -30)));
  char value[256] = {};
  ASSERT_TRUE(waitFor([&] {
    GetCtrlVal(panel, control, value);
    return std::string(value) == "UI5TAG";
  })) << "field holds '"
      << value << "'";
  shot("typed");
}

// The TAG typed before and a current transformer's primary rating typed on the measurement
// page are saved with the mouse: the simulated Ostra holds both, and the next read shows them.
TEST_F(Session, TypedOstraValuesAreSavedAndComeBackOnTheNextRead) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  int cconf = 0;
  for (int p : shownPanels())
    if (panelName(p) == "CCONF")
      if (const int page = tabPage(p, ctrlNamed(p, "TAB"), 0); page && text(page, ctrlNamed(page, "TAG")) == "UI5TAG")
        cconf = p;
  ASSERT_GT(cconf, 0) << "the notebook with the typed TAG is not open" << describeShown();
  ASSERT_FLOAT_EQ(registerFloat(sim->command("get 1 hold 2207 2")), 5.0f); // the profile's rating
  const int tab = ctrlNamed(cconf, "TAB");
  clickTab(cconf, tab, 1);
  ASSERT_FALSE(HasFatalFailure());
  typeNumber(tabPage(cconf, tab, 1), "IRPRIM", "150", 150.0f);
  ASSERT_FALSE(HasFatalFailure());
  shot("ostra-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  const auto tagInDevice = [&] {
    return registerText(sim->command("get 1 hold 2097 24")) + "|" + registerText(sim->command("get 1 hold 2121 16"));
  };
  EXPECT_NE(tagInDevice().find("UI5TAG"), std::string::npos) << tagInDevice();
  EXPECT_FLOAT_EQ(registerFloat(sim->command("get 1 hold 2207 2")), 150.0f);
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  // Read again: the pages show what the device holds.
  cconf = openNotebook(1, "CCONF");
  ASSERT_GT(cconf, 0);
  const int page = tabPage(cconf, ctrlNamed(cconf, "TAB"), 0);
  EXPECT_EQ(text(page, ctrlNamed(page, "TAG")), "UI5TAG");
  const int meas = tabPage(cconf, ctrlNamed(cconf, "TAB"), 1);
  float prim = 0;
  GetCtrlVal(meas, ctrlNamed(meas, "IRPRIM"), &prim);
  EXPECT_FLOAT_EQ(prim, 150.0f);
  closeNotebook(cconf, "OK");
}

// Output 1's range typed on the Pavi's outputs page and saved: the device holds it (569) and
// the next read shows it.
TEST_F(Session, APaviOutputRangeTypedAndSavedReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FLOAT_EQ(registerFloat(sim->command("get 4 hold 569 2")), 4.0f); // 4 ... 20 mA
  int cconf = openNotebook(4, "CCONF");
  ASSERT_GT(cconf, 0);
  constexpr int kOutputs = 4;
  const int tab = ctrlNamed(cconf, "TAB");
  clickTab(cconf, tab, kOutputs);
  ASSERT_FALSE(HasFatalFailure());
  typeNumber(tabPage(cconf, tab, kOutputs), "MA1", "0", 0.0f);
  ASSERT_FALSE(HasFatalFailure());
  shot("pavi-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(registerFloat(sim->command("get 4 hold 569 2")), 0.0f);
  EXPECT_FLOAT_EQ(registerFloat(sim->command("get 4 hold 571 2")), 20.0f);
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(4, "CCONF");
  ASSERT_GT(cconf, 0);
  const int out = tabPage(cconf, ctrlNamed(cconf, "TAB"), kOutputs);
  float ma1 = -1;
  GetCtrlVal(out, ctrlNamed(out, "MA1"), &ma1);
  EXPECT_FLOAT_EQ(ma1, 0.0f);
  closeNotebook(cconf, "OK");
}

// The Kiv's rated primary current typed on its measurement page and saved with the mouse: the
// simulated Kiv holds it (registers 2206-2207), and the next read shows it.
TEST_F(Session, AKivTransformerRatingTypedAndSavedReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FLOAT_EQ(registerFloat(sim->command("get 2 hold 2205 2")), 5.0f); // the profile's rating
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int tab = 0;
  for (const qxui::Control &c : qxui::findPanel(cconf)->controls)
    if (c.live() && c.kind == qxui::CtrlKind::Tab)
      tab = c.id;
  ASSERT_GT(tab, 0);
  constexpr int kMeasurement = 1; // after the device information
  ASSERT_EQ(panelName(tabPage(cconf, tab, kMeasurement)), "CMEAS");
  clickTab(cconf, tab, kMeasurement);
  ASSERT_FALSE(HasFatalFailure());
  typeNumber(tabPage(cconf, tab, kMeasurement), "IRPRIM", "150", 150.0f);
  ASSERT_FALSE(HasFatalFailure());
  shot("kiv-measurement-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(registerFloat(sim->command("get 2 hold 2205 2")), 150.0f);
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  const int meas = tabPage(cconf, tab, kMeasurement);
  float prim = 0;
  GetCtrlVal(meas, ctrlNamed(meas, "IRPRIM"), &prim);
  EXPECT_FLOAT_EQ(prim, 150.0f);
  // Back to the profile's rating and the first tab for the tests after this one.
  typeNumber(meas, "IRPRIM", "5", 5.0f);
  ASSERT_FALSE(HasFatalFailure());
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  clickTab(cconf, tab, 0);
  ASSERT_FALSE(HasFatalFailure());
  closeNotebook(cconf, "OK");
}

// A Kiv digital input's description typed on its slot page and saved with the mouse: the
// simulated Kiv holds it (slot 3, channel 1: registers 2360-2369), the next read shows it.
TEST_F(Session, AKivDigitalInputsDescriptionTypedAndSavedReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Restore {
    ~Restore() {
      sim->command("set 2 hold 2359 " + std::to_string('I' | '/' << 8) + " " + std::to_string('O' | ' ' << 8) + " " +
                   std::to_string('3' | ' ' << 8) + " " + std::to_string('C' | '1' << 8) + " 0 0 0 0 0 0");
    }
  } restore;
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int tab = 0;
  for (const qxui::Control &c : qxui::findPanel(cconf)->controls)
    if (c.live() && c.kind == qxui::CtrlKind::Tab)
      tab = c.id;
  ASSERT_GT(tab, 0);
  int index = -1;
  for (int i = 0; tabPage(cconf, tab, i) > 0 && index < 0; ++i)
    if (panelName(tabPage(cconf, tab, i)) == "CDIN")
      index = i;
  ASSERT_GE(index, 0) << "no digital-input page";
  clickTab(cconf, tab, index);
  ASSERT_FALSE(HasFatalFailure());
  const int din = tabPage(cconf, tab, index);
  const int descr = ctrlNamed(din, "DESCR1");
  ASSERT_GT(descr, 0);
  typeInto(qxm::ui::qt::controlWidget(din, descr), "Zaehler Halle 2");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  ASSERT_TRUE(waitFor([&] { return text(din, descr) == "Zaehler Halle 2"; }))
      << "DESCR1 holds '" << text(din, descr) << "'";
  shot("kiv-digital-input-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(registerText(sim->command("get 2 hold 2359 10")), "Zaehler Halle 2");
  clickTab(cconf, tab, 0);
  ASSERT_FALSE(HasFatalFailure());
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  EXPECT_EQ(text(tabPage(cconf, tab, index), descr), "Zaehler Halle 2");
  closeNotebook(cconf, "OK");
}

// The Kiv's limit table as a user fills a row: a double click on row 2's quantity (limit 1,
// counted from 0) brings up the quantity menu, "U12" is chosen from it with the mouse, a double
// click opens the switch-on cell's editor, 12 is typed and committed with Return, and the page
// is saved with the mouse. The simulated Kiv holds the limit (type at register 2701, offset at
// 2765, on at 2829) and the next read shows it.
TEST_F(Session, AKivLimitChosenAndTypedInTheTableAndSavedReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  // Protocol addresses (register - 1) of limit 1's type, offset and switch-on value.
  constexpr int kType = 2700, kOffset = 2764, kOn = 2828;
  struct Restore {
    ~Restore() {
      for (const int reg : {kType, kOffset, kOn, kOn + 64})
        sim->command("set 2 hold " + std::to_string(reg) + " 0");
    }
  } restore;
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int tab = 0;
  const int index = pageNamed(cconf, "CLIMIT", &tab);
  ASSERT_GE(index, 0) << "no limit page";
  clickTab(cconf, tab, index);
  ASSERT_FALSE(HasFatalFailure());
  int page = tabPage(cconf, tab, index);
  const int table = ctrlNamed(page, "TABLE");
  ASSERT_GT(table, 0);
  const auto cell = [&](int column, int row) {
    double v = 0;
    GetTableCellVal(page, table, MakePoint(column, row), &v);
    return v;
  };
  const auto text = [&](int column, int row) {
    char s[256] = {};
    GetTableCellVal(page, table, MakePoint(column, row), s);
    return std::string(s);
  };
  const auto cellPoint = [&](int column, int row) {
    auto *view = qobject_cast<QTableWidget *>(qxm::ui::qt::controlWidget(page, table));
    QTableWidgetItem *item = view ? view->item(row - 1, column - 1) : nullptr;
    if (!item)
      return QPoint(-1, -1);
    view->scrollToItem(item);
    return view->viewport()->mapToGlobal(view->visualItemRect(item).center());
  };
  ASSERT_EQ(text(1, 2), "---");
  // The quantity menu: the group holding U12, then the item, with the mouse.
  bool chosen = false;
  Answer pick(true, [&](QWidget *w) {
    auto *menu = static_cast<QMenu *>(w);
    const auto u12 = [](QMenu *m) -> QAction * {
      for (QAction *a : m->actions())
        if (a->isEnabled() && !a->menu() &&
            a->text().remove(QLatin1Char('&')).trimmed().endsWith(QLatin1String(" U12")))
          return a;
      return nullptr;
    };
    for (QAction *group : menu->actions())
      if (group->isEnabled() && group->menu() && u12(group->menu())) {
        clickOn(menu, menu->actionGeometry(group).center());
        QPointer<QMenu> sub;
        if (waitFor([&] { return (sub = openPopup()) && sub != menu; })) {
          shot("kiv-limit-menu");
          clickOn(sub, sub->actionGeometry(u12(sub)).center());
          chosen = true;
          return;
        }
      }
    xdo({"key", "Escape"});
    xdo({"key", "Escape"});
  });
  clickAt(cellPoint(1, 2), 1, 2);
  ASSERT_TRUE(waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }, 8000))
      << "the double click on the quantity brought up no menu" << (shot("kiv-limit-no-menu"), "");
  ASSERT_TRUE(chosen) << "no U12 in the quantity menu";
  ASSERT_TRUE(waitFor([&] { return text(1, 2).find("U12") != std::string::npos; }))
      << "row 2 shows '" << text(1, 2) << "' after the choice";
  EXPECT_EQ(text(4, 2), "kV");
  // The switch-on value typed into its cell's editor and committed with Return.
  const QPoint on = cellPoint(2, 2);
  clickAt(on, 1, 2);
  QPointer<QLineEdit> editor;
  ASSERT_TRUE(waitFor([&] {
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && editor->isVisible() && editor->rect().contains(editor->mapFromGlobal(on)) &&
           qxm::ui::qt::controlWidget(page, table)->isAncestorOf(editor);
  })) << "the double click opened no editor in the switch-on cell"
      << (shot("kiv-limit-no-editor"), "");
  xdo({"key", "ctrl+a"});
  xdo({"type", "--delay", "30", "12"});
  ASSERT_TRUE(waitFor([&] { return editor && editor->text() == QLatin1String("12"); }))
      << "the editor holds '" << (editor ? editor->text().toStdString() : "(gone)") << "'";
  shot("kiv-limit-typing");
  xdo({"key", "Return"});
  ASSERT_TRUE(waitFor([&] { return cell(2, 2) == 12.0; }))
      << "the table holds " << cell(2, 2) << " after typing 12" << (shot("kiv-limit-not-taken"), "");
  EXPECT_NE(text(1, 2).find("U12"), std::string::npos) << "row 2 shows '" << text(1, 2) << "'";
  shot("kiv-limit-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  // U12 is type 1, offset 8; 12 kV of its 24 kV range (120 V x 20 kV / 100 V) is
  // 16384 x 12 / 24 + 0.5.
  EXPECT_EQ(sim->command("get 2 hold " + std::to_string(kType) + " 1"), "ok 1");
  EXPECT_EQ(sim->command("get 2 hold " + std::to_string(kOffset) + " 1"), "ok 8");
  EXPECT_EQ(sim->command("get 2 hold " + std::to_string(kOn) + " 1"), "ok 8192");
  clickTab(cconf, tab, 0);
  ASSERT_FALSE(HasFatalFailure());
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  page = tabPage(cconf, tab, index);
  EXPECT_NE(text(1, 2).find("U12"), std::string::npos) << "row 2 shows '" << text(1, 2) << "' after a new read";
  EXPECT_EQ(cell(2, 2), 12.0);
  closeNotebook(cconf, "OK");
}

// The display unit's name typed and saved: the unit holds it (4099-4102), the next read shows it.
TEST_F(Session, TheDisplayUnitsNameTypedAndSavedReachesTheUnit) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(registerText(sim->command("get 5 hold 4099 4")), "DRESKSIM");
  int pars = openNotebook(5, "PARS");
  ASSERT_GT(pars, 0);
  const int tag = ctrlNamed(pars, "TAG");
  ASSERT_GT(tag, 0);
  typeInto(qxm::ui::qt::controlWidget(pars, tag), "Halle 9");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  ASSERT_TRUE(waitFor([&] { return text(pars, tag) == "Halle 9"; })) << "TAG holds '" << text(pars, tag) << "'";
  shot("dresk-typed");
  saveWithMouse(pars);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(registerText(sim->command("get 5 hold 4099 4")), "Halle 9");
  closeNotebook(pars, "CLOSE");
  ASSERT_FALSE(HasFatalFailure());
  pars = openNotebook(5, "PARS");
  ASSERT_GT(pars, 0);
  EXPECT_EQ(text(pars, ctrlNamed(pars, "TAG")), "Halle 9");
  closeNotebook(pars, "CLOSE");
}

// After the display unit was written (the test before): the File and Device menus open at a
// click on the menu bar, with their own items, and close with Escape; the tree's right-click
// menu opens at the pointer and closes with Escape.
TEST_F(Session, MenusKeepWorkingAfterTheDisplayUnitWasWritten) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  everyMenuOfTheBarOpens("after the display unit was written");
  ASSERT_FALSE(HasFatalFailure());
  everyRightClickOpensTheMenu("after the display unit was written", 3);
  ASSERT_FALSE(HasFatalFailure());
  everyMenuOfTheBarOpens("after the right clicks");
}

// The display unit's tag PANEL1 typed into its notebook and saved (SAVE closes the notebook):
// the device holds it (the tree, which does not ask the display unit for a description, keeps
// the name of the search), and the File and Device menus and the tree's right-click menu
// open at a click and close with Escape, before and after a few right clicks.
TEST_F(Session, MenusKeepWorkingAfterTheDisplayUnitsTagWasWritten) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  // The tag typed and saved; *before: the tag the notebook showed.
  const auto writeTag = [](const std::string &typed, std::string *before) {
    const int pars = openNotebook(5, "PARS");
    ASSERT_GT(pars, 0);
    const int tag = ctrlNamed(pars, "TAG");
    ASSERT_GT(tag, 0);
    *before = text(pars, tag);
    typeInto(qxm::ui::qt::controlWidget(pars, tag), typed);
    ASSERT_FALSE(HasFatalFailure());
    xdo({"key", "Return"});
    saveWithMouse(pars);
  };
  std::string before, ignored;
  writeTag("PANEL1", &before);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(registerText(sim->command("get 5 hold 4099 4")), "PANEL1");
  // The unit's controllers stay in sight: the write keeps its item expanded.
  ASSERT_NE(itemAt(5), nullptr);
  EXPECT_TRUE(itemAt(5)->isExpanded()) << "the display unit's item collapsed" << (shot("dresk-tree-after-write"), "");
  EXPECT_GT(itemAt(5)->childCount(), 0) << "the controllers left the tree";
  everyMenuOfTheBarOpens("after the tag PANEL1 was written");
  ASSERT_FALSE(HasFatalFailure());
  everyRightClickOpensTheMenu("after the tag PANEL1 was written", 2);
  ASSERT_FALSE(HasFatalFailure());
  everyMenuOfTheBarOpens("after the tag PANEL1 was written and the right clicks");
  ASSERT_FALSE(HasFatalFailure());
  // Its old name back, as the tests after this one know the unit.
  writeTag(before, &ignored);
}

// The bar's Device title, the Kiv the current device: a click brings up the device's menu where
// the user clicked, once; Escape closes it and leaves no menu of the bar open, and the next
// click on File opens the File menu at once.
TEST_F(Session, TheDeviceTitleOfTheBarOpensTheDeviceMenuOnce) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(itemAt(2), nullptr);
  clickAt(itemPoint(itemAt(2)));
  waitFor([] { return false; }, 300);
  for (int round = 0; round < 2; ++round) {
    QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    const QString deviceWord =
        QString::fromLatin1(sprachGetWord(231)).remove(QLatin1Char('_')).remove(QLatin1Char('&'));
    QAction *device = nullptr, *file = nullptr;
    for (QAction *a : bar->actions()) {
      const QString t = a->text().remove(QLatin1Char('&')).remove(QLatin1Char('_'));
      if (t == deviceWord)
        device = a;
      if (a->menu() && findItem(a->menu(), MAIN_FILE_QUIT))
        file = a;
    }
    ASSERT_NE(device, nullptr) << "no '" << deviceWord.toStdString() << "' in the bar";
    ASSERT_NE(file, nullptr);
    const QPoint at = bar->mapToGlobal(bar->actionGeometry(device).center());
    QPoint shownAt;
    int items = 0;
    Answer escape(true, [&](QWidget *menu) {
      shownAt = menu->pos();
      items = static_cast<int>(static_cast<QMenu *>(menu)->actions().size());
      shot("device-title-menu-" + std::to_string(round));
      xdo({"key", "Escape"});
    });
    // A click on the main window's picture first: the menu must follow the click on the
    // title, not the last click the panels saw.
    clickAt(mainWindow()->mapToGlobal(mainWindow()->rect().center()));
    waitFor([] { return false; }, 300);
    clickAt(at);
    ASSERT_TRUE(waitFor([&] { return escape.seen == 1; })) << "no menu at a click on the Device title";
    EXPECT_GT(items, 3) << "the menu shown is not the device's";
    EXPECT_LE((shownAt - at).manhattanLength(), 60) << "the device menu opened away from the click";
    waitFor([] { return false; }, 500);
    EXPECT_EQ(openPopup(), nullptr) << "a menu of the bar stays open after Escape"
                                    << (shot("device-title-after-escape"), "");
    if (openPopup()) {
      xdo({"key", "Escape"});
      waitFor([&] { return openPopup() == nullptr; });
    }
    // The File menu at the next click (the bar may have been rebuilt meanwhile).
    bar = mainWindow()->findChild<QMenuBar *>();
    file = nullptr;
    for (QAction *a : bar->actions())
      if (a->menu() && findItem(a->menu(), MAIN_FILE_QUIT))
        file = a;
    ASSERT_NE(file, nullptr);
    clickOn(bar, bar->actionGeometry(file).center());
    QPointer<QMenu> shown;
    EXPECT_TRUE(waitFor([&] { return (shown = openPopup()) != nullptr && shown == file->menu(); }, 3000))
        << "File did not open at the first click after the device menu" << (shot("file-after-device-menu"), "");
    xdo({"key", "Escape"});
    ASSERT_TRUE(waitFor([] { return openPopup() == nullptr; }));
  }
}

// A controller behind the display unit has no driver here: with it chosen in the tree, the
// Device title of the bar offers no menu of the other devices (it listed every driver's menu,
// and after the Ostra had been chosen brought up the Ostra's), and a device with a driver
// chosen again brings its own menu under the title.
TEST_F(Session, TheDeviceTitleOffersNoMenuOfAnotherDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  int controller = -1;
  for (int i = 0; i < systemBusInfo.count && controller < 0; ++i)
    if (systemBusInfo.entries[i].MasterAddr != 0 && DeviceDllExists(systemBusInfo.entries[i].DeviceID) != 1)
      controller = i;
  ASSERT_GE(controller, 0) << "no controller without a driver behind the display unit";
  const auto deviceTitle = [] {
    QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
    const QString word = QString::fromLatin1(sprachGetWord(231)).remove(QLatin1Char('_')).remove(QLatin1Char('&'));
    for (QAction *a : bar ? bar->actions() : QList<QAction *>())
      if (a->text().remove(QLatin1Char('&')).remove(QLatin1Char('_')) == word)
        return a;
    return static_cast<QAction *>(nullptr);
  };
  // What a click on the title brings up within a second: the menu's place and enabled items.
  struct Shown {
    bool menu = false;
    QPoint at;
    int items = 0, enabled = 0;
  };
  const auto clickTitle = [&](const std::string &name) {
    Shown s;
    QAction *title = deviceTitle();
    EXPECT_NE(title, nullptr) << "no Device title in the bar";
    if (!title)
      return s;
    QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
    const QPoint at = bar->mapToGlobal(bar->actionGeometry(title).center());
    // Answered from inside the menu's own loop (a device's menu runs one).
    Answer escape(
        true,
        [&](QWidget *w) {
          s.menu = true;
          s.at = w->pos() - at;
          for (QAction *a : static_cast<QMenu *>(w)->actions())
            if (!a->isSeparator()) {
              ++s.items;
              s.enabled += a->isEnabled() ? 1 : 0;
            }
          shot(name);
          xdo({"key", "Escape"});
        },
        1500);
    clickOn(bar, bar->actionGeometry(title).center());
    if (!waitFor([&] { return escape.seen == 1; }, 1500))
      shot(name);
    EXPECT_TRUE(waitFor([] { return openPopup() == nullptr; })) << "Escape left the menu open";
    return s;
  };
  for (int round = 0; round < 2; ++round) {
    clickAt(itemPoint(itemAt(1)));
    ASSERT_TRUE(waitFor([] { return systemBusInfo.entries[BusIndex].BusAddr == 1; }));
    clickAt(itemPoint(deviceItems()[static_cast<std::size_t>(controller)]));
    ASSERT_TRUE(waitFor([&] { return BusIndex == controller; })) << "the controller is not the current device";
    waitFor([] { return false; }, 300);
    const Shown none = clickTitle("device-title-controller-" + std::to_string(round));
    // No menu, or an empty one under the title: the other devices' menus (dimmed or not) are
    // not the controller's.
    if (none.menu) {
      EXPECT_EQ(none.items, 0) << "the Device title lists other devices' menus for a controller without driver";
      EXPECT_LE(none.at.manhattanLength(), 60) << "the Device title's menu opened away from its title";
    }
    ASSERT_FALSE(HasFailure());
    // The Kiv chosen again: its own menu, under the title.
    clickAt(itemPoint(itemAt(2)));
    ASSERT_TRUE(waitFor([] { return systemBusInfo.entries[BusIndex].BusAddr == 2; }));
    waitFor([] { return false; }, 300);
    const Shown kiv = clickTitle("device-title-kiv-" + std::to_string(round));
    EXPECT_TRUE(kiv.menu) << "no menu at a click on the Device title with the Kiv chosen";
    EXPECT_GT(kiv.enabled, 3);
    EXPECT_LE(kiv.at.manhattanLength(), 60) << "the Kiv's menu opened away from the Device title";
  }
}

// The Kiv's description typed on its device-information page and saved with the mouse: the
// device holds it (registers 2095-2118), the next read shows it. The simulator gets its own
// description back afterwards; the pages read it again when they open, and the tree shows it
// after that read.
TEST_F(Session, TheKivDescriptionTypedAndSavedReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Restore {
    static void ownText() {
      std::string words = std::to_string('K' | 'I' << 8) + " " + std::to_string('V');
      for (int n = 2; n < 24; ++n)
        words += " 0";
      sim->command("set 2 hold 2094 " + words);
    }
    ~Restore() { ownText(); }
  } restore;
  ASSERT_EQ(registerText(sim->command("get 2 hold 2094 24")), "KIV");
  // The first page of the notebook's tab control (the frame's canvas became it).
  const auto firstPage = [](int book) {
    for (const qxui::Control &c : qxui::findPanel(book)->controls)
      if (c.live() && c.kind == qxui::CtrlKind::Tab)
        return tabPage(book, c.id, 0);
    return 0;
  };
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int page = firstPage(cconf);
  ASSERT_EQ(panelName(page), "CDEVINFO");
  // The write protection's caption (shown over TCP) as the page builds it: no language row
  // relabels it.
  EXPECT_EQ(text(page, ctrlNamed(page, "STRWRITEPROTECT")), "Write protected (TCP)");
  const int descr = ctrlNamed(page, "DESCR");
  ASSERT_GT(descr, 0);
  typeInto(qxm::ui::qt::controlWidget(page, descr), "Halle 12");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(waitFor([&] { return text(page, descr) == "Halle 12"; })) << "DESCR holds '" << text(page, descr) << "'";
  shot("kiv-devinfo-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(registerText(sim->command("get 2 hold 2094 24")), "Halle 12");
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  page = firstPage(cconf);
  EXPECT_EQ(text(page, ctrlNamed(page, "DESCR")), "Halle 12");
  EXPECT_TRUE(itemAt(2)->text(0).endsWith(QStringLiteral("Halle 12"))) << itemAt(2)->text(0).toStdString();
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  Restore::ownText();
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  EXPECT_TRUE(waitFor([] { return itemAt(2)->text(0).endsWith(QStringLiteral(" KIV")); }))
      << "the tree keeps " << itemAt(2)->text(0).toStdString() << " after a read of the device's own text";
  closeNotebook(cconf, "OK");
}

// The Kiv's notebook pages of its communication: an NTP server typed on the Ethernet page, and
// a quantity chosen for a slot of the Modbus image from the menu a click on its row brings up;
// saved with the mouse, the device holds both, and the next read shows them.
TEST_F(Session, TheKivNtpServerAndAModbusImageSlotChosenInTheWindowReachTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const std::string slotBefore = sim->command("get 2 hold 6204 1");
  struct Restore {
    std::string slot;
    ~Restore() {
      sim->command("set 2 hold 4905 0 0 0 0");
      sim->command("set 2 hold 6204 " + slot.substr(3));
    }
  } restore{slotBefore};
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  const auto pageOf = pageNamed;
  int tab = 0;
  int index = pageOf(cconf, "CETHER", &tab);
  const auto pages = [](int book) {
    std::string out;
    for (const qxui::Control &c : qxui::findPanel(book)->controls)
      if (c.live() && c.kind == qxui::CtrlKind::Tab)
        for (std::size_t i = 0; i < tabData(book, c.id)->pages.size(); ++i)
          out += " " + panelName(tabPage(book, c.id, static_cast<int>(i)));
    return out;
  };
  ASSERT_GE(index, 0) << "no Ethernet page among" << pages(cconf);
  clickTab(cconf, tab, index);
  ASSERT_FALSE(HasFatalFailure());
  const int ether = tabPage(cconf, tab, index);
  const int ntp1 = ctrlNamed(ether, "NTP1");
  ASSERT_GT(ntp1, 0);
  typeInto(qxm::ui::qt::controlWidget(ether, ntp1), "10.0.0.7");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  ASSERT_TRUE(waitFor([&] { return text(ether, ntp1) == "10.0.0.7"; })) << "NTP1 holds '" << text(ether, ntp1) << "'";
  shot("kiv-ether-typed");
  EXPECT_EQ(qxm::test::captionFaults(ether), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(ether), std::vector<std::string>{});

  // Slot 5 (register 46010): its row clicked, "Messgrösse" and then U1N chosen in the menu.
  index = pageOf(cconf, "CFLOAT", &tab);
  ASSERT_GE(index, 0) << "no Modbus image page";
  clickTab(cconf, tab, index);
  ASSERT_FALSE(HasFatalFailure());
  const int image = tabPage(cconf, tab, index);
  auto *list = qobject_cast<QListWidget *>(qxm::ui::qt::controlWidget(image, ctrlNamed(image, "MEASTYPES")));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 5);
  const QString basic = QString::fromLatin1(sprachGetWord(545));
  std::vector<std::string> groups;
  bool chosen = false;
  Answer pick(true, [&](QWidget *w) {
    auto *menu = static_cast<QMenu *>(w);
    shot("kiv-quantity-menu");
    QAction *group = nullptr;
    for (QAction *a : menu->actions()) {
      groups.push_back(a->text().remove(QLatin1Char('&')).toStdString());
      if (a->menu() && a->text().remove(QLatin1Char('&')) == basic)
        group = a;
    }
    QPointer<QMenu> sub;
    if (group) {
      clickOn(menu, menu->actionGeometry(group).center());
      if (waitFor([&] { return (sub = openPopup()) && sub != menu; })) {
        shot("kiv-quantity-menu-basic");
        for (QAction *a : sub->actions())
          if (a->text().remove(QLatin1Char('&')).trimmed().endsWith(QLatin1String("U1N"))) {
            clickOn(sub, sub->actionGeometry(a).center());
            chosen = true;
            return;
          }
      }
    }
    xdo({"key", "Escape"});
    xdo({"key", "Escape"});
  });
  list->scrollToItem(list->item(5));
  clickOn(list->viewport(), list->visualItemRect(list->item(5)).center());
  ASSERT_TRUE(waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }, 8000))
      << "no menu at the click" << (shot("kiv-image-click"), "");
  EXPECT_TRUE(chosen) << "no U1N under '" << basic.toStdString() << "'";
  EXPECT_EQ(groups.size(), 5u) << "none, basic values, both mean groups, symmetry";
  char row[256] = {};
  ASSERT_TRUE(waitFor([&] {
    GetLabelFromIndex(image, ctrlNamed(image, "MEASTYPES"), 5, row);
    return std::string(row).find("U1N") != std::string::npos;
  })) << "row 5 reads '"
      << row << "'";
  shot("kiv-image-chosen");
  EXPECT_EQ(qxm::test::captionFaults(image), std::vector<std::string>{});
  {
    // The row now current opens its menu again at a click, like any other row.
    Answer again(true, [](QWidget *) { xdo({"key", "Escape"}); });
    clickOn(list->viewport(), list->visualItemRect(list->item(5)).center());
    EXPECT_TRUE(waitFor([&] { return again.seen == 1 && !QApplication::activePopupWidget(); }, 8000))
        << "no menu at a click on the current row";
  }
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(sim->command("get 2 hold 4905 2"), "ok 7 2560"); // 10.0.0.7
  EXPECT_EQ(sim->command("get 2 hold 6204 1"), "ok 258");    // U1N
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  EXPECT_EQ(text(tabPage(cconf, tab, pageOf(cconf, "CETHER", &tab)), ntp1), "10.0.0.7");
  closeNotebook(cconf, "OK");
}

// Text typed into a field is written however the user leaves the field: with Tab, with a
// click into another field, with a click on another page's tab, or with SAVE itself. Each way
// gets its own address in the Kiv's second NTP server, which the device then holds; a logic
// path's ON text left with Tab is written as typed, too.
TEST_F(Session, TextLeftWithoutReturnIsWhatSaveWrites) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  static int onRegister = 3100;
  struct Restore {
    ~Restore() {
      sim->command("set 2 hold 4905 0 0 0 0");
      sim->command("set 2 hold " + std::to_string(onRegister - 1) + " " + std::to_string('O' | 'N' << 8) + " 0 0 0");
    }
  } restore;
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int tab = 0;
  const int etherIndex = pageNamed(cconf, "CETHER", &tab);
  ASSERT_GE(etherIndex, 0);
  const int ether = tabPage(cconf, tab, etherIndex);
  const int ntp1 = ctrlNamed(ether, "NTP1"), ntp2 = ctrlNamed(ether, "NTP2");
  ASSERT_GT(ntp2, 0);
  int otherTab = 0;
  const int otherIndex = pageNamed(cconf, "CFLOAT", &otherTab);
  ASSERT_GE(otherIndex, 0);
  struct Way {
    const char *name;
    std::function<void()> leave;
  };
  const std::vector<Way> ways = {
      {"Tab",
       [] {
         xdo({"key", "Tab"});
       }},
      {"a click into another field", [&] { clickOn(qxm::ui::qt::controlWidget(ether, ntp1)); }},
      {"another page's tab", [&] { clickTab(cconf, otherTab, otherIndex); }},
      {"SAVE itself", [] {}},
  };
  int last = 4;
  for (const Way &way : ways) {
    ++last;
    const std::string address = "10.0.0." + std::to_string(last);
    if (activeTab(cconf, tab) != etherIndex)
      clickTab(cconf, tab, etherIndex);
    ASSERT_FALSE(HasFatalFailure());
    typeInto(qxm::ui::qt::controlWidget(ether, ntp2), address);
    ASSERT_FALSE(HasFatalFailure());
    way.leave();
    ASSERT_FALSE(HasFatalFailure()) << way.name;
    EXPECT_TRUE(waitFor([&] { return text(ether, ntp2) == address; }))
        << way.name << ": the page shows '" << text(ether, ntp2) << "'";
    shot("kiv-ntp2-left-" + std::to_string(last));
    saveWithMouse(cconf);
    ASSERT_FALSE(HasFatalFailure()) << way.name;
    EXPECT_EQ(sim->command("get 2 hold 4907 2"), "ok " + std::to_string(last) + " 2560")
        << way.name << ": the device does not hold " << address;
    EXPECT_EQ(text(ether, ntp2), address) << way.name << ": the page after SAVE";
  }
  // A logic path's ON text, left with Tab.
  const int logicIndex = pageNamed(cconf, "CLOGIC", &tab);
  ASSERT_GE(logicIndex, 0);
  clickTab(cconf, tab, logicIndex);
  ASSERT_FALSE(HasFatalFailure());
  const int logic = tabPage(cconf, tab, logicIndex);
  int path = 1;
  GetCtrlVal(logic, ctrlNamed(logic, "LS"), &path);
  onRegister = 3100 + 10 * (path - 1);
  const int on = ctrlNamed(logic, "ONSTR");
  typeInto(qxm::ui::qt::controlWidget(logic, on), "I1 high");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Tab"});
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(registerText(sim->command("get 2 hold " + std::to_string(onRegister - 1) + " 10")), "I1 high");
  EXPECT_EQ(text(logic, on), "I1 high");
  closeNotebook(cconf, "OK");
}

// The Kiv's analog slot pages: a lower output value typed on the analog-output page and an
// upper input point on the analog-input page, saved with the mouse: the device's slot blocks
// hold them (registers 2426 and 2444), and the next read shows them.
TEST_F(Session, TheKivAnalogPagesTakeTypedPointsAndTheDeviceKeepsThem) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Restore {
    ~Restore() {
      sim->command("set 2 hold 2425 0 8192");
      sim->command("set 2 hold 2443 16384");
    }
  } restore;
  ASSERT_EQ(sim->command("get 2 hold 2425 1"), "ok 0");
  ASSERT_EQ(sim->command("get 2 hold 2443 1"), "ok 16384");
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  const auto pageOf = [](int book, const std::string &name, int *tab) {
    for (const qxui::Control &c : qxui::findPanel(book)->controls)
      if (c.live() && c.kind == qxui::CtrlKind::Tab)
        for (std::size_t i = 0; i < tabData(book, c.id)->pages.size(); ++i)
          if (panelName(tabPage(book, c.id, static_cast<int>(i))) == name) {
            *tab = c.id;
            return static_cast<int>(i);
          }
    return -1;
  };
  int tab = 0;
  const int outIndex = pageOf(cconf, "CANOUT", &tab);
  ASSERT_GE(outIndex, 0) << "no analog-output page";
  clickTab(cconf, tab, outIndex);
  ASSERT_FALSE(HasFatalFailure());
  const int out = tabPage(cconf, tab, outIndex);
  typeNumber(out, "Y10", "5", 5.0f);
  ASSERT_FALSE(HasFatalFailure());
  shot("kiv-anout-typed");
  EXPECT_EQ(qxm::test::captionFaults(out), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(out), std::vector<std::string>{});
  const int inIndex = pageOf(cconf, "CANIN", &tab);
  ASSERT_GE(inIndex, 0) << "no analog-input page";
  clickTab(cconf, tab, inIndex);
  ASSERT_FALSE(HasFatalFailure());
  const int in = tabPage(cconf, tab, inIndex);
  typeNumber(in, "X12", "10", 10.0f);
  ASSERT_FALSE(HasFatalFailure());
  shot("kiv-anin-typed");
  EXPECT_EQ(qxm::test::captionFaults(in), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(in), std::vector<std::string>{});
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(sim->command("get 2 hold 2425 1"), "ok 4096"); // 5 mA of the output's 20 mA
  EXPECT_EQ(sim->command("get 2 hold 2443 1"), "ok 8192"); // 10 mA of the input's 20 mA
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  float shown = 0;
  const int outAgain = tabPage(cconf, tab, pageOf(cconf, "CANOUT", &tab));
  GetCtrlVal(outAgain, ctrlNamed(outAgain, "Y10"), &shown);
  EXPECT_FLOAT_EQ(shown, 5.0f);
  const int inAgain = tabPage(cconf, tab, pageOf(cconf, "CANIN", &tab));
  GetCtrlVal(inAgain, ctrlNamed(inAgain, "X12"), &shown);
  EXPECT_FLOAT_EQ(shown, 10.0f);
  clickTab(cconf, tab, 0);
  ASSERT_FALSE(HasFatalFailure());
  closeNotebook(cconf, "OK");
}

// The Kiv's logger pages: 60 days typed for the mean values t1, a mean value of t2 ticked
// with the mouse (U1N, the second of the device's fixed set; the first is empty), and on the meter-logger page Pin
// (HT); SAVE asks the logger question (the split changes), answered with the mouse, and the device holds the new split
// and lists.
TEST_F(Session, TheKivLoggerDurationAndListsChosenInTheWindowReachTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Restore {
    std::string block = sim->command("get 2 hold 4099 48"), interval = sim->command("get 2 hold 2630 1");
    ~Restore() {
      if (block.rfind("ok ", 0) == 0)
        sim->command("set 2 hold 4099 " + block.substr(3));
      if (interval.rfind("ok ", 0) == 0)
        sim->command("set 2 hold 2630 " + interval.substr(3));
    }
  } restore;
  ASSERT_EQ(sim->command("get 2 hold 4100 1"), "ok 3000");
  // Mean values t1 every 30 s: the split shows in days, 60 days are 667 pages.
  ASSERT_EQ(sim->command("set 2 hold 2630 30"), "ok");
  const int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int tab = 0;
  const int index = pageNamed(cconf, "CLOGGER", &tab);
  ASSERT_GE(index, 0) << "no logger page";
  clickTab(cconf, tab, index);
  ASSERT_FALSE(HasFatalFailure());
  const int logger = tabPage(cconf, tab, index);
  const int dur1 = ctrlNamed(logger, "DUR1"), mean = ctrlNamed(logger, "SOURCE22");
  ASSERT_GT(dur1, 0);
  ASSERT_GT(mean, 0);
  typeInto(qxm::ui::qt::controlWidget(logger, dur1), "60");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  double days = 0;
  // The whole pages nearest to 60 days hold 59.98 days.
  ASSERT_TRUE(waitFor([&] {
    GetCtrlVal(logger, dur1, &days);
    return days > 59.0 && days < 60.0;
  })) << "DUR1 holds "
      << days;
  clickOn(qxm::ui::qt::controlWidget(logger, mean));
  int ticked = 0;
  ASSERT_TRUE(waitFor([&] {
    GetCtrlVal(logger, mean, &ticked);
    return ticked == 1;
  })) << "the mean box of t2 not ticked"
      << (shot("kiv-logger-mean-click"), "");
  shot("kiv-logger-typed");
  EXPECT_EQ(qxm::test::captionFaults(logger), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(logger), std::vector<std::string>{});

  const int meterIndex = pageNamed(cconf, "CLOGMETER", &tab);
  ASSERT_GE(meterIndex, 0) << "no meter-logger page";
  clickTab(cconf, tab, meterIndex);
  ASSERT_FALSE(HasFatalFailure());
  const int meters = tabPage(cconf, tab, meterIndex);
  const int pin = ctrlNamed(meters, "E1");
  ASSERT_GT(pin, 0);
  clickOn(qxm::ui::qt::controlWidget(meters, pin));
  ASSERT_TRUE(waitFor([&] {
    GetCtrlVal(meters, pin, &ticked);
    return ticked == 1;
  })) << "Pin (HT) not ticked";
  shot("kiv-meter-logger-ticked");
  EXPECT_EQ(qxm::test::captionFaults(meters), std::vector<std::string>{});

  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(sim->command("get 2 hold 4100 1"), "ok 667");
  EXPECT_EQ(sim->command("get 2 hold 4113 1"), "ok 2"); // the mean list of t2: entry 2
  EXPECT_EQ(sim->command("get 2 hold 4125 1"), "ok 1"); // the meter list: Pin (HT)
  clickTab(cconf, tab, 0);
  ASSERT_FALSE(HasFatalFailure());
  closeNotebook(cconf, "OK");
}

// The Kiv clock popup from the device menu ("Einstellungen", "Echtzeituhr") follows the device
// clock; with the device's protection on, a year typed into it and saved asks for a login in a
// popup of its own, where the user types name and password: the device then holds the new year.
TEST_F(Session, TheKivClockTypedAndSavedWithALoginReachesTheDevice) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Restore {
    ~Restore() {
      sim->command("unpin 2");
      sim->command("set 2 hold 2019 0x5AA5 0");
    }
  } restore;
  ASSERT_EQ(sim->command("set 2 hold 2019 0xA55A 2"), "ok"); // protection on, user 1: the clock right
  ASSERT_TRUE(chooseDeviceMenuItem(2, 32, 621)) << "no clock item" << (shot("kiv-menu-clock"), "");
  const int clock = waitForShown("CCLOCK");
  ASSERT_GT(clock, 0) << "the clock popup is not shown" << describeShown();
  const auto number = [&](const char *name) {
    int v = 0;
    GetCtrlVal(clock, ctrlNamed(clock, name), &v);
    return v;
  };
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_TRUE(waitFor([&] { return number("YEAR") == local.tm_year + 1900; })) << "year " << number("YEAR");
  // The seconds move with the device clock.
  const int second = number("SEC");
  EXPECT_TRUE(waitFor([&] { return number("SEC") != second; }, 4000)) << "the popup does not follow the clock";
  shot("kiv-clock");
  EXPECT_EQ(qxm::test::captionFaults(clock), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(clock), std::vector<std::string>{});

  ASSERT_EQ(sim->command("pin 2 1549"), "ok"); // the clock holds what is written
  typeInto(qxm::ui::qt::controlWidget(clock, ctrlNamed(clock, "YEAR")), "2031");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Return"});
  ASSERT_TRUE(waitFor([&] { return number("YEAR") == 2031; })) << "YEAR holds " << number("YEAR");
  ASSERT_TRUE(logInThroughPopup("kiv-clock-login", "kolb6", "kolb6",
                                [&] { clickOn(qxm::ui::qt::controlWidget(clock, ctrlNamed(clock, "SAVE"))); }))
      << "no login popup after SAVE" << describeShown() << (shot("kiv-clock-save"), "");
  long held = 0;
  EXPECT_TRUE(waitFor([&] {
    held = simulatedCount(2, 1549);
    const std::time_t t = held;
    std::tm when{};
    localtime_r(&t, &when);
    return when.tm_year + 1900 == 2031;
  })) << "the device clock holds "
      << held;
  EXPECT_EQ(sim->command("get 2 hold 2120 3"), "ok 2 0 0"); // user 1 logged in
  clickOn(qxm::ui::qt::controlWidget(clock, ctrlNamed(clock, "OK")));
  EXPECT_TRUE(waitFor([&] {
    QWidget *w = qxm::ui::qt::panelWidget(clock);
    return !w || !w->isVisible();
  })) << "schliessen left the popup open";
}

// The Kiv's Modbus popup from the device menu (Einstellungen › Modbus): its address field and
// its rings lie one under the other, none over its neighbour, each beside its caption.
TEST_F(Session, TheKivModbusPopupsRingsLieApart) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(chooseDeviceMenuItem(2, 32, QStringLiteral("Modbus")))
      << "no Modbus item" << (shot("kiv-menu-modbus"), "");
  const int modbus = waitForShown("CMODB");
  ASSERT_GT(modbus, 0) << "the Modbus popup is not shown" << describeShown();
  waitFor([] { return false; }, 300);
  shot("kiv-modbus");
  EXPECT_EQ(qxm::test::controlsOverControls(modbus), std::vector<std::string>{});
  // The parity's items stay as built in every language (German here): the popup's language
  // table relabels its captions, not its list items.
  struct English {
    ~English() {
      int language = qxm::core::kLangEnglish;
      ApplicationEvent(42, &language);
    }
  } english;
  int german = qxm::core::kLangGerman;
  ApplicationEvent(42, &german);
  waitFor([] { return false; }, 300);
  shot("kiv-modbus-german");
  const char *const shown[] = {"none", "odd", "even"};
  for (int index = 0; index < 3; ++index) {
    char item[64] = {};
    GetLabelFromIndex(modbus, ctrlNamed(modbus, "PARITY"), index, item);
    EXPECT_STREQ(item, shown[index]) << "parity item " << index;
  }
  checkLayout(modbus, "kiv-modbus");
  clickOn(qxm::ui::qt::controlWidget(modbus, ctrlNamed(modbus, "OK")));
  EXPECT_TRUE(waitFor([&] {
    QWidget *w = qxm::ui::qt::panelWidget(modbus);
    return !w || !w->isVisible();
  })) << "schliessen left the popup open";
}

// A file saved under a plain name, as a user types one into the save dialog: the dialog adds
// its filter's extension, and the file plug-in writes it; no error box comes up. The device's
// parameters and the whole system alike.
TEST_F(Session, AFileSavedUnderAPlainNameGetsTheFiltersExtension) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int *item;
    const char *name;
  };
  for (const Case &c : {Case{&MAIN_FILE_PAR_SAVE, "ostra1"}, Case{&MAIN_FILE_SYSTEM_SAVE, "anlage1"}}) {
    // The Ostra is the current device, chosen with a click in the tree.
    SetActivePanel(mainPanel);
    clickAt(itemPoint(itemAt(1)));
    ASSERT_TRUE(waitFor([] { return systemBusInfo.entries[BusIndex].BusAddr == 1; }));
    QString folder;
    std::string error;
    Answer save(
        false,
        [&](QWidget *d) {
          auto *dialog = qobject_cast<QFileDialog *>(d);
          folder = dialog->directory().absolutePath();
          shot(std::string("save-dialog-") + c.name);
          typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), c.name);
          xdo({"key", "Return"});
        },
        15000, [](QWidget *d) { return qobject_cast<QFileDialog *>(d) != nullptr; });
    // Any other box that comes up is the error the save must not give.
    Answer errorBox(
        false,
        [&](QWidget *d) {
          for (QLabel *l : d->findChildren<QLabel *>())
            error += l->text().toStdString() + " ";
          shot(std::string("save-error-") + c.name);
          pressButton(d, {"OK", "Close", "Schliessen"});
        },
        20000, [](QWidget *d) { return qobject_cast<QFileDialog *>(d) == nullptr; });
    chooseMenu(*c.item);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return save.seen == 1 && !QApplication::activeModalWidget(); }, 15000))
        << c.name << ": the save dialog was not answered" << (shot("save-dialog-unanswered"), "");
    waitFor([&] { return errorBox.seen > 0; }, 1000);
    EXPECT_EQ(error, "") << c.name;
    const fs::path written = fs::path(folder.toStdString()) / (std::string(c.name) + ".txt");
    EXPECT_TRUE(fs::exists(written)) << written;
    // (A system file's folder of device files bears its name without the extension.)
    EXPECT_FALSE(fs::is_regular_file(fs::path(folder.toStdString()) / c.name)) << c.name << " without its extension";
  }
}

// Help › Contents on a desktop whose opener finds no browser (an xdg-open that gives up, as
// the real one does without a browser): a message says so and names the help's page; OK
// closes it.
TEST_F(Session, HelpContentsWithoutABrowserSaysWhereThePageLies) {
  struct RestorePath {
    std::string path;
    ~RestorePath() { setenv("PATH", path.c_str(), 1); }
  } restore{getenv("PATH") ? getenv("PATH") : ""};
  openerFirstOnPath("nobrowser", 4);
  std::string told;
  Answer box(
      false,
      [&](QWidget *dialog) {
        if (auto *b = qobject_cast<QMessageBox *>(dialog))
          told = b->text().toStdString();
        shot("help-contents-without-browser");
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
          if (b->isVisible()) {
            clickOn(b);
            break;
          }
      },
      8000);
  chooseMenu(M_HELP_START);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(waitFor([&] { return box.seen == 1; }, 8000)) << "nothing told that no browser opened the help";
  EXPECT_NE(told.find("index.html"), std::string::npos) << "the message reads '" << told << "'";
  EXPECT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST_F(Session, InterfaceSettingsCancelChangesNothing) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const int devices = systemBusInfo.count;
  const std::size_t items = deviceItems().size();
  const std::vector<int> open = shownPanels();
  Answer cancel(
      false,
      [](QWidget *dialog) {
        pressButton(dialog, {"Cancel", "Abbrechen"});
      },
      8000);
  chooseMenu(M_OPT_INT_SET);
  ASSERT_TRUE(waitFor([&] { return cancel.seen == 1 && !QApplication::activeModalWidget(); }, 8000));
  waitFor([] { return false; }, 200);
  EXPECT_EQ(systemBusInfo.count, devices);
  EXPECT_EQ(deviceItems().size(), items);
  EXPECT_EQ(shownPanels(), open);
}

int splashDiscards = 0;
int discardOnTick(int panel, int, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK) {
    ++splashDiscards;
    DiscardPanel(panel);
  }
  return 0;
}

TEST_F(Session, APopupOutlivesThePanelItCovers) {
  // A panel whose timer closes it while a message popup over it waits for the user.
  const int panel = NewPanel(0, "Splash", 200, 200, 100, 200);
  const int timer = NewCtrl(panel, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(panel, timer, ATTR_INTERVAL, 0.1);
  SetCtrlAttribute(panel, timer, ATTR_CALLBACK_FUNCTION_POINTER, discardOnTick);
  DisplayPanel(panel);
  SetActivePanel(panel);
  ASSERT_TRUE(waitFor([&] { return qxm::ui::qt::panelWidget(panel) && qxm::ui::qt::panelWidget(panel)->isVisible(); }));
  splashDiscards = 0;
  Answer ok(false, [](QWidget *) {
    // Answered only after the panel under it has gone.
    waitFor([] { return splashDiscards > 0; }, 3000);
    xdo({"key", "Return"});
  });
  MessagePopup("Language", "Language Files not found");
  EXPECT_EQ(ok.seen, 1);
  EXPECT_EQ(splashDiscards, 1);
}

TEST_F(Session, EveryOstraPageInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  // The device page's Modbus columns (X4, X8): the address field and four rings each.
  walkNotebook(1, "CCONF", "OK", "", {"CDEVINFO"});
}

TEST_F(Session, EveryKivPageInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkNotebook(2, "CCONF", "OK");
}

// The Kiv with the recorder option and logic path 1 triggering the recorder: every page of its
// notebook, the recorder page among them, in the real window; on the recorder page a click on
// a recorder's box is undone at once (the page only displays) and a click on a path box brings
// up the logic page.
TEST_F(Session, TheKivRecorderPageInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  struct Restore {
    ~Restore() {
      sim->command("set 2 hold 3 243");
      sim->command("set 2 hold 3803 0");
    }
  } restore;
  ASSERT_EQ(sim->command("set 2 hold 3 251"), "ok"); // options 0x00FB
  ASSERT_EQ(sim->command("set 2 hold 3803 32"), "ok");
  walkNotebook(2, "CCONF", "OK", "-recorder");
  ASSERT_FALSE(HasFatalFailure());
  const int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  // The notebook's tab control (the frame's canvas became it).
  int tab = 0;
  for (const qxui::Control &c : qxui::findPanel(cconf)->controls)
    if (c.live() && c.kind == qxui::CtrlKind::Tab)
      tab = c.id;
  ASSERT_GT(tab, 0);
  int recorder = -1, logic = -1;
  for (std::size_t i = 0; i < tabData(cconf, tab)->pages.size(); ++i) {
    const std::string name = panelName(tabPage(cconf, tab, static_cast<int>(i)));
    recorder = name == "CDISTURB" ? static_cast<int>(i) : recorder;
    logic = name == "CLOGIC" ? static_cast<int>(i) : logic;
  }
  ASSERT_GE(recorder, 0) << "no recorder tab";
  ASSERT_GE(logic, 0);
  clickTab(cconf, tab, recorder);
  ASSERT_FALSE(HasFatalFailure());
  const int page = tabPage(cconf, tab, recorder);
  const auto value = [&](const char *name) {
    int v = -1;
    GetCtrlVal(page, ctrlNamed(page, name), &v);
    return v;
  };
  EXPECT_EQ(value("L1"), 1);
  EXPECT_EQ(value("L2"), 0);
  shot("kiv-recorder");
  clickOn(qxm::ui::qt::controlWidget(page, ctrlNamed(page, "ACTIVE1")));
  waitFor([] { return false; }, 300);
  EXPECT_EQ(value("ACTIVE1"), 0);
  QWidget *box = qxm::ui::qt::controlWidget(page, ctrlNamed(page, "ACTIVE1"));
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(qobject_cast<QAbstractButton *>(box)->isChecked());
  clickOn(qxm::ui::qt::controlWidget(page, ctrlNamed(page, "L3")));
  EXPECT_TRUE(waitFor([&] { return activeTab(cconf, tab) == logic; })) << "the logic page did not come up";
  closeNotebook(cconf, "OK");
}

// The Kiv's logic and display pages in the real window: the ON text of the path the logic page
// shows typed there and the refresh interval typed on display 1's page, saved with the mouse,
// are in the device (registers 3100 + 10 per path and 4402) and come back with the next read.
TEST_F(Session, TheKivLogicAndDisplayPagesTakeTypedValues) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  static int onRegister = 3100; // of the path shown
  struct Restore {
    ~Restore() {
      sim->command("set 2 hold " + std::to_string(onRegister - 1) + " " + std::to_string('O' | 'N' << 8) + " 0 0 0");
      sim->command("set 2 hold 4401 " + std::to_string(100 | 100 << 8));
    }
  } restore;
  int cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  int tab = 0;
  for (const qxui::Control &c : qxui::findPanel(cconf)->controls)
    if (c.live() && c.kind == qxui::CtrlKind::Tab)
      tab = c.id;
  ASSERT_GT(tab, 0);
  const auto pageOf = [&](const std::string &name, int type) {
    for (std::size_t i = 0; i < tabData(cconf, tab)->pages.size(); ++i) {
      const int page = tabPage(cconf, tab, static_cast<int>(i));
      int t = 0;
      if (panelName(page) == name && (type < 0 || (GetCtrlVal(page, ctrlNamed(page, "DISPLAYTYPE"), &t), t == type)))
        return static_cast<int>(i);
    }
    return -1;
  };
  const int logic = pageOf("CLOGIC", -1), display = pageOf("CDISPLAY", 0);
  ASSERT_GE(logic, 0);
  ASSERT_GE(display, 0);
  clickTab(cconf, tab, logic);
  ASSERT_FALSE(HasFatalFailure());
  int page = tabPage(cconf, tab, logic);
  int path = 1;
  GetCtrlVal(page, ctrlNamed(page, "LS"), &path);
  onRegister = 3100 + 10 * (path - 1);
  const int on = ctrlNamed(page, "ONSTR");
  typeInto(qxm::ui::qt::controlWidget(page, on), "Pumpe");
  xdo({"key", "Return"});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(waitFor([&] { return text(page, on) == "Pumpe"; })) << "ONSTR holds '" << text(page, on) << "'";
  shot("kiv-logic-typed");
  clickTab(cconf, tab, display);
  ASSERT_FALSE(HasFatalFailure());
  page = tabPage(cconf, tab, display);
  const int rate = ctrlNamed(page, "REFRATE");
  typeInto(qxm::ui::qt::controlWidget(page, rate), "2.5");
  xdo({"key", "Return"});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(waitFor([&] {
    double v = 0;
    GetCtrlVal(page, rate, &v);
    return v > 2.49 && v < 2.51;
  })) << "the refresh interval was not taken";
  shot("kiv-display-typed");
  saveWithMouse(cconf);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(registerText(sim->command("get 2 hold " + std::to_string(onRegister - 1) + " 10")), "Pumpe");
  EXPECT_EQ(sim->command("get 2 hold 4401 1"), "ok " + std::to_string(100 | 25 << 8));
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  cconf = openNotebook(2, "CCONF");
  ASSERT_GT(cconf, 0);
  page = tabPage(cconf, tab, logic);
  EXPECT_EQ(text(page, ctrlNamed(page, "ONSTR")), "Pumpe");
  closeNotebook(cconf, "OK");
}

TEST_F(Session, EveryPaviPageInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkNotebook(4, "CCONF", "OK");
}

TEST_F(Session, TheDisplayUnitsPageInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkNotebook(5, "PARS", "CLOSE");
}

// The display unit's page: started, each controller's row (values, colour, the button that
// picks its trend) lies whole left of the pane's border, in the real window's fonts too.
TEST_F(Session, TheDisplayUnitsControllerRowsFitTheirPane) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const auto visu = [] {
    for (int p : shownPanels())
      if (panelName(p) == "VISU")
        return p;
    return 0;
  };
  if (!visu()) {
    // The unit's menu holds the visualisation as an item of its own (word 52).
    QTreeWidgetItem *item = itemAt(5);
    ASSERT_NE(item, nullptr);
    const QString visuText = QString::fromLatin1(sprachGetWord(52));
    bool chosen = false;
    Answer pick(true, [&](QWidget *w) {
      auto *menu = static_cast<QMenu *>(w);
      for (QAction *a : menu->actions())
        if (!chosen && a->isEnabled() && !a->menu() && a->text().remove(QLatin1Char('&')) == visuText) {
          clickOn(menu, menu->actionGeometry(a).center());
          chosen = true;
        }
      if (!chosen)
        xdo({"key", "Escape"});
    });
    clickAt(itemPoint(item), 3);
    ASSERT_TRUE(waitFor([&] { return pick.seen == 1 && !QApplication::activePopupWidget(); }, 8000));
    ASSERT_TRUE(chosen) << "no visualisation in the display unit's menu";
  }
  int page = 0;
  ASSERT_TRUE(waitFor([&] { return (page = visu()) > 0; })) << describeShown();
  clickOn(qxm::ui::qt::controlWidget(page, ctrlNamed(page, "START")));
  const int border = ctrlNamed(page, "SPLITTER_2");
  ASSERT_GT(border, 0);
  QWidget *pane = qxm::ui::qt::controlWidget(page, border);
  ASSERT_NE(pane, nullptr);
  // The rows come with the first reading: three controllers, each with its trend button.
  std::vector<QWidget *> rows;
  ASSERT_TRUE(waitFor(
      [&] {
        rows.clear();
        for (QWidget *w : qxm::ui::qt::panelWidget(page)->findChildren<QWidget *>())
          if (w->isVisible() && w->property("qxCtrl").isValid() && w->property("qxPanel").toInt() == page &&
              w->geometry().left() < pane->geometry().left() && w->geometry().top() > 60 && w->geometry().top() < 600 &&
              w->property("qxCtrl").toInt() != ctrlNamed(page, "SPLITTDEVICES"))
            rows.push_back(w);
        return rows.size() >= 9;
      },
      10000))
      << rows.size() << " controls in the rows" << (shot("unit5-visu-rows"), "");
  // The rows stand at the start; the values and traces come with the timer's readings. The
  // picture waits for two of them, so the graph draws a line and not a dot.
  const int mainGraph = ctrlNamed(page, "GRAPH");
  const auto drawn = [&] {
    const qxui::Control *c = qxui::findControl(page, mainGraph, nullptr);
    const auto *g = c ? c->as<qxui::GraphData>() : nullptr;
    return g && !g->plots.empty() && g->plots.front().y.size() >= 2;
  };
  EXPECT_TRUE(waitFor(drawn, 10000)) << "no trace drawn" << (shot("unit5-visu-unread"), "");
  for (int n : {1, 2, 5}) {
    double ist = 0;
    GetCtrlVal(page, ctrlNamed(page, "IST" + std::to_string(n)), &ist);
    EXPECT_NE(ist, 0.0) << "controller " << n << " reads 0.0";
  }
  shot("unit5-visu-started");
  for (QWidget *w : rows)
    EXPECT_LE(w->geometry().right(), pane->geometry().left())
        << "control " << w->property("qxCtrl").toInt() << " runs past the pane: " << w->geometry().right() << " > "
        << pane->geometry().left();
  // The graphs' splitter follows the mouse: dragged down, it opens the upper graph above it.
  const int split = ctrlNamed(page, "SPLITTER"), upper = ctrlNamed(page, "GRAPH2");
  QWidget *handle = qxm::ui::qt::controlWidget(page, split);
  ASSERT_NE(handle, nullptr);
  int before = 0;
  GetCtrlAttribute(page, split, ATTR_TOP, &before);
  const QPoint from = handle->mapToGlobal(QPoint(handle->width() / 2, handle->height() / 2));
  const std::string x = std::to_string(from.x());
  xdo({"mousemove", x, std::to_string(from.y()), "mousedown", "1"});
  for (int dy = 40; dy <= 200; dy += 40)
    xdo({"sleep", "0.05", "mousemove", x, std::to_string(from.y() + dy)});
  xdo({"sleep", "0.05", "mouseup", "1"});
  int after = 0, shown = 0;
  EXPECT_TRUE(waitFor([&] {
    GetCtrlAttribute(page, split, ATTR_TOP, &after);
    GetCtrlAttribute(page, upper, ATTR_VISIBLE, &shown);
    return after >= before + 150 && shown == 1;
  })) << "the splitter stays at "
      << after << " (was " << before << "), the upper graph shown " << shown << (shot("unit5-visu-split"), "");
  QWidget *graph = qxm::ui::qt::controlWidget(page, upper);
  EXPECT_TRUE(waitFor([&] { return graph && graph->isVisible() && graph->height() >= 100; }))
      << "the upper graph is not on the screen";
  shot("unit5-visu-split");
  clickOn(qxm::ui::qt::controlWidget(page, closeButton(page)));
  EXPECT_TRUE(waitFor([&] {
    QWidget *w = qxm::ui::qt::panelWidget(page);
    return !w || !w->isVisible();
  })) << "the visualisation stays after its button";
}

TEST_F(Session, EveryOstraVisualisationInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkVisualisations(1);
}

// The Sorn pages that stand: the I/O pages (their menu texts are words 581 and "584, 585").
TEST_F(Session, TheSornIoVisualisationsInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const std::string digital = std::string(sprachGetWord(584)) + ", " + sprachGetWord(585);
  walkVisualisations(3, {sprachGetWord(581), digital}, "-io");
}

// The Kiv visualisations that have landed, by their texts in the device's visualisation menu
// (the harmonics pages: word 1560, and it with ", Max"; the meters 362, the mean values 358;
// the logic page 514, the analog and digital I/O pages "580, 581" and "584, 585"; the
// instantaneous values 609 and their minima and maxima "609, Min / Max"; the free values 837).
std::vector<std::string> kivVisualisations() {
  const std::string harmonics = sprachGetWord(1560), meas = sprachGetWord(609);
  const auto pair = [](int a, int b) { return std::string(sprachGetWord(a)) + ", " + sprachGetWord(b); };
  return {harmonics,
          harmonics + ", Max",
          sprachGetWord(362),
          sprachGetWord(358),
          sprachGetWord(514),
          pair(580, 581),
          pair(584, 585),
          meas,
          meas + ", Min / Max",
          sprachGetWord(837)};
}

TEST_F(Session, EveryKivVisualisationInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkVisualisations(2, kivVisualisations());
}

TEST_F(Session, EveryPaviVisualisationInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkVisualisations(4);
}

// The Sorn meters page from the device menu ("Visualisierung", "Zähler"): START clicked, the
// counts read every 5 s; a count typed into meter 2's field ticks its set box and stays while
// the page reads on; SET, with the login typed into its popup, writes it to the device.
TEST_F(Session, SornMetersPageTakesATypedCount) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(itemAt(3), nullptr) << "no Sorn device in the tree";
  ASSERT_TRUE(chooseDeviceMenuItem(3, 52, 362)) << "no meters item" << (shot("sorn-menu"), "");
  const int panel = waitForShown("VMETERS");
  ASSERT_GT(panel, 0) << "the meters page is not shown" << describeShown();
  int a = 0;
  GetPanelHandleFromTabPage(panel, ctrlNamed(panel, "TAB"), 0, &a);
  ASSERT_GT(a, 0);
  clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "START")));
  const auto count = [&](const char *name) {
    double v = 0;
    GetCtrlVal(a, ctrlNamed(a, name), &v);
    return v;
  };
  ASSERT_TRUE(waitFor([&] { return count("E1") > 0; }, 8000)) << "START read nothing" << (shot("sorn-start"), "");
  const double first = count("E1");
  ASSERT_TRUE(waitFor([&] { return count("E1") != first; }, 10000)) << "no new reading within 10 s";
  typeNumber(a, "E2", "4321", 4321.0f);
  ASSERT_FALSE(HasFatalFailure());
  int ticked = 0;
  GetCtrlVal(a, ctrlNamed(a, "S2"), &ticked);
  EXPECT_EQ(ticked, 1);
  // The next reading leaves the typed count where it is.
  const double later = count("E1");
  ASSERT_TRUE(waitFor([&] { return count("E1") != later; }, 10000)) << "no new reading within 10 s";
  EXPECT_EQ(count("E2"), 4321.0);
  shot("sorn-meters-typed");
  EXPECT_EQ(qxm::test::captionFaults(panel), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::captionFaults(a), std::vector<std::string>{});
  // SET asks for a login in a popup of its own: name and password typed, OK clicked. The
  // device then holds the typed count in meter 2's registers and counts on from there.
  ASSERT_TRUE(logInThroughPopup("sorn-meters-login", "wibo", "wibo",
                                [&] { clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "METERSET"))); }))
      << "no login popup in front after SET" << describeShown() << (shot("sorn-meters-set"), "");
  // The page's window is in front again.
  EXPECT_TRUE(waitFor([&] { return qxm::ui::qt::panelWidget(panel)->window()->isActiveWindow(); }))
      << (shot("sorn-meters-after-login"), "");
  long held = 0;
  EXPECT_TRUE(waitFor([&] {
    held = simulatedCount(3, 283);
    return held >= 4321 && held < 4400;
  })) << "meter 2 counts "
      << held;
  EXPECT_TRUE(waitFor([&] {
    int box = 1;
    GetCtrlVal(a, ctrlNamed(a, "S2"), &box);
    return box == 0;
  })) << "the set box stays ticked";
  clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "CLOSE")));
  ASSERT_TRUE(waitFor([&] {
    for (int p : shownPanels())
      if (p == panel)
        return false;
    return true;
  })) << "CLOSE left the page open";
}

// The Sorn notebook clicked through; on its input page a current transformer's rating typed
// gives its range end at the delivery's 50 % overrange, and the meter pages' second tab
// (meters 17 to 32) shows. The device asks for a login to save: the notebook is closed unsaved.
TEST_F(Session, TheSornInputAndMeterPagesInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkNotebook(3, "CCONF", "OK");
  ASSERT_FALSE(HasFatalFailure());
  const int cconf = openNotebook(3, "CCONF");
  ASSERT_GT(cconf, 0);
  const int tab = ctrlNamed(cconf, "TAB");
  clickTab(cconf, tab, 1);
  ASSERT_FALSE(HasFatalFailure());
  const int meas = tabPage(cconf, tab, 1);
  typeNumber(meas, "IRPRIM", "150", 150.0f);
  ASSERT_FALSE(HasFatalFailure());
  float end = 0;
  ASSERT_TRUE(waitFor([&] {
    GetCtrlVal(meas, ctrlNamed(meas, "IMPRIM"), &end);
    return end == 225.0f;
  })) << "the range end shows "
      << end;
  shot("sorn-input-typed");
  clickTab(cconf, tab, 3);
  ASSERT_FALSE(HasFatalFailure());
  const int meters = tabPage(cconf, tab, 3);
  const int inner = ctrlNamed(meters, "TAB");
  clickTab(meters, inner, 1);
  ASSERT_FALSE(HasFatalFailure());
  const int b = tabPage(meters, inner, 1);
  QWidget *bw = nullptr;
  ASSERT_TRUE(waitFor([&] { return (bw = qxm::ui::qt::panelWidget(b)) && bw->isVisible(); }))
      << "meters 17 to 32 are not shown";
  shot("sorn-meters-17-32");
  EXPECT_EQ(qxm::test::captionFaults(b), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(b), std::vector<std::string>{});
  closeNotebook(cconf, "OK");
}

// The Sorn measured-values and mean-values pages (menu words 609 and 358).
TEST_F(Session, SornMeasuredAndMeanValuesInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  int walked = 0;
  walkVisualisations(3, {sprachGetWord(609), sprachGetWord(358)}, "-values", &walked);
  EXPECT_EQ(walked, 2);
}

// The Sorn float-list, limit and logic pages (menu words 837, 234 and 514): each one is in the
// device's menu, opens, starts and reads.
TEST_F(Session, SornFloatListLimitAndLogicPagesInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  int walked = 0;
  walkVisualisations(3, {sprachGetWord(837), sprachGetWord(234), sprachGetWord(514)}, "-other", &walked);
  EXPECT_EQ(walked, 3);
}

// The Sorn I/O pages of the notebook: on "I/O 1,2" a filter time typed into the first analog
// output beyond its range comes back as the control's limit; on "I/O 3,4" the direction button
// clicked turns the output at I/O 4 into an input on the same slot. Each page written to the
// screenshots, its captions checked.
TEST_F(Session, TheSornIoPagesTakeATypedValueAndTheDirectionButton) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const int book = openNotebook(3, "CCONF");
  ASSERT_GT(book, 0);
  const int tab = ctrlNamed(book, "TAB");
  const auto controlOn = [](int page, int top, const std::string &name) {
    for (int h : qxui::panelHandles()) {
      const qxui::Panel *p = qxui::findPanel(h);
      int t = -1;
      GetPanelAttribute(h, ATTR_TOP, &t);
      if (p && p->parent == page && t == top && panelName(h) == name)
        return h;
    }
    return 0;
  };
  clickTab(book, tab, 6);
  ASSERT_FALSE(HasFatalFailure());
  const int io12 = tabPage(book, tab, 6);
  const int out1 = controlOn(io12, 10, "CANOUT");
  ASSERT_GT(out1, 0) << describeShown();
  typeNumber(out1, "FILT", "70000", 60000.0f);
  ASSERT_FALSE(HasFatalFailure());
  shot("sorn-io12-typed");
  EXPECT_EQ(qxm::test::captionFaults(io12), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(out1), std::vector<std::string>{});
  clickTab(book, tab, 7);
  ASSERT_FALSE(HasFatalFailure());
  const int io34 = tabPage(book, tab, 7);
  const int out4 = controlOn(io34, 260, "CDOUT");
  ASSERT_GT(out4, 0) << describeShown();
  clickOn(qxm::ui::qt::controlWidget(out4, ctrlNamed(out4, "SETIN")));
  int in4 = 0;
  ASSERT_TRUE(waitFor([&] { return (in4 = controlOn(io34, 260, "CDIN")) > 0; }))
      << "no input on the slot" << (shot("sorn-no-input"), "");
  QWidget *w = nullptr;
  ASSERT_TRUE(waitFor([&] { return (w = qxm::ui::qt::panelWidget(in4)) && w->isVisible(); }));
  shot("sorn-io34-input");
  EXPECT_EQ(qxm::test::captionFaults(io34), std::vector<std::string>{});
  EXPECT_EQ(qxm::test::labelOverlaps(in4), std::vector<std::string>{});
  clickTab(book, tab, 8);
  ASSERT_FALSE(HasFatalFailure());
  shot("sorn-io56");
  EXPECT_EQ(qxm::test::captionFaults(tabPage(book, tab, 8)), std::vector<std::string>{});
  // Closed without saving: the device keeps its output.
  closeNotebook(book, "OK");
}

// The Sorn connection label from the device menu ("Drucken", "Schild drucken": words 26 and
// 983): an offset typed below 5 mm comes back as 5, a click on the font slide redraws the
// preview at once, and "drucken" closes the page and, with no printer, writes the label as a
// PDF into the data folder's Print folder (no desktop program opens it here).
TEST_F(Session, TheSornLabelPageInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(chooseDeviceMenuItem(3, 26, 983)) << "no label item" << (shot("sorn-label-menu"), "");
  const int panel = waitForShown("CLABEL");
  ASSERT_GT(panel, 0) << "the label page is not shown" << describeShown();
  shot("sorn-label");
  checkLayout(panel, "sorn-label");
  typeNumber(panel, "HOROFFSET", "3", 5.0f);
  ASSERT_FALSE(HasFatalFailure());
  const qxui::CanvasData *canvas =
      qxui::findControl(panel, ctrlNamed(panel, "CANVAS"), nullptr)->as<qxui::CanvasData>();
  ASSERT_FALSE(canvas->ops.empty());
  const qxui::ImageRef before = canvas->ops.back().image;
  QWidget *slide = qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "SIZE"));
  ASSERT_NE(slide, nullptr);
  double size = 0, asked = 0;
  GetCtrlVal(panel, ctrlNamed(panel, "SIZE"), &asked);
  clickOn(slide, QPoint(slide->width() * 9 / 10, slide->height() / 2));
  // The label takes the larger font as far as its texts still fit inside the cut marks; the
  // slide then shows the size the label is drawn at, never more than was asked.
  ASSERT_TRUE(waitFor([&] {
    GetCtrlVal(panel, ctrlNamed(panel, "SIZE"), &size);
    return size > asked && size < 140;
  })) << "the font slide holds "
      << size << " (before " << asked << ")";
  EXPECT_TRUE(waitFor([&] { return canvas->ops.back().image != before; })) << "the preview was not redrawn";
  shot("sorn-label-larger");
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "OK")));
    GTEST_SKIP() << "a printer exists: printing would show the print dialog";
  }
  // No desktop program may open the PDF while this session runs: an xdg-open that does
  // nothing stands first on the path.
  const std::string path = getenv("PATH") ? getenv("PATH") : "";
  openerFirstOnPath("bin", 0);
  // After the printout a message tells where the PDF went; OK closes it.
  std::string told;
  Answer where(
      false,
      [&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
          told = box->text().toStdString();
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
          if (b->isVisible()) {
            clickOn(b);
            break;
          }
      },
      30000);
  clickOn(qxm::ui::qt::controlWidget(panel, ctrlNamed(panel, "PRINTGDI")));
  std::vector<fs::path> pdfs;
  const bool written = waitFor([&] {
    pdfs.clear();
    std::error_code ec;
    for (const auto &e : fs::recursive_directory_iterator(data->path(), ec))
      if (e.path().extension() == ".pdf" && e.path().parent_path().filename() == "Print")
        pdfs.push_back(e.path());
    return !pdfs.empty();
  });
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(written) << "no PDF in the Print folder" << describeShown();
  EXPECT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].filename().string().rfind("Sorn ", 0), 0u) << pdfs[0]; // named after the device
  ASSERT_TRUE(waitFor([&] { return where.seen == 1 && !QApplication::activeModalWidget(); }, 30000))
      << "no message where the PDF went" << describeShown();
  EXPECT_NE(told.find(pdfs[0].filename().string()), std::string::npos) << told;
  EXPECT_TRUE(waitFor([&] {
    QWidget *w = qxm::ui::qt::panelWidget(panel);
    return !w || !w->isVisible();
  })) << "drucken left the page open";
}

// Every page of the Sorn notebook, then its logic page's delay popup opened with the mouse, a
// delay typed into it and taken with OK: the page shows it.
TEST_F(Session, EverySornPageAndTheDelayPopupInTheRealWindow) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  walkNotebook(3, "CCONF", "OK");
  ASSERT_FALSE(HasFatalFailure());
  const int cconf = openNotebook(3, "CCONF");
  ASSERT_GT(cconf, 0);
  const int tab = ctrlNamed(cconf, "TAB");
  ASSERT_GT(tab, 0);
  clickTab(cconf, tab, 5);
  ASSERT_FALSE(HasFatalFailure());
  const int logic = tabPage(cconf, tab, 5);
  ASSERT_EQ(panelName(logic), "CLOGIC");
  clickOn(qxm::ui::qt::controlWidget(logic, ctrlNamed(logic, "DELAY1")));
  const int popup = waitForShown("CLOGICT");
  ASSERT_GT(popup, 0) << "the delay popup is not shown" << describeShown();
  typeInto(qxm::ui::qt::controlWidget(popup, ctrlNamed(popup, "DELAYON")), "2.5");
  ASSERT_FALSE(HasFatalFailure());
  xdo({"key", "Tab"});
  shot("sorn-delays-typed");
  EXPECT_EQ(qxm::test::captionFaults(popup), std::vector<std::string>{});
  clickOn(qxm::ui::qt::controlWidget(popup, ctrlNamed(popup, "OK")));
  const int shown = ctrlNamed(logic, "STRTONOFF1");
  ASSERT_TRUE(waitFor([&] { return text(logic, shown).rfind("    2.5 s", 0) == 0; }))
      << "the page shows '" << text(logic, shown) << "'";
  shot("sorn-logic-delay");
  closeNotebook(cconf, "OK");
}

// The Sorn notebook's float-map, LED and display pages in the real window: an LED designation
// typed keeps its first 31 characters, a refresh time typed on the display page comes back as
// typed; then every page of the notebook is clicked through.
TEST_F(Session, TheSornLedAndDisplayPagesTakeWhatIsTyped) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  const int cconf = openNotebook(3, "CCONF");
  ASSERT_GT(cconf, 0);
  const int tab = ctrlNamed(cconf, "TAB");
  constexpr int kDisplay = 9, kLeds = 11;
  clickTab(cconf, tab, kLeds);
  ASSERT_FALSE(HasFatalFailure());
  const int leds = tabPage(cconf, tab, kLeds);
  const int field = ctrlNamed(leds, "STRLEDB");
  ASSERT_GT(field, 0);
  const std::string typed = "Feed pump of boiler house two, east";
  typeInto(qxm::ui::qt::controlWidget(leds, field), typed);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(waitFor([&] { return text(leds, field) == typed.substr(0, 31); }))
      << "LED B holds '" << text(leds, field) << "'" << (shot("sorn-led-typed"), "");
  shot("sorn-led-typed");

  clickTab(cconf, tab, kDisplay);
  ASSERT_FALSE(HasFatalFailure());
  const int display = tabPage(cconf, tab, kDisplay);
  const int par = tabPage(display, ctrlNamed(display, "TAB"), 0);
  typeNumber(par, "REFRATE", "0.7", 0.7f);
  ASSERT_FALSE(HasFatalFailure());
  shot("sorn-display-typed");
  closeNotebook(cconf, "OK");
  ASSERT_FALSE(HasFatalFailure());
  walkNotebook(3, "CCONF", "OK");
}

// On every notebook, with real X input: on each page a number or text is typed and the field
// left by the next of the ways a user has (Return, Tab, Shift+Tab, a click into another field,
// a click on another tab, SAVE, Next, a menu command, F1), the ways going round over the pages
// so that each is used on every family. Right after leaving, the record holds what the field
// shows; after SAVE and a new read every field shows what it showed before the write.
TEST_F(Session, AFieldLeftAnyWayOnEveryPageIsWhatSaveWrites) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  openerFirstOnPath("leaving-bin", 0); // the help F1 brings up opens nothing
  enum Way { Return, Tab, ShiftTab, ClickField, ClickTab, Save, Next, Menu, Help, Ways };
  static const char *const names[] = {
      "Return",         "Tab", "Shift+Tab", "a click into another field", "a click on another tab", "SAVE", "Next",
      "a menu command", "F1"};
  struct Family {
    int unit;
    const char *close;
  };
  for (const Family &f : {Family{1, "OK"}, Family{2, "OK"}, Family{3, "OK"}, Family{4, "OK"}, Family{5, "CLOSE"}}) {
    SCOPED_TRACE("unit " + std::to_string(f.unit));
    int book = openNotebook(f.unit, "the notebook");
    ASSERT_GT(book, 0);
    // The SornX here is protected (its write asks for a login): its fields are left and held
    // against the record here, its write and read-back are the headless property's.
    const bool writes = f.unit != 3;
    const auto save = [](int panel) { saveWithMouse(panel); };
    int tab = 0;
    for (const qxui::Control &c : qxui::findPanel(book)->controls)
      if (c.live() && c.kind == qxui::CtrlKind::Tab)
        tab = c.id;
    const int pages = tab ? static_cast<int>(tabData(book, tab)->pages.size()) : 1;
    std::map<std::pair<int, std::string>, std::string> typed; // by page and control: what it showed
    std::set<int> used;
    int wayAt = 0, serial = 0;
    for (int index = 0; index < pages; ++index) {
      if (tab) {
        const qxui::TabPage &pg = tabData(book, tab)->pages[static_cast<std::size_t>(index)];
        if (pg.attrs.getInt(ATTR_DIMMED, 0) || pg.attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0))
          continue;
        clickTab(book, tab, index);
        if (HasFatalFailure())
          return;
        waitFor([] { return false; }, 150); // the page's widgets shown
      }
      const int page = tab ? tabPage(book, tab, index) : book;
      // The page's numbers and texts the user can type into (none on the device page but its
      // texts: its numbers name the hardware the device reported).
      std::vector<int> fields;
      for (const qxui::Control &c : qxui::findPanel(page)->controls) {
        QWidget *w = qxm::ui::qt::controlWidget(page, c.id);
        auto *spin = qobject_cast<QDoubleSpinBox *>(w);
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (c.live() && c.mode != VAL_INDICATOR && w && w->isVisible() && w->isEnabled() &&
            ((spin && !spin->isReadOnly() && spin->maximum() > spin->minimum() && (!tab || index > 0)) ||
             (edit && !edit->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))))
          fields.push_back(c.id);
      }
      if (fields.empty())
        continue;
      for (int k = 0; k < 2 && k < static_cast<int>(fields.size()); ++k) {
        const int field = fields[static_cast<std::size_t>(k)];
        QWidget *w = qxm::ui::qt::controlWidget(page, field);
        Way way = static_cast<Way>(wayAt++ % Ways);
        if ((way == ClickTab && !tab) || (way == ClickField && fields.size() < 2) || (way == Save && !writes) ||
            (way == Next && ctrlNamed(book, "NEXT") <= 0))
          way = Return;
        std::string text;
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
          double v = spin->value() + (spin->singleStep() > 0 ? spin->singleStep() : 1);
          if (v > spin->maximum())
            v = spin->minimum();
          text = spin->textFromValue(v).toStdString();
        } else {
          const std::string now = static_cast<QLineEdit *>(w)->text().toStdString();
          const bool address =
              std::count(now.begin(), now.end(), '.') == 3 && now.find_first_not_of("0123456789.") == std::string::npos;
          text = address ? "10.0.0." + std::to_string(++serial % 250 + 1) : "X" + std::to_string(++serial);
          if (const int max =
                  [&] {
                    int m = 0;
                    GetCtrlAttribute(page, field, ATTR_MAX_ENTRY_LENGTH, &m);
                    return m;
                  }();
              max > 0 && static_cast<int>(text.size()) > max)
            text = text.substr(0, static_cast<std::size_t>(max));
        }
        typeInto(w, text);
        if (HasFatalFailure())
          return;
        switch (way) {
        case Return: xdo({"key", "Return"}); break;
        case Tab: xdo({"key", "Tab"}); break;
        case ShiftTab: xdo({"key", "shift+Tab"}); break;
        case ClickField: clickOn(qxm::ui::qt::controlWidget(page, fields[k == 0 ? 1 : 0])); break;
        case ClickTab: clickTab(book, tab, index == 0 ? 1 : 0); break;
        case Save: save(book); break;
        case Next: clickOn(qxm::ui::qt::controlWidget(book, ctrlNamed(book, "NEXT"))); break;
        case Menu: chooseMenu(MAIN_OPT_DATE_EU); break;
        case Help: xdo({"key", "F1"}); break;
        case Ways: break;
        }
        if (HasFatalFailure())
          return;
        used.insert(way);
        waitFor([] { return false; }, 150);
        if (!qxm::ui::qt::panelWidget(book) || !qxm::ui::qt::panelWidget(book)->isVisible()) {
          book = openNotebook(f.unit, "the notebook"); // a page whose SAVE closes it
          ASSERT_GT(book, 0);
          break;
        }
        const std::string shown = text_(w), held = heldText(page, field, w);
        EXPECT_EQ(held, shown) << "page " << index << " " << constName(page, field) << " left by " << names[way]
                               << ": typed '" << text << "'";
        typed[{index, constName(page, field)}] = shown;
        if (tab && activeTab(book, tab) != index && way != Next && way != ClickTab)
          clickTab(book, tab, index);
        else if (tab && activeTab(book, tab) != index)
          break; // the page was left with the field
      }
    }
    std::fprintf(stderr, "unit %d: %zu fields edited, ways used:", f.unit, typed.size());
    for (int w : used)
      std::fprintf(stderr, " [%s]", names[w]);
    std::fprintf(stderr, "\n");
    if (!writes) {
      closeNotebook(book, f.close);
      ASSERT_FALSE(HasFatalFailure());
      continue;
    }
    if (!qxm::ui::qt::panelWidget(book)->isVisible())
      book = openNotebook(f.unit, "the notebook");
    save(book);
    ASSERT_FALSE(HasFatalFailure());
    if (qxm::ui::qt::panelWidget(book) && qxm::ui::qt::panelWidget(book)->isVisible())
      closeNotebook(book, f.close);
    ASSERT_FALSE(HasFatalFailure());
    book = openNotebook(f.unit, "the notebook");
    ASSERT_GT(book, 0);
    for (const auto &[key, was] : typed) {
      if (tab)
        clickTab(book, tab, key.first);
      ASSERT_FALSE(HasFatalFailure());
      const int page = tab ? tabPage(book, tab, key.first) : book;
      const int id = ctrlNamed(page, key.second);
      QWidget *w = id > 0 ? qxm::ui::qt::controlWidget(page, id) : nullptr;
      EXPECT_EQ(w ? text_(w) : "(gone)", was) << "page " << key.first << " " << key.second << " after a new read";
    }
    closeNotebook(book, f.close);
    ASSERT_FALSE(HasFatalFailure());
  }
}

// Every popup and modal window the session opened and closed before: the tree's right-click
// menu still opens on every device, 20 times each.
TEST_F(Session, TheTreeMenuOpensAfterEveryPopupOfTheSession) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  everyRightClickOpensTheMenu("after every page and popup");
}

TEST_F(Session, QuitAfterTheSearchEndsCleanly) {
  searchOnce();
  ASSERT_FALSE(HasFatalFailure());
  chooseMenu(MAIN_FILE_QUIT);
  ASSERT_TRUE(waitFor([] { return mainClosed == 1; })) << "the program did not close";
}

} // namespace

// No test may hang in a modal loop nobody answers: after 90 s of one test the screen and
// what is open are written down and the program ends with a failure.
class Watchdog : public ::testing::EmptyTestEventListener {
public:
  Watchdog() {
    timer_.setSingleShot(true);
    timer_.setInterval(90000);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      shot("hang-" + name_);
      QWidget *modal = QApplication::activeModalWidget();
      std::fprintf(stderr, "Watchdog: %s hangs; modal window %s '%s'%s\n", name_.c_str(),
                   modal ? modal->metaObject()->className() : "none",
                   modal ? modal->windowTitle().toUtf8().constData() : "", describeShown().c_str());
      if (stopSimulator)
        stopSimulator();
      std::_Exit(3);
    });
  }
  void OnTestStart(const ::testing::TestInfo &info) override {
    name_ = info.name();
    timer_.start();
  }
  void OnTestEnd(const ::testing::TestInfo &) override { timer_.stop(); }

private:
  QTimer timer_;
  std::string name_;
};

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "no X display: run under tests/desktop/run.sh\n");
    return 1;
  }
  // A desktop whose theme is dark: the program's panels keep the colours they were made for.
  QApplication app(argc, argv);
  QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Base, Qt::black);
  dark.setColor(QPalette::Text, Qt::white);
  QApplication::setPalette(dark);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  bindStartupServices();
  bindStartupPlatform();
  mainBindPlatform();
  ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  const int rc = RUN_ALL_TESTS();
  qxm::ui::qt::shutdown();
  return rc;
}
