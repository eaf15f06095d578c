// The Ostra logic page in the host against a simulated device (unit 3) over the real TCP
// plug-in: a gate, a delay through the delay popup, a digital output through the output popup
// and an operating-hour counter source through the source menu are written, the registers
// hold them, and a second read shows the pages as written.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/host/sprach.h"

#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/chour.h>
#include <qxm/ostra/panels/clogic.h>

#include <gmock/gmock.h>

#include <sstream>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class OstraLogicPage : public OstraHostWindowTest {
protected:
  // The language chosen before the device is opened.
  void SetUp() override {
    OstraHostTest::SetUp();
    if (HasFatalFailure())
      return;
    // The output popup's list and the source menu are made of language words.
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    openDeviceInHostWindow();
  }
  static std::string text(int panel, int control) {
    std::string s;
    GetCtrlVal(panel, control, &s);
    return s;
  }
};

TEST_F(OstraLogicPage, GateDelayOutputAndCounterReachTheDeviceAndComeBack) {
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const int cconf = GetActivePanel();
  ASSERT_GT(cconf, 0);
  const int logic = tabPage(cconf, CCONF_ID_TAB, 4);
  const int hours = tabPage(cconf, CCONF_ID_TAB, 10);
  ASSERT_GT(logic, 0);
  ASSERT_GT(hours, 0);

  // First-stage gate of path 1: OR.
  SetCtrlVal(logic, CLOGIC_ID_FUNC11, static_cast<unsigned char>(254));
  ASSERT_EQ(ui.commit(logic, CLOGIC_ID_FUNC11), 0);

  // The delay popup of output 1: 2.5 s on.
  ASSERT_EQ(ui.commit(logic, CLOGIC_ID_DELAY1), 0);
  const int delays = GetActivePanel();
  ASSERT_NE(delays, cconf);
  int dimmed = 0;
  GetTabPageAttribute(cconf, CCONF_ID_TAB, 4, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  ASSERT_EQ(ui.setValue(delays, CLOGICT_ID_DELAYON, 2.5f), 0);
  ASSERT_EQ(ui.commit(delays, CLOGICT_ID_OK), 0);
  EXPECT_THAT(text(logic, CLOGIC_ID_STRTONOFF1), testing::StartsWith("    2.5 s"));

  // The output popup of output 2: the digital output at position 3 (a plain output module).
  ASSERT_EQ(ui.commit(logic, CLOGIC_ID_OUT2), 0);
  const int output = GetActivePanel();
  ASSERT_NE(output, delays);
  ASSERT_EQ(ui.setValue(output, CLOGICOUT_ID_DOUT, static_cast<unsigned char>(3)), 0);
  ASSERT_EQ(ui.commit(output, CLOGICOUT_ID_OK), 0);
  EXPECT_THAT(text(logic, CLOGIC_ID_STROUT2), testing::HasSubstr("I/O: 3 ON"));

  // Counter 1 on constant 1: the second item of a fresh menu bar (the menu is node 1, "0" is
  // node 2, "1" node 3).
  ui.script().choosePopupMenuItem(3);
  ASSERT_EQ(ui.commit(hours, CHOUR_ID_INP1), 0);
  EXPECT_TRUE(ui.script().empty());

  sim->command("set 3 hold 2307 0x0111"); // the position's meter quantity, released on save
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);

  const std::vector<long> block = words(3100, 115);
  ASSERT_EQ(block.size(), 115u);
  EXPECT_EQ(block[7] & 0xFF, 254);       // logic1[0]
  EXPECT_EQ(block[21], 25);              // delayOn[0]
  EXPECT_EQ((block[17] >> 8) & 0xFF, 3); // dout[1]
  EXPECT_EQ(block[113] & 0xFF, 255);     // counter[0], byte 226
  EXPECT_EQ(words(2308, 1), std::vector<long>{0});

  // A second read shows the same pages.
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  unsigned char gate = 0;
  GetCtrlVal(logic, CLOGIC_ID_FUNC11, &gate);
  EXPECT_EQ(gate, 254);
  EXPECT_THAT(text(logic, CLOGIC_ID_STROUT2), testing::HasSubstr("I/O: 3 ON"));
  EXPECT_THAT(text(logic, CLOGIC_ID_STRTONOFF1), testing::StartsWith("    2.5 s"));
  EXPECT_THAT(text(hours, CHOUR_ID_OPRCNTR1), testing::EndsWith(" 1"));
}

} // namespace
