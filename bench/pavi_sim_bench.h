#pragma once
// The Pavi driver core in-process over the TCP plug-in against a simulated Pavib (unit 4) on
// loopback, with the headless UI driver: the device entered and selected. Included by one
// source of each bench program (it defines the driver's back end), after "qxm/pavi/core/device.h",
// "child.h", the plug-in test header, "sim_bench.h" and "plimo_bench.h".
#include "qxm/pavi/core/config.h"
#include "qxm/abi/device.h"
#include "qxm/ui/testdriver.h"

#include <string>

const qxm::framework::DriverBackend &qxmDriverBackend() { return qxm::pavi::pavisBackend(); }

namespace {

constexpr int kUnit = 4;

struct PaviSimBench {
  qxui::test::Driver ui;
  bustest::Devsim sim{{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device", "4=pavi"}};
  PlimoHost host{sim.port()};
  qxm::pavi::DeviceConfig *record = nullptr;
  PaviSimBench() {
    DeviceImports t = PlimoHost::imports();
    deviceInit(0, 0, -1, &t);
    char name[] = "BENCH";
    deviceNewDevice(261, kUnit, 0, name);
    deviceSetDevice(kUnit);
    record = qxm::pavi::PavisGetConfig();
  }
  long count() { return simTransactions(sim); }
};

} // namespace
