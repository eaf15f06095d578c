#include "qxm/panels/makers.h"

#include "qxm/ui/constants.h"

#include <utility>
#include <vector>

namespace qxm::panels {

using namespace builder;

namespace {

// The listed attributes of pairs, in their order.
std::vector<Op> listed(std::initializer_list<std::pair<int, const Attr *>> pairs) {
  std::vector<Op> ops;
  for (const auto &[code, attr] : pairs)
    if (*attr)
      ops.push_back({code, **attr});
  return ops;
}

} // namespace

ControlSpec textMessage(int *global, const char *name, const char *label, int top, int left, const TextLook &look) {
  return {global,
          name,
          CTRL_TEXT_MSG,
          label,
          top,
          left,
          listed({{ATTR_CALLBACK_FUNCTION_POINTER, &look.callback},
                  {ATTR_CTRL_652, &look.emptyText},
                  {ATTR_VISIBLE, &look.visible},
                  {ATTR_CTRL_MODE, &look.mode},
                  {ATTR_TEXT_FONT, &look.font},
                  {ATTR_TEXT_POINT_SIZE, &look.points},
                  {ATTR_TEXT_BOLD, &look.bold},
                  {ATTR_TEXT_BGCOLOR, &look.background},
                  {ATTR_DFLT_VALUE, &look.value},
                  {OP_DEFAULT, &look.makeDefault},
                  {ATTR_HEIGHT, &look.height},
                  {ATTR_WIDTH, &look.width},
                  {ATTR_SIZE_TO_TEXT, &look.sizeToText},
                  {ATTR_LABEL_VISIBLE, &look.labelVisible},
                  {ATTR_TEXT_JUSTIFY, &look.justify}})};
}

ControlSpec boldText(int *global, const char *name, const char *value, int top, int left, int points, Attr height,
                     int width, const Value &callback) {
  return textMessage(global, name, "", top, left,
                     {.callback = callback,
                      .font = "NIDialog",
                      .points = points,
                      .bold = 1,
                      .value = value,
                      .height = height,
                      .width = width});
}

ControlSpec commandButton(int *global, const char *name, const char *label, int top, int left, const ButtonLook &look) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          top,
          left,
          listed({{ATTR_CALLBACK_FUNCTION_POINTER, &look.callback},
                  {ATTR_CTRL_652, &look.emptyText},
                  {ATTR_CTRL_MODE, &look.mode},
                  {ATTR_VISIBLE, &look.visible},
                  {ATTR_LABEL_FONT, &look.font},
                  {ATTR_LABEL_POINT_SIZE, &look.points},
                  {ATTR_LABEL_BOLD, &look.bold},
                  {ATTR_DFLT_VALUE, &look.value},
                  {OP_DEFAULT, &look.makeDefault},
                  {ATTR_CMD_BUTTON_COLOR, &look.colour},
                  {ATTR_HEIGHT, &look.height},
                  {ATTR_WIDTH, &look.width}})};
}

ControlSpec decoration(int *global, const char *name, int style, int top, int left, const DecorationLook &look) {
  return {global,
          name,
          style,
          "",
          top,
          left,
          listed({{ATTR_CALLBACK_FUNCTION_POINTER, &look.callback},
                  {ATTR_FRAME_COLOR, &look.colour},
                  {ATTR_CTRL_652, &look.emptyText},
                  {ATTR_CTRL_MODE, &look.mode},
                  {ATTR_HEIGHT, &look.height},
                  {ATTR_WIDTH, &look.width}})};
}

} // namespace qxm::panels
