#pragma once
// The logic page's control routines, shared by the drivers that show the logic panel: they
// work on a panel handle, control ids and the words and texts of a logic sample.
#include <cstdint>
#include <span>
#include <string>

namespace qxm::visu {

// The parts of a logic sample the routines read.
struct LogicTexts {
  std::uint16_t alarmBits;
  std::uint16_t confirmMask;
  const char (*onText)[20];
  const char (*offText)[20];
};

// control visible when bit n of the confirmation mask is set, else hidden.
void vlogicSetConfirmVisible(int panel, int control, int n, std::uint16_t confirmMask);
// control := bit n of word.
void vlogicSetLogicalValue(int panel, int control, int n, std::uint32_t word);
// n 0-3: the ON text of function n+1 when its alarm bit is set, else its OFF text (cut at 20
// characters); any other n: an empty text.
void vlogicSetStringToControl(int panel, int control, int n, const LogicTexts &sample);
// Bit n of word := the control's value is not 0.
void vlogicGetCheckBoxValue(int panel, int control, int n, std::uint16_t *word);
// The controls as a bit mask, bit k for controls[k] (0 without a panel).
std::uint16_t vlogicGetBoxes(int panel, std::span<int *const> controls);
// The simulated-output controls (OUT1-OUT4) and the simulation switch.
bool vLogicIsSimuControl(int control, std::span<int *const> outputs, int simu);
bool vlogicIsBusControl(int control, std::span<int *const> bus);
// The bits of mask in *byte set when the check box is ticked, cleared when not.
void GetCheckBoxState(int panel, int control, std::uint8_t *byte, std::uint8_t mask);

// ---- the source and reset menus of the logic pages ----
// A new menu bar (attached to no panel) with one menu "L" in the language's character set:
// 0, or the platform's negative result.
int logicMenuNewBar(int &bar, int &menu);
// A group item made a submenu (checked when asked): the submenu's id or a negative result.
int logicMenuAddGroup(int bar, int menu, const std::string &label, bool checked);
// An item named "M<slot>", checked when asked; its id goes into slotId. The id or a negative
// result.
int logicMenuAddItem(int bar, int submenu, int &slotId, int slot, const std::string &label, bool checked);
// The slot (0..count-1) holding item, -1 for none.
int logicMenuSlotOf(const int *slots, int count, int item);
// Runs the menu with its top left corner at the mouse on panel: the chosen item, or 0.
int logicMenuRunAt(int bar, int menu, int panel);

} // namespace qxm::visu
