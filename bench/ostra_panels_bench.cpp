// Building the Ostra configuration notebook CCONF with all its pages, the device-information
// page CDEVINFO alone, the login and user-rights popups and the LED display's table pages,
// and showing the display block on its pages, headless against the UI model. Time per build
// or show. And the mean-value page's fill, which runs after every commit on that page:
// twelve quantity rings from up to 210 candidates each, on a device with the harmonics and
// IMS firmware. The limit page's quantity menu, rebuilt at every double click in the limit
// table and every language update (up to 159 items, one validity test per candidate), on
// such a device with all twelve means configured, and the fill of its 64-cell table.
#define QXM_BUILDING_DRIVER 1
#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/pages/cdisplay.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/pages/clogic.h>
#include <qxm/ostra/pages/cmean.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdisplay.h>
#include <qxm/ostra/panels/climit.h>
#include <qxm/ostra/panels/clogic.h>
#include <qxm/ostra/panels/cmean.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/cuser.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "driver_words_bench.h"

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

// The LED display's table pages, cell by cell; "calls" is the UI calls of one build.
template <int (*Build)(int), const qxm::builder::PanelSpec &(*Spec)()> void BM_BuildTablePage(benchmark::State &state) {
  {
    qxui::test::Driver ui;
    qxm::builder::RecordingFacade rec;
    qxm::builder::buildPanel(Spec(), 0, qxm::ostra::panelCallbacks(), rec);
    state.counters["calls"] = static_cast<double>(rec.log.size());
  }
  buildEach(state, Build, false);
}

// The display block shown on its three pages: the parameter page and both tables redrawn.
void BM_ShowDisplayPages(benchmark::State &state) {
  qxui::test::Driver ui;
  auto r = std::make_unique<qxm::ostra::DeviceConfig>();
  qxm::ostra::cdisplaySetDefaultValue(*r);
  r->p.meas.netzform = 4;
  r->panels[qxm::ostra::PNL_CDISPPAR] = BuildCDISPPAR(0);
  r->panels[qxm::ostra::PNL_CDISPFULL] = BuildCDISPFULL(0);
  r->panels[qxm::ostra::PNL_CDISPHARM] = BuildCDISPHARM(0);
  for (auto _ : state)
    qxm::ostra::cdisplaySetConfigToPanel(*r);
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

// A device with harmonics and IMS, twelve configured means, every limit in use, and a host
// whose language gives every word.
std::unique_ptr<qxm::ostra::DeviceConfig> limitDevice() {
  startDriverWithWords();
  auto r = std::make_unique<qxm::ostra::DeviceConfig>();
  r->p.hw.cu = qxm::core::versionMEAS_IMS;
  r->p.meas = qxm::ostra::cmeasDefaultValues;
  for (int n = 0; n < 12; ++n)
    r->p.mean.meanTypes[n] = static_cast<std::uint16_t>(256 + n);
  for (int n = 0; n < 16; ++n) {
    r->p.limits.quantity[n] = static_cast<std::uint16_t>(256 + 4 + n % 3);
    r->p.limits.onValue[n] = 100.0f + static_cast<float>(n);
  }
  return r;
}

void BM_ClimitInitMenu(benchmark::State &state) {
  qxui::test::Driver ui;
  auto r = limitDevice();
  int result = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(result = qxm::ostra::climitInitMenu(*r));
  int items = r->limitMenu.noneItem > 0;
  for (const auto &group : r->limitMenu.items)
    for (int id : group)
      items += id > 0;
  for (int entry : r->limitMenu.entry)
    items += entry > 0;
  state.counters["items"] = items;
  if (result <= 0)
    state.SkipWithError("menu not built");
  qxm::ostra::climitDiscardMenu(*r);
}

void BM_ClimitSetConfigToPanel(benchmark::State &state) {
  qxui::test::Driver ui;
  auto r = limitDevice();
  r->panels[qxm::ostra::PNL_CLIMIT] = BuildCLIMIT(0);
  for (auto _ : state)
    qxm::ostra::climitSetConfigToPanel(*r);
}

// The logic page: 128 controls, 89 picture uses decoded from picture text (the 600 x 460
// background among them); and showing a logic block on it.
void BM_BuildCLOGIC(benchmark::State &state) { buildEach(state, BuildCLOGIC, false); }

void BM_ClogicSetConfigToPanel(benchmark::State &state) {
  qxui::test::Driver ui;
  auto r = std::make_unique<qxm::ostra::DeviceConfig>();
  qxm::ostra::clogicSetDefaultValue(*r);
  r->p.logic.input[4] = 26;
  r->p.logic.switches = 0x0137;
  r->p.logic.dout[1] = 3;
  r->panels[qxm::ostra::PNL_CLOGIC] = BuildCLOGIC(0);
  for (auto _ : state)
    qxm::ostra::clogicSetConfigToPanel(*r);
  DiscardPanel(r->panels[qxm::ostra::PNL_CLOGIC]);
}

BENCHMARK(BM_BuildCCONF)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCLOGIC)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClogicSetConfigToPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTablePage<BuildCDISPFULL, qxm::ostra::cdispfullPanel>)
    ->Name("BM_BuildCDISPFULL")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTablePage<BuildCDISPHARM, qxm::ostra::cdispharmPanel>)
    ->Name("BM_BuildCDISPHARM")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowDisplayPages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCDEVINFO)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCUSER)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CmeanSetConfigToPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClimitInitMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClimitSetConfigToPanel)->Unit(benchmark::kMicrosecond);

} // namespace
