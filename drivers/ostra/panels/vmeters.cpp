// The meters page panels: the container VMETERS (tab control, tariff strip, set and reset
// buttons, read timer, date and time, START/STOP/CLOSE, sample slide) and its three tab
// pages, the twelve internal energy-meter lines, the seven free meters and the four
// operating-hours counters. Reviewed data for the builder engine; texts are Windows-1252.
// Every page is made of a few shapes (a value, a unit, a box, a text), each written once
// and placed by a table of names and positions.
#include "qxm/ostra/panels/vmeters.h"

#include "visu_frame.h"

#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"

// The same include is read once per panel name, so it has to tolerate repeated inclusion, and the
// macro must be set before each pass. The tables further down take the addresses of variables that
// carry these panel names as prefixes.
#define QXM_OSTRA_PANEL VMETERS
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VMETERINT
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VMETERFREE
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHOURS
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;

// Upper limit of the meter values: an energy counter keeps growing, so its field is bounded below
// by 0.0 but not above.
constexpr double kInf = std::numeric_limits<double>::infinity();
using namespace makers::colours;
constexpr int kLabelGrey = 0xE0E0E0;
// Lives at namespace scope because the panel description stores its address. A local in
// describeMeters would leave that pointer dangling after the return.
constexpr Centring kCentred = Centring::Both;
// Stored by address as well, so it needs the same lifetime.
constexpr int kScalingStaysOn = -1;

using Global = NamedControl;

// A page: its controls made by name, then put in creation order.
using Maker = std::map<std::string, ControlSpec>;

// Builds the control list in table order, since the map would give alphabetical order. The shape
// functions leave global and name null, and both are filled in here from the table row. A control
// that was made but has no table row is dropped without notice.
template <std::size_t N> std::vector<ControlSpec> inOrder(const Global (&order)[N], Maker &made) {
  std::vector<ControlSpec> out;
  for (const Global &g : order) {
    // at() throws std::out_of_range for a name the page never made, where operator[] would quietly
    // insert an empty control.
    ControlSpec c = made.at(g.name);
    c.global = g.global;
    c.name = g.name;
    out.push_back(std::move(c));
  }
  return out;
}

// ---- shapes shared by the tab pages ----
// Values and unit texts stand at the right of their fields: an LT unit field starts under
// the end of its value field, so its text keeps clear of the value.
constexpr int kRightJustified = 16;
// The label position follows the field: 21 above it and 40 to the right. For PIN at top 32, left
// 216 the label lands at 11, 256 and the field ends at 216 + 118 = 334, 5 short of its unit at
// 339.
ControlSpec meterValue(const char *cm, int top, int left) {
  return makers::control(CTRL_NUMERIC, nullptr, nullptr, "", top, left,
                         makers::labelled(kLabelGrey, top - 21, left + 40,
                                          {.dataType = VAL_DOUBLE,
                                           .callback = CallbackRef{cm},
                                           .mode = VAL_HOT,
                                           .textFont = "NIDialog",
                                           .textPointSize = 12,
                                           .textBackground = 0xFFFFFF,
                                           .maxValue = kInf,
                                           .minValue = 0.0,
                                           .increment = 1.0,
                                           .value = 0.0,
                                           .makeDefault = 1,
                                           .frameColour = 0xFFCC66,
                                           .width = 118,
                                           .justify = kRightJustified,
                                           .labelVisible = 1}));
}

// An indicator without a callback, unlike the value beside it. The high-tariff unit at 339 ends at
// 339 + 51 = 390 and so clears the low-tariff value at 400.
ControlSpec meterUnit(int top, int left) {
  return makers::control(CTRL_STRING, nullptr, nullptr, "", top, left,
                         makers::labelled(kLabelGrey, top - 29, left - 52,
                                          {.mode = VAL_INDICATOR,
                                           .labelFont = "NIDialog",
                                           .labelPointSize = 14,
                                           .labelBold = 1,
                                           .textFont = "NIDialog",
                                           .textPointSize = 12,
                                           .textBackground = 0xFFFFFF,
                                           .value = "",
                                           .makeDefault = 1,
                                           .frameColour = 0xD4D0C8,
                                           .width = 51,
                                           .justify = kRightJustified,
                                           .labelVisible = 1},
                                          11, 18));
}

// Set boxes are green when clear, reset boxes red.
constexpr int kSetOff = 0xCCFF33;
constexpr int kResetOff = 0xFFCCCC;

// Callers pass a labelLeft 16 to the right of the box, such as 597 and 613, which leaves 3 after
// the 13-wide box. A ticked box turns white, so the set or reset colour shows only while it is
// clear.
ControlSpec box(const char *cm, int top, int left, int offColour, int labelLeft) {
  return makers::control(CTRL_CHECK_BOX, nullptr, nullptr, "", top, left,
                         makers::labelled(kLabelGrey, top - 1, labelLeft,
                                          {.callback = CallbackRef{cm},
                                           .mode = VAL_HOT,
                                           .value = 0,
                                           .makeDefault = 1,
                                           .onColour = 0xFFFFFF,
                                           .offColour = offColour,
                                           .height = 13,
                                           .width = 13,
                                           .labelVisible = 1}));
}

// Texts the page replaces with language words grow to their text (the design widths fit the
// German texts only).
ControlSpec text(const char *cm, const char *caption, int top, int left, int width, int height, int pointSize,
                 bool bold, bool growsToText = false) {
  makers::Look look = makers::shownText(cm ? makers::Field{CallbackRef{cm}} : makers::Field{},
                                        {.value = caption, .makeDefault = 1, .height = height, .width = width});
  // A pointSize of 0 leaves font and size unset, as the meter descriptions do; the two are set
  // together or not at all.
  if (pointSize) {
    look.textFont = "NIDialog";
    look.textPointSize = pointSize;
  }
  // Assigned only when wanted, because an unset field and an explicit 0 are different things in a
  // Look.
  if (bold)
    look.textBold = 1;
  if (growsToText)
    look.sizeToText = 1;
  return makers::control(CTRL_TEXT_MSG, nullptr, nullptr, caption, top, left, look);
}

// A null cm becomes Omit rather than a null callback. The tab pages pass their own callback, while
// the frames of VMETERS have none.
ControlSpec frame(const char *cm, int top, int left, int width, int height) {
  return makers::decoration(
      CTRL_BOX_DECORATION, nullptr, nullptr, top, left, width, height,
      {.callback = cm ? Value{CallbackRef{cm}} : Value{Omit{}}, .mode = VAL_INDICATOR, .frameColour = kFace});
}

// The splitters are thin vertical rules.
constexpr int kRule = 2;

ControlSpec splitter(int top, int left, int height) {
  return makers::control(CTRL_SPLITTER, nullptr, nullptr, "", top, left,
                         {.mode = VAL_INDICATOR, .frameColour = 0, .height = height, .width = kRule});
}

// One meter line: the high- and low-tariff values with their units, its set and reset boxes.
void meterLine(Maker &m, const char *cm, const std::string &stem, int top, int lowUnitLeft) {
  // The names are derived from the stem: PIN gives PINHT, UPINHT, PINLT, UPINLT, SPIN and RPIN.
  // They must match the control list of the page exactly, or inOrder throws or drops the control.
  m[stem + "HT"] = meterValue(cm, top, 216);
  m["U" + stem + "HT"] = meterUnit(top, 339);
  m[stem + "LT"] = meterValue(cm, top, 400);
  // The low-tariff value ends at 400 + 118 = 518. VMETERINT puts the unit at 523, just past it.
  // VMETERFREE uses 513, so the fields overlap by 5, and the z-order has the value in front of the
  // unit.
  m["U" + stem + "LT"] = meterUnit(top, lowUnitLeft);
  m["S" + stem] = box(cm, top + 4, 597, kSetOff, 613);
  m["R" + stem] = box(cm, top + 4, 679, kResetOff, 695);
}

// The columns of a meter page: the select-all boxes, the splitters above them and the five
// column frames (name, high tariff, low tariff, set, reset).
void meterColumns(Maker &m, const char *cm, int allTop, int splitterTop, int splitterHeight,
                  const char *const (&frames)[5]) {
  m["SETALL"] = box(cm, allTop, 599, kSetOff, 615);
  m["RESETALL"] = box(cm, allTop, 681, kResetOff, 697);
  m["SPLITTER_2"] = splitter(splitterTop, 604, splitterHeight);
  m["SPLITTER"] = splitter(splitterTop, 687, splitterHeight);
  // The two arrays and frames share one index. The columns run 5 to 215, 217 to 397, 400 to 580,
  // 580 to 650 and 652 to 752, so the set boxes at 597 and the reset boxes at 679 fall inside the
  // last two. All five names are needed: a shorter list would leave null pointers that cannot
  // become map keys.
  const int left[5] = {5, 217, 400, 580, 652}, width[5] = {210, 180, 180, 70, 100};
  for (int k = 0; k < 5; ++k)
    m[frames[k]] = frame(cm, 10, left[k], width[k], 320);
}

// ---- VMETERINT ----
struct IntLine {
  // The stem is the key of the description text and the root of the line's other names. symbolName
  // is listed separately because the STR numbers skip 7 and cannot be computed from the row.
  const char *stem, *symbol, *symbolName, *description;
  int top, symbolWidth, descriptionWidth;
};
// The order is relied on below: entries 0 to 5 are the totals and 6 to 11 the per-phase lines,
// which are stacked differently. Rows are 20 apart, with a gap of 40 between the two groups (132
// to 172).
constexpr IntLine kIntLines[12] = {
    {"PIN", "P", "STR1", "Wirkenergie, Bezug", 32, 10, 96},
    {"POUT", "P", "STR2", "Wirkenergie, Abgabe", 52, 10, 103},
    {"QIND", "Q", "STR3", "Blindenergie, induktiv", 72, 11, 104},
    {"QCAP", "Q", "STR4", "Blindenergie, kapazitiv", 92, 11, 109},
    {"QIN", "Q", "STR5", "Blindenergie, Bezug", 112, 11, 97},
    {"QOUT", "Q", "STR6", "Blindenergie, Abgabe", 132, 11, 104},
    {"P1IN", "P1", "STR8", "Wirkenergie, Bezug", 172, 16, 96},
    {"P2IN", "P2", "STR9", "Wirkenergie, Bezug", 192, 16, 96},
    {"P3IN", "P3", "STR10", "Wirkenergie, Bezug", 212, 16, 96},
    {"Q1IN", "Q1", "STR11", "Blindenergie, Bezug", 232, 17, 97},
    {"Q2IN", "Q2", "STR12", "Blindenergie, Bezug", 252, 17, 97},
    {"Q3IN", "Q3", "STR13", "Blindenergie, Bezug", 272, 17, 97},
};

// Each row expands to the control's name as text and the address of its variable. The row order of
// the control list is the creation order. The macro is undefined again so that the next table can
// define its own.
const Global kIntGlobals[] = {
#define QXM_ROW(n) {#n, &VMETERINT_##n},
    QXM_VMETERINT_CONTROLS(QXM_ROW)
#undef QXM_ROW
};

// Makes the controls by name first, then orders them twice: once for creation and once for
// stacking.
PanelSpec describeInt() {
  constexpr const char *cm = "cmVMETERINT";
  Maker m;
  for (const IntLine &l : kIntLines) {
    const std::string s = l.stem;
    m[l.symbolName] = text(cm, l.symbol, l.top, 11, l.symbolWidth, 15, 12, false);
    m[s] = text(cm, l.description, l.top, 38, l.descriptionWidth, 15, 0, false, true);
    meterLine(m, cm, s, l.top, 523);
  }
  meterColumns(m, cm, 354, 302, 50,
               {"DECORATION_12", "DECORATION_13", "DECORATION_14", "DECORATION_7", "DECORATION_8"});

  PanelSpec p{"VMETERINT", &visuMeanFrame(), "", 0, 6, 373, 758, tabPageHead("VMETERINT"), {}, {}, {}};
  // Creation order and stacking are independent, so a new control needs an entry in both the
  // control list and z.
  p.controls = inOrder(kIntGlobals, m);
  // Front to back: the select-all boxes and splitters, the per-phase lines from the bottom up,
  // the total lines, the column boxes behind everything.
  std::vector<std::string> z = {"RESETALL", "SETALL", "SPLITTER_2", "SPLITTER", "Q3IN", "Q2IN", "Q1IN"};
  // Appends the symbol, both boxes, and the values with their units. The description is left out
  // because its place differs: for the Q lines it already stands at the head of z, for the P lines
  // it follows.
  const auto seven = [&](const IntLine &l) {
    const std::string s = l.stem;
    z.insert(z.end(), {l.symbolName, "R" + s, "S" + s, s + "LT", "U" + s + "LT", s + "HT", "U" + s + "HT"});
  };
  for (int n : {11, 10, 9})
    seven(kIntLines[n]);
  // Entries 8, 7, 6 are P3IN, P2IN and P1IN; here the description comes directly after its line.
  for (int n : {8, 7, 6}) {
    seven(kIntLines[n]);
    z.push_back(kIntLines[n].stem);
  }
  // The totals are stacked by sort rather than by line: all symbols, then all boxes, then the
  // values with their descriptions. That is why the helper above is not used for them.
  for (int n = 5; n >= 0; --n)
    z.push_back(kIntLines[n].symbolName);
  for (int n = 5; n >= 0; --n)
    z.insert(z.end(), {std::string("R") + kIntLines[n].stem, std::string("S") + kIntLines[n].stem});
  for (int n = 5; n >= 0; --n) {
    const std::string s = kIntLines[n].stem;
    z.insert(z.end(), {s + "LT", "U" + s + "LT", s + "HT", "U" + s + "HT", s});
  }
  // The frames span whole columns, so they must come last or they would cover the fields. The list
  // then holds 105 names, matching twelve lines of 8 controls plus the 9 from meterColumns.
  z.insert(z.end(), {"DECORATION_8", "DECORATION_7", "DECORATION_14", "DECORATION_13", "DECORATION_12"});
  placeInZOrder(p, z);
  return p;
}

// ---- VMETERFREE ----
constexpr int kFreeIo[7] = {2, 6, 7, 8, 9, 10, 11};
// Runs parallel to kFreeIo: entry r of both describes the same row, so they must be changed
// together.
const char *const kFreeText[7] = {"I/O 2", "I/O 6", "I/O 7", "I/O 8", "I/O 9", "I/O 10", "I/O 11"};

const Global kFreeGlobals[] = {
#define QXM_ROW(n) {#n, &VMETERFREE_##n},
    QXM_VMETERFREE_CONTROLS(QXM_ROW)
#undef QXM_ROW
};

PanelSpec describeFree() {
  constexpr const char *cm = "cmVMETERFREE";
  Maker m;
  for (int r = 0; r < 7; ++r) {
    // Rows are 30 apart, from 61 for I/O 2 down to 241 for I/O 11.
    const int top = 61 + 30 * r;
    const std::string n = std::to_string(kFreeIo[r]);
    // Two-digit numbers get a wider text, 34 instead of 28.
    m["IO" + n] = text(cm, kFreeText[r], top, 16, kFreeIo[r] >= 10 ? 34 : 28, 15, 12, false);
    // The stem E2 gives E2HT and UE2HT for the values and SE2 and RE2 for the boxes.
    meterLine(m, cm, "E" + n, top, 513);
  }
  // The names follow the columns, not their numbers: DECORATION_16 frames the set column and
  // DECORATION_15 the reset column.
  meterColumns(m, cm, 355, 281, 70,
               {"DECORATION_9", "DECORATION_10", "DECORATION_11", "DECORATION_16", "DECORATION_15"});

  PanelSpec p{"VMETERFREE", &visuMeanFrame(), "", 0, 6, 373, 758, tabPageHead("VMETERFREE"), {}, {}, {}};
  p.controls = inOrder(kFreeGlobals, m);
  std::vector<std::string> z = {"RESETALL", "SETALL", "SPLITTER_2", "SPLITTER"};
  for (int r = 6; r >= 0; --r)
    z.insert(z.end(), {"RE" + std::to_string(kFreeIo[r]), "SE" + std::to_string(kFreeIo[r])});
  for (int r = 6; r >= 0; --r) {
    const std::string n = std::to_string(kFreeIo[r]);
    z.insert(z.end(), {"E" + n + "LT", "UE" + n + "LT", "E" + n + "HT", "UE" + n + "HT", "IO" + n});
  }
  // Frames last again. With 4 select-all entries, 14 boxes and 35 row entries this makes 58, the
  // same as seven rows of 7 controls plus 9.
  z.insert(z.end(), {"DECORATION_11", "DECORATION_10", "DECORATION_9", "DECORATION_15", "DECORATION_16"});
  placeInZOrder(p, z);
  return p;
}

// ---- VHOURS ----
const Global kHoursGlobals[] = {
#define QXM_ROW(n) {#n, &VHOURS_##n},
    QXM_VHOURS_CONTROLS(QXM_ROW)
#undef QXM_ROW
};

// A read-only whole number from 0 to maximum with its label directly above. The limit bounds the
// field only: minutes and seconds are given 255, not 59.
ControlSpec duration(int top, int left, int width, int maximum) {
  return makers::control(
      CTRL_NUMERIC, nullptr, nullptr, "", top, left,
      makers::labelled(
          0xFFCC00, top - 21, left,
          makers::wholeNumber(CallbackRef{"cmVHOURS"}, VAL_INTEGER, maximum, 0, width,
                              {.mode = VAL_INDICATOR, .textBackground = kFace, .makeDefault = 1, .labelVisible = 1})));
}

PanelSpec describeHours() {
  constexpr const char *cm = "cmVHOURS";
  Maker m;
  // The first line stands apart: 36 to the second, then 30 between the others.
  const int lineTop[4] = {117, 153, 183, 213};
  for (int j = 0; j < 4; ++j) {
    const int t = lineTop[j];
    // The first line has no number in its names, so j = 0 gives DURH and j = 1 gives DURH1.
    const std::string n = j ? std::to_string(j) : "";
    m["DURH" + n] = duration(t, 431, 85, 2147483647);
    m["DURM" + n] = duration(t, 529, 30, 255);
    m["DURS" + n] = duration(t, 573, 30, 255);
    // The first line gets no counter text, number or reset box; its caption is STRDUR below.
    if (j) {
      m["STRCNTR" + n] = text(nullptr, "...", t + 1, 170, 15, 18, 14, true, true);
      // Literals are used because n ends with the loop pass, and a pointer into it would not
      // outlive the description.
      m["STR" + n] = text(nullptr, j == 1 ? "1" : j == 2 ? "2" : "3", t + 2, 418, 11, 18, 14, true);
      m["RE" + n] = box(cm, t + 4, 682, kResetOff, 698);
    }
  }
  // The colons between hours, minutes and seconds of each line.
  const struct {
    const char *name;
    // Each colon sits 2 below its line top (117 gives 119) and in the gaps between fields: hours
    // end at 516 and minutes start at 529, minutes end at 559 and seconds start at 573.
    int top, left;
  } colons[] = {{"TEXTMSG_13", 119, 520}, {"TEXTMSG_12", 119, 563}, {"TEXTMSG_16", 155, 520}, {"TEXTMSG_15", 155, 563},
                {"TEXTMSG_18", 185, 520}, {"TEXTMSG_17", 185, 563}, {"TEXTMSG_20", 215, 520}, {"TEXTMSG_19", 215, 563}};
  for (const auto &c : colons)
    m[c.name] = text(nullptr, ":", c.top, c.left, 7, 18, 14, true);
  // A hex escape takes in every hex digit that follows. It ends correctly here because h is not
  // one; a letter from a to f would need a split literal.
  m["STRDUR"] = text(nullptr, "Betriebsstundenz\xE4hler", 119, 168, 157, 18, 14, true, true);
  m["RESETALL"] = box(cm, 353, 682, kResetOff, 698);
  m["SPLITTER"] = splitter(283, 687, 70);
  m["DECORATION_15"] = frame(cm, 10, 632, 110, 320);
  m["DECORATION_6"] = frame(cm, 10, 7, 623, 320);

  PanelSpec p{"VHOURS", &visuMeanFrame(), "", 0, 6, 373, 758, tabPageHead("VHOURS"), {}, {}, {}};
  p.controls = inOrder(kHoursGlobals, m);
  // The qualification is needed, since a plain inOrder would find the template of this unnamed
  // namespace first. DECORATION_15 may stand mid-list because the reset boxes it frames come
  // before it.
  p.zOrder = ostra::inOrder({"RESETALL",   "STRCNTR3",   "STRCNTR2",      "STRCNTR1",    "SPLITTER",   "RE3",
                             "RE2",        "RE1",        "DECORATION_15", "STR3",        "STR2",       "STR1",
                             "TEXTMSG_19", "TEXTMSG_20", "DURS3",         "DURH3",       "DURM3",      "TEXTMSG_17",
                             "TEXTMSG_18", "DURS2",      "DURH2",         "DURM2",       "TEXTMSG_15", "TEXTMSG_16",
                             "DURS1",      "DURH1",      "DURM1",         "TEXTMSG_12",  "TEXTMSG_13", "DURS",
                             "DURH",       "DURM",       "STRDUR",        "DECORATION_6"});
  return p;
}

// ---- VMETERS ----
const Global kMetersGlobals[] = {
#define QXM_ROW(n) {#n, &VMETERS_##n},
    QXM_VMETERS_CONTROLS(QXM_ROW)
#undef QXM_ROW
};

// A labelColour of -1 means not given. The test is for zero or more because 0 is a valid colour,
// black.
ControlSpec button(const char *label, int top, int left, int width, int height, int colour, bool dimmed,
                   int labelColour = -1) {
  return makers::control(
      CTRL_SQUARE_COMMAND_BUTTON, nullptr, nullptr, label, top, left,
      makers::dialogButton(CallbackRef{"cmVMETERS"},
                           {.dimmed = dimmed ? makers::Field{1} : makers::Field{},
                            .labelColour = labelColour >= 0 ? makers::Field{labelColour} : makers::Field{},
                            .makeDefault = 1,
                            .buttonColour = colour,
                            .height = height,
                            .width = width}));
}

ControlSpec field(const char *label, int left, int width, int labelTop, int labelLeft) {
  return hotStamp(nullptr, nullptr, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMETERS"}}, label,
                  {450, left, width, labelTop, labelLeft}, {.centred = false});
}

// Without a callback the lamp also takes the grey label background. The label is hidden in either
// case, and value decides whether the lamp starts lit.
ControlSpec lamp(int top, int left, int size, int onColour, int value, int labelW, int labelH, int labelTop,
                 int labelLeft, bool callback) {
  ControlSpec c{nullptr, nullptr, CTRL_ROUND_LED, "", top, left, {}};
  if (callback)
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMETERS"}});
  c.ops.insert(c.ops.end(), {{ATTR_CTRL_MODE, VAL_INDICATOR},
                             {ATTR_LABEL_WIDTH, labelW},
                             {ATTR_LABEL_HEIGHT, labelH},
                             {ATTR_LABEL_BGCOLOR, callback ? 0xFFFFCC : kLabelGrey},
                             {ATTR_DFLT_VALUE, value},
                             {OP_DEFAULT, 1},
                             {ATTR_ON_COLOR, onColour},
                             {ATTR_OFF_COLOR, 0xC0C0C0},
                             {ATTR_HEIGHT, size},
                             {ATTR_WIDTH, size},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, labelLeft},
                             {ATTR_LABEL_VISIBLE, 0}});
  return c;
}

ControlSpec caption(const char *cm, const char *label, int top, int left, int width, int height, int colour,
                    int pointSize, int background) {
  ControlSpec c{nullptr, nullptr, CTRL_TEXT_MSG, label, top, left, {}};
  if (cm)
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cm}});
  // The label is stored as the default value too, and OP_DEFAULT follows because a default alone
  // does not change what a control shows.
  c.ops.insert(c.ops.end(), {{ATTR_CTRL_MODE, VAL_INDICATOR},
                             {ATTR_TEXT_COLOR, colour},
                             {ATTR_TEXT_FONT, "NIDialog"},
                             {ATTR_TEXT_POINT_SIZE, pointSize},
                             {ATTR_TEXT_BOLD, 1},
                             {ATTR_TEXT_BGCOLOR, background},
                             {ATTR_DFLT_VALUE, label},
                             {OP_DEFAULT, 1},
                             {ATTR_HEIGHT, height},
                             {ATTR_WIDTH, width}});
  return c;
}

PanelSpec describeMeters() {
  Maker m;
  m["DECORATION_17"] = frame(nullptr, 410, 659, 107, 35);
  m["DECORATION_19"] = frame(nullptr, 409, 385, 180, 35);
  m["DECORATION_20"] = frame(nullptr, 409, 202, 180, 35);
  m["DECORATION_21"] = frame(nullptr, 409, 5, 197, 35);
  m["DECORATION_18"] = frame(nullptr, 410, 565, 91, 35);
  m["TIME"] = field("Time", 394, 65, 453, 354);
  // Wider than designed (65) so that a date with a four-digit year fits.
  m["DATE"] = field("Date", 268, 78, 452, 228);
  m["METERSET"] = button("__Set", 415, 570, 80, 23, 0xCCFF66, false);
  // STOP starts dimmed and START enabled, the state in which nothing is running.
  m["STOP"] = button("stopp", 447, 581, 90, 25, 0xCCFFCC, true);
  m["START"] = button("start", 447, 501, 72, 25, 0xCCFFCC, false);
  m["CLOSE"] = button("schliessen", 447, 677, 80, 25, 0xCCFFCC, false);
  m["TOGGLETARIFF"] = button("Tarifumschaltung", 411, 34, 160, 26, 0xFFCC99, false);
  m["METERRESET"] = button("__Reset", 415, 665, 93, 23, 0xFF3333, false, 0xFFFFFF);
  m["LEDLT"] = lamp(416, 393, 15, 0xFF0000, 0, 9, 18, 400, 370, true);
  m["LEDHT"] = lamp(416, 208, 15, 0xFF0000, 0, 9, 18, 400, 185, true);
  m["TEXTMSG_7"] = caption(nullptr, "Low tariff", 578, 388, 78, 22, 0x0000FF, 16, kLabelGrey);
  m["STRLT"] = caption("cmVMETERS", "Niedertarif", 415, 414, 62, 15, 0x0000FF, 12, kTransparent);
  m["STRHT"] = caption("cmVMETERS", "Hochtarif", 415, 235, 55, 15, 0x0000FF, 12, kTransparent);
  ControlSpec led = lamp(413, 9, 20, 0x00CC00, 1, 68, 20, 393, -10, false);
  // begin() + 1 places the label settings right after the control mode. That holds because this
  // lamp has no callback; with one, position 1 would be in front of the mode.
  led.ops.insert(
      led.ops.begin() + 1,
      {{ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 14}, {ATTR_LABEL_BOLD, 1}});
  m["LED"] = led;
  m["SLIDE"] = containerSlide(nullptr, nullptr, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMETERS"}},
                              {492, 10, 730, 471, 42}, true);
  // Takes the page by reference because its address is handed on. A by-value parameter would pass
  // the address of a copy that dies with the call.
  const auto page = [](const PanelSpec &spec, const char *label) { return containerTabPage(&spec, label, true); };
  // The tab has its own callback, separate from the panel's. It ends at 9 + 396 = 405, just above
  // the tariff strip that starts at 409.
  m["TAB"] = {nullptr,
              nullptr,
              CTRL_TAB,
              "",
              9,
              4,
              {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMETERTAB"}},
               {ATTR_CTRL_MODE, VAL_HOT},
               {ATTR_HEIGHT, 396},
               {ATTR_WIDTH, 762}},
              {},
              nullptr,
              {page(vmeterintPanel(), "Interne Z\xE4hler"), page(vmeterfreePanel(), "Freie Z\xE4hler"),
               page(vhoursPanel(), "Betriebsstunden")}};
  m["TIMER"] = containerTimer(nullptr, nullptr, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMETERS"}},
                              {448, 24, kLabelGrey, 5.0, 435, 19});

  PanelSpec p{"VMETERS", &visuMeanFrame(), "Z\xE4hler", 64, 221, 520, 770, {}, {}, {}, {}};
  p.head = visuWindowHead("VMETERS", {.minHeight = 400});
  p.controls = inOrder(kMetersGlobals, m);
  p.zOrder =
      ostra::inOrder({"TIMER",         "TAB",           "TIME",          "DATE",         "SLIDE", "STOP",
                      "START",         "CLOSE",         "TOGGLETARIFF",  "LEDLT",        "LEDHT", "STRLT",
                      "TEXTMSG_7",     "STRHT",         "METERRESET",    "METERSET",     "LED",   "DECORATION_17",
                      "DECORATION_18", "DECORATION_19", "DECORATION_20", "DECORATION_21"});
  // Both settings are pointers to the constants at the top, which outlive this local p.
  p.centring = &kCentred;
  p.final618 = &kScalingStaysOn;
  return p;
}

} // namespace

// Returns a reference to a lasting description, which the tab control of VMETERS relies on when it
// keeps pointers to its pages.
const PanelSpec &vmeterintPanel() { return describedOnce<describeInt>(); }
const PanelSpec &vmeterfreePanel() { return describedOnce<describeFree>(); }
const PanelSpec &vhoursPanel() { return describedOnce<describeHours>(); }
// Describing this panel calls the three page functions above, so their descriptions exist before
// the tab refers to them.
const PanelSpec &vmetersPanel() { return describedOnce<describeMeters>(); }

} // namespace qxm::ostra

// The builders stand outside the namespace, hence the full qualification. Each passes its
// description and the parent on and returns the result of build unchanged.
int BuildVMETERS(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmetersPanel(), parent); }
int BuildVMETERINT(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmeterintPanel(), parent); }
int BuildVMETERFREE(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmeterfreePanel(), parent); }
int BuildVHOURS(int parent) { return qxm::ostra::makers::build(qxm::ostra::vhoursPanel(), parent); }
