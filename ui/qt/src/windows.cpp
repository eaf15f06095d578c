// The panels' widgets: top-level windows and child panels, their geometry, titles and
// frames, which window stays over which, and the pages of tab controls.
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "view.h"

namespace qxm::ui::qt::detail {

using qxui::CtrlKind;

namespace {
constexpr int kTitleBarHeight = 18;
} // namespace

// Keeps a window transient for its owner: set again each time the window shows, as Qt makes a
// parentless window's platform window anew, and the window manager reads the owner when the
// window maps. A window manager keeps a transient window above its owner, and lets it take
// the focus when it maps.
class KeepOver final : public QObject {
public:
  explicit KeepOver(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }
  void setOwner(QWidget *owner) {
    owner_ = owner;
    apply();
  }
  bool eventFilter(QObject *object, QEvent *event) override {
    if (object == window_ && event->type() == QEvent::Show)
      apply();
    return false;
  }

private:
  void apply() {
    QWindow *own = window_->windowHandle();
    QWindow *over = owner_ ? owner_->windowHandle() : nullptr;
    for (QWindow *w = over; own && w; w = w->transientParent())
      if (w == own)
        return; // never a circle of owners
    if (own && own->transientParent() != over)
      own->setTransientParent(over);
  }
  QWidget *window_;
  QPointer<QWidget> owner_;
};

// Tells of the moments after which a window manager may have raised a window of the program
// that was the active one already, so that no activation says so: a mouse press in it (the
// manager raises the window a click lands in), and a menu that closed (the window it opened
// over comes back raised).
class RaiseWatch final : public QObject {
public:
  explicit RaiseWatch(std::function<void(QWidget *)> raised) : raised_(std::move(raised)) {}
  bool eventFilter(QObject *object, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress && object->isWidgetType()) {
      // A press the widget ignores goes on to its parents: told once.
      const auto *press = static_cast<QMouseEvent *>(event);
      if (press->timestamp() == lastStamp_ && press->globalPosition() == lastAt_)
        return false;
      lastStamp_ = press->timestamp();
      lastAt_ = press->globalPosition();
      raised_(static_cast<QWidget *>(object)->window());
    } else if (event->type() == QEvent::Hide && qobject_cast<QMenu *>(object)) {
      // Once the events the closing sends have gone out.
      QTimer::singleShot(0, this, [this, under = QPointer<QWidget>(QApplication::activeWindow())] {
        if (under)
          raised_(under);
      });
    }
    return false;
  }

private:
  std::function<void(QWidget *)> raised_;
  quint64 lastStamp_ = 0;
  QPointF lastAt_;
};

namespace {

// A window the user makes the active one (or the window manager, after the one over it
// closed) holds the active panel, as a click on a panel makes it active: the program's next
// popup menu or dialog opens over it, never over a panel that has gone. A panel inside that
// window that was active stays so.
void windowActivated(int handle) {
  for (int p = GetActivePanel(); p > 0;) {
    if (p == handle)
      return;
    const qxui::Panel *pp = qxui::findPanel(p);
    p = pp ? pp->parent : 0;
  }
  if (const qxui::Panel *p = qxui::findPanel(handle); p && !p->discarding && p->visible)
    SetActivePanel(handle);
}

} // namespace

// ---- panels ----------------------------------------------------------------------------------------

void View::ensurePanel(int handle) {
  if (!makePanel(handle))
    return;
  // Children shown in the model appear with their parent.
  const qxui::Panel *p = qxui::findPanel(handle);
  if (p && p->visible)
    for (int child : std::vector<int>(p->children))
      if (const qxui::Panel *cp = qxui::findPanel(child); cp && cp->visible && !panels_.count(child))
        ensurePanel(child);
}

bool View::makePanel(int handle) {
  const qxui::Panel *p = qxui::findPanel(handle);
  if (!p || p->discarding)
    return false;
  if (panels_.count(handle))
    return true;
  QWidget *parentFrame = nullptr;
  if (p->parent) {
    if (!makePanel(p->parent)) // an ancestor's widgets hold this panel's
      return false;
    parentFrame = frame(p->parent);
  }
  PanelView pv;
  if (!parentFrame) {
    auto *win = new PanelWindow();
    win->onClose = [handle] { qxui::input::closePanel(handle); };
    win->onResize = [this, handle] { userGeometry(handle); };
    win->onMove = [this, handle] { userGeometry(handle); };
    win->onActivate = [this, handle] { activated(handle); };
    if (!raiseWatch_) {
      raiseWatch_ = new RaiseWatch([this](QWidget *window) { mayHaveRaised(window); });
      raiseWatch_->setParent(this);
      qApp->installEventFilter(raiseWatch_);
    }
    pv.window = win;
    pv.outer = win;
    pv.frame = new QWidget();
    win->setCentralWidget(pv.frame);
  } else {
    pv.outer = new QFrame(parentFrame);
    pv.title = new QLabel(pv.outer);
    pv.title->setAutoFillBackground(true);
    pv.frame = new QWidget(pv.outer);
  }
  pv.frame->setAutoFillBackground(true);
  pv.frame->setProperty("qxPanel", handle);
  pv.frame->setMouseTracking(true);
  pv.frame->installEventFilter(this);
  panels_[handle] = pv;
  for (const qxui::Control &c : p->controls)
    if (c.live())
      makeCtrl(handle, c);
  stack(handle);
  tabOrder(handle);
  syncPanel(handle, false);
  syncMenuBar(handle);
  return true;
}

void View::dropPanel(int panel) {
  auto it = panels_.find(panel);
  if (it == panels_.end())
    return;
  menuOpen_.erase(panel);
  menuStale_.erase(panel);
  focusWanted_.erase(panel);
  pageOrder_.erase(std::remove(pageOrder_.begin(), pageOrder_.end(), panel), pageOrder_.end());
  frontForPopup(panel, false);
  // Children first (their widgets lie inside this one's).
  std::vector<int> children;
  for (auto &[h, pv] : panels_) {
    (void)pv;
    int parent = 0;
    if (GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent) >= 0 && parent == panel)
      children.push_back(h);
  }
  for (int c : children)
    dropPanel(c);
  it = panels_.find(panel);
  if (it == panels_.end())
    return;
  if (QWidget *outer = it->second.outer) {
    outer->hide();
    outer->deleteLater(); // the widget may be in the middle of a signal
  }
  panels_.erase(it);
}

void View::syncPanelGeometry(int handle) {
  PanelView &pv = panels_[handle];
  const qxui::Panel *p = qxui::findPanel(handle);
  const int w = std::max(1, p->width), h = std::max(1, p->height);
  if (pv.window) {
    int left = p->left, top = p->top;
    if (left == VAL_AUTO_CENTER || top == VAL_AUTO_CENTER) {
      const QRect screen =
          QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
      if (left == VAL_AUTO_CENTER)
        left = screen.left() + (screen.width() - w) / 2;
      if (top == VAL_AUTO_CENTER)
        top = screen.top() + (screen.height() - h) / 2;
    }
    // Client-area geometry, so that a move by the user reports the same coordinates back.
    // A window larger than the screen or beside it is moved and cut to lie on it; the
    // model then learns the window's geometry as from the user.
    const QRect wanted(left, top, w, h);
    // A maximised window stays as the window manager keeps it; the model follows it.
    if (pv.window->windowState() & Qt::WindowMaximized)
      return;
    const QRect g = keepOnScreen(wanted);
    // An installed popup keeps the size it was built with, as a message box does: a window
    // manager then draws no resize handle under it, and the user cannot pull its controls
    // apart from their frames. Other windows stay sizable.
    if (panelInt(handle, ATTR_POPUP, 0) != 0) {
      if (pv.window->minimumSize() != g.size() || pv.window->maximumSize() != g.size())
        pv.window->setFixedSize(g.size());
    } else if (pv.window->minimumSize() == pv.window->maximumSize()) {
      pv.window->setMinimumSize(0, 0);
      pv.window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (pv.window->geometry() != g)
      pv.window->setGeometry(g);
    // A window as large as the screen is shown maximised: a window manager then keeps its
    // title bar and frame on the screen as well.
    if (fillsScreen(wanted)) {
      pv.window->setWindowState(pv.window->windowState() | Qt::WindowMaximized);
      QTimer::singleShot(0, pv.window, [this, handle] { userGeometry(handle); });
      return;
    }
    if (g != wanted)
      QTimer::singleShot(0, pv.window, [this, handle] { userGeometry(handle); });
    return;
  }
  bool active = false;
  if (QRect body; tabBody(tabOf(handle, &active), &body)) {
    static_cast<QFrame *>(pv.outer.data())->setFrameShape(QFrame::NoFrame);
    pv.outer->setGeometry(body);
    pv.title->setVisible(false);
    pv.frame->setGeometry(0, 0, body.width(), body.height());
    pv.outer->raise();
    return;
  }
  const bool titleBar = panelInt(handle, ATTR_TITLEBAR_VISIBLE, 1) != 0;
  const int tb = !titleBar                               ? 0
                 : p->attrs.has(ATTR_TITLEBAR_THICKNESS) ? std::clamp(panelInt(handle, ATTR_TITLEBAR_THICKNESS), 8, 60)
                                                         : kTitleBarHeight;
  int left = p->left, top = p->top;
  if (const qxui::Panel *parent = qxui::findPanel(p->parent)) {
    if (left == VAL_AUTO_CENTER)
      left = (parent->width - w) / 2;
    if (top == VAL_AUTO_CENTER)
      top = (parent->height - h) / 2;
  }
  // The frame lies around the title bar and the client area (whose position the model gives).
  const qxui::Panel *cp = qxui::findPanel(handle);
  const int ft =
      std::clamp(cp && cp->attrs.has(ATTR_FRAME_THICKNESS) ? panelInt(handle, ATTR_FRAME_THICKNESS) : 1, 0, 20);
  auto *box = static_cast<QFrame *>(pv.outer.data());
  box->setFrameShape(ft > 0 ? QFrame::Box : QFrame::NoFrame);
  box->setLineWidth(ft);
  QPalette fp = box->palette();
  fp.setColor(QPalette::WindowText,
              color(cp && cp->attrs.has(ATTR_FRAME_COLOR) ? panelInt(handle, ATTR_FRAME_COLOR) : 0x404040));
  box->setPalette(fp);
  pv.outer->setGeometry(left - ft, top - tb - ft, w + 2 * ft, h + tb + 2 * ft);
  pv.title->setGeometry(ft, ft, w, tb);
  pv.title->setVisible(titleBar);
  pv.frame->setGeometry(ft, ft + tb, w, h);
}

void View::syncPanel(int handle, bool children) {
  const qxui::Panel *p = qxui::findPanel(handle);
  auto it = panels_.find(handle);
  if (!p || it == panels_.end())
    return;
  PanelView &pv = it->second;
  syncing_ = true;
  const QString title = decode(p->title, panelInt(handle, ATTR_TITLE_CHARSET, VAL_CHARSET_DEFAULT));
  QPalette pal = pv.frame->palette();
  pal.setColor(QPalette::Window, color(panelInt(handle, ATTR_BACKCOLOR, 0xC0C0C0)));
  pv.frame->setPalette(pal);
  if (pv.window) {
    pv.window->setWindowTitle(title);
    std::string icon;
    if (GetPanelAttribute(handle, ATTR_WINDOW_ICON, &icon) >= 0 && !icon.empty())
      pv.window->setWindowIcon(QIcon(QString::fromLocal8Bit(icon.c_str())));
  } else {
    pv.title->setText(QLatin1Char(' ') + title);
    QPalette tp = pv.title->palette();
    const QColor titleBack = color(panelInt(handle, ATTR_TITLE_BACKCOLOR, 0x000080));
    tp.setColor(QPalette::Window, titleBack);
    tp.setColor(QPalette::WindowText, readableOn(titleBack, color(panelInt(handle, ATTR_TITLE_COLOR, 0xFFFFFF))));
    pv.title->setPalette(tp);
    QFont f = pv.title->font();
    f.setBold(panelInt(handle, ATTR_TITLE_BOLD, 0) != 0);
    pv.title->setFont(f);
  }
  syncPanelGeometry(handle);
  pv.frame->setAcceptDrops(p->dropFiles);
  if (p->cursor == VAL_HOUR_GLASS_CURSOR)
    pv.frame->setCursor(Qt::WaitCursor);
  else if (p->cursor == VAL_HELP_CURSOR)
    pv.frame->setCursor(Qt::WhatsThisCursor);
  else
    pv.frame->unsetCursor();
  const bool popup = panelInt(handle, ATTR_POPUP, 0) != 0;
  if (pv.window) {
    // A window without a title bar (the start-up splash) has no frame at all.
    const bool frameless = panelInt(handle, ATTR_TITLEBAR_VISIBLE, 1) == 0;
    if (pv.window->windowFlags().testFlag(Qt::FramelessWindowHint) != frameless) {
      const bool was = pv.window->isVisible();
      pv.window->setWindowFlag(Qt::FramelessWindowHint, frameless); // hides the window
      if (was)
        pv.window->show();
    }
    const Qt::WindowModality modality = popup ? Qt::ApplicationModal : Qt::NonModal;
    if (pv.window->windowModality() != modality) {
      const bool was = pv.window->isVisible();
      pv.window->hide(); // modality changes only while hidden
      pv.window->setWindowModality(modality);
      if (was)
        pv.window->show();
    }
  }
  const bool visible = shownInModel(*p);
  // isHidden, not isVisible: a child panel made while its parent is not on the screen yet is
  // not "visible" either way, and must be hidden explicitly or it shows with its parent.
  if (visible == pv.outer->isHidden()) {
    if (visible && pv.window && popup)
      keepOverOwner(handle);
    pv.outer->setVisible(visible);
    // A panel shown comes to the front: a window over the others, a child panel over its
    // siblings (a notebook opened again lies over the one opened since). A popup window also
    // takes the keyboard: the user answers it next.
    if (visible && pv.window) {
      pv.window->raise();
      if (popup)
        pv.window->activateWindow();
      else if (isPage(handle) && std::find(pageOrder_.begin(), pageOrder_.end(), handle) == pageOrder_.end())
        pageOrder_.push_back(handle);
    } else if (visible) {
      pv.outer->raise();
    }
  }
  // An installed popup inside another window (a login asked for by a page that is a window of
  // its own) brings that window to the front while it waits for the user, else it would wait
  // unseen behind the page; the window that was in front comes back when the popup is over.
  if (!pv.window)
    frontForPopup(handle, popup && visible);
  // The active control takes the keyboard focus when the program makes it active or shows
  // its panel, never on another refresh: the field the user clicked into keeps the keys.
  if (visible && focusWanted_.erase(handle)) {
    if (QWidget *w = ctrl(handle, p->activeCtrl); w && !w->hasFocus())
      w->setFocus(); // in a window that is not active yet, once it is
  }
  syncing_ = false;
  if (visible && children)
    ensurePanel(handle);
}

void View::userGeometry(int handle) {
  auto it = panels_.find(handle);
  if (syncing_ || it == panels_.end() || !it->second.window || !it->second.window->isVisible())
    return;
  const qxui::Panel *p = qxui::findPanel(handle);
  QWidget *frame = it->second.frame;
  if (!p || !frame)
    return;
  const QPoint origin = frame->mapToGlobal(QPoint(0, 0));
  const QSize size = frame->size();
  if (size.width() != p->width || size.height() != p->height) {
    syncing_ = true;
    SetPanelAttribute(handle, ATTR_WIDTH, size.width());
    SetPanelAttribute(handle, ATTR_HEIGHT, size.height());
    syncing_ = false;
    qxui::input::panelEvent(handle, EVENT_PANEL_SIZE);
  } else if (p->left != VAL_AUTO_CENTER && p->top != VAL_AUTO_CENTER &&
             (origin.x() != p->left || origin.y() != p->top)) {
    syncing_ = true;
    SetPanelAttribute(handle, ATTR_LEFT, origin.x());
    SetPanelAttribute(handle, ATTR_TOP, origin.y());
    syncing_ = false;
    qxui::input::panelEvent(handle, EVENT_PANEL_MOVE);
  }
}

// ---- which window lies over which ----------------------------------------------------------------

int View::mainWindowPanel(int handle) const {
  for (const auto &[h, pv] : panels_) {
    if (h >= handle)
      break;
    const qxui::Panel *p = qxui::findPanel(h);
    if (pv.window && p && p->menuBar > 0 && pv.window->isVisible() && panelInt(h, ATTR_POPUP, 0) == 0 &&
        panelInt(h, ATTR_TITLEBAR_VISIBLE, 1) != 0)
      return h;
  }
  return 0;
}

void View::keepOverOwner(int handle) {
  PanelView &pv = panels_[handle];
  QWidget *owner = nullptr;
  for (QWidget *w : {QApplication::activeWindow(), panelWindow(GetActivePanel())})
    if (!owner && w && w != pv.window && w->isVisible() && dynamic_cast<PanelWindow *>(w))
      owner = w;
  if (!owner)
    if (const int main = mainWindowPanel(handle); main > 0)
      owner = panels_[main].window;
  if (!owner && !pv.keepOver)
    return;
  const Qt::WindowFlags wanted =
      (owner ? Qt::Dialog : Qt::Window) | (pv.window->windowFlags() & Qt::FramelessWindowHint);
  if (pv.window->windowFlags() != wanted)
    pv.window->setWindowFlags(wanted);
  if (!pv.keepOver)
    pv.keepOver = new KeepOver(pv.window);
  pv.keepOver->setOwner(owner);
}

bool View::isPage(int handle) {
  auto it = panels_.find(handle);
  return it != panels_.end() && it->second.window && panelInt(handle, ATTR_POPUP, 0) == 0 &&
         mainWindowPanel(handle + 1) != handle;
}

void View::activated(int handle) {
  // The main window is the frame the drivers' pages float over: like a frame's menu, which
  // acts on the child window that was active, it leaves a shown page the active panel, so a
  // command from its menu (printing the values) still finds the page the user worked on.
  // A click on one of its controls makes it the active panel, as on any panel.
  if (mainWindowPanel(handle + 1) != handle || !pageActive())
    windowActivated(handle);
  pageOrder_.erase(std::remove(pageOrder_.begin(), pageOrder_.end(), handle), pageOrder_.end());
  if (isPage(handle)) {
    pageOrder_.push_back(handle);
    return;
  }
  pagesOverMain(handle);
}

bool View::pageActive() {
  QWidget *w = window(GetActivePanel());
  if (!w || !w->isVisible())
    return false;
  for (int page : pageOrder_)
    if (window(page) == w) {
      const qxui::Panel *p = qxui::findPanel(page);
      return p && p->visible && !p->discarding;
    }
  return false;
}

void View::pagesOverMain(int handle) {
  auto it = panels_.find(handle);
  if (it == panels_.end() || !it->second.window || mainWindowPanel(handle + 1) != handle)
    return;
  for (const auto &[popup, before] : frontBeforePopup_)
    if (QWidget *w = panelWindow(popup); w == it->second.window.data())
      return;
  for (int page : std::vector<int>(pageOrder_))
    if (auto p = panels_.find(page); p != panels_.end() && p->second.window && p->second.window->isVisible())
      p->second.window->raise();
}

void View::mayHaveRaised(QWidget *window) {
  if (!window || !window->isActiveWindow())
    return;
  for (const auto &[handle, pv] : panels_)
    if (pv.window == window) {
      pagesOverMain(handle);
      return;
    }
}

void View::frontForPopup(int handle, bool waiting) {
  auto it = panels_.find(handle);
  QWidget *top = it != panels_.end() && it->second.outer ? it->second.outer->window() : nullptr;
  const auto before = frontBeforePopup_.find(handle);
  if (waiting && top && before == frontBeforePopup_.end()) {
    frontBeforePopup_[handle] = QApplication::activeWindow();
    top->raise();
    top->activateWindow();
  } else if (!waiting && before != frontBeforePopup_.end()) {
    const QPointer<QWidget> back = before->second;
    frontBeforePopup_.erase(before);
    if (back && back != top && back->isVisible()) {
      back->raise();
      back->activateWindow();
    }
  }
}

// ---- tab pages --------------------------------------------------------------------------------------

bool View::tabPageOf(int pagePanel, bool *active, int *tabCtrl) {
  const qxui::Panel *page = qxui::findPanel(pagePanel);
  const qxui::Panel *parent = page ? qxui::findPanel(page->parent) : nullptr;
  if (!parent)
    return false;
  for (const qxui::Control &c : parent->controls) {
    const auto *d = c.live() && c.kind == CtrlKind::Tab ? c.as<qxui::TabData>() : nullptr;
    if (!d)
      continue;
    for (std::size_t i = 0; i < d->pages.size(); ++i)
      if (d->pages[i].panel == pagePanel) {
        *active = static_cast<int>(i) == d->active;
        if (tabCtrl)
          *tabCtrl = c.id;
        return true;
      }
  }
  return false;
}

QWidget *View::tabOf(int pagePanel, bool *active) {
  int tab = 0;
  return tabPageOf(pagePanel, active, &tab) ? ctrl(qxui::findPanel(pagePanel)->parent, tab) : nullptr;
}

void View::syncTabPage(int page, bool active, bool enabled) {
  if (active) {
    if (makePanel(page)) {
      syncPanel(page, false);
      // A dimmed tab's page is dimmed with it.
      if (QWidget *f = frame(page))
        f->setEnabled(enabled);
      if (const qxui::Panel *pp = qxui::findPanel(page))
        for (int child : std::vector<int>(pp->children))
          if (const qxui::Panel *cp = qxui::findPanel(child); cp && cp->visible)
            ensurePanel(child);
    }
  } else if (panels_.count(page)) {
    syncPanel(page, false);
  }
}

} // namespace qxm::ui::qt::detail
