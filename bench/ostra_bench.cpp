// The whole parameter-set read and write of the Ostra device core through the TCP plug-in
// against the simulated full-option Ostra device on loopback, and a raw libmodbus loop on a
// connection of its own that sends the program's own requests again (as the simulator's access
// log recorded them) against the same simulator in the same run. Counter: Modbus transactions
// per iteration, as the simulator counted them.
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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <memory>
#include <vector>

namespace os = qxm::ostra;

namespace {

// The simulator's access log: one line a request, "UNIT FC ADDRESS COUNT ...".
const std::string &accessLog() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("qxm-ostra-bench-" + std::to_string(::getpid()) + ".log")).string();
  return path;
}

struct Logged {
  int fc, addr, count;
};

// The requests the simulator logged from `offset` on.
std::vector<Logged> loggedSince(std::uintmax_t offset) {
  std::ifstream in(accessLog());
  in.seekg(static_cast<std::streamoff>(offset));
  std::vector<Logged> out;
  for (std::string line; std::getline(in, line);) {
    int unit = 0;
    Logged l{};
    if (std::sscanf(line.c_str(), "%d %d %d %d", &unit, &l.fc, &l.addr, &l.count) == 4)
      out.push_back(l);
  }
  return out;
}

using Bench = OstraBench<PlimoHost>;

Bench &bench() {
  static Bench b("ostra", {"--log", accessLog()});
  return b;
}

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

// The program's own requests of one parameter-set read and write, as the simulator's access
// log recorded them, sent again straight through libmodbus in the same order (reads into one
// image, writes from it).
void BM_RawLoopReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  std::error_code ec;
  const std::uintmax_t offset = std::filesystem::file_size(accessLog(), ec);
  deviceGetParsData(0x10005);
  os::configWriteParsToDevice(*os::ostraRecordAt(0));
  const std::vector<Logged> requests = loggedSince(ec ? 0 : offset);
  if (requests.empty()) {
    state.SkipWithError("the simulator logged no request");
    return;
  }
  RawModbus bus(state, b.sim.port(), 5);
  if (!bus)
    return;
  std::vector<std::uint16_t> image(65536 + 3200);
  countTransactions(state, b.sim, [&] {
    for (const Logged &r : requests) {
      if (r.fc == 3)
        bus.read(r.addr, r.count, image.data() + r.addr);
      else if (r.fc == 16 || r.fc == 6)
        bus.write(r.addr, r.count, image.data() + r.addr);
      else
        state.SkipWithError("a request of another function");
    }
  });
  state.counters["requests"] = static_cast<double>(requests.size());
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

// The time-zone section of one printout of a device whose notebook was never built: its 13
// texts, each naming the zone and the rules as the page would show them.
void BM_OstraZonePrintout(benchmark::State &state) {
  os::DeviceConfig r;
  os::czoneSetDefaultValue(r);
  char text[os::kParamTextCapacity];
  for (auto _ : state)
    for (int entry = 0; entry <= 13; ++entry) {
      os::czoneGetParamValue(r, entry, -1, text);
      benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_OstraClockTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraClockSetTime)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraZoneKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraZonePrintout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OstraReadParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OstraWriteParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OstraReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLoopReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OstraGateProtectionOff)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
