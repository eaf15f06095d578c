// The empty-slot page CEMPTY: an I/O slot without a module says only that it is not used.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

// Describes a page with one fixed text and no control that takes input; the one id global belongs
// to that text.
int CEMPTY_STREMPTY = 0;

namespace qxm::kiv {
namespace {

using namespace builder;

// The title names a single slot and is not derived from a slot number.
PanelSpec describe() {
  PanelSpec p{"CEMPTY", &kivConfigFrame(), "I/O 3", 88, 226, 509, 770, {}, {}, {}, {}};
  p.head = {
      {ATTR_CONSTANT_NAME, "CEMPTY"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmEasyTabCallb"}},
      {ATTR_DIMMED, 0},
      {ATTR_BACKCOLOR, 0xECE9D8},
      {ATTR_FRAME_COLOR, 0xECE9D8},
      {ATTR_TITLE_BACKCOLOR, 0xECE9D8},
      {ATTR_TITLE_FONT, "VAL_DIALOG_META_FONT"},
      {ATTR_TITLE_POINT_SIZE, 11},
      {ATTR_MIN_HEIGHT_FOR_SCALING, 100},
      {ATTR_MIN_WIDTH_FOR_SCALING, 100},
  };
  // The German text is only the default value, so it can be replaced through the id global once
  // the panel exists. The control has no callback. With a single control no stacking order is
  // needed, and the list for it stays empty.
  p.controls = {{&CEMPTY_STREMPTY,
                 "STREMPTY",
                 CTRL_TEXT_MSG,
                 "",
                 237,
                 337,
                 {{ATTR_CONSTANT_NAME, "STREMPTY"},
                  {ATTR_TEXT_COLOR, 0x000000},
                  {ATTR_TEXT_FONT, "NIDialog"},
                  {ATTR_TEXT_POINT_SIZE, 20},
                  {ATTR_TEXT_BOLD, 1},
                  {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                  {ATTR_DFLT_VALUE, "nicht verwendet"},
                  {OP_DEFAULT, 1},
                  {ATTR_HEIGHT, 27},
                  {ATTR_WIDTH, 154}}}};
  return p;
}

} // namespace

QXM_KIV_PANEL(cemptyPanel, BuildCEMPTY, describe)

} // namespace qxm::kiv
