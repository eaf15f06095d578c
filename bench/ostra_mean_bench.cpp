// The mean-values page of the Ostra driver through the TCP plug-in against the simulated
// Ostra device on loopback: one timer tick (two blocks of 140 and 144 registers, appended,
// completed and shown on both tab pages) and one reset of a ticked maximum (both coil groups);
// the headless build of VMEAN with its two tab pages. Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/vmean.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

namespace os = qxm::ostra;

namespace {

struct Bench {
  qxui::test::Driver ui;
  bustest::Devsim sim{{"--device", "5=ostra"}};
  PlimoHost host{sim.port()};
  os::DeviceConfig *r = nullptr;
  Bench() {
    qxm::framework::resetDriverState();
    os::ostraReset();
    DeviceImports t = PlimoHost::imports();
    deviceInit(0, 0, 12, &t);
    char d[] = "Bench";
    deviceNewDevice(4, 0x10005, 0, d);
    deviceSetDevice(0x10005);
    deviceGetParsData(0x10005);
    deviceDispParPanel(0x601);
    r = os::ostraRecordAt(0);
    os::visuPageOf(6)->fn->startValues(*r);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_MeanValuesTick(benchmark::State &state) {
  Bench &b = bench();
  os::visuHistory(*b.r, 6)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(6)));
    if (os::visuGetNumSamples(*b.r, 6) > 1000)
      os::visuHistory(*b.r, 6)->start();
  }
  reportTransactions(state, b.count() - before);
}

// The reset alone: the device has no protection, so the gate's own security-block read and
// login-level write are counted apart from the two coil writes.
void BM_MeanValuesReset(benchmark::State &state) {
  Bench &b = bench();
  const int vals = b.r->panels[os::PNL_VMEANVALS];
  long gate = 0;
  const long before = b.count();
  for (auto _ : state) {
    SetCtrlVal(vals, VMEANVALS_RESMAX1, 1);
    benchmark::DoNotOptimize(os::vmeanResetValues(*b.r));
    gate += 2;
  }
  reportTransactions(state, b.count() - before - gate);
}

void BM_BuildVMEAN(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = BuildVMEAN(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

BENCHMARK(BM_MeanValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeanValuesReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVMEAN)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
