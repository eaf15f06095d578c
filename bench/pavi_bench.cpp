// The Pavi parameter-set read and write through the driver core and the TCP plug-in against
// a simulated transmitter (firmware 1.03.0129) on loopback, beside a raw libmodbus loop over
// the same blocks; and the insertion of one device, which builds its notebook with every
// page. Counters: Modbus transactions per iteration as the simulator counted them.
#define QXM_BUILDING_DRIVER 1
#include <benchmark/benchmark.h>

#include <modbus/modbus.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/types.h>
#include <unistd.h>

#include "qxm/pavi/core/device.h"
#include "child.h"
#include "qxm/abi/device.h"
#include "qxm/ui/testdriver.h"
#include "../tests/interfaces/plugin.h"
#include "sim_bench.h"
#include "plimo_bench.h"
#include "pavi_sim_bench.h"
#include "raw_modbus_bench.h"

using namespace bustest;
namespace pv = qxm::pavi;

namespace {

using Bench = PaviSimBench;

// The simulator is stopped by the bench's destructor at a normal exit; a bench that dies of a
// signal (the benchmark library aborting or crashing) stops it here instead of leaving it
// serving its port.
volatile pid_t gSimulator = 0;

void stopSimulatorAndDie(int sig) {
  if (gSimulator > 0)
    ::kill(gSimulator, SIGTERM);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// The pid of this process's qxm-devsim child, 0 when there is none.
pid_t simulatorChild() {
  DIR *tasks = ::opendir("/proc/self/task");
  pid_t found = 0;
  for (dirent *t = tasks ? ::readdir(tasks) : nullptr; t && !found; t = ::readdir(tasks)) {
    std::ifstream children(std::string("/proc/self/task/") + t->d_name + "/children");
    for (long pid = 0; !found && children >> pid;) {
      std::ifstream cmd("/proc/" + std::to_string(pid) + "/cmdline");
      std::string argv0;
      std::getline(cmd, argv0, '\0');
      if (argv0.find("qxm-devsim") != std::string::npos)
        found = static_cast<pid_t>(pid);
    }
  }
  if (tasks)
    ::closedir(tasks);
  return found;
}

// Every benchmark starts from a set read once, in whatever order they run (random
// interleaving): the driver refuses to write a set it never read, and a benchmark that
// fails in some repetitions and not in others gives the library's statistics runs of
// unequal iteration counts.
Bench &bench() {
  static Bench b;
  static const bool ready = [] {
    gSimulator = simulatorChild();
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGTERM, SIGINT})
      std::signal(sig, stopSimulatorAndDie);
    const bool read = deviceGetParsData(kUnit) >= 0;
    if (!read)
      std::fprintf(stderr, "pavi_bench: the first read of the set failed\n");
    return read;
  }();
  (void)ready;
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
  uint16_t block[300] = {}, small[8] = {};
  countCalls(state, b.sim, "transfer failed", [&] {
    return bus.read(1073, 8, small) && bus.read(401, 1, small) && bus.read(514, 278, block) &&
           bus.read(1075, 5, small) && bus.write(401, 1, small) && bus.write(516, 276, block + 2);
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
