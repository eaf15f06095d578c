#pragma once
// The controls the logic and I/O panels (VLOGIC, VDIGITAL, VANALOG) share, each in its place:
// date and time fields, the buttons, the reading lamp, the simulation switch, the slide, the
// timer, captions, frames and the trend colours.
#include "qxm/builder/spec.h"

namespace qxm::kiv::iocontrols {

// The control callback of a panel ("cmVLOGIC", ...), and none.
builder::Op callback(const char *name);
inline const builder::Op kNoCallback{ATTR_CALLBACK_FUNCTION_POINTER, builder::Omit{}};

builder::ControlSpec stamp(int *global, const char *name, const char *label, int top, int left, int width, int labelTop,
                           int labelLeft, const builder::Op &callback);
builder::ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width, bool dimmed,
                            const builder::Op &callback);
// The lamp lit while a reading runs (lit when built).
builder::ControlSpec readLamp(int *global, int top, int left);
// The simulation switch ("ON" / "OFF", red when on), its label to its left.
builder::ControlSpec simuSwitch(int *global, int top, int left, int width, int labelTop, int labelLeft,
                                const builder::Op &callback);
builder::ControlSpec slide(int *global, int top, int width, const builder::Op &callback);
builder::ControlSpec timer(int *global, const builder::Op &callback);
// A caption in the dialog font: bold 14 points, else 12.
builder::ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, bool bold,
                             const builder::Op &callback);
// A frame in the panel's colour of a decoration style.
builder::ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height);
// A trend colour the user may change.
builder::ControlSpec colour(int *global, const char *name, int top, int left, int value);
// A lamp of two states, on and off colours given, label hidden.
builder::ControlSpec lamp(int *global, const char *name, int style, int mode, int top, int left, int width, int height,
                          int onColour, int offColour, const builder::Op &callback);

} // namespace qxm::kiv::iocontrols
