// SornSTreiber.so in the host against two simulated SornX devices (units 3 and 4) over the
// real TCP plug-in: the bus search finds both, device A's parameter set is read, saved to a
// parameter file through the text plug-in, loaded into device B's record and written to B;
// B's registers then equal A's in every written block, while B keeps its own bus address,
// hardware and security block with its passwords.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "sorn_host.h"
#include "qxm/host/convert.h"

#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace qxm::host;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

std::string slurp(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SornDriver : public SornHostTest {
protected:
  // Two delivery-state SornX, units 3 and 4.
  std::vector<std::string> simulatorArgs() const override { return {"--device", "3=sorn", "--device", "4=sorn"}; }
  std::string unitRegs(int unit, int reg, int count) {
    return sim->command("get " + std::to_string(unit) + " hold " + std::to_string(reg - 1) + " " +
                        std::to_string(count));
  }
  void select(int index) {
    BusIndex = index;
    DeviceSetDevice(deviceType(), FullAddr(index));
  }
};

TEST_F(SornDriver, ReadSaveLoadIntoAnotherDeviceAndWrite) {
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(systemBusInfo.count, 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(systemBusInfo.entries[i].DeviceID, 65288);
  ASSERT_EQ(deviceLoadDll(deviceType(), kParentPanel, kMenuId), 0);
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(DeviceNewDevice(deviceType(), FullAddr(i), systemBusInfo.entries[i].Version,
                              systemBusInfo.entries[i].Description),
              0);

  // Device A gets parameters of its own in every written block, and a user of its own.
  sim->command("set 3 hold 33 0x6546 0x6465 0");             // description "Feed"
  sim->command("set 3 hold 3999 4");                         // 4LU
  sim->command("set 3 hold 4159 2 2 269 270");               // means: P, P1 in use
  sim->command("set 3 hold 4178 60");                        // their interval, 60 s
  sim->command("set 3 hold 4999 300 301");                   // meters
  sim->command("set 3 hold 249 65533 2");                    // exponents -3, 2
  sim->command("set 3 hold 4020 273");                       // analog output 0 on I
  sim->command("set 3 hold 4119 2 62 100");                  // digital input 2 counts pulses
  sim->command("set 3 hold 4199 269 0 0 0 0 0 0 0 0 17530"); // limit 1 on U at 230 V
  sim->command("set 3 hold 5143 0x0908");                    // logic inputs
  sim->command("set 3 hold 5099 0x0010");                    // LED A: logic output 1
  sim->command("set 3 hold 4439 0x0201");                    // float slots 0 and 1: U1N, U2N
  sim->command("set 3 hold 4412 0x7361 0x6573 0x0072");      // A's user "asser"
  select(0);
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);

  const std::string file = (folder / "sorn_a.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(deviceType(), 0, file.c_str()), 0);
  const std::string saved = slurp(file);
  EXPECT_THAT(saved, HasSubstr("Feed"));
  EXPECT_THAT(saved, Not(HasSubstr("dedid")));
  EXPECT_THAT(saved, Not(HasSubstr("wibo")));

  select(1);
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(1)), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(deviceType(), 0, file.c_str(), &parType), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  sim->clearLog();
  ASSERT_EQ(DeviceSetParsData(deviceType(), FullAddr(1)), 0);
  EXPECT_FALSE(sim->log().empty());

  const int written[][2] = {{34, 40},   {4000, 18}, {4160, 28}, {5000, 48}, {250, 32}, {4020, 40},
                            {4120, 20}, {4200, 40}, {5140, 17}, {5100, 34}, {4440, 30}};
  for (const auto &b : written)
    EXPECT_EQ(unitRegs(4, b[0], b[1]), unitRegs(3, b[0], b[1])) << b[0];
  EXPECT_EQ(unitRegs(4, 4100, 1), "ok 4");                      // B keeps its bus address
  EXPECT_EQ(unitRegs(4, 1, 33), unitRegs(3, 1, 33));            // the same hardware, not written
  EXPECT_NE(unitRegs(4, 4413, 10), unitRegs(3, 4413, 10));      // B keeps its security block
  EXPECT_THAT(unitRegs(4, 4403, 10), HasSubstr("25956 26980")); // and its passwords ("dedid")
}

// The printout of a read device shows its identity, Modbus settings and I/O positions with
// the values the driver gives, and no password or access text.
TEST_F(SornHostTest, ThePrintoutShowsTheIdentityAndNoPassword) {
  sim->command("set 3 hold 33 0x6546 0x6465 0"); // description "Feed"
  openDevice();
  ConvertHooks &h = convertHooks();
  h.programFolder = [this] { return folder; };
  h.outputFolder = [this] { return folder / "data"; };
  h.open = [](const std::string &) { return 0; };
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directories(folder / kPrintInfoFolder);
  std::filesystem::copy_file(std::filesystem::path(QXM_SOURCE_DIR) / "data" / convertTemplateName(deviceType()),
                             folder / convertTemplateName(deviceType()));
  ASSERT_EQ(ConvertFile(deviceType(), FullAddr(0)), 0);
  const std::string page = slurp(folder / "data" / OUT_FILE_NAME);
  // The identifier in the device page's decimal form, never the raw module codes (the module
  // words: print_sorn_test, with a language loaded).
  for (const char *field :
       {"<td data-p=\"20\">Feed</td>", "<td data-p=\"21\">SornX</td>", "<td data-p=\"2_1\">SornX</td>",
        "<td data-p=\"2_2\">Display Rs485</td>", "<td data-p=\"3\">3xU, 3xI</td>", "<td data-p=\"5\">16kBit</td>",
        "<td data-p=\"6\">74565</td>", "<td data-p=\"7\"> 50.000 Hz</td>", "<td data-p=\"8\">1.18.1543</td>",
        "<td data-p=\"9\">1.00.0000</td>", "<td data-p=\"23\">3</td>", "<td data-p=\"24\">19200</td>",

        "<td data-p=\"176\">RS485</td>", "<td data-p=\"174_4\">x</td>", "<td data-p=\"175_4\">-</td>",
        "<td data-p=\"190_1\">Reduced</td>", "<td data-p=\"192\">0.5 s</td>", "<td data-p=\"172\">---, ---, ---"})
    EXPECT_THAT(page, HasSubstr(field)) << field;
  EXPECT_THAT(page, Not(HasSubstr("dedid")));
  EXPECT_THAT(page, Not(HasSubstr("wibo")));
  EXPECT_THAT(page, Not(HasSubstr("******")));
  EXPECT_THAT(page, Not(HasSubstr("[PARS_")));
  EXPECT_THAT(page, Not(HasSubstr("73 73 11 12")));
  EXPECT_THAT(page, Not(HasSubstr("00012345")));
  convertResetHooks();
}

} // namespace
