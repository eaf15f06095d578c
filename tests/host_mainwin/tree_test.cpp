// The device tree against the device table and the test drivers.
#include "mainwin_fixture.h"

#include "qxm/host/plugintable.h"

#include <qxm/ui/keys.h>

namespace qxm::test {
namespace {

using Shape = std::vector<std::pair<int, int>>;

class TreeTest : public MainWinTest {};

// What the main window is made of: its panels by name, the hidden Quit button the close box
// presses, the tree and the picture area on either side of the splitter, the cursor timer.
TEST_F(TreeTest, TheMainWindowHoldsItsNamedPanelsAndTheCloseBoxPressesQuit) {
  char name[64] = {};
  ASSERT_EQ(GetPanelAttribute(host::mainPanel, ATTR_CONSTANT_NAME, name), 0);
  EXPECT_STREQ(name, "TST");
  ASSERT_EQ(GetPanelAttribute(host::panelBitmap, ATTR_CONSTANT_NAME, name), 0);
  EXPECT_STREQ(name, "P2");
  int close = 0;
  ASSERT_EQ(GetPanelAttribute(host::mainPanel, ATTR_CLOSE_CTRL, &close), 0);
  EXPECT_EQ(close, host::TST_QUIR);
  int visible = 1;
  GetCtrlAttribute(host::mainPanel, host::TST_QUIR, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(host::ctrlTree, host::TST_TREE);
  int treeLeft = -1, spaceLeft = -1, splitterLeft = -1;
  GetCtrlAttribute(host::mainPanel, host::TST_TREE, ATTR_LEFT, &treeLeft);
  GetCtrlAttribute(host::mainPanel, host::TST_SPACE, ATTR_LEFT, &spaceLeft);
  GetCtrlAttribute(host::mainPanel, host::TST_SPLITTER, ATTR_LEFT, &splitterLeft);
  EXPECT_EQ(treeLeft, 0);
  EXPECT_LT(splitterLeft, spaceLeft);
  double interval = 0;
  ASSERT_EQ(GetCtrlAttribute(host::mainPanel, host::TST_TIMER, ATTR_INTERVAL, &interval), 0);
  EXPECT_DOUBLE_EQ(interval, 0.5);
}

TEST_F(TreeTest, MirrorsTheTableWithSlavesUnderTheirMasterAndRenumbersOnDelete) {
  install(2);
  install(4);
  hold(2);
  hold(4);
  table({{2, 1, 0}, {4, 2, 1}, {4, 3, 1}, {4, 5, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  EXPECT_EQ(treeShape(), (Shape{{0, -1}, {1, 0}, {2, 0}, {3, -1}}));
  EXPECT_EQ(host::treeItemText(3), "OSTRA  5 ");

  // The middle slave goes: later values follow their positions.
  host::systemDeleteTreeItem(1);
  host::systemDeleteBusInfo(1);
  EXPECT_EQ(treeShape(), (Shape{{0, -1}, {1, 0}, {2, -1}}));
}

TEST_F(TreeTest, InsertBehindAMasterMakesAChildAndAMasterStaysASibling) {
  install(2);
  install(4);
  hold(2);
  hold(4);
  int type = 2;
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  type = 4; // current device is the master: the new device is its slave
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  type = 2; // a master goes to the end, even while a slave is current
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  EXPECT_EQ(treeShape(), (Shape{{0, -1}, {1, 0}, {2, -1}}));
  EXPECT_EQ(host::systemBusInfo.entries[1].MasterAddr, 1);
}

// Item i shows entry i: its value, its label, its image, and a slave sits under its master
// when the master is the device on the bus right before it.
class TreeOrderTest : public MainWinTest {
protected:
  void SetUp() override {
    MainWinTest::SetUp();
    for (int family : {1, 2, 4}) {
      install(family);
      hold(family);
    }
  }

  static int attr(int item, int attribute) {
    int v = -1;
    GetTreeItemAttribute(host::mainPanel, host::ctrlTree, item, attribute, &v);
    return v;
  }

  // images: the image each item must show (empty: every item its family's own).
  static void expectTreeShowsTable(const std::string &what, std::vector<int> images = {}) {
    const int n = host::systemBusInfo.count;
    ASSERT_EQ(static_cast<int>(treeShape().size()), n) << what;
    int top = -1;
    for (int i = 0; i < n; ++i) {
      const host::BusInfo &e = host::systemBusInfo.entries[i];
      int value = -1;
      std::string label;
      GetTreeItemValue(host::mainPanel, host::ctrlTree, i, &value);
      GetTreeItemAttribute(host::mainPanel, host::ctrlTree, i, ATTR_LABEL_TEXT, &label);
      EXPECT_EQ(value, i) << what << " item " << i;
      const char *name = host::DeviceGetName(e.DeviceID);
      EXPECT_EQ(label, std::string(name) + "  " + std::to_string(e.BusAddr) + " ") << what << " item " << i;
      const int image = images.empty() ? host::systemGetTreeImageIndex(e.DeviceID, 0) : images[i];
      EXPECT_EQ(attr(i, ATTR_TREE_IMAGE), image) << what << " item " << i;
      const bool under =
          e.MasterAddr > 0 && e.DeviceID != 2 && top >= 0 && host::systemBusInfo.entries[top].BusAddr == e.MasterAddr;
      EXPECT_EQ(attr(i, ATTR_TREE_PARENT), under ? top : -1) << what << " item " << i;
      if (!under)
        top = i;
    }
  }
};

TEST_F(TreeOrderTest, RebuildShowsEveryOrderOfMastersSlavesAndBusDevices) {
  const std::vector<std::vector<Row>> systems = {
      {{2, 3, 0}, {1, 1, 3}, {4, 5, 0}, {2, 7, 0}, {1, 1, 7}},
      {{4, 5, 0}, {2, 3, 0}, {1, 1, 3}, {1, 2, 3}, {2, 7, 0}, {4, 6, 0}},
      {{2, 3, 0}, {2, 7, 0}, {1, 1, 3}, {1, 1, 7}}, // slaves apart from their master
      {{2, 3, 0}, {1, 1, 3}, {4, 4, 0}, {1, 2, 3}, {4, 5, 0}},
      {{1, 1, 9}, {4, 2, 0}}, // a slave whose master is not in the table
  };
  for (std::size_t k = 0; k < systems.size(); ++k) {
    table(systems[k]);
    ASSERT_EQ(host::CreateNewSystem(), 0) << k;
    expectTreeShowsTable("system " + std::to_string(k));
    // The rebuild sets up each item as it comes: all of them open and at the tree's size.
    for (int i = 0; i < host::systemBusInfo.count; ++i) {
      EXPECT_EQ(attr(i, ATTR_TREE_EXPANDED), 1) << k << " item " << i;
      EXPECT_EQ(attr(i, ATTR_TEXT_POINT_SIZE), host::kTreeTextPointSize) << k << " item " << i;
    }
  }
}

TEST_F(TreeOrderTest, InsertsAndDeletesKeepItemIOnEntryI) {
  table({{2, 3, 0}, {1, 1, 3}, {1, 2, 3}, {4, 5, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  // A device read with an error keeps its error image wherever its item moves.
  host::SetTreeImage(QXM_ERR_TIMEOUT, 3, 0);
  const int err = host::systemGetTreeImageIndex(4, QXM_ERR_TIMEOUT);
  host::BusIndex = 3;

  int type = 2; // a display unit after the Ostra: the end of the table
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  EXPECT_EQ(host::BusIndex, 4);
  expectTreeShowsTable("master appended", {6, 5, 5, err, 6});
  int active = -1;
  GetActiveTreeItem(host::mainPanel, host::ctrlTree, &active);
  EXPECT_EQ(active, 4);

  type = 1; // a controller behind the new display unit
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  expectTreeShowsTable("slave of the last master", {6, 5, 5, err, 6, 5});

  host::BusIndex = 0;
  type = 1; // a controller right behind the first display unit
  ASSERT_GE(host::ApplicationEvent(15, &type), 0);
  EXPECT_EQ(host::BusIndex, 1);
  expectTreeShowsTable("slave in front of the others", {6, 5, 5, 5, err, 6, 5});

  // A display unit between the first one's controllers: those after it stand apart now.
  ASSERT_EQ(host::InsertBusInfo(1, 2, -1, 0, 0, ""), 2);
  ASSERT_GE(host::systemInsertTreeItem(2), 0);
  expectTreeShowsTable("master between slaves", {6, 5, 6, 5, 5, err, 6, 5});

  // Deleting it puts the controllers back under their display unit.
  int index = 2;
  host::ApplicationEvent(37, &index);
  expectTreeShowsTable("master between slaves deleted", {6, 5, 5, 5, err, 6, 5});

  // Deleting the first display unit takes its controllers along.
  index = 0;
  host::ApplicationEvent(37, &index);
  expectTreeShowsTable("first master deleted", {err, 6, 5});

  // The delete key on a bus device between a master's controllers.
  table({{2, 3, 0}, {1, 1, 3}, {4, 5, 0}, {1, 2, 3}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  SetActiveTreeItem(host::mainPanel, host::ctrlTree, 2);
  // The forward delete key deletes nothing; the backspace key deletes the device.
  ui.keyPress(host::mainPanel, host::ctrlTree, VAL_FWD_DELETE_VKEY);
  EXPECT_EQ(host::systemBusInfo.count, 4);
  ui.keyPress(host::mainPanel, host::ctrlTree, VAL_BACKSPACE_VKEY);
  EXPECT_EQ(host::systemBusInfo.count, 3);
  expectTreeShowsTable("bus device between controllers deleted");
}

TEST_F(TreeTest, TheConsoleTestRefusesADeviceForAFullTableBeforeTheInterfaceHearsOfIt) {
  install(4);
  hold(4);
  openInterface();
  std::vector<Row> full;
  for (int i = 0; i < host::kBusMaxDevices; ++i)
    full.push_back({4, i + 1, 0});
  table(full);
  EXPECT_EQ(host::consoleAddDevice(4, 9, 1), host::kErrTableFull);
  EXPECT_EQ(fixtureCalls(IFX_ADD_DEVICE), 0);
  EXPECT_EQ(host::systemBusInfo.count, host::kBusMaxDevices);

  table({});
  EXPECT_GE(host::consoleAddDevice(4, 9, 1), 0);
  EXPECT_EQ(fixtureCalls(IFX_ADD_DEVICE), 1);
  EXPECT_EQ(host::systemBusInfo.count, 1);
  EXPECT_EQ(treeShape(), (Shape{{0, -1}}));
}

TEST_F(TreeTest, ADescriptionTheDriverReportsLosesItsControlCharacters) {
  install(4);
  testdriver::State *s = hold(4);
  table({{4, 5, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  s->paramString = "Line\t1\nx\x1f";
  host::SetTreeItemText(0, 1);
  EXPECT_STREQ(host::systemBusInfo.entries[0].Description, "Line 1 x ");
  EXPECT_EQ(host::treeItemText(0), "OSTRA  5 Line 1 x ");
}

// A family whose plug-in this installation lacks (here the Kiv's and the controllers' behind
// a master) keeps its devices in the tree without a driver: the rebuild goes on, the user is
// told once, and nothing of a driver is offered on them. Any other failure still stops it.
TEST_F(TreeTest, CreateNewSystemKeepsDevicesWithoutAPlugInAndTellsOnce) {
  testdriver::State *ostra = loaded(4);
  install(2);
  hold(2);
  table({{4, 1, 0}, {3, 2, 0}, {2, 5, 0}, {1, 1, 5}, {1, 2, 5}, {4, 3, 0}}); // no Kiv, no controller plug-in
  ui.script().answerMessage();
  EXPECT_EQ(host::CreateNewSystem(), 0);
  ASSERT_FALSE(ostra->calls.empty());
  EXPECT_EQ(ostra->calls.front(), "deviceClose()");
  EXPECT_EQ(treeShape(), (Shape{{0, -1}, {1, -1}, {2, -1}, {3, 2}, {4, 2}, {5, -1}}));
  EXPECT_EQ(host::treeItemText(1), "KIV  2 ");
  EXPECT_EQ(host::treeItemText(3), "MELVA  1 ");
  int image = -1;
  GetTreeItemAttribute(host::mainPanel, host::ctrlTree, 3, ATTR_TREE_IMAGE, &image);
  EXPECT_EQ(image, 5); // the family's image of the host's table
  EXPECT_EQ(count(ostra, "deviceNewDevice"), 2);
  EXPECT_FALSE(host::deviceHasDriver(1));
  EXPECT_TRUE(host::deviceHasDriver(5));
  EXPECT_TRUE(ui.failures().empty()) << ui.failures().front();
  std::vector<std::string> popups;
  for (const auto &entry : ui.log())
    if (entry.text.rfind("MessagePopup", 0) == 0)
      popups.push_back(entry.text);
  ASSERT_EQ(popups.size(), 1u);
  for (const char *device :
       {"KIV 2 (KivTreiber.so)", "MELVA 1 (QueskTreiber.so)", "MELVA 2 (QueskTreiber.so)", "display unit"})
    EXPECT_NE(popups[0].find(device), std::string::npos) << device << " in " << popups[0];
  EXPECT_EQ(host::errSavedMessage(), " "); // no plug-in name left for a later error

  // No read, no device menu on a device without a driver.
  SetActiveTreeItem(host::mainPanel, host::ctrlTree, 3);
  ui.doubleClick(host::mainPanel, host::ctrlTree);
  ui.rightClick(host::mainPanel, host::ctrlTree);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(ui.failures().empty()) << ui.failures().front();
  // The bar's Device title follows the device chosen in the tree: none for the controller
  // (its menu would list the other devices' drivers), the Ostra's again once it is chosen.
  ASSERT_GT(host::MAIN_CFG, 0);
  for (int round = 0; round < 2; ++round) {
    SetActiveTreeItem(host::mainPanel, host::ctrlTree, 3);
    ui.click(host::mainPanel, host::ctrlTree);
    EXPECT_EQ(menuAttr(host::MAIN_CFG, ATTR_DIMMED), 1) << "a controller without a driver chosen, round " << round;
    SetActiveTreeItem(host::mainPanel, host::ctrlTree, 0);
    ui.click(host::mainPanel, host::ctrlTree);
    EXPECT_EQ(menuAttr(host::MAIN_CFG, ATTR_DIMMED), 0) << "the Ostra chosen, round " << round;
  }

  // A driver that refuses a device still stops the rebuild there.
  ostra->results["deviceNewDevice"] = QXM_ERR_TABLE_FULL;
  EXPECT_EQ(host::CreateNewSystem(), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(treeShape(), Shape{});
}

// After a search the tree marks the last device found, here a controller behind the display
// unit, while the table's current entry is the first (the Ostra): the bar's Device title is
// dimmed, and a click on it brings up no driver's menu (it showed the Ostra's).
TEST_F(TreeTest, AfterASearchTheDeviceTitleFollowsTheDeviceTheTreeShowsChosen) {
  testdriver::State *ostra = loaded(4);
  install(2);
  hold(2);
  table({{4, 1, 0}, {2, 5, 0}, {1, 1, 5}, {1, 2, 5}}); // no controller plug-in
  ui.script().answerMessage();
  ASSERT_EQ(host::CreateNewSystem(), 0);
  host::BusIndex = 0;
  int item = -1, index = -1;
  GetActiveTreeItem(host::mainPanel, host::ctrlTree, &item);
  GetTreeItemValue(host::mainPanel, host::ctrlTree, item, &index);
  ASSERT_EQ(index, 3) << "the tree marks the last device found";
  host::systemMenuDimmed(host::mainPanel); // as the search ends
  ASSERT_GT(host::MAIN_CFG, 0);
  EXPECT_EQ(menuAttr(host::MAIN_CFG, ATTR_DIMMED), 1);
  ostra->calls.clear();
  host::m_DeviceMenu(0, 0, nullptr, 0);
  EXPECT_EQ(count(ostra, "devicePopupMenu"), 0) << "the Ostra's menu for the controller the tree shows chosen";
  EXPECT_EQ(host::BusIndex, 3);
  // The Ostra chosen: its menu.
  SetActiveTreeItem(host::mainPanel, host::ctrlTree, 0);
  host::systemMenuDimmed(host::mainPanel);
  EXPECT_EQ(menuAttr(host::MAIN_CFG, ATTR_DIMMED), 0);
  host::m_DeviceMenu(0, 0, nullptr, 0);
  EXPECT_EQ(count(ostra, "devicePopupMenu"), 1);
}

TEST_F(TreeTest, AnInsertTheDriverRefusesLeavesNeitherItemNorEntry) {
  install(4);
  testdriver::State *s = hold(4);
  s->results["deviceNewDevice"] = QXM_ERR_TABLE_FULL;
  int type = 4;
  EXPECT_EQ(host::ApplicationEvent(15, &type), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(host::systemBusInfo.count, 0);
  EXPECT_TRUE(treeShape().empty());
}

TEST_F(TreeTest, DeletingEntryZeroThenReadingKeepsEachDeviceWithItsOwnRecord) {
  install(4);
  testdriver::State *s = hold(4);
  openInterface();
  iface->state().slaveCount = 3;
  for (int i = 0; i < 3; ++i) {
    iface->state().slaveAddr[i] = i + 1;
    iface->state().slaveType[i] = 4;
  }
  table({{4, 1, 0}, {4, 2, 0}, {4, 3, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  SetActiveTreeItem(host::mainPanel, host::ctrlTree, 0);
  ui.keyPress(host::mainPanel, host::ctrlTree, VAL_BACKSPACE_VKEY);
  ASSERT_EQ(host::systemBusInfo.count, 2);
  EXPECT_EQ(treeShape(), (Shape{{0, -1}, {1, -1}}));
  s->calls.clear();
  ASSERT_EQ(host::applReadParameter(0), 0);
  // The device at bus address 2 is asked under its full address now.
  EXPECT_EQ(count(s, "deviceGetParsData(" + std::to_string(host::FullAddr(0)) + ")"), 1);
  EXPECT_EQ(host::FullAddr(0) & 0xFF, 2);
}

// applReadParameter: connection test, device-id check and the Jasp exception.
struct ReadCase {
  const char *name;
  int deviceID;
  int connected; // deviceIsConnected's answer
  int kind;      // interface kind
  int baud;
  int listedType; // type the bus lists at the address; 0: not listed
  int expected;
  bool idAsked;
};

class ReadTest : public MainWinTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, DecidesAsTheTableSays) {
  const ReadCase &c = GetParam();
  install(c.deviceID);
  testdriver::State *s = hold(c.deviceID);
  s->results["deviceIsConnected"] = c.connected;
  openInterface(c.kind);
  iface->state().interfaceType = c.kind;
  std::memcpy(iface->state().settings + 4, &c.baud, sizeof c.baud);
  iface->state().slaveCount = c.listedType ? 1 : 0;
  iface->state().slaveAddr[0] = 7;
  iface->state().slaveType[0] = c.listedType;
  table({{c.deviceID, 7, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  iface->state().callCount = 0;
  EXPECT_EQ(host::applReadParameter(0), c.expected) << c.name;
  EXPECT_EQ(fixtureCalls(IFX_SLAVE_IDS, true) > 0, c.idAsked) << c.name;
  EXPECT_EQ(count(s, "deviceGetParsData") > 0, c.expected >= 0) << c.name;
  EXPECT_EQ(qxm::commonui::SelectedCursor, -1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTest,
    ::testing::Values(ReadCase{"ok", 4, 0, QXM_IF_TCP, 0, 4, 0, true},
                      ReadCase{"illegal address counts as present", 4, QXM_ERR_MB_ILLEGAL_ADDRESS, QXM_IF_TCP, 0, 4, 0,
                               true},
                      ReadCase{"silent device", 4, QXM_ERR_TIMEOUT, QXM_IF_TCP, 0, 4, QXM_ERR_TIMEOUT, false},
                      ReadCase{"jasp at 9600 skips the id", 7, 0, QXM_IF_RS232, 9600, 0, 0, false},
                      ReadCase{"jasp at 19200 is checked", 7, 0, QXM_IF_RS232, 19200, 7, 0, true},
                      ReadCase{"sorn variant answering 4", 264, 0, QXM_IF_TCP, 0, 4, QXM_ERR_WRONG_DEVICE_TYPE, true},
                      ReadCase{"sorn variant answering 8", 264, 0, QXM_IF_TCP, 0, 8, 0, true},
                      ReadCase{"id unreadable", 4, 0, QXM_IF_TCP, 0, 0, QXM_ERR_TIMEOUT, true}));

// A device read through its own menu (the driver reports the read's result with action 2)
// loses its not-read look as after a double click, and the error image of an earlier failure
// goes; the other device keeps its look.
TEST_F(TreeTest, ADeviceReadFromItsMenuShowsAsRead) {
  install(4);
  testdriver::State *s = hold(4);
  table({{4, 1, 0}, {4, 2, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  const auto look = [](int item) {
    int color = -1, emphasis = -1, image = -1;
    GetTreeItemAttribute(host::mainPanel, host::ctrlTree, item, ATTR_LABEL_COLOR, &color);
    GetTreeItemAttribute(host::mainPanel, host::ctrlTree, item, ATTR_TREE_EMPHASIS, &emphasis);
    GetTreeItemAttribute(host::mainPanel, host::ctrlTree, item, ATTR_TREE_IMAGE, &image);
    return std::vector<int>{color, emphasis, image};
  };
  const std::vector<int> unread{host::kTreeUnreadColor, 1, 8};
  ASSERT_EQ(look(1), unread);
  ASSERT_NE(s->imports.ErrorMessage, nullptr);
  s->imports.ErrorMessage(QXM_ACTION_WRITE, 4, host::FullAddr(1), QXM_ERR_TIMEOUT);
  EXPECT_EQ(look(1), (std::vector<int>{host::kTreeUnreadColor, 1, 3}));
  s->imports.ErrorMessage(QXM_ACTION_OPEN_PAGE, 4, host::FullAddr(1), 0);
  EXPECT_EQ(look(1), (std::vector<int>{host::kTreeReadColor, 0, 8}));
  EXPECT_EQ(look(0), unread);
}

TEST_F(TreeTest, ImageTable) {
  struct {
    int type, state, image;
  } cases[] = {{4, -30, 2},    {4, -32, 2}, {4, -4, 3},     {259, 0, 4},   {1, 0, 5},    {2, 0, 6},
               {3, 0, 7},      {4, 0, 8},   {261, 0, 9},    {65285, 0, 9}, {7, 0, 11},   {264, 0, 12},
               {65288, 0, 12}, {9, 0, 13},  {65290, 0, 14}, {6, 0, 0},     {65284, 0, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(host::systemGetTreeImageIndex(c.type, c.state), c.image) << c.type << "/" << c.state;
}

TEST_F(TreeTest, DoubleClickOnAnEthernetOnlyDeviceOpensItsPageAndNeverReads) {
  install(3);
  testdriver::State *s = hold(3);
  openInterface(QXM_IF_TCP);
  std::snprintf(iface->state().serverText[QXM_SERVER_TEXT_HOST_NAME], IFX_TEXT, "%s", "192.168.1.20:8080");
  table({{259, 1, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  s->calls.clear();
  qxui::input::treeItemEvent(host::mainPanel, host::ctrlTree, EVENT_LEFT_DOUBLE_CLICK, 0);
  EXPECT_EQ(opened, std::vector<std::string>{"http://192.168.1.20:8080"});
  EXPECT_EQ(count(s, "deviceGetParsData"), 0);
}

TEST_F(TreeTest, WebAddressTakesOnlyHostNameCharacters) {
  EXPECT_EQ(host::deviceWebAddress("meter-7.local"), "http://meter-7.local");
  EXPECT_EQ(host::deviceWebAddress("[fe80::1]:80"), "http://[fe80::1]:80");
  for (const char *bad : {"", "a b", "x;rm -rf", "host/../x", "$(id)", "a'b"})
    EXPECT_EQ(host::deviceWebAddress(bad), "") << bad;
  EXPECT_EQ(host::deviceWebAddress(std::string(104, 'a').c_str()).size(), 111u);
  EXPECT_EQ(host::deviceWebAddress(std::string(105, 'a').c_str()), "");
}

TEST_F(TreeTest, RightClickOnAnEmptyTreeShowsHelpAndWithDevicesTheDeviceMenu) {
  ui.rightClick(host::mainPanel, host::ctrlTree);
  ASSERT_EQ(opened.size(), 1u); // help topic 1004 through the deferred call
  install(4);
  testdriver::State *s = hold(4);
  table({{4, 1, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  s->calls.clear();
  qxui::input::treeItemEvent(host::mainPanel, host::ctrlTree, EVENT_RIGHT_CLICK, 0);
  EXPECT_EQ(count(s, "devicePopupMenu"), 1);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TreeTest, CtrlROnASilentDeviceShowsTheErrorAndStillOpensThePanel) {
  install(4);
  testdriver::State *s = hold(4);
  s->results["deviceIsConnected"] = QXM_ERR_TIMEOUT;
  table({{4, 1, 0}});
  ASSERT_EQ(host::CreateNewSystem(), 0);
  s->calls.clear();
  ui.keyPress(host::mainPanel, host::ctrlTree, VAL_MENUKEY_MODIFIER | 'r');
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(count(s, "deviceDispParPanel(0)"), 1);
}

} // namespace
} // namespace qxm::test
