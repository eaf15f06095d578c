#include "qxm/core/key_value.h"

namespace qxm::core {

std::vector<KeyValue> keyValueLines(std::string_view text, std::size_t maxLines, std::size_t maxLineBytes) {
  std::vector<KeyValue> entries;
  for (std::size_t lines = 0; !text.empty() && lines < maxLines; ++lines) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    line = line.substr(0, maxLineBytes);
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos)
      entries.push_back({line.substr(0, eq), line.substr(eq + 1)});
  }
  return entries;
}

} // namespace qxm::core
