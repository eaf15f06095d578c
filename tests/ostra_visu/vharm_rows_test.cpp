// The harmonics page's value rows after a run of samples show and hide as on the page built
// afresh for the shown sample: a sample whose unbalance or distortion quantities differ from
// the one before leaves no row as that one had it.
#include "page.h"

#include <qxm/panel_look.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/visu/vharm.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 0x301;

using HarmRows = PageTest;

TEST_F(HarmRows, EveryChangeOfTheMasksIsShown) {
  device().fullOptions(5);
  fourWireNet();
  os::DeviceConfig &r = showPage(kAddr, kPage);
  // The page shown with one sample read, then that sample given the step's masks.
  const auto open = [&] {
    const int frame = r.panels[os::PNL_VHARM];
    ASSERT_GT(frame, 0);
    ASSERT_EQ(ui.commit(frame, VHARM_START), 0);
    ui.commit(frame, VHARM_STOP);
  };
  const struct Step {
    std::uint16_t unb, verz;
  } steps[] = {{0x03FF, 0xFFFF}, {0x03FF, 0xFFFF}, {0x0080, 0xFFFF}, {0x0080, 0x00FF},
               {0x0040, 0x00FF}, {0x0000, 0x0000}, {0x0000, 0x8001}, {0x03FF, 0xFFFF}};
  const auto apply = [&](const Step &st) {
    os::HarmSample s;
    ASSERT_NE(os::visuSample(r, 3, 0), nullptr);
    std::memcpy(&s, os::visuSample(r, 3, 0), sizeof s);
    s.unbMask = st.unb;
    s.verzMask = st.verz;
    std::memcpy(os::visuSample(r, 3, 0), &s, sizeof s);
    os::vharmVisuToPanel(r, 0);
  };
  open();
  for (const Step &st : steps) {
    SCOPED_TRACE(testing::Message() << st.unb << " " << st.verz);
    apply(st);
    const std::string late = qxmtest::shownControls(r.panels[os::PNL_VHARMVALS]);
    os::visuDiscardPage(r, 3, 0);
    deviceDispParPanel(kPage);
    open();
    apply(st);
    EXPECT_EQ(late, qxmtest::shownControls(r.panels[os::PNL_VHARMVALS]));
  }
}

} // namespace
} // namespace ostratest
