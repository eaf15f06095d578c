// The Sorn limit and logic pages against the simulated SornX on loopback (sorn_run.prof: three
// limits in use, the logic block): one timer tick through each page's callback (the limit page
// with and without its measured values), START of each, and raw libmodbus reads of the same
// registers in the same run; and both ticks with a recording of 10, 1,000 and 65,000 samples
// held (both add a reading's sample to the traces they drew). Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"
#include "visu_history_bench.h"

#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vlimit.h>
#include <qxm/sorn/visu/vlogic.h>
#include <qxm/ui/events.h>

#include <vector>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_run") {
    sn::visuDisplayPanel(*r, 10);
    sn::visuDisplayPanel(*r, 9);
  }
};
Bench &bench() { return sornShared<Bench>(); }

void tick(benchmark::State &state, int page, int timer) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, page);
  sn::visuHistory(*b.r, page)->start();
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (sn::visuGetNumSamples(*b.r, page) > 1000)
      sn::visuHistory(*b.r, page)->start();
  });
}

void BM_SornLimitTick(benchmark::State &state) {
  SetCtrlVal(sn::visuPanelOf(*bench().r, 10), sn::VLIMIT_ID_MEASVALS, static_cast<int>(state.range(0)));
  tick(state, 10, sn::VLIMIT_ID_TIMER);
}

void BM_SornLogicTick(benchmark::State &state) { tick(state, 9, sn::VLOGIC_ID_TIMER); }

void BM_SornLimitStart(benchmark::State &state) {
  Bench &b = bench();
  SetCtrlVal(sn::visuPanelOf(*b.r, 10), sn::VLIMIT_ID_MEASVALS, 0);
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(sn::vlimitStartValues(b.r)); });
}

void BM_SornLogicStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(sn::vlogicStartValues(b.r)); });
}

void tickWithHistory(benchmark::State &state, int page, int timer) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, page);
  ticksWithHistory(state, b.sim, *sn::visuHistory(*b.r, page), [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0));
  });
}

void BM_SornLogicTickWithHistory(benchmark::State &state) { tickWithHistory(state, 9, sn::VLOGIC_ID_TIMER); }

void BM_SornLimitTickWithHistory(benchmark::State &state) {
  SetCtrlVal(sn::visuPanelOf(*bench().r, 10), sn::VLIMIT_ID_MEASVALS, 0);
  tickWithHistory(state, 10, sn::VLIMIT_ID_TIMER);
}

// The raw reads a tick makes: the state word (and three floats with the measured values); the
// logic block and the simulation word.
void BM_SornRawLimitReads(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(16);
  const int values = static_cast<int>(state.range(0));
  countTransactions(state, b.sim, [&] {
    transfer(false, kSornBenchAddr, QXM_COM_HOLDING, 1529, 1, image.data());
    for (int addr : {99, 115, 125})
      if (values)
        transfer(false, kSornBenchAddr, QXM_COM_HOLDING, addr, 2, image.data());
  });
}

void BM_SornRawLogicReads(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(16);
  countTransactions(state, b.sim, [&] {
    transfer(false, kSornBenchAddr, QXM_COM_HOLDING, 3917, 7, image.data());
    transfer(false, kSornBenchAddr, QXM_COM_HOLDING, 5300, 2, image.data());
  });
}

} // namespace

BENCHMARK(BM_SornLimitTick)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawLimitReads)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLogicTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornRawLogicReads)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLimitStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLogicStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLogicTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLimitTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
