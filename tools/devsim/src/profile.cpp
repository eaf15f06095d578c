/*
 * Turns the line-based text of a device profile into a Profile: its type code, text, mode, preset
 * values, blocks, live values and write effects. loadProfileFile reads a file and passes its text
 * to parseProfile, which has parseInto split it into words line by line, pick a parser by the
 * first word, and call itself for an include. The parsers return false with a reason in `why`, and
 * parseInto puts the line number in front of it. All levels of an include fill one shared Profile,
 * which reaches the caller only once the whole text has parsed and a type line was seen.
 */
#include "profile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace devsim {

namespace {

// Addresses in one area: a valid address is 0..65535, and the end of a range (first plus count)
// may equal 65536 but not pass it.
constexpr int kSpace = 65536;

struct AreaName {
  const char *word;
  Area area;
};
// The one table behind both areaName and parseArea, so a word added here can be read and printed
// alike. Not every word here can carry an address; parseAddrArea narrows the choice.
constexpr AreaName kAreas[] = {
    {"hold", Area::Hold}, {"coil", Area::Coil}, {"input", Area::Input}, {"id", Area::Identity}, {"any", Area::Any},
};

// Takes the word only if strtod uses all of it. The isfinite test is needed because strtod also
// accepts "inf" and "nan".
bool parseDouble(const std::string &w, double &out) {
  if (w.empty())
    return false;
  char *end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // make a good number look bad.
  errno = 0;
  out = std::strtod(w.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

uint16_t lo16(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
uint16_t hi16(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// Appends the registers of one typed value list ("u16 1 2", "f32 1.5", "str 8 \"x\"", ...).
bool appendValues(const std::vector<std::string> &w, size_t at, ImageWrite &iw, std::string &why) {
  // On entry `at` is the index of the value kind; after this step it points to the first word
  // behind it.
  if (at >= w.size()) {
    why = "missing value kind";
    return false;
  }
  const std::string &kind = w[at++];
  // Bit areas have no kind word, so `kind` may already be the first value. The list loop therefore
  // steps back by one: in "coil 10 1 0 1" the values begin at word 2, while `at` is already 3.
  if (iw.area != Area::Hold) {
    // Bits: a list of 0/1 values, or "fill N V".
    if (kind == "fill") {
      long long n = 0, v = 0;
      if (at + 2 != w.size() || !parseInt(w[at], n) || !parseInt(w[at + 1], v) || n < 1 || n > kSpace) {
        why = "fill needs a count and a value";
        return false;
      }
      // With fill, anything other than 0 sets the bit; the plain list below accepts 0 and 1 only.
      iw.values.assign(static_cast<size_t>(n), v ? 1 : 0);
      return true;
    }
    for (size_t i = at - 1; i < w.size(); ++i) {
      long long v = 0;
      if (!parseInt(w[i], v) || (v != 0 && v != 1)) {
        why = "bit values are 0 or 1";
        return false;
      }
      iw.values.push_back(static_cast<uint16_t>(v));
    }
    return true;
  }
  if (kind == "str") {
    long long n = 0;
    if (at + 2 != w.size() || !parseInt(w[at], n) || n < 1 || n > 4096) {
      why = "str needs a register count and one text";
      return false;
    }
    // Two characters per register, the first in the low-order byte.
    std::string s = w[at + 1];
    // Pads a short text with zero bytes and cuts a long one to the size asked for. For example,
    // str 2 "ABC" gives the registers 0x4241 and 0x0043.
    s.resize(static_cast<size_t>(n) * 2, '\0');
    for (long long r = 0; r < n; ++r)
      iw.values.push_back(
          static_cast<uint16_t>(static_cast<uint8_t>(s[2 * r]) | (static_cast<uint8_t>(s[2 * r + 1]) << 8)));
    return true;
  }
  if (kind == "version") {
    // major.minor.build -> {build, major << 8 | minor}
    for (size_t i = at; i < w.size(); ++i) {
      // `tail` catches anything behind the build number: sscanf then returns 4 instead of 3 and
      // the word is refused, as with "1.2.3x". A good word such as 2.5.300 gives the registers 300
      // and 0x0205.
      unsigned major = 0, minor = 0, build = 0;
      char tail = 0;
      if (std::sscanf(w[i].c_str(), "%u.%u.%u%c", &major, &minor, &build, &tail) != 3 || major > 255 || minor > 255 ||
          build > 65535) {
        why = "version is major.minor.build";
        return false;
      }
      iw.values.push_back(static_cast<uint16_t>(build));
      iw.values.push_back(static_cast<uint16_t>(major << 8 | minor));
    }
    return true;
  }
  if (kind == "fill") {
    long long n = 0, v = 0;
    if (at + 2 != w.size() || !parseInt(w[at], n) || !parseInt(w[at + 1], v) || n < 1 || n > kSpace) {
      why = "fill needs a count and a value";
      return false;
    }
    iw.values.assign(static_cast<size_t>(n), static_cast<uint16_t>(v));
    return true;
  }
  if (at >= w.size()) {
    why = "no values";
    return false;
  }
  for (size_t i = at; i < w.size(); ++i) {
    // "unit" stores a 0 as a placeholder and notes its position, counted from the start of this
    // write: "u16 7 unit 9" gives the values 7, 0, 9 and the slot 1.
    if (w[i] == "unit" && kind == "u16") {
      iw.unitSlots.push_back(static_cast<int>(iw.values.size()));
      iw.values.push_back(0);
      continue;
    }
    if (kind == "u16" || kind == "i16") {
      long long v = 0;
      // u16 and i16 share one range that covers signed and unsigned notation, so -1 and 65535 both
      // end up as 0xFFFF.
      if (!parseInt(w[i], v) || v < -32768 || v > 65535) {
        why = "bad 16-bit value '" + w[i] + "'";
        return false;
      }
      iw.values.push_back(static_cast<uint16_t>(v));
    } else if (kind == "u32" || kind == "i32") {
      long long v = 0;
      // Signed and unsigned notation are both accepted here too. 70000 is 0x00011170, so the
      // registers become 0x1170 and then 0x0001.
      if (!parseInt(w[i], v) || v < INT32_MIN || v > UINT32_MAX) {
        why = "bad 32-bit value '" + w[i] + "'";
        return false;
      }
      // The lower-numbered register holds the low half.
      iw.values.push_back(lo16(static_cast<uint32_t>(v)));
      iw.values.push_back(hi16(static_cast<uint32_t>(v)));
    } else if (kind == "f32") {
      double d = 0;
      if (!parseDouble(w[i], d)) {
        why = "bad float '" + w[i] + "'";
        return false;
      }
      float f = static_cast<float>(d);
      uint32_t bits = 0;
      // Copies the bit pattern of the float rather than converting its value: 1.5 is 0x3FC00000,
      // stored as 0x0000 and then 0x3FC0.
      std::memcpy(&bits, &f, 4);
      iw.values.push_back(lo16(bits));
      iw.values.push_back(hi16(bits));
    } else {
      why = "unknown value kind '" + kind + "'";
      return false;
    }
  }
  return true;
}

bool parseLive(const std::vector<std::string> &w, Live &lv, std::string &why) {
  // live <addr> <u16|u32|f32> <sine off amp period [phase] | ramp start perSecond | clock | counter>
  long long addr = 0;
  if (w.size() < 4 || !parseInt(w[1], addr) || addr < 0 || addr >= kSpace) {
    why = "live <address> <format> <function> ...";
    return false;
  }
  lv.address = static_cast<int>(addr);
  if (w[2] == "u16")
    lv.format = LiveFormat::U16;
  else if (w[2] == "u32")
    lv.format = LiveFormat::U32;
  else if (w[2] == "f32")
    lv.format = LiveFormat::F32;
  else {
    why = "live format is u16, u32 or f32";
    return false;
  }
  // The numbers are read before the function word is looked at, because their count is part of
  // what selects the function. "live 100 f32 sine 20 5 60" gives a=20, b=5, c=60 and, without a
  // phase, d=0.
  std::vector<double> p;
  for (size_t i = 4; i < w.size(); ++i) {
    double d = 0;
    if (!parseDouble(w[i], d)) {
      why = "bad number '" + w[i] + "'";
      return false;
    }
    p.push_back(d);
  }
  if (w[3] == "sine" && (p.size() == 3 || p.size() == 4) && p[2] > 0) {
    lv.kind = LiveKind::Sine;
    lv.a = p[0], lv.b = p[1], lv.c = p[2], lv.d = p.size() == 4 ? p[3] : 0;
  } else if (w[3] == "ramp" && p.size() == 2) {
    lv.kind = LiveKind::Ramp;
    lv.a = p[0], lv.b = p[1];
  } else if (w[3] == "clock" && p.empty()) {
    lv.kind = LiveKind::Clock;
  } else if (w[3] == "counter" && p.empty()) {
    lv.kind = LiveKind::Counter;
  } else if (w[3] == "step" && p.size() == 1 && lv.format != LiveFormat::U16) {
    lv.kind = LiveKind::Step;
    lv.a = p[0];
  } else {
    why = "live function: sine off amp period [phase] | ramp start perSecond | clock | counter | step perSecond "
          "(u32, f32)";
    return false;
  }
  return true;
}

// The shared check for an area word and its address. parseArea also knows "id" and "any", which
// have no addresses in a profile, so they are refused here. `area` may already be changed when
// this fails; `addr` is set only on success.
bool parseAddrArea(const std::string &areaWord, const std::string &addrWord, Area &area, int &addr, std::string &why) {
  long long a = 0;
  if (!parseArea(areaWord, area) || (area != Area::Hold && area != Area::Coil && area != Area::Input)) {
    why = "area is hold, coil or input";
    return false;
  }
  if (!parseInt(addrWord, a) || a < 0 || a >= kSpace) {
    why = "address out of 0..65535";
    return false;
  }
  addr = static_cast<int>(a);
  return true;
}

bool parseEffect(const std::vector<std::string> &w, Effect &e, std::string &why) {
  // on <area> <addr> reset <area> <first> <count>
  // on hold <addr> address
  // on hold <addr> busy <busyReg> <busyValue> <ms>
  // on <area> <addr> restore
  // on hold <addr> setbits <reg> <mask>
  // on coil <addr> latch
  if (w.size() < 4 || !parseAddrArea(w[1], w[2], e.triggerArea, e.trigger, why)) {
    // A line that is too short never reaches parseAddrArea, so `why` is still empty and gets the
    // general form; a reason that parseAddrArea gave is kept.
    if (why.empty())
      why = "on <area> <address> <effect> ...";
    return false;
  }
  const std::string &k = w[3];
  long long n = 0, v = 0, ms = 0;
  if (k == "reset" && w.size() == 7) {
    e.kind = EffectKind::Reset;
    if (!parseAddrArea(w[4], w[5], e.targetArea, e.target, why))
      return false;
    // The range may end exactly at the last address: from 65530 a count of 6 passes and 7 is
    // refused.
    if (!parseInt(w[6], n) || n < 1 || e.target + n > kSpace) {
      why = "bad reset count";
      return false;
    }
    e.count = static_cast<int>(n);
    return true;
  }
  if (k == "address" && w.size() == 4 && e.triggerArea == Area::Hold) {
    e.kind = EffectKind::Address;
    return true;
  }
  if (k == "busy" && w.size() == 7) {
    e.kind = EffectKind::Busy;
    e.targetArea = Area::Hold;
    long long t = 0;
    if (!parseInt(w[4], t) || t < 0 || t >= kSpace || !parseInt(w[5], v) || !parseInt(w[6], ms) || ms < 0) {
      why = "busy <register> <value> <ms>";
      return false;
    }
    e.target = static_cast<int>(t);
    e.busyValue = static_cast<int>(v);
    e.busyMs = static_cast<int>(ms);
    return true;
  }
  if (k == "latch" && w.size() == 4 && e.triggerArea == Area::Coil) {
    e.kind = EffectKind::Latch;
    return true;
  }
  if (k == "restore" && w.size() == 4) {
    e.kind = EffectKind::Restore;
    return true;
  }
  if (k == "setbits" && w.size() == 6 && e.triggerArea == Area::Hold) {
    e.kind = EffectKind::SetBits;
    e.targetArea = Area::Hold;
    long long t = 0;
    if (!parseInt(w[4], t) || t < 0 || t >= kSpace || !parseInt(w[5], v) || v < 0 || v > 0xFFFF) {
      why = "setbits <register> <mask>";
      return false;
    }
    e.target = static_cast<int>(t);
    // The mask travels in busyValue, the same field that holds the register value of a busy
    // effect, so its meaning depends on `kind`.
    e.busyValue = static_cast<int>(v);
    return true;
  }
  why = "effect: reset <area> <first> <count> | address | busy <reg> <value> <ms> | restore | setbits <reg> <mask> | "
        "latch";
  return false;
}

} // namespace

const char *areaName(Area a) {
  for (const auto &n : kAreas)
    if (n.area == a)
      return n.word;
  return "?";
}

bool parseArea(const std::string &word, Area &out) {
  for (const auto &n : kAreas)
    if (word == n.word) {
      out = n.area;
      return true;
    }
  return false;
}

// Base 0 lets strtoll choose by prefix: "16" and "0x10" are both 16, but "010" is 8. The whole
// word must be used up. `out` may be overwritten even on failure. The command line options of the
// simulator go through this function too, so a change here also alters what they accept.
bool parseInt(const std::string &word, long long &out) {
  if (word.empty())
    return false;
  char *end = nullptr;
  errno = 0;
  out = std::strtoll(word.c_str(), &end, 0);
  return errno == 0 && end && *end == '\0';
}

// Quotes keep blanks and '#' inside a word, and there is no escape for a quote itself. Outside
// quotes '#' ends the line, even in the middle of a word. So text "Pump #1" # note gives the two
// words text and Pump #1.
std::vector<std::string> splitWords(const std::string &line) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false, quoted = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '"')
        quoted = false;
      else
        cur += ch;
      continue;
    }
    if (ch == '#')
      break;
    if (ch == '"') {
      // inWord is set at the opening quote so that "" still counts as a word, though an empty one.
      quoted = inWord = true;
    } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      if (inWord)
        words.push_back(cur);
      cur.clear();
      inWord = false;
    } else {
      cur += ch;
      inWord = true;
    }
  }
  if (inWord)
    words.push_back(cur);
  return words;
}

namespace {

// The top file has depth 0, so four levels of includes fit below it. The limit also ends the
// recursion when a file includes itself.
constexpr int kMaxIncludeDepth = 4;

bool readFile(const std::string &path, std::string &text) {
  std::ifstream f(path, std::ios::binary);
  if (!f)
    return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  text = ss.str();
  return true;
}

// "profiles/pump.txt" gives "profiles". A bare file name gives "." and not an empty string, since
// parseInto takes an empty folder to mean that includes are not possible.
std::string folderOf(const std::string &path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Parses text into p; `dir` is the folder of the file the text came from (empty: no file,
// no includes), depth the include nesting.
bool parseInto(const std::string &text, Profile &p, bool &haveType, const std::string &dir, int depth,
               std::string &error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    auto w = splitWords(line);
    if (w.empty())
      continue;
    // Both are fresh for each line: a branch has to set `ok` itself, and a failure that leaves no
    // reason is reported as "malformed".
    std::string why;
    bool ok = false;
    const std::string &key = w[0];
    long long v = 0;
    if (key == "type" && w.size() == 2) {
      ok = parseInt(w[1], v) && v >= 0 && v <= 65535;
      if (ok)
        p.typeCode = static_cast<int>(v), haveType = true;
      else
        why = "type is 0..65535";
    } else if (key == "text" && w.size() == 2) {
      ok = w[1].size() <= 200;
      if (ok)
        p.text = w[1];
      else
        why = "text longer than 200 bytes";
    } else if (key == "mode" && w.size() == 2 && (w[1] == "strict" || w[1] == "lenient")) {
      p.strict = w[1] == "strict";
      ok = true;
    } else if ((key == "hold" || key == "coil" || key == "input") && w.size() >= 3) {
      ImageWrite iw;
      ok = parseAddrArea(key, w[1], iw.area, iw.address, why) && appendValues(w, 2, iw, why);
      // Checked after the values are expanded, since only then is their number known: "hold 65535
      // u32 1" needs two registers and is refused, while one u16 there fits.
      if (ok && iw.address + static_cast<long long>(iw.values.size()) > kSpace) {
        ok = false;
        why = "values run past address 65535";
      }
      if (ok)
        p.image.push_back(std::move(iw));
    } else if (key == "block" && w.size() == 4) {
      Block b;
      long long n = 0;
      ok = parseAddrArea(w[1], w[2], b.area, b.first, why) && parseInt(w[3], n) && n >= 1 && b.first + n <= kSpace;
      if (ok)
        b.count = static_cast<int>(n), p.blocks.push_back(b);
      else if (why.empty())
        why = "bad block count";
    } else if (key == "live") {
      Live lv;
      ok = parseLive(w, lv, why);
      if (ok)
        p.live.push_back(lv);
    } else if (key == "on") {
      Effect e;
      ok = parseEffect(w, e, why);
      if (ok)
        p.effects.push_back(e);
    } else if (key == "include" && w.size() == 2) {
      // Another profile's lines, as if they stood here; later lines override its values.
      std::string inner;
      // A relative path starts from the folder of the including file, not from the working
      // directory, and the included file then passes its own folder on. haveType is handed down as
      // well, so the type line may stand in an included file.
      const std::string path = !w[1].empty() && w[1][0] == '/' ? w[1] : dir + "/" + w[1];
      if (dir.empty())
        why = "include needs a profile file";
      else if (depth >= kMaxIncludeDepth)
        why = "includes nested deeper than " + std::to_string(kMaxIncludeDepth);
      else if (!readFile(path, inner))
        why = "cannot open " + path;
      else if (!parseInto(inner, p, haveType, folderOf(path), depth + 1, why))
        why = w[1] + ": " + why;
      else
        ok = true;
    } else {
      why = "unknown line '" + key + "'";
    }
    if (!ok) {
      error = "line " + std::to_string(lineNo) + ": " + (why.empty() ? "malformed" : why);
      return false;
    }
  }
  return true;
}

} // namespace

bool parseProfile(const std::string &text, Profile &out, std::string &error, const std::string &dir) {
  // Parsing goes into a local Profile because parseInto stores each good line at once; after an
  // error `out` is still as the caller left it.
  Profile p;
  bool haveType = false;
  if (!parseInto(text, p, haveType, dir, 0, error))
    return false;
  if (!haveType) {
    error = "no 'type' line";
    return false;
  }
  out = std::move(p);
  return true;
}

bool loadProfileFile(const std::string &path, Profile &out, std::string &error) {
  std::string text;
  if (!readFile(path, text)) {
    error = "cannot open " + path;
    return false;
  }
  if (!parseProfile(text, out, error, folderOf(path))) {
    error = path + ": " + error;
    return false;
  }
  // The name is set last, because parseProfile replaces the whole of `out`. Folder and last
  // extension are dropped: "profiles/pump.v2.txt" becomes "pump.v2".
  auto slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = base.rfind('.');
  out.name = dot == std::string::npos ? base : base.substr(0, dot);
  return true;
}

} // namespace devsim
