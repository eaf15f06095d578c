// The UI model's store under load: a panel of 2,000 controls with 100,000 attribute
// writes, a visualisation tick's looks with a view listening, and 254 notebooks of 15 pages
// of 60 controls built the way the panel builders build them. Counters: heap bytes in use
// (malloc statistics) and the model's own count.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "qxm/ui/model.h"
#include "qxm/ui/ui.h"

namespace {

int noopCallback(int, int, int, void *, int, int) { return 0; }

constexpr int kStyles[] = {CTRL_NUMERIC,  CTRL_TEXT_MSG, CTRL_RING, CTRL_STRING, CTRL_SQUARE_COMMAND_BUTTON,
                           CTRL_ROUND_LED};

// One control as a builder makes it: geometry, label look, colours, z and tab order, mode,
// type and range, constant name, callback, list items, then DefaultCtrl.
void buildControl(int panel, int i) {
  int style = kStyles[i % 6];
  int c = NewCtrl(panel, style, "Messwert", 10 + i, 20 + i);
  SetCtrlAttribute(panel, c, ATTR_CONSTANT_NAME, "MEASURE_VALUE");
  SetCtrlAttribute(panel, c, ATTR_CALLBACK_FUNCTION_POINTER, noopCallback);
  SetCtrlAttribute(panel, c, ATTR_WIDTH, 80);
  SetCtrlAttribute(panel, c, ATTR_HEIGHT, 20);
  SetCtrlAttribute(panel, c, ATTR_LABEL_FONT, "NIDialogMetaFont");
  SetCtrlAttribute(panel, c, ATTR_LABEL_POINT_SIZE, 13);
  SetCtrlAttribute(panel, c, ATTR_TEXT_BGCOLOR, 0xFFFFFF);
  SetCtrlAttribute(panel, c, ATTR_TEXT_COLOR, 0x000000);
  SetCtrlAttribute(panel, c, ATTR_ZPLANE_POSITION, i);
  SetCtrlAttribute(panel, c, ATTR_CTRL_TAB_POSITION, i);
  SetCtrlAttribute(panel, c, 652, "");
  if (style == CTRL_NUMERIC) {
    SetCtrlAttribute(panel, c, ATTR_DATA_TYPE, VAL_INTEGER);
    SetCtrlAttribute(panel, c, ATTR_MAX_VALUE, 9999);
    SetCtrlAttribute(panel, c, ATTR_MIN_VALUE, 0);
    SetCtrlAttribute(panel, c, ATTR_DFLT_VALUE, 1);
  } else if (style == CTRL_RING) {
    for (int k = 0; k < 5; ++k)
      InsertListItem(panel, c, -1, "Auswahl", k);
  }
  DefaultCtrl(panel, c);
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_Panel2000ControlsAnd100kAttributeSets(benchmark::State &state) {
  constexpr int kCodes[] = {ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR, ATTR_LEFT,        ATTR_TOP,
                            ATTR_DIMMED,     ATTR_VISIBLE,      ATTR_FRAME_COLOR, 2525};
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::size_t before = heapInUse();
    int p = NewPanel(0, "Panel", 0, 0, 1000, 1600);
    for (int i = 0; i < 2000; ++i)
      NewCtrl(p, kStyles[i % 6], "Ctrl", i, i);
    for (int n = 0; n < 100000; ++n)
      SetCtrlAttribute(p, 2 + n % 2000, kCodes[n % 8], n & 0xFFFFFF);
    bytes = heapInUse() - before;
    DiscardPanel(p);
  }
  state.counters["heap_bytes"] = static_cast<double>(bytes);
  state.counters["bytes_per_control"] = static_cast<double>(bytes) / 2000;
}
BENCHMARK(BM_Panel2000ControlsAnd100kAttributeSets)->Unit(benchmark::kMillisecond);

void BM_100kAttributeSetsOnBuiltPanel(benchmark::State &state) {
  int p = NewPanel(0, "Panel", 0, 0, 1000, 1600);
  for (int i = 0; i < 2000; ++i)
    buildControl(p, i);
  std::int64_t n = 0;
  for (auto _ : state) {
    for (int k = 0; k < 100000; ++k, ++n)
      SetCtrlAttribute(p, 2 + k % 2000, ATTR_TEXT_COLOR, static_cast<int>(n & 0xFFFFFF));
  }
  state.SetItemsProcessed(n);
  DiscardPanel(p);
}
BENCHMARK(BM_100kAttributeSetsOnBuiltPanel)->Unit(benchmark::kMillisecond);

// A view that only counts what it is told: the repaints a real view would make.
struct CountingView : qxui::View {
  std::size_t changes = 0;
  void apply(const std::vector<qxui::Change> &c) override { changes += c.size(); }
};

// One tick's looks (apart, so that an instruction count can be taken of it alone).
[[gnu::noinline]] void lookTick(int p, int shown, int precision) {
  for (int i = 0; i < 60; ++i)
    SetCtrlAttribute(p, 2 + i, ATTR_VISIBLE, shown);
  SetCtrlAttribute(p, 62, ATTR_PRECISION, precision);
  ProcessDrawEvents();
}

// A visualisation tick's looks on a built page: 60 visibilities and a precision set each
// tick, with a view listening. Arg 0: every value as the control holds it (the usual tick);
// arg 1: every value differs from the last tick's. Counter: changes the view hears a tick.
void BM_TickOf60VisibilitiesAndAPrecision(benchmark::State &state) {
  const bool alternate = state.range(0) != 0;
  int p = NewPanel(0, "Panel", 0, 0, 1000, 1600);
  for (int i = 0; i < 61; ++i)
    buildControl(p, i * 6); // numerics
  CountingView view;
  qxui::addView(&view);
  ProcessDrawEvents();
  view.changes = 0;
  std::int64_t ticks = 0;
  for (auto _ : state) {
    const int odd = static_cast<int>(ticks & 1);
    lookTick(p, alternate ? odd : 1, alternate ? odd + 2 : 3);
    ++ticks;
  }
  state.counters["view_changes_per_tick"] = static_cast<double>(view.changes) / static_cast<double>(ticks);
  qxui::removeView(&view);
  DiscardPanel(p);
}
BENCHMARK(BM_TickOf60VisibilitiesAndAPrecision)->Arg(0)->Arg(1);

// The calls a page's tick makes most on controls it leaves as they are: a colour, a visibility
// and a precision set as the control holds them, and the revision asked of a control whose
// text is kept. Counted one call an item.
[[gnu::noinline]] void heldLooks(int p) {
  std::uint64_t revision = 0;
  for (int i = 0; i < 60; ++i) {
    SetCtrlAttribute(p, 2 + i, ATTR_TEXT_COLOR, 0x000000);
    SetCtrlAttribute(p, 2 + i, ATTR_VISIBLE, 1);
    SetCtrlAttribute(p, 2 + i, ATTR_PRECISION, 3);
    GetCtrlRevision(p, 2 + i, &revision);
  }
  benchmark::DoNotOptimize(revision);
}
void BM_HeldLooksAndRevisions(benchmark::State &state) {
  int p = NewPanel(0, "Panel", 0, 0, 1000, 1600);
  for (int i = 0; i < 60; ++i)
    buildControl(p, i * 6); // numerics
  for (int i = 0; i < 60; ++i) {
    SetCtrlAttribute(p, 2 + i, ATTR_VISIBLE, 1);
    SetCtrlAttribute(p, 2 + i, ATTR_PRECISION, 3);
  }
  std::int64_t n = 0;
  for (auto _ : state) {
    heldLooks(p);
    n += 4 * 60;
  }
  state.SetItemsProcessed(n);
  DiscardPanel(p);
}
BENCHMARK(BM_HeldLooksAndRevisions);

// What the busy-cursor timer asks a tick: the panel under the mouse, among a program's panels
// of 30 devices (a hidden notebook of 15 pages each, its first page shown on it) and the main
// window, and the cursor set on it as it holds it.
[[gnu::noinline]] void cursorTick() {
  int under = 0;
  GetGlobalMouseState(&under, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (under > 0)
    SetPanelAttribute(under, ATTR_MOUSE_CURSOR, VAL_DEFAULT_CURSOR);
  benchmark::DoNotOptimize(under);
}
void BM_PanelUnderTheMouse(benchmark::State &state) {
  const int main = NewPanel(0, "Main", 0, 0, 900, 1400);
  DisplayPanel(main);
  std::vector<int> frames;
  for (int d = 0; d < 30; ++d) {
    const int frame = NewPanel(0, "Notebook", 40, 40, 800, 1200);
    frames.push_back(frame);
    for (int pg = 0; pg < 15; ++pg) {
      const int page = NewPanel(frame, "Page", 30, 10, 750, 1180);
      if (pg == 0)
        DisplayPanel(page);
    }
  }
  DisplayPanel(main);
  qxui::input::setMouse(main, 500, 20, 0, 0, 0);
  for (auto _ : state)
    cursorTick();
  for (int f : frames)
    DiscardPanel(f);
  DiscardPanel(main);
}
BENCHMARK(BM_PanelUnderTheMouse);

[[gnu::noinline]] void debugOff() { DebugPrintf("\r\nAnzahl = %d", 7); }
// Developer output switched off, as a page's tick calls it.
void BM_DebugOutputOff(benchmark::State &state) {
  for (auto _ : state)
    debugOff();
}
BENCHMARK(BM_DebugOutputOff);

[[gnu::noinline]] void appendToTraces(int p, int g, const int (&plots)[4], std::uint32_t x) {
  const float y = static_cast<float>(x % 100);
  for (int plot : plots)
    AppendGraphPlotPoints(p, g, plot, &x, &y, 1, VAL_UNSIGNED_INTEGER, VAL_FLOAT);
}
// A point appended to each of four traces of an XY graph, one call a point, as a recorder
// page appends a tick's sample; the plots are made afresh outside the timing every 20,000
// points. Counted one call an item.
void BM_AppendOnePointToTraces(benchmark::State &state) {
  const int p = NewPanel(0, "Panel", 0, 0, 600, 800);
  const int g = NewCtrl(p, CTRL_GRAPH, "", 10, 10);
  int plots[4] = {};
  std::uint32_t x = 0;
  const auto plotAfresh = [&] {
    DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
    std::vector<std::uint32_t> xs(1000);
    std::vector<float> ys(1000);
    for (std::size_t i = 0; i < xs.size(); ++i)
      xs[i] = static_cast<std::uint32_t>(i);
    for (int &plot : plots)
      plot = PlotXY(p, g, xs.data(), ys.data(), 1000, VAL_UNSIGNED_INTEGER, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT,
                    VAL_SOLID, 1, 0xFF0000);
    x = 1000;
  };
  plotAfresh();
  std::int64_t n = 0;
  for (auto _ : state) {
    appendToTraces(p, g, plots, x);
    n += 4;
    if (++x == 21000) {
      state.PauseTiming();
      plotAfresh();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(n);
  DiscardPanel(p);
}
BENCHMARK(BM_AppendOnePointToTraces);

// A measured-values tick's values as the controls hold them: doubles into numerics of
// VAL_FLOAT (single-precision values, as the devices give them) and of VAL_DOUBLE, ints into
// lamps and into numerics of VAL_UNSIGNED_SHORT_INTEGER. Counted one call an item.
[[gnu::noinline]] void heldValues(int p, const double (&values)[40]) {
  for (int i = 0; i < 40; ++i)
    SetCtrlVal(p, 2 + i, values[i]);
  for (int i = 40; i < 60; ++i)
    SetCtrlVal(p, 2 + i, i & 1);
}
void BM_HeldValuesOfATick(benchmark::State &state) {
  int p = NewPanel(0, "Panel", 0, 0, 1000, 1600);
  double values[40];
  for (int i = 0; i < 60; ++i) {
    const int c = NewCtrl(p, i < 40 ? CTRL_NUMERIC : i < 50 ? CTRL_ROUND_LED : CTRL_NUMERIC, "V", i, 10);
    if (i < 30)
      SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_FLOAT);
    else if (i >= 50)
      SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER);
    if (i < 40) {
      values[i] = static_cast<double>(static_cast<float>(230.0 + i / 7.0));
      SetCtrlVal(p, c, values[i]);
    } else {
      SetCtrlVal(p, c, i & 1);
    }
  }
  std::int64_t n = 0;
  for (auto _ : state) {
    heldValues(p, values);
    n += 60;
  }
  state.SetItemsProcessed(n);
  DiscardPanel(p);
}
BENCHMARK(BM_HeldValuesOfATick);

[[gnu::noinline]] void appendToIndexTraces(int p, int g, const int (&plots)[32], int level) {
  for (int k = 0; k < 32; ++k) {
    const int y = (level >> (k & 7)) & 1;
    AppendGraphPlotY(p, g, plots[k], &y, 1, VAL_INTEGER);
  }
}
// A point appended to each of 32 traces of index x, one call a point, as a logic page appends
// a tick's levels; the plots are made afresh outside the timing every 20,000 points. Counted one
// call an item.
void BM_AppendOnePointTo32IndexTraces(benchmark::State &state) {
  const int p = NewPanel(0, "Panel", 0, 0, 600, 800);
  const int g = NewCtrl(p, CTRL_GRAPH, "", 10, 10);
  int plots[32] = {};
  int points = 0;
  const auto plotAfresh = [&] {
    DeleteGraphPlot(p, g, -1, VAL_DELAYED_DRAW);
    std::vector<int> ys(1000);
    for (int &plot : plots) {
      plot = PlotY(p, g, ys.data(), 1000, VAL_INTEGER, VAL_THIN_STEP, VAL_NO_POINT, VAL_SOLID, 1, 0xFF0000);
      ReserveGraphPlotPoints(p, g, plot, 1564);
    }
    points = 1000;
  };
  plotAfresh();
  std::int64_t n = 0;
  for (auto _ : state) {
    appendToIndexTraces(p, g, plots, points);
    n += 32;
    if (++points == 21000) {
      state.PauseTiming();
      plotAfresh();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(n);
  DiscardPanel(p);
}
BENCHMARK(BM_AppendOnePointTo32IndexTraces);

// The looks a page's tick sets on its graph, canvas and table as they hold them: the graph's
// active axis, axis name and precision, the canvas's pen and background, the table's text
// colour. Counted one call an item.
[[gnu::noinline]] void heldKindLooks(int p, int graph, int canvas, int table) {
  SetCtrlAttribute(p, graph, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
  SetCtrlAttribute(p, graph, ATTR_YNAME, "U / V");
  SetCtrlAttribute(p, graph, ATTR_YPRECISION, 1);
  SetCtrlAttribute(p, canvas, ATTR_PEN_COLOR, 0x00FF00);
  SetCtrlAttribute(p, canvas, ATTR_PEN_WIDTH, 2);
  SetCtrlAttribute(p, canvas, ATTR_PICT_BGCOLOR, 0x000000);
  SetCtrlAttribute(p, table, ATTR_TEXT_COLOR, 0x000080);
  SetCtrlAttribute(p, table, ATTR_TEXT_BGCOLOR, 0xFFFFFF);
}
void BM_HeldGraphCanvasTableLooks(benchmark::State &state) {
  const int p = NewPanel(0, "Panel", 0, 0, 600, 800);
  const int graph = NewCtrl(p, CTRL_GRAPH, "", 10, 10);
  const int canvas = NewCtrl(p, CTRL_CANVAS, "", 300, 10);
  const int table = NewCtrl(p, CTRL_TABLE, "", 10, 400);
  heldKindLooks(p, graph, canvas, table);
  CountingView view;
  qxui::addView(&view);
  ProcessDrawEvents();
  view.changes = 0;
  std::int64_t n = 0;
  for (auto _ : state) {
    heldKindLooks(p, graph, canvas, table);
    ProcessDrawEvents();
    n += 8;
  }
  state.SetItemsProcessed(n);
  state.counters["view_changes_per_call"] = static_cast<double>(view.changes) / static_cast<double>(n);
  qxui::removeView(&view);
  DiscardPanel(p);
}
BENCHMARK(BM_HeldGraphCanvasTableLooks);

void BM_254NotebooksOf15PagesOf60Controls(benchmark::State &state) {
  std::size_t bytes = 0, modelBytes = 0;
  for (auto _ : state) {
    std::size_t before = heapInUse();
    std::vector<int> frames;
    for (int d = 0; d < 254; ++d) {
      int frame = NewPanel(0, "Notebook", 0, 0, 900, 1400);
      frames.push_back(frame);
      for (int pg = 0; pg < 15; ++pg) {
        int page = NewPanel(frame, "Page", 30, 10, 850, 1380);
        for (int i = 0; i < 60; ++i)
          buildControl(page, i);
      }
    }
    bytes = heapInUse() - before;
    modelBytes = qxui::modelBytes();
    state.PauseTiming();
    for (int f : frames)
      DiscardPanel(f);
    state.ResumeTiming();
  }
  constexpr double kControls = 254.0 * 15 * 60;
  state.counters["heap_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["model_MB"] = static_cast<double>(modelBytes) / 1e6;
  state.counters["bytes_per_control"] = static_cast<double>(bytes) / kControls;
}
BENCHMARK(BM_254NotebooksOf15PagesOf60Controls)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
