/*
 * Sorts harmonic words into one row per phase, draws the rows as graphs, and keeps the cursor
 * readouts and phase names in step with them. vharmMoveHarmonics fills rows 0 to 2 for the voltage
 * tab and 3 to 5 for the current tab; vharmDrawGraph takes three of them and plots and scales them
 * through the smaller helpers. The order returned by vharmSnapCursor can go to vharmShowOrder,
 * which looks it up in the same rows. Two static stores remember what graphs and names were last
 * set from, so unchanged input costs little.
 */
#include "qxm/visu/harm.h"
#include "qxm/visu/applied.h"

#include <qxm/measurement/meastype.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace qxm::visu {

namespace {

constexpr int kLowOrders = 30; // orders 2-31 come first, 30 words per phase
constexpr int kHighOrders = kHarmRowWords - kLowOrders;
constexpr int kCursor = 1;

} // namespace

// The source holds the low orders of all six phases first, then the high orders of all six. For k
// = 1, place 0 comes from words[30], and place 30 from words[180 + kHighOrders].
void vharmMoveHarmonics(const std::uint16_t *words, std::uint16_t rows[6][kHarmRowWords]) {
  for (int k = 0; k < 6; ++k)
    for (int p = 0; p < kHarmRowWords; ++p)
      rows[k][p] =
          p < kLowOrders ? words[kLowOrders * k + p] : words[6 * kLowOrders + kHighOrders * k + (p - kLowOrders)];
}

// Levels are tenths, so 123 is plotted as 12.3. The minimum and maximum are widened, not reset, so
// the caller sets them once and passes them through all traces of a graph.
int vharmPlotTrace(int panel, int graph, const std::uint16_t *levels, int slot, int plotStyle, int colour,
                   float *minimum, float *maximum) {
  // The orders' places, and for bars each order's three places (one per phase): the same for
  // every trace.
  struct Places {
    float orders[kHarmShownOrders];
    float steps[3 * kHarmShownOrders];
  };
  // Built once, on the first call. Order 5 gets the bar places 5.0, 5.333 and 5.666 for slots 0, 1
  // and 2.
  static const Places places = [] {
    Places p{};
    for (int i = 0; i < kHarmShownOrders; ++i) {
      const float order = static_cast<float>(i + kHarmFirstOrder);
      p.orders[i] = order;
      for (int s = 0; s < 3; ++s)
        p.steps[3 * i + s] = order + 0.333f * static_cast<float>(s);
    }
    return p;
  }();
  float y[3 * kHarmShownOrders];
  const bool step = plotStyle == VAL_THIN_STEP;
  // A step trace writes only its own slot of each order; the two places of the other phases must
  // be zero, or the plot would read unset values.
  if (step)
    std::fill(std::begin(y), std::end(y), 0.0f);
  for (int i = 0; i < kHarmShownOrders; ++i) {
    const float v = static_cast<float>(levels[i]) / 10.0f;
    if (*minimum > v)
      *minimum = v;
    // The negated test also replaces a maximum that is not a number, since such a value fails
    // every comparison.
    if (!(*maximum >= v))
      *maximum = v;
    if (!step)
      y[i] = v;
    else if (slot >= 0 && slot < 3)
      y[3 * i + slot] = v;
  }
  const float *x = step ? places.steps : places.orders;
  const int n = step ? 3 * kHarmShownOrders : kHarmShownOrders;
  return PlotXY(panel, graph, x, y, n, VAL_FLOAT, VAL_FLOAT, plotStyle, VAL_EMPTY_SQUARE, VAL_SOLID, 1, colour);
}

// A non-zero ring fixes the axis at 0 to ring. Otherwise the axis follows the data, starts no
// lower than 0 and spans at least 1: values from 2.0 to 2.4 give an axis from 2.0 to 3.0.
void vharmScaleGraph(int panel, int graph, int ring, float minimum, float maximum) {
  if (minimum < 0.0f)
    minimum = 0.0f;
  if (maximum < minimum + 1.0f)
    maximum = minimum + 1.0f;
  if (ring != 0)
    SetAxisScalingMode(panel, graph, VAL_LEFT_YAXIS, VAL_MANUAL, 0.0, ring);
  else
    SetAxisScalingMode(panel, graph, VAL_LEFT_YAXIS, VAL_MANUAL, minimum, maximum);
}

int vharmCursorOrder(double x) { return static_cast<int>(x + 0.5); }

void vharmCtrlVisible(int panel, int control, int visible) {
  SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible != 0 ? 1 : 0);
}

// Control ids of 0 or less are skipped, so a caller with fewer than three controls can pass 0.
void vharmSet3ControlsVisible(int panel, int visible, int c1, int c2, int c3) {
  for (int c : {c1, c2, c3})
    if (c > 0)
      vharmCtrlVisible(panel, c, visible);
}

void vharmVisibleCursor(const HarmCursorTab &u, const HarmCursorTab &i, int visible, int park) {
  for (const HarmCursorTab *t : {&u, &i})
    for (int c : t->readouts)
      vharmCtrlVisible(t->panel, c, visible);
  if (visible == 0 && park != 0)
    for (const HarmCursorTab *t : {&u, &i})
      SetGraphCursor(t->panel, t->graph, kCursor, 1.0, 0.0); // a failing move changes nothing
}

// Only x is rounded to a whole order; y stays where it was. The order returned may lie outside the
// plotted range, in which case vharmShowOrder hides the readouts.
int vharmSnapCursor(int panel, int graph) {
  double x = 0, y = 0;
  GetGraphCursor(panel, graph, kCursor, &x, &y);
  const int order = vharmCursorOrder(x);
  SetGraphCursor(panel, graph, kCursor, order, y);
  return order;
}

void vharmShowOrder(const HarmCursorTab &u, const HarmCursorTab &i, int order,
                    const std::uint16_t rows[6][kHarmRowWords]) {
  if (order < kHarmFirstOrder || order > kHarmLastOrder) {
    vharmVisibleCursor(u, i, 0, 0);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "h%d", order);
  const HarmCursorTab *tabs[2] = {&u, &i};
  for (int t = 0; t < 2; ++t) {
    // Tab 0 reads rows 0 to 2 and tab 1 rows 3 to 5, so t = 1, n = 2 is row 5. Levels are tenths
    // here too.
    for (int n = 0; n < 3; ++n)
      SetCtrlVal(tabs[t]->panel, tabs[t]->readouts[n], rows[3 * t + n][order - kHarmFirstOrder] / 10.0);
    SetCtrlVal(tabs[t]->panel, tabs[t]->readouts[3], text);
  }
  // Shown only after every readout has its new value, so hidden readouts don't reappear with an
  // earlier order's numbers.
  vharmVisibleCursor(u, i, 1, 0);
}

namespace {

// What a graph was drawn from: the phases' levels, their colours and the range ring; with the
// graph's revision after drawing, which moves with whatever changes the graph since.
struct GraphDrawn {
  std::uint16_t levels[3][kHarmShownOrders] = {};
  int colours[3] = {};
  int ring = 0;
  unsigned phaseMask = 0;
  std::uint64_t revision = 0;
  bool operator==(const GraphDrawn &) const = default;
};

DrawnGraphs<GraphDrawn> &graphsDrawn() {
  static DrawnGraphs<GraphDrawn> drawn;
  return drawn;
}

} // namespace

void vharmDrawGraph(const HarmGraphTab &t, const std::uint16_t rows[3][kHarmRowWords], unsigned phaseMask) {
  GraphDrawn now;
  now.phaseMask = phaseMask & 7u;
  // Phases outside the mask keep their zeros in the key, so a change in their levels or colours
  // alone does not cause a redraw.
  for (int n = 0; n < 3; ++n)
    if ((now.phaseMask >> n) & 1u) {
      GetCtrlVal(t.panel, t.colours[n], &now.colours[n]);
      std::copy_n(rows[n], kHarmShownOrders, now.levels[n]);
    }
  GetCtrlVal(t.panel, t.ring, &now.ring);
  // Plotting the traces again costs far more than comparing what they come from: a graph that
  // nothing changed since it was drawn from the same levels, colours and range keeps its plots.
  if (graphsDrawn().unchanged(t.panel, t.graph, now))
    return;
  // Removes all plots with drawing delayed; the new traces and the axis are in place before
  // RefreshGraph.
  DeleteGraphPlot(t.panel, t.graph, -1, VAL_DELAYED_DRAW);
  float minimum = kHarmNoMinimum, maximum = kHarmNoMaximum;
  for (int n = 0; n < 3; ++n)
    if ((now.phaseMask >> n) & 1u)
      vharmPlotTrace(t.panel, t.graph, rows[n], n, VAL_THIN_STEP, now.colours[n], &minimum, &maximum);
  vharmScaleGraph(t.panel, t.graph, now.ring, minimum, maximum);
  RefreshGraph(t.panel, t.graph);
  // Must come last: the plotting and scaling above change the graph, and a revision taken earlier
  // would never match at the next call.
  graphsDrawn().keep(t.panel, t.graph, now);
}

namespace {
// What a page's names and their rows were set for: the connection type decides them all, and
// nothing else sets them.
struct NamesKey {
  // Only the presence of further is compared, not the ids in it or in ids, so these must stay the
  // same for a given panel.
  int netzform, iPanel;
  bool further;
  bool operator==(const NamesKey &) const = default;
};
AppliedKeys<NamesKey> &shownNames() {
  static AppliedKeys<NamesKey> keys;
  return keys;
}
} // namespace

// ids holds six groups of three, by turns on the voltage and the current panel. An empty name
// hides its control: g = 3, phase = 2 is ids[11] on iPanel and follows names[5]. Phase 0 of these
// groups is never hidden here.
void vharmSetMeasNamesAndVisibility(int netzform, int uPanel, int iPanel, const int ids[18], const int *further) {
  if (!shownNames().take(uPanel, NamesKey{netzform, iPanel, further != nullptr}))
    return;
  std::string names[6];
  measurement::meastypeGet_U_I_Names(netzform, names);
  // Per group of three: its panel and whether it follows the voltage (0) or current (3) names.
  struct Group {
    int panel, name;
  };
  const Group groups[6] = {{uPanel, 0}, {iPanel, 3}, {uPanel, 0}, {iPanel, 3}, {uPanel, 0}, {iPanel, 3}};
  for (int g = 0; g < 6; ++g)
    for (int phase = 1; phase < 3; ++phase)
      vharmCtrlVisible(groups[g].panel, ids[3 * g + phase], !names[groups[g].name + phase].empty());
  for (int phase = 0; phase < 3; ++phase) {
    SetCtrlVal(uPanel, ids[12 + phase], names[phase].c_str());
    SetCtrlVal(iPanel, ids[15 + phase], names[3 + phase].c_str());
    SetCtrlAttribute(uPanel, ids[6 + phase], ATTR_LABEL_TEXT, names[phase].c_str());
    SetCtrlAttribute(iPanel, ids[9 + phase], ATTR_LABEL_TEXT, names[3 + phase].c_str());
  }
  if (!further)
    return;
  // Unlike the groups above, these controls follow the name in phase 0 as well.
  for (int phase = 0; phase < 3; ++phase) {
    const bool u = !names[phase].empty(), i = !names[3 + phase].empty();
    vharmCtrlVisible(uPanel, further[phase], u);
    vharmCtrlVisible(uPanel, further[6 + phase], u);
    vharmCtrlVisible(iPanel, further[3 + phase], i);
    vharmCtrlVisible(iPanel, further[9 + phase], i);
  }
}

// A positive shift opens a gap at offset and drops what passes size; a negative one closes over
// the bytes at offset. With size 10 and offset 2, shift 3 moves five bytes from 2 to 5, and shift
// -3 moves five from 5 to 2. Bytes not overwritten keep their old contents. The ranges can
// overlap, hence memmove.
void visuShiftBuffer(char *buffer, int offset, int shift, int size) {
  if (!buffer || offset < 0 || shift == 0)
    return;
  if (shift > 0) {
    if (offset + shift < size)
      std::memmove(buffer + offset + shift, buffer + offset, static_cast<std::size_t>(size - offset - shift));
  } else if (offset - shift < size) {
    std::memmove(buffer + offset, buffer + offset - shift, static_cast<std::size_t>(size - offset + shift));
  }
}

} // namespace qxm::visu
