#pragma once
// The limit block's model: repair, validity and the counter-source test, written against the
// services a driver passes (quantity validity, range, module fitting, display scaling), never
// against a driver's record.
#include "qxm/logic/source.h"

#include <qxm/ostra_blocks/limit.h>

#include <functional>
#include <string>

namespace qxm::ostra {}
namespace qxm::logic {
// The Ostra block layouts (qxm/ostra_blocks) are what these routines read and fill.
using namespace qxm::ostra;

inline constexpr int kLimitCount = 16;

// Whether the device accepts a quantity code (code 0 counts as valid).
using QuantityValid = std::function<bool(int code)>;
// The primary value range of a quantity: 0..nominal, -nominal..nominal, the frequency range;
// 0..0 for code 0.
using QuantityRange = std::function<void(int code, float *min, float *max)>;

// Repairs every limit in order: a refused code becomes 0; each threshold is raised to the
// range minimum and lowered to its maximum. A threshold that is not a finite number takes the
// minimum (0 for code 0). Returns 16.
int climitCheckBlock(LimitPars &block, const QuantityValid &valid, const QuantityRange &range);

// n 0..15: 1 when code[n] is not 0 and valid, else 0; n < 0: the number of such limits;
// n > 15: 0.
int climitValidIn(const LimitPars &block, int n, const QuantityValid &valid);

// Bit n set for every limit whose code is not 0 (no validity test).
int climitAvailableMaskOf(const LimitPars &block);

// Validity of an operating-hour counter source (low byte of the code): 0-15 the limit's
// validity, 16-22 a digital input fitted at the source's I/O position, 26-41, 254 and 255
// always; every other code 0.
int climitCounterSourceValid(int source, const std::function<int(int limit)> &limitValid,
                             const std::function<bool(int position)> &digitalInput);

// The display scaling of a driver: the value divided by the quantity's prefix factor, the
// unit code with its prefix bits into *unit.
using ScaledValueFn = std::function<float(float value, int code, int *unit)>;

// A limit value as shown, with its prefixed unit code (unit may be null).
float climitGetScaledValueAndUnitCode(const ScaledValueFn &scale, int code, float value, int *unit);
// A limit value as the limit table's value cell shows it (four decimals), then its unit.
std::string climitValueText(float shown, const char *unit);

} // namespace qxm::logic
