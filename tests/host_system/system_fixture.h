#pragma once
// The system operations against real plug-ins in a throw-away program folder: test drivers
// per family, the test interface, ZeilenTreiber for the files, and the tree's seams recorded.
#include "driver_fixture.h"
#include "iface_fixture_host.h"
#include "system_hooks.h"

#include "qxm/host/datei.h"
#include "qxm/host/interface.h"
#include "qxm/host/serial.h"
#include "qxm/host/system.h"
#include "qxm/sys/clock.h"

#include <qxm/abi/errors.h>
#include <qxm/core/parinfo.h>

#include <memory>
#include <string>
#include <vector>

namespace qxm::test {

// Counts the pauses instead of sleeping.
class PauseClock : public qxm::sys::FakeClock {
public:
  void sleepFor(qxm::sys::Duration d) override {
    pauses.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    FakeClock::sleepFor(d);
  }
  std::vector<long long> pauses;
};

class SystemTest : public DriverHostTest {
protected:
  std::unique_ptr<IfaceFixtureFolder> iface;
  PauseClock clock;
  std::unique_ptr<qxm::sys::ScopedClock> scopedClock;
  int rebuilds = 0;
  std::vector<int> selected;
  std::vector<std::vector<int>> treeImages; // {error, index, read}

  void SetUp() override {
    DriverHostTest::SetUp();
    scopedClock = std::make_unique<qxm::sys::ScopedClock>(clock);
    iface = std::make_unique<IfaceFixtureFolder>();
    for (int type : {QXM_IF_RS232, QXM_IF_TCP})
      fs::create_symlink(QXM_IFACE_FIXTURE, folder / IfaceFixtureFolder::kFileNames[type]);
    fs::create_symlink(fs::path(QXM_STAGE_DIR) / "ZeilenTreiber.so", folder / "ZeilenTreiber.so");
    qxm::sys::setProgramFolderOverride(folder);
    host::systemHooks() = {};
    host::systemHooks().createNewSystem = [this] { return ++rebuilds, 0; };
    host::systemHooks().selectTreeItem = [this](int i) { selected.push_back(i); };
    host::importsHooks().setTreeImage = [this](int e, int i, int read) { treeImages.push_back({e, i, read}); };
    connectSystemFiles();
  }
  void TearDown() override {
    host::InterfaceCloseDll();
    host::InterfaceType = 0;
    host::serialHooks() = {};
    host::systemHooks() = {};
    host::dateiSetHooks({});
    DriverHostTest::TearDown();
    iface.reset();
    scopedClock.reset();
  }

  void openInterface(int type = QXM_IF_RS232) {
    iface->state().interfaceType = type;
    ASSERT_EQ(host::InterfaceInit(type, 0, -1, 0, 0), 0);
    iface->state().callCount = 0;
  }

  // A loaded driver for a family whose parameter set is one word.
  testdriver::State *driverFor(int family) {
    testdriver::State *s = loaded(family);
    describeOneWord(s, family);
    return s;
  }

  // The table as rows {DeviceID, BusAddr, MasterAddr}.
  static std::vector<std::vector<int>> rows() {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < host::systemBusInfo.count; ++i) {
      const host::BusInfo &e = host::systemBusInfo.entries[i];
      out.push_back({e.DeviceID, e.BusAddr, e.MasterAddr});
    }
    return out;
  }

  // The calls of one driver named `name`.
  static int count(const testdriver::State *s, const std::string &name) {
    int n = 0;
    for (const std::string &c : s->calls)
      n += c.rfind(name + "(", 0) == 0 ? 1 : 0;
    return n;
  }
};

} // namespace qxm::test
