// The host callbacks drivers receive: the slots that need no interface plug-in.
#include "driver_fixture.h"

#include "qxm/host/interface.h"
#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <qxm/core/timestamp.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using Imports = DriverHostTest;

// Calls the host's driver callbacks, mostly directly, and checks their results together with their
// effects on the device table, the current device and the UI. The UI side is replaced by lambdas
// in importsHooks() that record what the host asks for; they capture locals of the test and are
// cleared by the base fixture's TearDown. Tests that depend on devices fill the table first,
// because addresses are resolved against it. Where a slave's id is wanted, a loaded test driver
// plays the master and answers from lists set by the test.
std::vector<int> listOf(const unsigned char *list, int n) { return std::vector<int>(list, list + n); }

// Entry i stands for address i + 1 and holds that address if it may be chosen, 255 if not. Entries
// 32, 246 and 247 are checked because the ranges end there: 32 addresses behind a master, 247 on
// the bus.
struct AllowedCase {
  const char *what;
  int interfaceType;
  std::vector<DriverHostTest::Row> rows;
  // The row of the device the dialog is for, since the test passes address 0 and the host then
  // takes the current device.
  int current;
  int deviceID;
  std::vector<int> head; // the first entries of the list
  int entry32;
  int entry246;
  int entry247;
};

void PrintTo(const AllowedCase &c, std::ostream *os) { *os << c.what; }

class AllowedAddr : public DriverHostTest, public ::testing::WithParamInterface<AllowedCase> {};

TEST_P(AllowedAddr, List) {
  const AllowedCase &c = GetParam();
  // The global is put back before the expectations run, so a failed one cannot leave it changed
  // for later tests.
  const int saved = InterfaceType;
  InterfaceType = c.interfaceType;
  table(c.rows, c.current);
  unsigned char list[QXM_ALLOWED_ADDR_ENTRIES];
  // Zero is no expected value in the checked entries, so one the host failed to write shows up.
  std::memset(list, 0, sizeof list);
  EXPECT_EQ(DeviceImportAllowedAddr(c.deviceID, 0, list), 0);
  InterfaceType = saved;
  EXPECT_THAT(listOf(list, static_cast<int>(c.head.size())), ElementsAreArray(c.head));
  EXPECT_EQ(list[32], c.entry32);
  EXPECT_EQ(list[246], c.entry246);
  EXPECT_EQ(list[247], c.entry247);
}

// In the bus master case 3 and 5 are taken by other devices on the line; 4 stays free because its
// user sits behind master 9, and 9 stays free because it is the device's own. In the slave case
// the sibling at 2 is taken, and everything checked from entry 32 on is 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllowedAddr,
    ::testing::Values(
        // Other interfaces: 1..247 whatever the devices.
        AllowedCase{"tcp", QXM_IF_TCP, {{4, 3, 0}, {4, 5, 0}}, 0, 2, {1, 2, 3, 4, 5}, 33, 247, 255},
        // On the line: every other device's address on the line is taken; 1 and 2 get 127.
        AllowedCase{"rs232 bus master",
                    QXM_IF_RS232,
                    {{2, 9, 0}, {4, 3, 0}, {4, 5, 0}, {5, 4, 9}},
                    0,
                    2,
                    {1, 2, 255, 4, 255, 6, 7, 8, 9, 10},
                    127,
                    247,
                    248},
        AllowedCase{
            "rs232 bus other type", QXM_IF_RS232, {{4, 3, 0}, {4, 5, 0}}, 0, 4, {1, 2, 3, 4, 255, 6}, 33, 247, 248},
        // Behind master 9: 1..32 without the siblings.
        AllowedCase{"rs232 slave",
                    QXM_IF_RS232,
                    {{2, 9, 0}, {5, 2, 9}, {5, 4, 9}, {4, 2, 0}},
                    2,
                    5,
                    {1, 255, 3, 4, 5},
                    255,
                    255,
                    255},
        AllowedCase{"rs232 empty table", QXM_IF_RS232, {}, 0, 4, {1, 2, 3}, 33, 247, 248}));

// A dialog opened for a device other than the current one (from that device's own window):
// the list is that device's, its own address offered and the current device's taken.
TEST_F(Imports, AllowedAddressesAreThoseOfTheDeviceAsked) {
  const int saved = InterfaceType;
  InterfaceType = QXM_IF_RS232;
  // Index 1 is asked for while index 0 is current, so 5 must be offered and 3 and 7 must be 255.
  table({{4, 3, 0}, {4, 5, 0}, {4, 7, 0}}, 0);
  unsigned char list[QXM_ALLOWED_ADDR_ENTRIES];
  EXPECT_EQ(DeviceImportAllowedAddr(4, FullAddr(1), list), 0);
  InterfaceType = saved;
  EXPECT_THAT(listOf(list, 8), ElementsAre(1, 2, 255, 4, 5, 6, 255, 8));
}

// The high byte of paramType picks the kind of value and the low byte the parameter; if either is
// 0 no parameter name follows. The device number shown is the low byte of addr, so 0x20903 gives
// 3.
struct MenuCase {
  int deviceID;
  int addr;
  int paramType;
  const char *text;
};

class MenuText : public DriverHostTest, public ::testing::WithParamInterface<MenuCase> {
protected:
  void SetUp() override {
    DriverHostTest::SetUp();
    // Word n of the language is "W<n>".
    fs::create_directories(folder / "Language");
    // Binary mode keeps the line ends exactly as written on every platform.
    std::ofstream f(folder / "Language" / "LangENGLISH.txt", std::ios::binary);
    for (int n = 1; n <= 900; ++n)
      f << "W" << n << "\r\n";
    // Closing flushes the words to disk before the language is loaded from that file.
    f.close();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, folder), 0);
  }
  // The language words are global and have to be released here; the base class only removes the
  // folder they came from.
  void TearDown() override {
    sprachFree();
    DriverHostTest::TearDown();
  }
};

TEST_P(MenuText, Name) {
  const MenuCase &c = GetParam();
  std::string named;
  // The hook must be in place before the call, as the composed text is visible to the test only
  // through it.
  importsHooks().setSaveValuesItemName = [&](const std::string &s) { named = s; };
  ShowSelectedParameterMenuItem(c.deviceID, c.addr, c.paramType);
  EXPECT_EQ(named, c.text);
}

// Types 0, 6, 65284 and 4242 get no device prefix. With type 0 the parameter word still appears,
// so a missing prefix does not mean an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, MenuText,
                         ::testing::Values(MenuCase{4, 0x10007, 0x201, "OSTRA 7: W609 Min / Max"},
                                           MenuCase{4, 7, 0x101, "OSTRA 7: W609"},
                                           MenuCase{264, 0x20903, 0x401, "SornF 3: W675 (Max.)"},
                                           MenuCase{65285, 12, 0x701, "PAVIX 12: W580 / W581"},
                                           MenuCase{65285, 12, 0x801, "PAVIX 12: W584 / W585"},
                                           MenuCase{259, 5, 0xD01, "KIV 5: W581"}, MenuCase{3, 5, 0xE01, "KIV 5: "},
                                           MenuCase{3, 5, 0x0001, "KIV 5: "}, MenuCase{3, 5, 0x0200, "KIV 5: "},
                                           MenuCase{0, 5, 0x101, "W609"}, MenuCase{6, 5, 0x0, ""},
                                           MenuCase{65284, 5, 0xC01, "W837"}, MenuCase{4242, 5, 0x0, ""}));

// Errors mark the tree (a device menu command's as read); a device menu command that
// succeeded marks its device read; other successes and unknown devices leave the tree.
TEST_F(Imports, ErrorCallbackMarksTheTreeForErrorsAndSucceededMenuCommands) {
  table({{4, 1, 0}, {4, 2, 0}});
  std::vector<std::string> tree;
  importsHooks().setTreeImage = [&](int error, int index, int read) {
    // An entry reads error/index/read, so "-4/1/1" is a timeout on index 1 marked as read.
    tree.push_back(std::to_string(error) + "/" + std::to_string(index) + "/" + std::to_string(read));
  };
  std::vector<int> shown;
  errSetDisplay([&](const std::string &, const std::string &) { shown.push_back(1); });
  // Index 1, no master, address 2: the second row of the table.
  const int second = qxm_addr_make(1, 0, 2);
  EXPECT_EQ(DeviceImportErrorMessage(QXM_ACTION_OPEN_PAGE, 4, second, QXM_ERR_TIMEOUT), 0);
  EXPECT_EQ(DeviceImportErrorMessage(QXM_ACTION_WRITE, 4, second, QXM_ERR_CHECKSUM), 0);
  EXPECT_EQ(DeviceImportErrorMessage(QXM_ACTION_DONE, 4, second, 0), 0);
  EXPECT_EQ(DeviceImportErrorMessage(QXM_ACTION_WRITE, 4, second, 0), 0);
  EXPECT_EQ(DeviceImportErrorMessage(QXM_ACTION_OPEN_PAGE, 4, second, 0), 0);
  EXPECT_EQ(DeviceImportErrorMessage(QXM_ACTION_OPEN_PAGE, 4, qxm_addr_make(1, 0, 9), 0), 0);
  // Of six calls three mark the tree: both errors, and the successful OPEN_PAGE on index 1. The
  // successes of DONE and WRITE add nothing, nor does the one for address 9, which is not in the
  // table.
  EXPECT_THAT(tree, ElementsAre("-4/1/1", "-6/1/0", "0/1/1"));
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Imports, AddressChangeOfAnUnknownDeviceChangesNothing) {
  table({{4, 1, 0}, {4, 2, 0}}, 0);
  std::vector<int> events;
  // Plays the application: on the select event it makes the device at the given address current.
  importsHooks().applicationEvent = [&](int code, void *data) {
    events.push_back(code);
    if (code == kApplEventSelectDevice)
      BusIndex = systemGetBusIndex(*static_cast<int *>(data));
    return 0;
  };
  // The index part is valid but no device has address 9, so the call must fail before it raises an
  // event or renames anything.
  EXPECT_EQ(DeviceImportAddressHasChanged(4, qxm_addr_make(1, 0, 9), 3, 0), QXM_ERR_UNKNOWN_DEVICE);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(systemBusInfo.entries[0].BusAddr, 1);

  EXPECT_GE(DeviceImportAddressHasChanged(4, qxm_addr_make(1, 0, 2), 7, 0), 0);
  // The device is selected first and then gets its new address 7; the entry that was current
  // before keeps address 1.
  EXPECT_THAT(events, ElementsAre(kApplEventSelectDevice));
  EXPECT_EQ(BusIndex, 1);
  EXPECT_EQ(systemBusInfo.entries[1].BusAddr, 7);
  EXPECT_EQ(systemBusInfo.entries[0].BusAddr, 1);
}

TEST_F(Imports, EventsThatUnloadDriversRunAfterTheCall) {
  std::vector<std::pair<int, int>> ran;
  // Returns 5 so that a result handed through from the handler differs from the 0 of a postponed
  // event.
  importsHooks().applicationEvent = [&](int code, void *data) {
    ran.emplace_back(code, data ? *static_cast<int *>(data) : -1);
    return 5;
  };

  int index = 3;
  // Events 37 and 1 are queued and answer 0 at once, while 31 runs inside the call and returns the
  // handler's 5.
  EXPECT_EQ(ImportApplEvent(37, &index), 0);
  EXPECT_EQ(ImportApplEvent(1, nullptr), 0);
  EXPECT_EQ(ImportApplEvent(31, &index), 5);
  EXPECT_THAT(ran, ElementsAre(std::pair(31, 3)));
  index = 99; // the driver's storage may change or go once its call returned
  ui.pass();
  // The queue keeps its order, and event 37 still carries 3 because the value was copied when it
  // was queued. -1 stands for the null data of event 1.
  EXPECT_THAT(ran, ElementsAre(std::pair(31, 3), std::pair(37, 3), std::pair(1, -1)));
}

TEST_F(Imports, HelpTextIsBoundedByItsLength) {
  std::string shown;
  importsHooks().helpTextPopup = [&](const std::string &s) {
    shown = s;
    return 0;
  };
  char text[4] = {'a', 'b', 'c', 'd'}; // not terminated
  DeviceImportDisplayHelpText(text, 4);
  EXPECT_EQ(shown, "abcd");
  // A length shorter than the text cuts it as well.
  DeviceImportDisplayHelpText(text, 2);
  EXPECT_EQ(shown, "ab");
}

TEST_F(Imports, SelectedParameterSelectsTheDevice) {
  table({{4, 1, 0}, {8, 2, 0}}, 0);
  std::vector<std::string> tree;
  importsHooks().setTreeImage = [&](int e, int i, int r) { tree.push_back("image " + std::to_string(i)); };
  importsHooks().setTreeItemText = [&](int i, int m) {
    tree.push_back("text " + std::to_string(i) + " " + std::to_string(m));
  };
  std::string named;
  importsHooks().setSaveValuesItemName = [&](const std::string &s) { named = s; };
  // The row holds type 8 and the driver reports 264, which is 0x108 and so the same family; the
  // table entry takes over the exact type.
  EXPECT_EQ(ImportSelectedParameter(264, qxm_addr_make(1, 0, 2), 0x0301), 0);
  EXPECT_EQ(BusIndex, 1);
  EXPECT_EQ(systemBusInfo.entries[1].DeviceID, 264);
  EXPECT_EQ(SelectedParameterType, 0x0301);
  EXPECT_THAT(tree, ElementsAre("image 1", "text 1 0"));
  // Position 0 from a search that may start only at 0 means the name begins with this prefix.
  EXPECT_EQ(named.rfind("SornF 2: ", 0), 0u);
  EXPECT_EQ(DeviceImportNotifyDescription(264, qxm_addr_make(1, 0, 2)), 0);
  // The last argument changes from 0 to 1 when the driver reports a new description instead of a
  // selection.
  EXPECT_EQ(tree.back(), "text 1 1");
}

// The id of a slave comes from its master's list.
struct DevIdCase {
  const char *what;
  std::vector<unsigned char> addrs;
  // Signed bytes, so a type byte of -3 must reach the caller's short as -3 and not as 253.
  std::vector<signed char> ids;
  int count; // -1: the list's size
  int masterResult;
  int result;
  short id;
};

void PrintTo(const DevIdCase &c, std::ostream *os) { *os << c.what; }

class SlaveDevId : public DriverHostTest, public ::testing::WithParamInterface<DevIdCase> {};

// The table is not filled here: the master is found from the address itself, whose middle byte 9
// is what the driver is asked for.
TEST_P(SlaveDevId, FromTheMaster) {
  const DevIdCase &c = GetParam();
  testdriver::State *master = loaded(2);
  master->slaveAddrs = c.addrs;
  master->slaveIds = c.ids;
  master->slaveCount = c.count;
  master->results["deviceGetSlaveInfo"] = c.masterResult;
  short id = 77;
  EXPECT_EQ(ImportDeviceGetDevID(5, qxm_addr_make(3, 9, 4), &id), c.result);
  EXPECT_EQ(id, c.id);
  EXPECT_THAT(master->calls, ElementsAre("deviceGetSlaveInfo(2,9)"));
}

// When the slave is found the master's own result is passed on, hence 2 in the first case. An
// empty list counts as a timeout, a list without address 4 as a slave that is not connected, and
// an error from the master comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlaveDevId,
    ::testing::Values(DevIdCase{"listed", {3, 4}, {8, 5}, -1, 2, 2, 5},
                      DevIdCase{"negative type byte", {4}, {-3}, -1, 0, 0, -3},
                      DevIdCase{"not listed", {3, 6}, {8, 5}, -1, 0, QXM_ERR_SLAVE_NOT_CONNECTED, 77},
                      DevIdCase{"empty list", {}, {}, -1, 0, QXM_ERR_TIMEOUT, 77},
                      DevIdCase{"master fails", {4}, {5}, -1, QXM_ERR_CHECKSUM, QXM_ERR_CHECKSUM, 77},
                      // A count beyond the two 48-entry arrays is cut to them.
                      DevIdCase{"count too large", {4}, {5}, 1000, 0, 0, 5}));

TEST_F(Imports, SlaveDevIdWithoutMasterDriver) {
  short id = 77;
  EXPECT_EQ(ImportDeviceGetDevID(5, qxm_addr_make(3, 9, 4), &id), QXM_ERR_SOFTWARE);
  EXPECT_EQ(id, 77);
}

// Slots 10 and 11 as drivers call them: a time that was never set (0 or 0xFFFFFFFF) stays
// "not set" in zones east and west of UTC; other stamps move by the zone's offset.
TEST_F(Imports, TimeStampsThatWereNeverSetStayUnchangedInEveryZone) {
  const char *before = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer getenv returned; later the pointer is only
  // tested for null, to tell an unset variable from an empty one.
  const std::string saved = before ? before : "";
  struct Zone {
    const char *tz;
    int offset; // of a winter stamp
  };
  const Zone zones[] = {{"CET-1CEST,M3.5.0,M10.5.0/3", 3600}, {"EST5EDT,M3.2.0,M11.1.0", -18000}};
  qxm::core::timeZone = qxm::core::kTimeZoneLocal;
  const DeviceImports slots = deviceImportsTable();
  for (const Zone &z : zones) {
    setenv("TZ", z.tz, 1);
    // Makes the C library take up the changed TZ.
    tzset();
    // As an int, 0xFFFFFFFF is -1.
    for (int notSet : {0, -1}) {
      EXPECT_EQ(slots.GetLocalTimeStamp(notSet), notSet) << z.tz;
      EXPECT_EQ(slots.GetUtcTimeStamp(notSet), notSet) << z.tz;
    }
    const int winter = 1484481600; // 2017-01-15 12:00 UTC
    // 12:00 UTC becomes 13:00 in the first zone and 07:00 in the second, and the next call has to
    // undo exactly that shift.
    EXPECT_EQ(slots.GetLocalTimeStamp(winter), winter + z.offset) << z.tz;
    EXPECT_EQ(slots.GetUtcTimeStamp(winter + z.offset), winter) << z.tz;
  }
  if (before)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(Imports, LanguageWordFitsTheDriversBuffer) {
  fs::create_directories(folder / "Language");
  // The stream is a temporary, so the file is complete and closed at the end of this statement,
  // before the language is loaded.
  std::ofstream(folder / "Language" / "LangENGLISH.txt", std::ios::binary) << std::string(300, 'x') << "\r\n";
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, folder), 0);
  char text[101];
  // A guard byte right behind the 100 bytes the callback may fill: of the 300 characters 99 fit,
  // plus the terminator.
  text[100] = '#';
  EXPECT_EQ(ImportInterfaceGetLanguageString(1, text), 0);
  EXPECT_EQ(std::strlen(text), 99u);
  EXPECT_EQ(text[100], '#');
  sprachFree();
}

} // namespace
