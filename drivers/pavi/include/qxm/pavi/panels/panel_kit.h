#pragma once
// Control shapes the Pavi panels share (face colour, texts, LEDs, decorations, check boxes,
// rings, buttons, numerics, date and time fields), each with the attributes in the order the
// builder applies them.
#include <qxm/builder/spec.h>
#include <qxm/ui/constants.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace qxm::pavi::kit {

inline constexpr int kFace = 0xECE9D8;
inline constexpr int kTransparent = 0x1000000;
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline const char *const kFont = "NIDialog";

// An indicator LED without label; cb (may be null) receives its clicks.
inline builder::ControlSpec led(int *g, const char *name, int top, int left, int size, int on, int off,
                                const builder::CallbackRef *cb) {
  std::vector<builder::Op> ops = {{ATTR_CTRL_MODE, VAL_INDICATOR},
                                  {ATTR_ON_COLOR, on},
                                  {ATTR_OFF_COLOR, off},
                                  {ATTR_DFLT_VALUE, 0},
                                  {ATTR_HEIGHT, size},
                                  {ATTR_WIDTH, size},
                                  {ATTR_LABEL_VISIBLE, 0}};
  if (cb)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, *cb});
  return {g, name, CTRL_ROUND_LED, "", top, left, std::move(ops)};
}

// A width x height picture in the text form the builder takes: dark pixels where inked(x, y)
// holds (pixel centres, y counted upwards from the bottom row), transparent elsewhere.
inline std::string picture(int width, int height, const std::function<bool(double, double)> &inked) {
  std::string s =
      "\"" + std::to_string(width) + " " + std::to_string(height) + " 2 1\"\n\"a c #202060\"\n\". c None\"\n";
  for (int row = 0; row < height; ++row) {
    s += '"';
    for (int col = 0; col < width; ++col)
      s += inked(col + 0.5, height - row - 0.5) ? 'a' : '.';
    s += "\"\n";
  }
  return s;
}

// A 20 x 20 clock face before a delay field: the hand up for a rising (switch-on) delay, down
// for a falling (switch-off) one.
inline const std::string &delayPicture(bool rising) {
  static const auto make = [](bool up) {
    return picture(20, 20, [up](double x, double y) {
      const double r = std::hypot(x - 10, y - 10);
      const bool hand = std::abs(x - 10) < 1 && (up ? (y > 10 && y < 16) : (y < 10 && y > 4));
      return (r > 7.5 && r < 9.2) || hand || (std::abs(y - 10) < 1 && x > 10 && x < 14);
    });
  };
  static const std::string risingFace = make(true), fallingFace = make(false);
  return rising ? risingFace : fallingFace;
}

// The clock face as a 20 x 20 picture control before a delay field.
inline builder::ControlSpec delayClock(int *g, const char *name, int top, int left, bool rising) {
  return {g,
          name,
          CTRL_PICTURE,
          "",
          top,
          left,
          {{ATTR_HEIGHT, 20}, {ATTR_WIDTH, 20}, {builder::OP_PICTURE, delayPicture(rising).c_str()}}};
}

// A name made at run time (a base with a row's suffix) that lives as long as the descriptions:
// the builder keeps the pointers.
inline const char *keep(std::string name) {
  static std::deque<std::string> names;
  names.push_back(std::move(name));
  return names.back().c_str();
}

inline constexpr int kFrameColour = 0xA0A0A0;

// A 12-point dialog text on the face colour; cb (may be null) receives its clicks.
inline builder::ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width,
                                 const builder::CallbackRef *cb, bool bold = false, int height = 18) {
  builder::ControlSpec c{g,
                         name,
                         CTRL_TEXT_MSG,
                         t,
                         top,
                         left,
                         {{ATTR_TEXT_FONT, kFont},
                          {ATTR_TEXT_POINT_SIZE, 12},
                          {ATTR_TEXT_BOLD, bold ? 1 : 0},
                          {ATTR_TEXT_BGCOLOR, kFace},
                          {ATTR_HEIGHT, height},
                          {ATTR_WIDTH, width}}};
  if (cb)
    c.ops.insert(c.ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, *cb});
  return c;
}

// A grey frame; cb (may be null) receives its clicks.
inline builder::ControlSpec frame(int *g, const char *name, int top, int left, int height, int width,
                                  const builder::CallbackRef *cb = nullptr) {
  builder::ControlSpec c{g,
                         name,
                         CTRL_FRAME_DECORATION,
                         "",
                         top,
                         left,
                         {{ATTR_FRAME_COLOR, kFrameColour}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
  if (cb)
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, *cb});
  return c;
}

inline builder::ControlSpec box(int *g, const char *name, int style, int top, int left, int width, int height) {
  return {g, name, style, "", top, left, {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// A 75-wide date or time field with its label to the left at labelLeft.
inline builder::ControlSpec stringField(int *g, const char *name, const char *label, int top, int left, int labelLeft,
                                        const builder::CallbackRef *cb) {
  std::vector<builder::Op> ops = {
      {ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_DFLT_VALUE, ""},
      {ATTR_WIDTH, 75},          {ATTR_LABEL_TOP, top + 2}, {ATTR_LABEL_LEFT, labelLeft},  {ATTR_LABEL_VISIBLE, 1}};
  if (cb)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, *cb});
  return {g, name, CTRL_STRING, label, top, left, std::move(ops)};
}

// A field the window only shows (a reading, a sample's stamp): it takes nothing typed there,
// so it takes no typing; the keyboard still reaches it to copy the value.
inline builder::ControlSpec shownOnly(builder::ControlSpec c) {
  for (builder::Op &op : c.ops)
    if (op.code == ATTR_CTRL_MODE)
      op.value = VAL_INDICATOR;
  return c;
}

// The width a text takes at perChar pixels a character (the layer sizes text messages by their
// settings, not by their text); halfChar adds half a character to the margin.
inline int textWidth(const char *text, int perChar, bool halfChar = true) {
  int n = 0;
  while (text[n])
    ++n;
  return n * perChar + (halfChar ? perChar / 2 : 0) + 8;
}

// The shapes below keep the compact layout of the panels they came from.
// clang-format off

// A dialog text sized to itself: 14 point bold, 20 high (large), or 12 point plain, 18 high.
inline builder::ControlSpec sizedText(int *g, const char *name, const char *t, int top, int left, bool large,
                                      const builder::CallbackRef *cb) {
  std::vector<builder::Op> ops = {{ATTR_TEXT_FONT, kFont}, {ATTR_TEXT_POINT_SIZE, large ? 14 : 12},
                                  {ATTR_TEXT_BOLD, large ? 1 : 0}, {ATTR_TEXT_BGCOLOR, kFace}, {ATTR_SIZE_TO_TEXT, 1},
                                  {ATTR_HEIGHT, large ? 20 : 18}, {ATTR_WIDTH, textWidth(t, large ? 10 : 8)}};
  if (cb)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, *cb});
  return {g, name, CTRL_TEXT_MSG, t, top, left, std::move(ops)};
}

// A 15 x 15 check box without label.
inline builder::ControlSpec check(int *g, const char *name, int top, int left, const builder::CallbackRef &cb) {
  return {g, name, CTRL_SQUARE_CHECK_BOX, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_VISIBLE, 0},
           {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15}}};
}

// A 15 x 15 check box with its 12-point label to the right.
inline builder::ControlSpec labelledCheck(int *g, const char *name, const char *label, int top, int left,
                                          const builder::CallbackRef &cb) {
  return {g, name, CTRL_SQUARE_CHECK_BOX, label, top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_FONT, kFont},
           {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BGCOLOR, kFace}, {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15},
           {ATTR_LABEL_LEFT, left + 21}, {ATTR_LABEL_TOP, top - 1}}};
}

// A ring without label on white.
inline builder::ControlSpec ring(int *g, const char *name, int top, int left, int width, int dataType, int mode,
                                 std::vector<builder::ListItem> items, const builder::CallbackRef &cb) {
  return {g, name, CTRL_RING, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_DATA_TYPE, dataType}, {ATTR_CTRL_MODE, mode},
           {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, width}},
          std::move(items)};
}

// A light-green command button with a bold 12-point caption.
inline builder::ControlSpec button(int *g, const char *name, const char *label, int top, int left, int width,
                                   int height, const builder::CallbackRef &cb) {
  return {g, name, CTRL_SQUARE_COMMAND_BUTTON, label, top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_LABEL_FONT, kFont}, {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_LABEL_BOLD, 1}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// A float numeric without label, stepping by 1, whose value is its default; dimmed inserts the
// dimming after the callback.
inline builder::ControlSpec floatNumber(int *g, const char *name, int top, int left, int width, double value,
                                        int precision, const builder::CallbackRef &cb, bool dimmed = false) {
  builder::ControlSpec c{g, name, CTRL_NUMERIC, "", top, left,
                         {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_CTRL_MODE, VAL_HOT},
                          {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_PRECISION, precision},
                          {ATTR_INCR_VALUE, 1.0}, {ATTR_DFLT_VALUE, value}, {builder::OP_DEFAULT, 1},
                          {ATTR_WIDTH, width}}};
  if (dimmed)
    c.ops.insert(c.ops.begin() + 1, {ATTR_DIMMED, 1});
  return c;
}

// A numeric without label or arrows between min and max (Omit: the data type's own range).
inline builder::ControlSpec boundedNumber(int *g, const char *name, int top, int left, int width, int dataType,
                                          int mode, builder::Value min, builder::Value max,
                                          const builder::CallbackRef &cb) {
  return {g, name, CTRL_NUMERIC, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_DATA_TYPE, dataType}, {ATTR_CTRL_MODE, mode},
           {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_MAX_VALUE, max}, {ATTR_MIN_VALUE, min},
           {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_WIDTH, width}}};
}

// A box on the face colour whose clicks go to cb.
inline builder::ControlSpec filled(int *g, const char *name, int top, int left, int width, int height,
                                   const builder::CallbackRef &cb) {
  return {g, name, CTRL_BOX_DECORATION, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// c's label in 12 point on the face colour at labelLeft, two pixels below the field's top.
inline builder::ControlSpec labelBeside(builder::ControlSpec c, int labelLeft, int top) {
  c.ops.insert(c.ops.end(), {{ATTR_LABEL_FONT, kFont}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BGCOLOR, kFace},
                             {ATTR_LABEL_LEFT, labelLeft}, {ATTR_LABEL_TOP, top + 2}});
  return c;
}

// clang-format on

} // namespace qxm::pavi::kit
