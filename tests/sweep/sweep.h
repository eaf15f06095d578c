#pragma once
// The sweep: a seeded careless user and a misbehaving device play against a target for
// thousands of steps, and after every step the few properties that must never break are
// checked. The engine knows nothing of the host: a Target (the real host with its plug-ins
// and the simulator, or a stand-in in the checker's own test) does each step; the engine
// picks the steps, keeps the last ones for the failure print and judges the results.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sweep {

// splitmix64: the same seed gives the same steps on every machine.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t state() const { return s_; }
  void restore(std::uint64_t s) { s_ = s; }
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  double uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(next() >> 11) * 0x1.0p-53); }
  template <class T> const T &pick(const std::vector<T> &v) {
    return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
  }

private:
  std::uint64_t s_;
};

using Buffer = std::vector<std::uint8_t>;

// A byte range [first, first + size) of the parameter buffer the device owns (a clock, a
// running meter): a write followed by a read may give another value there.
struct Range {
  std::size_t first, size;
};

// The byte offsets where two buffers differ, outside the ignored ranges; a size difference
// counts as one difference at the shorter size.
std::vector<std::size_t> bufferDiff(const Buffer &a, const Buffer &b, const std::vector<Range> &ignore = {});
// "offset 12: 03 -> 00, offset 40: ..." for the first few differences.
std::string describeDiff(const Buffer &a, const Buffer &b, const std::vector<std::size_t> &at);

// A block of the device behind the gate: writes to it need the right.
struct GateBlock {
  int fcArea;      // 0 holding registers (fc 6, 16), 1 coils (fc 5, 15)
  int first, last; // protocol addresses, inclusive
  unsigned right;
};
// The family's gate: the blocks with their rights, the right of a register written outside
// them, and what may be written without any login (the login level register).
struct Gate {
  std::vector<GateBlock> blocks;
  unsigned defaultRight = 1;
  std::vector<GateBlock> free;
  // The protection word (protocol address, -1: none) and its value when protection is on. A
  // log line that carries the word as the request met it ("[ADDR=VALUE]") is judged by that,
  // so a write after protection went on or off within a step is judged as it ran.
  int protectionReg = -1;
  long protectionOnValue = 0;
};

// One line of the simulator's access log: "unit fc addr count outcome".
struct Access {
  int unit = 0, fc = 0, addr = 0, count = 0;
  std::string outcome;
};
std::optional<Access> parseAccess(const std::string &line);
// The writes of the log to that unit that pass the gate wrongly: protection is on and the
// logins the sweep gave lack the block's right. Each as "fc addr count needs right R".
// protectionOn: the state of lines that do not carry the protection word.
std::vector<std::string> gateViolations(const Gate &gate, const std::vector<std::string> &log, int unit,
                                        bool protectionOn, unsigned granted);
// The value of a watched register a log line carries ("[ADDR=VALUE]"), if it does.
std::optional<long> watchedValue(const std::string &line, int addr);
// Whether a request of the log met a fault: an outcome other than a plain "ok" (an exception,
// silence, a closed connection, a garbled, short, late or foreign answer).
bool faulted(const std::vector<std::string> &log, int unit);

// The device's holding registers and coils as it holds them now, from protocol address 0.
struct DeviceImage {
  std::vector<std::uint16_t> hold;
  std::vector<std::uint8_t> coils;
  bool empty() const { return hold.empty() && coils.empty(); }
};
// The registers the log's writes to that unit reached whose value differs between the two
// images, outside the ranges a write exists to set: "hold 2483: 0 -> 16256" each.
std::vector<std::string> changedRegisters(const DeviceImage &before, const DeviceImage &after,
                                          const std::vector<std::string> &log, int unit,
                                          const std::vector<GateBlock> &mayChange);

// Searches files for planted secrets (passwords the sweep gave the device): every regular file
// below the folders (links left out), as text and as a register dump shows the bytes ("51 79
// 37 ..." in either byte order of a register). A file is searched again when its size or time
// changes; of a log ("*.Log", appended to) only what was added.
class SecretSearch {
public:
  SecretSearch() = default;
  SecretSearch(std::vector<std::string> folders, std::vector<std::string> secrets);
  // "<path> holds <what>" for each file changed since the last call that holds a secret.
  std::vector<std::string> search();

private:
  struct Seen {
    std::uintmax_t size = 0;
    long long time = 0;
  };
  std::vector<std::string> folders_;
  std::vector<std::pair<std::string, std::string>> needles_; // bytes, what they are
  std::size_t longest_ = 0;
  std::vector<std::pair<std::string, Seen>> seen_;
};

// What a step did, for the failure print.
struct StepRecord {
  long index;
  std::string text;
};

struct Failure {
  std::uint64_t seed = 0;
  long step = 0;
  std::string property;
  std::string detail;
  std::vector<std::size_t> offsets; // the buffer offsets that differ (the nothing-lost properties)
  std::vector<StepRecord> last;     // the last 20 steps, the failing one last
  long goneAt = -1;                 // the step the device left for good (-1: it did not)
  std::string edit;                 // the one-edit step's edit as its text gives it (empty: none)
  std::string report() const;
};

// Each step must return within the given real seconds; otherwise the process prints the
// seed, the step that hung with what it was doing, the steps before it and the settings that
// replay it, and aborts (a hung modal loop, a read that never ends).
class Watchdog {
public:
  explicit Watchdog(double seconds);
  ~Watchdog();
  // Armed for one step: printed when it bites, head, then what the step does then, then tail.
  void arm(std::string head, std::string tail);
  // What the armed step does now; its time runs on.
  void doing(std::string what);
  void disarm();

private:
  void loop();
  double seconds_;
  std::mutex m_;
  std::condition_variable cv_;
  bool armed_ = false, stop_ = false;
  std::chrono::steady_clock::time_point due_;
  std::string head_, doing_, tail_;
  std::thread thread_;
};

// What the sweep plays against. Every method runs one action and returns at once; texts
// describe what was done.
class Target {
public:
  virtual ~Target() = default;
  // Set by the sweep while it runs: told what an action does before it acts, for the
  // watchdog's print should it hang there (a step's text is known only once it returns).
  void setDoing(std::function<void(const std::string &)> sink) { doing_ = std::move(sink); }
  // The record's parameter buffer as a file save would take it (panels into record first).
  virtual Buffer snapshot() = 0;
  virtual int read() = 0;  // the parameter set from the device
  virtual int write() = 0; // the parameter set to the device (confirmation answered yes)
  virtual int save(const std::string &path) = 0;
  virtual int load(const std::string &path) = 0;
  // The device access log since the last call.
  virtual std::vector<std::string> takeAccessLog() = 0;
  virtual int unit() const = 0;
  virtual const Gate &gate() const = 0;
  virtual bool protectionOn() = 0; // as the device holds it now
  virtual unsigned granted() = 0;  // rights of the logins the sweep gave since protection went on
  // Whether a write of the set reaches every block: without the rights for some, the program
  // writes only the blocks the login may write, and the others keep the device's values.
  virtual bool writesWholeSet() { return true; }
  virtual std::vector<Range> deviceOwned() const = 0;
  // Set bytes a login takes from the device (the protection word, the rights): a write that
  // asked for one and then failed may have changed them in the record.
  virtual std::vector<Range> loginRefreshed() const { return {}; }
  virtual bool present() = 0; // the device is in the host's table (not removed)
  // The device answers on the bus (false while it has left it): a read or write the program
  // reports as done then is made up.
  virtual bool onBus() { return true; }
  // Random actions of each kind; each returns its description.
  virtual std::string pageAction(Rng &rng) = 0;    // open or close a page, a tab, a menu item
  virtual std::string controlAction(Rng &rng) = 0; // act on a visible enabled control
  virtual std::string hostAction(Rng &rng) = 0;    // search, remove and re-insert, language, ...
  virtual std::string deviceEvent(Rng &rng) = 0;   // a fault, an option change, protection ...
  virtual void advance(double seconds) = 0;        // visualisation ticks
  virtual double now() = 0;                        // virtual clock
  // Files the load step may take besides the sweep's own: other variants, damaged ones.
  virtual std::vector<std::string> foreignFiles() = 0;
  // Faults of the UI layer since the last call (a popup nobody answered, ...).
  virtual std::vector<std::string> takeUiFailures() = 0;
  virtual std::string folder() = 0; // where the sweep may write its files
  // The parameters at those buffer offsets, for the failure print.
  virtual std::string fieldsAt(const std::vector<std::size_t> &) { return {}; }
  // The set as a parameter file carries it: a file holds a text up to its first zero byte,
  // so the bytes of a text field behind that zero come back as zeros.
  virtual Buffer asFileCarries(Buffer b) { return b; }

  // The no-edit and one-edit steps. The device's registers now (empty: the target cannot
  // tell, and the steps are not judged).
  virtual DeviceImage deviceImage() { return {}; }
  // The registers a write exists to set whatever the set holds (the login register of the
  // gate, a clock the user asked to set), as blocks whose right is not used.
  virtual std::vector<GateBlock> writeSets() const { return {}; }
  // The device's record dropped and made anew (removed and inserted again), not read yet.
  virtual std::string freshRecord() { return "fresh record: none"; }
  // The device's floats given values of full precision, drawn from `seed` (the simulated
  // devices hold round values, which a display round trip gives back unchanged); what it did.
  virtual std::string fineValues(std::uint64_t) { return "fine values: none"; }
  // What the floats fineValues gave values held before it: the first register's protocol
  // address -> the two words, the lower register's in the low half.
  virtual std::map<int, std::uint32_t> fineHeld() { return {}; }
  // The set as a read gives it with every fault held back (the record then holds it): what
  // the device holds, to judge a read that met faults and still returned 0. Nothing: the
  // target cannot tell.
  virtual std::optional<Buffer> cleanRead() { return std::nullopt; }
  // A visit that changes nothing: a page, a tab, a closed popup; no menu item, no button.
  virtual std::string visitAction(Rng &) { return "visit: none"; }
  // One edit of a setting on a shown page.
  virtual std::string editAction(Rng &rng) { return controlAction(rng); }
  // Every page shown again from the record, without taking what the pages show.
  virtual void reshowPages() {}
  // Failures the target judged itself since the last call, each with its property: a system
  // load (the device table and every device's file) that failed and still changed the table
  // or the record; an action on another device of the family that changed this one's record
  // or wrote to it.
  struct Judged {
    std::string property, detail;
  };
  virtual std::vector<Judged> takeJudged() { return {}; }
  // Where a planted secret was found since the last call (a log, a saved file, a printout).
  virtual std::vector<std::string> secretsInTheClear() { return {}; }
  // The target's own random state (the popups' answers), kept and put back so that an edit
  // runs a second time the same way.
  virtual std::uint64_t keepRandom() { return 0; }
  virtual void restoreRandom(std::uint64_t) {}

  // The device leaves the bus for good: it does not come back for the rest of the run, and
  // the record stays in the program. Its description; empty: the target cannot do that.
  virtual std::string leaveForGood() { return {}; }
  // What the program tells the user for a failed action's code (its message); empty: the
  // code has none, the user learns nothing of what failed.
  virtual std::string errorText(int code) { return "error " + std::to_string(code); }
  // A save the system does not let write: the disk full after a few bytes (how 0) or the
  // file's folder read-only (how 1), whoever runs it. Nothing: the target cannot block saves.
  struct BlockedSave {
    int rc = 0;
    std::string means; // how the writes were stopped
  };
  virtual bool blocksSaves() { return false; }
  virtual std::optional<BlockedSave> saveBlocked(const std::string & /*path*/, int /*how*/) { return std::nullopt; }

protected:
  void doing(const std::string &what) const {
    if (doing_)
      doing_(what);
  }

private:
  std::function<void(const std::string &)> doing_;
};

struct Options {
  std::uint64_t seed = 1;
  long steps = 2000;
  double stepSeconds = 120;                   // real-time watchdog per step
  double virtualLimit = 5;                    // virtual seconds a step may take beyond its own advance
  std::function<bool(const Failure &)> known; // a known fault mended elsewhere: logged, not failed
  bool editSteps = true;                      // the no-edit and one-edit steps
  // The step at which the device leaves the bus for good (-1: never); the steps after it meet
  // a device that never comes back.
  long goneAt = -1;
  // Called after each step with its text (the replay's proof: two runs, the same lines).
  std::function<void(long, const std::string &)> onStep;
};

struct Stats {
  long steps = 0;
  long reads = 0, failedReads = 0, writes = 0, roundTrips = 0, knownFaults = 0;
  long noEdits = 0, oneEdits = 0; // judged: the write ran and the registers were compared
  long faultedReads = 0;          // reads that met faults, returned 0 and were compared with the device
  long failedWrites = 0;          // writes that failed with the device there, the record compared
  long awayJudged = 0;            // reads and writes judged while the device had left the bus
  long refusedLoads = 0;          // loads that refused their file, the record compared
  long blockedSaves = 0;          // saves the system did not let write, the old file compared
  std::vector<Failure> known;
};

// Runs the sweep; the first failure, or nothing.
std::optional<Failure> run(Target &target, const Options &options, Stats *stats = nullptr);

} // namespace sweep
