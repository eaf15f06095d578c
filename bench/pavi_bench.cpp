// The Pavi parameter-set read and write through the driver core and the TCP plug-in against
// a simulated transmitter (firmware 1.03.0129) on loopback, beside a raw libmodbus loop over
// the same blocks; and the insertion of one device, which builds its notebook with every
// page. Counters: Modbus transactions per iteration as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include <benchmark/benchmark.h>

#include <modbus/modbus.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backend.h"
#include "child.h"
#include "config.h"
#include "qxm/abi/device.h"
#include "qxm/ui/testdriver.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "raw_modbus_bench.h"

using namespace bustest;
namespace pv = qxm::pavi;

const qxm::framework::DriverBackend &qxmDriverBackend() { return pv::pavisBackend(); }

namespace {

constexpr int kUnit = 4;

struct Bench {
  qxui::test::Driver ui;
  Devsim sim{{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device", "4=pavi"}};
  PlimoHost host{sim.port()};
  pv::DeviceConfig *record = nullptr;
  Bench() {
    DeviceImports t = PlimoHost::imports();
    deviceInit(0, 0, -1, &t);
    char name[] = "BENCH";
    deviceNewDevice(261, kUnit, 0, name);
    deviceSetDevice(kUnit);
    record = pv::PavisGetConfig();
  }
  long count() { return simTransactions(sim); }
};

Bench &bench() {
  static Bench b;
  return b;
}

void BM_DriverReadParameterSet(benchmark::State &state) {
  countCalls(state, bench().sim, "read failed", [&] { return deviceGetParsData(kUnit) >= 0; });
}
BENCHMARK(BM_DriverReadParameterSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The write behind the confirmation (the confirmation is the user's time).
void BM_DriverWriteParameterSet(benchmark::State &state) {
  Bench &b = bench();
  countCalls(state, b.sim, "write failed", [&] { return pv::configWriteParsToDevice(b.record) >= 0; });
}
BENCHMARK(BM_DriverWriteParameterSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DriverReadPlusWrite(benchmark::State &state) {
  Bench &b = bench();
  countCalls(state, b.sim, "transfer failed",
             [&] { return deviceGetParsData(kUnit) >= 0 && pv::configWriteParsToDevice(b.record) >= 0; });
}
BENCHMARK(BM_DriverReadPlusWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same blocks with libmodbus on one open connection: identity, exponent and 278
// registers read; hardware block read, exponent and 276 registers written.
void BM_RawLibmodbusReadPlusWrite(benchmark::State &state) {
  Bench &b = bench();
  RawModbus bus(state, b.sim.port(), kUnit);
  if (!bus)
    return;
  modbus_t *ctx = bus.get();
  uint16_t block[300] = {}, small[8] = {};
  auto readBlock = [&](int first, int n, uint16_t *regs) {
    for (int done = 0; done < n;) {
      const int k = n - done > 125 ? 125 : n - done;
      if (modbus_read_registers(ctx, first + done, k, regs + done) != k)
        return false;
      done += k;
    }
    return true;
  };
  auto writeBlock = [&](int first, int n, const uint16_t *regs) {
    for (int done = 0; done < n;) {
      const int k = n - done > 123 ? 123 : n - done;
      if (modbus_write_registers(ctx, first + done, k, regs + done) != k)
        return false;
      done += k;
    }
    return true;
  };
  countCalls(state, b.sim, "transfer failed", [&] {
    return readBlock(1073, 8, small) && readBlock(401, 1, small) && readBlock(514, 278, block) &&
           readBlock(1075, 5, small) && writeBlock(401, 1, small) && writeBlock(516, 276, block + 2);
  });
}
BENCHMARK(BM_RawLibmodbusReadPlusWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One device inserted and removed: its notebook with the device page and the seven other
// pages built headless, then discarded.
void BM_InsertDeviceWithNotebook(benchmark::State &state) {
  bench();
  char name[] = "X";
  for (auto _ : state) {
    if (pv::devNewDevice(261, 9, 0, name) != 0 || pv::devRemoveDevice(9) != 0)
      state.SkipWithError("insert failed");
  }
}
BENCHMARK(BM_InsertDeviceWithNotebook)->Unit(benchmark::kMicrosecond);

} // namespace
