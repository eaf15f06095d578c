// The callbacks and readings that reach the bus, against the test interface plug-in: slave
// routing through the master family's driver, device ids, description and version texts.
#include "driver_fixture.h"

#include "qxm/host/interface.h"
#include "qxm/host/serial.h"

#include "iface_fixture_host.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives the host through a loaded test driver's callback table and through direct calls, and
// checks which register accesses arrive at a fixture interface plug-in. The fixture puts both
// plug-ins into one program folder, fills a three-row device table and loads driver 4; a test then
// opens an interface before it talks to the bus. Register contents and errors go in through the
// interface plug-in's state, and its call log comes back through accesses(). Routing and
// description readings are table-driven, and their rows also state the expected bus traffic.
class BusTest : public DriverHostTest {
protected:
  std::unique_ptr<IfaceFixtureFolder> iface;
  testdriver::State *device = nullptr;

  // The base class must run first: it creates the folder the links go into and resets the hooks
  // and the bus table.
  void SetUp() override {
    DriverHostTest::SetUp();
    iface = std::make_unique<IfaceFixtureFolder>();
    // One program folder for both: the interface plug-in beside the test drivers.
    for (int type : {QXM_IF_RS232, QXM_IF_TCP})
      fs::create_symlink(QXM_IFACE_FIXTURE, folder / IfaceFixtureFolder::kFileNames[type]);
    qxm::sys::setProgramFolderOverride(folder);
    // Index 0 is a type 2 master at address 1, index 1 a type 4 device at address 5, index 2 a
    // type 5 slave at address 4 behind master 1. kOnBus and kSlave encode the last two, so they
    // must change together with these rows.
    table({{2, 1, 0}, {4, 5, 0}, {5, 4, 1}});
    device = loaded(4);
  }
  // The interface is closed while its fixture still exists, and iface goes last. InterfaceType and
  // the serial hooks are globals that would otherwise carry over into the next test.
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    serialHooks() = SerialHooks{};
    DriverHostTest::TearDown();
    iface.reset();
  }
  // The call count is cleared after InterfaceInit, so accesses() leaves out whatever the opening
  // itself logged.
  void open(int type) {
    iface->state().interfaceType = type;
    ASSERT_EQ(InterfaceInit(type, 0, -1, 0, 0), 0);
    iface->state().callCount = 0;
  }
  // A row is direction, address, com type, register, count; other logged calls are skipped.
  // Reading 3 registers from 10 at kOnBus gives {'R', 131077, 0, 10, 3}.
  std::vector<std::vector<int>> accesses() const {
    std::vector<std::vector<int>> out;
    const IfaceFixtureState &s = iface->state();
    // The second bound keeps the loop inside the calls array should callCount pass IFX_MAX_CALLS.
    for (int i = 0; i < s.callCount && i < IFX_MAX_CALLS; ++i) {
      const IfxCall &c = s.calls[i];
      if (c.fn == IFX_READ || c.fn == IFX_WRITE)
        out.push_back({c.fn == IFX_READ ? 'R' : 'W', c.arg[0], c.arg[1], c.arg[2], c.arg[3]});
    }
    return out;
  }
};

// A driver's register request through its copy of the callback table.
struct RouteCase {
  const char *what;
  // With noMapping the master's driver is loaded from the variant without optional exports, so it
  // has no deviceGetMasterMemAddr to call.
  enum { none, full, noMapping } master;
  int mapResult; // 0: the master maps to register + 1000
  bool write;
  int comType;
  int addr; // full address
  int result;
  // Empty means the request must fail before anything reaches the interface.
  std::vector<std::vector<int>> sent;
};

void PrintTo(const RouteCase &c, std::ostream *os) { *os << c.what; }

class Route : public BusTest, public ::testing::WithParamInterface<RouteCase> {};

// The top byte holds the table index plus one, so index 1 is stored as 2 and the whole value is
// 0x20005.
constexpr int kOnBus = (2 << 16) | 5;            // index 1, on the bus, address 5
constexpr int kSlave = (3 << 16) | (1 << 8) | 4; // index 2, behind master 1, address 4

TEST_P(Route, Slot) {
  const RouteCase &c = GetParam();
  testdriver::State *master = nullptr;
  if (c.master != RouteCase::none) {
    master = loaded(2, c.master == RouteCase::full ? Variant::full : Variant::noOptional);
    master->masterMemOffset = 1000;
    if (c.mapResult)
      master->results["deviceGetMasterMemAddr"] = c.mapResult;
  }
  open(QXM_IF_RS232);
  char buffer[8] = {};
  const DeviceImports &t = device->imports;
  const int r =
      c.write ? t.SetData(4, c.addr, c.comType, 10, 3, buffer) : t.GetData(4, c.addr, c.comType, 10, 3, buffer);
  EXPECT_EQ(r, c.result);
  EXPECT_EQ(accesses(), c.sent);
  // The mask clears the master byte: 0x30104 becomes 0x30004, so the expected call is
  // (1,196612,10), with the master's address as its first argument.
  if (master && c.master == RouteCase::full) {
    // The master family's driver maps the register of the slave at its index and address.
    EXPECT_THAT(master->calls, ElementsAre("deviceGetMasterMemAddr(1," + std::to_string(kSlave & 0xFF00FF) + ",10)"));
  }
}

constexpr int R = 'R', W = 'W';

// For the slave the interface sees the master's plain address 1 and register 10 + 1000 = 1010. A
// refused mapping and a missing one give the same error, and neither sends anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, Route,
    ::testing::Values(
        RouteCase{
            "bus device keeps index and address", RouteCase::none, 0, false, 0, kOnBus, 0, {{R, kOnBus, 0, 10, 3}}},
        RouteCase{"master byte dropped on the bus", RouteCase::none, 0, true, 5, kOnBus, 0, {{W, kOnBus, 5, 10, 3}}},
        RouteCase{"slave read through the master", RouteCase::full, 0, false, 0, kSlave, 0, {{R, 1, 0, 1010, 3}}},
        RouteCase{"slave write through the master", RouteCase::full, 0, true, 0, kSlave, 0, {{W, 1, 0, 1010, 3}}},
        RouteCase{"slave without master driver", RouteCase::none, 0, false, 0, kSlave, QXM_ERR_UNKNOWN_DEVICE, {}},
        RouteCase{"master refuses the register", RouteCase::full, -3, false, 0, kSlave, QXM_ERR_INTERFACE_INIT, {}},
        RouteCase{
            "master driver without mapping", RouteCase::noMapping, 0, false, 0, kSlave, QXM_ERR_INTERFACE_INIT, {}}));

TEST_F(BusTest, DeviceIdOfABusDevice) {
  open(QXM_IF_RS232);
  iface->setSlaves({{5, 0x0105}, {7, 8}});
  // 77 is a marker: the failing calls below must leave the caller's id untouched.
  short id = 77;
  EXPECT_EQ(ImportDeviceGetDevID(5, kOnBus, &id), 0);
  EXPECT_EQ(id, 0x0105);
  EXPECT_EQ(iface->lastCall(IFX_SLAVE_IDS)->arg[0], kOnBus);

  id = 77;
  EXPECT_EQ(ImportDeviceGetDevID(5, (2 << 16) | 9, &id), QXM_ERR_TIMEOUT); // nothing answers at 9
  EXPECT_EQ(id, 77);
  // The interface's error comes first, whatever the record holds.
  iface->state().errorOnce[IFX_SLAVE_IDS] = QXM_ERR_CHECKSUM;
  EXPECT_EQ(ImportDeviceGetDevID(5, kOnBus, &id), QXM_ERR_CHECKSUM);
  InterfaceCloseDll();
  // With the interface closed the call reports that instead of a timeout.
  EXPECT_EQ(ImportDeviceGetDevID(5, kOnBus, &id), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(id, 77);
}

TEST_F(BusTest, InterfaceSettingsSlots) {
  open(QXM_IF_TCP);
  int type = -1;
  unsigned char record[QXM_TCP_SETTINGS_BYTES] = {};
  EXPECT_GE(device->imports.GetInterface(4, &type, record), 0);
  EXPECT_EQ(type, QXM_IF_TCP);
  // The first word serves as a mark to recognise the caller's settings in the plug-in's log.
  int settings[16] = {4711};
  device->imports.SetInterface(4, kOnBus, settings);
  EXPECT_EQ(iface->lastCall(IFX_SETTINGS)->arg[0], 4711);
}

// ---- Description and version readings ----

void putText(uint16_t *regs, int first, const std::string &text) {
  // Two characters go into one register and no terminator is written, so the text ends where the
  // registers behind it are still zero.
  std::memcpy(regs + first, text.data(), text.size());
}

struct TextCase {
  const char *what;
  int deviceID;
  int interfaceType;
  std::vector<std::pair<int, std::string>> texts; // register, text
  std::vector<std::pair<int, uint16_t>> words;    // register, value
  std::string serverText;
  std::string expected;
  // Counts register accesses, so 0 proves the text came without touching the bus.
  int reads;
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.what; }

class Description : public BusTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(Description, Text) {
  const TextCase &c = GetParam();
  open(c.interfaceType);
  uint16_t *regs = iface->registers(5);
  for (const auto &[reg, text] : c.texts)
    putText(regs, reg, text);
  for (const auto &[reg, value] : c.words)
    regs[reg] = value;
  std::snprintf(iface->state().serverText[QXM_SERVER_TEXT_DESCRIPTION], IFX_TEXT, "%s", c.serverText.c_str());
  // Eight spare bytes filled with '#' reveal a write past the size the callee may use.
  char text[kDeviceDescriptionBytes + 8];
  std::memset(text, '#', sizeof text);
  EXPECT_EQ(GetDeviceDescriptionString(c.deviceID, kOnBus, text), 0);
  EXPECT_EQ(std::string(text), c.expected);
  EXPECT_EQ(text[kDeviceDescriptionBytes], '#'); // nothing beyond the caller's 49 bytes
  EXPECT_EQ(static_cast<int>(accesses().size()), c.reads);
}

// Longer than every limit tested: 47 characters for a KIV, 48 for a host name, which with its
// terminator fills the 49 bytes.
const std::string kLong(80, 'L');

// The KIV number is two words, low word first: 0x1234 + 1 * 65536 = 70196. Its second read happens
// because the text registers are empty. The OSTRA uses the server text over TCP and falls back to
// its number on RS232.
INSTANTIATE_TEST_SUITE_P(
    Cases, Description,
    ::testing::Values(
        TextCase{"pavi cut at 8", 5, QXM_IF_RS232, {{518, "Feeder-North"}}, {}, "", "Feeder-N", 1},
        TextCase{"kiv cut at 47", 3, QXM_IF_RS232, {{2094, kLong}}, {}, "", std::string(47, 'L'), 1},
        TextCase{"kiv numbered fallback", 3, QXM_IF_RS232, {}, {{1999, 0x1234}, {2000, 1}}, "", "KIV 70196", 2},
        TextCase{"ostra host name first", 4, QXM_IF_TCP, {}, {{17, 12}}, "ostra-a.local", "ostra-a.local", 1},
        TextCase{"ostra host name cut", 4, QXM_IF_TCP, {}, {}, kLong, std::string(48, 'L'), 1},
        TextCase{"ostra numbered on rs232", 4, QXM_IF_RS232, {}, {{17, 12}}, "ostra-a.local", "OSTRA 12", 2},
        TextCase{"kalvo", 65290, QXM_IF_RS232, {{400, "Kalvo 1"}}, {}, "", "Kalvo 1", 1},
        // The display unit is named by its bus address, its tag is not read.
        TextCase{"display unit bus address", 2, QXM_IF_RS232, {{4099, "Halle 3 Nord"}}, {}, "", "5", 0},
        TextCase{"kiv 61850 named", 259, QXM_IF_RS232, {}, {}, "", "KIV 61850", 0},
        // The Sorn transducers and the Jasp keep no text for the host: nothing is read.
        TextCase{"sornf empty", 264, QXM_IF_RS232, {{33, "Trafo 2"}}, {}, "", "", 0},
        TextCase{"sornx empty", 65288, QXM_IF_TCP, {{33, "Trafo 2"}}, {}, "sorn.local", "", 0},
        TextCase{"jasp empty", 7, QXM_IF_RS232, {}, {}, "", "", 0},
        TextCase{"other type bus address", 6, QXM_IF_RS232, {}, {}, "", "5", 0}));

TEST_F(BusTest, DescriptionReadErrorReturnsAtOnce) {
  open(QXM_IF_RS232);
  iface->state().error[IFX_READ] = QXM_ERR_TIMEOUT;
  char text[kDeviceDescriptionBytes] = "x";
  EXPECT_EQ(GetDeviceDescriptionString(3, kOnBus, text), QXM_ERR_TIMEOUT);
  EXPECT_STREQ(text, "");
  // A type 3 device with an empty text takes a second read for its number; a single access shows
  // that the error stopped it before that.
  EXPECT_EQ(accesses().size(), 1u);
  int version = 5;
  EXPECT_EQ(GetDeviceVersion(4, kOnBus, &version), QXM_ERR_TIMEOUT);
  // A failed reading overwrites the caller's 5 with 0.
  EXPECT_EQ(version, 0);
}

TEST_F(BusTest, Versions) {
  open(QXM_IF_RS232);
  uint16_t *regs = iface->registers(5);
  regs[6] = 4660;
  regs[11] = 0x0203;
  regs[12] = 0x0102;
  regs[1076] = 7;
  regs[100] = 9;
  regs[101] = 1;
  // Where two registers form a version the higher register is the high word: 11 and 12 give
  // 0x01020203, 100 and 101 give 0x10009. Type 773 is 0x305 and reads like type 5, whereas 259
  // gives 0 although its low byte is 3.
  struct {
    int id;
    int version;
  } cases[] = {{3, 4660 * 65536}, {4, 0x01020203}, {5, 7}, {9, 7}, {773, 7}, {65290, 0x10009}, {259, 0}, {8, 0}};
  for (const auto &c : cases) {
    // Starting at -1 tells a version of 0 that was written from one that was never set.
    int version = -1;
    EXPECT_EQ(GetDeviceVersion(c.id, kOnBus, &version), 0) << c.id;
    EXPECT_EQ(version, c.version) << c.id;
  }
}

} // namespace
