// The Sorn I/O positions of a commissioned SornX (sorn_slots.prof) through libmodbus on
// loopback: one read and one write of the six positions per iteration (counter: Modbus
// transactions per iteration); the notebook's build of all six controls with one show of
// every position, headless; one show of an analog output control with its plot.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "sim_bench.h"
#include "sorn_host_bench.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/canout.h>
#include <qxm/sorn/pages/cmodule.h>

namespace sn = qxm::sorn;

namespace {

struct Bench : SornBench {
  Bench() : SornBench("sorn_slots") { sn::configDisplayPanel(*r); }
};
Bench &bench() { return sornShared<Bench>(); }

void BM_SornIoReadWriteAllPositions(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] {
    benchmark::DoNotOptimize(sn::cmoduleReadData(*b.r, -1));
    benchmark::DoNotOptimize(sn::cmoduleWriteData(*b.r, -1));
  });
}

void BM_SornIoCreateAndShowAllControls(benchmark::State &state) {
  Bench &b = bench();
  for (auto _ : state) {
    sn::cmoduleDiscardIO(*b.r, -1);
    benchmark::DoNotOptimize(sn::cmoduleCreateIo(*b.r, -1));
    sn::cmoduleSetConfigToPanel(*b.r, -1);
  }
}

void BM_SornAnalogControlShown(benchmark::State &state) {
  Bench &b = bench();
  const int handle = sn::cmoduleGetIoControlHandle(*b.r, 0);
  for (auto _ : state)
    sn::AnoutCtrlSetParametersToControl(handle);
}

} // namespace

BENCHMARK(BM_SornIoReadWriteAllPositions)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornIoCreateAndShowAllControls)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SornAnalogControlShown)->UseRealTime()->Unit(benchmark::kMicrosecond);
