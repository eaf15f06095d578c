#pragma once
// The Kiv driver core in-process against the simulated Kiv device (unit 5) on loopback: a
// headless UI layer, the simulator, the core's register callbacks over a wire (libmodbus on
// its own connection, or the TCP plug-in) and the device "Bench" entered. Include after
// "child.h" and "sim_bench.h", and for PlimoHost the plug-in test header and
// "plimo_bench.h"; the target needs tests/ostra_devsim on its include path.
#include "modbus_wire_bench.h"
#include "replay_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/core/device.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

template <class Wire> struct KivBench {
  qxui::test::Driver ui;
  bustest::Devsim sim;
  Wire wire{sim.port()};
  qxm::kiv::DeviceConfig *r = nullptr;

  // The device entered, selected and its parameter set read; profile is the simulator's
  // device option.
  explicit KivBench(const char *profile = "kiv") : sim({"--device", std::string("5=") + profile}) {
    qxm::framework::resetDriverState();
    qxm::kiv::kivReset();
    DeviceImports t = notedImports<Wire>();
    deviceInit(0, 0, 12, &t);
    char d[] = "Bench";
    deviceNewDevice(3, 0x10005, 0, d);
    deviceSetDevice(0x10005);
    deviceGetParsData(0x10005);
    r = qxm::kiv::kivTable().at(0);
  }
  long count() { return simTransactions(sim); }
};

// One instance per benchmark program, made at its first use.
template <class B> B &sharedKiv() {
  static B b;
  return b;
}

} // namespace
