#pragma once
// The rules of the LED display block that the Ostra and the Sorn driver share: the defaults,
// which user pages are defined, the preferred page, the limit check, and the printout's mode
// and activation texts. Nothing here knows a device record: the driver passes what its device
// offers (the LED-blink option, which quantity codes are valid).
#include <qxm/ostra_blocks/display.h>

#include <cstdint>
#include <functional>
#include <string>

namespace qxm::display {

using ostra::DisplayPars;
using ostra::kUserPages;
using ostra::kVisibilityWords;

inline constexpr std::uint16_t kLocalTimeCode = 0x1606;

// The 72 activation bytes in image order.
std::uint8_t *displayVisibilityBytes(DisplayPars &d);
const std::uint8_t *displayVisibilityBytes(const DisplayPars &d);
// The delivery state with the default matrix.
void displaySetDefaults(DisplayPars &d);
// 1 when none of the page's four rows holds a quantity.
int displayIsPageEmpty(const DisplayPars &d, int page);
// 1 when at least one user page holds a quantity.
int displayIsPageListAvailable(const DisplayPars &d);
// The preferred page as the display page's ring names it: its number from 1, "---" while no
// user page is defined.
std::string displayPreferredPageText(const DisplayPars &d);
// The refresh interval as the display page's field shows it: in seconds with one place, then
// its unit ("0.5 s" for 500 ms).
std::string displayRefreshRateText(const DisplayPars &d);
// The UTC offset as the display page's field shows it: in hours with one place, then its unit
// ("-1.5 h" for -90 minutes).
std::string displayUtcOffsetText(const DisplayPars &d);
// Moves prefIndex to a filled page: downwards first, then upwards, else 0.
void displayFindNextIndex(DisplayPars &d);
// Brings the block into its ranges: the LED-blink bit cleared without the option; brightness,
// refresh, UTC offset, remain and back times and the preferred page clamped; row codes and the
// meter the device refuses (valid(code) false) become 0, a page holding the local time becomes
// the date-and-time page; the preferred-page flag cleared without a defined page, the
// preferred page moved to a defined one. Mode, bit 3 and the activation bytes are kept.
void displayCheckLimits(DisplayPars &d, bool ledBlinkOption, const std::function<bool(int code)> &valid);
// The check's last part, for a change of the rows that needs no more: the preferred-page flag
// cleared without a defined page, the preferred page moved to a defined one.
void displayFollowFilledPages(DisplayPars &d);

// Printout builders: mode part 0-2 (negative: all three, text emptied first) and the
// visibility words of the 72 bytes (index 0-35, negative: all, ", " between them). Both append.
void cdisplayGetModeString(int modeFlags, int part, std::string &text);
void cdisplayGetVisibilityString(const std::uint8_t *bytes, int index, std::string &text);

} // namespace qxm::display
