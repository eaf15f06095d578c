// A write or a save of a device whose notebook was never opened builds no pages: the device
// sends (or saves) what an opened one does, still waits for its pages afterwards, and its
// notebook opened later shows what the write sent.
#include "fixture.h"

#include <qxm/abi/file.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>

#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

class WriteUnopened : public Core {
protected:
  kv::DeviceConfig &enter(int fullAddr) {
    char d[] = "Feeder";
    EXPECT_EQ(deviceNewDevice(3, fullAddr, 0, d), 0);
    return *kv::kivTable().at(kv::kivTable().count() - 1);
  }
  std::vector<char> taken(kv::DeviceConfig &r) {
    std::vector<char> b(kv::kFullSetBytes, 0);
    kv::configGetParsFromPanel(&r, b.data(), kv::kOwnVersion);
    return b;
  }
};

TEST_F(WriteUnopened, TheWriteBuildsNoPagesAndSendsWhatAnOpenedDeviceSends) {
  device().fullProfile(5);
  kv::DeviceConfig *opened = &enter(0x10005);
  ASSERT_EQ(kv::configBuildPages(opened), 0);
  ASSERT_GE(kv::configReadParsFromDevice(opened), 0);
  const std::vector<std::uint16_t> asRead = device().regs;
  device().takeLog();
  ASSERT_GE(kv::configWriteParsToDevice(opened), 0);
  const Strings openedLog = device().takeLog();
  const std::vector<std::uint16_t> afterOpened = device().regs;

  device().regs = asRead;
  kv::DeviceConfig *unopened = &enter(0x20005);
  opened = kv::kivTable().at(0);
  ASSERT_GE(kv::configReadParsFromDevice(unopened), 0);
  ASSERT_TRUE(kv::configPagesPending(unopened));
  for (int pass = 0; pass < 2; ++pass) {
    device().regs = asRead;
    device().takeLog();
    ASSERT_GE(kv::configWriteParsToDevice(unopened), 0);
    EXPECT_EQ(device().takeLog(), openedLog) << "pass " << pass;
    EXPECT_TRUE(device().regs == afterOpened) << "the written registers differ, pass " << pass;
    EXPECT_TRUE(kv::configPagesPending(unopened)) << "pass " << pass;
    EXPECT_LE(unopened->notebook.cmeas, 0);
    EXPECT_LE(unopened->notebook.slot[0], 0);
  }
  // Opened now, its pages take back the set the opened device's pages give.
  EXPECT_TRUE(taken(*unopened) == taken(*opened)) << "the taken sets differ";
}

// The save of a system takes each device's set through the driver's export: a device never
// opened gives the file an opened one gives, every time, and gets no pages; an opened device
// keeps the pages it had.
TEST_F(WriteUnopened, ASaveBuildsNoPagesAndGivesTheFileOfAnOpenedDevice) {
  device().fullProfile(5);
  kv::DeviceConfig *opened = &enter(0x10005);
  ASSERT_EQ(kv::configBuildPages(opened), 0);
  ASSERT_GE(kv::configReadParsFromDevice(opened), 0);
  kv::DeviceConfig *unopened = &enter(0x20005);
  ASSERT_GE(kv::configReadParsFromDevice(unopened), 0);
  ASSERT_TRUE(kv::configPagesPending(unopened));
  const auto saved = [](int fullAddr) {
    std::vector<char> b(kv::kFullSetBytes, 0);
    deviceSetDevice(fullAddr);
    deviceGetParsFromPanel(1, QXM_PARAM_SET, b.data(), QXM_FILE_DATA_VERSION);
    return b;
  };
  const std::vector<char> openedFile = saved(0x10005);
  opened = kv::kivTable().at(0);
  EXPECT_FALSE(kv::configPagesPending(opened)) << "an opened device keeps its pages";
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(saved(0x20005) == openedFile) << "the saved sets differ, pass " << pass;
    unopened = kv::kivTable().at(1);
    EXPECT_TRUE(kv::configPagesPending(unopened)) << "pass " << pass;
    EXPECT_LE(unopened->notebook.cmeas, 0);
    EXPECT_LE(unopened->notebook.slot[0], 0);
  }
}

// A notebook that came up while the write waited for a login keeps its pages.
TEST_F(WriteUnopened, ANotebookOpenedMeanwhileStays) {
  device().fullProfile(5);
  kv::DeviceConfig &r = enter(0x10005);
  ASSERT_GE(kv::configReadParsFromDevice(&r), 0);
  ASSERT_EQ(kv::configBuildPages(&r), 0);
  DisplayPanel(r.notebook.cconf);
  const int frame = r.notebook.cconf;
  kv::configReleasePages(&r);
  EXPECT_EQ(r.notebook.cconf, frame);
  EXPECT_FALSE(kv::configPagesPending(&r));
  HidePanel(frame);
  kv::configReleasePages(&r);
  EXPECT_TRUE(kv::configPagesPending(&r));
  int visible = 0;
  EXPECT_LT(GetPanelAttribute(frame, ATTR_VISIBLE, &visible), 0); // the frame is gone
  // Shown again, the notebook is built anew.
  deviceSetDevice(0x10005);
  deviceDispParPanel(0);
  EXPECT_FALSE(kv::configPagesPending(&r));
  EXPECT_EQ(kv::configFrameVisible(&r), 1);
}

} // namespace
} // namespace kivtest
