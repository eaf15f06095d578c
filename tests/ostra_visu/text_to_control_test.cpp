// A text shown through TextToControl looks after every step as one set directly: the control is
// left only while it still holds what the last call gave it.
#include "fixture.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/visu.h>

#include <functional>
#include <string>

namespace ostratest {
namespace {

std::string lookOf(int panel, int control) {
  char t[128] = {};
  int charset = -1;
  GetCtrlVal(panel, control, t);
  GetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, &charset);
  return std::string(t) + " @" + std::to_string(charset);
}

using TextToControl = Core;

// Two controls go through the same steps; one is given its texts through TextToControl, the
// other through the direct call. A text box adds each text it is given.
TEST_F(TextToControl, TheControlLooksAsSetDirectlyAfterEveryChange) {
  const int language = qxm::framework::LanguageID;
  for (int style : {CTRL_TEXT_MSG, CTRL_STRING, CTRL_TEXT_BOX}) {
    SCOPED_TRACE(style);
    const int panel = NewPanel(0, "", 0, 0, 300, 200);
    const int shown = NewCtrl(panel, style, "", 10, 10), direct = NewCtrl(panel, style, "", 40, 10);
    std::string text = "kWh";
    struct Step {
      const char *change;
      std::function<void(int control)> apply;
    } const steps[] = {
        {"the first text", [](int) {}},
        {"the same text", [](int) {}},
        {"another text", [&](int) { text = "MWh"; }},
        {"overwritten by other code", [&](int c) { SetCtrlVal(panel, c, "x"); }},
        {"the same text after that", [](int) {}},
        {"a key typed", [&](int c) { ui.keyPress(panel, c, 'x'); }},
        {"its character set changed by other code", [&](int c) { SetCtrlAttribute(panel, c, ATTR_TEXT_CHARSET, 7); }},
        {"another language's character set", [&](int) { qxm::framework::LanguageID = qxm::core::kLangRussian; }},
        {"nothing after all that", [](int) {}},
        {"an empty text", [&](int) { text.clear(); }},
        {"the empty text again", [](int) {}},
    };
    for (const Step &s : steps) {
      SCOPED_TRACE(s.change);
      s.apply(shown);
      s.apply(direct);
      qxm::visu::TextToControl(panel, shown, text.c_str());
      qxm::framework::cviSetCtrlValue(panel, direct, text.c_str());
      EXPECT_EQ(lookOf(panel, shown), lookOf(panel, direct));
    }
    qxm::framework::LanguageID = language;
    DiscardPanel(panel);
  }
}

} // namespace
} // namespace ostratest
