// The controllers behind a unit (register window, slave list), the controller actions and the
// device menu.
#include "fixture.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/lang.h>
#include <qxm/menus/menu_table.h>

using namespace drtest;

namespace {

TEST(DreskGateway, RegisterWindow) {
  struct Case {
    int slaveId, slaveAddr, reg, expected;
  };
  const Case cases[] = {
      {1, 1, 256, 266},    {1, 32, 265, 585},      {1, 5, 267, 317}, {1, 6, 257, 317},  {1, 1, 512, 0x1200},
      {1, 1, 585, 0x1249}, {1, 32, 704, 0x31C0},   {1, 1, 209, 209}, {1, 32, 209, 209}, {1, 3, 208, 208},
      {1, 3, 210, 210},    {1, 0x30005, 256, 306}, {1, 3, 211, -20}, {1, 3, 255, -20},  {1, 3, 268, -20},
      {1, 3, 511, -20},    {1, 3, 705, -20},       {2, 3, 256, -20}, {0, 3, 209, -20},
  };
  for (const Case &c : cases)
    EXPECT_EQ(deviceGetMasterMemAddr(c.slaveId, c.slaveAddr, c.reg), c.expected)
        << c.slaveId << " " << c.slaveAddr << " " << c.reg;
}

TEST_F(Dresk, SlaveListAsTheUnitKeepsIt) {
  init();
  reg(5, 222) = 3;
  reg(5, 223) = 1 | 2 << 8;
  reg(5, 224) = 5;
  reg(5, 239) = 1 | 1 << 8;
  reg(5, 240) = 1;
  int count = -9;
  char addrs[32], types[32];
  EXPECT_EQ(deviceGetSlaveInfo(2, 5, &count, addrs, types), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"R 5 222 33"});
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::vector<int>(addrs, addrs + 4), (std::vector<int>{1, 2, 5, 0}));
  EXPECT_EQ(std::vector<int>(types, types + 4), (std::vector<int>{1, 1, 1, 0}));
  reg(5, 222) = 0xFF;
  EXPECT_EQ(deviceGetSlaveInfo(2, 5, &count, addrs, types), 0);
  EXPECT_EQ(count, -1);
  host().fault = [](bool, int, int) { return -4; };
  char keep[32];
  std::fill(std::begin(keep), std::end(keep), 'k');
  std::copy(std::begin(keep), std::end(keep), addrs);
  EXPECT_EQ(deviceGetSlaveInfo(2, 5, &count, addrs, types), -4);
  EXPECT_EQ(count, 0); // set by the exported layer, untouched after
  EXPECT_EQ(std::string(addrs, 32), std::string(keep, 32));
}

TEST_F(Dresk, ActionsWriteTheRecordAndProbe) {
  init();
  add(0x10005);
  deviceSetDevice(0x10005);
  const int online = dresk::menuItemIds()[10];
  ASSERT_EQ(ui.chooseMenuItem(host().mainMenuBar, online), 0);
  EXPECT_EQ(log(), (std::vector<std::string>{"W 65541 208 2", "R 65541 256 1", "E 3 1 65541 0"}));
  EXPECT_EQ(reg(0x10005, 208), 4);
  EXPECT_EQ(reg(0x10005, 209), 256);
  ASSERT_EQ(ui.chooseMenuItem(host().mainMenuBar, dresk::menuItemIds()[11]), 0); // Offline
  EXPECT_EQ(reg(0x10005, 209), 0);

  log().clear();
  EXPECT_EQ(deviceAction(0x10005, 1, 0), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"W 65541 208 2"}); // reset: marker, no probe
  EXPECT_EQ(reg(0x10005, 208), 1 | 255 << 8);
  EXPECT_EQ(deviceAction(0x10005, 0x10004, 0x10100), 0);
  EXPECT_EQ(reg(0x10005, 208), 4);
  EXPECT_EQ(reg(0x10005, 209), 256);
  log().clear();
  EXPECT_EQ(deviceAction(0x10005, 257, 0), 0);
  EXPECT_EQ(reg(0x10005, 208), 1); // byte 0 = 1 without the marker, and probed
  EXPECT_EQ(log().size(), 2u);
  // A unit that takes the write but not the probe.
  host().fault = [](bool write, int, int r) { return !write && r == 256 ? -11 : 0; };
  EXPECT_EQ(deviceAction(0x10005, 7, 256), -11);
  host().fault = [](bool write, int, int) { return write ? -12 : 0; };
  log().clear();
  EXPECT_EQ(deviceAction(0x10005, 7, 256), -12);
  EXPECT_EQ(log().size(), 1u);                                                   // no probe after a failed write
  ASSERT_EQ(ui.chooseMenuItem(host().mainMenuBar, dresk::menuItemIds()[14]), 0); // self-tuning start
  EXPECT_EQ(log().back(), "E 3 1 65541 -12");
}

TEST_F(Dresk, EditDeclinedShowsThePanelWithoutReading) {
  init();
  add(5);
  deviceSetDevice(5);
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CANCEL); });
  ASSERT_EQ(ui.chooseMenuItem(host().mainMenuBar, dresk::menuItemIds()[1]), 0);
  EXPECT_EQ(log(), std::vector<std::string>{});
  int v = 0;
  GetPanelAttribute(rec(5)->parsPanel, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 1);
  HidePanel(rec(5)->parsPanel);
  ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.chooseMenuItem(host().mainMenuBar, dresk::menuItemIds()[1]), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"R 5 4096 67"});
}

TEST_F(Dresk, MenuBuiltIntoTheHostMenuAndTranslated) {
  init();
  const dresk::MenuIds ids = dresk::menuIds();
  ASSERT_GT(ids.item, 0);
  ASSERT_GT(ids.separator, 0);
  ASSERT_GT(ids.menu, 0);
  std::string name;
  GetMenuBarAttribute(host().mainMenuBar, ids.item, ATTR_CONSTANT_NAME, &name);
  EXPECT_EQ(name, "DDEV");
  const int *items = dresk::menuItemIds();
  GetMenuBarAttribute(host().mainMenuBar, items[2], ATTR_CONSTANT_NAME, &name);
  EXPECT_EQ(name, "DRD");
  for (int i = 0; i < 19; ++i)
    EXPECT_GT(items[i], 0) << i;
  deviceRefreshPanels(); // words "W<n>" from the host
  const int words[19] = {232, 41, 18, 831, 52, 1113, 89, 289, 328, 295, 1114, 1115, 55, 56, 80, 81, 80, 81, 146};
  for (int i = 0; i < 19; ++i) {
    GetMenuBarAttribute(host().mainMenuBar, items[i], ATTR_ITEM_NAME, &name);
    EXPECT_EQ(name, "W" + std::to_string(words[i])) << i;
  }
  // The menu rows on the host's menu bar: a row whose id is negative is passed over and the
  // rows behind it are still renewed.
  host().words[18] = "Read";
  host().words[146] = "Address";
  int ids3[3] = {items[2], -1, items[18]};
  const fw::LanguageEntry rows[3] = {{7, 18, &ids3[0], -1, 0}, {7, 21, &ids3[1], -1, 0}, {7, 146, &ids3[2], -1, 0}};
  EXPECT_EQ(fw::languageUpdatePanel(host().mainPanel, rows, 3), 3);
  GetMenuBarAttribute(host().mainMenuBar, items[2], ATTR_ITEM_NAME, &name);
  EXPECT_EQ(name, "Read");
  GetMenuBarAttribute(host().mainMenuBar, items[18], ATTR_ITEM_NAME, &name);
  EXPECT_EQ(name, "Address");
  // The popup runs the device menu.
  ui.script().choosePopupMenuItem(items[2]);
  EXPECT_EQ(devicePopupMenu(host().mainPanel, 10, 20), items[2]);
}

TEST_F(Dresk, NoMenuWithoutAHostMenu) {
  init(false);
  EXPECT_EQ(dresk::menuIds().item, 0);
  EXPECT_EQ(dresk::menuIds().menu, 0);
  EXPECT_EQ(dresk::menuItemIds()[0], 0);
}

} // namespace

namespace {

// The first failing menu call ends the start with its result.
TEST_F(Dresk, StartEndsWithTheFirstFailingMenuCall) {
  host().mainPanel = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
  host().mainMenuBar = NewMenuBar(host().mainPanel);
  DeviceImports t = hostTable();
  EXPECT_LT(deviceInit(host().mainPanel, 0, 999, &t), 0); // no such host menu
  EXPECT_LT(dresk::menuIds().item, 0);
}

} // namespace

namespace {

int gA = 0, gB = 0, gSub = 0, gC = 0;

// The table builder on its own: nesting by level, a level with no submenu above it refused,
// and the first failure ending the build with the ids made so far kept.
TEST(MenuTable, LevelsNestAndTheFirstFailureEnds) {
  qxui::test::Driver ui;
  const int panel = NewPanel(0, "P", 0, 0, 100, 100);
  const int bar = NewMenuBar(panel);
  const int menu = NewMenu(bar, "M", -1);
  using qxm::menus::MenuRow;
  const MenuRow good[] = {
      {1, "A", "CA", nullptr, &gA, &gSub}, {2, "B", nullptr, nullptr, &gB}, {1, "C", nullptr, nullptr, &gC}};
  ASSERT_EQ(qxm::menus::buildMenuTable(bar, menu, good), 0);
  int sub = 0;
  GetMenuBarAttribute(bar, gA, ATTR_SUBMENU_ID, &sub);
  EXPECT_EQ(sub, gSub);
  std::string name;
  GetMenuBarAttribute(bar, gA, ATTR_CONSTANT_NAME, &name);
  EXPECT_EQ(name, "CA");
  const MenuRow skip[] = {{1, "A", nullptr, nullptr, &gA}, {3, "B", nullptr, nullptr, &gB}};
  EXPECT_EQ(qxm::menus::buildMenuTable(bar, menu, skip), UIEValueOutOfRange);
  gB = 0;
  const MenuRow rows[] = {{1, "A", nullptr, nullptr, &gA}, {1, "B", nullptr, nullptr, &gB}};
  EXPECT_LT(qxm::menus::buildMenuTable(bar + 100, menu, rows), 0); // no such menu bar
  EXPECT_LT(gA, 0);
  EXPECT_EQ(gB, 0); // never reached
}

} // namespace
