// What the drivers' login, change-password and user-rights popups do alike around their own
// controls: their words, the rights boxes, the modal loop and the block's parameter texts.
#include "qxm/access_control/secure.h"

#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::access_control {

void setControlWords(int panel, std::initializer_list<ControlWord> words) {
  char text[framework::kLanguageTextSize];
  for (const ControlWord &w : words) {
    if (w.control <= 0 || !framework::cviGetLanguageString(w.word, text, sizeof text, -1, 0))
      continue;
    if (w.label)
      SetCtrlAttribute(panel, w.control, ATTR_LABEL_TEXT, text);
    else
      SetCtrlVal(panel, w.control, text);
  }
}

void setRightBoxes(int panel, const int *boxes, int count, unsigned mask) {
  for (int bit = 0; bit < count; ++bit)
    SetCtrlVal(panel, boxes[bit], static_cast<int>((mask >> bit) & 1u));
}

std::uint16_t rightsOfBoxes(int panel, const int *boxes, int count) {
  std::uint16_t mask = 0;
  for (int bit = 0; bit < count; ++bit) {
    int on = 0;
    GetCtrlVal(panel, boxes[bit], &on);
    if (on)
      mask = static_cast<std::uint16_t>(mask | (1u << bit));
  }
  return mask;
}

void runModalPopup(int panel) {
  InstallPopup(panel);
  int eventPanel = 0;
  int eventControl = 0;
  while (panel > 0 && IsPanelVisible(panel))
    GetUserEvent(1, &eventPanel, &eventControl);
}

void csecureParamText(int index, std::uint16_t protection, std::uint16_t on, std::uint16_t off,
                      std::uint16_t userRights, std::uint16_t rightsNoLogin, char *text, std::size_t capacity) {
  text[0] = '\0';
  switch (index) {
  case 0:
    if ((protection != on && protection != off) ||
        !framework::cviGetLanguageString(protection == on ? 57 : 58, text, capacity, -1, 0))
      std::snprintf(text, capacity, "---");
    break;
  case 1: std::snprintf(text, capacity, "%d", userRights); break;
  case 2: std::snprintf(text, capacity, "%d", rightsNoLogin); break;
  case 3:
  case 4:
  case 5: std::snprintf(text, capacity, "******"); break;
  default: break;
  }
}

} // namespace qxm::access_control
