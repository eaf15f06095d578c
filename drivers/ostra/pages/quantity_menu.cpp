// The quantity popup menu of the limit page (and the register maps).
#include "qxm/ostra/core/page/quantity_menu.h"

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/core/page/cdevinfo.h"
#include "qxm/ostra/core/page/cmean.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra_meas/meastype.h>

#include <string>

#include "qxm/ui/ui.h"

namespace qxm::ostra {
namespace fw = qxm::framework;

void QuantityMenu::clear() {
  menuBar = menu = noneItem = -1;
  entry.fill(-1);
  submenu.fill(-1);
  for (auto &ids : items)
    ids.fill(-1);
}

void quantityMenuDiscard(QuantityMenu &m) {
  if (m.menuBar > 0)
    DiscardMenuBar(m.menuBar);
  m.clear();
}

namespace {

// The indexes a group offers: group 1 without 49-54 (55 only with IMS), the others all.
int lastIndex(const QuantityMenuGroup &g, bool ims) {
  if (g.group == 1)
    return ims ? 55 : 48;
  return g.count - 1;
}
bool offered(const QuantityMenuGroup &g, int index) { return g.group != 1 || index <= 48 || index == 55; }

} // namespace

int quantityMenuInit(const DeviceConfig &r, QuantityMenu &m) {
  quantityMenuDiscard(m);
  const bool means = cmeanAlmostOneIsValid(r) != 0;
  const bool ims = cdevinfoHasIms(r) != 0;
  const MeasConfig config = ostraMeasConfig(r);

  int result = NewMenuBar(0);
  if (result < 0)
    return result;
  m.menuBar = result;
  if ((result = NewMenu(m.menuBar, "L", -1)) < 0)
    return result;
  m.menu = result;
  fw::cviSetMenuCharacterSet(m.menuBar);

  char word[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(124, word, -1, 0))
    return 0;
  if ((result = NewMenuItem(m.menuBar, m.menu, word, -1, 0, nullptr, nullptr)) < 0)
    return result;
  m.noneItem = result;

  for (int k = 0; k < kQuantityMenuGroups; ++k) {
    const QuantityMenuGroup &g = kQuantityMenuLayout[k];
    if (g.group == 14 && !means)
      continue;
    if (!fw::cviGetLanguageString(g.word, word, -1, 0))
      return 0;
    if ((result = NewMenuItem(m.menuBar, m.menu, word, -1, 0, nullptr, nullptr)) < 0)
      return result;
    m.entry[k] = result;
    if ((result = NewSubMenu(m.menuBar, m.entry[k])) < 0)
      return result;
    m.submenu[k] = result;
    for (int index = 0; index <= lastIndex(g, ims); ++index) {
      const int code = g.group * 256 + index;
      if (!offered(g, index) || !meastypeIsValid(config, code) ||
          meastypeGetBasicMeasType(config.mean.meanTypes, code) == 0)
        continue;
      std::string name;
      meastypeGetMeasTypeName(config.mean.meanTypes, code, name);
      if ((result = NewMenuItem(m.menuBar, m.submenu[k], name.c_str(), -1, 0, nullptr, nullptr)) < 0)
        return result;
      m.items[k][index] = result;
    }
  }
  return result < 0 ? result : 1;
}

int quantityMenuValid(const DeviceConfig &r, const QuantityMenu &m) {
  if (m.menuBar < 0 || m.menu < 0)
    return 0;
  const MeasConfig config = ostraMeasConfig(r);
  for (int k = 0; k < kQuantityMenuGroups; ++k)
    for (int index = 0; index < kQuantityMenuLayout[k].count; ++index)
      if (m.items[k][index] > 0 && !meastypeIsValid(config, kQuantityMenuLayout[k].group * 256 + index))
        return 0;
  return 1;
}

int quantityMenuCodeOf(const QuantityMenu &m, int item) {
  if (item <= 0 || item == m.noneItem)
    return 0;
  for (int k = 0; k < kQuantityMenuGroups; ++k)
    for (int index = 0; index < kQuantityMenuLayout[k].count; ++index)
      if (m.items[k][index] == item)
        return kQuantityMenuLayout[k].group * 256 + index;
  return 0;
}

} // namespace qxm::ostra
