/*
 * Keeps a text log whose detail depends on a mode from 0 (off) to 3 (full header at each start,
 * plus data bytes in hex). reportInit picks the file and writes the start lines; the report
 * functions then build lines that end in writeLine, which appends, flushes and swaps a full file
 * for a new one. Mode, open file and byte count sit in one static state without a lock, so two
 * threads must not log at once. Folder, clock, language and size limit come from
 * reportEnvironment(), and a changed folder takes effect at the next reportInit.
 */
#include "qxm/host/report.h"

#include "qxm/sys/paths.h"
#include "qxm/sys/sysinfo.h"
#include "qxm/sys/version.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

namespace qxm::host {

namespace {

namespace fs = std::filesystem;

struct ReportState {
  int mode = kReportModeStart;
  std::FILE *file = nullptr;
  fs::path path;
  std::uint64_t size = 0;
  bool rotating = false;
};

ReportState &state() {
  static ReportState s;
  return s;
}

std::string formatLocalTime(const char *format) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  const size_t n = std::strftime(buf, sizeof buf, format, &tm);
  return std::string(buf, n);
}

// Looks in the order in which the C library ranks these variables. An empty one counts as unset:
// LC_ALL="" with LANG=de_DE.UTF-8 gives "de_DE.UTF-8" if LC_MESSAGES is not set.
std::string localeName() {
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char *value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return value;
  }
  return "C";
}

ReportEnvironment defaultEnvironment() {
  ReportEnvironment env;
  env.folder = [] {
    const auto folders = qxm::sys::dataFolders();
    return folders ? folders->program : fs::path();
  };
  env.dateText = [] { return formatLocalTime("%m-%d-%Y"); };
  env.timeText = [] { return formatLocalTime("%H:%M:%S"); };
  env.languageName = localeName;
  return env;
}

template <typename... Args> std::string format(const char *fmt, Args... args) {
  const int n = std::snprintf(nullptr, 0, fmt, args...);
  if (n <= 0)
    return std::string();
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), fmt, args...);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::vector<std::string> fullHeader() {
  ReportEnvironment &env = reportEnvironment();
  const auto os = qxm::sys::osInfo();
  const auto mem = qxm::sys::memoryInfo();
  // A minor version 0 prints nothing after the point, as the line always did.
  const std::string minor = os.minor != 0 ? std::to_string(os.minor) : std::string();
  // For major 6 and minor 8 the system line ends in "Version 06.8", for minor 0 in "Version 06.";
  // revision 7 prints as ".0007".
  return {
      "Automatic generated File",
      " ",
      format("Software: QX-Manager Version %3.2f.%04d", static_cast<double>(qxm::sys::kMainVersion),
             qxm::sys::revisionNumber()),
      "Date: " + env.dateText(),
      "Time: " + env.timeText(),
      format("%s %s  Version %02d.", os.name.c_str(), os.release.c_str(), os.major) + minor,
      "Computer: " + qxm::sys::computerName(),
      "Memory Information: ",
      format("   load on available memory       : %u percent", mem.loadPercent),
      format("   total physical system memory   : %" PRIu64 " bytes  ", mem.totalPhysical),
      format("   total system Page File memory  : %" PRIu64 " bytes  ", mem.totalPageFile),
      format("   total virtual system memory    : %" PRIu64 " bytes  ", mem.totalVirtual),
      format("   available physical system      : %" PRIu64 " bytes  ", mem.availablePhysical),
      format("   available Page File size       : %" PRIu64 " bytes  ", mem.availablePageFile),
      format("   available virtual system memory: %" PRIu64 " bytes  ", mem.availableVirtual),
      "Windows language : " + env.languageName(),
  };
}

bool openFile(const fs::path &path) {
  ReportState &s = state();
  std::error_code ec;
  // Append mode keeps earlier lines, so their bytes must count towards the rotation limit. A file
  // that does not exist yet sets ec and counts as 0.
  const auto size = fs::file_size(path, ec);
  s.file = std::fopen(path.c_str(), "a");
  if (s.file == nullptr)
    return false;
  s.path = path;
  s.size = ec ? 0 : size;
  return true;
}

void closeFile() {
  ReportState &s = state();
  if (s.file != nullptr)
    std::fclose(s.file);
  s.file = nullptr;
  s.path.clear();
  s.size = 0;
}

void writeLine(std::string_view text);

// Moves a full log to "<name>.old" (replacing the one before) and starts a new file with
// the full header, so that a log left running for days cannot fill the disk.
void rotate() {
  ReportState &s = state();
  const fs::path path = s.path;
  std::fclose(s.file);
  s.file = nullptr;
  fs::path old = path;
  old += ".old";
  std::error_code ec;
  fs::rename(path, old, ec);
  if (!openFile(path))
    return;
  // The header goes through writeLine too. Without this flag a header longer than the limit would
  // call rotate again from inside rotate.
  s.rotating = true;
  for (const auto &line : fullHeader())
    writeLine(line);
  s.rotating = false;
}

void writeLine(std::string_view text) {
  ReportState &s = state();
  if (s.file == nullptr)
    return;
  // The 1 is the line feed. With a limit of 1000 and 990 bytes written, 9 characters still fit and
  // 10 rotate. An empty file takes its first line whatever the length, as a new file would offer
  // no more room.
  if (!s.rotating && s.size > 0 && s.size + text.size() + 1 > reportEnvironment().rotateBytes) {
    rotate();
    if (s.file == nullptr)
      return;
  }
  // Write errors are ignored: the log must never stop the program.
  std::fwrite(text.data(), 1, text.size(), s.file);
  std::fputc('\n', s.file);
  std::fflush(s.file);
  s.size += text.size() + 1;
}

std::string textOf(const char *text) { return text != nullptr ? std::string(text) : std::string(); }

// Lines are made only for a log that is open: without one (none could be opened, or the host
// runs inside a test or benchmark) every transaction would format its time and data for
// nothing.
bool logOpen() {
  const ReportState &s = state();
  return s.mode != 0 && s.file != nullptr;
}

void statusLine(int status, const char *text) {
  const int mode = state().mode;
  if (status < 0 && mode >= 1)
    writeLine(format("Time: %s   Error  %d  : ", reportEnvironment().timeText().c_str(), status) + textOf(text));
  else if (status > 0 && mode >= 2)
    writeLine(format("Time: %s   Status %d  : ", reportEnvironment().timeText().c_str(), status) + textOf(text));
  else if (status == 0 && mode >= 2)
    writeLine(textOf(text));
}

template <typename Secret> void dataLine(const void *data, int length, Secret secret) {
  if (state().mode != 3 || data == nullptr)
    return;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto *bytes = static_cast<const unsigned char *>(data);
  // A negative length becomes 0 and leaves "Data :" alone. Each byte takes three characters: 0x4F
  // becomes "4F " and a masked one "** ", so the columns still show a byte's position.
  const int n = std::clamp(length, 0, kReportHexMax);
  std::string line = "Data :";
  line.reserve(line.size() + static_cast<size_t>(n) * 3);
  for (int i = 0; i < n; ++i) {
    if (secret(i)) {
      line += "** ";
      continue;
    }
    line += kDigits[bytes[i] >> 4];
    line += kDigits[bytes[i] & 0x0F];
    line += ' ';
  }
  writeLine(line);
}

} // namespace

ReportEnvironment &reportEnvironment() {
  static ReportEnvironment env = defaultEnvironment();
  return env;
}

int reportMode() { return state().mode; }
bool reportLogOpen() { return logOpen(); }

fs::path reportPath() { return state().path; }

// Returns the file descriptor, 0 for mode 0, and -1 when there is no folder or the file cannot be
// opened. A mode outside 0 to 3 keeps the current one, so such a call reopens the log at the
// present level.
int reportInit(int mode) {
  ReportState &s = state();
  closeFile();
  if (mode >= 0 && mode <= 3)
    s.mode = mode;
  if (s.mode == 0)
    return 0;
  const fs::path folder = reportEnvironment().folder();
  if (folder.empty())
    return -1;
  const fs::path path = folder / format("DebugReport%02d.Log", s.mode);
  std::error_code ec;
  // Must come before openFile, which creates the file. An existing log in mode 1 or 2 gets one
  // start line instead of the full header.
  const bool existed = fs::exists(path, ec);
  if (!openFile(path))
    return -1;
  if (!existed || s.mode == 3) {
    for (const auto &line : fullHeader())
      writeLine(line);
  } else {
    writeLine("program started: Date: " + reportEnvironment().dateText());
  }
  return fileno(s.file);
}

int reportChangeMode(int mode) {
  ReportState &s = state();
  if (mode < 0 || mode > 3)
    return -1;
  // Between two non-zero modes the open file stays: a log opened in mode 1 and switched to 3 gains
  // detail but goes on in DebugReport01.Log. A switch to or from 0 closes or opens the file.
  if (mode != 0 && s.mode != 0) {
    s.mode = mode;
    return 0;
  }
  if ((mode == 0) != (s.mode == 0)) {
    closeFile();
    reportInit(mode);
  }
  return 0;
}

void reportClose() { closeFile(); }

// Prints the bytes unmasked. Register contents belong in reportRegisterData, which can hide
// secrets.
void reportMessage(int status, const char *text, const void *data, int length) {
  if (!logOpen())
    return;
  statusLine(status, text);
  dataLine(data, length, [](int) { return false; });
}

void reportRegisterData(int status, const char *text, int deviceID, int comType, int firstRegister, const void *data,
                        int length) {
  if (!logOpen())
    return;
  statusLine(status, text);
  constexpr int kComTypeCoils = 5;
  // A register is two bytes wide, so byte / 2 finds it: with firstRegister 2020, bytes 4 and 5
  // belong to 2022. Coil data is packed bits, where this mapping means nothing, so it is not
  // masked.
  dataLine(data, length, [&](int byte) {
    return comType != kComTypeCoils && reportIsSecretRegister(deviceID, firstRegister + byte / 2);
  });
}

void reportMessageString(const char *text) {
  if (state().mode >= 1)
    writeLine(textOf(text));
}

void reportMessage3String(const char *text) {
  if (state().mode == 3)
    writeLine(textOf(text));
}

void reportErrorString(int code, const char *text) {
  if (state().mode >= 1)
    writeLine(format("Error %d: ", code) + textOf(text));
}

} // namespace qxm::host
