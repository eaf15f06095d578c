#pragma once
// Language word numbers. Every place in the code that names a word of the language files
// writes it as LW(n): the language-data test collects these to check that each word has a
// text in every shipped language file.
#define LW(n) (n)

namespace qxm::core {
// Longest text of one word, in bytes, without the terminating zero: the callers copy words
// into buffers of 100 bytes.
inline constexpr int kMaxWordBytes = 99;
// A language file holds at most this many words.
inline constexpr int kMaxWords = 5000;
} // namespace qxm::core
