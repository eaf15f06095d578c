#include "qxm/panels/makers.h"

#include "qxm/ui/constants.h"

#include <initializer_list>
#include <vector>

namespace qxm::panels {

using namespace builder;

namespace {

// The attributes each kind of look names, in its order.
constexpr int kTextCodes[] = {ATTR_CALLBACK_FUNCTION_POINTER,
                              ATTR_CTRL_TEXT_652,
                              ATTR_VISIBLE,
                              ATTR_CTRL_MODE,
                              ATTR_TEXT_FONT,
                              ATTR_TEXT_POINT_SIZE,
                              ATTR_TEXT_BOLD,
                              ATTR_TEXT_BGCOLOR,
                              ATTR_DFLT_VALUE,
                              OP_DEFAULT,
                              ATTR_HEIGHT,
                              ATTR_WIDTH,
                              ATTR_SIZE_TO_TEXT,
                              ATTR_LABEL_VISIBLE,
                              ATTR_TEXT_JUSTIFY};
constexpr int kButtonCodes[] = {ATTR_CALLBACK_FUNCTION_POINTER,
                                ATTR_CTRL_TEXT_652,
                                ATTR_CTRL_MODE,
                                ATTR_VISIBLE,
                                ATTR_LABEL_FONT,
                                ATTR_LABEL_POINT_SIZE,
                                ATTR_LABEL_BOLD,
                                ATTR_DFLT_VALUE,
                                OP_DEFAULT,
                                ATTR_CMD_BUTTON_COLOR,
                                ATTR_HEIGHT,
                                ATTR_WIDTH};
constexpr int kDecorationCodes[] = {
    ATTR_CALLBACK_FUNCTION_POINTER, ATTR_FRAME_COLOR, ATTR_CTRL_TEXT_652, ATTR_CTRL_MODE, ATTR_HEIGHT, ATTR_WIDTH};

// The attributes a look sets: each code with the look's value at its place, where there is one.
template <std::size_t N> std::vector<Op> listed(const int (&codes)[N], std::initializer_list<const Attr *> values) {
  std::vector<Op> ops;
  const Attr *const *v = values.begin();
  for (std::size_t i = 0; i < N && i < values.size(); ++i)
    if (*v[i])
      ops.push_back({codes[i], **v[i]});
  return ops;
}

} // namespace

ControlSpec textMessage(int *global, const char *name, const char *label, int top, int left, const TextLook &look) {
  const TextLook &l = look;
  ControlSpec c{global, name, CTRL_TEXT_MSG, label, top, left, {}};
  c.ops =
      listed(kTextCodes, {&l.callback, &l.emptyText, &l.visible, &l.mode, &l.font, &l.points, &l.bold, &l.background,
                          &l.value, &l.makeDefault, &l.height, &l.width, &l.sizeToText, &l.labelVisible, &l.justify});
  return c;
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
  const ButtonLook &l = look;
  ControlSpec c{global, name, CTRL_SQUARE_COMMAND_BUTTON, label, top, left, {}};
  c.ops = listed(kButtonCodes, {&l.callback, &l.emptyText, &l.mode, &l.visible, &l.font, &l.points, &l.bold, &l.value,
                                &l.makeDefault, &l.colour, &l.height, &l.width});
  return c;
}

ControlSpec decoration(int *global, const char *name, int style, int top, int left, const DecorationLook &look) {
  const DecorationLook &l = look;
  ControlSpec c{global, name, style, "", top, left, {}};
  c.ops = listed(kDecorationCodes, {&l.callback, &l.colour, &l.emptyText, &l.mode, &l.height, &l.width});
  return c;
}

} // namespace qxm::panels
