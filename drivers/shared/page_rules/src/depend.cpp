#include "qxm/page_rules/depend.h"

namespace qxm::page_rules {

int dependUpdateLogicInOuts(const std::function<void()> &checkLogicInputs,
                            const std::function<void()> &checkLogicOutputs, const std::function<int()> &showIo) {
  if (checkLogicInputs)
    checkLogicInputs();
  if (checkLogicOutputs)
    checkLogicOutputs();
  return showIo ? showIo() : 0;
}

} // namespace qxm::page_rules
