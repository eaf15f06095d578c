// TFT display data: the page and loop operations, the limit check, the cell-code pairs, the
// register images of both blocks and their transfer.
#include "qxm/ostra/pages/ctftdisp.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"

#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace qxm::ostra {
using namespace qxm::measurement;
namespace {

constexpr int kSettingsRegister = 10000;
constexpr int kSettingsRegisters = kTftSettingsBytes / 2;
constexpr int kPagesRegister = 10100;
constexpr int kPageRegisters = kTftPageBytes / 2;
constexpr int kPagesRegisters = kPageRegisters * kTftPages;

void put16(std::uint8_t *b, std::uint16_t v) {
  b[0] = static_cast<std::uint8_t>(v & 0xFF);
  b[1] = static_cast<std::uint8_t>(v >> 8);
}
std::uint16_t get16(const std::uint8_t *b) { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }

// Register words <-> image bytes.
void wordsToImage(const std::uint16_t *words, int count, std::uint8_t *image) {
  for (int k = 0; k < count; ++k)
    put16(image + 2 * k, words[k]);
}
void imageToWords(const std::uint8_t *image, int count, std::uint16_t *words) {
  for (int k = 0; k < count; ++k)
    words[k] = get16(image + 2 * k);
}

// The group-60 pairs: display index i <-> (first, second) device codes.
struct Pair {
  std::uint16_t first, second;
};
constexpr int kPairs = 27;
constexpr std::array<Pair, kPairs> makePairs() {
  std::array<Pair, kPairs> t{};
  for (int i = 0; i < 7; ++i)
    t[i] = {static_cast<std::uint16_t>(0x0400 + i), static_cast<std::uint16_t>(0x0420 + i)};
  t[7] = {0x041D, 0x042B};
  for (int i = 0; i < 7; ++i)
    t[8 + i] = {static_cast<std::uint16_t>(0x0D2A + i), static_cast<std::uint16_t>(0x0D31 + i)};
  for (int i = 0; i < 12; ++i)
    t[15 + i] = {static_cast<std::uint16_t>(0x0E24 + i), static_cast<std::uint16_t>(0x0E18 + i)};
  return t;
}
constexpr std::array<Pair, kPairs> kPairTable = makePairs();
constexpr int kGroup60 = 0x3C00;

// A title cut inside a UTF-8 sequence ends in a lead byte without all its continuation
// bytes: that character is removed, so no display shows garbage for it.
void dropBrokenTail(char (&title)[kTftTitleSize]) {
  for (;;) {
    const std::size_t n = strnlen(title, kTftTitleSize);
    std::size_t lead = n;
    while (lead > 0 && (static_cast<unsigned char>(title[lead - 1]) & 0xC0) == 0x80)
      --lead;
    if (lead == 0)
      return;
    const auto b = static_cast<unsigned char>(title[lead - 1]);
    const std::size_t want = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (n - (lead - 1) >= want)
      return;
    std::memset(title + lead - 1, 0, n - (lead - 1));
  }
}

int startPage(const TftSettings &s) { return s.dispIndex & 0xFF; }
void setStartPage(TftSettings &s, int page) {
  s.dispIndex = static_cast<std::uint16_t>((s.dispIndex & 0xFF00) | (page & 0xFF));
}

} // namespace

// ---- register images ----
void ctftdispSettingsToImage(const TftSettings &s, std::uint8_t *b) {
  b[0] = s.tftMode;
  b[1] = s.brightness;
  put16(b + 2, s.refreshRate);
  put16(b + 4, s.pageTimes);
  put16(b + 6, s.dispIndex);
  b[8] = s.displayLanguage;
  b[9] = s.dateFormat;
  std::memcpy(b + 10, s.pageLoop, kTftLoopSize);
}

void ctftdispSettingsFromImage(TftSettings &s, const std::uint8_t *b) {
  s.tftMode = b[0];
  s.brightness = b[1];
  s.refreshRate = get16(b + 2);
  s.pageTimes = get16(b + 4);
  s.dispIndex = get16(b + 6);
  s.displayLanguage = b[8];
  s.dateFormat = b[9];
  std::memcpy(s.pageLoop, b + 10, kTftLoopSize);
}

void ctftdispPageToImage(const TftPage &p, std::uint8_t *b) {
  put16(b, p.pageType);
  put16(b + 2, p.pageFlags);
  std::memcpy(b + 4, p.title, kTftTitleSize);
  for (int i = 0; i < 8; ++i)
    put16(b + 44 + 2 * i, p.cellCodes[i]);
  put16(b + 60, 0);
  put16(b + 62, 0);
}

void ctftdispPageFromImage(TftPage &p, const std::uint8_t *b) {
  p.pageType = get16(b);
  p.pageFlags = get16(b + 2);
  std::memcpy(p.title, b + 4, kTftTitleSize);
  for (int i = 0; i < 8; ++i)
    p.cellCodes[i] = get16(b + 44 + 2 * i);
}

// ---- parameter buffer ----
void ctftdispSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) {
  pageBlockToBuffer(r.p.tftSettings, b, ctftdispSettingsToImage);
}
void ctftdispGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  pageBlockFromBuffer(r.p.tftSettings, b, ctftdispSettingsFromImage);
}
void ctftdispSetPagesToBuffer(const DeviceConfig &r, std::uint8_t *b) {
  if (!b)
    return;
  for (int n = 0; n < kTftPages; ++n)
    ctftdispPageToImage(r.p.tftPages[n], b + kTftPageBytes * n);
}
void ctftdispGetPagesFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  if (!b)
    return;
  for (int n = 0; n < kTftPages; ++n)
    ctftdispPageFromImage(r.p.tftPages[n], b + kTftPageBytes * n);
  // The settings row came first: a file's out-of-range data is repaired before anything
  // shows or sends it.
  ctftdispCheckLimits(r);
}

// ---- device transfer ----
int ctftdispReadData(DeviceConfig &r) {
  if (!cdevinfoHasTftDisplay(r))
    return 0;
  const int addr = utilsGetCurrentDeviceAddr(r);
  std::uint16_t settingsWords[kSettingsRegisters] = {};
  int result = configReadData(addr, kSettingsRegister, kSettingsRegisters, settingsWords);
  if (result < 0)
    return result;
  std::vector<std::uint16_t> pageWords(kPagesRegisters, 0);
  result = configReadData(addr, kPagesRegister, kPagesRegisters, pageWords.data());
  if (result < 0)
    return result; // neither block taken: the record keeps settings and pages together
  std::uint8_t image[kTftPageBytes * kTftPages];
  wordsToImage(settingsWords, kSettingsRegisters, image);
  ctftdispSettingsFromImage(r.p.tftSettings, image);
  wordsToImage(pageWords.data(), kPagesRegisters, image);
  for (int n = 0; n < kTftPages; ++n)
    ctftdispPageFromImage(r.p.tftPages[n], image + kTftPageBytes * n);
  r.tft.tftSelectedPage = -1;
  r.tft.tftSelectedPosition = 0;
  ctftdispCheckLimits(r);
  return result;
}

int ctftdispWriteData(DeviceConfig &r) {
  if (!cdevinfoHasTftDisplay(r))
    return 0;
  const int addr = utilsGetCurrentDeviceAddr(r);
  std::uint8_t image[kTftPageBytes * kTftPages];
  std::uint16_t settingsWords[kSettingsRegisters];
  ctftdispSettingsToImage(r.p.tftSettings, image);
  imageToWords(image, kSettingsRegisters, settingsWords);
  const int result = configWriteData(addr, kSettingsRegister, kSettingsRegisters, settingsWords);
  if (result < 0)
    return result;
  ctftdispSetPagesToBuffer(r, image);
  std::vector<std::uint16_t> pageWords(kPagesRegisters);
  imageToWords(image, kPagesRegisters, pageWords.data());
  return configWriteData(addr, kPagesRegister, kPagesRegisters, pageWords.data());
}

int ctftdispWritePageData(DeviceConfig &r, int page) {
  if (page > 99)
    return 0;
  const int addr = utilsGetCurrentDeviceAddr(r);
  for (int n = page < 0 ? 0 : page; n <= (page < 0 ? 99 : page); ++n) {
    std::uint8_t image[kTftPageBytes];
    std::uint16_t words[kPageRegisters];
    ctftdispPageToImage(r.p.tftPages[n], image);
    imageToWords(image, kPageRegisters, words);
    const int result = configWriteData(addr, kPagesRegister + kPageRegisters * n, kPageRegisters, words);
    if (result < 0 || page >= 0)
      return result;
  }
  return 0;
}

// ---- settings and loop ----
int ctftdispGetDispIndex(const DeviceConfig &r) { return startPage(r.p.tftSettings); }
void ctftdispSetDispIndex(DeviceConfig &r, int page) { setStartPage(r.p.tftSettings, page); }
int ctftdispGetScreenSave(const DeviceConfig &r) { return r.p.tftSettings.dispIndex >> 8; }

void ctftdispCreateLoopElement(DeviceConfig &r, int position) {
  if (position < 0 || position >= kTftLoopSize)
    return;
  std::uint8_t *loop = r.p.tftSettings.pageLoop;
  std::memmove(loop + position + 1, loop + position, static_cast<std::size_t>(kTftLoopSize - 1 - position));
  loop[position] = kTftLoopEmpty;
}

void ctftdispRemoveLoopElement(DeviceConfig &r, int position) {
  if (position < 0 || position >= kTftLoopSize)
    return;
  std::uint8_t *loop = r.p.tftSettings.pageLoop;
  std::memmove(loop + position, loop + position + 1, static_cast<std::size_t>(kTftLoopSize - 1 - position));
  loop[kTftLoopSize - 1] = kTftLoopEmpty;
}

// ---- pages ----
int ctftdispGetTableLength(const DeviceConfig &r) {
  for (int n = 0; n < kTftPages; ++n)
    if (r.p.tftPages[n].pageType == 0)
      return n + 1;
  return kTftPages;
}

void ctftdispSetTitle(char (&title)[kTftTitleSize], const char *text) {
  std::memset(title, 0, sizeof title);
  if (text)
    std::memcpy(title, text, strnlen(text, kTftTitleSize - 1));
  dropBrokenTail(title);
}

void ctftdispSetEmptyPage(TftPage &page, int pageType, const char *title) {
  page.pageType = static_cast<std::uint16_t>(pageType);
  page.pageFlags &= kTftRowEnd;
  ctftdispSetTitle(page.title, title);
  std::fill(std::begin(page.cellCodes), std::end(page.cellCodes), 0);
  page.cellCodes[0] = static_cast<std::uint16_t>(ctftdispGetDefaultMeasuredType(pageType));
}

void ctftdispSetEmptyStandardPage(TftPage &page) {
  ctftdispSetEmptyPage(page, 1, "...");
  page.pageFlags = kTftEnabled;
}

int ctftdispGetDefaultMeasuredType(int pageType) { return pageType == 3 ? 0x0D00 : 0; }

void ctftdispCopyPage(const TftPage &source, TftPage &target) { std::memcpy(&target, &source, sizeof target); }

void ctftdispSetArrayValue(TftPage &page, int a, int b, int c, int d) {
  const int v[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    page.cellCodes[2 * i] = static_cast<std::uint16_t>(0x0100 + v[i]);
    page.cellCodes[2 * i + 1] = 0;
  }
}

int ctftdispCreateNewPage(DeviceConfig &r, int page, int offset) {
  TftPage *pages = r.p.tftPages;
  // Nothing is inserted into a full list: the page in slot 99 would be lost.
  const bool full = pages[kTftPages - 1].pageType != 0 && ctftdispGetTableLength(r) == kTftPages;
  if (page < 0 || page >= 99 || offset < 0 || offset > 2 || full)
    return -1;
  const int t = offset == 2 ? page + 1 : page + offset;
  if (t > 99)
    return -1;
  for (int n = 98; n >= t; --n)
    pages[n + 1] = pages[n];
  ctftdispSetEmptyStandardPage(pages[t]);
  if (offset == 1 && (pages[page].pageFlags & kTftRowEnd)) {
    pages[page].pageFlags &= static_cast<std::uint16_t>(~kTftRowEnd);
    pages[t].pageFlags |= kTftRowEnd;
  } else if (offset == 2) {
    pages[page].pageFlags |= kTftRowEnd; // the new page starts a row of its own
  }
  TftSettings &s = r.p.tftSettings;
  for (std::uint8_t &e : s.pageLoop)
    if (e != kTftLoopEmpty && e >= t)
      ++e;
  if (startPage(s) >= t)
    setStartPage(s, startPage(s) + 1);
  return t;
}

void ctftdispRemovePage(DeviceConfig &r, int page) {
  if (page < 0 || page > 99)
    return;
  TftPage *pages = r.p.tftPages;
  if (page > 0 && (pages[page].pageFlags & kTftRowEnd))
    pages[page - 1].pageFlags |= kTftRowEnd;
  // The pages after it move up first; only then does the freed last slot take the end
  // marker (marking it first lost the last page of a full table).
  for (int n = page; n < 99; ++n)
    pages[n] = pages[n + 1];
  ctftdispSetEmptyStandardPage(pages[99]);
  pages[99].pageType = 0;
  TftSettings &s = r.p.tftSettings;
  for (int pos = kTftLoopSize - 1; pos >= 0; --pos) {
    std::uint8_t &e = s.pageLoop[pos];
    if (e == page)
      ctftdispRemoveLoopElement(r, pos);
    else if (e != kTftLoopEmpty && e > page)
      --e;
  }
  if (startPage(s) == page)
    setStartPage(s, 0);
  else if (startPage(s) > page)
    setStartPage(s, startPage(s) - 1);
  ctftdispCheckLimits(r);
}

void ctftdispClearPages(DeviceConfig &r) {
  for (TftPage &p : r.p.tftPages) {
    p.pageType = 0;
    p.pageFlags = 0;
    p.title[0] = '\0';
  }
  std::fill(std::begin(r.p.tftSettings.pageLoop), std::end(r.p.tftSettings.pageLoop), kTftLoopEmpty);
  setStartPage(r.p.tftSettings, 0);
  r.tft.tftSelectedPage = -1;
}

void ctftdispSetTestPageValues(DeviceConfig &r) {
  for (int n = 0; n < kTftPages; ++n) {
    TftPage &p = r.p.tftPages[n];
    p.pageType = 0;
    p.pageFlags = kTftEnabled;
    char title[16];
    std::snprintf(title, sizeof title, "Page %d", n + 1);
    ctftdispSetTitle(p.title, title);
  }
  static const int codes[7][4] = {{0x00, 0x01, 0x02, 0x03}, {0x08, 0x09, 0x0A, 0x0B}, {0x11, 0x12, 0x13, 0x14},
                                  {0x15, 0x16, 0x17, 0x18}, {0x19, 0x1A, 0x1B, 0x1C}, {0x1E, 0x1F, 0x20, 0x21},
                                  {0x22, 0x23, 0x24, 0x25}};
  for (int n = 0; n < 7; ++n) {
    TftPage &p = r.p.tftPages[n];
    p.pageType = 1;
    ctftdispSetArrayValue(p, codes[n][0], codes[n][1], codes[n][2], codes[n][3]);
    if (n == 0 || n == 3 || n == 5)
      p.pageFlags |= kTftRowEnd;
  }
  std::uint8_t *loop = r.p.tftSettings.pageLoop;
  std::fill(loop, loop + kTftLoopSize, kTftLoopEmpty);
  for (int i = 0; i < 5; ++i)
    loop[i] = static_cast<std::uint8_t>(i);
}

// ---- limit check ----
void ctftdispCheckLimits(DeviceConfig &r) {
  TftSettings &s = r.p.tftSettings;
  int start = startPage(s);
  int saver = s.dispIndex >> 8;
  s.refreshRate = static_cast<std::uint16_t>(std::clamp<int>(s.refreshRate, 200, 5000));
  start = std::min(start, 99);
  saver = std::min(saver, 240);
  s.dispIndex = static_cast<std::uint16_t>(start + 256 * saver);

  const MeasConfig config = ostraMeasConfig(r);
  // The pages show few quantities in many cells, and this check runs on every read and write: ask about each
  // code once. A page with more distinct codes than the memo holds asks about the rest every time.
  std::array<std::pair<std::uint16_t, bool>, 64> seen{};
  std::size_t seenCount = 0;
  auto valid = [&](std::uint16_t code) {
    for (std::size_t i = 0; i < seenCount; ++i)
      if (seen[i].first == code)
        return seen[i].second;
    const bool v = meastypeIsValid(config, code) != 0;
    if (seenCount < seen.size())
      seen[seenCount++] = {code, v};
    return v;
  };
  auto checked = [&](std::uint16_t &code, int type) {
    if (code != 0 && !valid(code))
      code = static_cast<std::uint16_t>(ctftdispGetDefaultMeasuredType(type));
  };
  for (TftPage &p : r.p.tftPages) {
    p.title[kTftTitleSize - 1] = '\0';
    dropBrokenTail(p.title);
    switch (p.pageType) {
    case 0: std::fill(std::begin(p.cellCodes), std::end(p.cellCodes), 0); break;
    case 1:
    case 2:
      for (std::uint16_t &c : p.cellCodes)
        checked(c, p.pageType);
      break;
    case 3:
    case 5:
      checked(p.cellCodes[0], p.pageType);
      std::fill(std::begin(p.cellCodes) + 1, std::end(p.cellCodes), 0);
      break;
    default: break;
    }
  }
  const int last = ctftdispGetTableLength(r) - 1;
  for (int pos = kTftLoopSize - 1; pos >= 0; --pos)
    if (s.pageLoop[pos] == kTftLoopEmpty || s.pageLoop[pos] >= last)
      ctftdispRemoveLoopElement(r, pos);
  if (startPage(s) >= last)
    setStartPage(s, 0);
}

// ---- cell codes ----
int ctftdispGetDisplayMesuredType(const std::uint16_t *cellCodes, int word) {
  const std::uint16_t f = cellCodes[word];
  const std::uint16_t s = cellCodes[word + 1];
  if ((f >> 8) != (s >> 8))
    return f;
  for (int i = 0; i < kPairs; ++i)
    if (kPairTable[i].first == f && kPairTable[i].second == s)
      return kGroup60 + i;
  return f;
}

void ctftdispGetDeviceMesuredType(int measType, std::uint16_t *cellCodes, int word) {
  if ((measType & 0xFF00) != kGroup60) {
    cellCodes[word] = static_cast<std::uint16_t>(measType);
    cellCodes[word + 1] = 0;
    return;
  }
  const int i = measType & 0xFF;
  if (i >= kPairs)
    return;
  cellCodes[word] = kPairTable[i].first;
  cellCodes[word + 1] = kPairTable[i].second;
}

} // namespace qxm::ostra
