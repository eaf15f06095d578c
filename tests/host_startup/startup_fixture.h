/*
 * Gives each test its own temporary tree, reached through QXM_DATA_DIR and the program folder
 * override, and starts it with default-constructed hook tables. Only the program folder is created
 * here; the data folder is left for the code under test to make. TearDown closes the report before
 * it deletes the tree.
 */
#pragma once
// A scratch program folder and data folder for start-up tests, and the start-up state reset
// before and after each test.
#include "qxm/host/report.h"
#include "qxm/host/startup.h"
#include "qxm/sys/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qxm::test {

class StartupFolders : public ::testing::Test {
protected:
  std::filesystem::path root, program, data;

  void SetUp() override {
    // mkdtemp writes the chosen name into this array, so it must be writable.
    char pattern[] = "/tmp/qxm-startup-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    program = root / "program";
    std::filesystem::create_directories(program);
    setenv("QXM_DATA_DIR", (root / "data").c_str(), 1);
    data = root / "data" / "Brelvik AG" / "QX-Manager";
    qxm::sys::setProgramFolderOverride(program);
    host::resetStartupState();
    host::startupServices() = host::StartupServices{};
    host::startupPlatform() = host::StartupPlatform{};
  }
  void TearDown() override {
    host::reportClose();
    host::startupServices() = host::StartupServices{};
    host::startupPlatform() = host::StartupPlatform{};
    host::resetStartupState();
    qxm::sys::setProgramFolderOverride({});
    unsetenv("QXM_DATA_DIR");
    std::filesystem::remove_all(root);
  }
};

} // namespace qxm::test
