#pragma once
// The control shapes of the Kiv configuration popups and pages (login, rights, clock, Modbus,
// Ethernet, Modbus image, logic, displays), each written once: captions in the dialog font,
// value fields white while operable and in the panel colour while they only display, light
// green buttons, outline frames behind their rows.
#include "qxm/builder/spec.h"
#include "qxm/ui/constants.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qxm::kiv::popupctl {

inline constexpr int kFace = 0xECE9D8;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kButton = 0xCCFFCC;

enum class Look {
  Caption,   // 12 pt bold, with the callback (its help)
  Label,     // 12 pt bold, no callback (no help)
  Plain,     // 12 pt, with the callback
  Heading,   // 14 pt bold, with the callback
  Separator, // 14 pt bold, no callback
  Unit,      // 11 pt, no callback
  Row,       // 11 pt, with the callback (a row's text inside a box)
  RowLabel,  // 11 pt, no callback
  Owner,     // 11 pt italic, with the callback
};

// An outline frame (or, by style, a box) in the panel colour or the colour given.
builder::ControlSpec frame(int *global, const char *name, int top, int left, int width, int height,
                           int style = CTRL_FRAME_DECORATION, int colour = kFace);
// The same as an indicator (the logger pages' boxes and frames).
builder::ControlSpec decoration(int *global, const char *name, int style, int top, int left, int width, int height);
// A name or text made at run time, kept alive as long as the descriptions that point at it.
const char *keep(const std::string &text);
builder::ControlSpec text(const builder::CallbackRef &cm, int *global, const char *name, const char *caption, int top,
                          int left, Look look = Look::Caption);
builder::ControlSpec button(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                            int left, int width, int height);
struct Range {
  int type;
  double min, max, initial;
  int precision = 0;
};
builder::ControlSpec numeric(const builder::CallbackRef &cm, int *global, const char *name, int top, int left,
                             int width, const Range &range, bool operable);
builder::ControlSpec ring(const builder::CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                          std::vector<builder::ListItem> items, int index, bool operable, int type = VAL_INTEGER);
builder::ControlSpec check(const builder::CallbackRef &cm, int *global, const char *name, int top, int left);
// A one-line text entry (white, 11 pt) with an optional label at (labelTop, labelLeft).
builder::ControlSpec entry(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                           int left, int width, const char *value, int labelTop = 0, int labelLeft = 0);

// The control with the codes given set to these values (added where it has none).
builder::ControlSpec with(builder::ControlSpec c, std::initializer_list<builder::Op> ops);

// Every control in front of the frames, in creation order; the frames behind, in the order given.
void frontOfFrames(builder::PanelSpec &p, std::initializer_list<const char *> frames);
// The focus order: the listed controls in that order.
void focusOrder(builder::PanelSpec &p, std::initializer_list<const char *> names);

} // namespace qxm::kiv::popupctl
