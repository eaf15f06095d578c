// A visualisation page's START reads the device's versions and then the blocks the page
// shows, through the real host against a simulated Ostra device. When a later read of the
// start fails, the record is as it was before the start (the versions and blocks read before
// the failure are not in it, nor on the I/O controls), and the next SAVE writes what the
// record held; a START that succeeds takes everything it read.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"

#include <qxm/abi/params.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/vanalog.h>
#include <qxm/ostra/panels/vdigital.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/panels/vharmmax.h>
#include <qxm/ostra/panels/vlimit.h>
#include <qxm/ostra/panels/vlogic.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/panels/vreg16.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

// A page's start: its measured-value type, its START and STOP, the protocol address of the
// last block it reads (where the fault goes), and a register (protocol address, new value)
// of a block it reads before that one, changed on the device behind the program's back
// (0: the versions only), and how the last block fails (the device refuses it, or is gone).
struct StartCase {
  const char *name;
  int page, start, stop;
  int lastBlock;
  int changed = 0, value = 0;
  const char *failure = "exception=4";
};

const StartCase kStarts[] = {
    {"measurement", 0x101, VMEAS_ID_START, VMEAS_ID_STOP, 2199},
    {"min/max", 0x201, VMINMAX_ID_START, VMINMAX_ID_STOP, 2199},
    {"harmonics", 0x301, VHARM_ID_START, VHARM_ID_STOP, 2199},
    {"harmonic maxima", 0x401, VHARMMAX_ID_START, VHARMMAX_ID_STOP, 2199},
    {"meters", 0x501, VMETERS_ID_START, VMETERS_ID_STOP, 2199},
    {"means", 0x601, VMEAN_ID_START, VMEAN_ID_STOP, 2599},
    // I/O 1's pulse count, read before I/O 6's block.
    {"digital", 0x801, VDIGITAL_ID_START, VDIGITAL_ID_STOP, 2323, 2305, 1007},
    {"logic", 0x901, VLOGIC_ID_START, VLOGIC_ID_STOP, 3099},
    {"limits", 0xA01, VLIMIT_ID_START, VLIMIT_ID_STOP, 2699},
    {"limits, the unit gone", 0xA01, VLIMIT_ID_START, VLIMIT_ID_STOP, 2699, 0, 0, "silent"},
    {"16-bit map", 0xB01, VREG16_ID_START, VREG16_ID_STOP, 3299},
    {"float map", 0xC01, VFLOAT_ID_START, VFLOAT_ID_STOP, 3399},
    // I/O 7's output offset 0 -> 0.5 (its high half; the low half comes first), read before
    // I/O 9's block.
    {"analog outputs", 0xD01, VANALOG_ID_START, VANALOG_ID_STOP, 2389, 2366, 0x3F00},
};

class OstraStart : public OstraHostWindowTest {
protected:
  int cconf = 0;
  void SetUp() override {
    OstraHostWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    ASSERT_GT(cconf, 0);
  }
  void save() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
    EXPECT_TRUE(ui.script().empty());
  }
  // The set the notebook's pages and controls give.
  std::vector<char> set() {
    std::vector<char> b(1 << 16);
    EXPECT_EQ(DeviceGetParsFromPanel(4, 1, QXM_PARAM_SET, b.data(), 1.26f), 0);
    return b;
  }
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
  std::string hold(int address, int value) {
    return sim->command("set 3 hold " + std::to_string(address) + " " + std::to_string(value));
  }
};

TEST_F(OstraStart, AStartThatFailsHalfWayLeavesTheRecordAndTheNextWriteAsTheyWere) {
  constexpr int kXuBuild = 15; // the I/O firmware's build number, the first read of every start
  for (const StartCase &c : kStarts) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(hold(kXuBuild, 0), "ok"); // the profile's build
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    const std::vector<char> before = set();
    const std::string held = c.changed ? regs(c.changed + 1, 1) : "";
    ASSERT_EQ(hold(kXuBuild, 7), "ok");
    if (c.changed) {
      ASSERT_EQ(hold(c.changed, c.value), "ok");
    }
    ASSERT_EQ(sim->command("fault 3,hold," + std::to_string(c.lastBlock) + "," + c.failure), "ok");

    DeviceDispParPanel(4, FullAddr(0), c.page);
    const int page = GetActivePanel();
    ASSERT_GT(page, 0);
    const int samplesBefore = samples(c.page);
    ui.commit(page, c.start);
    EXPECT_EQ(samples(c.page), samplesBefore); // no reading after the failed start
    ASSERT_EQ(sim->command("clear"), "ok");
    EXPECT_EQ(differing(before, set()), "");
    if (c.changed) {
      // The write sends the block the record held, not the one the failed start read.
      save();
      EXPECT_EQ(regs(c.changed + 1, 1), held);
      ASSERT_EQ(hold(c.changed, c.value), "ok");
    }

    // Started again with the device answering: the record takes the versions and blocks.
    ASSERT_EQ(ui.commit(page, c.start), 0);
    EXPECT_EQ(samples(c.page), 1);
    ui.commit(page, c.stop);
    EXPECT_NE(differing(before, set()), "");
    if (c.changed) {
      save();
      EXPECT_EQ(regs(c.changed + 1, 1), "ok " + std::to_string(c.value));
    }
  }
}

} // namespace
