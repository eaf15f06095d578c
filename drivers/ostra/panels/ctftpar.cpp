// The TFT display's settings page CTFTPAR: refresh interval, brightness, screen saver,
// language and date format of the display, default or user pages, the automatic page change,
// the start page and the page loop. Reviewed data for the builder engine; texts are
// Windows-1252.
#include "qxm/ostra/panels/ctftpar.h"
#include "qxm/panels/notebook.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes a settings page as data: helper functions for captions, numeric boxes, slides, rings
// and frames each produce one ControlSpec, and describe() places them. The value controls send
// their attribute list through label(), which adds the five label attributes at the end. Stacking
// and tab order are then given by control name, so names must agree between the lists.
// BuildCTFTPAR obtains the description through ctftparPanel() and leaves the creation of controls
// to makers::build. No setting is read or stored here; the numbers are ranges, defaults and list
// values.
#define QXM_OSTRA_PANEL CTFTPAR
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
// Frame and label background of the numeric boxes; the rings and the list box use kFace in both
// places.
constexpr int kLabelHot = 0xE0E0E0;
// Named by the controls that take input and by the captions. The group frames and the PAGE field
// are described without it.
const CallbackRef kCm{"cmCTFTPAR"};

// Supplies handle address and name as one pair: G(PAGE) gives &CTFTPAR_PAGE, "PAGE". A control can
// thus not be registered under another control's name by a slip in one of the two.
#define G(n) &CTFTPAR_##n, #n

// Captions: NIApp 12 bold, transparent, sized to the text, height 17.
ControlSpec text(int *global, const char *name, const char *label, int top, int left, int width, bool hidden = false) {
  // hidden passes 0 for visible. STRAUTOSCALE is the one caption created this way, matching its
  // check box AUTOSCALLE, which is also created with visible 0; showing one without the other
  // leaves half a setting on the page.
  return makers::control(CTRL_TEXT_MSG, global, name, label, top, left,
                         makers::shownText(kCm, {.visible = makers::when(hidden, 0),
                                                 .textFont = "NIApp",
                                                 .textPointSize = 12,
                                                 .textBold = 1,
                                                 .height = 17,
                                                 .width = width,
                                                 .sizeToText = 1}));
}

// The empty 9 x 15 label of a value control.
std::vector<Op> label(std::vector<Op> ops, int labelBg, int labelTop, int labelLeft) {
  // Appends behind the caller's attributes, so these five come last in the finished list. The
  // arguments are background, top, left, in that order; top and left are both plain ints, and the
  // compiler does not notice if they are swapped.
  ops.insert(ops.end(), {{ATTR_LABEL_WIDTH, 9},
                         {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_LABEL_BGCOLOR, labelBg},
                         {ATTR_LABEL_TOP, labelTop},
                         {ATTR_LABEL_LEFT, labelLeft}});
  // ops is a by-value parameter, so the caller's list is untouched and the return moves the vector
  // instead of copying it.
  return ops;
}

// Numeric boxes: NIDialog 14 on white, a grey label.
ControlSpec numeric(int *global, const char *name, int top, int left, int width, int type, Value min, Value max,
                    Value step, int precision, Value value, int labelTop, int labelLeft) {
  // The range arguments run min, max, step, precision, default. Literals follow the data type:
  // REFRATE passes doubles with VAL_FLOAT, while the two time boxes pass ints with VAL_INTEGER.
  // The label's place is given separately and lies 26 below and 4 right of the box's corner, so
  // REFRATE at 61, 267 has 87, 271; moving a box means changing both pairs.
  return {global,
          name,
          CTRL_NUMERIC,
          "",
          top,
          left,
          label({{ATTR_DATA_TYPE, type},
                 {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_FRAME_COLOR, kLabelHot},
                 {ATTR_LABEL_FONT, "NIDialog"},
                 {ATTR_LABEL_POINT_SIZE, 10},
                 {ATTR_TEXT_FONT, "NIDialog"},
                 {ATTR_TEXT_POINT_SIZE, 14},
                 {ATTR_TEXT_BGCOLOR, kField},
                 {ATTR_MAX_VALUE, max},
                 {ATTR_MIN_VALUE, min},
                 {ATTR_INCR_VALUE, step},
                 {ATTR_PRECISION, precision},
                 {ATTR_DFLT_VALUE, value},
                 {ATTR_WIDTH, width}},
                kLabelHot, labelTop, labelLeft)};
}

// Brightness slides 0-12 with an empty colour ramp (red above it).
ControlSpec slide(int *global, const char *name, int top, int labelTop) {
  // Left edge, size, range and the default 7 are common to both slides. The label position lies 21
  // above the slide, 123 for the one at 144, and is passed separately. The range 0 to 12 fits the
  // unsigned char data type; a wider range has to stay within 255 or change the type.
  return {global,
          name,
          CTRL_NUMERIC_HSLIDE,
          "",
          top,
          205,
          label({{ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR},
                 {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_FRAME_COLOR, kFace},
                 {ATTR_TEXT_BGCOLOR, kField},
                 {ATTR_MAX_VALUE, 12},
                 {ATTR_MIN_VALUE, 0},
                 {ATTR_INCR_VALUE, 1},
                 {ATTR_PRECISION, 0},
                 {ATTR_DFLT_VALUE, 7},
                 {ATTR_HEIGHT, 13},
                 {ATTR_WIDTH, 150},
                 {OP_RAMP, Ramp{0xFF0000, 0, 0}}},
                0x99CCCC, labelTop, 221)};
}

// An item's value is independent of its position. In DISPSAVE the entry "1 h" is at index 6 but
// has the value 60, since that list counts in minutes with 0 for inactive. Code working with these
// rings must not confuse index and value.
ControlSpec ring(int *global, const char *name, int top, int left, int width, int labelTop, int labelLeft,
                 std::vector<ListItem> items, int type = VAL_INTEGER) {
  // The trailing default type suits all rings but MODE, which asks for VAL_UNSIGNED_CHAR; its
  // values 0 to 2 fit.
  return {global,
          name,
          CTRL_RING_LS,
          "",
          top,
          left,
          label({{ATTR_DATA_TYPE, type},
                 {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_FRAME_COLOR, kFace},
                 {ATTR_TEXT_BGCOLOR, kField},
                 {ATTR_WIDTH, width}},
                kFace, labelTop, labelLeft),
          std::move(items)};
}

// Size is passed as width, then height. The callback flag is true for the background box
// DECORATION_5 and false for the groups.
ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height, int colour,
                  bool callback) {
  return makers::decoration(style, global, name, top, left, width, height,
                            {.callback = makers::when(callback, kCm), .frameColour = colour});
}

// The second-style group frames: open inside, as several stand in front of what they frame.
ControlSpec group(int *global, const char *name, int top, int left, int width, int height) {
  // Fixes style, colour and the missing callback, so a group needs just its place and size.
  return frame(global, name, CTRL_FRAME_DECORATION, top, left, width, height, kField, false);
}

PanelSpec describe() {
  // The head is left empty here and filled by the next statement. Position and size, 4, 4, 470,
  // 768, equal those of CTFTPAGES.
  PanelSpec p{"CTFTPAR", &configFrame(), "", 4, 4, 470, 768, {}, {}, {}, {}};
  p.head = panels::notebookPageHead("CTFTPAR");
  // "R\xFC" and "Fran\xE7" are split from the rest of their words because a hexadecimal escape
  // takes in all hex digits that follow; the c of "cksprung" or the a of "ais" would otherwise
  // become part of the code. "Espa\xF1ol" needs no split, as o is no hex digit. The frames are
  // nested by coordinates: DECORATION_29 runs from 20 to 343 and DECORATION_2 starts at 350. LOOPS
  // is created without entries.
  p.controls = {
      makers::control(
          CTRL_SQUARE_COMMAND_BUTTON, G(MENU), ". . .", 371, 279,
          makers::plainButton(kCm, 0xCCFFCC, 20, 50, {.labelFont = "NIDialog", .labelPointSize = 14, .labelBold = 1})),
      numeric(G(REFRATE), 61, 267, 75, VAL_FLOAT, 0.0, 6000.0, 0.1, 1, 0.5, 87, 271),
      numeric(G(BACKTIME), 423, 275, 61, VAL_INTEGER, 10, 255, 1, 0, 30, 449, 279),
      numeric(G(REMAINTIME), 423, 565, 61, VAL_INTEGER, 2, 10, 1, 0, 4, 449, 569),
      text(G(STRUSERMATRIX), "Benutzerdefinierte Anzeigeseiten", 115, 35, 191),
      text(G(STRAUTOSCALE), "Automatische Skalierung", 95, 35, 146, true),
      text(G(STRRATE), "Auffrischgeschwindigkeit", 65, 35, 148),
      text(G(STRDISPSAVE), "Displayschoner Zeit", 252, 35, 115),
      text(G(STRPAGE), "Seite", 371, 35, 32),
      text(G(STRREMAINTIME1), "Verweilzeit", 427, 35, 66),
      text(G(STRUSERLOOP), "Loop", 30, 383, 31),
      text(G(STRDISPLAY), "Einstellungen", 30, 30, 79),
      text(G(STRROTATE), "Rotieren", 396, 395, 51),
      text(G(STRVORZUG1), "Vorzugsseite", 350, 30, 78),
      text(G(STRREMAINTIME2), "Verweilzeit", 427, 420, 66),
      text(G(STRMODE), "Automatischer Seitenwechsel", 290, 47, 174),
      text(G(STRDATUM), "Datumsformat", 222, 35, 85),
      text(G(STRDISPPAGE), "Anzeigeseite", 52, 399, 76),
      text(G(STRLANGUAGE), "Anzeigesprache", 196, 35, 95),
      text(G(STRHELLIGKEIT_2), "Displayschoner Hell..", 164, 35, 121),
      text(G(STRHELLIGKEIT), "Helligkeit", 139, 35, 55),
      text(G(MAX1_5), "s", 65, 348, 10),
      text(G(MAX1_4), "s", 425, 345, 10),
      text(G(MAX1_3), "s", 427, 635, 10),
      group(G(DECORATION_32), 393, 390, 360, 65),
      group(G(DECORATION_31), 50, 390, 356, 338),
      group(G(DECORATION_35), 20, 378, 377, 443),
      group(G(DECORATION_29), 20, 20, 350, 323),
      group(G(DECORATION_33), 282, 38, 310, 59),
      slide(G(BRIGHT_2), 169, 148),
      group(G(DECORATION_2), 350, 20, 350, 112),
      slide(G(BRIGHT), 144, 123),
      frame(G(DECORATION_5), CTRL_BOX_DECORATION, 8, 10, 753, 460, kFace, true),
      makers::control(CTRL_CHECK_BOX, G(AUTOSCALLE), "", 97, 269,
                      makers::labelled(kFace, 96, 285, makers::checkBox(kCm, {.visible = 0}))),
      ring(G(MODE), 311, 47, 291, 290, 237,
           {{"kein automatischer Seitenwechsel", 0},
            {"R\xFC"
             "cksprung auf Vorzugsseite",
             1},
            {"Loop", 2}},
           VAL_UNSIGNED_CHAR),
      ring(G(DISPSAVE), 251, 213, 136, 230, 249,
           {{"inaktiv", 0},
            {"1 min", 1},
            {"2 min", 2},
            {"5 min", 5},
            {"15 min", 15},
            {"30 min", 30},
            {"1 h", 60},
            {"2h", 120},
            {"3 h", 180},
            {"4 h", 240}}),
      ring(G(USERMATRIX), 115, 258, 100, 94, 258, {{"DEFAULT", 0}, {"USER", 1}}),
      ring(G(DATEFORMATE), 221, 212, 138, 200, 212, {{"DD.MM.YY", 0}, {"YY-MM-DD", 1}}),
      ring(G(LANGUAGE), 195, 212, 138, 174, 212,
           {{"English", 0},
            {"Deutsch", 1},
            {"Fran\xE7"
             "ais",
             2},
            {"Italiano", 3},
            {"Espa\xF1ol", 4},
            {"Nederlands", 5},
            {"Cesk\xFD", 6}}),
      {G(LOOPS), CTRL_LIST_BOX, "", 71, 412,
       label({{ATTR_DATA_TYPE, VAL_INTEGER},
              {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
              {ATTR_CTRL_MODE, VAL_HOT},
              {ATTR_FRAME_COLOR, kFace},
              {ATTR_TEXT_FONT, "Courier New"},
              {ATTR_TEXT_BGCOLOR, kField},
              {ATTR_HEIGHT, 300},
              {ATTR_WIDTH, 319}},
             kFace, 50, 411)},
      {G(PAGE), CTRL_STRING, "", 397, 45,
       label({{ATTR_CTRL_MODE, VAL_INDICATOR},
              {ATTR_FRAME_COLOR, 0xF0F0F0},
              {ATTR_TEXT_BGCOLOR, 0xF0F0F0},
              {ATTR_DFLT_VALUE, ""},
              {ATTR_WIDTH, 318}},
             kFace, 376, 62)},
  };
  // The place in the list takes the role of the written ranks in CTFTPAGES, so inserting a name
  // shifts those behind it. All 41 controls are named. DECORATION_5 spans nearly the whole page
  // and therefore comes last, behind everything else; DECORATION_33 deliberately precedes its
  // caption STRMODE.
  p.zOrder =
      inOrder({"DISPSAVE",      "STRDISPSAVE",   "BRIGHT_2",      "STRHELLIGKEIT_2", "PAGE",           "MENU",
               "USERMATRIX",    "LOOPS",         "STRDISPPAGE",   "DATEFORMATE",     "STRDATUM",       "LANGUAGE",
               "STRLANGUAGE",   "STRUSERMATRIX", "STRPAGE",       "DECORATION_35",   "STRUSERLOOP",    "MODE",
               "DECORATION_33", "STRMODE",       "DECORATION_32", "STRAUTOSCALE",    "AUTOSCALLE",     "STRROTATE",
               "MAX1_5",        "REFRATE",       "STRRATE",       "STRDISPLAY",      "STRVORZUG1",     "DECORATION_31",
               "DECORATION_29", "MAX1_4",        "BACKTIME",      "STRREMAINTIME1",  "STRREMAINTIME2", "MAX1_3",
               "REMAINTIME",    "BRIGHT",        "DECORATION_2",  "STRHELLIGKEIT",   "DECORATION_5"});
  // Lists the menu button and the three numeric boxes; REFRATE comes before the two times, as on
  // the page from top to bottom.
  p.tabOrder = {{"MENU", 0}, {"REFRATE", 1}, {"BACKTIME", 2}, {"REMAINTIME", 3}};
  return p;
}
#undef G

} // namespace

// The reference stays usable after the call, because describedOnce holds the spec that describe()
// returns by value.
const PanelSpec &ctftparPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

// Needs nothing but the parent panel; the handles behind the G() addresses are meaningful after
// this call, not before.
int BuildCTFTPAR(int parent) { return qxm::ostra::makers::build(qxm::ostra::ctftparPanel(), parent); }
