#pragma once
// A driver's device menu from a table: rows top-down, each appended at the end of its menu
// with no shortcut and no callback data.
#include <qxm/ui/ui.h>

#include <span>

namespace qxm::menus {

struct MenuRow {
  // 1: an item of the menu given to buildMenuTable; n > 1: an item of the submenu of the
  // last row of level n - 1 above it.
  int level;
  const char *text;
  const char *constName;    // the item's constant name; null: none
  MenuCallbackPtr callback; // null for an item that only opens a submenu
  int *item;                // receives the item's id
  int *subMenu = nullptr;   // non-null: the item opens a submenu, made right after it
};

// Builds the rows into `menu` of `menuBar`: 0, or the first negative id or result (the
// build stops there; what was made stays and keeps its ids). A row whose level has no
// submenu above it is refused with UIEValueOutOfRange.
int buildMenuTable(int menuBar, int menu, std::span<const MenuRow> rows);

} // namespace qxm::menus
