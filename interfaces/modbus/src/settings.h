// The settings records of the two interfaces, as the host stores them in the settings
// files and hands them between drivers and plug-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qxmbus {

constexpr int kRtuTypeCode = 256;
constexpr int kTcpTypeCode = 512;
constexpr size_t kRtuRecordSize = 38;
constexpr size_t kTcpRecordSize = 54;
constexpr size_t kTcpHostField = 30;

// RS-232/RS-485 record (little-endian): port word, baud, parity (0 none, 1 odd, 2 even),
// data bits, stop bits, three words and a float the drivers keep, first and last
// bus address of the search.
struct RtuSettings {
  int32_t port = 1;
  int32_t baud = 19200;
  int32_t parity = 0;
  int32_t dataBits = 8;
  int32_t stopBits = 1;
  int32_t word20 = 0, word24 = 63, word28 = 1;
  float float32 = 0;
  uint8_t first = 1, last = 32;
};

// TCP record: port, response time-out (ms), unit id of the gateway, first and last unit
// id of the search, a reserved word, the settings word, an unused word, host name.
struct TcpSettings {
  int32_t port = 502;
  int32_t timeoutMs = 1000;
  uint16_t gatewayUnit = 0;
  uint16_t first = 1, last = 32;
  uint16_t reserved = 0;
  int32_t settingsWord = 0;
  int32_t unused = 0;
  std::string host = "127.0.0.1";
};

RtuSettings decodeRtu(const void* record);
void encodeRtu(const RtuSettings& s, void* record);
TcpSettings decodeTcp(const void* record);
void encodeTcp(const TcpSettings& s, void* record);

// Values the line and the search can use: data bits other than 7 or 8 are taken as 8
// (a driver may hand a response-delay code in that field), unknown parities as none,
// stop bits other than 2 as 1, the search range clamped to 1..247 in order.
RtuSettings sanitized(RtuSettings s);
TcpSettings sanitized(TcpSettings s);

// The serial ports in the order the port word counts them (1 = first): the sorted
// entries of /dev/serial/by-id, then ttyUSB*, ttyACM*, ttyS*.
std::vector<std::string> serialPorts(const std::string& devRoot = "/dev");
// The device for a port word; QXM_SERIAL_PORT, when set, overrides it. Empty when none.
std::string serialPortPath(int portWord, const std::string& devRoot = "/dev");

}  // namespace qxmbus
