// The texts of the Ostra and Sorn user-rights popups. Texts are Windows-1252.
#include "qxm/panels/cuser_parts.h"

#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

ControlSpec cuserText(const CallbackRef &cm, int *global, const char *name, const char *caption, int top, int left,
                      bool callback, bool heading, bool fixedHeight) {
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, callback ? Value{cm} : Value{Omit{}}},
                         {ATTR_CTRL_MODE, VAL_INDICATOR},
                         {ATTR_TEXT_FONT, "NIDialog"},
                         {ATTR_TEXT_POINT_SIZE, heading ? 14 : 12},
                         {ATTR_TEXT_BOLD, 1},
                         {ATTR_TEXT_BGCOLOR, 0xECE9D8}};
  if (fixedHeight)
    ops.push_back({ATTR_HEIGHT, heading ? 19 : 17});
  ops.push_back({ATTR_SIZE_TO_TEXT, 1});
  return {global, name, CTRL_TEXT_MSG, caption, top, left, std::move(ops)};
}

} // namespace qxm::panels
