// Building the Ostra configuration notebook CCONF with all its pages (the stand-in pages
// count as they stand; each page that lands adds its own build), the device-information
// page CDEVINFO alone, and the login and user-rights popups, headless against the UI model.
// Time per build.
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/cuser.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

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

BENCHMARK(BM_BuildCCONF)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCDEVINFO)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCUSER)->Unit(benchmark::kMicrosecond);

} // namespace
