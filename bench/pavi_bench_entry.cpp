// Entering Pavi devices as the host does when it loads a tree: N devices into an empty table,
// headless, their notebooks left for their first need; beside it the same with every device's
// notebook built, as entering was while the notebook was built with the device. Counters: the
// resident memory the first round added per device (later rounds reuse what the allocator
// kept), and the notebook's first opening of one of them.
#define QXM_BUILDING_DRIVER 1
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>
#include <qxm/pavi/core/device.h>
#include <qxm/pavi/core/config.h>
#include <qxm/pavi/visu/visu.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include "entry_bench.h"

#include <benchmark/benchmark.h>

namespace pv = qxm::pavi;

namespace {

void enter(int n) {
  for (int i = 1; i <= n; ++i) {
    char d[] = "Transmitter";
    deviceNewDevice(261, (i << 16) | (i % 247 + 1), 0, d);
  }
}

// The table emptied as a plug-in close leaves it, every panel discarded.
void clearTable() {
  pv::RecordTable &t = pv::PavisInfos();
  for (int i = 0; i < t.count(); ++i) {
    pv::configClose(t.at(i), 0);
    pv::visuClose(t.at(i), 0);
    pv::simuClose(t.at(i), 0);
  }
  t.clear();
}

struct Plugin {
  qxui::test::Driver ui;
  Plugin() {
    qxm::framework::resetDriverState();
    DeviceImports t{};
    deviceInit(NewPanel(0, "QX-Manager", 0, 0, 600, 800), 0, 12, &t);
  }
  ~Plugin() {
    clearTable();
    deviceClose();
  }
};

void enterRounds(benchmark::State &state, bool buildPages) {
  Plugin plugin;
  entrybench::rounds(state, clearTable, [&](int n) {
    enter(n);
    if (buildPages)
      for (int i = 0; i < pv::PavisInfos().count(); ++i)
        pv::configBuildPages(pv::PavisInfos().at(i));
  });
}

void BM_PaviEnterDevices(benchmark::State &state) { enterRounds(state, false); }
BENCHMARK(BM_PaviEnterDevices)->Arg(247)->Arg(1023)->Unit(benchmark::kMillisecond);

void BM_PaviEnterAndBuildNotebooks(benchmark::State &state) { enterRounds(state, true); }
BENCHMARK(BM_PaviEnterAndBuildNotebooks)->Arg(247)->Unit(benchmark::kMillisecond);

// The first look at one entered device's notebook: the pages built and the record shown.
void BM_PaviFirstOpening(benchmark::State &state) {
  Plugin plugin;
  for (auto _ : state) {
    state.PauseTiming();
    clearTable();
    enter(1);
    pv::DeviceConfig *r = pv::PavisInfos().at(0);
    state.ResumeTiming();
    pv::configDisplayPanel(r);
  }
}
BENCHMARK(BM_PaviFirstOpening)->Unit(benchmark::kMicrosecond);

} // namespace
