#pragma once
// The popup menu of measured quantities a limit or a register map entry may name: one
// no-quantity item and one submenu per quantity group of a layout, built anew at each use from
// what the device accepts now. A driver gives the layout (groups, words, slot counts, constant
// names) and the rules of its device (which groups and codes it offers, their names).
#include <functional>
#include <string>
#include <vector>

namespace qxm::page_rules {

// One submenu: the quantity group, the language word of its entry, its item-id slots (index
// 0..count-1 stands for code group x 256 + step x index), the entry's constant name and what
// follows the word in the entry's text (" t1" where two groups share a word).
struct QuantityMenuGroup {
  int group;
  int word;
  int count;
  const char *constant = "";
  const char *suffix = "";
};

struct QuantityMenuLayout {
  std::vector<QuantityMenuGroup> groups;
  // The constant name of a quantity entry ("U1N", "TR_12"); "" for none.
  const char *(*itemName)(int group, int index) = nullptr;
  // How far apart the codes of neighbouring items lie (2 where a quantity takes two offsets).
  int step = 1;
};

// Handles and item ids of a built menu; -1 where nothing exists. Sized by the layout.
struct QuantityMenu {
  int menuBar = -1;
  int menu = -1;
  int noneItem = -1;
  std::vector<int> entry;
  std::vector<int> submenu;
  std::vector<std::vector<int>> items;
  QuantityMenu() = default;
  explicit QuantityMenu(const QuantityMenuLayout &layout);
  // Every handle and id -1; the sizes stay.
  void clear();
};

// What the device offers now.
struct QuantityMenuRules {
  std::function<bool(int group)> showGroup; // empty: every group
  std::function<bool(int code)> offered;    // the item condition of a code
  std::function<std::string(int code)> name;
  bool constantNames = false; // every entry gets its constant name
  int current = -1;           // quantity code whose entry gets the check mark; 0 or -1: none
};

// Discards the previous bar, then builds the menu: >= 0 on success, 0 when a language word
// is missing, a menu call's negative result otherwise; what was built stays usable.
int quantityMenuBuild(const QuantityMenuLayout &layout, QuantityMenu &m, const QuantityMenuRules &rules);
// Discards the menu bar (when there is one) and forgets every handle.
void quantityMenuDiscard(QuantityMenu &m);
// 1 when a menu exists and every quantity it offers is still accepted (valid(code)).
int quantityMenuValid(const QuantityMenuLayout &layout, const QuantityMenu &m,
                      const std::function<bool(int code)> &valid);
// The quantity code of a chosen item: 0 for the no-quantity item and for unknown ids.
int quantityMenuCodeOf(const QuantityMenuLayout &layout, const QuantityMenu &m, int item);
// The choice a popup returned: 0 for the no-quantity item, the code of a quantity item, -1
// for anything else (a cancelled popup, a group entry, an id of another menu).
int quantityMenuChoice(const QuantityMenuLayout &layout, const QuantityMenu &m, int item);

} // namespace qxm::page_rules
