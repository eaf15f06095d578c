// The Kiv visualisation frame through the free-values page: the manager's windows, the one
// callback flow (start, stop, close, slide, timer tick, deferred restart) with its reports, and
// the page's table, history and exchange with the host. A fake device answers the registers.
#include "float_device.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/meastype.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeas.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/vfloat.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>
#include <qxm/ui/kinddata.h>

#include "qxm/panel_readers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005;

class KivFrame : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    // Rated primary voltage 20 kV, current 5 A: voltages in kV, powers in kW. The map: U1N, P,
    // the mean of group 2 entry 0 (U1N), then nothing.
    freeValuesDevice(device(), 20000.0f, 2, {0x0102, 0x0122, 0x0E00}, {20100.0f, 150000.0f, 19900.0f});
    r = &addDevice(kAddr);
    // The record holds the device's fitting, as after a read (a start that finds another
    // fitting reads the whole set first).
    for (int i = 0; i < kv::kIdentBytes / 2; ++i) {
      const std::uint16_t w = device().reg(1 + i);
      std::memcpy(reinterpret_cast<char *>(&r->p.ident) + 2 * i, &w, 2);
    }
    hostCalls().clear();
  }

  void setValue(int n, float v) { device().set(6000 + 2 * n, &v, 4); }

  int panel() const { return kv::visuPanelOf(r, 12); }
  int show() {
    kv::visuDisplayPanel(r, 12);
    return panel();
  }
  std::string cellText(int column, int row) {
    char text[256] = {};
    GetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(column, row), text);
    return text;
  }
  double cellValue(int row) {
    double v = 0;
    GetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(2, row), &v);
    return v;
  }
  std::string text(int control) { return qxm::test::text(panel(), control); }
  int dimmed(int control) { return qxm::test::attr(panel(), control, ATTR_DIMMED); }
  int count() { return kv::visuGetNumSamples(r, 12); }
  void tick() { kv::cmVFLOAT(panel(), kv::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  void press(int control) { ui.commit(panel(), control); }
  std::vector<std::string> reports(int action) {
    std::vector<std::string> out;
    const std::string prefix = "ErrorMessage(" + std::to_string(action) + ",";
    for (const std::string &c : hostCalls())
      if (c.rfind(prefix, 0) == 0)
        out.push_back(c);
    return out;
  }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivFrame, BeforeAnyStartTheTableShowsTheConfiguration) {
  // The map as the record has it (a parameter set read or loaded).
  const std::uint16_t map[3] = {0x0102, 0x0122, 0x0E00};
  std::memcpy(r->p.floats.words, map, sizeof map);
  r->p.meas.vtPrimary = 20000.0f;
  r->p.meas.ctPrimary = 5.0f;
  ASSERT_GT(show(), 0);
  EXPECT_EQ(text(kv::VFLOAT_DATE), "---");
  EXPECT_EQ(text(kv::VFLOAT_TIME), "---");
  EXPECT_EQ(cellText(3, 1), "kV");
  EXPECT_EQ(cellText(3, 2), "kW");
  EXPECT_EQ(cellValue(2), 0.0);
  EXPECT_NE(cellText(1, 1), "");
  // Stopped after building: STOP dimmed, START not, the timer off.
  EXPECT_EQ(dimmed(kv::VFLOAT_STOP), 1);
  EXPECT_EQ(dimmed(kv::VFLOAT_START), 0);
  EXPECT_FALSE(kv::visuIsRunning(r, 12));
  // The interval the page reads at.
  double interval = 0;
  GetCtrlAttribute(panel(), kv::VFLOAT_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 3.0);
}

TEST_F(KivFrame, StartReadsTheConfigurationAndTheFirstSample) {
  show();
  device().takeLog();
  press(kv::VFLOAT_ID_START);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 6 9", "R 1 15", "R 2000 119", "R 25 9", "R 2200 16", "R 2600 64",
                                              "R 6200 60", "R 6000 120"));
  EXPECT_TRUE(kv::visuIsRunning(r, 12));
  EXPECT_EQ(dimmed(kv::VFLOAT_START), 1);
  EXPECT_EQ(dimmed(kv::VFLOAT_STOP), 0);
  EXPECT_EQ(count(), 1);
  // The kilo quantities are stored divided by 1000, with their prefixed units.
  EXPECT_NEAR(cellValue(1), 20.1, 1e-4);
  EXPECT_EQ(cellText(3, 1), "kV");
  EXPECT_NEAR(cellValue(2), 150.0, 1e-4);
  EXPECT_EQ(cellText(3, 2), "kW");
  // The group-2 mean quantity is named after the sample's own group-2 mean words.
  const auto *s = reinterpret_cast<const kv::KivFloatSample *>(kv::visuHistory(r, 12)->record(0));
  EXPECT_EQ(s->mean2[0], 0x0102);
  EXPECT_EQ(s->codes[2], 0x0E00);
  EXPECT_EQ(cellText(1, 3), kv::cmeasGetFullTypeName(0x0E00, s->mean1, s->mean2, 1));
  EXPECT_NE(cellText(1, 3), kv::cmeasGetFullTypeName(0x0E00, s->mean1, s->mean1, 1));
  EXPECT_NEAR(cellValue(3), 19.9, 1e-4);
  EXPECT_NE(text(kv::VFLOAT_DATE), "---");
  // One report of the start, with the full address.
  EXPECT_THAT(reports(4), ElementsAre("ErrorMessage(4,3,65541,0)"));
}

TEST_F(KivFrame, TimerTicksGrowTheHistoryInBlocksOf25) {
  show();
  press(kv::VFLOAT_ID_START);
  qxm::drivercore::History &h = *kv::visuHistory(r, 12);
  EXPECT_EQ(h.capacity(), 25);
  while (count() < 25)
    tick();
  EXPECT_EQ(h.capacity(), 25);
  tick();
  EXPECT_EQ(count(), 26);
  EXPECT_EQ(h.capacity(), 50);
  while (count() < 51)
    tick();
  EXPECT_EQ(h.capacity(), 75);
  // Every tick read one block.
  EXPECT_TRUE(kv::visuIsRunning(r, 12));
}

// The device went to another fitting: the start reads the whole set (the new module with its
// block), the page is shown again and starts once more; no failure is reported.
TEST_F(KivFrame, AStartThatFindsAnotherFittingReadsTheSetAndStartsAgain) {
  show();
  device().reg(1) = static_cast<std::uint16_t>(device().reg(1) ^ 0x0001); // slot 1: another kind
  const std::uint8_t now = static_cast<std::uint8_t>(device().reg(1) & 0xFF);
  hostCalls().clear();
  device().takeLog();
  press(kv::VFLOAT_ID_START);
  EXPECT_EQ(r->p.ident.moduleType[0], now);
  EXPECT_THAT(device().takeLog(), Contains("R 2300 200")); // the modules' blocks
  ui.pass();
  ui.pass();
  EXPECT_TRUE(kv::visuIsRunning(r, 12));
  EXPECT_EQ(count(), 1);
  std::vector<std::string> failures;
  for (const std::string &c : hostCalls())
    if (c.rfind("ErrorMessage", 0) == 0 && c.find(",0)") == std::string::npos)
      failures.push_back(c);
  EXPECT_THAT(failures, IsEmpty());
}

TEST_F(KivFrame, FailuresStopThePageAndAreReportedOnce) {
  show();
  // A start whose configuration read fails: stopped, one report.
  device().faultRegister = 2200;
  press(kv::VFLOAT_ID_START);
  EXPECT_FALSE(kv::visuIsRunning(r, 12));
  EXPECT_EQ(dimmed(kv::VFLOAT_START), 0);
  EXPECT_THAT(reports(4), ElementsAre("ErrorMessage(4,3,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
  EXPECT_THAT(reports(1), IsEmpty());
  EXPECT_EQ(count(), 0);

  // Started, then the third reading fails: stopped, reported once, the samples kept.
  device().faultRegister = -1;
  hostCalls().clear();
  press(kv::VFLOAT_ID_START);
  tick();
  device().faultRegister = 6001;
  tick();
  EXPECT_FALSE(kv::visuIsRunning(r, 12));
  EXPECT_EQ(count(), 2);
  EXPECT_THAT(reports(4), ElementsAre("ErrorMessage(4,3,65541,0)",
                                      "ErrorMessage(4,3,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
}

TEST_F(KivFrame, ABusBusyWithAnotherTransferSkipsTheTick) {
  show();
  press(kv::VFLOAT_ID_START);
  hostCalls().clear();
  const auto saved = qxm::framework::DeviceImportsTable.GetData;
  qxm::framework::DeviceImportsTable.GetData = [](int, int, int, int, int, char *) -> int {
    return QXM_ERR_BUS_BLOCKED;
  };
  tick();
  qxm::framework::DeviceImportsTable.GetData = saved;
  EXPECT_TRUE(kv::visuIsRunning(r, 12));
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_F(KivFrame, AHistoryThatCannotGrowIsKeptAndThePageStops) {
  show();
  press(kv::VFLOAT_ID_START);
  qxm::drivercore::History &h = *kv::visuHistory(r, 12);
  h.limitRoom(25);
  while (count() < 25)
    tick();
  hostCalls().clear();
  tick();
  EXPECT_EQ(count(), 25);
  EXPECT_NE(h.record(24), nullptr);
  EXPECT_FALSE(kv::visuIsRunning(r, 12));
  EXPECT_THAT(reports(4), ElementsAre("ErrorMessage(4,3,65541," + std::to_string(QXM_ERR_NO_MEMORY) + ")"));
}

TEST_F(KivFrame, StopCloseAndTheSlide) {
  show();
  press(kv::VFLOAT_ID_START);
  for (int i = 0; i < 4; ++i) {
    setValue(1, 1000.0f * static_cast<float>(i + 2));
    tick();
  }
  ASSERT_EQ(count(), 5);
  press(kv::VFLOAT_ID_STOP);
  EXPECT_FALSE(kv::visuIsRunning(r, 12));
  int maximum = 0, at = 0;
  GetCtrlAttribute(panel(), kv::VFLOAT_SLIDE, ATTR_MAX_VALUE, &maximum);
  EXPECT_EQ(maximum, 4);
  // The slide is clamped to the history and shows the sample it stands at.
  struct Case {
    int set, expected;
    double kw;
  } cases[] = {{2, 2, 3.0}, {-3, 0, 150.0}, {40, 4, 5.0}};
  for (const Case &c : cases) {
    SetCtrlAttribute(panel(), kv::VFLOAT_SLIDE, ATTR_MIN_VALUE, -100);
    SetCtrlAttribute(panel(), kv::VFLOAT_SLIDE, ATTR_MAX_VALUE, 100);
    SetCtrlVal(panel(), kv::VFLOAT_SLIDE, c.set);
    SetCtrlAttribute(panel(), kv::VFLOAT_SLIDE, ATTR_MAX_VALUE, 4);
    kv::cmVFLOAT(panel(), kv::VFLOAT_ID_SLIDE, c.set == 2 ? EVENT_KEYPRESS : EVENT_COMMIT, nullptr, 0, 0);
    GetCtrlVal(panel(), kv::VFLOAT_SLIDE, &at);
    EXPECT_EQ(at, c.expected) << c.set;
    EXPECT_NEAR(cellValue(2), c.kw, 1e-4) << c.set;
  }
  // A sample asked for beyond the history shows the newest.
  kv::vfloatVisuToPanel(r, 99);
  GetCtrlVal(panel(), kv::VFLOAT_SLIDE, &at);
  EXPECT_EQ(at, 4);
  // CLOSE: stopped and hidden; with the discard flag of the delivery state the panel goes, the
  // history stays, and the next display builds a new panel showing it.
  kv::visuSetRunning(r, 12, true);
  press(kv::VFLOAT_ID_CLOSE);
  EXPECT_EQ(panel(), -1);
  EXPECT_EQ(count(), 5);
  ASSERT_GT(show(), 0);
  EXPECT_FALSE(kv::visuIsRunning(r, 12));
  EXPECT_NEAR(cellValue(2), 5.0, 1e-4);
  // START begins a new recording.
  press(kv::VFLOAT_ID_START);
  EXPECT_EQ(count(), 1);
}

TEST_F(KivFrame, HelpOnTheTableButNotOnTheSlide) {
  static int asked = 0;
  asked = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  show();
  kv::cmVFLOAT(panel(), kv::VFLOAT_ID_SLIDE, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  ui.pass();
  EXPECT_EQ(asked, 0);
  kv::cmVFLOAT(panel(), kv::VFLOAT_ID_TABLE, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  ui.pass();
  EXPECT_EQ(asked, 1692);
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

TEST_F(KivFrame, TheHistoryRoundTripsThroughAHostBuffer) {
  show();
  press(kv::VFLOAT_ID_START);
  tick();
  tick();
  press(kv::VFLOAT_ID_STOP);
  ASSERT_EQ(count(), 3);
  const std::string name = cellText(1, 2);
  std::vector<char> buffer(3 * 544);
  kv::visuSetParsToBuffer(r, buffer.data(), 12);
  // A fresh recording of one sample and a changed map; the loaded samples keep the names and
  // units they were taken with. The host announces the count to the current device.
  press(kv::VFLOAT_ID_START);
  press(kv::VFLOAT_ID_STOP);
  ASSERT_EQ(count(), 1);
  r->p.floats.words[1] = 0x0100;
  deviceSetDevice(kAddr);
  ASSERT_NE(deviceGetDeviceInfo(kAddr, kv::visuParamType(12), 0.0f), nullptr);
  ASSERT_EQ(deviceSetInfo(kv::visuParamType(12), 3, 11, 0.0f), 0);
  kv::visuSetParsToPanel(r, buffer.data(), -1, 12);
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(cellText(1, 2), name);
  EXPECT_EQ(cellText(3, 2), "kW");
  // A load without an announcement loads nothing; then one more reading appends at once.
  kv::visuSetParsToPanel(r, buffer.data(), -1, 12);
  EXPECT_EQ(count(), 3);
  tick();
  EXPECT_EQ(count(), 4);
  // 30 samples loaded hold exactly 30: the next reading grows the history and appends the 31st.
  std::vector<char> thirty(30 * 544);
  for (int i = 0; i < 30; ++i)
    std::memcpy(thirty.data() + 544 * i, buffer.data(), 544);
  ASSERT_EQ(deviceSetInfo(kv::visuParamType(12), 30, 11, 0.0f), 0);
  kv::visuSetParsToPanel(r, thirty.data(), -1, 12);
  ASSERT_EQ(count(), 30);
  tick();
  EXPECT_EQ(count(), 31);
  EXPECT_GE(kv::visuHistory(r, 12)->capacity(), 31);
}

TEST_F(KivFrame, TheAsynchronousReadingAppendsWhenItsAnswerArrives) {
  // A host that binds the asynchronous slot: the tick only asks, the answer appends.
  static int asked = 0;
  asked = 0;
  show();
  press(kv::VFLOAT_ID_START);
  ASSERT_EQ(count(), 1);
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int, int paramType, int, int, int addr, int n, char *) -> int {
    asked += paramType == 0xC01 && addr == 5999 && n == 120;
    return 0;
  };
  tick();
  tick(); // still waiting: no second request
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(count(), 1);
  std::vector<float> values(60, 0.0f);
  values[1] = 42000.0f;
  EXPECT_EQ(kv::visuAsyncDataCallback(3, 12, kAddr, 0, 5999, 120, reinterpret_cast<char *>(values.data()), 0), 0);
  EXPECT_EQ(count(), 2);
  EXPECT_NEAR(cellValue(2), 42.0, 1e-4);
  // An answer with an error: no sample, and the next tick asks again.
  tick();
  EXPECT_EQ(kv::visuAsyncDataCallback(3, 12, kAddr, 0, 5999, 120, nullptr, QXM_ERR_MB_DEVICE_FAILURE), 0);
  EXPECT_EQ(count(), 2);
  tick();
  EXPECT_EQ(asked, 3);
  table.GetDataAsync = nullptr;
}

// A page of the deferred-restart class whose start answers from a script.
std::vector<int> gStarts;
int gStartCalls = 0;
int scriptedStart(kv::DeviceConfig *) {
  const int rc = gStartCalls < static_cast<int>(gStarts.size()) ? gStarts[static_cast<std::size_t>(gStartCalls)] : 0;
  ++gStartCalls;
  return rc;
}

TEST_F(KivFrame, DeferredRestartRunsOnceAndNeverForARemovedRecord) {
  // The meters page's frame row, with the free-values panel standing in for its own.
  kv::KivPageFunctions f = kv::vfloatFunctions();
  f.startValues = scriptedStart;
  f.getValues = [](kv::DeviceConfig *) { return 0; };
  f.displayPanel = [](kv::DeviceConfig *d) {
    if (kv::visuPanelOf(d, 5) <= 0)
      kv::visuBuildPage(d, 5);
  };
  f.hidePanel = nullptr;
  f.close = nullptr;
  f.visuToPanel = nullptr;
  f.updateTitle = nullptr;
  f.updateLanguage = nullptr;
  f.deferredRestart = true;
  const kv::KivPageFunctions *old = kv::visuSetFunctions(5, &f);
  struct Case {
    std::vector<int> starts;
    bool running;
    std::vector<std::string> reports;
  } cases[] = {
      {{-30, 0}, true, {"ErrorMessage(2,3,65541,0)", "ErrorMessage(4,3,65541,0)"}},
      {{-30, -30}, false, {"ErrorMessage(2,3,65541,0)", "ErrorMessage(4,3,65541,-30)"}},
      {{1}, true, {"ErrorMessage(4,3,65541,1)"}},
  };
  for (const Case &c : cases) {
    gStarts = c.starts;
    gStartCalls = 0;
    kv::visuDisplayPanel(r, 5);
    const int p = kv::visuPanelOf(r, 5);
    ASSERT_GT(p, 0);
    kv::visuSetRunning(r, 5, false);
    hostCalls().clear();
    kv::visuControlCallback(5, p, f.ctl.start, EVENT_COMMIT, r, 0, 0);
    ui.pass();
    ui.pass();
    EXPECT_EQ(gStartCalls, static_cast<int>(c.starts.size()));
    EXPECT_EQ(kv::visuIsRunning(r, 5), c.running);
    std::vector<std::string> got;
    for (const std::string &s : hostCalls())
      if (s.rfind("ErrorMessage", 0) == 0)
        got.push_back(s);
    EXPECT_EQ(got, c.reports);
  }
  // A record removed before its restart runs: nothing happens.
  gStarts = {-30, 0};
  gStartCalls = 0;
  kv::visuControlCallback(5, kv::visuPanelOf(r, 5), f.ctl.start, EVENT_COMMIT, r, 0, 0);
  ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
  hostCalls().clear();
  ui.pass();
  EXPECT_EQ(gStartCalls, 1);
  EXPECT_THAT(hostCalls(), IsEmpty());
  kv::visuSetFunctions(5, old);
}

// What the host is told of each page: its ParamType and the length of its parameter info;
// the unassigned codes 10 and 11 have none and leave the histories as they are.
TEST_F(KivFrame, EachPageDescribesItselfToTheHostByItsCode) {
  const struct {
    int page, paramType, entries;
  } pages[] = {{1, 257, 9},   {2, 513, 10},  {3, 769, 34},  {4, 1025, 27},  {5, 1281, 28}, {6, 1537, 26},
               {7, 1793, 10}, {8, 2049, 15}, {9, 2305, 79}, {12, 3073, 11}, {10, 2561, 0}, {11, 2817, 0}};
  for (const auto &p : pages) {
    kv::visuSetAnzahl(r, p.page, 3);
    EXPECT_EQ(kv::Device1Info.ParamType, p.paramType) << p.page;
    EXPECT_EQ(kv::Device1Info.ParSets, 3) << p.page;
    EXPECT_EQ(kv::Device1Info.Parameters, p.entries) << p.page;
    int n = -1;
    kv::visuGetParamInfo(r, &n, p.page);
    EXPECT_EQ(n, p.entries) << p.page;
  }
  EXPECT_EQ(kv::visuGetNumSamples(r, 10), 0);
}

TEST_F(KivFrame, OnlyTheRecordsOwnPageMakesItCurrent) {
  kv::DeviceConfig &other = addDevice(0x20006);
  kv::KivRecordTable &t = kv::kivTable();
  show();
  t.select(t.indexOf(&other));
  // Another device's page active: the current device stays, and no page of its own answers.
  DisplayPanel(panel());
  SetActivePanel(panel());
  EXPECT_EQ(kv::visuGetActivePanel(&other), -1);
  EXPECT_EQ(t.selected(), &other);
  // Its own page active: it becomes the current one and the host is told the page.
  hostCalls().clear();
  kv::visuGetActivePanel(r);
  EXPECT_EQ(t.selected(), r);
  EXPECT_EQ(kv::Device1Info.ParamType, 0xC01);
  // A configuration panel or none: no page.
  EXPECT_EQ(kv::visuGetParTypeFromPanel(r, r->notebook.cconf), 0);
  EXPECT_EQ(kv::visuGetParTypeFromPanel(r, panel()), 12);
}

// Printing the values prints the current device's page on top; with its notebook on top, or
// another device's page, nothing is printed.
TEST_F(KivFrame, PrintingTheValuesPrintsOnlyTheCurrentDevicesPageOnTop) {
  kv::DeviceConfig &other = addDevice(0x20006);
  kv::KivRecordTable &t = kv::kivTable();
  show();
  kv::configDisplayPanel(r);
  t.select(t.indexOf(r));
  const std::size_t before = qxui::panelPrints().size();
  for (const int top : {r->notebook.cconf, 0}) {
    if (top == 0) {
      // Another device's page on top.
      kv::visuDisplayPanel(&other, 12);
      SetActivePanel(kv::visuPanelOf(&other, 12));
      t.select(t.indexOf(r));
    } else {
      SetActivePanel(top);
    }
    EXPECT_EQ(devicePrintValues(kAddr), 0);
    EXPECT_EQ(qxui::panelPrints().size(), before) << top;
  }
  ui.script().answerPrint();
  SetActivePanel(panel());
  EXPECT_EQ(devicePrintValues(kAddr), 0);
  ASSERT_EQ(qxui::panelPrints().size(), before + 1);
  EXPECT_EQ(qxui::panelPrints().back().panel, panel());
}

TEST_F(KivFrame, BrowsingAnotherSystemRelaysThePageNotTheRecord) {
  static std::vector<int> laid;
  laid.clear();
  kv::KivPageFunctions f = kv::vfloatFunctions();
  f.visibleControls = [](kv::DeviceConfig *, int form) { laid.push_back(form); };
  const kv::KivPageFunctions *old = kv::visuSetFunctions(12, &f);
  r->p.meas.netForm = 4;
  r->p.meas.flags = 0x08;
  const kv::KivMeasBlock before = r->p.meas;
  EXPECT_EQ(kv::visuNotSameSystem(r, 12, 17 | 0x00 << 8), 0);
  EXPECT_EQ(kv::visuNotSameSystem(r, 12, 17 | 0x08 << 8), 1);
  EXPECT_EQ(kv::visuNotSameSystem(r, 12, 4), 0);
  EXPECT_EQ(laid, (std::vector<int>{17, 4}));
  EXPECT_EQ(std::memcmp(&before, &r->p.meas, sizeof before), 0);
  kv::visuSetFunctions(12, old);
}

TEST_F(KivFrame, TheEagerBuildGoesInItsOrderAndStopsAtTheFirstFailure) {
  // Pages 7, 8, 3, 4 build, page 1 (the fifth) fails: the four kept, 1 holds the failure, the
  // rest are not built.
  static std::vector<int> order;
  order.clear();
  kv::KivPageFunctions ok = kv::vfloatFunctions(), fails = kv::vfloatFunctions();
  ok.build = [](int parent) {
    order.push_back(0);
    return NewPanel(parent, "page", 0, 0, 100, 100);
  };
  fails.build = [](int) {
    order.push_back(1);
    return -3;
  };
  ok.close = fails.close = nullptr;
  ok.visibleControls = fails.visibleControls = nullptr;
  const kv::KivPageFunctions *old[13] = {};
  for (int page : {7, 8, 3, 4, 6})
    old[page] = kv::visuSetFunctions(page, &ok);
  old[1] = kv::visuSetFunctions(1, &fails);
  r->notebook.slot[kv::KIV_DISCARD_ON_HIDE] = 0;
  EXPECT_EQ(kv::visuInit(r), -1);
  EXPECT_EQ(order, (std::vector<int>{0, 0, 0, 0, 1}));
  for (int slot : {kv::VANALOG, kv::VDIGITAL, kv::VHARM, kv::VHARMMAX})
    EXPECT_GT(r->notebook.slot[slot], 0) << slot;
  EXPECT_EQ(r->notebook.slot[kv::VMEAS], -3);
  for (int slot : {kv::VMEAN, kv::VMETERS, kv::VMINMAX, kv::VLOGIC, kv::VFLOAT})
    EXPECT_EQ(r->notebook.slot[slot], -1) << slot;
  // The parameter types of the built panels; none for a configuration panel.
  EXPECT_EQ(kv::visuGetParTypeFromPanel(r, r->notebook.slot[kv::VHARMMAX]), 4);
  EXPECT_EQ(kv::visuGetParTypeFromPanel(r, r->notebook.slot[kv::VANALOG]), 7);
  kv::visuClose(r);
  for (int slot : {kv::VANALOG, kv::VDIGITAL, kv::VHARM, kv::VHARMMAX})
    EXPECT_EQ(r->notebook.slot[slot], -1) << slot;
  for (int page : {1, 7, 8, 3, 4, 6})
    kv::visuSetFunctions(page, old[page]);
}

TEST_F(KivFrame, ManagerBuildsEagerlyOnlyWithoutTheDiscardFlagAndKeepsHistoriesOnARebuild) {
  // The delivery state: nothing built until a page is shown.
  EXPECT_EQ(panel(), -1);
  show();
  press(kv::VFLOAT_ID_START);
  ASSERT_EQ(count(), 1);
  // Panels kept for the record's life: a rebuild builds the page at once and keeps the history.
  r->notebook.slot[kv::KIV_DISCARD_ON_HIDE] = 0;
  ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
  EXPECT_GT(panel(), 0);
  EXPECT_EQ(count(), 1);
  int visible = 1;
  GetPanelAttribute(panel(), ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // A builder that fails: -1, the slot keeps its failure.
  kv::KivPageFunctions f = kv::vfloatFunctions();
  f.build = [](int) { return -12; };
  const kv::KivPageFunctions *old = kv::visuSetFunctions(12, &f);
  kv::visuClose(r);
  EXPECT_EQ(kv::visuInit(r), -1);
  EXPECT_EQ(panel(), -12);
  kv::visuSetFunctions(12, old);
  kv::visuResetPanels(r);
  // An asynchronous answer for an address no record bears changes nothing.
  EXPECT_EQ(kv::visuAsyncDataCallback(3, 12, 0x90009, 0, 5999, 120, nullptr, 0), 0);
  EXPECT_EQ(count(), 1);
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

TEST(KivVisuHelp, EveryPageHelpIdHasItsPages) {
  for (const kv::KivPageDescriptor &d : kv::visuPages()) {
    if (!d.help)
      continue;
    for (const char *lang : {"GERMAN", "ENGLISH"}) {
      const std::string page =
          std::string(QXM_SOURCE_DIR) + "/data/Doku/Help_" + lang + "/" + std::to_string(d.help) + ".html";
      EXPECT_TRUE(std::ifstream(page).good()) << page;
    }
  }
}

// The row names and units follow the words and the configuration of each tick: a language
// change, new words under the same language number, a changed map, new mean words and another
// transformer rating between two ticks all show in the next one, as on a page closed and
// built again.
TEST_F(KivFrame, FreeValuesRowNamesFollowLanguageMapAndMeanWords) {
  hostWords()[357] = "Mean";
  hostWords()[577] = "Mean T";
  show();
  press(kv::VFLOAT_ID_START);
  ASSERT_EQ(count(), 1);
  const auto expectNames = [&](const char *when) {
    kv::KivFloatSample s{};
    kv::vfloatCopyConfigData(r, s);
    for (int n = 0; n < kv::kFloatValues; ++n) {
      EXPECT_EQ(cellText(1, n + 1), kv::cmeasGetFullTypeName(s.codes[n], s.mean1, s.mean2, 1))
          << when << ", row " << n + 1;
      EXPECT_EQ(cellText(3, n + 1), kv::visuUnitText(s.units[n])) << when << ", row " << n + 1;
    }
  };
  expectNames("first reading");
  const std::string first[3] = {cellText(1, 1), cellText(1, 2), cellText(1, 3)};

  struct Step {
    const char *what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"new words, new language",
       [&] {
         hostWords()[357] = hostWords()[577] = "Mittelwert";
         deviceUpdateLanguage(kAddr, 7);
       }},
      {"new words, same language number",
       [&] {
         hostWords()[357] = hostWords()[577] = "Moyenne";
         deviceUpdateLanguage(kAddr, 7);
       }},
      {"map entry 1 becomes the second one", [&] { r->p.floats.words[0] = r->p.floats.words[1]; }},
      {"new mean words",
       [&] {
         for (kv::KivMeanGroup &g : r->p.mean.group)
           g.type[0] = 1, g.offset[0] = 8;
       }},
      {"back to English",
       [&] {
         hostWords()[357] = "Mean";
         hostWords()[577] = "Mean T";
         deviceUpdateLanguage(kAddr, 9);
       }},
      {"transformers 100 V and 1 A: watts",
       [&] {
         r->p.meas.vtPrimary = 100.0f;
         r->p.meas.ctPrimary = 1.0f;
       }},
  };
  for (const Step &step : steps) {
    step.change();
    const int before = count();
    tick();
    ASSERT_EQ(count(), before + 1) << step.what;
    expectNames(step.what);
  }
  EXPECT_EQ(cellText(1, 1), first[1]); // row 1 names the second quantity now
  EXPECT_NE(cellText(1, 3), first[2]); // the mean row follows the new mean words
  EXPECT_EQ(cellText(3, 2), "W");

  // A page closed and built again writes its names and units afresh.
  press(kv::VFLOAT_ID_CLOSE);
  ASSERT_GT(show(), 0);
  press(kv::VFLOAT_ID_START);
  expectNames("built again");
}

} // namespace
} // namespace kivtest
