#pragma once
// What the end-to-end tests of the Sorn driver share: the host with SornSTreiber.so and the
// TCP plug-in against one simulated SornX at unit 3 (profile "sorn" unless a test names
// another), on the family-independent fixture of "driver_host.h".
// Include after the host test headers ("driver_fixture.h", "child.h", "plugin.h",
// "system_hooks.h").
#include "driver_host.h"

#include <qxm/abi/errors.h>

#include <fstream>
#include <iterator>
#include <string>

#include <vector>

namespace {

// The login popup's controls in creation order (ids from 2); the plug-in's own id globals are
// not visible from the host's process.
enum { kCpwOk = 2, kCpwCancel, kCpwBox, kCpwUser, kCpwPassword };

class SornHostTest : public DeviceHostTest {
protected:
  int deviceType() const override { return 65288; }
  const char *driverFile() const override { return "SornSTreiber.so"; }
  const char *profile() const override { return "sorn"; }
  // The next installed popup is the login popup: name and password typed, then OK.
  void scriptLogin(const std::string &name, const std::string &password) {
    ui.script().act([name, password](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      d.setValue(cpw, kCpwUser, name.c_str());
      d.typeText(cpw, kCpwPassword, password);
      d.commit(cpw, kCpwOk);
    });
  }
  // A stopped page's recorded history saved as a measured-value file, the page started and
  // stopped again (one fresh sample), the file loaded back: the saved samples are back, and
  // saved once more the file reads byte for byte as the first.
  void expectHistoryComesBack(int page, int panel, int start, int stop, const std::string &name) {
    const int recorded = samples(page);
    ASSERT_GT(recorded, 1);
    const std::string file = (folder / (name + ".txt")).string();
    ASSERT_EQ(qxm::host::DeviceSaveParsFile(deviceType(), page, file.c_str()), 0);
    ASSERT_EQ(ui.commit(panel, start), 0);
    ui.commit(panel, stop);
    EXPECT_EQ(samples(page), 1);
    int parType = -1;
    ASSERT_EQ(qxm::host::DeviceLoadParsFile(deviceType(), QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
    EXPECT_EQ(parType, page);
    EXPECT_EQ(samples(page), recorded);
    const std::string again = (folder / (name + "_again.txt")).string();
    ASSERT_EQ(qxm::host::DeviceSaveParsFile(deviceType(), page, again.c_str()), 0);
    const auto read = [](const std::string &path) {
      std::ifstream in(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_FALSE(read(file).empty());
    EXPECT_EQ(read(again), read(file));
  }
};

} // namespace
