#pragma once
// A driver's device menu in the host's menu bar, the same in the Ostra, Sorn and Kiv drivers:
// an item named after the family with its submenu, a separator after it in the host's menu,
// and the family's rows in that submenu.
#include <qxm/drivercore/record_table.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/menus/menu_items.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/ui.h>

#include <span>

namespace qxm::device {

struct DeviceMenu {
  const char *title; // the item's text in the host's menu
  int *item;         // receives the item's id
  int *separator;    // receives the separator's id
  int *menu;         // receives the submenu's id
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

// The run-time text of an item: word1 alone, "word1, word2", or word1 and a fixed text.
struct MenuLabel {
  const int *item;
  int word1;
  int word2 = 0;
  const char *fixed = nullptr;
};

// Gives the items their texts in the host's language, in the menu bar's character set.
inline void wordDeviceMenu(std::span<const MenuLabel> labels) {
  const int bar = framework::mainMenuBar;
  framework::cviSetMenuCharacterSet(bar);
  for (const MenuLabel &l : labels) {
    if (l.word2)
      menus::cdevmenuSetMenuItemLangId2(bar, *l.item, l.word1, l.word2);
    else if (l.fixed)
      menus::cdevmenuSetMenuItemLangIdAndName(bar, *l.item, l.word1, l.fixed);
    else
      menus::cdevmenuSetMenuItemLangId(bar, *l.item, l.word1);
  }
}

// Whether the menu stands in the host's menu bar.
inline bool menuBuilt(const DeviceMenu &m) { return framework::mainMenuBar > 0 && *m.menu > 0; }

// Takes the menu out of the host's menu bar and drops its ids; nothing without a menu bar.
inline void closeDeviceMenu(const DeviceMenu &m) {
  if (framework::mainMenuBar <= 0)
    return;
  menus::cdevmenuClose(framework::mainMenuBar, *m.item, *m.separator);
  forgetDeviceMenu(m);
}

// Runs the menu as a popup at top, left of panel, after dim(record) has set its items for the
// record it acts on (the popup's record, else the selected one): the item chosen, or 0 when the
// menu is not built.
template <class Record, class Dim>
int showDeviceMenu(const DeviceMenu &m, const drivercore::RecordTable<Record> &t, int panel, int top, int left,
                   Dim dim) {
  if (!menuBuilt(m))
    return 0;
  if (const Record *r = t.menuRecord() ? t.menuRecord() : t.selected())
    dim(*r);
  return RunPopupMenu(framework::mainMenuBar, *m.menu, panel, top, left, 0, 0, 0, 0);
}

} // namespace qxm::device
