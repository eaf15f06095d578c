#pragma once
// The words of a language file (or the names of the name file): one buffer holding the file,
// split in place into zero-terminated words, line n being word n.
#include "qxm/core/words.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qxm::core {

class WordTable {
public:
  // How the lines beyond the limit are treated.
  enum class Overflow {
    Rest,   // the last word runs to the end of the file, line ends and all
    Ignore, // the last word ends at its line end; further lines are dropped
  };

  // Takes the whole file and splits it. Every carriage return ends a word (so one in the middle
  // of a line cuts the word short); a line feed ends a word and starts the next one when a byte
  // follows, so a final line end creates no empty word. A zero byte also ends a word's text.
  void assign(std::string bytes, int maxWords = kMaxWords, Overflow overflow = Overflow::Rest);
  void clear();

  int count() const { return static_cast<int>(starts_.size()); }
  // Word n (from 1), or nullptr outside 1..count(). Valid until the table changes.
  const char *word(int n) const;

private:
  std::string buf_;
  std::vector<std::size_t> starts_;
};

} // namespace qxm::core
