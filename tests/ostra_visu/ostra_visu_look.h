// A panel's whole look as text, to compare a page after a run of steps with the page built
// afresh and shown once.
#pragma once

#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <sstream>
#include <string>

namespace ostratest {

// Every live control: its visibility and dimming, and for a shown one its value (bit for bit),
// text, label, character set and precision (a hidden control keeps whatever an earlier sample
// left in it, which nobody sees).
inline std::string panelLook(int panel) {
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  std::ostringstream o;
  o << std::hexfloat;
  for (const qxui::Control &c : p->controls) {
    if (!c.live())
      continue;
    if (!(c.flags & qxui::CF_VISIBLE)) {
      o << c.id << ": hidden " << c.flags << "\n";
      continue;
    }
    int charset = -1, precision = -1;
    GetCtrlAttribute(panel, c.id, ATTR_TEXT_CHARSET, &charset);
    GetCtrlAttribute(panel, c.id, ATTR_PRECISION, &precision);
    o << c.id << ":" << c.number << " '" << c.text << "' '" << c.label << "' " << c.flags << " " << charset << "."
      << precision << "\n";
  }
  return o.str();
}

} // namespace ostratest
