// The visualisation windows' shared pieces (drivers/shared/panels) and this family's makers.
#pragma once

#include "makers.h"
#include "qxm/panels/visu_frame.h"

namespace qxm::ostra {
using namespace qxm::panels;

// The opening settings of a meter or harmonics tab page, which has no panel callback (built
// with parent 0 in this system, so the child-only ones are never made).
inline std::vector<builder::HeadOp> tabPageHead(const char *name) {
  using namespace builder;
  using makers::colours::kFace;
  return {{ATTR_CONSTANT_NAME, name},
          {ATTR_FRAME_COLOR, kFace, When::Child},
          {ATTR_SCROLL_BAR_COLOR, kFace},
          {ATTR_BACKCOLOR, kFace},
          {ATTR_TITLEBAR_VISIBLE, 0},
          {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
          {ATTR_FRAME_STYLE, 4, When::Child},
          {ATTR_PANEL_595, 0, When::Child},
          {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
          {ATTR_MIN_WIDTH_FOR_SCALING, 0},
          {ATTR_FRAME_THICKNESS, 0, When::Child}};
}

} // namespace qxm::ostra
