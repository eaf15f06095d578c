#pragma once
// The logger block (registers 4070-4127), and its layout in parameter sets below version 1.16
// (the first 106 bytes: no memory split, no synchronisation source).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

#pragma pack(push, 2)
struct LoggerPars_1_15 {
  std::uint16_t powerMeans[7]; // MeasType codes, packed from the front; 0 empty
  std::uint16_t spare;
  std::uint16_t means[12];
  std::uint16_t minMax[12];
  std::uint16_t meters[16];
  std::uint32_t minMaxInterval; // s
  std::uint8_t readMode;        // meter read-out: 1 every minute ... 8 yearly
  std::uint8_t readHour;
  std::uint8_t readWeekDay;
  std::uint8_t readDay;  // 1-28, 32 the last day of the month
  std::uint16_t endless; // bit n: partition n runs endless
};
#pragma pack(pop)
static_assert(sizeof(LoggerPars_1_15) == 106);

struct LoggerPars {
  std::uint16_t powerMeans[7];
  std::uint16_t spare;
  std::uint16_t means[12];
  std::uint16_t minMax[12];
  std::uint16_t meters[16];
  std::uint32_t minMaxInterval;
  std::uint8_t readMode;
  std::uint8_t readHour;
  std::uint8_t readWeekDay;
  std::uint8_t readDay;
  std::uint16_t endless;
  std::uint8_t memorySplit[8]; // percent of the memory per partition 0-6; byte 7 is 0
  std::uint16_t sync;          // synchronisation source: 0 none, else an I/O number
};
static_assert(sizeof(LoggerPars) == 116);
static_assert(offsetof(LoggerPars, spare) == 14 && offsetof(LoggerPars, means) == 16 &&
              offsetof(LoggerPars, minMax) == 40);
static_assert(offsetof(LoggerPars, meters) == 64 && offsetof(LoggerPars, minMaxInterval) == 96);
static_assert(offsetof(LoggerPars, readMode) == 100 && offsetof(LoggerPars, readDay) == 103);
static_assert(offsetof(LoggerPars, endless) == 104 && offsetof(LoggerPars, memorySplit) == 106);
static_assert(offsetof(LoggerPars, sync) == 114);
static_assert(offsetof(LoggerPars_1_15, minMaxInterval) == 96 && offsetof(LoggerPars_1_15, endless) == 104);

extern const LoggerPars cloggerDefaultValues;

inline constexpr int cloggerParamInfoSize = 14;
inline constexpr int cloggerParamInfoSize_1_15 = 10;
extern const ParInfo cloggerParamInfo[cloggerParamInfoSize];
extern const ParInfo cloggerParamInfo_1_15[cloggerParamInfoSize_1_15];

} // namespace qxm::ostra
