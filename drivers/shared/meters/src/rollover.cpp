// The rollover time of a meter count as text.
#include "qxm/meters/meters.h"

#include <qxm/framework/wrap.h>

#include <cmath>
#include <cstdio>

namespace qxm::meters {

namespace fw = qxm::framework;

void cmeterGetRolloverString(double seconds, char *text, std::size_t size) {
  // A meter whose quantity has no nominal value never rolls over: no number to show.
  if (!std::isfinite(seconds) || !(seconds > 0)) {
    std::snprintf(text, size, "---");
    return;
  }
  char unit[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(672, unit, -1, 0))
    return;
  struct Step {
    double upTo, divisor;
    int word;
  };
  static constexpr Step kSteps[] = {
      {60.0, 1.0, 672}, {3600.0, 60.0, 671}, {86400.0, 3600.0, 1101}, {31536000.0, 86400.0, 669}};
  double value = seconds / 31536000.0;
  int word = 667;
  for (const Step &s : kSteps)
    if (seconds <= s.upTo) {
      value = seconds / s.divisor;
      word = s.word;
      break;
    }
  if (word != 672 && !fw::cviGetLanguageString(word, unit, -1, 0))
    return;
  std::snprintf(text, size, "%7.0f  %s", value, unit);
}

} // namespace qxm::meters
