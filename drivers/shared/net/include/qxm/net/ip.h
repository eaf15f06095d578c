#pragma once
// IPv4 addresses of the Ethernet settings as dotted text, shared by the drivers' Ethernet
// pages.
#include <cstddef>
#include <cstdint>

namespace qxm::net {

// Longest dotted IPv4 address ("255.255.255.255") and the buffer that holds it.
inline constexpr std::size_t kIpTextLength = 15;
inline constexpr std::size_t kIpTextSize = kIpTextLength + 1;

// "%d.%d.%d.%d" of the four bytes in their stored order; text holds kIpTextSize bytes.
void cetherGetIpString(const std::uint8_t address[4], char *text);

// Parses dotted text into four bytes and rewrites text in the normalised form. Text beyond
// kIpTextLength characters is cut first. For each byte the part up to the next dot is read as
// a decimal integer (leading blanks, an optional sign, digits; no digits give 0) and its low
// 8 bits kept; the read moves on only past a dot, so with fewer than three dots the last part
// fills the remaining bytes ("5" is 5.5.5.5). text holds at least kIpTextSize bytes and is
// terminated. Never fails.
void cetherGetIpFromString(std::uint8_t address[4], char *text);

// The same reading of the first `length` characters of text (fewer where it ends sooner),
// leaving text as it is.
void cetherParseIp(std::uint8_t address[4], const char *text, std::size_t length);

// The Ethernet settings have no limits to check.
template <class Record> void cetherCheckLimits(Record &) {}

} // namespace qxm::net
