// The analog-input page CANIN: the channel records and their slot block, the conversions
// between physical values and hardware counts, the limit check, the page taken into the record
// and shown, help, words and the printout texts.
#include "qxm/kiv/pages/canin.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/canout_tab.h"
#include "qxm/kiv/panels/analog.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/core/number_text.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/core/lang.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/devinfo/panel.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <variant>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "field_word.h"
#include "shown_from.h"
#include "slot_page.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

using slotpage::is;
using slotpage::page;
using slotpage::validSlot;
bool validChannel(int channel) { return channel == 0 || channel == 1; }
bool isAnin(const DeviceConfig *r, int slot) { return slotpage::holds(r, slot, KIV_MOD_ANIN); }
std::uint8_t moduleByte(const DeviceConfig *r, int slot) { return r->p.ident.moduleType[slot]; }

// The channel's scale in hardware terms: its physical span, the smaller and larger x point in
// mA or V and the module's nominal range. False where the scale gives no conversion.
struct Scale {
  float span = 0, low = 0, high = 0, nominal = 0;
  KivAnInChannel c{};
};
bool scaleOf(DeviceConfig *r, int slot, int channel, Scale &s) {
  if (!r || !validSlot(slot) || !validChannel(channel) || !isAnin(r, slot))
    return false;
  s.c = caninChannel(r, slot, channel);
  s.span = s.c.y[1] - s.c.y[0];
  if (s.span == 0.0f)
    return false;
  moduleGetRange(r, slot, channel, &s.low, &s.high);
  s.nominal = devinfo::cdevinfoGetHwNennRange(moduleByte(r, slot));
  return s.nominal != 0.0f;
}

// Percent to trim counts, rounded half up: the check then takes it into its range. A field
// that holds no number keeps the word.
std::int16_t trimCounts(float percent, float lo, float hi, std::int16_t word) {
  return fieldWord(std::trunc(16384.0 * std::clamp(percent, lo, hi) / 100.0 + 0.5), word);
}

float percentOf(std::int16_t word) { return 100.0f * word / 16384.0f; }

} // namespace

KivAnInChannel caninChannel(const DeviceConfig *record, int slot, int channel) {
  return slotpage::channelOf<KivAnInChannel>(record, slot, channel, 2);
}

void caninStoreChannel(DeviceConfig *record, int slot, int channel, const KivAnInChannel &c) {
  slotpage::storeChannel(record, slot, channel, 2, c);
}

float caninPhysToInteger(DeviceConfig *record, int slot, int channel, float value) {
  Scale s;
  if (!scaleOf(record, slot, channel, s))
    return 0.0f;
  const float q = (value - s.c.y[0]) / s.span;
  const float v = q * (s.high - s.low) + s.low;
  const float k = 16384.0f * (v / s.nominal);
  return v > 0.0f ? k + 0.5f : k - 0.5f;
}

float caninIntegerToPhys(DeviceConfig *record, int slot, int channel, float counts) {
  Scale s;
  // Equal x points (the check collapses falling ones) give a scale of no width: no value.
  if (!scaleOf(record, slot, channel, s) || s.high == s.low)
    return 0.0f;
  const float t = counts / 16384.0f * s.nominal;
  const float f = (t - s.low) / (s.high - s.low);
  return f * s.span + s.c.y[0];
}

float caninGetEndValue(const DeviceConfig *record, int slot, int channel) {
  if (!record || !validSlot(slot) || !isAnin(record, slot) || !validChannel(channel))
    return 0.0f;
  return caninChannel(record, slot, channel).y[1];
}

void caninCheckLimits(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_ANIN, false, [&](int s) { caninCheckLimits(record, s); }))
    return;
  const bool bipolar = devinfo::cdevinfoIsHwBipolar(moduleByte(record, slot));
  for (int ch = 0; ch < 2; ++ch) {
    KivAnInChannel c = caninChannel(record, slot, ch);
    for (std::int16_t &x : c.x)
      x = std::clamp<std::int16_t>(x, -16384, 16384);
    // 90 % and 110 %, -10 % and 10 % of 16384 (14745.6, 18022.4, 1638.4).
    c.gain = std::clamp<std::int16_t>(c.gain, 14745, 18022);
    c.offset = std::clamp<std::int16_t>(c.offset, -1638, 1638);
    c.filterMs = std::clamp<std::uint16_t>(c.filterMs, 25, 30000);
    if (!bipolar)
      c.x[0] = std::clamp<std::int16_t>(c.x[0], 0, 16384);
    if (c.x[0] > c.x[1])
      c.x[0] = c.x[1];
    caninStoreChannel(record, slot, ch, c);
  }
}

namespace {
// unit, gain, offset, x[0], x[1]; y[0], y[1]; settling time: 20 block bytes a channel
constexpr slotpage::ChannelPieces::Piece kAninPieces[] = {{0, 0, 10}, {12, 10, 8}, {20, 18, 2}};
constexpr slotpage::ChannelPieces kAninBlock{kAninPieces, 2, sizeof(KivAnInChannel), 20};
} // namespace

void caninSetParsToBuffer(const std::uint8_t *channels, char *block) {
  slotpage::piecesToBlock(kAninBlock, channels, block);
}

void caninGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  slotpage::piecesFromBlock(kAninBlock, channels, block);
}

namespace {

// The two numbers and the prefix step the page shows for two physical values.
struct ShownPair {
  float first, second;
  int step;
};
ShownPair shownPair(float first, float second) {
  const bool firstChooses = !(std::fabs(second) > std::fabs(first));
  const float choosing = firstChooses ? first : second;
  float scaled = 0.0f;
  int step = 0;
  fw::unitGetFloatAndUnit(choosing, &scaled, &step);
  // The ring offers no P: such a value is shown in T (read back with the same factor).
  constexpr int kPeta = 7, kTera = 6;
  if (step == kPeta) {
    step = kTera;
    scaled = choosing / 1e12f;
  }
  const float factor = choosing != 0.0f ? scaled / choosing : 1.0f;
  return {firstChooses ? scaled : first * factor, firstChooses ? second * factor : scaled, step};
}

} // namespace

void caninSetFloatValue(int panel, int firstControl, int secondControl, int prefixRing, float first, float second) {
  const ShownPair shown = shownPair(first, second);
  SetCtrlVal(panel, firstControl, shown.first);
  SetCtrlVal(panel, secondControl, shown.second);
  SetCtrlVal(panel, prefixRing, shown.step);
}

namespace {
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
} // namespace

void caninSetOfsGain(DeviceConfig *record, int slot, int channel) {
  if (!record || !validSlot(slot))
    return;
  const CaninChannelControls &k = kCaninChannels[channel == 0 ? 0 : 1];
  const KivAnInChannel c = caninChannel(record, slot, channel == 0 ? 0 : 1);
  // A page that shows the record as it stands still does after its trim words (the write reads
  // them back from the device on its way).
  const int panel = page(record, slot);
  const bool shown = panel > 0 && shownPages().same(panel, *record);
  SetCtrlVal(panel, *k.ofs, percentOf(c.offset));
  SetCtrlVal(panel, *k.gain, percentOf(c.gain));
  if (shown)
    shownPages().note(panel, *record);
}

// ---- the page ----

namespace {

float shownValue(int panel, int control) {
  float v = 0.0f;
  GetCtrlVal(panel, control, &v);
  return v;
}

void takeChannel(DeviceConfig *r, int slot, int ch) {
  const int panel = page(r, slot);
  const CaninChannelControls &k = kCaninChannels[ch];
  devinfo::configGetDescription(panel, *k.descr, r->p.io[slot].descr[ch]);
  KivAnInChannel c = caninChannel(r, slot, ch);
  // A field that still shows what the channel's word shows keeps the word: the conversions
  // truncate, and a value shown and taken back unchanged (a file loaded, another field
  // edited) must not lose a count or a float's last bit.
  const float seconds = shownValue(panel, *k.filt);
  if (seconds != static_cast<float>(c.filterMs / 1000.0)) {
    c.filterMs = fieldWord(std::trunc(static_cast<double>(seconds) * 1000.0), c.filterMs);
  }
  c.x[0] = fieldWord(canoutGetIntValue(r, slot, *k.x0), c.x[0]);
  c.x[1] = fieldWord(canoutGetIntValue(r, slot, *k.x2), c.x[1]);
  if (const float gain = shownValue(panel, *k.gain); gain != percentOf(c.gain))
    c.gain = trimCounts(gain, 20.0f, 200.0f, c.gain);
  if (const float offset = shownValue(panel, *k.ofs); offset != percentOf(c.offset))
    c.offset = trimCounts(offset, -20.0f, 20.0f, c.offset);
  const ShownPair shown = shownPair(c.y[0], c.y[1]);
  int step = 0;
  GetCtrlVal(panel, *k.prefix, &step);
  if (step != shown.step || shownValue(panel, *k.y0) != shown.first)
    c.y[0] = fieldWord(fw::unitGetFloatFromPanel(panel, *k.y0, *k.prefix), c.y[0]);
  if (step != shown.step || shownValue(panel, *k.y2) != shown.second)
    c.y[1] = fieldWord(fw::unitGetFloatFromPanel(panel, *k.y2, *k.prefix), c.y[1]);
  c.unitCode &= 0x07FF;
  caninStoreChannel(r, slot, ch, c);
}

// The unit menu at the button; a choice replaces the channel's unit.
// The unit the user picks in the unit menu at the control, -1 when the menu closes without one.
// The menu runs the event loop: the caller looks its record up again before it stores the unit.
int chooseUnit(DeviceConfig *r, int slot, int control) {
  const int panel = page(r, slot);
  int left = 0, top = 0;
  GetCtrlAttribute(panel, control, ATTR_LEFT, &left);
  GetCtrlAttribute(panel, control, ATTR_TOP, &top);
  fw::unitMeterBold(0);
  return fw::unitMenuCode(panel, left, top);
}

const family_pages::HelpTopic kHelp[] = {
    {1530, {&CANIN_STRINP1, &CANIN_STRINP2, &CANIN_STRINP1_2, &CANIN_STRINP2_2}},
    {1531, {&CANIN_DESCR1, &CANIN_DESCR2, &CANIN_STRDESCR1, &CANIN_STRDESCR2}},
    {1532, {&CANIN_X10, &CANIN_X12, &CANIN_X20, &CANIN_X22, &CANIN_STRIN1, &CANIN_STRIN2}},
    {1533,
     {&CANIN_Y10, &CANIN_Y12, &CANIN_Y20, &CANIN_Y22, &CANIN_STRPHYS1, &CANIN_UNIT1, &CANIN_V1, &CANIN_UNIT2,
      &CANIN_V2}},
    {1534, {&CANIN_STRPHYS2}},
    {1535,
     {&CANIN_GAIN1, &CANIN_GAIN2, &CANIN_OFS1, &CANIN_OFS2, &CANIN_TRIM1, &CANIN_TRIM2, &CANIN_STRTRIM1, &CANIN_FILT1,
      &CANIN_FILT2, &CANIN_STRT1, &CANIN_STRT2}},
    {1536, {&CANIN_STRTRIM2}},
};

// Captions no older word reads as the page shows them: "Eingangsgrösse" (256 reads
// "Eingangswert"), "phys. Grösse" (551 reads "Physikalischer Wert").
constexpr int kWordInputQuantity = 2301;
constexpr int kWordPhysicalQuantity = 2302;

LanguageEntry sprchLstANIN[] = {
    {core::kLangValue, 632, &CANIN_STRINP1, -1, 0},
    {core::kLangValue, 632, &CANIN_STRINP2, -1, 0},
    {core::kLangValue, kWordInputQuantity, &CANIN_STRIN1, -1, 0},
    {core::kLangValue, kWordInputQuantity, &CANIN_STRIN2, -1, 0},
    {core::kLangValue, kWordPhysicalQuantity, &CANIN_STRPHYS1, -1, 0},
    {core::kLangValue, kWordPhysicalQuantity, &CANIN_STRPHYS2, -1, 0},
    {core::kLangValue, 133, &CANIN_STRDESCR1, -1, 0},
    {core::kLangValue, 133, &CANIN_STRDESCR2, -1, 0},
    {core::kLangValue, 552, &CANIN_STRTRIM1, -1, 0},
    {core::kLangValue, 552, &CANIN_STRTRIM2, -1, 0},
    {core::kLangValue, 260, &CANIN_STRGAIN1, -1, 0},
    {core::kLangValue, 260, &CANIN_STRGAIN2, -1, 0},
    {core::kLangValue, 259, &CANIN_STROFS1, -1, 0},
    {core::kLangValue, 259, &CANIN_STROFS2, -1, 0},
    {core::kLangValue, 239, &CANIN_STRT1, -1, 0},
    {core::kLangValue, 239, &CANIN_STRT2, -1, 0},
    {core::kLangLabel, 255, &CANIN_TRIM1, -1, 0},
    {core::kLangLabel, 255, &CANIN_TRIM2, -1, 0},
    {core::kLangLabel, 366, &CANIN_TARIFF1, -1, 0},
    {core::kLangLabel, 366, &CANIN_TARIFF2, -1, 0},
};
static_assert(std::size(sprchLstANIN) == 20);

} // namespace

int caninGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  if (!record || !validSlot(slot) || page(record, slot) <= 0)
    return 0;
  const int panel = page(record, slot);
  // A whole take from a page that shows the record as it stands (nothing set on it since it
  // was shown) gives the channels and their tariffs back as they are: the page is not read.
  const bool shown = control < 0 && shownPages().same(panel, *record);
  if (!shown) {
    takeChannel(record, slot, 0);
    takeChannel(record, slot, 1);
  }
  for (int ch = 0; ch < 2; ++ch)
    if (is(control, kCaninChannels[ch].unit)) {
      // The menu runs the event loop: the record is looked up again after it.
      const RecordHandle h = kivHandleOf(record);
      const int code = chooseUnit(record, slot, control);
      if (!(record = kivResolve(h)))
        return 0;
      if (code >= 0) {
        KivAnInChannel c = caninChannel(record, slot, ch);
        c.unitCode = static_cast<std::uint16_t>(code);
        caninStoreChannel(record, slot, ch, c);
      }
    }
  if (!shown) {
    int tariff = 0;
    GetCtrlVal(panel, CANIN_TARIFF1, &tariff);
    cmetersSetTariff(record, slot, 0, tariff);
    tariff = 0;
    GetCtrlVal(panel, CANIN_TARIFF2, &tariff);
    cmetersSetTariff(record, slot, 1, tariff);
  }
  // An analog-input slot has no third channel: its meter never switches tariffs.
  cmetersSetTariff(record, slot, 2, 0);
  caninCheckLimits(record, slot);
  climitSetConfigToPanel(record);
  return 0;
}

void caninSetConfigToPanel(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_ANIN, true, [&](int s) { caninSetConfigToPanel(record, s); }))
    return;
  const int panel = page(record, slot);
  if (shownPages().same(panel, *record))
    return;
  const std::string hardwareUnit = visuUnitText(cdevinfoGetUnitCode(record, slot));
  for (int ch = 0; ch < 2; ++ch) {
    const CaninChannelControls &k = kCaninChannels[ch];
    const KivAnInChannel c = caninChannel(record, slot, ch);
    const char *descr = record->p.io[slot].descr[ch];
    ResetTextBox(panel, *k.descr, "");
    SetCtrlVal(panel, *k.descr, std::string(descr, strnlen(descr, kChannelTextSize)));
    SetCtrlVal(panel, *k.filt, static_cast<float>(c.filterMs / 1000.0));
    canoutSetIntValue(record, slot, *k.x0, c.x[0]);
    canoutSetIntValue(record, slot, *k.x2, c.x[1]);
    caninSetFloatValue(panel, *k.y0, *k.y2, *k.prefix, c.y[0], c.y[1]);
    SetCtrlAttribute(panel, *k.unit, ATTR_LABEL_TEXT, visuUnitText(c.unitCode & 0x07FF).c_str());
    caninSetOfsGain(record, slot, ch);
    SetCtrlVal(panel, *k.tariff, cmetersGetTariff(record, slot, ch));
    SetCtrlVal(panel, *k.ma, hardwareUnit);
  }
  shownPages().note(panel, *record);
}

int caninHelp(int event, int eventData1, int eventData2, int control) {
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void caninUpdateLanguage(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_ANIN, true, [&](int s) { caninUpdateLanguage(record, s); }))
    return;
  fw::languageUpdatePanel(page(record, slot), sprchLstANIN, static_cast<int>(std::size(sprchLstANIN)));
  caninSetConfigToPanel(record, slot);
}

void caninGetScaledInputValue(const DeviceConfig *record, int slot, int counts, char *text) {
  // The input's field holds the float it shows, with two places.
  std::snprintf(text, kAnalogTextSize, "%s %s",
                core::shownNumberText(static_cast<double>(canoutCalcIntValue(record, slot, counts)), 2).c_str(),
                visuUnitText(cdevinfoGetUnitCode(record, slot)).c_str());
}

void caninGetPhysicalInputValue(const KivAnInChannel &channel, int point, float, char *text) {
  // As the page shows the pair: both scaled to the prefix the larger one chooses, two places,
  // the ring's prefix before the unit ("20.00 kW" for 20000 W).
  const ShownPair shown = shownPair(channel.y[0], channel.y[1]);
  std::string prefix;
  for (const builder::ListItem &item : caninPrefixItems())
    if (const int *step = std::get_if<int>(&item.value); step && *step == shown.step)
      prefix = core::shownUnitText(item.label); // the ring's blank: no prefix
  const float value = point == 0 ? shown.first : shown.second;
  // The unit's own prefix place dropped: the ring's prefix stands there.
  const std::string unit = core::shownUnitText(visuUnitText(channel.unitCode & 0x07FF));
  std::snprintf(text, kAnalogTextSize, "%s %s%s", core::shownNumberText(static_cast<double>(value), 2).c_str(),
                prefix.c_str(), unit.c_str());
}

int caninGetParamValue(DeviceConfig *record, int slot, int entry, int, char *text) {
  if (!paramTextEmptied(text) || !record || !validSlot(slot) || entry < 1 || entry > 16)
    return 0;
  const int ch = entry > 8 ? 1 : 0;
  const KivAnInChannel c = caninChannel(record, slot, ch);
  switch (entry - 8 * ch) {
  // The unit as its button shows it: the prefix bits are the prefix ring's, not the unit's.
  case 1: std::snprintf(text, kAnalogTextSize, "%s", visuUnitText(c.unitCode & 0x07FF).c_str()); break;
  case 2: std::snprintf(text, kAnalogTextSize, "%s", core::shownValueText(percentOf(c.gain), 2, "%").c_str()); break;
  case 3: std::snprintf(text, kAnalogTextSize, "%s", core::shownValueText(percentOf(c.offset), 2, "%").c_str()); break;
  case 4: caninGetScaledInputValue(record, slot, c.x[0], text); break;
  case 5: caninGetScaledInputValue(record, slot, c.x[1], text); break;
  case 6: caninGetPhysicalInputValue(c, 0, c.y[0], text); break;
  case 7: caninGetPhysicalInputValue(c, 1, c.y[1], text); break;
  // Whole milliseconds, as the record holds them (the page's box shows seconds).
  // The filter time as its field shows it: the seconds it holds (a float), three places.
  case 8:
    std::snprintf(text, kAnalogTextSize, "%s s",
                  core::shownNumberText(static_cast<double>(static_cast<float>(c.filterMs / 1000.0)), 3).c_str());
    break;
  default: break;
  }
  return 0;
}

} // namespace qxm::kiv
