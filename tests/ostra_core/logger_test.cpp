// The logger and disturbance-recorder pages: the block rules as tables, and the record-level
// operations (commands, split query, buffers, transfers, texts) against the fake device.
#include "fixture.h"

#include <qxm/ostra/pages/cdisturb.h>
#include <qxm/ostra/pages/clogger.h>
#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/logger/logger.h>

#include <cmath>
#include <cstring>

namespace ostratest {
namespace {

using ::testing::ElementsAre;
using namespace qxm::ostra;
using namespace qxm::logger;

// Code 0x0E07 stands for a quantity that has disappeared, and position 5 is the only digital
// input, so a block can be checked for dropped codes and bad sources with no device behind it.
LoggerCheckContext allValid(bool logger = true) {
  LoggerCheckContext c;
  c.hasLogger = logger;
  c.valid = [](int code) { return code != 0x0E07; }; // one code the device no longer has
  c.digitalInputAt = [](int position) { return position == 5; };
  return c;
}

TEST(LoggerModel, CheckCompactsRepairsAndKeepsOrder) {
  LoggerPars b = cloggerDefaultValues;
  // The zeros between the codes are gaps to close, and 0x0E07 is refused by the context. The
  // survivors 0x0E03, 0x0E05 and 0x0E01 must move to the front in their given order, not sorted,
  // with zeros behind them.
  const std::uint16_t means[12] = {0, 0x0E03, 0, 0x0E05, 0, 0x0E07, 0x0E01};
  std::memcpy(b.means, means, sizeof means);
  b.spare = 7;
  b.endless = 0x8001;
  cloggerCheckBlock(b, allValid());
  EXPECT_THAT(b.means, ElementsAre(0x0E03, 0x0E05, 0x0E01, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(b.spare, 0);
  EXPECT_EQ(b.endless, 0x8031); // bits 4 and 5 set, the others kept

  // The copy still holds three checked means, and one meter is added, so both lists have entries
  // to lose. Without a logger the check must empty them, whatever the single codes are worth.
  LoggerPars none = b;
  none.meters[0] = 0x0700;
  cloggerCheckBlock(none, allValid(false));
  EXPECT_EQ(cloggerGetNumValues(none.means, 12) + cloggerGetNumValues(none.meters, 16), 0);
}

TEST(LoggerModel, SplitAndSourceRepairedByTheCheck) {
  // The shares are percentages, taken from the front while the sum stays within 100. In the first
  // row 50 + 50 fills the memory, so the third 50 and the 9 become 0. The second row sums to 80
  // and is left alone. In the third 255 is cut to 100, which leaves no room for the 1.
  struct Case {
    std::uint8_t in[8];
    std::uint8_t out[8];
  } cases[] = {
      {{50, 50, 50, 0, 0, 0, 0, 9}, {50, 50, 0, 0, 0, 0, 0, 0}},
      {{10, 10, 10, 10, 10, 10, 20, 0}, {10, 10, 10, 10, 10, 10, 20, 0}},
      {{255, 1, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    LoggerPars b = cloggerDefaultValues;
    std::memcpy(b.memorySplit, c.in, 8);
    cloggerCheckBlock(b, allValid());
    EXPECT_EQ(std::memcmp(b.memorySplit, c.out, 8), 0) << int(c.in[0]);
  }
  // An I/O number is the position plus one: 7 asks for position 6, which is no digital input here,
  // and falls back to 0. The value 0 itself passes unchanged.
  const struct { std::uint16_t sync, after; } sources[] = {{6, 6}, {7, 0}, {3, 0}, {0, 0}, {12, 0}};
  for (auto s : sources) {
    LoggerPars b = cloggerDefaultValues;
    b.sync = s.sync; // I/O number 6 is position 5, the only digital input here
    cloggerCheckBlock(b, allValid());
    EXPECT_EQ(b.sync, s.after) << s.sync;
  }
}

// The share being changed gets only what the other shares leave, and the others are not reduced
// for it. Here they hold 70 together, so a request for 40 ends at 30 and the total is exactly 100.
// The last share is cleared on the way.
TEST(LoggerModel, ChangedShareGivesWay) {
  LoggerPars b = cloggerDefaultValues;
  b.memorySplit[7] = 5;
  cloggerGiveWay(b, 0, 40);
  EXPECT_EQ(b.memorySplit[0], 30);
  EXPECT_EQ(cloggerGetTotalMemory(b), 100);
  EXPECT_EQ(b.memorySplit[7], 0);
  // The other shares already add up to 110, more than the whole memory. The remainder is then
  // negative and must end as 0, not wrap round in the unsigned byte.
  const std::uint8_t full[8] = {0, 40, 40, 20, 10, 0, 0, 0};
  std::memcpy(b.memorySplit, full, 8);
  cloggerGiveWay(b, 0, 25);
  EXPECT_EQ(b.memorySplit[0], 0);
  cloggerGiveWay(b, 5, 1); // the others already fill the memory
  EXPECT_EQ(b.memorySplit[5], 0);
  cloggerGiveWay(b, 4, 0); // lowering is taken as it is
  EXPECT_EQ(b.memorySplit[4], 0);
}

// The second argument selects one partition by a single bit. An input that leaves nothing to
// compute must give a duration of 0, so the inputs are broken one after another on the same
// structure and stay broken for the later lines.
TEST(LoggerModel, DurationsAndIntervals) {
  DurationInputs in;
  in.memory = 1048576;
  in.logger = cloggerDefaultValues;
  in.logger.powerMeans[0] = 0x0D00;
  in.logger.powerMeans[1] = 0x0D05;
  in.logger.powerMeans[2] = 0x0D0A;
  in.powerMeanInterval = 900;
  in.disturb = cdisturbDefaultValues;
  // Dividing by the interval of 900 seconds gives the number of records that fit, about 5895. The
  // same duration is some 5.3 million seconds, and divided by 31 days of 86400 seconds it shows as
  // 1.98 with word 668.
  EXPECT_NEAR(cloggerCalcDuration(in, 1) / 900, 5895.09, 0.01);
  const IntervalDisplay shown = cloggerIntervalDisplay(cloggerCalcDuration(in, 1));
  EXPECT_NEAR(shown.value, 1.98, 0.01);
  EXPECT_EQ(shown.word, 668);
  EXPECT_NEAR(cloggerCalcDuration(in, 16), 7855.62, 0.01);
  // The value 3 has two bits set and so names no single partition.
  EXPECT_EQ(cloggerCalcDuration(in, 3), 0); // not one partition
  in.disturb.samples = 0;
  EXPECT_EQ(cloggerCalcDuration(in, 64), 0); // no division by zero samples
  // Read mode 9 has no interval, as the table below shows, so partition 8 has nothing to multiply
  // with.
  in.logger.readMode = 9;
  EXPECT_EQ(cloggerCalcDuration(in, 8), 0);
  in.logger.memorySplit[0] = 0; // a share below its header
  EXPECT_EQ(cloggerCalcDuration(in, 1), 0);
  in.memory = 0;
  EXPECT_EQ(cloggerCalcDuration(in, 16), 0);

  // Modes outside the known range give 0 seconds. Mode 5 is 31 days (31 * 86400 = 2678400) and
  // mode 8 is 52 weeks (364 * 86400 = 31449600), not a calendar year.
  const struct {
    int mode;
    double seconds;
  } modes[] = {{0, 0}, {1, 60}, {5, 2678400}, {8, 31449600}, {9, 0}};
  for (auto m : modes)
    EXPECT_EQ(cloggerGetMeterInterval(m.mode), m.seconds) << m.mode;
}

TEST(LoggerModel, TimeDisplayAndUnits) {
  // Below a minute the unit is a literal and the word number is 0; from there on the unit is a
  // word number and the literal is not looked at. Half a second becomes 500 ms, and 90 seconds
  // become 1.5 with word 671.
  const struct {
    double x, value;
    int word;
    const char *literal;
  } shown[] = {{0, 0, 0, "ms"},         {0.5, 500, 0, "ms"},        {59, 59, 0, "s"},
               {90, 1.5, 671, nullptr}, {2678400, 1, 668, nullptr}, {31536000, 1, 667, nullptr}};
  for (auto s : shown) {
    const IntervalDisplay d = cloggerIntervalDisplay(s.x);
    EXPECT_DOUBLE_EQ(d.value, s.value) << s.x;
    EXPECT_EQ(d.word, s.word) << s.x;
    if (s.literal) {
      EXPECT_STREQ(d.literal, s.literal);
    }
  }
  // Here the value is cut to whole units: 400 days are 1 year and 59.9 seconds are 59. Forty days
  // stay in days, although the interval display above changes to word 668 at 31 days.
  const struct {
    double seconds, value;
    int unit;
  } units[] = {{7200, 2, 2}, {40 * 86400.0, 40, 3}, {400 * 86400.0, 1, 5}, {59.9, 59, 0}};
  for (auto u : units) {
    double value = 0;
    // A unit of -1 occurs in no row, so a call that leaves its output unwritten fails the
    // comparison.
    int unit = -1;
    cloggerTimeToUnit(u.seconds, value, unit);
    EXPECT_EQ(value, u.value) << u.seconds;
    EXPECT_EQ(unit, u.unit) << u.seconds;
  }
  // Unit 4 counts 2628000 seconds, a twelfth of 365 days, and not the 31 days used by the interval
  // display. The two must not be mixed when a value is converted back.
  EXPECT_EQ(3 * cloggerTimeUnitFactor(4), 7884000);
  EXPECT_EQ(cloggerTimeUnitWord(0), 672);
  // Hours have a word of their own: 670 is the meter read-out hour.
  EXPECT_EQ(cloggerTimeUnitWord(2), 1101);
  EXPECT_EQ(cloggerTimeUnitWord(6), 0);
  // The unit alone, at the edges of each (a time just under a year stays in days).
  const struct {
    double seconds;
    int unit;
  } edges[] = {{59, 0}, {60, 1}, {3599, 1}, {3600, 2}, {86399, 2}, {86400, 3}, {31535999, 3}, {31536000, 5}};
  for (auto e : edges)
    EXPECT_EQ(cloggerTimeUnitOf(e.seconds), e.unit) << e.seconds;
}

// Removing the entry at index 1 moves the later bytes down by one and puts a zero in the place
// that becomes free. An index equal to the length is already outside the list.
TEST(LoggerModel, ByteListsShiftLikeWordLists) {
  std::uint8_t bytes[5] = {1, 2, 3, 4, 5};
  cloggerShiftArray(1, bytes, 5);
  EXPECT_THAT(bytes, ElementsAre(1, 3, 4, 5, 0));
  cloggerShiftArray(5, bytes, 5); // beyond the list: nothing moves
  EXPECT_THAT(bytes, ElementsAre(1, 3, 4, 5, 0));
}

TEST(LoggerModel, RecorderTrigger) {
  const auto limitUsed = [](int n) { return n == 2; };
  const auto inputAt = [](int position) { return position == 5; };
  // Codes 2, 17 and 23 pass as the used limit, the digital input at position 5 and the bus. Code
  // 16 asks for position 1 and 18 for position 6, and neither is an input here. The constants 254
  // and 255 are accepted as well.
  const struct {
    int code;
    bool valid;
  } cases[] = {{0, false}, {2, true}, {16, false}, {17, true}, {18, false}, {23, true}, {254, true}, {255, true}};
  for (auto c : cases)
    EXPECT_EQ(cdisturbTriggerValid(c.code, limitUsed, inputAt), c.valid) << c.code;
  DisturbPars d = cdisturbDefaultValues;
  d.trigger = 0;
  // Quantity 256 is the one code the callback accepts, so 999 is replaced by 0 while 256 keeps its
  // place. The trigger 0 is replaced by 26.
  d.quantity[0] = 256;
  d.quantity[1] = 999;
  EXPECT_EQ(cdisturbCheckBlock(d, false, [](int code) { return code == 256; }), 12);
  EXPECT_EQ(d.trigger, 26);
  EXPECT_THAT(d.quantity, ElementsAre(256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

// ---- against the fake device ----

constexpr int kAddr = 0x10005;

class Logger : public Core {
protected:
  // Sets up the fake device and the record with the same firmware, since the functions under test
  // decide by what the record holds. The log and the host calls are emptied last, so a test sees
  // only the traffic it causes itself.
  DeviceConfig &rec(int minor = 20) {
    device().fullOptions(5);
    device().setVersionCu(1, minor, 1);
    DeviceConfig &r = addDevice(kAddr);
    r.p.hw.cu = qxm::core::versionMake(1, minor);
    r.p.hw.options |= kOptLogger;
    device().takeLog();
    hostCalls().clear();
    return r;
  }
};

TEST_F(Logger, CommandsByFirmwareAndRights) {
  DeviceConfig &old = rec(13);
  // Firmware 1.13 lies below what the commands need: they return 0, and the empty log proves that
  // the device was not asked at all.
  EXPECT_EQ(cloggerStartLoggers(old, 79), 0);
  EXPECT_EQ(cloggerGetLoggerStates(old), 0);
  EXPECT_TRUE(device().takeLog().empty());
  // Each record from rec() takes the same address, so the first must go before another one is
  // added.
  ASSERT_EQ(deviceRemoveDevice(kAddr), 0);

  // No protection: the gate grants the administrator; the mask goes to coils 49-56.
  DeviceConfig &r = rec();
  EXPECT_EQ(cloggerStartLoggers(r, 79), 0);
  // The mask 79 is 0x4F. Start, stop and reset each write eight coils, and their logged start
  // numbers 50, 58 and 66 lie eight apart.
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1", "C 50 8 0x4F"));
  EXPECT_EQ(cloggerStopLoggers(r, 2), 0);
  EXPECT_EQ(device().takeLog().back(), "C 58 8 0x2");
  device().faultRegister = 66;
  EXPECT_EQ(cloggerResetLoggers(r, 64), QXM_ERR_MB_DEVICE_FAILURE); // the write's error comes back
  EXPECT_EQ(device().takeLog().back(), "C 66 8 0x40");
  device().faultRegister = -1;

  // Protection on and a user login holding only right 32: the login popup comes first; the
  // granted login still lacks rights 1 and 4, so no coil is written and -46 is reported once.
  SecurityBlock b{};
  b.protection = 0xA55A;
  b.userRights = 32;
  b.rightsNoLogin = 0;
  std::memcpy(b.userName, "wibo", 4);
  std::memcpy(b.userPassword, "wibo", 4);
  device().set(2020, &b, sizeof b);
  // The commands above ran under a block without protection. The password state is reset after the
  // new block is in the device, so that the new block decides about the next command.
  csecureResetPwInfo(r);
  device().takeLog();
  hostCalls().clear();
  // The login popup runs inside the command, so its input has to be scripted before the call. The
  // empty script afterwards shows that the popup did open and took this step.
  ui.script().act([](qxui::test::Driver &d) {
    const int cpw = devGetConfigFromAddr(kAddr)->panels[PNL_CPW];
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wibo");
    d.commit(cpw, CPW_PASSOK);
  });
  // A refused command also returns 0, so the return value alone does not show that the loggers
  // were started.
  EXPECT_EQ(cloggerStartLoggers(r, 1), 0);
  EXPECT_TRUE(ui.script().empty());
  for (const std::string &l : device().takeLog())
    EXPECT_NE(l[0], 'C') << l;
  EXPECT_THAT(hostCalls(), ElementsAre("ErrorMessage(2,4,65541,-46)"));
}

TEST_F(Logger, SplitQuery) {
  DeviceConfig &r = rec();
  ASSERT_EQ(cloggerReadData(r), 0);
  EXPECT_EQ(cloggerHasConfigChanged(r), 0); // the check set endless bits 4 and 5: not compared
  LoggerPars device_{};
  // The device gets a copy of the checked block, which makes both sides equal before single fields
  // are changed.
  std::memcpy(&device_, &r.p.logger, sizeof device_);
  device().set(4070, &device_, sizeof device_);
  EXPECT_EQ(cloggerHasConfigChanged(r), 0);
  // Differences in the ring flags and the list of means do not count as a change; a different
  // memory share does.
  r.p.logger.endless = 0x7F;
  r.p.logger.means[0] = 0x0E00;
  EXPECT_EQ(cloggerHasConfigChanged(r), 0);
  r.p.logger.memorySplit[3] = 11;
  device().takeLog();
  EXPECT_EQ(cloggerHasConfigChanged(r), 1);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10 10", "R 4070 58"));
  device().faultRegister = 4070;
  EXPECT_EQ(cloggerHasConfigChanged(r), QXM_ERR_MB_DEVICE_FAILURE);
  // The record now holds a share of 11 that the device lacks. A failed read must leave this block
  // byte for byte as it was, with no partly filled result.
  const LoggerPars kept = r.p.logger;
  EXPECT_EQ(cloggerReadData(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(std::memcmp(&kept, &r.p.logger, sizeof kept), 0);
  // The fault on register 4070 is still set, so a result of 0 shows that without the logger option
  // the register is not read.
  r.p.hw.options = 0;
  EXPECT_EQ(cloggerHasConfigChanged(r), 0);
  EXPECT_EQ(cloggerReadData(r), 0);
}

TEST_F(Logger, BufferRows) {
  DeviceConfig &r = rec();
  r.p.logger.memorySplit[0] = 33;
  r.p.logger.sync = 6;
  LoggerPars other = cloggerDefaultValues;
  other.means[0] = 0x0E02;
  other.memorySplit[0] = 44;
  std::uint8_t row[sizeof(LoggerPars)];
  std::memcpy(row, &other, sizeof row);
  cloggerGetParsFromBuffer_1_15(r, row); // 106 bytes: split and source stay
  EXPECT_EQ(r.p.logger.means[0], 0x0E02);
  EXPECT_EQ(r.p.logger.memorySplit[0], 33);
  EXPECT_EQ(r.p.logger.sync, 6);
  cloggerGetParsFromBuffer(r, row);
  std::uint8_t back[sizeof(LoggerPars)];
  cloggerSetParsToBuffer(r, back);
  EXPECT_EQ(std::memcmp(row, back, sizeof row), 0);
  // With firmware 1.13 the buffer is ignored: the record keeps 0x0E02 although the row now carries
  // 0x0E09.
  r.p.hw.cu = qxm::core::versionMake(1, 13);
  other.means[0] = 0x0E09;
  std::memcpy(row, &other, sizeof row);
  cloggerGetParsFromBuffer(r, row);
  EXPECT_EQ(r.p.logger.means[0], 0x0E02);
}

TEST_F(Logger, RecorderTransfersAndTexts) {
  DeviceConfig &old = rec(13);
  EXPECT_EQ(cdisturbReadData(old), 0);
  EXPECT_EQ(cdisturbWriteData(old), 0);
  EXPECT_TRUE(device().takeLog().empty());
  ASSERT_EQ(deviceRemoveDevice(kAddr), 0);

  DeviceConfig &r = rec();
  // The first register packs two bytes, and its low byte arrives as mode 0x81. The second is a
  // trigger of 0, which the check after the read replaces by 26.
  const std::uint16_t image[15] = {0x0081 | (30 << 8), 0, 300};
  device().set(4000, image, sizeof image);
  ASSERT_EQ(cdisturbReadData(r), 0);
  EXPECT_EQ(r.p.disturb.mode, 0x81);
  EXPECT_EQ(r.p.disturb.trigger, 26); // limit 1 unused
  EXPECT_EQ(r.p.disturb.samples, 300);
  device().faultRegister = 4000;
  EXPECT_EQ(cdisturbReadData(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(r.p.disturb.samples, 300);

  hostWords()[123] = "endlos";
  char text[kParamTextCapacity];
  r.p.disturb.preTrigger = 50;
  const struct {
    int entry;
    const char *text;
  } texts[] = {{1, "endlos"}, {2, "50 %"}, {3, "Z1"}, {4, "---"}, {5, "300"}, {0, ""}, {7, ""}};
  for (auto t : texts) {
    // The buffer is filled before each call, so an entry that should give the empty text fails if
    // the function leaves the buffer untouched.
    std::snprintf(text, sizeof text, "stale");
    cdisturbGetParamValue(r, t.entry, -1, text);
    EXPECT_STREQ(text, t.text) << t.entry;
  }
  // The heading gives the empty text on every record, with the recorder or without it (a
  // firmware below it, no logger option).
  for (const bool recorder : {true, false}) {
    r.p.hw.cu = recorder ? qxm::core::versionMake(1, 20, 1) : qxm::core::versionMake(1, 13, 1200);
    if (!recorder)
      r.p.hw.options &= ~kOptLogger;
    std::snprintf(text, sizeof text, "stale");
    cdisturbGetParamValue(r, 0, -1, text);
    EXPECT_STREQ(text, "") << recorder;
  }
  // Only the lowest bit differs from the earlier 0x81, and it changes the text from the endless
  // word to the normal one.
  r.p.disturb.mode = 0x80;
  cdisturbGetParamValue(r, 1, -1, text);
  EXPECT_STREQ(text, "normal");
}

TEST_F(Logger, PrintoutTexts) {
  DeviceConfig &r = rec();
  hostWords()[770] = "jede Minute";
  hostWords()[843] = "Leistungsmittelwerte";
  hostWords()[515] = "Stoerschreiber";
  hostWords()[120] = "Alarme";
  hostWords()[787] = "Ereignisse";
  hostWords()[642] = "keine Synchronisierung";
  hostWords()[385] = "Digitaleingang";
  char text[kParamTextCapacity];
  r.p.logger.readMode = 1;
  r.p.logger.readDay = 32;
  // The value 0x51 sets bits 0, 4 and 6. Element 6 therefore has a name, while element 1 asks for
  // a clear bit and gives the empty text.
  r.p.logger.endless = 0x51;
  const struct {
    int entry, element;
    const char *text;
  } texts[] = {{7, -1, "jede Minute"},
               {6, -1, "15 Min"}, // the interval as its ring names it
               {8, -1, "0"},      // the hour, week day and day print whatever the read mode
               {9, -1, ""},       // week day 0 names word 717
               {10, -1, "32"},
               {11, -1, "Leistungsmittelwerte, Alarme, Ereignisse, Stoerschreiber"},
               {11, 6, "Stoerschreiber"},
               {11, 1, ""},
               {12, -1, ""}, // the memory split and the synchronisation have no printout text
               {13, -1, ""},
               {0, -1, ""},
               {2, -1, ""}};
  for (auto t : texts) {
    cloggerGetParamValue(r, t.entry, t.element, text);
    EXPECT_STREQ(text, t.text) << t.entry << " " << t.element;
  }
  // Hours ("3 h" with its blank as the ring has it), seconds, one the ring lacks by its seconds.
  for (const auto &[seconds, shown] : {std::pair{10800u, "3 h"}, {7200u, "2h"}, {60u, "60 s"}, {90u, "90 s"}}) {
    r.p.logger.minMaxInterval = seconds;
    cloggerGetParamValue(r, 6, -1, text);
    EXPECT_STREQ(text, shown) << seconds;
  }
  // The words are added only now, because the table above expects the empty text for week day 0
  // while word 717 is unknown.
  hostWords()[717] = "Sonntag";
  hostWords()[711] = "Montag";
  // Week day 0 takes word 717 and week day 1 takes word 711. A week day of 7 is out of range and
  // prints nothing, while hour 0 still prints as a number.
  const struct {
    int hour, weekDay, day;
    const char *hourText, *weekDayText, *dayText;
  } readOut[] = {{5, 0, 3, "5", "Sonntag", "3"}, {23, 1, 30, "23", "Montag", "30"}, {0, 7, 1, "0", "", "1"}};
  for (auto t : readOut) {
    r.p.logger.readHour = static_cast<std::uint8_t>(t.hour);
    r.p.logger.readWeekDay = static_cast<std::uint8_t>(t.weekDay);
    r.p.logger.readDay = static_cast<std::uint8_t>(t.day);
    cloggerGetParamValue(r, 8, -1, text);
    EXPECT_STREQ(text, t.hourText);
    cloggerGetParamValue(r, 9, -1, text);
    EXPECT_STREQ(text, t.weekDayText) << t.weekDay;
    cloggerGetParamValue(r, 10, -1, text);
    EXPECT_STREQ(text, t.dayText);
  }
}

} // namespace
} // namespace ostratest
