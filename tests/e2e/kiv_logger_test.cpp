// The Kiv logger and meter-logger pages in the real host with KivTreiber.so against the
// simulated Kiv device over the TCP plug-in: a parameter set read, 60 days typed for the
// mean values t1 with two of its quantities ticked, Pin (HT) read out monthly on the last day;
// the write asks the logger question because the partitioning changes, the device's block
// holds the new settings, a second read shows them and the printout names them. Through the
// device menu the logger of t1 is started: the command image goes to the state coils and the
// page's lamp follows.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "print_page.h"
#include "qxm/control_named.h"
#include "qxm/kiv/panels/panels.h"

#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace qxm::host;

namespace {

class KivLogger : public KivMenuHostTest {
protected:
  void SetUp() override {
    KivMenuHostTest::SetUp();
    // Mean values t1 every minute: the split shows in days, and 60 days fit the memory.
    ASSERT_EQ(sim->command("set 3 hold 2630 60"), "ok");
  }
  static int page(const char *constant) {
    for (int p : qxui::panelHandles()) {
      char c[64] = "";
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, c);
      if (std::string(c) == constant)
        return p;
    }
    return 0;
  }
  // The logger block's registers 4100-4147 as the simulator holds them.
  std::vector<long> block() { return words(4100, 48); }
};

TEST_F(KivLogger, DurationListsAndReadOutReachTheDeviceAndTheMenuStartsT1) {
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  const int logger = page("CLOGGER"), meter = page("CLOGMETER");
  ASSERT_GT(logger, 0);
  ASSERT_GT(meter, 0);
  // The profile's split: 3000 pages for t1.
  const std::vector<long> before = block();
  ASSERT_EQ(before.size(), 48u);
  EXPECT_EQ(before[1], 3000);

  // Mean entries 1 and 3 of t1, then 60 days typed for t1: the count follows the duration
  // (86 entries of two values to a page, 1005 pages), t2 keeps its own. A hot control's value
  // set is its commit.
  for (int box : {CLOGGER_ID_SOURCE11, CLOGGER_ID_SOURCE13}) {
    ASSERT_EQ(ui.setValue(logger, box, 1), 0);
  }
  EXPECT_EQ(text(logger, CLOGGER_ID_UNIT1), "Tage");
  const double t2 = value(logger, CLOGGER_ID_DUR2);
  ASSERT_EQ(ui.setValue(logger, CLOGGER_ID_DUR1, 60.0), 0);
  EXPECT_GE(value(logger, CLOGGER_ID_DUR1), 60.0);
  EXPECT_LT(value(logger, CLOGGER_ID_DUR1), 61.0);
  EXPECT_DOUBLE_EQ(value(logger, CLOGGER_ID_DUR2), t2);
  // Pin (HT), read out monthly on the last day of the month.
  ASSERT_EQ(ui.setValue(meter, CLOGMETER_ID_E1, 1), 0);
  ASSERT_EQ(ui.setValue(meter, CLOGMETER_ID_RDMODE, 5), 0);
  int visible = 0;
  GetCtrlAttribute(meter, CLOGMETER_ID_DOM, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  ASSERT_EQ(ui.setValue(meter, CLOGMETER_ID_DOM, 32), 0);

  // The write asks the logger question: the split changes.
  std::string question;
  ui.script().act([&question](qxui::test::Driver &d) {
    char t[512] = "";
    GetCtrlVal(GetActivePanel(), qxm::framework::CONFIRM_CFGTXT, t);
    question = t;
    d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM);
  });
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(question, ::testing::HasSubstr("Logger-Konfiguration"));
  EXPECT_EQ(requests(16, 4099, 50), 1);

  const std::vector<long> after = block();
  ASSERT_EQ(after.size(), 48u);
  EXPECT_EQ(after[1], 1005);
  EXPECT_EQ(after[2], before[2]);  // t2 unchanged
  EXPECT_EQ(after[8], 1 | 3 << 8); // mean list t1: 1, 3
  EXPECT_EQ(after[9], 0);
  EXPECT_EQ(after[26] & 0xFF, 1); // meter list: Pin (HT)
  EXPECT_EQ(after[26] >> 8, 0);
  EXPECT_EQ(after[46] & 0xFF, 5); // monthly
  EXPECT_EQ(after[47] >> 8, 32);  // on the last day

  // A second read shows the pages as written.
  ui.setValue(logger, CLOGGER_ID_SOURCE13, 0);
  ui.setValue(meter, CLOGMETER_ID_E1, 0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(integer(logger, CLOGGER_ID_SOURCE11), 1);
  EXPECT_EQ(integer(logger, CLOGGER_ID_SOURCE12), 0);
  EXPECT_EQ(integer(logger, CLOGGER_ID_SOURCE13), 1);
  EXPECT_GE(value(logger, CLOGGER_ID_DUR1), 60.0);
  EXPECT_LT(value(logger, CLOGGER_ID_DUR1), 61.0);
  EXPECT_EQ(integer(meter, CLOGMETER_ID_E1), 1);
  EXPECT_EQ(integer(meter, CLOGMETER_ID_RDMODE), 5);
  EXPECT_EQ(integer(meter, CLOGMETER_ID_DOM), 32);

  // The printout names the settings as the pages show them.
  const std::string page = qxm::test::print::printPage(kKivType, FullAddr(0), folder / "print");
  using qxm::test::print::cell;
  EXPECT_EQ(cell(page, 464), "   12.3 %"); // 1005 of 8192 pages
  EXPECT_EQ(cell(page, 471), "P, P2");     // the device's fixed mean set: P, P1, P2, ...
  EXPECT_EQ(cell(page, 474), "Pin (HT)");
  EXPECT_EQ(cell(page, 475), "900 s");
  EXPECT_EQ(cell(page, 476), "monatlich");
  EXPECT_EQ(cell(page, 479), "32");
  EXPECT_THAT(page, ::testing::Not(::testing::HasSubstr("[PARS_")));

  // The device menu starts t1: the coils read, the image 1 written, read back; the lamp lit.
  EXPECT_EQ(integer(logger, CLOGGER_ID_S1), 0);
  const int start = item({"DEV", "LOG", "START", "1A"});
  ASSERT_GT(start, 0);
  sim->clearLog();
  ui.chooseMenuItem(bar, start);
  EXPECT_THAT(transactions([](int fc, int addr) { return addr == 4099; }),
              ::testing::ElementsAre("1 4099 21", "15 4099 21", "1 4099 21"));
  EXPECT_EQ(sim->command("get 3 coil 4099 3"), "ok 1 0 0");
  EXPECT_EQ(integer(logger, CLOGGER_ID_S1), 1);
  EXPECT_EQ(integer(logger, CLOGGER_ID_S2), 0);
}

// The device's meter partition records meters (chosen by another tool) that the meter-logger
// page does not offer as the device is fitted and set, or a list out of order. The device of
// kiv_meters: slot 1 an analog output, slot 3's channel 2 a pulse input (meters 20 and 32).
struct MeterListCase {
  const char *name;
  std::vector<std::pair<int, int>> device; // holding registers (1-based) and their words
  std::vector<int> listed;                 // the device's meter list
  std::vector<int> kept;                   // the list the page gives
};

void PrintTo(const MeterListCase &c, std::ostream *os) { *os << c.name; }

class KivMeterList : public KivMenuHostTest, public ::testing::WithParamInterface<MeterListCase> {
protected:
  const char *profile() const override { return "kiv_meters"; }
  // The meter list, registers 4126-4143: one meter number a byte, low byte first; the zeros
  // behind the last meter left off.
  std::vector<int> meterList() {
    std::vector<int> out;
    for (long w : words(4126, 18))
      for (long b : {w & 0xFF, w >> 8})
        out.push_back(static_cast<int>(b));
    while (!out.empty() && out.back() == 0)
      out.pop_back();
    return out;
  }
  void write() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
    EXPECT_TRUE(ui.script().empty());
  }
};

// Read and written with the notebook never opened, the device gets the list the page gives;
// the page then opened shows that list ticked, and a write from it changes the list no more.
TEST_P(KivMeterList, AWriteWithTheNotebookNeverOpenedWritesTheListThePageShows) {
  const MeterListCase &c = GetParam();
  for (const auto &[reg, w] : c.device)
    ASSERT_EQ(sim->command("set 3 hold " + std::to_string(reg - 1) + " " + std::to_string(w)), "ok");
  std::vector<int> listed = c.listed;
  listed.resize(36, 0);
  for (int i = 0; i < 36; i += 2)
    ASSERT_EQ(sim->command("set 3 hold " + std::to_string(4125 + i / 2) + " " +
                           std::to_string(listed[i] | listed[i + 1] << 8)),
              "ok");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  ASSERT_NO_FATAL_FAILURE(write());
  EXPECT_EQ(meterList(), c.kept);

  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  int meter = 0;
  for (int p : qxui::panelHandles()) {
    char constant[64] = "";
    GetPanelAttribute(p, ATTR_CONSTANT_NAME, constant);
    if (std::string(constant) == "CLOGMETER")
      meter = p;
  }
  ASSERT_GT(meter, 0);
  std::vector<int> ticked;
  for (int n = 1; n <= 36; ++n) {
    const int box = qxm::test::ctrlNamed(meter, "E" + std::to_string(n));
    ASSERT_GT(box, 0) << n;
    if (integer(meter, box))
      ticked.push_back(n);
  }
  EXPECT_EQ(ticked, c.kept);
  ASSERT_NO_FATAL_FAILURE(write());
  EXPECT_EQ(meterList(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Lists, KivMeterList,
                         ::testing::Values(MeterListCase{"AnAnalogOutputsMeter", {}, {1, 13, 25}, {1}},
                                           // the clock synchronised by slot 3's channel 2 (sync source 10): no meter
                                           MeterListCase{
                                               "ThePulseInputThatSetsTheClock", {{1554, 10}}, {1, 20, 32}, {1}},
                                           MeterListCase{"OutOfOrderAndTwice", {}, {32, 3, 20, 3}, {3, 20, 32}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
