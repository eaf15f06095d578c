// A tick leaves the lamps and the main graph's y axis settings that would not change: after
// every kind of step between ticks (the status, writes by other code, the user switching a row
// off and on, a start) each lamp and value field shows what the newest sample gives it, a row
// the user switched off stays off, and the y axis is set as a tick that sets it whole sets it.
#include "fixture.h"

#include <qxm/dresk/visu/visu.h>

#include <cstring>
#include <functional>
#include <string>

using namespace drtest;

namespace {

constexpr int kUnit = 5, kWhole = 6;

class DreskVisuShown : public Dresk {
protected:
  void SetUp() override {
    Dresk::SetUp();
    init();
    add(kUnit);
    add(kWhole);
    deviceSetDevice(kUnit);
    ASSERT_GT(panel(), 0);
    ASSERT_GT(panel(kWhole), 0);
    // Controllers 1, 2 and 4, behind both units.
    std::uint8_t b[66] = {3, 0, 1, 2, 4};
    for (int u : {kUnit, kWhole})
      for (int i = 0; i < 33; ++i)
        reg(u, 222 + i) = static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
    for (int a : kRows)
      status(a, 0, 0);
    status(2, 0, 0x0F00); // controller 2 reports a fault: its lamp is off
    log().clear();
  }
  static constexpr int kRows[] = {1, 2, 4};
  int panel(int unit = kUnit) { return dresk::visuPanelOf(*rec(unit)); }
  dresk::DeviceConfig &r(int unit = kUnit) { return *rec(unit); }
  void status(int a, std::uint16_t s1, std::uint16_t s2, float ist = 0) {
    const int base = 266 + 10 * (a - 1);
    if (ist == 0)
      ist = 10.0f * static_cast<float>(a) + static_cast<float>(s1 + s2 % 7);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &ist, 4);
    for (int u : {kUnit, kWhole}) {
      reg(u, base) = s1;
      reg(u, base + 1) = s2;
      reg(u, base + 2) = static_cast<std::uint16_t>(bits & 0xFFFF);
      reg(u, base + 3) = static_cast<std::uint16_t>(bits >> 16);
    }
  }
  void tick(int unit = kUnit) { dresk::do_VisuTimer(panel(unit), VISU_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  // The main graph's y axis: its scaling, the axis active and the precision.
  std::string yAxis(int unit) {
    int mode = -1, active = -1, precision = -1;
    double low = 0, high = 0;
    GetAxisScalingMode(panel(unit), VISU_GRAPH, VAL_LEFT_YAXIS, &mode, &low, &high);
    GetCtrlAttribute(panel(unit), VISU_GRAPH, ATTR_ACTIVE_YAXIS, &active);
    GetCtrlAttribute(panel(unit), VISU_GRAPH, ATTR_YPRECISION, &precision);
    return std::to_string(mode) + " " + std::to_string(low) + " .. " + std::to_string(high) + " axis " +
           std::to_string(active) + " precision " + std::to_string(precision);
  }
  void userSwitches(int a, int on) {
    SetCtrlVal(panel(), VISU_LED[a - 1], on);
    ui.commit(panel(), VISU_LED[a - 1]);
  }
  // Each row's lamp and actual value against the newest sample's, a row switched off dark.
  std::string shownAgainstSample() {
    std::string wrong;
    for (int a : kRows) {
      const int base = 266 + 10 * (a - 1);
      const std::uint16_t s1 = reg(kUnit, base), s2 = reg(kUnit, base + 1);
      const bool off = r().visu.rowEnabled[a - 1] == 0;
      int lamp = -1;
      GetCtrlVal(panel(), VISU_LED[a - 1], &lamp);
      const int expected = !off && dresk::lampOn(s1, s2) ? 1 : 0;
      if (lamp != expected)
        wrong += "lamp " + std::to_string(a) + " " + std::to_string(lamp) + "; ";
      float ist = 0;
      const std::uint32_t bits = reg(kUnit, base + 2) | static_cast<std::uint32_t>(reg(kUnit, base + 3)) << 16;
      std::memcpy(&ist, &bits, 4);
      if (number(panel(), VISU_IST[a - 1]) != static_cast<double>(ist))
        wrong += "value " + std::to_string(a) + "; ";
    }
    return wrong;
  }
};

TEST_F(DreskVisuShown, EveryTickShowsTheNewestSampleWhateverChangedTheLamps) {
  ASSERT_EQ(dresk::StartMeasure(r(), panel(), kUnit, 1), 0);
  struct Step {
    const char *what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first tick", nullptr},
      {"the same sample again", nullptr},
      {"controller 1 reports a fault", [&] { status(1, 0x0004, 0); }},
      {"the fault of controller 2 clears", [&] { status(2, 0, 0); }},
      {"both back", [&] { status(1, 0, 0), status(2, 0, 0x0F00); }},
      {"other code puts lamp 1 out and lamp 2 on",
       [&] {
         SetCtrlVal(panel(), VISU_LED[0], 0);
         SetCtrlVal(panel(), VISU_LED[1], 1);
       }},
      {"other code writes an actual value", [&] { SetCtrlVal(panel(), VISU_IST[2], -1.0); }},
      {"the user switches row 1 off", [&] { userSwitches(1, 0); }},
      {"row 1 off through another fault and back", [&] { status(1, 0x0010, 0); }},
      {"the fault goes while row 1 is off", [&] { status(1, 0, 0); }},
      {"the user switches row 1 on", [&] { userSwitches(1, 1); }},
      {"a start lights every lamp", [&] { ASSERT_EQ(dresk::StartMeasure(r(), panel(), kUnit, 1), 0); }},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.what);
    if (st.change)
      st.change();
    for (int k = 0; k < 2; ++k) {
      tick();
      EXPECT_EQ(shownAgainstSample(), "") << "tick " << k + 1;
    }
  }
}

// The second unit's graph is changed before each of its ticks, so that it sets the y axis whole
// every time and shows what the first one must show.
TEST_F(DreskVisuShown, TheYAxisIsSetAgainAfterOtherCodeChangedIt) {
  for (int u : {kUnit, kWhole})
    ASSERT_EQ(dresk::StartMeasure(r(u), panel(u), u, 1), 0);
  struct Step {
    const char *what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first ticks", nullptr},
      {"other code scales the axis itself",
       [&] { SetAxisScalingMode(panel(), VISU_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, -3.0, 3.0); }},
      {"other code turns autoscaling on",
       [&] { SetAxisScalingMode(panel(), VISU_GRAPH, VAL_LEFT_YAXIS, VAL_AUTOSCALE, 0.0, 0.0); }},
      {"other code makes the right axis active",
       [&] { SetCtrlAttribute(panel(), VISU_GRAPH, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS); }},
      {"other code sets another precision", [&] { SetCtrlAttribute(panel(), VISU_GRAPH, ATTR_YPRECISION, 3); }},
      {"a value beyond the range", [&] { status(4, 0, 0, 500.0f); }},
      {"the value back", [&] { status(4, 0, 0, 40.0f); }},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.what);
    if (st.change)
      st.change();
    for (int k = 0; k < 2; ++k) {
      tick();
      SetCtrlAttribute(panel(kWhole), VISU_GRAPH, ATTR_YPRECISION, 0);
      tick(kWhole);
      EXPECT_EQ(yAxis(kUnit), yAxis(kWhole)) << "tick " << k + 1;
    }
  }
}

} // namespace
