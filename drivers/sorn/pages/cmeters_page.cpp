// The meter configuration pages of a Sorn record: meters 1-16 on CMETERA and 17-32 on
// CMETERB, each row's lists rebuilt for its measured type, the rings of unused meters dimmed,
// the rollover times, the exponent texts with the meter's unit; the pages read back, help
// and language.
#include "qxm/sorn/pages/cmean.h"
#include "qxm/drivercore/stored_item.h"
#include "qxm/sorn/pages/cmeters.h"

#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/panels/cmeters.h"

#include <qxm/commonui/lang.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr int kPerPage = 16;
constexpr int kHourForm = 7;

int pageOf(const DeviceConfig &r, int meter) { return r.panel(meter < kPerPage ? SLOT_CMETERA : SLOT_CMETERB); }

void setCharacterSet(int panel, int control) { commonui::cviSetCharacterSet(panel, control, fw::GetCharacterSetID()); }

// The measured types a meter may count, in the list's order.
std::vector<int> meterCandidates() {
  std::vector<int> codes = {0};
  for (int code = 0x108; code <= 0x118; ++code)
    codes.push_back(code);
  for (int code = 0x900; code <= 0x903; ++code)
    codes.push_back(code);
  return codes;
}

// Help by the kind of a meter control; 0 for the headers and the frame.
int helpOfMeter(int event, int d1, int d2, int control, int first) {
  if (control <= 0)
    return 0;
  for (int i = first; i < first + kPerPage; ++i) {
    const MeterRow &row = kMeterRows[i];
    const struct {
      int *control;
      int id;
    } kinds[] = {{row.me, 2252}, {row.att, 2253}, {row.tarif, 2254}, {row.exp, 2255}, {row.dur, 2256}};
    for (const auto &k : kinds)
      if (*k.control == control)
        return fw::HelpEvent(event, d1, d2, k.id);
  }
  return 0;
}

// The first attribute the list of a meter of that type offers ("---" alone: 15).
int firstAttribute(const DeviceConfig &r, int type) {
  const int basic = meastypeGetBasicMeasType(r.p.mean.meanType, type);
  const int mask = cmeanGetAttributeMask(basic >> 8, basic & 0xFF);
  for (int bit : {kMeanAttrImport, kMeanAttrExport, kMeanAttrInductive, kMeanAttrCapacitive})
    if (mask != 31 && (mask & bit))
      return bit;
  return kMeanAttrNone;
}

void readPage(DeviceConfig &r, int first, int control) {
  const int p = pageOf(r, first);
  if (p <= 0)
    return;
  SornMetersPars &m = r.p.meters;
  // A held type the list lacks (from the device or a file) is shown as it is and stays while
  // its ring shows it, as the other held values do: the check would drop it, and with it the
  // meter the device holds, on every take of the page (a save or a printout with nothing
  // edited). The other page's meters are not read here and stay as they are.
  std::uint32_t kept = ~0u;
  for (int i = first; i < first + kPerPage; ++i) {
    const MeterRow &row = kMeterRows[i];
    const int type = drivercore::ringReadBack<int>(p, *row.me, control, m.meterType[i]);
    if (type != m.meterType[i])
      kept &= ~(1u << i);
    int attribute = 0, tariff = 0;
    GetCtrlVal(p, *row.att, &attribute);
    GetCtrlVal(p, *row.tarif, &tariff);
    // A type the user just picked starts at the first attribute it offers.
    if (control == *row.me && type != m.meterType[i])
      attribute = firstAttribute(r, type);
    m.meterType[i] = static_cast<std::uint16_t>(type);
    m.meterAttr[i] = static_cast<std::uint8_t>(((attribute << 4) | tariff) & 0xFF);
    m.meterExp[i] = static_cast<std::int16_t>(drivercore::ringReadBack<int>(p, *row.exp, control, m.meterExp[i]));
  }
  cmetersCheckLimits(r, kept);
}

} // namespace

// ---- the lists ----
void cmetersCreateMeasType(DeviceConfig &r, int panel, int control, int value) {
  if (panel <= 0)
    return;
  const MeasTypeView v = meastypeView(r);
  ClearListCtrl(panel, control);
  setCharacterSet(panel, control);
  for (int code : meterCandidates())
    meastypeAddToListControl(v, panel, control, code);
  // A type the list does not offer (from a device or a file) is shown as it is; the page's
  // read keeps it until the user picks another.
  int index = -1;
  if (GetIndexFromValue(panel, control, &index, value) < 0 || index < 0) {
    std::string name;
    if (!meastypeGetMeasTypeName(v.meanList, value, name) || name.empty())
      name = std::to_string(value);
    InsertListItem(panel, control, -1, name.c_str(), value);
  }
  SetCtrlVal(panel, control, value);
}

void cmetersCreateMeasTypes(DeviceConfig &r) {
  for (int i = 0; i < kMeterCount; ++i)
    cmetersCreateMeasType(r, pageOf(r, i), *kMeterRows[i].me, r.p.meters.meterType[i]);
}

void cmetersCreateAttribute(DeviceConfig &r, int panel, int control, int meter) {
  if (panel <= 0 || meter < 0 || meter >= kMeterCount)
    return;
  // By the quantity the type stands for: an energy code has its power's attributes.
  // The mean-value page's list, its texts capitalised as the meters page prints them.
  cmeanCreateAttributeListControl(panel, control,
                                  meastypeGetBasicMeasType(r.p.mean.meanType, r.p.meters.meterType[meter]), 1);
  // An attribute the type does not offer (from a device or a file) is shown as an item of its
  // own, and the page's read keeps it until the user picks another: shown as the first item,
  // it was taken as that, and a save with nothing edited rewrote the meter's attribute. A
  // meter without one (0, as a type just given has) shows the first item, which the read takes.
  const int held = (r.p.meters.meterAttr[meter] >> 4) & 15;
  if (held != 0 && !drivercore::ringLists(panel, control, held)) {
    char text[fw::kLanguageTextSize];
    cmeanGetAttributeString(held, text, 1);
    InsertListItem(panel, control, -1, text[0] ? text : std::to_string(held).c_str(), held);
  }
  SetCtrlIndex(panel, control, 0);
  SetAttributeValue(panel, control, r.p.meters.meterAttr[meter]);
}

void cmetersCreateMeanAttributes(DeviceConfig &r) {
  for (int i = 0; i < kMeterCount; ++i)
    cmetersCreateAttribute(r, pageOf(r, i), *kMeterRows[i].att, i);
}

void cmetersSetTariffControls(DeviceConfig &r) {
  for (int i = 0; i < kMeterCount; ++i)
    if (pageOf(r, i) > 0)
      cmetersSetTariffControl(r, pageOf(r, i), *kMeterRows[i].tarif, r.p.meters.meterAttr[i]);
}

void cmetersSetDurationString(DeviceConfig &r, int panel, int control, int meter) {
  if (panel <= 0 || meter < 0 || meter >= kMeterCount)
    return;
  const double seconds = cmetersCalcDuration(r, meter);
  // Without a language text the blank stays.
  char text[fw::kLanguageTextSize + 16] = " ";
  if (r.p.meters.meterType[meter] != 0)
    cmeterGetRolloverString(seconds, text, sizeof text);
  fw::cviSetCtrlValue(panel, control, text);
}

void cmetersSetDurationStrings(DeviceConfig &r) {
  for (int i = 0; i < kMeterCount; ++i)
    cmetersSetDurationString(r, pageOf(r, i), *kMeterRows[i].dur, i);
}

std::string cmetersExponentText(const DeviceConfig &r, int measType, int exponent) {
  if (exponent < -3 || exponent > 9)
    return std::to_string(exponent);
  // The largest reading of each exponent with the meter's unit (its prefix slot dropped).
  static const char *const kLargest[13] = {
      "999999999 m",  "9999999.99",   "99999999.9",  "999999999",    "9999999.99 k", "99999999.9 k", "999999999 k",
      "9999999.99 M", "99999999.9 M", "999999999 M", "9999999.99 G", "99999999.9 G", "999999999 G"};
  // A meter not in use counts in no unit.
  const int rate = meastypeGetUnitCode(meastypeView(r), measType);
  const int meterUnit = measType == 0 ? fw::kUnitNone : fw::unitMeterUnitCode(rate & ~0xF800, kHourForm) & 0xFFFF;
  char unit[fw::kUnitTextSize] = "";
  if (meterUnit != fw::kUnitNone)
    fw::unitString(meterUnit & ~0xF800, unit);
  const char *u = unit[0] == ' ' ? unit + 1 : unit;
  // A count without prefix gets a blank before its unit, as one with a prefix has.
  const char *largest = kLargest[exponent + 3];
  const char last = largest[std::strlen(largest) - 1];
  char label[64];
  std::snprintf(label, sizeof label, "%s%s%s", largest, last >= '0' && last <= '9' && u[0] ? " " : "", u);
  return label;
}

void cmetersSetExponentControl(DeviceConfig &r, int panel, int control, int measType) {
  if (panel <= 0)
    return;
  for (int k = 0; k < 13; ++k)
    ReplaceListItem(panel, control, k, cmetersExponentText(r, measType, k - 3).c_str(), k - 3);
}

void cmetersSetDimmedAttributes(int panel, int dimmed, int attribute, int tariff, int exponent) {
  for (int control : {attribute, tariff, exponent})
    SetCtrlAttribute(panel, control, ATTR_DIMMED, dimmed);
}

void cmetersVisibleControls(DeviceConfig &r) {
  for (int i = 0; i < kMeterCount; ++i)
    if (const int p = pageOf(r, i); p > 0)
      cmetersSetDimmedAttributes(p, r.p.meters.meterType[i] == 0 ? 1 : 0, *kMeterRows[i].att, *kMeterRows[i].tarif,
                                 *kMeterRows[i].exp);
}

void SetAttributeValue(int panel, int control, int attribute) { SetCtrlVal(panel, control, (attribute >> 4) & 15); }
void SetTariffValue(int panel, int control, int attribute) { SetCtrlVal(panel, control, attribute & 15); }

// ---- the pages ----
void cmetersSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("cmetersSetConfigToPanel");
  if (r.panel(SLOT_CMETERS) <= 0)
    return;
  cmetersCreateMeasTypes(r);
  cmetersCreateMeanAttributes(r);
  cmetersVisibleControls(r);
  cmetersSetTariffControls(r);
  cmetersSetDurationStrings(r);
  for (int i = 0; i < kMeterCount; ++i)
    cmetersSetExponentControl(r, pageOf(r, i), *kMeterRows[i].exp, r.p.meters.meterType[i]);
  for (int i = 0; i < kMeterCount; ++i)
    if (const int p = pageOf(r, i); p > 0) {
      SetTariffValue(p, *kMeterRows[i].tarif, r.p.meters.meterAttr[i]);
      // An exponent outside the ring's -3..9 (from a device or a file) is shown by its number,
      // as the printout gives it; the ring kept the exponent shown before, while the read and
      // the write kept the stored one.
      const int exponent = r.p.meters.meterExp[i];
      drivercore::showStored(p, *kMeterRows[i].exp, exponent, {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                             std::to_string(exponent));
    }
}

void cmetersGetConfigFromPanelA(DeviceConfig &r, int control) { readPage(r, 0, control); }
void cmetersGetConfigFromPanelB(DeviceConfig &r, int control) { readPage(r, kPerPage, control); }

int cmetersHelpA(int event, int eventData1, int eventData2, int control) {
  return helpOfMeter(event, eventData1, eventData2, control, 0);
}
int cmetersHelpB(int event, int eventData1, int eventData2, int control) {
  return helpOfMeter(event, eventData1, eventData2, control, kPerPage);
}

void cmetersUpdateLanguage(DeviceConfig &r) {
  if (r.panel(SLOT_CMETERS) <= 0)
    return;
  const struct {
    SornPanelSlot slot;
    int *meter, *attribute, *tariff, *exponent;
  } pages[] = {{SLOT_CMETERA, &CMETERA_STRMETER, &CMETERA_STRATTR, &CMETERA_STRTARIFF, &CMETERA_STREXP},
               {SLOT_CMETERB, &CMETERB_STRMETER, &CMETERB_STRATTR, &CMETERB_STRTARIFF, &CMETERB_STREXP}};
  for (const auto &pg : pages)
    if (const int p = r.panel(pg.slot); p > 0) {
      fw::cviSetLangIdCtrlValue(p, *pg.meter, LW(545), -1, 0);
      fw::cviSetLangIdCtrlValue(p, *pg.attribute, LW(599), -1, 0);
      fw::cviSetLangIdCtrlValue(p, *pg.tariff, LW(582), -1, 0);
      fw::cviSetLangIdCtrlValue(p, *pg.exponent, LW(984), -1, 0);
    }
  // The lists and texts that are language words; the exponent texts and the dimming stay.
  cmetersCreateMeasTypes(r);
  cmetersCreateMeanAttributes(r);
  cmetersSetTariffControls(r);
  cmetersSetDurationStrings(r);
}

} // namespace qxm::sorn
