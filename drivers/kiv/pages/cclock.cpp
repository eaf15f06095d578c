// The clock of a Kiv device (registers 1550-1560) and its popup CCLOCK: opening it reads the
// clock, the device information and the Ethernet settings, a 1-s timer reads the clock and the
// logger's last entries while it is shown, the date and time fields stay as the user types
// them, and "speichern" sets the clock, the synchronisation and the adjustment behind the RTC
// right. Every step that waits for the bus looks the record up again before it goes on.
#include "qxm/kiv/pages/cclock.h"

#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/comm.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "field_word.h"
#include "popup_page.h"

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace oc = qxm::device_clock;

namespace {
constexpr int kSyncRegister = 1554, kSyncRegisters = 5;
constexpr int kTrimRegister = 1557, kTrimRegisters = 2;
constexpr int kClockPageCode = 1026;
constexpr int kEditing = 0xCCFF00;
constexpr int kWhite = 0xFFFFFF;

void put32(std::uint8_t *b, std::uint32_t v) { std::memcpy(b, &v, 4); }
std::uint32_t get32(const std::uint8_t *b) {
  std::uint32_t v = 0;
  std::memcpy(&v, b, 4);
  return v;
}

// SyncSource, PulseInterval, Trim: image bytes 8-17 (registers 1554-1558).
void syncImage(const KivClockBlock &c, std::uint8_t *b) {
  std::memcpy(b, &c.syncSource, 2);
  put32(b + 2, c.pulseInterval);
  put32(b + 6, static_cast<std::uint32_t>(c.trim));
}

int panelOf(const DeviceConfig *r) { return r->notebook.clock; }

int intOf(int panel, int control) {
  int v = 0;
  if (control > 0)
    GetCtrlVal(panel, control, &v);
  return v;
}

bool isDateTime(int control) {
  for (const int id : {CCLOCK_DAY, CCLOCK_MONTH, CCLOCK_YEAR, CCLOCK_HOUR, CCLOCK_MINUTE, CCLOCK_SEC})
    if (id > 0 && control == id)
      return true;
  return false;
}

constexpr std::uint8_t kClockEditBits = kHeldSyncSource | kHeldPulseInterval | kHeldTrim;
constexpr drivercore::BlockField kClockEditFields[] = {
    {offsetof(KivClockEdit, syncSource), sizeof(std::uint16_t)},
    {offsetof(KivClockEdit, pulseInterval), sizeof(std::uint32_t)},
    {offsetof(KivClockEdit, trim), sizeof(std::int32_t)},
    {offsetof(KivClockEdit, held), sizeof(std::uint8_t)},
};

KivClockEdit clockEdit(const DeviceConfig *r) {
  return {r->p.clock.syncSource, r->p.clock.pulseInterval, r->p.clock.trim,
          static_cast<std::uint8_t>(r->heldBlocks & kClockEditBits)};
}

// The largest of the seven partition stamps, compared unsigned.
std::uint32_t latest(const std::uint32_t (&stamps)[7]) {
  std::uint32_t m = 0;
  for (const std::uint32_t s : stamps)
    m = s > m ? s : m;
  return m;
}
} // namespace

// ---- the block ----

void cclockSetParsToBuffer(const DeviceConfig *record, std::uint8_t *image) {
  if (!record || !image)
    return;
  const KivClockBlock &c = record->p.clock;
  put32(image, c.clockTime);
  put32(image + 4, c.lastEvent);
  syncImage(c, image + 8);
  put32(image + 18, c.operatingTime);
}

void cclockGetParsFromBuffer(DeviceConfig *record, const std::uint8_t *image) {
  if (!record || !image)
    return;
  KivClockBlock &c = record->p.clock;
  c.clockTime = get32(image);
  c.lastEvent = get32(image + 4);
  std::memcpy(&c.syncSource, image + 8, 2);
  c.pulseInterval = get32(image + 10);
  c.trim = static_cast<std::int32_t>(get32(image + 14));
  c.operatingTime = get32(image + 18);
}

void cclockGetTimeStampFromBuffer(DeviceConfig *record, const std::uint8_t *image) {
  if (!record || !image)
    return;
  record->p.clock.clockTime = get32(image);
  record->p.clock.operatingTime = get32(image + 18);
}

int cclockReadData(DeviceConfig *record) {
  std::uint8_t image[kClockImageBytes] = {};
  const int r = kivRead(record, kClockRegister, kClockRegisters, image);
  if (r >= 0) {
    cclockGetParsFromBuffer(record, image);
    record->heldBlocks |= kHeldClock;
  }
  return r;
}

int cclockWriteData(DeviceConfig *record) {
  std::uint8_t image[kClockImageBytes] = {};
  cclockSetParsToBuffer(record, image);
  return kivWrite(record, kClockRegister, kClockRegisters, image);
}

int cclockSyncParsToDevice(DeviceConfig *record) {
  std::uint8_t image[2 * kSyncRegisters] = {};
  syncImage(record->p.clock, image);
  return kivWrite(record, kSyncRegister, kSyncRegisters, image);
}

int cclockSyncToDevice(DeviceConfig *record) {
  if (record->heldBlocks & kHeldClock)
    return cclockSyncParsToDevice(record);
  // The device's block, and of the record's only what the pages edited.
  const KivClockBlock chosen = record->p.clock;
  const std::uint8_t edited = record->heldBlocks & (kHeldSyncSource | kHeldPulseInterval | kHeldTrim);
  const int r = cclockReadData(record);
  if (r < 0 || !edited)
    return r;
  KivClockBlock &c = record->p.clock;
  if (edited & kHeldSyncSource)
    c.syncSource = chosen.syncSource;
  if (edited & kHeldPulseInterval)
    c.pulseInterval = chosen.pulseInterval;
  if (edited & kHeldTrim)
    c.trim = chosen.trim;
  return cclockSyncParsToDevice(record);
}

void cclockForgetDeviceBlock(DeviceConfig *record) {
  if (record)
    record->heldBlocks &= static_cast<std::uint8_t>(~(kHeldClock | kHeldSyncSource | kHeldPulseInterval | kHeldTrim));
}

int cclockTrimParToDevice(DeviceConfig *record) {
  const auto trim = static_cast<std::uint32_t>(record->p.clock.trim);
  return kivWrite(record, kTrimRegister, kTrimRegisters, &trim);
}

// ---- the popup ----

int cclockIsDateTimeControl(DeviceConfig *, int control) {
  return isDateTime(control) || (CCLOCK_SAVE > 0 && control == CCLOCK_SAVE) ||
                 (CCLOCK_SYNC > 0 && control == CCLOCK_SYNC)
             ? 1
             : 0;
}

void cclockSetActive(DeviceConfig *record, int control) {
  if (const int panel = panelOf(record); panel > 0)
    SetCtrlVal(panel, CCLOCK_ACTIVE, control);
}

void cclockChangeActive(DeviceConfig *record) {
  if (const int panel = panelOf(record); panel > 0)
    SetCtrlVal(panel, CCLOCK_ACTIVE, 1 - intOf(panel, CCLOCK_ACTIVE));
}

void cclockVisibleControls(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const int profinet = cdevinfoHasProfinet(record) ? 1 : 0;
  for (const int id : {CCLOCK_SOURCE, CCLOCK_DAY, CCLOCK_MONTH, CCLOCK_YEAR, CCLOCK_HOUR, CCLOCK_MINUTE, CCLOCK_SEC,
                       CCLOCK_SYNC, CCLOCK_ADJUST, CCLOCK_SAVE})
    SetCtrlAttribute(panel, id, ATTR_DIMMED, profinet);
  const int sync = record->p.clock.syncSource;
  SetCtrlAttribute(panel, CCLOCK_PULS, ATTR_DIMMED,
                   profinet || sync == kSyncNone || sync == kSyncHvModule || sync == kSyncNtp ? 1 : 0);
}

void cclockSetConfigToPanel(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  cclockVisibleControls(record);
  const KivClockBlock &c = record->p.clock;
  SetCtrlVal(panel, CCLOCK_DELTA, oc::cclockTimeZoneBias());
  const auto shown = static_cast<std::uint32_t>(fw::cviGetLocalTimeStamp(static_cast<int>(c.clockTime)));
  SetCtrlVal(panel, CCLOCK_ZONE, shown == c.clockTime ? 1 : 0);
  const int active = intOf(panel, CCLOCK_ACTIVE);
  const int fields[6] = {CCLOCK_YEAR, CCLOCK_MONTH, CCLOCK_DAY, CCLOCK_HOUR, CCLOCK_MINUTE, CCLOCK_SEC};
  const bool editing = isDateTime(active);
  if (!editing) {
    int dt[6] = {};
    oc::cclockDateTime(shown, dt);
    // The field entered with the keyboard keeps what it shows until it is left or typed into
    // and entered (then every field keeps what it shows, as after a click).
    for (int i = 0; i < 6; ++i)
      if (!qxui::holdsFocus(panel, fields[i]))
        SetCtrlVal(panel, fields[i], dt[i]);
  }
  for (const int id : fields)
    SetCtrlAttribute(panel, id, ATTR_TEXT_BGCOLOR, editing ? kEditing : kWhite);
  oc::cclockTimeStampToControl(panel, CCLOCK_EVDATE, CCLOCK_EVTIME, c.lastEvent, 0);
  const std::uint32_t hours = c.operatingTime / 3600u, rest = c.operatingTime - 3600u * hours;
  SetCtrlVal(panel, CCLOCK_DURH, static_cast<int>(hours));
  SetCtrlVal(panel, CCLOCK_DURM, static_cast<int>(rest / 60u));
  SetCtrlVal(panel, CCLOCK_DURS, static_cast<int>(rest % 60u));
  // A field the user is editing keeps what was typed.
  const auto show = [&](int id, auto put) {
    const bool kept = active > 0 && active == id;
    if (!kept)
      put();
    SetCtrlAttribute(panel, id, ATTR_TEXT_BGCOLOR, kept ? kEditing : kWhite);
  };
  // A source no item lists (an input not fitted, no time server) is shown and kept.
  show(CCLOCK_SYNC, [&] { kivRingSelect(panel, CCLOCK_SYNC, c.syncSource); });
  show(CCLOCK_PULS, [&] { SetCtrlVal(panel, CCLOCK_PULS, c.pulseInterval); });
  show(CCLOCK_ADJUST, [&] { SetCtrlVal(panel, CCLOCK_ADJUST, c.trim * kTrimSecondsPerDay); });
}

int cclockGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return 0;
  KivClockBlock &c = record->p.clock;
  const KivClockBlock was = c;
  const KivClockEdit before = clockEdit(record);
  int dt[6] = {intOf(panel, CCLOCK_YEAR), intOf(panel, CCLOCK_MONTH),  intOf(panel, CCLOCK_DAY),
               intOf(panel, CCLOCK_HOUR), intOf(panel, CCLOCK_MINUTE), intOf(panel, CCLOCK_SEC)};
  const int lower[6] = {2000, 1, 1, 0, 0, 0};
  for (int i = 0; i < 6; ++i)
    dt[i] = dt[i] < lower[i] ? lower[i] : dt[i];
  dt[1] = dt[1] > 12 ? 12 : dt[1]; // the stamp knows months 1-12 only
  c.clockTime = static_cast<std::uint32_t>(fw::cviGetUtcTimeStamp(static_cast<int>(oc::cclockTimeStamp(dt))));
  std::uint16_t sync = c.syncSource;
  GetCtrlVal(panel, CCLOCK_SYNC, &sync);
  c.syncSource = sync;
  GetCtrlVal(panel, CCLOCK_PULS, &c.pulseInterval);
  double adjust = 0;
  GetCtrlVal(panel, CCLOCK_ADJUST, &adjust);
  // Truncated toward zero; the shown value of a stored trim comes back as that trim (the
  // product is not exact in binary).
  // A field that holds no number keeps the trim (a NaN cast to the trim word became
  // -2147483648); a value past the word's range is held to it.
  const double units = adjust / kTrimSecondsPerDay;
  c.trim = fieldWord(std::trunc(units + (units < 0 ? -1e-6 : 1e-6)), c.trim);
  // What changed goes out in the device's block when the record does not hold it.
  if (c.syncSource != was.syncSource)
    record->heldBlocks |= kHeldSyncSource;
  if (c.pulseInterval != was.pulseInterval)
    record->heldBlocks |= kHeldPulseInterval;
  if (c.trim != was.trim)
    record->heldBlocks |= kHeldTrim;
  record->clockEdits.took(before, clockEdit(record), kClockEditFields);
  const bool sync_ = CCLOCK_SYNC > 0 && control == CCLOCK_SYNC;
  if (sync_)
    cetherSetConfigToPanel(record);
  if (sync_ || (CCLOCK_PULS > 0 && control == CCLOCK_PULS)) {
    moduleCheckLimits(record, -1);
    clogicSetInputs(record);
    cdinSetConfigToPanel(record, -1);
    chvinVisibleControls(record, -1);
  }
  return 0;
}

void cclockCheckLimits(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0 || CCLOCK_SYNC <= 0)
    return;
  char text[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(612, text, -1, 0))
    return; // without words the list keeps the built-in sources
  ClearListCtrl(panel, CCLOCK_SYNC);
  kivRingRefilled(panel, CCLOCK_SYNC);
  const auto add = [&](int word, int value) {
    char t[fw::kLanguageTextSize] = "";
    fw::cviGetLanguageString(word, t, -1, 0);
    InsertListItem(panel, CCLOCK_SYNC, -1, t, static_cast<std::uint16_t>(value));
  };
  add(612, kSyncNone);
  add(613, 1);
  add(614, kSyncHvModule);
  char input[fw::kLanguageTextSize] = "";
  fw::cviGetLanguageString(385, input, -1, 0);
  for (int s = 0; s < 4; ++s) {
    if (cdevinfoGetModuleType(record, s) != KIV_MOD_DIN)
      continue;
    for (int ch = 0; ch < 3; ++ch) {
      char item[2 * fw::kLanguageTextSize];
      std::snprintf(item, sizeof item, "%s I/O %d C%d", input, s + 1, ch + 1);
      InsertListItem(panel, CCLOCK_SYNC, -1, item, static_cast<std::uint16_t>(kSyncDigitalFirst + 3 * s + ch));
    }
  }
  if (cetherHasValidNTP(record))
    add(784, kSyncNtp);
  kivRingSelect(panel, CCLOCK_SYNC, record->p.clock.syncSource);
}

void cclockUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  cclockCheckLimits(record);
  using core::kLangLabel;
  using core::kLangValue;
  constexpr int kItem0 = 10;
  // The pulse row and the local-time item take the words that read as their captions
  // ("Impulsabstand", "Lokalzeit"); the time-zone words of the other pages read otherwise.
  static const fw::LanguageEntry table[] = {
      {kLangValue, 616, &CCLOCK_STRZONE, -1, 0},   {kItem0, 2142, &CCLOCK_ZONE, -1, 0},
      {kLangValue, 617, &CCLOCK_STRSOURCE, -1, 0}, {kLangValue, 45, &CCLOCK_STRDATE, -1, 0},
      {kLangValue, 54, &CCLOCK_STRTIME, -1, 0},    {kLangValue, 611, &CCLOCK_STRSYNC, -1, 0},
      {kLangValue, 2141, &CCLOCK_STRPULS, -1, 0},  {kLangValue, 619, &CCLOCK_STRDUR, -1, 0},
      {kLangValue, 620, &CCLOCK_STREVENT, -1, 0},  {kLangValue, 626, &CCLOCK_STRADJ, -1, 0},
      {kLangValue, 663, &CCLOCK_STRTAG, -1, 0},    {kLangLabel, 652, &CCLOCK_SAVE, -1, 0},
      {kLangLabel, 15, &CCLOCK_OK, -1, 0},         {kItem0, 231, &CCLOCK_SOURCE, -1, 0}};
  fw::languageUpdatePanel(panel, table, static_cast<int>(std::size(table)));
  char title[fw::kLanguageTextSize];
  if (fw::cviGetLanguageString(621, title, -1, 0))
    fw::cviSetDotNetPanelTitle(devGeraeteID, record->fullAddr, panel, KivDescriptionText(record->p.description).c_str(),
                               title);
}

int cclockHelp(int event, int eventData1, int eventData2, int control) {
  const struct {
    int topic;
    std::initializer_list<int> ids;
  } topics[] = {
      {1559, {CCLOCK_STRZONE, CCLOCK_DELTA, CCLOCK_ZONE}},
      {1560, {CCLOCK_STRSOURCE, CCLOCK_SOURCE}},
      {1561,
       {CCLOCK_STRDATE, CCLOCK_STRTIME, CCLOCK_DAY, CCLOCK_MONTH, CCLOCK_YEAR, CCLOCK_HOUR, CCLOCK_MINUTE, CCLOCK_SEC}},
      {1562, {CCLOCK_STREVENT, CCLOCK_EVDATE, CCLOCK_EVTIME}},
      {1563, {CCLOCK_STRSYNC, CCLOCK_SYNC, CCLOCK_STRPULS, CCLOCK_PULS}},
      {1565, {CCLOCK_STRADJ, CCLOCK_ADJUST}},
      {1566, {CCLOCK_SAVE}},
      {1567, {CCLOCK_OK}},
      {1568, {CCLOCK_STRDUR, CCLOCK_DURH, CCLOCK_DURM, CCLOCK_DURS}},
  };
  for (const auto &t : topics)
    for (const int id : t.ids)
      if (id > 0 && id == control)
        return fw::HelpEvent(event, eventData1, eventData2, t.topic);
  return 0;
}

void cclockGetTime(DeviceConfig *record, int timeOnly) {
  const RecordHandle h = kivHandleOf(record);
  int panel = panelOf(record);
  const int source = panel > 0 ? intOf(panel, CCLOCK_SOURCE) : 0;
  if (source == 1) {
    record->p.clock.clockTime = oc::cclockGetCurrentTimeStamp();
  } else {
    std::uint8_t image[kClockImageBytes] = {};
    const int r = kivRead(record, kClockRegister, kClockRegisters, image);
    if (r == QXM_ERR_BUS_BLOCKED || !(record = kivResolve(h)))
      return; // another transfer runs: this tick is skipped, the panel stays as it is
    panel = panelOf(record);
    if (r < 0) {
      if (panel > 0)
        SetCtrlVal(panel, CCLOCK_SOURCE, 1); // the following ticks show the PC's clock
    } else {
      std::uint32_t stamps[7] = {};
      const int logger = cloggerReadLastEventsFromDevice(record, stamps);
      if (!(record = kivResolve(h)))
        return;
      if (timeOnly)
        cclockGetTimeStampFromBuffer(record, image);
      else {
        cclockGetParsFromBuffer(record, image);
        record->heldBlocks |= kHeldClock;
      }
      if (logger >= 0)
        record->p.clock.lastEvent = latest(stamps);
    }
  }
  cclockSetConfigToPanel(record);
}

void cclockDisplayPanel(DeviceConfig *record) {
  const RecordHandle h = kivHandleOf(record);
  record->clockEdits.forget(); // opening shows the device's settings where the read gets them
  cclockGetTime(record, 0);
  if (!(record = kivResolve(h)))
    return;
  // A changed fitting is read as a whole, so the new modules come with their blocks.
  const int fitting = cdevinfoReadIfConfigChanged(record);
  if (!(record = kivResolve(h)))
    return;
  cetherReadData(record);
  if (!(record = kivResolve(h)))
    return;
  // Only a changed fitting rebuilds the notebook (which closes the visualisation pages).
  if (fitting == kConfigChanged) {
    configRebuildPanels(record, configFrameVisible(record));
    if (!(record = kivResolve(h))) // closing the old pages may have asked for a login
      return;
  }
  if (record->notebook.clock <= 0) {
    const int built = BuildCCLOCK(record->notebook.parent > 0 ? record->notebook.parent : 0);
    record->notebook.clock = built > 0 ? built : (built < 0 ? built : -1);
    if (built <= 0)
      return;
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(record));
    HidePanel(built);
  }
  const int panel = record->notebook.clock;
  cclockUpdateLanguage(record);
  cclockSetConfigToPanel(record);
  SetCtrlAttribute(panel, CCLOCK_TIMER, ATTR_ENABLED, 1);
  fw::cviPreparePanelForDotNet(devGeraeteID, record->fullAddr, kClockPageCode, panel, 0);
  fw::cviDisplayPanel(panel);
}

void cclockHidePanel(DeviceConfig *record, int closeWindow) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  SetCtrlAttribute(panel, CCLOCK_TIMER, ATTR_ENABLED, 0);
  hidePopupPage(record, record->notebook.clock, closeWindow == 1);
  cclockDropEdits(record);
}

void cclockDropEdits(DeviceConfig *record) {
  KivClockEdit e = clockEdit(record);
  if (!record->clockEdits.revert(e, kClockEditFields))
    return;
  record->p.clock.syncSource = e.syncSource;
  record->p.clock.pulseInterval = e.pulseInterval;
  record->p.clock.trim = e.trim;
  record->heldBlocks = static_cast<std::uint8_t>((record->heldBlocks & ~kClockEditBits) | e.held);
  // The pages that show the source and the interval show them again.
  cetherSetConfigToPanel(record);
  cdinSetConfigToPanel(record, -1);
  chvinVisibleControls(record, -1);
}

int cclockDataToDevice(DeviceConfig *record) {
  // What the user saved: the record may change while the login and the question are open.
  const KivClockBlock saved = record->p.clock;
  const RecordHandle h = kivHandleOf(record);
  if (const int gate = csecurePassGate(record, kRightClock, kRightClock); gate != 0)
    return gate;
  if (cdevinfoHasLogger(record)) {
    std::uint32_t stamps[7] = {};
    const int logger = cloggerReadLastEventsFromDevice(record, stamps);
    if (logger >= 0 && latest(stamps) > saved.clockTime) {
      const int yes = fw::ConfirmLanguageID(fw::DllParentPanel, 766);
      if (!(record = kivResolve(h)))
        return QXM_ERR_BAD_PARAMETER;
      if (yes != 1)
        return kNotWritten;
    }
    if (!(record = kivResolve(h)))
      return QXM_ERR_BAD_PARAMETER;
  }
  int r = kivWrite(record, kClockRegister, 2, &saved.clockTime);
  if (r < 0 || !(record = kivResolve(h)))
    return r < 0 ? r : QXM_ERR_BAD_PARAMETER;
  std::uint8_t sync[2 * kSyncRegisters] = {};
  syncImage(saved, sync);
  r = kivWrite(record, kSyncRegister, kSyncRegisters, sync);
  if (r < 0 || !(record = kivResolve(h)))
    return r < 0 ? r : QXM_ERR_BAD_PARAMETER;
  const auto trim = static_cast<std::uint32_t>(saved.trim);
  r = kivWrite(record, kTrimRegister, kTrimRegisters, &trim);
  if (r >= 0 && (record = kivResolve(h)))
    record->clockEdits.forget(); // the device holds them now
  return r;
}

} // namespace qxm::kiv
