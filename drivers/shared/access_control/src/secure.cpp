#include "qxm/access_control/secure.h"

#include <qxm/family_pages/help_topics.h>
#include <qxm/ui/ui.h>

namespace qxm::access_control {

int IsPanelVisible(int panel) {
  if (panel < 0)
    return 0;
  int visible = 0;
  if (GetPanelAttribute(panel, ATTR_VISIBLE, &visible) < 0)
    return 0;
  return visible ? 1 : 0;
}

int SonderZeichen(int c) {
  const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
  return plain ? 0 : 1;
}

int helpOnControls(int event, int eventData1, int eventData2, int control, const HelpControls &ids, int helpId) {
  return family_pages::helpForListed(event, eventData1, eventData2, control, {ids.controls, ids.count}, helpId);
}

int csecureHelpCPW(int event, int eventData1, int eventData2, int control, const HelpControls &ids) {
  return helpOnControls(event, eventData1, eventData2, control, ids, 1609);
}

int csecureHelpCEDITPW(int event, int eventData1, int eventData2, int control, const HelpControls &ids) {
  return helpOnControls(event, eventData1, eventData2, control, ids, 1610);
}

int csecureHelpCUSER(int event, int eventData1, int eventData2, int control, const RightsHelpControls &ids) {
  const struct {
    const HelpControls &ids;
    int topic;
  } topics[] = {{ids.saving, 1611}, {ids.protection, 1612}, {ids.account, 1613}, {ids.rights, 1615}};
  for (const auto &t : topics)
    if (const int rc = helpOnControls(event, eventData1, eventData2, control, t.ids, t.topic))
      return rc;
  return 0;
}

int ctrimHelp(int, int, int, int) { return 0; }

void csecureSetDefaultData(void *record, void (*setDefaultValue)(void *record)) {
  if (record && setDefaultValue)
    setDefaultValue(record);
}

} // namespace qxm::access_control
