#pragma once
// Logger block (registers 4070-4127), only with a data logger; its three panels CLOGSET,
// CLOGGER and CLOGMETER; the logger commands.
#include "qxm/ostra/pages/page.h"

#include <qxm/logger/logger.h>
namespace qxm::ostra {

// The shared routines of these names work on the blocks; the overloads here take the record.
using logger::cloggerCalcDuration;
using logger::cloggerGetMeterInterval;

using namespace qxm::logger;
QXM_OSTRA_PAGE_DATA(clogger);
QXM_OSTRA_PAGE_IO(clogger);
// The row of parameter sets below 1.16: the first 106 bytes; split and source keep their values.
void cloggerSetParsToBuffer_1_15(const DeviceConfig &r, std::uint8_t *block);
void cloggerGetParsFromBuffer_1_15(DeviceConfig &r, const std::uint8_t *block);
// Negative error, 0 unchanged, 1 when the device's memory split differs from the record's.
int cloggerHasConfigChanged(DeviceConfig &r);
// The logger's synchronisation source: 0 none, else the I/O number (position + 1).
std::uint16_t cloggerGetSync(const DeviceConfig &r);
void cloggerSetSync(DeviceConfig &r, std::uint16_t source);
// Panel callback steps: context help of a control (1: help started).
int clogsetHelp(int event, int eventData1, int eventData2, int control);
int cloggerHelp(int event, int eventData1, int eventData2, int control);
int clogmeterHelp(int event, int eventData1, int eventData2, int control);
// The meter page hands its work to the logger operations.
void clogmeterGetConfigFromPanel(DeviceConfig &r, int control);
int clogmeterSetConfigToPanel(DeviceConfig &r);
void clogmeterUpdateLanguage(DeviceConfig &r);

// ---- commands (bit n of mask: partition n) ----
// 0 when nothing was sent (firmware below 1.14, the gate refused or left, a login without the
// rights 1, 4 and 32: the refusals are reported here); else the result of the coil write.
int cloggerStartLoggers(DeviceConfig &r, std::uint8_t mask);
int cloggerStopLoggers(DeviceConfig &r, std::uint8_t mask);
int cloggerResetLoggers(DeviceConfig &r, std::uint8_t mask);
// The partitions' running states 0-255, an error, or 0 below 1.14.
int cloggerGetLoggerStates(DeviceConfig &r);
// The twelve registers from 4153, uninterpreted.
int cloggerReadLastEventsFromDevice(DeviceConfig &r, std::uint8_t *buffer);

// ---- durations and display ----
DurationInputs cloggerDurationInputs(const DeviceConfig &r);
double cloggerCalcDuration(const DeviceConfig &r, int mask);
double cloggerGetMeterInterval(const DeviceConfig &r);
void cloggerSetIntervalToPanel(const DeviceConfig &r, double seconds, int valueControl, int unitControl);
void cloggerGetWeekDayString(int day, char *text);
// Which read-out fields the meter page shows for a read mode: the hour for every mode but
// every minute and every hour (1, 2), the week day for weekly (4), the day for monthly (5).
inline bool cloggerShowsReadHour(int mode) { return mode != 1 && mode != 2; }
inline bool cloggerShowsReadWeekDay(int mode) { return mode == 4; }
inline bool cloggerShowsReadDay(int mode) { return mode == 5; }
// Labels of the set endless bits: one partition (index 0-6) or all (other index).
void cloggerGetLoggerModeString(std::uint16_t bits, int index, char *text, std::size_t capacity);
} // namespace qxm::ostra
