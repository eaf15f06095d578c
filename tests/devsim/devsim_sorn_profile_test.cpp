// The SornX profiles a user meets (`make run`'s and the desktop session's): every request of
// the I/O and meters pages is answered, though the base profile is strict.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "profile.h"
#include "sim.h"

using namespace devsim;

namespace {

const std::string kProfiles = QXM_DEVSIM_PROFILES;

Outcome request(Simulator &s, int fc, int addr, int count) {
  const std::vector<uint8_t> pdu{static_cast<uint8_t>(fc), static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr),
                                 static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
  return s.handle(3, pdu.data(), pdu.size());
}

TEST(SornProfiles, ThePagesOfAUsersSornXAllRead) {
  struct Read {
    int fc, addr, count;
  };
  // The digital page's coils (11 a tick, 12 asynchronously) and the simulation word; the
  // analog page's four signals; the meters page's counts, tariff, exponents, meter block and
  // reset coils.
  const Read reads[] = {{1, 0, 11},  {1, 0, 12},   {3, 5300, 2},  {3, 209, 8}, {3, 281, 64},
                        {3, 345, 1}, {3, 249, 32}, {3, 4999, 48}, {1, 999, 32}};
  for (const char *name : {"sorn_run", "sorn_desktop"}) {
    Profile p;
    std::string err;
    ASSERT_TRUE(loadProfileFile(kProfiles + "/" + name + ".prof", p, err)) << err;
    EXPECT_TRUE(p.strict) << name;
    Simulator s;
    s.addDevice(3, p);
    for (const Read &r : reads) {
      const Outcome o = request(s, r.fc, r.addr, r.count);
      ASSERT_FALSE(o.pdu.empty()) << name;
      EXPECT_EQ(o.pdu[0] & 0x80, 0) << name << ": fc " << r.fc << " at " << r.addr << " x " << r.count;
    }
  }
}

} // namespace
