// The control shapes of the Kiv meters and mean-values panels.
#include "visu_shapes.h"

#include "qxm/ui/constants.h"

#include <cstring>
#include <limits>

namespace qxm::kiv::visushape {

using namespace builder;

namespace {
// Puts the callback in front of all other settings, or returns the list unchanged when cm is null.
// The callers join shape and look first, so the callback is also ahead of anything the panel
// passed in. Only the pointer cm goes into the CallbackRef here; the panels pass string literals,
// which live as long as the program.
std::vector<Op> withCallback(const char *cm, std::vector<Op> ops) {
  if (cm)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cm}});
  return ops;
}
// The shape's settings with the panel's look: a look value replaces the shape's value of the
// same code (the first one of a code counts).
std::vector<Op> joined(const std::vector<Op> &shape, std::vector<Op> look) {
  // Nothing is removed: a code that both lists hold stays in the result twice, and only the order
  // decides. A text with the look {ATTR_TEXT_BGCOLOR, kFace} gives a list with kFace ahead of the
  // shape's kTransparent. Appending the look instead would let the shape's own values count. look
  // is a copy, so the caller's list does not change.
  look.insert(look.end(), shape.begin(), shape.end());
  return look;
}
} // namespace

// The two leading nulls are the control's global and name. A shape does not know them, so the
// panel must fill them in before it uses the spec by name, as describe() in vmean.cpp does.
ControlSpec make(int style, const char *label, int top, int left, std::vector<Op> ops) {
  return {nullptr, nullptr, style, label, top, left, std::move(ops)};
}

// The caption is the control's default value, not its label, which stays empty.
ControlSpec text(const char *cm, const char *caption, int top, int left, std::vector<Op> look) {
  return make(CTRL_TEXT_MSG, "", top, left,
              withCallback(cm, joined({{ATTR_CTRL_MODE, VAL_INDICATOR},
                                       {ATTR_TEXT_BGCOLOR, kTransparent},
                                       {ATTR_DFLT_VALUE, caption},
                                       {OP_DEFAULT, 1},
                                       {ATTR_SIZE_TO_TEXT, 1}},
                                      look)));
}

// No minimum or maximum is set here. A panel that cares about the range passes both in look, as
// value() in vmean.cpp does with infinities.
ControlSpec number(const char *cm, int dataType, int top, int left, int width, std::vector<Op> look) {
  return make(CTRL_NUMERIC, "", top, left,
              withCallback(cm, joined({{ATTR_DATA_TYPE, dataType},
                                       {ATTR_CTRL_MODE, VAL_HOT},
                                       {ATTR_INCR_VALUE, 1.0},
                                       {ATTR_DFLT_VALUE, 0.0},
                                       {OP_DEFAULT, 1},
                                       {ATTR_FORMAT, VAL_FLOAT_FORMAT_PLAIN},
                                       {ATTR_SHOW_INCDEC_ARROWS, 0},
                                       {ATTR_LABEL_VISIBLE, 0},
                                       {ATTR_WIDTH, width}},
                                      look)));
}

// initial is what the box shows until the program writes to it, so it can be a sample text such as
// "08.09.05". As an indicator the box takes no typing.
ControlSpec field(const char *cm, const char *initial, int top, int left, int width, std::vector<Op> look) {
  return make(CTRL_STRING, "", top, left,
              withCallback(cm, joined({{ATTR_CTRL_MODE, VAL_INDICATOR},
                                       {ATTR_DFLT_VALUE, initial},
                                       {OP_DEFAULT, 1},
                                       {ATTR_LABEL_VISIBLE, 0},
                                       {ATTR_WIDTH, width}},
                                      look)));
}

// With offColour kWhite, as vmean.cpp passes it, both states have the same colour and only the
// tick tells them apart. There is no look parameter, so size and start value (unticked) are the
// same for every caller.
ControlSpec box(const char *cm, int top, int left, int offColour) {
  return make(CTRL_CHECK_BOX, "", top, left,
              withCallback(cm, {{ATTR_CTRL_MODE, VAL_HOT},
                                {ATTR_ON_COLOR, kWhite},
                                {ATTR_OFF_COLOR, offColour},
                                {ATTR_DFLT_VALUE, 0},
                                {OP_DEFAULT, 1},
                                {ATTR_LABEL_VISIBLE, 0},
                                {ATTR_HEIGHT, 13},
                                {ATTR_WIDTH, 13}}));
}

// more goes through joined() like any look: it can replace a setting of the shape or add one, as
// vmean.cpp does with ATTR_DIMMED for a button that starts disabled.
ControlSpec button(const char *cm, const char *label, int top, int left, int width, int height, int colour,
                   std::vector<Op> more) {
  return make(CTRL_SQUARE_COMMAND_BUTTON, label, top, left,
              withCallback(cm, joined({{ATTR_CTRL_MODE, VAL_HOT},
                                       {ATTR_CMD_BUTTON_COLOR, colour},
                                       {ATTR_LABEL_FONT, kDialog},
                                       {ATTR_LABEL_POINT_SIZE, 12},
                                       {ATTR_LABEL_BOLD, 1},
                                       {ATTR_WIDTH, width},
                                       {ATTR_HEIGHT, height}},
                                      more)));
}

// size serves as width and height, which keeps the lamp round. lit only chooses the start value, 1
// or 0.
ControlSpec led(const char *cm, int top, int left, int size, bool lit, int onColour) {
  return make(CTRL_ROUND_LED, "", top, left,
              withCallback(cm, {{ATTR_CTRL_MODE, VAL_INDICATOR},
                                {ATTR_ON_COLOR, onColour},
                                {ATTR_OFF_COLOR, 0xC0C0C0},
                                {ATTR_DFLT_VALUE, lit ? 1 : 0},
                                {OP_DEFAULT, 1},
                                {ATTR_LABEL_VISIBLE, 0},
                                {ATTR_WIDTH, size},
                                {ATTR_HEIGHT, size}}));
}

// labelTop and labelLeft are panel positions, not offsets from the box. A box at top 460 with
// labelTop 481 has its caption 21 px below its upper edge. When the box moves, both label values
// must move with it.
ControlSpec stamp(const char *cm, const char *label, int top, int left, int width, int labelTop, int labelLeft) {
  return make(CTRL_STRING, label, top, left,
              withCallback(cm, {{ATTR_CTRL_MODE, VAL_INDICATOR},
                                {ATTR_FRAME_COLOR, 0xC0C0C0},
                                {ATTR_TEXT_BGCOLOR, kWhite},
                                {ATTR_TEXT_JUSTIFY, 2},
                                {ATTR_LABEL_BGCOLOR, kFace},
                                {ATTR_DFLT_VALUE, ""},
                                {OP_DEFAULT, 1},
                                {ATTR_WIDTH, width},
                                {ATTR_LABEL_TOP, labelTop},
                                {ATTR_LABEL_LEFT, labelLeft}}));
}

// Integer type, increment 1 and the range 0 to 10 give eleven positions. The digital display and
// the arrows are hidden, so the bar is the only part to operate. The 730 px width is fixed here.
ControlSpec slide(const char *cm, int top, int left) {
  return make(CTRL_NUMERIC_HSLIDE, "", top, left,
              withCallback(cm, {{ATTR_CTRL_MODE, VAL_HOT},
                                {ATTR_DATA_TYPE, VAL_INTEGER},
                                {ATTR_FRAME_COLOR, kFace},
                                {ATTR_MIN_VALUE, 0},
                                {ATTR_MAX_VALUE, 10},
                                {ATTR_INCR_VALUE, 1},
                                {ATTR_PRECISION, 0},
                                {ATTR_DFLT_VALUE, 0},
                                {OP_DEFAULT, 1},
                                {ATTR_SHOW_INCDEC_ARROWS, 0},
                                {ATTR_SHOW_DIG_DISP, 0},
                                {ATTR_LABEL_VISIBLE, 0},
                                {ATTR_WIDTH, 730},
                                {ATTR_HEIGHT, 11}}));
}

// The timer is created disabled, so it gives no ticks until the program enables it. The interval
// is in seconds.
ControlSpec timer(const char *cm, int top, int left, double seconds) {
  return make(CTRL_TIMER, "", top, left, withCallback(cm, {{ATTR_INTERVAL, seconds}, {ATTR_ENABLED, 0}}));
}

// Height comes before width here, while button() takes width before height. frame(38, 5, 410, 760,
// kFace) is 410 px high and 760 px wide. Frames never get a callback, so withCallback() is not
// used.
ControlSpec frame(int top, int left, int height, int width, int colour) {
  return make(
      CTRL_FRAME_DECORATION, "", top, left,
      {{ATTR_FRAME_COLOR, colour}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}});
}

// Builds one running count from the front (0) to the back. Three ordinary controls and two frames
// give 0, 1, 2 for the controls in their given order, then 3 and 4 for the frames. The specs must
// already have their names, since these are copied into the places.
std::vector<Place> inFrontOfFrames(const std::vector<ControlSpec> &controls,
                                   std::initializer_list<const char *> framesFrontToBack) {
  std::vector<Place> z;
  // Frames are skipped by style, not by name, so a frame that is missing from framesFrontToBack
  // gets no position at all.
  for (const ControlSpec &s : controls)
    if (s.style != CTRL_FRAME_DECORATION)
      z.push_back({s.name, static_cast<int>(z.size())});
  // The count goes on where the controls stopped, because z.size() is read before the new entry is
  // added. That puts each listed frame behind every ordinary control.
  for (const char *f : framesFrontToBack)
    z.push_back({f, static_cast<int>(z.size())});
  return z;
}

} // namespace qxm::kiv::visushape
