#pragma once
// The buttons and fields of the login popups (CPW, CEDITPW) as the builder data describes
// them.
#include "qxm/builder/spec.h"

namespace qxm::panels {

// A command button 26 high (70 wide unless told) in "NIMenu" bold on 0xCCFFCC: the login
// popups' OK and Cancel, the user-rights popups' Save and Close.
builder::ControlSpec button(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                            int left, int width = 70);

// A string box with its label left of it; the password boxes show their value bold.
struct Field {
  const builder::CallbackRef &cm;
  int top, left, labelLeft, frame;
  bool boldLabel, boldValue;
  const char *value;
  int maxLength = -1; // characters the box takes; -1: no bound set
};
builder::ControlSpec field(int *global, const char *name, const char *label, const Field &f);

} // namespace qxm::panels
