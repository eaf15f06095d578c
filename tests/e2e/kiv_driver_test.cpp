// KivTreiber.so in the host against two simulated Kiv devices (units 3 and 4) over the real
// TCP plug-in: the bus search finds both, device A's parameter set is read, saved to a
// parameter file through the text plug-in, loaded into device B's record and written to B
// behind the access gate; B's registers then equal A's in every written block, while B keeps
// its own bus address, identification and access texts.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/host/convert.h"
#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace qxm::host;
using namespace qxm::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two delivery-state devices, units 3 and 4.
class KivDriver : public KivHostTest {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv", "--device", "4=kiv"}; }
  void TearDown() override {
    convertResetHooks();
    KivHostTest::TearDown();
  }
};

TEST_F(KivDriver, ReadSaveLoadIntoAnotherDeviceAndWrite) {
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(systemBusInfo.count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(systemBusInfo.entries[i].DeviceID, 3);
    EXPECT_STREQ(systemBusInfo.entries[i].Description, "KIV"); // the profile's description
  }
  ASSERT_EQ(load(3), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(3, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
              0);

  // Device A gets parameters of its own in several blocks, and access texts of its own.
  sim->command("set 3 hold 2199 0x0802 5000"); // measurement: network form 2
  // means: the fixed set of the device's bus kind 1 interface for form 2 (group 1: P, Q with
  // attribute 1, S; group 2: U, I), interval 30 in both groups
  sim->command("set 3 hold 2599 1 0 0 0 1 0 0 0 1 0 0 0 34 0 0 0 42 0 0 0 50 0 0 0 1 0 1 0 0 0 0 30");
  sim->command("set 3 hold 2631 1 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 16 0 0 0 0 0 0 0 0 0 0 30");
  sim->command("set 3 hold 2699 1 1 1");           // limits 1-3: U, I, P of form 2 (the read drops
  sim->command("set 3 hold 2763 0 16 34");         // quantities the form lacks) at 50 %, 25 %
  sim->command("set 3 hold 2827 8192 4096 -8192"); // and -50 %
  sim->command("set 3 hold 3099 0x494C 0x4B4E");   // logic: path 1's ON text "LINK"
  sim->command("set 3 hold 4143 600");             // logger: meter period 600
  // displays: a refresh of 2.5 s; display 1's first window shows meter 3
  sim->command("set 3 hold 4401 0x1964");
  sim->command("set 3 hold 4601 0x1964");
  sim->command("set 3 hold 4405 0xFF1C");
  sim->command("set 3 hold 4415 0xFF02");
  sim->command("set 3 hold 6199 256 272 314");     // Modbus image: U, I, F
  sim->command("set 3 hold 2299 0x7550 0x706D");   // slot 1 channel 1: "Pump"
  sim->command("set 3 hold 2094 0x6546 0x6465 0"); // description "Feed"
  sim->command("set 3 hold 2023 0x6F6D 0x6F6E");   // administrator password "mono"
  sim->command("set 3 hold 13 999");               // a version word of its own
  // Slot 4's outputs as their check leaves them (status and always-set bits).
  for (const char *reg : {"2484", "2490", "2496"})
    sim->command(std::string("set 3 hold ") + reg + " 769");
  select(0);
  ASSERT_EQ(DeviceGetParsData(3, FullAddr(0)), 0);

  const std::string file = (folder / "kiv_a.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(3, 0, file.c_str()), 0);
  const std::string saved = slurp(file);
  EXPECT_THAT(saved, HasSubstr("Feed"));
  EXPECT_THAT(saved, Not(HasSubstr("mono"))); // no file carries the device's passwords

  sim->command("set 4 hold 4899 0xA8C0 0x0A01"); // B's Ethernet: 192.168.1.10
  select(1);
  ASSERT_EQ(DeviceGetParsData(3, FullAddr(1)), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(3, 0, file.c_str(), &parType), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(3, FullAddr(1)), 0);
  EXPECT_TRUE(ui.script().empty());

  const int written[][2] = {{2094, 25},  {2200, 16}, {2600, 64},  {2300, 200}, {2700, 256}, {4300, 2},
                            {3100, 817}, {4100, 48}, {4401, 199}, {4601, 199}, {6200, 60}};
  for (const auto &b : written)
    EXPECT_EQ(regs(4, b[0], b[1]), regs(3, b[0], b[1])) << b[0];
  EXPECT_EQ(regs(4, 2016, 1), "ok 4");               // B keeps its own bus address,
  EXPECT_EQ(regs(4, 14, 1), "ok 258");               // its identification
  EXPECT_EQ(regs(4, 2024, 3), "ok 25956 26980 100"); // and its access texts ("dedid")
  EXPECT_EQ(regs(4, 2121, 1), "ok 1");               // the administrator logged in by the gate
  // the Ethernet settings are no part of a parameter set: B's own go back to B
  EXPECT_EQ(regs(4, 4900, 2), "ok 43200 2561");
}

// The printout of the set shows the identification, the description, the Modbus settings,
// the slots' channels and the Modbus image's quantities slot by slot, and neither an access
// text nor the Ethernet settings.
TEST_F(KivDriver, ThePrintoutShowsTheDeviceAndNoAccessText) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0); // the quantities' names
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(load(3), 0);
  ASSERT_EQ(DeviceNewDevice(3, FullAddr(0), 0, systemBusInfo.entries[0].Description), 0);
  sim->command("set 3 hold 2094 0x6546 0x6465 0"); // description "Feed"
  sim->command("set 3 hold 6199 0x0102 0 0x013A"); // Modbus image: U1N, none, F in slots 0-2
  sim->command("set 3 hold 6258 0x0102");          // and U1N in slot 59
  select(0);
  ASSERT_EQ(DeviceGetParsData(3, FullAddr(0)), 0);

  const std::string page = printout();
  EXPECT_THAT(page, HasSubstr("<td data-p=\"35\">Feed</td>"));
  EXPECT_THAT(page, HasSubstr("<td data-p=\"21\">19200</td>"));                // baud rate
  EXPECT_THAT(page, HasSubstr("<td data-p=\"77_4\">0.0 mA ... 24.0 mA</td>")); // the analog output's first curve
  EXPECT_THAT(page, HasSubstr("I/O 4 C3"));
  EXPECT_THAT(page, Not(HasSubstr("dedid")));
  EXPECT_THAT(page, Not(HasSubstr("kolb6")));
  EXPECT_THAT(page, Not(HasSubstr("[PARS_")));
  EXPECT_THAT(page, Not(HasSubstr("[VAL_")));
  const auto cell = [&page](int slot) {
    const std::string open =
        "<td>" + std::to_string(46000 + 2 * slot) + "</td><td data-p=\"540_" + std::to_string(slot + 1) + "\">";
    const auto at = page.find(open);
    return at == std::string::npos
               ? std::string("(missing)")
               : page.substr(at + open.size(), page.find("</td>", at + open.size()) - at - open.size());
  };
  EXPECT_EQ(cell(0), "Spannung U1N");
  EXPECT_EQ(cell(1), "---");
  EXPECT_THAT(cell(2), ::testing::StartsWith("Frequenz F")); // the long name, padded as the page shows it
  EXPECT_EQ(cell(59), "Spannung U1N");
  EXPECT_THAT(page, Not(HasSubstr("192.168.1.101"))); // the Ethernet settings are no parameter
}

} // namespace
