#pragma once
// The logic block (registers 3100-3214): twelve inputs, two gate stages, four outputs with
// their delays, latches, texts and the operating-hour counters' sources.
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

inline constexpr int kLogicTextSize = 20; // NUL-padded, not necessarily terminated

struct LogicPars {
  std::uint8_t input[12];  // LogicSourceCode of input k (254 none)
  std::uint16_t invIn;     // bit k: input k inverted
  std::uint8_t logic1[4];  // first-stage gates (truth tables over 3 inputs)
  std::uint16_t switches;  // bit 4g + i: input i of second-stage gate g connected
  std::uint16_t default2;  // bit 4g + i: its fixed value while not connected
  std::uint16_t logic2[4]; // second-stage gates (truth tables over 4 inputs)
  std::uint8_t follow[4];  // bit 0 event, bit 1 alarm
  std::uint8_t dout[4];    // I/O position (1-11) driven; 0 none
  std::uint16_t led;       // bits 0-3 front LEDs, 4-7 reset from the display
  std::uint16_t reserved;
  std::uint16_t delayOn[4]; // 0.1 s
  std::uint16_t delayOff[4];
  std::uint8_t state[4];   // bit 0 latched, 1 output inverted, 2 alarm
  std::uint8_t confirm[4]; // LogicSourceCode resetting a latched output
  char onText[4][kLogicTextSize];
  char offText[4][kLogicTextSize];
  std::uint8_t counter[4]; // LogicSourceCode of operating-hour counters 1-4
};
static_assert(sizeof(LogicPars) == 230);
static_assert(offsetof(LogicPars, invIn) == 12 && offsetof(LogicPars, logic1) == 14 &&
              offsetof(LogicPars, switches) == 18);
static_assert(offsetof(LogicPars, default2) == 20 && offsetof(LogicPars, logic2) == 22 &&
              offsetof(LogicPars, follow) == 30);
static_assert(offsetof(LogicPars, dout) == 34 && offsetof(LogicPars, led) == 38 && offsetof(LogicPars, reserved) == 40);
static_assert(offsetof(LogicPars, delayOn) == 42 && offsetof(LogicPars, delayOff) == 50 &&
              offsetof(LogicPars, state) == 58);
static_assert(offsetof(LogicPars, confirm) == 62 && offsetof(LogicPars, onText) == 66 &&
              offsetof(LogicPars, offText) == 146);
static_assert(offsetof(LogicPars, counter) == 226);

extern const LogicPars clogicDefaultValues;

inline constexpr int clogicParamInfoSize = 23;
extern const ParInfo clogicParamInfo[clogicParamInfoSize];

} // namespace qxm::ostra
