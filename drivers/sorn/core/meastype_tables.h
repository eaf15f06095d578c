#pragma once
// The data tables of the Sorn measurement-type catalogue (meastype_tables.cpp).
#include <initializer_list>
#include <vector>

namespace qxm::sorn::mt {

enum class Range { FromZero, Symmetric, Frequency };

struct BasicQuantity {
  const char *symbol;
  const char *format; // filled with the text of word
  int word;
  int unitCode;
  int phaseBit;
  bool bipolar;
  Range range;
};
inline constexpr int kBasicCount = 52;
extern const BasicQuantity kBasic[kBasicCount];

struct EnergyMeter {
  const char *symbol;
  const char *format; // filled with the texts of the words (0: none)
  int words[3];
  int basic; // group-1 index of its power quantity
};
inline constexpr int kEnergyCount = 32;
extern const EnergyMeter kEnergy[kEnergyCount];

struct ValidityRow {
  std::vector<int> netzforms;
  std::vector<int> beforeIms;
  std::vector<int> fromIms;
};
extern const ValidityRow kValidity[];
extern const int kValidityRows;
// Whether a device of that network form measures basic quantity `index`, with a firmware that
// has the IM and IMS quantities (`ims`) or with one before it.
bool measuredIn(int netzform, int index, bool ims);

enum class Nominal { U, UDivSqrt3, UDiv2, I, P, PMulSqrt3, PDivSqrt3, PDiv2, F, One, A };
struct NominalRule {
  Nominal rule;
  std::vector<int> indices;
};
struct NominalRow {
  std::vector<int> netzforms;
  std::vector<NominalRule> rules;
};
extern const NominalRow kNominal[];
extern const int kNominalRows;

extern const float kFrequency[7][2];

} // namespace qxm::sorn::mt
