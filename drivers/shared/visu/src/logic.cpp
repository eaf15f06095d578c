// The logic page's control routines.
#include "qxm/visu/logic.h"

#include <qxm/framework/lang.h>
#include <qxm/ui/ui.h>

#include <cstdio>

#include <algorithm>

namespace qxm::visu {

void vlogicSetConfirmVisible(int panel, int control, int n, std::uint16_t confirmMask) {
  SetCtrlAttribute(panel, control, ATTR_VISIBLE, (confirmMask >> n) & 1);
}

void vlogicSetLogicalValue(int panel, int control, int n, std::uint32_t word) {
  SetCtrlVal(panel, control, static_cast<int>((word >> n) & 1));
}

// At most 20 characters are copied into a zeroed buffer of 21, so the result is terminated even
// when the source fills all 20. An n outside 0 to 3 clears the control.
void vlogicSetStringToControl(int panel, int control, int n, const LogicTexts &sample) {
  char text[21] = {};
  if (n >= 0 && n < 4) {
    const char *from = ((sample.alarmBits >> n) & 1) ? sample.onText[n] : sample.offText[n];
    const char *end = std::find(from, from + 20, '\0');
    std::copy(from, end, text);
  }
  SetCtrlVal(panel, control, text);
}

// Changes only bit n and leaves the others, so a word can be gathered box by box.
void vlogicGetCheckBoxValue(int panel, int control, int n, std::uint16_t *word) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  if (v)
    *word = static_cast<std::uint16_t>(*word | (1u << n));
  else
    *word = static_cast<std::uint16_t>(*word & ~(1u << n));
}

// The box at place k gives bit k: boxes 0 and 3 checked make 0x0009. The word has room for 16
// boxes.
std::uint16_t vlogicGetBoxes(int panel, std::span<int *const> controls) {
  std::uint16_t word = 0;
  if (panel <= 0)
    return 0;
  for (std::size_t k = 0; k < controls.size(); ++k)
    vlogicGetCheckBoxValue(panel, *controls[k], static_cast<int>(k), &word);
  return word;
}

// The ids are read through the pointers at each call, so the comparison uses their current values.
bool vLogicIsSimuControl(int control, std::span<int *const> outputs, int simu) {
  return control == simu || std::any_of(outputs.begin(), outputs.end(), [&](int *c) { return *c == control; });
}

bool vlogicIsBusControl(int control, std::span<int *const> bus) {
  return std::any_of(bus.begin(), bus.end(), [&](int *c) { return *c == control; });
}

// Takes a ready mask instead of a bit number; all bits of the mask are set or cleared together and
// the rest of the byte is kept.
void GetCheckBoxState(int panel, int control, std::uint8_t *byte, std::uint8_t mask) {
  if (!byte)
    return;
  int checked = 0;
  GetCtrlVal(panel, control, &checked);
  *byte = static_cast<std::uint8_t>(checked ? (*byte | mask) : (*byte & ~mask));
}

// Returns 0 or the negative error. bar is filled before the menu is created, so the caller holds
// its handle even when NewMenu fails.
int logicMenuNewBar(int &bar, int &menu) {
  int result = NewMenuBar(0);
  if (result < 0)
    return result;
  bar = result;
  if ((result = NewMenu(bar, "L", -1)) < 0)
    return result;
  menu = result;
  framework::cviSetMenuCharacterSet(bar);
  return 0;
}

// Returns the submenu's handle, not the item's id; logicMenuAddItem takes it as its submenu.
int logicMenuAddGroup(int bar, int menu, const std::string &label, bool checked) {
  const int item = NewMenuItem(bar, menu, label.c_str(), -1, 0, nullptr, nullptr);
  if (item < 0)
    return item;
  if (checked)
    SetMenuBarAttribute(bar, item, ATTR_CHECKED, 1);
  return NewSubMenu(bar, item);
}

// slotId is written only when the item exists, and logicMenuSlotOf later finds the slot by it.
// Slot 7 gets the constant name "M7".
int logicMenuAddItem(int bar, int submenu, int &slotId, int slot, const std::string &label, bool checked) {
  const int item = NewMenuItem(bar, submenu, label.c_str(), -1, 0, nullptr, nullptr);
  if (item < 0)
    return item;
  slotId = item;
  char constant[16];
  std::snprintf(constant, sizeof constant, "M%d", slot);
  SetMenuBarAttribute(bar, item, ATTR_CONSTANT_NAME, constant);
  if (checked)
    SetMenuBarAttribute(bar, item, ATTR_CHECKED, 1);
  return item;
}

int logicMenuSlotOf(const int *slots, int count, int item) {
  // Rejecting 0 and negative items first keeps "nothing chosen" from matching a slot that holds 0.
  if (item <= 0 || !slots)
    return -1;
  for (int s = 0; s < count; ++s)
    if (slots[s] == item)
      return s;
  return -1;
}

int logicMenuRunAt(int bar, int menu, int panel) {
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  GetRelativeMouseState(panel, 0, &x, &y, &left, &right, &keys);
  // The popup takes top before left, so y is passed before x.
  return RunPopupMenu(bar, menu, panel, y, x, 0, 0, 0, 0);
}

} // namespace qxm::visu
