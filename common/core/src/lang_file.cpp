#include "qxm/core/lang_file.h"

namespace qxm::core {

void WordTable::assign(std::string bytes, int maxWords, Overflow overflow) {
  buf_ = std::move(bytes);
  starts_.clear();
  const size_t size = buf_.size();
  buf_.push_back('\0');
  if (size == 0 || maxWords <= 0)
    return;
  starts_.push_back(0);
  size_t i = 0;
  for (; i < size && starts_.size() < static_cast<size_t>(maxWords); ++i) {
    if (buf_[i] == '\r') {
      buf_[i] = '\0';
    } else if (buf_[i] == '\n') {
      buf_[i] = '\0';
      if (i + 1 < size)
        starts_.push_back(i + 1);
    }
  }
  if (i >= size)
    return;
  // The limit was reached: the last word keeps the lines behind it, or ends at its own line end.
  // Either way the file's final line end is a line end, not text.
  if (overflow == Overflow::Ignore) {
    const size_t end = buf_.find_first_of("\r\n", i);
    if (end != std::string::npos)
      buf_[end] = '\0';
    return;
  }
  size_t end = size;
  if (end > i && buf_[end - 1] == '\n')
    --end;
  if (end > i && buf_[end - 1] == '\r')
    --end;
  buf_[end] = '\0';
}

void WordTable::clear() {
  buf_.clear();
  starts_.clear();
}

const char *WordTable::word(int n) const {
  if (n < 1 || n > count())
    return nullptr;
  return buf_.data() + starts_[static_cast<size_t>(n - 1)];
}

} // namespace qxm::core
