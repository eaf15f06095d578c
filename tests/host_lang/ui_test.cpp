// The language service on the screen: panel tables, character sets, mnemonics, the language
// menu with its flags, the language list, the help menu and help text popups.
#include "qxm/host/help.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/sprach.h"
#include "qxm/host/sprach_ui.h"

#include "lang_folder.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/model.h"
#include "qxm/ui/styles.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::core;
using qxm::test::ProgramFolder;

namespace {

// Words 1..13 of the test languages (so words 3 to 9, the language names, are "Wert" to
// "Quit"); Russian gets the same texts.
const char *const kWords[] = {"Sprache", "Label with some blanks in it",
                              "Wert",    "An",
                              "Aus",     "Datei",
                              "Open",    "Options",
                              "Quit",    "Eins",
                              "Zwei",    "Zeit",
                              "Pegel"};

std::string wordFile(const std::string &prefix) {
  std::string s;
  for (const char *w : kWords)
    s += prefix + w + "\r\n";
  // Words 14 and up: "w<n>" (the language names 3..9 live at their own numbers below).
  for (int n = 14; n <= 1000; ++n)
    s += "w" + std::to_string(n) + "\r\n";
  return s;
}

template <class T> T ctrlAttr(int panel, int control, int attribute) {
  T v{};
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
template <class T> T itemAttr(int bar, int item, int attribute) {
  T v{};
  GetMenuBarAttribute(bar, item, attribute, &v);
  return v;
}
std::string ctrlText(int panel, int control, int attribute) { return ctrlAttr<std::string>(panel, control, attribute); }
int ctrlInt(int panel, int control, int attribute) { return ctrlAttr<int>(panel, control, attribute); }
std::string itemName(int bar, int item) { return itemAttr<std::string>(bar, item, ATTR_ITEM_NAME); }
int itemInt(int bar, int item, int attribute) { return itemAttr<int>(bar, item, attribute); }

int refreshes = 0;
void countRefresh() { ++refreshes; }

class SprachUi : public testing::Test {
protected:
  void SetUp() override {
    sprachClose();
    sprachSetMenuHooks({});
    DiscardBitmaps();
    sprachSetFlagFactory({});
    sprachSetSystemLanguage([] { return kLangGerman; });
    dir.names("IDLA_A\r\n");
    dir.write("Language/LangGERMAN.txt", wordFile(""));
    dir.write("Language/LangENGLISH.txt", wordFile("en "));
    dir.write("Language/LangRUSSIAN.txt", wordFile(""));
    refreshes = 0;
  }
  void TearDown() override {
    sprachClose();
    sprachSetMenuHooks({});
    DiscardBitmaps();
    sprachSetFlagFactory({});
    sprachSetSystemLanguage({});
    for (const std::string &f : ui.failures())
      ADD_FAILURE() << "UI failure: " << f;
  }

  qxui::test::Driver ui;
  ProgramFolder dir;
};

class PanelTable : public SprachUi {
protected:
  void SetUp() override {
    SprachUi::SetUp();
    panel = NewPanel(0, "built-in", 0, 0, 300, 400);
    label = NewCtrl(panel, CTRL_NUMERIC, "lbl", 10, 10);
    value = NewCtrl(panel, CTRL_STRING, "", 40, 10);
    binary = NewCtrl(panel, CTRL_BINARY_SWITCH, "", 70, 10);
    ring = NewCtrl(panel, CTRL_RING, "", 100, 10);
    InsertListItem(panel, ring, -1, "one", 11);
    InsertListItem(panel, ring, -1, "two", 22);
    graph = NewCtrl(panel, CTRL_GRAPH, "", 130, 10);
    bar = NewMenuBar(panel);
    menu = NewMenu(bar, "File", -1);
    open = NewMenuItem(bar, menu, "open", -1, 0, nullptr, nullptr);
    options = NewMenuItem(bar, menu, "options", -1, 0, nullptr, nullptr);
    InsertSeparator(bar, menu, -1);
    quit = NewMenuItem(bar, menu, "quit", -1, 0, nullptr, nullptr);
  }
  int translate() {
    const LanguageEntry table[] = {
        {kLangTitle, 1, &panel, -1, 0},
        {kLangLabel, 2, &label, 10, 0},
        {kLangValue, 3, &value, -1, 0},
        {kLangOnText, 4, &binary, -1, 0},
        {kLangOffText, 5, &binary, -1, 0},
        {kLangMenu | kLangMnemonics, 6, &menu, -1, 0},
        {kLangMenuItem, 7, &open, -1, 0},
        {kLangMenuItem, 8, &options, -1, 0},
        {kLangMenuItem, 9, &quit, -1, 0},
        {kLangListItemFirst, 10, &ring, -1, 0},
        {kLangListItemFirst + 1, 11, &ring, -1, 0},
        {kLangXName, 12, &graph, -1, 0},
        {kLangYName, 13, &graph, -1, 0},
        {kLangLabel, 5000, &value, -1, 0}, // no such word
        {kLangLabel, 1, &skipped, -1, 0},  // no such control
    };
    return sprachUpdatePanel(panel, table, static_cast<int>(std::size(table)));
  }
  int panel = 0, label = 0, value = 0, binary = 0, ring = 0, graph = 0, bar = 0, menu = 0;
  int open = 0, options = 0, quit = 0, skipped = -1;
};

TEST_F(PanelTable, SetsEveryKindWithWrapAndMnemonics) {
  EXPECT_EQ(translate(), 0); // nothing loaded yet
  ASSERT_EQ(sprachInit(-1, -1, 0, nullptr, dir.path()), 0);
  EXPECT_EQ(translate(), 15);

  std::string title;
  GetPanelAttribute(panel, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Sprache");
  EXPECT_EQ(ctrlText(panel, label, ATTR_LABEL_TEXT), "Label with some\rblanks in it");
  std::string v;
  GetCtrlVal(panel, value, &v);
  EXPECT_EQ(v, "Wert");
  EXPECT_EQ(ctrlText(panel, value, ATTR_LABEL_TEXT), ""); // the row without a word kept it
  EXPECT_EQ(ctrlText(panel, binary, ATTR_ON_TEXT), "An");
  EXPECT_EQ(ctrlText(panel, binary, ATTR_OFF_TEXT), "Aus");
  std::string l0, l1;
  int v0 = 0, v1 = 0;
  GetLabelFromIndex(panel, ring, 0, &l0);
  GetLabelFromIndex(panel, ring, 1, &l1);
  GetValueFromIndex(panel, ring, 0, &v0);
  GetValueFromIndex(panel, ring, 1, &v1);
  EXPECT_EQ(l0 + "/" + l1, "Eins/Zwei");
  EXPECT_EQ(v0 * 100 + v1, 1122); // values kept
  EXPECT_EQ(ctrlText(panel, graph, ATTR_XNAME), "Zeit");
  EXPECT_EQ(ctrlText(panel, graph, ATTR_YNAME), "Pegel");

  EXPECT_EQ(itemName(bar, menu), "Datei");
  EXPECT_EQ(itemName(bar, open), "__Open");
  EXPECT_EQ(itemName(bar, options), "O__ptions");
  EXPECT_EQ(itemName(bar, quit), "__Quit");
  for (int c : {label, value, binary, ring})
    EXPECT_EQ(ctrlInt(panel, c, ATTR_TEXT_CHARSET), -1) << c;

  // A second translation marks afresh rather than piling markers up.
  translate();
  EXPECT_EQ(itemName(bar, options), "O__ptions");
}

TEST_F(PanelTable, RussianGetsCyrillicAndNoMnemonics) {
  ASSERT_EQ(sprachInit(kLangRussian, -1, 0, nullptr, dir.path()), 0);
  translate();
  for (int c : {label, value, binary, ring})
    EXPECT_EQ(ctrlInt(panel, c, ATTR_TEXT_CHARSET), 204) << c;
  EXPECT_EQ(ctrlInt(panel, label, ATTR_LABEL_CHARSET), 204);
  EXPECT_EQ(itemName(bar, open), "Open");
  int titleCharset = 0;
  GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &titleCharset);
  EXPECT_NE(titleCharset, 204); // the title row sets no character set

  // Back in German a control set again gets the default.
  ASSERT_EQ(sprachChangeLanguage(kLangGerman, dir.path()), 0);
  SetCharacterSet(panel, label);
  EXPECT_EQ(ctrlInt(panel, label, ATTR_TEXT_CHARSET), -1);
}

TEST_F(PanelTable, TitlesLookTheSameInEveryLanguage) {
  for (int lang : {kLangGerman, kLangRussian}) {
    ASSERT_EQ(sprachInit(lang, -1, 0, nullptr, dir.path()), 0);
    cviSetPanelTitle(panel, "Titel");
    int back = 0, fore = 0, charset = 0;
    std::string title;
    GetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, &back);
    GetPanelAttribute(panel, ATTR_TITLE_COLOR, &fore);
    GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &charset);
    GetPanelAttribute(panel, ATTR_TITLE, &title);
    EXPECT_EQ(back, 0x0000FF);
    EXPECT_EQ(fore, 0xFFFFFF);
    EXPECT_EQ(charset, characterSetId(lang));
    EXPECT_EQ(title, "Titel");
  }
}

class LanguageMenu : public SprachUi {
protected:
  void SetUp() override {
    SprachUi::SetUp();
    panel = NewPanel(0, "main", 0, 0, 300, 400);
    bar = NewMenuBar(panel);
    menu = NewMenu(bar, "Optionen", -1);
    langItem = NewMenuItem(bar, menu, "Sprache", -1, 0, nullptr, nullptr);
    sprachInstallMenu();
  }
  int init(int lang = -1) { return sprachInit(lang, panel, langItem, countRefresh, dir.path()); }
  std::vector<int> subItems() {
    int sub = itemInt(bar, langItem, ATTR_SUBMENU_ID);
    return qxui::findMenuBar(bar)->node(sub)->children;
  }
  int panel = 0, bar = 0, menu = 0, langItem = 0;
};

TEST_F(LanguageMenu, OffersTheInstalledLanguagesAndSwitches) {
  ASSERT_EQ(init(), 0);
  EXPECT_EQ(sprachMenubar(), bar);
  const auto items = subItems();
  ASSERT_EQ(items, (std::vector<int>{sprachMenuItem(kLangGerman), sprachMenuItem(kLangEnglish),
                                     sprachMenuItem(kLangRussian)}));
  EXPECT_EQ(sprachMenuItem(kLangFrench), 0);
  std::string constant;
  GetMenuBarAttribute(bar, items[2], ATTR_CONSTANT_NAME, &constant);
  EXPECT_EQ(constant, "RU");
  EXPECT_EQ(itemName(bar, langItem), "Sprache");
  EXPECT_EQ(itemName(bar, items[0]), "Wert"); // word 3
  EXPECT_EQ(itemName(bar, items[2]), "w967");
  EXPECT_EQ(itemInt(bar, items[0], ATTR_CHECKED), 1);
  EXPECT_EQ(itemInt(bar, items[1], ATTR_CHECKED), 0);

  ui.chooseMenuItem(bar, items[2]);
  EXPECT_EQ(GetLanguageId(), kLangRussian);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(itemInt(bar, items[0], ATTR_CHECKED), 0);
  EXPECT_EQ(itemInt(bar, items[2], ATTR_CHECKED), 1);
  EXPECT_EQ(itemInt(bar, 0, ATTR_MENU_BAR_CHARSET), 204);

  // A language whose file vanished: the check mark stays with the language in use.
  std::filesystem::remove(dir.path() / "Language/LangENGLISH.txt");
  ui.chooseMenuItem(bar, items[1]);
  EXPECT_EQ(GetLanguageId(), kLangRussian);
  EXPECT_EQ(itemInt(bar, items[1], ATTR_CHECKED), 0);
  EXPECT_EQ(itemInt(bar, items[2], ATTR_CHECKED), 1);

  ui.chooseMenuItem(bar, items[0]);
  EXPECT_EQ(GetLanguageId(), kLangGerman);
  EXPECT_EQ(itemInt(bar, 0, ATTR_MENU_BAR_CHARSET), -1);
}

TEST_F(LanguageMenu, ShowsTheProgramsOwnFlags) {
  ASSERT_EQ(init(kLangFrench), 0); // no French file: the fallback, English
  const int flag = itemInt(bar, langItem, ATTR_ITEM_BITMAP);
  ASSERT_GT(flag, 0);
  EXPECT_EQ(flag, sprachFlagOf(kLangEnglish));
  EXPECT_NE(flag, sprachFlagOf(kLangGerman));
  int width = 0, height = 0;
  ASSERT_EQ(GetBitmapInfo(flag, &width, &height), 0);
  EXPECT_EQ(width * 100 + height, 1611);
  EXPECT_EQ(itemInt(bar, itemAttr<int>(bar, langItem, ATTR_SUBMENU_ID), ATTR_SHOW_IMAGES), 1);
}

TEST_F(LanguageMenu, ShowsFlagsOnlyWhenAllExist) {
  std::vector<int> discarded;
  sprachSetFlagFactory({[](int lang) { return 100 + lang; }, [&](int b) { discarded.push_back(b); }});
  dir.language("LangSWEDISH.txt", "sv");
  ASSERT_EQ(init(kLangGerman), 0);
  EXPECT_EQ(itemInt(bar, sprachMenuItem(kLangRussian), ATTR_ITEM_BITMAP), 100 + kLangRussian);
  EXPECT_EQ(itemInt(bar, langItem, ATTR_ITEM_BITMAP), 100 + kLangGerman);
  ui.chooseMenuItem(bar, sprachMenuItem(kLangSwedish));
  EXPECT_EQ(itemInt(bar, langItem, ATTR_ITEM_BITMAP), 100 + kLangSwedish);
  sprachSetLangId(22); // outside the eight: English's flag
  EXPECT_EQ(itemInt(bar, langItem, ATTR_ITEM_BITMAP), 100 + kLangEnglish);
  EXPECT_TRUE(discarded.empty());

  // The Dutch flag cannot be made: none is used, and the menu still works.
  sprachSetFlagFactory(
      {[](int lang) { return lang == kLangDutch ? -1 : 200 + lang; }, [&](int b) { discarded.push_back(b); }});
  CreateLanguageBitmaps();
  EXPECT_EQ(GetSelectedImageId(), 0);
  EXPECT_EQ(discarded.size(), 8u + 5u); // the old eight, then the five made before Dutch
  EXPECT_EQ(sprachFlagOf(kLangGerman), 0);
}

TEST_F(SprachUi, ListControlHoldsTheInstalledLanguages) {
  dir.language("LangSWEDISH.txt", "sv");
  ASSERT_EQ(sprachInit(kLangGerman, -1, 0, nullptr, dir.path()), 0);
  const int panel = NewPanel(0, "settings", 0, 0, 100, 100);
  const int ring = NewCtrl(panel, CTRL_RING, "", 10, 10);
  InsertListItem(panel, ring, -1, "old", 1);
  ASSERT_EQ(sprachBuildListControl(panel, ring, dir.path()), 0);
  int count = 0;
  GetNumListItems(panel, ring, &count);
  std::vector<std::string> labels;
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    std::string l;
    int v = 0;
    GetLabelFromIndex(panel, ring, i, &l);
    GetValueFromIndex(panel, ring, i, &v);
    labels.push_back(l);
    values.push_back(v);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Wert", "An", "w967", "Quit"})); // words 3, 4, 967, 9
  EXPECT_EQ(values, (std::vector<int>{kLangGerman, kLangEnglish, kLangRussian, kLangSwedish}));
}

class HelpMenu : public SprachUi {
protected:
  void SetUp() override {
    SprachUi::SetUp();
    hlpSetProgramFolder(dir.path());
    hlpSetOpener([this](const std::string &t) {
      opened.push_back(t);
      return 0;
    });
    panel = NewPanel(0, "main", 0, 0, 300, 400);
    bar = NewMenuBar(panel);
    NewMenu(bar, "Datei", -1);
  }
  void TearDown() override {
    hlpCloseWindows();
    hlpSetOpener({});
    hlpSetProgramFolder({});
    SprachUi::TearDown();
  }
  int panel = 0, bar = 0;
  std::vector<std::string> opened;
};

TEST_F(HelpMenu, BuildsTranslatesAndOpens) {
  dir.write("Doku/Help_GERMAN/index.html", "<html></html>");
  ASSERT_EQ(hlpInit(panel), 0);
  EXPECT_EQ(qxui::findMenuBar(bar)->menus.back(), M_HELP);
  EXPECT_EQ(itemName(bar, M_HELP), "Hilfe");
  EXPECT_EQ(itemName(bar, M_HELP_INFO), "Programm Info");
  EXPECT_EQ(itemInt(bar, M_HELP_HOME, ATTR_DIMMED), 1); // no address known

  ASSERT_EQ(sprachInit(kLangGerman, -1, 0, nullptr, dir.path()), 0);
  hlpSprachRefresh();
  EXPECT_EQ(itemName(bar, M_HELP), "w29");
  EXPECT_EQ(itemName(bar, M_HELP_START), "__w31"); // the menu's items get mnemonics
  EXPECT_EQ(itemName(bar, M_HELP_INFO), "w__428");
  EXPECT_EQ(itemName(bar, M_HELP_HOME), "__Homepage");

  ui.chooseMenuItem(bar, M_HELP_START);
  EXPECT_EQ(opened, std::vector<std::string>{(dir.path() / "Doku/Help_GERMAN/index.html").string()});

  dir.write("Doku/homepage.txt", "https://example.org\r\n");
  hlpInit(NewPanel(0, "second", 0, 0, 10, 10)); // no menu bar: the build fails
  const int p2 = NewPanel(0, "third", 0, 0, 10, 10);
  const int bar2 = NewMenuBar(p2);
  ASSERT_EQ(hlpInit(p2), 0);
  EXPECT_EQ(itemInt(bar2, M_HELP_HOME, ATTR_DIMMED), 0);
}

// Help > Contents without a browser that opens it: the user is told so, and where the page is.
TEST_F(HelpMenu, ContentsThatNoBrowserOpensAreReported) {
  dir.write("Doku/Help_GERMAN/index.html", "<html></html>");
  ASSERT_EQ(hlpInit(panel), 0);
  hlpSetOpener([](const std::string &) { return -17; });
  ui.script().answerMessage();
  ui.chooseMenuItem(bar, M_HELP_START);
  EXPECT_TRUE(ui.script().empty()) << "no message";
  bool told = false;
  for (const auto &e : ui.log())
    told = told || (e.kind == qxui::test::LogEntry::Kind::Popup && e.text.rfind("MessagePopup", 0) == 0 &&
                    e.text.find("index.html") != std::string::npos);
  EXPECT_TRUE(told);
}

TEST_F(HelpMenu, TextPopupAppearsAtTheMouse) {
  ui.setMouse(0, 120, 80);
  const int p = hlpTextpopup("Hilfe zum Feld");
  ASSERT_GT(p, 0);
  int top = 0, left = 0, visible = 0;
  GetPanelAttribute(p, ATTR_TOP, &top);
  GetPanelAttribute(p, ATTR_LEFT, &left);
  GetPanelAttribute(p, ATTR_VISIBLE, &visible);
  EXPECT_EQ(top, 80);
  EXPECT_EQ(left, 120);
  EXPECT_EQ(visible, 1);
  ui.setMouse(0, 10, 20);
  EXPECT_EQ(hlpTextpopup("second"), p); // one popup, moved
  GetPanelAttribute(p, ATTR_TOP, &top);
  EXPECT_EQ(top, 20);
  ui.panelEvent(p, EVENT_LEFT_CLICK);
  GetPanelAttribute(p, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
}

} // namespace

namespace {

// Reads an XPM text back: the colour of every pixel as "#RRGGBB" or "None".
struct Xpm {
  int width = 0, height = 0;
  std::vector<std::string> rows;
  std::map<char, std::string> colours;
  std::string at(int x, int y) const { return colours.at(rows.at(static_cast<size_t>(y)).at(static_cast<size_t>(x))); }
};

Xpm readXpm(const std::string &text) {
  std::vector<std::string> quoted;
  for (size_t p = text.find('"'); p != std::string::npos; p = text.find('"', text.find('"', p + 1) + 1))
    quoted.push_back(text.substr(p + 1, text.find('"', p + 1) - p - 1));
  Xpm x;
  int ncolours = 0, cpp = 0;
  std::sscanf(quoted.at(0).c_str(), "%d %d %d %d", &x.width, &x.height, &ncolours, &cpp);
  EXPECT_EQ(cpp, 1);
  for (int i = 1; i <= ncolours; ++i)
    x.colours[quoted.at(static_cast<size_t>(i))[0]] = quoted[static_cast<size_t>(i)].substr(4);
  x.rows.assign(quoted.begin() + 1 + ncolours, quoted.end());
  return x;
}

TEST(Flags, AreSmallXpmPicturesOfEachLanguage) {
  for (const auto &lang : kLanguages) {
    const Xpm x = readXpm(sprachFlagXpm(lang.id));
    EXPECT_EQ(x.width, 16);
    EXPECT_EQ(x.height, 11);
    ASSERT_EQ(x.rows.size(), 11u) << lang.id;
    for (const auto &r : x.rows)
      EXPECT_EQ(r.size(), 16u);
  }
  EXPECT_EQ(readXpm(sprachFlagXpm(kLangGerman)).at(0, 0), "#000000");
  EXPECT_EQ(readXpm(sprachFlagXpm(kLangGerman)).at(15, 10), "#FFCE00");
  EXPECT_EQ(readXpm(sprachFlagXpm(kLangFrench)).at(0, 10), "#0055A4");
  EXPECT_EQ(readXpm(sprachFlagXpm(kLangSwedish)).at(6, 5), "#FECC00");
  EXPECT_EQ(readXpm(sprachFlagXpm(kLangSwedish)).at(0, 0), "#006AA7");
  EXPECT_EQ(sprachFlagXpm(22), sprachFlagXpm(kLangEnglish));
  EXPECT_NE(sprachFlagXpm(kLangRussian), sprachFlagXpm(kLangDutch));

  const Xpm icon = readXpm(errIconXpm());
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.at(0, 0), "None");
  EXPECT_EQ(icon.at(16, 16), "#FFFFFF");
  EXPECT_EQ(icon.at(16, 4), "#CC0000");
}

} // namespace
