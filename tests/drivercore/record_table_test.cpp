// The record table: capacity, order and stable addresses, selected and popup-menu record,
// lookup by full address, handles of removed records.
#include <qxm/abi/errors.h>
#include <qxm/drivercore/record_table.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dc = qxm::drivercore;

namespace {

struct Rec {
  int addr = 0;
  int *destroyed = nullptr;
  ~Rec() {
    if (destroyed)
      ++*destroyed;
  }
};

int addrOf(const Rec &r) { return r.addr; }

std::unique_ptr<Rec> rec(int addr, int *destroyed = nullptr) {
  auto r = std::make_unique<Rec>();
  r->addr = addr;
  r->destroyed = destroyed;
  return r;
}

// Full address of bus address a on master 0 at host table index i.
int full(int i, int a) { return ((i + 1) << 16) + a; }

TEST(RecordTable, HoldsAtMost1023RecordsAndAFullTableChangesNothing) {
  dc::RecordTable<Rec> t(addrOf);
  for (int i = 0; i < 1022; ++i)
    ASSERT_EQ(t.add(rec(full(i, 1 + i % 247))), i);
  EXPECT_FALSE(t.full());
  EXPECT_EQ(t.add(rec(full(1022, 9))), 1022); // the 1,023rd
  EXPECT_TRUE(t.full());
  Rec *const last = t.at(1022);
  int destroyed = 0;
  EXPECT_EQ(t.add(rec(full(1023, 10), &destroyed)), QXM_ERR_TABLE_FULL); // the 1,024th
  EXPECT_EQ(destroyed, 1);                                               // the refused record is not kept anywhere
  EXPECT_EQ(t.count(), 1023);
  EXPECT_EQ(t.at(1022), last);
  EXPECT_EQ(t.at(1023), nullptr);
  EXPECT_EQ(t.find(full(1023, 10)), -1);
}

TEST(RecordTable, ANewRecordIsSetUpThenAppendedAndAFullTableRunsNoSetUp) {
  dc::RecordTable<Rec> t(addrOf);
  int setUps = 0;
  for (int i = 0; i < 1023; ++i)
    ASSERT_EQ(t.addNew([&](Rec &r) {
      r.addr = full(i, 1 + i % 247);
      ++setUps;
    }),
              0);
  EXPECT_EQ(t.at(5)->addr, full(5, 6)); // set up before it joined the order
  EXPECT_EQ(t.addNew([&](Rec &) { ++setUps; }), QXM_ERR_TABLE_FULL);
  EXPECT_EQ(setUps, 1023);
  EXPECT_EQ(t.count(), 1023);
  std::vector<int> seen;
  t.forEach([&](Rec &r) { seen.push_back(r.addr); });
  ASSERT_EQ(seen.size(), 1023u);
  EXPECT_EQ(seen.front(), full(0, 1));
  EXPECT_EQ(seen.back(), full(1022, 1 + 1022 % 247));
}

struct RemoveCase {
  const char *what;
  int remove;             // index removed from three records A B C
  int selectBefore;       // index selected before (-1 none)
  int menuBefore;         // index of the popup-menu record before (-1 none)
  std::vector<int> order; // bus addresses left, in order
  int selectedAfter;      // bus address of the selected record after (0 none)
  int menuAfter;
};

class Remove : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(Remove, KeepsOrderAddressesAndReferences) {
  const RemoveCase &c = GetParam();
  dc::RecordTable<Rec> t(addrOf);
  int destroyed = 0;
  for (int i = 0; i < 3; ++i)
    t.add(rec(full(i, 1 + i), &destroyed));
  std::vector<Rec *> before{t.at(0), t.at(1), t.at(2)};
  t.select(c.selectBefore);
  if (c.menuBefore >= 0)
    t.setMenuRecord(t.at(c.menuBefore));

  ASSERT_EQ(t.remove(c.remove), 0);
  EXPECT_EQ(destroyed, 1);
  ASSERT_EQ(t.count(), static_cast<int>(c.order.size()));
  for (std::size_t i = 0; i < c.order.size(); ++i) {
    const int bus = c.order[i];
    // The same record object at its old address: its panels' callback data still find it.
    EXPECT_EQ(t.at(static_cast<int>(i)), before[static_cast<std::size_t>(bus - 1)]);
    EXPECT_EQ(t.find(full(bus - 1, bus)), static_cast<int>(i));
    EXPECT_EQ(t.indexOf(before[static_cast<std::size_t>(bus - 1)]), static_cast<int>(i));
  }
  EXPECT_EQ(t.selected() ? t.selected()->addr & 0xFF : 0, c.selectedAfter);
  EXPECT_EQ(t.menuRecord() ? t.menuRecord()->addr & 0xFF : 0, c.menuAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Remove,
    ::testing::Values(RemoveCase{"middle of three", 1, 2, -1, {1, 3}, 3, 0},
                      RemoveCase{"the selected record leaves none selected", 1, 1, -1, {1, 3}, 0, 0},
                      RemoveCase{"the last selected leaves none, not the one before", 2, 2, -1, {1, 2}, 0, 0},
                      RemoveCase{"the popup-menu record leaves none", 0, 2, 0, {2, 3}, 3, 0},
                      RemoveCase{"another record keeps the popup-menu record", 0, -1, 2, {2, 3}, 0, 3}),
    [](const auto &info) {
      std::string s = info.param.what;
      for (char &ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

TEST(RecordTable, RemoveOutsideTheTableChangesNothing) {
  dc::RecordTable<Rec> t(addrOf);
  EXPECT_EQ(t.remove(0), QXM_ERR_BAD_PARAMETER); // empty table
  t.add(rec(full(0, 1)));
  EXPECT_EQ(t.remove(1), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(t.remove(-1), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(t.count(), 1);
}

TEST(RecordTable, AnAddressNoRecordBearsFindsNothing) {
  dc::RecordTable<Rec> t(addrOf);
  EXPECT_EQ(t.find(full(0, 1)), -1); // empty table
  EXPECT_EQ(t.find(0), -1);
  t.add(rec(full(0, 1)));
  t.add(rec(full(1, 2)));
  EXPECT_EQ(t.find(full(0, 1)), 0);
  EXPECT_EQ(t.find(2), 1);           // the short form (no index bits)
  EXPECT_EQ(t.find(full(5, 3)), -1); // no record bears it: never record 0
  EXPECT_EQ(t.find(0), -1);          // the broadcast address
  EXPECT_EQ(t.findRecord(full(5, 3)), nullptr);
}

TEST(RecordTable, NewRecordIsNotSelectedAndMenuRecordIsConsumedOnce) {
  dc::RecordTable<Rec> t(addrOf);
  t.add(rec(full(0, 1)));
  t.add(rec(full(1, 2)));
  EXPECT_EQ(t.selected(), nullptr);
  EXPECT_EQ(t.selectedIndex(), -1);
  t.select(0);
  t.setMenuRecord(t.selected()); // the popup menu opens on device 1
  t.select(1);                   // the host selects device 2 meanwhile
  EXPECT_EQ(t.takeMenuRecord(), t.at(0));
  EXPECT_EQ(t.takeMenuRecord(), t.at(1)); // the second item acts on the selected one
  t.select(7);
  EXPECT_EQ(t.selected(), nullptr);
}

TEST(RecordTable, HandleOfARemovedRecordResolvesToNull) {
  dc::RecordTable<Rec> t(addrOf);
  t.add(rec(full(0, 1)));
  t.add(rec(full(1, 2)));
  const dc::RecordHandle h0 = t.handle(t.at(0)), h1 = t.handle(t.at(1));
  EXPECT_TRUE(h0);
  EXPECT_NE(h0, h1);
  Rec *r1 = t.at(1);
  t.remove(0);
  EXPECT_EQ(t.resolve(h0), nullptr);
  EXPECT_EQ(t.resolve(h1), r1); // moved down in the order, same record
  // A new record never takes a removed record's handle, even at the same place.
  t.add(rec(full(0, 1)));
  t.remove(0);
  t.add(rec(full(2, 3)));
  EXPECT_EQ(t.resolve(h0), nullptr);
  EXPECT_EQ(t.resolve(h1), nullptr);
  EXPECT_EQ(t.resolve(dc::RecordHandle{}), nullptr);
  EXPECT_FALSE(t.handle(nullptr));
}

TEST(RecordTable, ClearDestroysEveryRecord) {
  int destroyed = 0;
  {
    dc::RecordTable<Rec> t(addrOf);
    for (int i = 0; i < 3; ++i)
      t.add(rec(full(i, 1 + i), &destroyed));
    t.select(1);
    t.clear();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(t.selected(), nullptr);
    t.add(rec(full(0, 1), &destroyed));
  }
  EXPECT_EQ(destroyed, 4); // the table's end destroys what it holds
}

} // namespace
