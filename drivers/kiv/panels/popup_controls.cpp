// The control shapes of the Kiv configuration popups and communication pages.
#include "popup_controls.h"

#include "qxm/ui/constants.h"

#include <cstring>
#include <deque>

namespace qxm::kiv::popupctl {

using namespace builder;

ControlSpec frame(int *global, const char *name, int top, int left, int width, int height, int style, int colour) {
  return {global, name, style, "", top, left, {{ATTR_FRAME_COLOR, colour}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

ControlSpec decoration(int *global, const char *name, int style, int top, int left, int width, int height) {
  return {global,
          name,
          style,
          "",
          top,
          left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

const char *keep(const std::string &text) {
  // A deque never moves its strings, so the pointers handed out stay good.
  static std::deque<std::string> texts;
  texts.push_back(text);
  return texts.back().c_str();
}

ControlSpec text(const CallbackRef &cm, int *global, const char *name, const char *caption, int top, int left,
                 Look look) {
  const bool withCallback =
      look == Look::Caption || look == Look::Plain || look == Look::Heading || look == Look::Row || look == Look::Owner;
  const bool big = look == Look::Heading || look == Look::Separator;
  const bool small = look == Look::Unit || look == Look::Row || look == Look::RowLabel || look == Look::Owner;
  // Caption, Label, Heading and Separator are bold.
  const bool bold = look == Look::Caption || look == Look::Label || big;
  return {global,
          name,
          CTRL_TEXT_MSG,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, withCallback ? Value{cm} : Value{Omit{}}},
           {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_TEXT_COLOR, 0},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_FONT, look == Look::Unit ? "NIDialogMetaFont" : "NIDialog"},
           {ATTR_TEXT_POINT_SIZE, big     ? 14
                                  : small ? 11
                                          : 12},
           {ATTR_TEXT_BOLD, bold ? 1 : 0},
           {ATTR_TEXT_ITALIC, look == Look::Owner ? Value{1} : Value{Omit{}}},
           {ATTR_DFLT_VALUE, caption},
           {OP_DEFAULT, 1},
           {ATTR_SIZE_TO_TEXT, 1}}};
}

ControlSpec button(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                   int width, int height) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_WIDTH, width},
           {ATTR_HEIGHT, height},
           {ATTR_CMD_BUTTON_COLOR, kButton},
           {ATTR_LABEL_BOLD, 1}}};
}

ControlSpec numeric(const CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                    const Range &range, bool operable) {
  return {global,
          name,
          CTRL_NUMERIC,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_DATA_TYPE, range.type},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_TEXT_BGCOLOR, operable ? kWhite : kFace},
           {ATTR_CTRL_MODE, operable ? VAL_HOT : VAL_INDICATOR},
           {ATTR_TEXT_FONT, "NIDialogMetaFont"},
           {ATTR_TEXT_POINT_SIZE, 11},
           {ATTR_MAX_VALUE, range.max},
           {ATTR_MIN_VALUE, range.min},
           {ATTR_INCR_VALUE, 1},
           {ATTR_PRECISION, range.precision},
           {ATTR_CHECK_RANGE, 1},
           {ATTR_SHOW_INCDEC_ARROWS, operable ? 1 : 0},
           {ATTR_DFLT_VALUE, range.initial},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, width}}};
}

ControlSpec ring(const CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                 std::vector<ListItem> items, int index, bool operable, int type) {
  return {global,
          name,
          CTRL_RING,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_DATA_TYPE, type},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_TEXT_BGCOLOR, operable ? kWhite : kFace},
           {ATTR_CTRL_MODE, operable ? VAL_HOT : VAL_INDICATOR},
           {ATTR_TEXT_FONT, "NIDialogMetaFont"},
           {ATTR_TEXT_POINT_SIZE, 11},
           {ATTR_DFLT_INDEX, index},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, width}},
          std::move(items)};
}

ControlSpec check(const CallbackRef &cm, int *global, const char *name, int top, int left) {
  return {global,
          name,
          CTRL_SQUARE_CHECK_BOX,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_ON_COLOR, kWhite},
           {ATTR_OFF_COLOR, kWhite},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 15},
           {ATTR_HEIGHT, 15}}};
}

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
  if (*label)
    c.ops.insert(c.ops.end(), {{ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}, {ATTR_LABEL_BOLD, 1}});
  return c;
}

ControlSpec with(ControlSpec c, std::initializer_list<Op> ops) {
  for (const Op &o : ops) {
    bool set = false;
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

void frontOfFrames(PanelSpec &p, std::initializer_list<const char *> frames) {
  int plane = 0;
  for (const ControlSpec &c : p.controls) {
    bool isFrame = false;
    for (const char *f : frames)
      isFrame = isFrame || std::strcmp(f, c.name) == 0;
    if (!isFrame)
      p.zOrder.push_back({c.name, plane++});
  }
  for (const char *f : frames)
    p.zOrder.push_back({f, plane++});
}

void focusOrder(PanelSpec &p, std::initializer_list<const char *> names) {
  int n = 0;
  for (const char *name : names)
    p.tabOrder.push_back({name, n++});
}

} // namespace qxm::kiv::popupctl
