#pragma once
// The measurement block of a Sorn device (registers 4000-4017): the Ostra family's 36-byte
// measurement block, field for field.
#include <qxm/abi/params.h>
#include <qxm/ostra_blocks/meas.h>

namespace qxm::sorn {

struct DeviceConfig;

using SornMeasPars = ostra::MeasPars;
// Bit 15 of the flags: the device works as a SornS.
inline constexpr std::uint16_t kMeasSornSEmulation = 0x8000;

inline constexpr int kMeasRegister = 4000;
inline constexpr int kMeasRegisters = 18;

extern const ParInfo cmeasParamInfo[];
extern const int cmeasParamInfoSize;

void cmeasSetDefaultValue(DeviceConfig &r);
void cmeasCheckLimits(DeviceConfig &r);
void cmeasSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void cmeasGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int cmeasReadData(DeviceConfig &r);
int cmeasWriteData(DeviceConfig &r);
int cmeasIsSornSEmulation(const DeviceConfig &r);
int cmeasGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void cmeasUpdateLanguage(DeviceConfig &r);
void cmeasSetConfigToPanel(DeviceConfig &r);
void cmeasGetConfigFromPanel(DeviceConfig &r, int control);
// The connection-type list of CMEAS_NETZFORM refilled for the device's inputs.
void cmeasCreateSystemListControl(DeviceConfig &r);
// A value of the quantity in its base unit divided by the quantity's display prefix factor,
// and the unit code with the prefix bits (unit may be null); and back.
float cmeasSetScaledVal(const DeviceConfig &r, float value, int quantity, int *unit);
float cmeasGetScaledVal(const DeviceConfig &r, float value, int quantity);

} // namespace qxm::sorn
