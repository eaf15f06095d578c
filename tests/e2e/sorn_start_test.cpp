// The starts of the Sorn visualisation pages through the real host against a simulated SornX
// whose settings changed since the read: a start whose reads fail at any one of its requests
// leaves the record, the open notebook and the next write as before it; a start that succeeds
// shows what it read, and the next write keeps it.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/host/err.h"
#include "qxm/sorn/panels/vanalog.h"
#include "qxm/sorn/panels/vdigital.h"
#include "qxm/sorn/panels/vfloat.h"
#include "qxm/sorn/panels/vlimit.h"
#include "qxm/sorn/panels/vlogic.h"
#include "qxm/sorn/panels/vmean.h"
#include "qxm/sorn/panels/vmeas.h"
#include "qxm/sorn/panels/vmeters.h"
#include "sorn_host.h"

#include <qxm/framework/dialog.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kSornType = 65288;

struct Start {
  const char *name;
  int page, start, stop;
  // What changed on the device since the read, in blocks this start reads (simulator commands).
  std::vector<std::string> changes;
};

// Another description (its first two characters "Xo") and rated primary voltage (20 kV).
const std::string kDescription = "set 3 hold 33 0x6F58", kPrimary = "set 3 hold 4003 0x4000 0x469C";

const Start kStarts[] = {
    {"measured values", 0x101, sn::VMEAS_ID_START, sn::VMEAS_ID_STOP, {kDescription, kPrimary}},
    {"meters", 0x501, sn::VMETERS_ID_START, sn::VMETERS_ID_STOP, {kPrimary}},
    {"means", 0x601, sn::VMEAN_ID_START, sn::VMEAN_ID_STOP, {kPrimary}},
    {"digital", 0x801, sn::VDIGITAL_ID_START, sn::VDIGITAL_ID_STOP, {"set 3 hold 4123 40"}},
    {"logic", 0x901, sn::VLOGIC_ID_START, sn::VLOGIC_ID_STOP, {"set 3 hold 5155 0x000A"}},
    {"limits", 0xA01, sn::VLIMIT_ID_START, sn::VLIMIT_ID_STOP, {kDescription, kPrimary}},
    {"float list", 0xC01, sn::VFLOAT_ID_START, sn::VFLOAT_ID_STOP, {kDescription, kPrimary}},
    {"analog", 0xD01, sn::VANALOG_ID_START, sn::VANALOG_ID_STOP, {kDescription, kPrimary}},
};

int shownError = 0;

class SornStart : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_run"; }
  void SetUp() override {
    SornHostTest::SetUp();
    shownError = 0;
    errInstallSprachPopup([](int code, int, const char *) { shownError = code; });
  }
  void TearDown() override {
    errInstallSprachPopup(nullptr);
    SornHostTest::TearDown();
  }
  // The device changed behind the record as the start's table row says: the commands that put
  // back what the device held.
  std::vector<std::string> changeDevice(const Start &s) {
    const std::vector<std::string> &commands = s.changes;
    std::vector<std::string> undo;
    for (const std::string &c : commands) {
      int addr = 0, count = 0;
      char values[128] = "";
      std::sscanf(c.c_str(), "set 3 hold %d %127[^\n]", &addr, values);
      for (const char *v = values; *v; ++v)
        count += *v != ' ' && (v == values || v[-1] == ' ');
      std::string back = "set 3 hold " + std::to_string(addr);
      for (long w : words(addr + 1, count))
        back += " " + std::to_string(w);
      undo.push_back(back);
      EXPECT_EQ(sim->command(c), "ok") << c;
    }
    return undo;
  }
  // The notebook's SAVE path of the host: the set taken from the open notebook and written.
  int write() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    const int rc = DeviceSetParsData(kSornType, FullAddr(0));
    ui.script().clear();
    return rc;
  }
  // The settings requests (function 3 on the parameter-set blocks) of a start on the device as
  // it is, each block once, in order.
  std::vector<std::pair<int, int>> settingsRequests(int panel, const Start &s) {
    sim->clearLog();
    EXPECT_EQ(ui.commit(panel, s.start), 0);
    ui.commit(panel, s.stop);
    std::vector<std::pair<int, int>> out;
    std::set<int> seen;
    for (const std::string &t :
         transactions([](int fc, int addr) { return fc == 3 && (addr < 73 || (addr >= 3999 && addr < 5200)); })) {
      int fc = 0, addr = 0, n = 0;
      std::sscanf(t.c_str(), "%d %d %d", &fc, &addr, &n);
      if (seen.insert(addr).second)
        out.emplace_back(addr, n);
    }
    return out;
  }
  // Every start of the table on the device changed behind the record, failing at each of its
  // settings requests in turn, then succeeding; with the notebook open the write takes the set
  // from its pages, without it from the record.
  void eachStartFailsThenSucceeds(bool notebook) {
    openDeviceInHostWindow();
    if (notebook) {
      ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0), 0);
    }
    const std::string read = settings();
    for (const Start &s : kStarts) {
      SCOPED_TRACE(s.name);
      ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), s.page), 0);
      const int panel = GetActivePanel();
      ASSERT_GT(panel, 0);
      const auto requests = settingsRequests(panel, s);
      ASSERT_GE(requests.size(), 2u);
      for (const auto &[addr, n] : requests) {
        SCOPED_TRACE("fails at " + std::to_string(addr + 1));
        changeDevice(s);
        ASSERT_EQ(sim->command("fault 3,hold," + std::to_string(addr) + "-" + std::to_string(addr + n - 1) +
                               ",exception=4,times=1"),
                  "ok");
        shownError = 0;
        ui.commit(panel, s.start);
        ui.commit(panel, s.stop);
        EXPECT_LT(shownError, 0);
        ASSERT_EQ(sim->command("clear"), "ok");
        ASSERT_EQ(write(), 0);
        EXPECT_EQ(settings(), read);
      }
      // Every read succeeds: the record (and the open notebook) holds the device's settings, and
      // the write keeps them.
      const std::vector<std::string> undo = changeDevice(s);
      const std::string changed = settings();
      shownError = 0;
      ASSERT_EQ(ui.commit(panel, s.start), 0);
      ui.commit(panel, s.stop);
      EXPECT_EQ(shownError, 0);
      ASSERT_EQ(write(), 0);
      EXPECT_EQ(settings(), changed);
      // The device as it was read, and the record read again.
      for (const std::string &c : undo)
        ASSERT_EQ(sim->command(c), "ok");
      ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    }
  }
};

TEST_F(SornStart, WithoutTheNotebookAFailedStartKeepsTheRecordAndAGoodOneTakesWhatItRead) {
  eachStartFailsThenSucceeds(false);
}

// The same with the notebook open: a good start shows on its pages what it read (the digital
// page's start read the positions' blocks into the record but left the I/O pages on the old
// ones, and the next SAVE sent those back).
TEST_F(SornStart, WithTheNotebookOpenAFailedStartKeepsThePagesAndAGoodOneShowsWhatItRead) {
  eachStartFailsThenSucceeds(true);
}

} // namespace
