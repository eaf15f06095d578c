#include "settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace qxmbus {

namespace {

// Natural order, so that ttyS2 comes before ttyS10.
bool naturalLess(const std::string& a, const std::string& b) {
  auto split = [](const std::string& s) {
    size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    long n = i < s.size() ? std::strtol(s.c_str() + i, nullptr, 10) : -1;
    return std::make_pair(s.substr(0, i), n);
  };
  return split(a) < split(b);
}

}  // namespace

// The records cross the boundary as bytes of unknown alignment: copy them whole into
// the packed layout and take the fields by value.
RtuConfig decodeRtu(const void* r) {
  Rs232Settings rec;
  std::memcpy(&rec, r, sizeof rec);
  RtuConfig s;
  s.port = rec.Port;
  s.baud = rec.BaudRate;
  s.parity = rec.Parity;
  s.dataBits = rec.DataBits;
  s.stopBits = rec.StopBits;
  s.word20 = rec.Word20;
  s.word24 = rec.Word24;
  s.word28 = rec.Word28;
  s.float32 = rec.Float32;
  s.first = rec.FirstAddr;
  s.last = rec.LastAddr;
  return s;
}

void encodeRtu(const RtuConfig& s, void* r) {
  Rs232Settings rec{};
  rec.Port = s.port;
  rec.BaudRate = s.baud;
  rec.Parity = s.parity;
  rec.DataBits = s.dataBits;
  rec.StopBits = s.stopBits;
  rec.Word20 = s.word20;
  rec.Word24 = s.word24;
  rec.Word28 = s.word28;
  rec.Float32 = s.float32;
  rec.FirstAddr = s.first;
  rec.LastAddr = s.last;
  std::memcpy(r, &rec, sizeof rec);
}

TcpConfig decodeTcp(const void* r) {
  TcpSettings rec;
  std::memcpy(&rec, r, sizeof rec);
  TcpConfig s;
  s.port = rec.Port;
  s.timeoutMs = rec.TimeoutMs;
  s.gatewayUnit = rec.GatewayUnit;
  s.first = rec.FirstUnit;
  s.last = rec.LastUnit;
  s.reserved = rec.Reserved;
  s.settingsWord = rec.Flags;
  s.unused = rec.Unused;
  s.host.assign(rec.Host, strnlen(rec.Host, kTcpHostField));
  return s;
}

void encodeTcp(const TcpConfig& s, void* r) {
  TcpSettings rec{};
  rec.Port = s.port;
  rec.TimeoutMs = s.timeoutMs;
  rec.GatewayUnit = s.gatewayUnit;
  rec.FirstUnit = s.first;
  rec.LastUnit = s.last;
  rec.Reserved = s.reserved;
  rec.Flags = s.settingsWord;
  rec.Unused = s.unused;
  // At most 29 characters and the terminating zero.
  std::memcpy(rec.Host, s.host.data(), std::min(s.host.size(), kTcpHostField - 1));
  std::memcpy(r, &rec, sizeof rec);
}

RtuConfig sanitized(RtuConfig s) {
  if (s.dataBits != 7 && s.dataBits != 8) s.dataBits = 8;
  if (s.parity < 0 || s.parity > 2) s.parity = 0;
  if (s.stopBits != 2) s.stopBits = 1;
  if (s.baud < 300 || s.baud > 4000000) s.baud = 19200;
  s.first = std::clamp<uint8_t>(s.first, 1, 247);
  s.last = std::clamp<uint8_t>(s.last, s.first, 247);
  return s;
}

TcpConfig sanitized(TcpConfig s) {
  if (s.port < 1 || s.port > 65535) s.port = 502;
  if (s.timeoutMs <= 0) s.timeoutMs = 1000;
  s.timeoutMs = std::clamp(s.timeoutMs, 20, 60000);
  s.first = std::clamp<uint16_t>(s.first, 1, 247);
  s.last = std::clamp<uint16_t>(s.last, s.first, 247);
  if (s.host.size() >= kTcpHostField) s.host.resize(kTcpHostField - 1);
  return s;
}

std::vector<std::string> serialPorts(const std::string& devRoot) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  auto addSorted = [&](const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      std::string name = e.path().filename().string();
      if (prefix.empty() || name.rfind(prefix, 0) == 0) found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end(), naturalLess);
    out.insert(out.end(), found.begin(), found.end());
  };
  addSorted(fs::path(devRoot) / "serial" / "by-id", "");
  for (const char* p : {"ttyUSB", "ttyACM", "ttyS"}) addSorted(devRoot, p);
  return out;
}

std::string serialPortPath(int portWord, const std::string& devRoot) {
  if (const char* env = std::getenv("QXM_SERIAL_PORT"); env && *env) return env;
  if (portWord < 1) return {};
  auto ports = serialPorts(devRoot);
  return static_cast<size_t>(portWord) <= ports.size() ? ports[static_cast<size_t>(portWord) - 1] : std::string();
}

}  // namespace qxmbus
