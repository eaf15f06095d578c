// The analog output control CANOUT on the I/O pages: flag transitions, limit rings, settling
// time, the plot, the quantity list, printout texts and the panel itself.
#include <qxm/builder/engine.h>
#include <qxm/io/analog.h>
#include <qxm/ostra/pages/anoutctrl.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/canout.h>
#include <qxm/ostra/panels/vanalog.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/kinddata.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

#include <cstdio>

namespace ostratest {
namespace {

using namespace qxm::ostra;
using namespace qxm::measurement;

class AnalogOutput : public Core {
protected:
  DeviceConfig *r = nullptr;
  AnoutCtrlInfo *info = nullptr;
  int panel = 0;
  void SetUp() override {
    Core::SetUp();
    for (const auto &[word, text] : std::vector<std::pair<int, const char *>>{
             {424, "linear"}, {425, "frei"}, {427, "quadratisch"}, {380, "invertiert"}, {633, "Analogausgang"}})
      hostWords()[word] = text;
    device().fullOptions(5);                             // analog outputs at positions 7-10
    const std::uint16_t fourWires[2] = {0x0004, 0x010A}; // 4LU: no U, but U1N
    device().set(2200, fourWires, sizeof fourWires);
    r = &addDevice((1 << 16) | 5);
    ASSERT_EQ(deviceGetParsData(0x10005), 0);
    ASSERT_EQ(configDisplayPanel(*r), 0);
    panel = r->ioControl[7];
    ASSERT_GT(panel, 0);
    info = AnoutCtrlGetInfoData(panel);
    ASSERT_NE(info, nullptr);
  }
  // Shows a block on the control as the I/O page does.
  void show(const AnOutPars &a) {
    AnoutCtrlSetParameterInfo(panel, a);
    AnoutCtrlSetParametersToControl(panel);
  }
  void commit(int control) { ui.commit(panel, control); }
  int value(int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  int dimmed(int control) {
    int d = -1;
    GetCtrlAttribute(panel, control, ATTR_DIMMED, &d);
    return d;
  }
  const qxui::GraphData &graph() { return *qxui::findControl(panel, CANOUT_GRAPH, nullptr)->as<qxui::GraphData>(); }
  std::vector<std::string> ringLabels(int ring) {
    int count = 0;
    GetNumListItems(panel, ring, &count);
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
      char t[32] = "";
      GetLabelFromIndex(panel, ring, i, t);
      labels.push_back(t);
    }
    return labels;
  }
  static AnOutPars block(int flags, float x0, float x1, float x2, float y0, float y1, float y2) {
    AnOutPars a = canoutDefault;
    a.curveFlags = static_cast<std::uint8_t>(flags);
    a.x[0] = x0, a.x[1] = x1, a.x[2] = x2, a.y[0] = y0, a.y[1] = y1, a.y[2] = y2;
    return a;
  }
};

TEST_F(AnalogOutput, FlagTransitionsOnCommit) {
  show(block(0, 0, 30, 100, 0, 5, 20));
  r->p.io[7].analogOut.limitSteps = 0;
  SetCtrlVal(panel, CANOUT_LOLIM, 2); // two steps below
  SetCtrlVal(panel, CANOUT_QUAD, 1);
  commit(CANOUT_QUAD);
  EXPECT_EQ(info->pars.curveFlags, 1);
  EXPECT_EQ(info->pars.x[1], 50.0f);
  EXPECT_EQ(info->pars.y[1], 10.0f);
  EXPECT_EQ(info->pars.limitSteps & 0x0F, 0); // a square curve has no lower extension
  EXPECT_EQ(dimmed(CANOUT_X1), 1);
  EXPECT_EQ(dimmed(CANOUT_Y1), 1);
  const auto &plot = graph().plots.at(0);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(plot.y[static_cast<std::size_t>(i)], plot.y[20]) << i;
  EXPECT_EQ(r->p.io[7].analogOut.curveFlags, 1); // the record took the edit

  SetCtrlVal(panel, CANOUT_QUAD, 0);
  commit(CANOUT_QUAD);
  EXPECT_EQ(info->pars.curveFlags, 4);
  EXPECT_EQ(dimmed(CANOUT_X1), 0);

  // Ticking INV keeps the points and swaps what X0 and X2 show; clearing it leaves 4.
  SetCtrlVal(panel, CANOUT_INV, 1);
  commit(CANOUT_INV);
  EXPECT_EQ(info->pars.curveFlags, 6);
  EXPECT_EQ(info->pars.x[0], 0.0f);
  float x0 = -1, x2 = -1;
  GetCtrlVal(panel, CANOUT_X0, &x0);
  GetCtrlVal(panel, CANOUT_X2, &x2);
  EXPECT_EQ(x0, 100.0f);
  EXPECT_EQ(x2, 0.0f);
  SetCtrlVal(panel, CANOUT_QUAD, 1);
  SetCtrlVal(panel, CANOUT_INV, 0);
  commit(CANOUT_INV);
  EXPECT_EQ(info->pars.curveFlags, 4);

  // A middle point of its own frees the curve; typed onto the midpoints it is linear again.
  SetCtrlVal(panel, CANOUT_X1, 20.0f);
  commit(CANOUT_X1);
  EXPECT_EQ(info->pars.curveFlags, 0);
  EXPECT_EQ(info->pars.x[1], 20.0f);
  SetCtrlVal(panel, CANOUT_X1, 50.0f);
  commit(CANOUT_X1);
  EXPECT_EQ(info->pars.curveFlags, 4);
}

TEST_F(AnalogOutput, YZeroAboveYTwoAndTheSettlingTime) {
  show(block(4, 0, 50, 100, 0, 10, 20));
  SetCtrlVal(panel, CANOUT_Y0, 25.0f);
  commit(CANOUT_Y0); // Y0 = Y2, then the check gives the output range
  EXPECT_EQ(info->pars.y[0], -20.0f);
  EXPECT_EQ(info->pars.y[1], 0.0f);
  EXPECT_EQ(info->pars.y[2], 20.0f);
  const struct { unsigned typed, stored, shown; } cases[] = {{5, 0, 20}, {70000, 59980, 60000}, {520, 500, 520}};
  for (const auto &c : cases) {
    SetCtrlVal(panel, CANOUT_FILT, c.typed);
    commit(CANOUT_FILT);
    unsigned shown = 0;
    GetCtrlVal(panel, CANOUT_FILT, &shown);
    EXPECT_EQ(info->pars.filterTime, c.stored) << c.typed;
    EXPECT_EQ(shown, c.shown) << c.typed;
  }
}

TEST_F(AnalogOutput, LimitRingsAndTheLimitedOutput) {
  AnOutPars a = block(4, 0, 50, 100, 0, 10, 20);
  a.limitSteps = 0x32;
  show(a);
  EXPECT_EQ(ringLabels(CANOUT_LOLIM), (std::vector<std::string>{"-4.0", "-3.0", "-2.0", "-1.0", "0.0"}));
  EXPECT_EQ(ringLabels(CANOUT_HILIM), (std::vector<std::string>{"20.0", "21.0", "22.0", "23.0", "24.0"}));
  EXPECT_EQ(value(CANOUT_LOLIM), 2);
  EXPECT_EQ(value(CANOUT_HILIM), 3);
  EXPECT_EQ(AnoutCtrlLimitOutValue(panel, -30.0f), -22.0f);
  EXPECT_EQ(AnoutCtrlLimitOutValue(panel, 30.0f), 23.0f);
  EXPECT_EQ(AnoutCtrlLimitOutValue(0, 30.0f), 30.0f); // no control: unchanged
  SetCtrlVal(panel, CANOUT_LOLIM, 4);
  commit(CANOUT_LOLIM);
  EXPECT_EQ(info->pars.limitSteps, 0x30);
}

// The device holds more extension steps than the rings offer (0x5F: 15 below, 5 above): the
// rings show them as items of their own, the printout states them, and a commit of another
// control and the next write of the set keep them. The check cut them to 0x44 right after
// the read, and the write sent that.
TEST_F(AnalogOutput, StepsBeyondTheRingsStayAsTheDeviceHoldsThem) {
  device().regs[2349] = static_cast<std::uint16_t>((device().regs[2349] & 0x00FF) | 0x5F00);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(r->p.io[7].analogOut.limitSteps, 0x5F);
  const AnOutPars &a = info->pars;
  EXPECT_EQ(value(CANOUT_LOLIM), 4 - 15);
  EXPECT_EQ(value(CANOUT_HILIM), 5);
  int index = -1;
  GetCtrlIndex(panel, CANOUT_HILIM, &index);
  char label[32] = "";
  GetLabelFromIndex(panel, CANOUT_HILIM, index, label);
  char end[32];
  std::snprintf(end, sizeof end, "%3.1f", static_cast<double>(a.y[2] + 5.0f));
  EXPECT_STREQ(label, end);
  char text[kParamTextCapacity];
  AnoutCtrlGetParamValue(0, 2, 0, text, a, r);
  EXPECT_STREQ(text, "-75% ... 25%");
  commit(CANOUT_FILT);
  EXPECT_EQ(info->pars.limitSteps, 0x5F);
  // The write of the set: the notebook taken, the position's block written.
  device().regs[2349] = 0;
  ASSERT_EQ(configGetParsFromPanel(*r, nullptr, 0.0f), 0);
  ASSERT_GE(cmoduleWriteData(*r, 7), 0);
  EXPECT_EQ(device().regs[2349] >> 8, 0x5F);
  // Picked from the ring, a count it offers is taken.
  SetCtrlVal(panel, CANOUT_HILIM, 2);
  commit(CANOUT_HILIM);
  EXPECT_EQ(info->pars.limitSteps, 0x2F);
}

// A block the device holds outside the rules of the check (points beyond the quantity's and the
// output's range, a square law with a lower step, settling time and trims beyond their ranges)
// goes back as it came from a write with nothing edited; an edited value is held to its rule,
// the rest stays.
TEST_F(AnalogOutput, ABlockOutsideTheRulesIsWrittenBackAsTheDeviceHoldsItUnlessEdited) {
  AnOutPars stored = block(qxm::io::kCurveSquare, -3.7e9f, 1.234567f, 3.7e9f, -31.375f, 7.654321f, 27.125f);
  stored.limitSteps = 0x21;
  stored.filterTime = 60123;
  stored.offset = -12.34567f;
  stored.gain = 88.88888f;
  static_assert(sizeof stored == 40);
  const auto load = [&] {
    std::memcpy(&device().regs[2349], &stored, sizeof stored);
    ASSERT_EQ(deviceGetParsData(0x10005), 0);
  };
  const auto write = [&] {
    std::fill_n(&device().regs[2349], 20, 0);
    EXPECT_EQ(configGetParsFromPanel(*r, nullptr, 0.0f), 0);
    EXPECT_GE(cmoduleWriteData(*r, 7), 0);
    AnOutPars held{};
    std::memcpy(&held, &device().regs[2349], sizeof held);
    return held;
  };
  load();
  AnOutPars held = write();
  EXPECT_EQ(std::memcmp(&held, &stored, sizeof held), 0)
      << "x0 " << held.x[0] << ", y0 " << held.y[0] << ", steps " << int(held.limitSteps) << ", settling "
      << held.filterTime << ", trims " << held.offset << " " << held.gain;

  // A point typed below the range is held to it; the other end, the output points, the steps,
  // the settling time and the trims stay as the device holds them.
  load();
  SetCtrlVal(panel, CANOUT_X0, -1e12);
  commit(CANOUT_X0);
  held = write();
  EXPECT_GT(held.x[0], stored.x[0]);
  EXPECT_EQ(held.x[2], stored.x[2]);
  EXPECT_EQ(held.y[0], stored.y[0]);
  EXPECT_EQ(held.y[2], stored.y[2]);
  EXPECT_EQ(held.limitSteps, stored.limitSteps);
  EXPECT_EQ(held.filterTime, stored.filterTime);
  EXPECT_EQ(held.offset, stored.offset);
  EXPECT_EQ(held.gain, stored.gain);
  // The upper steps chosen: a square law keeps no lower step.
  load();
  SetCtrlVal(panel, CANOUT_HILIM, 3);
  commit(CANOUT_HILIM);
  held = write();
  EXPECT_EQ(held.limitSteps, 0x30);
  EXPECT_EQ(held.x[0], stored.x[0]);
  EXPECT_EQ(held.gain, stored.gain);
}

TEST_F(AnalogOutput, ThePlotRunsThroughTheExtendedEnds) {
  AnOutPars a = block(4, 0, 50, 100, 4, 12, 20);
  a.limitSteps = 0x32;
  show(a);
  ASSERT_EQ(graph().plots.size(), 1u);
  const auto &plot = graph().plots[0];
  ASSERT_EQ(plot.x.size(), 141u);
  EXPECT_EQ(plot.x[0], -12.5);
  EXPECT_EQ(plot.y[0], 2.0);
  EXPECT_EQ(plot.x[20], 0.0);
  EXPECT_EQ(plot.x[120], 100.0);
  EXPECT_EQ(plot.x[140], 118.75);
  EXPECT_EQ(plot.y[140], 23.0);
  EXPECT_EQ(plot.color, 0x0000FF);

  // Equal X ends on a square curve: nothing divides by zero.
  show(block(1, 5, 5, 5, 0, 10, 20));
  for (std::size_t i = 0; i < 141; ++i)
    EXPECT_TRUE(std::isfinite(graph().plots.at(0).x[i]) && std::isfinite(graph().plots.at(0).y[i])) << i;

  // A quantity the device does not offer (U in 4LU) draws nothing.
  AnOutPars invalid = block(4, 0, 50, 100, 0, 10, 20);
  invalid.measType = 0x0100;
  show(invalid);
  EXPECT_TRUE(graph().plots.empty());
}

TEST_F(AnalogOutput, ChoosingAQuantityGivesItsDefaultCurve) {
  constexpr int kU1N = 0x0101;
  int index = -1;
  GetIndexFromValue(panel, CANOUT_MEAS, &index, kU1N);
  ASSERT_GE(index, 0);
  int first = -1;
  GetValueFromIndex(panel, CANOUT_MEAS, 0, &first);
  EXPECT_EQ(first, 0);
  index = -1;
  GetIndexFromValue(panel, CANOUT_MEAS, &index, 0x0100);
  EXPECT_EQ(index, -1); // not offered on this connection type
  SetCtrlVal(panel, CANOUT_MEAS, kU1N);
  commit(CANOUT_MEAS);
  float lo = 0, hi = 0;
  meastypeGetNennRange(ostraMeasConfig(*r), kU1N, &lo, &hi, 0);
  const AnOutPars &a = r->p.io[7].analogOut;
  EXPECT_EQ(a.measType, kU1N);
  EXPECT_EQ(a.curveFlags, 4);
  EXPECT_EQ(a.x[0], lo);
  EXPECT_EQ(a.x[2], hi);
  EXPECT_EQ(a.y[0], -20.0f);
  EXPECT_EQ(a.y[2], 20.0f);
}

TEST_F(AnalogOutput, PrintoutTextsAndTheControlsText) {
  AnOutPars a = block(6, 0, 50, 100, 0, 10, 20);
  a.limitSteps = 0x31;
  a.filterTime = 0;
  a.offset = 0.5317913f;
  a.gain = 101.125f; // half-way: the field shows 101.13
  a.y[1] = 9.997531f;
  char text[kParamTextCapacity];
  // The rows are the block's descriptor entries: the reserved word (11) has no text, the
  // trim's offset and gain follow it. The range extension as percentages of the steps (one
  // below, three above), the points and trims as their fields show them (two places, rounded
  // as the field rounds), the settling time as the box shows it (the shortest, 20 ms, for a
  // stored 0).
  const struct {
    int row;
    const char *text;
  } rows[] = {{0, ""},
              {1, "linear, invertiert"},
              {2, "-5% ... 15%"},
              {8, "10.00 mA"},
              {10, "20 ms"},
              {11, ""},
              {12, "0.53 %"},
              {13, "101.13 %"},
              {14, ""}};
  for (const auto &c : rows) {
    AnoutCtrlGetParamValue(0, c.row, 0, text, a, r);
    EXPECT_STREQ(text, c.text) << c.row;
  }
  a.curveFlags = 1;
  AnoutCtrlGetParamValue(0, 1, 0, text, a, r);
  EXPECT_STREQ(text, "quadratisch");
  a.curveFlags = 0;
  AnoutCtrlGetParamValue(0, 1, 0, text, a, r);
  EXPECT_STREQ(text, "frei");

  char io[16] = "";
  GetCtrlVal(r->ioControl[9], CANOUT_TXTIO, io);
  EXPECT_STREQ(io, "I/O 10");
}

TEST(AnalogOutputPanel, DescriptionAndCallbacks) {
  EXPECT_EQ(qxm::builder::validate(canoutPanel(), panelCallbacks()), std::vector<std::string>{});
  const int p = BuildCANOUT(0);
  ASSERT_GT(p, 0);
  int count = 0, withCallback = 0;
  GetPanelAttribute(p, ATTR_NUM_CTRLS, &count);
  EXPECT_EQ(count, 32);
  std::vector<int> without;
  for (int id = 2; id < 2 + count; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    if (cb == &cmCANOUT)
      ++withCallback;
    else
      without.push_back(id);
  }
  EXPECT_EQ(withCallback, 24);
  EXPECT_EQ(without,
            (std::vector<int>{CANOUT_DECORATION_20, CANOUT_DECORATION_19, CANOUT_DECORATION_14, CANOUT_DECORATION,
                              CANOUT_UNITY, CANOUT_LIMUNIT2, CANOUT_UNITX, CANOUT_LIMUNIT1}));
  // QUAD shows on the line of LIN and INV, right of INV's caption.
  int quadTop = 0, quadLeft = 0, invTop = 0, invLeft = 0, invLabelLeft = 0, invLabelWidth = 0, visible = 0;
  GetCtrlAttribute(p, CANOUT_QUAD, ATTR_TOP, &quadTop);
  GetCtrlAttribute(p, CANOUT_QUAD, ATTR_LEFT, &quadLeft);
  GetCtrlAttribute(p, CANOUT_QUAD, ATTR_VISIBLE, &visible);
  GetCtrlAttribute(p, CANOUT_INV, ATTR_TOP, &invTop);
  GetCtrlAttribute(p, CANOUT_INV, ATTR_LEFT, &invLeft);
  GetCtrlAttribute(p, CANOUT_INV, ATTR_LABEL_LEFT, &invLabelLeft);
  GetCtrlAttribute(p, CANOUT_INV, ATTR_LABEL_WIDTH, &invLabelWidth);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(quadTop, invTop);
  EXPECT_GT(quadLeft, invLabelLeft + invLabelWidth);
  DiscardPanel(p);
}

} // namespace
} // namespace ostratest
