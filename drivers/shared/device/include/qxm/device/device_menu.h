#pragma once
// A driver's device menu in the host's menu bar, the same in the Ostra, Sorn and Kiv drivers:
// an item named after the family with its submenu, a separator after it in the host's menu,
// and the family's rows in that submenu.
#include <qxm/menus/menu_table.h>
#include <qxm/ui/ui.h>

#include <span>

namespace qxm::device {

struct DeviceMenu {
  const char *title;    // the item's text in the host's menu
  int *item;            // receives the item's id
  int *separator;       // receives the separator's id
  int *menu;            // receives the submenu's id
  std::span<const menus::MenuRow> rows;
};

// Builds the menu under hostMenu of menuBar: 0, or the first negative id or result (the build
// stops there; what was made keeps its ids).
inline int buildDeviceMenu(int menuBar, int hostMenu, const DeviceMenu &m) {
  const menus::MenuRow title[] = {{1, m.title, "DEV", nullptr, m.item, m.menu}};
  const int rc = menus::buildMenuTable(menuBar, hostMenu, title);
  if (rc < 0)
    return rc;
  *m.separator = InsertSeparator(menuBar, hostMenu, -1);
  if (*m.separator < 0)
    return *m.separator;
  return menus::buildMenuTable(menuBar, *m.menu, m.rows);
}

// After the menu is gone: no row and no submenu keeps an id.
inline void forgetDeviceMenu(const DeviceMenu &m) {
  for (const menus::MenuRow &row : m.rows) {
    *row.item = -1;
    if (row.subMenu)
      *row.subMenu = -1;
  }
  *m.menu = -1;
}

} // namespace qxm::device
