// The Sorn connection-label page CLABEL. Data for the builder engine; texts are Windows-1252.
#include "qxm/sorn/panels/clabel.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

#define QXM_SORN_CLABEL_DEFINE(n) int CLABEL_##n = 0;
QXM_SORN_CLABEL_CONTROLS(QXM_SORN_CLABEL_DEFINE)
#undef QXM_SORN_CLABEL_DEFINE

namespace qxm::sorn {

// A blank label with its rows, shown until the preview is drawn over it.
const char *const kLabelCanvasPicture = "\"12 12 3 1\"\n"
                                        "\"a c #FFFFFF\"\n"
                                        "\". c #808080\"\n"
                                        "\"x c #D8D8D8\"\n"
                                        "\"............\"\n"
                                        "\".aaaaaaaaaa.\"\n"
                                        "\".axxxxxxxaa.\"\n"
                                        "\".aaaaaaaaaa.\"\n"
                                        "\".axxxxxaaaa.\"\n"
                                        "\".axxxxxxaaa.\"\n"
                                        "\".axxxxaaaaa.\"\n"
                                        "\".aaaaaaaaaa.\"\n"
                                        "\"............\"\n"
                                        "\"aaaaaaaaaaaa\"\n"
                                        "\".........aaa\"\n"
                                        "\".........aaa\"\n";

namespace {

using namespace builder;

using makers::kFace;
constexpr int kButton = 0xCCFFCC;
const CallbackRef kCm{"cmCLABEL"};

// An offset in mm: no limits (the page keeps it at 5 mm or more), its unit right of the field.
ControlSpec offset(int *global, const char *name, int top) {
  return {global,
          name,
          CTRL_NUMERIC,
          "mm",
          top,
          402,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_DOUBLE},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_INCR_VALUE, 1.0},
           {ATTR_DFLT_VALUE, 5.0},
           {ATTR_WIDTH, 75},
           {ATTR_LABEL_TOP, top + 3},
           {ATTR_LABEL_LEFT, 402 + 75 + 4}}};
}

ControlSpec button(int *global, const char *name, const char *label, int left, int width) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          383,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_CMD_BUTTON_COLOR, kButton},
           {ATTR_HEIGHT, 23},
           {ATTR_WIDTH, width}}};
}

ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, bool heading) {
  ControlSpec c{global,
                name,
                CTRL_TEXT_MSG,
                text,
                top,
                left,
                {{ATTR_CTRL_MODE, VAL_INDICATOR},
                 {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                 {ATTR_HEIGHT, 15},
                 {ATTR_WIDTH, width},
                 {ATTR_SIZE_TO_TEXT, 1}}};
  if (heading)
    c.ops.insert(c.ops.begin() + 1, {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_BOLD, 1}});
  return c;
}

PanelSpec describe() {
  PanelSpec p{"CLABEL", &sornLabelFrame(), "Print Label", 50, 46, 418, 533, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CLABEL"},
            {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmLabelPanel"}},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child}};
  p.controls = {
      offset(&CLABEL_VERTOFFSET, "VERTOFFSET", 152),
      offset(&CLABEL_HOROFFSET, "HOROFFSET", 92),
      button(&CLABEL_PRINTGDI, "PRINTGDI", "drucken", 322, 87),
      button(&CLABEL_OK, "OK", "Schliessen", 108, 150),
      makers::plainFrame(&CLABEL_DECORATION, "DECORATION", CTRL_BOX_DECORATION, 10, 10, 324, 320),
      {&CLABEL_CANVAS,
       "CANVAS",
       CTRL_CANVAS,
       "",
       10,
       10,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_HEIGHT, 368},
        {ATTR_WIDTH, 373},
        {OP_PICTURE, kLabelCanvasPicture}}},
      {&CLABEL_SIZE,
       "SIZE",
       CTRL_NUMERIC_HSLIDE,
       "Schriftgr\xF6sse",
       212,
       401,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
        {ATTR_DATA_TYPE, VAL_DOUBLE},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_MAX_VALUE, 150.0},
        {ATTR_MIN_VALUE, 50.0},
        {ATTR_INCR_VALUE, 1.0},
        {ATTR_DFLT_VALUE, 100.0},
        {ATTR_HEIGHT, 14},
        {ATTR_WIDTH, 108},
        {ATTR_LABEL_TOP, 212 - 20},
        {ATTR_LABEL_LEFT, 401}}},
      makers::plainFrame(&CLABEL_DECORATION_2, "DECORATION_2", CTRL_FRAME_DECORATION, 50, 397, 125, 130),
      caption(&CLABEL_STRVERT, "STRVERT", "vertikal", 130, 403, 37, false),
      caption(&CLABEL_STRHOR, "STRHOR", "horizontal", 70, 403, 48, false),
      caption(&CLABEL_STROFFS, "STROFFS", "Offset", 31, 400, 37, true),
  };
  // Front to back: the texts over the offset frame, the canvas over its decoration.
  p.zOrder = {{"STROFFS", 0},  {"STRHOR", 1}, {"STRVERT", 2}, {"HOROFFSET", 3},    {"VERTOFFSET", 4}, {"SIZE", 5},
              {"PRINTGDI", 6}, {"OK", 7},     {"CANVAS", 8},  {"DECORATION_2", 9}, {"DECORATION", 10}};
  return p;
}

} // namespace

const PanelSpec &clabelPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::sorn

int BuildCLABEL(int parent) {
  return qxm::builder::buildPanel(qxm::sorn::clabelPanel(), parent, qxm::sorn::panelCallbacks());
}
