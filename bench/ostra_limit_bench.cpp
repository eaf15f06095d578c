// The limit-values and logger-state pages of the Ostra driver against the simulated Ostra
// device on loopback: a limit tick without and with the measured values, a logger-state tick,
// a logger command, and the headless builds of their panels. Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "modbus_host.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/page/clogger.h>
#include <qxm/ostra/core/page/csecure.h>
#include <qxm/ostra/core/vlimit.h>
#include <qxm/ostra/core/vlogstat.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vlogstat.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

namespace os = qxm::ostra;

namespace {

struct Bench {
  qxui::test::Driver ui;
  bustest::Devsim sim{{"--device", "5=ostra"}};
  os::DeviceConfig *r = nullptr;
  Bench() {
    gBus = modbus_new_tcp("127.0.0.1", sim.port());
    modbus_connect(gBus);
    qxm::framework::resetDriverState();
    os::ostraReset();
    DeviceImports t = modbusHost();
    deviceInit(0, 0, 12, &t);
    char d[] = "Bench";
    deviceNewDevice(4, 0x10005, 0, d);
    deviceSetDevice(0x10005);
    deviceGetParsData(0x10005);
    deviceDispParPanel(0xA01);
    deviceDispParPanel(0xE01);
    r = os::ostraRecordAt(0);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void limitTick(benchmark::State &state, int measVals) {
  Bench &b = bench();
  SetCtrlVal(b.r->panels[os::PNL_VLIMIT], VLIMIT_MEASVALS, measVals);
  os::visuHistory(*b.r, 10)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(10)));
    if (os::visuGetNumSamples(*b.r, 10) > 1000)
      os::visuHistory(*b.r, 10)->start();
  }
  reportTransactions(state, b.count() - before);
}

void BM_LimitTick(benchmark::State &state) { limitTick(state, 0); }
void BM_LimitTickMeasuredValues(benchmark::State &state) { limitTick(state, 1); }

void BM_LoggerStateTick(benchmark::State &state) {
  Bench &b = bench();
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(os::vlogstatGetValues(*b.r));
  reportTransactions(state, b.count() - before);
}

// Stopping partition 3: the gate's reads, then one coil write.
void BM_LoggerCommand(benchmark::State &state) {
  Bench &b = bench();
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(os::cloggerStopLoggers(*b.r, 4));
  reportTransactions(state, b.count() - before);
}

template <int (*Build)(int)> void build(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = Build(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

BENCHMARK(BM_LimitTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitTickMeasuredValues)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoggerStateTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoggerCommand)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVLIMIT>)->Name("BM_BuildVLIMIT")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVLOGSTAT>)->Name("BM_BuildVLOGSTAT")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
