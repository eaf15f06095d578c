// The Sorn measurement-type catalogue's data: the basic quantities, the energy meters, the
// validity lists per network form and the nominal-value rules per network form. Reviewed as
// tables: one row a line, in index order.
#include "meastype_tables.h"

#include <qxm/core/words.h>

#include <algorithm>

namespace qxm::sorn::mt {

// clang-format off
const BasicQuantity kBasic[kBasicCount] = {
    // symbol  name format   word unit phase bipolar range
    {"U",    "%s U  ",   LW(199), 29,  1, false, Range::FromZero},
    {"U1N",  "%s U1N",   LW(199), 29,  2, false, Range::FromZero},
    {"U2N",  "%s U2N",   LW(199), 29,  4, false, Range::FromZero},
    {"U3N",  "%s U3N",   LW(199), 29,  8, false, Range::FromZero},
    {"U12",  "%s U12",   LW(199), 29,  2, false, Range::FromZero},
    {"U23",  "%s U23",   LW(199), 29,  4, false, Range::FromZero},
    {"U31",  "%s U31",   LW(199), 29,  8, false, Range::FromZero},
    {"UNE",  "%s UNE",   LW(199), 29,  1, false, Range::FromZero},
    {"I",    "%s I",     LW(200), 5,   1, false, Range::FromZero},
    {"I1",   "%s I1",    LW(200), 5,   2, false, Range::FromZero},
    {"I2",   "%s I2",    LW(200), 5,   4, false, Range::FromZero},
    {"I3",   "%s I3",    LW(200), 5,   8, false, Range::FromZero},
    {"IN",   "%s IN",    LW(200), 5,   1, false, Range::FromZero},
    {"P",    "%s P",     LW(476), 62,  1, true,  Range::Symmetric},
    {"P1",   "%s P1",    LW(476), 62,  2, true,  Range::Symmetric},
    {"P2",   "%s P2",    LW(476), 62,  4, true,  Range::Symmetric},
    {"P3",   "%s P3",    LW(476), 62,  8, true,  Range::Symmetric},
    {"Q",    "%s Q",     LW(203), 63,  1, true,  Range::Symmetric},
    {"Q1",   "%s Q1",    LW(203), 63,  2, true,  Range::Symmetric},
    {"Q2",   "%s Q2",    LW(203), 63,  4, true,  Range::Symmetric},
    {"Q3",   "%s Q3",    LW(203), 63,  8, true,  Range::Symmetric},
    {"S",    "%s S",     LW(204), 61,  1, false, Range::FromZero},
    {"S1",   "%s S1",    LW(204), 61,  2, false, Range::FromZero},
    {"S2",   "%s S2",    LW(204), 61,  4, false, Range::FromZero},
    {"S3",   "%s S3",    LW(204), 61,  8, false, Range::FromZero},
    {"F",    "%s F",     LW(206), 33,  1, false, Range::Frequency},
    {"PF",   "%s PF",    LW(205), 65,  1, true,  Range::Symmetric},
    {"PF1",  "%s PF1",   LW(205), 65,  2, true,  Range::Symmetric},
    {"PF2",  "%s PF2",   LW(205), 65,  4, true,  Range::Symmetric},
    {"PF3",  "%s PF3",   LW(205), 65,  8, true,  Range::Symmetric},
    {"QF",   "%s QF",    LW(205), 65,  1, true,  Range::Symmetric},
    {"QF1",  "%s QF1",   LW(205), 65,  2, true,  Range::Symmetric},
    {"QF2",  "%s QF2",   LW(205), 65,  4, true,  Range::Symmetric},
    {"QF3",  "%s QF3",   LW(205), 65,  8, true,  Range::Symmetric},
    {"LF",   "%s LF",    LW(205), 65,  1, true,  Range::Symmetric},
    {"LF1",  "%s LF1",   LW(205), 65,  2, true,  Range::Symmetric},
    {"LF2",  "%s LF2",   LW(205), 65,  4, true,  Range::Symmetric},
    {"LF3",  "%s LF3",   LW(205), 65,  8, true,  Range::Symmetric},
    {"UM",   "%s",       LW(978), 29,  1, true,  Range::FromZero},
    {"IM",   "%s",       LW(977), 5,   1, true,  Range::FromZero},
    {"IMS",  "%s",       LW(968), 5,   1, true,  Range::Symmetric},
    {"IB",   "%s IB",    LW(200), 5,   1, false, Range::FromZero},
    {"IB1",  "%s IB1",   LW(200), 5,   2, false, Range::FromZero},
    {"IB2",  "%s IB2",   LW(200), 5,   4, false, Range::FromZero},
    {"IB3",  "%s IB3",   LW(200), 5,   8, false, Range::FromZero},
    {"BS",   "%s BS",    LW(976), 5,   1, false, Range::FromZero},
    {"BS1",  "%s BS1",   LW(976), 5,   2, false, Range::FromZero},
    {"BS2",  "%s BS2",   LW(976), 5,   4, false, Range::FromZero},
    {"BS3",  "%s BS3",   LW(976), 5,   8, false, Range::FromZero},
    {"UF12", "%s UF12",  LW(478), 137, 2, true,  Range::Symmetric},
    {"UF23", "%s UF23",  LW(478), 137, 4, true,  Range::Symmetric},
    {"UF31", "%s UF31",  LW(478), 137, 8, true,  Range::Symmetric},
};

// The row number is the low byte of a group-12 code, so inserting or moving a row changes what
// stored codes mean. Rows come in fours, the total and then phases 1 to 3, and the last column
// follows: 13 + i % 4 for rows 0 to 11, 17 + i % 4 from row 12 on. Row 9 gives 14 (P1), row 30
// gives 19 (Q2). Each format has as many %s as the row has nonzero words. With the size fixed by
// kEnergyCount, a surplus row fails to compile, but a forgotten one leaves a zeroed entry with
// null texts at the end.
const EnergyMeter kEnergy[kEnergyCount] = {
    // symbol      name format        words           basic index
    {"PIN",      "%s P    %s",    {LW(459), LW(367), 0},   13},
    {"P1IN",     "%s P1   %s",    {LW(459), LW(367), 0},   14},
    {"P2IN",     "%s P2   %s",    {LW(459), LW(367), 0},   15},
    {"P3IN",     "%s P3   %s",    {LW(459), LW(367), 0},   16},
    {"POUT",     "%s P    %s",    {LW(459), LW(368), 0},   13},
    {"P1OUT",    "%s P1   %s",    {LW(459), LW(368), 0},   14},
    {"P2OUT",    "%s P2   %s",    {LW(459), LW(368), 0},   15},
    {"P3OUT",    "%s P3   %s",    {LW(459), LW(368), 0},   16},
    {"PIN_OUT",  "%s P    %s-%s", {LW(459), LW(367), LW(368)}, 13},
    {"P1IN_OUT", "%s P1   %s-%s", {LW(459), LW(367), LW(368)}, 14},
    {"P2IN_OUT", "%s P2   %s-%s", {LW(459), LW(367), LW(368)}, 15},
    {"P3IN_OUT", "%s P3   %s-%s", {LW(459), LW(367), LW(368)}, 16},
    {"QIND",     "%s Q    %s",    {LW(477), LW(369), 0},   17},
    {"Q1IND",    "%s Q1   %s",    {LW(477), LW(369), 0},   18},
    {"Q2IND",    "%s Q2   %s",    {LW(477), LW(369), 0},   19},
    {"Q3IND",    "%s Q3   %s",    {LW(477), LW(369), 0},   20},
    {"QCAP",     "%s Q    %s",    {LW(477), LW(370), 0},   17},
    {"Q1CAP",    "%s Q1   %s",    {LW(477), LW(370), 0},   18},
    {"Q2CAP",    "%s Q2   %s",    {LW(477), LW(370), 0},   19},
    {"Q3CAP",    "%s Q3   %s",    {LW(477), LW(370), 0},   20},
    {"QIN",      "%s Q    %s",    {LW(477), LW(367), 0},   17},
    {"Q1IN",     "%s Q1   %s",    {LW(477), LW(367), 0},   18},
    {"Q2IN",     "%s Q2   %s",    {LW(477), LW(367), 0},   19},
    {"Q3IN",     "%s Q3   %s",    {LW(477), LW(367), 0},   20},
    {"QOUT",     "%s Q    %s",    {LW(477), LW(368), 0},   17},
    {"Q1OUT",    "%s Q1   %s",    {LW(477), LW(368), 0},   18},
    {"Q2OUT",    "%s Q2   %s",    {LW(477), LW(368), 0},   19},
    {"Q3OUT",    "%s Q3   %s",    {LW(477), LW(368), 0},   20},
    {"QIN_OUT",  "%s Q    %s-%s", {LW(477), LW(367), LW(368)}, 17},
    {"Q1IN_OUT", "%s Q1   %s-%s", {LW(477), LW(367), LW(368)}, 18},
    {"Q2IN_OUT", "%s Q2   %s-%s", {LW(477), LW(367), LW(368)}, 19},
    {"Q3IN_OUT", "%s Q3   %s-%s", {LW(477), LW(367), LW(368)}, 20},
};

// Valid group-1 indices by network form, before and from the IMS firmware.
const ValidityRow kValidity[] = {
    {{0, 2},        {0, 8, 13, 17, 21, 25, 26, 30, 34, 41, 45},
                    {0, 8, 13, 17, 21, 25, 26, 30, 34, 38, 39, 40, 41, 45}},
    {{1},           {4, 5, 6, 8, 13, 17, 21, 25, 26, 30, 34, 38, 41, 45},
                    {4, 5, 6, 8, 13, 17, 21, 25, 26, 30, 34, 38, 39, 40, 41, 45}},
    {{17, 33, 49},  {0, 8, 13, 17, 21, 25, 26, 30, 34, 41, 45},
                    {0, 8, 13, 17, 21, 25, 26, 30, 34, 38, 39, 40, 41, 45}},
    {{3, 19},       {4, 5, 6, 9, 10, 11, 13, 17, 21, 25, 26, 30, 34, 38, 39, 40, 42, 43, 44, 46, 47, 48},
                    {4, 5, 6, 9, 10, 11, 13, 17, 21, 25, 26, 30, 34, 38, 39, 40, 42, 43, 44, 46, 47, 48}},
    {{4, 20},       {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                     29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44, 46, 47, 48},
                    {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                     29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44, 46, 47, 48}},
    {{5},           {0, 1, 2, 9, 10, 12, 13, 14, 15, 17, 18, 19, 21, 22, 23, 25, 26, 27, 28, 30, 31, 32, 34, 35, 36, 38,
                     39, 40, 42, 43, 46, 47},
                    {0, 1, 2, 9, 10, 12, 13, 14, 15, 17, 18, 19, 21, 22, 23, 25, 26, 27, 28, 30, 31, 32, 34, 35, 36, 38,
                     39, 40, 42, 43, 46, 47}},
};
// The header declares kValidity without a size, so sizeof works only here, after the definition,
// and the count has to be exported beside the table. It follows the table by itself when a row is
// added. The extern declaration in the included header is also what makes these constants visible
// to other files, since a const at namespace scope is otherwise local to its file. The rows hold
// vectors, which are built at program start, so static initialisers in other files must not rely
// on them.
const int kValidityRows = static_cast<int>(sizeof kValidity / sizeof kValidity[0]);

// Finds the row of the network form, then looks the index up in the list for the firmware. Form 1
// with index 39 is false before the IMS firmware and true from it on; index 38 is true in both.
// For forms 3, 4, 5, 19 and 20 the two lists are equal, so ims changes nothing there. For forms 0,
// 2, 17, 33 and 49 it adds 38, 39 and 40, for form 1 only 39 and 40. An edit to a quantity that
// doesn't depend on the firmware therefore has to be made in both lists.
bool measuredIn(int netzform, int index, bool ims) {
  // A linear search, so neither the forms nor the indices need to be sorted for a correct answer.
  // The same helper serves both lookups: first the form among the row's forms, then the index in
  // the chosen list.
  const auto has = [](const std::vector<int> &v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
  // The first row that names the form gives the final answer, even when that answer is false;
  // later rows are not tried. A form must therefore stand in one row only, and moving it to
  // another row means taking it out of the old one.
  for (const ValidityRow &row : kValidity)
    if (has(row.netzforms, netzform))
      return has(ims ? row.fromIms : row.beforeIms, index);
  // A form that no row names measures nothing. Through meastypeIsValid this also rules out its
  // energy meters, and any mean value whose list entry is a basic quantity or an energy meter,
  // while group-8 meters and time codes stay valid.
  return false;
}

// Nominal values of the basic quantities by network form: each rule names the indices it
// gives; an index no rule names gives 0.
const NominalRow kNominal[] = {
    {{0},          {{Nominal::UDivSqrt3, {0}}, {Nominal::U, {38}}, {Nominal::I, {8, 39, 40, 41, 45}},
                    {Nominal::PDivSqrt3, {13, 17, 21}}, {Nominal::F, {25}}, {Nominal::One, {26, 30, 34}}}},
    {{1},          {{Nominal::U, {4, 5, 6, 38}}, {Nominal::I, {8, 39, 40, 41, 45}},
                    {Nominal::PMulSqrt3, {13, 17, 21}}, {Nominal::F, {25}}, {Nominal::One, {26, 30, 34}}}},
    {{2},          {{Nominal::UDivSqrt3, {0}}, {Nominal::U, {38}}, {Nominal::I, {8, 39, 40, 41, 45}},
                    {Nominal::PMulSqrt3, {13, 17, 21}}, {Nominal::F, {25}}, {Nominal::One, {26, 30, 34}}}},
    {{3, 19},      {{Nominal::U, {4, 5, 6, 38}}, {Nominal::I, {9, 10, 11, 39, 40, 42, 43, 44, 46, 47, 48}},
                    {Nominal::PMulSqrt3, {13, 17, 21}}, {Nominal::F, {25}}, {Nominal::One, {26, 30, 34}},
                    {Nominal::A, {49, 50, 51}}}},
    {{4, 20},      {{Nominal::UDivSqrt3, {1, 2, 3, 7}}, {Nominal::U, {4, 5, 6, 38}},
                    {Nominal::I, {9, 10, 11, 12, 39, 40, 42, 43, 44, 46, 47, 48}},
                    {Nominal::PMulSqrt3, {13, 17, 21}}, {Nominal::PDivSqrt3, {14, 15, 16, 18, 19, 20, 22, 23, 24}},
                    {Nominal::F, {25}}, {Nominal::One, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},
                    {Nominal::A, {49, 50, 51}}}},
    {{5},          {{Nominal::U, {0}}, {Nominal::UDiv2, {1, 2, 38}}, {Nominal::I, {9, 10, 12, 39, 40, 42, 43, 46, 47}},
                    {Nominal::P, {13, 17, 21}}, {Nominal::PDiv2, {14, 15, 18, 19, 22, 23}}, {Nominal::F, {25}},
                    {Nominal::One, {26, 27, 28, 30, 31, 32, 34, 35, 36}}, {Nominal::A, {49, 50, 51}}}},
    {{17, 33, 49}, {{Nominal::U, {0, 4, 5, 6, 38}}, {Nominal::I, {8, 39, 40, 41, 45}},
                    {Nominal::PMulSqrt3, {13, 17, 21}}, {Nominal::F, {25}}, {Nominal::One, {26, 30, 34}},
                    {Nominal::A, {49, 50, 51}}}},
};
// nominalRow in meastype.cpp loops up to this count, because it sees kNominal only as an array of
// unknown size. Each index that kValidity lists for a form has a rule in that form's row here, and
// a new valid index needs one too, or its nominal value is 0. The reverse doesn't hold: form 17
// has a rule for index 4 but doesn't measure it, so a nominal value says nothing about validity.
// Forms 0 and 2 share a validity row but not a nominal row: with U * I = 2000, P is 1155 on form 0
// and 3464 on form 2.
const int kNominalRows = static_cast<int>(sizeof kNominal / sizeof kNominal[0]);

// Frequency by frequency-range code 0-6: rated and range end.
const float kFrequency[7][2] = {
    {50.0f, 65.0f},
    {50.0f, 70.0f},
    {75.0f, 140.0f},
    {16.666668f, 18.0f}, // as the device states it, one step above 50/3
    {400.0f, 440.0f},
    {800.0f, 880.0f},
    {800.0f, 880.0f},
};
// clang-format on

} // namespace qxm::sorn::mt
