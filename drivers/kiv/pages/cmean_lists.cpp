// The item lists of the mean-value page: the quantities a mean entry may average, the power
// directions of an entry, and the synchronisation sources. An item's value is what the record
// stores, so the exchange takes a ring's value straight into the record.
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"
#include "language_word.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;

using Item = KivListItem;

// The quantities of the device in candidate order: the empty item, the basic values, the
// distortion values (named as the network form shows them), the analog-input channels.
std::vector<Item> quantityItems(const DeviceConfig &r) {
  return cmeasQuantityItems(r, {{0, 0, 1}, {1, 86, 2}, {2, 6, 1}, {16, 14, 2}});
}

void refill(int panel, int ring, const std::vector<Item> &items) {
  ClearListCtrl(panel, ring);
  kivRingRefilled(panel, ring);
  SetCtrlAttribute(panel, ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (const Item &i : items)
    InsertListItem(panel, ring, -1, i.text.c_str(), i.value);
}

using pagewords::word;

} // namespace

int *const kCmeanQuantityRings[24] = {&CMEAN_MEAN11, &CMEAN_MEAN12, &CMEAN_MEAN13, &CMEAN_MEAN14, &CMEAN_MEAN15,
                                      &CMEAN_MEAN16, &CMEAN_MEAN17, &CMEAN_MEAN18, &CMEAN_MEAN19, &CMEAN_MEAN1A,
                                      &CMEAN_MEAN1B, &CMEAN_MEAN1C, &CMEAN_MEAN21, &CMEAN_MEAN22, &CMEAN_MEAN23,
                                      &CMEAN_MEAN24, &CMEAN_MEAN25, &CMEAN_MEAN26, &CMEAN_MEAN27, &CMEAN_MEAN28,
                                      &CMEAN_MEAN29, &CMEAN_MEAN2A, &CMEAN_MEAN2B, &CMEAN_MEAN2C};
int *const kCmeanAttributeRings[24] = {&CMEAN_ATTR11, &CMEAN_ATTR12, &CMEAN_ATTR13, &CMEAN_ATTR14, &CMEAN_ATTR15,
                                       &CMEAN_ATTR16, &CMEAN_ATTR17, &CMEAN_ATTR18, &CMEAN_ATTR19, &CMEAN_ATTR1A,
                                       &CMEAN_ATTR1B, &CMEAN_ATTR1C, &CMEAN_ATTR21, &CMEAN_ATTR22, &CMEAN_ATTR23,
                                       &CMEAN_ATTR24, &CMEAN_ATTR25, &CMEAN_ATTR26, &CMEAN_ATTR27, &CMEAN_ATTR28,
                                       &CMEAN_ATTR29, &CMEAN_ATTR2A, &CMEAN_ATTR2B, &CMEAN_ATTR2C};

void cmeanCreateMeasTypes(DeviceConfig *record) {
  const int panel = record->notebook.cmean;
  if (panel <= 0)
    return;
  // Every list offers the same items; they are made once.
  const std::vector<Item> items = quantityItems(*record);
  for (int *ring : kCmeanQuantityRings)
    refill(panel, *ring, items);
}

void cmeanCreateMeasType(DeviceConfig *record, int control) {
  const int panel = record->notebook.cmean;
  if (panel <= 0)
    return;
  refill(panel, control, quantityItems(*record));
}

int getMeasType(const DeviceConfig *record, int index) {
  const KivMeanGroup &g = record->p.mean.group[index < 12 ? 0 : 1];
  const int e = index % 12;
  if (g.type[e] != 1)
    return 0;
  if (g.offset[e] >= 34 && g.offset[e] <= 40)
    return 1;
  if (g.offset[e] >= 42 && g.offset[e] <= 48)
    return 2;
  return 0;
}

void limitAttribute(std::uint8_t *code, int low, int high) {
  if (*code < low)
    *code = static_cast<std::uint8_t>(low);
  else if (*code > high)
    *code = static_cast<std::uint8_t>(high);
}

namespace {
// The text of a power-direction code in the language, empty for a code without one.
std::string attributeWord(int value) {
  switch (value) {
  case 1:
  case 2:
  case 4:
  case 8: return word(value == 1 ? 367 : value == 2 ? 368 : value == 4 ? 369 : 370);
  case 16: {
    const std::string in = word(367), out = word(368);
    return !in.empty() && !out.empty() ? in + " - " + out : std::string();
  }
  default: return {};
  }
}

// The items of an entry's direction list by the entry's kind (none, a power, an active
// power), named in the language.
std::vector<Item> attributeItems(int kind) {
  static const std::vector<Item> kItems[3] = {
      {{"---", 0}},
      {{"L1", 1}, {"L2", 2}, {"L5", 16}},
      {{"L1", 4}, {"L2", 8}, {"L3", 1}, {"L4", 2}, {"L5", 16}},
  };
  std::vector<Item> items = kItems[kind];
  if (kind != 0)
    for (Item &i : items)
      if (std::string text = attributeWord(i.value); !text.empty())
        i.text = std::move(text);
  return items;
}

void setAttribute(DeviceConfig *record, int index, int control, const std::vector<Item> (&lists)[3]) {
  const int panel = record->notebook.cmean;
  const int kind = getMeasType(record, index);
  // A list that already holds the kind's items is only selected: the set is shown on the
  // pages many times over, and the list changes only with the entry's quantity or the
  // language. An extra item of an earlier selection goes first.
  kivRingDropExtra(panel, control);
  kivListFill(panel, control, lists[kind]);
  std::uint8_t &code = record->p.mean.group[index < 12 ? 0 : 1].period[index % 12];
  limitAttribute(&code, kind ? 1 : 0, kind ? 16 : 0);
  // A code the list lacks (3 on an active power, from a device or a file) stays as an item of
  // its own, named as the code's text; a listed code needs no name.
  // The list holds exactly the kind's items now (the fill kept or made them): a listed code's
  // index is its place among them.
  const std::vector<Item> &items = lists[kind];
  for (std::size_t at = 0; at < items.size(); ++at)
    if (items[at].value == static_cast<int>(code)) {
      SetCtrlIndex(panel, control, static_cast<int>(at)); // the list has no extra item: it went before the fill
      return;
    }
  char text[fw::kLanguageTextSize * 2] = {};
  const std::uint8_t one[12] = {code};
  cmeanGetAttrString(one, 0, text, sizeof text);
  kivRingSelect(panel, control, code, text[0] ? text : nullptr);
}

void attributeLists(std::vector<Item> (&lists)[3]) {
  for (int kind = 0; kind < 3; ++kind)
    lists[kind] = attributeItems(kind);
}
} // namespace

void cmeanSetAttribute(DeviceConfig *record, int index, int control) {
  std::vector<Item> lists[3];
  attributeLists(lists);
  setAttribute(record, index, control, lists);
}

void cmeanUpdateAttributes(DeviceConfig *record, int control) {
  if (record->notebook.cmean <= 0)
    return;
  std::vector<Item> lists[3];
  attributeLists(lists);
  for (int i = 0; i < 24; ++i)
    if (control < 0 || control == *kCmeanQuantityRings[i])
      setAttribute(record, i, *kCmeanAttributeRings[i], lists);
}

int cmeanUpdateControlAttribute(int panel, int control, int item) {
  if (item < 0) {
    int count = 0;
    GetNumListItems(panel, control, &count);
    for (int i = 0; i < count; ++i)
      cmeanUpdateControlAttribute(panel, control, i);
    return count;
  }
  int value = 0;
  if (GetValueFromIndex(panel, control, item, &value) < 0)
    return 0;
  const std::string text = attributeWord(value);
  if (text.empty())
    return 0;
  kivListForget(panel, control);
  return ReplaceListItem(panel, control, item, text.c_str(), value) >= 0 ? 1 : 0;
}

namespace {
// The synchronisation sources the device has: none, then every digital-input channel.
std::vector<Item> syncItems(const DeviceConfig &r) {
  const std::string none = word(642);
  if (none.empty())
    return {};
  std::vector<Item> items = {{none, 0}};
  const std::string input = word(385);
  for (int slot = 0; slot < 4; ++slot)
    if (cdevinfoGetModuleType(&r, slot) == KIV_MOD_DIN)
      for (int channel = 1; channel <= 3; ++channel) {
        char text[fw::kLanguageTextSize + 16];
        std::snprintf(text, sizeof text, "%s I/O %d C%d", input.c_str(), slot + 1, channel);
        items.push_back({text, slot * 3 + channel});
      }
  return items;
}

} // namespace

int CreateSyncList(DeviceConfig *record, int control) {
  const std::vector<Item> items = syncItems(*record);
  if (items.empty())
    return 0;
  // The sources follow the fitting and the language alone: a list that holds them is kept
  // (the show selects the record's source after).
  kivListFill(record->notebook.cmean, control, items);
  return static_cast<int>(items.size());
}

} // namespace qxm::kiv
