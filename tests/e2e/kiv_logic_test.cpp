// The Kiv logic page in the real host with KivTreiber.so against the simulated Kiv device over
// the TCP plug-in: START shows the profile's path states, a path is acknowledged (registers
// 3916-3917), bus bits go to 3924, path 17 is simulated (the simulation word 1599-1601, then
// the state word at 3918), STOP ends the simulation; the history is saved as a measured-value
// file and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/kiv/panels/vanalog.h"
#include "qxm/kiv/panels/vdigital.h"
#include "qxm/kiv/panels/vlogic.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <string>

using namespace qxm::host;
namespace kv = qxm::kiv;

namespace {

constexpr int kLogic = 0x901, kDigital = 0x801, kAnalog = 0x701;

class KivLogicPage : public KivHostTest {
protected:
  int open(int page) {
    DeviceDispParPanel(kKivType, FullAddr(0), page);
    return GetActivePanel();
  }
  int timerOn(int panel, int timer) {
    int on = -1;
    GetCtrlAttribute(panel, timer, ATTR_ENABLED, &on);
    return on;
  }
  // Writes of the simulation word, the output registers and the coils, in order.
  std::vector<std::string> pageOutputs() {
    return transactions([](int fc, int addr) { return (fc == 16 && addr != 2120) || fc == 5 || fc == 15; });
  }
  // Transactions at the logic and simulation registers, in order.
  std::vector<std::string> pageWrites() {
    return transactions([](int fc, int addr) { return fc == 16 && (addr == 1599 || addr >= 3916); });
  }
};

TEST_F(KivLogicPage, StatesAcknowledgementBusBitsSimulationAndTheHistory) {
  openDevice();
  int panel = open(kLogic);
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VLOGIC_ID_START), 0);
  EXPECT_EQ(timerOn(panel, kv::VLOGIC_ID_TIMER), 1);
  ui.advance(2.0);
  EXPECT_EQ(samples(kLogic), 2);
  // One read of six registers per tick.
  EXPECT_EQ(requests(3, 3918, 6), 2);
  // The profile's paths 1, 3 and 17 on, the alarm of path 3, the acknowledge state of path 1.
  const int ls[] = {kv::VLOGIC_ID_LS1, kv::VLOGIC_ID_LS2, kv::VLOGIC_ID_LS3, kv::VLOGIC_ID_LS17};
  const int on[] = {1, 0, 1, 1};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(integer(panel, ls[k]), on[k]) << k;
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_ALM3), 1);
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_QUIT1), 1);
  EXPECT_EQ(plots(panel, kv::VLOGIC_ID_GRAPH), 32u);

  // Path 1 acknowledged.
  sim->clearLog();
  SetCtrlVal(panel, kv::VLOGIC_ID_CFG1, 1);
  ui.commit(panel, kv::VLOGIC_ID_CONFIRM);
  EXPECT_THAT(pageWrites(), ::testing::ElementsAre("16 3916 2"));
  EXPECT_EQ(regs(3917, 2), "ok 1 0");
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_CFG1), 0);
  // Bus bits 1 and 12.
  sim->clearLog();
  SetCtrlVal(panel, kv::VLOGIC_ID_BUS1, 1);
  SetCtrlVal(panel, kv::VLOGIC_ID_BUS12, 1);
  ui.commit(panel, kv::VLOGIC_ID_BUS12);
  EXPECT_THAT(pageWrites(), ::testing::ElementsAre("16 3924 1"));
  EXPECT_EQ(regs(3925, 1), "ok 2049");
  // Path 17 simulated off: the simulation word, then the state word.
  sim->clearLog();
  SetCtrlVal(panel, kv::VLOGIC_ID_LS17, 0);
  ui.commit(panel, kv::VLOGIC_ID_LS17);
  EXPECT_THAT(pageWrites(), ::testing::ElementsAre("16 1599 3", "16 3918 2"));
  EXPECT_EQ(regs(1600, 3), "ok 2 0 1");
  EXPECT_EQ(regs(3919, 2), "ok 5 0");
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_SIMU), 1);
  ui.advance(2.0);
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_OUT17), 1);
  // STOP ends it: three zeros and nothing more.
  sim->clearLog();
  ui.commit(panel, kv::VLOGIC_ID_STOP);
  EXPECT_THAT(pageWrites(), ::testing::ElementsAre("16 1599 3"));
  EXPECT_EQ(regs(1600, 3), "ok 0 0 0");
  EXPECT_EQ(timerOn(panel, kv::VLOGIC_ID_TIMER), 0);

  // The history saved and loaded back.
  const int saved = samples(kLogic);
  const std::string file = (folder / "kiv_logic.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kLogic, file.c_str()), 0);
  ui.commit(panel, kv::VLOGIC_ID_START);
  ui.commit(panel, kv::VLOGIC_ID_STOP);
  EXPECT_EQ(samples(kLogic), 1);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kLogic);
  EXPECT_EQ(samples(kLogic), saved);
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_OUT17), 1);
  EXPECT_EQ(integer(panel, kv::VLOGIC_ID_LS17), 0);
}

// The digital I/O page: the profile's inputs shown, a digital output forced (mode 8 and its bit
// at 1599-1600, then its coil), the next tick shows the forced state and the simulated-output
// lamp; the switch ends it; the history saved and loaded back.
TEST_F(KivLogicPage, DigitalOutputForcedAndTheHistory) {
  openDevice();
  int panel = open(kDigital);
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VDIGITAL_ID_START), 0);
  ui.advance(2.0);
  EXPECT_EQ(samples(kDigital), 2);
  // Three transactions per tick: inputs, coils, the simulation word.
  EXPECT_EQ(requests(2, 2, 12), 2);
  EXPECT_EQ(requests(1, 0, 14), 2);
  EXPECT_EQ(requests(3, 1599, 2), 2);
  // Slot 3 holds the digital input: its first input (input 6 of the profile) on.
  EXPECT_EQ(integer(panel, kv::VDIGITAL_ID_LED31), 1);
  EXPECT_EQ(integer(panel, kv::VDIGITAL_ID_LED32), 0);
  EXPECT_EQ(integer(panel, kv::VDIGITAL_ID_LED33), 0);
  // LED42 (slot 4, channel 2) forced on: output 12.
  sim->clearLog();
  SetCtrlVal(panel, kv::VDIGITAL_ID_LED42, 1);
  ui.commit(panel, kv::VDIGITAL_ID_LED42);
  EXPECT_THAT(pageOutputs(), ::testing::ElementsAre("16 1599 2", "15 12 1"));
  EXPECT_EQ(regs(1600, 2), "ok 8 4096");
  ui.advance(2.0);
  EXPECT_EQ(integer(panel, kv::VDIGITAL_ID_LED42), 1);
  EXPECT_EQ(integer(panel, kv::VDIGITAL_ID_OUT42), 1);
  EXPECT_EQ(integer(panel, kv::VDIGITAL_ID_SIMU), 1);
  // Switched off: the simulation word only.
  sim->clearLog();
  SetCtrlVal(panel, kv::VDIGITAL_ID_SIMU, 0);
  ui.commit(panel, kv::VDIGITAL_ID_SIMU);
  EXPECT_THAT(pageOutputs(), ::testing::ElementsAre("16 1599 2"));
  EXPECT_EQ(regs(1600, 2), "ok 0 0");
  ui.commit(panel, kv::VDIGITAL_ID_STOP);

  const int saved = samples(kDigital);
  const std::string file = (folder / "kiv_digital.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kDigital, file.c_str()), 0);
  ui.commit(panel, kv::VDIGITAL_ID_START);
  ui.commit(panel, kv::VDIGITAL_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kDigital);
  EXPECT_EQ(samples(kDigital), saved);
}

// The analog I/O page: the profile's output word shown as a signal value, a value typed in
// display mode 1 simulated (1599-1600, then 1361 + n), the history saved and loaded back; a
// fitting changed in the device restarts the page once through the deferred restart.
TEST_F(KivLogicPage, AnalogOutputSimulatedAndAChangedFitting) {
  openDevice();
  int panel = open(kAnalog);
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VANALOG_ID_START), 0);
  ui.advance(2.0);
  EXPECT_EQ(samples(kAnalog), 2);
  // Three transactions per tick: the values, the output words, the simulation word.
  EXPECT_EQ(requests(3, 1329, 16), 2);
  EXPECT_EQ(requests(3, 1361, 8), 2);
  EXPECT_EQ(requests(3, 1599, 2), 2);
  // Output word 8192 of the 20 mA output in slot 1: 10 mA.
  EXPECT_DOUBLE_EQ(value(panel, kv::VANALOG_ID_IN11), 10.0);
  // 12.5 mA typed on channel 2 of slot 1.
  sim->clearLog();
  ui.click(panel, kv::VANALOG_ID_IN12);
  SetCtrlVal(panel, kv::VANALOG_ID_IN12, 12.5);
  ui.commit(panel, kv::VANALOG_ID_IN12);
  EXPECT_THAT(pageOutputs(), ::testing::ElementsAre("16 1599 2", "16 1362 1"));
  EXPECT_EQ(regs(1600, 2), "ok 4 8");
  EXPECT_EQ(regs(1363, 1), "ok 10240");
  ui.advance(2.0);
  EXPECT_EQ(integer(panel, kv::VANALOG_ID_OUT2), 1);
  EXPECT_DOUBLE_EQ(value(panel, kv::VANALOG_ID_IN12), 12.5);
  // STOP ends it.
  sim->clearLog();
  ui.commit(panel, kv::VANALOG_ID_STOP);
  EXPECT_THAT(pageOutputs(), ::testing::ElementsAre("16 1599 2"));
  EXPECT_EQ(regs(1600, 2), "ok 0 0");

  const int saved = samples(kAnalog);
  const std::string file = (folder / "kiv_analog.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kAnalog, file.c_str()), 0);
  ui.commit(panel, kv::VANALOG_ID_START);
  ui.commit(panel, kv::VANALOG_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kAnalog);
  EXPECT_EQ(samples(kAnalog), saved);

  // The device's slot 2 now holds a second output: START reads the parameter set again and
  // the page starts once more, later, on the new fitting.
  EXPECT_EQ(sim->command("set 3 hold 0 0x4141"), "ok");
  ASSERT_EQ(ui.commit(panel, kv::VANALOG_ID_START), 0);
  ui.advance(0.1);
  int running = 0;
  GetCtrlAttribute(panel, kv::VANALOG_ID_TIMER, ATTR_ENABLED, &running);
  EXPECT_EQ(running, 1);
  EXPECT_EQ(text(panel, kv::VANALOG_ID_STRTYP2), text(panel, kv::VANALOG_ID_STRTYP1));
  ui.commit(panel, kv::VANALOG_ID_STOP);
}

} // namespace
