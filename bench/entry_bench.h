// Entering devices into a driver's table, headless, as the host does when it loads a tree:
// rounds of N devices into an emptied table. Counters: the heap the entered devices hold per
// device (allocated and not yet freed after the first round: the resident size does not move
// once the allocator keeps what an earlier run of the bench freed) and the time per device.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace entrybench {

// Heap bytes allocated and not freed (mapped blocks included).
inline double heapKb() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

// clear() empties the table, enter(n) enters n devices and whatever else a round does.
template <class Clear, class Enter> void rounds(benchmark::State &state, Clear clear, Enter enter) {
  const int n = static_cast<int>(state.range(0));
  double firstRoundKb = -1;
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    const double before = heapKb();
    state.ResumeTiming();
    enter(n);
    state.PauseTiming();
    if (firstRoundKb < 0)
      firstRoundKb = heapKb() - before;
    state.ResumeTiming();
  }
  state.counters["kb_per_device"] = firstRoundKb / n;
  state.counters["per_device"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace entrybench
