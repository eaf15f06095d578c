// The user-rights popup CUSER. Data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cuser.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/cuser_parts.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/panels/login_controls.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/ui.h"

// Describes a popup for a user's name, password and rights, then builds it and prepares the two
// login fields. describe() lists the controls in creation order and computes the stacking from
// that list, with fixed groups in front and at the back. BuildCUSER differs from the plain build
// functions of the other panels: after makers::build it uses the global control handles to mask
// the password and preset the name, which works only once the controls exist. Moving an entry in
// the control list can therefore change how controls overlap.
#define QXM_OSTRA_PANEL CUSER
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
// Shared by the head's frame, scroll bar and title colours and by the frames of the two entry
// fields.
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCUSER"};

// Top 382 is fixed, which puts both buttons inside DECORATION_4, the strip from 377 to 412.
ControlSpec button(int *global, const char *name, const char *label, int left, int width) {
  return panels::button(kCm, global, name, label, 382, left, width);
}

// Name and password: the label above the field at its left.
ControlSpec field(int *global, const char *name, const char *label, int top) {
  // The label's top is derived from the field's: USER at 147 has its label at 130, PASSWORD at 187
  // has it at 170. Moving a field moves its label with it.
  ControlSpec c = makers::control(CTRL_STRING, global, name, label, top, 415,
                                  {.callback = kCm,
                                   .mode = VAL_HOT,
                                   .labelFont = "NIMenu",
                                   .labelBold = 1,
                                   .labelBackground = kFace,
                                   .textFont = "NIMenu",
                                   .textPointSize = 12,
                                   .textBold = 1,
                                   .textBackground = 0xFFFFFF,
                                   .frameColour = kFrame,
                                   .width = 186,
                                   .labelTop = top - 17,
                                   .labelLeft = 415});
  // Added to the finished spec as its last attribute; it limits what can be typed to 255
  // characters.
  c.ops.push_back({ATTR_MAX_ENTRY_LENGTH, 255});
  return c;
}

// A caption with an empty label, its text as the value it shows and its designed size, then
// sized to its text.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, int width, int height,
                 bool callback = true, bool heading = false) {
  // Starts from the shared library's caption and adapts it. The adaptation relies on the result:
  // its attribute list must not be empty, and its last entry must be the one that has to run last.
  ControlSpec c = panels::cuserText(kCm, global, name, caption, top, left, callback, heading, true);
  c.label = "";
  // Overwrites a height that is already in the list. If there were none, nothing would be added
  // and the height argument would have no effect.
  for (Op &op : c.ops)
    if (op.code == ATTR_HEIGHT)
      op.value = height;
  // Inserting at end() - 1 keeps the final entry final: a list ending in A, S becomes A, value,
  // default, width, S. The text goes in before OP_DEFAULT, so that the default being applied is
  // already the caption.
  c.ops.insert(c.ops.end() - 1, {{ATTR_DFLT_VALUE, caption}, {builder::OP_DEFAULT, 1}, {ATTR_WIDTH, width}});
  return c;
}

// Created unchecked. On and off colour are both white, so the colour does not tell the state.
ControlSpec box(int *global, const char *name, int top, int left) {
  return makers::control(CTRL_CHECK_BOX, global, name, "", top, left,
                         {.callback = kCm,
                          .mode = VAL_HOT,
                          .value = 0,
                          .onColour = 0xFFFFFF,
                          .offColour = 0xFFFFFF,
                          .height = 15,
                          .width = 15});
}

// Takes height before width, while makers::decoration() wants width first, so the two are swapped
// in the call. The frame helper in CTFTPAR uses width first; arguments copied from there would
// turn the shape around.
ControlSpec decoration(int *global, const char *name, int style, int top, int left, int height, int width) {
  return makers::decoration(style, global, name, top, left, width, height, {.frameColour = kFace});
}

// Rights rows 0 to 10 lie 20 apart from 113; row 11 23 below row 10.
constexpr int row(int n) { return n < 11 ? 113 + 20 * n : 113 + 20 * 10 + 23; }

PanelSpec describe() {
  PanelSpec p{"CUSER", &configPopupFrame(), "Benutzerrechte", 265, 389, 415, 624, {}, {}, {}, {}};
  // Static because final618 keeps a pointer to it; an automatic variable would be gone once
  // describe() returns, leaving the pointer dangling.
  static const int scalingStays = -1;
  p.final618 = &scalingStays;
  // The three entries marked When::Child depend on that condition; the name, the background and
  // the hidden title bar are stated without one.
  p.head = {{ATTR_CONSTANT_NAME, "CUSER"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFrame, When::Child},
            {ATTR_TITLEBAR_VISIBLE, 0}};
  // Captions sit at row(n) - 1 because they are 17 high and the boxes 15, which puts both on one
  // centre line: in row 0 that is 112 + 8.5 and 113 + 7.5, both 120.5. Row 10 lies at 313 and row
  // 11 at 336. Box RIGHTn belongs to row n, and the captions in a row are tied to it by position
  // alone.
  p.controls = {
      button(&CUSER_SAVE, "SAVE", "Speichern", 412, 67),
      button(&CUSER_CLOSE, "CLOSE", "Schliessen", 517, 70),
      field(&CUSER_USER, "USER", "Benutzer", 147),
      decoration(&CUSER_DECORATION_4, "DECORATION_4", CTRL_BOX_DECORATION, 377, 7, 35, 615),
      decoration(&CUSER_DECORATION_3, "DECORATION_3", CTRL_BOX_DECORATION, 31, 6, 338, 615),
      field(&CUSER_PASSWORD, "PASSWORD", "Passwort", 187),
      text(&CUSER_STRALARMS, "STRALARMS", "Alarme", row(10) - 1, 185, 53, 17),
      text(&CUSER_STRACTIVE, "STRACTIVE", "aktiv", 47, 449, 37, 17, false),
      text(&CUSER_STRCONFIRM, "STRCONFIRM", "Quittierung", row(10) - 1, 55, 84, 17),
      text(&CUSER_STRSIMU, "STRSIMU", "Simulation", row(9) - 1, 55, 78, 17),
      text(&CUSER_STRANIN, "STRANIN", "Analogeing\xE4nge", row(8) - 1, 185, 120, 17),
      box(&CUSER_ACTIVE, "ACTIVE", 48, 418),
      text(&CUSER_STRTRIM, "STRTRIM", "Trimmung", row(8) - 1, 55, 73, 17),
      box(&CUSER_RIGHT11, "RIGHT11", row(11), 24),
      box(&CUSER_RIGHT10, "RIGHT10", row(10), 24),
      text(&CUSER_STRDISTURB, "STRDISTURB", "St\xF6rschreiber", row(7) - 1, 185, 101, 17),
      text(&CUSER_STRMANI4, "STRMANI4", "Manipulation", row(7) - 1, 55, 95, 17),
      box(&CUSER_RIGHT9, "RIGHT9", row(9), 24),
      text(&CUSER_STRLIST, "STRLIST", "Listen", row(6) - 1, 185, 47, 17),
      text(&CUSER_STRMANI3, "STRMANI3", "Manipulation", row(6) - 1, 55, 95, 17),
      text(&CUSER_STRLOGGER, "STRLOGGER", "Logger", row(5) - 1, 185, 54, 17),
      text(&CUSER_STRMANI2, "STRMANI2", "Manipulation", row(5) - 1, 55, 95, 17),
      box(&CUSER_RIGHT8, "RIGHT8", row(8), 24),
      text(&CUSER_STRMANI1, "STRMANI1", "Manipulation", row(4) - 1, 55, 95, 17),
      text(&CUSER_STRMETER, "STRMETER", "Z\xE4hler", row(4) - 1, 185, 49, 17),
      box(&CUSER_RIGHT7, "RIGHT7", row(7), 24),
      box(&CUSER_RIGHT6, "RIGHT6", row(6), 24),
      text(&CUSER_STRMINMAX, "STRMINMAX", "Min/Max Werte ", row(3) - 1, 185, 115, 17),
      text(&CUSER_STRRESET1, "STRRESET1",
           "R\xFC"
           "cksetzen",
           row(3) - 1, 55, 87, 17),
      box(&CUSER_RIGHT5, "RIGHT5", row(5), 24),
      text(&CUSER_STRLIMIT, "STRLIMIT", "Grenzwerte", row(2) - 1, 55, 87, 17),
      box(&CUSER_RIGHT4, "RIGHT4", row(4), 24),
      text(&CUSER_STRRTC, "STRRTC", "Echtzeituhr", row(1) - 1, 55, 85, 17),
      box(&CUSER_RIGHT3, "RIGHT3", row(3), 24),
      text(&CUSER_STRCONFIG, "STRCONFIG", "Konfiguration", row(0) - 1, 55, 100, 17),
      box(&CUSER_RIGHT2, "RIGHT2", row(2), 24),
      text(&CUSER_STRRIGHTS, "STRRIGHTS", "Rechte", 92, 25, 59, 19, true, true),
      box(&CUSER_RIGHT1, "RIGHT1", row(1), 24),
      box(&CUSER_RIGHT0, "RIGHT0", row(0), 24),
      decoration(&CUSER_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 69, 10, 292, 608),
      decoration(&CUSER_DECORATION_2, "DECORATION_2", CTRL_FRAME_DECORATION, 39, 10, 31, 608),
      text(&CUSER_STRPWD, "STRPWD", "Passwortschutz", 45, 24, 115, 19, true, true),
      text(&CUSER_STRDISPLAY, "STRDISPLAY", "Display-Mode", row(11) - 1, 55, 101, 17),
      makers::control(
          CTRL_RING, &CUSER_USERINDEX, "USERINDEX", "", 99, 418,
          makers::valueField(kCm, VAL_INTEGER, true, 175,
                             {.textFont = "NIDialog", .textPointSize = 12, .other = {{ATTR_DFLT_INDEX, 1}}}),
          {{"Operator", 1}, {"User", 3}}),
  };
  // Stacking from the front; the other boxes and texts in reverse creation order.
  const char *front[] = {"USERINDEX", "STRDISPLAY", "RIGHT11", "STRPWD", "DECORATION_2", "DECORATION"};
  // Must not share a name with front, or that control would get two ranks. The two box decorations
  // come last so that they lie behind the controls placed on them.
  const char *back[] = {"STRRIGHTS", "PASSWORD", "USER", "CLOSE", "SAVE", "DECORATION_3", "DECORATION_4"};
  // Runs on through all three loops, so the ranks have no gap: front takes 0 to 5, the 31 unlisted
  // controls 6 to 36 and back 37 to 43.
  int z = 0;
  for (const char *n : front)
    p.zOrder.push_back({n, z++});
  // Walks from the last created control to the first. RIGHT0 is the first one in neither list and
  // gets 6, RIGHT1 gets 7, and STRALARMS ends with 36. A new control is picked up here without
  // being listed.
  for (auto it = p.controls.rbegin(); it != p.controls.rend(); ++it) {
    // A std::string makes the comparisons below compare characters; two char pointers would
    // compare addresses.
    const std::string n = it->name;
    bool listed = false;
    for (const char *f : front)
      listed = listed || n == f;
    for (const char *b : back)
      listed = listed || n == b;
    // The entry is made from it->name, which belongs to the control, and not from n, which ends
    // with this pass of the loop.
    if (!listed)
      p.zOrder.push_back({it->name, z++});
  }
  for (const char *n : back)
    p.zOrder.push_back({n, z++});
  // Save, Close and the name first, then the other inputs in creation order.
  p.tabOrder = inOrder({"SAVE", "CLOSE", "USER", "PASSWORD", "ACTIVE", "RIGHT11", "RIGHT10", "RIGHT9", "RIGHT8",
                        "RIGHT7", "RIGHT6", "RIGHT5", "RIGHT4", "RIGHT3", "RIGHT2", "RIGHT1", "RIGHT0", "USERINDEX"});
  return p;
}

} // namespace

// Gives the description alone, without the mask and the preset name, which BuildCUSER adds on the
// live panel.
const PanelSpec &cuserPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

// The administrator's name is fetched on each build and not kept in the description, so a later
// build picks up the name valid then.
int BuildCUSER(int parent) {
  const int panel = qxm::ostra::makers::build(qxm::ostra::cuserPanel(), parent);
  // A result of 0 or below is no usable panel; the control calls are skipped and the value goes
  // back to the caller as it is.
  if (panel > 0) {
    // The password shows as mask characters; the name's placeholder is the administrator's name.
    SetCtrlAttribute(panel, CUSER_PASSWORD, ATTR_TEXT_MASKED, 1);
    // Setting the default value does not change what the field shows; the DefaultCtrl call after
    // it copies the default into the field, so the order matters.
    SetCtrlAttribute(panel, CUSER_USER, ATTR_DFLT_VALUE, qxm::ostra::securityAdminName());
    DefaultCtrl(panel, CUSER_USER);
  }
  return panel;
}
