#pragma once
// A fake Kiv device for the measured-values page: a healthy four-wire sample at 400 V / 5 A and
// the device answering it at registers 100-187 and 190.
#include "../kiv_core/fixture.h"

#include <qxm/kiv/pages/cmean.h>
#include <qxm/kiv/pages/cmeas.h>
#include <qxm/kiv/visu/vmeas.h>

namespace kivtest {

// A healthy four-wire sample at 400 V / 5 A (line voltage reference), unbalance 5.
inline kv::KivMeasSample healthy(int form = 4) {
  kv::KivMeasSample s{};
  s.system = static_cast<std::uint32_t>(form) | 0x800;
  s.uNenn = 400.0f;
  s.iNenn = 5.0f;
  float *v = s.v;
  v[kv::kmU] = 400;
  v[kv::kmU1N] = v[kv::kmU2N] = v[kv::kmU3N] = 230;
  v[kv::kmU12] = v[kv::kmU23] = v[kv::kmU31] = 400;
  v[kv::kmI] = v[kv::kmI1] = v[kv::kmI2] = v[kv::kmI3] = 5;
  v[kv::kmP] = 3000;
  v[kv::kmP1] = v[kv::kmP2] = v[kv::kmP3] = 1000;
  v[kv::kmPF] = v[kv::kmPF1] = v[kv::kmPF2] = v[kv::kmPF3] = 0.9f;
  v[kv::kmUMEAN] = 230;
  s.unbalance = 5;
  return s;
}

inline void measDevice(FakeDevice &d, float vtPrimary, const kv::KivMeasSample &values, int form = 4) {
  d.fullProfile(5);
  kv::KivMeasBlock m;
  m.netForm = static_cast<std::uint8_t>(form);
  m.flags = 0x08;
  m.vtPrimary = m.vtSecondary = vtPrimary;
  m.ctPrimary = m.ctSecondary = 5.0f;
  m.uRange = vtPrimary;
  m.iRange = 5.0f;
  d.set(2200, &m, sizeof m);
  d.set(100, values.v, sizeof values.v);
  d.reg(190) = static_cast<std::uint16_t>(values.unbalance);
}

// The mean groups of the mean-values tests: group 1 rows P1 in, P1 out (periods 1 and 2) and
// U1N; group 2 row P.
inline kv::KivMeanBlock meanGroups() {
  kv::KivMeanBlock mean{};
  mean.group[0].type[0] = mean.group[0].type[1] = mean.group[0].type[2] = 1;
  mean.group[0].offset[0] = mean.group[0].offset[1] = 36;
  mean.group[0].offset[2] = 2;
  mean.group[0].period[0] = 1;
  mean.group[0].period[1] = 2;
  mean.group[1].type[0] = 1;
  mean.group[1].offset[0] = 34;
  return mean;
}

// The device at 20 kV nominal (powers take the kilo prefix) over Modbus TCP (an IEC 61850 device
// would average its fixed set, not these entries), averaging the groups given.
inline void meanDevice(FakeDevice &d, const kv::KivMeanBlock &mean) {
  measDevice(d, 20000.0f, healthy());
  d.reg(3) = static_cast<std::uint16_t>((d.reg(3) & 0xFF) | 0x0200);
  d.set(2600, &mean, sizeof mean);
}

} // namespace kivtest
