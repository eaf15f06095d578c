// The looks applied to panels: a key is kept for each live panel, so its page skips a sample
// that changes nothing, and the keys of discarded panels go, so a long session of devices
// removed and entered again (new panels each time) does not grow the list without end.
#include <gtest/gtest.h>
#include <qxm/visu/applied.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using qxm::visu::AppliedKeys;
using qxm::visu::DecimalsKey;

TEST(AppliedKeys, KeysOfDiscardedPanelsGoAndLivePanelsKeepTheirs) {
  AppliedKeys<DecimalsKey> keys;
  const DecimalsKey k{3, 400.0f, 5.0f}, other{3, 20000.0f, 5.0f};
  std::vector<int> live;
  for (int n = 0; n < 5; ++n) {
    live.push_back(NewPanel(0, "live", 0, 0, 100, 100));
    EXPECT_TRUE(keys.take(live.back(), k));
  }
  std::size_t most = 0;
  for (int round = 0; round < 2000; ++round) {
    const int p = NewPanel(0, "removed", 0, 0, 100, 100);
    EXPECT_TRUE(keys.take(p, k));
    EXPECT_FALSE(keys.take(p, k));
    DiscardPanel(p);
    most = std::max(most, keys.size());
  }
  // Far fewer keys than panels were ever shown: the discarded ones went.
  EXPECT_LT(most, 200u);
  for (int p : live) {
    EXPECT_FALSE(keys.take(p, k)) << "a live panel lost its key";
    EXPECT_TRUE(keys.take(p, other));
    DiscardPanel(p);
  }
}

TEST(AppliedKeys, ManyLivePanelsAllKeepTheirKeys) {
  AppliedKeys<int> keys;
  std::vector<int> live;
  for (int n = 0; n < 500; ++n) {
    live.push_back(NewPanel(0, "live", 0, 0, 100, 100));
    EXPECT_TRUE(keys.take(live.back(), n));
  }
  for (int n = 0; n < 500; ++n)
    EXPECT_FALSE(keys.take(live[n], n)) << n;
  // A panel hidden is still a panel: its key stays.
  HidePanel(live[0]);
  for (int n = 0; n < 500; ++n) {
    live.push_back(NewPanel(0, "more", 0, 0, 10, 10));
    keys.take(live.back(), n);
  }
  EXPECT_FALSE(keys.take(live[0], 0));
  for (int p : live)
    DiscardPanel(p);
}

TEST(AppliedKeys, ANominalValueThatIsNotANumberNeverMatches) {
  AppliedKeys<DecimalsKey> keys;
  const int p = NewPanel(0, "p", 0, 0, 100, 100);
  const DecimalsKey nan{3, std::numeric_limits<float>::quiet_NaN(), 5.0f};
  EXPECT_TRUE(keys.take(p, nan));
  EXPECT_TRUE(keys.take(p, nan));
  DiscardPanel(p);
}

} // namespace
