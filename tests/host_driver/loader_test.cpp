// Loading and unloading driver plug-ins: the driver table, its results and its order.
#include "driver_fixture.h"

#include "qxm/host/plugintable.h"
#include "qxm/host/startup.h"
#include "qxm/host/device.h"

#include <qxm/ui/model.h>

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <fstream>

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Loader = DriverHostTest;

// What lies in the program folder for family 3, and what loading type 3 gives.
struct LoadCase {
  const char *what;
  enum { none, full, noOptional, incomplete, notElf } file;
  int result;
  int count;
};

void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.what; }

class LoadTable : public DriverHostTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTable, ResultAndTable) {
  const LoadCase &c = GetParam();
  files[3] = "KivDrv.so";
  switch (c.file) {
  case LoadCase::none: break;
  case LoadCase::full: install(3, Variant::full, "KivDrv.so"); break;
  case LoadCase::noOptional: install(3, Variant::noOptional, "KivDrv.so"); break;
  case LoadCase::incomplete: install(3, Variant::incomplete, "KivDrv.so"); break;
  case LoadCase::notElf: fs::copy_file(fs::path(QXM_FIXTURES_DIR) / "sys" / "not_elf.so", folder / "KivDrv.so"); break;
  }
  EXPECT_EQ(load(3), c.result);
  EXPECT_EQ(deviceModuleCount, c.count);
  EXPECT_EQ(deviceIsModuleLoaded(259), c.count);
  if (c.result < 0) {
    // The error shown for the failed load names the plug-in; nothing of it stays mapped.
    EXPECT_THAT(errSavedMessage(), HasSubstr("KivDrv.so"));
    if (c.file != LoadCase::none && c.file != LoadCase::notElf) {
      EXPECT_FALSE(mapped(3));
    }
  } else {
    EXPECT_EQ(errSavedMessage(), " ");
    EXPECT_STREQ(deviceModuleInfo[0].FileName, "KivDrv.so");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTable,
                         ::testing::Values(LoadCase{"present", LoadCase::full, 0, 1},
                                           LoadCase{"without optional exports", LoadCase::noOptional, 0, 1},
                                           LoadCase{"missing file", LoadCase::none, QXM_ERR_PLUGIN_LOAD, 0},
                                           LoadCase{"missing required export", LoadCase::incomplete,
                                                    QXM_ERR_PLUGIN_LOAD, 0},
                                           LoadCase{"not an ELF file", LoadCase::notElf, QXM_ERR_PLUGIN_LOAD, 0}),
                         [](const auto &info) {
                           std::string n = info.param.what;
                           for (char &ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch)))
                               ch = '_';
                           return n;
                         });

TEST_F(Loader, TypeZeroLoadsNothing) {
  install(0);
  EXPECT_EQ(load(0), QXM_ERR_UNKNOWN_DEVICE);
  EXPECT_EQ(deviceModuleCount, 0);
  EXPECT_EQ(errSavedMessage(), " ");
}

TEST_F(Loader, OptionalExportsBoundOrNull) {
  install(2);
  install(3, Variant::noOptional);
  ASSERT_EQ(load(2), 0);
  ASSERT_EQ(load(3), 0);
  EXPECT_NE(deviceModuleFor(2)->fn.deviceGetSlaveInfo, nullptr);
  EXPECT_NE(deviceModuleFor(2)->fn.deviceGetMasterMemAddr, nullptr);
  EXPECT_EQ(deviceModuleFor(3)->fn.deviceGetSlaveInfo, nullptr);
  EXPECT_EQ(deviceModuleFor(3)->fn.deviceGetMasterMemAddr, nullptr);
  EXPECT_NE(deviceModuleFor(3)->fn.deviceSetDateFormat, nullptr);
}

TEST_F(Loader, DriverSeesInitWithCallableImports) {
  install(4);
  testdriver::State *s = hold(4);
  table({{4, 1, 0}, {2, 9, 0}, {5, 3, 9}, {5, 4, 9}});
  ASSERT_EQ(load(4), 0);
  ASSERT_TRUE(s->initSeen);
  EXPECT_EQ(s->initParentPanel, kParentPanel);
  EXPECT_EQ(s->initParentHwnd, 0);
  EXPECT_EQ(s->initMenuId, kMenuId);
  EXPECT_THAT(s->calls, ElementsAre("deviceInit(7,0,12)"));
  // The table was usable during deviceInit (a word outside the loaded words is empty).
  EXPECT_EQ(s->wordDuringInit, "");

  // The driver's copy stays callable after the host's table is gone.
  const DeviceImports &t = s->imports;
  void *const *slot = reinterpret_cast<void *const *>(&t);
  for (int i = 0; i < QXM_DEVICE_IMPORT_SLOTS; ++i) {
    const bool empty = i == 15 || i == 16 || i == 17 || i == 19;
    EXPECT_EQ(slot[i] == nullptr, empty) << "slot " << i;
  }
  EXPECT_EQ(t.GetSlaveNum(9), 2);
  EXPECT_EQ(t.GetSlaveNum(7), -1);
  char word[100] = "x";
  EXPECT_EQ(t.GetLanguageString(1, word), 0);
  EXPECT_STREQ(word, "");
}

TEST_F(Loader, FailedInitIsNoLoad) {
  install(5);
  testdriver::State *s = hold(5);
  s->results["deviceInit"] = QXM_ERR_NO_MEMORY;
  EXPECT_EQ(load(5), QXM_ERR_NO_MEMORY);
  EXPECT_EQ(deviceModuleCount, 0);
  EXPECT_THAT(s->calls, ElementsAre("deviceInit(7,0,12)", "deviceClose()"));
}

TEST_F(Loader, SecondVariantOfAFamilyUsesTheLoadedDriver) {
  testdriver::State *s = loaded(3);
  EXPECT_EQ(load(259), 1);
  EXPECT_EQ(deviceModuleCount, 1);
  EXPECT_EQ(errSavedMessage(), " ");
  EXPECT_TRUE(s->calls.empty());
  EXPECT_EQ(DeviceIsConnected(259, 0x10105), 0);
  EXPECT_THAT(s->calls, ElementsAre("deviceIsConnected(259,65797)"));
}

TEST_F(Loader, TableHoldsTwentyDrivers) {
  for (int code = 1; code <= kMaxDriverModules + 1; ++code)
    install(code);
  for (int code = 1; code <= kMaxDriverModules; ++code)
    ASSERT_EQ(load(code), 0) << code;
  EXPECT_EQ(load(kMaxDriverModules + 1), QXM_ERR_NO_MEMORY);
  EXPECT_EQ(deviceModuleCount, kMaxDriverModules);
  EXPECT_FALSE(mapped(kMaxDriverModules + 1));
  // A loaded family still answers "already loaded" when the table is full.
  EXPECT_EQ(load(kMaxDriverModules), 1);
}

TEST_F(Loader, CloseOneKeepsOrderAndClosesBeforeRelease) {
  loadHeld({2, 3, 4});
  EXPECT_EQ(DeviceCloseDll(259), 2);
  EXPECT_THAT(journal, ElementsAre("3:deviceClose()"));
  EXPECT_FALSE(deviceIsModuleLoaded(3));
  EXPECT_EQ(deviceModuleInfo[0].DeviceID, 2);
  EXPECT_EQ(deviceModuleInfo[1].DeviceID, 4);
  EXPECT_EQ(deviceGetModuleIndex(4), 1);
  EXPECT_EQ(DeviceCloseDll(3), QXM_ERR_UNKNOWN_DEVICE);
  EXPECT_EQ(deviceModuleCount, 2);
}

TEST_F(Loader, CloseOnEmptyTable) {
  EXPECT_EQ(DeviceCloseDll(4), 0);
  EXPECT_EQ(deviceGetModuleIndex(4), QXM_ERR_UNKNOWN_DEVICE);
}

TEST_F(Loader, CloseAllLastLoadedFirst) {
  loadHeld({4, 2, 3});
  deviceCloseDlls();
  EXPECT_EQ(deviceModuleCount, 0);
  EXPECT_THAT(journal, ElementsAre("3:deviceClose()", "2:deviceClose()", "4:deviceClose()"));
}

// A driver's page in the host's window goes while the driver is still loaded: its callbacks
// see the discard, and nothing of it is left for the host to discard after the unload.
TEST_F(Loader, APluginsPanelsAreDiscardedBeforeItIsUnloaded) {
  const int pictures = NewPanel(0, "Pictures", 0, 0, 400, 600);
  install(4);
  testdriver::State *s = hold(4);
  s->showsPanel = true;
  ASSERT_EQ(deviceLoadDll(4, pictures, kMenuId), 0);
  ASSERT_EQ(DeviceDispParPanel(4, 1, 0), 0);
  const int page = s->panel;
  ASSERT_GT(page, 0);
  ASSERT_NE(qxui::findPanel(page), nullptr);
  s->calls.clear();
  deviceCloseDlls();
  EXPECT_EQ(qxui::findPanel(page), nullptr);
  EXPECT_THAT(s->calls, ElementsAre("deviceClose()", "panelDiscarded()"));
  EXPECT_NE(qxui::findPanel(pictures), nullptr); // the host's own panel stays
}

TEST_F(Loader, LoadStoresTheMenuContext) {
  const int top = NewPanel(0, "Main", 0, 0, 400, 600);
  const int bar = NewMenuBar(top);
  const int pictures = NewPanel(top, "Pictures", 0, 0, 100, 100);
  const int other = NewPanel(0, "Other", 0, 0, 100, 100);
  DisplayPanel(other);
  const int savedMain = mainPanel;
  mainPanel = top;
  install(4);
  EXPECT_EQ(deviceLoadDll(4, pictures, kMenuId), 0);
  mainPanel = savedMain;
  EXPECT_EQ(DeviceParentPanel, top);
  EXPECT_EQ(DeviceMenuBar, bar);
  EXPECT_EQ(DeviceMenuId, kMenuId);
  EXPECT_EQ(GetActivePanel(), top); // the main panel is active again after deviceInit
  // A panel without a parent is its own top-level panel.
  install(8);
  EXPECT_EQ(deviceLoadDll(8, other, 3), 0);
  EXPECT_EQ(DeviceParentPanel, other);
  EXPECT_EQ(DeviceMenuBar, 0);
}

// Installed plug-ins are looked up under the names of the host's own type table.
TEST_F(Loader, InstalledDevices) {
  driverLoaderHooks().fileName = nullptr;
  SingleInstalledDeviceType = 4;
  EXPECT_EQ(DeviceGetInstalledDevices(), 0);
  std::ofstream(folder / DeviceGetDllFileName(QXM_TYPE_SORNS)) << "x";
  EXPECT_EQ(DeviceGetInstalledDevices(), 1);
  EXPECT_EQ(InstalledDevicesCount, 1);
  EXPECT_EQ(SingleInstalledDeviceType, QXM_TYPE_SORNS);
  std::ofstream(folder / DeviceGetDllFileName(QXM_TYPE_OSTRA)) << "x";
  EXPECT_EQ(DeviceGetInstalledDevices(), 2);
  EXPECT_EQ(SingleInstalledDeviceType, QXM_TYPE_SORNS);
  // Type 9 is not probed; type 6 counts with the no-driver file.
  std::ofstream(folder / DeviceGetDllFileName(QXM_TYPE_KIV_PYX)) << "x";
  std::ofstream(folder / kNoDriverFileName) << "x";
  EXPECT_EQ(DeviceGetInstalledDevices(), 3);
}

} // namespace
