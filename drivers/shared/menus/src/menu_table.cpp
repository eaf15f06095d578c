/*
 * Turns a flat list of rows, each with its depth, into a menu tree by tracking the chain of open
 * menus. The first failure ends the build, and items created before it stay in the menu bar.
 */
#include "qxm/menus/menu_table.h"

#include <qxm/ui/constants.h>

#include <vector>

namespace qxm::menus {

int buildMenuTable(int menuBar, int menu, std::span<const MenuRow> rows) {
  // menus[k]: the menu that items of level k + 1 go into (0 while none is open).
  std::vector<int> menus{menu};
  for (const MenuRow &row : rows) {
    if (row.level < 1 || row.level > static_cast<int>(menus.size()) || menus[row.level - 1] <= 0)
      return UIEValueOutOfRange;
    // Closes menus deeper than this row: a level 1 row after level 2 rows cuts the chain back to
    // the root.
    menus.resize(row.level);
    const int id = NewMenuItem(menuBar, menus.back(), row.text, -1, 0, row.callback, nullptr);
    if (row.item)
      *row.item = id;
    if (id < 0)
      return id;
    if (row.constName) {
      const int rc = SetMenuBarAttribute(menuBar, id, ATTR_CONSTANT_NAME, row.constName);
      if (rc < 0)
        return rc;
    }
    if (row.subMenu) {
      const int sub = NewSubMenu(menuBar, id);
      *row.subMenu = sub;
      if (sub < 0)
        return sub;
      menus.push_back(sub);
    }
  }
  return 0;
}

} // namespace qxm::menus
