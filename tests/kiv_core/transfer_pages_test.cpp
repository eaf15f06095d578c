// A write shows again only what it changed of the record: the pages it leaves are the pages a
// show of the whole record gives.
#include "fixture.h"

#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/page_snapshot.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

std::string snapshot(const kv::DeviceConfig &r) {
  const kv::KivNotebook &n = r.notebook;
  const std::vector<int> pages{
      n.cconf,   n.cdevinfo,         n.cmeas,           n.cmean,      n.climit,  n.clogic,  n.cdisturb,
      n.clogger, n.clogmeter,        n.display[0],      n.display[1], n.slot[0], n.slot[1], n.slot[2],
      n.slot[3], n.slot[kv::CETHER], n.slot[kv::CFLOAT]};
  return qxmtest::pagesSnapshot(pages, [&](int page, int id) { return page == n.cconf && id == CCONF_CALLB; });
}

class TransferPages : public Core {
protected:
  kv::DeviceConfig &enter(int fullAddr) {
    char d[] = "Feeder";
    EXPECT_EQ(deviceNewDevice(3, fullAddr, 0, d), 0);
    return *kv::kivTable().at(kv::kivTable().count() - 1);
  }
};

// A brightness step the display page does not show.
int otherBrightness(const kv::DeviceConfig &r) {
  int shown = 0;
  GetCtrlVal(r.notebook.display[0], CDISPLAY_BRIGHT, &shown);
  return shown == 3 ? 4 : 3;
}

// What happens to the record between its read and the write.
struct History {
  const char *name;
  void (*after)(qxui::test::Driver &, kv::DeviceConfig &);
};

const History kHistories[] = {
    {"the read alone", [](qxui::test::Driver &, kv::DeviceConfig &) {}},
    {"a display's brightness edited",
     [](qxui::test::Driver &ui, kv::DeviceConfig &r) {
       ASSERT_GE(ui.setValue(r.notebook.display[0], CDISPLAY_BRIGHT, otherBrightness(r)), 0);
       ui.commit(r.notebook.display[0], CDISPLAY_BRIGHT);
     }},
    {"a display's brightness scribbled on its page without a commit",
     [](qxui::test::Driver &, kv::DeviceConfig &r) {
       SetCtrlVal(r.notebook.display[0], CDISPLAY_BRIGHT, otherBrightness(r));
     }},
    {"the set loaded again from a file's buffer",
     [](qxui::test::Driver &, kv::DeviceConfig &r) {
       std::vector<char> set(kv::kFullSetBytes, 0);
       kv::configGetParsFromPanel(&r, set.data(), kv::kOwnVersion);
       ASSERT_EQ(kv::configSetParsToPanel(&r, set.data(), kv::kOwnVersion), 0);
     }},
};

TEST_F(TransferPages, AWriteThatChangesNothingLeavesThePagesAsShowingTheRecordAgainWould) {
  device().fullProfile(5);
  int at = 0x10005;
  for (const History &h : kHistories) {
    SCOPED_TRACE(h.name);
    kv::DeviceConfig &r = enter(at++);
    ASSERT_EQ(kv::configBuildPages(&r), 0);
    ASSERT_GE(kv::configReadParsFromDevice(&r), 0);
    h.after(ui, r);
    ASSERT_GE(kv::configWriteParsToDevice(&r), 0);
    const std::string afterWrite = snapshot(r);
    ASSERT_EQ(kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion), 0);
    qxmtest::expectSameSnapshot(afterWrite, snapshot(r));
  }
}

} // namespace
} // namespace kivtest
