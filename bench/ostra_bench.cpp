// The whole parameter-set read and write of the Ostra device core through the TCP plug-in
// against the simulated full-option Ostra device on loopback, and a raw libmodbus loop on a
// connection of its own that reads and writes the same blocks against the same simulator in
// the same run. Counter: Modbus transactions per iteration, as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "raw_modbus_bench.h"
#include "ostra_host_bench.h"

#include <qxm/ostra/core/config.h>
#include <qxm/ostra/pages/cclock.h>
#include <qxm/ostra/pages/czone.h>
#include <qxm/ostra/pages/csecure.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace os = qxm::ostra;

namespace {

// The blocks of the profile's read and write, in their order.
constexpr int kReadBlocks[][2] = {
    {10, 10},    {8400, 1},  {1, 42},    {2098, 40}, {2000, 4},  {4954, 4},  {2020, 33}, {8400, 1},   {2000, 4},
    {8400, 1},   {4954, 4},  {1640, 18}, {2200, 18}, {2600, 16}, {1568, 7},  {2300, 4},  {2304, 4},   {2308, 4},
    {2312, 4},   {2316, 4},  {2320, 4},  {2324, 4},  {2350, 20}, {2370, 20}, {2390, 20}, {2410, 20},  {2700, 80},
    {3100, 115}, {4070, 58}, {4900, 11}, {3300, 60}, {3400, 60}, {4200, 10}, {4000, 15}, {10000, 15}, {10100, 3200}};
constexpr int kWriteBlocks[][2] = {{2097, 1},  {2097, 1},   {1640, 6},   {2098, 40},   {2200, 18}, {2600, 16},
                                   {1568, 7},  {2300, 4},   {2304, 4},   {2308, 4},    {2312, 4},  {2316, 4},
                                   {2320, 4},  {2324, 4},   {2350, 20},  {2370, 20},   {2390, 20}, {2410, 20},
                                   {2700, 80}, {3100, 115}, {4070, 58},  {4906, 5},    {3300, 60}, {3400, 60},
                                   {4200, 10}, {4000, 15},  {10000, 15}, {10100, 3200}};
// The write's own reads before the blocks: versions, hardware, security block.
constexpr int kWriteReads[][2] = {{10, 10}, {1, 42}, {2020, 33}};

using Bench = OstraBench<PlimoHost>;

Bench &bench() { return shared<Bench>(); }

void BM_OstraReadParameterSet(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(deviceGetParsData(0x10005)); });
}

void BM_OstraWriteParameterSet(benchmark::State &state) {
  Bench &b = bench();
  deviceGetParsData(0x10005);
  countTransactions(state, b.sim,
                    [&] { benchmark::DoNotOptimize(os::configWriteParsToDevice(*os::ostraRecordAt(0))); });
}

void BM_OstraReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] {
    deviceGetParsData(0x10005);
    os::configWriteParsToDevice(*os::ostraRecordAt(0));
  });
}

// The access gate as the parameter write calls it (rights 37, flags 2) with the protection
// off: the security block read and the login level written.
void BM_OstraGateProtectionOff(benchmark::State &state) {
  Bench &b = bench();
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(os::csecureCheckAuthorized(r, 37, 2, 0)); });
}

// The same blocks straight through libmodbus, read into and written from one image (the
// blocks are numbered from 1, the requests from 0).
void BM_RawLoopReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  RawModbus bus(state, b.sim.port(), 5);
  if (!bus)
    return;
  std::vector<std::uint16_t> image(65536 + 3200);
  countTransactions(state, b.sim, [&] {
    for (const auto &r : kReadBlocks)
      bus.read(r[0] - 1, r[1], image.data() + r[0]);
    for (const auto &r : kWriteReads)
      bus.read(r[0] - 1, r[1], image.data() + r[0]);
    for (const auto &w : kWriteBlocks)
      bus.write(w[0] - 1, w[1], image.data() + w[0]);
  });
}

// One tick of the clock window: the device clock and last event (4 registers).
void BM_OstraClockTick(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(os::cclockGetTime(*os::ostraRecordAt(0), 1)); });
}

// Setting the device clock: the gate's security read and login write, the last-event read and
// the time write.
void BM_OstraClockSetTime(benchmark::State &state) {
  Bench &b = bench();
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  countTransactions(state, b.sim, [&] {
    r.p.clock.timeStamp = os::cclockGetCurrentTimeStamp();
    benchmark::DoNotOptimize(os::cclockSaveDateTimeToDevice(r));
  });
}

// The zone keys a notebook build enumerates: the table's 113 names through the catalogue. The
// first enumeration in the process asks the zone database ("cold_ms"); later ones are answered
// from the catalogue's process cache.
void BM_OstraZoneKeys(benchmark::State &state) {
  static double coldMs = -1;
  if (coldMs < 0) {
    const auto t0 = std::chrono::steady_clock::now();
    os::czoneGetZoneKeys();
    coldMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  int keys = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(keys = os::czoneGetZoneKeys());
  state.counters["cold_ms"] = coldMs;
  state.counters["keys"] = keys;
}

BENCHMARK(BM_OstraClockTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraClockSetTime)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraZoneKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraReadParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OstraWriteParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OstraReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLoopReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OstraGateProtectionOff)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
