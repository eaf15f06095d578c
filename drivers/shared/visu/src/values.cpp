// Measured values with their decimal prefix and precision, shared by the pages that show
// measured quantities.
#include "qxm/visu/visu.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace qxm::visu {

double vmeasPrefixFactor(int prefixIndex) {
  static constexpr double kFactor[7] = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18};
  return prefixIndex >= 0 && prefixIndex < 7 ? kFactor[prefixIndex] : 1.0;
}

int vmeasPrecision(double scaledReference) {
  if (scaledReference >= 100.0)
    return 2;
  if (scaledReference >= 10.0)
    return 3;
  return 4; // also for a reference that is not a number
}

void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference) {
  const double factor = vmeasPrefixFactor(prefixIndex);
  SetCtrlVal(panel, control, static_cast<double>(value) / factor);
  SetCtrlAttribute(panel, control, ATTR_PRECISION, vmeasPrecision(static_cast<double>(reference) / factor));
}

namespace {

// What a date and a time control were given for a stamp, with what decided it: the stamp, its
// local time, the year's digits, the date format and the character set of the language; and the
// controls' revisions after, which move with whatever changes them since.
struct StampShown {
  std::uint32_t stamp = 0;
  int local = 0, format = 0, dateFormat = 0, charset = 0;
  StampWriter writer = nullptr;
  std::uint64_t dateRevision = 0, timeRevision = 0;
};

bool unchangedSince(int panel, int control, std::uint64_t revision) {
  std::uint64_t now = 0;
  return GetCtrlRevision(panel, control, &now) >= 0 && now == revision;
}

// Kept per panel and pair of controls, in the order the places were first met; dropped whole
// when it grows past what open pages hold. A page shows its stamps in the same order on every
// tick (forty and more on some): the place after the last one asked is looked at first, the
// index of all places only when it is another.
class StampsShown {
public:
  using Place = std::array<int, 3>;
  // The record of the place, nullptr when there is none.
  StampShown *find(const Place &place) {
    // A page asks its places in the same order every tick: after the last one the first
    // comes again.
    if (next_ >= places_.size())
      next_ = 0;
    if (next_ < places_.size() && places_[next_].place == place)
      return &places_[next_++].shown;
    const auto it = index_.find(place);
    if (it == index_.end())
      return nullptr;
    next_ = it->second + 1;
    return &places_[it->second].shown;
  }
  StampShown &add(const Place &place) {
    if (places_.size() >= 4096)
      clear();
    const std::size_t at = places_.size();
    index_.emplace(place, at);
    places_.push_back(Entry{place, {}});
    next_ = at + 1;
    return places_[at].shown;
  }
  // A record whose revisions could not be read is no record: its place holds none.
  void drop(const Place &place) {
    const auto it = index_.find(place);
    if (it == index_.end())
      return;
    places_[it->second].place = {0, -1, -1}; // no control has id -1, so the order finds it no more
    index_.erase(it);
  }

private:
  struct Entry {
    Place place;
    StampShown shown;
  };
  struct PlaceHash {
    std::size_t operator()(const Place &p) const noexcept {
      return static_cast<std::size_t>(
          static_cast<std::uint64_t>(static_cast<std::uint32_t>(p[0])) * 0x9E3779B97F4A7C15ull ^
          static_cast<std::uint64_t>(static_cast<std::uint32_t>(p[1])) << 32 ^ static_cast<std::uint32_t>(p[2]));
    }
  };
  void clear() {
    places_.clear();
    index_.clear();
    next_ = 0;
  }
  std::vector<Entry> places_;
  std::unordered_map<Place, std::size_t, PlaceHash> index_;
  std::size_t next_ = 0;
};

StampsShown &stampsShown() {
  static StampsShown shown;
  return shown;
}

} // namespace

void StampToControls(StampWriter writer, int panel, int dateControl, int timeControl, std::uint32_t stamp, int format) {
  if (!writer)
    return;
  const int local = framework::cviGetLocalTimeStamp(static_cast<int>(stamp));
  const int charset = framework::GetCharacterSetID();
  auto &all = stampsShown();
  const StampsShown::Place place{panel, dateControl, timeControl};
  // Formatting a stamp costs far more than asking whether the two controls changed: a stamp
  // that would give them the texts they were given, while nothing changed them since, leaves
  // them.
  StampShown *held = all.find(place);
  if (held) {
    const StampShown &s = *held;
    if (s.writer == writer && s.stamp == stamp && s.local == local && s.format == format &&
        s.dateFormat == framework::DateFormatCode && s.charset == charset &&
        unchangedSince(panel, dateControl, s.dateRevision) && unchangedSince(panel, timeControl, s.timeRevision))
      return;
  }
  writer(panel, dateControl, timeControl, stamp, format);
  StampShown &s = held ? *held : all.add(place);
  s = StampShown{stamp, local, format, framework::DateFormatCode, charset, writer, 0, 0};
  if (GetCtrlRevision(panel, dateControl, &s.dateRevision) < 0 ||
      GetCtrlRevision(panel, timeControl, &s.timeRevision) < 0)
    all.drop(place);
}

namespace {
// What TextToControl gave a control, and the control's revision after.
struct TextShown {
  std::string text;
  int charset = 0;
  std::uint64_t revision = 0;
};
std::unordered_map<std::uint64_t, TextShown> &textsShown() {
  static std::unordered_map<std::uint64_t, TextShown> shown;
  return shown;
}
} // namespace

int TextToControl(int panel, int control, const char *text) {
  if (!text)
    return framework::cviSetCtrlValue(panel, control, text);
  const int charset = framework::GetCharacterSetID();
  auto &all = textsShown();
  const std::uint64_t place =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(panel)) << 32 | static_cast<std::uint32_t>(control);
  auto it = all.find(place);
  // Setting the character set and the text costs several times asking for the revision; a
  // control that holds what this call would give it, unchanged since, is left.
  if (it != all.end() && it->second.charset == charset && it->second.text == text &&
      unchangedSince(panel, control, it->second.revision))
    return 0;
  const int rc = framework::cviSetCtrlValue(panel, control, text);
  if (it == all.end()) {
    if (all.size() >= 4096)
      all.clear();
    it = all.emplace(place, TextShown{}).first;
  }
  TextShown &s = it->second;
  s.text = text;
  s.charset = charset;
  // A text box adds each text to what it holds: the same text set again is a change.
  int style = 0;
  if (rc < 0 || GetCtrlRevision(panel, control, &s.revision) < 0 ||
      GetCtrlAttribute(panel, control, ATTR_CTRL_STYLE, &style) < 0 || style == CTRL_TEXT_BOX)
    all.erase(it);
  return rc;
}

void ValueAndStampToControl(float value, std::uint32_t stamp, int panel, int valueControl, int dateControl,
                            int timeControl, int prefixIndex, float reference, StampWriter writer, bool decimals) {
  if (decimals)
    vmeasValueToControl(panel, valueControl, value, prefixIndex, reference);
  else
    SetCtrlVal(panel, valueControl, static_cast<double>(value) / vmeasPrefixFactor(prefixIndex));
  StampToControls(writer, panel, dateControl, timeControl, stamp, 0);
}

void FrequencyText(char *text, std::size_t size, double hz) {
  // The digits std::to_chars gives for a precision are printf's; what it cannot write (not
  // finite, or longer than the room) goes to printf itself.
  if (std::isfinite(hz) && size >= 8) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, hz, std::chars_format::fixed, 3);
    const auto length = static_cast<std::size_t>(end - digits);
    const std::size_t pad = length < 7 ? 7 - length : 0;
    if (error == std::errc{} && pad + length < size) {
      std::memset(text, ' ', pad);
      std::memcpy(text + pad, digits, length);
      text[pad + length] = '\0';
      return;
    }
  }
  std::snprintf(text, size, "%7.3f", hz);
}

} // namespace qxm::visu
