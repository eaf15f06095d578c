// Decimal prefixes of the measured quantities of a Kiv device: which power of 1000 a quantity
// is shown in, decided by the device's configuration, never by the value shown, and the
// conversions between the base unit and the shown one.
#include "qxm/kiv/pages/canin.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/canout_tab.h"
#include "qxm/kiv/pages/cmeas.h"

#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/measurement/meastype.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace qxm::kiv {

namespace {

struct Rated {
  int voltage, current, power;
};

// The prefixes follow from the two primary ratings alone; the pages ask for them for every
// row on every tick, so the last ratings' prefixes are kept (told apart bit for bit).
Rated ratedIndexes(const DeviceConfig &r) {
  const float u = r.p.meas.vtPrimary, i = r.p.meas.ctPrimary;
  struct Last {
    std::uint32_t u = 0, i = 0;
    Rated rated{};
    bool known = false;
  };
  thread_local Last last;
  const auto ub = std::bit_cast<std::uint32_t>(u), ib = std::bit_cast<std::uint32_t>(i);
  if (!last.known || last.u != ub || last.i != ib)
    last = {ub,
            ib,
            {measurement::cmeasCalcUnitIndex(u, 1), measurement::cmeasCalcUnitIndex(i, 1),
             measurement::cmeasCalcPowerIndex(u, i)},
            true};
  return last.rated;
}

int type1Index(const Rated &rated, int offset) {
  if (offset < 0 || offset > 86 || offset % 2 != 0)
    return 0;
  if (offset <= 14 || offset == 84)
    return rated.voltage;
  if ((offset >= 16 && offset <= 32) || offset == 86)
    return rated.current;
  if (offset >= 34 && offset <= 56)
    return rated.power;
  return 0; // frequency and factors
}

// The references a chain followed so far (mean entries, analog outputs, I/O meters may name
// each other from a device or a file): one coming back gives index 0. After its first link a
// chain only passes mean entries (24) and analog-output channels, each at most once, so it
// stays far below the capacity; it lives on the stack, as the pages ask for every row's
// prefix on each tick. Only the links entered are ever read, so the room is left as it comes:
// clearing all of it cost more than the look-up of a row's prefix itself.
class Chain {
public:
  // False for a reference followed before.
  bool enter(int type, int offset) {
    for (std::size_t k = 0; k < n_; ++k)
      if (links_[k].type == type && links_[k].offset == offset)
        return false;
    if (n_ == std::size(links_))
      return false;
    links_[n_++] = Link{type, offset};
    return true;
  }

private:
  struct Link {
    int type, offset;
  };
  Link links_[64];
  std::size_t n_ = 0;
};

int unitIndex(const DeviceConfig &r, int type, int offset, Chain &chain) {
  if (!chain.enter(type, offset))
    return 0;
  switch (type) {
  case 1: return type1Index(ratedIndexes(r), offset);
  case 7: return ratedIndexes(r).power;
  case 8: {
    if (offset < 0 || offset >= 48)
      return 0;
    const int position = offset < 24 ? offset / 2 : (offset - 24) / 2;
    const int slot = position / 3, channel = position % 3;
    switch (cdevinfoGetModuleType(&r, slot)) {
    case KIV_MOD_ANIN: return unitIndex(r, 16, (2 * slot + channel) * 2, chain);
    case KIV_MOD_DIN: return unitIndex(r, 19, 3 * slot + channel, chain);
    default: return 0;
    }
  }
  case 13:
  case 14: {
    if (offset < 0 || offset >= 48)
      return 0;
    const int group = type - 13;
    const int entry = measurement::cmeanGetIndexFromOffset(offset);
    const int t = r.p.mean.group[group].type[entry], o = r.p.mean.group[group].offset[entry];
    if (t != 13 && t != 14)
      return unitIndex(r, t, o, chain);
    // Only a group-1 entry naming group 2 is followed; every other mean of a mean ends here.
    if (group == 0 && t == 14)
      return unitIndex(r, 14, o, chain);
    return 0;
  }
  case 16: {
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(16, offset, &slot, &channel);
    if (cdevinfoGetModuleType(&r, slot) != KIV_MOD_ANIN)
      return 0;
    return measurement::cmeasCalcUnitIndex(caninGetEndValue(&r, slot, channel), 0);
  }
  case 17: {
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(17, offset, &slot, &channel);
    if (offset < 0 || cdevinfoGetModuleType(&r, slot) != KIV_MOD_ANOUT)
      return 0;
    const KivAnOutChannel c = canoutChannel(&r, slot, channel);
    return unitIndex(r, c.measType, c.measOffset, chain);
  }
  case 19: {
    if (offset < 0 || offset > 23)
      return 0;
    const int o = offset >= 12 ? offset - 12 : offset;
    const int slot = o / 3, channel = o % 3;
    return measurement::meastypeGetVorsatzIndex(moduleChannelWord(&r, slot, channel, 16, 0) & 0xFFFF);
  }
  case 33: return offset >= 2 && offset <= 64 && offset % 2 == 0 ? ratedIndexes(r).power : 0;
  default: return 0;
  }
}

} // namespace

int cmeasGetUnitIndex(const DeviceConfig *record, int type, int offset) {
  if (!record)
    return 0;
  Chain chain;
  return unitIndex(*record, type, offset, chain);
}

int cmeasGetUnitVorsatz(const DeviceConfig *record, int type, int offset) {
  return measurement::cmeasGetUnitIndexVorsatz(cmeasGetUnitIndex(record, type, offset));
}

float cmeasSetScaledVal(const DeviceConfig *record, float value, int type, int offset, int *unitCode) {
  const int n = cmeasGetUnitIndex(record, type, offset);
  if (unitCode)
    *unitCode =
        record ? cmeasGetUnitCode(meastypeView(*record), type, offset) | measurement::cmeasGetUnitIndexVorsatz(n) : 1;
  return static_cast<float>(static_cast<double>(value) / measurement::cmeasGetUnitIndexFactor(n));
}

float cmeasGetScaledVal(const DeviceConfig *record, float value, int type, int offset) {
  const int n = cmeasGetUnitIndex(record, type, offset);
  return static_cast<float>(static_cast<double>(value) * measurement::cmeasGetUnitIndexFactor(n));
}

} // namespace qxm::kiv
