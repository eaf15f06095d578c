// The digital I/O page: its panel, readings with the fitting of their moment, the trend, and
// the output simulation against the fake device (only an output's own LED forces it).
#include "page.h"
#include "login.h"

#include <qxm/builder/engine.h>
#include <qxm/ostra/visu/vdigital.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/vdigital.h>
#include <qxm/visu/analog.h>
#include <qxm/ui/kinddata.h>

#include <cstring>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;

TEST_F(Core, DigitalPanelIdsCallbacksRingsAndGraph) {
  const auto &spec = os::vdigitalPanel();
  expectSoundSpec(spec, os::panelCallbacks(), 76);
#define QXM_A(n) EXPECT_EQ(qxm::builder::controlId(spec, #n), VDIGITAL_ID_##n) << #n;
  QXM_VDIGITAL_CONTROLS(QXM_A)
#undef QXM_A
  const int p = BuildVDIGITAL(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ((std::vector<int>{VDIGITAL_STOP, VDIGITAL_START, VDIGITAL_CLOSE, VDIGITAL_SLIDE, VDIGITAL_LED,
                              VDIGITAL_TIMER, VDIGITAL_SIMU}),
            (std::vector<int>{14, 15, 16, 22, 27, 28, 34}));
  const std::vector<int> without = withoutCallback(p, 2, 77, &cmVDIGITAL);
  EXPECT_EQ(without, (std::vector<int>{VDIGITAL_LED, VDIGITAL_C10, VDIGITAL_C11, VDIGITAL_C8, VDIGITAL_C9, VDIGITAL_C6,
                                       VDIGITAL_C7, VDIGITAL_C4, VDIGITAL_C5, VDIGITAL_C1, VDIGITAL_C2, VDIGITAL_C3}));
  // Each direction ring: an input and an output item, each with its picture.
  for (int c : {VDIGITAL_DIR1, VDIGITAL_DIR11}) {
    int items = 0;
    GetNumListItems(p, c, &items);
    EXPECT_EQ(items, 2) << c;
    EXPECT_EQ(value(p, c), 0) << c;
  }
  EXPECT_EQ(value(p, VDIGITAL_CO4), 0x009900);
  EXPECT_EQ(attr(p, VDIGITAL_IO11, ATTR_LEFT), 620 + 83);
  int items = 0;
  GetNumAxisItems(p, VDIGITAL_GRAPH, VAL_LEFT_YAXIS, &items);
  EXPECT_EQ(items, 13);
  DiscardPanel(p);
}

class Digital : public PageTest {
protected:
  os::DeviceConfig &digitalDevice(const std::uint8_t *modules = nullptr) {
    device().fullOptions(5);
    if (modules)
      device().setModules(modules);
    // Positions 0 (relay), 1 (input) and 4 (output) on.
    device().coils[0] = device().coils[1] = device().coils[4] = 1;
    return readDevice(kAddr);
  }
  int start(os::DeviceConfig &r) { return startPage(r, 0x801, os::PNL_VDIGITAL, cmVDIGITAL, &VDIGITAL_START); }
  int plots(int p) {
    int n = -1;
    GetNumGraphPlots(p, VDIGITAL_GRAPH, &n);
    return n;
  }
  static void click(int p, int control) {
    cmVDIGITAL(p, control, EVENT_LEFT_CLICK, nullptr, 0, 0);
    cmVDIGITAL(p, control, EVENT_COMMIT, nullptr, 0, 0);
  }
};

TEST_F(Digital, ReadingsShowStatesDirectionsAndTracesFromTheSecondSample) {
  os::DeviceConfig &r = digitalDevice();
  const int p = start(r);
  EXPECT_THAT(device().takeLog(), testing::IsSupersetOf({"RC 1 11", "R 1700 3"}));
  EXPECT_EQ(value(p, VDIGITAL_IO1) + value(p, VDIGITAL_IO2) + value(p, VDIGITAL_IO5), 3);
  EXPECT_EQ(value(p, VDIGITAL_IO3), 0);
  EXPECT_EQ(value(p, VDIGITAL_DIR1), 1); // relay: an output
  EXPECT_EQ(value(p, VDIGITAL_DIR2), 0);
  EXPECT_EQ(attr(p, VDIGITAL_IO8, ATTR_VISIBLE), 0); // analog output
  EXPECT_EQ(plots(p), 0);                            // one sample: no trace
  device().coils[1] = 0;
  ui.advance(3.0);
  // Seven digital positions, each in its own band: position 1 at 4/5.
  EXPECT_EQ(plots(p), 7);
  const auto &g = *qxui::findControl(p, VDIGITAL_GRAPH, nullptr)->as<qxui::GraphData>();
  EXPECT_THAT(g.plots[1].y, ElementsAre(5.0, 4.0));
  EXPECT_THAT(g.plots[0].y, ElementsAre(3.0, 3.0));
}

TEST_F(Digital, AnAllAnalogDeviceHidesEveryPositionAndDrawsNothing) {
  const std::uint8_t analog[12] = {0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0xFF};
  os::DeviceConfig &r = digitalDevice(analog);
  const int p = start(r);
  ui.advance(3.0);
  ASSERT_EQ(os::visuGetNumSamples(r, 8), 2);
  for (int c : {VDIGITAL_IO1, VDIGITAL_OUT5, VDIGITAL_DIR11, VDIGITAL_CO3, VDIGITAL_C7})
    EXPECT_EQ(attr(p, c, ATTR_VISIBLE), 0) << c;
  EXPECT_EQ(plots(p), 0);
}

TEST_F(Digital, OnlyAnOutputsOwnLedForcesItAndStopEndsIt) {
  os::DeviceConfig &r = digitalDevice();
  const int p = start(r);
  // A login would be asked for: the clicks that must not simulate never show it.
  protectWithUser(r, 0x200, 0);
  scriptLogin(ui, kAddr);
  device().takeLog();
  for (int c : {VDIGITAL_IO2, VDIGITAL_CO5, VDIGITAL_GRAPH, VDIGITAL_DIO1})
    click(p, c);
  EXPECT_TRUE(writes(device().takeLog()).empty());
  EXPECT_FALSE(ui.script().empty()); // no login popup
  // IO5 (an output) switched off by the user: mode 8 with bit 4, then coil 5.
  cmVDIGITAL(p, VDIGITAL_IO5, EVENT_LEFT_CLICK, nullptr, 0, 0);
  SetCtrlVal(p, VDIGITAL_IO5, 0);
  hostCalls().clear();
  cmVDIGITAL(p, VDIGITAL_IO5, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_TRUE(ui.script().empty());
  // The commit's result goes to the host with action 1, a success too.
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,4,65541,0)"));
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2", "C 5 1 0x0"));
  EXPECT_EQ(device().regs[1699], 8);
  EXPECT_EQ(device().regs[1700], 0x10);
  EXPECT_EQ(value(p, VDIGITAL_SIMU), 1);
  // The next tick shows the forced position marked.
  ui.advance(3.0);
  EXPECT_EQ(value(p, VDIGITAL_OUT5), 1);
  EXPECT_EQ(value(p, VDIGITAL_IO5), 0);
  // STOP while simulating: mode 0, every I/O bit cleared.
  cmVDIGITAL(p, VDIGITAL_STOP, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2"));
  EXPECT_EQ(device().regs[1699] + device().regs[1700], 0);
  EXPECT_EQ(value(p, VDIGITAL_SIMU), 0);
}

// An IO control still selected (pressed, no commit yet) when the simulation ends: switching
// off writes the simulation word only, never that position's coil.
TEST_F(Digital, SwitchingOffWithAnOutputSelectedWritesNoCoil) {
  os::DeviceConfig &r = digitalDevice();
  const int p = start(r);
  // Switched off by SIMU, by STOP, and by closing the visualisation (0, last).
  for (int off : {VDIGITAL_SIMU, VDIGITAL_STOP, 0}) {
    cmVDIGITAL(p, VDIGITAL_IO5, EVENT_LEFT_CLICK, nullptr, 0, 0);
    SetCtrlVal(p, VDIGITAL_IO5, 0);
    cmVDIGITAL(p, VDIGITAL_IO5, EVENT_COMMIT, nullptr, 0, 0);
    ASSERT_EQ(device().regs[1699], 8) << off;
    device().takeLog();
    // IO5 pressed again and showing the opposite state; its coil must keep the forced one.
    cmVDIGITAL(p, VDIGITAL_IO5, EVENT_LEFT_CLICK, nullptr, 0, 0);
    SetCtrlVal(p, VDIGITAL_IO5, 1);
    if (off == VDIGITAL_SIMU) {
      SetCtrlVal(p, VDIGITAL_SIMU, 0);
      cmVDIGITAL(p, VDIGITAL_SIMU, EVENT_LEFT_CLICK, nullptr, 0, 0);
      cmVDIGITAL(p, VDIGITAL_SIMU, EVENT_COMMIT, nullptr, 0, 0);
    } else if (off == VDIGITAL_STOP) {
      cmVDIGITAL(p, VDIGITAL_STOP, EVENT_COMMIT, nullptr, 0, 0);
      cmVDIGITAL(p, VDIGITAL_START, EVENT_COMMIT, nullptr, 0, 0);
    } else {
      os::visuClose(r);
    }
    EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2")) << off;
    EXPECT_EQ(device().regs[1699] + device().regs[1700], 0) << off;
    EXPECT_EQ(device().coils[4], 0) << off;
  }
}

TEST_F(Digital, RightsAndClosingTheVisualisation) {
  os::DeviceConfig &r = digitalDevice();
  const int p = start(r);
  const auto login = [&](int rights) {
    protectWithUser(r, rights, 1);
    scriptLogin(ui, kAddr);
  };

  // Without right 512: -46, nothing written.
  login(0x001);
  cmVDIGITAL(p, VDIGITAL_IO1, EVENT_LEFT_CLICK, nullptr, 0, 0);
  device().takeLog();
  EXPECT_EQ(os::vdigitalSimuMode(r, 1), -46);
  EXPECT_TRUE(writes(device().takeLog()).empty());
  // With it: forced, then ended when the visualisation closes.
  login(0x200);
  ASSERT_GE(os::vdigitalSimuMode(r, 1), 0);
  ASSERT_EQ(device().regs[1699], 8);
  r.visu.digitalSimuControl = 0; // as the callback leaves it after the click
  device().takeLog();
  os::visuClose(r);
  EXPECT_THAT(writes(device().takeLog()), ElementsAre("W 1700 2"));
  EXPECT_EQ(device().regs[1699], 0);
}

// Removing a device closes its pages; the end of its output simulation then asks for a login,
// and the host removes the device again meanwhile. The device goes once; the device after it
// in the table stays (the removal went on with the index the device had had, and removed the
// next device in its place).
TEST_F(Digital, ADeviceRemovedAgainWhileItsRemovalAsksForALoginLeavesTheNextDevice) {
  os::DeviceConfig &r = digitalDevice();
  const int p = start(r);
  protectWithUser(r, 0x200, 1);
  ASSERT_GE(os::vdigitalSimuMode(r, 1), 0);
  SetCtrlVal(p, VDIGITAL_SIMU, 1);
  r.visu.digitalSimuControl = 0;
  os::DeviceConfig &next = addDevice(0x10006);
  r.login.okFlag = 0; // the login lapsed: the simulation's end asks again
  int popups = 0;
  ui.script().act([&](qxui::test::Driver &) {
    ++popups;
    EXPECT_EQ(deviceRemoveDevice(kAddr), 0);
  });
  ui.script().act([&](qxui::test::Driver &d) {
    ++popups;
    d.commit(os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW], CPW_PASSCANCEL);
  });
  // The first login's device is gone: the next user event anywhere ends its wait.
  const int elsewhere = NewPanel(0, "host", 0, 0, 100, 100);
  const int button = NewCtrl(elsewhere, CTRL_SQUARE_COMMAND_BUTTON, "x", 10, 10);
  ui.script().act([&](qxui::test::Driver &d) { d.commit(elsewhere, button); });
  EXPECT_EQ(deviceRemoveDevice(kAddr), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(popups, 2);
  ASSERT_EQ(os::ostraRecordCount(), 1);
  EXPECT_EQ(os::ostraRecordAt(0), &next);
  EXPECT_EQ(os::devGetConfigFromAddr(kAddr), nullptr);
}

TEST_F(Digital, AnOldSampleShowsItsOwnFittingWhileTheMarksFollowThePresentOne) {
  os::DeviceConfig &r = digitalDevice();
  const int p = start(r);
  // The first sample as if taken with position 7 a digital output and position 1 simulated.
  os::DigitalSample s;
  std::memcpy(&s, os::visuSample(r, 8, 0), sizeof s);
  s.modules[7] = 0x54;
  s.ioSimBits = 0x82;
  std::memcpy(os::visuSample(r, 8, 0), &s, sizeof s);
  os::vdigitalVisuToPanel(r, 0);
  EXPECT_EQ(attr(p, VDIGITAL_IO8, ATTR_VISIBLE), 1);
  EXPECT_EQ(value(p, VDIGITAL_DIR8), 1);
  // Position 7 holds an analog output now: no mark for it; position 1's is shown.
  EXPECT_EQ(value(p, VDIGITAL_OUT8), 0);
  EXPECT_EQ(value(p, VDIGITAL_OUT2), 1);
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The unit and range routines other drivers take for their analog outputs.
TEST_F(Core, AnalogUnitsFollowTheModuleByte) {
  const int p = NewPanel(0, "", 0, 0, 100, 100);
  const int unit = NewCtrl(p, CTRL_STRING, "", 0, 0);
  struct Case {
    std::uint8_t module;
    const char *text;
  };
  for (const Case &c :
       {Case{0x41, "mA"}, Case{0x49, "mA"}, Case{0x51, "V"}, Case{0x5A, "V"}, Case{0x54, " "}, Case{0x03, " "}}) {
    qxm::visu::vanalogGetIoUnit(p, unit, c.module);
    char t[8] = {};
    GetCtrlVal(p, unit, t);
    EXPECT_STREQ(t, c.text) << int(c.module);
  }
  const std::uint8_t modules[11] = {0x54, 0x03, 0, 0, 0, 0, 0, 0x49, 0x41, 0x51, 0x5A};
  EXPECT_EQ(qxm::visu::vanalogIsBipolarOutput(modules, 7), 1);
  EXPECT_EQ(qxm::visu::vanalogIsBipolarOutput(modules, 8), 0);
  EXPECT_EQ(qxm::visu::vanalogIsBipolarOutput(modules, 11), 0);
  DiscardPanel(p);
}

} // namespace
} // namespace ostratest
