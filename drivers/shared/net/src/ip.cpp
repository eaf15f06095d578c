/*
 * Converts between four address bytes and dotted text. Both parsing entry points share one
 * tolerant reader, which bounds each part by the next dot or the end of the text and never reports
 * bad input.
 */
#include "qxm/net/ip.h"

#include <cstdio>
#include <cstring>

namespace qxm::net {
namespace {

// The low 8 bits of the decimal integer at the start of [p, end).
std::uint8_t lowByte(const char *p, const char *end) {
  while (p < end && (*p == ' ' || *p == '\t'))
    ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-'))
    negative = *p++ == '-';
  // "300" runs through 3, 30 and 300 & 255 = 44, so long digit strings cannot overflow.
  unsigned value = 0; // kept modulo 256, which is all the byte needs
  while (p < end && *p >= '0' && *p <= '9')
    value = (value * 10 + static_cast<unsigned>(*p++ - '0')) & 0xFFu;
  // "-1" becomes 255; the mask turns the 256 of "-0" back into 0.
  return static_cast<std::uint8_t>(negative ? (256u - value) & 0xFFu : value);
}

} // namespace

void cetherGetIpString(const std::uint8_t address[4], char *text) {
  std::snprintf(text, kIpTextSize, "%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

void cetherParseIp(std::uint8_t address[4], const char *text, std::size_t length) {
  const char *part = text;
  const char *end = text + strnlen(text, length);
  for (int i = 0; i < 4; ++i) {
    const char *dot = static_cast<const char *>(std::memchr(part, '.', static_cast<std::size_t>(end - part)));
    address[i] = lowByte(part, dot ? dot : end);
    if (dot)
      part = dot + 1;
  }
}

void cetherGetIpFromString(std::uint8_t address[4], char *text) {
  // All four bytes are parsed before text is overwritten.
  cetherParseIp(address, text, kIpTextLength);
  cetherGetIpString(address, text);
}

} // namespace qxm::net
