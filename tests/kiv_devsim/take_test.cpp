// A device whose notebook was never opened holds, right after a read or a load, the very set its
// pages would give back: the take of the set through built pages changes no byte of the record.
// Every Kiv profile of the simulator, and sets of one fitting loaded into a device of another.
#define QXM_BUILDING_DRIVER 1
#include "driver_sim.h"

#include <qxm/abi/device.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace kv = qxm::kiv;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes paramsOf(const kv::DeviceConfig &r) {
  const auto *b = reinterpret_cast<const unsigned char *>(&r.p);
  return Bytes(b, b + sizeof r.p);
}

Bytes setOf(kv::DeviceConfig &r) {
  Bytes b(kv::kFullSetBytes, 0);
  kv::configSetParsToBuffer(&r, reinterpret_cast<char *>(b.data()), kv::kOwnVersion);
  return b;
}

// The differing ranges "from-to: was -> now" (first byte of each), for a readable failure.
std::vector<std::string> differences(const Bytes &was, const Bytes &now) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < was.size() && i < now.size(); ++i) {
    if (was[i] == now[i])
      continue;
    std::size_t end = i;
    while (end + 1 < was.size() && was[end + 1] != now[end + 1])
      ++end;
    out.push_back(std::to_string(i) + "-" + std::to_string(end) + ": " + std::to_string(was[i]) + " -> " +
                  std::to_string(now[i]));
    i = end;
  }
  return out;
}

// The take through the pages of a record whose pages were never built: what it changes of the
// record and of its set.
void expectTheTakeChangesNothing(kv::DeviceConfig *r, const std::string &what) {
  ASSERT_TRUE(kv::configPagesPending(r)) << what;
  const Bytes params = paramsOf(*r), set = setOf(*r);
  const std::uint8_t held = r->heldBlocks;
  Bytes taken(kv::kFullSetBytes, 0);
  kv::configGetParsFromPanel(r, reinterpret_cast<char *>(taken.data()), kv::kOwnVersion);
  r = kv::kivTable().at(kv::kivTable().count() - 1);
  EXPECT_EQ(differences(set, taken), std::vector<std::string>{}) << what << ": the set taken through the pages";
  EXPECT_EQ(differences(params, paramsOf(*r)), std::vector<std::string>{}) << what << ": the record after the take";
  EXPECT_EQ(r->heldBlocks, held) << what;
}

class KivTake : public bustest::DriverSimTest {
protected:
  void resetDriver() override { kv::kivReset(); }
  // Devices "unit=profile"; unit u's device enters at full address 0x10000 + u.
  void start(const std::vector<std::string> &devices) {
    DeviceImports t = modbusHost();
    t.GetInterface = [](int, int *type, void *) {
      *type = 0; // a serial line
      return 0;
    };
    startDriver("kiv", devices, {}, t);
  }
  // Enters the device of a unit, as the host enters a device its search found, and reads it.
  kv::DeviceConfig *enterAndRead(int unit) {
    char d[] = "Feeder";
    const int addr = 0x10000 | unit;
    EXPECT_EQ(deviceNewDevice(3, addr, 0, d), 0);
    deviceSetDevice(addr);
    EXPECT_EQ(deviceGetParsData(addr), 0);
    return kv::kivTable().findRecord(addr);
  }
};

class KivTakeAfterRead : public KivTake, public ::testing::WithParamInterface<const char *> {};

TEST_P(KivTakeAfterRead, ChangesNoByteOfTheRecord) {
  ASSERT_NO_FATAL_FAILURE(start({std::string("5=") + GetParam()}));
  kv::DeviceConfig *r = enterAndRead(5);
  ASSERT_NE(r, nullptr);
  expectTheTakeChangesNothing(r, GetParam());
}

// Every Kiv profile the simulator has: the program's own and the test fixtures'.
INSTANTIATE_TEST_SUITE_P(Profiles, KivTakeAfterRead,
                         ::testing::Values("kiv", "kiv_free_values", "kiv_meters", "kiv_print", "kiv_print_bare",
                                           "kiv_analog", "kiv_disturb", "kiv_display257", "kiv_fw260", "kiv_fw292",
                                           "kiv_hvin", "kiv_login", "kiv_no_minmax", "kiv_profinet", "kiv_protected",
                                           "kiv_tcpbus"),
                         [](const auto &info) { return std::string(info.param); });

// A set saved from a device of one profile (its pages' take, as a file holds it) loaded into a
// device of another that was read and never opened.
class KivTakeAfterLoad : public KivTake, public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(KivTakeAfterLoad, ChangesNoByteOfTheRecord) {
  const auto [from, into] = GetParam();
  ASSERT_NO_FATAL_FAILURE(start({std::string("5=") + from, std::string("6=") + into}));
  kv::DeviceConfig *source = enterAndRead(5);
  ASSERT_NE(source, nullptr);
  Bytes file(kv::kFullSetBytes, 0);
  kv::configGetParsFromPanel(source, reinterpret_cast<char *>(file.data()), kv::kOwnVersion);
  kv::DeviceConfig *r = enterAndRead(6);
  ASSERT_NE(r, nullptr);
  deviceSetDevice(r->fullAddr);
  kv::configSetParsToPanel(r, reinterpret_cast<const char *>(file.data()), kv::kOwnVersion);
  r = kv::kivTable().findRecord(0x10006);
  ASSERT_NE(r, nullptr);
  expectTheTakeChangesNothing(r, std::string(from) + " into " + into);
}

INSTANTIATE_TEST_SUITE_P(Files, KivTakeAfterLoad,
                         ::testing::Values(std::pair<const char *, const char *>{"kiv", "kiv"},
                                           std::pair<const char *, const char *>{"kiv", "kiv_hvin"},
                                           std::pair<const char *, const char *>{"kiv_hvin", "kiv"},
                                           std::pair<const char *, const char *>{"kiv_analog", "kiv_tcpbus"},
                                           std::pair<const char *, const char *>{"kiv_fw260", "kiv"},
                                           std::pair<const char *, const char *>{"kiv", "kiv_profinet"}),
                         [](const auto &info) { return std::string(info.param.first) + "_into_" + info.param.second; });

// A device never read nor opened (the delivery state of a new record) gives the set and the record
// a device whose pages were built gives.
TEST_F(KivTake, ANewRecordGivesTheSetOfItsBuiltPages) {
  ASSERT_NO_FATAL_FAILURE(start({"5=kiv"}));
  char d[] = "Feeder";
  ASSERT_EQ(deviceNewDevice(3, 0x10005, 0, d), 0);
  ASSERT_EQ(deviceNewDevice(3, 0x20005, 0, d), 0);
  kv::DeviceConfig *built = kv::kivTable().findRecord(0x10005);
  ASSERT_EQ(kv::configBuildPages(built), 0);
  Bytes fromPages(kv::kFullSetBytes, 0), fromRecord(kv::kFullSetBytes, 0);
  kv::configGetParsFromPanel(built, reinterpret_cast<char *>(fromPages.data()), kv::kOwnVersion);
  kv::DeviceConfig *unopened = kv::kivTable().findRecord(0x20005);
  kv::configGetParsFromPanel(unopened, reinterpret_cast<char *>(fromRecord.data()), kv::kOwnVersion);
  EXPECT_TRUE(kv::configPagesPending(unopened));
  EXPECT_EQ(differences(fromPages, fromRecord), std::vector<std::string>{});
  built = kv::kivTable().findRecord(0x10005);
  unopened->p.devAddr = built->p.devAddr; // the addresses are the records' own
  EXPECT_EQ(differences(paramsOf(*built), paramsOf(*unopened)), std::vector<std::string>{});
}

// A device that reports a digital input's module byte with range bits (0x43), read and its
// notebook open: the device page's take keeps the byte, and the write meets the device's
// hardware (it refused the device as another one).
TEST_F(KivTake, AnOpenedDeviceKeepsADigitalModuleByteWithRangeBits) {
  ASSERT_NO_FATAL_FAILURE(start({"5=kiv_hvin"}));
  kv::DeviceConfig *r = enterAndRead(5);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->p.ident.moduleType[3], 0x43);
  ASSERT_EQ(kv::configBuildPages(r), 0);
  EXPECT_EQ(kv::configWriteParsToDevice(r), 0);
  r = kv::kivTable().findRecord(0x10005);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->p.ident.moduleType[3], 0x43);
}

} // namespace
