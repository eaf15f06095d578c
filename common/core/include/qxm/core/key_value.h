#pragma once
// The settings files of "key=value" lines (the update module's connection, a driver's access
// texts): one reader for all of them.
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace qxm::core {

// One line's entry: the text before its first '=' and the text after it, both as they stand
// (a format that ignores blanks around a key or a value trims them itself).
struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// The entries of text's lines in their order, a later one for the same key after an earlier one.
// Lines end in LF or CR LF; a line without '=' is no entry. Only the first maxLines lines are
// read, each cut after maxLineBytes bytes.
std::vector<KeyValue> keyValueLines(std::string_view text,
                                    std::size_t maxLines = std::numeric_limits<std::size_t>::max(),
                                    std::size_t maxLineBytes = std::numeric_limits<std::size_t>::max());

} // namespace qxm::core
