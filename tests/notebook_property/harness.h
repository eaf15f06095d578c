#pragma once
// What the typing tests of the program in the Qt view share: the program started against
// qxm-devsim and searched as a user begins, popups answered while modal loops run, the main
// window's menus, the editable fields of a panel as the user sees them, typing into them in the
// gestures people use and leaving them in each way a user has, and the fixture that edits every
// field of a notebook (or of a window opened as one) with typed == shown == held as its oracle.
#include "child.h"

#include "qxm/control_named.h"
#include "qxm/host/bus.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/menu.h"
#include "qxm/host/startup.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace nbp {

using namespace qxm::host;
using qxm::test::ctrlNamed;
namespace qv = qxm::ui::qt;

inline bool waitFor(const std::function<bool()> &done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ProcessSystemEvents();
    QTest::qWait(5);
  }
  return true;
}

inline void settle() {
  waitFor([] { return false; }, 30);
}

inline std::string panelName(int panel) {
  char name[64] = {};
  GetPanelAttribute(panel, ATTR_CONSTANT_NAME, name);
  return name;
}

inline std::string ctrlName(int panel, int control) {
  char name[64] = {};
  GetCtrlAttribute(panel, control, ATTR_CONSTANT_NAME, name);
  return *name ? name : "#" + std::to_string(control);
}

inline int attr(int panel, int control, int attribute) {
  int v = 0;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}

inline QWidget *widget(int panel, int control) { return qv::controlWidget(panel, control); }

// A panel's controls (none for a panel gone), without a copy.
inline const std::vector<qxui::Control> &controlsOf(const qxui::Panel *p) {
  static const std::vector<qxui::Control> none;
  return p ? p->controls : none;
}

// The shown notebook: a panel other than the main window's with a SAVE and the
// notebook's closing button, or 0.
inline int shownNotebook(const char *close) {
  for (int h : qxui::panelHandles())
    if (h != mainPanel)
      if (QWidget *w = qv::panelWidget(h); w && w->isVisible() && ctrlNamed(h, "SAVE") > 0 && ctrlNamed(h, close) > 0)
        return h;
  return 0;
}

// The framework's confirmation popup: a top-level popup whose controls 6 and 7 are its buttons.
inline QAbstractButton *confirmButtonOf(int panel) {
  auto *yes = qobject_cast<QAbstractButton *>(widget(panel, 6));
  auto *no = qobject_cast<QAbstractButton *>(widget(panel, 7));
  return yes && no && yes->isVisible() ? yes : nullptr;
}

// Answers, while the program's modal loops run, what comes up unasked: a message is
// acknowledged, a write's question confirmed, a file dialog cancelled, any other popup panel
// closed with its close box (written to `closed`, for the failure print).
class Answerer {
public:
  std::vector<std::string> closed;
  int confirmed = 0;
  std::string leave; // a popup the test drives itself (its constant name): neither answered nor closed
  Answerer() {
    timer_.setInterval(25);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
  }

private:
  void answer() {
    if (busy_)
      return;
    busy_ = true;
    if (QWidget *m = QApplication::activeModalWidget(); m && m->isVisible()) {
      if (auto *box = qobject_cast<QMessageBox *>(m)) {
        QAbstractButton *b = box->defaultButton();
        for (QAbstractButton *c : box->buttons())
          if (!b && (box->buttonRole(c) == QMessageBox::AcceptRole || box->buttonRole(c) == QMessageBox::YesRole))
            b = c;
        if (!b && !box->buttons().isEmpty())
          b = box->buttons().front();
        if (b) {
          std::fprintf(stderr, "message answered: %s\n", box->text().toUtf8().constData());
          b->click();
        }
      } else if (auto *files = qobject_cast<QFileDialog *>(m)) {
        files->reject();
      }
    }
    // A popup menu a page ran (a double click on a cell that chooses from a menu) that stays
    // open a while is dismissed, as a user who did not mean it presses Escape.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
      if (menu == menu_ && ++menuTicks_ >= 8) {
        closed.push_back("a popup menu");
        menu->close();
        menu_ = nullptr;
      } else if (menu != menu_) {
        menu_ = menu;
        menuTicks_ = 0;
      }
    } else {
      menu_ = nullptr;
    }
    for (int h : qxui::panelHandles()) {
      const qxui::Panel *p = qxui::findPanel(h);
      QWidget *w = p && !p->parent ? qv::panelWidget(h) : nullptr;
      int popup = 0;
      GetPanelAttribute(h, ATTR_POPUP, &popup);
      if (!w || !w->isVisible() || !popup || (!leave.empty() && panelName(h) == leave))
        continue;
      if (QAbstractButton *yes = confirmButtonOf(h)) {
        ++confirmed;
        yes->click();
      } else {
        closed.push_back(panelName(h));
        w->window()->close();
      }
      break;
    }
    busy_ = false;
  }
  QTimer timer_;
  bool busy_ = false;
  QMenu *menu_ = nullptr;
  int menuTicks_ = 0;
};

inline QMainWindow *mainWindow() {
  QWidget *w = qv::panelWidget(mainPanel);
  return w ? qobject_cast<QMainWindow *>(w->window()) : nullptr;
}

inline QAction *findItem(QMenu *menu, int id) {
  for (QAction *a : menu->actions()) {
    if (a->data().toInt() == id && !a->menu())
      return a;
    if (a->menu())
      if (QAction *inner = findItem(a->menu(), id))
        return inner;
  }
  return nullptr;
}

// The menu bar's title whose menu holds the item (or whose own id it is).
inline QAction *topOf(int id) {
  QMainWindow *win = mainWindow();
  QMenuBar *bar = win ? win->findChild<QMenuBar *>() : nullptr;
  if (!bar)
    return nullptr;
  for (QAction *a : bar->actions())
    if (a->menu() && (a->data().toInt() == id || findItem(a->menu(), id)))
      return a;
  return nullptr;
}

// The item of the main window's menu bar (the device menu's items among them) whose constant
// name is the last of the path and whose submenus above it are named by the others, as
// {"SETTINGS", "RTC"}; 0 when there is none.
inline int menuItemNamed(const std::vector<std::string> &path) {
  qxui::MenuBar *mb = qxui::findMenuBar(mainMenuHandle);
  if (!mb || path.empty())
    return 0;
  for (const qxui::MenuNode &n : mb->nodes) {
    if (!n.live || n.isMenu || n.separator)
      continue;
    bool match = true;
    const qxui::MenuNode *item = &n;
    for (auto name = path.rbegin(); match && name != path.rend(); ++name) {
      std::string constant;
      if (!item || GetMenuBarAttribute(mainMenuHandle, item->id, ATTR_CONSTANT_NAME, &constant) < 0 ||
          constant != *name) {
        match = false;
        break;
      }
      // The item that holds the submenu this one lies in.
      const qxui::MenuNode *menu = mb->node(item->parent);
      item = menu && menu->parent ? mb->node(menu->parent) : nullptr;
    }
    if (match)
      return n.id;
  }
  return 0;
}

// A menu item chosen as the user does it: its title clicked on the menu bar (the menu's own
// callback sets what it shows), then the item; true when it was there to choose.
inline bool chooseMenuItem(int id, const std::function<void()> &beforeChosen = {}) {
  QAction *top = id ? topOf(id) : nullptr;
  QMainWindow *win = mainWindow();
  QMenuBar *bar = win ? win->findChild<QMenuBar *>() : nullptr;
  if (!top || !bar)
    return false;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
  settle();
  // The menu's callback may have built its items anew.
  top = topOf(id);
  QAction *item = top ? findItem(top->menu(), id) : nullptr;
  for (QWidget *p = QApplication::activePopupWidget(); p; p = QApplication::activePopupWidget())
    p->close();
  if (!item || !item->isEnabled())
    return false;
  if (beforeChosen)
    beforeChosen();
  item->trigger();
  settle();
  return true;
}

// A shown panel by its constant name (a window, or the page of a tab control shown now); 0 when
// none is.
inline int shownPanelNamed(const std::string &name) {
  for (int h : qxui::panelHandles())
    if (QWidget *w = qv::panelWidget(h); w && w->isVisible() && panelName(h) == name)
      return h;
  return 0;
}

// The timers of every shown panel tick every `seconds` at most, so that a test sees readings
// come without waiting for a page's own interval.
inline void quickTimers(double seconds) {
  for (int h : qxui::panelHandles())
    if (QWidget *w = qv::panelWidget(h); w && w->isVisible())
      for (const qxui::Control &c : controlsOf(qxui::findPanel(h)))
        if (double interval = 0; c.live() && c.kind == qxui::CtrlKind::Timer &&
                                 GetCtrlAttribute(h, c.id, ATTR_INTERVAL, &interval) >= 0 && interval > seconds)
          SetCtrlAttribute(h, c.id, ATTR_INTERVAL, seconds);
}

// ---- the fields --------------------------------------------------------------------------------

enum class Kind { Number, Text, Ring, Box, Cell };

inline const char *kindName(Kind k) {
  switch (k) {
  case Kind::Number: return "number";
  case Kind::Text: return "text";
  case Kind::Ring: return "ring";
  case Kind::Box: return "text box";
  case Kind::Cell: return "cell";
  }
  return "?";
}

// A field of a page: a control, or one cell of a table (column and row from 1).
struct Field {
  int control = 0;
  Kind kind{};
  int column = 0, row = 0;
  bool operator<(const Field &o) const { return std::tie(control, column, row) < std::tie(o.control, o.column, o.row); }
};

inline QTableWidget *tableOf(int panel, const Field &f) {
  return qobject_cast<QTableWidget *>(widget(panel, f.control));
}
inline QTableWidgetItem *itemOf(int panel, const Field &f) {
  QTableWidget *t = tableOf(panel, f);
  return t ? t->item(f.row - 1, f.column - 1) : nullptr;
}

// The model's cell of a cell field (nullptr for a table or cell gone).
inline const qxui::TableCell *modelCell(int panel, const Field &f) {
  const qxui::Control *c = qxui::findControl(panel, f.control, nullptr);
  const auto *d = c ? c->as<qxui::TableData>() : nullptr;
  return d ? d->cell(f.column, f.row) : nullptr;
}

// Not covered by another widget where the user would click (a point the platform cannot
// place, nothing there, is left to the click itself).
inline bool uncovered(QWidget *w, QPoint at) {
  QWidget *under = QApplication::widgetAt(w->mapToGlobal(at));
  return !under || under == w || w->isAncestorOf(under);
}

// An editable field the user can reach now: shown, operable, not covered.
inline bool editable(int panel, const qxui::Control &c, Kind *kind) {
  if (!c.live() || c.mode == VAL_INDICATOR || (c.flags & qxui::CF_DIMMED) || !(c.flags & qxui::CF_VISIBLE))
    return false;
  QWidget *w = widget(panel, c.id);
  if (!w || !w->isVisible() || !w->isEnabled())
    return false;
  if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
    if (spin->isReadOnly() || spin->maximum() <= spin->minimum())
      return false;
    *kind = Kind::Number;
  } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
    if (edit->isReadOnly() || attr(panel, c.id, ATTR_TEXT_MASKED))
      return false;
    *kind = Kind::Text;
  } else if (auto *box = qobject_cast<QPlainTextEdit *>(w)) {
    if (box->isReadOnly())
      return false;
    *kind = Kind::Box;
  } else if (auto *ring = qobject_cast<QComboBox *>(w)) {
    if (ring->count() < 2 || ring->focusPolicy() == Qt::NoFocus)
      return false;
    *kind = Kind::Ring;
  } else {
    return false;
  }
  return uncovered(w, w->rect().center());
}

// The cells of a table the user can type into now: editable in the view, scrolled into sight.
inline std::vector<Field> editableCells(int panel, const qxui::Control &c) {
  std::vector<Field> out;
  QWidget *w = widget(panel, c.id);
  auto *t = qobject_cast<QTableWidget *>(w);
  if (!t || !c.live() || c.mode == VAL_INDICATOR || (c.flags & qxui::CF_DIMMED) || !t->isVisible() || !t->isEnabled())
    return out;
  for (int row = 0; row < t->rowCount(); ++row)
    for (int col = 0; col < t->columnCount(); ++col)
      if (QTableWidgetItem *item = t->item(row, col);
          item && (item->flags() & Qt::ItemIsEditable) && (item->flags() & Qt::ItemIsEnabled) && !t->isRowHidden(row) &&
          !t->isColumnHidden(col) && t->rowHeight(row) > 4 && t->columnWidth(col) > 4)
        out.push_back({c.id, Kind::Cell, col + 1, row + 1});
  return out;
}

// The cell scrolled into sight; its place in the viewport, or a null point.
inline QPoint cellPlace(int panel, const Field &f) {
  QTableWidget *t = tableOf(panel, f);
  QTableWidgetItem *item = itemOf(panel, f);
  if (!t || !item)
    return {};
  t->scrollToItem(item);
  QCoreApplication::processEvents();
  const QRect r = t->visualItemRect(item);
  if (r.isEmpty() || !t->viewport()->rect().contains(r.center()) || !uncovered(t->viewport(), r.center()))
    return {};
  return r.center();
}

inline std::string utf8(const QString &s) { return s.toStdString(); }

// What the field shows, as the user reads it.
inline std::string shown(int panel, const Field &f) {
  QWidget *w = widget(panel, f.control);
  if (f.kind == Kind::Cell) {
    QTableWidgetItem *item = itemOf(panel, f);
    return item ? utf8(item->text()) : "(no cell)";
  }
  if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
    return utf8(spin->text());
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    return utf8(edit->text());
  if (auto *box = qobject_cast<QPlainTextEdit *>(w))
    return utf8(box->toPlainText());
  if (auto *ring = qobject_cast<QComboBox *>(w))
    return utf8(ring->currentText());
  return "?";
}

// A model text as the widgets show Windows-1252 (control characters kept, so that a CR LF held
// shows as one).
inline std::string modelText(const std::string &bytes) {
  QString out;
  for (char b : bytes)
    out += QChar(static_cast<unsigned char>(b));
  return utf8(out);
}

// What the model holds, in the form the field shows it.
inline std::string held(int panel, const Field &f) {
  const qxui::Control *c = qxui::findControl(panel, f.control, nullptr);
  QWidget *w = widget(panel, f.control);
  if (!c)
    return "(gone)";
  if (f.kind == Kind::Cell) {
    const qxui::TableCell *cell = modelCell(panel, f);
    if (!cell)
      return "(no cell)";
    if (cell->type == VAL_CELL_STRING)
      return modelText(cell->text);
    int precision = 2;
    GetTableCellAttribute(panel, f.control, Point{f.column, f.row}, ATTR_PRECISION, &precision);
    const bool whole = cell->dataType != VAL_FLOAT && cell->dataType != VAL_DOUBLE;
    return utf8(QString::number(cell->number, 'f', whole ? 0 : std::clamp(precision, 0, 15)));
  }
  if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
    return utf8(spin->textFromValue(c->number));
  if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
    return modelText(c->text);
  if (const auto *d = c->as<qxui::ListData>();
      d && d->index >= 0 && static_cast<std::size_t>(d->index) < d->items.size())
    return modelText(d->items[static_cast<std::size_t>(d->index)].label);
  return "(no item)";
}

// The controls that choose what a page shows rather than hold a value the device keeps: the
// logic path, display window and user page a page shows, the Pavi table grid's unit and the
// highest harmonic a display's harmonics table ticks at once (the ticks are kept, not it; the
// Pavi page is named by its tab, in the program's language). A
// new read shows their first choice, so the read-back sets them as they were before it
// compares the page; they are left by every way as the others, but not compared themselves.
inline bool viewChoice(const std::string &page, const std::string &control) {
  return control == "LS" || control == "USERPAGEINDEX" || control == "WINDOWINDEX" ||
         ((page == "Tables" || page == "Tabellen") && control == "SCALE") ||
         (page == "CDISPLAY/CDISPHARM" && control == "HARM");
}

// The pages whose block the device does not hold: the Sorn display settings travel only in the
// parameter set and its files (the device has no registers for them), so a new read leaves them
// as the program held them, and a fresh program shows its defaults. Their fields are still left
// by every way and compared with the model; the read-back after a restart does not compare them.
inline bool keptOffDevice(const std::string &family, const std::string &page) {
  return family == "Sorn" && page == "CDISPLAY/CDISPPAR";
}

// ---- the ways of leaving a field ------------------------------------------------------------------

enum class Way { Return, Tab, ShiftTab, ClickField, ClickTab, Save, Next, MenuCommand, Shortcut, Close };

inline const char *wayName(Way w) {
  switch (w) {
  case Way::Return: return "Return";
  case Way::Tab: return "Tab";
  case Way::ShiftTab: return "Shift+Tab";
  case Way::ClickField: return "a click into another field";
  case Way::ClickTab: return "a click on another tab";
  case Way::Save: return "a click on SAVE";
  case Way::Next: return "a click on Next";
  case Way::MenuCommand: return "a menu command";
  case Way::Shortcut: return "a keyboard shortcut (F1, the help)";
  case Way::Close: return "closing the notebook";
  }
  return "?";
}

struct FamilyCase {
  const char *name;
  const char *device; // simulator's "UNIT=PROFILE"
  const char *book;   // the notebook's constant name
  const char *close;  // its closing button
};

inline void PrintTo(const FamilyCase &f, std::ostream *os) { *os << f.name; }

// One device of each family with live readings (the Sorn running, the display unit with its
// controllers), for the windows beside the notebook.
inline const std::vector<FamilyCase> kWindowFamilies = {{"Ostra", "1=ostra", "CCONF", "OK"},
                                                        {"Kiv", "2=kiv", "CCONF", "OK"},
                                                        {"Sorn", "3=sorn_run", "CCONF", "OK"},
                                                        {"Pavi", "4=pavi", "CCONF", "OK"},
                                                        {"Dresk", "5=dresk", "PARS", "CLOSE"}};
inline std::string familyName(const ::testing::TestParamInfo<FamilyCase> &info) { return info.param.name; }

struct Edit {
  std::string page, control, way, typed, shownAfter, kind;
};

class NotebookProperty : public ::testing::TestWithParam<FamilyCase> {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::unique_ptr<bustest::TempDir> data;
  std::unique_ptr<Answerer> answerer;
  int book = 0;
  int unit = 0;
  std::vector<std::string> faults;
  std::map<std::pair<std::string, std::string>, Edit> last; // by page and control name
  std::map<Way, std::set<std::string>> waysOnPages;
  int edits = 0;
  std::set<std::pair<std::string, std::string>> controlsSeen;
  std::map<std::string, std::set<std::string>> selectors; // view choices edited, by page
  std::set<std::string> unreached;                        // pages the user cannot bring up
  std::vector<std::string> pageRules;                     // values a page holds otherwise than typed, by its own rule

  void SetUp() override {
    const FamilyCase &f = GetParam();
    unit = std::atoi(f.device);
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{"--device", f.device});
    data = std::make_unique<bustest::TempDir>("notebook-property");
    setenv("QXM_DATA_DIR", data->path().c_str(), 1);
    // The help F1 brings up opens nothing: an xdg-open of the test's own first on the path.
    {
      const std::string bin = data->path() + "/bin";
      std::filesystem::create_directories(bin);
      std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nexit 0\n";
      std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
      const char *path = std::getenv("PATH");
      setenv("PATH", (bin + ":" + (path ? path : "")).c_str(), 1);
    }
    int status = 0;
    bustest::runCapture({QXM_SEED_SETTINGS, "--port", std::to_string(sim->port()), "--program-folder", QXM_STAGE_DIR},
                        &status);
    ASSERT_EQ(status, 0);
    qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
    CreateAppDirectories();
    answerer = std::make_unique<Answerer>();
    startProgram();
  }
  // The program started and the bus searched, as a user begins.
  void startProgram() {
    ASSERT_EQ(openMain(), 0);
    QMainWindow *win = mainWindow();
    ASSERT_NE(win, nullptr);
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win, 5000));
    QAction *find = topOf(MAIN_DEV_FIND) ? findItem(topOf(MAIN_DEV_FIND)->menu(), MAIN_DEV_FIND) : nullptr;
    ASSERT_NE(find, nullptr);
    find->trigger();
    ASSERT_TRUE(waitFor([] { return systemBusInfo.count >= 1 && tree() && tree()->topLevelItemCount() > 0; }, 30000))
        << "the search found " << systemBusInfo.count;
    waitFor([] { return !QApplication::activeModalWidget(); });
  }
  void TearDown() override {
    closeMain();
    answerer.reset();
    sim.reset();
    unsetenv("QXM_DATA_DIR");
    data.reset();
  }

  static QTreeWidget *tree() { return qobject_cast<QTreeWidget *>(widget(mainPanel, ctrlTree)); }

  // A double click on the device's tree item: its parameter set is read, its notebook shown.
  int openNotebook() {
    QTreeWidget *t = tree();
    if (!t || t->topLevelItemCount() == 0)
      return 0;
    QTreeWidgetItem *item = t->topLevelItem(0);
    SetActivePanel(mainPanel);
    const QPoint at = t->visualItemRect(item).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
    settle();
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
    int panel = 0;
    waitFor([&] { return (panel = shownNotebook(GetParam().close)) > 0; }, 20000);
    if (!panel) {
      std::fprintf(stderr, "tree items %d, item '%s' at %d,%d, visible %d; shown:", t->topLevelItemCount(),
                   item->text(0).toUtf8().constData(), at.x(), at.y(), t->isVisible());
      for (int h : qxui::panelHandles())
        if (QWidget *w = qv::panelWidget(h); w && w->isVisible())
          std::fprintf(stderr, " %d %s", h, panelName(h).c_str());
      std::fprintf(stderr, "\n");
    }
    settle();
    return panel;
  }

  bool notebookShown() const {
    QWidget *w = qv::panelWidget(book);
    return w && w->isVisible();
  }

  void closeNotebook() {
    if (!notebookShown())
      return;
    const int id = ctrlNamed(book, GetParam().close);
    ASSERT_GT(id, 0);
    QTest::mouseClick(widget(book, id), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] {
      QWidget *w = qv::panelWidget(book);
      return !w || !w->isVisible();
    })) << GetParam().close
        << " left the notebook open";
  }

  // A page as the user reaches it: the tabs to click on the way, each a tab control's owner
  // panel, the control and the page's index (a page of a page's own tab control has two).
  // No tab control at all: the notebook is its one page, reached by no click.
  struct Step {
    int owner, tab, index;
  };
  using PageRef = std::vector<Step>;

  static const qxui::TabData *tabData(int owner, int tab) {
    const qxui::Control *c = qxui::findControl(owner, tab, nullptr);
    return c ? c->as<qxui::TabData>() : nullptr;
  }
  static std::vector<int> tabControlsOf(int panel) {
    std::vector<int> out;
    const qxui::Panel *p = qxui::findPanel(panel);
    for (const qxui::Control &c : controlsOf(p))
      if (c.live() && c.kind == qxui::CtrlKind::Tab)
        out.push_back(c.id);
    return out;
  }
  static bool choosable(const Step &s) {
    const qxui::TabData *d = tabData(s.owner, s.tab);
    if (!d || s.index < 0 || static_cast<std::size_t>(s.index) >= d->pages.size())
      return false;
    const qxui::TabPage &pg = d->pages[static_cast<std::size_t>(s.index)];
    return !pg.attrs.getInt(ATTR_DIMMED, 0) && !pg.attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0);
  }
  static int pagePanel(const PageRef &ref, int book) {
    if (ref.empty())
      return book;
    const Step &s = ref.back();
    const qxui::TabData *d = tabData(s.owner, s.tab);
    return d && s.index >= 0 && static_cast<std::size_t>(s.index) < d->pages.size()
               ? d->pages[static_cast<std::size_t>(s.index)].panel
               : 0;
  }
  // Every page of the notebook, pages of pages included, in the order of their tabs.
  std::vector<PageRef> allPages() const {
    std::vector<PageRef> out;
    std::function<void(int, const PageRef &)> walk = [&](int panel, const PageRef &way) {
      for (int tab : tabControlsOf(panel)) {
        const qxui::TabData *d = tabData(panel, tab);
        for (std::size_t i = 0; d && i < d->pages.size(); ++i) {
          PageRef ref = way;
          ref.push_back({panel, tab, static_cast<int>(i)});
          out.push_back(ref);
          walk(d->pages[i].panel, ref);
        }
      }
    };
    walk(book, {});
    if (out.empty())
      out.push_back({});
    return out;
  }
  bool hasTabs() const { return !tabControlsOf(book).empty(); }
  static int active(const Step &s) {
    const qxui::TabData *d = tabData(s.owner, s.tab);
    return d ? d->active : -1;
  }
  // A page by its panel's constant name, or by its tab's text where the panel has none.
  static std::string pageName(const Step &s) {
    const qxui::TabData *d = tabData(s.owner, s.tab);
    if (!d || s.index < 0 || static_cast<std::size_t>(s.index) >= d->pages.size())
      return "?";
    const qxui::TabPage &pg = d->pages[static_cast<std::size_t>(s.index)];
    std::string name = panelName(pg.panel);
    if (name.empty())
      for (char c : qxui::tabLabel(pg))
        if (c != '_' && c != '&')
          name += c;
    return name;
  }
  // How the edited panel comes back where leaving a field took it away (unset: the notebook,
  // opened from the tree).
  std::function<int()> reopen;
  // The notebook again where a change rebuilt it (a fitting chosen on its device page).
  void findBook() {
    if (!notebookShown() && !reopen)
      if (const int b = shownNotebook(GetParam().close); b > 0)
        book = b;
  }
  std::string pageKey(const PageRef &ref) const {
    std::string key;
    for (const Step &s : ref)
      key += (key.empty() ? "" : "/") + pageName(s);
    if (!key.empty())
      return key;
    if (!bookName.empty())
      return bookName;
    return panelName(book).empty() ? std::string(GetParam().book) : panelName(book);
  }
  std::string bookName; // the name the edited panel is reported by (unset: its constant name)

  // The tab of a page clicked with the mouse (a row scrolled with its arrows when the tab is
  // out of sight); true once the page is the active one.
  bool noTab = false; // the last tab clicked was not found in its row, scrolled or not
  bool clickTab(const Step &s) {
    noTab = false;
    QWidget *box = widget(s.owner, s.tab);
    const qxui::TabData *d = tabData(s.owner, s.tab);
    if (!box || !d || !choosable(s))
      return false;
    const std::string label = qxui::tabLabel(d->pages[static_cast<std::size_t>(s.index)]);
    const QString want = QString::fromLatin1(label.c_str()).remove(QLatin1Char('_')).remove(QLatin1Char('&'));
    // The page's tab: its row's bar (the second for a page of the second row), at its place
    // among that row's pages; two pages may carry the same text.
    const auto rowOf = [d](std::size_t i) { return d->attached && d->pages[i].row == 2 ? 1 : 0; };
    const int row = rowOf(static_cast<std::size_t>(s.index));
    int place = 0; // where a text two pages carry is told apart
    for (int i = 0; i < s.index; ++i)
      place += rowOf(static_cast<std::size_t>(i)) == row;
    // In sight: its middle within the bar and not under the row's scroll arrows.
    const auto inView = [box](QTabBar *bar, const QRect &r) {
      if (!bar->rect().contains(r.center()))
        return false;
      for (QToolButton *b : box->findChildren<QToolButton *>())
        if (b->isVisible() && b->arrowType() != Qt::NoArrow && b->parentWidget() == bar->parentWidget() &&
            QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).contains(bar->mapToGlobal(r.center())))
          return false;
      return true;
    };
    const auto inSight = [&]() -> std::pair<QTabBar *, int> {
      std::pair<QTabBar *, int> found{nullptr, -1};
      for (QTabBar *bar : box->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly))
        for (int t = 0; t < bar->count(); ++t)
          if (bar->isVisible() && bar->isTabVisible(t) &&
              bar->tabText(t).remove(QLatin1Char('&')).remove(QLatin1Char('_')) == want &&
              inView(bar, bar->tabRect(t)) && (!found.first || t == place))
            found = {bar, t};
      return found;
    };
    for (int arrow = Qt::RightArrow; !inSight().first && arrow >= Qt::LeftArrow; --arrow)
      for (int step = 0; step < 30 && !inSight().first; ++step) {
        QToolButton *scroll = nullptr;
        for (QToolButton *b : box->findChildren<QToolButton *>())
          if (b->isVisible() && b->isEnabled() && b->arrowType() == arrow)
            scroll = b;
        if (!scroll)
          break;
        QTest::mouseClick(scroll, Qt::LeftButton);
        settle();
      }
    const auto [bar, t] = inSight();
    noTab = !bar;
    if (!bar)
      return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    return waitFor([&] { return active(s) == s.index; }, 5000) && (settle(), true);
  }
  // The page shown, its tabs clicked on the way where it is not.
  bool reach(const PageRef &ref) {
    for (const Step &s : ref)
      if (active(s) != s.index && !clickTab(s)) {
        if (std::getenv("QXM_PROPERTY_DEBUG")) {
          std::fprintf(stderr, "reach: %s (index %d): no tab %d, active %d; bars:", pageName(s).c_str(), s.index, noTab,
                       active(s));
          for (QTabBar *bar : widget(s.owner, s.tab)->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly)) {
            std::fprintf(stderr, " [");
            for (int t = 0; t < bar->count(); ++t)
              std::fprintf(stderr, "'%s' ", bar->tabText(t).toUtf8().constData());
            std::fprintf(stderr, "]");
          }
          const qxui::TabData *d = tabData(s.owner, s.tab);
          for (std::size_t i = 0; d && i < d->pages.size(); ++i)
            std::fprintf(stderr, " %zu:%s/%d", i, qxui::tabLabel(d->pages[i]).c_str(), d->pages[i].row);
          std::fprintf(stderr, "\n");
        }
        return false;
      }
    return true;
  }

  // The editable fields of a page now, in tab order (their ids where none is set).
  // On the device page (the first tab) the numbers and rings name the hardware the device
  // reported: another choice there describes another device, not a parameter the device
  // takes; its texts (tag, description) are the device's parameters.
  bool devicePage(int panel) const {
    const auto pages = allPages();
    return hasTabs() && !pages.empty() && pagePanel(pages.front(), book) == panel;
  }
  std::vector<Field> fields(int panel) {
    std::vector<Field> out;
    const qxui::Panel *p = qxui::findPanel(panel);
    const bool hardware = devicePage(panel);
    for (const qxui::Control &c : controlsOf(p)) {
      Kind kind{};
      if (c.kind == qxui::CtrlKind::Table) {
        if (!hardware)
          for (const Field &f : editableCells(panel, c))
            out.push_back(f);
      } else if (editable(panel, c, &kind) && (!hardware || kind == Kind::Text || kind == Kind::Box) &&
                 !secrets.count(ctrlName(panel, c.id))) {
        out.push_back({c.id, kind});
      }
    }
    return out;
  }
  // Secret entries a page masks itself (each key shown as a mask character, the text kept
  // apart, nothing pasted): left out, as masked fields are.
  std::set<std::string> secrets;
  std::string fieldName(int panel, const Field &f) const {
    std::string name = ctrlName(panel, f.control);
    if (f.kind == Kind::Cell)
      name += "[" + std::to_string(f.column) + "," + std::to_string(f.row) + "]";
    return name;
  }

  // The field focused as a user does it: a click into it.
  bool focus(QWidget *w) {
    // A click into a window makes it the active one (the offscreen platform leaves no window
    // active once a popup of the program has gone).
    if (QApplication::activeWindow() != w->window()) {
      w->window()->activateWindow();
      (void)QTest::qWaitForWindowActive(w->window(), 2000);
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    if (qobject_cast<QComboBox *>(w))
      settle(); // a click on a ring may open its list: closed again below
    if (QWidget *popup = QApplication::activePopupWidget())
      popup->close();
    if (QApplication::focusWidget() != w && !w->isAncestorOf(QApplication::focusWidget()))
      w->setFocus(Qt::MouseFocusReason);
    const bool got =
        waitFor([&] { return QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget()); }, 2000);
    if (!got && std::getenv("QXM_PROPERTY_DEBUG")) {
      QWidget *f = QApplication::focusWidget();
      std::fprintf(stderr, "no focus: %s policy %d; focus on %s; active window %s; modal %s popup %s\n",
                   w->metaObject()->className(), int(w->focusPolicy()), f ? f->metaObject()->className() : "-",
                   QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "-",
                   QApplication::activeModalWidget() ? "yes" : "no", QApplication::activePopupWidget() ? "yes" : "no");
    }
    return got;
  }

  // ---- typing as people type ----------------------------------------------------------------

  // Each character of the text to whichever widget has the focus at that moment, as a
  // keyboard sends it (the first key over a cell opens its editor, the rest go into it).
  static void typeKeys(const QString &text) {
    for (QChar ch : text) {
      QWidget *f = QApplication::focusWidget();
      if (!f)
        return;
      QTest::keyClick(f, ch.toLatin1());
    }
  }
  static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    if (QWidget *f = QApplication::focusWidget())
      QTest::keyClick(f, k, mods);
  }
  static void paste(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    key(Qt::Key_V, Qt::ControlModifier);
  }
  // A double click as the window system delivers it: press, release, press, double click,
  // release.
  static void doubleClick(QWidget *w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  }

  // The forms a number is typed in, going round over the number fields and cells: `want` is
  // the value it stands for, in the field's own form. A refused text leaves `want` empty (the
  // field must show its old value again).
  struct Typing {
    QString text;
    std::string want;
  };
  static QString exponentForm(double v, int decimals) {
    if (v == 0)
      return QStringLiteral("0e0");
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    return QString::number(v, 'e', std::clamp(decimals + e, 0, 15)).replace(QLatin1Char('.'), QLatin1Char(','));
  }
  Typing numberForm(int serial, double v, const QString &text, int decimals, double min, double max,
                    double step) const {
    switch (serial % 10) {
    case 1:
    case 4: return {QString(text).replace(QLatin1Char('.'), QLatin1Char(',')), utf8(text)};
    case 2: return {exponentForm(v, decimals), utf8(text)};
    case 5: return {QStringLiteral("abc"), ""};
    case 6: return {QString(), ""};
    case 7:
      // Beyond the range: refused, never clamped or read as another number.
      if (std::isfinite(max) && max < 1e12)
        return {QString::number(max + std::max(step, 1.0), 'f', decimals), ""};
      return {QStringLiteral("1e400"), ""};
    case 8:
      if (min <= 0 && max >= 0 && v != 0)
        return {QStringLiteral("-0"), ""}; // want: the field's own form of 0, filled in below
      return {text, utf8(text)};
    case 9: return {QStringLiteral("1,000.5"), ""};
    default: return {text, utf8(text)};
    }
  }

  // A new value typed or picked into the field in one of the gestures; what was typed (the
  // item picked) and what the field must show once left.
  struct Entry {
    std::string typed, want;
  };
  Entry enter(int panel, const Field &f, int serial) {
    QWidget *w = widget(panel, f.control);
    if (f.kind == Kind::Cell)
      return enterCell(panel, f, serial);
    if (!focus(w))
      return {};
    if (f.kind == Kind::Number) {
      auto *spin = static_cast<QDoubleSpinBox *>(w);
      const double step = spin->singleStep() > 0 ? spin->singleStep() : 1;
      double v = spin->value() + step;
      if (v > spin->maximum())
        v = spin->value() - step;
      v = std::clamp(v, spin->minimum(), spin->maximum());
      if (spin->textFromValue(v) == spin->text())
        v = spin->value() == spin->minimum() ? spin->maximum() : spin->minimum();
      const std::string was = utf8(spin->text());
      Typing t =
          numberForm(serial, v, spin->textFromValue(v), spin->decimals(), spin->minimum(), spin->maximum(), step);
      if (t.text == QLatin1String("-0"))
        t.want = utf8(spin->textFromValue(0));
      // The gesture that replaces the field's text.
      switch ((serial / 10) % 4) {
      case 1: doubleClick(spin->findChild<QLineEdit *>(), QPoint(8, spin->height() / 2)); break;
      case 2:
        key(Qt::Key_End);
        for (int i = static_cast<int>(spin->text().size()); i > 0; --i)
          key(Qt::Key_Backspace);
        break;
      default: key(Qt::Key_A, Qt::ControlModifier); break;
      }
      if ((serial / 10) % 4 == 3)
        paste(t.text);
      else
        typeKeys(t.text);
      return {utf8(t.text), t.want.empty() ? was : t.want};
    }
    if (f.kind == Kind::Text) {
      auto *edit = static_cast<QLineEdit *>(w);
      const int max = attr(panel, f.control, ATTR_MAX_ENTRY_LENGTH);
      // A valid new text: an address where the field holds one, a word otherwise.
      const std::string now = edit->text().toStdString();
      const bool address = !now.empty() && now.find_first_not_of("0123456789.") == std::string::npos &&
                           std::count(now.begin(), now.end(), '.') == 3;
      std::string text = address ? "10.0.0." + std::to_string(serial % 250 + 1) : "P" + std::to_string(serial % 1000);
      if (max > 0 && static_cast<int>(text.size()) > max)
        text = text.substr(0, static_cast<std::size_t>(max));
      key(Qt::Key_A, Qt::ControlModifier);
      if (!address && serial % 2) {
        // Pasted with a tab and a line break in it: a one-line text keeps neither.
        const std::string pasted = text.substr(0, 1) + "\t" + text.substr(1) + "\n";
        paste(QString::fromStdString(pasted));
        return {pasted, text};
      }
      typeKeys(QString::fromStdString(text));
      return {text, text};
    }
    if (f.kind == Kind::Box) {
      // A device text typed, then a Return as people end a line, or pasted with a line break.
      const std::string text = "B" + std::to_string(serial % 1000);
      key(Qt::Key_A, Qt::ControlModifier);
      if (serial % 2) {
        const std::string pasted = text.substr(0, 2) + "\r\n" + text.substr(2);
        paste(QString::fromStdString(pasted));
        return {pasted, text};
      }
      typeKeys(QString::fromStdString(text));
      key(Qt::Key_Return);
      return {text + "\n", text};
    }
    auto *box = static_cast<QComboBox *>(w);
    const int from = box->currentIndex();
    QTest::keyClick(box, from + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    // The item picked may rebuild the page (a fitting chosen) and take the ring with it.
    const std::string picked = box->currentText().toStdString();
    settle();
    return {picked, ""}; // a ring shows what the page makes of the item: compared with the model only
  }

  // A cell: the table's window made the active one, the cell scrolled into sight, then opened
  // in one of the gestures (a single click and the first key, a double click, F2, Backspace, a
  // paste) and typed into.
  Entry enterCell(int panel, const Field &f, int serial) {
    QTableWidget *t = tableOf(panel, f);
    QTableWidgetItem *item = itemOf(panel, f);
    if (!t || !item)
      return {};
    if (QApplication::activeWindow() != t->window()) {
      t->window()->activateWindow();
      (void)QTest::qWaitForWindowActive(t->window(), 2000);
    }
    const QPoint at = cellPlace(panel, f);
    if (at.isNull())
      return {};
    const QString was = item->text();
    Typing typing;
    const qxui::TableCell *cell = modelCell(panel, f);
    if (cell && cell->type == VAL_CELL_STRING) {
      const QString text = QStringLiteral("C%1").arg(serial % 1000);
      typing = serial % 5 == 4 ? Typing{text.left(1) + QStringLiteral("\t") + text.mid(1), utf8(text)}
                               : Typing{text, utf8(text)};
    } else {
      bool ok = false;
      const double v = was.toDouble(&ok);
      if (!ok)
        return {};
      const int dot = static_cast<int>(was.indexOf(QLatin1Char('.')));
      const int decimals = dot < 0 ? 0 : static_cast<int>(was.size()) - dot - 1;
      const double next = v + 1;
      const QString text = QString::number(next, 'f', decimals);
      // Cells take the same forms as fields, beyond-range texts aside (a cell's range is its
      // page's).
      typing = numberForm(serial % 10 == 7 ? serial + 1 : serial, next, text, decimals, -INFINITY, INFINITY, 1);
      if (typing.text == QLatin1String("-0"))
        typing.want = utf8(QString::number(0.0, 'f', decimals));
    }
    QWidget *vp = t->viewport();
    switch (serial % 5) {
    case 1: doubleClick(vp, at); break;
    case 2:
      QTest::mouseClick(vp, Qt::LeftButton, {}, at);
      key(Qt::Key_F2);
      key(Qt::Key_A, Qt::ControlModifier);
      break;
    case 3:
      QTest::mouseClick(vp, Qt::LeftButton, {}, at);
      key(Qt::Key_Backspace);
      break;
    case 4:
      doubleClick(vp, at);
      key(Qt::Key_A, Qt::ControlModifier);
      break;
    default: QTest::mouseClick(vp, Qt::LeftButton, {}, at); break;
    }
    if (serial % 5 == 4)
      paste(typing.text);
    else
      typeKeys(typing.text);
    return {utf8(typing.text), typing.want.empty() ? utf8(was) : typing.want};
  }

  // The value the field showed before typing, then the value typed, entered into the field
  // through the model's user input, as a headless test or a script enters them (no widget, no
  // key): what the field then shows.
  std::string byModel(int panel, const Field &f, const std::string &was, const std::string &want) {
    enterByModel(panel, f, was);
    return enterByModel(panel, f, want);
  }
  std::string enterByModel(int panel, const Field &f, const std::string &want) {
    const QString text = QString::fromStdString(want);
    const qxui::Control *c = qxui::findControl(panel, f.control, nullptr);
    if (!c)
      return "(gone)";
    if (f.kind == Kind::Cell) {
      const qxui::TableCell *cell = modelCell(panel, f);
      if (!cell)
        return "(no cell)";
      const Point at{f.column, f.row};
      if (cell->type == VAL_CELL_STRING)
        qxui::input::editTableCell(panel, f.control, at, want);
      else if (cell->dataType == VAL_FLOAT || cell->dataType == VAL_DOUBLE)
        qxui::input::editTableCell(panel, f.control, at, text.toDouble());
      else
        qxui::input::editTableCell(panel, f.control, at, static_cast<long long>(text.toDouble()));
    } else if (f.kind == Kind::Number) {
      if (c->dataType == VAL_FLOAT || c->dataType == VAL_DOUBLE)
        qxui::input::setValue(panel, f.control, text.toDouble());
      else
        qxui::input::setValue(panel, f.control, static_cast<long long>(text.toDouble()));
    } else {
      qxui::input::setValue(panel, f.control, want);
    }
    settle();
    return qxui::findControl(panel, f.control, nullptr) ? shown(panel, f) : "(gone)";
  }

  // Another editable field of the page than the one left (no cell of its table), to click into.
  QWidget *otherField(int panel, int control) {
    for (const Field &f : fields(panel))
      if (f.control != control && f.kind != Kind::Ring && f.kind != Kind::Cell)
        return widget(panel, f.control);
    return nullptr;
  }

  // Leaves the field in the way given; false when the notebook does not offer it here.
  bool leave(Way way, const PageRef &ref, int panel, int control) {
    QWidget *w = widget(panel, control);
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    switch (way) {
    case Way::Return: QTest::keyClick(focused, Qt::Key_Return); return true;
    case Way::Tab: QTest::keyClick(focused, Qt::Key_Tab); return true;
    case Way::ShiftTab: QTest::keyClick(focused, Qt::Key_Tab, Qt::ShiftModifier); return true;
    case Way::ClickField: {
      QWidget *other = otherField(panel, control);
      if (!other)
        return false;
      QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(std::min(8, other->width() / 2), other->height() / 2));
      return true;
    }
    case Way::ClickTab: {
      // Another page of the tab control the field's page belongs to.
      if (ref.empty())
        return false;
      const Step &s = ref.back();
      const qxui::TabData *d = tabData(s.owner, s.tab);
      for (int i = 0; d && i < static_cast<int>(d->pages.size()); ++i)
        if (i != s.index && choosable({s.owner, s.tab, i}))
          return clickTab({s.owner, s.tab, i});
      return false;
    }
    case Way::Save:
    case Way::Next:
    case Way::Close: {
      const int button = ctrlNamed(book, way == Way::Save ? "SAVE" : way == Way::Next ? "NEXT" : GetParam().close);
      QWidget *b = button > 0 ? widget(book, button) : nullptr;
      if (!b || !b->isVisible() || !b->isEnabled())
        return false;
      // The click returns once its callback is done (the write's question answered inside).
      QTest::mouseClick(b, Qt::LeftButton);
      waitFor([] { return !QApplication::activeModalWidget(); }, 20000);
      settle();
      return true;
    }
    case Way::MenuCommand: {
      // The Options menu opened with the mouse and its date-format item chosen (the one in
      // force: nothing changes but the command runs).
      QAction *top = topOf(MAIN_OPT_DATE_EU);
      QMenuBar *bar = mainWindow()->findChild<QMenuBar *>();
      if (!top || !bar)
        return false;
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
      settle();
      QAction *item = findItem(top->menu(), MAIN_OPT_DATE_EU);
      if (item)
        item->trigger();
      for (QWidget *p = QApplication::activePopupWidget(); p; p = QApplication::activePopupWidget())
        p->close();
      settle();
      return item != nullptr;
    }
    case Way::Shortcut: {
      // F1, the help key, pressed in the field: its callback runs with the field still focused.
      QWidget *top = focused->window();
      QWindow *handle = top->windowHandle();
      if (!handle)
        return false;
      QTest::keyClick(handle, Qt::Key_F1);
      settle();
      return true;
    }
    }
    return false;
  }

  void fault(const std::string &what) {
    faults.push_back(what);
    ADD_FAILURE() << what;
  }

  // Every field of every page typed into and left: the ways go round over the fields, and a
  // page with fewer fields than ways takes its fields again until it has seen every way.
  void editEveryPage(const std::vector<Way> &ways, std::size_t *wayAt) {
    for (std::size_t k = 0;; ++k) {
      const std::vector<PageRef> pages = allPages(); // anew: a fitting changed may change them
      if (k >= pages.size())
        break;
      const PageRef &ref = pages[k];
      if (!ref.empty() && !choosable(ref.back()))
        continue;
      if (!reach(ref)) {
        // A page of hardware the device lacks keeps its panel but shows no tab, or its tab
        // is refused by the notebook (the Ostra's LED display page beside its logger): no
        // page the user can edit.
        std::fprintf(stderr, "%s: page %s is not reached (%s)\n", GetParam().name, pageKey(ref).c_str(),
                     noTab ? "no tab shown" : "its tab refused");
        unreached.insert(pageKey(ref));
        continue;
      }
      const std::string pageName = pageKey(ref);
      std::set<Way> used, unoffered;
      std::set<Field> done, skip;
      PageRef at = ref;
      for (int round = 0; round < 2000; ++round) {
        // The page anew by its name: a change may have rebuilt the notebook and its pages.
        findBook();
        for (const PageRef &r : allPages())
          if (pageKey(r) == pageName)
            at = r;
        const int panel = pagePanel(at, book);
        if (!reach(at))
          break;
        auto list = fields(panel);
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Field &f) { return skip.count(f) > 0; }),
                   list.end());
        if (list.empty())
          break;
        // The next field not yet edited, then the first ones again until every way was used.
        Field field = list.front();
        bool fresh = false;
        for (const Field &f : list)
          if (!done.count(f)) {
            field = f;
            fresh = true;
            break;
          }
        if (!fresh && used.size() + unoffered.size() >= ways.size())
          break;
        if (!fresh)
          field = list[static_cast<std::size_t>(round) % list.size()];
        done.insert(field);
        const int control = field.control;
        const std::string name = fieldName(panel, field);
        controlsSeen.insert({pageName, name});
        Way way = ways[*wayAt % ways.size()];
        ++*wayAt;
        const std::string was = shown(panel, field);
        const Entry entry = enter(panel, field, ++edits);
        const std::string &typed = entry.typed;
        if (typed.empty() && entry.want.empty()) {
          fault(std::string(GetParam().name) + " page " + pageName + " control " + name + ": takes no focus");
          skip.insert(field);
          continue;
        }
        const std::string before = shown(panel, field);
        if (!leave(way, at, panel, control)) {
          unoffered.insert(way);
          way = Way::Return;
          leave(way, at, panel, control);
        }
        used.insert(way);
        waysOnPages[way].insert(pageName);
        settle();
        // The field may have gone with its page's rebuild (a ring that changes the fitting).
        if (!qxui::findControl(panel, control, nullptr) || !widget(panel, control) ||
            (field.kind == Kind::Cell && !itemOf(panel, field)))
          continue;
        const std::string now = shown(panel, field), model = held(panel, field);
        if (field.kind != Kind::Text && field.kind != Kind::Box && viewChoice(pageName, name))
          selectors[pageName].insert(name);
        if (std::getenv("QXM_PROPERTY_DEBUG")) {
          QWidget *bw = qv::panelWidget(book);
          std::fprintf(stderr, "%s %s by %s: typed '%s' shown '%s' held '%s'; notebook shown %d\n", pageName.c_str(),
                       name.c_str(), wayName(way), typed.c_str(), now.c_str(), model.c_str(), bw && bw->isVisible());
        }
        // typed == shown == held: the field shows what was typed (its old value for a text it
        // refuses), and the model holds what it shows. A page that holds another value than
        // the one typed (its own range or rule) must hold the same for that value entered
        // without the keyboard: then the page decided, not the typing.
        // A text the page drops whole, showing what it showed before, is one it does not take:
        // the field must then take no typing.
        const bool text =
            field.kind == Kind::Text || field.kind == Kind::Box ||
            (field.kind == Kind::Cell && modelCell(panel, field) && modelCell(panel, field)->type == VAL_CELL_STRING);
        std::string rule;
        if (text && now == was && entry.want != was)
          fault(std::string(GetParam().name) + " page " + pageName + " " + kindName(field.kind) + " " + name +
                " left by " + wayName(way) + ": typed '" + typed + "', the page does not take it and shows '" + now +
                "' again: a field the page does not take must take no typing");
        else if (now == model && !entry.want.empty() && now != entry.want && field.kind != Kind::Ring &&
                 (rule = byModel(panel, field, was, entry.want)) == now)
          pageRules.push_back(std::string(GetParam().name) + " " + pageName + " " + name + ": '" + entry.want +
                              "' is held as '" + now + "'");
        else if (now != model || (!entry.want.empty() && now != entry.want))
          fault(std::string(GetParam().name) + " page " + pageName + " " + kindName(field.kind) + " " + name +
                " left by " + wayName(way) + ": typed '" + typed + "' (to show '" + entry.want + "'), shown '" + now +
                "', the model holds '" + model + "' (shown before leaving '" + before + "')" +
                (rule.empty() ? std::string() : "; entered without the keyboard it is held as '" + rule + "'"));
        last[{pageName, name}] = {pageName, name, wayName(way), typed, now, kindName(field.kind)};
        if (!notebookShown()) {
          // The notebook went with the write (a page whose SAVE closes it): opened anew.
          const int before = book;
          book = reopen ? reopen() : openNotebook();
          if (book <= 0) {
            fault(std::string(GetParam().name) + ": the notebook does not open again after " + wayName(way));
            return;
          }
          if (book != before)
            break;
        }
      }
      for (Way w : ways)
        if (!used.count(w) && !done.empty())
          std::fprintf(stderr, "%s page %s: %s not offered\n", GetParam().name, pageName.c_str(), wayName(w));
    }
  }

  // What every edited field shows now, by page and control name (each page visited).
  // A page's selector set to the item it showed (a ring's item or a number) with the keyboard.
  void pick(int panel, int control, const std::string &want) {
    QWidget *w = widget(panel, control);
    if (!w || shown(panel, {control, Kind::Number}) == want || !focus(w))
      return;
    if (auto *box = qobject_cast<QComboBox *>(w)) {
      for (int i = 0; i < box->count() * 2 && box && box->currentText().toStdString() != want; ++i)
        QTest::keyClick(box,
                        box->findText(QString::fromStdString(want)) > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
      spin->selectAll();
      QTest::keyClicks(spin, QString::fromStdString(want));
      QTest::keyClick(spin, Qt::Key_Return);
    }
    settle();
  }

  // What every edited field shows now, by page and control name (each page visited; with
  // `selected`, a page's selectors first set to the items they showed then).
  std::map<std::pair<std::string, std::string>, std::string>
  shownNow(const std::map<std::pair<std::string, std::string>, std::string> *selected = nullptr) {
    std::map<std::pair<std::string, std::string>, std::string> out;
    for (const PageRef &ref : allPages()) {
      if ((!ref.empty() && !choosable(ref.back())) || !reach(ref))
        continue;
      const int panel = pagePanel(ref, book);
      if (selected)
        for (const std::string &name : selectors[pageKey(ref)])
          if (const auto it = selected->find({pageKey(ref), name}); it != selected->end())
            pick(panel, ctrlNamed(panel, name.c_str()), it->second);
      const qxui::Panel *p = qxui::findPanel(panel);
      for (const qxui::Control &c : controlsOf(p)) {
        std::vector<Field> here{{c.id, Kind::Number}};
        if (const auto *d = c.kind == qxui::CtrlKind::Table ? c.as<qxui::TableData>() : nullptr)
          for (int row = 1; row <= d->numRows(); ++row)
            for (int col = 1; col <= d->numColumns(); ++col)
              here.push_back({c.id, Kind::Cell, col, row});
        for (const Field &f : here) {
          const auto key = std::make_pair(pageKey(ref), fieldName(panel, f));
          if (last.count(key) && widget(panel, c.id))
            out[key] = shown(panel, f);
        }
      }
    }
    return out;
  }

  // The unit's holding registers by protocol address below `end` (-1 where none answers).
  std::vector<long> registers(int end = 10000) {
    std::vector<long> out;
    for (int at = 0; at < end; at += 100) {
      std::istringstream in(sim->command("get " + std::to_string(unit) + " hold " + std::to_string(at) + " 100"));
      std::string ok;
      in >> ok;
      long v = 0;
      for (int i = 0; i < 100; ++i)
        out.push_back(ok == "ok" && (in >> v) ? v : -1);
    }
    return out;
  }
};

} // namespace nbp
