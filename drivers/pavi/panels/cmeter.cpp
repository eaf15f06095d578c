// The meter page CMETER (527 x 782): the meter group (source, mode, decimals in the
// seven-segment look; the unit row prefix, source unit, time base; the rollover time) above
// the pulse-output group, which the box CMETER_DECSSR covers on a device without SSR relay.
// Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/cmeter_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>

#include <cmath>
#include <string>

// These ints must be defined ahead of the spec, which takes their addresses. They stand outside
// the namespace, so the names are global and have to be unique in the whole program.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CMETER_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;
using kit::kFace;

// The string is cmMETER, without the page's leading C, so it can't be formed from the panel name
// as on the other pages.
const CallbackRef kCm{"cmMETER"};

// Every text on this page has the callback and an explicit width. The width leaves room for other
// contents: STRDURVALUE starts as "4.7" but is 300 pixels wide.
ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width, bool bold = false) {
  return kit::text(g, name, t, top, left, width, &kCm, bold);
}
// Takes width before height, the reverse of kit::frame. DECORATION_9 is thus 744 wide and 243
// high, while DECORATION with its 50 and 212 is 50 high and 212 wide.
ControlSpec filled(int *g, const char *name, int top, int left, int width, int height) {
  return kit::filled(g, name, top, left, width, height, kCm);
}
ControlSpec ring(int *g, const char *name, int top, int left, int width, int dataType, std::vector<ListItem> items) {
  return kit::ring(g, name, top, left, width, dataType, VAL_HOT, std::move(items), kCm);
}
// An unsigned 16-bit field, so the limits 0 and 65535 are the whole range of its data type. The
// label must not be null, because its first character is read to choose between the two layouts.
ControlSpec number(int *g, const char *name, int top, int left, double value, const char *label) {
  ControlSpec c{g, name, CTRL_NUMERIC, label, top, left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER},
                 {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_MIN_VALUE, 0},
                 {ATTR_MAX_VALUE, 65535}, {ATTR_DFLT_VALUE, value}, {OP_DEFAULT, 1}, {ATTR_WIDTH, 75}}};
  // The field is 75 wide and the unit starts 81 pixels from its left edge, which leaves a gap of
  // 6. For LEN at 256 the "ms" begins at 337.
  if (*label) // the unit right of the field
    return kit::labelBeside(std::move(c), left + 81, top);
  // An empty text alone doesn't switch the label off, so it is hidden explicitly. PULSE takes this
  // way.
  c.ops.push_back({ATTR_LABEL_VISIBLE, 0});
  return c;
}
// A 22 x 22 pulse: a square wave.
const std::string &pulsePicture() {
  // Kept in a static because the spec stores the bare character pointer of this string; a
  // temporary would leave it dangling.
  static const std::string s = kit::picture(22, 22, [](double x, double y) {
    // From x 7 to 15 the horizontal stroke runs at y 17, elsewhere at y 5, each a little under two
    // units thick.
    const bool high = x >= 7 && x <= 15;
    const bool level = high ? std::abs(y - 17) < 1 : std::abs(y - 5) < 1;
    // The vertical strokes reach from 4 to 18, one unit past both levels, so that the corners
    // close. The point (7.5, 10) is no level, being 7 away from 17, but lies 0.5 from the edge at
    // 7 and is inked.
    const bool edge = (std::abs(x - 7) < 1 || std::abs(x - 15) < 1) && y >= 4 && y <= 18;
    return level || edge;
  });
  return s;
}

} // namespace

// Ring values are what the device side of the program sees, not the text shown. In EXPONENT they
// are powers of ten ("k" is 3, "m" is -3) and in LED the negative number of decimals ("33.33" is
// -2), which is why these two have signed data types. TIME and SCALE use codes such as 16, 32 and
// 512 that must not be replaced by list positions.
const PanelSpec &cmeterPageSpec() {
  // The list after the controls gives every control by name its place in the stack, 0 in front and
  // 30 at the back. DECSSR is created before the pulse controls but has place 1, in front of their
  // 5 to 16, and so can cover them; the three background boxes take 28 to 30. A control that is
  // added or renamed needs its entry there, and the numbers must stay without gaps or duplicates.
  static const PanelSpec s{
      "CMETER", &paviConfigFrame(), "", 4, 15, 527, 782,
      {{ATTR_BACKCOLOR, kFace}},
      {
          filled(&CMETER_DECORATION_8, "DECORATION_8", 0, 0, 765, 501),
          filled(&CMETER_DECORATION_9, "DECORATION_9", 12, 12, 744, 243),
          text(&CMETER_STRMETER, "STRMETER", "Z\xE4hler", 26, 23, 300, true),
          text(&CMETER_STRSOURCE, "STRSOURCE", "Quelle", 98, 40, 78),
          ring(&CMETER_SOURCE, "SOURCE", 96, 120, 259, VAL_UNSIGNED_SHORT_INTEGER,
               {{"---", 0}, {"Messgr\xF6sse 1", 1}, {"Messgr\xF6sse 2", 2}}),
          text(&CMETER_STRMODE, "STRMODE", "Modus", 139, 40, 78),
          ring(&CMETER_MODE, "MODE", 137, 120, 259, VAL_UNSIGNED_SHORT_INTEGER,
               {{"---", 0}, {"Eingang 1", 1}, {"Eingang 2", 2}, {"Messgr\xF6sse 1", 3}, {"Messgr\xF6sse 2", 4},
                {"Eingang 1 - Eingang 2", 5}, {"Eingang 2 - Eingang 1", 6}}),
          text(&CMETER_STRPRECISION, "STRPRECISION", "Aufl\xF6sung", 189, 40, 80),
          {&CMETER_LED, "LED", CTRL_RING, "", 187, 122,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_SHORT_INTEGER}, {ATTR_CTRL_MODE, VAL_HOT},
            {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_FONT, "NI7SEG"}, {ATTR_TEXT_COLOR, 0xFF0000},
            {ATTR_TEXT_BGCOLOR, 0x000000}, {ATTR_WIDTH, 254}},
           {{"33.", 0}, {"33.3", -1}, {"33.33", -2}}},
          text(&CMETER_STREINHEIT, "STREINHEIT", "Einheit", 66, 403, 200, true),
          kit::frame(&CMETER_DECORATION, "DECORATION", 88, 401, 50, 212),
          ring(&CMETER_EXPONENT, "EXPONENT", 98, 412, 30, VAL_INTEGER,
               {{"u", -6}, {"m", -3}, {"-", 0}, {"k", 3}, {"M", 6}, {"G", 9}}),
          text(&CMETER_STRUNIT, "STRUNIT", "W", 101, 449, 88),
          ring(&CMETER_TIME, "TIME", 98, 540, 53, VAL_UNSIGNED_SHORT_INTEGER, {{"s", 0}, {"min", 16}, {"h", 32}}),
          kit::frame(&CMETER_DECORATION_11, "DECORATION_11", 163, 402, 56, 329),
          text(&CMETER_STRROLLOVER, "STRROLLOVER", "Rollover", 171, 412, 300),
          text(&CMETER_STRDURVALUE, "STRDURVALUE", "4.7", 191, 417, 300),
          filled(&CMETER_DECORATION_10, "DECORATION_10", 263, 12, 744, 228),
          filled(&CMETER_DECSSR, "DECSSR", 263, 12, 744, 228),
          text(&CMETER_STRPULSOUT, "STRPULSOUT", "Impulsausgang", 287, 24, 300, true),
          {&CMETER_ACTIVE, "ACTIVE", CTRL_SQUARE_CHECK_BOX, "", 325, 40,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_VISIBLE, 0},
            {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15}}},
          text(&CMETER_STRACTIVE, "STRACTIVE", "aktiviert", 325, 60, 180),
          text(&CMETER_STRRATE, "STRRATE", "Pulsrate", 355, 40, 200),
          number(&CMETER_PULSE, "PULSE", 355, 257, 0.0, ""),
          text(&CMETER_STRPULS, "STRPULS", "Pulse", 356, 361, 84),
          text(&CMETER_STRDIV, "STRDIV", "/", 356, 445, 8),
          ring(&CMETER_SCALE, "SCALE", 355, 453, 50, VAL_UNSIGNED_SHORT_INTEGER, {{"1", 0}, {"1000", 512}}),
          text(&CMETER_STRU, "STRU", "Wh", 356, 510, 120),
          text(&CMETER_STRDURATION, "STRDURATION", "Pulsdauer", 395, 40, 180),
          {&CMETER_PU1, "PU1", CTRL_PICTURE, "", 397, 228,
           {{ATTR_HEIGHT, 22}, {ATTR_WIDTH, 22}, {OP_PICTURE, pulsePicture().c_str()}}},
          number(&CMETER_LEN, "LEN", 397, 256, 100.0, "ms"),
      },
      {{"STREINHEIT", 0}, {"DECSSR", 1}, {"STRDURVALUE", 2}, {"STRROLLOVER", 3}, {"DECORATION_11", 4},
       {"STRACTIVE", 5}, {"ACTIVE", 6}, {"STRDURATION", 7}, {"STRDIV", 8}, {"STRPULS", 9}, {"SCALE", 10},
       {"PU1", 11}, {"LEN", 12}, {"STRU", 13}, {"STRRATE", 14}, {"PULSE", 15}, {"STRPULSOUT", 16},
       {"STRPRECISION", 17}, {"LED", 18}, {"DECORATION", 19}, {"TIME", 20}, {"EXPONENT", 21}, {"STRUNIT", 22},
       {"MODE", 23}, {"STRMODE", 24}, {"SOURCE", 25}, {"STRSOURCE", 26}, {"STRMETER", 27}, {"DECORATION_9", 28},
       {"DECORATION_10", 29}, {"DECORATION_8", 30}},
      {}};
  return s;
}

// The spec's static is created here at the latest, on the first build; further builds reuse it and
// write to the same control ints.
int BuildCMETER(int parent) { return builder::buildPanel(cmeterPageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
