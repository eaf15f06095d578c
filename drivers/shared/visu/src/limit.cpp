// The limit-values page's bar routines and the limit configuration page's table.
#include "qxm/visu/limit.h"

#include <qxm/core/range.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic/limit.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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
  return static_cast<std::int16_t>(core::clampToRange(std::trunc(level), lo, hi));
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

// The parts of one bar of a sample.
struct LimitBar {
  bool valid, bipolar, upper, active;
  int on, off, shown; // levels
};

// As many bars as a mask has bits.
constexpr std::size_t kMaxBars = 32;

// The control a place of a panel showed its bar on, and the control's revision just after:
// while the revision stands the control holds exactly what it was given (any change, whoever
// made it, moves it).
struct BarHeld {
  int control = 0;
  bool known = false;
  std::uint64_t revision = 0;
};
// What a panel's bars were last given, by place in the order the page shows them. Panel
// handles are never given out twice, so a page built again starts without any.
struct BarsHeld {
  unsigned valid = 0, bipolar = 0, upper = 0, active = 0;
  std::array<std::int16_t, kMaxBars> on{}, off{}, shown{};
  std::array<BarHeld, kMaxBars> bars{};
};

bool bit(unsigned mask, std::size_t n) { return ((mask >> n) & 1U) != 0; }

BarsHeld &barsHeld(int panel) {
  static PanelKeys<BarsHeld> panels;
  return panels.entry(panel);
}

// The revision of a live control, read off the panel itself; false for none.
bool revisionOn(const qxui::Panel *p, int control, std::uint64_t *revision) {
  const qxui::Control *c = p ? p->control(control) : nullptr;
  if (!c)
    return false;
  *revision = c->revision;
  return true;
}

// Dresses a bar: while held (the control still holds was) only the parts whose inputs changed
// are set; otherwise all of them. False when a part could not be set.
bool dressBar(int panel, int control, const LimitBar &bar, const LimitBar &was, bool held) {
  bool ok = true;
  const auto set = [&](int attribute, int value) {
    ok = SetCtrlAttribute(panel, control, attribute, value) >= 0 && ok;
  };
  if (!held || was.valid != bar.valid)
    set(ATTR_VISIBLE, bar.valid ? 1 : 0);
  if (!held || was.bipolar != bar.bipolar)
    set(ATTR_MIN_VALUE, bar.bipolar ? -10001 : -1);
  if (!held)
    set(ATTR_MAX_VALUE, 10001);
  // A state that switches leaves the scale and the ramp as they are.
  if (!held || was.upper != bar.upper || was.active != bar.active) {
    const LimitColours c = vlimitColours(bar.upper, bar.active);
    set(ATTR_BAR_FILL_COLOR, c.fill);
    if (!held)
      set(ATTR_FILL_OPTION, 3); // filled from the bottom
    set(ATTR_FILL_COLOR, c.housing);
  }
  if (!held || was.shown != bar.shown)
    ok = SetCtrlVal(panel, control, bar.shown) >= 0 && ok;
  if (!held || was.upper != bar.upper || was.on != bar.on || was.off != bar.off)
    ok = (bar.upper ? vlimitSetColorRamp(panel, control, kGreen, kRed, bar.off, bar.on)
                    : vlimitSetColorRamp(panel, control, kRed, kGreen, bar.on, bar.off)) >= 0 &&
         ok;
  return ok;
}

} // namespace

void vlimitShowBars(int panel, std::span<int *const> controls, const LimitBars &bars) {
  const std::size_t count = std::min(controls.size(), kMaxBars);
  BarsHeld &held = barsHeld(panel);
  // The places whose inputs differ from those they were last given: the flags at once, the
  // levels bar by bar only when any of them moved.
  unsigned moved = (bars.valid ^ held.valid) | (bars.bipolar ^ held.bipolar) | (bars.upper ^ held.upper) |
                   (bars.active ^ held.active);
  if (!std::equal(bars.on, bars.on + count, held.on.begin()) ||
      !std::equal(bars.off, bars.off + count, held.off.begin()) ||
      !std::equal(bars.shown, bars.shown + count, held.shown.begin()))
    for (std::size_t n = 0; n < count; ++n)
      if (bars.on[n] != held.on[n] || bars.off[n] != held.off[n] || bars.shown[n] != held.shown[n])
        moved |= 1U << n;
  const qxui::Panel *p = qxui::findPanel(panel);
  for (std::size_t n = 0; n < count; ++n) {
    const int control = *controls[n];
    BarHeld &was = held.bars[n];
    std::uint64_t revision = 0;
    const bool unchanged =
        was.known && was.control == control && revisionOn(p, control, &revision) && revision == was.revision;
    if (unchanged && !bit(moved, n))
      continue;
    const LimitBar bar{bit(bars.valid, n), bit(bars.bipolar, n), bit(bars.upper, n), bit(bars.active, n),
                       bars.on[n],         bars.off[n],          bars.shown[n]};
    const LimitBar before{bit(held.valid, n), bit(held.bipolar, n), bit(held.upper, n), bit(held.active, n),
                          held.on[n],         held.off[n],          held.shown[n]};
    const bool ok = dressBar(panel, control, bar, before, unchanged);
    p = qxui::findPanel(panel);
    was.control = control;
    was.known = ok && revisionOn(p, control, &was.revision);
  }
  // What the places shown now were given; those beyond stay as they were.
  std::copy(bars.on, bars.on + count, held.on.begin());
  std::copy(bars.off, bars.off + count, held.off.begin());
  std::copy(bars.shown, bars.shown + count, held.shown.begin());
  const unsigned shown = count >= kMaxBars ? ~0U : (1U << count) - 1;
  const auto keep = [shown](unsigned was, unsigned now) { return (was & ~shown) | (now & shown); };
  held.valid = keep(held.valid, bars.valid);
  held.bipolar = keep(held.bipolar, bars.bipolar);
  held.upper = keep(held.upper, bars.upper);
  held.active = keep(held.active, bars.active);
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
  SetCtrlAttribute(panel, table, ATTR_TABLE_FILL_OPTION, 0);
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
