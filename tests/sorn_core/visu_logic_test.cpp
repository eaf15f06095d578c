// The Sorn logic page in-process: one sample after START, the bus word from the panel's LEDs,
// the acknowledgement boxes and button, the simulation of an output behind the simulation
// right and its end without a login, the acknowledgement behind its right, and a login that
// keeps the page's timer running or outlives the device.
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vlogic.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <cstring>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kLogicPage = 0x901;

using Logic = Core;

// The coils the page writes (the fake device keeps holding registers only).
std::vector<std::string> gCoils;
int (*gSetData)(int, int, int, int, int, char *) = nullptr;
void recordCoils() {
  gCoils.clear();
  auto &t = qxm::framework::DeviceImportsTable;
  if (!gSetData)
    gSetData = t.SetData;
  t.SetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
    if (com != QXM_COM_COILS)
      return gSetData(id, addr, com, a, n, b);
    std::string bits;
    for (int k = 0; k < n; ++k)
      bits += ((static_cast<unsigned char>(b[k / 8]) >> (k % 8)) & 1) ? '1' : '0';
    gCoils.push_back(std::to_string(a + 1) + ":" + bits);
    return 0;
  };
}

int val(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
sn::SornLogicSample newest(sn::DeviceConfig &r) {
  sn::SornLogicSample s{};
  const qxm::drivercore::History *h = sn::visuHistory(r, 9);
  if (h && h->count() > 0)
    std::memcpy(&s, h->record(h->count() - 1), sizeof s);
  return s;
}
std::vector<std::uint16_t> words(int reg, int n) {
  const std::vector<std::uint8_t> b = device().get(reg, 2 * n);
  std::vector<std::uint16_t> w(static_cast<std::size_t>(n));
  std::memcpy(w.data(), b.data(), b.size());
  return w;
}

// Function 1 has an acknowledgement input (its flip-flop reset by the digital input at
// position 2, which the SornX has), function 2 none; the device reports outputs 1 and 3 on
// and a bus word the panel does not show.
int openPage(Core &t, sn::DeviceConfig &r) {
  r.p.hw.modules[2] = 0x0B;
  r.p.logic.resetInput[0] = 10;
  r.p.logic.outFlags[0] = 1;
  r.p.logic.resetInput[1] = 254;
  device().set(5140, &r.p.logic, sizeof r.p.logic);
  const std::uint16_t block[7] = {0x5, 0, 0x4, 0x1, 0x0007, 0x0FFF, 0};
  device().set(3918, block, sizeof block);
  deviceSetDevice(kA);
  deviceDispParPanel(kLogicPage);
  (void)t;
  return r.panel(sn::SLOT_VLOGIC);
}

TEST_F(Logic, StartTakesOneSampleCompletedFromThePanel) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 9), 1);
  EXPECT_EQ(attr(panel, sn::VLOGIC_ID_SLIDE, ATTR_MAX_VALUE), 0);
  EXPECT_THAT(device().takeLog(), ::testing::IsSupersetOf({"R 5140 17", "R 3918 7", "R 5301 2"}));
  const sn::SornLogicSample s = newest(r);
  EXPECT_EQ(s.outputs, 0x5);
  // The bus word is the panel's LEDs, not what the device reported.
  EXPECT_EQ(s.bus, 0);
  EXPECT_EQ(s.ackMask, 0x1);
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_OUT1), 1);
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_OUT2), 0);
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_OUT3), 1);
  // RESET boxes by the sample's mask; CONFIRM by the present configuration.
  EXPECT_EQ(attr(panel, sn::VLOGIC_ID_RESET1, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(panel, sn::VLOGIC_ID_RESET2, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, sn::VLOGIC_ID_CONFIRM, ATTR_DIMMED), 0);
  r.p.logic.resetInput[0] = 255;
  sn::visuSetParsToPanel(r, nullptr, -1, 9);
  EXPECT_EQ(attr(panel, sn::VLOGIC_ID_RESET1, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(panel, sn::VLOGIC_ID_CONFIRM, ATTR_DIMMED), 1);

  // A bus LED clicked: the word goes to register 3923 without a login; the next sample has it.
  SetCtrlVal(panel, sn::VLOGIC_ID_BUS2, 1);
  device().takeLog();
  ui.commit(panel, sn::VLOGIC_ID_BUS2);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 3923 1"});
  EXPECT_EQ(words(3923, 1)[0], 0x2);
  ui.advance(3.0);
  EXPECT_EQ(newest(r).bus, 0x2);

  // Help on the page's controls, none on the slide or the descriptions.
  EXPECT_EQ(sn::vlogicHelp(EVENT_RIGHT_CLICK, 0, 0, sn::VLOGIC_ID_SLIDE), 0);
  EXPECT_EQ(sn::vlogicHelp(EVENT_RIGHT_CLICK, 0, 0, sn::VLOGIC_ID_DESCR1), 0);
}

TEST_F(Logic, AnOutputIsSimulatedWithTheRightAndEndedWithoutALogin) {
  sn::DeviceConfig &r = addDevice(kA);
  protectDevice(0x10);
  const int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  // OUT3 clicked: the login grants right 16, the mask becomes 4, SIMU on, 3924 gets the LEDs.
  answerLogin("wibo", "wibo");
  device().takeLog();
  ui.commit(panel, sn::VLOGIC_ID_OUT3);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0x0004, 0x0000}));
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_SIMU), 1);
  EXPECT_EQ(words(3924, 1)[0], 0x5000);
  ui.advance(3.0);
  EXPECT_EQ(newest(r).simMask, 0x0004);
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_SIM3), 1);
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_SIM1), 0);

  // STOP with SIMU on: the cleared word is written without asking anybody, even with the
  // login gone.
  r.login = {};
  device().takeLog();
  ui.commit(panel, sn::VLOGIC_ID_STOP);
  EXPECT_TRUE(ui.failures().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_SIMU), 0);
  EXPECT_THAT(device().takeLog(), ::testing::ElementsAre("W 5301 2", "W 3924 1"));

  // A simulation left on when the device's visualisation closes is ended too.
  r.visu.simu.mask = 0x0001;
  SetCtrlVal(panel, sn::VLOGIC_ID_SIMU, 1);
  device().takeLog();
  sn::visuClose(r);
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(r.panel(sn::SLOT_VLOGIC), -1);
  EXPECT_TRUE(ui.failures().empty());
}

// Closing the notebook takes the device's visualisation, and with it the logic page, away: a
// simulation running there is ended then, without a login, so no output stays forced with no
// page left that shows it or could end it.
TEST_F(Logic, ClosingTheNotebookEndsTheSimulationOfThePageItTakesAway) {
  sn::DeviceConfig &r = addDevice(kA);
  protectDevice(0x10);
  const int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  answerLogin("wibo", "wibo");
  ui.commit(panel, sn::VLOGIC_ID_OUT2);
  ASSERT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0x0002, 0x0000}));
  // The login is gone by the time the user closes the notebook.
  r.login = {};
  device().takeLog();
  sn::configHidePanel(r);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(ui.failures().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_THAT(device().takeLog(), ::testing::ElementsAre("W 5301 2", "W 3924 1"));
  EXPECT_EQ(r.panel(sn::SLOT_VLOGIC), -1);
}

TEST_F(Logic, AcknowledgementWritesTheTickedBoxesBehindItsRight) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  recordCoils();
  // Never started: nothing to acknowledge, nothing asked.
  ui.commit(panel, sn::VLOGIC_ID_CONFIRM);
  EXPECT_TRUE(gCoils.empty());
  protectDevice(0x10);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  SetCtrlVal(panel, sn::VLOGIC_ID_RESET1, 1);
  SetCtrlVal(panel, sn::VLOGIC_ID_RESET3, 1);
  ui.advance(3.0);
  ASSERT_EQ(newest(r).ack, 0x5);

  // Without right 32: -46 reported, nothing written.
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  ui.commit(panel, sn::VLOGIC_ID_CONFIRM);
  EXPECT_TRUE(gCoils.empty());
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,8,65539,-46)"));

  // With it: coils 200-203 as 1, 0, 1, 0; the newest sample's boxes cleared, the panel's kept.
  protectDevice(0x30);
  r.login = {};
  answerLogin("wibo", "wibo");
  ui.commit(panel, sn::VLOGIC_ID_CONFIRM);
  EXPECT_EQ(gCoils, std::vector<std::string>{"200:1010"});
  EXPECT_EQ(newest(r).ack, 0);
  EXPECT_EQ(val(panel, sn::VLOGIC_ID_RESET3), 1);
  qxm::framework::DeviceImportsTable.SetData = gSetData;
}

// The login popup runs a loop: the page's timer ticks behind it, and the boxes read are those
// of the moment the login ends. A cancelled login writes nothing; a device removed meanwhile
// is left alone.
TEST_F(Logic, ALoginWhileTheTimerTicks) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  recordCoils();
  protectDevice(0x30);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  ui.advance(3.0);

  // Cancelled after two ticks: nothing written, nothing reported.
  ui.script().act([panel](qxui::test::Driver &d) {
    d.advance(3.0);
    d.advance(3.0);
    SetCtrlVal(panel, sn::VLOGIC_ID_RESET1, 1);
  });
  answerLogin("wibo", "wibo", false);
  hostCalls().clear();
  ui.commit(panel, sn::VLOGIC_ID_CONFIRM);
  EXPECT_TRUE(gCoils.empty());
  EXPECT_EQ(sn::visuGetNumSamples(r, 9), 4);

  // Granted after two ticks: the box ticked during the login is written.
  ui.script().act([panel](qxui::test::Driver &d) {
    d.advance(3.0);
    d.advance(3.0);
    SetCtrlVal(panel, sn::VLOGIC_ID_RESET2, 1);
  });
  answerLogin("wibo", "wibo");
  ui.commit(panel, sn::VLOGIC_ID_CONFIRM);
  EXPECT_EQ(gCoils, std::vector<std::string>{"200:1100"});
  EXPECT_EQ(sn::visuGetNumSamples(r, 9), 6);

  // The device removed during the login: nothing written, nothing reported for it.
  gCoils.clear();
  r.login = {};
  const int elsewhere = NewPanel(0, "host", 0, 0, 100, 100);
  const int button = NewCtrl(elsewhere, CTRL_SQUARE_COMMAND_BUTTON, "x", 10, 10);
  ui.script().act([&](qxui::test::Driver &d) {
    ASSERT_EQ(deviceRemoveDevice(kA), 0);
    d.commit(elsewhere, button);
  });
  hostCalls().clear();
  ui.commit(panel, sn::VLOGIC_ID_CONFIRM);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(gCoils.empty());
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains(::testing::StartsWith("ErrorMessage(1,"))));
  qxm::framework::DeviceImportsTable.SetData = gSetData;
}

// The traces as the graph holds them, plot by plot.
std::vector<std::vector<double>> traces(int panel) {
  std::vector<std::vector<double>> out;
  const qxui::Control *c = qxui::findControl(panel, sn::VLOGIC_ID_GRAPH, nullptr);
  if (const auto *g = c ? c->as<qxui::GraphData>() : nullptr)
    for (const qxui::GraphPlot &p : g->plots)
      out.push_back(p.y);
  return out;
}

// A reading adds its sample to the traces drawn; what the graph then shows is what drawing the
// whole history shows, also after the traces were cleared by another path, the panel was built
// again or the recording started anew.
TEST_F(Logic, TheTracesShowTheWholeHistoryAsEachReadingAddsToThem) {
  sn::DeviceConfig &r = addDevice(kA);
  int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  std::uint16_t step = 0;
  const auto tick = [&] {
    // Other inputs and states on every reading.
    const std::uint16_t block[7] = {
        0x5,    0, 0x4, static_cast<std::uint16_t>(step & 0xF), static_cast<std::uint16_t>(0x0A5F ^ (step * 0x0111)),
        0x0FFF, 0};
    ++step;
    device().set(3918, block, sizeof block);
    ui.advance(3.0);
  };
  const auto expectWhole = [&](const char *after) {
    SCOPED_TRACE(after);
    const std::vector<std::vector<double>> shown = traces(panel);
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown[0].size(), static_cast<std::size_t>(sn::visuGetNumSamples(r, 9)));
    // The page drawing the whole history at its newest sample.
    sn::visuSetParsToPanel(r, nullptr, -1, 9);
    EXPECT_EQ(shown, traces(panel));
  };
  for (int n = 0; n < 4; ++n)
    tick();
  ASSERT_EQ(sn::visuGetNumSamples(r, 9), 5);
  expectWhole("readings");

  DeleteGraphPlot(panel, sn::VLOGIC_ID_GRAPH, -1, VAL_IMMEDIATE_DRAW);
  tick();
  expectWhole("the traces cleared elsewhere");

  // One trace of the graph taken away, another plot in its place.
  const qxui::Control *graph = qxui::findControl(panel, sn::VLOGIC_ID_GRAPH, nullptr);
  ASSERT_TRUE(graph && graph->as<qxui::GraphData>() && !graph->as<qxui::GraphData>()->plots.empty());
  DeleteGraphPlot(panel, sn::VLOGIC_ID_GRAPH, graph->as<qxui::GraphData>()->plots[0].handle, VAL_IMMEDIATE_DRAW);
  const signed char one = 1;
  PlotY(panel, sn::VLOGIC_ID_GRAPH, &one, 1, VAL_CHAR, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  tick();
  expectWhole("a plot replaced elsewhere");
  PlotY(panel, sn::VLOGIC_ID_GRAPH, &one, 1, VAL_CHAR, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  tick();
  expectWhole("a plot added elsewhere");

  sn::visuDiscardPage(r, 9, 1);
  deviceDispParPanel(kLogicPage);
  panel = sn::visuPanelOf(r, 9);
  ASSERT_GT(panel, 0);
  sn::visuSetRunning(r, 9, true);
  tick();
  expectWhole("the panel built again");

  // START anew and as many readings as before: a history of the same length, other samples.
  const int before = sn::visuGetNumSamples(r, 9);
  sn::visuSetRunning(r, 9, false);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  while (sn::visuGetNumSamples(r, 9) < before + 1)
    tick();
  expectWhole("a new recording");
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/visu/simumode.h>

namespace sorntest {
namespace {

std::vector<std::string> gWrites;

// The special connection mode goes to the device whose wiring-check window is open, on and
// off, whichever device is current; without one nothing is written.
TEST_F(Logic, TheSpecialConnectionModeGoesToTheWindowsDevice) {
  constexpr int kB = (1 << 16) | 4;
  sn::DeviceConfig &a = addDevice(kA);
  addDevice(kB, "Feeder B");
  auto &t = qxm::framework::DeviceImportsTable;
  auto *plain = t.SetData;
  static int (*forward)(int, int, int, int, int, char *) = nullptr;
  forward = plain;
  gWrites.clear();
  t.SetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
    const auto *w = reinterpret_cast<const std::uint16_t *>(b);
    gWrites.push_back(std::to_string(addr) + " " + std::to_string(a + 1) + " " + std::to_string(w[0]) + "/" +
                      std::to_string(n > 1 ? w[1] : 0));
    return forward(id, addr, com, a, n, b);
  };
  sn::connectionSetSpecialMode(1);
  EXPECT_TRUE(gWrites.empty());
  sn::vsimuSetWiringWindowOwner(&a);
  deviceSetDevice(kB);
  sn::connectionSetSpecialMode(1);
  sn::connectionSetSpecialMode(0);
  EXPECT_EQ(gWrites,
            (std::vector<std::string>{std::to_string(kA) + " 5301 32768/0", std::to_string(kA) + " 5301 0/0"}));
  // The window's device removed: nothing more.
  gWrites.clear();
  ASSERT_EQ(deviceRemoveDevice(kA), 0);
  sn::connectionSetSpecialMode(1);
  EXPECT_TRUE(gWrites.empty());
  sn::vsimuSetWiringWindowOwner(nullptr);
  t.SetData = plain;
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vmean.h>
#include <qxm/sorn/panels/vmeas.h>

namespace sorntest {
namespace {

// A bus busy with another transfer (the Qt view's wait) on any read of a tick: the page keeps
// running, appends nothing and reports nothing. Each page with its reads.
TEST_F(Logic, ABusyBusSkipsTheTickOnEveryPage) {
  const struct {
    int page, start, timer;
    double interval;
    std::vector<int> registers;
  } pages[] = {
      {12, sn::VFLOAT_ID_START, sn::VFLOAT_ID_TIMER, 3.0, {700}},
      {10, sn::VLIMIT_ID_START, sn::VLIMIT_ID_TIMER, 2.0, {1530}},
      {9, sn::VLOGIC_ID_START, sn::VLOGIC_ID_TIMER, 3.0, {3918, 5301}},
      {5, sn::VMETERS_ID_START, sn::VMETERS_ID_TIMER, 5.0, {282, 346}},
      {1, sn::VMEAS_ID_START, sn::VMEAS_ID_TIMER, 3.0, {100}},
      {6, sn::VMEAN_ID_START, sn::VMEAN_ID_TIMER, 5.0, {900}},
  };
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  for (const auto &p : pages)
    for (int reg : p.registers) {
      SCOPED_TRACE(std::to_string(p.page) + " at " + std::to_string(reg));
      device().faultRegister = -1;
      deviceDispParPanel(p.page << 8 | 1);
      const int panel = sn::visuPanelOf(r, p.page);
      ASSERT_GT(panel, 0);
      ASSERT_EQ(ui.commit(panel, p.start), 0);
      ASSERT_EQ(sn::visuGetNumSamples(r, p.page), 1);
      device().faultRegister = reg;
      device().faultCode = QXM_ERR_BUS_BLOCKED;
      hostCalls().clear();
      ui.advance(p.interval);
      EXPECT_TRUE(sn::visuIsRunning(r, p.page));
      EXPECT_EQ(sn::visuGetNumSamples(r, p.page), 1);
      EXPECT_TRUE(hostCalls().empty());
      int timer = -1;
      GetCtrlAttribute(panel, p.timer, ATTR_ENABLED, &timer);
      EXPECT_EQ(timer, 1);
      device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
      device().faultRegister = -1;
      sn::visuSetRunning(r, p.page, false);
    }
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// With a host that reads in the background the tick asks for the block and the simulation
// word; the pair completes in either order into one sample, an error answer gives none.
TEST_F(Logic, TheAsynchronousPairCompletesInEitherOrder) {
  static std::vector<int> asked;
  asked.clear();
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(*this, r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VLOGIC_ID_START), 0);
  ASSERT_EQ(sn::visuGetNumSamples(r, 9), 1);
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int, int paramType, int, int, int addr, int, char *) -> int {
    if (paramType == kLogicPage)
      asked.push_back(addr);
    return 0;
  };
  ui.advance(3.0);
  ui.advance(3.0); // the pair still pending: nothing more asked
  EXPECT_EQ(asked, (std::vector<int>{3917, 5300}));
  const std::uint16_t simu[2] = {0x0002, 0x0000};
  const std::uint16_t block[7] = {0x3, 0, 0, 0x2, 0x0005, 0x0FFF, 0};
  auto answer = [&](int addr, const std::uint16_t *w, int n, int error = 0) {
    return deviceAsyncDataCallback(8, kLogicPage, kA, QXM_COM_HOLDING, addr, n,
                                   const_cast<char *>(reinterpret_cast<const char *>(w)), error);
  };
  answer(5300, simu, 2);
  EXPECT_EQ(sn::visuGetNumSamples(r, 9), 1);
  answer(3917, block, 7);
  ASSERT_EQ(sn::visuGetNumSamples(r, 9), 2);
  EXPECT_EQ(newest(r).outputs, 0x3);
  EXPECT_EQ(newest(r).simMask, 0x0002);

  // An error on the simulation word: no sample; the next tick asks again.
  ui.advance(3.0);
  answer(3917, block, 7);
  answer(5300, nullptr, 0, QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(sn::visuGetNumSamples(r, 9), 2);
  ui.advance(3.0);
  EXPECT_EQ(asked.size(), 6u);
  table.GetDataAsync = nullptr;
}

} // namespace
} // namespace sorntest
