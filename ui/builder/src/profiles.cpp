// The frame profiles. A frame's attribute order per kind is filled in with the first panel
// of that frame that the engine builds; until then a frame carries its fit and finishing
// rules only, and the validation refuses controls it has no order for.
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"

namespace qxm::builder {
namespace {

// Panel switches every frame sets before the fit: no system colours, 800 off, contents
// scale with the panel while the fit resizes it.
const std::vector<Op> kSwitches = {
    {ATTR_CONFORM_TO_SYSTEM, 0}, {ATTR_PANEL_800, 0}, {ATTR_SCALE_CONTENTS_ON_RESIZE, 1}};

FrameProfile fitOnly(const char *name, int w, int h, Fit fit, Centring c, int final618, BitmapPolicy b) {
  return {name, w, h, fit, c, final618, Blocks::ZThenTab, b, kSwitches, {}};
}

// Free-values frame: one order serves all small controls (each uses a subsequence of it);
// the table has its own, ending with its rows/columns/cells, its defaults, its active
// cell and its scroll offsets.
const std::vector<int> kFloatSmallOrder = {
    ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DIMMED,
    ATTR_DATA_TYPE, ATTR_FRAME_COLOR, ATTR_CTRL_MODE, ATTR_LABEL_FONT, ATTR_LABEL_POINT_SIZE,
    ATTR_LABEL_BOLD, ATTR_LABEL_WIDTH, ATTR_LABEL_HEIGHT, ATTR_LABEL_BGCOLOR, ATTR_TEXT_BGCOLOR,
    ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_INCR_VALUE, ATTR_PRECISION, ATTR_CHECK_RANGE,
    ATTR_DFLT_VALUE, OP_DEFAULT, ATTR_SHOW_INCDEC_ARROWS, ATTR_CMD_BUTTON_COLOR, ATTR_ON_COLOR,
    ATTR_OFF_COLOR, ATTR_DIG_DISP_WIDTH, ATTR_DIG_DISP_HEIGHT, ATTR_SHOW_DIG_DISP, 980, 981,
    ATTR_FILL_OPTION, 2525, ATTR_FILL_COLOR, 2400, ATTR_INTERVAL, ATTR_ENABLED, ATTR_HEIGHT,
    ATTR_WIDTH, ATTR_LABEL_TOP, ATTR_LABEL_LEFT, 998, 992, 993, ATTR_DIG_DISP_TOP,
    ATTR_DIG_DISP_LEFT, ATTR_LABEL_VISIBLE, ATTR_TEXT_JUSTIFY, OP_RAMP};

const std::vector<int> kFloatTableOrder = {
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
        {{CTRL_TIMER}, kFloatSmallOrder, {{ATTR_SHORTCUT_KEY, 0}}},
        {{CTRL_TABLE}, kFloatTableOrder, {{ATTR_SHORTCUT_KEY, 0}, {OP_DEFAULT, 1}}},
        {{}, kFloatSmallOrder, {{ATTR_SHORTCUT_KEY, 0}, {OP_DEFAULT, 1}}},
    };
    return f;
  }();
  return p;
}

namespace {

// The frames that carry their fit and finishing rules only, in the order of the getters.
const std::vector<FrameProfile> &fitFrames() {
  static const std::vector<FrameProfile> frames = {
      fitOnly("visuMeas", 1680, 1020, Fit::HeightWidth, Centring::Both, -1, BitmapPolicy::RetryFailed),
      fitOnly("visuPage", 1680, 1020, Fit::All, Centring::None, 0, BitmapPolicy::RetryFailed),
      fitOnly("config", 1920, 1040, Fit::All, Centring::None, 0, BitmapPolicy::NeverTwice),
      fitOnly("configPopup", 1920, 1040, Fit::All, Centring::Both, 0, BitmapPolicy::NeverTwice),
      fitOnly("sornPage", 1680, 1020, Fit::All, Centring::None, 0, BitmapPolicy::NeverTwice),
      fitOnly("kivLimit", 1680, 1020, Fit::All, Centring::None, -1, BitmapPolicy::RetryFailed),
      // Defaults of the tab pages; the container panels override centring and the final 618.
      fitOnly("visuMean", 1680, 1020, Fit::All, Centring::None, 0, BitmapPolicy::RetryFailed),
      fitOnly("visuGraph", 1680, 1020, Fit::All, Centring::Both, -1, BitmapPolicy::RetryFailed),
      fitOnly("kivFloat", 1680, 1020, Fit::HeightWidth, Centring::Both, -1, BitmapPolicy::RetryFailed),
      {"sornPopup", 1680, 1020, Fit::All, Centring::Both, -1, Blocks::TabThenZ, BitmapPolicy::NeverTwice,
       kSwitches, {}},
  };
  return frames;
}

} // namespace

const FrameProfile &visuMeasFrame() { return fitFrames()[0]; }
const FrameProfile &visuPageFrame() { return fitFrames()[1]; }
const FrameProfile &configFrame() { return fitFrames()[2]; }
const FrameProfile &configPopupFrame() { return fitFrames()[3]; }
const FrameProfile &sornPageFrame() { return fitFrames()[4]; }
const FrameProfile &kivLimitFrame() { return fitFrames()[5]; }
const FrameProfile &visuMeanFrame() { return fitFrames()[6]; }
const FrameProfile &visuGraphFrame() { return fitFrames()[7]; }
const FrameProfile &kivFloatFrame() { return fitFrames()[8]; }
const FrameProfile &sornPopupFrame() { return fitFrames()[9]; }

} // namespace qxm::builder
