// The host's hook tables as the program runs with them: after the binding main() does (and the
// language menu start-up installs), every slot is set. A slot left empty would answer its
// stand-in in the window without a word; the few the program leaves empty on purpose are named.
#include <qxm/host/bus.h>
#include <qxm/host/checksystem.h>
#include <qxm/host/convert.h>
#include <qxm/host/datei.h>
#include <qxm/host/device.h>
#include <qxm/host/driver.h>
#include <qxm/host/imports.h>
#include <qxm/host/interface.h>
#include <qxm/host/mainwin.h>
#include <qxm/host/serial.h>
#include <qxm/host/sprach.h>
#include <qxm/host/sprach_ui.h>
#include <qxm/host/startup.h>
#include <qxm/host/system.h>
#include <qxm/host/update.h>
#include <qxm/ui/testdriver.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace host = qxm::host;

namespace {

// One entry of a table check: the slot's name for the failure message and whether the slot was
// filled. The state is read when the entry is built, so the binding has to run before the list
// that names it.
struct Slot {
  const char *name;
  bool bound;
};
// Makes both halves of a Slot from one member name, so message and check cannot drift apart:
// SLOT(pf, setTitle) gives the name "setTitle" and pf.setTitle converted to bool. The cast is
// spelled out because std::function converts to bool only explicitly.
#define SLOT(table, name) \
  Slot { #name, static_cast < bool>((table).name) }

// Every slot of a table is listed: a table that grows a slot fails to build here until the
// slot is listed (a Hook is the size of the std::function it is).
template <typename Table> constexpr bool holds(std::size_t slots, std::size_t otherBytes = 0) {
  // Compares sizes at compile time: the table must be exactly as large as its slots plus the bytes
  // of its other members, so padding would count too. This proves the number of slots, not their
  // names; whoever adds one raises the count and also extends the list passed to expectBound.
  return sizeof(Table) == slots * sizeof(std::function<void()>) + otherBytes;
}

// EXPECT rather than ASSERT lets one run report every empty slot of a table instead of stopping at
// the first.
void expectBound(const char *table, std::initializer_list<Slot> slots) {
  for (const Slot &s : slots)
    EXPECT_TRUE(s.bound) << table << "::" << s.name << " is empty after the binding";
}

// Binds once, then reads the tables one after another. The static_assert beside each list gives
// the slot count that the list has to match, so the two change together. The bound tables are not
// put back at the end.
TEST(Hooks, TheProgramsBindingFillsEverySlot) {
  qxui::test::Driver ui;
  host::bindStartupServices();
  host::bindStartupPlatform();
  host::mainBindPlatform();
  host::sprachInstallMenu(); // what the start-up's language service does first

  // A reference to the live table, not a copy, so the test sees what the binding wrote. The count
  // is 31 and the list below has 31 entries.
  const host::StartupServices &sv = host::startupServices();
  static_assert(holds<host::StartupServices>(31));
  expectBound("StartupServices", {SLOT(sv, deviceGetInstalledDevices),
                                  SLOT(sv, installedDevicesCount),
                                  SLOT(sv, singleInstalledDeviceType),
                                  SLOT(sv, deviceGetName),
                                  SLOT(sv, deviceCloseDlls),
                                  SLOT(sv, serialInit),
                                  SLOT(sv, serialCloseDll),
                                  SLOT(sv, buildTST),
                                  SLOT(sv, buildP2),
                                  SLOT(sv, buildDNLD),
                                  SLOT(sv, redrawPanel2),
                                  SLOT(sv, menuApplicationInit),
                                  SLOT(sv, setTemperatureUnit),
                                  SLOT(sv, setDateFormat),
                                  SLOT(sv, sprachRefresh),
                                  SLOT(sv, timeMenuChecked),
                                  SLOT(sv, treeControl),
                                  SLOT(sv, initTree),
                                  SLOT(sv, sprachInit),
                                  SLOT(sv, sprachClose),
                                  SLOT(sv, mainsetLoadSettings),
                                  SLOT(sv, mainsetDisplayPanel),
                                  SLOT(sv, mainsetClose),
                                  SLOT(sv, settingsFileExists),
                                  SLOT(sv, errInit),
                                  SLOT(sv, errInstallSprachPopup),
                                  SLOT(sv, showError),
                                  SLOT(sv, errClose),
                                  SLOT(sv, hlpInit),
                                  SLOT(sv, hlpCloseWindows),
                                  SLOT(sv, hlpClose)});

  // The window side of start-up. The start-up tests fill this table with recorders, so its real
  // binding is checked here and not there.
  const host::StartupPlatform &pf = host::startupPlatform();
  static_assert(holds<host::StartupPlatform>(18));
  expectBound("StartupPlatform",
              {SLOT(pf, initialise), SLOT(pf, displayPanel), SLOT(pf, hidePanel), SLOT(pf, discardPanel),
               SLOT(pf, addPanelToSplitter), SLOT(pf, enableFileDrop), SLOT(pf, menuBarOf), SLOT(pf, clearTree),
               SLOT(pf, setTitle), SLOT(pf, setMaxWindowSize), SLOT(pf, showBackground), SLOT(pf, convertToJpeg),
               SLOT(pf, messagePopup), SLOT(pf, processDrawEvents), SLOT(pf, runUserInterface), SLOT(pf, showSplash),
               SLOT(pf, stopSplashTimer), SLOT(pf, splashDelay)});

  const host::BusHooks &bus = host::busHooks();
  static_assert(holds<host::BusHooks>(9));
  expectBound("BusHooks",
              {SLOT(bus, deviceRemoveDevice), SLOT(bus, deviceChangeAddr), SLOT(bus, deviceGetMasterMemAddr),
               SLOT(bus, deviceCloseDll), SLOT(bus, interfaceRemoveDevice), SLOT(bus, interfaceType),
               SLOT(bus, serialChangeAddr), SLOT(bus, replaceTreeText), SLOT(bus, menuDimmed)});

  const host::CheckSystemHooks &check = host::checkSystemHooks();
  static_assert(holds<host::CheckSystemHooks>(1));
  expectBound("CheckSystemHooks", {SLOT(check, checkBusConfiguration)});

  const host::SerialHooks &serial = host::serialHooks();
  static_assert(holds<host::SerialHooks>(1));
  expectBound("SerialHooks", {SLOT(serial, masterMemAddr)});

  const host::InterfaceHooks &iface = host::interfaceHooks();
  static_assert(holds<host::InterfaceHooks>(8));
  expectBound("InterfaceHooks", {SLOT(iface, mainPanel), SLOT(iface, menuBar), SLOT(iface, loadSettings),
                                 SLOT(iface, saveSettings), SLOT(iface, removeMenu), SLOT(iface, installMenu),
                                 SLOT(iface, setMenuAttributes), SLOT(iface, updateMenuLanguage)});

  const host::ImportsHooks &imports = host::importsHooks();
  static_assert(holds<host::ImportsHooks>(5));
  expectBound("ImportsHooks",
              {SLOT(imports, setTreeImage), SLOT(imports, setTreeItemText), SLOT(imports, applicationEvent),
               SLOT(imports, helpTextPopup), SLOT(imports, setSaveValuesItemName)});

  const host::DeviceHooks &device = host::deviceHooks();
  static_assert(holds<host::DeviceHooks>(6));
  expectBound("DeviceHooks",
              {SLOT(device, dimMenuExceptLast), SLOT(device, temperatureUnitCode), SLOT(device, dateFormatCode),
               SLOT(device, parSetSize), SLOT(device, loadAnyFile), SLOT(device, writeAnyFile)});

  const host::DateiHooks &datei = host::dateiHooks();
  static_assert(holds<host::DateiHooks>(8));
  expectBound("DateiHooks",
              {SLOT(datei, deviceGetDeviceInfo), SLOT(datei, deviceGetParsInfo), SLOT(datei, deviceGetEnumInfo),
               SLOT(datei, deviceSetDeviceInfo), SLOT(datei, currentDeviceAddr), SLOT(datei, systemGetEnumInfo),
               SLOT(datei, systemSetDeviceInfo), SLOT(datei, busyCursor)});

  const host::SystemHooks &system = host::systemHooks();
  static_assert(holds<host::SystemHooks>(3));
  expectBound("SystemHooks",
              {SLOT(system, createNewSystem), SLOT(system, selectTreeItem), SLOT(system, setCursorPanel)});

  const host::SprachMenuHooks &sprach = host::sprachMenuHooks();
  static_assert(holds<host::SprachMenuHooks>(3));
  expectBound("SprachMenuHooks", {SLOT(sprach, build), SLOT(sprach, refresh), SLOT(sprach, setMenuBarCharset)});

  const host::ConvertHooks &convert = host::convertHooks();
  static_assert(holds<host::ConvertHooks>(13));
  expectBound("ConvertHooks",
              {SLOT(convert, getParsFromPanel), SLOT(convert, getParsInfo), SLOT(convert, getEnumInfo),
               SLOT(convert, paramString), SLOT(convert, getParSize), SLOT(convert, programFolder),
               SLOT(convert, outputFolder), SLOT(convert, now), SLOT(convert, dateFormat), SLOT(convert, computerName),
               SLOT(convert, osVersion), SLOT(convert, open), SLOT(convert, tell)});

  // This table holds plain numbers besides its hooks, hence the second argument to holds. With a
  // 32-byte std::function and an 8-byte long, as on 64-bit Linux with libstdc++, the expected size
  // is 4 * 32 + 3 * 8 + 8 = 160 bytes. Only the four hooks can be empty, so only they are listed.
  const host::UpdateHooks &update = host::updateHooks();
  // and the three transfer limits and the package bound
  static_assert(holds<host::UpdateHooks>(4, 3 * sizeof(long) + sizeof(std::uint64_t)));
  expectBound("UpdateHooks", {SLOT(update, downloadFolder), SLOT(update, settingsFolder), SLOT(update, startInstaller),
                              SLOT(update, freeBytes)});

  // Left empty on purpose: the loader takes the plug-in file names from the host's type table.
  static_assert(holds<host::DriverLoaderHooks>(1));
  // The opposite of the lists above: binding this slot makes the test fail. The next test shows
  // what the empty slot answers.
  EXPECT_FALSE(host::driverLoaderHooks().fileName);
}

// What an empty slot answers is the one its table names, whoever calls it.
TEST(Hooks, AnEmptySlotAnswersWhatItsTableNames) {
  // The calls in this test go to freshly constructed tables, so the results do not depend on what
  // the first test bound. A plain empty std::function would throw std::bad_function_call, while a
  // hook has to return a fixed answer, here an error code.
  EXPECT_EQ(host::SerialHooks{}.masterMemAddr(0x010005, 100), QXM_ERR_UNKNOWN_DEVICE);
  // The fourth argument comes back unchanged, 4711 in and 4711 out, so without a binding the
  // caller keeps the value it passed.
  EXPECT_EQ(host::BusHooks{}.deviceGetMasterMemAddr(1, 2, 3, 4711), 4711);
  EXPECT_EQ(host::BusHooks{}.interfaceType(), -1);
  EXPECT_EQ(host::InterfaceHooks{}.saveSettings(0, nullptr), QXM_ERR_SOFTWARE);
  // Without a binding the answer is a null pointer, which callers must expect; saving, just above,
  // answers with an error code instead.
  EXPECT_EQ(host::InterfaceHooks{}.loadSettings(0), nullptr);
  EXPECT_EQ(host::DeviceHooks{}.temperatureUnitCode(), QXM_TEMP_UNIT_CELSIUS);
  EXPECT_EQ(host::DeviceHooks{}.parSetSize(nullptr, 0), QXM_ERR_SOFTWARE);
  EXPECT_EQ(host::DateiHooks{}.deviceSetDeviceInfo(1, 0, 1, 1, 1.0f), QXM_ERR_UNKNOWN_DEVICE);
  // An unbound installer answers that nothing was started, so the caller cannot take it for a
  // success.
  EXPECT_EQ(host::UpdateHooks{}.startInstaller({"x"}), host::kInstallNotStarted);
  EXPECT_EQ(host::UpdateHooks{}.downloadFolder(), std::filesystem::path());
  // Empty is the normal state of this slot, so its answer has to equal that of
  // DeviceGetDllFileName for the same type.
  EXPECT_EQ(host::DriverLoaderHooks{}.fileName(QXM_TYPE_DRESK), host::DeviceGetDllFileName(QXM_TYPE_DRESK));
  // The clock differs from run to run, so only the sign of its answer can be checked.
  EXPECT_GT(host::ConvertHooks{}.now(), 0);
  EXPECT_EQ(host::StartupServices{}.buildTST(0), 0);
  // There is no result to compare; the check is that the call returns without throwing.
  host::StartupPlatform{}.messagePopup("t", "m"); // nothing happens
}

} // namespace
