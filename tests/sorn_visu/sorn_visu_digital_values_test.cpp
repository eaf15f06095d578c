// The digital page's positions after a run of samples: each position's controls show the shown
// sample's fitting, states, directions and outputs as a page opened afresh and given that
// sample once does, whatever the samples before or other code did to the controls in between.
#include "fixture.h"
#include "sorn_visu_digital.h"

#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/ui/model.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kB = (1 << 16) | 4;
constexpr int kDigitalPage = 0x801;

// The positions' controls and the simulation box: visible or not, and the value each holds.
std::string look(int panel) {
  std::set<int> ids = {sn::VDIGITAL_ID_SIMU};
  for (int *const *group : {kDigitalOut, kDigitalDir, kDigitalIo, kDigitalC, kDigitalCo})
    for (int n = 0; n < 11; ++n)
      ids.insert(*group[n]);
  std::ostringstream o;
  if (const qxui::Panel *p = qxui::findPanel(panel))
    for (const qxui::Control &c : p->controls)
      if (c.live() && ids.count(c.id)) {
        int value = 0;
        GetCtrlVal(panel, c.id, &value);
        o << c.id << ((c.flags & qxui::CF_VISIBLE) ? "+" : "-") << value << " ";
      }
  return o.str();
}

// The sample given to record B's page, opened afresh with that sample alone recorded.
std::string freshLook(sn::DeviceConfig &b, const sn::SornDigitalSample &s) {
  qxm::drivercore::History *h = sn::visuHistory(b, 8);
  if (!h || !h->start())
    return "no history";
  char *rec = h->append();
  if (!rec)
    return "no room";
  std::memcpy(rec, &s, sizeof s);
  deviceSetDevice(kB);
  deviceDispParPanel(kDigitalPage);
  const int panel = b.panel(sn::SLOT_VDIGITAL);
  if (panel <= 0)
    return "no page";
  sn::vdigitalVisuToPanel(&b, -1);
  std::string l = look(panel);
  sn::visuDiscardPage(b, 8, 1);
  return l;
}

TEST_F(Core, DigitalPositionsShowTheSampleStatesAsOnAFreshPage) {
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB);
  deviceSetDevice(kA);
  deviceDispParPanel(kDigitalPage);
  const int panel = a.panel(sn::SLOT_VDIGITAL);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(a, 8);
  ASSERT_TRUE(h && h->start());
  sn::SornDigitalSample s{};
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"inputs at 0 and 2, an output at 5", [&] { s.modules[0] = s.modules[2] = 3, s.modules[5] = 4; }},
      {"the same sample again", [] {}},
      {"states on", [&] { s.state[0] = s.state[5] = 1; }},
      {"a state set by other code", [&] { SetCtrlVal(panel, sn::VDIGITAL_IO1, 0); }},
      {"a direction set by other code", [&] { SetCtrlVal(panel, sn::VDIGITAL_DIR6, 0); }},
      {"an output set by other code", [&] { SetCtrlVal(panel, sn::VDIGITAL_OUT3, 1); }},
      {"a state off, the simulation on", [&] { s.state[0] = 0, s.simMask = 0x20; }},
      {"position 5 an input", [&] { s.modules[5] = 3; }},
      {"nothing fitted", [&] { std::memset(s.modules, 0, sizeof s.modules); }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    char *rec = h->append();
    ASSERT_NE(rec, nullptr);
    std::memcpy(rec, &s, sizeof s);
    sn::vdigitalVisuToPanel(&a, -1);
    EXPECT_EQ(look(panel), freshLook(b, s));
  }
}

} // namespace
} // namespace sorntest
