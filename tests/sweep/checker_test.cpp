// The sweep's checker against a stand-in device and driver: a sound one passes the whole
// budget; each planted fault (the gate skipped for one block, a read that commits before its
// last step, a save that drops a field, a popup nobody answers, a step that never returns in
// virtual time, a record freed under an open popup) is caught within the budget, with the
// seed, the step and the last steps.
#include "sweep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <map>
#include <memory>

namespace {

enum class Plant {
  None,
  GateSkipped,
  EarlyCommit,
  SaveDrops,
  Unanswered,
  Hang,
  FreedUnderPopup,
  FreedUnderMenu,
  WriteRewrites,    // every write sends register 9 changed, though nobody edited it
  DependentNotShown // an edit of byte 4 rescales byte 5, whose page is not shown again
};

// A device of 32 registers whose upper half (16-31) is a protected block with right 2,
// the rest right 1; a record of 32 bytes (one per register); protection and logins; a
// confirmation popup during which the user may remove the device (the record goes with it).
class StandIn final : public sweep::Target {
public:
  explicit StandIn(Plant p) : plant_(p) {
    for (int i = 0; i < 32; ++i)
      device_[i] = static_cast<std::uint8_t>(i);
    insert();
    gate_.blocks = {{0, 16, 31, 2}};
    gate_.defaultRight = 1;
  }
  // The set as the write takes it: the pages into the record first (a page not shown again
  // since the record changed gives back what it still shows).
  sweep::Buffer snapshot() override {
    if (!record_)
      return {};
    for (const auto &[at, shown] : stale_)
      (*record_)[at] = shown;
    stale_.clear();
    return *record_;
  }
  sweep::DeviceImage deviceImage() override { return {std::vector<std::uint16_t>(device_, device_ + 32), {}}; }
  void reshowPages() override { stale_.clear(); }
  int read() override {
    if (!record_)
      return -1;
    sweep::Buffer work = *record_;
    for (int i = 0; i < 32; ++i) {
      if (fault_ && i == 16) {
        fault_ = false;
        if (plant_ == Plant::EarlyCommit)
          *record_ = work; // commits what it read so far
        return -9;
      }
      work[static_cast<std::size_t>(i)] = device_[i];
    }
    *record_ = work;
    stale_.clear();
    return 0;
  }
  int write() override {
    if (!record_)
      return -1;
    const bool allowed = !protection_ || granted_ != 0;
    if (!allowed && plant_ != Plant::GateSkipped)
      return -46;
    snapshot(); // the write takes the set from the pages, as a save does
    sweep::Buffer &rec = *record_;
    if (plant_ == Plant::WriteRewrites)
      rec[9] = static_cast<std::uint8_t>(rec[9] + 1); // a value the write "corrects" each time
    for (int first : {0, 16}) {
      const unsigned right = first == 16 ? 2u : 1u;
      if (protection_ && !(granted_ & right) && plant_ != Plant::GateSkipped) {
        // Without the right the block is read back instead, as the real drivers do.
        for (int i = first; i < first + 16; ++i)
          rec[static_cast<std::size_t>(i)] = device_[i];
        continue;
      }
      for (int i = first; i < first + 16; ++i)
        device_[i] = rec[static_cast<std::size_t>(i)];
      log_.push_back("3 16 " + std::to_string(first) + " 16 ok");
    }
    return 0;
  }
  int save(const std::string &path) override {
    if (!record_)
      return -1;
    std::ofstream out(path, std::ios::binary);
    sweep::Buffer b = snapshot();
    if (plant_ == Plant::SaveDrops)
      b[7] = 0;
    out.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
    return out ? 0 : -1;
  }
  int load(const std::string &path) override {
    if (!record_)
      return -1;
    std::ifstream in(path, std::ios::binary);
    sweep::Buffer b(32);
    if (!in.read(reinterpret_cast<char *>(b.data()), 32))
      return -5;
    *record_ = b;
    stale_.clear();
    return 0;
  }
  std::vector<std::string> takeAccessLog() override { return std::exchange(log_, {}); }
  int unit() const override { return 3; }
  const sweep::Gate &gate() const override { return gate_; }
  bool protectionOn() override {
    ++step_; // asked once at the start of every step
    return protection_;
  }
  unsigned granted() override { return granted_; }
  std::vector<sweep::Range> deviceOwned() const override { return {}; }
  bool present() override { return record_ != nullptr; }
  std::string pageAction(sweep::Rng &) override { return "page"; }
  std::string controlAction(sweep::Rng &rng) override {
    if (!record_)
      return "no device";
    if (rng.chance(10))
      return confirm(rng);
    if (rng.chance(10))
      return quantityMenu(rng);
    const std::string text = edit(rng.below(32), rng);
    if (plant_ == Plant::Unanswered && rng.chance(5))
      ui_.push_back("ConfirmPopup(\"Q\", \"Sure?\") was called but the test scripted no answer");
    if (plant_ == Plant::Hang && rng.chance(5))
      clock_ += 30;
    return text;
  }
  std::string edit(int i, sweep::Rng &rng) {
    const auto v = static_cast<std::uint8_t>(rng.below(256));
    sweep::Buffer &rec = *record_;
    rec[static_cast<std::size_t>(i)] = v;
    if (i == 4) {
      // Byte 5 depends on byte 4: its page shows it again, or (planted) still shows the old.
      if (plant_ == Plant::DependentNotShown && !stale_.count(5))
        stale_[5] = rec[5];
      rec[5] = static_cast<std::uint8_t>(v / 2);
    }
    return "edit " + std::to_string(i);
  }
  // An edit of one byte, the one with a dependent often.
  std::string editAction(sweep::Rng &rng) override {
    if (!record_)
      return "no device";
    return edit(rng.chance(30) ? 4 : rng.below(32), rng);
  }
  std::string hostAction(sweep::Rng &rng) override {
    if (!record_) {
      insert();
      return "re-insert the device";
    }
    // A login: none, the user (right 1) or the administrator (every right).
    const int k = rng.below(3);
    granted_ |= k == 0 ? 0u : k == 1 ? 1u : 3u;
    return "login " + std::to_string(k);
  }
  std::string deviceEvent(sweep::Rng &rng) override {
    if (rng.chance(50)) {
      fault_ = true;
      return "fault";
    }
    protection_ = !protection_;
    granted_ = 0;
    return protection_ ? "protection on" : "protection off";
  }
  void advance(double s) override { clock_ += s; }
  double now() override { return clock_; }
  std::vector<std::string> foreignFiles() override { return {}; }
  std::vector<std::string> takeUiFailures() override { return std::exchange(ui_, {}); }
  // A folder of its own: the checker's tests may run in parallel processes.
  std::string folder() override {
    if (folder_.empty()) {
      static int n = 0;
      folder_ = ::testing::TempDir() + "sweep-checker-" + std::to_string(::getpid()) + "-" + std::to_string(++n);
      std::filesystem::create_directories(folder_);
    }
    return folder_;
  }
  ~StandIn() override {
    if (!folder_.empty())
      std::filesystem::remove_all(folder_);
  }
  // The first step whose popup lost its record to a removal (-1: none).
  long freedAt() const { return freedAt_; }

private:
  void insert() { record_ = std::make_unique<sweep::Buffer>(device_, device_ + 32); }
  // A popup's event loop, where the user may remove the device (its record goes with it).
  bool popupLoop(sweep::Rng &rng) {
    if (!rng.chance(30))
      return false;
    record_.reset();
    if (freedAt_ < 0)
      freedAt_ = step_ - 1;
    return true;
  }
  // A confirmation of a reset of the first register: the popup runs the event loop, where the
  // user may remove the device before answering. The sound code looks the record up again
  // after it; the planted fault writes through the pointer it held before.
  std::string confirm(sweep::Rng &rng) {
    std::uint8_t *held = record_->data();
    const bool removed = popupLoop(rng);
    if (plant_ == Plant::FreedUnderPopup)
      held[0] = 0;
    else if (record_)
      (*record_)[0] = 0;
    return removed ? "confirm a reset, the device removed before the answer" : "confirm a reset";
  }

  // The other call site: a quantity picked from a popup menu, which runs the event loop as
  // the confirmation does; the planted fault shows the page again for the record it held.
  std::string quantityMenu(sweep::Rng &rng) {
    std::uint8_t *held = record_->data();
    const bool removed = popupLoop(rng);
    const std::uint8_t quantity = static_cast<std::uint8_t>(rng.below(64));
    if (plant_ == Plant::FreedUnderMenu)
      held[1] = quantity;
    else if (record_)
      (*record_)[1] = quantity;
    return removed ? "pick a quantity, the device removed under the menu" : "pick a quantity";
  }

  Plant plant_;
  std::map<std::size_t, std::uint8_t> stale_; // what a page shows that the record no longer holds
  std::uint8_t device_[32];
  std::unique_ptr<sweep::Buffer> record_;
  sweep::Gate gate_;
  std::vector<std::string> log_, ui_;
  bool protection_ = false, fault_ = false;
  unsigned granted_ = 0;
  double clock_ = 0;
  long step_ = 0, freedAt_ = -1;
  std::string folder_;
};

TEST(SweepChecker, ASoundDevicePassesTheBudget) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    StandIn t(Plant::None);
    sweep::Options o;
    o.seed = seed;
    o.steps = 2000;
    const auto f = sweep::run(t, o);
    EXPECT_FALSE(f) << f->report();
  }
}

TEST(SweepChecker, EachPlantedFaultIsCaughtWithinTheBudget) {
  const struct {
    Plant plant;
    const char *property;
    const char *alsoCaughtAs = nullptr; // a second property that sees the same fault
  } cases[] = {
      {Plant::GateSkipped, "no write past the gate"},
      {Plant::EarlyCommit, "nothing lost: a failed read leaves the record unchanged"},
      {Plant::SaveDrops, "nothing lost: a save then a load gives the same set"},
      {Plant::Unanswered, "every popup answered"},
      {Plant::Hang, "watchdog"},
      {Plant::WriteRewrites, "no edit, no change: a write of a set nobody edited leaves the device's registers",
       "one edit, its own change: the edit undone and written leaves the device as it was"},
      {Plant::DependentNotShown,
       "one edit: a page shows what will be written (the pages that depend on the edit shown again)"},
  };
  for (const auto &c : cases)
    for (std::uint64_t seed : {11u, 12u, 13u}) {
      StandIn t(c.plant);
      sweep::Options o;
      o.seed = seed;
      o.steps = 2000;
      const auto f = sweep::run(t, o);
      ASSERT_TRUE(f) << c.property << " seed " << seed;
      if (!c.alsoCaughtAs || f->property != c.alsoCaughtAs) {
        EXPECT_EQ(f->property, c.property);
      }
      EXPECT_EQ(f->seed, seed);
      EXPECT_LE(f->last.size(), 20u);
      EXPECT_EQ(f->last.back().index, f->step);
      const std::string text = f->report();
      EXPECT_NE(text.find("seed=" + std::to_string(seed) + " step=" + std::to_string(f->step)), std::string::npos);
      std::printf("planted %-58s seed %2llu: caught at step %ld\n", c.property, static_cast<unsigned long long>(seed),
                  f->step);
    }
}

// A record freed under an open popup is found by the sanitizer, not by a property: the sweep
// must reach the path (a removal while a popup waits) within the budget, and in the sanitizer
// tree the process stops there.
TEST(SweepChecker, ARecordFreedUnderAPopupIsReachedWithinTheBudget) {
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    sweep::Options o;
    o.seed = seed;
    o.steps = 2000;
    StandIn sound(Plant::None);
    EXPECT_FALSE(sweep::run(sound, o));
    ASSERT_GE(sound.freedAt(), 0) << "seed " << seed << ": no removal under a popup in the budget";
    std::printf("planted %-58s seed %2llu: reached at step %ld\n", "a record freed under an open popup",
                static_cast<unsigned long long>(seed), sound.freedAt());
#if defined(__SANITIZE_ADDRESS__)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (Plant plant : {Plant::FreedUnderPopup, Plant::FreedUnderMenu})
      EXPECT_DEATH(
          {
            StandIn planted(plant);
            sweep::run(planted, o);
          },
          "heap-use-after-free");
#endif
  }
}

// The same seed gives the same steps: a failure reproduces from its seed.
TEST(SweepChecker, ASeedReproducesItsFailure) {
  StandIn a(Plant::EarlyCommit), b(Plant::EarlyCommit);
  sweep::Options o;
  o.seed = 77;
  const auto fa = sweep::run(a, o), fb = sweep::run(b, o);
  ASSERT_TRUE(fa && fb);
  EXPECT_EQ(fa->step, fb->step);
  EXPECT_EQ(fa->property, fb->property);
  EXPECT_EQ(fa->detail, fb->detail);
  ASSERT_EQ(fa->last.size(), fb->last.size());
  for (std::size_t i = 0; i < fa->last.size(); ++i)
    if (fa->last[i].text.rfind("save to ", 0) != 0) { // the stand-ins' folders differ
      EXPECT_EQ(fa->last[i].text, fb->last[i].text);
    }
}

TEST(SweepChecker, AKnownFaultIsLoggedAndPassedOver) {
  StandIn t(Plant::SaveDrops);
  sweep::Options o;
  o.seed = 5;
  o.known = [](const sweep::Failure &f) { return f.property.find("save then a load") != std::string::npos; };
  sweep::Stats stats;
  EXPECT_FALSE(sweep::run(t, o, &stats));
  EXPECT_GT(stats.knownFaults, 0);
}

TEST(SweepChecker, TheGateTableJudgesEachWrite) {
  sweep::Gate g;
  g.blocks = {{0, 2699, 2778, 4}, {1, 500, 543, 8}};
  g.defaultRight = 1;
  g.free = {{0, 2096, 2096, 0}};
  const std::vector<std::string> log = {"3 3 2699 80 ok", "3 16 2699 80 ok", "3 6 2096 1 ok",  "3 5 510 1 ok",
                                        "3 16 2199 2 ok", "4 16 2699 80 ok", "3 16 2690 10 ok"};
  EXPECT_TRUE(sweep::gateViolations(g, log, 3, false, 0).empty());
  EXPECT_EQ(sweep::gateViolations(g, log, 3, true, 0).size(), 4u);
  EXPECT_EQ(sweep::gateViolations(g, log, 3, true, 1).size(), 3u); // limits twice, the reset coil
  EXPECT_EQ(sweep::gateViolations(g, log, 3, true, 0xFFFF).size(), 0u);
}

} // namespace
