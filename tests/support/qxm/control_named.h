#pragma once
// A control of a panel by its constant name, for tests that find controls as the panel's
// description names them (their ids are the plug-in's, not known to the test).
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <string>

namespace qxm::test {

// The live control of the panel with that constant name; 0 when there is none, or no panel.
inline int ctrlNamed(int panel, const std::string &name) {
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return 0;
  for (const qxui::Control &c : p->controls) {
    char n[64] = {};
    if (c.live() && GetCtrlAttribute(panel, c.id, ATTR_CONSTANT_NAME, n) >= 0 && name == n)
      return c.id;
  }
  return 0;
}

} // namespace qxm::test
