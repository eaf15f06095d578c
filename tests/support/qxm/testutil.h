#pragma once
// Small helpers that several test programs share.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qxm::test {

// The lines of a text file, without their line ends (LF; a CR before it is kept).
inline std::vector<std::string> readLines(const std::filesystem::path &path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The register words of the simulator's answer to a "get": "ok w1 w2 ..." -> w1, w2, ...
// (as the integer type the caller compares with).
template <class Word = long> std::vector<Word> simWords(const std::string &answer) {
  std::istringstream in(answer);
  std::string ok;
  in >> ok;
  std::vector<Word> v;
  for (Word w = 0; in >> w;)
    v.push_back(w);
  return v;
}

} // namespace qxm::test
