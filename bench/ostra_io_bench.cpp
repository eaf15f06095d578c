// The Ostra I/O positions of a fully fitted digital device (the simulator's digital option)
// through the TCP plug-in on loopback: one read and one write of every fitted position per
// iteration (counter: Modbus transactions per iteration); and the notebook's build of all
// eleven controls with one show of every position, headless.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/page/cmodule.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

namespace os = qxm::ostra;

namespace {

struct Bench {
  qxui::test::Driver ui;
  bustest::Devsim sim{{"--device", "5=ostra_digital"}};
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
    deviceDispParPanel(0);
    r = os::ostraRecordAt(0);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_IoReadWriteAllPositions(benchmark::State &state) {
  Bench &b = bench();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::cmoduleReadData(*b.r, -1));
    benchmark::DoNotOptimize(os::cmoduleWriteData(*b.r, -1));
  }
  reportTransactions(state, b.count() - before);
}

void BM_IoCreateAndShowAllControls(benchmark::State &state) {
  Bench &b = bench();
  for (auto _ : state) {
    os::cmoduleDiscardIO(*b.r, -1);
    benchmark::DoNotOptimize(os::cmoduleCreateIo(*b.r, -1));
    benchmark::DoNotOptimize(os::cmoduleSetConfigToPanel(*b.r, -1));
  }
}

BENCHMARK(BM_IoReadWriteAllPositions)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IoCreateAndShowAllControls)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
