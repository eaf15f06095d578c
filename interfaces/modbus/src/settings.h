// The settings records of the two interfaces, as the host stores them in the settings
// files and hands them between drivers and plug-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "qxm/abi/interface.h"

namespace qxmbus {

constexpr int kRtuTypeCode = QXM_TYPE_IF_RS232;
constexpr int kTcpTypeCode = QXM_TYPE_IF_TCP;
constexpr size_t kRtuRecordSize = QXM_RS232_SETTINGS_BYTES;
constexpr size_t kTcpRecordSize = QXM_TCP_SETTINGS_BYTES;
constexpr size_t kTcpHostField = QXM_TCP_HOST_CHARS;

// The records are the boundary structs themselves (Rs232Settings, TcpSettings): packed,
// so fields are read and written by value, never by reference.
template <typename Record> Record fromBytes(const void *bytes) {
  Record r;
  std::memcpy(&r, bytes, sizeof r);
  return r;
}
template <typename Record> void toBytes(const Record &r, void *bytes) { std::memcpy(bytes, &r, sizeof r); }

// What a plug-in uses while no settings file exists: port 1 at 19,200 baud 8N1 and the
// kept words as the drivers write them; TCP to 127.0.0.1:502 with a 1 s time-out; the
// search over addresses 1 to 32.
Rs232Settings defaultRtu();
TcpSettings defaultTcp();

// Values the line and the search can use: data bits other than 7 or 8 are taken as 8
// (a driver may hand a response-delay code in that field), unknown parities as none,
// stop bits other than 2 as 1, the search range clamped to 1..247 in order; the host
// name ends within its field.
Rs232Settings sanitized(Rs232Settings s);
TcpSettings sanitized(TcpSettings s);

std::string hostOf(const TcpSettings &s);
// Writes the host name into its field (all 30 characters when it fills it, zero-padded when
// shorter); false, and the record unchanged, for a longer name.
[[nodiscard]] bool setHost(TcpSettings &s, const std::string &host);

// The serial ports in the order the port word counts them (1 = first): the sorted
// entries of /dev/serial/by-id, then ttyUSB*, ttyACM*, ttyS*.
std::vector<std::string> serialPorts(const std::string &devRoot = "/dev");
// The device for a port word; QXM_SERIAL_PORT, when set, overrides it. Empty when none.
std::string serialPortPath(int portWord, const std::string &devRoot = "/dev");

} // namespace qxmbus
