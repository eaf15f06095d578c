#pragma once
// What the end-to-end tests of a driver family's pages share: the host with the family's
// plug-in and the TCP plug-in against one simulated device at unit 3, the device found and its
// parameter set read; a page's sample count as the host sees it, control values and texts,
// tab pages, the simulator's request log and registers. A family's fixture names its device
// type, plug-in and simulator profile.
// Include after the host test headers ("driver_fixture.h", "child.h", "plugin.h",
// "system_hooks.h").
#include "tcp_host.h"

#include "qxm/host/interface.h"
#include "qxm/testutil.h"
#include "qxm/host/search.h"
#include "qxm/host/system.h"

#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class DeviceHostTest : public qxm::test::DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  int hostPanel = 0; // the host window of openDeviceInHostWindow

  // The family's device type code and plug-in file.
  virtual int deviceType() const = 0;
  virtual const char *driverFile() const = 0;
  // The simulator's profile of the device at unit 3.
  virtual const char *profile() const = 0;
  // The plug-ins staged in the host's program folder.
  virtual std::vector<const char *> plugins() const { return {"PlimoTreiber.so", "ZeilenTreiber.so", driverFile()}; }
  // The simulator's command line: the device at unit 3 (a family may add devices, profile
  // folders or faults).
  virtual std::vector<std::string> simulatorArgs() const { return {"--device", std::string("3=") + profile()}; }

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(simulatorArgs());
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    for (const char *plugin : plugins())
      linkStagedPlugins(folder, {plugin});
    // The host finds a plug-in by the family byte of the type code (one file for every variant).
    files[deviceType() & 0xFF] = driverFile();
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
  // The bus searched, the driver loaded under parentPanel, the device entered, selected and
  // its parameter set read.
  void openDevice(int parentPanel = kParentPanel) {
    using namespace qxm::host;
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, 1);
    ASSERT_EQ(deviceLoadDll(deviceType(), parentPanel, kMenuId), 0);
    ASSERT_EQ(DeviceNewDevice(deviceType(), FullAddr(0), systemBusInfo.entries[0].Version,
                              systemBusInfo.entries[0].Description),
              0);
    BusIndex = 0;
    DeviceSetDevice(deviceType(), FullAddr(0));
    ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
  }
  // The samples of a page (its measured-value ParamType) the driver reports.
  int samples(int page) {
    const DeviceInfo *d =
        qxm::host::DeviceGetDeviceInfo(deviceType(), qxm::host::FullAddr(0), page, qxm::host::kDeviceDataVersion);
    return d ? d->ParSets : -1;
  }
  // The same with the driver loaded under a host window of the main window's size.
  void openDeviceInHostWindow() {
    hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    openDevice(hostPanel);
  }

  static double value(int panel, int control) {
    double v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static int integer(int panel, int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static std::string text(int panel, int control) {
    char t[256] = {};
    GetCtrlVal(panel, control, t);
    return t;
  }
  static int tabPage(int panel, int tab, int index) {
    int p = 0;
    GetPanelHandleFromTabPage(panel, tab, index, &p);
    return p;
  }
  // The traces plotted on a graph.
  static std::size_t plots(int panel, int control) {
    return qxui::findControl(panel, control, nullptr)->as<qxui::GraphData>()->plots.size();
  }
  // The simulator's log lines of one function code, request address and count.
  int requests(int fc, int addr, int count) {
    const std::string key = " " + std::to_string(fc) + " " + std::to_string(addr) + " " + std::to_string(count);
    int n = 0;
    for (const std::string &line : sim->log())
      n += line.find(key) != std::string::npos;
    return n;
  }
  // The simulator's transactions "fc address count" in order, of the requests whose function
  // code and address keep(fc, addr) holds to.
  template <class Keep> std::vector<std::string> transactions(Keep keep) {
    std::vector<std::string> out;
    for (const std::string &line : sim->log()) {
      int unit = 0, fc = 0, addr = 0, n = 0;
      if (std::sscanf(line.c_str(), "%d %d %d %d", &unit, &fc, &addr, &n) == 4 && keep(fc, addr))
        out.push_back(std::to_string(fc) + " " + std::to_string(addr) + " " + std::to_string(n));
    }
    return out;
  }
  // The simulator's answer to a read of holding registers reg.. (1-based): "ok w1 w2 ...".
  std::string regs(int reg, int count) {
    return sim->command("get 3 hold " + std::to_string(reg - 1) + " " + std::to_string(count));
  }
  // The register words of that answer.
  std::vector<long> words(int reg, int count) { return qxm::test::simWords(regs(reg, count)); }
};

} // namespace
