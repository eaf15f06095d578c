// Tables: cells, headers, the active cell and selections; a cell's edit goes to the model.
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/kinddata.h"

namespace qxm::ui::qt::detail {

namespace {

// ---- tables -------------------------------------------------------------------------------------------------

// The decimals a numeric cell shows (none for whole numbers).
int cellDecimals(int panel, int control, const qxui::TableCell &cell, Point at) {
  int precision = 2;
  GetTableCellAttribute(panel, control, at, ATTR_PRECISION, &precision);
  return isIntegerType(cell.dataType) ? 0 : precision;
}

QString cellText(int panel, int control, const qxui::TableCell &cell, Point at) {
  if (cell.type == VAL_CELL_STRING) {
    // A line ends at CR LF, LF or a lone CR, as in a text message (programs join a cell's
    // lines with a CR).
    QString text = decode(cell.text, ctrlInt(panel, control, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }
  if (cell.type == VAL_CELL_PICTURE)
    return {};
  return shownNumber(cell.number, cellDecimals(panel, control, cell, at));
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

// A cell's editor, told apart: while it is open a refresh leaves its cell alone, except while
// the editor hands its text over (then the cell shows what the model took).
class CellDelegate final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool editing(int row, int column) const {
    return open_.isValid() && !committing_ && open_.row() == row && open_.column() == column;
  }
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    open_ = index;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  void destroyEditor(QWidget *editor, const QModelIndex &index) const override {
    if (index == open_)
      open_ = QPersistentModelIndex();
    QStyledItemDelegate::destroyEditor(editor, index);
  }
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
    committing_ = true;
    QStyledItemDelegate::setModelData(editor, model, index);
    committing_ = false;
  }

private:
  mutable QPersistentModelIndex open_;
  mutable bool committing_ = false;
};

// The table widget. The key that opens a cell's editor (a typed character over a cell that
// was only clicked once) is the editor's first character: it goes no further, where it would
// reach the panel as panel input and make the view take the editor's text of one key.
class Table final : public QTableWidget {
public:
  explicit Table(QWidget *parent) : QTableWidget(parent), cells_(new CellDelegate(this)) { setItemDelegate(cells_); }
  bool editing(int row, int column) const { return cells_->editing(row, column); }
  // The editor's text taken as leaving the cell takes it, and the editor closed.
  void leaveEditor(QWidget *focus) {
    if (state() != EditingState)
      return;
    commitItemEditor(this, focus);
    if (focus && viewport()->isAncestorOf(focus) && state() == EditingState)
      closeEditor(focus, QAbstractItemDelegate::NoHint);
  }

protected:
  void keyPressEvent(QKeyEvent *event) override {
    const bool was = state() == EditingState;
    QTableWidget::keyPressEvent(event);

    if (!was && state() == EditingState)
      event->accept();
  }

private:
  CellDelegate *cells_;
};

void syncTable(int panel, const qxui::Control &c, Table *t) {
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
      // Items are updated in place: an editor open on another cell stays open, and the cell
      // whose editor is open is left alone, so that what the user types there stays.
      QTableWidgetItem *item = t->item(row - 1, col - 1);
      if (!item) {
        item = new QTableWidgetItem();
        t->setItem(row - 1, col - 1, item);
      }
      if (t->editing(row - 1, col - 1))
        continue;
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
      // Editable as the model takes an edit (qxui::input::editTableCell): a cell mode never set
      // on the cell or its table is hot.
      Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      const qxui::AttrStore &a = *cell->attrs;
      const bool dimmed = a.getInt(ATTR_CELL_DIMMED, c.attrs.getInt(ATTR_CELL_DIMMED, 0)) != 0;
      const int mode = a.getInt(ATTR_CELL_MODE, c.attrs.getInt(ATTR_CELL_MODE, VAL_HOT));
      if (dimmed) {
        flags &= ~Qt::ItemIsEnabled;
        item->setForeground(QColor(0x80, 0x80, 0x80));
      } else if (!tableIndicator && mode != VAL_INDICATOR && cell->type != VAL_CELL_PICTURE &&
                 !a.getInt(ATTR_NO_EDIT_TEXT, 0))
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

class TableView final : public KindView {
public:
  QWidget *make(KindHost &, int panel, const qxui::Control &c, QWidget *parent) const override {
    const int id = c.id;
    auto *t = new Table(parent);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    QObject::connect(t, &QTableWidget::itemChanged, t, [panel, id](QTableWidgetItem *item) {
      if (syncing())
        return;
      const Point at{item->column() + 1, item->row() + 1};
      const qxui::Control *c = qxui::findControl(panel, id, nullptr);
      const auto *d = c ? c->as<qxui::TableData>() : nullptr;
      const qxui::TableCell *cell = d ? d->cell(at.x, at.y) : nullptr;
      if (!cell)
        return;
      if (cell->type == VAL_CELL_STRING) {
        // A cell holds one line: a pasted tab or line break does not reach the text.
        qxui::input::editTableCell(
            panel, id, at, encode(oneLine(item->text()), ctrlInt(panel, id, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT)));
      } else if (cell->type == VAL_CELL_NUMERIC) {
        // As a number field takes it; a text the cell cannot take leaves its value as it was.
        const bool whole = isIntegerType(cell->dataType);
        double min = qxui::dataTypeMin(cell->dataType), max = qxui::dataTypeMax(cell->dataType);
        if (cell->attrs->has(ATTR_MIN_VALUE) || c->attrs.has(ATTR_MIN_VALUE))
          GetTableCellAttribute(panel, id, at, ATTR_MIN_VALUE, &min);
        if (cell->attrs->has(ATTR_MAX_VALUE) || c->attrs.has(ATTR_MAX_VALUE))
          GetTableCellAttribute(panel, id, at, ATTR_MAX_VALUE, &max);
        double v = 0;
        if (takeTyped(item->text(), whole, cellDecimals(panel, id, *cell, at), min, max, &v)) {
          if (whole)
            qxui::input::editTableCell(panel, id, at, static_cast<long long>(v));
          else
            qxui::input::editTableCell(panel, id, at, v);
        }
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
    syncTable(panel, c, static_cast<Table *>(w));
  }
  // An open cell editor's text reaches the model before any other input, as leaving the cell
  // would hand it over.
  void commit(KindHost &, int, int, QWidget *w, QWidget *focus) const override {
    static_cast<Table *>(w)->leaveEditor(focus);
  }
};

} // namespace

const KindView &tableView() { return theView<TableView>(); }

} // namespace qxm::ui::qt::detail
