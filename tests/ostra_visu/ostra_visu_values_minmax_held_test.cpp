// The min/max page leaves an extreme alone only while none of the extremes' controls changed
// since it showed them, and a unit text or a first row's name only while the control holds it: a
// value, date, time, unit, name or label another piece of code wrote, on a panel that then shows
// the same sample again, is written back, and the panel looks as one built afresh.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>

#include <cstdint>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 2;

TEST_F(Core, MinMaxControlsChangedByOtherCodeAreWrittenBackOnTheNextShow) {
  device().fullOptions(5);
  fourWireNet();
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  os::MinMaxSample m{};
  for (int k = 0; k < os::kMinMaxValues; ++k) {
    m.values[k] = 230.0f + static_cast<float>(k);
    m.stamps[k] = 1700000000u + static_cast<std::uint32_t>(60 * k);
  }
  const auto panel = [&] { return r.panels[os::PNL_VMINMAX]; };
  struct Change {
    const char *what;
    std::function<void()> apply;
  } const changes[] = {
      {"nothing", [] {}},
      {"a value", [&] { SetCtrlVal(panel(), VMINMAX_U2NMAX, 1.5); }},
      {"a date", [&] { SetCtrlVal(panel(), VMINMAX_U3NMIND, "x"); }},
      {"a time", [&] { SetCtrlVal(panel(), VMINMAX_U2NMAXT, "x"); }},
      {"a first row's date", [&] { SetCtrlVal(panel(), VMINMAX_U1NMAXD, "x"); }},
      {"the frequency's time", [&] { SetCtrlVal(panel(), VMINMAX_FMINT, "x"); }},
      {"a unit", [&] { SetCtrlVal(panel(), VMINMAX_UU, "x"); }},
      {"a power unit", [&] { SetCtrlVal(panel(), VMINMAX_US, "x"); }},
      {"a first row's name", [&] { SetCtrlVal(panel(), VMINMAX_U1NTXT, "x"); }},
      {"a first row's label", [&] { SetCtrlAttribute(panel(), VMINMAX_IB1MAX, ATTR_LABEL_TEXT, "x"); }},
  };
  os::visuDisplayPanel(r, kType);
  ASSERT_GT(panel(), 0);
  os::visuAppendSample(r, kType, &m.stamps, 352);
  os::vminmaxVisuToPanel(r, -1); // shown twice: the page's notes are all taken
  for (const Change &c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    os::vminmaxVisuToPanel(r, -1);
    const std::string late = panelLook(panel());
    os::visuDiscardPage(r, kType, 0);
    os::visuDisplayPanel(r, kType);
    ASSERT_GT(panel(), 0);
    os::vminmaxVisuToPanel(r, -1);
    EXPECT_EQ(late, panelLook(panel()));
    os::vminmaxVisuToPanel(r, -1);
  }
}

} // namespace
} // namespace ostratest
