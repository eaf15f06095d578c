// The wiring check's evaluation: input limits and angles, the rule test and the table walk,
// and the look-ups of the faults that cannot be told apart from a found one.
#pragma once

#include "qxm/wiring/codes.h"
#include "qxm/wiring/record.h"

#include <array>
#include <span>

namespace qxm::wiring {

// Entry of the check: limits, input angles, both lists of the form, the rule table, the walk.
ConnectionErrorCode CalculateError(ConnectionInputData &record);

InputLimits CalculateInputLimits(const ConnectionInputData &record);
std::array<float, 3> CalculateInputValues(const ConnectionInputData &record);
float GetMeasuredVariable(std::int32_t index, const ConnectionInputData &record);

// -1 below the window, 1 above, 0 inside; a value or bound that is not finite or beyond
// kAngleMagnitudeLimit in magnitude is reported outside (1).
std::int32_t CompareAngle(float value, float lower, float upper);
inline constexpr float kAngleMagnitudeLimit = 1e6f;

ErrorRuleItem CreateRuleItem(std::int32_t variable, std::int32_t lower, std::int32_t upper, std::int32_t tolerance,
                             float offset, float factor);
// Limits and angles into the record, rule count 0, then the table of the record's form.
void CreateRules(ConnectionInputData &record);
// The rule's code when every item holds, else -1. Reads at most 20 items.
ConnectionErrorCode CalculateRule(const ErrorRule &rule, const ConnectionInputData &record);
// Called by CalculateRule with the rule's code and the item that failed, just before it gives
// -1: reads the values of the item's two references and changes nothing (a place to stop in a
// debugger and see why a rule did not hold).
void DebugReturnInvalid(ConnectionErrorCode code, ErrorRuleItem item, const ConnectionInputData &record);
// The first result other than -1 of the rules in table order (at most 493), else -1.
ConnectionErrorCode CalculateRuleTable(const ConnectionInputData &record);

// The found code first, then the other codes of the first group whose key it is, from the
// list the record's current-angle window selects. Writes at most out.size() codes; returns
// how many it wrote.
int GetPossibleErrors(ConnectionErrorCode code, std::span<ConnectionErrorCode> out, const ConnectionInputData &record);
// The code, then for every group the key once when the key equals the code and once for each
// member equal to it. Never writes past `out`; returns the count written.
int GetExpectedErrorList(ConnectionErrorCode code, const ErrorList &list, std::span<ConnectionErrorCode> out);
// The key of the first group having the code as a member (not as key), from the record's
// list for its window; else the code.
ConnectionErrorCode GetExpectedError(ConnectionErrorCode code, const ConnectionInputData &record);
// The key of the first group holding the code anywhere; else the code.
ConnectionErrorCode GetExpectedError2(ConnectionErrorCode code, const ErrorList &list);
// "1L", "3LG", ..., "???" for a value that is no network form.
const char *GetSystemTypeShortcut(std::int32_t netzform);

} // namespace qxm::wiring
