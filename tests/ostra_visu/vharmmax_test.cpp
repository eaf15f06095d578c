// The harmonic-maxima page in-process: the three block reads with stamps and maxima, the
// values, dates and bars shown, names and rows by the connection type and masks, the reset
// boxes to coils (through the gate, select-all per tab, the flags read after a login popup in
// which the page's timer ticks), the cursor readout on both reading paths, and the panels.
#include "page.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/builder/recording.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/visu/vharmmax.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vharmmax.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <tuple>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;
constexpr int kPage = 0x401;
constexpr std::uint32_t kStamp = 1600000000u; // 2020-09-13

template <class T> void setWords(int reg, std::initializer_list<T> values) {
  for (T v : values) {
    device().set(reg, &v, 4);
    reg += 2;
  }
}

class HarmMax : public PageTest {
protected:
  os::DeviceConfig *r = nullptr;
  int frame = -1, vals = -1, u = -1, i = -1;

  void SetUp() override {
    Core::SetUp();
    ASSERT_NO_FATAL_FAILURE(restartHost());
    device().fullOptions(5);
    // 4LU, 400 V / 5 A.
    fourWireNet();
    // Block 1: stamp k is kStamp + k; unbalance maxima 1.1-1.4, THD 3.1-3.3, TDD 8.1-8.3.
    for (std::uint32_t k = 0; k < 10; ++k)
      setWords<std::uint32_t>(810 + 2 * static_cast<int>(k), {kStamp + k});
    setWords<float>(830, {1.1f, 1.2f, 1.3f, 1.4f, 3.1f, 3.2f, 3.3f, 8.1f, 8.2f, 8.3f});
    // Block 2: D and OG maxima, the power-factor minima; the last stamp invalid (0).
    for (std::uint32_t k = 0; k < 11; ++k)
      setWords<std::uint32_t>(3930 + 2 * static_cast<int>(k), {kStamp + 100 + k});
    setWords<float>(3954,
                    {1000.0f, 300.0f, 300.0f, 400.0f, 2000.0f, 600.0f, 700.0f, 700.0f, 0.91f, 0.92f, 0.93f, 0.94f});
    // Every level 0.1 % times the phase's number, order 7 of each phase 20 % + phase.
    setLevels(850, 7, 200);
    r = &showPage(kAddr, kPage);
    frame = r->panels[os::PNL_VHARMMAX];
    vals = r->panels[os::PNL_VHMAXVALS];
    u = r->panels[os::PNL_VHMAXU];
    i = r->panels[os::PNL_VHMAXI];
  }
  bool running() { return os::visuIsRunning(*r, *os::visuPageOf(4)); }
};

TEST_F(HarmMax, ReadsThreeBlocksAndShowsMaximaWithTheirTimes) {
  ASSERT_GT(frame, 0);
  ASSERT_GT(vals, 0);
  ASSERT_GT(u, 0);
  ASSERT_GT(i, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  ASSERT_TRUE(running());
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10 10", "R 2200 18", "R 810 40", "R 3930 48", "R 850 372"));
  ui.advance(5.0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 810 40", "R 3930 48", "R 850 372"));
  ASSERT_EQ(os::visuGetNumSamples(*r, 4), 2);

  os::HarmMaxSample s;
  std::memcpy(&s, os::visuSample(*r, 4, 1), sizeof s);
  EXPECT_EQ(s.stamps1[9], kStamp + 9);
  EXPECT_FLOAT_EQ(s.values1[6], 3.3f);
  EXPECT_EQ(s.stamps2[0], kStamp + 100);
  EXPECT_FLOAT_EQ(s.values2[11], 0.94f);
  EXPECT_EQ(s.rows[0][5], 200); // U1 order 7
  EXPECT_EQ(s.rows[5][5], 205); // I3 order 7
  EXPECT_EQ(s.rows[1][30], 2);  // U2 order 32
  EXPECT_EQ(s.rows[5][61], 6);  // I3 order 63
  EXPECT_EQ(s.netzform, 4);

  // THD and TDD maxima with two-digit dates; the sample's own date with four digits.
  EXPECT_NEAR(number(u, VHMAXU_U3), 3.3, 1e-5);
  EXPECT_NEAR(number(i, VHMAXI_I1), 8.1, 1e-5);
  EXPECT_EQ(text(u, VHMAXU_DU1).size(), 8u);
  EXPECT_NE(text(i, VHMAXI_TI3), "---");
  EXPECT_EQ(text(frame, VHARMMAX_DATE).size(), 10u);
  // Bars of the three phases on both graphs; the automatic axis from the smallest bar, 0.1 %,
  // to the largest, 20.2 %.
  ASSERT_EQ(graph(u, VHMAXU_GRAPHU).plots.size(), 3u);
  ASSERT_EQ(graph(i, VHMAXI_GRAPHI).plots.size(), 3u);
  EXPECT_NEAR(graph(u, VHMAXU_GRAPHU).plots[1].y[3 * 5 + 1], 20.1, 1e-5);
  int mode = -1;
  double lo = 0, hi = 0;
  GetAxisScalingMode(u, VHMAXU_GRAPHU, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_NEAR(lo, 0.1, 1e-5);
  EXPECT_NEAR(hi, 20.2, 1e-5);
  // Values tab: unbalance as it is, D and OG scaled with the power's unit, PF as it is, an
  // invalid stamp as "---".
  EXPECT_NEAR(number(vals, VHMAXVALS_UNB_I0_IR1), 1.4, 1e-5);
  EXPECT_NEAR(number(vals, VHMAXVALS_PFG_MIN_OUT_C), 0.94, 1e-5);
  char label[32] = {};
  GetCtrlAttribute(vals, VHMAXVALS_OG, ATTR_LABEL_TEXT, label);
  EXPECT_THAT(std::string(label), ::testing::EndsWith("Var"));
  // Another nominal voltage in the sample shown: the powers in MVar with 3 decimals, and back.
  {
    const std::string held = label;
    int heldDecimals = -1;
    GetCtrlAttribute(vals, VHMAXVALS_OG, ATTR_PRECISION, &heldDecimals);
    const int newest = os::visuGetNumSamples(*r, 4) - 1;
    char *shown = os::visuHistory(*r, 4)->record(newest);
    float nominal = 0;
    std::memcpy(&nominal, shown + offsetof(os::HarmMaxSample, nominalVoltage), sizeof nominal);
    for (auto [voltage, unit, decimals] :
         {std::tuple{2.0e6f, std::string("MVar"), 3}, std::tuple{nominal, held, heldDecimals}}) {
      std::memcpy(shown + offsetof(os::HarmMaxSample, nominalVoltage), &voltage, sizeof voltage);
      os::vharmmaxVisuToPanel(*r, newest);
      GetCtrlAttribute(vals, VHMAXVALS_OG, ATTR_LABEL_TEXT, label);
      EXPECT_EQ(std::string(label), unit) << voltage;
      int precision = -1;
      GetCtrlAttribute(vals, VHMAXVALS_OG, ATTR_PRECISION, &precision);
      EXPECT_EQ(precision, decimals) << voltage;
    }
  }
  EXPECT_NE(text(vals, VHMAXVALS_DPFG_MIN_OUT_L), "---");
  EXPECT_EQ(text(vals, VHMAXVALS_DPFG_MIN_OUT_C), "---");
  EXPECT_EQ(text(vals, VHMAXVALS_TPFG_MIN_OUT_C), "---");
}

TEST_F(HarmMax, NamesAndRowsFollowTheConnectionAndTheMasks) {
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  ui.commit(frame, VHARMMAX_STOP);
  // As if loaded: a two-line sample with no unbalance and no distortion quantities.
  os::HarmMaxSample s;
  std::memcpy(&s, os::visuSample(*r, 4, 0), sizeof s);
  s.netzform = os::kNetz2L;
  s.unbMask = 0x0080; // only IR2/IR1
  s.verzMask = 0;
  std::memcpy(os::visuSample(*r, 4, 0), &s, sizeof s);
  os::vharmmaxVisuToPanel(*r, 0);
  for (int c : {VHMAXU_U3, VHMAXU_CU3, VHMAXU_STRU3, VHMAXU_DU3, VHMAXU_TU3})
    EXPECT_EQ(visible(u, c), 0) << c;
  EXPECT_EQ(visible(u, VHMAXU_DU2), 1);
  // The bars are those of the device's present connection (four-wire): three.
  EXPECT_EQ(graph(u, VHMAXU_GRAPHU).plots.size(), 3u);
  for (int c : {VHMAXVALS_STRUNB_UR2_UR1, VHMAXVALS_UNB_UR2_UR1, VHMAXVALS_DUNB_UR2_UR1, VHMAXVALS_TUNB_UR2_UR1,
                VHMAXVALS_RESET1, VHMAXVALS_OG3, VHMAXVALS_RESETD8, VHMAXVALS_STRD})
    EXPECT_EQ(visible(vals, c), 0) << c;
  for (int c :
       {VHMAXVALS_UNB_IR2_IR1, VHMAXVALS_RESET2, VHMAXVALS_PFG_MIN_IN_L, VHMAXVALS_TPFG_MIN_OUT_C, VHMAXVALS_RESETD12})
    EXPECT_EQ(visible(vals, c), 1) << c;
}

// The same sample shown again with other masks: its rows follow each, one mask changing alone.
TEST_F(HarmMax, RowsFollowEachChangeOfTheMasks) {
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  ui.commit(frame, VHARMMAX_STOP);
  const struct {
    std::uint16_t unb, verz;
    int unbIr2, unbUr2, og3, resetD8;
  } cases[] = {{0x0080, 0x00FF, 1, 0, 1, 1},
               {0x0080, 0x0000, 1, 0, 0, 0},
               {0x0040, 0x0000, 0, 1, 0, 0},
               {0x0040, 0x00FF, 0, 1, 1, 1},
               {0x0040, 0x00FF, 0, 1, 1, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.unb << " " << c.verz);
    os::HarmMaxSample s;
    std::memcpy(&s, os::visuSample(*r, 4, 0), sizeof s);
    s.unbMask = c.unb;
    s.verzMask = c.verz;
    std::memcpy(os::visuSample(*r, 4, 0), &s, sizeof s);
    os::vharmmaxVisuToPanel(*r, 0);
    EXPECT_EQ(visible(vals, VHMAXVALS_UNB_IR2_IR1), c.unbIr2);
    EXPECT_EQ(visible(vals, VHMAXVALS_UNB_UR2_UR1), c.unbUr2);
    EXPECT_EQ(visible(vals, VHMAXVALS_OG3), c.og3);
    EXPECT_EQ(visible(vals, VHMAXVALS_RESETD8), c.resetD8);
  }
}

TEST_F(HarmMax, EachBoxResetsItsOwnCoils) {
  struct Case {
    int *box;
    int slot;
    const char *first, *second;
  };
  const Case cases[] = {
      {&VHMAXU_RESET, os::PNL_VHMAXU, "C 670 10 0x70", "C 700 12 0x0"},
      {&VHMAXI_RESET, os::PNL_VHMAXI, "C 670 10 0x380", "C 700 12 0x0"},
      {&VHMAXVALS_RESET2, os::PNL_VHMAXVALS, "C 670 10 0x2", "C 700 12 0x0"},
      {&VHMAXVALS_RESETD10, os::PNL_VHMAXVALS, "C 670 10 0x0", "C 700 12 0x200"},
  };
  // With an empty history the coils are still written from the boxes.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.first);
    const int page = r->panels[static_cast<std::size_t>(c.slot)];
    SetCtrlVal(page, *c.box, 1);
    device().takeLog();
    ASSERT_EQ(ui.commit(frame, VHARMMAX_RESET), 0);
    EXPECT_THAT(coilWrites(), ElementsAre(c.first, c.second));
    EXPECT_EQ(value(page, *c.box), 0);
  }
}

TEST_F(HarmMax, SelectAllTicksTheTabInFrontAndOnlyAResetClearsIt) {
  const int valsBoxes[] = {VHMAXVALS_RESET1,  VHMAXVALS_RESET4,   VHMAXVALS_RESETD1,
                           VHMAXVALS_RESETD8, VHMAXVALS_RESETD12, VHMAXVALS_RESETD9};
  SetActiveTabPage(frame, VHARMMAX_TAB, 1);
  SetCtrlVal(frame, VHARMMAX_RESETALL, 1);
  ASSERT_EQ(ui.commit(frame, VHARMMAX_RESETALL), 0);
  EXPECT_EQ(value(u, VHMAXU_RESET), 1);
  EXPECT_EQ(value(i, VHMAXI_RESET), 0);
  EXPECT_EQ(value(vals, VHMAXVALS_RESET1), 0);
  SetActiveTabPage(frame, VHARMMAX_TAB, 0);
  ASSERT_EQ(ui.commit(frame, VHARMMAX_RESETALL), 0);
  for (int b : valsBoxes)
    EXPECT_EQ(value(vals, b), 1) << b;
  std::uint8_t flags[4];
  os::vharmmaxGetResetValues(*r, flags);
  EXPECT_THAT(flags, ElementsAre(0x7F, 0x00, 0xFF, 0x0F));

  // A first-range write error: nothing more is written, the boxes stay, the page stops.
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  device().faultRegister = 672;
  device().takeLog();
  hostCalls().clear();
  ASSERT_EQ(ui.commit(frame, VHARMMAX_RESET), 0);
  EXPECT_THAT(coilWrites(), ElementsAre("C 670 10 0x7F"));
  EXPECT_EQ(value(frame, VHARMMAX_RESETALL), 1);
  EXPECT_EQ(value(u, VHMAXU_RESET), 1);
  EXPECT_FALSE(running());
  EXPECT_EQ(hostCalls().back(), "ErrorMessage(3,4,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")");
  // Browsing: each sample shows the boxes it was taken with.
  device().faultRegister = -1;
  ASSERT_EQ(ui.commit(frame, VHARMMAX_RESET), 0);
  EXPECT_EQ(value(frame, VHARMMAX_RESETALL), 0);
  EXPECT_EQ(value(vals, VHMAXVALS_RESETD12), 0);
  os::vharmmaxVisuToPanel(*r, 0);
  EXPECT_EQ(value(vals, VHMAXVALS_RESETD12), 1);
  EXPECT_EQ(value(u, VHMAXU_RESET), 1);
  EXPECT_EQ(value(i, VHMAXI_RESET), 0);
}

TEST_F(HarmMax, TheGateCancelRefusalAndTicksDuringTheLogin) {
  protect(0x0011);
  SetCtrlVal(u, VHMAXU_RESET, 1);
  ui.script().act(loginAnswer(kAddr, false));
  EXPECT_EQ(os::vharmmaxResetValues(*r), 1);
  EXPECT_TRUE(coilWrites().empty());

  // Without right 8: -46, nothing written, the page stops with action 3.
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  ui.script().act(loginAnswer(kAddr, true));
  hostCalls().clear();
  ASSERT_EQ(ui.commit(frame, VHARMMAX_RESET), 0);
  EXPECT_TRUE(coilWrites().empty());
  EXPECT_EQ(hostCalls().back(), "ErrorMessage(3,4,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")");
  EXPECT_FALSE(running());
  EXPECT_EQ(value(u, VHMAXU_RESET), 1);

  // With the right, while the page's timer ticks twice behind the login popup: the history
  // grows meanwhile, and what is written is what is ticked.
  protect(0x0019);
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  SetCtrlVal(i, VHMAXI_RESET, 1);
  const int before = os::visuGetNumSamples(*r, 4);
  ui.script().wait(10.5).act(loginAnswer(kAddr, true));
  device().takeLog();
  ASSERT_EQ(ui.commit(frame, VHARMMAX_RESET), 0);
  EXPECT_GE(os::visuGetNumSamples(*r, 4), before + 2);
  EXPECT_THAT(coilWrites(), ElementsAre("C 670 10 0x3F0", "C 700 12 0x0"));
  os::HarmMaxSample s;
  std::memcpy(&s, os::visuSample(*r, 4, os::visuGetNumSamples(*r, 4) - 1), sizeof s);
  EXPECT_THAT(s.reset, ElementsAre(0xF0, 0x03, 0x00, 0x00));
  EXPECT_EQ(value(u, VHMAXU_RESET), 0);
}

TEST_F(HarmMax, TheCursorReadsOutOneOrderAndFollowsEachReading) {
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  double x = -1, y = -1;
  GetGraphCursor(i, VHMAXI_GRAPHI, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_EQ(visible(u, VHMAXU_HARMU), 0);
  SetGraphCursor(i, VHMAXI_GRAPHI, 1, 7.4, 3.0);
  ui.click(i, VHMAXI_GRAPHI);
  EXPECT_EQ(text(u, VHMAXU_HARMU), "h7");
  EXPECT_NEAR(number(u, VHMAXU_VU1), 20.0, 1e-9);
  EXPECT_NEAR(number(i, VHMAXI_VI3), 20.5, 1e-9);
  EXPECT_EQ(visible(u, VHMAXU_VU3), 1);

  // A reading on the timer and one that arrives asynchronously both refresh the readout.
  std::uint16_t w = 300;
  device().set(levelRegister(850, 3, 7), &w, 2);
  ui.advance(5.0);
  EXPECT_NEAR(number(i, VHMAXI_VI1), 30.0, 1e-9);
  ui.commit(frame, VHARMMAX_STOP);
  w = 400;
  device().set(levelRegister(850, 3, 7), &w, 2);
  r->visuPages.asyncImage[4].assign(940, 0);
  r->visuPages.asyncFlags[4] = os::kAsyncPending;
  for (const auto &[addr, n] : {std::pair{809, 40}, std::pair{3929, 48}, std::pair{849, 372}}) {
    std::vector<std::uint16_t> answer(&device().regs[static_cast<std::size_t>(addr)],
                                      &device().regs[static_cast<std::size_t>(addr + n)]);
    os::visuAsyncDataCallback(12, 4, kAddr, 0, addr, n, reinterpret_cast<char *>(answer.data()), 0);
  }
  EXPECT_NEAR(number(i, VHMAXI_VI1), 40.0, 1e-9);
  // A click elsewhere hides and parks.
  ui.click(i, VHMAXI_CI2);
  EXPECT_EQ(visible(u, VHMAXU_VU1), 0);
  GetGraphCursor(u, VHMAXU_GRAPHU, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
}

TEST_F(HarmMax, ABusyBusOnTheSecondBlockStoresNothing) {
  ASSERT_EQ(ui.commit(frame, VHARMMAX_START), 0);
  device().faultRegister = 3940;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  EXPECT_EQ(os::vharmmaxGetValues(*r), 0);
  ui.advance(5.0);
  EXPECT_EQ(os::visuGetNumSamples(*r, 4), 1);
  EXPECT_TRUE(running());
}

// The ids the callbacks name literally, the tab pages in order, the state after the build and
// the resolution adjustment of container and tab pages.
TEST_F(HarmMax, PanelsAsBuilt) {
  EXPECT_EQ(VHARMMAX_TIME, 2);
  EXPECT_EQ(VHARMMAX_LED, 4);
  EXPECT_EQ(VHARMMAX_TIMER, 5);
  EXPECT_EQ(VHARMMAX_STOP, 7);
  EXPECT_EQ(VHARMMAX_START, 8);
  EXPECT_EQ(VHARMMAX_CLOSE, 9);
  EXPECT_EQ(VHARMMAX_SLIDE, 10);
  EXPECT_EQ(VHARMMAX_RESET, 12);
  EXPECT_EQ(VHARMMAX_RESETALL, 13);
  EXPECT_EQ(VHMAXU_GRAPHU, 2);
  EXPECT_EQ(VHMAXI_GRAPHI, 2);
  EXPECT_EQ(VHMAXI_VI1, 11); // the current page's own creation order
  int count = 0;
  GetNumTabPages(frame, VHARMMAX_TAB, &count);
  EXPECT_EQ(count, 3);
  char name[64] = {};
  GetPanelAttribute(vals, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "VHMAXVALS");
  EXPECT_EQ(visible(frame, VHARMMAX_L1_5), 0);
  int dimmed = -1;
  GetCtrlAttribute(frame, VHARMMAX_RESET, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
  // The graph pages carry the harmonics graph; the values page only defaults.
  const qxui::GraphData &g = graph(i, VHMAXI_GRAPHI);
  ASSERT_EQ(g.axes[VAL_BOTTOM_XAXIS].items.size(), 26u);
  EXPECT_EQ(g.axes[VAL_BOTTOM_XAXIS].items[24].label, "49");
  ASSERT_EQ(g.cursors.size(), 1u);
  for (int c : {VHMAXVALS_DD, VHMAXVALS_TUNB_I0_IR1, VHMAXVALS_TPFG_MIN_OUT_C})
    EXPECT_EQ(text(vals, c), "---") << c;
  // Every control of the values page but the two power-factor captions reports to the page.
  int withCallback = 0;
  for (int id = 2; id <= 101; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(vals, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    withCallback += cb == &cmVHMAXVALS;
  }
  EXPECT_EQ(withCallback, 98);
  CtrlCallbackPtr cb = nullptr;
  GetCtrlAttribute(vals, VHMAXVALS_TXT1, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_EQ(cb, nullptr);

  struct Fit {
    const qxm::builder::FrameProfile &frame;
    qxm::builder::Geometry design, fitted;
  };
  const Fit fits[] = {{qxm::builder::visuMeanFrame(), {519, 770, 112, 256}, {549, 880, 0, 0}},
                      {qxm::builder::visuGraphFrame(), {421, 749, 3, 12}, {445, 856, 3, 13}}};
  for (const Fit &f : fits) {
    const auto got = qxm::builder::fit(f.frame, f.design, 100, 1080, 1920);
    EXPECT_EQ(std::pair(got.height, got.width), std::pair(f.fitted.height, f.fitted.width));
    if (f.fitted.top) {
      EXPECT_EQ(std::pair(got.top, got.left), std::pair(f.fitted.top, f.fitted.left));
    }
  }
}

// The captions the description makes from the phase letter and the unbalance names keep
// their text until the panel is built.
TEST_F(HarmMax, MadeCaptionsKeepTheirText) {
  EXPECT_EQ(text(i, VHMAXI_STRI1), "I1");
  EXPECT_EQ(text(i, VHMAXI_STRI3), "I3");
  // The run time writes the unbalance captions over; their description still holds its text.
  for (const char *name : {"UNB_UR2_UR1", "UNB_I0_IR1"}) {
    const std::string control = std::string("STR") + name;
    const auto &controls = os::vhmaxValsPanel().controls;
    const auto c = std::find_if(controls.begin(), controls.end(), [&](const auto &s) { return s.name == control; });
    ASSERT_NE(c, controls.end()) << control;
    const auto op = std::find_if(c->ops.begin(), c->ops.end(), [](const auto &o) { return o.code == ATTR_DFLT_VALUE; });
    ASSERT_NE(op, c->ops.end()) << control;
    EXPECT_STREQ(std::get<const char *>(op->value), name);
  }
}

// The graph of both bar-graph pages: its settings in the order the page sets it up, the
// same call for call on the twins.
TEST(HarmMaxPanels, GraphSetUpAndTwins) {
  qxui::test::Driver ui;
  std::vector<std::string> graphs[2];
  const qxm::builder::PanelSpec *pages[2] = {&os::vhmaxUPanel(), &os::vhmaxIPanel()};
  for (int k = 0; k < 2; ++k) {
    qxm::builder::RecordingFacade rec;
    ASSERT_GT(qxm::builder::buildPanel(*pages[k], 0, os::panelCallbacks(), rec), 0);
    auto it = std::find(rec.log.begin(), rec.log.end(), "newCtrl 441  13 20");
    ASSERT_NE(it, rec.log.end());
    for (++it; it != rec.log.end() && it->rfind("newCtrl", 0) != 0; ++it)
      graphs[k].push_back(*it == "setCtrlAttribute 2 501 GRAPHI" ? "setCtrlAttribute 2 501 GRAPHU" : *it);
  }
  EXPECT_EQ(graphs[0], graphs[1]);
  const std::vector<std::string> &g = graphs[0];
  std::vector<std::string> steps;
  for (const std::string &l : g)
    if (l.rfind("setAxisScalingMode", 0) == 0 || l.rfind("setGraphCursor", 0) == 0 ||
        l.rfind("setCtrlAttribute 2 1140", 0) == 0)
      steps.push_back(l);
  EXPECT_THAT(steps, ElementsAre("setAxisScalingMode 2 0 0 1 51", "setAxisScalingMode 2 3 0 0 100",
                                 "setAxisScalingMode 2 3 1 0 100", "setAxisScalingMode 2 2 0 0 100",
                                 "setAxisScalingMode 2 2 1 0 100", "setAxisScalingMode 2 1 0 0 100",
                                 "setCtrlAttribute 2 1140 1", "setGraphCursor 2 1 26 50"));
  EXPECT_EQ(std::count_if(g.begin(), g.end(), [](const std::string &l) { return l.rfind("insertAxisItem", 0) == 0; }),
            26);
  EXPECT_EQ(g.back(), "setCtrlAttribute 2 1149 1");
  EXPECT_EQ(g[g.size() - 2], "setCtrlAttribute 2 1168 0");
  EXPECT_EQ(std::vector<std::string>(g.begin(), g.begin() + 8),
            (std::vector<std::string>{"setCtrlAttribute 2 501 GRAPHU", "setCtrlAttribute 2 513 fn",
                                      "setCtrlAttribute 2 1020 0", "setCtrlAttribute 2 620 1",
                                      "setCtrlAttribute 2 672 9", "setCtrlAttribute 2 673 15",
                                      "setCtrlAttribute 2 674 15526360", "setCtrlAttribute 2 1080 14408667"}));
}

} // namespace
} // namespace ostratest
