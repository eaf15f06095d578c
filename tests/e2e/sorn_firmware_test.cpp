// The input-unit firmware a Sorn record judges its quantities by, through the real host against
// a simulated SornX: a read, a write and a page start all leave the record holding only what
// its firmware allows, so the set saved to a file and loaded again is the set it was. The
// device holds the firmware twice (the version words, registers 20-21, and the hardware
// block's copy, 26-27); the test devices let the two disagree, or change the firmware after
// the read.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/sorn/panels/vmean.h"
#include "sorn_host.h"

#include <qxm/abi/params.h>
#include <qxm/framework/dialog.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kSornType = 65288;
// Float-map entry 0, limit 1 and mean entry 1 on the basic quantity UM (0x26), which network
// form 0 measures only from firmware 1.18 build 1543 on; the map's other entries unused.
const char *const kMapEntryOnIms = "set 3 hold 4439 0xFF26";
const char *const kLimitOnIms = "set 3 hold 4199 0x0126";
const char *const kMeanOnIms = "set 3 hold 4161 0x0126";
const char *const kNetworkForm0 = "set 3 hold 3999 0";
// The version words say 1.10 build 100, older than that firmware.
const char *const kVersionWordsOld = "set 3 hold 19 100 0x010A";
const char *const kHardwareCopyOld = "set 3 hold 25 100 0x010A";

class SornFirmware : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_run"; }
  std::vector<char> set() {
    std::vector<char> b(1 << 16);
    EXPECT_EQ(DeviceGetParsFromPanel(kSornType, 1, QXM_PARAM_SET, b.data(), kDeviceDataVersion), 0);
    return b;
  }
  // The set saved to a file and the file loaded again: the set the record then holds.
  std::vector<char> savedAndLoaded(const std::string &name) {
    const std::string file = (folder / (name + ".txt")).string();
    EXPECT_EQ(DeviceSaveParsFile(kSornType, 0, file.c_str()), 0);
    int parType = -1;
    EXPECT_EQ(DeviceLoadParsFile(kSornType, 0, file.c_str(), &parType), 0);
    return set();
  }
  // The bytes of b that differ from a: "@offset a->b" each.
  static std::string differing(const std::vector<char> &a, const std::vector<char> &b) {
    std::string d;
    char text[32];
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i] != b[i]) {
        std::snprintf(text, sizeof text, " @%zu %02X->%02X", i, a[i] & 0xFF, b[i] & 0xFF);
        d += text;
      }
    return d;
  }
  void command(const std::string &c) { ASSERT_EQ(sim->command(c), "ok") << c; }
  int write() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    const int rc = DeviceSetParsData(kSornType, FullAddr(0));
    ui.script().clear();
    return rc;
  }
  // The device as `before` makes it, read; then changed as `after` says and taken again by
  // `take` (a write, a page start): after the read and after the take, the set comes back
  // from a file as it was. Nothing changed on the device, the take leaves the read's set.
  template <class Take>
  void expectEverySetComesBackFromAFile(const std::vector<std::string> &before, const std::vector<std::string> &after,
                                        Take take) {
    for (const std::string &c : before)
      command(c);
    openDeviceInHostWindow();
    const std::vector<char> read = set();
    EXPECT_EQ(differing(read, savedAndLoaded("read")), "") << "after the read";
    for (const std::string &c : after)
      command(c);
    take();
    const std::vector<char> taken = set();
    EXPECT_EQ(differing(taken, savedAndLoaded("taken")), "") << "after the take";
    if (after.empty()) {
      EXPECT_EQ(differing(read, taken), "") << "the take, nothing changed";
    }
  }
};

// The hardware block's copy of the firmware names the newer one, the version words the older:
// a read, then a write with nothing edited (which reads the version words again). The read
// judges by the firmware the write reads: judged by the hardware block's copy on the read and
// by the version words after the write, the entry stayed in the record and the file's load
// cleared it.
TEST_F(SornFirmware, AWriteWithNothingEditedLeavesASetTheFileGivesBack) {
  expectEverySetComesBackFromAFile({kNetworkForm0, kMapEntryOnIms, kLimitOnIms, kMeanOnIms, kVersionWordsOld}, {},
                                   [this] { ASSERT_EQ(write(), 0); });
}

// The device's firmware goes back to 1.10 (both words) between the read and the write: the
// write judges the record by the firmware it reads, and the file gives that set back.
TEST_F(SornFirmware, AWriteAfterTheFirmwareChangedLeavesASetTheFileGivesBack) {
  expectEverySetComesBackFromAFile({kNetworkForm0, kMapEntryOnIms, kLimitOnIms, kMeanOnIms},
                                   {kVersionWordsOld, kHardwareCopyOld}, [this] { ASSERT_EQ(write(), 0); });
}

// The same change met by the start of the mean-values page, which reads the version words and
// the measurement settings only.
TEST_F(SornFirmware, APageStartAfterTheFirmwareChangedLeavesASetTheFileGivesBack) {
  expectEverySetComesBackFromAFile({kNetworkForm0, kMapEntryOnIms, kLimitOnIms, kMeanOnIms},
                                   {kVersionWordsOld, kHardwareCopyOld}, [this] {
                                     ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0x601), 0);
                                     const int panel = GetActivePanel();
                                     ASSERT_GT(panel, 0);
                                     ASSERT_EQ(ui.commit(panel, sn::VMEAN_ID_START), 0);
                                     ui.commit(panel, sn::VMEAN_ID_STOP);
                                   });
}

} // namespace
