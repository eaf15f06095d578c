// The Ostra I/O positions in the real host with OstraTreiber.so against a simulated Ostra
// device with the digital I/O option: the input at I/O 6 made the clock's synchronisation
// source and I/O 7 turned into an output on the page "I/O 6,7", written, and read back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"

#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdio.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

using namespace qxm::host;

namespace {

constexpr int kIo67Tab = 7;

class OstraIo : public OstraHostTest {
protected:
  const char *profile() const override { return "ostra_digital"; }
  std::string regs(int reg, int count) {
    return sim->command("get 3 hold " + std::to_string(reg - 1) + " " + std::to_string(count));
  }
  // Write requests "fc address count" (protocol addresses) of the simulator's log.
  std::vector<std::string> writes() {
    std::vector<std::string> out;
    for (const std::string &line : sim->log()) {
      int unit = 0, fc = 0, addr = 0, n = 0;
      if (std::sscanf(line.c_str(), "%d %d %d %d", &unit, &fc, &addr, &n) == 4 && (fc == 6 || fc == 16))
        out.push_back(std::to_string(addr) + " " + std::to_string(n));
    }
    return out;
  }
  // The control panel laid over the page's box at this top (10: first position, 260: second).
  static int controlAt(int page, int top) {
    for (int h = 1; h < 20000; ++h) {
      int parent = 0, t = -1;
      if (GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent) < 0 || parent != page)
        continue;
      GetPanelAttribute(h, ATTR_TOP, &t);
      if (t == top)
        return h;
    }
    return -1;
  }
  static int tabPage(int panel, int index) {
    int p = 0;
    GetPanelHandleFromTabPage(panel, CCONF_ID_TAB, index, &p);
    return p;
  }
  void save(int cconf) {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  }
};

TEST_F(OstraIo, SynchronisationAndDirectionReachTheDeviceAndComeBack) {
  const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(4, hostPanel, 1000), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description), 0);
  BusIndex = 0;
  DeviceSetDevice(4, FullAddr(0));
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  ASSERT_GT(cconf, 0);
  ASSERT_EQ(SetActiveTabPage(cconf, CCONF_ID_TAB, kIo67Tab), 0);
  const int page = tabPage(cconf, kIo67Tab);
  const int io6 = controlAt(page, 10), io7 = controlAt(page, 260);
  ASSERT_GT(io6, 0);
  ASSERT_GT(io7, 0);

  // I/O 6 synchronises the clock; written: its block, then the clock's source.
  ASSERT_EQ(ui.setValue(io6, CDIN_ID_FUNC, 3), 0);
  ASSERT_EQ(ui.commit(io6, CDIN_ID_FUNC), 0);
  int box = -1;
  GetCtrlVal(io6, CDIN_ID_SRTC, &box);
  EXPECT_EQ(box, 1);
  sim->clearLog();
  save(cconf);
  const std::vector<std::string> w = writes();
  const auto at = std::find(w.begin(), w.end(), "2319 4");
  ASSERT_NE(at, w.end());
  ASSERT_NE(at + 1, w.end());
  EXPECT_EQ(*(at + 1), "1639 1");
  EXPECT_EQ(regs(1640, 1), "ok 6");

  // I/O 7 turned into an output: the swap runs after the button's callback; written, the
  // device holds the output's direction bit.
  ASSERT_EQ(ui.commit(io7, CDIN_ID_SETOUT), 0);
  const int out7 = controlAt(page, 260);
  ASSERT_GT(out7, 0);
  char name[16] = "";
  GetPanelAttribute(out7, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "CDOUT");
  save(cconf);
  unsigned flags = 0;
  ASSERT_EQ(std::sscanf(regs(2327, 1).c_str(), "ok %u", &flags), 1);
  EXPECT_EQ((flags >> 8) & 0x80, 0x80u);

  // Read again: the clock source and I/O 6 as its synchronising input.
  sim->command("set 3 hold 1639 0");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  EXPECT_EQ(regs(1640, 1), "ok 0");
  sim->command("set 3 hold 1639 6");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const int io6Again = controlAt(tabPage(cconf, kIo67Tab), 10);
  ASSERT_GT(io6Again, 0);
  int function = -1;
  GetCtrlVal(io6Again, CDIN_ID_FUNC, &function);
  EXPECT_EQ(function, 3);
  GetCtrlVal(io6Again, CDIN_ID_SRTC, &box);
  EXPECT_EQ(box, 1);
  // The device still reports I/O 7 by its fitting (an input); the block's direction bit
  // makes it an output again, so a further write keeps it one.
  const int out7Again = controlAt(tabPage(cconf, kIo67Tab), 260);
  ASSERT_GT(out7Again, 0);
  GetPanelAttribute(out7Again, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "CDOUT");
  save(cconf);
  ASSERT_EQ(std::sscanf(regs(2327, 1).c_str(), "ok %u", &flags), 1);
  EXPECT_EQ((flags >> 8) & 0x80, 0x80u);
}

} // namespace
