#pragma once
// The control shapes of the Kiv slot pages (analog and digital I/O): captions, numerics, check
// boxes, rings, description entries and buttons in the pages' look, each page naming its own
// callback; outline frames and the page head.
#include "makers.h"
#include "qxm/builder/spec.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/constants.h"

#include <limits>
#include <vector>

namespace qxm::kiv::pageshapes {

using namespace builder;

using makers::kFace;
using makers::kWhite;
inline constexpr int kYellow = 0xFFFFCC;
inline constexpr int kRingFrame = 0xE0E0E0;
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// The look the slot pages share; each page names its own callback.
struct Page {
  CallbackRef cm;

  // A text message: headings 12 point bold, unit texts 14 point.
  ControlSpec text(int *global, const char *name, const char *value, int top, int left, int points, bool bold,
                   bool withCallback, int height) const {
    return makers::text(cm, global, name, value, top, left,
                        {.points = points, .bold = bold, .callback = makers::listed(withCallback), .height = height});
  }
  ControlSpec heading(int *global, const char *name, const char *value, int top, int left) const {
    return text(global, name, value, top, left, 12, true, true, 15);
  }

  // A numeric, 11 point, on white, its label placed at (labelTop, labelLeft); float unless
  // another data type is given (range and default then in that type).
  ControlSpec number(int *global, const char *name, const char *label, int top, int left, int width, Value min,
                     Value max, int precision, Value dflt, bool arrows, int labelTop, int labelLeft,
                     int dataType = VAL_FLOAT) const {
    return makers::numeric(cm, global, name, label, top, left, width,
                           {.type = dataType,
                            .min = min,
                            .max = max,
                            .step = dataType == VAL_FLOAT ? Value{1.0} : Value{1},
                            .initial = dflt,
                            .precision = precision,
                            .ground = kWhite,
                            .textColour = true,
                            .font = "NIDialog",
                            .label = {.font = "NIDialog"},
                            .labelGround = VAL_TRANSPARENT,
                            .checkRange = false,
                            .arrows = arrows,
                            .labelAt = std::pair{labelTop, labelLeft}});
  }

  // A square check box with its label designer-placed to its right.
  ControlSpec check(int *global, const char *name, const char *label, int top, int left, int size) const {
    return makers::check(cm, global, name, label, top, left,
                         {.size = size, .label = {.font = "NIDialog"}, .labelAt = std::pair{top - 1, left + size + 4}});
  }

  // An integer ring (or ring slide) with its items, the default item chosen.
  ControlSpec ring(int *global, const char *name, int style, int top, int left, int width, std::vector<ListItem> items,
                   int index, int frameColour = kRingFrame, int points = 10) const {
    return makers::ring(
        cm, global, name, top, left, width, std::move(items), index,
        {.style = style, .frame = frameColour, .textColour = true, .font = "NIDialog", .points = points});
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
    return makers::button(cm, global, name, label, top, left, 60, 23, {.points = 11, .colour = kWhite, .bold = false});
  }
};

inline ControlSpec frame(int *global, const char *name, int style, int top, int left, int height, int width) {
  return makers::frame(global, name, top, left, width, height, style);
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
