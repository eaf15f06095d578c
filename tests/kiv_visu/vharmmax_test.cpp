// The Kiv harmonic-maxima page: the panel as built, the read of registers 670-984 with the filler
// word after the unbalance entry, the layout and the bars by network form, the cursor readout
// with both cursors snapped, and the reset of the maxima behind the MinMax right.
#include "meas_device.h"

#include <qxm/builder/engine.h>
#include <qxm/core/parinfo.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vharmmax.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/vharmmax.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include "qxm/panel_readers.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivHarmMaxSample;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005;
constexpr int kPage = 4;

std::vector<std::string> &coilWrites() {
  static std::vector<std::string> w;
  return w;
}

const qxui::GraphData &graph(int panel, int control) {
  return *qxui::findControl(panel, control, nullptr)->as<qxui::GraphData>();
}

class KivHarmMax : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    // Unbalance: stamp, 2.1 %; line n: stamp, maximum 40 + n, level of order k 10 n + k.
    const std::uint32_t stamp = 1765400000u;
    device().set(670, &stamp, 4);
    device().reg(672) = 21;
    for (int n = 0; n < 6; ++n) {
      const std::uint32_t s = stamp + 3600u * static_cast<unsigned>(n + 1);
      device().set(673 + 52 * n, &s, 4);
      device().reg(675 + 52 * n) = static_cast<std::uint16_t>(40 + n);
      for (int k = 2; k <= 50; ++k)
        device().reg(676 + 52 * n + k - 2) = static_cast<std::uint16_t>(10 * n + k);
    }
    r = &addDevice(kAddr);
    coilWrites().clear();
    saved = qxm::framework::DeviceImportsTable.SetData;
    qxm::framework::DeviceImportsTable.SetData = [](int, int, int com, int addr, int n, char *b) -> int {
      if (com != QXM_COM_COILS)
        return 0;
      char text[32];
      std::snprintf(text, sizeof text, "%d %d %02X %02X", addr, n, static_cast<unsigned char>(b[0]),
                    static_cast<unsigned char>(b[1]));
      coilWrites().push_back(text);
      return 0;
    };
  }
  void TearDown() override {
    qxm::framework::DeviceImportsTable.SetData = saved;
    Core::TearDown();
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  int show() {
    kv::visuDisplayPanel(r, kPage);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VHARMMAX_ID_START); }
  int count() { return kv::visuGetNumSamples(r, kPage); }
  KivHarmMaxSample *sample(int n) { return reinterpret_cast<KivHarmMaxSample *>(kv::visuHistory(r, kPage)->record(n)); }
  std::string label(int control) {
    char t[32] = {};
    GetCtrlAttribute(panel(), control, ATTR_LABEL_TEXT, t);
    return t;
  }

  kv::DeviceConfig *r = nullptr;
  decltype(qxm::framework::DeviceImportsTable.SetData) saved = nullptr;
};

TEST_F(KivHarmMax, ThePanelAsBuilt) {
  EXPECT_EQ(qxm::builder::validate(kv::vharmmaxPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(kv::vharmmaxPanel().controls.size(), 61u);
  for (auto [id, literal] : {std::pair{int{kv::VHARMMAX_ID_LED}, 2}, std::pair{int{kv::VHARMMAX_ID_TIMER}, 3},
                             std::pair{int{kv::VHARMMAX_ID_GRAPHU}, 6}, std::pair{int{kv::VHARMMAX_ID_GRAPHI}, 7},
                             std::pair{int{kv::VHARMMAX_ID_STOP}, 27}, std::pair{int{kv::VHARMMAX_ID_RESET}, 28},
                             std::pair{int{kv::VHARMMAX_ID_START}, 29}, std::pair{int{kv::VHARMMAX_ID_CLOSE}, 32},
                             std::pair{int{kv::VHARMMAX_ID_SLIDE}, 51}, std::pair{int{kv::VHARMMAX_ID_CURVE}, 61},
                             std::pair{int{kv::VHARMMAX_ID_DECORATION_397}, 62}})
    EXPECT_EQ(id, literal);
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::test::attr(panel(), kv::VHARMMAX_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(qxm::test::attr(panel(), kv::VHARMMAX_RESET, ATTR_CMD_BUTTON_COLOR), 0xFF3333);
  EXPECT_EQ(qxm::test::attr(panel(), kv::VHARMMAX_CURVE, ATTR_VISIBLE), 0);
  EXPECT_EQ(qxm::test::value(panel(), kv::VHARMMAX_CURVE), 2);
  EXPECT_EQ(qxm::test::text(panel(), kv::VHARMMAX_U2ND), "07.08.05");
  int mode = 0;
  double lo = 0, hi = 0;
  GetAxisScalingMode(panel(), kv::VHARMMAX_GRAPHI, VAL_BOTTOM_XAXIS, &mode, &lo, &hi);
  EXPECT_DOUBLE_EQ(hi, 52.0);
  GetAxisScalingMode(panel(), kv::VHARMMAX_GRAPHU, VAL_BOTTOM_XAXIS, &mode, &lo, &hi);
  EXPECT_DOUBLE_EQ(hi, 51.0);
  // Relabelled: the reset caption is word 268.
  EXPECT_EQ(label(kv::VHARMMAX_RESET), hostWords().count(268) ? hostWords()[268] : "reset");
  const auto info = kv::vharmmaxParamInfo();
  ASSERT_EQ(info.size(), 27u);
  EXPECT_EQ(qxm::core::parSetSize(info), 648);
  // The fit: 1280 × 1024 at 100 % gives 586 × 522.
  ui.setMonitor(1, 0, 0, 1280, 1024);
  ui.setResolutionAdjustment(100);
  const int p = kv::BuildVHARMMAX(0);
  int w = 0, h = 0;
  GetPanelAttribute(p, ATTR_WIDTH, &w);
  GetPanelAttribute(p, ATTR_HEIGHT, &h);
  EXPECT_EQ(w, 586);
  EXPECT_EQ(h, 522);
  DiscardPanel(p);
}

TEST_F(KivHarmMax, TheReadOpensTheFillerWord) {
  show();
  device().takeLog();
  start();
  EXPECT_THAT(device().takeLog(), ElementsAre("R 670 315"));
  ASSERT_EQ(count(), 1);
  const KivHarmMaxSample *s = sample(0);
  const auto *bytes = reinterpret_cast<const unsigned char *>(s);
  EXPECT_EQ(s->unbalanceStamp, 1765400000u);
  EXPECT_EQ(s->unbalance, 21);
  EXPECT_EQ(std::memcmp(bytes + 22, bytes + 24, 2), 0); // the filler repeats register 672
  EXPECT_EQ(s->line[0].stamp, 1765403600u);
  EXPECT_EQ(s->line[5].maximum, 45);
  EXPECT_EQ(s->line[5].levels[48], 100); // I3, order 50: the last word read
  EXPECT_NEAR(qxm::test::number(panel(), kv::VHARMMAX_I1), 4.3, 1e-6);
  EXPECT_NEAR(qxm::test::number(panel(), kv::VHARMMAX_USYM), 2.1, 1e-6);

  // A busy bus: no sample, no error, still running.
  hostCalls().clear();
  const auto get = qxm::framework::DeviceImportsTable.GetData;
  qxm::framework::DeviceImportsTable.GetData = [](int, int, int, int, int, char *) -> int {
    return QXM_ERR_BUS_BLOCKED;
  };
  kv::cmVHARMMAX(panel(), kv::VHARMMAX_ID_TIMER, EVENT_TIMER_TICK, r, 0, 0);
  qxm::framework::DeviceImportsTable.GetData = get;
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(hostCalls(), IsEmpty());
  EXPECT_TRUE(kv::visuIsRunning(r, kPage));
}

TEST_F(KivHarmMax, LayoutAndBarsByNetworkForm) {
  show();
  start();
  struct {
    int form;
    const char *u1, *i1;
    int i2Shown, unbalanceShown;
    std::size_t uBars, iBars;
  } cases[] = {{17, "U12", "I1", 0, 0, 3, 3}, {1, "U12", "I", 0, 0, 3, 1},  {0, "U", "I", 0, 0, 1, 1},
               {2, "U", "I", 0, 0, 1, 1},     {5, "U1N", "I1", 1, 0, 2, 2}, {4, "U1N", "I1", 1, 1, 3, 3},
               {20, "U1N", "I1", 1, 1, 3, 3}, {33, "U12", "I2", 0, 0, 3, 3}};
  for (const auto &c : cases) {
    sample(0)->system = static_cast<std::uint32_t>(c.form) | 0x800;
    kv::vharmmaxVisuToPanel(r, 0);
    EXPECT_EQ(label(kv::VHARMMAX_U1N), c.u1) << c.form;
    EXPECT_EQ(label(kv::VHARMMAX_CI1), c.i1) << c.form;
    EXPECT_EQ(qxm::test::visible(panel(), kv::VHARMMAX_I2D), c.i2Shown) << c.form;
    EXPECT_EQ(qxm::test::visible(panel(), kv::VHARMMAX_USYMT), c.unbalanceShown) << c.form;
    EXPECT_EQ(graph(panel(), kv::VHARMMAX_GRAPHU).plots.size(), c.uBars) << c.form;
    EXPECT_EQ(graph(panel(), kv::VHARMMAX_GRAPHI).plots.size(), c.iBars) << c.form;
    EXPECT_EQ(r->p.meas.netForm, 4); // the record keeps its own form
  }
  // The ring's value 2 draws the bars side by side; 1 a line.
  sample(0)->system = 4 | 0x800;
  kv::vharmmaxVisuToPanel(r, 0);
  EXPECT_EQ(graph(panel(), kv::VHARMMAX_GRAPHU).plots[0].y.size(), 147u);
  SetCtrlVal(panel(), kv::VHARMMAX_CURVE, 1);
  ui.commit(panel(), kv::VHARMMAX_ID_CURVE);
  EXPECT_EQ(graph(panel(), kv::VHARMMAX_GRAPHU).plots[0].y.size(), 49u);
}

// The graphs drawn sample after sample keep their plots only while nothing that decides them
// changed: after a new level, another colour or curve style, and plots removed by other code,
// each graph looks as one drawn afresh (its plots all removed first, so it must draw again).
TEST_F(KivHarmMax, TheGraphsLookAsDrawnAfreshAfterEveryChange) {
  show();
  start();
  ASSERT_GE(count(), 1);
  const auto look = [&](int graph) {
    std::string o;
    const auto &g = *qxui::findControl(panel(), graph, nullptr)->as<qxui::GraphData>();
    for (const qxui::GraphPlot &p : g.plots) {
      o += std::to_string(p.plotStyle) + " " + std::to_string(p.color) + ":";
      for (double y : p.y)
        o += " " + std::to_string(y);
      o += "\n";
    }
    return o;
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"nothing", [] {}},
      {"a level of I2", [&] { ++sample(0)->line[4].levels[7]; }},
      {"the colour of U1", [&] { SetCtrlVal(panel(), kv::VHARMMAX_CU1, 0x123456); }},
      {"the curve style", [&] { SetCtrlVal(panel(), kv::VHARMMAX_CURVE, 1); }},
      {"plots removed by other code", [&] { DeleteGraphPlot(panel(), kv::VHARMMAX_GRAPHU, -1, VAL_IMMEDIATE_DRAW); }},
      {"nothing after all that", [] {}},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    kv::vharmmaxVisuToPanel(r, 0);
    const std::string u = look(kv::VHARMMAX_GRAPHU), i = look(kv::VHARMMAX_GRAPHI);
    EXPECT_FALSE(u.empty());
    DeleteGraphPlot(panel(), kv::VHARMMAX_GRAPHU, -1, VAL_IMMEDIATE_DRAW);
    DeleteGraphPlot(panel(), kv::VHARMMAX_GRAPHI, -1, VAL_IMMEDIATE_DRAW);
    kv::vharmmaxVisuToPanel(r, 0);
    EXPECT_EQ(look(kv::VHARMMAX_GRAPHU), u);
    EXPECT_EQ(look(kv::VHARMMAX_GRAPHI), i);
  }
}

TEST_F(KivHarmMax, TheCursorSnapsBothGraphs) {
  show();
  start();
  struct {
    double x;
    int shown;
    const char *order;
  } cases[] = {{1.4, 0, nullptr}, {1.5, 1, "h2"}, {50.49, 1, "h50"}, {50.5, 0, nullptr}, {4.6, 1, "h5"}};
  for (const auto &c : cases) {
    SetGraphCursor(panel(), kv::VHARMMAX_GRAPHI, 1, c.x, 3.0);
    ui.click(panel(), kv::VHARMMAX_GRAPHI);
    EXPECT_EQ(qxm::test::visible(panel(), kv::VHARMMAX_VU1), c.shown) << c.x;
    if (c.order) {
      EXPECT_EQ(qxm::test::text(panel(), kv::VHARMMAX_HARM2), c.order) << c.x;
    }
  }
  double x = 0, y = 0;
  GetGraphCursor(panel(), kv::VHARMMAX_GRAPHU, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_NEAR(qxm::test::number(panel(), kv::VHARMMAX_VU2), 1.5, 1e-6);
  EXPECT_NEAR(qxm::test::number(panel(), kv::VHARMMAX_VI3), 5.5, 1e-6);
  // Another control hides the readout and parks both cursors.
  ui.click(panel(), kv::VHARMMAX_U1N);
  EXPECT_EQ(qxm::test::visible(panel(), kv::VHARMMAX_HARM1), 0);
  GetGraphCursor(panel(), kv::VHARMMAX_GRAPHI, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
}

// A host that binds the asynchronous slot: the tick only asks, the answer gets the same gap and
// is appended; an answer with an error stores nothing and the next tick asks again.
TEST_F(KivHarmMax, TheDormantAsynchronousPairOpensTheSameGap) {
  static int asked = 0;
  asked = 0;
  show();
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int, int paramType, int, int, int addr, int n, char *) -> int {
    asked += paramType == 0x401 && addr == 669 && n == 315;
    return 0;
  };
  start();
  kv::cmVHARMMAX(panel(), kv::VHARMMAX_ID_TIMER, EVENT_TIMER_TICK, r, 0, 0); // still waiting
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(count(), 0);
  std::vector<std::uint16_t> words(315, 7);
  words[2] = 21;     // register 671: the unbalance maximum
  words[3] = 0x1234; // register 672: low half of U1N's stamp
  EXPECT_EQ(kv::visuAsyncDataCallback(3, 4, kAddr, 0, 669, 315, reinterpret_cast<char *>(words.data()), 0), 0);
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(sample(0)->unbalance, 21);
  EXPECT_EQ(sample(0)->filler, 0x1234);
  EXPECT_EQ(sample(0)->line[0].stamp & 0xFFFF, 0x1234u);
  EXPECT_EQ(sample(0)->line[5].levels[48], 7); // the answer's last word ends the sample
  kv::cmVHARMMAX(panel(), kv::VHARMMAX_ID_TIMER, EVENT_TIMER_TICK, r, 0, 0);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, 4, kAddr, 0, 669, 315, nullptr, QXM_ERR_MB_DEVICE_FAILURE), 0);
  EXPECT_EQ(count(), 1);
  kv::cmVHARMMAX(panel(), kv::VHARMMAX_ID_TIMER, EVENT_TIMER_TICK, r, 0, 0);
  EXPECT_EQ(asked, 3);
  table.GetDataAsync = nullptr;
}

TEST_F(KivHarmMax, TheResetNeedsTheMinMaxRightAndReportsItsErrorAsAction3) {
  show();
  // No login needed: seven coils at 669, all set.
  ui.commit(panel(), kv::VHARMMAX_ID_RESET);
  EXPECT_THAT(coilWrites(), ElementsAre("669 7 FF FF"));
  // Login required and an unknown name given: refused, nothing written, reported.
  coilWrites().clear();
  device().reg(2020) = kv::kSecurityLogin;
  scriptLogin(ui, "niemand", "falsch"); // a name no account has
  hostCalls().clear();
  ui.commit(panel(), kv::VHARMMAX_ID_RESET);
  EXPECT_THAT(coilWrites(), IsEmpty());
  EXPECT_THAT(hostCalls(),
              ::testing::Contains("ErrorMessage(3,3,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")"));
}

} // namespace
} // namespace kivtest
