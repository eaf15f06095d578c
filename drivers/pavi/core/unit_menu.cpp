// The Pavi unit popup menu: a menu bar of no panel with the menu "UNIT", built once, run at a
// panel position, relabelled by language, discarded at the driver's close.
#include "qxm/pavi/core/menu.h"
#include "qxm/pavi/core/units.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstring>

namespace qxm::pavi {

namespace {

constexpr int kSlots = 500;
constexpr int kVariantBases[11] = {6, 62, 72, 73, 71, 33, 42, 45, 43, 53, 104};
constexpr int kGroupWords[7] = {0, 546, 547, 734, 548, 549, 550};

int unitMenuBar = -1, unitMenu = -1;
std::array<int, 7> unitGroupItem{};
std::array<int, kSlots> unitCodeItem{}, unitVariantItem{};

// The slot of base(k) with variant v.
int &variantSlot(int k, int v) { return unitVariantItem[static_cast<std::size_t>(20 + 15 * k + v)]; }
int &codeSlot(int code) { return unitCodeItem[static_cast<std::size_t>(code)]; }

} // namespace

int unitInitMenu(int) {
  unitCodeItem.fill(0);
  unitVariantItem.fill(0);
  unitMenuBar = NewMenuBar(0);
  unitMenu = NewMenu(unitMenuBar, "UNIT", -1);
  using menus::MenuRow;
  int elec = 0, mech = 0, motion = 0, velocity = 0, speed = 0, volume = 0, mass = 0, thermal = 0;
  const MenuRow rows[] = {
      {1, "---", nullptr, nullptr, &unitGroupItem[0]},
      {1, "elektrisch", nullptr, nullptr, &unitGroupItem[1], &elec},
      {2, "Strom", nullptr, nullptr, &codeSlot(5)},
      {2, "Spannung", nullptr, nullptr, &codeSlot(29)},
      {2, "Wirkleistung", nullptr, nullptr, &codeSlot(62)},
      {2, "Widerstand", nullptr, nullptr, &codeSlot(30)},
      {1, "mechanisch", nullptr, nullptr, &unitGroupItem[2], &mech},
      {2, "Druck", nullptr, nullptr, &codeSlot(39)},
      {1, "Bewegung", nullptr, nullptr, &unitGroupItem[3], &motion},
      {2, "Geschwindigkeit", nullptr, nullptr, &codeSlot(43), &velocity},
      {3, "m/s", nullptr, nullptr, &variantSlot(8, 0)},
      {3, "m/min", nullptr, nullptr, &variantSlot(8, 11)},
      {3, "m/h", nullptr, nullptr, &variantSlot(8, 12)},
      {2, "Drehgeschwindigkeit", nullptr, nullptr, &codeSlot(53), &speed},
      {3, "1/s", nullptr, nullptr, &variantSlot(9, 0)},
      {3, "1/min", nullptr, nullptr, &variantSlot(9, 11)},
      {3, "1/h", nullptr, nullptr, &variantSlot(9, 12)},
      {2, "Volumenrate", nullptr, nullptr, &codeSlot(45), &volume},
      {3, "m^3/s", nullptr, nullptr, &variantSlot(7, 0)},
      {3, "m^3/min", nullptr, nullptr, &variantSlot(7, 11)},
      {3, "m^3/h", nullptr, nullptr, &variantSlot(7, 12)},
      {2, "Massefluss", nullptr, nullptr, &codeSlot(104), &mass},
      {3, "g/s", nullptr, nullptr, &variantSlot(10, 0)},
      {3, "g/min", nullptr, nullptr, &variantSlot(10, 11)},
      {3, "g/h", nullptr, nullptr, &variantSlot(10, 12)},
      {1, "Thermisch", nullptr, nullptr, &unitGroupItem[5], &thermal},
      {2, "Temperatur", nullptr, nullptr, &codeSlot(6)},
  };
  const int r = menus::buildMenuTable(unitMenuBar, unitMenu, rows);
  if (r < 0) {
    // A failed creation may have left its error in the slot: it stands for no item.
    for (int *slots : {unitGroupItem.data(), unitCodeItem.data(), unitVariantItem.data()})
      for (int i = 0, n = slots == unitGroupItem.data() ? 7 : kSlots; i < n; ++i)
        if (slots[i] < 0)
          slots[i] = 0;
    return r;
  }
  unitUpdateLanguage();
  return 0;
}

int unitMenuCode(int panel, int left, int top) {
  if (unitMenuBar < 0)
    return -1;
  const int id = RunPopupMenu(unitMenuBar, unitMenu, panel, top, left, 0, 0, 0, 0);
  if (id == unitGroupItem[0] && id != 0)
    return 1;
  for (int code = 0; code < kSlots; ++code)
    if (id == unitCodeItem[static_cast<std::size_t>(code)])
      return code;
  for (int k = 0; k < 11; ++k)
    for (int v = 0; v < 15; ++v)
      if (id == variantSlot(k, v))
        return kVariantBases[k] + 128 * v;
  return -1;
}

int unitUpdateLanguage() {
  if (unitMenuBar < 0)
    return -1;
  framework::cviSetMenuCharacterSet(unitMenuBar);
  for (int g = 1; g <= 6; ++g)
    if (unitGroupItem[static_cast<std::size_t>(g)] > 0)
      framework::unitSetMenuItemText(unitMenuBar, unitGroupItem[static_cast<std::size_t>(g)], kGroupWords[g]);
  for (int code = 0; code < 256; ++code) {
    const int item = unitCodeItem[static_cast<std::size_t>(code)];
    if (item == 0)
      continue;
    char text[200] = {};
    if (unitDescription(code, text, sizeof text) > 0)
      SetMenuBarAttribute(unitMenuBar, item, ATTR_ITEM_NAME, text);
  }
  return 256;
}

void unitCloseMenu() {
  framework::unitCloseMenuBar(&unitMenuBar);
  unitMenu = -1;
}

int unitMenuBarForTests() { return unitMenuBar; }

} // namespace qxm::pavi
