#pragma once
// The parameter texts the pages give the host (printout, value as text): pieces appended to
// the host's buffer of kKivParamTextBytes while each fits whole.
#include "qxm/kiv/pages/clogic.h"

#include <cstring>
#include <string>

namespace qxm::kiv {

// Appends s to text when the buffer holds it whole; false (text as it was) when it does not.
inline bool paramTextAppend(char *text, const std::string &s) {
  const std::size_t have = strnlen(text, kKivParamTextBytes);
  if (have + s.size() >= kKivParamTextBytes)
    return false;
  std::memcpy(text + have, s.c_str(), s.size() + 1);
  return true;
}

} // namespace qxm::kiv
