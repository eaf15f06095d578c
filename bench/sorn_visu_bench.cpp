// The Sorn float-list page against the simulated SornX on loopback: one timer tick through the
// page's callback (read, append, show the 60 rows), one START (configuration reads and the
// first reading), a raw libmodbus read of the same 120 registers in the same run (the tick and
// the read also with the readings moving between ticks), and the headless build of its panel. Counter: Modbus
// transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"
#include "visu_history_bench.h"

#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vfloat.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/ui/events.h>

#include <vector>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_float") { sn::visuDisplayPanel(*r, 12); }
};
Bench &bench() { return sornShared<Bench>(); }

// live: the readings move between two ticks (countLiveTransactions).
void floatListTick(benchmark::State &state, bool live) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, 12);
  sn::visuHistory(*b.r, 12)->start();
  auto tick = [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(12, panel, sn::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (sn::visuGetNumSamples(*b.r, 12) > 1000)
      sn::visuHistory(*b.r, 12)->start();
  };
  countTransactions(state, b.sim, live, tick);
}
void BM_SornFloatListTick(benchmark::State &state) { floatListTick(state, false); }
void BM_SornFloatListTickLive(benchmark::State &state) { floatListTick(state, true); }

void BM_SornFloatListStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(sn::vfloatStartValues(b.r)); });
}

void rawWindowRead(benchmark::State &state, bool live) {
  Bench &b = bench();
  std::vector<char> image(240);
  auto read = [&] {
    benchmark::DoNotOptimize(transfer(false, kSornBenchAddr, QXM_COM_HOLDING, 699, 120, image.data()));
  };
  countTransactions(state, b.sim, live, read);
}
void BM_SornRawWindowRead(benchmark::State &state) { rawWindowRead(state, false); }
void BM_SornRawWindowReadLive(benchmark::State &state) { rawWindowRead(state, true); }

void BM_SornBuildVFLOAT(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = sn::BuildVFLOAT(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

// The tick with a recording of 10, 1,000 and 65,000 samples held.
void BM_SornFloatListTickWithHistory(benchmark::State &state) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, 12);
  ticksWithHistory(state, b.sim, *sn::visuHistory(*b.r, 12), [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(12, panel, sn::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0));
  });
}

} // namespace

BENCHMARK(BM_SornFloatListTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornFloatListTickLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornFloatListTickWithHistory)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(65000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawWindowRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawWindowReadLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornFloatListStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornBuildVFLOAT)->Unit(benchmark::kMillisecond);
