// Canvases (the program's drawing operations replayed), pictures and splitters.
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/kinddata.h"

namespace qxm::ui::qt::detail {

namespace {

// Canvases, pictures and splitters each get a small widget of their own. For the first two, sync()
// copies the model's state into the widget's fields and asks for a repaint, and paintEvent() draws
// from those copies; a canvas replays its whole list in order, so later operations cover earlier
// ones. A splitter also sends input: a drag moves only the widget, and the release hands the new
// position to the model. A negative width or height in a Rect means "up to the far edge": left 10
// in an area 100 wide gives 90.
QRect rectOf(const Rect &r, const QSize &area) {
  return QRect(r.left, r.top, r.width < 0 ? area.width() - r.left : r.width,
               r.height < 0 ? area.height() - r.top : r.height);
}

// ---- canvases ------------------------------------------------------------------------------------

class CanvasWidget final : public QWidget {
public:
  using QWidget::QWidget;
  std::vector<qxui::CanvasOp> ops;
  QColor background = Qt::white;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), background);
    for (const qxui::CanvasOp &op : ops)
      replay(p, op);
  }

private:
  void replay(QPainter &p, const qxui::CanvasOp &op) {
    QPen pen(color(op.penColor), std::max(1, op.penWidth));
    // The two bits are independent: both give a filled shape with an outline, neither leaves the
    // shape undrawn.
    const bool frame = op.drawMode & VAL_DRAW_FRAME, interior = op.drawMode & VAL_DRAW_INTERIOR;
    p.setPen(frame ? pen : QPen(Qt::NoPen));
    p.setBrush(interior ? QBrush(color(op.fillColor)) : QBrush(Qt::NoBrush));
    switch (op.kind) {
    // Clears with the widget's present background, so a new background colour shows in older
    // clears too.
    case qxui::CanvasOp::Kind::Clear: p.fillRect(rectOf(op.rect, size()), background); break;
    case qxui::CanvasOp::Kind::Line:
      // A line has no interior, so it takes the pen whatever the draw mode says; texts do the
      // same.
      p.setPen(pen);
      if (op.points.size() == 2)
        p.drawLine(op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y);
      break;
    case qxui::CanvasOp::Kind::Poly: {
      QPolygon poly;
      for (const Point &pt : op.points)
        poly << QPoint(pt.x, pt.y);
      // drawPolyline() never fills, so an interior needs drawPolygon(), which closes the shape
      // even without wrap.
      if (op.wrap || interior)
        p.drawPolygon(poly);
      else
        p.drawPolyline(poly);
      break;
    }
    case qxui::CanvasOp::Kind::Oval: p.drawEllipse(rectOf(op.rect, size())); break;
    // QPainter's outline reaches one pixel past the rectangle's width and height; with a one-pixel
    // pen, a width of 10 at left 0 now ends in column 9.
    case qxui::CanvasOp::Kind::Rect: p.drawRect(rectOf(op.rect, size()).adjusted(0, 0, -1, -1)); break;
    case qxui::CanvasOp::Kind::Text: {
      p.setPen(pen);
      p.setFont(namedFont(op.font));
      const QString text = decode(op.text);
      const QFontMetrics fm(p.font());
      const QSize box = fm.size(0, text);
      // Apart from the baseline case, the code counts through a 3x3 grid: 5 is column 2, row 1, so
      // the point is the middle of the right edge. A 40x12 text at (100, 50) then starts at (60,
      // 44).
      const int col = op.alignment % 3, row = op.alignment / 3;
      int x = op.points.empty() ? 0 : op.points[0].x, y = op.points.empty() ? 0 : op.points[0].y;
      // Given a point, drawText() puts the baseline there; given a rectangle, as below, it puts
      // the text's top left corner there.
      if (op.alignment == VAL_BASELINE_LEFT) {
        p.drawText(QPoint(x, y), text);
        break;
      }
      x -= col == 1 ? box.width() / 2 : col == 2 ? box.width() : 0;
      y -= row == 1 ? box.height() / 2 : row == 2 ? box.height() : 0;
      p.drawText(QRect(QPoint(x, y), box), Qt::AlignLeft | Qt::AlignTop, text);
      break;
    }
    case qxui::CanvasOp::Kind::Bitmap: {
      const QImage image = toImage(op.image);
      if (image.isNull())
        break;
      // A negative source size takes the rest of the image: from left 16 in one 64 wide, 48
      // columns.
      const QRect src = rectOf(op.source, image.size());
      p.drawImage(rectOf(op.rect, src.size()), image, src);
      break;
    }
    }
  }
};

// ---- pictures ---------------------------------------------------------------------------------------

class PictureWidget final : public QWidget {
public:
  using QWidget::QWidget;
  QImage image;
  QColor background = Qt::transparent;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    if (background.alpha())
      p.fillRect(rect(), background);
    // Stretched over the whole widget, without keeping the picture's proportions.
    if (!image.isNull())
      p.drawImage(rect(), image);
  }
};

// ---- splitters -------------------------------------------------------------------------------------------

class SplitterWidget final : public QWidget {
public:
  SplitterWidget(QWidget *parent, int panel, int control) : QWidget(parent), panel_(panel), control_(control) {
    // The class paints nothing itself: the bar is the palette's Window colour, which
    // SplitterView::sync() sets.
    setAutoFillBackground(true);
  }
  // A square counts as horizontal, the same rule as for the cursor in SplitterView::sync().
  bool vertical() const { return height() > width(); }

protected:
  void mousePressEvent(QMouseEvent *e) override {
    // An indicator splitter is placed by the program only: it does not follow the mouse.
    const qxui::Control *c = qxui::findControl(panel_, control_, nullptr);
    if (e->button() != Qt::LeftButton || !c || c->mode == VAL_INDICATOR)
      return;
    // The grab point is in the widget's own coordinates, the start position in the parent's.
    grab_ = e->position().toPoint();
    start_ = pos();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!dragging_)
      return;
    // The widget moves under the mouse, so this is the step still to go, not the whole drag.
    // Grabbed at 3 and now at 8, a bar at x 100 goes to 105, which puts the mouse back at 3.
    const QPoint d = e->position().toPoint() - grab_;
    move(vertical() ? QPoint(x() + d.x(), y()) : QPoint(x(), y() + d.y()));
  }
  void mouseReleaseEvent(QMouseEvent *) override {
    if (!dragging_)
      return;
    dragging_ = false;
    // Read before the widget goes back to its start, which would lose the dragged position.
    const int position = vertical() ? x() : y();
    move(start_); // the model decides where it ends up
    // A click without a move sends the model nothing.
    if (position != (vertical() ? start_.x() : start_.y()))
      qxui::input::moveSplitter(panel_, control_, position);
    resyncCtrl(panel_, control_);
  }

private:
  int panel_, control_;
  bool dragging_ = false;
  QPoint grab_, start_;
};

class CanvasView final : public KindView {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *parent) const override {
    return new CanvasWidget(parent);
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *cv = static_cast<CanvasWidget *>(w);
    if (const auto *d = c.as<qxui::CanvasData>())
      cv->ops = d->ops;
    cv->background = color(ctrlInt(panel, c.id, ATTR_PICT_BGCOLOR));
    cv->update();
  }
};

class PictureView final : public KindView {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *parent) const override {
    return new PictureWidget(parent);
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *pw = static_cast<PictureWidget *>(w);
    const auto *d = c.as<qxui::PictureData>();
    pw->image = d ? toImage(d->image) : QImage();
    // Only a colour that was set is filled in; otherwise alpha 0 makes paintEvent() skip the fill
    // and the panel shows through.
    pw->background = color(c.attrs.has(ATTR_PICT_BGCOLOR) ? ctrlInt(panel, c.id, ATTR_PICT_BGCOLOR) : VAL_TRANSPARENT);
    pw->update();
  }
};

class SplitterView final : public KindView {
public:
  QWidget *make(KindHost &, int panel, const qxui::Control &c, QWidget *parent) const override {
    return new SplitterWidget(parent, panel, c.id);
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window,
                 color(c.attrs.has(ATTR_FRAME_COLOR) ? ctrlInt(panel, c.id, ATTR_FRAME_COLOR) : 0x808080));
    w->setPalette(pal);
    // A tall bar is dragged sideways, so it gets the left-right cursor.
    w->setCursor(c.height > c.width ? Qt::SplitHCursor : Qt::SplitVCursor);
  }
};

} // namespace

const KindView &canvasView() { return theView<CanvasView>(); }

const KindView &pictureView() { return theView<PictureView>(); }

const KindView &splitterView() { return theView<SplitterView>(); }

} // namespace qxm::ui::qt::detail
