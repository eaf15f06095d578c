// Short symbols and display names of the measurement types.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/measurement/meastype.h"

#include "qxm/core/words.h"
#include "qxm/framework/unit.h"

#include <cstdarg>
#include <cstdio>

namespace qxm::measurement {

namespace {

// Text beyond 255 characters is cut off, and the result is copied out of the local buffer on
// return. The attribute lets the compiler check literal formats against their arguments.
__attribute__((format(printf, 1, 2))) std::string format(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  char buffer[256];
  std::vsnprintf(buffer, sizeof buffer, fmt, ap);
  va_end(ap);
  return buffer;
}

// Returns a temporary, so a c_str() taken from it is valid just to the end of the full expression.
// The calls below therefore use it directly as an argument to format().
std::string w(int word) { return meastypeLanguageText(word); }

// The position in each table is the index part of the code, so entries cannot be reordered or
// inserted without changing what stored codes mean. The order must also agree with the index sets
// in meastype.cpp.
const char *const kGroup1[56] = {
    "U", "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I", "I1", "I2", "I3", "IN", "IB",
    "IB1", "IB2", "IB3", "P", "P1", "P2", "P3", "Q", "Q1", "Q2", "Q3", "S", "S1", "S2", "S3",
    "F", "PF", "PF1", "PF2", "PF3", "QF", "QF1", "QF2", "QF3", "LF", "LF1", "LF2", "LF3",
    "Umean", "Imean", "UF12", "UF23", "UF31", "DEV_UMAX", "DEV_IMAX", "DEV_U1", "DEV_U2",
    "DEV_U3", "DEV_I1", "DEV_I2", "DEV_I3", "IMS"};
const char *const kGroup2[21] = {
    "UR1", "UR2", "U0", "IR1", "IR2", "I0", "UNB_UR2_UR1", "UNB_IR2_IR1", "UNB_U0_UR1",
    "UNB_I0_IR1", "THD_U", "THD_U1N", "THD_U2N", "THD_U3N", "THD_U12", "THD_U23", "THD_U31",
    "TDD_I", "TDD_I1", "TDD_I2", "TDD_I3"};
const char *const kGroup3[16] = {"D",   "D1",   "D2",   "D3",   "QG", "QG1", "QG2", "QG3",
                                 "PFG", "PFG1", "PFG2", "PFG3", "TG", "TG1", "TG2", "TG3"};
const char *const kGroup4[44] = {
    "Umax", "U1Nmax", "U2Nmax", "U3Nmax", "U12max", "U23max", "U31max", "UNEmax", "Imax",
    "I1max", "I2max", "I3max", "INmax", "IBmax", "IB1max", "IB2max", "IB3max", "Pmax", "P1max",
    "P2max", "P3max", "Qmax", "Q1max", "Q2max", "Q3max", "Smax", "S1max", "S2max", "S3max",
    "Fmax", "DEV_UMAX max", "DEV_IMAX max", "Umin", "U1Nmin", "U2Nmin", "U3Nmin", "U12min",
    "U23min", "U31min", "PFmin in  ind", "PFmin in  cap", "PFmin out ind", "PFmin out cap",
    "Fmin"};
const char *const kGroup5[15] = {
    "UNB_UR2_UR1_MAX", "UNB_IR2_IR1_MAX", "U0_UR1_MAX", "I0_IR1_MAX", "THD_U_MAX",
    "THD_U1N_MAX", "THD_U2N_MAX", "THD_U3N_MAX", "THD_U12_MAX", "THD_U23_MAX", "THD_U31_MAX",
    "TDD_I_MAX", "TDD_I1_MAX", "TDD_I2_MAX", "TDD_I3_MAX"};
const char *const kGroup7[24] = {
    "PIN_HT", "POUT_HT", "QIND_HT", "QCAP_HT", "QIN_HT", "QOUT_HT", "PIN_LT", "POUT_LT",
    "QIND_LT", "QCAP_LT", "QIN_LT", "QOUT_LT", "P1IN_HT", "P2IN_HT", "P3IN_HT", "Q1IN_HT",
    "Q2IN_HT", "Q3IN_HT", "P1IN_LT", "P2IN_LT", "P3IN_LT", "Q1IN_LT", "Q2IN_LT", "Q3IN_LT"};
// Index 0 has no symbol, so symbol() fails for it, although name() does give it a display name.
const char *const kGroup11[12] = {
    nullptr, "D1_MAX", "D2_MAX", "D3_MAX", "QG_MAX", "QG1_MAX", "QG2_MAX", "QG3_MAX",
    "PFG_MIN_IN_L", "PFG_MIN_IN_C", "PFG_MIN_OUT_L", "PFG_MIN_OUT_C"};
const char *const kGroup12[32] = {
    "PIN", "P1IN", "P2IN", "P3IN", "POUT", "P1OUT", "P2OUT", "P3OUT", "PIN_OUT", "P1IN_OUT",
    "P2IN_OUT", "P3IN_OUT", "QIND", "Q1IND", "Q2IND", "Q3IND", "QCAP", "Q1CAP", "Q2CAP",
    "Q3CAP", "QIN", "Q1IN", "Q2IN", "Q3IN", "QOUT", "Q1OUT", "Q2OUT", "Q3OUT", "QIN_OUT",
    "Q1IN_OUT", "Q2IN_OUT", "Q3IN_OUT"};
const char *const kGroup22[7] = {"UTC", "EV", "OPCNT", "OPCNT 1", "OPCNT 2", "OPCNT 3", "LOCAL"};
const char *const kGroup53[4] = {"TAG", "TARIFF", "SERIAL", "NLB"};
// Covers indexes 0 to 14; 15 to 26 are composed from the mean list in symbol() and name().
const char *const kGroup60[15] = {"MM(U)",   "MM(U1N)",  "MM(U2N)",  "MM(U3N)", "MM(U12)",
                                  "MM(U23)", "MM(U31)",  "MM(F)",    "MM(PIN)", "MM(POUT)",
                                  "MM(QIND)", "MM(QCAP)", "MM(QIN)", "MM(QOUT)", "MM(S)"};
const char *const kHarmonic[6] = {"U1X", "U2X", "U3X", "I1X", "I2X", "I3X"};

// The table size is deduced from the array, so a longer or shorter table needs no change here. An
// index outside it yields nullptr instead of a read past the end.
template <std::size_t N> const char *pick(const char *const (&table)[N], int n) {
  return n >= 0 && static_cast<std::size_t>(n) < N ? table[n] : nullptr;
}

// Harmonic groups: 15-20 and 34-39 the values, 40-45 their maxima; the phase 0-5 or -1.
int harmonicPhase(int g, bool *maximum) {
  *maximum = g >= 40 && g <= 45;
  // The phase selects an entry of kHarmonic: group 37 gives 3, which is I1X.
  if (g >= 15 && g <= 20) return g - 15;
  if (g >= 34 && g <= 39) return g - 34;
  if (*maximum) return g - 40;
  return -1;
}

// Declared ahead because entrySymbol() and symbol() call each other.
bool symbol(const MeasConfig &c, int code, std::string &text);

// The symbol of the basic quantity of mean-value entry `entry`; empty when it has none.
std::string entrySymbol(const MeasConfig &c, int entry, bool refuseGroup14) {
  // The entry is resolved completely first. A resolved code no longer refers to the list, so the
  // call to symbol() cannot recurse a second time.
  const int basic = measGetMeanBaseType(c.mean.meanTypes, entry);
  std::string s;
  if (refuseGroup14 && basic >> 8 == 14)
    return s;
  symbol(c, basic, s);
  return s;
}

// Returns false for a code without a symbol and then leaves text unchanged. The simple groups set
// s and share the null test at the end; composed symbols fill text and return directly.
bool symbol(const MeasConfig &c, int code, std::string &text) {
  const int g = code >> 8;
  const int n = code & 0xFF;
  const char *s = nullptr;
  switch (g) {
  case 0: s = "---"; break;
  case 1: s = pick(kGroup1, n); break;
  case 2: s = pick(kGroup2, n); break;
  case 3: s = pick(kGroup3, n); break;
  case 4: s = pick(kGroup4, n); break;
  case 5: s = pick(kGroup5, n); break;
  case 7: s = pick(kGroup7, n); break;
  case 8:
    // Indexes up to 6 are the HT half. The module position is shown counting from one: index 3 is
    // position 7, shown as CNTR_IO8 HT, and index 10 is the same module as LT.
    text = format(n <= 6 ? "CNTR_IO%d HT" : "CNTR_IO%d LT", meastypeGetIoModuleIndex(n) + 1);
    return true;
  case 9:
    text = format("CNTR_IO%d", meastypeGetIoModuleIndex(n) + 1);
    return true;
  case 11: s = pick(kGroup11, n); break;
  case 12: s = pick(kGroup12, n); break;
  case 13: {
    static const char *const k13[7] = {"M1_PIN", "M1_POUT", "M1_QIND", "M1_QCAP",
                                       "M1_QIN", "M1_QOUT", "M1_S"};
    // Symbols exist for the first of each block of five: index 5 gives M1_POUT and 30 gives M1_S.
    // Index 35 divides to 7, past the table, and so has none.
    s = n % 5 == 0 ? pick(k13, n / 5) : nullptr;
    break;
  }
  case 14:
    if (n >= 48)
      return false;
    // Succeeds even when the entry has no symbol, in which case text is empty.
    text = entrySymbol(c, n % kMeanListSize, false);
    return true;
  case 22: s = pick(kGroup22, n); break;
  case 53: s = pick(kGroup53, n); break;
  case 60:
    if (n >= 15 && n <= 26) {
      const std::string inner = entrySymbol(c, n - 15, true);
      // A basic code still in group 14 is one whose index was too large to resolve. The symbol is
      // refused then, rather than built around empty brackets.
      if (measGetMeanBaseType(c.mean.meanTypes, n - 15) >> 8 == 14)
        return false;
      text = format("MM(M(%s))", inner.c_str());
      return true;
    }
    s = pick(kGroup60, n);
    break;
  default: {
    bool maximum = false;
    const int phase = harmonicPhase(g, &maximum);
    if (phase < 0)
      return false;
    // Index 0 is the second harmonic, hence the + 2: code 15:3 gives H5_U1X and 40:3 gives
    // H5_U1X_MAX.
    text = format(maximum ? "H%d_%s_MAX" : "H%d_%s", n + 2, kHarmonic[phase]);
    return true;
  }
  }
  if (!s)
    return false;
  text = s;
  return true;
}

// ---- display names ----

int group1Word(int n) {
  // The tests depend on their order: 47 to 54 are picked out by the first two lines, and each
  // later line relies on the smaller indexes having returned already. What reaches the end is 44
  // to 46 and 55 upward.
  if (n <= 7 || n == 47 || (n >= 49 && n <= 51)) return LW(199);
  if (n <= 16 || n == 48 || (n >= 52 && n <= 54)) return LW(200);
  if (n <= 20) return LW(476);
  if (n <= 24) return LW(203);
  if (n <= 28) return LW(204);
  if (n == 29) return LW(206);
  if (n <= 41) return LW(205);
  if (n <= 43) return LW(357);
  return LW(478);
}

// Word numbers are combined with the quantity at run time, so the text follows the language in use
// when the name is requested.
constexpr int kIn = LW(367), kOut = LW(368), kInd = LW(369), kCap = LW(370);
constexpr int kHighTariff = LW(606), kLowTariff = LW(607);
constexpr int kMaximum = LW(796), kMinimum = LW(795);

// Unbalance-ratio word pairs of group 2 indexes 6-9 and group 5 indexes 0-3.
constexpr int kRatio[4][2] = {{LW(199), LW(941)}, {LW(200), LW(941)}, {LW(199), LW(942)},
                              {LW(200), LW(942)}};

// Declared ahead because it and entryName() call each other while following the mean list.
bool name(const MeanList &list, int code, std::string &text, unsigned visited);

// The name of mean-value entry `entry` itself; a cyclic reference is named as code 0.
std::string entryName(const MeanList &list, int entry, unsigned visited) {
  // Works on the entry's own code, not its basic quantity, so a mean of a maximum is named as
  // such. If entry 0 holds 14:0, naming 14:0 yields the mean text twice around ---, since the
  // cycle shows when the entry is met again. An entry that has no name gives an empty string.
  std::string s;
  if (visited & (1u << entry))
    name(list, 0, s, visited);
  else
    name(list, list[entry], s, visited | (1u << entry));
  return s;
}

// Returns false for a code it cannot name, without touching text. visited is passed down for the
// mean list, with the same one-bit-per-entry scheme as in resolve().
bool name(const MeanList &list, int code, std::string &text, unsigned visited) {
  const int g = code >> 8;
  const int n = code & 0xFF;
  switch (g) {
  case 0:
    text = "---";
    return true;
  case 1:
    if (n > 55)
      return false;
    // Index 55 has a word that needs no symbol after it, and index 0 is padded with two blanks to
    // the width of symbols such as U1N.
    if (n == 55)
      text = w(LW(968));
    else if (n == 0)
      text = format("%s U  ", w(LW(199)).c_str());
    else
      text = format("%s %s", w(group1Word(n)).c_str(), kGroup1[n]);
    return true;
  case 2:
    if (n > 20)
      return false;
    static constexpr int kComponent[6] = {LW(884), LW(885), LW(886), LW(887), LW(888), LW(889)};
    if (n <= 5)
      text = format("%s %s", w(kComponent[n]).c_str(), kGroup2[n]);
    else if (n <= 9)
      text = meastypeGetUnsymmText(kRatio[n - 6][0], kRatio[n - 6][1], 0);
    else
      text = format("%s %s", w(LW(610)).c_str(), kGroup2[n]);
    return true;
  case 3: {
    if (n > 15)
      return false;
    static constexpr int kWords[4] = {LW(851), LW(852), LW(853), LW(905)};
    static const char *const kPhase[4] = {"%s", "%s L1", "%s L2", "%s L3"};
    // The quotient selects the quantity and the remainder the phase: index 6 gives the second word
    // with L2.
    text = format(kPhase[n % 4], w(kWords[n / 4]).c_str());
    return true;
  }
  case 4: {
    if (n > 43)
      return false;
    // Each index up to 43 resolves into group 1, so the low byte can go straight to group1Word().
    // Index 33 resolves to 1 and takes the voltage word, followed by U1Nmin.
    const int basic = meastypeGetBasicMeasType(list, code);
    text = format("%s %s", w(group1Word(basic & 0xFF)).c_str(), kGroup4[n]);
    return true;
  }
  case 5:
    if (n > 14)
      return false;
    if (n <= 3)
      text = meastypeGetUnsymmText(kRatio[n][0], kRatio[n][1], 1);
    else
      text = format("%s %s", w(LW(610)).c_str(), kGroup5[n]);
    return true;
  case 7: {
    if (n > 23)
      return false;
    static const char *const kQuantity[24] = {
        "P ", "P ", "Q ", "Q ", "Q ", "Q ", "P ", "P ", "Q ", "Q ", "Q ", "Q ",
        "P1", "P2", "P3", "Q1", "Q2", "Q3", "P1", "P2", "P3", "Q1", "Q2", "Q3"};
    // Starts from the input direction and overrides the exceptions. The per-phase indexes from 12
    // on keep it. Index 11 becomes Q, output, low tariff, in line with its symbol QOUT_LT.
    int direction = kIn;
    if (n == 1 || n == 5 || n == 7 || n == 11) direction = kOut;
    if (n == 2 || n == 8) direction = kInd;
    if (n == 3 || n == 9) direction = kCap;
    const int tariff = (n <= 5 || (n >= 12 && n <= 17)) ? kHighTariff : kLowTariff;
    text = format("%s %s %s %s", w(LW(907)).c_str(), kQuantity[n], w(direction).c_str(),
                  w(tariff).c_str());
    return true;
  }
  case 8:
    // Uses the same split at index 6 and the same one-based module number as the symbol.
    text = format("%s IO%d %s", w(LW(907)).c_str(), meastypeGetIoModuleIndex(n) + 1,
                  w(n <= 6 ? kHighTariff : kLowTariff).c_str());
    return true;
  case 9:
    text = format("%s IO%d ", w(LW(791)).c_str(), meastypeGetIoModuleIndex(n) + 1);
    return true;
  case 11: {
    if (n > 11)
      return false;
    // The format is chosen at run time, so each entry must keep exactly two %s, the quantity word
    // and then the maximum or minimum word.
    static const char *const kFormats[12] = {
        "%s, %s", "%s L1, %s", "%s L2, %s", "%s L3, %s", "%s, %s", "%s L1, %s", "%s L2, %s",
        "%s L3, %s", "%s (Input L), %s", "%s (Input C), %s", "%s (Output L), %s",
        "%s (Output C), %s"};
    const int first = n <= 3 ? LW(851) : n <= 7 ? LW(852) : LW(853);
    const int last = n <= 7 ? kMaximum : kMinimum;
    text = format(kFormats[n], w(first).c_str(), w(last).c_str());
    return true;
  }
  case 12: {
    if (n > 31)
      return false;
    static const char *const kQuantity[8] = {"P    ", "P1   ", "P2   ", "P3   ",
                                             "Q    ", "Q1   ", "Q2   ", "Q3   "};
    // Active power fills 0 to 11 and reactive power 12 to 31, both in blocks of four with the
    // total first. Index 26 has remainder 2 and lies in the output block, giving Q2 with the
    // output word.
    const bool reactive = n >= 12;
    const std::string first = w(reactive ? LW(477) : LW(459));
    const char *q = kQuantity[(reactive ? 4 : 0) + n % 4];
    // These two blocks cover both directions and so print an input-output pair.
    if ((n >= 8 && n <= 11) || n >= 28) {
      text = format("%s %s%s-%s", first.c_str(), q, w(kIn).c_str(), w(kOut).c_str());
    } else {
      int second = kIn;
      if ((n >= 4 && n <= 7) || (n >= 24 && n <= 27)) second = kOut;
      if (n >= 12 && n <= 15) second = kInd;
      if (n >= 16 && n <= 19) second = kCap;
      text = format("%s %s%s", first.c_str(), q, w(second).c_str());
    }
    return true;
  }
  case 13: {
    if (n > 55)
      return false;
    const std::string mean = w(LW(842));
    // Six blocks of five: the quotient is the direction and the remainder how many periods back.
    // Index 13 gives block 2, Q inductive, with (-3). Apparent power follows in 30 to 34 without a
    // direction.
    if (n <= 29) {
      static constexpr int kDir[6] = {kIn, kOut, kInd, kCap, kIn, kOut};
      text = format("%s %c(%2d):  %s", mean.c_str(), n <= 9 ? 'P' : 'Q', -(n % 5),
                    w(kDir[n / 5]).c_str());
    } else if (n <= 34) {
      text = format("%s S(%2d)", mean.c_str(), -(n % 5));
    } else if (n <= 41) {
      static constexpr struct {
        char q;
        int word;
      } k[7] = {{'P', kIn}, {'P', kOut}, {'Q', kInd}, {'Q', kCap}, {'Q', kOut}, {'Q', kIn},
                {'S', kOut}};
      const auto &e = k[n - 35];
      text = format("%s   %c:    %s", w(LW(577)).c_str(), e.q, w(e.word).c_str());
    } else {
      // Seven maxima from 42 and seven minima from 49 in the same order: index 51 gives k = 2, the
      // inductive Q minimum. k = 6 is apparent power, which has no direction and so no row in kq.
      const int k = (n - 42) % 7;
      const std::string last = w(n <= 48 ? kMaximum : kMinimum);
      static constexpr struct {
        char q;
        int word;
      } kq[6] = {{'P', kIn}, {'P', kOut}, {'Q', kInd}, {'Q', kCap}, {'Q', kIn}, {'Q', kOut}};
      if (k == 6)
        text = format("%s S: %s", mean.c_str(), last.c_str());
      else
        text = format("%s %c:  %s, %s", mean.c_str(), kq[k].q, w(kq[k].word).c_str(),
                      last.c_str());
    }
    return true;
  }
  case 14: {
    if (n >= 48)
      return false;
    // The remainder picks the list entry and the block of twelve picks the wording: 0-11 the mean,
    // 12-23 a second word, 24-35 the minimum and 36-47 the maximum.
    const std::string inner = entryName(list, n % kMeanListSize, visited);
    if (n < 12)
      text = format("%s (%s)", w(LW(357)).c_str(), inner.c_str());
    else if (n < 24)
      text = format("%s (%s)", w(LW(577)).c_str(), inner.c_str());
    else
      text = format("%s (%s), %s", w(LW(357)).c_str(), inner.c_str(),
                    w(n < 36 ? kMinimum : kMaximum).c_str());
    return true;
  }
  case 22:
    switch (n) {
    case 0: text = "UTC"; break;
    case 1: text = w(LW(620)); break;
    case 2: text = w(LW(833)); break;
    // Indexes 3 to 5 are numbered 1 to 3.
    case 3: case 4: case 5: text = format("%s %d", w(LW(833)).c_str(), n - 2); break;
    case 6: text = w(LW(698)); break;
    default: return false;
    }
    return true;
  case 53:
    if (!pick(kGroup53, n))
      return false;
    text = kGroup53[n];
    return true;
  case 60: {
    if (n > 26)
      return false;
    const std::string mm = w(LW(992));
    if (n <= 6) {
      text = format("%s (%s %s)", mm.c_str(), w(LW(199)).c_str(), kGroup1[n]);
    } else if (n == 7) {
      text = format("%s (%s F)", mm.c_str(), w(LW(206)).c_str());
    } else if (n <= 9) {
      text = format("%s (%s P %s)", mm.c_str(), w(LW(459)).c_str(), w(n == 8 ? kIn : kOut).c_str());
    } else if (n <= 13) {
      static constexpr int kDir[4] = {kInd, kCap, kIn, kOut};
      text = format("%s (%s Q %s)", mm.c_str(), w(LW(477)).c_str(), w(kDir[n - 10]).c_str());
    } else if (n == 14) {
      text = format("%s (%s S)", mm.c_str(), w(LW(204)).c_str());
    } else {
      std::string inner;
      // Names the resolved basic quantity, in contrast to group 14, which names the entry itself.
      // The resolved code does not lead back into the list, so visited can be passed on unchanged.
      name(list, measGetMeanBaseType(list, n - 15), inner, visited);
      text = format("%s (%s (%s))", mm.c_str(), w(LW(357)).c_str(), inner.c_str());
    }
    return true;
  }
  case 250: {
    static const char *const kParts[4] = {"%s (year)", "%s (dd.mo)", "%s (hh.mm)", "%s (sec)"};
    if (n > 3)
      return false;
    // The four indexes are parts of one timestamp and share its word.
    text = format(kParts[n], w(LW(698)).c_str());
    return true;
  }
  default: {
    bool maximum = false;
    const int phase = harmonicPhase(g, &maximum);
    if (phase < 0)
      return false;
    text = format(maximum ? "%s H%d_%s_MAX" : "%s H%d_%s", w(LW(850)).c_str(), n + 2,
                  kHarmonic[phase]);
    return true;
  }
  }
}

} // namespace

std::string meastypeLanguageText(int word) {
  std::string text;
  qxm::framework::unitLanguageWord(word, text);
  return text;
}

bool meastypeGetTypeStr(const MeasConfig &config, int code, std::string &text) {
  return symbol(config, code, text);
}

bool meastypeGetMeasTypeName(const MeanList &meanList, int code, std::string &text) {
  // Starts with no entry visited; the bits build up just within this one call.
  return name(meanList, code, text, 0);
}

// Replaces each %s with the next text and each %d with the next number, counted separately.
// Missing arguments insert nothing and surplus ones are ignored. Other characters are copied as
// they are, so %% stays doubled and %2d is not recognised. "%s IO%d" with "A" and 3 gives "A IO3".
std::string meastypeFill(const char *format, std::initializer_list<std::string> texts,
                         std::initializer_list<int> numbers) {
  std::string out;
  auto t = texts.begin();
  auto n = numbers.begin();
  for (const char *p = format; *p; ++p) {
    // Looking at p[1] stays within the string, because p[0] is not the terminator and p[1] is at
    // worst the terminator itself.
    if (p[0] == '%' && p[1] == 's') {
      out += t != texts.end() ? *t++ : std::string();
      ++p;
    } else if (p[0] == '%' && p[1] == 'd') {
      out += n != numbers.end() ? std::to_string(*n++) : std::string();
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

std::string meastypeGetUnsymmText(int symbolWord, int ratioWord, int maximum) {
  // symbolWord selects the letter and is not itself translated; a value other than these two
  // leaves the letter out.
  const char *s = symbolWord == 199 ? "U" : symbolWord == 200 ? "I" : "";
  return format(maximum ? "%s %s(Max): %s / %s" : "%s %s: %s / %s", w(LW(856)).c_str(), s,
                w(ratioWord).c_str(), w(LW(940)).c_str());
}

// names must have room for six strings: voltages in 0 to 2, currents in 3 to 5. They are cleared
// first, so an unknown network returns six empty names instead of the previous ones.
void meastypeGet_U_I_Names(int netzform, std::string names[6]) {
  for (int i = 0; i < 6; ++i)
    names[i].clear();
  auto set = [&](const char *u1, const char *u2, const char *u3, const char *i1,
                 const char *i2, const char *i3) {
    const char *v[6] = {u1, u2, u3, i1, i2, i3};
    for (int i = 0; i < 6; ++i)
      names[i] = v[i];
  };
  switch (netzform) {
  case kNetz1L: case kNetz4LG: set("U", "", "", "I", "", ""); break;
  case kNetz3LG: set("U12", "U23", "U31", "I", "", ""); break;
  // The single measured current stays in slot 3 whichever phase it belongs to; the name alone
  // tells the phase.
  case kNetz3LG12: set("U12", "U23", "U31", "I1", "", ""); break;
  case kNetz3LG23: set("U12", "U23", "U31", "I2", "", ""); break;
  case kNetz3LG31: set("U12", "U23", "U31", "I3", "", ""); break;
  case kNetz3LUARON: case kNetz3LU: set("U12", "U23", "U31", "I1", "I2", "I3"); break;
  case kNetz4LU: case kNetz4LUOPENY: set("U1N", "U2N", "U3N", "I1", "I2", "I3"); break;
  case kNetz2L: set("U1N", "U2N", "", "I1", "I2", ""); break;
  default: break;
  }
}

} // namespace qxm::measurement
