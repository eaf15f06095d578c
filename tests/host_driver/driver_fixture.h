#pragma once
// A throw-away program folder with copies of the test driver plug-in under the names an
// injected type table gives them, and access to each loaded copy's recorded state.
#include "testdriver.h"

#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/sys/library.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace qxm::test {

namespace fs = std::filesystem;

enum class Variant { full, noOptional, incomplete };

inline fs::path variantFile(Variant v) {
  const char *name = v == Variant::full         ? "qxm_testdriver.so"
                     : v == Variant::noOptional ? "qxm_testdriver_noopt.so"
                                                : "qxm_testdriver_incomplete.so";
  return fs::path(QXM_TESTDRIVER_DIR) / name;
}

class DriverHostTest : public ::testing::Test {
public:
  // A device table row {DeviceID, BusAddr, MasterAddr}.
  struct Row {
    int deviceID, busAddr, masterAddr;
  };

protected:
  static constexpr int kParentPanel = 7;
  static constexpr int kMenuId = 12;

  qxui::test::Driver ui; // a fresh headless UI layer per test
  fs::path folder;
  std::map<int, std::string> files; // the injected type table: code -> file name
  std::vector<std::string> journal; // calls of every driver, in order

  void SetUp() override {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("qxm-driver-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    qxm::sys::setProgramFolderOverride(folder);
    host::driverLoaderHooks() = {};
    host::driverLoaderHooks().fileName = [this](int id) {
      auto it = files.find(id & 0xFF);
      return it != files.end() ? it->second : std::string("NulvTreiber.so");
    };
    host::importsHooks() = {};
    host::deviceHooks() = {};
    host::InitBusInfo(0);
  }

  void TearDown() override {
    host::deviceCloseDlls();
    keep.clear();
    host::driverLoaderHooks() = {};
    host::importsHooks() = {};
    host::deviceHooks() = {};
    host::busHooks() = {};
    host::InitBusInfo(0);
    host::errReset();
    qxm::sys::setProgramFolderOverride({});
    fs::remove_all(folder);
  }

  // Puts a copy of a variant into the program folder as the plug-in of a family; each copy is
  // a library (and a state) of its own.
  void install(int family, Variant v = Variant::full, std::string name = {}) {
    if (name.empty())
      name = "Drv" + std::to_string(family) + ".so";
    fs::copy_file(variantFile(v), folder / name, fs::copy_options::overwrite_existing);
    files[family & 0xFF] = name;
  }

  // Opens the family's plug-in file here too, so that its state outlives the host's unload,
  // and prepares the state before the host loads it.
  testdriver::State *hold(int family, const std::string &tag = {}) {
    auto lib = qxm::sys::Library::open(folder / files.at(family & 0xFF));
    EXPECT_TRUE(lib) << lib.error();
    auto fn = lib->bind<testdriver::StateFn>(QXM_TESTDRIVER_STATE_EXPORT);
    EXPECT_TRUE(fn) << fn.error();
    testdriver::State *s = fn.value()();
    s->journal = &journal;
    s->tag = tag.empty() ? std::to_string(family) : tag;
    keep.push_back(std::move(lib.value()));
    return s;
  }

  int load(int code) { return host::deviceLoadDll(code, kParentPanel, kMenuId); }

  // Installs, holds and loads the driver of a family; its state.
  testdriver::State *loaded(int code, Variant v = Variant::full) {
    install(code, v);
    testdriver::State *s = hold(code);
    EXPECT_EQ(load(code), 0);
    s->calls.clear();
    journal.clear();
    return s;
  }

  // Installs, holds and loads several families in this order; the journal then starts empty.
  void loadHeld(std::initializer_list<int> codes) {
    for (int code : codes) {
      install(code);
      hold(code);
      ASSERT_EQ(load(code), 0) << code;
    }
    journal.clear();
  }

  // Whether the process still has the plug-in file of a family mapped (beyond our own hold).
  bool mapped(int family) const {
    void *h = ::dlopen((folder / files.at(family & 0xFF)).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
      ::dlclose(h);
    return h != nullptr;
  }

  // Fills the device table and selects the current device.
  static void table(const std::vector<Row> &rows, int current = 0) {
    host::InitBusInfo(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      host::BusInfo &e = host::systemBusInfo.entries[i];
      e = host::BusInfo{};
      e.DeviceID = rows[i].deviceID;
      e.BusAddr = rows[i].busAddr;
      e.MasterAddr = rows[i].masterAddr;
      e.MasterID = rows[i].masterAddr ? host::kMasterDeviceID : 0;
    }
    host::systemBusInfo.count = static_cast<std::uint16_t>(rows.size());
    host::BusIndex = current;
  }

private:
  std::vector<qxm::sys::Library> keep;
};

} // namespace qxm::test
