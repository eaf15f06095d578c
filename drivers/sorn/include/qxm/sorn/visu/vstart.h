#pragma once
// The device reads a visualisation page's start makes before its first sample.
#include <initializer_list>

namespace qxm::sorn {

struct DeviceConfig;

using StartRead = int (*)(DeviceConfig &);

// Runs the reads in order on a copy of the record; only when every one succeeded is the copy
// taken into the record whole and shown on its pages. A read that fails leaves the record and
// its pages as they were, so the next write or file carries nothing of the device's half-read
// state. The first failing read's result, or the last read's; r is null afterwards when the
// device was removed meanwhile (the result is then 0).
int visuStartRead(DeviceConfig *&r, std::initializer_list<StartRead> reads);

} // namespace qxm::sorn
