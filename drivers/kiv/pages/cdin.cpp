// The digital-input channels: function rules, choosing a function, state inputs, the block
// image and the printout texts.
#include "qxm/kiv/pages/cdin.h"

#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdin_words.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/core/number_text.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>

#include "slot_page.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;

constexpr int kMeanEntryType = 19; // a mean entry that averages a digital input
// The kind prints as the page's type ring names it ("Zustandswechsel"), not by the older word 637.
constexpr int kWordTariff = 366, kWordRising = 564, kWordFalling = 565, kWordChangeOfState = kWordCdinChangeOfState,
              kWordPulse = 558;

bool isDin(const DeviceConfig *r, int slot) {
  return r && slot >= 0 && slot < kSlots && cdevinfoGetModuleType(r, slot) == KIV_MOD_DIN;
}
bool validChannel(int channel) { return channel >= 0 && channel < kSlotChannels; }

// Some entry of either group averages input n (offset n or n + 12).
bool meanNames(const DeviceConfig *r, int n) {
  for (int g : {0, 1})
    for (int e = 0; e < kMeanEntries; ++e)
      if (cmeanIsDigin(r, g, e, n) || cmeanIsDigin(r, g, e, n + 12))
        return true;
  return false;
}

void append(char *text, const char *more) {
  const std::size_t used = strnlen(text, kDigitalTextSize - 1);
  std::snprintf(text + used, kDigitalTextSize - used, "%s", more);
}

// The word's text, or false when the language has none.
bool word(int number, char (&buffer)[fw::kLanguageTextSize]) {
  buffer[0] = '\0';
  return fw::cviGetLanguageString(number, buffer, -1, 0) != nullptr;
}

} // namespace

KivDinChannel cdinChannel(const DeviceConfig *record, int slot, int channel) {
  return slotpage::channelOf<KivDinChannel>(record, slot, channel, kSlotChannels);
}

void cdinStoreChannel(DeviceConfig *record, int slot, int channel, const KivDinChannel &c) {
  slotpage::storeChannel(record, slot, channel, kSlotChannels, c);
}

int cdinGetFunction(DeviceConfig *record, int slot, int channel) {
  if (!isDin(record, slot) || !validChannel(channel))
    return KIV_DIN_NONE;
  const int n = dinChannelNumber(slot, channel);
  const std::uint16_t flags = cdinChannel(record, slot, channel).flags;
  const bool S = flags & kDinStatus, T = flags & kDinTariff;
  const bool C = record->p.clock.syncSource == dinClockSyncSource(n);
  const bool A = record->p.mean.group[0].sync == dinMeanSyncSource(n);
  const bool B = record->p.mean.group[1].sync == dinMeanSyncSource(n);
  const bool M = meanNames(record, n);
  if (!T && !C && !A && !B) {
    if (!M)
      return S ? KIV_DIN_STATUS : KIV_DIN_METER;
    return S ? KIV_DIN_STATUS : KIV_DIN_MEAN;
  }
  if (M)
    return KIV_DIN_STATUS;
  if (!T && !C)
    return KIV_DIN_SYNC_T1 + (A ? 0 : 1); // A alone or both: t1; B alone: t2
  if (!T && !A && !B)
    return KIV_DIN_SYNC_RTC;
  if (T && !C && !A && !B)
    return KIV_DIN_TARIFF;
  return KIV_DIN_STATUS;
}

void cdinSetFunction(DeviceConfig *record, int slot, int channel, int f) {
  if (!isDin(record, slot) || !validChannel(channel))
    return;
  const int n = dinChannelNumber(slot, channel);
  KivMeanGroup *groups = record->p.mean.group;
  if (f != KIV_DIN_MEAN)
    cmeanDeleteAllDin(record, n);
  KivDinChannel c = cdinChannel(record, slot, channel);
  if (f != KIV_DIN_METER)
    c.pulseConstant = 0.0f;
  if (f != KIV_DIN_SYNC_T1 && groups[0].sync == dinMeanSyncSource(n))
    groups[0].sync = 0;
  if (f != KIV_DIN_SYNC_T2 && groups[1].sync == dinMeanSyncSource(n))
    groups[1].sync = 0;
  if (f != KIV_DIN_SYNC_RTC && record->p.clock.syncSource == dinClockSyncSource(n))
    record->p.clock.syncSource = 0;
  if (f != KIV_DIN_TARIFF)
    c.flags &= static_cast<std::uint16_t>(~kDinTariff);
  switch (f) {
  case KIV_DIN_STATUS: c.flags |= kDinStatus; break;
  case KIV_DIN_MEAN:
    c.flags &= static_cast<std::uint16_t>(~kDinStatus);
    if (!meanNames(record, n)) {
      // entry i of t1, then entry i of t2, before entry i + 1
      bool taken = false;
      for (int e = 0; e < kMeanEntries && !taken; ++e)
        for (KivMeanGroup *g : {&groups[0], &groups[1]})
          if (!taken && g->type[e] == 0 && g->offset[e] == 0) {
            g->type[e] = kMeanEntryType;
            g->offset[e] = static_cast<std::uint16_t>(n);
            taken = true;
          }
    }
    break;
  case KIV_DIN_METER:
    c.flags &= static_cast<std::uint16_t>(~kDinStatus);
    if ((c.flags & kDinDebounceMask) == 0)
      c.flags |= 1;
    break;
  case KIV_DIN_SYNC_T1: groups[0].sync = static_cast<std::uint16_t>(dinMeanSyncSource(n)); break;
  case KIV_DIN_SYNC_T2: groups[1].sync = static_cast<std::uint16_t>(dinMeanSyncSource(n)); break;
  case KIV_DIN_SYNC_RTC: record->p.clock.syncSource = static_cast<std::uint16_t>(dinClockSyncSource(n)); break;
  case KIV_DIN_TARIFF:
    c.flags |= kDinTariff | kDinStatus;
    // one tariff-switching input per slot
    for (int other = 0; other < kSlotChannels; ++other)
      if (other != channel) {
        KivDinChannel o = cdinChannel(record, slot, other);
        o.flags &= static_cast<std::uint16_t>(~kDinTariff);
        cdinStoreChannel(record, slot, other, o);
      }
    break;
  default: break;
  }
  cdinStoreChannel(record, slot, channel, c);
}

void cdinSetPulse(DeviceConfig *record, int slot, int channel, int pulse) {
  if (!isDin(record, slot) || !validChannel(channel))
    return;
  KivDinChannel c = cdinChannel(record, slot, channel);
  if (pulse)
    c.flags &= static_cast<std::uint16_t>(~kDinStatus);
  else
    c.flags |= kDinStatus;
  cdinStoreChannel(record, slot, channel, c);
}

int cdinGetStatusType(const DeviceConfig *record, int slot, int channel) {
  return (cdinChannel(record, slot, channel).flags & kDinStatus) ? 1 : 0;
}

int cdinValidState(const DeviceConfig *record, int n) {
  if (!record)
    return 0;
  if (n < 0) {
    for (int i = 0; i < kSlots * kSlotChannels; ++i)
      if (cdinValidState(record, i))
        return 1;
    return 0;
  }
  if (n >= kSlots * kSlotChannels)
    return 0;
  const int slot = n / 3, c = n % 3;
  switch (cdevinfoGetModuleType(record, slot)) {
  case KIV_MOD_HVIN: return c == 0 ? 1 : 0;
  case KIV_MOD_DIN: {
    const std::uint16_t flags = cdinChannel(record, slot, c).flags;
    return (flags & kDinStatus) && !(flags & kDinTariff) ? 1 : 0;
  }
  default: return 0;
  }
}

void cdinCheckLimits(DeviceConfig *, int) {
  // Every value a digital-input channel can hold is one the device takes.
}

int UnitToScaleFactor(std::uint16_t unit) { return fw::unitGetExponent(unit & 0xF800); }

void cdinGetSignalType(const KivDinChannel &c, char *text) {
  if (!text)
    return;
  std::snprintf(text, kDigitalTextSize, "%d ms", c.flags & kDinDebounceMask);
  char w[fw::kLanguageTextSize];
  if (!word((c.flags & kDinStatus) ? kWordChangeOfState : kWordPulse, w))
    return;
  append(text, ", ");
  append(text, w);
  const bool edge = c.flags & kDinEdge;
  if (c.flags & kDinTariff) {
    append(text, ", ");
    if (word(kWordTariff, w))
      append(text, w);
    append(text, edge ? "0=LT" : "0=HT");
  } else {
    append(text, ", ");
    if (word(edge ? kWordRising : kWordFalling, w))
      append(text, w);
  }
}

namespace {
// The four fields of each channel between its 16-byte record and its 12 block bytes.
constexpr slotpage::ChannelPieces::Piece kDinPieces[] = {{0, 0, 2}, {4, 2, 4}, {8, 6, 2}, {12, 10, 2}};
constexpr slotpage::ChannelPieces kDinBlock{kDinPieces, kSlotChannels, 16, 12};
} // namespace

void cdinSetParsToBuffer(const std::uint8_t *channels, char *block) {
  slotpage::piecesToBlock(kDinBlock, channels, block);
}

void cdinGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  slotpage::piecesFromBlock(kDinBlock, channels, block);
}

int cdinGetParamValue(DeviceConfig *record, int slot, int entry, int, char *text) {
  if (!paramTextEmptied(text) || !record || slot < 0 || slot >= kSlots)
    return 0;
  int channel = 0;
  if (entry > 8) {
    channel = 2;
    entry -= 8;
  } else if (entry > 4) {
    channel = 1;
    entry -= 4;
  }
  const KivDinChannel c = cdinChannel(record, slot, channel);
  switch (entry) {
  case 1: {
    char unit[fw::kUnitTextSize] = "";
    fw::unitString(c.unit, unit);
    std::snprintf(text, kDigitalTextSize, "%s", unit);
    break;
  }
  // The pulse constant as its field shows it: per the unit with its prefix (the record holds it
  // per the unit without), two places, then the prefixed unit.
  case 2: {
    const float shown = static_cast<float>(c.pulseConstant * fw::unitGetSiFactor(c.unit & 0xF800));
    char unit[fw::kUnitTextSize] = "";
    fw::unitString(c.unit, unit);
    std::snprintf(text, kDigitalTextSize, "%s / %s", core::shownNumberText(static_cast<double>(shown), 2).c_str(),
                  core::shownUnitText(unit).c_str());
    break;
  }
  case 4: cdinGetSignalType(c, text); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::kiv
