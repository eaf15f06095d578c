// The Kiv harmonics and harmonic-maxima pages against the simulated Kiv device on loopback: one
// timer tick of each page through its callback (the reads, the append and the drawing of the
// bars), the harmonics tick also on a device without the Modbus image, the reset of the maxima
// (its access gate included), and the headless builds of VHARM with its three tab pages and of
// VHARMMAX. Counters: Modbus transactions per iteration, as the simulator counted them, and the
// plots a tick leaves on the page's two graphs.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "kiv_host_bench.h"
#include "kiv_page_bench.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/panels/vharmmax.h>
#include <qxm/kiv/visu/vharmmax.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <string>
#include <vector>

namespace kv = qxm::kiv;

namespace {

struct Bench : KivBench<ModbusWire> {
  Bench() : KivBench("kiv") {
    kv::visuDisplayPanel(r, 3);
    kv::visuDisplayPanel(r, 4);
  }
};
Bench &bench() { return sharedKiv<Bench>(); }

std::size_t plots(int panel, int graph) {
  const qxui::Control *c = qxui::findControl(panel, graph, nullptr);
  const qxui::GraphData *g = c ? c->as<qxui::GraphData>() : nullptr;
  return g ? g->plots.size() : 0;
}

void restart(kv::DeviceConfig *r, int page) { kv::visuHistory(r, page)->start(); }

// The harmonics tick; firmware is the device's version word (293: the Modbus image, 292: none).
void harmTick(benchmark::State &state, int firmware) {
  Bench &b = bench();
  b.sim.command("set 5 hold 6 " + std::to_string(firmware));
  kv::cdevinfoReadFirmwareVersions(b.r);
  tickPage(state, b, 3, kv::VHARM_ID_TIMER, [](auto &r) { restart(r, 3); });
  state.counters["plots"] = static_cast<double>(plots(b.r->notebook.slot[kv::VHARM_TAB2], kv::VHARMU_GRAPHU) +
                                                plots(b.r->notebook.slot[kv::VHARM_TAB3], kv::VHARMI_GRAPHI));
  b.sim.command("set 5 hold 6 293");
  kv::cdevinfoReadFirmwareVersions(b.r);
}

void BM_KivHarmTick(benchmark::State &state) { harmTick(state, 293); }
void BM_KivHarmTickWithoutModbusImage(benchmark::State &state) { harmTick(state, 292); }

void BM_KivHarmMaxTick(benchmark::State &state) {
  Bench &b = bench();
  tickPage(state, b, 4, kv::VHARMMAX_ID_TIMER, [](auto &r) { restart(r, 4); });
  const int panel = kv::visuPanelOf(b.r, 4);
  state.counters["plots"] =
      static_cast<double>(plots(panel, kv::VHARMMAX_ID_GRAPHU) + plots(panel, kv::VHARMMAX_ID_GRAPHI));
}

// The blocks the two ticks read (the harmonics with the Modbus image), raw through the same
// transfer call, for the ratio of a tick to its reads.
void BM_KivRawHarmReads(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(2 * (7 + 294 + 32));
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 189, 7, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 199, 294, image.data() + 14));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 989, 32, image.data() + 602));
  });
}

void BM_KivRawHarmMaxRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(2 * 315);
  countTransactions(state, b.sim,
                    [&] { benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 669, 315, image.data())); });
}

void BM_KivHarmMaxReset(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::vharmmaxResetValues(b.r)); });
}

void BM_KivBuildVHARM(benchmark::State &state) { buildPanel(state, bench(), kv::BuildVHARM); }
void BM_KivBuildVHARMMAX(benchmark::State &state) { buildPanel(state, bench(), kv::BuildVHARMMAX); }

} // namespace

BENCHMARK(BM_KivHarmTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivHarmTickWithoutModbusImage)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivHarmMaxTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRawHarmReads)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRawHarmMaxRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivHarmMaxReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuildVHARM)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivBuildVHARMMAX)->Unit(benchmark::kMillisecond);
