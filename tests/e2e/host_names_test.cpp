// One name per device, from the first bus search on: an Ostra, a display unit with its
// controllers, a Pavib and a SornX found on the bus keep the names the tree gave them after a
// read of each, in their windows' titles, after a second search and after the system was saved
// and loaded back; the display unit goes by its bus address, whatever its tag.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/bus.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"
#include "qxm/host/tree.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/dresk/pages/pars.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

// Under the Qt view (the test's screenshot build) a window is written as a PNG for review;
// headless, nothing is drawn.
#ifdef QXM_SCREENSHOT_DIR
#include "qxm/ui/qtview.h"
inline void shot(int panel, const std::string &name) {
  std::filesystem::create_directories(QXM_SCREENSHOT_DIR);
  qxm::ui::qt::screenshot(panel, std::string(QXM_SCREENSHOT_DIR) + "/" + name + ".png");
}
#else
inline void shot(int, const std::string &) {}
#endif

using namespace qxm::host;
using namespace qxm::test;

namespace {

std::vector<std::string> treeLabels() {
  int n = 0;
  GetNumTreeItems(mainPanel, ctrlTree, &n);
  std::vector<std::string> labels;
  for (int i = 0; i < n; ++i) {
    std::string label;
    GetTreeItemAttribute(mainPanel, ctrlTree, i, ATTR_LABEL_TEXT, &label);
    labels.push_back(label);
  }
  return labels;
}

// The titles of the visible windows that name a device at the given bus address.
std::vector<std::string> titlesAt(int busAddr) {
  std::vector<std::string> titles;
  const std::string addr = " " + std::to_string(busAddr) + " ";
  for (int panel : qxui::panelHandles()) {
    int visible = 0;
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    std::string title;
    GetPanelAttribute(panel, ATTR_TITLE, &title);
    if (visible && title.find(addr) != std::string::npos && title.find(" : ") != std::string::npos)
      titles.push_back(title);
  }
  return titles;
}

class DeviceNames : public DriverHostTest {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;

  void SetUp() override {
    DriverHostTest::SetUp();
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device",
                                 "3=ostra", "--device", "5=dresk", "--device", "7=pavi", "--device", "8=sorn"});
    record = bustest::tcpRecord(sim->port(), 400, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "TafelTreiber.so", "OstraTreiber.so",
                               "PavisTreiber.so", "SornSTreiber.so"});
    files = {{2, "TafelTreiber.so"}, {4, "OstraTreiber.so"}, {5, "PavisTreiber.so"}, {8, "SornSTreiber.so"}};
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    mainPanel = BuildTST(0);
    ASSERT_GT(mainPanel, 0);
    panelBitmap = BuildP2(mainPanel);
    ctrlTree = TST_TREE;
    InitTree(mainPanel, ctrlTree);
    systemHooks().createNewSystem = CreateNewSystem;
    importsHooks().setTreeItemText = [](int index, int fetch) { SetTreeItemText(index, fetch); };
    importsHooks().setTreeImage = [](int state, int index, int read) { SetTreeImage(state, index, read); };
    // The controllers' family has no plug-in here: each rebuild says so once.
    ui.setResponder([](qxui::test::Driver &d, const std::string &kind, const std::string &) {
      if (kind != "message")
        return false;
      d.script().answerMessage();
      return true;
    });
  }
  void TearDown() override {
    deviceCloseDlls();
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    serialHooks() = {};
    systemHooks() = {};
    dateiSetHooks({});
    mainPanel = panelBitmap = 0;
    DriverHostTest::TearDown();
  }
  int indexAt(int busAddr, int masterAddr = 0) const {
    for (int i = 0; i < systemBusInfo.count; ++i)
      if (systemBusInfo.entries[i].BusAddr == busAddr && systemBusInfo.entries[i].MasterAddr == masterAddr)
        return i;
    return -1;
  }
  void searchAndBuild() {
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(CreateNewSystem(), 0);
  }
};

TEST_F(DeviceNames, EveryDeviceKeepsTheNameOfTheFirstSearch) {
  searchAndBuild();
  const std::vector<std::string> found = treeLabels();
  ASSERT_EQ(found.size(), 7u);
  EXPECT_EQ(found[indexAt(3)], "OSTRA  3 OSTRA");
  EXPECT_EQ(found[indexAt(5)], "DRESK  5 5");
  EXPECT_EQ(found[indexAt(1, 5)], "MELVA  1 1"); // read through the unit, no "????"
  EXPECT_EQ(found[indexAt(2, 5)], "MELVA  2 2");
  EXPECT_EQ(found[indexAt(7)].rfind("Pavib  7 ", 0), 0u) << found[indexAt(7)];
  EXPECT_EQ(found[indexAt(8)], "SornX  8 "); // a Sorn keeps no text for the host
  DisplayPanel(mainPanel);
  shot(mainPanel, "tree-after-search");

  // A read of each device, and its parameter window, name it as the tree did.
  for (int busAddr : {3, 5, 7, 8}) {
    const int i = indexAt(busAddr);
    SCOPED_TRACE(found[i]);
    BusIndex = i;
    DeviceSetDevice(systemBusInfo.entries[i].DeviceID, FullAddr(i));
    ASSERT_EQ(applReadParameter(i), 0);
    DeviceDispParPanel(systemBusInfo.entries[i].DeviceID, FullAddr(i), QXM_PARAM_SET);
    EXPECT_EQ(treeLabels()[i], found[i]);
    const std::string model = found[i].substr(0, found[i].find(' '));
    const std::vector<std::string> titles = titlesAt(busAddr);
    ASSERT_FALSE(titles.empty());
    for (const std::string &t : titles)
      EXPECT_EQ(t.rfind(model + " " + std::to_string(busAddr) + " ", 0), 0u) << t;
    shot(GetActivePanel(), "page-" + model);
  }
  EXPECT_EQ(treeLabels(), found);

  // A later search names every device as the first one did.
  searchAndBuild();
  EXPECT_EQ(treeLabels(), found);

  // So does the system saved and loaded back.
  const std::string file = (folder / "anlage.txt").string();
  ASSERT_EQ(systemSaveParsFile(file.c_str()), 0);
  ASSERT_EQ(systemLoadParsFile(file.c_str()), 0);
  EXPECT_EQ(treeLabels(), found);
  EXPECT_EQ(systemBusInfo.entries[indexAt(8)].DeviceID, QXM_TYPE_SORNX);
}

TEST_F(DeviceNames, AFreshProgramNamesALoadedSystemsDevicesFromTheirFiles) {
  searchAndBuild();
  const std::vector<std::string> found = treeLabels();
  for (int busAddr : {3, 5, 7})
    ASSERT_EQ(applReadParameter(indexAt(busAddr)), 0);
  const std::string file = (folder / "anlage.txt").string();
  ASSERT_EQ(systemSaveParsFile(file.c_str()), 0);

  // As after a start: no table, no tree.
  deviceCloseDlls();
  InitBusInfo(0);
  InitTree(mainPanel, ctrlTree);
  ASSERT_EQ(systemLoadParsFile(file.c_str()), 0);
  const std::vector<std::string> loaded = treeLabels();
  ASSERT_EQ(loaded.size(), found.size());
  EXPECT_EQ(loaded[indexAt(3)], found[indexAt(3)]);
  EXPECT_EQ(loaded[indexAt(7)], found[indexAt(7)]);
  // The display unit is not asked for a description when its label is built, and the system
  // file holds none: it goes by model and address until the next search.
  EXPECT_EQ(loaded[indexAt(5)], "DRESK  5 ");
}

// The page's title follows a written tag at once; the tree names the unit by its bus address
// before and after, also at the next search.
TEST_F(DeviceNames, AWrittenTagNamesTheUnitsTitleAndLeavesTheTree) {
  searchAndBuild();
  const int i = indexAt(5);
  BusIndex = i;
  DeviceSetDevice(QXM_TYPE_DRESK, FullAddr(i));
  ASSERT_EQ(applReadParameter(i), 0);
  DeviceDispParPanel(QXM_TYPE_DRESK, FullAddr(i), QXM_PARAM_SET);
  int pars = -1;
  for (int panel : qxui::panelHandles()) {
    std::string title;
    GetPanelAttribute(panel, ATTR_TITLE, &title);
    std::string tag;
    if (title.rfind("DRESK 5 ", 0) == 0 && GetCtrlVal(panel, qxm::dresk::PARS_ID_TAG, &tag) >= 0 && tag == "DRESKSIM")
      pars = panel;
  }
  ASSERT_GT(pars, 0);
  ASSERT_EQ(ui.setValue(pars, qxm::dresk::PARS_ID_TAG, "PANEL1"), 0);
  ASSERT_EQ(DeviceSetParsData(QXM_TYPE_DRESK, FullAddr(i)), 0);
  EXPECT_EQ(treeLabels()[i], "DRESK  5 5");
  std::string title;
  GetPanelAttribute(pars, ATTR_TITLE, &title);
  EXPECT_EQ(title.rfind("DRESK 5 PANEL1 ", 0), 0u) << title;
  DisplayPanel(mainPanel);
  shot(mainPanel, "tree-after-write");
  shot(pars, "dresk-pars-after-write");
  searchAndBuild();
  EXPECT_EQ(treeLabels()[indexAt(5)], "DRESK  5 5");
}

} // namespace
