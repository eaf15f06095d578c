// Steps the measured-value pages share.
#include "vpage.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra_clock/clock.h>
#include <qxm/ui/ui.h>

namespace qxm::ostra {

namespace fw = qxm::framework;

void vpageClose(DeviceConfig &r, int panelId, const int *timer, int closeHostWindow) {
  const int panel = r.panels[static_cast<std::size_t>(panelId)];
  if (panel <= 0)
    return;
  if (closeHostWindow)
    fw::cviCloseMdiParentWindow(devGeraeteID, panel);
  if (timer)
    SetCtrlAttribute(panel, *timer, ATTR_ENABLED, 0);
  DiscardPanel(panel);
  r.panels[static_cast<std::size_t>(panelId)] = -1;
}

void vpageHide(DeviceConfig &r, int panelId, const int *timer) {
  const int panel = r.panels[static_cast<std::size_t>(panelId)];
  if (panel <= 0)
    return;
  HidePanel(panel);
  vpageClose(r, panelId, timer, 1);
}

void vpageTitle(DeviceConfig &r, int panelId, const std::string &page) {
  const int panel = r.panels[static_cast<std::size_t>(panelId)];
  if (panel > 0)
    fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetCurrentDeviceAddr(r), panel, r.p.texts.description, page.c_str());
}

std::string vpageWord(int word) {
  char text[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word, text, sizeof text, -1, 0))
    return {};
  return text;
}

void vpageStamp(int panel, int dateControl, int timeControl, std::uint32_t stamp, int fourDigitYear) {
  ostra_clock::cclockTimeStampToControl(panel, dateControl, timeControl, stamp, fourDigitYear);
}

const char *vpageUnitText(UnitClass c, int prefixIndex) {
  static constexpr const char *kTexts[5][7] = {
      {"V", "kV", "MV", "", "", "", ""},
      {"A", "kA", "MA", "", "", "", ""},
      {"W", "kW", "MW", "GW", "TW", "PW", "EW"},
      {"Var", "kVar", "MVar", "GVar", "TVar", "PVar", "EVar"},
      {"VA", "kVA", "MVA", "GVA", "TVA", "PVA", "EVA"},
  };
  if (prefixIndex < 0 || prefixIndex > 6)
    return "";
  return kTexts[static_cast<int>(c)][prefixIndex];
}

} // namespace qxm::ostra
