// The simulation's step: start state, measured values, extremes, harmonics, meters, analog and
// digital I/O, zero nominals and a record that is not there.
#include "fixture.h"

#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/visu/simumode.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace kivsimu;
namespace m = ks::meas;

namespace {

constexpr double kPi = 3.14159265359;
float f32(double v) { return static_cast<float>(v); }

TEST(SimuFields, ConversionsIntoIntegerFields) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    std::uint32_t u32;
    std::uint16_t u16;
  } cases[] = {
      {7.9, 7, 7},
      {-5.0, 0xFFFFFFFBu, 0xFFFB},
      {-5.7, 0xFFFFFFFBu, 0xFFFB}, // truncated toward zero first
      {4294967296.0 + 3, 3, 3},
      {3e12, static_cast<std::uint32_t>(3000000000000ull % 4294967296ull), 0},
      {nan, 0, 0},
      {inf, 0, 0},
      {-inf, 0, 0},
  };
  for (const auto &c : cases) {
    unsigned char b[4] = {};
    ks::putU32(b, 0, c.v);
    EXPECT_EQ(ks::getU32(b, 0), c.u32) << c.v;
    ks::putU16(b, 0, c.v);
    EXPECT_EQ(ks::getU16(b, 0), static_cast<std::uint16_t>(c.u32 & 0xFFFF)) << c.v;
  }
  EXPECT_EQ(ks::toF32(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ks::toF32(-1e300), -std::numeric_limits<float>::infinity());
}

class SimuStep : public Simu {};

TEST_F(SimuStep, StartResetsTheExtremesMetersAndAnalogAndKeepsTheRest) {
  sim.simuStart(record);
  for (int i = 0; i < ks::minmax::kEntries; ++i) {
    EXPECT_EQ(extremeStamp(i), 0u) << i;
    EXPECT_EQ(extreme(i), i < 30 ? 0.0 : i < 37 ? 800.0 : i < 41 ? 1.0 : 0.0) << i;
  }
  for (int mod = 0; mod < 4; ++mod)
    for (int n = 0; n < 3; ++n) {
      const auto *name = image(sim.simuVmetersData) + ks::meters::kNames + 20 * (3 * mod + n);
      EXPECT_EQ(std::string(reinterpret_cast<const char *>(name)),
                "I//O " + std::to_string(mod) + "." + std::to_string(n));
    }

  stepAt(2.0);
  sim.simuTarif = 1;
  sim.simuMode[0] = 4;
  sim.simuMode[1] = 0x0020;
  sim.simuMode[2] = 0x7777;
  stepAt(5.0);
  const auto measured = sim.simuVmeasData;
  const auto digital = sim.simuVdigitalData;
  const std::uint16_t dout = sim.simuDout;
  ASSERT_NE(extreme(0), 0.0);

  sim.simuStart(record);
  EXPECT_EQ(sim.simuVmeasData, measured);
  EXPECT_EQ(sim.simuVdigitalData, digital);
  EXPECT_EQ(sim.simuTarif, 1);
  EXPECT_EQ(sim.simuMode[0], 4);
  EXPECT_EQ(sim.simuMode[1], 0x0020);
  EXPECT_EQ(sim.simuMode[2], 0x7777);
  EXPECT_EQ(sim.simuDout, dout);
  EXPECT_EQ(extreme(0), 0.0);
  EXPECT_EQ(extreme(30), 800.0);
  for (int k = 0; k < kv::kSimuMeters; ++k)
    EXPECT_EQ(sim.simuHiMeters[k] + sim.simuLoMeters[k], 0.0);
  for (std::size_t b = 0; b < ks::meters::kNames + ks::kHeaderBytes; ++b)
    ASSERT_EQ(sim.simuVmetersData[b], 0) << b;
  for (unsigned char b : sim.simuVharmData)
    ASSERT_EQ(b, 0);
  for (unsigned char b : sim.simuVharmmaxData)
    ASSERT_EQ(b, 0);
  for (unsigned char b : sim.simuVanalogData)
    ASSERT_EQ(b, 0);
}

TEST_F(SimuStep, FirstStepTakesEveryPositiveMaximumWithItsStamp) {
  // Each extreme's source, as the measured-value register it compares with.
  constexpr int kSource[41] = {m::U,   m::U1N, m::U2N, m::U3N, m::U12, m::U23, m::U31, m::UNE, m::I,  m::I1,  m::I2,
                               m::I3,  m::IN,  m::IB,  m::IB1, m::IB2, m::IB3, m::P,   m::P1,  m::P2, m::P3,  m::Q,
                               m::Q1,  m::Q2,  m::Q3,  m::S,   m::S1,  m::S2,  m::S3,  m::F,   m::U,  m::U1N, m::U2N,
                               m::U3N, m::U12, m::U23, m::U31, m::QF,  m::PF1, m::QF2, m::PF3};
  sim.simuStart(record);
  gStamp = 1234;
  stepAt(7.3); // UNE and IN are negative here: their maxima stay
  ASSERT_LT(meas(m::UNE), 0.0);
  for (int i = 0; i < 41; ++i) {
    const double v = meas(kSource[i]);
    const double start = i < 30 ? 0.0 : i < 37 ? 800.0 : 1.0;
    const bool taken = i < 30 ? v > start : v < start;
    EXPECT_EQ(extreme(i), taken ? v : start) << i;
    EXPECT_EQ(extremeStamp(i), taken ? 1234u : 0u) << i;
  }
  EXPECT_EQ(extremeStamp(7), 0u); // UNEmax

  // Only a strictly greater value replaces a maximum; Fmin is never maintained.
  gStamp = 99;
  const double fmax = extreme(29);
  for (int step = 0; step < 200; ++step)
    stepAt(8.0 + 0.37 * step);
  EXPECT_EQ(extreme(29), fmax);
  EXPECT_EQ(extremeStamp(29), 1234u);
  EXPECT_EQ(extreme(41), 0.0);
  EXPECT_EQ(extremeStamp(41), 0u);
}

TEST_F(SimuStep, MeasuredValuesFollowTheirFormulas) {
  for (const double t : {0.7, 2.5, 13.3, 600.1}) {
    SCOPED_TRACE(t);
    sim.simuStart(record);
    stepAt(t);
    const double shift[3] = {0.0, 2 * kPi / 3, 4 * kPi / 3};
    const int uk[3] = {m::U1N, m::U2N, m::U3N};
    for (int k = 0; k < 3; ++k) {
      const double s = std::sin(2 * kPi * t / 10 + shift[k]), w = std::sin(2 * kPi * t / 999 + shift[k]);
      EXPECT_FLOAT_EQ(meas(uk[k]), f32(400.0 / 1.7320508 * (s + 50 + 0.1 * w) / 50));
    }
    EXPECT_FLOAT_EQ(meas(m::U12), f32(0.866 * (meas(m::U1N) + meas(m::U2N))));
    EXPECT_FLOAT_EQ(meas(m::U23), f32(0.866 * (meas(m::U2N) + meas(m::U3N))));
    EXPECT_FLOAT_EQ(meas(m::U31), f32(0.866 * (meas(m::U3N) + meas(m::U1N))));
    EXPECT_FLOAT_EQ(meas(m::U), f32((meas(m::U1N) + meas(m::U2N) + meas(m::U3N)) / 3));
    EXPECT_FLOAT_EQ(meas(m::I), f32((meas(m::I1) + meas(m::I2) + meas(m::I3)) / 3));
    EXPECT_FLOAT_EQ(meas(m::Umean), meas(m::U));
    EXPECT_FLOAT_EQ(meas(m::Imean), meas(m::I));
    EXPECT_FLOAT_EQ(meas(m::IB1), f32(meas(m::I1) / 10)); // smoothed from 0
    const int pk[3] = {m::P1, m::P2, m::P3}, qk[3] = {m::Q1, m::Q2, m::Q3}, sk[3] = {m::S1, m::S2, m::S3};
    const int pfk[3] = {m::PF1, m::PF2, m::PF3}, qfk[3] = {m::QF1, m::QF2, m::QF3};
    for (int k = 0; k < 3; ++k) {
      const double p = meas(pk[k]), q = meas(qk[k]), s = meas(sk[k]);
      EXPECT_FLOAT_EQ(s, f32(std::sqrt(p * p + q * q)));
      EXPECT_FLOAT_EQ(meas(pfk[k]), f32(p / s));
      EXPECT_FLOAT_EQ(meas(qfk[k]), f32(q / s));
    }
    EXPECT_FLOAT_EQ(meas(m::PF), f32(meas(m::P) / meas(m::S)));
    EXPECT_EQ(meas(m::F), 50.0);
    for (const int lf : {m::LF, m::LF1, m::LF2, m::LF3})
      EXPECT_EQ(meas(lf), 0.0);
    if (t == 2.5) { // s1 = 1
      EXPECT_NEAR(meas(m::UNE), 4.0, 1e-5);
      EXPECT_NEAR(meas(m::IN), 0.5, 1e-6);
    }
  }
  struct Case {
    int type, offset;
    float value;
  } cases[] = {{1, 58, 50.0f}, {1, 3, 0.0f}, {1, 88, 0.0f}, {2, 0, 0.0f}, {1, -2, 0.0f}};
  for (const auto &c : cases)
    EXPECT_EQ(sim.simuMeasValue(c.type, c.offset), c.value) << c.type << "," << c.offset;
  EXPECT_EQ(sim.simuMeasValue(1, 0), f32(meas(m::U)));
}

TEST_F(SimuStep, SignalEntriesStayWithinTheHarmonicWordRange) {
  // The ends of the draw range, and a first raw entry of exactly 0 (which a scale by the first
  // entry divides by).
  for (const std::uint32_t d : {0u, 0x80000000u, 0xFFFFFFFFu}) {
    random.script.assign(64, d);
    random.used = 0;
    double list[64];
    sim.CalcSignal(1000.0, list, 64);
    EXPECT_EQ(list[0], 1000.0);
    for (int i = 1; i < 64; ++i) {
      EXPECT_GE(list[i], 0.0) << i;
      EXPECT_LE(list[i], 1100.0) << i;
    }
  }
  random.script = {drawFor(0.0), drawFor(-0.05)};
  random.used = 0;
  double two[2];
  sim.CalcSignal(200.0, two, 2);
  EXPECT_EQ(two[0], 200.0);
  EXPECT_NEAR(two[1], 190.0, 1e-6);

  double untouched[66];
  std::fill(std::begin(untouched), std::end(untouched), -7.0);
  for (const int count : {0, 1, 65})
    sim.CalcSignal(1000.0, untouched, count);
  for (const double v : untouched)
    EXPECT_EQ(v, -7.0);

  // Through a step at the extreme draws: words within 0-1100, distortion below 8,000.
  random.fallback = 0xFFFFFFFFu;
  sim.simuStart(record);
  stepAt(1.0);
  const unsigned char *h = image(sim.simuVharmData);
  for (int n = 0; n < 6; ++n) {
    EXPECT_LT(ks::getU16(h, 2 + 2 * n), 8000) << n;
    for (int j = 0; j < 49; ++j)
      EXPECT_LE(ks::getU16(h, 14 + 98 * n + 2 * j), 1100) << n << "/" << j;
  }
}

TEST(SimuDistortion, OverTheWordsTakenUnsigned) {
  struct Case {
    int first, second;          // harmonic indexes
    std::uint16_t word1, word2; // their words
    double x, thd;
  } cases[] = {
      {0, 1, 0, 0, 1.0, 0.0},          {0, 1, 100, 0, 1.0, 100.0}, {0, 1, 3, 4, 0.005, 1000.0},
      {7, 8, 0xFFFF, 0, 1.0, 65535.0}, {5, 6, 100, 0, 0.0, 0.0}, // no fundamental: 0, not a division by 0
  };
  for (const auto &c : cases) {
    std::uint16_t h[49] = {};
    h[c.first] = c.word1;
    h[c.second] = c.word2;
    EXPECT_NEAR(kv::caldThd(c.x, h), c.thd, 1e-9) << c.x;
  }
}

TEST_F(SimuStep, UnbalanceKeepsItsBitsAndMaximaCompareUnsigned) {
  const auto unbalance = [this] {
    const double v = 1000 * ((meas(m::U1N) + meas(m::U2N)) - 2 * meas(m::U3N)) / 400;
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(v) & 0xFFFF);
  };
  const unsigned char *h = image(sim.simuVharmData), *x = image(sim.simuVharmmaxData);
  sim.simuStart(record);
  gStamp = 10;
  stepAt(0.833); // the third phase at its lowest: a positive unbalance
  const std::uint16_t positive = ks::getU16(h, 0);
  EXPECT_EQ(positive, unbalance());
  EXPECT_GT(positive, 0);
  EXPECT_LT(positive, 100);
  EXPECT_EQ(ks::getU16(x, 4), positive);
  EXPECT_EQ(ks::getU32(x, 0), 10u);

  gStamp = 20;
  stepAt(5.833); // at its highest: negative, kept as two's complement, and greater unsigned
  const std::uint16_t negative = ks::getU16(h, 0);
  EXPECT_EQ(negative, unbalance());
  EXPECT_GT(negative, 0xFF00);
  EXPECT_EQ(ks::getU16(x, 4), negative);
  EXPECT_EQ(ks::getU32(x, 0), 20u);

  gStamp = 30;
  stepAt(10.833);
  EXPECT_EQ(ks::getU16(h, 0), positive);
  EXPECT_EQ(ks::getU16(x, 4), negative);
  EXPECT_EQ(ks::getU32(x, 0), 20u);
}

TEST_F(SimuStep, ChannelStampMovesOnlyWhenOneOfItsWordsRises) {
  const unsigned char *x = image(sim.simuVharmmaxData);
  const auto stamp = [x](int n) { return ks::getU32(x, 8 + 104 * n); };
  random.fallback = drawFor(0.0); // every step draws the same
  sim.simuStart(record);
  gStamp = 10;
  stepAt(1.0);
  gStamp = 20;
  stepAt(2.0);
  for (int n = 0; n < 6; ++n)
    EXPECT_EQ(stamp(n), 10u) << n;

  random.script.assign(6 * 64, drawFor(0.0));
  random.script[3 * 64 + 10] = drawFor(0.05); // channel I1, harmonic word 9
  random.used = 0;
  gStamp = 30;
  stepAt(3.0);
  for (int n = 0; n < 6; ++n)
    EXPECT_EQ(stamp(n), n == 3 ? 30u : 10u) << n;
  EXPECT_EQ(ks::getU16(x, 8 + 104 * 3 + 6 + 2 * 9), static_cast<std::uint16_t>(1000 * (10.0 / 63 + 0.05)));
}

TEST_F(SimuStep, ScaleExponentOfTheAccumulators) {
  struct Case {
    double value;
    int slot, index;
  } cases[] = {{150, 0, 0}, {100, 2, 0}, {150000, 5, 3}, {1e8, 1, 5}, {1e8 + 1, 3, 6}, {1e12, 0, 6}, {-150000, 4, 3}};
  for (const auto &c : cases) {
    double meters[6] = {};
    meters[c.slot] = c.value;
    EXPECT_EQ(kv::GetMaxFactorIndex(meters), c.index) << c.value;
  }
  // A stored meter is the accumulator over 10^e of the greater set's exponent.
  sim.simuStart(record);
  sim.simuTarif = 1;
  sim.simuHiMeters[0] = 150000;
  stepAt(1.0);
  EXPECT_EQ(ks::getU16(image(sim.simuVmetersData), ks::meters::kExponent), 3);
  EXPECT_EQ(meter(0), 150u);
}

TEST_F(SimuStep, TariffWordRoutesTheEnergyAndTheCounters) {
  sim.simuStart(record);
  stepAt(4.0); // the first step integrates the time since the start
  const double p = meas(m::P), q = meas(m::Q);
  ASSERT_GT(p, 0.0);
  ASSERT_GT(q, 0.0);
  EXPECT_DOUBLE_EQ(sim.simuHiMeters[0], p * 4);
  EXPECT_DOUBLE_EQ(sim.simuHiMeters[4], q * 4);
  EXPECT_DOUBLE_EQ(sim.simuHiMeters[3], q * 4);
  EXPECT_EQ(sim.simuHiMeters[1] + sim.simuHiMeters[2] + sim.simuHiMeters[5], 0.0);
  stepAt(6.0);
  EXPECT_DOUBLE_EQ(sim.simuHiMeters[0], p * 4 + meas(m::P) * 2);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(meter(ks::meters::kHiIo + 4 * k), 2u * k) << k;
    EXPECT_EQ(meter(ks::meters::kLoIo + 4 * k), 0u) << k;
  }
  for (const double v : sim.simuLoMeters)
    EXPECT_EQ(v, 0.0);

  double hi[6];
  std::memcpy(hi, sim.simuHiMeters, sizeof hi);
  std::uint16_t one = 1;
  EXPECT_EQ(sim.sWriteData(1, 1024, 1, reinterpret_cast<char *>(&one)), 0);
  stepAt(7.0);
  EXPECT_EQ(std::memcmp(hi, sim.simuHiMeters, sizeof hi), 0);
  EXPECT_DOUBLE_EQ(sim.simuLoMeters[0], meas(m::P) * 1);
  EXPECT_EQ(ks::getU16(image(sim.simuVmetersData), ks::meters::kTariff), 1);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(meter(ks::meters::kHiIo + 4 * k), 2u * k) << k;
    EXPECT_EQ(meter(ks::meters::kLoIo + 4 * k), 1u * k) << k;
  }
}

TEST_F(SimuStep, WrittenMetersGoBackIntoTheAccumulators) {
  sim.simuStart(record);
  unsigned char *mt = image(sim.simuVmetersData);
  for (int k = 0; k < 6; ++k) {
    ks::putU32(mt, 4 * k, 100 + k);
    ks::putU32(mt, 24 + 4 * k, 200 + k);
  }
  ks::putU16(mt, ks::meters::kExponent, 2);
  sim.simuSaveMeter(1);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(sim.simuHiMeters[k], (100 + k) * 100.0);
    EXPECT_EQ(sim.simuLoMeters[k], (200 + k) * 100.0);
  }
  ks::putU16(mt, ks::meters::kExponent, 12); // beyond the power table: taken as 9
  sim.simuSaveMeter(1);
  EXPECT_EQ(sim.simuHiMeters[0], 100e9);

  // The I/O counters by their own exponents, kept modulo 2^32; bit 1 leaves the energy alone.
  for (int k = 0; k < 12; ++k) {
    ks::putU32(mt, ks::meters::kHiIo + 4 * k, k + 1);
    ks::putU32(mt, ks::meters::kLoIo + 4 * k, 2 * (k + 1));
    ks::putU16(mt, ks::meters::kIoExponents + 2 * k, k < 11 ? k % 10 : 12);
  }
  sim.simuSaveMeter(2);
  EXPECT_EQ(meter(ks::meters::kHiIo + 4 * 3), 4000u);
  EXPECT_EQ(meter(ks::meters::kLoIo + 4 * 3), 8000u);
  EXPECT_EQ(meter(ks::meters::kHiIo + 4 * 10), 11u); // exponent 0
  EXPECT_EQ(meter(ks::meters::kHiIo + 4 * 11), static_cast<std::uint32_t>(12000000000ull % 4294967296ull));
  EXPECT_EQ(sim.simuHiMeters[0], 100e9);
}

TEST_F(SimuStep, AnalogInputsWithinTheRangeAndHeldOutputsKeepTheirValue) {
  record->p.ident.moduleType[0] = 0x32; // range 10
  record->p.ident.moduleType[1] = 0x4A; // range 20, bipolar: 40
  record->p.ident.moduleType[2] = 0x00;
  record->p.ident.moduleType[3] = 0x92; // no range
  sim.simuStart(record);
  for (const double t : {1.0, 20.0, 41.5, 77.0}) {
    stepAt(t);
    for (int k = 0; k < 8; ++k) {
      const double range = kv::cdevinfoHwRange(record, k / 2);
      EXPECT_GE(analogIn(k), 0.0) << k;
      EXPECT_LE(analogIn(k), range * (1 + 1e-6)) << k;
      EXPECT_FLOAT_EQ(analogIn(k), f32((std::sin(2 * kPi * t / 99 + kPi * k / 9) + 1) * range * 0.5)) << k;
    }
  }
  const auto sine = [](double t, int k) {
    return f32((std::sin(2 * kPi * t / 99 + kPi * k / 9 + 3 * kPi / 4) + 1) * 5000);
  };
  std::uint16_t minusOne = 0xFFFF;
  sim.simuMode[0] = kv::kSimuModeAnalog;
  sim.simuMode[1] = static_cast<std::uint16_t>(kv::vsimumodeBitPos(0, 1));
  ASSERT_EQ(sim.sWriteData(1, 1362, 1, reinterpret_cast<char *>(&minusOne)), 0);
  EXPECT_EQ(analogOut(1), -1.0);
  stepAt(80.0);
  EXPECT_EQ(analogOut(1), -1.0);
  EXPECT_FLOAT_EQ(analogOut(0), sine(80.0, 0));

  // Clearing either the mode or the output's bit lets it follow the sine again.
  sim.simuMode[0] = 0;
  stepAt(81.0);
  EXPECT_FLOAT_EQ(analogOut(1), sine(81.0, 1));
  sim.simuMode[0] = kv::kSimuModeAnalog;
  ASSERT_EQ(sim.sWriteData(1, 1362, 1, reinterpret_cast<char *>(&minusOne)), 0);
  sim.simuMode[1] = static_cast<std::uint16_t>(kv::vsimumodeBitPos(0, 0));
  const double out0 = analogOut(0);
  stepAt(82.0);
  EXPECT_FLOAT_EQ(analogOut(1), sine(82.0, 1));
  EXPECT_EQ(analogOut(0), out0); // this one is held now
}

TEST_F(SimuStep, DigitalOutputsWithTheirBitShowTheSimulatedState) {
  sim.simuMode[1] = (1 << 5) | (1 << 13);
  sim.simuDout = 1 << 13;
  random.fallback = 0; // every draw on
  sim.simuStart(record);
  stepAt(1.0);
  const unsigned char *d = image(sim.simuVdigitalData);
  for (int k = 0; k < 14; ++k)
    EXPECT_EQ(digitalOut(k), k == 5 ? 0 : 1) << k;
  EXPECT_EQ(sim.simuDout, 0x3FFF & ~(1 << 5));
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(d[k], 1) << k;
    EXPECT_EQ(ks::getU16(d, ks::digital::kUnits + 2 * k), 72) << k;
  }
  EXPECT_EQ(std::memcmp(d + 28, image(sim.simuVmetersData) + 52, 120), 0);

  random.fallback = 0xFFFFFFFFu; // every draw off
  stepAt(2.0);
  for (int k = 0; k < 14; ++k)
    EXPECT_EQ(digitalOut(k), k == 13 ? 1 : 0) << k;
  EXPECT_EQ(sim.simuDout, 1 << 13);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(d[k], 0) << k;
  EXPECT_EQ(std::memcmp(d + 28, image(sim.simuVmetersData) + 52, 120), 0);
}

TEST_F(SimuStep, NominalsOfZeroOrNoneLeaveNoNotANumberInAnyImage) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float unom, inom;
  } cases[] = {{0, 5}, {400, 0}, {0, 0}, {nan, 5}, {400, inf}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.unom) + "/" + std::to_string(c.inom));
    record->p.meas.vtPrimary = c.unom;
    record->p.meas.ctPrimary = c.inom;
    sim.simuStart(record);
    for (const double t : {0.0, 0.0, 2.5, 5.0, 7.5, 10.0, 333.3}) { // t = 0: S1 = 0 with either nominal 0
      stepAt(t);
      for (int i = 0; i < 44; ++i)
        ASSERT_FALSE(std::isnan(meas(2 * i))) << "register " << 2 * i;
      for (int i = 0; i < 42; ++i)
        ASSERT_FALSE(std::isnan(extreme(i))) << "extreme " << i;
      for (int k = 0; k < 8; ++k)
        ASSERT_FALSE(std::isnan(analogIn(k)) || std::isnan(analogOut(k))) << k;
      if (!(c.unom > 0)) {
        const unsigned char *h = image(sim.simuVharmData);
        EXPECT_EQ(ks::getU16(h, 0) | ks::getU16(h, 2) | ks::getU16(h, 4) | ks::getU16(h, 6), 0);
        EXPECT_EQ(meas(m::U1N), 0.0);
        EXPECT_EQ(extreme(30), 0.0);
      }
    }
  }
}

TEST_F(SimuStep, WithoutItsRecordAStepChangesNothing) {
  // Before the first start.
  auto before = snapshot(sim);
  advanceTo(2000.0);
  sim.simuAllValues(0);
  char buffer[632];
  std::memset(buffer, 0x5A, sizeof buffer);
  sim.sdigitalSimuValues(0, buffer);
  EXPECT_EQ(snapshot(sim), before);
  EXPECT_EQ(std::memcmp(buffer, image(sim.simuVdigitalData), 176), 0);

  // A record the table does not hold binds nothing.
  kv::DeviceConfig stray;
  kv::configSetDefaultPars(&stray, kv::cdevinfoDefaultDeviceType);
  sim.simuStart(&stray);
  sim.simuAllValues(0);
  EXPECT_EQ(snapshot(sim), before);

  // After the bound record was removed: the images as they stand, the state still answers.
  sim.simuStart(record);
  stepAt(3.0);
  ASSERT_EQ(kv::kivTable().remove(0), 0);
  record = nullptr;
  before = snapshot(sim);
  advanceTo(3000.0);
  sim.simuAllValues(0);
  sim.smeasSimuValues(0, buffer);
  EXPECT_EQ(snapshot(sim), before);
  EXPECT_EQ(std::memcmp(buffer, image(sim.simuVmeasData), 180), 0);
  std::uint16_t words[3] = {4, 8, 0};
  EXPECT_EQ(sim.sWriteData(1, 1599, 3, reinterpret_cast<char *>(words)), 0);
  EXPECT_EQ(sim.simuMode[1], 8);
  EXPECT_EQ(sim.sWriteData(1, 2000, 3, reinterpret_cast<char *>(words)), 0);
}

TEST_F(SimuStep, EachFeederIsOneStepAndHandsOutItsPage) {
  using Feed = void (kv::KivSimulation::*)(int, char *);
  struct Case {
    Feed feed;
    const unsigned char *record;
    std::size_t bytes;
  } cases[] = {
      {&kv::KivSimulation::smeasSimuValues, sim.simuVmeasData.data(), 180},
      {&kv::KivSimulation::sminmaxSimuValues, sim.simuVminmaxData.data(), 344},
      {&kv::KivSimulation::sharmSimuValues, sim.simuVharmData.data(), 604},
      {&kv::KivSimulation::smetersSimuValues, sim.simuVmetersData.data(), 444},
      {&kv::KivSimulation::sanalogSimuValues, sim.simuVanalogData.data(), 112},
      {&kv::KivSimulation::sdigitalSimuValues, sim.simuVdigitalData.data(), 176},
  };
  sim.simuStart(record);
  char buffer[700];
  for (const auto &c : cases) {
    std::memset(buffer, 0x5A, sizeof buffer);
    const double previous = sim.SimuData[1];
    advanceTo(now() + 1.0);
    (sim.*c.feed)(0, buffer);
    EXPECT_EQ(sim.SimuData[1], now());
    EXPECT_EQ(sim.SimuData[3], previous);
    EXPECT_EQ(std::memcmp(buffer, c.record + 16, c.bytes), 0) << c.bytes;
    EXPECT_EQ(buffer[c.bytes], 0x5A) << c.bytes;
  }

  // Two measured-value feeds integrate the meters twice.
  sim.simuStart(record);
  advanceTo(now() + 2.0);
  sim.smeasSimuValues(0, buffer);
  const double first = sim.simuHiMeters[0];
  EXPECT_DOUBLE_EQ(first, meas(m::P) * 2);
  advanceTo(now() + 3.0);
  sim.smeasSimuValues(0, buffer);
  EXPECT_DOUBLE_EQ(sim.simuHiMeters[0], first + meas(m::P) * 3);

  // The harmonic-maxima page: the gap after the unbalance maximum closed.
  std::memset(buffer, 0x5A, sizeof buffer);
  sim.sharmmaxSimuValues(0, buffer);
  const unsigned char *x = image(sim.simuVharmmaxData);
  EXPECT_EQ(std::memcmp(buffer, x, 6), 0);
  EXPECT_EQ(std::memcmp(buffer + 6, x + 8, 624), 0);
  EXPECT_EQ(std::memcmp(buffer + 630, x + 630, 2), 0);
  EXPECT_EQ(buffer[632], 0x5A);
}

// The driver's own simulation behind the free functions.
TEST_F(SimuStep, TheDriversSimulationAnswersThroughTheFreeFunctions) {
  kv::simuStart(record);
  char buffer[180];
  kv::smeasSimuValues(0, buffer);
  EXPECT_EQ(kv::simuMeasValue(1, 58), 50.0f);
  std::uint16_t words[3] = {8, 0x0004, 0};
  EXPECT_EQ(kv::sWriteCoil(1, 1599, 0, reinterpret_cast<char *>(words)), 0);
  std::uint16_t back[3] = {};
  EXPECT_EQ(kv::sReadData(1, 1599, 3, reinterpret_cast<char *>(back)), 0);
  EXPECT_EQ(back[0], 8);
  EXPECT_EQ(back[1], 4);
  kv::simuStart(nullptr); // unbound again for the tests after this one
}

} // namespace
