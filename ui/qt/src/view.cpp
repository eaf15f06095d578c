// The view's batches and its controls: each loop pass's model changes applied at once, and
// what every control kind shares (its place, visibility, dimming, font, text colours, label,
// stacking and tab order). The kind's own widget and value are its kind's view (kind.h).
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "qxm/ui/qtview.h"
#include "view.h"

namespace qxm::ui::qt::detail {

using qxui::Change;

bool isIntegerType(int dataType) { return dataType != VAL_FLOAT && dataType != VAL_DOUBLE && dataType != VAL_STRING; }

int textCharset(int panel, int control) { return ctrlInt(panel, control, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT); }
int labelCharset(int panel, int control) { return ctrlInt(panel, control, ATTR_LABEL_CHARSET, VAL_CHARSET_DEFAULT); }

bool labelPlaced(int panel, const qxui::Control &c) {
  return (c.attrs.has(ATTR_LABEL_TOP) || c.attrs.has(ATTR_LABEL_LEFT)) &&
         ctrlInt(panel, c.id, ATTR_LABEL_TOP) != VAL_AUTO_CENTER &&
         ctrlInt(panel, c.id, ATTR_LABEL_LEFT) != VAL_AUTO_CENTER;
}

// ---- batches -----------------------------------------------------------------------------------

void View::apply(const std::vector<Change> &changes) {
  std::set<int> panels, menuPanels, restack, raiseAgain;
  std::set<std::pair<int, int>> ctrls;
  for (const Change &ch : changes) {
    switch (ch.what) {
    case Change::What::PanelCreated: break;
    case Change::What::PanelDiscarded: dropPanel(ch.panel); break;
    case Change::What::PanelShown:
      // A window shown again (its page chosen once more) comes to the front and takes the
      // keyboard, over the windows the user clicked since; nothing else of it changed.
      if (auto it = panels_.find(ch.panel);
          it != panels_.end() && it->second.window && it->second.window->isVisible()) {
        raiseAgain.insert(ch.panel);
        break;
      }
      ensurePanel(ch.panel);
      panels.insert(ch.panel);
      focusWanted_.insert(ch.panel);
      break;
    case Change::What::PanelAttribute:
      if (ch.attribute == ATTR_ACTIVE_CTRL)
        focusWanted_.insert(ch.panel);
      [[fallthrough]];
    case Change::What::PanelHidden:
    case Change::What::PopupStack:
      if (panels_.count(ch.panel))
        panels.insert(ch.panel);
      break;
    case Change::What::CtrlCreated:
    case Change::What::CtrlAttribute:
    case Change::What::CtrlValue:
    case Change::What::CtrlItems:
      if (panels_.count(ch.panel)) {
        ctrls.insert({ch.panel, ch.control});
        if (ch.what == Change::What::CtrlCreated || ch.attribute == ATTR_ZPLANE_POSITION)
          restack.insert(ch.panel);
      }
      break;
    case Change::What::CtrlDiscarded: dropCtrl(ch.panel, ch.control); break;
    case Change::What::MenuBarCreated:
    case Change::What::MenuBarDiscarded:
    case Change::What::MenuBarChanged:
      for (auto &[h, pv] : panels_)
        if (const qxui::Panel *p = qxui::findPanel(h); p && (p->menuBar == ch.panel || !p->menuBar))
          menuPanels.insert(h);
      break;
    case Change::What::CursorChanged: {
      int c = VAL_DEFAULT_CURSOR;
      GetMouseCursor(&c);
      if (cursor_ != VAL_DEFAULT_CURSOR)
        QApplication::restoreOverrideCursor();
      cursor_ = c;
      if (c == VAL_HOUR_GLASS_CURSOR)
        QApplication::setOverrideCursor(Qt::WaitCursor);
      else if (c == VAL_HELP_CURSOR)
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
      else
        cursor_ = VAL_DEFAULT_CURSOR;
      break;
    }
    }
  }
  const bool outer = batch_;
  batch_ = true;
  for (auto [p, c] : ctrls)
    if (panels_.count(p) && qxui::findControl(p, c, nullptr))
      syncCtrl(p, c);
  for (int p : restack)
    stack(p);
  for (int p : panels)
    if (panels_.count(p)) {
      syncPanel(p);
      menuPanels.insert(p);
    }
  batch_ = outer;
  for (int p : menuPanels)
    if (panels_.count(p))
      syncMenuBar(p);
  for (int p : raiseAgain)
    if (auto it = panels_.find(p); it != panels_.end() && it->second.window && it->second.window->isVisible()) {
      it->second.window->raise();
      it->second.window->activateWindow();
    }
  // The panel the program makes active (DisplayPanel also of a panel already shown) comes to
  // the front inside its window, with the child panels it lies in: a notebook opened again
  // lies over the ones opened since.
  if (const int active = GetActivePanel(); active != raisedActive_) {
    raisedActive_ = active;
    for (int p = active; p > 0;) {
      auto it = panels_.find(p);
      const qxui::Panel *pp = qxui::findPanel(p);
      if (it == panels_.end() || !pp || it->second.window)
        break;
      bool page = false;
      if (!tabPageOf(p, &page) && it->second.outer && it->second.outer->isVisible())
        it->second.outer->raise();
      p = pp->parent;
    }
  }
  // Paint now: a batch handed over by ProcessDrawEvents inside a long callback shows at once.
  // Only paint requests run here, no input and no timers.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// ---- controls ----------------------------------------------------------------------------------------

void View::watch(QWidget *w, int panel, int control) {
  w->setProperty("qxPanel", panel);
  w->setProperty("qxCtrl", control);
  w->installEventFilter(this);
  if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
    view->viewport()->setProperty("qxPanel", panel);
    view->viewport()->setProperty("qxCtrl", control);
    view->viewport()->installEventFilter(this);
  }
  // A click into a number field's text lands on the spin box's line edit: it is a click on
  // the control as much as one on its arrows (the filter takes the spin box's panel and
  // control for it). Keys and the focus reach the spin box itself, which hands them to its
  // line edit directly.
  if (qobject_cast<QAbstractSpinBox *>(w))
    if (QLineEdit *edit = w->findChild<QLineEdit *>())
      edit->installEventFilter(this);
}

void View::makeCtrl(int panel, const qxui::Control &c) {
  auto it = panels_.find(panel);
  if (it == panels_.end())
    return;
  QWidget *parent = it->second.frame;
  const int id = c.id;
  const KindView &kind = kindView(c);
  QWidget *w = kind.make(*this, panel, c, parent);
  if (!w)
    return;
  CtrlView cv;
  cv.w = w;
  cv.kind = &kind;
  watch(w, panel, id);
  if (kind.separateLabel()) {
    cv.label = new QLabel(parent);
    cv.label->setAttribute(Qt::WA_TransparentForMouseEvents);
    cv.label->setProperty("qxLabelOf", id); // for the tests' layout checks
  }
  it->second.ctrls[id] = cv;
  syncCtrl(panel, id);
}

void View::dropCtrl(int panel, int control) {
  auto it = panels_.find(panel);
  if (it == panels_.end())
    return;
  auto c = it->second.ctrls.find(control);
  if (c == it->second.ctrls.end())
    return;
  for (QWidget *w : {static_cast<QWidget *>(c->second.w.data()), static_cast<QWidget *>(c->second.label.data())})
    if (w) {
      w->hide();
      w->deleteLater();
    }
  it->second.ctrls.erase(c);
}

void View::syncCtrl(int panel, int control) {
  auto pit = panels_.find(panel);
  const qxui::Control *c = qxui::findControl(panel, control, nullptr);
  if (pit == panels_.end() || !c)
    return;
  auto cit = pit->second.ctrls.find(control);
  if (cit == pit->second.ctrls.end()) {
    makeCtrl(panel, *c);
    return; // makeCtrl synced it
  }
  QWidget *w = cit->second.w;
  if (!w)
    return;
  const KindView &kind = *cit->second.kind;
  const bool saved = syncing_;
  syncing_ = true;
  const QSize def = kind.defaultSize(*c);
  const int width = c->width > 0 ? c->width : def.width();
  const int height = c->height > 0 ? c->height : def.height();
  w->setGeometry(c->left, c->top, width, height);
  w->setVisible(c->flags & qxui::CF_VISIBLE);
  w->setEnabled(!(c->flags & qxui::CF_DIMMED));
  // A face that shows texts of its own draws them in the font given to its label when no
  // text font was set (the label itself is hidden or lies beside it).
  const bool faceInLabelFont = kind.faceInLabelFont(*c) && !c->attrs.has(ATTR_TEXT_POINT_SIZE) &&
                               !c->attrs.has(ATTR_TEXT_BOLD) &&
                               (c->attrs.has(ATTR_LABEL_POINT_SIZE) || c->attrs.has(ATTR_LABEL_BOLD));
  w->setFont(ctrlFont(panel, control, faceInLabelFont));
  QPalette pal = w->palette();
  const int textColor = ctrlInt(panel, control, ATTR_TEXT_COLOR, 0);
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    setTextColor(pal, role, color(textColor));
  kind.palette(panel, *c, w, pal);
  w->setPalette(pal);
  kind.sync(*this, panel, *c, w);
  if (QLabel *label = cit->second.label)
    syncLabel(panel, *c, kind, label);
  syncing_ = saved;
}

void View::syncLabel(int panel, const qxui::Control &c, const KindView &kind, QLabel *label) {
  const int control = c.id;
  const std::string text = ctrlText(panel, control, ATTR_LABEL_TEXT);
  label->setText(mnemonicText(text, labelCharset(panel, control)).remove(QLatin1Char('&')));
  label->setFont(ctrlFont(panel, control, true));
  label->setEnabled(!(c.flags & qxui::CF_DIMMED));
  QPalette lp = label->palette();
  setTextColor(lp, QPalette::WindowText, color(ctrlInt(panel, control, ATTR_LABEL_COLOR, 0)));
  // A dimmed control's label stays readable, greyed.
  lp.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  const QColor back =
      color(c.attrs.has(ATTR_LABEL_BGCOLOR) ? ctrlInt(panel, control, ATTR_LABEL_BGCOLOR) : VAL_TRANSPARENT);
  lp.setColor(QPalette::Window, back);
  label->setAutoFillBackground(back.alpha() != 0);
  label->setPalette(lp);
  label->setAlignment(justification(ctrlInt(panel, control, ATTR_LABEL_JUSTIFY, 0)));
  // The label's box (672, 673) where the designer gave one, grown to its text so that it is
  // never cut; a label left of its control grows to the left.
  const QSize need = label->sizeHint();
  const int boxW = c.attrs.has(ATTR_LABEL_WIDTH) ? ctrlInt(panel, control, ATTR_LABEL_WIDTH) : 0;
  const int boxH = c.attrs.has(ATTR_LABEL_HEIGHT) ? ctrlInt(panel, control, ATTR_LABEL_HEIGHT) : 0;
  const int lw = std::max(need.width(), boxW), lh = std::max(need.height(), boxH);
  const bool placed = labelPlaced(panel, c);
  int ll = c.left, lt = c.top - lh; // above the control unless placed
  if (placed) {
    ll = ctrlInt(panel, control, ATTR_LABEL_LEFT, 0);
    lt = ctrlInt(panel, control, ATTR_LABEL_TOP, 0);
    // The control's rows: its height, or the one it is drawn with while the model has none.
    const int ch = c.height > 0 ? c.height : kind.defaultSize(c).height();
    const bool onItsRows = lt + lh > c.top && lt < c.top + std::max(1, ch);
    if (boxW > 0 && ll + boxW <= c.left && onItsRows)
      ll = ll + boxW - lw;
    // A label left of its control whose text would run into the control ends where the
    // control begins: it never covers the value it names.
    if (onItsRows && ll < c.left && ll + lw > c.left)
      ll = std::max(0, c.left - lw);
  }
  label->setGeometry(ll, lt, lw, lh);
  label->setVisible((c.flags & qxui::CF_VISIBLE) && (c.flags & qxui::CF_LABEL_VISIBLE) && !text.empty() &&
                    kind.labelShown(panel, c));
}

void View::stack(int panel) {
  const qxui::Panel *p = qxui::findPanel(panel);
  auto it = panels_.find(panel);
  if (!p || it == panels_.end())
    return;
  for (auto z = p->zOrder.rbegin(); z != p->zOrder.rend(); ++z) {
    auto cv = it->second.ctrls.find(*z);
    if (cv == it->second.ctrls.end())
      continue;
    if (cv->second.w) {
      cv->second.w->raise();
      cv->second.kind->raised(cv->second.w);
    }
    if (cv->second.label)
      cv->second.label->raise();
  }
  for (int child : p->children)
    if (auto c = panels_.find(child); c != panels_.end() && c->second.outer)
      c->second.outer->raise();
}

void View::tabOrder(int panel) {
  const qxui::Panel *p = qxui::findPanel(panel);
  auto it = panels_.find(panel);
  if (!p || it == panels_.end())
    return;
  std::vector<std::pair<int, QWidget *>> order;
  for (auto &[id, cv] : it->second.ctrls)
    if (const qxui::Control *c = p->control(id); c && cv.w && cv.w->focusPolicy() != Qt::NoFocus)
      order.emplace_back(c->attrs.getInt(ATTR_CTRL_TAB_POSITION, id), cv.w.data());
  std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void View::clear() {
  if (cursor_ != VAL_DEFAULT_CURSOR)
    QApplication::restoreOverrideCursor();
  cursor_ = VAL_DEFAULT_CURSOR;
  for (auto &[h, pv] : panels_)
    if (pv.window)
      delete pv.window.data(); // top-level windows own their children
  panels_.clear();
}

// ---- shared entry points ------------------------------------------------------------------------

namespace {
View *gView = nullptr;
}

bool syncing() { return gView && gView->isSyncing(); }

void resyncCtrl(int panel, int control) {
  if (gView)
    gView->resyncCtrl(panel, control);
}

View *makeView() {
  gView = new View();
  return gView;
}

void destroyView(View *v) {
  if (gView == v)
    gView = nullptr;
  delete v;
}

View *view() { return gView; }

void flush() { qxui::loop::flushViews(); }

QWidget *panelWindow(int panel) { return gView ? gView->window(panel) : nullptr; }

QWidget *dialogParent() { return panelWindow(GetActivePanel()); }

QWidget *shownPanel(int panel) {
  if (!gView)
    return nullptr;
  gView->ensurePanel(panel);
  return gView->shown(panel);
}

} // namespace qxm::ui::qt::detail

namespace qxm::ui::qt {

QWidget *panelWidget(int panel) {
  detail::View *v = detail::view();
  return v ? v->frame(panel) : nullptr;
}

QWidget *controlWidget(int panel, int control) {
  detail::View *v = detail::view();
  return v ? v->ctrl(panel, control) : nullptr;
}

} // namespace qxm::ui::qt
