#pragma once
// The traces a visualisation page draws over its whole recording (one plot of index x per
// trace, one point per sample). A reading adds one sample; the page then needs to add only that
// sample's levels to the plots it drew, and drawTraces does so whenever that leaves the graph
// as drawing every trace over the whole recording would: the graph still holds exactly the
// plots it drew (no plot deleted or added elsewhere, the panel not built again), the page asks
// for the same traces, and the recording is the one drawn with one sample more (the history's
// generation unchanged: no start, load or cut since). Anything else deletes every plot of the
// graph and draws the traces whole.
#include <qxm/drivercore/history.h>

#include <span>

namespace qxm::visu {

// One trace: the page's own number for it (what its level function is asked for), its colour
// and plot style.
struct Trace {
  int id = 0;
  int colour = 0;
  int plotStyle = 0;
  bool operator==(const Trace &) const = default;
};

// A trace's level at one sample of the recording: level(id, i).
class TraceLevel {
public:
  template <class F>
  TraceLevel(const F &f) // NOLINT(google-explicit-constructor): a lambda passes as it is
      : fn_(&f), call_([](const void *fn, int id, int i) -> int { return (*static_cast<const F *>(fn))(id, i); }) {}
  int operator()(int id, int i) const { return call_(fn_, id, i); }

private:
  const void *fn_;
  int (*call_)(const void *, int, int);
};

// Draws the traces over every sample of the history on the panel's graph (solid lines, no
// points), appending only the newest sample where that gives the same graph. No traces (or an
// empty history) leave the graph without plots.
void drawTraces(int panel, int graph, const drivercore::History &history, std::span<const Trace> traces,
                TraceLevel level);

} // namespace qxm::visu
