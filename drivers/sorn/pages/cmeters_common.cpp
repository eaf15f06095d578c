// What the meter configuration and the meters page both use: the unit a meter counts in and
// the tariff list.
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cmeters.h"

#include <qxm/core/words.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {
// A tariff is the low four bits of a meter's attribute byte, so the list covers 0 to 15.
constexpr int kTariffItems = 16;
constexpr int kHourForm = 7;
} // namespace

std::uint16_t cmeterGetUnitCode(const DeviceConfig &r, int meter) {
  // The range test must come first, since meter indexes the type array; type 0 marks an unused
  // meter.
  if (meter < 0 || meter >= kMeterCount || r.p.meters.meterType[meter] == 0)
    return fw::kUnitNone;
  const int rate = meastypeGetUnitCode(meastypeView(r), r.p.meters.meterType[meter]);
  // Bits 11 to 15 of the rate's unit code are cleared before it is turned into the unit counted.
  return static_cast<std::uint16_t>(fw::unitMeterUnitCode(rate & ~0xF800, kHourForm));
}

std::string cmetersTariffText(int tariff) {
  char word[256] = {};
  fw::cviGetLanguageString(tariff == 0 ? LW(981) : LW(582), word, sizeof word, -1, 0);
  char label[300];
  // Tariff 0 has a word of its own and no number; tariff 3 gives the other word followed by " 3".
  if (tariff == 0)
    std::snprintf(label, sizeof label, "%s", word);
  else
    std::snprintf(label, sizeof label, "%s %d", word, tariff);
  return label;
}

void cmetersSetTariffControl(DeviceConfig &, int panel, int control, int value) {
  if (const auto setCharacterSet = fw::unitLanguageHooks().setCtrlCharacterSet)
    setCharacterSet(panel, control);
  int count = 0;
  GetNumListItems(panel, control, &count);
  for (int n = 0; n < kTariffItems; ++n) {
    const std::string label = cmetersTariffText(n);
    // Items already there are replaced in place, so filling the list again after a language change
    // adds no duplicates.
    if (n < count)
      ReplaceListItem(panel, control, n, label.c_str(), n);
    else
      InsertListItem(panel, control, -1, label.c_str(), n);
  }
  // Callers may pass the whole attribute byte: 0x23 selects tariff 3. A negative value sets no
  // selection.
  if (value >= 0)
    SetCtrlVal(panel, control, value & 0xF);
}

} // namespace qxm::sorn
