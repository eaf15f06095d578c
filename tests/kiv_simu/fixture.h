#pragma once
// The Kiv value simulation on its own: a record in the delivery state (Unom 400, Inom 5) in the
// driver's table, a fake clock, a scripted random source, a fixed stamp source and a data
// folder of its own with the Simulation folder in it.
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/simu/fields.h>
#include <qxm/kiv/simu/simu.h>
#include <qxm/sys/clock.h>
#include <qxm/sys/paths.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace kivsimu {

namespace kv = qxm::kiv;
namespace ks = qxm::kiv::simu;
namespace fs = std::filesystem;

// Hands out the scripted draws in order, then the fallback for ever.
class ScriptedSource : public kv::SimuRandomSource {
public:
  std::vector<std::uint32_t> script;
  std::uint32_t fallback = 0x40000000u; // Random(-0.1, 0.1) = -0.05, rand() = 8192
  std::size_t used = 0;
  std::uint32_t draw() override { return used < script.size() ? script[used++] : fallback; }
};

inline qxm::core::TimeStamp gStamp = 0;
inline qxm::core::TimeStamp fixedStamp() { return gStamp; }

// The draw that makes Random(-0.1, 0.1) come out as d (within one step of the 32-bit draw).
inline std::uint32_t drawFor(double d) { return static_cast<std::uint32_t>((d + 0.1) / 0.2 * 4294967296.0); }

class Simu : public ::testing::Test {
protected:
  qxm::sys::FakeClock clock;
  qxm::sys::ScopedClock scoped{clock};
  ScriptedSource random;
  kv::KivSimulation sim{random, &fixedStamp};
  kv::DeviceConfig *record = nullptr;
  fs::path dataDir, simFolder;

  void SetUp() override {
    kv::kivReset();
    gStamp = 0;
    auto r = std::make_unique<kv::DeviceConfig>();
    kv::configSetDefaultPars(r.get(), kv::cdevinfoDefaultDeviceType);
    record = r.get();
    ASSERT_GE(kv::kivTable().add(std::move(r)), 0);
    char pattern[] = "/tmp/kiv_simu_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dataDir = pattern;
    ::setenv("QXM_DATA_DIR", pattern, 1);
    const auto folders = qxm::sys::dataFolders();
    ASSERT_TRUE(folders.ok());
    simFolder = folders->program / "Simulation";
    fs::create_directories(simFolder);
    advanceTo(1000.0); // the start is not the clock's origin
  }
  void TearDown() override {
    ::unsetenv("QXM_DATA_DIR");
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    kv::kivReset();
  }

  double now() { return std::chrono::duration<double>(clock.now().time_since_epoch()).count(); }
  void advanceTo(double seconds) {
    clock.advance(std::chrono::duration_cast<qxm::sys::Duration>(std::chrono::duration<double>(seconds - now())));
  }
  // One step t seconds after the start.
  void stepAt(double t) {
    advanceTo(sim.SimuData[0] + t);
    sim.simuAllValues(0);
  }

  template <std::size_t N> static const unsigned char *image(const std::array<unsigned char, N> &rec) {
    return rec.data() + ks::kHeaderBytes;
  }
  template <std::size_t N> static unsigned char *image(std::array<unsigned char, N> &rec) {
    return rec.data() + ks::kHeaderBytes;
  }
  double meas(int reg) const { return ks::getF32(image(sim.simuVmeasData), 2 * reg); }
  double extreme(int i) const { return ks::getF32(image(sim.simuVminmaxData), ks::minmax::kValues + 4 * i); }
  std::uint32_t extremeStamp(int i) const { return ks::getU32(image(sim.simuVminmaxData), 4 * i); }
  std::uint32_t meter(int offset) const { return ks::getU32(image(sim.simuVmetersData), offset); }
  double analogOut(int k) const { return ks::getF32(image(sim.simuVanalogData), ks::analog::kOutputs + 4 * k); }
  double analogIn(int k) const { return ks::getF32(image(sim.simuVanalogData), ks::analog::kInputs + 4 * k); }
  int digitalOut(int k) const { return image(sim.simuVdigitalData)[ks::digital::kOutputs + k]; }
  fs::path file(int device, int addr) const {
    return simFolder / ("Data" + std::to_string(device) + "_" + std::to_string(addr) + ".bin");
  }
};

// Every page record and the state of a simulation as one byte string (to see that nothing
// changed).
inline std::vector<unsigned char> snapshot(const kv::KivSimulation &s) {
  std::vector<unsigned char> b;
  const auto add = [&b](const void *p, std::size_t n) {
    const auto *c = static_cast<const unsigned char *>(p);
    b.insert(b.end(), c, c + n);
  };
  add(s.simuVmeasData.data(), s.simuVmeasData.size());
  add(s.simuVminmaxData.data(), s.simuVminmaxData.size());
  add(s.simuVharmData.data(), s.simuVharmData.size());
  add(s.simuVharmmaxData.data(), s.simuVharmmaxData.size());
  add(s.simuVmetersData.data(), s.simuVmetersData.size());
  add(s.simuVanalogData.data(), s.simuVanalogData.size());
  add(s.simuVdigitalData.data(), s.simuVdigitalData.size());
  add(s.SimuData, sizeof s.SimuData);
  add(s.simuHiMeters, sizeof s.simuHiMeters);
  add(s.simuLoMeters, sizeof s.simuLoMeters);
  add(&s.simuDout, sizeof s.simuDout);
  return b;
}

} // namespace kivsimu
