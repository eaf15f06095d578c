#pragma once
// The twelve I/O-module meters of a Kiv device (meter n = slot × 3 + channel, 0-11): the count
// and value of a reading, each meter's unit, the names of a slot's meter inputs, the scale
// words (registers 1448-1459, written only) and the tariff mask (registers 4300-4301). The
// meters have no configuration page: their page functions do nothing.
#include <qxm/measurement/meas_pages.h>

#include <cstddef>
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 4300-4301; the parameter set's 4 bytes at 1340: bit n set when meter n switches
// tariffs. Bits 12-31 mean nothing here and are carried unchanged.
struct KivMetersBlock {
  std::uint32_t tariffMask = 0;
};
static_assert(sizeof(KivMetersBlock) == 4);

inline constexpr int kIoMeters = 12;

// A reading is count × 10^exponent (the exponent unsigned, above 100 counted as 100).
using measurement::cmetersValueToDouble;
// Ten to the power of a meter exponent (its low 16 bits, unsigned) as the count of a typed value
// divides by it: exp(exponent x 2.30258509299), a little below the exact power, so that a value
// made of a whole count divides back to at least that count.
double cmetersPowerOfTen(int exponent);
// The count of value at an exponent (its low 16 bits, unsigned), truncated toward zero: an
// exponent above 308 gives 65535, a negative or not-a-number value 0, a quotient of 2^32 or more
// (or infinite) 4,294,967,295.
void cmetersDoubleToValue(double value, std::uint32_t *count, int exponent);

// The unit code of meter 0-11: a digital-input channel's meter unit (with its prefix), an
// analog input's hour-based meter unit of its channel (channels 0 and 1), else 1.
int cMetersGetUnit(const DeviceConfig *record, int meter);
// Stores the meter unit of a digital-input channel; other meters have none to store.
void cMetersSetUnit(DeviceConfig *record, int meter, std::uint16_t unit);
// The names of slot 0-3's three meter inputs into three text controls ("---" for none); a
// negative panel does nothing.
void cmetersSetInputStr(int panel, DeviceConfig *record, int slot, int control1, int control2, int control3);
// Registers 1448-1459: each digital-input channel's meter scale, 0 for other slots; one write.
int cmetersScaleToDevice(DeviceConfig *record);

// Tariff switching of meter slot × 3 + channel (slot 0-3, channel 0-2).
void cmetersSetTariff(DeviceConfig *record, int slot, int channel, int on);
int cmetersGetTariff(const DeviceConfig *record, int slot, int channel);
// "X" or "-" per meter, meter 1 first: all twelve for a negative index, else the one of meter
// index (none from 12 on); at most capacity bytes are written, the terminator included.
void cmetersGetTariffBitMask(const DeviceConfig *record, int index, char *text, std::size_t capacity);

void cmetersSetParsToBuffer(DeviceConfig *record, char *block);
void cmetersGetParsFromBuffer(DeviceConfig *record, const char *block);
// A failed read leaves the mask as it was.
int cmetersReadData(DeviceConfig *record);
int cmetersWriteData(DeviceConfig *record);
// Parameter 1 is the tariff mask; text of the host's parameter buffer.
int cmetersGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
int cmetersGetConfigFromPanel(DeviceConfig *record, int control);
void cmetersSetConfigToPanel(DeviceConfig *record);
void cmetersUpdateLanguage(DeviceConfig *record);
int cmetersHelp(int event, int eventData1, int eventData2, int control);

} // namespace qxm::kiv
