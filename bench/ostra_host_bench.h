#pragma once
// The Ostra driver core in-process against the simulated Ostra device (unit 5) on loopback:
// a headless UI layer, the simulator, the core's register callbacks over a wire (libmodbus on
// its own connection, or the TCP plug-in) and the device "Bench" entered; and the loops the
// page benchmarks repeat around it. Include after "child.h", "sim_bench.h", and for PlimoHost
// the plug-in test header and "plimo_bench.h"; the target needs tests/ostra_devsim on its
// include path.
#include "modbus_wire_bench.h"
#include "replay_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/core/device.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

template <class Wire> struct OstraBench {
  qxui::test::Driver ui;
  bustest::Devsim sim;
  Wire wire{sim.port()};
  qxm::ostra::DeviceConfig *r = nullptr; // set once the device is opened

  // The device entered only; profile is the simulator's device option, more the simulator's
  // further options.
  explicit OstraBench(const char *profile = "ostra", std::vector<std::string> more = {})
      : sim([&] {
          more.insert(more.begin(), {"--device", std::string("5=") + profile});
          return more;
        }()) {
    qxm::framework::resetDriverState();
    qxm::ostra::ostraReset();
    DeviceImports t = notedImports<Wire>();
    deviceInit(0, 0, 12, &t);
    char d[] = "Bench";
    deviceNewDevice(4, 0x10005, 0, d);
  }
  // The device also selected, its parameter set read and these pages shown.
  OstraBench(std::initializer_list<int> pages, const char *profile = "ostra") : OstraBench(profile) {
    deviceSetDevice(0x10005);
    deviceGetParsData(0x10005);
    for (int page : pages)
      deviceDispParPanel(page);
    r = qxm::ostra::ostraRecordAt(0);
  }
  long count() { return simTransactions(sim); }
};

// One instance per benchmark program, made at its first use.
template <class B> B &shared() {
  static B b;
  return b;
}

// Timer ticks of a visualisation page (its measured-value type), the history restarted before
// it grows past 1000 samples. Counter: transactions per tick.
// live: the readings move between two ticks (countLiveTransactions).
template <class B> void visuTicks(benchmark::State &state, B &b, int type, bool live = false) {
  qxm::ostra::visuHistory(*b.r, type)->start();
  auto tick = [&] {
    benchmark::DoNotOptimize(qxm::ostra::visuTick(*b.r, *qxm::ostra::visuPageOf(type)));
    if (qxm::ostra::visuGetNumSamples(*b.r, type) > 1000)
      qxm::ostra::visuHistory(*b.r, type)->start();
  };
  countTransactions(state, b.sim, live, tick);
}

// The raw twin of visuTicks: the requests of recorded ticks sent again through the same callbacks.
template <class B> void replayVisuTicks(benchmark::State &state, B &b, int type) {
  qxm::ostra::visuHistory(*b.r, type)->start();
  replayTicks<decltype(b.wire)>(state, b.sim, [&] { qxm::ostra::visuTick(*b.r, *qxm::ostra::visuPageOf(type)); });
}

// A panel built top-level and discarded once an iteration; b keeps the headless UI layer up.
template <int (*Build)(int), class B> void buildPanels(benchmark::State &state, B &) {
  for (auto _ : state) {
    const int p = Build(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

} // namespace
