// The Sorn meters page against the simulated SornX on loopback (sorn_meters.prof with its
// protection switched off, so the gate reads the security block and passes): one timer tick
// through the page's callback beside raw libmodbus reads of the same registers, a count write
// of k ticked meters in r runs, and a reset. Counter: Modbus transactions per iteration, as the
// simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"

#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmeters.h>
#include <qxm/ui/events.h>

#include <vector>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_meters") {
    sim.command("set 3 hold 4399 23205"); // 0x5AA5: protection off
    sn::visuDisplayPanel(*r, 5);
    a = r->panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1));
  }
  int a = 0;
};
Bench &bench() { return sornShared<Bench>(); }

void BM_SornMetersTick(benchmark::State &state) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, 5);
  sn::visuHistory(*b.r, 5)->start();
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(5, panel, sn::VMETERS_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (sn::visuGetNumSamples(*b.r, 5) > 1000)
      sn::visuHistory(*b.r, 5)->start();
  });
}

// The raw reads a tick makes: the 64 count registers and the tariff.
void BM_SornRawMetersReads(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(128);
  countTransactions(state, b.sim, [&] {
    transfer(false, kSornBenchAddr, QXM_COM_HOLDING, 281, 64, image.data());
    transfer(false, kSornBenchAddr, QXM_COM_HOLDING, 345, 1, image.data());
  });
}

// A count write with the first range(0) meters ticked, every other one when range(1) is 1
// (k meters in k runs), else as one run.
void BM_SornMetersCountWrite(benchmark::State &state) {
  Bench &b = bench();
  const int k = static_cast<int>(state.range(0));
  const bool apart = state.range(1) != 0;
  countTransactions(state, b.sim, [&] {
    for (int n = 0; n < k; ++n)
      SetCtrlVal(b.a, sn::VMETERA.s[apart ? 2 * n : n], 1);
    benchmark::DoNotOptimize(sn::vmetersValuesToDevice(b.r));
  });
}

void BM_SornMetersReset(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] {
    SetCtrlVal(b.a, sn::VMETERA.r[0], 1);
    benchmark::DoNotOptimize(sn::vmetersResetValues(b.r));
  });
}

} // namespace

BENCHMARK(BM_SornMetersTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawMetersReads)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornMetersCountWrite)
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({4, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornMetersReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
