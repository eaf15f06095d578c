// The Kiv measured-values and min/max pages against the simulated Kiv device on loopback: one timer tick
// through the page's callback (two reads, append, the display with the connection check and the
// phasor drawing), the same tick without a panel to show on (the reads and the append alone),
// one START, raw libmodbus reads of the same registers (the tick and the reads also with the
// readings moving between ticks), the phasor drawing alone and the
// headless build of the panel. Counter: Modbus transactions per iteration, as the simulator
// counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "kiv_host_bench.h"
#include "kiv_page_bench.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/panels/vminmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeas.h>
#include <qxm/kiv/visu/vminmax.h>
#include <qxm/kiv/visu/zeiger.h>
#include <qxm/ui/events.h>

#include <vector>

namespace kv = qxm::kiv;

namespace {

struct Bench : KivBench<ModbusWire> {
  Bench() : KivBench("kiv") { kv::visuDisplayPanel(r, 1); }
};
Bench &bench() { return sharedKiv<Bench>(); }

void BM_KivMeasTick(benchmark::State &state) {
  tickPage(state, bench(), 1, kv::VMEAS_ID_TIMER, [](auto &r) { kv::vmeasAllocMemory(r); });
}
// A second between two ticks: the phasor diagram meets new readings on every tick.
void BM_KivMeasTickLive(benchmark::State &state) {
  tickPage(
      state, bench(), 1, kv::VMEAS_ID_TIMER, [](auto &r) { kv::vmeasAllocMemory(r); }, true);
}

// The reads and the append without the display: the panel slot emptied for the run.
void BM_KivMeasReadOnly(benchmark::State &state) {
  Bench &b = bench();
  int &slot = kv::visuPanelSlot(b.r, 1);
  const int panel = slot;
  slot = -1;
  kv::vmeasAllocMemory(b.r);
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(kv::vmeasGetValues(b.r));
    if (kv::visuGetNumSamples(b.r, 1) > 1000)
      kv::vmeasAllocMemory(b.r);
  });
  slot = panel;
}

void BM_KivMeasStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vmeasStartValues(b.r)); });
}

void rawReads(benchmark::State &state, bool live) {
  Bench &b = bench();
  std::vector<char> image(180);
  countTransactions(state, b.sim, live, [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 99, 88, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 189, 1, image.data() + 176));
  });
}
void BM_KivMeasRawReads(benchmark::State &state) { rawReads(state, false); }
void BM_KivMeasRawReadsLive(benchmark::State &state) { rawReads(state, true); }

void BM_KivDrawSystem(benchmark::State &state) {
  for (auto _ : state) {
    kv::PhasorSystemRecord r;
    r.netzform = 4;
    r.uNenn = 480;
    r.iNenn = 6;
    r.u1N = 229.5;
    r.u2N = 231.2;
    r.u3N = 230.1;
    r.u12 = 398.2;
    r.u23 = 401.5;
    r.u31 = 399.9;
    r.i1 = r.i2 = r.i3 = 5;
    r.phi1 = r.phi2 = r.phi3 = -0.45;
    benchmark::DoNotOptimize(kv::DrawSystemOps(174, 174, r));
  }
}

void BM_KivBuildVMEAS(benchmark::State &state) { buildPanel(state, bench(), kv::BuildVMEAS); }

void BM_KivMinMaxTick(benchmark::State &state) {
  Bench &b = bench();
  kv::visuDisplayPanel(b.r, 2);
  tickPage(state, b, 2, kv::VMINMAX_ID_TIMER, [](auto &r) { kv::vminmaxAllocMemory(r); });
}

// The block the min/max tick reads, raw through the same transfer call.
void BM_KivRawMinMaxRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(2 * 168);
  countTransactions(state, b.sim,
                    [&] { benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 499, 168, image.data())); });
}

void BM_KivMinMaxReset(benchmark::State &state) {
  Bench &b = bench();
  kv::visuDisplayPanel(b.r, 2);
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vminmaxResetValues(b.r)); });
}

void BM_KivBuildVMINMAX(benchmark::State &state) { buildPanel(state, bench(), kv::BuildVMINMAX); }

} // namespace

BENCHMARK(BM_KivMinMaxTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRawMinMaxRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMinMaxReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVMINMAX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivMeasTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeasTickLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeasReadOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeasRawReads)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeasRawReadsLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivMeasStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivDrawSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVMEAS)->Unit(benchmark::kMillisecond);
