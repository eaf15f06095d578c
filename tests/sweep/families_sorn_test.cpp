// The Sorn family's rule for what the read's checks clear: a limit or float-map entry a write
// sends back cleared is passed over only where its code names a quantity the device cannot
// measure in its network form with its firmware, though it could in another form or with the
// other firmware.
#include "families.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(SweepFamilies, ASornCodeClearedIsExcusedOnlyWhereTheDevicesFormOrFirmwareCannotMeasureIt) {
  const sweep::Family *sorn = sweep::familyNamed("sorn");
  ASSERT_TRUE(sorn && sorn->clearedByCheck);
  // Network forms: 19 3LU (no phase-to-neutral voltages), 4 4LU (all but U), 0 1L (U; UM only
  // from firmware 1.18 build 1543). Firmware as the version words hold it (build, then minor
  // and major).
  constexpr long k3LU = 19, k4LU = 4, k1L = 0, kIms = 0x0112, kBeforeIms = 0x010A;
  // Limit 1 on U1N with its thresholds, float-map entries U1N, U2N, U3N (P kept): the device
  // after its network form became 3LU.
  const char *const kFormChange = "hold 4199: 257 -> 0, hold 4208: 17277 -> 0, hold 4224: 17266 -> 0, "
                                  "hold 4439: 513 -> 65535, hold 4440: 3331 -> 3583";
  const struct {
    const char *why;
    long form, version;
    const char *changed;
    bool excused;
  } cases[] = {
      {"limit and map entries on U1N-U3N on a 3LU device", k3LU, kIms, kFormChange, true},
      {"the same on a 4LU device, which measures them", k4LU, kIms, kFormChange, false},
      {"map entry UM on a 1L device of the firmware before it", k1L, kBeforeIms, "hold 4439: 65318 -> 65535", true},
      {"map entry UM on a 1L device of the firmware with it", k1L, kIms, "hold 4439: 65318 -> 65535", false},
      {"map entry U on a 4LU device", k4LU, kIms, "hold 4439: 65280 -> 65535", true},
      {"map entry U on a 1L device", k1L, kIms, "hold 4439: 65280 -> 65535", false},
      {"a limit on a mean of U1N on a 3LU device", k3LU, kIms, "hold 4199: 3584 -> 0", true},
      {"a limit on P lost on a 3LU device", k3LU, kIms, "hold 4199: 269 -> 0", false},
      {"a map entry changed to another quantity", k3LU, kIms, "hold 4439: 513 -> 514", false},
      {"a map entry no form measures set to none", k3LU, kIms, "hold 4439: 65344 -> 65535", false},
      {"a limit cleared to another code", k3LU, kIms, "hold 4199: 257 -> 269", false},
      {"a change outside the blocks", k3LU, kIms, "hold 4199: 257 -> 0, hold 4000: 1 -> 0", false},
  };
  for (const auto &c : cases) {
    sweep::Failure f;
    f.property = "no edit, no change: a write of a set nobody edited leaves the device's registers";
    f.detail = std::string("write -> 0, registers before -> after: ") + c.changed;
    // The mean list's entry 1 is U1N.
    const std::map<int, long> regs = {{3999, c.form}, {19, 1543}, {20, c.version}, {4161, 257}};
    const auto device = [&regs](int reg) {
      const auto at = regs.find(reg);
      return at == regs.end() ? 0L : at->second;
    };
    EXPECT_EQ(sweep::knownEditFault(*sorn, f, device), c.excused) << c.why;
    // Without the device's registers nothing is passed over.
    EXPECT_FALSE(sweep::knownEditFault(*sorn, f)) << c.why;
    EXPECT_FALSE(sweep::knownEditFault(*sorn, f, [](int) { return -1L; })) << c.why;
  }
}

// The logic outputs' reset sources the read's check makes constant 0 once the fitting took
// their digital input away, with the outputs' latch flags: passed over; the logic block's word
// before them is not.
TEST(SweepFamilies, ASornLogicResetSourceTheFittingTookAwayIsAKnownChange) {
  const sweep::Family *sorn = sweep::familyNamed("sorn");
  ASSERT_TRUE(sorn);
  const struct {
    const char *changed;
    bool known;
  } cases[] = {
      {"hold 5154: 257 -> 0, hold 5155: 2570 -> 65278", true},
      {"hold 5155: 2570 -> 65278", true},
      {"hold 5153: 1 -> 0", false},
      {"hold 5154: 257 -> 0, hold 5153: 1 -> 0", false},
  };
  for (const auto &c : cases) {
    sweep::Failure f;
    f.property = "one edit, its own change: the edit undone and written leaves the device as it was";
    f.detail = std::string("registers before -> after: ") + c.changed;
    EXPECT_EQ(sweep::knownEditFault(*sorn, f), c.known) << c.changed;
  }
}

} // namespace
