// The control makers of the Kiv panels.
#include "makers.h"

#include "qxm/ui/constants.h"

#include <cstring>
#include <deque>

namespace qxm::kiv::makers {

using namespace builder;

// Turns a few arguments and a look structure into the ControlSpec of one control. The makers that
// take a look build the full operation list, and the shorter overloads fill in a look and pass it
// on. Operations are listed in a fixed order, with optional ones left out by add() or a test, and
// OP_DEFAULT comes after the default it applies. The functions at the end work on finished
// descriptions: with() changes operations, frontOfFrames() and focusOrder() set the orders of a
// whole panel.
ControlSpec frame(int *global, const char *name, int top, int left, int width, int height, int style, int colour) {
  return {global, name, style, "", top, left, {{ATTR_FRAME_COLOR, colour}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

// Like frame(), but always in the face colour and marked as an indicator, so it takes no input.
ControlSpec decoration(int *global, const char *name, int style, int top, int left, int width, int height) {
  return {global,
          name,
          style,
          "",
          top,
          left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

namespace {
// Lists the operation only if the condition holds. The value is evaluated by the caller in either
// case, so an optional that may be empty must be tested before the call and not passed through
// here.
void add(std::vector<Op> &ops, bool listed, int code, Value v) {
  if (listed)
    ops.push_back({code, std::move(v)});
}
// Has three outcomes: Absent lists nothing, On lists the value, and the remaining state lists the
// code with an Omit marker in place of a value. The entry is then still in the list, so with() can
// find it by its code.
void add(std::vector<Op> &ops, Opt opt, int code, Value v) {
  if (opt != Opt::Absent)
    ops.push_back({code, opt == Opt::On ? std::move(v) : Value{Omit{}}});
}
} // namespace

// The caption is set as the default value and applied by OP_DEFAULT; the label stays empty. A
// width or height of 0 means that no size is listed.
ControlSpec text(const CallbackRef &cm, int *global, const char *name, const char *caption, int top, int left,
                 const TextLook &look) {
  std::vector<Op> o;
  add(o, look.hidden, ATTR_VISIBLE, 0);
  add(o, look.callback, ATTR_CALLBACK_FUNCTION_POINTER, cm);
  o.insert(o.end(), {{ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT}, {ATTR_TEXT_COLOR, 0}});
  add(o, look.indicator, ATTR_CTRL_MODE, VAL_INDICATOR);
  o.insert(o.end(),
           {{ATTR_TEXT_FONT, look.font}, {ATTR_TEXT_POINT_SIZE, look.points}, {ATTR_TEXT_BOLD, look.bold ? 1 : 0}});
  add(o, look.italic, ATTR_TEXT_ITALIC, 1);
  o.insert(o.end(), {{ATTR_DFLT_VALUE, caption}, {OP_DEFAULT, 1}});
  add(o, look.sizeToText, ATTR_SIZE_TO_TEXT, 1);
  add(o, look.width != 0, ATTR_WIDTH, look.width);
  add(o, look.height != 0, ATTR_HEIGHT, look.height);
  return {global, name, CTRL_TEXT_MSG, "", top, left, std::move(o)};
}

// Unpacks a bit set into a look. The callback bit works the other way round from the rest: it is
// listed unless kNoCallback is set. For example, kApp | kHidden gives a hidden text in NIApp, not
// bold, with a callback.
TextLook listedLook(unsigned bits, int points, int height) {
  return {.font = (bits & kApp) ? "NIApp" : "NIDialog",
          .points = points,
          .bold = (bits & kBold) != 0,
          .callback = listed((bits & kNoCallback) == 0),
          .hidden = listed((bits & kHidden) != 0),
          .height = height};
}

// Both colours are the same, so the state is not told by colour. Without a label font the font,
// size and ground of the label are not listed, and the label position is a separate choice.
ControlSpec check(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                  const CheckLook &look) {
  std::vector<Op> o{{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_DATA_TYPE, VAL_INTEGER}};
  add(o, look.dimmed, ATTR_DIMMED, 1);
  o.push_back({ATTR_CTRL_MODE, look.operable ? VAL_HOT : VAL_INDICATOR});
  if (look.label.font)
    o.insert(o.end(), {{ATTR_LABEL_FONT, look.label.font},
                       {ATTR_LABEL_POINT_SIZE, look.label.points},
                       {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT}});
  o.insert(o.end(), {{ATTR_ON_COLOR, look.colour},
                     {ATTR_OFF_COLOR, look.colour},
                     {ATTR_DFLT_VALUE, look.value},
                     {OP_DEFAULT, 1},
                     {ATTR_WIDTH, look.size},
                     {ATTR_HEIGHT, look.size}});
  // An explicit test and not add(), because the optional may only be read when it is set.
  if (look.labelAt)
    o.insert(o.end(), {{ATTR_LABEL_TOP, look.labelAt->first}, {ATTR_LABEL_LEFT, look.labelAt->second}});
  return {global, name, look.style, label, top, left, std::move(o)};
}

// Index is the position of the starting item and not its value.
ControlSpec ring(const CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                 std::vector<ListItem> items, int index, const RingLook &look) {
  std::vector<Op> o;
  add(o, look.hidden, ATTR_VISIBLE, 0);
  o.insert(o.end(),
           {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_DATA_TYPE, look.type}, {ATTR_FRAME_COLOR, look.frame}});
  // An operable ring gets a white ground, one for display only the colour of the page. numeric()
  // uses the same rule.
  add(o, look.ground, ATTR_TEXT_BGCOLOR, look.operable ? kWhite : kFace);
  add(o, look.textColour, ATTR_TEXT_COLOR, 0);
  o.insert(o.end(), {{ATTR_CTRL_MODE, look.operable ? VAL_HOT : VAL_INDICATOR},
                     {ATTR_TEXT_FONT, look.font},
                     {ATTR_TEXT_POINT_SIZE, look.points}});
  add(o, look.plainWeight, ATTR_TEXT_BOLD, 0);
  o.insert(o.end(), {{ATTR_DFLT_INDEX, index}, {OP_DEFAULT, 1}});
  // A slide height other than 0 replaces the given width: the control is then 11 wide, and the
  // width argument has no effect.
  if (look.slideHeight)
    o.insert(o.end(), {{ATTR_WIDTH, 11}, {ATTR_HEIGHT, look.slideHeight}});
  else
    o.push_back({ATTR_WIDTH, width});
  return {global, name, look.style, "", top, left, std::move(o), std::move(items)};
}

// The data type is listed ahead of the limits, the step and the default, since those values are
// read in that type. The look can override the ground and the arrows; otherwise both follow from
// whether the box is operable.
ControlSpec numeric(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                    int width, const NumericLook &look) {
  std::vector<Op> o;
  add(o, look.hidden, ATTR_VISIBLE, 0);
  o.insert(o.end(), {{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_DATA_TYPE, look.type}});
  add(o, look.dimmed, ATTR_DIMMED, 1);
  o.insert(o.end(),
           {{ATTR_FRAME_COLOR, look.frame}, {ATTR_TEXT_BGCOLOR, look.ground.value_or(look.operable ? kWhite : kFace)}});
  add(o, look.textColour, ATTR_TEXT_COLOR, 0);
  o.insert(o.end(), {{ATTR_CTRL_MODE, look.operable ? VAL_HOT : VAL_INDICATOR},
                     {ATTR_TEXT_FONT, look.font},
                     {ATTR_TEXT_POINT_SIZE, look.points}});
  if (look.label.font)
    o.insert(o.end(), {{ATTR_LABEL_FONT, look.label.font}, {ATTR_LABEL_POINT_SIZE, look.label.points}});
  // Tested for being set and not for its value, so that black, which is 0, can be chosen as well.
  if (look.labelGround)
    o.push_back({ATTR_LABEL_BGCOLOR, *look.labelGround});
  o.insert(o.end(), {{ATTR_MAX_VALUE, look.max},
                     {ATTR_MIN_VALUE, look.min},
                     {ATTR_INCR_VALUE, look.step},
                     {ATTR_PRECISION, look.precision}});
  add(o, look.checkRange, ATTR_CHECK_RANGE, 1);
  // Without a choice in the look, an operable box has arrows and a display box has none.
  o.insert(o.end(), {{ATTR_SHOW_INCDEC_ARROWS, look.arrows.value_or(look.operable) ? 1 : 0},
                     {ATTR_DFLT_VALUE, look.initial},
                     {OP_DEFAULT, 1},
                     {ATTR_WIDTH, width}});
  if (look.labelAt)
    o.insert(o.end(), {{ATTR_LABEL_TOP, look.labelAt->first}, {ATTR_LABEL_LEFT, look.labelAt->second}});
  return {global, name, CTRL_NUMERIC, label, top, left, std::move(o)};
}

// Gives a finished control a label. The label text is replaced, but the operations are appended
// without looking for earlier ones, so it is meant for controls that have no label attributes yet.
void placeLabel(ControlSpec &c, const char *label, const LabelLook &look, int top, int left) {
  c.label = label;
  c.ops.insert(c.ops.end(), {{ATTR_LABEL_FONT, look.font}, {ATTR_LABEL_POINT_SIZE, look.points}});
  if (look.bold)
    c.ops.push_back({ATTR_LABEL_BOLD, 1});
  if (look.transparent)
    c.ops.push_back({ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT});
  c.ops.insert(c.ops.end(), {{ATTR_LABEL_TOP, top}, {ATTR_LABEL_LEFT, left}});
}

// Stores a copy of the text for the rest of the program and returns its characters. Each call adds
// an entry, even for a text already stored, so it suits descriptions that are made once and not
// calls that repeat.
const char *keep(const std::string &text) {
  // A deque never moves its strings, so the pointers handed out stay good.
  static std::deque<std::string> texts;
  texts.push_back(text);
  return texts.back().c_str();
}

// Translates a named look into single attributes. Heading and Separator have 14 points, Unit, Row,
// RowLabel and Owner 11, the rest 12. The looks missing from the callback list, such as Label and
// Separator, are made without one.
ControlSpec text(const CallbackRef &cm, int *global, const char *name, const char *caption, int top, int left,
                 Look look) {
  const bool big = look == Look::Heading || look == Look::Separator;
  const bool small = look == Look::Unit || look == Look::Row || look == Look::RowLabel || look == Look::Owner;
  return text(cm, global, name, caption, top, left,
              {.font = look == Look::Unit ? "NIDialogMetaFont" : "NIDialog",
               .points = big     ? 14
                         : small ? 11
                                 : 12,
               // Caption, Label, Heading and Separator are bold.
               .bold = look == Look::Caption || look == Look::Label || big,
               .italic = listed(look == Look::Owner),
               .callback = listed(look == Look::Caption || look == Look::Plain || look == Look::Heading ||
                                  look == Look::Row || look == Look::Owner)});
}

// The bold attribute is listed only if the look asks for it; the other attributes are always
// there.
ControlSpec button(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                   int width, int height, const ButtonLook &look) {
  std::vector<Op> o{{ATTR_CALLBACK_FUNCTION_POINTER, cm}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_FONT, "NIDialog"},
                    {ATTR_LABEL_POINT_SIZE, look.points}, {ATTR_WIDTH, width},       {ATTR_HEIGHT, height},
                    {ATTR_CMD_BUTTON_COLOR, look.colour}};
  add(o, look.bold, ATTR_LABEL_BOLD, 1);
  return {global, name, CTRL_SQUARE_COMMAND_BUTTON, label, top, left, std::move(o)};
}

ControlSpec button(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                   int width, int height) {
  return button(cm, global, name, label, top, left, width, height, ButtonLook{});
}

// The short form for boxes without a label: range and operability come from the arguments, all
// else from the defaults of NumericLook.
ControlSpec numeric(const CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                    const Range &range, bool operable) {
  return numeric(cm, global, name, "", top, left, width,
                 {.type = range.type,
                  .min = range.min,
                  .max = range.max,
                  .initial = range.initial,
                  .precision = range.precision,
                  .operable = operable});
}

// The short form takes only type and operability; the style and the colours stay at the defaults
// of RingLook.
ControlSpec ring(const CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                 std::vector<ListItem> items, int index, bool operable, int type) {
  return ring(cm, global, name, top, left, width, std::move(items), index, {.type = type, .operable = operable});
}

ControlSpec check(const CallbackRef &cm, int *global, const char *name, int top, int left) {
  return check(cm, global, name, "", top, left, CheckLook{});
}

// An editable text box of at most 255 characters that starts with value.
ControlSpec entry(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left, int width,
                  const char *value, int labelTop, int labelLeft) {
  ControlSpec c{global,
                name,
                CTRL_STRING,
                label,
                top,
                left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
                 {ATTR_FRAME_COLOR, kFace},
                 {ATTR_TEXT_BGCOLOR, kWhite},
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_TEXT_FONT, "NIDialog"},
                 {ATTR_TEXT_POINT_SIZE, 12},
                 {ATTR_LABEL_FONT, "NIDialog"},
                 {ATTR_LABEL_POINT_SIZE, 12},
                 {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
                 {ATTR_MAX_ENTRY_LENGTH, 255},
                 {ATTR_DFLT_VALUE, value},
                 {OP_DEFAULT, 1},
                 {ATTR_WIDTH, width}}};
  // With an empty label the two label positions are ignored and no placement is listed.
  if (*label)
    c.ops.insert(c.ops.end(), {{ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}, {ATTR_LABEL_BOLD, 1}});
  return c;
}

// Takes the description by value, so it can wrap a maker's result directly and return the changed
// copy. A code already in the list gets the new value at its old place, which keeps the order of
// the operations; a new code goes to the end, after OP_DEFAULT.
ControlSpec with(ControlSpec c, std::initializer_list<Op> ops) {
  for (const Op &o : ops) {
    bool set = false;
    // Runs through the whole list without stopping at the first match, so a code listed twice
    // cannot keep an old value further down.
    for (Op &have : c.ops)
      if (have.code == o.code) {
        have.value = o.value;
        set = true;
      }
    if (!set)
      c.ops.push_back(o);
  }
  return c;
}

// Numbers the planes from the front: first the other controls in creation order, then the frames,
// so that a frame does not cover what stands inside it. On CUSER the 41 other controls get planes
// 0 to 40 and the two frames 41 and 42.
void frontOfFrames(PanelSpec &p, std::initializer_list<const char *> frames) {
  int plane = 0;
  for (const ControlSpec &c : p.controls) {
    bool isFrame = false;
    for (const char *f : frames)
      isFrame = isFrame || std::strcmp(f, c.name) == 0;
    if (!isFrame)
      p.zOrder.push_back({c.name, plane++});
  }
  // Frames are added as given, without checking that the panel has them, so the names must be
  // spelt as in the control list.
  for (const char *f : frames)
    p.zOrder.push_back({f, plane++});
}

// Numbers the names from 0 in the order given. It appends and starts at 0 on each call, so it
// should be called once per panel with the complete list.
void focusOrder(PanelSpec &p, std::initializer_list<const char *> names) {
  int n = 0;
  for (const char *name : names)
    p.tabOrder.push_back({name, n++});
}

} // namespace qxm::kiv::makers
