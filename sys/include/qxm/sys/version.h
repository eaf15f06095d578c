#pragma once
#include <string>

namespace qxm::sys {

// The program version the host checks plug-in versions against.
inline constexpr float kMainVersion = 1.34f;

// The source revision compiled in at build time, as decimal digits ("0" outside a checkout).
const char *revisionText();
// The revision as a number; 0 when the text holds no digits.
int revisionNumber();
// The version text shown to the user: "1.34.0095" for version 1.34 and revision 95.
std::string versionText();

} // namespace qxm::sys
