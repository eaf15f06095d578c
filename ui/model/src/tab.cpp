// Tab controls: pages that are copies of built panels (InsertPanelAsTabPage), and the
// shared behaviour of both tab kinds (page list upkeep, active page, user's tab choice).
#include <algorithm>

#include "tab_internal.h"

namespace qxui {

using namespace detail;
using namespace kinds;

// The page's own label text comes first, then the title of its panel. A page whose panel can't be
// found gets an empty label.
std::string tabLabel(const TabPage &page) {
  Scalar v;
  if (page.attrs.get(ATTR_LABEL_TEXT, &v))
    return v.text;
  const Panel *p = findPanel(page.panel);
  return p ? p->title : std::string();
}

namespace kinds {

// Pages are dropped lazily: tabData and the kind's attribute calls run this before they use a page
// index, so an index counts live pages.
void pruneTabs(Panel &panel, Control &c, TabData &t) {
  std::size_t before = t.pages.size();
  // The active page is remembered by its panel handle, because its index shifts when pages before
  // it are erased.
  int activePanel = t.active >= 0 && static_cast<std::size_t>(t.active) < t.pages.size()
                        ? t.pages[static_cast<std::size_t>(t.active)].panel
                        : 0;
  int activeIndex = t.active;
  auto dead = [](const TabPage &pg) {
    const Panel *p = findPanel(pg.panel);
    return !p || p->discarding;
  };
  // Has to be counted before the erase. With pages A B C D, C active (index 2), and A and C dead,
  // this gives 1; B and D remain, C is not found, and min(2 - 1, 1) makes D active, the page that
  // followed C.
  int removedBefore = 0;
  for (int i = 0; i < activeIndex && static_cast<std::size_t>(i) < t.pages.size(); ++i)
    removedBefore += dead(t.pages[static_cast<std::size_t>(i)]);
  t.pages.erase(std::remove_if(t.pages.begin(), t.pages.end(), dead), t.pages.end());
  // Without this return every read of a tab attribute would report a change to the views.
  if (t.pages.size() == before)
    return;
  auto it = std::find_if(t.pages.begin(), t.pages.end(), [&](const TabPage &pg) { return pg.panel == activePanel; });
  if (it != t.pages.end())
    t.active = static_cast<int>(it - t.pages.begin());
  else
    t.active = t.pages.empty() ? -1 : std::min(activeIndex - removedBefore, static_cast<int>(t.pages.size()) - 1);
  if (t.attached)
    showActivePage(t);
  noteChange(Change::What::CtrlItems, panel.handle, c.id);
}

// An active index of -1 matches no page and so hides them all. Panels that are already in the
// right state are left alone and send no change.
void showActivePage(const TabData &t) {
  for (std::size_t i = 0; i < t.pages.size(); ++i) {
    Panel *p = findPanel(t.pages[i].panel);
    if (!p)
      continue;
    bool show = static_cast<int>(i) == t.active;
    if (p->visible != show) {
      detail::setPanelShown(*p, show);
      noteChange(show ? Change::What::PanelShown : Change::What::PanelHidden, p->handle);
    }
  }
}

// The pointers handed out reach into the stored control and panel. After a call that may move the
// store, such as copyPanel, they have to be fetched again.
TabData *tabData(int panel, int control, Panel **p, Control **c, int *err) {
  *c = findControl(panel, control, err);
  if (!*c)
    return nullptr;
  *p = findPanel(panel);
  auto *t = (*c)->as<TabData>();
  if ((*c)->kind != CtrlKind::Tab || !t) {
    *err = UIEOperationNotApplicable;
    return nullptr;
  }
  pruneTabs(**p, **c, *t);
  return t;
}

// With three pages the valid indexes are 0 to 2; -1 is accepted only while there are no pages. The
// change is noted even when the index was active already.
int activatePage(Panel &p, Control &c, TabData &t, int index) {
  if (index < -1 || index >= static_cast<int>(t.pages.size()) || (index == -1 && !t.pages.empty()))
    return UIEIndexOutOfRange;
  t.active = index;
  if (t.attached)
    showActivePage(t);
  noteChange(Change::What::CtrlValue, p.handle, c.id);
  return 0;
}

int userActivate(int panel, int tab, int index) {
  int rc = reachable(panel, tab, false);
  if (rc < 0)
    return rc;
  Panel *p = nullptr;
  Control *c = nullptr;
  TabData *t = tabData(panel, tab, &p, &c, &rc);
  if (!t)
    return rc;
  if (index < 0 || static_cast<std::size_t>(index) >= t->pages.size())
    return UIEIndexOutOfRange;
  const TabPage &pg = t->pages[static_cast<std::size_t>(index)];
  // Either of the two attributes dims the page. activatePage has no such check, so program code
  // can still show a dimmed page.
  if (pg.attrs.getInt(ATTR_DIMMED, 0) || pg.attrs.getInt(EASYTAB_ATTR_TAB_DIMMED, 0))
    return UIEControlNotOperable;
  // Read after tabData has pruned, so the old index in the event counts the same pages as the new
  // one.
  int old = t->active;
  if (old == index)
    return finishInput(0);
  // The page is switched before the event goes out, so a callback that asks for the active page
  // gets the new one.
  activatePage(*p, *c, *t, index);
  return finishInput(dispatchCtrlEvent(panel, tab, EVENT_ACTIVE_TAB_CHANGE, old, index));
}

} // namespace kinds

namespace {

// Connects the tab kind to the general control calls. The value of a tab control is its active
// page index, so value and attribute calls share one path.
class TabOps final : public KindOps {
public:
  void create(Panel &, Control &c) override { c.data = std::make_unique<TabData>(); }

  int setAttribute(Panel &p, Control &c, int attribute, const AttrValue &v) override {
    auto *t = c.as<TabData>();
    if (!t)
      return kNotHandled;
    pruneTabs(p, c, *t);
    // The count follows from the page list, so it can be read but not set.
    if (attribute == ATTR_NUM_TAB_PAGES)
      return UIEInvalidAttribute;
    if (attribute == ATTR_ACTIVE_TAB_PAGE) {
      int iv;
      if (intArg(v, &iv) < 0)
        return UIEBadValueType;
      return activatePage(p, c, *t, iv);
    }
    return kNotHandled;
  }

  int getAttribute(const Panel &p, const Control &c, int attribute, const OutValue &out) override {
    auto *t = c.as<TabData>();
    if (!t)
      return kNotHandled;
    // Reading may drop dead pages, which needs the objects writable. It keeps the returned index
    // and count in step with the live pages.
    pruneTabs(const_cast<Panel &>(p), const_cast<Control &>(c), *t);
    if (attribute == ATTR_ACTIVE_TAB_PAGE)
      return writeNumber(out, t->active);
    if (attribute == ATTR_NUM_TAB_PAGES)
      return writeNumber(out, static_cast<double>(t->pages.size()));
    return kNotHandled;
  }

  int setValue(Panel &p, Control &c, const AttrValue &v) override {
    return setAttribute(p, c, ATTR_ACTIVE_TAB_PAGE, v);
  }
  int getValue(const Panel &p, const Control &c, const OutValue &out) override {
    return getAttribute(p, c, ATTR_ACTIVE_TAB_PAGE, out);
  }
  // The reset step shows the tab control's default page (its default value, 0 when none
  // was set); an index past the pages shows the first page.
  int defaultCtrl(Panel &p, Control &c) override {
    auto *t = c.as<TabData>();
    if (!t)
      return 0;
    pruneTabs(p, c, *t);
    // Has to come before the fallback to page 0, which activatePage would refuse for an empty tab
    // control.
    if (t->pages.empty())
      return 0;
    Scalar dv;
    int index = c.attrs.get(ATTR_DFLT_VALUE, &dv) ? static_cast<int>(dv.number) : 0;
    if (index < 0 || static_cast<std::size_t>(index) >= t->pages.size())
      index = 0;
    return activatePage(p, c, *t, index);
  }

  // The map pairs a source panel with its copy. The copied page list still names the source's
  // panels, so each is replaced. With the pair (7, 12), page 7 becomes 12, while a page on panel 9
  // has no copy, becomes 0 and is dropped.
  void copied(Panel &, Control &c, const std::vector<std::pair<int, int>> &map) override {
    auto *t = c.as<TabData>();
    if (!t)
      return;
    for (TabPage &pg : t->pages) {
      auto it = std::find_if(map.begin(), map.end(), [&](auto &m) { return m.first == pg.panel; });
      pg.panel = it != map.end() ? it->second : 0;
    }
    t->pages.erase(std::remove_if(t->pages.begin(), t->pages.end(), [](const TabPage &pg) { return pg.panel == 0; }),
                   t->pages.end());
    if (t->active >= static_cast<int>(t->pages.size()))
      t->active = t->pages.empty() ? -1 : 0;
  }

  void scaled(Panel &, Control &c, int oldWidth, int oldHeight) override {
    if (auto *t = c.as<TabData>(); t && t->attached)
      scaleAttachedPages(c, *t, oldWidth, oldHeight);
  }

  void discard(Panel &, Control &c) override {
    auto *t = c.as<TabData>();
    if (!t)
      return;
    // The list is emptied first, so code that looks at this tab control while its panels go finds
    // no pages, and the loop runs over a list nobody else changes.
    std::vector<TabPage> pages = std::move(t->pages);
    t->pages.clear();
    for (const TabPage &pg : pages) {
      Panel *page = findPanel(pg.panel);
      if (!page || page->discarding)
        continue;
      if (t->attached)
        detachPage(pg); // attached pages belong to their code, not to the tab control
      else
        DiscardPanel(pg.panel);
    }
  }
};

TabOps gOps;
[[maybe_unused]] const bool gRegistered = (registerKind(CtrlKind::Tab, &gOps), true);

// The returned pointer reaches into the page list and is good until a page is inserted or removed,
// so callers use it at once.
TabPage *pageAt(int panel, int tab, int index, int *err) {
  Panel *p = nullptr;
  Control *c = nullptr;
  TabData *t = tabData(panel, tab, &p, &c, err);
  if (!t)
    return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= t->pages.size()) {
    *err = UIEIndexOutOfRange;
    return nullptr;
  }
  return &t->pages[static_cast<std::size_t>(index)];
}

} // namespace

namespace kinds {

// With a natural width or height of 0 or less, the page keeps its current size.
void detachPage(const TabPage &pg) {
  Panel *page = findPanel(pg.panel);
  if (!page)
    return;
  SetPanelAttribute(pg.panel, ATTR_TITLEBAR_VISIBLE, pg.savedTitleBar);
  if (pg.naturalWidth > 0 && pg.naturalHeight > 0)
    resizePage(pg.panel, pg.naturalWidth, pg.naturalHeight);
  HidePanel(pg.panel);
}

void resizePage(int pagePanel, int width, int height) {
  const Panel *page = findPanel(pagePanel);
  if (!page || (page->width == width && page->height == height))
    return;
  // The page's contents go with it, as the frame's own controls do, whether or not the page
  // scales its contents by itself; each step through the facade so that the views follow.
  int own = 0;
  // Scaling is switched on for the two size steps and put back afterwards, so the page's own
  // setting survives.
  GetPanelAttribute(pagePanel, ATTR_SCALE_CONTENTS_ON_RESIZE, &own);
  if (!own)
    SetPanelAttribute(pagePanel, ATTR_SCALE_CONTENTS_ON_RESIZE, 1);
  // A size below 1 is raised to 1.
  if (page->width != width)
    SetPanelAttribute(pagePanel, ATTR_WIDTH, std::max(1, width));
  if (page->height != height)
    SetPanelAttribute(pagePanel, ATTR_HEIGHT, std::max(1, height));
  if (!own)
    SetPanelAttribute(pagePanel, ATTR_SCALE_CONTENTS_ON_RESIZE, 0);
}

// The background colour goes to the page's panel, other attributes to the page itself. The value
// is checked before anything is written.
int setPageAttr(TabPage &pg, int attribute, const AttrValue &v) {
  int rc = checkAttrValue(attribute, v);
  if (rc < 0)
    return rc;
  if (attribute == ATTR_BACKCOLOR)
    return SetPanelAttribute(pg.panel, ATTR_BACKCOLOR, v);
  if ((attribute == ATTR_LABEL_TEXT || attribute == EASYTAB_ATTR_TAB_LABEL) && v.kind() != AttrValue::Kind::Text)
    return UIEBadValueType;
  // Both label codes share one stored entry, the one tabLabel reads, so a label set with either
  // code is read back with both.
  if (attribute == EASYTAB_ATTR_TAB_LABEL)
    attribute = ATTR_LABEL_TEXT;
  storeArg(pg.attrs, attribute, v);
  return 0;
}

// The label is read through tabLabel, so a page without its own text reports its panel's title.
int getPageAttr(const TabPage &pg, int attribute, const OutValue &out) {
  if (attribute == ATTR_LABEL_TEXT || attribute == EASYTAB_ATTR_TAB_LABEL)
    return writeText(out, tabLabel(pg));
  if (attribute == ATTR_BACKCOLOR)
    return GetPanelAttribute(pg.panel, ATTR_BACKCOLOR, out);
  if (attribute == EASYTAB_ATTR_TAB_ROW)
    return writeNumber(out, pg.row);
  return readStored(pg.attrs, attribute, out);
}

} // namespace kinds

namespace input {
// The user's route to a page, with the dimmed check and the event.
int setActiveTabPage(int panel, int tab, int index) { return userActivate(panel, tab, index); }
} // namespace input

} // namespace qxui

using namespace qxui;
using namespace qxui::kinds;

int InsertPanelAsTabPage(int panel, int tab, int index, int sourcePanel) {
  QX_TAB(tabData, panel, tab)
  if (t->attached)
    return UIEOperationNotApplicable;
  int n = static_cast<int>(t->pages.size());
  if (index == -1)
    index = n;
  if (index < 0 || index > n)
    return UIEIndexOutOfRange;
  Panel *src = findPanel(sourcePanel);
  if (!src || src->discarding)
    return UIEInvalidPanel;
  // Starts at the tab's own panel and climbs through its parents. For a tab on panel 5 inside
  // panel 3, both 5 and 3 are refused as source.
  for (Panel *a = p; a; a = findPanel(a->parent))
    if (a->handle == sourcePanel)
      return UIEInvalidPanel; // a panel cannot hold a copy of itself
  int copy = copyPanel(sourcePanel, panel);
  if (copy < 0)
    return copy;
  // The copy may have moved the store: look the tab up again.
  t = tabData(panel, tab, &p, &c, &err);
  TabPage pg;
  pg.panel = copy;
  t->pages.insert(t->pages.begin() + index, std::move(pg));
  // The first page becomes active. Otherwise the same page stays active: with page 1 active, an
  // insert at 1 moves it to 2, while an insert at 2 leaves it at 1.
  if (t->active < 0)
    t->active = 0;
  else if (index <= t->active)
    ++t->active;
  noteChange(Change::What::CtrlItems, panel, tab);
  return index;
}

int DeleteTabPage(int panel, int tab, int index, int count) {
  QX_TAB(tabData, panel, tab)
  if (t->attached)
    return UIEOperationNotApplicable;
  int n = static_cast<int>(t->pages.size());
  if (index < 0 || index >= n)
    return UIEIndexOutOfRange;
  // A negative count, or one that runs past the end, means all pages from index on. With 5 pages,
  // index 3 and count 4, two pages go.
  if (count < 0 || index + count > n)
    count = n - index;
  // The handles are collected first, because a lookup during the discards may prune the list and
  // shift the indexes.
  std::vector<int> gone;
  for (int i = index; i < index + count; ++i)
    gone.push_back(t->pages[static_cast<std::size_t>(i)].panel);
  for (int h : gone)
    DiscardPanel(h);
  t = tabData(panel, tab, &p, &c, &err); // prunes the discarded pages
  return t ? 0 : err;
}

int GetPanelHandleFromTabPage(int panel, int tab, int index, int *pagePanel) {
  if (!pagePanel)
    return UIENullPointer;
  int err = 0;
  TabPage *pg = pageAt(panel, tab, index, &err);
  if (!pg)
    return err;
  *pagePanel = pg->panel;
  return 0;
}

int GetNumTabPages(int panel, int tab, int *count) {
  if (!count)
    return UIENullPointer;
  QX_TAB(tabData, panel, tab)
  *count = static_cast<int>(t->pages.size());
  return 0;
}

int SetTabPageAttribute(int panel, int tab, int index, int attribute, AttrValue value) {
  int err = 0;
  TabPage *pg = pageAt(panel, tab, index, &err);
  if (!pg)
    return err;
  int rc = setPageAttr(*pg, attribute, value);
  if (rc >= 0)
    noteChange(Change::What::CtrlItems, panel, tab);
  return rc;
}

int GetTabPageAttribute(int panel, int tab, int index, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  int err = 0;
  TabPage *pg = pageAt(panel, tab, index, &err);
  if (!pg)
    return err;
  return getPageAttr(*pg, attribute, value);
}

int SetActiveTabPage(int panel, int tab, int index) {
  return SetCtrlAttribute(panel, tab, ATTR_ACTIVE_TAB_PAGE, index);
}

int GetActiveTabPage(int panel, int tab, int *index) {
  if (!index)
    return UIENullPointer;
  return GetCtrlAttribute(panel, tab, ATTR_ACTIVE_TAB_PAGE, index);
}
