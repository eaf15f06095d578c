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
  // there, and the row shows no value though the device sends one.
  EXPECT_DOUBLE_EQ(cell(panel, 4), 4.0);
  EXPECT_DOUBLE_EQ(cell(panel, 5), 2.0);
  char none[32] = "x";
  GetTableCellVal(panel, VFLOAT_ID_TABLE, MakePoint(2, 1), none);
  EXPECT_STREQ(none, "");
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

} // namespace
