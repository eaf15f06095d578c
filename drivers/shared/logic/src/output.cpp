// Which logic output drives which digital position.
#include "qxm/logic/output.h"

namespace qxm::logic {

namespace {
constexpr int kOutputs = 4;
constexpr int kMaxIoNumber = 11;
bool validOutput(int n) { return n >= 0 && n < kOutputs; }
// ioNumber is a copy, so it stays fixed while dout entries are cleared.
void clearOthers(LogicPars &logic, int n, int ioNumber) {
  for (int m = 0; m < kOutputs; ++m)
    if (m != n && logic.dout[m] == ioNumber)
      logic.dout[m] = 0;
}
} // namespace

void clogicSetDigitalOutput(LogicPars &logic, int n, int ioNumber, const LogicReleaseMeter &release) {
  if (!validOutput(n) || ioNumber < 0 || ioNumber > kMaxIoNumber)
    return;
  logic.dout[n] = static_cast<std::uint8_t>(ioNumber);
  // Number 0 means no position and may be shared, so nothing is released or cleared for it.
  if (ioNumber == 0)
    return;
  // Runs even when output n already had this number; an empty release is skipped.
  if (release)
    release(ioNumber);
  clearOthers(logic, n, ioNumber);
}

void clogicDeleteSameOutput(LogicPars &logic, int n) {
  if (validOutput(n) && logic.dout[n] != 0)
    clearOthers(logic, n, logic.dout[n]);
}

int clogicIsSameOutputAvailable(const LogicPars &logic, int n, int ioNumber) {
  if (ioNumber == 0)
    return 0;
  // n is not range-checked: with n outside 0-3 no output is left out of the search.
  for (int m = 0; m < kOutputs; ++m)
    if (m != n && logic.dout[m] == ioNumber)
      return 1;
  return 0;
}

} // namespace qxm::logic
