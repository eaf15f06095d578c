// Building the Ostra configuration notebook CCONF with all its pages (the stand-in pages
// count as they stand; each page that lands adds its own build) and the device-information
// page CDEVINFO alone, headless against the UI model. Time per build. And the mean-value
// page's fill, which runs after every commit on that page: twelve quantity rings from up to
// 210 candidates each, on a device with the harmonics and IMS firmware.
#include <qxm/ostra/core/page/cmean.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cmean.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BuildCCONF(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  for (auto _ : state) {
    const int panel = BuildCCONF(host);
    if (panel < 0) {
      state.SkipWithError("build failed");
      break;
    }
    DiscardPanel(panel);
  }
}

void BM_BuildCDEVINFO(benchmark::State &state) {
  qxui::test::Driver ui;
  for (auto _ : state) {
    const int panel = BuildCDEVINFO(0);
    if (panel < 0) {
      state.SkipWithError("build failed");
      break;
    }
    DiscardPanel(panel);
  }
}

void BM_CmeanSetConfigToPanel(benchmark::State &state) {
  qxui::test::Driver ui;
  auto r = std::make_unique<qxm::ostra::DeviceConfig>();
  r->p.hw.cu = qxm::core::versionMEAS_IMS; // harmonics and IMS
  r->p.meas = qxm::ostra::cmeasDefaultValues;
  r->p.mean = qxm::ostra::cmeanDefaultValues;
  r->panels[qxm::ostra::PNL_CMEAN] = BuildCMEAN(0);
  int items = 0;
  for (auto _ : state)
    qxm::ostra::cmeanSetConfigToPanel(*r);
  GetNumListItems(r->panels[qxm::ostra::PNL_CMEAN], CMEAN_MEAN11, &items);
  state.counters["items_per_ring"] = items;
}

BENCHMARK(BM_BuildCCONF)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCDEVINFO)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CmeanSetConfigToPanel)->Unit(benchmark::kMicrosecond);

} // namespace
