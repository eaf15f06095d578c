// What the limit block gives a limit-values sample (valid, bipolar and upper limits, the
// thresholds' levels, the middle shown without measured values) follows the block and the
// measurement configuration: after every change of either the sample holds what they give
// worked out afresh.
#include "page.h"

#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/visu/vlimit.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/limit.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace ostratest {
namespace {

// A reference function recomputes the configuration part of a sample from the record, and the test
// compares it byte for byte with what vlimitCopyConfigData fills in. Both start from the same
// measured sample, so fields that should stay untouched are compared too. The steps alter one
// record in turn and their changes add up.
constexpr int kAddr = 0x10005;

// The sample's configuration part as the block and the measurement configuration give it.
os::LimitSample expected(os::DeviceConfig &r, const os::LimitSample &measured, bool withMeasured) {
  os::LimitSample s = measured;
  const os::MeasConfig config = os::ostraMeasConfig(r);
  s.valid = static_cast<std::uint16_t>(os::climitValidMask(r));
  s.bipolar = s.upper = 0;
  for (int n = 0; n < 16; ++n) {
    const os::LimitPars &l = r.p.limits;
    float lo = 0, hi = 0;
    os::meastypeGetNennRange(config, l.quantity[n], &lo, &hi, 1);
    const bool upper = os::vlimitIsUpper(r, n);
    s.bipolar |= static_cast<std::uint16_t>(lo < 0 ? 1u << n : 0u);
    s.upper |= static_cast<std::uint16_t>(upper ? 1u << n : 0u);
    // Without a quantity or a nominal upper value there is nothing to scale by, so even a measured
    // value gives way to the no-scale mark. The bipolar and upper bits are already set by then.
    if (l.quantity[n] == 0 || hi == 0) {
      s.on[n] = s.off[n] = s.shown[n] = qxm::visu::kLimitNoScale;
      continue;
    }
    int on = qxm::visu::vlimitLevel(l.onValue[n], hi);
    s.off[n] = static_cast<std::int16_t>(qxm::visu::vlimitLevel(l.offValue[n], hi));
    // Equal levels are moved apart by one: 15000 for both gives ON 15001 for an upper limit and
    // 14999 otherwise. The clamp keeps ON within 16 bits, so at 32767 an upper limit's levels stay
    // equal.
    if (on == s.off[n])
      on = std::clamp(on + (upper ? 1 : -1), -32768, 32767);
    s.on[n] = static_cast<std::int16_t>(on);
    // The middle comes from the thresholds, not from the adjusted levels: ON 300 and OFF 250 give
    // the level of 275.
    if (!withMeasured)
      s.shown[n] = static_cast<std::int16_t>(
          qxm::visu::vlimitLevel((static_cast<double>(l.onValue[n]) + l.offValue[n]) / 2, hi));
  }
  return s;
}

TEST_F(Core, LimitLevelsFollowTheBlockAndTheMeasurementConfiguration) {
  device().fullOptions(5);
  device().fourWire400V();
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  ASSERT_GE(os::configReadParsFromDevice(r), 0);
  // Cleared after the read, so that only the four limits set below have a quantity and the other
  // twelve take the no-scale path.
  r.p.limits = {};
  const int codes[] = {0x0104, 0x0104, 0x0111, 0x0101};
  for (int n = 0; n < 4; ++n) {
    r.p.limits.quantity[n] = static_cast<std::uint16_t>(codes[n]);
    r.p.limits.onValue[n] = 300.0f + 50.0f * static_cast<float>(n);
    r.p.limits.offValue[n] = 250.0f;
  }
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"the first sample", [] {}},
      {"the same again", [] {}},
      {"another ON threshold", [&] { r.p.limits.onValue[0] = 380.0f; }},
      {"ON and OFF swapped", [&] { std::swap(r.p.limits.onValue[1], r.p.limits.offValue[1]); }},
      {"another quantity", [&] { r.p.limits.quantity[3] = 0x0112; }},
      {"a limit dropped", [&] { r.p.limits.quantity[2] = 0; }},
      {"a 20 kV primary", [&] { r.p.meas.uPrim = 20000.0f; }},
      {"a 1000 A primary", [&] { r.p.meas.iPrim = 1000.0f; }},
      {"a single-phase form", [&] { r.p.meas.netzform = os::kNetz1L; }},
      {"another module fitted", [&] { r.p.hw.modules[0] = 0x03; }},
  };
  os::LimitSample measured{};
  // Distinct values, 7, 107 up to 1507, reveal a measured value that was overwritten or moved to
  // another limit.
  for (int n = 0; n < 16; ++n)
    measured.shown[n] = static_cast<std::int16_t>(100 * n + 7);
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    // The second call of each step meets a configuration unchanged since the first, yet has to
    // keep the measured values.
    for (const bool withMeasured : {false, true}) {
      os::LimitSample got = measured;
      os::vlimitCopyConfigData(r, got, withMeasured);
      const os::LimitSample want = expected(r, measured, withMeasured);
      EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << "measured " << withMeasured;
    }
  }
}

} // namespace
} // namespace ostratest
