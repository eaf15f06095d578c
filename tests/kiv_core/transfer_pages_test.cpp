// A read or a write shows again only what it changed of the record: the pages it leaves are
// the pages a show of the whole record gives.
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

// What happens to the record between its read and the write.
struct History {
  const char *name;
  void (*after)(qxui::test::Driver &, kv::DeviceConfig &);
};

const History kHistories[] = {
    {"the read alone", [](qxui::test::Driver &, kv::DeviceConfig &) {}},
    {"a display's brightness edited",
     [](qxui::test::Driver &ui, kv::DeviceConfig &r) {
       ASSERT_GE(ui.setValue(r.notebook.display[0], CDISPLAY_BRIGHT, 3), 0);
       ui.commit(r.notebook.display[0], CDISPLAY_BRIGHT);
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

// What happens between a read of the device and the next read.
const History kBetweenReads[] = {
    {"nothing", [](qxui::test::Driver &, kv::DeviceConfig &) {}},
    {"a write", [](qxui::test::Driver &, kv::DeviceConfig &r) { ASSERT_GE(kv::configWriteParsToDevice(&r), 0); }},
    {"a display's brightness edited",
     [](qxui::test::Driver &ui, kv::DeviceConfig &r) {
       ASSERT_GE(ui.setValue(r.notebook.display[0], CDISPLAY_BRIGHT, 3), 0);
       ui.commit(r.notebook.display[0], CDISPLAY_BRIGHT);
     }},
    {"the device's revision words and a limit changed",
     [](qxui::test::Driver &, kv::DeviceConfig &) {
       device().reg(25) = 7;
       device().reg(2700) = 1;
     }},
};

TEST_F(TransferPages, AReadLeavesThePagesAsShowingTheWholeRecordWould) {
  device().fullProfile(5);
  const std::vector<std::uint16_t> profile = device().regs;
  int at = 0x10005;
  for (const History &h : kBetweenReads) {
    SCOPED_TRACE(h.name);
    device().regs = profile;
    kv::DeviceConfig &r = enter(at++);
    ASSERT_EQ(kv::configBuildPages(&r), 0);
    ASSERT_GE(kv::configReadParsFromDevice(&r), 0);
    h.after(ui, r);
    ASSERT_GE(kv::configReadParsFromDevice(&r), 0);
    const std::string afterRead = snapshot(r);
    ASSERT_EQ(kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion), 0);
    qxmtest::expectSameSnapshot(afterRead, snapshot(r));
  }
}

} // namespace
} // namespace kivtest
