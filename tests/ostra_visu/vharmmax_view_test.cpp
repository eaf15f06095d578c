// The harmonic-maxima page on real widgets (offscreen Qt): one screenshot of each tab after a
// reading with maxima, dates and a cursor readout, written to screenshots/ in this build folder.
#include "fixture.h"

#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vharmmax.h>
#include <qxm/ui/qtview.h>

#include "qxm/captionfit.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace ostratest {
namespace {

TEST(VisuView, HarmonicMaximaPage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {{575, "Maximum"},
                 {675, "Network analysis"},
                 {609, "Instantaneous values"},
                 {364, "Voltage harmonics"},
                 {365, "Current harmonics"},
                 {268, "reset"},
                 {80, "Start"},
                 {81, "Stop"},
                 {15, "Close"},
                 {45, "Date format"},
                 {54, "Time"},
                 {856, "Unbalance"},
                 {203, "Reactive power"},
                 {851, "Distortion power"},
                 {852, "Fundamental reactive power"},
                 {853, "Fundamental power factor"},
                 {890, "Factor"},
                 {50, "Interface"}};
  device().fullOptions(5);
  const std::uint16_t measFlags[2] = {0x0004, 0x010A};
  device().set(2200, measFlags, 4);
  const float meas[7] = {50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f};
  device().set(2202, meas, sizeof meas);
  const std::uint32_t stamps[12] = {1765200000, 1765203600, 1765207200, 1765210800, 1765214400, 1765218000,
                                    1765221600, 1765225200, 1765228800, 1765232400, 1765236000, 1765239600};
  device().set(810, stamps, 40);
  device().set(3930, stamps, 48);
  const float max1[10] = {1.8f, 12.5f, 0.9f, 6.1f, 4.2f, 4.6f, 4.4f, 18.5f, 21.0f, 19.7f};
  device().set(830, max1, sizeof max1);
  const float max2[12] = {850.0f,  290.0f,  280.0f, 285.0f, 3300.0f, 1110.0f,
                          1090.0f, 1100.0f, 0.82f,  0.88f,  0.79f,   0.85f};
  device().set(3954, max2, sizeof max2);
  for (int k = 0; k < 372; ++k) {
    const std::uint16_t w = static_cast<std::uint16_t>(k % 30 == 3 ? 62 + k / 30 : 4 + (k % 7));
    device().set(850 + k, &w, 2);
  }
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0x401);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const int p = r.panels[os::PNL_VHARMMAX];
  ASSERT_GT(p, 0);
  cmVHARMMAX(p, VHARMMAX_START, EVENT_COMMIT, &r, 0, 0);
  const int u = r.panels[os::PNL_VHMAXU];
  SetCtrlVal(u, VHMAXU_RESET, 1);
  SetGraphCursor(u, VHMAXU_GRAPHU, 1, 5.2, 6.0);
  cmVHMAXU(u, 2, EVENT_LEFT_CLICK, &r, 0, 0);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  const char *names[3] = {"vharmmax-values.png", "vharmmax-voltage.png", "vharmmax-current.png"};
  for (int tab = 0; tab < 3; ++tab) {
    SetActiveTabPage(p, VHARMMAX_TAB, tab);
    EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / names[tab]).string()), 0);
  }
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  for (int slot : {os::PNL_VHMAXVALS, os::PNL_VHMAXU, os::PNL_VHMAXI})
    EXPECT_EQ(qxm::test::captionFaults(r.panels[static_cast<std::size_t>(slot)]), std::vector<std::string>{});
  deviceClose();
  os::ostraReset();
}

} // namespace
} // namespace ostratest
