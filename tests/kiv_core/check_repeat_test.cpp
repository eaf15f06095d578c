// The checks of the logic, limit, logger, mean and display settings, asked again of a record:
// one changed since the last check (in its parameter set, or the logic path the page selects)
// is checked again, and one that holds what the last check gave stays as it is.
#include "fixture.h"
#include "../../drivers/kiv/pages/checked_from.h"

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
#include <qxm/kiv/core/meastype.h>
#include <qxm/kiv/pages/cmean.h>

#include <cstring>
#include <functional>
#include <type_traits>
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

// The checks that compare only the blocks they read and write: a record that differs from the
// one last checked elsewhere gets the last result in those blocks and keeps the rest as it
// stands, and one that differs in a block the check only reads is checked anew. Both must give
// what the check worked out afresh gives.
TEST_F(CheckRepeat, AChangeBesideTheBlocksACheckReadsKeepsItsResultAndOneInThemChecksAgain) {
  struct Case {
    const char *what;
    std::function<void()> check;
    std::function<void(kv::KivParams &)> spoil; // makes the check change the record
    std::function<void(kv::KivParams &)> read;  // a field the check reads, not writes, and follows
  };
  int din = 0;
  while (din < kv::kSlots && kv::cdevinfoGetModuleType(r, din) != kv::KIV_MOD_DIN)
    ++din;
  ASSERT_LT(din, kv::kSlots) << "no digital input module";
  ASSERT_TRUE(kv::cdevinfoHasLogger(r)) << "no logger";
  // A network form under which a quantity valid under the device's form is not.
  const kv::KivParams base = r->p;
  int otherForm = -1, quantity = -1;
  for (int form : {0, 5, 2, 3, 4, 1})
    for (int offset = 0; offset <= 86 && quantity < 0; offset += 2) {
      kv::DeviceConfig &v = *r;
      v.p.meas.netForm = static_cast<decltype(v.p.meas.netForm)>(form);
      const bool there = kv::cmeasValid(kv::meastypeView(v), 1, offset) != 0;
      v.p = base;
      if (form != base.meas.netForm && !there && kv::cmeasValid(kv::meastypeView(v), 1, offset)) {
        otherForm = form;
        quantity = offset;
      }
    }
  ASSERT_GE(quantity, 0) << "no quantity that one network form has and another lacks";
  const auto toOtherForm = [&](kv::KivParams &p) { p.meas.netForm = static_cast<decltype(p.meas.netForm)>(otherForm); };
  const auto dinState = [&](kv::KivParams &p, int channel, bool state) {
    r->p = p;
    kv::KivDinChannel c = kv::cdinChannel(r, din, channel);
    c.flags =
        static_cast<std::uint16_t>(state ? (c.flags | kv::kDinStatus) & ~kv::kDinTariff : c.flags & ~kv::kDinStatus);
    kv::cdinStoreChannel(r, din, channel, c);
    p = r->p;
  };
  const Case cases[] = {
      {"the logger", [&] { kv::cloggerCheckLimits(r); },
       [&](kv::KivParams &p) { p.logger.block.partitionPages[kv::kLogT1] = kv::kLoggerPages + 5; },
       [&](kv::KivParams &p) { p.ident.deviceOptions = static_cast<std::uint16_t>(p.ident.deviceOptions & ~0x01); }},
      {"the means", [&] { kv::cmeanCheckLimits(r); },
       [&](kv::KivParams &p) {
         p.mean.group[0].type[0] = 1;
         p.mean.group[0].offset[0] = 1;
         p.mean.group[0].type[1] = 1;
         p.mean.group[0].offset[1] =
             static_cast<std::remove_reference_t<decltype(p.mean.group[0].offset[1])>>(quantity);
       },
       toOtherForm},
      {"the limits", [&] { kv::climitCheckLimits(r); },
       [&](kv::KivParams &p) {
         p.limits.type[0] = 1;
         p.limits.offset[0] = 1;
         p.limits.type[1] = 1;
         p.limits.offset[1] = static_cast<std::remove_reference_t<decltype(p.limits.offset[1])>>(quantity);
       },
       toOtherForm},
      {"display 1", [&] { kv::cdisplayCheckLimits(r, 1); },
       [&](kv::KivParams &p) { p.displays.display[0].bright = 200; }, toOtherForm},
      {"the logic's digital inputs", [&] { kv::clogicCheckDigitalInputs(r); },
       [&](kv::KivParams &p) {
         dinState(p, 0, true);
         dinState(p, 1, false);
         p.logic.input1[0] = static_cast<std::uint8_t>(kv::kSourceDin + 3 * din);
         p.logic.input1[1] = static_cast<std::uint8_t>(kv::kSourceDin + 3 * din + 1);
       },
       [&](kv::KivParams &p) { p.ident.moduleType[din] = 0; }},
  };
  for (const Case &c : cases) {
    // What the check gives the record when it has nothing to go by: it last checked an empty one.
    const auto fresh = [&](const kv::KivParams &p) {
      r->p = kv::KivParams{};
      c.check();
      r->p = p;
      c.check();
      return r->p;
    };
    kv::KivParams spoiled = base;
    c.spoil(spoiled);
    const kv::KivParams checked = fresh(spoiled);
    ASSERT_NE(std::memcmp(&checked, &spoiled, sizeof checked), 0) << c.what << ": the check changed nothing";
    // Beside the blocks: the description and the Ethernet settings, which no check looks at.
    kv::KivParams beside = spoiled;
    beside.description[0] = static_cast<char>(beside.description[0] ^ 1);
    beside.ether.port = static_cast<decltype(beside.ether.port)>(beside.ether.port + 1);
    (void)fresh(spoiled);
    r->p = beside;
    c.check();
    const kv::KivParams replayed = r->p, expected = fresh(beside);
    EXPECT_EQ(std::memcmp(&replayed, &expected, sizeof replayed), 0) << c.what << ": changed beside its blocks";
    // In them.
    kv::KivParams read = spoiled;
    c.read(read);
    kv::KivParams stale = checked;
    c.read(stale);
    const kv::KivParams truth = fresh(read);
    ASSERT_NE(std::memcmp(&truth, &stale, sizeof truth), 0) << c.what << ": the read field changes nothing";
    (void)fresh(spoiled);
    r->p = read;
    c.check();
    const kv::KivParams again = r->p;
    EXPECT_EQ(std::memcmp(&again, &truth, sizeof again), 0) << c.what << ": a field it reads changed";
  }
}

// A check that names its blocks and yet changed the record beside them is run again next time,
// not replayed from that run; one that changed only its blocks is.
TEST_F(CheckRepeat, ARunThatChangedTheRecordBesideItsBlocksIsNotReplayed) {
  kv::CheckedRecord checked{QXM_KIV_RECORD_PART(mean)};
  const kv::KivParams before = r->p;
  for (bool beside : {true, false}) {
    r->p = before;
    checked.start(*r);
    r->p.mean.group[0].interval = static_cast<std::uint16_t>(before.mean.group[0].interval + 1);
    if (beside)
      r->p.description[0] = static_cast<char>(before.description[0] ^ 1);
    checked.done(*r);
    r->p = before;
    EXPECT_EQ(checked.replay(*r), !beside) << (beside ? "beside" : "within");
    EXPECT_EQ(r->p.mean.group[0].interval, before.mean.group[0].interval + (beside ? 0 : 1));
  }
}

} // namespace
} // namespace kivtest
