// The mean-values page of the Ostra driver through the TCP plug-in against the simulated
// Ostra device on loopback: one timer tick (two blocks of 140 and 144 registers, appended,
// completed and shown on both tab pages) and one reset of a ticked maximum (both coil groups);
// the headless build of VMEAN with its two tab pages. Counter: Modbus transactions per
// iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "ostra_host_bench.h"

#include <qxm/ostra/visu/vmean.h>
#include <qxm/ostra/panels/vmean.h>

namespace os = qxm::ostra;

namespace {

struct Bench : OstraBench<PlimoHost> {
  Bench() : OstraBench({0x601}) { os::visuPageOf(6)->fn->startValues(*r); }
};

Bench &bench() { return shared<Bench>(); }

void BM_MeanValuesTick(benchmark::State &state) { visuTicks(state, bench(), 6); }
void BM_ReplayMeanValuesTick(benchmark::State &state) { replayVisuTicks(state, bench(), 6); }

// The reset alone: the device has no protection, so the gate's own security-block read and
// login-level write are counted apart from the two coil writes.
void BM_MeanValuesReset(benchmark::State &state) {
  Bench &b = bench();
  const int vals = b.r->panels[os::PNL_VMEANVALS];
  long gate = 0;
  const long before = b.count();
  for (auto _ : state) {
    SetCtrlVal(vals, VMEANVALS_RESMAX1, 1);
    benchmark::DoNotOptimize(os::vmeanResetValues(*b.r));
    gate += 2;
  }
  reportTransactions(state, b.count() - before - gate);
}

void BM_BuildVMEAN(benchmark::State &state) { buildPanels<BuildVMEAN>(state, bench()); }

BENCHMARK(BM_MeanValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayMeanValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeanValuesReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildVMEAN)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
