// The logic block's model.
#include "qxm/logic/logic.h"

#include <qxm/core/range.h>

#include <cmath>
#include <cstdio>

namespace qxm::logic {

namespace {

bool isConstant(std::uint8_t code) { return code == kSourceZero || code == kSourceOne; }
// Expects one of the two constants; any code other than 254 comes back as 254.
std::uint8_t otherConstant(std::uint8_t code) { return code == kSourceZero ? kSourceOne : kSourceZero; }
bool bit(unsigned word, int n) { return (word >> n) & 1u; }

// "a, b, c" of elements first..first+count-1, or the one element asked for.
template <class F> std::string join(int count, int element, F text) {
  // An element at or past count gives an empty text instead of calling text, so the callbacks
  // index their arrays only within count.
  if (element >= 0)
    return element < count ? text(element) : std::string();
  std::string out;
  for (int k = 0; k < count; ++k) {
    if (k > 0)
      out += ", ";
    out += text(k);
  }
  return out;
}

std::string shortText(int code) {
  std::string s;
  clogicGetSourceString(code, s);
  return s;
}

// The double and int overloads keep the argument in step with the conversion in f (%f or %d); a
// result over 31 characters is cut.
std::string format(const char *f, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}
std::string format(const char *f, int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

} // namespace

// The index found here also selects the name in kLogicGateNames, so the gate tables and the names
// must keep the same order.
int clogicGateIndex1(int code) {
  for (int k = 0; k < kLogicGates; ++k)
    if (kLogicGate1[k] == code)
      return k;
  return -1;
}

int clogicGateIndex2(int code) {
  for (int k = 0; k < kLogicGates; ++k)
    if (kLogicGate2[k] == code)
      return k;
  return -1;
}

void clogicGetLogic1String(int code, std::string &text) {
  if (const int k = clogicGateIndex1(code); k >= 0)
    text += kLogicGateNames[k];
}

void clogicGetLogic2String(int code, std::string &text) {
  if (const int k = clogicGateIndex2(code); k >= 0)
    text += kLogicGateNames[k];
}

// Reverses clogicGetInputIndex: position 5 gives 17 and 10 gives 22. The 0 for other positions is
// also the code of the first limit, so a caller has to check the position itself.
int clogicGetInputFromIndex(int position) {
  if (position == 1)
    return 16;
  return position >= 5 && position <= 10 ? 12 + position : 0;
}

int IsDigitalInputPossible(int code, const std::function<int(int position)> &moduleKind,
                           const LogicInputIndex &inputIndex) {
  const int position = inputIndex ? inputIndex(code) : clogicGetInputIndex(code);
  return position >= 0 && moduleKind && moduleKind(position) == kModuleKindDigitalInput ? 1 : 0;
}

int clogicCheckValidInput(std::uint8_t &source, const LogicDevice &device) {
  bool valid = true;
  // The limit test below comes first, so a code under limitCount is judged as a limit even if
  // inputIndex gives it a position. A code that is neither, such as a stage result or a constant,
  // stays valid.
  const int position = device.inputIndex ? device.inputIndex(source) : clogicGetInputIndex(source);
  if (source < device.limitCount)
    valid = device.limitValid && device.limitValid(source);
  else if (position >= 0)
    valid = IsDigitalInputPossible(source, device.moduleKind, device.inputIndex) != 0;
  if (valid)
    return 0;
  source = kSourceZero;
  return 1;
}

// The limit range is fixed at 0-15 here, unlike clogicCheckValidInput with its limitCount. Without
// a limitValid function every limit source becomes 254.
void clogicCheckValidLimitsOf(LogicPars &logic, const std::function<bool(int limit)> &limitValid) {
  for (std::uint8_t &source : logic.input)
    if (source <= 15 && !(limitValid && limitValid(source)))
      source = kSourceZero;
}

void clogicCheckBlock(LogicPars &logic, const LogicDevice &device) {
  for (int n = 0; n < 4; ++n) {
    if (logic.delayOn[n] > kLogicMaxDelay)
      logic.delayOn[n] = kLogicMaxDelay;
    if (logic.delayOff[n] > kLogicMaxDelay)
      logic.delayOff[n] = kLogicMaxDelay;
    // dout counts I/O numbers from 1 and moduleKind positions from 0; the test for over 11 runs
    // first, so moduleKind sees only 0-10. A later output with an equal number passes the same
    // module test, so the position is not lost: 2, 2, 0, 2 ends as 0, 0, 0, 2.
    std::uint8_t &dout = logic.dout[n];
    if (dout != 0 && (dout > 11 || !device.moduleKind || device.moduleKind(dout - 1) != kModuleKindDigitalOutput))
      dout = 0;
    // Of several outputs on one position the later check finds the earlier one gone: the
    // highest-numbered output keeps it.
    for (int m = n + 1; m < 4 && dout != 0; ++m)
      if (logic.dout[m] == dout)
        dout = 0;
    if (clogicGateIndex1(logic.logic1[n]) < 0)
      logic.logic1[n] = kLogicGate1[0];
    if (clogicGateIndex2(logic.logic2[n]) < 0)
      logic.logic2[n] = kLogicGate2[0];
    for (int i = 0; i < 3; ++i)
      clogicCheckValidInput(logic.input[3 * n + i], device);
    // A confirm source that just became 254 also drops the acknowledgement bit. With the bit left
    // on, the rule further down would take the 254 for a missing source and put Z1 in its place.
    if (clogicCheckValidInput(logic.confirm[n], device))
      logic.state[n] &= static_cast<std::uint8_t>(~1u);
    // Bits 4-7 of led belong to outputs 0-3. A set bit forces acknowledgement on, even where the
    // line above has just cleared it, and lets the confirm source stay 254.
    const bool displayReset = bit(logic.led, 4 + n);
    if (displayReset)
      logic.state[n] |= 1u;
    // Acknowledgement without a confirm source or display reset falls back to Z1: state 1, confirm
    // 254 and a clear led bit give confirm 26.
    if ((logic.state[n] & 1u) && logic.confirm[n] == kSourceZero && !displayReset)
      logic.confirm[n] = kSourceZ1;
    // Must come last, once bit 0 is final: an output without acknowledgement then always ends with
    // confirm 254.
    if (!(logic.state[n] & 1u))
      logic.confirm[n] = kSourceZero;
  }
}

void clogicSetNeutralInputs(std::uint8_t *inputs, int count, unsigned inversionBits, int gateCode) {
  if (!inputs || count <= 0)
    return;
  // Settled before the loop below overwrites any input. A gate with only constant inputs takes 0
  // as neutral even for AND and NAND, so an unconnected AND does not see all ones.
  bool allConstant = true;
  for (int i = 0; i < count; ++i)
    allConstant = allConstant && isConstant(inputs[i]);
  // For gate 128, inputs 3, 254, 254 and inversion bit 1 set, the neutral value is 255 and the
  // result is 3, 254, 255: the inverted input stores 254 and so still acts as a one.
  const std::uint8_t neutral = (gateCode == 128 || gateCode == 127) && !allConstant ? kSourceOne : kSourceZero;
  for (int i = 0; i < count; ++i) {
    if (!isConstant(inputs[i]))
      continue;
    inputs[i] = bit(inversionBits, i) ? otherConstant(neutral) : neutral;
  }
}

void clogicSetNeutralFlags(unsigned switches, std::uint16_t &flags, int firstBit, int gateCode) {
  const unsigned mask = 0xFu << firstBit;
  // As with the inputs, ones are used only for AND or NAND with at least one closed switch. Gate
  // 32768, firstBit 4 and switches 0x0010 set flag bits 5-7 and leave bit 4 as it was.
  const bool one = (gateCode == 32768 || gateCode == 32767) && (switches & mask) != 0;
  for (int i = 0; i < 4; ++i) {
    const int b = firstBit + i;
    if (bit(switches, b))
      continue;
    if (one)
      flags = static_cast<std::uint16_t>(flags | (1u << b));
    else
      flags = static_cast<std::uint16_t>(flags & ~(1u << b));
  }
}

void clogicSetDefaultFunction1InputValue(LogicPars &logic, int g) {
  if (g < 0 || g > 3)
    return;
  // invIn holds one bit per input across all gates; the shift brings this gate's first bit to bit
  // 0, so gate 2 uses bits 6-8.
  clogicSetNeutralInputs(&logic.input[3 * g], 3, static_cast<unsigned>(logic.invIn) >> (3 * g), logic.logic1[g]);
}

void clogicSetDefaultFunction2InputValue(LogicPars &logic, int g) {
  if (g < 0 || g > 3)
    return;
  clogicSetNeutralFlags(logic.switches, logic.default2, 4 * g, logic.logic2[g]);
}

double logicGetDelayInSeconds(int word) { return word / 10.0; }

// Truncation makes 0.29 s into 2, where logicDelayFromSeconds rounds it to 3.
int logicGet16BitValue(float seconds) { return static_cast<int>(seconds * 10.0f); }

// Clamping before the conversion keeps the word within 0..6000, the range clogicCheckBlock allows:
// 12.34 s gives 123 and 700 s gives 6000.
std::uint16_t logicDelayFromSeconds(double seconds) {
  return static_cast<std::uint16_t>(std::lround(core::clampToRange(seconds, 0.0, 600.0) * 10.0));
}

void clogicGetSourceString(int code, std::string &text) {
  code &= 0xFF;
  if (code <= 15)
    text += "LIM " + std::to_string(code + 1);
  else if (code <= 22)
    text += "I/O " + std::to_string(clogicGetInputIndex(code) + 1);
  else if (code <= 25)
    text += "BUS";
  else if (code <= 41) {
    // Four codes per letter from 26 on: code 31 is 5 past the start, so 5 / 4 picks Y and 5 % 4 +
    // 1 gives "Y2".
    static constexpr char kLetters[4] = {'Z', 'Y', 'D', 'A'};
    text += kLetters[(code - 26) / 4];
    text += std::to_string((code - 26) % 4 + 1);
  } else if (code == kSourceZero)
    text += "0";
  else if (code == kSourceOne)
    text += "1";
}

std::string clogicFieldText(const char (&field)[kLogicTextSize], std::size_t max) {
  // Caps max at the field size, so a field without a zero byte is read to its end and no further.
  const std::size_t limit = max < kLogicTextSize ? max : kLogicTextSize;
  std::size_t n = 0;
  while (n < limit && field[n] != '\0')
    ++n;
  return std::string(field, n);
}

void clogicStoreText(char (&field)[kLogicTextSize], const char *text) {
  // Only the text and its terminating zero are written: the device's bytes behind the zero
  // are left as they are, so storing an unchanged text changes no register.
  std::size_t n = 0;
  // Stops one byte short of the field size to leave room for the zero; a null text stores an empty
  // one.
  for (; text && n + 1 < kLogicTextSize && text[n] != '\0'; ++n)
    field[n] = text[n];
  field[n] = '\0';
}

std::string clogicFollowText(const LogicPars &logic, int n) {
  std::string out;
  if (logic.follow[n] & 1u)
    out = "EV";
  if (logic.follow[n] & 2u)
    out += out.empty() ? "ALRM" : ", ALRM";
  return out.empty() ? "-" : out;
}

std::string clogicOutputSummary(const LogicPars &logic, int n) {
  if (n < 0 || n > 3)
    return {};
  std::string io = logic.dout[n] ? format("I/O: %d", int{logic.dout[n]}) : std::string("I/O: -");
  io += (logic.state[n] & 2u) ? " OFF" : " ON";
  std::string out = " " + io + "\r\n";
  out += " " + clogicFollowText(logic, n) + "\r\n";
  // Shows at most 19 characters, as many as clogicStoreText can store.
  out += "ON : " + clogicFieldText(logic.onText[n], kLogicTextSize - 1) + "\r\n";
  out += "OFF: " + clogicFieldText(logic.offText[n], kLogicTextSize - 1) + "\r\n";
  return out;
}

std::string logicStateText(std::uint8_t flags, const std::function<std::string(int word)> &word) {
  // Table order is the order in the text. word is called only for set flags, but must then hold a
  // function, as an empty one throws.
  static constexpr std::pair<std::uint8_t, int> kBoxes[] = {{1u, 569}, {2u, 380}, {4u, 119}};
  std::string s;
  for (const auto &[bitValue, w] : kBoxes)
    if (flags & bitValue)
      s += (s.empty() ? "" : ", ") + word(w);
  return s.empty() ? "-" : s;
}

// join applies element to the per-output and per-bit lists; the text parameters 14-21 name their
// output themselves and ignore element.
std::string clogicParamText(const LogicPars &l, int parameter, int element) {
  const auto flags = [&](unsigned word, int count, const char *set, const char *clear) {
    return join(count, element, [&](int k) { return std::string(bit(word, k) ? set : clear); });
  };
  switch (parameter) {
  case 1: return join(12, element, [&](int k) { return shortText(l.input[k]); });
  case 2: return flags(l.invIn, 12, "INV", " - ");
  case 3:
    return join(4, element, [&](int k) {
      std::string s;
      clogicGetLogic1String(l.logic1[k], s);
      return s;
    });
  // Bits run four per second-stage gate, so element 6 is input 2 of gate 1, both counted from 0.
  case 4: return flags(l.switches, 16, "X", "-");
  case 5: return flags(l.default2, 16, "X", "-");
  case 6:
    return join(4, element, [&](int k) {
      std::string s;
      clogicGetLogic2String(l.logic2[k], s);
      return s;
    });
  case 7: return join(4, element, [&](int k) { return clogicFollowText(l, k); });
  case 8: return join(4, element, [&](int k) { return l.dout[k] ? format("I/O %d ", int{l.dout[k]}) : "-"; });
  case 9: return join(4, element, [&](int k) { return bit(l.led, k) ? format("LED %d ", k + 1) : "-"; });
  // The word is in tenths, so 125 prints as " 12.5 s", padded to a fixed width.
  case 10: return join(4, element, [&](int k) { return format("%5.1f s", logicGetDelayInSeconds(l.delayOn[k])); });
  case 11: return join(4, element, [&](int k) { return format("%5.1f s", logicGetDelayInSeconds(l.delayOff[k])); });
  case 12:
    // The words keep their trailing blanks, and an output without flags gives an empty element
    // rather than "-".
    return join(4, element, [&](int k) {
      std::string s;
      if (l.state[k] & 1u)
        s += "QUITT ";
      if (l.state[k] & 2u)
        s += "INV   ";
      if (l.state[k] & 4u)
        s += "ALARM ";
      return s;
    });
  case 13: return join(4, element, [&](int k) { return shortText(l.confirm[k]); });
  case 14:
  case 15:
  case 16:
  case 17: return clogicFieldText(l.onText[parameter - 14]);
  case 18:
  case 19:
  case 20:
  case 21: return clogicFieldText(l.offText[parameter - 18]);
  case 22: return join(4, element, [&](int k) { return shortText(l.counter[k]); });
  default: return {};
  }
}

} // namespace qxm::logic
