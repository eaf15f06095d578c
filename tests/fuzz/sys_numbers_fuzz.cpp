// Any text into the number readers: nothing may read beyond the text, and whatever reads as a
// number must write out and read back as the same number.
#include "qxm/sys/numbers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace qxm::sys;

namespace {

void check(bool ok) {
  if (!ok)
    std::abort();
}

template <class T> bool sameValue(T a, T b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
  // An exact-size copy, so that the sanitizer catches a read past the end.
  const std::string text(reinterpret_cast<const char *>(data), size);
  const std::string_view view(text);

  const Scanned<double> d = scanDouble(view);
  check(d.used <= size);
  check(d.used > 0 || d.value == 0);
  if (d.used > 0 && !d.rangeError) {
    const std::optional<double> back = parseDouble(formatNumber(d.value));
    check(back && sameValue(*back, d.value));
  }
  for (int base : {0, 10, 16}) {
    const Scanned<std::int64_t> i = scanInteger(view, base);
    check(i.used <= size);
    check(i.used > 0 || i.value == 0);
    if (i.used > 0 && base == 10 && !i.rangeError)
      check(parseInteger(formatNumber(i.value)) == i.value);
  }
  if (const std::optional<double> p = parseDouble(view))
    check(sameValue(*parseDouble(formatNumber(*p)), *p));
  if (const std::optional<float> f = parseFloat(view))
    check(sameValue(*parseFloat(formatNumber(*f)), *f));
  if (const std::optional<std::int64_t> n = parseInteger(view))
    check(parseInteger(formatNumber(*n)) == n);
  if (d.used > 0 && std::isfinite(d.value)) {
    check(formatFixed(d.value, static_cast<int>(size % 20), 12).size() >= 12);
    check(!formatExponent(d.value, static_cast<int>(size % 20)).empty());
  }
  return 0;
}
