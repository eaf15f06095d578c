// The free-values page on real widgets (offscreen Qt): a screenshot of the page before the
// first reading and after two readings, written to screenshots/ in this build folder.
#include "fixture.h"

#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/panels/vreg16.h>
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

// The harmonics page with its three tab pages after two readings, in English; the cursor on
// order 5 of the voltage graph.
TEST(VisuView, HarmonicsPage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {{609, "Instantaneous values"},
                 {675, "Network analysis"},
                 {364, "Voltage harmonics"},
                 {365, "Current harmonics"},
                 {856, "Unbalance"},
                 {203, "Reactive power"},
                 {851, "Distortion power"},
                 {852, "Fundamental reactive power"},
                 {853, "Fundamental power factor"},
                 {905, "tan phi of the fundamental"},
                 {884, "Voltage positive sequence"},
                 {885, "Voltage negative sequence"},
                 {886, "Voltage zero sequence"},
                 {887, "Current positive sequence"},
                 {888, "Current negative sequence"},
                 {889, "Current zero sequence"},
                 {890, "Factor"},
                 {891, "U, I"},
                 {50, "Interface"},
                 {80, "Start"},
                 {81, "Stop"},
                 {15, "Close"},
                 {45, "Date format"},
                 {54, "Time"}};
  device().fullOptions(5);
  const std::uint16_t measFlags[2] = {0x0004, 0x010A};
  device().set(2200, measFlags, 4);
  const float meas[7] = {50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f};
  device().set(2202, meas, sizeof meas);
  const float block1[16] = {230.4f, 1.2f, 0.4f, 4.1f, 0.3f, 0.1f,  0.52f, 7.3f,
                            0.17f,  2.4f, 3.1f, 2.9f, 3.4f, 12.5f, 11.8f, 13.1f};
  device().set(216, block1, sizeof block1);
  const float block2[16] = {120.0f, 40.0f, 38.0f, 42.0f, 310.0f, 101.0f, 104.0f, 105.0f,
                            0.98f,  0.97f, 0.99f, 0.98f, 0.2f,   0.25f,  0.14f,  0.2f};
  device().set(1660, block2, sizeof block2);
  for (int k = 0; k < 6; ++k)
    for (int n = 2; n <= 63; ++n) {
      const int reg = n <= 31 ? 250 + 30 * k + (n - 2) : 430 + 32 * k + (n - 32);
      const std::uint16_t w =
          static_cast<std::uint16_t>(n % 2 ? 300 / n + 10 * (k % 3) + (k >= 3 ? 40 : 0) : 3 + k % 3);
      device().set(reg, &w, 2);
    }
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0x301);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const int p = r.panels[os::PNL_VHARM];
  ASSERT_GT(p, 0);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  cmVHARM(p, VHARM_START, EVENT_COMMIT, &r, 0, 0);
  os::visuTick(r, *os::visuPageOf(3));
  EXPECT_EQ(os::visuGetNumSamples(r, 3), 2);
  const int u = r.panels[os::PNL_VHARMU];
  SetGraphCursor(u, VHARMU_GRAPHU, 1, 5.2, 10.0);
  cmVHARMU(u, VHARMU_GRAPHU, EVENT_LEFT_CLICK, &r, 0, 0);
  const char *names[3] = {"vharm-values.png", "vharm-voltages.png", "vharm-currents.png"};
  for (int tab = 0; tab < 3; ++tab) {
    SetActiveTabPage(p, VHARM_TAB, tab);
    EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / names[tab]).string()), 0);
    EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  }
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

// The measured-values, min/max and 16-bit pages of a form-4 device after two readings.
TEST(VisuView, MeasuredValuePages) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {{609, "Instantaneous values"},
                 {575, "Maximum"},
                 {836, "16-bit register values"},
                 {545, "Measured quantity"},
                 {846, "Register value"},
                 {74, "Value"},
                 {635, "Unit"},
                 {80, "Start"},
                 {81, "Stop"},
                 {15, "Close"},
                 {45, "Date"},
                 {54, "Time"},
                 {268, "Reset"},
                 {50, "Interface"},
                 {199, "Voltage"},
                 {200, "Current"},
                 {676, "Terminals"},
                 {677, "Connection"},
                 {678, "open"},
                 {679, "swapped"},
                 {680, "reversed"},
                 {647, "neutral"},
                 {37, "finish"},
                 {681, "check"},
                 {354, "4-wire system, unbalanced load"}};
  device().fullOptions(5);
  const std::uint16_t measFlags[2] = {0x0004, 0x010A};
  device().set(2200, measFlags, 4);
  const float meas[7] = {50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f};
  device().set(2202, meas, sizeof meas);
  float a[56] = {};
  const float u = 230.0f, i = 4.2f, pf = 0.95f;
  for (int k = 1; k <= 3; ++k) {
    a[k] = u + static_cast<float>(k) * 0.4f;
    a[k + 3] = 400.0f + static_cast<float>(k);
    a[k + 8] = i + static_cast<float>(k) * 0.1f;
    a[k + 13] = i;
    a[k + 17] = u * i * pf;
    a[k + 21] = u * i * 0.31f;
    a[k + 25] = u * i;
    a[k + 30] = pf;
    a[k + 34] = 0.31f;
    a[k + 38] = 0.84f;
  }
  a[0] = u;
  a[7] = 1.2f;
  a[8] = i;
  a[12] = 0.3f;
  a[17] = 3 * a[18], a[21] = 3 * a[22], a[25] = 3 * a[26];
  a[29] = 50.01f;
  a[30] = pf, a[34] = 0.31f, a[38] = 0.84f;
  a[42] = u, a[43] = i;
  a[44] = 120.0f, a[45] = 120.0f, a[46] = 120.0f;
  a[47] = 0.6f, a[48] = 0.2f;
  device().set(100, a, 220);
  std::uint32_t stamps[44];
  float extremes[44];
  for (int k = 0; k < 44; ++k) {
    stamps[k] = 1765000000u + 3600u * static_cast<std::uint32_t>(k);
    const bool voltage = k <= 7 || k == 30 || (k >= 32 && k <= 38), current = (k >= 8 && k <= 16) || k == 31;
    extremes[k] = voltage   ? 228.0f + 0.1f * static_cast<float>(k)
                  : current ? 4.0f + 0.01f * static_cast<float>(k)
                  : k == 29 ? 50.2f
                  : k == 43 ? 49.8f
                  : k >= 39 ? 0.9f + 0.01f * static_cast<float>(k - 39)
                            : 900.0f + 10.0f * static_cast<float>(k);
  }
  device().set(630, stamps, sizeof stamps);
  device().set(718, extremes, sizeof extremes);
  const std::uint16_t codes[3] = {0x0101, 0x0109, 0x0112};
  const float factors[3] = {10.0f, 100.0f, 1.0f};
  device().set(3300, codes, sizeof codes);
  device().set(3320, factors, sizeof factors);
  const std::int16_t regs[3] = {2301, 420, -1};
  device().set(1800, regs, sizeof regs);
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  struct Page {
    int type, paramType, *start;
    const char *file;
  } const pages[] = {{1, 0x101, &VMEAS_START, "vmeas.png"},
                     {2, 0x201, &VMINMAX_START, "vminmax.png"},
                     {11, 0xB01, &VREG16_START, "vreg16.png"}};
  for (const Page &pg : pages) {
    SCOPED_TRACE(pg.file);
    deviceDispParPanel(pg.paramType);
    const int p = os::visuPanel(r, pg.type);
    ASSERT_GT(p, 0);
    os::visuControlCallback(*os::visuPageOf(pg.type), p, *pg.start, EVENT_COMMIT, &r, 0, 0);
    os::visuTick(r, *os::visuPageOf(pg.type));
    EXPECT_EQ(os::visuGetNumSamples(r, pg.type), 2);
    EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / pg.file).string()), 0);
    EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  }
  // The terminal check switched on.
  const int page = os::visuPanel(r, 1);
  SetCtrlVal(page, VMEAS_ANSCHL, 1);
  cmVMEAS(page, VMEAS_ANSCHL, EVENT_COMMIT, &r, 0, 0);
  EXPECT_EQ(qxm::ui::qt::screenshot(page, (dir / "vmeas-terminals.png").string()), 0);
  EXPECT_EQ(qxm::test::captionFaults(page), std::vector<std::string>{});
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
