// The Kiv harmonics page's value rows after a run of samples show and hide as on the page built
// afresh for the shown sample: a sample whose unbalance quantities differ from the one before
// leaves no row as that one had it.
#include "meas_device.h"

#include <qxm/panel_look.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vharm.h>
#include <qxm/ui/model.h>

#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 3;

using KivHarmRows = Core;

TEST_F(KivHarmRows, EveryChangeOfTheMaskIsShown) {
  measDevice(device(), 400.0f, healthy());
  kv::DeviceConfig *r = &addDevice(kAddr);
  const auto vals = [&] { return r->notebook.slot[kv::VHARM_TAB1]; };
  kv::visuDisplayPanel(r, kPage);
  const int frame = kv::visuPanelOf(r, kPage);
  ASSERT_GT(frame, 0);
  ui.commit(frame, kv::VHARM_ID_START);
  ui.commit(frame, kv::VHARM_ID_STOP);
  ASSERT_GT(kv::visuGetNumSamples(r, kPage), 0);
  const std::uint16_t masks[] = {0xFFFF, 0xFFFF, 0x03FF, 0x0007, 0xFC00, 0x0000, 0x8001, 0xFFFF};
  const auto apply = [&](std::uint16_t mask) {
    reinterpret_cast<kv::KivHarmonicsSample *>(kv::visuHistory(r, kPage)->record(0))->unbalanceMask = mask;
    kv::vharmVisuToPanel(r, 0);
  };
  for (std::uint16_t mask : masks) {
    SCOPED_TRACE(mask);
    apply(mask);
    const std::string late = qxmtest::shownControls(vals());
    kv::visuDiscardPage(r, kPage, 0);
    kv::visuDisplayPanel(r, kPage);
    ASSERT_GT(vals(), 0);
    ASSERT_GT(kv::visuGetNumSamples(r, kPage), 0);
    apply(mask);
    EXPECT_EQ(late, qxmtest::shownControls(vals()));
  }
}

} // namespace
} // namespace kivtest
