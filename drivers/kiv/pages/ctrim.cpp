// The analog-input trim: the gain and offset words of each analog-input channel to and from
// the device (registers 2421 + 20 slot + 10 channel, gain first), the gated save, and the
// popup CTRIM that edits one channel at a time.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/canin.h"
#include "qxm/kiv/panels/analog.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/panels/ctrim.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <iterator>

#include "field_word.h"
#include "popup_page.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

constexpr int kTrimPageCode = 770;
// "Modul" and "Kanal": the captions of the slot and channel numbers (517 reads "I/O-Modul",
// 212 "Eingang").
constexpr int kWordModule = 2306;
constexpr int kWordChannel = 2305;

bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }
bool isAnin(const DeviceConfig *r, int slot) { return cdevinfoGetModuleType(r, slot) == KIV_MOD_ANIN; }
int trimRegister(int slot, int channel) { return 2421 + 20 * slot + 10 * channel; }
int &popupOf(DeviceConfig *r) { return r->notebook.slot[CTRIM]; }

// The popup and the slot and channel it edits (0 and 0 when it cannot tell); panel <= 0: no
// popup, nothing asked.
struct Selection {
  int panel = 0, slot = 0, channel = 0;
};
Selection selected(DeviceConfig *r) {
  Selection s{popupOf(r)};
  if (s.panel <= 0)
    return s;
  GetCtrlVal(s.panel, CTRIM_MODULE, &s.slot);
  GetCtrlVal(s.panel, CTRIM_KANAL, &s.channel);
  s.slot = std::clamp(s.slot, 0, kSlots - 1);
  s.channel = std::clamp(s.channel, 0, 1);
  return s;
}

// One channel's pair, or the slots and channels the arguments stand for: the first error ends
// the walk, the last result is returned (0 when nothing qualified).
template <class One> int eachChannel(DeviceConfig *record, int slot, int channel, One one) {
  if (slot < 0) {
    int r = 0;
    for (int s = 0; s < kSlots && r >= 0; ++s)
      if (isAnin(record, s))
        r = eachChannel(record, s, channel, one);
    return r;
  }
  if (!validSlot(slot))
    return QXM_ERR_BAD_PARAMETER;
  if (channel < 0) {
    // Both channels of an analog-input slot; a slot of another kind has no trim pair.
    if (!isAnin(record, slot))
      return 0;
    int r = 0;
    for (int c = 0; c < 2 && r >= 0; ++c)
      r = one(slot, c);
    return r;
  }
  if (channel > 1)
    return QXM_ERR_BAD_PARAMETER;
  // The popup can stay open while a read finds another module in its slot: the words at the
  // trim registers then belong to that module (an analog output's quantity), and go untouched.
  if (!isAnin(record, slot))
    return 0;
  return one(slot, channel);
}

// The percent a trim field shows for a word.
float shownPercent(std::int16_t word) { return 100.0f * word / 16384.0f; }

// A trim field's value as counts (a field that holds no number keeps the channel's word). A
// field that still shows the channel's word keeps it: a word outside the bounds (18100, the
// device's own) went out as the bound (18022) on a commit of the untouched field.
std::int16_t trimWord(float percent, float lo, float hi, std::int16_t word) {
  if (drivercore::sameBits(percent, shownPercent(word)))
    return word;
  return fieldWord(16384.0f * std::clamp(percent, lo, hi) / 100.0f, word);
}

LanguageEntry gWords[] = {
    {core::kLangValue, kWordModule, &CTRIM_STRMODUL, -1, 0},
    {core::kLangValue, kWordChannel, &CTRIM_STRKANAL, -1, 0},
    {core::kLangValue, 259, &CTRIM_STROFS, -1, 0},
    {core::kLangValue, 260, &CTRIM_STRGAIN, -1, 0},
    {core::kLangLabel, 15, &CTRIM_OK, -1, 0},
};

} // namespace

int ctrimSaveGainOfs(DeviceConfig *record, int slot, int channel) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  return eachChannel(record, slot, channel, [&](int s, int c) {
    const KivAnInChannel ch = caninChannel(record, s, c);
    const std::int16_t words[2] = {ch.gain, ch.offset};
    const int r = kivWrite(record, trimRegister(s, c), 2, words);
    if (r >= 0)
      caninSetOfsGain(record, s, c);
    return r;
  });
}

int ctrimReadGainOfs(DeviceConfig *record, int slot, int channel) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  return eachChannel(record, slot, channel, [&](int s, int c) {
    std::int16_t words[2] = {};
    const int r = kivRead(record, trimRegister(s, c), 2, words);
    if (r < 0)
      return r;
    KivAnInChannel ch = caninChannel(record, s, c);
    ch.gain = words[0];
    ch.offset = words[1];
    caninStoreChannel(record, s, c, ch);
    caninSetOfsGain(record, s, c);
    return r;
  });
}

int ctrimSecureSaveGainOfs(DeviceConfig *record, int slot, int channel) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  if (const int gate = csecurePassGate(record, kRightTrim, kRightTrim); gate != 0)
    return gate;
  // The device may hold another module in the slot since the last read that went through:
  // the trim registers then hold that module's settings (an analog output's quantity), which
  // trim words would overwrite. The slot's module byte is asked first.
  if (validSlot(slot)) {
    std::uint8_t modules[4] = {};
    const int r = kivRead(record, 1, 2, modules);
    if (r < 0)
      return r;
    if (modules[slot] != record->p.ident.moduleType[slot])
      return QXM_ERR_WRONG_DEVICE_TYPE;
  }
  return ctrimSaveGainOfs(record, slot, channel);
}

void ctrimSaveOfsGainStates(DeviceConfig *record) {
  const auto [panel, slot, channel] = selected(record);
  if (panel <= 0)
    return;
  const KivAnInChannel c = caninChannel(record, slot, channel);
  record->page.trimOffset = c.offset;
  record->page.trimGain = c.gain;
}

void ctrimRestoreOfsGainStates(DeviceConfig *record) {
  const auto [panel, slot, channel] = selected(record);
  if (panel <= 0)
    return;
  KivAnInChannel c = caninChannel(record, slot, channel);
  c.offset = record->page.trimOffset;
  c.gain = record->page.trimGain;
  caninStoreChannel(record, slot, channel, c);
}

void ctrimGetOfsGain(DeviceConfig *record, int control) {
  const auto [panel, slot, channel] = selected(record);
  if (panel <= 0)
    return;
  // A slot that holds no analog input since the popup opened has no trim words to take.
  if (!isAnin(record, slot))
    return;
  ctrimSaveOfsGainStates(record);
  KivAnInChannel c = caninChannel(record, slot, channel);
  float value = 0.0f;
  if (control > 0 && control == CTRIM_OFS) {
    GetCtrlVal(panel, CTRIM_OFS, &value);
    c.offset = trimWord(value, -10.0f, 10.0f, c.offset);
  } else if (control > 0 && control == CTRIM_GAIN) {
    GetCtrlVal(panel, CTRIM_GAIN, &value);
    c.gain = trimWord(value, 90.0f, 110.0f, c.gain);
  }
  caninStoreChannel(record, slot, channel, c);
}

void ctrimSetConfigToPanel(DeviceConfig *record) {
  const auto [panel, slot, channel] = selected(record);
  if (panel <= 0)
    return;
  SetCtrlVal(panel, CTRIM_INFOMODULE, slot + 1);
  SetCtrlVal(panel, CTRIM_INFOKANAL, channel + 1);
  const KivAnInChannel c = caninChannel(record, slot, channel);
  SetCtrlVal(panel, CTRIM_OFS, shownPercent(c.offset));
  SetCtrlVal(panel, CTRIM_GAIN, shownPercent(c.gain));
}

void ctrimUpdateLanguage(DeviceConfig *record) {
  const int panel = popupOf(record);
  if (panel <= 0)
    return;
  fw::languageUpdatePanel(panel, gWords, static_cast<int>(std::size(gWords)));
  char title[fw::kLanguageTextSize] = "";
  if (!fw::cviGetLanguageString(552, title, -1, 0))
    return;
  fw::cviSetPanelTitle(panel, title);
  ctrimSetConfigToPanel(record);
}

void ctrimDisplayPanel(DeviceConfig *record, int slot, int channel) {
  if (!record)
    return;
  if (popupOf(record) <= 0) {
    const int built = BuildCTRIM(record->notebook.parent > 0 ? record->notebook.parent : 0);
    popupOf(record) = built;
    if (built <= 0)
      return;
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(record));
  }
  const int panel = popupOf(record);
  SetCtrlVal(panel, CTRIM_MODULE, slot);
  SetCtrlVal(panel, CTRIM_KANAL, channel);
  ctrimUpdateLanguage(record);
  // Without a title word the relabelling stops before the values: the popup shows the chosen
  // channel all the same.
  ctrimSetConfigToPanel(record);
  fw::cviPreparePanelForDotNet(devGeraeteID, record->fullAddr, kTrimPageCode, panel, 0);
  fw::cviDisplayPanel(panel);
}

void ctrimHidePanel(DeviceConfig *record) {
  if (!record)
    return;
  hidePopupPage(record, popupOf(record));
}

} // namespace qxm::kiv
