#include "sweep.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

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

std::vector<std::string> gateViolations(const Gate &gate, const std::vector<std::string> &log, int unit,
                                        bool protectionOn, unsigned granted) {
  std::vector<std::string> out;
  if (!protectionOn)
    return out;
  for (const std::string &line : log) {
    const auto a = parseAccess(line);
    if (!a || a->unit != unit)
      continue;
    const int area = (a->fc == 6 || a->fc == 16) ? 0 : (a->fc == 5 || a->fc == 15) ? 1 : -1;
    if (area < 0)
      continue;
    const int first = a->addr, last = a->addr + (a->fc == 6 || a->fc == 5 ? 1 : a->count) - 1;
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

std::string Failure::report() const {
  std::ostringstream s;
  s << "SWEEP FAILURE seed=" << seed << " step=" << step << " property: " << property << "\n  " << detail
    << "\n  last steps:\n";
  for (const StepRecord &r : last)
    s << "    #" << r.index << " " << r.text << "\n";
  s << "  reproduce: QXM_SWEEP_SEED=" << seed << " QXM_SWEEP_STEPS=" << step + 1 << "\n";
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

void Watchdog::arm(std::string context) {
  std::lock_guard<std::mutex> l(m_);
  armed_ = true;
  context_ = std::move(context);
  due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds_ * 1000));
  cv_.notify_all();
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
      std::fprintf(stderr, "SWEEP FAILURE property: watchdog (a step ran %.0f s of real time)\n%s\n", seconds_,
                   context_.c_str());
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
    for (step_ = 0; step_ < o_.steps; ++step_) {
      const bool protection = t_.protectionOn();
      const double t0 = t_.now();
      advanced_ = 0;
      pending_.reset();
      dog.arm(context("(running)"));
      std::string text = doStep();
      dog.disarm();
      remember(text);
      ++stats_->steps;
      if (std::getenv("QXM_SWEEP_DEBUG"))
        std::fprintf(stderr, "step %ld: %s\n", step_, text.c_str());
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
      const auto violations = gateViolations(t_.gate(), t_.takeAccessLog(), t_.unit(), protection, t_.granted());
      if (!violations.empty()) {
        Failure f = make("no write past the gate", join(violations));
        if (!report(f))
          return f;
      }
      const auto ui = t_.takeUiFailures();
      if (!ui.empty()) {
        Failure f = make("every popup answered", join(ui));
        if (!report(f))
          return f;
      }
    }
    return std::nullopt;
  }

private:
  Target &t_;
  const Options &o_;
  Stats own_;
  Stats *stats_;
  Rng rng_;
  long step_ = 0;
  double advanced_ = 0;
  std::deque<StepRecord> last_;
  std::optional<Failure> pending_;
  int files_ = 0;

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
  std::string context(const std::string &now) const {
    std::string s = "seed=" + std::to_string(o_.seed) + " step=" + std::to_string(step_) + " " + now + "\n";
    for (const StepRecord &r : last_)
      s += "    #" + std::to_string(r.index) + " " + r.text + "\n";
    return s;
  }
  Failure make(const std::string &property, const std::string &detail) const {
    Failure f;
    f.seed = o_.seed;
    f.step = step_;
    f.property = property;
    f.detail = detail;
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
    const Buffer before = t_.snapshot();
    const int r = t_.read();
    std::string text = "read the parameter set -> " + std::to_string(r);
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
    const int w = t_.write();
    std::string text = "write the parameter set -> " + std::to_string(w);
    if (!readBack || w != 0 || !t_.present())
      return text;
    if (!t_.writesWholeSet())
      return text + " (the login's blocks only: no read-back check)";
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
  std::string roundTrip() {
    ++stats_->roundTrips;
    const std::string path = t_.folder() + "/sweep-" + std::to_string(files_++ % 4) + ".txt";
    const Buffer before = t_.snapshot();
    const int s = t_.save(path);
    std::string text = "save to " + path + " -> " + std::to_string(s);
    if (s != 0)
      return text;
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
  std::string loadForeign() {
    const auto files = t_.foreignFiles();
    if (files.empty())
      return "load: no foreign file";
    const std::string &f = rng_.pick(files);
    return "load " + f + " -> " + std::to_string(t_.load(f));
  }

  std::string doStep() {
    const int k = rng_.below(100);
    if (k < 20)
      return t_.pageAction(rng_);
    if (k < 55)
      return t_.controlAction(rng_);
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
    if (k < 77)
      return t_.hostAction(rng_);
    if (k < 88) {
      const double s = rng_.chance(70) ? rng_.uniform(0.1, 2.0) : rng_.uniform(2.0, 10.0);
      advanced_ = s;
      t_.advance(s);
      return "advance the clock " + std::to_string(s) + " s";
    }
    return t_.deviceEvent(rng_);
  }
};

} // namespace

std::optional<Failure> run(Target &target, const Options &options, Stats *stats) {
  return Runner(target, options, stats).run();
}

} // namespace sweep
