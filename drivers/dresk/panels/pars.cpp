// The parameter panel PARS of a display unit as data for the builder engine; texts are
// Windows-1252. The five hidden controls at the end form a title bar of the panel's own,
// which the program never shows (the host's window carries the title).
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/dresk/core/dresk.h"
#include "qxm/dresk/pages/pars.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/commonui/cursor.h>
#include <qxm/ui/constants.h>

#define QXM_PARS_GLOBAL(n) int PARS_##n = 0;
QXM_PARS_CONTROLS(QXM_PARS_GLOBAL)
#undef QXM_PARS_GLOBAL

namespace qxm::dresk {
namespace {

using namespace builder;

const CallbackRef kHelp{"do_DevHelpCallback"}, kAccess{"disp_Zugriff"}, kSave{"do_displaySavePanel"},
    kClose{"do_displayClosePanel"}, kParHelp{"cmParHelp"}, kMove{"cmMovePanel"};

// Pictures of the hidden title bar (our own): a question mark, a cross, the unit's glyph.
constexpr const char *kHelpPicture =
    "\"9 9 2 1\"\n\"a c #FFFFFF\"\n\". c None\"\n\"..aaaaa..\"\n\".aa...aa.\"\n\".....aa..\"\n\"....aa...\"\n"
    "\"....aa...\"\n\".........\"\n\"....aa...\"\n\"....aa...\"\n\".........\"\n";
constexpr const char *kClosePicture =
    "\"9 9 2 1\"\n\"a c #FFFFFF\"\n\". c None\"\n\"aa.....aa\"\n\".aa...aa.\"\n\"..aa.aa..\"\n\"...aaa...\"\n"
    "\"...aaa...\"\n\"..aa.aa..\"\n\".aa...aa.\"\n\"aa.....aa\"\n\".........\"\n";
constexpr const char *kUnitPicture =
    "\"8 8 2 1\"\n\"a c #209030\"\n\". c #303040\"\n\"........\"\n\".aaaaaa.\"\n\".a....a.\"\n\".aaaaaa.\"\n"
    "\".aaaaaa.\"\n\".a..aaa.\"\n\".aaaaaa.\"\n\"........\"\n";

ControlSpec heading(int *g, const char *name, const char *text, int top, int left, Value cb = kHelp) {
  return {g, name, CTRL_TEXT_MSG, "", top, left, {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_TEXT_BOLD, 1}, {ATTR_DFLT_VALUE, text}}};
}
ControlSpec frame(int *g, const char *name, int top, int left, int height, int width) {
  return {g, name, CTRL_FRAME_DECORATION, "", top, left, {{ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}
ControlSpec box(int *g, const char *name, const char *label, int top) {
  return {g, name, CTRL_SQUARE_CHECK_BOX, label, top, 337,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kAccess}, {ATTR_DFLT_VALUE, 0}, {ATTR_HEIGHT, 13}, {ATTR_WIDTH, 13}, {ATTR_LABEL_TOP, top - 1}, {ATTR_LABEL_LEFT, 356}}};
}
ControlSpec hiddenPicture(int *g, const char *name, int top, int left, int size, Value cb, const char *picture) {
  return {g, name, CTRL_PICTURE_COMMAND_BUTTON, "", top, left,
          {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_HEIGHT, size}, {ATTR_WIDTH, size}, {OP_PICTURE, picture}}};
}

PanelSpec describe() {
  PanelSpec p{"PARS", &dreskParsFrame(), "Parameter", 85, 32, 446, 617, {}, {}, {}, {}};
  p.head = {
      {ATTR_CONSTANT_NAME, "PARS"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmConfigCallback"}},
      {ATTR_BACKCOLOR, 0xECE9D8},
      {ATTR_TITLEBAR_VISIBLE, 0},
  };
  p.controls = {
      frame(&PARS_DECORATION_5, "DECORATION_5", 38, 12, 93, 600),
      {&PARS_DRESK, "DRESK", CTRL_TEXT_MSG, "", 52, 26, {{ATTR_CALLBACK_FUNCTION_POINTER, kHelp}, {ATTR_TEXT_BOLD, 1}, {ATTR_DFLT_VALUE, "DRESK"}}},
      {&PARS_TAG, "TAG", CTRL_STRING, "TAG", 53, 373,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kHelp}, {ATTR_DFLT_VALUE, ""}, {ATTR_MAX_ENTRY_LENGTH, 8}, {ATTR_WIDTH, 94}, {ATTR_LABEL_TOP, 55}, {ATTR_LABEL_LEFT, 340}}},
      heading(&PARS_INFTXT, "INFTXT", "Firmware Version", 80, 26),
      heading(&PARS_VERSION, "VERSION", "1.00", 80, 326),
      heading(&PARS_DATUMTXT, "DATUMTXT", "letzte Konfiguration", 100, 25),
      heading(&PARS_DATUM, "DATUM", "04.03.2004", 100, 325),
      frame(&PARS_DECORATION, "DECORATION", 138, 12, 131, 300),
      heading(&PARS_ANZEIGE, "ANZEIGE", "Anzeige", 148, 28),
      {&PARS_BRIGHT, "BRIGHT", CTRL_NUMERIC_HSLIDE, "Helligkeit", 181, 143,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kHelp}, {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER}, {ATTR_MAX_VALUE, 12}, {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0}, {ATTR_DFLT_VALUE, 0},
        {ATTR_HEIGHT, 10}, {ATTR_WIDTH, 151}, {ATTR_LABEL_TOP, 177}, {ATTR_LABEL_LEFT, 28}}},
      {&PARS_UNIT, "UNIT", CTRL_RING, "Einheit", 228, 240,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kHelp}, {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER}, {ATTR_WIDTH, 51}, {ATTR_LABEL_TOP, 230}, {ATTR_LABEL_LEFT, 28}},
       {{"\xB0" "C", 16}, {"K", 32}, {"\xB0" "F", 64}}},
      frame(&PARS_DECORATION_6, "DECORATION_6", 138, 312, 131, 300),
      heading(&PARS_TXTZUGRIFF, "TXTZUGRIFF", "Zugriffsberechtigung", 148, 328),
      box(&PARS_VOLL, "VOLL", "Vollzugriff", 188),
      box(&PARS_PARS, "PARS", "Regelparameter", 213),
      box(&PARS_SOLL, "SOLL", "Sollwert", 238),
      {&PARS_ZUGRIFF, "ZUGRIFF", CTRL_NUMERIC, "Zugriff", 230, 401,
       {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kAccess}, {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER}, {ATTR_MAX_VALUE, 65535}, {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0},
        {ATTR_DFLT_VALUE, 0}, {ATTR_WIDTH, 161}}},
      frame(&PARS_DECORATION_2, "DECORATION_2", 278, 12, 130, 300),
      heading(&PARS_ABL, "ABL", "BUS", 288, 28),
      {&PARS_ZYKLUS, "ZYKLUS", CTRL_NUMERIC, "Zyklus", 318, 218,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kHelp}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_MAX_VALUE, 500.0}, {ATTR_MIN_VALUE, 0.02}, {ATTR_INCR_VALUE, 1.0}, {ATTR_PRECISION, 1}, {ATTR_DFLT_VALUE, 1.0}, {ATTR_WIDTH, 75},
        {ATTR_LABEL_TOP, 320}, {ATTR_LABEL_LEFT, 28}}},
      {&PARS_TEXTMSG, "TEXTMSG", CTRL_TEXT_MSG, "", 320, 299, {{ATTR_DFLT_VALUE, "s"}}},
      frame(&PARS_DECORATION_4, "DECORATION_4", 278, 312, 130, 300),
      heading(&PARS_TXTDEV, "TXTDEV", "Ger\xE4t", 290, 330),
      {&PARS_ADDR, "ADDR", CTRL_NUMERIC, "Adresse", 317, 462,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kHelp}, {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_MAX_VALUE, 255}, {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1},
        {ATTR_PRECISION, 0}, {ATTR_DFLT_VALUE, 1}, {ATTR_WIDTH, 75}, {ATTR_LABEL_TOP, 319}, {ATTR_LABEL_LEFT, 330}}},
      {&PARS_CLOSE, "CLOSE", CTRL_SQUARE_COMMAND_BUTTON, "FensterSchliessen", 413, 12,
       {{OP_CLOSE_CTRL, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, kClose}, {ATTR_SHORTCUT_KEY, VAL_ESC_VKEY}, {ATTR_HEIGHT, 26}, {ATTR_WIDTH, 226}}},
      {&PARS_SAVE, "SAVE", CTRL_SQUARE_COMMAND_BUTTON, "Parameter im Ger\xE4t Speichern", 413, 242,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kSave}, {ATTR_HEIGHT, 26}, {ATTR_WIDTH, 371}}},
      {&PARS_TITLEBAR, "TITLEBAR", CTRL_BOX_DECORATION, "", 0, 0,
       {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kMove}, {ATTR_HEIGHT, 27}, {ATTR_WIDTH, 600}}},
      {&PARS_TITLE, "TITLE", CTRL_TEXT_MSG, "", 5, 30,
       {{ATTR_VISIBLE, 0}, {ATTR_TEXT_COLOR, 0xFFFFFF}, {ATTR_TEXT_POINT_SIZE, 15}, {ATTR_TEXT_BOLD, 1}, {ATTR_DFLT_VALUE, "Title"}}},
      hiddenPicture(&PARS_HELP, "HELP", 0, 541, 27, kParHelp, kHelpPicture),
      hiddenPicture(&PARS_OK, "OK", 0, 571, 27, kClose, kClosePicture),
      {&PARS_OK_2, "OK_2", CTRL_PICTURE_COMMAND_BUTTON, "", 1, 1,
       {{ATTR_VISIBLE, 0}, {ATTR_HEIGHT, 25}, {ATTR_WIDTH, 25}, {OP_PICTURE, kUnitPicture}}},
  };
  return p;
}

} // namespace

const PanelSpec &parsPanel() {
  static const PanelSpec p = describe();
  return p;
}

const CallbackTable &parsCallbacks() {
  static const CallbackTable t = {
      {"cmConfigCallback", nullptr, &cmConfigCallback},
      {"do_DevHelpCallback", &do_DevHelpCallback, nullptr},
      {"disp_Zugriff", &disp_Zugriff, nullptr},
      {"do_displaySavePanel", &do_displaySavePanel, nullptr},
      {"do_displayClosePanel", &do_displayClosePanel, nullptr},
      {"cmParHelp", &cmParHelp, nullptr},
      {"cmMovePanel", &commonui::cmMovePanel, nullptr},
  };
  return t;
}

// Every unit the tree enters builds this panel: the description is checked once, when the
// first unit is entered, not once a unit.
int BuildPARS(int parent) {
  static const builder::CheckedPanel checked(parsPanel(), parsCallbacks());
  return builder::buildPanel(checked, parent);
}

} // namespace qxm::dresk
