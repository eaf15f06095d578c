// The shared visualisation frame over a small record type and one page with a simulation
// switch: ending a simulation with the switch-off gate on and off (the close of the
// visualisation and STOP), a record removed behind the login, and the description's other
// switches (help answer, LED when stopped) with their defaults.
#include <qxm/drivercore/record_table.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/events.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>
#include <qxm/visu_frame/frame.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace vf = qxm::visuframe;
namespace fw = qxm::framework;

struct Rec {
  int addr = 0x10005;
  int panel = -1;
  int writes = 0; // simulation-off words written
};

qxm::drivercore::RecordTable<Rec> &table() {
  static qxm::drivercore::RecordTable<Rec> t([](const Rec &r) { return r.addr; });
  return t;
}

// The gate's answer, its calls and whether the login's modal loop removes the record.
int gGateAnswer = 0;
int gGateCalls = 0;
unsigned gGateRight = 0;
bool gRemoveInGate = false;
int gate(Rec *&r, unsigned right) {
  ++gGateCalls;
  gGateRight = right;
  if (gRemoveInGate) {
    table().remove(table().indexOf(r));
    r = nullptr;
    return QXM_ERR_BAD_PARAMETER;
  }
  return gGateAnswer;
}

vf::PageFunctions<Rec> gPage;
const vf::Frame<Rec> *gFrame = nullptr;

// The page's switch-off: the gate as the description says, then the cleared word and SIMU off.
int simulationOff(Rec *r) {
  if (const int rc = gFrame->switchOffGate(r); rc != 0)
    return rc;
  ++r->writes;
  SetCtrlVal(r->panel, gPage.ctl.simu, 0);
  return 0;
}

int help(int event, int, int, int) { return event == EVENT_RIGHT_CLICK; }

vf::FrameDriver<Rec> description(bool gateOnSwitchOff) {
  vf::FrameDriver<Rec> d{
      .table = table,
      .deviceId = 4,
      .addrOf = [](const Rec &r) { return r.addr; },
      .functions = [](int page) -> const vf::PageFunctions<Rec> * { return page == 9 ? &gPage : nullptr; },
      .panelSlot = [](Rec *r, int page) { return page == 9 ? &r->panel : nullptr; },
      .numSamples = [](Rec *, int) { return 0; },
      .displayPage = [](Rec *, int) {},
      .hidePage = [](Rec *r, int) { HidePanel(r->panel); },
      .deferredEntry = nullptr,
  };
  d.gate = gate;
  d.simulationRight = 512;
  d.gateOnSwitchOff = gateOnSwitchOff;
  return d;
}

const vf::FrameDriver<Rec> kGated = description(true);
const vf::FrameDriver<Rec> kFree = description(false);

std::vector<std::string> &reports() {
  static std::vector<std::string> r;
  return r;
}

class FrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    fw::DeviceImportsTable.ErrorMessage = [](int action, int, int addr, int error) {
      reports().push_back(std::to_string(action) + " " + std::to_string(addr) + " " + std::to_string(error));
      return 0;
    };
    reports().clear();
    gGateAnswer = 0;
    gGateCalls = 0;
    gRemoveInGate = false;
    table().clear();
    table().add(std::make_unique<Rec>());
    r = table().at(0);
    r->panel = NewPanel(0, "P", 0, 0, 200, 200);
    int *ids[] = {&gPage.ctl.start, &gPage.ctl.stop,  &gPage.ctl.close, &gPage.ctl.slide,
                  &gPage.ctl.led,   &gPage.ctl.timer, &gPage.ctl.simu};
    const int styles[] = {CTRL_SQUARE_COMMAND_BUTTON,
                          CTRL_SQUARE_COMMAND_BUTTON,
                          CTRL_SQUARE_COMMAND_BUTTON,
                          CTRL_NUMERIC_HSLIDE,
                          CTRL_ROUND_LED,
                          CTRL_TIMER,
                          CTRL_CHECK_BOX};
    for (int n = 0; n < 7; ++n)
      *ids[n] = NewCtrl(r->panel, styles[n], "", 0, 0);
    gPage.simulationOff = simulationOff;
    gPage.help = help;
  }
  void TearDown() override {
    fw::DeviceImportsTable.ErrorMessage = nullptr;
    table().clear();
    gFrame = nullptr;
  }
  int simu() const {
    int on = -1;
    GetCtrlVal(r->panel, gPage.ctl.simu, &on);
    return on;
  }

  qxui::test::Driver ui;
  Rec *r = nullptr;
};

// Ending a simulation: with the switch-off gate the login is asked for (a cancelled or refused
// login leaves the simulation on); without it nothing is asked and the word is written.
TEST_F(FrameTest, SwitchingASimulationOffPassesTheGateOnlyWhenTheDescriptionSaysSo) {
  struct Case {
    const char *what;
    bool gated;
    int answer;
    int gateCalls, writes, simuAfter;
    std::vector<std::string> stopReports;
  };
  const Case cases[] = {
      {"no gate, a login would be cancelled", false, 1, 0, 1, 0, {}},
      {"no gate, the right would be missing", false, QXM_ERR_ACCESS_DENIED, 0, 1, 0, {}},
      {"gate granted", true, 0, 1, 1, 0, {}},
      {"gate cancelled", true, 1, 1, 0, 1, {}},
      {"gate refused", true, QXM_ERR_ACCESS_DENIED, 1, 0, 1, {"1 65541 -46"}},
  };
  for (const Case &c : cases) {
    vf::Frame<Rec> frame(c.gated ? kGated : kFree);
    gFrame = &frame;
    gGateAnswer = c.answer;
    // The close of the visualisation.
    for (int way = 0; way < 2; ++way) {
      SCOPED_TRACE(std::string(c.what) + (way ? ", STOP" : ", close"));
      gGateCalls = 0;
      r->writes = 0;
      reports().clear();
      SetCtrlVal(r->panel, gPage.ctl.simu, 1);
      frame.setRunning(r, 9, true);
      if (way == 0) {
        frame.closeSimulation(r, 9);
        EXPECT_TRUE(reports().empty());
      } else {
        frame.controlCallback(9, r->panel, gPage.ctl.stop, EVENT_COMMIT, r, 0, 0);
        EXPECT_EQ(reports(), c.stopReports);
        // The page stops whatever the simulation's end gave.
        EXPECT_FALSE(frame.isRunning(r, 9));
      }
      EXPECT_EQ(gGateCalls, c.gateCalls);
      if (c.gateCalls) {
        EXPECT_EQ(gGateRight, 512u);
      }
      EXPECT_EQ(r->writes, c.writes);
      EXPECT_EQ(simu(), c.simuAfter);
    }
  }
}

// Nothing is switched off with SIMU off; a record removed behind the login's modal loop gets
// no report and no further step.
TEST_F(FrameTest, NothingRunsWithSimuOffOrForARecordRemovedBehindTheLogin) {
  vf::Frame<Rec> frame(kGated);
  gFrame = &frame;
  SetCtrlVal(r->panel, gPage.ctl.simu, 0);
  EXPECT_EQ(frame.closeSimulation(r, 9), 0);
  frame.controlCallback(9, r->panel, gPage.ctl.close, EVENT_COMMIT, r, 0, 0);
  EXPECT_EQ(gGateCalls, 0);
  EXPECT_EQ(r->writes, 0);

  const int panel = r->panel;
  SetCtrlVal(panel, gPage.ctl.simu, 1);
  gRemoveInGate = true;
  frame.controlCallback(9, panel, gPage.ctl.stop, EVENT_COMMIT, r, 0, 0);
  EXPECT_EQ(gGateCalls, 1);
  EXPECT_EQ(table().count(), 0);
  EXPECT_TRUE(reports().empty());
  DiscardPanel(panel);
}

// The other switches of a description: by default a help event answers 0 and the stopped
// state leaves the LED as it is; a driver may have the help end the event and the LED put out.
TEST_F(FrameTest, HelpAnswerAndLedFollowTheDescription) {
  for (const bool ostraLike : {false, true}) {
    vf::FrameDriver<Rec> d = description(false);
    if (ostraLike) {
      d.helpTaken = 1;
      d.ledOffWhenStopped = true;
    }
    vf::Frame<Rec> frame(d);
    gFrame = &frame;
    EXPECT_EQ(frame.controlCallback(9, r->panel, gPage.ctl.start, EVENT_RIGHT_CLICK, r, 0, 0), ostraLike ? 1 : 0);
    SetCtrlVal(r->panel, gPage.ctl.led, 1);
    frame.setRunning(r, 9, false);
    int led = -1;
    GetCtrlVal(r->panel, gPage.ctl.led, &led);
    EXPECT_EQ(led, ostraLike ? 0 : 1) << ostraLike;
  }
}

} // namespace

namespace {

// The asynchronous reading of two blocks: answers in either order, an error answer drops the
// reading, a request while one is pending asks nothing, a foreign address changes nothing, a
// refused request gives the reading up.
TEST_F(FrameTest, AsynchronousBlocksInAnyOrderWithErrorsAndRefusals) {
  static std::vector<std::pair<int, int>> asked;
  static int refuseAt = -1;
  asked.clear();
  fw::DeviceImportsTable.GetDataAsync = [](int, int, int, int, int addr, int n, char *) {
    asked.emplace_back(addr, n);
    return addr == refuseAt ? QXM_ERR_MB_DEVICE_FAILURE : 0;
  };
  std::uint16_t state[7] = {}, simu[2] = {};
  const vf::AsyncBlock blocks[] = {{3917, 7, state, sizeof state}, {5300, 2, simu, sizeof simu}};
  unsigned flags = 0;
  const std::uint16_t seven[7] = {1, 2, 3, 4, 5, 6, 7}, two[2] = {8, 9};
  auto answer = [&](int addr, const std::uint16_t *words, int n, int error = 0) {
    return vf::asyncAnswer(flags, blocks, addr, n, reinterpret_cast<const char *>(words), error);
  };

  ASSERT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, blocks), 0);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3917, 7}, {5300, 2}}));
  EXPECT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, blocks), 0); // pending: nothing asked
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(answer(4000, seven, 7), 0); // no block of this reading
  EXPECT_EQ(answer(5300, two, 2), 0);   // the second block first
  EXPECT_EQ(answer(3917, seven, 7), 1);
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(state[6], 7);
  EXPECT_EQ(simu[1], 9);
  EXPECT_EQ(answer(3917, seven, 7), 0); // nothing pending any more

  // An error on one block: complete, but no sample; the destinations were cleared by the request.
  ASSERT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, blocks), 0);
  EXPECT_EQ(state[0], 0);
  EXPECT_EQ(answer(3917, nullptr, 0, QXM_ERR_MB_DEVICE_FAILURE), 0);
  EXPECT_LT(answer(5300, two, 2), 0);
  EXPECT_EQ(flags, 0u);

  // An answer longer than its block fills only the block.
  ASSERT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, blocks), 0);
  EXPECT_EQ(answer(5300, seven, 7), 0);
  EXPECT_EQ(simu[0], 1);
  EXPECT_EQ(simu[1], 2);
  EXPECT_EQ(state[0], 0);
  flags = 0;

  // A refused request: the reading is given up at once and the next one asks again.
  refuseAt = 5300;
  asked.clear();
  EXPECT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, blocks), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(answer(3917, seven, 7), 0);
  refuseAt = -1;
  EXPECT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, blocks), 0);
  EXPECT_EQ(asked.size(), 4u);
  flags = 0;

  // A coil block is asked for as coils, and its answer fills one byte per eight coils.
  static std::vector<int> kinds;
  fw::DeviceImportsTable.GetDataAsync = [](int, int, int, int com, int, int, char *) {
    kinds.push_back(com);
    return 0;
  };
  std::uint8_t coil[2] = {};
  const vf::AsyncBlock mixed[] = {{3917, 7, state, sizeof state}, {1024, 1, coil, sizeof coil, QXM_COM_COILS}};
  ASSERT_EQ(vf::asyncRequest(flags, 4, 0x901, 0x10005, mixed), 0);
  EXPECT_EQ(kinds, (std::vector<int>{QXM_COM_HOLDING, QXM_COM_COILS}));
  const std::uint8_t on[2] = {0xFF, 0xAA};
  EXPECT_EQ(vf::asyncAnswer(flags, mixed, 1024, 1, reinterpret_cast<const char *>(on), 0), 0);
  EXPECT_EQ(vf::asyncAnswer(flags, mixed, 3917, 7, reinterpret_cast<const char *>(seven), 0), 1);
  EXPECT_EQ(coil[0], 0xFF);
  EXPECT_EQ(coil[1], 0);
  fw::DeviceImportsTable.GetDataAsync = nullptr;
}

} // namespace
