// The Qt view (offscreen): the time to build a 200-control panel with tables and graphs and
// have it painted once; and the longest gap between two repaints of another panel while the
// host searches units 1-8 of which seven stay silent (250 ms each). Counters:
// longest_gap_ms, paints, ticks. And the cost of one blocking call off the UI thread.
#include "qt_view_main.h"
#include "child.h"
#include "plugin.h"
#include "qxm/host/bus.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/eventloop.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/typecodes.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace qxm::host;

namespace {

void ensureView() {
  static bool done = false;
  if (done)
    return;
  done = true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "ui_qt_bench";
  static char *argv[] = {name, nullptr};
  qxm::ui::qt::initialise(argc, argv);
}

// Counts paint events: of one window (first paint), or all, with the longest gap between two.
class Paints : public QObject {
public:
  QWidget *window = nullptr;
  int count = 0;
  qint64 last = 0, longestGap = 0;
  QElapsedTimer clock;
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() != QEvent::Paint || !o->isWidgetType())
      return false;
    if (window && static_cast<QWidget *>(o)->window() != window)
      return false;
    const qint64 now = clock.elapsed();
    longestGap = std::max(longestGap, now - last);
    last = now;
    ++count;
    return false;
  }
};

// 200 controls: 150 numerics, strings, rings and labels, 46 buttons and boxes, two tables of
// 20 x 6 and two graphs of 4 plots of 500 points.
int buildPanel() {
  const int p = NewPanel(0, "200", 30, 30, 900, 1400);
  static const int kinds[] = {CTRL_NUMERIC, CTRL_STRING, CTRL_RING, CTRL_TEXT_MSG, CTRL_CHECK_BOX};
  for (int i = 0; i < 196; ++i) {
    const int kind = kinds[i % 5];
    const int c = NewCtrl(p, kind, "Wert", 20 + (i / 8) * 24, 20 + (i % 8) * 110);
    if (kind == CTRL_NUMERIC)
      SetCtrlVal(p, c, i * 1.5);
    else if (kind == CTRL_RING)
      for (int k = 0; k < 4; ++k)
        InsertListItem(p, c, -1, "Eintrag", k);
    else if (kind == CTRL_STRING || kind == CTRL_TEXT_MSG)
      SetCtrlVal(p, c, "Messwert L1-N");
  }
  for (int t = 0; t < 2; ++t) {
    const int c = NewCtrl(p, CTRL_TABLE, "", 20 + t * 300, 900);
    SetCtrlAttribute(p, c, ATTR_WIDTH, 480);
    SetCtrlAttribute(p, c, ATTR_HEIGHT, 280);
    InsertTableColumns(p, c, -1, 6, VAL_CELL_NUMERIC);
    InsertTableRows(p, c, -1, 20, VAL_CELL_NUMERIC);
  }
  std::vector<double> y(500);
  for (int g = 0; g < 2; ++g) {
    const int c = NewCtrl(p, CTRL_GRAPH, "Verlauf", 620 + g * 0, 20 + g * 440);
    SetCtrlAttribute(p, c, ATTR_WIDTH, 420);
    SetCtrlAttribute(p, c, ATTR_HEIGHT, 260);
    for (int k = 0; k < 4; ++k) {
      for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = k * 10.0 + static_cast<double>(i % 50);
      PlotY(p, c, y.data(), static_cast<int>(y.size()), VAL_DOUBLE, VAL_THIN_LINE, 0, VAL_SOLID, 1, 0xFF0000 >> k);
    }
  }
  return p;
}

void BM_BuildAndFirstPaint200Controls(benchmark::State &state) {
  ensureView();
  Paints paints;
  qApp->installEventFilter(&paints);
  for (auto _ : state) {
    paints.count = 0;
    paints.window = nullptr;
    const int p = buildPanel();
    DisplayPanel(p);
    ProcessDrawEvents();
    paints.window = qxm::ui::qt::panelWidget(p)->window();
    for (int i = 0; i < 100 && paints.count == 0; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.PauseTiming();
    if (paints.count == 0)
      state.SkipWithError("the panel was never painted");
    paints.window = nullptr;
    DiscardPanel(p);
    ProcessDrawEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  qApp->removeEventFilter(&paints);
}
BENCHMARK(BM_BuildAndFirstPaint200Controls)->Unit(benchmark::kMillisecond);

// What a quick transfer pays for running off the UI thread: an empty piece of work.
void BM_RunBlockingEmptyWork(benchmark::State &state) {
  ensureView();
  for (auto _ : state)
    benchmark::DoNotOptimize(qxui::runBlocking([] { return 0; }));
}
BENCHMARK(BM_RunBlockingEmptyWork)->Unit(benchmark::kMicrosecond);

// ---- the search ----

Paints *searchPaints = nullptr;
int ticks = 0, counter = 0, searchResult = 0;

int onTick(int panel, int, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK)
    SetCtrlVal(panel, counter, ++ticks);
  return 0;
}

void search(void *) {
  searchPaints->clock.start();
  searchPaints->last = 0;
  searchPaints->longestGap = 0;
  searchPaints->count = 0;
  ticks = 0;
  searchResult = systemReadBusConfiguration();
  searchPaints->longestGap = std::max(searchPaints->longestGap, searchPaints->clock.elapsed() - searchPaints->last);
  QuitUserInterface(0);
}

void BM_PaintGapDuringSearchOfSilentUnits(benchmark::State &state) {
  ensureView();
  bustest::Devsim sim(
      {"--profiles", std::string(QXM_FIXTURES_DIR) + "/system", "--device", "3=generic,type=4", "--absent", "silent"});
  static std::vector<uint8_t> record;
  record = bustest::tcpRecord(sim.port(), 1000, 1, 8);
  qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
  interfaceHooks().loadSettings = bustest::tcpSettingsLoader(record);
  if (InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0) != 0) {
    state.SkipWithError("the TCP plug-in did not load");
    return;
  }
  const int p = NewPanel(0, "Z\xE4hler", 100, 100, 120, 240);
  counter = NewCtrl(p, CTRL_NUMERIC, "Ticks", 30, 20);
  const int timer = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, timer, ATTR_INTERVAL, 0.05);
  SetCtrlAttribute(p, timer, ATTR_CALLBACK_FUNCTION_POINTER, onTick);
  DisplayPanel(p);
  Paints paints;
  searchPaints = &paints;
  qApp->installEventFilter(&paints);
  qint64 longest = 0;
  int allPaints = 0, allTicks = 0;
  for (auto _ : state) {
    InterfaceClearDeviceList(); // the plug-in would serve its last search again
    PostDeferredCall(search, nullptr);
    RunUserInterface();
    if (searchResult != 0 || systemBusInfo.count != 1)
      state.SkipWithError("the search did not find the one unit");
    longest = std::max(longest, paints.longestGap);
    allPaints += paints.count;
    allTicks += ticks;
  }
  qApp->removeEventFilter(&paints);
  DiscardPanel(p);
  InterfaceCloseDll();
  interfaceHooks() = {};
  InitBusInfo(0);
  state.counters["longest_gap_ms"] = static_cast<double>(longest);
  state.counters["paints"] = benchmark::Counter(allPaints, benchmark::Counter::kAvgIterations);
  state.counters["ticks"] = benchmark::Counter(allTicks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintGapDuringSearchOfSilentUnits)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runBenchmarksEndingQtView(argc, argv); }
