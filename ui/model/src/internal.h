#pragma once
// State shared by the model's source files.
#include <array>
#include <cmath>
#include <deque>
#include <unordered_set>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "qxm/ui/model.h"
#include "qxm/ui/testdriver.h"

namespace qxui::detail {

struct LoopFrame {
  bool quit = false;
  int code = 0;
};

struct DeferredCall {
  DeferredCallbackPtr function;
  void *data;
};

struct Monitor {
  int id, left, top, width, height;
};

struct State {
  std::vector<std::unique_ptr<Panel>> panels;     // index = handle; never reused
  std::vector<std::unique_ptr<MenuBar>> menuBars; // index = handle; never reused
  std::vector<std::pair<int, int>> timers;        // (panel, control) of live timers
  std::deque<DeferredCall> deferred;
  std::vector<LoopFrame> frames;
  std::vector<int> popups; // installed popups, topmost last
  // The panels whose own flag shows them, ascending: the mouse is placed over these alone
  // (a program with many devices holds hundreds of panels, few of them shown).
  std::vector<int> shownPanels;
  std::vector<View *> views;
  std::vector<Change> changes;
  std::unordered_set<std::uint64_t> changeKeys; // keys of `changes`
  int activePanel = 0;
  int cursor = VAL_DEFAULT_CURSOR;
  int resolutionAdjustment = 0;
  int languageCharset = VAL_CHARSET_DEFAULT;
  std::string popupTexts; // ATTR_POPUP_TEXTS
  std::vector<Monitor> monitors{{1, 0, 0, 1920, 1080}};
  int mouseX = 0, mouseY = 0, mouseLeft = 0, mouseRight = 0, mouseKeys = 0;
  // key presses and dropped files in flight (eventData2 tokens)
  std::vector<int> keyTokens;
  std::vector<std::vector<const char *>> dropTokens;
  double tickTime = -1; // due time of the tick being delivered
  int loopDepth = 0;
  // waits in progress (runBlocking, Delay) and the loop depth the innermost one began at
  int waitDepth = 0;
  int waitLoopDepth = 0;
  std::vector<std::pair<int, int>> runningTimers; // timers whose tick callback runs
  std::thread::id uiThread = std::this_thread::get_id();
  // first commit delivered during a GetUserEvent poll
  int pollEvent = 0, pollPanel = 0, pollControl = 0;
  bool polling = false;
  // The text control the user typed into and has not left since (panel, control; 0 0: none).
  int typedPanel = 0, typedControl = 0;
  // The control that holds the keyboard focus, as the user moved it (0 0: none).
  int focusPanel = 0, focusControl = 0;
  // Its commit on leaving runs: a GetUserEvent poll reports the input that left it instead
  // (the button of a login popup that waits in such a poll), not the field's own commit.
  bool leavingTyped = false;
  // A view hands over an edit of its own (View::takePendingEdit): not again from inside.
  bool takingPendingEdit = false;
  // The last revision given to a panel: counts on across test resets, so a revision is never
  // given twice in a run.
  std::uint64_t revision = 0;
  // Whether any view listens: without one (headless, the benchmarks, most tests) a change is
  // noted by no more than the revisions it moves.
  bool viewsListen = false;
  // Whether DebugPrintf writes (QXM_DEBUG_OUTPUT); -1 until it is first asked.
  signed char debugOutput = -1;
  SteadyClock steady;
  Clock *clock = &steady;
  LoopBackend *backend = nullptr;
};

// Inline: every facade call starts here. The state is made before every other object of the
// library (so before any caller can reach the library), which spares each call the test of a
// guard and the registers that the guarded construction would hold.
extern State gState;
inline State &state() { return gState; }

// The test driver hooks, null outside tests.
test::Driver::State *driverState();
void logEvent(test::LogEntry entry);
void failure(const std::string &text);

// Moves the revision of the panel (noteChange does it for the changes the views hear of; the
// few changes they do not hear of call it themselves). A panel's revision as GetPanelRevision
// gives it is the highest of its own and its child panels'.
inline void touchPanel(int panel) {
  State &s = state();
  if (panel > 0 && static_cast<std::size_t>(panel) < s.panels.size())
    if (Panel *p = s.panels[static_cast<std::size_t>(panel)].get())
      p->revision = p->content = ++s.revision;
}
// The same for a change of one of its controls, which takes the revision too (and leaves the
// panel's content revision to a control marked outside it).
inline void touchControl(int panel, int control) {
  State &s = state();
  if (panel > 0 && static_cast<std::size_t>(panel) < s.panels.size())
    if (Panel *p = s.panels[static_cast<std::size_t>(panel)].get()) {
      p->revision = ++s.revision;
      Control *c = p->control(control);
      if (c)
        c->revision = s.revision;
      if (!c || !(c->flags & CF_OUTSIDE_CONTENT))
        p->content = s.revision;
    }
}
// Sets a panel's own flag of being shown (Panel::visible), and keeps State::shownPanels.
void setPanelShown(Panel &p, bool shown);
// findPanel for the calls that run most (new controls while panels are built): the same
// tests, without a call.
inline Panel *panelAt(State &s, int panel) {
  auto &panels = s.panels;
  if (panel <= 0 || static_cast<std::size_t>(panel) >= panels.size())
    return nullptr;
  return panels[static_cast<std::size_t>(panel)].get();
}
inline Panel *panelAt(int panel) { return panelAt(state(), panel); }
// Hands a change to the views (noteChange's second half: only while a view listens).
void recordChange(Change::What what, int panel, int control, int attribute);
// noteChange of a change of the live control c of panel p, both in hand: the revisions move
// as touchControl moves them, and the views hear of it as from noteChange.
inline void noteCtrlChange(State &s, Panel &p, Control &c, Change::What what, int attribute = 0) {
  p.revision = ++s.revision;
  c.revision = s.revision;
  if (!(c.flags & CF_OUTSIDE_CONTENT))
    p.content = s.revision;
  if (s.viewsListen)
    recordChange(what, p.handle, c.id, attribute);
}
// A new value of a control the caller looked up already.
inline void noteValueChange(Panel &p, Control &c) { noteCtrlChange(state(), p, c, Change::What::CtrlValue); }
// The panel and the live control a pair of handles names, as findPanel and Panel::control give
// them, worked out in place: the value paths take it many times a page's tick. 0, or
// UIEInvalidPanel / UIEInvalidControl.
inline int liveControl(int panel, int control, Panel **p, Control **c) {
  auto &panels = state().panels;
  if (panel <= 0 || static_cast<std::size_t>(panel) >= panels.size() ||
      !(*p = panels[static_cast<std::size_t>(panel)].get()))
    return UIEInvalidPanel;
  if (control < 2 || static_cast<std::size_t>(control - 2) >= (*p)->controls.size())
    return UIEInvalidControl;
  *c = &(*p)->controls[static_cast<std::size_t>(control - 2)];
  return (*c)->live() ? 0 : UIEInvalidControl;
}
// Runs the deferred calls queued before this call. Returns how many ran.
int runDeferred();
// Delivers due timer ticks (only while a loop runs). Returns how many.
int deliverTicks();
// Forgets a panel's timers, popups and active state (panel being discarded).
void forgetPanel(int panel);
void forgetTimer(int panel, int control);
void addTimer(int panel, int control);
void armTimer(Control &c);
// Panel / control blocked by an installed popup?
bool modalBlocked(int panel);

LoopBackend &headlessBackend();
// Attribute helpers (store.cpp).
// The value type an attribute code takes; codes the layer does not know take any value.
enum class AttrType : std::uint8_t { Any, Int, Double, Text, Pointer, Callback, DataType, ReadOnly };
inline constexpr std::size_t kAttrCodes = 0x10000; // codes 0 .. 0xFFFF
extern const std::array<AttrType, kAttrCodes> kAttrTypeOf;
// Checks a value against the attribute's type. Returns 0 or an error. Inline: every attribute
// set of a panel, a control or a menu starts with it.
inline int attrValueFits(int code, const AttrValue &v) {
  if (code < 0 || static_cast<std::size_t>(code) >= kAttrCodes)
    return UIEInvalidAttribute;
  switch (kAttrTypeOf[static_cast<std::size_t>(code)]) {
  case AttrType::ReadOnly: return UIEInvalidAttribute;
  case AttrType::Text: return v.kind() == AttrValue::Kind::Text ? 0 : UIEBadValueType;
  case AttrType::Double: return v.isNumber() ? 0 : UIEBadValueType;
  case AttrType::Pointer:
    return v.kind() == AttrValue::Kind::Pointer || (v.kind() == AttrValue::Kind::Int && v.asInt() == 0)
               ? 0
               : UIEBadValueType;
  case AttrType::Int:
    if (!v.isNumber() || (v.kind() == AttrValue::Kind::Double && std::trunc(v.asDouble()) != v.asDouble()))
      return UIEBadValueType;
    return 0;
  case AttrType::Callback: // checked by the object
  case AttrType::DataType: // checked by the control
  case AttrType::Any: return 0;
  }
  return 0;
}
int checkAttrValue(int code, const AttrValue &v); // attrValueFits, out of line
// Stores a Set* argument; false when the code already held that value.
bool storeArg(AttrStore &attrs, int code, const AttrValue &v);
void *pointerArg(const AttrValue &v); // a Pointer argument, or NULL for an int 0

// A callback argument of the wanted shape; an int 0 or a NULL pointer clears it.
template <class Fn> int callbackArg(const AttrValue &v, Fn *out) {
  using K = AttrValue::Kind;
  if constexpr (std::is_same_v<Fn, CtrlCallbackPtr>) {
    if (v.kind() == K::CtrlCallback) {
      *out = v.asCtrlCallback();
      return 0;
    }
  } else if constexpr (std::is_same_v<Fn, PanelCallbackPtr>) {
    if (v.kind() == K::PanelCallback) {
      *out = v.asPanelCallback();
      return 0;
    }
  } else {
    if (v.kind() == K::MenuCallback) {
      *out = v.asMenuCallback();
      return 0;
    }
  }
  if ((v.kind() == K::Int && v.asInt() == 0) || (v.kind() == K::Pointer && !v.asPointer())) {
    *out = nullptr;
    return 0;
  }
  return UIEBadValueType;
}

// Checks the value's type and sets the callback and callback data that panels, controls
// and menu nodes share; kNotHandled for every other attribute.
template <class Obj> int setCommonAttr(Obj &o, int attribute, const AttrValue &v) {
  int rc = attrValueFits(attribute, v);
  if (rc < 0)
    return rc;
  if (attribute == ATTR_CALLBACK_DATA) {
    o.callbackData = pointerArg(v);
    return 0;
  }
  if (attribute == ATTR_CALLBACK_FUNCTION_POINTER)
    return callbackArg(v, &o.callback);
  return kNotHandled;
}
int readAttr(const AttrStore &attrs, int code, const OutValue &out);
// The caret of a string or text-box control: never set, it stands at the end of the text,
// where typed keys go.
inline int caretStart(const Control &c) {
  return c.attrs.getInt(ATTR_TEXT_SELECTION_START, static_cast<int>(c.text.size()));
}
bool attrDefault(int code, double *v);
int intArg(const AttrValue &v, int *out);
// A list or tree item's value in the control's data type (text on VAL_STRING controls).
int itemValue(const Control &c, const AttrValue &v, Scalar *out);
// Checks that the user can reach the control (no modal popup in the way, not dimmed; operate:
// not an indicator either); the control in *out when out is given.
// The user moving on to (panel, control) first leaves the text they typed elsewhere.
int reachable(int panel, int control, bool operate, Control **out);
// A text control's text changed under the user's keys: its commit is due when the user
// leaves it (Return, Tab, a click elsewhere, another page, a menu).
void noteTyped(int panel, int control);
// The user moves on to (panel, control) (0 0: away from every control): a text typed into
// another control and not yet committed gets its EVENT_COMMIT now, before the new input.
void leaveTyped(int panel, int control);
// The typed text was committed, or set by the program: nothing is due for it any more.
void forgetTyped(int panel, int control);
// A click in a window whose panels are not the active ones (none is, or another window's)
// makes the clicked window's panel active, as the window manager's activation would.
void clickActivates(int panel);
bool pointable(const Control &c);
// The user's part of a value change: EVENT_VAL_CHANGED, then EVENT_COMMIT on a hot control.
int userChanged(int panel, int control, int eventData1 = 0, int eventData2 = 0);
// Discards everything without events (test driver reset).
void resetModel();
// The heavier kinds' global state (bitmaps, meta fonts, surfaces, printed pages).
void resetKinds();
// A holder's copy of a caller's bitmap: an id of the same image that stays valid after the
// caller discards its bitmap (0 for 0; UIEInvalidBitmap for an unknown id).
int holdBitmap(int bitmap);
// The headless print dialog: the test driver's scripted answer (1 print, 0 cancel).
int scriptedPrintDialog(const std::string &what, PrintPageInfo *page);

} // namespace qxui::detail
