// The exports: what they keep, how they split ParamType and which back-end entry they reach.
#include "fixture.h"

#include <qxm/abi/errors.h>
#include <qxm/ui/kinddata.h>

#include <cstring>
#include <functional>

using namespace fwtest;

namespace {

constexpr int kAddr = 0x20105; // index 1, master 1, bus address 5

struct Forward {
  const char *what;
  std::function<void(char *buffer)> call;
  std::vector<std::string> stubSees;
};

void PrintTo(const Forward &f, std::ostream *os) { *os << f.what; }

class Forwarding : public Framework, public ::testing::WithParamInterface<Forward> {};

TEST_P(Forwarding, ReachesTheBackEnd) {
  init();
  ASSERT_EQ(deviceNewDevice(4, kAddr, 0x0102, nullptr), 0);
  deviceSetDevice(kAddr);
  stubCalls().clear();
  char buffer[stub::kParamBytes];
  std::memset(buffer, 0xEE, sizeof buffer);
  GetParam().call(buffer);
  EXPECT_EQ(stubCalls(), GetParam().stubSees);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Forwarding,
    ::testing::Values(
        Forward{"set page 0", [](char *) { deviceDispParPanel(0); }, {"devDisplayPanel()"}},
        Forward{"visualisation page 3", [](char *) { deviceDispParPanel(0x0301); }, {"devVisuDisplayPanel(3)"}},
        Forward{"settings panel 1",
                [](char *) { deviceDispParPanel(0x0102); },
                {"devDisplayAnyPanel(2,1)", "devEditDeviceAddress(131333)"}},
        Forward{"user panel", [](char *) { deviceDispParPanel(0x0005); }, {"devDisplayAnyPanel(5,0)"}},
        Forward{"page shifts arithmetically", [](char *) { deviceDispParPanel(-255); }, {"devVisuDisplayPanel(-1)"}},
        Forward{"hide set", [](char *) { deviceHideParPanel(kAddr, 0); }, {"devHideParPanel(131333)"}},
        Forward{"hide page 2", [](char *) { deviceHideParPanel(kAddr, 0x0201); }, {"devHideVisuPanel(131333,2)"}},
        Forward{"hide clock", [](char *) { deviceHideParPanel(kAddr, 0x0402); }, {"devHideAnyPanel(131333,2,4)"}},
        Forward{"get set", [](char *b) { deviceGetParsFromPanel(1, 0, b, 1.5f); }, {"devGetParsFromPanel()"}},
        Forward{
            "get page 2", [](char *b) { deviceGetParsFromPanel(1, 0x0201, b, 1.5f); }, {"devGetVisuParsFromPanel(2)"}},
        Forward{"get settings: nothing", [](char *b) { deviceGetParsFromPanel(1, 2, b, 1.5f); }, {}},
        Forward{"get trace", [](char *b) { deviceGetParsFromPanel(7, 3, b, 1.5f); }, {"devGetTraceValues(7)"}},
        Forward{
            "get free codes", [](char *b) { deviceGetParsFromPanel(1, 4, b, 1.5f); }, {"devGetFreeCodeFromPanel()"}},
        Forward{"set set", [](char *b) { deviceSetParsToPanel(3, 0, b, 1.5f); }, {"devSetParsToPanel(3)"}},
        Forward{
            "set page 4", [](char *b) { deviceSetParsToPanel(3, 0x0401, b, 1.5f); }, {"devSetVisuParsToPanel(-1,4)"}},
        Forward{"set free codes", [](char *b) { deviceSetParsToPanel(3, 4, b, 1.5f); }, {"devSetFreeCodeToPanel()"}},
        Forward{"set trace: nothing", [](char *b) { deviceSetParsToPanel(3, 3, b, 1.5f); }, {}},
        Forward{"deselect: nothing", [](char *) { deviceSetDevice(0); }, {}},
        Forward{
            "popup: vertical position first", [](char *) { devicePopupMenu(9, 100, 40); }, {"devPopupMenu(9,100,40)"}},
        Forward{"async page 2",
                [](char *b) { deviceAsyncDataCallback(4, 0x0201, kAddr, 0, 10, 2, b, -4); },
                {"visuAsyncDataCallback(4,2,131333,0,10,2,-4)"}},
        Forward{"async other kind: nothing",
                [](char *b) { deviceAsyncDataCallback(4, 0x0200, kAddr, 0, 10, 2, b, 0); },
                {}},
        Forward{"start", [](char *) { deviceStartMeasure(kAddr); }, {"devStartMeasure(131333)"}},
        Forward{"action", [](char *) { deviceAction(kAddr, 3, 9); }, {"devAction(131333,3,9)"}},
        Forward{"refresh", [](char *) { deviceRefreshPanels(); }, {"devRefreshPanels()"}},
        Forward{"set info", [](char *) { deviceSetInfo(2, 0, 0, 1.5f); }, {"devSetInfo(2,0,0)"}}));

TEST_F(Framework, GetWithSettingsKindLeavesTheBufferUntouched) {
  init();
  deviceNewDevice(4, kAddr, 0, nullptr);
  deviceSetDevice(kAddr);
  char buffer[stub::kParamBytes];
  std::memset(buffer, 0xEE, sizeof buffer);
  deviceGetParsFromPanel(1, 2, buffer, 1.0f);
  for (char c : buffer)
    EXPECT_EQ(static_cast<unsigned char>(c), 0xEE);
  deviceGetParsFromPanel(1, 0, buffer, 1.0f);
  EXPECT_EQ(buffer[3], 3); // the stub's default set counts up
}

TEST_F(Framework, DeviceInitCopiesTheWholeTableAndAsksForTheMainHandles) {
  hostResults()["ApplEvent"] = 55;
  {
    DeviceImports t = recordingTable();
    ASSERT_EQ(deviceInit(7, 0, 12, &t), 0);
    t = DeviceImports{}; // the host's table lives only during the load
  }
  EXPECT_THAT(hostCalls(), ElementsAre("ApplEvent(31,0)", "ApplEvent(31,1)"));
  EXPECT_EQ(fw::mainPanel, 55);
  EXPECT_EQ(fw::mainMenuBar, 55);
  EXPECT_EQ(fw::DllParentPanel, 7);
  EXPECT_EQ(fw::DllMenuId, 12);
  EXPECT_THAT(stubCalls(), ElementsAre("devInit(7,12)"));
  // Every slot, the last one included, still reaches the host.
  EXPECT_EQ(fw::DeviceImportsTable.NotifyDescription(4, 1), 0);
  EXPECT_EQ(hostCalls().back(), "NotifyDescription(4,1)");
  const DeviceImports expected = recordingTable();
  EXPECT_EQ(std::memcmp(&fw::DeviceImportsTable, &expected, sizeof expected), 0);
}

TEST_F(Framework, DeviceInitWithoutApplicationEventSlotKeepsMinusOne) {
  DeviceImports t = recordingTable();
  t.ApplEvent = nullptr;
  EXPECT_EQ(deviceInit(7, 0, 12, &t), 0);
  EXPECT_EQ(fw::mainPanel, -1);
  EXPECT_EQ(fw::mainMenuBar, -1);
  EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_F(Framework, DeselectChangesNothingAndTheNextAddressSelects) {
  init();
  deviceNewDevice(4, 0x10003, 0, nullptr);
  deviceNewDevice(4, kAddr, 0, nullptr);
  deviceSetDevice(kAddr);
  deviceSetDevice(0);
  EXPECT_EQ(stub::state().selected, 1);
  deviceSetDevice(0x10003);
  EXPECT_EQ(stub::state().selected, 0);
}

TEST_F(Framework, PushedSettingsAreKeptBeforeTheBackEndRuns) {
  init();
  deviceUpdateLanguage(kAddr, 25);
  EXPECT_EQ(fw::LanguageID, 25);
  EXPECT_EQ(deviceSetTempUnitCode(kAddr, 262), 0);
  EXPECT_EQ(TemperatureUnitCode, 262);
  EXPECT_EQ(deviceSetDateFormat(kAddr, 1), 0);
  EXPECT_EQ(fw::DateFormatCode, 1);
  EXPECT_THAT(stubCalls(),
              ElementsAre("devUpdateLanguage(131333)", "devUpdateTempUnitCode(131333)", "devUpdateDateFormat(131333)"));
}

TEST_F(Framework, SlaveInfoCountIsZeroedFirst) {
  init();
  int n = 9;
  char addrs[QXM_SLAVE_INFO_MAX], ids[QXM_SLAVE_INFO_MAX];
  EXPECT_EQ(deviceGetSlaveInfo(4, kAddr, &n, addrs, ids), 0);
  EXPECT_EQ(n, 0);
}

TEST_F(Framework, ChangeAddrReportsActionFiveWhateverTheResult) {
  init();
  deviceNewDevice(4, kAddr, 0, nullptr);
  deviceSetDevice(kAddr);
  hostResults()["SetData"] = QXM_ERR_TIMEOUT;
  EXPECT_EQ(deviceChangeAddr(0x107, 0x105, 1), QXM_ERR_TIMEOUT);
  EXPECT_THAT(hostCalls(), ElementsAre("SetData(4,131333,0,4954,1)", "ErrorMessage(5,4,263,-4)"));
  EXPECT_EQ(stub::selectedRecord()->addr, kAddr); // not renamed
  hostCalls().clear();
  hostResults()["SetData"] = 0;
  EXPECT_EQ(deviceChangeAddr(0x107, 0x105, 0), 0);
  EXPECT_THAT(hostCalls(), ElementsAre("SetData(4,131333,0,2000,1)", "ErrorMessage(5,4,263,0)"));
  EXPECT_EQ(stub::selectedRecord()->addr, 0x20107);
}

TEST_F(Framework, ExportsWithoutBackEndEntriesAnswerNeutrally) {
  backend() = fw::DriverBackend{};
  init();
  char b[4] = {};
  int n = 3, t = 5;
  deviceDispParPanel(0x0301);
  deviceHideParPanel(kAddr, 0x0102);
  deviceGetParsFromPanel(1, 0, b, 1.0f);
  EXPECT_EQ(deviceNewDevice(4, kAddr, 0, nullptr), QXM_ERR_SOFTWARE);
  EXPECT_EQ(deviceGetParsData(kAddr), QXM_ERR_SOFTWARE);
  EXPECT_EQ(deviceSetParsData(kAddr), QXM_ERR_SOFTWARE);
  EXPECT_EQ(deviceChangeAddr(1, 2, 0), QXM_ERR_SOFTWARE);
  EXPECT_EQ(deviceRemoveDevice(kAddr), 0);
  EXPECT_EQ(devicePrintValues(kAddr), 0);
  EXPECT_EQ(deviceGetDeviceInfo(kAddr, 0, 1.0f), nullptr);
  EXPECT_EQ(deviceGetParsInfo(kAddr, 0, &n, 1.0f), nullptr);
  EXPECT_EQ(deviceGetEnumInfo(0, &t, &n), nullptr);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(t, 5);
}

int gVisuPanel = 0;
int visuPanel(int) { return gVisuPanel; }

TEST_F(Framework, PrintValuesPrintsTheOpenVisualisationPageThroughTheDialog) {
  backend().devGetVisuPanel = visuPanel;
  init();
  gVisuPanel = NewPanel(0, "Visu", 0, 0, 100, 100);
  ui.script().cancelPrint();
  EXPECT_EQ(devicePrintValues(kAddr), 0); // cancelled: still 0
  ASSERT_EQ(qxui::panelPrints().size(), 1u);
  const qxui::PanelPrintRequest &r = qxui::panelPrints()[0];
  EXPECT_EQ(r.panel, gVisuPanel);
  EXPECT_EQ(r.fileName, "");
  EXPECT_EQ(r.interactive, 1);
  EXPECT_EQ(r.result, 0);
  for (auto [attr, want] : {std::pair{ATTR_PRINT_1327, 1}, {ATTR_PRINT_1302, 0}, {ATTR_PRINT_1301, -1}}) {
    int v = 7;
    EXPECT_EQ(GetPrintAttribute(attr, &v), 0);
    EXPECT_EQ(v, want) << attr;
  }
  // No open page: nothing printed, no dialog.
  gVisuPanel = 0;
  EXPECT_EQ(devicePrintValues(kAddr), 0);
  EXPECT_EQ(qxui::panelPrints().size(), 1u);
  EXPECT_TRUE(ui.failures().empty());
}

struct Recalc {
  int removed, addr, result;
};

TEST(RecalcDeviceAddr, LowersTheIndexOfLaterDevices) {
  for (const Recalc &c :
       {Recalc{0x20005, 0x40107, 0x30107}, Recalc{0x20005, 0x20007, 0x20007}, Recalc{0x20005, 0x10007, 0x10007},
        Recalc{0x30005, 0x00007, 0x00007}, Recalc{0x00005, 0x20107, 0x10107}})
    EXPECT_EQ(fw::deviceRecalcDeviceAddr(c.removed, c.addr), c.result) << std::hex << c.removed << " " << c.addr;
}

} // namespace
