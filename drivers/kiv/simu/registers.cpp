// The register-level face of the value simulation: one feeder per visualisation page (one step,
// then the page's image), and register reads and writes without a device. The simulation
// block, the analog outputs, the meters, the tariff and the digital outputs act on the
// simulation's state; every other block lives in a file per device and address under the data
// folder's Simulation folder, which the simulation never creates.
#include "qxm/kiv/simu/simu.h"

#include "qxm/kiv/simu/fields.h"

#include <qxm/abi/errors.h>
#include <qxm/visu/harm.h>
#include <qxm/sys/files.h>
#include <qxm/sys/paths.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace qxm::kiv {

using namespace simu;
namespace fs = std::filesystem;

namespace {

constexpr int kSimuBlock = 1599, kSimuWords = 3;
constexpr int kFirstAnalogOutput = 1361, kLastAnalogOutput = 1368;
constexpr int kEnergyMeters = 1459, kIoMeters = 1399, kTariffWord = 1024;
constexpr int kLastDigitalOutput = 13;
constexpr int kMeterResetCoils = 36;
constexpr int kFailed = QXM_ERR_FILE_WRITE; // every failed transfer, a read too

// memcpy that moves nothing (and looks at neither pointer) for a count of 0.
void copyBytes(void *to, const void *from, std::size_t count) {
  if (count > 0)
    std::memcpy(to, from, count);
}

template <std::size_t N> void copyImage(const std::array<unsigned char, N> &record, char *buffer) {
  if (buffer)
    std::memcpy(buffer, record.data() + kHeaderBytes, N - kHeaderBytes);
}

// The register file of (device, address), none without a data folder or its Simulation folder.
std::optional<fs::path> registerFile(int DeviceAddr, int Addr) {
  const auto folders = sys::dataFolders();
  if (!folders)
    return std::nullopt;
  const fs::path folder = folders->program / "Simulation";
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return std::nullopt;
  return folder / ("Data" + std::to_string(DeviceAddr) + "_" + std::to_string(Addr) + ".bin");
}

int writeRegisterFile(int DeviceAddr, int Addr, const char *bytes, std::size_t count) {
  const auto path = registerFile(DeviceAddr, Addr);
  if (!path)
    return kFailed;
  return sys::replaceFile(*path, std::string_view(bytes, count)).ok() ? 0 : kFailed;
}

// The file's first count bytes; a shorter file leaves the buffer as it was.
int readRegisterFile(int DeviceAddr, int Addr, char *buffer, std::size_t count) {
  const auto path = registerFile(DeviceAddr, Addr);
  if (!path)
    return kFailed;
  std::error_code ec;
  const auto size = fs::file_size(*path, ec);
  if (ec || size < count)
    return kFailed;
  std::ifstream in(*path, std::ios::binary);
  std::string data(count, '\0');
  if (!in || !in.read(data.data(), static_cast<std::streamsize>(count)))
    return kFailed;
  copyBytes(buffer, data.data(), count);
  return 0;
}

} // namespace

// One step, then the page's image into the caller's buffer.
template <std::size_t N>
void KivSimulation::feed(int unused, const std::array<unsigned char, N> &record, char *Buffer) {
  simuAllValues(unused);
  copyImage(record, Buffer);
}

void KivSimulation::smeasSimuValues(int unused, char *Buffer) { feed(unused, simuVmeasData, Buffer); }
void KivSimulation::sminmaxSimuValues(int unused, char *Buffer) { feed(unused, simuVminmaxData, Buffer); }
void KivSimulation::sharmSimuValues(int unused, char *Buffer) { feed(unused, simuVharmData, Buffer); }
void KivSimulation::sharmmaxSimuValues(int unused, char *Buffer) {
  feed(unused, simuVharmmaxData, Buffer);
  visu::visuShiftBuffer(Buffer, harmmax::kGap, -2, kHarmMaxRecord - kHeaderBytes);
}
void KivSimulation::smetersSimuValues(int unused, char *Buffer) { feed(unused, simuVmetersData, Buffer); }
void KivSimulation::sanalogSimuValues(int unused, char *Buffer) { feed(unused, simuVanalogData, Buffer); }
void KivSimulation::sdigitalSimuValues(int unused, char *Buffer) { feed(unused, simuVdigitalData, Buffer); }

int KivSimulation::sReadData(int DeviceAddr, int Addr, int Anzahl, char *Buffer) {
  if (Anzahl < 0 || (!Buffer && Anzahl > 0))
    return kFailed;
  if (Addr == kSimuBlock) {
    copyBytes(Buffer, simuMode, 2 * static_cast<std::size_t>(std::min(Anzahl, kSimuWords)));
    return 0;
  }
  return readRegisterFile(DeviceAddr, Addr, Buffer, 2 * static_cast<std::size_t>(Anzahl));
}

int KivSimulation::sWriteData(int DeviceAddr, int Addr, int Anzahl, char *Buffer) {
  if (Anzahl < 0 || (!Buffer && Anzahl > 0))
    return kFailed;
  const std::size_t bytes = 2 * static_cast<std::size_t>(Anzahl);
  unsigned char *mt = simuVmetersData.data() + kHeaderBytes;
  if (Addr == kSimuBlock) {
    copyBytes(simuMode, Buffer, 2 * static_cast<std::size_t>(std::min(Anzahl, kSimuWords)));
    return 0;
  }
  if (Addr >= kFirstAnalogOutput && Addr <= kLastAnalogOutput) {
    if (Anzahl > 0) {
      std::int16_t value;
      std::memcpy(&value, Buffer, sizeof value);
      putF32(simuVanalogData.data() + kHeaderBytes, analog::kOutputs + 4 * (Addr - kFirstAnalogOutput), value);
    }
    return 0;
  }
  if (Addr == kEnergyMeters) {
    copyBytes(mt, Buffer, std::min<std::size_t>(bytes, kMetersRecord - kHeaderBytes));
    simuSaveMeter(1);
  } else if (Addr == kIoMeters) {
    copyBytes(mt + meters::kHiIo, Buffer, std::min<std::size_t>(bytes, kMetersRecord - kHeaderBytes - meters::kHiIo));
    simuSaveMeter(2);
  } else if (Addr == kTariffWord && Anzahl > 0) {
    std::memcpy(&simuTarif, Buffer, sizeof simuTarif);
  }
  return writeRegisterFile(DeviceAddr, Addr, Buffer, bytes);
}

int KivSimulation::sReadCoil(int, int Addr, int, char *Buffer) {
  if (Addr == kSimuBlock && Buffer)
    std::memcpy(Buffer, simuMode, sizeof simuMode);
  return 0;
}

int KivSimulation::sWriteCoil(int, int Addr, int, char *Buffer) {
  if (!Buffer)
    return 0;
  const auto coil = [Buffer](int n) { return (static_cast<unsigned char>(Buffer[n / 8]) >> (n % 8)) & 1; };
  if (Addr == kEnergyMeters) {
    unsigned char *mt = simuVmetersData.data() + kHeaderBytes;
    for (int n = 0; n < kMeterResetCoils; ++n) {
      if (!coil(n))
        continue;
      if (n < 6)
        simuHiMeters[n] = 0.0;
      else if (n < 12)
        simuLoMeters[n - 6] = 0.0;
      else if (n < 24)
        putU32(mt, meters::kHiIo + 4 * (n - 12), 0);
      else
        putU32(mt, meters::kLoIo + 4 * (n - 24), 0);
    }
  }
  if (Addr >= 0 && Addr <= kLastDigitalOutput) {
    const auto bit = static_cast<std::uint16_t>(1u << Addr);
    simuDout = static_cast<std::uint16_t>(coil(0) ? simuDout | bit : simuDout & ~bit);
  }
  if (Addr == kSimuBlock)
    std::memcpy(simuMode, Buffer, sizeof simuMode);
  return 0;
}

void KivSimulation::sReadMeter(char *Buffer) const {
  if (Buffer)
    std::memcpy(Buffer, simuVmetersData.data(), simuVmetersData.size());
}

// ---- the driver's one simulation ----

KivSimulation &kivSimulation() {
  static SimuMtSource source{std::random_device{}()};
  static KivSimulation simulation{source};
  return simulation;
}

void simuStart(DeviceConfig *device) { kivSimulation().simuStart(device); }
void simuNext() { kivSimulation().simuNext(); }
void simuAllValues(int unused) { kivSimulation().simuAllValues(unused); }
float simuMeasValue(int type, int offset) { return kivSimulation().simuMeasValue(type, offset); }
void CalcSignal(double level, double *list, int count) { kivSimulation().CalcSignal(level, list, count); }
void simuCalcMeters(double meters[kSimuMeters], double dt) { kivSimulation().simuCalcMeters(meters, dt); }
void simuSaveMeter(int which) { kivSimulation().simuSaveMeter(which); }
void smeasSimuValues(int unused, char *Buffer) { kivSimulation().smeasSimuValues(unused, Buffer); }
void sminmaxSimuValues(int unused, char *Buffer) { kivSimulation().sminmaxSimuValues(unused, Buffer); }
void sharmSimuValues(int unused, char *Buffer) { kivSimulation().sharmSimuValues(unused, Buffer); }
void sharmmaxSimuValues(int unused, char *Buffer) { kivSimulation().sharmmaxSimuValues(unused, Buffer); }
void smetersSimuValues(int unused, char *Buffer) { kivSimulation().smetersSimuValues(unused, Buffer); }
void sanalogSimuValues(int unused, char *Buffer) { kivSimulation().sanalogSimuValues(unused, Buffer); }
void sdigitalSimuValues(int unused, char *Buffer) { kivSimulation().sdigitalSimuValues(unused, Buffer); }
int sReadData(int DeviceAddr, int Addr, int Anzahl, char *Buffer) {
  return kivSimulation().sReadData(DeviceAddr, Addr, Anzahl, Buffer);
}
int sWriteData(int DeviceAddr, int Addr, int Anzahl, char *Buffer) {
  return kivSimulation().sWriteData(DeviceAddr, Addr, Anzahl, Buffer);
}
int sReadCoil(int DeviceAddr, int Addr, int Anzahl, char *Buffer) {
  return kivSimulation().sReadCoil(DeviceAddr, Addr, Anzahl, Buffer);
}
int sWriteCoil(int DeviceAddr, int Addr, int Anzahl, char *Buffer) {
  return kivSimulation().sWriteCoil(DeviceAddr, Addr, Anzahl, Buffer);
}
void sReadMeter(char *Buffer) { kivSimulation().sReadMeter(Buffer); }

} // namespace qxm::kiv
