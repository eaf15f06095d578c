// A free-values sample takes each quantity's unit (and divides its value by the unit's prefix
// factor) as the configuration at its reading gives it: after every change of the map or of a
// part of the configuration the units are those worked out afresh.
#include "page.h"

#include <qxm/framework/unit.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstring>
#include <functional>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 12;

TEST_F(Core, FreeValueUnitsFollowTheMapAndTheConfiguration) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  const std::uint16_t codes[] = {0x0101, 0x0111, 0x0109, 0x0E00, 0x0E01, 0x0700, 0x0800, 0x0119};
  for (std::size_t n = 0; n < std::size(codes); ++n)
    r.p.mapFloat.quantity[n] = codes[n];
  r.p.mean.meanTypes[0] = 0x0111;
  r.p.mean.meanTypes[1] = 0x0101;
  ASSERT_TRUE(os::visuHistory(r, kType)->start());
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"the first sample", [] {}},
      {"the same again", [] {}},
      {"a 20 kV primary", [&] { r.p.meas.uPrim = 20000.0f; }},
      {"a 1000 A primary", [&] { r.p.meas.iPrim = 1000.0f; }},
      {"another mean quantity", [&] { r.p.mean.meanTypes[0] = 0x0101; }},
      {"another map quantity", [&] { r.p.mapFloat.quantity[1] = 0x0115; }},
      {"another module fitted", [&] { r.p.hw.modules[0] = 0x03; }},
      {"a digital input made a meter", [&] { std::memset(&r.p.io[0].digital, 0, sizeof r.p.io[0].digital); }},
      {"another network form", [&] { r.p.meas.netzform = os::kNetz1L; }},
  };
  float image[(sizeof(os::FloatSample) - 4) / 4] = {};
  for (float &v : image)
    v = 12345.0f;
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    os::visuAppendSample(r, kType, image, sizeof(os::FloatSample) - 4);
    os::FloatSample got{};
    std::memcpy(&got, os::visuSample(r, kType, os::visuGetNumSamples(r, kType) - 1), sizeof got);
    for (int n = 0; n < os::kFloatValues; ++n) {
      const int unit = os::vreg16GetUnitCode(r, r.p.mapFloat.quantity[n]);
      ASSERT_EQ(got.units[n], unit) << n;
      const float factor = qxm::framework::unitGetFactor(unit);
      ASSERT_EQ(got.values[n], factor != 0.0f ? 12345.0f / factor : 12345.0f) << n;
    }
  }
}

} // namespace
} // namespace ostratest
