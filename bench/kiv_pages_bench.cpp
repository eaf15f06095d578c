// The Kiv configuration pages built headless one by one, the device-information page shown
// and read back for a record, as every commit on the page does, the recorder page filled, and
// the logic and display pages taken and shown as each of their commits does.
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace kv = qxm::kiv;

namespace {

// One page's builder, run headless under a parent and discarded between the runs.
void BM_KivBuildPage(benchmark::State &state, int (*build)(int)) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  for (auto _ : state) {
    const int p = build(host);
    benchmark::DoNotOptimize(p);
    state.PauseTiming();
    DiscardPanel(p);
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_KivBuildPage, CDEVINFO, kv::BuildCDEVINFO)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CDISTURB, kv::BuildCDISTURB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CLOGIC, kv::BuildCLOGIC)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CDISPLAY, kv::BuildCDISPLAY)->Unit(benchmark::kMicrosecond);

void BM_KivDevInfoShowAndReadBack(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cdevinfo = kv::BuildCDEVINFO(host);
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x0B, 0x0C, 3, 1, 0xF3, 0, 0, 0};
  std::memcpy(static_cast<void *>(&r->p.ident), ident, sizeof ident);
  for (auto _ : state) {
    kv::cdevinfoSetModuleInfoToPanel(r.get());
    kv::cdevinfoGetModuleInfoFromPanel(r.get(), -1);
  }
}
BENCHMARK(BM_KivDevInfoShowAndReadBack)->Unit(benchmark::kMicrosecond);

// The recorder page filled from a record, as every shown set and every commit on it does.
void BM_KivDisturbShow(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cdisturb = kv::BuildCDISTURB(host);
  for (int path = 0; path < 32; path += 3)
    r->p.logic.follow[path] = kv::kFollowDist;
  for (auto _ : state)
    kv::cdisturbSetConfigToPanel(r.get());
}
BENCHMARK(BM_KivDisturbShow)->Unit(benchmark::kMicrosecond);

// A commit on the logic page: the selected path taken, the block repaired, the page shown
// again with its source lists.
void BM_KivLogicCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  kv::configSetDefaultPars(r.get(), nullptr);
  r->notebook.clogic = kv::BuildCLOGIC(host);
  kv::clogicSetConfigToPanel(r.get());
  for (auto _ : state) {
    kv::clogicGetConfigFromPanel(r.get(), CLOGIC_ONSTR);
    kv::clogicSetConfigToPanel(r.get());
  }
}
BENCHMARK(BM_KivLogicCommit)->Unit(benchmark::kMicrosecond);

// A commit on the display page: the settings taken and checked, the lists rebuilt.
void BM_KivDisplayCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  kv::configSetDefaultPars(r.get(), nullptr);
  r->notebook.display[0] = kv::BuildCDISPLAY(host);
  kv::cdisplaySetConfigToPanel(r.get(), 1);
  for (auto _ : state) {
    kv::cdisplayGetConfigFromPanel(r.get(), CDISPLAY_BRIGHT);
    kv::cdisplaySetConfigToPanel(r.get(), 1);
  }
}
BENCHMARK(BM_KivDisplayCommit)->Unit(benchmark::kMicrosecond);

} // namespace
