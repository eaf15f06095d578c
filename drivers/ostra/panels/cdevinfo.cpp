// The device-information page CDEVINFO: device identity, firmware versions, design options,
// the two Modbus interfaces, password protection and the I/O option with the module type
// of every I/O position. Reviewed data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cdevinfo.h"

#include <limits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/cmodb_parts.h"
#include "qxm/panels/visu_frame.h"

// Lays out the device-information page as a table of controls. Small helpers each settle the look,
// data type and label place of one kind of control, so the table in describe() holds little more
// than the control's global, name, position and size. A second table then gives the stacking order
// by control name, and the two must be kept in step. BuildCDEVINFO fetches the finished
// description through cdevinfoPanel() and has the engine build it under the given parent.
#define QXM_OSTRA_PANEL CDEVINFO
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
// The callback is given by name as a string, so a spelling mistake here still compiles. Helpers
// pass it on directly or, through makers::when, only for some of their controls.
const CallbackRef kCm{"cmCDEVINFO"};

// Text messages: regular, bold, the I/O heading (14 pt), the hidden frequency text, the
// position numbers (bold, no callback).
enum class Look { Regular, Bold, Heading, Hidden, Number };

// Each with an empty label, its text as the value it shows and its designed size, then sized
// to its text.
ControlSpec text(int *global, const char *name, const char *text, int top, int left, Look look, int width, int height) {
  // Hidden counts as regular weight; it differs from Regular only in being invisible.
  const bool bold = look == Look::Bold || look == Look::Heading || look == Look::Number;
  // Inside this function the name text means the string parameter, not the function. Only a Number
  // goes without the callback, only Hidden gets a visible value of 0, and only the heading gets 14
  // points instead of 12.
  return makers::control(
      CTRL_TEXT_MSG, global, name, "", top, left,
      makers::shownText(makers::when(look != Look::Number, kCm), {.visible = makers::when(look == Look::Hidden, 0),
                                                                  .textFont = "NIDialog",
                                                                  .textPointSize = look == Look::Heading ? 14 : 12,
                                                                  .textBold = bold ? 1 : 0,
                                                                  .value = text,
                                                                  .height = height,
                                                                  .width = width,
                                                                  .sizeToText = 1}));
}

// Width comes before height, as in the other helpers here. The last flag decides whether the box
// carries the page callback; in the table below the large boxes mostly do, while the frames round
// the I/O columns and the small boxes behind X4 and X8 do not.
ControlSpec box(int *global, const char *name, int style, int top, int left, int width, int height, bool callback) {
  return makers::decoration(style, global, name, top, left, width, height,
                            {.callback = makers::when(callback, kCm), .frameColour = kFace});
}

// An input control: on the face, an empty label 9 x 15 at a place relative to it.
makers::Look withLabel(makers::Look look, int labelBg, int labelTop, int labelLeft, int labelWidth = 9) {
  // The look is a copy, so the caller's stays as it was, but a frame colour set by the caller is
  // overwritten. The label place is in panel coordinates, and it is the callers that work it out
  // from the control's own place. Only DEVID asks for a label wider than 9.
  look.frameColour = kFace;
  return makers::labelled(labelBg, labelTop, labelLeft, look, labelWidth);
}

// An option box can be operated and has the field colour, while the other kind, used for ACTIVE,
// is an indicator in the face colour. On and off share one colour, so the state shows only in the
// mark. The visible caption is a separate text control: LOGGER stands at left 300 with width 15
// and its caption STRLOGGER at 320. Moving a box therefore means moving its caption as well.
ControlSpec check(int *global, const char *name, int top, int left, int on, bool option) {
  const int colour = option ? kField : kFace;
  return makers::control(CTRL_CHECK_BOX, global, name, "", top, left,
                         withLabel({.dataType = VAL_INTEGER,
                                    .callback = kCm,
                                    .mode = option ? VAL_HOT : VAL_INDICATOR,
                                    .value = on,
                                    .onColour = colour,
                                    .offColour = colour,
                                    .height = 15,
                                    .width = 15},
                                   kLabel, top - 1, left + 18));
}

// The empty label lies 21 px above the box. DESCR runs from 58 to 105 and TAG starts at 109, so
// DESCR has just 4 px left to grow.
ControlSpec textBox(int *global, const char *name, int top, int left, int width, int height) {
  return makers::control(
      CTRL_TEXT_BOX, global, name, "", top, left,
      withLabel(
          {.callback = kCm, .mode = VAL_HOT, .textBackground = 0xFFFFCC, .value = "", .height = height, .width = width},
          kLabel, top - 21, left));
}

// The I/O module types: the value is the module byte, 255 no module.
const std::vector<ListItem> kIoItems = {{"---", 255},       {"Analog Out", 73},  {"Digital In", 3}, {"Digital In", 11},
                                        {"Digital Out", 4}, {"Digital Out", 12}, {"Relais", 84}};

// One list serves all eleven positions. Two entries read "Digital In" (3 and 11) and two "Digital
// Out" (4 and 12), so a type can be told only by its value, not by the text shown. The rings are
// not operable. Their width of 120 is bounded by the frames: IOTYPE1 ends at 319 + 120 = 439, and
// its frame at 296 + 150 = 446.
ControlSpec ioRing(int *global, const char *name, int top, int left) {
  return makers::control(CTRL_RING, global, name, "", top, left,
                         withLabel(makers::valueField(kCm, VAL_INTEGER, false, 120), kFace, top - 21, left), kIoItems);
}

enum class Ring { Option, Bus, Baud, Parity, Data, Stop };

// One helper for the rings other than the I/O types. The kind selects the item list, the data
// type, the default index and whether the user may operate the ring; position and width come from
// the caller.
ControlSpec ring(int *global, const char *name, Ring kind, int top, int left, int width) {
  // The lists are static, so they are made on the first call and shared by later ones instead of
  // being built anew for each ring.
  static const std::vector<ListItem> option = {{"---", 0}, {"2 Relais + 6 DIO", 1}, {"2 Relais + 2 DIO + 4 ANOUT", 2}};
  // The values are not the item positions: the fourth entry has the value 4 and the fifth 8. Code
  // that sets or reads this ring must not mix up value and index. The runs of spaces are part of
  // the texts.
  static const std::vector<ListItem> bus = {{"RS485 MODBUS/RTU", 0},
                                            {"Ethernet", 1},
                                            {"PROFIBUS DP + MODBUS", 2},
                                            {"LON                  + MODBUS", 4},
                                            {"LON (R470x)     + MODBUS", 8}};
  // This list is shared code, and the default index 5 chosen below counts on its order; a rate
  // inserted before that entry would shift the default.
  const std::vector<ListItem> &baud = panels::deviceBaudRateItems();
  static const std::vector<ListItem> parity = {{"none", 0}, {"odd", 1}, {"even", 2}};
  // Here value and index differ too: 8 data bits are value 8 at index 1.
  static const std::vector<ListItem> data = {{"7", 7}, {"8", 8}};
  static const std::vector<ListItem> stop = {{"1", 1}, {"2", 2}};
  // The serial settings, from baud rate to stop bits, are for display only; option and bus type
  // can be operated.
  const bool operable = kind == Ring::Option || kind == Ring::Bus;
  // The last branch takes whatever is left, which today is only Stop. A new kind added to the enum
  // would silently get the stop bit list unless it has its own branch here.
  const std::vector<ListItem> *items = kind == Ring::Option   ? &option
                                       : kind == Ring::Bus    ? &bus
                                       : kind == Ring::Baud   ? &baud
                                       : kind == Ring::Parity ? &parity
                                       : kind == Ring::Data   ? &data
                                                              : &stop;
  // For DATA1 the index is 1, which picks the entry "8". Parity, stop bits, option and bus start
  // at index 0, and for these no default index is written at all: below, 0 turns into Omit.
  const int index = kind == Ring::Baud ? 5 : kind == Ring::Data ? 1 : 0;
  // Baud rates use an unsigned type, the other rings a signed one. The label goes 21 px above the
  // ring, and for the option ring also 27 px to the right: OPTION at 332, 439 has its label at
  // 311, 466.
  return makers::control(
      CTRL_RING, global, name, "", top, left,
      withLabel(makers::valueField(kCm, kind == Ring::Baud ? VAL_UNSIGNED_INTEGER : VAL_INTEGER, operable, width,
                                   {.other = {{ATTR_DFLT_INDEX, index ? Value{index} : Value{Omit{}}}}}),
                kLabel, top - 21, kind == Ring::Option ? left + 27 : left),
      *items);
}

enum class Num { Addr, Devid, Logsize, Nlb };

// One helper for the four kinds of number field. They share minimum 0, step 1, start value 0 and
// no arrows, while type, upper limit, label and access depend on the kind.
ControlSpec numeric(int *global, const char *name, Num kind, int top, int left, int width) {
  // The addresses and the device id are display only.
  const bool operable = kind == Num::Logsize || kind == Num::Nlb;
  // Logsize is the one floating-point kind, for a size in MBytes that need not be whole. The
  // addresses and NLB share the unsigned short type and differ only in their upper limit.
  const int type = kind == Num::Devid     ? VAL_UNSIGNED_INTEGER
                   : kind == Num::Logsize ? VAL_FLOAT
                                          : VAL_UNSIGNED_SHORT_INTEGER;
  // The device id may use all 32 bits. Its limit 4294967295 is beyond a signed 32-bit int and is
  // therefore written as a double. NLB may use its full 16 bits, up to 65535, whereas an address
  // stops at 255 although its type would hold more. Infinity leaves Logsize without an upper
  // bound.
  const Value max = kind == Num::Devid     ? Value{4294967295.0}
                    : kind == Num::Logsize ? Value{std::numeric_limits<double>::infinity()}
                    : kind == Num::Nlb     ? Value{65535}
                                           : Value{255};
  // DEVID is the exception in these three lines: its label "ID" has text, is transparent and
  // stands to the left of the field. With the field at left 547 the label starts at 518, is 14
  // wide and ends at 532, 15 px short of the field. The other labels are empty and lie above,
  // those of operable fields 1 px further left: LOGSIZE at 265, 612 has its label at 244, 611.
  const int labelBg = kind == Num::Devid ? VAL_TRANSPARENT : operable ? kFace : kLabel;
  const int labelTop = kind == Num::Devid ? top + 3 : top - 21;
  const int labelLeft = kind == Num::Devid ? left - 29 : operable ? left - 1 : left;
  // The precision is set to 0 for the whole-number kinds and left out for Logsize; an absent
  // setting is not the same as a 0.
  return makers::control(CTRL_NUMERIC, global, name, kind == Num::Devid ? "ID" : "", top, left,
                         withLabel(makers::valueField(kCm, type, operable, width,
                                                      {.maxValue = max,
                                                       .minValue = 0,
                                                       .increment = 1,
                                                       .precision = makers::when(kind != Num::Logsize, 0),
                                                       .value = 0,
                                                       .arrows = 0}),
                                   labelBg, labelTop, labelLeft, kind == Num::Devid ? 14 : 9));
}

// The table partly writes its text looks as numbers, such as Look(0) for Regular, Look(1) for
// Bold, Look(2) for Heading and Look(3) for Hidden. The enumerators must therefore keep their
// order, or texts would change their look without a compile error.
PanelSpec describe() {
  // Page height 517, width 788. The boxes fill it closely: the top box ends at 13 + 145 = 158 and
  // the next row starts at 162, while the lowest box ends at 474 + 37 = 511. In the Modbus frame
  // the last ring starts at 446 and, at about 22 px, ends near 468, with the frame closing at 319
  // + 150 = 469, so the columns have no room for a further row or a larger step.
  PanelSpec p = untitledPage("CDEVINFO", 21, 10, 517, 788);
  // The two Modbus columns (X4, X8): address field and rings 24 px apart, a ring being about
  // 22 px high in the window's font (20 apart, each lay over the next); the X4/X8 heads moved
  // up so that the column stays inside its frame.
  p.controls = {box(&CDEVINFO_DECORATION, "DECORATION", CTRL_BOX_DECORATION, 13, 5, 775, 145, true),
                text(&CDEVINFO_STRTAG, "STRTAG", "TAG", 109, 27, Look(1), 29, 17),
                text(&CDEVINFO_STRDESCR, "STRDESCR", "Beschreibung", 59, 27, Look(1), 91, 17),
                text(&CDEVINFO_STRDEVICE, "STRDEVICE", "Ger\xE4t", 28, 13, Look(1), 38, 17),
                text(&CDEVINFO_KIV, "KIV", "Ostra", 30, 177, Look(1), 38, 17),
                box(&CDEVINFO_DECORATION_15, "DECORATION_15", CTRL_BOX_DECORATION, 319, 5, 273, 150, true),
                box(&CDEVINFO_DECORATION_2, "DECORATION_2", CTRL_BOX_DECORATION, 162, 5, 273, 150, true),
                box(&CDEVINFO_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 320, 282, 498, 190, true),
                text(&CDEVINFO_STRDEVTYPE, "STRDEVTYPE", "Ausf\xFChrung", 171, 292, Look(1), 75, 17),
                text(&CDEVINFO_STRSTOP, "STRSTOP", "Stopbits", 443, 15, Look(0), 47, 17),
                text(&CDEVINFO_STRDATA, "STRDATA", "Anzahl Datenbits", 419, 15, Look(0), 95, 17),
                text(&CDEVINFO_STRPARITY, "STRPARITY", "Parity", 395, 15, Look(0), 33, 17),
                text(&CDEVINFO_STRBAUD, "STRBAUD", "Baudrate", 371, 15, Look(0), 53, 17),
                text(&CDEVINFO_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 351, 15, Look(0), 84, 17),
                text(&CDEVINFO_STRMODBUS, "STRMODBUS", "MODBUS", 323, 11, Look(1), 63, 17),
                text(&CDEVINFO_STRPASSW, "STRPASSW", "Passwortschutz", 484, 54, Look(1), 102, 17),
                text(&CDEVINFO_STRFIRM, "STRFIRM", "Firmware-Version", 171, 11, Look(1), 116, 17),
                box(&CDEVINFO_DECORATION_11, "DECORATION_11", CTRL_BOX_DECORATION, 162, 282, 499, 150, true),
                box(&CDEVINFO_DECORATION_12, "DECORATION_12", CTRL_BOX_DECORATION, 474, 5, 273, 37, false),
                text(&CDEVINFO_STRSEL2, "STRSEL2", "X8", 328, 239, Look(0), 18, 17),
                text(&CDEVINFO_STRSEL1, "STRSEL1", "X4", 328, 179, Look(0), 18, 17),
                text(&CDEVINFO_STRVERSMU, "STRVERSMU", "Eingang", 197, 15, Look(0), 49, 17),
                text(&CDEVINFO_STRVERSCU, "STRVERSCU", "Auswertung", 217, 15, Look(0), 67, 17),
                text(&CDEVINFO_STRVERSBU, "STRVERSBU", "BUS", 237, 15, Look(0), 28, 17),
                check(&CDEVINFO_ACTIVE, "ACTIVE", 484, 29, 0, false),
                check(&CDEVINFO_ROGOWSKI, "ROGOWSKI", 270, 300, 1, true),
                check(&CDEVINFO_TFT, "TFT", 250, 300, 1, true),
                check(&CDEVINFO_DISPLAY, "DISPLAY", 230, 300, 1, true),
                check(&CDEVINFO_LOGGER, "LOGGER", 210, 300, 1, true),
                text(&CDEVINFO_STRBUS, "STRBUS", "BUS", 209, 490, Look(1), 31, 17),
                text(&CDEVINFO_STRROGOWSKI, "STRROGOWSKI", "Rogowski", 270, 320, Look(1), 65, 17),
                text(&CDEVINFO_STRTFT, "STRTFT", "TFT", 250, 320, Look(1), 27, 17),
                text(&CDEVINFO_STRDISPLAY2, "STRDISPLAY2", "Display", 250, 360, Look(1), 50, 17),
                text(&CDEVINFO_STRLED, "STRLED", "LED", 230, 320, Look(1), 30, 17),
                text(&CDEVINFO_STRDISPLAY_2, "STRDISPLAY_2", "MBytes", 268, 717, Look(0), 43, 17),
                text(&CDEVINFO_STRDISPLAY, "STRDISPLAY", "Display", 230, 360, Look(1), 50, 17),
                text(&CDEVINFO_STRLOGGER, "STRLOGGER", "Logger", 210, 320, Look(1), 48, 17),
                text(&CDEVINFO_STRMEMORY, "STRMEMORY", "Memory", 267, 490, Look(1), 54, 17),
                text(&CDEVINFO_STRNLB, "STRNLB", "NLB", 237, 490, Look(1), 30, 17),
                text(&CDEVINFO_STRVERSDU, "STRVERSDU", "Display", 277, 13, Look(0), 43, 17),
                text(&CDEVINFO_STRVERSXU, "STRVERSXU", "I/O's", 257, 15, Look(0), 27, 17),
                ioRing(&CDEVINFO_IOTYPE11, "IOTYPE11", 468, 634),
                ioRing(&CDEVINFO_IOTYPE10, "IOTYPE10", 438, 634),
                ioRing(&CDEVINFO_IOTYPE9, "IOTYPE9", 408, 634),
                ioRing(&CDEVINFO_IOTYPE8, "IOTYPE8", 378, 634),
                ioRing(&CDEVINFO_IOTYPE7, "IOTYPE7", 468, 474),
                ioRing(&CDEVINFO_IOTYPE6, "IOTYPE6", 438, 474),
                ioRing(&CDEVINFO_IOTYPE5, "IOTYPE5", 408, 474),
                ioRing(&CDEVINFO_IOTYPE4, "IOTYPE4", 378, 474),
                ioRing(&CDEVINFO_IOTYPE3, "IOTYPE3", 440, 319),
                ioRing(&CDEVINFO_IOTYPE2, "IOTYPE2", 410, 319),
                ioRing(&CDEVINFO_IOTYPE1, "IOTYPE1", 380, 319),
                text(&CDEVINFO_STR1, "STR1", "1", 379, 306, Look::Number, 11, 17),
                text(&CDEVINFO_STRIO, "STRIO", "I/O's", 325, 299, Look(2), 36, 19),
                text(&CDEVINFO_ABGLFREQ, "ABGLFREQ", "50.00 Hz", 177, 487, Look(3), 52, 17),
                text(&CDEVINFO_VERSMU, "VERSMU", "1.00.0000", 197, 196, Look(0), 58, 17),
                ring(&CDEVINFO_OPTION, "OPTION", Ring::Option, 332, 439, 322),
                ring(&CDEVINFO_BUSTYPE, "BUSTYPE", Ring::Bus, 212, 549, 208),
                text(&CDEVINFO_VERSCU, "VERSCU", "1.00.0000", 217, 196, Look(0), 58, 17),
                text(&CDEVINFO_VERSBU, "VERSBU", "1.00.0000", 237, 196, Look(0), 58, 17),
                text(&CDEVINFO_VERSXU, "VERSXU", "1.00.0000", 257, 196, Look(0), 58, 17),
                ring(&CDEVINFO_STOP2, "STOP2", Ring::Stop, 446, 220, 50),
                ring(&CDEVINFO_STOP1, "STOP1", Ring::Stop, 446, 160, 50),
                ring(&CDEVINFO_DATA2, "DATA2", Ring::Data, 422, 220, 50),
                text(&CDEVINFO_VERSDU, "VERSDU", "1.00.0000", 277, 196, Look(0), 58, 17),
                ring(&CDEVINFO_DATA1, "DATA1", Ring::Data, 422, 160, 50),
                ring(&CDEVINFO_PARITY2, "PARITY2", Ring::Parity, 398, 220, 50),
                numeric(&CDEVINFO_DEVADDR2, "DEVADDR2", Num::Addr, 350, 220, 50),
                ring(&CDEVINFO_BAUD2, "BAUD2", Ring::Baud, 374, 220, 50),
                textBox(&CDEVINFO_TAG, "TAG", 109, 173, 572, 21),
                textBox(&CDEVINFO_DESCR, "DESCR", 58, 174, 571, 47),
                ring(&CDEVINFO_PARITY1, "PARITY1", Ring::Parity, 398, 160, 50),
                numeric(&CDEVINFO_DEVADDR1, "DEVADDR1", Num::Addr, 350, 160, 50),
                ring(&CDEVINFO_BAUD1, "BAUD1", Ring::Baud, 374, 160, 50),
                numeric(&CDEVINFO_DEVID, "DEVID", Num::Devid, 26, 547, 201),
                box(&CDEVINFO_DECORATION_18, "DECORATION_18", CTRL_FRAME_DECORATION, 365, 612, 150, 133, false),
                text(&CDEVINFO_STR8, "STR8", "8", 378, 621, Look::Number, 11, 17),
                text(&CDEVINFO_STR9, "STR9", "9", 408, 621, Look::Number, 11, 17),
                text(&CDEVINFO_STR10, "STR10", "10", 438, 613, Look::Number, 19, 17),
                numeric(&CDEVINFO_LOGSIZE, "LOGSIZE", Num::Logsize, 265, 612, 80),
                numeric(&CDEVINFO_NLB, "NLB", Num::Nlb, 237, 610, 146),
                box(&CDEVINFO_DECORATION_4, "DECORATION_4", CTRL_FRAME_DECORATION, 365, 296, 150, 100, false),
                text(&CDEVINFO_STR2, "STR2", "2", 409, 306, Look::Number, 11, 17),
                text(&CDEVINFO_STR3, "STR3", "3", 439, 306, Look::Number, 11, 17),
                box(&CDEVINFO_DECORATION_17, "DECORATION_17", CTRL_FRAME_DECORATION, 365, 452, 150, 133, false),
                text(&CDEVINFO_STR4, "STR4", "4", 378, 461, Look::Number, 11, 17),
                text(&CDEVINFO_STR5, "STR5", "5", 408, 461, Look::Number, 11, 17),
                text(&CDEVINFO_STR6, "STR6", "6", 438, 461, Look::Number, 11, 17),
                text(&CDEVINFO_STR7, "STR7", "7", 468, 461, Look::Number, 11, 17),
                text(&CDEVINFO_STR11, "STR11", "11", 468, 613, Look::Number, 19, 17),
                box(&CDEVINFO_SEL2, "SEL2", CTRL_SMALL_BOX_DECORATION, 323, 234, 25, 25, false),
                box(&CDEVINFO_SEL1, "SEL1", CTRL_SMALL_BOX_DECORATION, 323, 174, 25, 25, false)};
  // Places run from 0 at the front to 91 at the back, one for each of the 92 controls above, whose
  // own order is unrelated. A box has a higher number than what lies inside it, as DECORATION_15
  // at 68 has against BAUD1 at 63, because in front it could cover them. The same holds for SEL2
  // at 9 behind its text STRSEL2 at 7. Names are matched as strings, so a control that is added,
  // removed or renamed needs the same change here, with the numbers kept free of gaps and
  // duplicates.
  p.zOrder = {{"STRTFT", 0},         {"STRLED", 1},         {"STRDISPLAY2", 2}, {"TFT", 3},
              {"STRROGOWSKI", 4},    {"ROGOWSKI", 5},       {"STRMEMORY", 6},   {"STRSEL2", 7},
              {"STRSEL1", 8},        {"SEL2", 9},           {"SEL1", 10},       {"STOP2", 11},
              {"DATA2", 12},         {"PARITY2", 13},       {"BAUD2", 14},      {"DEVADDR2", 15},
              {"STRDISPLAY_2", 16},  {"LOGSIZE", 17},       {"ABGLFREQ", 18},   {"IOTYPE11", 19},
              {"IOTYPE10", 20},      {"IOTYPE9", 21},       {"IOTYPE8", 22},    {"IOTYPE7", 23},
              {"IOTYPE6", 24},       {"IOTYPE5", 25},       {"IOTYPE4", 26},    {"IOTYPE3", 27},
              {"IOTYPE2", 28},       {"OPTION", 29},        {"BUSTYPE", 30},    {"STRBUS", 31},
              {"STRDISPLAY", 32},    {"DISPLAY", 33},       {"NLB", 34},        {"STRNLB", 35},
              {"LOGGER", 36},        {"STRLOGGER", 37},     {"TAG", 38},        {"STRTAG", 39},
              {"STR11", 40},         {"STR10", 41},         {"STR9", 42},       {"STR8", 43},
              {"DECORATION_18", 44}, {"STR7", 45},          {"STR6", 46},       {"STR5", 47},
              {"STR4", 48},          {"DECORATION_17", 49}, {"STR3", 50},       {"STR2", 51},
              {"DECORATION_4", 52},  {"STRVERSDU", 53},     {"VERSDU", 54},     {"DEVID", 55},
              {"STR1", 56},          {"STOP1", 57},         {"STRSTOP", 58},    {"DATA1", 59},
              {"STRDATA", 60},       {"PARITY1", 61},       {"STRPARITY", 62},  {"BAUD1", 63},
              {"STRBAUD", 64},       {"DEVADDR1", 65},      {"STRDEVADDR", 66}, {"STRMODBUS", 67},
              {"DECORATION_15", 68}, {"IOTYPE1", 69},       {"ACTIVE", 70},     {"STRPASSW", 71},
              {"DESCR", 72},         {"STRDESCR", 73},      {"STRDEVTYPE", 74}, {"DECORATION_12", 75},
              {"STRIO", 76},         {"DECORATION_7", 77},  {"VERSXU", 78},     {"VERSBU", 79},
              {"VERSCU", 80},        {"VERSMU", 81},        {"STRVERSXU", 82},  {"STRVERSBU", 83},
              {"STRVERSCU", 84},     {"STRVERSMU", 85},     {"STRFIRM", 86},    {"DECORATION_2", 87},
              {"KIV", 88},           {"STRDEVICE", 89},     {"DECORATION", 90}, {"DECORATION_11", 91}};
  return p;
}

} // namespace

// The description is shared: the notebook calls this for its first tab, and BuildCDEVINFO uses it
// to build the page alone.
const PanelSpec &cdevinfoPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCDEVINFO(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdevinfoPanel(), parent); }
