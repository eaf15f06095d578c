// The host in-process with the TCP plug-in and the staged drivers against one qxm-devsim
// serving a full bus of all five families: Ostra units (the profile's variants mixed), Kiv,
// Sorn and Pavib units and display units without controllers (whose controllers' plug-in no
// staged program holds), in the proportions 75 : 50 : 50 : 45 : 27 of 247. The bus search
// at 30, 120 and 247 units, and beside it a raw libmodbus loop over the very requests the
// search made (taken from the simulator's log), in the same run: the host's time per
// transaction against the wire's. Then, on the same bus with the device tree up, read all,
// write all, saving the system and loading it back, each against the same replay, with the
// resident memory after each step. Last, on the loaded system, ten notebooks and ten
// visualisation pages open at once (five Ostra and five Pavib units, each with both) and a
// minute of their ticks on the virtual clock, and three seconds more after a real pause.
#include "child.h"
#include "host_program_bench.h"
#include "plugin.h"
#include "sim_bench.h"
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

#include <qxm/abi/params.h>
#include <qxm/abi/typecodes.h>

#include <benchmark/benchmark.h>
#include <qxm/framework/dialog.h>
#include <modbus/modbus.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <ctime>
#include <dlfcn.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// The TCP connections this process opens, counted where libc is called: the replay makes as
// many as the host did in the same step (the plug-in connects again after each device the
// search closes).
namespace {
std::atomic<long> tcpConnects{0};
std::atomic<long> selectNanos{0}; // time spent in select(): waiting for the device's answer
// Of that time: waiting for a connection to be set up, and waiting for the first answer on a
// connection just made (the simulator starts a thread for each connection it takes, which the
// first answer waits for, whoever connects). The rest is the wait for answers proper.
std::atomic<long> connectNanos{0};
std::atomic<long> firstAnswerNanos{0};
std::atomic<int> freshFd{-1}; // the connection made last, until its first answer came
} // namespace
extern "C" int select(int n, fd_set *r, fd_set *w, fd_set *e, struct timeval *t) {
  using Select = int (*)(int, fd_set *, fd_set *, fd_set *, struct timeval *);
  static const Select real = reinterpret_cast<Select>(::dlsym(RTLD_NEXT, "select"));
  const int fresh = freshFd;
  const bool connecting = fresh >= 0 && fresh < n && w != nullptr && FD_ISSET(fresh, w);
  const bool first = !connecting && fresh >= 0 && fresh < n && r != nullptr && FD_ISSET(fresh, r);
  const auto start = std::chrono::steady_clock::now();
  const int rc = real(n, r, w, e, t);
  const long took =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  selectNanos += took;
  if (connecting)
    connectNanos += took;
  if (first) {
    firstAnswerNanos += took;
    freshFd = -1;
  }
  return rc;
}
// The plug-in waits with poll() or ppoll() on one socket; counted as select() is.
namespace {
template <typename Wait> int countedPoll(struct pollfd *fds, nfds_t nfds, Wait &&wait) {
  const int fresh = freshFd;
  const bool mine = nfds == 1 && fresh >= 0 && fds[0].fd == fresh;
  const bool connecting = mine && (fds[0].events & POLLOUT);
  const bool first = mine && !connecting && (fds[0].events & POLLIN);
  const auto start = std::chrono::steady_clock::now();
  const int rc = wait();
  struct stat st {};
  if (nfds != 1 || ::fstat(fds[0].fd, &st) != 0 || !S_ISSOCK(st.st_mode))
    return rc; // the simulator's pipes and the like are no wait for an answer
  const long took =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  selectNanos += took;
  if (connecting)
    connectNanos += took;
  if (first && rc > 0) {
    firstAnswerNanos += took;
    freshFd = -1;
  }
  return rc;
}
} // namespace
extern "C" int poll(struct pollfd *fds, nfds_t nfds, int timeout) {
  using Poll = int (*)(struct pollfd *, nfds_t, int);
  static const Poll real = reinterpret_cast<Poll>(::dlsym(RTLD_NEXT, "poll"));
  return countedPoll(fds, nfds, [&] { return real(fds, nfds, timeout); });
}
extern "C" int ppoll(struct pollfd *fds, nfds_t nfds, const struct timespec *timeout, const sigset_t *mask) {
  using Ppoll = int (*)(struct pollfd *, nfds_t, const struct timespec *, const sigset_t *);
  static const Ppoll real = reinterpret_cast<Ppoll>(::dlsym(RTLD_NEXT, "ppoll"));
  return countedPoll(fds, nfds, [&] { return real(fds, nfds, timeout, mask); });
}
extern "C" int connect(int fd, const struct sockaddr *addr, socklen_t len) {
  using Connect = int (*)(int, const struct sockaddr *, socklen_t);
  static const Connect real = reinterpret_cast<Connect>(::dlsym(RTLD_NEXT, "connect"));
  if (addr != nullptr && (addr->sa_family == AF_INET || addr->sa_family == AF_INET6)) {
    ++tcpConnects;
    freshFd = fd;
  }
  return real(fd, addr, len);
}

namespace {

namespace fs = std::filesystem;

// The simulator's arguments for n units at addresses 1, 1 + step, ...; with step > 1 the
// addresses between are silent.
std::vector<std::string> busOf(int n, int step) {
  static const char *ostras[] = {"ostra", "ostra_kv", "ostra_u2open", "ostra_fw113", "ostra_i1rev", "ostra_digital"};
  const int ostra = n * 75 / 247, kiv = n * 50 / 247, sorn = n * 50 / 247, pavi = n * 45 / 247;
  std::vector<std::string> args;
  if (step > 1)
    args = {"--absent", "silent"};
  for (int i = 1; i <= n; ++i) {
    std::string profile = i <= ostra                       ? ostras[(i - 1) % 6]
                          : i <= ostra + kiv               ? "kiv"
                          : i <= ostra + kiv + sorn        ? "sorn"
                          : i <= ostra + kiv + sorn + pavi ? "pavi"
                                                           : "dresk_alone";
    args.push_back("--device");
    args.push_back(std::to_string(1 + (i - 1) * step) + "=" + profile);
  }
  return args;
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// This process's CPU time, all threads (the host's bus worker included).
double processCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long residentKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0)
      return std::atol(line.c_str() + 6);
  return 0;
}

// One request of the simulator's log: "unit fc addr count outcome".
struct Request {
  int unit, fc, addr, count;
};

struct SystemBench {
  qxui::test::Driver ui;
  bustest::Devsim sim;
  std::vector<uint8_t> record;
  fs::path folder;
  int units;

  // n units searched over addresses 1..last.
  SystemBench(int n, int step, int last)
      : sim(busOf(n, step)), record(bustest::tcpRecord(sim.port(), 1000, 1, last)), units(n) {
    folder = fs::temp_directory_path() / ("qxm-system-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    fs::remove_all(folder);
    // The program's own wiring with its main window and tree, as start-up makes them; the
    // interface's settings come from the test's record instead of a settings file.
    wireHostProgram(folder, "PlimoTreiber.so");
    // The drivers' question before each write is answered as a user would (confirm), and so
    // would be any message; the display units have no controllers, whose plug-in is missing
    // here, so that no such message is answered inside a timed step.
    ui.setResponder([this](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
      if (!answerPopupAsAUser(d, kind))
        return false;
      ++popups[kind + " " + what];
      return true;
    });
    qxm::host::interfaceHooks() = {};
    qxm::host::interfaceHooks().loadSettings = bustest::tcpSettingsLoader(record);
    const int opened = qxm::host::InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0);
    // The display unit's driver reads its controllers, as a tree with a display unit has it.
    const int loaded = opened == 0 ? qxm::host::deviceLoadDll(2, NewPanel(0, "QX-Manager", 0, 0, 700, 1000), -1) : 0;
    ok = opened == 0 && loaded == 0;
    if (!ok)
      std::fprintf(stderr, "interface %d, display unit driver %d\n", opened, loaded);
  }
  ~SystemBench() {
    qxm::host::systemHooks() = {};
    qxm::host::InterfaceCloseDll();
    qxm::host::InterfaceType = 0;
    qxm::host::deviceCloseDlls();
    qxm::host::interfaceHooks() = {};
    qxm::host::InitBusInfo(0);
    qxm::host::mainPanel = qxm::host::panelBitmap = 0;
    qxm::sys::setProgramFolderOverride({});
    fs::remove_all(folder);
  }
  bool ok = false;
  std::map<std::string, int> popups; // answered, by kind and call

  // The pages open for the minute of ticks: each device's notebook and its measured-value
  // page, started as the user starts it.
  std::vector<int> notebooks, pages;

  // The control of panel whose constant name ends in suffix; 0 when none.
  static int controlNamed(int panel, const std::string &suffix) {
    for (int id = 1; id < 600; ++id) {
      char name[256] = {};
      if (GetCtrlAttribute(panel, id, ATTR_CONSTANT_NAME, name) < 0)
        continue;
      const std::string text(name);
      if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        return id;
    }
    return 0;
  }
  // The first `per` devices of the Ostra and of the Pavib family in the table: for each the
  // notebook, then the measured-value page, started. The pages opened, or the first failure.
  int openPages(int per) {
    int ostra = 0, pavi = 0;
    for (int i = 0; i < qxm::host::systemBusInfo.count; ++i) {
      const qxm::host::BusInfo &e = qxm::host::systemBusInfo.entries[i];
      const int family = e.DeviceID & 0xFF;
      int &taken = family == QXM_TYPE_OSTRA ? ostra : pavi;
      if ((family != QXM_TYPE_OSTRA && family != QXM_TYPE_PAVIS) || taken >= per)
        continue;
      ++taken;
      const int addr = qxm::host::FullAddr(i);
      qxm::host::BusIndex = i;
      qxm::host::DeviceSetDevice(e.DeviceID, addr);
      const int shown = qxm::host::DeviceDispParPanel(e.DeviceID, addr, QXM_PARAM_SET);
      const int notebook = GetActivePanel();
      if (shown < 0 || notebook <= 0)
        return shown < 0 ? shown : QXM_ERR_SOFTWARE;
      notebooks.push_back(notebook);
      qxm::host::DeviceDispParPanel(e.DeviceID, addr, qxm_param_type(QXM_PARAM_MEASURED, 1));
      const int page = GetActivePanel();
      const int start = page > 0 && page != notebook ? controlNamed(page, "START") : 0;
      if (start == 0)
        return QXM_ERR_SOFTWARE;
      pages.push_back(page);
      ui.commit(page, start);
    }
    return static_cast<int>(pages.size());
  }
  // How many of the panels are still shown.
  static int visible(const std::vector<int> &panels) {
    int n = 0;
    for (const int panel : panels) {
      int shown = 0;
      n += GetPanelAttribute(panel, ATTR_VISIBLE, &shown) >= 0 && shown != 0;
    }
    return n;
  }
  // The ticks a page's timer is due in seconds of virtual time after its start.
  static int dueTicks(int page, double seconds) {
    int timer = controlNamed(page, "_TIMER");
    if (timer == 0)
      timer = controlNamed(page, "TIMER");
    double interval = 0;
    if (timer == 0 || GetCtrlAttribute(page, timer, ATTR_INTERVAL, &interval) < 0 || interval <= 0)
      return -1;
    return static_cast<int>(seconds / interval + 1e-9);
  }
  // A minute on the virtual clock with the pages ticking; the ticks delivered to each page.
  std::vector<int> minuteOfTicks() {
    ui.takeLog();
    ui.advance(60.0);
    std::map<int, int> ticks;
    for (const qxui::test::LogEntry &entry : ui.takeLog())
      if (entry.kind == qxui::test::LogEntry::Kind::Ctrl && entry.event == EVENT_TIMER_TICK)
        ++ticks[entry.panel];
    std::vector<int> out;
    for (const int page : pages)
      out.push_back(ticks[page]);
    return out;
  }

  std::vector<Request> requests() {
    std::vector<Request> out;
    for (const std::string &line : sim.log()) {
      Request r{};
      if (std::sscanf(line.c_str(), "%d %d %d %d", &r.unit, &r.fc, &r.addr, &r.count) == 4)
        out.push_back(r);
    }
    return out;
  }
};

// The requests of the log again over libmodbus on a connection of its own, connecting again
// `reconnects` times spread evenly over them; the seconds, or -1 without a connection.
// Writes put back what the registers hold (read before the clock starts), so the replay
// leaves the devices as the host left them.
double replay(const std::vector<Request> &reqs, int port, long reconnects) {
  modbus_t *ctx = nullptr;
  auto connect = [&] {
    if (ctx) {
      modbus_close(ctx);
      modbus_free(ctx);
    }
    ctx = modbus_new_tcp("127.0.0.1", port);
    if (ctx && modbus_connect(ctx) != 0) {
      modbus_free(ctx);
      ctx = nullptr;
    }
    return ctx != nullptr;
  };
  if (!connect())
    return -1;
  std::vector<std::vector<std::uint16_t>> written(reqs.size());
  for (std::size_t i = 0; i < reqs.size(); ++i) {
    const Request &r = reqs[i];
    if (r.fc != 16 && r.fc != 6)
      continue;
    written[i].resize(static_cast<std::size_t>(std::max(r.count, 1)));
    modbus_set_slave(ctx, r.unit);
    if (modbus_read_registers(ctx, r.addr, static_cast<int>(written[i].size()), written[i].data()) < 0)
      written[i].clear();
  }
  std::vector<std::uint16_t> regs(256);
  std::vector<std::uint8_t> bytes(MODBUS_MAX_PDU_LENGTH);
  const long n = static_cast<long>(reqs.size());
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) {
    if (reconnects > 0 && i > 0 && i * reconnects / n != (i - 1) * reconnects / n && !connect())
      return -1;
    const Request &r = reqs[static_cast<std::size_t>(i)];
    const std::vector<std::uint16_t> &w = written[static_cast<std::size_t>(i)];
    modbus_set_slave(ctx, r.unit);
    switch (r.fc) {
    case 3: modbus_read_registers(ctx, r.addr, r.count, regs.data()); break;
    case 4: modbus_read_input_registers(ctx, r.addr, r.count, regs.data()); break;
    case 1: modbus_read_bits(ctx, r.addr, r.count, bytes.data()); break;
    case 6:
      if (!w.empty())
        modbus_write_register(ctx, r.addr, w[0]);
      break;
    case 16:
      if (!w.empty())
        modbus_write_registers(ctx, r.addr, r.count, w.data());
      break;
    case 17: modbus_report_slave_id(ctx, static_cast<int>(bytes.size()), bytes.data()); break;
    default: break;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  modbus_close(ctx);
  modbus_free(ctx);
  return seconds;
}

// The search over units 1..n. The search mostly waits for answers (and for the connections
// the plug-in opens again after each device), so its wall time against a raw loop's moves with
// whatever else the machine runs; the figure to judge is the host's own CPU time per request
// against the raw loop's over the very requests of the same round, with as many connections.
// Each iteration is one round: the search, then that replay. Counters, medians of the rounds:
// requests per search, connections, CPU microseconds per request of both and their ratio
// (cpu_ratio), time waiting in select() per request of both, split into the wait for the first
// answer on each new connection (per connection) and for the other answers (per request); wall
// per request and its ratio as the secondary figure. compare: also the raw loops (not for silent
// addresses, where both only wait out their time-outs).
void searchOf(benchmark::State &state, int n, int step, int last, bool compare = true) {
  const long before = residentKb();
  SystemBench b(n, step, last);
  if (!b.ok) {
    state.SkipWithError("host or interface not up");
    return;
  }
  // The waits split: for the first answer on each new connection (per connection), and for
  // the other answers (per request that is not a connection's first).
  struct Waits {
    long total = selectNanos, connect = connectNanos, first = firstAnswerNanos;
    static double firstPerConnect(const Waits &from, long connects) {
      return connects > 0 ? static_cast<double>(firstAnswerNanos - from.first) / static_cast<double>(connects) / 1e3
                          : 0.0;
    }
    static double restPerRequest(const Waits &from, long requests, long connects) {
      const long rest = (selectNanos - from.total) - (connectNanos - from.connect) - (firstAnswerNanos - from.first);
      return requests > connects ? static_cast<double>(rest) / static_cast<double>(requests - connects) / 1e3 : 0.0;
    }
  };
  struct Round {
    double hostWall, hostCpu, hostWait, rawWall, rawCpu, rawWait;
    double hostFirst, hostRest, rawFirst, rawRest;
  };
  std::vector<Round> rounds;
  long transactions = 0, connects = 0, requests = 0;
  for (auto _ : state) {
    b.sim.clearLog();
    const long t0 = simTransactions(b.sim);
    const long c0 = tcpConnects;
    const long w0 = selectNanos;
    const Waits hw;
    const double cpu0 = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (qxm::host::systemReadBusConfiguration() != 0)
      state.SkipWithError("search failed");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = processCpuSeconds() - cpu0;
    const long wait = selectNanos - w0;
    transactions = simTransactions(b.sim) - t0;
    connects = tcpConnects - c0;
    const double hostFirst = Waits::firstPerConnect(hw, connects);
    const double hostRest = Waits::restPerRequest(hw, transactions, connects);
    if (!compare || transactions <= 0)
      continue;
    state.PauseTiming();
    const std::vector<Request> reqs = b.requests();
    requests = static_cast<long>(reqs.size());
    const long rw0 = selectNanos;
    const Waits rw;
    const double rc0 = processCpuSeconds();
    const double raw = replay(reqs, b.sim.port(), connects);
    const double rawCpu = processCpuSeconds() - rc0;
    const long rawWait = selectNanos - rw0;
    // The replay's first connection is one more than the host made in the round.
    const double rawFirst = Waits::firstPerConnect(rw, connects + 1);
    const double rawRest = Waits::restPerRequest(rw, requests, connects + 1);
    state.ResumeTiming();
    if (raw < 0 || reqs.empty()) {
      state.SkipWithError("no raw connection");
      return;
    }
    const double tx = static_cast<double>(transactions), rtx = static_cast<double>(reqs.size());
    rounds.push_back({wall / tx * 1e6, cpu / tx * 1e6, static_cast<double>(wait) / tx / 1e3, raw / rtx * 1e6,
                      rawCpu / rtx * 1e6, static_cast<double>(rawWait) / rtx / 1e3, hostFirst, hostRest, rawFirst,
                      rawRest});
  }
  reportTransactions(state, transactions * static_cast<long>(state.iterations()));
  state.counters["found"] = static_cast<double>(qxm::host::systemBusInfo.count);
  state.counters["requests"] = static_cast<double>(transactions);
  state.counters["connects"] = static_cast<double>(connects);
  state.counters["rss_kb_delta"] = static_cast<double>(residentKb() - before);
  if (rounds.empty())
    return;
  auto median = [&rounds](double Round::*field) {
    std::vector<double> v;
    for (const Round &r : rounds)
      v.push_back(r.*field);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  auto medianRatio = [&rounds](double Round::*host, double Round::*raw) {
    std::vector<double> v;
    for (const Round &r : rounds)
      v.push_back(r.*raw > 0 ? r.*host / r.*raw : 0.0);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["raw_requests"] = static_cast<double>(requests);
  state.counters["host_cpu_us_per_req"] = median(&Round::hostCpu);
  state.counters["raw_cpu_us_per_req"] = median(&Round::rawCpu);
  state.counters["cpu_ratio"] = medianRatio(&Round::hostCpu, &Round::rawCpu);
  state.counters["host_wait_us_per_req"] = median(&Round::hostWait);
  state.counters["raw_wait_us_per_req"] = median(&Round::rawWait);
  state.counters["host_first_answer_us_per_conn"] = median(&Round::hostFirst);
  state.counters["raw_first_answer_us_per_conn"] = median(&Round::rawFirst);
  state.counters["host_answer_wait_us"] = median(&Round::hostRest);
  state.counters["raw_answer_wait_us"] = median(&Round::rawRest);
  state.counters["host_us_per_req"] = median(&Round::hostWall);
  state.counters["raw_us_per_req"] = median(&Round::rawWall);
  state.counters["wall_ratio"] = medianRatio(&Round::hostWall, &Round::rawWall);
}
void search(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  searchOf(state, n, 1, n);
}
// The program's pause after each device on the bus, counted instead of slept: it is the
// devices' settling time, reported beside the host's own time.
class PauseClock : public qxm::sys::Clock {
public:
  qxm::sys::TimePoint now() override { return std::chrono::steady_clock::now(); }
  void sleepFor(qxm::sys::Duration d) override { paused += d; }
  qxm::sys::Duration paused{};
};

// The steps of a commissioning session over the whole bus, one after the other on the same
// host: search, tree, read all, write all, save the system, load it back into an empty
// program (the tree rebuilt for it). A line per step: its result, wall time without the
// pauses, the pauses, transactions and connections, the host's microseconds per transaction
// against the raw loop over the same requests with as many connections, both processes' CPU
// time and time waiting in select() for answers per transaction, and the resident memory
// after the step with its growth per device. Counters: the read-all and write-all ratios.
void fullBus(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  SystemBench b(n, 1, n);
  if (!b.ok) {
    state.SkipWithError("host or interface not up");
    return;
  }
  PauseClock pauses;
  qxm::sys::ScopedClock scoped(pauses);
  const std::string file = (b.folder / "anlage.txt").string();
  std::vector<int> ticks;
  long pagesKb = 0; // resident memory the opened pages added
  struct Step {
    const char *name;
    std::function<int()> call;
  };
  const std::vector<Step> steps = {
      {"search", qxm::host::systemReadBusConfiguration},
      {"tree", qxm::host::CreateNewSystem},
      {"read all", qxm::host::systemReadDevices},
      {"write all", qxm::host::systemWriteDevices},
      {"save", [&] { return qxm::host::systemSaveParsFile(file.c_str()); }},
      {"load", [&] { return qxm::host::systemLoadParsFile(file.c_str()); }},
      {"open pages", [&] { return b.openPages(5); }},
      {"ticks 60 s",
       [&] {
         ticks = b.minuteOfTicks();
         long all = 0;
         for (const int t : ticks)
           all += t;
         return static_cast<int>(all);
       }},
      // Three seconds more after a real pause longer than the plug-in keeps its list of the bus:
      // until every device of a loaded system was reached, each access compares the bus with
      // the table, and a stale list is read again from the bus.
      {"3 s after a pause",
       [&] {
         b.ui.takeLog();
         b.ui.advance(3.0);
         int delivered = 0;
         for (const qxui::test::LogEntry &entry : b.ui.takeLog())
           delivered += entry.kind == qxui::test::LogEntry::Kind::Ctrl && entry.event == EVENT_TIMER_TICK;
         return delivered;
       }},
  };
  for (auto _ : state) {
    std::printf("%d units (load %s)\n", n, loadAverage().c_str());
    std::printf("| step | result | rows | wall ms | pauses s | transactions | connects | host us/tx | raw us/tx "
                "| ratio | host CPU us/tx | raw CPU us/tx | host wait us/tx | raw wait us/tx | RSS MB | step RSS "
                "KB/device |\n");
    long stepBefore = residentKb();
    for (const Step &step : steps) {
      if (std::string(step.name) == "load") {
        // A program just started: no devices, no tree, no drivers.
        qxm::host::InitBusInfo(0);
        qxm::host::CreateNewSystem();
      }
      if (std::string(step.name) == "3 s after a pause")
        std::this_thread::sleep_for(std::chrono::seconds(6));
      b.sim.clearLog();
      const long t0 = simTransactions(b.sim);
      const long c0 = tcpConnects;
      const qxm::sys::Duration p0 = pauses.paused;
      const auto start = std::chrono::steady_clock::now();
      const double cpu0 = processCpuSeconds();
      const long w0 = selectNanos;
      const int result = step.call();
      const long hostWait = selectNanos - w0;
      const double cpu = processCpuSeconds() - cpu0;
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const long transactions = simTransactions(b.sim) - t0;
      const long connects = tcpConnects - c0;
      const double paused = std::chrono::duration<double>(pauses.paused - p0).count();
      const long rss = residentKb();
      double perHost = 0, perRaw = 0, rawCpu = 0, rawWait = 0;
      if (transactions > 0) {
        // Twice, the mean: on a loaded machine one pass of either may meet a busy moment.
        const std::vector<Request> reqs = b.requests();
        const double rawCpu0 = processCpuSeconds();
        const long rw0 = selectNanos;
        const double raw = replay(reqs, b.sim.port(), connects) + replay(reqs, b.sim.port(), connects);
        rawWait = static_cast<double>(selectNanos - rw0) / 2 / static_cast<double>(reqs.size()) / 1e3;
        rawCpu = (processCpuSeconds() - rawCpu0) / 2 / static_cast<double>(reqs.size()) * 1e6;
        perHost = seconds / static_cast<double>(transactions) * 1e6;
        perRaw = raw > 0 && !reqs.empty() ? raw / 2 / static_cast<double>(reqs.size()) * 1e6 : 0;
      }
      std::printf(
          "| %s | %d | %d | %.1f | %.1f | %ld | %ld | %.1f | %.1f | %.2f | %.1f | %.1f | %.1f | %.1f | %.1f | %.2f |\n",
          step.name, result, static_cast<int>(qxm::host::systemBusInfo.count), seconds * 1e3, paused, transactions,
          connects, perHost, perRaw, perRaw > 0 ? perHost / perRaw : 0.0,
          transactions > 0 ? cpu / static_cast<double>(transactions) * 1e6 : cpu * 1e3, rawCpu,
          transactions > 0 ? static_cast<double>(hostWait) / static_cast<double>(transactions) / 1e3 : 0.0, rawWait,
          static_cast<double>(rss) / 1024, static_cast<double>(rss - stepBefore) / static_cast<double>(n));
      if (std::string(step.name) == "open pages")
        pagesKb = rss - stepBefore;
      stepBefore = rss;
      std::fflush(stdout);
      if (result < 0)
        state.SkipWithError(step.name);
      if (perRaw > 0)
        state.counters[std::string(step.name) + " ratio"] = perHost / perRaw;
    }
    if (!ticks.empty()) {
      const auto [least, most] = std::minmax_element(ticks.begin(), ticks.end());
      long due = 0, delivered = 0;
      for (std::size_t i = 0; i < ticks.size(); ++i) {
        due += SystemBench::dueTicks(b.pages[i], 60.0);
        delivered += ticks[i];
      }
      const std::size_t panels = b.notebooks.size() + b.pages.size();
      std::printf("%zu notebooks and %zu visualisation pages open, %d and %d shown after the minute; ticks "
                  "delivered %ld of %ld due, %d..%d per page; %.0f KB resident per page opened\n",
                  b.notebooks.size(), b.pages.size(), SystemBench::visible(b.notebooks), SystemBench::visible(b.pages),
                  delivered, due, *least, *most,
                  panels > 0 ? static_cast<double>(pagesKb) / static_cast<double>(panels) : 0.0);
    }
    for (const auto &[popup, times] : b.popups)
      std::printf("answered %d x %s\n", times, popup.c_str());
  }
}
BENCHMARK(fullBus)->Arg(30)->Arg(120)->Arg(247)->Unit(benchmark::kMillisecond)->Iterations(1);

// The host's share over read all and write all, measured again and again: on a shared,
// loaded machine a single pass of the host or of the raw loop may meet a busy moment, so
// each round runs the host's step and right after it the raw replay of that round's requests
// (as many connections), and the medians of the rounds are reported: wall, CPU and time
// waiting for answers per transaction, and the median of the rounds' ratios.
void hostShare(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  constexpr int kRounds = 7;
  SystemBench b(n, 1, n);
  if (!b.ok) {
    state.SkipWithError("host or interface not up");
    return;
  }
  PauseClock pauses;
  qxm::sys::ScopedClock scoped(pauses);
  if (qxm::host::systemReadBusConfiguration() != 0 || qxm::host::CreateNewSystem() < 0) {
    state.SkipWithError("no tree");
    return;
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  struct Figure {
    std::vector<double> host, raw, ratio, hostCpu, rawCpu, hostWait, rawWait;
  };
  const std::vector<std::pair<const char *, int (*)()>> steps = {{"read all", qxm::host::systemReadDevices},
                                                                 {"write all", qxm::host::systemWriteDevices}};
  for (auto _ : state) {
    std::printf("%d units, %d rounds (load %s)\n", n, kRounds, loadAverage().c_str());
    std::printf("| step | transactions | host us/tx | raw us/tx | ratio (median of rounds) | host CPU us/tx | raw CPU "
                "us/tx | host wait us/tx | raw wait us/tx |\n");
    for (const auto &[name, call] : steps) {
      Figure f;
      long transactions = 0;
      for (int round = 0; round < kRounds; ++round) {
        b.sim.clearLog();
        const long t0 = simTransactions(b.sim);
        const long c0 = tcpConnects;
        const long w0 = selectNanos;
        const double cpu0 = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (call() < 0)
          state.SkipWithError(name);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = processCpuSeconds() - cpu0;
        const long wait = selectNanos - w0;
        transactions = simTransactions(b.sim) - t0;
        const std::vector<Request> reqs = b.requests();
        const long rw0 = selectNanos;
        const double rc0 = processCpuSeconds();
        const double raw = replay(reqs, b.sim.port(), tcpConnects - c0);
        const double rawCpu = processCpuSeconds() - rc0;
        const long rawWait = selectNanos - rw0;
        if (transactions <= 0 || reqs.empty() || raw <= 0)
          continue;
        const double tx = static_cast<double>(transactions), rtx = static_cast<double>(reqs.size());
        f.host.push_back(seconds / tx * 1e6);
        f.raw.push_back(raw / rtx * 1e6);
        f.ratio.push_back(f.host.back() / f.raw.back());
        f.hostCpu.push_back(cpu / tx * 1e6);
        f.rawCpu.push_back(rawCpu / rtx * 1e6);
        f.hostWait.push_back(static_cast<double>(wait) / tx / 1e3);
        f.rawWait.push_back(static_cast<double>(rawWait) / rtx / 1e3);
      }
      std::printf("| %s | %ld | %.1f | %.1f | %.2f | %.1f | %.1f | %.1f | %.1f |\n", name, transactions, median(f.host),
                  median(f.raw), median(f.ratio), median(f.hostCpu), median(f.rawCpu), median(f.hostWait),
                  median(f.rawWait));
      std::fflush(stdout);
      state.counters[std::string(name) + " ratio"] = median(f.ratio);
    }
  }
}
BENCHMARK(hostShare)->Arg(30)->Arg(120)->Arg(247)->Unit(benchmark::kMillisecond)->Iterations(1);

// System save of 247 devices: the full bus searched, its tree up and every device read, then
// the system saved again and again over the files of the first save (the system file and a
// device file per unit, each replaced whole). Wall time per save; the first save, which makes
// the files, is not timed. Counters: files written per save and wall milliseconds per file.
void systemSave(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  SystemBench b(n, 1, n);
  if (!b.ok) {
    state.SkipWithError("host or interface not up");
    return;
  }
  PauseClock pauses;
  qxm::sys::ScopedClock scoped(pauses);
  if (qxm::host::systemReadBusConfiguration() != 0 || qxm::host::CreateNewSystem() < 0 ||
      qxm::host::systemReadDevices() < 0) {
    state.SkipWithError("no tree");
    return;
  }
  const std::string file = (b.folder / "anlage.txt").string();
  if (qxm::host::systemSaveParsFile(file.c_str()) != 0) {
    state.SkipWithError("first save");
    return;
  }
  long files = 0;
  for (const auto &entry : fs::recursive_directory_iterator(b.folder))
    files += entry.is_regular_file() && entry.path().extension() == ".txt";
  double wall = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    if (qxm::host::systemSaveParsFile(file.c_str()) != 0)
      state.SkipWithError("save");
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["ms_per_file"] = wall / static_cast<double>(state.iterations()) / static_cast<double>(files);
}
BENCHMARK(systemSave)->Arg(247)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// For a kill test, not a figure: with QXM_SAVE_LOOP_SECONDS set, the system of 247 devices is
// saved again and again for that long into QXM_SAVE_LOOP_FOLDER, the first and the last device
// changing places before each save, so that two saves in a row differ in the system file and
// in two device files. A script kills the process at random and looks at what a save left.
void systemSaveLoop(benchmark::State &state) {
  const char *seconds = std::getenv("QXM_SAVE_LOOP_SECONDS");
  const char *into = std::getenv("QXM_SAVE_LOOP_FOLDER");
  if (!seconds || !into) {
    state.SkipWithError("QXM_SAVE_LOOP_SECONDS and QXM_SAVE_LOOP_FOLDER not set");
    return;
  }
  SystemBench b(247, 1, 247);
  PauseClock pauses;
  qxm::sys::ScopedClock scoped(pauses);
  if (!b.ok || qxm::host::systemReadBusConfiguration() != 0 || qxm::host::CreateNewSystem() < 0 ||
      qxm::host::systemReadDevices() < 0) {
    state.SkipWithError("no tree");
    return;
  }
  fs::create_directories(into);
  const std::string file = (fs::path(into) / "anlage.txt").string();
  long saves = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(seconds));
  for (auto _ : state) {
    while (std::chrono::steady_clock::now() < until) {
      auto &t = qxm::host::systemBusInfo;
      std::swap(t.entries[0], t.entries[t.count - 1]);
      qxm::host::systemTableChanged();
      std::fprintf(stderr, "save %ld\n", saves);
      if (qxm::host::systemSaveParsFile(file.c_str()) != 0)
        state.SkipWithError("save");
      std::fprintf(stderr, "saved %ld\n", saves++);
    }
  }
  state.counters["saves"] = static_cast<double>(saves);
}
BENCHMARK(systemSaveLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 47 units among addresses 1-247, every fifth answering: 200 silent addresses, each waiting
// for the plug-in's search time-out.
void searchSilent(benchmark::State &state) { searchOf(state, 47, 5, 247, false); }
BENCHMARK(searchSilent)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(search)->Arg(30)->Arg(120)->Arg(247)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace
