#pragma once
// The device clock: its block (registers 1640-1649; the parameter row is its first 12 bytes),
// registers, limit check and the clock window CCLOCK.
#include "qxm/ostra/pages/page.h"

#include <qxm/device_clock/clock.h>

namespace qxm::ostra {

using device_clock::cclockDateTime;
using device_clock::cclockGetCurrentTimeStamp;
using device_clock::cclockTimeStamp;
using device_clock::cclockTimeStampInvalid;
using device_clock::cclockTimeStampToControl;
using device_clock::cclockTimeZoneBias;
using device_clock::TimeStamp;

// Synchronisation sources: none, a digital input of I/O position (source - 1), network time.
inline constexpr std::uint16_t kSyncNone = 0;
inline constexpr std::uint16_t kSyncNtp = 12;
// The intervals the clock can synchronise at (seconds), and the trim's limit (30 s a day).
inline constexpr std::uint32_t kSyncIntervals[19] = {60,   120,  180,  240,   300,   360,   600,   720,   900,  1200,
                                                     1800, 3600, 7200, 10800, 14400, 21600, 28800, 43200, 86400};
inline constexpr std::int32_t kTrimLimit = 347222;
// Ticks skipped after a failed clock read (one counter for every device's clock window).
inline constexpr int kWaitAfterError = 5;
extern int WaitCounter;

void cclockSetDefaultValue(DeviceConfig &r);
void cclockCheckLimits(DeviceConfig &r);
int cclockSetConfigToPanel(DeviceConfig &r);
void cclockUpdateLanguage(DeviceConfig &r);
int cclockGetParamValue(const DeviceConfig &r, int index, int sub, char *text);
void cclockSetParsOnlyToBuffer(const DeviceConfig &r, std::uint8_t *block);
void cclockGetParsOnlyFromBuffer(DeviceConfig &r, const std::uint8_t *block);

// Registers: the block (18 read from 1640, the first 20 bytes kept), time and last event (4
// from 1646), the last event (2 from 1648), the source alone (1640), the settings (6 from
// 1640; cclockSyncParsToDevice is the parameter-set write's step) and the time (2 from 1646).
int cclockReadData(DeviceConfig &r);
int cclockReadTimeStampAndEvent(DeviceConfig &r);
int cclockReadLastEvent(DeviceConfig &r);
int cclockWriteSynchronization(DeviceConfig &r);
int cclockWritePars(DeviceConfig &r);
int cclockSyncParsToDevice(DeviceConfig &r);
int cclockWriteTimeStamp(DeviceConfig &r);

// The clock's synchronisation source.
std::uint16_t cclockGetSync(const DeviceConfig &r);
void cclockSetSync(DeviceConfig &r, std::uint16_t source);

// The window: open (reads, builds on first use, starts the timer), hide, close (discard).
// Hidden or closed, the record takes back the settings the window took and did not save.
int cclockDisplayPanel(DeviceConfig &r);
void cclockHidePanel(DeviceConfig &r, int notifyHost);
void cclockClose(DeviceConfig &r, int notifyHost);
// A read or a load replaced the record's block: the window shows it, with nothing of its own
// left to give back when it closes.
void cclockRecordReplaced(DeviceConfig &r);
// The interval in CCLOCK_INTERVAL (after the I/O page changed it).
void cclockIntervalToPanel(DeviceConfig &r);
void cclockSetTimeStampAndEventToPanel(DeviceConfig &r);
void cclockGetConfigFromPanel(DeviceConfig &r, int control);
// The timer's work: the PC's time or the device's (4 registers), the lamp, the fields.
int cclockGetTime(DeviceConfig &r, int flag);
// The date or time field being edited (0: none); while set, refreshes leave the six alone.
void cclockSetActive(DeviceConfig &r, int control);
int cclockIsDateTimeControl(int control);
// Set the device clock / write the settings: the gate with right 0x02 (-46 without), then the
// write; 1 when nothing was written.
int cclockSaveDateTimeToDevice(DeviceConfig &r);
int cclockSaveParsToDevice(DeviceConfig &r);
int cclockHelp(int event, int eventData1, int eventData2, int control);

} // namespace qxm::ostra
