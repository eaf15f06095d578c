// The Ostra free-values page in the real host with OstraTreiber.so against a simulated Ostra
// device over the TCP plug-in: the page is opened through the host, START reads and the
// timer reads every 3 s; the samples are saved as a measured-value file and loaded back; a
// device that stops answering stops the page on the next tick.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vfloat.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <algorithm>

using namespace qxm::host;

namespace {

constexpr int kPage = 0xC01;

class OstraVisu : public OstraHostTest {
protected:
  double cell(int panel, int row) {
    double v = -1;
    GetTableCellVal(panel, VFLOAT_ID_TABLE, MakePoint(2, row), &v);
    return v;
  }
  int timerOn(int panel) {
    int on = -1;
    GetCtrlAttribute(panel, VFLOAT_ID_TIMER, ATTR_ENABLED, &on);
    return on;
  }
};

TEST_F(OstraVisu, FreeValuesReadSaveLoadAndASilentDevice) {
  ASSERT_EQ(sim->command("set 3 hold 3399 0x0100"), "ok"); // the float map's first entry: U
  openDevice();

  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  int visible = 0;
  GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VFLOAT_ID_START), 0);
  EXPECT_EQ(timerOn(panel), 1);
  EXPECT_EQ(samples(kPage), 1);
  const double first = cell(panel, 2);
  ui.advance(3.0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kPage), 3);
  // One transaction per tick: 120 registers from 1839.
  int windowReads = 0;
  for (const std::string &line : sim->log())
    windowReads += line.find(" 3 1839 120") != std::string::npos;
  EXPECT_EQ(windowReads, 3);
  // Fixed entries: I1 4.0 A; P1 2000 W stored in kilowatts; moving U1N within its band. The
  // first entry names U, which the four-wire form lacks: the checked map holds no quantity
  // there, and the row shows "---" with the value the device sends, as every row does.
  EXPECT_DOUBLE_EQ(cell(panel, 4), 4.0);
  EXPECT_DOUBLE_EQ(cell(panel, 5), 2.0);
  int type = -1;
  GetTableCellAttribute(panel, VFLOAT_ID_TABLE, MakePoint(2, 1), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_NUMERIC);
  const double third = cell(panel, 2);
  EXPECT_GE(third, 225.0);
  EXPECT_LE(third, 235.0);
  EXPECT_NE(first, third);

  ui.commit(panel, VFLOAT_ID_STOP);
  EXPECT_EQ(timerOn(panel), 0);
  const std::string file = (folder / "free_values.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, kPage, file.c_str()), 0);
  ui.commit(panel, VFLOAT_ID_CLOSE);

  // Loaded back: the same samples, the newest one shown.
  ASSERT_EQ(ui.commit(panel, VFLOAT_ID_START), 0); // a fresh history of one sample
  ui.commit(panel, VFLOAT_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(kPage), 3);
  EXPECT_DOUBLE_EQ(cell(panel, 2), third);

  // The device falls silent: the next tick stops the page.
  ASSERT_EQ(ui.commit(panel, VFLOAT_ID_START), 0);
  ASSERT_EQ(timerOn(panel), 1);
  EXPECT_EQ(sim->command("fault 3,hold,1839,silent"), "ok");
  ui.advance(3.0);
  EXPECT_EQ(timerOn(panel), 0);
  EXPECT_EQ(samples(kPage), 1);
}

// A START on a fresh record, whose fitting differs from the device's, reads the whole set
// again; the versions and hardware block the check has just read, and the measurement block
// and float map the set holds, are not read a second time. The second START finds the same
// fitting: versions, hardware, the device texts and both Modbus blocks (the simulated device
// has the second interface), the two blocks and the first sample.
TEST_F(OstraVisu, AStartReadsEachBlockOnce) {
  // The device entered without a read: the record has the fitting of a new device.
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(4, kParentPanel, kMenuId), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description), 0);
  BusIndex = 0;
  DeviceSetDevice(4, FullAddr(0));
  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  struct Start {
    int versions, hardware, measurement, floatMap;
    std::size_t all;
  };
  const Start starts[] = {{1, 1, 1, 1, 0}, {1, 1, 1, 1, 8}};
  for (const Start &want : starts) {
    sim->clearLog();
    ASSERT_EQ(ui.commit(panel, VFLOAT_ID_START), 0);
    const std::vector<std::string> all = transactions([](int fc, int) { return fc == 3 || fc == 4; });
    auto n = [&](const char *t) { return std::count(all.begin(), all.end(), std::string(t)); };
    EXPECT_EQ(n("3 9 10"), want.versions) << ::testing::PrintToString(all);
    EXPECT_EQ(n("3 0 42"), want.hardware);
    EXPECT_EQ(n("3 2199 18"), want.measurement);
    EXPECT_EQ(n("3 3399 60"), want.floatMap);
    EXPECT_EQ(n("3 2097 40"), 1);  // the device texts
    EXPECT_EQ(n("3 1999 4"), 1);   // Modbus 1
    EXPECT_EQ(n("3 1839 120"), 1); // the first sample
    if (want.all) {
      EXPECT_EQ(all.size(), want.all) << ::testing::PrintToString(all);
    }
    ui.commit(panel, VFLOAT_ID_STOP);
  }
}

} // namespace
