#pragma once
// The configuration printout: a device family's HTML template filled with the values the
// device's driver shows in its panels, written as "Konfiguration.html" into the data folder.
//
// Tokens of a template (a token runs from "[" to the next "]"):
//   [IDLA_name]  the language word of that name
//   [FUNC_...]   DATE, TIME, MBUn, BIThxn, VALhxn, COMPI, WINVER, ONLn, HIBn (see the .cpp)
//   [VALxxn]     the display text of parameter n ("[VALxxn_k]": member k of a union's
//                alternative in use)
//   [MEASxn]     the names of the measured quantities parameter n selects ("_d": the offsets
//                lie d words behind the bases)
//   [PARSxn]     the driver's text of parameter n ("_k": its sub-index k - 1); a "<br>" in it
//                (between the lines of a list) stays a line break
//   [NAMExxn]    the language word naming parameter n
// where x is any one character and n, k, d are decimal numbers; parameter numbers are
// indexes into the driver's parameter-information list. An entry inside an alternative of a
// union that the union's selector does not choose gives empty texts.
//
// Templates are UTF-8 and the page is written in UTF-8: every inserted text is converted from
// the code page of the language in use and escaped, so that no value, name or driver text is
// read as markup or as a token (the one exception: line breaks of a driver's list).
#include <qxm/host/hook.h>
#include <qxm/abi/device.h>
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace qxm::host {

// The output's file name.
inline constexpr const char *OUT_FILE_NAME = "Konfiguration.html";
// Templates lie here below the program folder.
inline constexpr const char *kPrintInfoFolder = "Doku/PrintInfo";
// No replacement makes a line grow by more than this over its template line; tokens past it
// stay as they are. Template lines are read whole, whatever their length.
inline constexpr std::size_t kConvertMaxOutLine = 1024 * 1024;
// Bytes of the text buffer handed to a driver for a parameter's text.
inline constexpr std::size_t kParamTextBytes = 3000;
// The parameter buffer never has fewer bytes than this, whatever the driver's list says:
// drivers fill it from their panels without being told its size.
inline constexpr std::size_t kMinParBuffer = 9008;

// What the conversion needs from the device's driver, the clock and the system: initially the
// driver wrappers of device.h; tests put a fake driver in. Empty driver slots: no driver (-30).
inline std::time_t clockNow() { return std::time(nullptr); }

struct ConvertHooks {
  // Fills one parameter set of kind 0 from the panels of the device at fullAddr; negative on
  // failure.
  Hook<int(int deviceType, int fullAddr, char *buffer)> getParsFromPanel;
  Hook<const ParInfo *(int deviceType, int fullAddr, int *count)> getParsInfo;
  Hook<const EnumInfo *(int deviceType, int enumType, int *types, int *count)> getEnumInfo;
  Hook<int(int deviceType, int fullAddr, int element, int subIndex, char *text)> paramString;
  // Bytes of one parameter set of kind 0; negative when no driver answers.
  Hook<int(int deviceType, int fullAddr)> getParSize;

  Hook<std::filesystem::path()> programFolder; // where Doku/PrintInfo lies
  Hook<std::filesystem::path()> outputFolder;  // where the output goes (data folder)
  Hook<std::time_t(), &clockNow> now;          // empty: the system clock
  // The date format the user chose (QXM_DATE_FORMAT_DMY or QXM_DATE_FORMAT_YMD).
  Hook<int(), QXM_DATE_FORMAT_DMY> dateFormat;
  Hook<std::string()> computerName;
  Hook<void(int *major, int *minor)> osVersion;
  // Opens the finished page for the user; 0 or a negative code.
  Hook<int(const std::string &path)> open;
  // Tells the user something (a message with a title); used when the page could not be opened.
  Hook<void(const std::string &title, const std::string &text)> tell;
};
// The hooks in use; initially the system's (driver wrappers, program and data folder, clock,
// host name, kernel version, desktop opener).
ConvertHooks &convertHooks();
// Puts back the initial hooks.
void convertResetHooks();

// The template of a device type code (by its low byte), relative to the program folder;
// empty for a family without one.
std::filesystem::path convertTemplateName(int deviceType);
// Where the output is written.
std::filesystem::path convertOutputPath();

// The whole conversion: template + the driver's panel values -> the output file, which is then
// opened for the user. 0 on success; a page written but opened in no browser: the user is told
// the page's path and the opener's negative code is returned. Otherwise the output is an empty file, the error has been
// shown (a missing template names the file) and the code is returned: -26 no template,
// -25 the template cannot be read, -24 the output cannot be written, -30 no driver, or the
// driver's negative result.
int ConvertFile(int deviceType, int fullAddr);

// One conversion's working data: the parameter list and the filled parameter buffer.
struct ConvertContext {
  int type = 0;
  int fullAddr = 0;
  std::span<const ParInfo> list;
  std::span<const std::uint8_t> buffer;
  // The longest the line may grow to (convertLine sets it from the template line; never below
  // kConvertMaxOutLine).
  std::size_t lineLimit = 0;
};

// 1 when the line holds "[", else 0.
int HasTokens(std::string_view line);
// Each replaces every token of its kind in the line; 1 when one was replaced, else 0.
int ReplaceFunctionStrings(const ConvertContext &c, std::string &line);
// -1 without a list (its tokens still become empty).
int ReplaceValueStrings(const ConvertContext &c, std::string &line);
int ReplaceDescrStrings(const ConvertContext &c, std::string &line);
int ReplaceParameterStrings(const ConvertContext &c, std::string &line);
int ReplaceNameStrings(const ConvertContext &c, std::string &line);
// Every token of a line, in the order of a conversion ([IDLA_ first).
void convertLine(const ConvertContext &c, std::string &line);

// The display text of parameter `index` with every "," as a blank; "" when the index or its
// bytes lie outside the list or the buffer.
std::string GetBufferValue(const ConvertContext &c, int index);
// The quantity names of a "[MEAS" token, joined with ", ".
std::string GetBufferDescription(const ConvertContext &c, int index, int distance);
// The name of a measured quantity by base and offset; "-" for anything unknown.
std::string GetBaseOfsString(int base, int offset);
// A hex digit's value: 0-9 for the digits, A gives 10 (the character's code - 55) and
// so on for every character above "@", 0 for any other.
int GetExpandedHex(char c);

} // namespace qxm::host
