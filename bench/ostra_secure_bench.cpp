// The Ostra access gate with the protection off against the simulated device on loopback
// (counter: Modbus transactions per call, as the simulator counted them), the whole
// parameter write behind it, and the login and user-rights popups built headless.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "modbus_host.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/page/csecure.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/cuser.h>
#include <qxm/ui/testdriver.h>

#include <benchmark/benchmark.h>

namespace os = qxm::ostra;

namespace {

struct Bench {
  qxui::test::Driver ui;
  bustest::Devsim sim{{"--device", "5=ostra"}};
  Bench() {
    gBus = modbus_new_tcp("127.0.0.1", sim.port());
    modbus_connect(gBus);
    qxm::framework::resetDriverState();
    os::ostraReset();
    DeviceImports t = modbusHost();
    deviceInit(0, 0, 12, &t);
    char d[] = "Bench";
    deviceNewDevice(4, 0x10005, 0, d);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

// The gate as the parameter write calls it (rights 37, flags 2): read the block, write the level.
void BM_OstraGateProtectionOff(benchmark::State &state) {
  Bench &b = bench();
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(os::csecureCheckAuthorized(r, 37, 2, 0));
  reportTransactions(state, b.count() - before);
}

void BM_BuildCPW(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 1000, 1900);
  for (auto _ : state) {
    const int panel = BuildCPW(host);
    if (panel < 0) {
      state.SkipWithError("build failed");
      break;
    }
    DiscardPanel(panel);
  }
}

void BM_BuildCUSER(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 1000, 1900);
  for (auto _ : state) {
    const int panel = BuildCUSER(host);
    if (panel < 0) {
      state.SkipWithError("build failed");
      break;
    }
    DiscardPanel(panel);
  }
}

// The builds first: the gate's simulator and test driver stay for the rest of the run.
BENCHMARK(BM_BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCUSER)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraGateProtectionOff)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
