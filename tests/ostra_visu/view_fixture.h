#pragma once
// The pages on real widgets (offscreen Qt): the device "Feeder" at bus address 5 opened as the
// host opens it, and screenshots written to screenshots/ in this build folder.
#include "page.h"

#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/visu_frame.h>
#include <qxm/ui/qtview.h>

#include "qxm/captionfit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ostratest {

class VisuView : public ::testing::Test {
protected:
  void SetUp() override {
    qxm::framework::resetDriverState();
    os::ostraReset();
  }
  void TearDown() override {
    deviceClose();
    os::ostraReset();
  }
  // The host's start with the words and device set up so far, then the device made current.
  static void openFeeder() {
    DeviceImports t = fakeHost();
    ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
    char d[] = "Feeder";
    ASSERT_EQ(deviceNewDevice(4, 0x10005, 0, d), 0);
    deviceSetDevice(0x10005);
  }
  static os::DeviceConfig &record() { return *os::ostraRecordAt(0); }
  // The panel as a PNG named file in the screenshot folder; 0 when written.
  static int shot(int panel, const std::string &file) {
    const std::filesystem::path dir(QXM_SCREENSHOT_DIR);
    std::filesystem::create_directories(dir);
    return qxm::ui::qt::screenshot(panel, (dir / file).string());
  }
  // The captions of the panel that do not fit their controls.
  static std::vector<std::string> fitFaults(int panel) { return qxm::test::captionFaults(panel); }
};

// The configuration pages share the set-up.
class ConfigView : public VisuView {};

} // namespace ostratest
