// The LED display block's rules: defaults, defined pages, the preferred page, the limit check
// and the printout's mode and activation texts.
#include "qxm/display/block.h"
#include "qxm/display/tables.h"

#include <qxm/core/number_text.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qxm::display {

namespace {

constexpr std::uint8_t kModeMask = 0x07;
constexpr std::uint8_t kBitAutoScale = 1u << 3;
constexpr std::uint8_t kBitBackToPreferred = 1u << 4;
constexpr std::uint8_t kBitLedNoBlink = 1u << 5;
constexpr std::uint16_t kClockPage[4] = {0xFA02, 0xFA03, 0xFA01, 0xFA00};

std::uint16_t *row(DisplayPars &d, int line) {
  std::uint16_t *rows[4] = {d.line1, d.line2, d.line3, d.line4};
  return rows[line];
}
const std::uint16_t *row(const DisplayPars &d, int line) { return row(const_cast<DisplayPars &>(d), line); }

} // namespace

std::uint8_t *displayVisibilityBytes(DisplayPars &d) { return reinterpret_cast<std::uint8_t *>(d.visibility); }
const std::uint8_t *displayVisibilityBytes(const DisplayPars &d) {
  return reinterpret_cast<const std::uint8_t *>(d.visibility);
}

void displaySetDefaults(DisplayPars &d) {
  d = ostra::cdisplayDefaultValues;
  std::memcpy(displayVisibilityBytes(d), ostra::DefaultMatrix, sizeof ostra::DefaultMatrix);
}

int displayIsPageEmpty(const DisplayPars &d, int page) {
  for (int line = 0; line < 4; ++line)
    if (row(d, line)[page] != 0)
      return 0;
  return 1;
}

int displayIsPageListAvailable(const DisplayPars &d) {
  for (int page = 0; page < kUserPages; ++page)
    if (!displayIsPageEmpty(d, page))
      return 1;
  return 0;
}

void displayFindNextIndex(DisplayPars &d) {
  const int from = std::min<int>(d.prefIndex, kUserPages - 1);
  for (int page = from; page >= 0; --page)
    if (!displayIsPageEmpty(d, page)) {
      d.prefIndex = static_cast<std::uint8_t>(page);
      return;
    }
  for (int page = from; page < kUserPages; ++page)
    if (!displayIsPageEmpty(d, page)) {
      d.prefIndex = static_cast<std::uint8_t>(page);
      return;
    }
  d.prefIndex = 0;
}

void displayCheckLimits(DisplayPars &d, bool ledBlinkOption, const std::function<bool(int code)> &valid) {
  if (!ledBlinkOption)
    d.modeFlags &= static_cast<std::uint8_t>(~kBitLedNoBlink);

  d.bright = std::min<std::uint8_t>(d.bright, 12);
  d.refRate = std::clamp<std::uint16_t>(d.refRate, 200, 5000);
  d.utcOffset = std::clamp<std::int16_t>(d.utcOffset, -840, 840);
  d.remainTime = std::clamp<std::uint8_t>(d.remainTime, 2, 10);
  d.backTime = std::max<std::uint8_t>(d.backTime, 10);
  d.prefIndex = std::min<std::uint8_t>(d.prefIndex, kUserPages - 1);

  for (int page = 0; page < kUserPages; ++page) {
    bool localTime = false;
    for (int line = 0; line < 4; ++line) {
      std::uint16_t &code = row(d, line)[page];
      if (!valid(code))
        code = 0;
      localTime = localTime || code == kLocalTimeCode;
    }
    if (localTime)
      for (int line = 0; line < 4; ++line)
        row(d, line)[page] = kClockPage[line];
  }
  if (!valid(d.line4Meter))
    d.line4Meter = 0;
  displayFollowFilledPages(d);
}

void displayFollowFilledPages(DisplayPars &d) {
  if (!displayIsPageListAvailable(d))
    d.modeFlags &= static_cast<std::uint8_t>(~kBitBackToPreferred);
  if (displayIsPageEmpty(d, d.prefIndex))
    displayFindNextIndex(d);
}

std::string displayPreferredPageText(const DisplayPars &d) {
  return displayIsPageListAvailable(d) ? std::to_string(d.prefIndex + 1) : std::string("---");
}

std::string displayRefreshRateText(const DisplayPars &d) {
  // The field holds the seconds as a float and shows one place (the page's range of it).
  constexpr int kRefreshDecimals = 1;
  const float seconds = static_cast<float>(d.refRate / 1000.0);
  return core::shownNumberText(static_cast<double>(seconds), kRefreshDecimals) + " s";
}

std::string displayUtcOffsetText(const DisplayPars &d) {
  // The field holds the hours as a float and shows one place (the page's range of it).
  constexpr int kUtcDecimals = 1;
  const float hours = static_cast<float>(d.utcOffset / 60.0);
  return core::shownNumberText(static_cast<double>(hours), kUtcDecimals) + " h";
}

void cdisplayGetModeString(int modeFlags, int part, std::string &text) {
  static const char *const modes[] = {"Full", "Reduced", "User", "Loop"};
  const auto add = [&](int p) {
    switch (p) {
    case 0:
      if ((modeFlags & kModeMask) < 4)
        text += modes[modeFlags & kModeMask];
      break;
    case 1: text += modeFlags & kBitAutoScale ? "auto " : "fix "; break;
    case 2: text += modeFlags & kBitBackToPreferred ? "On " : "Off "; break;
    default: break;
    }
  };
  if (part >= 0) {
    add(part);
    return;
  }
  text.clear();
  for (int p = 0; p < 3; ++p)
    add(p);
}

void cdisplayGetVisibilityString(const std::uint8_t *bytes, int index, std::string &text) {
  char one[16];
  const auto word = [&](int i) { return bytes[2 * i] | bytes[2 * i + 1] << 8; };
  if (index >= 0) {
    if (index < kVisibilityWords) {
      std::snprintf(one, sizeof one, "%4X", word(index));
      text += one;
    }
    return;
  }
  text.clear();
  for (int i = 0; i < kVisibilityWords; ++i) {
    std::snprintf(one, sizeof one, i ? ", %4X" : "%4X", word(i));
    text += one;
  }
}

} // namespace qxm::display
