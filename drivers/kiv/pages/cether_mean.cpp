// The fixed mean set of a Kiv device with the IEC 61850 interface: which quantities it averages
// follows from the network form alone, and group 2 runs with group 1's synchronisation input and
// interval.
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cmodb.h"

#include <initializer_list>

namespace qxm::kiv {

namespace {

// One entry (counted from 1) holding a type-1 quantity; attribute 1 where `attr` is set.
struct Entry {
  int entry;
  int offset;
  bool attr;
};
struct FormSet {
  std::initializer_list<int> forms;
  std::initializer_list<Entry> group1, group2;
};

// Group 1: active powers in entries 1-4, reactive ones in 5-8 (both with attribute 1), apparent
// ones in 9-12. Group 2: voltages in entries 1-8, currents in 9-12.
// clang-format off
const FormSet kSets[] = {
    {{0, 2},
     {{1, 34, true}, {5, 42, true}, {9, 50, false}},
     {{1, 0, false}, {9, 16, false}}},
    {{1, 17, 33, 49},
     {{1, 34, true}, {5, 42, true}, {9, 50, false}},
     {{5, 8, false}, {6, 10, false}, {7, 12, false}, {9, 16, false}}},
    {{3, 19},
     {{1, 34, true}, {5, 42, true}, {9, 50, false}},
     {{5, 8, false}, {6, 10, false}, {7, 12, false}, {9, 18, false}, {10, 20, false}, {11, 22, false}}},
    {{4, 20},
     {{1, 34, true}, {2, 36, true}, {3, 38, true}, {4, 40, true}, {5, 42, true}, {6, 44, true}, {7, 46, true},
      {8, 48, true}, {9, 50, false}, {10, 52, false}, {11, 54, false}, {12, 56, false}},
     {{2, 2, false}, {3, 4, false}, {4, 6, false}, {5, 8, false}, {6, 10, false}, {7, 12, false}, {8, 14, false},
      {9, 18, false}, {10, 20, false}, {11, 22, false}, {12, 24, false}}},
    {{5},
     {{1, 34, true}, {2, 36, true}, {3, 38, true}, {5, 42, true}, {6, 44, true}, {7, 46, true}, {9, 50, false},
      {10, 52, false}, {11, 54, false}},
     {{1, 0, false}, {2, 2, false}, {3, 4, false}, {9, 18, false}, {10, 20, false}}},
};
// clang-format on

void fill(KivMeanGroup &g, std::initializer_list<Entry> entries) {
  for (const Entry &e : entries) {
    g.type[e.entry - 1] = 1;
    g.offset[e.entry - 1] = static_cast<std::uint16_t>(e.offset);
    g.period[e.entry - 1] = e.attr ? 1 : 0;
  }
}

} // namespace

void cetherSetDefaultMeanConfig(DeviceConfig *record) {
  KivMeanGroup &g1 = record->p.mean.group[0], &g2 = record->p.mean.group[1];
  for (KivMeanGroup *g : {&g1, &g2})
    for (int e = 0; e < 12; ++e)
      g->type[e] = g->offset[e] = g->period[e] = 0;
  g2.sync = g1.sync;
  g2.interval = g1.interval;
  const int form = record->p.meas.netForm;
  for (const FormSet &s : kSets)
    for (int f : s.forms)
      if (f == form) {
        fill(g1, s.group1);
        fill(g2, s.group2);
        return;
      }
}

} // namespace qxm::kiv
