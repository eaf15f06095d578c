// User input as the Qt view and the test driver deliver it.
#include <algorithm>

#include "internal.h"

namespace qxui::detail {

// Checks that the user can reach the control; operate: it must also accept values/commits.
int reachable(int panel, int control, bool operate, Control **out) {
  int err = 0;
  if (findPanel(panel) && !modalBlocked(panel))
    leaveTyped(panel, control);
  Control *c = findControl(panel, control, &err);
  if (!c)
    return err;
  if (modalBlocked(panel))
    return UIEModalBlocked;
  if (c->flags & CF_DIMMED)
    return UIEControlNotOperable;
  if (operate && c->mode == VAL_INDICATOR)
    return UIEControlNotOperable;
  if (out)
    *out = c;
  return 0;
}

// The mouse reaches only a shown control: a hidden one, over or under another, is out of
// its path.
bool pointable(const Control &c) { return (c.flags & CF_VISIBLE) != 0; }

void noteTyped(int panel, int control) {
  State &s = state();
  if (s.typedPanel != 0 && (s.typedPanel != panel || s.typedControl != control))
    leaveTyped(panel, control);
  s.typedPanel = panel;
  s.typedControl = control;
}

void forgetTyped(int panel, int control) {
  State &s = state();
  if (s.typedPanel == panel && s.typedControl == control)
    s.typedPanel = s.typedControl = 0;
}

void leaveTyped(int panel, int control) {
  State &s = state();
  if (!s.takingPendingEdit && !s.views.empty()) {
    s.takingPendingEdit = true;
    for (View *v : std::vector<View *>(s.views))
      v->takePendingEdit(panel, control);
    state().takingPendingEdit = false;
  }
  const int tp = s.typedPanel, tc = s.typedControl;
  if (tp == 0 || (tp == panel && tc == control))
    return;
  s.typedPanel = s.typedControl = 0; // before the callback: it may move on itself
  // The commit a text control makes when the user leaves it after typing, as Return makes
  // it: the page's callback takes the text the field shows.
  const Control *c = findControl(tp, tc, nullptr);
  if (!c || c->mode != VAL_HOT || (c->flags & CF_DIMMED) || modalBlocked(tp))
    return;
  const bool was = s.leavingTyped;
  s.leavingTyped = true;
  dispatchCtrlEvent(tp, tc, EVENT_COMMIT, 0, 0);
  state().leavingTyped = was;
}

void clickActivates(int panel) {
  const auto topOf = [](int h) {
    for (const Panel *p = findPanel(h); p && p->parent && findPanel(p->parent); p = findPanel(p->parent))
      h = p->parent;
    return h;
  };
  const int top = topOf(panel);
  const int active = GetActivePanel();
  if (active != 0 && topOf(active) == top)
    return;
  if (const Panel *p = findPanel(top); p && p->visible && !p->discarding)
    SetActivePanel(top);
}

int userChanged(int panel, int control, int eventData1, int eventData2) {
  dispatchCtrlEvent(panel, control, EVENT_VAL_CHANGED, eventData1, eventData2);
  Control *c = findControl(panel, control, nullptr);
  if (c && c->mode == VAL_HOT)
    dispatchCtrlEvent(panel, control, EVENT_COMMIT, eventData1, eventData2);
  return 0;
}
} // namespace qxui::detail

namespace qxui {

bool holdsFocus(int panel, int control) {
  const detail::State &s = detail::state();
  if (control <= 0 || s.focusPanel != panel || s.focusControl != control)
    return false;
  // A field hidden or dimmed since gave the keyboard away.
  const Control *c = findControl(panel, control, nullptr);
  return c && (c->flags & CF_VISIBLE) && !(c->flags & CF_DIMMED);
}

bool editsText(int keyCode) {
  const int vkey = keyCode & VAL_VKEY_MASK, ch = keyCode & VAL_ASCII_KEY_MASK;
  const bool ctrl = (keyCode & VAL_MENUKEY_MODIFIER) != 0, shift = (keyCode & VAL_SHIFT_MODIFIER) != 0;
  if (vkey == 0)
    return ctrl ? ch == 'V' || ch == 'v' || ch == 'X' || ch == 'x' : ch >= 0x20 && ch != 0x7F;
  return vkey == VAL_BACKSPACE_VKEY || vkey == VAL_FWD_DELETE_VKEY || (vkey == VAL_INSERT_VKEY && shift);
}

} // namespace qxui

namespace qxui::input {

using namespace detail;

namespace {

// After an input event: the deferred calls it posted, then the views.
int finish(int rc) {
  runDeferred();
  loop::flushViews();
  return rc;
}

bool valueless(const Control &c) {
  return c.kind == CtrlKind::CommandButton || c.kind == CtrlKind::Decoration || c.kind == CtrlKind::Timer;
}

// Applies an editing key to a text control; true when the text changed, *caretMoved when the
// caret or the selection did.
bool editText(Control &c, int key, bool *caretMoved) {
  int sel = caretStart(c);
  int len = c.attrs.getInt(ATTR_TEXT_SELECTION_LENGTH, 0);
  int size = static_cast<int>(c.text.size());
  sel = std::clamp(sel, 0, size);
  len = std::clamp(len, 0, size - sel);
  int vkey = key & VAL_VKEY_MASK;
  int ch = key & VAL_ASCII_KEY_MASK;
  bool modified = false;
  int maxLen = c.attrs.getInt(ATTR_MAX_ENTRY_LENGTH, -1);
  auto insert = [&](const std::string &s) {
    c.text.replace(static_cast<std::size_t>(sel), static_cast<std::size_t>(len), "");
    if (maxLen >= 0 && c.text.size() + s.size() > static_cast<std::size_t>(maxLen)) {
      modified = len > 0; // full: the key is dropped
      len = 0;
      return;
    }
    c.text.insert(static_cast<std::size_t>(sel), s);
    sel += static_cast<int>(s.size());
    len = 0;
    modified = true;
  };
  // Typing never puts a control character into a text: Return takes a string field or a text
  // box as it stands (keyPress), it breaks no line. The texts of this program's boxes are
  // device texts of one line; a program that shows lines in a box sets them itself.
  if (vkey == 0 && ch >= 0x20 && ch != 0x7F && !(key & VAL_MENUKEY_MODIFIER)) {
    insert(std::string(1, static_cast<char>(ch)));
  } else if (vkey == VAL_BACKSPACE_VKEY) {
    if (len > 0) {
      c.text.erase(static_cast<std::size_t>(sel), static_cast<std::size_t>(len));
      modified = true;
    } else if (sel > 0) {
      c.text.erase(static_cast<std::size_t>(--sel), 1);
      modified = true;
    }
    len = 0;
  } else if (vkey == VAL_FWD_DELETE_VKEY) {
    if (len > 0 || sel < size) {
      c.text.erase(static_cast<std::size_t>(sel), static_cast<std::size_t>(std::max(len, 1)));
      modified = true;
    }
    len = 0;
  } else if (vkey == VAL_LEFT_ARROW_VKEY) {
    sel = std::max(0, sel - 1);
    len = 0;
  } else if (vkey == VAL_RIGHT_ARROW_VKEY) {
    sel = std::min(static_cast<int>(c.text.size()), sel + len + 1);
    len = 0;
  } else if (vkey == VAL_HOME_VKEY) {
    sel = len = 0;
  } else if (vkey == VAL_END_VKEY) {
    sel = static_cast<int>(c.text.size());
    len = 0;
  }
  const bool moved = c.attrs.setInt(ATTR_TEXT_SELECTION_START, sel);
  *caretMoved = c.attrs.setInt(ATTR_TEXT_SELECTION_LENGTH, len) || moved;
  return modified;
}

} // namespace

int event(int panel, int control, int ev, int eventData1, int eventData2) {
  bool operate = ev == EVENT_COMMIT || ev == EVENT_VAL_CHANGED;
  if (ev == EVENT_LOST_FOCUS && findPanel(panel) && !modalBlocked(panel))
    leaveTyped(0, 0);
  if (State &s = state(); ev == EVENT_LOST_FOCUS && s.focusPanel == panel && s.focusControl == control)
    s.focusPanel = s.focusControl = 0;
  Control *c = nullptr;
  int rc = reachable(panel, control, operate, &c);
  if (rc < 0)
    return rc;
  if (ev >= EVENT_LEFT_CLICK && ev <= EVENT_RIGHT_DOUBLE_CLICK && !pointable(*c))
    return UIEControlNotOperable;
  if (ev >= EVENT_LEFT_CLICK && ev <= EVENT_RIGHT_DOUBLE_CLICK)
    clickActivates(panel);
  if (ev == EVENT_GOT_FOCUS) {
    SetActiveCtrl(panel, control);
    state().focusPanel = panel;
    state().focusControl = control;
  }
  return finish(dispatchCtrlEvent(panel, control, ev, eventData1, eventData2));
}

int panelEvent(int panel, int ev, int eventData1, int eventData2) {
  if (!findPanel(panel))
    return UIEInvalidPanel;
  if (modalBlocked(panel))
    return UIEModalBlocked;
  // A click on the panel itself, or its close box, leaves the field typed in.
  if ((ev >= EVENT_LEFT_CLICK && ev <= EVENT_RIGHT_DOUBLE_CLICK) || ev == EVENT_CLOSE)
    leaveTyped(panel, 0);
  if (!findPanel(panel))
    return finish(UIEInvalidPanel);
  if (ev >= EVENT_LEFT_CLICK && ev <= EVENT_RIGHT_DOUBLE_CLICK)
    clickActivates(panel);
  return finish(dispatchPanelEvent(panel, ev, eventData1, eventData2));
}

int setValue(int panel, int control, AttrValue value) {
  if (value.kind() == AttrValue::Kind::Double && value.asDouble() == 0)
    value = 0.0; // a typed -0 is 0
  Control *c = nullptr;
  int rc = reachable(panel, control, true, &c);
  if (rc < 0)
    return rc;
  if (valueless(*c))
    return UIEOperationNotApplicable;
  if (c->kind == CtrlKind::TextBox) {
    if (value.kind() != AttrValue::Kind::Text)
      return UIEDataTypeMismatch;
    rc = ResetTextBox(panel, control, value.asText()); // the user edits the whole text
  } else {
    rc = SetCtrlVal(panel, control, value);
    // The view showed what the user entered; the control may hold it rounded to its data type,
    // or have held it already: the view shows the held value again either way.
    if (rc >= 0)
      noteChange(Change::What::CtrlValue, panel, control);
  }
  if (rc < 0)
    return rc;
  return finish(userChanged(panel, control));
}

int setIndex(int panel, int control, int index) {
  int rc = reachable(panel, control, true, nullptr);
  if (rc < 0)
    return rc;
  if ((rc = SetCtrlIndex(panel, control, index)) < 0)
    return rc;
  return finish(userChanged(panel, control));
}

// The operable control whose shortcut key is key, or 0.
static int shortcutTarget(int panel, int key) {
  Panel *p = findPanel(panel);
  if (!p || key == 0)
    return 0;
  for (const Control &c : p->controls)
    if (c.live() && (c.flags & CF_VISIBLE) && !(c.flags & CF_DIMMED) && c.mode != VAL_INDICATOR &&
        c.attrs.getInt(ATTR_SHORTCUT_KEY, 0) == key)
      return c.id;
  return 0;
}

int keyPress(int panel, int control, int keyCode) {
  if (control == 0 && findPanel(panel) && !modalBlocked(panel))
    leaveTyped(panel, 0);
  int rc = control == 0 ? (findPanel(panel) ? (modalBlocked(panel) ? UIEModalBlocked : 0) : UIEInvalidPanel)
                        : reachable(panel, control, false, nullptr);
  if (rc < 0)
    return rc;
  int key = keyCode;
  if (control != 0) {
    State &s = state();
    s.keyTokens.push_back(keyCode);
    int token = static_cast<int>(s.keyTokens.size());
    int swallowed = dispatchCtrlEvent(panel, control, EVENT_KEYPRESS, keyCode, token);
    key = s.keyTokens[static_cast<std::size_t>(token - 1)];
    s.keyTokens.resize(static_cast<std::size_t>(token - 1));
    if (swallowed == 1 || key == 0) {
      finish(0);
      return 0;
    }
  }
  // A button with this key as its shortcut takes it (Enter confirms, Esc cancels).
  if (int target = shortcutTarget(panel, key)) {
    leaveTyped(panel, target);
    dispatchCtrlEvent(panel, target, EVENT_COMMIT, 0, 0);
    finish(0);
    return 0;
  }
  Control *c = findControl(panel, control, nullptr);
  if (c && c->mode != VAL_INDICATOR && (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox)) {
    bool caretMoved = false;
    if (editText(*c, key, &caretMoved)) {
      noteTyped(panel, control);
      noteChange(Change::What::CtrlValue, panel, control);
      dispatchCtrlEvent(panel, control, EVENT_VAL_CHANGED, 0, 0);
    } else if (caretMoved) {
      touchPanel(panel); // the views keep their own caret, but the panel is not as it was
    }
    c = findControl(panel, control, nullptr);
    if (c && c->mode == VAL_HOT && (key & VAL_VKEY_MASK) == VAL_ENTER_VKEY) {
      forgetTyped(panel, control);
      dispatchCtrlEvent(panel, control, EVENT_COMMIT, 0, 0);
    }
  }
  finish(0);
  return key;
}

int openMenu(int menuBar, int menu) {
  MenuBar *bar = findMenuBar(menuBar);
  if (!bar)
    return UIEInvalidMenuBar;
  MenuNode *m = bar->node(menu);
  if (!m || !m->live || !m->isMenu || m->parent != 0)
    return UIEInvalidMenuItem;
  if (bar->panel && modalBlocked(bar->panel))
    return UIEModalBlocked;
  if (m->dimmed)
    return UIEControlNotOperable;
  leaveTyped(0, 0); // the menu acts on what the page shows
  if (!findMenuBar(menuBar) || !bar->node(menu))
    return finish(UIEInvalidMenuItem);
  if (MenuCallbackPtr cb = m->callback) {
    logEvent({test::LogEntry::Kind::Menu, menuBar, menu, 0, 0, 0, {}});
    cb(menuBar, menu, m->callbackData, bar->panel);
  }
  return finish(0);
}

int topMenuOf(int menuBar, int item) {
  MenuBar *bar = findMenuBar(menuBar);
  MenuNode *n = bar ? bar->node(item) : nullptr;
  int top = 0;
  for (int id = n ? n->parent : 0; id;) {
    MenuNode *m = bar->node(id);
    if (!m)
      return 0;
    if (m->isMenu)
      top = id;
    id = m->parent;
  }
  return top;
}

int chooseMenuItem(int menuBar, int item) {
  MenuBar *bar = findMenuBar(menuBar);
  if (!bar)
    return UIEInvalidMenuBar;
  MenuNode *n = bar->node(item);
  if (!n || n->isMenu || n->separator)
    return UIEInvalidMenuItem;
  if (bar->panel && modalBlocked(bar->panel))
    return UIEModalBlocked;
  // No menu from the top menu down to the item may be dimmed. The top menu's opening
  // callback ran when the user opened it (openMenu), not here.
  for (int id = n->parent; id;) {
    MenuNode *m = bar->node(id);
    if (!m)
      return UIEInvalidMenuItem;
    if (m->dimmed)
      return UIEControlNotOperable;
    id = m->parent;
  }
  if (n->dimmed)
    return UIEControlNotOperable;
  leaveTyped(0, 0);
  if (findMenuBar(menuBar) != bar || !(n = bar->node(item)))
    return finish(UIEInvalidMenuItem);
  int panel = bar->panel;
  MenuCallbackPtr cb = n->callback;
  void *data = n->callbackData;
  logEvent({test::LogEntry::Kind::Menu, menuBar, item, 0, 0, 0, {}});
  if (cb)
    cb(menuBar, item, data, panel);
  return finish(0);
}

int dropFiles(int panel, const std::vector<std::string> &fileNames) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  if (!p->dropFiles)
    return UIEOperationNotApplicable;
  if (modalBlocked(panel))
    return UIEModalBlocked;
  leaveTyped(panel, 0);
  if (!(p = findPanel(panel)) || !p->dropFiles)
    return finish(UIEInvalidPanel);
  State &s = state();
  std::vector<const char *> list;
  for (const std::string &f : fileNames)
    list.push_back(f.c_str());
  list.push_back(nullptr);
  s.dropTokens.push_back(std::move(list));
  int token = static_cast<int>(s.dropTokens.size());
  int rc = dispatchPanelEvent(panel, EVENT_FILESDROPPED, 0, token);
  s.dropTokens.resize(static_cast<std::size_t>(token - 1));
  return finish(rc);
}

int closePanel(int panel) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  if (const Control *c = p->closeCtrl ? p->control(p->closeCtrl) : nullptr) {
    // The close box commits its control even where that is hidden (it often is).
    if (modalBlocked(panel))
      return UIEModalBlocked;
    if ((c->flags & CF_DIMMED) || c->mode == VAL_INDICATOR)
      return UIEControlNotOperable;
    const int close = p->closeCtrl;
    leaveTyped(panel, close);
    if (!findControl(panel, close, nullptr))
      return finish(UIEInvalidControl);
    return finish(dispatchCtrlEvent(panel, close, EVENT_COMMIT, 0, 0));
  }
  return panelEvent(panel, EVENT_CLOSE);
}

void setMouse(int panel, int x, int y, int leftButton, int rightButton, int keys) {
  int ox = 0, oy = 0;
  if (findPanel(panel))
    panelOrigin(panel, &ox, &oy);
  State &s = state();
  s.mouseX = ox + x;
  s.mouseY = oy + y;
  s.mouseLeft = leftButton;
  s.mouseRight = rightButton;
  s.mouseKeys = keys;
}

} // namespace qxui::input
