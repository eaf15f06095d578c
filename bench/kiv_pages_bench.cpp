// The Kiv configuration pages and popups built headless one by one, the device-information and
// measurement pages shown and read back for a record, as every commit on them does, the
// recorder page filled, and the mean page's lists made and the record shown on it.
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/panels/comm.h>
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
BENCHMARK_CAPTURE(BM_KivBuildPage, CPW, kv::BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CEDITPW, kv::BuildCEDITPW)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CUSER, kv::BuildCUSER)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CCLOCK, kv::BuildCCLOCK)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CMODB, kv::BuildCMODB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CETHER, kv::BuildCETHER)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CFLOAT, kv::BuildCFLOAT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CMEAS, kv::BuildCMEAS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CMEAN, kv::BuildCMEAN)->Unit(benchmark::kMicrosecond);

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
    r->p.logic.flags[path] = 0x20;
  for (auto _ : state)
    kv::cdisturbSetConfigToPanel(r.get());
}
BENCHMARK(BM_KivDisturbShow)->Unit(benchmark::kMicrosecond);

// The measurement page shown and read back with a committed voltage, as a commit on it does
// (the analog outputs and limits shown again are stand-ins).
void BM_KivMeasShowAndReadBack(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cmeas = kv::BuildCMEAS(host);
  r->p.meas = kv::KivMeasBlock{2, 0x08, 5000, 20000, 100, 1000, 5, 120, 6, 8, 15};
  for (auto _ : state) {
    kv::cmeasSetConfigToPanel(r.get());
    kv::cmeasGetConfigFromPanel(r.get(), CMEAS_URPRIM);
  }
}
BENCHMARK(BM_KivMeasShowAndReadBack)->Unit(benchmark::kMicrosecond);

// The mean page: its 24 quantity lists filled (a four-wire device with two analog inputs: 53
// items each), and the record shown on it (the attribute lists rebuilt, every ring selected).
void BM_KivMeanLists(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cmean = kv::BuildCMEAN(host);
  r->p.meas.netForm = 4;
  r->p.ident.moduleType[0] = r->p.ident.moduleType[2] = 2;
  for (auto _ : state)
    kv::cmeanCreateMeasTypes(r.get());
}
BENCHMARK(BM_KivMeanLists)->Unit(benchmark::kMicrosecond);

void BM_KivMeanShow(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cmean = kv::BuildCMEAN(host);
  r->p.meas.netForm = 4;
  r->p.ident.moduleType[0] = r->p.ident.moduleType[2] = 2;
  for (kv::KivMeanGroup &g : r->p.mean.group) {
    for (int e = 0; e < 12; ++e) {
      g.type[e] = 1;
      g.offset[e] = static_cast<std::uint16_t>(34 + 2 * e);
      g.period[e] = 1;
    }
    g.interval = 60;
  }
  kv::cmeanCreateMeasTypes(r.get());
  for (auto _ : state)
    kv::cmeanSetConfigToPanel(r.get());
}
BENCHMARK(BM_KivMeanShow)->Unit(benchmark::kMicrosecond);

} // namespace
