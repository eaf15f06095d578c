// The digital I/O page on real widgets (offscreen Qt): a screenshot after two readings with a
// forced output, written to screenshots/ in this build folder.
#include "view_fixture.h"

#include <qxm/ostra/panels/vdigital.h>

namespace ostratest {
namespace {

TEST_F(VisuView, DigitalPage) {
  hostWords() =
      withFrameWords({{584, "Digital inputs"}, {585, "Digital outputs"}, {53, "Simulation"}, {55, "On"}, {56, "Off"}});
  device().fullOptions(5);
  device().coils[0] = device().coils[4] = 1;
  ASSERT_NO_FATAL_FAILURE(openFeeder());
  deviceDispParPanel(0x801);
  os::DeviceConfig &r = record();
  const int p = r.panels[os::PNL_VDIGITAL];
  ASSERT_GT(p, 0);
  cmVDIGITAL(p, VDIGITAL_START, EVENT_COMMIT, &r, 0, 0);
  device().coils[1] = 1;
  const std::uint16_t simu[2] = {8, 0x10};
  device().set(1700, simu, sizeof simu);
  os::visuTick(r, *os::visuPageOf(8));
  EXPECT_EQ(os::visuGetNumSamples(r, 8), 2);
  expectFittingShot(p, "vdigital-two-samples.png");
}

} // namespace
} // namespace ostratest
