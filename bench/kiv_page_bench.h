#pragma once
// What the Kiv visualisation page benchmarks share: one timer tick of a shown page through the
// frame's callback, and the headless build of a page's panel. Include after "kiv_host_bench.h".
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>

namespace {

// One timer tick of a shown page through its callback; the history starts afresh every 1,000
// samples so that its growth stays out of the figure.
// live: the readings move between two ticks (countLiveTransactions).
template <class B, typename Alloc>
void tickPage(benchmark::State &state, B &b, int page, int timerId, Alloc alloc, bool live = false) {
  const int panel = qxm::kiv::visuPanelOf(b.r, page);
  alloc(b.r);
  countTransactions(state, b.sim, live, [&] {
    benchmark::DoNotOptimize(qxm::kiv::visuControlCallback(page, panel, timerId, EVENT_TIMER_TICK, nullptr, 0, 0));
    if (qxm::kiv::visuGetNumSamples(b.r, page) > 1000)
      alloc(b.r);
  });
}

// The headless build of a page's panel (the bench set up first), discarded after each build.
template <class B, typename Build> void buildPanel(benchmark::State &state, B &, Build build) {
  for (auto _ : state) {
    const int p = build(0);
    benchmark::DoNotOptimize(p);
    DiscardPanel(p);
  }
}

} // namespace
