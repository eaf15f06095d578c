// The free-values page on real widgets (offscreen Qt): a screenshot of the page before the
// first reading and after two readings, written to screenshots/ in this build folder.
#include "fixture.h"

#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/core/config.h>
#include <qxm/ui/qtview.h>

#include "qxm/captionfit.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace ostratest {
namespace {

TEST(VisuView, FreeValuesPage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {{837, "Freely selectable measured quantities"},
                 {545, "Measured quantity"},
                 {74, "Value"},
                 {635, "Unit"},
                 {80, "Start"},
                 {81, "Stop"},
                 {15, "Close"},
                 {45, "Date"},
                 {54, "Time"}};
  device().fullOptions(5);
  const std::uint16_t measFlags[2] = {0x0004, 0x010A};
  device().set(2200, measFlags, 4);
  const float meas[7] = {50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f};
  device().set(2202, meas, sizeof meas);
  const std::uint16_t map[6] = {0x0100, 0x0101, 0x0102, 0x0109, 0x0112, 0x011B};
  device().set(3400, map, sizeof map);
  const float window[6] = {230.1f, 229.8f, 231.0f, 4.0f, 2000.0f, 3000.0f};
  device().set(1840, window, sizeof window);
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0xC01);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const int p = r.panels[os::PNL_VFLOAT];
  ASSERT_GT(p, 0);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vfloat-empty.png").string()), 0);
  cmVFLOAT(p, VFLOAT_START, EVENT_COMMIT, &r, 0, 0);
  os::visuTick(r, *os::visuPageOf(12));
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 2);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vfloat-two-samples.png").string()), 0);
  deviceClose();
  os::ostraReset();
}

// The mean-values page with both tab pages in English: before the first reading and after
// two readings, the power page on "t(-2)" with two reset boxes ticked.
TEST(VisuView, MeanValuesPage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {
      {358, "Mean values"}, {843, "Power means"}, {545, "Measured quantity"}, {577, "Trend"}, {578, "Last mean value"},
      {575, "Maximum"},     {576, "Minimum"},     {906, "Interval value"},    {268, "reset"}, {80, "Start"},
      {81, "Stop"},         {15, "Close"},        {45, "Date format"},        {54, "Time"}};
  device().fullOptions(5);
  const std::uint16_t measFlags[2] = {0x0004, 0x010A};
  device().set(2200, measFlags, 4);
  const float meas[7] = {50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f};
  device().set(2202, meas, sizeof meas);
  const std::uint16_t means[12] = {0x0111, 0x0115, 0x0119, 0x0101, 0x0102, 0x0103, 0x0109, 0x010A, 0x010B};
  device().set(2600, means, sizeof means);
  for (int n = 0; n < 56; ++n) {
    const float v = 2000.0f + 37.5f * static_cast<float>(n);
    device().set(1236 + 2 * n, &v, 4);
  }
  for (int n = 0; n < 48; ++n) {
    const float v = n % 12 < 3 ? 3000.0f + 11.0f * static_cast<float>(n) : 230.0f + 0.25f * static_cast<float>(n);
    device().set(1376 + 2 * n, &v, 4);
  }
  const std::uint32_t stamp = 1765000000;
  for (int n = 0; n < 7; ++n)
    device().set(1348 + 2 * n, &stamp, 4);
  for (int n = 0; n < 9; ++n)
    device().set(1472 + 2 * n, &stamp, 4);
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0x601);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const int p = r.panels[os::PNL_VMEAN];
  ASSERT_GT(p, 0);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vmean-empty.png").string()), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  cmVMEAN(p, VMEAN_START, EVENT_COMMIT, &r, 0, 0);
  os::visuTick(r, *os::visuPageOf(6));
  EXPECT_EQ(os::visuGetNumSamples(r, 6), 2);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vmean-values.png").string()), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  const int ints = r.panels[os::PNL_VMEANINT];
  SetActiveTabPage(p, VMEAN_TAB, 1);
  SetCtrlVal(ints, VMEANINT_INDEX, 2);
  cmVMEANINT(ints, VMEANINT_INDEX, EVENT_COMMIT, &r, 0, 0);
  SetCtrlVal(ints, VMEANINT_RESMAX2, 1);
  SetCtrlVal(ints, VMEANINT_RESMIN6, 1);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vmean-power.png").string()), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  deviceClose();
  os::ostraReset();
}

// The meters page with its three tab pages, after two readings, in English.
TEST(VisuView, MetersPage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {{362, "Meters"},
                 {718, "Free meters"},
                 {883, "Operating hours"},
                 {486, "Active energy"},
                 {487, "Reactive energy"},
                 {367, "import"},
                 {368, "export"},
                 {369, "inductive"},
                 {370, "capacitive"},
                 {605, "Set"},
                 {268, "Reset"},
                 {606, "HT"},
                 {607, "LT"},
                 {366, "Toggle tariff"},
                 {833, "Operating hours counter"},
                 {848, "Limit"},
                 {385, "Digital input"},
                 {571, "Constant"},
                 {80, "Start"},
                 {81, "Stop"},
                 {15, "Close"},
                 {45, "Date"},
                 {54, "Time"}};
  device().fullOptions(5);
  const std::uint16_t measFlags[2] = {0x0004, 0x010A};
  device().set(2200, measFlags, 4);
  const float meas[7] = {50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f};
  device().set(2202, meas, sizeof meas);
  const std::uint8_t in2[8] = {0xC8, 0x03, 0, 0, 1, 0, 0x64, 0x00}, in6[8] = {0xC8, 0x03, 0, 0, 1, 0, 0x64, 0x08};
  device().set(2304, in2, 8);
  device().set(2320, in6, 8);
  std::uint32_t counts[24];
  for (int k = 0; k < 24; ++k)
    counts[k] = 1234567u + 1111u * k;
  device().set(1580, counts, sizeof counts);
  device().set(1540, counts, 56);
  const std::uint16_t exps[7] = {0, 1, 0, 0, 0, 0, 0}, internal[2] = {1, 0};
  device().set(1568, exps, sizeof exps);
  device().set(1628, internal, sizeof internal);
  const std::int32_t hours[4] = {987654, 3725, 60, 0};
  device().set(1650, hours, sizeof hours);
  const std::uint8_t sources[4] = {16, 0, 254, 254}; // logic bytes 226-229: counter sources
  device().set(3100 + 113, sources, 4);
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  ASSERT_GE(os::configReadParsFromDevice(r), 0);
  deviceDispParPanel(0x501);
  const int p = r.panels[os::PNL_VMETERS];
  ASSERT_GT(p, 0);
  cmVMETERS(p, VMETERS_START, EVENT_COMMIT, &r, 0, 0);
  os::visuTick(r, *os::visuPageOf(5));
  EXPECT_EQ(os::visuGetNumSamples(r, 5), 2);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  const char *names[3] = {"vmeters-internal.png", "vmeters-free.png", "vmeters-hours.png"};
  for (int tab = 0; tab < 3; ++tab) {
    SetActiveTabPage(p, VMETERS_TAB, tab);
    cmVMETERTAB(p, VMETERS_TAB, EVENT_ACTIVE_TAB_CHANGE, &r, 0, 0);
    EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / names[tab]).string()), 0);
    EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{}) << names[tab];
  }
  deviceClose();
  os::ostraReset();
}

} // namespace
} // namespace ostratest

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  const int rc = RUN_ALL_TESTS();
  qxm::ui::qt::shutdown();
  return rc;
}
