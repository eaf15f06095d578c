#pragma once
// The quantity popup menus of the display-parameter page's row buttons, as the Ostra and the
// Sorn driver build them: a new menu bar with one menu, an optional none entry, then one
// header entry with its submenu per catalogue row (also when no code of it is offered), an
// item for each offered code of the row's ranges, the current code checked. The driver gives
// the catalogue, what its device offers, the names and where the ids go.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qxm::display {

struct MenuRow {
  // The header's text; false when a language word has no text (the build stops, giving 0).
  std::function<bool(std::string &text)> header;
  const char *constantName;               // nullptr: the header gets none
  std::vector<std::pair<int, int>> codes; // inclusive ranges, in menu order
  int *item = nullptr;                    // where the header's id and its submenu's go
  int *submenu = nullptr;
};

struct MenuBuild {
  int noneWord = 0; // 0: no none entry
  const char *noneConstant = nullptr;
  int *noneItem = nullptr;
  std::function<bool(int code)> offered;
  // The label of a code; never empty (an empty label would make a separator).
  std::function<std::string(int code)> label;
  // The constant name of a code's item; nullptr or empty: none.
  std::function<const char *(int code)> constantName;
  std::function<void(int item, int code)> store;
  int current = -1; // the code whose item is checked
};

// Builds into a new bar (stored in bar and menu as soon as each exists). The number of quantity
// items; 0 when a word has no text; a menu call's negative result (what was built stays).
int displayBuildMenu(int &bar, int &menu, const std::vector<MenuRow> &rows, const MenuBuild &build);

// The label of a quantity: its name, else its symbol, else its code in decimal.
std::string displayMenuLabel(const std::string &name, const std::string &symbol, int code);

} // namespace qxm::display
