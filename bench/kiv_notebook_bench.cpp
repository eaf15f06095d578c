// Building a Kiv record's configuration notebook headless (the frame, every page, the
// four slot pages and the three access popups) and rebuilding it for another fitting, as every
// fitting change and every parameter load with another fitting does.
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace kv = qxm::kiv;

namespace {

const unsigned char kIdent[kv::kIdentBytes] = {0x41, 0x42, 0x43, 0x44, 3, 1, 0xF3, 0, 0, 0};
const unsigned char kOther[kv::kIdentBytes] = {0x45, 0x00, 0x43, 0x42, 3, 1, 0xF3, 0, 0, 0};

void BM_KivNotebookBuild(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::configInit(r.get(), host, 1, kIdent));
    state.PauseTiming();
    kv::configClose(r.get(), 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KivNotebookBuild)->Unit(benchmark::kMicrosecond);

void BM_KivNotebookRebuild(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  kv::configInit(r.get(), host, 1, kIdent);
  bool other = false;
  for (auto _ : state) {
    std::memcpy(static_cast<void *>(&r->p.ident), other ? kOther : kIdent, kv::kIdentBytes);
    other = !other;
    benchmark::DoNotOptimize(kv::configRebuildPanels(r.get(), 0));
  }
  kv::configClose(r.get(), 0);
}
BENCHMARK(BM_KivNotebookRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
