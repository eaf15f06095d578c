// The free-values page of the Ostra driver against the simulated Ostra device on loopback:
// one timer tick (read, append, show the 60 rows), one START (configuration reads and the
// first reading), a raw libmodbus read of the same 120 registers in the same run, and the
// headless build of its panel; the limit page's tick with a recording held (its traces, drawn
// over the whole recording, grow by each reading's sample). Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "ostra_host_bench.h"
#include "visu_history_bench.h"

#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vmeters.h>

#include <vector>

namespace os = qxm::ostra;

namespace {

struct Bench : OstraBench<ModbusWire> {
  Bench() : OstraBench({0xC01, 0x501, 0x301, 0xA01}) {}
};

Bench &bench() { return shared<Bench>(); }

void BM_FreeValuesTick(benchmark::State &state) { visuTicks(state, bench(), 12); }

// The tick with a recording of 10, 1,000 and 65,000 samples held.
void BM_FreeValuesTickWithHistory(benchmark::State &state) {
  Bench &b = bench();
  ticksWithHistory(state, b.sim, *os::visuHistory(*b.r, 12),
                   [&] { benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(12))); });
}

// The limit page's tick (its traces drawn over the recording) with 10, 1,000 and 65,000
// samples held.
void BM_LimitTickWithHistory(benchmark::State &state) {
  Bench &b = bench();
  SetCtrlVal(b.r->panels[os::PNL_VLIMIT], VLIMIT_MEASVALS, 0);
  ticksWithHistory(state, b.sim, *os::visuHistory(*b.r, 10),
                   [&] { benchmark::DoNotOptimize(os::visuTick(*b.r, *os::visuPageOf(10))); });
}

void BM_FreeValuesStart(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(os::visuPageOf(12)->fn->startValues(*b.r)); });
}

void BM_RawWindowRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(240);
  countTransactions(state, b.sim,
                    [&] { benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1839, 120, image.data())); });
}

void BM_BuildVFLOAT(benchmark::State &state) { buildPanels<BuildVFLOAT>(state, bench()); }

// The meters page: one tick (35, 50 and 8 registers), the same three blocks read raw, a set of one free meter (both
// blocks read, then written), a reset of one internal line (one coil group), the panel with its three tab pages built
// headless.
void BM_MetersTick(benchmark::State &state) { visuTicks(state, bench(), 5); }

// The registers a meters tick requests, read raw through the same transfer call: the free
// meters (35 from 1540), the internal meters (50 from 1580) and the operating hours (8 from
// 1650), 3 transactions a tick as the simulator counts them for both.
void BM_RawMetersRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(256);
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1539, 35, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1579, 50, image.data() + 72));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1649, 8, image.data() + 172));
  });
}

void BM_MetersSet(benchmark::State &state) {
  Bench &b = bench();
  const int free = b.r->panels[os::PNL_VMETERFREE];
  os::csecureCheckAuthorized(*b.r, 16, 2, 0); // the login is held from here on
  countTransactions(state, b.sim, [&] {
    SetCtrlVal(free, VMETERFREE_SE6, 1);
    SetCtrlVal(free, VMETERFREE_E6HT, 12.5);
    benchmark::DoNotOptimize(os::vmetersValuesToDevice(*b.r));
  });
}

void BM_MetersReset(benchmark::State &state) {
  Bench &b = bench();
  const int internal = b.r->panels[os::PNL_VMETERINT];
  countTransactions(state, b.sim, [&] {
    SetCtrlVal(internal, VMETERINT_RPIN, 1);
    benchmark::DoNotOptimize(os::vmetersResetValues(*b.r));
  });
}

void BM_BuildVMETERS(benchmark::State &state) { buildPanels<BuildVMETERS>(state, bench()); }

// The harmonics page: one tick (32, 32 and 372 registers, reordering, six bar traces, two
// axis scalings), the same three blocks read raw, the panel with its tab pages built headless.
void BM_HarmonicsTick(benchmark::State &state) { visuTicks(state, bench(), 3); }

void BM_RawHarmonicsRead(benchmark::State &state) {
  Bench &b = bench();
  std::vector<char> image(888);
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 215, 32, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 1659, 32, image.data() + 64));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 249, 372, image.data() + 128));
  });
}

void BM_BuildVHARM(benchmark::State &state) { buildPanels<BuildVHARM>(state, bench()); }

BENCHMARK(BM_MetersTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawMetersRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MetersSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MetersReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVMETERS)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeValuesTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitTickWithHistory)->Arg(10)->Arg(1000)->Arg(65000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeValuesStart)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWindowRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVFLOAT)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarmonicsTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawHarmonicsRead)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVHARM)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
