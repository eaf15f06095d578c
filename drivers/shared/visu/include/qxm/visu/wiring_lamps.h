#pragma once
// The wiring lamps of a measured-values panel: the connection check's fault mask as a summary
// lamp, four class lamps with their texts, "OK" and red labels of the inputs concerned; all
// hidden and unlit while the panel's check switch is off.
#include <cstdint>

namespace qxm::visu {

struct WiringLampControls {
  int anschl;            // the check switch
  int sklemm, kled, sok; // heading, summary lamp, "OK"
  int st[4];             // missing value, swapped pair, reversed current, neutral
  int text[4];           // their texts
  int unbu, sperc;       // always hidden here
  int values[9];         // U1N, U2N, U3N, U12, U23, U31, I1, I2, I3: red labels
  int neutral;           // the neutral's name: red text
};

void vmeasConnectionErrorToPanel(int panel, const WiringLampControls &c, std::uint32_t mask);
// The next call sets the panel's lamps whole, whatever they were set for last: a page that
// found its panel changed by other code since its last show.
void vmeasConnectionLampsForget(int panel);

} // namespace qxm::visu
