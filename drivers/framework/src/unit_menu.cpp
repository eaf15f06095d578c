// The unit popup menu, built at run time, and the panel read-back of scaled values: the
// parts of the unit module that use the UI.
#include "qxm/framework/unit.h"

#include "qxm/core/words.h"
#include "qxm/framework/exports.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/ui.h"

#include <string>
#include <vector>

namespace qxm::framework {

namespace {

struct VariantItem {
  const char *label;
  const char *tag;
  int variant;
};

struct QuantityItem {
  const char *label;
  const char *tag;
  int base;
};

struct Group {
  const char *label;
  const char *tag;
  int word;
  std::vector<QuantityItem> items;
};

const std::vector<Group> &groups() {
  static const std::vector<Group> g = {
      {"elektrisch",
       "EL",
       LW(546),
       {{"Strom", "I", 5},
        {"Spannung", "U", 29},
        {"Frequenz", "F", 33},
        {"Wirkleistung", "P", 62},
        {"Blindleistung", "Q", 63},
        {"Scheinleistung", "S", 61},
        {"Wirkenergie", "E", 72},
        {"Blindenergie", "EQ", 73},
        {"Scheinenergie", "ES", 71},
        {"Kapazit\xE4t", "CAP", 25},
        {"Ladung", "LAD", 26},
        {"Leitwert", "LW", 27},
        {"Induktivit\xE4t", "IND", 28},
        {"Widerstand", "WID", 30},
        {"Voltsekunden", "VS", 66},
        {"Voltquadrat", "VV", 67},
        {"Amperesekunden", "AS", 68},
        {"Amperequadrat", "AA", 69},
        {"Amperequadratsekunden", "AAA", 70},
        {"elektr. Widerstand", "WSPE", 80},
        {"elektr. Feldst\xE4rke", "EF", 87}}},
      {"mechanisch",
       "ME",
       LW(547),
       {{"L\xE4nge", "L", 2},
        {"Fl\xE4"
         "che",
         "F", 41},
        {"Volumen", "V", 42},
        {"Winkel", "W", 9},
        {"Raumwinkel", "W", 11},
        {"Druck", "N/m2", 39}}},
      {"Bewegung",
       "BE",
       LW(734),
       {{"Geschwindigkeit", "V", 43}, {"Volumenrate", "VR", 45}, {"Beschleunigung", "A", 44}}},
      {"optisch", "OP", LW(548), {{"Beleuchtungsst\xE4rke", "LUX", 34}, {"Lichtstrom", "LM", 35}}},
      {"Thermisch",
       "TH",
       LW(549),
       {{"Temperatur", "T", 6},
        {"relative Temperatur", "RT", 23},
        {"Thermische Leitf\xE4higkeit", "TL", 50},
        {"W\xE4rmekapazit\xE4t", "WK", 51},
        {"Molare W\xE4rmekapazit\xE4t", "MW", 85}}},
      {"Material",
       "MA",
       LW(550),
       {{"Masse", "M", 3},
        {"Stoffmenge", "SM", 7},
        {"fuel efficiency", "FE", 46},
        {"moment of mass", "MM", 47},
        {"Dichte", "DI", 48},
        {"Viskosit\xE4t", "VI", 49},
        {"Molare Masse", "MOLM", 83}}},
  };
  return g;
}

struct VariantMenu {
  int base;
  std::vector<VariantItem> items;
};

const std::vector<VariantMenu> &variantMenus() {
  static const std::vector<VariantMenu> v = {
      {6,
       {{"K", "K", 0},
        {"\xB0"
         "C",
         "C", 1},
        {"\xB0"
         "F",
         "F", 2},
        {"\xB0"
         "R",
         "R", 3}}},
      {62,
       {{"W", "W", 0},
        {"J/s", "JS", 1},
        {"PS", "PS", 2},
        {"cal/s", "CS", 3},
        {"eV/s", "EV", 4},
        {"cal/h", "CH", 5},
        {"pm/s", "PM", 6}}},
      {72,
       {{"Ws", "WS", 0},
        {"J", "J", 1},
        {"PS*s", "PS", 2},
        {"cal", "CAL", 3},
        {"eV", "EV", 4},
        {"erg", "ERG", 5},
        {"btu", "BTU", 6},
        {"Wh", "WH", 7}}},
      {73, {{"Vars", "VS", 0}, {"Varh", "VH", 7}}},
      {71, {{"VAs", "VS", 0}, {"VAh", "VH", 7}}},
      {33, {{"Hz", "HZ", 0}, {"Min", "MIN", 1}, {"h", "H", 2}, {"d", "D", 3}, {"Mt", "M", 4}, {"Y", "Y", 5}}},
      {42,
       {{"m^3", "M3", 0},
        {"in^3", "M3", 1},
        {"ft^3", "M3", 2},
        {"yd^3", "M3", 3},
        {"Mi", "M3", 4},
        {"l", "M3", 5},
        {"gal(UK)", "M3", 6},
        {"gal(US)", "M3", 7},
        {"barrel", "M3", 8},
        {"bushels", "M3", 9}}},
      {45,
       {{"m^3/s", "M3", 0},
        {"in^3/s", "M3", 1},
        {"ft^3/s", "M3", 2},
        {"yd^3/s", "M3", 3},
        {"Mi", "M3", 4},
        {"l/s", "M3", 5},
        {"gal(UK)/s", "M3", 6},
        {"gal(US)/s", "M3", 7},
        {"barrel/s", "M3", 8},
        {"bushels/s", "M3", 9}}},
  };
  return v;
}

struct MenuState {
  int bar = -1;
  int menu = -1;
  int groupItems[6] = {};
  int groupMenus[6] = {};
  int baseItems[256] = {};
  struct Variant {
    int item;
    int unitCode;
  };
  std::vector<Variant> variants;
  // The language and word source the menu's texts were last given in; not worded yet
  // while worded is false. The words are the plug-in's, not a device's.
  bool worded = false;
  int wordedLanguage = 0;
  char *(*wordedSource)(int, char *, int, int) = nullptr;
};

MenuState gMenu;

// Appends an item with its tag; the item id or the UI's error.
int addItem(int menu, const char *label, const char *tag) {
  const int item = NewMenuItem(gMenu.bar, menu, label, -1, 0, nullptr, nullptr);
  if (item < 0)
    return item;
  const int rc = SetMenuBarAttribute(gMenu.bar, item, ATTR_CONSTANT_NAME, tag);
  return rc < 0 ? rc : item;
}

int buildMenu() {
  gMenu.bar = NewMenuBar(0);
  if (gMenu.bar < 0)
    return gMenu.bar;
  gMenu.menu = NewMenu(gMenu.bar, "UNIT", -1);
  if (gMenu.menu < 0)
    return gMenu.menu;
  if (unitLanguageHooks().setMenuCharacterSet)
    unitLanguageHooks().setMenuCharacterSet(gMenu.bar);
  int g = 0;
  for (const Group &group : groups()) {
    const int item = addItem(gMenu.menu, group.label, group.tag);
    if (item < 0)
      return item;
    gMenu.groupItems[g] = item;
    const int sub = NewSubMenu(gMenu.bar, item);
    if (sub < 0)
      return sub;
    gMenu.groupMenus[g++] = sub;
    for (const QuantityItem &q : group.items) {
      const int qi = addItem(sub, q.label, q.tag);
      if (qi < 0)
        return qi;
      gMenu.baseItems[q.base] = qi;
    }
  }
  for (const VariantMenu &vm : variantMenus()) {
    const int sub = NewSubMenu(gMenu.bar, gMenu.baseItems[vm.base]);
    if (sub < 0)
      return sub;
    for (const VariantItem &v : vm.items) {
      const int vi = addItem(sub, v.label, v.tag);
      if (vi < 0)
        return vi;
      gMenu.variants.push_back({vi, vm.base + v.variant * 128});
    }
  }
  return 0;
}

int setBold(std::initializer_list<int> bases, int flag) {
  int rc = 0;
  for (int base : bases) {
    rc = SetMenuBarAttribute(gMenu.bar, gMenu.baseItems[base], ATTR_ITEM_BOLD, flag);
    if (rc < 0)
      return rc;
  }
  return rc;
}

} // namespace

int unitInitMenu() {
  unitCloseMenu(); // a second start replaces the menu instead of leaking it
  return buildMenu();
}

int unitMeterBold(int flag) {
  if (gMenu.bar < 0)
    return 0;
  const int rc = setBold({26, 72, 73, 71}, flag);
  if (rc < 0)
    return rc;
  return setBold({5, 42, 45, 35, 62, 63, 61}, !flag);
}

int unitMenuCode(int panel, int left, int top) {
  if (gMenu.bar < 0)
    return -1;
  const int item = RunPopupMenu(gMenu.bar, gMenu.menu, panel, top, left, 0, 0, 0, 0);
  if (item <= 0)
    return -1;
  for (int base = 0; base < 256; ++base)
    if (gMenu.baseItems[base] == item)
      return base;
  for (const auto &v : gMenu.variants)
    if (v.item == item)
      return v.unitCode;
  return -1;
}

int unitSetMenuItemText(int item, int word) { return unitSetMenuItemText(gMenu.bar, item, word); }

int unitSetMenuItemText(int menuBar, int item, int word) {
  std::string text;
  if (!unitLanguageWord(word, text))
    return 0;
  return SetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, text);
}

void unitCloseMenuBar(int *menuBar) {
  if (*menuBar > 0)
    DiscardMenuBar(*menuBar);
  *menuBar = -1;
}

void unitUpdateLanguage() {
  if (gMenu.bar < 0)
    return;
  const auto source = unitLanguageHooks().languageString;
  if (gMenu.worded && gMenu.wordedLanguage == LanguageID && gMenu.wordedSource == source)
    return;
  if (unitLanguageHooks().setMenuCharacterSet)
    unitLanguageHooks().setMenuCharacterSet(gMenu.bar);
  int g = 0;
  for (const Group &group : groups())
    unitSetMenuItemText(gMenu.groupItems[g++], group.word);
  for (int base = 0; base < 256; ++base) {
    if (gMenu.baseItems[base] == 0)
      continue;
    char text[kUnitDescriptionSize] = {};
    unitDescription(base, text);
    if (text[0])
      SetMenuBarAttribute(gMenu.bar, gMenu.baseItems[base], ATTR_ITEM_NAME, text);
  }
  gMenu.worded = true;
  gMenu.wordedLanguage = LanguageID;
  gMenu.wordedSource = source;
}

void unitForgetLanguage() { gMenu.worded = false; }

void unitCloseMenu() {
  unitCloseMenuBar(&gMenu.bar);
  gMenu = MenuState{};
}

int unitMenuBar() { return gMenu.bar; }
int unitMenuId() { return gMenu.menu; }

int unitMenuItemOf(int unitCode) {
  unitCode &= 0x7FF;
  if (unitCode < 128 && gMenu.baseItems[unitCode])
    return gMenu.baseItems[unitCode];
  for (const auto &v : gMenu.variants)
    if (v.unitCode == unitCode)
      return v.item;
  return 0;
}

float unitGetFloatFromPanel(int panel, int valueControl, int prefixControl) {
  int step = 0;
  float value = 0;
  GetCtrlVal(panel, prefixControl, &step);
  GetCtrlVal(panel, valueControl, &value);
  return unitValueFromStep(value, step);
}

} // namespace qxm::framework
