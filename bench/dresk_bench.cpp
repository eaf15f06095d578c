// The display unit's parameter read and write and one controller action, through the
// driver core and the TCP plug-in against a simulated unit on loopback, beside a raw
// libmodbus loop that reads and writes the same registers. Counters: Modbus transactions
// per iteration as the simulator counted them. The visualisation: transactions of one tick
// for a highest controller address of 5 and 32, the redraw of 32 rows over 1,000 and 5,000
// samples (headless, and painted by the offscreen Qt view where it is built) and building
// the window.
#define QXM_BUILDING_DRIVER 1
#include <benchmark/benchmark.h>

#include <modbus/modbus.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "child.h"
#include "qxm/abi/device.h"
#include "qxm/dresk/core/dresk.h"
#include "qxm/dresk/visu/visu.h"
#include "qxm/ui/events.h"
#include "qxm/ui/ui.h"
#include <qxm/framework/wrap.h>
#ifdef QXM_BENCH_QT
#include "qxm/ui/qtview.h"

#include <QCoreApplication>
#endif
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "raw_modbus_bench.h"

using namespace bustest;

const qxm::framework::DriverBackend &qxmDriverBackend() { return qxm::dresk::dreskBackend(); }

namespace {

constexpr int kUnit = 5;

struct Bench {
  Devsim sim{{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device", "5=dresk"}};
  PlimoHost host{sim.port()};
  Bench() {
    DeviceImports t = PlimoHost::imports();
    deviceInit(0, 0, -1, &t);
    char name[] = "BENCH";
    deviceNewDevice(2, kUnit, 0, name);
    deviceSetDevice(kUnit);
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_DriverReadParameterSet(benchmark::State &state) {
  countCalls(state, bench().sim, "read failed", [&] { return deviceGetParsData(kUnit) == 0; });
}
BENCHMARK(BM_DriverReadParameterSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DriverWriteParameterSet(benchmark::State &state) {
  countCalls(state, bench().sim, "write failed", [&] { return deviceSetParsData(kUnit) == 0; });
}
BENCHMARK(BM_DriverWriteParameterSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DriverReadPlusWrite(benchmark::State &state) {
  countCalls(state, bench().sim, "transfer failed",
             [&] { return deviceGetParsData(kUnit) == 0 && deviceSetParsData(kUnit) == 0; });
}
BENCHMARK(BM_DriverReadPlusWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DriverAction(benchmark::State &state) {
  countCalls(state, bench().sim, "action failed", [&] { return deviceAction(kUnit, 4, 0) == 0; });
}
BENCHMARK(BM_DriverAction)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same 67 registers read and 65 written with libmodbus on one open connection.
void BM_RawLibmodbusReadPlusWrite(benchmark::State &state) {
  Bench &b = bench();
  RawModbus bus(state, b.sim.port(), kUnit);
  if (!bus)
    return;
  uint16_t regs[67] = {};
  countCalls(state, b.sim, "transfer failed",
             [&] { return bus.read(4096, 67, regs) && bus.write(4098, 65, regs + 2); });
}
BENCHMARK(BM_RawLibmodbusReadPlusWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One tick's read and store for the highest listed address A (the list 1, 2, A): the
// request of 10 A registers as the interface splits it.
void BM_VisuTickTransactions(benchmark::State &state) {
  Bench &b = bench();
  const int a = static_cast<int>(state.range(0));
  b.sim.command("set 5 hold 222 3");
  b.sim.command("set 5 hold 223 " + std::to_string(1 | 2 << 8) + " " + std::to_string(a));
  qxm::dresk::DeviceConfig &r = *qxm::dresk::table().findRecord(kUnit);
  if (qxm::dresk::StartMeasure(r, qxm::dresk::visuPanelOf(r), kUnit, 1) != 0) {
    state.SkipWithError("start failed");
    return;
  }
  countTransactions(state, b.sim, [&] {
    if (r.visu.numSamples >= qxm::dresk::kMaxSamples - 1) {
      state.PauseTiming();
      r.visu.store.setCount(0);
      r.visu.numSamples = 0;
      state.ResumeTiming();
    }
    if (qxm::dresk::visuGetValues(kUnit, r) != 0)
      state.SkipWithError("tick failed");
    ++r.visu.numSamples;
  });
  qxm::dresk::StopMeasure(r, qxm::dresk::visuPanelOf(r));
}
BENCHMARK(BM_VisuTickTransactions)->Arg(5)->Arg(32)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One whole tick of the window's timer (read, store, numbers, lamps, both graphs replotted)
// for the highest listed address A, with a recording of up to 100 samples (started again
// outside the timing), beside the raw read of the same registers through the same host call.
// live: the readings move between two ticks (countLiveTransactions).
void visuTick(benchmark::State &state, bool live) {
  Bench &b = bench();
  const int a = static_cast<int>(state.range(0));
  b.sim.command("set 5 hold 222 3");
  b.sim.command("set 5 hold 223 " + std::to_string(1 | 2 << 8) + " " + std::to_string(a));
  qxm::dresk::DeviceConfig &r = *qxm::dresk::table().findRecord(kUnit);
  const int panel = qxm::dresk::visuPanelOf(r);
  auto start = [&] { return qxm::dresk::StartMeasure(r, panel, kUnit, 1) == 0; };
  if (!start()) {
    state.SkipWithError("start failed");
    return;
  }
  auto tick = [&] {
    if (r.visu.numSamples >= 100) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    qxm::dresk::do_VisuTimer(panel, 0, EVENT_TIMER_TICK, nullptr, 0, 0);
  };
  countTransactions(state, b.sim, live, tick);
  qxm::dresk::StopMeasure(r, panel);
}
void BM_VisuTick(benchmark::State &state) { visuTick(state, false); }
void BM_VisuTickLive(benchmark::State &state) { visuTick(state, true); }
BENCHMARK(BM_VisuTick)->Arg(5)->Arg(32)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_VisuTickLive)->Arg(5)->Arg(32)->Unit(benchmark::kMicrosecond)->UseRealTime();

void rawVisuRead(benchmark::State &state, bool live) {
  Bench &b = bench();
  const int a = static_cast<int>(state.range(0));
  std::array<char, 2 * qxm::dresk::kValueRegisters * qxm::dresk::kMaxSlaves> image{};
  auto read = [&] {
    benchmark::DoNotOptimize(qxm::framework::cviGetData(qxm::dresk::kDeviceId, kUnit, QXM_COM_HOLDING,
                                                        qxm::dresk::kRegValues, qxm::dresk::kValueRegisters * a,
                                                        image.data()));
  };
  countTransactions(state, b.sim, live, read);
}
void BM_RawVisuRead(benchmark::State &state) { rawVisuRead(state, false); }
void BM_RawVisuReadLive(benchmark::State &state) { rawVisuRead(state, true); }
BENCHMARK(BM_RawVisuRead)->Arg(5)->Arg(32)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawVisuReadLive)->Arg(5)->Arg(32)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One whole tick of the window's timer with C controllers (addresses 1 .. C, all rows shown)
// and a recording of N samples: the recording is filled and drawn whole outside the timing
// and cut back to N samples (and drawn again) every 50 ticks, so that every timed tick adds
// one sample to a recording of N to N + 49.
void BM_VisuTickRecorded(benchmark::State &state) {
  Bench &b = bench();
  const int controllers = static_cast<int>(state.range(0)), samples = static_cast<int>(state.range(1));
  std::string list = "set 5 hold 222 " + std::to_string(controllers);
  b.sim.command(list);
  list = "set 5 hold 223";
  for (int a = 1; a <= controllers; a += 2)
    list += " " + std::to_string(a | (a + 1 <= controllers ? a + 1 : 0) << 8);
  b.sim.command(list);
  qxm::dresk::DeviceConfig &r = *qxm::dresk::table().findRecord(kUnit);
  const int panel = qxm::dresk::visuPanelOf(r);
  if (qxm::dresk::StartMeasure(r, panel, kUnit, 1) != 0 || r.visu.slaveCount != controllers) {
    state.SkipWithError("start failed");
    return;
  }
  auto &store = r.visu.store;
  if (qxm::dresk::visuGetValues(kUnit, r) != 0 || store.count() != 1) {
    state.SkipWithError("first tick failed");
    return;
  }
  // Samples 1 .. N - 1 as copies of the first one, at their own times and with values that
  // move, so that the extremes change along the recording.
  const std::size_t bytes = store.recordSize();
  for (int s = 1; s < samples; ++s) {
    char *rec = store.append();
    std::memcpy(rec, store.record(0), bytes);
    const float t = 0.001f * static_cast<float>(s);
    std::memcpy(rec, &t, sizeof t);
    for (int q = 0; q < controllers; ++q) {
      auto *one = reinterpret_cast<qxm::dresk::DreskValueRecord *>(rec + sizeof t) + q;
      one->ist += static_cast<float>(s % 17) * 0.1f;
      one->time = t;
    }
  }
  r.visu.numSamples = samples;
  qxm::dresk::visuRedraw(r);
  countTransactions(state, b.sim, [&] {
    if (r.visu.numSamples >= samples + 50) {
      state.PauseTiming();
      store.setCount(samples);
      r.visu.numSamples = samples;
      qxm::dresk::visuRedraw(r);
      state.ResumeTiming();
    }
    qxm::dresk::do_VisuTimer(panel, 0, EVENT_TIMER_TICK, nullptr, 0, 0);
  });
  qxm::dresk::StopMeasure(r, panel);
}
BENCHMARK(BM_VisuTickRecorded)->ArgsProduct({{5, 32}, {10, 1000, 4900}})->Unit(benchmark::kMicrosecond)->UseRealTime();

// A unit record of its own whose store holds `samples` samples of 32 controllers, all rows
// shown.
qxm::dresk::DeviceConfig &filledRecord(int samples) {
  constexpr int kAddr = 9;
  qxm::dresk::DeviceConfig *r = qxm::dresk::table().findRecord(kAddr);
  if (!r) {
    char name[] = "VISU";
    deviceNewDevice(2, kAddr, 0, name);
    r = qxm::dresk::table().findRecord(kAddr);
  }
  auto &v = r->visu;
  v.slaveCount = 32;
  for (int i = 0; i < 32; ++i)
    v.slaveAddr[i] = i + 1;
  v.store.setRecordSize(4 + 32 * sizeof(qxm::dresk::DreskValueRecord));
  v.store.start();
  for (int s = 0; s < samples; ++s) {
    char *rec = v.store.append();
    const float t = static_cast<float>(s);
    std::memcpy(rec, &t, 4);
    for (int q = 0; q < 32; ++q) {
      const qxm::dresk::DreskValueRecord one{
          static_cast<std::uint16_t>(q + 1), 0, 0, 20.0f + q + (s % 17) * 0.1f, 50.0f, 20.0f + q, t};
      std::memcpy(rec + 4 + q * sizeof one, &one, sizeof one);
    }
  }
  v.numSamples = samples;
  qxm::dresk::visibleDeviceLEDs(*r, qxm::dresk::visuPanelOf(*r));
  qxm::dresk::GetEnabled(qxm::dresk::visuPanelOf(*r), *r);
  return *r;
}

void redraw(benchmark::State &state, bool painted) {
  bench();
  qxm::dresk::DeviceConfig &r = filledRecord(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    qxm::dresk::visuRedraw(r);
    ProcessDrawEvents();
#ifdef QXM_BENCH_QT
    if (painted)
      QCoreApplication::processEvents();
#else
    (void)painted;
#endif
  }
  HidePanel(qxm::dresk::visuPanelOf(r));
}

void BM_VisuRedrawHeadless(benchmark::State &state) { redraw(state, false); }
BENCHMARK(BM_VisuRedrawHeadless)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QXM_BENCH_QT
void BM_VisuRedrawQtView(benchmark::State &state) {
  static bool view = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "dresk_bench";
    static char *argv[] = {name, nullptr};
    qxm::ui::qt::initialise(argc, argv);
    return true;
  }();
  (void)view;
  redraw(state, true);
}
BENCHMARK(BM_VisuRedrawQtView)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// Building the window, as every inserted unit does once.
void BM_BuildVisu(benchmark::State &state) {
  bench();
  for (auto _ : state) {
    const int panel = qxm::dresk::BuildVISU(0);
    if (panel < 0)
      state.SkipWithError("build failed");
    DiscardPanel(panel);
  }
}
BENCHMARK(BM_BuildVisu)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

#ifdef QXM_BENCH_QT
#include "qt_view_main.h"

int main(int argc, char **argv) { return runBenchmarksEndingQtView(argc, argv); }
#endif
