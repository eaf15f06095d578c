// The Kiv harmonics page in the real host with KivTreiber.so against the simulated Kiv device
// over the TCP plug-in: opened through the host (0x301), START and a tick of 4 s read the three
// blocks, six bar traces on the two tabs and the components shown, a cursor on order 5 reads out
// h5 on both tabs, the samples travel through a measured-value file; a device with firmware
// word 292 is read without the float block.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/panels/vharm.h"
#include "qxm/kiv/panels/vharmmax.h"

#include <qxm/abi/errors.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <string>

using namespace qxm::host;
namespace kv = qxm::kiv;

namespace {

constexpr int kPage = 0x301;

const qxui::GraphData &graph(int panel, int control) {
  return *qxui::findControl(panel, control, nullptr)->as<qxui::GraphData>();
}

// The tab page of VHARM_TAB at index.
int harmTab(int frame, int index) {
  int page = -1;
  GetPanelHandleFromTabPage(frame, kv::VHARM_ID_TAB, index, &page);
  return page;
}

class KivHarmPage : public KivHostTest {
protected:
  int open() {
    DeviceDispParPanel(kKivType, FullAddr(0), kPage);
    return GetActivePanel();
  }
};

TEST_F(KivHarmPage, ReadBarsCursorSaveAndLoad) {
  openDevice();
  int frame = open();
  ASSERT_GT(frame, 0);
  const int vals = harmTab(frame, 0), u = harmTab(frame, 1), i = harmTab(frame, 2);
  ASSERT_GT(u, 0);
  ASSERT_GT(i, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(frame, kv::VHARM_ID_START), 0);
  ui.advance(4.0);
  EXPECT_EQ(samples(kPage), 2);
  EXPECT_EQ(requests(3, 189, 7), 2);
  EXPECT_EQ(requests(3, 989, 32), 2);
  // Six bar traces: three on each tab.
  EXPECT_EQ(graph(u, kv::VHARMU_ID_GRAPHU).plots.size(), 3u);
  EXPECT_EQ(graph(i, kv::VHARMI_ID_GRAPHI).plots.size(), 3u);
  EXPECT_NEAR(value(u, kv::VHARMU_ID_U2), 2.2, 1e-4);
  EXPECT_NEAR(value(i, kv::VHARMI_ID_I3), 3.3, 1e-4);
  // The components from the float block (about 230 V).
  EXPECT_GT(value(vals, kv::VHARMVALS_ID_UR1), 200.0);
  EXPECT_NEAR(value(vals, kv::VHARMVALS_ID_UNB_UR2_UR1), 0.52, 1e-4);

  // The cursor on order 5 of the voltage graph: both tabs read out h5.
  SetGraphCursor(u, kv::VHARMU_ID_GRAPHU, 1, 4.8, 10.0);
  ui.click(u, kv::VHARMU_ID_GRAPHU);
  EXPECT_EQ(text(u, kv::VHARMU_ID_HARMU), "h5");
  EXPECT_EQ(text(i, kv::VHARMI_ID_HARMI), "h5");
  EXPECT_NEAR(value(u, kv::VHARMU_ID_VU1), 2.2, 0.21); // order 5 of U1 moves about 2.2 %
  EXPECT_GT(value(i, kv::VHARMI_ID_VI1), 5.0);

  ui.commit(frame, kv::VHARM_ID_STOP);
  const std::string file = (folder / "kiv_harm.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(frame, kv::VHARM_ID_START), 0);
  ui.commit(frame, kv::VHARM_ID_STOP);
  EXPECT_EQ(samples(kPage), 1);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(kPage), 2);
}

// The harmonic-maxima page (0x401): START reads the 315 registers at 669, RESET writes the seven
// coils at 669 in one request, and the next tick reads the cleared block.
TEST_F(KivHarmPage, MaximaReadResetAndCleared) {
  openDevice();
  DeviceDispParPanel(kKivType, FullAddr(0), 0x401);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VHARMMAX_ID_START), 0);
  EXPECT_EQ(samples(0x401), 1);
  EXPECT_EQ(requests(3, 669, 125), 1);
  EXPECT_NEAR(value(panel, kv::VHARMMAX_ID_U1N), 4.5, 1e-4);
  EXPECT_NEAR(value(panel, kv::VHARMMAX_ID_I3), 19.7, 1e-4);
  EXPECT_NEAR(value(panel, kv::VHARMMAX_ID_USYM), 2.1, 1e-4);
  EXPECT_NE(text(panel, kv::VHARMMAX_ID_U1ND), "---");
  EXPECT_EQ(graph(panel, kv::VHARMMAX_ID_GRAPHU).plots.size(), 3u);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VHARMMAX_ID_RESET), 0);
  EXPECT_EQ(requests(15, 669, 7), 1);
  ui.advance(2.0);
  EXPECT_EQ(samples(0x401), 2);
  EXPECT_EQ(value(panel, kv::VHARMMAX_ID_U1N), 0.0);
  EXPECT_EQ(value(panel, kv::VHARMMAX_ID_I3), 0.0);
  EXPECT_EQ(text(panel, kv::VHARMMAX_ID_U1ND), "---");
}

class KivHarmFw292 : public KivHarmPage {
protected:
  const char *profile() const override { return "kiv_fw292"; }
};

TEST_F(KivHarmFw292, NoFloatBlockWithoutTheModbusImage) {
  openDevice();
  const int frame = open();
  ASSERT_GT(frame, 0);
  const int vals = harmTab(frame, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(frame, kv::VHARM_ID_START), 0);
  EXPECT_EQ(samples(kPage), 1);
  EXPECT_EQ(requests(3, 189, 7), 1);
  EXPECT_EQ(requests(3, 989, 32), 0);
  // The factor and THD values from the words; the components hidden.
  EXPECT_NEAR(value(vals, kv::VHARMVALS_ID_UNB_UR2_UR1), 0.5, 1e-4);
  EXPECT_NEAR(value(vals, kv::VHARMVALS_ID_U1), 2.1, 1e-4);
  int shown = -1;
  GetCtrlAttribute(vals, kv::VHARMVALS_ID_UR1, ATTR_VISIBLE, &shown);
  EXPECT_EQ(shown, 0);
}

} // namespace
