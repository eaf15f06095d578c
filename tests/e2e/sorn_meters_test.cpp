// The Sorn meters page in the real host with SornSTreiber.so against a simulated SornX over the
// TCP plug-in (sorn_meters.prof: protection on, meters counting): 32 lines with the profile's
// names, units and prefixes, the counts moving every 5 s, one meter set after a login (only its
// two registers written), two meters reset by their coils, the tariff switched, and the
// history saved as a measured-value file and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/host/err.h"
#include "qxm/sorn/panels/vmeters.h"
#include "sorn_host.h"
#include "qxm/control_named.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kSornType = 65288;
constexpr int kPage = 0x501;

class SornMeters : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_meters"; }
  // The plug-in's tab-page ids are not visible from the host's process: found by name.
  static int byName(int panel, const std::string &name) { return qxm::test::ctrlNamed(panel, name); }
  // The meter writes of the simulator's log: "fc address count".
  std::vector<std::string> meterWrites() {
    return transactions([](int fc, int addr) { return (fc == 15 || fc == 16) && addr >= 281 && addr < 1031; });
  }
  std::uint32_t count(int meter) {
    const std::vector<long> w = words(282 + 2 * (meter - 1), 2);
    return w.size() == 2 ? static_cast<std::uint32_t>(w[0] | w[1] << 16) : 0xFFFFFFFFu;
  }
  static void letCountersMove() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }
};

TEST_F(SornMeters, ReadSetResetTariffSaveAndLoad) {
  // The login popup needs the host's window as its parent.
  openDeviceInHostWindow();
  DeviceDispParPanel(kSornType, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  const int a = tabPage(panel, sn::VMETERS_ID_TAB, 0), b = tabPage(panel, sn::VMETERS_ID_TAB, 1);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, sn::VMETERS_ID_START), 0);
  EXPECT_EQ(samples(kPage), 1);
  EXPECT_EQ(requests(3, 281, 64), 1);
  EXPECT_EQ(requests(3, 345, 1), 1);
  // Names, units and prefixes of the profile's meters; an unused meter reads "---".
  EXPECT_NE(text(a, byName(a, "STRZ1")), "---");
  EXPECT_EQ(text(b, byName(b, "STRZ20")), "---");
  EXPECT_EQ(text(a, byName(a, "U1")), "mWh");
  EXPECT_EQ(text(a, byName(a, "U2")), " Wh");
  EXPECT_EQ(text(a, byName(a, "U3")), "kVarh");
  EXPECT_EQ(text(a, byName(a, "U4")), "MVarh");
  EXPECT_EQ(text(b, byName(b, "U17")), "kWh");
  // The tariff column names each meter's tariff as the notebook's tariff ring does: meters
  // 1-3 hold nibble 0 (no tariff), meter 4 nibble 1 (tariff 1), meter 17 nibble 3.
  for (const char *first : {"TAR1", "TAR2", "TAR3"})
    EXPECT_EQ(text(a, byName(a, first)), "-") << first;
  EXPECT_EQ(text(a, byName(a, "TAR4")), "1");
  EXPECT_EQ(text(b, byName(b, "TAR17")), "3");
  // The counts move every tick.
  const double first = value(a, byName(a, "E1"));
  letCountersMove();
  sim->clearLog();
  ui.advance(5.0);
  EXPECT_EQ(samples(kPage), 2);
  EXPECT_EQ(requests(3, 281, 64), 1);
  EXPECT_GT(value(a, byName(a, "E1")), first);

  // Meter 2 typed over (its box ticks itself) and set after the login: its two registers only.
  const std::uint32_t meter1 = count(1);
  ui.setValue(a, byName(a, "E2"), 4321.0);
  EXPECT_EQ(integer(a, byName(a, "S2")), 1);
  scriptLogin("wibo", "wibo");
  sim->clearLog();
  ui.commit(panel, sn::VMETERS_ID_METERSET);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(meterWrites(), std::vector<std::string>{"16 283 2"});
  EXPECT_GE(count(2), 4321u);
  EXPECT_LT(count(2), 4400u);
  EXPECT_GE(count(1), meter1);
  EXPECT_EQ(integer(a, byName(a, "S2")), 0);

  // The device gives the user the simulation right as well: the login held so far ends, so the
  // reset asks for a login again. Meters 1 and 17 reset: one coil write; they read near 0
  // after the next tick.
  sim->command("set 3 hold 4400 20");
  ui.setValue(a, byName(a, "R1"), 1);
  ui.setValue(b, byName(b, "R17"), 1);
  scriptLogin("wibo", "wibo");
  sim->clearLog();
  ui.commit(panel, sn::VMETERS_ID_METERRESET);
  EXPECT_TRUE(ui.script().empty()) << "the reset asked for the login";
  EXPECT_EQ(meterWrites(), std::vector<std::string>{"15 999 32"});
  ui.advance(5.0);
  EXPECT_LT(value(a, byName(a, "E1")), 1.0); // 10 counts a second of 1 mWh
  EXPECT_LT(value(b, byName(b, "E17")), 0.1);

  // Back to the meters right alone: the tariff switch asks again; tariff 3 written, and the
  // list shows the device's tariff after the next tick.
  sim->command("set 3 hold 4400 4");
  scriptLogin("wibo", "wibo");
  ui.setValue(panel, sn::VMETERS_ID_TARIFF, 3);
  EXPECT_TRUE(ui.script().empty()) << "the tariff switch asked for the login";
  EXPECT_EQ(words(346, 1), std::vector<long>{3});
  ui.advance(5.0);
  EXPECT_EQ(integer(panel, sn::VMETERS_ID_TARIFF), 3);
  ui.commit(panel, sn::VMETERS_ID_STOP);

  // Without the meters right (simulation only) the login is asked, refused for the action,
  // reported, and neither the reset nor the tariff writes anything.
  std::vector<std::string> shown;
  errSetDisplay([&shown](const std::string &, const std::string &text) { shown.push_back(text); });
  sim->command("set 3 hold 4400 16");
  ui.setValue(b, byName(b, "R17"), 1);
  scriptLogin("wibo", "wibo");
  sim->clearLog();
  ui.commit(panel, sn::VMETERS_ID_METERRESET);
  EXPECT_TRUE(ui.script().empty()) << "the reset asked for the login";
  scriptLogin("wibo", "wibo");
  ui.setValue(panel, sn::VMETERS_ID_TARIFF, 5);
  EXPECT_TRUE(ui.script().empty()) << "the tariff switch asked for the login";
  EXPECT_TRUE(meterWrites().empty());
  EXPECT_TRUE(transactions([](int fc, int addr) { return (fc == 6 || fc == 16) && addr == 345; }).empty());
  EXPECT_EQ(words(346, 1), std::vector<long>{3});
  EXPECT_EQ(shown.size(), 2u);
  errReset();

  // Saved and loaded back: the same rows.
  expectHistoryComesBack(kPage, panel, sn::VMETERS_ID_START, sn::VMETERS_ID_STOP, "sorn_meters");
}

} // namespace
