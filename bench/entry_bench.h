// Entering devices into a driver's table, headless, as the host does when it loads a tree:
// rounds of N devices into an emptied table. Counters: the resident memory the first round
// added per device (later rounds reuse what the allocator kept) and the time per device.
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>

namespace entrybench {

inline long residentKb() {
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  in >> size >> resident;
  return resident * 4;
}

// clear() empties the table, enter(n) enters n devices and whatever else a round does.
template <class Clear, class Enter> void rounds(benchmark::State &state, Clear clear, Enter enter) {
  const int n = static_cast<int>(state.range(0));
  long firstRoundKb = -1;
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    const long before = residentKb();
    state.ResumeTiming();
    enter(n);
    state.PauseTiming();
    if (firstRoundKb < 0)
      firstRoundKb = residentKb() - before;
    state.ResumeTiming();
  }
  state.counters["kb_per_device"] = static_cast<double>(firstRoundKb) / n;
  state.counters["per_device"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace entrybench
