// The limit page: eight limits (quantity, on and off threshold) with their check, transfers,
// buffer row, printout texts, the table of CLIMIT and the quantity menu.
#include "qxm/sorn/pages/climit.h"

#include <qxm/drivercore/ring.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/logic/limit.h>
#include <qxm/visu/limit.h>
#include <qxm/visu/logic.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/ui/ui.h"

namespace qxm::sorn {

namespace {
constexpr std::size_t kText = 400; // a printout text
static_assert(2 * kLimitRegisters == sizeof(SornLimitPars));

int page(const DeviceConfig &r) { return r.panel(SLOT_CLIMIT); }

// The constant names of the basic quantities 256-304 and of the mean and trend values.
const char *itemName(int group, int index) {
  static const char *const kBasic[49] = {"U",   "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",   "I1",
                                         "I2",  "I3",  "IN",  "P",   "P1",  "P2",  "P3",  "Q",   "Q1",  "Q2",
                                         "Q3",  "S",   "S1",  "S2",  "S3",  "F",   "PF",  "PF1", "PF2", "PF3",
                                         "QF",  "QF1", "QF2", "QF3", "LF",  "LF1", "LF2", "LF3", "UM",  "Im",
                                         "Ims", "IB",  "IB1", "IB2", "IB3", "BS",  "BS1", "BS2", "BS3"};
  static const char *const kMean[24] = {"M1",   "M2",   "M3",   "M4",   "M5",   "M6",    "M7",    "M8",
                                        "M9",   "M10",  "M11",  "M12",  "TR_1", "TR_2",  "TR_3",  "TR_4",
                                        "TR_5", "TR_6", "TR_7", "TR_8", "TR_9", "TR_10", "TR_11", "TR_12"};
  if (group == 1 && index >= 0 && index < 49)
    return kBasic[index];
  if (group == 14 && index >= 0 && index < 24)
    return kMean[index];
  return "";
}

visu::LimitScale scaleOn(const DeviceConfig &r) {
  return [&r](float value, int code, int *unit) { return cmeasSetScaledVal(r, value, code, unit); };
}

visu::LimitQuantityName nameOn(const DeviceConfig &r) {
  return [&r](int code) {
    std::string name;
    meastypeGetMeasTypeName(r.p.mean.meanType, code, name);
    return name;
  };
}

visu::LimitRows rowsOf(const DeviceConfig &r) {
  const SornLimitPars &l = r.p.limits;
  return {l.measType, l.onValue, l.offValue, kLimitEntries};
}
} // namespace

void climitSetDefaultValue(DeviceConfig &r) { r.p.limits = {}; }

int climitValid(const DeviceConfig &r, int n) {
  const MeasTypeView v = meastypeView(r);
  const auto valid = [&](int i) {
    const int code = r.p.limits.measType[i];
    return code != 0 && meastypeIsValid(v, code) ? 1 : 0;
  };
  if (n < 0) {
    int count = 0;
    for (int i = 0; i < kLimitEntries; ++i)
      count += valid(i);
    return count;
  }
  // The limit visualisation asks about sixteen places: the block has eight.
  return n < kLimitEntries ? valid(n) : 0;
}

int climitGetAvailableLimitMask(const DeviceConfig &r) {
  int mask = 0;
  for (int n = 0; n < kLimitEntries; ++n)
    if (r.p.limits.measType[n] != 0)
      mask |= 1 << n;
  return mask;
}

void climitCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("climitCheckLimits");
  SornLimitPars &l = r.p.limits;
  const MeasTypeView v = meastypeView(r);
  for (int n = 0; n < kLimitEntries; ++n) {
    if (!meastypeIsValid(v, l.measType[n]))
      l.measType[n] = 0;
    float low = 0.0f, high = 0.0f;
    meastypeGetNennRange(v, l.measType[n], &low, &high, 1);
    // A comparison with NaN is false: a NaN threshold stays.
    for (float *value : {&l.onValue[n], &l.offValue[n]}) {
      if (*value < low)
        *value = low;
      if (*value > high)
        *value = high;
    }
  }
}

// ---- the table ----

void climitSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("climitSetConfigToPanel");
  const int p = page(r);
  if (p < 0 || CLIMIT_TABLE <= 0)
    return;
  visu::climitTableFill(p, CLIMIT_TABLE, rowsOf(r), nameOn(r), scaleOn(r));
}

void climitGetConfigFromPanel(DeviceConfig &r, int) {
  const int p = page(r);
  if (p < 0 || CLIMIT_TABLE <= 0)
    return;
  SornLimitPars &l = r.p.limits;
  visu::climitTableTake(p, CLIMIT_TABLE, l.measType, l.onValue, l.offValue, kLimitEntries, scaleOn(r),
                        [&r](float shown, int code) { return cmeasGetScaledVal(r, shown, code); });
  dependUpdateLimits(r);
}

// ---- the quantity menu ----

const page_rules::QuantityMenuLayout &climitMenuLayout() {
  static const page_rules::QuantityMenuLayout layout{{{1, LW(545), 49, "M1"}, {14, LW(358), 24, "M2"}}, itemName};
  return layout;
}

int climitInitMenu(DeviceConfig &r) {
  const MeasTypeView v = meastypeView(r);
  const bool means = cmeanAlmostOneIsValid(r) != 0;
  page_rules::QuantityMenuRules rules;
  rules.showGroup = [means](int group) { return group != 14 || means; };
  rules.offered = [&](int code) {
    return meastypeIsValid(v, code) && meastypeGetBasicMeasType(r.p.mean.meanType, code) != 0;
  };
  rules.name = nameOn(r);
  rules.constantNames = true;
  return page_rules::quantityMenuBuild(climitMenuLayout(), r.limitMenu, rules);
}

void climitDiscardMenu(DeviceConfig &r) { page_rules::quantityMenuDiscard(r.limitMenu); }

int climitMenuValid(const DeviceConfig &r) {
  const MeasTypeView v = meastypeView(r);
  return page_rules::quantityMenuValid(climitMenuLayout(), r.limitMenu,
                                       [&](int code) { return meastypeIsValid(v, code) != 0; });
}

int climitGetMeasTypeFromMenu(const DeviceConfig &r, int item) {
  return page_rules::quantityMenuCodeOf(climitMenuLayout(), r.limitMenu, item);
}

void climitMenuMeasType(DeviceConfig &r, int n) {
  if (r.limitMenu.menuBar < 0)
    return;
  climitInitMenu(r);
  const drivercore::RecordHandle h = sornTable().handle(&r);
  const int item = visu::logicMenuRunAt(r.limitMenu.menuBar, r.limitMenu.menu, page(r));
  if (h && !sornTable().resolve(h))
    return; // the device went while the menu was open: no choice to keep
  if (item > 0 && n >= 0 && n < kLimitEntries)
    r.p.limits.measType[n] = static_cast<std::uint16_t>(climitGetMeasTypeFromMenu(r, item));
  dependUpdateLimits(r);
}

// ---- language, help, texts ----

void climitUpdateLanguage(DeviceConfig &r) {
  visu::climitTableLanguage(page(r), CLIMIT_TABLE, [&r] {
    climitInitMenu(r);
    climitSetConfigToPanel(r);
  });
}

int climitHelp(int event, int eventData1, int eventData2, int control) {
  return visu::climitTableHelp(event, eventData1, eventData2, control, CLIMIT_TABLE, 2150);
}

void climitGetValueStrings(const DeviceConfig &r, const float values[8], int element, char *text) {
  visu::climitValueStrings(rowsOf(r), values, element, scaleOn(r), text, kText);
}

int climitGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  // Elements 8 and above name no limit.
  if (subIndex >= kLimitEntries)
    return 0;
  const SornLimitPars &l = r.p.limits;
  // One limit's quantity by the name its table cell shows.
  if (index == 1 && subIndex >= 0) {
    std::string name;
    meastypeGetMeasTypeName(r.p.mean.meanType, l.measType[subIndex], name);
    std::snprintf(S, kText, "%s", name.c_str());
    return 0;
  }
  switch (index) {
  case 1: {
    const MeasTypeView v = meastypeView(r);
    devinfo::cdevinfoGetBufferDescription(l.measType, subIndex, kLimitEntries, S, kText,
                                          [&v](int code, std::string &s) { return meastypeGetTypeStr(v, code, s); });
    break;
  }
  case 2: climitGetValueStrings(r, l.onValue, subIndex, S); break;
  case 3: climitGetValueStrings(r, l.offValue, subIndex, S); break;
  default: break;
  }
  return 0;
}

// ---- buffer and device ----

void climitSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) { configBlockToRow(r.p.limits, image); }
void climitGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) { configBlockFromRow(r.p.limits, image); }

int climitReadData(DeviceConfig &r) {
  return configReadPageBlock(r, cdevinfoHasLimits(r), kLimitRegister, kLimitRegisters, r.p.limits, climitCheckLimits);
}
int climitWriteData(DeviceConfig &r) {
  return configWritePageBlock(r, cdevinfoHasLimits(r), kLimitRegister, kLimitRegisters, r.p.limits);
}

} // namespace qxm::sorn
