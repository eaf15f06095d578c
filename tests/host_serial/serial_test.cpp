#include "qxm/testutil.h"
#include "qxm/host/serial.h"

#include "qxm/abi/errors.h"
#include "qxm/abi/params.h"
#include "qxm/host/bus.h"
#include "qxm/host/checksystem.h"
#include "qxm/host/err.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/report.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"

#include "iface_fixture_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace qxm::host;
namespace fs = std::filesystem;

namespace {

using qxm::test::readLines;

class Serial : public ::testing::Test {
protected:
  IfaceFixtureFolder fixture;
  ReportEnvironment savedReport;

  void SetUp() override {
    resetHost();
    savedReport = reportEnvironment();
    reportEnvironment().folder = [this] { return fixture.folder(); };
    reportEnvironment().timeText = [] { return std::string("18:30:05"); };
    reportInit(3);
  }
  void TearDown() override {
    InterfaceCloseDll();
    reportClose();
    reportEnvironment() = savedReport;
    resetHost();
  }
  static void resetHost() {
    InitBusInfo(0);
    busHooks() = BusHooks{};
    interfaceHooks() = InterfaceHooks{};
    serialHooks() = SerialHooks{};
    checkSystemHooks() = CheckSystemHooks{};
    InterfaceType = 0;
    errReset();
  }
  std::vector<std::string> log() const { return readLines(fixture.folder() / "DebugReport03.Log"); }
  // The log lines from the first that contains `first` on.
  std::vector<std::string> logFrom(const std::string &first) const {
    auto lines = log();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(first) != std::string::npos)
        return {lines.begin() + static_cast<long>(i), lines.end()};
    }
    return {};
  }
  // Loads the fixture as the interface of `type` and has it report that type.
  void load(int type) {
    fixture.state().interfaceType = type;
    ASSERT_EQ(InterfaceInit(type, 0, -1, 0, 0), 0);
  }
  // A device on the bus: its table index.
  static int addDevice(int type, int busAddr, int contact) {
    const int n = systemBusInfo.count;
    return InsertBusInfo(n - 1, type, busAddr, 0, contact, "");
  }
};

// ---- The type table ----

TEST(PluginTable, FileNamesNamesAndInterfaceTypes) {
  EXPECT_STREQ(DeviceGetDllFileName(4), "OstraTreiber.so");
  EXPECT_STREQ(DeviceGetDllFileName(65284), "OstraTreiber.so");
  EXPECT_EQ(DeviceGetName(65284), nullptr);
  EXPECT_STREQ(DeviceGetName(259), "KIV 61850");
  EXPECT_STREQ(DeviceGetDllFileName(259), DeviceGetDllFileName(3));
  EXPECT_STREQ(DeviceGetDllFileName(6), "NulvTreiber.so");
  EXPECT_STREQ(DeviceGetDllFileName(12345), "NulvTreiber.so");
  EXPECT_EQ(DeviceGetName(12345), nullptr);
  const char *files[] = {"WexoTreiber.so", "PlimoTreiber.so", "TrovakTreiber.so", "HudrinTreiber.so"};
  for (int type = 0; type < kInterfaceTypes; ++type) {
    EXPECT_EQ(InterfaceTypeOfCode(InterfaceTypeCode(type)), type);
    EXPECT_STREQ(DeviceGetDllFileName(InterfaceTypeCode(type)), files[type]);
  }
  EXPECT_EQ(InterfaceTypeCode(4), -1);
  EXPECT_EQ(InterfaceTypeOfCode(4), -1);
  EXPECT_STREQ(InterfaceMenuText(1), "TCP-IP");
  EXPECT_STREQ(InterfaceListText(1), "TCP/IP");
}

TEST_F(Serial, DllExistsLooksInTheProgramFolder) {
  EXPECT_EQ(DeviceDllExists(QXM_TYPE_IF_RS232), 1);
  EXPECT_EQ(DeviceDllExists(QXM_TYPE_IF_USB), 0);
  EXPECT_EQ(DeviceDllExists(QXM_TYPE_OSTRA), 0);
  EXPECT_EQ(InterfaceInstalledTypes(), (std::vector<int>{QXM_IF_RS232, QXM_IF_TCP}));
  fixture.remove(QXM_IF_RS232);
  EXPECT_EQ(InterfaceInstalledTypes(), (std::vector<int>{QXM_IF_TCP}));
}

// ---- Loading ----

TEST_F(Serial, InitMapsAnUnknownTypeToRs232) {
  EXPECT_EQ(InterfaceInit(7, 12, -1, 0, 0), 0);
  EXPECT_EQ(InterfaceType, QXM_IF_RS232);
  EXPECT_STREQ(InterfaceFileName(), "WexoTreiber.so");
  EXPECT_EQ(InterfaceParentPanel, 12);
  EXPECT_EQ(fixture.state().imports, interfaceImports());
  EXPECT_EQ(errSavedMessage(), " ");
}

TEST_F(Serial, LoadFailuresLeaveNoPlugin) {
  EXPECT_EQ(InterfaceLoadDll(4, 0, nullptr, 0), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(InterfaceLoadDll(-1, 0, nullptr, 0), QXM_ERR_BAD_PARAMETER);

  fixture.remove(QXM_IF_TCP);
  EXPECT_EQ(InterfaceLoadDll(QXM_IF_TCP, 0, nullptr, 0), QXM_ERR_PLUGIN_LOAD);
  EXPECT_NE(errSavedMessage().find("PlimoTreiber.so"), std::string::npos);
  EXPECT_EQ(InterfaceIsLoaded(), 0);

  // A file that is no library.
  std::ofstream(fixture.path(QXM_IF_TCP)) << "not a library";
  EXPECT_EQ(InterfaceLoadDll(QXM_IF_TCP, 0, nullptr, 0), QXM_ERR_PLUGIN_LOAD);
  EXPECT_EQ(InterfaceIsLoaded(), 0);
}

TEST_F(Serial, MissingLastExportFailsAndTheHalfBoundPluginIsNeverCalled) {
  IfaceFixtureFolder noClear(QXM_IFACE_FIXTURE_NOCLEAR);
  EXPECT_EQ(InterfaceInit(QXM_IF_RS232, 0, -1, 0, 0), QXM_ERR_PLUGIN_LOAD);
  EXPECT_EQ(InterfaceIsLoaded(), 0);
  char buffer[4] = {};
  SlaveIDRecord record{};
  EXPECT_EQ(SerialRead(1, 0, 0, 1, buffer), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(SerialSlaveIDs(0, &record), QXM_ERR_INTERFACE_INIT);
  InterfaceCloseDll();
  EXPECT_EQ(noClear.state().callCount, 0);
}

TEST_F(Serial, MissingChangeLanguageLoadsButOpensNoSettingsDialog) {
  IfaceFixtureFolder noLang(QXM_IFACE_FIXTURE_NOLANG);
  EXPECT_EQ(InterfaceInit(QXM_IF_RS232, 0, -1, 0, 0), 0);
  char buffer[2] = {};
  EXPECT_EQ(SerialRead(1, 0, 0, 1, buffer), 0);
  InterfaceNewSettings();
  InterfaceRefreshPanels();
  EXPECT_EQ(noLang.calls(IFX_NEW_SETTINGS), 0);

  // With the function the dialog opens in the current language.
  InterfaceCloseDll();
  noLang.install(QXM_IF_TCP, QXM_IFACE_FIXTURE);
  ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  sprachSetLangId(7);
  InterfaceNewSettings();
  EXPECT_EQ(fixture.calls(IFX_NEW_SETTINGS), 1);
  EXPECT_EQ(fixture.state().languageId, 7);
}

TEST_F(Serial, OpenResultsKeepOrDropThePlugin) {
  struct Case {
    int open;
    bool kept;
  } cases[] = {{0, true},
               {3, true},
               {QXM_ERR_INTERFACE_INIT, true},
               {QXM_ERR_COMMUNICATION, true},
               {QXM_ERR_ECHO, true},
               {QXM_ERR_TIMEOUT, false},
               {QXM_ERR_CONNECTION_CLOSED, false},
               {QXM_ERR_SOCK_UNKNOWN, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.open);
    fixture.reset();
    fixture.state().openResult = c.open;
    int menuLanguage = 0;
    interfaceHooks().updateMenuLanguage = [&] { ++menuLanguage; };
    EXPECT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), c.open);
    EXPECT_EQ(InterfaceIsLoaded(), c.kept ? 1 : 0);
    EXPECT_EQ(menuLanguage, c.kept ? 1 : 0);
    EXPECT_EQ(fixture.state().closeCount, c.kept ? 0 : 1);
    InterfaceCloseDll();
    EXPECT_EQ(fixture.state().closeCount, 1);
  }
}

TEST_F(Serial, InitRebuildsTheMenuAndStopsWhenItCannotBeInstalled) {
  std::vector<std::string> seen;
  interfaceHooks().removeMenu = [&] { seen.push_back("remove"); };
  interfaceHooks().installMenu = [&](int bar, int id) {
    seen.push_back("install " + std::to_string(bar) + " " + std::to_string(id));
    return bar == 99 ? -1 : 0;
  };
  interfaceHooks().setMenuAttributes = [&](int type) { seen.push_back("mark " + std::to_string(type)); };
  EXPECT_EQ(InterfaceInit(QXM_IF_TCP, 0, 5, 6, 0), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"remove", "install 5 6", "mark 1"}));
  // The step texts, each but the first after an empty line (they begin with CR LF).
  std::vector<std::string> steps;
  for (const std::string &line : logFrom("InterfaceCloseDll...")) {
    if (line != "\r")
      steps.push_back(line);
  }
  EXPECT_EQ(steps,
            (std::vector<std::string>{"InterfaceCloseDll...", "RemoveInterfaceMenu...", "InstallInterfaceMenu...",
                                      "SetInterfaceMenuAttributes...", "InterfaceLoadDll...", "InterfaceLoadDll...",
                                      "errorSaveMessage...", "FileExist...", "LoadExternalModule...",
                                      "errorSaveMessage...", "UpdateMenuLanguage..."}));

  seen.clear();
  EXPECT_EQ(InterfaceInit(QXM_IF_TCP, 0, 99, 6, 0), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(InterfaceIsLoaded(), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"remove", "install 99 6"}));
}

TEST_F(Serial, ReloadClosesThePluginFirst) {
  load(QXM_IF_TCP);
  EXPECT_EQ(InterfaceLoadDll(QXM_IF_RS232, 0, nullptr, 0), 0);
  EXPECT_EQ(fixture.state().closeCount, 1);
  EXPECT_EQ(fixture.state().openCount, 2);
}

// ---- Wrappers ----

TEST_F(Serial, EveryWrapperAnswersMinusOneWithoutAPlugin) {
  char buffer[8] = {};
  int type = 0;
  SlaveIDRecord record{};
  SlaveIDRecord expected{};
  expected.Count = 1;
  const int results[] = {
      InterfaceRead(1, 0, 0, 1, buffer),
      InterfaceWrite(1, 0, 0, 1, buffer),
      InterfaceSlaveIDs(0, &record),
      InterfaceSlavesFound(0),
      InterfaceGetSettings(&type, nullptr),
      InterfaceSetSettings(0, buffer),
      InterfaceChangeAddr(2, 1),
      InterfaceRemoveDevice(1),
      InterfaceCloseDevice(1),
      InterfaceAddDevice(4, 1, 0, buffer),
      InterfaceCheckIDs(&expected),
      InterfaceCloseServers(),
      SerialRead(1, 0, 0, 1, buffer),
      SerialWrite(1, 0, 0, 1, buffer),
  };
  for (int r : results)
    EXPECT_EQ(r, QXM_ERR_INTERFACE_INIT);
  addDevice(4, 1, 0);
  EXPECT_EQ(InterfaceClearDeviceList(), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(systemBusInfo.count, 1);
  InterfaceClose();
  InterfaceCloseDll();
  InterfaceNewSettings();
  char text[8] = "old";
  InterfaceGetServerHostName(1, 0, text, sizeof text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(fixture.state().callCount, 0);
}

TEST_F(Serial, WrappersForwardTheirArguments) {
  load(QXM_IF_RS232);
  Rs232Settings settings{};
  settings.Port = 3;
  settings.BaudRate = 19200;
  EXPECT_EQ(InterfaceSetSettings(77, &settings), 0);
  EXPECT_EQ(fixture.lastCall(IFX_SETTINGS)->arg[0], 3); // the record, not the address
  Rs232Settings back{};
  int type = -1;
  EXPECT_EQ(InterfaceGetSettings(&type, &back), 0);
  EXPECT_EQ(type, QXM_IF_RS232);
  EXPECT_EQ(back.BaudRate, 19200);

  EXPECT_EQ(InterfaceChangeAddr(9, 4), 0);
  EXPECT_EQ(fixture.lastCall(IFX_CHANGE_ADDR)->arg[0], 9);
  EXPECT_EQ(fixture.lastCall(IFX_CHANGE_ADDR)->arg[1], 4);

  fixture.state().error[IFX_REMOVE_DEVICE] = QXM_ERR_TIMEOUT;
  EXPECT_EQ(InterfaceRemoveDevice(0x10005), QXM_ERR_TIMEOUT);
  EXPECT_EQ(fixture.lastCall(IFX_REMOVE_DEVICE)->arg[0], 0x10005);

  addDevice(4, 1, 1);
  addDevice(4, 2, 1);
  EXPECT_EQ(InterfaceClearDeviceList(), 0);
  EXPECT_EQ(fixture.calls(IFX_CLEAR_LIST), 1);
  EXPECT_EQ(systemBusInfo.count, 0);
  EXPECT_EQ(BusIndex, 0);
}

TEST_F(Serial, ServerTextsAreCutToTheCallersBuffer) {
  load(QXM_IF_TCP);
  std::memset(fixture.state().serverText[QXM_SERVER_TEXT_HOST_NAME], 'h', IFX_TEXT - 1);
  std::strcpy(fixture.state().serverText[QXM_SERVER_TEXT_DESCRIPTION], "Gateway");
  char description[49];
  InterfaceGetServerHostName(0x10001, QXM_SERVER_TEXT_DESCRIPTION, description, sizeof description);
  EXPECT_STREQ(description, "Gateway");
  char host[128];
  std::memset(host, 'x', sizeof host);
  InterfaceGetServerHostName(0x10001, QXM_SERVER_TEXT_HOST_NAME, host, sizeof host);
  EXPECT_EQ(std::strlen(host), sizeof host - 1);
}

TEST_F(Serial, SlaveIdCountIsClampedToTheRecord) {
  load(QXM_IF_TCP);
  fixture.setSlaves({{1, 4}, {2, 3}});
  auto record = std::make_unique<SlaveIDRecord>();
  fixture.state().useReportedCount = 1;
  for (int reported : {5000, -3}) {
    fixture.state().reportedCount = reported;
    EXPECT_EQ(SerialSlaveIDs(0, record.get()), 0);
    EXPECT_EQ(record->Count, reported < 0 ? 0 : QXM_SLAVE_ID_MAX);
  }
  fixture.state().useReportedCount = 0;
  EXPECT_EQ(SerialSlaveIDs(CalcFullAddr(0, 0, 2), record.get()), 0);
  EXPECT_EQ(record->Count, 1);
  EXPECT_EQ(record->DeviceType[0], 3);
  EXPECT_EQ(SerialSlaveIDs(CalcFullAddr(0, 0, 9), record.get()), 0);
  EXPECT_EQ(record->Count, 0);
}

TEST_F(Serial, ImportsHandLanguageWordsErrorsAndSettings) {
  load(QXM_IF_RS232);
  const InterfaceImports *imports = fixture.state().imports;
  ASSERT_NE(imports, nullptr);
  // A damaged language file with an overlong word: the copy stays inside 100 bytes.
  fs::create_directories(fixture.folder() / "Language");
  std::ofstream(fixture.folder() / "Language" / "LangENGLISH.txt", std::ios::binary)
      << std::string(300, 'w') << "\r\nzwei\r\n";
  sprachSetLangId(9);
  ASSERT_EQ(sprachLoadFile(fixture.folder()), 0);
  char word[101];
  std::memset(word, '#', sizeof word);
  EXPECT_EQ(imports->GetLanguageString(1, word), 0);
  EXPECT_EQ(std::strlen(word), 99u);
  EXPECT_EQ(word[100], '#');
  imports->GetLanguageString(9999, word);
  EXPECT_STREQ(word, "");
  sprachFree();

  std::vector<std::string> shown;
  errSetDisplay([&](const std::string &, const std::string &text) { shown.push_back(text); });
  imports->ShowCommunicationError(123, QXM_ERR_TIMEOUT);
  EXPECT_EQ(shown.size(), 1u);

  // Without the settings files every load answers "no record".
  EXPECT_EQ(imports->LoadSettings(QXM_TYPE_IF_RS232), nullptr);
  EXPECT_EQ(imports->SaveSettings(QXM_TYPE_IF_RS232, word), QXM_ERR_SOFTWARE);
  interfaceHooks().mainPanel = [] { return 41; };
  EXPECT_EQ(imports->GetMainPanelId(), 41);
}

// ---- Bus access ----

TEST_F(Serial, DriverRequestsReachTheDeviceAndAreLogged) {
  load(QXM_IF_RS232);
  addDevice(QXM_TYPE_OSTRA, 5, 1);
  const int full = FullAddr(0);
  uint16_t *regs = fixture.registers(5);
  regs[10] = 0x1234;
  regs[11] = 0xABCD;
  uint16_t words[2] = {};
  ASSERT_EQ(BusGetData(QXM_TYPE_OSTRA, full, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(words)), 0);
  EXPECT_EQ(words[0], 0x1234);
  EXPECT_EQ(words[1], 0xABCD);
  const IfxCall *read = fixture.lastCall(IFX_READ);
  EXPECT_EQ(read->arg[0], full & 0xFF00FF);
  EXPECT_EQ(read->arg[2], 10);
  EXPECT_EQ(read->arg[3], 2);
  const auto lines = logFrom("10005 Stop Get Data from Device");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Data :34 12 "); // as many bytes as the request counts

  // Writing, then a write the device does not answer.
  uint16_t value = 0x0042;
  EXPECT_EQ(BusSetData(QXM_TYPE_OSTRA, full, QXM_COM_HOLDING, 20, 1, reinterpret_cast<char *>(&value)), 0);
  EXPECT_EQ(regs[20], 0x0042);
  fixture.state().absent[5] = 1;
  EXPECT_EQ(BusSetData(QXM_TYPE_OSTRA, full, QXM_COM_HOLDING, 20, 1, reinterpret_cast<char *>(&value)),
            QXM_ERR_TIMEOUT);
  const auto writes = logFrom("10005 Start Set Data to Device");
  ASSERT_GE(writes.size(), 6u);
  EXPECT_EQ(writes[1], "Data :42 ");
  EXPECT_EQ(writes[2], "OK");
  EXPECT_EQ(writes[5], "Time: 18:30:05   Error  -4  : Write: DevAddr=5 RegAddr=20 Num=1");
}

TEST_F(Serial, CoilsArePackedAndLoggedAsCoils) {
  load(QXM_IF_RS232);
  addDevice(QXM_TYPE_OSTRA, 5, 1);
  uint8_t *coils = fixture.coils(5);
  coils[3] = coils[4] = coils[10] = 1;
  unsigned char bits[2] = {0xFF, 0xFF};
  ASSERT_EQ(BusGetData(QXM_TYPE_OSTRA, FullAddr(0), QXM_COM_COILS, 0, 11, reinterpret_cast<char *>(bits)), 0);
  EXPECT_EQ(bits[0], 0x18);
  EXPECT_EQ(bits[1], 0x04);
  const auto lines = logFrom("Stop Read Coils from Device");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Data :18 "); // one byte per eight whole coils
}

TEST_F(Serial, SlaveRequestsGoThroughTheirMaster) {
  load(QXM_IF_RS232);
  addDevice(QXM_TYPE_DRESK, 1, 1);
  addDevice(QXM_TYPE_KIV, 3, 0); // behind the master
  ASSERT_EQ(systemBusInfo.entries[1].MasterAddr, 1);
  const int slave = FullAddr(1);
  char buffer[4] = {};
  EXPECT_EQ(BusGetData(QXM_TYPE_KIV, slave, 0, 10, 1, buffer), QXM_ERR_UNKNOWN_DEVICE);
  EXPECT_EQ(fixture.calls(IFX_READ), 0);

  int askedAddr = 0;
  serialHooks().masterMemAddr = [&](int addr, int reg) {
    askedAddr = addr;
    return reg < 0 ? -5 : 1000 + reg;
  };
  EXPECT_EQ(BusGetData(QXM_TYPE_KIV, slave, 0, 10, 1, buffer), 0);
  EXPECT_EQ(askedAddr, slave & 0xFF00FF);
  const IfxCall *read = fixture.lastCall(IFX_READ);
  EXPECT_EQ(read->arg[0], 1); // the master's plain bus address
  EXPECT_EQ(read->arg[2], 1010);
  // The slave the request was for is the one reached.
  EXPECT_EQ(systemBusInfo.entries[1].Contact, 1);

  EXPECT_EQ(BusSetData(QXM_TYPE_KIV, slave, 0, -1, 1, buffer), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(fixture.calls(IFX_WRITE), 0);
}

TEST_F(Serial, SuccessMarksTheAddressedEntryOnly) {
  load(QXM_IF_RS232);
  addDevice(QXM_TYPE_OSTRA, 1, 0);
  addDevice(QXM_TYPE_OSTRA, 2, 0);
  addDevice(QXM_TYPE_OSTRA, 3, 0);
  BusIndex = 0;
  char buffer[2] = {};
  fixture.state().absent[3] = 1;
  EXPECT_EQ(SerialRead(FullAddr(2) & 0xFF00FF, 0, 0, 1, buffer), QXM_ERR_TIMEOUT);
  EXPECT_EQ(SerialWrite(FullAddr(1) & 0xFF00FF, 0, 0, 1, buffer), 0);
  EXPECT_EQ(ImportGetData(QXM_TYPE_OSTRA, 1, 0, 0, 1, buffer), 0); // a plain bus address
  int contact[3];
  for (int i = 0; i < 3; ++i)
    contact[i] = systemBusInfo.entries[i].Contact;
  EXPECT_EQ(contact[0], 1);
  EXPECT_EQ(contact[1], 1);
  EXPECT_EQ(contact[2], 0);
}

// ---- Comparing the bus with the table ----

TEST_F(Serial, CheckIdsComparesAddressesTypesAndTheFoundCount) {
  load(QXM_IF_TCP);
  struct Case {
    const char *name;
    std::vector<std::pair<int, int>> found;
    std::vector<std::pair<int, int>> expected;
    int result;
  } cases[] = {
      {"equal", {{1, 4}, {2, 3}}, {{1, 4}, {2, 3}}, 1},
      {"more found", {{1, 4}, {2, 3}, {7, 8}}, {{1, 4}, {2, 3}}, 1},
      {"fewer found", {{1, 4}}, {{1, 4}, {2, 3}}, 0},
      // An expected entry that equals the zeroed rest of the record is still missing.
      {"fewer found, zero entry", {{1, 4}}, {{1, 4}, {0, 0}}, 0},
      {"other address", {{1, 4}, {5, 3}}, {{1, 4}, {2, 3}}, 0},
      {"other type", {{1, 4}, {2, 8}}, {{1, 4}, {2, 3}}, 0},
      {"other order", {{2, 3}, {1, 4}}, {{1, 4}, {2, 3}}, 0},
      {"nothing expected", {{1, 4}}, {}, 0},
  };
  auto expected = std::make_unique<SlaveIDRecord>();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    IfaceFixtureState &s = fixture.state();
    s.slaveCount = 0;
    for (const auto &[addr, type] : c.found) {
      s.slaveAddr[s.slaveCount] = addr;
      s.slaveType[s.slaveCount++] = type;
    }
    *expected = SlaveIDRecord{};
    for (const auto &[addr, type] : c.expected) {
      expected->BusAddr[expected->Count] = addr;
      expected->DeviceType[expected->Count++] = type;
    }
    EXPECT_EQ(SerialCheckIDs(expected.get()), c.result);
  }
  expected->Count = 1;
  fixture.state().error[IFX_SLAVE_IDS] = QXM_ERR_SOCK_RESET;
  EXPECT_EQ(SerialCheckIDs(expected.get()), QXM_ERR_SOCK_RESET);
}

// The comparison a bus check makes: the table against the plug-in's list.
int checkTableAgainstBus() {
  auto expected = std::make_unique<SlaveIDRecord>();
  for (int i = 0; i < systemBusInfo.count; ++i) {
    expected->BusAddr[i] = systemBusInfo.entries[i].BusAddr;
    expected->DeviceType[i] = systemBusInfo.entries[i].DeviceID;
  }
  expected->Count = systemBusInfo.count;
  return expected->Count == 0 ? 0 : SerialCheckIDs(expected.get());
}

TEST_F(Serial, TcpChecksTheBusUntilEveryDeviceWasReached) {
  load(QXM_IF_TCP);
  int checks = 0;
  checkSystemHooks().checkBusConfiguration = [&] {
    ++checks;
    return checkTableAgainstBus();
  };
  addDevice(QXM_TYPE_OSTRA, 1, 0);
  addDevice(QXM_TYPE_KIV, 2, 1);
  char buffer[2] = {};

  // The bus holds something else: the access is refused.
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_PAVIS}});
  EXPECT_EQ(SerialRead(FullAddr(0) & 0xFF00FF, 0, 0, 1, buffer), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(SerialWrite(FullAddr(0) & 0xFF00FF, 0, 0, 1, buffer), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(fixture.calls(IFX_READ) + fixture.calls(IFX_WRITE), 0);
  EXPECT_EQ(checks, 2);

  // It matches: the access happens, and once every device was reached no check runs.
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_KIV}});
  EXPECT_EQ(SerialRead(FullAddr(0) & 0xFF00FF, 0, 0, 1, buffer), 0);
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(systemValid(), 1);
  EXPECT_EQ(SerialRead(FullAddr(1) & 0xFF00FF, 0, 0, 1, buffer), 0);
  EXPECT_EQ(checks, 3);
}

// Once every device was reached no check runs, until the table changes: a device removed
// (or named by a stale index) keeps the rest reached; an unreached device inserted, a system
// loaded in place over a table of the same size, or an entry written over directly brings
// the check back, and a bus that differs refuses the access again.
TEST_F(Serial, TcpChecksTheBusAgainWhenTheTableChanges) {
  load(QXM_IF_TCP);
  int checks = 0;
  checkSystemHooks().checkBusConfiguration = [&] {
    ++checks;
    return checkTableAgainstBus();
  };
  for (int addr = 1; addr <= 3; ++addr)
    addDevice(QXM_TYPE_OSTRA, addr, 1);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}});
  char buffer[2] = {};
  auto read = [&](int addr) { return SerialRead(addr, 0, 0, 1, buffer); };
  const int third = FullAddr(2) & 0xFF00FF;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(read(FullAddr(0) & 0xFF00FF), 0);
  EXPECT_EQ(checks, 0);

  // Removed: the third entry moves down, its old address still names it.
  ASSERT_EQ(systemDeleteBusInfo(1), 0);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}});
  EXPECT_EQ(read(third), 0);
  EXPECT_EQ(systemGetBusIndex(third), 1);
  EXPECT_EQ(checks, 0);

  // Inserted unreached, while the bus holds something else: refused without bus traffic.
  const int reads = fixture.calls(IFX_READ);
  addDevice(QXM_TYPE_KIV, 5, 0);
  EXPECT_EQ(read(FullAddr(0) & 0xFF00FF), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(fixture.calls(IFX_READ), reads);
  EXPECT_EQ(checks, 1);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}, {5, QXM_TYPE_KIV}});
  EXPECT_EQ(read(FullAddr(2) & 0xFF00FF), 0);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(read(FullAddr(0) & 0xFF00FF), 0);
  EXPECT_EQ(checks, 2);

  // The same system loaded in place: three entries again, none reached.
  std::vector<char> record(4096);
  systemConfigToBuffer(&systemBusInfo, record.data());
  ASSERT_EQ(systemBufferToConfig(&systemBusInfo, record.data()), 0);
  ASSERT_EQ(systemBusInfo.count, 3);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {3, QXM_TYPE_PAVIS}, {5, QXM_TYPE_KIV}});
  EXPECT_EQ(read(FullAddr(0) & 0xFF00FF), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(checks, 3);

  // Every entry reached again, then the middle one written over in place.
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}, {5, QXM_TYPE_KIV}});
  for (int i = 0; i < 3; ++i)
    systemSetContact(i);
  EXPECT_EQ(read(FullAddr(1) & 0xFF00FF), 0);
  EXPECT_EQ(checks, 3);
  systemBusInfo.entries[1].Contact = 0;
  systemTableChanged();
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}});
  EXPECT_EQ(read(FullAddr(1) & 0xFF00FF), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(checks, 4);
}

// A loaded system has reached no device yet. One comparison that matched stands for the
// table: walking the devices does not ask again (the interface would list the whole bus
// again each time its listing aged), until the table or the interface changes.
TEST_F(Serial, TcpAMatchedComparisonStandsUntilTheTableOrTheInterfaceChanges) {
  load(QXM_IF_TCP);
  int checks = 0;
  checkSystemHooks().checkBusConfiguration = [&] {
    ++checks;
    return checkTableAgainstBus();
  };
  for (int addr = 1; addr <= 4; ++addr)
    addDevice(QXM_TYPE_OSTRA, addr, 0);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}, {4, QXM_TYPE_OSTRA}});
  char buffer[2] = {};
  auto read = [&](int index) { return SerialRead(FullAddr(index) & 0xFF00FF, 0, 0, 1, buffer); };
  EXPECT_EQ(read(0), 0);
  EXPECT_EQ(read(1), 0);
  EXPECT_EQ(read(2), 0);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(systemValid(), 0); // the fourth device has not been reached

  // New interface settings: the line may lead somewhere else now.
  InterfaceSetSettings(0, nullptr);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_PAVIS}});
  EXPECT_EQ(read(0), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(checks, 2);

  // A refused comparison keeps nothing; the next match stands again.
  EXPECT_EQ(read(1), QXM_ERR_BUS_MISMATCH);
  EXPECT_EQ(checks, 3);
  fixture.setSlaves({{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}, {4, QXM_TYPE_OSTRA}});
  EXPECT_EQ(read(1), 0);
  EXPECT_EQ(read(2), 0);
  EXPECT_EQ(checks, 4);

  // The table changes: a device inserted (reached or not) asks again.
  addDevice(QXM_TYPE_OSTRA, 5, 1);
  fixture.setSlaves(
      {{1, QXM_TYPE_OSTRA}, {2, QXM_TYPE_OSTRA}, {3, QXM_TYPE_OSTRA}, {4, QXM_TYPE_OSTRA}, {5, QXM_TYPE_OSTRA}});
  EXPECT_EQ(read(0), 0);
  EXPECT_EQ(checks, 5);
  EXPECT_EQ(read(3), 0);
  EXPECT_EQ(checks, 5);
  EXPECT_EQ(systemValid(), 1);
}

TEST_F(Serial, Rs232NeverChecksTheBus) {
  load(QXM_IF_RS232);
  int checks = 0;
  checkSystemHooks().checkBusConfiguration = [&] {
    ++checks;
    return 0;
  };
  addDevice(QXM_TYPE_OSTRA, 1, 0);
  char buffer[2] = {};
  EXPECT_EQ(SerialRead(FullAddr(0) & 0xFF00FF, 0, 0, 1, buffer), 0);
  EXPECT_EQ(checks, 0);
  // Without a bus comparison a TCP access goes ahead.
  fixture.state().interfaceType = QXM_IF_TCP;
  checkSystemHooks() = CheckSystemHooks{};
  addDevice(QXM_TYPE_OSTRA, 2, 0);
  EXPECT_EQ(SerialRead(FullAddr(1) & 0xFF00FF, 0, 0, 1, buffer), 0);
}

TEST_F(Serial, CloseServersClosesEachDeviceOnTheBus) {
  load(QXM_IF_TCP);
  addDevice(QXM_TYPE_DRESK, 1, 1);
  addDevice(QXM_TYPE_KIV, 1, 1); // a slave behind the master, also at bus address 1
  addDevice(QXM_TYPE_OSTRA, 4, 1);
  ASSERT_EQ(systemBusInfo.entries[1].MasterAddr, 1);
  // The third entry went in after the slave: move it onto the bus.
  systemBusInfo.entries[2].MasterAddr = 0;
  systemBusInfo.entries[2].MasterID = 0;
  EXPECT_EQ(InterfaceCloseServers(), 0);
  EXPECT_EQ(fixture.calls(IFX_CLOSE_DEVICE), 2);
  EXPECT_EQ(fixture.lastCall(IFX_CLOSE_DEVICE)->arg[0], 4);

  InterfaceType = QXM_IF_RS232;
  EXPECT_EQ(InterfaceCloseServers(), 0);
  EXPECT_EQ(fixture.state().closeCount, 1);
}

TEST_F(Serial, TheTableReachesTheInterfaceThroughItsHooks) {
  load(QXM_IF_TCP);
  addDevice(QXM_TYPE_OSTRA, 1, 1);
  addDevice(QXM_TYPE_OSTRA, 2, 1);
  EXPECT_EQ(systemChangeAddr(1, 0, 7, 0), 0);
  EXPECT_EQ(fixture.lastCall(IFX_CHANGE_ADDR)->arg[0], 7);
  EXPECT_EQ(fixture.lastCall(IFX_CHANGE_ADDR)->arg[1], 2);
  const int full = FullAddr(0);
  systemDeleteBusInfo(0);
  EXPECT_EQ(fixture.lastCall(IFX_REMOVE_DEVICE)->arg[0], full);
}

} // namespace

namespace {

// The bytes a settings description covers.
int recordBytes(const ParInfo *list, int count) {
  int bytes = 0;
  for (int i = 0; i < count; ++i) {
    const unsigned code = qxm_par_code(list[i].TypeWord);
    const int n = std::max(1u, qxm_par_count(list[i].TypeWord));
    bytes += n * (code == QXM_PAR_BYTE || code == QXM_PAR_STR ? 1 : code == QXM_PAR_WORD ? 2 : 4);
  }
  return bytes;
}

TEST(InterfaceSettings, DescriptionsCoverTheRecords) {
  struct Case {
    int typeCode;
    int parameters;
    int entries;
    int bytes;
  } cases[] = {{QXM_TYPE_IF_RS232, 7, 11, QXM_RS232_SETTINGS_BYTES}, {QXM_TYPE_IF_TCP, 9, 9, QXM_TCP_SETTINGS_BYTES}};
  for (const Case &c : cases) {
    const DeviceInfo *info = InterfaceGetDeviceInfo(c.typeCode);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DeviceID, static_cast<unsigned>(c.typeCode));
    EXPECT_EQ(info->ParamType, QXM_PARAM_SETTINGS);
    EXPECT_EQ(info->Parameters, c.parameters);
    int count = 0;
    const ParInfo *list = InterfaceGetParsInfo(c.typeCode, QXM_PARAM_SETTINGS, &count);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count, c.entries);
    EXPECT_EQ(recordBytes(list, count), c.bytes);
  }
  int count = -5;
  EXPECT_EQ(InterfaceGetDeviceInfo(QXM_TYPE_IF_USB), nullptr);
  EXPECT_EQ(InterfaceGetParsInfo(QXM_TYPE_IF_USB, QXM_PARAM_SETTINGS, &count), nullptr);
  EXPECT_EQ(count, -5);
}

} // namespace
