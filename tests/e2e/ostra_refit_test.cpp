// An Ostra device whose analog outputs at I/O 8-11 were replaced by digital I/O since the last
// read, through the real host against the simulator: the next read takes the new positions'
// blocks from the device, and the notebook's SAVE writes them back as they are.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"

#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>

#include <gmock/gmock.h>

#include <string>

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

} // namespace
