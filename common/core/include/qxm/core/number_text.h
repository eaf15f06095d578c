#pragma once
// A number as a page's numeric control shows it, for every text that repeats what a page shows
// (a printout, a list): a printed value must read exactly as the field the user set it in.
#include <string>

namespace qxm::core {

// `decimals` places ("%.*f", 0 to 15), rounded as the field rounds, and no sign on a value that
// shows as zero (-0.00001 with four places shows "0.0000", as the field does).
std::string shownNumberText(double value, int decimals);

// A unit as it stands beside a number: without the leading blanks a unit word keeps for its
// prefix ("  V" and " V" are "V"; all blanks are none).
std::string shownUnitText(std::string unit);

// The number as shownNumberText gives it, then the unit (shownUnitText) after one blank; the
// number alone where there is no unit.
std::string shownValueText(double value, int decimals, std::string unit);

} // namespace qxm::core
