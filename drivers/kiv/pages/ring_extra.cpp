// The extra item of a ring that shows a value its items do not hold.
#include "qxm/kiv/pages/ring_extra.h"

#include <qxm/ui/ui.h>

#include <cstdio>
#include <map>
#include <utility>

namespace qxm::kiv {

namespace {
// Which rings carry an extra item (always their last), with its value.
std::map<std::pair<int, int>, int> &extras() {
  static std::map<std::pair<int, int>, int> m;
  return m;
}
} // namespace

void kivRingRefilled(int panel, int ring) { extras().erase({panel, ring}); }

void kivRingForgetAll() { extras().clear(); }

void kivRingDropExtra(int panel, int ring) {
  auto it = extras().find({panel, ring});
  if (it == extras().end())
    return;
  const int value = it->second;
  extras().erase(it);
  int count = 0;
  int last = 0;
  // Only an item that still is the extra one goes (a list refilled behind our back keeps its own).
  if (GetNumListItems(panel, ring, &count) >= 0 && count > 0 && GetValueFromIndex(panel, ring, count - 1, &last) >= 0 &&
      last == value)
    DeleteListItem(panel, ring, count - 1, 1);
}

int kivRingSelect(int panel, int ring, int value, const char *name) {
  kivRingDropExtra(panel, ring);
  int index = -1;
  if (GetIndexFromValue(panel, ring, &index, value) >= 0 && index >= 0)
    return SetCtrlIndex(panel, ring, index);
  char number[16];
  std::snprintf(number, sizeof number, "%d", value);
  int r = InsertListItem(panel, ring, -1, name ? name : number, value);
  if (r < 0)
    return r;
  int count = 0;
  if ((r = GetNumListItems(panel, ring, &count)) < 0)
    return r;
  extras()[{panel, ring}] = value;
  return SetCtrlIndex(panel, ring, count - 1);
}

} // namespace qxm::kiv
