// The Kiv value simulation: 100,000 steps over every page record against a record of the
// delivery state (counter: time per step), and one harmonic-maxima feed with its gap closed.
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/simu/simu.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace kv = qxm::kiv;

namespace {

constexpr int kSteps = 100000;

kv::DeviceConfig *deliveryRecord() {
  static kv::DeviceConfig *record = [] {
    auto r = std::make_unique<kv::DeviceConfig>();
    kv::configSetDefaultPars(r.get(), kv::cdevinfoDefaultDeviceType);
    kv::DeviceConfig *p = r.get();
    kv::kivTable().add(std::move(r));
    return p;
  }();
  return record;
}

void BM_KivSimuSteps(benchmark::State &state) {
  kv::SimuMtSource twister(2024);
  kv::KivSimulation sim(twister);
  sim.simuStart(deliveryRecord());
  for (auto _ : state) {
    for (int step = 0; step < kSteps; ++step)
      sim.simuAllValues(0);
    benchmark::DoNotOptimize(sim.simuVmeasData.data());
  }
  state.counters["per_step"] = benchmark::Counter(
      static_cast<double>(kSteps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KivSimuSteps)->Unit(benchmark::kMillisecond);

void BM_KivSimuHarmMaxFeed(benchmark::State &state) {
  kv::SimuMtSource twister(2024);
  kv::KivSimulation sim(twister);
  sim.simuStart(deliveryRecord());
  char buffer[632];
  for (auto _ : state) {
    sim.sharmmaxSimuValues(0, buffer);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_KivSimuHarmMaxFeed);

} // namespace
