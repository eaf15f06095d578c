#include "derivation.h"

#include "fault_model.h"

#include "qxm/wiring/check.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <utility>

namespace qxm::wiring::model {

std::string describe(ConnectionErrorCode code) {
  if (code == 0)
    return "Normalfall";
  static const char *const kBits[22] = {"U1 offen",
                                        "U2 offen",
                                        "U3 offen",
                                        "UN offen",
                                        "I1 offen",
                                        "I2 offen",
                                        "I3 offen",
                                        "U1,U2 vertauscht",
                                        "U2,U3 vertauscht",
                                        "U3,U1 vertauscht",
                                        "U1,UN vertauscht",
                                        "U2,UN vertauscht",
                                        "U3,UN vertauscht",
                                        "I1,I2 vertauscht",
                                        "I2,I3 vertauscht",
                                        "I3,I1 vertauscht",
                                        "I1 verpolt",
                                        "I2 verpolt",
                                        "I3 verpolt",
                                        "Wandler I1l <=> I2k",
                                        "Wandler I2l <=> I3k",
                                        "Wandler I3l <=> I1k"};
  std::string out;
  if (code & kOnePhase)
    out = "1Phase => 3 Phase";
  for (int b = 0; b < 22; ++b)
    if (code & (1 << b))
      out += (out.empty() ? "" : ", ") + std::string(kBits[b]);
  return out;
}

namespace {

// Successive shortest paths on a small network (Dijkstra with potentials; every cost is
// non-negative). Deterministic: ties go to the lower node index.
class CostFlow {
public:
  explicit CostFlow(int nodes) : edges_(static_cast<std::size_t>(nodes)) {}
  // Returns a handle to read the edge's flow back.
  std::pair<int, int> add(int from, int to, int capacity, long cost) {
    auto &f = edges_[static_cast<std::size_t>(from)];
    auto &t = edges_[static_cast<std::size_t>(to)];
    f.push_back({to, capacity, cost, static_cast<int>(t.size())});
    t.push_back({from, 0, -cost, static_cast<int>(f.size()) - 1});
    return {from, static_cast<int>(f.size()) - 1};
  }
  bool used(std::pair<int, int> e) const {
    return edges_[static_cast<std::size_t>(e.first)][static_cast<std::size_t>(e.second)].capacity == 0;
  }
  int run(int source, int sink, int wanted) {
    const std::size_t n = edges_.size();
    std::vector<long> potential(n, 0);
    int sent = 0;
    while (sent < wanted) {
      constexpr long kUnreached = std::numeric_limits<long>::max();
      std::vector<long> dist(n, kUnreached);
      std::vector<std::pair<int, int>> via(n, {-1, -1});
      using Entry = std::pair<long, int>;
      std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
      dist[static_cast<std::size_t>(source)] = 0;
      queue.push({0, source});
      while (!queue.empty()) {
        const auto [d, u] = queue.top();
        queue.pop();
        const auto uu = static_cast<std::size_t>(u);
        if (d > dist[uu])
          continue;
        for (std::size_t i = 0; i < edges_[uu].size(); ++i) {
          const Edge &e = edges_[uu][i];
          const auto v = static_cast<std::size_t>(e.to);
          if (e.capacity <= 0)
            continue;
          const long nd = d + e.cost + potential[uu] - potential[v];
          if (nd < dist[v]) {
            dist[v] = nd;
            via[v] = {u, static_cast<int>(i)};
            queue.push({nd, e.to});
          }
        }
      }
      if (dist[static_cast<std::size_t>(sink)] == kUnreached)
        break;
      for (std::size_t i = 0; i < n; ++i)
        if (dist[i] != kUnreached)
          potential[i] += dist[i];
      int push = wanted - sent;
      for (int v = sink; v != source;) {
        const auto [u, i] = via[static_cast<std::size_t>(v)];
        push = std::min(push, edges_[static_cast<std::size_t>(u)][static_cast<std::size_t>(i)].capacity);
        v = u;
      }
      for (int v = sink; v != source;) {
        const auto [u, i] = via[static_cast<std::size_t>(v)];
        Edge &e = edges_[static_cast<std::size_t>(u)][static_cast<std::size_t>(i)];
        e.capacity -= push;
        edges_[static_cast<std::size_t>(v)][static_cast<std::size_t>(e.back)].capacity += push;
        v = u;
      }
      sent += push;
    }
    return sent;
  }

private:
  struct Edge {
    int to;
    int capacity;
    long cost;
    int back;
  };
  std::vector<std::vector<Edge>> edges_;
};

} // namespace

namespace {

// The load angles of the samples: every whole degree and a half of the wide window, -59.5 to
// 59.5. The windows of the rules open and close at whole multiples of 30 degrees, and so does
// the input angle of a wiring at a load angle of a whole multiple of 30: there the last bit
// of a float would decide.
constexpr double kLowestLoadAngle = -59.5;
constexpr long kAngles = 120;
// The shape of the list: how many groups of each size (codes, the key among them).
constexpr std::pair<int, int> kGroupSizes[] = {{12, 1}, {10, 2}, {9, 31}, {7, 10}, {6, 79},
                                               {5, 15}, {4, 66}, {3, 25}, {2, 4}};
// The wirings that stand in three groups; every other one stands in one or two.
constexpr ConnectionErrorCode kInThreeGroups[] = {0x2080, 0x42080, 0x54000};
// The one pure wiring the list leaves out.
constexpr ConnectionErrorCode kLeftOut = 0x70280;
// A second place of a wiring costs more than any set of members the model relates.
constexpr long kSecondPlace = 1000000;

} // namespace

const std::vector<std::vector<ConnectionErrorCode>> &givenWide4LUGroups() {
  static const std::vector<std::vector<ConnectionErrorCode>> given = {
      {0x0, 0x8, 0x70300, 0x7A000, 0x80000, 0x100000, 0x200000, 0xA280, 0x7C280, 0xC300},
      {0x74080, 0x20100, 0x8080, 0x2100, 0x4200, 0x2080, 0x78100, 0x72200, 0x4C080, 0x1A200},
      {0x60A80, 0x2800},
      {0x300, 0x7C000, 0x62000, 0x54000, 0x38000, 0x52280, 0x34280, 0x68280, 0x32300, 0x64300, 0x58300, 0x7A300}};
  return given;
}

WideRelations wide4LURelations() {
  WideRelations out;
  out.wirings = pureWirings();
  const std::size_t nw = out.wirings.size();
  std::map<ConnectionErrorCode, std::size_t> key;
  for (std::size_t g = 0; g < std::size(k4LUWideKeys); ++g)
    key[k4LUWideKeys[g]] = g;
  out.reported.assign(key.size(), std::vector<int>(nw, 0));
  out.holding.assign(key.size(), std::vector<int>(nw, 0));
  out.failing.assign(key.size(), std::vector<int>(nw, kMaxItems));
  auto r = std::make_unique<ConnectionInputData>();
  // The slots whose code is a wide key (the table is the same for every sample).
  fillSample(*r, kForm4LU, 0, 0, true);
  CreateRules(*r);
  std::vector<int> slots;
  std::vector<std::size_t> slotKey(static_cast<std::size_t>(r->ruleCount));
  for (int i = 0; i < r->ruleCount; ++i)
    if (const auto k = key.find(r->rules[i].code); k != key.end()) {
      slots.push_back(i);
      slotKey[static_cast<std::size_t>(i)] = k->second;
    }
  std::vector<bool> held(key.size());
  for (std::size_t w = 0; w < nw; ++w) {
    const ConnectionErrorCode wiring = out.wirings[w];
    for (long a = 0; a < kAngles; ++a) {
      fillSample(*r, kForm4LU, wiring, kLowestLoadAngle + static_cast<double>(a), true);
      const ConnectionErrorCode first = CalculateError(*r);
      if (const auto k = key.find(first); k != key.end() && first != wiring)
        ++out.reported[k->second][w];
      std::fill(held.begin(), held.end(), false);
      for (int i : slots) {
        const ConnectionErrorCode c = CalculateRule(r->rules[i], *r);
        if (const auto k = key.find(c); c != wiring && k != key.end() && !held[k->second]) {
          held[k->second] = true;
          ++out.holding[k->second][w];
        }
      }
      // How nearly each key's rule holds, at every tenth load angle.
      if (a % 10 == 0)
        for (int i : slots) {
          ErrorRule one = r->rules[i];
          one.itemCount = 1;
          int failed = 0;
          for (int j = 0; j < r->rules[i].itemCount; ++j) {
            one.items[0] = r->rules[i].items[j];
            failed += CalculateRule(one, *r) == kCodeUnknown;
          }
          int &best = out.failing[slotKey[static_cast<std::size_t>(i)]][w];
          best = std::min(best, failed);
        }
    }
  }
  return out;
}

std::vector<std::vector<ConnectionErrorCode>> deriveWide4LUGroups() { return deriveWide4LUGroups(wide4LURelations()); }

std::vector<std::vector<ConnectionErrorCode>> deriveWide4LUGroups(const WideRelations &rel) {
  const auto &given = givenWide4LUGroups();
  const std::vector<ConnectionErrorCode> &wirings = rel.wirings;
  const std::size_t nw = wirings.size();
  std::map<ConnectionErrorCode, int> times; // the places a wiring has before any member is chosen
  std::set<ConnectionErrorCode> givenKeys;
  for (ConnectionErrorCode k : k4LUWideKeys)
    ++times[k];
  for (const auto &g : given) {
    givenKeys.insert(g[0]);
    for (std::size_t j = 1; j < g.size(); ++j)
      ++times[g[j]];
  }
  std::vector<std::size_t> open; // the keys whose members are chosen, by their place in the key list
  for (std::size_t g = 0; g < std::size(k4LUWideKeys); ++g)
    if (!givenKeys.count(k4LUWideKeys[g]))
      open.push_back(g);
  // The cost of a wiring as a member of a key's group, or -1 where the model does not relate
  // the two: the key's own renamings first (the same measured values at any load, so they
  // explain whatever reading the key is found for, under unequal loads too), then the wirings
  // reported as the key at most load angles, then those whose sample the key's rule holds for.
  std::vector<bool> needy(nw, false); // wirings that also take the keys whose rule nearly holds
  auto cost = [&](std::size_t g, std::size_t w) -> long {
    const ConnectionErrorCode k = k4LUWideKeys[g], wiring = wirings[w];
    if (wiring == k || wiring == kLeftOut)
      return -1;
    if (wiring == renameLines(k) || wiring == renameLines(renameLines(k)))
      return 0;
    if (const int n = rel.reported[g][w])
      return kAngles + 1 - n;
    if (const int n = rel.holding[g][w])
      return 2 * kAngles + 1 - n;
    if (needy[w])
      return 2 * kAngles + 1 + rel.failing[g][w];
    return -1;
  };
  // One network: the source feeds each wiring the places it still needs (free) and may take
  // (at kSecondPlace each), each wiring feeds the groups the model relates it to, each group
  // the sink with its room for members.
  struct Net {
    CostFlow flow;
    std::vector<std::vector<std::pair<int, int>>> member; // [open group][wiring]
    int total = 0;
  };
  auto isInThree = [](ConnectionErrorCode wiring) {
    return std::find(std::begin(kInThreeGroups), std::end(kInThreeGroups), wiring) != std::end(kInThreeGroups);
  };
  auto needed = [&](ConnectionErrorCode wiring) {
    return wiring == kLeftOut ? 0 : isInThree(wiring) ? 3 - times[wiring] : std::max(0, 1 - times[wiring]);
  };
  auto build = [&](const std::vector<int> &room, bool secondPlaces) {
    const int source = 0, sink = 1, firstWiring = 2, firstGroup = firstWiring + static_cast<int>(nw);
    Net net{CostFlow(firstGroup + static_cast<int>(open.size())), {}, 0};
    for (std::size_t w = 0; w < nw; ++w) {
      const ConnectionErrorCode wiring = wirings[w];
      if (wiring == kLeftOut)
        continue;
      const int must = needed(wiring);
      const int allowed = (isInThree(wiring) ? 3 : 2) - times[wiring];
      if (must > 0)
        net.flow.add(source, firstWiring + static_cast<int>(w), must, 0);
      if (secondPlaces && allowed > must)
        net.flow.add(source, firstWiring + static_cast<int>(w), allowed - must, kSecondPlace);
    }
    net.member.assign(open.size(), std::vector<std::pair<int, int>>(nw, {-1, -1}));
    for (std::size_t w = 0; w < nw; ++w)
      for (std::size_t o = 0; o < open.size(); ++o)
        if (const long c = cost(open[o], w); c >= 0)
          net.member[o][w] = net.flow.add(firstWiring + static_cast<int>(w), firstGroup + static_cast<int>(o), 1, c);
    for (std::size_t o = 0; o < open.size(); ++o) {
      net.flow.add(firstGroup + static_cast<int>(o), sink, room[o], 0);
      net.total += room[o];
    }
    net.flow.run(source, sink, net.total);
    return net;
  };
  auto members = [&](const Net &net, std::size_t o) {
    std::vector<ConnectionErrorCode> m;
    for (std::size_t w = 0; w < nw; ++w)
      if (net.member[o][w].first >= 0 && net.flow.used(net.member[o][w]))
        m.push_back(wirings[w]);
    return m;
  };
  // A wiring that the related groups cannot take as often as it must stand also takes the
  // groups whose key's rule nearly holds for it (the fewer items failing, the better).
  auto solve = [&](const std::vector<int> &room, bool secondPlaces) {
    for (;;) {
      Net net = build(room, secondPlaces);
      bool more = false;
      for (std::size_t w = 0; w < nw; ++w) {
        int placed = 0;
        for (std::size_t o = 0; o < open.size(); ++o)
          placed += net.member[o][w].first >= 0 && net.flow.used(net.member[o][w]);
        if (placed < needed(wirings[w]) && !needy[w])
          more = needy[w] = true;
      }
      if (!more)
        return net;
    }
  };
  // The sizes: the groups that take most wirings when each wiring stands once and a group
  // takes up to the largest open room get the largest sizes.
  std::vector<int> sizes;
  std::map<int, int> left;
  for (const auto &[size, count] : kGroupSizes)
    left[size] = count;
  for (const auto &g : given)
    --left[static_cast<int>(g.size())];
  for (auto it = left.rbegin(); it != left.rend(); ++it)
    sizes.insert(sizes.end(), static_cast<std::size_t>(it->second), it->first);
  const Net loose = solve(std::vector<int>(open.size(), sizes.front() - 1), false);
  std::vector<std::size_t> rank(open.size());
  std::vector<std::pair<std::size_t, std::size_t>> load(open.size()); // members, reported wirings
  for (std::size_t o = 0; o < open.size(); ++o) {
    rank[o] = o;
    load[o].first = members(loose, o).size();
    load[o].second = static_cast<std::size_t>(
        std::count_if(rel.reported[open[o]].begin(), rel.reported[open[o]].end(), [](int n) { return n > 0; }));
  }
  std::stable_sort(rank.begin(), rank.end(), [&](std::size_t a, std::size_t b) { return load[a] > load[b]; });
  std::vector<int> room(open.size());
  for (std::size_t i = 0; i < rank.size(); ++i)
    room[rank[i]] = sizes[i] - 1;
  const Net tight = solve(room, true);
  std::vector<std::vector<ConnectionErrorCode>> out;
  std::size_t o = 0;
  for (ConnectionErrorCode k : k4LUWideKeys) {
    if (givenKeys.count(k)) {
      for (const auto &g : given)
        if (g[0] == k)
          out.push_back(g);
      continue;
    }
    std::vector<ConnectionErrorCode> g{k};
    const auto m = members(tight, o++);
    g.insert(g.end(), m.begin(), m.end());
    out.push_back(g);
  }
  return out;
}

} // namespace qxm::wiring::model
