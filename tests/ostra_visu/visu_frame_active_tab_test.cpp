// The page the active panel belongs to, on the Ostra meters page whose tabs are panels of
// their own: while it reads, a click on any of its tabs brings the device tree back to its
// device and tells the host the meters page, as a click on its frame does.
#include "page.h"

#include <qxm/ostra/core/config.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <algorithm>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005, kOther = 0x10006, kMeters = 0x501;

class VisuFrameActiveTab : public PageTest {};

TEST_F(VisuFrameActiveTab, AClickOnATabOfTheRunningMetersPageSelectsItsDevice) {
  device().fullOptions(5);
  os::DeviceConfig &a = readDevice(kAddr);
  const int frame = startPage(a, kMeters, os::PNL_VMETERS, cmVMETERS, &VMETERS_START);
  ASSERT_GT(frame, 0);
  os::DeviceConfig &b = addDevice(kOther);
  const std::string selected = "NotifySelected(4," + std::to_string(kAddr) + "," + std::to_string(kMeters) + ")";
  const struct {
    const char *what;
    int panel;
  } cases[] = {
      {"the frame", frame},
      {"the internal meters' tab", a.panels[os::PNL_VMETERINT]},
      {"the free meters' tab", a.panels[os::PNL_VMETERFREE]},
      {"the hours' tab", a.panels[os::PNL_VHOURS]},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(c.panel, 0);
    EXPECT_EQ(os::visuGetParTypeFromPanel(a, c.panel), kMeters);
    EXPECT_EQ(os::visuGetParTypeFromPanel(b, c.panel), 0);
    deviceSetDevice(kOther);
    ASSERT_EQ(os::ostraGetConfig(), &b);
    SetActivePanel(c.panel);
    hostCalls().clear();
    const int before = os::visuGetNumSamples(a, 5);
    ui.advance(5.0); // the next reading of the meters page
    ASSERT_EQ(os::visuGetNumSamples(a, 5), before + 1);
    EXPECT_EQ(os::ostraGetConfig(), &a);
    EXPECT_GE(std::count(hostCalls().begin(), hostCalls().end(), selected), 1);
  }
  // A panel of the other device's page, or none of a page, leaves the selection where it is.
  const int elsewhere = NewPanel(0, "elsewhere", 0, 0, 50, 50);
  deviceSetDevice(kOther);
  SetActivePanel(elsewhere);
  hostCalls().clear();
  ui.advance(5.0);
  EXPECT_EQ(os::ostraGetConfig(), &b);
  EXPECT_EQ(std::count(hostCalls().begin(), hostCalls().end(), selected), 0);
  DiscardPanel(elsewhere);
}

} // namespace
} // namespace ostratest
