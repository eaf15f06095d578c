// The measured-values, min/max and 16-bit register pages of the Ostra driver against the
// simulated Ostra device on loopback: one timer tick of each page (read, append, show), a
// min/max reset (one coil write), a raw libmodbus loop reading the same two blocks as a
// measured-values tick, and the headless builds of the three panels. Counter: Modbus
// transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "modbus_host.h"
#include "sim_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/core/vmeas.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/panels/vreg16.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <vector>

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
    for (int page : {0x101, 0x201, 0xB01})
      deviceDispParPanel(page);
    r = os::ostraRecordAt(0);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void tick(benchmark::State &state, int type) {
  Bench &b = bench();
  os::visuHistory(*b.r, type)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(type)));
    if (os::visuGetNumSamples(*b.r, type) > 1000)
      os::visuHistory(*b.r, type)->start();
  }
  reportTransactions(state, b.count() - before);
}

void BM_MeasuredValuesTick(benchmark::State &state) { tick(state, 1); }
void BM_MinMaxTick(benchmark::State &state) { tick(state, 2); }
void BM_Reg16Tick(benchmark::State &state) { tick(state, 11); }

void BM_RawMeasuredValuesBlocks(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(236);
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 99, 110, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 231, 2, image.data() + 220));
  }
  reportTransactions(state, b.count() - before);
}

void BM_MinMaxReset(benchmark::State &state) {
  Bench &b = bench();
  const int panel = b.r->panels[os::PNL_VMINMAX];
  const long before = b.count();
  for (auto _ : state) {
    SetCtrlVal(panel, VMINMAX_FRES, 1);
    benchmark::DoNotOptimize(os::vminmaxResetValues(*b.r));
  }
  // Each reset also reads the security block at the access gate.
  reportTransactions(state, b.count() - before);
}

template <int (*Build)(int)> void BM_Build(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = Build(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

BENCHMARK(BM_MeasuredValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawMeasuredValuesBlocks)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinMaxTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reg16Tick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinMaxReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build<BuildVMEAS>)->Name("BM_BuildVMEAS")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build<BuildVMINMAX>)->Name("BM_BuildVMINMAX")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build<BuildVREG16>)->Name("BM_BuildVREG16")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
