// The harmonic-maxima page on real widgets (offscreen Qt): one screenshot of each tab after a
// reading with maxima, dates and a cursor readout, written to screenshots/ in this build folder.
#include "view_fixture.h"

#include <qxm/ostra/panels/vharmmax.h>

namespace ostratest {
namespace {

TEST_F(VisuView, HarmonicMaximaPage) {
  hostWords() = withFrameWords({{575, "Maximum"},
                                {675, "Network analysis"},
                                {609, "Instantaneous values"},
                                {364, "Voltage harmonics"},
                                {365, "Current harmonics"},
                                {268, "reset"},
                                {856, "Unbalance"},
                                {203, "Reactive power"},
                                {851, "Distortion power"},
                                {852, "Fundamental reactive power"},
                                {853, "Fundamental power factor"},
                                {890, "Factor"},
                                {50, "Interface"}});
  device().fullOptions(5);
  fourWireNet();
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
  ASSERT_NO_FATAL_FAILURE(openFeeder());
  deviceDispParPanel(0x401);
  os::DeviceConfig &r = record();
  const int p = r.panels[os::PNL_VHARMMAX];
  ASSERT_GT(p, 0);
  cmVHARMMAX(p, VHARMMAX_START, EVENT_COMMIT, &r, 0, 0);
  const int u = r.panels[os::PNL_VHMAXU];
  SetCtrlVal(u, VHMAXU_RESET, 1);
  SetGraphCursor(u, VHMAXU_GRAPHU, 1, 5.2, 6.0);
  cmVHMAXU(u, 2, EVENT_LEFT_CLICK, &r, 0, 0);
  const char *names[3] = {"vharmmax-values.png", "vharmmax-voltage.png", "vharmmax-current.png"};
  for (int tab = 0; tab < 3; ++tab) {
    SetActiveTabPage(p, VHARMMAX_TAB, tab);
    EXPECT_EQ(shot(p, names[tab]), 0);
  }
  EXPECT_EQ(fitFaults(p), std::vector<std::string>{});
  for (int slot : {os::PNL_VHMAXVALS, os::PNL_VHMAXU, os::PNL_VHMAXI})
    EXPECT_EQ(fitFaults(r.panels[static_cast<std::size_t>(slot)]), std::vector<std::string>{});
}

} // namespace
} // namespace ostratest
