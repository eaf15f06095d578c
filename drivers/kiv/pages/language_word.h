#pragma once
// A language word as the pages put it into their texts: the current language's text of the
// word number, "" (or false) when the language has none.
#include <qxm/framework/wrap.h>

#include <string>

namespace qxm::kiv::pagewords {

inline bool word(int number, std::string &out) {
  char w[framework::kLanguageTextSize] = "";
  if (!framework::cviGetLanguageString(number, w, -1, 0))
    return false;
  out = w;
  return true;
}

inline std::string word(int number) {
  std::string w;
  return word(number, w) ? w : std::string();
}

} // namespace qxm::kiv::pagewords
