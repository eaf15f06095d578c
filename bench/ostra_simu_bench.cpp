// The logic, digital I/O and analog output pages of the Ostra driver against the simulated
// Ostra device on loopback: one timer tick of each, a logic bus value, a logic, a digital and
// an analog output simulation, an alarm confirmation, and the headless builds of their panels.
// Counter: Modbus transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "ostra_host_bench.h"

#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/visu/vanalog.h>
#include <qxm/ostra/visu/vdigital.h>
#include <qxm/ostra/visu/vlogic.h>
#include <qxm/ostra/panels/vanalog.h>
#include <qxm/ostra/panels/vdigital.h>
#include <qxm/ostra/panels/vlogic.h>

namespace os = qxm::ostra;

namespace {

struct Bench : OstraBench<ModbusWire> {
  Bench() : OstraBench({0x901, 0x801, 0xD01}) {
    os::csecureCheckAuthorized(*r, 512 | 1024, 2, 0); // the login is held from here on
  }
};

Bench &bench() { return shared<Bench>(); }

void BM_LogicTick(benchmark::State &state) { visuTicks(state, bench(), 9); }
void BM_DigitalTick(benchmark::State &state) { visuTicks(state, bench(), 8); }
void BM_AnalogTick(benchmark::State &state) { visuTicks(state, bench(), 13); }
void BM_ReplayLogicTick(benchmark::State &state) { replayVisuTicks(state, bench(), 9); }
void BM_ReplayDigitalTick(benchmark::State &state) { replayVisuTicks(state, bench(), 8); }
void BM_ReplayAnalogTick(benchmark::State &state) { replayVisuTicks(state, bench(), 13); }

template <class F> void writes(benchmark::State &state, F f) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(f(*b.r)); });
}

void BM_LogicBusValue(benchmark::State &state) { writes(state, os::vlogicSetBusValue); }

void BM_LogicSimulation(benchmark::State &state) {
  writes(state, [](os::DeviceConfig &r) {
    r.visu.logicSimuControl = VLOGIC_OUT2;
    return os::vlogicSimuMode(r, 1);
  });
}

void BM_LogicConfirmation(benchmark::State &state) {
  Bench &b = bench();
  os::visuHistory(*b.r, 9)->start();
  os::visuTick(*b.r, *os::visuPageOf(9)); // a sample to confirm on
  writes(state, os::vlogicConfirmAlarms);
}

void BM_DigitalSimulation(benchmark::State &state) {
  writes(state, [](os::DeviceConfig &r) {
    r.visu.digitalSimuControl = VDIGITAL_IO1;
    return os::vdigitalSimuMode(r, 1);
  });
}

void BM_AnalogSimulation(benchmark::State &state) {
  writes(state, [](os::DeviceConfig &r) {
    r.visu.analogPendingControl = VANALOG_OUT8;
    SetCtrlVal(r.panels[os::PNL_VANALOG], VANALOG_OUT8, -12.5);
    return os::vanalogSimuMode(r, 1);
  });
}

template <int (*Build)(int)> void build(benchmark::State &state) { buildPanels<Build>(state, bench()); }

BENCHMARK(BM_LogicTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DigitalTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalogTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayLogicTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayDigitalTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayAnalogTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicBusValue)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicSimulation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicConfirmation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DigitalSimulation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalogSimulation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVLOGIC>)->Name("BM_BuildVLOGIC")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVDIGITAL>)->Name("BM_BuildVDIGITAL")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(build<BuildVANALOG>)->Name("BM_BuildVANALOG")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
