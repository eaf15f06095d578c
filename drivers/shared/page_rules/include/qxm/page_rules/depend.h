#pragma once
// Cross-page configuration rules the Ostra family's drivers share, over the driver's own page
// steps.
#include <functional>

namespace qxm::page_rules {

// After the logic block's inputs or outputs changed: checks the inputs, then the outputs, against
// the I/O modules, then shows every I/O position again; returns the show's result. An empty
// check is skipped (a driver whose logic check covers inputs and outputs passes it once).
int dependUpdateLogicInOuts(const std::function<void()> &checkLogicInputs,
                            const std::function<void()> &checkLogicOutputs, const std::function<int()> &showIo);

} // namespace qxm::page_rules
