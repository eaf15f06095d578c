// The writer: one parameter buffer -> the text of a parameter file.
#include <qxm/fileformat/zeilen.h>

#include <qxm/sys/files.h>
#include <qxm/sys/numbers.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace qxm::zeilen {

using namespace qxm::core;

namespace {

constexpr const char *kCrLf = "\r\n";

// Fields of one entry on the names and types lines (a STRUCT brings its members, a UNION
// the alternative in use), tab-separated without a leading or trailing tab.
int selectedAlternative(ParList list, int i) {
  int k = i + 1;
  for (int m = 0; m < list[i].NameWord && k < static_cast<int>(list.size()); ++m)
    k = dateiGetNextIndex(list, k);
  return k;
}

template <class Text> std::string entryFields(ParList list, int i, Text own) {
  std::string s = own(i);
  const unsigned t = list[i].TypeWord;
  if (isStruct(t)) {
    for (int m = 0, k = i + 1; m < typeCount(t) && k < static_cast<int>(list.size());
         ++m, k = dateiGetNextIndex(list, k))
      s += "\t" + entryFields(list, k, own);
  } else if (isUnion(t)) {
    const int k = selectedAlternative(list, i);
    if (k < static_cast<int>(list.size()))
      s += "\t" + entryFields(list, k, own);
  }
  return s;
}

std::string dateiNameStructStr(ParList list, int i, const WordSource &words) {
  return entryFields(
      list, i, [&](int k) { return isUnion(list[k].TypeWord) ? std::string("-") : fileName(words, list[k].NameWord); });
}

std::string dateiTypeStructStr(ParList list, int i) {
  return entryFields(list, i, [&](int k) { return dateiTypeStr(list[k].TypeWord, list[k].NameWord); });
}

// Lines of the parameter section, kept under the reader's line length: a block of the
// first set, or a further set, is cut at entry boundaries where a line would grow too long.
// The enumeration types the file must describe: those the owner counts and every type an
// entry of its list uses (a description may count fewer than its list uses; a type without
// its names could not be read back).
int typesToWrite(ParList list, int counted) {
  int types = counted;
  for (const ParInfo &e : list)
    if (isEnumTyped(e.TypeWord))
      types = std::max(types, typeCode(e.TypeWord) + 1);
  return types;
}

class SectionWriter {
public:
  SectionWriter(std::string &out, ParList list, int deviceId, const WordSource &words)
      : out_(out), list_(list), deviceId_(deviceId), words_(words) {}

  // Set 0: blocks starting at entry 0 and at each heading.
  int firstSet(const uint8_t *set) {
    const int n = static_cast<int>(list_.size());
    int pos = 0;
    for (int k = 0; k < n; k = dateiGetNextIndex(list_, k)) {
      if (k > 0 && list_[k].TypeWord == kHeadingWord && !names_.empty())
        flushBlock();
      std::string name = "\t" + dateiNameStructStr(list_, k, words_);
      std::string type = "\t" + dateiTypeStructStr(list_, k);
      std::string value =
          dateiGetBufferString(list_.subspan(k), deviceId_, set + pos, list_[k].TypeWord, false, words_) + "\t";
      pos = dateiNextParBufferIndex(list_.subspan(k), list_[k].TypeWord, pos);
      if (tooLong(name.size(), type.size(), value.size()))
        return kErrBadValues;
      if (tooLong(names_.size() + name.size(), types_.size() + type.size(), values_.size() + value.size()))
        flushBlock();
      names_ += name;
      types_ += type;
      values_ += value;
    }
    if (!names_.empty())
      flushBlock();
    return 0;
  }

  // Every further set: one values line over all entries (more when it would be too long).
  int furtherSet(const uint8_t *set) {
    const int n = static_cast<int>(list_.size());
    int pos = 0;
    std::string line;
    for (int k = 0; k < n; k = dateiGetNextIndex(list_, k)) {
      std::string value =
          dateiGetBufferString(list_.subspan(k), deviceId_, set + pos, list_[k].TypeWord, false, words_) + "\t";
      pos = dateiNextParBufferIndex(list_.subspan(k), list_[k].TypeWord, pos);
      if (value.size() + 1 > kMaxLine)
        return kErrBadValues;
      if (line.size() + value.size() + 1 > kMaxLine) {
        emit(line);
        line.clear();
      }
      line += value;
    }
    emit(line);
    return 0;
  }

private:
  static bool tooLong(size_t a, size_t b, size_t c) { return a > kMaxLine || b > kMaxLine || c + 1 > kMaxLine; }
  void emit(const std::string &valuesWithoutLeadingTab) {
    out_ += kCrLf;
    out_ += '\t';
    out_ += valuesWithoutLeadingTab;
  }
  void flushBlock() {
    out_ += kCrLf;
    out_ += names_;
    out_ += kCrLf;
    out_ += types_;
    emit(values_);
    names_.clear();
    types_.clear();
    values_.clear();
  }

  std::string &out_;
  ParList list_;
  int deviceId_;
  const WordSource &words_;
  std::string names_, types_, values_;
};

} // namespace

int formatFile(const FileInfo &fi, const uint8_t *buffer, float version, const Host &host, std::string &out) {
  out.clear();
  DeviceInfo *di = host.getDeviceInfo(fi.DeviceID, fi.ParamType, version);
  if (!di)
    return kErrMemory;
  int n = 0;
  const ParInfo *raw = host.getParamInfo(fi.DeviceID, fi.ParamType, &n, fi.Version);
  if (!raw || n < 0)
    return kErrMemory;
  const ParList list(raw, static_cast<size_t>(n));
  // Never write what cannot be read back: an inconsistent description, too many
  // enumeration types or sets, or a buffer without sets' worth of data.
  if (!parListValid(list) || di->Types > kMaxTypes)
    return kErrMemory;
  const size_t setSize = static_cast<size_t>(parSetSize(list));
  if (fi.ParSets < 0 || fi.ParSets > kMaxParSets || (fi.ParSets > 0 && setSize > 0 && !buffer))
    return kErrBadValues;
  di->ParSets = static_cast<uint16_t>(fi.ParSets);
  const int types = typesToWrite(list, di->Types);

  const WordSource &words = host.words();
  out = "Device Info";
  out += kCrLf;
  out += "\t";
  for (const std::string &label :
       {fileName(words, 411), fileName(words, 231), fileName(words, 46), std::string("Types"),
        std::string("Parameters"), fileName(words, 405), fileName(words, 76)})
    out += label + "\t";
  out += kCrLf;
  out += "\t" + dateiSetIdString(static_cast<int>(di->DeviceID)) + "\t" +
         dateiSetIdName(static_cast<int>(di->DeviceID)) + "\t" + qxm::sys::formatFixed(fi.Version, 2, 5) + "\t" +
         std::to_string(types) + "\t" + std::to_string(di->ParSets) + "\t" + std::to_string(di->ParamType) + "\t" +
         std::to_string(di->Parameters) + "\t";
  out += kCrLf;
  out += "Type Info";
  for (int t = 0; t < types; ++t) {
    int width = 2, count = 0;
    const EnumInfo *e = host.getEnumTypes(fi.DeviceID, t, &width, &count);
    std::string names = "\tType" + std::to_string(t) + "\t";
    std::string values = "\tValue" + std::to_string(t) + "\t";
    for (int k = 0; e && k < count; ++k) {
      names += fileName(words, e[k].NameWord) + "\t";
      values += std::to_string(e[k].Value) + "\t";
    }
    if (names.size() > kMaxLine || values.size() > kMaxLine)
      return kErrBadValues;
    out += kCrLf + names + kCrLf + values;
  }
  out += kCrLf;
  out += "Parameter Info : " + std::to_string(n);

  SectionWriter section(out, list, fi.DeviceID, words);
  for (int set = 0; set < fi.ParSets; ++set) {
    const uint8_t *p = buffer + set * setSize;
    int r = set == 0 ? section.firstSet(p) : section.furtherSet(p);
    if (r < 0) {
      out.clear();
      return r;
    }
  }
  return 0;
}

int fileWriteFile(const FileInfo *fi, const uint8_t *buffer, float version, const Host &host) {
  if (!fi)
    return kErrWrite;
  const std::string name(fi->FileName, strnlen(fi->FileName, sizeof fi->FileName));
  if (name.empty() || name.size() >= sizeof fi->FileName)
    return kErrWrite;
  std::string text;
  int r = formatFile(*fi, buffer, version, host, text);
  if (r < 0)
    return r;
  return qxm::sys::replaceFile(name, text) ? 0 : kErrWrite;
}

} // namespace qxm::zeilen
