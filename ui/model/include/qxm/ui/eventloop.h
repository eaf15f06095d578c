#pragma once
// The event loop of the UI layer: its rules live in one core (qxui::loop), its platform
// part is a pluggable LoopBackend: the headless backend of this library (tests, tools)
// or the Qt backend of the Qt view (QApplication's loop, QTimer, queued calls, nested
// QEventLoop). The rules hold for both:
//  - timer ticks are delivered only while a loop runs (RunUserInterface, a modal popup,
//    a GetUserEvent poll), one tick per due timer per pass, never overlapping a callback;
//  - a deferred call runs after the callback that posted it has returned, in posting
//    order; a call posted while the deferred queue is being drained runs on the next pass;
//  - every pass ends by handing the pass's model changes to the views in one batch;
//  - a wait (blocking work through runBlocking, Delay) keeps the window alive without
//    re-entering the caller: see runBlocking.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qxm/ui/ui.h"

namespace qxui {

// ---- clock ------------------------------------------------------------------------------
class Clock {
public:
  virtual ~Clock() = default;
  virtual double now() const = 0;         // seconds, monotonic
  virtual void sleep(double seconds) = 0; // a blocking wait (Delay)
};

// The program's clock: std::chrono::steady_clock.
class SteadyClock final : public Clock {
public:
  double now() const override;
  void sleep(double seconds) override;
};

// The tests' clock: moves only when told to. sleep() advances it.
class VirtualClock final : public Clock {
public:
  double now() const override { return now_; }
  void sleep(double seconds) override { advance(seconds); }
  void advance(double seconds) {
    if (seconds > 0)
      now_ += seconds;
  }
  void set(double t) { now_ = t; }

private:
  double now_ = 0.0;
};

// Installs the clock the layer uses (nullptr: the steady clock). Not owned.
void setClock(Clock *clock);
Clock &currentClock();

// ---- views --------------------------------------------------------------------------------
// One change of the model. A batch holds each (object, what) at most once, in the order of
// first change; the view reads the new state through the facade and model.h.
struct Change {
  enum class What : std::uint8_t {
    PanelCreated,
    PanelDiscarded,
    PanelAttribute,
    PanelShown,
    PanelHidden,
    CtrlCreated,
    CtrlDiscarded,
    CtrlAttribute,
    CtrlValue,
    CtrlItems,
    MenuBarCreated,
    MenuBarDiscarded,
    MenuBarChanged,
    CursorChanged,
    PopupStack,
  };
  What what;
  int panel = 0;   // or menu bar for MenuBar*
  int control = 0; // or menu/item for MenuBarChanged
  int attribute = 0;
  bool operator==(const Change &) const = default;
};

class View {
public:
  virtual ~View() = default;
  // Called at the end of every loop pass (and by ProcessDrawEvents) with the changes
  // since the last call; never called with an empty batch.
  virtual void apply(const std::vector<Change> &changes) = 0;
  // Before the model takes any user input other than on (panel, control) (0 0: any input),
  // the view hands it what the user has begun in a widget and not committed yet (a number
  // typed into a field): a callback, a page switch or a menu command then acts on what the
  // field shows, however the user left it.
  virtual void takePendingEdit(int panel, int control) {
    (void)panel;
    (void)control;
  }
};

void addView(View *view); // not owned
void removeView(View *view);

// ---- monitors ------------------------------------------------------------------------------
// The screens the view runs on, the primary first (it becomes monitor 1). The view sets them;
// without a view the model keeps one monitor of 1920 x 1080.
struct MonitorRect {
  int left, top, width, height;
};
void setMonitors(const std::vector<MonitorRect> &monitors);

// ---- waits that keep the window alive --------------------------------------------------------------
// Runs work to its end and returns its result, as a plain call would: the caller blocks. The
// Qt backend runs work on a worker thread meanwhile and keeps this (the UI) thread in a
// restricted loop: pending model changes reach the views and are painted, and timer ticks are
// delivered (only in the outermost wait, never to a timer whose callback is running); user input
// and deferred calls wait until the work is done, so nothing re-enters the caller. The headless
// backend runs work right here (deterministic, virtual clock). work must not use the UI layer
// itself; what it must show goes through runOnUiThread.
int runBlocking(const std::function<int()> &work);
// True on the thread that runs the UI layer (the one that initialised it).
bool onUiThread();
// Runs fn on the UI thread and returns when it has run (at once when called on it).
void runOnUiThread(const std::function<void()> &fn);

namespace loop {
int pass();
}

// ---- modal requests a backend answers ----------------------------------------------------------
struct PopupMenuRequest {
  int menuBar, menu, panel, top, left;
  int pinTop, pinLeft, pinHeight, pinWidth;
};
struct FileSelectRequest {
  std::string defaultDirectory, defaultFileSpec, fileTypeList, title;
  int buttonLabel, restrictDirectory, restrictExtension, allowCancel, allowMakeDirectory;
};

// ---- the loop's platform part ----------------------------------------------------------------
class LoopBackend {
public:
  virtual ~LoopBackend() = default;
  // Runs one (possibly nested) loop: calls loop::pass() whenever input was delivered, a
  // timer is due (loop::secondsToNextTick) or wake() was called, until loop::quitRequested().
  virtual void run() = 0;
  // A deferred call was posted, a timer changed or a quit was requested: run a pass soon.
  virtual void wake() = 0;
  // One pass without waiting; delivers pending user input. Returns the first user event
  // delivered (and its panel/control) or 0.
  virtual int poll(int *panel, int *control) = 0;
  // ProcessSystemEvents: deliver pending platform events and run one pass.
  virtual void processEvents() { loop::pass(); }
  virtual int messagePopup(const char *title, const char *message) = 0;
  virtual int confirmPopup(const char *title, const char *message) = 0;
  // 1 answered (text in *response), 0 cancelled.
  virtual int promptPopup(const char *title, const char *message, std::string *response) = 0;
  // 0 cancelled, 1 existing file, 2 new file; path in *path.
  virtual int fileSelectPopup(const FileSelectRequest &request, std::string *path) = 0;
  // Chosen item id or 0.
  virtual int runPopupMenu(const PopupMenuRequest &request) = 0;
  virtual void beep() {}
  // Runs work to its end (runBlocking); the default runs it on this thread.
  virtual int block(const std::function<int()> &work) { return work(); }
  // Waits seconds (Delay); the default sleeps on the layer's clock.
  virtual void delay(double seconds) { currentClock().sleep(seconds); }
  // Runs fn on the UI thread from another thread and waits for it; the default runs it here.
  virtual void callOnUiThread(const std::function<void()> &fn) { fn(); }
};

// Installs the backend (nullptr: the headless backend). Not owned.
void setLoopBackend(LoopBackend *backend);
LoopBackend &loopBackend();

namespace loop {
// One pass: due timer ticks, then the deferred calls queued before the pass, then the
// views get the batch. Returns the number of callbacks run.
int pass();
// Seconds until the next enabled timer is due (0 when due now), or -1 with none.
double secondsToNextTick();
bool quitRequested(); // for the innermost running loop
int depth();          // running loops, nested ones included
bool deferredPending();
void flushViews(); // hands pending changes to the views
// Waits in progress (runBlocking, Delay), nested ones included.
int waitDepth();
// A backend's pass while a wait is in progress: the due ticks the wait lets through, then the
// views get the batch; no deferred call runs. Returns the number of callbacks run.
int waitPass();
} // namespace loop

// ---- user input, as the Qt view and the test driver deliver it ---------------------------------
// Each call dispatches the event to the control's callback (and the panel's where it
// applies) and runs the deferred calls that were posted. Results: 1 swallowed, 0 passed,
// negative error (UIEControlNotOperable for an indicator or dimmed control, UIEModalBlocked
// for a panel behind an installed popup).
namespace input {
int event(int panel, int control, int event, int eventData1 = 0, int eventData2 = 0);
int panelEvent(int panel, int event, int eventData1 = 0, int eventData2 = 0);
// The user changed a value (typing, arrows, choosing a ring item): sets it, then
// EVENT_VAL_CHANGED and, on a hot control, EVENT_COMMIT.
int setValue(int panel, int control, AttrValue value);
int setIndex(int panel, int control, int index);
// A key press on a control (or, control 0, on the panel): EVENT_KEYPRESS may swallow or
// replace the key; then a control whose ATTR_SHORTCUT_KEY is the key is committed and takes
// it. Returns the key the control receives (0 when swallowed or taken by a shortcut) or a
// negative error. Text controls apply printable and editing keys to their text.
int keyPress(int panel, int control, int keyCode);
// The user opens a top menu of a menu bar: its callback (if any) runs, so that the menu
// shows the items and states the callback sets. UIEInvalidMenuItem for anything but a live
// top menu, UIEControlNotOperable when it is dimmed.
int openMenu(int menuBar, int menu);
// The top menu an item (or submenu) lies under, 0 when none.
int topMenuOf(int menuBar, int item);
// The user chooses an item of an open menu: its callback runs (the opening callback of the
// top menu ran in openMenu).
int chooseMenuItem(int menuBar, int item);
int dropFiles(int panel, const std::vector<std::string> &fileNames);
int closePanel(int panel); // the frame close box: commit of ATTR_CLOSE_CTRL, else EVENT_CLOSE
void setMouse(int panel, int x, int y, int leftButton, int rightButton, int keys);
} // namespace input

} // namespace qxui
