// The frame profiles. A frame's attribute order per kind is filled in with the first panel
// of that frame that the engine builds; until then a frame carries its fit and finishing
// rules only, and the validation refuses controls it has no order for.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/builder/profiles.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "qxm/ui/constants.h"

namespace qxm::builder {
namespace {

// Panel switches every frame sets before the fit: no system colours, 800 off, contents
// scale with the panel while the fit resizes it.
// (Every table here is a constant or built on first use: frames may be asked for while
// other translation units are still being initialised.)
std::vector<Op> switches() {
  return {{ATTR_CONFORM_TO_SYSTEM, 0}, {ATTR_PANEL_800, 0}, {ATTR_SCALE_CONTENTS_ON_RESIZE, 1}};
}

template <std::size_t N> std::vector<int> order(const int (&codes)[N]) { return {codes, codes + N}; }

FrameProfile fitOnly(const char *name, int w, int h, Fit fit, Centring c, int final618, BitmapPolicy b) {
  return {name, w, h, fit, c, final618, Blocks::ZThenTab, b, switches(), {}};
}

// Free-values frame: one order serves all small controls (each uses a subsequence of it);
// the table has its own, ending with its rows/columns/cells, its defaults, its active
// cell and its scroll offsets.
constexpr int kFloatSmallOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_DATA_TYPE, ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE,
    ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_BGCOLOR,
    ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_PRECISION, ATTR_CHECK_RANGE,
    ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR,
    ATTR_OFF_COLOR, ATTR_DIG_DISP_WIDTH, ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980, 981,
    ATTR_FILL_OPTION, 2525, ATTR_FILL_COLOR, 2400, ATTR_INTERVAL, ATTR_ENABLED, ATTR_HEIGHT,
    ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, 998, 992, 993, ATTR_DIG_DISP_TOP,
    ATTR_DIG_DISP_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP};

constexpr int kFloatTableOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_FRAME_COLOR,
    ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_TEXT, ATTR_LABEL_WIDTH,
    ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE,
    ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_CMD_BUTTON_COLOR, ATTR_TABLE_1292, ATTR_TABLE_1510,
    ATTR_TABLE_1511, ATTR_ROW_LABELS_WIDTH, ATTR_COLUMN_LABELS_VISIBLE, ATTR_TABLE_1512,
    ATTR_COLUMN_LABELS_HEIGHT, ATTR_CELL_MODE, ATTR_HORIZONTAL_GRID_COLOR, ATTR_TABLE_1588,
    ATTR_CTRL_VAL_DEFAULT_NUMERIC, ATTR_DFLT_STRING_CELL_VALUE, ATTR_CELL_JUSTIFY,
    ATTR_TABLE_1594, ATTR_TABLE_1598, ATTR_TABLE_1599, ATTR_VERTICAL_GRID_COLOR, ATTR_HEIGHT,
    ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_VISIBLE, OP_TABLE, OP_DEFAULT,
    OP_ACTIVE_CELL, ATTR_VSCROLL_OFFSET, ATTR_HSCROLL_OFFSET};

} // namespace

const FrameProfile &visuFloatFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = fitOnly("visuFloat", 1680, 1020, Fit::All, Centring::Both, -1, BitmapPolicy::RetryFailed);
    // Every control gets no shortcut; all but the timer take their default at once.
    f.kinds = {
        {{CTRL_TIMER}, order(kFloatSmallOrder), {{ATTR_SHORTCUT_KEY, 0}}},
        {{CTRL_TABLE}, order(kFloatTableOrder), {{ATTR_SHORTCUT_KEY, 0}, {OP_DEFAULT, 1}}},
        {{}, order(kFloatSmallOrder), {{ATTR_SHORTCUT_KEY, 0}, {OP_DEFAULT, 1}}},
    };
    return f;
  }();
  return p;
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kTransparent = 0x1000000;
constexpr Op kNoShortcut{ATTR_SHORTCUT_KEY, 0};
constexpr Op kDefault{OP_DEFAULT, 1};
constexpr Op kEmptyRamp{OP_RAMP, Ramp{0xFF0000, 0, 0}};

// Measured-values frame: one binding code list for every kind; a control sets only the
// codes it has. A canvas draws its picture right after its own settings.
constexpr int kMeasOrder[] = {
    501, 530, 513, 1020, 500, 710, 550, 620, 640, 642, 646, 647, 672, 673, 674, 1270, 1271, 1291,
    680, 682, 686, 687, 690, 730, 731, 733, 734, 735, 738, 732, OP_DEFAULT, 737, 880, 920, 921, 940,
    941, 972, 973, 974, 980, 981, 982, 2525, 985, 2400, 540, 533, 671, 670, 861, 998, 992, 993, 970,
    971, 649, 700, OP_RAMP, OP_PICTURE};

std::vector<KindTemplate> measKinds() {
  const auto k = [](std::vector<int> styles, std::vector<Op> defaults) {
    defaults.insert(defaults.begin(), kNoShortcut);
    return KindTemplate{std::move(styles), order(kMeasOrder), std::move(defaults)};
  };
  return {
      k({CTRL_NUMERIC}, {{550, 0xECE9D8}, {620, 1}, {673, 15}, {730, kInf}, {731, -kInf}, {733, 1.0},
                         {734, 0xFFF0}, {732, 0.0}, kDefault, {737, 0}, {649, 1}}),
      k({CTRL_NUMERIC_HSLIDE},
        {{710, 1},   {550, 0xECE9D8}, {620, 1},   {672, 9},    {673, 15},   {674, 0x99CCCC}, {690, 0xFFFFFF},
         {730, 10},  {731, 0},        {733, 1},   {735, 0},    {738, 1},    {732, 0},        kDefault,
         {737, 0},   {972, 75},       {973, 21},  {974, 0},    {980, 0xECE9D8}, {981, 0x707088}, {982, 3},
         {2525, 0},  {985, 0x0040E0}, {2400, 5},  {540, 11},   {533, 730},  {992, 9},        {993, 16},
         {649, 1},   {700, 0},        kEmptyRamp}),
      k({CTRL_STRING}, {{620, 0}, {673, 15}, kDefault, {649, 1}, {700, 32}}),
      k({CTRL_TEXT_MSG}, {{620, 0}, kDefault, {861, 1}, {700, 0}}),
      k({CTRL_SQUARE_COMMAND_BUTTON},
        {{620, 1}, {642, "NIDialog"}, {646, 12}, {647, 1}, {732, 0}, kDefault}),
      k({CTRL_CHECK_BOX}, {{673, 15}, {674, 0xECE9D8}, {732, 0}, kDefault, {920, 0xFFFFFF}, {540, 13},
                           {533, 13}, {649, 1}}),
      k({CTRL_TIMER}, {{620, 0}, {672, 56}, {673, 18}, {674, 0xE0E0E0}, {1271, 0}, {540, 38}, {533, 38},
                       {649, 0}}),
      k({CTRL_LINE_DECORATION, CTRL_BOX_DECORATION, CTRL_SMALL_BOX_DECORATION, CTRL_FRAME_DECORATION,
         CTRL_SHAPE_DECORATION},
        {{620, 0}}),
      // The switch, the LEDs (the read LED and the fault LED differ: each lists its
      // values) and the canvas have no common settings beyond the shortcut key.
      k({}, {}),
  };
}

// Mean-value and meter frames (containers of tab pages and their pages): settings by
// group. A hidden control sets 530 where others set their callback; the tab control adds
// its pages after its shortcut key and takes its mode, DefaultCtrl and size after them.
constexpr int kMeanOrder[] = {
    501, 513, 530, 1020, OP_TAB_PAGES, 500, 710, OP_ITEMS, 550, 620, 640, 642, 646, 647, 672, 673, 674,
    680, 682, 686, 687, 690, 730, 731, 733, 734, 735, 738, 732, OP_DEFAULT, 737, 880, 881, 920, 921, 972,
    973, 974, 980, 981, 982, 2525, 985, 2400, 1270, 1271, 540, 533, 671, 670, 998, 992, 993, 970, 971,
    649, 861, 700, OP_RAMP};

// Graphs of the visualisation pages (both frames): identity, look and label box, the
// colours, the axis settings (each after its axis is selected) and the further graph
// settings, the size and the label place, then the axis and cursor calls and the first
// axes selected again.
constexpr int kGraphCtrlOrder[] = {
    501, 513, 530, 1020, 500, 550, 620, 640, 642, 646, 647, 672, 673, 674, 1080, 1081, OP_AXES, 1117, 1160,
    1161, 1162, 1163, 1180, 1173, 1770, 1771, 1772, 1773, 540, 533, 671, 670, 1158, 1159, 649, OP_AXIS_SCALING,
    OP_AXIS_ITEMS, OP_TIME_FORMATS, OP_CURSORS, OP_AXIS_SELECT};

// The further graph settings every graph of these pages makes with the same values.
std::vector<Op> graphDefaults() {
  return {kNoShortcut, {1117, kTransparent}, {1160, 76}, {1161, 36}, {1162, 0xECE9D8}, {1163, 0}, {1180, 0},
          {1173, 0}, {1770, 0}, {1771, 0}, {1772, 0}, {1773, 0xFFFFFF}};
}

std::vector<KindTemplate> meanKinds() {
  // Rings and the tab control reset to their default without a default value; every
  // other kind that has a value lists 732 and its DefaultCtrl.
  return {{{CTRL_RING, CTRL_TAB}, order(kMeanOrder), {kNoShortcut, kDefault}},
          {{CTRL_GRAPH}, order(kGraphCtrlOrder), graphDefaults()},
          {{}, order(kMeanOrder), {kNoShortcut}}};
}

// Analog/digital/limit/logic pages and the harmonic-maximum pages: settings by group,
// then the kind's own look, size, size-to-text, label position and the last steps.
constexpr int kGraphOrder[] = {
    501, 530, 513, 1020, 710, OP_ITEMS, 500, 550, 620, 640, 642, 646, 647, 672, 673, 674, 680, 682, 686,
    687, 690, 730, 731, 733, 734, 735, 738, 721, 732, OP_DEFAULT, 737, 995, 880, 920, 921, 940, 941,
    1270, 1271, 1290, 532, 531, 1291, 1292, 972, 973, 974, 980, 981, 982, 2525, 985, 2400, 578, 540,
    533, 861, 671, 670, 998, 992, 993, 970, 971, 649, 700, OP_RAMP, OP_PICTURE};

std::vector<KindTemplate> graphKinds() {
  const auto k = [](std::vector<int> styles, std::vector<Op> defaults) {
    defaults.insert(defaults.begin(), kNoShortcut);
    return KindTemplate{std::move(styles), order(kGraphOrder), std::move(defaults)};
  };
  const Op label9x15{672, 9}, labelH15{673, 15}, visible{649, 1};
  std::vector<Op> graph = graphDefaults();
  graph.insert(graph.end(), {label9x15, labelH15, visible});
  // The house defaults per kind.
  return {
      {{CTRL_GRAPH}, order(kGraphCtrlOrder), graph},
      k({CTRL_NUMERIC}, {{710, 4}, {550, 0xECE9D8}, {620, 1}, labelH15, {674, kTransparent}, {690, 0xFFFFFF},
                         {730, kInf}, {731, -kInf}, {733, 1.0}, {734, 0xFFF0}, {735, 3}, {732, 0.0}, kDefault,
                         {737, 0}, {533, 75}, visible, {700, 0}}),
      k({CTRL_NUMERIC_BAR},
        {{710, 1}, {550, 0xECE9D8}, {620, 0}, labelH15, {674, kTransparent}, {690, 0xECE9D8}, {730, 1000},
         {731, 0}, {733, 1}, {735, 0}, {732, 500}, kDefault, {972, 75}, {973, 21}, {974, 0}, {980, 0},
         {981, 0x96A0C8}, {982, 3}, {2525, 0}, {985, 0xFF0000}, {2400, 5}, {540, 104}, {533, 10}, {970, 455},
         visible, {700, 0}, kEmptyRamp}),
      k({CTRL_NUMERIC_HSLIDE},
        {{710, 1}, {550, 0xECE9D8}, {620, 1}, label9x15, labelH15, {674, 0x99CCCC}, {690, 0xFFFFFF},
         {730, 10}, {731, 0}, {733, 1}, {735, 0}, {738, 1}, {732, 0}, kDefault, {737, 0}, {972, 75}, {973, 21},
         {974, 0}, {980, 0xECE9D8}, {981, 0x707088}, {982, 3}, {2525, 0}, {985, 0x0040E0}, {2400, 5},
         {540, 11}, {533, 730}, {998, 502}, {992, 9}, {993, 16}, {970, 545}, {971, 42}, visible, {700, 0},
         kEmptyRamp}),
      k({CTRL_COLOR_NUMERIC}, {{550, 0xECE9D8}, {620, 1}, label9x15, labelH15, {674, kTransparent}, kDefault,
                               {995, 1}, {540, 15}, {533, 16}, visible}),
      k({CTRL_STRING}, {{550, 0xD4D0C8}, {620, 0}, {642, "NIDialog"}, {646, 12}, label9x15, labelH15,
                        {674, kTransparent}, {682, "NIDialog"}, {686, 10}, {690, 0xFFCC33}, {732, "---"},
                        kDefault, {533, 50}, visible, {700, 32}}),
      k({CTRL_TEXT_MSG}, {{620, 0}, {690, kTransparent}, kDefault, {540, 15}, {861, 1}, {700, 0}}),
      k({CTRL_SQUARE_COMMAND_BUTTON},
        {{620, 1}, {642, "NIDialog"}, {646, 12}, {647, 1}, {732, 0}, kDefault, {880, 0xCCFFCC}, {540, 25}}),
      k({CTRL_TOGGLE_BUTTON}, {{620, 1}, label9x15, labelH15, {674, 0x99CCCC}, {732, 0}, kDefault,
                               {920, 0xFF0000}, {921, kTransparent}, {540, 20}, {533, 20}, visible}),
      k({CTRL_CHECK_BOX}, {{620, 1}, {640, 0xFF0000}, {642, "NIDialog"}, {646, 10}, {647, 1}, {672, 10}, labelH15,
                           {674, 0xE0E0E0}, {732, 0}, kDefault, {920, 0xFFFFFF}, {921, 0xFFFFFF}, {540, 13},
                           {533, 13}, visible}),
      k({CTRL_SQUARE_CHECK_BOX}, {{620, 1}, label9x15, labelH15, {674, 0xECE9D8}, {732, 0}, kDefault,
                                  {920, 0xFFFFFF}, {921, 0xFFFFFF}, {540, 15}, {533, 15}, visible}),
      k({CTRL_BINARY_SWITCH}, {{620, 1}, {642, "NIDialog"}, {646, 12}, {647, 1}, {672, 61}, labelH15,
                               {674, 0xECE9D8}, {732, 0}, kDefault, {920, 0xFF0000}, {921, 0xCCFFCC}, {940, "ON"},
                               {941, "OFF"}, {540, 23}, {533, 40}, visible}),
      k({CTRL_ROUND_LED}, {{620, 0}, label9x15, {673, 18}, {674, 0xFFFFCC}, {732, 1}, kDefault, {920, 0x00CC00},
                           {921, 0xC0C0C0}, {540, 24}, {533, 24}, {649, 0}}),
      k({CTRL_SQUARE_LED, CTRL_RECT_LED},
        {{620, 1}, label9x15, labelH15, {674, kTransparent}, {732, 0}, kDefault, {920, 0x8CFF00},
         {921, 0xE0E0E0}, {540, 20}, {533, 20}, visible}),
      // A ring slide (the Sorn analog output's range extension) takes the ring's defaults.
      k({CTRL_RING, CTRL_RING_HSLIDE}, {{710, 1}, {550, 0xECE9D8}, {620, 1}, label9x15, labelH15, {674, 0xECE9D8},
                                        {690, 0xFFFFFF}, kDefault, visible, {700, 0}}),
      k({CTRL_PICTURE_RING_FLIP},
        {{710, 1}, {550, 0xECE9D8}, {620, 2}, label9x15, labelH15, {674, 0xECE9D8}, kDefault, {737, 0},
         {1290, 0}, {1291, kTransparent}, {1292, 1}, {540, 26}, {533, 26}, visible}),
      k({CTRL_BOX_DECORATION, CTRL_FRAME_DECORATION, CTRL_SHAPE_DECORATION}, {{550, 0xECE9D8}, {620, 0}}),
      k({CTRL_PICTURE}, {{550, 0xECE9D8}, {620, 0}}),
      k({CTRL_TIMER}, {{620, 0}, {672, 56}, {673, 18}, {674, 0xE0E0E0}, {1270, 2.0}, {1271, 0}, {540, 38},
                       {533, 38}, {649, 0}}),
      k({CTRL_SPLITTER}, {{550, 0x000000}, {620, 0}, {578, 2}}),
  };
}

// Configuration pages: groups by meaning (identity and callback, dimmed, then the ring's
// items or the tab pages, look, range, value and reset, the remaining settings; a bar's
// readout and fill with the check box colours, its colour ramp last). Every kind takes the
// reset step but list boxes, timers, canvases and decorations; a timer may be switched off
// last.
constexpr int kConfigOrder[] = {
    501, 530, 710, 513, 1020, 500, OP_ITEMS, OP_TAB_PAGES, 550, 551, 552, 820, 652, 620, 640, 641, 642, 646,
    647, 672, 673, 674, 680, 682, 686, 687, 690, 730, 731, 733, 734, 735, 721, 732, OP_DEFAULT, 737, 880, 920,
    921, 974, 985, 1291, 540, 533, 671, 670, 861, 649, 700, 1271, OP_PICTURE, OP_RAMP};

// The horizontal level bar: the configuration order with the bar's look (fill colour and
// readout) before the size, and the colour ramp last.
constexpr int kConfigBarOrder[] = {
    501, 530, 710, 513, 1020, 500, 550, 551, 552, 820, 652, 620, 640, 641, 642, 646, 647, 672, 673,
    674, 680, 682, 686, 687, 690, 730, 731, 733, 734, 735, 721, 732, OP_DEFAULT, 737, 985, 974,
    972, 973, 540, 533, 671, 670, 861, 649, 700, OP_RAMP};

std::vector<KindTemplate> configKinds() {
  return {{{CTRL_LIST_BOX, CTRL_TIMER, CTRL_CANVAS, CTRL_LINE_DECORATION, CTRL_BOX_DECORATION,
            CTRL_SMALL_BOX_DECORATION, CTRL_FRAME_DECORATION, CTRL_SHAPE_DECORATION},
           order(kConfigOrder),
           {}},
          {{CTRL_NUMERIC_HSLIDE}, order(kConfigBarOrder), {kDefault, {980, 0xECE9D8}, kEmptyRamp}},
          {{}, order(kConfigOrder), {kDefault}}};
}

// Logic and limit pages and their popups: a fixed code order; dimmed after a ring's items,
// each item with its picture; the table completes its rows, columns and cells in its own
// turn, then resets, takes its active cell and its scroll offsets.
constexpr int kLogicOrder[] = {
    501, 530, 710, 513, 1020, OP_ITEMS, 500, 550, 551, 552, 820, 652, 620, 641, 642, 646, 647, 682, 686, 687,
    672, 673, 674, 721, 690, 730, 731, 733, 734, 735, 732, OP_DEFAULT, 737, 1290, 880, 881, 920, 921, 532,
    531, 1291, 1292, 540, 533, 861, 671, 670, 649, 700, OP_PICTURE};
constexpr int kLogicTableOrder[] = {
    501, 530, 710, 513, 1020, 500, 550, 551, 552, 820, 652, 620, 641, 642, 647, 682, 686, 687, 672, 673,
    674, 721, 690, 730, 731, 733, 734, 735, 880, 881, 532, 531, 1291, 1292, 1510, 1511, 1517, 1516, 1512,
    1518, 1582, 1583, 1588, 1589, 1590, 1592, 1594, 1598, 1599, 1584, 540, 533, 671, 670, 649, 700,
    OP_TABLE, OP_DEFAULT, OP_ACTIVE_CELL, 593, 560};

// The display tables' frame: the logic order with the label point size (646, between 642
// and 647) and the table's 1514 (between 1511 and 1517), where an order lacks them.
std::vector<int> withCode(std::vector<int> codes, int after, int code) {
  if (std::find(codes.begin(), codes.end(), code) != codes.end())
    return codes;
  for (auto it = codes.begin(); it != codes.end(); ++it)
    if (*it == after) {
      codes.insert(it + 1, code);
      break;
    }
  return codes;
}

// Numeric gauges of the popups: the logic order with the digital display's place before the
// size, and the colour ramp last.
constexpr int kLogicGaugeOrder[] = {
    501, 530, 710, 513, 1020, 500, 550, 551, 552, 820, 652, 620, 641, 642, 646, 647, 682, 686, 687,
    672, 673, 674, 721, 690, 730, 731, 733, 734, 735, 732, OP_DEFAULT, 737, 880, 881, 920, 921, 970,
    971, 972, 973, 974, 540, 533, 861, 671, 670, 649, 700, OP_RAMP};

std::vector<KindTemplate> logicKinds() {
  const Op noLabelText{652, ""};
  return {{{CTRL_NUMERIC_GAUGE}, order(kLogicGaugeOrder), {kNoShortcut, noLabelText, kDefault}},
          {{CTRL_TABLE},
           order(kLogicTableOrder),
           {kNoShortcut, noLabelText, kDefault, {OP_ACTIVE_CELL, Cell{1, 1}}, {593, 0}, {560, 0}}},
          // Rings reset at the default's place without a default value.
          {{CTRL_RING, CTRL_RING_LS, CTRL_PICTURE_RING, CTRL_PICTURE_RING_FLIP},
           order(kLogicOrder),
           {kNoShortcut, noLabelText, kDefault}},
          {{}, order(kLogicOrder), {kNoShortcut, noLabelText}}};
}

// Kiv limit page: identity first, the size near the end, then the table's rows, columns
// and cells, its reset, active cell (column 3, row 1) and scroll offsets. The table's
// further settings are given by meaning only; they take the places the logic table uses.
constexpr int kKivLimitTableOrder[] = {
    501, 513, 1020, 500, 620, 550, 551, 552, 641, 649, 640, 642, 646, 647, 672, 673, 671, 670, 680, 682,
    686, 687, 690, 710, 730, 731, 733, 734, 735, 760, 880, 1292, 1510, 1511, 1517, 1516, 1512, 1518, 1580,
    1582, 1583, 1588, 1589, 1590, 1592, 1594, 1598, 1599, 1584, 540, 533, OP_TABLE, OP_DEFAULT,
    OP_ACTIVE_CELL, 593, 560};
constexpr int kKivLimitOrder[] = {501, 513, 1020, 500, 550, 620, 540, 533};

std::vector<KindTemplate> kivLimitKinds() {
  return {{{CTRL_TABLE},
           order(kKivLimitTableOrder),
           {kNoShortcut, {500, 0}, kDefault, {OP_ACTIVE_CELL, Cell{3, 1}}, {593, 0}, {560, 0}}},
          {{}, order(kKivLimitOrder), {kNoShortcut, {500, 0}, {620, 0}}}};
}

// Sorn configuration pages and the password popup: identity, dimmed as built, data type with
// a ring's items, look, range with its format, digits and range check, the default (721 on a
// ring, 732 elsewhere) and its reset (all but decorations), then what follows the reset, the
// position set again, the size and the label's place.
constexpr int kSornPageOrder[] = {
    501, 530, 513, 1020, OP_TAB_PAGES, 500, 710, OP_ITEMS, 550, 551, 552, 620, 642, 646, 647, 672, 673, 674, 680, 682,
    686, 687, 690, 730, 731, 733, 734, 735, 738, 721, 732, OP_DEFAULT, 737, 760, 880, 920, 921, 532, 531, 540, 533, 671,
    670, 649, 861, 700, OP_PICTURE};

// Sorn popups: identity (the panel's close control set right after the name), data type and
// items, look, range, value and reset (all but decorations), what follows the reset, size,
// label and digital-display positions, size to text and label visible, the ramp last.
constexpr int kSornPopupOrder[] = {
    501, OP_CLOSE_CTRL, 513, 530, 1020, 710, OP_ITEMS, 550, 620, 682, 686, 687, 672, 673, 674, 642, 646,
    647, 690, 730, 731, 733, 734, 735, 721, 732, OP_DEFAULT, 760, 880, 920, 921, 737, 972, 973, 974, 980,
    981, 982, 2525, 985, 2400, 540, 533, 671, 670, 970, 971, 861, 649, OP_RAMP};

// Both Sorn frames: every control without a shortcut, every one but the decorations reset.
std::vector<KindTemplate> sornKinds(std::vector<int> codes) {
  return {{{CTRL_LINE_DECORATION, CTRL_BOX_DECORATION, CTRL_SMALL_BOX_DECORATION, CTRL_FRAME_DECORATION,
            CTRL_SHAPE_DECORATION},
           codes,
           {kNoShortcut}},
          {{}, codes, {kNoShortcut, kDefault}}};
}

FrameProfile withKinds(FrameProfile f, std::vector<KindTemplate> kinds) {
  f.kinds = std::move(kinds);
  return f;
}

// The frames in the order of the getters.
const std::vector<FrameProfile> &fitFrames() {
  static const std::vector<FrameProfile> frames = {
      withKinds(fitOnly("visuMeas", 1680, 1020, Fit::HeightWidth, Centring::Both, -1, BitmapPolicy::RetryFailed),
                measKinds()),
      // Register and logger-state pages: always centred; the register page's controls take the
      // free-values page's orders (name, callback, data type, look, value and default before
      // size and label place; the table's rows, columns, cells, default, active cell, offsets).
      withKinds(fitOnly("visuPage", 1680, 1020, Fit::All, Centring::Both, 0, BitmapPolicy::RetryFailed),
                visuFloatFrame().kinds),
      withKinds(fitOnly("config", 1920, 1040, Fit::All, Centring::None, 0, BitmapPolicy::NeverTwice),
                configKinds()),
      withKinds(fitOnly("configPopup", 1920, 1040, Fit::All, Centring::Both, 0, BitmapPolicy::NeverTwice),
                logicKinds()),
      withKinds(fitOnly("sornPage", 1680, 1020, Fit::All, Centring::None, 0, BitmapPolicy::NeverTwice),
                sornKinds(order(kSornPageOrder))),
      withKinds(fitOnly("kivLimit", 1680, 1020, Fit::All, Centring::None, -1, BitmapPolicy::RetryFailed),
                kivLimitKinds()),
      // Defaults of the tab pages; the container panels override centring and the final 618.
      withKinds(fitOnly("visuMean", 1680, 1020, Fit::All, Centring::None, 0, BitmapPolicy::RetryFailed),
                meanKinds()),
      withKinds(fitOnly("visuGraph", 1680, 1020, Fit::All, Centring::Both, -1, BitmapPolicy::RetryFailed),
                graphKinds()),
      // The Kiv free-values panel is the Ostra one with other widths and positions: same kinds.
      withKinds(fitOnly("kivFloat", 1680, 1020, Fit::HeightWidth, Centring::Both, -1, BitmapPolicy::RetryFailed),
                visuFloatFrame().kinds),
      {"sornPopup", 1680, 1020, Fit::All, Centring::Both, -1, Blocks::TabThenZ, BitmapPolicy::NeverTwice,
       switches(), sornKinds(order(kSornPopupOrder))},
      withKinds(fitOnly("configLogic", 1920, 1040, Fit::All, Centring::None, 0, BitmapPolicy::NeverTwice),
                logicKinds()),
  };
  return frames;
}

} // namespace

const FrameProfile &visuMeasFrame() { return fitFrames()[0]; }
const FrameProfile &visuPageFrame() { return fitFrames()[1]; }
const FrameProfile &visuLogStatFrame() {
  // The logger-state panel: fitted and centred like the register page, content scaling off at
  // the end, its kinds in the graph pages' orders (a hidden control hides right after its name).
  static const FrameProfile f = withKinds(
      fitOnly("visuLogStat", 1680, 1020, Fit::All, Centring::Both, 0, BitmapPolicy::RetryFailed), graphKinds());
  return f;
}
const FrameProfile &configFrame() { return fitFrames()[2]; }
const FrameProfile &configPopupFrame() { return fitFrames()[3]; }
const FrameProfile &sornPageFrame() { return fitFrames()[4]; }
const FrameProfile &kivLimitFrame() { return fitFrames()[5]; }
const FrameProfile &visuMeanFrame() { return fitFrames()[6]; }
const FrameProfile &visuGraphFrame() { return fitFrames()[7]; }
const FrameProfile &kivFloatFrame() { return fitFrames()[8]; }
const FrameProfile &sornPopupFrame() { return fitFrames()[9]; }
const FrameProfile &configLogicFrame() { return fitFrames()[10]; }

const FrameProfile &kivVisuFrame() {
  static const FrameProfile f = [] {
    FrameProfile g = visuGraphFrame();
    g.name = "kivVisu";
    g.kinds = measKinds();
    // The trend graphs of the logic and I/O pages: the graph pages' graph kind.
    std::vector<Op> graph = graphDefaults();
    graph.insert(graph.end(), {{672, 9}, {673, 15}, {649, 1}});
    g.kinds.insert(g.kinds.begin(), KindTemplate{{CTRL_GRAPH}, order(kGraphCtrlOrder), graph});
    // The analog page's display-mode ring: the graph pages' order, which inserts its items.
    g.kinds.insert(g.kinds.begin(), KindTemplate{{CTRL_RING}, order(kGraphOrder), {kNoShortcut}});
    return g;
  }();
  return f;
}

const FrameProfile &kivDigitalFrame() {
  static const FrameProfile f = [] {
    FrameProfile g = kivVisuFrame();
    g.name = "kivDigital";
    g.fit = Fit::HeightWidth;
    return g;
  }();
  return f;
}

const FrameProfile &kivVisuSizeFrame() {
  static const FrameProfile f = [] {
    FrameProfile g = kivFloatFrame();
    g.name = "kivVisuSize";
    // A ring takes its items right after its data type, before its other settings.
    std::vector<int> ringOrder;
    for (int code : kMeasOrder) {
      ringOrder.push_back(code);
      if (code == ATTR_DATA_TYPE)
        ringOrder.push_back(OP_ITEMS);
    }
    g.kinds = {KindTemplate{{CTRL_RING}, ringOrder, {kNoShortcut}}};
    for (const KindTemplate &k : kivVisuFrame().kinds)
      g.kinds.push_back(k);
    return g;
  }();
  return f;
}

const FrameProfile &kivConfigFrame() {
  // Every kind takes the measured-values frame's binding order and no house defaults: a
  // control sets exactly the codes its description names.
  static const FrameProfile f = withKinds(
      fitOnly("kivConfig", 1680, 1020, Fit::All, Centring::None, -1, BitmapPolicy::RetryFailed),
      {{{}, order(kMeasOrder), {}}});
  return f;
}

const FrameProfile &kivUsbTestFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivConfigFrame();
    f.name = "kivUsbTest";
    f.switches = {{ATTR_CONFORM_TO_SYSTEM, 0}, {ATTR_PANEL_800, 0}};
    f.scaleAroundFit = true;
    f.roundFit = true;
    return f;
  }();
  return p;
}

namespace {

constexpr int kKivPageOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_DATA_TYPE, OP_ITEMS, ATTR_DIMMED,
    ATTR_FRAME_COLOR, ATTR_TEXT_BGCOLOR, ATTR_TEXT_COLOR, ATTR_CTRL_MODE, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE,
    ATTR_TEXT_BOLD, ATTR_TEXT_ITALIC, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BGCOLOR, ATTR_MAX_VALUE,
    ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_SHOW_INCDEC_ARROWS, ATTR_MAX_ENTRY_LENGTH,
    ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_ON_TEXT, ATTR_OFF_TEXT, ATTR_DFLT_VALUE, ATTR_DFLT_INDEX, OP_DEFAULT, ATTR_SIZE_TO_TEXT, ATTR_WIDTH,
    ATTR_HEIGHT, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_TOP, ATTR_LABEL_LEFT};

} // namespace

const FrameProfile &kivPageFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivConfigFrame();
    f.name = "kivPage";
    f.kinds = {{{}, order(kKivPageOrder), {}}};
    return f;
  }();
  return p;
}

const FrameProfile &kivMeasPageFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivPageFrame();
    f.name = "kivMeasPage";
    f.centring = Centring::Both;
    std::vector<int> codes = order(kKivPageOrder);
    codes.push_back(OP_PICTURE);
    f.kinds = {{{}, codes, {}}};
    return f;
  }();
  return p;
}

const FrameProfile &kivMeanPageFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivPageFrame();
    f.name = "kivMeanPage";
    f.fit = Fit::HeightWidth;
    f.centring = Centring::Both;
    f.final618 = 1;
    // The interval rings' labels are bold.
    std::vector<int> codes = order(kKivPageOrder);
    codes.insert(std::find(codes.begin(), codes.end(), ATTR_LABEL_POINT_SIZE) + 1, ATTR_LABEL_BOLD);
    f.kinds = {{{}, codes, {}}};
    return f;
  }();
  return p;
}

const FrameProfile &kivLoggerPageFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivMeanPageFrame();
    f.name = "kivLoggerPage";
    // The memory bars' fill, and their empty colour ramp once they are placed.
    std::vector<int> codes = f.kinds.front().order;
    codes.insert(std::find(codes.begin(), codes.end(), ATTR_CTRL_MODE), ATTR_FILL_COLOR);
    codes.push_back(OP_RAMP);
    f.kinds = {{{}, codes, {}}};
    return f;
  }();
  return p;
}

const FrameProfile &displayTableFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = fitOnly("displayTable", 1920, 1040, Fit::All, Centring::None, 0, BitmapPolicy::RetryFailed);
    f.kinds = logicKinds();
    for (KindTemplate &k : f.kinds)
      k.order = k.styles == std::vector<int>{CTRL_TABLE} ? withCode(k.order, 1511, 1514) : withCode(k.order, 642, 646);
    return f;
  }();
  return p;
}

namespace {

// An order with one code moved to just after another.
std::vector<int> movedAfter(std::vector<int> codes, int code, int after) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  if (it == codes.end())
    return codes;
  codes.erase(it);
  return withCode(codes, after, code);
}

} // namespace

const FrameProfile &sornDisplayTableFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = displayTableFrame();
    f.name = "sornDisplayTable";
    f.designWidth = sornPageFrame().designWidth;
    f.designHeight = sornPageFrame().designHeight;
    for (KindTemplate &k : f.kinds)
      if (k.styles != std::vector<int>{CTRL_TABLE})
        k.order = movedAfter(k.order, 710, 1020);
    return f;
  }();
  return p;
}

const FrameProfile &sornConfigFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = configFrame();
    f.name = "sornConfig";
    f.designWidth = sornPageFrame().designWidth;
    f.designHeight = sornPageFrame().designHeight;
    return f;
  }();
  return p;
}

namespace {

// Pavi picture command buttons: identity, visibility, callback without a shortcut, dimming,
// face colour, size, the picture last. A button keeps no value to reset.
constexpr int kPaviPictureButtonOrder[] = {501, 530, 513, 1020, 500, 880, 540, 533, OP_PICTURE};

} // namespace

const FrameProfile &paviConfigFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = fitOnly("paviConfig", 1680, 1020, Fit::All, Centring::None, 0, BitmapPolicy::RetryFailed);
    f.kinds = configKinds();
    f.kinds.insert(f.kinds.begin(), {{CTRL_SQUARE_PICTURE_COMMAND_BUTTON, CTRL_PICTURE_COMMAND_BUTTON},
                                     order(kPaviPictureButtonOrder),
                                     {kNoShortcut}});
    return f;
  }();
  return p;
}

namespace {

// The Pavi windows: identity, callback, close control and shortcut, data type and items,
// dimmed, look, range and value with its reset, colours, the timer, size, label place and
// visibility, the picture last. Graphs take the visualisation graph order with their steps.
constexpr int kPaviVisuOrder[] = {
    501, 513, OP_CLOSE_CTRL, 1020, 710, OP_ITEMS, 500, 550, 620, 640, 642, 646, 647, 672, 673, 674, 680, 682,
    686, 687, 690, 730, 731, 733, 734, 735, 732, OP_DEFAULT, 737, 880, 920, 921, 1270, 1271, 540, 533, 671,
    670, 861, 649, 530, 700, OP_PICTURE};

std::vector<KindTemplate> paviVisuKinds() {
  return {{{CTRL_GRAPH}, order(kGraphCtrlOrder), graphDefaults()},
          {{CTRL_TIMER, CTRL_LINE_DECORATION, CTRL_BOX_DECORATION, CTRL_SMALL_BOX_DECORATION,
            CTRL_FRAME_DECORATION, CTRL_TEXT_MSG},
           order(kPaviVisuOrder),
           {kNoShortcut}},
          {{}, order(kPaviVisuOrder), {kNoShortcut, kDefault}}};
}

} // namespace

// The measured-value window keeps its contents scaling on and stays where it was put; the
// meter window is centred on the monitor and switches the scaling off after the fit; the
// simulation window scales its size only and is centred.
const FrameProfile &paviVisuFrame() {
  static const FrameProfile p =
      withKinds(fitOnly("paviVisu", 1680, 1020, Fit::All, Centring::None, -1, BitmapPolicy::RetryFailed),
                paviVisuKinds());
  return p;
}
const FrameProfile &paviMeterFrame() {
  static const FrameProfile p =
      withKinds(fitOnly("paviMeter", 1680, 1020, Fit::All, Centring::Both, 0, BitmapPolicy::RetryFailed),
                paviVisuKinds());
  return p;
}
const FrameProfile &paviSimuFrame() {
  static const FrameProfile p =
      withKinds(fitOnly("paviSimu", 1680, 1020, Fit::HeightWidth, Centring::Both, -1, BitmapPolicy::RetryFailed),
                paviVisuKinds());
  return p;
}

namespace {

// Display-unit panels: identity (the close control right after the name), visibility,
// callback and shortcut, data type and items, mode, label and text looks, range and value
// with its reset, arrows and entry length, colours, size, label place, size to text,
// justification, the picture last. Every control has no shortcut; all but the decorations
// and the hidden bar reset to their value; texts use the dialog font at 12 points.
constexpr int kDreskOrder[] = {
    501, OP_CLOSE_CTRL, 530, 513, 1020, 710, OP_ITEMS, 620, 640, 642, 646, 647, 680, 682, 686, 687, 690,
    730, 731, 733, 735, 732, OP_DEFAULT, 737, 760, 880, 920, 921, 540, 533, 671, 670, 672, 649, 861, 700,
    OP_PICTURE};

std::vector<KindTemplate> dreskKinds() {
  const Op labelFont{642, "NIDialog"}, labelSize{646, 12}, textFont{682, "NIDialog"}, textSize{686, 12};
  return {
      {{CTRL_LINE_DECORATION, CTRL_BOX_DECORATION, CTRL_SMALL_BOX_DECORATION, CTRL_FRAME_DECORATION,
        CTRL_SHAPE_DECORATION},
       order(kDreskOrder),
       {kNoShortcut}},
      {{CTRL_TEXT_MSG}, order(kDreskOrder), {kNoShortcut, textFont, textSize, kDefault, {861, 1}}},
      {{CTRL_SQUARE_COMMAND_BUTTON}, order(kDreskOrder), {kNoShortcut, labelFont, {646, 14}, {732, 0}, kDefault}},
      {{}, order(kDreskOrder), {kNoShortcut, labelFont, labelSize, textFont, textSize, kDefault}},
  };
}

} // namespace

const FrameProfile &dreskParsFrame() {
  static const FrameProfile p =
      withKinds(fitOnly("dreskPars", 1680, 1020, Fit::All, Centring::Both, -1, BitmapPolicy::RetryFailed),
                dreskKinds());
  return p;
}

namespace {

// The visualisation window: one order for the small kinds (identity, visibility, callback,
// dimming, data type and items, mode, label and text looks, range and value, colours, the
// toggle texts, the timer, size and places, picture last) and one for graphs (identity,
// colours, axes, size, scaling, cursors).
constexpr int kDreskVisuOrder[] = {
    501, OP_CLOSE_CTRL, 530, 513, 1020, 500, 550, 710, OP_ITEMS, 620, 640, 642, 646, 647, 672, 673, 674, 680, 682,
    686, 687, 690, 730, 731, 733, 735, 732, OP_DEFAULT, 737, 880, 920, 921, 940, 941, 1270, 1271, 540, 533,
    671, 670, 649, 861, 700, OP_PICTURE};
constexpr int kDreskVisuGraphOrder[] = {
    501, 530, 513, 620, 1080, 1081, OP_AXES, 540, 533, 649, OP_AXIS_SCALING, OP_CURSORS, OP_AXIS_SELECT};

std::vector<KindTemplate> dreskVisuKinds() {
  return {{{CTRL_GRAPH}, order(kDreskVisuGraphOrder), {}},
          {{CTRL_TIMER, CTRL_SPLITTER}, order(kDreskVisuOrder), {}},
          {{}, order(kDreskVisuOrder), {kNoShortcut}}};
}

} // namespace

const FrameProfile &dreskVisuFrame() {
  static const FrameProfile p = [] {
    FrameProfile f{"dreskVisu", 1280, 994,   Fit::HeightWidth, Centring::Both, -1, Blocks::ZThenTab,
                   BitmapPolicy::RetryFailed, {},          dreskVisuKinds()};
    f.minusOneAs = 100;
    f.scaleAroundFit = true;
    return f;
  }();
  return p;
}

namespace {

// Wiring-check panels: identity, callback and shortcut, tab pages, data type and items, mode
// and colours, label and text looks, range and value with its reset, arrows, button colour, size,
// label place, size to text, justification, the picture last. No control has a shortcut.
constexpr int kConnErrOrder[] = {
    501, 513, 1020, OP_TAB_PAGES, 710, OP_ITEMS, 620, 550, 642, 646, 647, 674, 680, 682, 686, 687, 690,
    730, 731, 733, 735, 738, 732, OP_DEFAULT, 737, 880, 540, 533, 671, 670, 649, 861, 700, OP_PICTURE};

} // namespace

const FrameProfile &connErrFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = fitOnly("connErr", 1680, 1020, Fit::All, Centring::Both, -1, BitmapPolicy::RetryFailed);
    f.switches.clear();
    f.kinds = {{{}, order(kConnErrOrder), {kNoShortcut}}};
    f.discardOnFailure = true;
    return f;
  }();
  return p;
}

namespace {
FrameProfile onSornMonitor(const FrameProfile &f, const char *name) {
  FrameProfile g = f;
  g.name = name;
  g.designWidth = 1680;
  g.designHeight = 1020;
  return g;
}
} // namespace

const FrameProfile &sornLogicFrame() {
  static const FrameProfile f = onSornMonitor(configLogicFrame(), "sornLogic");
  return f;
}

const FrameProfile &sornLogicPopupFrame() {
  static const FrameProfile f = onSornMonitor(configPopupFrame(), "sornLogicPopup");
  return f;
}

std::vector<AxisTimeFormat> visuAxisTimeFormats() {
  return {{VAL_BOTTOM_XAXIS, VAL_AXIS_TIME_FORMAT, "%X"},
          {VAL_TOP_XAXIS, VAL_AXIS_TIME_FORMAT, "%X"},
          {VAL_LEFT_YAXIS, VAL_AXIS_TIME_FORMAT, "%X"},
          {VAL_RIGHT_YAXIS, VAL_AXIS_TIME_FORMAT, "%X"}};
}

// The Kiv popups and communication pages: the page order, then the codes of their buttons,
// bold labels, LEDs, timers and close controls.
const FrameProfile &kivPopupFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivPageFrame();
    f.name = "kivPopup";
    std::vector<int> codes = f.kinds.front().order;
    codes.insert(codes.end(), {ATTR_CMD_BUTTON_COLOR, ATTR_LABEL_BOLD, ATTR_LABEL_COLOR, ATTR_INTERVAL, ATTR_ENABLED,
                               OP_CLOSE_CTRL});
    f.kinds = {{{}, codes, {}}};
    return f;
  }();
  return p;
}

// The Kiv logic and display pages: the popups' codes, then the justification, the label's
// visibility and pictures (a picture control's or ring item's background, its image last).
const FrameProfile &kivPictureFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivPopupFrame();
    f.name = "kivPicture";
    std::vector<int> codes = f.kinds.front().order;
    codes.insert(codes.end(), {ATTR_TEXT_JUSTIFY, ATTR_LABEL_VISIBLE, ATTR_PICT_BGCOLOR, OP_PICTURE});
    f.kinds = {{{}, codes, {}}};
    return f;
  }();
  return p;
}

// The Sorn label page: the popups' order with the canvas picture last.
const FrameProfile &sornLabelFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = sornPopupFrame();
    f.name = "sornLabel";
    for (KindTemplate &k : f.kinds)
      k.order.push_back(OP_PICTURE);
    return f;
  }();
  return p;
}

} // namespace qxm::builder

namespace qxm::builder {

// The Kiv trim popup: the Kiv screen, all four values, centred, the configuration popups'
// kinds for its gauges and fields.
const FrameProfile &kivTrimFrame() {
  static const FrameProfile p =
      withKinds(fitOnly("kivTrim", 1680, 1020, Fit::All, Centring::Both, -1, BitmapPolicy::RetryFailed), logicKinds());
  return p;
}

// The Kiv analog slot pages: the page order with the codes of their buttons, bold labels and
// slide colours; the graphs in the visualisation graphs' order with its axis steps.
const FrameProfile &kivAnalogPageFrame() {
  static const FrameProfile p = [] {
    FrameProfile f = kivPageFrame();
    f.name = "kivAnalogPage";
    f.centring = Centring::Both;
    f.final618 = 1;
    std::vector<int> codes = order(kKivPageOrder);
    codes.insert(codes.end(), {ATTR_CMD_BUTTON_COLOR, ATTR_LABEL_BOLD, ATTR_FILL_COLOR});
    f.kinds = {{{CTRL_GRAPH}, order(kGraphCtrlOrder), {}}, {{}, codes, {}}};
    return f;
  }();
  return p;
}

// The host's and the framework's own dialogs: one order for every kind (the codes those
// dialogs set), no switches, no fit; a failed build leaves no half-built panel behind.
const FrameProfile &dialogFrame() {
  static const FrameProfile p = [] {
    static constexpr int kOrder[] = {
        ATTR_CONSTANT_NAME, ATTR_DATA_TYPE, ATTR_MIN_VALUE, ATTR_MAX_VALUE, ATTR_CTRL_MODE, ATTR_INTERVAL,
        ATTR_TEXT_COLOR, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BGCOLOR, ATTR_TEXT_BOLD, ATTR_HEIGHT, ATTR_WIDTH,
        ATTR_LABEL_LEFT, ATTR_LABEL_TOP, ATTR_CALLBACK_FUNCTION_POINTER, OP_ITEMS, OP_RAMP, ATTR_VISIBLE,
        OP_CLOSE_CTRL};
    FrameProfile f{"dialog", 0, 0, Fit::HeightWidth, Centring::None, -1, Blocks::ZThenTab, BitmapPolicy::NeverTwice,
                   {}, {{{}, order(kOrder), {}}}};
    f.discardOnFailure = true;
    f.fitToMonitor = false;
    return f;
  }();
  return p;
}

} // namespace qxm::builder
