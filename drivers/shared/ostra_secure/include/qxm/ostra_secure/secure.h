#pragma once
// Security routines several drivers share. Each driver carries its own login popups whose
// controls have the same names, so the control ids are passed in.
#include <cstddef>

namespace qxm::ostra_secure {

// 0 for a negative handle, else the panel's visible attribute.
int IsPanelVisible(int panel);
// 1 for a character other than '0'-'9', 'A'-'Z', 'a'-'z' and blank.
int SonderZeichen(int character);

// The controls of a popup that carry its help topic (ids of 0 are ignored).
struct HelpControls {
  const int *controls;
  std::size_t count;
};
// The login popup's help topic 1609 on its controls (user, password, OK, Cancel); 0 elsewhere.
int csecureHelpCPW(int event, int eventData1, int eventData2, int control, const HelpControls &ids);
// The change-password popup's help topic 1610 on its controls; 0 elsewhere.
int csecureHelpCEDITPW(int event, int eventData1, int eventData2, int control, const HelpControls &ids);
// Help topic helpId when control is one of ids, else 0.
int helpOnControls(int event, int eventData1, int eventData2, int control, const HelpControls &ids, int helpId);
// The calibration popup has no help topics.
int ctrimHelp(int event, int eventData1, int eventData2, int control);
// A record gets its default security block through the driver's own defaults routine.
void csecureSetDefaultData(void *record, void (*setDefaultValue)(void *record));

} // namespace qxm::ostra_secure
