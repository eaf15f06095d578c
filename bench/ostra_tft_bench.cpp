// The TFT display's two blocks (15 settings registers, 3,200 page registers) read and written
// by the Ostra core against the simulated full-option Ostra device on loopback, beside a raw
// libmodbus loop reading the same registers in 125-register frames; the page table panel built
// headless, and the table rebuilt with 100 pages in one row (101 columns). Counter: Modbus
// transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "modbus_host.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/core/page/ctftdisp.h>
#include <qxm/ostra/panels/ctftpages.h>
#include <qxm/ui/testdriver.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
    os::ostraRecordAt(0)->p.hw.options |= os::kOptTft;
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_TftRead(benchmark::State &state) {
  Bench &b = bench();
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(os::ctftdispReadData(*os::ostraRecordAt(0)));
  reportTransactions(state, b.count() - before);
}

void BM_TftWrite(benchmark::State &state) {
  Bench &b = bench();
  const long before = b.count();
  for (auto _ : state)
    benchmark::DoNotOptimize(os::ctftdispWriteData(*os::ostraRecordAt(0)));
  reportTransactions(state, b.count() - before);
}

void BM_RawLoopTftRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(2 * 3215);
  const long before = b.count();
  for (auto _ : state) {
    transfer(false, 5, QXM_COM_HOLDING, 9999, 15, image.data());
    transfer(false, 5, QXM_COM_HOLDING, 10099, 3200, image.data() + 30);
  }
  reportTransactions(state, b.count() - before);
}

void BM_BuildCTFTPAGES(benchmark::State &state) {
  bench(); // its headless UI layer
  for (auto _ : state) {
    const int panel = BuildCTFTPAGES(0);
    benchmark::DoNotOptimize(panel);
    DiscardPanel(panel);
  }
}

// 100 pages in one row: 101 columns, one row; every cell text and colour set.
void BM_TftMatrixHundredPagesInOneRow(benchmark::State &state) {
  bench();
  auto r = std::make_unique<os::DeviceConfig>();
  r->panels[os::PNL_CTFTPAGES] = BuildCTFTPAGES(0);
  for (os::TftPage &p : r->p.tftPages) {
    os::ctftdispSetEmptyStandardPage(p);
    os::ctftdispSetArrayValue(p, 0, 1, 2, 3);
  }
  for (auto _ : state)
    os::ctftdispSetMatrixToPanel(*r);
  DiscardPanel(r->panels[os::PNL_CTFTPAGES]);
}

} // namespace

BENCHMARK(BM_TftRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TftWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLoopTftRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCTFTPAGES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TftMatrixHundredPagesInOneRow)->Unit(benchmark::kMicrosecond);
