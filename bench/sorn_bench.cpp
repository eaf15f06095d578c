// The whole parameter-set read and write of the Sorn device core through the TCP plug-in
// against the simulated SornX on loopback, and a raw libmodbus loop on a connection of its own
// that reads and writes the same blocks against the same simulator in the same run; a gated trim save; the popups built
// headless. Counter: Modbus transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "raw_modbus_bench.h"
#include "sorn_host_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/core/config.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/pages/cmeters.h>
#include <qxm/sorn/pages/ctrim.h>
#include <qxm/sorn/pages/climit.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/clogic.h>
#include <qxm/sorn/panels/cmodb.h>
#include <qxm/sorn/panels/cpw.h>
#include <qxm/sorn/panels/ctrim.h>
#include <qxm/sorn/panels/cuser.h>

#include <cstring>
#include <vector>

namespace sn = qxm::sorn;

namespace {

// The blocks of the SornX read and write, in their order: one request each.
constexpr int kReadBlocks[][2] = {{20, 6},    {1, 33},    {34, 40},   {4100, 4},  {4400, 33}, {4000, 18}, {4160, 28},
                                  {5000, 48}, {250, 32},  {4020, 20}, {4040, 20}, {4120, 5},  {4125, 5},  {4130, 5},
                                  {4135, 5},  {4200, 40}, {5140, 17}, {5100, 34}, {4440, 30}};
constexpr int kWriteReads[][2] = {{20, 6}, {1, 33}, {4400, 33}};
constexpr int kWriteBlocks[][2] = {{34, 40},   {4000, 18}, {4160, 28}, {5000, 48}, {250, 32},
                                   {4020, 20}, {4040, 20}, {4120, 5},  {4125, 5},  {4130, 5},
                                   {4135, 5},  {4200, 40}, {5140, 17}, {5100, 34}, {4440, 30}};

using Bench = SornBenchOver<PlimoHost>;

Bench &bench() { return sornShared<Bench>(); }

void BM_SornReadParameterSet(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(deviceGetParsData(kSornBenchAddr)); });
}

void BM_SornWriteParameterSet(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(sn::configWriteParsToDevice(*b.r)); });
}

void BM_SornReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] {
    deviceGetParsData(kSornBenchAddr);
    sn::configWriteParsToDevice(*b.r);
  });
}

// The same blocks straight through libmodbus, read into and written from one image (the
// blocks are numbered from 1, the requests from 0).
void BM_SornRawLoopReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  RawModbus bus(state, b.sim.port(), 3);
  if (!bus)
    return;
  std::vector<std::uint16_t> image(65536);
  countTransactions(state, b.sim, [&] {
    for (const auto &r : kReadBlocks)
      bus.read(r[0] - 1, r[1], image.data() + r[0]);
    for (const auto &r : kWriteReads)
      bus.read(r[0] - 1, r[1], image.data() + r[0]);
    for (const auto &w : kWriteBlocks)
      bus.write(w[0] - 1, w[1], image.data() + w[0]);
  });
}

// The parameter buffer round trip the host's file save and load make.
void BM_SornBufferRoundTrip(benchmark::State &state) {
  Bench &b = bench();
  std::vector<std::uint8_t> buffer(sn::kBufferBytes);
  for (auto _ : state) {
    sn::configSetParsToBuffer(*b.r, buffer.data());
    sn::configGetParsFromBuffer(*b.r, buffer.data(), sn::tableVersions);
    benchmark::DoNotOptimize(buffer.data());
  }
}

// The notebook with its pages built headless and discarded; the device page alone.
void BM_SornBuildCCONF(benchmark::State &state) {
  bench();
  for (auto _ : state)
    DiscardPanel(sn::BuildCCONF(0));
}
void BM_SornBuildCDEVINFO(benchmark::State &state) {
  bench();
  for (auto _ : state)
    DiscardPanel(sn::BuildCDEVINFO(0));
}
// A fresh record's notebook shown (built, relabelled, filled) and closed again.
void BM_SornDisplayNotebook(benchmark::State &state) {
  Bench &b = bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(sn::configDisplayPanel(*b.r));
    sn::configClose(*b.r, 1);
  }
}

// The input page and both meter pages filled from the record on the open notebook (their
// lists rebuilt each time), with five meters in use.
void BM_SornPageToPanel(benchmark::State &state, void (*show)(sn::DeviceConfig &)) {
  Bench &b = bench();
  const sn::SornMetersPars kept = b.r->p.meters;
  for (int i = 0; i < 5; ++i)
    b.r->p.meters.meterType[i] = static_cast<std::uint16_t>(0x10D + i);
  if (sn::configDisplayPanel(*b.r) < 0 || b.r->panel(sn::SLOT_CMEAS) <= 0 || b.r->panel(sn::SLOT_CMETERS) <= 0)
    state.SkipWithError("no notebook");
  for (auto _ : state)
    show(*b.r);
  sn::configClose(*b.r, 1);
  b.r->p.meters = kept;
}

// The popups built headless and discarded.
void BM_SornBuildPopup(benchmark::State &state, int (*build)(int)) {
  bench();
  for (auto _ : state)
    DiscardPanel(build(0));
}

// The logic page built headless and discarded (its schematic decoded each time); the limit
// page's quantity menu built anew, as before every popup.
void BM_SornBuildCLOGIC(benchmark::State &state) {
  bench();
  for (auto _ : state)
    DiscardPanel(sn::BuildCLOGIC(0));
}
void BM_SornLimitMenu(benchmark::State &state) {
  Bench &b = bench();
  // Every word has a text, so the whole menu is built.
  auto &imports = qxm::framework::DeviceImportsTable;
  const auto kept = imports.GetLanguageString;
  imports.GetLanguageString = [](int, char *text) {
    std::strcpy(text, "Word");
    return 0;
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(sn::climitInitMenu(*b.r));
  sn::climitDiscardMenu(*b.r);
  imports.GetLanguageString = kept;
}

// A gated write with protection off: the gate's one block read, then the trim's one write.
void BM_SornGatedTrimSave(benchmark::State &state) {
  Bench &b = bench();
  const std::uint8_t kept = b.r->p.hw.modules[1];
  b.r->p.hw.modules[1] = 0x42; // an analog input
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(sn::ctrimSecureSaveGainOfs(*b.r, 1)); });
  b.r->p.hw.modules[1] = kept;
}

BENCHMARK_CAPTURE(BM_SornBuildPopup, CPW, BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornBuildPopup, CUSER, BuildCUSER)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornBuildPopup, CMODB, BuildCMODB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornBuildPopup, CTRIM, BuildCTRIM)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornBuildPopup, CLOGICT, sn::BuildCLOGICT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornBuildPopup, CLOGICOUT, sn::BuildCLOGICOUT)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornBuildCLOGIC)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornLimitMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornGatedTrimSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornBuildCCONF)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornBuildCDEVINFO)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornDisplayNotebook)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornPageToPanel, cmeasSetConfigToPanel, sn::cmeasSetConfigToPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SornPageToPanel, cmetersSetConfigToPanel, sn::cmetersSetConfigToPanel)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SornReadParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornWriteParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornRawLoopReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornBufferRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
