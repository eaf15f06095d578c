// Nominal values of the measured quantities of a Kiv device: the 100 % value of every quantity
// reference from the measurement settings, the mean entries and the analog inputs, the
// distortion references renamed by network form, and the two questions the limit and output
// pages ask to bound their fractions.
#include "qxm/kiv/pages/canin.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmeas.h"

#include <qxm/framework/unit.h>
#include <qxm/measurement/meas_pages.h>

namespace qxm::kiv {

namespace {

constexpr float kSqrt3 = 1.7320508f;
constexpr int kMeanEntryOffsets = 46; // offsets 0-46 name a mean entry's two values

float nominalFrequency(const DeviceConfig &r) {
  static constexpr float kByRange[7] = {50.0f, 50.0f, 75.0f, 50.0f / 3.0f, 400.0f, 800.0f, 800.0f};
  const int range = cdefinfoGetFreqRange(&r);
  if (range >= 0 && range < 7)
    return kByRange[range];
  return static_cast<float>(r.p.meas.frequency / 100.0);
}

enum class Form { Single, FourBalanced, ThreeBalanced, ThreeUnbalanced, FourUnbalanced, TwoPhase, None };

Form formOf(int code) {
  switch (code) {
  case 0: return Form::Single;
  case 2: return Form::FourBalanced;
  case 1:
  case 17:
  case 33:
  case 49: return Form::ThreeBalanced;
  case 3:
  case 19: return Form::ThreeUnbalanced;
  case 4:
  case 20: return Form::FourUnbalanced;
  case 5: return Form::TwoPhase;
  default: return Form::None;
  }
}

// The mean entry a type-13 or type-14 offset names (0-46); false for any other.
bool meanEntry(const DeviceConfig &r, int type, int offset, int *entryType, int *entryOffset) {
  if (offset < 0 || offset > kMeanEntryOffsets)
    return false;
  const KivMeanGroup &g = r.p.mean.group[type - 13];
  const int e = measurement::cmeanGetIndexFromOffset(offset);
  *entryType = g.type[e];
  *entryOffset = g.offset[e];
  return true;
}

bool isMean(int type) { return type == 13 || type == 14; }

} // namespace

float cmeasGetBase1NennVal(const DeviceConfig *record, int offset) {
  if (!record || cmeasValid(meastypeView(*record), 1, offset) == 0)
    return 0.0f;
  const KivMeasBlock &m = record->p.meas;
  const Form form = formOf(m.netForm);
  // The measuring ranges: maximum × (primary / secondary), 0 without a usable secondary value
  // (a 0 from a file before the next check).
  const float ur = cmeasScaledBySecondary(m.uRange, m.vtPrimary, m.vtSecondary);
  const float ir = cmeasScaledBySecondary(m.iRange, m.ctPrimary, m.ctSecondary);
  const float pr = ur * ir;
  // The offsets cmeasValid lets through for the form are exactly those with a nominal value.
  if (offset == 84) // Umean
    return form == Form::ThreeUnbalanced ? ur : form == Form::FourUnbalanced ? ur / kSqrt3 : ur / 2.0f;
  if (offset <= 14) {
    if (offset >= 8 && offset <= 12)
      return ur;
    if (form == Form::TwoPhase)
      return offset == 0 ? ur : ur / 2.0f;
    return ur / kSqrt3;
  }
  if (offset <= 32 || offset == 86)
    return ir;
  if (offset <= 56) {
    const bool system = offset == 34 || offset == 42 || offset == 50;
    if (form == Form::TwoPhase)
      return system ? pr : pr / 2.0f;
    if (!system)
      return pr / kSqrt3;
    return form == Form::Single ? pr / kSqrt3 : pr * kSqrt3;
  }
  if (offset == 58)
    return nominalFrequency(*record);
  return 1.0f; // the power, reactive and load factors
}

float cmeasGetNennVal(const DeviceConfig *record, int type, int offset) {
  if (!record)
    return 0.0f;
  switch (type) {
  case 1: return cmeasGetBase1NennVal(record, offset);
  case 2:
  case 5: return 100.0f;
  case 13:
  case 14: {
    // A mean has the nominal value of the quantity it averages; a mean of a mean has none.
    int t = 0, o = 0;
    if (!meanEntry(*record, type, offset, &t, &o) || isMean(t))
      return 0.0f;
    return cmeasGetNennVal(record, t, o);
  }
  case 16: {
    if (offset < 0 || offset >= 16)
      return 0.0f;
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(16, offset, &slot, &channel);
    if (cdevinfoGetModuleType(record, slot) != KIV_MOD_ANIN)
      return 0.0f;
    const int unit = moduleChannelWord(record, slot, channel, 24, 0) & 0xFFFF;
    return static_cast<float>(caninGetEndValue(record, slot, channel) / framework::unitGetSiFactor(unit));
  }
  case 33: {
    if (offset >= 66 && offset <= 84 && offset % 2 == 0)
      return 100.0f;
    if (offset < 2 || offset > 64 || offset % 2 != 0)
      return 0.0f;
    // Active powers in, out, in-out (2-24); reactive ones ind, cap, in, out, in-out (26-64).
    if (offset <= 24)
      return cmeasGetBase1NennVal(record, 34 + ((offset - 2) % 8));
    return cmeasGetBase1NennVal(record, 42 + ((offset - 26) % 8));
  }
  default: return 0.0f;
  }
}

std::vector<KivListItem> cmeasQuantityItems(const DeviceConfig &record,
                                            std::initializer_list<KivQuantityRange> ranges) {
  const KivMeasTypeView view = meastypeView(record);
  std::vector<KivListItem> items;
  for (const KivQuantityRange &range : ranges)
    for (int offset = 0; offset <= range.last; offset += range.step) {
      if (!cmeasValid(view, range.type, offset))
        continue;
      int t = range.type, o = offset;
      cmeasConvertBaseOffsAddr(&record, &t, &o);
      items.push_back({cmeasGetTypeName(view, t, o, 0), range.type * 1000 + offset});
    }
  return items;
}

void cmeasConvertBaseOffsAddr(const DeviceConfig *record, int *type, int *offset) {
  if (!record || !type || !offset || (*type != 2 && *type != 5))
    return;
  const int form = record->p.meas.netForm;
  const bool phaseIndex = *offset >= 1 && *offset <= 3;
  if (*type == 2) {
    if (form == 0 || form == 2) {
      *offset = *offset == 4 ? 74 : 72;
      *type = 33;
    } else if (phaseIndex && (form == 1 || form == 3 || form == 17 || form == 19 || form == 33 || form == 49)) {
      *offset = 64 + 2 * *offset;
      *type = 33;
    }
    return;
  }
  if (form == 0 || form == 1 || form == 2 || form == 17 || form == 33 || form == 49) {
    *offset = *offset == 4 ? 84 : 82;
    *type = 33;
  } else if (phaseIndex && (form == 3 || form == 19)) {
    *offset = 74 + 2 * *offset;
    *type = 33;
  }
}

int cmeasIsSysFreq(const DeviceConfig *record, int type, int offset) {
  if (!record)
    return 0;
  if (type == 1)
    return offset == 58 ? 1 : 0;
  if (!isMean(type) || offset < 24)
    return 0;
  int t = 0, o = 0;
  if (!meanEntry(*record, type, offset, &t, &o) || isMean(t))
    return 0;
  return cmeasIsSysFreq(record, t, o);
}

int cmeasHasPosRange(const DeviceConfig *record, int type, int offset) {
  if (!record)
    return 0;
  switch (type) {
  case 1: return offset <= 32 || (offset >= 50 && offset <= 56) || offset == 58 || offset >= 84 ? 1 : 0;
  case 2: return 1;
  case 13:
  case 14: {
    int t = 0, o = 0;
    if (offset < 24 || !meanEntry(*record, type, offset, &t, &o) || isMean(t))
      return 0;
    return cmeasHasPosRange(record, t, o);
  }
  default: return 0;
  }
}

} // namespace qxm::kiv
