// The sweep's checker against a stand-in device and driver: a sound one passes the whole
// budget; each planted fault (the gate skipped for one block, a read that commits before its
// last step, a save that drops a field, a popup nobody answers, a step that never returns in
// virtual time, a record freed under an open popup, a read that passes for done while the device
// is off the bus, a refused file that leaves part of itself in the record, a password saved in a
// file, a device gone for good whose failure has no message or whose record loses its set, a save
// the disk refuses that reports success or has emptied the old file) is caught within the
// budget, with the seed, the step and the last steps.
#include "sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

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
  WriteRewrites,     // every write sends register 9 changed, though nobody edited it
  DependentNotShown, // an edit of byte 4 rescales byte 5, whose page is not shown again
  FaultedReadStale,  // a read that met a fault returns 0 and keeps the record's old byte 20
  StampOnFailure,    // a refused write stamps the record all the same (byte 2)
  GateAfterSwitch,   // a reset that turns protection on writes block 16 without its right
  FreedUnderLogin,   // a page's gate asks for a login; the page goes on with the record it held
  ReadWhileAway,     // with the device off the bus, a read gives 0 and the record it had
  RefusedLoadKeeps,  // a load of a short file refuses it, keeping the bytes it got so far
  VariantLoadKeeps,  // a load of another variant's set refuses it, keeping its upper half
  SecretSaved,       // a save after a login writes the login's password into the file
  GoneNoMessage,     // a read from a device gone for good fails with a code that has no message
  GoneDropsRecord,   // the record loses its set when its device has gone for good
  BlockedSaveDone,   // a save the disk refuses reports success
  BlockedSaveCuts,   // a save the disk refuses has emptied the old file first
  UndoUnanswered,    // sound: the write after an edit's write meets a lasting fault, sends nothing, fails
  HangsInAction,     // from a given step on, the next control action waits in a popup for ever
  HangsInChecks      // from a given step on, the UI failures are never handed over
};

constexpr const char *kPassword = "Zk8Wq3Plant";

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
    gate_.free = {{0, 99, 99, 0}};
    gate_.protectionReg = 99;
    gate_.protectionOnValue = 1;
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
    if (away_) {
      if (plant_ == Plant::ReadWhileAway)
        return 0; // "nothing changed": the record as it was
      if (plant_ == Plant::GoneNoMessage && gone_)
        return -77; // a code of its own, which no message names
      return -6;    // the device is silent
    }
    sweep::Buffer work = *record_;
    for (int i = 0; i < 32; ++i) {
      if (fault_ && i == 16 && plant_ == Plant::FaultedReadStale) {
        // The answer to the upper half came late, and the read took the old values there.
        fault_ = false;
        log_.push_back("3 3 16 16 ok delay 400" + watch());
        for (; i < 32; ++i)
          if (i != 20)
            work[static_cast<std::size_t>(i)] = device_[i];
        break;
      }
      if (fault_ && i == 16) {
        fault_ = false;
        log_.push_back("3 3 16 16 exception 4" + watch());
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
  std::optional<sweep::Buffer> cleanRead() override {
    if (!record_)
      return std::nullopt;
    *record_ = sweep::Buffer(device_, device_ + 32);
    stale_.clear();
    return *record_;
  }
  // The protection word as the device's log lines carry it.
  std::string watch() const { return protection_ ? " [99=1]" : " [99=0]"; }
  int write() override {
    if (!record_)
      return -1;
    if (away_)
      return -6;
    const bool allowed = !protection_ || granted_ != 0;
    if (!allowed && plant_ == Plant::StampOnFailure)
      (*record_)[2] = ++stamp_; // stamped before the write, kept when it fails
    if (!allowed && plant_ != Plant::GateSkipped)
      return -46;
    if (plant_ == Plant::UndoUnanswered && editWritten_) {
      editWritten_ = false;
      ++failedAfterEdit_;
      // The request went out and the device answered nonsense: nothing of the set reached it.
      log_.push_back("3 16 0 16 garbled" + watch());
      return -3;
    }
    editWritten_ = edited_;
    edited_ = false;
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
      log_.push_back("3 16 " + std::to_string(first) + " 16 ok" + watch());
    }
    return 0;
  }
  // A reset of the upper block that first turns protection on (one popup does both): the sound
  // code then asks for the block's right; the planted one writes it all the same.
  std::string protectAndReset() {
    if (!record_)
      return "no device";
    const bool was = protection_;
    protection_ = true;
    if (!was)
      granted_ = 0;
    log_.push_back("3 6 99 1 ok" + std::string(was ? " [99=1]" : " [99=0]"));
    // Planted: the gate is skipped only when this very popup turned protection on, which a
    // judgement by the state at the step's start cannot see.
    if ((granted_ & 2u) || (plant_ == Plant::GateAfterSwitch && !was)) {
      device_[16] = 0;
      log_.push_back("3 6 16 1 ok" + watch());
    }
    return "protect and reset the upper block";
  }
  int save(const std::string &path) override {
    if (!record_)
      return -1;
    std::ofstream out(path, std::ios::binary);
    sweep::Buffer b = snapshot();
    if (plant_ == Plant::SaveDrops)
      b[7] = 0;
    out.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
    if (plant_ == Plant::SecretSaved && granted_)
      out << "\nuser=" << kPassword; // behind the set: the load does not read it
    return out ? 0 : -1;
  }
  int load(const std::string &path) override {
    if (!record_)
      return -1;
    std::ifstream in(path, std::ios::binary);
    sweep::Buffer b(32);
    if (!in.read(reinterpret_cast<char *>(b.data()), 32)) {
      if (plant_ == Plant::RefusedLoadKeeps)
        std::copy(b.begin(), b.begin() + in.gcount(), record_->begin());
      return -5;
    }
    // Another variant's set carries a block this one has not (a byte past the 32).
    if (char more = 0; in.get(more)) {
      if (plant_ == Plant::VariantLoadKeeps)
        std::copy(b.begin() + 16, b.end(), record_->begin() + 16);
      return -7;
    }
    *record_ = b;
    stale_.clear();
    return 0;
  }
  std::vector<std::string> takeAccessLog() override { return std::exchange(log_, {}); }
  std::size_t accessesNotTaken() const { return log_.size(); }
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
    if (rng.chance(3))
      return protectAndReset();
    if (rng.chance(5))
      return gatedReset(rng);
    const std::string text = edit(rng.below(32), rng);
    if (plant_ == Plant::Unanswered && rng.chance(5))
      ui_.push_back("ConfirmPopup(\"Q\", \"Sure?\") was called but the test scripted no answer");
    if (plant_ == Plant::Hang && rng.chance(5))
      clock_ += 30;
    if (plant_ == Plant::HangsInAction)
      hangHere("a popup that waits for ever");
    return text;
  }
  // From step `from` on, the planted hang stops the process's step where it is, in real time
  // (really false: it only notes the step it would have stopped).
  void hangFrom(long from, bool really) {
    hangFrom_ = from;
    hangReally_ = really;
  }
  long hungAt() const { return hungAt_; }
  void hangHere(const std::string &what) {
    if (hangFrom_ < 0 || step_ - 1 < hangFrom_ || hungAt_ >= 0)
      return;
    hungAt_ = step_ - 1;
    doing(what);
    while (hangReally_)
      std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  std::string edit(int i, sweep::Rng &rng) {
    const auto v = static_cast<std::uint8_t>(rng.below(256));
    sweep::Buffer &rec = *record_;
    rec[static_cast<std::size_t>(i)] = v;
    edited_ = true;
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
    // The device leaves the bus now and then, and comes back at the next event: the sound
    // device and the plant it is there for (the other plants keep the steps they are caught
    // with).
    const bool leaves = plant_ == Plant::None || plant_ == Plant::ReadWhileAway;
    if (gone_)
      return "the device stays away";
    if (leaves && (away_ || bus_.chance(5))) {
      away_ = !away_;
      return away_ ? "the device leaves the bus" : "the device comes back";
    }
    if (rng.chance(50)) {
      fault_ = true;
      return "fault";
    }
    protection_ = !protection_;
    granted_ = 0;
    return protection_ ? "protection on" : "protection off";
  }
  // The device goes for good: the sound device and the plants it is there for.
  std::string leaveForGood() override {
    if (plant_ != Plant::None && plant_ != Plant::GoneNoMessage && plant_ != Plant::GoneDropsRecord)
      return {};
    away_ = gone_ = true;
    if (plant_ == Plant::GoneDropsRecord && record_)
      record_->clear();
    return "the device leaves the bus for good";
  }
  std::string errorText(int code) override { return code == -77 ? std::string() : "error " + std::to_string(code); }
  // The disk full or the folder read-only: the sound save writes a new file beside the old one
  // and takes it in place only when it was written whole.
  bool blocksSaves() override {
    return plant_ == Plant::None || plant_ == Plant::BlockedSaveDone || plant_ == Plant::BlockedSaveCuts;
  }
  std::optional<BlockedSave> saveBlocked(const std::string &path, int how) override {
    if (plant_ == Plant::BlockedSaveCuts)
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "\x01\x02";
    return BlockedSave{plant_ == Plant::BlockedSaveDone ? 0 : -8, how == 0 ? "the disk full" : "a read-only folder"};
  }
  void advance(double s) override { clock_ += s; }
  double now() override { return clock_; }
  bool onBus() override { return !away_; }
  // The logins type kPassword; no file of the folder may hold it.
  std::vector<std::string> secretsInTheClear() override {
    if (!secrets_)
      secrets_ = std::make_unique<sweep::SecretSearch>(std::vector<std::string>{folder()},
                                                       std::vector<std::string>{kPassword});
    return secrets_->search();
  }
  // A damaged file, ten bytes of a set of 32, for the sound device and the plant it is there
  // for.
  std::vector<std::string> foreignFiles() override {
    std::vector<std::string> files;
    if (plant_ == Plant::None || plant_ == Plant::RefusedLoadKeeps) {
      files.push_back(folder() + "/short.bin");
      if (!std::filesystem::exists(files.back()))
        std::ofstream(files.back(), std::ios::binary) << std::string(10, '\xEE');
    }
    // A set saved from another variant of the device: its 32 bytes and the block it has more.
    if (plant_ == Plant::None || plant_ == Plant::VariantLoadKeeps) {
      files.push_back(folder() + "/variant.bin");
      if (!std::filesystem::exists(files.back()))
        std::ofstream(files.back(), std::ios::binary) << std::string(40, '\xA5');
    }
    return files;
  }
  std::vector<std::string> takeUiFailures() override {
    if (plant_ == Plant::HangsInChecks)
      hangHere("the UI failures never handed over");
    return std::exchange(ui_, {});
  }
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

  // A third call site: a visualisation page's reset behind the gate, whose login popup runs
  // the event loop; the sound page takes its record back from the table after it, the planted
  // one stops itself through the pointer it held.
  std::string gatedReset(sweep::Rng &rng) {
    std::uint8_t *held = record_->data();
    const bool removed = popupLoop(rng);
    if (plant_ == Plant::FreedUnderLogin)
      held[2] = 0;
    else if (record_)
      (*record_)[2] = 0;
    return removed ? "a page's reset, the device removed under its login" : "a page's reset";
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
  bool edited_ = false, editWritten_ = false;
  long failedAfterEdit_ = 0;

public:
  long failedAfterEdit() const { return failedAfterEdit_; }

private:
  std::map<std::size_t, std::uint8_t> stale_; // what a page shows that the record no longer holds
  std::uint8_t device_[32];
  std::unique_ptr<sweep::Buffer> record_;
  sweep::Gate gate_;
  std::vector<std::string> log_, ui_;
  bool protection_ = false, fault_ = false, away_ = false, gone_ = false;
  sweep::Rng bus_{99};
  std::unique_ptr<sweep::SecretSearch> secrets_;
  unsigned granted_ = 0;
  std::uint8_t stamp_ = 0;
  double clock_ = 0;
  long step_ = 0, freedAt_ = -1;
  long hangFrom_ = -1, hungAt_ = -1;
  bool hangReally_ = false;
  std::string folder_;
};

// A step's trace (the onStep callback) lists the accesses that step made: they are taken
// from the target before the step is told, not left for the next step.
TEST(SweepChecker, AStepIsToldAfterItsAccessesAreTaken) {
  StandIn t(Plant::None);
  sweep::Options o;
  o.seed = 1;
  o.steps = 500;
  long late = 0, first = -1;
  o.onStep = [&](long step, const std::string &) {
    if (t.accessesNotTaken() > 0 && late++ == 0)
      first = step;
  };
  const auto f = sweep::run(t, o);
  EXPECT_FALSE(f) << f->report();
  EXPECT_EQ(late, 0) << "first at step " << first;
}

TEST(SweepChecker, ASoundDevicePassesTheBudget) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    StandIn t(Plant::None);
    sweep::Options o;
    o.seed = seed;
    o.steps = 2000;
    o.goneAt = 1500;
    sweep::Stats stats;
    const auto f = sweep::run(t, o, &stats);
    EXPECT_FALSE(f) << f->report();
    EXPECT_GT(stats.blockedSaves, 0);
  }
}

// A write that fails without reaching the device is no fault of the set: in the one-edit step
// the undo's write failing leaves the device holding the edit, which is not judged as a change.
TEST(SweepChecker, AFailedUndoIsNotTakenForAChange) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    StandIn t(Plant::UndoUnanswered);
    sweep::Options o;
    o.seed = seed;
    o.steps = 2000;
    o.goneAt = 1500;
    sweep::Stats stats;
    const auto f = sweep::run(t, o, &stats);
    EXPECT_FALSE(f) << f->report();
    EXPECT_GT(t.failedAfterEdit(), 0);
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
      {Plant::FaultedReadStale, "nothing wrong: a read that met faults and returned 0 holds what the device holds",
       "no edit, no change: a write of a set nobody edited leaves the device's registers"},
      {Plant::StampOnFailure, "nothing made up: a failed write leaves the record as it was"},
      {Plant::GateAfterSwitch, "no write past the gate"},
      {Plant::ReadWhileAway, "nothing made up: a read from a device that left the bus fails"},
      {Plant::RefusedLoadKeeps, "nothing lost: a load that fails leaves the record as it was"},
      {Plant::VariantLoadKeeps, "nothing lost: a load that fails leaves the record as it was"},
      {Plant::SecretSaved, "no secret in the clear: a planted password is in no log, saved file or printout"},
      {Plant::GoneNoMessage, "says what failed: an action that failed gives a code the program has a message for"},
      {Plant::GoneDropsRecord,
       "the record is kept: a device that left the bus for good stays in the program with its set"},
      {Plant::BlockedSaveDone, "nothing made up: a save that cannot write reports it"},
      {Plant::BlockedSaveCuts, "nothing lost: a save that cannot write leaves the old file whole"},
  };
  for (const auto &c : cases)
    for (std::uint64_t seed : {11u, 12u, 13u}) {
      StandIn t(c.plant);
      sweep::Options o;
      o.seed = seed;
      o.steps = 2000;
      o.goneAt = 1500; // the last quarter with the device gone for good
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

// A step that never returns in real time (a modal loop nobody ends) stops the process with a
// print that names that step, with what it was doing, and the settings that replay the run up
// to it; also where it hangs in the checks after its action. The print named the step by its
// number only and listed the steps before it, so the one that hung took a replay to find.
TEST(SweepChecker, TheWatchdogNamesTheStepThatHung) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    Plant plant;
    const char *doing;
  } cases[] = {
      {Plant::HangsInAction, "a control action: a popup that waits for ever"},
      {Plant::HangsInChecks, "the checks after it ran: [^\n]*: the UI failures never handed over"},
  };
  for (const auto &c : cases) {
    sweep::Options o;
    o.seed = 21;
    o.steps = 300;
    o.goneAt = 250;
    o.stepSeconds = 2; // the steps before the hang take microseconds
    // The step that hangs, from a run that only notes it.
    long at = -1;
    {
      StandIn probe(c.plant);
      probe.hangFrom(40, false);
      sweep::run(probe, o);
      at = probe.hungAt();
    }
    ASSERT_GE(at, 40) << c.doing;
    const std::string step = std::to_string(at);
    EXPECT_DEATH(
        {
          StandIn t(c.plant);
          t.hangFrom(40, true);
          sweep::run(t, o);
        },
        "watchdog.*seed=21 step=" + step + " hung.*#" + std::to_string(at - 1) + " [^\n]*\n    #" + step +
            " \\(hung\\) " + c.doing + "\n  reproduce: QXM_SWEEP_SEED=21 QXM_SWEEP_STEPS=" + std::to_string(at + 1) +
            " QXM_SWEEP_GONE_AT=250\n")
        << c.doing;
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
    for (Plant plant : {Plant::FreedUnderPopup, Plant::FreedUnderMenu, Plant::FreedUnderLogin})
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
  // The dropped field is seen by the round trip, and by a no-edit step that loads its file.
  o.known = [](const sweep::Failure &f) {
    return f.property.find("save then a load") != std::string::npos || f.property.rfind("no edit", 0) == 0;
  };
  sweep::Stats stats;
  const auto f = sweep::run(t, o, &stats);
  EXPECT_FALSE(f) << f->report();
  EXPECT_GT(stats.knownFaults, 0);
}

// A failure of the one-edit step carries the step's edit (the rules of known faults judge by the
// page it was on); one of the no-edit step carries none.
TEST(SweepChecker, AOneEditFailureCarriesItsEdit) {
  StandIn t(Plant::WriteRewrites);
  sweep::Options o;
  o.seed = 11;
  std::vector<sweep::Failure> seen;
  o.known = [&seen](const sweep::Failure &f) {
    seen.push_back(f);
    return true;
  };
  sweep::run(t, o);
  int oneEdits = 0, noEdits = 0;
  for (const sweep::Failure &f : seen) {
    if (f.property.rfind("one edit, its own", 0) == 0) {
      ++oneEdits;
      EXPECT_EQ(f.edit.rfind("edit ", 0), 0u) << f.report();
      EXPECT_NE(f.last.back().text.find("; " + f.edit + "; "), std::string::npos) << f.report();
    } else if (f.property.rfind("no edit", 0) == 0) {
      ++noEdits;
      EXPECT_EQ(f.edit, "") << f.report();
    }
  }
  EXPECT_GT(oneEdits, 0);
  EXPECT_GT(noEdits, 0);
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
  // A line that carries the protection word is judged by the state it met, whatever the step
  // began with: protection switched on within a step, then a limit written without its right.
  g.protectionReg = 2019;
  g.protectionOnValue = 0xA55A;
  const std::vector<std::string> switched = {"3 16 2699 80 ok [2019=23205]", "3 6 2019 1 ok [2019=23205]",
                                             "3 16 2699 80 ok [2019=42330]", "3 16 2199 2 ok [2019=42330]"};
  EXPECT_EQ(sweep::gateViolations(g, switched, 3, false, 1),
            std::vector<std::string>{"16 2699 80 needs right 4 (granted 1)"});
  EXPECT_TRUE(sweep::gateViolations(g, {"3 16 2699 80 ok [2019=23205]"}, 3, true, 0).empty());
}

// A secret is found as text and in a register dump of either byte order; a log is searched
// only where it grew, a rewritten file whole; a link is not followed.
TEST(SweepChecker, TheSecretSearchFindsAPasswordInEveryForm) {
  namespace fs = std::filesystem;
  const fs::path dir = ::testing::TempDir() + "sweep-secrets-" + std::to_string(::getpid());
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const auto put = [&](const fs::path &p, const std::string &text, bool append = false) {
    std::ofstream(p, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) << text;
  };
  put(dir / "set.txt", "USER=wibo\nPASS=****\n");
  put(dir / "data" / "DebugReport03.Log", "Data :00 03 00 01\n");
  sweep::SecretSearch s({dir.string()}, {"Qy7Plant"});
  EXPECT_TRUE(s.search().empty());
  EXPECT_TRUE(s.search().empty()); // nothing changed
  const struct {
    const char *file, *text, *what;
  } cases[] = {
      {"set.txt", "USER=wibo\nPASS=Qy7Plant\n", "secret 1 as text"},
      {"print.html", "<td>51 79 37 50 6C 61</td>", "secret 1 in a data dump"},
      {"data/DebugReport03.Log", "Data :79 51 50 37 61 6C 00\n", "secret 1 in a data dump (registers)"},
  };
  for (const auto &c : cases) {
    put(dir / c.file, c.text, std::string(c.file).find(".Log") != std::string::npos);
    const auto found = s.search();
    ASSERT_EQ(found.size(), 1u) << c.file;
    EXPECT_EQ(found[0], (dir / c.file).string() + " holds " + c.what);
  }
  // Only what the log adds is searched again; the set file rewritten is searched whole.
  put(dir / "data" / "DebugReport03.Log", "Data :00\n", true);
  put(dir / "set.txt", "PASS=Qy7Plant\n");
  const auto again = s.search();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0].find("set.txt"), std::string::npos);
  fs::create_symlink(dir / "set.txt", dir / "link.txt");
  put(dir / "set.txt", "PASS=none\n");
  EXPECT_TRUE(s.search().empty());
  fs::remove_all(dir);
}

TEST(SweepChecker, AFaultedAccessIsToldFromAPlainOne) {
  const struct {
    const char *line;
    bool faulted;
  } cases[] = {
      {"3 3 0 10 ok", false},
      {"3 3 0 10 ok [2019=42330]", false},
      {"3 16 1999 1 ok address 247", false},
      {"3 3 0 10 ok delay 100", true},
      {"3 3 0 10 ok short [2019=1]", true},
      {"3 3 0 10 ok wrongunit 4", true},
      {"3 3 0 10 exception 4", true},
      {"3 3 0 10 silent", true},
      {"3 3 0 10 close", true},
      {"3 3 0 10 garbage", true},
      {"3 3 0 10 ok badcrc", true},
      {"3 3 0 10 ok noise", true},
      {"3 3 0 10 ok drop [2019=1]", true},
      {"4 3 0 10 silent", false}, // another unit's
  };
  for (const auto &c : cases)
    EXPECT_EQ(sweep::faulted({c.line}, 3), c.faulted) << c.line;
}

} // namespace
