// The routines every configuration page shares.
#include "qxm/ostra/pages/page.h"

#include <qxm/framework/help.h>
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

int pageHelp(int event, int eventData1, int eventData2, int control, std::span<int *const> rings, int ringTopic,
             std::span<const family_pages::HelpTopic> topics) {
  for (int *ring : rings)
    if (control > 0 && control == *ring)
      return framework::HelpEvent(event, eventData1, eventData2, ringTopic);
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

} // namespace qxm::ostra
