// The float register map: 60 slot bytes in the record, on CFLOAT with the quantity popup, in
// the parameter image and in registers 4440-4469, and their symbols for the printout.
#include <qxm/commonui/lang.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cregister.h"
#include "qxm/sorn/panels/cled.h"

namespace qxm::sorn {

namespace fw = framework;

namespace {

constexpr std::uint8_t kUnused = 0xFF;
constexpr int kBasic = 0x100;
constexpr int kMenuLast = 48; // the menu offers 256-304
constexpr int kFirstRow = 40700;
constexpr int kHelpList = 2165;
// What the longest printout text needs (60 symbols); the host gives 3000 bytes.
constexpr std::size_t kParamTextSize = 1000;

int page(const DeviceConfig &r) { return r.panel(SLOT_CFLOAT) > 0 && CFLOAT_MEASTYPES > 0 ? r.panel(SLOT_CFLOAT) : 0; }

// The constant names of the menu's quantity items, by index (code 256 + index).
// A slot byte above the last basic quantity names none in any network form or firmware: it is
// the device's own, kept and written back as read, and shown by its code.
bool namesNoQuantity(std::uint8_t byte) { return byte != kUnused && byte > kMenuLast; }

std::string codeText(int code) { return "(" + std::to_string(code) + ")"; }

const char *itemName(int, int index) {
  static const char *const kItemNames[kMenuLast + 1] = {
      "U",  "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",   "I1",  "I2",  "I3",  "IN",
      "P",  "P1",  "P2",  "P3",  "Q",   "Q1",  "Q2",  "Q3",  "S",   "S1",  "S2",  "S3",  "F",
      "PF", "PF1", "PF2", "PF3", "QF",  "QF1", "QF2", "QF3", "LF",  "LF1", "LF2", "LF3", "UM",
      "IM", "IMS", "IB",  "IB1", "IB2", "IB3", "BS",  "BS1", "BS2", "BS3"};
  return index >= 0 && index <= kMenuLast ? kItemNames[index] : "";
}

} // namespace

std::string cregisterUnnamedText(int code) {
  const bool unnamed =
      code >= kBasic && code < kBasic + kUnused && namesNoQuantity(static_cast<std::uint8_t>(code - kBasic));
  return unnamed ? codeText(code) : std::string();
}

void cregisterSetDefaultValue(DeviceConfig &r) {
  std::memset(r.p.floatMap.floatMap, kUnused, kFloatSlots);
  r.floatPage.floatSelectedRow = -1;
}

int cregisterGetMeasType(const DeviceConfig &r, int n) {
  if (n < 0 || n >= kFloatSlots || r.p.floatMap.floatMap[n] == kUnused)
    return 0;
  return kBasic + r.p.floatMap.floatMap[n];
}

int cregisterSetMeasType(DeviceConfig &r, int n, int code) {
  // A code of another group would be stored as a basic quantity: only 0 and 256-510 fit.
  if (n < 0 || n >= kFloatSlots || (code != 0 && (code < kBasic || code >= kBasic + kUnused)))
    return -1;
  r.p.floatMap.floatMap[n] = code == 0 ? kUnused : static_cast<std::uint8_t>(code - kBasic);
  return 0;
}

void cregisterCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("cregisterCheckLimits");
  const MeasTypeView v = meastypeView(r);
  for (int n = 0; n < kFloatSlots; ++n)
    if (!namesNoQuantity(r.p.floatMap.floatMap[n]) && !meastypeIsValid(v, cregisterGetMeasType(r, n)))
      r.p.floatMap.floatMap[n] = kUnused;
}

int cfloatGetUnitCode(const DeviceConfig &r, int code) { return cfloatGetUnitCode(meastypeView(r), code); }

int cfloatGetUnitCode(const MeasTypeView &v, int code) {
  return (meastypeGetUnitCode(v, code) | meastypeGetUnitVorsatz(v, code)) & 0xFFFF;
}

void cfloatSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  if (image)
    std::memcpy(image, r.p.floatMap.floatMap, kFloatSlots);
}

void cfloatGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (image)
    std::memcpy(r.p.floatMap.floatMap, image, kFloatSlots);
}

int cfloatReadData(DeviceConfig &r) {
  SornFloatMap map{};
  const int rc = configReadBlock(utilsGetDevAddr(r), kFloatRegister, kFloatRegisters, map);
  if (rc >= 0) {
    cfloatGetParsFromBuffer(r, map.floatMap);
    cregisterCheckLimits(r);
  }
  return rc;
}

int cfloatWriteData(DeviceConfig &r) {
  if (cdevinfoHasProfibusMaster(r))
    return 0;
  SornFloatMap map{};
  cfloatSetParsToBuffer(r, map.floatMap);
  return configWriteBlock(utilsGetDevAddr(r), kFloatRegister, kFloatRegisters, map);
}

// ---- the quantity menu ----

const page_rules::QuantityMenuLayout &cregisterMenuLayout() {
  static const page_rules::QuantityMenuLayout layout{{{1, LW(545), kFloatMenuSlots, "M1"}}, itemName};
  return layout;
}

int cregisterInitMenu(DeviceConfig &r, int current) {
  const MeasTypeView v = meastypeView(r);
  page_rules::QuantityMenuRules rules;
  rules.offered = [&](int code) {
    return code - kBasic <= kMenuLast && meastypeIsValid(v, code) &&
           meastypeGetBasicMeasType(r.p.mean.meanType, code) != 0;
  };
  // An empty label would make a separator: the symbol, then the code, stand in for a name.
  rules.name = [&](int code) {
    std::string name, symbol;
    meastypeGetMeasTypeName(r.p.mean.meanType, code, name);
    if (name.empty())
      meastypeGetTypeStr(v, code, symbol);
    return !name.empty() ? name : !symbol.empty() ? symbol : std::to_string(code);
  };
  rules.constantNames = true;
  rules.current = current;
  return page_rules::quantityMenuBuild(cregisterMenuLayout(), r.floatPage.menu, rules);
}

int cregisterGetMeasTypeFromMenu(const DeviceConfig &r, int item) {
  return page_rules::quantityMenuChoice(cregisterMenuLayout(), r.floatPage.menu, item);
}

int cregisterRunMeasTypePopupMenu(DeviceConfig &r, int n) {
  const int built = cregisterInitMenu(r, cregisterGetMeasType(r, n));
  const page_rules::QuantityMenu &m = r.floatPage.menu;
  if (m.menuBar < 0)
    return built < 0 ? built : -1;
  const int p = r.panel(SLOT_CFLOAT);
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  GetRelativeMouseState(p, 0, &x, &y, &left, &right, &keys);
  // The menu runs the event loop: the device may go meanwhile, its record with it.
  const int addr = utilsGetDevAddr(r);
  const int item = RunPopupMenu(m.menuBar, m.menu, p, y, x, 0, 0, 0, 0);
  DeviceConfig *again = devGetConfigFromAddr(addr);
  if (again != &r)
    return 0;
  const int code = cregisterGetMeasTypeFromMenu(r, item);
  if (code >= 0)
    cregisterSetMeasType(r, n, code);
  return item;
}

// ---- the page ----

void cfloatSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("cfloatSetConfigToPanel");
  const int p = page(r);
  if (!p)
    return;
  ClearListCtrl(p, CFLOAT_MEASTYPES);
  commonui::cviSetCharacterSet(p, CFLOAT_MEASTYPES, fw::GetCharacterSetID());
  const MeasTypeView v = meastypeView(r);
  for (int n = 0; n < kFloatSlots; ++n) {
    char text[256];
    std::snprintf(text, sizeof text, "%d   ", kFirstRow + 2 * n);
    fw::ListCtrlAppendVLine(text, sizeof text);
    const int code = cregisterGetMeasType(r, n);
    int value = 0;
    std::string name;
    if (namesNoQuantity(r.p.floatMap.floatMap[n])) {
      name = codeText(code);
      value = code;
    } else if (meastypeIsValid(v, code)) {
      meastypeGetMeasTypeName(r.p.mean.meanType, code, name);
      value = code;
    }
    std::strncat(text, name.c_str(), sizeof text - std::strlen(text) - 1);
    InsertListItem(p, CFLOAT_MEASTYPES, n, text, static_cast<unsigned short>(value));
  }
  if (r.floatPage.floatSelectedRow >= 0)
    SetCtrlIndex(p, CFLOAT_MEASTYPES, r.floatPage.floatSelectedRow);
}

void cfloatGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (!p || control <= 0 || control != CFLOAT_MEASTYPES)
    return;
  int row = -1;
  if (GetCtrlIndex(p, CFLOAT_MEASTYPES, &row) < 0 || row < 0 || row >= kFloatSlots)
    return;
  const int addr = utilsGetDevAddr(r);
  cregisterRunMeasTypePopupMenu(r, row);
  if (devGetConfigFromAddr(addr) == &r)
    r.floatPage.floatSelectedRow = row; // also after a cancelled popup
}

int cfloatHelp(int event, int eventData1, int eventData2, int control) {
  return control > 0 && control == CFLOAT_MEASTYPES ? fw::HelpEvent(event, eventData1, eventData2, kHelpList) : 0;
}

void cregisterUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  fw::cviSetLangIdCtrlValue(p, CFLOAT_STRMEASVAL, LW(545), -1, 0);
  cfloatSetConfigToPanel(r);
}

int cregisterGetMeasTypeString(const DeviceConfig &r, const std::uint16_t *list, int index, int count, char *text) {
  text[0] = '\0';
  const MeasTypeView v = meastypeView(r);
  return devinfo::cdevinfoGetBufferDescription(
      list, index, count, text, kParamTextSize, [&v](int code, std::string &symbol) {
        if (code == 0) {
          symbol = "---";
          return true;
        }
        if (code >= kBasic && code < kBasic + kUnused && namesNoQuantity(static_cast<std::uint8_t>(code - kBasic))) {
          symbol = codeText(code);
          return true;
        }
        return meastypeGetTypeStr(v, code, symbol);
      });
}

int cfloatGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  S[0] = '\0';
  if (index != 1)
    return 0;
  std::uint16_t list[kFloatSlots];
  for (int n = 0; n < kFloatSlots; ++n)
    list[n] = static_cast<std::uint16_t>(cregisterGetMeasType(r, n));
  cregisterGetMeasTypeString(r, list, subIndex, kFloatSlots, S);
  return 0;
}

} // namespace qxm::sorn
