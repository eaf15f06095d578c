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

// The same with the readings moving as on a plant, where a page ticks once a second: the
// simulator on its virtual clock with every request taking a second on it, and back on the
// machine's clock at the end. Where nothing moves between two ticks a page writes little and
// draws nothing; here each tick meets new values. No command goes to the simulator between two
// iterations, so the timing holds the page's own work and the wire alone.
template <class Body> void countLiveTransactions(benchmark::State &state, bustest::Devsim &sim, Body body) {
  if (sim.command("clock virtual") != "ok" || sim.command("clock step 1") != "ok") {
    state.SkipWithError("the simulator has no virtual clock");
    return;
  }
  const long before = simTransactions(sim);
  for (auto _ : state)
    body();
  reportTransactions(state, simTransactions(sim) - before);
  sim.command("clock real");
}

// countLiveTransactions where live, else countTransactions.
template <class Body> void countTransactions(benchmark::State &state, bustest::Devsim &sim, bool live, Body body) {
  if (live)
    countLiveTransactions(state, sim, body);
  else
    countTransactions(state, sim, body);
}

// The same for a call that reports success: the benchmark is skipped with error where it fails.
template <class Call> void countCalls(benchmark::State &state, bustest::Devsim &sim, const char *error, Call ok) {
  countTransactions(state, sim, [&] {
    if (!ok())
      state.SkipWithError(error);
  });
}

} // namespace
