// Derivations over the fault model shared by the tests and the derivation program.
#pragma once

#include "qxm/wiring/codes.h"

#include <string>
#include <vector>

namespace qxm::wiring::model {

// A short text naming the faults of a code ("U1 offen, I1 verpolt").
std::string describe(ConnectionErrorCode code);

// The four groups of the wide-window 4LU list that the device documentation gives in full.
const std::vector<std::vector<ConnectionErrorCode>> &givenWide4LUGroups();

// What the committed 4LU table makes of every pure wiring (ascending, as pureWirings gives
// them) at nominal phase voltage and half the nominal current, one load angle on all phases
// from -59.5 to 59.5 degrees in whole degrees, with the wide current-angle window: for each of the form's 233 wide
// keys (in their order) and each wiring, at how many load angles the table reports the key for
// it, and at how many the key's own rule holds for it (whatever earlier rules say); a wiring's
// own code counts for neither.
struct WideRelations {
  std::vector<ConnectionErrorCode> wirings;
  std::vector<std::vector<int>> reported; // [key][wiring]
  std::vector<std::vector<int>> holding;  // [key][wiring]
  // The fewest items of the key's rule that fail for the wiring, at every tenth load angle.
  std::vector<std::vector<int>> failing; // [key][wiring]
};
WideRelations wide4LURelations();

// The wide-window 4LU groups in the shape the documentation gives for the list: a group for
// every one of the 233 keys, in their order; group sizes 12 (once), 10 (twice), 9 (31 times),
// 7 (10), 6 (79), 5 (15), 4 (66), 3 (25) and 2 (4); every pure wiring but 0x70280 in one or
// two groups, 0x2080, 0x42080 and 0x54000 in three; the four given groups as given. The other
// groups' members are chosen from what the relations say, cheapest first: the key's own
// renamings, a wiring the table reports as the key (the more load angles, the better), a wiring
// whose sample the key's rule holds for (the more angles, the better), and for a wiring these
// groups cannot take as often as it must stand, a key whose rule fails by the fewest items; a
// second place for a wiring only where the sizes need one. The sizes go to the groups that
// take most wirings when each stands once. Members ascending after the key.
std::vector<std::vector<ConnectionErrorCode>> deriveWide4LUGroups(const WideRelations &relations);
std::vector<std::vector<ConnectionErrorCode>> deriveWide4LUGroups();

} // namespace qxm::wiring::model
