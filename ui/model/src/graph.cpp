// Graphs: four axes with the selected-axis mechanism, plots from typed arrays, axis items,
// scaling modes, cursors, and the plot-area geometry the pages read back.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kinds_internal.h"

namespace qxui {

using namespace detail;
using namespace kinds;

namespace {

// These margins are in the same unit as the control's width and height, and graphPlotRect is where
// they are subtracted. The two WithAxis values replace the plain ones when a right or top axis is
// shown.
constexpr int kPlotAreaLeft = 50;
constexpr int kPlotAreaRightMargin = 20;
constexpr int kPlotAreaRightWithAxis = 50;
constexpr int kPlotAreaTop = 10;
constexpr int kPlotAreaTopWithAxis = 24;
constexpr int kPlotAreaBottom = 35;
// This caps the count passed to one plot or append call and also the total a plot may reach by
// appending, so a long recording is refused at the limit instead of growing on.
constexpr int kMaxPoints = 10000000;

// The range test relies on the four axis constants being consecutive, from the bottom x axis to
// the top one. A number that passes is used directly as an index into GraphData::axes.
bool validAxis(int axis) { return axis >= VAL_BOTTOM_XAXIS && axis <= VAL_TOP_XAXIS; }
bool isX(int axis) { return axis == VAL_BOTTOM_XAXIS || axis == VAL_TOP_XAXIS; }

// Strings are refused because the copy loops read elements of a fixed size. A code that passes
// here but has no case of its own in the switches below is read as double, so a new numeric type
// needs a case in each of them.
bool arrayType(int dataType) { return dataType >= 0 && dataType < VAL_NUM_DATA_TYPES && dataType != VAL_STRING; }

// Adds count elements of the array to the end of out.
int readArray(const void *array, int count, int dataType, std::vector<double> *out) {
  // The type is refused before out is touched, so a failed call leaves the held points as they
  // were.
  if (!arrayType(dataType))
    return UIEValueOutOfRange;
  // With 100 points held in a capacity of 100, one more point reserves max(101, 200) = 200, while
  // a block of 500 reserves max(600, 200) = 600.
  const std::size_t at = out->size();
  // The count must not be negative, since the cast would turn it into a huge number. The callers
  // check it first.
  const std::size_t n = static_cast<std::size_t>(count);
  // Recorders append a point or a few a tick: the room grows by doubling, and the points go in
  // behind the held ones without first being zeroed.
  if (out->capacity() - at < n)
    out->reserve(std::max(at + n, 2 * out->capacity()));
  // One loop for each element type: a page plots thousands of points a tick.
  auto copy = [&](auto sample) {
    // Elements are copied out byte by byte, so the array need not be aligned for its type. The
    // sample argument serves both to pick the type and as the buffer.
    const auto *from = static_cast<const unsigned char *>(array);
    for (std::size_t i = 0; i < n; ++i, from += sizeof sample) {
      std::memcpy(&sample, from, sizeof sample);
      out->push_back(static_cast<double>(sample));
    }
  };
  switch (dataType) {
  case VAL_CHAR: copy(std::int8_t{}); break;
  case VAL_INTEGER: copy(std::int32_t{}); break;
  case VAL_SHORT_INTEGER: copy(std::int16_t{}); break;
  case VAL_FLOAT: copy(float{}); break;
  case VAL_UNSIGNED_SHORT_INTEGER: copy(std::uint16_t{}); break;
  case VAL_UNSIGNED_INTEGER: copy(std::uint32_t{}); break;
  case VAL_UNSIGNED_CHAR: copy(std::uint8_t{}); break;
  default: copy(double{}); break;
  }
  return 0;
}

// Holds no state of its own: everything about a graph lives in the GraphData on its control, so
// the single gOps serves all graphs. Attributes of the graph itself are handled first, then those
// of the selected x or y axis, and the rest go back to the caller as kNotHandled.
class GraphOps final : public KindOps {
public:
  void create(Panel &, Control &c) override { c.data = std::make_unique<GraphData>(); }

  // Pages set their graphs' axes on every tick: a value the graph holds is kUnchanged.
  int setAttribute(Panel &, Control &c, int attribute, const AttrValue &v) override {
    auto *g = c.as<GraphData>();
    if (!g)
      return kNotHandled;
    int iv = 0;
    switch (attribute) {
    case ATTR_ACTIVE_XAXIS:
    case ATTR_ACTIVE_YAXIS: {
      if (intArg(v, &iv) < 0)
        return UIEBadValueType;
      // The second test refuses an axis of the wrong direction: the left y axis passes validAxis,
      // but isX is false for it, so it can't become the active x axis.
      if (!validAxis(iv) || isX(iv) != (attribute == ATTR_ACTIVE_XAXIS))
        return UIEValueOutOfRange;
      int &active = attribute == ATTR_ACTIVE_XAXIS ? g->activeX : g->activeY;
      if (active == iv)
        return kUnchanged;
      active = iv;
      return 0;
    }
    case ATTR_NUM_CURSORS:
      if (intArg(v, &iv) < 0)
        return UIEBadValueType;
      if (iv < 0 || iv > 10)
        return UIEValueOutOfRange;
      if (g->cursors.size() == static_cast<std::size_t>(iv))
        return kUnchanged;
      // Shrinking drops the highest-numbered cursors with their places and attributes. Resizing
      // can also move the rest in memory, so a pointer from cursorAt must not be kept across it.
      g->cursors.resize(static_cast<std::size_t>(iv));
      return 0;
    // The plot area is computed from the control's size and its shown axes, so it can be read but
    // not set.
    case ATTR_PLOT_AREA_LEFT:
    case ATTR_PLOT_AREA_WIDTH: return UIEInvalidAttribute;
    default: break;
    }
    const GraphAxisOf which = graphAxisOf(attribute);
    if (which == GraphAxisOf::None)
      return kNotHandled;
    int rc = checkAttrValue(attribute, v);
    if (rc < 0)
      return rc;
    // The attribute goes to the axis selected at this moment. To change the gain of the right y
    // axis, a page first sets ATTR_ACTIVE_YAXIS to it; the left axis then keeps its own gain.
    GraphAxis &axis = g->axes[static_cast<std::size_t>(which == GraphAxisOf::X ? g->activeX : g->activeY)];
    switch (attribute) {
    case ATTR_XNAME:
    case ATTR_YNAME:
      if (axis.name == v.asText())
        return kUnchanged;
      axis.name = v.asText();
      return 0;
    case ATTR_XAXIS_GAIN:
    case ATTR_YAXIS_GAIN:
    case ATTR_XAXIS_OFFSET:
    case ATTR_YAXIS_OFFSET: {
      // A whole number is accepted for a gain or offset and widened, so 2 and 2.0 store the same
      // bits.
      double d = v.kind() == AttrValue::Kind::Int ? static_cast<double>(v.asInt()) : v.asDouble();
      // A gain of 0 would put every point of the axis at its offset, and a value that isn't finite
      // would spread to every point computed from it. An offset of 0 is fine.
      if (!std::isfinite(d) || ((attribute == ATTR_XAXIS_GAIN || attribute == ATTR_YAXIS_GAIN) && d == 0))
        return UIEValueOutOfRange;
      double &field = attribute == ATTR_XAXIS_GAIN || attribute == ATTR_YAXIS_GAIN ? axis.gain : axis.offset;
      // Bit for bit: an offset of -0 is kept as it was given.
      if (std::memcmp(&field, &d, sizeof d) == 0)
        return kUnchanged;
      field = d;
      return 0;
    }
    // Attributes without a field of their own are kept in the axis's attribute store. storeArg
    // tells whether the store changed, which keeps repeated settings quiet.
    default: return storeArg(axis.attrs, attribute, v) ? 0 : kUnchanged;
    }
  }

  // Mirrors setAttribute: axis attributes are read from the active axis, so the answer depends on
  // the last ATTR_ACTIVE_XAXIS or ATTR_ACTIVE_YAXIS set.
  int getAttribute(const Panel &, const Control &c, int attribute, const OutValue &out) override {
    auto *g = c.as<GraphData>();
    if (!g)
      return kNotHandled;
    int left = 0, width = 0;
    switch (attribute) {
    case ATTR_ACTIVE_XAXIS: return writeNumber(out, g->activeX);
    case ATTR_ACTIVE_YAXIS: return writeNumber(out, g->activeY);
    case ATTR_NUM_CURSORS: return writeNumber(out, static_cast<double>(g->cursors.size()));
    // Worked out anew at each read, so it follows a resize, a new name on the right axis or a plot
    // bound to it.
    case ATTR_PLOT_AREA_LEFT: graphPlotArea(c, &left, &width); return writeNumber(out, left);
    case ATTR_PLOT_AREA_WIDTH: graphPlotArea(c, &left, &width); return writeNumber(out, width);
    default: break;
    }
    const GraphAxisOf which = graphAxisOf(attribute);
    if (which == GraphAxisOf::None)
      return kNotHandled;
    const GraphAxis &axis = g->axes[static_cast<std::size_t>(which == GraphAxisOf::X ? g->activeX : g->activeY)];
    switch (attribute) {
    case ATTR_XNAME:
    case ATTR_YNAME: return writeText(out, axis.name);
    case ATTR_XAXIS_GAIN:
    case ATTR_YAXIS_GAIN: return writeNumber(out, axis.gain);
    case ATTR_XAXIS_OFFSET:
    case ATTR_YAXIS_OFFSET: return writeNumber(out, axis.offset);
    default: return readStored(axis.attrs, attribute, out);
    }
  }
  // A graph has no single value: its data goes through the plot, axis and cursor calls instead.
  int setValue(Panel &, Control &, const AttrValue &) override { return UIEOperationNotApplicable; }
  int getValue(const Panel &, const Control &, const OutValue &) override { return UIEOperationNotApplicable; }
  int defaultCtrl(Panel &, Control &) override { return 0; }
};

GraphOps gOps;
// The comma expression registers the kind during static initialization and yields true. It must
// stay below gOps, because objects in one source file are initialized in the order they are
// declared.
[[maybe_unused]] const bool gRegistered = (registerKind(CtrlKind::Graph, &gOps), true);

// Expects a plot whose points and styles are already checked, gives it a handle and its axes, and
// returns the handle.
int addPlot(int panel, int graph, GraphPlot plot) {
  // QX_KIND looks up the graph and is where d comes from, here and in the calls below; p and c
  // come from it too.
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  plot.handle = d->nextPlot++;
  // The plot is bound to the axes active now. Selecting another axis later affects new plots and
  // leaves this one where it is.
  plot.xAxis = d->activeX;
  plot.yAxis = d->activeY;
  d->plots.push_back(std::move(plot));
  // The number changes when a plot is added or deleted but not when points are appended, so a
  // reader can tell a new set of plots from longer ones.
  d->plotSet = freshPlotSet();
  noteChange(Change::What::CtrlItems, panel, graph);
  return d->plots.back().handle;
}

// Plot styles are tested as a range, so their constants must stay consecutive from VAL_THIN_LINE
// to VAL_THIN_STEP. A point frequency of 0 is accepted.
int checkStyles(int plotStyle, int pointStyle, int lineStyle, int pointFrequency) {
  if (plotStyle < VAL_THIN_LINE || plotStyle > VAL_THIN_STEP || pointStyle < 0 || pointStyle > 31 ||
      lineStyle < VAL_SOLID || lineStyle > 4 || pointFrequency < 0)
    return UIEValueOutOfRange;
  return 0;
}

// Cursors are numbered from 1, so cursor 1 is cursors[0] and 0 is refused. On nullptr the reason
// is in err. The pointer holds until the number of cursors changes.
GraphCursor *cursorAt(int panel, int graph, int cursor, int *err) {
  Panel *p = nullptr;
  Control *c = nullptr;
  GraphData *d = lookup<GraphData>(panel, graph, &p, &c, err, CtrlKind::Graph);
  if (!d)
    return nullptr;
  // The test against 1 comes first, so a negative number never reaches the cast to an unsigned
  // size.
  if (cursor < 1 || static_cast<std::size_t>(cursor) > d->cursors.size()) {
    *err = UIEIndexOutOfRange;
    return nullptr;
  }
  return &d->cursors[static_cast<std::size_t>(cursor - 1)];
}

// Takes the axis by number, whichever axis is active: the scaling, item and time-format calls
// don't depend on the selected axis as the attributes do.
GraphAxis *axisAt(int panel, int graph, int axis, int *err) {
  Panel *p = nullptr;
  Control *c = nullptr;
  GraphData *d = lookup<GraphData>(panel, graph, &p, &c, err, CtrlKind::Graph);
  if (!d)
    return nullptr;
  if (!validAxis(axis)) {
    *err = UIEValueOutOfRange;
    return nullptr;
  }
  return &d->axes[static_cast<std::size_t>(axis)];
}

} // namespace

// One counter serves all graphs and starts at 1, so no two graphs get the same number, and a set
// never gets back a number it had before.
std::uint64_t freshPlotSet() {
  static std::uint64_t last = 0;
  return ++last;
}

// Both setAttribute and getAttribute ask here before they touch an axis. A new per-axis attribute
// must be listed, or both return kNotHandled for it.
GraphAxisOf graphAxisOf(int code) {
  switch (code) {
  case ATTR_XNAME:
  case ATTR_XFORMAT:
  case ATTR_XDIVISIONS:
  case ATTR_XPRECISION:
  case ATTR_XLABEL_VISIBLE:
  case ATTR_XUSE_LABEL_STRINGS:
  case ATTR_XAXIS_GAIN:
  case ATTR_XAXIS_OFFSET:
  case ATTR_XNAME_CHARSET: return GraphAxisOf::X;
  case ATTR_YNAME:
  case ATTR_YFORMAT:
  case ATTR_YDIVISIONS:
  case ATTR_YPRECISION:
  case ATTR_YLABEL_VISIBLE:
  case ATTR_YUSE_LABEL_STRINGS:
  case ATTR_YAXIS_GAIN:
  case ATTR_YAXIS_OFFSET:
  case ATTR_YNAME_CHARSET: return GraphAxisOf::Y;
  default: return GraphAxisOf::None;
  }
}

bool graphAxisShown(const GraphData &g, int axis) {
  if (axis == VAL_BOTTOM_XAXIS || axis == VAL_LEFT_YAXIS)
    return true;
  // An unknown number is answered with false here, before it could be used as an index.
  if (!validAxis(axis))
    return false;
  const GraphAxis &a = g.axes[static_cast<std::size_t>(axis)];
  // Label strings count only when they are switched on and there are items to show; neither alone
  // brings up a top or right axis.
  const int strings = a.attrs.getInt(isX(axis) ? ATTR_XUSE_LABEL_STRINGS : ATTR_YUSE_LABEL_STRINGS, 0);
  if (!a.name.empty() || (strings && !a.items.empty()))
    return true;
  // A plot bound to the axis shows it even while the plot has no points, so the plot area doesn't
  // jump when the first point arrives.
  return std::any_of(g.plots.begin(), g.plots.end(),
                     [&](const GraphPlot &pl) { return (isX(axis) ? pl.xAxis : pl.yAxis) == axis; });
}

PlotRect graphPlotRect(const Control &graph) {
  // Left: the y labels; bottom: the x labels and the x name; a shown top or right axis
  // takes room for its labels too.
  const auto *g = graph.as<GraphData>();
  // A control without graph data is treated as having no top or right axis.
  const bool top = g && graphAxisShown(*g, VAL_TOP_XAXIS);
  const bool right = g && graphAxisShown(*g, VAL_RIGHT_YAXIS);
  PlotRect r;
  r.left = kPlotAreaLeft;
  r.top = top ? kPlotAreaTopWithAxis : kPlotAreaTop;
  // A graph 400 wide gets 400 - 50 - 20 = 330, or 400 - 50 - 50 = 300 with a right axis. A control
  // narrower than its margins gets 0, not a negative width.
  r.width = std::max(0, graph.width - kPlotAreaLeft - (right ? kPlotAreaRightWithAxis : kPlotAreaRightMargin));
  // A graph 300 high gets 300 - 10 - 35 = 255, or 300 - 24 - 35 = 241 with a top axis. It uses
  // r.top, so the top must be set first.
  r.height = std::max(0, graph.height - r.top - kPlotAreaBottom);
  return r;
}

void graphPlotArea(const Control &graph, int *left, int *width) {
  const PlotRect r = graphPlotRect(graph);
  *left = r.left;
  *width = r.width;
}

// Returns nullptr when the axis's format is not a time format. The text belongs to the axis or to
// the static default, so the pointer must not be kept across a later SetAxisTimeFormat on this
// axis.
const std::string *graphAxisTimeFormat(const GraphAxis &axis, int axisNumber) {
  static const std::string kDefault = "%X";
  const int format = axis.attrs.getInt(isX(axisNumber) ? ATTR_XFORMAT : ATTR_YFORMAT, VAL_FLOAT_FORMAT_PLAIN);
  for (const auto &[code, text] : axis.timeFormats)
    if (code == format)
      return &text;
  // A text registered for VAL_AXIS_TIME_FORMAT was found in the loop above; this default applies
  // when there is none.
  return format == VAL_AXIS_TIME_FORMAT ? &kDefault : nullptr;
}

// Counts capacity, not size, so room set aside by ReserveGraphPlotPoints or by doubling shows in
// the result before points fill it.
std::size_t GraphData::bytes() const {
  std::size_t n = plots.capacity() * sizeof(GraphPlot) + cursors.capacity() * sizeof(GraphCursor);
  for (const GraphPlot &pl : plots)
    n += (pl.x.capacity() + pl.y.capacity()) * sizeof(double);
  for (const GraphAxis &a : axes)
    n += a.items.capacity() * sizeof(AxisItem) + a.attrs.bytes() +
         a.timeFormats.capacity() * sizeof(std::pair<int, std::string>);
  return n;
}

namespace {

// The span an axis shows, for weighing distances along it: the manual range, or that of the
// points plotted on it.
double axisSpan(const GraphData &g, int axis) {
  const GraphAxis &a = g.axes[static_cast<std::size_t>(axis)];
  // In manual mode the range itself is the span and no points are read. Otherwise, raw values 2, 5
  // and 9 with gain 2 and offset 1 become 5, 11 and 19, a span of 14.
  if (a.mode == VAL_MANUAL && a.max > a.min)
    return a.max - a.min;
  double lo = 0, hi = 0;
  bool any = false;
  for (const GraphPlot &pl : g.plots) {
    if ((isX(axis) ? pl.xAxis : pl.yAxis) != axis)
      continue;
    for (std::size_t i = 0; i < pl.y.size(); ++i) {
      const double raw = isX(axis) ? (pl.x.empty() ? static_cast<double>(i) : pl.x[i]) : pl.y[i];
      const double v = raw * a.gain + a.offset;
      // A NaN or infinite value is a point without a place; taking it in would spoil the minimum
      // and maximum.
      if (!std::isfinite(v))
        continue;
      // The first finite value sets both ends, so the initial zeros don't stretch the span of
      // points that all lie far from 0.
      lo = any ? std::min(lo, v) : v;
      hi = any ? std::max(hi, v) : v;
      any = true;
    }
  }
  // With no points, or all at one value, the span would be 0, and nearestGraphPoint divides by it.
  return hi > lo ? hi - lo : 1.0;
}

} // namespace

// Takes the starting place in x and y, in axis units after gain and offset, and replaces it with
// the nearest point's. When no plot has a finite point it returns false and leaves both as they
// were.
bool nearestGraphPoint(const GraphData &g, double *x, double *y) {
  // Distances weighed by each axis's span, so that a point is near as the eye sees it
  // whatever units the axes have.
  bool found = false;
  double best = 0;
  // The start is copied because x and y are overwritten each time a nearer point turns up, while
  // all distances must be measured from the original place.
  const double atX = *x, atY = *y;
  for (const GraphPlot &pl : g.plots) {
    const GraphAxis &ax = g.axes[static_cast<std::size_t>(pl.xAxis)];
    const GraphAxis &ay = g.axes[static_cast<std::size_t>(pl.yAxis)];
    const double sx = axisSpan(g, pl.xAxis), sy = axisSpan(g, pl.yAxis);
    for (std::size_t i = 0; i < pl.y.size(); ++i) {
      const double px = (pl.x.empty() ? static_cast<double>(i) : pl.x[i]) * ax.gain + ax.offset;
      const double py = pl.y[i] * ay.gain + ay.offset;
      if (!std::isfinite(px) || !std::isfinite(py))
        continue;
      // With spans of 100 and 2, a point 10 away in x and 0.1 away in y gives 0.1 and 0.05, so d =
      // 0.01 + 0.0025 = 0.0125. The square root is left out, as it would not change which is
      // smallest.
      const double dx = (px - atX) / sx, dy = (py - atY) / sy, d = dx * dx + dy * dy;
      // The comparison is strict, so of equally near points the first one met stays: the earlier
      // plot, then the lower index.
      if (!found || d < best) {
        found = true;
        best = d;
        *x = px;
        *y = py;
      }
    }
  }
  return found;
}

namespace input {
// The user's way to move a cursor: SetGraphCursor with the checks that apply to input before it
// and the control's events after it.
int moveGraphCursor(int panel, int graph, int cursor, double x, double y) {
  // With operate false, a graph in indicator mode still lets the user move its cursors. This may
  // run the commit callback of a field being left, so the graph is looked up only afterwards.
  int rc = reachable(panel, graph, false);
  if (rc < 0)
    return rc;
  if (!pointable(*findControl(panel, graph, nullptr)))
    return UIEControlNotOperable;
  int err = 0;
  const GraphCursor *gc = cursorAt(panel, graph, cursor, &err);
  if (!gc)
    return err;
  // A snapping cursor lands on the plotted point nearest to where the user put it.
  if (gc->attrs.getInt(ATTR_CURSOR_MODE, VAL_FREE_FORM) == VAL_SNAP_TO_POINT && std::isfinite(x) && std::isfinite(y))
    if (const auto *d = findControl(panel, graph, nullptr)->as<GraphData>())
      nearestGraphPoint(*d, &x, &y);
  // A place that isn't finite was not snapped above and is refused here, before an event is sent.
  if ((rc = SetGraphCursor(panel, graph, cursor, x, y)) < 0)
    return rc;
  // The events carry the cursor's number as their first data. They are sent even when the cursor
  // ends where it was, since SetGraphCursor returns 0 for that too.
  return finishInput(userChanged(panel, graph, cursor, 0));
}
} // namespace input

} // namespace qxui

using namespace qxui;
using namespace qxui::kinds;

// One plot; xArray NULL: x is the point's index.
static int plot(int panel, int graph, const void *xArray, int xDataType, const void *yArray, int yDataType, int count,
                int plotStyle, int pointStyle, int lineStyle, int pointFrequency, int color) {
  if (count < 0 || count > kMaxPoints)
    return UIEValueOutOfRange;
  // With a count of 0 the arrays may be null. This makes an empty plot, which the append calls can
  // then fill.
  if (count > 0 && !yArray)
    return UIENullPointer;
  int rc = checkStyles(plotStyle, pointStyle, lineStyle, pointFrequency);
  if (rc < 0)
    return rc;
  int err = 0;
  // An unknown graph is refused before up to kMaxPoints points are copied for it.
  if (!findControl(panel, graph, &err))
    return err;
  GraphPlot pl;
  // The points are copied into a local plot, so a refused data type leaves the graph untouched,
  // and the caller may reuse its arrays once the call returns.
  if ((xArray && (rc = readArray(xArray, count, xDataType, &pl.x)) < 0) ||
      (rc = readArray(yArray, count, yDataType, &pl.y)) < 0)
    return rc;
  pl.plotStyle = plotStyle;
  pl.pointStyle = pointStyle;
  pl.lineStyle = lineStyle;
  pl.pointFrequency = pointFrequency;
  pl.color = color;
  return addPlot(panel, graph, std::move(pl));
}

int PlotXY(int panel, int graph, const void *xArray, const void *yArray, int count, int xDataType, int yDataType,
           int plotStyle, int pointStyle, int lineStyle, int pointFrequency, int color) {
  // plot takes a null x array to mean index x, so it has to be refused here, or an XY plot would
  // turn into an index plot.
  if (count > 0 && !xArray)
    return UIENullPointer;
  return plot(panel, graph, xArray, xDataType, yArray, yDataType, count, plotStyle, pointStyle, lineStyle,
              pointFrequency, color);
}

int PlotY(int panel, int graph, const void *yArray, int count, int yDataType, int plotStyle, int pointStyle,
          int lineStyle, int pointFrequency, int color) {
  // The x data type is only a filler: without an x array it isn't read.
  return plot(panel, graph, nullptr, VAL_DOUBLE, yArray, yDataType, count, plotStyle, pointStyle, lineStyle,
              pointFrequency, color);
}

namespace {

// The plot of a handle, or nullptr. Handles are given in ascending order and the plots keep
// that order: unless one was deleted before it, a plot stands as far from the first one as its
// handle is, which is tried before the walk (a logic page appends to 32 plots a tick).
[[gnu::always_inline]] inline GraphPlot *plotOf(GraphData &d, int plot) {
  auto &plots = d.plots;
  if (plots.empty())
    return nullptr;
  // With handles 3, 4 and 5 held, handle 5 gives 5 - 3 = 2 and plots[2] matches. Once 4 is
  // deleted, 2 is past the end of the two plots left and the walk finds it. The subtraction is
  // done in long long so that no handle passed in can overflow it.
  const long long at = static_cast<long long>(plot) - plots.front().handle;
  if (at >= 0 && static_cast<unsigned long long>(at) < plots.size() &&
      plots[static_cast<std::size_t>(at)].handle == plot)
    return &plots[static_cast<std::size_t>(at)];
  auto it = std::find_if(plots.begin(), plots.end(), [&](const GraphPlot &pl) { return pl.handle == plot; });
  return it == plots.end() ? nullptr : &*it;
}

// One element of a typed array as a double (arrayType(dataType) holds).
[[gnu::always_inline]] inline double elementAt(const void *array, int dataType) {
  auto as = [array](auto sample) {
    std::memcpy(&sample, array, sizeof sample);
    return static_cast<double>(sample);
  };
  switch (dataType) {
  case VAL_CHAR: return as(std::int8_t{});
  case VAL_INTEGER: return as(std::int32_t{});
  case VAL_SHORT_INTEGER: return as(std::int16_t{});
  case VAL_FLOAT: return as(float{});
  case VAL_UNSIGNED_SHORT_INTEGER: return as(std::uint16_t{});
  case VAL_UNSIGNED_INTEGER: return as(std::uint32_t{});
  case VAL_UNSIGNED_CHAR: return as(std::uint8_t{});
  default: return as(double{});
  }
}

// Points added to the end of a plot: with their x values (xy) to an XY plot, without them to a
// plot of index x (PlotY), each kind refusing the other. Inline in each facade call, whose xy
// is then known.
[[gnu::always_inline]] inline int appendPoints(int panel, int graph, int plot, bool xy, const void *xArray,
                                               const void *yArray, int count, int xDataType, int yDataType) {
  if (count < 0 || count > kMaxPoints)
    return UIEValueOutOfRange;
  if (count > 0 && ((xy && !xArray) || !yArray))
    return UIENullPointer;
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  GraphPlot *pl = plotOf(*d, plot);
  if (!pl)
    return UIEIndexOutOfRange;
  // An XY plot has as many x values as y values and an index plot has no x values. An empty plot
  // fits both, so its first points decide which kind it becomes.
  const bool kindFits = xy ? pl->x.size() == pl->y.size() : pl->x.empty();
  if (!kindFits || pl->y.size() + static_cast<std::size_t>(count) > kMaxPoints)
    return UIEValueOutOfRange;
  // Both types are checked before either array is read. If the y type failed after the x values
  // had gone in, the plot would be left with more x than y values.
  if ((xy && !arrayType(xDataType)) || !arrayType(yDataType))
    return UIEValueOutOfRange;
  if (count == 1) {
    // Recorders append one point a tick: it goes in as push_back grows a vector (by doubling,
    // as readArray makes room), without the loop's set-up.
    if (xy)
      pl->x.push_back(elementAt(xArray, xDataType));
    pl->y.push_back(elementAt(yArray, yDataType));
  } else {
    // The results of readArray can be ignored, as its one way to fail, a bad type, is ruled out
    // above.
    if (xy)
      readArray(xArray, count, xDataType, &pl->x);
    readArray(yArray, count, yDataType, &pl->y);
  }
  detail::noteCtrlChange(detail::state(), *p, *c, Change::What::CtrlItems);
  return 0;
}

} // namespace

int AppendGraphPlotPoints(int panel, int graph, int plot, const void *xArray, const void *yArray, int count,
                          int xDataType, int yDataType) {
  return appendPoints(panel, graph, plot, true, xArray, yArray, count, xDataType, yDataType);
}

int AppendGraphPlotY(int panel, int graph, int plot, const void *yArray, int count, int yDataType) {
  // With xy false, neither the null x array nor its type is read.
  return appendPoints(panel, graph, plot, false, nullptr, yArray, count, VAL_DOUBLE, yDataType);
}

// Gives one point to each named plot: element k of yArray goes to the plot with handle plots[k].
// Handles {3, 4, 3} with values {1, 2, 5} append 1 and then 5 to plot 3, and 2 to plot 4.
int AppendGraphPlotsY(int panel, int graph, const int *plots, const void *yArray, int count, int yDataType) {
  if (count < 0)
    return UIEValueOutOfRange;
  if (count > 0 && (!plots || !yArray))
    return UIENullPointer;
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  if (!arrayType(yDataType))
    return UIEValueOutOfRange;
  if (count == 0)
    return 0;
  // Every plot is found and checked before the first point goes in: a refused batch leaves
  // every plot as it was. The plots found are kept for the second pass (a few dozen on the
  // stack, more on the heap).
  constexpr int kOnStack = 64;
  GraphPlot *onStack[kOnStack];
  std::vector<GraphPlot *> onHeap;
  GraphPlot **at = onStack;
  // The heap vector is declared outside this block because at points into it until the points are
  // in.
  if (count > kOnStack) {
    onHeap.resize(static_cast<std::size_t>(count));
    at = onHeap.data();
  }
  const std::size_t n = static_cast<std::size_t>(count);
  // plotOf's first try with the graph's plots read once, not again for every handle.
  GraphPlot *const first = d->plots.data();
  const std::size_t held = d->plots.size();
  // For a graph without plots there is no first one to read. The test against held then fails for
  // every handle, and plotOf returns nullptr.
  const long long firstHandle = held ? first->handle : 0;
  for (std::size_t k = 0; k < n; ++k) {
    // A handle below the first gives a negative difference, which becomes a huge unsigned number
    // and fails the test against held.
    const auto tried = static_cast<unsigned long long>(plots[k] - firstHandle);
    GraphPlot *pl = tried < held && first[tried].handle == plots[k] ? first + tried : plotOf(*d, plots[k]);
    if (!pl)
      return UIEIndexOutOfRange;
    // Only plots of index x are served, as there are no x values here to keep an XY plot's two
    // arrays equally long.
    if (!pl->x.empty())
      return UIEValueOutOfRange;
    // A plot named more than once takes a point for each time: only a plot that near its
    // maximum needs them counted.
    if (pl->y.size() + n > kMaxPoints &&
        pl->y.size() + static_cast<std::size_t>(std::count(plots, plots + count, plots[k])) > kMaxPoints)
      return UIEValueOutOfRange;
    // These pointers stay good through the second pass, which grows the plots' y arrays but not
    // the vector of plots itself.
    at[k] = pl;
  }
  auto append = [&](auto sample) {
    const auto *from = static_cast<const unsigned char *>(yArray);
    for (std::size_t k = 0; k < n; ++k, from += sizeof sample) {
      std::memcpy(&sample, from, sizeof sample);
      at[k]->y.push_back(static_cast<double>(sample));
    }
  };
  switch (yDataType) {
  case VAL_CHAR: append(std::int8_t{}); break;
  case VAL_INTEGER: append(std::int32_t{}); break;
  case VAL_SHORT_INTEGER: append(std::int16_t{}); break;
  case VAL_FLOAT: append(float{}); break;
  case VAL_UNSIGNED_SHORT_INTEGER: append(std::uint16_t{}); break;
  case VAL_UNSIGNED_INTEGER: append(std::uint32_t{}); break;
  case VAL_UNSIGNED_CHAR: append(std::uint8_t{}); break;
  default: append(double{}); break;
  }
  detail::noteCtrlChange(detail::state(), *p, *c, Change::What::CtrlItems);
  return 0;
}

// points is the total to make room for, not an addition to what is held, and a total below the
// present capacity changes nothing.
int ReserveGraphPlotPoints(int panel, int graph, int plot, int points) {
  if (points < 0 || points > kMaxPoints)
    return UIEValueOutOfRange;
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  GraphPlot *pl = plotOf(*d, plot);
  if (!pl)
    return UIEIndexOutOfRange;
  pl->y.reserve(static_cast<std::size_t>(points));
  // Room for x is made only where the plot already holds x values, so a plot still empty gets room
  // for y alone.
  if (!pl->x.empty())
    pl->x.reserve(static_cast<std::size_t>(points));
  return 0;
}

int GetGraphPlotSet(int panel, int graph, unsigned long long *plotSet) {
  if (!plotSet)
    return UIENullPointer;
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  *plotSet = d->plotSet;
  return 0;
}

int DeleteGraphPlot(int panel, int graph, int plot, int drawMode) {
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  if (drawMode != VAL_DELAYED_DRAW && drawMode != VAL_IMMEDIATE_DRAW)
    return UIEValueOutOfRange;
  // -1 deletes all plots. The handle counter isn't reset, so an old handle can't come to name a
  // later plot.
  if (plot == -1) {
    d->plots.clear();
  } else {
    auto it = std::find_if(d->plots.begin(), d->plots.end(), [&](const GraphPlot &pl) { return pl.handle == plot; });
    if (it == d->plots.end())
      return UIEIndexOutOfRange;
    // Erasing keeps the remaining plots in ascending order of handle, which plotOf counts on for
    // its first try.
    d->plots.erase(it);
  }
  d->plotSet = freshPlotSet();
  noteChange(Change::What::CtrlItems, panel, graph);
  // With delayed drawing the change is only noted here, and the views show it at a later flush.
  if (drawMode == VAL_IMMEDIATE_DRAW)
    loop::flushViews();
  return 0;
}

int GetNumGraphPlots(int panel, int graph, int *count) {
  if (!count)
    return UIENullPointer;
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  *count = static_cast<int>(d->plots.size());
  return 0;
}

// Notes a change though none was made, so that the flush has something to deliver for this graph.
int RefreshGraph(int panel, int graph) {
  QX_KIND(GraphData, CtrlKind::Graph, panel, graph)
  noteChange(Change::What::CtrlItems, panel, graph);
  loop::flushViews();
  return 0;
}

int SetAxisScalingMode(int panel, int graph, int axis, int mode, double min, double max) {
  int err = 0;
  GraphAxis *a = axisAt(panel, graph, axis, &err);
  if (!a)
    return err;
  if (mode != VAL_MANUAL && mode != VAL_AUTOSCALE)
    return UIEValueOutOfRange;
  // The range matters in manual mode; autoscaling keeps the last manual range.
  if (mode == VAL_MANUAL) {
    // Written as a negated less-than, so a NaN at either end fails as well as an equal or reversed
    // range. The check comes before any field is set, so a refused call keeps the old mode and
    // range.
    if (!(min < max) || !std::isfinite(min) || !std::isfinite(max))
      return UIEValueOutOfRange;
    a->min = min;
    a->max = max;
  }
  a->mode = mode;
  noteChange(Change::What::CtrlItems, panel, graph);
  return 0;
}

// Each result pointer may be null when the caller doesn't want that value. For an autoscaled axis,
// min and max are the stored range, not the one worked out from the points.
int GetAxisScalingMode(int panel, int graph, int axis, int *mode, double *min, double *max) {
  int err = 0;
  GraphAxis *a = axisAt(panel, graph, axis, &err);
  if (!a)
    return err;
  if (mode)
    *mode = a->mode;
  if (min)
    *min = a->min;
  if (max)
    *max = a->max;
  return 0;
}

int InsertAxisItem(int panel, int graph, int axis, int index, const char *label, double value) {
  int err = 0;
  GraphAxis *a = axisAt(panel, graph, axis, &err);
  if (!a)
    return err;
  int n = static_cast<int>(a->items.size());
  // With three items, -1 and 3 both append, 0 puts the item first and 4 is refused.
  if (index == -1)
    index = n;
  if (index < 0 || index > n)
    return UIEIndexOutOfRange;
  a->items.insert(a->items.begin() + index, AxisItem{label ? label : "", value});
  noteChange(Change::What::CtrlItems, panel, graph);
  return 0;
}

int ClearAxisItems(int panel, int graph, int axis) {
  int err = 0;
  GraphAxis *a = axisAt(panel, graph, axis, &err);
  if (!a)
    return err;
  // A top or right axis that was shown for its label strings alone is hidden by this, which widens
  // the plot area or makes it higher.
  a->items.clear();
  noteChange(Change::What::CtrlItems, panel, graph);
  return 0;
}

int GetNumAxisItems(int panel, int graph, int axis, int *count) {
  if (!count)
    return UIENullPointer;
  int err = 0;
  GraphAxis *a = axisAt(panel, graph, axis, &err);
  if (!a)
    return err;
  *count = static_cast<int>(a->items.size());
  return 0;
}

int SetAxisTimeFormat(int panel, int graph, int axis, int format, const char *formatString) {
  int err = 0;
  GraphAxis *a = axisAt(panel, graph, axis, &err);
  if (!a)
    return err;
  const std::string text = formatString ? formatString : "";
  // Each format code has one text, so setting it again replaces the text. It takes effect while
  // the axis's format attribute equals the code.
  auto it = std::find_if(a->timeFormats.begin(), a->timeFormats.end(),
                         [format](const auto &entry) { return entry.first == format; });
  if (it == a->timeFormats.end())
    a->timeFormats.emplace_back(format, text);
  else
    it->second = text;
  noteChange(Change::What::CtrlItems, panel, graph);
  return 0;
}

// Puts the cursor exactly where it is told, even in snap mode: snapping is done in
// moveGraphCursor, for the user's moves.
int SetGraphCursor(int panel, int graph, int cursor, double x, double y) {
  int err = 0;
  GraphCursor *gc = cursorAt(panel, graph, cursor, &err);
  if (!gc)
    return err;
  if (!std::isfinite(x) || !std::isfinite(y))
    return UIEValueOutOfRange;
  // The place the cursor holds, set again, is no change (pages snap it on every tick).
  if (gc->x == x && gc->y == y && std::signbit(gc->x) == std::signbit(x) && std::signbit(gc->y) == std::signbit(y))
    return 0;
  gc->x = x;
  gc->y = y;
  noteChange(Change::What::CtrlValue, panel, graph);
  return 0;
}

int GetGraphCursor(int panel, int graph, int cursor, double *x, double *y) {
  if (!x || !y)
    return UIENullPointer;
  int err = 0;
  GraphCursor *gc = cursorAt(panel, graph, cursor, &err);
  if (!gc)
    return err;
  *x = gc->x;
  *y = gc->y;
  return 0;
}

int SetCursorAttribute(int panel, int graph, int cursor, int attribute, AttrValue value) {
  int err = 0;
  GraphCursor *gc = cursorAt(panel, graph, cursor, &err);
  if (!gc)
    return err;
  int rc = checkAttrValue(attribute, value);
  if (rc < 0)
    return rc;
  // The mode must also be one of the two that are known, because moveGraphCursor acts on it.
  // Switching to snap mode leaves the cursor where it is until the user next moves it.
  if (int mode = 0; attribute == ATTR_CURSOR_MODE &&
                    (intArg(value, &mode) < 0 || (mode != VAL_FREE_FORM && mode != VAL_SNAP_TO_POINT)))
    return UIEValueOutOfRange;
  storeArg(gc->attrs, attribute, value);
  noteChange(Change::What::CtrlItems, panel, graph);
  return 0;
}

int GetCursorAttribute(int panel, int graph, int cursor, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  int err = 0;
  GraphCursor *gc = cursorAt(panel, graph, cursor, &err);
  if (!gc)
    return err;
  return readStored(gc->attrs, attribute, value);
}
