// The digital-output page CDOUT: the exchange with the channel records (tariff offsets,
// prefixed pulse rates), the logic item of the function lists, visibility, the meter lists,
// the self-check colours, help and words.
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdin.h"
#include "qxm/kiv/pages/cdout.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/digital.h"

#include <qxm/commonui/lang.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/panel.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "field_word.h"
#include "shown_from.h"
#include "slot_page.h"
#include "language_word.h"

namespace qxm::kiv {

namespace {

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }

namespace fw = qxm::framework;
using core::LanguageEntry;

using slotpage::is;
using slotpage::page;
using slotpage::validSlot;
bool isDout(const DeviceConfig *r, int slot) { return slotpage::holds(r, slot, KIV_MOD_DOUT); }
template <class F> bool ownPage(DeviceConfig *r, int slot, F self) {
  return slotpage::ownPage(r, slot, KIV_MOD_DOUT, self);
}

using pagewords::word;

void show(int panel, int *control, bool visible) { SetCtrlAttribute(panel, *control, ATTR_VISIBLE, visible ? 1 : 0); }

constexpr int kWordMeter = 362;
// Captions no older word reads as the page shows them: "Logikverknüpfung" (514 reads
// "Logikfunktion"), "Hochtarif" and "Niedertarif" (606 and 607
// read "HT" and "NT"), "nicht verwendet" (124 reads "---"); the pulse rate's unit "Impulse /
// kWh" (791 reads "Impulszähler").
constexpr int kWordLogicLink = LW(1972);
constexpr int kWordPulseRate = LW(563); // "Impulsrate" reads as the page shows "Pulsrate"
constexpr int kWordHighTariff = LW(1974);
constexpr int kWordLowTariff = LW(1975);
constexpr int kWordNotUsed = LW(1976);
constexpr int kWordPulses = LW(1977);

#define QXM_KIV_ROWS3(kind, word, control)                                              \
  {kind, word, &CDOUT_##control##1, -1, 0}, {kind, word, &CDOUT_##control##2, -1, 0}, { \
    kind, word, &CDOUT_##control##3, -1, 0                                              \
  }
#define QXM_KIV_FUNCTION_ITEMS(n)                                              \
  {core::kLangListItemFirst, kWordNotUsed, &CDOUT_FUNCTION##n, -1, 0},         \
      {core::kLangListItemFirst + 1, kWordMeter, &CDOUT_FUNCTION##n, -1, 0}, { \
    core::kLangListItemFirst + 2, 790, &CDOUT_FUNCTION##n, -1, 0               \
  }
LanguageEntry sprchLstDOUT[] = {
    QXM_KIV_ROWS3(core::kLangValue, 562, STRDOUT),
    QXM_KIV_ROWS3(core::kLangValue, kWordLogicLink, STRLOGV),
    QXM_KIV_ROWS3(core::kLangValue, kWordMeter, STRCNT),
    QXM_KIV_ROWS3(core::kLangValue, kWordPulseRate, STRRATE),
    QXM_KIV_ROWS3(core::kLangValue, 636, STRFUNCTION),
    QXM_KIV_ROWS3(core::kLangValue, 792, STRTIMEOUT),
    QXM_KIV_ROWS3(core::kLangListItemFirst, kWordHighTariff, TARIF),
    QXM_KIV_ROWS3(core::kLangListItemFirst + 1, kWordLowTariff, TARIF),
    QXM_KIV_FUNCTION_ITEMS(1),
    QXM_KIV_FUNCTION_ITEMS(2),
    QXM_KIV_FUNCTION_ITEMS(3),
};
#undef QXM_KIV_ROWS3
#undef QXM_KIV_FUNCTION_ITEMS
static_assert(std::size(sprchLstDOUT) == 33);

const slotpage::BandHelpRow<CdoutChannelControls, 4> kHelp[] = {
    {1546, {&CdoutChannelControls::head, &CdoutChannelControls::number}},
    {1547, {&CdoutChannelControls::descr}},
    {1548,
     {&CdoutChannelControls::strLogic, &CdoutChannelControls::logicNumber, &CdoutChannelControls::strOn,
      &CdoutChannelControls::strOff}},
    {1549, {&CdoutChannelControls::strMeter, &CdoutChannelControls::meter, &CdoutChannelControls::tariff}},
    {1550,
     {&CdoutChannelControls::strRate, &CdoutChannelControls::pulse, &CdoutChannelControls::len,
      &CdoutChannelControls::strUnit}},
};

int channelOf(int control, int *const CdoutChannelControls::*field) {
  return slotpage::bandOf(control, field, kCdoutChannels);
}

// The prefix index of a meter's unit on the page.
int unitIndex(DeviceConfig *r, int type, int offset) { return cmeasGetUnitIndex(r, type, offset); }

// The meter's name as the lists name it, for a meter no list item offers.
std::string meterName(int type, int offset) {
  if (type != 8)
    return {};
  char text[kDigitalTextSize];
  std::snprintf(text, sizeof text, "%s %d ", word(kWordMeter).c_str(), offset / 2 + 1);
  return text;
}

void takeChannel(DeviceConfig *r, int slot, int ch) {
  const int panel = page(r, slot);
  const CdoutChannelControls &k = kCdoutChannels[ch];
  devinfo::configGetDescription(panel, *k.descr, r->p.io[slot].descr[ch]);
  KivDoutChannel c = cdoutChannel(r, slot, ch);
  int meter = 0, tariff = 0;
  GetCtrlVal(panel, *k.meter, &meter);
  GetCtrlVal(panel, *k.tariff, &tariff);
  c.meterType = static_cast<std::uint16_t>(meter / 1000);
  c.meterOffset = static_cast<std::uint16_t>(meter - c.meterType * 1000);
  if (tariff && c.meterType == 7)
    c.meterOffset = static_cast<std::uint16_t>(c.meterOffset + kLowTariffDevice);
  else if (tariff && c.meterType == 8)
    c.meterOffset = static_cast<std::uint16_t>(c.meterOffset + kLowTariffModule);
  double rate = 0.0;
  GetCtrlVal(panel, *k.pulse, &rate);
  c.pulseRate =
      fieldWord(rate / measurement::cmeasGetUnitIndexFactor(unitIndex(r, c.meterType, c.meterOffset)), c.pulseRate);
  unsigned char len = 0;
  GetCtrlVal(panel, *k.len, &len);
  c.outputWord = len;
  cdoutStoreChannel(r, slot, ch, c);
  cdoutFunctionFromControl(r, slot, *k.function);
}

// The meter offset without its low-tariff step, and whether the step was there.
int meterOffsetOf(const KivDoutChannel &c, int *tariff) {
  int offset = c.meterOffset;
  *tariff = 0;
  if (c.meterType == 7 && offset > 10) {
    offset -= kLowTariffDevice;
    *tariff = 1;
  } else if (c.meterType == 8 && offset > 22) {
    offset -= kLowTariffModule;
    *tariff = 1;
  }
  return offset;
}

void showChannel(DeviceConfig *r, int slot, int ch) {
  const int panel = page(r, slot);
  const CdoutChannelControls &k = kCdoutChannels[ch];
  const KivDoutChannel c = cdoutChannel(r, slot, ch);
  int tariff = 0;
  const int offset = meterOffsetOf(c, &tariff);
  SetCtrlVal(panel, *k.tariff, tariff);
  const int value = c.meterType * 1000 + offset;
  const std::string name = meterName(c.meterType, offset);
  // A meter the list does not offer is shown by its own name and kept until another is chosen.
  kivRingSelect(panel, *k.meter, value, name.empty() ? nullptr : name.c_str());
  std::string unit;
  SetCtrlVal(panel, *k.pulse, cdoutShownPulseRate(r, slot, ch, &unit));
  SetCtrlVal(panel, *k.len, static_cast<unsigned char>(c.outputWord & kDoutLengthMask));
  SetCtrlVal(panel, *k.strUnit, unit);
  const int path = IsLogicoutput(r, slot, ch);
  if (path > 0) {
    SetCtrlVal(panel, *k.logicNumber, std::to_string(path));
    const char *on = r->p.logic.onText[path - 1], *off = r->p.logic.offText[path - 1];
    SetCtrlVal(panel, *k.strOn, std::string(on, strnlen(on, 20)));
    SetCtrlVal(panel, *k.strOff, std::string(off, strnlen(off, 20)));
  }
}

} // namespace

double cdoutShownPulseRate(DeviceConfig *record, int slot, int channel, std::string *unitText) {
  const KivDoutChannel c = cdoutChannel(record, slot, channel);
  int tariff = 0;
  const int offset = meterOffsetOf(c, &tariff);
  const int index = unitIndex(record, c.meterType, offset);
  if (unitText) {
    const int unitCode = cmeasGetUnitCode(meastypeView(*record), c.meterType, offset);
    char unit[fw::kUnitTextSize] = "", text[kDigitalTextSize];
    fw::unitString((unitCode & 0x07FF) | (measurement::cmeasGetUnitIndexVorsatz(index) & 0xF800), unit);
    std::snprintf(text, sizeof text, "%s / %s", word(kWordPulses).c_str(), unit);
    *unitText = text;
  }
  return static_cast<double>(c.pulseRate) * measurement::cmeasGetUnitIndexFactor(index);
}

void cdoutVisibleControls(DeviceConfig *record, int slot) {
  if (!ownPage(record, slot, [&](int s) { cdoutVisibleControls(record, s); }))
    return;
  const int panel = page(record, slot);
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    const CdoutChannelControls &k = kCdoutChannels[ch];
    const int f = cdoutGetFunction(record, slot, ch);
    for (int *c : {k.strLogic, k.logicNumber, k.strOn, k.strOff, k.pOn, k.pOff})
      show(panel, c, f == KIV_DOUT_LOGIC);
    for (int *c : {k.strMeter, k.strRate, k.meter, k.tariff, k.pulse, k.strUnit, k.pPulse})
      show(panel, c, f == KIV_DOUT_METER);
    show(panel, k.len, f == KIV_DOUT_METER || f == KIV_DOUT_SELFCHECK);
    show(panel, k.strTimeout, f == KIV_DOUT_SELFCHECK);
  }
}

void cdoutBuildFunctionListBox(int panel, int control, int function) {
  int count = 0;
  GetNumListItems(panel, control, &count);
  if (function == KIV_DOUT_LOGIC) {
    // The logic page decides this function.
    if (count < 4)
      InsertListItem(panel, control, -1, word(kWordLogicLink).c_str(), KIV_DOUT_LOGIC);
    SetCtrlAttribute(panel, control, ATTR_DIMMED, 1);
    SetCtrlVal(panel, control, KIV_DOUT_LOGIC);
    return;
  }
  if (count == 4)
    DeleteListItem(panel, control, 3, 1);
  SetCtrlAttribute(panel, control, ATTR_DIMMED, 0);
  SetCtrlVal(panel, control, function);
}

void cdoutUpdateLogicItemLanguage(int panel, int control) {
  int count = 0;
  GetNumListItems(panel, control, &count);
  if (count == 4)
    ReplaceListItem(panel, control, 3, word(kWordLogicLink).c_str(), KIV_DOUT_LOGIC);
}

void cdoutFunctionFromControl(DeviceConfig *record, int slot, int control) {
  if (!record || !validSlot(slot) || page(record, slot) <= 0)
    return;
  const int ch = std::max(channelOf(control, &CdoutChannelControls::function), 0);
  int f = -1;
  GetCtrlVal(page(record, slot), *kCdoutChannels[ch].function, &f);
  if (f < 0 || f > 3)
    return;
  KivDoutChannel c = cdoutChannel(record, slot, ch);
  switch (f) {
  case KIV_DOUT_METER:
    if (c.meterType == 0 && c.meterOffset == 0)
      c.meterType = 7; // the first device meter
    c.outputWord &= static_cast<std::uint16_t>(~kDoutSelfCheck);
    break;
  case KIV_DOUT_SELFCHECK:
    c.meterType = c.meterOffset = 0;
    c.outputWord |= kDoutSelfCheck;
    break;
  default:
    c.meterType = c.meterOffset = 0;
    c.outputWord &= static_cast<std::uint16_t>(~kDoutSelfCheck);
    break;
  }
  cdoutStoreChannel(record, slot, ch, c);
}

void cdoutSetConfigToPanel(DeviceConfig *record, int slot) {
  if (!ownPage(record, slot, [&](int s) { cdoutSetConfigToPanel(record, s); }))
    return;
  const int panel = page(record, slot);
  if (shownPages().same(panel, *record))
    return;
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    const CdoutChannelControls &k = kCdoutChannels[ch];
    const int f = cdoutGetFunction(record, slot, ch);
    cdoutBuildFunctionListBox(panel, *k.function, f);
    SetCtrlAttribute(panel, *k.len, ATTR_LABEL_TEXT, f == KIV_DOUT_SELFCHECK ? "s" : "ms");
  }
  cdoutVisibleControls(record, slot);
  for (int ch = 0; ch < kSlotChannels; ++ch)
    ResetTextBox(panel, *kCdoutChannels[ch].descr, "");
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    const char *descr = record->p.io[slot].descr[ch];
    SetCtrlVal(panel, *kCdoutChannels[ch].descr, std::string(descr, strnlen(descr, kChannelTextSize)));
  }
  for (int ch = 0; ch < kSlotChannels; ++ch)
    showChannel(record, slot, ch);
  shownPages().note(panel, *record);
}

int cdoutGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  if (!record || !isDout(record, slot) || page(record, slot) <= 0)
    return 0;
  // A whole take from a page that shows the record as it stands gives it back as it is.
  if (control >= 0 || !shownPages().same(page(record, slot), *record))
    for (int ch = 0; ch < kSlotChannels; ++ch)
      takeChannel(record, slot, ch);
  cdoutCheckLimits(record, slot);
  return 0;
}

void cdoutMeterItemText(DeviceConfig *record, int slot, int listControl) {
  if (!ownPage(record, slot, [&](int s) { cdoutMeterItemText(record, s, listControl); }))
    return;
  if (listControl == -20) {
    for (const CdoutChannelControls &k : kCdoutChannels)
      cdoutMeterItemText(record, slot, *k.meter);
    return;
  }
  const int panel = page(record, slot);
  ClearListCtrl(panel, listControl);
  kivRingRefilled(panel, listControl);
  commonui::cviSetCharacterSet(panel, listControl, fw::GetCharacterSetID());
  int index = 0;
  for (const DoutMeterItem &item : cdoutMeterItems(record))
    InsertListItem(panel, listControl, index++, item.text.c_str(), item.value);
}

int cdoutMarkSelfCheckColor(DeviceConfig *record, int slot, int validColour, int invalidColour) {
  if (!record)
    return 0;
  if (slot < 0) {
    for (int s = 0; s < kSlots; ++s)
      cdoutMarkSelfCheckColor(record, s, validColour, invalidColour);
    return 0;
  }
  if (!isDout(record, slot) || page(record, slot) <= 0)
    return 0;
  for (int ch = 0; ch < kSlotChannels; ++ch)
    SetCtrlAttribute(page(record, slot), *kCdoutChannels[ch].strFunction, ATTR_TEXT_COLOR,
                     cdoutIsChannelValid(record, slot, ch) ? validColour : invalidColour);
  return 0;
}

int cdoutHelp(int event, int eventData1, int eventData2, int control) {
  return slotpage::bandHelp<CdoutChannelControls, 4>(event, eventData1, eventData2, control, kHelp, kCdoutChannels);
}

void cdoutUpdateLanguage(DeviceConfig *record, int slot) {
  if (!ownPage(record, slot, [&](int s) { cdoutUpdateLanguage(record, s); }))
    return;
  const int panel = page(record, slot);
  fw::languageUpdatePanel(panel, sprchLstDOUT, static_cast<int>(std::size(sprchLstDOUT)));
  for (const CdoutChannelControls &k : kCdoutChannels)
    cdoutMeterItemText(record, slot, *k.meter);
  for (const CdoutChannelControls &k : kCdoutChannels)
    cdoutUpdateLogicItemLanguage(panel, *k.function);
  cdoutSetConfigToPanel(record, slot);
}

} // namespace qxm::kiv
