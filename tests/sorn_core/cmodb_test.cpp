// The Modbus settings' parameter texts: the response delay named as the popup's ring names
// it, the stop bits and the parity as the shared routine gives them.
#include "fixture.h"

#include <qxm/sorn/pages/cmodb.h>

namespace sorntest {
namespace {

TEST_F(Core, TheResponseDelayTextFollowsTheSornCodes) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  struct Case {
    std::uint16_t flags;
    const char *delay;
  };
  const Case cases[] = {
      {0x00, "100ms"}, {0x07, "1 x 3.5  char"}, {0x01, "64 x 3.5  char"}, {0x05, "4 x 3.5  char"}, {0x0F, "---"}};
  char text[256];
  for (const Case &c : cases) {
    r.p.modbus.serialFlags = c.flags;
    sn::cmodbGetParamValue(r, 3, 0, text);
    EXPECT_STREQ(text, c.delay) << c.flags;
  }
  r.p.modbus.serialFlags = 0x0015; // delay 5, two stop bits, no parity
  sn::cmodbGetParamValue(r, 3, -1, text);
  EXPECT_STREQ(text, "4 x 3.5  char, 1, none");
}

} // namespace
} // namespace sorntest
