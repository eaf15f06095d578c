// The time-zone page CZONE: the zone ring and two framed groups (summer and winter time),
// each with the offset and the switching moment (weekday, month, occurrence, hour, minute in
// UTC); the winter group carries the switching box. Data for the builder engine; texts are
// Windows-1252.
#include "qxm/ostra/panels/czone.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

#define QXM_OSTRA_PANEL CZONE
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
constexpr int kTwin = 230; // the winter group lies this far below the summer group
const CallbackRef kCm{"cmCZONE"};

// Value controls: a label at a place of its own (platform font, transparent).
makers::Look valueLook(int labelTop, int labelLeft, int labelWidth, const makers::Look &look) {
  return makers::labelled(VAL_TRANSPARENT, labelTop, labelLeft, look, labelWidth);
}

ControlSpec numeric(int *global, const char *name, const char *label, int top, int left, int type, int min, int max,
                    int labelTop, int labelLeft, int labelWidth) {
  return makers::control(
      CTRL_NUMERIC, global, name, label, top, left,
      valueLook(labelTop, labelLeft, labelWidth, makers::wholeNumber(kCm, type, max, 0, 75, {.minValue = min})));
}

ControlSpec ring(int *global, const char *name, const char *label, int top, int type, int width, int labelTop,
                 int labelLeft, int labelWidth, const std::vector<ListItem> &items) {
  return makers::control(CTRL_RING, global, name, label, top, 510,
                         valueLook(labelTop, labelLeft, labelWidth, makers::valueField(kCm, type, true, width)), items);
}

ControlSpec text(int *global, const char *name, const char *label, int top, int left, int width, bool caption) {
  return makers::control(CTRL_TEXT_MSG, global, name, label, top, left,
                         makers::shownText({}, {.textFont = makers::when(caption, "NIDialog"),
                                                .textPointSize = makers::when(caption, 12),
                                                .textBold = makers::when(caption, 1),
                                                .value = label,
                                                .height = caption ? 17 : 15,
                                                .width = width,
                                                .sizeToText = 1}));
}

ControlSpec frame(int *global, const char *name, int top) {
  return makers::decoration(CTRL_BOX_DECORATION, global, name, top, 34, 740, 220,
                            {.mode = VAL_INDICATOR, .frameColour = kFace});
}

const std::vector<ListItem> kRules = {{"1. DOW des Monats", 1},
                                      {"2. DOW des Monats", 2},
                                      {"3. DOW des Monats", 3},
                                      {"4. DOW des Monats", 4},
                                      {"letzter DOW des Monats", 5}};
const std::vector<ListItem> kMonths = {{"Januar", 1},    {"Februar", 2},  {"M\xE4rz", 3},   {"April", 4},
                                       {"Mai", 5},       {"Juni", 6},     {"Juli", 7},      {"August", 8},
                                       {"September", 9}, {"Oktober", 10}, {"November", 11}, {"Dezember", 12}};
const std::vector<ListItem> kWeekdays = {{"Sonntag", 0},    {"Montag", 1},  {"Dienstag", 2}, {"Mittwoch", 3},
                                         {"Donnerstag", 4}, {"Freitag", 5}, {"Samstag", 6}};

PanelSpec describe() {
  PanelSpec p = notebookPage("CZONE", 21, 10, 517, 788);
  ControlSpec list = makers::control(
      CTRL_RING, &CZONE_TZLIST, "TZLIST", "", 22, 27,
      makers::labelled(kFace, 1, 26, makers::valueField(kCm, VAL_INTEGER, true, 700, {.makeDefault = Omit{}}), 9));
  const int t = kTwin;
  p.controls = {
      list,
      frame(&CZONE_DECORATION_4, "DECORATION_4", 58),
      frame(&CZONE_DECORATION_5, "DECORATION_5", 58 + t),
      numeric(&CZONE_MINDLT, "MINDLT", "Minute", 177, 510, VAL_UNSIGNED_CHAR, 0, 255, 179, 376, 35),
      numeric(&CZONE_MINSTD, "MINSTD", "Minute", 177 + t, 510, VAL_UNSIGNED_CHAR, 0, 255, 179 + t, 376, 35),
      numeric(&CZONE_HOURDLT, "HOURDLT", "Stunde", 145, 510, VAL_UNSIGNED_CHAR, 0, 255, 147, 376, 37),
      numeric(&CZONE_HOURSTD, "HOURSTD", "Stunde", 145 + t, 510, VAL_UNSIGNED_CHAR, 0, 255, 147 + t, 376, 37),
      numeric(&CZONE_DELTADLT, "DELTADLT", "Lokalzeit-UTC ", 130, 89, VAL_SHORT_INTEGER, -32768, 32767, 112, 92, 73),
      numeric(&CZONE_DELTASTD, "DELTASTD", "Lokalzeit-UTC ", 130 + t, 89, VAL_SHORT_INTEGER, -32768, 32767, 112 + t, 92,
              73),
      text(&CZONE_UMSCHALTDLT, "UMSCHALTDLT", "Zeitumschaltung", 63, 347, 109, true),
      text(&CZONE_UMSCHALTSTD, "UMSCHALTSTD", "Zeitumschaltung", 63 + t, 347, 109, true),
      text(&CZONE_STRDLT, "STRDLT", "Sommerzeit", 63, 58, 80, true),
      text(&CZONE_STRSTD, "STRSTD", "Winterzeit", 63 + t, 58, 67, true),
      ring(&CZONE_RULEDLT, "RULEDLT", "Regel", 209, VAL_UNSIGNED_SHORT_INTEGER, 230, 214, 376, 31, kRules),
      ring(&CZONE_RULESTD, "RULESTD", "Regel", 209 + t, VAL_UNSIGNED_SHORT_INTEGER, 230, 214 + t, 376, 31, kRules),
      ring(&CZONE_MONTHDLT, "MONTHDLT", "Monat", 113, VAL_UNSIGNED_CHAR, 180, 118, 377, 33, kMonths),
      ring(&CZONE_MONTHSTD, "MONTHSTD", "Monat", 113 + t, VAL_UNSIGNED_CHAR, 180, 118 + t, 377, 33, kMonths),
      ring(&CZONE_DOWDLT, "DOWDLT", "Wochentag", 81, VAL_UNSIGNED_CHAR, 180, 86, 377, 59, kWeekdays),
      ring(&CZONE_DOWSTD, "DOWSTD", "Wochentag", 81 + t, VAL_UNSIGNED_CHAR, 180, 86 + t, 377, 59, kWeekdays),
      text(&CZONE_LABBIAS_9, "LABBIAS_9", "(DOW)", 84 + t, 700, 36, false),
      text(&CZONE_LABBIAS_8, "LABBIAS_8", "(DOW)", 84, 700, 36, false),
      text(&CZONE_LABBIAS_12, "LABBIAS_12", "(UTC)", 179 + t, 700, 31, false),
      text(&CZONE_LABBIAS_11, "LABBIAS_11", "(UTC)", 149 + t, 700, 31, false),
      text(&CZONE_LABBIAS_10, "LABBIAS_10", "(UTC)", 179, 700, 31, false),
      text(&CZONE_LABBIAS_4, "LABBIAS_4", "(UTC)", 149, 700, 31, false),
      text(&CZONE_LABBIAS_2, "LABBIAS_2", "Min", 134, 167, 20, false),
      text(&CZONE_LABBIAS_3, "LABBIAS_3", "Min", 134 + t, 167, 20, false),
      makers::control(CTRL_CHECK_BOX, &CZONE_ENABLED, "ENABLED", "", 296, 320,
                      makers::labelled(kFace, 295, 336, makers::checkBox(kCm, {.value = 1}))),
  };
  p.zOrder =
      inOrder({"ENABLED",  "LABBIAS_12",  "LABBIAS_11",   "LABBIAS_10", "LABBIAS_9",   "LABBIAS_8",    "LABBIAS_4",
               "RULESTD",  "UMSCHALTSTD", "MINSTD",       "HOURSTD",    "MONTHSTD",    "DOWSTD",       "LABBIAS_3",
               "DELTASTD", "STRSTD",      "DECORATION_5", "RULEDLT",    "UMSCHALTDLT", "MINDLT",       "HOURDLT",
               "MONTHDLT", "DOWDLT",      "LABBIAS_2",    "DELTADLT",   "STRDLT",      "DECORATION_4", "TZLIST"});
  p.tabOrder = {{"TZLIST", 0}};
  return p;
}

} // namespace

const PanelSpec &czonePanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra
