#include "settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace qxmbus {

namespace {

template <typename T>
T get(const void* rec, size_t off) {
  T v;
  std::memcpy(&v, static_cast<const uint8_t*>(rec) + off, sizeof v);
  return v;
}

template <typename T>
void put(void* rec, size_t off, T v) {
  std::memcpy(static_cast<uint8_t*>(rec) + off, &v, sizeof v);
}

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

RtuSettings decodeRtu(const void* r) {
  RtuSettings s;
  s.port = get<int32_t>(r, 0);
  s.baud = get<int32_t>(r, 4);
  s.parity = get<int32_t>(r, 8);
  s.dataBits = get<int32_t>(r, 12);
  s.stopBits = get<int32_t>(r, 16);
  s.word20 = get<int32_t>(r, 20);
  s.word24 = get<int32_t>(r, 24);
  s.word28 = get<int32_t>(r, 28);
  s.float32 = get<float>(r, 32);
  s.first = get<uint8_t>(r, 36);
  s.last = get<uint8_t>(r, 37);
  return s;
}

void encodeRtu(const RtuSettings& s, void* r) {
  put(r, 0, s.port);
  put(r, 4, s.baud);
  put(r, 8, s.parity);
  put(r, 12, s.dataBits);
  put(r, 16, s.stopBits);
  put(r, 20, s.word20);
  put(r, 24, s.word24);
  put(r, 28, s.word28);
  put(r, 32, s.float32);
  put(r, 36, s.first);
  put(r, 37, s.last);
}

TcpSettings decodeTcp(const void* r) {
  TcpSettings s;
  s.port = get<int32_t>(r, 0);
  s.timeoutMs = get<int32_t>(r, 4);
  s.gatewayUnit = get<uint16_t>(r, 8);
  s.first = get<uint16_t>(r, 10);
  s.last = get<uint16_t>(r, 12);
  s.reserved = get<uint16_t>(r, 14);
  s.settingsWord = get<int32_t>(r, 16);
  s.unused = get<int32_t>(r, 20);
  const char* host = static_cast<const char*>(r) + 24;
  s.host.assign(host, strnlen(host, kTcpHostField));
  return s;
}

void encodeTcp(const TcpSettings& s, void* r) {
  put(r, 0, s.port);
  put(r, 4, s.timeoutMs);
  put(r, 8, s.gatewayUnit);
  put(r, 10, s.first);
  put(r, 12, s.last);
  put(r, 14, s.reserved);
  put(r, 16, s.settingsWord);
  put(r, 20, s.unused);
  // The field holds at most 29 characters and its terminating zero.
  char* host = static_cast<char*>(r) + 24;
  std::memset(host, 0, kTcpHostField);
  std::memcpy(host, s.host.data(), std::min(s.host.size(), kTcpHostField - 1));
}

RtuSettings sanitized(RtuSettings s) {
  if (s.dataBits != 7 && s.dataBits != 8) s.dataBits = 8;
  if (s.parity < 0 || s.parity > 2) s.parity = 0;
  if (s.stopBits != 2) s.stopBits = 1;
  if (s.baud < 300 || s.baud > 4000000) s.baud = 19200;
  s.first = std::clamp<uint8_t>(s.first, 1, 247);
  s.last = std::clamp<uint8_t>(s.last, s.first, 247);
  return s;
}

TcpSettings sanitized(TcpSettings s) {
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
