#pragma once
// The text messages, command buttons and decorations the shared panels are made of. A look names every
// attribute such a control may carry, in one fixed order; an attribute a look leaves out is not
// in the control's list (so the kind's default applies), one set to Omit is listed but not set
// (so it holds the default back).
#include "qxm/builder/spec.h"

#include <optional>

namespace qxm::panels {

using Attr = std::optional<builder::Value>;

struct TextLook {
  Attr callback, emptyText, visible, mode, font, points, bold, background, value, makeDefault, height, width,
      sizeToText, labelVisible, justify;
};

// A text message; label is the control's label text (mostly empty).
builder::ControlSpec textMessage(int *global, const char *name, const char *label, int top, int left,
                                 const TextLook &look);

// A bold "NIDialog" text of the point size, its height where given.
builder::ControlSpec boldText(int *global, const char *name, const char *value, int top, int left, int points,
                              Attr height, int width, const builder::Value &callback);

struct ButtonLook {
  Attr callback, emptyText, mode, visible, font, points, bold, value, makeDefault, colour, height, width;
};

builder::ControlSpec commandButton(int *global, const char *name, const char *label, int top, int left,
                                   const ButtonLook &look);

struct DecorationLook {
  Attr callback, colour, emptyText, mode, height, width;
};

// A decoration of the style (a box, a frame, ...).
builder::ControlSpec decoration(int *global, const char *name, int style, int top, int left,
                                const DecorationLook &look);

} // namespace qxm::panels
