#pragma once
// The meters page (page 5) of a Kiv device: the six device meters and the twelve I/O meters,
// each counted in two tariffs, read every 2 s; typed values set into the device, meters reset
// and the tariff switched, the three behind the Meters right.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kMetersDevice = 6, kMetersIo = 12, kMeters = kMetersDevice + kMetersIo;
inline constexpr int kMeterNameSize = 20;
inline constexpr std::uint16_t kMeterUnitNotCounting = 513; // a digital-input channel that is no meter input

// One sample, 460 bytes. Counts are two registers, the lower one the low 16 bits.
struct KivMetersSample {
  std::uint32_t stamp;
  std::uint32_t system;
  std::uint16_t tariffMask; // bit i: I/O meter i counts in two tariffs
  std::uint8_t reserved[6];
  std::uint16_t device[25]; // registers 1459-1483: HT counts, LT counts, the common exponent
  std::int16_t tariff;      // 0: high tariff active
  std::uint16_t io[60];     // registers 1399-1458: HT counts, LT counts, the twelve exponents
  std::uint16_t unit[kMetersIo];
  char name[kMetersIo][kMeterNameSize];
  std::uint32_t setMask;   // bits 0-5 device meters, 6 + i I/O meter i
  std::uint32_t resetMask; // the same bits
};
static_assert(sizeof(KivMetersSample) == 460);

const KivPageFunctions &vmetersFunctions();

// The count of reading n (0-35: device HT, device LT, I/O HT, I/O LT) and its exponent word.
std::uint32_t vmetersCount(const KivMetersSample &s, int reading);
void vmetersSetCount(KivMetersSample &s, int reading, std::uint32_t count);
int vmetersExponent(const KivMetersSample &s, int reading);

void vmetersAllocMemory(DeviceConfig *record);
// START: the device information re-read when the fitting may have changed (-30 when it did,
// the history untouched), a fresh history, the first reading.
int vmetersStartValues(DeviceConfig *record);
void vmetersStop(DeviceConfig *record);
int vmetersGetTariff(const DeviceConfig *record);
// The three reads into a sample (registers 1459/25, 1399/60, coil 1024): 0 or the first error.
int vmetersGetMeterValues(DeviceConfig *record, KivMetersSample *sample);
// Tariff word, unit codes and names of the I/O meters from the record.
void vmetersGetConfigData(DeviceConfig *record, KivMetersSample *sample);
// One reading: 0 (also with the bus busy: no sample), the read's error, or -28 when the history
// cannot grow (the recorded samples stay, the timer stops).
int vmetersGetValues(DeviceConfig *record);
int vmetersGetValuesAsync(DeviceConfig *record);
int vmetersAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);

void vmetersVisibleControls(DeviceConfig *record, int index);
void vmetersVisuToPanel(DeviceConfig *record, int index);
std::uint32_t vmetersGetSet(DeviceConfig *record);
void vmetersSetSet(DeviceConfig *record, std::uint32_t mask);
std::uint32_t vmetersGetReset(DeviceConfig *record);
void vmetersSetReset(DeviceConfig *record, std::uint32_t mask);

// A value control taking the focus ticks its meter's set box.
void vmetersCheckControl(DeviceConfig *record, int control);
// The panel's 36 values as counts into *out, a copy of the chosen sample (-1: the newest), laid
// out and the slide on it first: the recorded history is never written. 0, or -20 when a value
// cannot be held by a count (those meters keep the sample's counts and are named in *failed).
int vmetersGetValuesFromPanel(DeviceConfig *record, int index, KivMetersSample *out, std::uint32_t *failed = nullptr);
// SET: 0 written, 1 login cancelled, -46 without the Meters right, -20 for a typed value beyond
// 32 bits (nothing written), else the gate's, the read's or the write's error.
int vmetersValuesToDevice(DeviceConfig *record);
// RESET: the ticked meters' coils; 0, 1, -46 or the gate's or the write's error.
int vmetersResetValues(DeviceConfig *record);
// The tariff coil switched; the tariff word follows only a write that succeeded.
int vmetersChangeTariff(DeviceConfig *record);

void vmetersDisplayPanel(DeviceConfig *record);
void vmetersHidePanel(DeviceConfig *record);
int vmetersHelp(int event, int eventData1, int eventData2, int control);
int vmetersUpdateTitle(DeviceConfig *record);
void vmetersUpdateLanguage(DeviceConfig *record);
void vmetersSetParsToBuffer(DeviceConfig *record, char *buffer);
// 120 bytes to 0 (the digital page's unread area of its newest sample).
void vmetersClearBuffer(char *buffer);

} // namespace qxm::kiv
