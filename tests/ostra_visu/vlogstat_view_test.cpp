// The logger-state page on real widgets (offscreen Qt): a screenshot of one reading, written
// to screenshots/ in this build folder.
#include "fixture.h"

#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ostra/panels/vlogstat.h>
#include <qxm/ui/qtview.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ostratest {
namespace {

TEST(VisuView, LoggerStatePage) {
  qxm::framework::resetDriverState();
  os::ostraReset();
  device().fullOptions(5);
  device().regs[26] = 0x0F;
  std::uint8_t block[128] = {};
  block[112] = 40;
  block[113] = 75;
  block[120] = 0x0F;
  block[121] = 0x0B;
  device().set(3500, block, sizeof block);
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0xE01);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  const int p = r.panels[os::PNL_VLOGSTAT];
  ASSERT_GT(p, 0);
  const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
  fs::create_directories(dir);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, (dir / "vlogstat-reading.png").string()), 0);
  deviceClose();
  os::ostraReset();
}

} // namespace
} // namespace ostratest
