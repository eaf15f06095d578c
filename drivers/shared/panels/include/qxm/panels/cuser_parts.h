#pragma once
// What the Ostra and the Sorn user-rights popup CUSER describe alike: the bold texts of the
// rights' names and of the popup's headings.
#include "qxm/builder/spec.h"

namespace qxm::panels {

// A bold "NIDialog" text on the panel colour, sized to its text: 12 points, a heading 14. With
// fixedHeight the text is 17 high (a heading 19) before it is sized; without it keeps the
// frame's height.
builder::ControlSpec cuserText(const builder::CallbackRef &cm, int *global, const char *name, const char *caption,
                               int top, int left, bool callback, bool heading, bool fixedHeight);

} // namespace qxm::panels
