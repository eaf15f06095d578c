// The serial plug-in against units that send copies of their answers as a device or a repeater
// on a two-wire line does, one sender at a time: a copy that is due goes out before the answer
// to the next request. On socat's pty pair and on the paced line (19,200 baud): each poll of
// distinct registers takes its own answer but for at most one read, none fails, and standard
// error names the unit that repeats.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "plugin.h"
#include "rtu_unit.h"

using namespace bustest;

namespace {

using Ms = std::chrono::milliseconds;

enum class Line { Socat, Paced };

const char *lineName(Line l) { return l == Line::Socat ? "Socat" : "Paced"; }

// The unit on one end of a pty pair, the plug-in's port on the other.
struct UnitOnALine {
  TempDir dir{"rtu-copies"};
  std::string a = dir / "plugin", b = dir / "unit";
  std::unique_ptr<Child> line;
  std::unique_ptr<RtuUnit> unit;
  std::unique_ptr<Plugin> plugin;

  UnitOnALine(Line l, const UnitPlan &plan) : line(ptyPair(l == Line::Paced, a, b)) {
    unit = std::make_unique<RtuUnit>(b, plan);
    ::setenv("QXM_SERIAL_PORT", a.c_str(), 1);
    fakeHost() = FakeHost{};
    fakeHost().stored = rtuRecord(19200, 1, 6);
    plugin = std::make_unique<Plugin>("WexoTreiber.so");
  }
  ~UnitOnALine() {
    plugin.reset();
    ::unsetenv("QXM_SERIAL_PORT");
  }
};

struct Poll {
  int wrong = 0, failed = 0;
  Ms slowest{0};
};

// `reads` reads of two registers of unit 2, each at the next address (registers hold 2000 +
// their address), or all of the same two (registers that hold the number of the unit's answer):
// how many came back with another read's values (the same registers: with no newer answer's
// number than the read before), how many failed, and the longest one took.
Poll poll(Plugin &p, int reads, bool sameRegisters = false) {
  Poll r;
  int last = 0;
  for (int i = 0; i < reads; ++i) {
    const int addr = sameRegisters ? 10 : 10 + 2 * (i % 40);
    uint16_t regs[2] = {0xBEEF, 0xBEEF};
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = p.interfaceReadData(2, QXM_COM_HOLDING, addr, 2, reinterpret_cast<char *>(regs));
    r.slowest = std::max(r.slowest, std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - t0));
    if (rc != 0)
      ++r.failed;
    else if (sameRegisters ? regs[0] != regs[1] || regs[0] <= last
                           : regs[0] != 2000 + addr || regs[1] != 2000 + addr + 1)
      ++r.wrong;
    if (rc == 0 && sameRegisters)
      last = std::max<int>(last, regs[0]);
  }
  return r;
}

struct Copies {
  const char *name;
  UnitPlan plan;
  int reads;
};

constexpr Copies kCopies[] = {
    // Every answer sent again, 10, 30, 100 or 300 ms after it: the next request waits for the
    // copy (10 ms: on the paced line the copy goes out as soon as the next request is in, when
    // the unit would answer it).
    {"EveryAnswer10msLater", {.copyEvery = 10}, 8},
    {"EveryAnswer30msLater", {.copyEvery = 30}, 8},
    {"EveryAnswer100msLater", {.copyEvery = 100}, 8},
    {"EveryAnswer300msLater", {.copyEvery = 300}, 8},
    // A unit that answers 50 ms after each request and sends its first answer once more 20 ms
    // before its second: before, from that copy on every frame was taken by some request.
    {"SlowUnitFirstAnswerAgainBeforeItsSecond",
     {.answerMs = 50, .copyOf = 1, .copyAfter = 20, .copyBeforeNext = true},
     40},
    // The same unit without copies: every read right, nothing said.
    {"SlowUnitWithoutCopies", {.answerMs = 50}, 40},
    // A fast unit that sends its second answer once more, 5 to 900 ms after it.
    {"OneCopy5msLater", {.copyOf = 2, .copyAfter = 5}, 8},
    {"OneCopy10msLater", {.copyOf = 2, .copyAfter = 10}, 8},
    {"OneCopy50msLater", {.copyOf = 2, .copyAfter = 50}, 8},
    {"OneCopy900msLater", {.copyOf = 2, .copyAfter = 900}, 8},
    // The same registers polled over and over, each answer with a number of its own: a copy has
    // the bytes of the answer to this same request, and comes when it was due.
    {"SameRegistersEveryAnswer30msLater", {.copyEvery = 30, .counting = true}, 8},
    {"SameRegistersOneCopy50msLater", {.copyOf = 2, .copyAfter = 50, .counting = true}, 8},
    // A loaded machine: the unit's thread held up for 10 ms after each copy, so the answer a copy
    // displaced comes well after the line would let it.
    {"EveryAnswer30msLaterAndLateAfterEachCopy", {.copyEvery = 30, .lagAfterCopy = 10}, 8},
    // A loaded machine holds the unit up for a while (20 ms an answer, longer than the request
    // and the answer take on a wire), then it answers at once again: without copies, every read
    // is right and nothing is said, whatever the line's pacing looked like meanwhile.
    {"SlowForAWhileThenAtOnce", {.answerMs = 20, .slowFor = 4}, 12},
};

void PrintTo(Line l, std::ostream *os) { *os << lineName(l); }
void PrintTo(const Copies &c, std::ostream *os) { *os << c.name; }

class CopiesOnTheLine : public ::testing::TestWithParam<std::tuple<Line, Copies>> {};

} // namespace

TEST_P(CopiesOnTheLine, AtMostOneReadIsWrongAndTheUnitIsNamed) {
  const auto [kind, c] = GetParam();
  if (kind == Line::Socat && !haveProgram("socat"))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  UnitOnALine line(kind, c.plan);
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  ::testing::internal::CaptureStderr();
  const Poll r = poll(p, c.reads, c.plan.counting);
  const std::string log = ::testing::internal::GetCapturedStderr();
  const bool copied = line.unit->copiesSent() > 0;
  std::printf("%s on %s: %d of %d reads wrong, %d failed, %d copies\n", c.name, lineName(kind), r.wrong, c.reads,
              r.failed, line.unit->copiesSent());
  EXPECT_LE(r.wrong, copied ? 1 : 0) << log;
  EXPECT_EQ(r.failed, 0) << log;
  if (copied)
    EXPECT_NE(log.find("unit 2 sent"), std::string::npos) << log;
  else
    EXPECT_EQ(log, "");
}

INSTANTIATE_TEST_SUITE_P(Units, CopiesOnTheLine,
                         ::testing::Combine(::testing::Values(Line::Socat, Line::Paced), ::testing::ValuesIn(kCopies)),
                         [](const auto &info) {
                           return std::string(lineName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// A unit that sends every answer again 40 ms after it: once it is known to repeat, each answer is
// followed by a quiet wait as long as its copies' lateness allows for, which stays there; it once
// grew by half with every read until each read took the whole second of the time-out.
TEST(RepeatingUnit, TheQuietWaitAfterEachAnswerStaysAtTheCopiesLateness) {
  UnitOnALine line(Line::Paced, {.copyEvery = 40});
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  ::testing::internal::CaptureStderr();
  poll(p, 4); // the copies are noticed
  const Poll r = poll(p, 30);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.wrong, 0) << log;
  EXPECT_EQ(r.failed, 0) << log;
  // A read: the copy before its answer (40 ms), the exchange (10 ms), the wait (60 ms and two gaps).
  EXPECT_LT(r.slowest, Ms(250)) << log;
}

// A unit that sends its first answer once more before every answer after it: every later request
// gets two answers, however often it is asked. The read fails as a bad telegram after three asks,
// the buffer as it was, and says so; no read takes the other request's values.
TEST(RepeatingUnit, TwoAnswersToEveryAskFailTheReadAsABadTelegram) {
  UnitOnALine line(Line::Paced,
                   {.answerMs = 50, .copyOf = 1, .copyAfter = 20, .copyBeforeNext = true, .copyBeforeEvery = true});
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  uint16_t regs[2] = {0xBEEF, 0xBEEF};
  ASSERT_EQ(p.interfaceReadData(2, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(regs)), 0);
  EXPECT_EQ(regs[0], 2010);
  ::testing::internal::CaptureStderr();
  for (int addr : {12, 14}) {
    SCOPED_TRACE(addr);
    regs[0] = regs[1] = 0xBEEF;
    EXPECT_EQ(p.interfaceReadData(2, QXM_COM_HOLDING, addr, 2, reinterpret_cast<char *>(regs)), QXM_ERR_BAD_TELEGRAM);
    EXPECT_EQ(regs[0], 0xBEEF);
    EXPECT_EQ(regs[1], 0xBEEF);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("unit 2 sent two answers to one request"), std::string::npos) << log;
  EXPECT_NE(log.find("the request fails"), std::string::npos) << log;
}
