// A panel's look as one line, to compare a page after a run of samples with the page built
// afresh for the last of them.
#pragma once

#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <sstream>
#include <string>

namespace qxmtest {

// Every live control's id with its visibility.
inline std::string shownControls(int panel) {
  std::ostringstream o;
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  for (const qxui::Control &c : p->controls)
    if (c.live())
      o << c.id << ":" << ((c.flags & qxui::CF_VISIBLE) ? 1 : 0) << " ";
  return o.str();
}

// Every live control's id with its visibility and dimming, a shown control's decimals.
inline std::string controlsLook(int panel) {
  std::ostringstream o;
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  for (const qxui::Control &c : p->controls)
    if (c.live()) {
      int decimals = -1;
      if (!(c.flags & qxui::CF_VISIBLE) || GetCtrlAttribute(panel, c.id, ATTR_PRECISION, &decimals) < 0)
        decimals = -1;
      o << c.id << ":" << ((c.flags & qxui::CF_VISIBLE) ? 1 : 0) << ((c.flags & qxui::CF_DIMMED) ? 1 : 0) << "."
        << decimals << " ";
    }
  return o.str();
}

} // namespace qxmtest
