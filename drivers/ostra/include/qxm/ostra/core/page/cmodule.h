#pragma once
// I/O positions 0-10: digital rows (4 registers from 2300 + 4n) and analog outputs (20 from
// 2350 + 20 (n - 7)), their defaults, transfers and buffer rows, and the rules that tie a
// digital position to the clock, mean-value and logger synchronisation, meters and logic
// outputs. Position -1: all positions in turn; any other position outside 0-10 is refused.
#include "qxm/ostra/core/page/page.h"
namespace qxm::ostra {
void cmoduleSetDefaultValue(DeviceConfig &r, int position);
void cmoduleCheckLimits(DeviceConfig &r);
void cmoduleGetConfigFromPanel(DeviceConfig &r, int control);
int cmoduleSetConfigToPanel(DeviceConfig &r);
void cmoduleUpdateLanguage(DeviceConfig &r, int position);
int cmoduleReadData(DeviceConfig &r, int position);
int cmoduleWriteData(DeviceConfig &r, int position);
void cmoduleDiscardIO(DeviceConfig &r, int position);
int cmoduleCreateIo(DeviceConfig &r, int position);
// Buffer rows of position n (digital 0-10, analog output 7-10); a position of another kind
// leaves the row as it is.
void cmoduleSetIoToBuffer(const DeviceConfig &r, int position, std::uint8_t *block);
void cmoduleGetIoFromBuffer(DeviceConfig &r, int position, const std::uint8_t *block);
void cmoduleSetAnOutToBuffer(const DeviceConfig &r, int position, std::uint8_t *block);
void cmoduleGetAnOutFromBuffer(DeviceConfig &r, int position, const std::uint8_t *block);
int cmoduleGetDigitalParamValue(const DeviceConfig &r, int position, int index, int sub, char *text);
int cmoduleGetAnoutParamValue(const DeviceConfig &r, int position, int index, int sub, char *text);

// The register block of a position by its kind: bytes (40, 8 or 0) and first register.
int cmoduleGetIoSize(const DeviceConfig &r, int position);
int cmoduleGetIoAddr(const DeviceConfig &r, int position);
// The panel of the position's I/O page (-1 outside 0-10 or before the notebook is built), and
// the position's control handle (-1 outside 0-10).
int cmoduleGetIoPanelHandle(const DeviceConfig &r, int position);
int cmoduleGetIoControlHandle(const DeviceConfig &r, int position);

// Input function codes: 0 none, 1 state, 2 meter pulses, 7 tariff, 3 | sync bits.
inline constexpr int kSyncClock = 0x10;
inline constexpr int kSyncMean1 = 0x20;
inline constexpr int kSyncMean2 = 0x40;
inline constexpr int kSyncLogger = 0x80;
int cmoduleGetInputFunction(const DeviceConfig &r, int position);
void cmoduleSetInputFunction(DeviceConfig &r, int position, int code);
void cmoduleSetSyncInputFunction(DeviceConfig &r, int position, int bits);
int cmoduleIsValidInputMeter(const DeviceConfig &r, int position);
// 1 when the position (or, for -1, any position) is a state input.
int cmoduleDinHasValidState(const DeviceConfig &r, int position);
// Output function codes: 0 none, 1-4 logic output, 5 meter pulses, 6 self-monitoring.
int cmoduleGetOutputFunction(const DeviceConfig &r, int position);
void cmoduleSetOutputFunction(DeviceConfig &r, int position, int code);
// Logic output k (0-3) drives the position and no other output does; k = -1 frees it.
void cmoduleSetLogigOut(DeviceConfig &r, int k, int position);
int cmoduleIsValidOutputMeter(const DeviceConfig &r, int position);
int cmoduleGetDigitalOutputMask(const DeviceConfig &r);
// A switchable digital position's kind follows its block's direction bit.
void cmoduleSetDigitalDirection(DeviceConfig &r, int position);
} // namespace qxm::ostra
