#pragma once
// Descriptor entries of the blocks: element code, count (0 for one) and the language word of
// the value's name, packed as the parameter file reads them.
#include <qxm/abi/params.h>

#include <cstdint>

// A language word number, written as the rest of the program writes it (the language-data
// test collects every LW(n)).
#ifndef LW
#define LW(n) (n)
#endif

namespace qxm::ostra::blocks {

constexpr ParInfo parEntry(unsigned code, unsigned count, int word) {
  return ParInfo{static_cast<std::uint16_t>(((count & 0xFFu) << 8) | (code & 0x7Fu)), static_cast<std::uint16_t>(word)};
}

} // namespace qxm::ostra::blocks
