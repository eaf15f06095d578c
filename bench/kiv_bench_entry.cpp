// Entering Kiv devices as the host does when it loads a tree: N devices into an empty table,
// headless, their pages left for their first need; beside it the same with every device's
// pages built. Counters: the resident memory the first round added per device (later rounds
// reuse what the allocator kept), and the notebook's first opening of one of them.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/file.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include "entry_bench.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kv = qxm::kiv;

namespace {

void enter(int n) {
  for (int i = 1; i <= n; ++i) {
    char d[] = "Feeder";
    deviceNewDevice(3, (i << 16) | (i % 247 + 1), 0, d);
  }
}

// The table emptied as a plug-in close leaves it, every panel discarded.
void clearTable() {
  for (int i = 0; i < kv::kivTable().count(); ++i)
    kv::configClose(kv::kivTable().at(i), 0);
  kv::kivReset();
}

void BM_KivEnterDevices(benchmark::State &state) {
  qxui::test::Driver ui;
  qxm::framework::resetDriverState();
  DeviceImports t{};
  deviceInit(0, 0, 12, &t);
  entrybench::rounds(state, clearTable, enter);
  clearTable();
  deviceClose();
}
BENCHMARK(BM_KivEnterDevices)->Arg(247)->Arg(1023)->Unit(benchmark::kMillisecond);

// Entering N devices and building every one's pages, as a write of the whole bus does for
// devices never opened (each write takes its set from the pages): what entering cost while the
// pages were built with the device.
void BM_KivEnterAndBuildPages(benchmark::State &state) {
  qxui::test::Driver ui;
  qxm::framework::resetDriverState();
  DeviceImports t{};
  deviceInit(0, 0, 12, &t);
  entrybench::rounds(state, clearTable, [](int n) {
    enter(n);
    for (int i = 0; i < kv::kivTable().count(); ++i)
      kv::configBuildPages(kv::kivTable().at(i));
  });
  clearTable();
  deviceClose();
}
BENCHMARK(BM_KivEnterAndBuildPages)->Arg(247)->Unit(benchmark::kMillisecond);

// Entering N devices and saving every one as the system's save does (each device's set taken
// through the driver's export into its file buffer): the pages a device never opened gets for
// the take go again, so the memory per device is about that of entering alone. The headless
// driver's event log (every discarded control's event), which the program does not keep, is
// emptied after each device.
void BM_KivEnterAndSave(benchmark::State &state) {
  qxui::test::Driver ui;
  qxm::framework::resetDriverState();
  DeviceImports t{};
  deviceInit(0, 0, 12, &t);
  std::vector<char> file(kv::kFullSetBytes);
  entrybench::rounds(state, clearTable, [&](int n) {
    enter(n);
    for (int i = 0; i < kv::kivTable().count(); ++i) {
      deviceSetDevice(kv::kivTable().at(i)->fullAddr);
      deviceGetParsFromPanel(1, QXM_PARAM_SET, file.data(), QXM_FILE_DATA_VERSION);
      ui.takeLog();
    }
  });
  clearTable();
  deviceClose();
}
BENCHMARK(BM_KivEnterAndSave)->Arg(247)->Unit(benchmark::kMillisecond);

// The first look at one entered device's notebook: the pages built and the record shown.
void BM_KivFirstOpening(benchmark::State &state) {
  qxui::test::Driver ui;
  qxm::framework::resetDriverState();
  DeviceImports t{};
  deviceInit(0, 0, 12, &t);
  for (auto _ : state) {
    state.PauseTiming();
    clearTable();
    enter(1);
    kv::DeviceConfig *r = kv::kivTable().at(0);
    state.ResumeTiming();
    kv::configDisplayPanel(r);
  }
  clearTable();
  deviceClose();
}
BENCHMARK(BM_KivFirstOpening)->Unit(benchmark::kMicrosecond);

} // namespace
