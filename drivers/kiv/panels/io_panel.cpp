// The parts the logic and I/O panels share beside their controls.
#include "qxm/kiv/panels/io_panel.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/constants.h"

#include <algorithm>

namespace qxm::kiv::iopanel {

using namespace builder;

// Reads slot and channel from a panel name, orders controls for stacking and describes the trend
// graph. slotChannel() wants the family name and exactly two digits: "CDIN31" gives slot 3,
// channel 1. On a range failure the outputs are already written, so use them only on true.
bool slotChannel(const std::string &name, const char *family, int slots, int channels, int *slot, int *channel) {
  const std::string f = family;
  if (name.size() != f.size() + 2 || name.compare(0, f.size(), f) != 0)
    return false;
  *slot = name[f.size()] - '0';
  *channel = name[f.size() + 1] - '0';
  return *slot >= 1 && *slot <= slots && *channel >= 1 && *channel <= channels;
}

// Keeps the given order for the rest and appends the backmost names, even ones not among the
// controls.
std::vector<std::string> behind(std::span<const Named> controls, std::initializer_list<const char *> backmost) {
  std::vector<std::string> z;
  for (const Named &c : controls)
    if (std::find(backmost.begin(), backmost.end(), std::string(c.name)) == backmost.end())
      z.push_back(c.name);
  z.insert(z.end(), backmost.begin(), backmost.end());
  return z;
}

// Stores the address of graph, which must outlive the returned description.
ControlSpec trendGraph(int *global, int top, int left, int height, int width, int plotColour, const GraphSpec &graph) {
  return {global,
          "GRAPH",
          CTRL_GRAPH,
          "",
          top,
          left,
          {{ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_FRAME_COLOR, 0xDBDBDB},
           {ATTR_GRID_COLOR, 0xC0C0C0},
           {ATTR_PLOT_BGCOLOR, plotColour},
           {ATTR_HEIGHT, height},
           {ATTR_WIDTH, width}},
          {},
          nullptr,
          {},
          &graph};
}

// Each entry lists the axes it applies to.
std::vector<AxisOp> bitTrendAxes() {
  return {{{0, 3}, ATTR_XNAME, ""},        {{0, 3}, ATTR_XAXIS_GAIN, 1.0},    {{0, 3}, ATTR_XAXIS_OFFSET, 0.0},
          {{1, 2}, ATTR_YNAME, ""},        {{1}, ATTR_YUSE_LABEL_STRINGS, 1}, {{1, 2}, ATTR_YAXIS_GAIN, 1.0},
          {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
}

} // namespace qxm::kiv::iopanel
