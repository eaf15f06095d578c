#pragma once
// What the Pavi windows gave a group of controls last, so that a tick leaves a group that
// still shows it: a place (a panel's controls) remembers the key of what it was given and the
// controls' revisions after; while the key and every revision stand, writing the group again
// would change nothing. A revision moves with any change of its control, whoever made it (the
// user, other code), and a control made anew never has the number of one before: a place of
// a discarded panel whose number came back is simply written again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qxm::pavi::shown {

// The most controls a place groups, and the longest key it keeps (a longer one never holds).
inline constexpr std::size_t kPlaceControls = 12, kKeyBytes = 64;

// Whether the panel's controls still show what key names, nothing having changed any of
// them since note() took the key.
bool holds(int panel, std::span<const int> controls, std::string_view key);
// After the controls were given what key names: their revisions now (a place whose revisions
// cannot all be read is forgotten, so that it is written next time).
void note(int panel, std::span<const int> controls, std::string_view key);

// The bytes of a key made of plain values.
template <class T> std::string_view keyOf(const T &v) { return {reinterpret_cast<const char *>(&v), sizeof v}; }

// A device stamp's date and time texts (cclockTimeStampToControl), unless the controls still
// show the texts given for the same stamp and format under the same local time, date format
// and character set.
void stampToControls(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format);

} // namespace qxm::pavi::shown
