// Graphs: the plot area with its grid, the labels of up to four axes (numbers at round
// steps or at the axis's divisions, the axis items, or times), the plots and the cursors.
// A click or a drag in the plot area moves the first cursor through the model.
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/kinddata.h"
#include "qxm/ui/qtview.h"

namespace qxm::ui::qt::detail {

namespace {

bool isX(int axis) { return axis == VAL_BOTTOM_XAXIS || axis == VAL_TOP_XAXIS; }

// Round steps for numbers: 1, 2, 5 times a power of ten, the first not below raw.
double roundStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw))
    return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-9))
      return m * power;
  return 10 * power;
}

// Round steps for times in seconds: whole seconds, minutes, hours and days.
double timeStep(double raw) {
  static const double steps[] = {1,   2,    5,    10,   15,    30,    60,    120,   300,    600,
                                 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400, 172800, 604800};
  for (const double s : steps)
    if (s >= raw)
      return s;
  return 86400 * roundStep(raw / 86400);
}

// Digits after the point that show every multiple of the step exactly (at most 6).
int digitsFor(double step) {
  int d = 0;
  double scaled = std::fabs(step);
  while (d < 6 && std::fabs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, scaled)) {
    scaled *= 10;
    ++d;
  }
  return d;
}

QString numberText(double v, int digits) {
  QString s = QString::number(v, 'f', std::clamp(digits, 0, 10));
  // No "-0" or "-0.0" for a value that rounds to zero.
  if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) + s.count(QLatin1Char('.')) == s.size() - 1)
    s.remove(0, 1);
  return s;
}

// A time value (seconds of the epoch) in the format's strftime conversions, local time.
QString timeText(double v, const std::string &format) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15)
    return {};
  const std::time_t t = static_cast<std::time_t>(std::floor(v));
  std::tm tm{};
  if (!localtime_r(&t, &tm))
    return {};
  char buf[256];
  const std::size_t n = std::strftime(buf, sizeof buf, format.c_str(), &tm);
  return QString::fromLocal8Bit(buf, static_cast<qsizetype>(n));
}

// The local time's offset from UTC at a moment, so that time ticks fall on whole local hours.
double localOffset(double v) {
  const std::time_t t = std::isfinite(v) && std::fabs(v) < 1e15 ? static_cast<std::time_t>(v) : 0;
  std::tm tm{};
  return localtime_r(&t, &tm) ? static_cast<double>(tm.tm_gmtoff) : 0.0;
}

} // namespace

// What one axis shows: its range, where the grid lines go and the labels with their values.
struct AxisLayout {
  double lo = 0, hi = 1;
  std::vector<double> grid;
  std::vector<std::pair<double, QString>> labels;
};

// The layout of an axis that is `pixels` long: the manual range as set, or the plotted
// values' extent widened to round steps; grid lines at the axis's divisions or at round
// steps; the labels are the axis items (label strings on), times (a time format) or numbers.
AxisLayout layoutAxis(const qxui::GraphData &d, int axis, int pixels) {
  const qxui::GraphAxis &a = d.axes[static_cast<std::size_t>(axis)];
  const bool x = isX(axis);
  const std::string *timeFormat = qxui::graphAxisTimeFormat(a, axis);
  const int divisions = a.attrs.getInt(x ? ATTR_XDIVISIONS : ATTR_YDIVISIONS, 0);
  const bool manual = a.mode == VAL_MANUAL && a.max > a.min;

  AxisLayout out;
  out.lo = a.min;
  out.hi = a.max > a.min ? a.max : a.min + 10;
  if (!manual) {
    bool any = false;
    double lo = 0, hi = 0;
    for (const qxui::GraphPlot &pl : d.plots) {
      if ((x ? pl.xAxis : pl.yAxis) != axis)
        continue;
      for (std::size_t i = 0; i < pl.y.size(); ++i) {
        const double raw = x ? (pl.x.empty() ? static_cast<double>(i) : pl.x[i]) : pl.y[i];
        const double v = raw * a.gain + a.offset;
        if (!std::isfinite(v))
          continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
      }
    }
    if (any) {
      if (hi <= lo) {
        const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
      }
      out.lo = lo;
      out.hi = hi;
    }
  }

  // Labels take about 50 pixels side by side and 30 stacked; times need more room.
  const int spacing = x ? (timeFormat ? 90 : 50) : (timeFormat ? 40 : 30);
  const int wanted = std::max(2, pixels / spacing);
  double step = 0;
  if (divisions > 0) {
    step = (out.hi - out.lo) / divisions;
    for (int k = 0; k <= divisions; ++k)
      out.grid.push_back(out.lo + (out.hi - out.lo) * k / divisions);
  } else {
    const double raw = (out.hi - out.lo) / wanted;
    step = timeFormat ? timeStep(raw) : roundStep(raw);
    const double shift = timeFormat && step >= 3600 ? localOffset(out.lo) : 0;
    if (!manual) { // an autoscaled axis ends on whole steps
      out.lo = std::floor((out.lo + shift) / step) * step - shift;
      out.hi = std::ceil((out.hi + shift) / step) * step - shift;
    }
    const double first = std::ceil((out.lo + shift) / step - 1e-9) * step - shift;
    for (double v = first; v <= out.hi + step * 1e-9 && out.grid.size() < 1000; v += step)
      out.grid.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
  }

  // An axis whose labels are hidden keeps its grid.
  if (!a.attrs.getInt(x ? ATTR_XLABEL_VISIBLE : ATTR_YLABEL_VISIBLE, 1))
    return out;
  const int charset = a.attrs.getInt(x ? ATTR_XNAME_CHARSET : ATTR_YNAME_CHARSET, VAL_CHARSET_DEFAULT);
  if (a.attrs.getInt(x ? ATTR_XUSE_LABEL_STRINGS : ATTR_YUSE_LABEL_STRINGS, 0)) {
    for (const qxui::AxisItem &it : a.items) {
      const double v = it.value * a.gain + a.offset;
      if (v >= out.lo - 1e-9 * (out.hi - out.lo) && v <= out.hi + 1e-9 * (out.hi - out.lo))
        out.labels.emplace_back(v, decode(it.label, charset));
    }
    return out;
  }
  int digits = digitsFor(step);
  if (const int precision = x ? ATTR_XPRECISION : ATTR_YPRECISION; a.attrs.has(precision))
    digits = a.attrs.getInt(precision, 0);
  else if (divisions > 0)
    digits = std::min(digits, 3);
  for (const double v : out.grid)
    out.labels.emplace_back(v, timeFormat ? timeText(v, *timeFormat) : numberText(v, digits));
  return out;
}

namespace {

class GraphWidget final : public QWidget {
public:
  GraphWidget(QWidget *parent, int panel, int control) : QWidget(parent), panel_(panel), control_(control) {}
  qxui::GraphData data;
  QColor plotBg = Qt::black, grid = QColor(0x80, 0x80, 0x80), back = QColor(0xC0, 0xC0, 0xC0);
  qxui::PlotRect plot;

  QRect plotArea() const { return QRect(plot.left, plot.top, std::max(1, plot.width), std::max(1, plot.height)); }
  AxisLayout layout(int axis) const {
    const QRect area = plotArea();
    return layoutAxis(data, axis, isX(axis) ? area.width() : area.height());
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    if (back.alpha())
      p.fillRect(rect(), back);
    const QRect area = plotArea();
    p.fillRect(area, plotBg);
    AxisLayout axes[4];
    for (int a = 0; a < 4; ++a)
      axes[a] = layout(a);
    const auto mapX = [&](double v, const AxisLayout &l) {
      return area.left() + (v - l.lo) / (l.hi - l.lo) * area.width();
    };
    const auto mapY = [&](double v, const AxisLayout &l) {
      return area.bottom() - (v - l.lo) / (l.hi - l.lo) * area.height();
    };
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    const QFontMetrics metrics(small);
    const int line = metrics.height();

    // Grid of the bottom and the left axis.
    p.setPen(QPen(grid, 1, Qt::DotLine));
    for (const double v : axes[VAL_BOTTOM_XAXIS].grid) {
      const int x = static_cast<int>(std::lround(mapX(v, axes[VAL_BOTTOM_XAXIS])));
      p.drawLine(x, area.top(), x, area.bottom());
    }
    for (const double v : axes[VAL_LEFT_YAXIS].grid) {
      const int y = static_cast<int>(std::lround(mapY(v, axes[VAL_LEFT_YAXIS])));
      p.drawLine(area.left(), y, area.right(), y);
    }

    // Labels of every axis the graph shows, outside the plot area on its side.
    p.setPen(Qt::black);
    for (int a = 0; a < 4; ++a) {
      if (!qxui::graphAxisShown(data, a))
        continue;
      for (const auto &[v, text] : axes[a].labels) {
        if (a == VAL_BOTTOM_XAXIS || a == VAL_TOP_XAXIS) {
          // Centred under its tick, but kept inside the graph at both ends.
          const int x = static_cast<int>(std::lround(mapX(v, axes[a])));
          const QRect size = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
          const int w = size.width() + 2;
          const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
          const QRect box = a == VAL_BOTTOM_XAXIS ? QRect(left, area.bottom() + 3, w, size.height())
                                                  : QRect(left, area.top() - 2 - size.height(), w, size.height());
          p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
        } else {
          const int y = static_cast<int>(std::lround(mapY(v, axes[a])));
          const QRect box = a == VAL_LEFT_YAXIS
                                ? QRect(0, y - line, area.left() - 4, 2 * line)
                                : QRect(area.right() + 5, y - line, width() - area.right() - 6, 2 * line);
          p.drawText(box, (a == VAL_LEFT_YAXIS ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
      }
    }

    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    for (const qxui::GraphPlot &pl : data.plots)
      drawPlot(p, pl, axes[pl.xAxis], axes[pl.yAxis], mapX, mapY);
    // Cursors: a sharp vertical line at their x with a small cross bar at their point.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const qxui::GraphCursor &cur : data.cursors) {
      p.setPen(QPen(color(cur.attrs.getInt(ATTR_CURSOR_COLOR, 0xFFFF00)), 1));
      const int x = static_cast<int>(std::lround(mapX(cur.x, axes[VAL_BOTTOM_XAXIS])));
      const int y = static_cast<int>(std::lround(mapY(cur.y, axes[VAL_LEFT_YAXIS])));
      p.drawLine(x, area.top(), x, area.bottom());
      p.drawLine(x - 4, y, x + 4, y);
      // A cursor that snaps to the plotted points marks the point it sits on.
      if (cur.attrs.getInt(ATTR_CURSOR_MODE, VAL_FREE_FORM) == VAL_SNAP_TO_POINT)
        p.drawRect(x - 3, y - 3, 6, 6);
    }
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    // The bottom axis's name goes below its labels, however many lines they take.
    int lines = 1;
    for (const auto &label : axes[VAL_BOTTOM_XAXIS].labels)
      lines = std::max(lines, static_cast<int>(label.second.count(QLatin1Char('\n'))) + 1);
    drawNames(p, area, line, lines);
  }

  template <class MapX, class MapY>
  void drawPlot(QPainter &p, const qxui::GraphPlot &pl, const AxisLayout &lx, const AxisLayout &ly, MapX mapX,
                MapY mapY) const {
    const qxui::GraphAxis &xa = data.axes[static_cast<std::size_t>(pl.xAxis)];
    const qxui::GraphAxis &ya = data.axes[static_cast<std::size_t>(pl.yAxis)];
    QPolygonF pts;
    for (std::size_t i = 0; i < pl.y.size(); ++i) {
      const double xv = (pl.x.empty() ? static_cast<double>(i) : pl.x[i]) * xa.gain + xa.offset;
      pts << QPointF(mapX(xv, lx), mapY(pl.y[i] * ya.gain + ya.offset, ly));
    }
    const QColor c = color(pl.color);
    const Qt::PenStyle ls = pl.lineStyle == VAL_DASH  ? Qt::DashLine
                            : pl.lineStyle == VAL_DOT ? Qt::DotLine
                                                      : Qt::SolidLine;
    p.setPen(QPen(c, pl.plotStyle == VAL_FAT_LINE ? 3 : 1, ls));
    p.setBrush(Qt::NoBrush);
    switch (pl.plotStyle) {
    case VAL_SCATTER: break;
    case VAL_VERTICAL_BAR: {
      // Bars stand on 0 (or the axis's lower end) and are narrow enough that bars of other
      // plots a third of a step beside them stay apart.
      double spacing = 1e9;
      for (int i = 1; i < pts.size(); ++i)
        if (const double dx = std::fabs(pts[i].x() - pts[i - 1].x()); dx > 0.5)
          spacing = std::min(spacing, dx);
      const double w = std::clamp(spacing * 0.3, 1.0, 6.0);
      const double base = mapY(std::clamp(0.0, ly.lo, ly.hi), ly);
      for (const QPointF &pt : pts)
        p.fillRect(QRectF(pt.x() - w / 2, std::min(pt.y(), base), w, std::fabs(base - pt.y())), c);
      break;
    }
    case VAL_THIN_STEP: {
      QPolygonF steps;
      for (int i = 0; i < pts.size(); ++i) {
        if (i)
          steps << QPointF(pts[i].x(), pts[i - 1].y());
        steps << pts[i];
      }
      p.drawPolyline(steps);
      break;
    }
    default: p.drawPolyline(pts);
    }
    const bool marks = pl.plotStyle == VAL_SCATTER || pl.plotStyle == VAL_CONNECTED_POINTS ||
                       pl.plotStyle == VAL_PLOT_STYLE_2 || pl.pointStyle != VAL_NO_POINT;
    if (marks) {
      const int every = std::max(1, pl.pointFrequency);
      for (int i = 0; i < pts.size(); i += every) {
        const QRectF box(pts[i].x() - 2.5, pts[i].y() - 2.5, 5, 5);
        if (pl.pointStyle == VAL_SOLID_SQUARE || pl.plotStyle == VAL_SCATTER)
          p.fillRect(box, c);
        else
          p.drawRect(box);
      }
    }
  }

  // Axis names: an x axis's beyond its labels, a y axis's turned along its edge.
  void drawNames(QPainter &p, const QRect &area, int line, int bottomLines) const {
    for (int a = 0; a < 4; ++a) {
      const qxui::GraphAxis &axis = data.axes[static_cast<std::size_t>(a)];
      if (axis.name.empty())
        continue;
      const QString name =
          decode(axis.name, axis.attrs.getInt(isX(a) ? ATTR_XNAME_CHARSET : ATTR_YNAME_CHARSET, VAL_CHARSET_DEFAULT));
      if (a == VAL_BOTTOM_XAXIS) {
        p.drawText(QRect(area.left(), area.bottom() + 3 + line * bottomLines, area.width(), line), Qt::AlignHCenter,
                   name);
      } else if (a == VAL_TOP_XAXIS) {
        p.drawText(QRect(area.left(), 0, area.width(), line), Qt::AlignHCenter, name);
      } else {
        p.save();
        p.translate(a == VAL_LEFT_YAXIS ? 1 : width() - 1 - line, area.center().y());
        p.rotate(-90);
        p.drawText(QRect(-area.height() / 2, 0, area.height(), line), Qt::AlignHCenter, name);
        p.restore();
      }
    }
  }

  void moveCursor(QMouseEvent *e) {
    const QRect area = plotArea();
    const AxisLayout lx = layout(VAL_BOTTOM_XAXIS), ly = layout(VAL_LEFT_YAXIS);
    const double px = std::clamp(e->position().x(), double(area.left()), double(area.right()));
    const double py = std::clamp(e->position().y(), double(area.top()), double(area.bottom()));
    const double x = lx.lo + (px - area.left()) / area.width() * (lx.hi - lx.lo);
    const double y = ly.lo + (area.bottom() - py) / area.height() * (ly.hi - ly.lo);
    qxui::input::moveGraphCursor(panel_, control_, 1, x, y);
    resyncCtrl(panel_, control_);
  }

  // A click in the plot area moves the first cursor there; dragging moves it along.
  void mousePressEvent(QMouseEvent *e) override {
    if (data.cursors.empty() || e->button() != Qt::LeftButton || !plotArea().contains(e->position().toPoint()))
      return QWidget::mousePressEvent(e);
    dragging_ = true;
    moveCursor(e);
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!dragging_ || data.cursors.empty())
      return QWidget::mouseMoveEvent(e);
    moveCursor(e);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    dragging_ = false;
    QWidget::mouseReleaseEvent(e);
  }

private:
  int panel_, control_;
  bool dragging_ = false;
};

class GraphView final : public KindView {
public:
  QWidget *make(KindHost &, int panel, const qxui::Control &c, QWidget *parent) const override {
    return new GraphWidget(parent, panel, c.id);
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *g = static_cast<GraphWidget *>(w);
    // While the program has switched refreshing off the graph stays as last drawn; switching
    // it on again syncs the whole control.
    if (!ctrlInt(panel, c.id, ATTR_REFRESH_GRAPH, 1))
      return;
    if (const auto *d = c.as<qxui::GraphData>())
      g->data = *d;
    g->plotBg = color(ctrlInt(panel, c.id, ATTR_PLOT_BGCOLOR));
    g->grid = color(ctrlInt(panel, c.id, ATTR_GRID_COLOR));
    // Around the plot area the panel shows through unless the graph has a colour of its own.
    g->back = color(c.attrs.has(ATTR_BACKCOLOR) ? ctrlInt(panel, c.id, ATTR_BACKCOLOR) : VAL_TRANSPARENT);
    g->plot = qxui::graphPlotRect(c);
    g->update();
  }
};

} // namespace

const KindView &graphView() { return theView<GraphView>(); }

} // namespace qxm::ui::qt::detail

namespace qxm::ui::qt {

std::vector<std::string> graphAxisLabels(int panel, int control, int axis) {
  const auto *g = dynamic_cast<const detail::GraphWidget *>(controlWidget(panel, control));
  if (!g || axis < VAL_BOTTOM_XAXIS || axis > VAL_TOP_XAXIS || !qxui::graphAxisShown(g->data, axis))
    return {};
  std::vector<std::string> out;
  for (const auto &[v, text] : g->layout(axis).labels)
    out.push_back(text.toStdString());
  return out;
}

} // namespace qxm::ui::qt
