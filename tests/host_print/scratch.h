#pragma once
// The shared scratch folder of the tests, with writing below it (folders made on the way).
#include "../sys/test_support.h"

#include <filesystem>
#include <string>

namespace qxm::test {

class Scratch : public qxm::sys::test::TempDir {
public:
  void write(const std::filesystem::path &rel, const std::string &bytes) const {
    std::filesystem::create_directories((path() / rel).parent_path());
    qxm::sys::test::writeFile(path() / rel, bytes);
  }
  static std::string read(const std::filesystem::path &file) { return qxm::sys::test::readFile(file); }
};

} // namespace qxm::test
