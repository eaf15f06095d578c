// The limit-values page panel VLIMIT of a Sorn device: the description the Ostra driver shows,
// cut to the device's eight limits.
#include "qxm/sorn/panels/vlimit.h"

#include "qxm/builder/engine.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/visu/vlimit.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

#define QXM_VLIMIT_GLOBAL(n) int VLIMIT_##n = 0;
QXM_VLIMIT_CONTROLS(QXM_VLIMIT_GLOBAL)
#undef QXM_VLIMIT_GLOBAL

const panels::limitpage::Globals &vlimitGlobals() {
#define QXM_VLIMIT_ADDRESS(n) &VLIMIT_##n,
  static const panels::limitpage::Globals g{QXM_VLIMIT_CONTROLS(QXM_VLIMIT_ADDRESS)};
#undef QXM_VLIMIT_ADDRESS
  return g;
}

namespace {
// The device has eight limits: the frames of bars 9-16 stay hidden (their bars never show), and
// the graph's axis names limits 1-8 only, each on its two levels (2n off, 2n + 1 on).
builder::PanelSpec eightLimits(builder::PanelSpec p) {
  static builder::GraphSpec graph;
  for (builder::ControlSpec &c : p.controls) {
    for (int n = kSornLimits; n < kLimitBars; ++n)
      if (c.global == panels::limitpage::decoration(vlimitGlobals(), n))
        c.ops.push_back({ATTR_VISIBLE, 0});
    if (c.graph) {
      graph = *c.graph;
      graph.items.resize(1 + kSornLimits);
      graph.scaling = panels::trendScaling(0.0, 2.0 * kSornLimits + 2);
      for (builder::AxisOp &a : graph.axes)
        if (a.code == ATTR_YDIVISIONS)
          a.value = kSornLimits + 1;
      c.graph = &graph;
    }
  }
  return p;
}
} // namespace

const builder::PanelSpec &vlimitPanel() {
  static const builder::PanelSpec p = eightLimits(panels::limitpage::describe(vlimitGlobals()));
  return p;
}

int BuildVLIMIT(int parent) { return builder::buildPanel(vlimitPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
