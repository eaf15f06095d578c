// The user-rights page CUSER of the administrator: the password protection, the choice of
// user 1-3 with that user's name and a new password, and the eleven rights of the user, one
// row each. Builder data; texts are Windows-1252.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/access.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

#include "makers.h"

// Creates the control globals and describes the page as a PanelSpec that refers to them by
// address. describe() lists the fixed controls first, then the rights rows from a local table,
// then the user block on the right. The stacking and focus orders come last because the first is
// worked out from the finished control list. Both refer to controls by name, so a renamed control
// has to be renamed there too.
#define QXM_KIV_GLOBAL(n) int CUSER_##n = 0;
QXM_KIV_CUSER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;
using namespace makers;

const CallbackRef kCm{"cmCUSER"};

// One rights row: the box, the action and, where the row has one, the object.
struct Row {
  int *box;
  const char *boxName;
  int *left;
  const char *leftName;
  const char *leftText;
  // Null for a row without an object. The loop tests this pointer alone, so the two texts after it
  // are not read in that case.
  int *right;
  const char *rightName;
  const char *rightText;
};

PanelSpec describe() {
  PanelSpec p{"CUSER", &kivPopupFrame(), "Benutzerrechte", 159, 90, 415, 624, {}, {}, {}, {}};
  static const Centring centred = Centring::Both;
  p.centring = &centred;
  p.head = {{ATTR_CONSTANT_NAME, "CUSER"}, {ATTR_DIMMED, 0}, {ATTR_BACKCOLOR, kFace}};
  std::vector<ControlSpec> &c = p.controls;
  c = {button(kCm, &CUSER_SAVE, "SAVE", "Speichern", 378, 446, 67, 26),
       button(kCm, &CUSER_CLOSE, "CLOSE", "Schliessen", 378, 530, 70, 26),
       frame(&CUSER_DECORATION, "DECORATION", 62, 10, 604, 306),
       frame(&CUSER_DECORATION_2, "DECORATION_2", 10, 10, 604, 44),
       text(kCm, &CUSER_STRPWD, "STRPWD", "Passwortschutz", 23, 24),
       check(kCm, &CUSER_ACTIVE, "ACTIVE", 24, 220),
       text(kCm, &CUSER_STRACTIVE, "STRACTIVE", "aktiv", 23, 242, Look::Label),
       text(kCm, &CUSER_STRRIGHTS, "STRRIGHTS", "Rechte", 72, 24)};
  // The position in this table is the row number and so sets the row's height on the page.
  // Swapping two entries moves them on the page but leaves the focus order as it is.
  const Row rows[] = {
      {&CUSER_RIGHT0, "RIGHT0", &CUSER_STRCONFIG, "STRCONFIG", "Konfiguration", nullptr, nullptr, nullptr},
      {&CUSER_RIGHT1, "RIGHT1", &CUSER_STRRTC, "STRRTC", "Echtzeituhr", nullptr, nullptr, nullptr},
      {&CUSER_RIGHT2, "RIGHT2", &CUSER_STRLIMIT, "STRLIMIT", "Grenzwerte", nullptr, nullptr, nullptr},
      {&CUSER_RIGHT3, "RIGHT3", &CUSER_STRRESET1, "STRRESET1",
       "R\xFC"
       "cksetzen",
       &CUSER_STRMINMAX, "STRMINMAX", "Min/Max Werte"},
      {&CUSER_RIGHT4, "RIGHT4", &CUSER_STRMANI1, "STRMANI1", "Manipulation", &CUSER_STRMETER, "STRMETER", "Z\xE4hler"},
      {&CUSER_RIGHT5, "RIGHT5", &CUSER_STRMANI2, "STRMANI2", "Manipulation", &CUSER_STRLOGGER, "STRLOGGER", "Logger"},
      {&CUSER_RIGHT6, "RIGHT6", &CUSER_STRMANI3, "STRMANI3", "Manipulation", &CUSER_STRLIST, "STRLIST", "Listen"},
      {&CUSER_RIGHT7, "RIGHT7", &CUSER_STRMANI4, "STRMANI4", "Manipulation", &CUSER_STRDISTURB, "STRDISTURB",
       "St\xF6rschreiber"},
      {&CUSER_RIGHT8, "RIGHT8", &CUSER_STRTRIM, "STRTRIM", "Trimmung", &CUSER_STRANIN, "STRANIN", "Analogeing\xE4nge"},
      {&CUSER_RIGHT9, "RIGHT9", &CUSER_STRSIMU, "STRSIMU", "Simulation", nullptr, nullptr, nullptr},
      {&CUSER_RIGHT10, "RIGHT10", &CUSER_STRCONFIRM, "STRCONFIRM", "Quittierung", &CUSER_STRALARMS, "STRALARMS",
       "Alarme"},
  };
  // The bound is written out and has to match the number of table entries: a larger one would read
  // past the array, a smaller one would drop the last rows.
  for (int i = 0; i < 11; ++i) {
    const Row &r = rows[i];
    // Rows are 20 apart: row 0 lies at 100, row 4 at 180 and row 10 at 300, inside the frame that
    // ends at 62 + 306 = 368.
    const int top = 100 + 20 * i;
    c.push_back(check(kCm, r.box, r.boxName, top + 1, 24));
    c.push_back(text(kCm, r.left, r.leftName, r.leftText, top, 48, Look::Plain));
    if (r.right)
      c.push_back(text(kCm, r.right, r.rightName, r.rightText, top, 190, Look::Plain));
  }
  // "aktiv" and this caption have no callback: a click on them asks for no help.
  c.push_back(text(kCm, &CUSER_STRUSER, "STRUSER", "Benutzer", 100, 400, Look::Label));
  c.push_back(button(kCm, &CUSER_PREV, "PREV", "<<", 126, 400, 30, 23));
  // numeric() already lists these four attributes, so with() changes their values in place and
  // adds no second entry.
  c.push_back(with(numeric(kCm, &CUSER_USERINDEX, "USERINDEX", 127, 438, 30, {VAL_INTEGER, 1, 3, 1}, true),
                   {{ATTR_TEXT_BGCOLOR, kButton},
                    {ATTR_SHOW_INCDEC_ARROWS, 0},
                    {ATTR_TEXT_FONT, "NIDialog"},
                    {ATTR_TEXT_POINT_SIZE, 12}}));
  c.push_back(button(kCm, &CUSER_NEXT, "NEXT", ">>", 126, 480, 30, 23));
  c.push_back(entry(kCm, &CUSER_USER, "USER", "Benutzer", 190, 400, 186, "", 172, 400));
  c.push_back(entry(kCm, &CUSER_PASSWORD, "PASSWORD", "Passwort", 250, 400, 186, "", 232, 400));
  // Has to follow the last push_back, because a control added later would get no plane.
  frontOfFrames(p, {"DECORATION", "DECORATION_2"});
  // The place in this list is the tab position: USER is 0, RIGHT0 is 6 and CLOSE is 18.
  focusOrder(p, {"USER", "PASSWORD", "ACTIVE", "PREV", "USERINDEX", "NEXT", "RIGHT0", "RIGHT1", "RIGHT2", "RIGHT3",
                 "RIGHT4", "RIGHT5", "RIGHT6", "RIGHT7", "RIGHT8", "RIGHT9", "RIGHT10", "SAVE", "CLOSE"});
  return p;
}

} // namespace

QXM_KIV_PANEL(cuserPanel, BuildCUSER, describe)

} // namespace qxm::kiv
