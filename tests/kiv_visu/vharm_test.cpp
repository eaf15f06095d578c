// The Kiv harmonics page: the panels (VHARM with its tab pages, the one-page layout), the reads
// with and without the Modbus image and the substituted float block, the bars by network form,
// the cursor readout on both tabs, the component units, and the one-page layout giving way to
// VHARM.
#include "meas_device.h"

#include <qxm/builder/engine.h>
#include <qxm/core/parinfo.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/vharm.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include "qxm/panel_readers.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivHarmonicsSample;
using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;
constexpr int kPage = 3;

const qxui::GraphData &graph(int panel, int control) {
  return *qxui::findControl(panel, control, nullptr)->as<qxui::GraphData>();
}

class KivHarm : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    // Register 189 (wire): unbalance 1.2 %, THD 2.1-2.3 %, TDD 3.1-3.3 %.
    const std::uint16_t words[7] = {12, 21, 22, 23, 31, 32, 33};
    device().set(190, words, sizeof words);
    // Level of phase p, order n: (p + 1) × 10 + n tenths of a percent.
    for (int p = 0; p < 6; ++p)
      for (int n = 2; n <= 50; ++n)
        device().reg(200 + 49 * p + n - 2) = static_cast<std::uint16_t>((p + 1) * 10 + n);
    const float floats[16] = {230,  1.5f, 0.5f, 5,    0.2f, 0.1f, 0.65f, 4.0f,
                              0.2f, 2.0f, 2.1f, 2.2f, 2.3f, 3.1f, 3.2f,  3.3f};
    device().set(990, floats, sizeof floats);
    r = &addDevice(kAddr);
    hostCalls().clear();
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  int vals() const { return r->notebook.slot[kv::VHARM_TAB1]; }
  int u() const { return r->notebook.slot[kv::VHARM_TAB2]; }
  int i() const { return r->notebook.slot[kv::VHARM_TAB3]; }
  int show() {
    kv::visuDisplayPanel(r, kPage);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VHARM_ID_START); }
  void tick() { kv::cmVHARM(panel(), kv::VHARM_ID_TIMER, EVENT_TIMER_TICK, r, 0, 0); }
  int count() { return kv::visuGetNumSamples(r, kPage); }
  KivHarmonicsSample *sample(int n) {
    return reinterpret_cast<KivHarmonicsSample *>(kv::visuHistory(r, kPage)->record(n));
  }
  std::vector<std::string> reads() {
    std::vector<std::string> out;
    for (const std::string &l : device().takeLog())
      if (l.rfind("R 2200", 0) != 0 && l != "R 6 9")
        out.push_back(l);
    return out;
  }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivHarm, ThePanelsAsBuilt) {
  EXPECT_EQ(qxm::builder::validate(kv::vharmPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(qxm::builder::validate(kv::vharmKivPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  // The ids the callbacks compare.
  for (auto [id, literal] : {std::pair{int{kv::VHARM_ID_LED}, 4}, std::pair{int{kv::VHARM_ID_TIMER}, 5},
                             std::pair{int{kv::VHARM_ID_STOP}, 7}, std::pair{int{kv::VHARM_ID_START}, 8},
                             std::pair{int{kv::VHARM_ID_CLOSE}, 9}, std::pair{int{kv::VHARM_ID_SLIDE}, 10},
                             std::pair{int{kv::VHARM_ID_TAB}, 11}, std::pair{int{kv::VHARMU_ID_GRAPHU}, 2},
                             std::pair{int{kv::VHARMI_ID_GRAPHI}, 2}, std::pair{int{kv::VHARMKIV_ID_LED}, 2},
                             std::pair{int{kv::VHARMKIV_ID_HARM2}, 49}})
    EXPECT_EQ(id, literal);
  EXPECT_EQ(kv::vharmValsPanel().controls.size(), 49u);
  EXPECT_EQ(kv::vharmKivPanel().controls.size(), 48u);
  ASSERT_GT(show(), 0);
  // The tab pages are copies keeping the templates' ids.
  ASSERT_GT(vals(), 0);
  ASSERT_GT(u(), 0);
  ASSERT_GT(i(), 0);
  EXPECT_EQ(kv::VHARMU_GRAPHU, 2);
  EXPECT_EQ(qxm::test::attr(panel(), kv::VHARM_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(qxm::test::attr(panel(), kv::VHARM_TIMER, ATTR_ENABLED), 0);
  double interval = 0;
  GetCtrlAttribute(panel(), kv::VHARM_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 4.0);
  double x = 0, y = 0;
  GetGraphCursor(u(), kv::VHARMU_GRAPHU, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 26.0);
  const auto info = kv::vharmParamInfo();
  ASSERT_EQ(info.size(), 34u);
  EXPECT_EQ(qxm::core::parSetSize(info), 696);
}

TEST_F(KivHarm, TheFitOfTheFrameAndItsPages) {
  struct {
    int width, height, adjust, w, h;
  } cases[] = {{1920, 1200, 100, 880, 610},
               {1920, 1200, 50, 824, 564},
               {1024, 768, 100, 469, 390},
               {1680, 1020, 100, 770, 519},
               {1280, 1024, 0, 770, 519}};
  for (const auto &c : cases) {
    ui.setMonitor(1, 0, 0, c.width, c.height);
    ui.setResolutionAdjustment(c.adjust);
    const int p = kv::BuildVHARM(0);
    ASSERT_GT(p, 0);
    int w = 0, h = 0;
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, c.w) << c.width << " " << c.adjust;
    EXPECT_EQ(h, c.h) << c.width << " " << c.adjust;
    DiscardPanel(p);
  }
  // The values template and a bar-graph page alike.
  struct {
    int width, height, adjust, w, h;
  } pages[] = {{1920, 1200, 100, 856, 494}, {1920, 1200, 50, 802, 457}, {1024, 768, 100, 456, 316}};
  for (const auto &c : pages)
    for (auto build : {kv::BuildVHARMVALS, kv::BuildVHARMU}) {
      ui.setMonitor(1, 0, 0, c.width, c.height);
      ui.setResolutionAdjustment(c.adjust);
      const int page = build(0);
      ASSERT_GT(page, 0);
      int w = 0, h = 0;
      GetPanelAttribute(page, ATTR_WIDTH, &w);
      GetPanelAttribute(page, ATTR_HEIGHT, &h);
      EXPECT_EQ(w, c.w) << c.width << " " << c.adjust;
      EXPECT_EQ(h, c.h) << c.width << " " << c.adjust;
      DiscardPanel(page);
    }
  ui.setMonitor(1, 0, 0, 1280, 1024);
  ui.setResolutionAdjustment(100);
  const int p = kv::BuildVHARMKIV(0);
  int w = 0, h = 0;
  GetPanelAttribute(p, ATTR_WIDTH, &w);
  GetPanelAttribute(p, ATTR_HEIGHT, &h);
  EXPECT_EQ(w, 586);
  EXPECT_EQ(h, 522);
  DiscardPanel(p);
}

TEST_F(KivHarm, TheFloatBlockIsReadOnlyWithTheModbusImage) {
  show();
  device().takeLog();
  start();
  EXPECT_THAT(reads(), ElementsAre("R 190 7", "R 200 294", "R 990 32"));
  ASSERT_EQ(count(), 1);
  const KivHarmonicsSample *s = sample(0);
  EXPECT_EQ(s->levels[3][3], 45); // I1, order 5
  EXPECT_FLOAT_EQ(s->component[0], 230.0f);
  EXPECT_FLOAT_EQ(s->tdd[2], 3.3f);
  EXPECT_EQ(s->netForm, 4);
  EXPECT_FLOAT_EQ(s->uNom, 400.0f);
  EXPECT_EQ(s->spare, 0);
  EXPECT_EQ(s->spare2, 0);

  // Firmware word 292: two reads, the float block from the words, the mask within 0xFC40.
  device().reg(7) = 292;
  device().reg(190) = 65535;
  ui.commit(panel(), kv::VHARM_ID_STOP);
  start();
  EXPECT_THAT(reads(), ElementsAre("R 190 7", "R 200 294"));
  ASSERT_EQ(count(), 1);
  s = sample(0);
  for (float c : s->component)
    EXPECT_EQ(c, 0.0f);
  EXPECT_FLOAT_EQ(s->factor[0], 6553.5f);
  EXPECT_EQ(s->factor[1], 0.0f);
  EXPECT_FLOAT_EQ(s->thd[1], 2.2f);
  EXPECT_FLOAT_EQ(s->tdd[0], 3.1f);
  EXPECT_EQ(s->unbalanceMask & ~0xFC40u, 0u);
  EXPECT_NE(s->unbalanceMask, 0u);
  // Components and the three other factors hidden, UR2/UR1 and the THD values shown.
  EXPECT_EQ(qxm::test::visible(vals(), kv::VHARMVALS_UR1), 0);
  EXPECT_EQ(qxm::test::visible(vals(), kv::VHARMVALS_UNB_IR2_IR1), 0);
  EXPECT_EQ(qxm::test::visible(vals(), kv::VHARMVALS_UNB_UR2_UR1), 1);
  EXPECT_EQ(qxm::test::visible(vals(), kv::VHARMVALS_U1), 1);
  EXPECT_EQ(qxm::test::visible(vals(), kv::VHARMVALS_STRTHD), 1);
}

TEST_F(KivHarm, ABusyBusOnTheSecondBlockLeavesNothing) {
  show();
  start();
  hostCalls().clear();
  static int calls = 0;
  calls = 0;
  const auto get = qxm::framework::DeviceImportsTable.GetData;
  qxm::framework::DeviceImportsTable.GetData = [](int, int, int, int, int, char *) -> int {
    return ++calls == 2 ? QXM_ERR_BUS_BLOCKED : 0;
  };
  tick();
  qxm::framework::DeviceImportsTable.GetData = get;
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(kv::visuIsRunning(r, kPage));
  EXPECT_THAT(hostCalls(), ::testing::IsEmpty());
  EXPECT_EQ(kv::vharmGetValuesAsync(r), 0);
  EXPECT_EQ(kv::vharmAsyncDataCallback(r, 189, 7, nullptr, -1), 0);
}

// The history grows past each block of 25, from a start and from 30 samples loaded from a file;
// the loaded samples stay and keep their own configuration data.
TEST_F(KivHarm, TheHistoryGrowsAndKeepsLoadedSamples) {
  show();
  start();
  for (int n = 1; n < 26; ++n)
    tick();
  EXPECT_EQ(count(), 26);
  std::vector<char> file(30 * sizeof(KivHarmonicsSample), 0);
  reinterpret_cast<KivHarmonicsSample *>(file.data())->netForm = 17;
  kv::visuAnnounceSamples(r, kPage, 30);
  ASSERT_EQ(kv::visuGetParsFromBuffer(r, file.data(), kPage), 30);
  for (int n = 30; n < 51; ++n)
    tick();
  EXPECT_EQ(count(), 51);
  EXPECT_EQ(sample(0)->netForm, 17);
  EXPECT_EQ(sample(50)->netForm, 4);
}

TEST_F(KivHarm, BarsNamesAndUnitsFollowTheSample) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  // Form 4: three bars per graph, three points per order, only the own bar nonzero.
  ASSERT_EQ(graph(u(), kv::VHARMU_GRAPHU).plots.size(), 3u);
  const qxui::GraphPlot &u2 = graph(u(), kv::VHARMU_GRAPHU).plots[1];
  ASSERT_EQ(u2.y.size(), 147u);
  EXPECT_DOUBLE_EQ(u2.y[3 * 3 + 1], 2.5); // U2, order 5: 25 tenths
  EXPECT_DOUBLE_EQ(u2.y[3 * 3 + 0], 0.0);
  struct {
    int form, uBars, iBars, u2Visible;
  } cases[] = {{0, 1, 1, 0}, {2, 1, 1, 0}, {1, 3, 1, 1}, {5, 2, 2, 1}, {17, 3, 3, 1}, {99, 0, 0, 0}};
  for (const auto &c : cases) {
    sample(0)->netForm = static_cast<std::uint8_t>(c.form);
    kv::vharmVisuToPanel(r, 0);
    EXPECT_EQ(graph(u(), kv::VHARMU_GRAPHU).plots.size(), static_cast<std::size_t>(c.uBars)) << c.form;
    EXPECT_EQ(graph(i(), kv::VHARMI_GRAPHI).plots.size(), static_cast<std::size_t>(c.iBars)) << c.form;
    EXPECT_EQ(qxm::test::visible(u(), kv::VHARMU_CU2), c.u2Visible) << c.form;
  }
  // Component units by the sample's nominal values.
  struct {
    float nominal;
    const char *unit;
    int precision;
  } units[] = {{400.0f, "V", 2}, {20000.0f, "kV", 3}, {999000.0f, "kV", 1}, {1000000.0f, "MV", 4}, {5.0f, "V", 4}};
  sample(0)->netForm = 4;
  for (const auto &c : units) {
    sample(0)->uNom = c.nominal;
    kv::vharmVisuToPanel(r, 0);
    char label[16] = {};
    GetCtrlAttribute(vals(), kv::VHARMVALS_UR1, ATTR_LABEL_TEXT, label);
    EXPECT_STREQ(label, c.unit) << c.nominal;
    // The decimals with it (999 kV shows 2, as every value from 100 on).
    int precision = -1;
    GetCtrlAttribute(vals(), kv::VHARMVALS_U0, ATTR_PRECISION, &precision);
    EXPECT_EQ(precision, c.nominal == 999000.0f ? 2 : c.precision) << c.nominal;
  }
}

TEST_F(KivHarm, TheCursorReadsOutOneOrderOnBothTabs) {
  show();
  start();
  double x = -1, y = -1;
  GetGraphCursor(u(), kv::VHARMU_GRAPHU, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0); // parked at START
  struct {
    double x;
    int shown;
    const char *order;
  } cases[] = {{1.4, 0, nullptr}, {1.5, 1, "h2"}, {4.6, 1, "h5"}, {50.49, 1, "h50"}, {50.5, 0, nullptr}};
  for (const auto &c : cases) {
    SetGraphCursor(i(), kv::VHARMI_GRAPHI, 1, c.x, 3.0);
    ui.click(i(), kv::VHARMI_GRAPHI);
    EXPECT_EQ(qxm::test::visible(u(), kv::VHARMU_VU1), c.shown) << c.x;
    if (c.order) {
      EXPECT_EQ(qxm::test::text(u(), kv::VHARMU_HARMU), c.order);
      EXPECT_EQ(qxm::test::text(i(), kv::VHARMI_HARMI), c.order);
    }
  }
  SetGraphCursor(u(), kv::VHARMU_GRAPHU, 1, 4.6, 3.0);
  ui.click(u(), kv::VHARMU_GRAPHU);
  EXPECT_NEAR(qxm::test::number(u(), kv::VHARMU_VU2), 2.5, 1e-6);
  EXPECT_NEAR(qxm::test::number(i(), kv::VHARMI_VI3), 6.5, 1e-6);
  // A new reading refreshes the readout of the graph last read out.
  device().reg(200 + 49 * 3 + 3) = 300;
  tick();
  EXPECT_NEAR(qxm::test::number(i(), kv::VHARMI_VI1), 30.0, 1e-6);
  // Another control hides the readouts and parks both cursors.
  ui.click(u(), kv::VHARMU_CU1);
  EXPECT_EQ(qxm::test::visible(i(), kv::VHARMI_HARMI), 0);
  GetGraphCursor(i(), kv::VHARMI_GRAPHI, 1, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
}

// A click or the focus on any of the harmonics panels, the one-page layout's included, selects
// the harmonics page in the host; other events and a panel of no record tell nothing.
TEST_F(KivHarm, AClickOnAnyHarmonicsPanelSelectsThePage) {
  static std::vector<int> selected;
  const auto saved = qxm::framework::DeviceImportsTable.SelectedParameter;
  qxm::framework::DeviceImportsTable.SelectedParameter = [](int, int addr, int type) {
    selected.push_back(addr == kAddr ? type : -1);
    return 0;
  };
  show();
  selected.clear(); // the display's own notice
  kv::cmVHARM(panel(), kv::VHARM_DATE, EVENT_LEFT_CLICK, r, 0, 0);
  kv::cmVHARMU(u(), kv::VHARMU_CU1, EVENT_LEFT_DOUBLE_CLICK, r, 0, 0);
  kv::cmVHARMI(i(), kv::VHARMI_GRAPHI, EVENT_GOT_FOCUS, r, 0, 0);
  kv::cmHARMVALS(vals(), kv::VHARMVALS_U1, EVENT_LEFT_CLICK, r, 0, 0);
  EXPECT_THAT(selected, ElementsAre(0x301, 0x301, 0x301, 0x301));
  selected.clear();
  kv::cmVHARMU(u(), kv::VHARMU_CU1, EVENT_VAL_CHANGED, r, 0, 0);
  kv::cmHARMVALS(vals(), kv::VHARMVALS_U1, EVENT_LEFT_CLICK, nullptr, 0, 0);
  kv::cmVHARM(panel(), kv::VHARM_DATE, EVENT_LEFT_CLICK, reinterpret_cast<void *>(0x1234), 0, 0);
  EXPECT_EQ(selected.size(), 1u); // the values page's own callback data
  qxm::framework::DeviceImportsTable.SelectedParameter = saved;
}

TEST_F(KivHarm, TheOnePageLayoutGivesWayToVharm) {
  // With the Modbus image the eager build keeps VHARM and its tab pages.
  r->notebook.slot[kv::KIV_DISCARD_ON_HIDE] = 0;
  kv::cdevinfoReadFirmwareVersions(r);
  ASSERT_EQ(kv::visuInit(r), 0);
  EXPECT_TRUE(kv::vharmBuilt(r));
  kv::visuClose(r);
  EXPECT_EQ(panel(), -1);
  EXPECT_EQ(vals(), -1);
  device().reg(7) = 292;
  r->notebook.slot[kv::KIV_DISCARD_ON_HIDE] = 0;
  kv::cdevinfoReadFirmwareVersions(r);
  ASSERT_EQ(kv::visuInit(r), 0);
  const int old = panel();
  ASSERT_GT(old, 0);
  EXPECT_FALSE(kv::vharmBuilt(r));
  // Its own buttons do nothing.
  device().takeLog();
  ui.commit(old, kv::VHARMKIV_START);
  kv::cmVHARM(old, kv::VHARMKIV_SLIDE, EVENT_COMMIT, r, 0, 0);
  EXPECT_THAT(reads(), ::testing::IsEmpty());
  EXPECT_EQ(count(), 0);
  ASSERT_GT(show(), 0);
  EXPECT_NE(panel(), old);
  EXPECT_TRUE(kv::vharmBuilt(r));
  start();
  EXPECT_EQ(count(), 1);
}

} // namespace
} // namespace kivtest
