#pragma once
// Small helpers that several test programs share.
#include <filesystem>
#include <fstream>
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

} // namespace qxm::test
