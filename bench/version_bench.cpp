#include "qxm/sys/version.h"

#include <benchmark/benchmark.h>

static void BM_VersionText(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(qxm::sys::versionText());
}
BENCHMARK(BM_VersionText);
