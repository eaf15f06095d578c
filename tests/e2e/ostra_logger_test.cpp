// The Ostra logger pages in the host against a simulated device (unit 3) over the real TCP
// plug-in: the memory split gives way, a power mean and the recorder's samples are chosen,
// the write first reads the device's split to choose its question, and the registers hold
// the new values; a second read shows the pages as written.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"

#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdisturb.h>
#include <qxm/ostra/panels/clogger.h>
#include <qxm/ostra/panels/clogset.h>

#include <gmock/gmock.h>

#include <sstream>

using namespace qxm::host;
using namespace qxm::test;

namespace {

constexpr int kContainerTab = 2; // the tab control of a notebook container

using OstraLogger = OstraHostWindowTest;

TEST_F(OstraLogger, SplitPowerMeanAndSamplesReachTheDevice) {
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  ASSERT_GT(cconf, 0);
  const int logpar = tabPage(cconf, CCONF_ID_TAB, 11);
  const int set = tabPage(logpar, kContainerTab, 0);
  const int logger = tabPage(logpar, kContainerTab, 1);
  const int disturb = tabPage(logpar, kContainerTab, 3);
  ASSERT_GT(set, 0);
  ASSERT_GT(logger, 0);
  ASSERT_GT(disturb, 0);

  // The power-mean share raised to 40 gives way to 30: the others already hold 70.
  SetCtrlVal(set, CLOGSET_ID_MMEAN1, static_cast<unsigned char>(40));
  ASSERT_EQ(ui.commit(set, CLOGSET_ID_MMEAN1), 0);
  unsigned char share = 0, total = 0;
  GetCtrlVal(set, CLOGSET_ID_MMEAN1, &share);
  GetCtrlVal(set, CLOGSET_ID_MTOTAL, &total);
  EXPECT_EQ(share, 30);
  EXPECT_EQ(total, 100);

  SetCtrlVal(logger, CLOGGER_ID_EN1, 1);
  ASSERT_EQ(ui.commit(logger, CLOGGER_ID_EN1), 0);
  SetCtrlVal(disturb, CDISTURB_ID_SAMPLES, static_cast<unsigned short>(500));
  ASSERT_EQ(ui.commit(disturb, CDISTURB_ID_SAMPLES), 0);

  sim->clearLog();
  std::string question;
  ui.script().act([&question](qxui::test::Driver &d) {
    for (int control : {qxm::framework::CONFIRM_CFGTXT, qxm::framework::CONFIRM_CFGCONFIRM}) {
      char text[512] = "";
      GetCtrlVal(GetActivePanel(), control, text);
      question += text;
      question += "|";
    }
    d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM);
  });
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_FALSE(question.empty());
  // Before the question the split check read the versions and the device's logger block.
  std::vector<std::string> reads;
  for (const std::string &line : sim->log())
    if (line.find(" 3 9 10") != std::string::npos || line.find(" 3 4069 58") != std::string::npos)
      reads.push_back(line);
  EXPECT_GE(reads.size(), 2u);

  EXPECT_EQ(words(4070, 1), std::vector<long>{0x0D00});
  EXPECT_EQ(words(4123, 1)[0] & 0xFF, 30);
  EXPECT_EQ(words(4002, 1), std::vector<long>{500});
  EXPECT_EQ(words(4122, 1)[0] & 0x30, 0x30); // alarms/events and operator list endless

  // A second read shows the pages as written.
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  share = 0;
  GetCtrlVal(set, CLOGSET_ID_MMEAN1, &share);
  EXPECT_EQ(share, 30);
  int en1 = 0;
  GetCtrlVal(logger, CLOGGER_ID_EN1, &en1);
  EXPECT_EQ(en1, 1);
  unsigned short samples = 0;
  GetCtrlVal(disturb, CDISTURB_ID_SAMPLES, &samples);
  EXPECT_EQ(samples, 500);
}

} // namespace
