// The Sorn measured-values and mean-values pages against the simulated 4LU SornX on loopback:
// one timer tick of each through the page's callback (read, append, complete, show: values,
// visibility, phasor diagram, lamps), a raw libmodbus read of the same registers in the same
// run (the measured-values pair also with the readings moving between ticks), one headless
// display of a sample, and the headless build of VMEAS. Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"

#include <qxm/sorn/panels/vmean.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmean.h>
#include <qxm/sorn/visu/vmeas.h>
#include <qxm/ui/events.h>

#include <vector>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_meas") {
    sn::visuDisplayPanel(*r, 1);
    sn::visuDisplayPanel(*r, 6);
    SetCtrlVal(sn::visuPanelOf(*r, 1), sn::VMEAS_ID_ANSCHL, 1);
  }
};
Bench &bench() { return sornShared<Bench>(); }

// live: the readings move between two ticks (countLiveTransactions).
void tick(benchmark::State &state, int page, int timer, bool live = false) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, page);
  sn::visuHistory(*b.r, page)->start();
  auto one = [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (sn::visuGetNumSamples(*b.r, page) > 1000)
      sn::visuHistory(*b.r, page)->start();
  };
  countTransactions(state, b.sim, live, one);
}

void raw(benchmark::State &state, int addr, int registers, bool live = false) {
  Bench &b = bench();
  std::vector<char> image(2u * static_cast<std::size_t>(registers));
  auto read = [&] {
    benchmark::DoNotOptimize(transfer(false, kSornBenchAddr, QXM_COM_HOLDING, addr, registers, image.data()));
  };
  countTransactions(state, b.sim, live, read);
}

void BM_SornMeasTick(benchmark::State &state) { tick(state, 1, sn::VMEAS_ID_TIMER); }
void BM_SornRawMeasRead(benchmark::State &state) { raw(state, 99, 104); }
// A second between two ticks: the phasor diagram meets new readings on every tick.
void BM_SornMeasTickLive(benchmark::State &state) { tick(state, 1, sn::VMEAS_ID_TIMER, true); }
void BM_SornRawMeasReadLive(benchmark::State &state) { raw(state, 99, 104, true); }
void BM_SornMeanTick(benchmark::State &state) { tick(state, 6, sn::VMEAN_ID_TIMER); }
void BM_SornRawMeanRead(benchmark::State &state) { raw(state, 899, 64); }

void BM_SornVmeasVisuToPanel(benchmark::State &state) {
  Bench &b = bench();
  if (sn::visuGetNumSamples(*b.r, 1) == 0)
    sn::vmeasGetValues(b.r);
  for (auto _ : state)
    benchmark::DoNotOptimize(sn::vmeasVisuToPanel(b.r, -1));
}

void BM_SornBuildVMEAS(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = sn::BuildVMEAS(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

} // namespace

BENCHMARK(BM_SornMeasTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawMeasRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornMeasTickLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawMeasReadLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornMeanTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawMeanRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornVmeasVisuToPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornBuildVMEAS)->Unit(benchmark::kMillisecond);
