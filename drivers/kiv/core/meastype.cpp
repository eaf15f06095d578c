// The Kiv measurement-type catalogue: tables of quantities and the rules over them.
#include "qxm/kiv/core/meastype.h"

#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"

#include <qxm/framework/unit.h>
#include <qxm/measurement/meas_pages.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace qxm::kiv {

namespace {

// Network forms (the Ostra codes).
constexpr int k1L = 0, k3LG = 1, k4LG = 2, k3LUARON = 3, k4LU = 4, k2L = 5, k3LG12 = 17, k3LU = 19, k4LUOPENY = 20,
              k3LG23 = 33, k3LG31 = 49;

// From this offset on a mean reference names no entry: meanEntry fails, which makes the reference
// invalid, its name blank and its unit code 0.
constexpr int kMeanReach = 48; // offsets 0-47 name a mean entry
// The code for "no unit" is 1, not 0. A 0 from the unit functions has another source: a mean
// reference whose offset lies outside 0-47.
constexpr int kUnitNone = 1, kUnitA = 5, kUnitV = 29, kUnitW = 62, kUnitVar = 63, kUnitBlank = 65, kUnitPercent = 257,
              kUnitWh = 968, kUnitVarh = 969;
// Distances in bytes between neighbouring channel records in one module's channel block. Two
// analog channels and three digital ones both span 48 bytes (2 * 24 and 3 * 16), so the two
// layouts overlay each other.
constexpr int kAninChannelBytes = 24, kDinChannelBytes = 16;

// One quantity of type 1. The row's position is its identity: offset 42 is row 21, "Q", so
// inserting or reordering rows would rename every later offset.
struct Type1Row {
  const char *symbol;
  int unit;
  // Number of the language text that fills the "%s" of the format. It is looked up at each call,
  // so a long name follows the language in use.
  int word;
  const char *format;
  // Returned by meastypeGetValidBit. Quantities of one family carry 1, 2, 4 and 8, but families
  // reuse the values: U1N and U12 both have 2, so the bit alone does not identify a quantity.
  int bit;
};
// Type 1, indexed by offset / 2 (offsets 0-86).
// clang-format off
constexpr Type1Row kType1[44] = {
    {"U", 29, 199, "%s U  ", 1},     {"U1N", 29, 199, "%s U1N", 2},   {"U2N", 29, 199, "%s U2N", 4},   {"U3N", 29, 199, "%s U3N", 8},
    {"U12", 29, 199, "%s U12", 2},   {"U23", 29, 199, "%s U23", 4},   {"U31", 29, 199, "%s U31", 8},   {"UNE", 29, 199, "%s UNE", 1},
    {"I", 5, 200, "%s I  ", 1},      {"I1", 5, 200, "%s I1 ", 2},     {"I2", 5, 200, "%s I2 ", 4},     {"I3", 5, 200, "%s I3 ", 8},
    {"IN", 5, 200, "%s IN ", 1},
    {"IB", 5, 200, "%s IB ", 1},     {"IB1", 5, 200, "%s IB1", 2},    {"IB2", 5, 200, "%s IB2", 4},    {"IB3", 5, 200, "%s IB3", 8},
    {"P", 62, 476, "%s P  ", 1},     {"P1", 62, 476, "%s P1 ", 2},    {"P2", 62, 476, "%s P2 ", 4},    {"P3", 62, 476, "%s P3 ", 8},
    {"Q", 63, 203, "%s Q  ", 1},     {"Q1", 63, 203, "%s Q1 ", 2},    {"Q2", 63, 203, "%s Q2 ", 4},    {"Q3", 63, 203, "%s Q3 ", 8},
    {"S", 61, 204, "%s S  ", 1},     {"S1", 61, 204, "%s S1 ", 2},    {"S2", 61, 204, "%s S2 ", 4},    {"S3", 61, 204, "%s S3 ", 8},
    {"F", 33, 206, "%s F  ", 1},
    {"PF", 65, 205, "%s PF ", 1},    {"PF1", 65, 205, "%s PF1", 2},   {"PF2", 65, 205, "%s PF2", 4},   {"PF3", 65, 205, "%s PF3", 8},
    {"QF", 65, 205, "%s QF ", 1},    {"QF1", 65, 205, "%s QF1", 2},   {"QF2", 65, 205, "%s QF2", 4},   {"QF3", 65, 205, "%s QF3", 8},
    {"LF", 65, 205, "%s LF ", 1},    {"LF1", 65, 205, "%s LF1", 2},   {"LF2", 65, 205, "%s LF2", 4},   {"LF3", 65, 205, "%s LF3", 8},
    {"Umean", 29, 357, "%s Um ", 1},
    {"Imean", 5, 357, "%s Im ", 1},
};
// clang-format on

struct NameRow {
  // Short name, used as it stands and not translated.
  const char *symbol;
  int word;
  // Null where the quantity has a short name only; such a row must not reach meastypeFill.
  const char *format;
};
// Type 4 (minima and maxima), indexed by offset / 2 (offsets 0-82).
// clang-format off
constexpr NameRow kType4[42] = {
    {"Umax", 199, "%s Umax"},   {"U1Nmax", 199, "%s U1Nmax"}, {"U2Nmax", 199, "%s U2Nmax"}, {"U3Nmax", 199, "%s U3Nmax"},
    {"U12max", 199, "%s U12max"}, {"U23max", 199, "%s U23max"}, {"U31max", 199, "%s U31max"}, {"UNEmax", 199, "%s UNEmax"},
    {"Imax", 200, "%s Imax"},   {"I1max", 200, "%s I1max"},   {"I2max", 200, "%s I2max"},   {"I3max", 200, "%s I3max"},
    {"INmax", 200, "%s INmax"},
    {"BSmax", 200, "%s BSmax"}, {"BS1max", 200, "%s BS1max"}, {"BS2max", 200, "%s BS2max"}, {"BS3max", 200, "%s BS3max"},
    {"Pmax", 476, "%s Pmax"},   {"P1max", 476, "%s P1max"},   {"P2max", 476, "%s P2max"},   {"P3max", 476, "%s P3max"},
    {"Qmax", 203, "%s Qmax"},   {"Q1max", 203, "%s Q1max"},   {"Q2max", 203, "%s Q2max"},   {"Q3max", 203, "%s Q3max"},
    {"Smax", 204, "%s Smax"},   {"S1max", 204, "%s S1max"},   {"S2max", 204, "%s S2max"},   {"S3max", 204, "%s S3max"},
    {"Fmax", 206, "%s Fmax"},
    {"Umin", 199, "%s Umin"},   {"U1Nmin", 199, "%s U1Nmin"}, {"U2Nmin", 199, "%s U2Nmin"}, {"U3Nmin", 199, "%s U3Nmin"},
    {"U12min", 199, "%s U12min"}, {"U23min", 199, "%s U23min"}, {"U31min", 199, "%s U31min"},
    {"PFmin in  ind", 205, "%s PFmin in  ind"}, {"PFmin in  cap", 205, "%s PFmin in  cap"},
    {"PFmin out ind", 205, "%s PFmin out ind"}, {"PFmin out cap", 205, "%s PFmin out cap"},
    {"Fmin", 206, "%s Fmin"},
};

// Type 33, indexed by offset / 2 - 1 (offsets 2-84); no long name below offset 66.
constexpr NameRow kType33[42] = {
    {"P  in", 0, nullptr},     {"P1 in", 0, nullptr},     {"P2 in", 0, nullptr},     {"P3 in", 0, nullptr},
    {"P  out", 0, nullptr},    {"P1 out", 0, nullptr},    {"P2 out", 0, nullptr},    {"P3 out", 0, nullptr},
    {"P  in-out", 0, nullptr}, {"P1 in-out", 0, nullptr}, {"P2 in-out", 0, nullptr}, {"P3 in-out", 0, nullptr},
    {"Q  ind", 0, nullptr},    {"Q1 ind", 0, nullptr},    {"Q2 ind", 0, nullptr},    {"Q3 ind", 0, nullptr},
    {"Q  cap", 0, nullptr},    {"Q1 cap", 0, nullptr},    {"Q2 cap", 0, nullptr},    {"Q3 cap", 0, nullptr},
    {"Q  in", 0, nullptr},     {"Q1 in", 0, nullptr},     {"Q2 in", 0, nullptr},     {"Q3 in", 0, nullptr},
    {"Q  out", 0, nullptr},    {"Q1 out", 0, nullptr},    {"Q2 out", 0, nullptr},    {"Q3 out", 0, nullptr},
    {"Q  in-out", 0, nullptr}, {"Q1 in-out", 0, nullptr}, {"Q2 in-out", 0, nullptr}, {"Q3 in-out", 0, nullptr},
    {"THD.U12", 610, "%s THD U12"},         {"THD.U23", 610, "%s THD U23"},         {"THD.U31", 610, "%s THD U31"},
    {"THD.U", 604, "%s THD U  "},
    {"TDD.I", 610, "%s TDD I  "},
    {"THD.U12max", 610, "%s THD U12 max"},  {"THD.U23max", 610, "%s THD U23 max"},  {"THD.U31max", 610, "%s THD U31 max"},
    {"THD.Umax", 604, "%s THD U   max"},
    {"TDD.Imax", 610, "%s TDD I   max"},
};
// clang-format on

// Types 2 and 5: symbols by offset 0-11; long names by offset 0-6.
constexpr const char *kType2Symbol[12] = {"Unb.U",  "THD.U1",  "THD.U2",  "THD.U3",  "TDD.I1", "TDD.I2",
                                          "TDD.I3", "THD.U12", "THD.U23", "THD.U31", "THD.U",  "TDD.I"};
// Seven long names against twelve symbols: offsets 7-11 have a short name but no long one, so the
// two lookups need different limits.
constexpr const char *kType2Format[7] = {"%s U  ",    "%s THD U1", "%s THD U2", "%s THD U3",
                                         "%s TDD I1", "%s TDD I2", "%s TDD I3"};
constexpr const char *kType5Format[7] = {"%s Umax  ",     "%s THD U1 max", "%s THD U2 max", "%s THD U3 max",
                                         "%s TDD I1 max", "%s TDD I2 max", "%s TDD I3 max"};

// One quantity of type 40, named in one of two ways: by word and format, or, when the format is
// null, by symbolWord and ratioWord.
struct Type40Row {
  const char *symbol;
  int word;           // 0: an unbalance ratio
  const char *format; // for an unbalance ratio: its symbol word (199 U, 200 I) and ratio word below
  // Read only when the format is null; the other rows hold 0 in both.
  int symbolWord, ratioWord;
  int unit;
  // The ratio rows combine the bits of their two parts with one more. UNB_UR2_UR1 has 38 = 2 + 4 +
  // 32, where UR1 has 2 and UR2 has 4; UNB_IR2_IR1 has 70 = 2 + 4 + 64.
  int bit;
};
// Type 40, indexed by offset / 2 (offsets 0-30). The short names of offsets 28 and 30 lack the
// "X" of their long names; stored files and displays hold them so.
// clang-format off
constexpr Type40Row kType40[16] = {
    {"UR1", 884, "%s UR1", 0, 0, 1, 2},
    {"UR2", 885, "%s UR2", 0, 0, 1, 4},
    {"U0", 886, "%s U0", 0, 0, 1, 16},
    {"IR1", 887, "%s IR1", 0, 0, 1, 2},
    {"IR2", 888, "%s IR2", 0, 0, 1, 4},
    {"I0", 889, "%s I0", 0, 0, 1, 16},
    {"UNB_UR2_UR1", 0, nullptr, 199, 941, 29, 38},
    {"UNB_IR2_IR1", 0, nullptr, 200, 941, 5, 70},
    {"UNB_U0_UR1", 0, nullptr, 199, 942, 29, 50},
    {"UNB_I0_IR1", 0, nullptr, 200, 942, 5, 82},
    {"THD_U1X", 610, "%s THD_U1X", 0, 0, 257, 2},
    {"THD_U2X", 610, "%s THD_U2X", 0, 0, 257, 4},
    {"THD_U3X", 610, "%s THD_U3X", 0, 0, 257, 8},
    {"TDD_I1X", 610, "%s TDD_I1X", 0, 0, 257, 2},
    {"TDD_I2", 610, "%s TDD_I2X", 0, 0, 257, 4},
    {"TDD_I3", 610, "%s TDD_I3X", 0, 0, 257, 8},
};
// clang-format on

struct FormSet {
  // An initializer_list only points at its elements. Those arrays live as long as the
  // namespace-scope tables that are built from braces; a FormSet copied elsewhere would not own
  // them.
  std::initializer_list<int> forms;
  std::initializer_list<int> offsets;
};

// Type-1 offsets that exist, by network form (4LU and 4LUOPENY are a rule of their own).
// clang-format off
const FormSet kType1Valid[] = {
    {{k1L, k4LG}, {0, 16, 26, 34, 42, 50, 58, 60, 68, 76}},
    {{k3LG, k3LG12, k3LG23, k3LG31}, {8, 10, 12, 16, 26, 34, 42, 50, 58, 60, 68, 76}},
    {{k3LUARON, k3LU}, {8, 10, 12, 18, 20, 22, 28, 30, 32, 34, 42, 50, 58, 60, 68, 76, 84, 86}},
    {{k2L}, {0, 2, 4, 18, 20, 24, 28, 30, 34, 36, 38, 42, 44, 46, 50, 52, 54, 58, 60, 62, 64, 68, 70, 72, 76, 78, 80, 84, 86}},
};
// Types 2 and 5.
const FormSet kType2Valid[] = {
    {{k1L, k4LG}, {1, 4}},
    {{k2L}, {1, 2, 4, 5}},
    {{k3LG, k3LUARON, k3LG12, k3LU, k3LG23, k3LG31}, {1, 2, 3, 4, 5, 6}},
    {{k4LU, k4LUOPENY}, {0, 1, 2, 3, 4, 5, 6}},
};
// Type 40 (4LU: every offset).
const FormSet kType40Valid[] = {
    {{k1L, k4LG}, {20, 26}},
    {{k2L}, {20, 22, 26, 28}},
    {{k3LG, k3LUARON, k3LG12, k3LG23, k3LG31}, {0, 2, 12, 20, 26}},
    {{k3LU}, {0, 2, 6, 8, 12, 14, 16, 20, 22, 24, 26, 28, 30}},
    {{k4LUOPENY}, {6, 8, 10, 14, 18, 20, 22, 24, 26, 28, 30}},
};
// clang-format on

bool has(std::initializer_list<int> list, int x) { return std::find(list.begin(), list.end(), x) != list.end(); }

// Looks for the row that lists the form and then asks that row alone. A form must therefore stand
// in one row per table, since a second row with it would never be reached. For type 2, form k2L
// with offset 3 finds {1, 2, 4, 5} and gives false.
template <std::size_t N> bool inSet(const FormSet (&table)[N], int form, int offset) {
  for (const FormSet &row : table)
    if (has(row.forms, form))
      return has(row.offsets, offset);
  // A form that no row lists has no quantities in this table.
  return false;
}

// The text of word `word`; empty before the driver installed its language hooks.
std::string word(int w) { return measurement::meastypeLanguageText(w); }

// Stands for "no name" throughout: the name functions return this single space, not an empty
// string, and the catalogue's name callback compares against it to report failure.
const std::string kBlank = " ";

// The slow but complete rule for type 1. It fills the masks at start-up and answers directly for
// forms outside the mask arrays.
int type1ValidByTable(int form, int offset) {
  if (offset < 0 || offset > 86 || (offset & 1))
    return 0;
  // For these forms every even offset from 2 to 86 exists except 16 and 26. With 0 also left out,
  // these are the plain "U", "I" and "IB" rows, while their numbered rows, such as 18 ("I1") and
  // 28 ("IB1"), remain.
  if (form == k4LU || form == k4LUOPENY)
    return offset >= 2 && offset != 16 && offset != 26 ? 1 : 0;
  return inSet(kType1Valid, form, offset) ? 1 : 0;
}

// The offsets of types 1, 2 (and 5) and 40 that exist, as bit masks by network form (bit n:
// offset 2n of type 1 and of type 40, offset n of type 2), worked out once from the tables
// above: every check of a read and a take asks them again and again.
struct ValidMasks {
  // Indexed directly by form, so a form must pass knownForm before it is used here. Forms that the
  // tables do not list keep masks of 0.
  std::uint64_t type1[256] = {}, type2[256] = {}, type40[256] = {};
  ValidMasks() {
    for (int form = 0; form < 256; ++form) {
      // Type 1 has 44 rows, so bits 0-43 are enough. For k1L, offset 16 sets bit 8.
      for (int n = 0; n <= 43; ++n)
        if (type1ValidByTable(form, 2 * n))
          type1[form] |= 1ull << n;
      for (int n = 0; n < 64; ++n)
        if (inSet(kType2Valid, form, n))
          type2[form] |= 1ull << n;
      // For k4LU all 32 bits are set, though cmeasValid answers that form before it looks at the
      // mask.
      for (int n = 0; n < 32; ++n)
        if (form == k4LU || inSet(kType40Valid, form, 2 * n))
          type40[form] |= 1ull << n;
    }
  }
};
// Made when the driver is loaded (after the tables above, which this file defines first).
const ValidMasks kValidMasks;
const ValidMasks &validMasks() { return kValidMasks; }
// Guards the mask arrays against a form value they have no element for.
bool knownForm(int form) { return form >= 0 && form < 256; }

// Same answer as type1ValidByTable, read from the mask: offset 42 tests bit 21.
int type1Valid(int form, int offset) {
  // Odd offsets must go before the division by two, or 43 would read the bit of offset 42. The
  // upper limit also keeps the shift below 64.
  if (offset < 0 || offset > 86 || (offset & 1))
    return 0;
  if (!knownForm(form))
    return type1ValidByTable(form, offset);
  return static_cast<int>((validMasks().type1[form] >> (offset / 2)) & 1);
}

// The type-1 offset a min/max offset stands for; -1 for none.
int minMaxToType1(int offset) {
  // The table ends at offset 82, so higher offsets stand for nothing, like odd ones.
  if (offset < 0 || offset > 82 || (offset & 1))
    return -1;
  // These rows stand in the same order in both tables: "Pmax" at 34 is "P" at 34.
  if (offset <= 24 || (offset >= 34 && offset <= 58))
    return offset;
  // Offsets 26-32, the BS rows, are checked as the currents at 16-22: "BS1max" at 28 becomes "I1"
  // at 18.
  if (offset <= 32)
    return offset - 10;
  // The voltage minima at 60-72 repeat the order of type 1 from its start: "U12min" at 68 becomes
  // "U12" at 8.
  if (offset <= 72)
    return offset - 60;
  // All four PFmin rows, 74-80, depend on the single quantity "PF" at 60.
  if (offset <= 80)
    return 60;
  // Only 82, "Fmin", is left here, and it depends on "F" at 58.
  return 58;
}

// The mean entry (type, offset) a mean reference names; false at offset 48 or more.
bool meanEntry(const KivMeasTypeView &v, int group, int offset, int *type, int *entryOffset) {
  // The outputs are left untouched on failure, so callers must test the result before they use
  // them.
  if (offset < 0 || offset >= kMeanReach)
    return false;
  // Several offsets can share an entry: the view holds the configured quantities, and the offset
  // is first turned into an index into them.
  const int e = measurement::cmeanGetIndexFromOffset(offset);
  *type = v.meanType[group][e];
  *entryOffset = v.meanOffset[group][e];
  return true;
}

// Types 13 and 14 refer to mean groups 0 and 1, which is why callers pass type - 13 as the group.
bool isMean(int type) { return type == 13 || type == 14; }

// A slot outside the view gives 0 instead of reading past the array, so callers may pass a slot
// computed from an unchecked offset.
int slotKind(const KivMeasTypeView &v, int slot) { return slot >= 0 && slot < kViewSlots ? v.moduleKind[slot] : 0; }

// The unit of a mean value is that of the quantity it averages.
int meanUnit(const KivMeasTypeView &v, int group, int offset, bool followGroup2) {
  int t = 0, o = 0;
  if (!meanEntry(v, group, offset, &t, &o))
    return 0;
  // An entry of group 0 may name a value of group 1, and this one step is followed. The flag is
  // false on the way down, so references cannot loop.
  if (group == 0 && t == 14 && followGroup2)
    return meanUnit(v, 1, o, false);
  // Any other mean entry ends here. Passing it on to cmeasGetUnitCode would come back to this
  // function and could recurse without end.
  if (isMean(t))
    return kUnitNone;
  return cmeasGetUnitCode(v, t, o);
}

// "Avg1 (%s)" and kin around the entry's short name; an entry naming a mean type is not
// followed (it gets the blank), so references that point at each other end here.
std::string meanShortName(int type, int offset, int entryType, const std::string &entryName) {
  // Offsets from 24 on take the AvgT forms. Type 13 with offset 24 and entry "P" gives "AvgT1(P)";
  // offset 0 gives "Avg1 (P)".
  const std::string inner = isMean(entryType) ? kBlank : entryName;
  const bool second = offset >= 24;
  if (type == 13)
    return measurement::meastypeFill(second ? "AvgT1(%s)" : "Avg1 (%s)", {inner});
  return measurement::meastypeFill(second ? "AvgT2(%s)" : "Avg2 (%s)", {inner});
}

// The offset picks the word, with the same border at 24 as the short name; the type picks t1 or
// t2, and meanForm decides whether the word comes before or after it. The arguments stay in the
// order word, short name in all four formats.
std::string meanLongName(int type, int offset, const std::string &shortName, int meanForm) {
  const std::string w = word(offset < 24 ? 357 : 577);
  if (meanForm)
    return measurement::meastypeFill(type == 13 ? "%s t1(%s)" : "%s t2 (%s)", {w, shortName});
  return measurement::meastypeFill(type == 13 ? "t1:%s(%s)" : "t2 %s(%s)", {w, shortName});
}

// Slot and channel count from 0 inside and from 1 in the text: slot 0, channel 1 reads "I/O 1 C2".
// The caller has already removed any 12 or 24 added to the offset.
std::string ioName(int w, const char *format, int type, int offset) {
  int slot = 0, channel = 0;
  moduleBaseOfsToIndexChannel(type, offset, &slot, &channel);
  return measurement::meastypeFill(format, {word(w)}, {slot + 1, channel + 1});
}

} // namespace

// Takes a copy of the fields, so later changes to the record do not show until a new view is made.
KivMeasTypeView meastypeView(const DeviceConfig &r) {
  // Called for every quantity a page shows or checks: the fields are copied straight from the
  // record (word 0 of each channel's record is its unit word), with no look-up per field.
  static_assert(sizeof(KivMeasTypeView::meanType[0]) == sizeof(KivMeanGroup::type));
  // The copies below use the size of the view's arrays, so a difference in size would read or
  // leave out part of the record.
  static_assert(sizeof(KivMeasTypeView::meanOffset[0]) == sizeof(KivMeanGroup::offset));
  static_assert(kViewSlots == kSlots && 2 * kAninChannelBytes <= kChannelConfigBytes &&
                3 * kDinChannelBytes <= kChannelConfigBytes);
  KivMeasTypeView v;
  v.netForm = r.p.meas.netForm;
  for (int g = 0; g < 2; ++g) {
    std::memcpy(v.meanType[g], r.p.mean.group[g].type, sizeof v.meanType[g]);
    std::memcpy(v.meanOffset[g], r.p.mean.group[g].offset, sizeof v.meanOffset[g]);
  }
  for (int s = 0; s < kViewSlots; ++s) {
    // Only the low three bits give the module kind; the rest must be masked off or the comparisons
    // with the KIV_MOD constants would fail.
    v.moduleKind[s] = r.p.ident.moduleType[s] & 7;
    const std::uint8_t *channels = r.p.io[s].channels;
    // Both readings of the block are taken whatever module is fitted: analog units at bytes 0 and
    // 24, digital at 0, 16 and 32. Only the reading that matches moduleKind means anything, so
    // users check the kind first.
    for (int c = 0; c < 2; ++c)
      std::memcpy(&v.aninUnit[s][c], channels + c * kAninChannelBytes, 2);
    for (int c = 0; c < 3; ++c)
      std::memcpy(&v.dinUnit[s][c], channels + c * kDinChannelBytes, 2);
  }
  return v;
}

// Returns 1 if the quantity exists for the view's network form, mean entries and fitted modules,
// else 0. Types without a case are not valid.
int cmeasValid(const KivMeasTypeView &v, int type, int offset) {
  switch (type) {
  case 0: return offset == 0 ? 1 : 0;
  case 1: return type1Valid(v.netForm, offset);
  case 2:
  case 5:
    // A shift by a negative count or by 64 and more is undefined, so such offsets, and forms
    // without a mask, go to the table, which does not list them.
    if (!knownForm(v.netForm) || offset < 0 || offset >= 64)
      return inSet(kType2Valid, v.netForm, offset) ? 1 : 0;
    return static_cast<int>((validMasks().type2[v.netForm] >> offset) & 1);
  case 4: {
    // A minimum or maximum exists exactly when the quantity it is taken from does.
    const int o = minMaxToType1(offset);
    return o >= 0 ? type1Valid(v.netForm, o) : 0;
  }
  case 13:
  case 14: {
    int t = 0, o = 0;
    // An entry of type 0 and offset 0 counts as empty here, although cmeasValid accepts that pair
    // when asked directly. Entries that name a mean are refused, so the call below goes one level
    // deep at most.
    if (!meanEntry(v, type - 13, offset, &t, &o) || isMean(t) || (t == 0 && o == 0))
      return 0;
    return cmeasValid(v, t, o);
  }
  case 16:
  case 17:
  case 18:
  case 19: {
    // In the order of types 16-19, since type - 16 is the index. Validity depends on the module in
    // the slot, not on the channel.
    static constexpr int kKind[4] = {KIV_MOD_ANIN, KIV_MOD_ANOUT, KIV_MOD_DOUT, KIV_MOD_DIN};
    int slot = 0;
    moduleBaseOfsToIndexChannel(type, offset, &slot, nullptr);
    return slotKind(v, slot) == kKind[type - 16] ? 1 : 0;
  }
  case 40:
    // Any offset passes for this form, even an odd one or one above 30, so a valid type-40 code is
    // not yet a safe index into kType40.
    if (v.netForm == k4LU)
      return 1;
    // An odd offset must not be halved for the mask: 13 would test bit 6, which belongs to offset
    // 12.
    if (!knownForm(v.netForm) || offset < 0 || offset >= 64 || (offset & 1))
      return inSet(kType40Valid, v.netForm, offset) ? 1 : 0;
    return static_cast<int>((validMasks().type40[v.netForm] >> (offset / 2)) & 1);
  default: return 0;
  }
}

int cmeasGetUnitCode(const KivMeasTypeView &v, int type, int offset) {
  switch (type) {
  case 1: return offset >= 0 && offset <= 86 && !(offset & 1) ? kType1[offset / 2].unit : kUnitNone;
  case 2:
  case 5: return kUnitPercent;
  case 7: {
    // Offsets 12-22 repeat the units of 0-10: 14 becomes 2 and gives Wh, 16 becomes 4 and gives
    // varh.
    const int o = offset > 10 ? offset - 12 : offset;
    if (o == 0 || o == 2)
      return kUnitWh;
    if (o == 4 || o == 6 || o == 8 || o == 10)
      return kUnitVarh;
    return kUnitNone;
  }
  case 8: {
    // Offsets from 24 on repeat the first 24. Each slot has three meters at two offsets each:
    // offset 32 becomes 8, which is slot 1 and meter 4 - 3 = 1.
    const int o = offset >= 24 ? offset - 24 : offset;
    const int slot = o / 6, meter = o / 2 - 3 * slot;
    const int kind = slotKind(v, slot);
    // An analog-input module has two channels: its third meter has no unit of its own.
    if (kind == KIV_MOD_ANIN)
      return meter < 2 ? framework::unitMeterUnitCode(v.aninUnit[slot][meter], 7) : kUnitNone;
    if (kind == KIV_MOD_DIN)
      return v.dinUnit[slot][meter];
    return kUnitNone;
  }
  case 13: return meanUnit(v, 0, offset, true);
  case 14: return meanUnit(v, 1, offset, false);
  case 16: {
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(16, offset, &slot, &channel);
    // The slot's kind is tested first, which also keeps the slot within the array.
    return slotKind(v, slot) == KIV_MOD_ANIN ? v.aninUnit[slot][channel] : kUnitNone;
  }
  case 33:
    if (offset & 1)
      return kUnitNone;
    if (offset >= 2 && offset <= 24)
      return kUnitW;
    if (offset >= 26 && offset <= 64)
      return kUnitVar;
    if (offset >= 86 && offset <= 104)
      return kUnitPercent;
    return kUnitNone;
  case 40:
    if (offset >= 0 && offset <= 30 && !(offset & 1))
      return kType40[offset / 2].unit;
    return kUnitNone;
  default: return kUnitNone;
  }
}

// Works on the packed code alone, with the type in the high byte and the offset in the low one:
// 0x012A is type 1, offset 42, "Q". The mask keeps the offset in 0-255, so only upper limits are
// checked.
std::string cmeasGetBaseTypeStr(int code) {
  const int type = (code >> 8) & 0xFF, offset = code & 0xFF;
  switch (type) {
  case 1: return offset <= 86 && !(offset & 1) ? kType1[offset / 2].symbol : kBlank;
  case 4: return offset <= 82 && !(offset & 1) ? kType4[offset / 2].symbol : kBlank;
  case 2: return offset < 12 ? kType2Symbol[offset] : kBlank;
  // The maxima have no symbols of their own: offset 1 gives "THD.U1 max".
  case 5: return offset < 12 ? measurement::meastypeFill("%s max", {kType2Symbol[offset]}) : kBlank;
  case 7: {
    static constexpr const char *kMeters[6] = {"P  in", "P  out", "Q  ind", "Q  cap", "Q  in", "Q  out"};
    return offset <= 10 && !(offset & 1) ? kMeters[offset / 2] : kBlank;
  }
  case 8: return measurement::meastypeFill("Meter%d", {}, {offset / 2 + 1});
  case 16: {
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(16, offset, &slot, &channel);
    return measurement::meastypeFill("Ain.%d%d", {}, {slot + 1, channel + 1});
  }
  // This table starts at offset 2, hence the - 1: offset 66 is row 32, "THD.U12". Offset 0 must be
  // kept out, as it would index row -1.
  case 33: return offset >= 2 && offset <= 84 && !(offset & 1) ? kType33[offset / 2 - 1].symbol : kBlank;
  case 40: return offset <= 30 && !(offset & 1) ? kType40[offset / 2].symbol : kBlank;
  default: return kBlank;
  }
}

// A mean value needs the view, because its name contains that of the configured entry; other types
// are named from the code alone.
std::string cmeasGetTypeStr(const KivMeasTypeView &v, int type, int offset) {
  if (!isMean(type))
    return cmeasGetBaseTypeStr(meastypePack(type, offset));
  int t = 0, o = 0;
  if (!meanEntry(v, type - 13, offset, &t, &o))
    return kBlank;
  return meanShortName(type, offset, t, cmeasGetBaseTypeStr(meastypePack(t, o)));
}

// The long, translated counterpart of cmeasGetBaseTypeStr. Types 13 and 14 fall to the blank here,
// since a code alone does not tell which quantity they average.
std::string cmeasGetBaseTypeName(int code) {
  const int type = (code >> 8) & 0xFF, offset = code & 0xFF;
  switch (type) {
  case 0: return word(124);
  case 1:
    if (offset <= 86 && !(offset & 1))
      return measurement::meastypeFill(kType1[offset / 2].format, {word(kType1[offset / 2].word)});
    return kBlank;
  case 4:
    if (offset <= 82 && !(offset & 1))
      return measurement::meastypeFill(kType4[offset / 2].format, {word(kType4[offset / 2].word)});
    return kBlank;
  case 2:
  case 5:
    // Both format tables end at offset 6, while the short names go on to 11.
    if (offset > 6)
      return kBlank;
    return measurement::meastypeFill(type == 2 ? kType2Format[offset] : kType5Format[offset],
                                     {word(offset == 0 ? 604 : 610)});
  case 16: return ioName(632, "%s I/O %d C%d", 16, offset);
  case 17: return ioName(633, "%s I/O %d C%d", 17, offset);
  case 18: return ioName(562, "%s I/O %d C%d", 18, offset);
  case 19:
    // Three ranges of 12 offsets name the same channels: offset 14 is offset 2 with "(H)", offset
    // 2 has "(L)", and 26 has neither.
    if (offset >= 24)
      return ioName(385, "%s I/O %d C%d", 19, offset - 24);
    if (offset >= 12)
      return ioName(385, "%s(H) I/O %d C%d", 19, offset - 12);
    return ioName(385, "%s(L) I/O %d C%d", 19, offset);
  case 20: return measurement::meastypeFill("%s I/O %d", {word(634)}, {offset + 1});
  case 33:
    // The rows below 66 have a null format, so they must stay out of meastypeFill.
    if (offset >= 66 && offset <= 84 && !(offset & 1)) {
      const NameRow &row = kType33[offset / 2 - 1];
      return measurement::meastypeFill(row.format, {word(row.word)});
    }
    return kBlank;
  case 40: {
    if (offset > 30 || (offset & 1))
      return kBlank;
    const Type40Row &row = kType40[offset / 2];
    // The four unbalance ratios, offsets 12-18, take this way; offset 12 is built from words 199
    // and 941.
    if (!row.format)
      return meastypeGetUnsymmText(row.symbolWord, row.ratioWord, 0);
    return measurement::meastypeFill(row.format, {word(row.word)});
  }
  default: return kBlank;
  }
}

std::string cmeasGetTypeName(const KivMeasTypeView &v, int type, int offset, int meanForm) {
  if (!isMean(type))
    return cmeasGetBaseTypeName(meastypePack(type, offset));
  int t = 0, o = 0;
  if (!meanEntry(v, type - 13, offset, &t, &o))
    return kBlank;
  const std::string entry = isMean(t) ? kBlank : cmeasGetBaseTypeStr(meastypePack(t, o));
  return meanLongName(type, offset, entry, meanForm);
}

// For callers that hold the mean lists as packed codes and have no view. Each list must be long
// enough for any index that an offset below 48 gives. A null list yields the blank.
std::string cmeasGetFullTypeName(int code, const std::uint16_t *group1, const std::uint16_t *group2, int meanForm) {
  const int type = (code >> 8) & 0xFF, offset = code & 0xFF;
  if (!isMean(type))
    return cmeasGetBaseTypeName(code);
  const std::uint16_t *list = type == 13 ? group1 : group2;
  if (offset >= kMeanReach || !list)
    return kBlank;
  // A mean reference in the list has no type of its own to name: cmeasGetBaseTypeStr gives
  // it the blank.
  return meanLongName(type, offset, cmeasGetBaseTypeStr(list[measurement::cmeanGetIndexFromOffset(offset)]), meanForm);
}

// A result of 0 has two meanings: the quantity does not exist, or it exists but its type has no
// bits.
int meastypeGetValidBit(const KivMeasTypeView &v, int type, int offset) {
  if (!cmeasValid(v, type, offset))
    return 0;
  // A valid type-1 offset is even and at most 86, so it needs no further check as an index.
  if (type == 1)
    return kType1[offset / 2].bit;
  // The range is checked again because form k4LU accepts every offset as valid.
  if (type == 40 && offset <= 30 && !(offset & 1))
    return kType40[offset / 2].bit;
  return 0;
}

// The callbacks hold a reference to the view, not a copy. The view must outlive the catalogue, so
// a temporary must not be passed.
measurement::MeasTypeCatalogue meastypeCatalogue(const KivMeasTypeView &v) {
  measurement::MeasTypeCatalogue c;
  c.isValid = [&v](int code) { return cmeasValid(v, (code >> 8) & 0xFF, code & 0xFF) != 0; };
  c.name = [&v](int code, std::string &name) {
    // Mean values are named with meanForm 1, which puts the word first, as in "%s t1(%s)".
    name = cmeasGetTypeName(v, (code >> 8) & 0xFF, code & 0xFF, 1);
    return name != kBlank;
  };
  c.unitCode = [&v](int code) { return cmeasGetUnitCode(v, (code >> 8) & 0xFF, code & 0xFF); };
  c.nominal = [](int) { return 0.0; };
  return c;
}

} // namespace qxm::kiv
