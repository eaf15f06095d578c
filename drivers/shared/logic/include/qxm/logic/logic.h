#pragma once
// The logic block's model: gate codes, the repair of the block against the device's limits and
// modules, the constants of unconnected gate inputs, delays, bounded output texts and the
// block's printable texts. Drivers pass their record's services as small function objects.
#include "qxm/logic/source.h"

#include <qxm/ostra_blocks/logic.h>

#include <cstdint>
#include <functional>
#include <string>

namespace qxm::ostra {}
namespace qxm::logic {
// The Ostra block layouts (qxm/ostra_blocks) are what these routines read and fill.
using namespace qxm::ostra;

inline constexpr int kLogicGates = 6;
// The six gates in ring order (AND, NAND, OR, NOR, XOR, NXOR) as truth tables of each stage.
inline constexpr std::uint8_t kLogicGate1[kLogicGates] = {128, 127, 254, 1, 150, 105};
inline constexpr std::uint16_t kLogicGate2[kLogicGates] = {32768, 32767, 65534, 1, 27030, 38505};
inline constexpr const char *kLogicGateNames[kLogicGates] = {"AND", "NAND", "OR", "NOR", "XOR", "NXOR"};

inline constexpr std::uint8_t kSourceZero = 254; // constant 0, also "none"
inline constexpr std::uint8_t kSourceOne = 255;
inline constexpr std::uint8_t kSourceZ1 = 26;
inline constexpr int kModuleKindDigitalInput = 3;
inline constexpr int kModuleKindDigitalOutput = 4;
inline constexpr int kLogicMaxDelay = 6000; // tenths of a second

// The I/O position (from 0) a source code names as a digital input, -1 for other codes.
using LogicInputIndex = std::function<int(int code)>;

// What the check needs from the device: whether limit n (0-15) is in use, and the module kind
// (low three bits of the module byte) at I/O position 0-10. A driver whose source codes differ
// gives its count of limit codes (0..limitCount-1) and its digital-input mapping; without them
// the codes are this block's (limits 0-15, digital inputs 16-22).
struct LogicDevice {
  std::function<bool(int limit)> limitValid;
  std::function<int(int position)> moduleKind;
  int limitCount = 16;
  LogicInputIndex inputIndex;
};

// The ring index of a gate code (0-5) in stage 1 or 2; -1 for any other code.
int clogicGateIndex1(int code);
int clogicGateIndex2(int code);
// Appends the gate's name ("AND" ...) to text; other codes append nothing.
void clogicGetLogic1String(int code, std::string &text);
void clogicGetLogic2String(int code, std::string &text);

// The source code of the digital input at I/O position 1, 5-10 (16-22); 0 otherwise.
int clogicGetInputFromIndex(int position);
// 1 when the code names a digital input whose position holds a digital-input module; the
// code's position comes from inputIndex (this block's clogicGetInputIndex when empty).
int IsDigitalInputPossible(int code, const std::function<int(int position)> &moduleKind,
                           const LogicInputIndex &inputIndex = {});
// A limit whose limit is not in use or a digital input without its module becomes 254
// (result 1); every other code stays (result 0).
int clogicCheckValidInput(std::uint8_t &source, const LogicDevice &device);
// The twelve inputs only: a limit source whose limit is not in use becomes 254.
void clogicCheckValidLimitsOf(LogicPars &logic, const std::function<bool(int limit)> &limitValid);
// Repairs delays, digital outputs, gates, sources and the latch/confirm rules of all four
// outputs (the display block's LED-blink flag is the driver's).
void clogicCheckBlock(LogicPars &logic, const LogicDevice &device);

// Constant inputs of first-stage gate g take the gate's neutral value (inverted inputs the
// other constant); default bits of second-stage gate g follow its gate and switches.
void clogicSetDefaultFunction1InputValue(LogicPars &logic, int g);
void clogicSetDefaultFunction2InputValue(LogicPars &logic, int g);
// The rules above for any block: the constant ones of count gate inputs (bit i of inversionBits
// inverts input i) and the fixed values (bits firstBit..firstBit+3 of flags) of a four-input
// gate's open switches.
void clogicSetNeutralInputs(std::uint8_t *inputs, int count, unsigned inversionBits, int gateCode);
void clogicSetNeutralFlags(unsigned switches, std::uint16_t &flags, int firstBit, int gateCode);

// Delays: word / 10 seconds; seconds x 10 truncated; seconds clamped to 0..600 and rounded to
// tenths (what the delay popup stores).
double logicGetDelayInSeconds(int word);
int logicGet16BitValue(float seconds);
std::uint16_t logicDelayFromSeconds(double seconds);

// Appends the short text of a source code ("LIM 1", "I/O 2", "BUS", "Z1", "0"); codes that
// name no source append nothing.
void clogicGetSourceString(int code, std::string &text);

// At most max characters of a 20-byte text field that need not be terminated.
std::string clogicFieldText(const char (&field)[kLogicTextSize], std::size_t max = kLogicTextSize);
// Stores text as at most 19 characters and one zero byte; the bytes behind the zero keep
// their values.
void clogicStoreText(char (&field)[kLogicTextSize], const char *text);

// The logger text of output n: "EV", "ALRM", both joined by ", ", or "-".
std::string clogicFollowText(const LogicPars &logic, int n);
// The summary of output n: digital output and sense, logger text, ON and OFF texts (four
// lines, each ended by "\r\n").
std::string clogicOutputSummary(const LogicPars &logic, int n);
// The printout text of parameter 1-22: one element (element >= 0) or all joined by ", ".
std::string clogicParamText(const LogicPars &logic, int parameter, int element);
// An output's state flags as the page's boxes name them, in the page's language (word gives
// a language word): acknowledgement (bit 0), inverted (bit 1), alarm (bit 2), joined by ", ";
// "-" when none is set.
std::string logicStateText(std::uint8_t flags, const std::function<std::string(int word)> &word);

} // namespace qxm::logic
