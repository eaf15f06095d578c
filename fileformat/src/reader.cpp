// The reader: the text of a parameter file -> a new parameter buffer, checked against the
// owner's description.
//
// Nothing in the file is trusted: every count is bounded before anything is sized from it,
// values lines are read field by field in position (an empty field is a field), and the
// owner hears of the file only once all of it has been read: the FileInfo, the UNION
// selectors of the owner's list and the returned buffer change on success only. The owner's
// list keeps its counts: an entry that the file holds with a smaller count is read into the
// owner's layout, its missing elements zero.
#include <qxm/fileformat/zeilen.h>

#include <qxm/sys/files.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace qxm::zeilen {

using namespace qxm::core;

namespace {

struct Failure {
  int code;
};

// The file's lines: LF or CR LF ends a line; a longer line than the format allows is a
// damaged file, not something to cut silently.
class Lines {
public:
  explicit Lines(std::string_view text) : text_(text) {}
  std::string_view next() {
    // A text that ends with a line break has no line after it: a file cut there is short.
    if (pos_ >= text_.size())
      throw Failure{kErrRead};
    size_t end = text_.find('\n', pos_);
    std::string_view line = text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
    pos_ = end == std::string_view::npos ? text_.size() + 1 : end + 1;
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.size() > kMaxLine)
      throw Failure{kErrFormat};
    return line;
  }
  // Lines not read yet; the end of a text that ends with a line break starts none.
  size_t remaining() const {
    if (pos_ >= text_.size())
      return 0;
    size_t n = text_.back() == '\n' ? 0 : 1;
    for (size_t i = pos_; i < text_.size(); ++i)
      n += text_[i] == '\n';
    return n;
  }

private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The fields of a line: the text after each tab up to the next tab. `tabAfter` tells whether
// a tab follows the field.
struct Field {
  std::string_view text;
  bool tabAfter;
};
std::vector<Field> tabFields(std::string_view line) {
  std::vector<Field> f;
  size_t tab = line.find('\t');
  while (tab != std::string_view::npos) {
    size_t next = line.find('\t', tab + 1);
    f.push_back({line.substr(tab + 1, next == std::string_view::npos ? std::string_view::npos : next - tab - 1),
                 next != std::string_view::npos});
    tab = next;
  }
  return f;
}

// Fields of a types or values line in position: the line's leading tab is not a field.
// On a values line a tab follows every field, so the tab at its end starts no field; on a
// types line a tab separates keywords, so an empty last keyword (the unnamed byte's) counts.
std::vector<std::string_view> lineFields(std::string_view line, bool tabEndsFields) {
  const bool leadingTab = !line.empty() && line[0] == '\t';
  if (leadingTab)
    line.remove_prefix(1);
  std::vector<std::string_view> f;
  if (line.empty()) {
    if (leadingTab && !tabEndsFields)
      f.push_back(std::string_view());
    return f;
  }
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      f.push_back(line.substr(start));
      break;
    }
    f.push_back(line.substr(start, tab - start));
    start = tab + 1;
    if (start == line.size()) {
      if (!tabEndsFields)
        f.push_back(std::string_view());
      break;
    }
  }
  return f;
}

// A Device Info number: blanks, a number of 32 bits, blanks; anything else is a damaged file.
int strictDecimal(std::string_view s) {
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  size_t i = 0;
  while (i < s.size() && s[i] == ' ')
    ++i;
  size_t j = i + (i < s.size() && (s[i] == '-' || s[i] == '+'));
  if (j >= s.size() || s.size() - j > 11)
    throw Failure{kErrFormat};
  for (size_t k = j; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9')
      throw Failure{kErrFormat};
  const int64_t v = parseDecimal(s);
  if (v < INT32_MIN || v > INT32_MAX)
    throw Failure{kErrFormat};
  return static_cast<int>(v);
}

// No family wrote a file version below 1.00: a lower one is refused as a higher one is.
constexpr double kMinVersion = 1.0;

struct FileHeader {
  int deviceId = 0;
  float version = 0;
  int types = 0, parSets = 0, paramType = 0, parameters = 0;
};

FileHeader readDeviceInfo(Lines &lines) {
  lines.next();
  lines.next();
  std::vector<Field> f = tabFields(lines.next());
  if (f.size() < 7)
    throw Failure{kErrFormat};
  for (int i = 0; i < 7; ++i)
    if (!f[i].tabAfter)
      throw Failure{kErrFormat};
  FileHeader h;
  // The id string: five characters, then the device type code in hexadecimal.
  std::string_view id = f[0].text;
  if (id.size() < 6 || id.size() > 13)
    throw Failure{kErrFormat};
  uint64_t code = 0;
  for (char c : id.substr(5)) {
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                     : -1;
    if (d < 0)
      throw Failure{kErrFormat};
    code = code * 16 + static_cast<uint64_t>(d);
    if (code > 0x7FFFFFFF)
      throw Failure{kErrFormat};
  }
  h.deviceId = static_cast<int>(code);
  uint8_t v[4];
  std::string_view ver = f[2].text;
  if (ver.find_first_of("0123456789") == std::string_view::npos || ver.find('x') != std::string_view::npos)
    throw Failure{kErrFormat};
  parseSingleValue(kFloat, ver, v);
  std::memcpy(&h.version, v, 4);
  h.types = strictDecimal(f[3].text);
  h.parSets = strictDecimal(f[4].text);
  h.paramType = strictDecimal(f[5].text);
  h.parameters = strictDecimal(f[6].text);
  if (h.types < 0 || h.types > kMaxTypes || h.parSets < 0 || h.parSets > kMaxParSets)
    throw Failure{kErrFormat};
  return h;
}

std::vector<FileEnumType> readTypeInfo(Lines &lines, int types) {
  lines.next();
  std::vector<FileEnumType> area(static_cast<size_t>(types));
  for (FileEnumType &e : area) {
    int k = 0;
    for (const Field &f : tabFields(lines.next())) {
      if (k >= FileEnumType::kEntries)
        break;
      e.names[k] = std::string(f.text.substr(0, EnumFileNames::kMaxNameLen));
      e.usable[k] = f.text.size() <= EnumFileNames::kMaxNameLen;
      if (!f.text.empty() && f.tabAfter)
        ++k;
    }
    e.count = k;
    std::vector<Field> values = tabFields(lines.next());
    for (int i = 0; i < e.count; ++i)
      e.values[i] = i < static_cast<int>(values.size()) ? static_cast<uint16_t>(parseDecimal(values[i].text)) : 0;
  }
  return area;
}

// The parameter section against the owner's list.
class SectionReader {
public:
  SectionReader(ParList owner, int deviceId, const std::vector<FileEnumType> &area, const Host &host)
      : owner_(owner), work_(owner.begin(), owner.end()), deviceId_(deviceId), area_(area), host_(host) {}

  const std::vector<ParInfo> &selections() const { return work_; }

  // Set 0: blocks of names, types and values lines until the types lines cover the list.
  void firstSet(Lines &lines, uint8_t *set) {
    const int n = static_cast<int>(work_.size());
    int entry = 0;
    while (entry < n) {
      lines.next();
      std::vector<std::string_view> keywords = lineFields(lines.next(), false);
      size_t cursor = 0;
      const int first = entry;
      while (entry < n && cursor < keywords.size()) {
        // A tab at the end of a types line is no keyword unless the entry is an unnamed byte.
        if (cursor + 1 == keywords.size() && keywords[cursor].empty() &&
            !dateiCompareType(kUnnamed, owner_[entry].TypeWord))
          break;
        checkEntry(entry, keywords, cursor);
        entry = next(entry);
      }
      if (entry == first)
        throw Failure{kErrFormat};
      Cursor values{lineFields(lines.next(), true)};
      for (int k = first; k < entry; k = next(k)) {
        // The writer puts a field behind every entry: a values line that ends before an
        // entry that carries a value was cut (the file's last line, most often), and its
        // zeros would read as values the file never held.
        if (values.done()) {
          if (carriesValue(work_[k].TypeWord))
            throw Failure{kErrRead};
          continue;
        }
        parseEntry(k, values, set + offsetOf(k));
      }
    }
  }

  // Further sets: each on one values line, or continued on the next line when a line ends
  // before the list does.
  void furtherSet(Lines &lines, uint8_t *set) {
    const int n = static_cast<int>(work_.size());
    int entry = 0;
    while (entry < n) {
      Cursor values{lineFields(lines.next(), true)};
      while (entry < n && !values.done()) {
        parseEntry(entry, values, set + offsetOf(entry));
        entry = next(entry);
      }
    }
  }

  void computeOffsets() {
    const int n = static_cast<int>(owner_.size());
    offsets_.assign(static_cast<size_t>(n), 0);
    int pos = 0;
    for (int k = 0; k < n; k = dateiGetNextIndex(owner_, k)) {
      offsets_[k] = pos;
      pos = dateiNextParBufferIndex(owner_.subspan(k), owner_[k].TypeWord, pos);
    }
  }

private:
  struct Cursor {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    bool done() const { return pos >= fields.size(); }
    std::string_view take() { return fields[pos++]; }
  };

  // Entries whose field the writer leaves empty carry nothing to lose.
  static bool carriesValue(unsigned typeWord) {
    if (isEnumTyped(typeWord))
      return true;
    const int code = typeCode(typeWord);
    return code != 0 && code != kUnnamed && code != kHeading && code != kUnknown;
  }

  ParList workList() { return ParList(work_.data(), work_.size()); }
  int next(int k) { return dateiGetNextIndex(workList(), k); }
  int offsetOf(int k) const { return offsets_[k]; }
  int alternative(int i) {
    int k = i + 1;
    for (int m = 0; m < work_[i].NameWord; ++m)
      k = next(k);
    return k;
  }

  // The keywords of entry i (with its members or its alternative in use) against the owner.
  void checkEntry(int i, const std::vector<std::string_view> &kw, size_t &cursor) {
    if (cursor >= kw.size())
      throw Failure{kErrFormat};
    int member = 0;
    const unsigned fileWord = dateiGetElementType(kw[cursor++], area_, &member);
    const unsigned listWord = owner_[i].TypeWord;
    if (!dateiCompareType(fileWord, listWord))
      throw Failure{kErrFormat};
    if (isStruct(listWord)) {
      // Every member of the owner's STRUCT must be in the file, one keyword each.
      if (typeCount(fileWord) != typeCount(listWord))
        throw Failure{kErrFormat};
      for (int m = 0, k = i + 1; m < typeCount(listWord); ++m, k = next(k))
        checkEntry(k, kw, cursor);
    } else if (isUnion(listWord)) {
      if (member >= typeCount(listWord) || cursor >= kw.size())
        throw Failure{kErrFormat};
      work_[i].NameWord = static_cast<uint16_t>(member);
      checkEntry(alternative(i), kw, cursor);
    } else if (typeCount(listWord) > 0) {
      work_[i].TypeWord = withCount(listWord, typeCount(fileWord));
    }
  }

  // The value fields of entry i at out, laid out as the owner's list says.
  void parseEntry(int i, Cursor &c, uint8_t *out) {
    if (c.done())
      return;
    const unsigned t = work_[i].TypeWord;
    if (isStruct(t)) {
      c.take();
      int off = 0;
      for (int m = 0, k = i + 1; m < typeCount(t); ++m, k = next(k)) {
        parseEntry(k, c, out + off);
        off = dateiNextParBufferIndex(owner_.subspan(k), owner_[k].TypeWord, off);
      }
      // The empty field the writer puts after a STRUCT's members.
      if (!c.done() && c.fields[c.pos].empty())
        c.take();
      return;
    }
    if (isUnion(t)) {
      c.take();
      parseEntry(alternative(i), c, out);
      return;
    }
    std::string_view text = c.take();
    const int n = typeCount(t);
    if (n > 0 && !isEnumTyped(t) && typeCode(t) == kStr) {
      if (text == " ")
        return;
      for (int k = 0; k < n && k < static_cast<int>(text.size()); ++k)
        out[k] = text[k] == 0x7F ? '\n' : static_cast<uint8_t>(text[k]);
      return;
    }
    if (n > 0) {
      // Elements each followed by a comma; too few repeat the last one.
      std::vector<std::string_view> el;
      size_t start = 0;
      while (start < text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
          el.push_back(text.substr(start));
          break;
        }
        el.push_back(text.substr(start, comma - start));
        start = comma + 1;
      }
      if (el.empty())
        el.push_back(std::string_view());
      const unsigned et = t & 0xFF;
      const int step = elementSize(et);
      for (int k = 0; k < n; ++k)
        parseSingle(et, el[std::min<size_t>(static_cast<size_t>(k), el.size() - 1)], out + k * step);
      return;
    }
    parseSingle(t, text, out);
  }

  void parseSingle(unsigned t, std::string_view text, uint8_t *out) {
    if (!isEnumTyped(t)) {
      parseSingleValue(typeCode(t), text, out);
      return;
    }
    if (!host_.hasEnumTypes())
      return;
    if (IsNumeric(text)) {
      put16(out, static_cast<uint16_t>(parseDecimal(text)));
      return;
    }
    const int type = typeCode(t);
    // The file's own names first: they are the texts the file was written with.
    if (type < static_cast<int>(area_.size())) {
      const FileEnumType &e = area_[type];
      int hit = -1;
      for (int k = 0; k < e.count; ++k)
        if (e.usable[k] && e.names[k] == text)
          hit = k;
      if (hit >= 0) {
        put16(out, e.values[hit]);
        return;
      }
    }
    int types = 2, count = 0;
    const EnumInfo *list = host_.getEnumTypes(deviceId_, type, &types, &count);
    int hit = -1;
    for (int k = 0; list && k < count; ++k)
      if (fileName(host_.words(), list[k].NameWord) == text ||
          GetCompatibleWord(host_.words(), list[k].NameWord, false) == text)
        hit = k;
    if (hit >= 0)
      put16(out, list[hit].Value);
  }

  static void put16(uint8_t *p, uint16_t v) {
    p[0] = v & 0xFF;
    p[1] = static_cast<uint8_t>(v >> 8);
  }

  ParList owner_;
  std::vector<ParInfo> work_;
  std::vector<int> offsets_;
  int deviceId_;
  const std::vector<FileEnumType> &area_;
  const Host &host_;
};

// The bytes the owner gets: one set's size with every member counted again as an entry of
// its own (so never below the set's bytes; owners rely on that slack), times the sets, and
// 100 bytes more.
size_t bufferBytes(ParList list, int parSets) {
  size_t setSize = 0;
  for (int k = 0; k < static_cast<int>(list.size()); ++k)
    setSize += static_cast<size_t>(entrySize(list.subspan(k), list[k].TypeWord));
  return setSize * static_cast<size_t>(parSets) + 100;
}

} // namespace

uint8_t *parseFile(std::string_view text, FileInfo *fi, const Host &host, int *error) {
  *error = 0;
  // What the owner was told, to take it back when the file fails after it was told: its old
  // counts for the same type code, kind and page (its DeviceInfo holds no page).
  bool ownerTold = false;
  DeviceInfo before{};
  int toldId = 0, toldKind = 0;
  FileInfo caller = *fi;
  try {
    DeviceInfo *di = nullptr;
    if (caller.DeviceID >= 0) {
      di = host.getDeviceInfo(caller.DeviceID, caller.ParamType, 0.0f);
      if (caller.ParamType >= 0 && !di)
        throw Failure{kErrSoftware};
    }
    Lines lines(text);
    const FileHeader h = readDeviceInfo(lines);
    int deviceId = caller.DeviceID;
    if (deviceId < 0)
      deviceId = h.deviceId;
    else if ((deviceId & 0xFF) != (h.deviceId & 0xFF))
      throw Failure{kErrFormat};
    if (!(static_cast<double>(h.version) <= kMaxVersion && static_cast<double>(h.version) >= kMinVersion))
      throw Failure{kErrVersion};
    if (!di) {
      di = host.getDeviceInfo(h.deviceId, h.paramType, h.version);
      if (!di)
        throw Failure{kErrSoftware};
    }
    if (caller.ParamType >= 0 && caller.ParamType != (h.paramType & 0xFF))
      throw Failure{kErrFormat};
    // The enumeration names need nothing of the owner: read them before the owner hears.
    const std::vector<FileEnumType> area = readTypeInfo(lines, h.types);
    lines.next(); // "Parameter Info : n"
    // Each further set needs at least one line: a file that claims more sets than it
    // holds is truncated, whatever buffer its counts would ask for.
    if (h.parSets > 0 && lines.remaining() < static_cast<size_t>(h.parSets - 1))
      throw Failure{kErrRead};

    before = *di;
    const int r = host.setDeviceInfo(deviceId, h.paramType, h.parSets, h.parameters, h.version);
    if (r < 0)
      throw Failure{r};
    ownerTold = true;
    toldId = deviceId;
    toldKind = h.paramType;

    int n = 0;
    ParInfo *raw = host.getParamInfo(h.deviceId, h.paramType, &n, h.version);
    if (!raw || n < 0 || !host.hasSetSizeSlots())
      throw Failure{kErrSoftware};
    const ParList owner(raw, static_cast<size_t>(n));
    if (!parListValid(owner))
      throw Failure{kErrSoftware};

    const size_t bytes = bufferBytes(owner, h.parSets);
    if (bytes > kMaxBufferBytes)
      throw Failure{kErrMemory};
    std::unique_ptr<uint8_t, decltype(&std::free)> buffer(static_cast<uint8_t *>(std::calloc(bytes, 1)), &std::free);
    if (!buffer)
      throw Failure{kErrMemory};

    SectionReader section(owner, h.deviceId, area, host);
    section.computeOffsets();
    const size_t setSize = static_cast<size_t>(parSetSize(owner));
    for (int set = 0; set < h.parSets; ++set) {
      uint8_t *p = buffer.get() + set * setSize;
      if (set == 0)
        section.firstSet(lines, p);
      else
        section.furtherSet(lines, p);
    }

    // Success: now the owner's list takes the alternatives the file chose, and the
    // FileInfo the file's numbers.
    for (int k = 0; k < n; ++k)
      if (isUnion(raw[k].TypeWord))
        raw[k].NameWord = section.selections()[k].NameWord;
    fi->DeviceID = deviceId;
    fi->ParamType = h.paramType;
    fi->ParSets = h.parSets;
    fi->Version = h.version;
    return buffer.release();
  } catch (const Failure &f) {
    *error = f.code;
  } catch (const std::exception &) {
    // Allocation failures (the owner's list copied, the enumeration names) are the only ones.
    *error = kErrMemory;
  }
  if (ownerTold)
    host.setDeviceInfo(toldId, toldKind, before.ParSets, before.Parameters, caller.Version);
  *fi = caller;
  return nullptr;
}

uint8_t *fileReadFile(FileInfo *fi, int *error, const Host &host) {
  *error = 0;
  if (!fi) {
    *error = kErrRead;
    return nullptr;
  }
  const std::string name(fi->FileName, strnlen(fi->FileName, sizeof fi->FileName));
  // The owner's description first, as parseFile asks for it, so that a missing one is
  // reported before the file system is.
  if (fi->DeviceID >= 0 && fi->ParamType >= 0 && !host.getDeviceInfo(fi->DeviceID, fi->ParamType, 0.0f)) {
    *error = kErrSoftware;
    return nullptr;
  }
  switch (qxm::sys::fileState(name)) {
  case qxm::sys::FileState::Absent: *error = kErrNoFile; return nullptr;
  case qxm::sys::FileState::TooManyOpenFiles: *error = kErrFileInfo; return nullptr;
  case qxm::sys::FileState::Exists: break;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    *error = kErrRead;
    return nullptr;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) {
    *error = kErrRead;
    return nullptr;
  }
  if (static_cast<size_t>(size) > kMaxFileBytes) {
    *error = kErrMemory;
    return nullptr;
  }
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) {
    *error = kErrRead;
    return nullptr;
  }
  return parseFile(text, fi, host, error);
}

} // namespace qxm::zeilen
