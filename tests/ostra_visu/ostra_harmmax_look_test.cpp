// The harmonic-maxima page shown tick after tick sets only the values, boxes and dates that
// changed: after every change (a maximum, a stamp, a reset box, controls changed by other
// code) its three tab pages look exactly as those of a page built afresh and started once on
// the same device.
#include "page.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/vharmmax.h>
#include <qxm/ostra/visu/vharm.h>
#include <qxm/ostra/visu/vharmmax.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace ostratest {
namespace {

constexpr int kLate = 0x10005, kFresh = 0x10006;
constexpr int kPage = 0x401;
constexpr std::uint32_t kStamp = 1600000000u;

template <class T> void setWord(int reg, T v) { device().set(reg, &v, 4); }

// Every live control of a panel: id, flags, value, text, label and the attributes the page sets.
std::string look(int panel) {
  std::ostringstream o;
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  for (const qxui::Control &c : p->controls)
    if (c.live()) {
      o << c.id << ":" << c.flags << " " << c.number << " '" << c.text << "' '" << c.label << "'";
      for (int a : {ATTR_PRECISION, ATTR_TEXT_COLOR, ATTR_TEXT_CHARSET, ATTR_FORMAT}) {
        int v = -1;
        if (GetCtrlAttribute(panel, c.id, a, &v) < 0)
          v = -1;
        o << " " << v;
      }
      o << "\n";
    }
  return o.str();
}

class HarmMaxTickLook : public PageTest {
protected:
  void SetUp() override {
    Core::SetUp();
    ASSERT_NO_FATAL_FAILURE(restartHost());
    device().fullOptions(5);
    fourWireNet();
    for (int k = 0; k < 10; ++k)
      setWord<std::uint32_t>(810 + 2 * k, kStamp + static_cast<std::uint32_t>(k));
    for (int k = 0; k < 10; ++k)
      setWord<float>(830 + 2 * k, 1.5f + static_cast<float>(k));
    for (int k = 0; k < 11; ++k)
      setWord<std::uint32_t>(3930 + 2 * k, kStamp + 100 + static_cast<std::uint32_t>(k));
    for (int k = 0; k < 12; ++k)
      setWord<float>(3954 + 2 * k, k < 8 ? 1000.0f * static_cast<float>(k + 1) : 0.9f);
    setLevels(850, 7, 200);
  }
  static int panelOf(os::DeviceConfig &r, int slot) { return r.panels[static_cast<std::size_t>(slot)]; }
  // The bars of a graph: each plot's colour and levels.
  static std::string bars(int panel, int control) {
    std::ostringstream o;
    for (const qxui::GraphPlot &p : graph(panel, control).plots) {
      o << p.color << ":";
      for (double y : p.y)
        o << " " << y;
      o << "\n";
    }
    return o.str();
  }
  std::string tabsLook(os::DeviceConfig &r) {
    const int u = panelOf(r, os::PNL_VHMAXU), i = panelOf(r, os::PNL_VHMAXI);
    return look(panelOf(r, os::PNL_VHMAXVALS)) + "|\n" + look(u) + bars(u, VHMAXU_GRAPHU) + "|\n" + look(i) +
           bars(i, VHMAXI_GRAPHI);
  }
  // The page of the device at fullAddr shown and started.
  os::DeviceConfig &started(int fullAddr, const std::function<void(os::DeviceConfig &)> &before) {
    os::DeviceConfig &r = *os::devGetConfigFromAddr(fullAddr);
    os::visuDiscardPage(r, 4, 0);
    deviceSetDevice(fullAddr);
    deviceDispParPanel(kPage);
    before(r);
    const int frame = panelOf(r, os::PNL_VHARMMAX);
    EXPECT_EQ(ui.commit(frame, VHARMMAX_START), 0);
    ui.commit(frame, VHARMMAX_STOP);
    return r;
  }
};

TEST_F(HarmMaxTickLook, EveryTickLooksAsAPageStartedAfresh) {
  const auto nothing = [](os::DeviceConfig &) {};
  addDevice(kLate);
  addDevice(kFresh);
  os::DeviceConfig &late = started(kLate, nothing);
  struct Step {
    const char *change;
    std::function<void()> device;                  // the device's registers, both pages read
    std::function<void(os::DeviceConfig &)> other; // the user or other code, on the ticking page
  };
  const auto none = [] {};
  const Step steps[] = {
      {"nothing", none, nothing},
      {"the THD maximum of U2", [] { setWord<float>(840, 7.25f); }, nothing},
      {"the stamp of an unbalance maximum", [] { setWord<std::uint32_t>(810, kStamp + 86400u); }, nothing},
      {"a TDD stamp and its maximum", [] { setWord<std::uint32_t>(826, kStamp + 7200u), setWord<float>(848, 0.5f); },
       nothing},
      {"a D maximum, its stamp none", [] { setWord<float>(3954, 1234.5f), setWord<std::uint32_t>(3930, 0u); }, nothing},
      {"a power-factor minimum", [] { setWord<float>(3976, -0.75f); }, nothing},
      {"a level of U2 and one of I3", [] { setLevels(850, 9, 150); }, nothing},
      {"the voltage bars removed by other code", none,
       [](os::DeviceConfig &r) { DeleteGraphPlot(panelOf(r, os::PNL_VHMAXU), VHMAXU_GRAPHU, -1, VAL_IMMEDIATE_DRAW); }},
      {"a maximum of -0", [] { setWord<float>(832, -0.0f); }, nothing},
      {"... then 0", [] { setWord<float>(832, 0.0f); }, nothing},
      {"the reset boxes of UR2/UR1, D1 and the voltages ticked", none,
       [](os::DeviceConfig &r) {
         SetCtrlVal(panelOf(r, os::PNL_VHMAXVALS), VHMAXVALS_RESET1, 1);
         SetCtrlVal(panelOf(r, os::PNL_VHMAXVALS), VHMAXVALS_RESETD2, 1);
         SetCtrlVal(panelOf(r, os::PNL_VHMAXU), VHMAXU_RESET, 1);
       }},
      {"one of them unticked", none,
       [](os::DeviceConfig &r) { SetCtrlVal(panelOf(r, os::PNL_VHMAXVALS), VHMAXVALS_RESETD2, 0); }},
      {"a value, a date and a time changed by other code", none,
       [](os::DeviceConfig &r) {
         SetCtrlVal(panelOf(r, os::PNL_VHMAXVALS), VHMAXVALS_D1, 99.0);
         SetCtrlVal(panelOf(r, os::PNL_VHMAXU), VHMAXU_DU1, "01.01.99");
         SetCtrlVal(panelOf(r, os::PNL_VHMAXI), VHMAXI_TI2, "00:00:00");
       }},
      {"the date format", [] { qxm::framework::DateFormatCode = qxm::framework::DateFormatCode == 0 ? 1 : 0; },
       nothing},
      {"nothing after all that", none, nothing},
  };
  const int dateFormat = qxm::framework::DateFormatCode;
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.device();
    st.other(late);
    // The boxes are read with the tick: the fresh page has them ticked as well.
    std::uint8_t boxes[4] = {};
    os::vharmmaxGetResetValues(late, boxes);
    ASSERT_GE(os::vharmmaxGetValues(late), 0);
    const std::string ticked = tabsLook(late);
    os::DeviceConfig &fresh = started(kFresh, [&](os::DeviceConfig &r) { os::vharmmaxSetResetValues(r, boxes); });
    ASSERT_EQ(ticked.find("no panel"), std::string::npos);
    EXPECT_EQ(ticked, tabsLook(fresh));
    deviceSetDevice(kLate);
  }
  qxm::framework::DateFormatCode = dateFormat;
}

// Browsing the readings shows each one's reset boxes, the tab pages untouched in between.
TEST_F(HarmMaxTickLook, EachReadingShowsItsOwnBoxes) {
  addDevice(kLate);
  os::DeviceConfig &r = started(kLate, [](os::DeviceConfig &) {});
  const int vals = panelOf(r, os::PNL_VHMAXVALS), u = panelOf(r, os::PNL_VHMAXU);
  SetCtrlVal(vals, VHMAXVALS_RESETD3, 1);
  SetCtrlVal(u, VHMAXU_RESET, 1);
  ASSERT_GE(os::vharmmaxGetValues(r), 0); // reading 1 with both boxes
  SetCtrlVal(vals, VHMAXVALS_RESETD3, 0);
  SetCtrlVal(u, VHMAXU_RESET, 0);
  ASSERT_GE(os::vharmmaxGetValues(r), 0); // reading 2 without
  for (int index : {1, 2, 1, 0, 1}) {
    SCOPED_TRACE(index);
    os::vharmmaxVisuToPanel(r, index);
    EXPECT_EQ(value(vals, VHMAXVALS_RESETD3), index == 1 ? 1 : 0);
    EXPECT_EQ(value(u, VHMAXU_RESET), index == 1 ? 1 : 0);
  }
}

// A reading's unbalance and distortion masks follow the record's measurement configuration,
// changed between readings and back, as made afresh from it.
TEST_F(HarmMaxTickLook, EachReadingsMasksFollowTheConfiguration) {
  addDevice(kLate);
  os::DeviceConfig &r = started(kLate, [](os::DeviceConfig &) {});
  const std::uint8_t forms[] = {os::kNetz4LU, os::kNetz3LG, os::kNetz3LG, os::kNetz1L, os::kNetz4LU, os::kNetz2L};
  for (std::uint8_t form : forms) {
    SCOPED_TRACE(static_cast<int>(form));
    r.p.meas.netzform = form;
    ASSERT_GE(os::vharmmaxGetValues(r), 0);
    os::HarmMaxSample s;
    std::memcpy(&s, os::visuSample(r, 4, os::visuGetNumSamples(r, 4) - 1), sizeof s);
    EXPECT_EQ(s.unbMask, os::vharmGetUnbVisibleBitMask(r));
    EXPECT_EQ(s.verzMask, os::vharmGetVerzVisibleBitMask(r));
  }
  // The masks differ between the forms at all (else the test shows nothing).
  r.p.meas.netzform = os::kNetz4LU;
  const std::uint16_t four = os::vharmGetUnbVisibleBitMask(r);
  r.p.meas.netzform = os::kNetz1L;
  EXPECT_NE(four, os::vharmGetUnbVisibleBitMask(r));
}

} // namespace
} // namespace ostratest
