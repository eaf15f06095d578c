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
#include "qxm/kiv/panels/panels.h"

#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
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

} // namespace
