// Tables: cells, headers, the active cell and selections; a cell's edit goes to the model.
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/kinddata.h"

namespace qxm::ui::qt::detail {

namespace {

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

} // namespace

const KindView &tableView() { return theView<TableView>(); }

} // namespace qxm::ui::qt::detail
