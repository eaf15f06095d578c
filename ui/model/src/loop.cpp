// The loop core: clock, views, callbacks, timers, deferred calls, modal popups.
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <thread>

#include "internal.h"

namespace qxui {

using namespace detail;

// Seconds since the steady clock's own epoch, not a time of day: use the value for comparisons and
// differences. Timer due times are compared with the clock in use, so both must be on the same
// scale.
double SteadyClock::now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleep(double seconds) {
  if (seconds > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// NULL goes back to the steady clock held in State. The pointer is stored as it is, so a caller's
// clock must stay alive until another one is set.
void setClock(Clock *c) { state().clock = c ? c : &state().steady; }
Clock &currentClock() { return *state().clock; }

// A null view or one already in the list is not added again. While no view listens, noteChange
// records nothing, so a first view hears of changes from here on and must read the existing state
// itself.
void addView(View *view) {
  auto &v = state().views;
  if (view && std::find(v.begin(), v.end(), view) == v.end())
    v.push_back(view);
  state().viewsListen = !v.empty();
}

void removeView(View *view) {
  auto &v = state().views;
  v.erase(std::remove(v.begin(), v.end(), view), v.end());
  state().viewsListen = !v.empty();
}

void setLoopBackend(LoopBackend *backend) { state().backend = backend; }

// Looked up on each call, so a backend set later takes effect at the next call; with none set, the
// headless one answers.
LoopBackend &loopBackend() {
  State &s = state();
  return s.backend ? *s.backend : headlessBackend();
}

// Moves the revisions first, whether or not a view listens, then queues the change for the views.
// Menu bar and cursor changes belong to no panel and move no revision. For a discarded panel the
// parent is touched only while findPanel still finds the panel, so the change must be noted before
// the handle goes dead.
void noteChange(Change::What what, int panel, int control, int attribute) {
  switch (what) {
  case Change::What::MenuBarCreated:
  case Change::What::MenuBarDiscarded:
  case Change::What::MenuBarChanged:
  case Change::What::CursorChanged: break;
  case Change::What::PanelCreated:
  case Change::What::PanelDiscarded:
    // The parent has a child more or less.
    if (const Panel *p = findPanel(panel))
      touchPanel(p->parent);
    touchPanel(panel);
    break;
  default: touchControl(panel, control); break;
  }
  if (state().viewsListen)
    recordChange(what, panel, control, attribute);
}

void detail::recordChange(Change::What what, int panel, int control, int attribute) {
  State &s = state();
  // Packs the four parts into one number: the kind from bit 56, the panel from bit 32, the control
  // from bit 16, the attribute in the low 16 bits. Kind 3, panel 2, control 5, attribute 7 give
  // 0x0300000200050007.
  std::uint64_t key =
      (static_cast<std::uint64_t>(what) << 56) ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(panel)) << 32) ^
      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(control)) << 16) ^ static_cast<std::uint16_t>(attribute);
  // A repeat of a change still waiting is dropped, and the first one keeps its place in the order.
  // Ten new values of one control between two flushes give the views one entry, which says what
  // changed and where but not the value.
  if (s.changeKeys.insert(key).second)
    s.changes.push_back(Change{what, panel, control, attribute});
}

// Returns 1 when the callback returned nonzero, 0 when it returned 0 or none is set, and the
// lookup's error when the control is not found.
int dispatchCtrlEvent(int panel, int control, int event, int eventData1, int eventData2) {
  int err = 0;
  Control *c = findControl(panel, control, &err);
  if (!c)
    return err;
  // Copied out before the call: the callback may discard the control or its panel, so c must not
  // be used once it has run.
  CtrlCallbackPtr cb = c->callback;
  void *data = c->callbackData;
  State &s = state();
  // Within a GetUserEvent poll the first commit wins, and later ones leave it alone. It is kept
  // even when the control has no callback. The commit of a field being left is passed over, so
  // that the input that left it can be reported.
  if (s.polling && event == EVENT_COMMIT && s.pollEvent == 0 && !s.leavingTyped) {
    s.pollEvent = event;
    s.pollPanel = panel;
    s.pollControl = control;
  }
  logEvent({test::LogEntry::Kind::Ctrl, panel, control, event, eventData1, eventData2, {}});
  if (!cb)
    return 0;
  return cb(panel, control, event, data, eventData1, eventData2) ? 1 : 0;
}

int dispatchPanelEvent(int panel, int event, int eventData1, int eventData2) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  PanelCallbackPtr cb = p->callback;
  void *data = p->callbackData;
  logEvent({test::LogEntry::Kind::Panel, panel, 0, event, eventData1, eventData2, {}});
  if (!cb)
    return 0;
  return cb(panel, event, data, eventData1, eventData2) ? 1 : 0;
}

namespace detail {

void addTimer(int panel, int control) { state().timers.emplace_back(panel, control); }

void forgetTimer(int panel, int control) {
  auto &t = state().timers;
  t.erase(std::remove(t.begin(), t.end(), std::make_pair(panel, control)), t.end());
}

// The timer's interval in seconds, 1.0 when the attribute was not stored.
static double interval(const Control &c) {
  Scalar v;
  return c.attrs.get(ATTR_INTERVAL, &v) ? v.number : 1.0;
}

// Whether a timer may tick now: outside a wait always; in a wait only in the outermost one
// and not while its own tick callback is on the stack.
static bool mayTick(const State &s, int panel, int control) {
  // Example: timer A's callback calls Delay, so waitDepth is 1; timer B may tick, A may not. If
  // B's callback then calls Delay as well, waitDepth is 2 and no timer ticks until that inner wait
  // ends.
  if (s.waitDepth == 0)
    return true;
  if (s.waitDepth > 1)
    return false;
  const auto &r = s.runningTimers;
  return std::find(r.begin(), r.end(), std::make_pair(panel, control)) == r.end();
}

int deliverTicks() {
  State &s = state();
  // Timers stand still unless a loop counts as running; modal popups, ProcessSystemEvents and
  // GetUserEvent raise loopDepth for this reason.
  if (s.loopDepth == 0)
    return 0;
  // Read once for the whole pass: a timer that comes due while a slow callback runs is left for
  // the next pass.
  double now = s.clock->now();
  struct Due {
    double at;
    std::size_t order;
    int panel, control;
  };
  // The due ticks are gathered as handles and times, not pointers, because the callbacks below may
  // add or remove timers and controls.
  std::vector<Due> due;
  for (std::size_t i = 0; i < s.timers.size(); ++i) {
    auto [p, id] = s.timers[i];
    Control *c = findControl(p, id, nullptr);
    auto *t = c ? c->as<TimerData>() : nullptr;
    if (t && (c->flags & CF_ENABLED) && t->nextDue <= now && mayTick(s, p, id))
      due.push_back({t->nextDue, i, p, id});
  }
  // Earliest due time first; timers due at the same moment tick in the order they stand in
  // State::timers.
  std::sort(due.begin(), due.end(),
            [](const Due &a, const Due &b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  int n = 0;
  for (const Due &d : due) {
    // An earlier tick may have discarded, disabled or re-armed this timer.
    Control *c = findControl(d.panel, d.control, nullptr);
    auto *t = c ? c->as<TimerData>() : nullptr;
    // The exact comparison of doubles is sound because d.at is a copy of nextDue. Any difference
    // means that a callback re-armed the timer, or that a nested loop already delivered this tick.
    if (!t || !(c->flags & CF_ENABLED) || t->nextDue != d.at)
      continue;
    double iv = interval(*c);
    // Counts from the due time, not from now, so small delays do not add up. With interval 0.1 and
    // due time 10.0, a pass at 10.05 sets 10.1; a pass at 10.35 finds 10.1 already past and sets
    // 10.45. This must come before the dispatch: a loop run by the callback would otherwise find
    // the same tick due again, and the callback's own re-arming would be overwritten.
    t->nextDue = d.at + iv;
    if (t->nextDue <= now)
      t->nextDue = now + iv; // missed ticks are not made up
    // Saved and put back because the callback may run a loop that delivers ticks of its own;
    // GetTimerTickTime must then give the outer tick's time again.
    double saved = s.tickTime;
    s.tickTime = d.at;
    s.runningTimers.emplace_back(d.panel, d.control);
    dispatchCtrlEvent(d.panel, d.control, EVENT_TIMER_TICK, 0, 0);
    s.runningTimers.pop_back();
    s.tickTime = saved;
    ++n;
  }
  return n;
}

int runDeferred() {
  State &s = state();
  // The count is fixed at the start, so a function that posts itself again runs once per pass and
  // cannot keep this loop busy for good. A nested loop may empty the queue meanwhile, hence the
  // second test in the loop.
  std::size_t n = s.deferred.size();
  int ran = 0;
  for (std::size_t i = 0; i < n && !s.deferred.empty(); ++i) {
    DeferredCall call = s.deferred.front();
    // Taken off the queue before it runs: a popup or loop started by the function drains the same
    // queue and would run the call a second time.
    s.deferred.pop_front();
    logEvent({test::LogEntry::Kind::Deferred, 0, 0, 0, 0, 0, {}});
    call.function(call.data);
    ++ran;
  }
  return ran;
}

} // namespace detail

namespace loop {

// The views come last, so what ticks and deferred calls changed is shown in the same pass. The
// result counts ticks and deferred calls, not view updates.
int pass() {
  int n = deliverTicks();
  n += runDeferred();
  flushViews();
  return n;
}

// -1 when no timer can tick, 0 when one is overdue, else the shortest time left. Timers are
// filtered by the same enabled and mayTick tests as in deliverTicks; otherwise a backend sleeping
// by this value could wake again and again for a tick that is not delivered.
double secondsToNextTick() {
  State &s = state();
  double best = -1;
  double now = s.clock->now();
  for (auto [p, id] : s.timers) {
    Control *c = findControl(p, id, nullptr);
    auto *t = c ? c->as<TimerData>() : nullptr;
    if (!t || !(c->flags & CF_ENABLED) || !mayTick(s, p, id))
      continue;
    double d = std::max(0.0, t->nextDue - now);
    if (best < 0 || d < best)
      best = d;
  }
  return best;
}

// Asks the innermost RunUserInterface alone: an outer loop's quit flag counts once the inner ones
// have returned.
bool quitRequested() {
  auto &f = state().frames;
  return !f.empty() && f.back().quit;
}

int depth() { return state().loopDepth; }
bool deferredPending() { return !state().deferred.empty(); }
int waitDepth() { return state().waitDepth; }

// The pass for a wait: unlike pass, it leaves deferred calls in the queue until a normal pass or
// the end of some user input runs them.
int waitPass() {
  int n = deliverTicks();
  flushViews();
  return n;
}

void flushViews() {
  State &s = state();
  if (s.changes.empty())
    return;
  // The batch and its keys are taken out before any view sees it. A change noted from inside apply
  // then starts a new batch for the next flush, instead of altering the one being read.
  std::vector<Change> batch;
  batch.swap(s.changes);
  s.changeKeys.clear();
  // Walks a copy of the list, so a view added or removed from inside apply does not upset the
  // loop; it counts from the next batch on.
  for (View *v : std::vector<View *>(s.views))
    v->apply(batch);
}

} // namespace loop

namespace {

// Runs f as a wait: user input is held back and the caller's pending changes are shown first.
template <class F> auto asWait(F &&f) {
  State &s = state();
  const int savedLoopDepth = s.waitLoopDepth;
  ++s.waitDepth;
  s.waitLoopDepth = s.loopDepth;
  // Every request on the bus is a wait: the test here, not the call, when nothing is pending.
  if (!s.changes.empty())
    loop::flushViews();
  // Undoes the counts after f has given its result, and also when f throws. The loop depth is put
  // back from the saved value because waits nest.
  struct Restore {
    State &s;
    int loopDepth;
    ~Restore() {
      --s.waitDepth;
      s.waitLoopDepth = loopDepth;
    }
  } restore{s, savedLoopDepth};
  return f();
}

// Runs a modal call with a loop counted as running (ticks and deferred calls flow).
template <class F> int modal(F &&f) {
  // Without the raised loopDepth, a popup opened outside RunUserInterface would stop every timer.
  // The flush at the end shows what changed during the popup before the caller goes on.
  State &s = state();
  ++s.loopDepth;
  int r = f();
  --s.loopDepth;
  loop::flushViews();
  return r;
}

void logPopup(const std::string &text) { logEvent({test::LogEntry::Kind::Popup, 0, 0, 0, 0, 0, text}); }

const char *str(const char *s) { return s ? s : ""; }

} // namespace
} // namespace qxui

using namespace qxui;
using namespace qxui::detail;

int RunUserInterface() {
  InitUserInterface();
  State &s = state();
  // Nested loops each push their own frame, so a quit ends the innermost one. The code must be
  // read before the frame is popped; it stays 0 if the backend's loop ends without a quit.
  s.frames.push_back({});
  ++s.loopDepth;
  loopBackend().run();
  int code = s.frames.back().code;
  s.frames.pop_back();
  --s.loopDepth;
  return code;
}

int QuitUserInterface(int code) {
  State &s = state();
  // With no loop running this does nothing and still reports success; the request is not kept for
  // a later loop.
  if (s.frames.empty())
    return 0;
  s.frames.back().quit = true;
  s.frames.back().code = code;
  loopBackend().wake();
  return 0;
}

// Updates the views and nothing else: no ticks, no deferred calls.
int ProcessDrawEvents() {
  loop::flushViews();
  return 0;
}

int ProcessSystemEvents() {
  State &s = state();
  ++s.loopDepth;
  loopBackend().processEvents();
  --s.loopDepth;
  return 0;
}

int PostDeferredCall(DeferredCallbackPtr function, void *callbackData) {
  if (!function)
    return UIENullPointer;
  state().deferred.push_back({function, callbackData});
  // Wakes the backend after the call is queued, so a loop that was asleep finds it there.
  loopBackend().wake();
  return 0;
}

int InstallPopup(int panel) {
  Panel *p = findPanel(panel);
  if (!p || p->discarding)
    return UIEInvalidPanel;
  auto &pop = state().popups;
  DisplayPanel(panel);
  // A panel installed already keeps its place in the stack; it is not moved to the top.
  if (std::find(pop.begin(), pop.end(), panel) == pop.end())
    pop.push_back(panel);
  noteChange(Change::What::PopupStack, panel);
  return 0;
}

int RemovePopup(int panel) {
  auto &pop = state().popups;
  // 0 stands for the topmost popup, and is no error when there is none. The list itself is not
  // changed here; HidePanel is given the panel.
  if (panel == 0) {
    if (pop.empty())
      return 0;
    panel = pop.back();
  }
  if (!findPanel(panel))
    return UIEInvalidPanel;
  if (std::find(pop.begin(), pop.end(), panel) == pop.end())
    return UIEInvalidPanel;
  return HidePanel(panel);
}

int GetUserEvent(int wait, int *panel, int *control) {
  State &s = state();
  bool savedPolling = s.polling;
  // The poll fields are shared by all polls, and a callback run by this one may call GetUserEvent
  // itself. The outer poll's state is set aside here and restored at the end, after the result has
  // been read.
  int se = s.pollEvent, sp = s.pollPanel, sc = s.pollControl;
  s.polling = true;
  s.pollEvent = s.pollPanel = s.pollControl = 0;
  ++s.loopDepth;
  int p = 0, c = 0;
  // A waiting caller polls until an event arrives or the backend has nothing left to do.
  int r = loopBackend().poll(&p, &c);
  while (wait && s.pollEvent == 0 && r >= 0)
    r = loopBackend().poll(&p, &c);
  --s.loopDepth;
  int ev = s.pollEvent;
  // The pair comes from the commit that dispatchCtrlEvent kept, not from the p and c handed to the
  // backend. Without an event both are set to 0, as is the result.
  if (panel)
    *panel = s.pollPanel;
  if (control)
    *control = s.pollControl;
  s.polling = savedPolling;
  s.pollEvent = se;
  s.pollPanel = sp;
  s.pollControl = sc;
  return ev;
}

int qxui::runBlocking(const std::function<int()> &work) {
  if (!work)
    return UIENullPointer;
  // Another thread simply runs the work itself: counting a wait would change State, which belongs
  // to the UI thread.
  if (!onUiThread())
    return work();
  return asWait([&] { return loopBackend().block(work); });
}

bool qxui::onUiThread() { return std::this_thread::get_id() == state().uiThread; }

void qxui::runOnUiThread(const std::function<void()> &fn) {
  if (!fn)
    return;
  if (onUiThread())
    fn();
  else
    loopBackend().callOnUiThread(fn);
}

void Delay(double seconds) {
  if (!onUiThread()) {
    // Another thread sleeps in real time, whatever clock is set, and does not touch State.
    SteadyClock().sleep(seconds);
    return;
  }
  asWait([&] {
    loopBackend().delay(seconds);
    return 0;
  });
}
double Timer() { return currentClock().now(); }

// Gives the time the tick was due, which may be earlier than now. Outside a tick callback tickTime
// is -1 and the call fails.
int GetTimerTickTime(double *time) {
  if (!time)
    return UIENullPointer;
  if (state().tickTime < 0)
    return UIEGeneral;
  *time = state().tickTime;
  return 0;
}

int SetKeyPressEventKey(int eventData2, int keyCode) {
  auto &t = state().keyTokens;
  // Tokens count from 1: token 1 is entry 0 of keyTokens, and 0 is not a token.
  if (eventData2 < 1 || static_cast<std::size_t>(eventData2) > t.size())
    return UIEIndexOutOfRange;
  t[static_cast<std::size_t>(eventData2 - 1)] = keyCode;
  return 0;
}

// The array handed out lies inside dropTokens: the caller must not free it, and must copy names it
// needs after the event is over.
int GetDroppedFiles(int eventData2, const char *const **fileNames) {
  if (!fileNames)
    return UIENullPointer;
  auto &t = state().dropTokens;
  if (eventData2 < 1 || static_cast<std::size_t>(eventData2) > t.size())
    return UIEIndexOutOfRange;
  *fileNames = t[static_cast<std::size_t>(eventData2 - 1)].data();
  return 0;
}

void Beep() { loopBackend().beep(); }

int SetBreakOnLibraryErrors(int newState) {
  // Any nonzero value is kept as 1: after a call with 5, the next call returns 1.
  static int current = 1;
  int old = current;
  current = newState != 0;
  return old;
}

void DebugPrintf(const char *format, ...) {
  // Developer output: silent unless QXM_DEBUG_OUTPUT is set to something other than 0. Some
  // pages call it on every tick: the environment is searched once (again after a reset of
  // the model, which is how a test that sets the switch makes it count).
  State &s = state();
  if (s.debugOutput < 0) {
    const char *on = std::getenv("QXM_DEBUG_OUTPUT");
    // Unset, empty and exactly "0" mean silent; any other text, even "no", turns the output on.
    s.debugOutput = on && *on && std::strcmp(on, "0") != 0 ? 1 : 0;
  }
  if (!s.debugOutput)
    return;
  va_list ap;
  va_start(ap, format);
  std::vfprintf(stderr, format, ap);
  va_end(ap);
}

const char *GetUILErrorString(int error) {
  switch (error) {
  case UIENoError: return "No error";
  case UIEGeneral: return "General UI error";
  case UIEInvalidPanel: return "The panel handle is invalid";
  case UIEInvalidControl: return "The control id is invalid";
  case UIEInvalidAttribute: return "The attribute is read only or does not apply";
  case UIEBadValueType: return "The value has the wrong type for the attribute";
  case UIEIndexOutOfRange: return "The index is out of range";
  case UIEInvalidMenuBar: return "The menu bar handle is invalid";
  case UIEInvalidMenuItem: return "The menu, menu item or submenu id is invalid";
  case UIEOperationNotApplicable: return "The operation does not apply to this control";
  case UIEValueOutOfRange: return "The value does not fit the data type";
  case UIEBufferTooSmall: return "The buffer is too small for the text";
  case UIENullPointer: return "A required pointer is NULL";
  case UIENotScripted: return "No answer was scripted for a popup";
  case UIENotInitialised: return "The user interface is not initialised";
  case UIEControlNotOperable: return "The control is an indicator or dimmed";
  case UIEModalBlocked: return "The panel is behind a modal popup";
  case UIEInvalidBitmap: return "The bitmap id is invalid";
  case UIEDataTypeMismatch: return "Text and numeric value mixed up";
  case UIEInvalidMonitor: return "The monitor id is invalid";
  case UIEInvalidSurface: return "The drawing surface is invalid";
  default: return "Unknown UI error";
  }
}

// ---- popups ----------------------------------------------------------------------------------------

int MessagePopup(const char *title, const char *message) {
  // Logged before the popup opens, so its entry comes ahead of the events that happen while it is
  // up.
  logPopup(std::string("MessagePopup: ") + str(title) + ": " + str(message));
  return modal([&] { return loopBackend().messagePopup(str(title), str(message)); });
}

int ConfirmPopup(const char *title, const char *message) {
  logPopup(std::string("ConfirmPopup: ") + str(title) + ": " + str(message));
  return modal([&] { return loopBackend().confirmPopup(str(title), str(message)); });
}

int PromptPopup(const char *title, const char *message, char *responseBuffer, int maxLength) {
  if (!responseBuffer || maxLength < 0)
    return UIENullPointer;
  logPopup(std::string("PromptPopup: ") + str(title) + ": " + str(message));
  std::string answer;
  int rc = modal([&] { return loopBackend().promptPopup(str(title), str(message), &answer); });
  if (rc <= 0) {
    responseBuffer[0] = '\0';
    return rc;
  }
  // maxLength does not count the ending zero, so the buffer needs maxLength + 1 bytes. With
  // maxLength 4 the answer "abcdef" is cut to "abcd" and fills five.
  std::size_t n = std::min(answer.size(), static_cast<std::size_t>(maxLength));
  answer.copy(responseBuffer, n);
  responseBuffer[n] = '\0';
  return rc;
}

int FileSelectPopup(const char *defaultDirectory, const char *defaultFileSpec, const char *fileTypeList,
                    const char *title, int buttonLabel, int restrictDirectory, int restrictExtension, int allowCancel,
                    int allowMakeDirectory, char *pathName) {
  if (!pathName)
    return UIENullPointer;
  FileSelectRequest req{str(defaultDirectory), str(defaultFileSpec), str(fileTypeList), str(title),        buttonLabel,
                        restrictDirectory,     restrictExtension,    allowCancel,       allowMakeDirectory};
  logPopup(std::string("FileSelectPopup: ") + req.title + ": " + req.defaultFileSpec);
  std::string path;
  int rc = modal([&] { return loopBackend().fileSelectPopup(req, &path); });
  // Emptied before the checks, so a cancel, an error or a path that is too long leaves an empty
  // string. The longest path accepted has MAX_PATHNAME_LEN - 1 characters, and the buffer must
  // have room for that and the ending zero.
  pathName[0] = '\0';
  if (rc <= 0)
    return rc;
  if (path.size() + 1 > static_cast<std::size_t>(MAX_PATHNAME_LEN))
    return UIEBufferTooSmall;
  path.copy(pathName, path.size());
  pathName[path.size()] = '\0';
  return rc;
}

// True when item lies in menu or one of its submenus.
static bool inMenu(MenuBar &bar, int menu, int item) {
  MenuNode *m = bar.node(menu);
  if (!m)
    return false;
  // Searches depth first through the submenus. It ends only as long as no submenu leads back to a
  // menu above it.
  for (int child : m->children) {
    if (child == item)
      return true;
    MenuNode *c = bar.node(child);
    if (c && c->subMenu && inMenu(bar, c->subMenu, item))
      return true;
  }
  return false;
}

int RunPopupMenu(int menuBar, int menu, int panel, int top, int left, int pinTop, int pinLeft, int pinHeight,
                 int pinWidth) {
  MenuBar *bar = findMenuBar(menuBar);
  if (!bar)
    return UIEInvalidMenuBar;
  MenuNode *m = bar->node(menu);
  if (!m || !m->isMenu)
    return UIEInvalidMenuItem;
  if (!findPanel(panel))
    return UIEInvalidPanel;
  logPopup("RunPopupMenu: " + m->name);
  // The menu's own callback runs before the popup opens and may still change the menu. m is not
  // used after it: the request carries handles, not pointers.
  if (m->callback) {
    logEvent({test::LogEntry::Kind::Menu, menuBar, menu, 0, 0, 0, {}});
    m->callback(menuBar, menu, m->callbackData, panel);
  }
  PopupMenuRequest req{menuBar, menu, panel, top, left, pinTop, pinLeft, pinHeight, pinWidth};
  int item = modal([&] { return loopBackend().runPopupMenu(req); });
  if (item <= 0)
    return item < 0 ? item : 0;
  bar = findMenuBar(menuBar); // the menu may have gone while the popup ran
  MenuNode *n = bar ? bar->node(item) : nullptr;
  // The backend's choice is checked against the menu as it is now; an item that cannot be chosen
  // is reported as a failure and counts as no choice.
  if (!n || n->isMenu || n->separator || n->dimmed || !inMenu(*bar, menu, item)) {
    failure("RunPopupMenu: item " + std::to_string(item) + " is not a choosable item of the menu");
    return 0;
  }
  if (n->callback) {
    // Copied first because the callback may discard the menu bar. It runs after modal has ended,
    // at the caller's own loop depth.
    MenuCallbackPtr cb = n->callback;
    void *data = n->callbackData;
    logEvent({test::LogEntry::Kind::Menu, menuBar, item, 0, 0, 0, {}});
    cb(menuBar, item, data, panel);
  }
  return item;
}
