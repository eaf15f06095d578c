// The limit page's module: sixteen limits (quantity, on and off threshold) with their check,
// transfers, buffer row, parameter texts, the table of CLIMIT and the quantity menu.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/printtext.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/pages/quantity_menu.h"
#include "qxm/ostra/panels/cconf.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic/limit.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/limit.h>
#include <qxm/visu/logic.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;
using namespace qxm::logic;

namespace {
constexpr int kFirstRegister = 2700;
constexpr int kRegisters = 80;
static_assert(2 * kRegisters == sizeof(LimitPars));

int page(const DeviceConfig &r) { return r.panels[PNL_CLIMIT]; }

QuantityValid validOn(const DeviceConfig &r) {
  return [config = ostraMeasConfig(r)](int code) { return meastypeIsValid(config, code) != 0; };
}

ScaledValueFn scaleOn(const DeviceConfig &r) {
  return [&r](float value, int code, int *unit) { return cmeasSetScaledVal(r, value, code, unit); };
}

visu::LimitUnscale unscaleOn(const DeviceConfig &r) {
  return [&r](float shown, int code) { return cmeasGetScaledVal(r, shown, code); };
}

visu::LimitQuantityName nameOn(const DeviceConfig &r) {
  return [&r](int code) {
    std::string name;
    meastypeGetMeasTypeName(r.p.mean.meanTypes, code, name);
    return name;
  };
}

visu::LimitRows rowsOf(const DeviceConfig &r) {
  const LimitPars &l = r.p.limits;
  return {l.quantity, l.onValue, l.offValue, kLimitCount};
}
} // namespace

void climitSetDefaultValue(DeviceConfig &r) { r.p.limits = climitDefaultValues; }

void climitCheckLimits(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  climitCheckBlock(
      r.p.limits, [&](int code) { return meastypeIsValid(config, code) != 0; },
      [&](int code, float *min, float *max) { meastypeGetNennRange(config, code, min, max, 1); });
}

int climitValid(const DeviceConfig &r, int n) { return climitValidIn(r.p.limits, n, validOn(r)); }

int climitValidMask(const DeviceConfig &r) {
  const QuantityValid valid = validOn(r);
  int mask = 0;
  for (int n = 0; n < kLimitCount; ++n)
    if (climitValidIn(r.p.limits, n, valid))
      mask |= 1 << n;
  return mask;
}

int climitGetAvailableLimitMask(const DeviceConfig &r) { return climitAvailableMaskOf(r.p.limits); }

int climitOperationCounterValid(const DeviceConfig &r, int source) {
  return climitCounterSourceValid(
      source, [&](int n) { return climitValid(r, n); },
      [&](int position) { return cdevinfoGetModuleType(r, position) == kModuleDigitalIn; });
}

float climitGetScaledValueAndUnitCode(const DeviceConfig &r, int code, float value, int *unit) {
  return climitGetScaledValueAndUnitCode(scaleOn(r), code, value, unit);
}

// ---- the table ----

int climitSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return 0;
  visu::climitTableFill(p, CLIMIT_TABLE, rowsOf(r), nameOn(r), scaleOn(r));
  return 0;
}

void climitGetConfigFromPanel(DeviceConfig &r, int) {
  const int p = page(r);
  if (p < 0)
    return;
  LimitPars &l = r.p.limits;
  visu::climitTableTake(p, CLIMIT_TABLE, l.quantity, l.onValue, l.offValue, kLimitCount, scaleOn(r), unscaleOn(r));
  dependUpdateLimits(r);
}

// ---- the quantity menu ----

int climitInitMenu(DeviceConfig &r) { return quantityMenuInit(r, r.limitMenu); }

void climitDiscardMenu(DeviceConfig &r) { quantityMenuDiscard(r.limitMenu); }

int climitMenuValid(const DeviceConfig &r) { return quantityMenuValid(r, r.limitMenu); }

int climitGetMeasTypeFromMenu(const DeviceConfig &r, int item) { return quantityMenuCodeOf(r.limitMenu, item); }

void climitMenuMeasType(DeviceConfig &r, int n) {
  if (r.limitMenu.menuBar < 0)
    return;
  climitInitMenu(r);
  bool gone = false;
  const int item = ostraRunMenuAtMouse(r, r.limitMenu.menuBar, r.limitMenu.menu, page(r), &gone);
  if (gone)
    return; // the device went while the menu was open: no choice to keep
  if (item > 0 && n >= 0 && n < kLimitCount)
    r.p.limits.quantity[n] = static_cast<std::uint16_t>(climitGetMeasTypeFromMenu(r, item));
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
  return visu::climitTableHelp(event, eventData1, eventData2, control, CLIMIT_TABLE, 1864);
}

int climitGetValueStrings(const DeviceConfig &r, const float *values, int index, char *text) {
  // Each value as the table's cell shows it, in its quantity's display unit.
  visu::climitValueStrings(rowsOf(r), values, index, scaleOn(r), text, kParamTextCapacity);
  return 0;
}

int climitGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  if (sub >= kLimitCount)
    return 0;
  const LimitPars &l = r.p.limits;
  switch (index) {
  case 1: cdevinfoGetBufferDescription(r, l.quantity, sub, kLimitCount, text, kParamTextCapacity); break;
  case 2: climitGetValueStrings(r, l.onValue, sub, text); break;
  case 3: climitGetValueStrings(r, l.offValue, sub, text); break;
  default: break;
  }
  return 0;
}

// ---- buffer and device ----

void climitSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block) { pageBlockToBuffer(r.p.limits, block); }

void climitGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) { pageBlockFromBuffer(r.p.limits, block); }

int climitReadData(DeviceConfig &r) {
  return configReadPage(r, kFirstRegister, kRegisters, sizeof(LimitPars), climitGetParsFromBuffer, climitCheckLimits);
}

int climitWriteData(DeviceConfig &r) {
  return configWritePage(r, kFirstRegister, kRegisters, sizeof(LimitPars), climitSetParsToBuffer);
}

} // namespace qxm::ostra
