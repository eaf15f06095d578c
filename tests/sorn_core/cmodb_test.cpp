// The Modbus settings' parameter texts: the response delay named as the popup's ring names
// it, the stop bits as the shared routine gives them, and the parity ("None", "Odd ", "Even";
// code 3 "-").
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
  EXPECT_STREQ(text, "4 x 3.5  char, 1, None");
}

// The parity prints as "None", "Odd " and "Even" in every language; code 3 is no parity of its
// own: the printout (whose text the page's and the popup's rings show for it) calls it "-", not
// "None", which is code 0.
TEST_F(Core, TheParityPrintsInItsOwnWordsAndCodeThreeAsADash) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  const struct {
    std::uint16_t flags;
    const char *parity, *joined;
  } cases[] = {
      {0x0015, "None", "4 x 3.5  char, 1, None"},
      {0x0055, "Odd ", "4 x 3.5  char, 1, Odd "},
      {0x0095, "Even", "4 x 3.5  char, 1, Even"},
      {0x00D5, "-", "4 x 3.5  char, 1, -"},
  };
  char text[256];
  for (const auto &c : cases) {
    r.p.modbus.serialFlags = c.flags;
    sn::cmodbGetParamValue(r, 3, 2, text);
    EXPECT_STREQ(text, c.parity) << std::hex << c.flags;
    sn::cmodbGetParamValue(r, 3, -1, text);
    EXPECT_STREQ(text, c.joined) << std::hex << c.flags;
  }
  hostWords().insert({{2443, "keine"}, {132, "ungerade"}, {131, "gerade"}, {2511, "undefiniert"}});
  for (const auto &c : cases) {
    r.p.modbus.serialFlags = c.flags;
    sn::cmodbGetParamValue(r, 3, 2, text);
    EXPECT_STREQ(text, c.parity) << "German too: " << std::hex << c.flags;
  }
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
