#pragma once
// The raw twin of a page's tick: the requests a number of ticks made, recorded through the
// driver's register callbacks, and then sent again in the same order through the same
// callbacks with nothing done between them. The tick's figure over its twin's is what the host
// adds to the wire. Include after "sim_bench.h"; a bench's driver gets its callbacks from
// notedImports so that they can be recorded.
#include <qxm/abi/device.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

struct NotedRequest {
  bool write;
  int id, addr, com, reg, n;
  std::vector<char> data; // what a write sent
};

inline std::vector<NotedRequest> *&requestLog() {
  static std::vector<NotedRequest> *log = nullptr;
  return log;
}

// Bytes a request of n items carries: bits packed 8 to a byte, registers 2 bytes each.
inline std::size_t requestBytes(int com, int n) {
  const bool bits = com == QXM_COM_COILS || com == QXM_COM_DISCRETE_INPUTS;
  return static_cast<std::size_t>(bits ? (n + 7) / 8 : 2 * n);
}

// The wire's callbacks, noting each request while a log is set; the same table for every call
// of one program, which has one wire.
template <class Wire> const DeviceImports &notedImports() {
  static const DeviceImports inner = Wire::imports();
  static const DeviceImports noted = [] {
    DeviceImports t = inner;
    t.GetData = [](int h, int a, int com, int reg, int n, char *b) {
      if (requestLog())
        requestLog()->push_back({false, h, a, com, reg, n, {}});
      return inner.GetData(h, a, com, reg, n, b);
    };
    t.SetData = [](int h, int a, int com, int reg, int n, char *b) {
      if (requestLog())
        requestLog()->push_back({true, h, a, com, reg, n, std::vector<char>(b, b + requestBytes(com, n))});
      return inner.SetData(h, a, com, reg, n, b);
    };
    return t;
  }();
  return noted;
}

// Records the requests of `ticks` calls of tick, then sends them again once an iteration, one
// recorded tick after the other. Counter: transactions per iteration, as the simulator counted.
template <class Wire, class Sim, class Tick>
void replayTicks(benchmark::State &state, Sim &sim, Tick tick, int ticks = 16) {
  std::vector<std::vector<NotedRequest>> recorded(static_cast<std::size_t>(ticks));
  std::size_t room = 0;
  for (auto &one : recorded) {
    requestLog() = &one;
    tick();
    requestLog() = nullptr;
    for (const NotedRequest &q : one)
      room = std::max(room, requestBytes(q.com, q.n));
  }
  std::vector<char> scratch(room + 2);
  const DeviceImports &wire = notedImports<Wire>();
  std::size_t next = 0;
  countTransactions(state, sim, [&] {
    for (NotedRequest &q : recorded[next]) {
      char *b = q.write ? q.data.data() : scratch.data();
      benchmark::DoNotOptimize(q.write ? wire.SetData(q.id, q.addr, q.com, q.reg, q.n, b)
                                       : wire.GetData(q.id, q.addr, q.com, q.reg, q.n, b));
    }
    next = (next + 1) % recorded.size();
  });
}

} // namespace
