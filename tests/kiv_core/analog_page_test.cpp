// The analog slot pages through their page callbacks: the output page's follow-ups, its plot,
// texts and help; the input page's conversions, units, tariffs and help; the high-voltage
// page; the trim popup and its register traffic; the panels themselves.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/core/number_text.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/unit.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/pages/canin.h>
#include <qxm/kiv/pages/canout_tab.h>
#include <qxm/kiv/pages/chvin.h>
#include <qxm/kiv/pages/ring_extra.h>
#include <qxm/kiv/pages/cmodb.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/panels/ctrim.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;
using kv::KivAnInChannel;
using kv::KivAnOutChannel;

float fval(int panel, int control) {
  float v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}
int ival(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}
int dimmed(int panel, int control) {
  int d = 0;
  GetCtrlAttribute(panel, control, ATTR_DIMMED, &d);
  return d;
}
std::string text(int panel, int control) {
  std::string s;
  GetCtrlVal(panel, control, &s);
  return s;
}

class AnalogPages : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
  }
  void fit(std::vector<unsigned char> modules) { fitModules(r, std::move(modules)); }
  int page(int slot) const { return r->notebook.slot[slot]; }
};

// ---- analog output ----

class OutputPage : public AnalogPages {
protected:
  int p = 0;
  float nominal = 0; // U1N in its display unit
  void SetUp() override {
    AnalogPages::SetUp();
    p = page(0);
    ASSERT_GT(p, 0);
    KivAnOutChannel c = kv::canoutChannel(r, 0, 0);
    c.measType = 1;
    c.measOffset = 2;
    c.flags = kv::kAnoutLinear;
    c.x[0] = 0, c.x[1] = 8192, c.x[2] = 16384;
    c.y[0] = 0, c.y[1] = 8192, c.y[2] = 16384;
    c.filterMs = 100;
    kv::canoutStoreChannel(r, 0, 0, c);
    kv::canoutStoreChannel(r, 0, 1, c);
    kv::canoutSetConfigToPanel(r, 0);
    nominal = kv::canoutCalcFloatValue(r, 0, 16384, 0, nullptr);
  }
  void commit(int control) { kv::cmCANOUT(p, control, EVENT_COMMIT, nullptr, 0, 0); }
  KivAnOutChannel ch(int c = 0) const { return kv::canoutChannel(r, 0, c); }
  void store(const KivAnOutChannel &c) {
    kv::canoutStoreChannel(r, 0, 0, c);
    kv::canoutSetConfigToPanel(r, 0);
  }
  static std::vector<int> xs(const KivAnOutChannel &c) { return {c.x[0], c.x[1], c.x[2]}; }
  static std::vector<int> ys(const KivAnOutChannel &c) { return {c.y[0], c.y[1], c.y[2]}; }
  const qxui::GraphData *graph(int control) const {
    return qxui::findControl(p, control, nullptr)->as<qxui::GraphData>();
  }
};

TEST_F(OutputPage, SettlingTimeInSecondsToMilliseconds) {
  const struct {
    float seconds;
    int ms;
  } cases[] = {{0.29f, 289}, {70.0f, 60000}, {0.004f, 10}, {1.5f, 1500}, {-3.0f, 10}};
  for (const auto &k : cases) {
    SetCtrlVal(p, CANOUT_FILT1, k.seconds);
    commit(CANOUT_FILT1);
    EXPECT_EQ(ch().filterMs, k.ms) << k.seconds;
    EXPECT_FLOAT_EQ(fval(p, CANOUT_FILT1), k.ms / 1000.0f);
  }
}

TEST_F(OutputPage, AnUnchangedSettlingTimeKeepsItsWord) {
  for (int ms : {290, 700, 59999}) {
    KivAnOutChannel c = ch();
    c.filterMs = static_cast<std::uint16_t>(ms);
    store(c);
    commit(CANOUT_DESCR1);
    EXPECT_EQ(ch().filterMs, ms);
  }
}

TEST_F(OutputPage, AnOuterOutputPointStopsAtTheOther) {
  KivAnOutChannel c = ch();
  c.flags = 0;
  c.y[1] = 4096, c.y[2] = 8192; // 10 mA
  store(c);
  SetCtrlVal(p, CANOUT_Y10, 15.0f);
  commit(CANOUT_Y10);
  EXPECT_EQ(ch().y[0], 8192);
  EXPECT_EQ(ch().y[2], 8192);
  EXPECT_FLOAT_EQ(fval(p, CANOUT_Y10), 10.0f);
  EXPECT_FLOAT_EQ(fval(p, CANOUT_Y12), 10.0f);
  SetCtrlVal(p, CANOUT_Y10, 4.0f);
  commit(CANOUT_Y10);
  SetCtrlVal(p, CANOUT_Y12, 2.0f);
  commit(CANOUT_Y12);
  EXPECT_EQ(ch().y[0], 3277);
  EXPECT_EQ(ch().y[2], 3277);
}

TEST_F(OutputPage, ANewQuantityBringsItsDefaultCharacteristic) {
  KivAnOutChannel c = ch();
  c.flags = kv::kAnoutInverse | 0x2200;
  c.x[0] = 16000, c.x[1] = 100, c.x[2] = 50;
  c.y[0] = 100, c.y[1] = 200, c.y[2] = 300;
  store(c);
  const KivAnOutChannel other = ch(1);
  SetCtrlVal(p, CANOUT_MEAS1, 1018); // I1 (no negative values)
  commit(CANOUT_MEAS1);
  EXPECT_EQ(ch().measOffset, 18);
  EXPECT_EQ(xs(ch()), (std::vector<int>{0, 8192, 16384}));
  EXPECT_EQ(ys(ch()), (std::vector<int>{0, 8192, 16384}));
  EXPECT_EQ(ch().flags, kv::kAnoutLinear);
  EXPECT_EQ(std::memcmp(&other, &r->p.io[0].channels[20], sizeof other), 0);
}

TEST_F(OutputPage, CurveBoxesAndTheMiddlePoint) {
  // The square law: linear off, the middle point dimmed on the midpoints, no lower steps.
  KivAnOutChannel c = ch();
  c.flags = kv::kAnoutLinear | 0x0200;
  store(c);
  SetCtrlVal(p, CANOUT_QUAD1, 1);
  commit(CANOUT_QUAD1);
  EXPECT_EQ(ch().flags & 0x0F07, kv::kAnoutSquare);
  EXPECT_EQ(ival(p, CANOUT_LIN1), 0);
  EXPECT_EQ(dimmed(p, CANOUT_X11), 1);
  EXPECT_EQ(dimmed(p, CANOUT_Y11), 1);
  EXPECT_EQ(ival(p, CANOUT_LOLIM1), 4);
  EXPECT_EQ(ch().x[1], 8192);
  // Off again: the middle point is on the midpoints, so the curve is linear.
  SetCtrlVal(p, CANOUT_QUAD1, 0);
  commit(CANOUT_QUAD1);
  EXPECT_EQ(ival(p, CANOUT_LIN1), 1);
  EXPECT_EQ(dimmed(p, CANOUT_X11), 0);
  // Linear off with the middle point on the midpoints: on again after the commit.
  SetCtrlVal(p, CANOUT_LIN1, 0);
  commit(CANOUT_LIN1);
  EXPECT_EQ(ival(p, CANOUT_LIN1), 1);
  // A middle point off the midpoints: linear off; back on them: on.
  SetCtrlVal(p, CANOUT_X11, kv::canoutCalcFloatValue(r, 0, 3000, 0, nullptr));
  commit(CANOUT_X11);
  EXPECT_EQ(ch().x[1], 3000);
  EXPECT_EQ(ival(p, CANOUT_LIN1), 0);
  SetCtrlVal(p, CANOUT_X11, kv::canoutCalcFloatValue(r, 0, 8192, 0, nullptr));
  commit(CANOUT_X11);
  EXPECT_EQ(ival(p, CANOUT_LIN1), 1);
  // Inverse: the x points mirrored; X0 shows the nominal value, X2 0.
  SetCtrlVal(p, CANOUT_INV1, 1);
  commit(CANOUT_INV1);
  EXPECT_EQ(xs(ch()), (std::vector<int>{16384, 8192, 0}));
  EXPECT_FLOAT_EQ(fval(p, CANOUT_X10), nominal);
  EXPECT_FLOAT_EQ(fval(p, CANOUT_X12), 0.0f);
}

// The limitation rings' steps follow the output's end points and the module's range: a page shown
// again after either changed lists what a page shown for the first time lists.
TEST_F(OutputPage, TheLimitStepsFollowTheEndPointsAndTheRange) {
  const auto items = [](int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    Strings out;
    for (int i = 0; i < n; ++i) {
      int v = 0;
      std::string label;
      GetValueFromIndex(panel, ring, i, &v);
      GetLabelFromIndex(panel, ring, i, &label);
      out.push_back(std::to_string(v) + " " + label);
    }
    return out;
  };
  const struct {
    const char *what;
    int y0, y2;
    std::uint8_t module; // slot 1's module byte: the range in the high nibble
  } cases[] = {{"as set up", 0, 16384, 0x41},
               {"upper end at half", 0, 8192, 0x41},
               {"lower end raised", 4096, 8192, 0x41},
               {"another range", 4096, 8192, 0x31},
               {"back as set up", 0, 16384, 0x41}};
  int next = 0x20005;
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    KivAnOutChannel c = ch();
    c.y[0] = static_cast<std::int16_t>(k.y0), c.y[2] = static_cast<std::int16_t>(k.y2);
    r->p.ident.moduleType[0] = k.module;
    store(c);
    // A device whose page shows this channel for the first time.
    kv::DeviceConfig &fresh = addDevice(next);
    next += 0x10000;
    std::memcpy(static_cast<void *>(&fresh.p.ident), &r->p.ident, sizeof r->p.ident);
    std::memcpy(fresh.p.io[0].channels, r->p.io[0].channels, sizeof r->p.io[0].channels);
    const int other = fresh.notebook.slot[0];
    ASSERT_GT(other, 0);
    kv::kivRingForgetFills(other);
    kv::canoutSetConfigToPanel(&fresh, 0);
    EXPECT_EQ(items(p, CANOUT_LOLIM1), items(other, CANOUT_LOLIM1));
    EXPECT_EQ(items(p, CANOUT_HILIM1), items(other, CANOUT_HILIM1));
    EXPECT_EQ(ival(p, CANOUT_LOLIM1), ival(other, CANOUT_LOLIM1));
  }
}

// The lower limitation ring lists only the steps that stay inside the output's range (none
// below 0 mA for a 0-20 mA output starting at 0). Steps beyond them, held by a device, a file
// or another module's words after a kind change, are shown as they are and survive taking the
// page back; a step the ring lists drops the extra item again.
TEST_F(OutputPage, LowerStepsTheRingDoesNotListSurviveTheTakeBack) {
  for (const int steps : {1, 4}) {
    SCOPED_TRACE(steps);
    KivAnOutChannel c = ch();
    c.flags = static_cast<std::uint16_t>(kv::kAnoutLinear | steps << 8);
    store(c);
    EXPECT_EQ(ival(p, CANOUT_LOLIM1), 4 - steps);
    kv::canoutGetConfigFromPanel(r, -1, 0);
    EXPECT_EQ(kv::anoutLowSteps(ch()), steps);
    int items = 0;
    GetNumListItems(p, CANOUT_LOLIM1, &items);
    EXPECT_EQ(items, 2); // 0 % and the held steps
  }
  KivAnOutChannel c = ch();
  c.flags = kv::kAnoutLinear;
  store(c);
  int items = 0;
  GetNumListItems(p, CANOUT_LOLIM1, &items);
  EXPECT_EQ(items, 1);
  EXPECT_EQ(ival(p, CANOUT_LOLIM1), 4);
}

// More steps than the rings offer (7 below, 6 above, as a device or a file may hold): both
// rings show them as items of their own, the printout states them, and the page's take and
// the check keep them. They came back as 4 each.
TEST_F(OutputPage, StepsBeyondTheRingsSurviveTheTakeBackAndTheCheck) {
  KivAnOutChannel c = ch();
  c.flags = static_cast<std::uint16_t>(kv::kAnoutLinear | 7 << 8 | 6 << 12);
  store(c);
  EXPECT_EQ(ival(p, CANOUT_LOLIM1), 4 - 7);
  EXPECT_EQ(ival(p, CANOUT_HILIM1), 6);
  kv::canoutGetConfigFromPanel(r, -1, 0);
  kv::canoutCheckLimits(r, -1);
  EXPECT_EQ(kv::anoutLowSteps(ch()), 7);
  EXPECT_EQ(kv::anoutHighSteps(ch()), 6);
  char text[kv::kAnalogTextSize];
  EXPECT_NE(std::string(kv::canoutGetCurve(ch(), text)).find("-35% ... 30%"), std::string::npos) << text;
}

// A channel the device holds outside the rules (a point below its quantity's range, an output
// point above the module's, a square law with a lower step, a settling time below 10 ms) goes
// back as it came from a write with nothing edited, an edit of the other channel included; an
// edited value is held to its rule, the rest stays.
TEST_F(OutputPage, AChannelOutsideTheRulesIsWrittenBackAsTheDeviceHoldsItUnlessEdited) {
  KivAnOutChannel stored = ch(); // U1N: no value below 0
  stored.flags = static_cast<std::uint16_t>(kv::kAnoutSquare | 1 << 8 | 2 << 12);
  stored.x[0] = -1234, stored.x[1] = 5678, stored.x[2] = 16001;
  stored.y[0] = 3277, stored.y[1] = 9001, stored.y[2] = 17011;
  stored.filterMs = 7;
  const auto read = [&] {
    std::memcpy(&device().reg(2420), &stored, sizeof stored);
    ASSERT_GE(kv::moduleReadData(r), 0);
    kv::canoutSetConfigToPanel(r, 0);
  };
  const auto written = [&] {
    std::fill_n(&device().reg(2420), 10, 0);
    kv::moduleGetConfigFromPanel(r, -1, 0);
    EXPECT_GE(kv::moduleWriteData(r), 0);
    KivAnOutChannel held{};
    std::memcpy(&held, &device().reg(2420), sizeof held);
    return held;
  };
  const auto text = [](const KivAnOutChannel &c) {
    char t[160];
    std::snprintf(t, sizeof t, "flags %#x x %d %d %d y %d %d %d filter %d", c.flags, c.x[0], c.x[1], c.x[2], c.y[0],
                  c.y[1], c.y[2], c.filterMs);
    return std::string(t);
  };
  read();
  EXPECT_EQ(text(written()), text(stored)) << "nothing edited";
  read();
  commit(CANOUT_FILT2);
  EXPECT_EQ(text(written()), text(stored)) << "the other channel's settling time committed";

  read();
  SetCtrlVal(p, CANOUT_X10, -nominal);
  commit(CANOUT_X10);
  KivAnOutChannel held = written();
  EXPECT_EQ(held.x[0], 0) << "typed below the range";
  EXPECT_EQ(held.x[2], stored.x[2]);
  EXPECT_EQ(held.y[0], stored.y[0]);
  EXPECT_EQ(held.y[2], stored.y[2]);
  EXPECT_EQ(held.flags, stored.flags);
  EXPECT_EQ(held.filterMs, stored.filterMs);
  read();
  SetCtrlVal(p, CANOUT_HILIM1, 3);
  commit(CANOUT_HILIM1);
  held = written();
  EXPECT_EQ(held.flags, kv::kAnoutSquare | 3 << 12) << "a square law keeps no lower step";
  EXPECT_EQ(held.x[0], stored.x[0]);
  EXPECT_EQ(held.y[2], stored.y[2]);
  read();
  SetCtrlVal(p, CANOUT_FILT1, 0.005f);
  commit(CANOUT_FILT1);
  held = written();
  EXPECT_EQ(held.filterMs, 10);
  EXPECT_EQ(held.x[0], stored.x[0]);
}

TEST_F(OutputPage, TakingAllPagesRunsNoFollowUp) {
  SetCtrlVal(p, CANOUT_QUAD1, 1); // linear stays ticked beside it
  kv::canoutGetConfigFromPanel(r, -1, 0);
  EXPECT_EQ(ch().flags & 7, kv::kAnoutSquare | kv::kAnoutLinear);
  // The points are read from their controls (no quantity change replaces them).
  SetCtrlVal(p, CANOUT_QUAD1, 0);
  SetCtrlVal(p, CANOUT_X12, nominal / 2);
  kv::canoutGetConfigFromPanel(r, -1, 0);
  EXPECT_EQ(ch().x[2], 8192);
}

TEST_F(OutputPage, ThePlotRunsToTheLimitationEnds) {
  KivAnOutChannel c = ch();
  c.flags = 0x1000; // one step above, no curve flags
  store(c);
  const qxui::GraphData *g = graph(CANOUT_GRAPH1);
  ASSERT_EQ(g->plots.size(), 1u);
  const qxui::GraphPlot &plot = g->plots[0];
  ASSERT_EQ(plot.y.size(), 141u);
  EXPECT_NEAR(plot.y[140], 17203 / 16384.0 * 20.0, 1e-4);
  EXPECT_NEAR(plot.x[140], 1.05 * nominal, 1e-3 * nominal);
  EXPECT_NEAR(plot.y[70], 10.0, 1e-5);
  EXPECT_EQ(plot.color, 0x0000FF);
  // Without steps the plot ends at point 2.
  c.flags = 0;
  store(c);
  EXPECT_NEAR(graph(CANOUT_GRAPH1)->plots[0].x[140], nominal, 1e-3 * nominal);
  // The square law with equal outer outputs: the output stays there.
  c.flags = kv::kAnoutSquare;
  c.y[0] = c.y[1] = c.y[2] = 8192;
  store(c);
  for (int i : {0, 30, 100, 140})
    EXPECT_NEAR(graph(CANOUT_GRAPH1)->plots[0].y[i], 10.0, 1e-5) << i;
  // No quantity: an empty graph.
  c.measType = c.measOffset = 0;
  store(c);
  EXPECT_TRUE(graph(CANOUT_GRAPH1)->plots.empty());
}

TEST_F(OutputPage, ParameterTextsHelpAndWords) {
  KivAnOutChannel c = ch();
  c.filterMs = 250;
  kv::canoutStoreChannel(r, 0, 0, c);
  c.filterMs = 1000;
  kv::canoutStoreChannel(r, 0, 1, c);
  char t[kv::kAnalogTextSize];
  const struct {
    int index;
    const char *text;
  } cases[] = {{10, "0.25 s"}, {20, "1.00 s"}, {0, ""}, {3, ""}, {13, ""}, {21, ""}, {-1, ""}, {2, "U1N"}};
  for (const auto &k : cases) {
    kv::canoutGetParamValue(r, 0, k.index, 0, t);
    EXPECT_STREQ(t, k.text) << k.index;
  }
  kv::canoutGetParamValue(r, 0, 9, 0, t);
  EXPECT_STREQ(t, "20.00 mA"); // a point prints as its field shows it, then its unit
  // Help: every control that reports to the page's callback has a topic.
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  for (const qxm::builder::ControlSpec &spec : kv::canoutPanel().controls) {
    bool reports = false;
    for (const qxm::builder::Op &op : spec.ops)
      if (op.code == ATTR_CALLBACK_FUNCTION_POINTER && std::holds_alternative<qxm::builder::CallbackRef>(op.value))
        reports = true;
    EXPECT_EQ(kv::canoutHelp(EVENT_RIGHT_CLICK, 0, 0, qxm::builder::controlId(kv::canoutPanel(), spec.name)) != 0,
              reports)
        << spec.name;
  }
  helpId = 0;
  const float kept = ch(1).x[1];
  kv::cmCANOUT(p, CANOUT_X21, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  ui.advance(0.1);
  EXPECT_EQ(helpId, 1527);
  EXPECT_EQ(ch(1).x[1], kept);
  EXPECT_EQ(kv::canoutHelp(EVENT_RIGHT_CLICK, 0, 0, CANOUT_UNITX1), 0);
  // Words: the labels of the curve boxes; the channel numbers stay.
  hostWords()[424] = "linear (en)";
  hostWords()[380] = "inverted";
  for (int w : {633, 545, 239, 2300, 656, 427})
    hostWords()[w] = "w" + std::to_string(w);
  kv::canoutUpdateLanguage(r, -1);
  std::string label;
  GetCtrlAttribute(p, CANOUT_LIN1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "linear (en)");
  GetCtrlAttribute(p, CANOUT_INV2, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "inverted");
  EXPECT_EQ(text(p, CANOUT_TEXTMSG_33), "C1");
  EXPECT_EQ(text(p, CANOUT_TAB2), "w2300");
}

// ---- analog input ----

class InputPage : public AnalogPages {
protected:
  int p = 0;
  void SetUp() override {
    AnalogPages::SetUp();
    p = page(1);
    ASSERT_GT(p, 0);
    kv::caninSetConfigToPanel(r, 1);
  }
  void commit(int control, int slot = 1) { kv::cmCANIN(page(slot), control, EVENT_COMMIT, nullptr, 0, 0); }
  KivAnInChannel ch(int c = 0, int slot = 1) const { return kv::caninChannel(r, slot, c); }
  void store(const KivAnInChannel &c, int slot = 1, int channel = 0) {
    kv::caninStoreChannel(r, slot, channel, c);
    kv::caninSetConfigToPanel(r, slot);
  }
};

TEST_F(InputPage, TrimAndSettlingEntriesToTheirWords) {
  const struct {
    int control;
    float entry;
    int word;
    float shown;
  } cases[] = {
      {CANIN_GAIN1, 200, 18022, 109.9976f},
      {CANIN_GAIN1, 150, 18022, 109.9976f},
      {CANIN_GAIN1, 100, 16384, 100},
      // A field that holds no number keeps the word.
      {CANIN_GAIN1, std::nanf(""), 16384, 100},
      {CANIN_GAIN1, 89, 14745, 89.99634f},
      {CANIN_OFS1, -10, -1637, -9.99146f},
      {CANIN_OFS1, 10, 1638, 9.99756f},
      {CANIN_OFS1, std::nanf(""), 1638, 9.99756f},
      {CANIN_OFS1, -15, -1638, -9.99756f},
      {CANIN_FILT1, 0.01f, 25, 0.025f},
      {CANIN_FILT1, 70, 30000, 30},
      {CANIN_FILT1, 0.7f, 699, 0.699f},
  };
  for (const auto &k : cases) {
    SetCtrlVal(p, k.control, k.entry);
    commit(k.control);
    const KivAnInChannel c = ch();
    const int word = k.control == CANIN_GAIN1 ? c.gain : k.control == CANIN_OFS1 ? c.offset : c.filterMs;
    EXPECT_EQ(word, k.word) << k.control << " " << k.entry;
    EXPECT_NEAR(fval(p, k.control), k.shown, 1e-3) << k.control << " " << k.entry;
  }
}

// Words shown and taken back unchanged (a loaded file, another field edited) stay as they
// were, although the conversions of typed values truncate.
TEST_F(InputPage, UnchangedFieldsKeepTheirWords) {
  const struct {
    int filterMs, gain, offset;
    float y0, y1;
  } cases[] = {
      {415, 16383, -99, 0.0f, 1234.567f}, {700, 14745, -1638, -3.3f, 7.1e-4f}, {29999, 18022, 1637, 1e14f, 2e15f}};
  for (const auto &k : cases) {
    KivAnInChannel c = ch();
    c.filterMs = static_cast<std::uint16_t>(k.filterMs);
    c.gain = static_cast<std::int16_t>(k.gain);
    c.offset = static_cast<std::int16_t>(k.offset);
    c.y[0] = k.y0;
    c.y[1] = k.y1;
    store(c);
    kv::caninGetConfigFromPanel(r, -1, 1);
    commit(CANIN_DESCR1);
    const KivAnInChannel back = ch();
    EXPECT_EQ(back.filterMs, k.filterMs);
    EXPECT_EQ(back.gain, k.gain);
    EXPECT_EQ(back.offset, k.offset);
    EXPECT_EQ(back.y[0], k.y0);
    EXPECT_EQ(back.y[1], k.y1);
  }
}

TEST_F(InputPage, InputPointsByHardware) {
  // Unipolar: -2 mA becomes 0; falling points collapse onto the upper one.
  SetCtrlVal(p, CANIN_X10, -2.0f);
  commit(CANIN_X10);
  EXPECT_EQ(ch().x[0], 0);
  SetCtrlVal(p, CANIN_X10, 15.0f);
  SetCtrlVal(p, CANIN_X12, 5.0f);
  commit(CANIN_X12);
  EXPECT_EQ(ch().x[0], 4096);
  EXPECT_EQ(ch().x[1], 4096);
  EXPECT_FLOAT_EQ(kv::caninPhysToInteger(r, 1, 0, 0.0f), kv::caninPhysToInteger(r, 1, 0, 20.0f));
  // Bipolar: -2 mA stays, as -1638 counts.
  fit({0x41, 0x4A, 0x43, 0x44});
  p = page(1);
  kv::caninSetConfigToPanel(r, 1);
  SetCtrlVal(p, CANIN_X10, -2.0f);
  commit(CANIN_X10);
  EXPECT_EQ(ch().x[0], -1638);
}

TEST_F(InputPage, PhysicalValuesWithOnePrefix) {
  KivAnInChannel c = ch();
  c.unitCode = 38; // W
  c.y[0] = 0.0f;
  c.y[1] = 2500.0f;
  store(c);
  EXPECT_FLOAT_EQ(fval(p, CANIN_Y10), 0.0f);
  EXPECT_FLOAT_EQ(fval(p, CANIN_Y12), 2.5f);
  EXPECT_EQ(ival(p, CANIN_V1), 3);
  std::string caption;
  GetCtrlAttribute(p, CANIN_UNIT1, ATTR_LABEL_TEXT, &caption);
  EXPECT_EQ(caption, "W");
  commit(CANIN_DESCR1);
  EXPECT_FLOAT_EQ(ch().y[0], 0.0f);
  EXPECT_FLOAT_EQ(ch().y[1], 2500.0f);
  // Another prefix: the number stays, the value follows; the page is not redrawn.
  SetCtrlVal(p, CANIN_V1, 4);
  commit(CANIN_V1);
  EXPECT_FLOAT_EQ(ch().y[1], 2.5e6f);
  EXPECT_FLOAT_EQ(fval(p, CANIN_Y12), 2.5f);
  // Both 0: no prefix.
  c.y[1] = 0.0f;
  store(c);
  EXPECT_EQ(ival(p, CANIN_V1), 0);
  // 10^15 and more: shown in T (the ring has no P) and read back unchanged.
  c.y[1] = 2e15f;
  c.y[0] = -1e14f;
  store(c);
  EXPECT_EQ(ival(p, CANIN_V1), 6);
  EXPECT_FLOAT_EQ(fval(p, CANIN_Y12), 2000.0f);
  EXPECT_FLOAT_EQ(fval(p, CANIN_Y10), -100.0f);
  commit(CANIN_DESCR1);
  EXPECT_FLOAT_EQ(ch().y[1], 2e15f);
  EXPECT_FLOAT_EQ(ch().y[0], -1e14f);
}

TEST_F(InputPage, TheUnitMenuChoosesTheChannelsUnit) {
  KivAnInChannel c = ch(1);
  c.unitCode = 1 | 0x1800; // a file's unit with prefix bits: kept until the page is taken
  store(c, 1, 1);
  ui.script().choosePopupMenuItem(qxm::framework::unitMenuItemOf(33));
  commit(CANIN_UNIT2);
  EXPECT_EQ(ch(1).unitCode, 33);
  std::string caption;
  GetCtrlAttribute(p, CANIN_UNIT2, ATTR_LABEL_TEXT, &caption);
  EXPECT_EQ(caption, "Hz");
  // A menu closed without a choice leaves the unit.
  ui.script().dismissPopupMenu();
  commit(CANIN_UNIT2);
  EXPECT_EQ(ch(1).unitCode, 33);
  // The device removed while the menu is open: the page does nothing more.
  ui.script().act([](qxui::test::Driver &) { deviceRemoveDevice(5); }).dismissPopupMenu();
  kv::cmCANIN(p, CANIN_UNIT2, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(kv::kivTable().count(), 0);
}

// A unit picked after the device went while the menu waited reaches no record (it was written
// into the freed one).
TEST_F(InputPage, AUnitPickedAfterTheDeviceWentReachesNoRecord) {
  ui.script()
      .act([](qxui::test::Driver &) { deviceRemoveDevice(5); })
      .choosePopupMenuItem(qxm::framework::unitMenuItemOf(33));
  kv::cmCANIN(p, CANIN_UNIT2, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(kv::kivTable().count(), 0);
}

TEST_F(InputPage, ConversionsBetweenPhysicalValuesAndCounts) {
  KivAnInChannel c = ch();
  c.x[0] = 0, c.x[1] = 16384; // 0-20 mA
  c.y[0] = 0.0f, c.y[1] = 100.0f;
  kv::caninStoreChannel(r, 1, 0, c);
  EXPECT_FLOAT_EQ(kv::caninPhysToInteger(r, 1, 0, 50.0f), 8192.5f);
  EXPECT_FLOAT_EQ(kv::caninPhysToInteger(r, 1, 0, -10.0f), -1638.9f);
  EXPECT_FLOAT_EQ(kv::caninIntegerToPhys(r, 1, 0, 8192.0f), 50.0f);
  EXPECT_FLOAT_EQ(kv::caninGetEndValue(r, 1, 0), 100.0f);
  // No scale: equal y points, equal x points, another module kind, a range of 0.
  c.y[1] = 0.0f;
  kv::caninStoreChannel(r, 1, 0, c);
  EXPECT_FLOAT_EQ(kv::caninPhysToInteger(r, 1, 0, 50.0f), 0.0f);
  EXPECT_FLOAT_EQ(kv::caninIntegerToPhys(r, 1, 0, 8192.0f), 0.0f);
  c.y[1] = 100.0f;
  c.x[0] = c.x[1] = 8192;
  kv::caninStoreChannel(r, 1, 0, c);
  EXPECT_FLOAT_EQ(kv::caninIntegerToPhys(r, 1, 0, 8192.0f), 0.0f);
  EXPECT_FLOAT_EQ(kv::caninPhysToInteger(r, 0, 0, 50.0f), 0.0f);
  EXPECT_FLOAT_EQ(kv::caninGetEndValue(r, 0, 0), 0.0f);
  r->p.ident.moduleType[1] = 0xF2;
  EXPECT_FLOAT_EQ(kv::caninPhysToInteger(r, 1, 0, 50.0f), 0.0f);
}

TEST_F(InputPage, TariffBitsDescriptionsTextsAndHelp) {
  fit({0x41, 0x44, 0x42, 0x43});
  p = page(2);
  r->p.meters.tariffMask = 1u << 8;
  kv::caninSetConfigToPanel(r, 2);
  SetCtrlVal(p, CANIN_TARIFF1, 1);
  commit(CANIN_TARIFF1, 2);
  EXPECT_EQ(r->p.meters.tariffMask & 0x1C0, 1u << 6);
  const std::string typed(200, 'd');
  SetCtrlVal(p, CANIN_DESCR1, typed.c_str());
  commit(CANIN_DESCR1, 2);
  EXPECT_EQ(std::string(r->p.io[2].descr[0]), std::string(19, 'd'));
  EXPECT_EQ(text(p, CANIN_DESCR1), std::string(19, 'd'));
  KivAnInChannel c = ch(1, 2);
  c.unitCode = 29 | 0x1800; // kV: the prefix bits are the prefix ring's, the button shows "V"
  kv::caninStoreChannel(r, 2, 1, c);
  kv::caninSetConfigToPanel(r, 2);
  char t[kv::kAnalogTextSize];
  kv::caninGetParamValue(r, 2, 9, 0, t);
  char button[64] = "";
  GetCtrlAttribute(p, CANIN_UNIT2, ATTR_LABEL_TEXT, button);
  EXPECT_STREQ(t, button);
  EXPECT_STREQ(button, "V");
  kv::caninGetParamValue(r, 2, 10, 0, t);
  EXPECT_STREQ(t, "100.00 %");
  kv::caninGetParamValue(r, 2, 17, 0, t);
  EXPECT_STREQ(t, "");
  kv::caninGetParamValue(r, 2, 13, 0, t);
  EXPECT_STREQ(t, "20.00 mA");
  c.filterMs = 25;
  kv::caninStoreChannel(r, 2, 1, c);
  kv::caninGetParamValue(r, 2, 16, 0, t);
  EXPECT_STREQ(t, "0.025 s"); // the filter time as its field shows it (seconds, three places)
  const struct {
    int control, id;
  } help[] = {{CANIN_STRPHYS1, 1533},  {CANIN_STRPHYS2, 1534}, {CANIN_STRTRIM1, 1535}, {CANIN_STRTRIM2, 1536},
              {CANIN_STRINP2_2, 1530}, {CANIN_V2, 1533},       {CANIN_TARIFF1, 0},     {CANIN_MA, 0}};
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  for (const auto &h : help) {
    helpId = 0;
    EXPECT_EQ(kv::caninHelp(EVENT_RIGHT_CLICK, 0, 0, h.control) != 0, h.id != 0) << h.control;
    ui.advance(0.1);
    EXPECT_EQ(helpId, h.id) << h.control;
  }
}

// ---- high-voltage input ----

class HvPage : public AnalogPages {
protected:
  int p = 0;
  void SetUp() override {
    AnalogPages::SetUp();
    fit({0x41, 0x42, 0x43, 0x45});
    p = page(3);
    ASSERT_GT(p, 0);
  }
  kv::KivHvInChannel ch() const { return kv::chvinChannel(r, 3); }
  void commit(int control) { kv::cmCHVIN(p, control, EVENT_COMMIT, nullptr, 0, 0); }
};

TEST_F(HvPage, FrequencyEntriesAndTheStatusBit) {
  const struct {
    float hz;
    int word;
  } cases[] = {{70, 6500}, {40, 4500}, {700, 6500}, {-5, 4500}, {50.01f, 5000}, {59.99f, 5999}};
  r->p.clock.syncSource = kv::kSyncHvModule;
  for (const auto &k : cases) {
    SetCtrlVal(p, CHVIN_NETZ, k.hz);
    commit(CHVIN_NETZ);
    EXPECT_EQ(ch().frequency, k.word) << k.hz;
    EXPECT_FLOAT_EQ(fval(p, CHVIN_NETZ), k.word / 100.0f);
  }
  // Synchronised from the module: the field enabled, the input word the debounce alone.
  SetCtrlVal(p, CHVIN_LEN1, static_cast<unsigned char>(2));
  commit(CHVIN_LEN1);
  EXPECT_EQ(ch().input, 2);
  EXPECT_EQ(dimmed(p, CHVIN_NETZ), 0);
  // Any other source: dimmed, the status bit set.
  r->p.clock.syncSource = 0;
  commit(CHVIN_LEN1);
  EXPECT_EQ(ch().input, 0x0102);
  EXPECT_EQ(dimmed(p, CHVIN_NETZ), 1);
  // The clock's change of source follows through the page's dimming.
  r->p.clock.syncSource = kv::kSyncHvModule;
  kv::chvinVisibleControls(r, -1);
  EXPECT_EQ(ch().input, 0x0002);
  EXPECT_EQ(dimmed(p, CHVIN_NETZ), 0);
}

// A frequency the device holds in hundredths of a hertz that a float in hertz does not give
// back (50.03 Hz is 50.0299988) stays as held when the debounce is edited: the take made it
// 50.02 Hz.
TEST_F(HvPage, AFrequencyNobodyEditedKeepsItsWord) {
  r->p.clock.syncSource = kv::kSyncHvModule;
  for (int word : {5003, 4999, 6007}) {
    SCOPED_TRACE(word);
    kv::KivHvInChannel c = ch();
    c.frequency = static_cast<std::uint16_t>(word);
    kv::chvinStoreChannel(r, 3, c);
    kv::chvinSetConfigToPanel(r, 3);
    SetCtrlVal(p, CHVIN_LEN1, static_cast<unsigned char>(3));
    commit(CHVIN_LEN1);
    EXPECT_EQ(ch().input & 0xFF, 3);
    EXPECT_EQ(ch().frequency, word);
  }
}

TEST_F(HvPage, BlockReadLimitsAndTexts) {
  // Bytes 0-13 of the block; 14-39 are not the page's.
  char block[kv::kSlotBlockBytes];
  for (int i = 0; i < kv::kSlotBlockBytes; ++i)
    block[i] = static_cast<char>(0x50 + i);
  const std::uint16_t zero = 0, debounce = 255;
  std::memcpy(block + 12, &zero, 2);
  std::memcpy(block + 10, &debounce, 2);
  kv::chvinGetParsFromBuffer(r->p.io[3].channels, block);
  EXPECT_EQ(ch().frequency, 0); // a file's block is taken unchanged
  char out[kv::kSlotBlockBytes];
  std::memcpy(out, block, sizeof out);
  std::memset(out, 0, 14);
  kv::chvinSetParsToBuffer(r->p.io[3].channels, out);
  EXPECT_EQ(std::memcmp(out, block, sizeof out), 0);
  kv::chvinSetConfigToPanel(r, 3);
  EXPECT_FLOAT_EQ(fval(p, CHVIN_NETZ), 0.0f);
  kv::chvinCheckLimits(r, -1); // after a device read
  EXPECT_EQ(ch().frequency, 4500);
  EXPECT_EQ(ch().input, 0x01FF);
  hostWords()[534] = "Perioden";
  char t[kv::kAnalogTextSize];
  kv::chvinGetParamValue(r, 3, 4, 0, t);
  EXPECT_STREQ(t, "255 Perioden");
  kv::KivHvInChannel c = ch();
  c.frequency = 6137;
  kv::chvinStoreChannel(r, 3, c);
  kv::chvinSetConfigToPanel(r, 3);
  kv::chvinGetParamValue(r, 3, 5, 0, t);
  int places = 0;
  GetCtrlAttribute(p, CHVIN_NETZ, ATTR_PRECISION, &places);
  char label[64] = "";
  GetCtrlAttribute(p, CHVIN_NETZ, ATTR_LABEL_TEXT, label);
  // As the field shows it, with the unit beside it and no padding.
  EXPECT_EQ(std::string(t), qxm::core::shownNumberText(fval(p, CHVIN_NETZ), places) + " " + label);
  EXPECT_STREQ(t, "61.37 Hz");
  for (int i : {0, 1, 2, 3, 6}) {
    kv::chvinGetParamValue(r, 3, i, 0, t);
    EXPECT_STREQ(t, "") << i;
  }
  // Taking the page clears the reserved word and integer and keeps the reserved float.
  c.reservedWord = 7;
  c.reservedInt = 9;
  c.reservedFloat = 0x3F800000;
  kv::chvinStoreChannel(r, 3, c);
  commit(CHVIN_DESCR1);
  EXPECT_EQ(ch().reservedWord, 0);
  EXPECT_EQ(ch().reservedInt, 0);
  EXPECT_EQ(ch().reservedFloat, 0x3F800000u);
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  kv::cmCHVIN(p, CHVIN_STRSYNC, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  ui.advance(0.1);
  EXPECT_EQ(helpId, 1557);
  EXPECT_EQ(kv::chvinHelp(EVENT_RIGHT_CLICK, 0, 0, CHVIN_DECORATION_9), 0);
}

// ---- the trim ----

class Trim : public AnalogPages {
protected:
  void SetUp() override {
    AnalogPages::SetUp();
    fit({0x41, 0x42, 0x43, 0x42}); // analog inputs in slots 2 and 4
    device().reg(1) = 0x4241;      // the device's module bytes, as fitted
    device().reg(2) = 0x4243;
    device().reg(2020) = kv::kSecurityOpen;
  }
  int popup() const { return r->notebook.slot[kv::CTRIM]; }
  void setWords(int slot, int channel, int gain, int offset) {
    KivAnInChannel c = kv::caninChannel(r, slot, channel);
    c.gain = static_cast<std::int16_t>(gain);
    c.offset = static_cast<std::int16_t>(offset);
    kv::caninStoreChannel(r, slot, channel, c);
  }
  Strings trimRequests() {
    Strings out;
    for (const std::string &l : device().takeLog())
      if (l.find(" 24") != std::string::npos)
        out.push_back(l);
    return out;
  }
};

TEST_F(Trim, SavesAndReadsByTheirSlotsAndChannels) {
  setWords(1, 1, 17000, -100);
  device().takeLog();
  EXPECT_GE(kv::ctrimSaveGainOfs(r, 1, 1), 0);
  EXPECT_EQ(device().takeLog(), Strings{"W 2451 2"});
  EXPECT_EQ(device().reg(2451), 17000);
  EXPECT_EQ(static_cast<std::int16_t>(device().reg(2452)), -100);
  // Both channels of every analog-input slot, in order.
  EXPECT_GE(kv::ctrimReadGainOfs(r, -1, -1), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2441 2", "R 2451 2", "R 2481 2", "R 2491 2"}));
  EXPECT_EQ(kv::caninChannel(r, 1, 1).gain, 17000);
  // The first failure ends the walk; the slot keeps its words.
  setWords(1, 0, 15000, 5);
  device().faultRegister = 2441;
  EXPECT_EQ(kv::ctrimReadGainOfs(r, -1, -1), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(device().takeLog(), Strings{"R 2441 2"});
  EXPECT_EQ(kv::caninChannel(r, 1, 0).gain, 15000);
  // No analog input: nothing to do.
  fit({0x41, 0x43, 0x44, 0});
  device().faultRegister = -1;
  EXPECT_EQ(kv::ctrimSaveGainOfs(r, -1, -1), 0);
  EXPECT_EQ(kv::ctrimReadGainOfs(r, -1, -1), 0);
  EXPECT_EQ(device().takeLog(), Strings{});
}

TEST_F(Trim, ThePopupEditsOneChannelAndSavesAtOnce) {
  kv::ctrimDisplayPanel(r, 1, 1);
  const int trim = popup();
  ASSERT_GT(trim, 0);
  EXPECT_EQ(ival(trim, CTRIM_INFOMODULE), 2);
  EXPECT_EQ(ival(trim, CTRIM_INFOKANAL), 2);
  EXPECT_FLOAT_EQ(fval(trim, CTRIM_GAIN), 100.0f);
  const struct {
    int control;
    float entry;
    int word;
    float shown;
  } cases[] = {{CTRIM_GAIN, 100, 16384, 100},       {CTRIM_GAIN, 90, 14745, 89.99634f},
               {CTRIM_GAIN, 110, 18022, 109.9976f}, {CTRIM_GAIN, 120, 18022, 109.9976f},
               {CTRIM_OFS, -10, -1638, -9.99756f},  {CTRIM_OFS, 1, 163, 0.99487f},
               {CTRIM_OFS, -15, -1638, -9.99756f}};
  for (const auto &k : cases) {
    device().takeLog();
    SetCtrlVal(trim, k.control, k.entry);
    kv::cmCTRIM(trim, k.control, EVENT_COMMIT, nullptr, 0, 0);
    const KivAnInChannel c = kv::caninChannel(r, 1, 1);
    EXPECT_EQ(k.control == CTRIM_GAIN ? c.gain : c.offset, k.word) << k.entry;
    EXPECT_NEAR(fval(trim, k.control), k.shown, 1e-3) << k.entry;
    // The gate's two transfers, then the pair at once.
    EXPECT_EQ(trimRequests(), Strings{"W 2451 2"}) << k.entry;
  }
  // The slot page shows the words as well.
  EXPECT_NEAR(fval(page(1), CANIN_OFS2), -9.99756f, 1e-3);
  // Another channel reuses the popup.
  kv::ctrimDisplayPanel(r, 3, 0);
  EXPECT_EQ(popup(), trim);
  EXPECT_EQ(ival(trim, CTRIM_INFOMODULE), 4);
  // Closing with the discard-on-hide flag set: the next display builds a new one.
  kv::cmCTRIM(trim, CTRIM_OK, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(popup(), -1);
  kv::ctrimDisplayPanel(r, 1, 0);
  EXPECT_GT(popup(), 0);
}

// The device holds a trim word outside the popup's bounds (gain 18100, offset -1700): a commit
// of the field left as it shows the word writes the word as it is. It went out clamped
// (18022, -1638).
TEST_F(Trim, AFieldLeftUntouchedKeepsTheDevicesWord) {
  setWords(1, 1, 18100, -1700);
  kv::ctrimDisplayPanel(r, 1, 1);
  const int trim = popup();
  ASSERT_GT(trim, 0);
  for (const int control : {CTRIM_GAIN, CTRIM_OFS}) {
    kv::cmCTRIM(trim, control, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_EQ(device().reg(2451), 18100);
    EXPECT_EQ(static_cast<std::int16_t>(device().reg(2452)), -1700);
  }
  SetCtrlVal(trim, CTRIM_GAIN, 120.0f);
  kv::cmCTRIM(trim, CTRIM_GAIN, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(device().reg(2451), 18022);
}

// The popup's fields give no number (a NaN typed or pasted), or the popup's slot holds an
// analog output by now (the popup stayed open while a read found the modules exchanged): the
// device's words at the trim registers stay as they are, and so does the record.
TEST_F(Trim, NoNumberOrNoInputInTheSlotLeavesTheWordsAtTheTrimRegisters) {
  kv::ctrimDisplayPanel(r, 1, 1);
  const int trim = popup();
  ASSERT_GT(trim, 0);
  setWords(1, 1, 16384, 1638);
  kv::ctrimSetConfigToPanel(r);
  device().reg(2451) = 16384;
  device().reg(2452) = 1638;
  for (const int control : {CTRIM_GAIN, CTRIM_OFS}) {
    SetCtrlVal(trim, control, std::nanf(""));
    kv::cmCTRIM(trim, control, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_EQ(kv::caninChannel(r, 1, 1).gain, 16384) << control;
    EXPECT_EQ(kv::caninChannel(r, 1, 1).offset, 1638) << control;
    EXPECT_EQ(device().reg(2451), 16384) << control;
    EXPECT_EQ(device().reg(2452), 1638) << control;
  }
  // The device's slot 2 an analog output since the last read (which the record does not
  // know yet), its second channel following quantity (1, 34): nothing goes to the device, and
  // the record keeps its words.
  device().reg(1) = 0x4141;
  device().reg(2451) = 1;
  device().reg(2452) = 34;
  device().takeLog();
  SetCtrlVal(trim, CTRIM_GAIN, 105.0f);
  kv::cmCTRIM(trim, CTRIM_GAIN, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(trimRequests(), Strings{});
  EXPECT_EQ(device().reg(2451), 1);
  EXPECT_EQ(device().reg(2452), 34);
  EXPECT_EQ(kv::caninChannel(r, 1, 1).gain, 16384);
  // The record's slot 2 an analog output too (a read that went through): the popup still
  // open on it takes and writes no trim words.
  r->p.ident.moduleType[1] = 0x41;
  KivAnOutChannel out = kv::canoutChannel(r, 1, 1);
  out.measType = 1;
  out.measOffset = 34;
  kv::canoutStoreChannel(r, 1, 1, out);
  device().reg(2451) = 1;
  device().reg(2452) = 34;
  device().takeLog();
  SetCtrlVal(trim, CTRIM_OFS, 5.0f);
  kv::cmCTRIM(trim, CTRIM_OFS, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(trimRequests(), Strings{});
  EXPECT_EQ(device().reg(2451), 1);
  EXPECT_EQ(device().reg(2452), 34);
  EXPECT_EQ(kv::canoutChannel(r, 1, 1).measType, 1);
  EXPECT_EQ(kv::canoutChannel(r, 1, 1).measOffset, 34);
  EXPECT_EQ(kv::ctrimSaveGainOfs(r, 1, 1), 0);
  EXPECT_EQ(kv::ctrimReadGainOfs(r, 1, 1), 0);
  EXPECT_EQ(trimRequests(), Strings{});
}

// The popup stays open across a read that brings the channel's words as the device holds them
// now (trimmed elsewhere meanwhile): it shows the pair read, and editing one field sends that
// field's word; the other register stays as the device holds it.
TEST_F(Trim, APopupOpenAcrossAReadSendsOnlyTheFieldEdited) {
  device().fullProfile(5); // an analog input in slot 2
  ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
  kv::ctrimDisplayPanel(r, 1, 1);
  const int trim = popup();
  ASSERT_GT(trim, 0);
  const struct {
    int gain, offset; // the device's words before the read
    int control;      // the field then edited
    float entry;
    int gainAfter, offsetAfter;
  } cases[] = {
      {17000, 500, CTRIM_GAIN, 105.0f, 17203, 500},
      {15000, -700, CTRIM_OFS, 2.0f, 15000, 327},
  };
  for (const auto &k : cases) {
    device().reg(2451) = static_cast<std::uint16_t>(k.gain);
    device().reg(2452) = static_cast<std::uint16_t>(k.offset);
    ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
    ASSERT_EQ(popup(), trim);
    // The open popup shows the pair read.
    EXPECT_NEAR(fval(trim, CTRIM_GAIN), 100.0f * k.gain / 16384.0f, 1e-3) << k.entry;
    EXPECT_NEAR(fval(trim, CTRIM_OFS), 100.0f * k.offset / 16384.0f, 1e-3) << k.entry;
    SetCtrlVal(trim, k.control, k.entry);
    kv::cmCTRIM(trim, k.control, EVENT_COMMIT, nullptr, 0, 0);
    EXPECT_EQ(static_cast<std::int16_t>(device().reg(2451)), k.gainAfter) << k.entry;
    EXPECT_EQ(static_cast<std::int16_t>(device().reg(2452)), k.offsetAfter) << k.entry;
    // The popup shows the pair it sent.
    EXPECT_NEAR(fval(trim, CTRIM_GAIN), 100.0f * k.gainAfter / 16384.0f, 1e-3) << k.entry;
    EXPECT_NEAR(fval(trim, CTRIM_OFS), 100.0f * k.offsetAfter / 16384.0f, 1e-3) << k.entry;
  }
}

TEST_F(Trim, ARefusedFailedOrCancelledSaveLeavesTheSavedPair) {
  kv::ctrimDisplayPanel(r, 1, 0);
  const int trim = popup();
  setWords(1, 0, 16384, 0);
  kv::ctrimSetConfigToPanel(r);
  // A failing write: reported, the words back.
  device().faultRegister = 2441;
  device().faultOnWritesOnly = true;
  hostCalls().clear();
  SetCtrlVal(trim, CTRIM_GAIN, 105.0f);
  kv::cmCTRIM(trim, CTRIM_GAIN, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(kv::caninChannel(r, 1, 0).gain, 16384);
  EXPECT_FLOAT_EQ(fval(trim, CTRIM_GAIN), 100.0f);
  EXPECT_EQ(hostCalls().size(), 1u);
  device().faultRegister = -1;
  // Protection on, a login without the Trim right: -46, nothing written, the popup as before.
  device().reg(2020) = 0xA55A;
  device().reg(2021) = 0x0001; // user 1: Config only
  const char name[] = "kolb6";
  device().set(2034, name, sizeof name);
  device().set(2044, name, sizeof name);
  scriptLogin(ui, "kolb6", "kolb6");
  hostCalls().clear();
  device().takeLog();
  SetCtrlVal(trim, CTRIM_OFS, 5.0f);
  kv::cmCTRIM(trim, CTRIM_OFS, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(kv::caninChannel(r, 1, 0).offset, 0);
  EXPECT_FLOAT_EQ(fval(trim, CTRIM_OFS), 0.0f);
  EXPECT_THAT(hostCalls(), ::testing::ElementsAre("ErrorMessage(1,3,5," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")"));
  for (const std::string &l : device().takeLog())
    EXPECT_NE(l, "W 2441 2");
  // The login cancelled: nothing written, the record, popup and page keep the saved words.
  kv::csecureResetPwInfo(r);
  scriptLogin(ui, "kolb6", "kolb6", false);
  hostCalls().clear();
  SetCtrlVal(trim, CTRIM_OFS, 7.0f);
  kv::cmCTRIM(trim, CTRIM_OFS, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(kv::caninChannel(r, 1, 0).offset, 0);
  EXPECT_FLOAT_EQ(fval(trim, CTRIM_OFS), 0.0f);
  EXPECT_FLOAT_EQ(fval(page(1), CANIN_OFS1), 0.0f);
  EXPECT_EQ(hostCalls(), Strings{});
  for (const std::string &l : device().takeLog())
    EXPECT_NE(l, "W 2441 2");
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Trim, AModuleWriteWithoutTheTrimRightReadsTheTrimsBackFirst) {
  r->loginRights = 0x0001;
  device().faultRegister = 2441;
  device().takeLog();
  EXPECT_EQ(kv::moduleWriteData(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(device().takeLog(), Strings{"R 2441 2"}); // no block written
  device().faultRegister = -1;
  EXPECT_GE(kv::moduleWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2441 2", "R 2451 2", "R 2481 2", "R 2491 2", "W 2300 200"}));
  r->loginRights = 0x0101;
  EXPECT_GE(kv::moduleWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"W 2441 2", "W 2451 2", "W 2481 2", "W 2491 2", "W 2300 200"}));
}

// ---- the panels ----

TEST_F(AnalogPages, PanelsBuildSoundlyWithTheirIdsAndPlaces) {
  for (const qxm::builder::PanelSpec *spec :
       {&kv::canoutPanel(), &kv::caninPanel(), &kv::chvinPanel(), &kv::ctrimPanel()})
    EXPECT_EQ(qxm::builder::validate(*spec, kv::panelCallbacks()), std::vector<std::string>{}) << spec->name;
  EXPECT_EQ(qxm::builder::controlId(kv::canoutPanel(), "BUN22"), CANOUT_ID_BUN22);
  EXPECT_EQ(qxm::builder::controlId(kv::caninPanel(), "TARIFF2"), CANIN_ID_TARIFF2);
  EXPECT_EQ(qxm::builder::controlId(kv::chvinPanel(), "NETZ"), CHVIN_ID_NETZ);
  // Channel 2 stands 250 pixels below its twin (the settling-time heading 253, the limitation
  // units 252) and differs only in its channel number.
  const auto place = [](const qxm::builder::PanelSpec &s, const char *name) {
    for (const auto &c : s.controls)
      if (std::string(c.name) == name)
        return std::pair{c.top, c.left};
    return std::pair{-1, -1};
  };
  const struct {
    const qxm::builder::PanelSpec *spec;
    const char *one, *two;
    int down;
  } twins[] = {{&kv::canoutPanel(), "GRAPH1", "GRAPH2", 250}, {&kv::canoutPanel(), "STRT1", "STRT2", 253},
               {&kv::canoutPanel(), "BUN12", "BUN22", 252},   {&kv::canoutPanel(), "X12", "X22", 250},
               {&kv::caninPanel(), "TRIM1", "TRIM2", 250},    {&kv::caninPanel(), "STRINP1_2", "STRINP2_2", 250}};
  for (const auto &t : twins) {
    EXPECT_EQ(place(*t.spec, t.two).first - place(*t.spec, t.one).first, t.down) << t.two;
    EXPECT_EQ(place(*t.spec, t.two).second, place(*t.spec, t.one).second) << t.two;
  }
  // A new output page: 72 quantity items, U1N chosen, the slides at -2 and 22, settling 0 s.
  const int out = kv::BuildCANOUT(0);
  ASSERT_GT(out, 0);
  int n = 0;
  GetNumListItems(out, CANOUT_MEAS2, &n);
  EXPECT_EQ(n, 72);
  EXPECT_EQ(ival(out, CANOUT_MEAS1), 1002);
  int v = 0;
  GetValueFromIndex(out, CANOUT_MEAS1, 24, &v);
  EXPECT_EQ(v, 1046); // Q2
  EXPECT_EQ(ival(out, CANOUT_LOLIM1), 2);
  EXPECT_EQ(ival(out, CANOUT_HILIM2), 2);
  EXPECT_FLOAT_EQ(fval(out, CANOUT_FILT1), 0.0f);
  // A new input page: the prefix ring's values are steps (k is index 1, value 3).
  const int in = kv::BuildCANIN(0);
  ASSERT_GT(in, 0);
  GetValueFromIndex(in, CANIN_V1, 1, &v);
  EXPECT_EQ(v, 3);
  GetValueFromIndex(in, CANIN_V2, 9, &v);
  EXPECT_EQ(v, 25);
  EXPECT_FLOAT_EQ(fval(in, CANIN_FILT2), 0.025f);
  // The input page's prefix rings write at the inputs' 11 point; the output page's quantity
  // ring at its rings' 10 point.
  for (const auto &[panel, ring, points] :
       {std::tuple{in, CANIN_V1, 11}, std::tuple{in, CANIN_V2, 11}, std::tuple{out, CANOUT_MEAS1, 10}}) {
    int size = -1;
    GetCtrlAttribute(panel, ring, ATTR_TEXT_POINT_SIZE, &size);
    EXPECT_EQ(size, points) << ring;
  }
  const int hv = kv::BuildCHVIN(0);
  ASSERT_GT(hv, 0);
  const int trim = kv::BuildCTRIM(0);
  ASSERT_GT(trim, 0);
  for (int panel : {out, in, hv, trim})
    DiscardPanel(panel);
}

TEST(AnalogPanelsFit, TheResolutionAdjustment) {
  namespace b = qxm::builder;
  const struct {
    const b::PanelSpec *spec;
    int p, monitorH, monitorW;
    b::Geometry want;
  } cases[] = {
      {&kv::canoutPanel(), 50, 2040, 1680, {763, 768, 232, 195}},
      {&kv::caninPanel(), 50, 2040, 1680, {763, 768, 207, 181}},
      {&kv::chvinPanel(), 100, 2040, 3360, {1018, 1540, 156, 432}},
      {&kv::chvinPanel(), 0, 2040, 3360, {509, 770, 78, 216}},
      {&kv::ctrimPanel(), 100, 2040, 3360, {930, 1312, 200, 300}},
  };
  for (const auto &k : cases) {
    const b::PanelSpec &s = *k.spec;
    const b::Geometry g = b::fit(*s.profile, {s.height, s.width, s.top, s.left}, k.p, k.monitorH, k.monitorW);
    EXPECT_EQ(g.height, k.want.height) << s.name;
    EXPECT_EQ(g.width, k.want.width) << s.name;
    EXPECT_EQ(g.top, k.want.top) << s.name;
    EXPECT_EQ(g.left, k.want.left) << s.name;
  }
  // The output, input and trim pages are then centred; the high-voltage page keeps its place.
  EXPECT_EQ(kv::canoutPanel().profile->centring, b::Centring::Both);
  EXPECT_EQ(kv::caninPanel().profile->centring, b::Centring::Both);
  EXPECT_EQ(kv::ctrimPanel().profile->centring, b::Centring::Both);
  EXPECT_EQ(kv::chvinPanel().profile->centring, b::Centring::None);
}

} // namespace
} // namespace kivtest
