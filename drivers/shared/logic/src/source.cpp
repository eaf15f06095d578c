// Texts of the logic source codes.
#include "qxm/logic/source.h"

namespace qxm::logic {

namespace {
constexpr int kWordLimit = 848;
constexpr int kWordInput = 385;
constexpr int kWordBus = 521;
constexpr int kWordConstant = 571;
// Stage results Z1-Z4, Y1-Y4, D1-D4, A1-A4 from code 26 on: word and letter.
struct Stage {
  int word;
  char letter;
};
constexpr Stage kStages[4] = {{893, 'Z'}, {895, 'Y'}, {894, 'D'}, {892, 'A'}};
} // namespace

int clogicGetInputIndex(int code) {
  code &= 0xFF;
  if (code == 16)
    return 1;
  // The codes run on without a gap while the positions jump from 1 to 5: 17 gives 5 and 22 gives
  // 10.
  return code >= 17 && code <= 22 ? code - 12 : -1;
}

std::string clogicGetSourceName(int code, const LogicWordLookup &word) {
  code &= 0xFF;
  // Without a lookup the word is empty but blank and number remain, so code 0 gives " 1".
  const auto text = [&](int w) { return word ? word(w) : std::string(); };
  if (code <= 15)
    return text(kWordLimit) + " " + std::to_string(code + 1);
  if (code <= 22)
    return text(kWordInput) + " " + std::to_string(clogicGetInputIndex(code) + 1);
  if (code <= 25)
    return text(kWordBus);
  if (code <= 41) {
    // Relies on the checks above having removed codes below 26: code 36 gives index 2 and number
    // 3, so "D3" after its word.
    const Stage &s = kStages[(code - 26) / 4];
    return text(s.word) + " " + s.letter + std::to_string((code - 26) % 4 + 1);
  }
  if (code == 254)
    return text(kWordConstant) + " 0";
  if (code == 255)
    return text(kWordConstant) + " 1";
  return {};
}

} // namespace qxm::logic
