// The logger-state page on real widgets (offscreen Qt): a screenshot of one reading, written
// to screenshots/ in this build folder.
#include "view_fixture.h"

#include <qxm/ostra/panels/vlogstat.h>

namespace ostratest {
namespace {

TEST_F(VisuView, LoggerStatePage) {
  device().fullOptions(5);
  device().regs[26] = 0x0F;
  std::uint8_t block[128] = {};
  block[112] = 40;
  block[113] = 75;
  block[120] = 0x0F;
  block[121] = 0x0B;
  device().set(3500, block, sizeof block);
  ASSERT_NO_FATAL_FAILURE(openFeeder());
  deviceDispParPanel(0xE01);
  os::DeviceConfig &r = record();
  const int p = r.panels[os::PNL_VLOGSTAT];
  ASSERT_GT(p, 0);
  EXPECT_EQ(shot(p, "vlogstat-reading.png"), 0);
}

} // namespace
} // namespace ostratest
