#pragma once
// The digital I/O page's control routines, shared by the drivers that show a digital I/O
// panel: they work on a panel handle, control ids and the bytes of a digital sample.
#include <cstdint>
#include <span>

namespace qxm::visu {

// The five controls of one position shown or hidden together.
void vdigitalSetVisibleTo5Controls(int panel, int c1, int c2, int c3, int c4, int c5, int visible);
// Position n's five controls (outputs[n], numbers[n], directions[n], colours[n], states[n])
// shown when bit n of the mask is set, else hidden; nothing without a panel.
void vdigitalVisibleControlMask(int panel, std::uint16_t mask, std::span<int *const> outputs,
                                std::span<int *const> numbers, std::span<int *const> directions,
                                std::span<int *const> colours, std::span<int *const> states);
// The positions (bit n: position n) whose module kind (low three bits) is a digital input
// (3) or output (4).
std::uint16_t vdigitalDigitalMask(const std::uint8_t modules[11]);
// The control takes state byte n.
void vdigitalIoValueToControl(int panel, int control, const std::uint8_t state[12], int n);
// The control takes 1 when the module at position n is a digital output, else 0.
void vdigitalInOutTypeToControl(int panel, int control, const std::uint8_t modules[11], int n);

} // namespace qxm::visu
