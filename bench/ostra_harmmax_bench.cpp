// The harmonic-maxima page of the Ostra driver against the simulated Ostra device on loopback:
// one timer tick (40, 48 and 372 registers, reordering, six bar traces, two axis scalings,
// the values with their dates), one reset (the two coil ranges, the device asks no login),
// the same three blocks read raw with libmodbus, and the panel with its tab pages built
// headless. Counter: Modbus transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "modbus_host.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/vharmmax.h>
#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vharmmax.h>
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
    deviceDispParPanel(0x401);
    r = os::ostraRecordAt(0);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_HarmonicMaximaTick(benchmark::State &state) {
  Bench &b = bench();
  os::visuHistory(*b.r, 4)->start();
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(4)));
    if (os::visuGetNumSamples(*b.r, 4) > 1000)
      os::visuHistory(*b.r, 4)->start();
  }
  reportTransactions(state, b.count() - before);
}

void BM_RawHarmonicMaximaRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(940);
  const long before = b.count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 809, 40, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 3929, 48, image.data() + 80));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 849, 372, image.data() + 176));
  }
  reportTransactions(state, b.count() - before);
}

void BM_HarmonicMaximaReset(benchmark::State &state) {
  Bench &b = bench();
  const int u = b.r->panels[os::PNL_VHMAXU];
  const long before = b.count();
  for (auto _ : state) {
    SetCtrlVal(u, VHMAXU_RESET, 1);
    benchmark::DoNotOptimize(os::vharmmaxResetValues(*b.r));
  }
  reportTransactions(state, b.count() - before);
}

void BM_BuildVHARMMAX(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = BuildVHARMMAX(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

BENCHMARK(BM_HarmonicMaximaTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawHarmonicMaximaRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarmonicMaximaReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVHARMMAX)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
