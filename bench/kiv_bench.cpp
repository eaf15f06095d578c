// The whole parameter-set read and write of the Kiv device core through the TCP plug-in
// against the simulated Kiv device on loopback, and a raw libmodbus loop on a connection of its
// own that reads and writes the same blocks and coils against the same simulator in the same
// run. Counters: Modbus transactions per iteration as the simulator counted them, and the
// minimum the fixed orders allow.
#define QXM_BUILDING_DRIVER 1
#include "child.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "raw_modbus_bench.h"
#include "kiv_host_bench.h"

#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cclock.h>
#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/pages/cmodb.h>
#include <qxm/kiv/pages/csecure.h>

#include <cstring>
#include <string>
#include <vector>

namespace kv = qxm::kiv;

namespace {

// The blocks of the profile's read, in their order.
constexpr int kReadBlocks[][2] = {{1550, 11}, {1, 15},     {2000, 119}, {25, 9},    {2200, 16},
                                  {2600, 64}, {2300, 200}, {2700, 256}, {4300, 2},  {3100, 817},
                                  {4100, 50}, {4401, 199}, {4601, 199}, {4900, 11}, {6200, 60}};
// The write's preparation (hardware check, security block; the login register and the
// direction word are written) and its re-read of the Modbus settings.
constexpr int kWriteReads[][2] = {{1, 15}, {2020, 74}, {16, 1}, {2017, 3}};
// The write's blocks: login register, clock sync, device information, measurement, means,
// the analog inputs' trim words, the I/O image, limits, tariff mask, logic, logger, displays,
// Ethernet, Modbus image. The meter scales (1448, 12) are pending with the meters page.
constexpr int kWriteBlocks[][2] = {{2121, 1}, {1554, 5},   {2094, 25},  {2200, 16},  {2600, 64},  {2441, 2},
                                   {2451, 2}, {2300, 200}, {2700, 256}, {4300, 2},   {3100, 817}, {4100, 50},
                                   {4400, 1}, {4401, 199}, {4600, 1},   {4601, 199}, {4900, 11},  {6200, 60}};

// The logger's state coils: read with the set, written back with it (one request each).
constexpr int kStateCoil = 4100;

template <std::size_t N> long frames(const int (&blocks)[N][2], int frame) {
  long n = 0;
  for (const auto &b : blocks)
    n += (b[1] + frame - 1) / frame;
  return n;
}
const long kReadMinimum = frames(kReadBlocks, 125) + 1;
const long kWriteMinimum = frames(kWriteReads, 125) + frames(kWriteBlocks, 123) + 1;

using Bench = KivBench<PlimoHost>;
// The device as a user who opened its notebook has it: its pages built (a write of a device
// never opened builds them for its take and lets them go again).
Bench &bench() {
  static Bench &b = [&]() -> Bench & {
    Bench &shared = sharedKiv<Bench>();
    kv::configBuildPages(shared.r);
    return shared;
  }();
  return b;
}

void BM_KivReadParameterSet(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(deviceGetParsData(0x10005)); });
  state.counters["minimum"] = static_cast<double>(kReadMinimum);
}

void BM_KivWriteParameterSet(benchmark::State &state) {
  Bench &b = bench();
  countCalls(state, b.sim, "write failed", [&] { return kv::configWriteParsToDevice(b.r) == 0; });
  state.counters["minimum"] = static_cast<double>(kWriteMinimum);
}

void BM_KivReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] {
    deviceGetParsData(0x10005);
    kv::configWriteParsToDevice(b.r);
  });
  state.counters["minimum"] = static_cast<double>(kReadMinimum + kWriteMinimum);
}

// The access gate as the parameter write calls it with the protection off: the security
// block read and the login register written.
void BM_KivGateProtectionOff(benchmark::State &state) {
  Bench &b = bench();
  countTransactions(state, b.sim, [&] { benchmark::DoNotOptimize(kv::csecureCheckAuthorized(b.r, 0x025, 2)); });
}

// The device-information read alone, on the profile's firmware word (293: identification,
// settings image and revision words) and on 268 (no revision words): 3 or 2 requests.
void BM_KivDevInfoRead(benchmark::State &state) {
  Bench &b = bench();
  const int firmware = static_cast<int>(state.range(0));
  b.sim.command("set 5 hold 6 " + std::to_string(firmware));
  countCalls(state, b.sim, "read failed", [&] { return kv::cdevinfoReadData(b.r) >= 0; });
  state.counters["minimum"] = firmware > 268 ? 3 : 2;
  b.sim.command("set 5 hold 6 293");
  kv::cdevinfoReadData(b.r);
}

// One tick of the clock popup's 1-s reading: the clock block (11 registers) and the logger's
// last entries (14 registers), the popup refreshed.
void BM_KivClockTick(benchmark::State &state) {
  Bench &b = bench();
  if (b.r->notebook.clock <= 0)
    kv::cclockDisplayPanel(b.r);
  countTransactions(state, b.sim, [&] { kv::cclockGetTime(b.r, 1); });
  state.counters["minimum"] = 2;
}

// The clock popup's save with the protection off: the gate (security block, login register),
// the logger's last entries for the later-entries question, then the clock, the
// synchronisation and the adjustment.
void BM_KivClockSave(benchmark::State &state) {
  Bench &b = bench();
  countCalls(state, b.sim, "save failed", [&] { return kv::cclockDataToDevice(b.r) == 0; });
  state.counters["minimum"] = 6;
}

// The administrator's login as the rights page holds it (granted on the login popup under the
// block the device has).
void holdAdministratorLogin(kv::DeviceConfig *r) {
  kv::csecureReadData(r);
  r->login.currentUser = 0;
  r->login.withoutPanel = 0;
  r->login.grantedWord = r->p.access.securityWord;
  std::memcpy(r->login.grantedRights, r->p.access.rights, sizeof r->login.grantedRights);
  r->loginRights = 0xFFFF;
}

// Runs an operation once an iteration under that login (taken again before each, untimed,
// since the operation ends it) and reports its transactions.
void underAdministratorLogin(benchmark::State &state, const char *error, int (*operation)(kv::DeviceConfig *)) {
  Bench &b = bench();
  long transactions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    holdAdministratorLogin(b.r);
    const long before = b.count();
    state.ResumeTiming();
    if (operation(b.r) != 0)
      state.SkipWithError(error);
    state.PauseTiming();
    transactions += b.count() - before;
    state.ResumeTiming();
  }
  reportTransactions(state, transactions);
}

// The rights page's save after its login: the block read again (the login must still hold),
// the login register, the whole block, the logout.
void BM_KivRightsSave(benchmark::State &state) {
  underAdministratorLogin(state, "save failed", kv::csecureSaveRights);
  state.counters["minimum"] = 4;
}

// A changed password of the logged-in administrator: the block read again, the password's 10
// registers, the logout.
void BM_KivPasswordWrite(benchmark::State &state) {
  underAdministratorLogin(state, "write failed", kv::csecureWritePassword);
  state.counters["minimum"] = 3;
}

// The serial Modbus popup's save: registers 2017-2019, outside the gate.
void BM_KivModbusSettingsWrite(benchmark::State &state) {
  Bench &b = bench();
  countCalls(state, b.sim, "write failed", [&] { return kv::cmodbWriteParsToDevice(b.r) >= 0; });
  state.counters["minimum"] = 1;
}

// The same blocks and coils straight through libmodbus, read into and written from one image
// (the blocks are numbered from 1, the requests from 0).
void BM_RawLoopReadAndWrite(benchmark::State &state) {
  Bench &b = bench();
  RawModbus bus(state, b.sim.port(), 5);
  if (!bus)
    return;
  std::vector<std::uint16_t> image(65536);
  std::uint8_t coils[kv::kLoggerStateCoils] = {};
  countTransactions(state, b.sim, [&] {
    for (const auto &r : kReadBlocks)
      bus.read(r[0] - 1, r[1], image.data() + r[0]);
    bus.readCoils(kStateCoil - 1, kv::kLoggerStateCoils, coils);
    for (const auto &r : kWriteReads)
      bus.read(r[0] - 1, r[1], image.data() + r[0]);
    for (const auto &w : kWriteBlocks)
      bus.write(w[0] - 1, w[1], image.data() + w[0]);
    bus.writeCoils(kStateCoil - 1, kv::kLoggerStateCoils, coils);
  });
}

BENCHMARK(BM_KivReadParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivWriteParameterSet)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLoopReadAndWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KivGateProtectionOff)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivDevInfoRead)->Arg(293)->Arg(268)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivClockTick)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivClockSave)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivRightsSave)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivPasswordWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KivModbusSettingsWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
