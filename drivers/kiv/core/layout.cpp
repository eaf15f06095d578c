// The Kiv parameter set as a table of blocks: offsets from the real descriptors, the slot
// unions by the record's module fitting, packing and unpacking, and the value texts.
#include "qxm/kiv/core/layout.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/clogic.h"
#include "qxm/kiv/pages/paraminfo.h"

#include <qxm/core/parinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace qxm::kiv {

namespace dc = qxm::drivercore;

namespace {

constexpr int kDevInfoEntries = 36;
constexpr int kSlotUnionAlternatives = 6;

// The 77 entries of each slot: heading, union, the six alternatives in kind order.
ParInfo gSlotInfo[kSlots][kSlotEntries];
const int kSlotEntryCount = kSlotEntries;
const int kDevInfoCount = kDevInfoEntries;

void buildSlotInfo(int slot, std::uint8_t slotByte) {
  ParInfo *s = gSlotInfo[slot];
  int n = 0;
  s[n++] = ParInfo{QXM_PAR_HEADING, 517};
  s[n++] = ParInfo{static_cast<std::uint16_t>(kSlotUnionAlternatives << 8 | QXM_PAR_UNION),
                   static_cast<std::uint16_t>(kivUnionMember(slotByte))};
  const std::pair<const ParInfo *, int> alternatives[] = {
      {emptyParamInfo, emptyParamInfoSize}, {canoutParamInfo, canoutParamInfoSize},
      {caninParamInfo, caninParamInfoSize}, {cdinParamInfo, cdinParamInfoSize},
      {cdoutParamInfo, cdoutParamInfoSize}, {chvinParamInfo, chvinParamInfoSize}};
  for (const auto &[info, count] : alternatives) {
    std::memcpy(s + n, info, static_cast<std::size_t>(count) * sizeof(ParInfo));
    n += count;
  }
}

void fitSlots(const DeviceConfig *r) {
  for (int s = 0; s < kSlots; ++s)
    buildSlotInfo(s, r ? r->p.ident.moduleType[s] : 0);
}

template <int Slot> void slotToBuffer(DeviceConfig &r, char *b) { moduleSetParsToBuffer(&r, b, Slot); }
template <int Slot> void slotFromBuffer(DeviceConfig &r, const char *b) { moduleGetParsFromBuffer(&r, b, Slot); }

using Row = dc::BlockRow<DeviceConfig>;

// clang-format off
const Row kRows[] = {
    {&kDevInfoCount, cdevinfoParamInfo, 268, [](DeviceConfig &r, char *b) { cdevinfoSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { cdevinfoGetParsFromBuffer(&r, b, 0); }},
    {&cmeasParamInfoSize, cmeasParamInfo, 32, [](DeviceConfig &r, char *b) { cmeasSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { cmeasGetParsFromBuffer(&r, b); }},
    {&cmeanParamInfoSize, cmeanParamInfo, 128, [](DeviceConfig &r, char *b) { cmeanSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { cmeanGetParsFromBuffer(&r, b); }},
    {&moduldescrInfoSize, moduldescrParamInfo, 240, [](DeviceConfig &r, char *b) { moduleSetDescrToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { moduleGetDescrFromBuffer(&r, b); }},
    {&kSlotEntryCount, gSlotInfo[0], 40, slotToBuffer<0>, slotFromBuffer<0>},
    {&kSlotEntryCount, gSlotInfo[1], 40, slotToBuffer<1>, slotFromBuffer<1>},
    {&kSlotEntryCount, gSlotInfo[2], 40, slotToBuffer<2>, slotFromBuffer<2>},
    {&kSlotEntryCount, gSlotInfo[3], 40, slotToBuffer<3>, slotFromBuffer<3>},
    {&climitParamInfoSize, climitParamInfo, 512, [](DeviceConfig &r, char *b) { climitSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { climitGetParsFromBuffer(&r, b); }},
    {&cmetersParamInfoSize, cmetersParamInfo, 4, [](DeviceConfig &r, char *b) { cmetersSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { cmetersGetParsFromBuffer(&r, b); }},
    {&clogicParamInfoSize, clogicParamInfo, 1634, [](DeviceConfig &r, char *b) { clogicSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { clogicGetParsFromBuffer(&r, b); }},
    {&cloggerParamInfoSize, cloggerParamInfo, 96, [](DeviceConfig &r, char *b) { cloggerSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { cloggerGetParsFromBuffer(&r, b); }},
    // the recorder's fields go into a set so a file holds no leftovers; a set never changes them
    {&cdisturbParamInfoSize, cdisturbParamInfo, 10, [](DeviceConfig &r, char *b) { cdisturbSetParsToBuffer(&r, b); }, nullptr},
    {&cdisplayParamInfoSize, cdisplayParamInfo, 313, [](DeviceConfig &r, char *b) { cdisplaySetRowToBuffer(&r, b, 0); }, [](DeviceConfig &r, const char *b) { cdisplayGetRowFromBuffer(&r, b, 0); }},
    // from version 1.17882 on
    {&cdisplayParamInfoSize, cdisplayParamInfo, 313, [](DeviceConfig &r, char *b) { cdisplaySetRowToBuffer(&r, b, 1); }, [](DeviceConfig &r, const char *b) { cdisplayGetRowFromBuffer(&r, b, 1); }},
    {&cfloatParamInfoSize, cfloatParamInfo, 120, [](DeviceConfig &r, char *b) { cfloatSetParsToBuffer(&r, b); }, [](DeviceConfig &r, const char *b) { cfloatGetParsFromBuffer(&r, b, kOwnVersion); }},
};
// clang-format on
constexpr std::size_t kOldRows = std::size(kRows) - 2;

KivBlockTable &fullTable() {
  static KivBlockTable t(std::span<const Row>(kRows), kivBlockSize);
  return t;
}
KivBlockTable &oldTable() {
  static KivBlockTable t(std::span<const Row>(kRows, kOldRows), kivBlockSize);
  return t;
}

ParInfo param0List[kFullSetEntries];

} // namespace

bool kivFullSet(float version) { return static_cast<double>(version) >= kFullSetVersion; }

int kivBlockSize(const ParInfo *info, int count) {
  if (!info || count <= 0)
    return 0;
  return core::parSetSize(core::ParList(info, static_cast<std::size_t>(count)));
}

int kivUnionMember(std::uint8_t slotByte) {
  const int kind = slotByte & 7;
  return kind <= KIV_MOD_HVIN ? kind : KIV_MOD_NONE;
}

int kivCheckLayout(KivBlockTable &table, int fullAddr) {
  const auto bad = table.computeOffsets();
  return dc::reportLayoutMismatch(bad, devGeraeteID, fullAddr);
}

const KivBlockTable &kivSetTable(const DeviceConfig *r, float version) {
  fitSlots(r);
  const bool full = kivFullSet(version);
  KivBlockTable &t = full ? fullTable() : oldTable();
  // The offsets follow only from the slots' union members (every other descriptor is fixed):
  // a table already laid out without a mismatch for the same members is not laid out again.
  struct Laid {
    bool sound = false;
    int members[kSlots] = {};
  };
  static Laid laid[2];
  Laid now{true};
  for (int s = 0; s < kSlots; ++s)
    now.members[s] = kivUnionMember(r ? r->p.ident.moduleType[s] : 0);
  Laid &last = laid[full ? 1 : 0];
  if (last.sound && std::equal(std::begin(now.members), std::end(now.members), last.members))
    return t;
  now.sound = kivCheckLayout(t, r ? r->fullAddr : 0) == 0;
  last = now;
  return t;
}

ParInfo *configGetParamInfo(const DeviceConfig *record, int *count, float version) {
  const KivBlockTable &t = kivSetTable(record, version);
  const int n = t.layout().copyParInfo(param0List, kFullSetEntries);
  if (count)
    *count = n;
  return param0List;
}

void configSetParsToBuffer(DeviceConfig *record, char *buffer, float version) {
  if (!record || !buffer)
    return;
  kivSetTable(record, version).setToBuffer(*record, buffer);
}

void configGetParsFromBuffer(DeviceConfig *record, const char *buffer, float version) {
  if (!record || !buffer)
    return;
  // An old set has no Modbus image: the record's takes its defaults.
  cregisterSetDefaultValue(record);
  kivSetTable(record, version).getFromBuffer(*record, buffer);
}

namespace {

// The settings heading's text marks whether the set was read from the device ("x") or is the
// delivery state or a loaded set ("-"): the printout says so rather than print such values
// under the device's own identification as if they were its settings.
constexpr int kSettingsHeading = 18;

} // namespace

void configGetParamValue(DeviceConfig *record, int parameterIndex, int subIndex, char *S) {
  if (!record || !S)
    return;
  if (parameterIndex >= 5000) {
    configGetModuleChannelNumber(record, parameterIndex, subIndex, S);
    return;
  }
  if (parameterIndex == kSettingsHeading) {
    std::snprintf(S, kKivParamTextBytes, "%s", record->readFromDevice ? "x" : "-");
    return;
  }
  int r = parameterIndex;
  // Each part gets the remainder and answers when it is at most its entry count.
  auto part = [&](int count, auto &&text) {
    if (r <= count) {
      text(r);
      return true;
    }
    r -= count;
    return false;
  };
  if (part(kDevInfoEntries, [&](int e) { cdevinfoGetParamValue(record, e, subIndex, S); }) ||
      part(cmeasParamInfoSize, [&](int e) { cmeasGetParamValue(record, e, subIndex, S); }) ||
      part(cmeanParamInfoSize, [&](int e) { cmeanGetParamValue(record, e, subIndex, S); }) ||
      part(moduldescrInfoSize, [&](int e) { moduldescrGetParamValue(record, e, subIndex, S); }))
    return;
  for (int slot = 0; slot < kSlots; ++slot) {
    r -= 2; // heading and union
    if (r <= emptyParamInfoSize) {
      S[0] = '\0';
      return;
    }
    r -= emptyParamInfoSize;
    if (part(canoutParamInfoSize, [&](int e) { canoutGetParamValue(record, slot, e, subIndex, S); }) ||
        part(caninParamInfoSize, [&](int e) { caninGetParamValue(record, slot, e, subIndex, S); }) ||
        part(cdinParamInfoSize, [&](int e) { cdinGetParamValue(record, slot, e, subIndex, S); }) ||
        part(cdoutParamInfoSize, [&](int e) { cdoutGetParamValue(record, slot, e, subIndex, S); }) ||
        part(chvinParamInfoSize, [&](int e) { chvinGetParamValue(record, slot, e, subIndex, S); }))
      return;
  }
  if (part(climitParamInfoSize, [&](int e) { climitGetParamValue(record, e, subIndex, S); }) ||
      part(cmetersParamInfoSize, [&](int e) { cmetersGetParamValue(record, e, subIndex, S); }) ||
      part(clogicParamInfoSize, [&](int e) { clogicGetParamValue(record, e, subIndex, S); }) ||
      part(cloggerParamInfoSize, [&](int e) { cloggerGetParamValue(record, e, subIndex, S); }) ||
      part(cdisturbParamInfoSize, [&](int e) { cdisturbGetParamValue(record, e, subIndex, S); }) ||
      part(cdisplayParamInfoSize, [&](int e) { cdisplayGetParamValue(record, e, subIndex, S, 0); }) ||
      part(cdisplayParamInfoSize, [&](int e) { cdisplayGetParamValue(record, e, subIndex, S, 1); }))
    return;
  part(cfloatParamInfoSize, [&](int e) { cfloatGetParamValue(record, e, subIndex, S); });
}

void configGetModuleChannelNumber(DeviceConfig *record, int parameterIndex, int subIndex, char *S) {
  if (!S)
    return;
  S[0] = '\0';
  if (!record)
    return;
  const int m = subIndex + 1;
  int slot = 0;
  switch (parameterIndex) {
  case 5150: slot = 1; break;
  case 5227: slot = 2; break;
  case 5304: slot = 3; break;
  default: slot = 0; break;
  }
  struct Kind {
    const ParInfo *list;
    int count;
    int perChannel;
  };
  Kind k{};
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_ANOUT: k = {canoutParamInfo, canoutParamInfoSize, 10}; break;
  case KIV_MOD_ANIN: k = {caninParamInfo, caninParamInfoSize, 8}; break;
  case KIV_MOD_DIN: k = {cdinParamInfo, cdinParamInfoSize, 4}; break;
  case KIV_MOD_DOUT: k = {cdoutParamInfo, cdoutParamInfoSize, 5}; break;
  default: return;
  }
  if (m >= 1 && m < k.count && k.list[m].NameWord != 10)
    std::snprintf(S, 16, "C%d", (m - 1) / k.perChannel + 1);
}

} // namespace qxm::kiv
