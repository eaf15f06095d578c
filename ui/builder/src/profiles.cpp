// The frame profiles. A frame's attribute order per kind is filled in with the first panel
// of that frame that the engine builds; until then a frame carries its fit and finishing
// rules only, and the validation refuses controls it has no order for.
// The tables below are laid out by hand, a kind's defaults or an order a block.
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
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED, ATTR_DATA_TYPE,
    ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH,
    ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE,
    ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR,
    ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_DIG_DISP_WIDTH, ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980,
    ATTR_BAR_FILL_COLOR, ATTR_FILL_OPTION, 2525, ATTR_FILL_COLOR, 2400, ATTR_INTERVAL, ATTR_ENABLED, ATTR_HEIGHT,
    ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, 998, 992, 993, ATTR_DIG_DISP_TOP, ATTR_DIG_DISP_LEFT,
    ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP};

constexpr int kFloatTableOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_FRAME_COLOR, ATTR_SCROLL_BARS,
    ATTR_SCROLL_BAR_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_TEXT, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR,
    ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_CMD_BUTTON_COLOR,
    ATTR_CTRL_1292, ATTR_TABLE_COLOR_1510, ATTR_TABLE_COLOR_1511, ATTR_ROW_LABELS_WIDTH, ATTR_COLUMN_LABELS_VISIBLE,
    ATTR_TABLE_COLOR_1512, ATTR_COLUMN_LABELS_HEIGHT, ATTR_CELL_MODE, ATTR_HORIZONTAL_GRID_COLOR, ATTR_CELL_COLOR_1588,
    ATTR_CTRL_VAL_DEFAULT_NUMERIC, ATTR_DFLT_STRING_CELL_VALUE, ATTR_CELL_JUSTIFY, ATTR_CELL_COLOR_1594, ATTR_TABLE_1598,
    ATTR_TABLE_1599, ATTR_VERTICAL_GRID_COLOR, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT,
    ATTR_LABEL_VISIBLE, OP_TABLE, OP_DEFAULT, OP_ACTIVE_CELL, ATTR_VSCROLL_OFFSET, ATTR_HSCROLL_OFFSET};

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
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED, ATTR_DATA_TYPE,
    ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD,
    ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_INTERVAL, ATTR_ENABLED, ATTR_PICT_BGCOLOR,
    ATTR_TEXT_COLOR, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE,
    ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_DFLT_VALUE, OP_DEFAULT,
    ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_ON_TEXT, ATTR_OFF_TEXT,
    ATTR_DIG_DISP_WIDTH, ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980, ATTR_BAR_FILL_COLOR, ATTR_FILL_OPTION, 2525,
    ATTR_FILL_COLOR, 2400, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_SIZE_TO_TEXT, 998, 992, 993,
    ATTR_DIG_DISP_TOP, ATTR_DIG_DISP_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP, OP_PICTURE};

std::vector<KindTemplate> measKinds() {
  const auto k = [](std::vector<int> styles, std::vector<Op> defaults) {
    defaults.insert(defaults.begin(), kNoShortcut);
    return KindTemplate{std::move(styles), order(kMeasOrder), std::move(defaults)};
  };
  return {
      k({CTRL_NUMERIC}, {{ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 1}, {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, -kInf}, {ATTR_INCR_VALUE, 1.0},
                         {ATTR_FORMAT, 0xFFF0}, {ATTR_DFLT_VALUE, 0.0}, kDefault, {ATTR_SHOW_INCDEC_ARROWS, 0},
                         {ATTR_LABEL_VISIBLE, 1}}),
      k({CTRL_NUMERIC_HSLIDE},
        {{ATTR_DATA_TYPE, 1}, {ATTR_FRAME_COLOR, 0xECE9D8},
         {ATTR_CTRL_MODE, 1}, {ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, 0x99CCCC},
         {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
         {ATTR_MAX_VALUE, 10}, {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0}, {ATTR_CHECK_RANGE, 1},
         {ATTR_DFLT_VALUE, 0}, kDefault,
         {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_DIG_DISP_WIDTH, 75}, {ATTR_DIG_DISP_HEIGHT, 21}, {ATTR_SHOW_DIG_DISP, 0},
         {980, 0xECE9D8}, {ATTR_BAR_FILL_COLOR, 0x707088}, {ATTR_FILL_OPTION, 3},
         {2525, 0}, {ATTR_FILL_COLOR, 0x0040E0},
         {2400, 5}, {ATTR_HEIGHT, 11}, {ATTR_WIDTH, 730}, {992, 9}, {993, 16},
         {ATTR_LABEL_VISIBLE, 1}, {ATTR_TEXT_JUSTIFY, 0}, kEmptyRamp}),
      k({CTRL_STRING}, {{ATTR_CTRL_MODE, 0}, {ATTR_LABEL_HEIGHT, 15}, kDefault, {ATTR_LABEL_VISIBLE, 1},
                        {ATTR_TEXT_JUSTIFY, 32}}),
      k({CTRL_TEXT_MSG}, {{ATTR_CTRL_MODE, 0}, kDefault, {ATTR_SIZE_TO_TEXT, 1}, {ATTR_TEXT_JUSTIFY, 0}}),
      k({CTRL_SQUARE_COMMAND_BUTTON},
        {{ATTR_CTRL_MODE, 1}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BOLD, 1},
         {ATTR_DFLT_VALUE, 0}, kDefault}),
      k({CTRL_CHECK_BOX}, {{ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, 0xECE9D8}, {ATTR_DFLT_VALUE, 0}, kDefault,
                           {ATTR_ON_COLOR, 0xFFFFFF}, {ATTR_HEIGHT, 13},
                           {ATTR_WIDTH, 13}, {ATTR_LABEL_VISIBLE, 1}}),
      k({CTRL_TIMER}, {{ATTR_CTRL_MODE, 0}, {ATTR_LABEL_WIDTH, 56}, {ATTR_LABEL_HEIGHT, 18},
                       {ATTR_LABEL_BGCOLOR, 0xE0E0E0}, {ATTR_ENABLED, 0}, {ATTR_HEIGHT, 38}, {ATTR_WIDTH, 38},
                       {ATTR_LABEL_VISIBLE, 0}}),
      k({CTRL_LINE_DECORATION, CTRL_BOX_DECORATION, CTRL_SMALL_BOX_DECORATION, CTRL_FRAME_DECORATION,
         CTRL_SHAPE_DECORATION},
        {{ATTR_CTRL_MODE, 0}}),
      // The switch, the LEDs (the read LED and the fault LED differ: each lists its
      // values) and the canvas have no common settings beyond the shortcut key.
      k({}, {}),
  };
}

// Mean-value and meter frames (containers of tab pages and their pages): settings by
// group. A hidden control sets 530 where others set their callback; the tab control adds
// its pages after its shortcut key and takes its mode, DefaultCtrl and size after them.
constexpr int kMeanOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_VISIBLE, ATTR_SHORTCUT_KEY, OP_TAB_PAGES, ATTR_DIMMED,
    ATTR_DATA_TYPE, OP_ITEMS, ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT,
    ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_COLOR,
    ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE,
    ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_DFLT_VALUE, OP_DEFAULT,
    ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR, ATTR_CMD_BUTTON_881, ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_DIG_DISP_WIDTH,
    ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980, ATTR_BAR_FILL_COLOR, ATTR_FILL_OPTION, 2525, ATTR_FILL_COLOR, 2400,
    ATTR_INTERVAL, ATTR_ENABLED, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, 998, 992, 993,
    ATTR_DIG_DISP_TOP, ATTR_DIG_DISP_LEFT, ATTR_LABEL_VISIBLE, ATTR_SIZE_TO_TEXT, ATTR_TEXT_JUSTIFY, OP_RAMP};

// Graphs of the visualisation pages (both frames): identity, look and label box, the
// colours, the axis settings (each after its axis is selected) and the further graph
// settings, the size and the label place, then the axis and cursor calls and the first
// axes selected again.
constexpr int kGraphCtrlOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_VISIBLE, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD,
    ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_GRID_COLOR, ATTR_PLOT_BGCOLOR, OP_AXES,
    ATTR_REFRESH_GRAPH, 1160, 1161, 1162, 1163, 1180, 1173, 1770, 1771, 1772, 1773, ATTR_HEIGHT, ATTR_WIDTH,
    ATTR_LABEL_TOP, ATTR_LABEL_LEFT, 1158, 1159, ATTR_LABEL_VISIBLE, OP_AXIS_SCALING, OP_AXIS_ITEMS, OP_TIME_FORMATS,
    OP_CURSORS, OP_AXIS_SELECT};

// The further graph settings every graph of these pages makes with the same values.
std::vector<Op> graphDefaults() {
  return {kNoShortcut, {ATTR_REFRESH_GRAPH, kTransparent}, {1160, 76}, {1161, 36}, {1162, 0xECE9D8}, {1163, 0},
          {1180, 0}, {1173, 0}, {1770, 0}, {1771, 0}, {1772, 0}, {1773, 0xFFFFFF}};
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
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DATA_TYPE, OP_ITEMS,
    ATTR_DIMMED, ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE,
    ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_COLOR, ATTR_TEXT_FONT,
    ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE,
    ATTR_FORMAT, ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_DFLT_INDEX, ATTR_DFLT_VALUE, OP_DEFAULT,
    ATTR_SHOW_INCDEC_ARROWS, 995, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_ON_TEXT, ATTR_OFF_TEXT,
    ATTR_INTERVAL, ATTR_ENABLED, 1290, ATTR_TOP, ATTR_LEFT, ATTR_PICT_BGCOLOR, ATTR_CTRL_1292, ATTR_DIG_DISP_WIDTH,
    ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980, ATTR_BAR_FILL_COLOR, ATTR_FILL_OPTION, 2525, ATTR_FILL_COLOR, 2400,
    ATTR_FRAME_THICKNESS, ATTR_HEIGHT, ATTR_WIDTH, ATTR_SIZE_TO_TEXT, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, 998, 992, 993,
    ATTR_DIG_DISP_TOP, ATTR_DIG_DISP_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP, OP_PICTURE};

std::vector<KindTemplate> graphKinds() {
  const auto k = [](std::vector<int> styles, std::vector<Op> defaults) {
    defaults.insert(defaults.begin(), kNoShortcut);
    return KindTemplate{std::move(styles), order(kGraphOrder), std::move(defaults)};
  };
  const Op label9x15{ATTR_LABEL_WIDTH, 9}, labelH15{ATTR_LABEL_HEIGHT, 15}, visible{ATTR_LABEL_VISIBLE, 1};
  std::vector<Op> graph = graphDefaults();
  graph.insert(graph.end(), {label9x15, labelH15, visible});
  // The house defaults per kind.
  return {
      {{CTRL_GRAPH}, order(kGraphCtrlOrder), graph},
      k({CTRL_NUMERIC}, {{ATTR_DATA_TYPE, 4}, {ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 1}, labelH15,
                         {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                         {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, -kInf}, {ATTR_INCR_VALUE, 1.0},
                         {ATTR_FORMAT, 0xFFF0}, {ATTR_PRECISION, 3}, {ATTR_DFLT_VALUE, 0.0}, kDefault,
                         {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_WIDTH, 75}, visible, {ATTR_TEXT_JUSTIFY, 0}}),
      k({CTRL_NUMERIC_BAR},
        {{ATTR_DATA_TYPE, 1}, {ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 0}, labelH15,
         {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_MAX_VALUE, 1000},
         {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0}, {ATTR_DFLT_VALUE, 500}, kDefault,
         {ATTR_DIG_DISP_WIDTH, 75}, {ATTR_DIG_DISP_HEIGHT, 21}, {ATTR_SHOW_DIG_DISP, 0}, {980, 0},
         {ATTR_BAR_FILL_COLOR, 0x96A0C8}, {ATTR_FILL_OPTION, 3}, {2525, 0}, {ATTR_FILL_COLOR, 0xFF0000}, {2400, 5},
         {ATTR_HEIGHT, 104}, {ATTR_WIDTH, 10}, {ATTR_DIG_DISP_TOP, 455},
         visible, {ATTR_TEXT_JUSTIFY, 0}, kEmptyRamp}),
      k({CTRL_NUMERIC_HSLIDE},
        {{ATTR_DATA_TYPE, 1}, {ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 1}, label9x15, labelH15,
         {ATTR_LABEL_BGCOLOR, 0x99CCCC}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
         {ATTR_MAX_VALUE, 10}, {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0}, {ATTR_CHECK_RANGE, 1},
         {ATTR_DFLT_VALUE, 0}, kDefault, {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_DIG_DISP_WIDTH, 75},
         {ATTR_DIG_DISP_HEIGHT, 21},
         {ATTR_SHOW_DIG_DISP, 0}, {980, 0xECE9D8}, {ATTR_BAR_FILL_COLOR, 0x707088}, {ATTR_FILL_OPTION, 3}, {2525, 0},
         {ATTR_FILL_COLOR, 0x0040E0}, {2400, 5},
         {ATTR_HEIGHT, 11}, {ATTR_WIDTH, 730}, {998, 502}, {992, 9}, {993, 16}, {ATTR_DIG_DISP_TOP, 545},
         {ATTR_DIG_DISP_LEFT, 42}, visible, {ATTR_TEXT_JUSTIFY, 0},
         kEmptyRamp}),
      k({CTRL_COLOR_NUMERIC}, {{ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 1}, label9x15, labelH15,
                               {ATTR_LABEL_BGCOLOR, kTransparent}, kDefault,
                               {995, 1}, {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 16}, visible}),
      k({CTRL_STRING}, {{ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_CTRL_MODE, 0}, {ATTR_LABEL_FONT, "NIDialog"},
                        {ATTR_LABEL_POINT_SIZE, 12}, label9x15, labelH15,
                        {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_POINT_SIZE, 10},
                        {ATTR_TEXT_BGCOLOR, 0xFFCC33}, {ATTR_DFLT_VALUE, "---"},
                        kDefault, {ATTR_WIDTH, 50}, visible, {ATTR_TEXT_JUSTIFY, 32}}),
      k({CTRL_TEXT_MSG}, {{ATTR_CTRL_MODE, 0}, {ATTR_TEXT_BGCOLOR, kTransparent}, kDefault, {ATTR_HEIGHT, 15},
                          {ATTR_SIZE_TO_TEXT, 1}, {ATTR_TEXT_JUSTIFY, 0}}),
      k({CTRL_SQUARE_COMMAND_BUTTON},
        {{ATTR_CTRL_MODE, 1}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BOLD, 1},
         {ATTR_DFLT_VALUE, 0}, kDefault, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_HEIGHT, 25}}),
      k({CTRL_TOGGLE_BUTTON}, {{ATTR_CTRL_MODE, 1}, label9x15, labelH15, {ATTR_LABEL_BGCOLOR, 0x99CCCC},
                               {ATTR_DFLT_VALUE, 0}, kDefault,
                               {ATTR_ON_COLOR, 0xFF0000}, {ATTR_OFF_COLOR, kTransparent}, {ATTR_HEIGHT, 20},
                               {ATTR_WIDTH, 20}, visible}),
      k({CTRL_CHECK_BOX}, {{ATTR_CTRL_MODE, 1}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_FONT, "NIDialog"},
                           {ATTR_LABEL_POINT_SIZE, 10}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_WIDTH, 10}, labelH15,
                           {ATTR_LABEL_BGCOLOR, 0xE0E0E0}, {ATTR_DFLT_VALUE, 0}, kDefault, {ATTR_ON_COLOR, 0xFFFFFF},
                           {ATTR_OFF_COLOR, 0xFFFFFF}, {ATTR_HEIGHT, 13},
                           {ATTR_WIDTH, 13}, visible}),
      k({CTRL_SQUARE_CHECK_BOX}, {{ATTR_CTRL_MODE, 1}, label9x15, labelH15, {ATTR_LABEL_BGCOLOR, 0xECE9D8},
                                  {ATTR_DFLT_VALUE, 0}, kDefault,
                                  {ATTR_ON_COLOR, 0xFFFFFF}, {ATTR_OFF_COLOR, 0xFFFFFF}, {ATTR_HEIGHT, 15},
                                  {ATTR_WIDTH, 15}, visible}),
      k({CTRL_BINARY_SWITCH}, {{ATTR_CTRL_MODE, 1}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 12},
                               {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_WIDTH, 61}, labelH15,
                               {ATTR_LABEL_BGCOLOR, 0xECE9D8}, {ATTR_DFLT_VALUE, 0}, kDefault,
                               {ATTR_ON_COLOR, 0xFF0000}, {ATTR_OFF_COLOR, 0xCCFFCC}, {ATTR_ON_TEXT, "ON"},
                               {ATTR_OFF_TEXT, "OFF"}, {ATTR_HEIGHT, 23}, {ATTR_WIDTH, 40}, visible}),
      k({CTRL_ROUND_LED}, {{ATTR_CTRL_MODE, 0}, label9x15, {ATTR_LABEL_HEIGHT, 18}, {ATTR_LABEL_BGCOLOR, 0xFFFFCC},
                           {ATTR_DFLT_VALUE, 1}, kDefault, {ATTR_ON_COLOR, 0x00CC00},
                           {ATTR_OFF_COLOR, 0xC0C0C0}, {ATTR_HEIGHT, 24}, {ATTR_WIDTH, 24}, {ATTR_LABEL_VISIBLE, 0}}),
      k({CTRL_SQUARE_LED, CTRL_RECT_LED},
        {{ATTR_CTRL_MODE, 1}, label9x15, labelH15, {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_DFLT_VALUE, 0}, kDefault,
         {ATTR_ON_COLOR, 0x8CFF00},
         {ATTR_OFF_COLOR, 0xE0E0E0}, {ATTR_HEIGHT, 20}, {ATTR_WIDTH, 20}, visible}),
      // A ring slide (the Sorn analog output's range extension) takes the ring's defaults.
      k({CTRL_RING, CTRL_RING_HSLIDE}, {{ATTR_DATA_TYPE, 1}, {ATTR_FRAME_COLOR, 0xECE9D8},
                                        {ATTR_CTRL_MODE, 1}, label9x15, labelH15, {ATTR_LABEL_BGCOLOR, 0xECE9D8},
                                        {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, kDefault, visible, {ATTR_TEXT_JUSTIFY, 0}}),
      k({CTRL_PICTURE_RING_FLIP},
        {{ATTR_DATA_TYPE, 1}, {ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 2}, label9x15, labelH15,
         {ATTR_LABEL_BGCOLOR, 0xECE9D8}, kDefault, {ATTR_SHOW_INCDEC_ARROWS, 0},
         {1290, 0}, {ATTR_PICT_BGCOLOR, kTransparent}, {ATTR_CTRL_1292, 1}, {ATTR_HEIGHT, 26},
         {ATTR_WIDTH, 26}, visible}),
      k({CTRL_BOX_DECORATION, CTRL_FRAME_DECORATION, CTRL_SHAPE_DECORATION}, {{ATTR_FRAME_COLOR, 0xECE9D8},
                                                                              {ATTR_CTRL_MODE, 0}}),
      k({CTRL_PICTURE}, {{ATTR_FRAME_COLOR, 0xECE9D8}, {ATTR_CTRL_MODE, 0}}),
      k({CTRL_TIMER}, {{ATTR_CTRL_MODE, 0}, {ATTR_LABEL_WIDTH, 56}, {ATTR_LABEL_HEIGHT, 18},
                       {ATTR_LABEL_BGCOLOR, 0xE0E0E0}, {ATTR_INTERVAL, 2.0}, {ATTR_ENABLED, 0}, {ATTR_HEIGHT, 38},
                       {ATTR_WIDTH, 38}, {ATTR_LABEL_VISIBLE, 0}}),
      k({CTRL_SPLITTER}, {{ATTR_FRAME_COLOR, 0x000000}, {ATTR_CTRL_MODE, 0}, {ATTR_FRAME_THICKNESS, 2}}),
  };
}

// Configuration pages: groups by meaning (identity and callback, dimmed, then the ring's
// items or the tab pages, look, range, value and reset, the remaining settings; a bar's
// readout and fill with the check box colours, its colour ramp last). Every kind takes the
// reset step but list boxes, timers, canvases and decorations; a timer may be switched off
// last.
constexpr int kConfigOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_DATA_TYPE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    OP_ITEMS, OP_TAB_PAGES, ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_VSCROLL_WIDTH,
    ATTR_CTRL_TEXT_652, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_TEXT, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE,
    ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_COLOR, ATTR_TEXT_FONT,
    ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE,
    ATTR_FORMAT, ATTR_PRECISION, ATTR_DFLT_INDEX, ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS,
    ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_SHOW_DIG_DISP, ATTR_FILL_COLOR, ATTR_PICT_BGCOLOR,
    ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_SIZE_TO_TEXT, ATTR_LABEL_VISIBLE,
    ATTR_TEXT_JUSTIFY, ATTR_ENABLED, OP_PICTURE, OP_RAMP};

// The horizontal level bar: the configuration order with the bar's look (fill colour and
// readout) before the size, and the colour ramp last.
constexpr int kConfigBarOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_DATA_TYPE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_VSCROLL_WIDTH, ATTR_CTRL_TEXT_652, ATTR_CTRL_MODE,
    ATTR_LABEL_COLOR, ATTR_LABEL_TEXT, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH,
    ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_COLOR, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD,
    ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_DFLT_INDEX,
    ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_FILL_COLOR, ATTR_SHOW_DIG_DISP, ATTR_DIG_DISP_WIDTH,
    ATTR_DIG_DISP_HEIGHT, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_SIZE_TO_TEXT,
    ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP};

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
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_DATA_TYPE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, OP_ITEMS,
    ATTR_DIMMED, ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_VSCROLL_WIDTH, ATTR_CTRL_TEXT_652,
    ATTR_CTRL_MODE, ATTR_LABEL_TEXT, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_TEXT_FONT,
    ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_DFLT_INDEX,
    ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_DFLT_VALUE,
    OP_DEFAULT, ATTR_MAX_ENTRY_LENGTH, ATTR_SHOW_INCDEC_ARROWS, 1290, ATTR_CMD_BUTTON_COLOR, ATTR_CMD_BUTTON_881, ATTR_ON_COLOR, ATTR_OFF_COLOR,
    ATTR_TOP, ATTR_LEFT, ATTR_PICT_BGCOLOR, ATTR_CTRL_1292, ATTR_HEIGHT, ATTR_WIDTH, ATTR_SIZE_TO_TEXT,
    ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_PICTURE};
constexpr int kLogicTableOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_DATA_TYPE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_VSCROLL_WIDTH, ATTR_CTRL_TEXT_652, ATTR_CTRL_MODE,
    ATTR_LABEL_TEXT, ATTR_LABEL_FONT, ATTR_LABEL_BOLD, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD,
    ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_DFLT_INDEX, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE,
    ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_CMD_BUTTON_COLOR, ATTR_CMD_BUTTON_881, ATTR_TOP,
    ATTR_LEFT, ATTR_PICT_BGCOLOR, ATTR_CTRL_1292, ATTR_TABLE_COLOR_1510, ATTR_TABLE_COLOR_1511, ATTR_ROW_LABELS_WIDTH,
    ATTR_COLUMN_LABELS_VISIBLE, ATTR_TABLE_COLOR_1512, ATTR_COLUMN_LABELS_HEIGHT, ATTR_CELL_MODE,
    ATTR_HORIZONTAL_GRID_COLOR, ATTR_CELL_COLOR_1588, ATTR_CTRL_VAL_DEFAULT_NUMERIC, ATTR_DFLT_STRING_CELL_VALUE,
    ATTR_CELL_JUSTIFY, ATTR_CELL_COLOR_1594, ATTR_TABLE_1598, ATTR_TABLE_1599, ATTR_VERTICAL_GRID_COLOR, ATTR_HEIGHT,
    ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_TABLE, OP_DEFAULT,
    OP_ACTIVE_CELL, ATTR_VSCROLL_OFFSET, ATTR_HSCROLL_OFFSET};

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
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_DATA_TYPE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_VSCROLL_WIDTH, ATTR_CTRL_TEXT_652, ATTR_CTRL_MODE,
    ATTR_LABEL_TEXT, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE,
    ATTR_TEXT_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_DFLT_INDEX, ATTR_TEXT_BGCOLOR,
    ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_DFLT_VALUE, OP_DEFAULT,
    ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR, ATTR_CMD_BUTTON_881, ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_DIG_DISP_TOP,
    ATTR_DIG_DISP_LEFT, ATTR_DIG_DISP_WIDTH, ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, ATTR_HEIGHT, ATTR_WIDTH,
    ATTR_SIZE_TO_TEXT, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP};

std::vector<KindTemplate> logicKinds() {
  const Op noLabelText{ATTR_CTRL_TEXT_652, ""};
  return {{{CTRL_NUMERIC_GAUGE}, order(kLogicGaugeOrder), {kNoShortcut, noLabelText, kDefault}},
          {{CTRL_TABLE},
           order(kLogicTableOrder),
           {kNoShortcut, noLabelText, kDefault, {OP_ACTIVE_CELL, Cell{1, 1}}, {ATTR_VSCROLL_OFFSET, 0},
           {ATTR_HSCROLL_OFFSET, 0}}},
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
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED, ATTR_CTRL_MODE,
    ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_LABEL_TEXT, ATTR_LABEL_VISIBLE, ATTR_LABEL_COLOR,
    ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_TOP,
    ATTR_LABEL_LEFT, ATTR_TEXT_COLOR, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR,
    ATTR_DATA_TYPE, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION,
    ATTR_MAX_ENTRY_LENGTH, ATTR_CMD_BUTTON_COLOR, ATTR_CTRL_1292, ATTR_TABLE_COLOR_1510, ATTR_TABLE_COLOR_1511,
    ATTR_ROW_LABELS_WIDTH, ATTR_COLUMN_LABELS_VISIBLE, ATTR_TABLE_COLOR_1512, ATTR_COLUMN_LABELS_HEIGHT, ATTR_CELL_TYPE,
    ATTR_CELL_MODE, ATTR_HORIZONTAL_GRID_COLOR, ATTR_CELL_COLOR_1588, ATTR_CTRL_VAL_DEFAULT_NUMERIC,
    ATTR_DFLT_STRING_CELL_VALUE, ATTR_CELL_JUSTIFY, ATTR_CELL_COLOR_1594, ATTR_TABLE_1598, ATTR_TABLE_1599,
    ATTR_VERTICAL_GRID_COLOR, ATTR_HEIGHT, ATTR_WIDTH, OP_TABLE, OP_DEFAULT, OP_ACTIVE_CELL, ATTR_VSCROLL_OFFSET,
    ATTR_HSCROLL_OFFSET};
constexpr int kKivLimitOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED, ATTR_FRAME_COLOR,
    ATTR_CTRL_MODE, ATTR_HEIGHT, ATTR_WIDTH};

std::vector<KindTemplate> kivLimitKinds() {
  return {{{CTRL_TABLE},
           order(kKivLimitTableOrder),
           {kNoShortcut, {ATTR_DIMMED, 0}, kDefault, {OP_ACTIVE_CELL, Cell{3, 1}}, {ATTR_VSCROLL_OFFSET, 0},
           {ATTR_HSCROLL_OFFSET, 0}}},
          {{}, order(kKivLimitOrder), {kNoShortcut, {ATTR_DIMMED, 0}, {ATTR_CTRL_MODE, 0}}}};
}

// Sorn configuration pages and the password popup: identity, dimmed as built, data type with
// a ring's items, look, range with its format, digits and range check, the default (721 on a
// ring, 732 elsewhere) and its reset (all but decorations), then what follows the reset, the
// position set again, the size and the label's place.
constexpr int kSornPageOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, OP_TAB_PAGES, ATTR_DIMMED,
    ATTR_DATA_TYPE, OP_ITEMS, ATTR_FRAME_COLOR, ATTR_SCROLL_BARS, ATTR_SCROLL_BAR_COLOR, ATTR_CTRL_MODE,
    ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR,
    ATTR_TEXT_COLOR, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE,
    ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_DFLT_INDEX, ATTR_DFLT_VALUE,
    OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_MAX_ENTRY_LENGTH, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR, ATTR_OFF_COLOR,
    ATTR_TOP, ATTR_LEFT, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_VISIBLE,
    ATTR_SIZE_TO_TEXT, ATTR_TEXT_JUSTIFY, OP_PICTURE};

// Sorn popups: identity (the panel's close control set right after the name), data type and
// items, look, range, value and reset (all but decorations), what follows the reset, size,
// label and digital-display positions, size to text and label visible, the ramp last.
constexpr int kSornPopupOrder[] = {
    ATTR_CONSTANT_NAME, OP_CLOSE_CTRL, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_VISIBLE, ATTR_SHORTCUT_KEY,
    ATTR_DATA_TYPE, OP_ITEMS, ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD,
    ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD,
    ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_FORMAT, ATTR_PRECISION, ATTR_DFLT_INDEX,
    ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_MAX_ENTRY_LENGTH, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR, ATTR_OFF_COLOR,
    ATTR_SHOW_INCDEC_ARROWS, ATTR_DIG_DISP_WIDTH, ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980, ATTR_BAR_FILL_COLOR,
    ATTR_FILL_OPTION, 2525, ATTR_FILL_COLOR, 2400, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT,
    ATTR_DIG_DISP_TOP, ATTR_DIG_DISP_LEFT, ATTR_SIZE_TO_TEXT, ATTR_LABEL_VISIBLE, OP_RAMP};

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
    graph.insert(graph.end(), {{ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_VISIBLE, 1}});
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
    ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_ON_TEXT, ATTR_OFF_TEXT, ATTR_DFLT_VALUE, ATTR_DFLT_INDEX, OP_DEFAULT,
    ATTR_SIZE_TO_TEXT, ATTR_WIDTH, ATTR_HEIGHT, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_TOP, ATTR_LABEL_LEFT};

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
      k.order = k.styles == std::vector<int>{CTRL_TABLE} ? withCode(k.order, ATTR_TABLE_COLOR_1511, ATTR_TABLE_1514)
                                                         : withCode(k.order, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE);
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
        k.order = movedAfter(k.order, ATTR_DATA_TYPE, ATTR_SHORTCUT_KEY);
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
constexpr int kPaviPictureButtonOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_CMD_BUTTON_COLOR, ATTR_HEIGHT, ATTR_WIDTH, OP_PICTURE};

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
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, OP_CLOSE_CTRL, ATTR_SHORTCUT_KEY, ATTR_DATA_TYPE, OP_ITEMS,
    ATTR_DIMMED, ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE,
    ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_COLOR, ATTR_TEXT_FONT,
    ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE,
    ATTR_FORMAT, ATTR_PRECISION, ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR,
    ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_INTERVAL, ATTR_ENABLED, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP,
    ATTR_LABEL_LEFT, ATTR_SIZE_TO_TEXT, ATTR_LABEL_VISIBLE, ATTR_VISIBLE, ATTR_TEXT_JUSTIFY, OP_PICTURE};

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
    ATTR_CONSTANT_NAME, OP_CLOSE_CTRL, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY,
    ATTR_DATA_TYPE, OP_ITEMS, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE,
    ATTR_LABEL_BOLD, ATTR_TEXT_COLOR, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR,
    ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_PRECISION, ATTR_DFLT_VALUE, OP_DEFAULT,
    ATTR_SHOW_INCDEC_ARROWS, ATTR_MAX_ENTRY_LENGTH, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_HEIGHT,
    ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_WIDTH, ATTR_LABEL_VISIBLE, ATTR_SIZE_TO_TEXT,
    ATTR_TEXT_JUSTIFY, OP_PICTURE};

std::vector<KindTemplate> dreskKinds() {
  const Op labelFont{ATTR_LABEL_FONT, "NIDialog"}, labelSize{ATTR_LABEL_POINT_SIZE, 12};
  const Op textFont{ATTR_TEXT_FONT, "NIDialog"}, textSize{ATTR_TEXT_POINT_SIZE, 12};
  return {
      {{CTRL_LINE_DECORATION, CTRL_BOX_DECORATION, CTRL_SMALL_BOX_DECORATION, CTRL_FRAME_DECORATION,
        CTRL_SHAPE_DECORATION},
       order(kDreskOrder),
       {kNoShortcut}},
      {{CTRL_TEXT_MSG}, order(kDreskOrder), {kNoShortcut, textFont, textSize, kDefault, {ATTR_SIZE_TO_TEXT, 1}}},
      {{CTRL_SQUARE_COMMAND_BUTTON}, order(kDreskOrder), {kNoShortcut, labelFont, {ATTR_LABEL_POINT_SIZE, 14},
       {ATTR_DFLT_VALUE, 0}, kDefault}},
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
    ATTR_CONSTANT_NAME, OP_CLOSE_CTRL, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_FRAME_COLOR, ATTR_DATA_TYPE, OP_ITEMS, ATTR_CTRL_MODE, ATTR_LABEL_COLOR, ATTR_LABEL_FONT,
    ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_COLOR,
    ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE, ATTR_MIN_VALUE,
    ATTR_INCR_VALUE, ATTR_PRECISION, ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR,
    ATTR_ON_COLOR, ATTR_OFF_COLOR, ATTR_ON_TEXT, ATTR_OFF_TEXT, ATTR_INTERVAL, ATTR_ENABLED, ATTR_HEIGHT, ATTR_WIDTH,
    ATTR_LABEL_TOP, ATTR_LABEL_LEFT, ATTR_LABEL_VISIBLE, ATTR_SIZE_TO_TEXT, ATTR_TEXT_JUSTIFY, OP_PICTURE};
constexpr int kDreskVisuGraphOrder[] = {
    ATTR_CONSTANT_NAME, ATTR_VISIBLE, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_CTRL_MODE, ATTR_GRID_COLOR,
    ATTR_PLOT_BGCOLOR, OP_AXES, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_VISIBLE, OP_AXIS_SCALING, OP_CURSORS,
    OP_AXIS_SELECT};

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
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, OP_TAB_PAGES, ATTR_DATA_TYPE, OP_ITEMS,
    ATTR_CTRL_MODE, ATTR_FRAME_COLOR, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE, ATTR_LABEL_BOLD, ATTR_LABEL_BGCOLOR,
    ATTR_TEXT_COLOR, ATTR_TEXT_FONT, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BOLD, ATTR_TEXT_BGCOLOR, ATTR_MAX_VALUE,
    ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_PRECISION, ATTR_CHECK_RANGE, ATTR_DFLT_VALUE, OP_DEFAULT,
    ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR, ATTR_HEIGHT, ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT,
    ATTR_LABEL_VISIBLE, ATTR_SIZE_TO_TEXT, ATTR_TEXT_JUSTIFY, OP_PICTURE};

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
    ATTR_TEXT_FONT, ATTR_TEXT_COLOR, ATTR_TEXT_POINT_SIZE, ATTR_TEXT_BGCOLOR, ATTR_TEXT_BOLD, ATTR_HEIGHT, ATTR_WIDTH,
    ATTR_PICT_BGCOLOR, ATTR_LABEL_LEFT, ATTR_LABEL_TOP, ATTR_CALLBACK_FUNCTION_POINTER, OP_ITEMS, OP_RAMP, ATTR_VISIBLE,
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
