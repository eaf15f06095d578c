// Every driver family under the sweep: the real host, TCP and file plug-ins and the family's
// driver plug-in against qxm-devsim on loopback, a careless user and a misbehaving device for
// a budget of steps per seed, the properties checked after every step.
//
// CI: three fixed seeds per family, QXM_SWEEP_STEPS steps each (2000 unless set), one test
// each. Soak (`make soak SEEDS=N STEPS=M`): Soak.Seed/<family> with the seed of QXM_SWEEP_SEED.
#include "child.h"
#include "driver_fixture.h"
#include "families.h"
#include "host_target.h"
#include "qxm/host/bus.h"
#include "qxm/host/mainset.h"
#include "sweep.h"

#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <unistd.h>
#include <functional>
#include <set>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

long envLong(const char *name, long fallback) {
  const char *v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Appends what the sweep saw and reached, one name a line ("family kind seen|reached name"),
// so the coverage of several soak processes can be joined.
void writeCoverage(const char *path, const char *family, const sweep::HostTarget::Coverage &c) {
  std::FILE *out = std::fopen(path, "a");
  if (!out)
    return;
  const auto put = [&](const char *kind, const char *how, const std::set<std::string> &names) {
    for (const std::string &n : names)
      std::fprintf(out, "%s\t%s\t%s\t%s\n", family, kind, how, n.c_str());
  };
  put("control", "seen", c.seenControls);
  put("control", "reached", c.reachedControls);
  put("panel", "seen", c.seenPanels);
  put("panel", "reached", c.reachedPanels);
  put("item", "seen", c.seenItems);
  put("item", "reached", c.reachedItems);
  put("control", "built", c.builtControls);
  put("panel", "built", c.builtPanels);
  std::fclose(out);
}

struct Result {
  std::optional<sweep::Failure> failure;
  sweep::Stats stats;
  double seconds = 0;
  std::size_t seenControls = 0, reachedControls = 0, seenPanels = 0, reachedPanels = 0, seenItems = 0, reachedItems = 0;
  std::size_t builtControls = 0, builtPanels = 0;
};

class Sweep : public qxm::test::DriverHostTest, public ::testing::WithParamInterface<std::string> {
protected:
  // lasting: late answers and lasting faults besides the short ones (QXM_SWEEP_LASTING=0|1
  // overrides).
  Result play(const sweep::Family &family, std::uint64_t seed, long steps, bool lasting) {
    Result res;
    sweep::HostTarget target(family, ui, folder.string());
    target.lateAndLasting = envLong("QXM_SWEEP_LASTING", lasting ? 1 : 0) != 0;
    // QXM_SWEEP_LINE=rtu: over the serial line (Modbus RTU on a pty pair) in place of TCP, its
    // answers' delays on the sweep's clock; rtu-real: on real time.
    const std::string lineKind = std::getenv("QXM_SWEEP_LINE") ? std::getenv("QXM_SWEEP_LINE") : "";
    target.serialLine = lineKind == "rtu" || lineKind == "rtu-real";
    target.lineOnItsClock = lineKind != "rtu-real";
    std::string why;
    if (!target.open(&why)) {
      ADD_FAILURE() << family.name << ": " << why;
      return res;
    }
    sweep::Options o;
    o.seed = seed;
    o.steps = steps;
    // The soaks' device leaves the bus for good in the last twentieth of the run
    // (QXM_SWEEP_GONE_AT: at that step, -1 never; a failure's print gives the step it used).
    o.goneAt = envLong("QXM_SWEEP_GONE_AT", target.lateAndLasting ? steps - steps / 20 : -1);
    // QXM_SWEEP_EDIT_STEPS=0: without the no-edit and one-edit steps, as the sweep ran before
    // them (a seed printed then replays its steps).
    o.editSteps = envLong("QXM_SWEEP_EDIT_STEPS", 1) != 0;
    // The family's known faults of the no-edit and one-edit steps are logged and passed over;
    // QXM_SWEEP_GO_ON=1 does so with every failure (to see them all in one run).
    if (std::getenv("QXM_SWEEP_GO_ON"))
      o.known = [](const sweep::Failure &) { return true; };
    else
      o.known = [&family, &target](const sweep::Failure &f) {
        // The device's registers judge the changes its checks make; without them (the device
        // gone) none is passed over.
        const sweep::DeviceImage now = target.deviceImage();
        if (now.hold.empty())
          return sweep::knownEditFault(family, f);
        return sweep::knownEditFault(family, f, [&now](int reg) {
          return reg >= 0 && static_cast<std::size_t>(reg) < now.hold.size() ? long{now.hold[reg]} : -1L;
        });
      };
    sweep::Rng rng(seed ^ 0x5157EE9ull);
    target.setRng(&rng);
    // QXM_SWEEP_TRACE names a file that gets one line per step: its number, the digest of
    // every device access so far and its text. Two runs of one seed give the same file.
    std::FILE *trace = nullptr;
    if (const char *to = std::getenv("QXM_SWEEP_TRACE"))
      trace = std::fopen(to, "w");
    // QXM_SWEEP_TRACE_ACCESSES=1: the trace lists each step's device accesses too.
    target.keepAccesses = trace && envLong("QXM_SWEEP_TRACE_ACCESSES", 0) != 0;
    // QXM_SWEEP_DAWDLE_MS: real milliseconds spent after each step, as a slower machine (the
    // sanitizer tree) spends them; the steps must not change for it.
    const long dawdle = envLong("QXM_SWEEP_DAWDLE_MS", 0);
    if (trace)
      o.onStep = [&, dawdle](long step, std::string text) {
        if (dawdle > 0)
          std::this_thread::sleep_for(std::chrono::milliseconds(dawdle));
        // The fixture's folder is another in each run.
        const std::string folder = target.folder();
        for (std::size_t at; !folder.empty() && (at = text.find(folder)) != std::string::npos;)
          text.replace(at, folder.size(), "<folder>");
        std::fprintf(trace, "%ld\t%016llx\t%s\t%s\n", step, static_cast<unsigned long long>(target.accessDigest()),
                     target.answerDigest().c_str(), text.c_str());
        for (const std::string &line : target.takeKeptAccesses())
          std::fprintf(trace, "\t%s\n", line.c_str());
      };
    const auto t0 = std::chrono::steady_clock::now();
    res.failure = sweep::run(target, o, &res.stats);
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (trace)
      std::fclose(trace);
    const auto &c = target.coverage();
    res.seenControls = c.seenControls.size();
    res.reachedControls = c.reachedControls.size();
    res.seenPanels = c.seenPanels.size();
    res.reachedPanels = c.reachedPanels.size();
    res.seenItems = c.seenItems.size();
    res.reachedItems = c.reachedItems.size();
    res.builtControls = c.builtControls.size();
    res.builtPanels = c.builtPanels.size();
    if (const char *to = std::getenv("QXM_SWEEP_COVERAGE"))
      writeCoverage(to, family.name, c);
    target.close();
    std::printf(
        "sweep %s%s seed %llu: %ld steps in %.1f s (%.1f steps/s); reads %ld (%ld failed), writes %ld, "
        "round trips %ld, no-edit writes judged %ld, one-edit writes judged %ld, faulted reads judged %ld, "
        "failed writes judged %ld, judged with the device away %ld, refused loads judged %ld, blocked saves judged "
        "%ld; controls %zu of "
        "%zu seen (%zu built), panels %zu of %zu (%zu built), menu "
        "items %zu of %zu; known faults %ld\n",
        family.name, target.serialLine ? " (serial line)" : "", static_cast<unsigned long long>(seed), res.stats.steps,
        res.seconds, res.seconds > 0 ? res.stats.steps / res.seconds : 0.0, res.stats.reads, res.stats.failedReads,
        res.stats.writes, res.stats.roundTrips, res.stats.noEdits, res.stats.oneEdits, res.stats.faultedReads,
        res.stats.failedWrites, res.stats.awayJudged, res.stats.refusedLoads, res.stats.blockedSaves,
        res.reachedControls, res.seenControls, res.builtControls, res.reachedPanels, res.seenPanels, res.builtPanels,
        res.reachedItems, res.seenItems, res.stats.knownFaults);
    for (const auto &k : res.stats.known)
      std::printf("known fault: %s", k.report().c_str());
    std::fflush(stdout);
    return res;
  }
};

// "family/seed" of a test parameter.
std::pair<const sweep::Family *, std::uint64_t> parse(const std::string &p) {
  const auto slash = p.find('_');
  return {sweep::familyNamed(p.substr(0, slash)), std::strtoull(p.c_str() + slash + 1, nullptr, 10)};
}

TEST_P(Sweep, FixedSeed) {
  const auto [family, seed] = parse(GetParam());
  ASSERT_NE(family, nullptr);
  // The fixed seeds keep the short faults they were chosen with; the soaks meet every kind.
  const Result r = play(*family, seed, envLong("QXM_SWEEP_STEPS", 2000), false);
  EXPECT_FALSE(r.failure) << r.failure->report();
}

INSTANTIATE_TEST_SUITE_P(Families, Sweep,
                         ::testing::Values("ostra_1001", "ostra_2002", "ostra_3003", "pavi_1001", "pavi_2002",
                                           "pavi_3003", "dresk_1001", "dresk_2002", "dresk_3003", "kiv_1001",
                                           "kiv_2002", "kiv_3003", "sorn_1001", "sorn_2002", "sorn_3003"),
                         [](const auto &info) { return info.param; });

// The soak: the seed of QXM_SWEEP_SEED (`make soak` draws fresh ones and prints each) for
// QXM_SWEEP_STEPS steps; skipped without a seed. QXM_SWEEP_COVERAGE names a file the names of
// the controls, panels and menu items seen and reached are appended to.
class Soak : public Sweep {};

TEST_P(Soak, Seed) {
  const sweep::Family *family = sweep::familyNamed(GetParam());
  ASSERT_NE(family, nullptr);
  const char *s = std::getenv("QXM_SWEEP_SEED");
  if (!s || !*s)
    GTEST_SKIP() << "no soak asked (QXM_SWEEP_SEED)";
  const std::uint64_t seed = std::strtoull(s, nullptr, 10);
  const Result r = play(*family, seed, envLong("QXM_SWEEP_STEPS", 20000), true);
  EXPECT_FALSE(r.failure) << r.failure->report();
}

INSTANTIATE_TEST_SUITE_P(Families, Soak, ::testing::Values("ostra", "pavi", "dresk", "kiv", "sorn"),
                         [](const auto &info) { return info.param; });

// The one-edit step runs its edit twice from the same random state and takes a difference
// between the two sets for a page that does not show what will be written. A popup answer
// prefers the menu items the sweep has not reached yet, so the second run chose another item
// once the first had reached its choice (Kiv seed 8102, step 10350: the Modbus image's row 0
// given a mean of group 2, then one of group 1). Each edit, run again from the kept state with
// the set before it loaded back, gives the set the first run gave.
class EditAgain : public Sweep {};

TEST_F(EditAgain, AnEditRunAgainFromTheKeptStateGivesTheSameSet) {
  const sweep::Family *kiv = sweep::familyNamed("kiv");
  ASSERT_NE(kiv, nullptr);
  sweep::HostTarget target(*kiv, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(8102);
  target.setRng(&rng);
  ASSERT_EQ(target.read(), 0);
  const std::string path = target.folder() + "/edit-again.txt";
  for (int i = 0; i < 400 && target.present(); ++i) {
    target.reshowPages();
    target.visitAction(rng);
    if (target.save(path) != 0)
      continue;
    const std::uint64_t own = rng.state(), kept = target.keepRandom();
    const std::string edit = target.editAction(rng);
    // The second run starts from the file, which carries each text up to its zero only.
    const sweep::Buffer first = target.asFileCarries(target.snapshot());
    if (target.load(path) != 0)
      continue;
    rng.restore(own);
    target.restoreRandom(kept);
    const std::string again = target.editAction(rng);
    if (again != edit)
      continue; // the edit went another way (the sweep does not judge it either)
    const sweep::Buffer second = target.asFileCarries(target.snapshot());
    const auto d = sweep::bufferDiff(first, second);
    EXPECT_TRUE(d.empty()) << "edit " << i << ": " << edit << ": " << sweep::describeDiff(first, second, d);
  }
  target.close();
}

// The sweep's Kiv option changes keep the device one that exists: a change that gives it the
// IEC 61850 interface (bus kind 1 above firmware 263) gives it the fixed mean set too, the one
// its delivery profile holds for network form 4 with group 1's interval, whatever free set it
// held before; a change that takes the interface away leaves the means alone.
TEST(SweepFamilies, AKivDeviceGivenTheIecInterfaceHoldsTheFixedMeanSet) {
  const sweep::Family *kiv = sweep::familyNamed("kiv");
  ASSERT_TRUE(kiv && kiv->followOptions);
  bustest::Devsim sim({"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device", "3=kiv"});
  const std::string delivery = sim.command("get 3 hold 2599 64");
  const auto hold = [&](int reg) {
    const std::string a = sim.command("get 3 hold " + std::to_string(reg) + " 1");
    return a.rfind("ok ", 0) == 0 ? std::atol(a.c_str() + 3) : -1L;
  };
  const auto ident = [&] {
    std::vector<long> v;
    for (int r = 0; r < 32; ++r)
      v.push_back(hold(r));
    return v;
  };
  const auto follow = [&](const std::vector<long> &was) {
    for (const std::string &c : kiv->followOptions([&](int r) { return was.at(static_cast<std::size_t>(r)); }, hold))
      ASSERT_EQ(sim.command(c), "ok") << c;
  };
  const struct {
    const char *change;
    bool fixed; // the device then holds the fixed set
  } cases[] = {
      {"set 3 hold 2 0x0000 0x0000", false}, // the interface goes: the free set stays
      {"set 3 hold 2 0x0103 0x00F3", true},  // it comes back
      {"set 3 hold 6 260", false},           // the firmware goes back below 264
      {"set 3 hold 6 293", true},
  };
  const std::string freeSet = "set 3 hold 2599 1 1 0 0 0 0 0 0 0 0 0 0 2 4";
  for (const auto &c : cases) {
    ASSERT_EQ(sim.command(freeSet), "ok");
    const auto was = ident();
    ASSERT_EQ(sim.command(c.change), "ok");
    follow(was);
    if (c.fixed)
      EXPECT_EQ(sim.command("get 3 hold 2599 64"), delivery) << c.change;
    else
      EXPECT_NE(sim.command("get 3 hold 2599 64"), delivery) << c.change;
  }
  // A write that sends a free set (from a record read before the device had the interface):
  // the device with the interface keeps its fixed set, one without keeps what was written.
  ASSERT_TRUE(kiv->heldAfterWrite);
  const auto written = [&](const char *firmware) {
    EXPECT_EQ(sim.command(std::string("set 3 hold 6 ") + firmware), "ok");
    EXPECT_EQ(sim.command(freeSet), "ok");
    for (const std::string &c : kiv->heldAfterWrite(hold))
      EXPECT_EQ(sim.command(c), "ok") << c;
    return sim.command("get 3 hold 2599 64");
  };
  EXPECT_EQ(written("292"), delivery);
  EXPECT_NE(written("260"), delivery);
}

// A Kiv write that changes the Ethernet settings (4899-4909), the clock's synchronisation words
// (1553-1557) or the logger's last words, which no parameter file carries, is judged in every
// step: after a load the write leaves those blocks as the device holds them but for the fields
// edited since, so the one-edit step's undo (a load of the set saved before the edit) writes
// none of them back either.
TEST(SweepFamilies, AKivNetworkOrClockChangeIsAFaultInEveryStep) {
  const sweep::Family *kiv = sweep::familyNamed("kiv");
  ASSERT_TRUE(kiv);
  const char *const kNoEdit = "no edit, no change: a write of a set nobody edited leaves the device's registers";
  const char *const kOneEdit = "one edit, its own change: the edit undone and written leaves the device as it was";
  const struct {
    const char *property, *edit, *changed;
    bool known;
  } cases[] = {
      {kNoEdit, "", "hold 4900: 2560 -> 0", false},
      {kNoEdit, "", "hold 4907: 0 -> 65535, hold 4908: 0 -> 65535", false},
      {kNoEdit, "", "hold 1553: 15 -> 11", false},
      {kOneEdit, "CCONF/CETHER/IP text of 5 -> 0", "hold 4900: 2560 -> 0", false},
      {kOneEdit, "CETHER/NTP2 text of 300 -> 0", "hold 4907: 0 -> 65535, hold 4908: 0 -> 65535", false},
      {kOneEdit, "CETHER/PORT value 65535 -> 0", "hold 4899: 1 -> 0, hold 4909: 502 -> 65535", false},
      {kOneEdit, "CCLOCK/SYNC item 2 of 4 -> 0", "hold 1553: 15 -> 11", false},
      {kOneEdit, "CETHER/SYNC value 1 -> 0", "hold 1553: 15 -> 11", false},
      {kOneEdit, "CCONF/CDIN/FUNC1 item 3 of 5 -> 0", "hold 1553: 15 -> 11", false},
      {kOneEdit, "CCONF/CLIMIT/TABLE cell 2,3 -> 0", "hold 4900: 2560 -> 0", false},
      // The family's other known changes still hold in either step, but not beside these.
      {kNoEdit, "", "hold 4125: 7177 -> 9", true},
      {kOneEdit, "CETHER/NTP2 text of 5 -> 0", "hold 4125: 7177 -> 9", true},
      {kOneEdit, "CETHER/NTP2 text of 5 -> 0", "hold 4907: 0 -> 1, hold 4125: 7177 -> 9", false},
  };
  for (const auto &c : cases) {
    sweep::Failure f;
    f.property = c.property;
    f.edit = c.edit;
    f.detail = std::string("write -> 0, registers before -> after: ") + c.changed;
    EXPECT_EQ(sweep::knownEditFault(*kiv, f), c.known) << c.property << " / " << c.edit << " / " << c.changed;
  }
}

// The round trip of a Kiv record leaves the logger (set bytes 2978-3073) to the device only
// while the record as written had no logger nor lists (flash, clock and one of the two needed
// in its option word, byte 6): with them, a logger the read-back lost is still a finding.
TEST(SweepFamilies, AKivLoggerLossIsFoundUnlessTheRecordsOptionsHaveNoLogger) {
  const sweep::Family *kiv = sweep::familyNamed("kiv");
  ASSERT_TRUE(kiv);
  sweep::Buffer written(4000, 0);
  for (std::size_t i = 2978; i < 3074; ++i)
    written[i] = static_cast<std::uint8_t>(i);
  sweep::Buffer back = written;
  std::fill(back.begin() + 2978, back.begin() + 3074, 0); // the logger's mode and partitions lost
  const struct {
    unsigned options;
    bool found;
  } cases[] = {
      {0x33, true},    {0x31, true},  {0x32, true},  {0xF3, true},  // flash, clock, logger and/or lists
      {0x13, false},   {0x23, false}, {0x30, false}, {0x00, false}, // flash, clock or both options missing
      {0x3300, false},                                              // the bits in the other byte
  };
  for (const auto &c : cases) {
    written[6] = static_cast<std::uint8_t>(c.options & 0xFF);
    written[7] = static_cast<std::uint8_t>(c.options >> 8);
    back[6] = written[6], back[7] = written[7];
    std::vector<sweep::Range> ignore = sweep::optionOwnedRanges(*kiv, written);
    ignore.insert(ignore.end(), kiv->owned.begin(), kiv->owned.end());
    EXPECT_EQ(!sweep::bufferDiff(written, back, ignore).empty(), c.found) << std::hex << c.options;
  }
  // Bytes next to the logger stay the record's whatever its options.
  written[6] = 0, written[7] = 0;
  back = written;
  back[3074] ^= 1;
  EXPECT_FALSE(sweep::bufferDiff(written, back, sweep::optionOwnedRanges(*kiv, written)).empty());
}

// An Ostra write that sends back a mean, a limit, a register-map entry or a TFT page cell the
// read's checks cleared is passed over only where the cleared code names a quantity the device cannot
// measure as connected or fitted (a limit's thresholds go with its code); a valid setting
// lost is still a finding, and so is any other change in those blocks.
TEST(SweepFamilies, AnOstraCodeClearedIsExcusedOnlyWhereTheDeviceCannotMeasureIt) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_TRUE(ostra && ostra->clearedByCheck);
  // Codes: 256 U (any connection type), 260 U12 (not one-phase), 2305 the meter of the digital
  // input at I/O 5, 32512 no quantity at all.
  constexpr long kDigitalInAt5 = 0x0300, kEmptyAt5 = 0xFF00; // module bytes 4 and 5 (hold 2)
  const struct {
    const char *why;
    long form;    // the device's connection type (hold 2199)
    long modules; // hold 2: the module bytes of positions 4 and 5
    const char *changed;
    bool excused;
  } cases[] = {
      {"a U12 limit cleared with its thresholds", 0, kEmptyAt5,
       "hold 2703: 260 -> 0, hold 2723: 17530 -> 0, hold 2724: 16384 -> 0, hold 2755: 17480 -> 0", true},
      {"U12 in the 16-bit and the float map", 0, kEmptyAt5, "hold 3299: 260 -> 0, hold 3404: 261 -> 0", true},
      {"a mean on the meter of an input the fitting lost", 4, kEmptyAt5, "hold 2602: 2305 -> 0", true},
      {"TFT cells on unbalance values on a one-phase device", 0, kEmptyAt5,
       "hold 10185: 512 -> 0, hold 10187: 513 -> 0, hold 13295: 518 -> 0", true},
      {"a TFT cell on U", 0, kEmptyAt5, "hold 10185: 256 -> 0", false},
      {"a TFT title word", 0, kEmptyAt5, "hold 10165: 512 -> 0", false},
      {"a mean on the meter of an input the device holds", 4, kDigitalInAt5, "hold 2602: 2305 -> 0", false},
      {"a valid limit lost", 0, kEmptyAt5, "hold 2699: 256 -> 0", false},
      {"a valid limit lost next to a cleared one", 0, kEmptyAt5, "hold 2703: 260 -> 0, hold 2699: 256 -> 0", false},
      {"thresholds of a limit whose code stayed", 0, kEmptyAt5, "hold 2723: 17530 -> 0", false},
      {"thresholds of a valid limit lost", 0, kEmptyAt5, "hold 2699: 256 -> 0, hold 2715: 17530 -> 0", false},
      {"a U12 limit on a three-phase device", 4, kEmptyAt5, "hold 2703: 260 -> 0", false},
      {"a code no device measures", 0, kEmptyAt5, "hold 2703: 32512 -> 0", false},
      {"an invalid code changed to another", 0, kEmptyAt5, "hold 2703: 260 -> 256", false},
      {"a change outside the blocks", 0, kEmptyAt5, "hold 2703: 260 -> 0, hold 2200: 266 -> 0", false},
  };
  for (const auto &c : cases) {
    sweep::Failure f;
    f.property = "no edit, no change: a write of a set nobody edited leaves the device's registers";
    f.detail = std::string("write -> 0, registers before -> after: ") + c.changed;
    const auto device = [&c](int reg) { return reg == 2199 ? c.form : reg == 2 ? c.modules : 0L; };
    EXPECT_EQ(sweep::knownEditFault(*ostra, f, device), c.excused) << c.why;
    // Without the device's registers nothing is passed over.
    EXPECT_FALSE(sweep::knownEditFault(*ostra, f)) << c.why;
    EXPECT_FALSE(sweep::knownEditFault(*ostra, f, [](int) { return -1L; })) << c.why;
  }
}

// The sweep's Sorn module changes keep the device one that exists: a position of switchable
// direction whose module a change makes a fixed digital input (module byte 0x03) holds an
// input's block after it, whatever direction the user had given the switchable module.
TEST(SweepFamilies, ASornPositionMadeAFixedInputHoldsAnInputsBlock) {
  const sweep::Family *sorn = sweep::familyNamed("sorn");
  ASSERT_TRUE(sorn && !sorn->directions.empty());
  bustest::Devsim sim({"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device", "3=sorn"});
  const auto hold = [&](int reg) {
    const std::string a = sim.command("get 3 hold " + std::to_string(reg) + " 1");
    return a.rfind("ok ", 0) == 0 ? std::atol(a.c_str() + 3) : -1L;
  };
  int fixedInputs = 0;
  for (const auto &change : sorn->optionChanges) {
    ASSERT_EQ(sim.command("set 3 hold 0 0x4949 0x0C0B"), "ok"); // delivered: switchable at 2 and 3
    for (const sweep::Family::Direction &d : sorn->directions)  // both given the output direction
      ASSERT_EQ(sim.command("set 3 hold " + std::to_string(d.flagsReg) + " 0xE501"), "ok");
    for (const std::string &c : change)
      ASSERT_EQ(sim.command(c), "ok") << c;
    for (const sweep::Family::Direction &d : sorn->directions) {
      if (((hold(d.moduleReg) >> d.shift) & 0xFF) != 0x03)
        continue;
      ++fixedInputs;
      EXPECT_EQ(hold(d.flagsReg) & 0x8000, 0) << change.front() << ": position of flags " << d.flagsReg;
    }
  }
  EXPECT_GT(fixedInputs, 0); // some change makes a position a fixed input
}

// A read of all devices whose search misses the swept device (its identity answer faulted)
// makes a new system of the other device alone; the sweep puts its own table back after the
// read. Compared before the read ran (the two calls in one expression), the new system stayed,
// and the next step took the other device's row for the swept one moved there: Kiv seed 7206
// with the second device sent the swept record's requests to unit 7 from step 404 on.
// A quantity popup built from what the device measures now (as the Kiv limit page's) holds an
// item at another place in every shape: counted by place, one item was a name for every shape
// the soak met, and the coverage could never reach the share it asks for. Named by the
// driver's constant names, the item common to two shapes is one name; an item without a
// constant name, or whose name a sibling shares, is still counted by its place.
TEST(SweepCoverage, AnItemOfAPopupBuiltInTwoShapesCountsOnce) {
  const int panel = NewPanel(0, "popups", 0, 0, 10, 10);
  const int bar = NewMenuBar(panel);
  ASSERT_GT(bar, 0);
  const auto item = [bar](int menu, const char *caption, const char *constant) {
    const int id = NewMenuItem(bar, menu, caption, -1, 0, nullptr, nullptr);
    if (constant)
      SetMenuBarAttribute(bar, id, ATTR_CONSTANT_NAME, constant);
    return id;
  };
  const auto sub = [bar, &item](int menu, const char *caption, const char *constant) {
    const int id = item(menu, caption, constant);
    const int m = NewSubMenu(bar, id);
    return m;
  };
  // Shape one: none, the basic quantities; shape two: none, an analog group, the basic
  // quantities with one item fewer and one before U12.
  const int a = NewMenu(bar, "L", -1);
  item(a, "keine", "N");
  const int aBasic = sub(a, "Grundgrößen", "B");
  item(aBasic, "U12", "U12");
  item(aBasic, "I1", "I1");
  item(aBasic, "frei", nullptr);
  const int b = NewMenu(bar, "L", -1);
  item(b, "keine", "N");
  const int bAnalog = sub(b, "Analog", "A");
  item(bAnalog, "AI1", "A11");
  item(bAnalog, "AI2", "A11"); // shared by a sibling: by place
  const int bBasic = sub(b, "Grundgrößen", "B");
  item(bBasic, "U1N", "U1N");
  item(bBasic, "U12", "U12");
  item(bBasic, "frei", nullptr);
  std::set<std::string> one, two;
  for (const sweep::PopupItem &i : sweep::popupItems(bar, a))
    one.insert(i.key);
  for (const sweep::PopupItem &i : sweep::popupItems(bar, b))
    two.insert(i.key);
  EXPECT_EQ(one.size(), 4u);
  EXPECT_EQ(two.size(), 6u);
  std::set<std::string> common;
  for (const std::string &k : one)
    if (two.count(k))
      common.insert(k);
  EXPECT_EQ(common, (std::set<std::string>{"L/B/U12", "L/N"}));
  DiscardPanel(panel);
}

class SweepTarget : public Sweep {};

TEST_F(SweepTarget, AReadOfAllThatMissesTheDeviceLeavesTheSweepsTable) {
  const sweep::Family *kiv = sweep::familyNamed("kiv");
  ASSERT_NE(kiv, nullptr);
  sweep::HostTarget target(*kiv, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  ASSERT_EQ(qxm::host::systemBusInfo.count, 2);
  const int unit = target.unitNow();
  target.advance(10); // the search the first read made is no longer fresh: the read of all searches
  ASSERT_EQ(target.simulator("fault " + std::to_string(unit) + ",id,0,exception=6,times=4"), "ok");
  const std::string text = target.readAll();
  target.simulator("clear");
  EXPECT_NE(text.find("put back"), std::string::npos) << text;
  target.takeAccessLog();
  EXPECT_EQ(qxm::host::systemBusInfo.count, 2) << text;
  target.protectionOn(); // a step begins: the sweep follows a device the address dialog moved
  EXPECT_EQ(target.unitNow(), unit) << text;
  EXPECT_EQ(target.read(), 0);
  for (const std::string &line : target.takeAccessLog())
    if (const auto a = sweep::parseAccess(line); a && a->fc == 3) {
      EXPECT_EQ(a->unit, unit) << line;
    }
  target.close();
}

// The damage step meets the program's settings file: a change on the settings panel writes it
// (the soaks found no file to damage before), and a start reads it again however it was
// damaged, each value back in its list.
TEST_F(SweepTarget, TheProgramSettingsFileIsWrittenDamagedAndReadAgain) {
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(4711);
  const std::string changed = target.programSettings(rng);
  bool written = false;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder / "data", ec), end; !ec && it != end; it.increment(ec))
    written = written || (it->is_regular_file() && it->path().parent_path().filename() == "Settings");
  EXPECT_TRUE(written) << changed;
  for (int i = 0; i < 12; ++i) {
    const std::string damaged = target.damageSettingsFile(rng);
    EXPECT_EQ(damaged.find("none written"), std::string::npos) << damaged;
    ASSERT_NE(qxm::host::mainSettings, nullptr) << damaged;
    qxm::host::MainSettings s = *qxm::host::mainSettings;
    EXPECT_FALSE(qxm::host::mainsetValidate(s)) << damaged;
    target.programSettings(rng); // written whole again
  }
  EXPECT_EQ(target.read(), 0);
  target.close();
}

// A failure names the field a byte belongs to: a byte inside a union (a Kiv slot's module
// block) is named by the member of the alternative the union holds; the union's own name word
// is the number of that alternative, and named by it the pulse rate at 818 was "English".
TEST_F(SweepTarget, AByteInsideAUnionIsNamedByTheMemberOfItsAlternative) {
  const sweep::Family *kiv = sweep::familyNamed("kiv");
  ASSERT_NE(kiv, nullptr);
  sweep::HostTarget target(*kiv, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  const std::string named = target.fieldsAt({818, 821});
  EXPECT_NE(named.find("'Pulse rate' (word 563, at 818)"), std::string::npos) << named;
  EXPECT_EQ(named.find("(word 4,"), std::string::npos) << named;
  const std::string plain = target.fieldsAt({0});
  EXPECT_NE(plain.find("#0 "), std::string::npos) << plain;
  target.close();
}

// The means that stop a save hold for root, as the sweep runs here: a file size limit (the
// disk full after half the old file) and, where mounts are allowed, a read-only bind mount of
// the file's folder, each in a child process. The save fails with a code the program has a message for, the old file
// is whole, and afterwards a save writes as before (nothing of the child's stays).
TEST_F(SweepTarget, ASaveTheSystemStopsFailsAndLeavesTheOldFileEvenForRoot) {
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  std::filesystem::create_directories(folder / "blocked");
  const std::string path = (folder / "blocked" / "set.txt").string();
  ASSERT_EQ(target.save(path), 0);
  const auto bytes = [&path] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string old = bytes();
  for (int how : {0, 1}) {
    const auto b = target.saveBlocked(path, how);
    // A mount needs the right to make one (a container may refuse it); the file size limit
    // holds everywhere.
    if (!b && how == 1) {
      std::printf("the read-only folder: no mount allowed here, not tried\n");
      continue;
    }
    ASSERT_TRUE(b) << "how " << how << ": the means is not there";
    EXPECT_LT(b->rc, 0) << b->means;
    EXPECT_FALSE(target.errorText(b->rc).empty()) << b->means << " -> " << b->rc;
    EXPECT_EQ(bytes(), old) << b->means;
  }
  EXPECT_EQ(target.save(path), 0);
  target.close();
}

// A device gone for good stays away whatever the device events bring, and every read fails
// with a code the program has a message for, its record kept.
TEST_F(SweepTarget, ADeviceGoneForGoodNeverComesBack) {
  const sweep::Family *sorn = sweep::familyNamed("sorn");
  ASSERT_NE(sorn, nullptr);
  sweep::HostTarget target(*sorn, ui, folder.string());
  target.lateAndLasting = true;
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(99);
  target.setRng(&rng);
  const sweep::Buffer before = target.snapshot();
  const std::string left = target.leaveForGood();
  for (int i = 0; i < 60; ++i)
    target.deviceEvent(rng);
  EXPECT_FALSE(target.onBus()) << left;
  const int rc = target.read();
  EXPECT_LT(rc, 0);
  EXPECT_FALSE(target.errorText(rc).empty()) << rc;
  EXPECT_TRUE(target.present());
  EXPECT_EQ(target.snapshot(), before);
  target.close();
}

// The interface's settings changed between steps: a port nobody listens on fails every read
// (the device counts as off the bus) until the sweep's own settings are back, and then the
// read works again.
TEST_F(SweepTarget, AnInterfacePortNobodyListensOnFailsReadsUntilItIsSetBack) {
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(5);
  std::string text;
  for (int i = 0; i < 50 && text.find("port 1") == std::string::npos; ++i)
    text = target.interfaceSettings(rng);
  ASSERT_NE(text.find("port 1"), std::string::npos) << text;
  EXPECT_NE(text.find("-> 0"), std::string::npos) << text;
  EXPECT_FALSE(target.onBus());
  EXPECT_LT(target.read(), 0);
  text = target.interfaceSettings(rng);
  EXPECT_NE(text.find("the sweep's own -> 0"), std::string::npos) << text;
  EXPECT_TRUE(target.onBus());
  EXPECT_EQ(target.read(), 0) << text;
  target.close();
}

// The language taken now and then from a damaged copy of its files (cut, bytes that are no
// text, LF alone, empty): the program goes on, an empty file is refused and keeps the words,
// and the next change from the program's own files gives every word again.
TEST_F(SweepTarget, ALanguageFromADamagedCopyIsTakenAndTheOwnFilesGiveEveryWordAgain) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_NE(ostra, nullptr);
  sweep::HostTarget target(*ostra, ui, folder.string());
  target.lateAndLasting = true;
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(31);
  target.setRng(&rng);
  std::set<std::string> kinds;
  for (int i = 0; i < 80; ++i) {
    const std::string text = target.switchLanguage();
    for (const char *k : {"cut", "bytes", "lf", "empty"})
      if (text.find(std::string("copy ") + k + " ") != std::string::npos)
        kinds.insert(k);
    const std::string printed = target.printConfiguration();
    for (const auto &j : target.takeJudged())
      ADD_FAILURE() << j.property << ": " << j.detail;
  }
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_EQ(target.read(), 0);
  target.close();
}

// The connection label printed from its page, and what every printed page shows, searched
// for the planted password: the label prints none; a page that carried it would be found.
TEST_F(SweepTarget, APrintedLabelIsSearchedForThePlantedPassword) {
  const sweep::Family *sorn = sweep::familyNamed("sorn");
  ASSERT_NE(sorn, nullptr);
  sweep::HostTarget target(*sorn, ui, folder.string());
  target.lateAndLasting = true;
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(7);
  target.setRng(&rng);
  target.secretsInTheClear();
  const std::size_t before = qxui::printedPages().size();
  std::string text;
  for (int i = 0; i < 20 && qxui::printedPages().size() == before; ++i)
    text = target.printLabel();
  ASSERT_GT(qxui::printedPages().size(), before) << text;
  EXPECT_TRUE(target.secretsInTheClear().empty()) << text;
  // A page that shows the device's user password (the soaks plant "Qy7Pl4ntK9").
  const auto draw = [](int surface, const PrintPageInfo *, void *) {
    return SurfaceDrawText(surface, 10, 10, "user Qy7Pl4ntK9");
  };
  const std::size_t labels = qxui::printedPages().size();
  for (int i = 0; i < 20 && qxui::printedPages().size() == labels; ++i)
    PrintOnePage(0, "page", draw, nullptr);
  ASSERT_GT(qxui::printedPages().size(), labels);
  const auto found = target.secretsInTheClear();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("printed page"), std::string::npos) << found[0];
  target.close();
}

// The no-edit step's fresh record: the device removed, then inserted again, there to be read
// (the two calls in one expression inserted it first and removed it after).
TEST_F(SweepTarget, AFreshRecordIsThereToRead) {
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  const std::string text = target.freshRecord();
  EXPECT_TRUE(target.present()) << text;
  EXPECT_EQ(target.read(), 0) << text;
  target.close();
}

// A menu item counts once whatever the language it is shown in: the device menu seen in
// English and then in German gives no item the English one did not (counted by caption, each
// item was two, and a soak that switched the language saw twice the items it could reach).
// The host's menu bar is not the first the process made (as after other tests in one
// process): the driver builds its menu in the host's bar all the same, which it asks the host
// for (the target did not answer, the driver took handle 1 and built no menu).
TEST_F(SweepTarget, AMenuSeenInTwoLanguagesCountsEachItemOnce) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_NE(ostra, nullptr);
  const int earlier = NewPanel(0, "earlier", 0, 0, 10, 10);
  ASSERT_GT(NewMenuBar(earlier), 0);
  sweep::HostTarget target(*ostra, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  target.lateAndLasting = false; // one opening each
  sweep::Rng rng(77);
  target.setRng(&rng);
  const std::string opened = target.deviceMenu();
  const std::set<std::string> english = target.coverage().seenItems;
  ASSERT_GT(english.size(), 3u) << opened;
  target.switchLanguage();
  target.deviceMenu();
  for (const std::string &item : target.coverage().seenItems)
    EXPECT_TRUE(english.count(item)) << item << " seen in German only";
  target.close();
}

// The soaks reach both pages of the Ostra wiring window (opened from the measured values):
// the page step goes there through the device menu, starts the values, opens the window and
// acts on a control of each page, and on the window's own (its tab, which the page step
// turned by itself: the window was left in some soaks). Its settings page is counted apart
// from the program's settings panel of the same constant name: reached first, that one had
// counted for both, and the page step left the wiring window's settings never acted on.
TEST_F(SweepTarget, BothPagesOfTheWiringWindowAreActedOnApartFromTheProgramSettings) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_NE(ostra, nullptr);
  sweep::HostTarget target(*ostra, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(5150);
  target.setRng(&rng);
  const auto &cov = target.coverage();
  if (!qxm::host::mainSettings)
    qxm::host::mainsetLoadSettings();
  ASSERT_GE(qxm::host::mainsetDisplayPanel(), 0);
  for (int i = 0; i < 50 && !cov.reachedPanels.count("SET"); ++i)
    target.controlAction(rng);
  ASSERT_TRUE(cov.reachedPanels.count("SET")); // the program's settings panel
  qxm::host::mainsetClose();
  const auto actedOnWiringSettings = [&cov] {
    for (const std::string &c : cov.reachedControls)
      if (c.rfind("VMEAS/CONNERRORS/SET/", 0) == 0)
        return true;
    return false;
  };
  std::string steps;
  const auto done = [&] {
    return cov.reachedPanels.count("VMEAS/CONNERRORS/VISU") && actedOnWiringSettings() &&
           cov.reachedPanels.count("VMEAS/CONNERRORS");
  };
  for (int i = 0; i < 1500 && !done(); ++i) {
    if (!target.present()) // a menu item removed it: the soaks' host step puts it back
      steps += target.freshRecord() + "\n";
    const std::string text = target.pageAction(rng);
    if (text.find("to the window") != std::string::npos)
      steps += text + "\n";
    target.advance(1);
  }
  EXPECT_TRUE(cov.reachedPanels.count("VMEAS/CONNERRORS/VISU")) << steps;
  EXPECT_TRUE(actedOnWiringSettings()) << steps;
  EXPECT_TRUE(cov.reachedPanels.count("VMEAS/CONNERRORS")) << steps; // the window's own controls
  target.close();
}

// The soaks open the Pavi table-entry popup: its EDIT button stays dimmed until the table's
// ACTIVE box is on, and the control step turns the box, then presses the button (four
// 3000-step soaks of five had left the popup never reached).
TEST_F(SweepTarget, ADimmedButtonIsReachedThroughItsSwitch) {
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(4242);
  target.setRng(&rng);
  const auto &cov = target.coverage();
  const std::string popup = "(TABLE,DECORATION,TXTNUMPOINTS)";
  std::string steps;
  for (int i = 0; i < 400 && !cov.reachedPanels.count(popup); ++i) {
    if (!target.present())
      target.freshRecord();
    const std::string text = i % 2 ? target.controlAction(rng) : target.pageAction(rng);
    if (text.find("EDIT") != std::string::npos || text.find("ACTIVE") != std::string::npos)
      steps += text + "\n";
    target.advance(1);
  }
  EXPECT_TRUE(cov.reachedPanels.count(popup)) << steps;
  target.close();
}

// The soaks go to a module's panel that a page holds in a box and the driver shows with the
// module: with digital inputs at Ostra I/O 8-11, the control step turns to the I/O 8-9 page
// for its digital-input panel (it went only to pages of tabs, and the panel was never reached).
TEST_F(SweepTarget, AModulesPanelShownInItsPageIsGoneTo) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_NE(ostra, nullptr);
  sweep::HostTarget target(*ostra, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(77);
  target.setRng(&rng);
  ASSERT_EQ(target.simulator("remove 3"), "ok");
  ASSERT_EQ(target.simulator("add 3=ostra_digital"), "ok");
  ASSERT_EQ(target.read(), 0);
  const auto &cov = target.coverage();
  const std::string panel = "CCONF/CIO_8_9/CDIN";
  std::string steps;
  for (int i = 0; i < 600 && !cov.reachedPanels.count(panel); ++i) {
    if (!target.present()) // a menu item removed it: the soaks' host step puts it back
      target.freshRecord();
    const std::string text = i % 2 ? target.controlAction(rng) : target.pageAction(rng);
    if (text.find("CIO_8_9") != std::string::npos)
      steps += text + "\n";
    target.advance(1);
  }
  EXPECT_TRUE(cov.reachedPanels.count(panel)) << steps;
  target.close();
}

// The soaks reach the output's control of a digital position of switchable direction: the
// input's control turns into it by its button, which the control step presses while the
// output's control at that place was never reached (the input's controls of a page count as
// one panel, acted on once, and the button was left: Ostra I/O 8-9's output control was never
// reached in a soak, I/O 6-7's and Sorn I/O 1-2's not in every one).
// The device's fitting gives the input's control: Ostra's digital one at I/O 8-9, its own at
// I/O 6-7, the Sorn variant with digital positions at I/O 1-2 (the soaks meet that one's set
// by loading it).
struct BehindAButton {
  const char *family, *fitting, *panel;
};
constexpr BehindAButton kBehindAButton[] = {
    {"ostra", "ostra_digital", "CCONF/CIO_8_9/CDOUT"},
    {"ostra", "ostra", "CCONF/CIO_6_7/CDOUT"},
    {"sorn", "sornc", "CCONF/CIO_1_2/CDOUT"},
};
class SweepTargetSwap : public Sweep {};

TEST_P(SweepTargetSwap, AnOutputsControlBehindItsInputsButtonIsReached) {
  const BehindAButton &c = kBehindAButton[std::stoi(GetParam())];
  const sweep::Family *family = sweep::familyNamed(c.family);
  ASSERT_NE(family, nullptr);
  sweep::HostTarget target(*family, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(77);
  target.setRng(&rng);
  ASSERT_EQ(target.simulator("remove 3"), "ok");
  ASSERT_EQ(target.simulator(std::string("add 3=") + c.fitting), "ok");
  ASSERT_EQ(target.read(), 0);
  const auto &cov = target.coverage();
  std::string steps;
  for (int i = 0; i < 800 && !cov.reachedPanels.count(c.panel); ++i) {
    if (!target.present()) // a menu item removed it: the soaks' host step puts it back
      target.freshRecord();
    const std::string text = i % 2 ? target.controlAction(rng) : target.pageAction(rng);
    if (text.find("SETOUT") != std::string::npos)
      steps += text + "\n";
    target.advance(1);
  }
  EXPECT_TRUE(cov.reachedPanels.count(c.panel)) << c.panel << "\n" << steps;
  target.close();
}

// Named by the family and the page ("ostra_CIO_8_9").
INSTANTIATE_TEST_SUITE_P(Places, SweepTargetSwap, ::testing::Values("0", "1", "2"), [](const auto &info) {
  const std::string panel = kBehindAButton[std::stoi(info.param)].panel;
  const std::size_t from = panel.find('/') + 1;
  return std::string(kBehindAButton[std::stoi(info.param)].family) + "_" + panel.substr(from, panel.rfind('/') - from);
});

// The soaks reach the Ostra Profibus page, whose tab is refused unless the device has that
// interface: while the page was never reached, the device that left the bus mostly comes
// back with the Profibus fitting, and the page step turns to it then (the device came back as
// any of six fittings alike, and some 20,000-step soaks never reached the page).
TEST_F(SweepTarget, APageOnlyAFittingOpensIsAskedForAndReached) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_NE(ostra, nullptr);
  sweep::HostTarget target(*ostra, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(41);
  target.setRng(&rng);
  ASSERT_EQ(target.read(), 0);
  const std::string page = "CCONF/CINTERF/CPROFI";
  const auto &cov = target.coverage();
  // The device's come-backs while the page is left: the Profibus fitting most of the time.
  int backs = 0, asProfibus = 0;
  std::string steps;
  for (int i = 0; i < 4000 && backs < 8; ++i) {
    const std::string text = target.deviceEvent(rng);
    if (text.rfind("the device comes back as ", 0) == 0) {
      ++backs;
      asProfibus += text.find("as ostra_profibus ") != std::string::npos;
      steps += text + "\n";
    }
    target.advance(1);
  }
  ASSERT_EQ(backs, 8) << steps;
  EXPECT_GE(asProfibus, 5) << steps;
  // On the bus with it, the soaks' steps turn to the page.
  for (int i = 0; i < 1500 && !cov.reachedPanels.count(page); ++i) {
    if (!target.present())
      target.freshRecord();
    const std::string text = i % 3 == 0   ? target.deviceEvent(rng)
                             : i % 3 == 1 ? target.pageAction(rng)
                                          : target.controlAction(rng);
    if (text.find("CPROFI") != std::string::npos || text.find("comes back") != std::string::npos)
      steps += text + "\n";
    target.advance(1);
  }
  EXPECT_TRUE(cov.reachedPanels.count(page)) << steps;
  target.close();
}

// A soak's memory stays as it is from step to step: the UI driver's log of every event it
// delivered, which the sweep never reads, is let go after each step (kept, it was most of the
// process's memory after 1,500 Ostra steps and grew with the run).
TEST_F(SweepTarget, TheUiDriversEventLogIsNotKeptFromStepToStep) {
  const sweep::Family *ostra = sweep::familyNamed("ostra");
  ASSERT_NE(ostra, nullptr);
  sweep::HostTarget target(*ostra, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  sweep::Rng rng(731);
  target.setRng(&rng);
  sweep::Options o;
  o.seed = 731;
  o.steps = 300;
  o.known = [](const sweep::Failure &) { return true; };
  bool delivered = false; // events were logged within the steps
  o.onStep = [&](long, const std::string &) { delivered = delivered || !ui.log().empty(); };
  sweep::run(target, o);
  EXPECT_TRUE(delivered);
  EXPECT_EQ(ui.log().size(), 0u); // after the last step's checks
  target.close();
}

// The soaks' printout is the user's: its captions are the words of the language, not the raw
// word names (the sweep had not loaded the names, and every printout kept "[IDLA_...]").
TEST_F(SweepTarget, ThePrintoutShowsWordsNotWordNames) {
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  const std::string printed = target.printConfiguration();
  int pages = 0;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder / "data", ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".html")
      continue;
    ++pages;
    std::ifstream in(it->path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("[IDLA_"), std::string::npos) << it->path() << " (" << printed << ")";
  }
  EXPECT_GT(pages, 0) << printed;
  target.close();
}

// The serial line: the serial plug-in against the simulator over a pty pair, with broken
// checksums, line noise and lost bytes besides the faults TCP meets (the soaks' kinds).
TEST_F(SweepTarget, TheSweepRunsOverTheSerialLine) {
  if (!bustest::haveProgram("socat"))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  setenv("QXM_SWEEP_LINE", "rtu", 1);
  const Result r = play(*pavi, 6006, 300, true);
  unsetenv("QXM_SWEEP_LINE");
  EXPECT_FALSE(r.failure) << r.failure->report();
  EXPECT_EQ(r.stats.steps, 300);
  EXPECT_GT(r.stats.reads - r.stats.failedReads, 0); // the line carried whole sets
}

// On the serial line an answer is in time or late by its delay alone: a millisecond before the
// plug-in's time-out it is taken; once the time-out and the request's own time on the line
// have passed (the time-out runs from the moment the request has left the line, which the pty
// pair reaches at once, and the wait is kept to the millisecond) the read fails and the late
// answer is discarded (the next read, without a fault, is whole and matches the device).
TEST_F(SweepTarget, OnTheSerialLineALateAnswerIsDecidedByItsDelay) {
  if (!bustest::haveProgram("socat"))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  const sweep::Family *pavi = sweep::familyNamed("pavi");
  ASSERT_NE(pavi, nullptr);
  sweep::HostTarget target(*pavi, ui, folder.string());
  target.serialLine = true;
  target.lateAndLasting = false;
  std::string why;
  ASSERT_TRUE(target.open(&why)) << why;
  const std::string u = std::to_string(target.unitNow());
  const struct {
    int delayMs;
    bool inTime;
  } cases[] = {{999, true}, {1020, false}, {1, true}, {1800, false}, {2, true}};
  for (const auto &c : cases) {
    ASSERT_EQ(target.simulator("fault " + u + ",hold,514-791,delay=" + std::to_string(c.delayMs) + ",times=1"), "ok");
    EXPECT_EQ(target.read() == 0, c.inTime) << "delay " << c.delayMs;
    target.simulator("clear");
    EXPECT_EQ(target.read(), 0) << "after delay " << c.delayMs;
    const sweep::Buffer after = target.snapshot();
    const std::optional<sweep::Buffer> clean = target.cleanRead();
    ASSERT_TRUE(clean) << "after delay " << c.delayMs;
    EXPECT_EQ(sweep::bufferDiff(after, *clean, target.deviceOwned()), std::vector<std::size_t>{})
        << "after delay " << c.delayMs;
  }
  target.close();
}

// A printed seed replays its failure: the same seed run twice (each in a process of its own, as
// a replay is) takes the same steps with the same results and the same device accesses, step by
// step. The answers' timing must not decide: the device's clock is virtual, and what the host
// waits for it waits for on its own clock.
class Replay : public ::testing::TestWithParam<std::string> {};

// line: "tcp" or "rtu" (the serial line).
std::vector<std::string> traceOf(const std::string &family, const std::string &path, int dawdleMs,
                                 const std::string &line = "tcp", long seed = 4242) {
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string cmd =
      "QXM_SWEEP_DAWDLE_MS=" + std::to_string(dawdleMs) + " QXM_SWEEP_LINE=" + line +
      " QXM_SWEEP_SEED=" + std::to_string(seed) + " QXM_SWEEP_STEPS=250 QXM_SWEEP_GO_ON=1 QXM_SWEEP_TRACE='" + path +
      "' '" + exe + "' --gtest_filter='Families/Soak.Seed/" + family + "' --gtest_brief=1 > '" + path + ".out' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// What a run judged, from its print: the counts of the reads, writes and judged steps and the
// coverage, without its real time ("N steps in S s (R steps/s)").
std::string judgedOf(const std::string &path) {
  std::ifstream in(path + ".out");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("sweep ", 0) == 0) {
      const auto from = line.find(" steps in "), to = line.find("steps/s)");
      if (from != std::string::npos && to != std::string::npos)
        line.erase(from, to + 8 - from);
      return line;
    }
  return {};
}

TEST_P(Replay, TwoRunsOfOneSeedGiveTheSameSteps) {
  const std::string dir = ::testing::TempDir() + "sweep-replay-" + GetParam() + "-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  // The second run is a slow machine's: 40 ms more of real time after every step.
  const auto a = traceOf(GetParam(), dir + "/a", 0), b = traceOf(GetParam(), dir + "/b", 40);
  ASSERT_EQ(a.size(), 250u);
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    ASSERT_EQ(a[i], b[i]) << "the runs part at step " << i;
  EXPECT_NE(judgedOf(dir + "/a"), "");
  EXPECT_EQ(judgedOf(dir + "/a"), judgedOf(dir + "/b"));
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Families, Replay, ::testing::Values("ostra", "pavi", "dresk", "kiv", "sorn"),
                         [](const auto &info) { return info.param; });

// Over the serial line too, where the answers' delays meet the plug-in's own waits: the line
// plays them on the sweep's clock, so a late answer is taken or discarded the same way however
// fast or loaded the machine is.
// Seed 9129 of the Pavi family meets answers past the line's time-out and broken ones (garbage,
// noise, a short answer)
// within its 250 steps.
TEST(ReplayLine, TwoRunsOfOneSeedOverTheSerialLineGiveTheSameSteps) {
  if (!bustest::haveProgram("socat"))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  const std::string dir = ::testing::TempDir() + "sweep-replay-rtu-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  const auto a = traceOf("pavi", dir + "/a", 0, "rtu", 9129);
  // The second run on a loaded machine: it shares one processor with two busy processes (on a
  // machine of many processors one beside it would not delay it), and 40 ms more after each
  // step.
  cpu_set_t all, one;
  const bool pinned = ::sched_getaffinity(0, sizeof all, &all) == 0;
  if (pinned) {
    CPU_ZERO(&one);
    const int cpu = ::sched_getcpu();
    CPU_SET(cpu >= 0 && CPU_ISSET(cpu, &all) ? cpu : 0, &one);
    ::sched_setaffinity(0, sizeof one, &one);
  }
  std::vector<std::string> b;
  {
    bustest::Child busy({"sh", "-c", "while :; do :; done"}), busy2({"sh", "-c", "while :; do :; done"});
    b = traceOf("pavi", dir + "/b", 40, "rtu", 9129);
    busy.stop();
    busy2.stop();
  }
  if (pinned)
    ::sched_setaffinity(0, sizeof all, &all);
  ASSERT_EQ(a.size(), 250u);
  ASSERT_EQ(b.size(), a.size());
  int late = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i], b[i]) << "the runs part at step " << i;
    late += a[i].find(",delay=1100,") != std::string::npos;
  }
  EXPECT_NE(judgedOf(dir + "/a"), "");
  EXPECT_EQ(judgedOf(dir + "/a"), judgedOf(dir + "/b"));
  EXPECT_GT(late, 0); // the seed still meets answers past the time-out
  std::filesystem::remove_all(dir);
}

} // namespace
