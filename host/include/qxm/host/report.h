#pragma once
// The debug report log: a plain-text record of the start-up steps, the register requests
// of the drivers, status and error codes and the raw data, for a service technician.
// "DebugReport%02d.Log" (named after the mode) lies in the program's data folder and is
// appended to across runs; past kReportRotateBytes it moves to one ".old" file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qxm::host {

// 0 nothing; 1 errors and plain text; 2 also status lines; 3 also step texts, data lines
// and the full header at every start.
inline constexpr int kReportModeStart = 3;
// A data line shows at most this many bytes.
inline constexpr int kReportHexMax = 1000;
inline constexpr std::uint64_t kReportRotateBytes = 16ull * 1024 * 1024;

// Where the log gets its folder and texts from; tests replace them.
struct ReportEnvironment {
  // The program's data folder; an empty path when there is none (nothing is written then).
  std::function<std::filesystem::path()> folder;
  std::function<std::string()> dateText;     // "12-17-2026"
  std::function<std::string()> timeText;     // "18:30:05"
  std::function<std::string()> languageName; // the desktop's language
  std::uint64_t rotateBytes = kReportRotateBytes;
};
ReportEnvironment &reportEnvironment();

// mode 0..3 replaces the current mode, -1 keeps it. Opens the log and writes the header (new
// file or mode 3) or the opening line. Returns the open file's descriptor, 0 at mode 0, -1
// when the file cannot be opened.
int reportInit(int mode);
// Between two non-zero modes only the mode changes (the open file stays); switching the
// log on or off closes the file and runs reportInit(mode). -1 for a mode outside 0..3.
int reportChangeMode(int mode);
void reportClose();
int reportMode();
// The path of the open log; empty while none is open.
std::filesystem::path reportPath();
// Whether entries are written: a log is open and the mode is not 0. A caller that composes the
// text of an entry may skip it when not.
bool reportLogOpen();

// Status < 0: an error line (mode >= 1); > 0 a status line, 0 the text alone (mode >= 2);
// then, at mode 3, the data line of `data`.
void reportMessage(int status, const char *text, const void *data, int length);
// A register request of a driver: as reportMessage, but the bytes of password and user-name
// registers of the device's family show as "**". `firstRegister` is the register as the
// driver passed it; registers are two bytes each in `data`; coils (comType 5) hold none.
void reportRegisterData(int status, const char *text, int deviceID, int comType, int firstRegister, const void *data,
                        int length);
// The caller's text as it stands (mode >= 1).
void reportMessageString(const char *text);
// A step text (mode 3).
void reportMessage3String(const char *text);
// "Error %d: %s" (mode >= 1).
void reportErrorString(int code, const char *text);

// Registers whose contents never reach the log: (family = low byte of the type code, first
// register as the drivers pass it to the register callbacks, count).
struct SecretRegisters {
  int family;
  int firstRegister;
  int count;
};
bool reportIsSecretRegister(int deviceID, int reg);

} // namespace qxm::host
