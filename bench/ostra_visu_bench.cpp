// The free-values page of the Ostra driver against the simulated Ostra device on loopback:
// one timer tick (read, append, show the 60 rows), one START (configuration reads and the
// first reading), a raw libmodbus read of the same 120 registers in the same run, and the
// headless build of its panel. Counter: Modbus transactions per iteration, as the simulator
// counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "modbus_host.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/page/csecure.h>
#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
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
    deviceDispParPanel(0xC01);
    deviceDispParPanel(0x501);
    deviceDispParPanel(0x301);
    r = os::ostraRecordAt(0);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_FreeValuesTick(benchmark::State &state) {
  Bench &b = bench();
  os::visuHistory(*b.r, 12)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(12)));
    if (os::visuGetNumSamples(*b.r, 12) > 1000)
      os::visuHistory(*b.r, 12)->start();
  }
  reportTransactions(state, b.count() - before);
}

void BM_FreeValuesStart(benchmark::State &state) {
  Bench &b = bench();
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(os::visuPageOf(12)->fn->startValues(*b.r));
  reportTransactions(state, b.count() - before);
}

void BM_RawWindowRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(240);
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1839, 120, image.data()));
  reportTransactions(state, b.count() - before);
}

void BM_BuildVFLOAT(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = BuildVFLOAT(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

// The meters page: one tick (35, 50 and 8 registers), a set of one free meter (both blocks
// read, then written), a reset of one internal line (one coil group), the panel with its
// three tab pages built headless.
void BM_MetersTick(benchmark::State &state) {
  Bench &b = bench();
  os::visuHistory(*b.r, 5)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(5)));
    if (os::visuGetNumSamples(*b.r, 5) > 1000)
      os::visuHistory(*b.r, 5)->start();
  }
  reportTransactions(state, b.count() - before);
}

void BM_MetersSet(benchmark::State &state) {
  Bench &b = bench();
  const int free = b.r->panels[os::PNL_VMETERFREE];
  os::csecureCheckAuthorized(*b.r, 16, 2, 0); // the login is held from here on
  const long before = b.count();
  for (auto _ : state) {
    SetCtrlVal(free, VMETERFREE_SE6, 1);
    SetCtrlVal(free, VMETERFREE_E6HT, 12.5);
    benchmark::DoNotOptimize(os::vmetersValuesToDevice(*b.r));
  }
  reportTransactions(state, b.count() - before);
}

void BM_MetersReset(benchmark::State &state) {
  Bench &b = bench();
  const int internal = b.r->panels[os::PNL_VMETERINT];
  const long before = b.count();
  for (auto _ : state) {
    SetCtrlVal(internal, VMETERINT_RPIN, 1);
    benchmark::DoNotOptimize(os::vmetersResetValues(*b.r));
  }
  reportTransactions(state, b.count() - before);
}

void BM_BuildVMETERS(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = BuildVMETERS(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

// The harmonics page: one tick (32, 32 and 372 registers, reordering, six bar traces, two
// axis scalings), the same three blocks read raw, the panel with its tab pages built headless.
void BM_HarmonicsTick(benchmark::State &state) {
  Bench &b = bench();
  os::visuHistory(*b.r, 3)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(3)));
    if (os::visuGetNumSamples(*b.r, 3) > 1000)
      os::visuHistory(*b.r, 3)->start();
  }
  reportTransactions(state, b.count() - before);
}

void BM_RawHarmonicsRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(888);
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 215, 32, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1659, 32, image.data() + 64));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 249, 372, image.data() + 128));
  }
  reportTransactions(state, b.count() - before);
}

void BM_BuildVHARM(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = BuildVHARM(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

BENCHMARK(BM_MetersTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MetersSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MetersReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVMETERS)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeValuesStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWindowRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVFLOAT)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarmonicsTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawHarmonicsRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVHARM)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
