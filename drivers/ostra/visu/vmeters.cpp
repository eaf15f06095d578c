// The meters page (page type 5): the device's free meters, internal energy meters and
// operating-hours counters read every 5 s, each reading kept with the visibility and the
// set and reset boxes of its moment; set, reset and the tariff toggle behind the access gate.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmeters.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/panels/vmeters.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/drivercore/modal.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/meters.h>
#include <qxm/ui/ui.h>

#include <bit>
#include <cstdio>
#include <initializer_list>
#include <cstring>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;
namespace mv = qxm::visu;

namespace {

constexpr int kType = 5;
constexpr int kFreeRequest = 1539; // registers 1540-1574
constexpr int kFreeRegisters = 35;
constexpr int kIntRequest = 1579; // registers 1580-1629
constexpr int kIntRegisters = 50;
constexpr int kTariffRequest = 1628; // register 1629
constexpr int kImageBytes = 232;
constexpr int kFreeOffset = 0, kIntOffset = 72, kHoursOffset = 172;
constexpr int kCoilsInternal = 1459, kCoilsFree = 1409, kCoilsHours = 19;
constexpr int kRightMeters = 16;
constexpr int kActionOperation = 1;
constexpr int kUnitActive = 968, kUnitReactive = 969;
constexpr std::uint32_t kActiveLines = 0x1C3; // PIN, POUT, P1IN, P2IN, P3IN
constexpr int kWordTitle = LW(362);

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_ULONG, 7), LW(362)},
    {qxm_par_type_word(QXM_PAR_ULONG, 7), LW(362)},    {qxm_par_type_word(QXM_PAR_WORD, 7), LW(362)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(113)},     {qxm_par_type_word(QXM_PAR_ULONG, 24), LW(362)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(362)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(582)},
    {qxm_par_type_word(QXM_PAR_ULONG, 4), LW(883)},    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(582)},
    {qxm_par_type_word(QXM_PAR_WORD, 7), LW(635)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(57)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(57)},      {qxm_par_type_word(QXM_PAR_BYTE, 4), LW(883)},
    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(605)},    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(268)},
    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(605)},    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(268)},
    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(268)},
};
static_assert(std::size(kParamInfo) == 19);

const VisuBlock kBlocks[] = {{kFreeRequest, kFreeRegisters, kFreeOffset}, {kIntRequest, kIntRegisters, kIntOffset}};

const VisuHelp kHelp[] = {{&VMETERS_DATE, 1990},         {&VMETERS_TIME, 1990},      {&VMETERS_START, 1990},
                          {&VMETERS_STOP, 1990},         {&VMETERS_CLOSE, 1990},     {&VMETERS_SLIDE, 1990},
                          {&VMETERS_TOGGLETARIFF, 1990}, {&VMETERS_STRHT, 1990},     {&VMETERS_STRLT, 1990},
                          {&VMETERS_METERSET, 1990},     {&VMETERS_METERRESET, 1990}};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMETERS_DATE, -1, 0},        {core::kLangLabel, LW(54), &VMETERS_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMETERS_START, -1, 0},       {core::kLangLabel, LW(81), &VMETERS_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMETERS_CLOSE, -1, 0},       {core::kLangLabel, LW(605), &VMETERS_METERSET, -1, 0},
    {core::kLangLabel, LW(268), &VMETERS_METERRESET, -1, 0}, {core::kLangValue, LW(1131), &VMETERS_STRHT, -1, 0},
    {core::kLangValue, LW(1132), &VMETERS_STRLT, -1, 0},     {core::kLangLabel, LW(366), &VMETERS_TOGGLETARIFF, -1, 0},
};

// The controls of an internal meter line (the symbol text, the description, HT and LT value
// and unit, set and reset box) and its label words.
struct IntLine {
  int *text, *label, *ht, *unitHt, *lt, *unitLt, *set, *reset;
  int word1, word2;
};
const IntLine kInt[12] = {
    {&VMETERINT_STR1, &VMETERINT_PIN, &VMETERINT_PINHT, &VMETERINT_UPINHT, &VMETERINT_PINLT, &VMETERINT_UPINLT,
     &VMETERINT_SPIN, &VMETERINT_RPIN, 486, 367},
    {&VMETERINT_STR2, &VMETERINT_POUT, &VMETERINT_POUTHT, &VMETERINT_UPOUTHT, &VMETERINT_POUTLT, &VMETERINT_UPOUTLT,
     &VMETERINT_SPOUT, &VMETERINT_RPOUT, 486, 368},
    {&VMETERINT_STR3, &VMETERINT_QIND, &VMETERINT_QINDHT, &VMETERINT_UQINDHT, &VMETERINT_QINDLT, &VMETERINT_UQINDLT,
     &VMETERINT_SQIND, &VMETERINT_RQIND, 487, 369},
    {&VMETERINT_STR4, &VMETERINT_QCAP, &VMETERINT_QCAPHT, &VMETERINT_UQCAPHT, &VMETERINT_QCAPLT, &VMETERINT_UQCAPLT,
     &VMETERINT_SQCAP, &VMETERINT_RQCAP, 487, 370},
    {&VMETERINT_STR5, &VMETERINT_QIN, &VMETERINT_QINHT, &VMETERINT_UQINHT, &VMETERINT_QINLT, &VMETERINT_UQINLT,
     &VMETERINT_SQIN, &VMETERINT_RQIN, 487, 367},
    {&VMETERINT_STR6, &VMETERINT_QOUT, &VMETERINT_QOUTHT, &VMETERINT_UQOUTHT, &VMETERINT_QOUTLT, &VMETERINT_UQOUTLT,
     &VMETERINT_SQOUT, &VMETERINT_RQOUT, 487, 368},
    {&VMETERINT_STR8, &VMETERINT_P1IN, &VMETERINT_P1INHT, &VMETERINT_UP1INHT, &VMETERINT_P1INLT, &VMETERINT_UP1INLT,
     &VMETERINT_SP1IN, &VMETERINT_RP1IN, 486, 367},
    {&VMETERINT_STR9, &VMETERINT_P2IN, &VMETERINT_P2INHT, &VMETERINT_UP2INHT, &VMETERINT_P2INLT, &VMETERINT_UP2INLT,
     &VMETERINT_SP2IN, &VMETERINT_RP2IN, 486, 367},
    {&VMETERINT_STR10, &VMETERINT_P3IN, &VMETERINT_P3INHT, &VMETERINT_UP3INHT, &VMETERINT_P3INLT, &VMETERINT_UP3INLT,
     &VMETERINT_SP3IN, &VMETERINT_RP3IN, 486, 367},
    {&VMETERINT_STR11, &VMETERINT_Q1IN, &VMETERINT_Q1INHT, &VMETERINT_UQ1INHT, &VMETERINT_Q1INLT, &VMETERINT_UQ1INLT,
     &VMETERINT_SQ1IN, &VMETERINT_RQ1IN, 487, 367},
    {&VMETERINT_STR12, &VMETERINT_Q2IN, &VMETERINT_Q2INHT, &VMETERINT_UQ2INHT, &VMETERINT_Q2INLT, &VMETERINT_UQ2INLT,
     &VMETERINT_SQ2IN, &VMETERINT_RQ2IN, 487, 367},
    {&VMETERINT_STR13, &VMETERINT_Q3IN, &VMETERINT_Q3INHT, &VMETERINT_UQ3INHT, &VMETERINT_Q3INLT, &VMETERINT_UQ3INLT,
     &VMETERINT_SQ3IN, &VMETERINT_RQ3IN, 487, 367},
};

struct FreeLine {
  int *label, *ht, *unitHt, *lt, *unitLt, *set, *reset;
};
const FreeLine kFree[7] = {
    {&VMETERFREE_IO2, &VMETERFREE_E2HT, &VMETERFREE_UE2HT, &VMETERFREE_E2LT, &VMETERFREE_UE2LT, &VMETERFREE_SE2,
     &VMETERFREE_RE2},
    {&VMETERFREE_IO6, &VMETERFREE_E6HT, &VMETERFREE_UE6HT, &VMETERFREE_E6LT, &VMETERFREE_UE6LT, &VMETERFREE_SE6,
     &VMETERFREE_RE6},
    {&VMETERFREE_IO7, &VMETERFREE_E7HT, &VMETERFREE_UE7HT, &VMETERFREE_E7LT, &VMETERFREE_UE7LT, &VMETERFREE_SE7,
     &VMETERFREE_RE7},
    {&VMETERFREE_IO8, &VMETERFREE_E8HT, &VMETERFREE_UE8HT, &VMETERFREE_E8LT, &VMETERFREE_UE8LT, &VMETERFREE_SE8,
     &VMETERFREE_RE8},
    {&VMETERFREE_IO9, &VMETERFREE_E9HT, &VMETERFREE_UE9HT, &VMETERFREE_E9LT, &VMETERFREE_UE9LT, &VMETERFREE_SE9,
     &VMETERFREE_RE9},
    {&VMETERFREE_IO10, &VMETERFREE_E10HT, &VMETERFREE_UE10HT, &VMETERFREE_E10LT, &VMETERFREE_UE10LT, &VMETERFREE_SE10,
     &VMETERFREE_RE10},
    {&VMETERFREE_IO11, &VMETERFREE_E11HT, &VMETERFREE_UE11HT, &VMETERFREE_E11LT, &VMETERFREE_UE11LT, &VMETERFREE_SE11,
     &VMETERFREE_RE11},
};

int *const kHoursReset[3] = {&VHOURS_RE1, &VHOURS_RE2, &VHOURS_RE3};

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
int pMeters(const DeviceConfig &r) { return r.panels[PNL_VMETERS]; }
int pInt(const DeviceConfig &r) { return r.panels[PNL_VMETERINT]; }
int pFree(const DeviceConfig &r) { return r.panels[PNL_VMETERFREE]; }
int pHours(const DeviceConfig &r) { return r.panels[PNL_VHOURS]; }

// Counts of internal line n: high tariff, low tariff (internal-meter order).
int htCount(int n) { return n < 6 ? n : n + 6; }
int ltCount(int n) { return htCount(n) + 6; }

int box(int panel, const int *control) {
  int v = 0;
  if (panel > 0)
    GetCtrlVal(panel, *control, &v);
  return v;
}
void setBox(int panel, const int *control, bool on) {
  if (panel > 0)
    SetCtrlVal(panel, *control, on ? 1 : 0);
}

// What the last showing gave each tab page's meters, boxes and hours, with the tab page's
// revision right after it. While that revision has not moved nothing changed any of its
// controls since (the user typing a value or ticking a box, other code), so a meter shown from
// the same count, exponent and unit, a box given the same state and hours from the same
// counters and sources are held already; a tab page whose revision moved is set whole again.
// Composing a meter's value and unit costs more than this comparison, and most counts stand
// still from one tick to the next.
struct MeterKey {
  std::uint32_t count;
  int exponent, unit;
  bool operator==(const MeterKey &) const = default;
};
struct HoursKey {
  std::uint32_t hours[4];
  std::uint8_t sources[4];
  bool operator==(const HoursKey &) const = default;
};
struct Held {
  std::uint64_t revision = 0;
  std::uint32_t meters = 0, boxes = 0; // which slots below are known
  bool hoursKnown = false;
  MeterKey meter[24] = {}; // HT and LT of each line
  std::uint32_t box = 0;   // bit k: slot k ticked (the set boxes, then the reset boxes)
  HoursKey hours = {};
  // The lines' visibility: the masks it was set from (the internal tab's upper six lines, the
  // free tab's tariff and line masks).
  bool linesKnown = false;
  unsigned lines = 0;
  void forget() { meters = boxes = 0, hoursKnown = linesKnown = false; }
};

using HeldPanels = mv::HeldPanels<Held>;
HeldPanels &heldPanels() {
  static HeldPanels panels;
  return panels;
}

// A box as a reading takes it: as shown when nothing changed its tab page since, else read.
int heldOrRead(int panel, const Held *h, int slot, const int *control) {
  return h && ((h->boxes >> slot) & 1u) ? static_cast<int>((h->box >> slot) & 1u) : box(panel, control);
}

// The meter value field that holds the keyboard focus (one at most in the program): the
// readings leave it and its unit be, so what the user is about to type or types there is not
// written over; once left it shows the readings again.
struct FocusedField {
  int panel = 0, control = 0;
};
FocusedField &focusedField() {
  static FocusedField f;
  return f;
}

void heldMeter(int panel, Held *h, int slot, const MeterKey &key, int valueControl, int unitControl) {
  const std::uint32_t mask = 1u << slot;
  if (focusedField().panel == panel && focusedField().control == valueControl) {
    if (h)
      h->meters &= ~mask; // shown afresh once the field is left
    return;
  }
  if (h && (h->meters & mask) && h->meter[slot] == key)
    return;
  mv::MeterValToControl(panel, key.count, key.exponent, key.unit, valueControl, unitControl);
  if (h) {
    h->meters |= mask;
    h->meter[slot] = key;
  }
}
// The boxes of a tab page's slots (bit k of want ticks slot k) but those the page holds as
// wanted already; control gives a slot's box.
template <class ControlOf>
void heldBoxes(int panel, Held *h, std::uint32_t slots, std::uint32_t want, ControlOf control) {
  if (panel <= 0)
    return;
  want &= slots;
  std::uint32_t todo = h ? slots & (~h->boxes | (h->box ^ want)) : slots;
  for (; todo; todo &= todo - 1) {
    const int slot = std::countr_zero(todo);
    setBox(panel, control(slot), (want >> slot) & 1u);
  }
  if (h) {
    h->boxes |= slots;
    h->box = (h->box & ~slots) | want;
  }
}

int read(DeviceConfig &r, int request, int count, void *to) {
  return fw::cviGetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, request, count, static_cast<char *>(to));
}

MetersSample sampleAt(DeviceConfig &r, int index) {
  MetersSample s{};
  vpageSampleAt(r, kType, index, &s);
  return s;
}

// The sample index a call means: the newest for -1 or an index past the history.
int resolve(DeviceConfig &r, int index) {
  const int count = visuHistory(r, kType)->count();
  return index < 0 || index >= count ? count - 1 : index;
}

std::uint16_t freeUnitOf(const DeviceConfig &r, int meter) {
  const int p = cmetersGetModuleIndexFromMeterType(meter);
  const std::uint16_t word = r.p.io[p].digital.unitOrMeasType;
  switch (cdevinfoGetModuleType(r, p)) {
  case kModuleDigitalIn: return word;
  case kModuleDigitalOut: return static_cast<std::uint16_t>(meastypeGetUnitCode(ostraMeasConfig(r), word));
  default: return 0;
  }
}

// The lines a reading shows follow the record's measurement configuration alone: the masks
// are made again only when it changed.
void configMasks(const DeviceConfig &r, std::uint16_t *internal, std::uint16_t *free) {
  static VpageKeptMasks kept;
  vpageMasks(kept, r, vmetersGetIntVisibleMask, vmetersGetFreeVisibleMask, internal, free);
}

// The configuration part of a sample from the record and the boxes.
void fillConfig(DeviceConfig &r, MetersSample &s) {
  s.tariffMask = static_cast<std::uint16_t>(cmetersGetTariffMask(r));
  for (int i = 0; i < 7; ++i)
    s.freeUnit[i] = freeUnitOf(r, i);
  configMasks(r, &s.internalVisible, &s.freeVisible);
  // The sources of operating-hours counters 1-3 close the logic block.
  std::memcpy(s.counterSource, r.p.logic.counter, 3);
  s.counterSource[3] = 0;
  // The boxes as vmetersGetSet and vmetersGetReset read them.
  HeldPanels &held = heldPanels();
  const int pi = pInt(r), pf = pFree(r), ph = pHours(r);
  const Held *hi = held.unchanged(pi), *hf = held.unchanged(pf), *hh = held.unchanged(ph);
  s.setInternal = s.setFree = s.resetInternal = s.resetFree = s.resetHours = 0;
  for (int n = 0; n < 12; ++n) {
    if (heldOrRead(pi, hi, n, kInt[n].set))
      s.setInternal |= 1u << n;
    if (heldOrRead(pi, hi, 12 + n, kInt[n].reset))
      s.resetInternal |= (1u << htCount(n)) | (1u << ltCount(n));
  }
  for (int i = 0; i < 7; ++i) {
    if (heldOrRead(pf, hf, i, kFree[i].set))
      s.setFree |= 1u << i;
    if (heldOrRead(pf, hf, 12 + i, kFree[i].reset))
      s.resetFree |= (1u << i) | (1u << (i + 7));
  }
  for (int j = 0; j < 3; ++j)
    if (heldOrRead(ph, hh, 12 + j, kHoursReset[j]))
      s.resetHours |= 1u << j;
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<MetersSample>(record, [&](MetersSample &s) {
    // The asynchronous answers carry the meter blocks only: the hours are read now.
    if (fw::cviHasAsyncImport())
      vhoursReadValues(r, s.hours);
    // The program's tariff word follows the device, so the toggle always switches.
    r.meterState.tariffToggle = s.tariff != 0 ? 1 : 0;
    fillConfig(r, s);
  });
}

void stopRunFlag(DeviceConfig &r) { r.meterState.metersAllocated = 0; }

int startValues(DeviceConfig &r) {
  r.visuPages.asyncFlags[kType] = 0;
  if (const int rc = vpageReadStart(r, {cdevinfoReadIfConfigChanged, cmeasReadData}); rc < 0)
    return rc;
  if (!visuHistory(r, kType)->start())
    return QXM_ERR_NO_MEMORY;
  r.meterState.metersAllocated = 1;
  return vmetersGetValues(r);
}

constexpr auto updateTitle = vpageTitleOf<kType, kWordTitle>;

void updateLanguage(DeviceConfig &r) {
  const int panel = pMeters(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordTitle, word, sizeof word, -1, 0) || !*word)
    return;
  if (pInt(r) > 0)
    for (const IntLine &l : kInt)
      mv::GetMeterWord(pInt(r), *l.label, LW(l.word1), LW(l.word2));
  const int tabs[3] = {LW(1128), LW(718), LW(883)};
  for (int i = 0; i < 3; ++i) {
    configUpdateTab(panel, VMETERS_TAB, i, tabs[i], 0, "");
    fw::cviSetTabPageCharacterSet(panel, VMETERS_TAB, i);
  }
  vhoursUpdateLanguage(r);
  // The counters' sources are named in the language: shown afresh in the new one.
  heldPanels().forget(pHours(r));
  vmetersVisuToPanel(r, -1);
}

void initPanel(DeviceConfig &r) { vpageBuildPanel(r, kType, BuildVMETERS, false, &VMETERS_TAB); }

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage, .visuToPanel = vmetersVisuToPanel});
}

// The help of a tab page's control: the page's id for every value, unit, set and reset
// control (operating hours: the twelve fields and three reset boxes).
int tabHelp(const DeviceConfig &r, int panel, int event, int eventData1, int eventData2, int control) {
  bool mine = false;
  int id = 0;
  if (panel == pInt(r)) {
    id = 1990;
    for (const IntLine &l : kInt)
      for (const int *c : {l.ht, l.unitHt, l.lt, l.unitLt, l.set, l.reset})
        mine = mine || *c == control;
  } else if (panel == pFree(r)) {
    id = 1991;
    for (const FreeLine &l : kFree)
      for (const int *c : {l.ht, l.unitHt, l.lt, l.unitLt, l.set, l.reset})
        mine = mine || *c == control;
  } else if (panel == pHours(r)) {
    id = 1992;
    for (const int *c : {&VHOURS_DURH, &VHOURS_DURM, &VHOURS_DURS, &VHOURS_DURH1, &VHOURS_DURM1, &VHOURS_DURS1,
                         &VHOURS_DURH2, &VHOURS_DURM2, &VHOURS_DURS2, &VHOURS_DURH3, &VHOURS_DURM3, &VHOURS_DURS3,
                         &VHOURS_RE1, &VHOURS_RE2, &VHOURS_RE3})
      mine = mine || *c == control;
  }
  return mine ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

// A refused or failed operation is reported and stops the page; 1 (cancelled) and success
// change nothing else.
int operation(DeviceConfig &r, int (*op)(DeviceConfig &)) {
  vpageOperation(r, kType, kActionOperation, addrOf(r), op, stopRunFlag);
  return 0;
}

int commit(DeviceConfig &r, int, int control) {
  if (control == VMETERS_METERSET)
    return operation(r, vmetersValuesToDevice);
  if (control == VMETERS_METERRESET)
    return operation(r, vmetersResetValues);
  if (control == VMETERS_TOGGLETARIFF)
    return operation(r, vmetersChangeTariff);
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vmetersVisuToPanel,
                    vmetersGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage});

// The access gate with the meters right.
int gate(DeviceConfig &r) { return vpageAddressGate(r, kRightMeters); }

int writeCoils(DeviceConfig &r, int request, int count, std::uint32_t mask) {
  std::uint8_t bytes[4];
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<std::uint8_t>(mask >> (8 * i));
  return fw::cviSetData(devGeraeteID, addrOf(r), QXM_COM_COILS, request, count, reinterpret_cast<char *>(bytes));
}

// The frame around the tab pages' events: the record, the host told, the panel checked,
// the page's help.
DeviceConfig *tabEvent(int panel, int control, int event, void *callbackData, int eventData1, int eventData2, int slot,
                       const char *name, int *handled) {
  *handled = 0;
  if (event == EVENT_DISCARD)
    return nullptr;
  if (!callbackData)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
  if (!callbackData)
    return nullptr;
  DeviceConfig &r = *static_cast<DeviceConfig *>(callbackData);
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS)
    fw::cviNotifyIfMouseClicked(devGeraeteID, addrOf(r), qxm_param_type(QXM_PARAM_MEASURED, kType), event);
  VerifyPanel(r, panel, r.panels[static_cast<std::size_t>(slot)], name);
  if (slot != PNL_VMETERS && tabHelp(r, panel, event, eventData1, eventData2, control)) {
    *handled = 1;
    return nullptr;
  }
  return &r;
}

} // namespace

void vmetersAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 5.0,
               {&VMETERS_START, &VMETERS_STOP, &VMETERS_CLOSE, &VMETERS_SLIDE, &VMETERS_LED, &VMETERS_TIMER}, kBlocks,
               kHelp, complete, &kFunctions);
  p.deferredStart = true;
  p.stop = stopRunFlag;
  p.commit = commit;
}

int vmetersGetValues(DeviceConfig &r) {
  if (fw::cviHasAsyncImport())
    return visuGetValuesAsync(r, kType);
  std::uint8_t image[256] = {};
  int rc = read(r, kFreeRequest, kFreeRegisters, image + kFreeOffset);
  if (rc >= 0)
    rc = read(r, kIntRequest, kIntRegisters, image + kIntOffset);
  if (rc >= 0)
    rc = vhoursReadValues(r, image + kHoursOffset);
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  visuAppendSample(r, kType, image, kImageBytes);
  return 0;
}

std::uint16_t vmetersGetIntVisibleMask(const DeviceConfig &r) {
  const MeasConfig c = ostraMeasConfig(r);
  constexpr int kCodes[6] = {274, 275, 276, 278, 279, 280};
  std::uint16_t mask = 0x3F;
  for (int i = 0; i < 6; ++i)
    if (meastypeIsValid(c, kCodes[i]))
      mask = static_cast<std::uint16_t>(mask | (0x40 << i));
  return mask;
}

std::uint16_t vmetersGetFreeVisibleMask(const DeviceConfig &r) {
  const MeasConfig c = ostraMeasConfig(r);
  std::uint16_t mask = 0;
  for (int i = 0; i < 7; ++i)
    if (cmoduleGetInputFunction(c, cmetersGetModuleIndexFromMeterType(i)) == 2)
      mask = static_cast<std::uint16_t>(mask | (1 << i));
  return mask;
}

void vmetersVisibleControls(DeviceConfig &r, int index) {
  const int panel = pMeters(r);
  if (panel <= 0)
    return;
  index = vpageSlideTo(panel, VMETERS_SLIDE, visuHistory(r, kType)->count(), index, true);
  MetersSample s{};
  if (index >= 0) {
    s = sampleAt(r, index);
  } else {
    s.internalVisible = vmetersGetIntVisibleMask(r);
    s.freeVisible = vmetersGetFreeVisibleMask(r);
    s.tariffMask = static_cast<std::uint16_t>(cmetersGetTariffMask(r));
  }
  // The lines' visibility follows the sample's masks alone: set only when they changed for the
  // tab page, or something else changed the tab page since.
  HeldPanels &held = heldPanels();
  // True when the tab page must be set for these masks (then noted as set by the caller).
  const auto stale = [&held](int p, unsigned lines, Held *&h) {
    held.begin({p});
    h = held.held(p);
    return !(h && h->linesKnown && h->lines == lines);
  };
  const auto shown = [](int p, unsigned lines, Held *h) {
    if (!h)
      return;
    h->linesKnown = true;
    h->lines = lines;
    HeldPanels::end(p, h);
  };
  Held *h = nullptr;
  if (const int p = pInt(r); p > 0 && stale(p, (s.internalVisible >> 6) & 0x3Fu, h)) {
    for (int n = 6; n < 12; ++n) {
      const IntLine &l = kInt[n];
      mv::VisibleLineInt(p, *l.text, *l.label, *l.ht, *l.unitHt, *l.lt, *l.unitLt, *l.set, *l.reset,
                         (s.internalVisible >> n) & 1);
    }
    shown(p, (s.internalVisible >> 6) & 0x3Fu, h);
  }
  const unsigned freeLines = static_cast<unsigned>(s.tariffMask) << 16 | s.freeVisible;
  if (const int p = pFree(r); p > 0 && stale(p, freeLines, h)) {
    for (int i = 0; i < 7; ++i) {
      const FreeLine &l = kFree[i];
      const int position = cmetersGetModuleIndexFromMeterType(i);
      mv::VisibleLine(p, *l.label, *l.ht, *l.unitHt, *l.lt, *l.unitLt, *l.set, *l.reset, (s.tariffMask >> position) & 1,
                      (s.freeVisible >> i) & 1);
    }
    shown(p, freeLines, h);
  }
  int tab = 0;
  GetActiveTabPage(panel, VMETERS_TAB, &tab);
  for (const int *c :
       {&VMETERS_TOGGLETARIFF, &VMETERS_LEDHT, &VMETERS_LEDLT, &VMETERS_STRHT, &VMETERS_STRLT, &VMETERS_METERSET})
    SetCtrlAttribute(panel, *c, ATTR_VISIBLE, tab == 2 ? 0 : 1);
  SetCtrlAttribute(panel, VMETERS_METERRESET, ATTR_VISIBLE, 1);
}

void vmetersVisuToPanel(DeviceConfig &r, int index) {
  const int panel = pMeters(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  HeldPanels &held = heldPanels();
  const int pi = pInt(r), pf = pFree(r), ph = pHours(r);
  held.begin({pi, pf, ph});
  Held *hi = held.held(pi), *hf = held.held(pf), *hh = held.held(ph);
  vmetersVisibleControls(r, index);
  index = resolve(r, index);
  char *rec = visuSample(r, kType, index);
  if (!rec)
    return;
  MetersSample s;
  std::memcpy(&s, rec, sizeof s);
  vpageStamp(panel, VMETERS_DATE, VMETERS_TIME, s.time, 1);
  // The set boxes, then the reset boxes (as vmetersSetSet and vmetersSetReset give them).
  std::uint32_t wantInt = s.setInternal & 0xFFFu, wantFree = s.setFree & 0x7Fu;
  for (int n = 0; n < 12; ++n)
    wantInt |= ((s.resetInternal >> htCount(n)) & 1u) << (12 + n);
  wantFree |= (s.resetFree & 0x7Fu) << 12;
  heldBoxes(pi, hi, 0xFFFFFFu, wantInt, [](int k) { return k < 12 ? kInt[k].set : kInt[k - 12].reset; });
  heldBoxes(pf, hf, 0x7F07Fu, wantFree, [](int k) { return k < 12 ? kFree[k].set : kFree[k - 12].reset; });
  heldBoxes(ph, hh, 0x7000u, (s.resetHours & 7u) << 12, [](int k) { return kHoursReset[k - 12]; });
  const std::uint32_t setInternal = s.setInternal, setFree = s.setFree;
  // Browsing while stopped: the marks of the sample shown are cleared (the boxes keep them).
  if (!r.meterState.metersAllocated) {
    s.setInternal = s.setFree = 0;
    std::memcpy(rec, &s, sizeof s);
  }
  if (pi > 0)
    for (int n = 0; n < 12; ++n) {
      if (r.meterState.metersAllocated && ((setInternal >> n) & 1))
        continue; // a typed value stays while the page runs
      const IntLine &l = kInt[n];
      const int unit = ((kActiveLines >> n) & 1) ? kUnitActive : kUnitReactive;
      heldMeter(pi, hi, 2 * n, {s.internal[htCount(n)], s.internalExponent, unit}, *l.ht, *l.unitHt);
      heldMeter(pi, hi, 2 * n + 1, {s.internal[ltCount(n)], s.internalExponent, unit}, *l.lt, *l.unitLt);
    }
  if (pf > 0)
    for (int i = 0; i < 7; ++i) {
      if (r.meterState.metersAllocated && ((setFree >> i) & 1))
        continue;
      const FreeLine &l = kFree[i];
      heldMeter(pf, hf, 2 * i, {s.freeHt[i], s.freeExponent[i], s.freeUnit[i]}, *l.ht, *l.unitHt);
      heldMeter(pf, hf, 2 * i + 1, {s.freeLt[i], s.freeExponent[i], s.freeUnit[i]}, *l.lt, *l.unitLt);
    }
  SetCtrlVal(panel, VMETERS_LEDHT, s.tariff == 0 ? 1 : 0);
  SetCtrlVal(panel, VMETERS_LEDLT, s.tariff != 0 ? 1 : 0);
  HoursKey hours{};
  std::memcpy(hours.hours, s.hours, sizeof hours.hours);
  std::memcpy(hours.sources, s.counterSource, sizeof hours.sources);
  if (!hh || !hh->hoursKnown || !(hh->hours == hours)) {
    vhoursVisuToPanel(r, s);
    if (hh) {
      hh->hoursKnown = true;
      hh->hours = hours;
    }
  }
  HeldPanels::end(pi, hi);
  HeldPanels::end(pf, hf);
  HeldPanels::end(ph, hh);
}

namespace {
// Where a group of meters stands in the device: its counts, and their exponents (one for the
// whole group, or one for each of the seven free meters, shared by both tariffs).
struct MeterBlock {
  int meters, countRequest, exponentRequest, exponents;
};
constexpr MeterBlock kIntMeters{24, kIntRequest, kTariffRequest - 1, 1};
constexpr MeterBlock kFreeMeters{14, kFreeRequest, kFreeRequest + 28, 7};

// count meters from index on: their counts, then the exponents, each count taken with its own.
int readMeterValues(DeviceConfig &r, const MeterBlock &b, int index, int count, double *values) {
  if (index < 0 || count <= 0 || index + count > b.meters || !values)
    return QXM_ERR_BAD_PARAMETER;
  std::uint32_t counts[24] = {};
  std::uint16_t exponents[7] = {};
  int rc = read(r, b.countRequest + 2 * index, 2 * count, counts);
  if (rc >= 0)
    rc = read(r, b.exponentRequest, b.exponents, exponents);
  if (rc < 0)
    return rc;
  for (int k = 0; k < count; ++k)
    values[k] = cmetersValueToDouble(counts[k], exponents[(index + k) % b.exponents]);
  return rc;
}
} // namespace

int vmeterReadMeterIntValues(DeviceConfig &r, int index, int count, double *values) {
  return readMeterValues(r, kIntMeters, index, count, values);
}

int vmeterReadMeterExtValues(DeviceConfig &r, int index, int count, double *values) {
  return readMeterValues(r, kFreeMeters, index, count, values);
}

// ---- boxes ----
void vmetersGetSet(const DeviceConfig &r, std::uint32_t *setInternal, std::uint32_t *setFree) {
  *setInternal = *setFree = 0;
  for (int n = 0; n < 12; ++n)
    if (box(pInt(r), kInt[n].set))
      *setInternal |= 1u << n;
  for (int i = 0; i < 7; ++i)
    if (box(pFree(r), kFree[i].set))
      *setFree |= 1u << i;
}

void vmetersGetReset(const DeviceConfig &r, std::uint32_t *resetInternal, std::uint32_t *resetFree,
                     std::uint32_t *resetHours) {
  *resetInternal = *resetFree = *resetHours = 0;
  for (int n = 0; n < 12; ++n)
    if (box(pInt(r), kInt[n].reset))
      *resetInternal |= (1u << htCount(n)) | (1u << ltCount(n));
  for (int i = 0; i < 7; ++i)
    if (box(pFree(r), kFree[i].reset))
      *resetFree |= (1u << i) | (1u << (i + 7));
  for (int j = 0; j < 3; ++j)
    if (box(pHours(r), kHoursReset[j]))
      *resetHours |= 1u << j;
}

void vmetersSetSet(DeviceConfig &r, std::uint32_t setInternal, std::uint32_t setFree) {
  for (int n = 0; n < 12; ++n)
    setBox(pInt(r), kInt[n].set, (setInternal >> n) & 1);
  for (int i = 0; i < 7; ++i)
    setBox(pFree(r), kFree[i].set, (setFree >> i) & 1);
}

void vmetersSetReset(DeviceConfig &r, std::uint32_t resetInternal, std::uint32_t resetFree, std::uint32_t resetHours) {
  for (int n = 0; n < 12; ++n)
    setBox(pInt(r), kInt[n].reset, (resetInternal >> htCount(n)) & 1);
  for (int i = 0; i < 7; ++i)
    setBox(pFree(r), kFree[i].reset, (resetFree >> i) & 1);
  for (int j = 0; j < 3; ++j)
    setBox(pHours(r), kHoursReset[j], (resetHours >> j) & 1);
}

bool vmetersIsSetResetControl(const DeviceConfig &r, int panel, int control) {
  if (panel <= 0)
    return false;
  if (panel == pInt(r))
    return control == VMETERINT_SETALL || control == VMETERINT_RESETALL;
  if (panel == pFree(r))
    return control == VMETERFREE_SETALL || control == VMETERFREE_RESETALL;
  if (panel == pHours(r))
    return control == VHOURS_RESETALL;
  return false;
}

namespace {
// A select-all box's value into its column (the reset or the set boxes) of the panel's lines;
// the hours page has reset boxes only.
void checkSelectAll(DeviceConfig &r, int panel, int control, bool reset) {
  if (!vmetersIsSetResetControl(r, panel, control))
    return;
  const int v = box(panel, &control);
  const auto column = [&](const auto &lines) {
    for (const auto &l : lines)
      setBox(panel, reset ? l.reset : l.set, v);
  };
  if (panel == pInt(r) && control == (reset ? VMETERINT_RESETALL : VMETERINT_SETALL))
    column(kInt);
  else if (panel == pFree(r) && control == (reset ? VMETERFREE_RESETALL : VMETERFREE_SETALL))
    column(kFree);
  else if (reset && panel == pHours(r) && control == VHOURS_RESETALL)
    for (int *c : kHoursReset)
      setBox(panel, c, v);
}
} // namespace

void vmetersCheckSelectAllReset(DeviceConfig &r, int panel, int control) { checkSelectAll(r, panel, control, true); }

void vmetersCheckSelectAllSet(DeviceConfig &r, int panel, int control) { checkSelectAll(r, panel, control, false); }

void vmetersCheckControl(DeviceConfig &r, int panel, int control) {
  if (panel <= 0)
    return;
  if (panel == pInt(r)) {
    for (const IntLine &l : kInt)
      if (*l.ht == control || *l.lt == control)
        setBox(panel, l.set, true);
  } else if (panel == pFree(r)) {
    for (const FreeLine &l : kFree)
      if (*l.ht == control || *l.lt == control)
        setBox(panel, l.set, true);
  }
}

void vmetersNoteFocus(DeviceConfig &r, int panel, int control, bool got) {
  FocusedField &f = focusedField();
  if (!got) {
    if (f.panel == panel && f.control == control)
      f = {};
    return;
  }
  f = {};
  const auto valueOf = [control](const auto &lines) {
    for (const auto &l : lines)
      if (*l.ht == control || *l.lt == control)
        return true;
    return false;
  };
  if (panel > 0 && ((panel == pInt(r) && valueOf(kInt)) || (panel == pFree(r) && valueOf(kFree))))
    f = {panel, control};
}

// ---- set, reset, tariff ----
int vmetersValuesToDevice(DeviceConfig &r) {
  int rc = gate(r);
  if (rc != 0)
    return rc;
  if (pMeters(r) > 0)
    SetCtrlVal(pMeters(r), VMETERS_SLIDE, visuHistory(r, kType)->count() > 0 ? visuHistory(r, kType)->count() - 1 : 0);
  // The device's counts of this moment are the base: meters not being set keep counting
  // and the tariff and exponents stay as the device holds them.
  MetersSample base{};
  auto *bytes = reinterpret_cast<char *>(&base);
  if ((rc = read(r, kFreeRequest, kFreeRegisters, bytes + 4)) < 0)
    return rc;
  if ((rc = read(r, kIntRequest, kIntRegisters, bytes + 76)) < 0)
    return rc;
  std::uint32_t setInternal = 0, setFree = 0;
  vmetersGetSet(r, &setInternal, &setFree);
  // Typed values are checked before anything is written.
  for (int n = 0; n < 12; ++n) {
    if (!((setInternal >> n) & 1) || pInt(r) <= 0)
      continue;
    const IntLine &l = kInt[n];
    if ((rc = mv::ControlToMeterVal(pInt(r), base.internalExponent, *l.ht, *l.unitHt, &base.internal[htCount(n)])) <
            0 ||
        (rc = mv::ControlToMeterVal(pInt(r), base.internalExponent, *l.lt, *l.unitLt, &base.internal[ltCount(n)])) < 0)
      return rc;
  }
  for (int i = 0; i < 7; ++i) {
    if (!((setFree >> i) & 1) || pFree(r) <= 0)
      continue;
    const FreeLine &l = kFree[i];
    if ((rc = mv::ControlToMeterVal(pFree(r), base.freeExponent[i], *l.ht, *l.unitHt, &base.freeHt[i])) < 0 ||
        (rc = mv::ControlToMeterVal(pFree(r), base.freeExponent[i], *l.lt, *l.unitLt, &base.freeLt[i])) < 0)
      return rc;
  }
  const int address = addrOf(r);
  if ((rc = fw::cviSetData(devGeraeteID, address, QXM_COM_HOLDING, kFreeRequest, kFreeRegisters, bytes + 4)) < 0)
    return rc;
  if ((rc = fw::cviSetData(devGeraeteID, address, QXM_COM_HOLDING, kIntRequest, kIntRegisters, bytes + 76)) < 0)
    return rc;
  vmetersSetSet(r, 0, 0);
  return 0;
}

int vmetersResetValues(DeviceConfig &r) {
  int rc = gate(r);
  if (rc != 0)
    return rc;
  std::uint32_t internal = 0, free = 0, hours = 0;
  vmetersGetReset(r, &internal, &free, &hours);
  if (internal && (rc = writeCoils(r, kCoilsInternal, 24, internal)) < 0)
    return rc;
  if (free && (rc = writeCoils(r, kCoilsFree, 14, free)) < 0)
    return rc;
  if (hours && (rc = writeCoils(r, kCoilsHours, 3, hours)) < 0)
    return rc;
  vmetersSetReset(r, 0, 0, 0);
  return 0;
}

int vmetersChangeTariff(DeviceConfig &r) {
  const int rc = gate(r);
  if (rc != 0)
    return rc;
  r.meterState.tariffToggle = r.meterState.tariffToggle == 0 ? 1 : 0;
  std::uint16_t word = static_cast<std::uint16_t>(r.meterState.tariffToggle);
  return fw::cviSetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, kTariffRequest, 1, reinterpret_cast<char *>(&word));
}

} // namespace qxm::ostra

using qxm::ostra::DeviceConfig;

int cmVMETERS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(5, panel, control, event, callbackData, eventData1, eventData2);
}

int cmVMETERTAB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  int handled = 0;
  DeviceConfig *r = qxm::ostra::tabEvent(panel, control, event, callbackData, eventData1, eventData2,
                                         qxm::ostra::PNL_VMETERS, "cmVMETERTAB", &handled);
  if (r && event == EVENT_ACTIVE_TAB_CHANGE) {
    int index = 0;
    GetCtrlVal(panel, VMETERS_SLIDE, &index);
    qxm::ostra::vmetersVisibleControls(*r, index);
  }
  return handled;
}

namespace {
int meterPageEvent(int panel, int control, int event, void *callbackData, int eventData1, int eventData2, int slot,
                   const char *name, bool clicks) {
  int handled = 0;
  DeviceConfig *r =
      qxm::ostra::tabEvent(panel, control, event, callbackData, eventData1, eventData2, slot, name, &handled);
  if (!r)
    return handled;
  if (event == EVENT_VAL_CHANGED) {
    // A value entered (typed and left with Tab or Return, or stepped with the arrows) is one
    // to set, as a click into it is.
    if (clicks)
      qxm::ostra::vmetersCheckControl(*r, panel, control);
    qxm::ostra::vmetersCheckSelectAllReset(*r, panel, control);
    qxm::ostra::vmetersCheckSelectAllSet(*r, panel, control);
  } else if (clicks && event == EVENT_LEFT_CLICK) {
    qxm::ostra::vmetersCheckControl(*r, panel, control);
  }
  if (clicks && (event == EVENT_GOT_FOCUS || event == EVENT_LOST_FOCUS))
    qxm::ostra::vmetersNoteFocus(*r, panel, control, event == EVENT_GOT_FOCUS);
  return 0;
}
} // namespace

int cmVMETERINT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return meterPageEvent(panel, control, event, callbackData, eventData1, eventData2, qxm::ostra::PNL_VMETERINT,
                        "cmVMETERINT", true);
}
int cmVMETERFREE(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return meterPageEvent(panel, control, event, callbackData, eventData1, eventData2, qxm::ostra::PNL_VMETERFREE,
                        "cmVMETERFREE", true);
}
int cmVHOURS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return meterPageEvent(panel, control, event, callbackData, eventData1, eventData2, qxm::ostra::PNL_VHOURS, "cmVHOURS",
                        false);
}
