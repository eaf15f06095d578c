#pragma once
// The painted widgets of the view: LEDs, decorations, bar numerics and the panels' windows.
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace qxm::ui::qt::detail {

class Led final : public QWidget {
public:
  using QWidget::QWidget;
  bool on = false;
  bool round = true;
  QColor onColor = Qt::green, offColor = Qt::gray;
  std::function<void()> clicked; // a left click on an operable LED

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
};

class Decoration final : public QWidget {
public:
  explicit Decoration(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  int style = 0;
  QColor frame = Qt::darkGray; // the decoration's colour (ATTR_FRAME_COLOR)

protected:
  void paintEvent(QPaintEvent *) override;
};

// A bar numeric or a slide: the value's share of the range filled from the bottom (taller
// than wide) or from the left. An operable slide shows a thumb and hands the value under
// the mouse to onSet.
class Bar final : public QWidget {
public:
  using QWidget::QWidget;
  double value = 0, min = 0, max = 100;
  QColor fill = QColor(0, 0, 255), back = Qt::white;
  // A colour ramp drawn as bands over the scale (values up to each entry in its colour, above
  // the last in high), the fill as a column from the bottom and the frame in the housing
  // colour; no bands: the whole bar fills.
  std::vector<std::pair<double, QColor>> bands;
  QColor high, housing;
  std::function<void(double)> onSet; // set while the control is operable
  // A readout of the value in a strip this wide right of the bar (0: none), with its digits
  // after the point, on its background.
  int readout = 0, digits = 0;
  QColor readoutBack;
  bool vertical() const { return height() > width() - readout; }
  QRect barRect() const { return QRect(0, 0, width() - readout, height()); }

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;

private:
  void setFrom(const QPointF &at);
};

// A numeric gauge: a dial whose arc leaves a gap at the bottom, a pointer at the value and
// a digital display (display: its place inside the widget). An operable gauge hands the
// value under the mouse, or one step on the wheel, to onSet.
class Gauge final : public QWidget {
public:
  using QWidget::QWidget;
  double value = 0, min = 0, max = 100, step = 1;
  int digits = 1;
  QRect display;
  QColor pointer = QColor(0xCC, 0x00, 0x33), back = Qt::white;
  std::function<void(double)> onSet;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;

private:
  QRectF dial() const;
  void setFrom(const QPointF &at);
  void set(double v);
};

// A picture ring: the chosen item's picture as the control's face. A click goes to the
// program first (which may turn the ring itself); when the value stayed, the items are
// offered in a menu of their pictures.
class PictureRing final : public QWidget {
public:
  using QWidget::QWidget;
  QImage face;
  std::function<int()> index;   // the model's chosen item now
  std::function<void()> choose; // offers the items
  int shownIndex = -1;          // the item the face shows
  int pressIndex = -1;          // the chosen item before the program had the click
  bool operable = true;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
};

// A ring drawn as a drop-down box. Its arrow and padding are compact (the style below), so
// that its text gets the room the control's width gives it. An indicator looks like an
// operable ring but opens no list and takes no wheel or key: dimming is a look of its own.
class RingBox final : public QComboBox {
public:
  explicit RingBox(QWidget *parent);
  bool operable = true;
  void showPopup() override;

protected:
  void wheelEvent(QWheelEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
};

// The style of ring boxes: the application's style with a one-pixel frame and a narrow arrow.
QStyle *compactRingStyle();

// A top-level panel: the frame's close box, size and moves go back to the model.
class PanelWindow final : public QMainWindow {
public:
  using QMainWindow::QMainWindow;
  std::function<void()> onClose;
  std::function<void()> onResize;
  std::function<void()> onMove;
  std::function<void()> onActivate; // the window became the active one

protected:
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
};

} // namespace qxm::ui::qt::detail
