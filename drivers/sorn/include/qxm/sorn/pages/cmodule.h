#pragma once
// The I/O positions of a Sorn device: a digital block (5 registers at 4110 + 5p) and an
// analog-output block (20 registers at 4020 + 20p) per position.
#include <qxm/abi/params.h>
#include <qxm/ostra_blocks/io.h>

#include <cstddef>
#include <cstdint>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kIoPositions = 8;
// Positions with a place on the I/O pages, transferred with the device.
inline constexpr int kIoPlaces = 6;

struct SornDigitalPars {
  std::uint16_t function;
  std::uint16_t unitCode;   // input: UnitCode and prefix; output: source quantity of a pulse output
  std::uint16_t pulseValue; // pulse weight of an input, pulse rate of an output
  std::uint8_t exponent;
  std::uint8_t flags; // bit 3 tariff input, bit 7 direction (1 output)
  std::uint16_t time; // ms; the catalogue divides by it
};
static_assert(sizeof(SornDigitalPars) == 10 && offsetof(SornDigitalPars, exponent) == 6 &&
              offsetof(SornDigitalPars, time) == 8);

using SornAnOutPars = ostra::AnOutPars;

struct SornIoSlot {
  SornAnOutPars anout;
  SornDigitalPars digital;
};

inline constexpr int kAnOutRegister = 4020;
inline constexpr int kAnOutRegisters = 20;
inline constexpr int kDigitalRegister = 4110;
inline constexpr int kDigitalRegisters = 5;

extern const ParInfo cdigitalParamInfo[];
extern const int cdigitalParamInfoSize;
extern const ParInfo canoutParamInfo[];
extern const int canoutParamInfoSize;

// position -1: positions 0-5.
void cmoduleSetDefaultValue(DeviceConfig &r, int position);
void cmoduleCheckLimits(DeviceConfig &r, int position);
// Only when the position holds a module of the row's kind; else both sides keep their bytes.
void cmoduleSetDigitalParsToBuffer(const DeviceConfig &r, int position, std::uint8_t *image);
void cmoduleGetDigitalParsFromBuffer(DeviceConfig &r, int position, const std::uint8_t *image);
void cmoduleSetAnOutParsToBuffer(const DeviceConfig &r, int position, std::uint8_t *image);
void cmoduleGetAnOutParsFromBuffer(DeviceConfig &r, int position, const std::uint8_t *image);
// By kind; -1: positions 0-5 in order, the first error stops.
int cmoduleReadData(DeviceConfig &r, int position);
int cmoduleWriteData(DeviceConfig &r, int position);
int cmoduleGetDigitalParamValue(DeviceConfig &r, int position, int index, int subIndex, char *S);
int cmoduleGetAnoutParamValue(DeviceConfig &r, int position, int index, int subIndex, char *S);
void cmoduleUpdateLanguage(DeviceConfig &r, int position);
void cmoduleSetConfigToPanel(DeviceConfig &r, int position);
void cmoduleGetConfigFromPanel(DeviceConfig &r, int position);
int cmoduleCreateIo(DeviceConfig &r, int position);
void cmoduleDiscardIO(DeviceConfig &r, int position);
// The I/O control panels fitted to their decorations (-1: every position).
void cmoduleResize(DeviceConfig &r, int position);
// The digital input at position p takes the input function (1 status, 2 pulse, 4 clock
// synchronisation) with its flag bits; other positions and functions change nothing more.
void cmoduleSetInputFunction(DeviceConfig &r, int position, int function);

} // namespace qxm::sorn
