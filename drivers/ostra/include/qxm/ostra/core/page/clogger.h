#pragma once
// Logger block (registers 4070-4127), only with a data logger.
#include "qxm/ostra/core/page/page.h"
namespace qxm::ostra {
QXM_OSTRA_PAGE_DATA(clogger);
QXM_OSTRA_PAGE_IO(clogger);
// The row of parameter sets below 1.16: the first 106 bytes.
void cloggerSetParsToBuffer_1_15(const DeviceConfig &r, std::uint8_t *block);
void cloggerGetParsFromBuffer_1_15(DeviceConfig &r, const std::uint8_t *block);
// Negative error, 0 unchanged, positive when the device's logger configuration differs.
int cloggerHasConfigChanged(DeviceConfig &r);
// The logger's synchronisation source: 0 none, else the I/O number (position + 1).
std::uint16_t cloggerGetSync(const DeviceConfig &r);
void cloggerSetSync(DeviceConfig &r, std::uint16_t source);
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken.
int clogsetHelp(int event, int eventData1, int eventData2, int control);
int cloggerHelp(int event, int eventData1, int eventData2, int control);
int clogmeterHelp(int event, int eventData1, int eventData2, int control);
// The logger commands for the loggers in mask (1 power means, 2 means, 4 extremes, 8 meters,
// 64 disturbance recorder): 0 (also below firmware 1.14, and when the login was cancelled)
// or a negative error, which was reported.
int cloggerStartLoggers(DeviceConfig &record, std::uint8_t mask);
int cloggerStopLoggers(DeviceConfig &record, std::uint8_t mask);
int cloggerResetLoggers(DeviceConfig &record, std::uint8_t mask);
} // namespace qxm::ostra
