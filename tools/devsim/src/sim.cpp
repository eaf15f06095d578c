#include "sim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <sys/stat.h>

namespace devsim {

namespace {

constexpr int kSpace = 65536;

// Function codes and their limits.
enum : int {
  kReadCoils = 1,
  kReadInputs = 2,
  kReadHold = 3,
  kReadInputRegs = 4,
  kWriteCoil = 5,
  kWriteReg = 6,
  kWriteCoils = 15,
  kWriteRegs = 16,
  kReportId = 17,
};
constexpr int kMaxReadBits = 2000, kMaxWriteBits = 1968, kMaxReadRegs = 125, kMaxWriteRegs = 123;

int be16(const uint8_t *p) { return p[0] << 8 | p[1]; }
void putBe16(std::vector<uint8_t> &v, int x) {
  v.push_back(static_cast<uint8_t>(x >> 8));
  v.push_back(static_cast<uint8_t>(x));
}

struct FaultName {
  const char *word;
  FaultKind kind;
  bool needsArg;
};
constexpr FaultName kFaultNames[] = {
    {"silent", FaultKind::Silent, false}, {"exception", FaultKind::Exception, true},
    {"delay", FaultKind::Delay, true},    {"short", FaultKind::Short, false},
    {"close", FaultKind::Close, false},   {"wrongunit", FaultKind::WrongUnit, false},
    {"badcrc", FaultKind::BadCrc, false}, {"garbage", FaultKind::Garbage, false},
    {"noise", FaultKind::Noise, false},   {"drop", FaultKind::Drop, false},
    {"repeat", FaultKind::Repeat, false}, {"trickle", FaultKind::Trickle, true},
};

std::vector<std::string> splitOn(const std::string &s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep))
    out.push_back(cur);
  return out;
}

bool fileExists(const std::string &p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<uint8_t> &areaBits(Device &d, Area a) { return a == Area::Coil ? d.coils : d.inputs; }

// A latched coil takes a 1 and ignores a 0 (a command byte whose other bits stay as they are).
bool latched(const Device &d, int coil) {
  for (const auto &e : d.profile->effects)
    if (e.kind == EffectKind::Latch && e.trigger == coil)
      return true;
  return false;
}

void writeCoil(Device &d, int coil, bool on) {
  if (on || !latched(d, coil))
    d.coils[coil] = on;
}

} // namespace

void lineFaults(const Outcome &o, std::vector<uint8_t> &frame) {
  // A byte from the middle: what is left is no frame of the length its head announces.
  if (o.drop && frame.size() > 2)
    frame.erase(frame.begin() + static_cast<long>(frame.size() / 2));
  // Noise of no frame's shape (an unknown function code, no valid checksum) just before it.
  if (o.noise) {
    static const uint8_t kNoise[] = {0x00, 0xFF, 0x7E, 0x81};
    frame.insert(frame.begin(), std::begin(kNoise), std::end(kNoise));
  }
}

std::vector<uint8_t> exceptionPdu(int fc, int code) {
  return {static_cast<uint8_t>((fc & 0x7F) | 0x80), static_cast<uint8_t>(code)};
}

bool parseFault(const std::string &spec, Fault &out, std::string &error) {
  auto parts = splitOn(spec, ',');
  Fault f;
  long long v = 0;
  error.clear();
  if (parts.size() < 4 || parts.size() > 5) {
    error = "fault is UNIT,AREA,FIRST[-LAST],KIND[=ARG][,times=N]";
    return false;
  }
  if (parts[0] != "*") {
    if (!parseInt(parts[0], v) || v < 0 || v > 255) {
      error = "fault unit is 0..255 or *";
      return false;
    }
    f.unit = static_cast<int>(v);
  }
  if (!parseArea(parts[1], f.area)) {
    error = "fault area is hold, coil, input, id or any";
    return false;
  }
  auto range = splitOn(parts[2], '-');
  long long a = 0, b = 0;
  if (range.empty() || range.size() > 2 || !parseInt(range[0], a) || a < 0 || a >= kSpace ||
      (range.size() == 2 && (!parseInt(range[1], b) || b < a || b >= kSpace))) {
    error = "fault range is FIRST or FIRST-LAST within 0..65535";
    return false;
  }
  f.first = static_cast<int>(a);
  f.last = range.size() == 2 ? static_cast<int>(b) : f.first;
  auto eq = parts[3].find('=');
  std::string kind = parts[3].substr(0, eq);
  bool found = false;
  for (const auto &n : kFaultNames) {
    if (kind != n.word)
      continue;
    found = true;
    f.kind = n.kind;
    // wrongunit takes an optional unit: without it the answer carries the next unit's id.
    // repeat takes an optional delay: without it the copy follows the answer at once.
    const bool optional = n.kind == FaultKind::WrongUnit || n.kind == FaultKind::Repeat,
               given = eq != std::string::npos;
    const int most = n.kind == FaultKind::WrongUnit ? 255 : 600000;
    if ((!optional && n.needsArg != given) || (given && (!parseInt(parts[3].substr(eq + 1), v) || v < 0 || v > most))) {
      error = std::string("fault kind ") + n.word +
              (n.kind == FaultKind::WrongUnit ? " takes =UNIT 0..255 or nothing"
               : n.kind == FaultKind::Repeat  ? " takes =MS or nothing"
               : n.needsArg                   ? " needs =N"
                                              : " takes no argument");
      return false;
    }
    f.arg = given ? static_cast<int>(v) : n.kind == FaultKind::WrongUnit ? -1 : 0;
  }
  if (!found) {
    error =
        "fault kind is silent, exception=N, delay=MS, short, close, wrongunit[=UNIT], badcrc, garbage, noise, drop, "
        "repeat[=MS] or trickle=MS";
    return false;
  }
  if (f.kind == FaultKind::Exception && (f.arg < 1 || f.arg > 255)) {
    error = "exception code is 1..255";
    return false;
  }
  if (parts.size() == 5) {
    if (parts[4].rfind("times=", 0) != 0 || !parseInt(parts[4].substr(6), v) || v < 1) {
      error = "times=N with N >= 1";
      return false;
    }
    f.times = static_cast<int>(v);
  }
  out = f;
  return true;
}

bool parseDeviceSpec(const std::string &spec, DeviceSpec &out, std::string &error) {
  DeviceSpec d;
  auto eq = spec.find('=');
  long long v = 0;
  if (eq == std::string::npos || !parseInt(spec.substr(0, eq), v) || v < 1 || v > 247) {
    error = "device is UNIT=PROFILE[,type=CODE][,strict|,lenient] with UNIT 1..247";
    return false;
  }
  d.unit = static_cast<int>(v);
  auto parts = splitOn(spec.substr(eq + 1), ',');
  if (parts.empty() || parts[0].empty()) {
    error = "device needs a profile";
    return false;
  }
  d.profile = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "strict")
      d.strict = 1;
    else if (parts[i] == "lenient")
      d.strict = 0;
    else if (parts[i].rfind("type=", 0) == 0 && parseInt(parts[i].substr(5), v) && v >= 0 && v <= 65535)
      d.typeCode = static_cast<int>(v);
    else {
      error = "unknown device option '" + parts[i] + "'";
      return false;
    }
  }
  out = d;
  return true;
}

bool Simulator::addDevice(const DeviceSpec &spec, const std::vector<std::string> &profileDirs, std::string &error) {
  std::string path;
  if (spec.profile.find('/') != std::string::npos) {
    path = spec.profile;
  } else {
    for (const auto &dir : profileDirs) {
      std::string p = dir + "/" + spec.profile + ".prof";
      if (fileExists(p)) {
        path = p;
        break;
      }
    }
    if (path.empty()) {
      error = "profile '" + spec.profile + "' not found";
      return false;
    }
  }
  auto prof = std::make_unique<Profile>();
  if (!loadProfileFile(path, *prof, error))
    return false;
  addDevice(spec.unit, *prof, spec.typeCode, spec.strict);
  std::lock_guard<std::mutex> lk(mu_);
  profiles_.push_back(std::move(prof));
  return true;
}

void Simulator::addDevice(int unit, const Profile &profile, int typeCode, int strict) {
  auto d = std::make_unique<Device>();
  d->unit = unit;
  d->profile = &profile;
  d->typeCode = typeCode >= 0 ? typeCode : profile.typeCode;
  d->strict = strict >= 0 ? strict != 0 : profile.strict;
  d->hold.assign(kSpace, 0);
  d->coils.assign(kSpace, 0);
  d->inputs.assign(kSpace, 0);
  restoreImage(*d);
  std::lock_guard<std::mutex> lk(mu_);
  devices_[unit] = std::move(d);
}

void Simulator::restoreImage(Device &d) {
  std::fill(d.hold.begin(), d.hold.end(), 0);
  std::fill(d.coils.begin(), d.coils.end(), 0);
  std::fill(d.inputs.begin(), d.inputs.end(), 0);
  for (const auto &iw : d.profile->image) {
    for (size_t i = 0; i < iw.values.size(); ++i) {
      size_t at = static_cast<size_t>(iw.address) + i;
      if (iw.area == Area::Hold)
        d.hold[at] = iw.values[i];
      else
        areaBits(d, iw.area)[at] = static_cast<uint8_t>(iw.values[i] != 0);
    }
    for (int slot : iw.unitSlots)
      d.hold[static_cast<size_t>(iw.address + slot)] = static_cast<uint16_t>(d.unit);
  }
  d.busy.clear();
}

void Simulator::addFault(const Fault &f) {
  std::lock_guard<std::mutex> lk(mu_);
  faults_.push_back(f);
}

void Simulator::clearFaults() {
  std::lock_guard<std::mutex> lk(mu_);
  faults_.clear();
}

std::vector<int> Simulator::units() const {
  std::lock_guard<std::mutex> lk(mu_);
  std::vector<int> u;
  for (const auto &[k, v] : devices_)
    u.push_back(k);
  return u;
}

bool Simulator::setRegisters(int unit, Area area, int addr, const std::vector<uint16_t> &values, std::string &error) {
  std::lock_guard<std::mutex> lk(mu_);
  auto it = devices_.find(unit);
  if (it == devices_.end() || area == Area::Identity || area == Area::Any || addr < 0 ||
      addr + static_cast<long long>(values.size()) > kSpace) {
    error = "no such unit or range";
    return false;
  }
  Device &d = *it->second;
  for (size_t i = 0; i < values.size(); ++i) {
    if (area == Area::Hold)
      d.hold[addr + i] = values[i];
    else
      areaBits(d, area)[addr + i] = values[i] != 0;
  }
  return true;
}

bool Simulator::getRegisters(int unit, Area area, int addr, int count, std::vector<uint16_t> &out, std::string &error) {
  std::lock_guard<std::mutex> lk(mu_);
  auto it = devices_.find(unit);
  if (it == devices_.end() || area == Area::Identity || area == Area::Any || addr < 0 || count < 0 ||
      addr + count > kSpace) {
    error = "no such unit or range";
    return false;
  }
  Device &d = *it->second;
  refreshLive(d);
  out.clear();
  for (int i = 0; i < count; ++i)
    out.push_back(area == Area::Hold ? d.hold[addr + i] : areaBits(d, area)[addr + i]);
  return true;
}

Simulator::Range Simulator::rangeOf(const uint8_t *pdu, size_t len) const {
  Range r;
  if (len < 1)
    return r;
  r.fc = pdu[0];
  if (len < 5) {
    r.area = r.fc == kReportId ? Area::Identity : Area::Any;
    return r;
  }
  r.addr = be16(pdu + 1);
  r.count = be16(pdu + 3);
  switch (r.fc) {
  case kReadCoils: r.area = Area::Coil; break;
  case kReadInputs: r.area = Area::Input; break;
  case kReadHold: r.area = Area::Hold; break;
  case kWriteCoil: r.area = Area::Coil, r.count = 1, r.write = true; break;
  case kWriteReg: r.area = Area::Hold, r.count = 1, r.write = true; break;
  case kWriteCoils: r.area = Area::Coil, r.write = true; break;
  case kWriteRegs: r.area = Area::Hold, r.write = true; break;
  default: r.area = Area::Any, r.addr = 0, r.count = 0; break;
  }
  return r;
}

bool Simulator::inBlocks(const Device &d, const Range &r) const {
  // Every address of the request must lie in some block of the profile.
  for (int a = r.addr; a < r.addr + r.count;) {
    int next = a;
    for (const auto &b : d.profile->blocks)
      if (b.area == r.area && a >= b.first && a < b.first + b.count)
        next = std::max(next, b.first + b.count);
    if (next == a)
      return false;
    a = next;
  }
  return true;
}

double Simulator::now() const {
  return virtual_ ? virtualNow_ : std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double Simulator::wallClock() const {
  return virtual_ ? std::floor(epoch_ + virtualNow_) : static_cast<double>(std::time(nullptr));
}

void Simulator::setVirtualClock(double epoch) {
  std::lock_guard<std::mutex> lk(mu_);
  // Live values and busy words count from the virtual start.
  virtual_ = true;
  virtualNow_ = 0;
  epoch_ = epoch;
  for (auto &[unit, d] : devices_) {
    d->stepAt.clear();
    d->busy.clear();
  }
}

void Simulator::setRealClock() {
  std::lock_guard<std::mutex> lk(mu_);
  if (!virtual_)
    return;
  const double was = virtualNow_;
  virtual_ = false;
  virtualStep_ = kVirtualTick; // a later virtual clock starts as the first one did
  // A busy word keeps the time it had left; the live values move on from what they hold.
  const double shift = now() - was;
  for (auto &[unit, d] : devices_) {
    d->stepAt.clear();
    for (auto &b : d->busy)
      b.until += shift;
  }
}

void Simulator::setVirtualStep(double seconds) {
  std::lock_guard<std::mutex> lk(mu_);
  virtualStep_ = seconds;
}

void Simulator::advanceClock(double seconds) {
  std::lock_guard<std::mutex> lk(mu_);
  if (virtual_ && seconds > 0)
    virtualNow_ += seconds;
}

void Simulator::refreshLive(Device &d) {
  const double t = now();
  for (auto it = d.busy.begin(); it != d.busy.end();) {
    if (t >= it->until) {
      d.hold[it->reg] = 0;
      it = d.busy.erase(it);
    } else {
      ++it;
    }
  }
  const auto &lives = d.profile->live;
  if (d.stepAt.size() != lives.size()) {
    d.stepAt.assign(lives.size(), t);
    d.stepRest.assign(lives.size(), 0);
  }
  for (size_t n = 0; n < lives.size(); ++n) {
    const Live &lv = lives[n];
    if (std::find(d.pinned.begin(), d.pinned.end(), lv.address) != d.pinned.end())
      continue;
    double v = 0;
    switch (lv.kind) {
    case LiveKind::Step: {
      // Moves on from what the registers hold, so a write or a reset sticks.
      const size_t r = static_cast<size_t>(lv.address);
      const uint32_t held = r + 1 < d.hold.size() ? d.hold[r] | static_cast<uint32_t>(d.hold[r + 1]) << 16 : 0;
      const double add = lv.a * (t - d.stepAt[n]) + d.stepRest[n];
      d.stepAt[n] = t;
      if (lv.format == LiveFormat::F32) {
        float f = 0;
        std::memcpy(&f, &held, 4);
        v = f + add;
        d.stepRest[n] = 0;
      } else {
        const double whole = std::floor(add);
        d.stepRest[n] = add - whole;
        v = static_cast<double>(held) + whole;
      }
      break;
    }
    case LiveKind::Sine: v = lv.a + lv.b * std::sin(2 * M_PI * t / lv.c + lv.d * M_PI / 180); break;
    case LiveKind::Ramp: v = lv.a + lv.b * t; break;
    case LiveKind::Clock: v = wallClock(); break;
    case LiveKind::Counter: v = ++d.counter; break;
    }
    size_t at = static_cast<size_t>(lv.address);
    uint32_t bits = 0;
    if (lv.format == LiveFormat::F32) {
      float f = static_cast<float>(v);
      std::memcpy(&bits, &f, 4);
    } else {
      double c = std::fmod(std::floor(v), 4294967296.0);
      if (c < 0)
        c += 4294967296.0;
      bits = static_cast<uint32_t>(c);
    }
    d.hold[at] = static_cast<uint16_t>(bits & 0xFFFF);
    if (lv.format != LiveFormat::U16 && at + 1 < d.hold.size())
      d.hold[at + 1] = static_cast<uint16_t>(bits >> 16);
  }
}

std::vector<uint8_t> Simulator::execute(Device &d, const uint8_t *pdu, size_t len) {
  int fc = pdu[0];
  std::vector<uint8_t> out{static_cast<uint8_t>(fc)};
  if (fc == kReportId) {
    // Identity: family, run indicator, full type code (LE), then the text.
    const std::string &text = d.profile->text;
    out.push_back(static_cast<uint8_t>(4 + text.size()));
    out.push_back(static_cast<uint8_t>(d.typeCode & 0xFF));
    out.push_back(0xFF);
    out.push_back(static_cast<uint8_t>(d.typeCode & 0xFF));
    out.push_back(static_cast<uint8_t>(d.typeCode >> 8));
    out.insert(out.end(), text.begin(), text.end());
    return out;
  }
  if (fc != kReadCoils && fc != kReadInputs && fc != kReadHold && fc != kWriteCoil && fc != kWriteReg &&
      fc != kWriteCoils && fc != kWriteRegs)
    return exceptionPdu(fc, 1);
  if (len < 5)
    return exceptionPdu(fc, 3);
  int addr = be16(pdu + 1), n = be16(pdu + 3);
  switch (fc) {
  case kReadCoils:
  case kReadInputs: {
    if (len != 5 || n < 1 || n > kMaxReadBits)
      return exceptionPdu(fc, 3);
    if (addr + n > kSpace)
      return exceptionPdu(fc, 2);
    auto &bits = fc == kReadCoils ? d.coils : d.inputs;
    int bytes = (n + 7) / 8;
    out.push_back(static_cast<uint8_t>(bytes));
    for (int b = 0; b < bytes; ++b) {
      uint8_t v = 0;
      for (int i = 0; i < 8 && b * 8 + i < n; ++i)
        v |= static_cast<uint8_t>(bits[addr + b * 8 + i] << i);
      out.push_back(v);
    }
    return out;
  }
  case kReadHold: {
    if (len != 5 || n < 1 || n > kMaxReadRegs)
      return exceptionPdu(fc, 3);
    if (addr + n > kSpace)
      return exceptionPdu(fc, 2);
    out.push_back(static_cast<uint8_t>(2 * n));
    for (int i = 0; i < n; ++i)
      putBe16(out, d.hold[addr + i]);
    return out;
  }
  case kWriteCoil:
    if (len != 5 || (n != 0xFF00 && n != 0))
      return exceptionPdu(fc, 3);
    writeCoil(d, addr, n == 0xFF00);
    return {pdu, pdu + 5};
  case kWriteReg:
    if (len != 5)
      return exceptionPdu(fc, 3);
    d.hold[addr] = static_cast<uint16_t>(n);
    return {pdu, pdu + 5};
  case kWriteCoils: {
    if (len < 6 || n < 1 || n > kMaxWriteBits || pdu[5] != (n + 7) / 8 || len != 6u + pdu[5])
      return exceptionPdu(fc, 3);
    if (addr + n > kSpace)
      return exceptionPdu(fc, 2);
    for (int i = 0; i < n; ++i)
      writeCoil(d, addr + i, (pdu[6 + i / 8] >> (i % 8)) & 1);
    return {pdu, pdu + 5};
  }
  case kWriteRegs: {
    if (len < 6 || n < 1 || n > kMaxWriteRegs || pdu[5] != 2 * n || len != 6u + pdu[5])
      return exceptionPdu(fc, 3);
    if (addr + n > kSpace)
      return exceptionPdu(fc, 2);
    for (int i = 0; i < n; ++i)
      d.hold[addr + i] = static_cast<uint16_t>(be16(pdu + 6 + 2 * i));
    return {pdu, pdu + 5};
  }
  }
  return exceptionPdu(fc, 1);
}

void Simulator::applyEffects(Device &d, const Range &r, int &newUnit) {
  // A reset coil clears itself once all its effects ran (one coil may reset several ranges).
  std::vector<int> doneCoils;
  for (const auto &e : d.profile->effects) {
    if (e.triggerArea != r.area || e.trigger < r.addr || e.trigger >= r.addr + r.count)
      continue;
    switch (e.kind) {
    case EffectKind::Reset:
      if (e.triggerArea == Area::Coil && !d.coils[e.trigger])
        break;
      for (int i = 0; i < e.count; ++i) {
        if (e.targetArea == Area::Hold)
          d.hold[e.target + i] = 0;
        else
          areaBits(d, e.targetArea)[e.target + i] = 0;
      }
      if (e.triggerArea == Area::Coil)
        doneCoils.push_back(e.trigger);
      break;
    case EffectKind::Address: {
      int a = d.hold[e.trigger];
      if (a >= 1 && a <= 247 && !devices_.count(a))
        newUnit = a;
      break;
    }
    case EffectKind::Busy:
      d.hold[e.target] = static_cast<uint16_t>(e.busyValue);
      d.busy.push_back({e.target, now() + e.busyMs / 1000.0});
      break;
    case EffectKind::Restore: restoreImage(d); break;
    case EffectKind::SetBits: d.hold[e.target] = static_cast<uint16_t>(d.hold[e.target] | e.busyValue); break;
    case EffectKind::Latch: break;
    }
  }
  for (int coil : doneCoils)
    d.coils[static_cast<size_t>(coil)] = 0;
}

void Simulator::logLine(int unit, const Range &r, const std::string &what) {
  if (!log_)
    return;
  std::fprintf(log_, "%d %d %d %d %s%s\n", unit, r.fc, r.addr, r.count, what.c_str(), watchNote_.c_str());
  std::fflush(log_);
}

Outcome Simulator::handle(int unit, const uint8_t *pdu, size_t len) {
  std::lock_guard<std::mutex> lk(mu_);
  Outcome o = handleLocked(unit, pdu, len);
  const auto fold = [this](uint64_t byte) { digest_ = (digest_ ^ byte) * 0x100000001B3ull; };
  fold(static_cast<uint64_t>(o.kind));
  fold(static_cast<uint64_t>(o.replyUnit));
  for (uint8_t b : o.pdu)
    fold(b);
  return o;
}

uint64_t Simulator::answerDigest() const {
  std::lock_guard<std::mutex> lk(mu_);
  return digest_;
}

Outcome Simulator::handleLocked(int unit, const uint8_t *pdu, size_t len) {
  ++requests_;
  if (virtual_)
    virtualNow_ += virtualStep_;
  watchNote_.clear();
  Outcome o;
  o.replyUnit = unit;
  Range r = rangeOf(pdu, len);
  if (len < 1) {
    o.kind = Outcome::Silent;
    logLine(unit, r, "empty");
    return o;
  }
  // The first fault for this request; "wrongunit=N" has unit N answer in its place.
  Fault *hit = nullptr;
  for (auto &f : faults_) {
    if (faultsHeld_)
      break;
    if (f.times == 0 || (f.unit >= 0 && f.unit != unit))
      continue;
    if (f.area == Area::Identity) {
      if (r.area != Area::Identity)
        continue;
    } else if (f.area != Area::Any && f.area != r.area) {
      continue;
    }
    if (r.area != Area::Identity && (r.addr > f.last || r.addr + std::max(r.count, 1) - 1 < f.first))
      continue;
    hit = &f;
    break;
  }
  const bool standIn = hit && hit->kind == FaultKind::WrongUnit && hit->arg >= 0;
  auto it = devices_.find(standIn ? hit->arg : unit);
  if (it == devices_.end()) {
    // Nobody at this unit id: a gateway answers "target failed to respond".
    logLine(unit, r, "absent");
    if (absent_ == Absent::Silent)
      o.kind = Outcome::Silent;
    else
      o.pdu = exceptionPdu(r.fc, 11);
    return o;
  }
  Device &d = *it->second;
  // The watched registers as the request meets them (before a write changes them).
  for (int addr : d.watched)
    watchNote_ += " [" + std::to_string(addr) + "=" + std::to_string(d.hold[static_cast<size_t>(addr)]) + "]";
  bool shortAnswer = false;
  std::string note;
  if (hit) {
    Fault &f = *hit;
    if (f.times > 0)
      --f.times;
    switch (f.kind) {
    case FaultKind::Silent:
      o.kind = Outcome::Silent;
      logLine(unit, r, "silent");
      return o;
    case FaultKind::Close:
      o.kind = Outcome::Close;
      logLine(unit, r, "close");
      return o;
    case FaultKind::Exception:
      o.pdu = exceptionPdu(r.fc, f.arg);
      logLine(unit, r, "exception " + std::to_string(f.arg));
      return o;
    case FaultKind::Delay:
      o.delayMs = f.arg;
      note = " delay " + std::to_string(f.arg);
      break;
    case FaultKind::Short: shortAnswer = true, note = " short"; break;
    case FaultKind::WrongUnit:
      o.replyUnit = f.arg >= 0 ? f.arg : (unit + 1) & 0xFF;
      note = " wrongunit " + std::to_string(o.replyUnit);
      break;
    case FaultKind::BadCrc: o.badCrc = true, note = " badcrc"; break;
    case FaultKind::Noise: o.noise = true, note = " noise"; break;
    case FaultKind::Drop: o.drop = true, note = " drop"; break;
    case FaultKind::Repeat:
      o.repeat = true, o.repeatMs = f.arg;
      note = f.arg > 0 ? " repeat " + std::to_string(f.arg) : std::string(" repeat");
      break;
    case FaultKind::Trickle:
      o.trickleMs = f.arg;
      note = " trickle " + std::to_string(f.arg);
      break;
    case FaultKind::Garbage:
      o.pdu = {0x2B, 0x7F, 0xA5, 0x5A, 0xFF};
      logLine(unit, r, "garbage");
      return o;
    }
  }
  bool known = r.area == Area::Hold || r.area == Area::Coil || r.area == Area::Input;
  if (known && d.strict && r.count >= 1 && r.count <= kMaxReadBits && !inBlocks(d, r)) {
    o.pdu = exceptionPdu(r.fc, 2);
    logLine(unit, r, "exception 2" + note);
    return o;
  }
  if (!r.write)
    refreshLive(d);
  o.pdu = execute(d, pdu, len);
  bool failed = o.pdu.size() == 2 && (o.pdu[0] & 0x80);
  const int own = d.unit; // the unit asked, or the one answering in its place
  int newUnit = own;
  if (r.write && !failed)
    applyEffects(d, r, newUnit);
  if (newUnit != own) {
    // The answer still comes from the old address; the device listens on the new one afterwards.
    auto moved = std::move(devices_[own]);
    devices_.erase(own);
    moved->unit = newUnit;
    devices_[newUnit] = std::move(moved);
    note += " address " + std::to_string(newUnit);
  }
  if (shortAnswer && !failed && o.pdu.size() > 2) {
    // Drop the last data item but keep the frame consistent, as a device with a short buffer would.
    bool isRead = r.fc == kReadCoils || r.fc == kReadInputs || r.fc == kReadHold || r.fc == kReportId;
    int drop = r.fc == kReadHold ? 2 : 1;
    if (isRead && o.pdu[1] >= drop) {
      o.pdu.resize(o.pdu.size() - static_cast<size_t>(drop));
      o.pdu[1] = static_cast<uint8_t>(o.pdu[1] - drop);
    } else {
      o.pdu.pop_back();
    }
  }
  logLine(unit, r, (failed ? "exception " + std::to_string(o.pdu[1]) : std::string("ok")) + note);
  return o;
}

std::string Simulator::command(const std::string &line, const std::vector<std::string> &profileDirs) {
  auto w = splitWords(line);
  if (w.empty())
    return "error: empty command";
  std::string err;
  long long unit = 0, addr = 0, v = 0;
  Area area = Area::Any;
  const std::string &c = w[0];
  if (c == "fault" && w.size() == 2) {
    Fault f;
    if (!parseFault(w[1], f, err))
      return "error: " + err;
    addFault(f);
    return "ok";
  }
  if (c == "clear" && w.size() == 1) {
    clearFaults();
    return "ok";
  }
  if (c == "faults" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
    std::lock_guard<std::mutex> lk(mu_);
    faultsHeld_ = w[1] == "off";
    return "ok";
  }
  if (c == "clock" && w.size() >= 2) {
    double x = 0;
    char *end = nullptr;
    if (w.size() == 3)
      x = std::strtod(w[2].c_str(), &end);
    const bool number = w.size() == 3 && end && *end == 0 && std::isfinite(x) && x >= 0;
    if (w[1] == "virtual" && (w.size() == 2 || number)) {
      setVirtualClock(w.size() == 3 ? x : static_cast<double>(std::time(nullptr)));
      return "ok";
    }
    if (w[1] == "advance" && number) {
      advanceClock(x);
      return "ok";
    }
    if (w[1] == "step" && number) {
      setVirtualStep(x);
      return "ok";
    }
    if (w[1] == "real" && w.size() == 2) {
      setRealClock();
      return "ok";
    }
    return "error: clock virtual [EPOCH] | clock advance SECONDS | clock step SECONDS | clock real";
  }
  if (c == "watch" && w.size() == 3) {
    if (!parseInt(w[1], unit) || !parseInt(w[2], addr) || addr < 0 || addr >= kSpace)
      return "error: watch UNIT ADDR";
    std::lock_guard<std::mutex> lk(mu_);
    auto it = devices_.find(static_cast<int>(unit));
    if (it == devices_.end())
      return "error: no such unit";
    it->second->watched.push_back(static_cast<int>(addr));
    return "ok";
  }
  if (c == "add" && w.size() == 2) {
    DeviceSpec s;
    if (!parseDeviceSpec(w[1], s, err) || !addDevice(s, profileDirs, err))
      return "error: " + err;
    return "ok";
  }
  if (c == "remove" && w.size() == 2 && parseInt(w[1], unit)) {
    std::lock_guard<std::mutex> lk(mu_);
    return devices_.erase(static_cast<int>(unit)) ? "ok" : "error: no such unit";
  }
  if (c == "move" && w.size() == 3) {
    long long to = 0;
    if (!parseInt(w[1], unit) || !parseInt(w[2], to) || to < 0 || to > 255)
      return "error: move UNIT NEWUNIT";
    std::lock_guard<std::mutex> lk(mu_);
    auto it = devices_.find(static_cast<int>(unit));
    if (it == devices_.end())
      return "error: no such unit";
    if (to == unit)
      return "ok";
    if (devices_.count(static_cast<int>(to)))
      return "error: unit " + std::to_string(to) + " is taken";
    auto moved = std::move(it->second);
    devices_.erase(it);
    moved->unit = static_cast<int>(to);
    devices_[static_cast<int>(to)] = std::move(moved);
    return "ok";
  }
  if ((c == "pin" && w.size() == 3) || (c == "unpin" && w.size() == 2)) {
    if (!parseInt(w[1], unit) || (c == "pin" && !parseInt(w[2], addr)))
      return "error: pin UNIT ADDR | unpin UNIT";
    std::lock_guard<std::mutex> lk(mu_);
    auto it = devices_.find(static_cast<int>(unit));
    if (it == devices_.end())
      return "error: no such unit";
    if (c == "pin")
      it->second->pinned.push_back(static_cast<int>(addr));
    else
      it->second->pinned.clear();
    return "ok";
  }
  if (c == "digest" && w.size() == 1) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(answerDigest()));
    return std::string("ok ") + hex;
  }
  if (c == "count" && w.size() == 1) {
    std::lock_guard<std::mutex> lk(mu_);
    return "ok " + std::to_string(requests_);
  }
  bool addrOk = w.size() >= 4 && parseInt(w[1], unit) && parseArea(w[2], area) && parseInt(w[3], addr);
  if (c == "set" && addrOk && w.size() >= 5) {
    std::vector<uint16_t> vals;
    for (size_t i = 4; i < w.size(); ++i) {
      if (!parseInt(w[i], v) || v < -32768 || v > 65535)
        return "error: bad value " + w[i];
      vals.push_back(static_cast<uint16_t>(v));
    }
    if (!setRegisters(static_cast<int>(unit), area, static_cast<int>(addr), vals, err))
      return "error: " + err;
    return "ok";
  }
  if (c == "get" && addrOk && w.size() == 5 && parseInt(w[4], v)) {
    std::vector<uint16_t> vals;
    if (!getRegisters(static_cast<int>(unit), area, static_cast<int>(addr), static_cast<int>(v), vals, err))
      return "error: " + err;
    std::string s = "ok";
    for (auto x : vals)
      s += " " + std::to_string(x);
    return s;
  }
  return "error: commands are fault SPEC | clear | faults on|off | clock virtual [EPOCH] | clock advance S | "
         "watch UNIT ADDR | digest | add DEVICE | remove UNIT | count | set UNIT AREA ADDR V... | get "
         "UNIT AREA ADDR N | pin UNIT ADDR | unpin UNIT | move UNIT NEWUNIT";
}

} // namespace devsim
