// The Modbus core of the interface plug-ins without a peer: error mapping, settings
// records, serial port order, the identity payload, the listing and the slave-ID record.
#include <gtest/gtest.h>
#include <modbus/modbus.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bus.h"
#include "errors.h"
#include "qxm/abi/errors.h"
#include "settings.h"

using namespace qxmbus;

TEST(ModbusErrors, LibmodbusAndSocketErrorsMapToTheHostCodes) {
  struct Case {
    int err;
    Phase phase;
    Transport t;
    bool closed;
    int code;
  } cases[] = {
      {EMBXILFUN, Phase::Transfer, Transport::Tcp, false, QXM_ERR_MB_ILLEGAL_FUNCTION},
      {EMBXILADD, Phase::Transfer, Transport::Rtu, false, QXM_ERR_MB_ILLEGAL_ADDRESS},
      {EMBXILVAL, Phase::Transfer, Transport::Tcp, false, QXM_ERR_BAD_PARAMETER},
      {EMBXSFAIL, Phase::Transfer, Transport::Tcp, false, QXM_ERR_MB_DEVICE_FAILURE},
      {EMBXACK, Phase::Transfer, Transport::Tcp, false, QXM_ERR_MB_ACKNOWLEDGE},
      {EMBXSBUSY, Phase::Transfer, Transport::Tcp, false, QXM_ERR_MB_DEVICE_BUSY},
      {EMBXNACK, Phase::Transfer, Transport::Tcp, false, QXM_ERR_UNKNOWN_CODE},
      {EMBXMEMPAR, Phase::Transfer, Transport::Tcp, false, QXM_ERR_MB_MEMORY_PARITY},
      {MODBUS_ENOBASE + 9, Phase::Transfer, Transport::Tcp, false, QXM_ERR_UNKNOWN_CODE},
      {EMBXGPATH, Phase::Transfer, Transport::Tcp, false, QXM_ERR_UNKNOWN_CODE},
      {EMBXGTAR, Phase::Transfer, Transport::Tcp, false, QXM_ERR_MB_GATEWAY_TARGET},
      {EMBBADCRC, Phase::Transfer, Transport::Rtu, false, QXM_ERR_CHECKSUM},
      {EMBBADDATA, Phase::Transfer, Transport::Tcp, false, QXM_ERR_BAD_TELEGRAM},
      {EMBMDATA, Phase::Transfer, Transport::Tcp, false, QXM_ERR_BAD_TELEGRAM},
      {EMBBADSLAVE, Phase::Transfer, Transport::Rtu, false, QXM_ERR_BAD_TELEGRAM},
      {EMBBADEXC, Phase::Transfer, Transport::Tcp, false, QXM_ERR_UNKNOWN_CODE},
      {EMBUNKEXC, Phase::Transfer, Transport::Tcp, false, QXM_ERR_UNKNOWN_CODE},
      {ETIMEDOUT, Phase::Transfer, Transport::Tcp, false, QXM_ERR_TIMEOUT},
      {ETIMEDOUT, Phase::Transfer, Transport::Rtu, false, QXM_ERR_TIMEOUT},
      {ETIMEDOUT, Phase::Connect, Transport::Tcp, false, QXM_ERR_SOCK_TIMEOUT},
      {ECONNREFUSED, Phase::Connect, Transport::Tcp, false, QXM_ERR_DEVICE_OFF},
      {ECONNRESET, Phase::Transfer, Transport::Tcp, true, QXM_ERR_CONNECTION_CLOSED},
      {ECONNRESET, Phase::Transfer, Transport::Tcp, false, QXM_ERR_SOCK_RESET},
      {EPIPE, Phase::Transfer, Transport::Tcp, false, QXM_ERR_CONNECTION_CLOSED},
      {ENETDOWN, Phase::Connect, Transport::Tcp, false, QXM_ERR_SOCK_NETWORK_DOWN},
      {EADDRINUSE, Phase::Connect, Transport::Tcp, false, QXM_ERR_SOCK_ADDRESS_IN_USE},
      {EINPROGRESS, Phase::Connect, Transport::Tcp, false, QXM_ERR_SOCK_IN_PROGRESS},
      {ENOBUFS, Phase::Transfer, Transport::Tcp, false, QXM_ERR_SOCK_NO_RESOURCES},
      {ENOTSOCK, Phase::Transfer, Transport::Tcp, false, QXM_ERR_SOCK_NOT_A_SOCKET},
      {ESHUTDOWN, Phase::Transfer, Transport::Tcp, false, QXM_ERR_SOCK_SHUT_DOWN},
      {EMSGSIZE, Phase::Transfer, Transport::Tcp, false, QXM_ERR_SOCK_TRUNCATED},
      {EACCES, Phase::Connect, Transport::Tcp, false, QXM_ERR_SOCK_UNKNOWN},
      {EIO, Phase::Transfer, Transport::Rtu, false, QXM_ERR_COMMUNICATION},
      {ENOENT, Phase::Connect, Transport::Rtu, false, QXM_ERR_INTERFACE_INIT},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hostCode(c.err, c.phase, c.t, c.closed), c.code) << "errno " << c.err << " (" << modbus_strerror(c.err)
                                                               << ")";
  EXPECT_EQ(exceptionCode(3), QXM_ERR_BAD_PARAMETER);
}

TEST(ModbusSettings, RecordsKeepTheirByteLayout) {
  RtuConfig r;
  r.port = 3;
  r.baud = 38400;
  r.parity = 2;
  r.dataBits = 7;
  r.stopBits = 2;
  r.float32 = 1.5f;
  r.first = 4;
  r.last = 9;
  uint8_t rec[QXM_RS232_SETTINGS_BYTES] = {};
  encodeRtu(r, rec);
  int32_t v;
  std::memcpy(&v, rec + 4, 4);
  EXPECT_EQ(v, 38400);
  std::memcpy(&v, rec + 8, 4);
  EXPECT_EQ(v, 2);
  std::memcpy(&v, rec + 24, 4);
  EXPECT_EQ(v, 63);  // kept word
  EXPECT_EQ(rec[36], 4);
  EXPECT_EQ(rec[37], 9);
  RtuConfig back = decodeRtu(rec);
  EXPECT_EQ(back.dataBits, 7);
  EXPECT_EQ(back.float32, 1.5f);

  TcpConfig t;
  t.port = 1502;
  t.timeoutMs = 250;
  t.first = 2;
  t.last = 40;
  t.host = "plant-gw.example";
  uint8_t trec[QXM_TCP_SETTINGS_BYTES];
  std::memset(trec, 0xAA, sizeof trec);
  encodeTcp(t, trec);
  std::memcpy(&v, trec + 4, 4);
  EXPECT_EQ(v, 250);
  uint16_t w;
  std::memcpy(&w, trec + 12, 2);
  EXPECT_EQ(w, 40);
  EXPECT_STREQ(reinterpret_cast<char*>(trec + 24), "plant-gw.example");
  EXPECT_EQ(trec[53], 0);
  EXPECT_EQ(decodeTcp(trec).host, "plant-gw.example");
  // A host field without a terminating zero is read as its 30 characters.
  std::memset(trec + 24, 'h', 30);
  EXPECT_EQ(decodeTcp(trec).host, std::string(30, 'h'));
}

TEST(ModbusSettings, SanitizedTakesOnlyValuesTheLineCanUse) {
  struct Case {
    int dataBits, parity, stopBits, first, last;
    int expData, expParity, expStop, expFirst, expLast;
  } cases[] = {
      {8, 0, 1, 1, 5, 8, 0, 1, 1, 5},      {7, 2, 2, 1, 247, 7, 2, 2, 1, 247},
      {0, 1, 1, 1, 5, 8, 1, 1, 1, 5},      // a delay code where the data bits belong
      {3, 3, 0, 0, 0, 8, 0, 1, 1, 1},      {9, -1, 3, 10, 5, 8, 0, 1, 10, 10},
      {8, 0, 1, 250, 255, 8, 0, 1, 247, 247},
  };
  for (const auto& c : cases) {
    RtuConfig r;
    r.dataBits = c.dataBits, r.parity = c.parity, r.stopBits = c.stopBits;
    r.first = static_cast<uint8_t>(c.first), r.last = static_cast<uint8_t>(c.last);
    RtuConfig s = sanitized(r);
    EXPECT_EQ(s.dataBits, c.expData) << c.dataBits;
    EXPECT_EQ(s.parity, c.expParity) << c.parity;
    EXPECT_EQ(s.stopBits, c.expStop) << c.stopBits;
    EXPECT_EQ(s.first, c.expFirst) << c.first;
    EXPECT_EQ(s.last, c.expLast) << c.last;
  }
  TcpConfig t;
  t.port = 0;
  t.timeoutMs = -5;
  t.host = std::string(40, 'x');
  TcpConfig s = sanitized(t);
  EXPECT_EQ(s.port, 502);
  EXPECT_EQ(s.timeoutMs, 1000);
  EXPECT_EQ(s.host.size(), QXM_TCP_HOST_CHARS - 1);
}

TEST(ModbusSettings, SerialPortsAreCountedInTheirFixedOrder) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("qxm-dev-" + std::to_string(::getpid()));
  fs::create_directories(root / "serial" / "by-id");
  for (const char* n : {"serial/by-id/usb-B", "serial/by-id/usb-A", "ttyUSB1", "ttyUSB0", "ttyS10", "ttyS2",
                        "ttyACM0", "tty0", "null"})
    std::ofstream(root / n).put('x');
  std::string r = root.string();
  EXPECT_EQ(serialPorts(r), (std::vector<std::string>{r + "/serial/by-id/usb-A", r + "/serial/by-id/usb-B",
                                                      r + "/ttyUSB0", r + "/ttyUSB1", r + "/ttyACM0", r + "/ttyS2",
                                                      r + "/ttyS10"}));
  ::unsetenv("QXM_SERIAL_PORT");
  EXPECT_EQ(serialPortPath(3, r), r + "/ttyUSB0");
  EXPECT_EQ(serialPortPath(0, r), "");
  EXPECT_EQ(serialPortPath(8, r), "");
  ::setenv("QXM_SERIAL_PORT", "/tmp/pty-a", 1);
  EXPECT_EQ(serialPortPath(3, r), "/tmp/pty-a");
  ::unsetenv("QXM_SERIAL_PORT");
  fs::remove_all(root);
}

TEST(ModbusIdentity, OnlyOurPayloadNamesAType) {
  struct Case {
    std::vector<uint8_t> payload;
    bool ok;
    int type;
    std::string text;
  } cases[] = {
      {{0x04, 0xFF, 0x04, 0x00}, true, 4, ""},
      {{0x08, 0xFF, 0x08, 0xFF, 'S', 'o', 'r', 'n'}, true, 65288, "Sorn"},
      {{0x05, 0xFF, 0x05, 0x01, 'P', 0xFF}, true, 261, "P"},  // a peer's trailing run status
      {{0x04, 0x00, 0x04, 0x00}, false, 0, ""},                // no run indicator
      {{0x03, 0xFF, 0x04, 0x00}, false, 0, ""},                // family and type disagree
      {{0x00, 0xFF, 0x00, 0x00}, false, 0, ""},                // no type
      {{0x04, 0xFF, 0x04}, false, 0, ""},
      {{'L', 'M', 'B', '3'}, false, 0, ""},
  };
  for (const auto& c : cases) {
    int type = 0;
    std::string text = "old";
    EXPECT_EQ(parseIdentity(c.payload.data(), static_cast<int>(c.payload.size()), type, text), c.ok);
    if (c.ok) {
      EXPECT_EQ(type, c.type);
      EXPECT_EQ(text, c.text);
    }
  }
  int type;
  std::string text;
  EXPECT_FALSE(parseIdentity(nullptr, 10, type, text));
}

TEST(ModbusListing, FreshForAFewSecondsAscendingAndRekeyed) {
  Listing l;
  auto t0 = Listing::Clock::now();
  EXPECT_FALSE(l.fresh(t0));
  l.set({{9, 6, ""}, {2, 4, "a"}, {5, 3, ""}}, t0);
  EXPECT_TRUE(l.fresh(t0 + std::chrono::seconds(4)));
  EXPECT_FALSE(l.fresh(t0 + std::chrono::seconds(6)));
  ASSERT_EQ(l.entries().size(), 3u);
  EXPECT_EQ(l.entries()[0].addr, 2);
  EXPECT_EQ(l.entries()[2].addr, 9);
  l.rekey(2, 12);
  EXPECT_EQ(l.entries().back().addr, 12);
  EXPECT_EQ(l.entries().back().text, "a");
  EXPECT_EQ(l.find(2), nullptr);
  l.add({1, 8, ""});
  EXPECT_EQ(l.entries().front().addr, 1);
  l.clear();
  EXPECT_FALSE(l.fresh(t0));
  EXPECT_TRUE(l.entries().empty());
}

TEST(ModbusListing, SlaveRecordHasCountAddressesAndTypesAtTheirOffsets) {
  std::vector<uint8_t> raw(QXM_SLAVE_ID_RECORD_BYTES, 0xEE);
  auto* rec = reinterpret_cast<SlaveIDRecord*>(raw.data());
  fillSlaveRecord(rec, {{3, 259, ""}, {7, 65285, ""}});
  int32_t v;
  std::memcpy(&v, raw.data(), 4);
  EXPECT_EQ(v, 2);
  std::memcpy(&v, raw.data() + 8, 4);
  EXPECT_EQ(v, 7);
  std::memcpy(&v, raw.data() + 4100, 4);
  EXPECT_EQ(v, 259);
  std::memcpy(&v, raw.data() + 4104, 4);
  EXPECT_EQ(v, 65285);
  std::memcpy(&v, raw.data() + 12, 4);
  EXPECT_EQ(v, 0);  // stale entries are not left behind
  EXPECT_EQ(raw[8196], 0xEE);
}
