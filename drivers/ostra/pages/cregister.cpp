// The register maps: which quantity sits in each register of the 16-bit and float images, and
// the 16-bit rows' scale factors; their transfers, checks, buffer rows, parameter texts, the
// pages C16BIT and CFLOAT and the quantity menu.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/pages/printtext.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/quantity_menu.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cregister.h"

#include <qxm/core/number_text.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/ui/ui.h"

namespace qxm::ostra {
using namespace qxm::measurement;
namespace fw = qxm::framework;

namespace {

// Keeps a quantity code for each of 20 rows of the 16-bit map and 60 rows of the float map, and
// carries them between device, buffer, panels and printout. A 16-bit row also has a factor: its
// register value is the quantity's nominal value times that factor, rounded and held to the signed
// 16-bit range. The code works this both ways, so a typed register value gives the factor back.
// Both maps use one quantity menu, and the record can go while it is open, so callers must look at
// its result before touching r again.
constexpr int kRows16 = 20;
constexpr int kFloatRows = 60;
constexpr int kHelp16 = 1884, kHelpFloat = 1885;

int page16(const DeviceConfig &r) { return r.panels[PNL_C16BIT]; }
int pageFloat(const DeviceConfig &r) { return r.panels[PNL_CFLOAT]; }

// An empty row (code 0) has the nominal value 0, so code that divides by the result has to deal
// with zero first.
float nominalOf(const MeasConfig &config, int code) {
  return code == 0 ? 0.0f : static_cast<float>(meastypeGetNennVal(config, code, 0));
}

// Row 0..19 of a quantity button or register numeric, -1 for other controls.
int rowOfControl(int control, int *C16bitRow::*member) {
  // The member pointer picks the column to search. Ids of 0 or below are turned away here, so they
  // cannot match a row whose own id is 0.
  if (control <= 0)
    return -1;
  for (int n = 0; n < kRows16; ++n)
    if (*(c16bitRow(n).*member) == control)
      return n;
  return -1;
}

void symbols(const DeviceConfig &r, const std::uint16_t *codes, int element, int count, char *text) {
  // An element past the end leaves text as it was; the callers have already made it empty.
  if (element >= count)
    return;
  cdevinfoGetBufferDescription(r, codes, element, count, text, kParamTextCapacity);
}

} // namespace

// ---- defaults and check ----

void c16bitSetDefaultValue(DeviceConfig &r) { r.p.map16 = c16bitDefaultValues; }
void cfloatSetDefaultValue(DeviceConfig &r) { r.p.mapFloat = cfloatDefaultValues; }
void cregisterSetDefaultValue(DeviceConfig &r) {
  c16bitSetDefaultValue(r);
  cfloatSetDefaultValue(r);
  // -1 stands for no selected row, and cfloatSetConfigToPanel then sets no list index.
  r.selectedFloatRow = -1;
}

int c16bitRegisterValue(float p) {
  if (!std::isfinite(p))
    return 0;
  // The cast below cuts towards zero, so half is added away from zero first: 2.5 becomes 3.0 and
  // gives 3, -2.5 becomes -3.0 and gives -3.
  const float rounded = p < 0.0f ? p - 0.5f : p + 0.5f;
  // Saturated, not wrapped: a factor beyond the range shows its end until the check cuts it.
  if (rounded <= -32768.0f)
    return -32768;
  if (rounded >= 32767.0f)
    return 32767;
  return static_cast<int>(rounded);
}

void c16bitCheckEntries(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  Reg16Pars &m = r.p.map16;
  for (int n = 0; n < kRows16; ++n) {
    // Runs before c16bitLimitFactor: an unknown code becomes 0 here, so the row has the nominal
    // value 0 there and its factor is left alone. A NaN factor must also go here, as it would fail
    // both range comparisons there and stay.
    if (!meastypeIsValid(config, m.quantity[n]))
      m.quantity[n] = 0;
    // A non-finite factor (from a file or the device) falls back to the default.
    if (!std::isfinite(m.factor[n]))
      m.factor[n] = 0.0f;
  }
}

void c16bitLimitFactor(DeviceConfig &r, int row) {
  const MeasConfig config = ostraMeasConfig(r);
  Reg16Pars &m = r.p.map16;
  // A negative row means all rows, otherwise the loop runs for that row alone; a row of 20 or more
  // gives no pass.
  for (int n = row < 0 ? 0 : row; n < (row < 0 ? kRows16 : std::min(row + 1, kRows16)); ++n) {
    const float nominal = nominalOf(config, m.quantity[n]);
    const float p = m.factor[n] * nominal;
    // With nominal 400 and factor 100 the product is 40000, so the factor becomes 32767 / 400 =
    // 81.9175. A nominal value of 0 cannot reach either division, because the product is then 0 or
    // NaN and both comparisons fail.
    if (p > 32767.0f)
      m.factor[n] = 32767.0f / nominal;
    if (p < -32768.0f)
      m.factor[n] = -32768.0f / nominal;
  }
}

// Cuts the factors of all rows, unlike c16bitReadData, which runs c16bitCheckEntries alone and so
// keeps a device's large factors.
void c16bitCheckLimits(DeviceConfig &r) {
  c16bitCheckEntries(r);
  c16bitLimitFactor(r, -1);
}

void cfloatCheckLimits(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  for (std::uint16_t &code : r.p.mapFloat.quantity)
    if (!meastypeIsValid(config, code))
      code = 0;
}

void cregisterCheckLimits(DeviceConfig &r) {
  c16bitCheckLimits(r);
  cfloatCheckLimits(r);
}

// Keeps the register values on the panel and fits the factors to the present nominal values: 10000
// shown at nominal 400 gives 25. It has to run before c16bitSetConfigToPanel, which overwrites
// those register values from the old factors. A row with nominal value 0 gets the factor 1.
void c16bitRecalcScaledValue(DeviceConfig &r) {
  const int p = page16(r);
  if (p <= 0)
    return;
  const MeasConfig config = ostraMeasConfig(r);
  for (int n = 0; n < kRows16; ++n) {
    short shown = 0;
    GetCtrlVal(p, *c16bitRow(n).reg, &shown);
    const float nominal = nominalOf(config, r.p.map16.quantity[n]);
    r.p.map16.factor[n] = nominal == 0.0f ? 1.0f : static_cast<float>(shown) / nominal;
  }
}

// ---- transfers and buffer rows ----

int c16bitReadData(DeviceConfig &r) { return configReadBlock(r, 3300, r.p.map16, c16bitCheckEntries); }
int cfloatReadData(DeviceConfig &r) { return configReadBlock(r, 3400, r.p.mapFloat, cfloatCheckLimits); }
int c16bitWriteData(DeviceConfig &r) {
  // The length is counted in 16-bit registers, hence the size in bytes divided by 2.
  return configWriteData(utilsGetCurrentDeviceAddr(r), 3300, sizeof(Reg16Pars) / 2, &r.p.map16);
}
int cfloatWriteData(DeviceConfig &r) {
  // With a Profibus master the float map is not sent, and the result is 0.
  if (cdevinfoHasProfibusMaster(r))
    return 0;
  return configWriteData(utilsGetCurrentDeviceAddr(r), 3400, sizeof(FloatRegPars) / 2, &r.p.mapFloat);
}

void c16bitSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.map16, b); }
void c16bitGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { pageBlockFromBuffer(r.p.map16, b); }
void cfloatSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.mapFloat, b); }
void cfloatGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { pageBlockFromBuffer(r.p.mapFloat, b); }

// ---- pages ----

int c16bitSetConfigToPanel(DeviceConfig &r) {
  const int p = page16(r);
  if (p <= 0)
    return 0;
  const MeasConfig config = ostraMeasConfig(r);
  for (int n = 0; n < kRows16; ++n) {
    const C16bitRow &row = c16bitRow(n);
    const int code = r.p.map16.quantity[n];
    const float factor = r.p.map16.factor[n];
    meastypeSetStringControlValue(config, p, *row.strMeas, code);
    SetCtrlVal(p, *row.gain, factor);
    const float nominal = nominalOf(config, code);
    char value[32] = "", unit[fw::kUnitTextSize] = "";
    // A row without a valid quantity keeps both texts empty, which clears what the fields showed
    // before. The unit code comes from the same call as the scaled number, so the unit text can be
    // made only after it.
    if (meastypeIsValid(config, code)) {
      int unitCode = 0;
      std::snprintf(value, sizeof value, "%7.3f", static_cast<double>(cmeasSetScaledVal(r, nominal, code, &unitCode)));
      fw::unitString(unitCode, unit);
    }
    SetCtrlVal(p, *row.refVal, value);
    SetCtrlVal(p, *row.unit, unit);
    // Uses the unscaled nominal value, not the number shown as reference: nominal 230 with factor
    // 100 gives 23000. The result of c16bitRegisterValue fits a short, so the cast loses nothing.
    SetCtrlVal(p, *row.reg, static_cast<short>(c16bitRegisterValue(nominal * factor)));
  }
  return 0;
}

int cfloatSetConfigToPanel(DeviceConfig &r) {
  const int p = pageFloat(r);
  if (p <= 0)
    return 0;
  const MeasConfig config = ostraMeasConfig(r);
  ClearListCtrl(p, CFLOAT_MEASTYPES);
  SetCtrlAttribute(p, CFLOAT_MEASTYPES, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (int k = 0; k < kFloatRows; ++k) {
    const int code = r.p.mapFloat.quantity[k];
    const bool valid = meastypeIsValid(config, code) != 0;
    char text[300];
    // A float fills two 16-bit registers, so the addresses go up by 2: row 0 shows 41840, row 1
    // 41842 and row 59 41958.
    std::snprintf(text, sizeof text, "%d   ", 41840 + 2 * k);
    fw::ListCtrlAppendVLine(text, sizeof text);
    std::string name;
    // strncat adds its terminator beyond the given count, hence the 1 taken off the room left. An
    // invalid code shows its address alone and is listed with the value 0.
    if (valid && meastypeGetMeasTypeName(config.mean.meanTypes, code, name))
      std::strncat(text, name.c_str(), sizeof text - std::strlen(text) - 1);
    InsertListItem(p, CFLOAT_MEASTYPES, -1, text, valid ? code : 0);
  }
  // Clearing the list dropped its selection, so the remembered row is selected again after the
  // refill.
  if (r.selectedFloatRow >= 0)
    SetCtrlIndex(p, CFLOAT_MEASTYPES, r.selectedFloatRow);
  return 0;
}

void c16bitGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page16(r);
  if (p <= 0)
    return;
  // The factor fields are read first, so that a typed register value can then replace the factor
  // of its own row; in the other order the old field would undo it.
  for (int n = 0; n < kRows16; ++n)
    GetCtrlVal(p, *c16bitRow(n).gain, &r.p.map16.factor[n]);
  // A typed register value sets the factor that gives it at the nominal value.
  if (const int n = rowOfControl(control, &C16bitRow::reg); n >= 0) {
    short value = 0;
    GetCtrlVal(p, control, &value);
    const float nominal = nominalOf(ostraMeasConfig(r), r.p.map16.quantity[n]);
    // Typing 11500 at nominal 230 gives the factor 50. With nominal value 0 no factor could give
    // the typed value, so 1 is stored.
    r.p.map16.factor[n] = nominal == 0.0f ? 1.0f : static_cast<float>(value) / nominal;
  }
  c16bitCheckEntries(r);
  // Only the row typed into is cut back to the register's range: a factor nobody edited stays
  // as the device or the file has it, though its register saturates at the nominal value
  // (the nominal values may have changed on the device itself).
  if (const int n = std::max(rowOfControl(control, &C16bitRow::reg), rowOfControl(control, &C16bitRow::gain)); n >= 0)
    c16bitLimitFactor(r, n);
}

void cfloatGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = pageFloat(r);
  if (p <= 0 || control != CFLOAT_MEASTYPES || control <= 0)
    return;
  // The list index is also the row in the map, since the list is filled in map order; -1 stays if
  // no row is selected.
  int row = -1;
  GetCtrlIndex(p, CFLOAT_MEASTYPES, &row);
  if (row < 0 || row >= kFloatRows)
    return;
  if (cregisterRunMeasTypePopupMenu(r, row, 1) == QXM_ERR_BAD_PARAMETER)
    return; // the record went with its device
  r.selectedFloatRow = row;
}

void c16bitCheckForInputMenu(DeviceConfig &r, int control) {
  const int n = rowOfControl(control, &C16bitRow::meas);
  if (n < 0)
    return;
  // Checked at once, so the row shows the register value the device will use.
  if (cregisterRunMeasTypePopupMenu(r, n, 0) >= 0) {
    // The factor is kept when the quantity changes, so the product can leave the range: factor 100
    // fits at nominal 230 but gives 40000 at 400 and is cut. A negative result skips this, as
    // nothing was stored.
    c16bitCheckEntries(r);
    c16bitLimitFactor(r, n);
  }
}

int c16bitHelp(int event, int eventData1, int eventData2, int control) {
  if (rowOfControl(control, &C16bitRow::meas) < 0 && rowOfControl(control, &C16bitRow::reg) < 0)
    return 0;
  return fw::HelpEvent(event, eventData1, eventData2, kHelp16);
}

int cfloatHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0 || control != CFLOAT_MEASTYPES)
    return 0;
  return fw::HelpEvent(event, eventData1, eventData2, kHelpFloat);
}

void c16bitUpdateLanguage(DeviceConfig &r) {
  const int p = page16(r);
  if (p <= 0)
    return;
  const std::pair<int, int> words[] = {
      {C16BIT_STRMEASVAL, 545}, {C16BIT_STRREF, 556}, {C16BIT_STRREGISTER, 846}, {C16BIT_STRFACTOR, 845}};
  for (const auto &[control, word] : words)
    fw::cviSetLangIdCtrlValue(p, control, word, -1, 0);
  c16bitSetConfigToPanel(r);
}

void cfloatUpdateLanguage(DeviceConfig &r) {
  const int p = pageFloat(r);
  if (p <= 0)
    return;
  fw::cviSetLangIdCtrlValue(p, CFLOAT_STRMEASVAL, 545, -1, 0);
  cfloatSetConfigToPanel(r);
}

void cregisterUpdateLanguage(DeviceConfig &r) {
  c16bitUpdateLanguage(r);
  cfloatUpdateLanguage(r);
}

// ---- parameter texts ----

int c16bitGetParamValue(const DeviceConfig &r, int entry, int element, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  // Entry 1 gives the quantity and entry 2 the factor; other entries leave the text empty.
  if (entry == 1)
    symbols(r, r.p.map16.quantity, element, kRows16, text);
  else if (entry == 2 && element >= 0 && element < kRows16)
    // As the factor's field shows it (three places).
    printtext::put(text, core::shownNumberText(static_cast<double>(r.p.map16.factor[element]), 3));
  return 0;
}

int cfloatGetParamValue(const DeviceConfig &r, int entry, int element, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  if (entry == 1)
    symbols(r, r.p.mapFloat.quantity, element, kFloatRows, text);
  return 0;
}

// ---- the quantity menu ----

int cregisterInitMenu(DeviceConfig &r, int current) {
  QuantityMenuOptions options;
  options.offerIms = false;
  options.constantNames = true;
  // The present code goes in with the options, so the menu is set up anew for the row before each
  // run.
  options.current = current;
  return quantityMenuInit(r, r.registerMenu, options);
}

void cregisterDiscardMenu(DeviceConfig &r) { quantityMenuDiscard(r.registerMenu); }

int cregisterGetMeasTypeFromMenu(const DeviceConfig &r, int item) { return quantityMenuChoice(r.registerMenu, item); }

int cregisterRunMeasTypePopupMenu(DeviceConfig &r, int row, int map) {
  // Map 1 is the float map and any other value the 16-bit map; the row limit, panel and target all
  // follow from this.
  const bool floats = map == 1;
  if (row < 0 || row >= (floats ? kFloatRows : kRows16))
    return -1;
  const int panel = floats ? pageFloat(r) : page16(r);
  cregisterInitMenu(r, floats ? r.p.mapFloat.quantity[row] : r.p.map16.quantity[row]);
  // Tested after the set-up, because that call is what fills in the menu bar.
  if (r.registerMenu.menuBar < 0 || panel <= 0)
    return -1;
  bool gone = false;
  const int item = ostraRunMenuAtMouse(r, r.registerMenu.menuBar, r.registerMenu.menu, panel, &gone);
  if (gone)
    return QXM_ERR_BAD_PARAMETER; // the device went while the menu was open
  // Reads the menu out of r, so it must stay behind the test for a lost record.
  const int chosen = cregisterGetMeasTypeFromMenu(r, item);
  // A negative choice leaves the row as it was and is handed back, so callers can tell that
  // nothing was stored.
  if (chosen >= 0)
    (floats ? r.p.mapFloat.quantity[row] : r.p.map16.quantity[row]) = static_cast<std::uint16_t>(chosen);
  return chosen;
}

} // namespace qxm::ostra
