// The error panel: what ShowError puts on it, its buttons and its fixed size.
#include "qxm/host/err.h"
#include "qxm/host/err_panel.h"
#include "qxm/host/help.h"
#include "qxm/host/sprach.h"

#include "../host_lang/lang_folder.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/events.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qxm::host;
using qxm::test::ProgramFolder;

namespace {

class ErrorPanel : public testing::Test {
protected:
  void SetUp() override {
    errReset();
    errSetReport([](int, const std::string &) {});
    sprachSetMenuHooks({});
    sprachSetSystemLanguage([] { return qxm::core::kLangGerman; });
    std::string words;
    for (int n = 1; n <= 100; ++n)
      words += n == 29 ? "Hilfe\r\n" : n == 35 ? "Fehler\r\n" : n == 97 ? "Datei existiert nicht\r\n" : "w\r\n";
    dir.write("Language/LangGERMAN.txt", words);
    dir.names("IDLA_X\r\n");
    ASSERT_EQ(sprachInit(-1, -1, 0, nullptr, dir.path()), 0);
    parent = NewPanel(0, "main", 0, 0, 600, 800);
    panel = errInit(parent);
    ASSERT_GT(panel, 0);
    hlpSetProgramFolder(dir.path());
    hlpSetOpener([this](const std::string &t) {
      opened.push_back(t);
      return 0;
    });
  }
  void TearDown() override {
    errSetHelpEvent({});
    errClose();
    errReset();
    errSetReport({});
    hlpSetOpener({});
    hlpSetProgramFolder({});
    sprachClose();
    sprachSetSystemLanguage({});
    for (const std::string &f : ui.failures())
      ADD_FAILURE() << "UI failure: " << f;
  }
  std::string title() {
    std::string t;
    GetPanelAttribute(panel, ATTR_TITLE, &t);
    return t;
  }
  std::string text() {
    std::string t;
    GetCtrlVal(panel, ERROR_TEXTBOX, &t);
    return t;
  }
  int visible() {
    int v = 0;
    GetPanelAttribute(panel, ATTR_VISIBLE, &v);
    return v;
  }

  qxui::test::Driver ui;
  ProgramFolder dir;
  int parent = 0, panel = 0;
  std::vector<std::string> opened;
};

TEST_F(ErrorPanel, ShowsTheLanguagePopupAndOpensItsHelp) {
  EXPECT_EQ(visible(), 0);
  errInstallSprachPopup(sprachErrorPopup);
  errorSaveMessage("x.txt");
  ShowError(-26);
  EXPECT_EQ(visible(), 1);
  // At its designed place in the work area it belongs to: top 24, left 3.
  int top = 0, left = 0;
  GetPanelAttribute(panel, ATTR_TOP, &top);
  GetPanelAttribute(panel, ATTR_LEFT, &left);
  EXPECT_EQ(top, 24);
  EXPECT_EQ(left, 3);
  EXPECT_EQ(title(), "Fehler");
  EXPECT_EQ(text(), "Datei existiert nicht:\r\nx.txt\n");
  std::string help;
  GetCtrlAttribute(panel, ERROR_HELP, ATTR_LABEL_TEXT, &help);
  EXPECT_EQ(help, "Hilfe");
  int back = 0;
  GetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, &back);
  EXPECT_EQ(back, 0x0000FF);

  // Without help mode the button opens the error's topic.
  dir.write("Doku/Help_GERMAN/1027.html", "<html></html>");
  ui.commit(panel, ERROR_HELP);
  EXPECT_EQ(opened, std::vector<std::string>{(dir.path() / "Doku/Help_GERMAN/1027.html").string()});

  // With help mode: every event goes there first; a commit it does not take is a right click.
  std::vector<std::string> help_events;
  errSetHelpEvent([&](int event, int, int, int id) {
    help_events.push_back(std::to_string(event) + ":" + std::to_string(id));
    return 0;
  });
  ui.commit(panel, ERROR_HELP);
  EXPECT_EQ(help_events, (std::vector<std::string>{"1:1027", "5:1027"}));
  errSetHelpEvent({});

  ui.commit(panel, ERROR_QUIT);
  EXPECT_EQ(visible(), 0);
}

// With the program's own words: a refused login says that the access rights are missing (not
// the pages' "access rights" heading alone), and the box's help opens the topic on them.
TEST_F(ErrorPanel, ARefusalSaysTheRightsAreMissingAndItsHelpOpensTheirTopic) {
  const std::filesystem::path data = std::filesystem::path(QXM_SOURCE_DIR) / "data";
  sprachClose();
  sprachSetSystemLanguage([] { return qxm::core::kLangEnglish; });
  ASSERT_EQ(sprachInit(-1, -1, 0, nullptr, data), 0);
  hlpSetProgramFolder(data);
  errInstallSprachPopup(sprachErrorPopup);
  ShowError(-46);
  EXPECT_EQ(visible(), 1);
  EXPECT_EQ(title(), "Error");
  EXPECT_EQ(text().rfind("No access rights", 0), 0u) << text();
  ui.commit(panel, ERROR_HELP);
  EXPECT_EQ(opened, std::vector<std::string>{(data / "Doku/Help_ENGLISH/1031.html").string()});

  // With no browser to show it, the help says so and names its page.
  hlpSetOpener([](const std::string &) { return -19; });
  ui.script().answerMessage();
  ui.commit(panel, ERROR_HELP);
  std::string told;
  for (const auto &entry : ui.log())
    if (entry.text.rfind("MessagePopup", 0) == 0)
      told = entry.text;
  EXPECT_NE(told.find("No browser could be opened for the help"), std::string::npos) << told;
  EXPECT_NE(told.find("1031.html"), std::string::npos) << told;
}

TEST_F(ErrorPanel, ShowsCodesWithoutWordsWithTheirTextAndKeepsItsSize) {
  errInstallSprachPopup(sprachErrorPopup);
  ShowError(-33);
  EXPECT_EQ(title(), "Error");
  EXPECT_EQ(text(), "unbekannter Fehler : -33  \n");
  ShowError(-12); // the text box holds only the newest message
  EXPECT_EQ(text(), " Acknowledge \n");

  SetPanelAttribute(panel, ATTR_WIDTH, 100);
  ui.panelEvent(panel, EVENT_PANEL_SIZE);
  int width = 0, height = 0;
  GetPanelAttribute(panel, ATTR_WIDTH, &width);
  GetPanelAttribute(panel, ATTR_HEIGHT, &height);
  EXPECT_EQ(width, kErrPanelWidth);
  EXPECT_EQ(height, kErrPanelHeight);
}

TEST_F(ErrorPanel, CarriesItsIcon) {
  int ops = 0;
  GetCtrlAttribute(panel, ERROR_CANVAS, ATTR_NUM_CANVAS_OPS, &ops);
  EXPECT_EQ(ops, 1);
}

TEST_F(ErrorPanel, ClosingStopsShowing) {
  errClose();
  EXPECT_EQ(errPanel(), -1);
  ShowError(-26);                      // nowhere to show it: nothing happens
  EXPECT_EQ(errInit(-5), errInit(-5)); // a bad parent fails the same way each time
  EXPECT_LT(errInit(-5), 0);
}

} // namespace
