// The Kiv harmonics and harmonic-maxima pages against the simulated Kiv device on loopback: one
// timer tick of each page through its callback (the reads, the append and the drawing of the
// bars), the reset of the maxima (its access gate included), and the headless builds of VHARM
// with its three tab pages and of VHARMMAX. Counter: Modbus transactions per iteration, as the
// simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "kiv_host_bench.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/panels/vharmmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vharmmax.h>
#include <qxm/ui/events.h>

namespace kv = qxm::kiv;

namespace {

struct Bench : KivBench<ModbusWire> {
  Bench() : KivBench("kiv") {
    kv::visuDisplayPanel(r, 3);
    kv::visuDisplayPanel(r, 4);
  }
};
Bench &bench() { return sharedKiv<Bench>(); }

// One timer tick of a shown page; the history starts afresh every 1,000 samples so that its
// growth stays out of the figure.
void tickPage(benchmark::State &state, int page, int timerId) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, page);
  kv::visuHistory(b.r, page)->start();
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(kv::visuControlCallback(page, panel, timerId, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (kv::visuGetNumSamples(b.r, page) > 1000)
      kv::visuHistory(b.r, page)->start();
  });
}

template <typename Build> void buildPanel(benchmark::State &state, Build build) {
  bench();
  for (auto _ : state) {
    const int p = build(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

void BM_KivHarmTick(benchmark::State &state) { tickPage(state, 3, kv::VHARM_ID_TIMER); }
void BM_KivHarmMaxTick(benchmark::State &state) { tickPage(state, 4, kv::VHARMMAX_ID_TIMER); }

void BM_KivHarmMaxReset(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vharmmaxResetValues(b.r)); });
}

void BM_KivBuildVHARM(benchmark::State &state) { buildPanel(state, kv::BuildVHARM); }
void BM_KivBuildVHARMMAX(benchmark::State &state) { buildPanel(state, kv::BuildVHARMMAX); }

} // namespace

BENCHMARK(BM_KivHarmTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivHarmMaxTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivHarmMaxReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVHARM)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivBuildVHARMMAX)->Unit(benchmark::kMillisecond);
