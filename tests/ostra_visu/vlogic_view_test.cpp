// The logic page on real widgets (offscreen Qt): a screenshot after two readings with an
// alarm, a confirm box and a simulated output, written to screenshots/ in this build folder.
#include "view_fixture.h"

#include <qxm/ostra/panels/vlogic.h>

#include <cstring>

namespace ostratest {
namespace {

TEST_F(VisuView, LogicPage) {
  hostWords() = withFrameWords({{514, "Logic functions"}, {53, "Simulation"}, {268, "Confirm"}});
  device().fullOptions(5);
  const std::uint8_t confirm[4] = {16, 254, 17, 254};
  device().set(3131, confirm, 4);
  char on[4][20] = {}, off[4][20] = {};
  std::memcpy(on[0], "Pump 1 overload", 15);
  std::memcpy(off[0], "Pump 1 ok", 9);
  std::memcpy(off[2], "Fan running", 11);
  device().set(3133, on, sizeof on);
  device().set(3173, off, sizeof off);
  const std::uint16_t states[7] = {0x5, 0x2, 0x1, 0x6, 0x0A5, 0, 0};
  device().set(3918, states, sizeof states);
  ASSERT_NO_FATAL_FAILURE(openFeeder());
  deviceDispParPanel(0x901);
  os::DeviceConfig &r = record();
  const int p = r.panels[os::PNL_VLOGIC];
  ASSERT_GT(p, 0);
  cmVLOGIC(p, VLOGIC_START, EVENT_COMMIT, &r, 0, 0);
  const std::uint16_t next[5] = {0x5, 0x2, 0x1, 0x4, 0x3A1};
  device().set(3918, next, sizeof next);
  SetCtrlVal(p, VLOGIC_BUS3, 1);
  SetCtrlVal(p, VLOGIC_RESET1, 1);
  os::visuTick(r, *os::visuPageOf(9));
  EXPECT_EQ(os::visuGetNumSamples(r, 9), 2);
  expectFittingShot(p, "vlogic-two-samples.png");
}

} // namespace
} // namespace ostratest
