// The Kiv mean-values page: the panel as built and fitted, the reading of both mean groups, the
// completion of each sample with its quantities, units and prefixes, the group switch, and the
// reset of ticked extremes behind the MinMax right, against the fake device.
#include "meas_device.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vmean.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmean.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivMeanSample;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005;
constexpr int kPage = 6;

std::vector<std::string> &coilWrites() {
  static std::vector<std::string> w;
  return w;
}
int gCoilResult = 0;

class KivMean : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    // Group 1: row 1 P1 in, row 2 P1 out, row 3 U1N; group 2: row 1 P (in-out).
    kv::KivMeanBlock mean = meanGroups();
    mean.group[1].period[0] = 16;
    meanDevice(device(), mean);
    kv::KivMeanGroupImage g1{}, g2{};
    g1.last[1] = 12500.0f;
    g1.trend[1] = 12000.0f;
    g1.max[1] = 15000.0f;
    g1.min[1] = -3000.0f;
    g1.maxTime[1] = 1765000000u;
    g1.last[2] = 230.5f;
    g2.last[0] = 40000.0f;
    g2.maxTime[0] = 1765003600u;
    device().set(1030, &g1, sizeof g1);
    device().set(1180, &g2, sizeof g2);
    r = &addDevice(kAddr);
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    hostCalls().clear();
    coilWrites().clear();
    gCoilResult = 0;
    saved = qxm::framework::DeviceImportsTable.SetData;
    qxm::framework::DeviceImportsTable.SetData = [](int, int, int com, int addr, int n, char *b) -> int {
      if (com != QXM_COM_COILS)
        return 0;
      std::string s = std::to_string(addr) + " " + std::to_string(n);
      char hex[4];
      for (int i = 0; i < (n + 7) / 8; ++i) {
        std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(b[i]));
        s += hex;
      }
      coilWrites().push_back(s);
      return gCoilResult;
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
  void start() { ui.commit(panel(), kv::VMEAN_ID_START); }
  void tick() { kv::cmVMEAN(panel(), kv::VMEAN_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  std::string text(int control) { return qxm::test::text(panel(), control); }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  double value(int control) {
    double v = 0;
    GetCtrlVal(panel(), control, &v);
    return v;
  }
  void group(int g) {
    SetCtrlVal(panel(), kv::VMEAN_SOURCE, g);
    ui.commit(panel(), kv::VMEAN_ID_SOURCE);
  }
  int count() { return kv::visuGetNumSamples(r, kPage); }
  KivMeanSample *sample(int n) { return reinterpret_cast<KivMeanSample *>(kv::visuHistory(r, kPage)->record(n)); }
  std::vector<std::string> reports(int action) {
    std::vector<std::string> out;
    const std::string prefix = "ErrorMessage(" + std::to_string(action) + ",";
    for (const std::string &c : hostCalls())
      if (c.rfind(prefix, 0) == 0)
        out.push_back(c);
    return out;
  }

  kv::DeviceConfig *r = nullptr;
  decltype(qxm::framework::DeviceImportsTable.SetData) saved = nullptr;
};

TEST_F(KivMean, ThePanelAsBuiltAndFitted) {
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::builder::validate(kv::vmeanPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(kv::vmeanPanel().controls.size(), 183u);
  for (auto [id, literal] :
       {std::pair{kv::VMEAN_STOP, 19}, std::pair{kv::VMEAN_START, 20}, std::pair{kv::VMEAN_CLOSE, 21},
        std::pair{kv::VMEAN_SLIDE, 32}, std::pair{kv::VMEAN_RESET, 38}, std::pair{kv::VMEAN_LED, 102},
        std::pair{kv::VMEAN_TIMER, 111}, std::pair{kv::VMEAN_SOURCE, 112}})
    EXPECT_EQ(id, literal);
  int items = 0, source = -1;
  GetNumListItems(panel(), kv::VMEAN_SOURCE, &items);
  GetCtrlVal(panel(), kv::VMEAN_SOURCE, &source);
  EXPECT_EQ(items, 2);
  EXPECT_EQ(source, 0);
  EXPECT_EQ(attr(kv::VMEAN_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VMEAN_TIMER, ATTR_ENABLED), 0);
  double interval = 0;
  GetCtrlAttribute(panel(), kv::VMEAN_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(interval, 10.0);
  // A new panel shows blanks in the date and time fields, not the design's placeholders.
  for (int c : {kv::VMEAN_MAXD1, kv::VMEAN_MAXT1, kv::VMEAN_MIND1, kv::VMEAN_MINT1, kv::VMEAN_MAXD12, kv::VMEAN_MINT12})
    EXPECT_EQ(text(c), " ") << c;
  struct {
    int width, height, p, expectHeight, expectWidth;
  } const cases[] = {
      {1920, 1080, -1, 520, 770}, {1680, 1020, 100, 520, 770}, {1280, 1024, 100, 522, 586}, {1920, 1080, 50, 535, 824}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " p" + std::to_string(c.p));
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int p = kv::BuildVMEAN(0);
    ASSERT_GT(p, 0);
    int h = 0, w = 0;
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    EXPECT_EQ(h, c.expectHeight);
    EXPECT_EQ(w, c.expectWidth);
    DiscardPanel(p);
  }
}

TEST_F(KivMean, DirectionAttributesNameTheDirectionalPowers) {
  struct {
    int attribute;
    std::uint16_t type, offset, wantType, wantOffset;
  } const cases[] = {
      {16, 1, 40, 33, 24},
      {4, 1, 48, 33, 32},
      {1, 1, 44, 33, 44},
      {2, 1, 36, 33, 12},
      {8, 1, 42, 33, 34},
      {1, 1, 50, 1, 50},
      {1, 2, 34, 2, 34},
      // No entry: the pair stays (it would name the capacitive reactive power otherwise).
      {4, 1, 36, 1, 36},
      {0, 1, 34, 1, 34},
      {3, 1, 42, 1, 42},
  };
  for (const auto &c : cases) {
    std::uint16_t type = c.type, offset = c.offset;
    kv::vmeanConverBaseOffset(c.attribute, &type, &offset);
    EXPECT_EQ(type, c.wantType) << c.attribute << " " << c.offset;
    EXPECT_EQ(offset, c.wantOffset) << c.attribute << " " << c.offset;
  }
}

TEST_F(KivMean, ASampleIsCompletedWithTheQuantitiesOfItsTime) {
  show();
  device().takeLog();
  start();
  ASSERT_EQ(count(), 1);
  // The configuration, then both groups.
  const std::vector<std::string> log = device().takeLog();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], "R 1030 144");
  EXPECT_EQ(log.back(), "R 1180 144");
  const KivMeanSample &s = *sample(0);
  EXPECT_EQ(s.words[0].type[1], 33);
  EXPECT_EQ(s.words[0].offset[1], 12);
  EXPECT_EQ(s.words[0].unit[1], 0x183E);
  EXPECT_FLOAT_EQ(s.group[0].last[1], 12.5f);
  EXPECT_FLOAT_EQ(s.group[0].trend[1], 12.0f);
  EXPECT_FLOAT_EQ(s.group[0].max[1], 15.0f);
  EXPECT_FLOAT_EQ(s.group[0].min[1], -3.0f);
  EXPECT_EQ(s.group[0].maxTime[1], 1765000000u);
  EXPECT_EQ(s.spare, 0);
  // Shown: label and unit from the sample's words.
  EXPECT_EQ(text(kv::VMEAN_M2), "P1 out");
  EXPECT_EQ(text(kv::VMEAN_U2), "kW");
  EXPECT_DOUBLE_EQ(value(kv::VMEAN_LAST2), 12.5);
  EXPECT_EQ(text(kv::VMEAN_M1), "P1 in");
  // An empty row keeps what the device sent; a maximum time of 0 shows "---".
  EXPECT_EQ(text(kv::VMEAN_U12), " ");
  EXPECT_EQ(text(kv::VMEAN_MAXD5), "---");
  EXPECT_EQ(text(kv::VMEAN_DATE).size(), 10u);
  // The group switch shows the same sample's other group; the slide stays.
  group(1);
  EXPECT_DOUBLE_EQ(value(kv::VMEAN_LAST1), 40.0);
  EXPECT_EQ(text(kv::VMEAN_U1), "kW");
  EXPECT_EQ(s.words[1].type[0], 33);
  EXPECT_EQ(s.words[1].offset[0], 18);
  // A configuration changed between readings: each sample keeps its own.
  r->p.mean.group[0].period[1] = 1;
  tick();
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(sample(1)->words[0].offset[1], 4);
  EXPECT_EQ(sample(0)->words[0].offset[1], 12);
}

TEST_F(KivMean, BusyAndFailingReads) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  // The second block busy: no sample, no error.
  device().faultRegister = 1180;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  tick();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(attr(kv::VMEAN_TIMER, ATTR_ENABLED), 1);
  // The first block failing: no sample, the page stops.
  device().faultRegister = 1030;
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  tick();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(attr(kv::VMEAN_TIMER, ATTR_ENABLED), 0);
}

TEST_F(KivMean, ResetCoilImagesOfTheGroupOnShow) {
  show();
  start();
  struct {
    int group;
    std::vector<int *> boxes;
    const char *coils;
  } const cases[] = {
      {1, {&kv::VMEAN_RESMAX1, &kv::VMEAN_RESMIN12}, "1029 48 00 10 00 00 00 80"},
      {0, {&kv::VMEAN_RESMAX1, &kv::VMEAN_RESMIN12}, "1029 48 01 00 00 00 08 00"},
      {0, {}, "1029 48 00 00 00 00 00 00"},
  };
  for (const auto &c : cases) {
    group(c.group);
    for (int *b : c.boxes)
      SetCtrlVal(panel(), *b, 1);
    coilWrites().clear();
    ui.commit(panel(), kv::VMEAN_ID_RESET);
    EXPECT_THAT(coilWrites(), ElementsAre(c.coils));
    EXPECT_EQ(qxm::test::value(panel(), kv::VMEAN_RESMAX1), 0);
  }
  // Recording keeps no bit of the group not on show; an all-zero sample unticks every box.
  KivMeanSample scratch{};
  std::memset(scratch.resetBits, 0xFF, sizeof scratch.resetBits);
  group(1);
  SetCtrlVal(panel(), kv::VMEAN_RESMAX3, 1);
  kv::vmeanGetResetValues(panel(), &scratch);
  EXPECT_THAT(std::vector<int>(scratch.resetBits, scratch.resetBits + 6), ElementsAre(0, 0x40, 0, 0, 0, 0));
  std::memset(scratch.resetBits, 0, sizeof scratch.resetBits);
  kv::vmeanDisplayResetValues(panel(), &scratch);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMEAN_RESMAX3), 0);
  // A failed write keeps the ticks; a login without the MinMax right writes nothing.
  SetCtrlVal(panel(), kv::VMEAN_RESMIN2, 1);
  gCoilResult = QXM_ERR_MB_DEVICE_FAILURE;
  EXPECT_EQ(kv::vmeanResetValues(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMEAN_RESMIN2), 1);
  gCoilResult = 0;
  device().reg(2020) = kv::kSecurityLogin;
  coilWrites().clear();
  hostCalls().clear();
  scriptLogin(ui, "", ""); // user 1 of the device: no rights
  ui.commit(panel(), kv::VMEAN_ID_RESET);
  EXPECT_THAT(coilWrites(), IsEmpty());
  EXPECT_THAT(reports(1), ElementsAre("ErrorMessage(1,3,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")"));
}

// The reset boxes show the bits of the sample on show: ticked by the user they go into the
// next sample and stay, an older sample brings its own back, the newest its own again.
TEST_F(KivMean, ResetBoxesShowTheSampleOnShow) {
  show();
  start();
  const auto boxes = [&] {
    std::string b;
    for (int *c : {&kv::VMEAN_RESMAX1, &kv::VMEAN_RESMAX3, &kv::VMEAN_RESMIN12})
      b += std::to_string(qxm::test::value(panel(), *c));
    return b;
  };
  ui.setValue(panel(), kv::VMEAN_RESMAX3, 1);
  tick();
  EXPECT_EQ(boxes(), "010");
  SetCtrlVal(panel(), kv::VMEAN_RESMAX3, 0);
  SetCtrlVal(panel(), kv::VMEAN_RESMIN12, 1);
  tick();
  EXPECT_EQ(boxes(), "001");
  kv::vmeanVisuToPanel(r, count() - 2);
  EXPECT_EQ(boxes(), "010");
  kv::vmeanVisuToPanel(r, 0);
  EXPECT_EQ(boxes(), "000");
  kv::vmeanVisuToPanel(r, -1);
  EXPECT_EQ(boxes(), "001");
  tick();
  EXPECT_EQ(boxes(), "001");
}

TEST_F(KivMean, TheAsynchronousPairAppendsWhenBothAnswersArrived) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  static int asked = 0;
  asked = 0;
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int, int paramType, int, int, int addr, int n, char *) -> int {
    asked += paramType == 1537 && (addr == 1029 || addr == 1179) && n == 144;
    return 0;
  };
  tick();
  tick(); // still waiting: no second pair
  EXPECT_EQ(asked, 2);
  kv::KivMeanGroupImage g1{}, g2{};
  g1.last[1] = 25000.0f;
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1179, 144, reinterpret_cast<char *>(&g2), 0), 0);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1029, 144, reinterpret_cast<char *>(&g1), 0), 0);
  ASSERT_EQ(count(), 2);
  EXPECT_FLOAT_EQ(sample(1)->group[0].last[1], 25.0f); // completed: kW
  // An answer with an error drops the pair.
  tick();
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1029, 144, nullptr, QXM_ERR_MB_DEVICE_FAILURE);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1179, 144, reinterpret_cast<char *>(&g2), 0);
  EXPECT_EQ(count(), 2);
  table.GetDataAsync = nullptr;
}

TEST_F(KivMean, TheSampleDescriptionAndAnEmptyHistory) {
  int entries = 0;
  kv::visuGetParamInfo(r, &entries, kPage);
  EXPECT_EQ(entries, 26);
  show();
  // Nothing recorded: the panel keeps what it shows, the blanks of a new panel.
  kv::vmeanVisuToPanel(r, -1);
  EXPECT_EQ(text(kv::VMEAN_MAXD1), " ");
  EXPECT_EQ(count(), 0);
}

} // namespace
} // namespace kivtest
