#pragma once
// The words of the digital-input page's captions: the pulse-rate row's "Energie" and the type
// ring's "Zustandswechsel" have words of their own (557 and 637 read "Faktor" and
// "Zustandsänderung"); the pulse, "Puls", is word 558 ("Impuls" / "Pulse").
#include <qxm/core/words.h>

namespace qxm::kiv {

inline constexpr int kWordCdinEnergy = LW(452);         // "Energie" / "Energy"
inline constexpr int kWordCdinPulse = LW(558);          // "Impuls" / "Pulse"
inline constexpr int kWordCdinChangeOfState = LW(1564); // "Zustandswechsel" / "Change of state"

} // namespace qxm::kiv
