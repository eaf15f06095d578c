// The unit popup menu through the UI layer's headless test driver.
#include "qxm/framework/exports.h"
#include "qxm/framework/unit.h"
#include "qxm/framework/utf8.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace qxm::framework;

namespace {

char *fakeWord(int word, char *text, int, int) {
  std::snprintf(text, 100, "[%d]", word);
  return text;
}

int gCharsetBar = 0;
int recordCharset(int menuBar) {
  gCharsetBar = menuBar;
  return 0;
}

class UnitMenu : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(unitInitMenu(), 0);
    panel = NewPanel(0, "P", 0, 0, 200, 200);
  }
  void TearDown() override {
    unitCloseMenu();
    unitSetLanguageHooks({});
    EXPECT_TRUE(ui.failures().empty());
  }
  std::string name(int item) {
    std::string s;
    GetMenuBarAttribute(unitMenuBar(), item, ATTR_ITEM_NAME, &s);
    return s;
  }
  int bold(int base) {
    int b = -1;
    GetMenuBarAttribute(unitMenuBar(), unitMenuItemOf(base), ATTR_ITEM_BOLD, &b);
    return b;
  }
  qxui::test::Driver ui;
  int panel = 0;
};

} // namespace

TEST_F(UnitMenu, ChoiceGivesTheUnitCode) {
  ui.script().choosePopupMenuItem(unitMenuItemOf(262));
  EXPECT_EQ(unitMenuCode(panel, 10, 20), 262); // deg F
  ui.script().choosePopupMenuItem(unitMenuItemOf(5));
  EXPECT_EQ(unitMenuCode(panel, 10, 20), 5); // "Strom"
  ui.script().choosePopupMenuItem(unitMenuItemOf(72 + 7 * 128));
  EXPECT_EQ(unitMenuCode(panel, 10, 20), 72 + 7 * 128);
  ui.script().dismissPopupMenu();
  EXPECT_EQ(unitMenuCode(panel, 10, 20), -1);
  EXPECT_EQ(name(unitMenuItemOf(5)), "Strom");
  EXPECT_EQ(name(unitMenuItemOf(262)), "\xB0"
                                       "F");
  std::string tag;
  GetMenuBarAttribute(unitMenuBar(), unitMenuItemOf(5), ATTR_CONSTANT_NAME, &tag);
  EXPECT_EQ(tag, "I");
}

TEST_F(UnitMenu, BoldMarksMeterOrRateUnits) {
  EXPECT_EQ(unitMeterBold(1), 0);
  for (int base : {26, 72, 73, 71})
    EXPECT_EQ(bold(base), 1) << base;
  for (int base : {5, 42, 45, 35, 62, 63, 61})
    EXPECT_EQ(bold(base), 0) << base;
  unitMeterBold(0);
  EXPECT_EQ(bold(72), 0);
  EXPECT_EQ(bold(62), 1);
}

TEST_F(UnitMenu, LanguageRelabelsGroupsAndQuantities) {
  unitUpdateLanguage(); // no language source: the labels stay
  EXPECT_EQ(name(unitMenuItemOf(29)), "Spannung");
  unitSetLanguageHooks({fakeWord, recordCharset});
  unitUpdateLanguage();
  EXPECT_EQ(gCharsetBar, unitMenuBar());
  // A menu built anew takes the current language's character set before its first relabel.
  gCharsetBar = 0;
  ASSERT_EQ(unitInitMenu(), 0);
  EXPECT_EQ(gCharsetBar, unitMenuBar());
  unitUpdateLanguage();
  EXPECT_EQ(name(unitMenuItemOf(29)), "[450]");
  EXPECT_EQ(name(unitMenuItemOf(262)), "\xB0"
                                       "F"); // variant labels keep theirs
}

// Every family's language update words the plug-in's one unit menu: once a language, whichever
// device brought the change, also back to an earlier language; a full refresh, a new word
// source and a menu built anew take the words as they are.
TEST_F(UnitMenu, TheMenuFollowsEachLanguageChangeAndAFullRefresh) {
  static std::string gWord; // what the word source answers for every word of this step
  static int gWordings = 0;
  const auto word = [](int, char *text, int, int) {
    std::snprintf(text, 100, "%s", gWord.c_str());
    return text;
  };
  const auto otherWord = [](int, char *text, int, int) {
    std::snprintf(text, 100, "%s!", gWord.c_str());
    return text;
  };
  const auto countWording = [](int) { return ++gWordings, 0; };
  enum Step { kLanguage, kRefresh, kSource, kNewMenu };
  const struct {
    Step step;
    int language;
    const char *word;  // the source's word from this step on
    const char *shown; // the voltage item afterwards
    int wordings;      // the menu's wordings (character sets set) so far
  } steps[] = {
      {kLanguage, 1, "Voltage", "Voltage", 1},
      {kLanguage, 1, "Volts", "Voltage", 1},
      {kLanguage, 3, "Tension", "Tension", 2},
      {kLanguage, 1, "Voltage", "Voltage", 3},
      {kRefresh, 1, "Spannung", "Spannung", 4},
      {kLanguage, 1, "Volts", "Spannung", 4},
      {kSource, 1, "Volts", "Volts!", 5},
      {kNewMenu, 1, "Tensione", "Tensione!", 7}, // the build sets the character set too
  };
  const int saved = LanguageID;
  gWordings = 0;
  unitSetLanguageHooks({+word, +countWording});
  for (const auto &s : steps) {
    gWord = s.word;
    LanguageID = s.language;
    switch (s.step) {
    case kLanguage: break;
    case kRefresh: unitForgetLanguage(); break;
    case kSource: unitSetLanguageHooks({+otherWord, +countWording}); break;
    case kNewMenu:
      ASSERT_EQ(unitInitMenu(), 0);
      break;
      break;
    }
    unitUpdateLanguage();
    unitUpdateLanguage(); // a second device's update in the same language
    EXPECT_EQ(name(unitMenuItemOf(29)), s.shown) << s.word;
    EXPECT_EQ(gWordings, s.wordings) << s.word;
  }
  LanguageID = saved;
}

TEST_F(UnitMenu, SecondStartReplacesTheMenu) {
  const int first = unitMenuBar();
  ASSERT_EQ(unitInitMenu(), 0);
  EXPECT_NE(unitMenuBar(), first);
  std::string s;
  EXPECT_LT(GetMenuBarAttribute(first, unitMenuItemOf(5), ATTR_ITEM_NAME, &s), 0);
  ui.script().choosePopupMenuItem(unitMenuItemOf(29));
  EXPECT_EQ(unitMenuCode(panel, 0, 0), 29);
}

TEST(UnitMenuAbsent, CallsWithoutAMenu) {
  qxui::test::Driver ui;
  unitCloseMenu();
  EXPECT_EQ(unitMenuBar(), -1);
  EXPECT_EQ(unitMenuCode(1, 0, 0), -1);
  EXPECT_EQ(unitMeterBold(1), 0);
  unitUpdateLanguage();
  unitCloseMenu();
}

TEST(Utf8CodePage, SetsTheControlsCharacterSet) {
  qxui::test::Driver ui;
  const int panel = NewPanel(0, "P", 0, 0, 100, 100);
  const int text = NewCtrl(panel, CTRL_STRING, "", 0, 0);
  EXPECT_GE(utf8SetCodePage(panel, text, 6), 0);
  int charset = -5;
  GetCtrlAttribute(panel, text, ATTR_TEXT_CHARSET, &charset);
  EXPECT_EQ(charset, VAL_CHARSET_CENTRAL_EUROPE);
  utf8SetCodePage(panel, text, 1);
  GetCtrlAttribute(panel, text, ATTR_TEXT_CHARSET, &charset);
  EXPECT_EQ(charset, VAL_CHARSET_ANSI);
  EXPECT_LT(utf8SetCodePage(panel, 99, 6), 0);
}

TEST(UnitPanel, ValueReadBackWithItsPrefix) {
  qxui::test::Driver ui;
  const int panel = NewPanel(0, "P", 0, 0, 100, 100);
  const int value = NewCtrl(panel, CTRL_NUMERIC, "", 0, 0);
  SetCtrlAttribute(panel, value, ATTR_DATA_TYPE, VAL_FLOAT);
  const int prefix = NewCtrl(panel, CTRL_NUMERIC, "", 0, 50);
  SetCtrlVal(panel, value, 2.5f);
  SetCtrlVal(panel, prefix, 29);
  EXPECT_FLOAT_EQ(unitGetFloatFromPanel(panel, value, prefix), 0.0025f);
  SetCtrlVal(panel, value, 0.0f);
  EXPECT_EQ(unitGetFloatFromPanel(panel, value, prefix), 0.0f);
}
