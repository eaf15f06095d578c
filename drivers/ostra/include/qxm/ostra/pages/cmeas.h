#pragma once
// Measurement block (registers 2200-2217): connection type, transformer ratings, averaging.
#include "qxm/ostra/pages/page.h"

#include <qxm/measurement/meas_pages.h>

namespace qxm::ostra {
using namespace qxm::measurement;
QXM_OSTRA_PAGE_DATA(cmeas);
QXM_OSTRA_PAGE_IO(cmeas); // 18 from 2200; no write on a Profibus master
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken.
int cmeasHelp(int event, int eventData1, int eventData2, int control);
// The printout text of part `part` of the settings word, in the page's order: 0 the frequency
// source, 1 fixed sampling frequency, 2 clockwise, 3 quadrant assignment, 4 interrupted
// signal, 5 unfiltered, 6 and 7 auto scaling of U and I ("On"/"Off" for a check box); any other
// part gives the word as a number.
void cmeasGetFlagsText(std::uint16_t flags, int part, char *text);

// Services of the record's block.
int cmeasGetFreqRange(const DeviceConfig &r);
void cmeasSetFreqRange(DeviceConfig &r, int code);
int cmeasGetSystemPeriodSteps(const DeviceConfig &r);
double cmeasGetInterval(const DeviceConfig &r); // seconds; 0 when not finite
void cmeasGetUInenn(const DeviceConfig &r, float *voltage, float *current);
// Prefix bits of a quantity; a base-unit value as shown with the quantity's prefix (unit: the
// quantity's unit code with those bits), and back.
int cmeasGetUnitVorsatz(const DeviceConfig &r, int quantity);
float cmeasSetScaledVal(const DeviceConfig &r, float value, int quantity, int *unit);
float cmeasGetScaledVal(const DeviceConfig &r, float value, int quantity);
// Panel steps: the Rogowski dimming, the connection-type ring and its texts, and the range
// ends recomputed from the overrange percentages (control: the one committed, -1 none).
void cmeasVisibleControls(DeviceConfig &r);
void cmeasCreateSystemListControl(DeviceConfig &r);
void cmeasUpdateSystemLanguage(DeviceConfig &r);
void cmeasCalcTransformerValues(DeviceConfig &r, int control);
} // namespace qxm::ostra
