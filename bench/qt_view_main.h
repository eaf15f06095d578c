#pragma once
// The main of a benchmark program whose runs may open the Qt view: the view ends before the
// program does, so its widgets never outlive the thread's font cache and the platform plug-in,
// which go at exit before the UI library's statics.
#include <benchmark/benchmark.h>

#include "qxm/ui/qtview.h"

inline int runBenchmarksEndingQtView(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (qxm::ui::qt::initialised())
    qxm::ui::qt::shutdown();
  return 0;
}
