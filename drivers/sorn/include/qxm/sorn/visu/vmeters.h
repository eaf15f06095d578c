#pragma once
// The meters page (page type 5): the 32 energy meters of a Sorn transducer on two tab pages,
// their counts and the active tariff read every 5 s into a recorded history, set, reset and
// tariff writes behind the meters right.
#include "qxm/sorn/visu/frame.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace qxm::sorn {

inline constexpr int kSornMeters = 32;

// One recorded reading, 376 bytes in the host's layout.
struct SornMeterSample {
  std::uint32_t timeStamp;
  std::uint32_t meterCounts[kSornMeters];    // registers 282-345 as read
  std::int16_t meterExponents[kSornMeters];  // the record's exponents at recording time
  std::uint8_t meterAttributes[kSornMeters]; // high nibble attribute, low nibble tariff
  std::uint32_t tariff;                      // register 346
  std::uint16_t meterMeasTypes[kSornMeters]; // 0: meter not in use
  std::uint16_t meterUnitCodes[kSornMeters];
  std::uint32_t setMaskA, setMaskB;     // set boxes (bit n: meter n+1, meter n+17)
  std::uint32_t resetMaskA, resetMaskB; // reset boxes
};
static_assert(sizeof(SornMeterSample) == 376 && offsetof(SornMeterSample, meterExponents) == 132 &&
              offsetof(SornMeterSample, meterAttributes) == 196 && offsetof(SornMeterSample, tariff) == 228 &&
              offsetof(SornMeterSample, meterMeasTypes) == 232 && offsetof(SornMeterSample, meterUnitCodes) == 296 &&
              offsetof(SornMeterSample, setMaskA) == 360 && offsetof(SornMeterSample, resetMaskB) == 372);

// Host addresses (the device's register numbers less one).
inline constexpr int kMeterExponentRequest = 249; // + meter index
inline constexpr int kMeterCountRequest = 281;    // + 2 x meter index, two registers each
inline constexpr int kMeterTariffRequest = 345;
inline constexpr int kMeterResetCoils = 999; // coil 999 + meter index

const SornPageFunctions &vmetersFunctions();
std::span<const ParInfo> vmetersParamInfo();

int vmetersStartValues(DeviceConfig *r);
void vmetersStop(DeviceConfig *r);
// One reading (every tick): 0 also for a bus busy with another transfer; else the error.
int vmetersGetValues(DeviceConfig *r);
int vmetersGetMeterValues(DeviceConfig *r);
int vmetersAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error);
// The configuration part of a sample: exponents, attributes, measured types, unit codes from
// the record, the set and reset marks from the boxes.
void vmetersGetConfigData(DeviceConfig &r, SornMeterSample &s);

// ---- showing ----
void vmetersVisuToPanel(DeviceConfig *r, int index);
void vmetersConfigToPanel(DeviceConfig &r);
// force 0 spares the ticked meters and the edited controls; 1 rewrites every value.
void vmetersSetMeterValuesToControls(DeviceConfig &r, int index, int force);
void vmetersVisibleControls(DeviceConfig &r, int index);
// A count shown (unless setBox is ticked or valueControl is being edited: then it keeps its
// value and turns yellow-green): decimals (-exponent) mod 3, the unit code's prefix or the one
// that suits exponent + 2.
void MeterValToControl(int panel, std::uint32_t count, std::int16_t exponent, std::uint16_t unitCode, int valueControl,
                       int unitControl, int setBox, int editControl);
// The value and unit shown as a count for the exponent (0 .. 999,999,999).
std::uint32_t ControlToMeterVal(int panel, std::int16_t exponent, int valueControl, int unitControl);
void meterDescrToControl(DeviceConfig &r, int panel, int control, std::uint16_t measType);
void vmeterAttrAndTariffToControls(const std::uint8_t *attributes, int panel, int attControl, int tarControl,
                                   int index);

// ---- editing ----
void vmeterSetInputControlA(DeviceConfig &r, int control);
void vmeterSetInputControlB(DeviceConfig &r, int control);
void vmeterSetInputControl(DeviceConfig &r, int panel, int control);
void vmetersCheckControl(DeviceConfig &r, int panel, int control);
int vmetersIsSetResetControl(DeviceConfig &r, int panel, int control);
void vmetersCheckSelectAllSet(DeviceConfig &r, int panel, int control);
void vmetersCheckSelectAllReset(DeviceConfig &r, int panel, int control);
void vmetersGetSet(DeviceConfig &r, std::uint32_t &maskA, std::uint32_t &maskB);
void vmetersGetReset(DeviceConfig &r, std::uint32_t &maskA, std::uint32_t &maskB);
void vmetersSetSet(DeviceConfig &r, std::uint32_t maskA, std::uint32_t maskB);
void vmetersSetReset(DeviceConfig &r, std::uint32_t maskA, std::uint32_t maskB);
// The shown values taken into the page's edit copy of the sample at index (the newest for -1;
// a blank sample with the record's configuration when none is recorded): the history keeps
// what the device reported.
const SornMeterSample &vmetersGetValuesFromPanel(DeviceConfig &r, int index);
void vmetersGetValuesAndStoreInData(DeviceConfig &r);
// The writes behind the meters right: 0, 1 (login cancelled) or a negative error.
int vmetersValuesToDevice(DeviceConfig *r);
int vmetersResetValues(DeviceConfig *r);
int vmetersChangeTariff(DeviceConfig *r);
int vmetersGetTariff(const DeviceConfig &r);

int vmetersHelp(int event, int eventData1, int eventData2, int control);
int vmetersHelpA(int event, int eventData1, int eventData2, int control);
int vmetersHelpB(int event, int eventData1, int eventData2, int control);

int cmVMETERS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMETERA(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVMETERB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
