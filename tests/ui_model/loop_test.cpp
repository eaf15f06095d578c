// The event loop: timers on the virtual clock, deferred calls, nested modal loops.
#include <cmath>
#include <cstdlib>
#include <string>

#include "fixture.h"

using namespace uitest;

namespace {

std::vector<double> &tickTimes() {
  static std::vector<double> t;
  return t;
}

int tickRecorder(int, int control, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK) {
    double t = -1;
    GetTimerTickTime(&t);
    tickTimes().push_back(t);
    events().push_back("tick" + std::to_string(control));
  }
  return 0;
}

class TimerTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    tickTimes().clear();
    p = panel();
    t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
    SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, tickRecorder);
    SetCtrlAttribute(p, t, ATTR_INTERVAL, 0.5);
  }
  int p = 0, t = 0;
};

TEST_F(TimerTest, TicksOnlyWhileALoopRuns) {
  ui.advanceIdle(3.0); // a blocking wait: nothing is delivered
  EXPECT_TRUE(tickTimes().empty());
  ui.pass(); // the overdue timer ticks once, not six times
  EXPECT_EQ(tickTimes(), std::vector<double>{0.5});
  tickTimes().clear();
  ui.advance(1.0); // the loop runs: ticks at the interval
  EXPECT_EQ(tickTimes(), (std::vector<double>{3.5, 4.0}));
}

TEST_F(TimerTest, EnabledFlagAndIntervalChanges) {
  SetCtrlAttribute(p, t, ATTR_ENABLED, 0);
  ui.advance(2.0);
  EXPECT_TRUE(tickTimes().empty());
  SetCtrlAttribute(p, t, ATTR_ENABLED, 1); // re-armed from now
  ui.advance(1.2);
  EXPECT_EQ(tickTimes(), (std::vector<double>{2.5, 3.0}));
  SetCtrlAttribute(p, t, ATTR_INTERVAL, 2.0);
  tickTimes().clear();
  ui.advance(4.0);
  EXPECT_EQ(tickTimes(), (std::vector<double>{5.2, 7.2}));
  double iv = 0;
  GetCtrlAttribute(p, t, ATTR_INTERVAL, &iv);
  EXPECT_EQ(iv, 2.0);
  EXPECT_EQ(SetCtrlAttribute(p, t, ATTR_INTERVAL, 0.0), UIEValueOutOfRange);
  EXPECT_EQ(SetCtrlAttribute(p, t, ATTR_INTERVAL, -1), UIEValueOutOfRange);
}

TEST_F(TimerTest, TwoTimersTickInTimeOrder) {
  int t2 = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, t2, ATTR_CALLBACK_FUNCTION_POINTER, tickRecorder);
  SetCtrlAttribute(p, t2, ATTR_INTERVAL, 0.75);
  ui.advance(1.5);
  EXPECT_EQ(events(), (std::vector<std::string>{"tick2", "tick3", "tick2", "tick2", "tick3"}));
}

int discardOnTick(int panel, int, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK)
    DiscardPanel(panel);
  return 0;
}

TEST_F(TimerTest, ATickMayDiscardItsOwnPanel) {
  SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, discardOnTick);
  int t2 = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, t2, ATTR_CALLBACK_FUNCTION_POINTER, tickRecorder);
  SetCtrlAttribute(p, t2, ATTR_INTERVAL, 0.5);
  ui.advance(5.0);
  EXPECT_TRUE(tickTimes().empty());
  EXPECT_EQ(qxui::findPanel(p), nullptr);
  EXPECT_LT(qxui::loop::secondsToNextTick(), 0);
}

// ---- deferred calls ----------------------------------------------------------------------------------

void deferredNote(void *data) { events().push_back(static_cast<const char *>(data)); }

int repostCount = 0;
void repost(void *) {
  events().push_back("repost" + std::to_string(repostCount));
  if (++repostCount < 3)
    PostDeferredCall(repost, nullptr);
}

int postingCallback(int, int, int event, void *, int, int) {
  if (event != EVENT_COMMIT)
    return 0;
  PostDeferredCall(deferredNote, const_cast<char *>("first"));
  PostDeferredCall(deferredNote, const_cast<char *>("second"));
  events().push_back("callback returns");
  return 0;
}

TEST_F(UiTest, DeferredCallsRunAfterTheCallbackInOrder) {
  int p = panel();
  int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  SetCtrlAttribute(p, b, ATTR_CALLBACK_FUNCTION_POINTER, postingCallback);
  ui.commit(p, b);
  EXPECT_EQ(events(), (std::vector<std::string>{"callback returns", "first", "second"}));
}

TEST_F(UiTest, ASelfRepostingCallRunsOncePerPass) {
  repostCount = 0;
  PostDeferredCall(repost, nullptr);
  EXPECT_EQ(ui.pass(), 1);
  EXPECT_EQ(ui.pass(), 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"repost0", "repost1"}));
  ui.pass();
  EXPECT_EQ(ui.pass(), 0);
  EXPECT_EQ(PostDeferredCall(nullptr, nullptr), UIENullPointer);
}

// ---- nested modal loops ----------------------------------------------------------------------------

int askingCallback(int panel, int, int event, void *, int, int) {
  if (event != EVENT_COMMIT)
    return 0;
  MessagePopup("Error", "Something failed");
  events().push_back("confirm " + std::to_string(ConfirmPopup("Frage", "Sicher?")));
  char path[qxui::MAX_PATHNAME_LEN];
  int rc = FileSelectPopup("", "*.txt", ";*.txt", "File lesen", VAL_LOAD_BUTTON, 0, 0, 1, 1, path);
  events().push_back("file " + std::to_string(rc) + " " + path);
  char name[6];
  rc = PromptPopup("Name", "Name?", name, 5);
  events().push_back("prompt " + std::to_string(rc) + " " + name);
  return 0;
}

TEST_F(UiTest, PopupsTakeScriptedAnswersInOrder) {
  int p = panel();
  int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  SetCtrlAttribute(p, b, ATTR_CALLBACK_FUNCTION_POINTER, askingCallback);
  ui.script().answerMessage().answerConfirm(1).answerFileSelect("/tmp/a.txt").answerPrompt("Mueller");
  ui.commit(p, b);
  EXPECT_EQ(events(), (std::vector<std::string>{"confirm 1", "file 1 /tmp/a.txt", "prompt 1 Muell"}));
  EXPECT_NE(ui.logText().find("MessagePopup: Error: Something failed"), std::string::npos);
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(UiTest, AMissingOrWrongAnswerIsAFailureNotAHang) {
  int p = panel();
  int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  SetCtrlAttribute(p, b, ATTR_CALLBACK_FUNCTION_POINTER, askingCallback);
  ui.script().answerConfirm(1); // but the code asks for a message first
  ui.commit(p, b);
  ASSERT_GE(ui.failures().size(), 2u);
  EXPECT_NE(ui.failures()[0].find("MessagePopup(\"Error\", \"Something failed\")"), std::string::npos);
  EXPECT_NE(ui.failures()[0].find("ConfirmPopup answer"), std::string::npos);
  // The file selection and the prompt found nothing and were cancelled.
  EXPECT_EQ(events().back(), "prompt 0 ");
  ui.clearFailures();
}

TEST_F(UiTest, FileSelectionRefusesAPathLongerThanTheBuffer) {
  char path[qxui::MAX_PATHNAME_LEN];
  ui.script().answerFileSelect("/" + std::string(300, 'x')).cancelFileSelect();
  EXPECT_EQ(FileSelectPopup("", "", "", "t", VAL_SAVE_BUTTON, 0, 0, 1, 1, path), UIEBufferTooSmall);
  EXPECT_EQ(FileSelectPopup("", "", "", "t", VAL_SAVE_BUTTON, 0, 0, 1, 1, path), 0);
  EXPECT_STREQ(path, "");
}

// A timer keeps ticking while a modal popup waits for the user.
int popupOnCommit(int, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    MessagePopup("Info", "wait");
  return 0;
}

TEST_F(TimerTest, TicksAndDeferredCallsFlowDuringAModalPopup) {
  int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  SetCtrlAttribute(p, b, ATTR_CALLBACK_FUNCTION_POINTER, popupOnCommit);
  ui.script()
      .act([](qxui::test::Driver &) { PostDeferredCall(deferredNote, const_cast<char *>("deferred")); })
      .wait(1.0)
      .answerMessage();
  ui.commit(p, b);
  EXPECT_EQ(events(), (std::vector<std::string>{"deferred", "tick2", "tick2"}));
}

// The confirmation-panel pattern: a nested RunUserInterface ended by a button callback.
int confirmAnswer = -1;
int confirmButton(int panel, int control, int event, void *, int, int) {
  if (event == EVENT_COMMIT) {
    confirmAnswer = control == 2 ? 1 : 0;
    DiscardPanel(panel);
    QuitUserInterface(0);
  }
  return 0;
}

int confirm() {
  int p = NewPanel(0, "Confirm", 0, 0, 100, 200);
  for (const char *label : {"Ja", "Nein"}) {
    int c = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, label, 0, 0);
    SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, confirmButton);
  }
  InstallPopup(p);
  confirmAnswer = -1;
  RunUserInterface();
  return confirmAnswer;
}

TEST_F(UiTest, NestedRunUserInterfaceWithScriptedUser) {
  int main = panel();
  ui.script().act([main](qxui::test::Driver &d) {
    int popup = GetActivePanel();
    // The main panel is behind the popup: the user cannot reach it.
    EXPECT_EQ(d.commit(main, 2), UIEModalBlocked);
    d.commit(popup, 3);
  });
  NewCtrl(main, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  EXPECT_EQ(confirm(), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), 2); });
  EXPECT_EQ(confirm(), 1);
  // Nothing scripted: the nested loop fails and quits instead of hanging.
  EXPECT_EQ(confirm(), -1);
  ASSERT_EQ(ui.failures().size(), 1u);
  EXPECT_NE(ui.failures()[0].find("script is empty"), std::string::npos);
  ui.clearFailures();
}

// The installed-popup pattern: GetUserEvent polled while the panel is visible.
int loginOk(int panel, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    HidePanel(panel);
  return 0;
}

int pollLogin(int p) {
  InstallPopup(p);
  int polls = 0, lastEvent = 0, evPanel = 0, evCtrl = 0;
  int visible = 1;
  while (GetPanelAttribute(p, ATTR_VISIBLE, &visible) == 0 && visible && polls < 1000) {
    int ev = GetUserEvent(0, &evPanel, &evCtrl);
    if (ev)
      lastEvent = ev;
    ProcessDrawEvents();
    ++polls;
  }
  return lastEvent == EVENT_COMMIT ? evCtrl : -polls;
}

TEST_F(UiTest, InstalledPopupPolledWithGetUserEvent) {
  int p = panel();
  NewCtrl(p, CTRL_STRING, "User", 0, 0);
  int ok = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "OK", 0, 0);
  SetCtrlAttribute(p, ok, ATTR_CALLBACK_FUNCTION_POINTER, loginOk);
  ui.script().wait(0.5).act([p](qxui::test::Driver &d) {
    d.typeText(p, 2, "admin");
    d.commit(p, 3);
  });
  EXPECT_EQ(pollLogin(p), ok);
  std::string user;
  GetCtrlVal(p, 2, &user);
  EXPECT_EQ(user, "admin");
  int popup = 1;
  GetPanelAttribute(p, ATTR_POPUP, &popup);
  EXPECT_EQ(popup, 0);
  // Unscripted: the popup is taken away after one failed poll.
  EXPECT_EQ(pollLogin(p), -1);
  EXPECT_EQ(ui.failures().size(), 1u);
  ui.clearFailures();
}

// A popup opened over another (a login asked while a confirmation waits) gives the input
// back to the one under it when it goes, hidden or discarded, not to its parent window: the
// confirmation still waits for its answer.
TEST_F(UiTest, APopupThatGoesGivesTheInputBackToThePopupUnderIt) {
  const int main = panel();
  DisplayPanel(main);
  for (bool discard : {false, true}) {
    const int confirm = panel(), login = panel(main);
    InstallPopup(confirm);
    InstallPopup(login);
    EXPECT_EQ(GetActivePanel(), login);
    if (discard)
      DiscardPanel(login);
    else
      RemovePopup(login);
    EXPECT_EQ(GetActivePanel(), confirm) << (discard ? "discarded" : "removed");
    RemovePopup(confirm);
    EXPECT_NE(GetActivePanel(), confirm);
    DiscardPanel(confirm);
    if (!discard)
      DiscardPanel(login);
  }
}

// With the script used up, the responder answers each popup as it comes (what kind, and
// the call); an installed popup gets its user actions the same way. A responder that
// declines leaves the popup a failure, as before.
TEST_F(UiTest, TheResponderAnswersPopupsTheScriptDidNotForesee) {
  int p = panel();
  int b = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  SetCtrlAttribute(p, b, ATTR_CALLBACK_FUNCTION_POINTER, askingCallback);
  std::vector<std::string> asked;
  ui.setResponder([&asked](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
    asked.push_back(kind + ": " + what.substr(0, what.find('(')));
    if (kind == "message")
      d.script().answerMessage();
    else if (kind == "confirm")
      d.script().answerConfirm(1);
    else if (kind == "file")
      d.script().answerFileSelect("/tmp/b.txt");
    else
      return false;
    return true;
  });
  ui.commit(p, b);
  EXPECT_EQ(asked, (std::vector<std::string>{"message: MessagePopup", "confirm: ConfirmPopup", "file: FileSelectPopup",
                                             "prompt: PromptPopup"}));
  EXPECT_EQ(events(), (std::vector<std::string>{"confirm 1", "file 1 /tmp/b.txt", "prompt 0 "}));
  ASSERT_EQ(ui.failures().size(), 1u); // the prompt the responder declined
  ui.clearFailures();

  int login = panel();
  NewCtrl(login, CTRL_STRING, "User", 0, 0);
  int ok = NewCtrl(login, CTRL_SQUARE_COMMAND_BUTTON, "OK", 0, 0);
  SetCtrlAttribute(login, ok, ATTR_CALLBACK_FUNCTION_POINTER, loginOk);
  ui.setResponder([login](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    if (kind != "input")
      return false;
    d.script().act([login](qxui::test::Driver &dd) { dd.commit(login, 3); });
    return true;
  });
  EXPECT_EQ(pollLogin(login), ok);
  EXPECT_TRUE(ui.failures().empty());
  ui.setResponder(nullptr);
}

// What the responder does while answering may open a popup of its own (a device removed
// from within an answer asks something as it goes): that popup is asked once more; a popup
// opened while answering that one is not, so a responder cannot recurse without end.
TEST_F(UiTest, AResponderIsAskedOnceMoreForThePopupItsAnswerOpens) {
  std::vector<std::string> asked;
  int depth = 0;
  ui.setResponder([&](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    asked.push_back(kind + " at depth " + std::to_string(depth));
    ++depth;
    if (depth < 4)
      MessagePopup("inner", "opened by the answer"); // the answer's own popup
    --depth;
    d.script().answerMessage();
    return true;
  });
  MessagePopup("outer", "asked by the program");
  EXPECT_EQ(asked, (std::vector<std::string>{"message at depth 0", "message at depth 1"}));
  // The popup opened while answering the inner one had nobody to answer it.
  EXPECT_EQ(ui.failures().size(), 1u);
  ui.clearFailures();
  ui.setResponder(nullptr);
}

TEST_F(UiTest, RunUserInterfaceRunsTheScriptUntilQuit) {
  int p = panel();
  int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  SetCtrlAttribute(p, t, ATTR_INTERVAL, 1.0);
  ui.script().wait(2.0).quit(7);
  EXPECT_EQ(ui.run(), 7);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:15", "c2:15"}));
  EXPECT_EQ(ui.now(), 2.0);
  EXPECT_EQ(QuitUserInterface(0), 0); // outside a loop: no effect
}

TEST_F(UiTest, DelayMovesTheClockWithoutDeliveringEvents) {
  int p = panel();
  int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  double start = Timer();
  Delay(1.5);
  EXPECT_EQ(Timer() - start, 1.5);
  EXPECT_TRUE(events().empty());
}

// The switch is read when first asked after a reset of the model: a test sets it, then makes
// its driver.
TEST(DebugOutput, WrittenOnlyWhenSwitchedOn) {
  const char *was = std::getenv("QXM_DEBUG_OUTPUT");
  const std::string saved = was ? was : "";
  const auto written = [] {
    testing::internal::CaptureStderr();
    DebugPrintf("\r\nAnzahl = %d", 7);
    return testing::internal::GetCapturedStderr();
  };
  for (const char *v : {"", "0", "1", "", "1"}) {
    if (*v)
      setenv("QXM_DEBUG_OUTPUT", v, 1);
    else
      unsetenv("QXM_DEBUG_OUTPUT");
    qxui::test::Driver ui; // resets the model
    const bool on = std::string(v) == "1";
    EXPECT_EQ(written(), on ? "\r\nAnzahl = 7" : "") << v;
  }
  if (was)
    setenv("QXM_DEBUG_OUTPUT", saved.c_str(), 1);
  else
    unsetenv("QXM_DEBUG_OUTPUT");
}

} // namespace
