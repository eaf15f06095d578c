// The Sorn family's rule for what the read's checks clear: a limit or float-map entry a write
// sends back cleared is passed over only where its code names a quantity the device cannot
// measure in its network form with its firmware, though it could in another form or with the
// other firmware.
#include "families.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// The mean list the read's check closes up once the network form took entries away (the later
// entries and their attribute bytes move up, the count follows), and the logic's first-stage
// sources made constant 0 once their limit lost its quantity or their digital input left the
// fitting: passed over only where the device holds what the check gives.
TEST(SweepFamilies, ASornMeanListOrLogicSourceTheCheckClearedIsExcusedOnlyAsTheCheckLeavesIt) {
  const sweep::Family *sorn = sweep::familyNamed("sorn");
  ASSERT_TRUE(sorn && sorn->clearedByCheck);
  constexpr long k3LU = 19, k4LU = 4, kIms = 0x0112;
  struct Change {
    int reg;
    long was, now;
  };
  // Mean list U1N, P, U2N, P with attribute bytes 0x11, 0x22, 0x33, 0x44 on a 3LU device: P, P
  // with 0x22, 0x44 after the check.
  const std::vector<Change> kClosedUp = {{4159, 4, 2},   {4161, 257, 269},       {4163, 258, 0},
                                         {4164, 269, 0}, {4179, 0x2211, 0x4422}, {4180, 0x4433, 0}};
  const std::map<int, long> kMeans = {{4162, 269}};
  const struct {
    const char *why;
    long form;
    std::map<int, long> unchanged;
    std::vector<Change> changes;
    bool excused;
  } cases[] = {
      {"U1N and U2N taken out of the mean list, the rest moved up", k3LU, kMeans, kClosedUp, true},
      {"the same on a 4LU device, which measures them", k4LU, kMeans, kClosedUp, false},
      {"an entry cleared, the later ones left in place",
       k3LU,
       {{4162, 269}, {4163, 258}, {4164, 269}},
       {{4159, 4, 3}, {4161, 257, 0}},
       false},
      {"the attribute bytes left behind",
       k3LU,
       {{4162, 269}, {4179, 0x2211}, {4180, 0x4433}},
       {{4159, 4, 2}, {4161, 257, 269}, {4163, 258, 0}, {4164, 269, 0}},
       false},
      {"the count not lowered",
       k3LU,
       {{4159, 4}, {4162, 269}},
       {{4161, 257, 269}, {4163, 258, 0}, {4164, 269, 0}, {4179, 0x2211, 0x4422}, {4180, 0x4433, 0}},
       false},
      {"a mean of P lost", k3LU, {{4161, 269}}, {{4159, 2, 1}, {4162, 269, 0}}, false},
      // Sources 1 and 2 in register 5139: limit 1, then none; 3 and 4 in 5140.
      {"a source on limit 1, cleared with its U1N", k3LU, {}, {{4199, 257, 0}, {5139, 0xFE00, 0xFEFE}}, true},
      {"a source on limit 1, which stays on P", k3LU, {{4199, 269}}, {{5139, 0xFE00, 0xFEFE}}, false},
      {"a source on the digital input at I/O 1, now an analog output",
       k3LU,
       {{0, 0x4949}},
       {{5140, 0xFE08, 0xFEFE}},
       true},
      {"a source on the digital input at I/O 1, still one", k3LU, {{0, 0x4903}}, {{5140, 0xFE08, 0xFEFE}}, false},
      {"a source moved to limit 2", k3LU, {}, {{4199, 257, 0}, {5139, 0xFE00, 0xFE01}}, false},
      {"the bus source cleared", k3LU, {{0, 0x4949}}, {{5139, 0xFE0C, 0xFEFE}}, false},
  };
  for (const auto &c : cases) {
    std::map<int, long> regs = c.unchanged;
    regs[3999] = c.form, regs[19] = 1543, regs[20] = kIms;
    std::string detail = "write -> 0, registers before -> after: ";
    for (const Change &ch : c.changes) {
      regs[ch.reg] = ch.now;
      detail += (&ch == &c.changes.front() ? "" : ", ") + std::string("hold ") + std::to_string(ch.reg) + ": " +
                std::to_string(ch.was) + " -> " + std::to_string(ch.now);
    }
    sweep::Failure f;
    f.property = "no edit, no change: a write of a set nobody edited leaves the device's registers";
    f.detail = detail;
    const auto device = [&regs](int reg) {
      const auto at = regs.find(reg);
      return at == regs.end() ? 0L : at->second;
    };
    EXPECT_EQ(sweep::knownEditFault(*sorn, f, device), c.excused) << c.why;
  }
}

} // namespace
