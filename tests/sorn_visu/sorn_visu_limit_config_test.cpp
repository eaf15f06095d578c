// The limit page's samples completed from the record: after any change of the limits or of
// the record's primary values, a sample gets what a completion worked out afresh gives it (one
// made after another record's, which cannot reuse what was worked out for this one).
#include "fixture.h"

#include <qxm/sorn/visu/vlimit.h>

#include <cstring>
#include <functional>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kB = (1 << 16) | 4;

std::string bytesOf(const sn::SornLimitSample &s) { return std::string(reinterpret_cast<const char *>(&s), sizeof s); }

sn::SornLimitSample completed(const sn::DeviceConfig &r, bool measured) {
  sn::SornLimitSample s{};
  for (std::int16_t &v : s.shown)
    v = 1234; // a measured needle
  sn::vlimitCopyConfigData(r, s, measured);
  return s;
}

TEST_F(Core, LimitSamplesTakeTheRecordsLimitsNow) {
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB);
  const auto limit = [](sn::DeviceConfig &r, int n, int code, float on, float off) {
    r.p.limits.measType[n] = static_cast<std::uint16_t>(code);
    r.p.limits.onValue[n] = on;
    r.p.limits.offValue[n] = off;
  };
  // An upper voltage limit, a lower current one, a power one.
  limit(a, 0, 0x100, 240.0f, 230.0f);
  limit(a, 1, 0x108, 1.0f, 2.0f);
  limit(a, 2, 0x10D, 3000.0f, 2500.0f);
  limit(b, 0, 0x108, 4.0f, 3.5f);
  b.p.meas.uPrim = 20000.0f;
  struct Step {
    const char *change;
    std::function<void()> apply;
    bool changes; // the completion differs from the step before's
  } const steps[] = {
      {"the limits as set", [] {}, true},
      {"the same again", [] {}, false},
      {"a threshold moved", [&] { a.p.limits.onValue[0] = 250.0f; }, true},
      {"a limit turned from upper to lower", [&] { a.p.limits.offValue[2] = 3500.0f; }, true},
      {"a voltage instead of the current", [&] { a.p.limits.measType[1] = 0x100; }, true},
      {"a primary voltage in kilovolts", [&] { a.p.meas.uPrim = 20000.0f; }, true},
      {"a primary current in kiloamperes", [&] { a.p.meas.iPrim = 2000.0f; }, true},
      {"a limit left out", [&] { a.p.limits.measType[2] = 0; }, true},
  };
  for (bool measured : {false, true}) {
    std::string before;
    for (const Step &step : steps) {
      SCOPED_TRACE(std::string(step.change) + (measured ? ", measured" : ", resting"));
      step.apply();
      const sn::SornLimitSample now = completed(a, measured);
      completed(b, measured);
      EXPECT_EQ(bytesOf(now), bytesOf(completed(a, measured)));
      EXPECT_EQ(bytesOf(now) != before, step.changes);
      before = bytesOf(now);
    }
    // The second pass starts from the first record as set.
    a.p.limits.measType[2] = 0x10D;
    a.p.limits.offValue[2] = 2500.0f;
    a.p.limits.onValue[0] = 240.0f;
    a.p.limits.measType[1] = 0x108;
    a.p.meas.uPrim = 400.0f;
    a.p.meas.iPrim = 5.0f;
  }
}

} // namespace
} // namespace sorntest
