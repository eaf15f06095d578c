// The digital-output channels: function, check and repair, the meters a channel can pulse,
// the self-check test, the block image and the printout texts.
#include "qxm/kiv/pages/cdout.h"

#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdin.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/core/number_text.h>
#include <qxm/core/words.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "slot_page.h"
#include "language_word.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;

constexpr int kWordNotUsed = 124, kWordMeter = 362, kWordStatus = 637, kWordPulse = 558;
constexpr int kIoVersionWord = 3; // identification version words: I/O slot 0 at index 3

using slotpage::validSlot;
bool isDout(const DeviceConfig *r, int slot) { return slotpage::holds(r, slot, KIV_MOD_DOUT); }

using pagewords::word;

std::string format(const char *fmt, const std::string &word, int number = 0) {
  char text[kDigitalTextSize];
  std::snprintf(text, sizeof text, fmt, word.c_str(), number);
  return text;
}

} // namespace

KivDoutChannel cdoutChannel(const DeviceConfig *record, int slot, int channel) {
  return slotpage::channelOf<KivDoutChannel>(record, slot, channel, kSlotChannels);
}

void cdoutStoreChannel(DeviceConfig *record, int slot, int channel, const KivDoutChannel &c) {
  slotpage::storeChannel(record, slot, channel, kSlotChannels, c);
}

int IsLogicoutput(const DeviceConfig *record, int slot, int channel) {
  if (!record)
    return 0;
  const int code = doutLogicCode(slot, channel);
  for (int p = 0; p < kLogicPaths; ++p)
    if (record->p.logic.output[p] == code)
      return p + 1;
  return 0;
}

int cdoutGetFunction(const DeviceConfig *record, int slot, int channel) {
  if (IsLogicoutput(record, slot, channel))
    return KIV_DOUT_LOGIC;
  const KivDoutChannel c = cdoutChannel(record, slot, channel);
  if (c.outputWord & kDoutSelfCheck)
    return KIV_DOUT_SELFCHECK;
  return c.meterType || c.meterOffset ? KIV_DOUT_METER : KIV_DOUT_UNUSED;
}

namespace {
// Marks the channels of the slot that a logic path drives.
void logicDrivenChannels(const DeviceConfig &record, int slot, bool (&logic)[kSlotChannels]) {
  const int first = doutLogicCode(slot, 0);
  for (int p = 0; p < kLogicPaths; ++p)
    if (const int code = record.p.logic.output[p]; code >= first && code < first + kSlotChannels)
      logic[code - first] = true;
}
} // namespace

void cdoutCheckLimits(DeviceConfig *record, int slot) {
  if (!record)
    return;
  if (slot < 0) {
    for (int s = 0; s < kSlots; ++s)
      if (isDout(record, s))
        cdoutCheckLimits(record, s);
    return;
  }
  if (!validSlot(slot))
    return;
  // Which of the slot's channels a logic path drives, looked up once for all three.
  bool logic[kSlotChannels] = {};
  logicDrivenChannels(*record, slot, logic);
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    KivDoutChannel c = cdoutChannel(record, slot, ch);
    // A rate that is not a number would reach the device as it stands: it takes the lower bound.
    if (std::isnan(c.pulseRate) || c.pulseRate < 0.0f)
      c.pulseRate = 0.0f;
    else if (c.pulseRate > kDoutMaxPulseRate)
      c.pulseRate = kDoutMaxPulseRate;
    if (logic[ch])
      c.meterType = c.meterOffset = 0;
    if (c.meterType == 0 && c.meterOffset == 0)
      c.outputWord |= kDoutNoMeter;
    else
      c.outputWord &= static_cast<std::uint16_t>(~kDoutNoMeter);
    c.outputWord |= kDoutAlways;
    if ((c.outputWord & kDoutLengthMask) == 0)
      c.outputWord |= 1;
    cdoutStoreChannel(record, slot, ch, c);
  }
}

void cdoutAsThePageGivesBack(DeviceConfig *record, int slot) {
  if (!record || !validSlot(slot) || !isDout(record, slot))
    return;
  bool logic[kSlotChannels] = {};
  logicDrivenChannels(*record, slot, logic);
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    KivDoutChannel c = cdoutChannel(record, slot, ch);
    // A logic output or a self-check has no meter; a logic output is no self-check.
    if (logic[ch]) {
      c.meterType = c.meterOffset = 0;
      c.outputWord &= static_cast<std::uint16_t>(~kDoutSelfCheck);
    } else if (c.outputWord & kDoutSelfCheck) {
      c.meterType = c.meterOffset = 0;
    }
    // The page lists a meter as type x 1000 + offset without the low-tariff step: an offset
    // of 1000 or more reads back as another type.
    {
      int offset = c.meterOffset, step = 0;
      if (c.meterType == 7 && offset > 10)
        step = kLowTariffDevice;
      else if (c.meterType == 8 && offset > 22)
        step = kLowTariffModule;
      const int shown = c.meterType * 1000 + offset - step;
      const int type = shown / 1000;
      offset = shown - type * 1000;
      if (step && (type == 7 || type == 8))
        offset += type == 7 ? kLowTariffDevice : kLowTariffModule;
      c.meterType = static_cast<std::uint16_t>(type);
      c.meterOffset = static_cast<std::uint16_t>(offset);
    }
    // The page holds the length alone; the function and the check give the bits above it.
    c.outputWord &= static_cast<std::uint16_t>(kDoutLengthMask | kDoutNoMeter | kDoutAlways | kDoutSelfCheck);
    cdoutStoreChannel(record, slot, ch, c);
  }
  cdoutCheckLimits(record, slot);
}

std::vector<DoutMeterItem> cdoutMeterItems(DeviceConfig *record) {
  std::vector<DoutMeterItem> items;
  items.push_back({0, format("%s", word(kWordNotUsed))});
  static const struct {
    int offset;
    const char *format;
    int word;
  } kDevice[] = {{0, "P %s", 367}, {2, "P %s", 368}, {4, "Q %s", 369},
                 {6, "Q %s", 370}, {8, "Q %s", 367}, {10, "Q %s", 368}};
  for (const auto &d : kDevice)
    items.push_back({7000 + d.offset, format(d.format, word(d.word))});
  if (!record)
    return items;
  const std::string meter = word(kWordMeter);
  for (int s = 0; s < kSlots; ++s) {
    const int kind = cdevinfoGetModuleType(record, s);
    for (int ch = 0; ch < kSlotChannels; ++ch) {
      const bool counts =
          kind == KIV_MOD_ANIN ? ch < 2 : kind == KIV_MOD_DIN && cdinGetFunction(record, s, ch) == KIV_DIN_METER;
      if (counts)
        items.push_back({8000 + 6 * s + 2 * ch, format("%s %d ", meter, 3 * s + ch + 1)});
    }
  }
  return items;
}

int cdoutIsChannelValid(const DeviceConfig *record, int slot, int channel) {
  if (!record)
    return 1;
  const int version = validSlot(slot) ? record->p.ident.versions[kIoVersionWord + slot] : 0;
  return (cdoutChannel(record, slot, channel).outputWord & kDoutSelfCheck) && version < kDoutSelfCheckVersion ? 0 : 1;
}

int cdoutValidSelfCheckModul(const DeviceConfig *record, int slot) {
  if (slot < 0) {
    int all = 1;
    for (int s = 0; s < kSlots; ++s)
      all &= cdoutValidSelfCheckModul(record, s);
    return all;
  }
  if (!record || !isDout(record, slot))
    return 1;
  int all = 1;
  for (int ch = 0; ch < kSlotChannels; ++ch)
    all &= cdoutIsChannelValid(record, slot, ch);
  return all;
}

int cdoutIsSelfCheckValid(DeviceConfig *record, int *failedSlots) {
  int failed = 0, result = 1;
  for (int s = 0; s < kSlots; ++s) {
    const int ok = cdoutValidSelfCheckModul(record, s);
    result &= ok;
    if (!ok)
      failed |= 1 << s;
  }
  if (failedSlots)
    *failedSlots = failed;
  return result;
}

char *cdinGetSignalTypeString(unsigned outputWord, char *text) {
  if (!text)
    return nullptr;
  std::snprintf(text, kDigitalTextSize, "%u ms", outputWord & 0xFFu);
  char w[fw::kLanguageTextSize] = "";
  if (!fw::cviGetLanguageString((outputWord & kDoutNoMeter) ? kWordStatus : kWordPulse, w, -1, 0))
    return nullptr;
  const std::size_t used = std::strlen(text);
  std::snprintf(text + used, kDigitalTextSize - used, ", %s", w);
  return text;
}

namespace {
// reserved, meter type and offset; pulse rate; output word: 16 record bytes, 12 block bytes
constexpr slotpage::ChannelPieces::Piece kDoutPieces[] = {{0, 0, 6}, {8, 6, 4}, {12, 10, 2}};
constexpr slotpage::ChannelPieces kDoutBlock{kDoutPieces, kSlotChannels, 16, 12};
} // namespace

void cdoutSetParsToBuffer(const std::uint8_t *channels, char *block) {
  slotpage::piecesToBlock(kDoutBlock, channels, block);
}

void cdoutGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  slotpage::piecesFromBlock(kDoutBlock, channels, block);
}

namespace {
// The places the pulse-rate field shows.
constexpr int kPulseRateDecimals = 2;
} // namespace

int cdoutGetParamValue(DeviceConfig *record, int slot, int index, int, char *text) {
  if (!paramTextEmptied(text) || !record || !validSlot(slot))
    return 0;
  int channel = 0;
  if (index > 10) {
    channel = 2;
    index -= 10;
  } else if (index > 5) {
    channel = 1;
    index -= 5;
  }
  const KivDoutChannel c = cdoutChannel(record, slot, channel);
  switch (index) {
  case 2: cdevinfoGetBufferDescription(record, &c.meterType, &c.meterOffset, 0, 1, text, kDigitalTextSize); break;
  case 4: {
    // The rate as its field shows it (per the meter's unit with the prefix the page gives it,
    // two places), then the text beside the field ("Impulse / kWh").
    std::string unit;
    const double shown = cdoutShownPulseRate(record, slot, channel, &unit);
    std::snprintf(text, kDigitalTextSize, "%s %s", core::shownNumberText(shown, kPulseRateDecimals).c_str(),
                  unit.c_str());
    break;
  }
  case 5: cdinGetSignalTypeString(c.outputWord, text); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::kiv
