// The headless loop backend and the test driver.
#include <cstdio>

#include "internal.h"

namespace qxui::test {

// One struct serves all kinds, and the kind decides which fields count. Steps are held by
// shared_ptr, so a step stays alive while its action runs, even if that action adds steps or
// clears the script.
struct Script::Step {
  enum class Kind : std::uint8_t { Message, Confirm, Prompt, File, PopupMenu, Act, Wait, Quit, Print };
  Kind kind;
  int value = 0;    // confirm answer, file result, item, quit code
  std::string text; // prompt answer, file path
  double seconds = 0;
  // Read before the answer fields in prompt, file, popup menu and print steps: when set, the popup
  // returns 0 and leaves the caller's output as it was.
  bool cancel = false;
  PrintPageInfo page{};
  std::function<void(Driver &)> action;
};

struct Driver::State {
  VirtualClock clock;
  Script script;
  std::vector<LogEntry> log;
  std::vector<std::string> failures;
  std::function<void(const std::string &)> handler;
  Driver::Responder responder;
  int responding = 0; // nesting of responder calls (a responder's own popups are asked once more)
  Clock *savedClock = nullptr;
  LoopBackend *savedBackend = nullptr;
  Driver *self = nullptr;
};

namespace {

// The state of the driver built last, or nullptr. It doesn't own the state; the Driver does, and
// its destructor resets this pointer.
Driver::State *gDriver = nullptr;
using Step = Script::Step;

Script &push(Script &s, std::vector<std::shared_ptr<Step>> &steps, Step step) {
  steps.push_back(std::make_shared<Step>(std::move(step)));
  return s;
}

const char *stepName(Step::Kind k) {
  switch (k) {
  case Step::Kind::Message: return "a MessagePopup answer";
  case Step::Kind::Confirm: return "a ConfirmPopup answer";
  case Step::Kind::Prompt: return "a PromptPopup answer";
  case Step::Kind::File: return "a FileSelectPopup answer";
  case Step::Kind::PopupMenu: return "a RunPopupMenu answer";
  case Step::Kind::Act: return "user actions";
  case Step::Kind::Wait: return "a wait";
  case Step::Kind::Quit: return "a quit";
  case Step::Kind::Print: return "a print dialog answer";
  }
  return "?";
}

// Steps that play the user or the passing of time. The rest answer a popup, so they are an error
// when the plain event loop meets them.
bool inputStep(const Step &s) {
  return s.kind == Step::Kind::Act || s.kind == Step::Kind::Wait || s.kind == Step::Kind::Quit;
}

} // namespace

struct DriverAccess {
  // Looks at the next step without taking it. nullptr means either no driver or a used-up script,
  // and callers that treat the two differently test gDriver first.
  static std::shared_ptr<Step> head() {
    if (!gDriver)
      return nullptr;
    Script &s = gDriver->script;
    return s.next_ < s.steps_.size() ? s.steps_[s.next_] : nullptr;
  }
  // Moves the cursor and leaves the step in the vector. Call it only when head() returned a step,
  // since there is no bounds check here.
  static void consume() { ++gDriver->script.next_; }
};

// With the script used up, the responder (if any) may script the answer now; true when it
// added a step. A popup that the responder's own action opens (a device removed from within
// an answer ends a simulation, which asks for a login) is asked once more; deeper nesting is
// refused, so a responder cannot recurse without end.
static bool askResponder(const char *kind, const std::string &what) {
  // The count lets the outermost call through at 0 and one nested call at 1. At 2 the request is
  // refused and the popup reports a missing answer.
  if (!gDriver || !gDriver->responder || gDriver->responding > 1)
    return false;
  const std::size_t before = gDriver->script.size();
  ++gDriver->responding;
  // A responder that returns true without adding a step counts as no answer. Callers loop back to
  // read the script again on true, so without the size check they would ask forever.
  const bool added = gDriver->responder(*gDriver->self, kind, what) && gDriver->script.size() > before;
  --gDriver->responding;
  return added;
}

static const char *kindName(Step::Kind k) {
  switch (k) {
  case Step::Kind::Message: return "message";
  case Step::Kind::Confirm: return "confirm";
  case Step::Kind::Prompt: return "prompt";
  case Step::Kind::File: return "file";
  case Step::Kind::PopupMenu: return "popupmenu";
  case Step::Kind::Print: return "print";
  default: return "input";
  }
}

// The loop runs until the clock reaches now + seconds: ticks at their due times.
static void advanceWithin(double seconds) {
  VirtualClock &clk = gDriver->clock;
  double target = clk.now() + (seconds > 0 ? seconds : 0);
  // The guard bounds the case where a tick stays due at once, with t at 0, so that the clock never
  // gets nearer to the target.
  for (long guard = 0; guard < 10000000 && !loop::quitRequested(); ++guard) {
    // A negative result means that no tick is scheduled, so the clock can go straight to the
    // target.
    double t = loop::secondsToNextTick();
    if (t < 0 || clk.now() + t > target)
      break;
    clk.set(clk.now() + t);
    loop::pass();
  }
  clk.set(target);
  loop::pass();
}

static void runInputStep(const std::shared_ptr<Step> &st) {
  // The step is taken before it runs because its action may open a popup, which reads the head of
  // the script. Left in place, the popup would find this same step again.
  DriverAccess::consume();
  switch (st->kind) {
  case Step::Kind::Act: st->action(*gDriver->self); break;
  case Step::Kind::Wait: advanceWithin(st->seconds); break;
  case Step::Kind::Quit: QuitUserInterface(st->value); break;
  default: break;
  }
}

// The next scripted answer of the given kind; user-action steps before it run inside the
// popup's modal loop. nullptr (after a failure) when the script has no such answer next.
static std::shared_ptr<Step> answerFor(Step::Kind kind, const std::string &what) {
  // Each round either takes a step, gains one from the responder or returns. With wait(0.5) and
  // answerConfirm(1) scripted, a ConfirmPopup first lets half a second pass, then takes the answer
  // with value 1.
  for (;;) {
    auto st = DriverAccess::head();
    // Read the head again after the responder has added steps: it may have put user actions in
    // front of the answer, and those must run first.
    if (!st && askResponder(kindName(kind), what))
      continue;
    if (!st) {
      detail::failure(what + " was called but the test scripted no answer");
      return nullptr;
    }
    if (st->kind == kind) {
      DriverAccess::consume();
      return st;
    }
    // A quit is an input step but isn't accepted inside a popup. The step that doesn't fit is left
    // unconsumed, so the next call meets it again.
    if (!inputStep(*st) || st->kind == Step::Kind::Quit) {
      detail::failure(what + " was called but the next scripted step is " + stepName(st->kind));
      return nullptr;
    }
    runInputStep(st);
    loop::pass();
  }
}

namespace {

// Keeps no state of its own: everything lives in gDriver or the loop, which is why one shared
// instance can serve one driver after another. It also works with no driver, where popups return 0
// at once.
class Headless final : public LoopBackend {
public:
  void run() override {
    long idle = 0;
    while (!loop::quitRequested()) {
      loop::pass();
      // A callback in the pass may have asked to quit. Leaving here keeps the next scripted step
      // for whatever loop runs later.
      if (loop::quitRequested())
        break;
      if (!gDriver) {
        // Without a script only timers can make anything happen.
        double t = loop::secondsToNextTick();
        // No tick and no deferred call means nothing can wake this loop again, so it ends with an
        // error code instead of hanging.
        if (t < 0 && !loop::deferredPending()) {
          std::fprintf(stderr, "qxui: event loop has nothing left to wait for\n");
          QuitUserInterface(UIEGeneral);
          break;
        }
        if (t > 0)
          currentClock().sleep(t);
        continue;
      }
      auto st = DriverAccess::head();
      // The responder is asked only once the deferred calls are done, so it sees the state that
      // the program has settled in. The new step is then picked up after another pass.
      if (!st && !loop::deferredPending() && askResponder("input", "RunUserInterface"))
        continue;
      if (st && inputStep(*st)) {
        idle = 0;
        runInputStep(st);
        continue;
      }
      // Deferred calls that keep queueing more would spin here without end. Idle passes are
      // counted since the last input step, and the 100000th one falls through to the failure.
      if (!st && loop::deferredPending() && ++idle < 100000)
        continue; // deferred calls still have work to do
      detail::failure(st ? std::string("RunUserInterface waits for user input but the next scripted step is ") +
                               stepName(st->kind)
                         : std::string("RunUserInterface waits for user input but the script is empty"));
      // Ends the loop after the failure, so a test with too short a script returns with this code
      // and doesn't hang.
      QuitUserInterface(UIENotScripted);
    }
  }

  void wake() override {}

  // Runs one pass and at most one scripted input step. Returns 0 when there was or still is work
  // to do and UIENotScripted when nothing is left, and doesn't write the two output arguments.
  int poll(int *, int *) override {
    int n = loop::pass();
    if (!gDriver)
      return n > 0 ? 0 : UIENotScripted;
    auto st = DriverAccess::head();
    // A pass that did something counts as progress, so the responder is asked only when the pass
    // and the deferred queue are both empty.
    if (!st && n == 0 && !loop::deferredPending() && askResponder("input", "GetUserEvent"))
      st = DriverAccess::head();
    if (st && inputStep(*st)) {
      runInputStep(st);
      return 0;
    }
    if (n > 0 || loop::deferredPending())
      return 0;
    detail::failure("GetUserEvent waits for user input but the script has " +
                    std::string(st ? stepName(st->kind) : "nothing") + " next");
    // Take the installed popup away so that the caller's loop ends.
    if (!detail::state().popups.empty())
      RemovePopup(0);
    return UIENotScripted;
  }

  // Returns 0 with or without a scripted answer; a missing one shows up in failures(), not in the
  // result. Without a driver the text goes to stderr so that it isn't lost.
  int messagePopup(const char *title, const char *message) override {
    if (!gDriver) {
      std::fprintf(stderr, "%s: %s\n", title, message);
      return 0;
    }
    answerFor(Step::Kind::Message, std::string("MessagePopup(\"") + title + "\", \"" + message + "\")");
    return 0;
  }

  int confirmPopup(const char *title, const char *message) override {
    if (!gDriver)
      return 0;
    auto st = answerFor(Step::Kind::Confirm, std::string("ConfirmPopup(\"") + title + "\", \"" + message + "\")");
    // Any non-zero answer becomes 1. A missing answer counts as "no", the same as when there is no
    // driver.
    return st ? (st->value ? 1 : 0) : 0;
  }

  // Returns 1 with the text, or 0 when cancelled, unanswered or without a driver. On 0 the
  // response keeps its old content.
  int promptPopup(const char *title, const char *message, std::string *response) override {
    if (!gDriver)
      return 0;
    auto st = answerFor(Step::Kind::Prompt, std::string("PromptPopup(\"") + title + "\", \"" + message + "\")");
    if (!st || st->cancel)
      return 0;
    *response = st->text;
    return 1;
  }

  // The scripted result code is passed on as it stands, so the test picks which kind of success
  // the caller sees. The path is written even if that code is 0, but not after a cancel.
  int fileSelectPopup(const FileSelectRequest &request, std::string *path) override {
    if (!gDriver)
      return 0;
    auto st = answerFor(Step::Kind::File, "FileSelectPopup(\"" + request.title + "\")");
    if (!st || st->cancel)
      return 0;
    *path = st->text;
    return st->value;
  }

  int runPopupMenu(const PopupMenuRequest &request) override {
    if (!gDriver)
      return 0;
    auto st = answerFor(Step::Kind::PopupMenu, "RunPopupMenu(menu " + std::to_string(request.menu) + ") of bar " +
                                                   std::to_string(request.menuBar));
    if (!st || st->cancel)
      return 0;
    return st->value;
  }

  // Logged as a popup entry because logText() prints the text of those unchanged, which gives a
  // plain "Beep" line.
  void beep() override { qxui::detail::logEvent({LogEntry::Kind::Popup, 0, 0, 0, 0, 0, "Beep"}); }
};

} // namespace

// ---- Script ------------------------------------------------------------------------------------------

namespace {
// Fills the fields that most kinds share. The page of a print step and the action of an act step
// are set by their own methods afterwards.
Step step(Step::Kind kind, int value = 0, std::string text = {}, bool cancel = false, double seconds = 0) {
  Step s{kind};
  s.value = value;
  s.text = std::move(text);
  s.cancel = cancel;
  s.seconds = seconds;
  return s;
}
} // namespace

Script &Script::answerMessage() { return push(*this, steps_, step(Step::Kind::Message)); }
Script &Script::answerConfirm(int yes) { return push(*this, steps_, step(Step::Kind::Confirm, yes)); }
Script &Script::answerPrompt(const std::string &text) { return push(*this, steps_, step(Step::Kind::Prompt, 0, text)); }
Script &Script::cancelPrompt() { return push(*this, steps_, step(Step::Kind::Prompt, 0, {}, true)); }
Script &Script::answerFileSelect(const std::string &path, int result) {
  return push(*this, steps_, step(Step::Kind::File, result, path));
}
Script &Script::cancelFileSelect() { return push(*this, steps_, step(Step::Kind::File, 0, {}, true)); }
Script &Script::choosePopupMenuItem(int item) { return push(*this, steps_, step(Step::Kind::PopupMenu, item)); }
Script &Script::dismissPopupMenu() { return push(*this, steps_, step(Step::Kind::PopupMenu, 0, {}, true)); }
Script &Script::answerPrint(int width, int height, double pxPerMmX, double pxPerMmY) {
  Step s = step(Step::Kind::Print);
  s.page = PrintPageInfo{width, height, pxPerMmX, pxPerMmY};
  return push(*this, steps_, std::move(s));
}
Script &Script::cancelPrint() { return push(*this, steps_, step(Step::Kind::Print, 0, {}, true)); }
// The function runs when the loop or a popup reaches the step, not now, so whatever it captures by
// reference must live until then.
Script &Script::act(std::function<void(Driver &)> actions) {
  Step s = step(Step::Kind::Act);
  s.action = std::move(actions);
  return push(*this, steps_, std::move(s));
}
Script &Script::wait(double seconds) { return push(*this, steps_, step(Step::Kind::Wait, 0, {}, false, seconds)); }
Script &Script::quit(int code) { return push(*this, steps_, step(Step::Kind::Quit, code)); }
bool Script::empty() const { return next_ >= steps_.size(); }
// Counts the steps still to come, not those ever added: five added and two taken gives 3.
// askResponder() compares this number before and after its call.
std::size_t Script::size() const { return steps_.size() - next_; }
// The cursor must go back to 0 together with the steps, or size() would wrap below zero and new
// steps would be skipped.
void Script::clear() {
  steps_.clear();
  next_ = 0;
}

// ---- Driver --------------------------------------------------------------------------------------------

Driver::Driver() : state_(std::make_unique<State>()) {
  state_->self = this;
  // The clock and backend in use are noted before they are replaced below, so that the destructor
  // can put them back.
  state_->savedClock = &qxui::currentClock();
  state_->savedBackend = detail::state().backend;
  if (gDriver)
    std::fprintf(stderr, "qxui: a second test driver replaces the first\n");
  gDriver = state_.get();
  detail::resetModel();
  setClock(&state_->clock);
  setLoopBackend(nullptr);
}

// The model is reset while gDriver still points here, so anything logged during the reset goes to
// this driver's log.
Driver::~Driver() {
  detail::resetModel();
  // A pointer to this driver's own clock would dangle once the state is gone, so nullptr is passed
  // in that case.
  setClock(state_->savedClock == &state_->clock ? nullptr : state_->savedClock);
  setLoopBackend(state_->savedBackend);
  // A driver that a later one has replaced must not clear the pointer, or the later one would lose
  // its script and log.
  if (gDriver == state_.get())
    gDriver = nullptr;
}

Driver *Driver::current() { return gDriver ? gDriver->self : nullptr; }

void Driver::setResponder(Responder responder) { state_->responder = std::move(responder); }

int Driver::commit(int panel, int control) { return input::event(panel, control, EVENT_COMMIT); }
int Driver::setValue(int panel, int control, AttrValue value) { return input::setValue(panel, control, value); }
int Driver::setIndex(int panel, int control, int index) { return input::setIndex(panel, control, index); }

// Sends the click, then does what the control does by itself: two-state controls toggle, a command
// button commits and other kinds do nothing more. A non-zero result of the click event skips that
// part and is returned.
int Driver::click(int panel, int control) {
  int rc = input::event(panel, control, EVENT_LEFT_CLICK);
  if (rc != 0)
    return rc;
  // Looked up only after the event, since a callback may have removed the control or turned it
  // into an indicator. Both cases end the click with 0.
  Control *c = findControl(panel, control, nullptr);
  if (!c || c->mode == VAL_INDICATOR)
    return 0;
  // An LED the program made operable toggles like a switch.
  if (c->kind == CtrlKind::Binary || c->kind == CtrlKind::ToggleButton || c->kind == CtrlKind::Led) {
    double v = 0;
    GetCtrlVal(panel, control, &v);
    return input::setValue(panel, control, v != 0 ? 0 : 1);
  }
  if (c->kind == CtrlKind::CommandButton)
    return input::event(panel, control, EVENT_COMMIT);
  return 0;
}

int Driver::doubleClick(int panel, int control) { return input::event(panel, control, EVENT_LEFT_DOUBLE_CLICK); }
int Driver::rightClick(int panel, int control) { return input::event(panel, control, EVENT_RIGHT_CLICK); }
int Driver::rightDoubleClick(int panel, int control) { return input::event(panel, control, EVENT_RIGHT_DOUBLE_CLICK); }
int Driver::keyPress(int panel, int control, int keyCode) { return input::keyPress(panel, control, keyCode); }

int Driver::typeText(int panel, int control, const std::string &text) {
  // One key per byte, so a multi-byte character arrives as several keys. The unsigned type keeps
  // bytes above 127 positive. Text typed before an error stays typed.
  for (unsigned char ch : text) {
    int rc = input::keyPress(panel, control, ch);
    if (rc < 0)
      return rc;
  }
  return 0;
}

int Driver::focus(int panel, int control) { return input::event(panel, control, EVENT_GOT_FOCUS); }
int Driver::chooseMenuItem(int menuBar, int item) {
  // The user opens the item's top menu first, then picks the item.
  if (int top = input::topMenuOf(menuBar, item)) {
    int rc = input::openMenu(menuBar, top);
    if (rc < 0)
      return rc;
  }
  return input::chooseMenuItem(menuBar, item);
}
int Driver::openMenu(int menuBar, int menu) { return input::openMenu(menuBar, menu); }
int Driver::dropFiles(int panel, const std::vector<std::string> &fileNames) {
  return input::dropFiles(panel, fileNames);
}
int Driver::closePanel(int panel) { return input::closePanel(panel); }
int Driver::panelEvent(int panel, int event, int eventData1, int eventData2) {
  return input::panelEvent(panel, event, eventData1, eventData2);
}
void Driver::setMouse(int panel, int x, int y, int leftButton, int rightButton, int keys) {
  input::setMouse(panel, x, y, leftButton, rightButton, keys);
}

void Driver::setResolutionAdjustment(int percent) { detail::state().resolutionAdjustment = percent; }

void Driver::setMonitor(int monitor, int left, int top, int width, int height) {
  // A known id is replaced in place, which keeps the order of the list; a new id goes to the end.
  for (auto &m : detail::state().monitors)
    if (m.id == monitor) {
      m = {monitor, left, top, width, height};
      return;
    }
  detail::state().monitors.push_back({monitor, left, top, width, height});
}

VirtualClock &Driver::clock() { return state_->clock; }
double Driver::now() const { return state_->clock.now(); }

int Driver::advance(double seconds) {
  auto &s = detail::state();
  // A frame of its own catches a quit made by a timer callback, so it ends this advance and not a
  // loop further out. The code must be read before the frame is popped. A quit with code 0 looks
  // the same as no quit.
  s.frames.push_back({});
  ++s.loopDepth;
  advanceWithin(seconds);
  int code = s.frames.back().quit ? s.frames.back().code : 0;
  --s.loopDepth;
  s.frames.pop_back();
  return code;
}

// Moves the clock without running a pass, so ticks that fall due meanwhile wait for the next one.
void Driver::advanceIdle(double seconds) { state_->clock.advance(seconds); }

int Driver::pass() {
  auto &s = detail::state();
  // The depth is raised so that callbacks find themselves inside a loop. Unlike advance(), no
  // frame is added and the clock stands still.
  ++s.loopDepth;
  int n = loop::pass();
  --s.loopDepth;
  return n;
}

int Driver::run() { return RunUserInterface(); }

Script &Driver::script() { return state_->script; }
const std::vector<LogEntry> &Driver::log() const { return state_->log; }
std::vector<LogEntry> Driver::takeLog() {
  std::vector<LogEntry> out;
  // The swap hands over the entries and leaves an empty log, so each call returns what came since
  // the last take or clear.
  out.swap(state_->log);
  return out;
}
void Driver::clearLog() { state_->log.clear(); }

std::string Driver::logText() const {
  std::string out;
  for (const LogEntry &e : state_->log) {
    switch (e.kind) {
    case LogEntry::Kind::Ctrl:
      out += "ctrl " + std::to_string(e.panel) + "/" + std::to_string(e.control) + " ev " + std::to_string(e.event);
      break;
    case LogEntry::Kind::Panel: out += "panel " + std::to_string(e.panel) + " ev " + std::to_string(e.event); break;
    case LogEntry::Kind::Menu: out += "menu " + std::to_string(e.panel) + "/" + std::to_string(e.control); break;
    case LogEntry::Kind::Deferred: out += "deferred"; break;
    case LogEntry::Kind::Popup: out += e.text; break;
    }
    // Event data is printed for control and panel events and only when non-zero, as in "ctrl 1/5
    // ev 7 d2=3". A zero therefore can't be told from absent data.
    if (e.kind == LogEntry::Kind::Ctrl || e.kind == LogEntry::Kind::Panel) {
      if (e.eventData1)
        out += " d1=" + std::to_string(e.eventData1);
      if (e.eventData2)
        out += " d2=" + std::to_string(e.eventData2);
    }
    out += "\n";
  }
  return out;
}

const std::vector<std::string> &Driver::failures() const { return state_->failures; }
void Driver::clearFailures() { state_->failures.clear(); }
void Driver::setFailureHandler(std::function<void(const std::string &)> handler) {
  state_->handler = std::move(handler);
}

} // namespace qxui::test

namespace qxui::detail {

test::Driver::State *driverState() { return test::gDriver; }

void logEvent(test::LogEntry entry) {
  if (test::gDriver)
    test::gDriver->log.push_back(std::move(entry));
}

// Doesn't stop the program: the caller goes on and must return a usable result. The text is stored
// before the handler runs, so the handler finds it in failures().
void failure(const std::string &text) {
  if (!test::gDriver) {
    std::fprintf(stderr, "qxui: %s\n", text.c_str());
    return;
  }
  test::gDriver->failures.push_back(text);
  if (test::gDriver->handler)
    test::gDriver->handler(text);
}

// Returns 1 and fills the page when the script accepts the dialog. On 0, for a cancel, a missing
// answer or no driver, the page is left alone.
int scriptedPrintDialog(const std::string &what, PrintPageInfo *page) {
  if (!test::gDriver)
    return 0;
  auto st = test::answerFor(test::Step::Kind::Print, what);
  if (!st || st->cancel)
    return 0;
  *page = st->page;
  return 1;
}

LoopBackend &headlessBackend() {
  static test::Headless h;
  return h;
}

} // namespace qxui::detail
