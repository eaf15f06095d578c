// What the visualisation pages' own functions share: closing, hiding and titling a page's
// panel, and the text of a unit code.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "vpage.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

namespace qxm::ostra {

namespace fw = qxm::framework;

void visuClosePage(DeviceConfig &r, const VisuPage &page, int closeHostWindow) {
  if (visuPanel(r, page.type) <= 0)
    return;
  visuDiscardPage(r, page.type, closeHostWindow);
  for (int tab : page.tabPanels)
    if (tab >= 0)
      r.panels[static_cast<std::size_t>(tab)] = -1;
}

void visuHidePage(const DeviceConfig &r, const VisuPage &page) {
  if (const int panel = visuPanel(r, page.type); panel > 0)
    HidePanel(panel);
}

void visuUpdatePageTitle(DeviceConfig &r, const VisuPage &page, int word) {
  const int panel = visuPanel(r, page.type);
  if (panel <= 0)
    return;
  char text[fw::kLanguageTextSize] = {};
  fw::cviGetLanguageString(word, text, sizeof text, -1, 0);
  vpageSetTitle(r, panel, text);
}

namespace {
std::string makeVisuUnitText(int unit) {
  if (fw::unitDescriptionWord(fw::unitBase(unit)) == 0)
    unit = 1;
  return fw::unitText(unit);
}
} // namespace

std::string visuUnitText(int unit) { return visuframe::cachedUnitText<makeVisuUnitText>(unit); }

} // namespace qxm::ostra
