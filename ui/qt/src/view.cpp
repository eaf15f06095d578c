// The view: mirrors the model's panels, controls and menu bars into widgets, lazily (a
// panel gets widgets when it is shown, with its ancestors), one batch of changes per loop
// pass, and hands the user's input to qxui::input.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QPainter>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <functional>

#include "internal.h"
#include "qxm/ui/qtview.h"
#include "widgets.h"

namespace qxm::ui::qt::detail {

using qxui::Change;
using qxui::CtrlKind;

namespace {

constexpr int kTitleBarHeight = 18;
constexpr int kLabelHeight = 16;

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

bool isIntegerType(int dataType) { return dataType != VAL_FLOAT && dataType != VAL_DOUBLE && dataType != VAL_STRING; }

// Sizes of controls made without one (the model keeps 0 until a size is set).
QSize defaultSize(const qxui::Control &c) {
  switch (c.kind) {
  case CtrlKind::Numeric:
    return c.style == CTRL_NUMERIC_BAR      ? QSize(20, 100)
           : c.style == CTRL_NUMERIC_HSLIDE ? QSize(150, 24)
           : c.style == CTRL_NUMERIC_GAUGE  ? QSize(176, 220)
                                            : QSize(70, 20);
  case CtrlKind::ColorNumeric: return {40, 20};
  case CtrlKind::String: return {120, 20};
  case CtrlKind::TextBox: return {200, 80};
  case CtrlKind::CommandButton: return {80, 24};
  case CtrlKind::ToggleButton: return {80, 24};
  case CtrlKind::Binary:
    return c.style == CTRL_SQUARE_CHECK_BOX ? QSize(15, 15)
           : c.style == CTRL_CHECK_BOX      ? QSize(120, 18)
                                            : QSize(60, 24);
  case CtrlKind::Led: return {16, 16};
  case CtrlKind::Ring:
    return c.style == CTRL_RING_VSLIDE ? QSize(24, 100) : c.style == CTRL_RING_HSLIDE ? QSize(100, 14) : QSize(120, 22);
  case CtrlKind::ListBox: return {150, 100};
  case CtrlKind::Decoration: return {100, 60};
  default: return {150, 100};
  }
}

// Kinds that show their label beside them (buttons and text messages carry it themselves;
// a check box carries it unless the designer placed it, see labelPlaced).
bool separateLabel(const qxui::Control &c) {
  switch (c.kind) {
  case CtrlKind::CommandButton:
  case CtrlKind::TextMsg:
  case CtrlKind::Decoration:
  case CtrlKind::Timer: return false;
  default: return true;
  }
}

// A toggle button with on and off texts shows them on its face, its label beside it.
bool toggleTexts(const qxui::Control &c) {
  return c.kind == CtrlKind::ToggleButton && (c.attrs.has(ATTR_ON_TEXT) || c.attrs.has(ATTR_OFF_TEXT));
}

int textCharset(int panel, int control) { return ctrlInt(panel, control, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT); }
int labelCharset(int panel, int control) { return ctrlInt(panel, control, ATTR_LABEL_CHARSET, VAL_CHARSET_DEFAULT); }

constexpr int kTabBarHeight = qxui::kTabRowHeight;
constexpr const char *kVline = "\033vline";

// A list box. A press on the row already current changes no row, so no change signal tells
// of it: the press itself commits that row, as a click on any row does in the model.
class ListBox final : public QListWidget {
public:
  using QListWidget::QListWidget;
  std::function<void(int)> chooseCurrent;

protected:
  void mousePressEvent(QMouseEvent *e) override {
    const int before = currentRow();
    const QModelIndex at = indexAt(e->position().toPoint());
    QListWidget::mousePressEvent(e);
    // Nothing after the call: the commit may rebuild the panel and this list with it.
    if (e->button() == Qt::LeftButton && at.isValid() && at.row() == before && currentRow() == before && chooseCurrent)
      chooseCurrent(before);
  }
};

// List items with the vertical-line escape: the text before it, a line, the text after it.
class ListColumns final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int lineX = 0;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0 || lineX <= 0)
      return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect r = opt.rect.adjusted(3, 0, -3, 0);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(r.left(), r.top(), lineX - 6, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      text.left(tab));
    painter->drawLine(r.left() + lineX - 4, r.top(), r.left() + lineX - 4, r.bottom());
    painter->drawText(QRect(r.left() + lineX, r.top(), r.width() - lineX, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      text.mid(tab + 1));
    painter->restore();
  }
};

// A tab control: one or two rows of tabs over a framed body on which the active page
// panel lies (the pages are panels, placed by the view). A row whose tabs do not fit shows
// the whole tabs that fit from its first one and two arrows that scroll it by a tab: a tab
// is never cut.
class TabBox final : public QFrame {
public:
  explicit TabBox(QWidget *parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    for (int r = 0; r < 2; ++r) {
      QTabBar *bar = bars[r] = new QTabBar(this);
      bar->setDrawBase(false);
      bar->setExpanding(false);
      bar->setUsesScrollButtons(false);
      bar->setElideMode(Qt::ElideNone);
      for (int side = 0; side < 2; ++side) {
        auto *b = arrows[r][side] = new QToolButton(this);
        b->setArrowType(side ? Qt::RightArrow : Qt::LeftArrow);
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        QObject::connect(b, &QToolButton::clicked, this, [this, r, side] {
          first[r] += side ? 1 : -1;
          if (onScroll)
            onScroll();
        });
      }
    }
  }
  QTabBar *bars[2];
  QToolButton *arrows[2][2];
  std::vector<int> pageOfTab[2]; // page index of each tab of a row
  int first[2] = {0, 0};         // the first tab of a row in sight
  int shownActive = -1;          // the active page at the last layout
  std::function<void()> onScroll;
  int rows() const { return bars[1]->count() ? 2 : 1; }
  QRect body() const {
    const int top = rows() * kTabBarHeight;
    constexpr int b = qxui::kTabBorder;
    return QRect(x() + b, y() + top + b, std::max(1, width() - 2 * b), std::max(1, height() - top - 2 * b));
  }
  static constexpr int kArrowWidth = 16;

  // Keeps the row's tabs from its first one that fit whole (and tab `keep` of the row in
  // sight when it is not negative); the others leave the bar until scrolled to.
  void fitRow(int r, int keep) {
    QTabBar *bar = bars[r];
    const int n = bar->count();
    std::vector<int> w(static_cast<std::size_t>(n));
    int total = 0;
    for (int i = 0; i < n; ++i)
      total += (w[static_cast<std::size_t>(i)] = bar->tabRect(i).width());
    const bool scroll = n > 1 && total > width() - 4;
    if (!scroll) {
      first[r] = 0;
      arrows[r][0]->hide();
      arrows[r][1]->hide();
      return;
    }
    const int room = width() - 4 - 2 * kArrowWidth;
    auto endFrom = [&](int f) { // one past the last tab that fits from f; at least one tab
      int used = 0, e = f;
      while (e < n && used + w[static_cast<std::size_t>(e)] <= room)
        used += w[static_cast<std::size_t>(e++)];
      return std::max(e, f + 1);
    };
    first[r] = std::clamp(first[r], 0, n - 1);
    if (keep >= 0 && keep < first[r])
      first[r] = keep;
    while (keep >= 0 && keep >= endFrom(first[r]))
      ++first[r];
    // No empty room at the end while tabs before the first would fit there.
    while (first[r] > 0 && endFrom(first[r] - 1) == n)
      --first[r];
    const int end = endFrom(first[r]);
    for (int i = n - 1; i >= 0; --i)
      if (i >= end || i < first[r]) {
        bar->removeTab(i);
        pageOfTab[r].erase(pageOfTab[r].begin() + i);
      }
    arrows[r][0]->setEnabled(first[r] > 0);
    arrows[r][1]->setEnabled(end < n);
    arrows[r][0]->show();
    arrows[r][1]->show();
  }

protected:
  void resizeEvent(QResizeEvent *e) override {
    QFrame::resizeEvent(e);
    layoutBars();
  }

public:
  void layoutBars() {
    for (int r = 0; r < 2; ++r) {
      const int top = (rows() - 1 - r) * kTabBarHeight;
      const bool scroll = arrows[r][0]->isVisibleTo(this);
      bars[r]->setGeometry(0, top, width() - (scroll ? 2 * kArrowWidth + 2 : 0), kTabBarHeight);
      for (int side = 0; side < 2; ++side)
        arrows[r][side]->setGeometry(width() - (2 - side) * kArrowWidth - 2, top + 2, kArrowWidth, kTabBarHeight - 4);
    }
    bars[1]->setVisible(bars[1]->count() > 0);
  }
};

// A ring slide names its positions: each item's text beside a vertical slide at the height of
// its position (the first item at the bottom), under a horizontal one at its position (the
// first item at the left), in the slide's font. The texts are siblings of the slide (the slide
// itself is only as large as its groove) and go with it.
void slideItemTexts(QSlider *s, const qxui::ListData &d, int charset) {
  QWidget *parent = s->parentWidget();
  if (!parent)
    return;
  const QString key = QStringLiteral("qxSlideItem%1").arg(reinterpret_cast<quintptr>(s));
  QList<QLabel *> texts = parent->findChildren<QLabel *>(key, Qt::FindDirectChildrenOnly);
  const int n = static_cast<int>(d.items.size());
  while (texts.size() > n)
    delete texts.takeLast();
  while (texts.size() < n) {
    auto *l = new QLabel(parent);
    l->setObjectName(key);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(s, &QObject::destroyed, l, &QObject::deleteLater);
    texts.append(l);
  }
  const QRect g = s->geometry();
  constexpr int kEnd = 7; // the handle's half length: its centre stops short of the ends
  for (int i = 0; i < n; ++i) {
    QLabel *l = texts[i];
    l->setFont(s->font());
    // The slide's text colour, not the desktop's: the texts lie on the panel.
    QPalette pal = l->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      pal.setColor(group, QPalette::WindowText, s->palette().color(group, QPalette::WindowText));
    l->setPalette(pal);
    l->setEnabled(s->isEnabled());
    l->setText(decode(d.items[static_cast<std::size_t>(i)].label, charset));
    l->adjustSize();
    if (s->orientation() == Qt::Horizontal) {
      const int span = std::max(0, g.width() - 2 * kEnd);
      const int x = n == 1 ? g.center().x() : g.left() + kEnd + span * i / (n - 1);
      l->move(x - l->width() / 2, g.bottom() + 2);
    } else {
      const int span = std::max(0, g.height() - 2 * kEnd);
      const int y = n == 1 ? g.center().y() : g.bottom() - kEnd - span * i / (n - 1);
      l->move(g.right() + 5, y - l->height() / 2);
    }
    l->setVisible(!s->isHidden());
    l->raise();
  }
}

// The item texts of a ring slide come to the front with it (a box behind the slide would
// hide them otherwise).
void raiseSlideTexts(QSlider *s) {
  if (QWidget *parent = s->parentWidget())
    for (QLabel *l : parent->findChildren<QLabel *>(QStringLiteral("qxSlideItem%1").arg(reinterpret_cast<quintptr>(s)),
                                                    Qt::FindDirectChildrenOnly))
      l->raise();
}

} // namespace

class View final : public QObject, public qxui::View {
public:
  View() { qxui::addView(this); }
  ~View() override {
    qxui::removeView(this);
    clear();
  }

  void apply(const std::vector<Change> &changes) override;
  void takePendingEdit(int panel, int control) override;
  bool eventFilter(QObject *object, QEvent *event) override;

  QWidget *frame(int panel) {
    auto it = panels_.find(panel);
    return it == panels_.end() ? nullptr : it->second.frame.data();
  }
  QWidget *window(int panel) {
    for (const qxui::Panel *p = qxui::findPanel(panel); p; p = qxui::findPanel(p->parent))
      if (!p->parent) {
        auto it = panels_.find(p->handle);
        return it == panels_.end() ? nullptr : it->second.outer.data();
      }
    return nullptr;
  }
  QWidget *ctrl(int panel, int control) {
    auto it = panels_.find(panel);
    if (it == panels_.end())
      return nullptr;
    auto c = it->second.ctrls.find(control);
    return c == it->second.ctrls.end() ? nullptr : c->second.w.data();
  }
  // The widget showing the panel as the user sees it (window with menu bar, or the frame).
  QWidget *shown(int panel) {
    auto it = panels_.find(panel);
    if (it == panels_.end())
      return nullptr;
    return it->second.window ? static_cast<QWidget *>(it->second.window.data()) : it->second.frame.data();
  }
  void ensurePanel(int panel);
  bool makePanel(int panel);
  void clear();
  bool isSyncing() const { return syncing_; }
  void resyncCtrl(int panel, int control) { resync(panel, control); }

private:
  struct CtrlView {
    QPointer<QWidget> w;
    QPointer<QLabel> label;
  };
  struct PanelView {
    QPointer<QWidget> outer;      // window or child holder
    QPointer<QWidget> frame;      // client area
    QPointer<PanelWindow> window; // top-level panels
    QPointer<QLabel> title;       // child panels' title bar
    QPointer<QMenuBar> bar;       // a window's menu bar, over the top of its client area
    QPointer<KeepOver> keepOver;  // a window's owner, once it has one
    std::map<int, CtrlView> ctrls;
  };

  void dropPanel(int panel);
  void syncPanel(int panel, bool children = true);
  void syncPanelGeometry(int panel);
  void syncMenuBar(int panel);
  // The menu bar lies over the top of the client area, as wide as it: the panel keeps that
  // band free for it, so the window is the panel's size and no empty band opens under the bar.
  void placeMenuBar(int panel);
  // The user opens a top menu: its opening callback runs in the model and the menu is
  // rebuilt from what the callback left before it shows. While a menu of a window is open,
  // rebuilding that window's menu bar waits until it closes.
  void openMenu(int panel, int menuBar, int menu, QMenu *shown);
  void menuClosed(int panel);
  void makeCtrl(int panel, const qxui::Control &c);
  void dropCtrl(int panel, int control);
  void syncCtrl(int panel, int control);
  void syncValue(int panel, const qxui::Control &c, QWidget *w);
  void syncLabel(int panel, const qxui::Control &c, QLabel *label);
  // A number typed or slid by the user: to the model in the control's data type, then the
  // widget shows what the model kept.
  void enterNumber(int panel, int control, double v) {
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
  void sizeToText(int panel, const qxui::Control &c, QLabel *l);
  void syncTextBoxScrollBars(int panel, const qxui::Control &c, QPlainTextEdit *e);
  void watch(QWidget *w, int panel, int control);
  // After input the widget shows the model's state again (the model may have refused).
  void resync(int panel, int control) {
    if (qxui::findControl(panel, control, nullptr))
      syncCtrl(panel, control);
  }
  bool keyPress(int panel, int control, QObject *target, QKeyEvent *event);
  QWidget *makeTab(int panel, const qxui::Control &c, QWidget *parent);
  void syncTab(int panel, const qxui::Control &c, TabBox *box);
  // The tab control holding a page panel: its box and whether the page is the active one.
  TabBox *tabOf(int pagePanel, bool *active);
  // Whether a panel is shown: its own flag, or for a tab page whether it is the active one.
  bool shownInModel(const qxui::Panel &p) {
    bool active = false;
    return tabPageOf(p.handle, &active) ? active : p.visible;
  }
  // Whether the panel is a page of a tab control in the model (whether or not the control
  // has its widget yet), and whether it is the active page.
  static bool tabPageOf(int pagePanel, bool *active);
  void userGeometry(int panel);
  void setCaret(int panel, int control, int start, int length) {
    syncing_ = true;
    SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_START, start);
    SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_LENGTH, length);
    syncing_ = false;
  }
  // The widgets lie in the model's stacking order, each label just above its control;
  // child panels lie above the controls.
  void stack(int panel) {
    const qxui::Panel *p = qxui::findPanel(panel);
    auto it = panels_.find(panel);
    if (!p || it == panels_.end())
      return;
    for (auto z = p->zOrder.rbegin(); z != p->zOrder.rend(); ++z) {
      auto cv = it->second.ctrls.find(*z);
      if (cv == it->second.ctrls.end())
        continue;
      if (cv->second.w)
        cv->second.w->raise();
      if (auto *slide = qobject_cast<QSlider *>(cv->second.w.data()))
        raiseSlideTexts(slide);
      if (cv->second.label)
        cv->second.label->raise();
    }
    for (int child : p->children)
      if (auto c = panels_.find(child); c != panels_.end() && c->second.outer)
        c->second.outer->raise();
  }
  // Keyboard focus moves through the controls in their tab positions (else id order).
  void tabOrder(int panel) {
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

  // The program's main window: the oldest window on the screen with a title bar and a menu
  // bar that is no popup; 0 when none is older than `handle`.
  int mainWindowPanel(int handle) const {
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
  // A popup window is owned by the window the user works in (else by the main window) and is a
  // dialog to the window manager, which keeps such a transient window above its owner and
  // lets it take the focus when it maps: a click on the main window never buries it. Called
  // while the window is hidden.
  void keepOverOwner(int handle) {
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
  // The page windows (windows of their own that are no popups and not the main window), the
  // one the user worked in last at the end.
  std::vector<int> pageOrder_;
  bool isPage(int handle) {
    auto it = panels_.find(handle);
    return it != panels_.end() && it->second.window && panelInt(handle, ATTR_POPUP, 0) == 0 &&
           mainWindowPanel(handle + 1) != handle;
  }
  // The user made a window active. A page goes to the end of the order; the main window leaves
  // the pages over it, in the order the user worked in them, as they were before the click
  // that raised it: a page never gets lost behind the main window. Not while a popup installed
  // inside the main window waits: that brought the main window to the front, to be answered.
  void activated(int handle) {
    windowActivated(handle);
    pageOrder_.erase(std::remove(pageOrder_.begin(), pageOrder_.end(), handle), pageOrder_.end());
    if (isPage(handle)) {
      pageOrder_.push_back(handle);
      return;
    }
    pagesOverMain(handle);
  }
  // The pages go back over the main window `handle` (nothing when it is another window).
  void pagesOverMain(int handle) {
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
  // The window manager may have raised the active window `window` (a click in it, a menu of it
  // closed): when it is the main window, the pages go back over it.
  void mayHaveRaised(QWidget *window) {
    if (!window || !window->isActiveWindow())
      return;
    for (const auto &[handle, pv] : panels_)
      if (pv.window == window) {
        pagesOverMain(handle);
        return;
      }
  }
  RaiseWatch *raiseWatch_ = nullptr;

  // The installed popups inside a window, each with the window that was in front before it.
  std::map<int, QPointer<QWidget>> frontBeforePopup_;
  void frontForPopup(int handle, bool waiting) {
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

  std::map<int, PanelView> panels_;
  std::set<int> menuOpen_, menuStale_;
  std::set<int> focusWanted_; // panels whose active control is to take the focus at their next sync
  int raisedActive_ = 0;      // the active panel the last batch brought to the front
  bool syncing_ = false;
  bool forwarding_ = false;
  int cursor_ = VAL_DEFAULT_CURSOR;
};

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
  QWidget *w = ctrl(p, c);
  if (auto *spin = qobject_cast<QAbstractSpinBox *>(w); spin && spin == focus && !spin->isReadOnly()) {
    // As Return would: the number the field shows goes to the model (valueChanged when it
    // differs from the last one the field took); a text that is no number gives way to the
    // model's value, so the field never shows what the model does not hold.
    spin->interpretText();
    if (auto *d = qobject_cast<QDoubleSpinBox *>(spin); d && d->text() != d->textFromValue(d->value()))
      resync(p, c);
  } else if (auto *items = qobject_cast<QAbstractItemView *>(w); items && focus != w && items->isAncestorOf(focus)) {
    QMetaObject::invokeMethod(items, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, focus));
  }
}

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
  if (TabBox *box = tabOf(handle, &active)) {
    const QRect body = box->body();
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

// ---- menus ------------------------------------------------------------------------------------------

void View::syncMenuBar(int handle) {
  auto it = panels_.find(handle);
  const qxui::Panel *p = qxui::findPanel(handle);
  if (it == panels_.end() || !p || !it->second.window)
    return;
  PanelView &pv = it->second;
  qxui::MenuBar *bar = qxui::findMenuBar(p->menuBar);
  if (!bar) {
    if (pv.bar) {
      pv.bar->hide();
      pv.bar->deleteLater();
      pv.bar = nullptr;
    }
    return;
  }
  if (menuOpen_.count(handle)) {
    menuStale_.insert(handle);
    return;
  }
  if (!pv.bar) {
    // A child of the window beside its client area (not the window's own menu bar, which
    // would stand above the client area): raising controls and child panels inside the
    // client area never covers it.
    pv.bar = new QMenuBar(pv.window);
    pv.bar->setNativeMenuBar(false);
  }
  QMenuBar *mb = pv.bar;
  for (QAction *a : mb->actions())
    if (a->menu())
      a->menu()->deleteLater();
  mb->clear();
  const int menuBar = p->menuBar;
  for (int id : std::vector<int>(bar->menus)) {
    const qxui::MenuNode *m = bar->node(id);
    if (!m || !m->live)
      continue;
    QMenu *menu = mb->addMenu(mnemonicText(m->name, bar->charset));
    menu->menuAction()->setEnabled(!m->dimmed);
    fillMenu(menu, menuBar, id, false);
    connect(menu, &QMenu::aboutToShow, this,
            [this, handle, menuBar, id, menu] { openMenu(handle, menuBar, id, menu); });
    connect(menu, &QMenu::aboutToHide, this, [this, handle] { menuClosed(handle); });
  }
  placeMenuBar(handle);
  mb->show();
}

void View::placeMenuBar(int handle) {
  auto it = panels_.find(handle);
  if (it == panels_.end() || !it->second.bar || !it->second.frame)
    return;
  QMenuBar *mb = it->second.bar;
  const QRect client = it->second.frame->geometry();
  mb->setGeometry(client.left(), client.top(), client.width(), mb->sizeHint().height());
  mb->raise();
}

void View::openMenu(int handle, int menuBar, int menu, QMenu *shown) {
  menuOpen_.insert(handle);
  QPointer<QMenu> guard(shown);
  const int popupsBefore = popupMenusRun();
  // The bar is no panel control, so no mouse event told the model where the user clicked: a
  // title's callback that places a menu at the pointer (the Device title) would use the
  // place of the last click on a panel, far from the bar.
  if (QWidget *f = frame(handle)) {
    const QPoint at = f->mapFromGlobal(QCursor::pos());
    qxui::input::setMouse(handle, at.x(), at.y(), 0, 0, 0);
  }
  qxui::input::openMenu(menuBar, menu); // the callback's changes reach apply() before it returns
  if (!guard)
    return;
  // The title's callback brought up a menu of its own (the Device title shows the current
  // device's menu), and the user has answered it: the bar's menu does not drop after it as a
  // second menu, which took the user's next click and left the bar's titles highlighted.
  if (popupMenusRun() != popupsBefore) {
    QTimer::singleShot(0, guard, [guard] {
      if (guard)
        guard->close();
    });
    return;
  }
  for (QAction *a : guard->actions())
    if (a->menu())
      a->menu()->deleteLater();
  guard->clear();
  fillMenu(guard, menuBar, menu, false);
}

void View::menuClosed(int handle) {
  menuOpen_.erase(handle);
  if (!menuStale_.count(handle))
    return;
  // After the menu has gone: the bar shows the model again (titles, dimming, new menus).
  QTimer::singleShot(0, this, [this, handle] {
    if (!menuOpen_.count(handle) && menuStale_.erase(handle))
      syncMenuBar(handle);
  });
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
}

void View::makeCtrl(int panel, const qxui::Control &c) {
  auto it = panels_.find(panel);
  if (it == panels_.end() || c.kind == CtrlKind::Timer)
    return;
  QWidget *parent = it->second.frame;
  const int id = c.id;
  QWidget *w = nullptr;
  // The user's choice of an item, or a number typed or slid: to the model, then the widget
  // shows what the model kept.
  auto chooseIndex = [this, panel, id](int index) {
    if (syncing_ || index < 0)
      return;
    qxui::input::setIndex(panel, id, index);
    resync(panel, id);
  };
  auto enterNumber = [this, panel, id](double v) { this->enterNumber(panel, id, v); };
  switch (c.kind) {
  case CtrlKind::Numeric:
    if (c.style == CTRL_NUMERIC_BAR || c.style == CTRL_NUMERIC_HSLIDE) {
      w = new Bar(parent);
    } else if (c.style == CTRL_NUMERIC_GAUGE) {
      w = new Gauge(parent);
    } else {
      auto *s = new QDoubleSpinBox(parent);
      s->setKeyboardTracking(false); // a typed value commits on Enter or when leaving
      QObject::connect(s, &QDoubleSpinBox::valueChanged, this, enterNumber);
      w = s;
    }
    break;
  case CtrlKind::ColorNumeric: {
    auto *b = new QPushButton(parent);
    QObject::connect(b, &QPushButton::clicked, this, [this, panel, id] {
      int rgb = 0;
      GetCtrlVal(panel, id, &rgb);
      QColorDialog dlg(color(rgb)); // no Qt parent: see placePopup
      placePopup(&dlg);
      const QColor chosen = dlg.exec() == QDialog::Accepted ? dlg.selectedColor() : QColor();
      if (chosen.isValid())
        qxui::input::setValue(panel, id, (chosen.red() << 16) | (chosen.green() << 8) | chosen.blue());
      resync(panel, id);
    });
    w = b;
    break;
  }
  case CtrlKind::String: {
    auto *e = new QLineEdit(parent);
    e->setDragEnabled(false);
    e->setAcceptDrops(false);
    // A caret placed or a selection drawn with the mouse is where the next key edits.
    auto caret = [this, panel, id, e] {
      if (syncing_)
        return;
      const bool sel = e->hasSelectedText();
      setCaret(panel, id, sel ? e->selectionStart() : e->cursorPosition(), sel ? e->selectionLength() : 0);
    };
    QObject::connect(e, &QLineEdit::cursorPositionChanged, this, caret);
    QObject::connect(e, &QLineEdit::selectionChanged, this, caret);
    w = e;
    break;
  }
  case CtrlKind::TextBox: {
    auto *e = new QPlainTextEdit(parent);
    e->setAcceptDrops(false);
    // Tab and Shift+Tab move to the next and previous field, as in every other field of a page;
    // a text box holds no tab characters.
    e->setTabChangesFocus(true);
    auto caret = [this, panel, id, e] {
      if (syncing_)
        return;
      // The model's lines end with CR LF, the widget's with LF.
      const QString text = e->toPlainText();
      const QTextCursor cur = e->textCursor();
      auto toModel = [&text](int pos) { return pos + static_cast<int>(text.left(pos).count(QLatin1Char('\n'))); };
      const int start = toModel(cur.selectionStart());
      setCaret(panel, id, start, toModel(cur.selectionEnd()) - start);
    };
    QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, this, caret);
    QObject::connect(e, &QPlainTextEdit::selectionChanged, this, caret);
    w = e;
    break;
  }
  case CtrlKind::TextMsg: {
    auto *l = new QLabel(parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w = l;
    break;
  }
  case CtrlKind::CommandButton: {
    auto *b = new QPushButton(parent);
    QObject::connect(b, &QPushButton::clicked, this, [panel, id] { qxui::input::event(panel, id, EVENT_COMMIT); });
    w = b;
    break;
  }
  case CtrlKind::ToggleButton:
  case CtrlKind::Binary: {
    QAbstractButton *b = nullptr;
    if (c.kind == CtrlKind::Binary && (c.style == CTRL_CHECK_BOX || c.style == CTRL_SQUARE_CHECK_BOX))
      b = new QCheckBox(parent);
    else
      b = new QPushButton(parent);
    b->setCheckable(true);
    QObject::connect(b, &QAbstractButton::clicked, this, [this, panel, id](bool on) {
      if (syncing_)
        return;
      qxui::input::setValue(panel, id, on ? 1 : 0);
      resync(panel, id);
    });
    w = b;
    break;
  }
  case CtrlKind::Led: {
    auto *l = new Led(parent);
    l->round = c.style == CTRL_ROUND_LED;
    // Hot or normal, a click switches the LED; an indicator LED (the default) takes no input.
    l->clicked = [this, panel, id] {
      const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
      if (syncing_ || !ctl || ctl->mode == VAL_INDICATOR)
        return;
      qxui::input::setValue(panel, id, ctl->number != 0 ? 0 : 1);
      resync(panel, id);
    };
    w = l;
    break;
  }
  case CtrlKind::Ring:
    if (c.style == CTRL_PICTURE_RING || c.style == CTRL_PICTURE_RING_FLIP) {
      auto *r = new PictureRing(parent);
      r->index = [panel, id] {
        const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
        const auto *d = ctl ? ctl->as<qxui::ListData>() : nullptr;
        return d ? d->index : -1;
      };
      r->choose = [panel, id, r, chooseIndex] {
        const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
        const auto *d = ctl ? ctl->as<qxui::ListData>() : nullptr;
        if (!d || d->items.size() < 2)
          return;
        QMenu menu; // no Qt parent: the ring may go while the menu is open (see placePopup)
        for (std::size_t i = 0; i < d->items.size(); ++i) {
          QAction *a = menu.addAction(itemIcon(d->items[i].image), decode(d->items[i].label));
          a->setData(static_cast<int>(i));
        }
        menu.setStyleSheet(QStringLiteral("QMenu { icon-size: %1px; }").arg(std::clamp(r->height(), 16, 64)));
        QPointer<QWidget> guard(r);
        if (QAction *chosen = menu.exec(r->mapToGlobal(QPoint(0, r->height()))); chosen && guard)
          chooseIndex(chosen->data().toInt());
      };
      w = r;
    } else if (c.style == CTRL_RING_VSLIDE || c.style == CTRL_RING_HSLIDE) {
      auto *s = new QSlider(c.style == CTRL_RING_VSLIDE ? Qt::Vertical : Qt::Horizontal, parent);
      QObject::connect(s, &QSlider::valueChanged, this, chooseIndex);
      w = s;
    } else {
      auto *box = new RingBox(parent);
      QObject::connect(box, &QComboBox::activated, this, chooseIndex);
      w = box;
    }
    break;
  case CtrlKind::ListBox: {
    auto *list = new ListBox(parent);
    list->setItemDelegate(new ListColumns(list));
    QObject::connect(list, &QListWidget::currentRowChanged, this, chooseIndex);
    list->chooseCurrent = chooseIndex;
    w = list;
    break;
  }
  case CtrlKind::Decoration: {
    auto *d = new Decoration(parent);
    d->style = c.style;
    w = d;
    break;
  }
  case CtrlKind::Tab: w = makeTab(panel, c, parent); break;
  default: w = makeHeavy(panel, c, parent); break;
  }
  if (!w)
    return;
  CtrlView cv;
  cv.w = w;
  watch(w, panel, id);
  if (separateLabel(c)) {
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
  const bool saved = syncing_;
  syncing_ = true;
  const QSize def = defaultSize(*c);
  const int width = c->width > 0 ? c->width : def.width();
  const int height = c->height > 0 ? c->height : def.height();
  w->setGeometry(c->left, c->top, width, height);
  w->setVisible(c->flags & qxui::CF_VISIBLE);
  w->setEnabled(!(c->flags & qxui::CF_DIMMED));
  // A toggle whose face shows its on and off texts draws them in the font given to its
  // label when no text font was set (the label itself is hidden or lies beside it).
  const bool faceInLabelFont = toggleTexts(*c) && !c->attrs.has(ATTR_TEXT_POINT_SIZE) &&
                               !c->attrs.has(ATTR_TEXT_BOLD) &&
                               (c->attrs.has(ATTR_LABEL_POINT_SIZE) || c->attrs.has(ATTR_LABEL_BOLD));
  w->setFont(ctrlFont(panel, control, faceInLabelFont));
  QPalette pal = w->palette();
  const int textColor = ctrlInt(panel, control, ATTR_TEXT_COLOR, 0);
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    setTextColor(pal, role, color(textColor));
  if (c->kind == CtrlKind::CommandButton || c->kind == CtrlKind::ToggleButton)
    pal.setColor(QPalette::Button, color(ctrlInt(panel, control, ATTR_CMD_BUTTON_COLOR, 0xC0C0C0)));
  // Two-state buttons and switches take their on or off colour where one is given.
  if ((c->kind == CtrlKind::ToggleButton || c->kind == CtrlKind::Binary) && !qobject_cast<QCheckBox *>(w)) {
    const int code = c->number != 0 ? ATTR_ON_COLOR : ATTR_OFF_COLOR;
    if (c->attrs.has(code) && ctrlInt(panel, control, code) != VAL_TRANSPARENT)
      pal.setColor(QPalette::Button, color(ctrlInt(panel, control, code)));
  }
  if (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox || c->kind == CtrlKind::Numeric ||
      c->kind == CtrlKind::ListBox)
    pal.setColor(QPalette::Base, color(ctrlInt(panel, control, ATTR_TEXT_BGCOLOR, 0xFFFFFF)));
  // A drop-down ring draws its face in its text background where one is given (a display
  // ring: red digits on black); without one it keeps the style's face.
  if (c->kind == CtrlKind::Ring && qobject_cast<QComboBox *>(w)) {
    const int bg = c->attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : VAL_TRANSPARENT;
    const QPalette style = QApplication::palette(w);
    for (auto role : {QPalette::Button, QPalette::Base}) // the face and the open list
      if (bg != VAL_TRANSPARENT)
        pal.setColor(role, color(bg));
      else
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
          pal.setBrush(group, role, style.brush(group, role));
  }
  if (c->kind == CtrlKind::TextMsg) {
    const int bg = c->attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : VAL_TRANSPARENT;
    w->setAutoFillBackground(bg != VAL_TRANSPARENT);
    pal.setColor(QPalette::Window, color(bg));
    // A dimmed text stays readable, greyed, as a dimmed control's label does (the style's
    // dimmed text all but vanishes on the panels' light faces).
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  }
  w->setPalette(pal);
  syncValue(panel, *c, w);
  if (c->kind == CtrlKind::TextMsg)
    sizeToText(panel, *c, static_cast<QLabel *>(w));
  if (QLabel *label = cit->second.label)
    syncLabel(panel, *c, label);
  syncing_ = saved;
}

void View::syncTextBoxScrollBars(int panel, const qxui::Control &c, QPlainTextEdit *e) {
  // The scroll bars the box asks for (1 horizontal, 2 vertical, 3 both, 0 none); never set, a
  // vertical one as needed. A bar is shown only where the box has room for its arrows and
  // slider: a one-line box never shows a bar squeezed into its height.
  const bool set = c.attrs.has(ATTR_SCROLL_BARS);
  const int bars = set ? ctrlInt(panel, c.id, ATTR_SCROLL_BARS) : 2;
  const int frame = 2 * e->frameWidth();
  const bool vRoom = e->height() - frame >= e->verticalScrollBar()->sizeHint().height();
  const bool hRoom = e->width() - frame >= e->horizontalScrollBar()->sizeHint().width();
  auto policy = [set](bool asked, bool room) {
    return !asked || !room ? Qt::ScrollBarAlwaysOff : set ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  };
  e->setVerticalScrollBarPolicy(policy(bars & 2, vRoom));
  e->setHorizontalScrollBarPolicy(bars & 1 && hRoom ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void View::sizeToText(int panel, const qxui::Control &c, QLabel *l) {
  // Text messages are sized to their text unless ATTR_SIZE_TO_TEXT was turned off.
  if (c.attrs.has(ATTR_SIZE_TO_TEXT) ? !ctrlInt(panel, c.id, ATTR_SIZE_TO_TEXT) : c.width > 0)
    return;
  const QFontMetrics fm(l->font());
  const QSize text = fm.size(0, l->text());
  l->setWordWrap(false);
  l->resize(text.width() + 2, text.height());
}

// A label with a position of its own (not the automatic centring).
static bool labelPlaced(int panel, const qxui::Control &c) {
  return (c.attrs.has(ATTR_LABEL_TOP) || c.attrs.has(ATTR_LABEL_LEFT)) &&
         ctrlInt(panel, c.id, ATTR_LABEL_TOP) != VAL_AUTO_CENTER &&
         ctrlInt(panel, c.id, ATTR_LABEL_LEFT) != VAL_AUTO_CENTER;
}

// A check box draws its caption on its face unless the designer placed its label.
static bool inlineCheckBoxCaption(int panel, const qxui::Control &c) {
  return c.kind == CtrlKind::Binary && c.style == CTRL_CHECK_BOX && !labelPlaced(panel, c);
}

void View::syncLabel(int panel, const qxui::Control &c, QLabel *label) {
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
    const int ch = c.height > 0 ? c.height : defaultSize(c).height();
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
                    (c.kind != CtrlKind::ToggleButton || toggleTexts(c)) && !inlineCheckBoxCaption(panel, c));
}

void View::syncValue(int panel, const qxui::Control &c, QWidget *w) {
  const int control = c.id;
  const int tcs = textCharset(panel, control);
  const bool indicator = c.mode == VAL_INDICATOR;
  switch (c.kind) {
  case CtrlKind::Numeric:
    if (auto *bar = dynamic_cast<Bar *>(w)) {
      bar->value = c.number;
      bar->min = ctrlDouble(panel, control, ATTR_MIN_VALUE);
      bar->max = ctrlDouble(panel, control, ATTR_MAX_VALUE);
      // A colour ramp gives the fill the colour of the value's zone.
      const auto *ramp = c.as<qxui::RampData>();
      const int rampColor = ramp ? ramp->colorOf(c.number) : -1;
      bar->fill = color(rampColor >= 0 ? rampColor : ctrlInt(panel, control, ATTR_FILL_COLOR));
      bar->bands.clear();
      // A vertical bar shows its whole ramp, its fill (981) and its housing (985) apart.
      if (c.style == CTRL_NUMERIC_BAR && rampColor >= 0) {
        for (const auto &[v, rgb] : ramp->entries)
          bar->bands.emplace_back(v, color(rgb));
        bar->high = color(ramp->highColor);
        bar->housing = color(ctrlInt(panel, control, ATTR_FILL_COLOR));
        bar->fill =
            c.attrs.has(ATTR_BAR_FILL_COLOR) ? color(ctrlInt(panel, control, ATTR_BAR_FILL_COLOR)) : bar->housing;
      }
      bar->back = color(c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : 0xFFFFFF);
      if (bar->back.alpha() == 0)
        bar->back = Qt::white;
      if (indicator || c.style == CTRL_NUMERIC_BAR) {
        bar->onSet = nullptr;
      } else if (!bar->onSet) {
        bar->onSet = [this, panel, control](double v) { enterNumber(panel, control, v); };
      }
      bar->update();
    } else if (auto *g = dynamic_cast<Gauge *>(w)) {
      g->value = c.number;
      g->min = ctrlDouble(panel, control, ATTR_MIN_VALUE, 0);
      g->max = ctrlDouble(panel, control, ATTR_MAX_VALUE, 100);
      g->step = ctrlDouble(panel, control, ATTR_INCR_VALUE, 1);
      g->digits = isIntegerType(c.dataType) ? 0 : std::clamp(ctrlInt(panel, control, ATTR_PRECISION, 1), 0, 6);
      // The digital display's place is given in panel coordinates; by default it sits below the dial.
      const int dw = c.attrs.has(ATTR_DIG_DISP_WIDTH) ? ctrlInt(panel, control, ATTR_DIG_DISP_WIDTH) : 75;
      const int dh = c.attrs.has(ATTR_DIG_DISP_HEIGHT) ? ctrlInt(panel, control, ATTR_DIG_DISP_HEIGHT) : 23;
      const int dx = c.attrs.has(ATTR_DIG_DISP_LEFT) ? ctrlInt(panel, control, ATTR_DIG_DISP_LEFT) - c.left
                                                     : (g->width() - dw) / 2;
      const int dy =
          c.attrs.has(ATTR_DIG_DISP_TOP) ? ctrlInt(panel, control, ATTR_DIG_DISP_TOP) - c.top : g->height() - dh;
      g->display = ctrlInt(panel, control, ATTR_SHOW_DIG_DISP, 1) ? QRect(dx, dy, dw, dh) : QRect();
      g->back = color(c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : 0xFFFFFF);
      if (g->back.alpha() == 0)
        g->back = Qt::white;
      if (indicator)
        g->onSet = nullptr;
      else if (!g->onSet)
        g->onSet = [this, panel, control](double v) { enterNumber(panel, control, v); };
      g->update();
    } else if (auto *s = qobject_cast<QDoubleSpinBox *>(w)) {
      // What the view writes is no user input: a range or precision that moves the value
      // must not come back as a commit.
      const QSignalBlocker quiet(s);
      const int dt = c.dataType;
      s->setDecimals(isIntegerType(dt) ? 0 : std::clamp(ctrlInt(panel, control, ATTR_PRECISION, 2), 0, 15));
      s->setRange(ctrlDouble(panel, control, ATTR_MIN_VALUE, qxui::dataTypeMin(dt)),
                  ctrlDouble(panel, control, ATTR_MAX_VALUE, qxui::dataTypeMax(dt)));
      s->setSingleStep(ctrlDouble(panel, control, ATTR_INCR_VALUE, 1));
      const bool arrows = !indicator && ctrlInt(panel, control, ATTR_SHOW_INCDEC_ARROWS, 1);
      s->setButtonSymbols(arrows ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
      s->setReadOnly(indicator);
      s->setAlignment(c.attrs.has(ATTR_TEXT_JUSTIFY) ? justification(ctrlInt(panel, control, ATTR_TEXT_JUSTIFY))
                                                     : Qt::AlignRight | Qt::AlignVCenter);
      s->setValue(c.number);
    }
    break;
  case CtrlKind::ColorNumeric: {
    auto *b = static_cast<QPushButton *>(w);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(color(static_cast<int>(c.number)).name()));
    break;
  }
  case CtrlKind::String: {
    auto *e = static_cast<QLineEdit *>(w);
    e->setReadOnly(indicator);
    e->setEchoMode(ctrlInt(panel, control, ATTR_TEXT_MASKED, 0) ? QLineEdit::Password : QLineEdit::Normal);
    e->setAlignment(justification(ctrlInt(panel, control, ATTR_TEXT_JUSTIFY, 0)));
    if (const QString t = decode(c.text, tcs); e->text() != t)
      e->setText(t);
    const int size = static_cast<int>(c.text.size());
    const int start = std::clamp(ctrlInt(panel, control, ATTR_TEXT_SELECTION_START), 0, size);
    const int len = std::clamp(ctrlInt(panel, control, ATTR_TEXT_SELECTION_LENGTH), 0, size - start);
    // The model's caret is where typed keys go; an indicator takes none, and a text longer
    // than its field is read from its start.
    if (len > 0)
      e->setSelection(start, len);
    else
      e->setCursorPosition(indicator ? 0 : start);
    break;
  }
  case CtrlKind::TextBox: {
    auto *e = static_cast<QPlainTextEdit *>(w);
    e->setReadOnly(indicator);
    syncTextBoxScrollBars(panel, c, e);
    QString text = decode(c.text, tcs);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (e->toPlainText() != text)
      e->setPlainText(text);
    // Never set, the model's caret is at the end: appended lines stay in sight.
    const int size = static_cast<int>(c.text.size());
    const int start = std::clamp(ctrlInt(panel, control, ATTR_TEXT_SELECTION_START), 0, size);
    const int end = std::clamp(start + ctrlInt(panel, control, ATTR_TEXT_SELECTION_LENGTH), start, size);
    auto toWidget = [&c](int pos) {
      return pos - static_cast<int>(std::count(c.text.begin(), c.text.begin() + pos, '\r'));
    };
    QTextCursor cur = e->textCursor();
    cur.setPosition(toWidget(start));
    cur.setPosition(toWidget(end), QTextCursor::KeepAnchor);
    e->setTextCursor(cur);
    break;
  }
  case CtrlKind::TextMsg: {
    auto *l = static_cast<QLabel *>(w);
    // A line ends at CR LF, LF or a lone CR (programs break headings with a CR).
    QString text = decode(c.label, ctrlInt(panel, control, ATTR_LABEL_CHARSET, tcs));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    l->setText(text);
    l->setAlignment(justification(ctrlInt(panel, control, ATTR_TEXT_JUSTIFY, 0), Qt::AlignTop));
    l->setWordWrap(c.height > 0 && !text.contains(QLatin1Char('\n')) && c.height > 2 * kLabelHeight);
    break;
  }
  case CtrlKind::CommandButton: {
    auto *b = static_cast<QPushButton *>(w);
    b->setText(mnemonicText(c.label, labelCharset(panel, control)));
    const auto *pic = c.as<qxui::PictureData>();
    const QImage image = pic ? toImage(pic->image) : QImage();
    b->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    // A picture button shows its picture over its face; a text button beside the text.
    const bool pictureButton = c.style == CTRL_PICTURE_COMMAND_BUTTON || c.style == CTRL_SQUARE_PICTURE_COMMAND_BUTTON;
    if (!image.isNull())
      b->setIconSize(pictureButton ? image.size().scaled(b->size() - QSize(6, 6), Qt::KeepAspectRatio)
                                   : image.size().boundedTo(b->size()));
    break;
  }
  case CtrlKind::ToggleButton:
  case CtrlKind::Binary: {
    auto *b = static_cast<QAbstractButton *>(w);
    const bool on = c.number != 0;
    b->setChecked(on);
    if (qobject_cast<QCheckBox *>(w)) {
      b->setText(inlineCheckBoxCaption(panel, c) ? decode(c.label, labelCharset(panel, control)) : QString());
    } else if (c.kind == CtrlKind::Binary) {
      // Without texts of its own a switch says "On"/"Off", unless it is too small to hold them
      // (a schematic's switch): then its pressed look alone shows the state.
      const std::string t = ctrlText(panel, control, on ? ATTR_ON_TEXT : ATTR_OFF_TEXT);
      const bool room = c.height <= 0 || c.height >= 16;
      b->setText(!t.empty() ? decode(t, tcs) : !room ? QString() : on ? QStringLiteral("On") : QStringLiteral("Off"));
    } else if (toggleTexts(c)) {
      // A toggle with on and off texts shows them; its label lies beside it.
      b->setText(decode(ctrlText(panel, control, on ? ATTR_ON_TEXT : ATTR_OFF_TEXT), tcs));
    } else {
      b->setText(mnemonicText(c.label, labelCharset(panel, control)));
    }
    break;
  }
  case CtrlKind::Led: {
    auto *l = static_cast<Led *>(w);
    l->on = c.number != 0;
    l->onColor = color(ctrlInt(panel, control, ATTR_ON_COLOR, 0x00FF00));
    l->offColor = color(ctrlInt(panel, control, ATTR_OFF_COLOR, 0x808080));
    l->update();
    break;
  }
  case CtrlKind::Ring:
  case CtrlKind::ListBox: {
    const auto *d = c.as<qxui::ListData>();
    if (!d)
      break;
    if (auto *r = dynamic_cast<PictureRing *>(w)) {
      const bool valid = d->index >= 0 && static_cast<std::size_t>(d->index) < d->items.size();
      r->face = valid ? toImage(qxui::bitmapImage(d->items[static_cast<std::size_t>(d->index)].image)) : QImage();
      r->shownIndex = d->index;
      r->operable = !indicator;
      r->update();
    } else if (auto *s = qobject_cast<QSlider *>(w)) {
      s->setRange(0, std::max(0, static_cast<int>(d->items.size()) - 1));
      s->setValue(std::max(0, d->index));
      // An indicator looks operable but takes no input.
      s->setAttribute(Qt::WA_TransparentForMouseEvents, indicator);
      s->setFocusPolicy(indicator ? Qt::NoFocus : Qt::StrongFocus);
      slideItemTexts(s, *d, tcs);
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
      // Items are rebuilt only when they changed: an open list stays open while values tick.
      bool same = box->count() == static_cast<int>(d->items.size());
      for (int i = 0; same && i < box->count(); ++i)
        same = box->itemText(i) == decode(d->items[static_cast<std::size_t>(i)].label, tcs) &&
               box->itemData(i).toInt() == d->items[static_cast<std::size_t>(i)].image;
      if (!same) {
        box->clear();
        for (const qxui::ListItem &item : d->items)
          box->addItem(itemIcon(item.image), decode(item.label, tcs), item.image);
      }
      box->setCurrentIndex(d->index);
      if (auto *ring = dynamic_cast<RingBox *>(box)) {
        ring->operable = !indicator;
        ring->setFocusPolicy(indicator ? Qt::NoFocus : Qt::WheelFocus);
      }
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
      auto *columns = dynamic_cast<ListColumns *>(list->itemDelegate());
      if (columns)
        columns->lineX = 0;
      const QFontMetrics fm(list->font());
      QStringList texts;
      for (const qxui::ListItem &item : d->items) {
        // The list's vertical-line escape separates two columns: a line at one x for all rows.
        QString text = decode(item.label, tcs);
        const qsizetype at = text.indexOf(QLatin1String(kVline));
        if (at >= 0) {
          text.replace(at, static_cast<qsizetype>(std::strlen(kVline)), QLatin1Char('\t'));
          if (columns)
            columns->lineX = std::max(columns->lineX, fm.horizontalAdvance(text.left(at)) + 8);
        }
        texts << text;
      }
      bool same = list->count() == texts.size();
      for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == texts[i] &&
               list->item(i)->data(Qt::UserRole).toInt() == d->items[static_cast<std::size_t>(i)].image;
      if (!same) {
        list->clear();
        for (int i = 0; i < texts.size(); ++i) {
          const int image = d->items[static_cast<std::size_t>(i)].image;
          auto *item = new QListWidgetItem(itemIcon(image), texts[i]);
          item->setData(Qt::UserRole, image);
          list->addItem(item);
        }
      }
      list->setCurrentRow(d->index);
    }
    break;
  }
  case CtrlKind::Decoration: {
    auto *d = static_cast<Decoration *>(w);
    d->frame = color(ctrlInt(panel, control, ATTR_FRAME_COLOR, 0xC0C0C0));
    d->update();
    break;
  }
  case CtrlKind::Tab: syncTab(panel, c, static_cast<TabBox *>(w)); break;
  default: syncHeavy(panel, c, w); break;
  }
}

// ---- tab controls -------------------------------------------------------------------------------------

QWidget *View::makeTab(int panel, const qxui::Control &c, QWidget *parent) {
  auto *box = new TabBox(parent);
  const int id = c.id;
  box->onScroll = [this, panel, id] { resync(panel, id); };
  for (int r = 0; r < 2; ++r) {
    auto choose = [this, panel, id, box, r](int tab) {
      if (syncing_ || tab < 0 || static_cast<std::size_t>(tab) >= box->pageOfTab[r].size())
        return;
      const int page = box->pageOfTab[r][static_cast<std::size_t>(tab)];
      const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
      const auto *d = ctl ? ctl->as<qxui::TabData>() : nullptr;
      if (d && page == d->active)
        return;
      if (d && d->attached)
        qxui::input::setEasyTabPage(panel, id, d->pages[static_cast<std::size_t>(page)].panel);
      else
        qxui::input::setActiveTabPage(panel, id, page);
      resync(panel, id);
    };
    QObject::connect(box->bars[r], &QTabBar::currentChanged, this, choose);
    // A row always has a current tab, also while the active page's tab lies in the other row
    // or is scrolled out of sight: a click on it chooses its page too.
    QObject::connect(box->bars[r], &QTabBar::tabBarClicked, this, [box, r, choose](int tab) {
      if (tab == box->bars[r]->currentIndex())
        choose(tab);
    });
  }
  return box;
}

void View::syncTab(int panel, const qxui::Control &c, TabBox *box) {
  const auto *d = c.as<qxui::TabData>();
  if (!d)
    return;
  const int tcs = labelCharset(panel, c.id);
  for (int r = 0; r < 2; ++r) {
    QTabBar *bar = box->bars[r];
    while (bar->count())
      bar->removeTab(0);
    box->pageOfTab[r].clear();
  }
  int activeTab[2] = {-1, -1};
  for (std::size_t i = 0; i < d->pages.size(); ++i) {
    const qxui::TabPage &pg = d->pages[i];
    const int r = d->attached && pg.row == 2 ? 1 : 0;
    QTabBar *bar = box->bars[r];
    const QImage image = toImage(pg.image);
    const int t = bar->addTab(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)),
                              mnemonicText(qxui::tabLabel(pg), pg.attrs.getInt(ATTR_LABEL_CHARSET, tcs)));
    bar->setTabEnabled(t, !pg.attrs.getInt(ATTR_DIMMED, 0) && !pg.attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0));
    box->pageOfTab[r].push_back(static_cast<int>(i));
    if (static_cast<int>(i) == d->active)
      activeTab[r] = t;
  }
  // A newly active page's tab is brought into sight; the user's scrolling stays otherwise.
  const bool newActive = box->shownActive != d->active;
  box->shownActive = d->active;
  for (int r = 0; r < 2; ++r) {
    box->fitRow(r, newActive ? activeTab[r] : -1);
    const auto &tabs = box->pageOfTab[r];
    const auto at = std::find(tabs.begin(), tabs.end(), d->active);
    box->bars[r]->setCurrentIndex(at == tabs.end() ? -1 : static_cast<int>(at - tabs.begin()));
  }
  box->layoutBars();
  // The pages: the active one gets widgets (lazily) and lies on the body; the others hide.
  for (std::size_t i = 0; i < d->pages.size(); ++i) {
    const int page = d->pages[i].panel;
    if (static_cast<int>(i) == d->active) {
      if (makePanel(page)) {
        syncPanel(page, false);
        // A dimmed tab's page is dimmed with it.
        if (QWidget *f = frame(page))
          f->setEnabled(!d->pages[i].attrs.getInt(ATTR_DIMMED, 0) &&
                        !d->pages[i].attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0));
        if (const qxui::Panel *pp = qxui::findPanel(page))
          for (int child : std::vector<int>(pp->children))
            if (const qxui::Panel *cp = qxui::findPanel(child); cp && cp->visible)
              ensurePanel(child);
      }
    } else if (panels_.count(page)) {
      syncPanel(page, false);
    }
  }
}

bool View::tabPageOf(int pagePanel, bool *active) {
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
        return true;
      }
  }
  return false;
}

TabBox *View::tabOf(int pagePanel, bool *active) {
  const qxui::Panel *page = qxui::findPanel(pagePanel);
  const qxui::Panel *parent = page ? qxui::findPanel(page->parent) : nullptr;
  if (!parent)
    return nullptr;
  for (const qxui::Control &c : parent->controls) {
    const auto *d = c.live() && c.kind == CtrlKind::Tab ? c.as<qxui::TabData>() : nullptr;
    if (!d)
      continue;
    for (std::size_t i = 0; i < d->pages.size(); ++i)
      if (d->pages[i].panel == pagePanel) {
        *active = static_cast<int>(i) == d->active;
        return dynamic_cast<TabBox *>(ctrl(parent->handle, c.id));
      }
  }
  return nullptr;
}

// ---- input ----------------------------------------------------------------------------------------------

bool View::keyPress(int panel, int control, QObject *target, QKeyEvent *event) {
  const qxui::Control *c = qxui::findControl(panel, control, nullptr);
  const int charset = c ? textCharset(panel, control) : VAL_CHARSET_DEFAULT;
  const int code = keyCode(*event, charset);
  if (code == 0)
    return false;
  const bool text = c && (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox) && c->mode != VAL_INDICATOR;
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
      // Pasting is typing the clipboard's text: the model sees each key.
      const std::string bytes = encode(QGuiApplication::clipboard()->text(), charset);
      const bool lines = c->kind == CtrlKind::TextBox;
      for (char b : bytes) {
        const int key = b == '\n' ? (lines ? VAL_ENTER_VKEY : 0) : static_cast<unsigned char>(b);
        if ((key >= 0x20 || key == VAL_ENTER_VKEY) && qxui::findControl(panel, control, nullptr))
          qxui::input::keyPress(panel, control, key);
      }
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
  const QVariant pv = object->property("qxPanel");
  if (!pv.isValid() || forwarding_)
    return false;
  const int panel = pv.toInt();
  const int control = object->property("qxCtrl").toInt();
  auto *widget = qobject_cast<QWidget *>(object);
  if (event->type() == QEvent::Resize && !control && widget && widget == frame(panel)) {
    placeMenuBar(panel);
    return false;
  }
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
      return false; // trees report clicks with their item (tables_canvases.cpp)
    const bool right = me->button() == Qt::RightButton;
    if (me->button() == Qt::MiddleButton && control) {
      // The middle button pastes the selection into a text widget: the model would not see it.
      const qxui::Control *c = qxui::findControl(panel, control, nullptr);
      return c && (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox);
    }
    if (me->button() != Qt::LeftButton && !right)
      return false;
    const bool dbl = event->type() == QEvent::MouseButtonDblClick;
    if (auto *ring = dynamic_cast<PictureRing *>(widget); ring && ring->index)
      ring->pressIndex = ring->index();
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

void fillMenu(QMenu *menu, int menuBar, int menuId, bool popup) {
  qxui::MenuBar *bar = qxui::findMenuBar(menuBar);
  const qxui::MenuNode *m = bar ? bar->node(menuId) : nullptr;
  if (!m)
    return;
  const bool images = m->attrs.getInt(ATTR_SHOW_IMAGES, bar->showImages) != 0;
  for (int id : std::vector<int>(m->children)) {
    bar = qxui::findMenuBar(menuBar);
    const qxui::MenuNode *n = bar ? bar->node(id) : nullptr;
    if (!n || !n->live)
      continue;
    if (n->separator) {
      menu->addSeparator();
      continue;
    }
    QAction *a = menu->addAction(mnemonicText(n->name, bar->charset));
    a->setData(id);
    a->setEnabled(!n->dimmed);
    if (n->checked) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    if (n->bold) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
    if (images && n->image)
      a->setIcon(itemIcon(n->image));
    if (n->shortcut) {
      if (auto k = keyEvent(n->shortcut, bar->charset))
        a->setShortcut(QKeySequence(k->keyCombination()));
    }
    if (n->subMenu) {
      auto *sub = new QMenu(menu);
      fillMenu(sub, menuBar, n->subMenu, popup);
      a->setMenu(sub);
    } else if (!popup) {
      QObject::connect(
          a, &QAction::triggered, gView, [menuBar, id] { qxui::input::chooseMenuItem(menuBar, id); },
          Qt::QueuedConnection);
    }
  }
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
