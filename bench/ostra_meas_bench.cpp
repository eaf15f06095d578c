// The measured-values, min/max and 16-bit register pages of the Ostra driver against the
// simulated Ostra device on loopback: one timer tick of each page (read, append, show), a
// min/max reset (one coil write), a raw libmodbus loop reading the same two blocks as a
// measured-values tick (both also with the readings moving between ticks), and the headless
// builds of the three panels. Counter: Modbus transactions per iteration, as the simulator
// counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "ostra_host_bench.h"

#include <qxm/ostra/visu/vmeas.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/panels/vreg16.h>

#include <vector>

namespace os = qxm::ostra;

namespace {

struct Bench : OstraBench<ModbusWire> {
  Bench() : OstraBench({0x101, 0x201, 0xB01}) {}
};

Bench &bench() { return shared<Bench>(); }

void BM_MeasuredValuesTick(benchmark::State &state) { visuTicks(state, bench(), 1); }
void BM_MinMaxTick(benchmark::State &state) { visuTicks(state, bench(), 2); }
void BM_Reg16Tick(benchmark::State &state) { visuTicks(state, bench(), 11); }
void BM_ReplayMinMaxTick(benchmark::State &state) { replayVisuTicks(state, bench(), 2); }
void BM_ReplayReg16Tick(benchmark::State &state) { replayVisuTicks(state, bench(), 11); }

void rawMeasuredValuesBlocks(benchmark::State &state, bool live) {
  Bench &b = bench();
  std::vector<char> image(236);
  auto read = [&] {
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 99, 110, image.data()));
    benchmark::DoNotOptimize(transfer(false, 5, QXM_COM_HOLDING, 231, 2, image.data() + 220));
  };
  countTransactions(state, b.sim, live, read);
}
void BM_RawMeasuredValuesBlocks(benchmark::State &state) { rawMeasuredValuesBlocks(state, false); }
// A second between two ticks: the phasor diagram meets new readings on every tick.
void BM_MeasuredValuesTickLive(benchmark::State &state) { visuTicks(state, bench(), 1, true); }
void BM_RawMeasuredValuesBlocksLive(benchmark::State &state) { rawMeasuredValuesBlocks(state, true); }

// Each reset also reads the security block at the access gate.
void BM_MinMaxReset(benchmark::State &state) {
  Bench &b = bench();
  const int panel = b.r->panels[os::PNL_VMINMAX];
  countTransactions(state, b.sim, [&] {
    SetCtrlVal(panel, VMINMAX_FRES, 1);
    benchmark::DoNotOptimize(os::vminmaxResetValues(*b.r));
  });
}

template <int (*Build)(int)> void BM_Build(benchmark::State &state) { buildPanels<Build>(state, bench()); }

BENCHMARK(BM_MeasuredValuesTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawMeasuredValuesBlocks)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasuredValuesTickLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawMeasuredValuesBlocksLive)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinMaxTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reg16Tick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayMinMaxTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayReg16Tick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinMaxReset)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build<BuildVMEAS>)->Name("BM_BuildVMEAS")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build<BuildVMINMAX>)->Name("BM_BuildVMINMAX")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build<BuildVREG16>)->Name("BM_BuildVREG16")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
