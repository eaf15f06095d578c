// An Ostra device whose analog outputs at I/O 8-11 were replaced by digital I/O since the last
// read, through the real host against the simulator: the next read takes the new positions'
// blocks from the device, and the notebook's SAVE writes them back as they are.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"

#include <qxm/abi/params.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;

namespace {

class OstraRefit : public OstraHostWindowTest {};

TEST_F(OstraRefit, AReadAfterAnalogOutputsBecameDigitalTakesTheDevicesBlocks) {
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  ASSERT_GT(cconf, 0);
  const auto save = [&] {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
    EXPECT_TRUE(ui.script().empty());
  };
  save();
  const std::string analog = regs(2350, 60);
  // The fitting of ostra_digital.prof, with blocks of the device's own at positions 7-10:
  // pulse counts 1007-1010, pulse lengths 47-50 ms.
  ASSERT_EQ(sim->command("set 3 hold 3 2827 2827 65291"), "ok");
  const std::string blocks = "0 0 1007 47 0 0 1008 48 0 0 1009 49 0 0 1010 50";
  ASSERT_EQ(sim->command("set 3 hold 2327 " + blocks), "ok");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);

  save();
  EXPECT_EQ(regs(2328, 16), "ok " + blocks);
  // And the way back to the analog fitting keeps its blocks too.
  ASSERT_EQ(sim->command("set 3 hold 3 18699 16721 65535"), "ok");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  save();
  EXPECT_EQ(regs(2350, 60), analog);
}

// Two Ostra devices. A's set taken in the older layout of version 1.25, which carries no TFT
// settings, and given to B, which was never read: B's write leaves its TFT settings as B holds
// them (it reads them instead of writing the delivery defaults).
class OstraOlderSet : public OstraHostTest {
protected:
  std::vector<std::string> simulatorArgs() const override { return {"--device", "3=ostra", "--device", "4=ostra"}; }
};

TEST_F(OstraOlderSet, AnOlderSetLoadedIntoADeviceNeverReadKeepsItsTftSettings) {
  hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(systemBusInfo.count, 2);
  ASSERT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
              0);
  BusIndex = 0;
  DeviceSetDevice(4, FullAddr(0));
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  std::vector<char> set(1 << 16);
  ASSERT_EQ(DeviceGetParsFromPanel(4, 1, QXM_PARAM_SET, set.data(), 1.25f), 0);

  ASSERT_EQ(sim->command("set 4 hold 9999 4660 22136"), "ok"); // B's own TFT settings
  const std::string before = sim->command("get 4 hold 9999 50");
  BusIndex = 1;
  DeviceSetDevice(4, FullAddr(1));
  ASSERT_EQ(DeviceSetParsToPanel(4, 1, QXM_PARAM_SET, set.data(), 1.25f), 0);
  ui.setResponder([](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    if (kind != "input" && kind != "message")
      return false;
    if (kind == "message")
      d.script().answerMessage();
    else
      d.script().act([](qxui::test::Driver &dd) { dd.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    return true;
  });
  ASSERT_GE(DeviceSetParsData(4, FullAddr(1)), 0);
  EXPECT_EQ(sim->command("get 4 hold 9999 50"), before);
}

} // namespace
