// "ProgramInfo.txt", versions, progress and the package check: pure routines of the update
// module.
#include "qxm/host/update.h"

#include "qxm/core/key_value.h"
#include "qxm/sys/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fs = std::filesystem;

namespace qxm::host {

namespace {

constexpr int kErrFormat = -23;

// Returns a view into the caller's bytes, so it lives no longer than they do. A '\r' is dropped at
// the back only.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Lines without their ends, each cut at the line bound.
std::vector<std::string_view> splitLines(std::string_view bytes, std::size_t maxLines) {
  std::vector<std::string_view> lines;
  while (!bytes.empty() && lines.size() < maxLines) {
    // Without a '\n' the rest is the last line. A final '\n' adds no empty line: "a\nb\n" gives
    // two, while "a\n\nb" gives three.
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line.substr(0, kProgramInfoLineMax));
  }
  return lines;
}

std::optional<int> smallNumber(std::string_view s) {
  // Nine digits keep `v` inside an int (999999999 at most). Signs and inner blanks are refused,
  // leading zeros are not.
  if (s.empty() || s.size() > 9)
    return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9')
      return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// 64 hex digits at the start of the line (as sha256sum writes them, a file name may follow).
std::string checksumOf(std::string_view line) {
  line = trim(line);
  if (line.size() < 64 || (line.size() > 64 && line[64] != ' ' && line[64] != '\t'))
    return {};
  std::string hex;
  for (char c : line.substr(0, 64)) {
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return {};
    // Lowered to match the digits sha256Hex writes.
    hex.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return hex;
}

} // namespace

void updateParseSettings(std::string_view bytes, UpdateSettings &settings) {
  // Starts from the defaults, so a key absent from the file does not keep its former value.
  settings = UpdateSettings();
  for (const core::KeyValue &entry : core::keyValueLines(bytes, 100, kProgramInfoLineMax)) {
    const std::string_view key = trim(entry.key);
    const std::string_view value = entry.value;
    // Key names are case-sensitive, and a repeated key takes the later entry. User and password
    // keep blanks around them, which may belong to them. A port that is no plain number becomes
    // 21, FTP's standard port.
    if (key == "Host")
      settings.host = trim(value);
    else if (key == "Port")
      settings.port = smallNumber(trim(value)).value_or(21);
    else if (key == "User")
      settings.user = value;
    else if (key == "Password")
      settings.password = value;
    else if (key == "PlainFtp")
      settings.plainFtp = trim(value) == "1";
    else if (key == "CaFile")
      settings.caFile = trim(value);
    else if (key == "KeyFile")
      settings.keyFile = trim(value);
  }
}

// ---- "ProgramInfo.txt" ----

std::optional<Version> parseVersion(std::string_view text) {
  text = trim(text);
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t dot = i < 2 ? text.find('.') : text.size();
    if (dot == std::string_view::npos)
      return std::nullopt;
    const auto n = smallNumber(text.substr(0, dot));
    if (!n)
      return std::nullopt;
    parts[i] = *n;
    text = i < 2 ? text.substr(dot + 1) : std::string_view();
  }
  return Version{parts[0], parts[1], parts[2]};
}

int ftpParseProgramInfo(std::string_view bytes, ProgramInfo &info) {
  info = ProgramInfo();
  // Text, version, size in MB and an optional checksum; further lines are ignored.
  const auto lines = splitLines(bytes, 4);
  if (lines.size() < 3)
    return kErrFormat;
  const auto version = parseVersion(lines[1]);
  const std::string_view sizeText = trim(lines[2]);
  const auto size = sys::parseDouble(sizeText);
  // NaN would pass the `< 0` test, hence isfinite. `info` is filled only after this check, so a
  // failure leaves it at its defaults.
  if (!version || !size || !std::isfinite(*size) || *size < 0)
    return kErrFormat;
  info.text = lines[0];
  info.version = *version;
  info.sizeMB = *size;
  // "20" allows 19.5 to 20.5 MB, "19.73" 19.725 to 19.735 MB.
  const std::size_t dot = sizeText.find('.');
  // "19.73" has 5 characters with the dot at 2, so 2 decimals and a tolerance of 0.005 MB.
  // Counting at most six keeps the tolerance from falling below half a byte.
  const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(sizeText.size() - dot - 1);
  info.sizeTolerance = 0.5 * std::pow(10.0, -std::min(decimals, 6));
  if (lines.size() > 3)
    info.sha256 = checksumOf(lines[3]);
  return 0;
}

bool versionNewer(const Version &local, const Version &remote) { return remote > local; }

int downloadPercent(std::uint64_t bytes, double sizeMB, std::uint64_t serverBytes) {
  // The announced size comes first; the server's figure serves only when none was announced.
  double whole = sizeMB > 0 ? sizeMB * 1e6 : static_cast<double>(serverBytes);
  if (!(whole > 0))
    return 0;
  // 5,000,000 bytes of 20 MB give 25. The cast cuts fractions, so 99.9 shows as 99, and the clamp
  // holds a package slightly over its announced size at 100.
  const double percent = 100.0 * static_cast<double>(bytes) / whole;
  return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

std::uint64_t packageMaxBytes(const ProgramInfo &info, std::uint64_t bound) {
  bound = std::max<std::uint64_t>(1, bound);
  // The largest size the tolerance admits: 20 MB with 0.5 gives 20,500,000 bytes. The added
  // thousandth of a byte keeps floor from losing a whole byte to binary rounding.
  const double bytes = std::floor((info.sizeMB + info.sizeTolerance) * 1e6 + 1e-3);
  // Written as a negation so that NaN also yields the bound, and a value too large for the integer
  // cast never reaches it.
  if (!(bytes < static_cast<double>(bound)))
    return bound;
  // At least one byte, so that the bound is never "none"; an empty package is refused anyway.
  return std::max<std::uint64_t>(1, static_cast<std::uint64_t>(bytes));
}

} // namespace qxm::host
