// The display settings of a Kiv device: defaults, the parameter set's 313-byte groups (the
// image without its byte 53), the device transfer (registers 4400-4599 and 4600-4799) and the
// texts of the 26 display parameters.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/param_text.h"
#include "language_word.h"

#include <qxm/core/number_text.h>
#include <qxm/core/words.h>
#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kFirstGatedFirmware = 261;
constexpr int kBlockRegister[2] = {4400, 4600};
constexpr int kImageBytes = 2 * kDisplayRegisters; // 398 bytes behind the leading register

bool gated(const DeviceConfig *r) { return firmwareWord(*r) < kFirstGatedFirmware || !cdevinfoHasDisplay(r); }

using pagewords::word;

// One element (subIndex >= 0) or all joined by ", ", each element whole or not at all; an
// element returns false when the text is to end before it.
template <class Element> void joined(int count, int subIndex, char *text, Element &&element) {
  if (subIndex >= 0) {
    std::string s;
    if (subIndex < count && element(subIndex, s))
      paramTextAppend(text, s);
    return;
  }
  for (int i = 0; i < count; ++i) {
    std::string s;
    const bool more = element(i, s);
    if (!more || !paramTextAppend(text, (i ? ", " : "") + s))
      return;
  }
}

// An entry text of the lists into a string (the list functions leave the text as it was when
// the entry has none).
template <class F> std::string entryText(F &&f) {
  char s[kDisplayEntryTextBytes] = "";
  f(s);
  return s;
}

std::string windowContent(DeviceConfig *record, const KivDisplaySettings &d, int w) {
  const int v = d.measVals[w];
  switch (d.actWin[w]) {
  case kWinAlarms:
  case kWinNone: return "-----";
  case kWinMeters: return entryText([&](char *s) { cdisplayGetMeterString(record, v, s); });
  case kWinIo: return entryText([&](char *s) { cdisplayGetIoString(record, v, s); });
  case kWinMeans: return entryText([&](char *s) { cdisplayGetMeanString(record, v, s); });
  case kWinLarge: return entryText([&](char *s) { cdisplayGetMeasString(record, v, 1, s); });
  case kWinMinMax: return entryText([&](char *s) { cdisplayGetMinMaxString(record, v, s); });
  case kWinSmall: return entryText([&](char *s) { cdisplayGetMeasString(record, v, 0, s); });
  case kWinUser:
    return cdisplayIsMeasListEmty(&d, v) ? std::string()
                                         : entryText([&](char *s) { GetCustomizedString(record, &d, v, s); });
  default: return {};
  }
}

} // namespace

void cdisplaySetDefaults(KivDisplaySettings &d) {
  d = KivDisplaySettings{};
  d.contrast = 31;
  d.bright = 100;
  d.refRate = 100;
  d.remainTime = 4;
  d.backTime = 30;
  std::memset(d.actWin, kEmptyEntry, sizeof d.actWin);
  std::memset(d.measVals, kEmptyEntry, sizeof d.measVals);
  for (std::uint16_t &s : d.letterSize)
    s = kLetterSmall;
}

void cdisplaySetRowToBuffer(DeviceConfig *record, char *row, int display) {
  if (!record || !row || display < 0 || display > 1)
    return;
  const auto *img = reinterpret_cast<const std::uint8_t *>(&record->p.displays.display[display]);
  std::memcpy(row, img, kDisplayGapByte);
  std::memcpy(row + kDisplayGapByte, img + kDisplayGapByte + 1, kDisplayRowBytes - kDisplayGapByte);
}

void cdisplayGetRowFromBuffer(DeviceConfig *record, const char *row, int display) {
  if (!record || !row || display < 0 || display > 1)
    return;
  KivDisplaySettings &d = record->p.displays.display[display];
  auto *img = reinterpret_cast<std::uint8_t *>(&d);
  std::memcpy(img, row, kDisplayGapByte);
  std::memcpy(img + kDisplayGapByte + 1, row + kDisplayGapByte, kDisplayRowBytes - kDisplayGapByte);
  d.netzform = record->p.meas.netForm;
}

void cdisplaySetParsToBuffer(DeviceConfig *record, char *block, float version) {
  if (!block)
    return;
  cdisplaySetRowToBuffer(record, block, 0);
  if (kivFullSet(version))
    cdisplaySetRowToBuffer(record, block + kDisplayRowBytes, 1);
}

void cdisplayGetParsFromBuffer(DeviceConfig *record, const char *block, float version) {
  if (!block)
    return;
  cdisplayGetRowFromBuffer(record, block, 0);
  if (kivFullSet(version))
    cdisplayGetRowFromBuffer(record, block + kDisplayRowBytes, 1);
}

int cdisplayReadData(DeviceConfig *record) {
  if (!record || gated(record))
    return 0;
  std::uint8_t image[2 * kImageBytes] = {};
  int r = 0;
  // Both blocks come in before either record changes.
  for (int d = 0; d < 2; ++d)
    if ((r = kivRead(record, kBlockRegister[d] + 1, kDisplayRegisters, image + kImageBytes * d)) < 0)
      return r;
  for (int d = 0; d < 2; ++d) {
    KivDisplaySettings &s = record->p.displays.display[d];
    std::memcpy(static_cast<void *>(&s), image + kImageBytes * d, kDisplayImageBytes);
    s.netzform = record->p.meas.netForm;
  }
  cdisplayCheckLimits(record, 1);
  cdisplayCheckLimits(record, 2);
  return r;
}

int cdisplayWriteData(DeviceConfig *record) {
  if (!record || gated(record))
    return 0;
  // No setting lives behind the image: those registers are written as 0.
  std::uint8_t image[2 * kImageBytes] = {};
  for (int d = 0; d < 2; ++d)
    std::memcpy(image + kImageBytes * d, &record->p.displays.display[d], kDisplayImageBytes);
  const std::uint16_t zero = 0;
  int r = 0;
  for (int d = 0; d < 2; ++d) {
    if ((r = kivWrite(record, kBlockRegister[d], 1, &zero)) < 0)
      return r;
    if ((r = kivWrite(record, kBlockRegister[d] + 1, kDisplayRegisters, image + kImageBytes * d)) < 0)
      return r;
  }
  return r;
}

void cdisplayGetLanguageString(const KivDisplaySettings *d, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  static constexpr int kWords[7] = {LW(4), LW(3), LW(5), LW(909), LW(7), LW(8), LW(6)};
  if (d && d->language <= 6)
    std::snprintf(text, kDisplayEntryTextBytes, "%s", word(kWords[d->language]).c_str());
}

void cdisplayGetWindowTypeString(int type, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  std::string probe;
  if (!word(LW(1), probe))
    return;
  const auto pair = [](int second) { return word(LW(747)) + " (" + word(second) + ")"; };
  std::string s;
  switch (type) {
  case kWinNone: s = "---------"; break;
  case kWinAlarms: s = word(LW(120)); break;
  case kWinMeters: s = word(LW(362)); break;
  case kWinIo: s = word(LW(630)); break;
  case kWinMeans: s = word(LW(358)); break;
  case kWinLarge: s = pair(LW(746)); break;
  case kWinMinMax: s = word(LW(699)); break;
  case kWinSmall: s = pair(LW(745)); break;
  case kWinUser: s = pair(LW(748)); break;
  default: break;
  }
  std::snprintf(text, kDisplayEntryTextBytes, "%s", s.c_str());
}

void cdisplayGetActiveFlagString(int flag, char *text) {
  if (!text)
    return;
  std::snprintf(text, kDisplayEntryTextBytes, "%s", word(flag ? LW(59) : LW(60)).c_str());
}

void cdisplayGetWindowString(const KivDisplaySettings *d, int subIndex, char *text) {
  if (!text || !d)
    return;
  joined(kDisplayWindows, subIndex, text, [&](int w, std::string &s) {
    s = entryText([&](char *t) { cdisplayGetWindowTypeString(d->actWin[w], t); });
    return true;
  });
}

void cdisplayGetMeasListString(DeviceConfig *record, const KivDisplaySettings *d, int subIndex, char *text) {
  if (!text || !d)
    return;
  joined(kDisplayWindows, subIndex, text, [&](int w, std::string &s) {
    s = windowContent(record, *d, w);
    return true;
  });
}

void cdisplayGetLetterSizeString(const KivDisplaySettings *d, int subIndex, char *text) {
  if (!text || !d)
    return;
  // Without the word the text ends with the elements already appended.
  joined(kDisplayUserPages, subIndex, text,
         [&](int p, std::string &s) { return word(d->letterSize[p] == kLetterLarge ? LW(746) : LW(745), s); });
}

void cdisplayGetIndividualString(DeviceConfig *record, const KivDisplaySettings *d, int subIndex, char *text) {
  if (!text || !d)
    return;
  joined(kDisplayUserPages, subIndex, text, [&](int p, std::string &s) {
    if (!cdisplayIsMeasListEmty(d, p))
      s = entryText([&](char *t) { GetCustomizedString(record, d, p, t); });
    return true;
  });
}

int cdisplayGetParamValue(DeviceConfig *record, int parameter, int subIndex, char *text, int display) {
  if (!paramTextEmptied(text) || !record || display < 0 || display > 1)
    return 0;
  const KivDisplaySettings &d = record->p.displays.display[display];
  char s[64] = "";
  switch (parameter) {
  case 1: cdisplayGetLanguageString(&d, text); return 0;
  // Contrast and brightness as the page's slides show their steps (0 to 10).
  case 2: std::snprintf(s, sizeof s, "%d", (d.contrast - 21) / 2); break;
  case 3: std::snprintf(s, sizeof s, "%d", (d.bright - 75) / 5); break;
  // The refresh interval as its field shows it: the seconds it holds (a float), one place.
  case 4:
    std::snprintf(s, sizeof s, "%s s",
                  core::shownNumberText(static_cast<double>(static_cast<float>(d.refRate / 10.0)), 1).c_str());
    break;
  case 5: cdisplayGetActiveFlagString(d.vorzFlag, text); return 0;
  case 6: cdisplayGetActiveFlagString(d.rotActive, text); return 0;
  // The offset as its field shows it: the hours it holds (a float), one place.
  case 7:
    std::snprintf(s, sizeof s, "%s h",
                  core::shownNumberText(static_cast<double>(static_cast<float>(d.utc / 60.0)), 1).c_str());
    break;
  case 8: std::snprintf(s, sizeof s, "%d s", d.remainTime); break;
  case 9: std::snprintf(s, sizeof s, "%d s", d.backTime); break;
  case 10: cdisplayGetWindowString(&d, subIndex, text); return 0;
  case 11: cdisplayGetMeasListString(record, &d, subIndex, text); return 0;
  // The preferred window by its number, as the page counts the windows (1 to 20).
  case 14: std::snprintf(s, sizeof s, "%d", d.prefIndex + 1); break;
  case 15: cdisplayGetLetterSizeString(&d, subIndex, text); return 0;
  case 16: cdisplayGetIndividualString(record, &d, subIndex, text); return 0;
  default: return 0;
  }
  paramTextAppend(text, s);
  return 0;
}

} // namespace qxm::kiv
