// The high-voltage input page CHVIN: description, debounce and the mains frequency the clock
// uses when the module synchronises it; the status bit follows the clock's source.
#include "qxm/kiv/pages/chvin.h"

#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/canout_tab.h"
#include "qxm/kiv/panels/analog.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/family_pages/help_topics.h>
#include <qxm/core/lang.h>
#include <qxm/core/number_text.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/panel.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "field_word.h"
#include "slot_page.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

using slotpage::is;
using slotpage::page;
using slotpage::validSlot;

constexpr std::uint16_t kFrequencyMin = 4500, kFrequencyMax = 6500;

const family_pages::HelpTopic kHelp[] = {
    {1551, {&CHVIN_STRHVIN}},
    {1552, {&CHVIN_DESCR1, &CHVIN_STRDESCR}},
    {1553, {&CHVIN_STRSIGNAL, &CHVIN_LEN1, &CHVIN_STRPERS, &CHVIN_STRPULSE}},
    {1557, {&CHVIN_STRSYNC, &CHVIN_STRFREQ, &CHVIN_NETZ}},
};

// Captions no older word reads as the page shows them: "HV Eingang" (614 reads "HV-Modul"),
// "Signal" (553 reads "Ausgangswort").
constexpr int kWordHvInput = 2303;
constexpr int kWordSignal = 2304;

LanguageEntry sprchLstHVIN[] = {
    {core::kLangValue, kWordHvInput, &CHVIN_STRHVIN, -1, 0},  {core::kLangValue, 133, &CHVIN_STRDESCR, -1, 0},
    {core::kLangValue, kWordSignal, &CHVIN_STRSIGNAL, -1, 0}, {core::kLangValue, 566, &CHVIN_STRPULSE, -1, 0},
    {core::kLangValue, 534, &CHVIN_STRPERS, -1, 0},           {core::kLangValue, 641, &CHVIN_STRSYNC, -1, 0},
    {core::kLangValue, 765, &CHVIN_STRFREQ, -1, 0},
};
static_assert(std::size(sprchLstHVIN) == 7);

} // namespace

// The module's one channel.
KivHvInChannel chvinChannel(const DeviceConfig *record, int slot) {
  return slotpage::channelOf<KivHvInChannel>(record, slot, 0, 1);
}

void chvinStoreChannel(DeviceConfig *record, int slot, const KivHvInChannel &c) {
  slotpage::storeChannel(record, slot, 0, 1, c);
}

void chvinCheckLimits(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_HVIN, false, [&](int s) { chvinCheckLimits(record, s); }))
    return;
  KivHvInChannel c = chvinChannel(record, slot);
  // The page holds the debounce and the status bit of the input word, no reserved word: what
  // a read or a load brings keeps what the page would give back.
  c.input = static_cast<std::uint16_t>((c.input & 0xFF) | kHvinStatusBit);
  c.reservedInt = 0;
  c.reservedWord = 0;
  if (c.frequency < kFrequencyMin)
    c.frequency = kFrequencyMin;
  if (c.frequency > kFrequencyMax)
    c.frequency = kFrequencyMax;
  chvinStoreChannel(record, slot, c);
}

int chvinVisibleControls(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_HVIN, false, [&](int s) { chvinVisibleControls(record, s); }))
    return 0;
  const bool fromModule = record->p.clock.syncSource == kSyncHvModule;
  if (fromModule) {
    KivHvInChannel c = chvinChannel(record, slot);
    c.input &= static_cast<std::uint16_t>(~kHvinStatusBit);
    chvinStoreChannel(record, slot, c);
  }
  if (page(record, slot) > 0)
    SetCtrlAttribute(page(record, slot), CHVIN_NETZ, ATTR_DIMMED, fromModule ? 0 : 1);
  return 0;
}

int chvinGetConfigFromPanel(DeviceConfig *record, int, int slot) {
  if (!record || !validSlot(slot) || page(record, slot) <= 0)
    return 0;
  const int panel = page(record, slot);
  devinfo::configGetDescription(panel, CHVIN_DESCR1, record->p.io[slot].descr[0]);
  KivHvInChannel c = chvinChannel(record, slot);
  unsigned char debounce = 0;
  GetCtrlVal(panel, CHVIN_LEN1, &debounce);
  c.input = debounce;
  float hz = 0.0f;
  GetCtrlVal(panel, CHVIN_NETZ, &hz);
  // A field that holds no number keeps the frequency (it took the lowest one), and so does one
  // still showing it: 50.03 Hz shown and taken back came 50.02 Hz with nothing edited.
  if (hz != static_cast<float>(c.frequency / 100.0))
    c.frequency = fieldWord(std::clamp(static_cast<double>(hz) * 100.0, static_cast<double>(kFrequencyMin),
                                       static_cast<double>(kFrequencyMax)),
                            c.frequency);
  c.reservedInt = 0;
  c.reservedWord = 0;
  chvinStoreChannel(record, slot, c);
  chvinCheckLimits(record, slot);
  return 0;
}

void chvinSetConfigToPanel(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_HVIN, true, [&](int s) { chvinSetConfigToPanel(record, s); }))
    return;
  chvinVisibleControls(record, slot);
  const int panel = page(record, slot);
  const KivHvInChannel c = chvinChannel(record, slot);
  const char *descr = record->p.io[slot].descr[0];
  ResetTextBox(panel, CHVIN_DESCR1, "");
  SetCtrlVal(panel, CHVIN_DESCR1, std::string(descr, strnlen(descr, kChannelTextSize)));
  SetCtrlVal(panel, CHVIN_LEN1, static_cast<unsigned char>(c.input & 0xFF));
  SetCtrlVal(panel, CHVIN_NETZ, static_cast<float>(c.frequency / 100.0));
}

namespace {
// The module's one channel: four pieces of its record.
constexpr slotpage::ChannelPieces::Piece kHvinPieces[] = {{0, 0, 2}, {4, 2, 4}, {8, 6, 4}, {12, 10, 4}};
constexpr slotpage::ChannelPieces kHvinBlock{kHvinPieces, 1, 0, 0};
} // namespace

void chvinSetParsToBuffer(const std::uint8_t *channels, char *block) {
  slotpage::piecesToBlock(kHvinBlock, channels, block);
}

void chvinGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  slotpage::piecesFromBlock(kHvinBlock, channels, block);
}

int chvinHelp(int event, int eventData1, int eventData2, int control) {
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void chvinUpdateLanguage(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_HVIN, true, [&](int s) { chvinUpdateLanguage(record, s); }))
    return;
  fw::languageUpdatePanel(page(record, slot), sprchLstHVIN, static_cast<int>(std::size(sprchLstHVIN)));
  chvinSetConfigToPanel(record, slot);
}

int chvinGetParamValue(DeviceConfig *record, int slot, int entry, int, char *text) {
  if (!paramTextEmptied(text) || !record || !validSlot(slot))
    return 0;
  const KivHvInChannel c = chvinChannel(record, slot);
  if (entry == 4) {
    char periods[fw::kLanguageTextSize] = "";
    if (fw::cviGetLanguageString(534, periods, -1, 0))
      std::snprintf(text, kAnalogTextSize, "%d %s", c.input & 0xFF, periods);
  } else if (entry == 5) {
    // As the frequency field shows it: the float it holds, two places, and the unit beside it.
    std::snprintf(text, kAnalogTextSize, "%s Hz",
                  core::shownNumberText(static_cast<double>(static_cast<float>(c.frequency / 100.0)), 2).c_str());
  }
  return 0;
}

} // namespace qxm::kiv
