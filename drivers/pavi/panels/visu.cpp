// The measured-value window VISU (566 x 843): status block, input block, status and trace
// graphs, control bar, the sampling timer and a hidden picture ring. The controls are
// described by kind and place below and created in the order of QXM_PAVI_VISU_CONTROLS.
// Texts are Windows-1252.
#include "qxm/pavi/panels/visu_panel.h"

#include "qxm/pavi/panels/panel_kit.h"

#include "qxm/pavi/visu/visu.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_VISU_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using namespace kit;
const CallbackRef kCm{"cmVISU"};
const char *const kDots = ".  .  .  .  .  .  .  .  .  .  .  .";

ControlSpec text(int *g, const char *name, const char *value, int top, int left, int width, int size, bool bold = false,
                 int height = 15) {
  std::vector<Op> ops;
  if (size > 0)
    ops = {{ATTR_TEXT_FONT, kFont}, {ATTR_TEXT_POINT_SIZE, size}};
  if (bold)
    ops.push_back({ATTR_TEXT_BOLD, 1});
  ops.insert(ops.end(), {{ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}});
  return {g, name, CTRL_TEXT_MSG, value, top, left, std::move(ops)};
}
ControlSpec numeric(int *g, const char *name, int top, int left, int type, double min, double max, int precision,
                    double value, int size = 0) {
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                         {ATTR_DATA_TYPE, type},
                         {ATTR_FRAME_COLOR, kFace},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                         {ATTR_MAX_VALUE, max},
                         {ATTR_MIN_VALUE, min},
                         {ATTR_INCR_VALUE, 1.0},
                         {ATTR_PRECISION, precision},
                         {ATTR_DFLT_VALUE, value},
                         {ATTR_SHOW_INCDEC_ARROWS, 0},
                         {ATTR_WIDTH, size ? 90 : 75},
                         {ATTR_LABEL_VISIBLE, 0}};
  if (size)
    ops.insert(ops.begin() + 5, {{ATTR_TEXT_FONT, kFont}, {ATTR_TEXT_POINT_SIZE, size}});
  return {g, name, CTRL_NUMERIC, "", top, left, std::move(ops)};
}
ControlSpec button(int *g, const char *name, const char *caption, int top, int left, bool close = false) {
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                         {ATTR_LABEL_FONT, kFont},
                         {ATTR_LABEL_POINT_SIZE, 14},
                         {ATTR_LABEL_BOLD, 1},
                         {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},
                         {ATTR_HEIGHT, 26},
                         {ATTR_WIDTH, 80}};
  if (close)
    ops.insert(ops.begin() + 1, {{OP_CLOSE_CTRL, 1}, {ATTR_SHORTCUT_KEY, VAL_ESC_VKEY}});
  return {g, name, CTRL_SQUARE_COMMAND_BUTTON, caption, top, left, std::move(ops)};
}

const GraphSpec &statusGraph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0, 3}, ATTR_XNAME, ""},         {{1, 2}, ATTR_YNAME, ""},         {{0, 3}, ATTR_XAXIS_GAIN, 1.0},
              {{0, 3}, ATTR_XAXIS_OFFSET, 0.0}, {{1, 2}, ATTR_YAXIS_GAIN, 1.0},   {{1, 2}, ATTR_YAXIS_OFFSET, 0.0},
              {{1}, ATTR_YDIVISIONS, 11},       {{1}, ATTR_YUSE_LABEL_STRINGS, 1}};
    s.scaling = {{0, VAL_MANUAL, 0.0, 100.0},    {0, VAL_AUTOSCALE, 0.0, 100.0}, {3, VAL_MANUAL, 0.0, 100.0},
                 {3, VAL_AUTOSCALE, 0.0, 100.0}, {1, VAL_MANUAL, -3.0, 30.0},    {2, VAL_MANUAL, 0.0, 100.0},
                 {2, VAL_AUTOSCALE, 0.0, 100.0}};
    // One label per status lane, all ten of them (lane k at 3k).
    for (int i = 0; i <= 9; ++i)
      s.items.push_back({1, std::to_string(i), 3.0 * i});
    s.timeFormats = visuAxisTimeFormats();
    return s;
  }();
  return g;
}
const GraphSpec &traceGraph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0, 3}, ATTR_XNAME, ""},         {{1, 2}, ATTR_YNAME, ""},       {{0, 3}, ATTR_XAXIS_GAIN, 1.0},
              {{0, 3}, ATTR_XAXIS_OFFSET, 0.0}, {{1, 2}, ATTR_YAXIS_GAIN, 1.0}, {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    for (int axis = 0; axis < 4; ++axis) {
      s.scaling.push_back({axis, VAL_MANUAL, 0.0, 100.0});
      s.scaling.push_back({axis, VAL_AUTOSCALE, 0.0, 100.0});
    }
    s.timeFormats = visuAxisTimeFormats();
    s.cursors = {{{{ATTR_CURSOR_COLOR, 0x0000FF}}, 50.0, 50.0}};
    return s;
  }();
  return g;
}
ControlSpec graph(int *g, const char *name, int top, int left, int width, int height, bool trace) {
  std::vector<Op> ops = {
      {ATTR_GRID_COLOR, 0xFFCC00}, {ATTR_PLOT_BGCOLOR, 0xCCFFFF}, {1117, trace ? kTransparent : kFace},
      {ATTR_HEIGHT, height},       {ATTR_WIDTH, width},           {ATTR_LABEL_VISIBLE, 0}};
  if (trace)
    ops.insert(ops.begin(), {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVISU_GRAPH"}}, {ATTR_CTRL_MODE, VAL_HOT}});
  else
    ops.insert(ops.begin(), {ATTR_CTRL_MODE, VAL_INDICATOR});
  ControlSpec c{g, name, CTRL_GRAPH, "", top, left, std::move(ops)};
  c.graph = trace ? &traceGraph() : &statusGraph();
  return c;
}

// Every control by name, in any order; the panel takes them in creation order.
std::vector<ControlSpec> controlsByName() {
  std::vector<ControlSpec> c;
  // Status block: LED, text, leader and number per row.
  struct Row {
    int top;
    int *led;
    const char *ledName;
    int *text;
    const char *textName;
    const char *caption;
    int textLeft, textWidth;
    int *dots;
    const char *dotsName;
    int *number;
    const char *numberName;
    const char *digit;
  };
  const Row rows[] = {
      {50, &VISU_LED1, "LED1", &VISU_STRRELAIS, "STRRELAIS", "Relais", 31, 32, &VISU_DOTS1, "DOTS1", &VISU_N1_9, "N1_9",
       "1"},
      {66, &VISU_LED2, "LED2", &VISU_STRRELAIS2, "STRRELAIS2", "Relais", 31, 32, &VISU_DOTS2, "DOTS2", &VISU_N1_10,
       "N1_10", "2"},
      {81, &VISU_LED3, "LED3", &VISU_STRLIMIT1, "STRLIMIT1", "Grenzwert", 31, 51, &VISU_DOTS3, "DOTS3", &VISU_N1, "N1",
       "1"},
      {98, &VISU_LED4, "LED4", &VISU_STRLIMIT2, "STRLIMIT2", "Grenzwert", 31, 51, &VISU_DOTS4, "DOTS4", &VISU_N2, "N2",
       "2"},
      {116, &VISU_LED5, "LED5", &VISU_STRLIMIT3, "STRLIMIT3", "Grenzwert", 31, 51, &VISU_DOTS5, "DOTS5", &VISU_N1_8,
       "N1_8", "3"},
      {133, &VISU_LED6, "LED6", &VISU_STRLIMIT4, "STRLIMIT4", "Grenzwert", 31, 51, &VISU_DOTS6, "DOTS6", &VISU_N2_2,
       "N2_2", "4"},
      {149, &VISU_LED7, "LED7", &VISU_STRSHORT1, "STRSHORT1", "Kurzschluss", 30, 59, &VISU_DOTS7, "DOTS7", &VISU_N1_4,
       "N1_4", "1"},
      {167, &VISU_LED8, "LED8", &VISU_STROPEN1, "STROPEN1", "F\xFChlerbruch", 30, 62, &VISU_DOTS8, "DOTS8", &VISU_N1_5,
       "N1_5", "1"},
      {185, &VISU_LED9, "LED9", &VISU_STRSHORT2, "STRSHORT2", "Kurzschluss", 30, 59, &VISU_DOTS9, "DOTS9", &VISU_N1_7,
       "N1_7", "2"},
      {204, &VISU_LED10, "LED10", &VISU_STROPEN2, "STROPEN2", "F\xFChlerbruch", 30, 62, &VISU_DOTS10, "DOTS10",
       &VISU_N1_6, "N1_6", "2"},
  };
  for (const Row &r : rows) {
    c.push_back(led(r.led, r.ledName, r.top, 10, 15, 0xFF0000, 0x99FF00, &kCm));
    c.push_back(text(r.text, r.textName, r.caption, r.top, r.textLeft, r.textWidth, 10));
    c.push_back(text(r.dots, r.dotsName, kDots, r.top, 87, 105, 10));
    c.push_back(text(r.number, r.numberName, r.digit, r.top, 202, 9, 10));
  }
  // Input block: two frames with headings, four trace rows.
  c.push_back(box(&VISU_DECORATION_3, "DECORATION_3", CTRL_FRAME_DECORATION, 228, 10, 185, 120));
  c.push_back(box(&VISU_DECORATION_4, "DECORATION_4", CTRL_FRAME_DECORATION, 350, 10, 185, 120));
  c.push_back(text(&VISU_STRINP1, "STRINP1", "Eingang", 240, 28, 49, 12, true));
  c.push_back(text(&VISU_STR1, "STR1", "1", 240, 155, 10, 12, true));
  c.push_back(text(&VISU_STRINP2, "STRINP2", "Eingang", 355, 28, 49, 12, true));
  c.push_back(text(&VISU_STR2, "STR2", "2", 355, 155, 10, 12, true));
  struct Trace {
    int textTop;
    int *text;
    const char *textName;
    const char *caption;
    int textWidth;
    int checkTop;
    int *check;
    const char *checkName;
    int colourTop;
    int *colour;
    const char *colourName;
    int initial;
    int valueTop;
    int *value;
    const char *valueName;
    int unitTop;
    int *unit;
    const char *unitName;
  };
  const Trace traces[] = {
      {261, &VISU_STRINPUT1, "STRINPUT1", "Eingang", 110, 264, &VISU_ENABLE1, "ENABLE1", 262, &VISU_C1, "C1", 0x0000FF,
       279, &VISU_INPVAL1, "INPVAL1", 284, &VISU_UNIT_1, "UNIT_1"},
      {306, &VISU_STRMEAS1, "STRMEAS1", "Messgroesse", 110, 307, &VISU_ENABLE2, "ENABLE2", 305, &VISU_C2, "C2",
       0xFF0000, 322, &VISU_INPVAL2, "INPVAL2", 327, &VISU_UNIT_2, "UNIT_2"},
      {379, &VISU_STRINPUT2, "STRINPUT2", "Eingang", 110, 382, &VISU_ENABLE3, "ENABLE3", 380, &VISU_C3, "C3", 0x00CC00,
       397, &VISU_INPVAL3, "INPVAL3", 402, &VISU_UNIT_3, "UNIT_3"},
      {426, &VISU_STRMEAS2, "STRMEAS2", "Messgroesse", 110, 427, &VISU_ENABLE4, "ENABLE4", 425, &VISU_C4, "C4",
       0x000000, 442, &VISU_INPVAL4, "INPVAL4", 447, &VISU_UNIT_4, "UNIT_4"},
  };
  for (const Trace &t : traces) {
    c.push_back(text(t.text, t.textName, t.caption, t.textTop, 57, t.textWidth, 12));
    c.push_back({t.check,
                 t.checkName,
                 CTRL_SQUARE_CHECK_BOX,
                 "",
                 t.checkTop,
                 16,
                 {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                  {ATTR_CTRL_MODE, VAL_HOT},
                  {ATTR_ON_COLOR, 0xFFFFFF},
                  {ATTR_OFF_COLOR, 0xFFFFFF},
                  {ATTR_DFLT_VALUE, 1},
                  {ATTR_HEIGHT, 15},
                  {ATTR_WIDTH, 15},
                  {ATTR_LABEL_VISIBLE, 0}}});
    c.push_back({t.colour,
                 t.colourName,
                 CTRL_COLOR_NUMERIC,
                 "",
                 t.colourTop,
                 33,
                 {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                  {ATTR_FRAME_COLOR, kFace},
                  {ATTR_CTRL_MODE, VAL_HOT},
                  {ATTR_DFLT_VALUE, t.initial},
                  {ATTR_HEIGHT, 20},
                  {ATTR_WIDTH, 20},
                  {ATTR_LABEL_VISIBLE, 0}}});
    c.push_back(numeric(t.value, t.valueName, t.valueTop, 17, VAL_FLOAT, -kInf, kInf, 3, 0.0, 12));
    c.push_back(text(t.unit, t.unitName,
                     "\xB0"
                     "C",
                     t.unitTop, 112, 40, 12));
  }
  // Graphs.
  c.push_back(graph(&VISU_ALRM, "ALRM", 42, 229, 585, 190, false));
  c.push_back(graph(&VISU_GRAPH, "GRAPH", 229, 194, 638, 247, true));
  // Control bar.
  c.push_back(box(&VISU_DECORATION_2, "DECORATION_2", CTRL_BOX_DECORATION, 480, 12, 830, 80));
  c.push_back({&VISU_VISUTYPE,
               "VISUTYPE",
               CTRL_RING,
               "",
               495,
               32,
               {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                {ATTR_DATA_TYPE, VAL_INTEGER},
                {ATTR_FRAME_COLOR, kFace},
                {ATTR_CTRL_MODE, VAL_HOT},
                {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                {ATTR_WIDTH, 126},
                {ATTR_LABEL_VISIBLE, 0}},
               {{"Eing\xE4nge", 0}, {"Ausg\xE4nge", 1}}});
  c.push_back(led(&VISU_LED, "LED", 533, 33, 20, 0x00FF00, 0xE0E0E0, nullptr));
  c.push_back(text(&VISU_RS485, "RS485", "RS485", 536, 58, 48, 0));
  c.push_back(box(&VISU_DECORATION_5, "DECORATION_5", CTRL_FRAME_DECORATION, 494, 163, 280, 58));
  c.push_back(text(&VISU_STRSCROLL, "STRSCROLL", "Bildschirmintervall", 500, 169, 130, 14, true, 18));
  c.push_back(numeric(&VISU_SCROLL, "SCROLL", 499, 337, VAL_FLOAT, 0.0, 1e13, 0, 0.0));
  c.push_back(text(&VISU_SEC_2, "SEC_2", "s", 501, 421, 11, 14, true, 18));
  c.push_back(text(&VISU_STRTIMER, "STRTIMER", "Timer", 531, 169, 43, 14, true, 18));
  c.push_back(numeric(&VISU_DELAY, "DELAY", 530, 339, VAL_DOUBLE, 0.5, kInf, 1, 2.0));
  c.push_back(text(&VISU_SEC, "SEC", "s", 531, 421, 11, 14, true, 18));
  c.push_back(shownOnly(stringField(&VISU_DATE, "DATE", "Date", 495, 621, 589, nullptr)));
  c.push_back(shownOnly(stringField(&VISU_TIME, "TIME", "Time", 495, 741, 709, nullptr)));
  c.push_back(button(&VISU_START, "START", "__Start", 524, 561));
  c.push_back(button(&VISU_STOP, "STOP", "__Stop", 524, 650));
  c.push_back(button(&VISU_RETURN, "RETURN", "__Return", 524, 739, true));
  // The rest.
  c.push_back(box(&VISU_DECORATION, "DECORATION", CTRL_BOX_DECORATION, 30, 5, 835, 449));
  c.push_back(
      {&VISU_TIMER,
       "TIMER",
       CTRL_TIMER,
       "",
       37,
       774,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVisuTimer"}}, {ATTR_INTERVAL, 2.0}, {ATTR_ENABLED, 0}}});
  c.push_back({&VISU_LINE,
               "LINE",
               CTRL_PICTURE_RING,
               "",
               537,
               12,
               {{ATTR_DATA_TYPE, VAL_INTEGER},
                {ATTR_FRAME_COLOR, kFace},
                {ATTR_HEIGHT, 16},
                {ATTR_WIDTH, 55},
                {ATTR_LABEL_VISIBLE, 0},
                {ATTR_VISIBLE, 0}},
               {{"", 0}, {"", 1}}});
  return c;
}

// Creation order: the names of QXM_PAVI_VISU_CONTROLS.
#define QXM_PAVI_NAME(n) #n,
const char *const kOrder[] = {QXM_PAVI_VISU_CONTROLS(QXM_PAVI_NAME)};
#undef QXM_PAVI_NAME

std::vector<ControlSpec> controlsInOrder() {
  std::vector<ControlSpec> all = controlsByName();
  std::vector<ControlSpec> out;
  for (const char *full : kOrder)
    for (ControlSpec &c : all)
      if (std::strcmp(c.name, full + 5) == 0)
        out.push_back(c);
  return out;
}

} // namespace

const PanelSpec &visuSpec() {
  static const PanelSpec s{
      "VISU",
      &paviVisuFrame(),
      "Visualisierung",
      59,
      22,
      566,
      843,
      {{ATTR_CONSTANT_NAME, "VISU"},
       {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVisuCallb"}},
       {ATTR_BACKCOLOR, kFace},
       {ATTR_TITLEBAR_VISIBLE, 0},
       {ATTR_MIN_HEIGHT_FOR_SCALING, 150},
       {ATTR_MIN_WIDTH_FOR_SCALING, 300},
       {ATTR_FRAME_COLOR, kFace, When::Child},
       {ATTR_FRAME_STYLE, 0, When::Child}},
      controlsInOrder(),
      // Stacking (0 is the front): the status graph in front of the trace graph, the two
      // boxes behind what lies on them, the picture ring at the back.
      {{"GRAPH", 0}, {"ALRM", 0}, {"DECORATION_2", 85}, {"DECORATION", 86}, {"LINE", 86}},
      {{"INPVAL3", 0},
       {"INPVAL4", 1},
       {"INPVAL2", 2},
       {"INPVAL1", 3},
       {"SCROLL", 4},
       {"DELAY", 5},
       {"START", 6},
       {"STOP", 7},
       {"RETURN", 8}},
  };
  return s;
}

const builder::CallbackTable &visuCallbacks() {
  static const builder::CallbackTable t = {
      {"cmVISU", &cmVISU, nullptr},
      {"cmVISU_GRAPH", &cmVISU_GRAPH, nullptr},
      {"cmVisuTimer", &cmVisuTimer, nullptr},
      {"cmVisuCallb", nullptr, &cmVisuCallb},
  };
  return t;
}

int BuildVISU(int parent) { return builder::buildPanel(visuSpec(), parent, visuCallbacks()); }

} // namespace qxm::pavi
