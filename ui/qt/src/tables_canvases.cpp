// The heavier control kinds: tables, trees, canvases, pictures and splitters, and the
// images of the model's bitmaps. Graphs are in graph.cpp, tab controls in kind_tab.cpp.
#include <QDropEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/kinddata.h"

namespace qxm::ui::qt::detail {

using qxui::CtrlKind;

QImage toImage(const qxui::ImageRef &image) {
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->argb.size() < static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height))
    return {};
  QImage out(image->width, image->height, QImage::Format_ARGB32);
  for (int y = 0; y < image->height; ++y)
    std::copy_n(image->argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width), image->width,
                reinterpret_cast<std::uint32_t *>(out.scanLine(y)));
  return out;
}

QIcon itemIcon(int bitmap) {
  if (bitmap <= 0)
    return {};
  const QImage image = toImage(qxui::bitmapImage(bitmap));
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QFont namedFont(const std::string &name) {
  QFont f = uiFont();
  if (const qxui::MetaFont *mf = qxui::findMetaFont(name)) {
    f.setFamily(fontFamily(mf->typeface));
    f.setPixelSize(std::max(1, mf->pointSize));
    f.setBold(mf->bold);
    f.setItalic(mf->italic);
    f.setUnderline(mf->underline);
    f.setStrikeOut(mf->strikeout);
  }
  return f; // the run-time's generic fonts: the dialog font
}

namespace {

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
    const bool frame = op.drawMode & VAL_DRAW_FRAME, interior = op.drawMode & VAL_DRAW_INTERIOR;
    p.setPen(frame ? pen : QPen(Qt::NoPen));
    p.setBrush(interior ? QBrush(color(op.fillColor)) : QBrush(Qt::NoBrush));
    switch (op.kind) {
    case qxui::CanvasOp::Kind::Clear: p.fillRect(rectOf(op.rect, size()), background); break;
    case qxui::CanvasOp::Kind::Line:
      p.setPen(pen);
      if (op.points.size() == 2)
        p.drawLine(op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y);
      break;
    case qxui::CanvasOp::Kind::Poly: {
      QPolygon poly;
      for (const Point &pt : op.points)
        poly << QPoint(pt.x, pt.y);
      if (op.wrap || interior)
        p.drawPolygon(poly);
      else
        p.drawPolyline(poly);
      break;
    }
    case qxui::CanvasOp::Kind::Oval: p.drawEllipse(rectOf(op.rect, size())); break;
    case qxui::CanvasOp::Kind::Rect: p.drawRect(rectOf(op.rect, size()).adjusted(0, 0, -1, -1)); break;
    case qxui::CanvasOp::Kind::Text: {
      p.setPen(pen);
      p.setFont(namedFont(op.font));
      const QString text = decode(op.text);
      const QFontMetrics fm(p.font());
      const QSize box = fm.size(0, text);
      const int col = op.alignment % 3, row = op.alignment / 3;
      int x = op.points.empty() ? 0 : op.points[0].x, y = op.points.empty() ? 0 : op.points[0].y;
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
    if (!image.isNull())
      p.drawImage(rect(), image);
  }
};

// ---- splitters -------------------------------------------------------------------------------------------

class SplitterWidget final : public QWidget {
public:
  SplitterWidget(QWidget *parent, int panel, int control) : QWidget(parent), panel_(panel), control_(control) {
    setAutoFillBackground(true);
  }
  bool vertical() const { return height() > width(); }

protected:
  void mousePressEvent(QMouseEvent *e) override {
    // An indicator splitter is placed by the program only: it does not follow the mouse.
    const qxui::Control *c = qxui::findControl(panel_, control_, nullptr);
    if (e->button() != Qt::LeftButton || !c || c->mode == VAL_INDICATOR)
      return;
    grab_ = e->position().toPoint();
    start_ = pos();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!dragging_)
      return;
    const QPoint d = e->position().toPoint() - grab_;
    move(vertical() ? QPoint(x() + d.x(), y()) : QPoint(x(), y() + d.y()));
  }
  void mouseReleaseEvent(QMouseEvent *) override {
    if (!dragging_)
      return;
    dragging_ = false;
    const int position = vertical() ? x() : y();
    move(start_); // the model decides where it ends up
    if (position != (vertical() ? start_.x() : start_.y()))
      qxui::input::moveSplitter(panel_, control_, position);
    resyncCtrl(panel_, control_);
  }

private:
  int panel_, control_;
  bool dragging_ = false;
  QPoint grab_, start_;
};

// ---- trees ----------------------------------------------------------------------------------------------

class TreeWidget final : public QTreeWidget {
public:
  TreeWidget(QWidget *parent, int panel, int control) : QTreeWidget(parent), panel_(panel), control_(control) {
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A double click is the program's command (the host reads the device it opens); it
    // neither folds nor unfolds the item, which the branch arrow and the keys do.
    setExpandsOnDoubleClick(false);
  }

protected:
  // The model moves nothing on a drop: the program's callback decides.
  void dropEvent(QDropEvent *e) override {
    QTreeWidgetItem *from = currentItem();
    QTreeWidgetItem *onto = itemAt(e->position().toPoint());
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (from && onto && from != onto)
      qxui::input::dragTreeItem(panel_, control_, from->data(0, Qt::UserRole).toInt(),
                                onto->data(0, Qt::UserRole).toInt());
    resyncCtrl(panel_, control_);
  }
  // Only the left button double-clicks an item: a second right click soon after the first
  // is a right click of its own (it opens the item's menu again).
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    if (e->button() == Qt::LeftButton)
      QTreeWidget::mouseDoubleClickEvent(e);
    else
      QTreeWidget::mousePressEvent(e);
  }
  // A right click makes its item the active one, as the user sees it selected, and is then
  // reported with it (the program opens its own menu).
  void mouseReleaseEvent(QMouseEvent *e) override {
    QTreeWidgetItem *item = e->button() == Qt::RightButton ? itemAt(e->position().toPoint()) : nullptr;
    if (!item || syncing()) {
      QTreeWidget::mouseReleaseEvent(e);
      return;
    }
    e->accept();
    const int index = item->data(0, Qt::UserRole).toInt();
    qxui::input::treeItemEvent(panel_, control_, EVENT_VAL_CHANGED, index);
    qxui::input::treeItemEvent(panel_, control_, EVENT_RIGHT_CLICK, index);
  }

private:
  int panel_, control_;
};

// ---- tables -------------------------------------------------------------------------------------------------

QString cellText(int panel, int control, const qxui::TableCell &cell, Point at) {
  if (cell.type == VAL_CELL_STRING) {
    // A line ends at CR LF, LF or a lone CR, as in a text message (programs join a cell's
    // lines with a CR).
    QString text = decode(cell.text, ctrlInt(panel, control, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }
  if (cell.type == VAL_CELL_PICTURE)
    return {};
  int precision = 2;
  GetTableCellAttribute(panel, control, at, ATTR_PRECISION, &precision);
  if (cell.dataType != VAL_FLOAT && cell.dataType != VAL_DOUBLE)
    precision = 0;
  return QString::number(cell.number, 'f', std::clamp(precision, 0, 15));
}

int cellInt(int panel, int control, Point at, int attribute, int fallback) {
  int v = fallback;
  return GetTableCellAttribute(panel, control, at, attribute, &v) < 0 ? fallback : v;
}

void setHeader(QTableWidget *t, Qt::Orientation o, int index, const QString &text) {
  QTableWidgetItem *h = o == Qt::Horizontal ? t->horizontalHeaderItem(index) : t->verticalHeaderItem(index);
  if (h && h->text() == text)
    return;
  if (o == Qt::Horizontal)
    t->setHorizontalHeaderItem(index, new QTableWidgetItem(text));
  else
    t->setVerticalHeaderItem(index, new QTableWidgetItem(text));
}

void syncTable(int panel, const qxui::Control &c, QTableWidget *t) {
  const auto *d = c.as<qxui::TableData>();
  if (!d)
    return;
  const int rows = d->numRows(), cols = d->numColumns();
  t->setRowCount(rows);
  t->setColumnCount(cols);
  const int control = c.id;
  const int tcs = ctrlInt(panel, control, ATTR_LABEL_CHARSET, VAL_CHARSET_DEFAULT);
  t->horizontalHeader()->setVisible(ctrlInt(panel, control, ATTR_COLUMN_LABELS_VISIBLE) != 0);
  const int rowLabels = ctrlInt(panel, control, ATTR_ROW_LABELS_WIDTH, 0);
  t->verticalHeader()->setVisible(rowLabels > 0);
  if (rowLabels > 0)
    t->verticalHeader()->setFixedWidth(rowLabels);
  const int colLabelsH = ctrlInt(panel, control, ATTR_COLUMN_LABELS_HEIGHT, 0);
  if (colLabelsH > 0)
    t->horizontalHeader()->setFixedHeight(colLabelsH);
  const bool hGrid = c.attrs.getInt(ATTR_HORIZONTAL_GRID_VISIBLE, 1) != 0;
  const bool vGrid = c.attrs.getInt(ATTR_VERTICAL_GRID_VISIBLE, 1) != 0;
  t->setShowGrid(hGrid || vGrid);
  for (int col = 1; col <= cols; ++col) {
    t->setColumnWidth(col - 1, d->columnWidth(col));
    std::string label;
    GetTableColumnAttribute(panel, control, col, ATTR_LABEL_TEXT, &label);
    setHeader(t, Qt::Horizontal, col - 1, label.empty() ? QString::number(col) : decode(label, tcs));
  }
  for (int row = 1; row <= rows; ++row) {
    t->setRowHeight(row - 1, d->rowHeight(row));
    std::string label;
    GetTableRowAttribute(panel, control, row, ATTR_LABEL_TEXT, &label);
    setHeader(t, Qt::Vertical, row - 1, label.empty() ? QString::number(row) : decode(label, tcs));
  }
  const bool tableIndicator = c.mode == VAL_INDICATOR;
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= cols; ++col) {
      const qxui::TableCell *cell = d->cell(col, row);
      if (!cell)
        continue;
      const Point at{col, row};
      // Items are updated in place: an editor open on another cell stays open.
      QTableWidgetItem *item = t->item(row - 1, col - 1);
      if (!item) {
        item = new QTableWidgetItem();
        t->setItem(row - 1, col - 1, item);
      }
      item->setText(cellText(panel, control, *cell, at));
      item->setData(Qt::DecorationRole,
                    cell->type == VAL_CELL_PICTURE ? QVariant(QPixmap::fromImage(toImage(cell->image))) : QVariant());
      item->setForeground(color(cellInt(panel, control, at, ATTR_TEXT_COLOR, 0)));
      item->setBackground(color(cellInt(panel, control, at, ATTR_TEXT_BGCOLOR, 0xFFFFFF)));
      QFont f = t->font();
      f.setBold(cellInt(panel, control, at, ATTR_TEXT_BOLD, 0) != 0);
      const int size = cellInt(panel, control, at, ATTR_TEXT_POINT_SIZE, 0);
      if (size > 0)
        f.setPixelSize(scaledPixels(panel, size));
      item->setFont(f);
      // Cells: 1 centred and 2 right as well as the flag codes (144 right, 160 centred).
      const int justify = cellInt(panel, control, at, ATTR_CELL_JUSTIFY, 0);
      item->setTextAlignment(justify == 1   ? Qt::AlignHCenter | Qt::AlignVCenter
                             : justify == 2 ? Qt::AlignRight | Qt::AlignVCenter
                                            : justification(justify));
      Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      const bool dimmed = cellInt(panel, control, at, ATTR_CELL_DIMMED, 0) != 0;
      const int mode = cellInt(panel, control, at, ATTR_CELL_MODE, VAL_HOT);
      if (dimmed) {
        flags &= ~Qt::ItemIsEnabled;
        item->setForeground(QColor(0x80, 0x80, 0x80));
      } else if (!tableIndicator && mode != VAL_INDICATOR && cell->type != VAL_CELL_PICTURE &&
                 !cellInt(panel, control, at, ATTR_NO_EDIT_TEXT, 0))
        flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
    }
  if (d->active.x > 0 && d->active.y > 0)
    t->setCurrentCell(d->active.y - 1, d->active.x - 1);
  t->clearSelection();
  if (d->selection.height > 0 && d->selection.width > 0)
    t->setRangeSelected(QTableWidgetSelectionRange(d->selection.top - 1, d->selection.left - 1,
                                                   d->selection.top + d->selection.height - 2,
                                                   d->selection.left + d->selection.width - 2),
                        true);
}

// The tree keeps its items while the model's shape (each item's parent) stays: an item the
// user is pressing, double-clicking or right-clicking is never replaced by a refresh under
// the pointer. Texts, looks, expansion and the active item are brought up to date in place.
void syncTree(int panel, const qxui::Control &c, QTreeWidget *t) {
  const auto *d = c.as<qxui::TreeData>();
  if (!d)
    return;
  const int n = static_cast<int>(d->items.size());
  QList<int> shape;
  shape.reserve(n);
  for (int i = 0; i < n; ++i)
    shape.append(d->parent(i));
  std::vector<QTreeWidgetItem *> made(static_cast<std::size_t>(n), nullptr);
  if (t->property("qxShape").value<QList<int>>() == shape) {
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
      const int i = (*it)->data(0, Qt::UserRole).toInt();
      if (i >= 0 && i < n)
        made[static_cast<std::size_t>(i)] = *it;
    }
  }
  if (std::find(made.begin(), made.end(), nullptr) != made.end()) {
    t->clear();
    for (int i = 0; i < n; ++i) {
      const int parent = shape[i];
      made[static_cast<std::size_t>(i)] = parent >= 0 && parent < i && made[static_cast<std::size_t>(parent)]
                                              ? new QTreeWidgetItem(made[static_cast<std::size_t>(parent)])
                                              : new QTreeWidgetItem(t);
      made[static_cast<std::size_t>(i)]->setData(0, Qt::UserRole, i);
    }
    t->setProperty("qxShape", QVariant::fromValue(shape));
  }
  const int tcs = ctrlInt(panel, c.id, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT);
  for (int i = 0; i < n; ++i) {
    const qxui::TreeItem &ti = d->items[static_cast<std::size_t>(i)];
    QTreeWidgetItem *item = made[static_cast<std::size_t>(i)];
    const QString text = decode(ti.label, tcs);
    if (item->text(0) != text)
      item->setText(0, text);
    item->setForeground(0, color(ti.color));
    QFont f = t->font();
    f.setBold(ti.emphasis);
    if (item->font(0) != f)
      item->setFont(0, f);
    const int image = (!ti.expanded && ti.collapsedImage >= 0) ? ti.collapsedImage : ti.image;
    const qint64 key = image >= 0 && static_cast<std::size_t>(image) < d->images.size() ? image : -1;
    if (item->data(0, Qt::UserRole + 1).toLongLong() != key + 1) { // the picture shown, +1 (0: none yet)
      item->setIcon(0,
                    key >= 0 ? QIcon(QPixmap::fromImage(toImage(d->images[static_cast<std::size_t>(key)]))) : QIcon());
      item->setData(0, Qt::UserRole + 1, key + 1);
    }
  }
  for (int i = 0; i < n; ++i)
    if (made[static_cast<std::size_t>(i)]->isExpanded() != d->items[static_cast<std::size_t>(i)].expanded)
      made[static_cast<std::size_t>(i)]->setExpanded(d->items[static_cast<std::size_t>(i)].expanded);
  if (d->active >= 0 && d->active < n && t->currentItem() != made[static_cast<std::size_t>(d->active)])
    t->setCurrentItem(made[static_cast<std::size_t>(d->active)]);
}

// ---- the kinds' views ---------------------------------------------------------------------------------

class TableView final : public KindView {
public:
  QWidget *make(KindHost &, int panel, const qxui::Control &c, QWidget *parent) const override {
    const int id = c.id;
    auto *t = new QTableWidget(parent);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    QObject::connect(t, &QTableWidget::itemChanged, t, [panel, id](QTableWidgetItem *item) {
      if (syncing())
        return;
      const Point at{item->column() + 1, item->row() + 1};
      int type = VAL_CELL_NUMERIC;
      GetTableCellAttribute(panel, id, at, ATTR_CELL_TYPE, &type);
      if (type == VAL_CELL_STRING) {
        qxui::input::editTableCell(panel, id, at,
                                   encode(item->text(), ctrlInt(panel, id, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT)));
      } else {
        bool ok = false;
        const double v = QLocale::c().toDouble(item->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        int dt = VAL_DOUBLE;
        GetTableCellAttribute(panel, id, at, ATTR_DATA_TYPE, &dt);
        if (ok && (dt == VAL_FLOAT || dt == VAL_DOUBLE))
          qxui::input::editTableCell(panel, id, at, v);
        else if (ok && v == std::floor(v))
          qxui::input::editTableCell(panel, id, at, static_cast<long long>(v));
      }
      resyncCtrl(panel, id); // shows the model's value, also when it refused
    });
    QObject::connect(t, &QTableWidget::currentCellChanged, t, [panel, id](int row, int col, int, int) {
      if (!syncing() && row >= 0 && col >= 0)
        qxui::input::setActiveTableCell(panel, id, Point{col + 1, row + 1});
    });
    // A selection drawn over more than one cell (a single cell is the active cell).
    QObject::connect(t, &QTableWidget::itemSelectionChanged, t, [panel, id, t] {
      const QList<QTableWidgetSelectionRange> ranges = t->selectedRanges();
      if (syncing() || ranges.isEmpty() || (ranges[0].rowCount() == 1 && ranges[0].columnCount() == 1))
        return;
      const QTableWidgetSelectionRange &r = ranges[0];
      qxui::input::selectTableCells(panel, id, Rect{r.topRow() + 1, r.leftColumn() + 1, r.rowCount(), r.columnCount()});
    });
    return t;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    syncTable(panel, c, static_cast<QTableWidget *>(w));
  }
  // An open cell editor's text reaches the model before any other input.
  void commit(KindHost &, int, int, QWidget *w, QWidget *focus) const override { commitItemEditor(w, focus); }
};

class TreeView final : public KindView {
public:
  QWidget *make(KindHost &, int panel, const qxui::Control &c, QWidget *parent) const override {
    const int id = c.id;
    auto *t = new TreeWidget(parent, panel, id);
    QObject::connect(t, &QTreeWidget::itemClicked, t, [panel, id](QTreeWidgetItem *item) {
      if (!syncing())
        qxui::input::treeItemEvent(panel, id, EVENT_LEFT_CLICK, item->data(0, Qt::UserRole).toInt());
    });
    QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [panel, id](QTreeWidgetItem *item) {
      if (!syncing())
        qxui::input::treeItemEvent(panel, id, EVENT_LEFT_DOUBLE_CLICK, item->data(0, Qt::UserRole).toInt());
    });
    auto expand = [panel, id](QTreeWidgetItem *item, bool open) {
      if (!syncing())
        SetTreeItemAttribute(panel, id, item->data(0, Qt::UserRole).toInt(), ATTR_TREE_EXPANDED, open ? 1 : 0);
    };
    QObject::connect(t, &QTreeWidget::itemExpanded, t, [expand](QTreeWidgetItem *i) { expand(i, true); });
    QObject::connect(t, &QTreeWidget::itemCollapsed, t, [expand](QTreeWidgetItem *i) { expand(i, false); });
    return t;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    syncTree(panel, c, static_cast<QTreeWidget *>(w));
  }
  void commit(KindHost &, int, int, QWidget *w, QWidget *focus) const override { commitItemEditor(w, focus); }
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
    w->setCursor(c.height > c.width ? Qt::SplitHCursor : Qt::SplitVCursor);
  }
};

} // namespace

const KindView &tableView() { return theView<TableView>(); }

const KindView &treeView() { return theView<TreeView>(); }

const KindView &canvasView() { return theView<CanvasView>(); }

const KindView &pictureView() { return theView<PictureView>(); }

const KindView &splitterView() { return theView<SplitterView>(); }

} // namespace qxm::ui::qt::detail
