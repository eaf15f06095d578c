// Tab controls: one or two rows of tabs over a framed body on which the active page lies.
// The pages are panels: the view makes and places their widgets (windows.cpp).
#include <QFrame>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "internal.h"
#include "kind.h"

namespace qxm::ui::qt::detail {

namespace {

constexpr int kTabBarHeight = qxui::kTabRowHeight;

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

class TabView final : public KindView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *box = new TabBox(parent);
    const int id = c.id;
    box->onScroll = [&host, panel, id] { host.resync(panel, id); };
    for (int r = 0; r < 2; ++r) {
      auto choose = [&host, panel, id, box, r](int tab) {
        if (host.syncing() || tab < 0 || static_cast<std::size_t>(tab) >= box->pageOfTab[r].size())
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
        host.resync(panel, id);
      };
      QObject::connect(box->bars[r], &QTabBar::currentChanged, host.receiver(), choose);
      // A row always has a current tab, also while the active page's tab lies in the other row
      // or is scrolled out of sight: a click on it chooses its page too.
      QObject::connect(box->bars[r], &QTabBar::tabBarClicked, host.receiver(), [box, r, choose](int tab) {
        if (tab == box->bars[r]->currentIndex())
          choose(tab);
      });
    }
    return box;
  }

  void sync(KindHost &host, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *box = static_cast<TabBox *>(w);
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
    // A dimmed tab's page is dimmed with it.
    for (std::size_t i = 0; i < d->pages.size(); ++i)
      host.syncTabPage(d->pages[i].panel, static_cast<int>(i) == d->active,
                       !d->pages[i].attrs.getInt(ATTR_DIMMED, 0) &&
                           !d->pages[i].attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0));
  }
};

} // namespace

const KindView &tabView() { return theView<TabView>(); }

bool tabBody(QWidget *tabWidget, QRect *body) {
  auto *box = dynamic_cast<TabBox *>(tabWidget);
  if (box)
    *body = box->body();
  return box;
}

} // namespace qxm::ui::qt::detail
