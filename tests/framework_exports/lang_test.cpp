// Translating a driver panel from its language table.
#include "fixture.h"

#include <qxm/commonui/lang.h>
#include <qxm/framework/lang.h>

#include <string>

using namespace fwtest;
namespace core = qxm::core;

namespace {

class Translation : public Framework {
protected:
  int panel = 0, label = 0, value = 0, ring = 0, menuBar = 0, menu = 0, item1 = 0, item2 = 0, sep = 0, item3 = 0;
  int missing = -1;

  void SetUp() override {
    Framework::SetUp();
    init();
    panel = NewPanel(0, "old", 0, 0, 200, 300);
    label = NewCtrl(panel, CTRL_NUMERIC, "old label", 10, 10);
    value = NewCtrl(panel, CTRL_TEXT_MSG, "", 40, 10);
    ring = NewCtrl(panel, CTRL_RING, "", 70, 10);
    SetCtrlAttribute(panel, ring, ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER);
    InsertListItem(panel, ring, -1, "a", static_cast<unsigned short>(17));
    InsertListItem(panel, ring, -1, "b", static_cast<unsigned short>(33));
    menuBar = NewMenuBar(panel);
    menu = NewMenu(menuBar, "Menu", -1);
    item1 = NewMenuItem(menuBar, menu, "x", -1, 0, nullptr, nullptr);
    item2 = NewMenuItem(menuBar, menu, "x", -1, 0, nullptr, nullptr);
    sep = NewMenuItem(menuBar, menu, "", -1, 0, nullptr, nullptr);
    item3 = NewMenuItem(menuBar, menu, "x", -1, 0, nullptr, nullptr);
    hostWords() = {{1, "title"},       {2, "label text"}, {3, "value"}, {4, "second item"},
                   {5, "\xC4nderung"}, {6, "Lesen"},      {7, "Laden"}, {8, "menu"}};
  }
  std::string title() {
    std::string t;
    GetPanelAttribute(panel, ATTR_TITLE, &t);
    return t;
  }
  std::string itemName(int item) {
    std::string t;
    GetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, &t);
    return t;
  }
};

TEST_F(Translation, EveryKindOfRowAndTheMnemonics) {
  const fw::LanguageEntry table[] = {
      {core::kLangTitle, 1, &panel, -1, 1},    {core::kLangLabel, 2, &label, 5, 0},
      {core::kLangValue, 3, &value, -1, 1},    {core::kLangListItemFirst + 1, 4, &ring, -1, 0},
      {core::kLangMenuItem, 5, &item1, -1, 0}, {core::kLangMenuItem, 6, &item2, -1, 0},
      {core::kLangMenuItem, 7, &item3, -1, 0}, {core::kLangMenu | core::kLangMnemonics, 8, &menu, -1, 1},
      {core::kLangLabel, 2, &missing, -1, 0}, // no control: passed over
  };
  EXPECT_EQ(fw::languageUpdatePanel(panel, table, 9), 9);
  EXPECT_EQ(title(), "Title");
  std::string text;
  GetCtrlAttribute(panel, label, ATTR_LABEL_TEXT, &text);
  EXPECT_EQ(text, "label\rtext");
  GetCtrlVal(panel, value, &text);
  EXPECT_EQ(text, "Value");
  GetLabelFromIndex(panel, ring, 1, &text);
  EXPECT_EQ(text, "second item");
  unsigned short v = 0;
  GetValueFromIndex(panel, ring, 1, &v);
  EXPECT_EQ(v, 33); // the item keeps its value
  // Mnemonics: the first character not taken by an earlier item of the menu.
  EXPECT_EQ(itemName(item1), "__\xC4nderung");
  EXPECT_EQ(itemName(item2), "__Lesen");
  EXPECT_EQ(itemName(item3), "L__aden");
  EXPECT_EQ(itemName(menu), "Menu");
}

TEST_F(Translation, ToggleTextsGraphAxesAndTypedListItems) {
  int toggle = NewCtrl(panel, CTRL_BINARY_SWITCH, "", 100, 10);
  int graph = NewCtrl(panel, CTRL_GRAPH, "", 120, 10);
  int list = NewCtrl(panel, CTRL_RING, "", 150, 10);
  SetCtrlAttribute(panel, list, ATTR_DATA_TYPE, VAL_FLOAT);
  InsertListItem(panel, list, -1, "x", 2.5f);
  const fw::LanguageEntry table[] = {{core::kLangOnText, 2, &toggle, -1, 0},
                                     {core::kLangOffText, 3, &toggle, -1, 0},
                                     {core::kLangXName, 6, &graph, -1, 0},
                                     {core::kLangYName, 7, &graph, -1, 0},
                                     {core::kLangListItemFirst, 4, &list, -1, 1}};
  EXPECT_EQ(fw::languageUpdatePanel(panel, table, 5), 5);
  struct Expect {
    int ctrl, attr;
    const char *text;
  };
  for (const Expect &e : {Expect{toggle, ATTR_ON_TEXT, "label text"}, Expect{toggle, ATTR_OFF_TEXT, "value"},
                          Expect{graph, ATTR_XNAME, "Lesen"}, Expect{graph, ATTR_YNAME, "Laden"}}) {
    std::string text;
    GetCtrlAttribute(panel, e.ctrl, e.attr, &text);
    EXPECT_EQ(text, e.text) << e.attr;
  }
  std::string text;
  GetLabelFromIndex(panel, list, 0, &text);
  EXPECT_EQ(text, "Second item");
  float v = 0;
  GetValueFromIndex(panel, list, 0, &v);
  EXPECT_EQ(v, 2.5f);
}

TEST_F(Translation, RussianTextsGetTheCyrillicCharacterSetAndMnemonicsToo) {
  fw::LanguageID = core::kLangRussian;
  const fw::LanguageEntry table[] = {{core::kLangLabel, 2, &label, -1, 0},
                                     {core::kLangMenuItem | core::kLangMnemonics, 6, &menu, -1, 0}};
  EXPECT_EQ(fw::languageUpdatePanel(panel, table, 2), 2);
  int cs = 0;
  GetCtrlAttribute(panel, label, ATTR_LABEL_CHARSET, &cs);
  EXPECT_EQ(cs, 204);
  EXPECT_EQ(itemName(item1), "__x");
}

TEST_F(Translation, TheFirstRowWithoutTextEndsTheWalk) {
  const fw::LanguageEntry table[] = {{core::kLangTitle, 1, &panel, -1, 0},
                                     {core::kLangLabel, 99, &label, -1, 0},
                                     {core::kLangValue, 3, &value, -1, 0}};
  EXPECT_EQ(fw::languageUpdatePanel(panel, table, 3), 0);
  EXPECT_EQ(title(), "title");
  std::string text;
  GetCtrlVal(panel, value, &text);
  EXPECT_EQ(text, "");
  init(DeviceImports{}); // no language slot: nothing is translated
  EXPECT_EQ(fw::languageUpdatePanel(panel, table, 1), 0);
}

// A driver's panel titles look like the host's: the shared routine's style and colours, the
// character set of the driver's language.
TEST_F(Translation, PanelTitlesHaveTheHostsStyleInEveryLanguage) {
  for (int lang : {core::kLangGerman, core::kLangRussian}) {
    fw::LanguageID = lang;
    const int charset = lang == core::kLangRussian ? 204 : -1;
    const int host = NewPanel(0, "", 0, 0, 100, 100);
    qxm::commonui::cviSetPanelTitle(host, "title", charset);
    for (int way = 0; way < 2; ++way) {
      SetPanelAttribute(panel, ATTR_TITLEBAR_STYLE, 1);
      SetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, 0x123456);
      SetPanelAttribute(panel, ATTR_TITLE_COLOR, 0);
      SetPanelAttribute(panel, ATTR_TITLE_CHARSET, 0);
      const fw::LanguageEntry row[] = {{core::kLangTitle, 1, &panel, -1, 0}};
      if (way == 0)
        fw::cviSetPanelTitle(panel, "title");
      else
        EXPECT_EQ(fw::languageUpdatePanel(panel, row, 1), 1);
      for (int attr :
           {int(ATTR_TITLEBAR_STYLE), int(ATTR_TITLE_BACKCOLOR), int(ATTR_TITLE_COLOR), int(ATTR_TITLE_CHARSET)}) {
        int mine = -7, hosts = -8;
        GetPanelAttribute(panel, attr, &mine);
        GetPanelAttribute(host, attr, &hosts);
        EXPECT_EQ(mine, hosts) << "language " << lang << ", attribute " << attr;
      }
      EXPECT_EQ(title(), "title");
    }
    int v = 0;
    GetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, &v);
    EXPECT_EQ(v, 0x0000FF);
    GetPanelAttribute(panel, ATTR_TITLE_COLOR, &v);
    EXPECT_EQ(v, 0xFFFFFF);
    GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &v);
    EXPECT_EQ(v, charset);
    DiscardPanel(host);
  }
}

// Russian column titles, cells and tab labels get the Cyrillic character set; set again in
// another language they get the default one.
TEST_F(Translation, TableAndTabCharacterSets) {
  const int table = NewCtrl(panel, CTRL_TABLE, "", 10, 10);
  ASSERT_EQ(InsertTableColumns(panel, table, -1, 3, VAL_CELL_STRING), 0);
  ASSERT_EQ(InsertTableRows(panel, table, -1, 2, VAL_CELL_STRING), 0);
  const int tab = NewCtrl(panel, CTRL_TAB, "", 100, 10);
  const int page = NewPanel(0, "page", 0, 0, 50, 50);
  ASSERT_EQ(InsertPanelAsTabPage(panel, tab, -1, page), 0);
  DiscardPanel(page);
  auto column = [&](int c, int attr) {
    int v = 0;
    GetTableColumnAttribute(panel, table, c, attr, &v);
    return v;
  };
  auto cell = [&](int c, int r) {
    int v = 0;
    GetTableCellAttribute(panel, table, MakePoint(c, r), ATTR_TEXT_CHARSET, &v);
    return v;
  };
  auto tabLabel = [&] {
    int v = 0;
    GetTabPageAttribute(panel, tab, 0, ATTR_LABEL_CHARSET, &v);
    return v;
  };
  for (int lang : {core::kLangRussian, core::kLangEnglish}) {
    fw::LanguageID = lang;
    const int cs = lang == core::kLangRussian ? 204 : -1;
    fw::cviSetColumnCharacterSet(panel, table, 1);
    fw::cviSetTableColumnCharacterSet(panel, table, 2);
    fw::cviSetCellCharacterSet(panel, table, 3, 1);
    fw::cviSetTableCellCharacterSet(panel, table, 3, 2);
    fw::cviSetTabPageCharacterSet(panel, tab, 0);
    EXPECT_EQ(column(1, ATTR_LABEL_CHARSET), cs);
    EXPECT_EQ(cell(1, 1), cs);
    EXPECT_EQ(cell(1, 2), cs);
    EXPECT_EQ(column(2, ATTR_LABEL_CHARSET), cs);
    EXPECT_EQ(cell(3, 1), cs);
    EXPECT_EQ(cell(3, 2), cs);
    EXPECT_EQ(tabLabel(), cs);
  }
  // A column label alone leaves its cells, a cell leaves its neighbours.
  fw::LanguageID = core::kLangRussian;
  fw::cviSetTableColumnCharacterSet(panel, table, 2);
  fw::cviSetCellCharacterSet(panel, table, 3, 1);
  EXPECT_EQ(cell(2, 1), -1);
  EXPECT_EQ(cell(3, 2), -1);
}

TEST(DriverText, LimitLineLenAndDeleteChars) {
  char text[] = "one two three four";
  fw::cviLimitLineLen(text, 5);
  EXPECT_STREQ(text, "one two\rthree four");
  char whole[] = "one two";
  fw::cviLimitLineLen(whole, -1);
  EXPECT_STREQ(whole, "one two");
  char marks[] = "__Da_tei_";
  fw::DeleteChars(marks, '_');
  EXPECT_STREQ(marks, "Datei");
}

} // namespace
