// The Kiv notebook frame CCONF: three buttons, the canvas the notebook turns into its tab
// control, and the hidden record reference. Reviewed data for the builder engine.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

// Describes the notebook's outer frame as one PanelSpec: a row of three buttons at the bottom, a
// large canvas above them and a hidden number field. The buttons report to cmCCONF, while the
// panel itself has a callback of its own, cmKonfigCallb. Canvas and number field carry no callback
// and start invisible.
#define QXM_KIV_GLOBAL(n) int CCONF_##n = 0;
QXM_KIV_CCONF_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;

// The picture below repeats this colour as text in its entry for the letter a, so change both
// together. Its header also has to match its body: 16 characters in each row, 12 rows, 4 colours
// and 1 character per pixel.
constexpr int kFace = 0xECE9D8;

// The canvas picture: a row of four module slots under a device front, on the face colour
// (drawn over the whole canvas, it is only seen before the notebook covers it).
constexpr const char *kCanvasPicture = "\"16 12 4 1\"\n"
                                       "\"a c #ECE9D8\"\n"
                                       "\". c #404040\"\n"
                                       "\"x c #D8D4C0\"\n"
                                       "\"o c #00A000\"\n"
                                       "\"aaaaaaaaaaaaaaaa\"\n"
                                       "\"a..............a\"\n"
                                       "\"a.xxxxxxxxxxxx.a\"\n"
                                       "\"a.x.oooooooo.x.a\"\n"
                                       "\"a.x.oooooooo.x.a\"\n"
                                       "\"a.xxxxxxxxxxxx.a\"\n"
                                       "\"a..............a\"\n"
                                       "\"a.xx.xx.xx.xx..a\"\n"
                                       "\"a.xx.xx.xx.xx..a\"\n"
                                       "\"a..............a\"\n"
                                       "\"aaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaa\"\n";

// Top and height are fixed, which keeps the buttons in one row ending at 587 + 20 = 607 in a panel
// 610 high. Callers choose only left edge and width: SAVE ends at 137 + 326 = 463, and NEXT at 487
// leaves a gap of 24, the same as between NEXT and OK.
ControlSpec button(int *global, const char *name, const char *label, int left, int width) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          587,
          left,
          {{ATTR_CONSTANT_NAME, name},
           {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCCONF"}},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, 14},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},
           {ATTR_HEIGHT, 20},
           {ATTR_WIDTH, width}}};
}

PanelSpec describe() {
  // The PanelSpec keeps only a pointer to this value, so it has to be static. An ordinary local
  // would be gone once describe() returns, and the pointer would dangle.
  static const Centring leftOnly = Centring::LeftOnly;
  PanelSpec p{"CCONF", &kivConfigFrame(), "Konfiguration", 50, 50, 610, 805, {}, {}, {}, {}};
  p.centring = &leftOnly;
  p.head = {
      {ATTR_CONSTANT_NAME, "CCONF"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmKonfigCallb"}},
      {ATTR_DIMMED, 0},
      {ATTR_BACKCOLOR, kFace},
      {ATTR_FRAME_COLOR, kFace},
      {ATTR_TITLE_BACKCOLOR, kFace},
      {ATTR_TITLE_FONT, "VAL_DIALOG_META_FONT"},
      {ATTR_TITLE_POINT_SIZE, 11},
      {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
      {ATTR_MIN_WIDTH_FOR_SCALING, 0},
  };
  // The canvas ends at 5 + 540 = 545, well above the button row at 587. CALLB holds an unsigned
  // integer; it lies in the button row, left of SAVE, but is not shown.
  p.controls = {
      button(&CCONF_NEXT, "NEXT", "weiter", 487, 130),
      button(&CCONF_SAVE, "SAVE", "speichern", 137, 326),
      button(&CCONF_OK, "OK", "schliessen", 641, 130),
      {&CCONF_CANVAS,
       "CANVAS",
       CTRL_CANVAS,
       "",
       5,
       5,
       {{ATTR_CONSTANT_NAME, "CANVAS"},
        {ATTR_VISIBLE, 0},
        {ATTR_LABEL_FONT, "NIDialogMetaFont"},
        {ATTR_LABEL_POINT_SIZE, 11},
        {ATTR_HEIGHT, 540},
        {ATTR_WIDTH, 789},
        {OP_PICTURE, kCanvasPicture}}},
      {&CCONF_CALLB,
       "CALLB",
       CTRL_NUMERIC,
       "Callback Data",
       588,
       15,
       {{ATTR_CONSTANT_NAME, "CALLB"},
        {ATTR_VISIBLE, 0},
        {ATTR_DATA_TYPE, VAL_UNSIGNED_INTEGER},
        {ATTR_LABEL_FONT, "NIDialogMetaFont"},
        {ATTR_LABEL_POINT_SIZE, 11},
        {ATTR_TEXT_FONT, "NIDialogMetaFont"},
        {ATTR_TEXT_POINT_SIZE, 11},
        {ATTR_WIDTH, 23}}},
  };
  // Each control has its own position from 0 to 4, the hidden ones too. A new control needs a free
  // number here.
  p.tabOrder = {{"NEXT", 0}, {"SAVE", 1}, {"OK", 2}, {"CANVAS", 3}, {"CALLB", 4}};
  return p;
}

} // namespace

QXM_KIV_PANEL(cconfPanel, BuildCCONF, describe)

} // namespace qxm::kiv
