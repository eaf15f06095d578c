// The visualisation manager's data side through the driver's exports: counts and parameter
// info per page, device information of the page asked for, announced loads and the round
// trip of a history through a host buffer.
#include "fixture.h"

#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>

#include <cstring>
#include <vector>

using namespace kivtest;

namespace {
class VisuData : public Core {};

void fill(qxm::drivercore::History &h, int n) {
  for (int i = 0; i < n; ++i) {
    char *s = h.append();
    ASSERT_NE(s, nullptr);
    std::memset(s, i + 1, 544);
  }
}
} // namespace

TEST_F(VisuData, CountsParamInfoAndDeviceInfoPerPage) {
  auto &r = addDevice(0x0105);
  auto *h = kv::visuHistory(&r, 12);
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->start());
  fill(*h, 3);

  int n = -1;
  const ParInfo *info = kv::visuGetParamInfo(&r, &n, 12);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(info, kv::visuParam1List());
  EXPECT_EQ(info[6].NameWord, 262);
  for (int page : {10, 11, -1}) { // no page
    n = -1;
    EXPECT_EQ(kv::visuGetParamInfo(&r, &n, page), kv::visuParam1List());
    EXPECT_EQ(n, 0) << page;
  }

  // Page 10: described, no history touched.
  kv::visuSetAnzahl(&r, 10, 7);
  EXPECT_EQ(kv::Device1Info.ParamType, 2561);
  EXPECT_EQ(kv::Device1Info.ParSets, 7);
  EXPECT_EQ(kv::Device1Info.Parameters, 0);
  EXPECT_EQ(h->count(), 3);

  // The device information describes the page asked for, not the one described last.
  kv::visuSetAnzahl(&r, 1, 0);
  const DeviceInfo *d = deviceGetDeviceInfo(0x0105, 3073, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ParamType, 3073);
  EXPECT_EQ(d->ParSets, 3);
  EXPECT_EQ(d->Parameters, 11);
  EXPECT_EQ(kv::visuPageValueCount(12), 11);
  EXPECT_EQ(kv::visuPageValueCount(1), 9);
  EXPECT_EQ(kv::visuPageValueCount(2), 10);
  EXPECT_EQ(kv::visuPageValueCount(3), 34);
}

TEST_F(VisuData, HistoryRoundTripThroughAHostBuffer) {
  auto &r = addDevice(0x0105);
  auto *h = kv::visuHistory(&r, 12);
  ASSERT_TRUE(h->start());
  fill(*h, 30);
  std::vector<char> buffer(30 * 544);
  kv::visuSetParsToBuffer(&r, buffer.data(), 12);

  h->clear();
  // Without an announcement a buffer loads nothing.
  EXPECT_EQ(kv::visuGetParsFromBuffer(&r, buffer.data(), 12), 0);
  EXPECT_EQ(h->count(), 0);
  // An announcement for another page does not count for this one.
  kv::visuAnnounceSamples(&r, 1, 30);
  EXPECT_EQ(kv::visuGetParsFromBuffer(&r, buffer.data(), 12), 0);

  kv::visuAnnounceSamples(&r, 12, 30);
  kv::visuSetParsToPanel(&r, buffer.data(), -1, 12);
  ASSERT_EQ(h->count(), 30);
  EXPECT_EQ(h->capacity(), 30); // exactly the count
  EXPECT_EQ(h->record(29)[100], 30);
  // One more sample grows the loaded history at once.
  ASSERT_NE(h->append(), nullptr);
  EXPECT_EQ(h->count(), 31);
  EXPECT_EQ(h->capacity(), 55);
  // The announcement was used up.
  EXPECT_EQ(kv::visuGetParsFromBuffer(&r, buffer.data(), 12), 0);
  EXPECT_EQ(h->count(), 31);
}

// Readings append through one routine: growth at the 26th and 51st sample, and a failed
// growth keeps what was recorded and answers -28.
TEST_F(VisuData, AppendGrowsInBlocksAndKeepsTheHistoryWhenItCannotGrow) {
  auto &r = addDevice(0x0105);
  r.p.meas.netForm = 4;
  auto *h = kv::visuHistory(&r, 12);
  char *s = nullptr;
  for (int i = 0; i < 26; ++i)
    ASSERT_EQ(kv::visuAppendSample(&r, 12, &s), 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s[4], 4); // the header's system word
  EXPECT_EQ(h->capacity(), 50);
  for (int i = 26; i < 51; ++i)
    ASSERT_EQ(kv::visuAppendSample(&r, 12, &s), 0);
  EXPECT_EQ(h->capacity(), 75);

  h->limitRoom(75);
  for (int i = 51; i < 75; ++i)
    ASSERT_EQ(kv::visuAppendSample(&r, 12, &s), 0);
  EXPECT_EQ(kv::visuAppendSample(&r, 12, &s), QXM_ERR_NO_MEMORY);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(h->count(), 75);
  EXPECT_NE(h->record(0), nullptr);
  EXPECT_EQ(kv::visuAppendSample(&r, 10, &s), QXM_ERR_BAD_PARAMETER);
  // The analog page's side entries grow with its samples.
  ASSERT_EQ(kv::visuAppendSample(&r, 7, &s), 0);
  EXPECT_NE(kv::visuHistory(&r, 7)->side(0), nullptr);
}
