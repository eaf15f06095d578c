// The visualisation frame: page table, histories and the append protocol, selection, the
// callback state machine, the asynchronous path, value addresses, and the free-values page.
#include "page.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/pages/cregister.h>
#include <qxm/measurement/meastype.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace ostratest {
namespace {

TEST(VisuCallbacks, ThePanelsBindThePagesOwnCallbacks) {
  const auto &t = os::panelCallbacks();
  bool visu = false, cm = false;
  for (const auto &e : t) {
    visu = visu || (std::string(e.name) == "visuCallb" && e.panel == &visuCallb);
    cm = cm || (std::string(e.name) == "cmVFLOAT" && e.control == &cmVFLOAT);
  }
  EXPECT_TRUE(visu && cm);
}

// The pages whose reading writes "Anzahl = n" to the debug output.
TEST(VisuPages, TheCountLineOfTheReadingPages) {
  for (int type = 1; type <= 14; ++type) {
    if (const os::VisuPage *p = os::visuPageOf(type)) {
      EXPECT_EQ(p->debugCount, type <= 6 || type == 8 || type == 9 || type == 13) << type;
    }
  }
}

class Visu : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    hostWords()[837] = "Free values";
    hostWords()[545] = "Measured quantity";
    hostWords()[74] = "Value";
    hostWords()[635] = "Unit";
  }
  // The device of the simulator's profile: 400 V, 5 A; float map entries 0-3 are U1, I1, P1
  // and a mean-value quantity; the float window holds 230.0, 4.0, 2000.0 and 7.0.
  os::DeviceConfig &device12() {
    device().fullOptions(5);
    fourWireNet();
    const std::uint16_t map[4] = {0x0101, 0x0109, 0x0112, 0x0E00};
    device().set(3400, map, sizeof map);
    const float window[4] = {230.0f, 4.0f, 2000.0f, 7.0f};
    device().set(1840, window, sizeof window);
    os::DeviceConfig &r = addDevice(0x10005);
    deviceSetDevice(0x10005);
    return r;
  }
  int panel(os::DeviceConfig &r) { return r.panels[os::PNL_VFLOAT]; }
  std::string cellText(int p, int col, int row) {
    char text[256] = {};
    GetTableCellVal(p, VFLOAT_TABLE, MakePoint(col, row), text);
    return text;
  }
  double cellValue(int p, int row) {
    double v = -1;
    GetTableCellVal(p, VFLOAT_TABLE, MakePoint(2, row), &v);
    return v;
  }
  std::string ctrlText(int p, int c) {
    char text[256] = {};
    GetCtrlVal(p, c, text);
    return text;
  }
  int count(const std::string &prefix) {
    int n = 0;
    for (const auto &c : hostCalls())
      n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

// ---- page table and dispatcher ----
TEST_F(Visu, PageTableTypesSizesAndParInfoCounts) {
  struct Row {
    int type, bytes, parInfo;
  };
  const Row rows[] = {{1, 240, 8},  {2, 372, 8},  {3, 892, 16}, {4, 944, 60}, {5, 236, 19}, {6, 644, 55}, {8, 32, 5},
                      {9, 184, 19}, {10, 140, 9}, {11, 228, 6}, {12, 508, 5}, {13, 76, 8},  {14, 136, 0}};
  for (const Row &row : rows) {
    const os::VisuPage *p = os::visuPageRow(row.type);
    ASSERT_NE(p, nullptr) << row.type;
    EXPECT_EQ(p->recordBytes, row.bytes) << row.type;
    EXPECT_EQ(p->parInfoCount, row.parInfo) << row.type;
  }
  for (int t : {0, 7, 15, -1})
    EXPECT_EQ(os::visuPageRow(t), nullptr) << t;
  os::DeviceConfig &r = addDevice(0x10005);
  int n = -1;
  EXPECT_EQ(os::visuGetParamInfo(r, &n, 14), os::visuParamList());
  EXPECT_EQ(n, 0);
  EXPECT_EQ(os::visuGetParamInfo(r, &n, 7), os::visuParamList());
  EXPECT_EQ(n, 0);
  ParInfo *info = os::visuGetParamInfo(r, &n, 12);
  ASSERT_EQ(n, 5);
  EXPECT_EQ(qxm::framework::GetParameterBlockSize(info, n), 508);
  EXPECT_EQ(info[0].TypeWord & 0x7F, QXM_PAR_TIMESTAMP);
  EXPECT_EQ(info[4].NameWord, 358);
}

TEST_F(Visu, TheHarmonicPagesNameTheirVisibilityMasksEnabled) {
  os::DeviceConfig &r = addDevice(0x10005);
  for (const int type : {3, 4}) {
    int n = 0;
    const ParInfo *info = os::visuGetParamInfo(r, &n, type);
    ASSERT_GE(n, 2) << type;
    for (int k : {n - 2, n - 1}) {
      EXPECT_EQ(info[k].TypeWord & 0x7F, QXM_PAR_WORD) << type << "/" << k;
      EXPECT_EQ(info[k].NameWord, 59) << type << "/" << k;
    }
  }
}

std::vector<int> gSelected;
TEST_F(Visu, DisplayOfType0And7NotifiesWithoutAPageAndAllPagesRedraw) {
  deviceClose();
  DeviceImports t = fakeHost();
  t.SelectedParameter = [](int, int, int paramType) {
    gSelected.push_back(paramType);
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  os::DeviceConfig &r = addDevice(0x10005);
  gSelected.clear();
  for (int type : {0, 7})
    EXPECT_EQ(os::visuDisplayPanel(r, type), 0);
  EXPECT_EQ(gSelected, (std::vector<int>{0x001, 0x701}));
  EXPECT_EQ(r.panels[os::PNL_VFLOAT], -1);

  // -1, -1: nothing is loaded, every landed page shows its newest sample again.
  os::visuDisplayPanel(r, 12);
  const int p = r.panels[os::PNL_VFLOAT];
  ASSERT_GT(p, 0);
  ASSERT_TRUE(os::visuHistory(r, 12)->start());
  char image[504] = {};
  os::visuAppendSample(r, 12, image, sizeof image);
  SetCtrlVal(p, VFLOAT_DATE, "stale");
  std::vector<char> buffer(4 * 508, 0);
  os::visuSetParsToPanel(r, buffer.data(), -1, -1);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 1);
  EXPECT_NE(ctrlText(p, VFLOAT_DATE), "stale");
}

// A redraw of every page reaches them in the order measured values, min/max, harmonics,
// harmonic maxima, meters, mean, analog, digital, logic, 16-bit, float, limits, logger state.
TEST_F(Visu, ARedrawOfAllPagesShowsThemInTheirOrder) {
  os::DeviceConfig &r = addDevice(0x10005);
  // The logger-state page (last in the order) asks for a login when it opens: left closed.
  const int types[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
  for (int type : types)
    os::visuDisplayPanel(r, type);
  // One sample on every page, so each has something to show again.
  std::vector<char> image(16384, 0);
  for (const os::VisuBufferRow &row : os::visuBufferTable())
    if (os::visuHistory(r, row.type) && os::visuHistory(r, row.type)->start())
      os::visuAppendSample(r, row.type, image.data(), static_cast<std::size_t>(row.imageBytes));
  // Every shown text is made stale, so each page's redraw changes what it shows.
  std::vector<int> shown;
  for (int panel : r.panels)
    if (panel > 0 && os::visuGetParTypeFromPanel(r, panel) > 0)
      shown.push_back(panel);
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (qxui::Panel *p = qxui::findPanel(shown[i])) {
      shown.insert(shown.end(), p->children.begin(), p->children.end());
      for (qxui::Control &c : p->controls)
        if (c.id > 0 && c.kind == qxui::CtrlKind::String)
          SetCtrlVal(shown[i], c.id, "stale");
    }
  ProcessDrawEvents();
  struct Recorder : qxui::View {
    std::vector<int> panels;
    void apply(const std::vector<qxui::Change> &changes) override {
      for (const qxui::Change &c : changes)
        if (c.what == qxui::Change::What::CtrlValue && std::find(panels.begin(), panels.end(), c.panel) == panels.end())
          panels.push_back(c.panel);
    }
  } recorder;
  qxui::addView(&recorder);
  os::visuSetParsToPanel(r, nullptr, -1, -1);
  ProcessDrawEvents();
  qxui::removeView(&recorder);
  std::vector<int> order;
  for (int panel : recorder.panels)
    if (const int type = os::visuGetParTypeFromPanel(r, panel) >> 8;
        type > 0 && std::find(order.begin(), order.end(), type) == order.end())
      order.push_back(type);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 13, 8, 9, 11, 12, 10}));
}

TEST_F(Visu, LayoutCheckReportsOnlyAShortRow) {
  os::DeviceConfig &r = addDevice(0x10005);
  EXPECT_EQ(os::visuVerifyBufferTable(r, os::visuBufferTable()), 0);
  const os::VisuBufferRow shortRow[] = {{"float", 12, 503}};
  EXPECT_EQ(os::visuVerifyBufferTable(r, shortRow), 1);
  EXPECT_EQ(hostCalls().back(), "ErrorMessage(11,4,65541,-19)");
}

// ---- histories ----
TEST_F(Visu, HistoriesGrowAndLoadWithoutWritingPast) {
  os::DeviceConfig &r = device12();
  qxm::drivercore::History &h = *os::visuHistory(r, 12);
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.capacity(), 25);
  char image[504] = {};
  for (int i = 0; i < 25; ++i)
    os::visuAppendSample(r, 12, image, sizeof image);
  EXPECT_EQ(h.capacity(), 25);
  os::visuAppendSample(r, 12, image, sizeof image);
  EXPECT_EQ(h.count(), 26);
  EXPECT_EQ(h.capacity(), 50);

  // 30 samples loaded from the host (announced for this page), then two appended.
  std::vector<char> buffer(30 * 508, 0);
  for (int i = 0; i < 30; ++i)
    std::memcpy(&buffer[static_cast<std::size_t>(i) * 508], &i, 4);
  ASSERT_EQ(deviceSetInfo(0xC01, 30, 5, 1.0f), 0);
  deviceSetParsToPanel(30, 0xC01, buffer.data(), 1.0f);
  EXPECT_EQ(h.count(), 30);
  os::visuAppendSample(r, 12, image, sizeof image);
  os::visuAppendSample(r, 12, image, sizeof image);
  EXPECT_EQ(h.count(), 32);
  EXPECT_GE(h.capacity(), 32);

  // Back to the host: count x record bytes.
  std::vector<char> out(32 * 508 + 8, 'x');
  deviceGetParsFromPanel(32, 0xC01, out.data(), 1.0f);
  std::uint32_t stamp = 0;
  std::memcpy(&stamp, &out[29 * 508], 4);
  EXPECT_EQ(stamp, 29u);
  EXPECT_EQ(out[32 * 508], 'x');

  // A null buffer and a load without an announcement (or announced for another page) change
  // nothing.
  deviceSetParsToPanel(30, 0xC01, nullptr, 1.0f);
  deviceSetParsToPanel(30, 0xC01, buffer.data(), 1.0f);
  EXPECT_EQ(h.count(), 32);
  os::visuAnnounceSamples(r, 4, 30);
  deviceSetParsToPanel(30, 0xC01, buffer.data(), 1.0f);
  EXPECT_EQ(h.count(), 32);
}

TEST_F(Visu, DeviceInfoDescribesThePageAskedFor) {
  os::DeviceConfig &r = device12();
  ASSERT_TRUE(os::visuHistory(r, 12)->start());
  char image[504] = {};
  os::visuAppendSample(r, 12, image, sizeof image);
  os::Device1Info.ParamType = 0x501; // another page was active last
  const DeviceInfo *d = deviceGetDeviceInfo(0x10005, 0xC01, 1.0f);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ParamType, 0xC01);
  EXPECT_EQ(d->ParSets, 1);
  EXPECT_EQ(d->Parameters, 5);
}

TEST_F(Visu, AReadingOfAnotherRecordLeavesTheSelection) {
  os::DeviceConfig &a = device12();
  deviceDispParPanel(0xC01);
  const int pa = panel(a);
  ASSERT_GT(pa, 0);
  os::DeviceConfig &b = addDevice(0x10006);
  deviceSetDevice(0x10006);
  deviceDispParPanel(0xC01);
  ASSERT_GT(panel(b), 0);
  deviceSetDevice(0x10005);
  SetActivePanel(pa);
  ASSERT_TRUE(os::visuHistory(b, 12)->start());
  char image[504] = {};
  os::visuAppendSample(b, 12, image, sizeof image);
  EXPECT_EQ(os::ostraGetConfig(), &a);
  EXPECT_EQ(os::visuGetParTypeFromPanel(a, pa), 0xC01);
  EXPECT_EQ(os::visuGetParTypeFromPanel(a, panel(b)), 0);
}

// ---- the free-values page ----
TEST_F(Visu, FreeValuesBeforeTheFirstReadingShowTheConfiguration) {
  os::DeviceConfig &r = device12();
  ASSERT_EQ(os::cfloatReadData(r), 0);
  ASSERT_EQ(os::cmeasReadData(r), 0);
  deviceDispParPanel(0xC01);
  const int p = panel(r);
  ASSERT_GT(p, 0);
  EXPECT_THAT(cellText(p, 1, 1), ::testing::HasSubstr("U"));
  EXPECT_THAT(cellText(p, 1, 2), ::testing::HasSubstr("I1"));
  EXPECT_EQ(cellValue(p, 1), 0.0);
  EXPECT_EQ(cellText(p, 3, 1), qxm::framework::unitText(os::vreg16GetUnitCode(r, 0x0101)));
  EXPECT_EQ(ctrlText(p, VFLOAT_DATE), "---");
  EXPECT_EQ(ctrlText(p, VFLOAT_TIME), "---");
  int timer = 1, startDimmed = 1, stopDimmed = 0;
  GetCtrlAttribute(p, VFLOAT_TIMER, ATTR_ENABLED, &timer);
  GetCtrlAttribute(p, VFLOAT_START, ATTR_DIMMED, &startDimmed);
  GetCtrlAttribute(p, VFLOAT_STOP, ATTR_DIMMED, &stopDimmed);
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(startDimmed, 0);
  EXPECT_EQ(stopDimmed, 1);
}

// A row whose map entry names no quantity shows "---" and the value the device sent, as
// every other row does.
TEST_F(Visu, FreeValuesRowsWithoutAQuantityShowTheValueSent) {
  os::DeviceConfig &r = device12();
  const std::uint16_t none = 0;
  device().set(3404, &none, 2); // row 5: no quantity
  const float sent = 225.976f;
  device().set(1848, &sent, 4);
  deviceDispParPanel(0xC01);
  const int p = panel(r);
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  ASSERT_EQ(os::visuGetNumSamples(r, 12), 1);
  EXPECT_EQ(cellText(p, 1, 5), "---");
  int type = -1;
  GetTableCellAttribute(p, VFLOAT_TABLE, MakePoint(2, 5), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_NUMERIC);
  EXPECT_FLOAT_EQ(static_cast<float>(cellValue(p, 5)), sent);
  EXPECT_DOUBLE_EQ(cellValue(p, 2), 4.0 / qxm::framework::unitGetFactor(os::vreg16GetUnitCode(r, 0x0109)));
}

TEST_F(Visu, FreeValuesStartTicksStopAndErrors) {
  os::DeviceConfig &r = device12();
  deviceDispParPanel(0xC01);
  const int p = panel(r);
  device().takeLog();
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 1);
  EXPECT_TRUE(os::visuIsRunning(r, *os::visuPageOf(12)));
  const auto log = device().takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "R 1840 120");
  ui.advance(3.0);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 2);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 1840 120"});

  // A kilo quantity is stored divided by 1000 and shown with its prefixed unit.
  const int unitP = os::vreg16GetUnitCode(r, 0x0112);
  const float f = qxm::framework::unitGetFactor(unitP);
  EXPECT_DOUBLE_EQ(cellValue(p, 3), 2000.0 / f);
  EXPECT_EQ(cellText(p, 3, 3), qxm::framework::unitText(unitP));
  EXPECT_DOUBLE_EQ(cellValue(p, 1), 230.0 / qxm::framework::unitGetFactor(os::vreg16GetUnitCode(r, 0x0101)));
  EXPECT_NE(ctrlText(p, VFLOAT_DATE), "---");

  // The bus busy with another transfer: no sample, no report, still running.
  device().faultRegister = 1840;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  hostCalls().clear();
  ui.advance(3.0);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 2);
  EXPECT_EQ(count("ErrorMessage(4,"), 0);
  EXPECT_TRUE(os::visuIsRunning(r, *os::visuPageOf(12)));

  // A read error stops the page with action 4; earlier samples stay browsable.
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  ui.advance(3.0);
  EXPECT_FALSE(os::visuIsRunning(r, *os::visuPageOf(12)));
  EXPECT_EQ(count("ErrorMessage(4,4,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE)), 1);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 2);
  ui.advance(6.0);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 2);

  // Slide clamping: negative, above the maximum, key press.
  for (const auto &[value, shown] : std::vector<std::pair<int, int>>{{-3, 0}, {1, 1}, {9, 1}}) {
    SetCtrlAttribute(p, VFLOAT_SLIDE, ATTR_MAX_VALUE, 10);
    SetCtrlVal(p, VFLOAT_SLIDE, value);
    SetCtrlAttribute(p, VFLOAT_SLIDE, ATTR_MAX_VALUE, 1);
    cmVFLOAT(p, VFLOAT_SLIDE, EVENT_COMMIT, &r, 0, 0);
    int v = -1;
    GetCtrlVal(p, VFLOAT_SLIDE, &v);
    EXPECT_EQ(v, shown) << value;
  }

  // STOP and CLOSE.
  device().faultRegister = -1;
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  EXPECT_TRUE(os::visuIsRunning(r, *os::visuPageOf(12)));
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 1); // a start begins a new history
  ui.commit(p, VFLOAT_STOP);
  EXPECT_FALSE(os::visuIsRunning(r, *os::visuPageOf(12)));
  ui.commit(p, VFLOAT_START);
  ui.commit(p, VFLOAT_CLOSE);
  EXPECT_FALSE(os::visuIsRunning(r, *os::visuPageOf(12)));
  int visible = 1;
  GetPanelAttribute(p, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
}

TEST_F(Visu, ASavedHistoryShowsItsOwnNamesAndUnitsAfterTheMapChanged) {
  os::DeviceConfig &r = device12();
  deviceDispParPanel(0xC01);
  const int p = panel(r);
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  ui.commit(p, VFLOAT_STOP);
  const std::string name = cellText(p, 1, 3), unit = cellText(p, 3, 3);
  const double value = cellValue(p, 3);
  std::vector<char> saved(508);
  deviceGetParsFromPanel(1, 0xC01, saved.data(), 1.0f);
  // The map changes on the device: entry 2 becomes I1.
  const std::uint16_t code = 0x0109;
  device().set(3402, &code, 2);
  ASSERT_EQ(os::cfloatReadData(r), 0);
  ASSERT_EQ(deviceSetInfo(0xC01, 1, 5, 1.0f), 0);
  deviceSetParsToPanel(1, 0xC01, saved.data(), 1.0f);
  EXPECT_EQ(cellText(p, 1, 3), name);
  EXPECT_EQ(cellText(p, 3, 3), unit);
  EXPECT_DOUBLE_EQ(cellValue(p, 3), value);
  // A foreign file's unknown code: empty name, unit text of code 1.
  os::FloatSample s;
  std::memcpy(&s, saved.data(), sizeof s);
  s.codes[0] = 0x7F7F;
  s.units[0] = 0x007F;
  std::memcpy(saved.data(), &s, sizeof s);
  ASSERT_EQ(deviceSetInfo(0xC01, 1, 5, 1.0f), 0);
  deviceSetParsToPanel(1, 0xC01, saved.data(), 1.0f);
  EXPECT_EQ(cellText(p, 1, 1), "");
  EXPECT_EQ(cellText(p, 3, 1), qxm::framework::unitText(1));
}

// ---- the callback state machine over a page that may answer -30 ----
int gStartResults[4];
int gStartCalls;
int fakeStart(os::DeviceConfig &) { return gStartResults[gStartCalls++ % 4]; }
int fakeMeters = 0;
int M_START = 2, M_STOP = 3, M_CLOSE = 4, M_SLIDE = 5, M_LED = 6, M_TIMER = 7;
void fakeDisplay(os::DeviceConfig &r) {
  if (r.panels[os::PNL_VMETERS] <= 0 && fakeMeters >= 0) {
    const int p = NewPanel(0, "M", 0, 0, 100, 100);
    for (int s : {CTRL_SQUARE_COMMAND_BUTTON, CTRL_SQUARE_COMMAND_BUTTON, CTRL_SQUARE_COMMAND_BUTTON,
                  CTRL_NUMERIC_HSLIDE, CTRL_ROUND_LED, CTRL_TIMER})
      NewCtrl(p, s, "", 0, 0);
    r.panels[os::PNL_VMETERS] = p;
  }
}

TEST_F(Visu, StartStateMachineWithOneDeferredRetry) {
  os::DeviceConfig &r = device12();
  os::VisuPage &row = *os::visuPageRow(5);
  const os::VisuPage saved = row;
  os::VisuFunctions fn;
  fn.startValues = fakeStart;
  fn.displayPanel = fakeDisplay;
  row.fn = &fn;
  row.deferredStart = true;
  row.ctl = {&M_START, &M_STOP, &M_CLOSE, &M_SLIDE, &M_LED, &M_TIMER};
  os::visuInit(r);
  fakeMeters = 0;
  os::visuDisplayPanel(r, 5);
  const int p = r.panels[os::PNL_VMETERS];
  ASSERT_GT(p, 0);
  SetPanelAttribute(p, ATTR_CALLBACK_DATA, &r);
  struct Case {
    const char *what;
    int results[2];
    bool running;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"ok", {0, 0}, true, {"ErrorMessage(4,4,65541,0)"}},
      {"error", {-5, 0}, false, {"ErrorMessage(4,4,65541,-5)"}},
      {"-30 then ok", {-30, 0}, true, {"ErrorMessage(2,4,65541,0)", "ErrorMessage(4,4,65541,0)"}},
      {"-30 twice", {-30, -30}, false, {"ErrorMessage(2,4,65541,0)", "ErrorMessage(4,4,65541,-30)"}},
  };
  for (const Case &c : cases) {
    os::visuSetRunning(r, row, false);
    gStartCalls = 0;
    gStartResults[0] = c.results[0];
    gStartResults[1] = c.results[1];
    hostCalls().clear();
    os::visuControlCallback(row, p, M_START, EVENT_COMMIT, &r, 0, 0);
    ui.advance(0.1); // deferred calls run
    std::vector<std::string> reports;
    for (const auto &l : hostCalls())
      if (l.rfind("ErrorMessage(", 0) == 0 && l.rfind("ErrorMessage(8", 0) != 0 && l.rfind("ErrorMessage(9", 0) != 0)
        reports.push_back(l);
    EXPECT_EQ(reports, c.reports) << c.what;
    EXPECT_EQ(os::visuIsRunning(r, row), c.running) << c.what;
    EXPECT_LE(gStartCalls, 2) << c.what;
  }
  // A deferred start of a record removed before it runs does nothing.
  gStartCalls = 0;
  gStartResults[0] = -30;
  os::visuSetRunning(r, row, false);
  os::visuControlCallback(row, p, M_START, EVENT_COMMIT, &r, 0, 0);
  deviceRemoveDevice(0x10005);
  hostCalls().clear();
  ui.advance(0.1);
  EXPECT_EQ(gStartCalls, 1);
  EXPECT_TRUE(hostCalls().empty());
  row = saved;
}

// ---- asynchronous path ----
TEST_F(Visu, AsynchronousAnswersInAnyOrderOrWithAnError) {
  // The host started again first: its close drops the records.
  ASSERT_NO_FATAL_FAILURE(restartAsyncHost());
  os::DeviceConfig &r = device12();
  os::VisuPage &row = *os::visuPageRow(12);
  const auto savedBlocks = row.blocks;
  const os::VisuBlock two[] = {{1839, 60, 0}, {1899, 60, 120}};
  row.blocks = two;
  ASSERT_TRUE(os::visuHistory(r, 12)->start());
  asyncRequests().clear();
  EXPECT_EQ(os::vfloatGetValues(r), 0);
  EXPECT_EQ(asyncRequests().size(), 2u);
  EXPECT_EQ(os::vfloatGetValues(r), 0); // pending: skipped
  EXPECT_EQ(asyncRequests().size(), 2u);
  std::vector<char> a(120, 1), b(120, 2);
  os::visuAsyncDataCallback(4, 12, 0x10005, 0, 1899, 60, b.data(), 0);
  os::visuAsyncDataCallback(4, 12, 0x10005, 0, 5000, 60, b.data(), 0); // foreign address
  os::visuAsyncDataCallback(4, 12, 0x10099, 0, 1839, 60, a.data(), 0); // unknown record
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 0);
  os::visuAsyncDataCallback(4, 12, 0x10005, 0, 1839, 60, a.data(), 0);
  ASSERT_EQ(os::visuGetNumSamples(r, 12), 1);
  const char *s = os::visuSample(r, 12, 0);
  EXPECT_EQ(s[4], 1);
  EXPECT_EQ(s[4 + 120], 2);
  // An error answer drops the sample.
  os::vfloatGetValues(r);
  os::visuAsyncDataCallback(4, 12, 0x10005, 0, 1839, 60, a.data(), -5);
  os::visuAsyncDataCallback(4, 12, 0x10005, 0, 1899, 60, b.data(), 0);
  EXPECT_EQ(os::visuGetNumSamples(r, 12), 1);
  row.blocks = savedBlocks;
}

// ---- value addresses, simulation word, hours ----
TEST_F(Visu, ValueAddresses) {
  const std::pair<int, int> cases[] = {{0x0105, 110}, {0x2205, 255}, {0x2805, 255}, {0x221E, 250},
                                       {0x0200, 216}, {0x0214, 246}, {0x0215, 0},   {0x0500, 810},
                                       {0x050E, 828}, {0x050F, 0},   {0x0700, -1},  {0x0800, -1},
                                       {0x0C00, -1},  {0x0900, 0},   {0x3500, 0},   {0x0300, 1660}};
  for (const auto &[code, reg] : cases)
    EXPECT_EQ(os::vvaluesGetModbusAddr(code), reg) << std::hex << code;
  os::DeviceConfig &r = addDevice(0x10005);
  device().takeLog();
  double v[2] = {};
  EXPECT_EQ(os::vvaluesReadFloatValue(r, 0x0105, 1, v), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 110 2"});
  for (int code : {0x0900, 0x0C00})
    EXPECT_EQ(os::vvaluesReadFloatValue(r, code, 1, v), QXM_ERR_BAD_PARAMETER);
}

TEST_F(Visu, SimulationWordAndHours) {
  os::DeviceConfig &r = device12();
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  r.visu.simuWord[0] = 0;
  r.visu.simuWord[1] = 0x0200;
  r.visu.simuWord[2] = 0xF000;
  EXPECT_EQ(os::vsimumodeWriteMode(r, 1), 0);
  EXPECT_EQ(device().regs[1700], 0);
  EXPECT_EQ(device().regs[1701], 0xF000);
  EXPECT_EQ(os::vsimumodeBitPos(r, 9), 1 << 14); // option 2: analog output at 9
  EXPECT_EQ(os::vsimumodeBitPos(r, 3), 1 << 3);  // digital I/O
  EXPECT_EQ(os::vsimumodeBitPos(r, 11), 0);      // no module
  // An analog output's bit counts from bit 12 at position 7 wherever the module sits: one at
  // position 5 is simulated through bit 10.
  r.p.hw.modules[5] = 0x49;
  EXPECT_EQ(os::vsimumodeBitPos(r, 5), 1 << 10);
  int h, m, s;
  os::vhoursSplit(3725, &h, &m, &s);
  EXPECT_EQ(std::vector<int>({h, m, s}), std::vector<int>({1, 2, 5}));
  os::vhoursSplit(-3725, &h, &m, &s);
  EXPECT_EQ(std::vector<int>({h, m, s}), std::vector<int>({-1, -2, -5}));
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// Every help id a page names has its page in both help folders.
TEST(VisuHelpPages, EveryHelpIdHasAPageInBothLanguages) {
  int ids = 0;
  for (int type = 1; type <= 14; ++type) {
    const os::VisuPage *p = os::visuPageOf(type);
    if (!p)
      continue;
    for (const os::VisuHelp &h : p->help) {
      ++ids;
      for (const char *folder : {"Help_ENGLISH", "Help_GERMAN"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QXM_SOURCE_DIR) / "data" / "Doku" / folder /
                                            (std::to_string(h.helpId) + ".html")))
            << folder << " " << h.helpId;
    }
  }
  EXPECT_GT(ids, 0);
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// A click on a page selects its record and names its page; a single value comes with its
// unit code.
TEST_F(Visu, AClickOnAPageSelectsItsRecordAndASingleValueHasItsUnit) {
  os::DeviceConfig &a = device12();
  deviceDispParPanel(0xC01);
  const int pa = panel(a);
  addDevice(0x10006);
  deviceSetDevice(0x10006);
  os::Device1Info.ParamType = 0x101;
  SetActivePanel(pa);
  visuCallb(pa, EVENT_LEFT_CLICK, &a, 0, 0);
  EXPECT_EQ(os::ostraGetConfig(), &a);
  EXPECT_EQ(os::Device1Info.ParamType, 0xC01);

  ASSERT_EQ(os::cmeasReadData(a), 0);
  const float u = 231.5f;
  device().set(100, &u, 4);
  double value = 0;
  short unit = 0;
  EXPECT_EQ(os::vvaluesReadSingleValue(a, 0x0100, &value, &unit), 0);
  EXPECT_DOUBLE_EQ(value, 231.5);
  EXPECT_EQ(unit, os::meastypeGetUnitCode(os::ostraMeasConfig(a), 0x0100));
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// A mean-value quantity is named after the mean configuration the sample was taken with.
TEST_F(Visu, AMeanQuantityIsNamedAfterTheSamplesMeanWords) {
  os::DeviceConfig &r = device12();
  deviceDispParPanel(0xC01);
  const int p = panel(r);
  const std::uint16_t u1 = 0x0100, i1 = 0x0109;
  r.p.mean.meanTypes[0] = u1;
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  ui.commit(p, VFLOAT_STOP);
  const std::string taken = cellText(p, 1, 4);
  r.p.mean.meanTypes[0] = i1;
  cmVFLOAT(p, VFLOAT_SLIDE, EVENT_COMMIT, &r, 0, 0);
  EXPECT_EQ(cellText(p, 1, 4), taken);
  os::MeanList now{};
  now[0] = i1;
  std::string current;
  os::meastypeGetMeasTypeName(now, 0x0E00, current);
  EXPECT_NE(taken, current);
}

} // namespace
} // namespace ostratest

#include <qxm/wiring/window/window.h>

namespace ostratest {
namespace {

// Closing the driver's visualisation ends a running output simulation (mode 0, no I/O bits,
// the logic bits kept) and leaves no wiring-check window behind.
TEST_F(Visu, ClosingTheDriverEndsSimulationsAndLeavesNoWindow) {
  os::DeviceConfig &r = device12();
  os::visuInit(r);
  os::VisuPage &row = *os::visuPageRow(8);
  const os::VisuPage saved = row;
  os::VisuFunctions fn;
  row.fn = &fn;
  static int simu = 0;
  const int p = NewPanel(0, "D", 0, 0, 100, 100);
  simu = NewCtrl(p, CTRL_CHECK_BOX, "", 0, 0);
  SetCtrlVal(p, simu, 1);
  r.panels[os::PNL_VDIGITAL] = p;
  row.ctl.simu = &simu;
  r.visu.simuWord[0] = 8;
  r.visu.simuWord[1] = 0x0020;
  r.visu.simuWord[2] = 0xF000;
  qxm::wiring::ConnectionInputData record{};
  ASSERT_GT(qxm::wiring::connerrDisplayPanel(&record, 0), 0);
  device().takeLog();
  os::visuClose(r);
  EXPECT_EQ(qxm::wiring::connerrState().panel, -1);
  EXPECT_THAT(device().takeLog(), ::testing::Contains("W 1700 2"));
  EXPECT_EQ(device().regs[1699], 0);
  EXPECT_EQ(device().regs[1700], 0);
  EXPECT_EQ(r.visu.simuWord[2], 0xF000);
  int on = -1;
  GetCtrlVal(p, simu, &on);
  EXPECT_EQ(on, 0);
  row = saved;
  DiscardPanel(p);
}

// An event from a panel the record does not hold for the page is shown as a programming
// fault; the event is handled all the same.
TEST_F(Visu, AnEventFromAForeignPanelIsReported) {
  os::DeviceConfig &r = device12();
  deviceDispParPanel(0xC01);
  const int stranger = NewPanel(0, "", 0, 0, 10, 10);
  ui.script().answerMessage();
  cmVFLOAT(stranger, VFLOAT_START, EVENT_COMMIT, &r, 0, 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(os::visuIsRunning(r, *os::visuPageOf(12)));
  DiscardPanel(stranger);
}

} // namespace
} // namespace ostratest

#include "qxm/frame_flow.h"

namespace ostratest {
namespace {

// The shared frame's flow over every landed page of the table, each with its own panel and
// controls (the Sorn driver runs the same cases over its table).
TEST_F(Visu, TheSharedFrameFlowOverEveryPageOfTheTable) {
  os::DeviceConfig &r = device12();
  os::visuInit(r);
  // The logger-state page (14) has no reading of its own to start or stop.
  for (int type = 1; type <= 13; ++type)
    if (os::visuPageOf(type))
      qxm::test::expectFrameFlow(os::visuFrameDriver(), &r, type, hostCalls());
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The names of the free-values rows follow the words and the map of each tick: a language
// change, new mean words and a changed map between two ticks all show in the next one.
TEST_F(Visu, FreeValuesRowNamesFollowLanguageMapAndMeanWords) {
  os::DeviceConfig &r = device12();
  hostWords()[357] = "Mean";
  deviceDispParPanel(0xC01);
  int p = panel(r);
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  const auto expectNames = [&](const char *when) {
    os::FloatSample s{};
    std::memcpy(&s, os::visuHistory(r, 12)->record(os::visuGetNumSamples(r, 12) - 1), sizeof s);
    for (int n = 0; n < os::kFloatValues; ++n) {
      std::string name;
      if (!os::meastypeGetMeasTypeName(s.means, s.codes[n], name))
        name.clear();
      EXPECT_EQ(cellText(p, 1, n + 1), name) << when << ", row " << n + 1;
      int charset = -1;
      GetTableCellAttribute(p, VFLOAT_TABLE, MakePoint(1, n + 1), ATTR_TEXT_CHARSET, &charset);
      EXPECT_EQ(charset, qxm::framework::GetCharacterSetID()) << when << ", row " << n + 1;
      // Every row, named or not, shows its value as a number.
      int type = -1;
      GetTableCellAttribute(p, VFLOAT_TABLE, MakePoint(2, n + 1), ATTR_CELL_TYPE, &type);
      EXPECT_EQ(type, VAL_CELL_NUMERIC) << when << ", row " << n + 1;
      EXPECT_EQ(cellText(p, 3, n + 1), os::visuUnitText(s.units[n])) << when << ", row " << n + 1;
    }
  };
  expectNames("first reading");
  const std::string english = cellText(p, 1, 4);
  EXPECT_NE(english.find("Mean"), std::string::npos);

  struct Step {
    const char *what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"new words, new language",
       [&] {
         hostWords()[357] = "Mittelwert";
         deviceUpdateLanguage(0x10005, 7);
       }},
      {"new words, same language number",
       [&] {
         hostWords()[357] = "Moyenne";
         deviceUpdateLanguage(0x10005, 7);
       }},
      {"map entry 1 becomes I1",
       [&] {
         const std::uint16_t code = 0x0109;
         device().set(3400, &code, 2);
         ASSERT_EQ(os::cfloatReadData(r), 0);
       }},
      {"new mean words", [&] { r.p.mean.meanTypes[0] = 0x0109; }},
      {"Russian, another character set",
       [&] {
         hostWords()[357] = "Srednee";
         deviceUpdateLanguage(0x10005, qxm::core::kLangRussian);
       }},
      {"back to English",
       [&] {
         hostWords()[357] = "Mean";
         deviceUpdateLanguage(0x10005, 9);
       }},
      {"voltage transformer 20 kV", [&] { r.p.meas.uPrim = 20000.0f; }},
      {"map entry 2 names nothing",
       [&] {
         const std::uint16_t code = 0x0000;
         device().set(3401, &code, 2);
         ASSERT_EQ(os::cfloatReadData(r), 0);
       }},
  };
  for (const Step &step : steps) {
    step.change();
    const int before = os::visuGetNumSamples(r, 12);
    ui.advance(3.0);
    ASSERT_EQ(os::visuGetNumSamples(r, 12), before + 1) << step.what;
    expectNames(step.what);
  }
  EXPECT_THAT(cellText(p, 1, 1), ::testing::HasSubstr("I1")); // U1 became I1
  EXPECT_NE(cellText(p, 1, 2), cellText(p, 1, 1));            // then row 2 was emptied
  EXPECT_NE(cellText(p, 1, 4), english);                      // other mean words than at first
  EXPECT_EQ(cellText(p, 3, 3), "kW");                         // P1 at a 20 kV transformer

  // A page closed and opened again is a new panel (possibly under the same number): its
  // names and character sets are written afresh.
  deviceUpdateLanguage(0x10005, qxm::core::kLangRussian);
  ui.commit(p, VFLOAT_CLOSE);
  deviceDispParPanel(0xC01);
  p = panel(r);
  ASSERT_GT(p, 0);
  ASSERT_EQ(ui.commit(p, VFLOAT_START), 0);
  expectNames("opened again");
}

} // namespace
} // namespace ostratest
