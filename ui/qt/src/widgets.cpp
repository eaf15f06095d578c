/*
 * Paints the LED, decoration, bar, gauge and picture ring by hand, and adapts Qt's combo box and
 * main window where the view needs other behaviour. Painting reads plain fields such as value, min
 * and max. Input runs the other way: a mouse position becomes a share of the range, then a value,
 * and goes out through a callback. Bar and Gauge do not store that value themselves, so the
 * picture follows only once the field has been set from outside. An empty callback is skipped,
 * which makes a Bar or Gauge display-only.
 */
#include "widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace qxm::ui::qt::detail {

void Led::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  // The gradient's centre sits a fifth of the size up and left of the middle, so the lamp looks
  // lit from there.
  QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), std::max(r.width(), r.height()));
  const QColor c = on ? onColor : offColor;
  g.setColorAt(0, c.lighter(160));
  g.setColorAt(1, c);
  p.setBrush(g);
  p.setPen(QPen(QColor(64, 64, 64), 1));
  if (round)
    p.drawEllipse(r);
  else
    p.drawRect(r);
}

void Led::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton && clicked)
    clicked();
  // The base handler ignores the press, so it travels on to the parent widget.
  QWidget::mousePressEvent(e);
}

// The second press of a double click toggles nothing: the first one did.
void Led::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }

// A frame colour with alpha 0 means no colour was given: nothing is filled, and edges take their
// shades from the palette instead.
void Decoration::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // One pixel less each way, because drawRect with a one pixel pen covers a pixel more than the
  // rectangle's width and height.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  const bool filled = frame.alpha() != 0;
  switch (style) {
  case CTRL_LINE_DECORATION:
    // As thick as the control: a horizontal line its height, a vertical one its width.
    if (filled)
      p.fillRect(rect(), frame);
    return;
  case CTRL_FRAME_DECORATION: {
    // An etched frame in the frame colour's shades; the inside stays open.
    const QColor base = filled ? frame : palette().color(QPalette::Window);
    // Two outlines one pixel apart make the groove. In a 100 by 50 control the dark one spans
    // columns 0 to 98 and the light one 1 to 99; the light one comes second and wins where they
    // cross.
    p.setPen(base.darker(150));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(base.lighter(140));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    return;
  }
  case CTRL_SHAPE_DECORATION:
    // An outline only: a decoration may lie in front of the fields it surrounds.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(filled ? frame.darker(130) : palette().color(QPalette::Mid));
    p.drawRoundedRect(QRectF(r), std::min(width(), height()) / 4.0, std::min(width(), height()) / 4.0);
    return;
  default:
    // A raised box filled with its colour: light edges top and left, dark ones below.
    if (filled)
      p.fillRect(rect(), frame);
    const QColor base = filled ? frame : palette().color(QPalette::Window);
    p.setPen(base.lighter(130));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The dark edges come after the light ones, so the two corners they share end up dark.
    p.setPen(base.darker(140));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
}

// Draws the readout strip at the right, then the bar in one of three forms: a vertical scale with
// bands, a plain vertical fill, or a horizontal fill that gets a handle when it can be set.
void Bar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (readout > 0) {
    const QRect strip(width() - readout, 0, readout, height());
    if (readoutBack.isValid() && readoutBack.alpha() != 0)
      p.fillRect(strip.adjusted(3, 0, 0, 0), readoutBack);
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(strip.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(value, 'f', digits));
  }
  const QRect r = barRect().adjusted(0, 0, -1, -1);
  p.fillRect(r, back);
  const double span = max - min;
  // An empty or reversed range gives share 0 rather than a division by zero. With 0 to 200 and
  // value 50 the share is 0.25.
  const double share = span > 0 ? std::clamp((value - min) / span, 0.0, 1.0) : 0.0;
  QColor f = fill;
  if (!isEnabled())
    f = QColor(qGray(f.rgb()), qGray(f.rgb()), qGray(f.rgb())).lighter(130);
  if (vertical() && !bands.empty() && span > 0) {
    // The ramp's bands over the scale, the fill a column from the bottom inside them.
    const QRect inner = r.adjusted(2, 2, -1, -1);
    // Returns the first row of the part below v, counted from one past the bottom. With inner rows
    // 3 to 102, the minimum gives 103 (nothing to fill), the middle 53 and the maximum 3.
    const auto yOf = [&](double v) {
      return inner.bottom() + 1 - static_cast<int>(std::clamp((v - min) / span, 0.0, 1.0) * inner.height());
    };
    int below = inner.bottom() + 1;
    // Each band holds its upper limit and its colour, painted from the bottom up; the extra last
    // pass fills what remains with the high colour. Limits 30 and 70 on 0 to 100 give three zones:
    // 0 to 30, 30 to 70 and 70 to 100.
    for (std::size_t i = 0; i <= bands.size(); ++i) {
      const int top = i < bands.size() ? yOf(bands[i].first) : inner.top();
      if (top < below)
        p.fillRect(QRect(inner.left(), top, inner.width(), below - top), i < bands.size() ? bands[i].second : high);
      // Keeps the highest row reached, so a limit at or below an earlier one paints nothing and
      // cannot cover the bands already drawn.
      below = std::min(below, top);
    }
    const int column = std::max(2, inner.width() / 2);
    const int y = yOf(value);
    p.fillRect(QRect(inner.left() + (inner.width() - column) / 2, y, column, inner.bottom() + 1 - y), f);
    p.setPen(QPen(housing.isValid() ? housing : QColor(Qt::darkGray), 2));
    // The pen is two pixels wide, so the outline is drawn one pixel further in to stay inside the
    // bar.
    p.drawRect(barRect().adjusted(1, 1, -1, -1));
    return;
  }
  if (vertical()) {
    const int h = static_cast<int>(share * r.height());
    p.fillRect(QRect(r.left(), r.bottom() - h, r.width(), h), f);
  } else {
    const int w = static_cast<int>(share * r.width());
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), f);
    if (onSet) {
      const int x = r.left() + w;
      // The handle is six pixels wide and centred on the end of the fill; the clamp stops it from
      // being cut off at either end of the range.
      p.fillRect(QRect(std::clamp(x - 3, r.left(), r.right() - 5), r.top(), 6, r.height() + 1),
                 palette().color(QPalette::Button));
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(QRect(std::clamp(x - 3, r.left(), r.right() - 5), r.top(), 5, r.height()));
    }
  }
  p.setPen(isEnabled() ? QColor(Qt::darkGray) : palette().color(QPalette::Disabled, QPalette::WindowText));
  p.drawRect(r);
}

void Bar::setFrom(const QPointF &at) {
  if (!onSet || !isEnabled())
    return;
  // Rows count downwards while the scale grows upwards, hence the 1 minus. In a vertical bar 101
  // pixels high on 0 to 200, a press at y 25 gives share 0.75 and value 150. The max avoids
  // dividing by zero in a bar one pixel long.
  const double share =
      vertical() ? 1.0 - at.y() / std::max(1, height() - 1) : at.x() / std::max(1, barRect().width() - 1);
  // A drag may leave the widget while the button is held; the clamp then holds the value at the
  // nearer end.
  onSet(min + (max - min) * std::clamp(share, 0.0, 1.0));
}

void Bar::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton)
    setFrom(e->position());
}

void Bar::mouseMoveEvent(QMouseEvent *e) {
  // A move event reports no single button, so the held ones are tested.
  if (e->buttons() & Qt::LeftButton)
    setFrom(e->position());
}

namespace {
// The dial's arc runs clockwise from 219 degrees (the minimum, lower left) over the top to
// -39 degrees (the maximum, lower right).
constexpr double kArcStart = 219.0;
// 219 minus 258 is -39. The middle of the range lies at 219 - 129 = 90 degrees, straight up, and a
// tenth of the range is 25.8 degrees.
constexpr double kArcSpan = 258.0;
} // namespace

// The largest square that fits above the number display, or in the whole height without one,
// centred across. At 120 by 100 with no display the side is 92 and the left edge 14. Painting and
// setFrom both use it, so the pointer and the mouse agree on the centre.
QRectF Gauge::dial() const {
  const double bottom = display.isValid() ? display.top() - 4 : height();
  const double side = std::max(10.0, std::min<double>(width(), bottom) - 8);
  return {(width() - side) / 2.0, 4.0, side, side};
}

void Gauge::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF d = dial();
  const QPointF centre = d.center();
  const double radius = d.width() / 2;
  const QColor ink = isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText);
  p.setPen(QPen(ink, 2));
  // Qt counts arcs in sixteenths of a degree, counterclockwise, so the arc is drawn from its
  // maximum end at -39 degrees back to 219.
  p.drawArc(d, static_cast<int>((kArcStart - kArcSpan) * 16), static_cast<int>(kArcSpan * 16));
  const double span = max - min;
  const auto angleOf = [&](double v) {
    const double share = span > 0 ? std::clamp((v - min) / span, 0.0, 1.0) : 0.0;
    return qDegreesToRadians(kArcStart - share * kArcSpan);
  };
  const auto at = [&](double angle, double r) {
    // Screen rows grow downwards, so the sine is subtracted.
    return QPointF(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
  };
  // Ticks at every tenth of the range, the ends labelled.
  p.setPen(QPen(ink, 1));
  for (int i = 0; i <= 10; ++i) {
    const double a = angleOf(min + span * i / 10.0);
    // Ticks 0, 5 and 10 are longer; they are the ones labelled below.
    p.drawLine(at(a, radius - (i % 5 == 0 ? 10 : 6)), at(a, radius));
  }
  QFont small = font();
  small.setPixelSize(std::max(8, static_cast<int>(radius / 7)));
  p.setFont(small);
  for (double v : {min, (min + max) / 2, max}) {
    const QPointF t = at(angleOf(v), radius - 22);
    p.drawText(QRectF(t.x() - 20, t.y() - 8, 40, 16), Qt::AlignCenter, QString::number(v));
  }
  p.setPen(QPen(isEnabled() ? pointer : ink, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, at(angleOf(value), radius - 14));
  p.setBrush(ink);
  p.drawEllipse(centre, 4, 4);
  if (display.isValid()) {
    p.setBrush(back);
    p.setPen(QColor(0xD4, 0xD0, 0xC8));
    p.drawRect(QRectF(display).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(ink);
    // Back from the small tick font to the widget's own.
    p.setFont(font());
    p.drawText(display.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(value, 'f', digits));
  }
}

// Every value the user picks with mouse or wheel passes here to be snapped and limited.
void Gauge::set(double v) {
  if (!onSet || !isEnabled())
    return;
  if (step > 0)
    v = min + std::round((v - min) / step) * step;
  // Clamped after snapping, since rounding can pass the end: on 0 to 10 with step 4, 10 rounds to
  // 12 and comes back to 10, so the maximum stays reachable off the grid. The ends are sorted
  // first because std::clamp needs them in order, also for a reversed range.
  onSet(std::clamp(v, std::min(min, max), std::max(min, max)));
}

void Gauge::setFrom(const QPointF &at) {
  const QPointF c = dial().center();
  double angle = qRadiansToDegrees(std::atan2(c.y() - at.y(), at.x() - c.x()));
  // atan2 gives (-180, 180]: the arc's lower-left part comes back as 219 - 360 and above; an
  // angle in the gap below the centre goes to the nearer end.
  const double maxAngle = kArcStart - kArcSpan;
  // For example -150 becomes 210, a share of 9/258 or about 0.03. Between -141 and -39 lies the
  // gap: left of straight down goes to the minimum, the rest to the maximum.
  if (angle <= kArcStart - 360.0)
    angle += 360.0;
  else if (angle < -90.0)
    angle = kArcStart;
  else if (angle < maxAngle)
    angle = maxAngle;
  const double share = std::clamp((kArcStart - angle) / kArcSpan, 0.0, 1.0);
  set(min + (max - min) * share);
}

void Gauge::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton)
    setFrom(e->position());
}

void Gauge::mouseMoveEvent(QMouseEvent *e) {
  if (e->buttons() & Qt::LeftButton)
    setFrom(e->position());
}

void Gauge::wheelEvent(QWheelEvent *e) {
  // A wheel notch is 120 units; the integer division turns smaller movements into no step at all.
  const int notches = e->angleDelta().y() / 120;
  if (notches != 0)
    set(value + notches * (step > 0 ? step : 1));
  // Accepted even when nothing changed, so that a scrolling parent does not move under the
  // pointer.
  e->accept();
}

void PictureRing::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (face.isNull())
    return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture keeps its proportions and is centred: 200 by 100 in a 100 by 100 ring is drawn 100
  // by 50, with 25 rows free above and below.
  const QSize s = face.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect at(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
  if (isEnabled()) {
    p.drawImage(at, face);
  } else {
    // The ARGB32 format lets each row be read as QRgb values. This is a copy, so the face keeps
    // its colours for when the ring is enabled again.
    QImage grey = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
      for (int x = 0; x < grey.width(); ++x) {
        // Maps brightness 0 to 255 onto 128 to 255, so black turns mid grey and the picture looks
        // faded; the transparency is kept.
        const int g = 128 + qGray(line[x]) / 2;
        line[x] = qRgba(g, g, g, qAlpha(line[x]));
      }
    }
    p.drawImage(at, grey);
  }
}

void PictureRing::mousePressEvent(QMouseEvent *e) {
  // The program has had the click (the view's event filter); it may have turned the ring.
  if (e->button() == Qt::LeftButton && operable && index && choose && index() == pressIndex)
    choose();
}

namespace {

// Changes only where a combo box's parts lie; everything else is passed on to the base style.
class CompactRingStyle final : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  // The arrow's width: narrow, a little wider on tall rings.
  static int arrowWidth(const QRect &r) { return std::clamp(r.height() * 2 / 5, 8, 12); }

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                       const QWidget *w) const override {
    if (cc != CC_ComboBox || !opt)
      return QProxyStyle::subControlRect(cc, opt, sc, w);
    const QRect r = opt->rect;
    const int arrow = arrowWidth(r);
    QRect out;
    switch (sc) {
    // In a ring 100 wide and 25 high the arrow width is 10: the arrow takes columns 89 to 99 and
    // the text field 1 to 88, so they meet without overlapping.
    case SC_ComboBoxArrow: out = QRect(r.right() - arrow, r.top(), arrow + 1, r.height()); break;
    case SC_ComboBoxEditField: out = QRect(r.left() + 1, r.top() + 1, r.width() - arrow - 2, r.height() - 2); break;
    case SC_ComboBoxFrame: out = r; break;
    default: return QProxyStyle::subControlRect(cc, opt, sc, w);
    }
    // Mirrors the result for right-to-left layouts, where the arrow lies at the left.
    return visualRect(opt->direction, r, out);
  }
};

} // namespace

QStyle *compactRingStyle() {
  // Made once per application and deleted with it.
  static QPointer<QStyle> style;
  // The QPointer turns null when the application deletes the style, so a later application gets a
  // new one. Without an application the result is null and RingBox keeps its default style.
  if (!style && qApp) {
    // The proxy takes ownership of its base style, so it gets a fresh one of the same name, not
    // the application's own instance.
    style = new CompactRingStyle(QStyleFactory::create(qApp->style()->name()));
    // QWidget::setStyle takes no ownership, and the rings share this one style, so the application
    // has to own it.
    style->setParent(qApp);
  }
  return style;
}

RingBox::RingBox(QWidget *parent) : QComboBox(parent) {
  if (QStyle *s = compactRingStyle())
    setStyle(s);
}

void RingBox::showPopup() {
  if (operable)
    QComboBox::showPopup();
}

void RingBox::wheelEvent(QWheelEvent *e) {
  if (operable)
    QComboBox::wheelEvent(e);
  else
    e->ignore();
}

void RingBox::keyPressEvent(QKeyEvent *e) {
  if (operable)
    QComboBox::keyPressEvent(e);
  else
    e->ignore();
}

void PanelWindow::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  // The event comes on losing activation as well as on gaining it; only gaining it is reported.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivate)
    onActivate();
}

void PanelWindow::closeEvent(QCloseEvent *event) {
  // The model decides: the close control is committed or the panel gets EVENT_CLOSE.
  event->ignore();
  if (onClose)
    onClose();
}

void PanelWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  // Only events from the window system are spontaneous. Without this test a size set by the view
  // would be reported back as the user's.
  if (onResize && event->spontaneous()) // the user's, not the view's own
    onResize();
}

void PanelWindow::moveEvent(QMoveEvent *event) {
  QMainWindow::moveEvent(event);
  if (onMove && event->spontaneous())
    onMove();
}

} // namespace qxm::ui::qt::detail
