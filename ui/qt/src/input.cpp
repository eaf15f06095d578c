// The user's input in the window, handed to the model: edits a widget still holds are
// committed before the model takes any other input, then keys, mouse buttons, the focus
// and dropped files.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "view.h"

namespace qxm::ui::qt::detail {

using qxui::CtrlKind;

// ---- edits the widgets hold ---------------------------------------------------------------------

void View::takePendingEdit(int panel, int control) {
  // The control whose widget has the keyboard focus: a spin box itself, or a table through
  // the cell editor open in its viewport.
  QWidget *focus = QApplication::focusWidget();
  int p = 0, c = 0;
  for (QWidget *w = focus; w && !c; w = w->parentWidget())
    if (const QVariant pv = w->property("qxPanel"), cv = w->property("qxCtrl"); pv.isValid() && cv.isValid()) {
      p = pv.toInt();
      c = cv.toInt();
    }
  if (!c || (p == panel && c == control))
    return;
  auto pit = panels_.find(p);
  if (pit == panels_.end())
    return;
  if (auto cit = pit->second.ctrls.find(c); cit != pit->second.ctrls.end() && cit->second.w)
    cit->second.kind->commit(*this, p, c, cit->second.w, focus);
}

void View::enterNumber(int panel, int control, double v) {
  if (syncing_) {
    // The widget's own commit while the view writes the model into the widgets (the
    // focus-out that hiding its page causes) is still the user's: it reaches the model once
    // the sync is over. The view's own writes into a spin box never signal.
    QTimer::singleShot(0, this, [this, panel, control, v] {
      if (qxui::findControl(panel, control, nullptr))
        enterNumber(panel, control, v);
    });
    return;
  }
  if (isIntegerType(ctrlInt(panel, control, ATTR_DATA_TYPE, VAL_DOUBLE)))
    qxui::input::setValue(panel, control, static_cast<long long>(std::llround(v)));
  else
    qxui::input::setValue(panel, control, v);
  resync(panel, control);
}

// ---- keys, mouse, focus, drops ------------------------------------------------------------------

bool View::keyPress(int panel, int control, QObject *target, QKeyEvent *event) {
  const qxui::Control *c = qxui::findControl(panel, control, nullptr);
  const int charset = c ? textCharset(panel, control) : VAL_CHARSET_DEFAULT;
  const int code = keyCode(*event, charset);
  if (code == 0)
    return false;
  const bool text = c && (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox) && c->mode != VAL_INDICATOR;
  // Escape in a number field the user typed into gives the field's value back: the typed text
  // is dropped, not taken, and the key goes no further (a second Escape reaches the page).
  if ((code & VAL_VKEY_MASK) == VAL_ESC_VKEY)
    for (QObject *o = target; o; o = o->parent())
      if (auto *spin = qobject_cast<QDoubleSpinBox *>(o)) {
        if (!spin->isReadOnly() && c && c->kind == CtrlKind::Numeric &&
            spin->text() != spin->textFromValue(c->number)) {
          resync(panel, control);
          return true;
        }
        break;
      }
  // A function key (F1's help) runs the program's callbacks on the field: the number typed
  // so far is its value by then, as Return would make it.
  if (const int vkey = code & VAL_VKEY_MASK; vkey >= VAL_F1_VKEY && vkey <= VAL_F1_VKEY + 11 * 0x100)
    for (QObject *o = target; o; o = o->parent())
      if (auto *spin = qobject_cast<QAbstractSpinBox *>(o)) {
        if (!spin->isReadOnly())
          spin->interpretText();
        break;
      }
  const int received = qxui::input::keyPress(panel, control, code);
  if (received <= 0)
    return true; // swallowed, taken by a shortcut, or refused
  if (text) {
    // The model edits texts itself; the widget only shows the result. Keys the model does
    // not edit with (Tab, Up, Down, Ctrl+C) keep their usual meaning.
    const int vkey = received & VAL_VKEY_MASK;
    const bool edits = (vkey == 0 && !(received & VAL_MENUKEY_MODIFIER)) || vkey == VAL_BACKSPACE_VKEY ||
                       vkey == VAL_FWD_DELETE_VKEY || vkey == VAL_LEFT_ARROW_VKEY || vkey == VAL_RIGHT_ARROW_VKEY ||
                       vkey == VAL_HOME_VKEY || vkey == VAL_END_VKEY || vkey == VAL_ENTER_VKEY;
    const int ch = received & VAL_ASCII_KEY_MASK;
    const bool ctrl = received & VAL_MENUKEY_MODIFIER;
    // Shift+Insert pastes like Ctrl+V; the widget must not do it behind the model's back.
    const bool paste = (ctrl && ch == 'V') || (vkey == VAL_INSERT_VKEY && (received & VAL_SHIFT_MODIFIER));
    if (paste) {
      // Pasting is typing the clipboard's text: the model sees each key. Texts are one line:
      // a pasted tab or line break is no key the model types.
      const std::string bytes = encode(oneLine(QGuiApplication::clipboard()->text()), charset);
      for (char b : bytes)
        if (qxui::findControl(panel, control, nullptr))
          qxui::input::keyPress(panel, control, static_cast<unsigned char>(b));
    }
    const bool clipboardEdit = paste || (ctrl && (ch == 'X' || ch == 'Z' || ch == 'Y'));
    resync(panel, control);
    return edits || clipboardEdit;
  }
  if (received == code)
    return false;
  // The callback replaced the key: the widget gets the new one.
  if (auto replaced = keyEvent(received, charset)) {
    forwarding_ = true;
    QCoreApplication::sendEvent(target, replaced.get());
    forwarding_ = false;
  }
  return true;
}

bool View::eventFilter(QObject *object, QEvent *event) {
  // A number field's line edit speaks for its spin box (View::watch).
  QObject *owner = object;
  if (!owner->property("qxPanel").isValid() && qobject_cast<QLineEdit *>(owner) && owner->parent() &&
      qobject_cast<QAbstractSpinBox *>(owner->parent()))
    owner = owner->parent();
  const QVariant pv = owner->property("qxPanel");
  if (!pv.isValid() || forwarding_)
    return false;
  const int panel = pv.toInt();
  const int control = owner->property("qxCtrl").toInt();
  auto *widget = qobject_cast<QWidget *>(object);
  if (event->type() == QEvent::Resize && !control && widget && widget == frame(panel)) {
    placeMenuBar(panel);
    return false;
  }
  // A key reaches an item view's viewport only from the cell editor open in it, which did not
  // take it; the view itself hears of it next (one key, one key press of the control).
  if (event->type() == QEvent::KeyPress && control && widget &&
      qobject_cast<QAbstractItemView *>(widget->parentWidget()) &&
      static_cast<QAbstractItemView *>(widget->parentWidget())->viewport() == widget)
    return false;
  switch (event->type()) {
  case QEvent::MouseMove:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick: {
    auto *me = static_cast<QMouseEvent *>(event);
    QWidget *f = frame(panel);
    const QPoint at = f && widget
                          ? widget->mapTo(f->window(), me->position().toPoint()) - f->mapTo(f->window(), QPoint(0, 0))
                          : me->position().toPoint();
    const Qt::KeyboardModifiers m = me->modifiers();
    const int keys =
        ((m & Qt::ControlModifier) ? VAL_MENUKEY_MODIFIER : 0) | ((m & Qt::ShiftModifier) ? VAL_SHIFT_MODIFIER : 0);
    qxui::input::setMouse(panel, at.x(), at.y(), (me->buttons() & Qt::LeftButton) ? 1 : 0,
                          (me->buttons() & Qt::RightButton) ? 1 : 0, keys);
    if (event->type() == QEvent::MouseMove)
      return false;
    if (const qxui::Control *c = control ? qxui::findControl(panel, control, nullptr) : nullptr;
        c && c->kind == CtrlKind::Tree)
      return false; // trees report clicks with their item (kind_tree.cpp)
    const bool right = me->button() == Qt::RightButton;
    if (me->button() == Qt::MiddleButton && control) {
      // The middle button pastes the selection into a text widget: the model would not see it.
      const qxui::Control *c = qxui::findControl(panel, control, nullptr);
      return c && (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox);
    }
    if (me->button() != Qt::LeftButton && !right)
      return false;
    const bool dbl = event->type() == QEvent::MouseButtonDblClick;
    if (auto it = panels_.find(panel); it != panels_.end() && control)
      if (auto cv = it->second.ctrls.find(control); cv != it->second.ctrls.end() && cv->second.w == widget && widget)
        cv->second.kind->pressed(widget);
    const int ev = right ? (dbl ? EVENT_RIGHT_DOUBLE_CLICK : EVENT_RIGHT_CLICK)
                         : (dbl ? EVENT_LEFT_DOUBLE_CLICK : EVENT_LEFT_CLICK);
    int rc = control ? qxui::input::event(panel, control, ev, at.y(), at.x())
                     : qxui::input::panelEvent(panel, ev, at.y(), at.x());
    // A swallowed click, a right click (its menu is the program's) or a refused one ends here.
    return rc != 0 || right;
  }
  case QEvent::ContextMenu: return true;
  case QEvent::KeyPress: return keyPress(panel, control, object, static_cast<QKeyEvent *>(event));
  case QEvent::FocusIn:
    if (control && !syncing_ && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
      qxui::input::event(panel, control, EVENT_GOT_FOCUS);
    return false;
  case QEvent::FocusOut:
    // The focus going to a widget inside the control (a table's cell editor) does not leave it.
    if (QWidget *now = QApplication::focusWidget(); widget && now && widget->isAncestorOf(now))
      return false;
    if (control && !syncing_ && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
      // A number left is committed before the model hears that its field lost the focus.
      if (auto *spin = qobject_cast<QAbstractSpinBox *>(object); spin && !spin->isReadOnly())
        spin->interpretText();
      if (qxui::findControl(panel, control, nullptr))
        qxui::input::event(panel, control, EVENT_LOST_FOCUS);
    }
    return false;
  case QEvent::DragEnter: {
    auto *de = static_cast<QDragEnterEvent *>(event);
    if (!control && de->mimeData()->hasUrls()) {
      de->acceptProposedAction();
      return true;
    }
    return false;
  }
  case QEvent::Drop: {
    auto *de = static_cast<QDropEvent *>(event);
    if (control || !de->mimeData()->hasUrls())
      return false;
    std::vector<std::string> files;
    for (const QUrl &url : de->mimeData()->urls())
      if (url.isLocalFile()) {
        const QByteArray bytes = QFile::encodeName(url.toLocalFile());
        files.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      }
    if (!files.empty())
      qxui::input::dropFiles(panel, files);
    de->acceptProposedAction();
    return true;
  }
  default: return false;
  }
}

} // namespace qxm::ui::qt::detail
