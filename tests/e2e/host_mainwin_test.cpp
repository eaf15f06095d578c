// The main window as the user sees it: built by the host, drawn by the Qt view, with three
// test-driver devices (a master with a slave, and a device on the bus) in the tree.
#include "iface_fixture_host.h"

#include "qxm/host/bus.h"
#include "qxm/host/driver.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/menu.h"
#include "qxm/host/startup.h"
#include "qxm/host/tree.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

class MainWindow : public ::testing::Test {
protected:
  std::unique_ptr<IfaceFixtureFolder> iface;

  void SetUp() override {
    iface = std::make_unique<IfaceFixtureFolder>();
    for (int family : {2, 4})
      fs::copy_file(fs::path(QXM_TESTDRIVER_DIR) / "qxm_testdriver.so",
                    iface->folder() / ("Drv" + std::to_string(family) + ".so"));
    driverLoaderHooks().fileName = [](int id) {
      const int family = id & 0xFF;
      return family == 2 || family == 4 ? "Drv" + std::to_string(family) + ".so" : std::string("NulvTreiber.so");
    };
    setenv("QXM_DATA_DIR", (iface->folder() / "data").c_str(), 1);
    StartupPath = iface->folder();
    DeviceGetInstalledDevices();
    mainConnectHooks();
  }
  void TearDown() override {
    deviceCloseDlls();
    InitBusInfo(0);
    if (mainPanel > 0)
      DiscardPanel(mainPanel);
    resetStartupState();
    driverLoaderHooks() = {};
    unsetenv("QXM_DATA_DIR");
    iface.reset();
  }
};

TEST_F(MainWindow, ShowsTheTreeWithDevicesBesideThePicturePanel) {
  mainPanel = BuildTST(0);
  ASSERT_GT(mainPanel, 0);
  panelBitmap = BuildP2(mainPanel);
  ASSERT_GT(panelBitmap, 0);
  ctrlTree = TST_TREE;
  mainMenuHandle = GetPanelMenuBar(mainPanel);
  AddPanelToSplitter(mainPanel, TST_SPLITTER, VAL_ANCHOR_RIGHT, panelBitmap);
  menuApplicationInit();
  InitTree(mainPanel, ctrlTree);

  InitBusInfo(0);
  ASSERT_GE(InsertBusInfo(-1, 2, 1, 0, 1, "Panel A"), 0);
  ASSERT_GE(InsertBusInfo(0, 4, 2, 0, 1, "Feeder 1"), 0);
  ASSERT_GE(InsertBusInfo(1, 4, 7, 0, 1, "Feeder 2"), 0);
  ASSERT_EQ(CreateNewSystem(), 0);

  DisplayPanel(mainPanel);
  DisplayPanel(panelBitmap);
  RedrawPanel2(mainPanel);
  ProcessDrawEvents();

  auto *tree = qobject_cast<QTreeWidget *>(qxm::ui::qt::controlWidget(mainPanel, TST_TREE));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  const QTreeWidgetItem *master = tree->topLevelItem(0);
  EXPECT_EQ(master->text(0).toStdString(), treeItemText(0));
  ASSERT_EQ(master->childCount(), 2);
  EXPECT_EQ(master->child(1)->text(0).toStdString(), treeItemText(2));

  fs::create_directories(QXM_SCREENSHOT_DIR);
  const fs::path png = fs::path(QXM_SCREENSHOT_DIR) / "main-window.png";
  ASSERT_EQ(qxm::ui::qt::screenshot(mainPanel, png.string()), 0);
  QImage image(QString::fromStdString(png.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 800);
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  const int rc = RUN_ALL_TESTS();
  qxm::ui::qt::shutdown();
  return rc;
}
