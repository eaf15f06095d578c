// The quantity menus of the LED display page's row buttons: built anew from the catalogue at
// each opening, run at the mouse on CDISPPAR, the chosen item decoded through the registry of
// the last build.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdisplay.h"

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdisplay_menu.h"
#include "qxm/ostra/panels/cdisplay.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/display/menu.h>
#include <qxm/measurement/meastype.h>

#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = framework;

namespace {

// A header label part: a language word, or a literal text when word is 0.
struct Part {
  int word;
  const char *literal;
};
struct CodeRange {
  int first;
  int last;
};

// Recipes count from 1, and the catalogue's submenu numbers are these recipes: 1 to 11 are the
// fixed list, 12 to 23 the harmonics and 24 the last push. The number is not range-checked, so a
// new catalogue entry needs its recipe here at the same position.
const std::vector<Part> &header(int recipe) {
  // Harmonics headers: word 610, [", " 796], ": ", 199 (voltage) / 200 (current), " (Ln)".
  static const auto harm = [](bool maximum, int word, const char *phase) {
    // harm(true, LW(200), " (L2)") gives word 610, ", ", word 796, ": ", word 200, " (L2)";
    // without maximum the second and third parts are left out.
    std::vector<Part> p = {{LW(610), nullptr}};
    if (maximum)
      p.insert(p.end(), {{0, ", "}, {LW(796), nullptr}});
    p.insert(p.end(), {{0, ": "}, {word, nullptr}, {0, phase}});
    return p;
  };
  static const std::vector<std::vector<Part>> recipes = [] {
    std::vector<std::vector<Part>> r = {
        {{LW(545), nullptr}},
        {{LW(699), nullptr}},
        {{LW(675), nullptr}},
        {{LW(203), nullptr}},
        {{LW(675), nullptr}, {0, ", "}, {LW(796), nullptr}},
        {{LW(203), nullptr}, {0, ", "}, {LW(796), nullptr}},
        {{LW(843), nullptr}},
        {{LW(358), nullptr}},
        {{LW(362), nullptr}},
        {{LW(718), nullptr}},
        {{LW(621), nullptr}},
    };
    const char *const phases[] = {" (L1)", " (L2)", " (L3)"};
    // The nesting order fixes the recipe number: 12 + 6 for maximum + 3 for current + the phase
    // index. Recipe 19 is 12 + 6 + 0 + 1, so the maximum voltage of L2. The catalogue's loop over
    // n relies on this order, so changing one without the other puts wrong headers over the codes.
    for (bool maximum : {false, true})
      for (int word : {LW(199), LW(200)})
        for (const char *phase : phases)
          r.push_back(harm(maximum, word, phase));
    // Eleven fixed recipes and twelve harmonics come before it, which makes this number 24, as the
    // catalogue's last submenu expects.
    r.push_back({{LW(231), nullptr}});
    return r;
  }();
  return recipes[static_cast<std::size_t>(recipe - 1)];
}

} // namespace

// The catalogue, in menu order: submenu number (also the header recipe), variants, codes.
const std::vector<MenuSubmenu> &cdisplayMenuCatalogue(MenuKind kind) {
  using V = MenuVariant;
  // Built once and handed out by reference. The numbers 2, 7 and 8 stand twice, once for each
  // variant with the same header, and cdisplayBuildMenu keeps the entry that fits the variant
  // asked for.
  static const std::vector<MenuSubmenu> quantity = [] {
    std::vector<MenuSubmenu> c = {
        {1, V::Both, {{0x0100, 0x0130}}},
        {2, V::Led, {{0x0400, 0x042B}}},
        {2, V::Tft, {{0x3C00, 0x3C06}, {0x0407, 0x041C}, {0x3C07, 0x3C07}, {0x041E, 0x041F}, {0x0427, 0x042A}}},
        {3, V::Both, {{0x0200, 0x0207}, {0x020A, 0x0214}}},
        {4, V::Both, {{0x0300, 0x030F}}},
        {5, V::Both, {{0x0500, 0x0501}, {0x0504, 0x050E}}},
        {6, V::Both, {{0x0B00, 0x0B0B}}},
        {7, V::Led, {{0x0D00, 0x0D29}, {0x0D31, 0x0D37}, {0x0D2A, 0x0D30}}},
        {7, V::Tft, {{0x0D00, 0x0D29}, {0x3C08, 0x3C0E}}},
        {8, V::Led, {{0x0E00, 0x0E17}, {0x0E24, 0x0E2F}, {0x0E18, 0x0E23}}},
        {8, V::Tft, {{0x0E00, 0x0E17}, {0x3C0F, 0x3C1A}}},
        {9, V::Both, {{0x0700, 0x0717}}},
        {10, V::Both, {{0x0800, 0x080D}}},
        {11, V::Both, {{0x1602, 0x1606}}},
    };
    // Each harmonics submenu covers one high byte: n = 0 gives 0x2200 to 0x222F under recipe 12, n
    // = 11 gives 0x2D00 to 0x2D2F under recipe 23.
    for (int n = 0; n < 12; ++n)
      c.push_back({12 + n, V::Led, {{(0x22 + n) << 8, ((0x22 + n) << 8) + 0x2F}}});
    c.push_back({24, V::Both, {{0x3500, 0x3503}}});
    return c;
  }();
  // The shorter menus skip numbers, because a number picks the header recipe and not a position in
  // the list.
  static const std::vector<MenuSubmenu> row4 = {{1, V::Both, {{0x0100, 0x010C}, {0x0111, 0x011C}}},
                                                {4, V::Both, {{0x0300, 0x0307}}},
                                                {9, V::Both, {{0x0700, 0x0717}}},
                                                {10, V::Both, {{0x0800, 0x080D}}}};
  static const std::vector<MenuSubmenu> meter = {{9, V::Both, {{0x0700, 0x0717}}}, {10, V::Both, {{0x0800, 0x080D}}}};
  return kind == MenuKind::Quantity ? quantity : kind == MenuKind::Row4 ? row4 : meter;
}

namespace {

// ok is only ever set to false here, so the caller must start it as true.
std::string headerText(int recipe, bool &ok) {
  std::string text;
  for (const Part &p : header(recipe)) {
    if (p.word == 0) {
      text += p.literal;
      continue;
    }
    char word[fw::kLanguageTextSize];
    // One missing word fails the whole header: the parts gathered so far are dropped and the
    // caller gets an empty text with ok false.
    if (!fw::cviGetLanguageString(p.word, word, -1, 0)) {
      ok = false;
      return {};
    }
    text += word;
  }
  return text;
}

// Hands out a reference into the record, so discard can reset the handle in place and run can read
// the one the last build left.
int &barOf(DeviceConfig &r, MenuKind kind) {
  DisplayMenus &m = r.displayState.menus;
  return kind == MenuKind::Meter ? m.meterBar : kind == MenuKind::Row4 ? m.row4Bar : m.quantityBar;
}
int &menuOf(DeviceConfig &r, MenuKind kind) {
  DisplayMenus &m = r.displayState.menus;
  return kind == MenuKind::Meter ? m.meterMenu : kind == MenuKind::Row4 ? m.row4Menu : m.quantityMenu;
}

// Safe to repeat: only a handle above 0 is discarded, and both handles then become -1, so a second
// call finds nothing to free.
void discard(DeviceConfig &r, MenuKind kind) {
  int &bar = barOf(r, kind);
  if (bar > 0)
    DiscardMenuBar(bar);
  bar = -1;
  menuOf(r, kind) = -1;
}

} // namespace

// The old menu goes first, and with it the registry, since item ids of a discarded bar mean
// nothing in the new one. Quantity and Row4 share one registry and one none item, so building
// either ends the decoding of the other; Meter has its own registry and no none item.
int cdisplayBuildMenu(DeviceConfig &r, MenuKind kind, MenuVariant variant, int current) {
  discard(r, kind);
  DisplayMenus &m = r.displayState.menus;
  auto &registry = kind == MenuKind::Meter ? m.meterItems : m.items;
  registry.clear();
  if (kind != MenuKind::Meter)
    m.noneItem = 0;
  std::vector<display::MenuRow> rows;
  for (const MenuSubmenu &s : cdisplayMenuCatalogue(kind))
    if (s.variant == MenuVariant::Both || s.variant == variant)
      rows.push_back({[number = s.number](std::string &text) {
                        bool ok = true;
                        text = headerText(number, ok);
                        return ok;
                      },
                      nullptr, s.codes});
  const MeasConfig config = ostraMeasConfig(r);
  display::MenuBuild build;
  if (kind != MenuKind::Meter) {
    build.noneWord = LW(124);
    build.noneItem = &m.noneItem;
  }
  // A code is offered only when the device's configuration allows it and the table of measurement
  // types knows it.
  build.offered = [&](int code) {
    return meastypeIsValid(config, code) && meastypeGetBasicMeasType(r.p.mean.meanTypes, code);
  };
  // The short type string is looked up only for a code without a catalogue name; displayMenuLabel
  // gets both texts and the code, one of the texts being empty.
  build.label = [&](int code) {
    std::string name, symbol;
    meastypeGetMeasTypeName(r.p.mean.meanTypes, code, name);
    if (name.empty())
      meastypeGetTypeStr(config, code, symbol);
    return display::displayMenuLabel(name, symbol, code);
  };
  // Fills the registry that cdisplayMenuCode searches later, one pair of item id and code for each
  // call.
  build.store = [&registry](int item, int code) { registry.emplace_back(item, code); };
  build.current = current;
  return display::displayBuildMenu(barOf(r, kind), menuOf(r, kind), rows, build);
}

int cdisplayMenuCode(const DeviceConfig &r, MenuKind kind, int item, int current) {
  const DisplayMenus &m = r.displayState.menus;
  // noneItem is 0 when the last build made no such item, so item must be above 0 first; otherwise
  // an empty choice of 0 would read as the none item and clear the code.
  if (kind != MenuKind::Meter && item > 0 && item == m.noneItem)
    return 0;
  for (const auto &[id, code] : kind == MenuKind::Meter ? m.meterItems : m.items)
    if (id == item)
      return code;
  // An id the last build did not make is no choice: the code stays.
  return current;
}

namespace {

int run(DeviceConfig &r, MenuKind kind, int current) {
  cdisplayBuildMenu(r, kind, MenuVariant::Led, current);
  const int bar = barOf(r, kind);
  // Without a bar there is nothing to run, and the caller keeps its present code.
  if (bar <= 0)
    return current;
  // Set by the menu run when the device is removed meanwhile. It must be tested before r is read
  // again, which is why it stands ahead of the decoding.
  bool gone = false;
  const int item = ostraRunMenuAtMouse(r, bar, menuOf(r, kind), r.panels[PNL_CDISPPAR], &gone);
  if (gone)
    return current; // the device went while the menu was open: its caller looks again
  // An item of 0 or less means nothing was picked and leaves the code unchanged.
  return item > 0 ? cdisplayMenuCode(r, kind, item, current) : current;
}

} // namespace

int cdisplayGetMenuMeasType(DeviceConfig &r, int current) { return run(r, MenuKind::Quantity, current); }
int cdisplayGetMenuRow4Type(DeviceConfig &r, int current) { return run(r, MenuKind::Row4, current); }
int cdisplayGetMenuMeterType(DeviceConfig &r, int current) { return run(r, MenuKind::Meter, current); }

// Frees the menus of the three kinds; kinds that were never built hold no bar above 0 and are only
// reset to -1.
void cdisplayDiscardMenu(DeviceConfig &r) {
  discard(r, MenuKind::Meter);
  discard(r, MenuKind::Row4);
  discard(r, MenuKind::Quantity);
}

} // namespace qxm::ostra
