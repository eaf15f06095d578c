// Splits arbitrary bytes as a language file and as the name file and checks every word against
// a plain reading of the line rules.
#include "qxm/core/lang_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using qxm::core::WordTable;

namespace {

void check(bool ok) {
  if (!ok)
    std::abort();
}

constexpr std::string_view kTextEnds("\r\n\0", 3);

// Where each line starts: at 0 and behind every line feed that has a byte after it.
std::vector<size_t> lineStarts(std::string_view data) {
  std::vector<size_t> starts;
  if (!data.empty())
    starts.push_back(0);
  for (size_t i = 0; i + 1 < data.size(); ++i)
    if (data[i] == '\n')
      starts.push_back(i + 1);
  return starts;
}

// A line's text ends at its first carriage return, line feed or zero byte.
std::string_view lineAt(std::string_view data, size_t start) {
  const std::string_view rest = data.substr(start);
  return rest.substr(0, rest.find_first_of(kTextEnds));
}

// The last word at the limit: the rest of the file without its final line end, up to a zero byte.
std::string_view restAt(std::string_view data, size_t start) {
  std::string_view rest = data.substr(start);
  if (!rest.empty() && rest.back() == '\n')
    rest.remove_suffix(1);
  if (!rest.empty() && rest.back() == '\r')
    rest.remove_suffix(1);
  return rest.substr(0, rest.find('\0'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const std::string data(reinterpret_cast<const char *>(bytes), size);
  const auto starts = lineStarts(data);
  // A small limit as well, so that the overflow paths are reached with short inputs.
  for (int limit : {qxm::core::kMaxWords, 3}) {
    const int expect = static_cast<int>(std::min<size_t>(starts.size(), static_cast<size_t>(limit)));
    for (auto overflow : {WordTable::Overflow::Rest, WordTable::Overflow::Ignore}) {
      WordTable t;
      t.assign(data, limit, overflow);
      check(t.count() == expect);
      check(t.word(0) == nullptr && t.word(t.count() + 1) == nullptr);
      for (int n = 1; n <= t.count(); ++n) {
        const char *w = t.word(n);
        check(w != nullptr);
        const size_t start = starts[static_cast<size_t>(n - 1)];
        const bool rest = n == limit && overflow == WordTable::Overflow::Rest;
        check(std::string_view(w) == (rest ? restAt(data, start) : lineAt(data, start)));
      }
    }
  }
  return 0;
}
