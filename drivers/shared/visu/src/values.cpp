// Measured values with their decimal prefix and precision, shared by the pages that show
// measured quantities.
#include "qxm/visu/visu.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>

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
// local time, the year's digits, the date format and the character set of the language.
struct StampShown {
  std::uint32_t stamp = 0;
  int local = 0, format = 0, dateFormat = 0, charset = 0;
  StampWriter writer = nullptr;
  char date[framework::kShortTextSize] = {}, time[framework::kShortTextSize] = {};
  int dateCharset = -1, timeCharset = -1;
};

// A control's text and character set as they are now.
bool readBack(int panel, int control, char (&text)[framework::kShortTextSize], int *charset) {
  text[0] = '\0';
  *charset = -1;
  return GetCtrlVal(panel, control, text) >= 0 && GetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, charset) >= 0;
}

bool stillShows(int panel, int control, const char *text, int charset) {
  char now[framework::kShortTextSize];
  int nowCharset = -1;
  return readBack(panel, control, now, &nowCharset) && nowCharset == charset && std::strcmp(now, text) == 0;
}

// Kept per panel and pair of controls; dropped whole when it grows past what open pages hold.
std::map<std::array<int, 3>, StampShown> &stampsShown() {
  static std::map<std::array<int, 3>, StampShown> shown;
  return shown;
}

} // namespace

void StampToControls(StampWriter writer, int panel, int dateControl, int timeControl, std::uint32_t stamp, int format) {
  if (!writer)
    return;
  const int local = framework::cviGetLocalTimeStamp(static_cast<int>(stamp));
  const int charset = framework::GetCharacterSetID();
  auto &all = stampsShown();
  const std::array<int, 3> place{panel, dateControl, timeControl};
  auto it = all.find(place);
  // Formatting a stamp costs far more than reading two short texts back: a stamp that would
  // give the texts the controls still show leaves them.
  if (it != all.end()) {
    const StampShown &s = it->second;
    if (s.writer == writer && s.stamp == stamp && s.local == local && s.format == format &&
        s.dateFormat == framework::DateFormatCode && s.charset == charset &&
        stillShows(panel, dateControl, s.date, s.dateCharset) && stillShows(panel, timeControl, s.time, s.timeCharset))
      return;
  }
  writer(panel, dateControl, timeControl, stamp, format);
  if (it == all.end()) {
    if (all.size() >= 4096)
      all.clear();
    it = all.emplace(place, StampShown{}).first;
  }
  StampShown &s = it->second;
  s = StampShown{stamp, local, format, framework::DateFormatCode, charset, writer, {}, {}, -1, -1};
  if (!readBack(panel, dateControl, s.date, &s.dateCharset) || !readBack(panel, timeControl, s.time, &s.timeCharset))
    all.erase(it);
}

void ValueAndStampToControl(float value, std::uint32_t stamp, int panel, int valueControl, int dateControl,
                            int timeControl, int prefixIndex, float reference, StampWriter writer, bool decimals) {
  if (decimals)
    vmeasValueToControl(panel, valueControl, value, prefixIndex, reference);
  else
    SetCtrlVal(panel, valueControl, static_cast<double>(value) / vmeasPrefixFactor(prefixIndex));
  StampToControls(writer, panel, dateControl, timeControl, stamp, 0);
}

} // namespace qxm::visu
