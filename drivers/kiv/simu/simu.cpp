// The value simulation's step: measured values from sine waves of the elapsed time and the bound
// record's nominal voltage and current, extremes with stamps, harmonics with random variation
// and their maxima, energy meters integrated over time in two tariffs, I/O counters, analog and
// digital I/O. Every formula reads the values already stored in the images (the rounded f32
// widened to double), so what a page shows is what the next formula used.
#include "qxm/kiv/simu/simu.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/simu/fields.h"
#include "qxm/kiv/visu/simumode.h"

#include <qxm/sys/clock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qxm::kiv {

using namespace simu;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double k2Pi3 = 2 * kPi / 3, k4Pi3 = 4 * kPi / 3, k3Pi4 = 3 * kPi / 4;
constexpr double kSqrt3 = 1.7320508;
constexpr double kLineFactor = 0.866;
constexpr double kPhaseShift[3] = {0.0, k2Pi3, k4Pi3};
constexpr double kPow10[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int kMaxExponent = 9;
constexpr int kSignalCount = 64;
constexpr int kAnalogOutputHold = 4; // the mode word's bit value of the analog output simulation

template <std::size_t N> unsigned char *image(std::array<unsigned char, N> &record) {
  return record.data() + kHeaderBytes;
}
template <std::size_t N> const unsigned char *image(const std::array<unsigned char, N> &record) {
  return record.data() + kHeaderBytes;
}

// A nominal that is not a number or not finite counts as none.
double nominal(float v) { return std::isfinite(v) ? static_cast<double>(v) : 0.0; }
double unomOf(const DeviceConfig &r) { return nominal(r.p.meas.vtPrimary); }
double inomOf(const DeviceConfig &r) { return nominal(r.p.meas.ctPrimary); }

// A quotient over 0 or over a value that is not finite is 0.0, so that no field holds a value
// that is not a number.
double ratio(double n, double d) { return d == 0.0 || !std::isfinite(d) ? 0.0 : n / d; }

int exponentWord(const unsigned char *m, int offset) { return std::min<int>(getU16(m, offset), kMaxExponent); }

// The source of each maintained extreme, as a measured-value register offset.
constexpr int kExtremeSource[minmax::kMaintained] = {
    meas::U,   meas::U1N, meas::U2N, meas::U3N, meas::U12, meas::U23, meas::U31, meas::UNE, meas::I,
    meas::I1,  meas::I2,  meas::I3,  meas::IN,  meas::IB,  meas::IB1, meas::IB2, meas::IB3, meas::P,
    meas::P1,  meas::P2,  meas::P3,  meas::Q,   meas::Q1,  meas::Q2,  meas::Q3,  meas::S,   meas::S1,
    meas::S2,  meas::S3,  meas::F,   meas::U,   meas::U1N, meas::U2N, meas::U3N, meas::U12, meas::U23,
    meas::U31, meas::QF,  meas::PF1, meas::QF2, meas::PF3};

} // namespace

double caldThd(double fundamental, const std::uint16_t harmonics[harm::kWords]) {
  const double base = 1000.0 * fundamental;
  const double den = base * base;
  if (den == 0.0 || !std::isfinite(den))
    return 0.0;
  double sum = 0.0;
  for (int j = 0; j < harm::kWords; ++j) {
    const double h = harmonics[j];
    sum += h * h / den;
  }
  return 1000.0 * std::sqrt(sum);
}

int GetMaxFactorIndex(const double meters[kSimuMeters]) {
  int index = 0;
  for (int i = 0; i <= 6; ++i)
    for (int k = 0; k < kSimuMeters; ++k)
      if (std::fabs(meters[k]) > kPow10[i + 2])
        index = i;
  return index;
}

KivSimulation::KivSimulation(SimuRandomSource &random, SimuStampSource stamp) : random_(&random), stamp_(stamp) {}

double KivSimulation::Timer() const {
  return std::chrono::duration<double>(sys::steadyNow().time_since_epoch()).count();
}

double KivSimulation::Random(double min, double max) {
  return min + (max - min) * (static_cast<double>(random_->draw()) / 4294967296.0);
}

int KivSimulation::rand() { return static_cast<int>(random_->draw() >> 17); }

void KivSimulation::simuStart(DeviceConfig *device) {
  bound_ = device ? kivHandleOf(device) : drivercore::RecordHandle{};
  const DeviceConfig *r = bound_ ? kivResolve(bound_) : nullptr;
  if (!r) {
    bound_ = {};
    return;
  }
  SimuData[0] = SimuData[1] = Timer();
  std::fill(SimuData + 4, SimuData + 8, 0.0);

  unsigned char *mm = image(simuVminmaxData);
  const double unom = unomOf(*r);
  for (int i = 0; i < minmax::kMaintained; ++i) {
    putU32(mm, minmax::kStamps + 4 * i, 0);
    const double start = i < minmax::kFirstUMin ? 0.0 : i < minmax::kFirstPfMin ? 2 * unom : 1.0;
    putF32(mm, minmax::kValues + 4 * i, start);
  }
  simuVharmData.fill(0);
  simuVharmmaxData.fill(0);
  simuVmetersData.fill(0);
  simuVanalogData.fill(0);
  std::fill(std::begin(simuHiMeters), std::end(simuHiMeters), 0.0);
  std::fill(std::begin(simuLoMeters), std::end(simuLoMeters), 0.0);

  unsigned char *mt = image(simuVmetersData);
  for (int m = 0; m < 4; ++m)
    for (int n = 0; n < 3; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "I//O %d.%d", m, n);
      std::memcpy(mt + meters::kNames + meters::kNameBytes * (3 * m + n), name, std::strlen(name) + 1);
    }
}

void KivSimulation::simuNext() {
  SimuData[3] = SimuData[1];
  SimuData[1] = Timer();
  SimuData[2] = SimuData[1] - SimuData[0];
}

void KivSimulation::simuAllValues(int) {
  const DeviceConfig *r = bound_ ? kivResolve(bound_) : nullptr;
  if (!r)
    return;
  simuNext();
  const double t = SimuData[2];
  stepMeasured(*r, t);
  stepMinMax();
  stepHarmonics(unomOf(*r));
  stepHarmonicMaxima();
  stepMeters();
  stepIoMeters();
  stepAnalog(*r, t);
  stepDigital();
}

void KivSimulation::stepMeasured(const DeviceConfig &r, double t) {
  unsigned char *m = image(simuVmeasData);
  const auto v = [m](int reg) { return getF32(m, 2 * reg); };
  const auto put = [m](int reg, double value) { putF32(m, 2 * reg, value); };
  const auto mean = [&v](int a, int b, int c) { return (v(a) + v(b) + v(c)) / 3; };
  const double unom = unomOf(r), inom = inomOf(r);
  double w[3], s[3];
  for (int k = 0; k < 3; ++k) {
    w[k] = std::sin(2 * kPi * t / 999 + kPhaseShift[k]);
    s[k] = std::sin(2 * kPi * t / 10 + kPhaseShift[k]);
  }
  constexpr int kUk[3] = {meas::U1N, meas::U2N, meas::U3N};
  for (int k = 0; k < 3; ++k)
    put(kUk[k], (unom / kSqrt3) * (s[k] + 50 + 0.1 * w[k]) / 50);
  put(meas::U12, kLineFactor * (v(meas::U1N) + v(meas::U2N)));
  put(meas::U23, kLineFactor * (v(meas::U2N) + v(meas::U3N)));
  put(meas::U31, kLineFactor * (v(meas::U3N) + v(meas::U1N)));
  put(meas::UNE, 0.01 * s[0] * unom);
  put(meas::U, mean(meas::U1N, meas::U2N, meas::U3N));
  put(meas::I1, inom * (40 - s[1] - 0.1 * w[0]) / 50);
  put(meas::I2, inom * (40 - s[2] - 0.1 * w[0]) / 50);
  put(meas::I3, inom * (40 - s[0] - 0.1 * w[0]) / 50);
  put(meas::I, mean(meas::I1, meas::I2, meas::I3));
  put(meas::IN, 0.1 * s[0] * inom);
  put(meas::Umean, mean(meas::U1N, meas::U2N, meas::U3N));
  put(meas::Imean, mean(meas::I1, meas::I2, meas::I3));
  constexpr int kIb[4][2] = {{meas::IB, meas::I}, {meas::IB1, meas::I1}, {meas::IB2, meas::I2}, {meas::IB3, meas::I3}};
  for (int k = 0; k < 4; ++k) {
    SimuData[4 + k] = (9 * SimuData[4 + k] + v(kIb[k][1])) / 10;
    put(kIb[k][0], SimuData[4 + k]);
  }
  constexpr int kPk[3] = {meas::P1, meas::P2, meas::P3}, kQk[3] = {meas::Q1, meas::Q2, meas::Q3};
  constexpr int kSk[3] = {meas::S1, meas::S2, meas::S3};
  for (int k = 0; k < 3; ++k)
    put(kPk[k], 0.8 * v(meas::U1N) * v(meas::I1) + 0.1 * s[k]);
  put(meas::P, mean(meas::P1, meas::P2, meas::P3));
  for (int k = 0; k < 3; ++k)
    put(kQk[k], 0.2 * v(meas::U1N) * v(meas::I1) - 0.1 * s[k]);
  put(meas::Q, mean(meas::Q1, meas::Q2, meas::Q3));
  for (int k = 0; k < 3; ++k)
    put(kSk[k], std::sqrt(v(kPk[k]) * v(kPk[k]) + v(kQk[k]) * v(kQk[k])));
  put(meas::S, mean(meas::S1, meas::S2, meas::S3));
  put(meas::F, 50.0);
  put(meas::PF, ratio(v(meas::P), v(meas::S)));
  constexpr int kPfk[3] = {meas::PF1, meas::PF2, meas::PF3}, kQfk[3] = {meas::QF1, meas::QF2, meas::QF3};
  for (int k = 0; k < 3; ++k)
    put(kPfk[k], ratio(v(kPk[k]), v(kSk[k])));
  put(meas::QF, ratio(v(meas::Q), v(meas::S)));
  for (int k = 0; k < 3; ++k)
    put(kQfk[k], ratio(v(kQk[k]), v(kSk[k])));
  for (const int lf : {meas::LF, meas::LF1, meas::LF2, meas::LF3})
    put(lf, 0.0);
}

void KivSimulation::stepMinMax() {
  const unsigned char *m = image(simuVmeasData);
  unsigned char *mm = image(simuVminmaxData);
  for (int i = 0; i < minmax::kMaintained; ++i) {
    const double v = getF32(m, 2 * kExtremeSource[i]);
    const double e = getF32(mm, minmax::kValues + 4 * i);
    if (i < minmax::kFirstUMin ? v > e : v < e) {
      putF32(mm, minmax::kValues + 4 * i, v);
      putU32(mm, minmax::kStamps + 4 * i, stamp_());
    }
  }
}

void KivSimulation::stepHarmonics(double unom) {
  const unsigned char *m = image(simuVmeasData);
  unsigned char *h = image(simuVharmData);
  for (int n = 0; n < harm::kChannels; ++n) {
    CalcSignal(1000.0, signal_, kSignalCount);
    for (int j = 0; j < harm::kWords; ++j)
      putU16(h, harm::kFirstChannel + harm::kChannelBytes * n + 2 * j, signal_[j + 1]);
  }
  constexpr int kUk[3] = {meas::U1N, meas::U2N, meas::U3N};
  for (int n = 0; n < harm::kChannels; ++n) {
    std::uint16_t words[harm::kWords];
    std::memcpy(words, h + harm::kFirstChannel + harm::kChannelBytes * n, sizeof words);
    const double x = n < 3 ? ratio(getF32(m, 2 * kUk[n]), unom) * kSqrt3 : 1.0;
    putU16(h, harm::kThd + 2 * n, caldThd(x, words));
  }
  const double u1 = getF32(m, 2 * meas::U1N), u2 = getF32(m, 2 * meas::U2N), u3 = getF32(m, 2 * meas::U3N);
  putU16(h, harm::kUnbalance, ratio(1000 * ((u1 + u2) - 2 * u3), unom));
}

void KivSimulation::stepHarmonicMaxima() {
  const unsigned char *h = image(simuVharmData);
  unsigned char *x = image(simuVharmmaxData);
  for (int n = 0; n < harm::kChannels; ++n) {
    const int at = harmmax::kFirstChannel + harmmax::kChannelBytes * n + harmmax::kChannelThd;
    const std::uint16_t w = getU16(h, harm::kThd + 2 * n);
    if (w > getU16(x, at))
      putU16(x, at, w);
  }
  const std::uint16_t unbalance = getU16(h, harm::kUnbalance);
  if (unbalance > getU16(x, harmmax::kUnbalance)) {
    putU16(x, harmmax::kUnbalance, unbalance);
    putU32(x, harmmax::kUnbalanceStamp, stamp_());
  }
  for (int n = 0; n < harm::kChannels; ++n) {
    const int block = harmmax::kFirstChannel + harmmax::kChannelBytes * n;
    for (int j = 0; j < harm::kWords; ++j) {
      const std::uint16_t w = getU16(h, harm::kFirstChannel + harm::kChannelBytes * n + 2 * j);
      const int at = block + harmmax::kChannelWords + 2 * j;
      if (w > getU16(x, at)) {
        putU16(x, at, w);
        putU32(x, block + harmmax::kChannelStamp, stamp_());
      }
    }
  }
}

void KivSimulation::stepMeters() {
  const double dt = SimuData[1] - SimuData[3];
  simuCalcMeters(simuTarif == 0 ? simuHiMeters : simuLoMeters, dt);
  const int e = std::max(GetMaxFactorIndex(simuLoMeters), GetMaxFactorIndex(simuHiMeters));
  unsigned char *mt = image(simuVmetersData);
  putU16(mt, meters::kExponent, e);
  putU16(mt, meters::kTariff, simuTarif);
  for (int k = 0; k < meters::kEnergy; ++k) {
    putU32(mt, meters::kHiEnergy + 4 * k, simuHiMeters[k] / kPow10[e]);
    putU32(mt, meters::kLoEnergy + 4 * k, simuLoMeters[k] / kPow10[e]);
  }
}

void KivSimulation::stepIoMeters() {
  unsigned char *mt = image(simuVmetersData);
  const int set = simuTarif == 0 ? meters::kHiIo : meters::kLoIo;
  for (int k = 0; k < meters::kIo; ++k) {
    putU16(mt, meters::kIoExponents + 2 * k, 0);
    putU32(mt, set + 4 * k, static_cast<double>(getU32(mt, set + 4 * k)) + k);
  }
}

void KivSimulation::stepAnalog(const DeviceConfig &r, double t) {
  unsigned char *a = image(simuVanalogData);
  for (int k = 0; k < analog::kEntries; ++k) {
    const int slot = k / 2, channel = k % 2;
    const double range = cdevinfoHwRange(&r, slot);
    const double phase = 2 * kPi * t / 99 + kPi * k / 9;
    putF32(a, analog::kInputs + 4 * k, (std::sin(phase) + 1) * range * 0.5);
    const bool held = (simuMode[0] & kAnalogOutputHold) && (vsimumodeBitPos(slot, channel) & simuMode[1]);
    if (!held)
      putF32(a, analog::kOutputs + 4 * k, (std::sin(phase + k3Pi4) + 1) * 10000 * 0.5);
  }
}

void KivSimulation::stepDigital() {
  const unsigned char *mt = image(simuVmetersData);
  unsigned char *d = image(simuVdigitalData);
  std::memcpy(d + digital::kIoCopy, mt + meters::kHiIo, meters::kIoEnd - meters::kHiIo);
  for (int k = 0; k < digital::kOutputCount; ++k) {
    if (k < digital::kInputCount) {
      d[digital::kInputs + k] = rand() < 16383 ? 1 : 0;
      putU16(d, digital::kUnits + 2 * k, digital::kUnitWs);
    }
    bool on = rand() < 16383;
    const auto bit = static_cast<std::uint16_t>(1u << k);
    if (simuMode[1] & bit)
      on = (simuDout & bit) != 0;
    else
      simuDout = static_cast<std::uint16_t>(on ? simuDout | bit : simuDout & ~bit);
    d[digital::kOutputs + k] = on ? 1 : 0;
  }
}

float KivSimulation::simuMeasValue(int type, int offset) const {
  if (type != 1 || offset < 0 || offset > meas::kLastRegister || offset % 2 != 0)
    return 0.0f;
  return static_cast<float>(getF32(image(simuVmeasData), 2 * offset));
}

void KivSimulation::CalcSignal(double level, double *list, int count) {
  if (!list || count < 2 || count > kSimuSignalMax)
    return;
  for (int i = 0; i < count; ++i) {
    const double entry = std::fabs(static_cast<double>(i) / (count - 1) + Random(-0.1, 0.1));
    list[i] = i == 0 ? level : level * entry;
  }
}

void KivSimulation::simuCalcMeters(double m[kSimuMeters], double dt) const {
  const unsigned char *v = image(simuVmeasData);
  const double p = getF32(v, 2 * meas::P), q = getF32(v, 2 * meas::Q);
  if (p > 0) {
    m[0] += p * dt;
    m[4] += q * dt;
  } else {
    m[1] -= p * dt;
    m[5] -= q * dt;
  }
  if (q > 0)
    m[3] += q * dt;
  else
    m[2] -= q * dt;
}

void KivSimulation::simuSaveMeter(int which) {
  unsigned char *mt = image(simuVmetersData);
  if (which & 1) {
    const double scale = kPow10[exponentWord(mt, meters::kExponent)];
    for (int k = 0; k < meters::kEnergy; ++k) {
      simuHiMeters[k] = getU32(mt, meters::kHiEnergy + 4 * k) * scale;
      simuLoMeters[k] = getU32(mt, meters::kLoEnergy + 4 * k) * scale;
    }
  }
  if (which & 2)
    for (int k = 0; k < meters::kIo; ++k) {
      const double scale = kPow10[exponentWord(mt, meters::kIoExponents + 2 * k)];
      for (const int set : {meters::kHiIo, meters::kLoIo})
        putU32(mt, set + 4 * k, getU32(mt, set + 4 * k) * scale);
    }
}

} // namespace qxm::kiv
