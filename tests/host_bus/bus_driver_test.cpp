// Deleting devices with the real driver host: only the deleted device's driver hears of it
// (the later devices keep their records although their table indices move), and a plug-in
// goes only with the last device of its family.
#include "driver_fixture.h"

#include "qxm/host/bus.h"
#include "qxm/host/driver.h"

#include <gmock/gmock.h>

using namespace qxm::host;
using namespace qxm::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class BusWithDrivers : public DriverHostTest {};

TEST_F(BusWithDrivers, LaterDevicesAreNeverRecreated) {
  loadHeld({4, 5});
  table({{4, 1, 0}, {4, 2, 0}, {5, 3, 0}});
  systemDeleteBusInfo(0);
  EXPECT_THAT(journal, ElementsAre("4:deviceRemoveDevice(65537)"));
  ASSERT_EQ(systemBusInfo.count, 2);
  // The device at bus address 2 now stands at index 0; its short address still finds it.
  EXPECT_EQ(systemGetBusIndex(0x0002), 0);
  EXPECT_EQ(deviceIsModuleLoaded(4), 1);

  journal.clear();
  systemDeleteBusInfo(0);
  EXPECT_THAT(journal, ElementsAre("4:deviceRemoveDevice(65538)", "4:deviceClose()"));
  EXPECT_EQ(deviceIsModuleLoaded(4), 0);
  EXPECT_EQ(deviceIsModuleLoaded(5), 1);
}

TEST_F(BusWithDrivers, VariantsShareTheirFamilysDriver) {
  loadHeld({3});
  table({{259, 1, 0}, {3, 2, 0}});
  systemDeleteBusInfo(0);
  EXPECT_THAT(journal, ElementsAre("3:deviceRemoveDevice(65537)"));
  EXPECT_EQ(deviceIsModuleLoaded(3), 1);
  journal.clear();
  systemDeleteBusInfo(0);
  EXPECT_THAT(journal, ElementsAre("3:deviceRemoveDevice(65538)", "3:deviceClose()"));
  EXPECT_EQ(deviceIsModuleLoaded(259), 0);
}

} // namespace
