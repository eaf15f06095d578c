#pragma once
// The parameter texts the pages give the host (printout, value as text): the host's buffer of
// kKivParamTextBytes emptied first, pieces appended while each fits whole.
#include "qxm/kiv/pages/clogic.h"

#include <cstring>
#include <string>

namespace qxm::kiv {

// Empties the host's buffer before a parameter's value is written into it; false when the
// host gave none (the value is then 0, nothing written).
inline bool paramTextEmptied(char *text) {
  if (!text)
    return false;
  text[0] = '\0';
  return true;
}

// Appends s to text when the buffer holds it whole; false (text as it was) when it does not.
inline bool paramTextAppend(char *text, const std::string &s) {
  const std::size_t have = strnlen(text, kKivParamTextBytes);
  if (have + s.size() >= kKivParamTextBytes)
    return false;
  std::memcpy(text + have, s.c_str(), s.size() + 1);
  return true;
}

} // namespace qxm::kiv
