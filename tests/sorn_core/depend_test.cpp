// Cross-page rules: the fixed check and show orders (over the pages' trace), and what a
// digital input that goes away leaves behind.
#include "fixture.h"

#include <qxm/drivercore/ring.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/sorn/core/depend.h>

#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

using Depend = Core;

// The hook stores each step name in call order, and the whole list is compared, so a missing,
// extra or swapped step fails the rule. All rules run in turn on the same record.
TEST_F(Depend, EachRuleChecksThenShowsThePagesInItsOrder) {
  sn::DeviceConfig &r = addDevice(0x10001);
  std::vector<std::string> trace;
  qxm::drivercore::pageSetTrace([&trace](const char *step) { trace.push_back(step); });
  // A lambda without captures converts to the plain function pointer held in the table, so wrapped
  // and directly named rules share one column.
  const struct {
    const char *name;
    void (*rule)(sn::DeviceConfig &);
    std::vector<std::string> steps;
  } rules[] = {
      {"network form",
       [](sn::DeviceConfig &d) { sn::dependValidateNetzform(d); },
       {"cmeanCheckLimits", "climitCheckLimits", "cmetersCheckLimits", "cmoduleCheckLimits", "cregisterCheckLimits",
        "cdisplayCheckLimits", "cmeanSetConfigToPanel", "cmoduleSetConfigToPanel", "cdisplaySetConfigToPanel",
        "climitSetConfigToPanel", "cmetersSetConfigToPanel", "cfloatSetConfigToPanel"}},
      {"external meters",
       sn::dependValidateExtMeters,
       {"cmeanCheckLimits", "cmoduleCheckLimits", "cdisplayCheckLimits", "clogicCheckLimits", "cmeanSetConfigToPanel",
        "cmoduleSetConfigToPanel", "cdisplaySetConfigToPanel", "clogicSetConfigToPanel"}},
      {"primary values",
       sn::dependUpdatePrimValues,
       {"cregisterCheckLimits", "climitCheckLimits", "cmoduleCheckLimits", "climitSetConfigToPanel",
        "cmetersSetConfigToPanel", "cmoduleSetConfigToPanel"}},
      {"limits", sn::dependUpdateLimits, {"climitCheckLimits", "clogicCheckLimits", "clogicSetConfigToPanel"}},
      {"logic in/outs",
       [](sn::DeviceConfig &d) { sn::dependUpdateLogicInOuts(d); },
       {"clogicinCheckLimits", "clogicoutCheckLimits", "cmoduleSetConfigToPanel"}},
  };
  for (const auto &rule : rules) {
    // The hook only appends, so without this the second rule would be compared with the first
    // rule's steps as well.
    trace.clear();
    rule.rule(r);
    EXPECT_EQ(trace, rule.steps) << rule.name;
  }
  // Removing an input re-shows nothing.
  trace.clear();
  sn::dependResetInOuts(r, 2);
  EXPECT_TRUE(trace.empty());
  // The hook refers to the local trace and has to go before that vector does. The checks above are
  // EXPECT, which do not leave the test, so this line is reached even after a failure.
  qxm::drivercore::pageSetTrace(nullptr);
}

// One position is stored in two codings: the logic names it as 8 plus the position, the means as
// the position plus 1. Position 2 is therefore 10 in the logic and 3 in meanSync, and a reset has
// to find both.
TEST_F(Depend, ADiscardedDigitalInputIsNoLongerNamedByTheLogicOrTheMeans) {
  sn::DeviceConfig &r = addDevice(0x10001);
  const std::uint8_t modules[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  std::memcpy(r.p.hw.modules, modules, 8);
  ASSERT_EQ(sn::cdevinfoGetModuleType(r, 2), qxm::devinfo::kIoDigitalIn);
  const struct {
    int position;
    bool cleared;
  } cases[] = {{2, true}, {3, false}, {0, false}}; // digital input; digital output; analog output
  for (const auto &c : cases) {
    SCOPED_TRACE(c.position);
    const std::uint8_t code = static_cast<std::uint8_t>(8 + c.position);
    for (std::uint8_t &s : r.p.logic.source)
      s = 0; // limit 1
    r.p.logic.source[1] = code;
    r.p.logic.source[6] = code;
    r.p.logic.resetInput[0] = code;
    // This value matches none of the codes 8, 10 and 11 used here, so it shows that a reset leaves
    // other entries alone.
    r.p.logic.resetInput[1] = 255;
    r.p.mean.meanSync = static_cast<std::uint16_t>(c.position + 1);
    sn::dependResetInOuts(r, c.position);
    // Only position 2, module byte 0x0B, is cleared. For positions 3 and 0 the codes 11 and 8 have
    // to survive the same call.
    const std::uint8_t gone = c.cleared ? sn::kLogicSourceConst0 : code;
    EXPECT_EQ(r.p.logic.source[1], gone);
    EXPECT_EQ(r.p.logic.source[6], gone);
    EXPECT_EQ(r.p.logic.source[0], 0); // limit 1 stays limit 1
    EXPECT_EQ(r.p.logic.resetInput[0], gone);
    EXPECT_EQ(r.p.logic.resetInput[1], 255);
    EXPECT_EQ(r.p.mean.meanSync, c.cleared ? 0 : c.position + 1);
  }
}

} // namespace
} // namespace sorntest
