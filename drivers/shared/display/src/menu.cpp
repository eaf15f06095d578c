// The display page's quantity menus: built from a catalogue into a new menu bar.
#include "qxm/display/menu.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

#include "qxm/ui/ui.h"

namespace qxm::display {

namespace fw = framework;

std::string displayMenuLabel(const std::string &name, const std::string &symbol, int code) {
  if (!name.empty())
    return name;
  if (!symbol.empty())
    return symbol;
  return std::to_string(code);
}

int displayBuildMenu(int &bar, int &menu, const std::vector<MenuRow> &rows, const MenuBuild &build) {
  bar = NewMenuBar(0);
  if (bar <= 0)
    return bar;
  menu = NewMenu(bar, "", -1);
  if (menu <= 0)
    return menu;
  fw::cviSetMenuCharacterSet(bar);
  const auto named = [&](int item, const char *constant) {
    return constant && *constant ? SetMenuBarAttribute(bar, item, ATTR_CONSTANT_NAME, constant) : 0;
  };
  if (build.noneWord) {
    char none[fw::kLanguageTextSize];
    if (!fw::cviGetLanguageString(build.noneWord, none, -1, 0))
      return 0;
    const int id = NewMenuItem(bar, menu, none, -1, 0, nullptr, nullptr);
    if (id <= 0)
      return id;
    if (build.noneItem)
      *build.noneItem = id;
    const int rc = named(id, build.noneConstant);
    if (rc < 0)
      return rc;
  }
  int built = 0;
  for (const MenuRow &row : rows) {
    std::string label;
    if (!row.header(label))
      return 0;
    const int head = NewMenuItem(bar, menu, label.c_str(), -1, 0, nullptr, nullptr);
    if (head <= 0)
      return head;
    if (row.item)
      *row.item = head;
    int rc = named(head, row.constantName);
    if (rc < 0)
      return rc;
    const int sub = NewSubMenu(bar, head);
    if (sub <= 0)
      return sub;
    if (row.submenu)
      *row.submenu = sub;
    for (const auto &[first, last] : row.codes)
      for (int code = first; code <= last; ++code) {
        if (!build.offered(code))
          continue;
        const int item = NewMenuItem(bar, sub, build.label(code).c_str(), -1, 0, nullptr, nullptr);
        if (item <= 0)
          return item;
        build.store(item, code);
        ++built;
        if (build.constantName && (rc = named(item, build.constantName(code))) < 0)
          return rc;
        if (code == build.current)
          SetMenuBarAttribute(bar, item, ATTR_CHECKED, 1);
      }
  }
  return built;
}

} // namespace qxm::display
