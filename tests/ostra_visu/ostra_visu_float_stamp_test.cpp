// The free-values page writes a sample's date and time as the formatter writes them
// ("dd.mm.yyyy", "hh:mm:ss", local time), from the first stamp a clock can give to the last,
// and "---" for a stamp never set.
#include "page.h"

#include <qxm/core/timestamp.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 12;

TEST_F(Core, FreeValueStampsAreWrittenAsTheFormatterWritesThem) {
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
  for (const std::uint32_t stamp :
       {0u, 1u, 59u, 946684800u, 946684799u, 1700000000u, 1711846800u, 4102444799u, 4294967294u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(stamp);
    std::memcpy(record, &stamp, sizeof stamp);
    os::vfloatVisuToPanel(r, 0);
    char date[32] = "---", time[32] = "---";
    if (stamp != qxm::core::kStampNotSet && stamp != qxm::core::kStampNotSetAll) {
      int dt[6];
      qxm::core::timeGetDateTime(qxm::core::timeGetLocalTimeStamp(stamp), dt);
      std::snprintf(date, sizeof date, "%02d.%02d.%04d", dt[2], dt[1], dt[0]);
      std::snprintf(time, sizeof time, "%02d:%02d:%02d", dt[3], dt[4], dt[5]);
    }
    EXPECT_EQ(text(VFLOAT_DATE), date);
    EXPECT_EQ(text(VFLOAT_TIME), time);
  }
}

} // namespace
} // namespace ostratest
