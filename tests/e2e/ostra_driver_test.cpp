// OstraTreiber.so in the host against two simulated Ostra devices (units 3 and 4) over the
// real TCP plug-in: the bus search finds both, device A's parameter set is read, saved to a
// parameter file through the text plug-in, loaded into device B's record and written to B;
// B's registers then equal A's in every written block, while B keeps its own bus address,
// hardware and passwords. The printout of A's set shows its identity and no password.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/convert.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdisplay.h>
#include <qxm/ostra/panels/cdevinfo.h>
#include <qxm/ostra/panels/climit.h>
#include <qxm/ostra/panels/cmean.h>
#include <qxm/ostra/panels/cmeas.h>
#include <qxm/ostra/panels/cmodb.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>

using namespace qxm::host;
using namespace qxm::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class OstraDriver : public DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;

  // The simulator's arguments: two delivery-state devices, units 3 and 4.
  virtual std::vector<std::string> devices() const { return {"--device", "3=ostra", "--device", "4=ostra"}; }

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(devices());
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "OstraTreiber.so"});
    files[4] = "OstraTreiber.so";
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  }
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    serialHooks() = {};
    dateiSetHooks({});
    convertResetHooks();
    DriverHostTest::TearDown();
  }
  // Registers of a unit as the simulator holds them (protocol addresses).
  std::string regs(int unit, int reg, int count) {
    return sim->command("get " + std::to_string(unit) + " hold " + std::to_string(reg - 1) + " " +
                        std::to_string(count));
  }
  void select(int index) {
    BusIndex = index;
    DeviceSetDevice(4, FullAddr(index));
  }
  // The driver in a host panel with the first device found on the bus, selected.
  void addFirstDevice() {
    const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description),
              0);
    select(0);
  }
  // Reads the first device's parameter set and shows its notebook.
  void readAndShow() {
    EXPECT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  }
};

TEST_F(OstraDriver, ReadSaveLoadIntoAnotherDeviceAndWrite) {
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(systemBusInfo.count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(systemBusInfo.entries[i].DeviceID, 4);
    EXPECT_STREQ(systemBusInfo.entries[i].Description, "OSTRA"); // the profile's tag
  }
  ASSERT_EQ(load(4), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
              0);

  // Device A gets parameters of its own in several blocks.
  sim->command("set 3 hold 2699 257 258 259");     // limits
  sim->command("set 3 hold 3128 257 257");         // logic: the four outputs latched, as the
  sim->command("set 3 hold 3131 0x4141 0x4242");   // display reset bits of the default ask
  sim->command("set 3 hold 4905 0x0102 0x0304");   // Ethernet: first NTP server
  sim->command("set 3 hold 10099 7 8 9");          // TFT page 0
  sim->command("set 3 hold 2097 0x6546 0x6465 0"); // description "Feed"
  sim->command("set 3 hold 4121 0x30");            // logger: events and operator list endless
  sim->command("set 3 hold 3399 0x0100");          // float map: U first, which 4LU lacks
  // B's passwords differ from A's (and from the file's empty ones): what B's device holds
  // must stay B's own.
  sim->command("set 4 hold 2022 0x4242 0x3242 0"); // administrator password "BB2B"
  sim->command("set 4 hold 2042 0x6262 0");        // user password "bb"
  const std::string blockB = regs(4, 2020, 33);
  ASSERT_NE(blockB, regs(3, 2020, 33));
  select(0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);

  const std::string file = (folder / "ostra_a.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
  const std::string saved = slurp(file);
  EXPECT_THAT(saved, Not(HasSubstr("dedid")));

  select(1);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(1)), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, 0, file.c_str(), &parType), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(1)), 0);
  EXPECT_FALSE(sim->log().empty());

  const int written[][2] = {{1640, 6},  {2098, 40},  {2200, 18}, {2600, 16},  {2300, 28},
                            {2700, 80}, {3100, 115}, {4070, 58}, {4906, 5},   {3300, 60},
                            {3401, 59}, {4200, 10},  {4000, 15}, {10000, 15}, {10100, 100}};
  for (const auto &b : written)
    EXPECT_EQ(regs(4, b[0], b[1]), regs(3, b[0], b[1])) << b[0];
  // B gets the checked blocks: the analog outputs' straight curves marked linear (I/O 8-10;
  // I/O 11 has no module), and no quantity where A's float map names one that its network
  // form lacks (U in 4LU).
  for (int reg = 2350; reg < 2410; reg += 20) {
    EXPECT_EQ(regs(4, reg, 1), "ok 4") << reg;
    EXPECT_EQ(regs(4, reg + 1, 19), regs(3, reg + 1, 19)) << reg;
  }
  EXPECT_EQ(regs(4, 2410, 20), regs(3, 2410, 20));
  EXPECT_EQ(regs(4, 3400, 1), "ok 0");
  EXPECT_EQ(regs(4, 2000, 1), "ok 4");       // B keeps its own bus address
  EXPECT_EQ(regs(4, 2020, 33), blockB);      // B keeps its own passwords
  EXPECT_EQ(regs(4, 1, 42), regs(3, 1, 42)); // the same hardware, not written
  EXPECT_EQ(systemBusInfo.entries[1].BusAddr, 4);
}

TEST_F(OstraDriver, ThePrintoutShowsTheIdentityAndNoPassword) {
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(load(4), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), 0, systemBusInfo.entries[0].Description), 0);
  sim->command("set 3 hold 2097 0x6546 0x6465 0"); // description "Feed"
  select(0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);

  ConvertHooks &h = convertHooks();
  h.programFolder = [this] { return folder; };
  h.outputFolder = [this] { return folder / "data"; };
  h.open = [](const std::string &) { return 0; };
  fs::create_directories(folder / "data");
  fs::create_directories(folder / kPrintInfoFolder);
  fs::copy_file(fs::path(QXM_SOURCE_DIR) / "data" / convertTemplateName(4), folder / convertTemplateName(4));
  ASSERT_EQ(ConvertFile(4, FullAddr(0)), 0);
  const std::string page = slurp(folder / "data" / OUT_FILE_NAME);
  EXPECT_THAT(page, HasSubstr("data-p=\"14\">Feed</td>"));
  EXPECT_THAT(page, HasSubstr("data-p=\"16\">3</td>")); // Modbus address
  EXPECT_THAT(page, Not(HasSubstr("******")));          // no password, not even masked
  EXPECT_THAT(page, Not(HasSubstr("dedid")));
  EXPECT_THAT(page, Not(HasSubstr("wibo")));
  EXPECT_THAT(page, Not(HasSubstr("[PARS_")));
}

// The notebook opened through the host shows the device's read values; a description typed
// into the device page reaches the device with SAVE and comes back on the next read.
TEST_F(OstraDriver, TheNotebookShowsAndSavesTheDevice) {
  const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description), 0);
  select(0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  int cconf = GetActivePanel();
  ASSERT_GT(cconf, 0);
  int parent = 0;
  GetPanelAttribute(cconf, ATTR_PANEL_PARENT, &parent);
  EXPECT_EQ(parent, hostPanel);
  const auto tabPage = [](int panel, int tab, int index) {
    int p = 0;
    GetPanelHandleFromTabPage(panel, tab, index, &p);
    return p;
  };
  const auto dimmed = [](int panel, int tab, int index) {
    int d = -1;
    GetTabPageAttribute(panel, tab, index, ATTR_DIMMED, &d);
    return d;
  };
  const auto text = [](int panel, int control) {
    char t[128] = "";
    GetCtrlVal(panel, control, t);
    return std::string(t);
  };
  int page = tabPage(cconf, CCONF_ID_TAB, 0);
  EXPECT_EQ(text(page, CDEVINFO_ID_VERSCU), "1.20.1628");
  EXPECT_EQ(dimmed(cconf, CCONF_ID_TAB, 11), 0); // logger
  EXPECT_EQ(dimmed(cconf, CCONF_ID_TAB, 12), 0); // interfaces
  EXPECT_EQ(dimmed(cconf, CCONF_ID_TAB, 14), 0); // TFT display
  EXPECT_EQ(dimmed(cconf, CCONF_ID_TAB, 16), 0); // time zone
  EXPECT_EQ(dimmed(cconf, CCONF_ID_TAB, 13), 1); // no LED display
  int active = -1;
  GetActiveTabPage(tabPage(cconf, CCONF_ID_TAB, 12), 2, &active);
  EXPECT_EQ(active, 0); // the interface container on its Ethernet page

  // A new description, typed key by key and committed, then saved.
  ResetTextBox(page, CDEVINFO_ID_DESCR, "");
  ASSERT_EQ(ui.typeText(page, CDEVINFO_ID_DESCR, "Halle 7"), 0);
  ASSERT_EQ(ui.commit(page, CDEVINFO_ID_DESCR), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  EXPECT_EQ(regs(3, 2098, 4), "ok 24904 27756 8293 55"); // "Halle 7" in the device
  // Closed, read again and opened again: the page shows it.
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  EXPECT_EQ(DisplayPanel(cconf), UIEInvalidPanel);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  cconf = GetActivePanel();
  page = tabPage(cconf, CCONF_ID_TAB, 0);
  EXPECT_EQ(text(page, CDEVINFO_ID_DESCR), "Halle 7");
}

// The measurement and mean-value pages: 230 V entered line to neutral on a balanced four-wire
// system reach the device as 398.37 V line to line, the power means' interval as 600 s.
TEST_F(OstraDriver, TheMeasurementAndMeanPagesReachTheDevice) {
  ASSERT_NO_FATAL_FAILURE(addFirstDevice());
  const auto open = [&] {
    readAndShow();
    return GetActivePanel();
  };
  const auto tabPage = [](int panel, int index) {
    int p = 0;
    GetPanelHandleFromTabPage(panel, CCONF_ID_TAB, index, &p);
    return p;
  };
  int cconf = open();
  ASSERT_GT(cconf, 0);
  SetActiveTabPage(cconf, CCONF_ID_TAB, 1);
  ASSERT_EQ(ui.setValue(tabPage(cconf, 1), CMEAS_ID_NETZFORM, 2), 0); // 4LG
  ASSERT_EQ(ui.setValue(tabPage(cconf, 1), CMEAS_ID_URSEC, 230.0f), 0);
  SetActiveTabPage(cconf, CCONF_ID_TAB, 2);
  ASSERT_EQ(ui.setValue(tabPage(cconf, 2), CMEAN_ID_INTERVAL2, 600), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);

  unsigned low = 0, high = 0;
  ASSERT_EQ(std::sscanf(regs(3, 2206, 2).c_str(), "ok %u %u", &low, &high), 2);
  const std::uint32_t bits = low | high << 16;
  float uSec = 0;
  std::memcpy(&uSec, &bits, 4);
  EXPECT_NEAR(uSec, 398.37f, 0.01f);
  EXPECT_EQ(regs(3, 2200, 1), "ok 2"); // connection type in the low byte, frequency range 0
  EXPECT_EQ(regs(3, 2615, 1), "ok 600");

  // Read again: the pages show what the device holds.
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  cconf = open();
  float shown = 0;
  GetCtrlVal(tabPage(cconf, 1), CMEAS_ID_URSEC, &shown);
  EXPECT_NEAR(shown, 230.0f, 0.01f);
  int interval = 0;
  GetCtrlVal(tabPage(cconf, 2), CMEAN_ID_INTERVAL2, &interval);
  EXPECT_EQ(interval, 600);
}

// The item of the limit page's quantity menu (a bar of no panel with the menu "L") that
// names the quantity ("Voltage U12" for "U12"); 0 when none does.
int quantityItem(const std::string &name) {
  for (int bar = 1; bar < 256; ++bar) {
    char text[128] = "";
    bool limitMenu = false;
    for (int id = 1; id < 400; ++id) {
      if (GetMenuBarAttribute(bar, id, ATTR_ITEM_NAME, text) < 0)
        continue;
      std::string label = text;
      label.erase(0, label.find_first_not_of(' '));
      if (label == "L")
        limitMenu = true;
      else if (limitMenu &&
               (label == name || (label.size() > name.size() &&
                                  label.compare(label.size() - name.size() - 1, std::string::npos, " " + name) == 0)))
        return id;
    }
  }
  return 0;
}

TEST_F(OstraDriver, ALimitChosenAndTypedInTheTableReachesTheDevice) {
  // The menu's entries are language words: a host without them builds no menu.
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  ASSERT_NO_FATAL_FAILURE(addFirstDevice());
  const auto open = [&] {
    readAndShow();
    const int cconf = GetActivePanel();
    SetActiveTabPage(cconf, CCONF_ID_TAB, 3);
    int page = 0;
    GetPanelHandleFromTabPage(cconf, CCONF_ID_TAB, 3, &page);
    return std::pair{cconf, page};
  };
  auto [cconf, page] = open();
  ASSERT_GT(page, 0);
  const int u12 = quantityItem("U12");
  ASSERT_GT(u12, 0);
  SetActiveTableCell(page, CLIMIT_ID_TABLE, MakePoint(1, 2));
  ui.script().choosePopupMenuItem(u12);
  ASSERT_EQ(ui.doubleClick(page, CLIMIT_ID_TABLE), 0);
  EXPECT_TRUE(ui.script().empty());
  char name[64] = "";
  GetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(1, 2), name);
  EXPECT_THAT(std::string(name), HasSubstr("U12"));
  SetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(2, 2), 300.0);
  ASSERT_EQ(ui.commit(page, CLIMIT_ID_TABLE), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);

  EXPECT_EQ(regs(3, 2701, 1), "ok 260");
  unsigned low = 0, high = 0;
  ASSERT_EQ(std::sscanf(regs(3, 2718, 2).c_str(), "ok %u %u", &low, &high), 2);
  const std::uint32_t bits = low | high << 16;
  float on = 0;
  std::memcpy(&on, &bits, 4);
  EXPECT_EQ(on, 300.0f);

  // Read again: the table shows what the device holds.
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  std::tie(cconf, page) = open();
  GetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(1, 2), name);
  EXPECT_THAT(std::string(name), HasSubstr("U12"));
  float shown = 0;
  GetTableCellVal(page, CLIMIT_ID_TABLE, MakePoint(2, 2), &shown);
  EXPECT_EQ(shown, 300.0f);
}

TEST_F(OstraDriver, TheModbusPopupSavesTheSerialSettings) {
  const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description), 0);
  select(0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  int page = 0;
  GetPanelHandleFromTabPage(cconf, CCONF_ID_TAB, 0, &page);
  ASSERT_GT(page, 0);
  const auto value = [](int panel, int control) {
    unsigned v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  // The simulated device talks Ethernet besides, so X4's column is dimmed: the popup of X8.
  ASSERT_EQ(ui.doubleClick(page, CDEVINFO_ID_BAUD2), 0);
  const int popup = GetActivePanel();
  ASSERT_GT(popup, 0);
  ASSERT_NE(popup, cconf);
  EXPECT_EQ(value(popup, CMODB_ID_BAUD), 19200u);
  EXPECT_EQ(value(popup, CMODB_ID_PARITY), 0u);
  EXPECT_EQ(value(popup, CMODB_ID_STOP), 1u);
  EXPECT_EQ(value(popup, CMODB_ID_INTERFACE), 1u);
  ASSERT_EQ(ui.setValue(popup, CMODB_ID_BAUD, 38400), 0);
  ASSERT_EQ(ui.setValue(popup, CMODB_ID_PARITY, 2), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.commit(popup, CMODB_ID_SAVE), 0);
  EXPECT_EQ(regs(3, 4955, 3), "ok 38400 0 144");   // baud rate low word first, even parity, 1 stop bit
  EXPECT_EQ(DisplayPanel(popup), UIEInvalidPanel); // closed with the save
  EXPECT_EQ(InterfaceType, QXM_IF_TCP);            // the TCP host keeps its settings
  EXPECT_EQ(value(page, CDEVINFO_ID_BAUD2), 38400u);
  char label[16] = "";
  int index = -1;
  GetCtrlIndex(page, CDEVINFO_ID_PARITY2, &index);
  GetLabelFromIndex(page, CDEVINFO_ID_PARITY2, index, label);
  EXPECT_STREQ(label, "even");
}

// A device on X8 at a rate and framing the popup's rings do not list (1200 baud, parity code 3,
// stop-bit code 0): the popup's save with nothing edited leaves both interfaces' settings as the
// device holds them (it sent the rings' earlier items, and the device left its line).
TEST_F(OstraDriver, AModbusSaveWithNothingEditedKeepsSettingsTheRingsDoNotList) {
  ASSERT_EQ(sim->command("set 3 hold 4954 1200 0 200"), "ok"); // 1200 baud, mode 0x00C8
  const std::string x4 = regs(3, 2000, 4), x8 = regs(3, 4954, 4);
  ASSERT_EQ(x8.substr(x8.find(' ', 3)), " 1200 0 200");
  addFirstDevice();
  readAndShow();
  const int cconf = GetActivePanel();
  int page = 0;
  GetPanelHandleFromTabPage(cconf, CCONF_ID_TAB, 0, &page);
  ASSERT_GT(page, 0);
  int shown = -1;
  GetCtrlVal(page, CDEVINFO_ID_PARITY2, &shown);
  EXPECT_EQ(shown, 3); // the page shows the framing the device holds
  GetCtrlVal(page, CDEVINFO_ID_STOP2, &shown);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(ui.doubleClick(page, CDEVINFO_ID_BAUD2), 0);
  const int popup = GetActivePanel();
  ASSERT_GT(popup, 0);
  ASSERT_NE(popup, cconf);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.commit(popup, CMODB_ID_SAVE), 0);
  EXPECT_EQ(DisplayPanel(popup), UIEInvalidPanel); // closed with the save
  EXPECT_EQ(regs(3, 4954, 4), x8);
  EXPECT_EQ(regs(3, 2000, 4), x4);
}

// Unit 3 has the LED display, unit 4 (the delivery profile) has none.
class OstraLedDisplay : public OstraDriver {
protected:
  std::vector<std::string> devices() const override {
    return {"--profiles", std::string(QXM_FIXTURES_DIR) + "/ostra", "--device", "3=ostra_led", "--device", "4=ostra"};
  }
  void confirmNext() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  // The log lines of a unit's requests that touch the display block.
  std::vector<std::string> displayAccess(int unit) {
    std::vector<std::string> out;
    for (const std::string &line : sim->log()) {
      std::istringstream w(line);
      int u = 0, fc = 0, addr = 0, count = 0;
      w >> u >> fc >> addr >> count;
      if (u == unit && addr < 4523 && addr + count > 4399)
        out.push_back(line);
    }
    return out;
  }
};

TEST_F(OstraLedDisplay, ThePageEditsTheDisplayBlockOfTheDevice) {
  // The menus' headers are language words: the program's English words.
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, fs::path(QXM_SOURCE_DIR) / "data"), 0);
  const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
              0);
  sim->clearLog();
  select(0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  EXPECT_THAT(displayAccess(3), ::testing::ElementsAre("3 3 4399 124 ok"));

  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  const auto tabPage = [](int panel, int tab, int index) {
    int p = 0;
    GetPanelHandleFromTabPage(panel, tab, index, &p);
    return p;
  };
  const int container = tabPage(cconf, CCONF_ID_TAB, 13);
  ASSERT_GT(container, 0);
  const int page = tabPage(container, 2, 0);
  ASSERT_GT(page, 0);
  unsigned char bright = 0;
  GetCtrlVal(page, CDISPPAR_ID_BRIGHT, &bright);
  EXPECT_EQ(bright, 7); // the delivery state

  ASSERT_EQ(ui.setValue(page, CDISPPAR_ID_BRIGHT, static_cast<unsigned char>(9)), 0);
  ASSERT_EQ(ui.commit(page, CDISPPAR_ID_BRIGHT), 0);
  ASSERT_EQ(ui.setValue(page, CDISPPAR_ID_REFRATE, 0.7f), 0);
  ASSERT_EQ(ui.commit(page, CDISPPAR_ID_REFRATE), 0);
  ASSERT_EQ(ui.commit(page, CDISPPAR_ID_NEXTUSER), 0);
  // Row 1 of user page 2: the quantity menu's item 6 (a bar numbers its items alike in every
  // build; with this device's 4LU network it is U2N, 0x0102).
  ui.script().choosePopupMenuItem(6);
  ASSERT_EQ(ui.commit(page, CDISPPAR_ID_LINE1), 0);
  std::string row1;
  GetCtrlVal(page, CDISPPAR_ID_STRLINE1, &row1);
  EXPECT_NE(row1, "...");

  // The full table: a double click on (3, 1) switches that screen on (4LU offers it).
  const int full = tabPage(container, 2, 1);
  const int harm = tabPage(container, 2, 2);
  ASSERT_GT(full, 0);
  ASSERT_GT(harm, 0);
  SetActiveTableCell(full, CDISPFULL_ID_VISIBILITY, MakePoint(3, 1));
  ui.setMouse(full, 60, 60);
  ASSERT_EQ(ui.doubleClick(full, CDISPFULL_ID_VISIBILITY), 0);
  int colour = 0;
  GetTableCellAttribute(full, CDISPFULL_ID_VISIBILITY, MakePoint(3, 1), ATTR_TEXT_BGCOLOR, &colour);
  EXPECT_EQ(colour, 0xFFFFFF);
  // The harmonics: even orders up to 10.
  ASSERT_EQ(ui.setValue(harm, CDISPHARM_ID_HARM, 10), 0);
  ASSERT_EQ(ui.commit(harm, CDISPHARM_ID_GERADE), 0);
  std::string cell;
  GetTableCellVal(harm, CDISPHARM_ID_VISIBILITY, MakePoint(1, 9), &cell);
  EXPECT_EQ(cell, "X");

  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  sim->clearLog();
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  // A write request carries at most 123 registers.
  EXPECT_THAT(displayAccess(3), ::testing::ElementsAre("3 16 4399 123 ok", "3 16 4522 1 ok"));
  EXPECT_EQ(regs(3, 4400, 2), "ok 2305 700"); // mode 1 and brightness 9; 700 ms
  EXPECT_EQ(regs(3, 4406, 1), "ok 258");      // line 1 of page 2: 0x0102
  EXPECT_EQ(regs(3, 4488, 1), "ok 21453");    // matrix row 1: 0xC9 and column 3 (0x04)
  // Harmonics bytes 24-30 of each channel: orders 2, 4, 6, 8, 10 are rows 1, 3, 5, 7, 9.
  EXPECT_EQ(regs(3, 4500, 4), "ok 341 0 0 0"); // 0x55 in byte 24, 0x01 in byte 25
  EXPECT_EQ(regs(3, 4520, 4), "ok 341 0 0 0"); // the sixth channel, bytes 64-71

  // Read back: the page shows what the device holds.
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  sim->command("set 3 hold 4399 0x0B01");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int again = tabPage(tabPage(GetActivePanel(), CCONF_ID_TAB, 13), 2, 0);
  GetCtrlVal(again, CDISPPAR_ID_BRIGHT, &bright);
  EXPECT_EQ(bright, 11);
  float rate = 0;
  GetCtrlVal(again, CDISPPAR_ID_REFRATE, &rate);
  EXPECT_FLOAT_EQ(rate, 0.7f);
  const int reopened = tabPage(GetActivePanel(), CCONF_ID_TAB, 13);
  GetTableCellAttribute(tabPage(reopened, 2, 1), CDISPFULL_ID_VISIBILITY, MakePoint(3, 1), ATTR_TEXT_BGCOLOR, &colour);
  EXPECT_EQ(colour, 0xFFFFFF);
  GetTableCellVal(tabPage(reopened, 2, 2), CDISPHARM_ID_VISIBILITY, MakePoint(6, 9), &cell);
  EXPECT_EQ(cell, "X");
}

TEST_F(OstraLedDisplay, NoDisplayNoTrafficAndAFailedReadKeepsTheBlock) {
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(load(4), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
              0);
  select(1);
  sim->clearLog();
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(1)), 0);
  confirmNext();
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(1)), 0);
  EXPECT_TRUE(displayAccess(4).empty());

  select(0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const std::string before = regs(3, 4400, 124);
  sim->command("set 3 hold 4399 0x0C01");
  sim->command("fault 3,hold,4399,exception=4,times=1");
  EXPECT_LT(DeviceGetParsData(4, FullAddr(0)), 0);
  // The record kept its block: writing it back restores the device's former brightness.
  sim->command("set 3 hold 4399 0x0701");
  confirmNext();
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0);
  EXPECT_EQ(regs(3, 4400, 124), before);
}

} // namespace
