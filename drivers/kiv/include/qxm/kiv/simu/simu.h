#pragma once
// The Kiv value simulation: a plausible set of measured values for every visualisation page of a
// Kiv device without a device, and a register-level face that hands the page images out and
// takes simulated writes (every block it does not interpret goes to a file per device and
// address). One simulation per loaded driver (the free functions below act on it), bound to one
// device record at a time; tests make their own instances with their own sources.
#include "qxm/kiv/simu/layout.h"

#include <qxm/core/timestamp.h>
#include <qxm/drivercore/record_table.h>

#include <array>
#include <cstdint>
#include <random>

namespace qxm::kiv {

struct DeviceConfig;

// Where the simulation's random variation comes from: uniform 32-bit draws.
class SimuRandomSource {
public:
  virtual ~SimuRandomSource() = default;
  virtual std::uint32_t draw() = 0;
};

class SimuMtSource : public SimuRandomSource {
public:
  explicit SimuMtSource(std::uint32_t seed) : mt_(seed) {}
  std::uint32_t draw() override { return static_cast<std::uint32_t>(mt_()); }

private:
  std::mt19937 mt_;
};

using SimuStampSource = core::TimeStamp (*)();

inline constexpr int kSimuMeters = 6;
inline constexpr int kSimuSignalMax = 64;

// 1000 × the root of the harmonics' squares over (1000 × fundamental)²; 0.0 when that
// denominator is 0 or not finite.
double caldThd(double fundamental, const std::uint16_t harmonics[simu::harm::kWords]);
// The largest i in 0-6 with some |meter| > 10^(i + 2); 0 when there is none.
int GetMaxFactorIndex(const double meters[kSimuMeters]);

class KivSimulation {
public:
  explicit KivSimulation(SimuRandomSource &random, SimuStampSource stamp = &core::timeGetTimeStamp);

  // Binds the record and resets extremes, harmonics, meters and analog values. The measured and
  // digital values, the tariff, the simulation words and the digital outputs stay. A record the
  // driver's table does not hold (or none) leaves the simulation unbound.
  void simuStart(DeviceConfig *device);
  // Advances the clock: [3] the previous step, [1] now, [2] seconds since the start.
  void simuNext();
  // One step over every page record. Does nothing (the clock included) while no record is
  // bound or the bound record is gone.
  void simuAllValues(int unused);
  // The simulated measured value of quantity (type, offset); 0.0 for anything but type 1 at an
  // even offset 0-86.
  float simuMeasValue(int type, int offset) const;
  // Fills entries 0..count-1 (count 2-64, else nothing): entry 0 the level, entry i the level
  // × |i / (count - 1) + a draw of ±0.1|.
  void CalcSignal(double level, double *list, int count);
  // Integrates the simulated P and Q over dt into one accumulator set.
  void simuCalcMeters(double meters[kSimuMeters], double dt) const;
  // Takes meters written into the meters image back: bit 0 the energy meters, bit 1 the I/O
  // counters (exponent words above 9 count as 9).
  void simuSaveMeter(int which);

  // Feeders: one step, then the page's image into Buffer.
  void smeasSimuValues(int unused, char *Buffer);
  void sminmaxSimuValues(int unused, char *Buffer);
  void sharmSimuValues(int unused, char *Buffer);
  // 632 bytes, then the gap after the unbalance maximum closed: bytes 0-629 are the device's
  // 315 registers, 630-631 keep what they held.
  void sharmmaxSimuValues(int unused, char *Buffer);
  void smetersSimuValues(int unused, char *Buffer);
  void sanalogSimuValues(int unused, char *Buffer);
  void sdigitalSimuValues(int unused, char *Buffer);

  // Register access as the host's register callbacks take it: 0, or -24 for a failed register
  // file transfer (a read too) or a negative count.
  int sReadData(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
  int sWriteData(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
  int sReadCoil(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
  int sWriteCoil(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
  // The whole meters record, header included (460 bytes).
  void sReadMeter(char *Buffer) const;

  // ---- state ----
  double SimuData[8] = {}; // start, latest step, elapsed, step before, IB, IB1-IB3
  std::uint16_t simuTarif = 0;
  std::uint16_t simuMode[3] = {}; // mode, output bits, kept word
  std::uint16_t simuDout = 0;
  double simuHiMeters[kSimuMeters] = {};
  double simuLoMeters[kSimuMeters] = {};
  std::array<unsigned char, simu::kMeasRecord> simuVmeasData{};
  std::array<unsigned char, simu::kMinMaxRecord> simuVminmaxData{};
  std::array<unsigned char, simu::kHarmRecord> simuVharmData{};
  std::array<unsigned char, simu::kHarmMaxRecord> simuVharmmaxData{};
  std::array<unsigned char, simu::kMetersRecord> simuVmetersData{};
  std::array<unsigned char, simu::kAnalogRecord> simuVanalogData{};
  std::array<unsigned char, simu::kDigitalRecord> simuVdigitalData{};

private:
  double Timer() const;
  double Random(double min, double max);
  int rand();
  void stepMeasured(const DeviceConfig &r, double t);
  void stepMinMax();
  void stepHarmonics(double unom);
  void stepHarmonicMaxima();
  void stepMeters();
  void stepIoMeters();
  void stepAnalog(const DeviceConfig &r, double t);
  void stepDigital();
  template <std::size_t N> void feed(int unused, const std::array<unsigned char, N> &record, char *Buffer);

  drivercore::RecordHandle bound_;
  SimuRandomSource *random_;
  SimuStampSource stamp_;
  double signal_[kSimuSignalMax] = {};
};

// The driver's one simulation (its random source a Mersenne twister seeded once).
KivSimulation &kivSimulation();

void simuStart(DeviceConfig *device);
void simuNext();
void simuAllValues(int unused);
float simuMeasValue(int type, int offset);
void CalcSignal(double level, double *list, int count);
void simuCalcMeters(double meters[kSimuMeters], double dt);
void simuSaveMeter(int which);
void smeasSimuValues(int unused, char *Buffer);
void sminmaxSimuValues(int unused, char *Buffer);
void sharmSimuValues(int unused, char *Buffer);
void sharmmaxSimuValues(int unused, char *Buffer);
void smetersSimuValues(int unused, char *Buffer);
void sanalogSimuValues(int unused, char *Buffer);
void sdigitalSimuValues(int unused, char *Buffer);
int sReadData(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
int sWriteData(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
int sReadCoil(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
int sWriteCoil(int DeviceAddr, int Addr, int Anzahl, char *Buffer);
void sReadMeter(char *Buffer);

} // namespace qxm::kiv
