#pragma once
// The sweep's wall clock: the calendar second the program and the simulated device both see,
// counted from a fixed start on the UI layer's virtual clock, so that a clock set from the PC,
// a configuration stamp or a file's date are the same in every run of a seed.
namespace sweep {

// The calendar second (UTC) at which the virtual clock starts.
constexpr long long kVirtualEpoch = 1767225600; // 2026-01-01 00:00:00

} // namespace sweep
