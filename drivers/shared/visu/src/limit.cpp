// The limit-values page's bar routines and the limit configuration page's table.
#include "qxm/visu/limit.h"

#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic/limit.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <utility>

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

namespace {

// How a bar was dressed last (all of LimitBar but the shown level), per panel and bar: each
// part of the dressing is set only when what decides it changed. Panel handles are never given out twice, so a page
// built again is dressed afresh; the record is dropped whole when it grows past what open pages hold.
struct Dress {
  bool valid, bipolar, upper, active;
  int on, off;
  bool operator==(const Dress &) const = default;
};

// The dressing the bar had (into *before, true) or false when it was not dressed yet; d is
// recorded as its dressing now.
bool dressedAs(int panel, int control, const Dress &d, Dress *before) {
  static std::map<std::pair<int, int>, Dress> dressed;
  const auto it = dressed.find({panel, control});
  if (it != dressed.end()) {
    *before = it->second;
    it->second = d;
    return true;
  }
  if (dressed.size() >= 4096)
    dressed.clear();
  dressed.emplace(std::pair{panel, control}, d);
  return false;
}

} // namespace

void vlimitShowBar(int panel, int control, const LimitBar &bar) {
  const Dress d{bar.valid, bar.bipolar, bar.upper, bar.active, bar.on, bar.off};
  Dress was{};
  const bool dressed = dressedAs(panel, control, d, &was);
  // Only the parts of the dressing that changed are set again: a state that switches leaves
  // the scale and the ramp as they are.
  if (!dressed || was.valid != d.valid)
    SetCtrlAttribute(panel, control, ATTR_VISIBLE, bar.valid ? 1 : 0);
  if (!dressed || was.bipolar != d.bipolar)
    SetCtrlAttribute(panel, control, ATTR_MIN_VALUE, bar.bipolar ? -10001 : -1);
  if (!dressed)
    SetCtrlAttribute(panel, control, ATTR_MAX_VALUE, 10001);
  if (!dressed || was.upper != d.upper || was.active != d.active) {
    const LimitColours c = vlimitColours(bar.upper, bar.active);
    SetCtrlAttribute(panel, control, ATTR_BAR_FILL_COLOR, c.fill);
    if (!dressed)
      SetCtrlAttribute(panel, control, ATTR_FILL_OPTION, 3); // filled from the bottom
    SetCtrlAttribute(panel, control, ATTR_FILL_COLOR, c.housing);
  }
  SetCtrlVal(panel, control, bar.shown);
  if (!dressed || was.upper != d.upper || was.on != d.on || was.off != d.off) {
    if (bar.upper)
      vlimitSetColorRamp(panel, control, kGreen, kRed, bar.off, bar.on);
    else
      vlimitSetColorRamp(panel, control, kRed, kGreen, bar.on, bar.off);
  }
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

void climitTableLanguage(int panel, int table, const std::function<void()> &then) {
  if (climitTableLanguage(panel, table))
    then();
}

int climitTableHelp(int event, int eventData1, int eventData2, int control, int table, int helpId) {
  if (control <= 0 || control != table)
    return 0;
  return framework::HelpEvent(event, eventData1, eventData2, helpId);
}

void climitTableFill(int panel, int table, const LimitRows &rows, const LimitQuantityName &name,
                     const LimitScale &scale) {
  SetCtrlAttribute(panel, table, ATTR_TABLE_MODE_1525, 0);
  for (int n = 0; n < rows.count; ++n) {
    const int row = n + 1;
    const int code = rows.quantity[n];
    framework::cviSetCellCharacterSet(panel, table, 1, row);
    SetTableCellVal(panel, table, MakePoint(1, row), name(code).c_str());
    int unit = 0;
    const float on = scale(rows.onValue[n], code, &unit);
    const float off = scale(rows.offValue[n], code, nullptr);
    SetTableCellVal(panel, table, MakePoint(2, row), static_cast<double>(on));
    SetTableCellVal(panel, table, MakePoint(3, row), static_cast<double>(off));
    char text[framework::kUnitTextSize] = "";
    framework::unitString(unit, text);
    SetTableCellVal(panel, table, MakePoint(4, row), text);
  }
}

void climitTableTake(int panel, int table, const std::uint16_t *quantity, float *onValue, float *offValue, int count,
                     const LimitScale &scale, const LimitUnscale &unscale) {
  const auto take = [&](int column, int n, float &threshold) {
    float shown = 0;
    if (GetTableCellVal(panel, table, MakePoint(column, n + 1), &shown) < 0)
      return;
    if (shown != scale(threshold, quantity[n], nullptr))
      threshold = unscale(shown, quantity[n]);
  };
  for (int n = 0; n < count; ++n) {
    take(2, n, onValue[n]);
    take(3, n, offValue[n]);
  }
}

void climitValueStrings(const LimitRows &rows, const float *values, int element, const LimitScale &scale, char *text,
                        std::size_t capacity) {
  if (!text)
    return;
  text[0] = '\0';
  if (!values)
    return;
  std::string out;
  for (int n = 0; n < rows.count; ++n) {
    if (element >= 0 && element != n)
      continue;
    int unit = 0;
    const float shown = logic::climitGetScaledValueAndUnitCode(scale, rows.quantity[n], values[n], &unit);
    char unitText[framework::kUnitTextSize] = "";
    framework::unitString(unit, unitText);
    if (element < 0 && n > 0)
      out += ", ";
    out += logic::climitValueText(shown, unitText);
  }
  std::snprintf(text, capacity, "%s", out.c_str());
}

} // namespace qxm::visu
