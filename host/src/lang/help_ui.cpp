// The help menu and help text popups.
#include "qxm/host/help_ui.h"

#include "qxm/core/lang.h"
#include "qxm/core/words.h"
#include "qxm/host/help.h"
#include "qxm/host/sprach.h"
#include "qxm/host/sprach_ui.h"
#include "qxm/host/startup.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/events.h"
#include "qxm/ui/styles.h"
#include "qxm/sys/paths.h"
#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include "qxm/ui/ui.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

using namespace qxm::core;

namespace qxm::host {

int M_HELP = -1, M_HELP_START = -1, M_HELP_INFO = -1, M_HELP_HOME = -1;

namespace {

struct HelpUi {
  int panel = -1;
  int popup = -1;
  int popupText = -1;
};

HelpUi &hu() {
  static HelpUi s;
  return s;
}

const LanguageEntry kHelpMenuTable[] = {
    {kLangMenu | kLangMnemonics, LW(29), &M_HELP, -1, 0},
    {kLangMenuItem, LW(31), &M_HELP_START, -1, 0},
    {kLangMenuItem, LW(428), &M_HELP_INFO, -1, 0},
};

int closePopup(int panel, int event, void *, int, int) {
  if (event == EVENT_LEFT_CLICK || event == EVENT_RIGHT_CLICK || event == EVENT_LOST_FOCUS || event == EVENT_CLOSE)
    HidePanel(panel);
  return 0;
}

int closePopupCtrl(int panel, int, int event, void *, int, int) {
  closePopup(panel, event, nullptr, 0, 0);
  return 0;
}

} // namespace

int hlpInit(int panel) {
  hu().panel = panel;
  const int bar = GetPanelMenuBar(panel);
  struct Item {
    int *id;
    const char *text;
    const char *constant;
    MenuCallbackPtr command;
  } const items[] = {
      {&M_HELP_START, "Inhalt", "AUFG", m_Inhalt},
      {&M_HELP_INFO, "Programm Info", "AUFG", m_ProgrammInfo},
      {&M_HELP_HOME, "Homepage", "HOME", m_Homepage},
  };
  int rc = M_HELP = NewMenu(bar, "Hilfe", -1);
  if (rc >= 0)
    rc = SetMenuBarAttribute(bar, M_HELP, ATTR_CONSTANT_NAME, "HELP");
  for (const Item &it : items) {
    if (rc < 0)
      return rc;
    rc = *it.id = NewMenuItem(bar, M_HELP, it.text, -1, 0, it.command, nullptr);
    if (rc >= 0)
      rc = SetMenuBarAttribute(bar, *it.id, ATTR_CONSTANT_NAME, it.constant);
  }
  if (rc >= 0)
    rc = SetMenuBarAttribute(bar, M_HELP_HOME, ATTR_DIMMED, hlpHomepage().empty() ? 1 : 0);
  return rc < 0 ? rc : 0;
}

void hlpCloseWindows() {
  if (hu().popup >= 0)
    DiscardPanel(hu().popup);
  hu().popup = hu().popupText = -1;
}

// Help pages open in the desktop's own viewer: nothing to release here.
void hlpClose() {}

void hlpSprachRefresh() {
  if (hu().panel >= 0)
    sprachUpdatePanel(hu().panel, kHelpMenuTable, static_cast<int>(std::size(kHelpMenuTable)));
}

void GetMouseXY(int *x, int *y) {
  int panel = 0, left = 0, right = 0, keys = 0;
  GetGlobalMouseState(&panel, x, y, &left, &right, &keys);
}

namespace {

constexpr const char *kPopupFont = "QxmHelpPopupFont";
constexpr int kPopupMargin = 6, kPopupTextWidth = 420;

// The text broken at blanks into lines of at most kPopupTextWidth pixels in the popup's
// font (a word longer than that keeps a line of its own).
std::string wrapPopupText(const std::string &text) {
  std::string out, line, word;
  auto width = [](const std::string &s) {
    int h = 0, w = 0;
    GetTextDisplaySize(s.c_str(), kPopupFont, &h, &w);
    return w;
  };
  auto flushWord = [&] {
    if (word.empty())
      return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && width(candidate) > kPopupTextWidth) {
      out += line + "\n";
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ' || ch == '\n') {
      flushWord();
      if (ch == '\n') {
        out += line + "\n";
        line.clear();
      }
    } else if (ch != '\r') {
      word += ch;
    }
  }
  flushWord();
  return out + line;
}

} // namespace

int hlpTextpopup(const char *text) {
  if (!text)
    text = "";
  int x = 0, y = 0;
  GetMouseXY(&x, &y);
  if (hu().popup < 0) {
    // A click on the popup or its text closes it; it moves to the mouse each time it shows.
    static const builder::CheckedPanel description(
        builder::PanelSpec{
            "HELPPOPUP",
            &builder::dialogFrame(),
            "",
            0,
            0,
            60,
            300,
            {{ATTR_TITLEBAR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, builder::CallbackRef{"closePopup"}}},
            {{&hu().popupText,
              "TEXT",
              CTRL_TEXT_MSG,
              "",
              kPopupMargin,
              kPopupMargin,
              {{ATTR_CALLBACK_FUNCTION_POINTER, builder::CallbackRef{"closePopupCtrl"}}}}},
            {},
            {}},
        {{"closePopup", nullptr, closePopup}, {"closePopupCtrl", closePopupCtrl}});
    const int p = builder::buildPanel(description, 0);
    if (p < 0)
      return p;
    hu().popup = p;
  }
  const int p = hu().popup;
  // Bold dialog font; the popup takes the size of its text, broken into lines.
  CreateMetaFont(kPopupFont, "", 13, 1, 0, 0, 0);
  const std::string wrapped = wrapPopupText(text);
  int h = 0, w = 0;
  GetTextDisplaySize(wrapped.c_str(), kPopupFont, &h, &w);
  SetPanelAttribute(p, ATTR_TOP, y);
  SetPanelAttribute(p, ATTR_LEFT, x);
  SetPanelAttribute(p, ATTR_WIDTH, std::max(60, w + 2 * kPopupMargin + 4));
  SetPanelAttribute(p, ATTR_HEIGHT, std::max(20, h + 2 * kPopupMargin));
  SetCtrlAttribute(p, hu().popupText, ATTR_TEXT_FONT, kPopupFont);
  SetCtrlVal(p, hu().popupText, wrapped.c_str());
  SetCharacterSet(p, hu().popupText);
  DisplayPanel(p);
  return p;
}

int hlpTextpopupPanel() { return hu().popup; }

namespace {
// Without a browser that opens the help the user is told so, and where its page lies.
void tellHelpNotShown(int word, const std::string &where) {
  const char *title = sprachGetWord(LW(29));
  const char *text = sprachGetWord(word);
  MessagePopup(title && *title ? title : "Hilfe",
               (std::string(text && *text ? text
                                          : "Die Hilfe konnte in keinem Browser ge\xF6"
                                            "ffnet werden:") +
                "\n" + where)
                   .c_str());
}
} // namespace

void m_Inhalt(int, int, void *, int) {
  if (hlpShowContents() >= 0)
    return;
  tellHelpNotShown(LW(2410), (qxm::sys::programFolder() / hlpFileName() / "index.html").string());
}

int hlpShowTopic(int contextId) {
  std::filesystem::path page;
  const int r = hlpDisplayWatched(contextId, &page);
  if (r < 0)
    tellHelpNotShown(LW(2931), page.string());
  return r;
}
void m_ProgrammInfo(int, int, void *, int) { ProgrammInfo(); }
void m_Homepage(int, int, void *, int) { hlpOpenHomepage(); }

} // namespace qxm::host
