// The clock window CCLOCK: the PC's zone, the clock source, the device's date and time, the
// synchronisation settings and the last event, with a lamp, a timer and the close button.
// Data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cclock.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

#define QXM_OSTRA_PANEL CCLOCK
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
const CallbackRef kCm{"cmCCLOCK"};

ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width) {
  return makers::control(CTRL_SQUARE_COMMAND_BUTTON, global, name, label, top, left,
                         makers::dialogButton(kCm, {.width = width}));
}

// The bold captions (with the callback, for their help), the big separators and the small
// unit texts.
enum class Look { Caption, Separator, Unit };

ControlSpec text(int *global, const char *name, const char *label, int top, int left, int width, Look look) {
  const bool caption = look == Look::Caption;
  const bool unit = look == Look::Unit;
  return makers::control(
      CTRL_TEXT_MSG, global, name, label, top, left,
      makers::shownText(makers::when(caption, kCm), {.textFont = makers::when(!unit, "NIDialog"),
                                                     .textPointSize = caption                   ? 12
                                                                      : look == Look::Separator ? Value{14}
                                                                                                : Value{Omit{}},
                                                     .textBold = makers::when(!unit, 1),
                                                     .value = label,
                                                     .height = caption                   ? 17
                                                               : look == Look::Separator ? 19
                                                                                         : 15,
                                                     .width = width,
                                                     .sizeToText = 1}));
}

ControlSpec frame(int *global, const char *name, int top, int height) {
  return makers::decoration(CTRL_BOX_DECORATION, global, name, top, 12, 480, height,
                            {.mode = VAL_INDICATOR, .frameColour = kFace});
}

// The empty label every value control carries: 9 x 15 at the given place; more adds the
// control's own settings.
makers::Look label(const makers::Look &more, int labelBg, int labelTop, int labelLeft, int labelHeight = 15,
                   int labelWidth = 9) {
  return makers::labelled(labelBg, labelTop, labelLeft, more, labelWidth, labelHeight);
}

// The six date and time boxes: value and maximum differ, the label sits 21 above.
ControlSpec dateTime(int *global, const char *name, int top, int left, int width, int max, int value) {
  return makers::control(CTRL_NUMERIC, global, name, "", top, left,
                         label(makers::wholeNumber(kCm, VAL_INTEGER, max, value, width), kFace, top - 21, left));
}

ControlSpec ring(int *global, const char *name, int top, int left, int width, int type, bool hot,
                 std::vector<ListItem> items, const makers::Look &labelLook) {
  return makers::control(CTRL_RING, global, name, "", top, left, makers::valueField(kCm, type, hot, width, labelLook),
                         std::move(items));
}

ControlSpec eventText(int *global, const char *name, int left) {
  return makers::control(
      CTRL_STRING, global, name, "", 313, left,
      label(makers::valueField(kCm, {}, false, 65, {.textFont = "NIDialog", .textPointSize = 12, .value = ""}), kFace,
            292, left + 33));
}

const std::vector<ListItem> kSyncItems = {{"keine Synchronisierung", 0},
                                          {"Messeingang", 1},
                                          {"HV-Modul", 2},
                                          {"Digitaleingang 1.1", 3},
                                          {"Digitaleingang 1.2", 4},
                                          {"Digitaleingang 1.3", 5},
                                          {"Digitaleingang 2.1", 6},
                                          {"Digitaleingang 2.2", 7},
                                          {"Digitaleingang 2.3", 8},
                                          {"Digitaleingang 3.1", 9},
                                          {"Digitaleingang 3.2", 10},
                                          {"Digitaleingang 3.3", 11},
                                          {"Digitaleingang 4.1", 12},
                                          {"Digitaleingang 4.2", 13},
                                          {"Digitaleingang 4.3", 14},
                                          {"Zeit-Server", 15}};

const std::vector<ListItem> kIntervalItems = {{"1 Min", 60},   {"2 Min", 120},   {"3 Min", 180},   {"4 Min", 240},
                                              {"5 Min", 300},  {"6 Min", 360},   {"10 Min", 600},  {"12 Min", 720},
                                              {"15 Min", 900}, {"20 Min", 1200}, {"30 Min", 1800}, {"1 h", 3600},
                                              {"2 h", 7200},   {"3 h", 10800},   {"4 h", 14400},   {"6 h", 21600},
                                              {"8 h", 28800},  {"12 h", 43200},  {"24 h", 86400}};

PanelSpec describe() {
  PanelSpec p{"CCLOCK", &configFrame(), "Echtzeituhr", 194, 414, 401, 496, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CCLOCK"},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
            {ATTR_MIN_WIDTH_FOR_SCALING, 0}};
  p.controls = {
      button(&CCLOCK_SAVEPARS, "SAVEPARS", "speichern", 227, 392, 74),
      button(&CCLOCK_SAVETIME, "SAVETIME", "speichern", 112, 396, 74),
      button(&CCLOCK_OK, "OK", "schliessen", 363, 227, 79),
      makers::control(CTRL_ROUND_LED, &CCLOCK_COMMACT, "COMMACT", "", 363, 27,
                      label({.callback = kCm,
                             .mode = VAL_INDICATOR,
                             .value = 1,
                             .onColour = 0x00CC00,
                             .offColour = 0xC0C0C0,
                             .height = 24,
                             .width = 24,
                             .labelVisible = 0},
                            0xFFFFCC, 347, 4, 18, 9)),
      ring(&CCLOCK_INTERVAL, "INTERVAL", 223, 289, 75, VAL_INTEGER, true, kIntervalItems,
           {.labelFont = "NIDialog",
            .labelPointSize = 14,
            .labelBold = 1,
            .labelWidth = 11,
            .labelHeight = 19,
            .labelBackground = VAL_TRANSPARENT,
            .labelTop = 223,
            .labelLeft = 197}),
      dateTime(&CCLOCK_HOUR, "HOUR", 127, 189, 40, 255, 15),
      dateTime(&CCLOCK_SEC, "SEC", 127, 324, 40, 255, 55),
      dateTime(&CCLOCK_MINUTE, "MINUTE", 127, 245, 40, 255, 47),
      dateTime(&CCLOCK_DAY, "DAY", 97, 190, 40, 255, 14),
      dateTime(&CCLOCK_MONTH, "MONTH", 97, 246, 40, 255, 9),
      makers::control(
          CTRL_NUMERIC, &CCLOCK_DELTA, "DELTA", "min", 10, 150,
          makers::labelled(VAL_TRANSPARENT, 14, 195,
                           makers::wholeNumber(kCm, VAL_INTEGER, 3000, 0, 40,
                                               {.mode = VAL_INDICATOR, .textBackground = kFace, .minValue = -3000}),
                           19)),
      makers::control(
          CTRL_NUMERIC, &CCLOCK_ADJUST, "ADJUST", "", 258, 213,
          label(makers::valueField(
                    kCm, VAL_FLOAT, true, 80,
                    {.maxValue = 100.0, .minValue = -100.0, .increment = 1.0, .precision = 4, .value = 0.0}),
                kFace, 237, 213)),
      makers::control(
          CTRL_NUMERIC, &CCLOCK_ACTIVE, "ACTIVE", "", 363, 308,
          label(makers::valueField({}, VAL_INTEGER, true, 37,
                                   {.visible = 0, .maxValue = 2147483647, .minValue = 0, .increment = 1, .value = 0}),
                kFace, 342, 265)),
      dateTime(&CCLOCK_YEAR, "YEAR", 97, 305, 60, 3000, 2005),
      text(&CCLOCK_STRSOURCE, "STRSOURCE", "Quelle", 49, 26, 45, Look::Caption),
      text(&CCLOCK_STRDATE, "STRDATE", "Datum", 97, 26, 45, Look::Caption),
      text(&CCLOCK_TEXTMSG_5, "TEXTMSG_5", ":", 129, 293, 8, Look::Separator),
      text(&CCLOCK_TEXTMSG_6, "TEXTMSG_6", ":", 129, 234, 8, Look::Separator),
      text(&CCLOCK_TEXTMSG_4, "TEXTMSG_4", ".", 98, 294, 8, Look::Separator),
      text(&CCLOCK_TEXTMSG_3, "TEXTMSG_3", ".", 98, 235, 8, Look::Separator),
      text(&CCLOCK_STRZONE, "STRZONE", "Zeitzone", 9, 27, 58, Look::Caption),
      eventText(&CCLOCK_EVTIME, "EVTIME", 298),
      eventText(&CCLOCK_EVDATE, "EVDATE", 228),
      text(&CCLOCK_STRADJ, "STRADJ", "Justierung", 261, 27, 70, Look::Caption),
      text(&CCLOCK_STRPULS, "STRPULS", "Intervall", 224, 27, 54, Look::Caption),
      text(&CCLOCK_STRSYNC, "STRSYNC", "Synchronisierung", 196, 27, 114, Look::Caption),
      text(&CCLOCK_STREVENT, "STREVENT", "letztes Ereignis", 313, 27, 102, Look::Caption),
      frame(&CCLOCK_DECORATION_4, "DECORATION_4", 3, 35),
      text(&CCLOCK_STRTIME, "STRTIME", "Zeit", 127, 27, 27, Look::Caption),
      frame(&CCLOCK_DECORATION_3, "DECORATION_3", 40, 35),
      frame(&CCLOCK_DECORATION_5, "DECORATION_5", 191, 112),
      frame(&CCLOCK_DECORATION, "DECORATION", 78, 110),
      frame(&CCLOCK_DECORATION_2, "DECORATION_2", 307, 35),
      ring(&CCLOCK_SYNC, "SYNC", 197, 206, 158, VAL_UNSIGNED_SHORT_INTEGER, true, kSyncItems,
           label({}, 0xFFCC00, 176, 239)),
      ring(&CCLOCK_ZONE, "ZONE", 10, 238, 130, VAL_INTEGER, false, {{"Lokalzeit", 0}, {"UTC", 1}},
           label({}, kFace, -11, 244)),
      text(&CCLOCK_STRTAG, "STRTAG", "Tag", 262, 342, 22, Look::Unit),
      text(&CCLOCK_TEXTMSG_14, "TEXTMSG_14", "s /", 262, 322, 16, Look::Unit),
      ring(&CCLOCK_SOURCE, "SOURCE", 47, 229, 135, VAL_INTEGER, true, {{"Ger\xE4t", 0}, {"PC", 1}},
           label({}, 0xFFCC00, 26, 289)),
      makers::control(
          CTRL_TIMER,
          &CCLOCK_TIMER, "TIMER", "", 355, 57,
          {.callback = kCm, .mode = VAL_INDICATOR, .height = 38, .width = 38, .other = {{ATTR_ENABLED, 0}}}),
  };
  p.zOrder = inOrder(
      {"SAVEPARS", "INTERVAL",  "ACTIVE",     "STRTAG",       "TEXTMSG_14",   "ADJUST",    "STRADJ",      "TIMER",
       "STRPULS",  "SYNC",      "STRSYNC",    "DECORATION_5", "DELTA",        "STRZONE",   "EVTIME",      "EVDATE",
       "STREVENT", "STRSOURCE", "SOURCE",     "TEXTMSG_5",    "TEXTMSG_6",    "TEXTMSG_4", "TEXTMSG_3",   "SAVETIME",
       "SEC",      "STRTIME",   "HOUR",       "MINUTE",       "STRDATE",      "DAY",       "MONTH",       "YEAR",
       "COMMACT",  "OK",        "DECORATION", "DECORATION_2", "DECORATION_3", "ZONE",      "DECORATION_4"});
  p.tabOrder = inOrder({"SAVEPARS", "SAVETIME", "OK", "COMMACT", "INTERVAL", "HOUR", "SEC", "MINUTE", "DAY", "MONTH",
                        "DELTA", "ADJUST", "ACTIVE", "YEAR"});
  return p;
}

} // namespace

const PanelSpec &cclockPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCCLOCK(int parent) { return qxm::ostra::makers::build(qxm::ostra::cclockPanel(), parent); }
