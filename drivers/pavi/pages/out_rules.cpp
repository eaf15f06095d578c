// The plausibility rules of the two analogue outputs, their percent conversions and the
// one-line text of a setting word.
#include "qxm/pavi/pages/output.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/paramtext.h"

#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr std::uint16_t kErrorSource1 = 0x0040, kErrorSource2 = 0x0080;
constexpr std::uint16_t kErrorSources = kErrorSource1 | kErrorSource2;
constexpr std::uint16_t kInverted = 0x0010;
constexpr std::uint16_t kTableActive = 0x0020;

constexpr std::uint16_t kDetect1 = 0x000A, kDetect2 = 0x0014;

void clearBits(std::uint16_t &word, std::uint16_t bits) { word = static_cast<std::uint16_t>(word & ~bits); }

// Appends src to the text of size bytes, cut at its end.
void append(char *text, std::size_t size, const char *src) {
  const std::size_t used = std::strlen(text);
  if (used + 1 < size)
    std::snprintf(text + used, size - used, "%s", src);
}

} // namespace

float coutGetOverRangeDelta(int word, float fullScale, int upper) {
  switch (word & 0x3) {
  case 1: return 0.05f * fullScale;
  case 2: return 0.1f * fullScale;
  case 3: return upper ? 0.5f : 0.2f - 4.0f - fullScale;
  default: return 0.0f;
  }
}

void coutCheckRangeLimits(const DeviceConfig *, int word, float *start, float *end) {
  float min = 0, max = 0;
  coutGetOutRange(word, &min, &max);
  if (*start < min)
    *start = min;
  if (*end < min)
    *start = *end = min;
  if (*end > max)
    *end = max;
  if (*start > max)
    *start = *end = max;
  if (*end < *start)
    *end = *start;
}

void coutCheckLimits(DeviceConfig *record, bool narrowSources) {
  // A device waiting for its pages keeps the rules of one whose pages are built.
  if (record->win.COUT < 0 && !configPagesPending(record))
    return;
  PaviParameters &p = record->pars;
  const std::uint16_t flags = p.input.flags;
  for (PaviOutputConfig &o : p.output) {
    if (narrowSources && (flags & kDetect1) == 0)
      clearBits(o.word, kErrorSource1);
    if (narrowSources && (flags & kDetect2) == 0)
      clearBits(o.word, kErrorSource2);
  }
  const int variant = cdevinfoGetDeviceType(record);
  if (variant == 0x300) {
    for (int i = 0; i < 2; ++i) {
      std::uint16_t &w = p.output[i].word;
      const bool voltage = (p.typeWord & (i == 0 ? 0x0008 : 0x0010)) != 0;
      w = static_cast<std::uint16_t>(voltage ? (w | kOutputVoltage) : (w & ~kOutputVoltage));
    }
  }
  for (int i = 0; i < 2; ++i) {
    PaviOutputConfig &o = p.output[i];
    coutCheckRangeLimits(record, o.word, &o.rangeStart, &o.rangeEnd);
    if ((p.matrixFunction[i] & 0x80) != 0 || (narrowSources && (flags & (kDetect1 | kDetect2)) == 0))
      clearBits(o.word, kErrorSources);
  }
  for (PaviOutputConfig &o : p.output) {
    utilsCheckFloatLimit(-10.0f, 10.0f, &o.trimOffset);
    utilsCheckFloatLimit(90.0f, 110.0f, &o.trimGain);
  }
  for (PaviOutputConfig &o : p.output) {
    if (variant == 0x100) {
      if ((o.word & kOutputActive) == 0)
        clearBits(o.word, kInverted | kErrorSources);
    } else {
      o.word = static_cast<std::uint16_t>(o.word | kOutputActive);
    }
  }
}

void coutGetUnit(int word, char *text) { std::snprintf(text, 4, "%s", word & kOutputVoltage ? "V" : "mA"); }

float coutValueToPercent(float value, float start, float end) {
  if (end == start)
    return 0.0f;
  float p = 100.0f * (value - start) / (end - start);
  utilsCheckFloatLimit(-10.0f, 110.0f, &p);
  return p;
}

float coutPercentToValue(float percent, float start, float end) {
  utilsCheckFloatLimit(-10.0f, 110.0f, &percent);
  return start + percent / 100.0f * (end - start);
}

void coutSettingsToString(int word, int field, char *text) {
  constexpr std::size_t kFieldSize = 200;
  text[0] = 0;
  char input[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(212, input, -1, 1))
    return;
  static const char *const kLimitTexts[4] = {"\xB1"
                                             "0mA / 0.0V ",
                                             "\xB1"
                                             "1mA / 0.5V",
                                             "\xB1"
                                             "2mA / 1.0V ",
                                             "3.8mA ... 20.5mA"};
  auto mark = [word](int bit) { return (word & bit) != 0 ? "X" : "-"; };
  for (int i = 0; i <= 6; ++i) {
    if (field >= 0 && field != i)
      continue;
    char f[kFieldSize] = {};
    switch (i) {
    case 0: std::snprintf(f, sizeof f, "%s", kLimitTexts[word & 0x3]); break;
    case 1: std::snprintf(f, sizeof f, "%s", mark(kOutputActive)); break;
    case 2: fw::cviGetLanguageString(word & kOutputVoltage ? 199 : 200, f, sizeof f, -1, 1); break;
    case 3: std::snprintf(f, sizeof f, "%s", mark(kInverted)); break;
    case 4: std::snprintf(f, sizeof f, "%s", mark(kTableActive)); break;
    case 5: {
      static const char *const kSources[4] = {nullptr, "%s 1", "%s 2", "%s 1,2"};
      if (const char *format = kSources[(word >> 6) & 0x3])
        std::snprintf(f, sizeof f, format, input);
      break;
    }
    default:
      switch (word & 0xFF00) {
      case 0x0000: fw::cviGetLanguageString(425, f, sizeof f, -1, 0); break;
      case 0x0100: fw::cviGetLanguageString(424, f, sizeof f, -1, 0); break;
      case 0x0200: fw::cviGetLanguageString(427, f, sizeof f, -1, 0); break;
      case 0x0300: fw::cviGetLanguageString(882, f, sizeof f, -1, 1); break;
      default: break;
      }
      break;
    }
    if (field < 0 && i > 0)
      append(text, kParamTextSize, ", ");
    append(text, kParamTextSize, f);
  }
}

} // namespace qxm::pavi
