#pragma once
// The harmonic bar graphs shared by the Ostra family's harmonics and harmonic-maxima pages
// (and the drivers that show the same graphs): reordering the device's level words, one
// phase's bars, the level axis, the cursor readouts and the phase names and visibility.
// Written against panel handles and control-id lists, never one driver's globals.
#include <cstdint>
#include <map>
#include <utility>

#include <qxm/ui/ui.h>

namespace qxm::visu {

inline constexpr int kHarmWords = 372;      // level words of one reading (orders 2-63, six phases)
inline constexpr int kHarmRowWords = 62;    // one phase's row: orders 2-63
inline constexpr int kHarmShownOrders = 49; // the graphs show orders 2-50
inline constexpr int kHarmFirstOrder = 2;
inline constexpr int kHarmLastOrder = 50;
// The start values of a graph's level range; a range still holding them drew no bar.
inline constexpr float kHarmNoMinimum = 1000.0f;
inline constexpr float kHarmNoMaximum = -1000.0f;

// The device sends orders 2-31 of all six phases, then orders 32-63 of all six; each phase
// gets one row of 62 words (U1, U2, U3, I1, I2, I3). `words` and `rows` may not overlap.
void vharmMoveHarmonics(const std::uint16_t *words, std::uint16_t rows[6][kHarmRowWords]);

// One phase's bars of orders 2-50 (levels in 0.1 %): with a step style every order gives
// three points a third of an order apart, the phase's own at its slot (0-2) and 0 at the
// other two, so the three phases of an order stand side by side; any other style gives
// one point per order. Widens minimum and maximum by the levels in %. Returns the plot.
int vharmPlotTrace(int panel, int graph, const std::uint16_t *levels, int slot, int plotStyle, int colour,
                   float *minimum, float *maximum);

// The graph's left y axis: 0 ... the ring's value (in %), or for "Auto" (0) the levels'
// range, at least 1 % wide and never below 0. A range that drew no bar (still at its start
// values) scales as all-zero levels. The x axis stays as built.
void vharmScaleGraph(int panel, int graph, int ring, float minimum, float maximum);

// The cursor's order: x rounded half up (cut toward zero).
int vharmCursorOrder(double x);

void vharmCtrlVisible(int panel, int control, int visible);
void vharmSet3ControlsVisible(int panel, int visible, int c1, int c2, int c3);

// The readouts of both graph tabs: four controls each (three values and the order text).
// Hiding with park moves both graphs' cursor 1 to (1, 0); a failing move is ignored.
struct HarmCursorTab {
  int panel;
  int graph;
  int readouts[4];
};
void vharmVisibleCursor(const HarmCursorTab &u, const HarmCursorTab &i, int visible, int park);
// Moves cursor 1 of the graph onto its order (vharmCursorOrder) and returns the order.
int vharmSnapCursor(int panel, int graph);
// The levels of the order from the six rows (U1 ... I3) into both tabs' readouts with "h<order>",
// shown; an order outside 2-50 hides the readouts and leaves the cursors where they are.
void vharmShowOrder(const HarmCursorTab &u, const HarmCursorTab &i, int order,
                    const std::uint16_t rows[6][kHarmRowWords]);

// One bar-graph tab: every plot deleted, the bars of the phases in phaseMask (bits 0-2) from
// their rows in the colours of the tab's colour controls, the level axis by the ring, redrawn.
struct HarmGraphTab {
  int panel;
  int graph;
  int ring;
  int colours[3];
};
void vharmDrawGraph(const HarmGraphTab &t, const std::uint16_t rows[3][kHarmRowWords], unsigned phaseMask);

// Phase names and visibility of a connection type. ids: the 18 controls U1-U3 and I1-I3
// (distortion numerics), CU1-CU3 and CI1-CI3 (colours), STRU1-STRU3 and STRI1-STRI3 (name
// texts); the U controls are on the voltage tab, the I controls on the current tab. The
// second and third phase follow their names, the first stays as it is. further (12 ids or
// null): 0-2 and 6-8 on the voltage tab, 3-5 and 9-11 on the current tab, each following
// its phase 1-3.
void vharmSetMeasNamesAndVisibility(int netzform, int uPanel, int iPanel, const int ids[18], const int *further);

// Opens a gap of shift bytes at offset in a buffer of size bytes: bytes offset ... size - shift - 1
// move up by shift, the bytes of the gap keep their content, nothing is read or written at or
// beyond size (the harmonic-maxima answer gets its filler word after the unbalance entry this
// way). A negative shift closes a gap of -shift bytes at offset: bytes offset - shift ... size - 1
// move down to offset, the last -shift bytes keep their content (the simulated harmonic-maxima
// image loses its filler word this way).
void visuShiftBuffer(char *buffer, int offset, int shift, int size);

// What each graph was last drawn from, kept per panel and graph (dropped whole when it grows
// past what open pages hold). `Drawn` holds what decides the graph's plots and a `revision`
// field: the graph's revision after drawing, which moves with whatever changes the graph since.
// Plotting again costs far more than comparing what the plots come from.
template <typename Drawn> class DrawnGraphs {
public:
  // Whether the graph was drawn from `now` and nothing changed it since.
  bool unchanged(int panel, int graph, Drawn &now) const {
    const auto it = drawn_.find({panel, graph});
    return it != drawn_.end() && GetCtrlRevision(panel, graph, &now.revision) >= 0 && it->second == now;
  }
  // After the graph was drawn from `now`.
  void keep(int panel, int graph, Drawn now) {
    const std::pair<int, int> place{panel, graph};
    auto it = drawn_.find(place);
    if (GetCtrlRevision(panel, graph, &now.revision) < 0) {
      if (it != drawn_.end())
        drawn_.erase(it);
      return;
    }
    if (it == drawn_.end()) {
      if (drawn_.size() >= 1024)
        drawn_.clear();
      it = drawn_.emplace(place, Drawn{}).first;
    }
    it->second = now;
  }

private:
  std::map<std::pair<int, int>, Drawn> drawn_;
};

} // namespace qxm::visu
