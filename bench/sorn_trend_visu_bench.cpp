// The Sorn logic and limit pages' timer ticks against the simulated SornX on loopback
// (sorn_run.prof) with a recording of 10, 1,000 and 65,000 samples held: the logic page adds a
// reading's sample to the traces it drew, the limit page still draws its trace over the whole
// recording. Counter: Modbus transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"
#include "visu_history_bench.h"

#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/ui/events.h>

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
  ticksWithHistory(state, b.sim, *sn::visuHistory(*b.r, page), [&] {
    benchmark::DoNotOptimize(sn::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0));
  });
}

void BM_SornLogicTickWithHistory(benchmark::State &state) { tick(state, 9, sn::VLOGIC_ID_TIMER); }

void BM_SornLimitTickWithHistory(benchmark::State &state) {
  SetCtrlVal(sn::visuPanelOf(*bench().r, 10), sn::VLIMIT_ID_MEASVALS, 0);
  tick(state, 10, sn::VLIMIT_ID_TIMER);
}

} // namespace

BENCHMARK(BM_SornLogicTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLimitTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
