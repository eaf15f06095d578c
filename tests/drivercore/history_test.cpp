// Sample histories: growth in blocks, loads from the host, the cap, the announced count.
#include <qxm/drivercore/history.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace dc = qxm::drivercore;

namespace {

constexpr std::size_t kSize = 12;

std::vector<char> samples(int n) {
  std::vector<char> b(static_cast<std::size_t>(n) * kSize);
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<char>(i / kSize + 1);
  return b;
}

TEST(History, StartsWithOneBlockAndGrowsBeforeThe26thSample) {
  dc::History h(kSize);
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.capacity(), 25);
  EXPECT_EQ(h.count(), 0);
  for (int i = 0; i < 25; ++i)
    ASSERT_NE(h.append(), nullptr);
  EXPECT_EQ(h.capacity(), 25);
  char *s = h.append(); // the 26th
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(h.count(), 26);
  EXPECT_EQ(h.capacity(), 50);
  EXPECT_EQ(s, h.record(25));
}

TEST(History, ALoadedHistoryGrowsOnTheNextAppend) {
  dc::History h(kSize);
  const auto b = samples(7);
  ASSERT_TRUE(h.load(b.data(), b.size(), 7));
  EXPECT_EQ(h.count(), 7);
  EXPECT_EQ(h.capacity(), 7); // exactly what the host sent
  char *s = h.append();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(h.count(), 8);
  EXPECT_EQ(h.capacity(), 32);
  EXPECT_EQ(h.record(6)[0], 7); // the loaded samples stay
  EXPECT_EQ(s[0], 0);
}

// A recording loaded, then appended to by half its length again: the records stay where they lie (a page's first
// tick after a load does not move the whole recording), while the room the history counts
// still grows by blocks; a cap bounds both.
TEST(History, AppendsAfterALoadLeaveTheRecordsWhereTheyLie) {
  struct Case {
    int loaded, cap;
  };
  for (const Case c : {Case{5000, 0}, Case{5000, 5010}, Case{1, 0}}) {
    SCOPED_TRACE(c.loaded);
    dc::History h(kSize, 25, c.cap);
    const auto b = samples(c.loaded);
    ASSERT_TRUE(h.load(b.data(), b.size(), c.loaded));
    const char *first = h.record(0);
    ASSERT_NE(h.append(), nullptr);
    EXPECT_EQ(h.capacity(), c.cap ? c.cap : c.loaded + 25);
    while (h.count() < c.loaded + c.loaded / 2 && !h.atCap())
      ASSERT_NE(h.append(), nullptr);
    EXPECT_EQ(h.record(0), first);
    EXPECT_EQ(h.record(c.loaded - 1)[0], b[static_cast<std::size_t>(c.loaded - 1) * kSize]);
  }
}

// Growing to whole blocks: a loaded history of 30 takes samples 31-50 in one growth and grows
// again at the 51st, as a started one does.
TEST(History, GrowingToWholeBlocksAfterALoad) {
  dc::History h(kSize);
  h.growToWholeBlocks(true);
  const auto b = samples(30);
  ASSERT_TRUE(h.load(b.data(), b.size(), 30));
  ASSERT_NE(h.append(), nullptr);
  EXPECT_EQ(h.capacity(), 50);
  while (h.count() < 50)
    ASSERT_NE(h.append(), nullptr);
  EXPECT_EQ(h.capacity(), 50);
  ASSERT_NE(h.append(), nullptr);
  EXPECT_EQ(h.capacity(), 75);
  // Limited to 50 records, the 51st is refused: room for 50 is all a loaded 30 needs.
  ASSERT_TRUE(h.load(b.data(), b.size(), 30));
  h.limitRoom(50);
  h.keepOnGrowthFailure(true);
  for (int n = 31; n <= 50; ++n)
    ASSERT_NE(h.append(), nullptr) << n;
  EXPECT_EQ(h.append(), nullptr);
  EXPECT_EQ(h.count(), 50);
}

TEST(History, CopyOutAndLoadRoundTrip) {
  dc::History h(kSize);
  const auto b = samples(3);
  ASSERT_TRUE(h.load(b.data(), b.size(), 3));
  std::vector<char> out(h.bytesOf(h.count()));
  EXPECT_EQ(h.copyOut(out.data()), 3 * kSize);
  EXPECT_EQ(out, b);
  EXPECT_EQ(h.copyOut(nullptr), 0u);
}

TEST(History, AShortOrMissingHostBufferIsRefused) {
  dc::History h(kSize);
  const auto b = samples(4);
  ASSERT_TRUE(h.load(b.data(), b.size(), 4));
  EXPECT_FALSE(h.load(b.data(), b.size() - 1, 4)); // one byte short
  EXPECT_FALSE(h.load(b.data(), b.size(), 5));
  EXPECT_FALSE(h.load(nullptr, 0, 1));
  EXPECT_FALSE(h.load(b.data(), b.size(), -1));
  EXPECT_EQ(h.count(), 4); // nothing changed
  EXPECT_EQ(h.record(3)[0], 4);
  EXPECT_TRUE(h.load(b.data(), b.size(), 0)); // zero samples: an empty history
  EXPECT_EQ(h.count(), 0);
}

TEST(History, TheAnnouncedCountWaitsForTheSamples) {
  dc::History h(kSize);
  h.announce(5);
  EXPECT_EQ(h.count(), 0); // not the count until the samples arrive
  EXPECT_EQ(h.announced(), 5);
  const auto b = samples(5);
  EXPECT_FALSE(h.loadAnnounced(b.data(), b.size() - kSize)); // fewer bytes than announced
  EXPECT_EQ(h.count(), 0);
  EXPECT_EQ(h.announced(), -1); // used up
  EXPECT_FALSE(h.loadAnnounced(b.data(), b.size()));
  h.announce(5);
  EXPECT_TRUE(h.loadAnnounced(b.data(), b.size()));
  EXPECT_EQ(h.count(), 5);
}

TEST(History, TheCountNeverExceedsTheRecordsHeld) {
  dc::History h(kSize);
  h.start();
  h.append();
  h.setCount(100);
  EXPECT_EQ(h.count(), 25);
  h.setCount(-3);
  EXPECT_EQ(h.count(), 0);
  EXPECT_EQ(h.record(0), nullptr);
  EXPECT_EQ(h.last(), nullptr);
}

// Growing leaves the room unwritten, so what a count hands out must be written first: records
// counted in again read as zero, as appended ones do, and a copy holds its own records.
TEST(History, RecordsCountedInReadAsZeroAndACopyHoldsItsOwn) {
  dc::History h(kSize, 4);
  h.setSideSize(3);
  ASSERT_TRUE(h.start());
  for (int i = 0; i < 6; ++i) { // past one growth
    std::memset(h.append(), 0xAB, kSize);
    std::memset(h.side(i), 0xCD, 3);
  }
  h.setCount(2);
  h.setCount(100); // cut to the 8 records held
  ASSERT_EQ(h.count(), 8);
  EXPECT_EQ(h.record(0)[kSize - 1], static_cast<char>(0xAB));
  for (int i = 2; i < 8; ++i) {
    EXPECT_EQ(std::memcmp(h.record(i), std::vector<char>(kSize, 0).data(), kSize), 0) << i;
    EXPECT_EQ(std::memcmp(h.side(i), "\0\0\0", 3), 0) << i;
  }

  dc::History copy = h;
  std::memset(copy.record(0), 0x11, kSize);
  ASSERT_NE(copy.append(), nullptr);
  EXPECT_EQ(copy.count(), 9);
  EXPECT_EQ(h.count(), 8);
  EXPECT_EQ(h.record(0)[0], static_cast<char>(0xAB));
  EXPECT_EQ(copy.record(1)[0], static_cast<char>(0xAB));
}

// Records of 20,000 bytes lie two to a piece of storage, so seven of them span four pieces:
// growing never moves a record, and the copies out, the loads, the counts and a copy of the
// history read the records across the pieces as one row.
TEST(History, RecordsAcrossPiecesStayWhereTheyAreAndReadAsOneRow) {
  constexpr std::size_t kBig = 20000;
  dc::History h(kBig, 3);
  h.setSideSize(2);
  ASSERT_TRUE(h.start());
  std::vector<char *> handed;
  for (int i = 0; i < 7; ++i) {
    char *r = h.append();
    ASSERT_NE(r, nullptr) << i;
    std::memset(r, 'a' + i, kBig);
    std::memset(h.side(i), 'A' + i, 2);
    handed.push_back(r);
  }
  ASSERT_EQ(h.capacity(), 9);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(h.record(i), handed[static_cast<std::size_t>(i)]) << "record " << i << " moved";

  std::vector<char> row(7 * kBig, 0);
  EXPECT_EQ(h.copyOut(row.data()), 7 * kBig);
  EXPECT_EQ(h.copyOut(row.data(), 100), 7 * kBig) << "never more than the count";
  std::vector<char> five(7 * kBig, '-');
  EXPECT_EQ(h.copyOut(five.data(), 5), 5 * kBig);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(row[static_cast<std::size_t>(i) * kBig], 'a' + i) << i;
    EXPECT_EQ(row[static_cast<std::size_t>(i + 1) * kBig - 1], 'a' + i) << i;
    EXPECT_EQ(five[static_cast<std::size_t>(i) * kBig], i < 5 ? 'a' + i : '-') << i;
  }

  dc::History copy = h;
  std::memset(copy.record(3), 'z', kBig);
  EXPECT_EQ(h.record(3)[kBig - 1], 'd');
  EXPECT_EQ(copy.record(6)[0], 'g');
  EXPECT_EQ(copy.side(5)[1], 'F');

  // A load of five records across three pieces, then appends beyond it.
  dc::History loaded(kBig, 3);
  loaded.setSideSize(2);
  ASSERT_TRUE(loaded.load(row.data(), 5 * kBig, 5));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(loaded.record(i)[kBig / 2], 'a' + i) << i;
    EXPECT_EQ(std::memcmp(loaded.side(i), "\0\0", 2), 0) << i;
  }
  char *fifth = loaded.record(4);
  ASSERT_NE(loaded.append(), nullptr);
  EXPECT_EQ(loaded.record(4), fifth);
  EXPECT_EQ(loaded.record(5)[0], 0);

  // Counted in again across pieces: zero.
  h.setCount(1);
  h.setCount(9);
  for (int i = 1; i < 9; ++i)
    EXPECT_EQ(h.record(i)[kBig - 1], 0) << i;
  EXPECT_EQ(h.record(0)[0], 'a');
}

TEST(History, ACappedHistoryGrowsInBlocksOf100AndStopsAtItsCap) {
  dc::History h(kSize, 100, 5000);
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.capacity(), 100);
  for (int i = 0; i < 5000; ++i)
    ASSERT_NE(h.append(), nullptr) << i;
  EXPECT_EQ(h.capacity(), 5000);
  EXPECT_TRUE(h.atCap());
  EXPECT_EQ(h.append(), nullptr); // recording stops; the samples stay
  EXPECT_EQ(h.count(), 5000);
  const auto b = samples(5001);
  EXPECT_FALSE(h.load(b.data(), b.size(), 5001));
}

TEST(History, WithoutRoomTheHistoryIsDropped) {
  // A block no allocation can hold.
  dc::History h(static_cast<std::size_t>(1) << 62, 4);
  EXPECT_FALSE(h.start());
  EXPECT_EQ(h.append(), nullptr);
  EXPECT_EQ(h.count(), 0);
  EXPECT_EQ(h.capacity(), 0);
}

// The generation stays across appends (a growth included) and is taken afresh by everything
// that drops, replaces or cuts records; two histories never share one unless copied.
TEST(History, TheGenerationChangesWithEveryReplacementButNotWithAnAppend) {
  dc::History h(kSize, 2);
  ASSERT_TRUE(h.start());
  const std::vector<char> three = samples(3);
  struct Step {
    const char *name;
    void (*apply)(dc::History &, const std::vector<char> &);
    bool kept;
  } const steps[] = {
      {"append", [](dc::History &x, const std::vector<char> &) { x.append(); }, true},
      {"append past the room", [](dc::History &x, const std::vector<char> &) { x.append(), x.append(); }, true},
      {"start", [](dc::History &x, const std::vector<char> &) { x.start(); }, false},
      {"load", [](dc::History &x, const std::vector<char> &b) { x.load(b.data(), b.size(), 3); }, false},
      {"setCount", [](dc::History &x, const std::vector<char> &) { x.setCount(x.count() - 1); }, false},
      {"clear", [](dc::History &x, const std::vector<char> &) { x.clear(); }, false},
      {"setRecordSize", [](dc::History &x, const std::vector<char> &) { x.setRecordSize(kSize); }, false},
  };
  for (const Step &s : steps) {
    const std::uint64_t before = h.generation();
    s.apply(h, three);
    EXPECT_EQ(h.generation() == before, s.kept) << s.name;
  }
  const dc::History copy = h;
  EXPECT_EQ(copy.generation(), h.generation());
  EXPECT_NE(dc::History(kSize).generation(), dc::History(kSize).generation());
}

} // namespace

// A store whose record size a start decides, and one that keeps its records when it cannot
// grow (only the new record is refused).
TEST(History, RecordSizeAtRunTimeAndKeepingOnGrowthFailure) {
  qxm::drivercore::History h(1, 100, 5000);
  h.setRecordSize(4 + 3 * 24);
  EXPECT_EQ(h.recordSize(), 76u);
  ASSERT_TRUE(h.start());
  h.keepOnGrowthFailure(true);
  h.limitRoom(200);
  for (int i = 0; i < 200; ++i) {
    char *r = h.append();
    ASSERT_NE(r, nullptr);
    r[0] = static_cast<char>(i);
  }
  EXPECT_EQ(h.capacity(), 200);
  EXPECT_EQ(h.append(), nullptr); // the 201st: growth fails
  EXPECT_EQ(h.count(), 200);
  EXPECT_EQ(h.capacity(), 200);
  EXPECT_EQ(h.record(199)[0], static_cast<char>(199));
  h.limitRoom(-1);
  EXPECT_NE(h.append(), nullptr);
  EXPECT_EQ(h.capacity(), 300);

  // The default drops the history, as a page does.
  qxm::drivercore::History d(8, 25);
  ASSERT_TRUE(d.start());
  d.limitRoom(25);
  for (int i = 0; i < 25; ++i)
    ASSERT_NE(d.append(), nullptr);
  EXPECT_EQ(d.append(), nullptr);
  EXPECT_EQ(d.count(), 0);
  EXPECT_EQ(d.capacity(), 0);
  d.setRecordSize(0); // a size of 0 is taken as 1
  EXPECT_EQ(d.recordSize(), 1u);
}

// Side entries stay in step with the records through appends, growth, a refused growth,
// a load (zero entries) and a clear.
TEST(History, SideEntriesFollowTheRecords) {
  dc::History h(kSize, 25);
  h.setSideSize(2);
  EXPECT_EQ(h.sideSize(), 2u);
  ASSERT_TRUE(h.start());
  h.keepOnGrowthFailure(true);
  for (int i = 0; i < 30; ++i) {
    ASSERT_NE(h.append(), nullptr);
    char *s = h.side(i);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s[0], 0);
    s[0] = static_cast<char>(i + 1);
    s[1] = static_cast<char>(0x40 + i);
  }
  EXPECT_EQ(h.capacity(), 50);
  for (int i = 0; i < 30; ++i) // growth moved them along with the records
    EXPECT_EQ(h.side(i)[0], static_cast<char>(i + 1)) << i;
  EXPECT_EQ(h.side(30), nullptr);
  EXPECT_EQ(h.side(-1), nullptr);

  h.limitRoom(50);
  for (int i = 30; i < 50; ++i)
    ASSERT_NE(h.append(), nullptr);
  EXPECT_EQ(h.append(), nullptr); // refused: records and side entries as they were
  EXPECT_EQ(h.count(), 50);
  EXPECT_EQ(h.side(29)[1], static_cast<char>(0x40 + 29));
  h.limitRoom(-1);

  const auto b = samples(30);
  ASSERT_TRUE(h.load(b.data(), b.size(), 30));
  EXPECT_EQ(h.capacity(), 30);
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(h.side(i)[0], 0);
  ASSERT_NE(h.append(), nullptr); // grows at once, the side array with it
  EXPECT_EQ(h.capacity(), 55);
  EXPECT_NE(h.side(30), nullptr);
  EXPECT_EQ(h.side(29)[0], 0);

  h.clear();
  EXPECT_EQ(h.side(0), nullptr);
  dc::History plain(kSize, 25);
  ASSERT_TRUE(plain.start());
  ASSERT_NE(plain.append(), nullptr);
  EXPECT_EQ(plain.side(0), nullptr); // no side entries asked for
}

// A restarted recording grows into the storage the last one held: its records lie where the
// old ones lay and read as zero, the room is one block again and grows by blocks; a copy of it
// holds its own records only, and a new record size or a clear gives the storage back.
TEST(History, ARestartGrowsIntoTheStorageHeldBefore) {
  constexpr std::size_t kBig = 20000; // two a piece
  dc::History h(kBig, 3);
  h.setSideSize(2);
  ASSERT_TRUE(h.start());
  std::vector<char *> before;
  for (int i = 0; i < 7; ++i) {
    char *r = h.append();
    std::memset(r, 'a' + i, kBig);
    std::memset(h.side(i), 'A' + i, 2);
    before.push_back(r);
  }
  ASSERT_TRUE(h.start());
  EXPECT_EQ(h.count(), 0);
  EXPECT_EQ(h.capacity(), 3);
  // Memory others take meanwhile is not the recording's: had the restart given its storage
  // back, these would now hold it.
  std::vector<std::unique_ptr<char[]>> others;
  for (int i = 0; i < 8; ++i)
    others.emplace_back(new char[2 * kBig]);
  for (int i = 0; i < 9; ++i) { // past the pieces held before
    char *r = h.append();
    ASSERT_NE(r, nullptr) << i;
    if (i < 7) {
      EXPECT_EQ(r, before[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(r[0], 0) << i;
    EXPECT_EQ(r[kBig - 1], 0) << i;
    EXPECT_EQ(std::memcmp(h.side(i), "\0\0", 2), 0) << i;
    std::memset(r, 'p' + i, kBig);
  }
  EXPECT_EQ(h.capacity(), 9);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(h.record(i)[kBig / 2], 'p' + i) << i;

  ASSERT_TRUE(h.start());
  ASSERT_NE(h.append(), nullptr);
  dc::History copy = h; // holds one piece, not the spare
  for (int i = 1; i < 9; ++i)
    ASSERT_NE(copy.append(), nullptr);
  for (int i = 0; i < 9; ++i)
    EXPECT_NE(copy.record(i), before[std::min<std::size_t>(static_cast<std::size_t>(i), 6)]) << i;

  // A restart that finds too little memory for its first block: empty, and a later start works.
  h.limitRoom(2);
  EXPECT_FALSE(h.start());
  EXPECT_EQ(h.capacity(), 0);
  h.limitRoom(-1);
  ASSERT_TRUE(h.start());

  h.setRecordSize(kBig / 2); // four a piece now: nothing of the old storage is taken
  ASSERT_TRUE(h.start());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(h.append()[kBig / 2 - 1], 0) << i;
  EXPECT_EQ(h.capacity(), 6);
}
