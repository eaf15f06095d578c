#pragma once
// The buttons and fields of the login popups (CPW, CEDITPW) as the builder data describes
// them.
#include "qxm/builder/spec.h"

namespace qxm::panels {

// A command button 65 x 26 in "NIMenu" bold on 0xCCFFCC.
builder::ControlSpec button(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                            int left);

// A string box with its label left of it; the password boxes show their value bold.
struct Field {
  const builder::CallbackRef &cm;
  int top, left, labelLeft, frame;
  bool boldLabel, boldValue;
  const char *value;
};
builder::ControlSpec field(int *global, const char *name, const char *label, const Field &f);

} // namespace qxm::panels
