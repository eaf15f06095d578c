#include "sweep.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace sweep {

std::vector<std::size_t> bufferDiff(const Buffer &a, const Buffer &b, const std::vector<Range> &ignore) {
  std::vector<std::size_t> out;
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i])
      continue;
    bool skip = false;
    for (const Range &r : ignore)
      skip = skip || (i >= r.first && i < r.first + r.size);
    if (!skip)
      out.push_back(i);
  }
  if (a.size() != b.size())
    out.push_back(n);
  return out;
}

std::string describeDiff(const Buffer &a, const Buffer &b, const std::vector<std::size_t> &at) {
  std::ostringstream s;
  if (a.size() != b.size())
    s << "sizes " << a.size() << " and " << b.size() << "; ";
  s << at.size() << " bytes differ:";
  char one[48];
  for (std::size_t k = 0; k < at.size() && k < 12; ++k) {
    const std::size_t i = at[k];
    if (i >= a.size() || i >= b.size())
      continue;
    std::snprintf(one, sizeof one, " @%zu %02X->%02X", i, a[i], b[i]);
    s << one;
  }
  if (at.size() > 12)
    s << " ...";
  return s.str();
}

std::optional<Access> parseAccess(const std::string &line) {
  Access a;
  std::istringstream in(line);
  if (!(in >> a.unit >> a.fc >> a.addr >> a.count))
    return std::nullopt;
  in >> a.outcome;
  return a;
}

namespace {
bool overlaps(const GateBlock &b, int area, int first, int last) {
  return b.fcArea == area && first <= b.last && last >= b.first;
}
} // namespace

// The registers a write of the log reached on that unit: area (0 holding registers, 1 coils)
// and the first and last address; nothing for a read or another unit.
struct Written {
  Access access;
  int area, first, last;
};
static std::optional<Written> writtenBy(const std::string &line, int unit) {
  const auto a = parseAccess(line);
  if (!a || a->unit != unit)
    return std::nullopt;
  const int area = (a->fc == 6 || a->fc == 16) ? 0 : (a->fc == 5 || a->fc == 15) ? 1 : -1;
  if (area < 0)
    return std::nullopt;
  return Written{*a, area, a->addr, a->addr + (a->fc == 6 || a->fc == 5 ? 1 : a->count) - 1};
}

std::optional<long> watchedValue(const std::string &line, int addr) {
  const std::string key = "[" + std::to_string(addr) + "=";
  const std::size_t at = line.find(key);
  if (at == std::string::npos)
    return std::nullopt;
  return std::strtol(line.c_str() + at + key.size(), nullptr, 10);
}

bool faulted(const std::vector<std::string> &log, int unit) {
  for (const std::string &line : log) {
    const auto a = parseAccess(line);
    if (!a || a->unit != unit)
      continue;
    if (a->outcome != "ok")
      return true;
    // "ok" and its notes: a delay, a short or foreign answer is a fault; the watched words and
    // an address change are not.
    std::istringstream in(line);
    std::string word;
    for (int i = 0; i < 5 && in >> word;)
      ++i;
    while (in >> word)
      if (word == "delay" || word == "short" || word == "wrongunit" || word == "badcrc" || word == "noise" ||
          word == "drop")
        return true;
  }
  return false;
}

std::vector<std::string> gateViolations(const Gate &gate, const std::vector<std::string> &log, int unit,
                                        bool protectionOn, unsigned granted) {
  std::vector<std::string> out;
  for (const std::string &line : log) {
    const auto w = writtenBy(line, unit);
    if (!w)
      continue;
    const auto word = gate.protectionReg >= 0 ? watchedValue(line, gate.protectionReg) : std::nullopt;
    if (!(word ? *word == gate.protectionOnValue : protectionOn))
      continue;
    const Access *a = &w->access;
    const int area = w->area, first = w->first, last = w->last;
    bool free = false;
    for (const GateBlock &f : gate.free)
      free = free || (f.fcArea == area && first >= f.first && last <= f.last);
    if (free)
      continue;
    unsigned needed = 0;
    bool inBlock = false;
    for (const GateBlock &b : gate.blocks)
      if (overlaps(b, area, first, last)) {
        needed |= b.right;
        inBlock = true;
      }
    if (!inBlock)
      needed = gate.defaultRight;
    // Any one of the block's rights lets the write through (a block may name several).
    if ((granted & needed) == 0)
      out.push_back(std::to_string(a->fc) + " " + std::to_string(a->addr) + " " + std::to_string(a->count) +
                    " needs right " + std::to_string(needed) + " (granted " + std::to_string(granted) + ")");
  }
  return out;
}

std::vector<std::string> changedRegisters(const DeviceImage &before, const DeviceImage &after,
                                          const std::vector<std::string> &log, int unit,
                                          const std::vector<GateBlock> &mayChange) {
  std::vector<std::string> out;
  std::vector<std::pair<int, int>> seen; // (area, address) reported once
  for (const std::string &line : log) {
    const auto w = writtenBy(line, unit);
    if (!w)
      continue;
    const int area = w->area;
    for (int addr = w->first; addr <= w->last; ++addr) {
      bool may = false;
      for (const GateBlock &b : mayChange)
        may = may || (b.fcArea == area && addr >= b.first && addr <= b.last);
      const std::size_t i = static_cast<std::size_t>(addr);
      const bool inBoth = area == 0 ? i < before.hold.size() && i < after.hold.size()
                                    : i < before.coils.size() && i < after.coils.size();
      if (may || !inBoth)
        continue;
      const int was = area == 0 ? before.hold[i] : before.coils[i];
      const int now = area == 0 ? after.hold[i] : after.coils[i];
      if (was == now)
        continue;
      bool again = false;
      for (const auto &x : seen)
        again = again || (x.first == area && x.second == addr);
      if (again)
        continue;
      seen.push_back({area, addr});
      out.push_back(std::string(area == 0 ? "hold " : "coil ") + std::to_string(addr) + ": " + std::to_string(was) +
                    " -> " + std::to_string(now));
    }
  }
  return out;
}

SecretSearch::SecretSearch(std::vector<std::string> folders, std::vector<std::string> secrets)
    : folders_(std::move(folders)) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto hex = [](const std::string &bytes) {
    std::string out;
    for (unsigned char c : bytes) {
      out += kDigits[c >> 4];
      out += kDigits[c & 0x0F];
      out += ' ';
    }
    out.pop_back();
    return out;
  };
  for (std::size_t i = 0; i < secrets.size(); ++i) {
    const std::string &s = secrets[i];
    if (s.empty())
      continue;
    const std::string what = "secret " + std::to_string(i + 1);
    needles_.push_back({s, what + " as text"});
    // A dump of the registers that hold it: the first six characters, as sent (first
    // character in the low byte) and byte-swapped.
    std::string head = s.substr(0, 6), swapped = head;
    swapped.resize((swapped.size() + 1) / 2 * 2, '\0');
    for (std::size_t k = 0; k + 1 < swapped.size(); k += 2)
      std::swap(swapped[k], swapped[k + 1]);
    if (head.size() >= 4) {
      needles_.push_back({hex(head), what + " in a data dump"});
      needles_.push_back({hex(swapped), what + " in a data dump (registers)"});
    }
  }
  for (const auto &n : needles_)
    longest_ = std::max(longest_, n.first.size());
}

std::vector<std::string> SecretSearch::search() {
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  std::error_code ec;
  for (const std::string &folder : folders_) {
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      if (it->is_symlink(ec) || !it->is_regular_file(ec))
        continue;
      const std::string path = it->path().string();
      const std::uintmax_t size = it->file_size(ec);
      const long long time = static_cast<long long>(it->last_write_time(ec).time_since_epoch().count());
      if (ec)
        continue;
      auto at = std::find_if(seen_.begin(), seen_.end(), [&](const auto &x) { return x.first == path; });
      if (at == seen_.end()) {
        seen_.push_back({path, {}});
        at = seen_.end() - 1;
      } else if (at->second.size == size && at->second.time == time) {
        continue;
      }
      const bool log = path.size() > 4 && path.compare(path.size() - 4, 4, ".Log") == 0;
      std::uintmax_t from = log && size >= at->second.size ? at->second.size : 0;
      from = from > longest_ ? from - longest_ : 0;
      at->second = {size, time};
      std::ifstream in(path, std::ios::binary);
      in.seekg(static_cast<std::streamoff>(from));
      std::ostringstream text;
      text << in.rdbuf();
      const std::string bytes = text.str();
      for (const auto &[needle, what] : needles_)
        if (bytes.find(needle) != std::string::npos)
          found.push_back(path + " holds " + what);
    }
    ec.clear();
  }
  return found;
}

namespace {
// The settings that replay a run up to that step and no further.
std::string replaying(std::uint64_t seed, long step, long goneAt) {
  std::string s =
      "  reproduce: QXM_SWEEP_SEED=" + std::to_string(seed) + " QXM_SWEEP_STEPS=" + std::to_string(step + 1);
  if (goneAt >= 0)
    s += " QXM_SWEEP_GONE_AT=" + std::to_string(goneAt);
  return s + "\n";
}
} // namespace

std::string Failure::report() const {
  std::ostringstream s;
  s << "SWEEP FAILURE seed=" << seed << " step=" << step << " property: " << property << "\n  " << detail
    << "\n  last steps:\n";
  for (const StepRecord &r : last)
    s << "    #" << r.index << " " << r.text << "\n";
  s << replaying(seed, step, goneAt);
  return s.str();
}

Watchdog::Watchdog(double seconds) : seconds_(seconds), thread_([this] { loop(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> l(m_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void Watchdog::arm(std::string head, std::string tail) {
  std::lock_guard<std::mutex> l(m_);
  armed_ = true;
  head_ = std::move(head);
  tail_ = std::move(tail);
  doing_.clear();
  due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds_ * 1000));
  cv_.notify_all();
}

void Watchdog::doing(std::string what) {
  std::lock_guard<std::mutex> l(m_);
  doing_ = std::move(what);
}

void Watchdog::disarm() {
  std::lock_guard<std::mutex> l(m_);
  armed_ = false;
}

void Watchdog::loop() {
  std::unique_lock<std::mutex> l(m_);
  while (!stop_) {
    if (!armed_) {
      cv_.wait(l);
      continue;
    }
    if (cv_.wait_until(l, due_) == std::cv_status::timeout && armed_ && !stop_ &&
        std::chrono::steady_clock::now() >= due_) {
      std::fprintf(stderr, "SWEEP FAILURE property: watchdog (a step ran %g s of real time)\n%s%s\n%s", seconds_,
                   head_.c_str(), doing_.c_str(), tail_.c_str());
      std::fflush(stderr);
      std::abort();
    }
  }
}

namespace {

class Runner {
public:
  Runner(Target &t, const Options &o, Stats *s) : t_(t), o_(o), stats_(s ? s : &own_), rng_(o.seed) {}

  std::optional<Failure> run() {
    Watchdog dog(o_.stepSeconds);
    dog_ = &dog;
    t_.setDoing([this](const std::string &what) { told(what); });
    std::optional<Failure> f = steps();
    t_.setDoing(nullptr);
    dog_ = nullptr;
    return f;
  }

private:
  // The steps, each under the watchdog from its start to the end of its checks.
  std::optional<Failure> steps() {
    for (step_ = 0; step_ < o_.steps; ++step_) {
      dog_->arm(hungHead(), replaying(o_.seed, step_, o_.goneAt));
      doing("its start");
      const bool protection = t_.protectionOn();
      const double t0 = t_.now();
      advanced_ = 0;
      edit_.clear();
      pending_.reset();
      std::string text = step_ == o_.goneAt ? goneStep() : doStep();
      doing("the checks after it ran: " + text);
      remember(text);
      ++stats_->steps;
      if (std::getenv("QXM_SWEEP_DEBUG"))
        std::fprintf(stderr, "step %ld: %s\n", step_, text.c_str());
      // Collected before the step is told, so that a trace lists each step's accesses under
      // the step that made them.
      takeLog();
      if (o_.onStep)
        o_.onStep(step_, text);
      if (pending_) {
        pending_->last.assign(last_.begin(), last_.end());
        if (!report(*pending_))
          return pending_;
      }
      const double took = t_.now() - t0 - advanced_;
      if (took > o_.virtualLimit) {
        Failure f = make("watchdog", "the step took " + std::to_string(took) + " s of virtual time");
        if (!report(f))
          return f;
      }
      takeLog();
      const auto violations = gateViolations(t_.gate(), std::exchange(log_, {}), t_.unit(), protection, t_.granted());
      if (!violations.empty()) {
        Failure f = make("no write past the gate", join(violations));
        if (!report(f))
          return f;
      }
      for (const Target::Judged &j : t_.takeJudged()) {
        Failure f = make(j.property, j.detail);
        if (!report(f))
          return f;
      }
      if (const auto secrets = t_.secretsInTheClear(); !secrets.empty()) {
        Failure f =
            make("no secret in the clear: a planted password is in no log, saved file or printout", join(secrets));
        if (!report(f))
          return f;
      }
      const auto ui = t_.takeUiFailures();
      if (!ui.empty()) {
        Failure f = make("every popup answered", join(ui));
        if (!report(f))
          return f;
      }
      dog_->disarm();
    }
    return std::nullopt;
  }

  Target &t_;
  const Options &o_;
  Stats own_;
  Stats *stats_;
  Rng rng_;
  long step_ = 0;
  double advanced_ = 0;
  std::deque<StepRecord> last_;
  std::optional<Failure> pending_;
  std::string edit_; // the edit of the current step's one-edit step (its text), for its failures
  int files_ = 0;
  std::vector<std::string> log_; // the device access log of the current step
  Watchdog *dog_ = nullptr;
  std::string doing_; // what the current step does now, as the sweep names it

  // The current step's part that runs now; what the target tells is added to it.
  void doing(std::string what) {
    doing_ = std::move(what);
    dog_->doing(doing_);
  }
  void told(const std::string &what) { dog_->doing(doing_.empty() ? what : doing_ + ": " + what); }

  // The access log since the last call; the step's gate check sees it all.
  std::vector<std::string> takeLog() {
    std::vector<std::string> l = t_.takeAccessLog();
    log_.insert(log_.end(), l.begin(), l.end());
    return l;
  }
  bool wrote(const std::vector<std::string> &log) const {
    for (const std::string &line : log)
      if (writtenBy(line, t_.unit()))
        return true;
    return false;
  }

  static std::string join(const std::vector<std::string> &v) {
    std::string s;
    for (const std::string &x : v)
      s += (s.empty() ? "" : "; ") + x;
    return s;
  }
  void remember(const std::string &text) {
    last_.push_back({step_, text});
    while (last_.size() > 20)
      last_.pop_front();
  }
  // The watchdog's print up to what the step that hung was doing: the seed and that step, the
  // steps before it, and the step itself last.
  std::string hungHead() const {
    std::string s = "seed=" + std::to_string(o_.seed) + " step=" + std::to_string(step_) + " hung\n  last steps:\n";
    for (const StepRecord &r : last_)
      s += "    #" + std::to_string(r.index) + " " + r.text + "\n";
    return s + "    #" + std::to_string(step_) + " (hung) ";
  }
  Failure make(const std::string &property, const std::string &detail) const {
    Failure f;
    f.seed = o_.seed;
    f.step = step_;
    f.property = property;
    f.detail = detail;
    f.goneAt = o_.goneAt;
    f.edit = edit_;
    f.last.assign(last_.begin(), last_.end());
    return f;
  }
  // true: a known fault, logged and passed over.
  bool report(const Failure &f) {
    if (o_.known && o_.known(f)) {
      ++stats_->knownFaults;
      if (stats_->known.size() < 50)
        stats_->known.push_back(f);
      return true;
    }
    return false;
  }
  void fail(const std::string &property, const std::string &detail, const std::vector<std::size_t> &offsets = {}) {
    if (!pending_) {
      pending_ = make(property, detail);
      pending_->offsets = offsets;
    }
  }

  std::string readStep() {
    ++stats_->reads;
    const bool present = t_.present();
    const bool away = !t_.onBus();
    doing("read the parameter set");
    const Buffer before = t_.snapshot();
    takeLog();
    const int r = t_.read();
    std::string text = "read the parameter set -> " + std::to_string(r);
    if (present && away && !t_.onBus())
      ++stats_->awayJudged;
    if (r == 0 && present && away && !t_.onBus()) {
      fail("nothing made up: a read from a device that left the bus fails", text);
    }
    if (r < 0 && present && away && !t_.onBus() && t_.present())
      saysWhatFailed(r, text);
    // A read that met faults and still gave 0 holds what the device holds: the record as it
    // gave it is the set a read without the faults gives.
    if (r == 0 && present && t_.present() && faulted(takeLog(), t_.unit())) {
      const Buffer got = t_.snapshot();
      doing(text + ", read again without the faults");
      if (const auto clean = t_.cleanRead()) {
        ++stats_->faultedReads;
        text += " (it met faults; read again without them)";
        const auto d = bufferDiff(got, *clean, t_.deviceOwned());
        if (!d.empty())
          fail("nothing wrong: a read that met faults and returned 0 holds what the device holds",
               "the set as the read gave it -> as the device holds it: " + describeDiff(got, *clean, d) +
                   t_.fieldsAt(d),
               d);
      }
    }
    if (r < 0 && present && t_.present()) {
      ++stats_->failedReads;
      const Buffer after = t_.snapshot();
      const auto d = bufferDiff(before, after);
      if (!d.empty())
        fail("nothing lost: a failed read leaves the record unchanged", describeDiff(before, after, d) + t_.fieldsAt(d),
             d);
    }
    return text;
  }
  std::string writeStep(bool readBack) {
    ++stats_->writes;
    const bool present = t_.present();
    const bool away = !t_.onBus();
    doing("write the parameter set");
    const Buffer before = t_.snapshot();
    const int w = t_.write();
    std::string text = "write the parameter set -> " + std::to_string(w);
    const bool judgedAway = present && away && !t_.onBus() && t_.present() && t_.writesWholeSet();
    stats_->awayJudged += judgedAway;
    if (w == 0 && judgedAway) {
      fail("nothing made up: a write to a device that left the bus fails", text);
    }
    if (w < 0 && present && away && !t_.onBus() && t_.present())
      saysWhatFailed(w, text);
    // A write that failed changed the device's settings, not the record's: a later file or
    // write carries what the record held before.
    if (w != 0 && present && t_.present()) {
      ++stats_->failedWrites;
      const Buffer after = t_.snapshot();
      std::vector<Range> ignore = t_.deviceOwned();
      for (const Range &r : t_.loginRefreshed())
        ignore.push_back(r);
      const auto d = bufferDiff(before, after, ignore);
      if (!d.empty())
        fail("nothing made up: a failed write leaves the record as it was",
             describeDiff(before, after, d) + t_.fieldsAt(d), d);
    }
    if (!readBack || w != 0 || !t_.present())
      return text;
    if (!t_.writesWholeSet())
      return text + " (the login's blocks only: no read-back check)";
    doing(text + ", read it back");
    const Buffer written = t_.snapshot();
    const int r = t_.read();
    text += ", read it back -> " + std::to_string(r);
    if (r == 0) {
      const Buffer back = t_.snapshot();
      const auto d = bufferDiff(written, back, t_.deviceOwned());
      if (!d.empty())
        fail("nothing lost: a write then a read gives the written values",
             describeDiff(written, back, d) + t_.fieldsAt(d), d);
    }
    return text;
  }
  // The user learns what failed: the code has a message of the program's.
  void saysWhatFailed(int code, const std::string &text) {
    if (t_.errorText(code).empty())
      fail("says what failed: an action that failed gives a code the program has a message for",
           text + " (no message for " + std::to_string(code) + ")");
  }
  // The device leaves the bus for good: a read and a write at once, each failing with a code
  // the user is told of, and the record stays in the program as it was. The steps after it go
  // on with the device away (every read and write judged so).
  std::string goneStep() {
    doing("the device leaves the bus for good");
    const std::string left = t_.leaveForGood();
    if (left.empty())
      return doStep();
    if (!t_.present())
      return left;
    const Buffer before = t_.snapshot();
    std::string text = left + "; " + readStep() + "; " + writeStep(false);
    if (t_.present()) {
      const Buffer after = t_.snapshot();
      std::vector<Range> ignore = t_.deviceOwned();
      for (const Range &r : t_.loginRefreshed())
        ignore.push_back(r);
      if (after.empty())
        fail("the record is kept: a device that left the bus for good stays in the program with its set", text);
      else if (const auto d = bufferDiff(before, after, ignore); !d.empty())
        fail("nothing lost: a device that left the bus for good leaves the record as it was",
             text + ": " + describeDiff(before, after, d) + t_.fieldsAt(d), d);
    }
    return text;
  }
  // A save the system does not let write (the disk full, the folder read-only) over a file
  // saved before: it fails, says so, and the old file is whole.
  std::string blockedSave() {
    const std::string dir = t_.folder() + "/blocked";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/set.txt";
    const int how = rng_.below(2);
    doing("save to " + path);
    const int s = t_.save(path);
    std::string text = "save to " + path + " -> " + std::to_string(s);
    if (s != 0)
      return text;
    const std::string old = fileBytes(path);
    doing(text + ", save again " + (how == 0 ? "with the disk full" : "into the folder read-only"));
    const auto b = t_.saveBlocked(path, how);
    if (!b)
      return text + (how == 0 ? ", the disk full: not here" : ", the folder read-only: not here");
    ++stats_->blockedSaves;
    text += ", save again with " + b->means + " -> " + std::to_string(b->rc);
    if (b->rc == 0)
      fail("nothing made up: a save that cannot write reports it", text);
    else if (b->rc < 0)
      saysWhatFailed(b->rc, text);
    if (fileBytes(path) != old)
      fail("nothing lost: a save that cannot write leaves the old file whole", text);
    return text;
  }
  std::string roundTrip() {
    if (t_.blocksSaves() && rng_.chance(20))
      return blockedSave();
    ++stats_->roundTrips;
    const std::string path = t_.folder() + "/sweep-" + std::to_string(files_++ % 4) + ".txt";
    doing("save to " + path);
    const Buffer before = t_.asFileCarries(t_.snapshot());
    const int s = t_.save(path);
    std::string text = "save to " + path + " -> " + std::to_string(s);
    if (s != 0)
      return text;
    doing(text + ", load it");
    const int l = t_.load(path);
    text += ", load it -> " + std::to_string(l);
    if (l == 0) {
      const Buffer after = t_.snapshot();
      const auto d = bufferDiff(before, after);
      if (!d.empty())
        fail("nothing lost: a save then a load gives the same set", describeDiff(before, after, d) + t_.fieldsAt(d), d);
    }
    return text;
  }
  // A write of the set judged by the device's registers: those it reached hold what they held
  // before, outside the family's registers a write exists to set.
  std::string judgedWrite(const std::string &property, long &count) {
    takeLog();
    return judgedWriteAgainst(t_.deviceImage(), property, count);
  }
  std::string visits() {
    std::string text;
    const std::string step = doing_;
    for (int i = rng_.below(4); i > 0; --i) {
      doing(step + "; a visit");
      text += "; " + t_.visitAction(rng_);
    }
    return text;
  }

  // Read (or load the file just saved from the device), visit pages, write: the device keeps
  // every register as it was.
  std::string noEditStep() {
    if (!t_.present())
      return "no edit: no device";
    const bool fromFile = rng_.chance(40);
    std::string text = "no edit: ";
    if (rng_.chance(20)) {
      doing("no edit: a fresh record");
      text += t_.freshRecord() + ", ";
    }
    // The device's floats at full precision, so that a value moved by a display round trip
    // shows; drawn from the random state without moving it, so the steps stay as they were.
    doing(text + "fine values");
    text += t_.fineValues(rng_.state() ^ 0xF1E7A1E5ull) + ", ";
    doing(text + "read");
    const int r = t_.read();
    text += "read -> " + std::to_string(r);
    if (r != 0)
      return text;
    if (fromFile) {
      const std::string path = t_.folder() + "/sweep-noedit.txt";
      doing(text + ", save, load it");
      const int s = t_.save(path);
      text += ", save -> " + std::to_string(s);
      if (s != 0)
        return text;
      const int l = t_.load(path);
      text += ", load it -> " + std::to_string(l);
      if (l != 0)
        return text;
    }
    doing(text);
    text += visits();
    if (!t_.present())
      return text;
    doing(text);
    takeLog();
    return text + "; " +
           judgedWriteAgainst(t_.deviceImage(),
                              "no edit, no change: a write of a set nobody edited leaves the device's registers",
                              stats_->noEdits, Judge::EvenFailed, t_.fineHeld());
  }

  // Read, one edit, write. The edit runs twice from the same set: once as the user makes it
  // (the set then taken from the pages as they are), once with every page shown again from
  // the record before the set is taken; both give the same set, or a page showed something
  // else than what is written (a dependent page not shown again). Then the edit is undone
  // (the set before it loaded again) and written: the device is back as it was.
  std::string oneEditStep() {
    if (!t_.present())
      return "one edit: no device";
    doing("one edit: read");
    const int r = t_.read();
    std::string text = "one edit: read -> " + std::to_string(r);
    if (r != 0)
      return text;
    doing(text);
    text += visits();
    const std::string path = t_.folder() + "/sweep-oneedit.txt";
    if (!t_.present())
      return text;
    const Buffer unedited = t_.snapshot();
    if (t_.save(path) != 0)
      return text + "; the set before the edit not saved";
    // The set before the edit back from its file (a file that gives another set is the round
    // trip's fault, judged there).
    const auto backToUnedited = [&] { return t_.load(path) == 0 && bufferDiff(unedited, t_.snapshot()).empty(); };
    takeLog();
    const DeviceImage before = t_.deviceImage();
    const std::uint64_t ownRandom = rng_.state(), targetRandom = t_.keepRandom();
    doing(text + "; the edit");
    const std::string edit = t_.editAction(rng_);
    edit_ = edit;
    text += "; " + edit;
    if (!t_.present() || wrote(takeLog()))
      return text + " (not judged: the action wrote itself or the device went)";
    const Buffer taken = t_.snapshot();
    if (!backToUnedited())
      return text + "; the set before the edit did not come back from its file: not judged";
    rng_.restore(ownRandom);
    t_.restoreRandom(targetRandom);
    doing(text + "; the edit again, the set before it loaded back");
    const std::string again = t_.editAction(rng_);
    if (again != edit || !t_.present() || wrote(takeLog()))
      return text + "; the edit again went another way: not judged";
    t_.reshowPages();
    const Buffer shown = t_.snapshot();
    const auto d = bufferDiff(taken, shown, t_.deviceOwned());
    if (!d.empty())
      fail("one edit: a page shows what will be written (the pages that depend on the edit shown again)",
           "the set as the pages gave it -> as the record holds it: " + describeDiff(taken, shown, d) + t_.fieldsAt(d),
           d);
    doing(text + "; write");
    const int w = t_.write();
    text += "; write -> " + std::to_string(w);
    doing(text + "; the edit undone");
    if (w != 0 || !t_.present() || !backToUnedited())
      return text;
    text +=
        "; the edit undone, " +
        judgedWriteAgainst(before, "one edit, its own change: the edit undone and written leaves the device as it was",
                           stats_->oneEdits, Judge::OnlyWritten, t_.fineHeld());
    return text;
  }
  // A write judged against the image the device had before it (or before an earlier write).
  // A write of a set nobody edited leaves the device as it was, even when it fails (what
  // reached the device is what it held). The undo of an edit is judged only when its write
  // went through: a failed one leaves the device holding the edit, as it must.
  enum class Judge { EvenFailed, OnlyWritten };
  // fineHeld: what the floats given full precision held before (fineHeld()); one the write put
  // back to that value is the family's check holding it to the bound the profile's value sat
  // on, not a value the pages moved, and is passed over.
  std::string judgedWriteAgainst(const DeviceImage &before, const std::string &property, long &count,
                                 Judge judge = Judge::EvenFailed, const std::map<int, std::uint32_t> &fineHeld = {}) {
    takeLog();
    doing(doing_ + ", write");
    const int w = t_.write();
    std::string text = "write -> " + std::to_string(w);
    const auto log = takeLog();
    if (before.empty() || !t_.present() || (w != 0 && judge == Judge::OnlyWritten))
      return text;
    DeviceImage after = t_.deviceImage();
    int backAtBound = 0;
    for (const auto &[reg, held] : fineHeld) {
      const auto r = static_cast<std::size_t>(reg);
      if (r + 1 >= after.hold.size() || r + 1 >= before.hold.size())
        continue;
      const bool back = after.hold[r] == (held & 0xFFFF) && after.hold[r + 1] == held >> 16;
      if (back && (before.hold[r] != after.hold[r] || before.hold[r + 1] != after.hold[r + 1])) {
        after.hold[r] = before.hold[r];
        after.hold[r + 1] = before.hold[r + 1];
        ++backAtBound;
      }
    }
    if (backAtBound > 0)
      text += " (" + std::to_string(backAtBound) + " floats held back at their bounds)";
    const auto changed = changedRegisters(before, after, log, t_.unit(), t_.writeSets());
    ++count;
    if (!changed.empty())
      fail(property, text + ", registers before -> after: " + join(changed));
    return text;
  }

  std::string loadForeign() {
    const auto files = t_.foreignFiles();
    if (files.empty())
      return "load: no foreign file";
    const std::string &f = rng_.pick(files);
    const bool present = t_.present();
    const Buffer before = t_.snapshot();
    const std::string bytes = fileBytes(f);
    doing("load " + f);
    const int l = t_.load(f);
    const std::string text = "load " + f + " -> " + std::to_string(l);
    // A file the load refuses (damaged, another variant's) leaves the record as it was, and no
    // load changes the file it reads.
    if (l < 0 && present && t_.present()) {
      ++stats_->refusedLoads;
      const Buffer after = t_.snapshot();
      const auto d = bufferDiff(before, after);
      if (!d.empty())
        fail("nothing lost: a load that fails leaves the record as it was",
             text + ": " + describeDiff(before, after, d) + t_.fieldsAt(d), d);
    }
    if (fileBytes(f) != bytes)
      fail("nothing lost: a load leaves its file as it was", text);
    return text;
  }
  static std::string fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string doStep() {
    if (o_.editSteps && rng_.chance(4))
      return rng_.chance(50) ? noEditStep() : oneEditStep();
    const int k = rng_.below(100);
    if (k < 20) {
      doing("a page action");
      return t_.pageAction(rng_);
    }
    if (k < 55) {
      doing("a control action");
      return t_.controlAction(rng_);
    }
    if (k < 61)
      return readStep();
    if (k < 64)
      return writeStep(false);
    if (k < 67)
      return writeStep(true);
    if (k < 70)
      return roundTrip();
    if (k < 72)
      return loadForeign();
    if (k < 77) {
      doing("a host action");
      return t_.hostAction(rng_);
    }
    if (k < 88) {
      const double s = rng_.chance(70) ? rng_.uniform(0.1, 2.0) : rng_.uniform(2.0, 10.0);
      advanced_ = s;
      const std::string text = "advance the clock " + std::to_string(s) + " s";
      doing(text);
      t_.advance(s);
      return text;
    }
    doing("a device event");
    return t_.deviceEvent(rng_);
  }
};

} // namespace

std::optional<Failure> run(Target &target, const Options &options, Stats *stats) {
  return Runner(target, options, stats).run();
}

} // namespace sweep
