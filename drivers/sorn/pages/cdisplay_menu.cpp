// The quantity menus of the display-parameter page's row buttons: the measured-type menu of
// rows 1-3 and the row-4 menu (one shared bar), the meter menu of row 4's meter; built anew at
// each opening from what the device offers, run at the mouse on CDISPPAR.
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/display/block.h>
#include <qxm/display/menu.h>
#include <qxm/panels/display_pages.h>
#include <qxm/ui/ui.h>

#include <string>
#include <vector>

#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdisplay.h"

namespace qxm::sorn {

namespace fw = framework;
namespace od = display;

namespace {

constexpr int kBasic = 0x100;
constexpr int kMean = 0xE00;
constexpr int kMeter = 0x800;

enum class Menu { Rows, Row4, Meter };

// The constant names of the entries: basic quantities by index, mean values by their menu
// groups (mean, trend, minimum, maximum), meters by number.
const char *basicName(int index) {
  static const char *const names[] = {"U",   "U1N", "U2N", "U3N", "U12", "U23",    "U31",    "UNE", "I",  "I1",  "I2",
                                      "I3",  "IN",  "P",   "P1",  "P2",  "P3",     "Q",      "Q1",  "Q2", "Q3",  "S",
                                      "S1",  "S2",  "S3",  "F",   "PF",  "PF1",    "PF2",    "PF3", "QF", "QF1", "QF2",
                                      "QF3", "LF",  "LF1", "LF2", "LF3", "U_MEAN", "I_MEAN", "",    "IB", "IB1", "IB2",
                                      "IB3", "",    "",    "",    "",    "UF12",   "UF23",   "UF31"};
  return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "";
}

const char *constantName(int code) {
  static const std::vector<std::string> means = [] {
    std::vector<std::string> n(kDisplayMeanSlots);
    for (int k = 0; k < 12; ++k) {
      n[static_cast<std::size_t>(k)] = "M" + std::to_string(k + 1);
      n[static_cast<std::size_t>(12 + k)] = "TR_" + std::to_string(k + 1);
      n[static_cast<std::size_t>(24 + k)] = "M" + std::to_string(k + 1) + "_MAX_VAL";
      n[static_cast<std::size_t>(36 + k)] = "M" + std::to_string(k + 1) + "_MIN_VAL";
    }
    return n;
  }();
  static const std::vector<std::string> meters = [] {
    std::vector<std::string> n(kDisplayMeterSlots);
    for (int k = 0; k < kDisplayMeterSlots; ++k)
      n[static_cast<std::size_t>(k)] = "CNTR_IO" + std::to_string(k + 1);
    return n;
  }();
  const int index = code & 0xFF;
  switch (code >> 8) {
  case kBasic >> 8: return basicName(index);
  case kMean >> 8: return index < kDisplayMeanSlots ? means[static_cast<std::size_t>(index)].c_str() : "";
  case kMeter >> 8: return index < kDisplayMeterSlots ? meters[static_cast<std::size_t>(index)].c_str() : "";
  default: return "";
  }
}

// A header of one language word.
std::function<bool(std::string &)> word(int w) {
  return [w](std::string &text) {
    char buffer[fw::kLanguageTextSize];
    if (!fw::cviGetLanguageString(w, buffer, -1, 0))
      return false;
    text = buffer;
    return true;
  };
}

int &barOf(DisplayMenus &m, Menu menu) { return menu == Menu::Meter ? m.meterMenuBar : m.dispMenuBar; }
int &menuOf(DisplayMenus &m, Menu menu) { return menu == Menu::Meter ? m.meterMenu : m.dispMenu; }

// The menu of its kind, anew: the previous bar discarded, every slot -1.
int build(DeviceConfig &r, Menu menu, int current) {
  DisplayMenus &m = r.dispState.menus;
  int &bar = barOf(m, menu);
  if (bar > 0)
    DiscardMenuBar(bar);
  bar = menuOf(m, menu) = -1;
  std::vector<od::MenuRow> rows;
  od::MenuBuild b;
  if (menu == Menu::Meter) {
    m.meterGroupItem = m.meterSubMenu = -1;
    m.meterItems.fill(-1);
    rows.push_back({word(LW(2262)), "M32", {{kMeter, kMeter + 31}}, &m.meterGroupItem, &m.meterSubMenu});
  } else {
    m.dispNoneItem = m.dispBaseGroupItem = m.dispBaseSubMenu = m.dispMeanGroupItem = m.dispMeanSubMenu = -1;
    m.dispBaseItems.fill(-1);
    m.dispMeanItems.fill(-1);
    b.noneWord = LW(124);
    b.noneConstant = "N";
    b.noneItem = &m.dispNoneItem;
    if (menu == Menu::Row4) {
      rows.push_back({word(LW(545)), "M1", {{0x100, 0x118}}, &m.dispBaseGroupItem, &m.dispBaseSubMenu});
    } else {
      rows.push_back({word(LW(545)),
                      "M1",
                      {{0x100, 0x10C}, {0x129, 0x12C}, {0x10D, 0x125}, {0x126, 0x127}, {0x131, 0x133}},
                      &m.dispBaseGroupItem,
                      &m.dispBaseSubMenu});
      rows.push_back({word(LW(358)),
                      "M8",
                      {{0xE00, 0xE17}, {0xE24, 0xE2F}, {0xE18, 0xE23}},
                      &m.dispMeanGroupItem,
                      &m.dispMeanSubMenu});
    }
  }
  const MeasTypeView v = meastypeView(r);
  const std::uint16_t *means = r.p.mean.meanType;
  b.offered = [&v, means](int code) { return meastypeIsValid(v, code) && meastypeGetBasicMeasType(means, code) != 0; };
  b.label = [&v, means](int code) {
    std::string name, symbol;
    meastypeGetMeasTypeName(means, code, name);
    if (name.empty())
      meastypeGetTypeStr(v, code, symbol);
    return od::displayMenuLabel(name, symbol, code);
  };
  b.constantName = constantName;
  b.store = [&m](int item, int code) {
    const std::size_t index = static_cast<std::size_t>(code & 0xFF);
    switch (code >> 8) {
    case kBasic >> 8: m.dispBaseItems[index] = item; break;
    case kMean >> 8: m.dispMeanItems[index] = item; break;
    case kMeter >> 8: m.meterItems[index] = item; break;
    default: break;
    }
  };
  b.current = current;
  return od::displayBuildMenu(bar, menuOf(m, menu), rows, b);
}

int rowCode(const DisplayMenus &m, int item) {
  if (item <= 0)
    return 0;
  if (item == m.dispNoneItem)
    return 0;
  for (int i = 0; i < kDisplayBaseSlots; ++i)
    if (m.dispBaseItems[static_cast<std::size_t>(i)] == item)
      return kBasic + i;
  for (int i = 0; i < kDisplayMeanSlots; ++i)
    if (m.dispMeanItems[static_cast<std::size_t>(i)] == item)
      return kMean + i;
  return 0;
}

// Builds the menu with start checked, pops it up at the mouse on CDISPPAR: the chosen code,
// start when nothing was chosen, no menu could be built, or the device went meanwhile.
int run(DeviceConfig &r, Menu menu, int start) {
  build(r, menu, start);
  const DisplayMenus &m = r.dispState.menus;
  const int bar = menu == Menu::Meter ? m.meterMenuBar : m.dispMenuBar;
  const int panel = r.panel(SLOT_CDISPPAR);
  if (bar <= 0 || panel <= 0)
    return start;
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  GetRelativeMouseState(panel, 0, &x, &y, &left, &right, &keys);
  const int addr = utilsGetDevAddr(r);
  const int item = RunPopupMenu(bar, menu == Menu::Meter ? m.meterMenu : m.dispMenu, panel, y, x, 0, 0, 0, 0);
  if (devGetConfigFromAddr(addr) != &r || item < 1)
    return start;
  return menu == Menu::Meter ? cdisplayGetMeterTypeFromMenu(r, item) : cdisplayGetMeasTypeFromMenu(r, item);
}

} // namespace

int cdisplayInitMenu(DeviceConfig &r, int current) { return build(r, Menu::Rows, current); }
int cdisplayInitRow4Menu(DeviceConfig &r, int current) { return build(r, Menu::Row4, current); }
int cdisplayInitMeterMenu(DeviceConfig &r, int current) { return build(r, Menu::Meter, current); }

int cdisplayGetMeasTypeFromMenu(const DeviceConfig &r, int item) { return rowCode(r.dispState.menus, item); }
int cdisplayGetRow4TypeFromMenu(const DeviceConfig &r, int item) { return rowCode(r.dispState.menus, item); }
int cdisplayGetMeterTypeFromMenu(const DeviceConfig &r, int item) {
  const DisplayMenus &m = r.dispState.menus;
  for (int i = 0; item > 0 && i < kDisplayMeterSlots; ++i)
    if (m.meterItems[static_cast<std::size_t>(i)] == item)
      return kMeter + i;
  return 0;
}

void cdisplayGetMenuMeasType(DeviceConfig &r, std::uint16_t *rowTable, int page) {
  if (page < 0 || page >= ostra::kUserPages)
    return;
  const int addr = utilsGetDevAddr(r);
  const int code = run(r, Menu::Rows, rowTable[page]);
  if (devGetConfigFromAddr(addr) == &r)
    rowTable[page] = static_cast<std::uint16_t>(code);
}

int cdisplayGetMenuRow4Type(DeviceConfig &r) {
  return run(r, Menu::Row4, r.p.display.line4[cdisplayGetUserPageIndex(r)]);
}

int cdisplayGetMenuMeterType(DeviceConfig &r) { return run(r, Menu::Meter, r.p.display.line4Meter); }

void cdisplayCheckForInputMenu(DeviceConfig &r, int control) {
  if (control <= 0 || r.panel(SLOT_CDISPPAR) <= 0)
    return;
  const int page = cdisplayGetUserPageIndex(r);
  SornDisplayPars &d = r.p.display;
  // The menus run the event loop: the device may go meanwhile, its record with it.
  const int addr = utilsGetDevAddr(r);
  const auto kept = [&r, addr] { return devGetConfigFromAddr(addr) == &r; };
  std::uint16_t *const rows[3] = {d.line1, d.line2, d.line3};
  const int buttons[3] = {CDISPPAR_LINE1, CDISPPAR_LINE2, CDISPPAR_LINE3};
  for (int n = 0; n < 3; ++n)
    if (control == buttons[n]) {
      cdisplayGetMenuMeasType(r, rows[n], page);
      if (!kept())
        return;
      cdisplayCheckLimits(r);
      cdisplaySetConfigToPanel(r);
      return;
    }
  if (control == CDISPPAR_LINE4) {
    const int code = cdisplayGetMenuRow4Type(r);
    if (!kept())
      return;
    d.line4[page] = static_cast<std::uint16_t>(code);
    // Row 4 may have been the preferred page's last: the index moves now, as the next check
    // would move it, so that the set saved is the set a load gives back.
    display::displayFollowFilledPages(d);
  } else if (control == CDISPPAR_LINE4M) {
    const int code = cdisplayGetMenuMeterType(r);
    if (!kept())
      return;
    d.line4Meter = static_cast<std::uint16_t>(code);
    cdisplayCheckLimits(r);
    cdisplaySetConfigToPanel(r);
  }
}

void cdisplayDiscardMenu(DeviceConfig &r) {
  DisplayMenus &m = r.dispState.menus;
  for (int *bar : {&m.meterMenuBar, &m.dispMenuBar})
    if (*bar > 0)
      DiscardMenuBar(*bar);
  m.meterMenuBar = m.meterMenu = m.dispMenuBar = m.dispMenu = -1;
}

} // namespace qxm::sorn
