// What the user types into a family's windows and popups (clock, Modbus, output trim,
// simulation, meter and password windows, the display unit's view window) is what they show and
// hold, however it was typed and the field was left: every editable field of each, opened from
// the device menu as a user opens it, typed into in the notebook property's gestures and forms
// and left by Return, Tab, Shift+Tab, a click into another field and F1. Where the window writes
// its settings, the device holds what was shown: a program started anew shows it again.
#include "harness.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

using namespace nbp;

namespace {

struct PopupCase {
  const char *family;
  std::vector<std::string> menu; // the device menu's item that opens it, or the notebook's page
                                 // and the button on it
  const char *name;              // how the run reports it
  const char *panel;             // a modal popup's constant name (the answering of popups leaves it)
  const char *close;             // the button that closes it
  bool modal;                    // it runs its own loop until it is closed
  const char *save;              // the button that writes what it shows (nullptr: none, or it writes each entry)
  std::vector<std::string> kept; // the fields the device keeps, compared after a program started anew
};

const std::vector<PopupCase> kPopups = {
    {"Ostra", {"SETTINGS", "RTC"}, "clock", nullptr, "OK", false, "SAVEPARS", {"ADJUST"}},
    {"Ostra", {"SETTINGS", "MODBUS1", "PAR1"}, "Modbus 1", nullptr, "OK", false, "SAVE", {}},
    {"Ostra", {"SECURE", "NEWPASSW"}, "password", "CPW", "PASSCANCEL", true, nullptr, {}},
    {"Ostra", {"CLOGIC", "OUT1"}, "logic output", nullptr, "OK", false, nullptr, {}},
    {"Ostra", {"CLOGIC", "DELAY1"}, "logic delays", nullptr, "OK", false, nullptr, {}},
    {"Ostra", {"VISU", "METER"}, "meters", nullptr, "CLOSE", false, nullptr, {}},
    {"Kiv", {"SET", "RTC"}, "clock", nullptr, "OK", false, "SAVE", {"ADJUST"}},
    {"Kiv", {"SET", "MOD"}, "Modbus", nullptr, "OK", false, "SAVE", {}},
    {"Kiv", {"USR", "ED"}, "password", "CPW", "PASSCANCEL", true, nullptr, {}},
    {"Kiv", {"CANIN", "TRIM1"}, "input trim", nullptr, "OK", false, nullptr, {}},
    {"Kiv", {"VIS", "METERS"}, "meters", nullptr, "CLOSE", false, nullptr, {}},
    {"Sorn", {"SETTINGS", "MODBUS"}, "Modbus", nullptr, "OK", false, "SAVE", {}},
    {"Sorn", {"SECURE", "NEWPASSW"}, "password", "CPW", "PASSCANCEL", true, nullptr, {}},
    {"Sorn", {"SIMU", "ANALOG"}, "analog simulation", nullptr, "CLOSE", false, nullptr, {}},
    {"Sorn", {"CLOGIC", "DELAY1"}, "logic delays", nullptr, "OK", false, nullptr, {}},
    {"Sorn", {"VISU", "METER"}, "meters", nullptr, "CLOSE", false, nullptr, {}},
    {"Pavi", {"SET", "MODB"}, "Modbus", nullptr, "OK", false, "SAVE", {"DELAY"}},
    {"Pavi", {"ACT", "TRIM"}, "output trim", nullptr, "OK", false, nullptr, {"OFS", "GAIN"}},
    {"Pavi", {"SIMU", "SHOW"}, "simulation", nullptr, "RETURN", false, nullptr, {}},
    {"Pavi", {"Tables", "EDIT1"}, "table entry", "CTABIN", "OK", true, nullptr, {}},
    {"Dresk", {"DVIS"}, "view", nullptr, "RETURN", false, nullptr, {}},
};

// A row of the table above by its family and the name the run reports it by.
const PopupCase &popupNamed(const std::string &family, const std::string &name) {
  for (const PopupCase &c : kPopups)
    if (c.family == family && c.name == name)
      return c;
  throw std::logic_error("no window " + name + " of " + family);
}

class PopupFields : public NotebookProperty {
protected:
  std::set<int> shownPanels() {
    std::set<int> out;
    for (int h : qxui::panelHandles())
      if (QWidget *w = qv::panelWidget(h); w && w->isVisible())
        out.insert(h);
    return out;
  }
  void selectDevice() {
    QTreeWidget *t = tree();
    ASSERT_TRUE(t && t->topLevelItemCount() > 0);
    SetActivePanel(mainPanel);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(0)).center());
    settle();
  }
  // The panels a menu item brought up that hold editable fields, in the order they were made
  // (a window and the child panel with its fields).
  std::vector<int> newPanels(const std::set<int> &before) {
    std::vector<int> out;
    for (int h : shownPanels())
      if (!before.count(h) && !fields(h).empty())
        out.push_back(h);
    return out;
  }
  // The button of that name on one of the panels, or nullptr.
  static QWidget *buttonOf(const std::vector<int> &panels, const char *name) {
    for (int h : panels)
      if (const int id = ctrlNamed(h, name); id > 0)
        return widget(h, id);
    return nullptr;
  }
  // Every field of the panels typed into and left (the ways going round), as the notebook
  // property does it.
  void editPanels(const PopupCase &c, const std::vector<int> &panels, std::size_t *wayAt) {
    const std::vector<Way> ways = {Way::Return, Way::Tab, Way::ShiftTab, Way::ClickField, Way::Shortcut};
    secrets = {"PASSWORD"};
    for (int p : panels) {
      book = p;
      bookName = c.name;
      editEveryPage(ways, wayAt);
    }
  }
  // What the kept fields show now, by name.
  std::map<std::string, std::string> keptShown(const PopupCase &c, const std::vector<int> &panels) {
    std::map<std::string, std::string> out;
    for (int h : panels)
      for (const std::string &name : c.kept)
        if (const int id = ctrlNamed(h, name.c_str()); id > 0)
          out[name] = shown(h, {id, Kind::Number});
    return out;
  }
  // The device chosen, and for a window a page of the notebook opens, that notebook shown.
  void prepare(const PopupCase &c) {
    selectDevice();
    if (!menuItemNamed(c.menu) && !notebookShown())
      book = openNotebook();
  }
  // The window opened as the user opens it, its menu item chosen or its button on a page of
  // the notebook clicked: true when that was there.
  bool choose(const PopupCase &c) {
    if (menuItemNamed(c.menu))
      return chooseMenuItem(menuItemNamed(c.menu));
    if (!notebookShown() && (book = openNotebook()) <= 0)
      return false;
    for (const PageRef &ref : allPages())
      if (pageKey(ref) == c.menu.front() && reach(ref))
        if (const int p = pagePanel(ref, book), id = ctrlNamed(p, c.menu.back().c_str()); id > 0 && widget(p, id)) {
          QTest::mouseClick(widget(p, id), Qt::LeftButton);
          settle();
          return true;
        }
    return false;
  }
  // The window opened; the panels with fields it brought up.
  std::vector<int> open(const PopupCase &c) {
    prepare(c);
    const std::set<int> before = shownPanels();
    EXPECT_TRUE(choose(c)) << "no " << c.menu.back() << " to open " << c.name;
    std::vector<int> panels;
    waitFor([&] { return !(panels = newPanels(before)).empty(); });
    return panels;
  }
  void close(const PopupCase &c, const std::vector<int> &panels) {
    if (QWidget *b = buttonOf(panels, c.close); b && b->isVisible())
      QTest::mouseClick(b, Qt::LeftButton);
    settle();
  }
};

TEST_P(PopupFields, EveryFieldLeftAnyWayIsHeldAsTyped) {
  int rows = 0;
  std::size_t wayAt = 0;
  for (const PopupCase &c : kPopups) {
    if (GetParam().name != std::string(c.family))
      continue;
    ++rows;
    SCOPED_TRACE(c.name);
    const std::size_t faultsBefore = faults.size();
    if (c.modal) {
      // The popup runs its own loop inside the menu item: it is typed into from there.
      prepare(c);
      const std::set<int> before = shownPanels();
      // Looked for on a timer, so that the typing runs inside the popup's own loop once it is up.
      bool driven = false;
      QTimer poll;
      poll.setInterval(50);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        const std::vector<int> panels = newPanels(before);
        if (panels.empty() || driven)
          return;
        poll.stop();
        driven = true;
        editPanels(c, panels, &wayAt);
        close(c, panels);
      });
      answerer->leave = c.panel;
      poll.start();
      ASSERT_TRUE(choose(c)) << "no " << c.menu.back() << " to open " << c.name;
      waitFor([&] { return driven; }, 20000);
      answerer->leave.clear();
      EXPECT_TRUE(driven) << c.name << " did not come up";
      continue;
    }
    std::vector<int> panels = open(c);
    ASSERT_FALSE(panels.empty()) << c.name << " did not come up";
    reopen = [&] {
      panels = open(c);
      return panels.empty() ? 0 : panels.front();
    };
    editPanels(c, panels, &wayAt);
    reopen = nullptr;
    if (c.kept.empty()) {
      close(c, panels);
      continue;
    }
    // What the device keeps: written (the window's save, its question answered), then shown
    // again by a program started anew.
    const auto before = keptShown(c, panels);
    if (c.save)
      if (QWidget *b = buttonOf(panels, c.save); b && b->isVisible() && b->isEnabled()) {
        QTest::mouseClick(b, Qt::LeftButton);
        waitFor([] { return !QApplication::activeModalWidget(); }, 20000);
        settle();
      }
    close(c, panels);
    closeMain();
    startProgram();
    panels = open(c);
    ASSERT_FALSE(panels.empty()) << c.name << " did not come up again";
    const auto after = keptShown(c, panels);
    for (const auto &[name, was] : before) {
      const auto it = after.find(name);
      EXPECT_EQ(it == after.end() ? "(not shown)" : it->second, was)
          << c.name << " " << name << ": shown before the write, read back otherwise";
    }
    close(c, panels);
    std::fprintf(stderr, "%s %s: %zu faults\n", GetParam().name, c.name, faults.size() - faultsBefore);
  }
  EXPECT_GT(rows, 0);
  std::fprintf(stderr, "%s: %zu fields, %d edits:", GetParam().name, controlsSeen.size(), edits);
  for (const auto &[window, field] : controlsSeen)
    std::fprintf(stderr, " %s/%s", window.c_str(), field.c_str());
  std::fprintf(stderr, "; values the windows hold otherwise than typed, by their rules:");
  for (const std::string &r : pageRules)
    std::fprintf(stderr, " [%s]", r.c_str());
  std::fprintf(stderr, "\n");
}

// A number typed into a window's field whose range does not hold 0 (a gain of 90 ... 110 %):
// each text is held as typed or refused with the old value shown again, never cut to its
// first digits or put to a bound; the device holds what the field shows.
struct RangeCase {
  const char *family;
  const char *popup;                                 // the window, by its name in kPopups
  const char *field;                                 // its constant name
  int unit, address;                                 // the device's float register behind it
  std::vector<std::pair<const char *, float>> texts; // typed; held (NAN: refused)
};

const std::vector<RangeCase> kRanges = {
    {"Pavi",
     "output trim",
     "GAIN",
     4,
     575,
     {{"120", NAN}, {"105", 105.0f}, {"9", NAN}, {"99,5", 99.5f}, {"1e2", 100.0f}, {"111", NAN}}},
};

// The windows with such a field (run for their families only).
class RangeFields : public PopupFields {};

TEST_P(RangeFields, ANumberBeyondAWindowsRangeIsRefusedAndTheDeviceKeepsItsValue) {
  int rows = 0;
  for (const RangeCase &c : kRanges) {
    if (GetParam().name != std::string(c.family))
      continue;
    ++rows;
    const PopupCase &popup = popupNamed(c.family, c.popup);
    SCOPED_TRACE(popup.name);
    const std::vector<int> panels = open(popup);
    ASSERT_FALSE(panels.empty()) << popup.name << " did not come up";
    int panel = 0, control = 0;
    for (int h : panels)
      if (const int id = ctrlNamed(h, c.field); id > 0)
        panel = h, control = id;
    ASSERT_GT(control, 0) << c.field;
    auto *spin = qobject_cast<QDoubleSpinBox *>(widget(panel, control));
    ASSERT_NE(spin, nullptr);
    const auto device = [&] {
      std::istringstream in(
          sim->command("get " + std::to_string(c.unit) + " hold " + std::to_string(c.address) + " 2"));
      std::string ok;
      unsigned low = 0, high = 0; // the low word first
      in >> ok >> low >> high;
      const std::uint32_t bits = (high << 16) | low;
      float v = 0;
      std::memcpy(&v, &bits, sizeof v);
      return v;
    };
    for (const auto &[text, want] : c.texts) {
      SCOPED_TRACE(std::string("typed '") + text + "'");
      const std::string was = shown(panel, {control, Kind::Number});
      const float before = device();
      ASSERT_TRUE(focus(spin));
      key(Qt::Key_A, Qt::ControlModifier);
      typeKeys(QString::fromLatin1(text));
      key(Qt::Key_Return);
      settle();
      waitFor([] { return !QApplication::activeModalWidget(); }, 5000);
      settle();
      double held = NAN;
      GetCtrlVal(panel, control, &held);
      if (std::isnan(want)) {
        EXPECT_EQ(shown(panel, {control, Kind::Number}), was) << "a refused number must show the old value";
        EXPECT_FLOAT_EQ(static_cast<float>(held), before);
        EXPECT_FLOAT_EQ(device(), before) << "the device got what was never typed";
      } else {
        EXPECT_FLOAT_EQ(static_cast<float>(held), want);
        EXPECT_TRUE(waitFor([&] { return device() == want; }, 5000)) << "the device holds " << device();
      }
    }
    close(popup, panels);
  }
  EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, PopupFields, ::testing::ValuesIn(kWindowFamilies), familyName);

INSTANTIATE_TEST_SUITE_P(Families, RangeFields, ::testing::Values(kWindowFamilies[3]), familyName);

} // namespace

namespace {

// A field a window only shows (a reading, a sample's date and time) takes no typing: a number or
// a text typed there and left with Return stays unshown, and the field shows what it held.
struct ShownOnlyCase {
  PopupCase window;
  std::vector<std::pair<const char *, Kind>> fields; // constant names
};

const std::vector<ShownOnlyCase> kShownOnly = {
    {{"Pavi", {"VIS", "ME"}, "meter", nullptr, "CLOSE", false, nullptr, {}},
     {{"MVAL", Kind::Number}, {"DATE", Kind::Text}, {"TIME", Kind::Text}}},
    {{"Pavi", {"VIS", "ED"}, "measured values", nullptr, "RETURN", false, nullptr, {}},
     {{"DATE", Kind::Text}, {"TIME", Kind::Text}}},
};

class ShownOnlyFields : public PopupFields {
protected:
  // The window opened; every panel it brought up (a window that only shows has no field to
  // tell it by).
  std::vector<int> openShowing(const PopupCase &c) {
    prepare(c);
    const std::set<int> before = shownPanels();
    EXPECT_TRUE(choose(c)) << "no " << c.menu.back() << " to open " << c.name;
    std::vector<int> panels;
    waitFor([&] {
      panels.clear();
      for (int h : shownPanels())
        if (!before.count(h))
          panels.push_back(h);
      return !panels.empty();
    });
    return panels;
  }
};

TEST_P(ShownOnlyFields, AFieldAWindowOnlyShowsTakesNoTyping) {
  int rows = 0;
  for (const ShownOnlyCase &c : kShownOnly) {
    if (GetParam().name != std::string(c.window.family))
      continue;
    ++rows;
    SCOPED_TRACE(c.window.name);
    const std::vector<int> panels = openShowing(c.window);
    ASSERT_FALSE(panels.empty()) << c.window.name << " did not come up";
    for (const auto &[name, kind] : c.fields) {
      SCOPED_TRACE(name);
      int panel = 0, control = 0;
      for (int h : panels)
        if (const int id = ctrlNamed(h, name); id > 0)
          panel = h, control = id;
      ASSERT_GT(control, 0);
      const Field f{control, kind};
      const std::string was = held(panel, f);
      if (focus(widget(panel, control))) {
        key(Qt::Key_A, Qt::ControlModifier);
        typeKeys("7");
        key(Qt::Key_Return);
        settle();
      }
      EXPECT_EQ(held(panel, f), was) << "the window holds what was typed into a field it only shows";
      EXPECT_EQ(shown(panel, f), was) << "the field shows what it does not hold";
    }
    close(c.window, panels);
  }
  EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, ShownOnlyFields, ::testing::Values(kWindowFamilies[3]), familyName);

} // namespace
