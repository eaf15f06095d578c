// The heavier UI kinds under load: the 60 x 3 free-values table dressed cell by cell the
// way its builder does it, a 1,000-row table filled and refreshed, and 10,000 points
// plotted. Counters: heap bytes in use (malloc statistics) after the build.
#include <malloc.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "qxm/ui/model.h"
#include "qxm/ui/ui.h"

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

constexpr int kLineCodes[] = {1599, 680,  682,  683,  684,  685,  686,  687,  690,  710,  730,  731,  733,
                              734,  735,  738,  739,  737,  760,  791,  795,  880,  1292, 1580, 1581, 1582,
                              1583, 1585, 1587, 1588, 1589, 1590, 1592, 1594, 1598, 1584, 1586};
constexpr int kCellCodes[] = {1599, 680,  682,  683,  684,  685,  686,  687,  689,  690,  710,  730,  731,  733,
                              734,  735,  738,  739,  737,  760,  791,  795,  840,  880,  1292, 1580, 1581, 1582,
                              1583, 1585, 1587, 1588, 1589, 1590, 1592, 1594, 1595, 1596, 1597, 1598, 1584, 1586};

// The value a builder passes for a code (type by code, as the table settings do).
qxui::AttrValue valueFor(int code, int column) {
  switch (code) {
  case 682: return "NIDialogMetaFont";
  case 1590: return "";
  case 730: return 1e308;
  case 731: return -1e308;
  case 733:
  case 1589: return 0.0;
  case 710: return column == 2 ? VAL_FLOAT : VAL_DOUBLE;
  case 1580: return column == 2 ? VAL_CELL_NUMERIC : VAL_CELL_STRING;
  case 686: return 11;
  case 690: return 0xFFFFFF;
  default: return 0;
  }
}

int buildFreeValuesTable(int panel, int rows) {
  int t = NewCtrl(panel, CTRL_TABLE, "", 13, 13);
  SetCtrlAttribute(panel, t, ATTR_WIDTH, 725);
  SetCtrlAttribute(panel, t, ATTR_HEIGHT, 450);
  SetCtrlAttribute(panel, t, ATTR_ROW_LABELS_WIDTH, 40);
  InsertTableRows(panel, t, -1, rows, -1);
  for (int r = 1; r <= rows; ++r) {
    for (int code : kLineCodes)
      SetTableRowAttribute(panel, t, r, code, valueFor(code, 1));
    SetTableRowAttribute(panel, t, r, ATTR_ROW_HEIGHT, 25);
  }
  InsertTableColumns(panel, t, -1, 3, -1);
  const int widths[] = {340, 134, 68};
  for (int col = 1; col <= 3; ++col) {
    for (int code : kLineCodes)
      SetTableColumnAttribute(panel, t, col, code, valueFor(code, col));
    SetTableColumnAttribute(panel, t, col, ATTR_COLUMN_WIDTH, widths[col - 1]);
  }
  return t;
}

void BM_Table60x3BuiltCellByCell(benchmark::State &state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::size_t before = heapInUse();
    int p = NewPanel(0, "VFLOAT", 0, 0, 600, 800);
    int t = buildFreeValuesTable(p, 60);
    for (int r = 1; r <= 60; ++r)
      for (int col = 1; col <= 3; ++col) {
        Point cell = MakePoint(col, r);
        for (int code : kCellCodes)
          SetTableCellAttribute(p, t, cell, code, valueFor(code, col));
        int bmp = 0, held = 0;
        GetUserBitmapFromText("1 1 1 1\n. c #ECE9D8\n.", 102, &bmp);
        GetTableCellAttribute(p, t, cell, ATTR_CELL_TYPE, &held);
        SetTableCellAttribute(p, t, cell, ATTR_CELL_TYPE, VAL_CELL_PICTURE);
        SetTableCellVal(p, t, cell, bmp);
        SetTableCellAttribute(p, t, cell, ATTR_CELL_TYPE, held);
        DiscardBitmap(bmp);
      }
    DefaultCtrl(p, t);
    SetActiveTableCell(p, t, MakePoint(2, 1));
    bytes = heapInUse() - before;
    DiscardPanel(p);
  }
  state.counters["heap_KB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(BM_Table60x3BuiltCellByCell)->Unit(benchmark::kMillisecond);

// A 1,000-row table rebuilt from empty and filled (name, value, unit per row), then one
// refresh of every row as the pages do it on each sample.
void BM_Table1000RowsFillAndRefresh(benchmark::State &state) {
  std::size_t bytes = 0;
  std::vector<std::string> names;
  for (int r = 0; r < 1000; ++r)
    names.push_back("Spannung L" + std::to_string(r % 3 + 1) + "-N Mittelwert " + std::to_string(r));
  for (auto _ : state) {
    std::size_t before = heapInUse();
    int p = NewPanel(0, "Table", 0, 0, 600, 800);
    int t = buildFreeValuesTable(p, 1000);
    for (int pass = 0; pass < 2; ++pass) {
      SetCtrlAttribute(p, t, ATTR_TABLE_FILL_OPTION, 0);
      for (int r = 1; r <= 1000; ++r) {
        SetTableCellVal(p, t, MakePoint(1, r), names[static_cast<std::size_t>(r - 1)]);
        SetTableCellVal(p, t, MakePoint(2, r), 230.0 + r * 0.001 + pass);
        SetTableCellVal(p, t, MakePoint(3, r), "V");
        SetTableCellAttribute(p, t, MakePoint(1, r), ATTR_TEXT_BGCOLOR, pass ? 0xC0C0C0 : 0xFFFFFF);
      }
    }
    bytes = heapInUse() - before;
    DiscardPanel(p);
  }
  state.counters["heap_KB"] = static_cast<double>(bytes) / 1e3;
  state.counters["bytes_per_cell"] = static_cast<double>(bytes) / 3000;
}
BENCHMARK(BM_Table1000RowsFillAndRefresh)->Unit(benchmark::kMillisecond);

// One sample of a trend page: delete all plots (delayed), plot 10,000 points.
void BM_Plot10000Points(benchmark::State &state) {
  int p = NewPanel(0, "Graph", 0, 0, 600, 800);
  int g = NewCtrl(p, CTRL_GRAPH, "", 0, 0);
  std::vector<float> xs(10000), ys(10000);
  for (int i = 0; i < 10000; ++i) {
    xs[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.1f;
    ys[static_cast<std::size_t>(i)] = static_cast<float>(i % 100);
  }
  std::vector<std::int8_t> bytes(10000, 1);
  bool xy = state.range(0) == 1;
  for (auto _ : state) {
    DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
    int h = xy ? PlotXY(p, g, xs.data(), ys.data(), 10000, VAL_FLOAT, VAL_FLOAT, VAL_THIN_LINE, 0, 0, 0, 0xFF0000)
               : PlotY(p, g, bytes.data(), 10000, VAL_CHAR, VAL_THIN_STEP, 0, 0, 1, 0x0000FF);
    benchmark::DoNotOptimize(h);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  DiscardPanel(p);
}
BENCHMARK(BM_Plot10000Points)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
