// The checks of the logic, limit, logger, mean and display settings, asked again of a record:
// one changed since the last check (in its parameter set, or the logic path the page selects)
// is checked again, and one that holds what the last check gave stays as it is.
#include "fixture.h"

#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/pages/canin.h>
#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdisplay.h>
#include <qxm/kiv/pages/climit.h>
#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/pages/cmean.h>

#include <cstring>
#include <functional>
#include <vector>

namespace kivtest {
namespace {

class CheckRepeat : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
  }
};

TEST_F(CheckRepeat, ARecordChangedSinceTheLastCheckIsCheckedAgain) {
  struct Case {
    const char *what;
    std::function<void()> check;
    std::function<void()> spoil;
    std::function<bool()> repaired;
  };
  int anin = 0;
  while (anin < kv::kSlots && kv::cdevinfoGetModuleType(r, anin) != kv::KIV_MOD_ANIN)
    ++anin;
  ASSERT_LT(anin, kv::kSlots) << "no analog input module";
  const auto aninFilter = [&] { return kv::caninChannel(r, anin, 0).filterMs; };
  int din = 0;
  while (din < kv::kSlots && kv::cdevinfoGetModuleType(r, din) != kv::KIV_MOD_DIN)
    ++din;
  ASSERT_LT(din, kv::kSlots) << "no digital input module";
  const Case cases[] = {
      {"a logic path's input from a digital input that counts pulses", [&] { kv::clogicCheckDigitalInputs(r); },
       [&] {
         kv::KivDinChannel c = kv::cdinChannel(r, din, 0);
         c.flags = static_cast<std::uint16_t>(c.flags & ~kv::kDinStatus);
         kv::cdinStoreChannel(r, din, 0, c);
         r->p.logic.input1[0] = static_cast<std::uint8_t>(kv::kSourceDin + 3 * din);
       },
       [&] { return r->p.logic.input1[0] == kv::kSourceZero; }},
      {"an analog input's filter below its least, all slots checked", [&] { kv::moduleCheckLimits(r, -1); },
       [&] {
         kv::KivAnInChannel c = kv::caninChannel(r, anin, 0);
         c.filterMs = 1;
         kv::caninStoreChannel(r, anin, 0, c);
       },
       [&] { return aninFilter() == 25; }},
      {"a limit's threshold beyond full scale", [&] { kv::climitCheckLimits(r); },
       [&] {
         r->p.limits.type[0] = r->p.limits.offset[0] = 0;
         r->p.limits.on[0] = 32000;
       },
       [&] { return r->p.limits.on[0] == kv::kLimitFullScale; }},
      {"a logic path's switch-on delay beyond its most", [&] { kv::clogicCheckLimits(r); },
       [&] { r->p.logic.delayOn[0] = 65535; }, [&] { return r->p.logic.delayOn[0] == 65000; }},
      {"a logger partition beyond the memory", [&] { kv::cloggerCheckLimits(r); },
       [&] { r->p.logger.block.partitionPages[0] = kv::kLoggerPages + 5; },
       [&] { return r->p.logger.block.partitionPages[0] <= kv::kLoggerPages; }},
      {"a mean entry of an odd offset", [&] { kv::cmeanCheckLimits(r); },
       [&] {
         r->p.mean.group[0].type[0] = 1;
         r->p.mean.group[0].offset[0] = 1;
       },
       [&] { return r->p.mean.group[0].type[0] == 0 && r->p.mean.group[0].offset[0] == 0; }},
      {"display 1's brightness", [&] { kv::cdisplayCheckLimits(r, 1); }, [&] { r->p.displays.display[0].bright = 200; },
       [&] { return r->p.displays.display[0].bright == 125; }},
      {"display 2's brightness, display 1 checked last", [&] { kv::cdisplayCheckLimits(r, 2); },
       [&] {
         kv::cdisplayCheckLimits(r, 1);
         r->p.displays.display[1].bright = 200;
       },
       [&] { return r->p.displays.display[1].bright == 125; }},
  };
  for (const Case &c : cases) {
    c.check();
    const kv::KivParams checked = r->p;
    c.check();
    EXPECT_EQ(std::memcmp(&checked, &r->p, sizeof checked), 0) << c.what << ": a checked record changed";
    for (int round = 0; round < 2; ++round) {
      c.spoil();
      c.check();
      EXPECT_TRUE(c.repaired()) << c.what << ", round " << round;
    }
  }
}

// The logic check clears a common reset by a path when no path is valid, and the path the page
// selects counts as none: the same parameter set with another path selected is checked anew.
TEST_F(CheckRepeat, TheLogicCheckFollowsTheSelectedPath) {
  kv::KivLogicBlock &l = r->p.logic;
  for (int p = 0; p < kv::kLogicPaths; ++p)
    l.input1[p] = l.input2[p] = l.input3[p] = kv::kSourceZero;
  l.input1[3] = kv::kSourceOne;
  const kv::KivParams set = r->p;
  for (int selected : {0, 3, 0}) {
    r->p = set;
    r->p.logic.quittSource = static_cast<std::uint8_t>(kv::kSourcePath + 3);
    r->page.logicIndex = selected;
    kv::clogicCheckLimits(r);
    EXPECT_EQ(r->p.logic.quittSource, selected == 3 ? kv::kSourceZero : kv::kSourcePath + 3) << "path " << selected;
  }
}

// A set loaded after a set that was checked as it stands is checked in its turn.
TEST_F(CheckRepeat, ALoadedSetIsCheckedThoughTheSetBeforeWasChecked) {
  std::vector<char> set(kv::kFullSetBytes);
  const auto load = [&] { kv::configSetParsToPanel(r, set.data(), kv::kOwnVersion); };
  kv::configSetParsToBuffer(r, set.data(), kv::kOwnVersion);
  load();
  load();
  r->p.mean.group[0].type[0] = 1;
  r->p.mean.group[0].offset[0] = 1;
  kv::configSetParsToBuffer(r, set.data(), kv::kOwnVersion);
  load();
  EXPECT_EQ(r->p.mean.group[0].type[0], 0);
  EXPECT_EQ(r->p.mean.group[0].offset[0], 0);
}

} // namespace
} // namespace kivtest
