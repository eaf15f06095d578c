// The routines every configuration page shares.
#include "qxm/ostra/pages/page.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

namespace qxm::ostra {

void pageSetCaptions(int panel, std::initializer_list<PageCaption> captions) {
  for (const PageCaption &c : captions)
    framework::cviSetLangIdCtrlValue(panel, *c.control, c.word, c.lineLen, 0);
}

void pageShowWords(int panel, std::initializer_list<PageCaption> captions) {
  char text[framework::kLanguageTextSize];
  for (const PageCaption &c : captions)
    if (framework::cviGetLanguageString(c.word, text, c.lineLen, 0))
      SetCtrlVal(panel, *c.control, text);
}

} // namespace qxm::ostra
