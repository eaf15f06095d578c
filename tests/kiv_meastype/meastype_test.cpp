// The Kiv measurement-type catalogue: existence by network form and fitting, unit codes,
// short and long names, mean references, phase bits and input names.
#include <qxm/framework/unit.h>
#include <qxm/kiv/core/meastype.h>
#include <qxm/kiv/core/module.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include <numeric>

#include <map>

#include <cstdio>
#include <string>

using namespace qxm::kiv;

namespace {

constexpr int k1L = 0, k3LG = 1, k4LG = 2, k3LUARON = 3, k4LU = 4, k2L = 5, k3LG12 = 17, k3LU = 19, k4LUOPENY = 20,
              k3LG23 = 33, k3LG31 = 49;
constexpr int kForms[] = {k1L, k3LG, k4LG, k3LUARON, k4LU, k2L, k3LG12, k3LU, k4LUOPENY, k3LG23, k3LG31};

char *fakeWord(int word, char *text, int, int) {
  std::snprintf(text, 100, "[%d]", word);
  return text;
}

struct Words {
  Words() { qxm::framework::unitSetLanguageHooks({fakeWord}); }
  ~Words() { qxm::framework::unitSetLanguageHooks({}); }
};

KivMeasTypeView viewOf(int form) {
  KivMeasTypeView v;
  v.netForm = form;
  return v;
}

std::string w(int n) { return "[" + std::to_string(n) + "]"; }

} // namespace

TEST(KivMeasType, EmptyQuantity) {
  Words words;
  for (int form : kForms) {
    const auto v = viewOf(form);
    EXPECT_EQ(cmeasValid(v, 0, 0), 1);
    EXPECT_EQ(cmeasValid(v, 0, 2), 0);
    EXPECT_EQ(cmeasGetUnitCode(v, 0, 0), 1);
  }
  EXPECT_EQ(cmeasGetBaseTypeStr(0), " ");
  EXPECT_EQ(cmeasGetBaseTypeName(0), w(124));
}

TEST(KivMeasType, Type1ByNetworkForm) {
  struct Case {
    int offset;
    std::initializer_list<int> forms; // where it exists
  } cases[] = {
      {16, {k1L, k4LG, k3LG, k3LG12, k3LG23, k3LG31}},                      // I
      {2, {k4LU, k4LUOPENY, k2L}},                                          // U1N
      {8, {k3LG, k3LG12, k3LG23, k3LG31, k3LUARON, k3LU, k4LU, k4LUOPENY}}, // U12, not 2L
      {84, {k3LUARON, k3LU, k4LU, k4LUOPENY, k2L}},                         // Umean
      {24, {k2L, k4LU, k4LUOPENY}},                                         // IN
      {0, {k1L, k4LG, k2L}},                                                // U
      {3, {}},                                                              // odd
      {88, {}},
  };
  for (const auto &c : cases)
    for (int form : kForms) {
      const bool want = std::find(c.forms.begin(), c.forms.end(), form) != c.forms.end();
      EXPECT_EQ(cmeasValid(viewOf(form), 1, c.offset), want ? 1 : 0) << "offset " << c.offset << " form " << form;
    }
  // Min/max follow their type-1 quantity: 26-32 the currents, 74-80 PF, 82 F.
  EXPECT_EQ(cmeasValid(viewOf(k3LU), 4, 28), 1); // I1 max
  EXPECT_EQ(cmeasValid(viewOf(k3LG), 4, 28), 0);
  EXPECT_EQ(cmeasValid(viewOf(k1L), 4, 74), 1);
  EXPECT_EQ(cmeasValid(viewOf(k1L), 4, 82), 1);
  EXPECT_EQ(cmeasValid(viewOf(k1L), 4, 84), 0);
  EXPECT_EQ(cmeasValid(viewOf(k2L), 4, 62), 1); // U1N min
}

// The basic quantities (type 1, offset 2 (n - 1) for n = 1 to 44) each network form has, as the
// logger's min/max rings offer them, over every network form a record can hold.
TEST(KivMeasType, Type1OverEveryNetworkForm) {
  std::vector<int> all(43);
  std::iota(all.begin(), all.end(), 2);
  all.erase(std::remove_if(all.begin(), all.end(), [](int n) { return n == 9 || n == 14; }), all.end());
  const std::vector<int> singlePhase = {1, 9, 14, 18, 22, 26, 30, 31, 35, 39};
  const std::vector<int> threeWireBalanced = {5, 6, 7, 9, 14, 18, 22, 26, 30, 31, 35, 39};
  const std::vector<int> threeWire = {5, 6, 7, 10, 11, 12, 15, 16, 17, 18, 22, 26, 30, 31, 35, 39, 43, 44};
  const std::vector<int> twoPhase = {1,  2,  3,  10, 11, 13, 15, 16, 18, 19, 20, 22, 23, 24, 26,
                                     27, 28, 30, 31, 32, 33, 35, 36, 37, 39, 40, 41, 43, 44};
  const std::map<int, const std::vector<int> *> codes = {{0, &singlePhase},
                                                         {2, &singlePhase},
                                                         {1, &threeWireBalanced},
                                                         {17, &threeWireBalanced},
                                                         {33, &threeWireBalanced},
                                                         {49, &threeWireBalanced},
                                                         {3, &threeWire},
                                                         {19, &threeWire},
                                                         {4, &all},
                                                         {20, &all},
                                                         {5, &twoPhase}};
  for (int form = 0; form < 256; ++form) {
    const auto it = codes.find(form);
    for (int n = 1; n <= 44; ++n) {
      const bool want = it != codes.end() && std::count(it->second->begin(), it->second->end(), n) == 1;
      EXPECT_EQ(cmeasValid(viewOf(form), 1, 2 * (n - 1)), want ? 1 : 0) << "form " << form << " code " << n;
    }
    for (int offset : {-2, -1, 1, 87, 88, 200})
      EXPECT_EQ(cmeasValid(viewOf(form), 1, offset), 0) << "form " << form << " offset " << offset;
  }
  // A view's network form outside a record's byte has nothing either.
  for (int form : {-1, 256, 1000})
    for (int type : {1, 2, 5, 40})
      for (int offset = -2; offset < 90; ++offset)
        EXPECT_EQ(cmeasValid(viewOf(form), type, offset), 0) << form << " " << type << "/" << offset;
}

TEST(KivMeasType, UnknownNetworkFormHasNothing) {
  Words words;
  const auto v = viewOf(7);
  for (int type : {1, 2, 5, 40})
    for (int offset = 0; offset < 100; ++offset)
      EXPECT_EQ(cmeasValid(v, type, offset), 0) << type << "/" << offset;
  std::string names[6] = {"x", "x", "x", "x", "x", "x"};
  meastypeGet_U_I_Names(7, names);
  for (const auto &n : names)
    EXPECT_EQ(n, "");
  meastypeGet_U_I_Names(k2L, names);
  EXPECT_EQ(names[0], "U1N");
  EXPECT_EQ(names[1], "U2N");
  EXPECT_EQ(names[2], "");
  EXPECT_EQ(names[4], "I2");
}

TEST(KivMeasType, DistortionAndSymmetricalComponents) {
  Words words;
  // Types 2 and 5.
  EXPECT_EQ(cmeasValid(viewOf(k2L), 2, 2), 1);
  EXPECT_EQ(cmeasValid(viewOf(k2L), 5, 3), 0);
  EXPECT_EQ(cmeasValid(viewOf(k4LU), 2, 0), 1);
  EXPECT_EQ(cmeasValid(viewOf(k3LU), 2, 0), 0);
  for (int form : kForms)
    EXPECT_EQ(cmeasValid(viewOf(form), 2, 8), 0);
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(2, 8)), "THD.U23");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(2, 8)), " ");
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(5, 11)), "TDD.I max");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(2, 0)), w(604) + " U  ");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(5, 4)), w(610) + " TDD I1 max");
  EXPECT_EQ(cmeasGetUnitCode(viewOf(k1L), 5, 3), 257);
  // Type 40: 4LU has every offset, named or not.
  for (int offset : {0, 12, 30, 31, 200})
    EXPECT_EQ(cmeasValid(viewOf(k4LU), 40, offset), 1) << offset;
  EXPECT_EQ(cmeasValid(viewOf(k4LUOPENY), 40, 0), 0);
  EXPECT_EQ(cmeasValid(viewOf(k4LUOPENY), 40, 18), 1);
  EXPECT_EQ(cmeasValid(viewOf(k3LG31), 40, 12), 1);
  EXPECT_EQ(cmeasValid(viewOf(k2L), 40, 22), 1);
  EXPECT_EQ(cmeasValid(viewOf(k1L), 40, 22), 0);
  EXPECT_EQ(meastypeGetValidBit(viewOf(k4LU), 40, 31), 0);
  EXPECT_EQ(meastypeGetValidBit(viewOf(k4LU), 40, 14), 70);
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(40, 12)), w(856) + " U: " + w(941) + " / " + w(940));
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(40, 18)), w(856) + " I: " + w(942) + " / " + w(940));
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(40, 4)), w(886) + " U0");
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(40, 28)), "TDD_I2");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(40, 28)), w(610) + " TDD_I2X");
  // Type 33: only distortion values have long names; nothing of type 33 exists.
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(33, 20)), "P1 in-out");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(33, 20)), " ");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(33, 82)), w(604) + " THD U   max");
  EXPECT_EQ(cmeasValid(viewOf(k4LU), 33, 2), 0);
}

TEST(KivMeasType, UnitCodes) {
  const auto v = viewOf(k4LU);
  struct Case {
    int type, offset, unit;
  } cases[] = {
      {1, 0, 29},   {1, 14, 29},  {1, 16, 5},   {1, 32, 5},   {1, 34, 62},  {1, 42, 63},  {1, 56, 61},   {1, 58, 33},
      {1, 60, 65},  {1, 82, 65},  {1, 84, 29},  {1, 86, 5},   {1, 87, 1},   {1, 88, 1},   {4, 0, 1},     {4, 34, 1},
      {2, 3, 257},  {7, 0, 968},  {7, 2, 968},  {7, 4, 969},  {7, 10, 969}, {7, 12, 968}, {7, 22, 969},  {7, 1, 1},
      {33, 2, 62},  {33, 24, 62}, {33, 26, 63}, {33, 64, 63}, {33, 66, 1},  {33, 84, 1},  {33, 86, 257}, {33, 104, 257},
      {33, 106, 1}, {33, 3, 1},   {40, 12, 29}, {40, 16, 29}, {40, 14, 5},  {40, 18, 5},  {40, 20, 257}, {40, 30, 257},
      {40, 0, 1},   {40, 31, 1},  {17, 0, 1},   {18, 0, 1},   {19, 0, 1},   {20, 0, 1},   {99, 0, 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(cmeasGetUnitCode(v, c.type, c.offset), c.unit) << c.type << "/" << c.offset;
}

TEST(KivMeasType, IoModules) {
  Words words;
  KivMeasTypeView v = viewOf(k4LU);
  v.moduleKind[0] = KIV_MOD_DIN;
  v.moduleKind[1] = KIV_MOD_ANIN;
  v.moduleKind[2] = KIV_MOD_DOUT;
  v.moduleKind[3] = KIV_MOD_ANOUT;
  v.aninUnit[1][0] = 5 + 0x1800; // kA
  v.aninUnit[1][1] = 42 + 5 * 128;
  v.dinUnit[0][1] = 968;
  // Type 8: offset 30 stands for 6 (slot 1, meter 0); meter 2 of an analog-input slot has no
  // channel.
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 6), qxm::framework::unitMeterUnitCode(5 + 0x1800, 7));
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 30), cmeasGetUnitCode(v, 8, 6));
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 8), 103 + 5 * 128); // litres: " l*s"
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 10), 1);
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 11), 1);
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 2), 968); // digital input as stored
  EXPECT_EQ(cmeasGetUnitCode(v, 8, 12), 1);  // digital output slot
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(8, 30)), "Meter16");
  // Type 16 offset 6: slot 1, channel 1.
  EXPECT_EQ(cmeasValid(v, 16, 6), 1);
  EXPECT_EQ(cmeasValid(v, 16, 0), 0);
  EXPECT_EQ(cmeasValid(v, 16, 16), 0);
  EXPECT_EQ(cmeasGetUnitCode(v, 16, 4), 5 + 0x1800);
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(16, 6)), "Ain.22");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(16, 6)), w(632) + " I/O 2 C2");
  EXPECT_EQ(cmeasValid(v, 17, 6), 1);
  EXPECT_EQ(cmeasValid(v, 17, 8), 0);
  EXPECT_EQ(cmeasValid(v, 18, 6), 1);
  EXPECT_EQ(cmeasValid(v, 18, 18), 1); // 18 - 12 = 6: slot 2
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(17, 7)), w(633) + " I/O 4 C2");
  // Type 19: three ranges.
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(19, 30)), w(385) + " I/O 3 C1");
  EXPECT_EQ(cmeasValid(v, 19, 30), 0);
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(19, 13)), w(385) + "(H) I/O 1 C2");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(19, 1)), w(385) + "(L) I/O 1 C2");
  EXPECT_EQ(cmeasValid(v, 19, 13), 1);
  EXPECT_EQ(cmeasValid(v, 19, 1), 1);
  EXPECT_EQ(cmeasValid(v, 19, 25), 0);
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(20, 2)), w(634) + " I/O 3");
}

TEST(KivMeasType, MeanReferences) {
  Words words;
  KivMeasTypeView v = viewOf(k4LU);
  v.meanType[0][3] = 1; // entry 3 of group 1: P1
  v.meanOffset[0][3] = 36;
  v.meanType[1][0] = 1; // group 2 entry 0: U12
  v.meanOffset[1][0] = 8;
  v.meanType[0][5] = 13; // names a mean type: never followed for names
  v.meanOffset[0][5] = 6;
  v.meanType[0][6] = 14; // group 1 naming group 2 entry 0: the unit follows once
  v.meanOffset[0][6] = 0;

  EXPECT_EQ(cmeasValid(v, 13, 30), 1);
  EXPECT_EQ(cmeasGetTypeStr(v, 13, 30), "AvgT1(P1)");
  EXPECT_EQ(cmeasGetTypeStr(v, 13, 6), "Avg1 (P1)");
  EXPECT_EQ(cmeasGetTypeName(v, 13, 30, 1), w(577) + " t1(P1)");
  EXPECT_EQ(cmeasGetTypeName(v, 13, 6, 0), "t1:" + w(357) + "(P1)");
  EXPECT_EQ(cmeasGetTypeName(v, 14, 0, 1), w(357) + " t2 (U12)");
  EXPECT_EQ(cmeasGetTypeName(v, 14, 24, 0), "t2 " + w(577) + "(U12)");
  EXPECT_EQ(cmeasGetTypeStr(v, 14, 24), "AvgT2(U12)");
  EXPECT_EQ(cmeasGetUnitCode(v, 13, 30), 62);
  // An empty entry: does not exist, a blank inside the short name.
  EXPECT_EQ(cmeasValid(v, 13, 0), 0);
  EXPECT_EQ(cmeasGetTypeStr(v, 13, 0), "Avg1 ( )");
  // 48 and beyond: nothing.
  for (int type : {13, 14}) {
    EXPECT_EQ(cmeasValid(v, type, 48), 0);
    EXPECT_EQ(cmeasGetUnitCode(v, type, 48), 0);
    EXPECT_EQ(cmeasGetTypeStr(v, type, 48), " ");
    EXPECT_EQ(cmeasGetTypeName(v, type, 60, 1), " ");
  }
  // A mean entry naming a mean type: bounded.
  EXPECT_EQ(cmeasValid(v, 13, 10), 0);
  EXPECT_EQ(cmeasGetTypeStr(v, 13, 10), "Avg1 ( )");
  EXPECT_EQ(cmeasGetTypeName(v, 13, 10, 1), w(357) + " t1( )");
  EXPECT_EQ(cmeasGetUnitCode(v, 13, 10), 1);
  EXPECT_EQ(cmeasGetUnitCode(v, 13, 12), 29); // via group 2 entry 0
  v.meanType[1][0] = 13;                      // and no further
  EXPECT_EQ(cmeasGetUnitCode(v, 13, 12), 1);
  // The lists of a sample: group 2 words name the quantity.
  const std::uint16_t g1[12] = {meastypePack(1, 34)};
  const std::uint16_t g2[12] = {0, meastypePack(1, 58), 0, 0, 0, 0, 0, 0, 0, 0, 0, meastypePack(13, 0)};
  EXPECT_EQ(meastypePack(1, 34), 290);
  EXPECT_EQ(cmeasGetFullTypeName(meastypePack(14, 2), g1, g2, 1), w(357) + " t2 (F)");
  EXPECT_EQ(cmeasGetFullTypeName(meastypePack(13, 24), g1, g2, 0), "t1:" + w(577) + "(P)");
  EXPECT_EQ(cmeasGetFullTypeName(meastypePack(14, 22), g1, g2, 1), w(357) + " t2 ( )");
  EXPECT_EQ(cmeasGetFullTypeName(meastypePack(1, 8), g1, g2, 1), w(199) + " U12");
}

TEST(KivMeasType, Type1NamesAndPhaseBits) {
  Words words;
  struct Case {
    int offset;
    const char *symbol;
    std::string name;
    int bit; // on 4LU, or 2L for the system values
  } cases[] = {
      {2, "U1N", w(199) + " U1N", 2},    {8, "U12", w(199) + " U12", 2},  {14, "UNE", w(199) + " UNE", 1},
      {22, "I3", w(200) + " I3 ", 8},    {32, "IB3", w(200) + " IB3", 8}, {40, "P3", w(476) + " P3 ", 8},
      {58, "F", w(206) + " F  ", 1},     {66, "PF3", w(205) + " PF3", 8}, {84, "Umean", w(357) + " Um ", 1},
      {86, "Imean", w(357) + " Im ", 1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(1, c.offset)), c.symbol);
    EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(1, c.offset)), c.name);
    EXPECT_EQ(meastypeGetValidBit(viewOf(k4LU), 1, c.offset), c.bit) << c.offset;
  }
  EXPECT_EQ(meastypeGetValidBit(viewOf(k4LU), 1, 16), 0); // I does not exist on 4LU
  EXPECT_EQ(meastypeGetValidBit(viewOf(k1L), 1, 16), 1);
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(4, 76)), "PFmin in  cap");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(4, 26)), w(200) + " BSmax");
  EXPECT_EQ(cmeasGetBaseTypeStr(meastypePack(7, 6)), "Q  cap");
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(7, 6)), " ");
  // Without language hooks a name is its fixed part only.
  qxm::framework::unitSetLanguageHooks({});
  EXPECT_EQ(cmeasGetBaseTypeName(meastypePack(1, 58)), " F  ");
}

TEST(KivMeasType, LongWordsKeptWhole) {
  static const std::string kLong(300, 'x');
  struct LongWords {
    static char *word(int, char *text, int, int) {
      std::snprintf(text, 200, "%s", kLong.c_str());
      return text;
    }
  };
  qxm::framework::unitSetLanguageHooks({LongWords::word});
  const std::string name = cmeasGetBaseTypeName(meastypePack(1, 0));
  qxm::framework::unitSetLanguageHooks({});
  EXPECT_GT(name.size(), 100u);
  EXPECT_EQ(name.substr(name.size() - 4), " U  ");
}
