// The device clock: block and registers, limit check, and the clock window CCLOCK that shows
// the device's (or the PC's) time every tick, sets the device clock and saves the
// synchronisation settings.
#include "qxm/ostra/pages/cclock.h"

#include <qxm/core/number_text.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cether.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/pages/printtext.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/panels/cclock.h"

namespace qxm::ostra {
namespace fw = framework;

int WaitCounter = 0;

namespace {

constexpr int kRowBytes = 12;
constexpr int kRightClock = 0x02;
constexpr double kSecondsPerDayPerTrim = 0.0000864; // one trim unit (1e-9) over a day
constexpr float kAdjustLimit = 30.0f;
constexpr int kEditing = 0xCCFF00;
using namespace pagecolor;
// The I/O positions whose digital input may synchronise the clock (source = position + 1).
constexpr int kSyncPositions[] = {1, 5, 6, 7, 8, 9, 10};
constexpr const char *kIntervalTexts[19] = {"1 Min",  "2 Min",  "3 Min",  "4 Min",  "5 Min", "6 Min", "10 Min",
                                            "12 Min", "15 Min", "20 Min", "30 Min", "1 h",   "2 h",   "3 h",
                                            "4 h",    "6 h",    "8 h",    "12 h",   "24 h"};
constexpr int kFirstNtpInterval = 8; // "15 Min"

int window(const DeviceConfig &r) { return r.panels[PNL_CCLOCK]; }

// The settings the window takes on every commit and gives back when it closes unsaved.
constexpr drivercore::BlockField kClockFields[] = {
    {offsetof(ClockBlock, syncSource), sizeof(std::uint16_t)},
    {offsetof(ClockBlock, auxWord), sizeof(std::uint16_t)},
    {offsetof(ClockBlock, interval), sizeof(std::uint32_t)},
    {offsetof(ClockBlock, trim), sizeof(std::int32_t)},
};

// The adjustment field as the window shows a trim (seconds a day, a 32-bit float).
float shownAdjust(std::int32_t trim) { return static_cast<float>(trim * kSecondsPerDayPerTrim); }

// The window closes without a save: the record takes back what the window changed, and the
// pages that show the source and the interval show that again.
void dropWindowEdits(DeviceConfig &r) {
  if (!r.clockEdits.revert(r.p.clock, kClockFields))
    return;
  cetherSetConfigToPanel(r);
  dependUpdateRtcInterval(r);
}

int *const kDateTimeFields[6] = {&CCLOCK_YEAR, &CCLOCK_MONTH, &CCLOCK_DAY, &CCLOCK_HOUR, &CCLOCK_MINUTE, &CCLOCK_SEC};
// Clamps of the fields in ClockDateTime order.
constexpr int kFieldMin[6] = {2000, 1, 1, 0, 0, 0};
constexpr int kFieldMax[6] = {2104, 12, 31, 23, 59, 59};

bool isDigitalInput(const DeviceConfig &r, int position) {
  return cdevinfoGetModuleType(r, position) == kModuleDigitalIn;
}

void createSyncList(DeviceConfig &r, int p) {
  char none[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(612, none, -1, 0))
    return;
  ClearListCtrl(p, CCLOCK_SYNC);
  r.clockSyncItem = -1; // went with the items
  InsertListItem(p, CCLOCK_SYNC, -1, none, static_cast<unsigned short>(kSyncNone));
  char input[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(385, input, -1, 0))
    std::strcpy(input, "Digitaleingang");
  for (int position : kSyncPositions)
    if (isDigitalInput(r, position)) {
      char item[fw::kLanguageTextSize + 16];
      std::snprintf(item, sizeof item, "%s I/O %2d", input, position + 1);
      InsertListItem(p, CCLOCK_SYNC, -1, item, static_cast<unsigned short>(position + 1));
    }
  char ntp[fw::kLanguageTextSize];
  if (cetherHasValidNTP(r) && fw::cviGetLanguageString(784, ntp, -1, 0))
    InsertListItem(p, CCLOCK_SYNC, -1, ntp, static_cast<unsigned short>(kSyncNtp));
}

void createSyncTimes(const DeviceConfig &r, int p) {
  ClearListCtrl(p, CCLOCK_INTERVAL);
  for (int i = r.p.clock.syncSource == kSyncNtp ? kFirstNtpInterval : 0; i < 19; ++i)
    InsertListItem(p, CCLOCK_INTERVAL, -1, kIntervalTexts[i], static_cast<int>(kSyncIntervals[i]));
}

void intervalLabel(const DeviceConfig &r, int p) {
  fw::cviSetLangIdCtrlValue(p, CCLOCK_STRPULS, r.p.clock.syncSource == kSyncNtp ? 69 : 618, -1, 0);
}

int activeField(int p) {
  int active = 0;
  GetCtrlVal(p, CCLOCK_ACTIVE, &active);
  return active;
}

// The gate of both writes: 0 to go on, else the result to return.
int checkClockRight(DeviceConfig &r) {
  const RecordHandle h = ostraHandleOf(&r);
  const int gate = csecureCheckAuthorized(r, kRightClock, 2, 0);
  if (h && !ostraResolve(h))
    return QXM_ERR_BAD_PARAMETER; // removed while the login popup ran
  if (gate != 0)
    return gate;
  return (r.login.rights & kRightClock) ? 0 : -46;
}

int readInt(int p, int control) {
  int v = 0;
  GetCtrlVal(p, control, &v);
  return v;
}

} // namespace

void cclockSetDefaultValue(DeviceConfig &r) { r.p.clock = ClockBlock{}; }

void cclockCheckLimits(DeviceConfig &r) {
  ClockBlock &c = r.p.clock;
  if (c.syncSource >= 2 && c.syncSource <= 11 && !isDigitalInput(r, c.syncSource - 1))
    c.syncSource = kSyncNone;
  if (c.syncSource == kSyncNtp && !cdevinfoHasEthernet(r))
    c.syncSource = kSyncNone;
  if (c.interval != 0 &&
      std::find(std::begin(kSyncIntervals), std::end(kSyncIntervals), c.interval) == std::end(kSyncIntervals))
    c.interval = 900;
  c.trim = std::clamp(c.trim, -kTrimLimit, kTrimLimit);
  c.auxWord = 0;
}

// The printout shows the clock window's rings and field: the source, the interval and the
// adjustment per day.
int cclockGetParamValue(const DeviceConfig &r, int index, int, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  namespace pt = printtext;
  const ClockBlock &c = r.p.clock;
  char value[64];
  switch (index) {
  case 1:
    if (c.syncSource == kSyncNone)
      pt::put(text, pt::word(612));
    else if (c.syncSource == kSyncNtp)
      pt::put(text, pt::word(784));
    else {
      std::snprintf(value, sizeof value, " I/O %2d", c.syncSource);
      pt::put(text, pt::word(385) + value);
    }
    break;
  case 3: {
    const auto *at = std::find(std::begin(kSyncIntervals), std::end(kSyncIntervals), c.interval);
    if (c.interval == 0)
      pt::put(text, "---");
    else if (at != std::end(kSyncIntervals))
      pt::put(text, kIntervalTexts[at - std::begin(kSyncIntervals)]);
    else
      std::snprintf(text, kParamTextCapacity, "%u s", static_cast<unsigned>(c.interval));
    break;
  }
  case 4:
    // As the adjustment field shows it: the float it holds, four places.
    pt::put(text, core::shownNumberText(static_cast<double>(shownAdjust(c.trim)), 4) + " s / " + pt::word(663));
    break;
  default: break;
  }
  return 0;
}

void cclockSetParsOnlyToBuffer(const DeviceConfig &r, std::uint8_t *b) {
  if (b)
    std::memcpy(b, &r.p.clock, kRowBytes);
}
void cclockGetParsOnlyFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  if (b)
    std::memcpy(&r.p.clock, b, kRowBytes);
}

// ---- registers ----
int cclockReadData(DeviceConfig &r) {
  std::uint8_t image[36] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), 1640, 18, image);
  if (result >= 0) {
    std::memcpy(&r.p.clock, image, sizeof r.p.clock);
    r.clockEdits.forget(); // the record holds the device's settings
  }
  return result;
}
int cclockReadTimeStampAndEvent(DeviceConfig &r) {
  std::uint8_t image[8] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), 1646, 4, image);
  if (result >= 0) {
    std::memcpy(&r.p.clock.timeStamp, image, 4);
    std::memcpy(&r.p.clock.lastEvent, image + 4, 4);
  }
  return result;
}
int cclockReadLastEvent(DeviceConfig &r) {
  std::uint8_t image[4] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), 1648, 2, image);
  if (result >= 0)
    std::memcpy(&r.p.clock.lastEvent, image, 4);
  return result;
}
int cclockWriteSynchronization(DeviceConfig &r) {
  return configWriteData(utilsGetCurrentDeviceAddr(r), 1640, 1, &r.p.clock.syncSource);
}
int cclockWritePars(DeviceConfig &r) { return configWriteData(utilsGetCurrentDeviceAddr(r), 1640, 6, &r.p.clock); }
int cclockSyncParsToDevice(DeviceConfig &r) { return cclockWritePars(r); }
int cclockWriteTimeStamp(DeviceConfig &r) {
  return configWriteData(utilsGetCurrentDeviceAddr(r), 1646, 2, &r.p.clock.timeStamp);
}

std::uint16_t cclockGetSync(const DeviceConfig &r) { return r.p.clock.syncSource; }
void cclockSetSync(DeviceConfig &r, std::uint16_t source) { r.p.clock.syncSource = source; }

// ---- the window ----
// An interval the list does not offer (below 15 minutes with NTP, or none) is shown as the
// printout names it, and a take keeps it. The list is filled afresh each time: an item of its
// own given to an interval shown before (the I/O page sets it while the window is open) went
// on offering that interval, which a pick wrote though the device no longer held it.
void cclockIntervalToPanel(DeviceConfig &r) {
  if (window(r) <= 0)
    return;
  createSyncTimes(r, window(r));
  char text[kParamTextCapacity] = {};
  cclockGetParamValue(r, 3, 0, text);
  drivercore::showHeld(window(r), CCLOCK_INTERVAL, static_cast<int>(r.p.clock.interval), text);
}

int cclockSetConfigToPanel(DeviceConfig &r) {
  const int p = window(r);
  if (p <= 0)
    return 0;
  createSyncList(r, p);
  cclockSetTimeStampAndEventToPanel(r);
  // So is a source the list does not offer (NTP while the Ethernet settings hold no valid
  // server); the list may be left as it was, so the item an earlier source was given goes.
  char source[kParamTextCapacity] = {};
  cclockGetParamValue(r, 1, 0, source);
  drivercore::showHeldOnce(p, CCLOCK_SYNC, r.p.clock.syncSource, source, r.clockSyncItem);
  cclockIntervalToPanel(r);
  SetCtrlVal(p, CCLOCK_ADJUST, shownAdjust(r.p.clock.trim));
  intervalLabel(r, p);
  return 0;
}

void cclockSetTimeStampAndEventToPanel(DeviceConfig &r) {
  const int p = window(r);
  if (p <= 0)
    return;
  const ClockBlock &c = r.p.clock;
  SetCtrlAttribute(p, CCLOCK_INTERVAL, ATTR_DIMMED, c.syncSource == kSyncNone ? 1 : 0);
  SetCtrlAttribute(p, CCLOCK_ADJUST, ATTR_DIMMED, c.syncSource == kSyncNone ? 0 : 1);
  const auto local = static_cast<TimeStamp>(fw::cviGetLocalTimeStamp(static_cast<int>(c.timeStamp)));
  SetCtrlVal(p, CCLOCK_ZONE, local == c.timeStamp ? 1 : 0);
  int dt[6] = {};
  cclockDateTime(local, dt);
  const bool editing = cclockIsDateTimeControl(activeField(p)) != 0;
  for (int i = 0; i < 6; ++i) {
    // The field entered with the keyboard keeps what it shows until it is left or typed into
    // and entered (then every field keeps what it shows, as after a click).
    if (!editing && !qxui::holdsFocus(p, *kDateTimeFields[i]))
      SetCtrlVal(p, *kDateTimeFields[i], dt[i]);
    SetCtrlAttribute(p, *kDateTimeFields[i], ATTR_TEXT_BGCOLOR, editing ? kEditing : kWhite);
  }
  cclockTimeStampToControl(p, CCLOCK_EVDATE, CCLOCK_EVTIME, c.lastEvent, 0);
  SetCtrlVal(p, CCLOCK_DELTA, cclockTimeZoneBias());
}

void cclockGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = window(r);
  if (p <= 0)
    return;
  int dt[6] = {};
  for (int i = 0; i < 6; ++i)
    dt[i] = std::clamp(readInt(p, *kDateTimeFields[i]), kFieldMin[i], kFieldMax[i]);
  if (cclockIsDateTimeControl(control))
    for (int i = 0; i < 6; ++i)
      SetCtrlVal(p, *kDateTimeFields[i], dt[i]);
  ClockBlock &c = r.p.clock;
  const ClockBlock before = c;
  c.timeStamp = static_cast<TimeStamp>(fw::cviGetUtcTimeStamp(static_cast<int>(cclockTimeStamp(dt))));
  unsigned short source = c.syncSource;
  GetCtrlVal(p, CCLOCK_SYNC, &source);
  c.syncSource = source;
  int interval = static_cast<int>(c.interval);
  GetCtrlVal(p, CCLOCK_INTERVAL, &interval);
  c.interval = static_cast<std::uint32_t>(interval);
  // The field shows the trim rounded to a float: taken back it gave 99 for 100 and 12344 for
  // 12345, and every save moved the device's trim again. A field that still shows the trim
  // keeps it; a typed value (no number keeps it too) is truncated toward zero.
  const std::int32_t held = c.trim;
  c.trim = drivercore::takeShownField(p, CCLOCK_ADJUST, held, shownAdjust(held), [held](float adjust) {
    if (std::isnan(adjust))
      return held;
    return static_cast<std::int32_t>(std::clamp(adjust, -kAdjustLimit, kAdjustLimit) / kSecondsPerDayPerTrim);
  });
  if (control == CCLOCK_SYNC && control > 0)
    cetherSetConfigToPanel(r);
  cclockCheckLimits(r);
  r.clockEdits.took(before, r.p.clock, kClockFields);
}

int cclockGetTime(DeviceConfig &r, int) {
  if (WaitCounter > 0) {
    --WaitCounter;
    return 0;
  }
  const int p = window(r);
  int result = 0;
  if (p > 0 && readInt(p, CCLOCK_SOURCE) == 1) {
    r.p.clock.timeStamp = cclockGetCurrentTimeStamp();
  } else {
    result = cclockReadTimeStampAndEvent(r);
    if (result < 0)
      WaitCounter = kWaitAfterError;
  }
  if (p > 0) {
    SetCtrlAttribute(p, CCLOCK_COMMACT, ATTR_ON_COLOR, result < 0 ? kRed : kGreen);
    SetCtrlAttribute(p, CCLOCK_COMMACT, ATTR_OFF_COLOR, result < 0 ? kRed : kGrey);
  }
  cclockSetTimeStampAndEventToPanel(r);
  return result;
}

void cclockSetActive(DeviceConfig &r, int control) {
  if (window(r) > 0)
    SetCtrlVal(window(r), CCLOCK_ACTIVE, control);
}

int cclockIsDateTimeControl(int control) {
  if (control <= 0)
    return 0;
  for (int *id : kDateTimeFields)
    if (*id == control)
      return 1;
  return 0;
}

int cclockSaveDateTimeToDevice(DeviceConfig &r) {
  // The stamp taken at the commit: the login and the confirmation run the event loop, where
  // the window's timer puts the device's own time into the record on every tick.
  TimeStamp wanted = r.p.clock.timeStamp;
  if (const int gate = checkClockRight(r))
    return gate;
  // The PC's time nobody typed over is the PC's time when it is written, not before the login.
  const int p = window(r);
  if (p > 0 && readInt(p, CCLOCK_SOURCE) == 1 && !cclockIsDateTimeControl(activeField(p)))
    wanted = cclockGetCurrentTimeStamp();
  if (const int rc = cclockReadLastEvent(r); rc < 0)
    return rc;
  r.p.clock.timeStamp = wanted;
  if (wanted < r.p.clock.lastEvent) {
    const RecordHandle h = ostraHandleOf(&r);
    const int confirmed = fw::ConfirmLanguageID(window(r) > 0 ? window(r) : 0, 766);
    if (h && !ostraResolve(h))
      return QXM_ERR_BAD_PARAMETER; // removed while the confirmation ran
    if (!confirmed)
      return 1;
  }
  r.p.clock.timeStamp = wanted;
  return cclockWriteTimeStamp(r);
}

int cclockSaveParsToDevice(DeviceConfig &r) {
  if (const int gate = checkClockRight(r))
    return gate;
  const int rc = cclockWritePars(r);
  if (rc >= 0) {
    r.clockEdits.forget(); // the device holds them now
    dependUpdateRtcInterval(r);
  }
  return rc;
}

int cclockDisplayPanel(DeviceConfig &r) {
  cclockGetTime(r, 0);
  // The device information only shows a difference: taken into the record it would give it
  // the device's modules without their I/O positions, and a write to another device would
  // pass the hardware check.
  HardwareInfo device = r.p.hw;
  if (cdevinfoReadHwData(device, utilsGetCurrentDeviceAddr(r)) >= 0)
    cdefinfoShowDifference(r, device);
  cetherReadData(r);
  cclockReadData(r);
  if (window(r) <= 0) {
    const int parent = r.panels[PNL_PARENT] > 0 ? r.panels[PNL_PARENT] : fw::DllParentPanel;
    // A failed build is kept as the handle too: it counts as no window, so the next showing
    // builds again.
    r.panels[PNL_CCLOCK] = BuildCCLOCK(parent);
    r.clockSyncItem = -1; // a new window holds its design items
    if (window(r) <= 0)
      return window(r);
    fw::cviSetSaveCallbackData(window(r), &r);
  }
  const int p = window(r);
  const int addr = utilsGetCurrentDeviceAddr(r);
  fw::cviSetDebugTimerInterval(p, CCLOCK_TIMER, fw::GetInterfaceId(devGeraeteID) == 0 ? 1.5 : 1.0);
  cclockUpdateLanguage(r);
  cclockSetConfigToPanel(r);
  SetCtrlAttribute(p, CCLOCK_TIMER, ATTR_ENABLED, 1);
  fw::cviPreparePanelForDotNet(devGeraeteID, addr, 2, p, 4);
  fw::cviNotifySelectedParameter(devGeraeteID, addr, 7);
  fw::cviDisplayPanel(p);
  return cclockSetConfigToPanel(r);
}

void cclockHidePanel(DeviceConfig &r, int notifyHost) {
  const int p = window(r);
  if (p <= 0)
    return;
  SetCtrlAttribute(p, CCLOCK_TIMER, ATTR_ENABLED, 0);
  if (notifyHost)
    fw::cviCloseMdiParentWindow(devGeraeteID, p);
  configHidePopup(r, PNL_CCLOCK);
  dropWindowEdits(r);
}

void cclockClose(DeviceConfig &r, int notifyHost) {
  const int p = window(r);
  if (p <= 0)
    return;
  if (notifyHost)
    fw::cviCloseMdiParentWindow(devGeraeteID, p);
  SetCtrlAttribute(p, CCLOCK_TIMER, ATTR_ENABLED, 0);
  DiscardPanel(p);
  r.panels[PNL_CCLOCK] = -1;
  dropWindowEdits(r);
}

void cclockRecordReplaced(DeviceConfig &r) {
  r.clockEdits.forget();
  cclockSetConfigToPanel(r);
}

void cclockUpdateLanguage(DeviceConfig &r) {
  const int p = window(r);
  char title[fw::kLanguageTextSize];
  if (p <= 0 || !fw::cviGetLanguageString(621, title, -1, 0))
    return;
  createSyncList(r, p);
  fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetCurrentDeviceAddr(r), p, r.p.texts.description, title);
  pageSetCaptions(p, {{&CCLOCK_STRZONE, 616},
                      {&CCLOCK_STRSOURCE, 617},
                      {&CCLOCK_STRTIME, 54},
                      {&CCLOCK_STRSYNC, 611},
                      {&CCLOCK_STRADJ, 626},
                      {&CCLOCK_STRTAG, 663},
                      {&CCLOCK_STREVENT, 620},
                      {&CCLOCK_STRDATE, 45}});
  intervalLabel(r, p);
  fw::cviSetLangIdListItemText(p, CCLOCK_ZONE, 0, 698, 0);
  fw::cviSetLangIdListItemText(p, CCLOCK_SOURCE, 0, 231, 0);
  for (const auto &[control, word] : {std::pair{CCLOCK_SAVETIME, 21}, {CCLOCK_SAVEPARS, 21}, {CCLOCK_OK, 15}})
    fw::cviSetLangIdCtrlLabelText(p, control, word, -1, 0);
}

int cclockHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {
      {1853, {&CCLOCK_STRZONE, &CCLOCK_DELTA, &CCLOCK_ZONE}},
      {1854, {&CCLOCK_STRSOURCE, &CCLOCK_SOURCE}},
      {1855,
       {&CCLOCK_STRDATE, &CCLOCK_STRTIME, &CCLOCK_DAY, &CCLOCK_MONTH, &CCLOCK_YEAR, &CCLOCK_HOUR, &CCLOCK_MINUTE,
        &CCLOCK_SEC}},
      {1856, {&CCLOCK_STREVENT, &CCLOCK_EVDATE, &CCLOCK_EVTIME}},
      {1857, {&CCLOCK_STRSYNC, &CCLOCK_SYNC}},
      {1858, {&CCLOCK_STRPULS, &CCLOCK_INTERVAL}},
      {1859, {&CCLOCK_ADJUST, &CCLOCK_STRADJ}},
      {1860, {&CCLOCK_SAVETIME, &CCLOCK_SAVEPARS}},
      {1861, {&CCLOCK_OK}},
  };
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

} // namespace qxm::ostra
