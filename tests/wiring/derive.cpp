// Derivation program beside the tests (never part of a plug-in): prints drafts of rule tables
// from the fault model, checks a committed table against the model, and derives the members
// of the wide-window 4LU list from the committed 4LU table.
//
//   wiring_derive table <form> <code>...   draft rules for the codes, in the given order
//   wiring_derive check <form>             every rule's own sample at -25, 0, 25 degrees
//   wiring_derive list60                   the wide-window 4LU groups as list data
//   wiring_derive readings                 the figures of the wide 4LU list under several
//                                          readings of its construction
#include "qxm/wiring/check.h"
#include "qxm/wiring/lists.h"

#include "derivation.h"
#include "fault_model.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace qxm::wiring;

namespace {

// Indexed by variable number, so the order must follow the numbering behind kMeasuredVariableCount
// exactly. A name out of place still compiles and puts a wrong variable into the printed drafts. A
// missing name leaves a null pointer at the end, which itemText would turn into a std::string.
const char *kVarNames[kMeasuredVariableCount] = {
    "kZero",   "kOne",    "kMinusOne", "kU",      "kU1N",    "kU2N",      "kU3N",        "kU12",       "kU23",
    "kU31",    "kUNE",    "kI",        "kI1",     "kI2",     "kI3",       "kPhiU1U2",    "kPhiU2U3",   "kPhiU3U1",
    "kPhiSys", "kPhi1",   "kPhi2",     "kPhi3",   "kUphLo",  "kUphHi",    "kUllLo",      "kUllHi",     "kILo",
    "kIHi",    "kPhiULo", "kPhiUHi",   "kPhiILo", "kPhiIHi", "kTolAngle", "kTolVoltage", "kTolCurrent"};

// %g drops trailing zeros, so 120.0f becomes "120" and 0.5f becomes "0.5". It keeps six
// significant digits, and a longer value is printed rounded.
std::string num(float f) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", double(f));
  return b;
}

// Turns one condition into the source text of a helper call by trying the special forms first and
// the general ones last. The order matters: a plain band check would also satisfy the tests for
// scaled and range further down, and would then be printed in a longer form.
std::string itemText(const ErrorRuleItem &it) {
  const std::string v = kVarNames[it.variable];
  struct Band {
    std::int32_t lo, hi;
    const char *name;
  };
  // A band is recognised by its pair of limit variables. The name beside the pair is what the
  // draft prints in their place.
  const Band bands[] = {{kUphLo, kUphHi, "Uph"},
                        {kUllLo, kUllHi, "Ull"},
                        {kILo, kIHi, "Irg"},
                        {kPhiULo, kPhiUHi, "PhiU"},
                        {kPhiILo, kPhiIHi, "PhiI"}};
  // An unshifted voltage or current band becomes in(...). The two angle bands become angle(...)
  // even at offset 0, so kPhi1 within kPhiILo and kPhiIHi gives "angle(kPhi1, PhiI, 0)".
  if (it.tolerance == kZero && it.factor == 1) {
    for (const Band &b : bands)
      if (it.lower == b.lo && it.upper == b.hi)
        return (it.offset == 0 && b.lo != kPhiULo && b.lo != kPhiILo)
                   ? "in(" + v + ", " + b.name + ")"
                   : "angle(" + v + ", " + b.name + ", " + num(it.offset) + ")";
    // From zero up to the lower limit of a band means the value lies under that band: kI1 between
    // kZero and kILo gives "below(kI1, Irg)".
    if (it.offset == 0 && it.lower == kZero && it.upper != kZero)
      for (const Band &b : bands)
        if (it.upper == b.lo)
          return "below(" + v + ", " + b.name + ")";
  }
  // A band with factor 1 and no offset has already returned above, so what matches here has
  // another factor, for example "scaled(kU12, Uph, 0.5)".
  if (it.tolerance == kZero && it.offset == 0)
    for (const Band &b : bands)
      if (it.lower == b.lo && it.upper == b.hi)
        return "scaled(" + v + ", " + b.name + ", " + num(it.factor) + ")";
  if (it.tolerance == kZero && it.offset == 0 && it.factor == 1)
    return "range(" + v + ", " + kVarNames[it.lower] + ", " + kVarNames[it.upper] + ")";
  // The general form spells out all six fields, so a condition that fits no shorter helper still
  // loses none of them.
  return "item(" + v + ", " + kVarNames[it.lower] + ", " + kVarNames[it.upper] + ", " + kVarNames[it.tolerance] + ", " +
         num(it.offset) + ", " + num(it.factor) + ")";
}

// argv starts at the first code here, not at the program name. With no codes the loop does not run
// and nothing is printed.
int table(std::int32_t form, int argc, char **argv) {
  for (int i = 0; i < argc; ++i) {
    // Base 0 lets the prefix decide: 0x10 is read as 16, 10 as ten and 010 as eight. Text that is
    // no number gives code 0.
    const ConnectionErrorCode code = static_cast<ConnectionErrorCode>(std::strtol(argv[i], nullptr, 0));
    std::string items;
    for (const ErrorRuleItem &it : model::conditionsOf(form, code))
      items += (items.empty() ? "" : ", ") + itemText(it);
    std::printf("    rule(0x%X, \"%s\", {%s}),\n", unsigned(code), model::describe(code).c_str(), items.c_str());
  }
  return 0;
}

// Builds the table once to learn its codes, then feeds each rule a sample of its own wiring and
// expects CalculateError to name that same code. One rule can add up to three mismatches, one per
// angle. The exit status stays 0 with mismatches too, so the result has to be read from the
// printed total.
int check(std::int32_t form) {
  auto r = std::make_unique<ConnectionInputData>();
  model::fillSample(*r, form, 0, 0);
  CreateRules(*r);
  int bad = 0;
  const int count = r->ruleCount;
  for (int i = 0; i < count; ++i) {
    auto probe = std::make_unique<ConnectionInputData>();
    model::fillSample(*probe, form, r->rules[i].code, 0);
    // The rules are created after a first fill of the sample, as for r above. The angle loop then
    // refills the measured values without creating the rules again.
    CreateRules(*probe);
    for (double phi : {-25.0, 0.0, 25.0}) {
      model::fillSample(*probe, form, r->rules[i].code, phi);
      const ConnectionErrorCode got = CalculateError(*probe);
      if (got != r->rules[i].code) {
        std::printf("slot %d code 0x%X phi %g -> 0x%X\n", i, unsigned(r->rules[i].code), phi, unsigned(got));
        ++bad;
      }
    }
  }
  std::printf("%d rules, %d mismatches\n", count, bad);
  return 0;
}

int list60() {
  const auto rel = model::wide4LURelations();
  const auto groups = model::deriveWide4LUGroups(rel);
  // The count in front includes the key, which is the first code of the group: a key with two
  // members prints 3 and then three codes.
  for (const auto &g : groups) {
    std::printf("    %zu,", g.size());
    for (ConnectionErrorCode c : g)
      std::printf(" 0x%X,", unsigned(c));
    std::printf("\n");
  }
  // How the members relate to their key, and how many of the samples the table reports as
  // another wiring's key list that wiring with it.
  std::map<ConnectionErrorCode, std::size_t> at;
  // Maps a wiring's code to its column in the rel tables, which are addressed by group first and
  // wiring second.
  for (std::size_t w = 0; w < rel.wirings.size(); ++w)
    at[rel.wirings[w]] = w;
  int kinds[4] = {};
  long shown = 0, reported = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Starts at the second code to leave the key out. It relies on two things: no group is empty,
    // and groups[g] belongs to row g of rel.
    const std::set<ConnectionErrorCode> members(groups[g].begin() + 1, groups[g].end());
    for (std::size_t w = 0; w < rel.wirings.size(); ++w) {
      reported += rel.reported[g][w];
      if (members.count(rel.wirings[w]))
        shown += rel.reported[g][w];
    }
    for (ConnectionErrorCode c : members) {
      const auto w = at.find(c);
      if (w == at.end())
        continue;
      const ConnectionErrorCode k = groups[g][0];
      // The first test that fits decides, so a renamed wiring that is also reported as the key
      // counts under 0, not 1. Renaming is tried once and twice. What fits none of the three tests
      // lands in 3, the "nearly" of the printed line.
      kinds[rel.reported[g][w->second]                                                       ? 0
            : (c == model::renameLines(k) || c == model::renameLines(model::renameLines(k))) ? 1
            : rel.holding[g][w->second]                                                      ? 2
                                                                                             : 3]++;
    }
  }
  // The figures go to stderr so that redirecting stdout captures the list data alone.
  std::fprintf(stderr,
               "members: %d reported as the key, %d renamings, %d the key's rule holds, %d nearly; "
               "%ld of %ld samples reported as another wiring's key list it\n",
               kinds[0], kinds[1], kinds[2], kinds[3], shown, reported);
  return 0;
}

// One reading of the wide list's construction: for each probe, the codes the table reports for
// it at the load angles tried; figures as the list's description gives them.
struct Reading {
  const char *name;
  bool wide;
  // Load angles in whole degrees with both ends included: -55, 55, 5 gives 23 angles, and 0, 0, 1
  // gives the single angle 0. The step must be positive or the loop over phi does not advance to
  // hi.
  int lo, hi, step;
  double share;
  bool ownKey;           // a wiring also joins the group of its narrow-window key
  bool allRules = false; // every key whose rule holds for the sample, not only the first
};

// For each reading, collects which wirings join which wide key, then condenses that into group
// counts and sizes to compare the readings by. Nothing is carried from one reading to the next
// except the sample buffer, which is refilled for every angle.
int readings() {
  const std::vector<ConnectionErrorCode> pure = model::pureWirings();
  const std::set<ConnectionErrorCode> keys(std::begin(model::k4LUWideKeys), std::end(model::k4LUWideKeys));
  const ErrorList narrow = GetErrorList(kForm4LU);
  // Leads from a code to the first code of its narrow group. A code listed in several groups keeps
  // the key of the last one.
  std::map<ConnectionErrorCode, ConnectionErrorCode> narrowKey;
  for (int g = 0; g < narrow.numGroups; ++g)
    for (int c = 0; c < narrow.groups[g].numCodes; ++c)
      narrowKey[narrow.groups[g].codes[c]] = narrow.groups[g].codes[0];
  // Rows that end at ownKey get allRules from its default, false.
  const Reading list[] = {
      {"wide window, -55..55 step 5, half current (the committed derivation)", true, -55, 55, 5, 0.5, false},
      {"wide window, -60..60 step 1, half current", true, -60, 60, 1, 0.5, false},
      {"wide window, -60..60 step 1, full current", true, -60, 60, 1, 1.0, false},
      {"wide window, -60..60 step 1, half current, own narrow key too", true, -60, 60, 1, 0.5, true},
      {"narrow window, -60..60 step 1, half current", false, -60, 60, 1, 0.5, false},
      {"wide window, 0..60 step 1, half current", true, 0, 60, 1, 0.5, false},
      {"wide window, -60..0 step 1, half current", true, -60, 0, 1, 0.5, false},
      {"wide window, -30..30 step 1, half current", true, -30, 30, 1, 0.5, false},
      {"wide window, balanced load 0 only, every rule that holds", true, 0, 0, 1, 0.5, false, true},
      {"wide window, -60..60 step 5, every rule that holds", true, -60, 60, 5, 0.5, false, true},
      {"narrow window, balanced load 0 only, every rule that holds", false, 0, 0, 1, 0.5, false, true},
  };
  auto r = std::make_unique<ConnectionInputData>();
  for (const Reading &rd : list) {
    std::map<ConnectionErrorCode, std::set<ConnectionErrorCode>> members;
    std::set<ConnectionErrorCode> reportedKeys;
    for (ConnectionErrorCode w : pure) {
      for (int phi = rd.lo; phi <= rd.hi; phi += rd.step) {
        model::fillSample(*r, kForm4LU, w, phi, rd.wide, rd.share);
        const ConnectionErrorCode first = CalculateError(*r);
        if (rd.allRules) {
          for (int i = 0; i < r->ruleCount; ++i) {
            // A negative result means the rule does not hold. Codes that are no wide key are
            // passed over, since they head no group here.
            const ConnectionErrorCode k = CalculateRule(r->rules[i], *r);
            if (k >= 0 && keys.count(k)) {
              // Recorded even when the key is reported for its own wiring, so the number of keys
              // reported can exceed the number of groups.
              reportedKeys.insert(k);
              if (k != w)
                members[k].insert(w);
            }
          }
          continue;
        }
        const ConnectionErrorCode k = first;
        if (keys.count(k)) {
          reportedKeys.insert(k);
          // The key is not stored as its own member; the 1 added to the size below accounts for
          // it. One matching angle is enough to join, and the set absorbs repeats from further
          // angles.
          if (k != w)
            members[k].insert(w);
        }
      }
      // The count test comes before the lookups because operator[] would add an entry for an
      // unknown wiring.
      if (rd.ownKey && narrowKey.count(w) && keys.count(narrowKey[w]) && narrowKey[w] != w)
        members[narrowKey[w]].insert(w);
    }
    int groups = 0, codes = 0, largest = 0;
    std::map<ConnectionErrorCode, int> times;
    std::map<int, int> sizes;
    for (ConnectionErrorCode k : model::k4LUWideKeys) {
      // A key that gathered no other wiring forms no group, and it does not count as covered
      // through itself.
      if (members[k].empty())
        continue;
      ++groups;
      // A key with three members gives n = 4: codes grows by 4, sizes[4] by one, and times by one
      // for each of the four. A wiring in several groups is therefore counted several times in
      // codes but once in covered.
      const int n = 1 + static_cast<int>(members[k].size());
      codes += n;
      largest = std::max(largest, n);
      ++sizes[n];
      ++times[k];
      for (ConnectionErrorCode w : members[k])
        ++times[w];
    }
    int covered = 0;
    // Turns times round: mult[2] is the number of pure wirings that appear in exactly two groups.
    std::map<int, int> mult;
    for (ConnectionErrorCode w : pure)
      if (times[w] > 0) {
        ++covered;
        ++mult[times[w]];
      }
    std::printf("%s:\n  groups %d, codes %d, largest %d, pure wirings covered %d, keys reported %zu\n  by size:",
                rd.name, groups, codes, largest, covered, reportedKeys.size());
    for (auto [n, c] : sizes)
      std::printf(" %d:%d", n, c);
    std::printf("\n  wirings in n groups:");
    for (auto [n, c] : mult)
      std::printf(" %d:%d", n, c);
    std::printf("\n");
  }
  return 0;
}

} // namespace

// Only table takes a variable number of arguments; the other commands need the exact count.
// Anything else prints the usage and returns 2.
int main(int argc, char **argv) {
  if (argc >= 3 && std::string(argv[1]) == "table")
    return table(std::atoi(argv[2]), argc - 3, argv + 3);
  if (argc == 3 && std::string(argv[1]) == "check")
    return check(std::atoi(argv[2]));
  if (argc == 2 && std::string(argv[1]) == "list60")
    return list60();
  if (argc == 2 && std::string(argv[1]) == "readings")
    return readings();
  std::fprintf(stderr, "usage: wiring_derive table <form> <code>... | check <form> | list60 | readings\n");
  return 2;
}
