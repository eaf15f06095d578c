// The Sorn user-rights popup CUSER. Data for the builder engine; texts are Windows-1252. The
// name and password fields start empty: the driver fills them before every showing.
#include "qxm/sorn/panels/cuser.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/cuser_parts.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/panels/login_controls.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

#define QXM_SORN_CUSER_DEFINE(n) int CUSER_##n = 0;
QXM_SORN_CUSER_CONTROLS(QXM_SORN_CUSER_DEFINE)
#undef QXM_SORN_CUSER_DEFINE

namespace qxm::sorn {
namespace {

using namespace builder;

using makers::kFace;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCUSER"};

ControlSpec button(int *global, const char *name, const char *label, int left, int width) {
  return panels::button(kCm, global, name, label, 312, left, width);
}

// Name and password: the label above the field at its left. The fields, texts and boxes below
// carry the label sizes of Sorn's popup, which Ostra's does not set: each family keeps its own.
ControlSpec field(int *global, const char *name, const char *label, int top, int labelWidth) {
  return {global,
          name,
          CTRL_STRING,
          label,
          top,
          410,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_MAX_ENTRY_LENGTH, 255},
           {ATTR_TEXT_FONT, "NIMenu"},
           {ATTR_TEXT_BOLD, 1},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_FRAME_COLOR, kFrame},
           {ATTR_LABEL_FONT, "NIMenu"},
           {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_LABEL_BGCOLOR, kFace},
           {ATTR_DFLT_VALUE, ""},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 186},
           {ATTR_LABEL_TOP, top - 17},
           {ATTR_LABEL_LEFT, 410},
           {ATTR_LABEL_WIDTH, labelWidth},
           {ATTR_LABEL_HEIGHT, 15}}};
}

ControlSpec text(int *global, const char *name, const char *caption, int top, int left, bool callback = true,
                 bool heading = false) {
  return panels::cuserText(kCm, global, name, caption, top, left, callback, heading, false);
}

// A check box with its empty label one pixel above it and 16 right of its left edge.
ControlSpec box(int *global, const char *name, int top, int left) {
  return {global,
          name,
          CTRL_CHECK_BOX,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_TEXT_FONT, "NIDialog"},
           {ATTR_ON_COLOR, 0xFFFFFF},
           {ATTR_OFF_COLOR, 0xFFFFFF},
           {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_DFLT_VALUE, 0},
           {ATTR_HEIGHT, 15},
           {ATTR_WIDTH, 15},
           {ATTR_LABEL_TOP, top - 1},
           {ATTR_LABEL_LEFT, left + 16},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15}}};
}

ControlSpec decoration(int *global, const char *name, int top, int left, int height, int width) {
  return makers::plainFrame(global, name, CTRL_FRAME_DECORATION, top, left, width, height);
}

PanelSpec describe() {
  PanelSpec p{"CUSER", &sornPopupFrame(), "Benutzerrechte", 265, 389, 362, 624, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CUSER"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFrame, When::Child}};
  p.controls = {
      // 84 wide, not the designer's 67: the button takes word 21, whose German text needs 79.
      button(&CUSER_SAVE, "SAVE", "Speichern", 412, 84),
      button(&CUSER_CLOSE, "CLOSE", "Schliessen", 517, 70),
      field(&CUSER_USER, "USER", "Benutzer", 147, 54),
      field(&CUSER_PASSWORD, "PASSWORD", "Passwort", 187, 55),
      text(&CUSER_STRALARMS, "STRALARMS", "Alarme", 212, 180),
      text(&CUSER_STRACTIVE, "STRACTIVE", "aktiv", 47, 444, false),
      text(&CUSER_STRCONFIRM, "STRCONFIRM", "Quittierung", 212, 50),
      text(&CUSER_STRSIMU, "STRSIMU", "Simulation", 192, 50),
      text(&CUSER_STRANIN, "STRANIN", "Analogeing\xE4nge", 172, 180),
      box(&CUSER_ACTIVE, "ACTIVE", 48, 413),
      text(&CUSER_STRTRIM, "STRTRIM", "Trimmung", 172, 50),
      box(&CUSER_RIGHT6, "RIGHT6", 236, 19),
      box(&CUSER_RIGHT5, "RIGHT5", 213, 19),
      box(&CUSER_RIGHT4, "RIGHT4", 193, 19),
      box(&CUSER_RIGHT3, "RIGHT3", 173, 19),
      text(&CUSER_STRMANI1, "STRMANI1", "Manipulation", 152, 50),
      text(&CUSER_STRMETER, "STRMETER", "Z\xE4hler", 152, 180),
      text(&CUSER_STRLIMIT, "STRLIMIT", "Grenzwerte", 132, 50),
      box(&CUSER_RIGHT2, "RIGHT2", 153, 19),
      text(&CUSER_STRCONFIG, "STRCONFIG", "Konfiguration", 112, 50),
      box(&CUSER_RIGHT1, "RIGHT1", 133, 19),
      text(&CUSER_STRRIGHTS, "STRRIGHTS", "Rechte", 92, 20, true, true),
      box(&CUSER_RIGHT0, "RIGHT0", 113, 19),
      decoration(&CUSER_DECORATION, "DECORATION", 69, 3, 225, 610),
      decoration(&CUSER_DECORATION_2, "DECORATION_2", 39, 5, 31, 608),
      text(&CUSER_STRPWD, "STRPWD", "Passwortschutz", 45, 19, true, true),
      text(&CUSER_STRDISPLAY, "STRDISPLAY", "Display-Mode", 235, 50),
      {&CUSER_USERINDEX,
       "USERINDEX",
       CTRL_RING,
       "",
       99,
       413,
       {{ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_DFLT_INDEX, 1},
        {ATTR_TEXT_FONT, "NIDialog"},
        {ATTR_LABEL_FONT, "NIDialog"},
        {ATTR_LABEL_POINT_SIZE, 12},
        {ATTR_LABEL_BGCOLOR, kFace},
        {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
        {ATTR_FRAME_COLOR, kFace},
        {ATTR_WIDTH, 175},
        {ATTR_LABEL_TOP, 78},
        {ATTR_LABEL_LEFT, 462},
        {ATTR_LABEL_WIDTH, 9},
        {ATTR_LABEL_HEIGHT, 15}},
       {{"Operator", 1}, {"User", 3}}},
  };
  int t = 0;
  for (const char *n : {"USERINDEX", "STRDISPLAY", "RIGHT6",    "STRPWD",    "DECORATION_2", "DECORATION", "STRACTIVE",
                        "ACTIVE",    "STRMANI1",   "STRMETER",  "STRALARMS", "STRANIN",      "STRCONFIRM", "RIGHT5",
                        "STRSIMU",   "RIGHT4",     "STRTRIM",   "RIGHT3",    "RIGHT2",       "STRLIMIT",   "RIGHT1",
                        "STRCONFIG", "RIGHT0",     "STRRIGHTS", "USER",      "PASSWORD",     "CLOSE",      "SAVE"})
    p.tabOrder.push_back({n, t++});
  p.zOrder = {{"SAVE", 0}, {"CLOSE", 1}, {"USER", 2}, {"PASSWORD", 3}};
  return p;
}

} // namespace

const PanelSpec &cuserPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::sorn

int BuildCUSER(int parent) {
  const int panel = qxm::builder::buildPanel(qxm::sorn::cuserPanel(), parent, qxm::sorn::panelCallbacks());
  // One mask character per character: the value stays the text itself.
  if (panel > 0)
    SetCtrlAttribute(panel, CUSER_PASSWORD, ATTR_TEXT_MASKED, 1);
  return panel;
}
