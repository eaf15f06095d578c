// The digital I/O page on real widgets (offscreen Qt): a screenshot after two readings with a
// forced output, written to screenshots/ in this build folder.
#include "fixture.h"

#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vdigital.h>
#include <qxm/ui/qtview.h>

#include "qxm/captionfit.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace ostratest {
namespace {

TEST(VisuView, DigitalPage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  hostWords() = {{584, "Digital inputs"},
                 {585, "Digital outputs"},
                 {53, "Simulation"},
                 {55, "On"},
                 {56, "Off"},
                 {80, "Start"},
                 {81, "Stop"},
                 {15, "Close"},
                 {45, "Date format"},
                 {54, "Time"}};
  device().fullOptions(5);
  device().coils[0] = device().coils[4] = 1;
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0x801);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const int p = r.panels[os::PNL_VDIGITAL];
  ASSERT_GT(p, 0);
  cmVDIGITAL(p, VDIGITAL_START, EVENT_COMMIT, &r, 0, 0);
  device().coils[1] = 1;
  const std::uint16_t simu[2] = {8, 0x10};
  device().set(1700, simu, sizeof simu);
  os::visuTick(r, *os::visuPageOf(8));
  EXPECT_EQ(os::visuGetNumSamples(r, 8), 2);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vdigital-two-samples.png").string()), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  deviceClose();
  os::ostraReset();
}

} // namespace
} // namespace ostratest
