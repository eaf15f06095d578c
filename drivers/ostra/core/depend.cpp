// The cross-page rules as data: each rule is its list of page steps, run in order.
#include "qxm/ostra/core/depend.h"

#include <initializer_list>

#include <qxm/page_rules/depend.h>

#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cdisplay.h"
#include "qxm/ostra/pages/cdisturb.h"
#include "qxm/ostra/pages/chour.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/pages/ctftdisp.h"

namespace qxm::ostra {
namespace {

std::function<void(const char *)> &trace() {
  static std::function<void(const char *)> t;
  return t;
}

struct Step {
  const char *name;
  int (*run)(DeviceConfig &);
};

template <void (*F)(DeviceConfig &)> int check(DeviceConfig &r) {
  F(r);
  return 0;
}

// Page steps by name.
const Step checkMean{"check cmean", check<cmeanCheckLimits>};
const Step checkLimit{"check climit", check<climitCheckLimits>};
const Step checkIo{"check cmodule", check<cmoduleCheckLimits>};
const Step checkLogger{"check clogger", check<cloggerCheckLimits>};
const Step checkDisturb{"check cdisturb", check<cdisturbCheckLimits>};
const Step checkRegister{"check cregister", check<cregisterCheckLimits>};
const Step recalc16bit{"recalc c16bit", check<c16bitRecalcScaledValue>};
const Step checkDisplay{"check cdisplay", check<cdisplayCheckLimits>};
const Step checkTft{"check ctftdisp", check<ctftdispCheckLimits>};
const Step checkHour{"check chour", check<chourCheckLimits>};
const Step checkLogic{"check clogic", check<clogicCheckLimits>};
const Step checkClock{"check cclock", check<cclockCheckLimits>};
const Step showMean{"show cmean", cmeanSetConfigToPanel};
const Step showLimit{"show climit", climitSetConfigToPanel};
const Step showIo{"show cmodule", cmoduleSetConfigToPanel};
const Step showLogger{"show clogger", cloggerSetConfigToPanel};
const Step showDisturb{"show cdisturb", cdisturbSetConfigToPanel};
const Step showDisplay{"show cdisplay", cdisplaySetConfigToPanel};
const Step showTft{"show ctftdisp", ctftdispSetConfigToPanel};
const Step showHour{"show chour", chourSetConfigToPanel};
const Step showLogic{"show clogic", clogicSetConfigToPanel};
const Step showClock{"show cclock", cclockSetConfigToPanel};
const Step show16bit{"show c16bit", c16bitSetConfigToPanel};
const Step showFloat{"show cfloat", cfloatSetConfigToPanel};

int run(DeviceConfig &r, const Step &s) {
  if (trace())
    trace()(s.name);
  return s.run(r);
}

int run(DeviceConfig &r, std::initializer_list<Step> steps) {
  int result = 0;
  for (const Step &s : steps)
    result = run(r, s);
  return result;
}

} // namespace

void dependSetTrace(std::function<void(const char *)> t) { trace() = std::move(t); }

int dependValidateNetzform(DeviceConfig &r) {
  return run(r, {checkMean, checkLimit, checkIo, checkLogger, checkDisturb, checkRegister, checkDisplay, checkTft,
                 showMean, showIo, showLogger, showDisturb, showDisplay, showTft, showLimit, show16bit, showFloat});
}

int dependValidateExtMeters(DeviceConfig &r) {
  return run(r, {checkMean, checkIo, checkLogger, checkHour, checkDisplay, checkLogic, checkClock, showMean, showIo,
                 showLogger, showHour, showDisplay, showLogic, showClock});
}

int dependUpdateRtcInterval(DeviceConfig &r) { return run(r, {showClock, showIo}); }

// The 16-bit map keeps the register values it shows: its factors follow the new nominal
// values before the check.
int dependUpdatePrimValues(DeviceConfig &r) {
  return run(r, {recalc16bit, checkRegister, checkLimit, checkIo, showLimit, showIo, show16bit});
}

const Step checkLogicInputs{"check clogicin", check<clogicinCheckLimits>};
const Step checkLogicOutputs{"check clogicout", check<clogicoutCheckLimits>};

int dependUpdateLogicInOuts(DeviceConfig &r) {
  return page_rules::dependUpdateLogicInOuts([&r] { run(r, checkLogicInputs); }, [&r] { run(r, checkLogicOutputs); },
                                             [&r] { return run(r, showIo); });
}

int dependUpdateLimits(DeviceConfig &r) {
  return run(r, {checkLimit, checkHour, checkLogic, showLogic, showHour, checkDisturb, showDisturb});
}

void dependResetInOuts(DeviceConfig &r, int position) {
  if (position < 0 || position >= kIoSlots)
    return;
  const int type = cdevinfoGetModuleType(r, position);
  const auto number = static_cast<std::uint16_t>(position + 1);
  if (type == kModuleDigitalIn) {
    // Only a position that is a logic source clears logic references: code 0 is limit 1.
    const int code = clogicGetInputFromIndex(position);
    if (code >= 16 && code <= 22) {
      for (int i = 0; i < kLogicInputs; ++i)
        if (clogicGetSource(r, i) == code)
          clogicSetSource(r, i, kLogicSourceNone);
      for (int n = 0; n < kLogicOutputs; ++n)
        if (clogicGetConfirm(r, n) == code)
          clogicSetConfirm(r, n, kLogicSourceNone);
    }
    for (int which = 0; which < 2; ++which)
      if (cmeanGetSync(r, which) == number)
        cmeanSetSync(r, which, 0);
    if (cclockGetSync(r) == number)
      cclockSetSync(r, 0);
    if (cloggerGetSync(r) == number)
      cloggerSetSync(r, 0);
  } else if (type == kModuleDigitalOut) {
    for (int n = 0; n < kLogicOutputs; ++n)
      if (clogicGetOutputPosition(r, n) == number)
        clogicSetOutputPosition(r, n, 0);
  }
}

} // namespace qxm::ostra
