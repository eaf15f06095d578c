// The RTU line as a user waits for it: the line (qxmbus::Bus, as the serial plug-in drives it)
// against qxm-devsim on a pty pair that carries bytes at the baud rate (qxm-paced-line, 11 bits
// a character, three and a half characters of silence between frames), at 19,200 and 115,200
// baud. Each figure stands beside the limit it is measured against, as a ratio:
//   absent:  a read of a unit nobody answers for, against the read time-out plus the request's
//            time on the wire;
//   search:  the search of 1..32 with two units present, against the search time-out of every
//            absent unit plus the time of all frames on the wire;
//   family:  the parameter-set blocks of one device of each of the five families (the blocks
//            the strict profiles answer), each device followed by the 0.2 s pause read all
//            keeps, against the frames' time on the wire plus those pauses.
// The wire time is what the line carried, as it counted it (bytes and frames).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bus.h"
#include "child.h"
#include "paced_line_bench.h"
#include "profile.h"
#include "qxm/abi/errors.h"
#include "qxm/abi/params.h"

using namespace bustest;

namespace {

constexpr int kReadTimeoutMs = 1000, kSearchTimeoutMs = 150;
constexpr double kPauseS = 0.2; // after each device on the bus during read all

const char *const kFamilies[] = {"ostra", "kiv", "sorn", "pavi", "dresk"};

struct Line {
  int baud;
  TempDir dir{"paced-line"};
  std::unique_ptr<Child> line, sim;
  std::unique_ptr<qxmbus::Bus> bus;

  explicit Line(int b) : baud(b) {
    const std::string a = dir / "plugin", s = dir / "sim";
    line = std::make_unique<Child>(std::vector<std::string>{stageDir() + "/qxm-paced-line", "--baud",
                                                            std::to_string(baud), "--link-a", a, "--link-b", s});
    if (line->readLine() != "ready" || !waitForPath(s))
      throw std::runtime_error("no paced line");
    // The relay, held up by a loaded machine, may pause in the middle of a frame: the simulator
    // gives an unfinished request more than a wire's frame gap before it drops it.
    std::vector<std::string> args{stageDir() + "/qxm-devsim", "--end-with-input", "--rtu", s, "--frame-gap", "50"};
    args.insert(args.end(), {"--baud", std::to_string(baud)});
    // Two units for the search, then one device of each family.
    for (const std::string d :
         {"3=generic,type=4", "17=generic,type=3", "40=ostra", "41=kiv", "42=sorn", "43=pavi", "44=dresk"})
      args.insert(args.end(), {"--device", d});
    sim = std::make_unique<Child>(args);
    if (sim->readLine() != s)
      throw std::runtime_error("no simulator");
    ::setenv("QXM_SERIAL_PORT", a.c_str(), 1);
    Rs232Settings set = qxmbus::defaultRtu();
    set.BaudRate = baud;
    set.FirstAddr = 1;
    set.LastAddr = 32;
    bus = std::make_unique<qxmbus::Bus>(qxmbus::Transport::Rtu);
    bus->setRtu(set);
    if (bus->open() != 0)
      throw std::runtime_error("the line does not open");
  }
  ~Line() { ::unsetenv("QXM_SERIAL_PORT"); }

  // Seconds the frames the line carried since the last call take on it.
  double wireSeconds() { return pacedLineWireSeconds(*line, baud); }
};

Line &lineAt(int baud) {
  static std::unique_ptr<Line> lines[2];
  auto &l = lines[baud == 19200 ? 0 : 1];
  if (!l)
    l = std::make_unique<Line>(baud);
  return *l;
}

using Seconds = std::chrono::duration<double>;

void report(benchmark::State &state, double took, double limit) {
  state.counters["seconds"] = took;
  state.counters["limit_s"] = limit;
  state.counters["ratio"] = took / limit;
}

// Absent units 7 and 8 in turn: each read costs its own time-out. (The same absent unit asked
// again at once waits first until an answer it still owes could no longer come.)
void absentRead(benchmark::State &state) {
  Line &l = lineAt(static_cast<int>(state.range(0)));
  l.wireSeconds();
  double took = 0;
  int n = 0;
  for (auto _ : state) {
    uint16_t regs[2];
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = l.bus->read(7 + n % 2, QXM_COM_HOLDING, 10, 2, regs);
    took += Seconds(std::chrono::steady_clock::now() - t0).count();
    ++n;
    if (rc != QXM_ERR_TIMEOUT)
      state.SkipWithError("an absent unit answered");
  }
  const double wire = l.wireSeconds() / n;
  report(state, took / n, kReadTimeoutMs / 1000.0 + wire);
}

void search(benchmark::State &state) {
  Line &l = lineAt(static_cast<int>(state.range(0)));
  l.wireSeconds();
  double took = 0;
  int n = 0;
  size_t found = 0;
  for (auto _ : state) {
    std::vector<qxmbus::Found> out;
    const auto t0 = std::chrono::steady_clock::now();
    if (l.bus->search(out) != 0)
      state.SkipWithError("the search failed");
    took += Seconds(std::chrono::steady_clock::now() - t0).count();
    found = out.size();
    ++n;
  }
  const double wire = l.wireSeconds() / n;
  state.counters["found"] = static_cast<double>(found);
  report(state, took / n, static_cast<double>(32 - found) * kSearchTimeoutMs / 1000.0 + wire);
}

void familyRead(benchmark::State &state) {
  Line &l = lineAt(static_cast<int>(state.range(0)));
  std::vector<devsim::Profile> profiles;
  for (const char *f : kFamilies) {
    devsim::Profile p;
    std::string error;
    if (!devsim::loadProfileFile(sourceDir() + "/tools/devsim/profiles/" + f + ".prof", p, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    profiles.push_back(std::move(p));
  }
  l.wireSeconds();
  double took = 0;
  int n = 0;
  long registers = 0;
  for (auto _ : state) {
    registers = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < profiles.size(); ++i) {
      const int unit = 40 + static_cast<int>(i);
      for (const auto &b : profiles[i].blocks) {
        if (b.area != devsim::Area::Hold && b.area != devsim::Area::Coil)
          continue;
        std::vector<uint16_t> buf(static_cast<size_t>(b.count));
        const int com = b.area == devsim::Area::Hold ? QXM_COM_HOLDING : QXM_COM_COILS;
        if (const int rc = l.bus->read(unit, com, b.first, b.count, buf.data()); rc != 0) {
          const std::string what = "unit " + std::to_string(unit) + " block " + std::to_string(b.first) + "+" +
                                   std::to_string(b.count) + " failed: " + std::to_string(rc);
          state.SkipWithError(what.c_str());
        }
        registers += b.count;
      }
      std::this_thread::sleep_for(Seconds(kPauseS));
    }
    took += Seconds(std::chrono::steady_clock::now() - t0).count();
    ++n;
  }
  const double wire = l.wireSeconds() / n;
  state.counters["items"] = static_cast<double>(registers);
  report(state, took / n, wire + kPauseS * static_cast<double>(profiles.size()));
}

} // namespace

BENCHMARK(absentRead)->Arg(19200)->Arg(115200)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(search)->Arg(19200)->Arg(115200)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(familyRead)->Arg(19200)->Arg(115200)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
