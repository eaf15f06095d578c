// The LED display's parameter page CDISPPAR: mode, time-zone offset, refresh interval,
// scaling, brightness, the row-4 meter, the 20 user pages of four rows, the dwell time in
// loop mode and the preferred page. Reviewed data for the builder engine, one description for
// the Ostra and the Sorn driver; texts are Windows-1252.
#include "qxm/builder/profiles.h"
#include "qxm/panels/display_pages.h"
#include "qxm/panels/makers.h"
#include "qxm/panels/notebook.h"
#include "qxm/ui/constants.h"

#define QXM_CDISPPAR_GLOBAL(n) int CDISPPAR_##n = 0;
QXM_CDISPPAR_CONTROLS(QXM_CDISPPAR_GLOBAL)
#undef QXM_CDISPPAR_GLOBAL

namespace qxm::panels {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0xCCFFCC;
const CallbackRef kCm{"cmCDISPPAR"};

// Captions and unit texts: bold 12 pt, transparent, sized to the text. The five row digits
// use the default font and carry no callback.
ControlSpec text(int *global, const char *name, const char *label, int top, int left, int width, int height,
                 bool caption = true) {
  const Value omit{Omit{}};
  return textMessage(global, name, "", top, left,
                     {.callback = caption ? Value{kCm} : omit,
                      .mode = VAL_INDICATOR,
                      .font = caption ? Value{"NIApp"} : omit,
                      .points = caption ? Value{12} : omit,
                      .bold = caption ? Value{1} : omit,
                      .background = VAL_TRANSPARENT,
                      .value = label,
                      .height = height,
                      .width = width,
                      .sizeToText = caption ? Value{1} : omit});
}

ControlSpec frame(int *global, const char *name, int top, int left, int width, int height) {
  return decoration(global, name, CTRL_FRAME_DECORATION, top, left,
                    {.colour = kWhite, .mode = VAL_INDICATOR, .height = height, .width = width});
}

ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width, int height) {
  const bool step = label[0] != '.';
  const Value omit{Omit{}};
  return commandButton(global, name, label, top, left,
                       {.callback = kCm,
                        .mode = VAL_HOT,
                        .font = step ? Value{"NIDialog"} : omit,
                        .points = step ? Value{14} : omit,
                        .bold = step ? Value{1} : omit,
                        .value = 0,
                        .colour = step ? kGreen : kFace,
                        .height = height,
                        .width = width});
}

struct Range {
  int type;
  double min, max, step;
  int digits;
  double dflt;
  bool arrows;
};

// Values in "NIDialog" 14 pt on white in a light-grey frame; the user-page number in the
// default font on light green in a frame of the panel colour.
ControlSpec numeric(int *global, const char *name, int top, int left, int width, const Range &v) {
  const bool page = v.type == VAL_INTEGER;
  return {global,
          name,
          CTRL_NUMERIC,
          "",
          top,
          left,
          {{ATTR_DATA_TYPE, v.type},
           {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_FRAME_COLOR, page ? kFace : 0xE0E0E0},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_TEXT_FONT, page ? Value{Omit{}} : Value{"NIDialog"}},
           {ATTR_TEXT_POINT_SIZE, page ? Value{Omit{}} : Value{14}},
           {ATTR_TEXT_BGCOLOR, page ? kGreen : kWhite},
           {ATTR_MAX_VALUE, v.max},
           {ATTR_MIN_VALUE, v.min},
           {ATTR_INCR_VALUE, v.step},
           {ATTR_PRECISION, v.digits},
           {ATTR_DFLT_VALUE, v.dflt},
           {ATTR_SHOW_INCDEC_ARROWS, v.arrows ? Value{Omit{}} : Value{0}},
           {ATTR_WIDTH, width}}};
}

// The row fields read as plain text: transparent, framed in the panel colour.
ControlSpec field(int *global, const char *name, int top, int left, int width) {
  return {global,
          name,
          CTRL_STRING,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_DFLT_VALUE, "..."},
           {ATTR_WIDTH, width}}};
}

ControlSpec check(int *global, const char *name, int top, int left) {
  return {global,
          name,
          CTRL_CHECK_BOX,
          "",
          top,
          left,
          {{ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_DFLT_VALUE, 0},
           {ATTR_ON_COLOR, kWhite},
           {ATTR_OFF_COLOR, kWhite},
           {ATTR_HEIGHT, 13},
           {ATTR_WIDTH, 13}}};
}

std::vector<ListItem> pageItems() {
  static const char *const numbers[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                        "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
  std::vector<ListItem> items = {{"---", -1}};
  for (int i = 0; i < 20; ++i)
    items.push_back({numbers[i], i});
  return items;
}

ControlSpec ring(int *global, const char *name, int top, int left, int width, bool pages) {
  static const std::vector<ListItem> modes = {
      {"Full Mode", 0}, {"Reduced Mode", 1}, {"User Mode", 2}, {"Loop Mode", 3}};
  return {global,
          name,
          CTRL_RING,
          "",
          top,
          left,
          {{ATTR_DATA_TYPE, pages ? VAL_INTEGER : VAL_UNSIGNED_CHAR},
           {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_DFLT_INDEX, pages ? Value{1} : Value{Omit{}}},
           {ATTR_WIDTH, width}},
          pages ? pageItems() : modes};
}

ControlSpec bar(int *global, const char *name, int top, int left) {
  return {global,
          name,
          CTRL_NUMERIC_BAR,
          "",
          top,
          left,
          {{ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR},
           {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_MAX_VALUE, 12},
           {ATTR_MIN_VALUE, 0},
           {ATTR_INCR_VALUE, 1},
           {ATTR_PRECISION, 0},
           {ATTR_DFLT_VALUE, 5},
           {ATTR_SHOW_DIG_DISP, 1},
           {ATTR_FILL_COLOR, 0x0040E0},
           {ATTR_HEIGHT, 13},
           {ATTR_WIDTH, 150},
           {OP_RAMP, Ramp{0xFF0000, 0, 0}}}};
}

ControlSpec box(int *global, const char *name, int top, int left, int width, int height) {
  return decoration(global, name, CTRL_BOX_DECORATION, top, left,
                    {.callback = kCm, .colour = kFace, .mode = VAL_INDICATOR, .height = height, .width = width});
}

} // namespace

PanelSpec cdispparDescription(const DisplayParVariant &v) {
  PanelSpec p{"CDISPPAR", v.frame, "", -4, 9, 478, 768, {}, {}, {}, {}};
  p.head = notebookPageHead("CDISPPAR");
  const int groupLeft = v.groupCaptionLeft;
  const int captionLeft = v.fieldCaptionLeft;
  const Range refresh{VAL_FLOAT, 0.0, 6000.0, 0.1, 1, 1.0, true};
  const Range back{VAL_UNSIGNED_CHAR, 10, 255, 1, 0, 30, false};
  const Range remain{VAL_UNSIGNED_CHAR, 2, 10, 1, 0, 4, false};
  const Range page{VAL_INTEGER, 1, 20, 1, 0, 1, false};
  const Range utc{VAL_FLOAT, -14.0, 14.0, 0.5, 1, 0.0, true};
  p.controls = {
      button(&CDISPPAR_PREVUSER, "PREVUSER", "<<", 81, 401, 20, 20),
      button(&CDISPPAR_NEXTUSER, "NEXTUSER", ">>", 81, 461, 20, 20),
      numeric(&CDISPPAR_REFRATE, "REFRATE", 121, 227, 75, refresh),
      numeric(&CDISPPAR_BACKTIME, "BACKTIME", 384, 565, 61, back),
      numeric(&CDISPPAR_REMAINTIME, "REMAINTIME", 287, 565, 61, remain),
      numeric(&CDISPPAR_USERPAGEINDEX, "USERPAGEINDEX", 80, 420, 40, page),
      numeric(&CDISPPAR_UTC, "UTC", 90, 227, 75, utc),
      text(&CDISPPAR_STRAUTOSCALE, "STRAUTOSCALE", "Automatische Skalierung", 155, 47, 146, 17),
      text(&CDISPPAR_STRROW4, "STRROW4", "Z\xE4hler auf Zeile 4", 398, 47, 100, 17),
      text(&CDISPPAR_STRRATE, "STRRATE", "Auffrischgeschwindigkeit", 125, 47, 148, 17),
      text(&CDISPPAR_STRPAGE, "STRPAGE", "Seite", 361, captionLeft, 32, 17),
      text(&CDISPPAR_STRREMAINTIME1, "STRREMAINTIME1", "Verweilzeit", 388, captionLeft, 66, 17),
      text(&CDISPPAR_STRUSERLOOP, "STRUSERLOOP", "User Mode / Loop Mode", 30, 383, 135, 17),
      text(&CDISPPAR_STRDISPLAY, "STRDISPLAY", "Einstellungen", 30, 33, 79, 17),
      text(&CDISPPAR_STRFULLREDUCED, "STRFULLREDUCED", "Full Mode / Reduced Mode", 366, 33, 149, 17),
      text(&CDISPPAR_STRUSERMODE, "STRUSERMODE", "(User Mode)", 331, 655, 72, 17),
      text(&CDISPPAR_STRLOOPMODE, "STRLOOPMODE", "(Loop Mode)", 263, 655, 73, 17),
      text(&CDISPPAR_STRROTATE, "STRROTATE", "Rotieren", 266, groupLeft, 51, 17),
      text(&CDISPPAR_STRVORZUG1, "STRVORZUG1", "Vorzugsseite", 330, groupLeft, 78, 17),
      text(&CDISPPAR_STRREMAINTIME2, "STRREMAINTIME2", "Verweilzeit", 291, captionLeft, 66, 17),
      text(&CDISPPAR_STRMODE, "STRMODE", "Mode", 262, 47, 34, 17),
      text(&CDISPPAR_STRHELLIGKEIT, "STRHELLIGKEIT", "Helligkeit", 209, 47, 55, 17),
      text(&CDISPPAR_STRPAGE1, "STRPAGE1", "Seite", 83, 484, 32, 17),
      text(&CDISPPAR_STRSYSVALS, "STRSYSVALS", "Freie Zusammenstellungen", 61, 399, 157, 17),
      text(&CDISPPAR_STRACTIVE, "STRACTIVE", "aktiviert", 418, captionLeft, 49, 17),
      text(&CDISPPAR_MAX1_5, "MAX1_5", "s", 125, 308, 10, 17),
      text(&CDISPPAR_STRTIMEZONE, "STRTIMEZONE", "Lokalzeit - UTC", 93, 47, 87, 17),
      text(&CDISPPAR_MAX1_4, "MAX1_4", "s", 388, 635, 10, 17),
      text(&CDISPPAR_MAX1_3, "MAX1_3", "s", 291, 635, 10, 17),
      frame(&CDISPPAR_DECORATION_34, "DECORATION_34", 353, 20, 350, 95),
      frame(&CDISPPAR_DECORATION_32, "DECORATION_32", 263, 390, 360, 61),
      text(&CDISPPAR_MAX1_2, "MAX1_2", "h", 93, 308, 10, 17),
      frame(&CDISPPAR_DECORATION_31, "DECORATION_31", 54, 390, 360, 204),
      frame(&CDISPPAR_DECORATION_35, "DECORATION_35", 20, 378, 377, 426),
      frame(&CDISPPAR_DECORATION_29, "DECORATION_29", 20, 20, 350, 330),
      frame(&CDISPPAR_DECORATION_33, "DECORATION_33", 263, 138, 210, 50),
      frame(&CDISPPAR_DECORATION_2, "DECORATION_2", 329, 390, 360, 114),
      bar(&CDISPPAR_BRIGHT, "BRIGHT", 214, 175),
      box(&CDISPPAR_DECORATION_5, "DECORATION_5", 8, 10, 753, 455),
      check(&CDISPPAR_AUTOSCALLE, "AUTOSCALLE", 157, 269),
      button(&CDISPPAR_LINE4M, "LINE4M", "...", 412, 320, 40, 23),
      button(&CDISPPAR_LINE4, "LINE4", "...", 224, 703, 40, 23),
      button(&CDISPPAR_LINE3, "LINE3", "...", 184, 703, 40, 23),
      button(&CDISPPAR_LINE2, "LINE2", "...", 144, 703, 40, 23),
      button(&CDISPPAR_LINE1, "LINE1", "...", 104, 703, 40, 23),
      text(&CDISPPAR_TXT1, "TXT1", "1", 109, 397, 9, 15, false),
      text(&CDISPPAR_TXT3, "TXT3", "3", 189, 397, 9, 15, false),
      text(&CDISPPAR_TXT4_2, "TXT4_2", "4", 416, 31, 9, 15, false),
      field(&CDISPPAR_STRLINE4M, "STRLINE4M", 414, 50, 262),
      text(&CDISPPAR_TXT2, "TXT2", "2", 149, 397, 9, 15, false),
      text(&CDISPPAR_TXT4, "TXT4", "4", 228, 397, 9, 15, false),
      field(&CDISPPAR_STRLINE4, "STRLINE4", 226, 411, 285),
      field(&CDISPPAR_STRLINE3, "STRLINE3", 186, 411, 285),
      field(&CDISPPAR_STRLINE2, "STRLINE2", 146, 411, 285),
      field(&CDISPPAR_STRLINE1, "STRLINE1", 106, 411, 285),
      ring(&CDISPPAR_MODE, "MODE", 277, 153, 185, false),
      check(&CDISPPAR_VORZFLAG, "VORZFLAG", 420, 592),
      ring(&CDISPPAR_PREFINDEX, "PREFINDEX", 362, 562, 82, true),
  };
  // The outer box lies behind everything; the keyboard follows the creation order.
  p.zOrder = {{"DECORATION_5", static_cast<int>(p.controls.size()) - 1}};
  return p;
}

const DisplayParVariant &ostraDisplayParVariant() {
  static const DisplayParVariant v{&configFrame(), 395, 420};
  return v;
}

// The Sorn page: the configuration order on the Sorn design screen, the captions of the loop
// and preferred-page groups 30 and 40 further right.
const DisplayParVariant &sornDisplayParVariant() {
  static const DisplayParVariant v{&sornConfigFrame(), 425, 460};
  return v;
}

} // namespace qxm::panels
