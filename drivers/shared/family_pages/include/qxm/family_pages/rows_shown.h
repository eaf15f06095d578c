#pragma once
// The float list page's rows: only the rows whose code, unit or value changed since the last
// show are written again, while the table still holds what that show wrote.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qxm::family_pages {

// The codes, units and values (bit for bit) a panel's rows were last shown with; known: every
// row was written at least once since the record was made.
template <std::size_t N> struct RowsShown {
  bool known = false;
  std::uint16_t codes[N] = {};
  std::uint16_t units[N] = {};
  std::uint32_t values[N] = {};
};

// Writes row n through toRow(n) (true where the row took its text) unless the table is held, the
// codes and units are those last shown (they change with the configuration only, so they are
// compared whole) and the row's value is bit for bit the one last shown. Returns whether every
// row written took its text.
template <std::size_t N, class ToRow>
bool showChangedRows(RowsShown<N> &last, bool held, const std::uint16_t (&codes)[N], const std::uint16_t (&units)[N],
                     const float (&values)[N], ToRow toRow) {
  const bool sameRows = held && last.known && std::memcmp(last.codes, codes, sizeof codes) == 0 &&
                        std::memcmp(last.units, units, sizeof units) == 0;
  bool ok = true;
  for (std::size_t n = 0; n < N; ++n) {
    const auto bits = std::bit_cast<std::uint32_t>(values[n]);
    if (sameRows && last.values[n] == bits)
      continue;
    ok = toRow(static_cast<int>(n)) && ok;
    last.values[n] = bits;
  }
  std::memcpy(last.codes, codes, sizeof codes);
  std::memcpy(last.units, units, sizeof units);
  last.known = true;
  return ok;
}

} // namespace qxm::family_pages
