/*
 * Picks a unit's text with its decimal prefix from a fixed table; the strings are literals, never
 * to be freed.
 */
#include "qxm/visu/unit_text.h"

namespace qxm::visu {

const char *vpageUnitText(UnitClass c, int prefixIndex) {
  // Rows follow UnitClass's numeric values; V and A stop at mega, so prefix 3 gives "".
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

} // namespace qxm::visu
