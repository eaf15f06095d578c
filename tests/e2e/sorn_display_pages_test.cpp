// The Sorn float-map, LED and display pages in the real host with SornSTreiber.so against two
// simulated SornX (units 3 and 4) over the TCP plug-in: a quantity chosen from the float map's
// popup, an LED function ticked and a designation typed, the display's mode, a user page's row
// and an activation set; the parameter write sends the map and the LEDs and not the display
// block; the float list names the new slot; a parameter file carries all three pages to the
// second device's record. A designation that fills its 32 bytes on the device is shown and
// printed with 31 characters.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/host/sprach.h"
#include "qxm/panels/display_pages.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cled.h"
#include "qxm/sorn/panels/vfloat.h"
#include "sorn_host.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <cstdio>
#include <sstream>
#include <string>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kTabDisplay = 9, kTabFloat = 10, kTabLed = 11;
constexpr int kDisplayTab = 2; // the display container's only control
constexpr int kFloatPage = 0xC01;

// The item of a popup menu reached by its constant names ("M1/P"); 0 when there is none.
int itemByPath(int bar, int menu, const std::string &path) {
  qxui::MenuBar *mb = qxui::findMenuBar(bar);
  if (!mb)
    return 0;
  std::istringstream parts(path);
  std::string part;
  int found = 0;
  while (std::getline(parts, part, '/')) {
    const qxui::MenuNode *n = mb->node(menu);
    if (!n)
      return 0;
    found = 0;
    for (int id : n->children) {
      char c[64] = "";
      GetMenuBarAttribute(bar, id, ATTR_CONSTANT_NAME, c);
      if (part == c)
        found = id;
    }
    if (!found)
      return 0;
    menu = mb->node(found)->subMenu;
  }
  return found;
}

class SornDisplayPages : public SornHostTest {
protected:
  std::vector<std::string> simulatorArgs() const override {
    return {"--device", "3=sorn_pages", "--device", "4=sorn_pages"};
  }
  void TearDown() override {
    ui.setResponder(nullptr);
    SornHostTest::TearDown();
  }
  // Every popup menu from now on answered with the item at path.
  void answerMenus(const std::string &path) {
    ui.setResponder([path](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
      int menu = 0, bar = 0;
      if (kind != "popupmenu" || std::sscanf(what.c_str(), "RunPopupMenu(menu %d) of bar %d", &menu, &bar) != 2)
        return false;
      const int item = itemByPath(bar, menu, path);
      if (item <= 0)
        return false;
      d.script().choosePopupMenuItem(item);
      return true;
    });
  }
  void select(int index) {
    BusIndex = index;
    DeviceSetDevice(deviceType(), FullAddr(index));
  }
  // The device at index entered, read, its notebook shown: the notebook's handle.
  int notebook(int index) {
    select(index);
    if (DeviceGetParsData(deviceType(), FullAddr(index)) != 0)
      return 0;
    DeviceDispParPanel(deviceType(), FullAddr(index), 0);
    return GetActivePanel();
  }
  struct Pages {
    int floats, led, par, full;
  };
  static Pages pagesOf(int cconf) {
    const int display = tabPage(cconf, sn::CCONF_ID_TAB, kTabDisplay);
    return {tabPage(cconf, sn::CCONF_ID_TAB, kTabFloat), tabPage(cconf, sn::CCONF_ID_TAB, kTabLed),
            tabPage(display, kDisplayTab, 0), tabPage(display, kDisplayTab, 1)};
  }
  static std::string row(int floats, int n) {
    char label[256] = "";
    GetLabelFromIndex(floats, sn::CFLOAT_ID_MEASTYPES, n, label);
    return label;
  }
  static int cellColour(int full, int column, int row) {
    int c = -1;
    GetTableCellAttribute(full, CDISPFULL_ID_VISIBILITY, MakePoint(column, row), ATTR_TEXT_BGCOLOR, &c);
    return c;
  }
};

TEST_F(SornDisplayPages, EditWriteShowInTheFloatListAndCarryToAnotherDevice) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(systemBusInfo.count, 2);
  // The notebook shows in the host's window.
  hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(deviceLoadDll(deviceType(), hostPanel, kMenuId), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(deviceType(), FullAddr(i), systemBusInfo.entries[i].Version,
                              systemBusInfo.entries[i].Description),
              0);
  const int cconf = notebook(0);
  ASSERT_GT(cconf, 0);
  const Pages a = pagesOf(cconf);
  ASSERT_GT(a.floats, 0);
  ASSERT_GT(a.led, 0);
  ASSERT_GT(a.par, 0);
  ASSERT_GT(a.full, 0);

  // The slot whose byte names no quantity shows the code the device holds; the LEDs as the
  // device has them.
  EXPECT_EQ(row(a.floats, 8), "40716   \033vline---");
  EXPECT_EQ(row(a.floats, 9), "40718   \033vline(456)");
  EXPECT_EQ(integer(a.led, sn::CLED_ID_BB6), 1);
  EXPECT_EQ(text(a.led, sn::CLED_ID_STRLEDB), "Relay 1 boiler pump feed line A");

  // Modbus Image: row 40706 gets P from the popup.
  answerMenus("M1/P");
  SetCtrlIndex(a.floats, sn::CFLOAT_ID_MEASTYPES, 3);
  ui.commit(a.floats, sn::CFLOAT_ID_MEASTYPES);
  const std::string pRow = row(a.floats, 3);
  ASSERT_EQ(pRow.rfind("40706   \033vline", 0), 0u);
  const std::string pName = pRow.substr(std::string("40706   \033vline").size());
  EXPECT_NE(pName, "---");
  EXPECT_FALSE(pName.empty());

  // LEDs: relay 2 ticked for LED B, a new designation typed.
  ui.setValue(a.led, sn::CLED_ID_BB7, 1);
  ui.setValue(a.led, sn::CLED_ID_STRLEDB, "Pump 7");

  // Display: loop mode, user page 1 row 1 the current I1, row 9 column 1 activated.
  SetCtrlVal(a.par, CDISPPAR_ID_MODE, static_cast<unsigned char>(3));
  ui.commit(a.par, CDISPPAR_ID_MODE);
  answerMenus("M1/I1");
  ui.commit(a.par, CDISPPAR_ID_LINE1);
  ui.setResponder(nullptr);
  EXPECT_NE(text(a.par, CDISPPAR_ID_STRLINE1), "---");
  SetTableSelection(a.full, CDISPFULL_ID_VISIBILITY, MakeRect(0, 0, 0, 0));
  SetActiveTableCell(a.full, CDISPFULL_ID_VISIBILITY, MakePoint(1, 9));
  ui.commit(a.full, CDISPFULL_ID_ACTIVATE);
  EXPECT_EQ(cellColour(a.full, 1, 9), 0xFFFFFF);

  // The write: the float map and the LEDs change, no register of the display block is written.
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(deviceType(), FullAddr(0)), 0);
  EXPECT_EQ(words(4441, 1), std::vector<long>{0x0DFF}); // slots 2 (unused) and 3 (P)
  EXPECT_EQ(words(5101, 1), std::vector<long>{0x00C0});
  EXPECT_EQ(words(5118, 3), (std::vector<long>{0x7550, 0x706D, 0x3720})); // "Pump 7"
  // (The display block's registers 4400-4523 are the security block's and the float map's.)
  EXPECT_EQ(transactions([](int fc, int addr) { return fc == 16 && addr >= 4399 && addr < 4523; }),
            std::vector<std::string>{"16 4439 30"});

  // The float list names row 40706 as the map does.
  DeviceDispParPanel(deviceType(), FullAddr(0), kFloatPage);
  const int list = GetActivePanel();
  char shown[256] = "";
  GetTableCellVal(list, sn::VFLOAT_ID_TABLE, MakePoint(1, 4), shown);
  EXPECT_EQ(std::string(shown), pName);

  // A parameter file carries the three pages into the second device's record.
  const std::string file = (folder / "sorn_pages.txt").string();
  select(0);
  ASSERT_EQ(DeviceSaveParsFile(deviceType(), 0, file.c_str()), 0);
  const int cconfB = notebook(1);
  ASSERT_GT(cconfB, 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(deviceType(), 0, file.c_str(), &parType), 0);
  const Pages b = pagesOf(cconfB);
  EXPECT_EQ(row(b.floats, 3), pRow);
  EXPECT_EQ(integer(b.led, sn::CLED_ID_BB7), 1);
  EXPECT_EQ(text(b.led, sn::CLED_ID_STRLEDB), "Pump 7");
  unsigned char mode = 0;
  GetCtrlVal(b.par, CDISPPAR_ID_MODE, &mode);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(text(b.par, CDISPPAR_ID_STRLINE1), text(a.par, CDISPPAR_ID_STRLINE1));
  EXPECT_EQ(cellColour(b.full, 1, 9), 0xFFFFFF);
}

class SornLongDesignation : public SornHostTest {
protected:
  const char *profile() const override { return QXM_FIXTURES_DIR "/sorn/sorn_led32.prof"; }
};

TEST_F(SornLongDesignation, ADesignationFillingItsFieldShowsAndPrintsThirtyOneCharacters) {
  openDeviceInHostWindow();
  ASSERT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), 0), 0);
  const int led = tabPage(GetActivePanel(), sn::CCONF_ID_TAB, kTabLed);
  const std::string expected = std::string("LED A designation of 32 letters!").substr(0, 31);
  EXPECT_EQ(text(led, sn::CLED_ID_STRLEDA), expected);
  // The printout gives the 31 characters as the designation of LED A.
  int count = 0;
  const ParInfo *info = DeviceGetParsInfo(deviceType(), FullAddr(0), QXM_PARAM_SET, &count, kDeviceDataVersion);
  ASSERT_NE(info, nullptr);
  bool printed = false;
  for (int index = 0; index < count && !printed; ++index) {
    char t[3000] = "";
    DeviceParamString(deviceType(), FullAddr(0), index, -1, t);
    printed = expected == t;
  }
  EXPECT_TRUE(printed);
}

} // namespace
