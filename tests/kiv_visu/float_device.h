#pragma once
// A fake Kiv device set up for the free-values page: the measurement block with its rated
// primary voltage (current 5 A), mean group 2 entry 0 averaging a type-1 quantity, the
// Modbus-image map and the values at registers 6000 on.
#include "../kiv_core/fixture.h"

#include <qxm/kiv/core/record.h>

#include <initializer_list>

namespace kivtest {

inline void freeValuesDevice(FakeDevice &d, float ratedVoltage, int meanOffset,
                             std::initializer_list<std::uint16_t> map, std::initializer_list<float> values) {
  d.fullProfile(5);
  // Modbus over TCP: an IEC 61850 device would average its fixed set, not the entry below.
  d.reg(3) = static_cast<std::uint16_t>((d.reg(3) & 0xFF) | 0x0200);
  kv::KivMeasBlock m;
  m.netForm = 4;
  m.flags = 0x08;
  m.vtPrimary = ratedVoltage;
  m.vtSecondary = 100.0f;
  m.ctPrimary = m.ctSecondary = 5.0f;
  m.uRange = 120.0f;
  m.iRange = 6.0f;
  d.set(2200, &m, sizeof m);
  kv::KivMeanBlock mean;
  mean.group[1].type[0] = 1;
  mean.group[1].offset[0] = static_cast<std::uint16_t>(meanOffset);
  d.set(2600, &mean, sizeof mean);
  int n = 0;
  for (std::uint16_t code : map)
    d.reg(6200 + n++) = code;
  n = 0;
  for (float v : values)
    d.set(6000 + 2 * n++, &v, 4);
}

} // namespace kivtest
