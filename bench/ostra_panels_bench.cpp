// Building the Ostra configuration notebook CCONF with all its pages (the stand-in pages
// count as they stand; each page that lands adds its own build), the device-information
// page CDEVINFO alone, and the login and user-rights popups, headless against the UI model.
// Time per build. And the mean-value page's fill, which runs after every commit on that page:
// twelve quantity rings from up to 210 candidates each, on a device with the harmonics and
// IMS firmware.
#include <qxm/ostra/core/page/cmean.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cmean.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/cuser.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds and discards the panel once per iteration; parent 0 builds it top-level.
void buildEach(benchmark::State &state, int (*build)(int), bool withParent) {
  qxui::test::Driver ui;
  const int host = withParent ? NewPanel(0, "Host", 0, 0, 1000, 1900) : 0;
  for (auto _ : state) {
    const int panel = build(host);
    if (panel < 0) {
      state.SkipWithError("build failed");
      break;
    }
    DiscardPanel(panel);
  }
}

void BM_BuildCCONF(benchmark::State &state) { buildEach(state, BuildCCONF, true); }
void BM_BuildCDEVINFO(benchmark::State &state) { buildEach(state, BuildCDEVINFO, false); }
void BM_BuildCPW(benchmark::State &state) { buildEach(state, BuildCPW, true); }
void BM_BuildCUSER(benchmark::State &state) { buildEach(state, BuildCUSER, true); }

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
BENCHMARK(BM_BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCUSER)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CmeanSetConfigToPanel)->Unit(benchmark::kMicrosecond);

} // namespace
