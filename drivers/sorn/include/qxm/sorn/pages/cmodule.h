#pragma once
// The I/O positions of a Sorn device: per position a module-type byte, a digital block (5
// registers at 4110 + 5p) and an analog-output block (20 registers at 4020 + 20p), the control
// panel laid over the position's slot on its I/O page, the transfers by kind, the buffer rows,
// the printout, and what the controls may ask of the record (CtrlImport...).
//
// Every operation that takes a position accepts -1 for positions 0-5 in ascending order.
#include <qxm/abi/params.h>
#include <qxm/io/analog.h>
#include <qxm/ostra_blocks/io.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kIoPositions = 8;
// Positions with a place on the I/O pages, transferred with the device.
inline constexpr int kIoPlaces = 6;

// The digital block of a position, 10 bytes: record, register image and buffer row alike.
struct SornDigitalPars {
  std::uint16_t function;   // input 1-4 (status, meter pulses, sync clock, tariff); output 0-2
  std::uint16_t unitCode;   // input: unit code (bits 0-10) and prefix (11-15); output: meter quantity
  std::uint16_t pulseValue; // pulse weight of an input, pulse rate of an output (1-10000)
  std::uint8_t exponent;    // decimal exponent of the counting unit (0, 3, 6, 9)
  std::uint8_t flags;       // input: bit 0 state change, 1 rising, 2 clock sync, 3 tariff; bit 7 output
  std::uint16_t time;       // ms: minimum pulse length or debounce time, the pulse length of an output
};
static_assert(sizeof(SornDigitalPars) == 10 && offsetof(SornDigitalPars, unitCode) == 2 &&
              offsetof(SornDigitalPars, pulseValue) == 4 && offsetof(SornDigitalPars, exponent) == 6 &&
              offsetof(SornDigitalPars, flags) == 7 && offsetof(SornDigitalPars, time) == 8);

// The analog-output block, 40 bytes: curve flags (bit 0 square law, 1 inverse, 2 linear),
// range extension (low nibble steps below, high nibble above), quantity, x0-x2, y0-y2 (mA),
// filter time (ms), reserved, offset and gain (%).
using SornAnOutPars = ostra::AnOutPars;
static_assert(sizeof(SornAnOutPars) == 40);

// The slot record of a position: the analog-output block, then the digital block.
struct SornIoSlot {
  SornAnOutPars anout;
  SornDigitalPars digital;
};

inline constexpr int kAnOutRegister = 4020;
inline constexpr int kAnOutRegisters = 20;
inline constexpr int kDigitalRegister = 4110;
inline constexpr int kDigitalRegisters = 5;

// What a control's build gives when the control cannot be built.
inline constexpr int kCtrlBuildFailed = -28;

// Printout texts go into buffers of at least this many bytes.
inline constexpr int kParamTextCapacity = 256;

inline constexpr std::uint8_t kDigitalOutputFlag = 0x80;
inline constexpr int kModuleSwitchable = 0x08;
inline constexpr int kModuleRelay = 0x50;

extern const ParInfo cdigitalParamInfo[];
extern const int cdigitalParamInfoSize;
extern const ParInfo canoutParamInfo[];
extern const int canoutParamInfoSize;

// The default blocks a position takes when it becomes a module of their kind.
extern const SornDigitalPars cdinDefault;
extern const SornDigitalPars cdoutDefault;
extern const SornAnOutPars canoutDefault;  // positions 4 and 5
extern const SornAnOutPars canoutDefault1; // position 0 ... position 3
extern const SornAnOutPars canoutDefault2;
extern const SornAnOutPars canoutDefault3;
extern const SornAnOutPars canoutDefault4;

// ---- defaults and functions ----
void cmoduleSetDefaultValue(DeviceConfig &r, int position);
// The function word of the position's digital block, whatever the kind.
int cmoduleGetInputFunction(const DeviceConfig &r, int position);
// A digital input only: the function, and the flags preset by it (1, 2, 4).
void cmoduleSetInputFunction(DeviceConfig &r, int position, int function);
// The function word of a digital output; 0 for another kind.
int cmoduleGetOutputFunction(const DeviceConfig &r, int position);
// A digital output only: bit 5 cleared, the meter quantity by the function, bit 7 set.
void cmoduleSetOutputFunction(DeviceConfig &r, int position, int function);
int cmoduleIsValidOutputMeter(const DeviceConfig &r, int position);
// Bit p for each of positions 0-5 that holds a digital output.
int cmoduleGetDigitalOutputMask(const DeviceConfig &r);

// ---- the controls on the I/O pages ----
// The page of a position (0, 1 on CIO_1_2 ...), its slot box, its control handle (above 0 a
// control, 0 none for the kind, below 0 none or a failed build); -1 outside 0-5.
int cmoduleGetIoPanelHandle(const DeviceConfig &r, int position);
int cmoduleGetDecorationId(const DeviceConfig &r, int position);
int cmoduleGetIoControlHandle(const DeviceConfig &r, int position);
// Builds the control of the position's kind over its slot and shows the record's block in it:
// its handle, 0 for a kind without control, -28 for a failed build, -1 without a page (-1:
// positions 0-5, stopping at the first negative result).
int cmoduleCreateIo(DeviceConfig &r, int position);
// The same from the event loop; nothing when the record is gone by then.
void cmoduleDelayedCreateIo(DeviceConfig &r, int position);
// The references other pages hold to an input go, the control is discarded, the handle -1.
void cmoduleDiscardIO(DeviceConfig &r, int position);
void cmoduleDiscardIoControlPanel(DeviceConfig &r, int position);
// The control panels fitted to their slots again.
void cmoduleResize(DeviceConfig &r, int position);
// The record's block into the control, and back (back: one position only).
void cmoduleCopyToControlData(DeviceConfig &r, int position);
void cmoduleCopyFromControlData(DeviceConfig &r, int position);

// ---- page steps ----
void cmoduleGetConfigFromPanel(DeviceConfig &r, int position);
// KeepStored: a block read or loaded keeps its values outside their ranges (see
// io::canoutCheckLimits); Repair: every rule holds (a range the blocks depend on edited).
void cmoduleCheckLimits(DeviceConfig &r, int position, io::AnoutCheck how = io::AnoutCheck::Repair);
void cmoduleSetConfigToPanel(DeviceConfig &r, int position);
void cmoduleUpdateLanguage(DeviceConfig &r, int position);

// ---- registers and buffer rows ----
// The first register (4020 + 20p, 4110 + 5p) and the image size (40, 10) of the position's
// block by its kind; 0 for a position without one.
int cmoduleGetIoAddr(const DeviceConfig &r, int position);
int cmoduleGetIoSize(const DeviceConfig &r, int position);
// Reads or writes the block of the position's kind (255 and kinds without a block: nothing,
// 0); a failed read leaves the record as it was.
int cmoduleReadData(DeviceConfig &r, int position);
int cmoduleWriteData(DeviceConfig &r, int position);
// Buffer rows and register images: the control's copy into the record first, packed for the
// matching kind only; unpacked for the matching kind only, the record into the control after.
void cmoduleSetDigitalParsToBuffer(DeviceConfig &r, int position, std::uint8_t *image);
void cmoduleGetDigitalParsFromBuffer(DeviceConfig &r, int position, const std::uint8_t *image);
void cmoduleSetAnOutParsToBuffer(DeviceConfig &r, int position, std::uint8_t *image);
void cmoduleGetAnOutParsFromBuffer(DeviceConfig &r, int position, const std::uint8_t *image);
void cmoduleSetParsToBuffer(DeviceConfig &r, int position, std::uint8_t *image);
void cmoduleGetParsFromBuffer(DeviceConfig &r, int position, const std::uint8_t *image);

// ---- printout ----
int cmoduleGetDigitalParamValue(DeviceConfig &r, int position, int index, int subIndex, char *S);
int cmoduleGetAnoutParamValue(DeviceConfig &r, int position, int index, int subIndex, char *S);

// ---- what the controls ask of the record ----
void CtrlImportUpdateControlParameters(DeviceConfig &r, int position); // control -> record
void CtrlImportGetControlParameters(DeviceConfig &r, int position);    // record -> control
int CtrlImportGetDinFunction(DeviceConfig &r, int position);
void CtrlImportSetDinFunction(DeviceConfig &r, int position, int function);
int CtrlImportGetDoutFunction(DeviceConfig &r, int position);
void CtrlImportSetDoutFunction(DeviceConfig &r, int position, int function);
// A control replaced itself by the other direction's (0 input, 1 output) with this handle.
void CtrlImportDigitalDirectionNotify(DeviceConfig &r, int handle, int position, int direction);
void CtrlImportSetPanelHandle(DeviceConfig &r, int position, int handle);
void CtrlImportSetModuleType(DeviceConfig &r, int position, int type);
// A Sorn input keeps no synchronisation interval.
void CtrlImportSetSyncIntervall(DeviceConfig &r, int position, int interval);
int CtrlImportGetSyncIntervall(const DeviceConfig &r, int position);
void CtrlImportUpdateDoutMeterMenu(DeviceConfig &r);
// The quantity catalogue, the record's mean list and the measurement page's display scaling.
int CtrlImportIsMeasTypeValid(const DeviceConfig &r, int code);
int CtrlImportGetBasicMeasType(const DeviceConfig &r, int code);
std::string CtrlImportGetMeasTypeName(const DeviceConfig &r, int code);
std::string CtrlImportGetMeasUnit(const DeviceConfig &r, int code);
float CtrlImportGetNominalValue(const DeviceConfig &r, int code, int rangeFlag);
void CtrlImportGetNominalRange(const DeviceConfig &r, int code, float *low, float *high, int rangeFlag);
int CtrlImportAddToListControl(const DeviceConfig &r, int panel, int position, int control, int code);
float CtrlImportSetScaledVal(const DeviceConfig &r, float value, int code, int *unit);
float CtrlImportGetScaledVal(const DeviceConfig &r, float value, int code);
void CtrlImportGetOutputRange(const DeviceConfig &r, int position, float *low, float *high);
const char *CtrlImportGetOutputUnit(const DeviceConfig &r, int position);

} // namespace qxm::sorn
