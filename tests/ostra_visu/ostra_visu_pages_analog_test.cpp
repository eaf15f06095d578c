// The analog output page sets an output's value, unit, colour box and simulation mark, and the
// simulation switch, only when what they show changed or something changed the control since:
// after every step of a run (new values, the same again, -0, the signal or the measured quantity
// shown, controls changed by other code, another fitting or quantity, a value typed and given
// up, a simulation, an older sample) the panel looks exactly as that of a page built afresh and
// shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vanalog.h>
#include <qxm/ostra/visu/vanalog.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 13;

TEST_F(Core, AnalogOutputsLookAsAPageShownOnceAfresh) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  using Fitting = std::array<std::uint8_t, 11>;
  // Analog outputs at positions 8 (mA) and 9 (V), none at 10 and 11.
  const Fitting fitting{0, 0, 0, 0, 0, 0, 0, 0x01, 0x51, 0, 0};
  Fitting refitted = fitting;
  refitted[8] = 0x01;  // position 9 now a current output
  refitted[9] = 0x01;  // positions 10 and 11 outputs too, 11 at 0 mA
  refitted[10] = 0x01; // (its signal and measured value the same zero)
  const auto fit = [&](const Fitting &f) { std::memcpy(r.p.hw.modules, f.data(), f.size()); };
  for (int p = 7; p < 11; ++p) {
    r.p.io[p].analogOut = {};
    r.p.io[p].analogOut.measType = 0x0101; // U1N
    r.p.io[p].analogOut.x[2] = 400.0f;
    r.p.io[p].analogOut.y[2] = 20.0f;
  }
  const auto panel = [&] { return r.panels[os::PNL_VANALOG]; };
  const auto sample = [&](float a, float b) {
    const float values[4] = {a, b, 4.0f, 0.0f};
    os::visuAppendSample(r, kType, values, sizeof values);
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
    int index = -1;      // the sample the fresh page shows
    bool compare = true; // else the page goes on unchanged to the next step
  } const steps[] = {
      {"a reading", [&] { sample(12.0f, 5.0f); }},
      {"the same again", [&] { sample(12.0f, 5.0f); }},
      {"other values, one of them -0", [&] { sample(16.5f, -0.0f); }},
      {"the measured quantities shown",
       [&] {
         SetCtrlVal(panel(), VANALOG_DISPMODE, 0);
         os::vanalogVisuToPanel(r, -1);
       }},
      {"controls changed by other code, the same sample shown again",
       [&] {
         SetCtrlVal(panel(), VANALOG_OUT8, 1.0);
         SetCtrlAttribute(panel(), VANALOG_OUT9, ATTR_PRECISION, 5);
         SetCtrlAttribute(panel(), VANALOG_OUT8, ATTR_TEXT_BGCOLOR, 0x123456);
         SetCtrlVal(panel(), VANALOG_U8, "x");
         SetCtrlAttribute(panel(), VANALOG_U10, ATTR_VISIBLE, 1);
         SetCtrlAttribute(panel(), VANALOG_C11, ATTR_VISIBLE, 1);
         SetCtrlVal(panel(), VANALOG_SIMU9, 1);
         SetCtrlVal(panel(), VANALOG_SIMU, 1);
         os::vanalogVisuToPanel(r, -1);
       }},
      {"the device refitted and another quantity, then a reading",
       [&] {
         fit(refitted);
         r.p.io[7].analogOut.measType = 0x0109; // I1
         sample(16.5f, 8.0f);
       }},
      {"the signals shown again",
       [&] {
         SetCtrlVal(panel(), VANALOG_DISPMODE, 1);
         os::vanalogVisuToPanel(r, -1);
       }},
      {"position 9 a voltage output again, the signals shown",
       [&] {
         fit(fitting);
         sample(16.5f, 8.0f);
       }},
      {"a value typed into output 8, then a reading",
       [&] {
         r.visu.analogPendingControl = VANALOG_OUT8;
         SetCtrlVal(panel(), VANALOG_OUT8, 7.0);
         sample(16.5f, 9.0f);
       },
       -1, false},
      {"the typing given up, then a reading",
       [&] {
         r.visu.analogPendingControl = 0;
         sample(16.5f, 9.0f);
       }},
      {"outputs simulated",
       [&] {
         r.visu.simuWord[1] = 0x1000 | 0x4000; // positions 8 and 10
         sample(10.0f, 9.0f);
       }},
      {"the simulation ended",
       [&] {
         r.visu.simuWord[1] = 0;
         sample(10.0f, 9.0f);
       }},
      {"the first sample shown", [&] { os::vanalogVisuToPanel(r, 0); }, 0},
      {"the newest again", [&] { os::vanalogVisuToPanel(r, -1); }},
  };
  fit(fitting);
  os::visuDisplayPanel(r, kType);
  int dispMode = 1;
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    if (!s.compare) {
      // Typing: the value the user typed stays, only its colour tells.
      EXPECT_EQ(number(panel(), VANALOG_OUT8), 7.0);
      EXPECT_EQ(attr(panel(), VANALOG_OUT8, ATTR_TEXT_BGCOLOR), 0xCCFF00);
      continue;
    }
    GetCtrlVal(panel(), VANALOG_DISPMODE, &dispMode);
    const std::string late = panelLook(panel());
    // The page built again on a panel that saw nothing before, shown the same sample once.
    os::visuDiscardPage(r, kType, 0);
    os::visuDisplayPanel(r, kType);
    ASSERT_GT(panel(), 0);
    SetCtrlVal(panel(), VANALOG_DISPMODE, dispMode);
    os::vanalogVisuToPanel(r, s.index);
    EXPECT_EQ(late, panelLook(panel()));
  }
  r.visu.simuWord[1] = 0;
}

} // namespace
} // namespace ostratest
