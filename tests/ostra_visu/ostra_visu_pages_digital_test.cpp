// The digital I/O page sets a position's state, direction and simulation mark, the visibility
// of its five controls, and the simulation switch, only when what they show changed or
// something changed the control since: after every step of a run (new states, the same again,
// values and visibilities changed by other code, another fitting, a simulation, an older
// sample) the panel looks exactly as that of a page built afresh and shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vdigital.h>
#include <qxm/ostra/visu/vdigital.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 8;

TEST_F(Core, DigitalStatesAndMarksLookAsAPageShownOnceAfresh) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  using Fitting = std::array<std::uint8_t, 11>;
  // Inputs at positions 1 and 8, outputs at 2 and 9, an analog output at 10.
  const Fitting fitting{0x03, 0x04, 0, 0, 0, 0, 0, 0x03, 0x04, 0x01, 0};
  Fitting refitted = fitting;
  refitted[0] = 0x04; // position 1 now an output
  refitted[8] = 0x03; // position 9 now an input
  refitted[2] = 0x03; // an input at position 3
  refitted[7] = 0;    // none at position 8
  const auto fit = [&](const Fitting &f) { std::memcpy(r.p.hw.modules, f.data(), f.size()); };
  const auto panel = [&] { return r.panels[os::PNL_VDIGITAL]; };
  // The look, with the direction rings' values (which the look's numbers do not carry).
  int *const dir[11] = {&VDIGITAL_DIR1, &VDIGITAL_DIR2, &VDIGITAL_DIR3, &VDIGITAL_DIR4,  &VDIGITAL_DIR5, &VDIGITAL_DIR6,
                        &VDIGITAL_DIR7, &VDIGITAL_DIR8, &VDIGITAL_DIR9, &VDIGITAL_DIR10, &VDIGITAL_DIR11};
  const auto look = [&] {
    std::string l = panelLook(panel()) + "directions";
    for (int *c : dir)
      l += " " + std::to_string(value(panel(), *c));
    return l;
  };
  const auto sample = [&](std::initializer_list<int> on) {
    std::uint8_t image[28] = {};
    for (int n : on)
      image[n] = 1;
    os::visuAppendSample(r, kType, image, sizeof image);
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
    int index = -1; // the sample the fresh page shows
  } const steps[] = {
      {"a reading",
       [&] {
         sample({0, 7});
       }},
      {"the same again",
       [&] {
         sample({0, 7});
       }},
      {"other states",
       [&] {
         sample({1, 8});
       }},
      {"values and visibilities changed by other code, the same sample shown again",
       [&] {
         SetCtrlVal(panel(), VDIGITAL_IO2, 0);
         SetCtrlVal(panel(), VDIGITAL_IO1, 1);
         SetCtrlVal(panel(), VDIGITAL_DIR1, 1);
         SetCtrlVal(panel(), VDIGITAL_OUT9, 1);
         SetCtrlVal(panel(), VDIGITAL_SIMU, 1);
         SetCtrlAttribute(panel(), VDIGITAL_C1, ATTR_VISIBLE, 0);
         SetCtrlAttribute(panel(), VDIGITAL_CO2, ATTR_VISIBLE, 0);
         SetCtrlAttribute(panel(), VDIGITAL_IO3, ATTR_VISIBLE, 1);
         SetCtrlAttribute(panel(), VDIGITAL_DIR8, ATTR_VISIBLE, 0);
         SetCtrlAttribute(panel(), VDIGITAL_OUT9, ATTR_VISIBLE, 0);
         os::vdigitalVisuToPanel(r, -1);
       }},
      {"the device refitted, then a reading",
       [&] {
         fit(refitted);
         sample({1, 8});
       }},
      {"outputs simulated",
       [&] {
         r.visu.simuWord[1] = 0x0001 | 0x2000; // position 1 and the analog output at 10
         sample({0});
       }},
      {"the fitting back, the sample kept",
       [&] {
         fit(fitting);
         os::vdigitalVisuToPanel(r, -1);
       }},
      {"the simulation ended",
       [&] {
         r.visu.simuWord[1] = 0;
         sample({0});
       }},
      {"the first sample shown", [&] { os::vdigitalVisuToPanel(r, 0); }, 0},
      {"the newest again", [&] { os::vdigitalVisuToPanel(r, -1); }},
  };
  fit(fitting);
  os::visuDisplayPanel(r, kType);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    const std::string late = look();
    // The page built again on a panel that saw nothing before, shown the same sample once.
    os::visuDiscardPage(r, kType, 0);
    os::visuDisplayPanel(r, kType);
    ASSERT_GT(panel(), 0);
    os::vdigitalVisuToPanel(r, s.index);
    EXPECT_EQ(late, look());
  }
  r.visu.simuWord[1] = 0;
}

} // namespace
} // namespace ostratest
