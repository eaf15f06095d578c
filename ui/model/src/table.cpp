// Tables: rows, columns and cells with their attributes, typed cell values, pictures in
// cells, active cell and selection, and the user's edits.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "kinds_internal.h"

namespace qxui {

using namespace detail;
using namespace kinds;

namespace {

// Used by rowHeight and columnWidth when the line's attribute set holds no size.
constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultColumnWidth = 80;

// Codes that belong to a row or column itself; every other code set on a row or column is
// a cell attribute and goes to its cells too.
bool lineOnly(int code) {
  // setLineAttr keeps these codes away from the cells, and SetTableCellAttribute refuses them for
  // a single cell, apart from the label text.
  switch (code) {
  case ATTR_LABEL_TEXT:
  case ATTR_LABEL_FONT:
  case ATTR_LABEL_CHARSET:
  case ATTR_LABEL_JUSTIFY:
  case ATTR_LABEL_COLOR:
  case ATTR_LABEL_BOLD:
  case ATTR_LABEL_POINT_SIZE:
  case ATTR_LABEL_BGCOLOR:
  case ATTR_USE_LABEL_TEXT:
  case ATTR_SIZE_MODE:
  case ATTR_ROW_HEIGHT:
  case ATTR_COLUMN_WIDTH:
  case ATTR_VISIBLE: return true;
  default: return false;
  }
}

// Whole-number types cut the fraction first and then clamp: for a range of 0 to 255, 12.9 gives 12
// and 300.7 gives 255.
double clampToType(double v, int dataType) {
  if (dataType == VAL_DOUBLE || dataType == VAL_STRING)
    return v;
  // A NaN is not greater than 0, so it ends at the type's minimum, as negative infinity does.
  if (!std::isfinite(v))
    return v > 0 ? dataTypeMax(dataType) : dataTypeMin(dataType);
  // Clamped before the cast, since converting a double outside the float range is undefined. The
  // trip through float leaves the precision a float can hold.
  if (dataType == VAL_FLOAT)
    return static_cast<double>(static_cast<float>(std::clamp(v, dataTypeMin(VAL_FLOAT), dataTypeMax(VAL_FLOAT))));
  return std::clamp(std::trunc(v), dataTypeMin(dataType), dataTypeMax(dataType));
}

// Refuses text, fractions, NaN (it differs from itself) and magnitudes above 2147483647, so the
// cast below is defined. On failure *out is left as it was.
int intOf(const Scalar &v, int *out) {
  if (v.kind != Scalar::Kind::Number || std::trunc(v.number) != v.number || std::fabs(v.number) > 2147483647.0)
    return UIEBadValueType;
  *out = static_cast<int>(v.number);
  return 0;
}

// Equal attribute sets are kept once for the whole process.
class Interner {
public:
  // Hands out one shared object for equal content, so callers can compare sets by address. The map
  // holds weak pointers and keeps no set alive by itself.
  SharedAttrs intern(AttrStore &&store) {
    if (store.size() == 0)
      return emptyAttrs();
    std::size_t h = store.hash();
    auto [first, last] = map_.equal_range(h);
    // The step sits inside the loop, because erase already returns the next entry.
    for (auto it = first; it != last;) {
      if (SharedAttrs known = it->second.lock()) {
        // Different sets can have the same hash, so the content decides.
        if (*known == store)
          return known;
        ++it;
      } else {
        it = map_.erase(it);
      }
    }
    auto made = std::make_shared<const AttrStore>(std::move(store));
    map_.emplace(h, made);
    // Clears out expired entries now and then rather than on each call. If 700 of 1024 entries are
    // still alive, the next sweep comes at 1400; with 300 alive it comes at 1024 again.
    if (map_.size() >= sweepAt_) {
      std::erase_if(map_, [](const auto &e) { return e.second.expired(); });
      sweepAt_ = std::max<std::size_t>(1024, map_.size() * 2);
    }
    return made;
  }

private:
  std::unordered_multimap<std::size_t, std::weak_ptr<const AttrStore>> map_;
  std::size_t sweepAt_ = 1024;
};

Interner &interner() {
  static Interner i;
  return i;
}

// Old set -> new set for one change applied to many cells (most share their set).
using EditCache = std::vector<std::pair<SharedAttrs, SharedAttrs>>;

bool sameScalar(const Scalar &a, const Scalar &b) {
  if (a.kind != b.kind)
    return false;
  switch (a.kind) {
  case Scalar::Kind::Number: return a.number == b.number;
  case Scalar::Kind::Text: return a.text == b.text;
  default: return a.pointer == b.pointer;
  }
}

// The last changes made: builders dress cell after cell the same way.
struct Transition {
  // Strong references on purpose: while a slot holds a set, its address can't be reused by another
  // set, so comparing addresses in withAttr stays valid.
  SharedAttrs from, to;
  int code = 0;
  Scalar value;
};
std::array<Transition, 64> &recentTransitions() {
  // Never destroyed: its sets hold pooled texts, and the text pool may go first at exit.
  static auto *t = new std::array<Transition, 64>;
  return *t;
}

// Returns base itself when the value is already there; callers detect a change by comparing
// addresses. The cheap answers are tried first, and a new set is copied, hashed and interned only
// when they fail.
SharedAttrs withAttr(const SharedAttrs &base, int code, const Scalar &v, EditCache *cache) {
  Scalar current;
  if (base->get(code, &current) && sameScalar(current, v))
    return base;
  // The cache records neither code nor value, so one cache must serve a single change. If 1000
  // cells share a set, the first makes the new one and the other 999 find it here.
  if (cache)
    for (const auto &[from, to] : *cache)
      if (from == base)
        return to;
  auto &recent = recentTransitions();
  for (const Transition &t : recent)
    if (t.from == base && t.code == code && sameScalar(t.value, v))
      return t.to;
  // Other cells may share base, so the change goes into a copy.
  AttrStore copy = *base;
  copy.set(code, v);
  SharedAttrs made = interner().intern(std::move(copy));
  if (cache)
    cache->emplace_back(base, made);
  static std::size_t next = 0;
  // The slots are filled in turn: the 65th entry replaces the first.
  recent[next++ % recent.size()] = Transition{base, made, code, v};
  return made;
}

// Checks a value for a cell attribute: the cell type and data type are ints in range.
int checkCellScalar(int code, const Scalar &v) {
  // Other codes pass unchecked here. For these two, 1.5 or a text is a bad type, and a whole
  // number outside 0 to hi is out of range.
  if (code != ATTR_CELL_TYPE && code != ATTR_DATA_TYPE)
    return 0;
  int iv = 0;
  if (int rc = intOf(v, &iv); rc < 0)
    return rc;
  int hi = code == ATTR_CELL_TYPE ? VAL_CELL_PICTURE : VAL_NUM_DATA_TYPES - 1;
  return iv < 0 || iv > hi ? UIEValueOutOfRange : 0;
}

// One cell attribute.
int setCellScalar(TableCell &cell, int code, const Scalar &v, EditCache *cache = nullptr) {
  // Checked before any write, so a refused value leaves the cell as it was.
  if (int rc = checkCellScalar(code, v); rc < 0)
    return rc;
  int iv = static_cast<int>(v.number);
  // Cell type and data type live in fields of the cell and not in its attribute set, so cells of
  // different types can still share one set.
  switch (code) {
  case ATTR_CELL_TYPE: cell.type = static_cast<std::uint8_t>(iv); return 0;
  case ATTR_DATA_TYPE:
    cell.dataType = static_cast<std::uint8_t>(iv);
    // The number must fit the new type: 3.7 becomes 3 in a whole-number type, and going back to
    // double does not restore the fraction.
    cell.number = clampToType(cell.number, iv);
    return 0;
  default: cell.attrs = withAttr(cell.attrs, code, v, cache); return 0;
  }
}

int readCellAttr(const Control &table, const TableCell &cell, int code, const OutValue &out) {
  switch (code) {
  case ATTR_CELL_TYPE: return writeNumber(out, cell.type);
  case ATTR_DATA_TYPE: return writeNumber(out, cell.dataType);
  default: break;
  }
  Scalar v;
  // The cell comes first, then the table. The row and column are not asked, because their cell
  // attributes were already given to the cells.
  if (cell.attrs->get(code, &v))
    return writeScalar(out, v);
  return readStored(table.attrs, code, out);
}

// A new cell of a new row (column) with the cell attributes of its column (row).
TableCell newCell(const Control &table, const TableLine &line, int cellType) {
  TableCell cell;
  // A numeric cell can't hold strings, so in a table of string type it starts as double.
  cell.dataType = table.dataType == VAL_STRING ? static_cast<std::uint8_t>(VAL_DOUBLE) : table.dataType;
  AttrStore attrs;
  // cellCodes names the attributes meant for cells, so a line's label or size is not passed on.
  for (std::uint16_t code : line.cellCodes) {
    Scalar v;
    if (!line.attrs->get(code, &v))
      continue;
    if (code == ATTR_CELL_TYPE || code == ATTR_DATA_TYPE)
      setCellScalar(cell, code, v);
    else
      attrs.set(code, v);
  }
  // The attributes are gathered first and interned once, which avoids a shared set for each step
  // in between.
  cell.attrs = interner().intern(std::move(attrs));
  // Comes after the loop so that an explicit cell type wins over the one from the line.
  // VAL_CELL_DEFAULT leaves the line's type in place.
  if (cellType >= VAL_CELL_NUMERIC)
    cell.type = static_cast<std::uint8_t>(cellType);
  return cell;
}

// The default of a cell's value: 1589 / 1590 of the cell, else of the table.
void defaultCell(const Control &table, TableCell &cell) {
  Scalar v;
  // The cell's own default is taken first, then the table's, then 0 or an empty text. Picture
  // cells are left as they are.
  if (cell.type == VAL_CELL_NUMERIC) {
    double d = 0;
    if (cell.attrs->get(ATTR_CTRL_VAL_DEFAULT_NUMERIC, &v) || table.attrs.get(ATTR_CTRL_VAL_DEFAULT_NUMERIC, &v))
      d = v.number;
    cell.number = clampToType(d, cell.dataType);
  } else if (cell.type == VAL_CELL_STRING) {
    cell.text = cell.attrs->get(ATTR_DFLT_STRING_CELL_VALUE, &v) || table.attrs.get(ATTR_DFLT_STRING_CELL_VALUE, &v)
                    ? v.text
                    : std::string();
  }
}

int tableExtent(const Control &c, const TableData &t) {
  // With labels 40 wide and three columns of 80 the sum is 280. Scrolled by 30 it is 250, and in a
  // control 200 wide the result is 200.
  int x = c.attrs.getInt(ATTR_ROW_LABELS_WIDTH, 0);
  for (int col = 1; col <= t.numColumns(); ++col)
    x += t.columnWidth(col);
  x -= c.attrs.getInt(ATTR_HSCROLL_OFFSET, 0);
  return std::clamp(x, 0, std::max(0, c.width));
}

// x is the column and y the row, both counted from 1, so the point (0, 0) can stand for no cell.
bool inTable(const TableData &t, Point cell) {
  return cell.x >= 1 && cell.y >= 1 && cell.x <= t.numColumns() && cell.y <= t.numRows();
}

// Connects tables to the general control calls. A table has no single value, so the value calls
// are refused; cells are reached through cellFor.
class TableOps final : public KindOps {
public:
  void create(Panel &, Control &c) override { c.data = std::make_unique<TableData>(); }
  int getAttribute(const Panel &, const Control &c, int attribute, const OutValue &out) override {
    auto *t = c.as<TableData>();
    if (!t)
      return kNotHandled;
    switch (attribute) {
    case ATTR_TABLE_EXTENT: return writeNumber(out, tableExtent(c, *t));
    case ATTR_NUM_TABLE_ROWS: return writeNumber(out, t->numRows());
    case ATTR_NUM_TABLE_COLUMNS: return writeNumber(out, t->numColumns());
    default: return kNotHandled;
    }
  }
  int setAttribute(Panel &, Control &, int attribute, const AttrValue &) override {
    // All three follow from the rows, columns and widths, so they can be read but not set.
    if (attribute == ATTR_TABLE_EXTENT || attribute == ATTR_NUM_TABLE_ROWS || attribute == ATTR_NUM_TABLE_COLUMNS)
      return UIEInvalidAttribute;
    return kNotHandled;
  }
  int setValue(Panel &, Control &, const AttrValue &) override { return UIEOperationNotApplicable; }
  int getValue(const Panel &, const Control &, const OutValue &) override { return UIEOperationNotApplicable; }
  int defaultCtrl(Panel &, Control &c) override {
    if (auto *t = c.as<TableData>())
      for (TableCell &cell : t->cells)
        defaultCell(c, cell);
    return 0;
  }
};

TableOps gOps;
const bool gRegistered = (registerKind(CtrlKind::Table, &gOps), true);

// Inserts count lines at index (1-based, -1 appends) of rows (or columns).
int insertLines(int panel, int control, int index, int count, int cellType, bool rows) {
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  auto &lines = rows ? d->rows : d->columns;
  int n = static_cast<int>(lines.size());
  if (index == -1)
    index = n + 1;
  // Keeps rows, and likewise columns, to 1000000. The limit is compared as 1000000 - n because n +
  // count could overflow. A negative count is a value error, the other cases an index error.
  if (index < 1 || index > n + 1 || count < 0 || count > 1000000 - n)
    return count < 0 ? UIEValueOutOfRange : UIEIndexOutOfRange;
  if (cellType < VAL_CELL_DEFAULT || cellType > VAL_CELL_PICTURE)
    return UIEValueOutOfRange;
  // The old sizes are needed below to find cells in the old layout.
  int nr = d->numRows(), nc = d->numColumns();
  // A new row's cells take their column's cell attributes, a new column's their row's:
  // one template cell per existing column (row).
  std::vector<TableCell> templates;
  // Each template is built once and copied, so the new cells share its attribute set instead of
  // repeating the lookup.
  for (const TableLine &other : rows ? d->columns : d->rows) {
    templates.push_back(newCell(*c, other, cellType));
    defaultCell(*c, templates.back());
  }
  auto fresh = [&](int r, int col) { return templates[static_cast<std::size_t>(rows ? col - 1 : r - 1)]; };
  // Cells are stored row by row, so new last rows go at the end and no existing cell moves.
  if (rows && index == nr + 1) {
    // Appending rows (the common case when a table is rebuilt) leaves the cells in place.
    d->cells.reserve(static_cast<std::size_t>(nr + count) * static_cast<std::size_t>(nc));
    for (int r = nr + 1; r <= nr + count; ++r)
      for (int col = 1; col <= nc; ++col)
        d->cells.push_back(fresh(r, col));
  } else {
    // Other inserts rebuild the cells, since a new column changes the length of each row.
    // Inserting column 2 into 3 columns moves the cell at row 2, column 2 from place 4 to row 2,
    // column 3, place 6.
    int newRows = rows ? nr + count : nr, newCols = rows ? nc : nc + count;
    std::vector<TableCell> cells;
    cells.reserve(static_cast<std::size_t>(newRows) * static_cast<std::size_t>(newCols));
    for (int r = 1; r <= newRows; ++r)
      for (int col = 1; col <= newCols; ++col) {
        bool isNew = rows ? (r >= index && r < index + count) : (col >= index && col < index + count);
        if (isNew) {
          cells.push_back(fresh(r, col));
          continue;
        }
        // Lines behind the inserted block came from count places earlier; those before it keep
        // their number.
        int orow = rows && r >= index + count ? r - count : r;
        int ocol = !rows && col >= index + count ? col - count : col;
        cells.push_back(std::move(d->cells[static_cast<std::size_t>((orow - 1) * nc + (ocol - 1))]));
      }
    d->cells = std::move(cells);
  }
  lines.insert(lines.begin() + (index - 1), static_cast<std::size_t>(count), TableLine{});
  // An active cell needs both a row and a column. Rows added to a table without columns leave it
  // at (0, 0).
  if (d->active.x == 0 && d->numRows() > 0 && d->numColumns() > 0)
    d->active = Point{1, 1};
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int deleteLines(int panel, int control, int index, int count, bool rows) {
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  auto &lines = rows ? d->rows : d->columns;
  int n = static_cast<int>(lines.size());
  if (index < 1 || index > n)
    return UIEIndexOutOfRange;
  // A negative count, or one that runs past the end, deletes the rest: with 5 lines, index 4 and
  // count 10, two lines go.
  if (count < 0 || index + count - 1 > n)
    count = n - index + 1;
  int nr = d->numRows(), nc = d->numColumns();
  // Going row by row keeps the remaining cells in storage order, whichever direction is deleted.
  std::vector<TableCell> cells;
  for (int r = 1; r <= nr; ++r)
    for (int col = 1; col <= nc; ++col) {
      int k = rows ? r : col;
      if (k >= index && k < index + count)
        continue;
      cells.push_back(std::move(d->cells[static_cast<std::size_t>((r - 1) * nc + (col - 1))]));
    }
  d->cells = std::move(cells);
  lines.erase(lines.begin() + (index - 1), lines.begin() + (index - 1 + count));
  // Comes after both the cells and the lines have shrunk, so the counts are the new ones.
  if (d->numRows() == 0 || d->numColumns() == 0) {
    d->active = Point{0, 0};
  } else {
    // Keeps the active cell inside the table: with row 5 of 5 active, deleting rows 4 and 5 makes
    // row 3 active.
    d->active.x = std::clamp(d->active.x, 1, d->numColumns());
    d->active.y = std::clamp(d->active.y, 1, d->numRows());
  }
  // The old rectangle might reach past the new edge, so the selection is cleared.
  d->selection = Rect{0, 0, 0, 0};
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int setLineAttr(int panel, int control, int index, int attribute, const AttrValue &value, bool rows) {
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  auto &lines = rows ? d->rows : d->columns;
  if (index < 1 || static_cast<std::size_t>(index) > lines.size())
    return UIEIndexOutOfRange;
  if ((rows && attribute == ATTR_COLUMN_WIDTH) || (!rows && attribute == ATTR_ROW_HEIGHT))
    return UIEInvalidAttribute;
  int rc = checkAttrValue(attribute, value);
  if (rc < 0)
    return rc;
  if (value.kind() != AttrValue::Kind::Int && value.kind() != AttrValue::Kind::Double &&
      value.kind() != AttrValue::Kind::Text)
    return UIEBadValueType;
  // Text is refused here with the same error as a negative size. A size of 0 is allowed.
  if ((attribute == ATTR_ROW_HEIGHT || attribute == ATTR_COLUMN_WIDTH) &&
      (!value.isNumber() || (value.kind() == AttrValue::Kind::Int ? value.asInt() : value.asDouble()) < 0))
    return UIEValueOutOfRange;
  Scalar v = Scalar::fromArg(value);
  TableLine &line = lines[static_cast<std::size_t>(index - 1)];
  // A look the line and its cells hold already changes nothing the views show.
  bool changed = false;
  // A cell attribute is written to the existing cells and also kept on the line, from where
  // newCell gives it to cells inserted later.
  if (!lineOnly(attribute)) {
    // Check the value once, then give it to every cell of the line.
    if ((rc = checkCellScalar(attribute, v)) < 0)
      return rc;
    int nc = d->numColumns();
    // Lives for this one call, so it sees a single code and value, as withAttr needs.
    EditCache cache;
    const auto give = [&](TableCell &cell) {
      const std::uint8_t type = cell.type, dataType = cell.dataType;
      const double number = cell.number;
      const AttrStore *attrs = cell.attrs.get(); // a changed set is made while this one lives
      // The result can be ignored: the same check passed above, before the first cell was touched.
      setCellScalar(cell, attribute, v, &cache);
      // A new data type can alter the number as well. The bits are compared because a NaN would
      // look changed under a plain comparison.
      changed = changed || cell.type != type || cell.dataType != dataType || cell.attrs.get() != attrs ||
                std::memcmp(&cell.number, &number, sizeof number) != 0;
    };
    if (rows) {
      for (int col = 1; col <= nc; ++col)
        give(d->cells[static_cast<std::size_t>((index - 1) * nc + (col - 1))]);
    } else {
      for (int r = 1; r <= d->numRows(); ++r)
        give(d->cells[static_cast<std::size_t>((r - 1) * nc + (index - 1))]);
    }
    // Each code is listed once. A newly listed code counts as a change even if the cells already
    // held the value.
    if (std::find(line.cellCodes.begin(), line.cellCodes.end(), attribute) == line.cellCodes.end()) {
      line.cellCodes.push_back(static_cast<std::uint16_t>(attribute));
      changed = true;
    }
  }
  const AttrStore *held = line.attrs.get();
  line.attrs = withAttr(line.attrs, attribute, v, nullptr);
  if (changed || line.attrs.get() != held)
    noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int getLineAttr(int panel, int control, int index, int attribute, const OutValue &out, bool rows) {
  if (!out.target())
    return UIENullPointer;
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  auto &lines = rows ? d->rows : d->columns;
  if (index < 1 || static_cast<std::size_t>(index) > lines.size())
    return UIEIndexOutOfRange;
  // Read through rowHeight, so a row without its own height reports the default. Attributes read
  // further down come from the line's own set, without falling back to the table.
  if (attribute == ATTR_ROW_HEIGHT && rows)
    return writeNumber(out, d->rowHeight(index));
  if (attribute == ATTR_COLUMN_WIDTH && !rows)
    return writeNumber(out, d->columnWidth(index));
  return readStored(*lines[static_cast<std::size_t>(index - 1)].attrs, attribute, out);
}

// The cell for a facade call, or nullptr with *err.
TableCell *cellFor(int panel, int control, Point at, Control **table, int *err, Panel **owner = nullptr) {
  // As lookup<TableData> finds the table, with the handles worked out in place: pages write
  // their tables cell by cell on every tick.
  Panel *p = nullptr;
  if (int e = liveControl(panel, control, &p, table)) {
    *err = e;
    return nullptr;
  }
  if (owner)
    *owner = p;
  Control &c = **table;
  if (c.kind != CtrlKind::Table) {
    *err = UIEOperationNotApplicable;
    return nullptr;
  }
  // A table without data yet gets an empty one, so the call ends with an index error below.
  if (!c.data)
    c.data = std::make_unique<TableData>();
  // The kind data's tag tells the class (TableData is final), and the cell is worked out as
  // TableData::cell does it.
  TableData *d = c.as<TableData>();
  if (!d) {
    *err = UIEOperationNotApplicable;
    return nullptr;
  }
  // The lower bounds are tested before the casts, since a negative number would turn into a huge
  // unsigned one.
  const std::size_t columns = d->columns.size();
  if (at.x < 1 || at.y < 1 || static_cast<std::size_t>(at.x) > columns ||
      static_cast<std::size_t>(at.y) > d->rows.size()) {
    *err = UIEIndexOutOfRange;
    return nullptr;
  }
  // With 4 columns, column 3 of row 2 is at 1 * 4 + 2 = 6. The pointer is good until rows or
  // columns are inserted or deleted.
  return &d->cells[static_cast<std::size_t>(at.y - 1) * columns + static_cast<std::size_t>(at.x - 1)];
}

int setCellValue(int panel, int control, Point at, const AttrValue &value) {
  Control *c = nullptr;
  Panel *p = nullptr;
  int err = 0;
  TableCell *cell = cellFor(panel, control, at, &c, &err, &p);
  if (!cell)
    return err;
  // A cell that already holds the value is left alone: pages write every row on each tick,
  // and the views hear only of cells that changed.
  switch (cell->type) {
  case VAL_CELL_STRING:
    if (value.kind() != AttrValue::Kind::Text)
      return UIEDataTypeMismatch;
    if (cell->text == value.asText())
      return 0;
    cell->text = value.asText();
    break;
  case VAL_CELL_PICTURE: {
    int id = 0;
    if (intArg(value, &id) < 0)
      return UIEBadValueType;
    // err is still 0 at this point, because cellFor writes it only when it fails.
    ImageRef img = imageArg(id, &err);
    if (err < 0)
      return err;
    if (img == cell->image) // the picture it shows (images never change)
      return 0;
    cell->image = std::move(img); // the cell's own copy
    break;
  }
  default: {
    double v;
    int rc = numberForDataType(cell->dataType, value, &v);
    if (rc < 0)
      return rc;
    // Bit for bit: -0.0 and 0.0 show differently, and a NaN is written again.
    if (std::memcmp(&cell->number, &v, sizeof v) == 0)
      return 0;
    cell->number = v;
    break;
  }
  }
  // Reached only when the cell took a new value; the cases above return early otherwise.
  noteValueChange(*p, *c);
  return 0;
}

} // namespace

// Takes the column before the row and returns nullptr outside the table, so callers can probe
// without a check of their own.
TableCell *TableData::cell(int column, int row) {
  if (column < 1 || row < 1 || column > numColumns() || row > numRows())
    return nullptr;
  return &cells[static_cast<std::size_t>((row - 1) * numColumns() + (column - 1))];
}

const TableCell *TableData::cell(int column, int row) const { return const_cast<TableData *>(this)->cell(column, row); }

// The row must lie between 1 and the number of rows; nothing is checked here, and columnWidth has
// the same rule.
int TableData::rowHeight(int row) const {
  return rows[static_cast<std::size_t>(row - 1)].attrs->getInt(ATTR_ROW_HEIGHT, kDefaultRowHeight);
}

int TableData::columnWidth(int column) const {
  return columns[static_cast<std::size_t>(column - 1)].attrs->getInt(ATTR_COLUMN_WIDTH, kDefaultColumnWidth);
}

// Shared attribute sets are not counted: they are held once for many cells.
std::size_t TableData::bytes() const {
  std::size_t n = cells.capacity() * sizeof(TableCell) + (rows.capacity() + columns.capacity()) * sizeof(TableLine);
  // Assumes that texts with a capacity up to 15 sit inside the string object, which the cell size
  // already covers. A capacity of 40 adds 41, with the end character.
  for (const TableCell &cell : cells)
    n += cell.text.capacity() > 15 ? cell.text.capacity() + 1 : 0;
  for (const auto *lines : {&rows, &columns})
    for (const TableLine &l : *lines)
      n += l.cellCodes.capacity() * 2;
  return n;
}

// One empty set serves all users, so two empty sets also have the same address.
const SharedAttrs &emptyAttrs() {
  static const SharedAttrs empty = std::make_shared<const AttrStore>();
  return empty;
}

namespace kinds {

// The slots hold strong references. Emptying them lets go of sets that no cell or line uses any
// more.
void resetTables() { recentTransitions().fill(Transition{}); }

} // namespace kinds

namespace input {

int setActiveTableCell(int panel, int table, Point cell) {
  int rc = reachable(panel, table, false);
  if (rc < 0)
    return rc;
  if ((rc = SetActiveTableCell(panel, table, cell)) < 0)
    return rc;
  // Sent after the cell is active, as row and then column. It is sent even if the cell was active
  // before.
  return finishInput(dispatchCtrlEvent(panel, table, EVENT_ACTIVE_CELL_CHANGE, cell.y, cell.x));
}

int selectTableCells(int panel, int table, Rect selection) {
  int rc = reachable(panel, table, false);
  if (rc < 0)
    return rc;
  if ((rc = SetTableSelection(panel, table, selection)) < 0)
    return rc;
  return finishInput(dispatchCtrlEvent(panel, table, EVENT_TABLE_SELECTION, selection.top, selection.left));
}

int editTableCell(int panel, int table, Point at, AttrValue value) {
  // setCellValue compares bits, so a typed -0 would otherwise replace a 0 and show differently.
  if (value.kind() == AttrValue::Kind::Double && value.asDouble() == 0)
    value = 0.0; // a typed -0 is 0
  int rc = reachable(panel, table, true);
  if (rc < 0)
    return rc;
  Control *c = nullptr;
  int err = 0;
  TableCell *cell = cellFor(panel, table, at, &c, &err);
  if (!cell)
    return err;
  Scalar v;
  const AttrStore &a = *cell->attrs;
  // Dimming and mode come from the cell, then the table, then the default. The no-edit flag is
  // read from the cell alone.
  if (cell->type == VAL_CELL_PICTURE || a.getInt(ATTR_CELL_DIMMED, c->attrs.getInt(ATTR_CELL_DIMMED, 0)) ||
      a.getInt(ATTR_CELL_MODE, c->attrs.getInt(ATTR_CELL_MODE, VAL_HOT)) == VAL_INDICATOR ||
      a.getInt(ATTR_NO_EDIT_TEXT, 0))
    return UIEControlNotOperable;
  if ((rc = setCellValue(panel, table, at, value)) < 0)
    return rc;
  // Also runs when the typed value equals the old one, since setCellValue reports success in both
  // cases.
  return finishInput(userChanged(panel, table, at.y, at.x));
}

} // namespace input
} // namespace qxui

using namespace qxui;
using namespace qxui::kinds;

int InsertTableRows(int panel, int control, int index, int count, int cellType) {
  return insertLines(panel, control, index, count, cellType, true);
}
int InsertTableColumns(int panel, int control, int index, int count, int cellType) {
  return insertLines(panel, control, index, count, cellType, false);
}
int DeleteTableRows(int panel, int control, int index, int count) {
  return deleteLines(panel, control, index, count, true);
}
int DeleteTableColumns(int panel, int control, int index, int count) {
  return deleteLines(panel, control, index, count, false);
}

int GetNumTableRows(int panel, int control, int *count) {
  if (!count)
    return UIENullPointer;
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  *count = d->numRows();
  return 0;
}

int GetNumTableColumns(int panel, int control, int *count) {
  if (!count)
    return UIENullPointer;
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  *count = d->numColumns();
  return 0;
}

int SetTableRowAttribute(int panel, int control, int row, int attribute, AttrValue value) {
  return setLineAttr(panel, control, row, attribute, value, true);
}
int GetTableRowAttribute(int panel, int control, int row, int attribute, OutValue value) {
  return getLineAttr(panel, control, row, attribute, value, true);
}
int SetTableColumnAttribute(int panel, int control, int column, int attribute, AttrValue value) {
  return setLineAttr(panel, control, column, attribute, value, false);
}
int GetTableColumnAttribute(int panel, int control, int column, int attribute, OutValue value) {
  return getLineAttr(panel, control, column, attribute, value, false);
}

int SetTableCellAttribute(int panel, int control, Point at, int attribute, AttrValue value) {
  Control *c = nullptr;
  int err = 0;
  TableCell *cell = cellFor(panel, control, at, &c, &err);
  if (!cell)
    return err;
  // The label text is the one line code a cell may hold too; it goes into the cell's set like
  // other attributes.
  if (lineOnly(attribute) && attribute != ATTR_LABEL_TEXT)
    return UIEInvalidAttribute;
  int rc = checkAttrValue(attribute, value);
  if (rc < 0)
    return rc;
  if (!value.isNumber() && value.kind() != AttrValue::Kind::Text)
    return UIEBadValueType;
  // setCellScalar writes in place, so the old state is saved to tell afterwards whether anything
  // changed.
  const std::uint8_t type = cell->type, dataType = cell->dataType;
  const double number = cell->number;
  const AttrStore *attrs = cell->attrs.get(); // a changed set is made while this one lives
  if ((rc = setCellScalar(*cell, attribute, Scalar::fromArg(value))) < 0)
    return rc;
  // An attribute set to the value it had changes nothing the views show.
  if (cell->type != type || cell->dataType != dataType || cell->attrs.get() != attrs ||
      std::memcmp(&cell->number, &number, sizeof number) != 0)
    noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int GetTableCellAttribute(int panel, int control, Point at, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  Control *c = nullptr;
  int err = 0;
  TableCell *cell = cellFor(panel, control, at, &c, &err);
  if (!cell)
    return err;
  return readCellAttr(*c, *cell, attribute, value);
}

int SetTableCellVal(int panel, int control, Point at, AttrValue value) {
  return setCellValue(panel, control, at, value);
}

int GetTableCellVal(int panel, int control, Point at, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  Control *c = nullptr;
  int err = 0;
  TableCell *cell = cellFor(panel, control, at, &c, &err);
  if (!cell)
    return err;
  // A picture cell has no value to read. Types other than string and picture give their number.
  switch (cell->type) {
  case VAL_CELL_STRING: return writeText(value, cell->text);
  case VAL_CELL_PICTURE: return UIEOperationNotApplicable;
  default: return writeNumber(value, cell->number);
  }
}

int SetActiveTableCell(int panel, int control, Point at) {
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  if (!inTable(*d, at))
    return UIEIndexOutOfRange;
  // Sends no event; the user's route, input::setActiveTableCell, adds it.
  d->active = at;
  noteChange(Change::What::CtrlValue, panel, control);
  return 0;
}

int GetActiveTableCell(int panel, int control, Point *at) {
  if (!at)
    return UIENullPointer;
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  *at = d->active;
  return 0;
}

int SetTableSelection(int panel, int control, Rect sel) {
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  bool none = sel.top == 0 && sel.left == 0 && sel.height == 0 && sel.width == 0;
  // A rectangle of four zeros clears the selection and skips the range checks.
  if (!none) {
    // -1 means up to the last row: with 10 rows and top 4 the height becomes 7. The worked-out
    // size is stored, so GetTableSelection returns 7 and not -1.
    if (sel.height == -1)
      sel.height = d->numRows() - sel.top + 1;
    if (sel.width == -1)
      sel.width = d->numColumns() - sel.left + 1;
    // Testing the first and last cell is enough, since the cells between them lie within the same
    // bounds.
    if (sel.height < 1 || sel.width < 1 || !inTable(*d, Point{sel.left, sel.top}) ||
        !inTable(*d, Point{sel.left + sel.width - 1, sel.top + sel.height - 1}))
      return UIEIndexOutOfRange;
  }
  d->selection = sel;
  noteChange(Change::What::CtrlValue, panel, control);
  return 0;
}

int GetTableSelection(int panel, int control, Rect *sel) {
  if (!sel)
    return UIENullPointer;
  QX_KIND(TableData, CtrlKind::Table, panel, control)
  *sel = d->selection;
  return 0;
}
