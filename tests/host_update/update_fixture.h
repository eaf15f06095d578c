#pragma once
// The update module on a scratch data folder, with the installer's starts recorded.
#include "qxm/host/update.h"

#include "../host_print/scratch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qxm::test {

class UpdateFolders : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "Download");
    std::filesystem::create_directories(dir.path() / "Settings");
    host::UpdateHooks &h = host::updateHooks();
    h.downloadFolder = [this] { return dir.path() / "Download"; };
    h.settingsFolder = [this] { return dir.path() / "Settings"; };
    h.startInstaller = [this](const std::vector<std::string> &argv) {
      started.push_back(argv);
      return 0;
    };
  }
  void TearDown() override { host::updateResetHooks(); }

  Scratch dir;
  std::vector<std::vector<std::string>> started;
};

} // namespace qxm::test
