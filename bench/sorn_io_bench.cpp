// The Sorn digital and analog I/O pages against the simulated SornX on loopback
// (sorn_io_run.prof: protection off, the pages' coils and registers): one timer tick through
// each page's callback, an output of the digital page switched into simulation and out of it,
// and a forced value of the analog page, switched off again. Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"

#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vanalog.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/ui/events.h>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_io_run") {
    sn::visuDisplayPanel(*r, 8);
    sn::visuDisplayPanel(*r, 13);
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

// The raw twin of tick: the requests of recorded ticks sent again through the same callbacks.
void replay(benchmark::State &state, int page, int timer) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, page);
  sn::visuHistory(*b.r, page)->start();
  replayTicks<decltype(b.wire)>(state, b.sim,
                                [&] { sn::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0); });
}

void BM_SornDigitalTick(benchmark::State &state) { tick(state, 8, sn::VDIGITAL_ID_TIMER); }
void BM_SornReplayDigitalTick(benchmark::State &state) { replay(state, 8, sn::VDIGITAL_ID_TIMER); }
void BM_SornAnalogTick(benchmark::State &state) { tick(state, 13, sn::VANALOG_ID_TIMER); }
void BM_SornReplayAnalogTick(benchmark::State &state) { replay(state, 13, sn::VANALOG_ID_TIMER); }

// Position 4's output forced (the gate's read, the word, the coil), then released (the word).
void BM_SornDigitalSimulationOnOff(benchmark::State &state) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, 8);
  countTransactions(state, b.sim, [&] {
    sn::visuControlCallback(8, panel, sn::VDIGITAL_ID_IO4, EVENT_COMMIT, nullptr, 0, 0);
    SetCtrlVal(panel, sn::VDIGITAL_ID_SIMU, 0);
    sn::visuControlCallback(8, panel, sn::VDIGITAL_ID_SIMU, EVENT_COMMIT, nullptr, 0, 0);
  });
}

// Output 1 selected and forced to 5 mA (the gate's read, the word, the float), then the
// simulation switched off (the word).
void BM_SornAnalogForcedValueOnOff(benchmark::State &state) {
  Bench &b = bench();
  const int panel = sn::visuPanelOf(*b.r, 13);
  countTransactions(state, b.sim, [&] {
    sn::vanalogSetInputControl(*b.r, sn::VANALOG_ID_OUT1);
    SetCtrlVal(panel, sn::VANALOG_ID_OUT1, 5.0);
    sn::visuControlCallback(13, panel, sn::VANALOG_ID_OUT1, EVENT_COMMIT, nullptr, 0, 0);
    SetCtrlVal(panel, sn::VANALOG_ID_SIMU, 0);
    sn::visuControlCallback(13, panel, sn::VANALOG_ID_SIMU, EVENT_COMMIT, nullptr, 0, 0);
  });
}

} // namespace

BENCHMARK(BM_SornDigitalTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornReplayDigitalTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornAnalogTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornReplayAnalogTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornDigitalSimulationOnOff)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornAnalogForcedValueOnOff)->UseRealTime()->Unit(benchmark::kMicrosecond);
