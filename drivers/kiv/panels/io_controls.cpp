// The controls the logic and I/O panels share.
#include "qxm/kiv/panels/io_controls.h"

#include "qxm/ui/constants.h"

namespace qxm::kiv::iocontrols {

using namespace builder;

namespace {
// Makes the descriptions of single controls, so that the panels sharing them pass only what
// differs, mostly place and size. Each function returns a ControlSpec by value and creates nothing
// itself. Where a control has a callback, the caller makes it once with callback() and passes it
// in, and it becomes the first entry of the operations. Where OP_DEFAULT is used it follows
// ATTR_DFLT_VALUE, since the default has to be set before it can be applied.
constexpr int kFace = 0xECE9D8;
constexpr const char *kDialog = "NIDialog";
} // namespace

// Wraps a callback name as an operation, so one value can be handed to many makers.
Op callback(const char *name) { return {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{name}}; }

// A text field the user cannot edit: it is an indicator and starts empty, ready for the program to
// fill.
ControlSpec stamp(int *global, const char *name, const char *label, int top, int left, int width, int labelTop,
                  int labelLeft, const Op &cb) {
  return {global,
          name,
          CTRL_STRING,
          label,
          top,
          left,
          {cb,
           {ATTR_FRAME_COLOR, 0xC0C0C0},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_DFLT_VALUE, ""},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, labelTop},
           {ATTR_LABEL_LEFT, labelLeft}}};
}

// The height is fixed at 25. A button made with dimmed set stays unusable until the program
// enables it.
ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width, bool dimmed,
                   const Op &cb) {
  return {
      global,
      name,
      CTRL_SQUARE_COMMAND_BUTTON,
      label,
      top,
      left,
      {cb, {ATTR_DIMMED, dimmed ? 1 : 0}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, 25}}};
}

// Starts with value 1 and so shows its green on colour. It takes no callback, and its name is
// fixed, so a panel should have one at most.
ControlSpec readLamp(int *global, int top, int left) {
  return {global,
          "LED",
          CTRL_ROUND_LED,
          "",
          top,
          left,
          {{ATTR_ON_COLOR, 0x00CC00},
           {ATTR_OFF_COLOR, 0xC0C0C0},
           {ATTR_DFLT_VALUE, 1},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 24},
           {ATTR_HEIGHT, 24},
           {ATTR_LABEL_VISIBLE, 0}}};
}

// Starts off, in light green with the text OFF; switched on it turns red. The name is fixed here
// as well.
ControlSpec simuSwitch(int *global, int top, int left, int width, int labelTop, int labelLeft, const Op &cb) {
  return {global,
          "SIMU",
          CTRL_TOGGLE_BUTTON,
          "Simulation",
          top,
          left,
          {cb,
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_FONT, kDialog},
           {ATTR_LABEL_POINT_SIZE, 14},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_ON_COLOR, 0xFF0000},
           {ATTR_OFF_COLOR, 0xCCFFCC},
           {ATTR_ON_TEXT, "ON"},
           {ATTR_OFF_TEXT, "OFF"},
           {ATTR_WIDTH, width},
           {ATTR_HEIGHT, 23},
           {ATTR_LABEL_TOP, labelTop},
           {ATTR_LABEL_LEFT, labelLeft}}};
}

// Left edge and height are fixed; the panel chooses only the row and the width.
ControlSpec slide(int *global, int top, int width, const Op &cb) {
  return {global, "SLIDE", CTRL_NUMERIC_HSLIDE, "", top, 10, {cb, {ATTR_WIDTH, width}, {ATTR_HEIGHT, 11}}};
}

// Calls its callback every 2 seconds.
ControlSpec timer(int *global, const Op &cb) {
  return {global, "TIMER", CTRL_TIMER, "", 10, 715, {cb, {ATTR_INTERVAL, 2.0}}};
}

// The bold flag also sets the size: 14 point when bold, 12 otherwise. The text goes into the
// default value, as a text message shows its value and not a label.
ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, bool bold,
                    const Op &cb) {
  return {global,
          name,
          CTRL_TEXT_MSG,
          "",
          top,
          left,
          {cb,
           {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_TEXT_FONT, kDialog},
           {ATTR_TEXT_POINT_SIZE, bold ? 14 : 12},
           {ATTR_TEXT_BOLD, bold ? 1 : 0},
           {ATTR_DFLT_VALUE, text},
           {ATTR_WIDTH, width},
           {ATTR_HEIGHT, 18}}};
}

// Drawn in the face colour, so its style decides what can be seen of it.
ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height) {
  return {global, name, style, "", top, left, {{ATTR_FRAME_COLOR, kFace}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

// The given colour is both the default and the starting value.
ControlSpec colour(int *global, const char *name, int top, int left, int value) {
  return {global,
          name,
          CTRL_COLOR_NUMERIC,
          "",
          top,
          left,
          {{ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_DFLT_VALUE, value},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 16},
           {ATTR_HEIGHT, 15},
           {ATTR_LABEL_VISIBLE, 0}}};
}

// The mode decides whether the user can operate the lamp or it only displays. It starts off in
// either case.
ControlSpec lamp(int *global, const char *name, int style, int mode, int top, int left, int width, int height,
                 int onColour, int offColour, const Op &cb) {
  return {global,
          name,
          style,
          "",
          top,
          left,
          {cb,
           {ATTR_CTRL_MODE, mode},
           {ATTR_ON_COLOR, onColour},
           {ATTR_OFF_COLOR, offColour},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, width},
           {ATTR_HEIGHT, height},
           {ATTR_LABEL_VISIBLE, 0}}};
}

} // namespace qxm::kiv::iocontrols
