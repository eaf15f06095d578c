// The logic page: its panel, readings with texts and confirm boxes, the trend, the bus
// values, the output simulation and the alarm confirmation against the fake device.
#include "page.h"
#include "login.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ostra/visu/vlogic.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/vlogic.h>
#include <qxm/ui/kinddata.h>

#include <cstring>
#include <utility>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;

TEST_F(Core, LogicPanelIdsCallbacksGraphAndFit) {
  const auto &spec = os::vlogicPanel();
  expectSoundSpec(spec, os::panelCallbacks(), 73);
#define QXM_A(n) EXPECT_EQ(qxm::builder::controlId(spec, #n), VLOGIC_ID_##n) << #n;
  QXM_VLOGIC_CONTROLS(QXM_A)
#undef QXM_A
  const int p = BuildVLOGIC(0);
  ASSERT_GT(p, 0);
  // The ids the page's callback tells apart.
  EXPECT_EQ((std::vector<int>{VLOGIC_TIME, VLOGIC_STOP, VLOGIC_CONFIRM, VLOGIC_START, VLOGIC_CLOSE, VLOGIC_OUT1,
                              VLOGIC_SLIDE, VLOGIC_LED, VLOGIC_TIMER, VLOGIC_SIMU, VLOGIC_GRAPH, VLOGIC_DESCR1}),
            (std::vector<int>{2, 4, 5, 6, 7, 49, 50, 51, 52, 53, 55, 74}));
  // Controls without callback: the bus heading, the lamp, the simulation toggles, the splitters.
  const std::vector<int> without = withoutCallback(p, 2, 74, &cmVLOGIC);
  EXPECT_EQ(without, (std::vector<int>{VLOGIC_SBUS, VLOGIC_LED, VLOGIC_SIM4, VLOGIC_SIM3, VLOGIC_SIM2, VLOGIC_SIM1,
                                       VLOGIC_SPLITTER_2, VLOGIC_SPLITTER}));
  EXPECT_EQ(attr(p, VLOGIC_BUS10, ATTR_WIDTH), 15);
  EXPECT_EQ(attr(p, VLOGIC_DESCR1, ATTR_TOP), 194);
  EXPECT_EQ(attr(p, VLOGIC_DESCR2, ATTR_TOP), 242);
  EXPECT_EQ(attr(p, VLOGIC_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(p, VLOGIC_CONFIRM, ATTR_DIMMED), 1);
  EXPECT_EQ(text(p, VLOGIC_DESCR3), "LS3 State Description");
  // The graph: sixteen item levels, the fixed trace range, cursor 1 in its place.
  int items = 0, mode = -1;
  double lo = 0, hi = 0, x = 0, y = 0;
  GetNumAxisItems(p, VLOGIC_GRAPH, VAL_LEFT_YAXIS, &items);
  EXPECT_EQ(items, 16);
  GetAxisScalingMode(p, VLOGIC_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(std::tuple(mode, lo, hi), std::tuple(int(VAL_MANUAL), -3.0, 48.0));
  GetGraphCursor(p, VLOGIC_GRAPH, 1, &x, &y);
  EXPECT_EQ(std::pair(x, y), std::pair(50.0, 22.5));
  // The picture carries its image.
  EXPECT_NE(qxui::findControl(p, VLOGIC_PICTURE, nullptr), nullptr);
  DiscardPanel(p);
  // The resolution adjustment of the page frame.
  struct Fit {
    int percent, h, w, height, width;
  };
  for (const Fit &f : {Fit{100, 1080, 1920, 550, 880}, Fit{50, 1200, 1920, 565, 824}, Fit{100, 768, 1024, 391, 469}}) {
    const auto g = qxm::builder::fit(qxm::builder::visuGraphFrame(), {520, 770, 152, 98}, f.percent, f.h, f.w);
    EXPECT_EQ(std::pair(g.height, g.width), std::pair(f.height, f.width)) << f.percent << " " << f.w;
  }
}

// ---- the page against the fake device ----
class Logic : public PageTest {
protected:
  // Function 1 confirmed by a digital input, the others by constants; texts of 20 and of 3
  // characters; outputs 1 and 3 on, alarm 1, states 2, inputs 0 and 11, bus word 5.
  os::DeviceConfig &logicDevice(bool confirm = true) {
    device().fullOptions(5);
    // Output 1 latched with confirm source Z1 (a read block passes the logic page's check).
    const std::uint8_t states[4] = {static_cast<std::uint8_t>(confirm ? 1 : 0), 0, 0, 0};
    device().set(3100 + 29, states, 4);
    const std::uint8_t codes[4] = {static_cast<std::uint8_t>(confirm ? 26 : 254), 254, 255, 254};
    device().set(3100 + 31, codes, 4);
    char on[4][20] = {}, off[4][20] = {};
    std::memcpy(on[0], "Alarm Pumpe 1 aktiv!", 20);
    std::memcpy(off[0], "Pumpe 1 ok", 10);
    std::memcpy(on[1], "ON2", 3);
    std::memcpy(off[1], "OFF2", 4);
    device().set(3100 + 33, on, sizeof on);
    device().set(3100 + 73, off, sizeof off);
    setStates(0x5, 0x1, 0x2, 0x801, 0x5);
    return readDevice(kAddr);
  }
  void setStates(std::uint16_t out, std::uint16_t alarm, std::uint16_t state, std::uint16_t in, std::uint16_t bus) {
    const std::uint16_t w[7] = {out, 0, alarm, state, in, bus, 0};
    device().set(3918, w, sizeof w);
  }
  int show(os::DeviceConfig &r) {
    deviceDispParPanel(0x901);
    const int p = r.panels[os::PNL_VLOGIC];
    EXPECT_GT(p, 0);
    return p;
  }
  int start(os::DeviceConfig &r) {
    const int p = show(r);
    device().takeLog();
    cmVLOGIC(p, VLOGIC_START, EVENT_COMMIT, nullptr, 0, 0);
    return p;
  }
  void login(os::DeviceConfig &r, int rights) { protectWithUser(r, rights, 1); }
  void answerLogin() { scriptLogin(ui, kAddr); }
  // A click on a control as the panel sends it: the click, then the commit.
  static void click(int p, int control) {
    cmVLOGIC(p, control, EVENT_LEFT_CLICK, nullptr, 0, 0);
    cmVLOGIC(p, control, EVENT_COMMIT, nullptr, 0, 0);
  }
};

TEST_F(Logic, AReadingShowsStatesTextsAndConfirmBoxes) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  EXPECT_THAT(device().takeLog(), testing::IsSupersetOf({"R 3918 7", "R 1700 3"}));
  ASSERT_EQ(os::visuGetNumSamples(r, 9), 1);
  EXPECT_EQ(attr(p, VLOGIC_TIMER, ATTR_ENABLED), 1);
  EXPECT_EQ(value(p, VLOGIC_OUT1) + 2 * value(p, VLOGIC_OUT2) + 4 * value(p, VLOGIC_OUT3), 5);
  EXPECT_EQ(value(p, VLOGIC_ALARM1), 1);
  EXPECT_EQ(value(p, VLOGIC_STAT2), 1);
  // The bus word shows the PC's BUS boxes, not the word read.
  EXPECT_EQ(value(p, VLOGIC_BUS1) + value(p, VLOGIC_BUS3), 0);
  // Alarm set: the ON text, 20 characters in full; clear: the OFF text.
  EXPECT_EQ(text(p, VLOGIC_DESCR1), "Alarm Pumpe 1 aktiv!");
  EXPECT_EQ(text(p, VLOGIC_DESCR2), "OFF2");
  setStates(0x5, 0x2, 0x2, 0x801, 0x5);
  ui.advance(3.0);
  EXPECT_EQ(text(p, VLOGIC_DESCR1), "Pumpe 1 ok");
  EXPECT_EQ(text(p, VLOGIC_DESCR2), "ON2");
  // Only function 1 has a confirm input: its box alone is shown, CONFIRM is operable.
  EXPECT_EQ(attr(p, VLOGIC_RESET1, ATTR_VISIBLE), 1);
  for (int c : {VLOGIC_RESET2, VLOGIC_RESET3, VLOGIC_RESET4})
    EXPECT_EQ(attr(p, c, ATTR_VISIBLE), 0) << c;
  EXPECT_EQ(attr(p, VLOGIC_CONFIRM, ATTR_DIMMED), 0);
  // Sixteen step traces; input 1 of function 1 (bit 0) on top, set in both samples.
  int plots = 0;
  GetNumGraphPlots(p, VLOGIC_GRAPH, &plots);
  EXPECT_EQ(plots, 16);
  const auto &graph = *qxui::findControl(p, VLOGIC_GRAPH, nullptr)->as<qxui::GraphData>();
  ASSERT_EQ(graph.plots.size(), 16u);
  EXPECT_THAT(graph.plots[0].y, ElementsAre(35.0, 35.0));
  EXPECT_THAT(graph.plots[11].y, ElementsAre(2.0, 2.0));   // input bit 11 at 0/2
  EXPECT_THAT(graph.plots[13].y, ElementsAre(44.0, 44.0)); // state 2 at 42/44
  EXPECT_THAT(graph.plots[12].y, ElementsAre(45.0, 45.0)); // state 1 clear at 45
  // The cursor marks the sample shown: the newest for -1 and past the history, else the one
  // asked for.
  for (auto [index, cursor] : {std::pair{-1, 1.0}, std::pair{0, 0.0}, std::pair{7, 1.0}}) {
    os::vlogicVisuToPanel(r, index);
    double x = -5, y = -5;
    GetGraphCursor(p, VLOGIC_GRAPH, 1, &x, &y);
    EXPECT_EQ(x, cursor) << index;
  }
}

TEST_F(Logic, WithoutConfirmInputsTheBoxesHideAndAnEmptyHistoryConfirmsNothing) {
  os::DeviceConfig &r = logicDevice(false);
  const int p = show(r);
  double maximum = 0;
  GetCtrlAttribute(p, VLOGIC_SLIDE, ATTR_MAX_VALUE, &maximum);
  EXPECT_EQ(maximum, -1.0);
  device().takeLog();
  EXPECT_EQ(os::vlogicConfirmAlarms(r), 0);
  EXPECT_TRUE(device().takeLog().empty());
  cmVLOGIC(p, VLOGIC_START, EVENT_COMMIT, nullptr, 0, 0);
  for (int c : {VLOGIC_RESET1, VLOGIC_RESET2, VLOGIC_RESET3, VLOGIC_RESET4})
    EXPECT_EQ(attr(p, c, ATTR_VISIBLE), 0) << c;
  EXPECT_EQ(attr(p, VLOGIC_CONFIRM, ATTR_DIMMED), 1);
}

TEST_F(Logic, BusClicksWriteTheWholeWordAndOlderSamplesShowTheirOwnBoxes) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  device().takeLog();
  SetCtrlVal(p, VLOGIC_BUS12, 1);
  click(p, VLOGIC_BUS12);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 3923 1"));
  EXPECT_EQ(device().regs[3922], 0x800);
  // The next sample keeps the boxes of its moment; the first one shows its own.
  SetCtrlVal(p, VLOGIC_RESET1, 1);
  ui.advance(3.0);
  os::vlogicVisuToPanel(r, 0);
  EXPECT_EQ(value(p, VLOGIC_BUS12), 0);
  EXPECT_EQ(value(p, VLOGIC_RESET1), 0);
  os::vlogicVisuToPanel(r, -1);
  EXPECT_EQ(value(p, VLOGIC_BUS12), 1);
  EXPECT_EQ(value(p, VLOGIC_RESET1), 1);
  // Confirming writes the ticked boxes to the coils and clears the newest sample's marks.
  device().takeLog();
  ASSERT_EQ(os::vlogicConfirmAlarms(r), 0);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("C 200 4 0x1"));
  os::LogicSample s;
  std::memcpy(&s, os::visuSample(r, 9, 1), sizeof s);
  EXPECT_EQ(s.confirmSel, 0);
  EXPECT_EQ(value(p, VLOGIC_RESET1), 1);
}

TEST_F(Logic, OutputSimulationWritesTheModeThenTheForcedOutputs) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  device().takeLog();
  // OUT3 clicked on (the LED toggles before the commit).
  SetCtrlVal(p, VLOGIC_OUT3, 0);
  cmVLOGIC(p, VLOGIC_OUT3, EVENT_LEFT_CLICK, nullptr, 0, 0);
  SetCtrlVal(p, VLOGIC_OUT3, 1);
  cmVLOGIC(p, VLOGIC_OUT3, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 3", "W 3924 1"));
  EXPECT_EQ(device().regs[1699], 2);
  EXPECT_EQ(device().regs[1700], 0);
  EXPECT_EQ(device().regs[1701], 0x4000);
  EXPECT_EQ(device().regs[3923], 0x5000); // OUT1 and OUT3
  EXPECT_EQ(value(p, VLOGIC_SIMU), 1);
  EXPECT_EQ(r.visu.logicSimuControl, 0);
  // A click elsewhere does not simulate.
  click(p, VLOGIC_DATE);
  EXPECT_TRUE(writes(device().takeLog()).empty());
  // STOP while simulating: mode 0, both bit words cleared, then 3924.
  cmVLOGIC(p, VLOGIC_STOP, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 3", "W 3924 1"));
  EXPECT_EQ(device().regs[1699] + device().regs[1700] + device().regs[1701], 0);
  EXPECT_EQ(value(p, VLOGIC_SIMU), 0);
  EXPECT_EQ(attr(p, VLOGIC_TIMER, ATTR_ENABLED), 0);
  // Switching SIMU on by hand writes nothing.
  SetCtrlVal(p, VLOGIC_SIMU, 1);
  click(p, VLOGIC_SIMU);
  EXPECT_TRUE(writes(device().takeLog()).empty());
}

TEST_F(Logic, ClosingTheVisualisationEndsTheLogicSimulation) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  click(p, VLOGIC_OUT2);
  ASSERT_EQ(device().regs[1699], 2);
  device().takeLog();
  os::visuClose(r);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 3", "W 3924 1"));
  EXPECT_EQ(device().regs[1699], 0);
  EXPECT_EQ(device().regs[1701], 0);
}

// The page is a window of its own: its frame's close box closes it as CLOSE does, forced
// outputs released and the reading stopped.
TEST_F(Logic, TheFramesCloseBoxEndsTheSimulationAsCloseDoes) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  click(p, VLOGIC_OUT2);
  ASSERT_EQ(device().regs[1699], 2);
  device().takeLog();
  ui.closePanel(p);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 3", "W 3924 1"));
  EXPECT_EQ(device().regs[1699], 0);
  EXPECT_FALSE(os::visuIsRunning(r, *os::visuPageOf(9)));
  EXPECT_EQ(attr(p, VLOGIC_TIMER, ATTR_ENABLED), 0);
}

TEST_F(Logic, RightsGateSimulationAndConfirmation) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  SetCtrlVal(p, VLOGIC_RESET1, 1);
  ui.advance(3.0);
  struct Case {
    int rights;
    bool confirm;
  };
  // Without 512 no simulation, without 1024 no confirmation: -46 and only the login written.
  for (const Case &c : {Case{0x400, false}, Case{0x200, true}}) {
    login(r, c.rights);
    answerLogin();
    device().takeLog();
    if (c.confirm) {
      EXPECT_EQ(os::vlogicConfirmAlarms(r), -46);
    } else {
      cmVLOGIC(p, VLOGIC_OUT1, EVENT_LEFT_CLICK, nullptr, 0, 0);
      EXPECT_EQ(os::vlogicSimuMode(r, 1), -46);
    }
    EXPECT_TRUE(writes(device().takeLog()).empty());
    EXPECT_TRUE(ui.script().empty());
  }
  // A cancelled login: 1, nothing written.
  login(r, 0x600);
  r.login.okFlag = 0;
  scriptCancelledLogin(ui, kAddr);
  device().takeLog();
  cmVLOGIC(p, VLOGIC_OUT1, EVENT_LEFT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(os::vlogicSimuMode(r, 1), 1);
  EXPECT_TRUE(writes(device().takeLog()).empty());
}

// The device removed while the login popup of switching the simulation off is open: no
// message and nothing more done with its record.
TEST_F(Logic, TheDeviceRemovedDuringTheLoginOfSwitchingOffIsLeftAlone) {
  os::DeviceConfig &r = logicDevice();
  const int p = start(r);
  click(p, VLOGIC_OUT2);
  ASSERT_EQ(value(p, VLOGIC_SIMU), 1);
  protectWithUser(r, 0x600, 0);
  // The login answered, then the device removed before the gate looks at its record again.
  ui.script().act([](qxui::test::Driver &d) {
    const int cpw = os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW];
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wibo");
    d.commit(cpw, CPW_PASSOK);
    deviceRemoveDevice(kAddr);
  });
  hostCalls().clear();
  SetCtrlVal(p, VLOGIC_SIMU, 0);
  click(p, VLOGIC_SIMU);
  EXPECT_EQ(os::devGetConfigFromAddr(kAddr), nullptr);
  EXPECT_TRUE(ui.script().empty());
  for (const std::string &call : hostCalls())
    EXPECT_EQ(call.rfind("ErrorMessage", 0), std::string::npos) << call;
}

} // namespace
} // namespace ostratest
