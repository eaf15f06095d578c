// The Kiv logic, digital and analog I/O pages against the simulated Kiv device on loopback: one
// timer tick of each page through its callback (counter: Modbus transactions per tick, as the
// simulator counted them), the redraw of a history of 500 samples (32, 14 and 8 traces), the
// pages' writes with their access gate, and the headless build of the three panels.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "kiv_host_bench.h"

#include <qxm/kiv/panels/vanalog.h>
#include <qxm/kiv/panels/vdigital.h>
#include <qxm/kiv/panels/vlogic.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vanalog.h>
#include <qxm/kiv/visu/vdigital.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vlogic.h>
#include <qxm/ui/events.h>

namespace kv = qxm::kiv;

namespace {

struct Bench : KivBench<ModbusWire> {
  Bench() : KivBench("kiv") {
    for (int page : {7, 8, 9})
      kv::visuDisplayPanel(r, page);
  }
};
Bench &bench() { return sharedKiv<Bench>(); }

// One page: its timer, its history restarted now and then so it does not grow without end.
void tick(benchmark::State &state, int page, int timer) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, page);
  kv::visuHistory(b.r, page)->start();
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(kv::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (kv::visuGetNumSamples(b.r, page) > 1000)
      kv::visuHistory(b.r, page)->start();
  });
}

// The raw twin of tick: the requests of recorded ticks sent again through the same callbacks.
void replay(benchmark::State &state, int page, int timer) {
  Bench &b = bench();
  const int panel = kv::visuPanelOf(b.r, page);
  kv::visuHistory(b.r, page)->start();
  replayTicks<decltype(b.wire)>(state, b.sim,
                                [&] { kv::visuControlCallback(page, panel, timer, EVENT_TIMER_TICK, nullptr, 0, 0); });
}

void BM_KivLogicTick(benchmark::State &state) { tick(state, 9, kv::VLOGIC_ID_TIMER); }
void BM_KivReplayLogicTick(benchmark::State &state) { replay(state, 9, kv::VLOGIC_ID_TIMER); }
void BM_KivDigitalTick(benchmark::State &state) { tick(state, 8, kv::VDIGITAL_ID_TIMER); }
void BM_KivReplayDigitalTick(benchmark::State &state) { replay(state, 8, kv::VDIGITAL_ID_TIMER); }
void BM_KivAnalogTick(benchmark::State &state) { tick(state, 7, kv::VANALOG_ID_TIMER); }
void BM_KivReplayAnalogTick(benchmark::State &state) { replay(state, 7, kv::VANALOG_ID_TIMER); }

// A history of 500 samples copied from one reading, then shown again and again.
void redraw(benchmark::State &state, int page, int timer, void (*show)(kv::DeviceConfig *, int)) {
  Bench &b = bench();
  qxm::drivercore::History *h = kv::visuHistory(b.r, page);
  h->start();
  kv::visuControlCallback(page, kv::visuPanelOf(b.r, page), timer, EVENT_TIMER_TICK, nullptr, 0, 0);
  while (h->count() < 500) {
    char *s = nullptr;
    kv::visuAppendSample(b.r, page, &s);
    std::memcpy(s, h->record(0), h->recordSize());
  }
  for (auto _ : state)
    show(b.r, -1);
  state.counters["samples"] = h->count();
}

void BM_KivLogicRedraw500(benchmark::State &state) { redraw(state, 9, kv::VLOGIC_ID_TIMER, kv::vlogicVisuToPanel); }
void BM_KivDigitalRedraw500(benchmark::State &state) {
  redraw(state, 8, kv::VDIGITAL_ID_TIMER, kv::vdigitalVisuToPanel);
}
void BM_KivAnalogRedraw500(benchmark::State &state) { redraw(state, 7, kv::VANALOG_ID_TIMER, kv::vanalogVisuToPanel); }

// The pages' writes, each with the minimum its traffic allows: the access gate reads the
// security block and writes the login register (2) before every write behind a right.
template <class Write> void writes(benchmark::State &state, int minimum, Write write) {
  Bench &b = bench();
  countCalls(state, b.sim, "write failed", [&] { return write(b.r) >= 0; });
  state.counters["minimum"] = minimum;
}

// The bus bits: one register, no gate.
void BM_KivLogicBusBits(benchmark::State &state) { writes(state, 1, kv::vlogicSetBusValue); }
// The acknowledgement: the gate, then the two words at 3916.
void BM_KivLogicAcknowledge(benchmark::State &state) { writes(state, 3, kv::vlogicConfirmAlarms); }
// A path simulated: the gate, the simulation word, the state word.
void BM_KivLogicSimulation(benchmark::State &state) {
  writes(state, 4, [](kv::DeviceConfig *r) {
    r->visu.logicInputControl = kv::VLOGIC_LS2;
    return kv::vlogicSimuMode(r, 1);
  });
  kv::vlogicSimuMode(bench().r, 0);
}
// An output forced: the gate, the simulation word, the coil.
void BM_KivDigitalForcing(benchmark::State &state) {
  writes(state, 4, [](kv::DeviceConfig *r) {
    r->visu.digitalInputControl = kv::VDIGITAL_LED42;
    return kv::vdigitalSimuMode(r, 1);
  });
  kv::vdigitalSimuMode(bench().r, 0);
}
// An output value simulated: the gate, the simulation word, the output word.
void BM_KivAnalogSimulation(benchmark::State &state) {
  SetCtrlVal(kv::visuPanelOf(bench().r, 7), kv::VANALOG_IN11, 12.5);
  writes(state, 4, [](kv::DeviceConfig *r) {
    r->visu.analogInputControl = kv::VANALOG_IN11;
    return kv::vanalogSimuMode(r, 1);
  });
  bench().r->visu.analogInputControl = 0;
  kv::vanalogSimuMode(bench().r, 0);
}

template <int (*Build)(int)> void BM_KivBuild(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int p = Build(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

} // namespace

BENCHMARK(BM_KivLogicTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivReplayLogicTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivDigitalTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivReplayDigitalTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivAnalogTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivReplayAnalogTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivLogicRedraw500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivDigitalRedraw500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivAnalogRedraw500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivLogicBusBits)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivLogicAcknowledge)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivLogicSimulation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivDigitalForcing)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivAnalogSimulation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivBuild<kv::BuildVLOGIC>)->Name("BM_KivBuildVLOGIC")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivBuild<kv::BuildVDIGITAL>)->Name("BM_KivBuildVDIGITAL")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivBuild<kv::BuildVANALOG>)->Name("BM_KivBuildVANALOG")->Unit(benchmark::kMillisecond);
