// The digital page's positions after a run of samples: each position's five controls are shown
// as the shown sample's fitting says, as on a panel built afresh and given that fitting once,
// whatever the samples before or other code did to the controls in between.
#include "fixture.h"
#include "sorn_visu_digital.h"

#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/ui/model.h>
#include <qxm/visu/digital.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;

// Which live controls are visible, by id.
std::string visibility(int panel) {
  std::ostringstream o;
  if (const qxui::Panel *p = qxui::findPanel(panel))
    for (const qxui::Control &c : p->controls)
      if (c.live())
        o << c.id << ((c.flags & qxui::CF_VISIBLE) ? "+ " : "- ");
  return o.str();
}

TEST_F(Core, DigitalPositionsShowTheSampleFittingAsOnAFreshPanel) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  deviceDispParPanel(0x801);
  const int panel = r.panel(sn::SLOT_VDIGITAL);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(r, 8);
  ASSERT_TRUE(h && h->start());
  sn::SornDigitalSample s{};
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"inputs at 0 and 2, an output at 5", [&] { s.modules[0] = s.modules[2] = 3, s.modules[5] = 4; }},
      {"the same sample again", [] {}},
      {"a state changed", [&] { s.state[2] = 1; }},
      {"an input shown by other code", [&] { SetCtrlAttribute(panel, sn::VDIGITAL_IO2, ATTR_VISIBLE, 1); }},
      {"an output hidden by other code", [&] { SetCtrlAttribute(panel, sn::VDIGITAL_DIR6, ATTR_VISIBLE, 0); }},
      {"position 2 emptied, 1 an output", [&] { s.modules[2] = 0, s.modules[1] = 4; }},
      {"an analog module at 3 (not shown)", [&] { s.modules[3] = 1; }},
      {"nothing fitted", [&] { std::memset(s.modules, 0, sizeof s.modules); }},
      {"inputs again", [&] { s.modules[0] = s.modules[4] = 3; }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    char *rec = h->append();
    ASSERT_NE(rec, nullptr);
    std::memcpy(rec, &s, sizeof s);
    sn::vdigitalVisuToPanel(&r, -1);
    const int fresh = sn::BuildVDIGITAL(0);
    ASSERT_GT(fresh, 0);
    qxm::visu::vdigitalVisibleControlMask(fresh, qxm::visu::vdigitalDigitalMask(s.modules), kDigitalOut, kDigitalC,
                                          kDigitalDir, kDigitalCo, kDigitalIo);
    EXPECT_EQ(visibility(panel), visibility(fresh));
    DiscardPanel(fresh);
  }
}

} // namespace
} // namespace sorntest
