// Menu bars, menus, items and submenus.
#include <algorithm>

#include "internal.h"

namespace qxui {

using namespace detail;

MenuNode *MenuBar::node(int id) {
  if (id < 1 || static_cast<std::size_t>(id) > nodes.size())
    return nullptr;
  MenuNode &n = nodes[static_cast<std::size_t>(id - 1)];
  return n.live ? &n : nullptr;
}

MenuBar *findMenuBar(int menuBar) {
  auto &bars = state().menuBars;
  if (menuBar <= 0 || static_cast<std::size_t>(menuBar) >= bars.size())
    return nullptr;
  return bars[static_cast<std::size_t>(menuBar)].get();
}

namespace {

MenuNode &addNode(MenuBar &bar) {
  bar.nodes.emplace_back();
  MenuNode &n = bar.nodes.back();
  n.id = static_cast<int>(bar.nodes.size());
  n.live = true;
  return n;
}

// Inserts id into list before the entry `before` (-1 or not found: append).
int insertBefore(std::vector<int> &list, int id, int before) {
  if (before == -1 || before == 0) {
    list.push_back(id);
    return 0;
  }
  auto it = std::find(list.begin(), list.end(), before);
  if (it == list.end())
    return UIEInvalidMenuItem;
  list.insert(it, id);
  return 0;
}

void discardNode(MenuBar &bar, int id) {
  MenuNode *n = bar.node(id);
  if (!n)
    return;
  std::vector<int> children = n->children;
  int sub = n->subMenu;
  n->live = false;
  for (int child : children)
    discardNode(bar, child);
  if (sub)
    discardNode(bar, sub);
  MenuNode &dead = bar.nodes[static_cast<std::size_t>(id - 1)];
  int parent = dead.parent;
  dead = MenuNode{};
  dead.id = id;
  if (MenuNode *p = bar.node(parent)) {
    auto &ch = p->children;
    ch.erase(std::remove(ch.begin(), ch.end(), id), ch.end());
    if (p->subMenu == id)
      p->subMenu = 0;
  }
  bar.menus.erase(std::remove(bar.menus.begin(), bar.menus.end(), id), bar.menus.end());
}

#define BAR(handle)                   \
  MenuBar *bar = findMenuBar(handle); \
  if (!bar)                           \
    return UIEInvalidMenuBar;

} // namespace
} // namespace qxui

using namespace qxui;
using namespace qxui::detail;

int NewMenuBar(int panel) {
  InitUserInterface();
  if (panel != 0 && !findPanel(panel))
    return UIEInvalidPanel;
  auto &bars = state().menuBars;
  int handle = static_cast<int>(bars.size());
  auto bar = std::make_unique<MenuBar>();
  bar->handle = handle;
  bars.push_back(std::move(bar));
  noteChange(Change::What::MenuBarCreated, handle);
  if (panel != 0)
    SetPanelMenuBar(panel, handle);
  return handle;
}

int GetPanelMenuBar(int panel) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  return findMenuBar(p->menuBar) ? p->menuBar : 0;
}

int SetPanelMenuBar(int panel, int menuBar) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  if (menuBar != 0) {
    BAR(menuBar)
    if (Panel *old = findPanel(bar->panel); old && old != p)
      old->menuBar = 0;
    bar->panel = panel;
  }
  if (MenuBar *old = findMenuBar(p->menuBar); old && old->handle != menuBar)
    old->panel = 0;
  p->menuBar = menuBar;
  noteChange(Change::What::PanelAttribute, panel, 0, ATTR_MENU_BAR);
  return 0;
}

int NewMenu(int menuBar, const char *name, int before) {
  BAR(menuBar)
  if (before != -1 && before != 0 && std::find(bar->menus.begin(), bar->menus.end(), before) == bar->menus.end())
    return UIEInvalidMenuItem;
  MenuNode &n = addNode(*bar);
  n.isMenu = true;
  n.name = name ? name : "";
  int id = n.id;
  insertBefore(bar->menus, id, before);
  noteChange(Change::What::MenuBarChanged, menuBar, id);
  return id;
}

int NewMenuItem(int menuBar, int menu, const char *label, int before, int shortcutKey, MenuCallbackPtr callback,
                void *callbackData) {
  BAR(menuBar)
  MenuNode *m = bar->node(menu);
  if (!m || !m->isMenu)
    return UIEInvalidMenuItem;
  if (before != -1 && before != 0 && std::find(m->children.begin(), m->children.end(), before) == m->children.end())
    return UIEInvalidMenuItem;
  MenuNode &n = addNode(*bar); // may move m
  n.parent = menu;
  n.name = label ? label : "";
  n.separator = !label || !*label;
  n.shortcut = shortcutKey;
  n.callback = callback;
  n.callbackData = callbackData;
  int id = n.id;
  insertBefore(bar->node(menu)->children, id, before);
  noteChange(Change::What::MenuBarChanged, menuBar, id);
  return id;
}

int InsertSeparator(int menuBar, int menu, int before) {
  return NewMenuItem(menuBar, menu, nullptr, before, 0, nullptr, nullptr);
}

int NewSubMenu(int menuBar, int item) {
  BAR(menuBar)
  MenuNode *it = bar->node(item);
  if (!it || it->isMenu || it->separator)
    return UIEInvalidMenuItem;
  if (it->subMenu)
    return it->subMenu;
  MenuNode &n = addNode(*bar);
  n.isMenu = true;
  n.parent = item;
  int id = n.id;
  bar->node(item)->subMenu = id;
  noteChange(Change::What::MenuBarChanged, menuBar, id);
  return id;
}

// Discards a node that passes the check (an item, a submenu, a menu).
static int discardChecked(int menuBar, int id, bool (*fits)(const MenuNode &)) {
  BAR(menuBar)
  MenuNode *n = bar->node(id);
  if (!n || !fits(*n))
    return UIEInvalidMenuItem;
  discardNode(*bar, id);
  noteChange(Change::What::MenuBarChanged, menuBar, id);
  return 0;
}

int DiscardMenuItem(int menuBar, int item) {
  return discardChecked(menuBar, item, [](const MenuNode &n) { return !n.isMenu; });
}

int DiscardSubMenu(int menuBar, int subMenu) {
  return discardChecked(menuBar, subMenu, [](const MenuNode &n) { return n.isMenu && n.parent != 0; });
}

int DiscardMenu(int menuBar, int menu) {
  return discardChecked(menuBar, menu, [](const MenuNode &n) { return n.isMenu; });
}

int EmptyMenu(int menuBar, int menu) {
  BAR(menuBar)
  MenuNode *n = bar->node(menu);
  if (!n || !n->isMenu)
    return UIEInvalidMenuItem;
  for (int child : std::vector<int>(n->children))
    discardNode(*bar, child);
  noteChange(Change::What::MenuBarChanged, menuBar, menu);
  return 0;
}

int DiscardMenuBar(int menuBar) {
  BAR(menuBar)
  if (Panel *p = findPanel(bar->panel); p && p->menuBar == menuBar)
    p->menuBar = 0;
  noteChange(Change::What::MenuBarDiscarded, menuBar);
  state().menuBars[static_cast<std::size_t>(menuBar)].reset();
  return 0;
}

int SetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, AttrValue value) {
  BAR(menuBar)
  if (menuOrItem == 0) {
    // Attributes of the bar itself.
    if (attribute != ATTR_MENU_BAR_CHARSET && attribute != ATTR_SHOW_IMAGES)
      return UIEInvalidAttribute;
    int v;
    int rc = intArg(value, &v);
    if (rc < 0)
      return rc;
    auto &field = attribute == ATTR_MENU_BAR_CHARSET ? bar->charset : bar->showImages;
    if (field != v) {
      field = v;
      noteChange(Change::What::MenuBarChanged, menuBar, 0);
    }
    return 0;
  }
  MenuNode *n = bar->node(menuOrItem);
  if (!n)
    return UIEInvalidMenuItem;
  int rc = setCommonAttr(*n, attribute, value);
  if (rc != kNotHandled)
    return rc;
  int iv = 0;
  // Menus are checked and dimmed again on every show of a page: a set of the value the item
  // holds changes nothing, and the views do not hear of it.
  bool changed = true;
  auto setFlag = [&](bool &flag) {
    changed = flag != (iv != 0);
    flag = iv != 0;
  };
  switch (attribute) {
  case ATTR_ITEM_NAME:
    changed = n->name != value.asText();
    if (changed)
      n->name = value.asText();
    break;
  case ATTR_CHECKED:
  case ATTR_DIMMED:
  case ATTR_ITEM_BOLD:
  case ATTR_ITEM_BITMAP:
  case ATTR_SHORTCUT_KEY:
    if ((rc = intArg(value, &iv)) < 0)
      return rc;
    if (attribute == ATTR_CHECKED)
      setFlag(n->checked);
    else if (attribute == ATTR_DIMMED)
      setFlag(n->dimmed);
    else if (attribute == ATTR_ITEM_BOLD)
      setFlag(n->bold);
    else {
      auto &field = attribute == ATTR_ITEM_BITMAP ? n->image : n->shortcut;
      changed = field != iv;
      field = iv;
    }
    break;
  case ATTR_SEPARATOR:
  case ATTR_SUBMENU_ID: return UIEInvalidAttribute;
  default: changed = storeArg(n->attrs, attribute, value); break;
  }
  if (changed)
    noteChange(Change::What::MenuBarChanged, menuBar, menuOrItem);
  return 0;
}

int GetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  BAR(menuBar)
  if (menuOrItem == 0) {
    if (attribute == ATTR_MENU_BAR_CHARSET)
      return writeNumber(value, bar->charset);
    if (attribute == ATTR_SHOW_IMAGES)
      return writeNumber(value, bar->showImages);
    return UIEInvalidAttribute;
  }
  MenuNode *n = bar->node(menuOrItem);
  if (!n)
    return UIEInvalidMenuItem;
  switch (attribute) {
  case ATTR_ITEM_NAME: return writeText(value, n->name);
  case ATTR_CHECKED: return writeNumber(value, n->checked);
  case ATTR_DIMMED: return writeNumber(value, n->dimmed);
  case ATTR_ITEM_BOLD: return writeNumber(value, n->bold);
  case ATTR_ITEM_BITMAP: return writeNumber(value, n->image);
  case ATTR_SHORTCUT_KEY: return writeNumber(value, n->shortcut);
  case ATTR_SEPARATOR: return writeNumber(value, n->separator);
  case ATTR_SUBMENU_ID: return writeNumber(value, n->subMenu);
  case ATTR_CALLBACK_FUNCTION_POINTER:
    if (value.kind() != OutValue::Kind::MenuCallback)
      return UIEBadValueType;
    *static_cast<MenuCallbackPtr *>(value.target()) = n->callback;
    return 0;
  case ATTR_CALLBACK_DATA:
    if (value.kind() != OutValue::Kind::Pointer)
      return UIEBadValueType;
    *static_cast<void **>(value.target()) = n->callbackData;
    return 0;
  default: return readAttr(n->attrs, attribute, value);
  }
}
