// Any typed text into the address reader: it reads nothing beyond the text and always leaves
// a normalised address that reads back as the same four bytes.
#include "qxm/net/ip.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace qxm::net;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
  // The page hands a terminated text of at least kIpTextSize bytes; an exact-size copy beyond
  // that lets the sanitizer catch a read past its end.
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  if (text.size() < kIpTextSize)
    text.resize(kIpTextSize, '\0');
  std::uint8_t address[4] = {};
  cetherGetIpFromString(address, text.data());
  if (std::strlen(text.data()) > kIpTextLength)
    std::abort();
  std::uint8_t again[4] = {};
  cetherGetIpFromString(again, text.data());
  if (std::memcmp(address, again, 4) != 0)
    std::abort();
  return 0;
}
