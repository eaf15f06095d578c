// The Modbus settings' parameter texts: the response delay named as the popup's ring names
// it, the stop bits as the shared routine gives them, and the parity (code 3 "undefined").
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

// Parity code 3 is no parity of its own: the printout (whose texts the page's and the popup's
// rings show) calls it "undefined" / "undefiniert", not "none", which is code 0.
TEST_F(Core, ParityCodeThreeIsNamedUndefinedNotNone) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  const struct {
    std::uint16_t flags;
    const char *parity, *joined;
  } cases[] = {
      {0x0015, "none", "4 x 3.5  char, 1, none"},
      {0x0055, "odd", "4 x 3.5  char, 1, odd"},
      {0x0095, "even", "4 x 3.5  char, 1, even"},
      {0x00D5, "undefined", "4 x 3.5  char, 1, undefined"},
  };
  char text[256];
  for (const auto &c : cases) {
    r.p.modbus.serialFlags = c.flags;
    sn::cmodbGetParamValue(r, 3, 2, text);
    EXPECT_STREQ(text, c.parity) << std::hex << c.flags;
    sn::cmodbGetParamValue(r, 3, -1, text);
    EXPECT_STREQ(text, c.joined) << std::hex << c.flags;
  }
  hostWords().insert({{2443, "keine"}, {2511, "undefiniert"}});
  r.p.modbus.serialFlags = 0x00D5;
  sn::cmodbGetParamValue(r, 3, 2, text);
  EXPECT_STREQ(text, "undefiniert");
  r.p.modbus.serialFlags = 0x0015;
  sn::cmodbGetParamValue(r, 3, 2, text);
  EXPECT_STREQ(text, "keine");
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// Without a block the Modbus row's two buffer operations do nothing: the record keeps its
// settings and nothing is written anywhere.
TEST_F(Core, TheModbusRowWithoutABlockDoesNothing) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  r.p.modbus.baudRate = 38400;
  r.p.modbus.serialFlags = 0x0095;
  sn::cmodbSetParsToBuffer(r, nullptr);
  sn::cmodbGetParsFromBuffer(r, nullptr);
  EXPECT_EQ(r.p.modbus.baudRate, 38400u);
  EXPECT_EQ(r.p.modbus.serialFlags, 0x0095);
}

} // namespace
} // namespace sorntest
