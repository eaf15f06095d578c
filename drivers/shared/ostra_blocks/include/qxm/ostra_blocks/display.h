#pragma once
// The LED display block of an Ostra or Sorn device: mode, brightness, times, the preferred
// page, four rows of quantity codes on each of 20 user pages, the meter of row 4 and the 72
// activation bytes of the full-display and harmonics tables. 248 bytes, record, register image
// (Ostra) and parameter-buffer row alike.
#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

inline constexpr int kUserPages = 20;
inline constexpr int kVisibilityWords = 36;
struct DisplayPars {
  std::uint8_t modeFlags; // bits 0-2 mode, 3 automatic scaling, 4 back to the preferred page, 5 LEDs do not blink
  std::uint8_t bright;
  std::uint16_t refRate;  // ms
  std::int16_t utcOffset; // local time minus UTC, minutes
  std::uint8_t remainTime;
  std::uint8_t backTime;
  std::uint8_t prefIndex; // preferred user page 0-19
  std::uint8_t reserve;
  std::uint16_t line1[kUserPages], line2[kUserPages], line3[kUserPages], line4[kUserPages];
  std::uint16_t reserved[2]; // a 32-bit field at offset 170 in the image, carried unchanged
  std::uint16_t line4Meter;
  std::uint16_t visibility[kVisibilityWords]; // activation bits, used as 72 bytes
};
static_assert(sizeof(DisplayPars) == 248);
static_assert(offsetof(DisplayPars, refRate) == 2 && offsetof(DisplayPars, utcOffset) == 4);
static_assert(offsetof(DisplayPars, remainTime) == 6 && offsetof(DisplayPars, backTime) == 7);
static_assert(offsetof(DisplayPars, prefIndex) == 8 && offsetof(DisplayPars, reserve) == 9);
static_assert(offsetof(DisplayPars, line1) == 10 && offsetof(DisplayPars, line2) == 50);
static_assert(offsetof(DisplayPars, line3) == 90 && offsetof(DisplayPars, line4) == 130);
static_assert(offsetof(DisplayPars, reserved) == 170 && offsetof(DisplayPars, line4Meter) == 174);
static_assert(offsetof(DisplayPars, visibility) == 176);

// The block's delivery state (without the default matrix) and the default activation of the
// full-display table's 23 rows.
extern const DisplayPars cdisplayDefaultValues;
extern const std::uint8_t DefaultMatrix[23];

} // namespace qxm::ostra
