// The checks a read of the whole set runs judge each block against the device's other blocks
// as read now, not against what the record held before the read.
#include "fixture.h"

#include <cstdint>

namespace ostratest {
namespace {

constexpr std::uint16_t kMeterAt5 = 0x0901;   // the meter of the digital input at position 5
constexpr std::uint16_t kMeanEntry3 = 0x0E03; // the quantity of mean-list entry 3

void setWord(int reg, std::uint16_t value) { device().set(reg, &value, 2); }

// A record whose logger took its synchronisation from the input at position 5 (its meter no
// quantity then); the device's logger gives that input up, and a mean and a limit take its
// meter. The next read keeps both, as the device holds them: the logger's old source does not
// judge the means and limits read before the logger block.
TEST_F(Core, AReadKeepsAMeterTheLoggerNoLongerTakesAsItsSource) {
  device().fullOptions(5);
  os::DeviceConfig &r = addDevice(0x10005);
  setWord(4127, 6); // the logger's synchronisation source: I/O number 6 (position 5)
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(r.p.logger.sync, 6);

  setWord(4127, 0);
  setWord(2603, kMeterAt5);   // mean-list entry 3
  setWord(2700, kMeanEntry3); // limit 1 watches that mean
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_EQ(r.p.logger.sync, 0);
  EXPECT_EQ(r.p.mean.meanTypes[3], kMeterAt5);
  EXPECT_EQ(r.p.limits.quantity[0], kMeanEntry3);

  // A logger that takes the input again makes its meter no quantity at the read's check.
  setWord(4127, 6);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  EXPECT_EQ(r.p.mean.meanTypes[3], 0);
}

} // namespace
} // namespace ostratest
