// The record lookup every device core uses, and the Ostra stub's contracts.
#include "fixture.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/devlookup.h>
#include <qxm/framework/dialog.h>

#include <vector>

using namespace fwtest;

namespace {

// Checks how a device address is matched to a record and how the Ostra stub behaves on top of that
// lookup. The device tests register records with deviceNewDevice, pick one with deviceSetDevice,
// and then look at return codes, stub::state() or the recorded host calls. The selection and the
// record table are shared state, so init() has to come first and a selection must precede the
// calls that work on it.
TEST(DeviceRecordLookup, LowSixteenBitsFirstIndexOnlyBetweenEqualOnes) {
  // Records 2 and 3 share the low word 0x0007 and differ in the upper word, 3 against 4; the low
  // words 0x0005 and 0x0105 occur once each. That gives the cases below both a unique and an
  // ambiguous match.
  const std::vector<int> records = {0x10005, 0x20105, 0x30007, 0x40007};
  auto find = [&](int addr) {
    return fw::findDeviceRecord(static_cast<int>(records.size()), addr,
                                [&](int i) { return records[static_cast<std::size_t>(i)]; });
  };
  struct Case {
    int addr, record;
  };
  for (const Case &c : {Case{0x10005, 0}, Case{0x00005, 0}, Case{0x90005, 0}, // one match: stale index is fine
                        Case{0x00105, 1}, Case{0x40007, 3}, Case{0x30007, 2}, Case{0x00007, 2}, // short form: the first
                        Case{0x50007, -1},                                  // cannot tell them apart
                        Case{0x10009, -1}, Case{0x10000, -1}, Case{0, -1}}) // no record, broadcast
    EXPECT_EQ(find(c.addr), c.record) << std::hex << c.addr;
}

TEST_F(Framework, UnknownAddressesActOnNoRecord) {
  init();
  deviceNewDevice(4, 0x10005, 0, nullptr);
  deviceNewDevice(4, 0x20006, 0, nullptr);
  // Selecting a known device first makes the -1 below meaningful: the unknown address has to clear
  // a real selection, not just leave an initial value.
  deviceSetDevice(0x20006);
  deviceSetDevice(0x30009); // no such device: nothing is selected, least of all record 0
  EXPECT_EQ(stub::state().selected, -1);
  deviceDispParPanel(0);
  EXPECT_EQ(stub::state().records[0].configPanel, -1);
  EXPECT_EQ(deviceGetParsData(0x30009), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(deviceRemoveDevice(0x30009), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(stub::state().records.size(), 2u);
  EXPECT_EQ(deviceRemoveDevice(0x10005), 0);
  EXPECT_EQ(stub::state().records.size(), 1u);
}

TEST_F(Framework, NewDeviceFailsWhenTheTableIsFull) {
  init();
  // The addresses share the low word 1 and differ in the upper word, so the loop fills the table
  // with distinct devices.
  for (int i = 0; i < stub::kMaxRecords; ++i)
    ASSERT_EQ(deviceNewDevice(4, ((i + 1) << 16) | 1, 0, nullptr), 0);
  EXPECT_EQ(deviceNewDevice(4, 0x5000001, 0, nullptr), QXM_ERR_TABLE_FULL);
}

TEST_F(Framework, SetInfoChecksTheFileCounts) {
  init();
  struct Case {
    int paramType, sets, params;
    float version;
    int result;
  };
  // For type 0 the version decides the expected count: 254 at 0.5, 279 at 1.5 and 888 at 3.0, in
  // one set. Type 0x101 wants 30 sets of 7, type 2 wants none, and type 4 accepts the 9 and 9
  // given.
  for (const Case &c : {Case{0, 1, 254, 0.5f, 0}, Case{0, 1, 279, 1.5f, 0}, Case{0, 1, 888, 3.0f, 0},
                        Case{0, 1, 254, 3.0f, QXM_ERR_FILE_FORMAT}, Case{0, 2, 888, 3.0f, QXM_ERR_FILE_FORMAT},
                        Case{0x101, 30, 7, 1.0f, 0}, Case{0x101, 30, 8, 1.0f, QXM_ERR_FILE_FORMAT},
                        Case{2, 0, 0, 1.0f, 0}, Case{2, 1, 0, 1.0f, QXM_ERR_FILE_FORMAT}, Case{4, 9, 9, 1.0f, 0}})
    EXPECT_EQ(deviceSetInfo(c.paramType, c.sets, c.params, c.version), c.result) << c.paramType << " " << c.params;
}

TEST_F(Framework, DeviceIdThroughTheHost) {
  init(DeviceImports{});
  EXPECT_EQ(stub::devGetDeviceID(0x10005), QXM_ERR_SOFTWARE);
  init();
  struct Case {
    int result, id, answer;
  };
  // A negative call result wins over the id, so -4 comes back although the id is 4. After a
  // successful call an id of zero or below means that no device answered.
  for (const Case &c : {Case{-4, 4, -4}, Case{1, 0, QXM_ERR_SLAVE_NOT_CONNECTED},
                        Case{1, -2, QXM_ERR_SLAVE_NOT_CONNECTED}, Case{1, 4, 4}}) {
    hostResults()["GetDevID"] = c.result;
    hostResults()["DevID"] = c.id;
    EXPECT_EQ(stub::devGetDeviceID(0x10005), c.answer) << c.result << " " << c.id;
  }
}

TEST_F(Framework, AnyPanelByKindAndPage) {
  init();
  deviceNewDevice(4, 0x10005, 0, nullptr);
  deviceSetDevice(0x10005);
  struct Case {
    int kind, page;
    const char *name;
  };
  // Pairs without a panel must reset the name: {2, 3} follows "password" and would otherwise still
  // show it.
  for (const Case &c :
       {Case{2, 1, "address"}, Case{2, 2, "modbus1"}, Case{2, 7, "modbus2"}, Case{2, 4, "clock"}, Case{5, 0, "user"},
        Case{5, 1, "editpass"}, Case{5, 2, "password"}, Case{2, 3, ""}, Case{5, 3, ""}, Case{3, 0, ""}}) {
    deviceDispParPanel(c.page << 8 | c.kind);
    EXPECT_EQ(stub::state().lastAnyPanel, c.name) << c.kind << "/" << c.page;
  }
}

TEST_F(Framework, WritingTheParameterSetAsksFirst) {
  init();
  hostWords() = {{278, "Write?"}, {760, "Logger changed, write?"}};
  deviceNewDevice(4, 0x10005, 0, nullptr);
  // The answer is queued before the call because the question is asked inside it. Cancelling still
  // returns 0; the choice shows in the last number reported, 0 for cancel and 1 for confirm, and
  // SetData follows only the latter.
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CANCEL); });
  EXPECT_EQ(deviceSetParsData(0x10005), 0);
  EXPECT_THAT(hostCalls(), ElementsAre("ErrorMessage(1,4,65541,0)"));
  hostCalls().clear();
  stub::state().records[0].loggerCheck = 1;
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CONFIRM); });
  EXPECT_EQ(deviceSetParsData(0x10005), 0);
  EXPECT_THAT(hostCalls(), ElementsAre("ErrorMessage(1,4,65541,1)", "SetData(4,65541,0,100,8)"));
}

} // namespace
