// A stamp's date and time texts are formatted again only when something that decides them
// changed or something changed the controls since (the program, the user); otherwise the
// controls keep what they show.
#include "fixture.h"

#include <qxm/abi/device.h>
#include <qxm/core/lang.h>
#include <qxm/core/timestamp.h>
#include <qxm/device_clock/clock.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/visu.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace ostratest {
namespace {

int written = 0;
void countingWriter(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format) {
  ++written;
  qxm::device_clock::cclockTimeStampToControl(panel, dateControl, timeControl, stamp, format);
}

std::string textOf(int panel, int control) {
  char t[64] = {};
  GetCtrlVal(panel, control, t);
  return t;
}

using StampTexts = Core;

TEST_F(StampTexts, WrittenAgainOnlyWhenWhatDecidesThemChanged) {
  const int panel = NewPanel(0, "", 0, 0, 200, 200);
  const int date = NewCtrl(panel, CTRL_STRING, "", 10, 10), time = NewCtrl(panel, CTRL_STRING, "", 40, 10);
  // A second stamp on the same panel, shown after the first on each round as a page shows
  // its stamps: neither is taken for the other.
  const int date2 = NewCtrl(panel, CTRL_STRING, "", 70, 10), time2 = NewCtrl(panel, CTRL_STRING, "", 100, 10);
  const int language = qxm::framework::LanguageID, dateFormat = qxm::framework::DateFormatCode;
  std::uint32_t stamp = 1700000000u;
  const std::uint32_t stamp2 = 1600000000u;
  int format = 0;
  const auto show = [&] { qxm::visu::StampToControls(countingWriter, panel, date, time, stamp, format); };
  const auto show2 = [&] { qxm::visu::StampToControls(countingWriter, panel, date2, time2, stamp2, format); };
  show();
  ASSERT_EQ(written, 1);
  const std::string firstDate = textOf(panel, date);
  struct Case {
    const char *change;
    std::function<void()> apply;
    bool writes;
  } const cases[] = {
      {"nothing", [] {}, false},
      {"another stamp", [&] { stamp += 61; }, true},
      {"the same stamp again", [] {}, false},
      {"the date overwritten", [&] { SetCtrlVal(panel, date, " "); }, true},
      {"the time overwritten", [&] { SetCtrlVal(panel, time, "x"); }, true},
      {"a key typed into the date", [&] { ui.keyPress(panel, date, 'x'); }, true},
      {"a four-digit year", [&] { format = 1; }, true},
      {"the other date format", [&] { qxm::framework::DateFormatCode = QXM_DATE_FORMAT_YMD; }, true},
      {"another character set", [&] { qxm::framework::LanguageID = qxm::core::kLangRussian; }, true},
      {"the time's character set changed by another", [&] { SetCtrlAttribute(panel, time, ATTR_TEXT_CHARSET, 0); },
       true},
      {"nothing after all that", [] {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    const int before = written;
    c.apply();
    show();
    EXPECT_EQ(written - before, c.writes ? 1 : 0);
    const int once = written;
    show(); // at once again: what it gave stands
    EXPECT_EQ(written, once);
    show2();
    // Whatever was skipped, the controls show what writing afresh shows.
    const std::string shownDate = textOf(panel, date), shownTime = textOf(panel, time);
    const std::string shownDate2 = textOf(panel, date2), shownTime2 = textOf(panel, time2);
    qxm::device_clock::cclockTimeStampToControl(panel, date, time, stamp, format);
    qxm::device_clock::cclockTimeStampToControl(panel, date2, time2, stamp2, format);
    EXPECT_EQ(shownDate, textOf(panel, date));
    EXPECT_EQ(shownTime, textOf(panel, time));
    EXPECT_EQ(shownDate2, textOf(panel, date2));
    EXPECT_EQ(shownTime2, textOf(panel, time2));
  }
  qxm::framework::LanguageID = language;
  qxm::framework::DateFormatCode = dateFormat;
  DiscardPanel(panel);
  EXPECT_FALSE(firstDate.empty());
}

// The stamp a sample is given is the clock's, also across a change of the second.
TEST(SampleStamp, IsTheClocksStampAcrossSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::uint32_t first = 0;
  bool moved = false;
  while (!moved && std::chrono::steady_clock::now() < until) {
    const std::uint32_t before = qxm::core::timeGetTimeStamp();
    std::uint32_t stamp = 0;
    qxm::visu::visuDeviceInfo(&stamp);
    if (qxm::core::timeGetTimeStamp() == before) {
      ASSERT_EQ(stamp, before);
    }
    if (first == 0)
      first = stamp;
    moved = stamp != first;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(moved);
}

} // namespace
} // namespace ostratest
