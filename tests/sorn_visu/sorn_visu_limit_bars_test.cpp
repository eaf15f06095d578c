// The limit page's bars after a run of samples: each bar looks as on a panel built afresh and
// dressed once with the shown sample, whatever the samples before or other code did to the
// bars in between.
#include "fixture.h"

#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vlimit.h>
#include <qxm/ui/model.h>
#include <qxm/visu/limit.h>

#include <array>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;

// Dereferences the page's id variable at each call, so the result is the control id as it stands
// now.
int bar(int n) { return *qxm::panels::limitpage::bar(sn::vlimitGlobals(), n); }

// A bar's look: visible, scale, value, colours and ramp.
std::string lookOf(int panel, int control) {
  std::ostringstream o;
  const qxui::Panel *p = qxui::findPanel(panel);
  // A missing panel gives a text of its own, distinct from the empty string for a control that is
  // not found or not live.
  if (!p)
    return "no panel";
  for (const qxui::Control &c : p->controls) {
    if (!c.live() || c.id != control)
      continue;
    double lo = 0, hi = 0;
    int fill = 0, housing = 0, option = 0;
    GetCtrlAttribute(panel, control, ATTR_MIN_VALUE, &lo);
    GetCtrlAttribute(panel, control, ATTR_MAX_VALUE, &hi);
    GetCtrlAttribute(panel, control, ATTR_BAR_FILL_COLOR, &fill);
    GetCtrlAttribute(panel, control, ATTR_FILL_COLOR, &housing);
    GetCtrlAttribute(panel, control, ATTR_FILL_OPTION, &option);
    o << ((c.flags & qxui::CF_VISIBLE) ? "shown " : "hidden ") << lo << ".." << hi << " = " << c.number << " fill "
      << fill << "/" << housing << "/" << option;
    // The ramp is written only for a control that carries ramp data, entry by entry in stored
    // order, so a different order or an extra entry counts as a different look.
    if (const qxui::RampData *ramp = c.as<qxui::RampData>()) {
      o << " ramp";
      for (const auto &[value, colour] : ramp->entries)
        o << " " << value << ":" << colour;
      o << " high " << ramp->highColor;
    }
  }
  return o.str();
}

TEST_F(Core, LimitBarsShowTheSampleAsOnAFreshPanel) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  deviceDispParPanel(0xA01);
  const int panel = r.panel(sn::SLOT_VLIMIT);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(r, 10);
  ASSERT_TRUE(h && h->start());
  sn::SornLimitSample s{};
  // Changes one limit in s and leaves the others' bits alone. For n = 3 the mask is 8: with valid
  // true and upper false, bit 3 is set in s.valid and cleared in s.upper, while bit 0, set by the
  // limit before, stays.
  const auto limit = [&](int n, bool valid, bool upper, int on, int off, int shown) {
    const auto mask = static_cast<std::uint16_t>(1u << n);
    s.valid = static_cast<std::uint16_t>(valid ? s.valid | mask : s.valid & ~mask);
    s.upper = static_cast<std::uint16_t>(upper ? s.upper | mask : s.upper & ~mask);
    s.on[n] = static_cast<std::int16_t>(on);
    s.off[n] = static_cast<std::int16_t>(off);
    s.shown[n] = static_cast<std::int16_t>(shown);
  };
  // The zeros from s{} would be real numbers here, so every bar starts at kLimitNoScale until a
  // step gives it values.
  for (int n = 0; n < sn::kLimitBars; ++n)
    s.on[n] = s.off[n] = s.shown[n] = qxm::visu::kLimitNoScale;
  std::array<int *, sn::kLimitBars> ids{};
  for (int n = 0; n < sn::kLimitBars; ++n)
    ids[static_cast<std::size_t>(n)] = qxm::panels::limitpage::bar(sn::vlimitGlobals(), n);
  // The steps build on each other, since the lambdas capture s by reference and nothing resets it:
  // states stays 1 from the third step until the last one clears it. Reordering them changes what
  // later steps test.
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"two limits in use", [&] { limit(0, true, true, 9000, 8000, 5000), limit(3, true, false, 2000, 3000, 2500); }},
      {"the same sample again", [] {}},
      {"a limit became active", [&] { s.states = 1; }},
      {"a needle moved", [&] { s.shown[3] = 1500; }},
      {"a bar's value set by other code", [&] { SetCtrlVal(panel, bar(0), 42); }},
      {"a bar's ramp, scale, visibility and colours changed by other code",
       [&] {
         // Each setting is given a value unlike the sample's, so one that the page fails to
         // restore shows up in lookOf().
         ColorMapEntry map[1] = {};
         map[0].dataValue.valInt = 100;
         map[0].color = 0x654321;
         SetNumericColorRamp(panel, bar(3), map, 0x111111, 1, 0);
         SetCtrlAttribute(panel, bar(3), ATTR_MIN_VALUE, -20000);
         SetCtrlAttribute(panel, bar(3), ATTR_MAX_VALUE, 20000);
         SetCtrlAttribute(panel, bar(3), ATTR_VISIBLE, 0);
         SetCtrlAttribute(panel, bar(3), ATTR_BAR_FILL_COLOR, 0x123456);
         SetCtrlAttribute(panel, bar(3), ATTR_FILL_COLOR, 0x234567);
         SetCtrlAttribute(panel, bar(3), ATTR_FILL_OPTION, 1);
       }},
      {"a threshold moved, the range reaching below 0", [&] { s.on[0] = 9500, s.bipolar = 1; }},
      {"a limit left out, another upper", [&] { limit(0, false, false, 5000, 5000, 5000), s.upper |= 8; }},
      {"nothing active", [&] { s.states = 0; }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    // The steps that touch only controls leave s as it was, so the record appended next equals the
    // previous one and the page must still repair the bars.
    step.apply();
    char *rec = h->append();
    ASSERT_NE(rec, nullptr);
    std::memcpy(rec, &s, sizeof s);
    sn::vlimitVisuToPanel(&r, -1);
    // A new panel for each step carries nothing over from earlier samples, which makes it the
    // reference.
    const int fresh = sn::BuildVLIMIT(0);
    ASSERT_GT(fresh, 0);
    // Bars 8-15 have no limit behind them and stay hidden.
    qxm::visu::vlimitShowBars(fresh, ids, {s.valid & 0xFFu, s.bipolar, s.upper, s.states, s.on, s.off, s.shown});
    // The same ids address the bars on both panels, and the comparison has to come before the
    // fresh panel is discarded, because lookOf() finds it by its handle.
    for (int n = 0; n < sn::kLimitBars; ++n)
      EXPECT_EQ(lookOf(panel, bar(n)), lookOf(fresh, bar(n))) << n;
    // EXPECT_EQ does not leave the loop, so this is reached after a mismatch too, and the
    // reference panels do not pile up.
    DiscardPanel(fresh);
  }
}

} // namespace
} // namespace sorntest
