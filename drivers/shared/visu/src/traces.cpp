// Traces over a page's recording, appended to sample by sample.
#include "qxm/visu/traces.h"

#include <qxm/ui/ui.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace qxm::visu {

namespace {

// What a graph shows as drawTraces left it: the graph's plot set read after drawing, the
// traces and their plots, the recording's generation and the samples drawn.
struct Drawn {
  unsigned long long plotSet = 0;
  std::uint64_t generation = 0;
  std::vector<Trace> traces;
  std::vector<int> plots;
  std::vector<int> newest; // room for the newest sample's levels, one a trace
  int count = 0;
};

// The traces asked for are the ones drawn, compared as bytes: a Trace is ints without padding,
// and a page asks for its few dozen every tick.
bool sameTraces(std::span<const Trace> asked, const std::vector<Trace> &drawn) {
  static_assert(std::has_unique_object_representations_v<Trace>);
  return asked.size() == drawn.size() &&
         (asked.empty() || std::memcmp(asked.data(), drawn.data(), asked.size_bytes()) == 0);
}

std::map<std::pair<int, int>, Drawn> &drawnGraphs() {
  static std::map<std::pair<int, int>, Drawn> drawn;
  return drawn;
}

void drawWhole(int panel, int graph, const drivercore::History &h, std::span<const Trace> traces,
               const TraceLevel &level) {
  auto &drawn = drawnGraphs();
  drawn.erase({panel, graph});
  DeleteGraphPlot(panel, graph, -1, VAL_DELAYED_DRAW);
  const int count = h.count();
  if (count <= 0 || traces.empty())
    return;
  // A plot drawn whole holds exactly the recording's points; without room the first reading
  // after a load would move every trace's points to larger storage. Half the recording again
  // (and a little for short ones) is less than that reading would have grown it by.
  const int room = count + count / 2 + 64;
  Drawn d;
  std::vector<int> levels(static_cast<std::size_t>(count));
  for (const Trace &t : traces) {
    for (int i = 0; i < count; ++i)
      levels[static_cast<std::size_t>(i)] = level(t.id, i);
    const int plot =
        PlotY(panel, graph, levels.data(), count, VAL_INTEGER, t.plotStyle, VAL_NO_POINT, VAL_SOLID, 1, t.colour);
    if (plot < 0)
      return;
    // Room only: a recording too long for it is drawn and appended to all the same.
    ReserveGraphPlotPoints(panel, graph, plot, room);
    d.plots.push_back(plot);
  }
  if (GetGraphPlotSet(panel, graph, &d.plotSet) < 0)
    return;
  d.traces.assign(traces.begin(), traces.end());
  d.newest.resize(d.traces.size());
  d.generation = h.generation();
  d.count = count;
  drawn[{panel, graph}] = std::move(d);
}

} // namespace

void drawTraces(int panel, int graph, const drivercore::History &history, std::span<const Trace> traces,
                TraceLevel level) {
  auto &drawn = drawnGraphs();
  const auto it = drawn.find({panel, graph});
  unsigned long long plotSet = 0;
  const int count = history.count();
  if (it == drawn.end() || GetGraphPlotSet(panel, graph, &plotSet) < 0) {
    drawWhole(panel, graph, history, traces, level);
    return;
  }
  Drawn &d = it->second;
  if (plotSet != d.plotSet || history.generation() != d.generation || count != d.count + 1 ||
      !sameTraces(traces, d.traces)) {
    drawWhole(panel, graph, history, traces, level);
    return;
  }
  // The levels first, then one call adds them to every plot or, refused, to none.
  for (std::size_t k = 0; k < d.traces.size(); ++k)
    d.newest[k] = level(d.traces[k].id, count - 1);
  const int n = static_cast<int>(d.plots.size());
  if (AppendGraphPlotsY(panel, graph, d.plots.data(), d.newest.data(), n, VAL_INTEGER) < 0) {
    drawWhole(panel, graph, history, traces, level);
    return;
  }
  d.count = count;
}

} // namespace qxm::visu
