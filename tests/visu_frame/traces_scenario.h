#pragma once
// The trace pages of every family: after each reading, and after whatever else touched the
// graph or the recording, the graph holds what drawing every trace over the whole recording
// gives; and a plain reading adds to the plots drawn instead of drawing them again.
#include <qxm/drivercore/history.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tracetest {

// One page of a family as the scenario drives it.
struct TracePage {
  std::string name;
  int graph = 0;
  std::function<int()> panel;    // the page's panel now
  std::function<void()> tick;    // one reading, with other levels than the one before
  std::function<void()> show;    // the page showing its newest sample
  std::function<void()> rebuild; // the panel built again and the page running
  std::function<void()> restart; // START anew
  std::function<void()> language;
  std::function<qxm::drivercore::History *()> history;
};

struct Plot {
  int handle = 0, colour = 0, style = 0;
  std::vector<double> y;
};
inline bool samePoints(const std::vector<Plot> &a, const std::vector<Plot> &b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].colour != b[k].colour || a[k].style != b[k].style || a[k].y != b[k].y)
      return false;
  return true;
}

inline std::vector<Plot> plots(int panel, int graph) {
  std::vector<Plot> out;
  const qxui::Control *c = qxui::findControl(panel, graph, nullptr);
  if (const auto *g = c ? c->as<qxui::GraphData>() : nullptr)
    for (const qxui::GraphPlot &p : g->plots)
      out.push_back({p.handle, p.color, p.plotStyle, p.y});
  return out;
}

// What the graph shows equals the page drawing it whole (its plots deleted first, so that
// nothing drawn before can stay); the traces are not empty and not all flat.
inline void expectDrawnWhole(const TracePage &page, const char *after) {
  SCOPED_TRACE(page.name + ", " + after);
  const int panel = page.panel();
  ASSERT_GT(panel, 0);
  const std::vector<Plot> shown = plots(panel, page.graph);
  ASSERT_FALSE(shown.empty());
  bool varies = false;
  for (const Plot &p : shown)
    for (double v : p.y)
      varies = varies || v != p.y.front();
  EXPECT_TRUE(varies) << "every trace flat: the readings do not change the levels";
  DeleteGraphPlot(panel, page.graph, -1, VAL_IMMEDIATE_DRAW);
  page.show();
  const std::vector<Plot> whole = plots(panel, page.graph);
  EXPECT_TRUE(samePoints(shown, whole)) << shown.size() << " plots shown, " << whole.size() << " drawn whole";
}

inline void runScenario(const TracePage &page) {
  for (int n = 0; n < 4; ++n)
    page.tick();
  expectDrawnWhole(page, "readings");

  // A reading after the page drew whole adds its sample to the same plots.
  page.tick();
  const std::vector<Plot> before = plots(page.panel(), page.graph);
  page.tick();
  const std::vector<Plot> after = plots(page.panel(), page.graph);
  ASSERT_EQ(before.size(), after.size()) << page.name;
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(after[k].handle, before[k].handle) << page.name << ": plot " << k << " drawn again";
    EXPECT_EQ(after[k].y.size(), before[k].y.size() + 1) << page.name;
  }
  expectDrawnWhole(page, "a reading added");

  DeleteGraphPlot(page.panel(), page.graph, -1, VAL_IMMEDIATE_DRAW);
  page.tick();
  expectDrawnWhole(page, "the traces cleared elsewhere");

  // One trace of the graph taken away, another plot in its place; then one plot more.
  const std::vector<Plot> drawn = plots(page.panel(), page.graph);
  ASSERT_FALSE(drawn.empty());
  DeleteGraphPlot(page.panel(), page.graph, drawn.front().handle, VAL_IMMEDIATE_DRAW);
  const signed char one = 1;
  PlotY(page.panel(), page.graph, &one, 1, VAL_CHAR, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  page.tick();
  expectDrawnWhole(page, "a plot replaced elsewhere");
  PlotY(page.panel(), page.graph, &one, 1, VAL_CHAR, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0);
  page.tick();
  expectDrawnWhole(page, "a plot added elsewhere");

  page.language();
  page.tick();
  expectDrawnWhole(page, "a language change");

  page.rebuild();
  page.tick();
  page.tick();
  expectDrawnWhole(page, "the panel built again");

  // START anew and readings up to one more sample than before: a recording of the length the
  // graph was drawn for plus one, other samples.
  const std::size_t length = plots(page.panel(), page.graph).front().y.size();
  page.restart();
  for (int guard = 0; guard < 100 && plots(page.panel(), page.graph).empty(); ++guard)
    page.tick();
  while (!plots(page.panel(), page.graph).empty() && plots(page.panel(), page.graph).front().y.size() < length + 1)
    page.tick();
  expectDrawnWhole(page, "a new recording");

  // A recording loaded in place of the one drawn, one sample longer, with the same first sample
  // and the same sample where the drawn one ended: the samples between in reverse order.
  qxm::drivercore::History &h = *page.history();
  const int n = h.count();
  ASSERT_GE(n, 4);
  std::vector<char> loaded(h.bytesOf(n + 1));
  const auto put = [&](int at, int from) {
    std::memcpy(loaded.data() + h.bytesOf(at), h.record(from), h.recordSize());
  };
  put(0, 0);
  for (int i = 1; i < n - 1; ++i)
    put(i, n - 1 - i);
  put(n - 1, n - 1);
  put(n, n - 1);
  ASSERT_TRUE(h.load(loaded.data(), loaded.size(), n + 1));
  page.show();
  expectDrawnWhole(page, "a recording loaded");
}

} // namespace tracetest
