// The Sorn float-map, LED and display pages headless: the two table pages built on their Sorn
// variants, the display block shown on its three pages (the parameter page and both tables
// redrawn), the float list filled, the LED page shown; the float map and LED blocks read from
// the simulated SornX (sorn_pages.prof) on loopback with their transactions counted.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"

#include <qxm/builder/engine.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cdisplay.h>
#include <qxm/sorn/pages/cled.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/cconf.h>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_pages") { sn::configInit(*r, 0); }
};
Bench &bench() { return sornShared<Bench>(); }

void build(benchmark::State &state, const qxm::builder::PanelSpec &spec) {
  bench();
  for (auto _ : state) {
    const int panel = qxm::builder::buildPanel(spec, 0, sn::panelCallbacks());
    benchmark::DoNotOptimize(panel);
    DiscardPanel(panel);
  }
}

void BM_SornBuildCDISPFULL(benchmark::State &state) { build(state, sn::cdispfullPanel()); }
void BM_SornBuildCDISPHARM(benchmark::State &state) { build(state, sn::cdispharmPanel()); }

// A benchmark whose page is not there measures nothing: it says so.
bool shown(benchmark::State &state, sn::SornPanelSlot slot) {
  if (bench().r->panel(slot) > 0)
    return true;
  state.SkipWithError("the notebook's page was not built");
  return false;
}

void BM_SornShowDisplayBlock(benchmark::State &state) {
  Bench &b = bench();
  if (!shown(state, sn::SLOT_CDISPPAR))
    return;
  for (auto _ : state)
    sn::cdisplaySetConfigToPanel(*b.r);
}

void BM_SornShowFloatList(benchmark::State &state) {
  Bench &b = bench();
  if (!shown(state, sn::SLOT_CFLOAT))
    return;
  for (auto _ : state)
    sn::cfloatSetConfigToPanel(*b.r);
}

void BM_SornShowLedPage(benchmark::State &state) {
  Bench &b = bench();
  if (!shown(state, sn::SLOT_CLED))
    return;
  for (auto _ : state)
    sn::cledSetConfigToPanel(*b.r);
}

void BM_SornReadFloatMapAndLeds(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(sn::cfloatReadData(*b.r));
    benchmark::DoNotOptimize(sn::cledReadData(*b.r));
  });
}

} // namespace

BENCHMARK(BM_SornBuildCDISPFULL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornBuildCDISPHARM)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornShowDisplayBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornShowFloatList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornShowLedPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornReadFloatMapAndLeds)->Unit(benchmark::kMicrosecond);
