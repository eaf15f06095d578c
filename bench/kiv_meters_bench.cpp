// The Kiv meters and mean-values pages against the simulated Kiv device on loopback: one timer
// tick of each through the page's callback (reads, append, display), one START of each, the
// meter set (gate, fresh read, two block writes), the meter reset and the mean reset, and the
// headless builds of both panels. Counter: Modbus transactions per iteration, as the simulator
// counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "kiv_host_bench.h"
#include "kiv_page_bench.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vmean.h>
#include <qxm/kiv/panels/vmeters.h>
#include <qxm/kiv/visu/vmean.h>
#include <qxm/kiv/visu/vmeters.h>

namespace kv = qxm::kiv;

namespace {

struct Bench : KivBench<ModbusWire> {
  Bench() : KivBench("kiv_meters") {
    kv::visuDisplayPanel(r, 5);
    kv::visuDisplayPanel(r, 6);
  }
};
Bench &bench() { return sharedKiv<Bench>(); }

void BM_KivMetersTick(benchmark::State &state) {
  tickPage(state, bench(), 5, kv::VMETERS_ID_TIMER, [](auto &r) { kv::vmetersAllocMemory(r); });
}

void BM_KivMetersStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vmetersStartValues(b.r)); });
}

// One meter ticked: the gate (security block, login register), the fresh read of both blocks,
// both block writes.
void BM_KivMetersSet(benchmark::State &state) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, 5);
  countTransactions(state, b.sim, [&] {
    SetCtrlVal(panel, kv::VMETERS_SE32, 1);
    benchmark::DoNotOptimize(kv::vmetersValuesToDevice(b.r));
  });
}

void BM_KivMetersReset(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vmetersResetValues(b.r)); });
}

void BM_KivBuildVMETERS(benchmark::State &state) { buildPanel(state, bench(), kv::BuildVMETERS); }

void BM_KivMeanTick(benchmark::State &state) {
  tickPage(state, bench(), 6, kv::VMEAN_ID_TIMER, [](auto &r) { kv::vmeanAllocMemory(r); });
}

void BM_KivMeanStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vmeanStartValues(b.r)); });
}

void BM_KivMeanReset(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vmeanResetValues(b.r)); });
}

void BM_KivBuildVMEAN(benchmark::State &state) { buildPanel(state, bench(), kv::BuildVMEAN); }

} // namespace

BENCHMARK(BM_KivMetersTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMetersStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMetersSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMetersReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVMETERS)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivMeanTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeanStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeanReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVMEAN)->Unit(benchmark::kMillisecond);
