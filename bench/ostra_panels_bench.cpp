// Building the Ostra configuration notebook CCONF with all its pages (the stand-in pages
// count as they stand; each page that lands adds its own build), the device-information
// page CDEVINFO and the LED display's table pages alone, and showing the display block on its
// pages, headless against the UI model. Time per build or show.
#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/ostra/core/page/cdisplay.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdisplay.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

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

// The LED display's table pages, cell by cell; "calls" is the UI calls of one build.
template <int (*Build)(int), const qxm::builder::PanelSpec &(*Spec)()> void BM_BuildTablePage(benchmark::State &state) {
  qxui::test::Driver ui;
  {
    qxm::builder::RecordingFacade rec;
    qxm::builder::buildPanel(Spec(), 0, qxm::ostra::panelCallbacks(), rec);
    state.counters["calls"] = static_cast<double>(rec.log.size());
  }
  for (auto _ : state) {
    const int panel = Build(0);
    if (panel < 0) {
      state.SkipWithError("build failed");
      break;
    }
    DiscardPanel(panel);
  }
}

// The display block shown on its three pages: the parameter page and both tables redrawn.
void BM_ShowDisplayPages(benchmark::State &state) {
  qxui::test::Driver ui;
  qxm::ostra::DeviceConfig r;
  qxm::ostra::cdisplaySetDefaultValue(r);
  r.p.meas.netzform = 4;
  r.panels[qxm::ostra::PNL_CDISPPAR] = BuildCDISPPAR(0);
  r.panels[qxm::ostra::PNL_CDISPFULL] = BuildCDISPFULL(0);
  r.panels[qxm::ostra::PNL_CDISPHARM] = BuildCDISPHARM(0);
  for (auto _ : state)
    qxm::ostra::cdisplaySetConfigToPanel(r);
}

BENCHMARK(BM_BuildCCONF)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTablePage<BuildCDISPFULL, qxm::ostra::cdispfullPanel>)
    ->Name("BM_BuildCDISPFULL")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTablePage<BuildCDISPHARM, qxm::ostra::cdispharmPanel>)
    ->Name("BM_BuildCDISPHARM")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowDisplayPages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCDEVINFO)->Unit(benchmark::kMicrosecond);

} // namespace
