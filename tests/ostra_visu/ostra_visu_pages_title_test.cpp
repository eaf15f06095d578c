// A page titles its panel on every sample, but sets the title only when its makings changed or
// the panel no longer shows what it was given: after every step of a run the title looks
// exactly as that of a page built afresh and titled once.
#include "page.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

// The title bar as the panel holds it.
std::string titleLook(int panel) {
  std::string title;
  int back = -1, colour = -1, charset = -1;
  GetPanelAttribute(panel, ATTR_TITLE, &title);
  GetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, &back);
  GetPanelAttribute(panel, ATTR_TITLE_COLOR, &colour);
  GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &charset);
  std::ostringstream o;
  o << "'" << title << "' " << back << " " << colour << " " << charset;
  return o.str();
}

TEST_F(Core, PageTitlesFollowTheirMakingsAsAPageTitledOnceAfresh) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  struct Page {
    int type;
    const char *name;
    int word; // a word of the page's title
  } const pages[] = {{13, "analog (frame title)", 581}, {8, "digital (own title)", 585}, {3, "harmonics", 609}};
  struct Step {
    const char *change;
    std::function<void(int panel, int word)> apply;
  } const steps[] = {
      {"titled once", [](int, int) {}},
      {"the same again", [](int, int) {}},
      {"the page's word in another language", [](int, int word) { hostWords()[word] = "Other"; }},
      {"the device described anew", [&](int, int) { std::strcpy(r.p.texts.description, "Feeder 2"); }},
      {"a language of another character set", [](int, int) { qxm::framework::LanguageID = qxm::core::kLangRussian; }},
      {"the title set by other code", [](int panel, int) { SetPanelAttribute(panel, ATTR_TITLE, "elsewhere"); }},
      {"the title's colours changed by other code",
       [](int panel, int) {
         SetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, 0x123456);
         SetPanelAttribute(panel, ATTR_TITLE_COLOR, 0x654321);
       }},
      {"the title's character set changed by other code",
       [](int panel, int) { SetPanelAttribute(panel, ATTR_TITLE_CHARSET, 77); }},
      {"the language back", [](int, int) { qxm::framework::LanguageID = 0; }},
  };
  for (const Page &page : pages) {
    SCOPED_TRACE(page.name);
    std::strcpy(r.p.texts.description, "Feeder");
    qxm::framework::LanguageID = 0;
    hostWords()[page.word] = "Page";
    os::visuDisplayPanel(r, page.type);
    const os::VisuFunctions &fn = *os::visuPageOf(page.type)->fn;
    for (const Step &s : steps) {
      SCOPED_TRACE(s.change);
      s.apply(os::visuPanel(r, page.type), page.word);
      fn.updateTitle(r);
      const std::string late = titleLook(os::visuPanel(r, page.type));
      // The page built again on a panel that saw nothing before, titled once.
      os::visuDiscardPage(r, page.type, 0);
      os::visuDisplayPanel(r, page.type);
      ASSERT_GT(os::visuPanel(r, page.type), 0);
      fn.updateTitle(r);
      EXPECT_EQ(late, titleLook(os::visuPanel(r, page.type)));
    }
    os::visuDiscardPage(r, page.type, 0);
  }
  qxm::framework::LanguageID = 0;
}

// The digital page's own title joins its two words, each whole even at the longest a word can be.
TEST_F(Core, TheDigitalPageTitleJoinsBothWordsWhole) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  const std::string longest(99, 'w');
  for (const auto &[a, b] :
       {std::pair<std::string, std::string>{"Eingänge", "Ausgänge"}, {"", "B"}, {longest, longest}}) {
    SCOPED_TRACE(a + " / " + b);
    hostWords()[584] = a;
    hostWords()[585] = b;
    os::visuDisplayPanel(r, 8);
    os::visuPageOf(8)->fn->updateTitle(r);
    std::string title;
    GetPanelAttribute(os::visuPanel(r, 8), ATTR_TITLE, &title);
    EXPECT_NE(title.find(a + " / " + b), std::string::npos) << title;
    os::visuDiscardPage(r, 8, 0);
  }
}

} // namespace
} // namespace ostratest
