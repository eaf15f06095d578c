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

#include <vector>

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

// The blocks the two ticks read, raw through the same transfer call, for the ratio of a tick
// to its reads: the meters' device and I/O blocks and the tariff coil; both mean groups.
void BM_KivRawMetersReads(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(2 * (25 + 60) + 2);
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1459, 25, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1399, 60, image.data() + 50));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_COILS, 1024, 1, image.data() + 170));
  });
}

void BM_KivRawMeanReads(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(2 * 2 * 144);
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1029, 144, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1179, 144, image.data() + 288));
  });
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
BENCHMARK(BM_KivRawMetersReads)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMetersStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMetersSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMetersReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVMETERS)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivMeanTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRawMeanReads)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeanStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeanReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVMEAN)->Unit(benchmark::kMillisecond);
