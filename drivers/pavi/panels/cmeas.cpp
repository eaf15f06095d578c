// The measurement input page CMEAS (527 x 782): the common settings row, then one framed
// column per input with group, connection, terminals, sensor, detections and range. Input
// 2's controls sit 380 pixels right of input 1's. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/cmeas_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>

#include <string>

// Defines one global int per name in the control list, each starting at 0. The spec below stores
// the addresses of these ints, not their values, so it can be put together before any control
// exists. The definition is dropped again straight after its use so that the name is free for
// another expansion.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CMEAS_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
// Controls refer to their callback by this string, and the table from paviCallbacks() is handed
// over next to the spec at build time. The helpers pass the object's address to the kit, so it has
// to live at namespace scope and not inside a function.
const CallbackRef kCm{"cmCMEAS"};

// A width of 0 means "not given" and lets the kit measure the text. Texts whose content may grow,
// such as the terminals at 120 pixels, are given a fixed width instead, because a measured one
// fits just the text written here.
ControlSpec text(int *g, const char *name, const char *t, int top, int left, bool callback = true, int width = 0) {
  return kit::text(g, name, t, top, left, width ? width : kit::textWidth(t, 8, false), callback ? &kCm : nullptr);
}
// Bold is one more op behind those that the plain text brings along, so a caption keeps its
// callback, position and width handling from text().
ControlSpec caption(int *g, const char *name, const char *t, int top, int left, int width = 0) {
  ControlSpec c = text(g, name, t, top, left, true, width);
  c.ops.push_back({ATTR_TEXT_BOLD, 1});
  return c;
}
// Without the last argument a frame stays without a callback. In this page the outer frame of each
// input column is the one that passes true.
ControlSpec frame(int *g, const char *name, int top, int left, int height, int width, bool callback = false) {
  return kit::frame(g, name, top, left, height, width, callback ? &kCm : nullptr);
}
// An invisible bar whose width the sensor rings take.
ControlSpec widthBar(int *g, const char *name, int top, int left, int width) {
  // Nothing but size and visibility is set: the bar carries a number, its width. WIDTH2 holds 236
  // and WIDTH1 holds 50, so a change of these widths in the page table is more than cosmetic.
  return {g, name, CTRL_FRAME_DECORATION, "", top, left, {{ATTR_VISIBLE, 0}, {ATTR_HEIGHT, 10}, {ATTR_WIDTH, width}}};
}
ControlSpec check(int *g, const char *name, const char *label, int top, int left) {
  return kit::labelledCheck(g, name, label, top, left, kCm);
}
// The items come in by value and are moved on. The shared lists below are therefore copied once
// per ring and stay intact for the second input.
ControlSpec ring(int *g, const char *name, int top, int left, int width, int dataType, std::vector<ListItem> items) {
  return kit::ring(g, name, top, left, width, dataType, VAL_HOT, std::move(items), kCm);
}
// The order of the ops matters: first the data type, then the default value of that type, then
// OP_DEFAULT, which relies on the default stored just before it. The value is the start value of
// the field, for example 50.0 for the mains frequency.
ControlSpec number(int *g, const char *name, int top, int left, int width, double value, int precision = 2,
                   bool arrows = true) {
  return {g, name, CTRL_NUMERIC, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_PRECISION, precision},
           {ATTR_SHOW_INCDEC_ARROWS, arrows ? 1 : 0}, {ATTR_DFLT_VALUE, value}, {OP_DEFAULT, 1}, {ATTR_WIDTH, width}}};
}

// A numeric with its label shown left of it.
ControlSpec withLabel(ControlSpec c, const char *label, int top, int left) {
  // number() has already put ATTR_LABEL_VISIBLE into the ops with 0, so the entry is switched to 1
  // in place and the list doesn't end up with two contradicting ones. Mind the argument order:
  // this helper takes top before left, kit::labelBeside takes left before top. For "Rd" the field
  // starts at 220 and its label at 196 in the same row.
  c.label = label;
  for (Op &op : c.ops)
    if (op.code == ATTR_LABEL_VISIBLE)
      op.value = 1;
  return kit::labelBeside(std::move(c), left, top);
}

// The second member is the value the ring delivers, not its position. Both happen to run from 0
// here, so a new entry in the middle must not renumber the ones after it if their values are used
// elsewhere.
const std::vector<ListItem> kGroups = {{"-----", 0}, {"Spannung [mV]", 1}, {"Spannung [V]", 2}, {"Strom [mA]", 3},
                                       {"Thermoelement", 4}, {"Widerstand", 5}, {"Widerstandsthermometer", 6},
                                       {"Produkt", 7}};
const std::vector<ListItem> kConnections = {{"2-Leiter", 0}, {"3-Leiter", 1}, {"4-Leiter", 2}, {"int. komp.", 3},
                                            {"ext. komp.", 4}};
const std::vector<ListItem> kSensors = {{"Pt100", 0}, {"Ni100", 1}, {"Cu100", 2}};

// One input's column; dx and dy move input 2's controls.
struct Column {
  // The members point to the global control ints, which lets one function fill either column. The
  // initialisers further down are positional and nearly all of one type, so two swapped entries
  // compile without complaint and connect the wrong controls.
  int *frame, *heading, *number, *groupFrame, *groupCaption, *group, *connCaption, *conn, *termCaption, *terminal,
      *sensorFrame, *sensorCaption, *sensor, *sensorValue, *refCaption, *ref, *open, *shortDetect, *rangeFrame,
      *rangeCaption, *rd, *ohm, *ra, *va, *points, *re, *ve, *unit;
  // The suffix is appended to the regular names. The names of the number text and of the four
  // frames follow no such rule and are spelled out for each input.
  const char *suffix, *numberName, *numberText;
  const char *frameName, *groupFrameName, *sensorFrameName, *rangeFrameName;
};

// Positions are written for input 1 and shifted by dx and dy. With dx 370 and dy -1 the group
// ring, at top 160 and left 44 for input 1, lands at top 159 and left 414.
std::vector<ControlSpec> column(const Column &c, int dx, int dy) {
  // Joins base and suffix, so "MESSART" with "2" gives "MESSART2". The joined string is a
  // temporary while the spec holds on to the name, hence the detour through kit::keep.
  auto n = [&](const char *base) { return kit::keep(std::string(base) + c.suffix); };
  // Each frame stands before the controls it surrounds, since what is created later lies in front.
  // SENSOR spans 118 to 358 and SENSVAL 168 to 244 in nearly the same row, so they share one spot
  // and overlap if both are shown. The degree sign is a literal of its own because C is a hex
  // digit: written in one piece, the escape would swallow it.
  return {
      frame(c.frame, c.frameName, 105 + dy, 22 + dx, 400, 361, true),
      caption(c.heading, n("STRKANAL"), "Eingang", 110 + dy, 32 + dx, 200),
      caption(c.number, c.numberName, c.numberText, 110 + dy, 344 + dx),
      frame(c.groupFrame, c.groupFrameName, 134 + dy, 28 + dx, 140, 340),
      text(c.groupCaption, n("STRMESSART"), "Messart", 138 + dy, 32 + dx, true, 200),
      ring(c.group, n("MESSART"), 160 + dy, 44 + dx, 318, VAL_INTEGER, kGroups),
      text(c.connCaption, n("STRANSCHL"), "Vergleichstelle", 191 + dy, 38 + dx, true, 200),
      ring(c.conn, n("ANSCHL"), 213 + dy, 110 + dx, 253, VAL_INTEGER, kConnections),
      text(c.termCaption, n("STRKLEMMEN"), "Klemmen", 241 + dy, 38 + dx, true, 110),
      text(c.terminal, n("TERMINAL"), "1,2,3,4", 242 + dy, 161 + dx, true, 120),
      frame(c.sensorFrame, c.sensorFrameName, 277 + dy, 28 + dx, 120, 340),
      text(c.sensorCaption, n("STRSENSOR"), "F\xFChler", 285 + dy, 37 + dx, true, 76),
      ring(c.sensor, n("SENSOR"), 287 + dy, 118 + dx, 240, VAL_INTEGER, kSensors),
      number(c.sensorValue, n("SENSVAL"), 288 + dy, 168 + dx, 76, 100.0, 0, false),
      text(c.refCaption, n("STRREF"), "Leitungswiderstand", 322 + dy, 77 + dx, true, 196),
      number(c.ref, n("TREF"), 319 + dy, 280 + dx, 75, 30.0),
      check(c.open, n("OPEN"), "F\xFChlerbruch", 351 + dy, 78 + dx),
      check(c.shortDetect, n("SHORT"), "F\xFChlerkurzschluss", 371 + dy, 78 + dx),
      frame(c.rangeFrame, c.rangeFrameName, 399 + dy, 28 + dx, 94, 340),
      text(c.rangeCaption, n("STRRANGE"), "Messbereich", 413 + dy, 38 + dx, true, 170),
      withLabel(number(c.rd, n("RD"), 418 + dy, 220 + dx, 80, 100.0), "Rd", 418 + dy, 196 + dx),
      text(c.ohm, n("OHM"), "Ohm", 421 + dy, 309 + dx, false),
      text(c.ra, n("RA"), "Ra", 458 + dy, 62 + dx, false),
      number(c.va, n("VA"), 456 + dy, 88 + dx, 80, 0.0),
      text(c.points, n("POINTS"), " . . .", 457 + dy, 176 + dx, false, 40),
      text(c.re, n("RE"), "Re", 458 + dy, 195 + dx, false),
      number(c.ve, n("VE"), 457 + dy, 219 + dx, 80, 100.0),
      text(c.unit, n("UNIT"), "\xB0" "C", 458 + dy, 298 + dx, false, 50),
  };
}

} // namespace

// The spec is assembled on the first call and kept for the life of the program; later calls return
// the same object. A lambda does the work because the control list is joined from three parts and
// can't be written as one initialiser.
const PanelSpec &cmeasPageSpec() {
  static const PanelSpec s = [] {
    // The common settings come first and the two input columns are appended behind them. FREQ and
    // FREQLIST lie almost on top of each other (left 291 and 289, both 75 wide), two ways to enter
    // the same setting. The list's values are doubles to suit VAL_FLOAT, as 2.5 shows.
    std::vector<ControlSpec> controls = {
        frame(&CMEAS_DECORATION, "DECORATION", 11, 10, 502, 759),
        caption(&CMEAS_STRFREQ, "STRFREQ", "Netzfrequenz", 50, 32, 200),
        number(&CMEAS_FREQ, "FREQ", 51, 291, 75, 50.0),
        text(&CMEAS_STRFREQLIST, "STRFREQLIST", "N x", 52, 266, true, 22),
        ring(&CMEAS_FREQLIST, "FREQLIST", 52, 289, 75, VAL_FLOAT,
             {{"2.5", 2.5}, {"5", 5.0}, {"10", 10.0}, {"15", 15.0}, {"25", 25.0}, {"30", 30.0}, {"50", 50.0},
              {"60", 60.0}, {"100", 100.0}, {"500", 500.0}, {"1000", 1000.0}}),
        text(&CMEAS_UNIT1_2, "UNIT1_2", "Hz", 52, 368, false),
        check(&CMEAS_GROUNDED, "GROUNDED", "Sensoren geerdet", 54, 451),
        caption(&CMEAS_STRTSET, "STRTSET", "Einstellzeit", 74, 32, 136),
        frame(&CMEAS_DECMINSET, "DECMINSET", 72, 172, 21, 92),
        text(&CMEAS_STRGREATER, "STRGREATER", " > ", 73, 174, true, 20),
        text(&CMEAS_MINTSET, "MINTSET", "....", 73, 194, true, 68),
        number(&CMEAS_TSET, "TSET", 71, 291, 75, 1.0),
        text(&CMEAS_UNIT1_3, "UNIT1_3", "s", 72, 368, false),
        check(&CMEAS_DETECT, "DETECT", "Erkennen der Anschlussart", 74, 451),
        widthBar(&CMEAS_WIDTH2, "WIDTH2", 285, 120, 236),
        widthBar(&CMEAS_WIDTH1, "WIDTH1", 295, 120, 50),
    };
    // The pointers follow the member order of Column, then come the suffix, the number's name and
    // text, and the frame names. Each frame name must belong to the pointer in the matching place:
    // DECORATION_9 is the outer frame, 2 the group, 3 the sensor and 4 the range.
    const Column in1{&CMEAS_DECORATION_9, &CMEAS_STRKANAL1, &CMEAS_STRNUM1, &CMEAS_DECORATION_2, &CMEAS_STRMESSART1,
                     &CMEAS_MESSART1, &CMEAS_STRANSCHL1, &CMEAS_ANSCHL1, &CMEAS_STRKLEMMEN1, &CMEAS_TERMINAL1,
                     &CMEAS_DECORATION_3, &CMEAS_STRSENSOR1, &CMEAS_SENSOR1, &CMEAS_SENSVAL1, &CMEAS_STRREF1,
                     &CMEAS_TREF1, &CMEAS_OPEN1, &CMEAS_SHORT1, &CMEAS_DECORATION_4, &CMEAS_STRRANGE1, &CMEAS_RD1,
                     &CMEAS_OHM1, &CMEAS_RA1, &CMEAS_VA1, &CMEAS_POINTS1, &CMEAS_RE1, &CMEAS_VE1, &CMEAS_UNIT1,
                     "1", "STRNUM1", "1", "DECORATION_9", "DECORATION_2", "DECORATION_3", "DECORATION_4"};
    // The frames of input 2 are numbered 5, 8, 7, 6 from the outer one to the range, and its
    // number text is STRNUM1_2. Neither can be derived from input 1's names.
    const Column in2{&CMEAS_DECORATION_5, &CMEAS_STRKANAL2, &CMEAS_STRNUM1_2, &CMEAS_DECORATION_8, &CMEAS_STRMESSART2,
                     &CMEAS_MESSART2, &CMEAS_STRANSCHL2, &CMEAS_ANSCHL2, &CMEAS_STRKLEMMEN2, &CMEAS_TERMINAL2,
                     &CMEAS_DECORATION_7, &CMEAS_STRSENSOR2, &CMEAS_SENSOR2, &CMEAS_SENSVAL2, &CMEAS_STRREF2,
                     &CMEAS_TREF2, &CMEAS_OPEN2, &CMEAS_SHORT2, &CMEAS_DECORATION_6, &CMEAS_STRRANGE2, &CMEAS_RD2,
                     &CMEAS_OHM2, &CMEAS_RA2, &CMEAS_VA2, &CMEAS_POINTS2, &CMEAS_RE2, &CMEAS_VE2, &CMEAS_UNIT2,
                     "2", "STRNUM1_2", "2", "DECORATION_5", "DECORATION_8", "DECORATION_7", "DECORATION_6"};
    // The vector returned by column() lives until the loop ends, so its elements can be moved out
    // instead of copied.
    for (auto &c : column(in1, 0, 0))
      controls.push_back(std::move(c));
    for (auto &c : column(in2, 370, -1))
      controls.push_back(std::move(c));
    // The numbers are top 4, left 15, height 527 and width 782. The control list is moved in, so
    // nothing may be appended to it after this point.
    return PanelSpec{"CMEAS", &paviConfigFrame(), "", 4, 15, 527, 782, {{ATTR_BACKCOLOR, kFace}},
                     std::move(controls), {}, {}};
  }();
  return s;
}

// The result of buildPanel goes to the caller unchanged, failures included.
int BuildCMEAS(int parent) { return builder::buildPanel(cmeasPageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
