// The visualisation window VISU of a display unit as data for the builder engine: 32
// controller rows of five controls, the rows area, the graph area with its splitters, the
// options row, the bottom strip and two hidden picture buttons. Texts are Windows-1252.
// clang-format off
#include "qxm/dresk/visu/visu.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#define QXM_VISU_GLOBAL(n) int VISU_##n = 0;
QXM_VISU_CONTROLS(QXM_VISU_GLOBAL)
#undef QXM_VISU_GLOBAL

int VISU_LED[32] = {};
int VISU_IST[32] = {};
int VISU_STELL[32] = {};
int VISU_C[32] = {};
int VISU_P[32] = {};

namespace qxm::dresk {
namespace {

using namespace builder;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows column (213 wide; each row's routing toggle of 17 at 195 ends inside it) and the
// graph column right of it.
constexpr int kToggleWidth = 17;
constexpr int kRowsWidth = 213;
constexpr int kGraphLeft = 222;
constexpr int kGraphWidth = 666;

// Pictures of our own: a question mark, a tick, a thin and a fat line.
constexpr const char *kHelpPicture =
    "\"13 13 2 1\"\n\"a c #203080\"\n\". c None\"\n\"....aaaaa....\"\n\"...aa...aa...\"\n\"..aa.....aa..\"\n"
    "\".........aa..\"\n\"........aa...\"\n\"......aaa....\"\n\"......aa.....\"\n\"......aa.....\"\n"
    "\".............\"\n\"......aa.....\"\n\"......aa.....\"\n\".............\"\n\".............\"\n";
constexpr const char *kOkPicture =
    "\"13 13 2 1\"\n\"a c #208030\"\n\". c None\"\n\".............\"\n\"...........aa\"\n\"..........aa.\"\n"
    "\".........aa..\"\n\"........aa...\"\n\"aa.....aa....\"\n\".aa...aa.....\"\n\"..aa.aa......\"\n"
    "\"...aaa.......\"\n\"....a........\"\n\".............\"\n\".............\"\n\".............\"\n";
constexpr const char *kThinLinePicture =
    "\"55 16 2 1\"\n\"a c #000000\"\n\". c None\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\"..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n";
constexpr const char *kFatLinePicture =
    "\"55 16 2 1\"\n\"a c #000000\"\n\". c None\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\"..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..\"\n\"..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..\"\n"
    "\"..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..\"\n\"..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n"
    "\".......................................................\"\n\".......................................................\"\n";

const CallbackRef kEnable{"do_VisuEnable"}, kNewStell{"do_NewStell"}, kSplitAddr{"do_VisuSplitAddr"},
    kRefresh{"do_VisuRefresh"}, kReturn{"do_VisuReturn"};

int rowTop(int n) {
  if (n <= 10)
    return 72 + 17 * (n - 1);
  if (n <= 16)
    return 243 + 17 * (n - 11);
  return 348 + 17 * (n - 17);
}

int traceColour(int n) {
  if (n == 1 || n == 32)
    return 0x000000;
  if (n == 14 || n == 22 || n == 30)
    return 0xFF6666;
  switch ((n - 1) % 4) {
  case 1: return 0xFF0000;
  case 2: return 0x0033CC;
  case 3: return 0x00CC00;
  default: return 0xFFFF00;
  }
}

// Names of the row controls ("LED1" ... "P32"), kept for the life of the program.
const char *rowName(const char *family, int n) {
  static std::array<std::string, 5 * 32> names;
  static const char *const families[] = {"LED", "IST", "STELL", "C", "P"};
  int f = 0;
  while (std::string(families[f]) != family)
    ++f;
  std::string &s = names[static_cast<std::size_t>(f * 32 + n - 1)];
  s = std::string(family) + std::to_string(n);
  return s.c_str();
}

ControlSpec numeric(int *g, const char *name, const char *label, int top, int left, Value cb, int labelVisible) {
  return {g, name, CTRL_NUMERIC, label, top, left,
          {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_DATA_TYPE, VAL_DOUBLE}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, -kInf}, {ATTR_INCR_VALUE, 1.0},
           {ATTR_PRECISION, 1}, {ATTR_DFLT_VALUE, 0.0}, {OP_DEFAULT, 1}, {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_WIDTH, 55}, {ATTR_LABEL_TOP, top + 4}, {ATTR_LABEL_LEFT, 32},
           {ATTR_LABEL_VISIBLE, labelVisible}}};
}

void addRow(std::vector<ControlSpec> &c, int n) {
  const int top = rowTop(n);
  static std::array<std::string, 32> labels;
  labels[static_cast<std::size_t>(n - 1)] = std::to_string(n);
  c.push_back({&VISU_LED[n - 1], rowName("LED", n), CTRL_ROUND_LED, "", top + 3, n <= 16 ? 7 : 6,
               {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kEnable}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_DFLT_VALUE, 1}, {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0x99FF00}, {ATTR_OFF_COLOR, 0xFF0000},
                {ATTR_HEIGHT, 16}, {ATTR_WIDTH, 16}, {ATTR_LABEL_VISIBLE, 0}}});
  c.push_back(numeric(&VISU_IST[n - 1], rowName("IST", n), labels[static_cast<std::size_t>(n - 1)].c_str(), top, 49,
                      Omit{}, 1));
  ControlSpec stell = numeric(&VISU_STELL[n - 1], rowName("STELL", n), "", top, 120, kNewStell, 0);
  c.push_back(stell);
  c.push_back({&VISU_C[n - 1], rowName("C", n), CTRL_COLOR_NUMERIC, "", top, 178,
               {{ATTR_VISIBLE, 0}, {ATTR_CTRL_MODE, VAL_NORMAL}, {ATTR_DFLT_VALUE, traceColour(n)}, {OP_DEFAULT, 1}, {ATTR_HEIGHT, 20}, {ATTR_WIDTH, 15}, {ATTR_LABEL_VISIBLE, 0}}});
  c.push_back({&VISU_P[n - 1], rowName("P", n), CTRL_TOGGLE_BUTTON, "", top, 195,
               {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kSplitAddr}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_POINT_SIZE, 9}, {ATTR_LABEL_BOLD, 1}, {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1},
                {ATTR_ON_COLOR, 0xECE9D8}, {ATTR_OFF_COLOR, 0xECE9D8}, {ATTR_ON_TEXT, "/"}, {ATTR_OFF_TEXT, "\\"}, {ATTR_HEIGHT, 23}, {ATTR_WIDTH, kToggleWidth}, {ATTR_LABEL_VISIBLE, 0}}});
}

ControlSpec box(int *g, const char *name, int top, int left, int width, int height, int colour = 0xECE9D8) {
  return {g, name, CTRL_BOX_DECORATION, "", top, left, {{ATTR_FRAME_COLOR, colour}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// The headings get the room up to the next control (the dialog font here is wider than the
// layout's) and two lines where a translation breaks them.
ControlSpec heading(int *g, const char *name, const char *text, int top, int left, int width, int height) {
  return {g, name, CTRL_TEXT_MSG, "", top, left,
          {{ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}, {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT}, {ATTR_DFLT_VALUE, text}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}, {ATTR_SIZE_TO_TEXT, 0}}};
}

ControlSpec button(int *g, const char *name, const char *text, int left, Value cb) {
  return {g, name, CTRL_SQUARE_COMMAND_BUTTON, text, 662, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_LABEL_POINT_SIZE, 14}, {ATTR_LABEL_BOLD, 1}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_HEIGHT, 26}, {ATTR_WIDTH, 80}}};
}

ControlSpec hiddenPicture(int *g, const char *name, int left, Value cb, const char *picture) {
  return {g, name, CTRL_PICTURE_COMMAND_BUTTON, "", 0, left,
          {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_CMD_BUTTON_COLOR, 0xECE9D8}, {ATTR_HEIGHT, 27}, {ATTR_WIDTH, 27}, {OP_PICTURE, picture}}};
}

const GraphSpec &mainGraph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0, 3}, ATTR_XNAME, ""}, {{1, 2}, ATTR_YNAME, ""}, {{0}, ATTR_XPRECISION, 1}, {{1}, ATTR_YPRECISION, 1}};
    s.scaling = {{VAL_LEFT_YAXIS, VAL_MANUAL, 0.0, 100.0}, {VAL_BOTTOM_XAXIS, VAL_AUTOSCALE, 0.0, 0.0},
                 {3, VAL_AUTOSCALE, 0.0, 0.0}, {2, VAL_AUTOSCALE, 0.0, 0.0}};
    return s;
  }();
  return g;
}

const GraphSpec &upperGraph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    // The x labels are the main graph's, right below; this one shows none.
    s.axes = {{{0, 3}, ATTR_XNAME, ""},       {{1, 2}, ATTR_YNAME, ""}, {{0}, ATTR_XPRECISION, 1},
              {{0}, ATTR_XLABEL_VISIBLE, 0}, {{1}, ATTR_YPRECISION, 1}};
    s.scaling = {{VAL_LEFT_YAXIS, VAL_AUTOSCALE, 0.0, 0.0}, {VAL_BOTTOM_XAXIS, VAL_AUTOSCALE, 0.0, 0.0},
                 {3, VAL_AUTOSCALE, 0.0, 0.0}, {2, VAL_AUTOSCALE, 0.0, 0.0}};
    return s;
  }();
  return g;
}

ControlSpec graph(int *g, const char *name, int top, int height, int visible, Value cb, const GraphSpec &spec) {
  ControlSpec c{g, name, CTRL_GRAPH, "", top, kGraphLeft,
                {{ATTR_VISIBLE, visible}, {ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_GRID_COLOR, 0xB3B3B3}, {ATTR_PLOT_BGCOLOR, 0xCCFFFF}, {ATTR_HEIGHT, height},
                 {ATTR_WIDTH, kGraphWidth}, {ATTR_LABEL_VISIBLE, 0}}};
  c.graph = &spec;
  return c;
}

PanelSpec describe() {
  PanelSpec p{"VISU", &dreskVisuFrame(), "Visualisierung", 79, 13, 691, 896, {}, {}, {}, {}};
  p.head = {
      {ATTR_CONSTANT_NAME, "VISU"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVisuCallback"}},
      {ATTR_BACKCOLOR, 0xECE9D8},
      {ATTR_TITLEBAR_VISIBLE, 0},
  };
  std::vector<ControlSpec> &c = p.controls;
  // The five boxes come first, so that every control (and every label) made after them lies
  // in front; nothing names a control of this panel by its number.
  c.push_back(box(&VISU_DECORATION, "DECORATION", 12, 0, kRowsWidth, 641));
  c.push_back(box(&VISU_DECORATION_2, "DECORATION_2", 30, 109, 6, 591, 0xFFCC33));
  c.push_back(box(&VISU_DECORATION_3, "DECORATION_3", 12, kGraphLeft, kGraphWidth, 641));
  c.push_back(box(&VISU_DECORATION_4, "DECORATION_4", 661, 5, kRowsWidth, 28));
  c.push_back(box(&VISU_DECORATION_5, "DECORATION_5", 661, kGraphLeft + 1, 392, 28));
  for (int n = 1; n <= 32; ++n)
    addRow(c, n);
  c.push_back(heading(&VISU_TXT1, "TXT1", "Istwert", 29, 8, 96, 40));
  c.push_back(heading(&VISU_TXT2, "TXT2", "Stellgrad", 29, 119, 96, 40));
  c.push_back({&VISU_SPLITTDEVICES, "SPLITTDEVICES", CTRL_SPLITTER, "", 67, 101,
               {{ATTR_VISIBLE, 0}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_HEIGHT, 3}, {ATTR_WIDTH, 20}}});
  c.push_back({&VISU_SPLITTER, "SPLITTER", CTRL_SPLITTER, "", 14, kGraphLeft + 3,
               {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_VisuSplit"}}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 3}, {ATTR_WIDTH, kGraphWidth - 3}}});
  c.push_back(graph(&VISU_GRAPH2, "GRAPH2", 16, 26, 0, Omit{}, upperGraph()));
  c.push_back(graph(&VISU_GRAPH, "GRAPH", 30, 591, 1, CallbackRef{"do_VisuGraph"}, mainGraph()));
  c.push_back({&VISU_SPLITTER_2, "SPLITTER_2", CTRL_SPLITTER, "", 16, kRowsWidth + 2,
               {{ATTR_DIMMED, 1}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_HEIGHT, 636}, {ATTR_WIDTH, 3}}});
  c.push_back({&VISU_SOLLON, "SOLLON", CTRL_SQUARE_CHECK_BOX, "", 628, 252,
               {{ATTR_CALLBACK_FUNCTION_POINTER, kRefresh}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0xFFFFFF}, {ATTR_OFF_COLOR, 0xFFFFFF},
                {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15}, {ATTR_LABEL_VISIBLE, 0}}});
  c.push_back({&VISU_VAR2, "VAR2", CTRL_RING, "", 628, 274,
               {{ATTR_CALLBACK_FUNCTION_POINTER, kRefresh}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, 126}, {ATTR_LABEL_VISIBLE, 0}},
               {{"Sollwert", 0}, {"Stellgrad", 1}}});
  c.push_back({&VISU_RADIOBUTTON, "RADIOBUTTON", CTRL_SQUARE_CHECK_BOX, "Titel", 627, 427,
               {{ATTR_CALLBACK_FUNCTION_POINTER, kRefresh}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0xFFFFFF},
                {ATTR_OFF_COLOR, 0xFFFFFF}, {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15}, {ATTR_LABEL_TOP, 627}, {ATTR_LABEL_LEFT, 446}}});
  c.push_back({&VISU_LINE, "LINE", CTRL_PICTURE_RING, "", 628, 692,
               {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kRefresh}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 16}, {ATTR_WIDTH, 55}, {ATTR_LABEL_VISIBLE, 0}},
               {{"", 0, kThinLinePicture}, {"", 1, kFatLinePicture}}});
  c.push_back({&VISU_ERR, "ERR", CTRL_ROUND_LED, "", 665, 6,
               {{ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_DFLT_VALUE, 1}, {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0x99FF00}, {ATTR_OFF_COLOR, 0xFF0000}, {ATTR_HEIGHT, 20},
                {ATTR_WIDTH, 20}, {ATTR_LABEL_VISIBLE, 0}}});
  c.push_back(heading(&VISU_STATUS, "STATUS", "Schnittstelle", 665, 37, 178, 18));
  c.push_back({&VISU_SCROLL, "SCROLL", CTRL_NUMERIC, "Scroll", 663, 442,
               {{ATTR_CALLBACK_FUNCTION_POINTER, kRefresh}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_POINT_SIZE, 14}, {ATTR_LABEL_BOLD, 1}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                {ATTR_MAX_VALUE, 500.0}, {ATTR_MIN_VALUE, 0.0}, {ATTR_INCR_VALUE, 1.0}, {ATTR_PRECISION, 0}, {ATTR_DFLT_VALUE, 0.0}, {OP_DEFAULT, 1}, {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_WIDTH, 75},
                {ATTR_LABEL_TOP, 665}, {ATTR_LABEL_LEFT, 232}}});
  c.push_back({&VISU_INTERVAL, "INTERVAL", CTRL_NUMERIC, "s", 663, 535,
               {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_VisuTimInterval"}}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_POINT_SIZE, 14}, {ATTR_LABEL_BOLD, 1},
                {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, 0.1}, {ATTR_INCR_VALUE, 0.5}, {ATTR_PRECISION, 1}, {ATTR_DFLT_VALUE, 2.0}, {OP_DEFAULT, 1},
                {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_WIDTH, 63}, {ATTR_LABEL_TOP, 665}, {ATTR_LABEL_LEFT, 598}}});
  c.push_back(button(&VISU_START, "START", "__Start", 632, CallbackRef{"do_VisuStart"}));
  c.push_back(button(&VISU_STOP, "STOP", "__Stop", 718, CallbackRef{"do_VisuStop"}));
  ControlSpec ret = button(&VISU_RETURN, "RETURN", "__Return", 802, kReturn);
  ret.ops.push_back({OP_CLOSE_CTRL, 1});
  ret.ops.push_back({ATTR_SHORTCUT_KEY, VAL_ESC_VKEY});
  c.push_back(ret);
  c.push_back({&VISU_TIMER, "TIMER", CTRL_TIMER, "", 654, 2,
               {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_VisuTimer"}}, {ATTR_ENABLED, 0}}});
  c.push_back(hiddenPicture(&VISU_HELP, "HELP", 968, CallbackRef{"cmVisuHelp"}, kHelpPicture));
  c.push_back(hiddenPicture(&VISU_OK, "OK", 998, kReturn, kOkPicture));
  // The graph splitter in front of both graphs (the main graph lies in front of the upper
  // one by its place in the order).
  p.zOrder = {{"SPLITTER", 0}};
  return p;
}

} // namespace

const PanelSpec &visuPanel() {
  static const PanelSpec p = describe();
  return p;
}

const CallbackTable &visuCallbacks() {
  static const CallbackTable t = {
      {"cmVisuCallback", nullptr, &cmVisuCallback},
      {"do_VisuEnable", &do_VisuEnable, nullptr},
      {"do_NewStell", &do_NewStell, nullptr},
      {"do_VisuSplitAddr", &do_VisuSplitAddr, nullptr},
      {"do_VisuRefresh", &do_VisuRefresh, nullptr},
      {"do_VisuReturn", &do_VisuReturn, nullptr},
      {"do_VisuTimInterval", &do_VisuTimInterval, nullptr},
      {"do_VisuStart", &do_VisuStart, nullptr},
      {"do_VisuStop", &do_VisuStop, nullptr},
      {"do_VisuTimer", &do_VisuTimer, nullptr},
      {"do_VisuGraph", &do_VisuGraph, nullptr},
      {"do_VisuSplit", &do_VisuSplit, nullptr},
      {"cmVisuHelp", &cmVisuHelp, nullptr},
  };
  return t;
}

// The panel, then its splitter attachments (the engine knows none).
int BuildVISU(int parent) {
  static const builder::CheckedPanel checked(visuPanel(), visuCallbacks());
  const int panel = builder::buildPanel(checked, parent);
  if (panel < 0)
    return panel;
  const int attach[][2] = {{VAL_ANCHOR_LEFT, VISU_SPLITTDEVICES}, {VAL_ANCHOR_RIGHT, VISU_SPLITTER},
                           {VAL_ANCHOR_RIGHT, VISU_GRAPH2},       {VAL_ANCHOR_RIGHT, VISU_GRAPH},
                           {VAL_ANCHOR_RIGHT, VISU_DECORATION_3}};
  for (const auto &a : attach)
    if (const int r = AddCtrlToSplitter(panel, VISU_SPLITTER_2, a[0], a[1]); r < 0)
      return r;
  return panel;
}

} // namespace qxm::dresk
