// The attached-page tab control: a canvas turned into a tab control with two rows of tabs
// whose pages are existing child panels, attached by handle (never copied).
#include <algorithm>
#include <cstdarg>

#include "tab_internal.h"

using namespace qxui;
using namespace qxui::detail;
using namespace qxui::kinds;

namespace {

// Narrows tabData's lookup to tabs whose pages are attached panels. A tab that exists but has
// attached unset yields null with UIEOperationNotApplicable in err, so callers need only test the
// pointer.
TabData *attachedTab(int panel, int tab, Panel **p, Control **c, int *err) {
  TabData *t = tabData(panel, tab, p, c, err);
  if (t && !t->attached) {
    *err = UIEOperationNotApplicable;
    return nullptr;
  }
  return t;
}

// Maps a page panel's handle to its position in pages, the same numbering that active uses. Gives
// -1 when the panel is not attached here, including when there are no pages.
int pageIndex(const TabData &t, int pagePanel) {
  for (std::size_t i = 0; i < t.pages.size(); ++i)
    if (t.pages[i].panel == pagePanel)
      return static_cast<int>(i);
  return -1;
}

// Like the platform's tab control, the control grows to hold its largest page under its rows of
// tabs (the canvas it was made from gives the least size); it never shrinks by itself.
void fitPages(Panel &p, Control &c, const TabData &t) {
  int rows = 1, height = 0, width = 0;
  for (const TabPage &pg : t.pages) {
    // One page in row 2 is enough to reserve both rows, and later row 1 pages don't undo that.
    rows = pg.row == 2 ? 2 : rows;
    // A page whose panel can't be found adds nothing to the size, though its row still counts.
    if (const Panel *page = findPanel(pg.panel)) {
      // Height and width are maximised separately: pages of 200 x 300 and 150 x 400 (height x
      // width) need room for 200 x 400.
      height = std::max(height, page->height);
      width = std::max(width, page->width);
    }
  }
  const int needHeight = rows * kTabRowHeight + height + 2 * kTabBorder, needWidth = width + 2 * kTabBorder;
  if (c.height >= needHeight && c.width >= needWidth)
    return;
  c.height = std::max(c.height, needHeight);
  c.width = std::max(c.width, needWidth);
  noteChange(Change::What::CtrlAttribute, p.handle, c.id, ATTR_HEIGHT);
}

// Returns 0 or an error code. Both checks come before any change, so a refused page leaves the
// panel and the tab untouched.
int attach(Panel &p, Control &c, TabData &t, int row, int page) {
  Panel *pg = findPanel(page);
  if (!pg || pg->discarding || pg->parent != p.handle)
    return UIEInvalidPanel; // pages must be child panels of the tab control's panel
  if (pageIndex(t, page) >= 0)
    return UIEOperationNotApplicable;
  TabPage entry;
  entry.panel = page;
  entry.row = row;
  // Must be read before the next statement hides the title bar, or the page's own setting would be
  // lost.
  entry.savedTitleBar = pg->attrs.getInt(ATTR_TITLEBAR_VISIBLE, 1);
  SetPanelAttribute(page, ATTR_TITLEBAR_VISIBLE, 0);
  // Row 1 pages first, then row 2, each in the order added.
  auto at = row == 1 ? std::find_if(t.pages.begin(), t.pages.end(), [](const TabPage &e) { return e.row == 2; })
                     : t.pages.end();
  // Taken before the insert, which may invalidate the iterator.
  int index = static_cast<int>(at - t.pages.begin());
  t.pages.insert(at, std::move(entry));
  // The first page becomes active. Otherwise active shifts so that it still names the same page:
  // with A in row 1, B in row 2 and B active (1), adding C to row 1 inserts at 1 and active
  // becomes 2, still B.
  if (t.active < 0)
    t.active = index;
  else if (index <= t.active)
    ++t.active;
  showActivePage(t);
  fitPages(p, c, t);
  noteChange(Change::What::CtrlItems, p.handle, c.id);
  return 0;
}

} // namespace

// Converts the control in place, so on success the canvas's own id is returned and serves as the
// tab's id.
int EasyTab_ConvertFromCanvas(int panel, int canvas) {
  int err = 0;
  Control *c = findControl(panel, canvas, &err);
  if (!c)
    return err;
  if (c->kind != CtrlKind::Canvas)
    return UIEOperationNotApplicable;
  c->kind = CtrlKind::Tab;
  c->style = CTRL_EASY_TAB;
  c->mode = VAL_HOT;
  auto t = std::make_unique<TabData>();
  // attachedTab tests this flag; without it the other EasyTab calls would refuse the control.
  t->attached = true;
  c->data = std::move(t);
  // The views rebuild a control's widget when its style changes.
  noteChange(Change::What::CtrlAttribute, panel, canvas, ATTR_CTRL_STYLE);
  return canvas;
}

int EasyTab_AddPanels(int panel, int tab, int row, ...) {
  QX_TAB(attachedTab, panel, tab)
  if (row != 1 && row != 2)
    return UIEValueOutOfRange;
  va_list ap;
  va_start(ap, row);
  int rc = 0;
  // The list ends with 0; at most 256 pages guard against a missing end.
  for (int n = 0; n < 256; ++n) {
    // Every argument after row, the closing 0 included, must be passed as an int.
    int page = va_arg(ap, int);
    if (page == 0)
      break;
    // Stops at the first page that fails and returns its error; pages attached earlier in the list
    // stay attached.
    if ((rc = attach(*p, *c, *t, row, page)) < 0)
      break;
  }
  va_end(ap);
  return rc;
}

int EasyTab_RemovePanel(int panel, int tab, int page) {
  QX_TAB(attachedTab, panel, tab)
  int i = pageIndex(*t, page);
  if (i < 0)
    return UIEInvalidPanel;
  // Copied because the erase destroys the entry, while detachPage still needs it afterwards.
  TabPage gone = t->pages[static_cast<std::size_t>(i)];
  // Of three pages with 1 active, removing 0 makes active 0 (same page); removing 1 leaves it at
  // 1, now the following page. Removing an active last page steps back one, and removing the only
  // page gives -1, meaning none.
  t->pages.erase(t->pages.begin() + i);
  if (t->active > i || (t->active == i && t->active >= static_cast<int>(t->pages.size())))
    --t->active;
  detachPage(gone);
  showActivePage(*t);
  noteChange(Change::What::CtrlItems, panel, tab);
  return 0;
}

int EasyTab_SetAttribute(int panel, int tab, int attribute, AttrValue value) {
  QX_TAB(attachedTab, panel, tab)
  if (attribute != EASYTAB_ATTR_ACTIVE_PANEL)
    return UIEInvalidAttribute;
  int page;
  if (intArg(value, &page) < 0)
    return UIEBadValueType;
  int i = pageIndex(*t, page);
  if (i < 0)
    return UIEInvalidPanel;
  // The attribute's value is a panel handle, but activatePage takes a position, hence the lookup
  // above.
  return activatePage(*p, *c, *t, i);
}

int EasyTab_GetAttribute(int panel, int tab, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  QX_TAB(attachedTab, panel, tab)
  switch (attribute) {
  case EASYTAB_ATTR_ACTIVE_PANEL:
    // Reads 0 when no page is active, which also keeps -1 from being used as an index.
    return writeNumber(value, t->active >= 0 ? t->pages[static_cast<std::size_t>(t->active)].panel : 0);
  case EASYTAB_ATTR_NUM_PANELS: return writeNumber(value, static_cast<double>(t->pages.size()));
  default: return UIEInvalidAttribute;
  }
}

// The returned pointer refers into the tab's pages vector, so it must not be kept across adding or
// removing a page.
static TabPage *attachedPage(int panel, int tab, int page, int *err) {
  Panel *p = nullptr;
  Control *c = nullptr;
  TabData *t = attachedTab(panel, tab, &p, &c, err);
  if (!t)
    return nullptr;
  int i = pageIndex(*t, page);
  if (i < 0) {
    *err = UIEInvalidPanel;
    return nullptr;
  }
  return &t->pages[static_cast<std::size_t>(i)];
}

int EasyTab_SetTabAttribute(int panel, int tab, int page, int attribute, AttrValue value) {
  int err = 0;
  TabPage *pg = attachedPage(panel, tab, page, &err);
  if (!pg)
    return err;
  // The row is fixed when the page is attached: attach relies on row 1 pages preceding row 2
  // pages, and changing it in place would break that order.
  if (attribute == EASYTAB_ATTR_TAB_ROW)
    return UIEInvalidAttribute;
  int rc = setPageAttr(*pg, attribute, value);
  if (rc >= 0)
    noteChange(Change::What::CtrlItems, panel, tab);
  return rc;
}

int EasyTab_GetTabAttribute(int panel, int tab, int page, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  int err = 0;
  TabPage *pg = attachedPage(panel, tab, page, &err);
  if (!pg)
    return err;
  return getPageAttr(*pg, attribute, value);
}

// Keeps one rectangle per kind, replacing an earlier one. Only kind 2 also moves and sizes the
// control itself.
int EasyTab_SetBounds(int panel, int tab, int kind, Rect bounds) {
  QX_TAB(attachedTab, panel, tab)
  if (bounds.height < -1 || bounds.width < -1)
    return UIEValueOutOfRange;
  auto it = std::find_if(t->bounds.begin(), t->bounds.end(), [&](auto &b) { return b.first == kind; });
  if (it != t->bounds.end())
    it->second = bounds;
  else
    t->bounds.emplace_back(kind, bounds);
  if (kind == 2) {
    c->top = bounds.top;
    c->left = bounds.left;
    // A height of -1 reaches to the panel's bottom edge: panel height 400 and top 50 give 350,
    // while top 450 gives 0 rather than a negative size.
    c->height = bounds.height < 0 ? std::max(0, p->height - bounds.top) : bounds.height;
    c->width = bounds.width < 0 ? std::max(0, p->width - bounds.left) : bounds.width;
    noteChange(Change::What::CtrlAttribute, panel, tab, ATTR_WIDTH);
    // Runs last because the size just set may be too small for the pages; the control can
    // therefore end up larger than the bounds asked for.
    fitPages(*p, *c, *t);
  }
  return 0;
}

namespace qxui::input {
// Takes the page by handle and hands its position to userActivate, where EasyTab_SetAttribute uses
// activatePage.
int setEasyTabPage(int panel, int tab, int pagePanel) {
  QX_TAB(attachedTab, panel, tab)
  int i = pageIndex(*t, pagePanel);
  return i < 0 ? UIEInvalidPanel : userActivate(panel, tab, i);
}
} // namespace qxui::input
