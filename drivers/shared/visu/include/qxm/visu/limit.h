#pragma once
// The limit-values page's bar routines, shared by the drivers that show the limit panel: the
// level arithmetic of a limit sample and the dressing of one bar on a panel handle.
#include <cstdint>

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

// The parts of one limit in a sample a bar shows.
struct LimitBar {
  bool valid, bipolar, upper, active;
  int on, off, shown; // levels
};
// Dresses a bar: visible when valid; scale -10001 (bipolar) or -1 up to 10001; fill and
// housing colours; the shown level; the ramp between the thresholds.
void vlimitShowBar(int panel, int control, const LimitBar &bar);

// The visible-controls members of the limit and free-values pages: nothing to adjust.
void vlimitVisibleControls(void *record);
void vfloatVisibleControls(void *record);

// The limit configuration page's table in the language: 0 when the host gives no word 545 (the
// page then leaves its table and menu as they are); else the four column titles (words 545,
// 249, 250, 635) and the character sets, when the page exists, and 1.
int climitTableLanguage(int panel, int table);

} // namespace qxm::visu
