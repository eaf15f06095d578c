#pragma once
// The limit-values page's bar routines, shared by the drivers that show the limit panel: the
// level arithmetic of a limit sample and the dressing of one bar on a panel handle.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace qxm::visu {

// Levels are 1/10000 of a quantity's scale in a signed 16-bit word.
inline constexpr int kLimitFullScale = 10000;
// The level of a limit whose quantity gives no scale.
inline constexpr int kLimitNoScale = 5000;

// 10000 x value / scale truncated toward zero and held to the signed 16-bit range; a scale of
// 0 or a quotient that is not a number gives 5000.
std::int16_t vlimitLevel(double value, double scale);

// The colours of a bar by kind (OFF <= ON is an upper limit) and state.
struct LimitColours {
  int fill;
  int housing;
};
LimitColours vlimitColours(bool upper, bool active);

// A two-entry ramp without interpolation: up to level1 colour1, up to level2 0xFFFF80, above
// colour2. The result of SetNumericColorRamp.
int vlimitSetColorRamp(int panel, int control, int colour1, int colour2, int level1, int level2);

// The bars of a limit sample: bit i of each mask and entry i of each level array are bar i's.
struct LimitBars {
  unsigned valid, bipolar, upper, active;
  const std::int16_t *on, *off, *shown;
};
// Shows bar i of the sample on the control *controls[i] of the panel: visible when valid;
// scale -10001 (bipolar) or -1 up to 10001; filled from the bottom in the colours of its kind
// and state; the shown level; the ramp between the thresholds. What each bar was given is kept
// with its control's revision after: a bar given the same again while its control is unchanged
// is left, one whose control changed since (by whoever) is dressed whole, otherwise only the
// parts whose inputs changed are set. Bars are kept by their place in controls, so a page shows
// its bars in the same order each time. At most 32 bars; the sample's arrays hold a level each.
void vlimitShowBars(int panel, std::span<int *const> controls, const LimitBars &bars);

// The visible-controls members of the limit and free-values pages: nothing to adjust.
void vlimitVisibleControls(void *record);
void vfloatVisibleControls(void *record);

// The limit configuration page's table in the language: 0 when the host gives no word 545 (the
// page then leaves its table and menu as they are); else the four column titles (words 545,
// 249, 250, 635) and the character sets, when the page exists, and 1.
int climitTableLanguage(int panel, int table);
// The same, and when the host gave the words, then() (the page builds its menu and fills its
// table again in the new language).
void climitTableLanguage(int panel, int table, const std::function<void()> &then);
// The help event of the limit table (helpId), 0 for every other control.
int climitTableHelp(int event, int eventData1, int eventData2, int control, int table, int helpId);

// The limits a configuration page's table shows, as the driver's block holds them: each
// limit's quantity and its on and off thresholds (primary values in the quantity's base unit).
struct LimitRows {
  const std::uint16_t *quantity;
  const float *onValue;
  const float *offValue;
  int count;
};
// A threshold as shown and its prefixed unit code (unit may be null), and back from a shown value.
using LimitScale = std::function<float(float value, int code, int *unit)>;
using LimitUnscale = std::function<float(float shown, int code)>;
using LimitQuantityName = std::function<std::string(int code)>;

// Fills the table, a row a limit: the quantity's name, the thresholds as shown, the unit.
void climitTableFill(int panel, int table, const LimitRows &rows, const LimitQuantityName &name,
                     const LimitScale &scale);
// Takes the thresholds back from the table. A cell that cannot be read leaves its threshold as
// it was, and so does a cell that still shows the threshold as the block holds it: shown with a
// prefix and multiplied back, a value need not come back to the same float (-500 W as
// -0.0005 MW), and a save with nothing edited would move the device's threshold.
void climitTableTake(int panel, int table, const std::uint16_t *quantity, float *onValue, float *offValue, int count,
                     const LimitScale &scale, const LimitUnscale &unscale);
// The printout text of one threshold column (values: the limits' on or off thresholds): the
// element's value as shown with its unit, or for element -1 every limit's, ", " apart; at most
// capacity - 1 characters. Nothing for a null text; the empty text for null values.
void climitValueStrings(const LimitRows &rows, const float *values, int element, const LimitScale &scale, char *text,
                        std::size_t capacity);

} // namespace qxm::visu
