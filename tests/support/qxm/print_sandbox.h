#pragma once
// A data folder of its own and no desktop opener (PATH empty) while a test prints: what goes
// to the Print folder is the test's alone, and no program opens it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qxm::test {

struct PrintSandbox {
  std::filesystem::path data;
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  explicit PrintSandbox(const std::string &name)
      : data(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(data);
    setenv("QXM_DATA_DIR", data.c_str(), 1);
    setenv("PATH", "/nonexistent", 1);
  }
  ~PrintSandbox() {
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("QXM_DATA_DIR");
    std::filesystem::remove_all(data);
  }
  PrintSandbox(const PrintSandbox &) = delete;
  PrintSandbox &operator=(const PrintSandbox &) = delete;
};

} // namespace qxm::test
