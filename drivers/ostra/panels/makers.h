#pragma once
// The control makers the Ostra panels share. A control is its style, name, caption, place and
// a Look: the settings it makes, each either left to the frame's default (not set), set to a
// value, or removed from the frame's defaults (Omit). The builder applies a control's settings
// in its kind's order, so a Look names them by what they are, not in a sequence.
#include <optional>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/ui/constants.h"

namespace qxm::ostra::makers {

using builder::CallbackRef;
using builder::ControlSpec;
using builder::ListItem;
using builder::Omit;
using builder::Op;
using builder::Value;

// The family's colours: the panels' face, white (a field's background), the transparent
// background and the grey-green of an empty label.
namespace colours {
inline constexpr int kFace = 0xECE9D8;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kField = kWhite;
inline constexpr int kTransparent = 0x1000000;
inline constexpr int kLabel = 0x99CCCC;
} // namespace colours
using namespace colours;

// A setting of a look: unset leaves the frame's default; Omit removes it.
using Field = std::optional<Value>;

// The value when on holds, else Omit.
inline Value when(bool on, Value v) { return on ? v : Value{Omit{}}; }

// Every setting a Look may hold, with its code (OP_DEFAULT: DefaultCtrl).
#define QXM_OSTRA_LOOK_FIELDS(X)              \
  X(visible, ATTR_VISIBLE)                    \
  X(dataType, ATTR_DATA_TYPE)                 \
  X(callback, ATTR_CALLBACK_FUNCTION_POINTER) \
  X(dimmed, ATTR_DIMMED)                      \
  X(mode, ATTR_CTRL_MODE)                     \
  X(labelColour, ATTR_LABEL_COLOR)            \
  X(labelFont, ATTR_LABEL_FONT)               \
  X(labelPointSize, ATTR_LABEL_POINT_SIZE)    \
  X(labelBold, ATTR_LABEL_BOLD)               \
  X(labelWidth, ATTR_LABEL_WIDTH)             \
  X(labelHeight, ATTR_LABEL_HEIGHT)           \
  X(labelBackground, ATTR_LABEL_BGCOLOR)      \
  X(textColour, ATTR_TEXT_COLOR)              \
  X(textFont, ATTR_TEXT_FONT)                 \
  X(textPointSize, ATTR_TEXT_POINT_SIZE)      \
  X(textBold, ATTR_TEXT_BOLD)                 \
  X(textBackground, ATTR_TEXT_BGCOLOR)        \
  X(maxValue, ATTR_MAX_VALUE)                 \
  X(minValue, ATTR_MIN_VALUE)                 \
  X(increment, ATTR_INCR_VALUE)               \
  X(precision, ATTR_PRECISION)                \
  X(value, ATTR_DFLT_VALUE)                   \
  X(arrows, ATTR_SHOW_INCDEC_ARROWS)          \
  X(makeDefault, builder::OP_DEFAULT)         \
  X(buttonColour, ATTR_CMD_BUTTON_COLOR)      \
  X(code881, ATTR_CMD_BUTTON_881)             \
  X(onColour, ATTR_ON_COLOR)                  \
  X(offColour, ATTR_OFF_COLOR)                \
  X(frameColour, ATTR_FRAME_COLOR)            \
  X(height, ATTR_HEIGHT)                      \
  X(width, ATTR_WIDTH)                        \
  X(sizeToText, ATTR_SIZE_TO_TEXT)            \
  X(justify, ATTR_TEXT_JUSTIFY)               \
  X(labelTop, ATTR_LABEL_TOP)                 \
  X(labelLeft, ATTR_LABEL_LEFT)               \
  X(labelVisible, ATTR_LABEL_VISIBLE)

struct Look {
#define QXM_OSTRA_LOOK_MEMBER(field, code) Field field;
  QXM_OSTRA_LOOK_FIELDS(QXM_OSTRA_LOOK_MEMBER)
#undef QXM_OSTRA_LOOK_MEMBER
  std::vector<Op> other; // settings no field names, as they stand
};

// base with every setting more holds (more's other settings after base's).
Look merged(Look base, const Look &more);

// The settings of a look as the builder's list.
std::vector<Op> ops(const Look &look);

ControlSpec control(int style, int *global, const char *name, const char *label, int top, int left, const Look &look,
                    std::vector<ListItem> items = {});
// The same with the settings as the builder's list.
ControlSpec control(int style, int *global, const char *name, const char *label, int top, int left,
                    std::vector<Op> settings, std::vector<ListItem> items = {});

// A box or frame decoration: the look's callback, frame colour and mode, then its size.
ControlSpec decoration(int style, int *global, const char *name, int top, int left, int width, int height,
                       Look look = {});

// The pages' usual command button: hot, bold 12-point dialog label, default value 0, light
// green, 25 high; more adds or replaces settings.
Look dialogButton(Value callback, const Look &more = {});

// A command button in the frame's label font unless more names one: hot, in its colour,
// height x width; more adds or replaces settings.
Look plainButton(Value callback, Value colour, Value height, Value width, const Look &more = {});

// The pages' usual check box: hot, integer, clear, white whether on or off, size x size; more
// adds or replaces settings.
Look checkBox(Value callback, const Look &more = {}, Value size = 13);

// The pages' usual whole-number field: hot, white on the face, from 0 in steps of 1 up to max
// (unset: the frame's), no decimals; more adds or replaces settings.
Look wholeNumber(Value callback, Value dataType, Field max, Value value, Value width, const Look &more = {});

// A value control on the face: hot on white, or only shown, on the face; a callback or data
// type unset leaves the frame's; more adds or replaces settings.
Look valueField(Field callback, Field dataType, bool hot, Value width, const Look &more = {});

// An empty label (width x height, its background colour, at top and left) beside the settings
// more makes.
Look labelled(Value background, Value top, Value left, const Look &more, Value width = 9, Value height = 15);

// A text shown only: indicator mode, transparent background; more adds or replaces settings.
Look shownText(Field callback, const Look &more = {});

// Builds a panel with the driver's callbacks: its handle, or the result of the first failing call.
int build(const builder::PanelSpec &panel, int parent);

// The designer's list of a quantity ring the page logic refills with the device's quantities:
// "not used", the given basic quantities, then the quality, analog and digital ones.
std::vector<ListItem> designerQuantities(const std::vector<ListItem> &basic);

} // namespace qxm::ostra::makers
