// The Ostra TFT display editor in the real host with OstraTreiber.so against a simulated Ostra
// device over the TCP plug-in: the parameter read takes both TFT blocks (15 registers, then the
// 3,200 of the pages in frames), the page table shows the device's pages, a new page made
// through the cell menu and the popup, a loop entry and the start page chosen through their
// menus, the write (settings, then the pages in frames), the read back, and a failed page read
// that keeps the editor's data.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/framework/dialog.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdsppage.h"
#include "qxm/ostra/panels/ctftpages.h"
#include "qxm/ostra/panels/ctftpar.h"

#include <gmock/gmock.h>

#include <cstdio>

using namespace qxm::host;

namespace {

class OstraTft : public OstraHostTest {
protected:
  int cconf = 0, par = 0, pages = 0;

  // TFT transactions of the simulator's log: {function, first address, count}.
  std::vector<std::array<int, 3>> tftBus() {
    std::vector<std::array<int, 3>> out;
    for (const std::string &line : sim->log()) {
      int unit = 0, fc = 0, addr = 0, n = 0;
      if (std::sscanf(line.c_str(), "%d %d %d %d", &unit, &fc, &addr, &n) == 4 && addr >= 9999 && addr < 13300)
        out.push_back({fc, addr, n});
    }
    return out;
  }
  static int covered(const std::vector<std::array<int, 3>> &bus, int fc, int from, int to) {
    int sum = 0;
    for (const auto &t : bus)
      if (t[0] == fc && t[1] >= from && t[1] + t[2] - 1 <= to)
        sum += t[2];
    return sum;
  }

  void openNotebook() {
    ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    ASSERT_GT(cconf, 0);
    int container = 0;
    GetPanelHandleFromTabPage(cconf, CCONF_ID_TAB, 14, &container);
    GetPanelHandleFromTabPage(container, 2, 0, &par);
    GetPanelHandleFromTabPage(container, 2, 1, &pages);
    ASSERT_GT(par, 0);
    ASSERT_GT(pages, 0);
  }
  std::string cell(int column, int row) {
    char text[200] = "";
    GetTableCellVal(pages, CTFTPAGES_ID_MATRIX, Point{column, row}, text);
    return text;
  }
  std::string regs(int reg, int count) {
    return sim->command("get 3 hold " + std::to_string(reg) + " " + std::to_string(count));
  }
  // A right click on a table cell, its menu answered with the item of the given position (the
  // ids of a fresh menu bar are the same at every build).
  void cellMenu(int column, int row, int position) {
    SetActiveTableCell(pages, CTFTPAGES_ID_MATRIX, Point{column, row});
    ui.script().choosePopupMenuItem(2 + position);
    ASSERT_EQ(ui.rightClick(pages, CTFTPAGES_ID_MATRIX), 0);
  }
};

TEST_F(OstraTft, ReadEditWriteAndReadBack) {
  // Page 0 of the device: a phasor diagram ending its row, enabled.
  sim->command("set 3 hold 10099 4 3 0x6556 0x0063");
  sim->clearLog();
  openDeviceInHostWindow(); // the notebook has its parent
  const auto read = tftBus();
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.front(), (std::array<int, 3>{3, 9999, 15}));
  EXPECT_EQ(read.size(), 27u); // 1 + 26 frames of the page area
  EXPECT_EQ(covered(read, 3, 10099, 13298), 3200);

  openNotebook();
  EXPECT_EQ(cell(1, 1), "VECTOR");
  // The free cell below the last page: new page, then the popup makes it a trend page.
  cellMenu(1, 2, 1);
  const int popup = GetActivePanel();
  ASSERT_GT(popup, 0);
  ASSERT_EQ(ui.setValue(popup, CDSPPAGE_ID_MODE, 3), 0);
  ASSERT_EQ(ui.commit(popup, CDSPPAGE_ID_OK), 0);
  EXPECT_EQ(cell(1, 2), "TREND\r\nTR,M(PIN)");

  // Loop entry 0 ("---"): choose page 1; then the start page through ". . .".
  SetCtrlIndex(par, CTFTPAR_ID_LOOPS, 0);
  ui.script().choosePopupMenuItem(2).choosePopupMenuItem(3);
  ASSERT_EQ(ui.rightClick(par, CTFTPAR_ID_LOOPS), 0);
  ui.script().choosePopupMenuItem(3);
  ASSERT_EQ(ui.commit(par, CTFTPAR_ID_MENU), 0);
  char label[200] = "";
  GetCtrlVal(par, CTFTPAR_ID_PAGE, label);
  EXPECT_THAT(std::string(label), testing::StartsWith("  1 ..."));
  EXPECT_TRUE(ui.failures().empty());

  sim->clearLog();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0);
  const auto written = tftBus();
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), (std::array<int, 3>{16, 9999, 15}));
  EXPECT_EQ(written.size(), 28u); // 1 + 27 frames of the page area
  EXPECT_EQ(covered(written, 16, 10099, 13298), 3200);
  // Protocol addresses: page n at 10099 + 32n (type, flags, 20 title words, 8 code words).
  EXPECT_EQ(regs(10099, 2), "ok 4 3");   // page 0 as it was
  EXPECT_EQ(regs(10131, 2), "ok 3 2");   // page 1: trend, enabled
  EXPECT_EQ(regs(10153, 1), "ok 3328");  // its first code 0x0D00
  EXPECT_EQ(regs(10004, 1), "ok 65281"); // loop entry 0 = page 1, entry 1 empty
  EXPECT_EQ(regs(10002, 1), "ok 1");     // start page 1, screen saver off

  // Read back: the editor shows the same; a failed page read keeps it.
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  EXPECT_EQ(cell(1, 2), "TREND\r\nTR,M(PIN)");
  sim->command("set 3 hold 10099 6 3");
  EXPECT_EQ(sim->command("fault 3,hold,10999,exception=4,times=1"), "ok");
  EXPECT_LT(DeviceGetParsData(4, FullAddr(0)), 0);
  EXPECT_EQ(cell(1, 1), "VECTOR");
}

} // namespace

namespace {

// A device without any option (firmware 1.13): the TFT blocks are never touched.
class OstraTftNoOption : public OstraHostTest {
protected:
  const char *profile() const override { return QXM_FIXTURES_DIR "/ostra/ostra_fw113.prof"; }
};

TEST_F(OstraTftNoOption, NoAccessToTheTftRegisters) {
  sim->clearLog();
  openDevice();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0);
  for (const std::string &line : sim->log()) {
    int unit = 0, fc = 0, addr = 0, n = 0;
    if (std::sscanf(line.c_str(), "%d %d %d %d", &unit, &fc, &addr, &n) == 4) {
      EXPECT_TRUE(addr + n <= 9999 || addr >= 13299) << line;
    }
  }
}

} // namespace
