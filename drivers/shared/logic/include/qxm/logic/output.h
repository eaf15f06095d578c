#pragma once
// The logic outputs' digital positions: each of the four outputs drives at most one I/O
// number (1-11; 0 none), and no two outputs drive the same one.
#include <qxm/ostra_blocks/logic.h>

#include <functional>

namespace qxm::ostra {}
namespace qxm::logic {
// The Ostra block layouts (qxm/ostra_blocks) are what these routines read and fill.
using namespace qxm::ostra;

// Called with the I/O number (1-11) a logic output takes over, so that the driver frees the
// position's meter quantity (its digital block's first word becomes 0).
using LogicReleaseMeter = std::function<void(int ioNumber)>;

// Logic output n (0-3) drives ioNumber (0-11); with a number other than 0 the position's meter
// is released and every other output on that number is cleared. Other n or numbers: nothing.
void clogicSetDigitalOutput(LogicPars &logic, int n, int ioNumber, const LogicReleaseMeter &release);
// When output n drives a number, every other output on that number gets 0.
void clogicDeleteSameOutput(LogicPars &logic, int n);
// 1 when ioNumber is not 0 and an output other than n drives it, else 0.
int clogicIsSameOutputAvailable(const LogicPars &logic, int n, int ioNumber);

} // namespace qxm::logic
