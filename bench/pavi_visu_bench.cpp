// The Pavi visualisation: one measured-value tick and one meter tick through the driver core
// and the TCP plug-in against a simulated Pavib on loopback, each beside a raw read of the same
// registers through the same host call (counter: Modbus transactions per tick as the simulator
// counted them), the measured-value pair also with the readings moving between ticks; one
// measured-value tick with a recording of 10, 1,000 and 65,000 samples;
// building VISU and SIMU.
#define QXM_BUILDING_DRIVER 1
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/core/pavi.h"
#include <qxm/framework/wrap.h>
#include "child.h"
#include "qxm/pavi/panels/meter_simu_panel.h"
#include "qxm/abi/device.h"
#include "qxm/ui/events.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"
#include "qxm/pavi/visu/visu.h"
#include "qxm/pavi/panels/visu_panel.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "pavi_sim_bench.h"

using namespace bustest;
namespace pv = qxm::pavi;

namespace {

// With the parameter set read.
struct Bench : PaviSimBench {
  Bench() { deviceGetParsData(kUnit); }
};

Bench &bench() {
  static Bench b;
  return b;
}

// live: the readings move between two ticks (countLiveTransactions).
void measuredValueTick(benchmark::State &state, bool live) {
  Bench &b = bench();
  const int p = pv::visuPanelOf(b.record);
  pv::visuDisplayPanel(b.record);
  pv::cmVISU(p, pv::kVisuStart, EVENT_COMMIT, nullptr, 0, 0);
  auto tick = [&] {
    pv::cmVisuTimer(p, pv::kVisuTimer, EVENT_TIMER_TICK, nullptr, 0, 0);
    if (b.record->visu.history.count() > 60000)
      pv::cmVISU(p, pv::kVisuStart, EVENT_COMMIT, nullptr, 0, 0);
  };
  countTransactions(state, b.sim, live, tick);
}
void BM_MeasuredValueTick(benchmark::State &state) { measuredValueTick(state, false); }
void BM_MeasuredValueTickLive(benchmark::State &state) { measuredValueTick(state, true); }
BENCHMARK(BM_MeasuredValueTick)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MeasuredValueTickLive)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The tick's own read: the measured-value block from register 256 (34 registers on a device
// with the Modbus extension, else 28), through the host's read as the tick calls it.
void rawMeasuredValueRead(benchmark::State &state, bool live) {
  Bench &b = bench();
  const int count = qxm::core::versionHas(b.record->pars.version, pv::versionMODB) ? 34 : 28;
  pv::PaviVisuSample s{};
  auto read = [&] {
    benchmark::DoNotOptimize(qxm::framework::cviGetData(b.record->DeviceID, b.record->DeviceAddr, 0, 256, count,
                                                        reinterpret_cast<char *>(&s)));
  };
  countTransactions(state, b.sim, live, read);
}
void BM_RawMeasuredValueRead(benchmark::State &state) { rawMeasuredValueRead(state, false); }
void BM_RawMeasuredValueReadLive(benchmark::State &state) { rawMeasuredValueRead(state, true); }
BENCHMARK(BM_RawMeasuredValueRead)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawMeasuredValueReadLive)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MeterTick(benchmark::State &state) {
  Bench &b = bench();
  pv::vmeterDisplayPanel(b.record);
  const int p = b.record->win.VMETER;
  pv::cmVMETER(p, pv::kMeterStart, EVENT_COMMIT, nullptr, 0, 0);
  countTransactions(state, b.sim, [&] { pv::cmTimerVMETER(p, pv::kMeterTimer, EVENT_TIMER_TICK, nullptr, 0, 0); });
}
BENCHMARK(BM_MeterTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The meter tick's read: the count and its exponent, three registers.
void BM_RawMeterRead(benchmark::State &state) {
  Bench &b = bench();
  char raw[6] = {};
  const int addr = pv::utilsGetDevAddr(b.record);
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(qxm::framework::cviGetData(5, addr, 0, pv::kRegMeterCount, 3, raw));
  });
}
BENCHMARK(BM_RawMeterRead)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A tick with a recording of n samples already held (loaded as the host loads them); each
// tick appends one, the recording is reloaded outside the timing when it has grown by 100. A
// tick appends its point to the graphs: its cost must not follow the recording's length.
void BM_MeasuredValueTickWithHistory(benchmark::State &state) {
  Bench &b = bench();
  const int n = static_cast<int>(state.range(0));
  std::vector<pv::PaviVisuSample> s(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    s[static_cast<std::size_t>(i)].timeStamp = 1800000000u + 2u * static_cast<unsigned>(i);
    s[static_cast<std::size_t>(i)].input[0] = static_cast<float>(i % 100);
    s[static_cast<std::size_t>(i)].status = i % 40 < 20 ? 0x4000 : 0;
  }
  const int p = pv::visuPanelOf(b.record);
  auto load = [&] {
    pv::Device1Info.ParSets = static_cast<std::uint16_t>(n);
    pv::visuSetParsToPanel(b.record, reinterpret_cast<const char *>(s.data()), -1, 0);
  };
  load();
  int ticks = 0;
  for (auto _ : state) {
    pv::cmVisuTimer(p, pv::kVisuTimer, EVENT_TIMER_TICK, nullptr, 0, 0);
    if (++ticks % 100 == 0 || b.record->visu.history.atCap()) {
      state.PauseTiming();
      load();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_MeasuredValueTickWithHistory)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(65000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BuildVisu(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = pv::BuildVISU(0);
    if (p < 0)
      state.SkipWithError("build failed");
    DiscardPanel(p);
  }
}
BENCHMARK(BM_BuildVisu)->Unit(benchmark::kMicrosecond);

void BM_BuildSimu(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = pv::BuildSIMU(0);
    if (p < 0)
      state.SkipWithError("build failed");
    DiscardPanel(p);
  }
}
BENCHMARK(BM_BuildSimu)->Unit(benchmark::kMicrosecond);

} // namespace
