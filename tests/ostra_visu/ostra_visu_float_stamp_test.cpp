// The free-values page shows a sample's date and time as every other page does: moved to
// local time by the host (the user's time zone), the date in the user's date format with a
// four-digit year, and "---" for a stamp never set.
#include "page.h"

#include <qxm/abi/device.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/panel.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 12;

TEST_F(Core, FreeValueStampsFollowTheHostsZoneAndDateFormat) {
  const auto savedLocal = qxm::framework::DeviceImportsTable.GetLocalTimeStamp;
  const int savedFormat = qxm::framework::DateFormatCode;
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  os::visuDisplayPanel(r, kType);
  const int panel = r.panels[os::PNL_VFLOAT];
  ASSERT_GT(panel, 0);
  char image[sizeof(os::FloatSample) - 4] = {};
  os::visuAppendSample(r, kType, image, sizeof image);
  char *record = os::visuSample(r, kType, 0);
  ASSERT_NE(record, nullptr);
  const auto text = [&](int control) {
    char t[64] = {};
    GetCtrlVal(panel, control, t);
    return std::string(t);
  };
  // The host's zone: two hours east of UTC.
  qxm::framework::DeviceImportsTable.GetLocalTimeStamp = [](int stamp) { return stamp + 7200; };
  struct Case {
    std::uint32_t stamp;
    int format;
    const char *date, *time;
  };
  // 1700000000 is 2023-11-14 22:13:20 UTC: past midnight in the host's zone.
  for (const Case &c :
       {Case{1700000000u, QXM_DATE_FORMAT_DMY, "15.11.2023", " 0:13:20"},
        Case{1700000000u, QXM_DATE_FORMAT_YMD, "2023-11-15", " 0:13:20"},
        Case{1711846800u, QXM_DATE_FORMAT_DMY, "31. 3.2024", " 3:00:00"}, Case{0u, QXM_DATE_FORMAT_DMY, "---", "---"},
        Case{0xFFFFFFFFu, QXM_DATE_FORMAT_YMD, "---", "---"}}) {
    SCOPED_TRACE(c.stamp);
    SCOPED_TRACE(c.format);
    qxm::framework::DateFormatCode = c.format;
    std::memcpy(record, &c.stamp, sizeof c.stamp);
    os::vfloatVisuToPanel(r, 0);
    EXPECT_EQ(text(VFLOAT_DATE), c.date);
    EXPECT_EQ(text(VFLOAT_TIME), c.time);
  }
  qxm::framework::DeviceImportsTable.GetLocalTimeStamp = savedLocal;
  qxm::framework::DateFormatCode = savedFormat;
}

} // namespace
} // namespace ostratest
