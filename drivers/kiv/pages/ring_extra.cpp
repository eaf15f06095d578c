// The extra item of a ring that shows a value its items do not hold.
#include "qxm/kiv/pages/ring_extra.h"

#include "qxm/kiv/core/meastype.h"

#include <qxm/framework/lang.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <limits>
#include <map>
#include <utility>

namespace qxm::kiv {

namespace {
// The notes of one kind a control has, by panel and control.
template <class Note> std::map<std::pair<int, int>, Note> &notes() {
  static std::map<std::pair<int, int>, Note> m;
  return m;
}

// Which rings carry an extra item (always their last), with its value.
auto &extras() { return notes<int>(); }

// What a ring was last filled from.
struct Fill {
  KivMeasTypeView view;
  int charset = 0;
  int items = 0;
};
auto &fills() { return notes<Fill>(); }

// What a list was last filled with, item by item.
struct Items {
  std::vector<KivListItem> items;
  int charset = 0;
};
auto &itemFills() { return notes<Items>(); }

// What a ring was last filled from, as numbers.
struct NumberFill {
  std::vector<float> numbers;
  int charset = 0;
  int items = 0;
};
auto &numberFills() { return notes<NumberFill>(); }

// The label last set on a control, in its character set.
struct Label {
  std::string text;
  int charset = 0;
};
auto &labels() { return notes<Label>(); }

template <class Map> void forgetPanel(Map &m, int panel) {
  for (auto it = m.lower_bound({panel, std::numeric_limits<int>::min()}); it != m.end() && it->first.first == panel;)
    it = m.erase(it);
}

int itemCount(int panel, int ring) {
  int n = -1;
  return GetNumListItems(panel, ring, &n) >= 0 ? n : -1;
}
} // namespace

void kivRingRefilled(int panel, int ring) {
  extras().erase({panel, ring});
  itemFills().erase({panel, ring});
  numberFills().erase({panel, ring});
}

void kivRingForgetAll() {
  extras().clear();
  fills().clear();
  itemFills().clear();
  numberFills().clear();
  labels().clear();
}

void kivRingNoteFill(int panel, int ring, const KivMeasTypeView &view) {
  fills()[{panel, ring}] = {view, framework::GetCharacterSetID(), itemCount(panel, ring)};
}

bool kivRingKeepsFill(int panel, int ring, const KivMeasTypeView &view) {
  const auto it = fills().find({panel, ring});
  if (it == fills().end() || it->second.charset != framework::GetCharacterSetID() || !(it->second.view == view))
    return false;
  // A list cleared or refilled elsewhere no longer holds the fill.
  const int extra = extras().count({panel, ring}) ? 1 : 0;
  return it->second.items >= 0 && itemCount(panel, ring) == it->second.items + extra;
}

void kivRingForgetFills(int panel) {
  forgetPanel(fills(), panel);
  forgetPanel(itemFills(), panel);
  forgetPanel(numberFills(), panel);
  forgetPanel(labels(), panel);
}

void kivLabelSet(int panel, int control, const std::string &text) {
  Label &last = labels()[{panel, control}];
  const int charset = framework::GetCharacterSetID();
  if (last.charset == charset && last.text == text && !text.empty())
    return;
  framework::cviSetLabelValue(panel, control, text.c_str());
  last = {text, charset};
}

void kivRingNoteNumbers(int panel, int ring, std::vector<float> numbers) {
  numberFills()[{panel, ring}] = {std::move(numbers), framework::GetCharacterSetID(), itemCount(panel, ring)};
}

bool kivRingKeepsNumbers(int panel, int ring, const std::vector<float> &numbers) {
  const auto it = numberFills().find({panel, ring});
  if (it == numberFills().end() || it->second.charset != framework::GetCharacterSetID() ||
      it->second.numbers != numbers)
    return false;
  const int extra = extras().count({panel, ring}) ? 1 : 0;
  return it->second.items >= 0 && itemCount(panel, ring) == it->second.items + extra;
}

bool kivListFill(int panel, int list, const std::vector<KivListItem> &items) {
  const auto it = itemFills().find({panel, list});
  // A list cleared or changed elsewhere no longer holds the fill.
  const int extra = extras().count({panel, list}) ? 1 : 0;
  if (it != itemFills().end() && it->second.charset == framework::GetCharacterSetID() && it->second.items == items &&
      itemCount(panel, list) == static_cast<int>(items.size()) + extra)
    return false;
  ClearListCtrl(panel, list);
  kivRingRefilled(panel, list);
  SetCtrlAttribute(panel, list, ATTR_TEXT_CHARSET, framework::GetCharacterSetID());
  for (const KivListItem &item : items)
    InsertListItem(panel, list, -1, item.text.c_str(), item.value);
  itemFills()[{panel, list}] = {items, framework::GetCharacterSetID()};
  return true;
}

void kivListForget(int panel, int list) {
  itemFills().erase({panel, list});
  numberFills().erase({panel, list});
}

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
