#pragma once
// The text parameter file: writer, reader and value parsing of ZeilenTreiber, as a static
// library so that the plug-in, the tests, the benchmark and the fuzz target share it.
#include <qxm/abi/errors.h>
#include <qxm/abi/file.h>
#include <qxm/core/parinfo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qxm::zeilen {

// Error codes of the system that the file plug-in reports.
inline constexpr int kErrSoftware = QXM_ERR_SOFTWARE;       // missing host answer or inconsistent description
inline constexpr int kErrBadValues = QXM_ERR_BAD_PARAMETER; // a value that the format cannot carry
inline constexpr int kErrFormat = QXM_ERR_FILE_FORMAT;      // a file that is not what it should be
inline constexpr int kErrWrite = QXM_ERR_FILE_WRITE;
inline constexpr int kErrRead = QXM_ERR_FILE_READ;
inline constexpr int kErrNoFile = QXM_ERR_FILE_MISSING;
inline constexpr int kErrFileInfo = QXM_ERR_TOO_MANY_FILES;
inline constexpr int kErrMemory = QXM_ERR_NO_MEMORY;
inline constexpr int kErrVersion = QXM_ERR_VERSION;

inline constexpr int kMaxLine = 4999;         // characters of one line, line end excluded
inline constexpr int kMaxTypes = 128;         // enumeration types are 7-bit numbers
inline constexpr int kMaxParSets = 65535;     // DeviceInfo.ParSets is 16 bits
inline constexpr double kMaxVersion = 1.3401; // the newest file version this reader knows
inline constexpr size_t kMaxFileBytes = size_t(1) << 30;
inline constexpr size_t kMaxBufferBytes = size_t(1) << 28; // largest parameter buffer a file may ask for

// The host's callbacks as the plug-in reaches them: each wrapper gives the "absent" answer
// when the host left its slot empty.
class Host {
public:
  Host() = default;
  explicit Host(const DateiImports &imports);
  Host(const Host &) = delete; // words() refers to this object
  Host &operator=(const Host &) = delete;

  DeviceInfo *getDeviceInfo(int deviceId, int paramType, float version) const;
  const EnumInfo *getEnumTypes(int deviceId, int enumType, int *types, int *count) const;
  ParInfo *getParamInfo(int deviceId, int paramType, int *count, float version) const;
  const char *word(int w) const;
  int setDeviceInfo(int deviceId, int paramType, int parSets, int parameters, float version) const;
  bool hasEnumTypes() const { return imp_.GetEnumTypes != nullptr; }
  bool hasSetSizeSlots() const { return imp_.GetDeviceInfo && imp_.GetParamInfo; }
  const core::WordSource &words() const { return words_; }

private:
  DateiImports imp_{};
  core::WordSource words_;
};

// ---- texts of the format --------------------------------------------------------------

std::string dateiSetIdString(int deviceId);                // "QX600%04X"
std::string dateiSetIdName(int deviceId);                  // "VELDRA", "MELVA", ..., "DEFAULT"
std::string dateiTypeStr(unsigned typeWord, int nameWord); // keyword with "(n)" / "(n,m)"

// One enumeration type as a file records it: entry 0 is the label ("Type<t>", value 0).
struct FileEnumType {
  static constexpr int kEntries = 20;
  int count = 0;
  uint16_t values[kEntries] = {};
  std::string names[kEntries];
  bool usable[kEntries] = {}; // false for a name cut at the length limit: it never matches
};

// Keyword of a types line -> type word (count in bits 8-15); *member receives a UNION's
// selected alternative. Unknown keywords give 127; an empty keyword is the unnamed byte 12.
unsigned dateiGetElementType(std::string_view keyword, const std::vector<FileEnumType> &types, int *member);

// Compatibility of a file's type word with the owner's: equal, or a count not above the
// owner's with the same low byte or two of WORD / hex word / INT.
bool dateiCompareType(unsigned fileWord, unsigned listWord);

// ---- writer and reader ------------------------------------------------------------------

// The whole file text for a FileInfo and buffer; 0 or an error code. Asks the host for the
// descriptions and sets the owner's DeviceInfo.ParSets as the format says.
int formatFile(const FileInfo &fi, const uint8_t *buffer, float version, const Host &host, std::string &out);

// Writes the file through a temporary file and a rename: on any failure the old file stays.
int fileWriteFile(const FileInfo *fi, const uint8_t *buffer, float version, const Host &host);

// Reads a file's text against the owner's description. On success returns a buffer from
// malloc (the caller frees it with free) and updates *fi; on failure returns nullptr, sets
// *error, and leaves *fi, the owner's ParInfo and the owner's counts as they were.
uint8_t *parseFile(std::string_view text, FileInfo *fi, const Host &host, int *error);

// fileReadFile: the same for the file named in fi->FileName.
uint8_t *fileReadFile(FileInfo *fi, int *error, const Host &host);

} // namespace qxm::zeilen
