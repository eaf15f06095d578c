// The control makers the Sorn panel descriptions share.
#include "qxm/sorn/panels/makers.h"

#include "qxm/ui/constants.h"

namespace qxm::sorn::makers {

using namespace builder;

Op callback(const char *cm) {
  return cm ? Op{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cm}} : Op{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}};
}

std::vector<Op> face(Value font, Value points, Value bold) {
  return {{ATTR_TEXT_FONT, font}, {ATTR_TEXT_POINT_SIZE, points}, {ATTR_TEXT_BOLD, bold}};
}

ControlSpec text(int *global, const char *name, const char *value, int top, int left, int width, int height,
                 const TextLook &look) {
  std::vector<Op> ops = {look.callback, {ATTR_CTRL_MODE, VAL_INDICATOR}};
  ops.insert(ops.end(), look.face.begin(), look.face.end());
  ops.insert(ops.end(), {{ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_DFLT_VALUE, value}});
  if (look.defaultCtrl)
    ops.push_back({OP_DEFAULT, 1});
  ops.insert(ops.end(), {{ATTR_HEIGHT, height}, {ATTR_WIDTH, width}, {ATTR_SIZE_TO_TEXT, 1}, {ATTR_TEXT_JUSTIFY, 0}});
  return {global, name, CTRL_TEXT_MSG, "", top, left, std::move(ops)};
}

ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height,
                  const Op &callback, int colour) {
  return {global,
          name,
          style,
          "",
          top,
          left,
          {callback,
           {ATTR_FRAME_COLOR, colour},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_HEIGHT, height},
           {ATTR_WIDTH, width}}};
}

ControlSpec plainFrame(int *global, const char *name, int style, int top, int left, int width, int height) {
  return {global, name, style, "", top, left, {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

ControlSpec rowRing(int *global, const char *name, const RowRing &r, std::vector<ListItem> items) {
  std::vector<Op> ops = {r.callback,
                         {ATTR_DATA_TYPE, VAL_INTEGER},
                         {ATTR_FRAME_COLOR, kField},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_FONT, "NIDialog"},
                         {ATTR_LABEL_POINT_SIZE, 10},
                         {ATTR_LABEL_WIDTH, r.labelWidth},
                         {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_LABEL_BGCOLOR, kTransparent},
                         {ATTR_TEXT_FONT, "NIDialog"},
                         {ATTR_TEXT_POINT_SIZE, 10},
                         {ATTR_TEXT_BGCOLOR, kWhite},
                         {ATTR_DFLT_INDEX, r.defaultIndex}};
  if (r.defaultCtrl)
    ops.push_back({OP_DEFAULT, 1});
  ops.insert(ops.end(), {{ATTR_WIDTH, r.width},
                         {ATTR_LABEL_TOP, r.top + 2},
                         {ATTR_LABEL_LEFT, r.labelLeft},
                         {ATTR_LABEL_VISIBLE, 1},
                         {ATTR_TEXT_JUSTIFY, 0}});
  return {global, name, CTRL_RING_LS, r.label, r.top, r.left, std::move(ops), std::move(items)};
}

const std::vector<ListItem> &responseDelayItems() {
  static const std::vector<ListItem> items = {{"100ms", 0},          {"1 x 3.5  char", 7}, {"2 x 3.5  char", 6},
                                              {"4 x 3.5  char", 5},  {"8 x 3.5  char", 4}, {"16 x 3.5  char", 3},
                                              {"32 x 3.5  char", 2}, {"64 x 3.5  char", 1}};
  return items;
}

} // namespace qxm::sorn::makers
