// A notebook read from a device whose settings are odd values of full precision (a refresh time
// of 1234 ms shown as 1.2 s, a UTC offset of -451 minutes shown as -7.5 h, factors and ranges
// shown with fewer places), looked over page by page and written with nothing edited, leaves
// every register it writes as the device held it. Through the Qt view, as a user does it.
#include "harness.h"

#include <cstdio>
#include <map>
#include <set>

using namespace nbp;

namespace {

// What a family's device is given beyond its profile, and what its write sets by design.
struct Odd {
  std::vector<std::string> sets; // commands to the simulator before the notebook reads
  std::set<int> shown;           // registers (1-based) of those values the write must take
  // Registers the write sets whatever they held, and why: a command word, the time of the
  // change, or a value the page's own rule gives (see the notes of this work).
  std::map<int, const char *> setByTheWrite;
};

const std::map<std::string, Odd> kOdd = {
    // With an LED display fitted (option bit 1): its refresh time of 1234 ms (shown 1.2 s) and UTC offset of -451
    // minutes
    // (shown -7.5 h), registers 4401-4402; the TFT display's refresh time of 1250 ms (shown
    // 1.3 s), register 10001.
    {"Ostra",
     {{"set 1 hold 6 4367", "set 1 hold 4400 1234 65085", "set 1 hold 10000 1250"},
      {4401, 4402, 10001},
      {{2097, "the command that stores the set"},
       {4202, "a known time zone's switch hour comes from the computer's zone table"},
       {4206, "a known time zone's switch hour comes from the computer's zone table"}}}},
    {"Kiv", {{}, {}, {{2121, "the command that stores the set"}}}},
    // Analog output 1's first point (-513.5791 V) lies below its quantity's range and its square
    // law has a lower step (0x2101): both go back as they came.
    {"Sorn", {{}, {4020, 4022, 4023}, {}}},
    // Input 1 (Pt100, up to 850 degC) up to 861.2345 degC, input 2 (type K, a span of at least
    // 259 degC) from 400.1234 to 512.3456 degC: ranges the device measures with that the input
    // page would not let the user enter, registers 526-527 and 535-538. Input 1's factor
    // 1.2345678 and offset -3.4567 (528-529, 776-777: a temperature input the page shows them
    // dimmed for), input flag bits 5-15 no box shows (549), limit 1 on input 1 switching on at
    // 912.3456 degC, above the input's range (551, 561-562).
    {"Pavi",
     {{"set 4 hold 525 20226 17495", "set 4 hold 534 4044 17352 5662 17408", "set 4 hold 527 1617 16286",
       "set 4 hold 775 14995 49245", "set 4 hold 548 42400", "set 4 hold 550 513", "set 4 hold 560 5662 17508"},
      {526, 535, 537, 528, 776, 549, 561},
      {{517, "the time of the change"}, {518, "the time of the change"}}}},
    {"Dresk", {{}, {}, {{4162, "the date of the change"}, {4163, "the date of the change"}}}},
};

class UneditedSave : public NotebookProperty {};

TEST_P(UneditedSave, EveryRegisterTheWriteTakesKeepsItsValue) {
  const FamilyCase &f = GetParam();
  const Odd &odd = kOdd.at(f.name);
  for (const std::string &c : odd.sets) {
    ASSERT_EQ(sim->command(c).rfind("ok", 0), 0u) << c;
  }
  book = openNotebook();
  ASSERT_GT(book, 0) << f.name << ": the notebook does not open";
  // Every page brought up once, as a user looks the set over.
  for (const PageRef &ref : allPages()) {
    if (ref.empty() || choosable(ref.back()))
      reach(ref);
  }
  const std::vector<long> before = registers(10500);
  sim->clearLog();
  ASSERT_TRUE(leave(Way::Save, {}, book, 0)) << f.name << ": no SAVE";
  const std::vector<long> after = registers(10500);
  std::set<int> written;
  for (const std::string &line : sim->log()) {
    int u = 0, fc = 0, addr = 0, n = 0;
    if (std::sscanf(line.c_str(), "%d %d %d %d", &u, &fc, &addr, &n) != 4 || u != unit || (fc != 16 && fc != 6))
      continue;
    if (fc == 6)
      n = 1;
    for (int a = addr; a < addr + n && a < static_cast<int>(before.size()); ++a) {
      written.insert(a + 1);
      if (!odd.setByTheWrite.count(a + 1)) {
        EXPECT_EQ(after[a], before[a]) << f.name << ": register " << a + 1 << " written by " << line;
      }
    }
  }
  EXPECT_GT(written.size(), odd.setByTheWrite.size()) << f.name << ": the SAVE wrote nothing of the set";
  for (int reg : odd.shown)
    EXPECT_TRUE(written.count(reg)) << f.name << ": register " << reg << " was not written";
  std::fprintf(stderr, "%s: the unedited write took %zu registers\n", f.name, written.size());
}

INSTANTIATE_TEST_SUITE_P(Families, UneditedSave,
                         ::testing::Values(FamilyCase{"Ostra", "1=ostra_digits", "CCONF", "OK"},
                                           FamilyCase{"Kiv", "2=kiv_print", "CCONF", "OK"},
                                           FamilyCase{"Sorn", "3=sorn_digits", "CCONF", "OK"},
                                           FamilyCase{"Pavi", "4=pavi_digits", "CCONF", "OK"},
                                           FamilyCase{"Dresk", "5=dresk_digits", "PARS", "CLOSE"}),
                         familyName);

} // namespace
