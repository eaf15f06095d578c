// The quantity popup menu over a driver's layout and rules.
#include "qxm/page_rules/quantity_menu.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

#include <string>

#include "qxm/ui/ui.h"

namespace qxm::page_rules {
namespace fw = qxm::framework;

namespace {
// The code of item slot index of the layout's group k.
int codeAt(const QuantityMenuLayout &layout, std::size_t k, std::size_t index) {
  return layout.groups[k].group * 256 + layout.step * static_cast<int>(index);
}
} // namespace

QuantityMenu::QuantityMenu(const QuantityMenuLayout &layout) {
  const std::size_t groups = layout.groups.size();
  entry.assign(groups, -1);
  submenu.assign(groups, -1);
  items.resize(groups);
  for (std::size_t k = 0; k < groups; ++k)
    items[k].assign(static_cast<std::size_t>(layout.groups[k].count), -1);
}

void QuantityMenu::clear() {
  menuBar = menu = noneItem = -1;
  for (int &e : entry)
    e = -1;
  for (int &s : submenu)
    s = -1;
  for (auto &ids : items)
    for (int &id : ids)
      id = -1;
}

void quantityMenuDiscard(QuantityMenu &m) {
  if (m.menuBar > 0)
    DiscardMenuBar(m.menuBar);
  m.clear();
}

int quantityMenuBuild(const QuantityMenuLayout &layout, QuantityMenu &m, const QuantityMenuRules &rules) {
  quantityMenuDiscard(m);
  if (m.entry.size() < layout.groups.size())
    m = QuantityMenu(layout);
  // Each entry's constant name, when the page asks for them.
  const auto name = [&](int item, const char *constant) {
    return rules.constantNames ? SetMenuBarAttribute(m.menuBar, item, ATTR_CONSTANT_NAME, constant) : 0;
  };

  int result = NewMenuBar(0);
  if (result < 0)
    return result;
  m.menuBar = result;
  if ((result = NewMenu(m.menuBar, "L", -1)) < 0)
    return result;
  m.menu = result;
  fw::cviSetMenuCharacterSet(m.menuBar);

  char word[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(124, word, -1, 0))
    return 0;
  if ((result = NewMenuItem(m.menuBar, m.menu, word, -1, 0, nullptr, nullptr)) < 0)
    return result;
  m.noneItem = result;
  if ((result = name(m.noneItem, "N")) < 0)
    return result;

  for (std::size_t k = 0; k < layout.groups.size(); ++k) {
    const QuantityMenuGroup &g = layout.groups[k];
    if (rules.showGroup && !rules.showGroup(g.group))
      continue;
    if (!fw::cviGetLanguageString(g.word, word, -1, 0))
      return 0;
    const std::string entryText = std::string(word) + g.suffix;
    if ((result = NewMenuItem(m.menuBar, m.menu, entryText.c_str(), -1, 0, nullptr, nullptr)) < 0)
      return result;
    m.entry[k] = result;
    if ((result = name(m.entry[k], g.constant)) < 0)
      return result;
    if ((result = NewSubMenu(m.menuBar, m.entry[k])) < 0)
      return result;
    m.submenu[k] = result;
    for (int index = 0; index < g.count; ++index) {
      const int code = codeAt(layout, k, static_cast<std::size_t>(index));
      if (!rules.offered || !rules.offered(code))
        continue;
      const std::string text = rules.name ? rules.name(code) : std::string();
      if ((result = NewMenuItem(m.menuBar, m.submenu[k], text.c_str(), -1, 0, nullptr, nullptr)) < 0)
        return result;
      int &id = m.items[k][static_cast<std::size_t>(index)];
      id = result;
      if ((result = name(id, layout.itemName ? layout.itemName(g.group, index) : "")) < 0)
        return result;
      if (code == rules.current && (result = SetMenuBarAttribute(m.menuBar, id, ATTR_CHECKED, 1)) < 0)
        return result;
    }
  }
  return result < 0 ? result : 1;
}

int quantityMenuValid(const QuantityMenuLayout &layout, const QuantityMenu &m,
                      const std::function<bool(int code)> &valid) {
  if (m.menuBar < 0 || m.menu < 0)
    return 0;
  for (std::size_t k = 0; k < layout.groups.size() && k < m.items.size(); ++k)
    for (std::size_t index = 0; index < m.items[k].size(); ++index)
      if (m.items[k][index] > 0 && !(valid && valid(codeAt(layout, k, index))))
        return 0;
  return 1;
}

int quantityMenuChoice(const QuantityMenuLayout &layout, const QuantityMenu &m, int item) {
  if (item <= 0)
    return -1;
  if (item == m.noneItem)
    return 0;
  for (std::size_t k = 0; k < layout.groups.size() && k < m.items.size(); ++k)
    for (std::size_t index = 0; index < m.items[k].size(); ++index)
      if (m.items[k][index] == item)
        return codeAt(layout, k, index);
  return -1;
}

int quantityMenuCodeOf(const QuantityMenuLayout &layout, const QuantityMenu &m, int item) {
  const int code = quantityMenuChoice(layout, m, item);
  return code < 0 ? 0 : code;
}

} // namespace qxm::page_rules
