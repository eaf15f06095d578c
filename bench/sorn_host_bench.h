#pragma once
// The Sorn driver core in-process against the simulated SornX (unit 3) on loopback: a
// headless UI layer, the simulator, the core's register callbacks over a wire (libmodbus on
// its own connection, or the TCP plug-in) and the device "Bench" entered, selected and read.
// Include after "child.h" and "sim_bench.h", and for PlimoHost the plug-in test header and
// "plimo_bench.h"; the target needs tests/ostra_devsim on its include path (the libmodbus host).
#include "modbus_wire_bench.h"
#include "replay_bench.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/core/device.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

inline constexpr int kSornBenchAddr = (1 << 16) | 3;

template <class Wire> struct SornBenchOver {
  qxui::test::Driver ui;
  bustest::Devsim sim;
  Wire wire{sim.port()};
  qxm::sorn::DeviceConfig *r = nullptr;

  explicit SornBenchOver(const char *profile = "sorn") : sim({"--device", std::string("3=") + profile}) {
    qxm::framework::resetDriverState();
    qxm::sorn::sornReset();
    DeviceImports t = notedImports<Wire>();
    deviceInit(0, 0, 12, &t);
    char d[] = "Bench";
    deviceNewDevice(65288, kSornBenchAddr, 0, d);
    deviceSetDevice(kSornBenchAddr);
    deviceGetParsData(kSornBenchAddr);
    r = qxm::sorn::sornTable().at(0);
  }
  long count() { return simTransactions(sim); }
};
using SornBench = SornBenchOver<ModbusWire>;

// One instance per benchmark program, made at its first use.
template <class B> B &sornShared() {
  static B b;
  return b;
}

} // namespace
