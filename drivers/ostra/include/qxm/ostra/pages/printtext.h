#pragma once
// Texts of the configuration printout that several pages share: a check box's state and a
// synchronisation source, each in the words the page itself shows.
#include "qxm/builder/spec.h"

#include <cstdint>
#include <string>

namespace qxm::ostra::printtext {

// A language word of the language in use ("" when it is missing).
std::string word(int number);
// A check box as the printout shows it: "On" when ticked, else "Off".
std::string onOff(bool ticked);
// A synchronisation source of the mean-value and logger rings: "No synchronisation" for 0,
// else the digital input's name with its I/O number.
std::string syncSource(std::uint16_t ioNumber);
// The item a ring of a page's description shows for `value` (its label, trailing blanks
// dropped), or `otherwise` where the ring has no such item (the page then shows the stored
// value as an item of its own, named so).
std::string ringItem(const builder::PanelSpec &page, const char *control, int value, const std::string &otherwise);
// Writes `s` into a parameter text buffer of kParamTextCapacity bytes.
void put(char *text, const std::string &s);

} // namespace qxm::ostra::printtext
