#pragma once
// Logic source codes (u8) of the Ostra logic block: limits, digital inputs, the bus input,
// the results of the logic stages and the two constants.
#include <functional>
#include <string>

namespace qxm::logic {

// The text of a language word; empty when there is none.
using LogicWordLookup = std::function<std::string(int word)>;

// The long display text of a source code (its low byte): "<word> <number>" for limits,
// digital inputs (by I/O number 2, 6-11), the stage results Z/Y/D/A and the constants;
// the bus word alone for 23-25; empty for codes that name no source.
std::string clogicGetSourceName(int code, const LogicWordLookup &word);

// The I/O position (counted from 0) of a digital-input source code 16-22, else -1.
int clogicGetInputIndex(int code);

} // namespace qxm::logic
