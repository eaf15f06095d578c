// The set a Kiv notebook gives back is the set the device holds while nobody edited it,
// through the real host against one simulated Kiv device of each profile: read, the notebook
// opened (every page shown from the record), the set taken: it is the set taken before the
// notebook was built, byte for byte.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "kiv_pages_host.h"

#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vfloat.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

// A profile, and whether a SAVE is refused there (another device's hardware, a display the
// firmware cannot take, a login asked for).
struct Profile {
  const char *name;
  bool saveRefused = false;
};

class KivTake : public KivPageTest, public ::testing::WithParamInterface<Profile> {
protected:
  const char *profile() const override { return GetParam().name; }
  std::vector<char> set() {
    std::vector<char> b(1 << 16);
    EXPECT_EQ(DeviceGetParsFromPanel(kKivType, 1, QXM_PARAM_SET, b.data(), kDeviceDataVersion), 0);
    return b;
  }

public:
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
};

// The device's blocks that the set carries, as register ranges (first register, count).
struct Block {
  const char *name;
  int reg, count;
};
constexpr Block kBlocks[] = {{"measurement", 2200, 16}, {"means", 2600, 64},    {"I/O slots", 2300, 200},
                             {"limits", 2700, 256},     {"logic", 3100, 817},   {"logger", 4100, 48},
                             {"displays", 4400, 400},   {"float map", 6200, 60}};

TEST_P(KivTake, ATakeAfterAReadGivesTheSetReadAndASaveKeepsTheDevicesBlocks) {
  ASSERT_NO_FATAL_FAILURE(enterBusDevices());
  select(0);
  std::vector<std::string> before;
  for (const Block &b : kBlocks)
    before.push_back(regs(b.reg, b.count));
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  const std::vector<char> read = set();
  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  ASSERT_GT(GetActivePanel(), 0);
  EXPECT_EQ(differing(read, set()), "");
  // Read again with the notebook open: the pages show the read, and give it back.
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(differing(read, set()), "");
  if (GetParam().saveRefused)
    return;
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  for (std::size_t i = 0; i < std::size(kBlocks); ++i)
    EXPECT_EQ(regs(kBlocks[i].reg, kBlocks[i].count), before[i]) << kBlocks[i].name;
}

// The simulator's Kiv profiles and the fixtures' fittings.
const Profile kProfiles[] = {{"kiv"},
                             {"kiv_free_values"},
                             {"kiv_meters"},
                             {"kiv_print"},
                             {"kiv_print_bare"},
                             {"kiv_analog"},
                             {"kiv_display257", true},
                             {"kiv_disturb"},
                             {"kiv_fw260"},
                             {"kiv_fw292"},
                             {"kiv_hvin", true},
                             {"kiv_login"},
                             {"kiv_no_minmax"},
                             {"kiv_profinet"},
                             {"kiv_protected", true},
                             {"kiv_tcpbus"}};
INSTANTIATE_TEST_SUITE_P(Profiles, KivTake, ::testing::ValuesIn(kProfiles),
                         [](const auto &info) { return std::string(info.param.name); });

// Words of a float as the device holds it, the low word first.
std::string floatWords(float f) {
  std::uint16_t w[2];
  std::memcpy(w, &f, sizeof w);
  return std::to_string(w[0]) + " " + std::to_string(w[1]);
}

// The device's rated primary voltage (400 -> 690 V, registers 2202-2203) and its mean groups'
// interval (1 -> 60 s, registers 2631 and 2663) changed behind the program's back while the
// notebook was open; the free values started and stopped read both: the measuring page shows
// the device's voltage, the set taken is the set a read gives, and a SAVE leaves both blocks
// as the device holds them. The pages kept showing the values read before, and their take
// put those back into the record and onto the device.
class KivStartShows : public KivPageTest {};

TEST_F(KivStartShows, AFreeValuesStartShowsTheBlocksItRead) {
  ASSERT_NO_FATAL_FAILURE(enterBusDevices());
  select(0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  const int frame = GetActivePanel();
  ASSERT_GT(frame, 0);
  ASSERT_EQ(sim->command("set 3 hold 2201 " + floatWords(690.0f)), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2630 60"), "ok"); // group 2 runs with group 1's interval
  ASSERT_EQ(sim->command("set 3 hold 2662 60"), "ok");
  const std::string meas = regs(3, 2200, 16), means = regs(3, 2600, 64);

  DeviceDispParPanel(kKivType, FullAddr(0), 0xC01);
  const int values = GetActivePanel();
  ASSERT_GT(values, 0);
  ui.commit(values, qxm::kiv::VFLOAT_ID_START);
  ui.commit(values, qxm::kiv::VFLOAT_ID_STOP);
  ui.commit(values, qxm::kiv::VFLOAT_ID_CLOSE);

  const int page = notebookPage(frame, "CMEAS");
  ASSERT_GT(page, 0);
  float shown = 0;
  GetCtrlVal(page, CMEAS_ID_URPRIM, &shown);
  EXPECT_FLOAT_EQ(shown, 690.0f);
  std::vector<char> taken(1 << 16), read(1 << 16);
  ASSERT_EQ(DeviceGetParsFromPanel(kKivType, 1, QXM_PARAM_SET, taken.data(), kDeviceDataVersion), 0);
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(regs(3, 2200, 16), meas);
  EXPECT_EQ(regs(3, 2600, 64), means);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  ASSERT_EQ(DeviceGetParsFromPanel(kKivType, 1, QXM_PARAM_SET, read.data(), kDeviceDataVersion), 0);
  EXPECT_EQ(KivTake::differing(read, taken), "");
}

} // namespace
