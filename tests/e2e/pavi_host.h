#pragma once
// What the Pavi end-to-end tests share: the test's program folder with the staged plug-ins
// and the host's hooks for the Pavi driver, the hooks reset again, and the simulator's
// registers and the panels' controls looked up.
#include "tcp_host.h"

#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/serial.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/ui.h"
#include "qxm/control_named.h"
#include "qxm/testutil.h"

#include <qxm/core/parinfo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPaviDriver = 5;

// A fresh program folder (prefix, process and test name) with the staged plug-ins, made the
// program folder; the driver loader, device and import hooks set for the Pavi driver.
inline std::filesystem::path preparePaviHost(const char *prefix) {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto folder =
      std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(::getpid()) + "-" + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  qxm::sys::setProgramFolderOverride(folder);
  linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "PavisTreiber.so"});
  using namespace qxm::host;
  driverLoaderHooks() = {};
  driverLoaderHooks().fileName = [](int id) {
    return (id & 0xFF) == kPaviDriver ? std::string("PavisTreiber.so") : std::string("NulvTreiber.so");
  };
  importsHooks() = {};
  deviceHooks() = {};
  deviceHooks().parSetSize = [](const ParInfo *list, int count) {
    return qxm::core::parSetSize({list, static_cast<std::size_t>(count)});
  };
  driverConnectHooks();
  return folder;
}

// The drivers and the interface closed, every hook and the bus table reset, the folder gone.
inline void closePaviHost(const std::filesystem::path &folder) {
  using namespace qxm::host;
  deviceCloseDlls();
  InterfaceCloseDll();
  InterfaceType = 0;
  interfaceHooks() = {};
  serialHooks() = {};
  driverLoaderHooks() = {};
  deviceHooks() = {};
  importsHooks() = {};
  InitBusInfo(0);
  qxm::sys::setProgramFolderOverride({});
  std::filesystem::remove_all(folder);
}

// "ok v1 v2 ..." of the simulator -> the values, as ints for the callers that compare ints.
inline std::vector<int> simValues(const std::string &answer) { return qxm::test::simWords<int>(answer); }

// The control of a panel with that constant name, 0 when none.
inline int controlNamed(int panel, const char *name) { return qxm::test::ctrlNamed(panel, name); }

} // namespace
