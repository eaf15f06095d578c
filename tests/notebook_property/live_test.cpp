// The fields a user types into on a window whose timer shows the device's readings (a clock
// window's time, a meter's count, a simulated output, a controller's setpoint): entered with
// Tab, the field keeps its text and its selection while readings come, so that the first key
// replaces the number; typed into, it keeps what is typed; left without a change it shows the
// readings again. Through the Qt view with real key events against qxm-devsim, the windows'
// timers ticking (made quick), and a reading that changes meanwhile.
#include "harness.h"

using namespace nbp;

namespace {

// A field and the window it lies on, reached through the device menu.
struct LiveField {
  const char *family;
  std::vector<std::vector<std::string>> menu; // the device menu's items chosen in turn
  const char *panel, *field;                  // constant names
  const char *startPanel, *start;             // the button that starts the readings (none: nullptr)
  std::string change;                         // gives the field another reading (none: it moves;
                                              // "-": it stays, as a simulated output does)
};

const std::vector<LiveField> kFields = {
    {"Ostra", {{"SETTINGS", "RTC"}}, "CCLOCK", "SEC", nullptr, nullptr, ""},
    {"Kiv", {{"SET", "RTC"}}, "CCLOCK", "SEC", nullptr, nullptr, ""},
    {"Ostra", {{"SIMU", "ANALOG"}}, "VANALOG", "OUT8", "VANALOG", "START", "set 1 hold 1519 16712 16712 16712"},
    {"Sorn", {{"VISU", "METER"}}, "VMETERA", "E1", "VMETERS", "START", ""},
    {"Sorn", {{"SIMU", "ANALOG"}}, "VANALOG", "OUT1", "VANALOG", "START", "set 3 hold 209 16712 16712 16712"},
    // The simulation window shows the outputs of the measured-value window's readings.
    {"Pavi", {{"VIS", "ED"}, {"SIMU", "SHOW"}}, "SIMU", "OUT1", "VISU", "START", "set 4 hold 280 16712 16712"},
    {"Pavi", {{"VIS", "ED"}}, "VISU", "INPVAL1", "VISU", "START", ""},
    {"Dresk", {{"DVIS"}}, "VISU", "STELL1", "VISU", "START", "set 5 hold 272 16712 16712"},
};

class LiveFields : public NotebookProperty {
protected:
  // The device chosen in the tree, as the user does before opening its menu.
  void selectDevice() {
    QTreeWidget *t = tree();
    ASSERT_TRUE(t && t->topLevelItemCount() > 0);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(0)).center());
    settle();
  }
  // Readings come for a while (the timers tick several times).
  static void readingsCome() {
    waitFor([] { return false; }, 1500);
  }
};

// The keyboard reaches the field with Tab from the control of its panel before it, as the
// user moves there.
bool tabInto(QWidget *panel, QWidget *w) {
  w->window()->activateWindow();
  (void)QTest::qWaitForWindowActive(w->window(), 2000);
  QWidget *before = w->previousInFocusChain();
  while (before && before != w &&
         (w->isAncestorOf(before) || !panel->isAncestorOf(before) || !before->isVisible() || !before->isEnabled() ||
          !(before->focusPolicy() & Qt::TabFocus)))
    before = before->previousInFocusChain();
  if (before && before != w) {
    before->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClick(before, Qt::Key_Tab);
    settle();
  }
  // Where the window's chain takes Tab elsewhere first (a window inside the main window, whose
  // last control hands Tab on to the tree), the field gets the focus as Tab gives it.
  if (QWidget *f = QApplication::focusWidget(); f != w && !w->isAncestorOf(f)) {
    w->setFocus(Qt::TabFocusReason);
    settle();
  }
  QWidget *f = QApplication::focusWidget();
  return f == w || w->isAncestorOf(f);
}

TEST_P(LiveFields, AFieldEnteredOrTypedIntoKeepsWhatItShowsWhileReadingsCome) {
  int rows = 0;
  for (const LiveField &l : kFields) {
    if (GetParam().name != std::string(l.family))
      continue;
    ++rows;
    SCOPED_TRACE(std::string(l.panel) + "/" + l.field);
    selectDevice();
    for (const auto &item : l.menu)
      ASSERT_TRUE(chooseMenuItem(menuItemNamed(item))) << "no menu item " << item.back();
    ASSERT_TRUE(waitFor([&] { return shownPanelNamed(l.panel) > 0; })) << l.panel << " not shown";
    if (l.start) {
      const int p = shownPanelNamed(l.startPanel);
      ASSERT_GT(p, 0) << l.startPanel;
      QTest::mouseClick(widget(p, ctrlNamed(p, l.start)), Qt::LeftButton);
      settle();
    }
    quickTimers(0.2);
    const int panel = shownPanelNamed(l.panel);
    const int control = ctrlNamed(panel, l.field);
    auto *spin = qobject_cast<QDoubleSpinBox *>(widget(panel, control));
    ASSERT_NE(spin, nullptr) << l.field;
    QLineEdit *text = spin->findChild<QLineEdit *>();
    readingsCome();

    // Entered with Tab: the number is selected for the first key, and stays so while readings
    // come; left again, the field shows the readings.
    ASSERT_TRUE(tabInto(qv::panelWidget(panel), spin)) << "Tab does not reach " << l.field;
    const std::string entered = spin->text().toStdString();
    EXPECT_EQ(text->selectedText().toStdString(), entered);
    if (!l.change.empty() && l.change != "-") {
      ASSERT_EQ(sim->command(l.change), "ok");
    }
    readingsCome();
    EXPECT_EQ(spin->text().toStdString(), entered) << "a reading replaced the field entered";
    EXPECT_EQ(text->selectedText().toStdString(), entered) << "a reading took the selection";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (l.change != "-") {
      EXPECT_TRUE(waitFor([&] { return spin->text().toStdString() != entered; }, 5000))
          << "the field left still shows " << entered;
    }

    // Typed into: what is typed stays, and the next key goes on after it.
    ASSERT_TRUE(tabInto(qv::panelWidget(panel), spin)) << "Tab does not reach " << l.field << " again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    readingsCome();
    EXPECT_EQ(spin->text().toStdString(), "7") << "a reading replaced what was typed";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
    settle();
    EXPECT_EQ(spin->text().toStdString(), "78");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    closeMain();
    startProgram();
  }
  EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, LiveFields, ::testing::ValuesIn(kWindowFamilies), familyName);

} // namespace
