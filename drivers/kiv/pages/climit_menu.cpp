// The limit page's quantity popup menu: built per record from what the device measures now
// (basic values with unbalance and THD, the analog inputs of fitted modules, the two mean
// groups), tested against later changes, and run for the limit of the last double click.
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/climit.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

#include <string>

#include "qxm/ui/ui.h"
#include "language_word.h"

namespace qxm::kiv {
namespace fw = qxm::framework;

namespace {

constexpr int kBasicItems = 44;  // (1, 0) ... (1, 86)
constexpr int kDistortItems = 7; // (2, 0) ... (2, 6), positions 44-50
constexpr int kAnalogModule = 2; // KivModuleType of an analog-input module
constexpr int kMeanItems = 24;

const char *const kMeasNames[kBasicItems + kDistortItems] = {
    "U",   "U1N", "U2N", "U3N", "U12", "U23",  "U31",   "UNE",   "I",     "I1",    "I2",    "I3",   "IN",
    "IB",  "IB1", "IB2", "IB3", "P",   "P1",   "P2",    "P3",    "Q",     "Q1",    "Q2",    "Q3",   "S",
    "S1",  "S2",  "S3",  "F",   "PF",  "PF1",  "PF2",   "PF3",   "QF",    "QF1",   "QF2",   "QF3",  "LF",
    "LF1", "LF2", "LF3", "UME", "IME", "UNBU", "THDU1", "THDU2", "THDU3", "THDI1", "THDI2", "THDI3"};
const char *const kAnalogNames[8] = {"A11", "A12", "A21", "A22", "A31", "A32", "A41", "A42"};

// "AV11" ... "AV1C", "AT11" ... "AT1C" for group 1 (and the same with 2).
std::string meanName(int group, int position) {
  static const char kEntry[] = "123456789ABC";
  return std::string(position < 12 ? "AV" : "AT") + static_cast<char>('0' + group) + kEntry[position % 12];
}

using pagewords::word;

bool anyValid(const KivMeasTypeView &v, int type) {
  for (int p = 0; p < kMeanItems; ++p)
    if (cmeasValid(v, type, 2 * p))
      return true;
  return false;
}

// The menu build, stopping at the first negative result.
struct Build {
  KivLimitMenu &m;
  const KivMeasTypeView &v;
  int result = 0;

  // An item at the end of menu: its id stored at once, then its constant name.
  bool item(int menu, const std::string &text, const std::string &constant, int &id) {
    if ((result = NewMenuItem(m.bar, menu, text.c_str(), -1, 0, nullptr, nullptr)) < 0)
      return false;
    id = result;
    return (result = SetMenuBarAttribute(m.bar, id, ATTR_CONSTANT_NAME, constant.c_str())) >= 0;
  }
  bool group(int k, const std::string &text, const char *constant) {
    if (!item(m.menu, text, constant, m.groupItem[k]))
      return false;
    if ((result = NewSubMenu(m.bar, m.groupItem[k])) < 0)
      return false;
    m.subMenu[k] = result;
    return true;
  }
  // The valid quantities (type, 2p) of a submenu.
  bool quantities(int k, int type, int *ids, int count, std::string (*name)(int type, int position)) {
    for (int p = 0; p < count; ++p)
      if (cmeasValid(v, type, 2 * p) && !item(m.subMenu[k], cmeasGetTypeName(v, type, 2 * p, 0), name(type, p), ids[p]))
        return false;
    return true;
  }
};

std::string fixedName(int type, int position) { return type == 16 ? kAnalogNames[position] : kMeasNames[position]; }
std::string meanEntryName(int type, int position) { return meanName(type - 12, position); }

} // namespace

int climitInitMenu(DeviceConfig *record) {
  if (!record)
    return 0;
  KivLimitMenu &m = record->page.limitMenu;
  if (m.bar > 0)
    DiscardMenuBar(m.bar);
  m = KivLimitMenu{};
  const KivMeasTypeView v = meastypeView(*record);
  bool analog = false;
  for (int slot = 0; slot < 4; ++slot)
    analog = analog || cdevinfoGetModuleType(record, slot) == kAnalogModule;
  const bool mean1 = anyValid(v, 13), mean2 = anyValid(v, 14);

  Build b{m, v};
  if ((b.result = NewMenuBar(0)) < 0)
    return b.result;
  m.bar = b.result;
  if ((b.result = NewMenu(m.bar, "L", -1)) < 0)
    return b.result;
  m.menu = b.result;
  fw::cviSetMenuCharacterSet(m.bar);

  std::string text;
  if (!word(LW(124), text))
    return 0;
  if (!b.item(m.menu, text, "N", m.noneItem))
    return b.result;
  if (!word(LW(545), text))
    return 0;
  if (!b.group(0, text, "M1") || !b.quantities(0, 1, m.measItem, kBasicItems, fixedName))
    return b.result;
  // Unbalance and THD go by the name of the network form's type-33 code, but stand for (2, k).
  for (int k = 0; k < kDistortItems; ++k) {
    if (!cmeasValid(v, 2, k))
      continue;
    int type = 2, offset = k;
    cmeasConvertBaseOffsAddr(record, &type, &offset);
    if (!b.item(m.subMenu[0], cmeasGetTypeName(v, type, offset, 0), kMeasNames[kBasicItems + k],
                m.measItem[kBasicItems + k]))
      return b.result;
  }
  if (analog) {
    if (!word(LW(632), text))
      return 0;
    if (!b.group(1, text, "M2") || !b.quantities(1, 16, m.analogItem, 8, fixedName))
      return b.result;
  }
  if (mean1) {
    if (!word(LW(357), text))
      return 0;
    if (!b.group(2, text + " t1", "M3") || !b.quantities(2, 13, m.mean1Item, kMeanItems, meanEntryName))
      return b.result;
  }
  if (mean2) {
    if (!word(LW(357), text))
      return 0;
    if (!b.group(3, text + " t2", "M4") || !b.quantities(3, 14, m.mean2Item, kMeanItems, meanEntryName))
      return b.result;
  }
  return b.result;
}

void climitDiscardMenu(DeviceConfig *record) {
  if (!record)
    return;
  KivLimitMenu &m = record->page.limitMenu;
  if (m.bar > 0)
    DiscardMenuBar(m.bar);
  m.bar = m.menu = -1;
}

int climitMenuValid(DeviceConfig *record) {
  if (!record)
    return 0;
  const KivLimitMenu &m = record->page.limitMenu;
  if (m.bar < 0 || m.menu < 0)
    return 0;
  const KivMeasTypeView v = meastypeView(*record);
  for (int p = 0; p < kBasicItems; ++p)
    if (m.measItem[p] > 0 && !cmeasValid(v, 1, 2 * p))
      return 0;
  // Tested on (2, p), where type 2 has nothing: any unbalance or THD item asks for a rebuild,
  // so the menu follows every change of the network form.
  for (int p = kBasicItems; p < kBasicItems + kDistortItems; ++p)
    if (m.measItem[p] > 0 && !cmeasValid(v, 2, p))
      return 0;
  for (int p = 0; p < 8; ++p)
    if (m.analogItem[p] > 0 && !cmeasValid(v, 16, 2 * p))
      return 0;
  for (int p = 0; p < kMeanItems; ++p)
    if ((m.mean1Item[p] > 0 && !cmeasValid(v, 13, 2 * p)) || (m.mean2Item[p] > 0 && !cmeasValid(v, 14, 2 * p)))
      return 0;
  // A mean entry that names a quantity must have its items.
  const int *const groups[2] = {m.mean1Item, m.mean2Item};
  for (int g = 0; g < 2; ++g)
    for (int j = 0; j < kMeanEntries; ++j)
      if ((v.meanType[g][j] != 0 || v.meanOffset[g][j] != 0) && groups[g][j] <= 0 && groups[g][j + 12] <= 0)
        return 0;
  return 1;
}

void climitMenuMeasType(DeviceConfig *record) {
  if (!record || record->page.limitMenu.bar <= 0)
    return;
  const RecordHandle h = kivHandleOf(record);
  const int chosen = RunPopupMenu(record->page.limitMenu.bar, record->page.limitMenu.menu, record->notebook.climit,
                                  record->page.menuTop, record->page.menuLeft, 0, 0, 0, 0);
  // The popup ran the event loop: the record may be gone.
  if (!(record = kivResolve(h)))
    return;
  const KivLimitMenu &m = record->page.limitMenu;
  const int i = record->page.limitRow;
  if (i < 0 || i >= kLimits)
    return;
  KivLimitBlock &l = record->p.limits;
  const auto take = [&](int type, int offset) {
    l.type[i] = static_cast<std::uint16_t>(type);
    l.offset[i] = static_cast<std::uint16_t>(offset);
  };
  if (chosen > 0 && chosen == m.noneItem)
    return take(0, 0);
  struct {
    const int *ids;
    int first, count, type, offset0, step;
  } const lists[] = {{m.measItem, 0, kBasicItems, 1, 0, 2},
                     {m.measItem, kBasicItems, kDistortItems, 2, 0, 1},
                     {m.analogItem, 0, 8, 16, 0, 2},
                     {m.mean1Item, 0, kMeanItems, 13, 0, 2},
                     {m.mean2Item, 0, kMeanItems, 14, 0, 2}};
  if (chosen > 0)
    for (const auto &list : lists)
      for (int p = 0; p < list.count; ++p)
        if (list.ids[list.first + p] == chosen)
          return take(list.type, list.offset0 + list.step * p);
  clogicSetInputs(record);
}

} // namespace qxm::kiv
