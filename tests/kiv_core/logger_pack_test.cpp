// The logger check packs its three lists: the mean lists lose their zeros, the min/max list its
// zeros and second copies, each position closed up at most eleven times. The packing gives
// what the pass-by-pass form below gives, on the edge cases and on many random lists.
#include <qxm/kiv/pages/clogger.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace kivtest {
namespace {

namespace kv = qxm::kiv;
using List = std::vector<std::uint8_t>;

// Every position, eleven passes each, whatever they change.
void packPassByPass(kv::KivLoggerBlock &b) {
  for (int q = 0; q < kv::kLoggerListEntries - 1; ++q)
    for (int k = 0; k < kv::kLoggerListEntries - 1; ++k) {
      if (b.meanListT1[q] == 0)
        kv::ShiftArrayLeft(q, b.meanListT1);
      if (b.meanListT2[q] == 0)
        kv::ShiftArrayLeft(q, b.meanListT2);
      if (b.minMaxList[q] == 0)
        kv::ShiftArrayLeft(q, b.minMaxList);
      if (b.minMaxList[q] & kv::kMinMaxSecond)
        kv::ShiftArrayLeft(q, b.minMaxList);
    }
}

kv::KivLoggerBlock blockOf(const List &t1, const List &t2, const List &mm) {
  kv::KivLoggerBlock b;
  std::memcpy(b.meanListT1, t1.data(), kv::kLoggerListEntries);
  std::memcpy(b.meanListT2, t2.data(), kv::kLoggerListEntries);
  std::memcpy(b.minMaxList, mm.data(), kv::kLoggerListEntries);
  return b;
}

List listOf(const std::uint8_t *l) { return List(l, l + kv::kLoggerListEntries); }

void expectSamePacking(const List &t1, const List &t2, const List &mm, const char *what) {
  kv::KivLoggerBlock fast = blockOf(t1, t2, mm), reference = blockOf(t1, t2, mm);
  kv::cloggerPackLists(fast);
  packPassByPass(reference);
  EXPECT_EQ(listOf(fast.meanListT1), listOf(reference.meanListT1)) << what;
  EXPECT_EQ(listOf(fast.meanListT2), listOf(reference.meanListT2)) << what;
  EXPECT_EQ(listOf(fast.minMaxList), listOf(reference.minMaxList)) << what;
}

TEST(LoggerPack, EdgeCasesPackAsPassByPass) {
  const List zeros(12, 0);
  const List second(12, 0x81); // twelve second copies: eleven passes leave the last one first
  List keptThenSecond = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x8C}; // the last position is not looked at
  List gaps = {0, 0, 3, 0, 5, 0, 0, 0, 0, 0, 0, 12};
  List mixed = {0x81, 0, 2, 0x82, 0, 0, 7, 0x87, 0, 0, 0, 9};
  struct Case {
    const char *what;
    List t1, t2, mm;
  } cases[] = {
      {"all empty", zeros, zeros, zeros},
      {"all second copies", gaps, zeros, second},
      {"kept entries, then a second copy at the end", keptThenSecond, keptThenSecond, keptThenSecond},
      {"gaps", gaps, gaps, gaps},
      {"mixed", mixed, gaps, mixed},
      // Lists with nothing to close up beside one that has: each list packs on its own.
      {"packed mean lists, a min/max list with gaps", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, zeros, mixed},
      {"one packed mean list, one with a gap",
       {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
       {5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a packed min/max list but for a second copy", zeros, zeros, {5, 6, 0x85, 0x86, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a lone entry at the last position",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
       zeros,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
  };
  for (const Case &c : cases) {
    expectSamePacking(c.t1, c.t2, c.mm, c.what);
  }
  // What the packing gives, spelled out for the gaps and the mixed list.
  kv::KivLoggerBlock b = blockOf(gaps, zeros, mixed);
  kv::cloggerPackLists(b);
  EXPECT_EQ(listOf(b.meanListT1), (List{3, 5, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(listOf(b.minMaxList), (List{2, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LoggerPack, RandomListsPackAsPassByPass) {
  std::mt19937 random(20261229);
  // Mostly zeros, as a device's lists are; entries 1-44, second copies with bit 7.
  std::uniform_int_distribution<int> pick(0, 99);
  const auto entry = [&] {
    const int r = pick(random);
    return static_cast<std::uint8_t>(r < 55 ? 0 : r < 80 ? 1 + r % 44 : kv::kMinMaxSecond | (1 + r % 44));
  };
  for (int n = 0; n < 5000; ++n) {
    List t1(12), t2(12), mm(12);
    for (int i = 0; i < 12; ++i) {
      t1[i] = entry();
      t2[i] = entry();
      mm[i] = entry();
    }
    expectSamePacking(t1, t2, mm, "random");
    if (::testing::Test::HasFailure())
      break;
  }
}

} // namespace
} // namespace kivtest
