// The limit-values page's bar routines.
#include "qxm/visu/limit.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qxm::visu {

namespace {

constexpr int kHysteresis = 0xFFFF80;
constexpr int kRed = 0xFF8080, kGreen = 0x80FF80;

} // namespace

std::int16_t vlimitLevel(double value, double scale) {
  const double level = kLimitFullScale * value / scale;
  if (scale == 0 || std::isnan(level))
    return kLimitNoScale;
  // A value far above its scale (a fault current) must not wrap to the other side of the bar.
  constexpr double lo = std::numeric_limits<std::int16_t>::min(), hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::trunc(level), lo, hi));
}

LimitColours vlimitColours(bool upper, bool active) {
  constexpr int kGrey = 0x96A0C8, kOn = 0xFF0000, kOff = 0x00FF00;
  if (upper)
    return active ? LimitColours{kOn, kGrey} : LimitColours{kGrey, kOff};
  return active ? LimitColours{kGrey, kOn} : LimitColours{kOff, kGrey};
}

int vlimitSetColorRamp(int panel, int control, int colour1, int colour2, int level1, int level2) {
  ColorMapEntry map[2] = {};
  map[0].dataValue.valInt = level1;
  map[0].color = colour1;
  map[1].dataValue.valInt = level2;
  map[1].color = kHysteresis;
  return SetNumericColorRamp(panel, control, map, colour2, 2, 0);
}

void vlimitShowBar(int panel, int control, const LimitBar &bar) {
  SetCtrlAttribute(panel, control, ATTR_VISIBLE, bar.valid ? 1 : 0);
  SetCtrlAttribute(panel, control, ATTR_MIN_VALUE, bar.bipolar ? -10001 : -1);
  SetCtrlAttribute(panel, control, ATTR_MAX_VALUE, 10001);
  const LimitColours c = vlimitColours(bar.upper, bar.active);
  SetCtrlAttribute(panel, control, ATTR_BAR_FILL_COLOR, c.fill);
  SetCtrlAttribute(panel, control, ATTR_FILL_OPTION, 3); // filled from the bottom
  SetCtrlAttribute(panel, control, ATTR_FILL_COLOR, c.housing);
  SetCtrlVal(panel, control, bar.shown);
  if (bar.upper)
    vlimitSetColorRamp(panel, control, kGreen, kRed, bar.off, bar.on);
  else
    vlimitSetColorRamp(panel, control, kRed, kGreen, bar.on, bar.off);
}

void vlimitVisibleControls(void *) {}
void vfloatVisibleControls(void *) {}

int climitTableLanguage(int panel, int table) {
  char word[framework::kLanguageTextSize];
  if (!framework::cviGetLanguageString(LW(545), word, -1, 0))
    return 0;
  if (panel > 0 && table > 0) {
    constexpr int kTitles[4] = {LW(545), LW(249), LW(250), LW(635)};
    for (int column = 1; column <= 4; ++column)
      framework::cviSetColumnCharacterSet(panel, table, column);
    for (int column = 1; column <= 4; ++column)
      if (framework::cviGetLanguageString(kTitles[column - 1], word, -1, 0))
        SetTableColumnAttribute(panel, table, column, ATTR_LABEL_TEXT, word);
    SetCtrlAttribute(panel, table, ATTR_TEXT_CHARSET, framework::GetCharacterSetID());
  }
  return 1;
}

} // namespace qxm::visu
