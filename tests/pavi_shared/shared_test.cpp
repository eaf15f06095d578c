// The shared routines the Pavi driver uses from other driver cores: the panel check of a
// callback, a time stamp and a firmware version in text controls.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/framework/backend.h>
#include <qxm/framework/exports.h>
#include <qxm/panel_check/verify.h>
#include <qxm/device_clock/clock.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/ui/styles.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw = qxm::framework;

// Every caller gets a reference to the same function-local static, so it stays valid for the rest
// of the run.
const fw::DriverBackend &qxmDriverBackend() {
  static fw::DriverBackend b;
  return b;
}

namespace {

std::string text(int panel, int ctrl) {
  std::string s;
  GetCtrlVal(panel, ctrl, &s);
  return s;
}

TEST(SharedRoutines, VerifyPanelComplainsOnlyAboutAnotherPanel) {
  qxui::test::Driver ui;
  EXPECT_EQ(qxm::panel_check::VerifyPanel(5, 5), 0);
  EXPECT_TRUE(ui.failures().empty());
  // The answer is queued before the mismatching call, because that call opens a popup; with it
  // answered, the driver's failure list stays empty.
  ui.script().answerMessage();
  EXPECT_EQ(qxm::panel_check::VerifyPanel(5, 6), 1);
  EXPECT_TRUE(ui.failures().empty()); // the scripted message was shown
  std::vector<std::string> popups;
  for (const auto &e : ui.log())
    if (e.kind == qxui::test::LogEntry::Kind::Popup)
      popups.push_back(e.text);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0],
            std::string("MessagePopup: ") + qxm::panel_check::kVerifyTitle + ": " + qxm::panel_check::kVerifyText);
}

TEST(SharedRoutines, TimeStampAndVersionInTextControls) {
  qxui::test::Driver ui;
  fw::resetDriverState();
  DeviceImports t{};
  // The host hook adds 3600 seconds, so 1709626026 becomes 1709629626, shown as 9:07:06 instead of
  // 8:07:06. The lambda captures nothing, which lets it convert to a plain function pointer.
  t.GetLocalTimeStamp = [](int s) { return s + 3600; };
  ASSERT_EQ(deviceInit(0, 0, -1, &t), 0);
  const int panel = NewPanel(0, "", 0, 0, 100, 200);
  const int date = NewCtrl(panel, CTRL_TEXT_MSG, "", 0, 0);
  const int time = NewCtrl(panel, CTRL_TEXT_MSG, "", 20, 0);
  struct Case {
    std::uint32_t stamp;
    const char *date, *time;
  };
  // 2024-03-05 08:07:06 UTC is 1709626026; local is an hour later through the host.
  for (const Case &c : {Case{0, "---", "---"}, Case{86400, "---", "---"}, Case{2144448001u, "---", "---"},
                        Case{1709626026u, " 5. 3.2024", " 9:07:06"}}) {
    // The stamps 0, 86400 and 2144448001 must put dashes in both fields; the fourth gives a date
    // and a time with the leading digit blank-padded.
    qxm::device_clock::cclockTimeStampToControl(panel, date, time, c.stamp, 1);
    EXPECT_EQ(text(panel, date), c.date) << c.stamp;
    EXPECT_EQ(text(panel, time), c.time) << c.stamp;
  }
  // The date control is reused as a plain text field. The minor number is padded to two digits and
  // the last part to four, so 1, 3, 129 reads 1.03.0129.
  qxm::devinfo::VersionToPanel(panel, date, qxm::core::versionMake(1, 3, 129));
  EXPECT_EQ(text(panel, date), "1.03.0129");
  deviceClose();
  // The driver state outlives a test, so it is reset at both ends.
  fw::resetDriverState();
}

} // namespace
