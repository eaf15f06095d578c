// The analog output characteristic: evaluation both ways, repairs, default curve and limits.
#include <qxm/io/analog.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

namespace io = qxm::io;
using qxm::ostra::AnOutPars;

// A device whose quantities have the given rated and measuring ranges, output -20..20 mA.
struct Device final : io::AnoutDevice {
  float rated[2] = {0.0f, 100.0f};
  float measuring[2] = {0.0f, 120.0f};
  bool valid = true;
  void nominalRange(int, float *lo, float *hi, int flag) override {
    *lo = flag ? measuring[0] : rated[0];
    *hi = flag ? measuring[1] : rated[1];
  }
  void outputRange(float *lo, float *hi) override { *lo = -20.0f, *hi = 20.0f; }
  bool measTypeValid(int) override { return valid; }
};

AnOutPars curve(int flags, float x0, float x1, float x2, float y0, float y1, float y2) {
  AnOutPars a = qxm::ostra::canoutDefault;
  a.curveFlags = static_cast<std::uint8_t>(flags);
  a.x[0] = x0, a.x[1] = x1, a.x[2] = x2;
  a.y[0] = y0, a.y[1] = y1, a.y[2] = y2;
  return a;
}

TEST(AnoutCurve, EvaluatesBothWays) {
  struct Case {
    const char *what;
    AnOutPars a;
    bool inverse;
    float in, out;
  };
  const AnOutPars plain = curve(0, 0, 50, 100, 0, 10, 20);
  const AnOutPars square = curve(1, 0, 50, 100, 0, 10, 20);
  const AnOutPars free = curve(0, 0, 20, 100, 4, 12, 20);
  const AnOutPars flat = curve(0, 5, 5, 5, 4, 12, 20);
  const Case cases[] = {
      {"default 75", plain, false, 75, 15},
      {"default 50", plain, false, 50, 10},
      {"default beyond the top", plain, false, 120, 24},
      {"default below the bottom", plain, false, -10, -2},
      {"default inverse", plain, true, 15, 75},
      {"linear flag changes nothing", curve(4, 0, 50, 100, 0, 10, 20), false, 75, 15},
      {"square 75", square, false, 75, 11.25f},
      {"square 25", square, false, 25, 1.25f},
      {"square inverse", square, true, 5, 50},
      {"free 10", free, false, 10, 8},
      {"free 20", free, false, 20, 12},
      {"free 60", free, false, 60, 16},
      {"free inverse 8", free, true, 8, 10},
      {"free inverse 16", free, true, 16, 60},
      {"free inverse below Y0", free, true, 3, -2.5f},
      {"inverted 75", curve(2, 100, 50, 0, 0, 10, 20), false, 75, 5},
      {"inverted 25", curve(2, 100, 50, 0, 0, 10, 20), false, 25, 15},
      {"inverted takes segment 1", curve(2, 0, 20, 100, 4, 12, 20), false, 25, 14},
      {"not inverted, same block", free, false, 25, 12.5f},
      // A square curve's inverse below Y0 takes the root 0 and lies below the characteristic.
      {"square inverse below Y0", curve(1, 0, 50, 100, 4, 12, 20), true, 3, -25},
      {"square inverse at Y0", curve(1, 0, 50, 100, 4, 12, 20), true, 4, 0},
      // Zero-width segments give their outer end point, never the input itself.
      {"flat, input on X1", flat, false, 5, 4},
      {"flat, input below X1", flat, false, -7, 4},
      {"flat, input above X1", flat, false, 9, 20},
      {"flat output segment 0", curve(0, 0, 50, 100, 4, 4, 20), true, 4, 0},
      {"flat output segment 1", curve(0, 0, 50, 100, 4, 20, 20), true, 30, 100},
  };
  for (const Case &c : cases) {
    const float got = c.inverse ? io::canoutCalcInvTab(c.a, c.in) : io::canoutCalcTab(c.a, c.in);
    EXPECT_EQ(got, c.out) << c.what;
  }
}

TEST(AnoutCurve, ChecksAndRepairs) {
  struct Case {
    const char *what;
    void (*edit)(AnOutPars &, Device &);
    bool (*holds)(const AnOutPars &);
  };
  const Case cases[] = {
      {"equal X ends take the measuring range", [](AnOutPars &a, Device &) { a.x[0] = a.x[2] = 7; },
       [](const AnOutPars &a) { return a.x[0] == 0 && a.x[1] == 60 && a.x[2] == 120; }},
      {"a range with equal ends gets lo + 100",
       [](AnOutPars &a, Device &d) {
         a.x[0] = a.x[2] = 7;
         d.measuring[0] = d.measuring[1] = 5;
       },
       [](const AnOutPars &a) { return a.x[0] == 5 && a.x[2] == 105; }},
      {"equal Y ends take the output range", [](AnOutPars &a, Device &) { a.y[0] = a.y[2] = 3; },
       [](const AnOutPars &a) { return a.y[0] == -20 && a.y[1] == 0 && a.y[2] == 20; }},
      {"Y1 on Y0 moves up 1 %", [](AnOutPars &a, Device &) { a.y[1] = a.y[0]; },
       [](const AnOutPars &a) { return a.y[1] == 0.2f; }},
      {"Y1 on Y2 moves down 1 %", [](AnOutPars &a, Device &) { a.y[1] = a.y[2]; },
       [](const AnOutPars &a) { return a.y[1] == 19.8f; }},
      {"settling time", [](AnOutPars &a, Device &) { a.filterTime = 65535; },
       [](const AnOutPars &a) { return a.filterTime == 60000; }},
      {"offset", [](AnOutPars &a, Device &) { a.offset = -12; }, [](const AnOutPars &a) { return a.offset == -10; }},
      {"gain low", [](AnOutPars &a, Device &) { a.gain = 85; }, [](const AnOutPars &a) { return a.gain == 90; }},
      {"gain high", [](AnOutPars &a, Device &) { a.gain = 111; }, [](const AnOutPars &a) { return a.gain == 110; }},
      {"square drops the lower extension",
       [](AnOutPars &a, Device &) {
         a.curveFlags = 1;
         a.limitSteps = 0x23;
       },
       [](const AnOutPars &a) { return a.limitSteps == 0x20; }},
      {"extension nibbles as stored, above 4 too", [](AnOutPars &a, Device &) { a.limitSteps = 0x5F; },
       [](const AnOutPars &a) { return a.limitSteps == 0x5F; }},
      {"invalid quantity", [](AnOutPars &a, Device &d) { a.measType = 0x105, d.valid = false; },
       [](const AnOutPars &a) { return a.measType == 0; }},
      {"points into the ranges", [](AnOutPars &a, Device &) { a.x[0] = -50, a.x[2] = 500, a.y[0] = -30, a.y[2] = 30; },
       [](const AnOutPars &a) { return a.x[0] == 0 && a.x[2] == 120 && a.y[0] == -20 && a.y[2] == 20; }},
      {"X1 kept between falling ends", [](AnOutPars &a, Device &) { a.x[0] = 100, a.x[1] = 110, a.x[2] = 10; },
       [](const AnOutPars &a) { return a.x[1] == 100; }},
      {"free middle point on the midpoints turns linear",
       [](AnOutPars &a, Device &) { a.curveFlags = 0, a.x[1] = 50, a.y[1] = 10; },
       [](const AnOutPars &a) { return a.curveFlags == 4; }},
  };
  for (const Case &c : cases) {
    AnOutPars a = curve(0, 0, 30, 100, 0, 5, 20);
    Device d;
    c.edit(a, d);
    io::canoutCheckLimits(a, d);
    EXPECT_TRUE(c.holds(a)) << c.what;
  }
}

TEST(AnoutCurve, DefaultCurveAndDefaults) {
  Device d;
  AnOutPars a = curve(1, 10, 20, 30, 4, 8, 20);
  a.limitSteps = 0x23;
  a.reserved = 0xBEEF;
  a.filterTime = 500;
  io::canoutSetDefaultCurve(a, d);
  EXPECT_EQ(a.curveFlags, 4);
  EXPECT_EQ(a.x[0], 0.0f);
  EXPECT_EQ(a.x[1], 50.0f);
  EXPECT_EQ(a.x[2], 100.0f);
  EXPECT_EQ(a.y[0], -20.0f);
  EXPECT_EQ(a.y[1], 0.0f);
  EXPECT_EQ(a.y[2], 20.0f);
  EXPECT_EQ(a.limitSteps, 0x20); // the check still saw the square flag
  EXPECT_EQ(a.filterTime, 500);

  d.rated[0] = d.rated[1] = 3; // equal ends: lo .. lo + 100
  io::canoutSetDefaultCurve(a, d);
  EXPECT_EQ(a.x[0], 3.0f);
  EXPECT_EQ(a.x[2], 103.0f);

  io::anoutGetDefaultParameters(a);
  EXPECT_EQ(a.reserved, 0xBEEF);
  EXPECT_EQ(a.x[1], 50.0f);
  EXPECT_EQ(a.gain, 100.0f);
}

TEST(AnoutCurve, LimitsTheOutputToTheExtendedRange) {
  Device d;
  AnOutPars a = qxm::ostra::canoutDefault;
  a.limitSteps = 0x42;
  EXPECT_EQ(io::canoutLimitOutValue(a, d, -30), -22.0f);
  EXPECT_EQ(io::canoutLimitOutValue(a, d, 30), 24.0f);
  EXPECT_EQ(io::canoutLimitOutValue(a, d, 3), 3.0f);
  a.limitSteps = 0;
  EXPECT_EQ(io::canoutLimitOutValue(a, d, -30), -20.0f);
  EXPECT_EQ(io::canoutLimitOutValue(a, d, 30), 20.0f);
}

} // namespace

namespace {

// The check's one difference between the families: a middle output point on an end of the
// range moves off it by 1 % for an Ostra output and stays for a Sorn one; the rest is the same.
TEST(AnoutCurve, AMiddlePointOnAnEndMovesOffOrStaysByTheFamily) {
  Device device;
  const struct {
    io::MiddleOnEnd middle;
    float y1;
  } cases[] = {{io::MiddleOnEnd::MoveOff, -19.6f}, {io::MiddleOnEnd::Keep, -20.0f}};
  for (const auto &c : cases) {
    AnOutPars a = curve(0, 0, 10, 100, -20, -20, 20);
    a.limitSteps = 0x66;
    io::canoutCheckLimits(a, device, c.middle);
    EXPECT_FLOAT_EQ(a.y[1], c.y1);
    EXPECT_EQ(a.limitSteps, 0x66) << "the steps as stored in both";
  }
}

} // namespace

namespace {

// A checked block passes the check again unchanged, in both families' form: a file load and a
// read-back check the block once more, and a change there showed as lost values. The first
// cases are blocks one pass of the check left unsettled; the rest are drawn at random.
TEST(AnoutCurve, ACheckedBlockPassesTheCheckUnchanged) {
  Device device;
  std::vector<AnOutPars> blocks = {
      curve(0, -10, -7, -5, 0, 5, 20),    // every input point below the range: clamped onto one value
      curve(0, 0, 50, 100, 25, 27, 30),   // every output point above it
      curve(0, 0, 30, 100, -20, -25, 20), // the middle output point clamped onto the lower end
      curve(0, 0, 30, 100, 0, 25, 10),    // and kept between the ends onto the upper one
  };
  std::uint64_t s = 0x5EED;
  const auto next = [&s] {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(s >> 33);
  };
  const auto value = [&](float lo, float hi) {
    const std::uint32_t r = next();
    if (r % 16 == 0)
      return std::nanf("");
    if (r % 16 == 1)
      return r % 32 < 16 ? lo : hi; // a point on a range's end
    return lo + (hi - lo) * static_cast<float>(r % 10000) / 10000.0f;
  };
  for (int i = 0; i < 2000; ++i) {
    AnOutPars a = curve(static_cast<int>(next() % 8), value(-50, 200), value(-50, 200), value(-50, 200), value(-40, 40),
                        value(-40, 40), value(-40, 40));
    a.limitSteps = static_cast<std::uint8_t>(next());
    blocks.push_back(a);
  }
  for (const io::MiddleOnEnd middle : {io::MiddleOnEnd::MoveOff, io::MiddleOnEnd::Keep})
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      AnOutPars once = blocks[i];
      io::canoutCheckLimits(once, device, middle);
      AnOutPars twice = once;
      io::canoutCheckLimits(twice, device, middle);
      ASSERT_EQ(std::memcmp(&once, &twice, sizeof once), 0)
          << "block " << i << ": X " << once.x[0] << " " << once.x[1] << " " << once.x[2] << " -> " << twice.x[0] << " "
          << twice.x[1] << " " << twice.x[2] << ", Y " << once.y[0] << " " << once.y[1] << " " << once.y[2] << " -> "
          << twice.y[0] << " " << twice.y[1] << " " << twice.y[2];
    }
}

} // namespace
