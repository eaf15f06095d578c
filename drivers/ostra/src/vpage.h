#pragma once
// Steps the measured-value pages (measured values, min/max, 16-bit registers) share: closing
// and hiding a page's panel, its title, a language word, a time stamp in two controls and the
// unit texts of the decimal prefixes.
#include "qxm/ostra/core/device.h"

#include <cstdint>
#include <string>

namespace qxm::ostra {

// Host window closed (when asked), timer off, panel discarded, handle -1.
void vpageClose(DeviceConfig &r, int panelId, const int *timer, int closeHostWindow);
// The history stays; the panel goes (the next display builds it again).
void vpageHide(DeviceConfig &r, int panelId, const int *timer);
// The page title through the host: the record's description and the page's text.
void vpageTitle(DeviceConfig &r, int panelId, const std::string &page);
// A word of the loaded language; empty when it has none.
std::string vpageWord(int word);
// The stamp's date (four-digit year when fourDigitYear, else two) and time; "---" when invalid.
void vpageStamp(int panel, int dateControl, int timeControl, std::uint32_t stamp, int fourDigitYear);

enum class UnitClass { Voltage, Current, ActivePower, ReactivePower, ApparentPower };
// The unit text of a prefix index (0-6) of a class; "" outside the class's table.
const char *vpageUnitText(UnitClass c, int prefixIndex);

} // namespace qxm::ostra
