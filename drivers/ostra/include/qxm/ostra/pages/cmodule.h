#pragma once
// I/O positions 0-10: digital rows (4 registers from 2300 + 4n) and analog outputs (20 from
// 2350 + 20 (n - 7)), their defaults, transfers and buffer rows, and the rules that tie a
// digital position to the clock, mean-value and logger synchronisation, meters and logic
// outputs. Position -1: all positions in turn; any other position outside 0-10 is refused.
#include "qxm/ostra/pages/page.h"
#include <qxm/io/analog.h>
#include <qxm/measurement/meas_config.h>
namespace qxm::ostra {

// The digital rows: 4 registers a position from this one, the unit word first.
constexpr int kDigitalIoFirst = 2300, kDigitalIoRegisters = 4;

// The shared routines of these names work on the blocks; the overloads here take the record.
using measurement::cmoduleGetInputFunction;

void cmoduleSetDefaultValue(DeviceConfig &r, int position);
// Page steps with the position's control (none for a position without one); the forms
// without a position take all.
void cmoduleCheckLimits(DeviceConfig &r);
// KeepStored (a read or a load): an analog output keeps its values outside their ranges.
void cmoduleCheckLimits(DeviceConfig &r, int position, io::AnoutCheck how = io::AnoutCheck::Repair);
void cmoduleGetConfigFromPanel(DeviceConfig &r, int position);
int cmoduleSetConfigToPanel(DeviceConfig &r);
int cmoduleSetConfigToPanel(DeviceConfig &r, int position);
void cmoduleUpdateLanguage(DeviceConfig &r, int position);
void cmoduleResize(DeviceConfig &r, int position);
// The record's block into the position's control, and back (no all-positions form back).
void cmoduleCopyToControlData(DeviceConfig &r, int position);
void cmoduleCopyFromControlData(DeviceConfig &r, int position);
int cmoduleReadData(DeviceConfig &r, int position);
int cmoduleWriteData(DeviceConfig &r, int position);
void cmoduleDiscardIO(DeviceConfig &r, int position);
int cmoduleCreateIo(DeviceConfig &r, int position);
// Creates the control from the event loop; nothing when the record is gone by then.
void cmoduleDelayedCreateIo(DeviceConfig &r, int position);
// Discards the position's panel (handle above 0) and sets the handle to -1.
void cmoduleDiscardIoControlPanel(DeviceConfig &r, int position);
// The box of the position on its I/O page; -1 outside 0-10.
int cmoduleGetDecorationId(const DeviceConfig &r, int position);
// Buffer rows of position n (digital 0-10, analog output 7-10); a position of another kind
// leaves the row as it is.
void cmoduleSetIoToBuffer(DeviceConfig &r, int position, std::uint8_t *block);
void cmoduleGetIoFromBuffer(DeviceConfig &r, int position, const std::uint8_t *block);
void cmoduleSetAnOutToBuffer(DeviceConfig &r, int position, std::uint8_t *block);
void cmoduleGetAnOutFromBuffer(DeviceConfig &r, int position, const std::uint8_t *block);
// The same rows by I/O number: cmoduleSetIo1ToBuffer ... Io11 (positions 0-10) and
// cmoduleSetAnOut8ToBuffer ... AnOut11 (positions 7-10), with their Get twins.
#define QXM_CMODULE_IO_ROWS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11)
#define QXM_CMODULE_AO_ROWS(X) X(8) X(9) X(10) X(11)
#define QXM_CMODULE_ROW_DECL(n)                                         \
  void cmoduleSetIo##n##ToBuffer(DeviceConfig &r, std::uint8_t *block); \
  void cmoduleGetIo##n##FromBuffer(DeviceConfig &r, const std::uint8_t *block);
QXM_CMODULE_IO_ROWS(QXM_CMODULE_ROW_DECL)
#undef QXM_CMODULE_ROW_DECL
#define QXM_CMODULE_AO_DECL(n)                                             \
  void cmoduleSetAnOut##n##ToBuffer(DeviceConfig &r, std::uint8_t *block); \
  void cmoduleGetAnOut##n##FromBuffer(DeviceConfig &r, const std::uint8_t *block);
QXM_CMODULE_AO_ROWS(QXM_CMODULE_AO_DECL)
#undef QXM_CMODULE_AO_DECL
// Printout texts of a position's row: its control's, "" for another kind.
int cmoduleGetDigitalParamValue(DeviceConfig &r, int position, int index, int sub, char *text);
int cmoduleGetAnoutParamValue(DeviceConfig &r, int position, int index, int sub, char *text);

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
