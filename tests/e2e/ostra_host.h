#pragma once
// What the end-to-end tests of the Ostra visualisation pages share: the host with
// OstraTreiber.so and the TCP plug-in against one simulated Ostra device at unit 3, the
// device found and its parameter set read, and a page's sample count as the host sees it.
// Include after the host test headers ("driver_fixture.h", "child.h", "plugin.h",
// "system_hooks.h").
#include "tcp_host.h"

#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/system.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class OstraHostTest : public qxm::test::DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;

  // The simulator's profile of the device at unit 3.
  virtual const char *profile() const { return "ostra"; }

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(std::vector<std::string>{"--device", std::string("3=") + profile()});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "OstraTreiber.so"});
    files[4] = "OstraTreiber.so";
    qxm::host::driverConnectHooks();
    qxm::host::interfaceHooks() = {};
    serveTcpSettings(record);
    qxm::test::connectSystemFiles();
    ASSERT_EQ(qxm::host::InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  }
  void TearDown() override {
    qxm::host::InterfaceCloseDll();
    qxm::host::InterfaceType = 0;
    qxm::host::interfaceHooks() = {};
    qxm::host::dateiSetHooks({});
    DriverHostTest::TearDown();
  }
  // The bus searched, the device entered, selected and its parameter set read.
  void openDevice() {
    using namespace qxm::host;
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, 1);
    ASSERT_EQ(load(4), 0);
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description),
              0);
    BusIndex = 0;
    DeviceSetDevice(4, FullAddr(0));
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  }
  // The samples of a page (its measured-value ParamType) the driver reports.
  int samples(int page) {
    const DeviceInfo *d =
        qxm::host::DeviceGetDeviceInfo(4, qxm::host::FullAddr(0), page, qxm::host::kDeviceDataVersion);
    return d ? d->ParSets : -1;
  }
};

} // namespace
