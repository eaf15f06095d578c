#pragma once
// The control shapes of the Kiv slot pages (analog and digital I/O): captions, numerics, check
// boxes, rings, description entries and buttons in the pages' look, each page naming its own
// callback; outline frames and the page head.
#include "qxm/builder/spec.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/constants.h"

#include <limits>
#include <vector>

namespace qxm::kiv::pageshapes {

using namespace builder;

inline constexpr int kFace = 0xECE9D8;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kYellow = 0xFFFFCC;
inline constexpr int kRingFrame = 0xE0E0E0;
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// The look the slot pages share; each page names its own callback.
struct Page {
  CallbackRef cm;

  Value callback(bool with) const { return with ? Value{cm} : Value{Omit{}}; }

  // A text message: headings 12 point bold, unit texts 14 point.
  ControlSpec text(int *global, const char *name, const char *value, int top, int left, int points, bool bold,
                   bool withCallback, int height) const {
    return {global,
            name,
            CTRL_TEXT_MSG,
            "",
            top,
            left,
            {{ATTR_CALLBACK_FUNCTION_POINTER, callback(withCallback)},
             {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
             {ATTR_TEXT_COLOR, 0},
             {ATTR_CTRL_MODE, VAL_INDICATOR},
             {ATTR_TEXT_FONT, "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, points},
             {ATTR_TEXT_BOLD, bold ? 1 : 0},
             {ATTR_DFLT_VALUE, value},
             {OP_DEFAULT, 1},
             {ATTR_SIZE_TO_TEXT, 1},
             {ATTR_HEIGHT, height}}};
  }
  ControlSpec heading(int *global, const char *name, const char *value, int top, int left) const {
    return text(global, name, value, top, left, 12, true, true, 15);
  }

  // A numeric, 11 point, on white, its label placed at (labelTop, labelLeft); float unless
  // another data type is given (range and default then in that type).
  ControlSpec number(int *global, const char *name, const char *label, int top, int left, int width, Value min,
                     Value max, int precision, Value dflt, bool arrows, int labelTop, int labelLeft,
                     int dataType = VAL_FLOAT) const {
    return {global,
            name,
            CTRL_NUMERIC,
            label,
            top,
            left,
            {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
             {ATTR_DATA_TYPE, dataType},
             {ATTR_FRAME_COLOR, kFace},
             {ATTR_TEXT_BGCOLOR, kWhite},
             {ATTR_TEXT_COLOR, 0},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_FONT, "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, 11},
             {ATTR_LABEL_FONT, "NIDialog"},
             {ATTR_LABEL_POINT_SIZE, 11},
             {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
             {ATTR_MAX_VALUE, max},
             {ATTR_MIN_VALUE, min},
             {ATTR_INCR_VALUE, dataType == VAL_FLOAT ? Value{1.0} : Value{1}},
             {ATTR_PRECISION, precision},
             {ATTR_SHOW_INCDEC_ARROWS, arrows ? 1 : 0},
             {ATTR_DFLT_VALUE, dflt},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, width},
             {ATTR_LABEL_TOP, labelTop},
             {ATTR_LABEL_LEFT, labelLeft}}};
  }

  // A square check box with its label designer-placed to its right.
  ControlSpec check(int *global, const char *name, const char *label, int top, int left, int size) const {
    return {global,
            name,
            CTRL_SQUARE_CHECK_BOX,
            label,
            top,
            left,
            {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
             {ATTR_DATA_TYPE, VAL_INTEGER},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_LABEL_FONT, "NIDialog"},
             {ATTR_LABEL_POINT_SIZE, 11},
             {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
             {ATTR_ON_COLOR, kWhite},
             {ATTR_OFF_COLOR, kWhite},
             {ATTR_DFLT_VALUE, 0},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, size},
             {ATTR_HEIGHT, size},
             {ATTR_LABEL_TOP, top - 1},
             {ATTR_LABEL_LEFT, left + size + 4}}};
  }

  // An integer ring (or ring slide) with its items, the default item chosen.
  ControlSpec ring(int *global, const char *name, int style, int top, int left, int width, std::vector<ListItem> items,
                   int index, int frameColour = kRingFrame) const {
    return {global,
            name,
            style,
            "",
            top,
            left,
            {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
             {ATTR_DATA_TYPE, VAL_INTEGER},
             {ATTR_FRAME_COLOR, frameColour},
             {ATTR_TEXT_BGCOLOR, kWhite},
             {ATTR_TEXT_COLOR, 0},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_FONT, "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, 10},
             {ATTR_DFLT_INDEX, index},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, width}},
            std::move(items)};
  }

  // A one-line entry for a description (text box or string), light yellow.
  ControlSpec description(int *global, const char *name, int style, int top, int left) const {
    return {global,
            name,
            style,
            "",
            top,
            left,
            {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
             {ATTR_FRAME_COLOR, kFace},
             {ATTR_TEXT_BGCOLOR, kYellow},
             {ATTR_TEXT_COLOR, 0},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_FONT, "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, 11},
             {ATTR_DFLT_VALUE, ""},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 451},
             {ATTR_HEIGHT, 21}}};
  }

  // A command button, white, 60 x 23.
  ControlSpec button(int *global, const char *name, const char *label, int top, int left) const {
    return {global,
            name,
            CTRL_SQUARE_COMMAND_BUTTON,
            label,
            top,
            left,
            {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_LABEL_FONT, "NIDialog"},
             {ATTR_LABEL_POINT_SIZE, 11},
             {ATTR_WIDTH, 60},
             {ATTR_HEIGHT, 23},
             {ATTR_CMD_BUTTON_COLOR, kWhite}}};
  }
};

inline ControlSpec frame(int *global, const char *name, int style, int top, int left, int height, int width) {
  return {global, name, style, "", top, left, {{ATTR_FRAME_COLOR, kFace}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

// A page's head: its design place, the notebook tab's callback and colour.
inline PanelSpec pageHead(const char *name, const char *title, int top, int left, int height, int width,
                          const FrameProfile &profile) {
  PanelSpec p = configPageFrame(name, top, left, height, width, true);
  p.profile = &profile;
  p.title = title;
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, When::Child}, {ATTR_TITLEBAR_VISIBLE, 1}});
  return p;
}

} // namespace qxm::kiv::pageshapes
