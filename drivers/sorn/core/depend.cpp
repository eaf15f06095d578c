// Cross-page rules of a Sorn record over the pages' check and show functions.
#include "qxm/sorn/core/depend.h"

#include <qxm/page_rules/depend.h>
#include <qxm/devinfo/devinfo.h>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/visu/visu.h"

namespace qxm::sorn {

namespace {

void checkIo(DeviceConfig &r) { cmoduleCheckLimits(r, -1); }
void showIo(DeviceConfig &r) { cmoduleSetConfigToPanel(r, -1); }

} // namespace

int dependValidateNetzform(DeviceConfig &r) {
  cmeanCheckLimits(r);
  climitCheckLimits(r);
  cmetersCheckLimits(r);
  checkIo(r);
  cregisterCheckLimits(r);
  cdisplayCheckLimits(r);
  cmeanSetConfigToPanel(r);
  showIo(r);
  cdisplaySetConfigToPanel(r);
  climitSetConfigToPanel(r);
  cmetersSetConfigToPanel(r);
  cfloatSetConfigToPanel(r);
  return vmeasVisibleControls(r, 0);
}

void dependValidateExtMeters(DeviceConfig &r) {
  cmeanCheckLimits(r);
  checkIo(r);
  cdisplayCheckLimits(r);
  clogicCheckLimits(r);
  cmeanSetConfigToPanel(r);
  showIo(r);
  cdisplaySetConfigToPanel(r);
  clogicSetConfigToPanel(r);
}

void dependUpdatePrimValues(DeviceConfig &r) {
  cregisterCheckLimits(r);
  climitCheckLimits(r);
  checkIo(r);
  climitSetConfigToPanel(r);
  cmetersSetConfigToPanel(r);
  showIo(r);
}

void dependUpdateLimits(DeviceConfig &r) {
  climitCheckLimits(r);
  clogicCheckLimits(r);
  clogicSetConfigToPanel(r);
}

int dependUpdateLogicInOuts(DeviceConfig &r) {
  return page_rules::dependUpdateLogicInOuts([&r] { clogicinCheckLimits(r); }, [&r] { clogicoutCheckLimits(r); },
                                             [&r] {
                                               showIo(r);
                                               return 0;
                                             });
}

void dependResetInOuts(DeviceConfig &r, int position) {
  if (cdevinfoGetModuleType(r, position) != devinfo::kIoDigitalIn)
    return;
  // Only positions 0-3 can be logic sources. Code 0 names limit 1: a source that loses its
  // input reads "not used" instead.
  if (const int source = clogicGetInputFromIndex(position); source != 0) {
    for (std::uint8_t &s : r.p.logic.source)
      if (s == source)
        s = kLogicSourceConst0;
    for (std::uint8_t &s : r.p.logic.resetInput)
      if (s == source)
        s = kLogicSourceConst0;
  }
  if (r.p.mean.meanSync == position + 1)
    r.p.mean.meanSync = 0;
}

} // namespace qxm::sorn
