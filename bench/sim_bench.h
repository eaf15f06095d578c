#pragma once
// What the bus benchmarks share: the simulator's transaction counter and a benchmark's
// transactions per iteration. Include after "child.h".
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Modbus transactions the simulator has answered so far ("ok N").
inline long simTransactions(bustest::Devsim &sim) { return std::atol(sim.command("count").c_str() + 3); }

inline void reportTransactions(benchmark::State &state, long transactions) {
  state.counters["transactions"] = static_cast<double>(transactions) / static_cast<double>(state.iterations());
}

// Runs body once an iteration and reports the simulator's transactions per iteration.
template <class Body> void countTransactions(benchmark::State &state, bustest::Devsim &sim, Body body) {
  const long before = simTransactions(sim);
  for (auto _ : state)
    body();
  reportTransactions(state, simTransactions(sim) - before);
}

// The same for a call that reports success: the benchmark is skipped with error where it fails.
template <class Call> void countCalls(benchmark::State &state, bustest::Devsim &sim, const char *error, Call ok) {
  countTransactions(state, sim, [&] {
    if (!ok())
      state.SkipWithError(error);
  });
}

} // namespace
