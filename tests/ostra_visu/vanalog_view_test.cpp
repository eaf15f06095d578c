// The analog outputs page on real widgets (offscreen Qt): a screenshot after two readings with a
// forced output, written to screenshots/ in this build folder.
#include "view_fixture.h"

#include <qxm/ostra/panels/vanalog.h>

namespace ostratest {
namespace {

TEST_F(VisuView, AnalogPage) {
  hostWords() = withFrameWords({{580, "Analog inputs"},
                                {581, "Analog outputs"},
                                {50, "Interface"},
                                {257, "Electrical values"},
                                {551, "Physical value"},
                                {74, "Value"},
                                {53, "Simulation"},
                                {55, "On"},
                                {56, "Off"}});
  device().fullOptions(5);
  // The simulator's fitting: a bipolar mA output, a 1 V output, a mA output, an empty position.
  std::uint8_t modules[12];
  os::GetHwInfoFromOption(2, modules);
  modules[8] = 0x51;
  modules[9] = 0x41;
  modules[10] = modules[11] = 0xFF;
  device().setModules(modules);
  const float out[4] = {-12.0f, 0.5f, 4.0f, 0.0f};
  device().set(1520, out, sizeof out);
  ASSERT_NO_FATAL_FAILURE(openFeeder());
  deviceDispParPanel(0xD01);
  os::DeviceConfig &r = record();
  const int p = r.panels[os::PNL_VANALOG];
  ASSERT_GT(p, 0);
  cmVANALOG(p, VANALOG_START, EVENT_COMMIT, &r, 0, 0);
  const float later[4] = {-6.0f, 0.7f, 9.0f, 0.0f};
  device().set(1520, later, sizeof later);
  const std::uint16_t simu[2] = {4, 0x2000};
  device().set(1700, simu, sizeof simu);
  os::visuTick(r, *os::visuPageOf(13));
  EXPECT_EQ(os::visuGetNumSamples(r, 13), 2);
  expectFittingShot(p, "vanalog-two-samples.png");
}

} // namespace
} // namespace ostratest
