// Converts arbitrary bytes from UTF-8 and back in every table section and checks the
// properties the display pages rely on: the code-page text is never longer than its input,
// and a code-page text survives a round trip through UTF-8 unchanged up to the bytes that
// have no letter (which become "*").
#include "qxm/framework/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace qxm::framework;

namespace {

void check(bool ok) {
  if (!ok)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char *>(data), size);
  for (int section = 0; section <= 2; ++section) {
    const std::string cp = utf8ConvertFromUtf8(section, in);
    check(cp.size() <= in.size());
    const std::string utf8 = utf8ConvertToUtf8(section, cp);
    check(utf8.size() <= cp.size() * 3);
    // Once in the code page's image, a second round trip changes nothing.
    const std::string again = utf8ConvertFromUtf8(section, utf8);
    check(utf8ConvertToUtf8(section, again) == utf8);
  }
  return 0;
}
