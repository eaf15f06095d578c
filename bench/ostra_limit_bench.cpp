// The limit-values and logger-state pages of the Ostra driver against the simulated Ostra
// device on loopback: a limit tick without and with the measured values, a logger-state tick,
// a logger command, and the headless builds of their panels. Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "ostra_host_bench.h"

#include <qxm/ostra/pages/clogger.h>
#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/visu/vlimit.h>
#include <qxm/ostra/visu/vlogstat.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vlogstat.h>

namespace os = qxm::ostra;

namespace {

struct Bench : OstraBench<ModbusWire> {
  Bench() : OstraBench({0xA01, 0xE01}) {}
};

Bench &bench() { return shared<Bench>(); }

void limitTick(benchmark::State &state, int measVals) {
  Bench &b = bench();
  SetCtrlVal(b.r->panels[os::PNL_VLIMIT], VLIMIT_MEASVALS, measVals);
  visuTicks(state, b, 10);
}

void replayLimitTick(benchmark::State &state, int measVals) {
  Bench &b = bench();
  SetCtrlVal(b.r->panels[os::PNL_VLIMIT], VLIMIT_MEASVALS, measVals);
  replayVisuTicks(state, b, 10);
}

void BM_LimitTick(benchmark::State &state) { limitTick(state, 0); }
void BM_LimitTickMeasuredValues(benchmark::State &state) { limitTick(state, 1); }
void BM_ReplayLimitTick(benchmark::State &state) { replayLimitTick(state, 0); }
void BM_ReplayLimitTickMeasuredValues(benchmark::State &state) { replayLimitTick(state, 1); }

void BM_LoggerStateTick(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(os::vlogstatGetValues(*b.r)); });
}
void BM_ReplayLoggerStateTick(benchmark::State &state) {
  Bench &b = bench();
  replayTicks<decltype(b.wire)>(state, b.sim, [&] { os::vlogstatGetValues(*b.r); });
}

// Stopping partition 3: the gate's reads, then one coil write.
void BM_LoggerCommand(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(os::cloggerStopLoggers(*b.r, 4)); });
}

template <int (*Build)(int)> void build(benchmark::State &state) { buildPanels<Build>(state, bench()); }

BENCHMARK(BM_LimitTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitTickMeasuredValues)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoggerStateTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayLimitTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayLimitTickMeasuredValues)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayLoggerStateTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoggerCommand)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVLIMIT>)->Name("BM_BuildVLIMIT")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVLOGSTAT>)->Name("BM_BuildVLOGSTAT")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
