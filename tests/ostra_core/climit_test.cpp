// The limit page: the check of the block against the device's quantities, the validity
// services, the quantity menu, the table with its prefix scaling, the parameter texts and the
// register transfer.
#include <qxm/core/version_word.h>
#include <qxm/framework/unit.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/core/depend.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/climit.h>
#include <qxm/logic/limit.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/kinds.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using namespace qxm::measurement;
using namespace qxm::logic;

constexpr int kU12 = 256 + 4;
constexpr int kP = 256 + 17; // active power, signed
constexpr int kFreq = 256 + 29;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Limit : public Core {
protected:
  DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    for (const auto &[word, text] : std::vector<std::pair<int, const char *>>{{124, "---"},
                                                                              {545, "Messgr\xF6sse"},
                                                                              {675, "Netzanalyse"},
                                                                              {1110, "Grundschwingung"},
                                                                              {843, "Leistungsmittelwerte"},
                                                                              {358, "Mittelwerte"},
                                                                              {249, "Ein"},
                                                                              {250, "Aus"},
                                                                              {635, "Einheit"}})
      hostWords()[word] = text;
    r = &addDevice((1 << 16) | 5);
  }
  void range(int code, float *min, float *max) { meastypeGetNennRange(ostraMeasConfig(*r), code, min, max, 1); }
  // Items of the built menu per group (the five submenus in their order).
  std::vector<int> itemsPerGroup() const {
    std::vector<int> n;
    for (const auto &slots : r->limitMenu.items) {
      int count = 0;
      for (int id : slots)
        count += id > 0;
      n.push_back(count);
    }
    return n;
  }
  int allItems() const {
    int n = r->limitMenu.noneItem > 0;
    for (int e : r->limitMenu.entry)
      n += e > 0;
    for (int g : itemsPerGroup())
      n += g;
    return n;
  }
};

TEST_F(Limit, TheCheckClampsEachThresholdIntoItsQuantitysRange) {
  float uMin = 0, uMax = 0, pMin = 0, pMax = 0, fMin = 0, fMax = 0;
  range(kU12, &uMin, &uMax);
  range(kP, &pMin, &pMax);
  range(kFreq, &fMin, &fMax);
  ASSERT_GT(uMax, 0.0f);
  ASSERT_EQ(pMin, -pMax);
  ASSERT_GT(fMin, 0.0f);
  const struct {
    int code;
    float on, off;
    int code2;
    float on2, off2;
  } cases[] = {
      {kU12, -5.0f, 1e9f, kU12, 0.0f, uMax},        // unsigned: below 0 -> 0, above -> nominal
      {kU12, 100.0f, 200.0f, kU12, 100.0f, 200.0f}, // inside: kept
      {kP, -1e12f, 1e12f, kP, pMin, pMax},          // signed: -nominal..nominal
      {kFreq, 0.0f, 1000.0f, kFreq, fMin, fMax},    // the frequency range
      {0, 17.0f, -3.0f, 0, 0.0f, 0.0f},             // unused: both 0
      {kU12, kNaN, std::numeric_limits<float>::infinity(), kU12, 0.0f, 0.0f}, // not a number -> minimum
      {0x3F01, 5.0f, 5.0f, 0, 0.0f, 0.0f},                                    // no such quantity: unused
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    r->p.limits.quantity[7] = static_cast<std::uint16_t>(c.code);
    r->p.limits.onValue[7] = c.on;
    r->p.limits.offValue[7] = c.off;
    climitCheckLimits(*r);
    EXPECT_EQ(r->p.limits.quantity[7], c.code2);
    EXPECT_EQ(r->p.limits.onValue[7], c.on2);
    EXPECT_EQ(r->p.limits.offValue[7], c.off2);
  }
}

TEST_F(Limit, AConnectionTypeWithoutTheQuantityClearsTheLimit) {
  r->p.limits.quantity[2] = kU12;
  r->p.limits.onValue[2] = 300.0f;
  r->p.meas.netzform = 0; // one phase: no line-to-line voltage
  ASSERT_EQ(meastypeIsValid(ostraMeasConfig(*r), kU12), 0);
  climitCheckLimits(*r);
  EXPECT_EQ(r->p.limits.quantity[2], 0);
  EXPECT_EQ(r->p.limits.onValue[2], 0.0f);
  EXPECT_EQ(climitValid(*r, 2), 0);
}

TEST_F(Limit, ValidityCountsValidCodesAndTheMaskEveryCode) {
  r->p.limits.quantity[0] = kU12;
  r->p.limits.quantity[3] = kP;
  r->p.limits.quantity[9] = 0x3F01; // refused by the device, still in the mask
  EXPECT_EQ(climitValid(*r, -1), 2);
  EXPECT_EQ(climitValid(*r, 0), 1);
  EXPECT_EQ(climitValid(*r, 9), 0);
  EXPECT_EQ(climitValid(*r, 16), 0);
  EXPECT_EQ(climitValidMask(*r), (1 << 0) | (1 << 3));
  EXPECT_EQ(climitGetAvailableLimitMask(*r), (1 << 0) | (1 << 3) | (1 << 9));

  // Counter sources: limits by their validity, digital inputs by the logic positions
  // (17 is I/O position 5), the fixed sources, nothing else.
  for (auto &module : r->p.hw.modules)
    module = 0;
  r->p.hw.modules[5] = 3;
  r->p.hw.modules[2] = 3;
  const struct {
    int source, valid;
  } sources[] = {{0, 1},  {1, 0},  {3, 1},  {9, 0},  {15, 0}, {16, 0},  {17, 1},  {18, 0},  {22, 0},
                 {23, 0}, {25, 0}, {26, 1}, {41, 1}, {42, 0}, {253, 0}, {254, 1}, {255, 1}, {0x100 | 17, 1}};
  for (const auto &s : sources)
    EXPECT_EQ(climitOperationCounterValid(*r, s.source), s.valid) << s.source;
  EXPECT_EQ(clogicGetInputIndex(16), 1);
  EXPECT_EQ(clogicGetInputIndex(22), 10);
  EXPECT_EQ(clogicGetInputIndex(23), -1);
}

TEST_F(Limit, TheMenuOffersWhatTheDeviceAccepts) {
  r->p.hw.cu = qxm::core::versionMake(1, 0, 0);
  ASSERT_GT(climitInitMenu(*r), 0);
  const std::vector<int> plain = itemsPerGroup();
  EXPECT_EQ(r->limitMenu.items[0][55], -1); // no IMS quantity without the firmware
  for (int i = 49; i <= 54; ++i)
    EXPECT_EQ(r->limitMenu.items[0][i], -1);
  // All twelve means unused: the mean entry is there with an empty submenu.
  EXPECT_GT(r->limitMenu.entry[4], 0);
  EXPECT_EQ(plain[4], 0);
  EXPECT_LE(allItems(), 159);

  r->p.hw.cu = qxm::core::versionMEAS_IMS;
  for (int n = 0; n < 12; ++n)
    r->p.mean.meanTypes[n] = static_cast<std::uint16_t>(256 + n);
  ASSERT_GT(climitInitMenu(*r), 0);
  const std::vector<int> full = itemsPerGroup();
  EXPECT_EQ(full[0], plain[0] + (meastypeIsValid(ostraMeasConfig(*r), 311) ? 1 : 0));
  EXPECT_GT(full[4], 0);
  EXPECT_LE(allItems(), 159);

  // Every mean code refused: no mean entry at all.
  for (auto &code : r->p.mean.meanTypes)
    code = 0x3F01;
  ASSERT_GT(climitInitMenu(*r), 0);
  EXPECT_EQ(r->limitMenu.entry[4], -1);
}

TEST_F(Limit, TheMenuIsStaleAfterAConnectionTypeChangeAndAMissingWordEndsTheBuild) {
  ASSERT_GT(climitInitMenu(*r), 0);
  EXPECT_EQ(climitMenuValid(*r), 1);
  r->p.meas.netzform = 0; // U12 was offered and is now refused
  EXPECT_EQ(climitMenuValid(*r), 0);

  hostWords().erase(675);
  EXPECT_EQ(climitInitMenu(*r), 0);
  EXPECT_GT(r->limitMenu.menuBar, 0); // the part built stays usable
  EXPECT_GT(r->limitMenu.entry[0], 0);
  EXPECT_EQ(r->limitMenu.entry[1], -1);
  hostWords().erase(124);
  EXPECT_EQ(climitInitMenu(*r), 0);
  EXPECT_EQ(r->limitMenu.noneItem, -1);
  climitDiscardMenu(*r);
  EXPECT_EQ(r->limitMenu.menuBar, -1);
  EXPECT_EQ(climitMenuValid(*r), 0);
}

class LimitTable : public Limit {
protected:
  int page = 0;
  void SetUp() override {
    Limit::SetUp();
    ASSERT_EQ(configDisplayPanel(*r), 0);
    page = r->panels[PNL_CLIMIT];
    ASSERT_GT(page, 0);
  }
  std::string text(int column, int row) {
    char t[64] = "";
    GetTableCellVal(page, CLIMIT_TABLE, MakePoint(column, row), t);
    return t;
  }
  float number(int column, int row) {
    float v = -1;
    GetTableCellVal(page, CLIMIT_TABLE, MakePoint(column, row), &v);
    return v;
  }
};

TEST_F(LimitTable, ChoosingAnItemSetsTheCodeAndCancellingKeepsIt) {
  r->p.mean.meanTypes[2] = kU12;
  ASSERT_GT(climitInitMenu(*r), 0);
  const int item = r->limitMenu.items[4][2];
  ASSERT_GT(item, 0);
  EXPECT_EQ(climitGetMeasTypeFromMenu(*r, item), 3584 + 2);
  EXPECT_EQ(climitGetMeasTypeFromMenu(*r, r->limitMenu.noneItem), 0);
  EXPECT_EQ(climitGetMeasTypeFromMenu(*r, 99999), 0);

  std::vector<std::string> steps;
  dependSetTrace([&](const char *s) { steps.push_back(s); });
  // The menu is built anew before it opens; a new bar numbers its items the same way.
  ui.script().choosePopupMenuItem(item);
  r->p.limits.onValue[5] = 1e9f;
  climitMenuMeasType(*r, 5);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(r->p.limits.quantity[5], 3584 + 2);
  float min = 0, max = 0;
  meastypeGetNennRange(ostraMeasConfig(*r), 3584 + 2, &min, &max, 1);
  EXPECT_EQ(r->p.limits.onValue[5], max); // clamped by the rule that follows
  EXPECT_EQ(steps.front(), "check climit");

  steps.clear();
  ui.script().dismissPopupMenu();
  climitMenuMeasType(*r, 5);
  EXPECT_EQ(r->p.limits.quantity[5], 3584 + 2);
  EXPECT_EQ(steps.front(), "check climit");

  // Without a menu nothing opens and no rule runs.
  steps.clear();
  climitDiscardMenu(*r);
  climitMenuMeasType(*r, 5);
  EXPECT_TRUE(steps.empty());
  dependSetTrace(nullptr);
}

TEST_F(LimitTable, ValuesShowWithTheQuantitysPrefixAndComeBackInBaseUnits) {
  // Unused limits: the name of code 0 and zero thresholds.
  EXPECT_EQ(text(1, 16), "---");
  EXPECT_EQ(number(2, 16), 0.0f);
  EXPECT_EQ(number(3, 16), 0.0f);

  r->p.meas.uPrim = 20000.0f;
  r->p.limits.quantity[1] = kU12;
  r->p.limits.onValue[1] = 22000.0f;
  climitCheckLimits(*r);
  ASSERT_EQ(r->p.limits.onValue[1], 22000.0f);
  climitSetConfigToPanel(*r);
  std::string name;
  meastypeGetMeasTypeName(r->p.mean.meanTypes, kU12, name);
  EXPECT_EQ(text(1, 2), name);
  EXPECT_NEAR(number(2, 2), 22.0f, 1e-5);
  EXPECT_EQ(text(4, 2), "kV");
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(number(2, 2)));
  EXPECT_STREQ(shown, "22.00");

  // 20 kV on a 400 V / 480 V input: U12 ends at 24 kV.
  SetTableCellVal(page, CLIMIT_TABLE, MakePoint(2, 2), 23.5);
  SetTableCellVal(page, CLIMIT_TABLE, MakePoint(3, 2), -4.0); // below the minimum
  ASSERT_EQ(ui.commit(page, CLIMIT_TABLE), 0);
  EXPECT_EQ(r->p.limits.onValue[1], 23500.0f);
  EXPECT_EQ(r->p.limits.offValue[1], 0.0f);
  EXPECT_EQ(number(3, 2), 0.0f); // the commit shows the repaired block
}

// Shown in MW and multiplied back, -500 W and 1000 W are one float step off (-500.00003 W):
// a take with nothing edited keeps every threshold as the record holds it, whatever prefix
// the page shows it with; an edited cell still comes back in base units.
TEST_F(LimitTable, AThresholdNobodyEditedComesBackAsTheRecordHoldsIt) {
  const struct {
    float uPrim, iPrim;
    const char *unit;
  } nets[] = {{400.0f, 5.0f, "kW"}, {20000.0f, 1000.0f, "MW"}, {400000.0f, 3000.0f, "GW"}};
  const float thresholds[][2] = {{-500.0f, 1000.0f}, {0.1f, -200.0f}, {1234.5678f, 7.3f}};
  for (const auto &net : nets) {
    r->p.meas.uPrim = net.uPrim;
    r->p.meas.iPrim = net.iPrim;
    for (int n = 0; n < 3; ++n) {
      r->p.limits.quantity[n] = kP;
      r->p.limits.onValue[n] = thresholds[n][0];
      r->p.limits.offValue[n] = thresholds[n][1];
    }
    climitSetConfigToPanel(*r);
    ASSERT_EQ(text(4, 1), net.unit);
    climitGetConfigFromPanel(*r, -1);
    for (int n = 0; n < 3; ++n) {
      EXPECT_EQ(r->p.limits.onValue[n], thresholds[n][0]) << net.unit << " limit " << n + 1;
      EXPECT_EQ(r->p.limits.offValue[n], thresholds[n][1]) << net.unit << " limit " << n + 1;
    }
  }
  SetTableCellVal(page, CLIMIT_TABLE, MakePoint(2, 1), -0.25);
  climitGetConfigFromPanel(*r, -1);
  EXPECT_EQ(r->p.limits.onValue[0], -2.5e8f); // -0.25 GW
  EXPECT_EQ(r->p.limits.offValue[0], 1000.0f);
}

TEST_F(LimitTable, LanguageSetsTheTitlesOnlyWithItsFirstWord) {
  char title[64] = "";
  GetTableColumnAttribute(page, CLIMIT_TABLE, 2, ATTR_LABEL_TEXT, title);
  EXPECT_STREQ(title, "Ein"); // set when the notebook was shown
  hostWords()[249] = "On";
  hostWords().erase(545);
  climitDiscardMenu(*r);
  climitUpdateLanguage(*r);
  GetTableColumnAttribute(page, CLIMIT_TABLE, 2, ATTR_LABEL_TEXT, title);
  EXPECT_STREQ(title, "Ein"); // without word 545 nothing changes
  EXPECT_EQ(r->limitMenu.menuBar, -1);
  hostWords()[545] = "Quantity";
  climitUpdateLanguage(*r);
  GetTableColumnAttribute(page, CLIMIT_TABLE, 1, ATTR_LABEL_TEXT, title);
  EXPECT_STREQ(title, "Quantity");
  GetTableColumnAttribute(page, CLIMIT_TABLE, 2, ATTR_LABEL_TEXT, title);
  EXPECT_STREQ(title, "On");
  EXPECT_GT(r->limitMenu.menuBar, 0);
}

TEST_F(Limit, ParameterTextsListOneOrAllValues) {
  r->p.limits.quantity[0] = kU12;
  r->p.limits.onValue[0] = 397.2525f;
  r->p.limits.offValue[3] = 1.5f;
  char volt[qxm::framework::kUnitTextSize] = "", none[qxm::framework::kUnitTextSize] = "";
  int unit = 0;
  climitGetScaledValueAndUnitCode(*r, kU12, 300.0f, &unit);
  qxm::framework::unitString(unit, volt);
  climitGetScaledValueAndUnitCode(*r, 0, 1.5f, &unit);
  qxm::framework::unitString(unit, none);
  // The unit text of the display unit after one blank (none for a quantity without one).
  const auto shown = [](const char *value, const char *unit) {
    std::string u = unit;
    u.erase(0, u.find_first_not_of(' ') == std::string::npos ? u.size() : u.find_first_not_of(' '));
    return std::string(value) + (u.empty() ? "" : " " + u);
  };
  char text[kParamTextCapacity];
  climitGetParamValue(*r, 2, -1, text);
  const std::string all = text;
  EXPECT_EQ(all.rfind(shown("397.2525", volt) + ", " + shown("0.0000", none) + ", ", 0), 0u) << all;
  std::size_t pieces = 1;
  for (std::size_t at = all.find(", "); at != std::string::npos; at = all.find(", ", at + 2))
    ++pieces;
  EXPECT_EQ(pieces, 16u);
  // Each value with the four places its table cell shows: neither fewer nor more, rounded as
  // the cell rounds, and no sign on a value the cell shows as zero.
  struct Case {
    int index, sub;
    float value;
    const char *printed;
  };
  const Case cases[] = {
      {2, 0, 397.2525f, "397.2525"}, // typed with four places: printed with them
      {3, 3, 1.5f, "1.5000"},           {3, 5, -0.004f, "-0.0040"},
      {2, 6, 0.0005f, "0.0005"},        {2, 7, 0.00004f, "0.0000"}, // the cell shows no first digit: none printed
      {3, 8, -0.00004f, "0.0000"},                                  // nor a sign
      {3, 9, 1234.56789f, "1234.5679"},                             // rounded as the cell rounds
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.printed);
    (c.index == 2 ? r->p.limits.onValue : r->p.limits.offValue)[c.sub] = c.value;
    climitGetParamValue(*r, c.index, c.sub, text);
    EXPECT_EQ(std::string(text), shown(c.printed, c.sub == 0 ? volt : none));
  }
  climitGetParamValue(*r, 2, 16, text);
  EXPECT_STREQ(text, "");
  climitGetParamValue(*r, 0, -1, text);
  EXPECT_STREQ(text, "");
  climitGetParamValue(*r, 1, 0, text);
  EXPECT_STREQ(text, "U12");
}

TEST_F(Limit, AReadTakesTheBlockOnlyOnSuccessAndChecksIt) {
  LimitPars block{};
  block.quantity[1] = kU12;
  block.onValue[1] = 300.0f;
  block.offValue[1] = 1e9f; // repaired on read
  device().set(2700, &block, sizeof block);
  r->p.limits.quantity[4] = kP;
  device().faultRegister = 2700;
  device().faultCode = QXM_ERR_MB_ILLEGAL_ADDRESS;
  EXPECT_LT(climitReadData(*r), 0);
  EXPECT_EQ(r->p.limits.quantity[4], kP);
  EXPECT_EQ(r->p.limits.quantity[1], 0);
  device().faultRegister = -1;
  device().takeLog();
  EXPECT_EQ(climitReadData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 2700 80"});
  EXPECT_EQ(r->p.limits.quantity[1], kU12);
  EXPECT_EQ(r->p.limits.quantity[4], 0);
  float min = 0, max = 0;
  range(kU12, &min, &max);
  EXPECT_EQ(r->p.limits.offValue[1], max);
  EXPECT_EQ(climitWriteData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 2700 80"});
  std::uint8_t buffer[sizeof(LimitPars)];
  climitSetParsToBuffer(*r, buffer);
  EXPECT_EQ(std::memcmp(buffer, &r->p.limits, sizeof buffer), 0);
  climitSetParsToBuffer(*r, nullptr);
  climitGetParsFromBuffer(*r, nullptr);
}

} // namespace
} // namespace ostratest
