#pragma once
// Parameter texts for the host's parameter list and printouts.
#include "qxm/pavi/core/pavi.h"

#include <cstddef>
#include <cstdint>

namespace qxm::pavi {

// Every text stays below this (the host passes at least 500 bytes).
inline constexpr std::size_t kParamTextSize = 500;

// The text of parameter ParameterIndex (0-85) of the record of DeviceAddr into S; S empty for
// an unknown address or index.
void devParamString(int DeviceAddr, int ParameterIndex, int SubIndex, char *S);

void GetTimeStampString(std::uint32_t stamp, char *S);
void GetMeasTypeString(int code, char *S);
void GetSensorString(int type, int value, char *S);
// One value of a table's 20 places (sub 0 to 19) or all 20 as a list (sub negative); a
// sub-index beyond them gives the empty text.
void GetTableString(const float *values, int sub, char *S);
void GetModbusString(std::uint16_t word, int sub, char *S);
void GetOutErrString(const DeviceConfig *record, int output, char *S);
// The type word's items: 0 the 20 kOhm input, 1 "-", 2 the number of current inputs, 3 and 4
// outputs 1 and 2 ("x"/"-"), 5 the model's name, 6 the second relay ("x" on the Pavic only).
void GetDeviceInfoString(const DeviceConfig *record, int sub, char *S);

} // namespace qxm::pavi
