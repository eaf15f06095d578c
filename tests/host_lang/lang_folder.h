#pragma once
// A throw-away program folder with Language/ and Doku/ contents for the language and help tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace qxm::test {

class ProgramFolder {
public:
  ProgramFolder() {
    const auto *info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("qxm-lang-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Language");
    std::filesystem::create_directories(root_ / "Doku");
  }
  ~ProgramFolder() { std::filesystem::remove_all(root_); }
  ProgramFolder(const ProgramFolder &) = delete;
  ProgramFolder &operator=(const ProgramFolder &) = delete;

  const std::filesystem::path &path() const { return root_; }

  void write(const std::filesystem::path &rel, const std::string &bytes) const {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << bytes;
  }
  // A language file whose word n is "<tag> n" for n = 1..count, CR LF line ends.
  void language(const std::string &file, const std::string &tag, int count = 40) const {
    std::string s;
    for (int n = 1; n <= count; ++n)
      s += tag + " " + std::to_string(n) + "\r\n";
    write("Language/" + file, s);
  }
  void names(const std::string &bytes) const { write("Language/LangID.txt", bytes); }

private:
  std::filesystem::path root_;
};

} // namespace qxm::test
