// The Kiv logger block against the fake device: the block's copies, the register and coil
// traffic with the firmware gate, the change check, the commands behind the Logger right, the
// memory arithmetic and the settings check.
#include "fixture.h"

#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/panels/panels.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Each test starts from the same state: device 5 added to the host, firmware word 293, options
// 0x33 and an empty traffic log. A test that needs another firmware or option set calls firmware()
// again, and its expected log then holds just the calls it made itself.
class Logger : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    // The unit of a duration reaches the page code as text.
    // ADurationCommitSetsItsPartitionWithinTheFreeMemory writes "Tage" and "Jahre" into a unit
    // control, the same texts as words 669 and 667 here.
    hostWords().insert(
        {{672, "Sekunden"}, {671, "Minuten"}, {1101, "Stunden"}, {669, "Tage"}, {668, "Monate"}, {667, "Jahre"}});
    device().fullProfile(5);
    r = &addDevice(5);
    firmware(293, 0x33);
    // takeLog() returns the log and empties it, so the traffic of adding the device does not show
    // up in a test's first comparison.
    device().takeLog();
  }
  // Writes the record's identification directly, with no device traffic. The logger functions take
  // their gate from these two words, so a change here counts from the next call on.
  void firmware(int version, int options) {
    r->p.ident.versions[kv::kFirmwareWord] = static_cast<std::uint16_t>(version);
    r->p.ident.deviceOptions = static_cast<std::uint16_t>(options);
  }
  kv::KivLoggerBlock &block() { return r->p.logger.block; }
  // The block is 96 bytes, so it fills registers 4100 to 4147. The logger's transfers span 50
  // registers and therefore also cover 4148 and 4149, which this helper leaves alone.
  void setDeviceBlock(const kv::KivLoggerBlock &b) { device().set(4100, &b, sizeof b); }
  // Gives the 21 coils of one logger transfer as text; the character at position i is coil 4100 +
  // i.
  std::string coils() {
    std::string s;
    for (int c = 4100; c <= 4120; ++c)
      s += device().coils[static_cast<std::size_t>(c)] ? '1' : '0';
    return s;
  }
};

TEST_F(Logger, DefaultsAndTheCopiesKeepEveryByte) {
  const kv::KivLoggerBlock &b = block();
  // 0x0070 is bits 4 to 6, the three list partitions. Bits 0 to 3 belong to the partitions whose
  // endless recording can be switched off.
  EXPECT_EQ(b.endlessMask, 0x0070);
  EXPECT_THAT(b.partitionPages, ElementsAre(3000, 3000, 1000, 50, 100, 100, 100));
  EXPECT_EQ(b.minMaxInterval, 900u);
  EXPECT_EQ(b.meterReadMode, 1);
  EXPECT_EQ(b.meterReadDay, 1);
  EXPECT_EQ(r->p.logger.meterReadPeriod, 0);
  // Into the set's row at 2978: the recorder's first byte at 3074 stays.
  block().meterReadDay = 32;
  block().partitionPages[2] = 9000;                     // no check on the way
  block().meanListT1[0] = 0, block().meanListT1[1] = 7; // a gap
  // The filler differs from the block's neighbouring content, so a copy that is one byte too long
  // or starts one byte early shows. The block runs from 2978 to 3073, and its last byte, at offset
  // 95, is the read-out day.
  std::vector<char> set(3200, '\x5A');
  kv::cloggerSetParsToBuffer(r, set.data() + 2978);
  EXPECT_EQ(set[3074], '\x5A');
  EXPECT_EQ(set[2977], '\x5A');
  EXPECT_EQ(static_cast<unsigned char>(set[2978 + 95]), 32);
  // Back into another record: the 96 bytes as they were, its period and coils its own.
  kv::DeviceConfig &other = addDevice(6);
  // Values that differ from the first record's show that the copy takes the block alone and does
  // not carry over the fields beside it.
  other.p.logger.meterReadPeriod = 86400;
  other.p.logger.loggerStateCoils = 9;
  kv::cloggerGetParsFromBuffer(&other, set.data() + 2978);
  // The comparison includes the 9000 pages and the gap in the list. Limits are therefore not
  // applied by the copies; that is left to cloggerCheckLimits.
  EXPECT_EQ(std::memcmp(&other.p.logger.block, &block(), sizeof(kv::KivLoggerBlock)), 0);
  EXPECT_EQ(other.p.logger.meterReadPeriod, 86400);
  EXPECT_EQ(other.p.logger.loggerStateCoils, 9);
  // Null blocks touch nothing.
  kv::cloggerSetParsToBuffer(r, nullptr);
  kv::cloggerGetParsFromBuffer(&other, nullptr);
  kv::cloggerGetLoggerParsFromBuffer(&other.p.logger.block, nullptr);
  EXPECT_EQ(other.p.logger.block.meterReadDay, 32);
}

TEST_F(Logger, Firmware260HasNoLoggerTraffic) {
  firmware(260, 0x33);
  // A gated call returns 0, the same as a successful one, so only the empty log and the unchanged
  // block tell the two apart.
  const kv::KivLoggerSettings before = r->p.logger;
  EXPECT_EQ(kv::cloggerReadData(r), 0);
  EXPECT_EQ(kv::cloggerWriteData(r), 0);
  EXPECT_EQ(kv::cloggerHasConfigChanged(r), 0);
  EXPECT_EQ(kv::cloggerGetActiveStates(r), 0);
  EXPECT_EQ(kv::cloggerSetActiveStates(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{});
  // A command still passes the gate, then sends nothing and keeps the image (no lamp lights
  // for a partition the device does not have).
  r->p.logger.loggerStateCoils = 0;
  EXPECT_EQ(kv::cloggerStartStopReset(r, kv::kLoggerStartAll), 0);
  EXPECT_EQ(device().takeLog(), Strings{"R 2020 74"});
  EXPECT_EQ(r->p.logger.loggerStateCoils, 0);
  EXPECT_EQ(std::memcmp(&r->p.logger.block, &before.block, sizeof before.block), 0);
}

TEST_F(Logger, AReadTakesBlockAndCoilsAndChecksThem) {
  kv::KivLoggerBlock d;
  // Bits 0 to 3 are set and the list bits are clear, the reverse of the defaults. With partition 1
  // at 0 pages, the check clears bit 1 (0x0F to 0x0D) and adds the list bits 0x70, which gives
  // 0x7D.
  d.endlessMask = 0x000F;
  const std::uint16_t pages[7] = {100, 0, 9000, 10, 20, 30, 40};
  std::memcpy(d.partitionPages, pages, sizeof pages);
  d.minMaxList[0] = 5;
  d.meterReadDay = 32;
  setDeviceBlock(d);
  // These two registers lie behind the 96-byte block but inside the 50 registers transferred. The
  // write has to send something for them, so the values read must be kept.
  device().reg(4148) = 0x1234;
  device().reg(4149) = 0x5678;
  device().coils[4100] = device().coils[4106] = 1;
  EXPECT_EQ(kv::cloggerReadData(r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 4100 50", "RC 4100 21"}));
  EXPECT_THAT(block().partitionPages, ElementsAre(100, 0, 8192, 10, 20, 30, 40));
  EXPECT_EQ(block().endlessMask, 0x007D); // T2 has no pages; the lists are always endless
  // The check adds the partner of code 5, which is 5 + 128 = 133.
  EXPECT_THAT(std::vector<int>(block().minMaxList, block().minMaxList + 3), ElementsAre(5, 133, 0));
  // Bit i stands for coil 4100 + i: coils 4100 and 4106 give 0x01 + 0x40 = 0x41.
  EXPECT_EQ(r->p.logger.loggerStateCoils, 0x41);
  // The write carries registers 4148-4149 as they were read.
  device().takeLog();
  EXPECT_EQ(kv::cloggerWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"W 4100 50"});
  // regs counts from 0 and registers from 1, so register 4100 is regs[4099]. The device now holds
  // the corrected block, for example 8192 pages in place of 9000.
  EXPECT_EQ(std::memcmp(&device().regs[4099], &block(), sizeof(kv::KivLoggerBlock)), 0);
  EXPECT_EQ(device().reg(4148), 0x1234);
  EXPECT_EQ(device().reg(4149), 0x5678);
  // A coil read that fails after the block read leaves the record's block as it was.
  const kv::KivLoggerBlock kept = block();
  // The device gets a block unlike the record's, so a copy made before the coil read had succeeded
  // would show. Coil 4110 lies within the 21 coils read.
  setDeviceBlock(kv::KivLoggerBlock{});
  device().faultCoil = 4110;
  EXPECT_EQ(kv::cloggerReadData(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(std::memcmp(&block(), &kept, sizeof kept), 0);
}

TEST_F(Logger, TheChangeCheckCountsPagesAndEndlessBitsSwitchedOff) {
  // The check is one-sided on endless bits: only a bit that is set in the device and clear in the
  // record counts. The record has 0x0070, so 0x0060 in the device gives 0 and 0x0071 gives 1.
  const struct {
    const char *what;
    void (*change)(kv::KivLoggerBlock &device);
    int result;
  } cases[] = {
      {"equal", [](kv::KivLoggerBlock &) {}, 0},
      {"the device's endless bit clear, the record's set", [](kv::KivLoggerBlock &d) { d.endlessMask = 0x0060; }, 0},
      {"the device's endless bit set, the record's clear", [](kv::KivLoggerBlock &d) { d.endlessMask = 0x0071; }, 1},
      {"one page count", [](kv::KivLoggerBlock &d) { d.partitionPages[6] = 99; }, 1},
      {"lists, interval and read-out only",
       [](kv::KivLoggerBlock &d) {
         d.meanListT1[0] = 1, d.minMaxList[0] = 2, d.meterList[0] = 3;
         d.minMaxInterval = 60, d.meterReadMode = 5, d.meterReadHour = 7;
       },
       0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from the record's own block means that a case differs from it only in what its
    // function changes.
    kv::KivLoggerBlock d = block();
    c.change(d);
    setDeviceBlock(d);
    EXPECT_EQ(kv::cloggerHasConfigChanged(r), c.result);
    EXPECT_EQ(device().takeLog(), Strings{"R 4100 50"});
  }
  // Neither logger nor lists: no question to ask and nothing read.
  firmware(293, 0x30);
  EXPECT_EQ(kv::cloggerHasConfigChanged(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{});
  firmware(293, 0x33);
  // Register 4120 lies inside the block read. The error code comes back as it is, so a caller has
  // to tell it apart from the answers 0 and 1.
  device().faultRegister = 4120;
  EXPECT_EQ(kv::cloggerHasConfigChanged(r), QXM_ERR_MB_DEVICE_FAILURE);
}

TEST_F(Logger, CommandsWriteTheirImageBehindTheLoggerRight) {
  // Bit i of the mask becomes coil 4100 + i. The start-all image sets coils 4100, 4103, 4106 and
  // 4109, so its mask is 1 + 8 + 64 + 512 = 585.
  const struct {
    int mask;
    const char *written;
  } cases[] = {{1, "100000000000000000000"}, {kv::kLoggerStartAll, "100100100100000000000"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mask);
    device().coils.assign(device().coils.size(), 0);
    device().coils[4119] = 1; // a coil the command does not name is written 0
    EXPECT_EQ(kv::cloggerStartStopReset(r, c.mask), 0);
    // The rights are handled first, then the coils are read, written and read again. The last read
    // supplies the state kept in the record.
    EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2121 1", "RC 4100 21", "WC 4100 21", "RC 4100 21"}));
    EXPECT_EQ(coils(), c.written);
    EXPECT_EQ(r->p.logger.loggerStateCoils, c.mask); // as the device reads back
  }
  // A failed first read sends nothing.
  device().faultCoil = 4100;
  // The error comes from the read before the write, so the log ends there with no "WC".
  EXPECT_EQ(kv::cloggerStartStopReset(r, 2), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2020 74", "W 2121 1", "RC 4100 21"}));
  device().faultCoil = -1;
  // A user logged in without the Logger right is refused and nothing is sent.
  device().reg(2020) = kv::kSecurityLogin;
  device().reg(2021) = kv::kRightConfig | kv::kRightLimit;
  const char name[20] = "kolb6";
  device().set(2034, name, 20);
  scriptLogin(ui, "kolb6", "");
  EXPECT_EQ(kv::cloggerStartStopReset(r, 1), QXM_ERR_ACCESS_DENIED);
  // Reads for the login are allowed here; only coil traffic would mean that the command had gone
  // on.
  for (const std::string &l : device().takeLog())
    EXPECT_EQ(l.rfind("RC", 0) == 0 || l.rfind("WC", 0) == 0, false) << l;
  // An empty script shows that the login dialog was really worked through before the refusal.
  EXPECT_TRUE(ui.script().empty());
}

// ---- memory ----

TEST_F(Logger, DataBlocksPerPage) {
  const std::uint8_t empty[36] = {};
  const std::uint8_t twelve[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Six entries are non-zero. A count that stopped at the first zero would find none and give 259.
  const std::uint8_t six[12] = {0, 5, 0, 6, 7, 0, 8, 9, 10};
  std::uint8_t all[36];
  std::memset(all, 1, sizeof all);
  // The expected list counts fit 1036 / (4 + 4n), rounded down, for n values per data block: n = 0
  // gives 259, n = 12 gives 19 and n = 36 gives 7. A min/max entry weighs as much as two means, so
  // six of them also give 19 and twelve give 10.
  EXPECT_EQ(kv::cloggerGetDataBlocksMean(empty), 259);
  EXPECT_EQ(kv::cloggerGetDataBlocksMinMax(empty), 259);
  EXPECT_EQ(kv::cloggerGetDataBlocksMeters(empty), 259);
  EXPECT_EQ(kv::cloggerGetDataBlocksMean(twelve), 19);
  EXPECT_EQ(kv::cloggerGetDataBlocksMinMax(six), 19); // gaps do not matter
  EXPECT_EQ(kv::cloggerGetDataBlocksMinMax(twelve), 10);
  EXPECT_EQ(kv::cloggerGetDataBlocksMeters(all), 7);
  EXPECT_EQ(kv::cloggerGetDataBlocksEvents(), 39);
  EXPECT_EQ(kv::cloggerGetDataBlocksOperator(), 103);
}

TEST_F(Logger, PercentagesRoundTripAndCut) {
  const int panel = r->notebook.clogger;
  ASSERT_GT(panel, 0);
  // Every count through the percentage, the memory bar and back.
  int differ = 0;
  // The way back cuts instead of rounding, yet no count is lost: n * 100 / 8192 needs at most 20
  // significant bits, and a float holds 24. The mismatches are counted so that a break gives one
  // failure, not thousands.
  for (int n = 0; n <= kv::kLoggerPages; ++n) {
    block().partitionPages[0] = static_cast<std::uint16_t>(n);
    SetCtrlVal(panel, CLOGGER_MEM1, static_cast<float>(kv::cloggerGetPagePercent(r, 0)));
    float shown = -1;
    GetCtrlVal(panel, CLOGGER_MEM1, &shown);
    kv::cloggerSetPagePercent(r, 0, shown);
    differ += block().partitionPages[0] != n;
  }
  EXPECT_EQ(differ, 0);
  // 33.3 % of 8192 is 2727.9 and is cut to 2727. 1e30 does not fit an integer type, so the range
  // has to be limited before the conversion.
  const struct {
    float percent;
    int pages;
  } cases[] = {{0, 0}, {100, 8192}, {-0.5f, 0}, {33.3f, 2727}, {150, 8192}, {1e30f, 8192}};
  for (auto c : cases) {
    kv::cloggerSetPagePercent(r, 1, c.percent);
    EXPECT_EQ(block().partitionPages[1], c.pages) << c.percent;
  }
}

TEST_F(Logger, LimitOfOnePartition) {
  // The chosen partition gets at most 8192 less the sum of the others. In the last row that
  // difference is negative (8192 - 9005 + 5 = -808) and must become 0, as the 16-bit count cannot
  // hold it.
  const struct {
    std::uint16_t pages[7];
    int partition, expected;
  } cases[] = {
      {{3000, 3000, 3000, 0, 0, 0, 0}, 2, 2192}, // 6000 elsewhere, 3000 asked
      {{8000, 192, 50, 0, 0, 0, 0}, 2, 0},       // the others fill the memory
      {{8000, 100, 92, 0, 0, 0, 0}, 2, 92},      // fits exactly
      {{9000, 0, 5, 0, 0, 0, 0}, 2, 0},          // the others above 8192
  };
  for (const auto &c : cases) {
    std::memcpy(block().partitionPages, c.pages, sizeof c.pages);
    kv::cloggerLimitSelectedPage(r, c.partition);
    EXPECT_EQ(block().partitionPages[c.partition], c.expected);
  }
  // The loop has changed the block, so the first row is put back: 3 * 3000 + 2191 = 11191.
  std::memcpy(block().partitionPages, cases[0].pages, sizeof cases[0].pages);
  block().partitionPages[5] = 2191;
  EXPECT_EQ(kv::cloggerGetTotalMemory(r), 11191); // not limited here
}

// The page count a typed capacity gives, with the worked examples of the page.
TEST_F(Logger, PagesFromARequestedCapacity) {
  constexpr double kDay = 86400;
  // The request is divided by what one page holds and rounded: 60 days are 5184000 s / (51 * 900
  // s) = 112.9, so 113 pages. If rounding lands on the current count, the result moves one page
  // towards the request, or typing would seem to have no effect: 54 days are 10.05 pages and give
  // 11, 53 days are 9.86 and give 9. A request equal to the current capacity counts as upwards,
  // which is why 0 on an empty partition gives one page.
  const struct {
    const char *what;
    double q;
    int r;
    double interval;
    bool timed;
    int current, pages;
  } cases[] = {
      {"60 days, 4 means at 900 s", 60 * kDay, 51, 900, true, 100, 113},
      {"54 days rounds to the count: one more", 54 * kDay, 129, 3600, true, 10, 11},
      {"53 days rounds to it too: one less", 53 * kDay, 129, 3600, true, 10, 9},
      {"the capacity the count has: one more", 10 * 129 * 3600.0, 129, 3600, true, 10, 11},
      {"400 alarms", 400, 39, 0, false, 10, 11},
      {"380 alarms", 380, 39, 0, false, 10, 9},
      {"0 on a partition with pages", 0, 39, 0, false, 10, 0},
      {"0 on an empty partition: one page", 0, 39, 0, false, 0, 1},
      {"below half a page on an empty one", 10, 39, 0, false, 0, 1},
      {"negative", -500, 39, 0, false, 0, 0},
      {"far beyond the memory", 15 * kDay, 19, 1, true, 0, kv::kLoggerPages + 1},
      {"1e20 meter entries", 1e20, 259, 0, false, 50, kv::kLoggerPages + 1},
      {"no interval: the count stays", 5 * kDay, 51, 0, true, 77, 77},
      {"no number of days: the count stays", std::nan(""), 51, 900, true, 77, 77},
      {"no number of entries: the count stays", -std::nan(""), 39, 0, false, 77, 77},
  };
  // 8193 stands for any request beyond the memory, and cutting it to the free pages is a separate
  // step. A zero interval would mean a division by zero, and NaN fails every ordered comparison,
  // so both have to be caught before the arithmetic.
  for (const auto &c : cases)
    EXPECT_EQ(kv::cloggerPagesForCapacity(c.q, c.r, c.interval, c.timed, c.current), c.pages) << c.what;
}

TEST_F(Logger, ADurationCommitSetsItsPartitionWithinTheFreeMemory) {
  const int panel = r->notebook.clogger;
  ASSERT_GT(panel, 0);
  const std::uint8_t four[12] = {1, 2, 3, 4};
  std::memcpy(block().meanListT1, four, sizeof four);
  r->p.mean.group[0].interval = 900;
  // Without partition 0 these add up to 2350 pages, without partition 3 to 2400; the limits
  // expected below come from these sums.
  const std::uint16_t pages[7] = {100, 1000, 1000, 50, 100, 100, 100};
  std::memcpy(block().partitionPages, pages, sizeof pages);
  // 100 pages hold 53.125 days (1.220703125 % of the memory).
  EXPECT_DOUBLE_EQ(kv::cloggerDataBlocks(r, 0) * 100 * kv::cloggerInterval(r, 0) / 86400, 53.125);
  EXPECT_DOUBLE_EQ(kv::cloggerGetPagePercent(r, 0), 1.220703125);
  SetCtrlVal(panel, CLOGGER_DUR1, 60.0);
  SetCtrlVal(panel, CLOGGER_UNIT1, "Tage");
  kv::cloggerCalcPage(r, CLOGGER_DUR1);
  EXPECT_EQ(block().partitionPages[0], 113);
  // A request beyond the memory gets what the others leave; another control changes nothing.
  SetCtrlVal(panel, CLOGGER_DUR1, 20.0);
  SetCtrlVal(panel, CLOGGER_UNIT1, "Jahre");
  kv::cloggerCalcPage(r, CLOGGER_DUR1);
  EXPECT_EQ(block().partitionPages[0], 8192 - 2350);
  // Back to 100 pages, as the 5842 just given would leave partition 3 no room to grow.
  block().partitionPages[0] = 100;
  SetCtrlVal(panel, CLOGGER_DUR4, 1e20);
  // The duration control already holds 1e20, but the call names the memory bar, so that value must
  // not be used.
  kv::cloggerCalcPage(r, CLOGGER_MEM4);
  EXPECT_EQ(block().partitionPages[3], 50);
  kv::cloggerCalcPage(r, CLOGGER_DUR4); // 1e20 meter entries: all the memory the others leave
  EXPECT_EQ(block().partitionPages[3], 8192 - 2400);
  // Without a page nothing is read.
  r->notebook.clogger = -1;
  SetCtrlVal(panel, CLOGGER_DUR7, 103.0);
  kv::cloggerCalcPage(r, CLOGGER_DUR7);
  EXPECT_EQ(block().partitionPages[6], 100);
  r->notebook.clogger = panel;
}

// ---- the check ----

TEST_F(Logger, TheCheckFollowsTheOptionsAndPacksTheLists) {
  // A case changes a valid record in set, runs the check and looks at the result in expect. Both
  // are plain function pointers, so the lambdas can capture nothing and get the record as an
  // argument.
  struct Case {
    const char *what;
    int firmware, options;
    void (*set)(kv::DeviceConfig &r);
    void (*expect)(const kv::DeviceConfig &r);
  };
  const Case cases[] = {
      {"no logger, mean values", 293, 0x32,
       [](kv::DeviceConfig &r) {
         // All seven bits are set. Partitions 0 to 3 lose their pages and with them their bits,
         // leaving 0x0070.
         r.p.logger.block.endlessMask = 0x007F;
         r.p.logger.block.minMaxList[0] = 5;
         r.p.mean.group[0].type[0] = 1;
       },
       [](const kv::DeviceConfig &r) {
         EXPECT_THAT(r.p.logger.block.partitionPages, ElementsAre(0, 0, 0, 0, 100, 100, 100));
         EXPECT_EQ(r.p.logger.block.minMaxList[0], 0);
         // Mean values can exist without a logger, so their settings survive while the logger's
         // own min/max list is emptied.
         EXPECT_EQ(r.p.mean.group[0].type[0], 1);
         EXPECT_EQ(r.p.logger.block.endlessMask, 0x0070);
       }},
      {"no logger, no mean values", 259, 0x33, [](kv::DeviceConfig &r) { r.p.mean.group[1].offset[3] = 8; },
       [](const kv::DeviceConfig &r) {
         EXPECT_EQ(r.p.mean.group[1].offset[3], 0);
         EXPECT_THAT(r.p.logger.block.partitionPages, ElementsAre(0, 0, 0, 0, 0, 0, 0));
         // The list bits are forced on only where the lists exist; here they go too.
         EXPECT_EQ(r.p.logger.block.endlessMask, 0);
       }},
      {"page counts capped one by one", 293, 0x33,
       [](kv::DeviceConfig &r) {
         r.p.logger.block.partitionPages[1] = 9000;
         r.p.logger.block.partitionPages[2] = 8000;
       },
       [](const kv::DeviceConfig &r) {
         EXPECT_EQ(r.p.logger.block.partitionPages[1], 8192);
         // The two counts add up to far more than 8192 and both stay: the check caps single
         // counts, not the total, which cloggerLimitSelectedPage deals with.
         EXPECT_EQ(r.p.logger.block.partitionPages[2], 8000);
       }},
      {"an emptied mean entry leaves its list", 293, 0x33,
       [](kv::DeviceConfig &r) {
         for (int n = 0; n < 12; ++n) {
           r.p.logger.block.meanListT1[n] = static_cast<std::uint8_t>(n + 1);
           r.p.mean.group[0].type[n] = 1;
         }
         // List entries count from 1 and the mean entries from 0, so emptying type[2] removes
         // number 3; the later ones move up and a 0 fills the end.
         r.p.mean.group[0].type[2] = 0;
       },
       [](const kv::DeviceConfig &r) {
         EXPECT_THAT(r.p.logger.block.meanListT1, ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0));
       }},
      {"one ring taken over", 293, 0x33, [](kv::DeviceConfig &r) { r.p.logger.block.minMaxList[0] = 5; },
       [](const kv::DeviceConfig &r) {
         EXPECT_THAT(r.p.logger.block.minMaxList, ElementsAre(5, 133, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
       }},
      {"a source the network form lacks (I in four wires)", 293, 0x33,
       [](kv::DeviceConfig &r) {
         // 9 and its partner 137 (9 + 128) leave together, while 5 and 133 stay.
         const std::uint8_t l[12] = {5, 9, 133, 137};
         std::memcpy(r.p.logger.block.minMaxList, l, sizeof l);
       },
       [](const kv::DeviceConfig &r) {
         EXPECT_THAT(r.p.logger.block.minMaxList, ElementsAre(5, 133, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
       }},
      {"a gap between the rings closes", 293, 0x33,
       [](kv::DeviceConfig &r) {
         const std::uint8_t l[12] = {4, 0, 10};
         std::memcpy(r.p.logger.block.minMaxList, l, sizeof l);
       },
       [](const kv::DeviceConfig &r) {
         // The chosen codes close up first, then their partners follow in the same order: 4 + 128
         // = 132 and 10 + 128 = 138.
         EXPECT_THAT(r.p.logger.block.minMaxList, ElementsAre(4, 10, 132, 138, 0, 0, 0, 0, 0, 0, 0, 0));
       }},
      {"a code beyond the catalogue goes", 293, 0x33,
       [](kv::DeviceConfig &r) {
         const std::uint8_t l[12] = {60, 4};
         std::memcpy(r.p.logger.block.minMaxList, l, sizeof l);
       },
       [](const kv::DeviceConfig &r) {
         EXPECT_THAT(r.p.logger.block.minMaxList, ElementsAre(4, 132, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
       }},
      {"endless bits settled", 293, 0x33,
       [](kv::DeviceConfig &r) {
         // Bits 0 and 3 are set, but partition 3 has no pages: 0x09 loses 0x08 and gains 0x70,
         // which gives 0x71.
         r.p.logger.block.endlessMask = 0x0009;
         r.p.logger.block.partitionPages[3] = 0;
       },
       [](const kv::DeviceConfig &r) { EXPECT_EQ(r.p.logger.block.endlessMask, 0x0071); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The defaults wipe what the previous case left. Firmware, options and network form follow
    // them, so that the case's own values are in force when the check runs.
    kv::configSetDefaultPars(r, nullptr);
    firmware(c.firmware, c.options);
    r->p.meas.netForm = 4;
    c.set(*r);
    kv::cloggerCheckLimits(r);
    c.expect(*r);
  }
}

TEST(LoggerCodes, AMinMaxCodeNamesABasicQuantity) {
  const struct {
    int code, base, offset;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {44, 1, 86}, {0x81, 1, 0}, {0xAC, 1, 86}, {45, 1, -7}};
  // Bit 7 does not matter, and codes 1 to 44 give the offset 2 * (code - 1): 0xAC is 128 + 44 and
  // gives 86. The start value -7 shows which outputs are written: code 45 sets the base but leaves
  // the offset as the caller had it.
  for (auto c : cases) {
    int base = -7, offset = -7;
    kv::cloggerGetMinMaxBaseOffs(nullptr, c.code, &base, &offset);
    EXPECT_EQ(base, c.base) << c.code;
    EXPECT_EQ(offset, c.offset) << c.code;
  }
}

} // namespace
} // namespace kivtest
