// User input through the test driver: modes, dimming, clicks, keys, dropped files, close box.
#include <algorithm>
#include <cmath>
#include <functional>

#include "fixture.h"
#include "qxm/ui/eventloop.h"

using namespace uitest;

namespace {

TEST_F(UiTest, UserValueChangeRespectsModeAndDimming) {
  int p = panel();
  int n = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  SetCtrlAttribute(p, n, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  ASSERT_EQ(ui.setValue(p, n, 3.0), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:2", "c2:1"})); // hot: changed, commit
  events().clear();
  SetCtrlAttribute(p, n, ATTR_CTRL_MODE, VAL_NORMAL);
  ui.setValue(p, n, 4.0);
  EXPECT_EQ(events(), std::vector<std::string>{"c2:2"});
  SetCtrlAttribute(p, n, ATTR_CTRL_MODE, VAL_INDICATOR);
  EXPECT_EQ(ui.setValue(p, n, 5.0), UIEControlNotOperable);
  EXPECT_EQ(ui.commit(p, n), UIEControlNotOperable);
  SetCtrlAttribute(p, n, ATTR_CTRL_MODE, VAL_HOT);
  SetCtrlAttribute(p, n, ATTR_DIMMED, 1);
  EXPECT_EQ(ui.setValue(p, n, 5.0), UIEControlNotOperable);
  EXPECT_EQ(ui.click(p, n), UIEControlNotOperable);
  double v = 0;
  GetCtrlVal(p, n, &v);
  EXPECT_EQ(v, 4.0);
  // A value the type cannot hold is refused before any event.
  SetCtrlAttribute(p, n, ATTR_DIMMED, 0);
  SetCtrlAttribute(p, n, ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR);
  events().clear();
  EXPECT_EQ(ui.setValue(p, n, 300), UIEValueOutOfRange);
  EXPECT_TRUE(events().empty());
}

TEST_F(UiTest, ClicksOperateButtonsSwitchesAndRings) {
  int p = panel();
  int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "OK", 0, 0);
  int s = NewCtrl(p, CTRL_CHECK_BOX, "", 0, 0);
  int r = NewCtrl(p, CTRL_RING, "", 0, 0);
  for (int c : {b, s, r})
    SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  InsertListItem(p, r, -1, "a", 1);
  InsertListItem(p, r, -1, "b", 2);
  ui.click(p, b);
  ui.click(p, s);
  ui.setIndex(p, r, 1);
  ui.doubleClick(p, r);
  ui.rightClick(p, b);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"c2:3", "c2:1", "c3:3", "c3:2", "c3:1", "c4:2", "c4:1", "c4:4", "c2:5"}));
  int on = 0, v = 0;
  GetCtrlVal(p, s, &on);
  GetCtrlVal(p, r, &v);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(v, 2);
}

// A round LED the program made hot switches on a click and commits; its off colour is its
// own, so a row can mark "switched off" in it while the value says on or off. An indicator
// LED (the default) and a dimmed one take no click; a normal one changes without a commit.
TEST_F(UiTest, OperableLedsToggleOnAClick) {
  int p = panel();
  int led = NewCtrl(p, CTRL_ROUND_LED, "", 0, 0);
  SetCtrlAttribute(p, led, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  int on = -1;
  ui.click(p, led); // indicator: the click is reported, the value stays
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:3"}));

  events().clear();
  SetCtrlAttribute(p, led, ATTR_CTRL_MODE, VAL_HOT);
  SetCtrlAttribute(p, led, ATTR_OFF_COLOR, 0xC0C0C0);
  ui.click(p, led);
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 1);
  ui.click(p, led);
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:3", "c2:2", "c2:1", "c2:3", "c2:2", "c2:1"}));
  int off = 0;
  GetCtrlAttribute(p, led, ATTR_OFF_COLOR, &off);
  EXPECT_EQ(off, 0xC0C0C0) << "the value leaves the off colour alone";
  SetCtrlAttribute(p, led, ATTR_OFF_COLOR, 0xFF0000);
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 0) << "the off colour leaves the value alone";

  events().clear();
  SetCtrlAttribute(p, led, ATTR_DIMMED, 1);
  EXPECT_EQ(ui.click(p, led), UIEControlNotOperable);
  SetCtrlAttribute(p, led, ATTR_DIMMED, 0);
  SetCtrlAttribute(p, led, ATTR_CTRL_MODE, VAL_NORMAL);
  ui.click(p, led);
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:3", "c2:2"}));
}

int swallowClicks(int, int, int event, void *, int, int) { return event == EVENT_LEFT_CLICK ? 1 : 0; }

TEST_F(UiTest, ASwallowedClickDoesNotOperateTheControl) {
  int p = panel();
  int s = NewCtrl(p, CTRL_TOGGLE_BUTTON, "", 0, 0);
  SetCtrlAttribute(p, s, ATTR_CALLBACK_FUNCTION_POINTER, swallowClicks);
  EXPECT_EQ(ui.click(p, s), 1);
  int on = 1;
  GetCtrlVal(p, s, &on);
  EXPECT_EQ(on, 0);
}

// A masked password box: every printable key is recorded and replaced by '*'; editing and
// navigation keys are swallowed.
std::string typedPassword;
int passwordKeys(int, int, int event, void *, int eventData1, int eventData2) {
  if (event != EVENT_KEYPRESS)
    return 0;
  int vkey = eventData1 & VAL_VKEY_MASK;
  if (vkey == VAL_FWD_DELETE_VKEY || vkey == VAL_LEFT_ARROW_VKEY || vkey == VAL_HOME_VKEY ||
      (eventData1 & VAL_MENUKEY_MODIFIER))
    return 1;
  if (vkey == 0) {
    typedPassword += static_cast<char>(eventData1 & VAL_ASCII_KEY_MASK);
    SetKeyPressEventKey(eventData2, '*');
  }
  return 0;
}

TEST_F(UiTest, KeyPressesCanBeSwallowedOrReplaced) {
  int p = panel();
  int pw = NewCtrl(p, CTRL_STRING, "", 0, 0);
  SetCtrlAttribute(p, pw, ATTR_CALLBACK_FUNCTION_POINTER, passwordKeys);
  typedPassword.clear();
  EXPECT_EQ(ui.keyPress(p, pw, 's'), '*');
  ui.typeText(p, pw, "ecret");
  EXPECT_EQ(ui.keyPress(p, pw, VAL_LEFT_ARROW_VKEY), 0);
  EXPECT_EQ(ui.keyPress(p, pw, 'v' | VAL_MENUKEY_MODIFIER), 0);
  EXPECT_EQ(ui.keyPress(p, pw, VAL_BACKSPACE_VKEY), VAL_BACKSPACE_VKEY);
  std::string shown;
  GetCtrlVal(p, pw, &shown);
  EXPECT_EQ(shown, "*****");
  EXPECT_EQ(typedPassword, "secret");
  EXPECT_EQ(SetKeyPressEventKey(1, 'x'), UIEIndexOutOfRange); // no key press in flight
}

TEST_F(UiTest, TextEditingHonoursTheCaretAndTheLengthLimit) {
  int p = panel();
  int s = NewCtrl(p, CTRL_STRING, "", 0, 0);
  SetCtrlAttribute(p, s, ATTR_MAX_ENTRY_LENGTH, 4);
  SetCtrlAttribute(p, s, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  ui.typeText(p, s, "abcdef");
  std::string v;
  GetCtrlVal(p, s, &v);
  EXPECT_EQ(v, "abcd");
  ui.keyPress(p, s, VAL_HOME_VKEY);
  ui.keyPress(p, s, VAL_FWD_DELETE_VKEY);
  ui.keyPress(p, s, VAL_END_VKEY);
  ui.keyPress(p, s, 'z');
  GetCtrlVal(p, s, &v);
  EXPECT_EQ(v, "bcdz");
  events().clear();
  ui.keyPress(p, s, VAL_ENTER_VKEY);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:7", "c2:1"}));
}

// A text box holds a device text of one line: Return takes it as it stands (a commit, as in a
// string field) and breaks no line; no key types a control character. A typed -0 is 0.
TEST_F(UiTest, ReturnInATextBoxCommitsItAndNoKeyTypesAControlCharacter) {
  int p = panel();
  int box = NewCtrl(p, CTRL_TEXT_BOX, "", 0, 0);
  SetCtrlAttribute(p, box, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  ui.typeText(p, box, "ABCD");
  events().clear();
  ui.keyPress(p, box, VAL_ENTER_VKEY);
  ui.keyPress(p, box, 0x7F);
  std::string v;
  GetCtrlVal(p, box, &v);
  EXPECT_EQ(v, "ABCD");
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:7", "c2:1", "c2:7"})); // keys, a commit, no change
  int n = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  ui.setValue(p, n, -0.0);
  double d = 1;
  GetCtrlVal(p, n, &d);
  EXPECT_FALSE(std::signbit(d));
}

TEST_F(UiTest, ShortcutKeysCommitTheirButton) {
  int p = panel();
  int name = NewCtrl(p, CTRL_STRING, "", 0, 0);
  int ok = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "OK", 0, 0);
  int cancel = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "Cancel", 0, 0);
  SetCtrlAttribute(p, ok, ATTR_SHORTCUT_KEY, VAL_ENTER_VKEY);
  SetCtrlAttribute(p, cancel, ATTR_SHORTCUT_KEY, VAL_ESC_VKEY);
  for (int c : {name, ok, cancel})
    SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  EXPECT_EQ(ui.keyPress(p, name, VAL_ENTER_VKEY), 0);
  EXPECT_EQ(ui.keyPress(p, 0, VAL_ESC_VKEY), 0);
  SetCtrlAttribute(p, cancel, ATTR_DIMMED, 1);
  EXPECT_EQ(ui.keyPress(p, 0, VAL_ESC_VKEY), VAL_ESC_VKEY); // nobody takes it
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:7", "c3:1", "c4:1"}));
}

int dropped(int, int event, void *, int, int eventData2) {
  if (event == EVENT_FILESDROPPED) {
    const char *const *names = nullptr;
    if (GetDroppedFiles(eventData2, &names) == 0)
      for (; *names; ++names)
        events().push_back(*names);
  }
  return 0;
}

TEST_F(UiTest, DroppedFilesReachThePanelCallback) {
  int p = panel();
  SetPanelAttribute(p, ATTR_CALLBACK_FUNCTION_POINTER, dropped);
  EXPECT_EQ(ui.dropFiles(p, {"/tmp/a.qxm"}), UIEOperationNotApplicable);
  EnableDragAndDrop(p);
  ASSERT_EQ(ui.dropFiles(p, {"/tmp/a.qxm", "/tmp/b c.txt"}), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"/tmp/a.qxm", "/tmp/b c.txt"}));
}

TEST_F(UiTest, CloseBoxCommitsTheCloseControlOrTellsThePanel) {
  int p = panel();
  SetPanelAttribute(p, ATTR_CALLBACK_FUNCTION_POINTER, recordPanel);
  int quit = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "__Quit", 0, 0);
  SetCtrlAttribute(p, quit, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  SetCtrlAttribute(p, quit, ATTR_VISIBLE, 0);
  ui.closePanel(p);
  ASSERT_EQ(SetPanelAttribute(p, ATTR_CLOSE_CTRL, quit), 0);
  ui.closePanel(p);
  EXPECT_EQ(events(), (std::vector<std::string>{"p" + std::to_string(p) + ":" + std::to_string(EVENT_CLOSE), "c2:1"}));
  EXPECT_EQ(SetPanelAttribute(p, ATTR_CLOSE_CTRL, 9), UIEInvalidControl);
}

// Text typed into a field is committed however the user leaves it, not only with Return: the
// page's callback reads the field on its commit, and a text left with Tab or a click on SAVE
// would otherwise never reach the record the page writes. The commit comes first, before the
// input that leaves, and once.
void menuChosen(int, int, void *, int) { events().push_back("menu"); }

TEST_F(UiTest, TypedTextIsCommittedHoweverTheFieldIsLeft) {
  struct Way {
    const char *name;
    std::function<void(qxui::test::Driver &, int p, int other, int bar, int item)> leave;
    std::string after; // the event of the input that leaves, after the field's commit
  };
  const std::vector<Way> ways = {
      {"focus lost (Tab)", [](auto &, int p, int, int, int) { qxui::input::event(p, 2, EVENT_LOST_FOCUS); },
       "c2:" + std::to_string(EVENT_LOST_FOCUS)},
      {"a click on another control", [](auto &d, int p, int o, int, int) { d.click(p, o); }, "c3:3"},
      {"SAVE committed", [](auto &d, int p, int o, int, int) { d.commit(p, o); }, "c3:1"},
      {"a key in another field", [](auto &d, int p, int o, int, int) { d.keyPress(p, o, 'x'); }, "c3:7"},
      {"a click on the panel", [](auto &d, int p, int, int, int) { d.panelEvent(p, EVENT_LEFT_CLICK); },
       "p:" + std::to_string(EVENT_LEFT_CLICK)},
      {"a menu item", [](auto &d, int, int, int bar, int item) { d.chooseMenuItem(bar, item); }, "menu"},
      {"the close box", [](auto &d, int p, int, int, int) { d.closePanel(p); }, "p:" + std::to_string(EVENT_CLOSE)},
  };
  for (const Way &w : ways) {
    int p = panel();
    SetPanelAttribute(p, ATTR_CALLBACK_FUNCTION_POINTER, recordPanel);
    int field = NewCtrl(p, CTRL_STRING, "", 0, 0);
    int other = NewCtrl(p, CTRL_STRING, "", 0, 0);
    for (int c : {field, other})
      SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
    int bar = NewMenuBar(p);
    int menu = NewMenu(bar, "__File", -1);
    int item = NewMenuItem(bar, menu, "__Write", -1, 0, menuChosen, nullptr);
    ui.typeText(p, field, "10.0.0.5");
    events().clear();
    w.leave(ui, p, other, bar, item);
    std::vector<std::string> seen;
    for (std::string e : events()) {
      if (e.rfind("p" + std::to_string(p) + ":", 0) == 0)
        e = "p:" + e.substr(e.find(':') + 1);
      if (e != "c2:" + std::to_string(EVENT_LOST_FOCUS) || w.after == e)
        seen.push_back(e);
    }
    ASSERT_GE(seen.size(), 2u) << w.name;
    EXPECT_EQ(seen[0], "c2:1") << w.name;
    EXPECT_EQ(seen[1], w.after) << w.name;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "c2:1"), 1) << w.name;
    DiscardPanel(p);
  }
}

TEST_F(UiTest, AFieldLeftWithoutTypingOrAfterReturnIsNotCommittedAgain) {
  int p = panel();
  int field = NewCtrl(p, CTRL_STRING, "", 0, 0);
  int other = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "SAVE", 0, 0);
  for (int c : {field, other})
    SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  SetCtrlVal(p, field, "abc");
  ui.keyPress(p, field, VAL_END_VKEY); // the caret moves, the text stays
  ui.commit(p, other);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:7", "c3:1"}));
  events().clear();
  ui.typeText(p, field, "d");
  ui.keyPress(p, field, VAL_ENTER_VKEY);
  ui.commit(p, other);
  EXPECT_EQ(std::count(events().begin(), events().end(), "c2:1"), 1);
  // A field the program dimmed meanwhile is not committed: the user can no longer operate it.
  events().clear();
  ui.typeText(p, field, "e");
  SetCtrlAttribute(p, field, ATTR_DIMMED, 1);
  ui.commit(p, other);
  EXPECT_EQ(std::count(events().begin(), events().end(), "c2:1"), 0);
}

// A page that closes while active hands the activity to the panel it lay in, and a click in
// a window while no panel of it is active makes that window's panel active: the program opens
// its menus and messages over the active panel, and with none they would not open at all.
TEST_F(UiTest, ThePanelTheUserWorksInStaysActive) {
  int main = panel();
  int tree = NewCtrl(main, CTRL_TREE, "", 0, 0);
  DisplayPanel(main);
  int page = panel(main);
  DisplayPanel(page);
  ASSERT_EQ(GetActivePanel(), page);
  DiscardPanel(page);
  EXPECT_EQ(GetActivePanel(), main);

  int window = panel();
  DisplayPanel(window);
  DiscardPanel(window); // a window of its own: no panel is active after it
  EXPECT_EQ(GetActivePanel(), 0);
  ui.rightClick(main, tree);
  EXPECT_EQ(GetActivePanel(), main);
  int other = panel();
  int button = NewCtrl(other, CTRL_SQUARE_COMMAND_BUTTON, "OK", 0, 0);
  DisplayPanel(other);
  SetActivePanel(main);
  ui.click(other, button);
  EXPECT_EQ(GetActivePanel(), other);
  // A click inside the window that is active keeps the program's choice of panel.
  int child = panel(other);
  int field = NewCtrl(child, CTRL_STRING, "", 0, 0);
  DisplayPanel(child);
  SetActivePanel(other);
  ui.click(child, field);
  EXPECT_EQ(GetActivePanel(), other);
}

} // namespace

namespace {

// The control that holds the keyboard focus is the one the user moved it to last, until it
// moves away, the control goes out of reach or the program moves it within its panel.
TEST_F(UiTest, TheKeyboardFocusIsWhereTheUserMovedIt) {
  struct Step {
    const char *what;
    std::function<void(int panel, int a, int b)> run;
    int holder; // 0 none, 1 a, 2 b
  };
  const std::vector<Step> steps = {
      {"nothing focused yet", [](int, int, int) {}, 0},
      {"a focused", [this](int p, int a, int) { ui.focus(p, a); }, 1},
      {"b focused", [this](int p, int, int b) { ui.focus(p, b); }, 2},
      {"a lost it (it was not a's)", [](int p, int a, int) { qxui::input::event(p, a, EVENT_LOST_FOCUS); }, 2},
      {"b lost it", [](int p, int, int b) { qxui::input::event(p, b, EVENT_LOST_FOCUS); }, 0},
      {"a focused again", [this](int p, int a, int) { ui.focus(p, a); }, 1},
      {"the program moves it to b", [](int p, int, int b) { SetActiveCtrl(p, b); }, 2},
      {"b hidden", [](int p, int, int b) { SetCtrlAttribute(p, b, ATTR_VISIBLE, 0); }, 0},
      {"b shown again", [](int p, int, int b) { SetCtrlAttribute(p, b, ATTR_VISIBLE, 1); }, 2},
      {"b dimmed", [](int p, int, int b) { SetCtrlAttribute(p, b, ATTR_DIMMED, 1); }, 0},
      {"b discarded", [](int p, int, int b) { DiscardCtrl(p, b); }, 0},
  };
  const int p = panel(), a = NewCtrl(p, CTRL_NUMERIC, "", 0, 0), b = NewCtrl(p, CTRL_NUMERIC, "", 30, 0);
  const int other = NewPanel(0, "Other", 0, 0, 100, 100), c = NewCtrl(other, CTRL_NUMERIC, "", 0, 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    s.run(p, a, b);
    EXPECT_EQ(qxui::holdsFocus(p, a), s.holder == 1);
    EXPECT_EQ(qxui::holdsFocus(p, b), s.holder == 2);
    EXPECT_FALSE(qxui::holdsFocus(other, c));
  }
  // Another panel's field taking it: no field of the first panel holds it, whatever the
  // program makes active there.
  ui.focus(p, a);
  ui.focus(other, c);
  SetActiveCtrl(p, a);
  EXPECT_FALSE(qxui::holdsFocus(p, a));
  EXPECT_TRUE(qxui::holdsFocus(other, c));
}

} // namespace

namespace {

TEST(Keys, OnlyTheKeysThatChangeATextEditIt) {
  const std::vector<std::pair<int, bool>> keys = {
      {'7', true},
      {',', true},
      {' ', true},
      {VAL_BACKSPACE_VKEY, true},
      {VAL_FWD_DELETE_VKEY, true},
      {VAL_MENUKEY_MODIFIER | 'V', true},
      {VAL_MENUKEY_MODIFIER | 'X', true},
      {VAL_SHIFT_MODIFIER | VAL_INSERT_VKEY, true},
      {VAL_TAB_VKEY, false},
      {VAL_SHIFT_MODIFIER | VAL_TAB_VKEY, false},
      {VAL_ENTER_VKEY, false},
      {VAL_ESC_VKEY, false},
      {VAL_UP_ARROW_VKEY, false},
      {VAL_LEFT_ARROW_VKEY, false},
      {VAL_HOME_VKEY, false},
      {VAL_END_VKEY, false},
      {VAL_F1_VKEY, false},
      {VAL_INSERT_VKEY, false},
      {VAL_MENUKEY_MODIFIER | 'C', false},
      {VAL_MENUKEY_MODIFIER | 'A', false},
  };
  for (const auto &[key, edits] : keys)
    EXPECT_EQ(qxui::editsText(key), edits) << "key 0x" << std::hex << key;
}

} // namespace
