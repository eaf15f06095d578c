#pragma once
// The popup menu of measured quantities a limit (or a register map entry) may name: one
// no-quantity item and five submenus of quantity groups, built anew at each use from what the
// device accepts now.
#include <qxm/page_rules/quantity_menu.h>

#include <array>

namespace qxm::ostra {

struct DeviceConfig;

using page_rules::QuantityMenuGroup;
inline constexpr int kQuantityMenuGroups = 5;
inline constexpr std::array<QuantityMenuGroup, kQuantityMenuGroups> kQuantityMenuLayout = {
    {{1, 545, 56, "M1"}, {2, 675, 21, "M2"}, {3, 1110, 16, "M3"}, {13, 843, 42, "M4"}, {14, 358, 24, "M5"}}};
inline constexpr int kQuantityMenuSlots = 56;

// Handles and item ids of a built menu; -1 where nothing exists.
struct QuantityMenu : page_rules::QuantityMenu {
  QuantityMenu();
};

// How one page's menu differs: the limit menu offers IMS (group 1, index 55) on a device
// with it; the register menu never does, names every entry and checks the current code.
struct QuantityMenuOptions {
  bool offerIms = true;
  bool constantNames = false;
  int current = -1; // quantity code whose entry gets the check mark; 0 or -1: none
};

// Discards the previous bar, then builds the menu: >= 0 on success, 0 when a language word
// is missing, a menu call's negative result otherwise; what was built stays usable.
int quantityMenuInit(const DeviceConfig &r, QuantityMenu &m, const QuantityMenuOptions &options = {});
// The constant name of a quantity entry ("U1N", "M3_QIND", "TR_12"); "" outside the menu.
const char *quantityMenuItemName(int group, int index);
using page_rules::quantityMenuDiscard;
// 1 when a menu exists and every quantity it offers is still accepted by the device.
int quantityMenuValid(const DeviceConfig &r, const QuantityMenu &m);
// The quantity code of a chosen item: 0 for the no-quantity item and for unknown ids.
int quantityMenuCodeOf(const QuantityMenu &m, int item);
// A popup's choice: 0 for the no-quantity item, the code of a quantity item, -1 otherwise.
int quantityMenuChoice(const QuantityMenu &m, int item);

} // namespace qxm::ostra
