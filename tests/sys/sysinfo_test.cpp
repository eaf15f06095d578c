#include "qxm/sys/sysinfo.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

using namespace qxm::sys;

TEST(SysInfo, FiguresAreConsistent) {
  const OsInfo os = osInfo();
  EXPECT_EQ(os.name, "Linux");
  EXPECT_GE(os.major, 2) << os.release;
  EXPECT_FALSE(os.machine.empty());

  utsname u{};
  ASSERT_EQ(::uname(&u), 0);
  EXPECT_EQ(computerName(), u.nodename);

  const MemoryInfo m = memoryInfo();
  EXPECT_GT(m.totalPhysical, 0u);
  EXPECT_GT(m.availablePhysical, 0u);
  EXPECT_LE(m.availablePhysical, m.totalPhysical);
  EXPECT_GE(m.totalPageFile, m.totalPhysical);
  EXPECT_LE(m.availablePageFile, m.totalPageFile);
  EXPECT_LE(m.loadPercent, 100u);
  EXPECT_GT(m.totalVirtual, std::uint64_t(1) << 32) << "64-bit figures";
  EXPECT_GT(m.availableVirtual, 0u);
  EXPECT_LT(m.availableVirtual, m.totalVirtual);
}
