// The Sorn measurement-type catalogue over views built by hand.
#include "fixture.h"

#include <qxm/framework/unit.h>
#include <qxm/sorn/core/meastype.h>

#include <cmath>
#include <fstream>
#include <string>

namespace sorntest {
namespace {

using sn::MeasTypeView;

// These two only select a branch in view(): kNew gives version 1.18.1543, any other value
// 1.18.1542, so the tables test the last build before the change against the first one after it.
constexpr int kNew = 0; // firmware from IMS
constexpr int kOld = 1;

// Builds a view whose voltage ratio is 1 (400/400) and whose current ratio is 20 (100/5), so the
// range ends are 480 V and 7.5 * 20 = 150 A on the primary side. The expected numbers below rest
// on these values; a test that needs other ones changes its own copy.
MeasTypeView view(int netzform, int firmware = kNew) {
  MeasTypeView v;
  v.netzform = netzform;
  v.uPrim = v.uSec = 400.0f;
  v.uSecMax = 480.0f;
  v.iPrim = 100.0f;
  v.iSec = 5.0f;
  v.iSecMax = 7.5f;
  v.firmware = firmware == kNew ? qxm::core::versionMake(1, 18, 1543) : qxm::core::versionMake(1, 18, 1542);
  return v;
}
// A code carries its group in the high byte and the index in the low byte, so basic(4) is 0x104,
// group 1 index 4. The index must stay below 256 or it would run into the group.
int basic(int index) { return 0x100 + index; }

TEST(SornMeasType, Validity) {
  const struct {
    int netzform, firmware, code, valid;
  } cases[] = {
      {1, kNew, 0, 1},           // code 0 is valid
      {1, kNew, basic(0), 0},    // "U" on 3LG
      {1, kNew, basic(4), 1},    // "U12" on 3LG
      {1, kNew, basic(6), 1},    // "U31"
      {1, kOld, basic(38), 1},   // "UM" on 3LG before IMS
      {1, kOld, basic(39), 0},   // "IM" before IMS
      {1, kOld, basic(40), 0},   // "IMS" before IMS
      {1, kNew, basic(39), 1},   // "IM" from IMS
      {3, kOld, basic(39), 1},   // "IM" on 3LUARON any firmware
      {5, kOld, basic(40), 1},   // "IMS" on 2L any firmware
      {4, kNew, basic(49), 0},   // "UF12" never
      {3, kNew, basic(51), 0},   // "UF31" never
      {7, kNew, basic(8), 0},    // an unknown network form
      {1, kNew, 0x900, 0},       // group 9 never
      {1, kNew, 0x800 + 3, 1},   // group 8 any index
      {1, kNew, 0x1600 + 77, 1}, // group 22 any index
      {1, kNew, 0xFA00 + 9, 1},  // group 250 any index
      {1, kNew, 0x300, 0},       // a group without entries
      {1, kNew, 0xC00 + 32, 0},  // group 12 beyond 31
  };
  for (const auto &c : cases)
    EXPECT_EQ(sn::meastypeIsValid(view(c.netzform, c.firmware), c.code), c.valid)
        << c.netzform << "/" << c.firmware << "/0x" << std::hex << c.code;
}

// The comparison is exact, so the expected values are computed in float as well. An intermediate
// in double, or another order of the factors, could change the last bit and fail a row.
TEST(SornMeasType, NominalValuesInSinglePrecision) {
  const float sqrt3 = 1.7320508f;
  const float U = 400.0f, I = 100.0f, P = U * I;
  // Uend is 480 and Iend is 150, so the row for basic(17) with rangeEnd 1 expects 72000 / √3,
  // about 41569.
  const float Uend = 480.0f * (400.0f / 400.0f), Iend = 7.5f * (100.0f / 5.0f);
  const struct {
    int netzform, code, rangeEnd;
    float value;
  } cases[] = {
      {1, basic(0), 0, 0.0f},       // "U" on 3LG
      {1, basic(4), 0, U},          // "U12" on 3LG
      {0, basic(0), 0, U / sqrt3},  // "U" on 1L
      {0, basic(13), 0, P / sqrt3}, // "P" on 1L
      {0, basic(17), 1, Uend * Iend / sqrt3},
      {2, basic(21), 0, P * sqrt3},
      {4, basic(14), 0, P / sqrt3},
      {5, basic(1), 0, U / 2.0f},
      {5, basic(14), 0, P / 2.0f},
      {3, basic(49), 0, 120.0f}, // "UF12" rated on 3LUARON
      {5, basic(49), 0, 180.0f}, // on 2L
      {3, basic(49), 1, 180.0f}, // with range ends
      {4, basic(30), 0, 1.0f},
      {1, 0, 0, 0.0f},
      {1, 0xC00 + 17, 0, 0.0f},      // "Q1CAP": "Q1" has no value on 3LG ...
      {4, 0xC00 + 17, 0, P / sqrt3}, // ... on 4LU it is P/√3
  };
  for (const auto &c : cases)
    EXPECT_EQ(sn::meastypeGetNennVal(view(c.netzform), c.code, c.rangeEnd), c.value)
        << c.netzform << "/0x" << std::hex << c.code << "/" << c.rangeEnd;
}

TEST(SornMeasType, FrequencyByRangeCode) {
  MeasTypeView v = view(1);
  // 60 differs from the rated value of codes 0, 3 and 4, so those rows also show that a fixed
  // range code ignores ratedFreq. Only code 7 takes it, for the rated value and the end value
  // alike.
  v.ratedFreq = 60.0f;
  const struct {
    int code;
    float rated, end, low, high;
  } cases[] = {
      {0, 50.0f, 65.0f, 45.0f, 65.0f},
      {3, 16.666668f, 18.0f, 15.0f, 18.3f},
      {4, 400.0f, 440.0f, 360.0f, 440.0f},
      {7, 60.0f, 60.0f, 45.0f, 65.0f},
  };
  for (const auto &c : cases) {
    v.freqRange = c.code;
    EXPECT_EQ(sn::meastypeGetNennVal(v, basic(25), 0), c.rated) << c.code;
    EXPECT_EQ(sn::meastypeGetNennVal(v, basic(25), 1), c.end) << c.code;
    // The limits do not depend on rangeEnd, and the nominal end value need not equal the upper
    // limit: code 3 ends at 18.0 but allows 18.3.
    for (int rangeEnd : {0, 1}) {
      float lo = -1, hi = -1;
      sn::meastypeGetNennRange(v, basic(25), &lo, &hi, rangeEnd);
      EXPECT_EQ(lo, c.low) << c.code;
      EXPECT_EQ(hi, c.high) << c.code;
    }
  }
}

// The meter 0xC00 + 17 borrows nominal value and range from basic(18), but its valid bit and its
// bipolar flag differ from that quantity's. It is not bipolar even though the borrowed range is
// symmetric about zero.
TEST(SornMeasType, AnEnergyMeterIsItsPowerQuantity) {
  const MeasTypeView v = view(4);
  const int q1cap = 0xC00 + 17, q1 = basic(18);
  EXPECT_EQ(sn::meastypeIsValid(v, q1cap), 1);
  EXPECT_EQ(sn::meastypeGetUnitCode(v, q1cap), 63);
  EXPECT_EQ(sn::meastypeGetNennVal(v, q1cap, 0), sn::meastypeGetNennVal(v, q1, 0));
  // The two pairs start with different values, so calls that leave their outputs untouched cannot
  // pass as equal.
  float lo = 0, hi = 0, qlo = 1, qhi = 1;
  sn::meastypeGetNennRange(v, q1cap, &lo, &hi, 0);
  sn::meastypeGetNennRange(v, q1, &qlo, &qhi, 0);
  EXPECT_EQ(lo, qlo);
  EXPECT_EQ(hi, qhi);
  EXPECT_EQ(lo, -hi);
  EXPECT_EQ(sn::meastypeGetValidBit(v, q1cap), 0);
  EXPECT_EQ(sn::meastypeGetValidBit(v, q1), 2);
  EXPECT_EQ(sn::meastypeIsBipolar(q1cap), 0);
  EXPECT_EQ(sn::meastypeIsBipolar(q1), 1);
  std::string s;
  EXPECT_TRUE(sn::meastypeGetTypeStr(v, q1cap, s));
  EXPECT_EQ(s, "Q1CAP");
}

// The cases fit blocks of twelve codes over the same list entries: index 0 reaches entry 0, index
// 2 entry 2, and index 13 is 12 + 1 and reaches entry 1. Four such blocks end at index 47.
TEST(SornMeasType, MeanValueCodes) {
  MeasTypeView v = view(4);
  // An empty entry still makes a valid code; it shows the placeholder text of code 0.
  v.meanList[0] = 0;
  v.meanList[1] = static_cast<std::uint16_t>(basic(13));
  v.meanList[2] = 0xE05; // an entry that is itself a mean-value code
  std::string sym = "keep", name = "keep";
  const int mean0 = 0xE00;
  EXPECT_EQ(sn::meastypeIsValid(v, mean0), 1);
  EXPECT_TRUE(sn::meastypeGetTypeStr(v, mean0, sym));
  EXPECT_EQ(sym, "---");
  EXPECT_EQ(sn::meastypeIsValid(v, 0xE00 + 13), 1); // block 12-23 reaches entry 1: "P"
  EXPECT_EQ(sn::meastypeGetNennVal(v, 0xE00 + 13, 0), sn::meastypeGetNennVal(v, basic(13), 0));
  // Index 48 and beyond, and a self-referring entry: invalid, no texts.
  for (int code : {0xE00 + 48, 0xE00 + 2}) {
    // Both texts are reset on each pass, so the checks below prove that a failed call leaves the
    // caller's string as it was.
    sym = name = "keep";
    EXPECT_EQ(sn::meastypeIsValid(v, code), 0) << std::hex << code;
    EXPECT_FALSE(sn::meastypeGetTypeStr(v, code, sym));
    EXPECT_FALSE(sn::meastypeGetMeasTypeName(v.meanList, code, name));
    EXPECT_EQ(sym, "keep");
    EXPECT_EQ(name, "keep");
  }
}

TEST(SornMeasType, IoMeters) {
  MeasTypeView v = view(4);
  for (int p = 0; p < 8; ++p)
    v.moduleKind[p] = 3;
  // The first field holds the full meter code here, which ties position 2 to index 4. The number
  // in the symbol is the position plus one, hence IO3.
  v.digital[2] = {0x0800 + 4, 0, 0};
  // Here the first field is read as the unit code, 62, and the second enters the nominal value as
  // a factor. The third is the divisor, still 0.
  v.digital[6] = {62, 5, 0};
  std::string s;
  // The meter of index 4 sits at position 2.
  EXPECT_TRUE(sn::meastypeGetTypeStr(v, 0x804, s));
  EXPECT_EQ(s, "CNTR_IO3 HT");
  // No position among 0-5 carries index 9: number 7, position 6's data.
  EXPECT_TRUE(sn::meastypeGetTypeStr(v, 0x809, s));
  EXPECT_EQ(s, "CNTR_IO7 LT");
  EXPECT_EQ(sn::meastypeGetUnitCode(v, 0x809), 62);
  // The default digital-input block ends in 0: the nominal value is 0, not a division by 0.
  EXPECT_EQ(sn::meastypeGetExtMetersNennVal(v, 9), 0.0);
  // With a divisor of 2 the value becomes 1000 * 5 / 2 = 2500 times the two unit factors.
  v.digital[6].last = 2;
  EXPECT_DOUBLE_EQ(sn::meastypeGetExtMetersNennVal(v, 9),
                   1000.0 * 5 * qxm::framework::unitGetFactor(62) * qxm::framework::unitGetEnergyFactor(62) / 2);
  // The block at position 6 keeps its data, but with another module kind it no longer counts: the
  // unit falls back to 1 and the nominal value to 0.
  v.moduleKind[6] = 4;
  EXPECT_EQ(sn::meastypeGetUnitCode(v, 0x809), 1);
  EXPECT_EQ(sn::meastypeGetNennVal(v, 0x809, 0), 0.0f);
}

TEST(SornMeasType, SymbolsWithoutAnEntryLeaveTheText) {
  const MeasTypeView v = view(4);
  // Having no symbol is not the same as being invalid: the validity table accepts groups 22 and
  // 250 at any index. Callers must check the result before they use the text.
  for (int code : {0x1600, 0x1603, 0xFA00, 0x100 + 52, 0x300}) {
    std::string s = "keep";
    EXPECT_FALSE(sn::meastypeGetTypeStr(v, code, s)) << std::hex << code;
    EXPECT_EQ(s, "keep");
  }
  std::string s;
  EXPECT_TRUE(sn::meastypeGetTypeStr(v, 0, s));
  EXPECT_EQ(s, "---");
  EXPECT_EQ(sn::meastypeGetUnitCode(v, 0), 1);
  EXPECT_EQ(sn::meastypeGetNennVal(v, 0, 0), 0.0f);
}

// Only the primary values are raised. 20000 V and 1000 A each reach the first step, while their
// product of 20,000,000 reaches the second; the frequency, basic(25), stays without a prefix.
TEST(SornMeasType, PrefixStepsFromTheRatedPrimaryValues) {
  MeasTypeView v = view(4);
  v.uPrim = 20000.0f;
  v.iPrim = 1000.0f;
  EXPECT_EQ(sn::meastypeGetUnitIndex(v, basic(4)), 1);  // kV
  EXPECT_EQ(sn::meastypeGetUnitIndex(v, basic(9)), 1);  // kA
  EXPECT_EQ(sn::meastypeGetUnitIndex(v, basic(13)), 2); // MW
  EXPECT_EQ(sn::meastypeGetUnitIndex(v, basic(25)), 0);
  EXPECT_EQ(sn::meastypeGetUnitIndex(v, basic(52)), 1);
}

// ---- names in the host's languages ----
std::map<int, std::string> languageFile(const char *name) {
  // Binary mode gives the same bytes on every platform, so the carriage return is removed by hand
  // below. A file that cannot be opened yields an empty map, which shows up only as wrong names
  // later.
  std::ifstream in(std::string(QXM_SOURCE_DIR) + "/data/Language/" + name, std::ios::binary);
  std::map<int, std::string> words;
  std::string line;
  // A word's number is its line number, counted from 1. Empty lines are stored too; skipping them
  // would shift every later word.
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    words[n] = line;
  }
  return words;
}

using Catalogue = Core;

TEST_F(Catalogue, NamesAndUnitsComeInTheHostsLanguage) {
  // The other fifteen entries are zero. 0xE00 reaches entry 0, so the mean-value name below wraps
  // the name of U12.
  const std::uint16_t list[16] = {static_cast<std::uint16_t>(basic(4))};
  const struct {
    const char *file;
    const char *u12, *mean, *energy, *unit;
  } cases[] = {
      {"LangGERMAN.txt", "Spannung U12", "Mittelwert (Spannung U12)", "Leistung P    Bezug", "V"},
      {"LangENGLISH.txt", "Voltage U12", "Mean value (Voltage U12)", "Power P    incoming", "V"},
  };
  for (const auto &c : cases) {
    // Swapping the word table is enough to change the language: the names are looked up at each
    // call, with no new initialisation between the two passes.
    hostWords() = languageFile(c.file);
    std::string name;
    ASSERT_TRUE(sn::meastypeGetMeasTypeName(list, basic(4), name));
    EXPECT_EQ(name, c.u12);
    ASSERT_TRUE(sn::meastypeGetMeasTypeName(list, 0xE00, name));
    EXPECT_EQ(name, c.mean);
    ASSERT_TRUE(sn::meastypeGetMeasTypeName(list, 0xC00, name));
    EXPECT_EQ(name, c.energy);
    EXPECT_THAT(qxm::framework::unitText(29), ::testing::HasSubstr(c.unit));
  }
}

TEST_F(Catalogue, TheSharedControlHelpersShowThisCatalogue) {
  hostWords() = languageFile("LangENGLISH.txt");
  MeasTypeView v = view(1);
  const int panel = NewPanel(0, "t", 0, 0, 100, 400);
  const int name = NewCtrl(panel, CTRL_STRING, "", 0, 0), unit = NewCtrl(panel, CTRL_STRING, "", 20, 0),
            nominal = NewCtrl(panel, CTRL_STRING, "", 40, 0);
  const auto catalogue = sn::meastypeCatalogue(v);
  auto text = [panel](int control) {
    // GetCtrlVal copies the whole text without knowing the buffer's size, so the control texts
    // must stay below 256 characters.
    char t[256] = {};
    GetCtrlVal(panel, control, t);
    return std::string(t);
  };
  // The controls are filled first so that the second round has something to clear; on fresh
  // controls the empty texts would prove nothing.
  sn::meastypeSetStringControlValue(v, panel, name, basic(4));
  qxm::measurement::meastypeSetUnitToStringControl(catalogue, panel, unit, basic(4));
  qxm::measurement::meastypeSetNominalValueToStringControl(catalogue, panel, nominal, basic(4));
  EXPECT_EQ(text(name), "Voltage U12");
  EXPECT_EQ(text(unit), qxm::framework::unitText(29));
  EXPECT_EQ(text(nominal), "400.000");
  // "U" does not exist on 3LG: every control is emptied.
  sn::meastypeSetStringControlValue(v, panel, name, basic(0));
  qxm::measurement::meastypeSetUnitToStringControl(catalogue, panel, unit, basic(0));
  qxm::measurement::meastypeSetNominalValueToStringControl(catalogue, panel, nominal, basic(0));
  EXPECT_EQ(text(name), "");
  EXPECT_EQ(text(unit), "");
  EXPECT_EQ(text(nominal), "");
  DiscardPanel(panel);
}

TEST_F(Catalogue, WithoutTheHooksNoWordHasAText) {
  deviceClose(); // clears the hooks
  // The words are present but cannot be reached without the hook. The name then loses only its
  // word; the space and the symbol remain. The null list does no harm, as basic(4) is not a
  // mean-value code.
  hostWords() = languageFile("LangENGLISH.txt");
  std::string name;
  ASSERT_TRUE(sn::meastypeGetMeasTypeName(nullptr, basic(4), name));
  EXPECT_EQ(name, " U12");
  // Value initialisation leaves every hook null except the one set below, so this one alone brings
  // the words back.
  DeviceImports t{};
  // The lambda captures nothing, as it must to convert to a plain function pointer; it reaches the
  // table through hostWords(). An unknown word gives an empty text.
  t.GetLanguageString = [](int word, char *text) {
    auto it = hostWords().find(word);
    std::strcpy(text, it == hostWords().end() ? "" : it->second.c_str());
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  ASSERT_TRUE(sn::meastypeGetMeasTypeName(nullptr, basic(4), name));
  EXPECT_EQ(name, "Voltage U12");
}

} // namespace
} // namespace sorntest
