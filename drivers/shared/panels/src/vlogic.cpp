// The logic page panel VLOGIC: four logic rows (simulation toggle, output, delayed,
// confirmation box, alarm, state, description), the bus LEDs, the input LEDs beside the trend
// graph of the inputs and states, a picture, the command strip and the sample slide. Texts
// are Windows-1252.
#include "qxm/panels/vlogic.h"

#include "qxm/panels/makers.h"
#include "qxm/panels/visu_frame.h"

#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::logicpage {
namespace {

using namespace builder;

constexpr int kFace = kVisuFace;
// Bit 24 lies above the largest RGB value, 0xFFFFFF, so this marker cannot be confused with a
// colour.
constexpr int kTransparent = 0x1000000;
const CallbackRef kCm{"cmVLOGIC"};
// Built from kCm and in turn used by kStrip; namespace-scope objects in one source file are
// initialised in the order of their definitions, so these three must keep their sequence.
const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, kCm};

const PageStrip kStrip{kCallback, 479, 474};

// Rows count from 1 and are 50 pixels apart: with base 172, row 1 is at 172 and row 4 at 322.
int rowTop(int n, int base) { return base + 50 * (n - 1); }

// An LED of the house kind with its own size and label place.
ControlSpec led(int *global, const std::string &name, int style, const char *label, int top, int left, int width,
                int labelTop, int labelLeft, int labelWidth = 9) {
  // The spec takes the bare pointer from name, so the string must outlive this call. Callers pass
  // a keptName result; a temporary std::string would compile too, but leave a dangling pointer.
  return {global,
          name.c_str(),
          style,
          label,
          top,
          left,
          {kCallback,
           {ATTR_LABEL_WIDTH, labelWidth},
           {ATTR_HEIGHT, 20},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, labelTop},
           {ATTR_LABEL_LEFT, labelLeft}}};
}

// Row 3 puts the LED at 272 and its label at 274, two pixels lower.
ControlSpec rowLed(int *global, const char *prefix, int n, int style, const char *label, int left, int labelLeft) {
  const int top = rowTop(n, 172);
  return led(global, keptName(prefix, n), style, label, top, left, 20, top + 2, labelLeft);
}

// Without the callback flag, Omit goes on to boldText in place of the callback value. Of the two
// headings, STRLOGIC asks for the callback and SBUS does not.
ControlSpec heading(int *global, const char *name, const char *text, int top, int left, int width, bool callback) {
  return boldText(global, name, text, top, left, 12, std::nullopt, width, callback ? kCallback.value : Value{Omit{}});
}

// The row and bus frames lie in front of some of the controls they enclose: they are drawn
// as outlines, so those controls stay visible.
ControlSpec decoration(int *global, const char *name, int top, int left, int width, int height) {
  return {global,
          name,
          CTRL_SHAPE_DECORATION,
          "",
          top,
          left,
          {kCallback, {ATTR_FRAME_COLOR, kTransparent}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// The two dividers of the command area: thin vertical lines.
ControlSpec splitter(int *global, const char *name, int left, int height) {
  // Both dividers start at 376, just below the last row frame, which ends at 317 + 50 = 367.
  return {global, name, CTRL_SPLITTER, "", 376, left, {{ATTR_HEIGHT, height}, {ATTR_WIDTH, 2}}};
}

// The picture: a logic function with three inputs and its output, drawn in the page's colours
// (the layer's picture-text form, 350 x 110).
const char *pictureText() {
  // The text is assembled once, on the first call, and kept in a static string so that the
  // returned pointer stays valid.
  static const std::string text = [] {
    constexpr int w = 350, h = 110;
    // The header gives width, height, number of colours and characters per pixel. It repeats w and
    // h as literal text, so all of them must change together; "." is the page background.
    std::string s = "\"350 110 3 1\"\n\". c #ECE9D8\"\n\"b c #0000FF\"\n\"w c #FFFFFF\"\n";
    for (int y = 0; y < h; ++y) {
      std::string row(w, '.');
      const bool inBox = y >= 15 && y <= 95;
      for (int x = 0; x < w; ++x) {
        // The box border is three pixels thick on each side, spanning columns 140 to 210 and rows
        // 15 to 95.
        const bool boxEdge = inBox && ((x >= 140 && x <= 142) || (x >= 208 && x <= 210));
        const bool boxTopBottom = ((y >= 15 && y <= 17) || (y >= 93 && y <= 95)) && x >= 140 && x <= 210;
        const bool inside = y > 17 && y < 93 && x > 142 && x < 208;
        // Three one-pixel input lines, 21 rows apart, end at column 139 where the border begins.
        // The output line is three pixels thick, starts right after the border at 211 and is
        // centred on row 55, the middle of the box.
        const bool input = (y == 34 || y == 55 || y == 76) && x >= 70 && x < 140;
        const bool output = (y >= 54 && y <= 56) && x > 210 && x <= 280;
        // The regions do not overlap, so each pixel has one possible colour: row 34, column 70 is
        // blue, row 55, column 175 is white, row 0 stays background.
        if (boxEdge || boxTopBottom || input || output)
          row[static_cast<std::size_t>(x)] = 'b';
        else if (inside)
          row[static_cast<std::size_t>(x)] = 'w';
      }
      s += "\"" + row + "\"\n";
    }
    return s;
  }();
  return text.c_str();
}

// Static because trendGraph is handed its address; the same object serves each call of describe.
const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0, 3}, ATTR_XNAME, ""},       {{0}, ATTR_XFORMAT, 0},
              {{0, 3}, ATTR_XAXIS_GAIN, 1.0}, {{0, 3}, ATTR_XAXIS_OFFSET, 0.0},
              {{1, 2}, ATTR_YNAME, ""},       {{1}, ATTR_YDIVISIONS, 17},
              {{1}, ATTR_YPRECISION, 0},      {{1}, ATTR_YUSE_LABEL_STRINGS, 1},
              {{1, 2}, ATTR_YAXIS_GAIN, 1.0}, {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    // The span from -3 to 48 is 51 units, which 17 divisions cut into steps of 3, the same step as
    // between the label items below. Change limits, divisions and item spacing together.
    s.scaling = trendScaling(-3.0, 48.0);
    const char *items[16] = {"IN4 (3)", "IN4 (2)", "IN4 (1)", "IN3 (3)", "IN3 (2)", "IN3 (1)", "IN2 (3)", "IN2 (2)",
                             "IN2 (1)", "IN1 (3)", "IN1 (2)", "IN1 (1)", "D4",      "D3",      "D2",      "D1"};
    // Labels run upwards from "IN4 (3)" at 0 to "D1" at 45, leaving one step free at either end of
    // the axis.
    for (int k = 0; k < 16; ++k)
      s.items.push_back({1, items[k], 3.0 * k});
    s.timeFormats = visuAxisTimeFormats();
    // The cursor starts at the midpoints: 50 within the initial 0 to 100 range and 22.5 between -3
    // and 48.
    s.cursors = {{{{ATTR_CURSOR_MODE, 0},
                   {ATTR_CURSOR_1201, 11},
                   {ATTR_CURSOR_1202, 1},
                   {ATTR_CURSOR_COLOR, 0xB3B3FF},
                   {ATTR_CURSOR_1206, 0},
                   {ATTR_CURSOR_1204, 1},
                   {ATTR_CURSOR_1205, 0}},
                  50.0,
                  22.5}};
    return s;
  }();
  return g;
}

} // namespace

PanelSpec describe(const Globals &g) {
  // These tables make the separately named handles reachable by n - 1 in the loops below. Their
  // order must follow the numbers, because each loop builds the control's name from the same n; a
  // swapped entry would tie a name to another control's handle.
  int *const kAlarm[4] = {g.ALARM1, g.ALARM2, g.ALARM3, g.ALARM4};
  int *const kDelayed[4] = {g.DELAYED1, g.DELAYED2, g.DELAYED3, g.DELAYED4};
  int *const kStat[4] = {g.STAT1, g.STAT2, g.STAT3, g.STAT4};
  int *const kOut[4] = {g.OUT1, g.OUT2, g.OUT3, g.OUT4};
  int *const kSim[4] = {g.SIM1, g.SIM2, g.SIM3, g.SIM4};
  int *const kReset[4] = {g.RESET1, g.RESET2, g.RESET3, g.RESET4};
  int *const kDescr[4] = {g.DESCR1, g.DESCR2, g.DESCR3, g.DESCR4};
  int *const kDecoration[4] = {g.DECORATION_24, g.DECORATION_25, g.DECORATION_26, g.DECORATION_27};
  int *const kBus[12] = {g.BUS1, g.BUS2, g.BUS3, g.BUS4,  g.BUS5,  g.BUS6,
                         g.BUS7, g.BUS8, g.BUS9, g.BUS10, g.BUS11, g.BUS12};
  int *const kIn[12] = {g.IN1, g.IN2, g.IN3, g.IN4, g.IN5, g.IN6, g.IN7, g.IN8, g.IN9, g.IN10, g.IN11, g.IN12};
  PanelSpec p{"VLOGIC", &visuGraphFrame(), "Logikverkn\xFCpfungen", 152, 98, 520, 770, {}, {}, {}, {}};
  p.head = visuWindowHead("VLOGIC");
  // c is an alias for the panel's own list. Its order is independent of the stacking, which is set
  // from z at the end.
  std::vector<ControlSpec> &c = p.controls;
  // DATE is wide enough for a four-digit year.
  c = {kStrip.stamp(g.TIME, "TIME", "Time", 422, 65, 480, 382),
       kStrip.stamp(g.DATE, "DATE", "Date", 296, 78, 479, 256),
       kStrip.button(g.STOP, "STOP", "stopp", 585, 90, true),
       stripButton(g.CONFIRM, "CONFIRM", kCallback, "quittieren", 434, 505, 130, true),
       kStrip.button(g.START, "START", "start", 505, 72, false),
       kStrip.button(g.CLOSE, "CLOSE", "schliessen", 682, 80, false),
       heading(g.SBUS, "SBUS", "BUS", 429, 22, 28, false),
       heading(g.STRLOGIC, "STRLOGIC", "Logikverkn\xFCpfungen", 18, 412, 119, true)};
  for (int n = 4; n >= 1; --n)
    c.push_back(rowLed(kAlarm[n - 1], "ALARM", n, CTRL_SQUARE_LED, "", 600, 580));
  for (int n = 4; n >= 1; --n)
    c.push_back(rowLed(kDelayed[n - 1], "DELAYED", n, CTRL_SQUARE_LED, "", 487, 467));
  for (int n = 4; n >= 1; --n)
    c.push_back(rowLed(kStat[n - 1], "STAT", n, CTRL_SQUARE_LED, "", 695, 675));
  const char *digits[4] = {"1", "2", "3", "4"};
  // Stops at row 2; OUT1 joins the list later, after the input LEDs.
  for (int n = 4; n >= 2; --n)
    c.push_back(rowLed(kOut[n - 1], "OUT", n, CTRL_RECT_LED, digits[n - 1], 421, 381));
  for (int n = 12; n >= 1; --n) {
    const int left = 99 + 20 * (n - 1);
    // The reference stays valid through later keptName calls, since these add strings without
    // moving old ones.
    const std::string &name = keptName("BUS", n);
    // Skipping three characters leaves the number as label, so BUS12 shows "12" from the same
    // stored string. BUS1 sits at 99 and BUS12 at 319; two-digit labels are 15 wide and start
    // flush with the LED, one-digit labels are 9 wide and start two pixels further in.
    c.push_back(led(kBus[n - 1], name, CTRL_RECT_LED, name.c_str() + 3, 433, left, 15, 415, n < 10 ? left + 2 : left,
                    n < 10 ? 9 : 15));
  }
  for (int n = 12; n >= 1; --n) {
    const int top = 130 + 20 * (n - 1);
    c.push_back(led(kIn[n - 1], keptName("IN", n), CTRL_SQUARE_LED, "", top, 10, 20, top + 2, -10));
  }
  c.push_back(rowLed(kOut[0], "OUT", 1, CTRL_RECT_LED, "1", 421, 381));
  c.push_back(stripSlide(g.SLIDE, "SLIDE", kCallback, 504, 10));
  c.push_back(stripLed(g.LED, "LED", 473, 12));
  c.push_back(stripTimer(g.TIMER, "TIMER", kCallback, 10, 715));
  c.push_back({g.SIMU,
               "SIMU",
               CTRL_BINARY_SWITCH,
               "Simulation",
               434,
               413,
               {kCallback, {ATTR_LABEL_TOP, 414}, {ATTR_LABEL_LEFT, 388}}});
  // A lambda rather than a loop, because the graph is listed between toggle 4 and the other three.
  // The toggles carry no callback op, unlike the confirmation boxes.
  const auto sim = [&](int n) {
    const int top = rowTop(n, 174);
    c.push_back({kSim[n - 1],
                 keptName("SIM", n).c_str(),
                 CTRL_TOGGLE_BUTTON,
                 "",
                 top,
                 398,
                 {{ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15}, {ATTR_LABEL_TOP, top - 21}, {ATTR_LABEL_LEFT, 371}}});
  };
  sim(4);
  c.push_back(trendGraph(g.GRAPH, "GRAPH", kCallback,
                         {VAL_INDICATOR, 0x99CCCC, 0xE0E0E0, 27, 22, 382, 355, 6, 97, 373, 382}, &graph()));
  sim(3);
  sim(2);
  sim(1);
  for (int n = 4; n >= 1; --n) {
    const int top = rowTop(n, 174);
    c.push_back({kReset[n - 1],
                 keptName("RESET", n).c_str(),
                 CTRL_SQUARE_CHECK_BOX,
                 "",
                 top,
                 512,
                 {kCallback, {ATTR_LABEL_TOP, top - 1}, {ATTR_LABEL_LEFT, 530}}});
  }
  c.push_back(decoration(g.DECORATION_23, "DECORATION_23", 413, 18, 360, 45));
  // Height and width repeat the 350 x 110 of pictureText, and top and left are given both in the
  // spec and as ops; keep each pair in step.
  c.push_back({g.PICTURE,
               "PICTURE",
               CTRL_PICTURE,
               "",
               62,
               392,
               {kCallback,
                {ATTR_FRAME_COLOR, kFace},
                {ATTR_CTRL_MODE, VAL_INDICATOR},
                {ATTR_LABEL_WIDTH, 9},
                {ATTR_LABEL_HEIGHT, 15},
                {ATTR_LABEL_BGCOLOR, kFace},
                {1290, 0},
                {ATTR_TOP, 62},
                {ATTR_LEFT, 392},
                {ATTR_PICT_BGCOLOR, kFace},
                {ATTR_CTRL_1292, 0},
                {ATTR_HEIGHT, 110},
                {ATTR_WIDTH, 350},
                {ATTR_LABEL_TOP, 38},
                {ATTR_LABEL_LEFT, 384},
                {ATTR_LABEL_VISIBLE, 1},
                {OP_PICTURE, pictureText()}}});
  // Names start at DECORATION_24 for row 1. The tops 167, 217, 267 and 317 with height 50 make the
  // frames meet without a gap.
  for (int n = 1; n <= 4; ++n)
    c.push_back(decoration(kDecoration[n - 1], keptName("DECORATION_", 23 + n).c_str(), rowTop(n, 167), 370, 380, 50));
  // Ends at 376 + 37 = 413, one pixel above the label of SIMU; the other divider ends at 426,
  // above the CONFIRM button at 434.
  c.push_back(splitter(g.SPLITTER_2, "SPLITTER_2", 428, 37));
  c.push_back(splitter(g.SPLITTER, "SPLITTER", 521, 50));
  const char *texts[4] = {"LS1 State Description", "LS2 State Description", "LS3 State Description",
                          "LS4 State Description"};
  // Row 1 is placed at 194, two pixels below its grid position of 192; the others follow the grid
  // at 242, 292 and 342.
  for (int n = 4; n >= 1; --n)
    c.push_back({kDescr[n - 1],
                 keptName("DESCR", n).c_str(),
                 CTRL_TEXT_MSG,
                 "",
                 n == 1 ? 194 : rowTop(n, 192),
                 590,
                 {kCallback,
                  {ATTR_TEXT_BGCOLOR, kFace},
                  {ATTR_DFLT_VALUE, texts[n - 1]},
                  {ATTR_HEIGHT, 15},
                  {ATTR_WIDTH, 106}}});

  const std::vector<const char *> front = {"DESCR4", "DESCR3", "DESCR2", "DESCR1"};
  // From here on z must name each control of the panel once, since placeInZOrder reports no
  // misspelt or forgotten name. DESCR4 gets position 0 and SIM1, the last, gets 72.
  std::vector<std::string> z(front.begin(), front.end());
  for (int n = 12; n >= 1; --n)
    z.push_back("IN" + std::to_string(n));
  for (const char *prefix : {"ALARM", "DELAYED"})
    for (int n = 4; n >= 1; --n)
      z.push_back(prefix + std::to_string(n));
  // The row frames come after the OUT LEDs but before the RESET, STAT and SIM controls, which they
  // therefore overlie.
  for (const char *name : {"OUT4", "OUT3", "OUT2", "SPLITTER_2", "OUT1", "SPLITTER", "DECORATION_27", "DECORATION_26",
                           "DECORATION_25", "DECORATION_24", "PICTURE", "DECORATION_23", "SBUS"})
    z.push_back(name);
  for (int n = 12; n >= 1; --n)
    z.push_back("BUS" + std::to_string(n));
  z.push_back("CONFIRM");
  for (const char *prefix : {"RESET", "STAT"})
    for (int n = 4; n >= 1; --n)
      z.push_back(prefix + std::to_string(n));
  for (const char *name : {"SIM4", "SIM3", "SIM2", "TIME", "DATE", "STRLOGIC", "SLIDE", "STOP", "START", "CLOSE",
                           "SIMU", "LED", "TIMER", "GRAPH", "SIM1"})
    z.push_back(name);
  placeInZOrder(p, z);
  // Covers the six controls of the command strip that are listed here; toggles, confirmation boxes
  // and SIMU get no tab position from this list.
  p.tabOrder = {{"TIME", 0}, {"DATE", 1}, {"STOP", 2}, {"CONFIRM", 3}, {"START", 4}, {"CLOSE", 5}};
  return p;
}

} // namespace qxm::panels::logicpage
