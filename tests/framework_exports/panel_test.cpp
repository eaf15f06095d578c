// Titles, fitting, help events and the date, version and temperature texts of driver panels.
#include "fixture.h"

#include <qxm/framework/help.h>
#include <qxm/framework/panel.h>
#include <qxm/sys/paths.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

using namespace fwtest;

namespace {

// Drives the fw panel and text helpers directly and reads the outcome back from output buffers,
// panel and control attributes, or the list of recorded host calls. Tests that need a back end
// call init(), which hands it a table of host callbacks; hostCalls() then shows what those
// callbacks received. Several helpers read process-wide state such as fw::DateFormatCode,
// fw::DllParentPanel or the program folder override, so a test has to set that state before the
// call it checks.
TEST_F(Framework, DateStrings) {
  struct Case {
    int format, day, month, year, digits;
    const char *text;
  };
  // Two digits mean the year less 2000: 2024 gives 24, and 1999 would be negative and gives "---".
  // 1970 gives "---" even with four digits. Format code 2 is neither order and leaves the buffer
  // as it was.
  for (const Case &c :
       {Case{0, 5, 3, 2024, 2, " 5. 3.24"}, Case{1, 5, 3, 2024, 2, "24- 3- 5"}, Case{0, 5, 3, 2024, 4, " 5. 3.2024"},
        Case{1, 5, 3, 2024, 4, "2024- 3- 5"}, Case{0, 5, 3, 1999, 2, "---"}, Case{1, 1, 1, 1970, 4, "---"},
        Case{2, 5, 3, 2024, 2, "unchanged"}}) {
    fw::DateFormatCode = c.format;
    char text[fw::kShortTextSize] = "unchanged";
    fw::GetDateString(c.day, c.month, c.year, c.digits, text);
    EXPECT_STREQ(text, c.text) << c.format << " " << c.year;
  }
}

// Every day, month and year, in both orders and both year lengths, as the formatter writes
// them, including fields no clock gives.
TEST_F(Framework, DateStringsAreTheFormattersForAnyFields) {
  const int days[] = {-1, 0, 1, 9, 10, 31, 99, 100};
  // 1970 is left out: it yields "---" with four digits too, and the expectation below has no
  // branch for that.
  const int years[] = {-5,   0,    7,    99,   100,  999,  1000, 1969,  1971,
                       1999, 2000, 2009, 2024, 2099, 2100, 9999, 10000, 12345};
  for (int format : {0, 1})
    for (int digits : {2, 4})
      for (int year : years)
        for (int day : days)
          for (int month : days) {
            fw::DateFormatCode = format;
            char text[fw::kShortTextSize] = "unchanged";
            fw::GetDateString(day, month, year, digits, text);
            char want[fw::kShortTextSize] = {};
            const bool dmy = format == 0;
            // The four-digit form takes the year as it is, so the "---" fallback belongs to the
            // two-digit form alone. The field widths are minimums, not cuts: year 2100 with two
            // digits prints 100, and day 1 prints as " 1".
            if (digits == 4)
              std::snprintf(want, sizeof want, dmy ? "%2d.%2d.%4d" : "%4d-%2d-%2d", dmy ? day : year, month,
                            dmy ? year : day);
            else if (year - 2000 < 0)
              std::snprintf(want, sizeof want, "---");
            else
              std::snprintf(want, sizeof want, dmy ? "%2d.%2d.%2d" : "%2d-%2d-%2d", dmy ? day : year - 2000, month,
                            dmy ? year - 2000 : day);
            EXPECT_STREQ(text, want) << format << " " << digits << " " << day << " " << month << " " << year;
          }
  fw::DateFormatCode = 0;
}

TEST(DriverText, VersionHexAndTemperatures) {
  char text[fw::kShortTextSize];
  fw::VersionStr(0x0105, text);
  EXPECT_STREQ(text, "1.05");
  fw::GetHexByteStr(0x1AB, text);
  EXPECT_STREQ(text, "AB");
  // Code 262 turns 100 into 100 * 1.8 + 32 = 212, and CalcCelsius undoes the same step. Code 6
  // adds 273.15. A code that is no temperature, such as 5, hands the value back unchanged.
  EXPECT_NEAR(fw::CalcTemperature(100, 262), 212, 1e-4);
  EXPECT_NEAR(fw::CalcTemperature(0, 6), 273.15, 1e-4);
  EXPECT_NEAR(fw::CalcCelsius(491.67f, 390), 0, 1e-4);
  EXPECT_NEAR(fw::CalcCelsius(212, 262), 100, 1e-4);
  EXPECT_EQ(fw::CalcTemperature(21.5f, 5), 21.5);
  for (int code : {6, 134, 262, 390})
    EXPECT_TRUE(fw::IsTemperature(code));
  EXPECT_FALSE(fw::IsTemperature(5));
}

TEST_F(Framework, PanelTitleIsBoundedAndNamesMasterAndBus) {
  init();
  const int p = NewPanel(0, "", 0, 0, 50, 50);
  std::string title;
  // The address 0x20105 shows as "1 / 5": bits 8 to 15 give the 1 and the low byte the 5, while
  // the 2 above them does not appear. With that middle byte zero, as in 0x10007, the title has the
  // 7 alone.
  fw::cviSetDotNetPanelTitle(4, 0x20105, p, "Feeder", "Page");
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "OSTRA 1 / 5 Feeder  : Page");
  fw::cviSetDotNetPanelTitle(9, 0x10007, p, "", "Page");
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, " 7 : Page");
  const std::string longText(400, 'x');
  fw::cviSetDotNetPanelTitle(4, 0x10007, p, longText.c_str(), longText.c_str());
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title.size(), fw::kPanelTitleSize - 1);
}

TEST_F(Framework, AdjustPanelToParent) {
  DeviceImports t = recordingTable();
  const int parent = NewPanel(0, "parent", 0, 0, 440, 620); // room 600 x 400
  ASSERT_EQ(deviceInit(parent, 0, 12, &t), 0);
  const int fits = NewPanel(parent, "", 5, 5, 400, 600);
  // A panel that exactly fills the room counts as fitting: the answer is 0 and its position stays.
  EXPECT_EQ(fw::cviAdjustPanelToParent(fits, 7), 0);
  int v = 0;
  GetPanelAttribute(fits, ATTR_TOP, &v);
  EXPECT_EQ(v, 5);
  const int wide = NewPanel(parent, "", 5, 5, 300, 900);
  // A panel that is too wide answers the second argument, 7. The width is cut from 900 to 600
  // while the height stays 300, so the proportions are not kept.
  EXPECT_EQ(fw::cviAdjustPanelToParent(wide, 7), 7);
  GetPanelAttribute(wide, ATTR_WIDTH, &v);
  EXPECT_EQ(v, 600);
  GetPanelAttribute(wide, ATTR_HEIGHT, &v);
  EXPECT_EQ(v, 300);
  GetPanelAttribute(wide, ATTR_TOP, &v);
  EXPECT_EQ(v, 30);
  GetPanelAttribute(wide, ATTR_SCALE_CONTENTS_ON_RESIZE, &v);
  EXPECT_EQ(v, 1);
  fw::DllParentPanel = 0;
  // The panel now measures 600 x 300, which the room would hold, so the 7 comes from the missing
  // parent.
  EXPECT_EQ(fw::cviAdjustPanelToParent(wide, 7), 7);
}

TEST_F(Framework, HelpEventPostsOneDeferredCall) {
  init();
  EXPECT_EQ(fw::HelpEvent(EVENT_RIGHT_CLICK, 0, 0, 1008), 1);
  EXPECT_EQ(fw::HelpEvent(EVENT_KEYPRESS, VAL_F1_VKEY | VAL_SHIFT_MODIFIER, 0, 1765), 1);
  EXPECT_EQ(fw::HelpEvent(EVENT_KEYPRESS, VAL_F2_VKEY, 0, 1), 0);
  EXPECT_EQ(fw::HelpEvent(EVENT_LEFT_CLICK, 0, 0, 1), 0);
  EXPECT_THAT(hostCalls(), IsEmpty()); // deferred
  ui.pass();
  // The second help event before the call ran overwrote the pending id.
  EXPECT_THAT(hostCalls(), ElementsAre("DisplayContextHelp(1765)", "DisplayContextHelp(1765)"));
  DeviceImports t = recordingTable();
  t.DisplayContextHelp = nullptr;
  init(t);
  EXPECT_EQ(fw::HelpEvent(EVENT_RIGHT_CLICK, 0, 0, 1008), 0);
}

TEST_F(Framework, SwallowKeyWhenTheTextIsFull) {
  const int p = NewPanel(0, "", 0, 0, 50, 50);
  const int s = NewCtrl(p, CTRL_STRING, "", 0, 0);
  SetCtrlVal(p, s, "abcd");
  // Four characters fill a limit of 4 but leave one place under 5. Backspace and the arrow key
  // pass even when the text is full, or the user could not shorten it.
  EXPECT_EQ(fw::cviCheckSwallowTextControl(p, s, 'x', 4), 1);
  EXPECT_EQ(fw::cviCheckSwallowTextControl(p, s, 'x', 5), 0);
  EXPECT_EQ(fw::cviCheckSwallowTextControl(p, s, VAL_BACKSPACE_VKEY, 4), 0);
  EXPECT_EQ(fw::cviCheckSwallowTextControl(p, s, VAL_LEFT_ARROW_VKEY, 4), 0);
  char line[10] = "ab";
  fw::ListCtrlAppendVLine(line, sizeof line);
  EXPECT_STREQ(line, "ab\033vline");
  // The mark adds six characters, so the first append makes 8. The second has room for one more
  // and stops at 9, which leaves the tenth byte for the terminating zero.
  fw::ListCtrlAppendVLine(line, sizeof line);
  EXPECT_EQ(std::string(line).size(), 9u);
}

TEST_F(Framework, MoveControlsByADecoration) {
  const int p = NewPanel(0, "", 0, 0, 100, 100);
  const int a = NewCtrl(p, CTRL_NUMERIC, "", 10, 20);
  const int deco = NewCtrl(p, CTRL_BOX_DECORATION, "", 50, 60);
  // The shift is the decoration's position minus the given point: 50 - 40 = 10 down and 60 - 55 =
  // 5 right. The numeric control therefore goes from 10, 20 to 20, 25.
  fw::CtrlMoveToDecoration(p, deco, 40, 55);
  int top = 0, left = 0;
  fw::CtrlGetPosition(p, a, &top, &left);
  EXPECT_EQ(top, 20);
  EXPECT_EQ(left, 25);
}

} // namespace

TEST_F(Framework, ProgramIconFromTheProgramFolder) {
  const fs::path folder = fs::temp_directory_path() / ("qxm_icon_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  qxm::sys::setProgramFolderOverride(folder);
  const auto write = [&](const char *name, std::string bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  };
  // The explicit length 6 keeps the zero bytes; built as a plain C string this would be empty,
  // since its first byte is zero.
  write("GOOD.ICO", std::string("\0\0\1\0\1\0", 6) + std::string(16, 'x'));
  write("TEXT.ICO", "not an icon");
  const int panel = NewPanel(0, "P", 0, 0, 100, 100);
  const auto icon = [&] {
    std::string v;
    return GetPanelAttribute(panel, ATTR_WINDOW_ICON, &v) < 0 ? std::string("<none>") : v;
  };
  // Missing, damaged or empty names leave the panel as it was, without a message.
  for (const char *bad : {"MISSING.ICO", "TEXT.ICO", ""})
    fw::Change_program_icon(panel, bad);
  EXPECT_EQ(icon(), ""); // no icon
  fw::Change_program_icon(panel, "GOOD.ICO");
  EXPECT_EQ(icon(), (folder / "GOOD.ICO").string());
  // The override is global, so it is cleared before the folder it points to is deleted.
  qxm::sys::setProgramFolderOverride({});
  fs::remove_all(folder);
}
