#include "widgets.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>

#include "internal.h"

namespace qxm::ui::qt::detail {

void Led::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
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

void Decoration::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  switch (style) {
  case CTRL_LINE_DECORATION:
    p.setPen(QPen(frame, 1));
    if (width() >= height())
      p.drawLine(0, height() / 2, width(), height() / 2);
    else
      p.drawLine(width() / 2, 0, width() / 2, height());
    return;
  case CTRL_FRAME_DECORATION:
    // An etched frame: a dark line with a light one inside.
    p.setPen(frame.darker(130));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    return;
  case CTRL_SHAPE_DECORATION:
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(frame);
    p.drawEllipse(r);
    return;
  default:
    p.fillRect(r, fill);
    p.setPen(frame);
    p.drawRect(r);
  }
}

void Bar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(r, back);
  const double span = max - min;
  const double share = span > 0 ? std::clamp((value - min) / span, 0.0, 1.0) : 0.0;
  const int h = static_cast<int>(share * r.height());
  p.fillRect(QRect(r.left(), r.bottom() - h, r.width(), h), fill);
  p.setPen(Qt::darkGray);
  p.drawRect(r);
}

void PanelWindow::closeEvent(QCloseEvent *event) {
  // The model decides: the close control is committed or the panel gets EVENT_CLOSE.
  event->ignore();
  if (onClose)
    onClose();
}

void PanelWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  if (onResize && event->spontaneous()) // the user's, not the view's own
    onResize();
}

void PanelWindow::moveEvent(QMoveEvent *event) {
  QMainWindow::moveEvent(event);
  if (onMove && event->spontaneous())
    onMove();
}

} // namespace qxm::ui::qt::detail
