// The configuration printout from HTML templates.
#include "qxm/host/convert.h"

#include "qxm/abi/errors.h"
#include "qxm/commonui/cursor.h"
#include "qxm/core/parinfo.h"
#include "qxm/core/words.h"
#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/menu.h"
#include "qxm/host/sprach.h"
#include "qxm/sys/encoding.h"
#include "qxm/sys/files.h"
#include "qxm/sys/paths.h"
#include "qxm/sys/shell.h"
#include "qxm/sys/sysinfo.h"
#include "qxm/ui/ui.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace fs = std::filesystem;
using namespace qxm::core;

namespace qxm::host {

namespace {

constexpr int kErrNoFile = -26;
constexpr int kErrReadFile = -25;
constexpr int kErrWriteFile = -24;
constexpr int kErrNoDriver = -30;
constexpr int kErrOpenFailed = QXM_ERR_SOFTWARE; // as the help's opener reports it

// The page opened in no browser: the user is told where it lies.
constexpr int kWordNotOpened = LW(1260);
constexpr int kWordTitle = LW(1964);
// How long the desktop's opener may take to say that it found no program for the page.
constexpr std::chrono::milliseconds kOpenSettle(1500);

// Words of the "ONL" function: bit 0 set, bit 0 clear.
constexpr int kWordOnlSet = LW(87);
constexpr int kWordOnlClear = LW(88);

ConvertHooks systemHooks() {
  ConvertHooks h;
  h.getParsFromPanel = [](int type, int addr, char *buffer) {
    return DeviceGetParsFromPanelOf(type, addr, 1, QXM_PARAM_SET, buffer, kDeviceDataVersion);
  };
  h.getParsInfo = [](int type, int addr, int *count) -> const ParInfo * {
    return DeviceGetParsInfo(type, addr, QXM_PARAM_SET, count, kDeviceDataVersion);
  };
  h.getEnumInfo = [](int type, int enumType, int *types, int *count) -> const EnumInfo * {
    return DeviceGetEnumInfo(type, enumType, types, count);
  };
  h.paramString = [](int type, int addr, int element, int sub, char *text) {
    return DeviceParamString(type, addr, element, sub, text);
  };
  h.getParSize = [](int type, int addr) { return DeviceGetParSize(type, addr, QXM_PARAM_SET, kDeviceDataVersion); };
  h.programFolder = [] { return sys::programFolder(); };
  h.outputFolder = []() -> fs::path {
    auto folders = sys::createDataFolders();
    return folders ? folders->program : fs::path();
  };
  h.now = [] { return std::time(nullptr); };
  h.dateFormat = [] { return DateFormatCode; };
  h.computerName = [] { return sys::computerName(); };
  h.osVersion = [](int *major, int *minor) {
    const sys::OsInfo os = sys::osInfo();
    *major = os.major;
    *minor = os.minor;
  };
  h.open = [](const std::string &path) {
    const sys::Status opened = sys::openWithDesktop(path, kOpenSettle);
    return opened ? 0 : kErrOpenFailed;
  };
  // The print command shows the busy cursor while it converts; the user reads the message
  // with the normal one.
  h.tell = [](const std::string &title, const std::string &text) {
    commonui::Sanduhr(0);
    MessagePopup(title.c_str(), text.c_str());
  };
  return h;
}

// ---- token scanning ----

enum class Action { Keep, Replace, ReplaceAndCut, Stop };
// What a token becomes. The text is in the code page of the language in use (language words,
// driver texts, values) unless `utf8` says it is UTF-8 already (the system's and the
// template's own texts).
struct Replacement {
  Action action = Action::Keep;
  std::string text;
  bool utf8 = false;
  bool lineBreaks = false; // the driver's "<br>" between the lines of a list stays a line break
};
Replacement keep() { return {}; }
Replacement with(std::string text) { return {Action::Replace, std::move(text)}; }
Replacement withUtf8(std::string text) { return {Action::Replace, std::move(text), true}; }
Replacement empty() { return {Action::Replace, {}}; }

// The code page of the language in use: its words, and the drivers' texts in it.
sys::CodePage languageCodePage() { return sys::codePageForCharacterSet(characterSetId(GetLanguageId())); }

// An inserted text as it goes into the page: UTF-8, and nothing in it can be read as markup or
// as a token of a later pass.
std::string pageText(const Replacement &r) {
  const std::string utf8 = r.utf8 ? r.text : sys::toUtf8(r.text, languageCodePage());
  std::string out;
  out.reserve(utf8.size());
  for (char ch : utf8) {
    switch (ch) {
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '&': out += "&amp;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    case '[': out += "&#91;"; break;
    default: out += ch;
    }
  }
  if (r.lineBreaks) {
    static constexpr std::string_view kEscapedBreak = "&lt;br&gt;";
    for (std::size_t at = out.find(kEscapedBreak); at != std::string::npos; at = out.find(kEscapedBreak, at + 4))
      out.replace(at, kEscapedBreak.size(), "<br>");
  }
  return out;
}

// Replaces every token that starts with `prefix` by what `make` gives for its inner text
// (between the brackets) and goes on right behind the inserted text. A line grows by at most
// kConvertMaxOutLine over its template line: tokens past that stay as they are.
template <class F> int scanTokens(const ConvertContext &c, std::string &line, std::string_view prefix, F &&make) {
  int replaced = 0;
  std::size_t pos = 0;
  const std::size_t limit = std::max(c.lineLimit, kConvertMaxOutLine);
  for (;;) {
    const std::size_t open = line.find(prefix, pos);
    if (open == std::string::npos)
      break;
    const std::size_t close = line.find(']', open + prefix.size());
    if (close == std::string::npos)
      break;
    const std::size_t tokenLen = close - open + 1;
    Replacement r = make(std::string_view(line).substr(open + 1, tokenLen - 2));
    if (r.action == Action::Stop)
      break;
    if (r.action != Action::Keep)
      r.text = pageText(r);
    if (r.action == Action::Keep || line.size() - tokenLen + r.text.size() > limit) {
      pos = close + 1;
      continue;
    }
    line.replace(open, tokenLen, r.text);
    pos = open + r.text.size();
    replaced = 1;
    if (r.action == Action::ReplaceAndCut) {
      // The row of a member the alternative in use does not have ends before its "<br>".
      const std::size_t br = line.find("<br>");
      if (br != std::string::npos)
        line.erase(br);
      pos = std::min(pos, line.size());
    }
  }
  return replaced;
}

// A decimal number at text[at...]; nothing when no digit stands there. Numbers too large
// for a parameter index read as INT32_MAX (outside every list).
std::optional<int> numberAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] < '0' || text[at] > '9')
    return std::nullopt;
  long long v = 0;
  for (std::size_t i = at; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    v = std::min<long long>(v * 10 + (text[i] - '0'), INT32_MAX);
  return static_cast<int>(v);
}

// The parameter number (at inner character `at`) and the sub-number behind a "_" searched
// from the 7th inner character on.
struct TokenNumbers {
  std::optional<int> n;
  std::optional<int> k;
};
TokenNumbers tokenNumbers(std::string_view inner, std::size_t at) {
  TokenNumbers t;
  t.n = numberAt(inner, at);
  if (inner.size() > 6) {
    const std::size_t us = inner.find('_', 6);
    if (us != std::string_view::npos)
      t.k = numberAt(inner, us + 1).value_or(0);
  }
  return t;
}

bool inList(const ConvertContext &c, std::optional<int> n) {
  return n && *n >= 0 && *n < static_cast<int>(c.list.size());
}

// The element a "[VAL", "[PARS" or "[NAME" token names. Nothing: the number lies outside the
// list (the token becomes empty).
struct Selection {
  int element = 0;
  bool beyond = false; // a member past the alternative in use
  bool unionMember = false;
};
// True when entry i lies in an alternative of a union that the union's selector does not
// choose: its bytes hold another alternative's value.
bool inUnusedAlternative(const ConvertContext &c, int i) {
  const int size = static_cast<int>(c.list.size());
  for (int u = 0; u < i; ++u) {
    if (!isUnion(c.list[u].TypeWord))
      continue;
    int start = u + 1;
    for (int a = 0; a < typeCount(c.list[u].TypeWord) && start < size; ++a) {
      const int end = dateiGetNextIndex(c.list, start);
      if (i >= start && i < end && a != c.list[u].NameWord)
        return true;
      start = end;
    }
  }
  return false;
}

std::optional<Selection> selectElement(const ConvertContext &c, const TokenNumbers &t) {
  if (!inList(c, t.n) || inUnusedAlternative(c, *t.n))
    return std::nullopt;
  const int n = *t.n;
  const ParInfo &entry = c.list[n];
  if (!isUnion(entry.TypeWord))
    return Selection{n, false, false};
  const int alternative = entry.NameWord;
  if (alternative >= typeCount(entry.TypeWord))
    return std::nullopt;
  int start = n + 1;
  for (int a = 0; a < alternative; ++a)
    start = dateiGetNextIndex(c.list, start);
  if (start >= static_cast<int>(c.list.size()))
    return std::nullopt;
  const int end = dateiGetNextIndex(c.list, start);
  const long long element = static_cast<long long>(start) + t.k.value_or(0);
  if (element >= end)
    return Selection{end, true, true};
  return Selection{static_cast<int>(element), false, true};
}

// The byte position and size of entry i inside the buffer; nothing when it does not fit.
std::optional<int> bufferPos(const ConvertContext &c, int i, uint16_t *typeWord, int *size) {
  uint16_t t = 0;
  const int pos = dateiGetBufferPos(c.list, i, &t);
  const int bytes = entrySize(c.list.subspan(i), t);
  if (pos < 0 || bytes < 0 || static_cast<std::size_t>(pos) + static_cast<std::size_t>(bytes) > c.buffer.size())
    return std::nullopt;
  if (typeWord)
    *typeWord = t;
  if (size)
    *size = bytes;
  return pos;
}

std::optional<unsigned> word16At(const ConvertContext &c, std::size_t pos) {
  if (pos + 2 > c.buffer.size())
    return std::nullopt;
  return static_cast<unsigned>(c.buffer[pos] | (c.buffer[pos + 1] << 8));
}

// The 16-bit value of parameter n (the first two bytes of its place).
std::optional<unsigned> value16(const ConvertContext &c, std::optional<int> n) {
  if (!inList(c, n))
    return std::nullopt;
  const int pos = dateiGetBufferPos(c.list, *n);
  return pos < 0 ? std::nullopt : word16At(c, static_cast<std::size_t>(pos));
}

std::string wordText(int n) {
  const char *w = sprachGetWord(n);
  return w ? w : "";
}

std::string timeText(const char *format) {
  const std::time_t now = convertHooks().now();
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[32];
  return std::strftime(text, sizeof text, format, &tm) ? text : "";
}

// Today's date in the format the user chose, with the four-digit year the page's reader
// cannot mistake; a format the program does not know gives the day-first form.
std::string dateText() {
  const int format = convertHooks().dateFormat();
  return timeText(format == QXM_DATE_FORMAT_YMD ? "%Y-%m-%d" : "%d.%m.%Y");
}

std::string decimal(long long v) { return std::to_string(v); }

// ---- "[FUNC_" ----

// A function that reads a parameter: the replacement from the parameter's 16-bit value and
// the inner text (some keep it), or nothing to leave the token as it is.
Replacement functionToken(const ConvertContext &c, std::string_view inner) {
  auto found = [&](std::string_view name) { return inner.find(name); };
  auto npos = std::string_view::npos;
  auto withValue = [&](std::optional<int> n, auto &&f) {
    const auto v = value16(c, n);
    return v ? f(*v) : empty();
  };
  if (found("DATE") != npos)
    return withUtf8(dateText());
  if (found("TIME") != npos)
    return withUtf8(timeText("%H:%M:%S"));
  if (auto p = found("MBU"); p != npos) {
    return withValue(numberAt(inner, p + 3), [&](unsigned v) {
      if (v == 0)
        return with("mV");
      if (v <= 5)
        return withUtf8("\xC2\xB0"
                        "C");
      return withUtf8(std::string(inner));
    });
  }
  for (std::string_view name : {std::string_view("BIT"), std::string_view("VAL")}) {
    const auto p = found(name);
    if (p == npos)
      continue;
    if (p + 3 >= inner.size())
      return keep();
    const int h = GetExpandedHex(inner[p + 3]);
    const bool bit = name == "BIT";
    return withValue(numberAt(inner, p + 5), [&](unsigned v) {
      // A 16-bit value has no bit above 15.
      const bool set = bit ? h < 16 && ((v >> h) & 1u) != 0 : (v & 0xFFu) == static_cast<unsigned>(h);
      return with(set ? "x" : "-");
    });
  }
  if (found("COMPI") != npos)
    // The system's name is UTF-8 already.
    return withUtf8(convertHooks().computerName());
  if (found("WINVER") != npos) {
    int major = 0, minor = 0;
    convertHooks().osVersion(&major, &minor);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", major, minor);
    return with(text);
  }
  if (auto p = found("ONL"); p != npos)
    return withValue(numberAt(inner, p + 3),
                     [](unsigned v) { return with(wordText((v & 1u) ? kWordOnlSet : kWordOnlClear)); });
  if (auto p = found("HIB"); p != npos)
    return withValue(numberAt(inner, p + 3), [](unsigned v) { return with(decimal((v >> 8) & 0xFFu)); });
  return keep();
}

// "[IDLA_" tokens: the language word of the name. An unknown name ends the replacement of
// these tokens in the line, as the language service does; it is named on the standard output.
int replaceWordNames(const ConvertContext &c, std::string &line) {
  return scanTokens(c, line, "[IDLA_", [](std::string_view name) {
    const int index = sprachGetIdFromName(name);
    if (index < 0) {
      std::fputs("nicht gefunden : ", stdout);
      std::fwrite(name.data(), 1, name.size(), stdout);
      std::fputs("\r\n", stdout);
      return Replacement{Action::Stop, {}};
    }
    return with(wordText(index + 1));
  });
}

// A bounded copy of a driver's text.
std::string driverText(const ConvertContext &c, int element, int subIndex) {
  std::vector<char> text(kParamTextBytes, '\0');
  convertHooks().paramString(c.type, c.fullAddr, element, subIndex, text.data());
  text.back() = '\0';
  return std::string(text.data(), strnlen(text.data(), text.size()));
}

// The token kinds that name one element: the replacement of the element.
// A driver's text (lineBreaks) may be a list whose lines it separates by "<br>".
template <class F>
int replaceElementTokens(const ConvertContext &c, std::string &line, std::string_view prefix, std::size_t at, F &&make,
                         bool lineBreaks = false) {
  return scanTokens(c, line, prefix, [&](std::string_view inner) {
    const TokenNumbers t = tokenNumbers(inner, at);
    const auto s = selectElement(c, t);
    if (!s)
      return empty();
    if (s->beyond)
      return Replacement{Action::ReplaceAndCut, {}};
    Replacement r = with(make(*s, t));
    r.lineBreaks = lineBreaks;
    return r;
  });
}

} // namespace

ConvertHooks &convertHooks() {
  static ConvertHooks hooks = systemHooks();
  return hooks;
}

void convertResetHooks() { convertHooks() = systemHooks(); }

fs::path convertTemplateName(int deviceType) {
  static constexpr std::array kFamilies = {1, 2, 3, 4, 5, 7, 8, 10};
  const int family = deviceType & 0xFF;
  if (std::find(kFamilies.begin(), kFamilies.end(), family) == kFamilies.end())
    return {};
  char name[32];
  std::snprintf(name, sizeof name, "Device_%03d.html", family);
  return fs::path(kPrintInfoFolder) / name;
}

fs::path convertOutputPath() {
  const auto &h = convertHooks();
  const fs::path folder = h.outputFolder();
  return folder.empty() ? fs::path() : folder / OUT_FILE_NAME;
}

int HasTokens(std::string_view line) { return line.find('[') != std::string_view::npos ? 1 : 0; }

int GetExpandedHex(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  const int code = static_cast<unsigned char>(c);
  return code <= 64 ? 0 : code - 55;
}

std::string GetBaseOfsString(int base, int offset) {
  static constexpr const char *kInstant[] = {
      "U",   "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",  "I1",  "I2",  "I3",  "IN",    "-",    "IB1",
      "IB2", "IB3", "P",   "P1",  "P2",  "P3",  "Q",   "Q1",  "Q2", "Q3",  "S",   "S1",  "S2",    "S3",   "F",
      "PF",  "PF1", "PF2", "PF3", "QF",  "QF1", "QF2", "QF3", "LF", "LF1", "LF2", "LF3", "Umean", "Imean"};
  // Entries 3 and 6 repeat the names before them.
  static constexpr const char *kQuality[] = {"Unb.U", "THD.U1", "THD.U2", "THD.U2", "THD.I1", "THD.I2", "THD.I2"};
  char text[32];
  switch (base) {
  case 1:
    if (offset >= 0 && offset % 2 == 0 && offset / 2 < static_cast<int>(std::size(kInstant)))
      return kInstant[offset / 2];
    return "-";
  case 2: return offset >= 0 && offset < static_cast<int>(std::size(kQuality)) ? kQuality[offset] : "-";
  case 13:
  case 14: {
    const int t = base - 12;
    // Offsets from 24 on are the timed averages; below, the plain averages numbered from 0.
    if (offset >= 24)
      std::snprintf(text, sizeof text, "AvgT%d.%d", t, (offset - 24) / 2);
    else
      std::snprintf(text, sizeof text, "Avg%d.%d", t, std::max(offset, 0) / 2);
    return text;
  }
  case 16: std::snprintf(text, sizeof text, "Ain.%d%d", offset / 4 + 1, ((offset / 2) & 1) + 1); return text;
  default: return "-";
  }
}

std::string GetBufferValue(const ConvertContext &c, int index) {
  if (!inList(c, index))
    return {};
  uint16_t t = 0;
  const auto pos = bufferPos(c, index, &t, nullptr);
  if (!pos)
    return {};
  WordSource src;
  src.word = [](int w) { return sprachGetWord(w); };
  src.enumList = [](int deviceId, int enumType, int *types, int *count) -> const EnumInfo * {
    const auto &h = convertHooks();
    *count = 0;
    return h.getEnumInfo(deviceId, enumType, types, count);
  };
  std::string text = dateiGetBufferString(c.list.subspan(index), c.type, c.buffer.data() + *pos, t, true, src);
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

std::string GetBufferDescription(const ConvertContext &c, int index, int distance) {
  if (!inList(c, index) || distance < 0)
    return {};
  const int pos = dateiGetBufferPos(c.list, index);
  const int count = std::max(typeCount(c.list[index].TypeWord), 1);
  std::string text;
  for (int i = 0; i < count && pos >= 0; ++i) {
    const std::size_t at = static_cast<std::size_t>(pos) + 2u * static_cast<std::size_t>(i);
    const auto base = word16At(c, at);
    const auto offset = word16At(c, at + 2u * static_cast<std::size_t>(distance));
    if (!base || !offset)
      break;
    if (i)
      text += ", ";
    text += GetBaseOfsString(static_cast<int>(*base), static_cast<int>(*offset));
  }
  return text;
}

int ReplaceFunctionStrings(const ConvertContext &c, std::string &line) {
  return scanTokens(c, line, "[FUNC_", [&](std::string_view inner) { return functionToken(c, inner); });
}

int ReplaceValueStrings(const ConvertContext &c, std::string &line) {
  // Without a list every number lies outside it: the tokens still become empty texts.
  const int r = replaceElementTokens(
      c, line, "[VAL", 5, [&](const Selection &s, const TokenNumbers &) { return GetBufferValue(c, s.element); });
  return c.list.empty() ? -1 : r;
}

int ReplaceDescrStrings(const ConvertContext &c, std::string &line) {
  return scanTokens(c, line, "[MEAS", [&](std::string_view inner) {
    const TokenNumbers t = tokenNumbers(inner, 5);
    if (!inList(c, t.n) || inUnusedAlternative(c, *t.n))
      return empty();
    return with(GetBufferDescription(c, *t.n, t.k.value_or(1)));
  });
}

int ReplaceParameterStrings(const ConvertContext &c, std::string &line) {
  return replaceElementTokens(
      c, line, "[PARS", 5,
      [&](const Selection &s, const TokenNumbers &t) {
        const int sub = s.unionMember ? 0 : (t.k ? *t.k - 1 : -2);
        return driverText(c, s.element, sub);
      },
      true);
}

int ReplaceNameStrings(const ConvertContext &c, std::string &line) {
  return replaceElementTokens(c, line, "[NAME", 6, [&](const Selection &s, const TokenNumbers &) {
    return wordText(c.list[s.element].NameWord);
  });
}

void convertLine(const ConvertContext &context, std::string &line) {
  if (!HasTokens(line))
    return;
  ConvertContext c = context;
  c.lineLimit = line.size() + kConvertMaxOutLine;
  replaceWordNames(c, line);
  ReplaceFunctionStrings(c, line);
  ReplaceValueStrings(c, line);
  ReplaceDescrStrings(c, line);
  ReplaceParameterStrings(c, line);
  ReplaceNameStrings(c, line);
}

namespace {

struct FileCloser {
  void operator()(std::FILE *f) const { std::fclose(f); }
};

// The next line without its line end, whatever its length (a line cut in pieces could split
// a token or a tag). False at the end of the file.
bool readLine(std::FILE *in, std::string &line) {
  line.clear();
  int ch;
  while ((ch = std::getc(in)) != EOF) {
    if (ch == '\n')
      break;
    line.push_back(static_cast<char>(ch));
  }
  if (ch == EOF && line.empty())
    return false;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

// Reports a failed conversion: the output becomes an empty file (no stale page is left),
// the error is shown with the file it concerns.
int failed(int code, const fs::path &out, const std::string &file) {
  if (!out.empty())
    sys::replaceFile(out, std::string_view());
  if (!file.empty())
    errorSaveMessage(file);
  ShowError(code);
  return code;
}

} // namespace

int ConvertFile(int deviceType, int fullAddr) {
  const ConvertHooks &h = convertHooks();
  const fs::path out = convertOutputPath();
  const fs::path name = convertTemplateName(deviceType);
  if (name.empty()) {
    char missing[32];
    std::snprintf(missing, sizeof missing, "Device_%03d.html", deviceType & 0xFF);
    return failed(kErrNoFile, out, (fs::path(kPrintInfoFolder) / missing).string());
  }
  const fs::path templatePath = h.programFolder() / name;
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(templatePath.c_str(), "rb"));
  if (!in)
    return failed(kErrNoFile, out, templatePath.string());
  if (out.empty())
    return failed(kErrWriteFile, out, OUT_FILE_NAME);
  if (!h.getParsFromPanel || !h.getParsInfo || !h.getParSize)
    return failed(kErrNoDriver, out, {});

  int count = 0;
  const ParInfo *list = h.getParsInfo(deviceType, fullAddr, &count);
  ConvertContext c;
  c.type = deviceType;
  c.fullAddr = fullAddr;
  if (list && count > 0)
    c.list = std::span<const ParInfo>(list, static_cast<std::size_t>(count));
  // The driver writes one whole set without being told the size: the larger of what its
  // description needs and the buffer drivers have always been given (kMinParBuffer).
  const int size = std::max({h.getParSize(deviceType, fullAddr), parSetSize(c.list), 0});
  std::vector<std::uint8_t> buffer(std::max<std::size_t>(static_cast<std::size_t>(size), kMinParBuffer), 0);
  const int r = h.getParsFromPanel(deviceType, fullAddr, reinterpret_cast<char *>(buffer.data()));
  if (r < 0)
    return failed(r, out, {});
  c.buffer = buffer;

  bool readError = false;
  const sys::Status written = sys::replaceFile(out, [&](std::FILE *f) {
    std::string line;
    while (readLine(in.get(), line)) {
      convertLine(c, line);
      line.push_back('\n');
      if (std::fwrite(line.data(), 1, line.size(), f) != line.size())
        return false;
    }
    readError = std::ferror(in.get()) != 0;
    return !readError;
  });
  if (readError)
    return failed(kErrReadFile, out, templatePath.string());
  if (!written)
    return failed(kErrWriteFile, {}, out.string());
  // A page that no browser shows is still there: the user is told where.
  const int opened = h.open(out.string());
  if (opened < 0)
    h.tell(wordText(kWordTitle), wordText(kWordNotOpened) + "\n" + out.string());
  return opened < 0 ? opened : 0;
}

} // namespace qxm::host
