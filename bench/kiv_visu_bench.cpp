// The Kiv free-values page against the simulated Kiv device on loopback: one timer tick
// through the page's callback (read, append, show the 60 rows), one START (configuration reads
// and the first reading), a raw libmodbus read of the same 120 registers in the same run (the
// tick and the read also with the readings moving between ticks), and the headless build of
// its panel; the logic page's tick with a recording held (its traces,
// drawn over the whole recording, grow by each reading's sample). Counter: Modbus
// transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "kiv_host_bench.h"
#include "visu_history_bench.h"

#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/panels/vlogic.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vfloat.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>

#include <vector>

namespace kv = qxm::kiv;

namespace {

struct Bench : KivBench<ModbusWire> {
  Bench() : KivBench("kiv_free_values") {
    kv::visuDisplayPanel(r, 12);
    kv::visuDisplayPanel(r, 9);
  }
};
Bench &bench() { return sharedKiv<Bench>(); }

// live: the readings move between two ticks (countLiveTransactions).
void freeValuesTick(benchmark::State &state, bool live) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, 12);
  kv::vfloatAllocMemory(b.r);
  auto tick = [&] {
    benchmark::DoNotOptimize(kv::visuControlCallback(12, panel, kv::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (kv::visuGetNumSamples(b.r, 12) > 1000)
      kv::vfloatAllocMemory(b.r);
  };
  countTransactions(state, b.sim, live, tick);
}
void BM_KivFreeValuesTick(benchmark::State &state) { freeValuesTick(state, false); }
void BM_KivFreeValuesTickLive(benchmark::State &state) { freeValuesTick(state, true); }

void BM_KivFreeValuesStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vfloatStartValues(b.r)); });
}

void rawWindowRead(benchmark::State &state, bool live) {
  Bench &b = bench();
  std::vector<char> image(240);
  auto read = [&] { benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 5999, 120, image.data())); };
  countTransactions(state, b.sim, live, read);
}
void BM_KivRawWindowRead(benchmark::State &state) { rawWindowRead(state, false); }
void BM_KivRawWindowReadLive(benchmark::State &state) { rawWindowRead(state, true); }

void BM_KivBuildVFLOAT(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = kv::BuildVFLOAT(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

// The tick with a recording of 10, 1,000 and 65,000 samples held.
void BM_KivFreeValuesTickWithHistory(benchmark::State &state) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, 12);
  kv::vfloatAllocMemory(b.r);
  ticksWithHistory(state, b.sim, *kv::visuHistory(b.r, 12), [&] {
    benchmark::DoNotOptimize(kv::visuControlCallback(12, panel, kv::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0));
  });
}

// The logic page's tick (32 traces over the recording) with 10, 1,000 and 65,000 samples
// held.
void BM_KivLogicTickWithHistory(benchmark::State &state) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, 9);
  ticksWithHistory(state, b.sim, *kv::visuHistory(b.r, 9), [&] {
    benchmark::DoNotOptimize(kv::visuControlCallback(9, panel, kv::VLOGIC_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0));
  });
}

} // namespace

BENCHMARK(BM_KivLogicTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivFreeValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivFreeValuesTickLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivFreeValuesTickWithHistory)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(65000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRawWindowRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRawWindowReadLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivFreeValuesStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVFLOAT)->Unit(benchmark::kMillisecond);
