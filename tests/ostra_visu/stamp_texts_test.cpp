// A stamp's date and time texts are formatted again only when something that decides them
// changed or something changed the controls since (the program, the user); otherwise the
// controls keep what they show.
#include "fixture.h"

#include <qxm/abi/device.h>
#include <qxm/core/lang.h>
#include <qxm/device_clock/clock.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/visu.h>

#include <functional>
#include <string>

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
  const int language = qxm::framework::LanguageID, dateFormat = qxm::framework::DateFormatCode;
  std::uint32_t stamp = 1700000000u;
  int format = 0;
  const auto show = [&] { qxm::visu::StampToControls(countingWriter, panel, date, time, stamp, format); };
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
    // Whatever was skipped, the controls show what writing afresh shows.
    const std::string shownDate = textOf(panel, date), shownTime = textOf(panel, time);
    qxm::device_clock::cclockTimeStampToControl(panel, date, time, stamp, format);
    EXPECT_EQ(shownDate, textOf(panel, date));
    EXPECT_EQ(shownTime, textOf(panel, time));
  }
  qxm::framework::LanguageID = language;
  qxm::framework::DateFormatCode = dateFormat;
  DiscardPanel(panel);
  EXPECT_FALSE(firstDate.empty());
}

} // namespace
} // namespace ostratest
