#pragma once
// The stand-in of a page whose typed block it handles as its register image: the block is
// byte for byte its parameter-buffer row. Defaults are zero bytes; panels, checks and
// texts do nothing until the page lands.
#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/page/page.h"

#include <cstring>

namespace qxm::ostra::standin {

// A typed block as its bytes: the structs are byte for byte the block's register image.
template <class I> std::uint8_t *bytesOf(I &image) { return reinterpret_cast<std::uint8_t *>(&image); }
template <class I> const std::uint8_t *bytesOf(const I &image) {
  return reinterpret_cast<const std::uint8_t *>(&image);
}

// Reads count registers from reg into the image; the image changes only on success.
template <class I> int readImage(DeviceConfig &r, int reg, int count, I &image, std::size_t at = 0) {
  std::uint8_t scratch[sizeof(I)] = {};
  const std::size_t bytes = std::min<std::size_t>(2u * static_cast<std::size_t>(count), sizeof(I) - at);
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), reg, count, scratch);
  if (result >= 0)
    std::memcpy(bytesOf(image) + at, scratch, bytes);
  return result;
}

// Writes count registers from reg out of the image, starting at byte `at`.
template <class I> int writeImage(DeviceConfig &r, int reg, int count, const I &image, std::size_t at = 0) {
  return configWriteData(utilsGetCurrentDeviceAddr(r), reg, count, bytesOf(image) + at);
}

inline int emptyText(char *text) {
  if (text)
    text[0] = '\0';
  return 0;
}

} // namespace qxm::ostra::standin

#define QXM_OSTRA_IMAGE_PAGE(m, field)                                \
  void m##SetDefaultValue(DeviceConfig &r) { r.p.field = {}; }        \
  void m##CheckLimits(DeviceConfig &) {}                              \
  void m##GetConfigFromPanel(DeviceConfig &, int) {}                  \
  int m##SetConfigToPanel(DeviceConfig &) { return 0; }               \
  void m##SetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) {   \
    if (b)                                                            \
      std::memcpy(b, standin::bytesOf(r.p.field), sizeof r.p.field);  \
  }                                                                   \
  void m##GetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { \
    if (b)                                                            \
      std::memcpy(standin::bytesOf(r.p.field), b, sizeof r.p.field);  \
  }                                                                   \
  void m##UpdateLanguage(DeviceConfig &) {}                           \
  int m##GetParamValue(const DeviceConfig &, int, int, char *text) { return standin::emptyText(text); }
