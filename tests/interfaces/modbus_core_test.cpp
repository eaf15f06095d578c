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

// The same errno can mean different things, so each row also fixes the phase, the transport and
// whether the peer closed the connection. ETIMEDOUT during Connect gives QXM_ERR_SOCK_TIMEOUT,
// during Transfer QXM_ERR_TIMEOUT. ECONNRESET gives QXM_ERR_CONNECTION_CLOSED with `closed` set
// and QXM_ERR_SOCK_RESET without it.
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
  for (const auto &c : cases)
    EXPECT_EQ(hostCode(c.err, c.phase, c.t, c.closed), c.code)
        << "errno " << c.err << " (" << modbus_strerror(c.err) << ")";
  // Takes the bare exception number from the wire, not libmodbus's errno: 3 must land on the same
  // code as the EMBXILVAL row above, which is MODBUS_ENOBASE + 3.
  EXPECT_EQ(exceptionCode(3), QXM_ERR_BAD_PARAMETER);
}

TEST(ModbusSettings, DefaultsAndHostNamesStayWithinTheRecord) {
  Rs232Settings r = defaultRtu();
  uint8_t rec[QXM_RS232_SETTINGS_BYTES];
  // The checks below read the record by byte offset, not by field name, so a moved or resized
  // field fails here even if toBytes and fromBytes still agree with each other. memcpy avoids
  // reading an int through a byte pointer.
  toBytes(r, rec);
  int32_t v;
  std::memcpy(&v, rec + 4, 4);
  EXPECT_EQ(v, 19200);
  std::memcpy(&v, rec + 24, 4);
  EXPECT_EQ(v, 63); // the words the drivers write
  EXPECT_EQ(rec[36], 1);
  EXPECT_EQ(rec[37], 32);
  EXPECT_EQ(fromBytes<Rs232Settings>(rec).DataBits, 8);

  TcpSettings t = defaultTcp();
  EXPECT_EQ(hostOf(t), "127.0.0.1");
  ASSERT_TRUE(setHost(t, "plant-gw.example"));
  uint8_t trec[QXM_TCP_SETTINGS_BYTES];
  toBytes(t, trec);
  EXPECT_STREQ(reinterpret_cast<char *>(trec + 24), "plant-gw.example");
  // The host field covers bytes 24 to 53. The 16 characters of this name end at byte 39, so a zero
  // in the last byte shows that the tail is cleared too.
  EXPECT_EQ(trec[53], 0);
  // A host field without a terminating zero is read as its 30 characters.
  std::memset(trec + 24, 'h', 30);
  // With all 30 bytes set there is no zero to stop at, so hostOf must stop at the field's width
  // and not run on past it.
  EXPECT_EQ(hostOf(fromBytes<TcpSettings>(trec)), std::string(30, 'h'));
  // A name that fills the field is kept whole and comes back whole; a longer one is refused
  // and never stands shortened for another host.
  const std::string full = "meter-hall3-feeder07.plant.lan";
  ASSERT_EQ(full.size(), QXM_TCP_HOST_CHARS);
  ASSERT_TRUE(setHost(t, full));
  // The name passes through sanitized on the way out and on the way back, because a clean-up that
  // reserved the last byte for a terminator would cut it to 29 characters.
  toBytes(sanitized(t), trec);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(trec + 24), 30), full);
  EXPECT_EQ(hostOf(sanitized(fromBytes<TcpSettings>(trec))), full);
  // 31 characters: the refusal must also leave `t` as it was, which the next line checks.
  EXPECT_FALSE(setHost(t, full + "x"));
  EXPECT_EQ(hostOf(t), full);
}

// Values outside their range fall back to 8 data bits, parity 0 and 1 stop bit, each on its own:
// the third row loses only its data bits. Addresses are clamped to 1..247, and a last address
// below the first is raised to it, so 10..5 becomes 10..10 and 250..255 becomes 247..247.
TEST(ModbusSettings, SanitizedTakesOnlyValuesTheLineCanUse) {
  struct Case {
    int dataBits, parity, stopBits, first, last;
    int expData, expParity, expStop, expFirst, expLast;
  } cases[] = {
      {8, 0, 1, 1, 5, 8, 0, 1, 1, 5},         {7, 2, 2, 1, 247, 7, 2, 2, 1, 247},
      {0, 1, 1, 1, 5, 8, 1, 1, 1, 5}, // a delay code where the data bits belong
      {3, 3, 0, 0, 0, 8, 0, 1, 1, 1},         {9, -1, 3, 10, 5, 8, 0, 1, 10, 10},
      {8, 0, 1, 250, 255, 8, 0, 1, 247, 247},
  };
  for (const auto &c : cases) {
    Rs232Settings r = defaultRtu();
    r.DataBits = c.dataBits, r.Parity = c.parity, r.StopBits = c.stopBits;
    r.FirstAddr = static_cast<uint8_t>(c.first), r.LastAddr = static_cast<uint8_t>(c.last);
    Rs232Settings s = sanitized(r);
    EXPECT_EQ(s.DataBits, c.expData) << c.dataBits;
    EXPECT_EQ(s.Parity, c.expParity) << c.parity;
    EXPECT_EQ(s.StopBits, c.expStop) << c.stopBits;
    EXPECT_EQ(s.FirstAddr, c.expFirst) << c.first;
    EXPECT_EQ(s.LastAddr, c.expLast) << c.last;
  }
  TcpSettings t = defaultTcp();
  t.Port = 0;
  t.TimeoutMs = -5;
  // Leaves no terminating zero, so the check below also shows that sanitized keeps a completely
  // filled host.
  std::memset(t.Host, 'x', sizeof t.Host);
  TcpSettings s = sanitized(t);
  EXPECT_EQ(s.Port, 502);
  EXPECT_EQ(s.TimeoutMs, 1000);
  EXPECT_EQ(hostOf(s), std::string(QXM_TCP_HOST_CHARS, 'x'));
}

TEST(ModbusSettings, SerialPortsAreCountedInTheirFixedOrder) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path root = fs::temp_directory_path() / ("qxm-dev-" + std::to_string(::getpid()));
  fs::create_directories(root / "serial" / "by-id");
  // Plain files stand in for the devices and are created out of order. tty0 and null are there to
  // be left out of the list.
  for (const char *n :
       {"serial/by-id/usb-B", "serial/by-id/usb-A", "ttyUSB1", "ttyUSB0", "ttyS10", "ttyS2", "ttyACM0", "tty0", "null"})
    std::ofstream(root / n).put('x');
  std::string r = root.string();
  // The groups come as by-id, ttyUSB, ttyACM, ttyS. Within ttyS the number counts, not the text: a
  // plain string sort would put ttyS10 before ttyS2.
  EXPECT_EQ(serialPorts(r),
            (std::vector<std::string>{r + "/serial/by-id/usb-A", r + "/serial/by-id/usb-B", r + "/ttyUSB0",
                                      r + "/ttyUSB1", r + "/ttyACM0", r + "/ttyS2", r + "/ttyS10"}));
  ::unsetenv("QXM_SERIAL_PORT");
  // Port numbers start at 1: with seven ports listed, 3 is ttyUSB0, while 0 and 8 lie just outside
  // and give an empty path.
  EXPECT_EQ(serialPortPath(3, r), r + "/ttyUSB0");
  EXPECT_EQ(serialPortPath(0, r), "");
  EXPECT_EQ(serialPortPath(8, r), "");
  ::setenv("QXM_SERIAL_PORT", "/tmp/pty-a", 1);
  // The environment variable wins over the numbered list, even for a path outside the given root.
  EXPECT_EQ(serialPortPath(3, r), "/tmp/pty-a");
  ::unsetenv("QXM_SERIAL_PORT");
  fs::remove_all(root);
}

// An accepted payload has the type's low byte, 0xFF as run indicator, the type as two bytes with
// the low one first, then the text. Bytes 08 FF after the indicator give 8 + 255 * 256 = 65288,
// and 05 01 gives 261.
TEST(ModbusIdentity, OnlyOurPayloadNamesAType) {
  struct Case {
    std::vector<uint8_t> payload;
    bool ok;
    int type;
    std::string text;
  } cases[] = {
      {{0x04, 0xFF, 0x04, 0x00}, true, 4, ""},
      {{0x08, 0xFF, 0x08, 0xFF, 'S', 'o', 'r', 'n'}, true, 65288, "Sorn"},
      {{0x05, 0xFF, 0x05, 0x01, 'P', 0xFF}, true, 261, "P"}, // a peer's trailing run status
      {{0x04, 0x00, 0x04, 0x00}, false, 0, ""},              // no run indicator
      {{0x03, 0xFF, 0x04, 0x00}, false, 0, ""},              // family and type disagree
      {{0x00, 0xFF, 0x00, 0x00}, false, 0, ""},              // no type
      {{0x04, 0xFF, 0x04}, false, 0, ""},
      {{'L', 'M', 'B', '3'}, false, 0, ""},
  };
  for (const auto &c : cases) {
    int type = 0;
    // A leftover value, so that the first row proves a payload without text empties the string.
    std::string text = "old";
    EXPECT_EQ(parseIdentity(c.payload.data(), static_cast<int>(c.payload.size()), type, text), c.ok);
    // What a refused payload leaves in the outputs is not checked.
    if (c.ok) {
      EXPECT_EQ(type, c.type);
      EXPECT_EQ(text, c.text);
    }
  }
  int type;
  std::string text;
  // A null payload must be refused even when the length claims ten bytes.
  EXPECT_FALSE(parseIdentity(nullptr, 10, type, text));
}

// The time is handed in, so ageing is tested without sleeping. The limit itself is only pinned to
// between 4 and 6 seconds.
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
  // Address 2 becomes 12, so the entry must move from the front to the back to keep the order, and
  // take its text along.
  l.rekey(2, 12);
  EXPECT_EQ(l.entries().back().addr, 12);
  EXPECT_EQ(l.entries().back().text, "a");
  EXPECT_EQ(l.find(2), nullptr);
  l.add({1, 8, ""});
  EXPECT_EQ(l.entries().front().addr, 1);
  l.clear();
  // Asked at the very moment the list was set: clear must end freshness itself, not wait for age.
  EXPECT_FALSE(l.fresh(t0));
  EXPECT_TRUE(l.entries().empty());
}

TEST(ModbusListing, SlaveRecordHasCountAddressesAndTypesAtTheirOffsets) {
  // The filler makes visible both slots that are not cleared and writes past the end of the
  // arrays.
  std::vector<uint8_t> raw(QXM_SLAVE_ID_RECORD_BYTES, 0xEE);
  auto *rec = reinterpret_cast<SlaveIDRecord *>(raw.data());
  fillSlaveRecord(rec, {{3, 259, ""}, {7, 65285, ""}});
  int32_t v;
  std::memcpy(&v, raw.data(), 4);
  EXPECT_EQ(v, 2);
  std::memcpy(&v, raw.data() + 8, 4);
  EXPECT_EQ(v, 7);
  // Addresses start at byte 4 and types at 4100, which leaves room for (4100 - 4) / 4 = 1024
  // addresses. Entry 1 is therefore at 8 and 4104.
  std::memcpy(&v, raw.data() + 4100, 4);
  EXPECT_EQ(v, 259);
  std::memcpy(&v, raw.data() + 4104, 4);
  EXPECT_EQ(v, 65285);
  std::memcpy(&v, raw.data() + 12, 4);
  EXPECT_EQ(v, 0); // stale entries are not left behind
  // The types take another 4096 bytes from 4100, so 8196 is the first byte behind them and must
  // keep its filler.
  EXPECT_EQ(raw[8196], 0xEE);
}
