#pragma once
// Finding a driver's device record by the full address the host passes.
//
// Records match on the low 16 bits (master and bus address) of their stored full address.
// The index bits (16 and up) only choose between records whose low 16 bits are equal: the
// record with the very same full address, or the first one for the short form (no index).
// An address that matches no record, names the broadcast address 0, or cannot tell two
// records apart is "no record" (-1): nothing acts on record 0 or on another device instead.
#include <cstddef>

namespace qxm::framework {

// addrOf(i) is the full address stored in record i of count.
template <class AddrOf> int findDeviceRecord(int count, int fullAddr, AddrOf addrOf) {
  const int low = fullAddr & 0xFFFF;
  if (low == 0)
    return -1;
  int first = -1, matches = 0;
  for (int i = 0; i < count; ++i) {
    const int a = addrOf(i);
    if ((a & 0xFFFF) != low)
      continue;
    if (a == fullAddr)
      return i;
    if (first < 0)
      first = i;
    ++matches;
  }
  if (matches == 1 || (matches > 1 && (fullAddr >> 16) == 0))
    return first;
  return -1;
}

} // namespace qxm::framework
