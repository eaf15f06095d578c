#pragma once
// What the tests of a device driver's core against qxm-devsim share beyond the simulator: the
// simulator started with the fixture profiles of the driver's family, the driver's state reset
// and the driver started on the connected host, and all of it closed again after the test.
// Define QXM_BUILDING_DRIVER before including, as for the driver's own headers.
#include "core_sim.h"

#include <qxm/abi/device.h>
#include <qxm/framework/exports.h>

#include <string>
#include <vector>

namespace bustest {

class DriverSimTest : public CoreSimTest {
protected:
  // The driver's own reset of its records: its state outlives a test in the process.
  virtual void resetDriver() = 0;

  // The simulator with the profiles of tests/fixtures/<family>, these devices ("unit=profile")
  // and the extra arguments, the host connected to it, the framework's and the driver's state
  // reset and the driver started on imports. A fatal failure of the test when any step fails.
  void startDriver(const std::string &family, const std::vector<std::string> &devices,
                   const std::vector<std::string> &extra, DeviceImports imports) {
    std::vector<std::string> args{"--profiles", std::string(QXM_FIXTURES_DIR) + "/" + family};
    for (const std::string &d : devices) {
      args.push_back("--device");
      args.push_back(d);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    connect(args);
    if (HasFatalFailure())
      return;
    qxm::framework::resetDriverState();
    resetDriver();
    ASSERT_EQ(deviceInit(0, 0, 12, &imports), 0);
  }
  void TearDown() override {
    deviceClose();
    resetDriver();
    disconnect();
  }
};

} // namespace bustest
