// Read all as a user runs it on the serial line: the host with its main window and tree, the
// RTU plug-in (WexoTreiber) and the staged drivers against qxm-devsim on a pty pair that
// carries bytes at the baud rate (qxm-paced-line), one device of each family (Ostra, Kiv,
// Sorn, Pavi, the display unit) at units 40-44, found by the host's own search. Timed: the
// host's read all (systemReadDevices), its pause after each device counted, not slept. Counter
// `ratio`: that time against the frames' time on the wire (as the line counted them, 11 bits a
// character and three and a half characters between frames); `transactions` as the simulator
// counted them.
#include "child.h"
#include "host_program_bench.h"
#include "paced_line_bench.h"
#include "plugin.h"
#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/interface.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/readall.h"
#include "qxm/host/search.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"
#include "qxm/host/tree.h"
#include "qxm/sys/clock.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"
#include <qxm/abi/typecodes.h>
#include <qxm/framework/dialog.h>

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace bustest;

namespace {

class PauseClock : public qxm::sys::Clock {
public:
  qxm::sys::TimePoint now() override { return std::chrono::steady_clock::now(); }
  void sleepFor(qxm::sys::Duration d) override { paused += d; }
  qxm::sys::Duration paused{};
};

struct ReadAllOnRtu {
  int baud;
  TempDir dir{"rtu-readall"};
  std::unique_ptr<Child> line, sim;
  qxui::test::Driver ui;
  std::vector<uint8_t> record;
  fs::path folder;
  bool ok = false;

  explicit ReadAllOnRtu(int b) : baud(b), record(rtuRecord(b, 40, 44)) {
    const std::string a = dir / "plugin", s = dir / "sim";
    line = std::make_unique<Child>(std::vector<std::string>{stageDir() + "/qxm-paced-line", "--baud",
                                                            std::to_string(baud), "--link-a", a, "--link-b", s});
    if (line->readLine() != "ready" || !waitForPath(s))
      return;
    std::vector<std::string> args{
        stageDir() + "/qxm-devsim", "--end-with-input", "--rtu", s, "--frame-gap", "50", "--baud",
        std::to_string(baud)};
    for (const char *d : {"40=ostra", "41=kiv", "42=sorn", "43=pavi", "44=dresk_alone"})
      args.insert(args.end(), {"--device", d});
    sim = std::make_unique<Child>(args);
    if (sim->readLine() != s)
      return;
    ::setenv("QXM_SERIAL_PORT", a.c_str(), 1);
    folder = dir / "program";
    wireHostProgram(folder, "WexoTreiber.so");
    ui.setResponder([](qxui::test::Driver &d, const std::string &kind, const std::string &) {
      return answerPopupAsAUser(d, kind);
    });
    qxm::host::interfaceHooks() = {};
    qxm::host::interfaceHooks().loadSettings = [this](int typeCode) -> void * {
      if (typeCode != QXM_TYPE_IF_RS232)
        return nullptr;
      void *p = std::malloc(record.size());
      std::memcpy(p, record.data(), record.size());
      return p;
    };
    const int opened = qxm::host::InterfaceInit(QXM_IF_RS232, 0, -1, 0, 0);
    ok = opened == 0;
    if (!ok)
      std::fprintf(stderr, "interface %d\n", opened);
  }
  ~ReadAllOnRtu() {
    qxm::host::InterfaceCloseDll();
    qxm::host::InterfaceType = 0;
    qxm::host::deviceCloseDlls();
    qxm::host::interfaceHooks() = {};
    qxm::host::InitBusInfo(0);
    qxm::host::mainPanel = qxm::host::panelBitmap = 0;
    qxm::sys::setProgramFolderOverride({});
    ::unsetenv("QXM_SERIAL_PORT");
  }

  // Seconds the frames the line carried since the last call take on it.
  double wireSeconds() { return pacedLineWireSeconds(*line, baud); }
  long transactions() { return std::atol(sim->command("count").c_str() + 3); }
};

void rtuReadAll(benchmark::State &state) {
  ReadAllOnRtu b(static_cast<int>(state.range(0)));
  if (!b.ok) {
    state.SkipWithError("host or line not up");
    return;
  }
  PauseClock pauses;
  qxm::sys::ScopedClock scoped(pauses);
  if (qxm::host::systemReadBusConfiguration() != 0 || qxm::host::CreateNewSystem() < 0 ||
      qxm::host::systemBusInfo.count != 5) {
    state.SkipWithError("the search did not find the five devices");
    return;
  }
  b.wireSeconds();
  const long before = b.transactions();
  double took = 0, wire = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (const int rc = qxm::host::systemReadDevices(); rc < 0)
      state.SkipWithError(("read all failed: " + std::to_string(rc)).c_str());
    took += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    wire += b.wireSeconds();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["seconds"] = took / n;
  state.counters["wire_s"] = wire / n;
  state.counters["ratio"] = took / wire;
  state.counters["transactions"] = static_cast<double>(b.transactions() - before) / n;
}

} // namespace

BENCHMARK(rtuReadAll)->Arg(19200)->Arg(115200)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
