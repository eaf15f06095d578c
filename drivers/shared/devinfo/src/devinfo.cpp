// Module bytes, version reads and the buffer description of the Ostra family.
#include "qxm/devinfo/devinfo.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qxm::devinfo {

int cdevinfoCmpIo(std::uint8_t a, std::uint8_t b) {
  if (a == b)
    return 0;
  const int la = a & 0x0F, lb = b & 0x0F;
  return (la == 0xB && lb == 0xC) || (la == 0xC && lb == 0xB) ? 0 : 1;
}

int cdevinfoIsHwBipolar(std::uint8_t b) { return b & 0x08 ? 1 : 0; }

float cdevinfoGetHwNennRange(std::uint8_t b) {
  const int i = b >> 4;
  return i < 9 ? kIoNominalRanges[i] : 0.0f;
}

float cdevinfoGetHwRange(std::uint8_t b) {
  const float r = cdevinfoGetHwNennRange(b);
  return cdevinfoIsHwBipolar(b) ? 2.0f * r : r;
}

int readVersionWords(int deviceId, int fullAddr, int firstRegister, core::VersionWord *out, int n) {
  constexpr int kMaxWords = 16;
  if (!out || n <= 0 || n > kMaxWords || firstRegister < 1)
    return QXM_ERR_BAD_PARAMETER;
  char image[4 * kMaxWords] = {};
  const int r = framework::cviGetData(deviceId, fullAddr, QXM_COM_HOLDING, firstRegister - 1, 2 * n, image);
  if (r < 0)
    return r;
  for (int i = 0; i < n; ++i)
    core::versionFromBuffer(&out[i], image + 4 * i);
  return r;
}

namespace {
// Appends s to text (len bytes used of capacity), cut to fit; keeps it terminated.
void append(char *text, std::size_t capacity, std::size_t &len, const char *s) {
  const std::size_t room = capacity - 1 - len;
  const std::size_t n = std::min(std::strlen(s), room);
  std::memcpy(text + len, s, n);
  len += n;
  text[len] = '\0';
}
} // namespace

int cdevinfoGetBufferDescription(const std::uint16_t *codes, int element, int count, char *text, std::size_t capacity,
                                 const SymbolFn &symbol) {
  if (!text || capacity == 0)
    return count;
  // A text that fills its capacity without a terminator is cut at its last byte.
  std::size_t len = strnlen(text, capacity);
  if (len == capacity) {
    text[capacity - 1] = '\0';
    len = capacity - 1;
  }
  if (!codes || count <= 0)
    return count;
  bool first = true;
  for (int i = 0; i < count; ++i) {
    if (element >= 0 && i != element)
      continue;
    std::string s;
    if (symbol)
      symbol(codes[i], s);
    if (!first)
      append(text, capacity, len, ", ");
    append(text, capacity, len, s.c_str());
    first = false;
  }
  return count;
}

} // namespace qxm::devinfo

namespace qxm::devinfo {

void cdevinfoGetDevNumbers(const std::uint32_t *numbers, int index, char *text, std::size_t capacity) {
  if (!text || capacity == 0)
    return;
  text[0] = '\0';
  std::size_t len = 0;
  for (int i = 0; numbers && i < 8; ++i) {
    if (index >= 0 && index != i)
      continue;
    char one[16];
    std::snprintf(one, sizeof one, "%8X ", static_cast<unsigned>(numbers[i]));
    append(text, capacity, len, one);
  }
}

int VersionToPanel(int panel, int control, core::VersionWord version) {
  char text[core::kVersionTextSize] = {};
  core::versionToStringSvn(version, text);
  return framework::cviSetCtrlValue(panel, control, text);
}

std::string ioModuleText(std::uint8_t b) {
  char text[framework::kLanguageTextSize] = "";
  const int word = ioModuleWord(b);
  if (!word || !framework::cviGetLanguageString(word, text, -1, 0))
    return "---";
  return text;
}

void checkDeviceTag(char *tag, int size) {
  if (!tag || size <= 0)
    return;
  const auto printable = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F;
  };
  tag[size - 1] = '\0';
  int end = 0;
  while (end < size - 1 && printable(tag[end]))
    ++end;
  tag[end] = '\0';
  if (end == 0) {
    std::memset(tag, 0, static_cast<std::size_t>(size));
    tag[0] = '_';
  }
}

} // namespace qxm::devinfo
