// The device clock: time stamps and address texts shared by the drivers, the limit check, and
// the clock window against the fake device (virtual clock, scripted answers).
#include <qxm/core/number_text.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/pages/cclock.h>
#include <qxm/ostra/pages/cether.h>
#include <qxm/ostra/pages/ctrlimport.h>
#include <qxm/ostra/panels/cclock.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/net/ip.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using ::testing::ElementsAre;

TEST(ClockStamps, ConversionsAndValidity) {
  const struct {
    int dt[6];
    std::uint32_t stamp;
    int invalid;
  } cases[] = {{{2000, 3, 1, 0, 0, 0}, 951868800u, 0},      {{2037, 12, 15, 0, 0, 0}, 2144448000u, 0},
               {{2037, 12, 15, 0, 0, 1}, 2144448001u, 1},   {{1970, 1, 2, 0, 0, 0}, 86400u, 1},
               {{1971, 1, 1, 0, 0, 0}, 31536000u, 0},       {{2000, 2, 29, 0, 0, 0}, 951782400u, 0},
               {{2104, 12, 31, 23, 59, 59}, 4260297599u, 1}};
  for (const auto &c : cases) {
    EXPECT_EQ(cclockTimeStamp(c.dt), c.stamp) << c.dt[0];
    EXPECT_EQ(cclockTimeStampInvalid(c.stamp), c.invalid) << c.stamp;
    int back[6] = {};
    cclockDateTime(c.stamp, back);
    EXPECT_EQ(std::vector<int>(back, back + 6), std::vector<int>(c.dt, c.dt + 6)) << c.stamp;
  }
  const int badMonth[6] = {2000, 13, 1, 0, 0, 0};
  EXPECT_EQ(cclockTimeStampInvalid(cclockTimeStamp(badMonth)), 1);
}

TEST(ClockStamps, PcTimeAndBias) {
  const auto now = static_cast<std::uint32_t>(std::time(nullptr));
  EXPECT_LE(now - cclockGetCurrentTimeStamp() + 1, 2u);
  const char *old = std::getenv("TZ");
  const std::string kept = old ? old : "";
  setenv("TZ", "Europe/Berlin", 1);
  EXPECT_EQ(cclockTimeZoneBias(), -60);
  setenv("TZ", "UTC", 1);
  EXPECT_EQ(cclockTimeZoneBias(), 0);
  if (old)
    setenv("TZ", kept.c_str(), 1);
  else
    unsetenv("TZ");
}

TEST(IpText, ParsedNormalisedAndBounded) {
  const struct {
    const char *typed;
    const char *shown;
  } cases[] = {{"192.168.1.101", "192.168.1.101"},
               {"10.0.0", "10.0.0.0"},
               {"300.1.2.3", "44.1.2.3"},
               {"5", "5.5.5.5"},
               {"abc", "0.0.0.0"},
               {" 7.-1.+2.3", "7.255.2.3"},
               {"1.2.3.4.5", "1.2.3.4"},
               {"", "0.0.0.0"},
               // 40 characters: only the first 15 ("1.2.3.444444444") are read.
               {"1.2.3.4444444444444444444444444444444444", "1.2.3.28"}};
  for (const auto &c : cases) {
    char text[64] = {};
    std::strncpy(text, c.typed, sizeof text - 1);
    std::uint8_t address[4] = {9, 9, 9, 9};
    qxm::net::cetherGetIpFromString(address, text);
    EXPECT_STREQ(text, c.shown) << c.typed;
  }
}

constexpr int kAddr = (1 << 16) | 5;

class Clock : public Core {
protected:
  DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    hostWords().insert({{612, "keine Synchronisierung"},
                        {385, "Digitaleingang"},
                        {784, "NTP Server"},
                        {69, "Intervall"},
                        {618, "Impulsintervall"},
                        {621, "Echtzeituhr"},
                        {766, "Trotzdem setzen?"}});
    r = &addDevice(kAddr);
    device().takeLog();
  }
  int window() const { return r->panels[PNL_CCLOCK]; }
  void open() {
    cclockDisplayPanel(*r);
    ASSERT_GT(window(), 0);
    device().takeLog();
  }
  int val(int control) {
    int v = -1;
    GetCtrlVal(window(), control, &v);
    return v;
  }
  std::string text(int control) {
    char t[128] = "";
    GetCtrlVal(window(), control, t);
    return t;
  }
  std::string label(int control, int index) {
    char t[128] = "";
    GetLabelFromIndex(window(), control, index, t);
    return t;
  }
  void setStamp(int reg, std::uint32_t stamp) { device().set(reg, &stamp, 4); }
  // Protection on, the user "wibo" (password "wibo") with these rights.
  static void protect(std::uint16_t rights) {
    SecurityBlock b{};
    b.protection = kProtectionOn;
    b.userRights = rights;
    std::memcpy(b.userName, "wibo", 4);
    std::memcpy(b.userPassword, "wibo", 4);
    device().set(2020, &b, sizeof b);
  }
  // The user's answer to the login popup.
  void login(qxui::test::Driver &d) const {
    const int cpw = r->panels[PNL_CPW];
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wibo");
    d.commit(cpw, CPW_PASSOK);
  }
  std::uint32_t stampAt(int reg) {
    std::uint32_t s = 0;
    std::memcpy(&s, &device().regs[static_cast<std::size_t>(reg - 1)], 4);
    return s;
  }
};

TEST_F(Clock, LimitCheck) {
  std::uint8_t modules[kIoSlots] = {};
  modules[6] = kModuleDigitalIn; // position 6: source 7
  const struct {
    std::uint16_t source;
    std::uint32_t options; // bit 8: Ethernet
    std::uint32_t interval;
    std::int32_t trim;
    std::uint16_t sourceAfter;
    std::uint32_t intervalAfter;
    std::int32_t trimAfter;
  } cases[] = {{7, 0, 0, 0, 7, 0, 0},
               {8, 0, 60, 0, 0, 60, 0},
               {12, 0, 86400, 347222, 0, 86400, 347222},
               {12, 0x100, 900, -1, 12, 900, -1},
               {0, 0, 1000, 400000, 0, 900, 347222},
               {2, 0, 59, -400000, 0, 900, -347222}};
  for (const auto &c : cases) {
    std::memcpy(r->p.hw.modules, modules, sizeof modules);
    r->p.hw.options = c.options;
    r->p.clock = ClockBlock{c.source, 77, c.interval, c.trim, 0, 0};
    cclockCheckLimits(*r);
    EXPECT_EQ(r->p.clock.syncSource, c.sourceAfter) << c.source;
    EXPECT_EQ(r->p.clock.interval, c.intervalAfter) << c.interval;
    EXPECT_EQ(r->p.clock.trim, c.trimAfter) << c.trim;
    EXPECT_EQ(r->p.clock.auxWord, 0);
  }
}

TEST_F(Clock, OpeningReadsBuildsAndShowsTheDevice) {
  setStamp(1646, 951868800u); // 2000-03-01 00:00:00
  setStamp(1648, 951782400u); // 2000-02-29
  cclockDisplayPanel(*r);
  ASSERT_GT(window(), 0);
  const auto log = device().takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "R 1646 4");
  EXPECT_EQ(log.back(), "R 1640 18");
  EXPECT_NE(std::find(log.begin(), log.end(), "R 4900 11"), log.end());
  // The host offers no local-time conversion: the window shows UTC.
  EXPECT_EQ(val(CCLOCK_ZONE), 1);
  EXPECT_EQ((std::vector<int>{val(CCLOCK_DAY), val(CCLOCK_MONTH), val(CCLOCK_YEAR), val(CCLOCK_HOUR)}),
            (std::vector<int>{1, 3, 2000, 0}));
  EXPECT_EQ(text(CCLOCK_EVTIME), " 0:00:00");
  EXPECT_EQ(label(CCLOCK_SYNC, 0), "keine Synchronisierung");
  // Serial host interface: a tick every 1.5 s, running.
  double interval = 0;
  GetCtrlAttribute(window(), CCLOCK_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 1.5);
  int enabled = 0;
  GetCtrlAttribute(window(), CCLOCK_TIMER, ATTR_ENABLED, &enabled);
  EXPECT_EQ(enabled, 1);
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifySelected(4,65541,7)"));
  cclockHidePanel(*r, 0);
  GetCtrlAttribute(window(), CCLOCK_TIMER, ATTR_ENABLED, &enabled);
  EXPECT_EQ(enabled, 0);
}

TEST_F(Clock, OverTcpTheTimerTicksEverySecond) {
  DeviceImports t = fakeHost();
  t.GetInterface = [](int, int *type, void *) {
    *type = 1;
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  open();
  double interval = 0;
  GetCtrlAttribute(window(), CCLOCK_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 1.0);
}

TEST_F(Clock, FieldsAreClampedAndTheSyncListFollowsTheHardware) {
  open();
  std::memset(r->p.hw.modules, 0, sizeof r->p.hw.modules);
  r->p.hw.modules[1] = kModuleDigitalIn;
  r->p.hw.modules[9] = kModuleDigitalIn;
  cclockSetConfigToPanel(*r);
  ASSERT_EQ(ui.setValue(window(), CCLOCK_YEAR, 1999), 0);
  EXPECT_EQ(val(CCLOCK_YEAR), 2000);
  ASSERT_EQ(ui.setValue(window(), CCLOCK_MINUTE, 75), 0);
  EXPECT_EQ(val(CCLOCK_MINUTE), 59);
  EXPECT_EQ(val(CCLOCK_ACTIVE), CCLOCK_MINUTE) << "editing freezes the fields";
  int bg = 0;
  GetCtrlAttribute(window(), CCLOCK_DAY, ATTR_TEXT_BGCOLOR, &bg);
  EXPECT_EQ(bg, 0xCCFF00);
  int items = 0;
  GetNumListItems(window(), CCLOCK_SYNC, &items);
  ASSERT_EQ(items, 3);
  EXPECT_EQ(label(CCLOCK_SYNC, 1), "Digitaleingang I/O  2");
  EXPECT_EQ(label(CCLOCK_SYNC, 2), "Digitaleingang I/O 10");
  // The adjustment is kept within 30 s a day.
  ASSERT_EQ(ui.setValue(window(), CCLOCK_ADJUST, 50.0), 0);
  EXPECT_EQ(r->p.clock.trim, 347222);
}

TEST_F(Clock, WithNtpTheIntervalsStartAtFifteenMinutes) {
  device().set(4906, "\x01\x00\x00\x0A", 4); // NTP 1 = 10.0.0.1, bytes reversed
  ASSERT_EQ(deviceGetParsData(kAddr), 0);    // the record knows the device's Ethernet
  open();
  ASSERT_EQ(r->p.ether.ntp1[0], 10);
  r->p.clock.syncSource = kSyncNtp;
  cclockSetConfigToPanel(*r);
  EXPECT_EQ(label(CCLOCK_INTERVAL, 0), "15 Min");
  EXPECT_EQ(text(CCLOCK_STRPULS), "Intervall");
  int items = 0;
  GetNumListItems(window(), CCLOCK_SYNC, &items);
  EXPECT_EQ(label(CCLOCK_SYNC, items - 1), "NTP Server");
  int dimmed = 0;
  GetCtrlAttribute(window(), CCLOCK_ADJUST, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  r->p.clock.syncSource = kSyncNone;
  cclockSetConfigToPanel(*r);
  EXPECT_EQ(label(CCLOCK_INTERVAL, 0), "1 Min");
  EXPECT_EQ(text(CCLOCK_STRPULS), "Impulsintervall");
}

// The device synchronises by NTP at an interval below the first the NTP list offers (1 to 12
// min), or by an NTP server the Ethernet settings no longer hold as valid: the rings show
// what the device holds, an item of its own, and saving the settings with nothing edited
// writes the six registers back as read. The rings showed their first item, and the save
// sent 15 minutes and no synchronisation.
TEST_F(Clock, ASyncSettingTheRingsDoNotOfferIsSavedAsRead) {
  const struct {
    const char *ntp; // NTP 1, bytes reversed
    std::uint16_t source;
    std::uint16_t interval;
    const char *sourceLabel, *intervalLabel;
  } cases[] = {{"\x01\x00\x00\x0A", 12, 60, "NTP Server", "1 Min"},
               {"\x01\x00\x00\x0A", 12, 720, "NTP Server", "12 Min"},
               {"\x00\x00\x00\x00", 12, 3600, "NTP Server", "1 h"},
               {"\x01\x00\x00\x0A", 12, 900, "NTP Server", "15 Min"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.interval);
    device().set(4906, c.ntp, 4);
    device().regs[1639] = c.source;
    device().regs[1641] = c.interval;
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    open();
    const std::vector<std::uint16_t> before(device().regs.begin() + 1639, device().regs.begin() + 1645);
    int index = -1;
    GetCtrlIndex(window(), CCLOCK_SYNC, &index);
    EXPECT_EQ(label(CCLOCK_SYNC, index), c.sourceLabel);
    GetCtrlIndex(window(), CCLOCK_INTERVAL, &index);
    EXPECT_EQ(label(CCLOCK_INTERVAL, index), c.intervalLabel);
    ui.commit(window(), CCLOCK_SAVEPARS);
    EXPECT_EQ(std::vector<std::uint16_t>(device().regs.begin() + 1639, device().regs.begin() + 1645), before);
    EXPECT_EQ(r->p.clock.syncSource, c.source);
    EXPECT_EQ(r->p.clock.interval, c.interval);
  }
}

// The I/O page sets the interval while the window is open: the ring offers an item of its own
// only for the interval it shows now, as a window opened afresh does. It kept the item of an
// interval set before, which a pick would write though the device no longer holds it.
TEST_F(Clock, TheIoPageLeavesNoItemOfAnEarlierInterval) {
  device().regs[1639] = 0;
  device().regs[1641] = 900;
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  open();
  const auto items = [this] {
    int n = 0;
    GetNumListItems(window(), CCLOCK_INTERVAL, &n);
    std::vector<std::pair<std::string, int>> all;
    for (int i = 0; i < n; ++i) {
      int v = 0;
      GetValueFromIndex(window(), CCLOCK_INTERVAL, i, &v);
      all.emplace_back(label(CCLOCK_INTERVAL, i), v);
    }
    return all;
  };
  for (int seconds : {123, 45, 900, 77}) {
    SCOPED_TRACE(seconds);
    CtrlImportSetSyncIntervall(*r, 1, seconds);
    const auto shown = items();
    EXPECT_EQ(val(CCLOCK_INTERVAL), seconds);
    cclockSetConfigToPanel(*r); // a full show
    EXPECT_EQ(shown, items());
  }
}

// Without word 612 the source list is left as it is; the item of its own a source it does not
// offer got (NTP while the Ethernet settings hold no valid server) is there only while that
// source is shown. It stayed, and a pick wrote NTP though the device no longer held it.
TEST_F(Clock, ASourceListLeftAsItIsHoldsNoEarlierSource) {
  device().set(4906, "\x00\x00\x00\x00", 4);
  device().regs[1639] = 12;
  device().regs[1641] = 3600;
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  open();
  const auto values = [this] {
    int n = 0;
    GetNumListItems(window(), CCLOCK_SYNC, &n);
    std::vector<int> all;
    for (int i = 0; i < n; ++i) {
      unsigned short v = 0;
      GetValueFromIndex(window(), CCLOCK_SYNC, i, &v);
      all.push_back(v);
    }
    return all;
  };
  const std::vector<int> withNtp = values();
  ASSERT_FALSE(withNtp.empty());
  ASSERT_EQ(withNtp.back(), 12);
  const std::vector<int> listed(withNtp.begin(), withNtp.end() - 1);
  hostWords().erase(612);
  for (std::uint16_t source : {0, 12, 12, 0}) {
    SCOPED_TRACE(source);
    r->p.clock.syncSource = source;
    cclockSetConfigToPanel(*r);
    EXPECT_EQ(values(), source == 12 ? withNtp : listed);
    EXPECT_EQ(val(CCLOCK_SYNC) & 0xFFFF, source);
  }
}

// A device failure and a bus busy with another request are both a failed read of the tick.
TEST_F(Clock, AFailedTickPaintsTheLampRedAndSkipsFiveTicks) {
  open();
  for (const int code : {static_cast<int>(QXM_ERR_MB_DEVICE_FAILURE), static_cast<int>(QXM_ERR_BUS_BLOCKED)}) {
    SCOPED_TRACE(code);
    device().faultRegister = 1647;
    device().faultCode = code;
    ui.advance(1.5);
    EXPECT_THAT(device().takeLog(), ElementsAre("R 1646 4"));
    int on = 0, off = 0;
    GetCtrlAttribute(window(), CCLOCK_COMMACT, ATTR_ON_COLOR, &on);
    GetCtrlAttribute(window(), CCLOCK_COMMACT, ATTR_OFF_COLOR, &off);
    EXPECT_EQ(on, 0xFF0000);
    EXPECT_EQ(off, 0xFF0000);
    device().faultRegister = -1;
    ui.advance(7.5);
    EXPECT_TRUE(device().takeLog().empty());
    setStamp(1646, 951868800u);
    ui.advance(1.5);
    EXPECT_THAT(device().takeLog(), ElementsAre("R 1646 4"));
    GetCtrlAttribute(window(), CCLOCK_COMMACT, ATTR_ON_COLOR, &on);
    EXPECT_EQ(on, 0x00FF00);
    EXPECT_EQ(val(CCLOCK_YEAR), 2000);
  }
}

TEST_F(Clock, ThePcSourceFollowsThePcClockAndSaveWritesIt) {
  open();
  ASSERT_EQ(ui.setValue(window(), CCLOCK_SOURCE, 1), 0);
  ui.advance(1.5);
  EXPECT_TRUE(device().takeLog().empty()) << "the PC's clock needs no bus";
  const std::uint32_t before = cclockGetCurrentTimeStamp();
  EXPECT_LE(before - r->p.clock.timeStamp, 2u);
  ASSERT_EQ(ui.commit(window(), CCLOCK_SAVETIME), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1", "R 1648 2", "W 1646 2"));
  EXPECT_LE(before - stampAt(1646), 2u);
}

TEST_F(Clock, SettingTheClockBeforeTheLastEventAsksFirst) {
  setStamp(1648, 2000000000u);
  open();
  r->p.clock.timeStamp = 1900000000u;
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL); });
  EXPECT_EQ(cclockSaveDateTimeToDevice(*r), 1);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1", "R 1648 2"));
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM); });
  EXPECT_EQ(cclockSaveDateTimeToDevice(*r), 0);
  EXPECT_EQ(stampAt(1646), 1900000000u);
  EXPECT_TRUE(ui.script().empty());
}

// The window reads the device information only to compare: the record keeps its own modules,
// so a later write to a device with other modules still stops at the guard.
TEST_F(Clock, TheWindowLeavesTheRecordsModulesToTheGuard) {
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  std::uint8_t m[12];
  GetHwInfoFromOption(1, m);
  m[11] = 0xFF;
  device().setModules(m); // another device at the address: digital modules at 7-10
  open();
  EXPECT_EQ(GetOptionFromHwInfo(r->p.hw.modules), 2);
  EXPECT_EQ(configWriteParsToDevice(*r), QXM_ERR_WRONG_DEVICE_TYPE);
  for (const std::string &l : device().takeLog())
    EXPECT_EQ(l[0], 'R') << l;
}

TEST_F(Clock, WithoutTheClockRightNothingIsWritten) {
  protect(0x001);
  open();
  const auto answer = [this](qxui::test::Driver &d) { login(d); };
  ui.script().act(answer).act(answer);
  EXPECT_EQ(cclockSaveParsToDevice(*r), -46);
  EXPECT_EQ(cclockSaveDateTimeToDevice(*r), -46);
  EXPECT_TRUE(ui.script().empty());
  for (const std::string &line : device().takeLog())
    EXPECT_TRUE(line.rfind("W 16", 0) != 0) << line;
}

// The adjustment field shows the trim as seconds a day in a float. Saving the settings with
// nothing edited writes the trim back as the device holds it, however often; it came back
// truncated (100 as 99, 12345 as 12344, -100 as -99) and drifted with each save.
TEST_F(Clock, AnUneditedSaveKeepsAnOddTrim) {
  for (const std::int32_t trim : {100, 12345, -100, 347221, -1}) {
    SCOPED_TRACE(trim);
    device().set(1644, &trim, 4);
    open();
    const std::vector<std::uint16_t> before(device().regs.begin() + 1639, device().regs.begin() + 1645);
    for (int save = 0; save < 3; ++save)
      ASSERT_EQ(ui.commit(window(), CCLOCK_SAVEPARS), 0);
    EXPECT_EQ(std::vector<std::uint16_t>(device().regs.begin() + 1639, device().regs.begin() + 1645), before);
  }
  // A typed adjustment is taken truncated toward zero: 1 s a day is 11574.07 units.
  ASSERT_EQ(ui.setValue(window(), CCLOCK_ADJUST, 1.0f), 0);
  ASSERT_EQ(ui.commit(window(), CCLOCK_SAVEPARS), 0);
  std::int32_t written = 0;
  std::memcpy(&written, &device().regs[1643], 4);
  EXPECT_EQ(written, 11574);
}

// Setting the clock on a protected device asks for the login, a time before the last event
// also for a confirmation; the window's timer ticks while the user answers. The time typed is
// the time written, and the fields show it until the write is done; the device's own time was
// written, without a word.
TEST_F(Clock, ATypedTimeOutlastsTheLoginAndTheConfirmation) {
  const int typed[6] = {2021, 7, 9, 13, 14, 15};
  for (const bool protected_ : {true, false}) {
    SCOPED_TRACE(protected_);
    if (protected_) {
      protect(0x002);
      setStamp(1648, 951782400u);
    } else {
      SecurityBlock off{};
      off.protection = kProtectionOff;
      device().set(2020, &off, sizeof off);
      setStamp(1648, 2100000000u); // the last event after the typed time
    }
    setStamp(1646, 2000000000u);
    open();
    const int fields[6] = {CCLOCK_YEAR, CCLOCK_MONTH, CCLOCK_DAY, CCLOCK_HOUR, CCLOCK_MINUTE, CCLOCK_SEC};
    for (int i = 0; i < 6; ++i)
      ASSERT_EQ(ui.setValue(window(), fields[i], typed[i]), 0);
    std::vector<int> shownDuringThePopup;
    const auto answer = [&](qxui::test::Driver &d) {
      for (int f : fields)
        shownDuringThePopup.push_back(val(f));
      if (protected_) {
        login(d);
      } else {
        d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM);
      }
    };
    ui.script().wait(3.0).act(answer);
    ASSERT_EQ(ui.commit(window(), CCLOCK_SAVETIME), 0);
    EXPECT_TRUE(ui.script().empty());
    EXPECT_EQ(shownDuringThePopup, std::vector<int>(typed, typed + 6));
    EXPECT_EQ(stampAt(1646), cclockTimeStamp(typed));
    EXPECT_EQ(val(CCLOCK_ACTIVE), 0) << "the fields follow the device again";
    cclockHidePanel(*r, 0);
  }
}

// The printed adjustment is the field's text: the float the field holds with its four places
// (a trim of 93011 is 8.0362 s a day in double precision, but the field shows 8.0361).
TEST_F(Clock, ThePrintedAdjustmentReadsAsItsField) {
  for (const std::int32_t trim : {1000, 93011, -93011, 1, 0}) {
    r->p.clock.trim = trim;
    open();
    float field = 0;
    GetCtrlVal(window(), CCLOCK_ADJUST, &field);
    int decimals = 0;
    GetCtrlAttribute(window(), CCLOCK_ADJUST, ATTR_PRECISION, &decimals);
    char printed[256] = "";
    cclockGetParamValue(*r, 4, 0, printed);
    const std::string shown = qxm::core::shownNumberText(static_cast<double>(field), decimals) + " s / ";
    EXPECT_EQ(std::string(printed).substr(0, shown.size()), shown) << trim;
    cclockHidePanel(*r, 0);
  }
  r->p.clock.trim = 93011;
  char printed[256] = "";
  cclockGetParamValue(*r, 4, 0, printed);
  EXPECT_EQ(std::string(printed).rfind("8.0361 s / ", 0), 0u) << printed;
}

// A trim typed, or an interval picked with NTP as the source, then OK: the record keeps the
// settings the device holds, so the printout states them and the next write of the set sends
// them. The record kept what was typed (57870 for 5 s a day) and the write sent it. An
// interval the I/O page set while the window was open is the page's and stays.
TEST_F(Clock, ClosingWithoutASaveLeavesTheRecordAsTheDeviceHoldsIt) {
  const std::int32_t trim = 1000;
  device().set(1644, &trim, 4);
  device().regs[1641] = 900;
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  char printed[256] = "";
  cclockGetParamValue(*r, 4, 0, printed);
  const std::vector<std::uint16_t> held(device().regs.begin() + 1639, device().regs.begin() + 1645);
  open();
  ASSERT_EQ(ui.setValue(window(), CCLOCK_ADJUST, 5.0f), 0);
  ASSERT_EQ(r->p.clock.trim, 57870);
  ASSERT_EQ(ui.commit(window(), CCLOCK_OK), 0);
  EXPECT_EQ(r->p.clock.trim, 1000);
  char after[256] = "";
  cclockGetParamValue(*r, 4, 0, after);
  EXPECT_STREQ(after, printed);
  ASSERT_EQ(configWriteParsToDevice(*r), 0);
  EXPECT_EQ(std::vector<std::uint16_t>(device().regs.begin() + 1639, device().regs.begin() + 1645), held);

  device().set(4906, "\x01\x00\x00\x0A", 4); // NTP 1 = 10.0.0.1
  device().regs[1639] = 12;
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  for (const bool ioPageToo : {false, true}) {
    SCOPED_TRACE(ioPageToo);
    open();
    ASSERT_EQ(ui.setValue(window(), CCLOCK_INTERVAL, 3600), 0);
    ASSERT_EQ(r->p.clock.interval, 3600u);
    if (ioPageToo)
      CtrlImportSetSyncIntervall(*r, 1, 1800);
    ASSERT_EQ(ui.commit(window(), CCLOCK_OK), 0);
    EXPECT_EQ(r->p.clock.interval, ioPageToo ? 1800u : 900u);
    EXPECT_EQ(r->p.clock.syncSource, 12);
  }
}

TEST_F(Clock, SavingTheSettingsWritesSixRegisters) {
  open();
  r->p.clock = ClockBlock{0, 0, 3600, -1000, 0, 0};
  EXPECT_EQ(cclockSaveParsToDevice(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1", "W 1640 6"));
  EXPECT_EQ(device().regs[1641], 3600);
  r->p.clock.syncSource = 7;
  EXPECT_EQ(cclockWriteSynchronization(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 1640 1"));
  EXPECT_EQ(device().regs[1639], 7);
}

} // namespace
} // namespace ostratest
