#pragma once
// A visualisation page's timer tick with a recording of state.range(0) samples already held:
// the page's own reading is copied into every sample and loaded as the store's records, and
// each tick then appends one. The store is loaded again, outside the timing, once it has grown
// by 100; the first tick after a load, which gives the exactly sized store its room to grow, is
// left out of the timing as well. A tick's cost must not follow the recording's length.
// Include after "sim_bench.h".
#include <qxm/drivercore/history.h>

#include <cstring>
#include <vector>

namespace {

template <class Tick>
void ticksWithHistory(benchmark::State &state, bustest::Devsim &sim, qxm::drivercore::History &h, Tick tick) {
  const int n = static_cast<int>(state.range(0));
  h.start();
  tick();
  if (h.count() < 1) {
    state.SkipWithError("the page recorded no sample");
    return;
  }
  std::vector<char> one(h.recordSize());
  std::memcpy(one.data(), h.last(), one.size());
  std::vector<char> samples(h.bytesOf(n));
  for (int i = 0; i < n; ++i)
    std::memcpy(samples.data() + h.bytesOf(i), one.data(), one.size());
  const auto load = [&] {
    if (!h.load(samples.data(), samples.size(), n))
      state.SkipWithError("the store refused the recording");
    tick();
  };
  load();
  const long before = simTransactions(sim);
  long untimed = 0;
  for (auto _ : state) {
    tick();
    if (h.count() >= n + 100) {
      state.PauseTiming();
      const long at = simTransactions(sim);
      load();
      untimed += simTransactions(sim) - at;
      state.ResumeTiming();
    }
  }
  reportTransactions(state, simTransactions(sim) - before - untimed);
}

} // namespace
