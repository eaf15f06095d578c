#include "settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace qxmbus {

namespace {

// Natural order, so that ttyS2 comes before ttyS10.
bool naturalLess(const std::string &a, const std::string &b) {
  auto split = [](const std::string &s) {
    size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])))
      --i;
    long n = i < s.size() ? std::strtol(s.c_str() + i, nullptr, 10) : -1;
    return std::make_pair(s.substr(0, i), n);
  };
  return split(a) < split(b);
}

} // namespace

Rs232Settings defaultRtu() {
  Rs232Settings s{};
  s.Port = 1;
  s.BaudRate = 19200;
  s.Parity = 0;
  s.DataBits = 8;
  s.StopBits = 1;
  s.Word24 = 63;
  s.Word28 = 1;
  s.FirstAddr = 1;
  s.LastAddr = 32;
  return s;
}

TcpSettings defaultTcp() {
  TcpSettings s{};
  s.Port = 502;
  s.TimeoutMs = 1000;
  s.FirstUnit = 1;
  s.LastUnit = 32;
  (void)setHost(s, "127.0.0.1");
  return s;
}

std::string hostOf(const TcpSettings &s) { return std::string(s.Host, strnlen(s.Host, kTcpHostField)); }

bool setHost(TcpSettings &s, const std::string &host) {
  // The field needs no terminator when the name fills it: a shortened name would be
  // another host, so a longer one is refused and the record keeps what it had.
  if (host.size() > kTcpHostField)
    return false;
  std::memset(s.Host, 0, kTcpHostField);
  std::memcpy(s.Host, host.data(), host.size());
  return true;
}

Rs232Settings sanitized(Rs232Settings s) {
  if (s.DataBits != 7 && s.DataBits != 8)
    s.DataBits = 8;
  if (s.Parity < 0 || s.Parity > 2)
    s.Parity = 0;
  if (s.StopBits != 2)
    s.StopBits = 1;
  if (s.BaudRate < 300 || s.BaudRate > 4000000)
    s.BaudRate = 19200;
  const int first = std::clamp<int>(s.FirstAddr, 1, 247);
  s.FirstAddr = static_cast<uint8_t>(first);
  s.LastAddr = static_cast<uint8_t>(std::clamp<int>(s.LastAddr, first, 247));
  return s;
}

TcpSettings sanitized(TcpSettings s) {
  if (s.Port < 1 || s.Port > 65535)
    s.Port = 502;
  if (s.TimeoutMs <= 0)
    s.TimeoutMs = 1000;
  s.TimeoutMs = std::clamp<int32_t>(s.TimeoutMs, 20, 60000);
  const int first = std::clamp<int>(s.FirstUnit, 1, 247);
  s.FirstUnit = static_cast<uint16_t>(first);
  s.LastUnit = static_cast<uint16_t>(std::clamp<int>(s.LastUnit, first, 247));
  (void)setHost(s, hostOf(s)); // clears what follows a terminator within the field
  return s;
}

std::vector<std::string> serialPorts(const std::string &devRoot) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  auto addSorted = [&](const fs::path &dir, const std::string &prefix) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(dir, ec)) {
      std::string name = e.path().filename().string();
      if (prefix.empty() || name.rfind(prefix, 0) == 0)
        found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end(), naturalLess);
    out.insert(out.end(), found.begin(), found.end());
  };
  addSorted(fs::path(devRoot) / "serial" / "by-id", "");
  for (const char *p : {"ttyUSB", "ttyACM", "ttyS"})
    addSorted(devRoot, p);
  return out;
}

std::string serialPortPath(int portWord, const std::string &devRoot) {
  if (const char *env = std::getenv("QXM_SERIAL_PORT"); env && *env)
    return env;
  if (portWord < 1)
    return {};
  auto ports = serialPorts(devRoot);
  return static_cast<size_t>(portWord) <= ports.size() ? ports[static_cast<size_t>(portWord) - 1] : std::string();
}

} // namespace qxmbus
