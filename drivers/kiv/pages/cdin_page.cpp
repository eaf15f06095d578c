// The digital-input page CDIN: visibility by function, the function list, the exchange with
// the channel records and the settings a function change rewrites, decimals, help, words.
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdin.h"
#include "qxm/kiv/pages/cdin_words.h"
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
#include <qxm/drivercore/stored_item.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <map>
#include <vector>

#include "field_word.h"
#include "shown_from.h"
#include "slot_page.h"
#include "language_word.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

using slotpage::is;
using slotpage::page;
using slotpage::validSlot;
bool isDin(const DeviceConfig *r, int slot) { return slotpage::holds(r, slot, KIV_MOD_DIN); }
template <class F> bool ownPage(DeviceConfig *r, int slot, F self) {
  return slotpage::ownPage(r, slot, KIV_MOD_DIN, self);
}

// The channel whose control this is (-1: none of the bands').
int channelOf(int control, int *const CdinChannelControls::*field) {
  return slotpage::bandOf(control, field, kCdinChannels);
}

using pagewords::word;

void show(int panel, int *control, bool visible) { SetCtrlAttribute(panel, *control, ATTR_VISIBLE, visible ? 1 : 0); }

constexpr int kWordStatus = 638, kWordMeter = 362, kWordSyncT1 = 639, kWordSyncT2 = 640, kWordSyncBoth = 560,
              kWordSyncRtc = 641, kWordTariff = 366;
// Captions no older word reads as the page shows them: "Typ" (405 reads "Parametersätze"),
// "min. Pulslänge" (555 reads "Teiler").
constexpr int kWordType = LW(1969);
constexpr int kWordMinPulse = LW(1970);
constexpr int kWordSynchronisation = LW(559);

#define QXM_KIV_ROWS3(kind, word, control, len)                                         \
  {kind, word, &CDIN_##control##1, len, 0}, {kind, word, &CDIN_##control##2, len, 0}, { \
    kind, word, &CDIN_##control##3, len, 0                                              \
  }
#define QXM_KIV_ITEMS(control, n, first, second)                    \
  {core::kLangListItemFirst, first, &CDIN_##control##n, -1, 0}, {   \
    core::kLangListItemFirst + 1, second, &CDIN_##control##n, -1, 0 \
  }
LanguageEntry sprchLstDIN[] = {
    QXM_KIV_ROWS3(core::kLangValue, 385, STRDIN, -1),
    QXM_KIV_ROWS3(core::kLangValue, 554, STRFLANKE, 17),
    QXM_KIV_ROWS3(core::kLangValue, kWordType, STRTYP, 17),
    QXM_KIV_ROWS3(core::kLangValue, kWordMinPulse, STRPULSLEN, 17),
    QXM_KIV_ROWS3(core::kLangValue, 566, STRPRELL, 17),
    QXM_KIV_ROWS3(core::kLangLabel, 366, TARIFF, -1),
    QXM_KIV_ROWS3(core::kLangValue, kWordCdinEnergy, STRENERGIE, -1),
    QXM_KIV_ROWS3(core::kLangValue, kWordCdinPulse, STRPULS, -1),
    QXM_KIV_ROWS3(core::kLangValue, kWordSynchronisation, STRSYNC, -1),
    QXM_KIV_ROWS3(core::kLangValue, 636, STRFUNC, 13),
    QXM_KIV_ROWS3(core::kLangValue, 52, STRVIS, -1),
    QXM_KIV_ITEMS(FLANKE, 1, 565, 564),
    QXM_KIV_ITEMS(FLANKE, 2, 565, 564),
    QXM_KIV_ITEMS(FLANKE, 3, 565, 564),
    QXM_KIV_ITEMS(TYPE, 1, kWordCdinPulse, kWordCdinChangeOfState),
    QXM_KIV_ITEMS(TYPE, 2, kWordCdinPulse, kWordCdinChangeOfState),
    QXM_KIV_ITEMS(TYPE, 3, kWordCdinPulse, kWordCdinChangeOfState),
};
#undef QXM_KIV_ROWS3
#undef QXM_KIV_ITEMS
static_assert(std::size(sprchLstDIN) == 45);

const slotpage::BandHelpRow<CdinChannelControls, 5> kHelp[] = {
    {1537, {&CdinChannelControls::head, &CdinChannelControls::number}},
    {1538, {&CdinChannelControls::descr}},
    {1539, {&CdinChannelControls::func, &CdinChannelControls::strFunc}},
    {1540, {&CdinChannelControls::type, &CdinChannelControls::strType}},
    {1541, {&CdinChannelControls::edge, &CdinChannelControls::strEdge}},
    {1542, {&CdinChannelControls::len, &CdinChannelControls::strPulseLen, &CdinChannelControls::strDebounce}},
    {1543,
     {&CdinChannelControls::meter, &CdinChannelControls::tariff, &CdinChannelControls::strPulse,
      &CdinChannelControls::prefix, &CdinChannelControls::unit}},
    {1544, {&CdinChannelControls::decimals, &CdinChannelControls::strVis, &CdinChannelControls::strUnit}},
    {1545, {&CdinChannelControls::sync, &CdinChannelControls::strSync, &CdinChannelControls::strRtc}},
};

// The unit menu at a band's unit button: the chosen unit (no prefix), or -1 for none.
int runUnitMenu(int panel, int button) {
  int left = 0, top = 0;
  GetCtrlAttribute(panel, button, ATTR_LEFT, &left);
  GetCtrlAttribute(panel, button, ATTR_TOP, &top);
  fw::unitMeterBold(1);
  return fw::unitMenuCode(panel, left, top);
}

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
TakenPages &takenPages() { return PageNotes<Notes>::taken(); }
// The function list items each page was last shown with, by page.
std::map<int, std::vector<KivListItem>> &listsMade() {
  static std::map<int, std::vector<KivListItem>> made;
  return made;
}
void forgetShown(int panel) { shownPages().forget(panel); }

void takeChannel(DeviceConfig *r, int slot, int ch, int control, int menuUnit) {
  const int panel = page(r, slot), n = dinChannelNumber(slot, ch);
  const CdinChannelControls &k = kCdinChannels[ch];
  devinfo::configGetDescription(panel, *k.descr, r->p.io[slot].descr[ch]);
  KivDinChannel c = cdinChannel(r, slot, ch);
  int step = 0;
  GetCtrlVal(panel, *k.prefix, &step);
  const std::uint16_t prefix = static_cast<std::uint16_t>((step << 11) & 0xF800);
  if (is(control, k.unit)) {
    // A menu closed without a choice leaves the unit as it was.
    if (menuUnit >= 0)
      c.unit = static_cast<std::uint16_t>((c.unit & 0xF800) | (menuUnit & 0x07FF));
  } else if (is(control, k.prefix)) {
    c.scale = static_cast<std::int16_t>(UnitToScaleFactor(prefix));
  } else if (is(control, k.sync)) {
    short interval = 0;
    GetCtrlVal(panel, *k.sync, &interval);
    r->p.clock.pulseInterval = static_cast<std::uint32_t>(std::max<int>(interval, 0));
  }
  c.unit = static_cast<std::uint16_t>((c.unit & 0x07FF) | prefix);
  float shown = 0.0f;
  GetCtrlVal(panel, *k.meter, &shown);
  c.pulseConstant = fieldWord(shown / fw::unitGetSiFactor(prefix), c.pulseConstant);
  unsigned char len = 0;
  GetCtrlVal(panel, *k.len, &len);
  int edge = 0, type = 0, f = 0, tariff = 0;
  GetCtrlVal(panel, *k.edge, &edge);
  GetCtrlVal(panel, *k.type, &type);
  GetCtrlVal(panel, *k.func, &f);
  c.flags = len;
  if (edge)
    c.flags |= kDinEdge;
  if (type)
    c.flags |= kDinStatus;
  if (f == KIV_DIN_TARIFF)
    c.flags |= kDinTariff;
  cdinStoreChannel(r, slot, ch, c);
  if (is(control, k.func)) {
    cdinSetFunction(r, slot, ch, f);
    cmeanSetConfigToPanel(r);
    clogicCheckDigitalInputs(r);
    clogicSetInputs(r);
  }
  // Written whether the meter group shows or not.
  GetCtrlVal(panel, *k.tariff, &tariff);
  cmetersSetTariff(r, n / 3, n % 3, tariff);
}

} // namespace

DinVisibleFlags GetVisibleFlags(int function, bool status) {
  switch (function) {
  case KIV_DIN_STATUS: return {false, false, true, true, true};
  case KIV_DIN_MEAN: return {false, false, false, true, false};
  case KIV_DIN_METER: return {true, false, false, true, false};
  case KIV_DIN_SYNC_T1:
  case KIV_DIN_SYNC_T2: return {false, false, status, false, true};
  case KIV_DIN_SYNC_RTC: return {false, true, status, false, false};
  case KIV_DIN_TARIFF: return {false, false, true, true, true};
  default: return {false, false, false, false, false};
  }
}

void cdinVisibleControls(DeviceConfig *record, int slot) {
  if (!ownPage(record, slot, [&](int s) { cdinVisibleControls(record, s); }))
    return;
  const int panel = page(record, slot);
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    const CdinChannelControls &k = kCdinChannels[ch];
    const DinVisibleFlags v = GetVisibleFlags(cdinGetFunction(record, slot, ch), cdinGetStatusType(record, slot, ch));
    for (int *c :
         {k.meter, k.strEnergy, k.prefix, k.unit, k.tariff, k.strPulse, k.strDiv, k.strVis, k.decimals, k.strUnit})
      show(panel, c, v.meter);
    for (int *c : {k.strRtc, k.strSync, k.sync})
      show(panel, c, v.clock);
    show(panel, k.strDebounce, v.debounce);
    show(panel, k.strPulseLen, !v.debounce);
    SetCtrlAttribute(panel, *k.type, ATTR_DIMMED, v.typeDimmed ? 1 : 0);
    SetCtrlAttribute(panel, *k.edge, ATTR_DIMMED, v.edgeDimmed ? 1 : 0);
  }
}

namespace {

// The functions a channel may have: they follow from the interfaces and the language alone.
// The function items in their order, each as its word, what follows the word and its value.
template <class F> void eachFunctionItem(const DeviceConfig *record, F item) {
  item(kWordStatus, "", KIV_DIN_STATUS);
  item(kWordMeter, "", KIV_DIN_METER);
  if (cdevinfoHas61850(record)) {
    item(kWordSyncBoth, " (t1,t2)", KIV_DIN_SYNC_T1);
  } else {
    item(kWordSyncT1, "", KIV_DIN_SYNC_T1);
    item(kWordSyncT2, "", KIV_DIN_SYNC_T2);
  }
  if (!cdevinfoHasProfinet(record))
    item(kWordSyncRtc, "", KIV_DIN_SYNC_RTC);
  item(kWordTariff, "", KIV_DIN_TARIFF);
}

std::vector<KivListItem> functionItems(const DeviceConfig *record) {
  std::vector<KivListItem> items;
  eachFunctionItem(record, [&](int w, const char *after, int value) { items.push_back({word(w) + after, value}); });
  return items;
}

// Whether the function items, with the words the host gives now, are these.
bool functionItemsAre(const DeviceConfig *record, const std::vector<KivListItem> &items) {
  std::size_t i = 0;
  bool same = true;
  eachFunctionItem(record, [&](int w, const char *after, int value) {
    if (!same || i >= items.size()) {
      same = false;
      return;
    }
    char text[fw::kLanguageTextSize] = "";
    if (!fw::cviGetLanguageString(w, text, -1, 0))
      text[0] = '\0';
    const std::string &held = items[i++].text;
    const std::size_t n = std::strlen(text);
    same = items[i - 1].value == value && held.size() == n + std::strlen(after) && held.compare(0, n, text) == 0 &&
           held.compare(n, std::string::npos, after) == 0;
  });
  return same && i == items.size();
}

// A show refills the list only when the items differ from those it holds.
void showFunctionList(DeviceConfig *record, int slot, int channel, int list, const std::vector<KivListItem> &items) {
  const int panel = page(record, slot);
  kivListFill(panel, list, items);
  // No item stands for a mean-value input: the list then shows its first item, and only a
  // change of the list itself rewrites the channel. The list holds the items, in their order,
  // before any item of its own at the end.
  const int function = cdinGetFunction(record, slot, channel);
  for (std::size_t at = 0; at < items.size(); ++at)
    if (items[at].value == function) {
      SetCtrlIndex(panel, list, static_cast<int>(at));
      return;
    }
  int at = -1;
  GetIndexFromValue(panel, list, &at, function);
  SetCtrlIndex(panel, list, at < 0 ? 0 : at);
}

} // namespace

void CreateFunctionList(DeviceConfig *record, int slot, int channel, int list) {
  if (!record || !validSlot(slot) || page(record, slot) <= 0)
    return;
  showFunctionList(record, slot, channel, list, functionItems(record));
}

// Places the list does not offer (a scale exponent above the prefix's, or 9 and more below
// it, from a device or a file) are shown as the channel holds them, an item of its own in the
// list's form that a read keeps (only a pick rewrites the scale): a scale above the prefix's
// reads in tens of the unit or more, its last digits fixed zeros ("33333330." for one above).
// Shown as 0 or 8, the page showed another reading than the device gives.
namespace {
std::string scaleItemText(int places) {
  const auto n = static_cast<std::size_t>(std::min(places < 0 ? -places : places, 16));
  if (places < 0)
    return std::string(n < 8 ? 8 - n : 0, '3') + std::string(n, '0') + ".";
  return std::string(n < 8 ? 8 - n : 0, '3') + "." + std::string(n, '3');
}
} // namespace

void ScaleToCtrl(int scale, std::uint16_t unit, int panel, int list) {
  const int places = UnitToScaleFactor(unit) - scale;
  drivercore::showStored(panel, list, places, {0, 1, 2, 3, 4, 5, 6, 7, 8}, scaleItemText(places));
}

void cdinSetConfigToPanel(DeviceConfig *record, int slot) {
  if (!ownPage(record, slot, [&](int s) { cdinSetConfigToPanel(record, s); }))
    return;
  const int panel = page(record, slot);
  // The function lists are composed from the language's words: they follow the words on every
  // show. A page that shows the record as it stands, with lists made of the words the host
  // gives now, holds them with the record's choices already.
  auto &made = listsMade();
  if (shownPages().same(panel, *record)) {
    const auto it = made.find(panel);
    if (it != made.end() && functionItemsAre(record, it->second))
      return;
    std::vector<KivListItem> functions = functionItems(record);
    for (int ch = 0; ch < kSlotChannels; ++ch)
      showFunctionList(record, slot, ch, *kCdinChannels[ch].func, functions);
    shownPages().note(panel, *record); // the lists' choices were set again, as they were
    made[panel] = std::move(functions);
    return;
  }
  // Made anew below; noted with the page.
  made.erase(panel);
  std::vector<KivListItem> functions = functionItems(record);
  cdinVisibleControls(record, slot);
  for (int ch = 0; ch < kSlotChannels; ++ch) {
    const CdinChannelControls &k = kCdinChannels[ch];
    const KivDinChannel c = cdinChannel(record, slot, ch);
    const int prefix = c.unit & 0xF800;
    showFunctionList(record, slot, ch, *k.func, functions);
    kivRingSelect(panel, *k.prefix, prefix >> 11);
    const float shown = static_cast<float>(c.pulseConstant * fw::unitGetSiFactor(prefix));
    char unit[fw::kUnitTextSize] = "";
    fw::unitString(c.unit, unit);
    SetCtrlVal(panel, *k.strUnit, unit);
    ScaleToCtrl(c.scale, c.unit, panel, *k.decimals);
    const char *descr = record->p.io[slot].descr[ch];
    ResetTextBox(panel, *k.descr, "");
    SetCtrlVal(panel, *k.descr, std::string(descr, strnlen(descr, kChannelTextSize)));
    fw::unitString(c.unit & 0x07FF, unit);
    SetCtrlAttribute(panel, *k.unit, ATTR_LABEL_TEXT, unit);
    SetCtrlVal(panel, *k.meter, shown);
    SetCtrlVal(panel, *k.sync, static_cast<short>(std::min<std::uint32_t>(record->p.clock.pulseInterval, 32767)));
    SetCtrlVal(panel, *k.len, static_cast<unsigned char>(c.flags & kDinDebounceMask));
    SetCtrlVal(panel, *k.type, (c.flags & kDinStatus) ? 1 : 0);
    SetCtrlVal(panel, *k.edge, (c.flags & kDinEdge) ? 1 : 0);
    SetCtrlVal(panel, *k.tariff, cmetersGetTariff(record, slot, ch));
  }
  shownPages().note(panel, *record);
  if (made.size() >= 256)
    made.clear(); // pages discarded since are let go now and then; a page left out is shown again
  made[panel] = std::move(functions);
}

int cdinGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  if (!record || !isDin(record, slot) || page(record, slot) <= 0)
    return 0;
  int menuUnit = -1;
  const int unitChannel = channelOf(control, &CdinChannelControls::unit);
  if (unitChannel >= 0) {
    // The menu runs the event loop: the record is looked up again after it.
    const RecordHandle h = kivHandleOf(record);
    menuUnit = runUnitMenu(page(record, slot), control);
    if (!(record = kivResolve(h)) || !isDin(record, slot) || page(record, slot) <= 0)
      return 0;
  }
  takenPages().take(page(record, slot), *record, control <= 0, [&] {
    for (int ch = 0; ch < kSlotChannels; ++ch)
      takeChannel(record, slot, ch, control, menuUnit);
  });
  const bool function = channelOf(control, &CdinChannelControls::func) >= 0;
  if (function || unitChannel >= 0 || channelOf(control, &CdinChannelControls::prefix) >= 0) {
    // The pulse inputs or their meters' units changed: the output pages' meter lists follow,
    // their choices shown again (an output pulsing an input's meter shows its rate in that
    // meter's unit, so the page reads back the rate the record holds).
    cdoutMeterItemText(record, -1, -20);
    cdoutSetConfigToPanel(record, -1);
  }
  if (function) {
    cclockSetConfigToPanel(record);
  } else if (channelOf(control, &CdinChannelControls::sync) >= 0) {
    cclockSetConfigToPanel(record);
  }
  cdinCheckLimits(record, slot);
  cmetersSetConfigToPanel(record);
  clogmeterSetConfigToPanel(record);
  clogicCheckLimits(record);
  clogicSetConfigToPanel(record);
  return 0;
}

int cdinIncDecScale(DeviceConfig *record, int control, int slot) {
  const int ch = channelOf(control, &CdinChannelControls::decimals);
  if (!record || !isDin(record, slot) || page(record, slot) <= 0 || ch < 0)
    return 0;
  int decimals = 0;
  GetCtrlVal(page(record, slot), control, &decimals);
  KivDinChannel c = cdinChannel(record, slot, ch);
  c.scale = static_cast<std::int16_t>(std::clamp(UnitToScaleFactor(c.unit) - decimals, 0, 8));
  cdinStoreChannel(record, slot, ch, c);
  return c.scale;
}

int cdinHelp(int event, int eventData1, int eventData2, int control) {
  return slotpage::bandHelp<CdinChannelControls, 5>(event, eventData1, eventData2, control, kHelp, kCdinChannels);
}

void cdinUpdateLanguage(DeviceConfig *record, int slot) {
  if (!ownPage(record, slot, [&](int s) { cdinUpdateLanguage(record, s); }))
    return;
  fw::languageUpdatePanel(page(record, slot), sprchLstDIN, static_cast<int>(std::size(sprchLstDIN)));
  forgetShown(page(record, slot));
  cdinSetConfigToPanel(record, slot);
}

} // namespace qxm::kiv
