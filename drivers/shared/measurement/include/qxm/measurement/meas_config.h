#pragma once
// What the measurement-type catalogue reads of an Ostra device's configuration: the
// measurement block (holding registers 2200-2217), the mean-value block (2600-2615), and the
// module type and digital parameters of each I/O position (the block types are those of
// ostra_blocks); and the measurement page's helpers for frequency limits and decimal prefixes.
#include <qxm/ostra_blocks/io.h>
#include <qxm/ostra_blocks/meas.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qxm::ostra {}
namespace qxm::measurement {
// The Ostra block layouts (qxm/ostra_blocks) are what these routines read and fill.
using namespace qxm::ostra;

// Network forms (`Netzform`).
enum : int {
  kNetz1L = 0,
  kNetz3LG = 1,
  kNetz4LG = 2,
  kNetz3LUARON = 3,
  kNetz4LU = 4,
  kNetz2L = 5,
  kNetz3LG12 = 17,
  kNetz3LU = 19,
  kNetz4LUOPENY = 20,
  kNetz3LG23 = 33,
  kNetz3LG31 = 49,
};

// Module types of an I/O position.
enum : int { kModuleNone = 0, kModuleAnalogOut = 1, kModuleAnalogIn = 2, kModuleDigitalIn = 3, kModuleDigitalOut = 4 };

inline constexpr int kIoPositions = 11;
using MeasBlock = MeasPars;
using MeanBlock = MeanPars;

// What the catalogue reads of a device record. The Ostra device core fills it from its
// configuration record (module-type bytes, the four input-function fields holding an I/O
// position + 1 or 0, the two blocks and each position's digital parameters).
struct MeasConfig {
  std::uint8_t moduleType[kIoPositions] = {};
  std::uint8_t inputFunction[4] = {};
  MeasBlock meas{4, 0, 0x010A, 50, 400, 400, 5, 5, 480, 7.5f, 8, 15};
  MeanBlock mean{};
  DigitalIoPars digital[kIoPositions] = {};
};

// Whether two configurations are the same, member by member (padding bytes never count).
inline bool sameMeasConfig(const MeasConfig &a, const MeasConfig &b) {
  return std::memcmp(a.moduleType, b.moduleType, sizeof a.moduleType) == 0 &&
         std::memcmp(a.inputFunction, b.inputFunction, sizeof a.inputFunction) == 0 &&
         std::memcmp(&a.meas, &b.meas, sizeof a.meas) == 0 && std::memcmp(&a.mean, &b.mean, sizeof a.mean) == 0 &&
         std::memcmp(a.digital, b.digital, sizeof a.digital) == 0;
}

// Module type (low three bits of the module-type byte) of positions 0-10; 0 for others.
int cdevinfoGetModuleType(const MeasConfig &config, int position);
// 1 when the position holds a digital input that works as a meter input: no input function
// names it and neither bit 0 nor bit 2 of its flags is set.
int cdevinfoIsValidInputMeter(const MeasConfig &config, int position);
// The function of a position's digital input: 2 when it counts meter pulses (a valid meter
// input), 1 for any other function, 0 when the position holds no digital input.
int cmoduleGetInputFunction(const MeasConfig &config, int position);

// Frequency limits in Hz of a frequency-range code (45-65 Hz for unknown codes).
void cmeasGetFreqLimits(int code, float *lower, float *upper);
// Power-of-1000 index of a value: 2 above 999000, 1 above 999, otherwise 0 with the flag,
// else 0 above 0.999, -1 above 0.000999, -2 above 9.99e-7, -3 above 9.99e-10, else -4.
int cmeasCalcUnitIndex(float value, int flag);
// Power-of-1000 index of voltage x current.
int cmeasCalcPowerIndex(float voltage, float current);

} // namespace qxm::measurement
