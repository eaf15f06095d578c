// The digital I/O page shows and hides its positions' rows only when the positions holding
// digital modules changed for the panel: after every step of a run (samples of other fittings,
// the same again, the page started on the device's fitting) the panel looks exactly as that of
// a page built afresh and shown the same step once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vdigital.h>
#include <qxm/ostra/visu/vdigital.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 8;

TEST_F(Core, DigitalRowsFollowTheFittingAsAPageShownOnceAfresh) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  using Fitting = std::array<std::uint8_t, 11>;
  const Fitting none{}, some{0x54, 0x03, 0, 0, 0, 0, 0, 0x49, 0x41, 0x51, 0x5A},
      others{0x03, 0x04, 0x04, 0, 0x03, 0, 0, 0, 0, 0, 0};
  struct Step {
    const char *change;
    Fitting sampled, device;
    bool started; // the page started on the device's fitting: no sample shown
  } const steps[] = {
      {"a sample of some digital positions", some, some, false},
      {"the same again", some, some, false},
      {"a sample of other positions", others, others, false},
      {"the device refitted, the sample kept", others, some, false},
      {"the page started", others, some, true},
      {"a sample without digital positions", none, none, false},
      {"back to some", some, some, false},
  };
  const auto apply = [&](const Step &s) {
    if (s.started) {
      std::memcpy(r.p.hw.modules, s.device.data(), s.device.size());
      os::vdigitalVisibleControls(r, nullptr);
      return;
    }
    std::memcpy(r.p.hw.modules, s.sampled.data(), s.sampled.size());
    std::uint8_t image[28] = {1, 0, 1};
    os::visuAppendSample(r, kType, image, sizeof image);
    std::memcpy(r.p.hw.modules, s.device.data(), s.device.size());
    os::vdigitalVisuToPanel(r, -1);
  };
  os::visuDisplayPanel(r, kType);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    apply(s);
    const std::string late = panelLook(r.panels[os::PNL_VDIGITAL]);
    // The page built again on a panel that saw nothing before, shown the same step once.
    os::visuDiscardPage(r, kType, 0);
    os::visuDisplayPanel(r, kType);
    ASSERT_GT(r.panels[os::PNL_VDIGITAL], 0);
    if (s.started)
      os::vdigitalVisibleControls(r, nullptr);
    else
      os::vdigitalVisuToPanel(r, -1);
    EXPECT_EQ(late, panelLook(r.panels[os::PNL_VDIGITAL]));
  }
}

} // namespace
} // namespace ostratest
