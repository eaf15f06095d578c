#pragma once
// What the logic and I/O panels (VLOGIC, VDIGITAL, VANALOG) are described from besides their
// controls: the table of their control names, the slot-and-channel names of their families,
// the trend graph and the axes of a trend of bits.
#include "qxm/builder/spec.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace qxm::kiv::iopanel {

// A control of a panel's list by its constant name and its id global.
struct Named {
  const char *name;
  int *global;
};

// Slot (1-slots) and channel (1-channels) of a channel control's name ("LED32" of the family
// "LED" -> 3, 2); false when the name is not of the family or out of range.
bool slotChannel(const std::string &name, const char *family, int slots, int channels, int *slot, int *channel);

// The panel's names front to back: every control in the list's order but those named last,
// which lie behind them in the order given.
std::vector<std::string> behind(std::span<const Named> controls, std::initializer_list<const char *> backmost);

// The trend graph of a panel: an indicator on its plot colour, its axes, items and cursors.
builder::ControlSpec trendGraph(int *global, int top, int left, int height, int width, int plotColour,
                                const builder::GraphSpec &graph);

// The axes of a trend of bits: no names, the y axis labelled by its items.
std::vector<builder::AxisOp> bitTrendAxes();

} // namespace qxm::kiv::iopanel
