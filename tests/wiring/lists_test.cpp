// The fault-equivalence lists and the list builder.
#include "qxm/wiring/lists.h"
#include "qxm/wiring/check.h"

#include "fault_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace qxm::wiring;

namespace {

bool sameList(const ErrorList &a, const ErrorList &b) {
  if (a.numGroups != b.numGroups)
    return false;
  for (int g = 0; g < a.numGroups; ++g) {
    if (a.groups[g].numCodes != b.groups[g].numCodes)
      return false;
    for (int j = 0; j < a.groups[g].numCodes; ++j)
      if (a.groups[g].codes[j] != b.groups[g].codes[j])
        return false;
  }
  return true;
}

std::unique_ptr<ErrorList> rebuild(const ErrorList &from) {
  auto out = std::make_unique<ErrorList>();
  for (int g = 0; g < from.numGroups; ++g)
    for (int j = 1; j < from.groups[g].numCodes; ++j) {
      bool fitted = false;
      *out = AddError(*out, from.groups[g].codes[0], from.groups[g].codes[j], &fitted);
      EXPECT_TRUE(fitted);
    }
  return out;
}

TEST(WiringLists, GroupCountsPerForm) {
  const std::pair<std::int32_t, std::pair<int, int>> counts[] = {
      {kForm1L, {2, 2}},    {kForm3LG, {2, 9}},   {kForm4LU, {384, 233}},
      {kForm2L, {12, 12}},  {kForm4LG, {0, 0}},   {kForm3LUARON, {0, 0}},
      {kForm3LG12, {0, 0}}, {kForm3LU, {0, 0}},   {kForm4LUOPENY, {0, 0}},
      {kForm3LG23, {0, 0}}, {kForm3LG31, {0, 0}}, {6, {0, 0}},
      {-1, {0, 0}}};
  for (const auto &[form, n] : counts) {
    EXPECT_EQ(GetErrorList(form).numGroups, n.first) << form;
    EXPECT_EQ(GetErrorList60(form).numGroups, n.second) << form;
  }
  for (std::int32_t form : {kForm1L, kForm2L})
    EXPECT_TRUE(sameList(GetErrorList(form), GetErrorList60(form))) << form;
  // The same contents at every call, to the byte.
  auto a = std::make_unique<ErrorList>(GetErrorList(kForm4LU));
  auto b = std::make_unique<ErrorList>(GetErrorList(kForm4LU));
  EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(ErrorList)), 0);
}

TEST(WiringLists, InvariantsOfEveryList) {
  for (std::int32_t form : kAllForms)
    for (bool wide : {false, true}) {
      auto l = std::make_unique<ErrorList>();
      FillErrorList(form, wide, *l);
      std::set<ConnectionErrorCode> keys;
      for (int g = 0; g < l->numGroups; ++g) {
        const ErrorGroup &grp = l->groups[g];
        EXPECT_GE(grp.numCodes, 2);
        EXPECT_LE(grp.numCodes, 12);
        EXPECT_TRUE(keys.insert(grp.codes[0]).second) << form;
        std::set<ConnectionErrorCode> inGroup(grp.codes, grp.codes + grp.numCodes);
        EXPECT_EQ(inGroup.size(), static_cast<std::size_t>(grp.numCodes)) << form << " group " << g;
      }
    }
}

// The narrow 4LU list: each group is the key, its renaming twice and once; every pure wiring
// stands once, 0x8 once in the first group.
TEST(WiringLists, FourWireNarrowListIsTheRenamingClasses) {
  auto l = std::make_unique<ErrorList>(GetErrorList(kForm4LU));
  ASSERT_EQ(l->numGroups, 384);
  std::map<ConnectionErrorCode, int> seen;
  for (int g = 0; g < 384; ++g) {
    const ErrorGroup &grp = l->groups[g];
    const ConnectionErrorCode k = grp.codes[0];
    EXPECT_EQ(k, model::k4LUNarrowKeys[g]);
    ASSERT_EQ(grp.numCodes, g == 0 ? 4 : 3);
    const int off = g == 0 ? 1 : 0;
    EXPECT_EQ(grp.codes[1 + off], model::renameLines(model::renameLines(k)));
    EXPECT_EQ(grp.codes[2 + off], model::renameLines(k));
    for (int j = 0; j < grp.numCodes; ++j)
      ++seen[grp.codes[j]];
  }
  EXPECT_EQ(l->groups[0].codes[1], 0x8);
  const auto wirings = model::pureWirings();
  ASSERT_EQ(wirings.size(), 1152u);
  for (ConnectionErrorCode w : wirings)
    EXPECT_EQ(seen[w], 1) << std::hex << w;
  EXPECT_EQ(seen.size(), 1153u);
  // The groups the tables show in full.
  EXPECT_EQ(model::renameLines(0x4080), 0x2200);
  EXPECT_EQ(model::renameLines(0x12080), 0x28200);
}

TEST(WiringLists, FourWireWideListHasTheGivenGroups) {
  auto l = std::make_unique<ErrorList>(GetErrorList60(kForm4LU));
  const std::vector<std::vector<ConnectionErrorCode>> given = {
      {0x0, 0x8, 0x70300, 0x7A000, 0x80000, 0x100000, 0x200000, 0xA280, 0x7C280, 0xC300},
      {0x74080, 0x20100, 0x8080, 0x2100, 0x4200, 0x2080, 0x78100, 0x72200, 0x4C080, 0x1A200},
      {0x60A80, 0x2800},
      {0x300, 0x7C000, 0x62000, 0x54000, 0x38000, 0x52280, 0x34280, 0x68280, 0x32300, 0x64300, 0x58300, 0x7A300}};
  for (const auto &want : given) {
    const int g = IndexOfKey(*l, want[0]);
    ASSERT_GE(g, 0);
    EXPECT_EQ(std::vector<ConnectionErrorCode>(l->groups[g].codes, l->groups[g].codes + l->groups[g].numCodes), want);
  }
  // Every key of the form heads a group, in the form's order.
  ASSERT_EQ(l->numGroups, 233);
  for (int g = 0; g < l->numGroups; ++g)
    EXPECT_EQ(l->groups[g].codes[0], model::k4LUWideKeys[g]) << g;
  EXPECT_EQ(IndexOf(*l, 0x70280), -1);
}

// The wide 4LU list as the device documentation describes it: 1277 codes in groups of 2 to 12,
// every pure wiring but 0x70280, most of them once, 116 twice and three of them three times;
// UN open and the crossed terminals only beside the correct wiring.
TEST(WiringLists, FourWireWideListHasTheDocumentedShape) {
  auto l = std::make_unique<ErrorList>(GetErrorList60(kForm4LU));
  std::map<int, int> sizes;
  std::map<ConnectionErrorCode, int> times;
  int codes = 0;
  for (int g = 0; g < l->numGroups; ++g) {
    ++sizes[l->groups[g].numCodes];
    codes += l->groups[g].numCodes;
    for (int j = 0; j < l->groups[g].numCodes; ++j) {
      ++times[l->groups[g].codes[j]];
      if (g > 0) {
        for (ConnectionErrorCode c : {kUNOpen, kCrossI1I2, kCrossI2I3, kCrossI3I1})
          EXPECT_NE(l->groups[g].codes[j], c) << g;
      }
    }
  }
  EXPECT_EQ(codes, 1277);
  EXPECT_EQ(sizes,
            (std::map<int, int>{{2, 4}, {3, 25}, {4, 66}, {5, 15}, {6, 79}, {7, 10}, {9, 31}, {10, 2}, {12, 1}}));
  std::map<int, int> placed;
  std::vector<ConnectionErrorCode> inThree;
  for (ConnectionErrorCode w : model::pureWirings()) {
    ++placed[times[w]];
    if (times[w] == 3)
      inThree.push_back(w);
  }
  EXPECT_EQ(placed, (std::map<int, int>{{0, 1}, {1, 1032}, {2, 116}, {3, 3}}));
  EXPECT_EQ(times[0x70280], 0);
  EXPECT_EQ(inThree, (std::vector<ConnectionErrorCode>{0x2080, 0x42080, 0x54000}));
}

// With unequal loads on the phases the check can find a key that no balanced load gives in the
// wide window; the window then lists the key's group, not the found code alone: here the two
// renamings of 0x10100, which give the same measured values at any load.
TEST(WiringLists, AWideCheckFoundOnlyUnderUnequalLoadsListsItsGroup) {
  auto r = std::make_unique<ConnectionInputData>();
  auto third = std::make_unique<ConnectionInputData>();
  model::fillSample(*r, kForm4LU, 0x10100, -55, true);
  model::fillSample(*third, kForm4LU, 0x10100, 5, true);
  r->P3 = third->P3;
  r->Q3 = third->Q3;
  r->PF3 = third->PF3;
  const ConnectionErrorCode found = CalculateError(*r);
  ASSERT_EQ(found, 0x10100);
  ConnectionErrorCode out[kMaxCodes];
  const int n = GetPossibleErrors(found, out, *r);
  EXPECT_EQ(std::vector<ConnectionErrorCode>(out, out + n),
            (std::vector<ConnectionErrorCode>{0x10100, 0x2C080, 0x4A200}));
}

TEST(WiringListBuilder, RebuildsEveryList) {
  for (std::int32_t form : kAllForms)
    for (bool wide : {false, true}) {
      auto l = std::make_unique<ErrorList>();
      FillErrorList(form, wide, *l);
      auto b = rebuild(*l);
      EXPECT_EQ(std::memcmp(l.get(), b.get(), sizeof(ErrorList)), 0) << form << " wide " << wide;
    }
}

TEST(WiringListBuilder, EdgeCases) {
  auto l = std::make_unique<ErrorList>();
  EXPECT_EQ(IndexOf(*l, 0), -1);
  EXPECT_EQ(IndexOfKey(*l, -1), -1);
  *l = AddError(*l, 0x10, 0x20);
  ASSERT_EQ(l->numGroups, 1);
  EXPECT_EQ(l->groups[0].numCodes, 2);
  // The same pair twice changes nothing.
  auto before = std::make_unique<ErrorList>(*l);
  *l = AddError(*l, 0x10, 0x20);
  EXPECT_EQ(std::memcmp(l.get(), before.get(), sizeof(ErrorList)), 0);
  // A key standing only as a member opens a new group.
  EXPECT_EQ(IndexOfKey(*l, 0x20), -1);
  EXPECT_EQ(IndexOf(*l, 0x20), 0);
  *l = AddError(*l, 0x20, 0x30);
  EXPECT_EQ(l->numGroups, 2);
  // A code already in another group is added all the same; IndexOf gives the lower index.
  *l = AddError(*l, 0x20, 0x10);
  EXPECT_EQ(l->groups[1].numCodes, 3);
  EXPECT_EQ(IndexOf(*l, 0x10), 0);
  // A code equal to its key is added as a member; a new key with itself gives two entries.
  *l = AddError(*l, 0x20, 0x20);
  EXPECT_EQ(l->groups[1].numCodes, 4);
  *l = AddError(*l, 0, 0);
  EXPECT_EQ(l->groups[2].numCodes, 2);
  EXPECT_EQ(l->groups[2].codes[1], 0);
  *l = AddError(*l, -1, -1);
  EXPECT_EQ(IndexOfKey(*l, -1), 3);
  // A group of one entry gets the code into entry 1.
  l->groups[3].numCodes = 1;
  *l = AddError(*l, -1, 0x40);
  EXPECT_EQ(l->groups[3].numCodes, 2);
  EXPECT_EQ(l->groups[3].codes[1], 0x40);
  // The argument stays unchanged.
  const ErrorList &ref = *l;
  auto copy = std::make_unique<ErrorList>(ref);
  auto grown = std::make_unique<ErrorList>(AddError(ref, 0x99, 0x98));
  EXPECT_EQ(std::memcmp(&ref, copy.get(), sizeof(ErrorList)), 0);
  EXPECT_EQ(grown->numGroups, l->numGroups + 1);
}

TEST(WiringListBuilder, LimitsLeaveTheListUnchanged) {
  auto full = std::make_unique<ErrorList>(GetErrorList(kForm4LU));
  auto copy = std::make_unique<ErrorList>(*full);
  bool fitted = true;
  *full = AddError(*full, 0x12345, 0x1, &fitted);
  EXPECT_FALSE(fitted);
  EXPECT_EQ(std::memcmp(full.get(), copy.get(), sizeof(ErrorList)), 0);
  // An existing key still takes members.
  *full = AddError(*full, 0x0, 0x1, &fitted);
  EXPECT_TRUE(fitted);
  EXPECT_EQ(full->groups[0].numCodes, 5);

  auto l = std::make_unique<ErrorList>();
  for (int c = 1; c < kMaxCodes; ++c)
    *l = AddError(*l, 0x7, c, &fitted);
  ASSERT_EQ(l->groups[0].numCodes, kMaxCodes);
  *copy = *l;
  *l = AddError(*l, 0x7, 0x999, &fitted);
  EXPECT_FALSE(fitted);
  EXPECT_EQ(std::memcmp(l.get(), copy.get(), sizeof(ErrorList)), 0);
  *l = AddError(*l, 0x7, 0x5, &fitted); // already there: no change, and it fits
  EXPECT_TRUE(fitted);
}

} // namespace
