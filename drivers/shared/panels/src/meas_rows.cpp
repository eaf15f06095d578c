#include "qxm/panels/meas_rows.h"

#include "qxm/panels/visu_frame.h"

#include "qxm/ui/constants.h"

namespace qxm::panels::measpanel {

int styleOf(K kind) {
  switch (kind) {
  case K::Num: return CTRL_NUMERIC;
  case K::Str:
  case K::Stamp: return CTRL_STRING;
  case K::Text: return CTRL_TEXT_MSG;
  case K::Button: return CTRL_SQUARE_COMMAND_BUTTON;
  case K::Check: return CTRL_CHECK_BOX;
  case K::Led: return CTRL_ROUND_LED;
  case K::Switch: return CTRL_BINARY_SWITCH;
  case K::Slide: return CTRL_NUMERIC_HSLIDE;
  case K::Timer: return CTRL_TIMER;
  case K::Canvas: return CTRL_CANVAS;
  case K::Line: return CTRL_LINE_DECORATION;
  case K::SmallBox: return CTRL_SMALL_BOX_DECORATION;
  case K::Box: return CTRL_BOX_DECORATION;
  case K::Frame: return CTRL_FRAME_DECORATION;
  case K::Deco: return CTRL_SHAPE_DECORATION;
  }
  return CTRL_NUMERIC;
}

std::vector<builder::Op> merged(std::vector<builder::Op> base, const std::vector<builder::Op> &row) {
  for (const builder::Op &op : row) {
    bool replaced = false;
    for (builder::Op &b : base)
      if (b.code == op.code) {
        b.value = op.value;
        replaced = true;
      }
    if (!replaced)
      base.push_back(op);
  }
  return base;
}

builder::ControlSpec RowMaker::operator()(int *global, const char *name, K kind, const char *label, int top, int left,
                                          const std::vector<builder::Op> &row) const {
  return {global, name, styleOf(kind), label, top, left, merged(kindSettings(kind), row)};
}

std::vector<builder::HeadOp> head(const char *panelName) {
  return visuWindowHead(panelName,
                        {.frameColour = 0xD4D0C8, .minHeight = 0, .minWidth = 0, .scrollBarColour = 0xD4D0C8});
}

std::vector<builder::Place> zOrder(std::initializer_list<const char *> names) {
  std::vector<builder::Place> z;
  for (const char *n : names)
    z.push_back({n, static_cast<int>(z.size())});
  return z;
}

} // namespace qxm::panels::measpanel
