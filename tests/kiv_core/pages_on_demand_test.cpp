// A device enters without its notebook's pages; they are built the first time something needs
// them. Built late, they show what pages built at entry show after the same history: the same
// set taken back, and every control of every page with the same value, items and state.
#include "fixture.h"

#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/page_snapshot.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace kivtest {
namespace {

// Every page of the notebook, the frame first, in a fixed order.
std::vector<int> pagesOf(const kv::DeviceConfig &r) {
  const kv::KivNotebook &n = r.notebook;
  std::vector<int> p{n.cconf,   n.cdevinfo,         n.cmeas,           n.cmean,      n.climit,  n.clogic,  n.cdisturb,
                     n.clogger, n.clogmeter,        n.display[0],      n.display[1], n.slot[0], n.slot[1], n.slot[2],
                     n.slot[3], n.slot[kv::CETHER], n.slot[kv::CFLOAT]};
  return p;
}

// The pages' state; the frame's hidden record reference is an id of its own per notebook.
std::string snapshot(const kv::DeviceConfig &r) {
  return qxmtest::pagesSnapshot(pagesOf(r),
                                [&](int page, int id) { return page == r.notebook.cconf && id == CCONF_CALLB; });
}

void expectSamePages(const kv::DeviceConfig &late, const kv::DeviceConfig &early) {
  qxmtest::expectSameSnapshot(snapshot(late), snapshot(early));
}

std::vector<char> takenSet(kv::DeviceConfig &r) {
  std::vector<char> b(kv::kFullSetBytes, 0);
  kv::configGetParsFromPanel(&r, b.data(), kv::kOwnVersion);
  return b;
}

// The device whose pages wait, and one whose pages were built as it entered.
struct Pair {
  kv::DeviceConfig *late, *early;
};

class PagesOnDemand : public Core {
protected:
  // A device entered as the host enters it, its pages not built.
  kv::DeviceConfig &enter(int fullAddr) {
    char d[] = "Feeder";
    EXPECT_EQ(deviceNewDevice(3, fullAddr, 0, d), 0);
    return *kv::kivTable().at(kv::kivTable().count() - 1);
  }
  Pair enterPair() {
    kv::DeviceConfig *late = &enter(0x10005);
    kv::DeviceConfig *early = &enter(0x20005);
    EXPECT_TRUE(kv::configPagesPending(early));
    EXPECT_EQ(kv::configBuildPages(early), 0);
    return {late, early};
  }
};

void expectSameAfterTake(Pair p) {
  EXPECT_TRUE(kv::configPagesPending(p.late));
  // A take alone lets the pages it built go again (write_unopened_test): built here, they stay.
  ASSERT_EQ(kv::configBuildPages(p.late), 0);
  const std::vector<char> late = takenSet(*p.late);
  const std::vector<char> early = takenSet(*p.early);
  EXPECT_TRUE(late == early) << "the taken sets differ";
  expectSamePages(*p.late, *p.early);
}

TEST_F(PagesOnDemand, EnteringBuildsNoPanelAndTheFirstShowBuildsTheNotebook) {
  kv::DeviceConfig &r = enter(0x10005);
  EXPECT_TRUE(kv::configPagesPending(&r));
  for (int handle : pagesOf(r))
    EXPECT_LE(handle, 0);
  EXPECT_LE(r.notebook.cpw, 0);
  EXPECT_EQ(kv::configFrameVisible(&r), 0);
  deviceSetDevice(0x10005);
  deviceDispParPanel(0);
  EXPECT_FALSE(kv::configPagesPending(&r));
  EXPECT_GT(r.notebook.cconf, 0);
  EXPECT_GT(r.notebook.cmeas, 0);
  EXPECT_EQ(kv::configFrameVisible(&r), 1);
}

TEST_F(PagesOnDemand, PagesBuiltAtTheTakeOfAFreshDeviceShowWhatPagesBuiltAtEntryShow) {
  expectSameAfterTake(enterPair());
}

TEST_F(PagesOnDemand, PagesBuiltAfterAReadShowTheReadSetAsPagesBuiltAtEntry) {
  device().fullProfile(5);
  const Pair p = enterPair();
  ASSERT_GE(kv::configReadParsFromDevice(p.late), 0);
  ASSERT_GE(kv::configReadParsFromDevice(p.early), 0);
  EXPECT_TRUE(kv::configPagesPending(p.late)); // a read alone needs no page
  EXPECT_EQ(p.late->p.ident.moduleType[2], 0x0B);
  expectSameAfterTake(p);
}

TEST_F(PagesOnDemand, ASetWithAnotherFittingLoadedBeforeThePagesGivesThePagesOfThatFitting) {
  // A set whose slot 3 holds a high-voltage input and whose displays are gone.
  device().fullProfile(5);
  device().reg(2) = 0x0C05;
  device().reg(3) = 0x0100;
  kv::DeviceConfig &source = enter(0x30005);
  ASSERT_GE(kv::configReadParsFromDevice(&source), 0);
  std::vector<char> set(kv::kFullSetBytes, 0);
  kv::configSetParsToBuffer(&source, set.data(), kv::kOwnVersion);
  const Pair p = enterPair();
  ASSERT_EQ(kv::configSetParsToPanel(p.late, set.data(), kv::kOwnVersion), 0);
  ASSERT_EQ(kv::configSetParsToPanel(p.early, set.data(), kv::kOwnVersion), 0);
  EXPECT_TRUE(kv::configPagesPending(p.late)); // the new fitting still waits for its pages
  EXPECT_EQ(p.late->p.ident.moduleType[2], 0x05);
  expectSameAfterTake(p);
  EXPECT_LE(p.late->notebook.display[0], 0);
}

TEST_F(PagesOnDemand, AWriteOfADeviceNeverOpenedSendsWhatAnOpenedOneSends) {
  device().fullProfile(5);
  const Pair p = enterPair();
  ASSERT_GE(kv::configReadParsFromDevice(p.late), 0);
  ASSERT_GE(kv::configReadParsFromDevice(p.early), 0);
  const std::vector<std::uint16_t> before = device().regs;
  device().takeLog();
  ASSERT_GE(kv::configWriteParsToDevice(p.early), 0);
  const std::vector<std::string> earlyLog = device().takeLog();
  const std::vector<std::uint16_t> afterEarly = device().regs;
  device().regs = before;
  ASSERT_GE(kv::configWriteParsToDevice(p.late), 0);
  EXPECT_EQ(device().takeLog(), earlyLog);
  EXPECT_TRUE(device().regs == afterEarly) << "the written registers differ";
}

TEST_F(PagesOnDemand, ANewLanguageReachesPagesBuiltAfterIt) {
  const Pair p = enterPair();
  hostWords()[212] = "Messung";
  hostWords()[234] = "Grenzwerte";
  deviceRefreshPanels();
  expectSameAfterTake(p);
}

TEST_F(PagesOnDemand, ARemovedDeviceBeforeOneWaitingForItsPagesLeavesThatOneWaiting) {
  enter(0x10005);
  kv::DeviceConfig *waiting = &enter(0x20006);
  ASSERT_EQ(deviceRemoveDevice(0x10005), 0);
  waiting = kv::kivTable().at(0);
  EXPECT_TRUE(kv::configPagesPending(waiting));
  EXPECT_EQ(waiting->fullAddr, 0x10006);
  deviceSetDevice(0x10006);
  deviceDispParPanel(0);
  EXPECT_GT(waiting->notebook.cconf, 0);
  EXPECT_EQ(kv::GetEasyTabCallbData(1, waiting->notebook.cconf), waiting);
}

} // namespace
} // namespace kivtest
