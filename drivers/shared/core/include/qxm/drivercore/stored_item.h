#pragma once
// Showing a stored value on a ring that offers a fixed set of items.
#include <qxm/ui/ui.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

namespace qxm::drivercore {

// A value the ring does not offer (from a device or a file) is shown as an item of its own,
// named as the printout names it, which a read of the ring gives back until the user picks
// another; left to the ring, the item shown before stayed, and the page showed (and a read
// of it took) the value of an earlier device or an earlier showing. The item goes with the
// next value the ring offers.
// offered: the ring's own items, a braced list or any range of values.
template <class T, class Offered = std::initializer_list<int>>
void showStored(int panel, int ring, T value, const Offered &offered, const std::string &text) {
  const auto offers = [&offered](int v) {
    return std::find_if(std::begin(offered), std::end(offered), [v](auto o) { return static_cast<int>(o) == v; }) !=
           std::end(offered);
  };
  int count = 0;
  GetNumListItems(panel, ring, &count);
  for (int i = count - 1; i >= 0; --i) {
    T item{};
    if (GetValueFromIndex(panel, ring, i, &item) >= 0 && !offers(static_cast<int>(item)))
      DeleteListItem(panel, ring, i, 1);
  }
  if (!offers(static_cast<int>(value)))
    InsertListItem(panel, ring, -1, text.c_str(), value);
  SetCtrlVal(panel, ring, value);
}

// The same on a ring its page refills on every showing: a value it does not list gets an item.
template <class T> void showHeld(int panel, int ring, T value, const std::string &text) {
  int index = -1;
  if (GetIndexFromValue(panel, ring, &index, value) < 0 || index < 0)
    InsertListItem(panel, ring, -1, text.c_str(), value);
  SetCtrlVal(panel, ring, value);
}

// The same on a ring its page may leave as it was (its words missing): item notes the value
// the ring was given an item of its own for (-1: none). That item goes before a value is
// shown, so the ring never offers a value shown before, which a pick would write though the
// device no longer holds it.
template <class T> void showHeldOnce(int panel, int ring, T value, const std::string &text, int &item) {
  int index = -1;
  if (item >= 0 && GetIndexFromValue(panel, ring, &index, static_cast<T>(item)) >= 0 && index >= 0)
    DeleteListItem(panel, ring, index, 1);
  item = -1;
  if (GetIndexFromValue(panel, ring, &index, value) < 0 || index < 0)
    item = static_cast<int>(value);
  showHeld(panel, ring, value, text);
}

} // namespace qxm::drivercore
