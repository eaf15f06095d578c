// The limits of a Kiv device: the rule, the register and buffer traffic, the table of CLIMIT
// (shown and entered values, texts), the quantity menu with a scripted popup, and the panel as
// built.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/canin.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

// A record on network form 4 with 400 V and 5 A ranges, frequency range 0, slot 1 an analog
// input; no notebook.
struct Record {
  kv::DeviceConfig r;
  Record() {
    kv::configSetDefaultPars(&r, nullptr);
    for (int s = 0; s < 4; ++s)
      r.p.ident.moduleType[s] = 0;
    r.p.ident.moduleType[0] = 2;
    r.p.ident.deviceOptions = 0x00F3;
    kv::configSetModulesDefaultPars(&r, nullptr, 0xF);
    r.p.meas.netForm = 4;
    r.p.meas.vtPrimary = r.p.meas.vtSecondary = r.p.meas.uRange = 400.0f;
    r.p.meas.ctPrimary = r.p.meas.ctSecondary = r.p.meas.iRange = 5.0f;
  }
  void set(int n, int type, int offset, int on, int off) {
    kv::KivLimitBlock &l = r.p.limits;
    l.type[n] = static_cast<std::uint16_t>(type);
    l.offset[n] = static_cast<std::uint16_t>(offset);
    l.on[n] = static_cast<std::int16_t>(on);
    l.off[n] = static_cast<std::int16_t>(off);
  }
  void frequencyRange(int code) {
    r.p.ident.deviceOptions = static_cast<std::uint16_t>((r.p.ident.deviceOptions & ~0x0E00) | (code << 9));
  }
};

TEST(LimitRule, EachLimitIsHeldToItsQuantitysBounds) {
  const struct {
    const char *what;
    int range; // frequency range code; 7 with a zero frequency word: no nominal frequency
    int type, offset, on, off;
    int wantType, wantOffset, wantOn, wantOff;
  } cases[] = {
      {"voltage", 0, 1, 8, 20000, -100, 1, 8, 16384, 0},
      {"active power keeps negative values", 0, 1, 34, -20000, -16384, 1, 34, -16384, -16384},
      {"frequency, range 0", 0, 1, 58, 21300, -5, 1, 58, 21299, 0},
      {"frequency, range 1", 1, 1, 58, 32767, 0, 1, 58, 22937, 0},
      {"frequency, range 2", 2, 1, 58, 32767, 0, 1, 58, 30583, 0},
      {"frequency, range 3", 3, 1, 58, 32767, 0, 1, 58, 17989, 0},
      {"frequency, range 4", 4, 1, 58, 32767, 0, 1, 58, 18022, 0},
      {"frequency, range 6", 6, 1, 58, 32767, 0, 1, 58, 18022, 0},
      {"frequency without a nominal frequency", 7, 1, 58, 30000, -3, 1, 58, 16384, 0},
      {"THD", 0, 2, 1, -1, 20000, 2, 1, 0, 16384},
      {"analog input of slot 1", 0, 16, 2, -20000, 20000, 16, 2, -16384, 16384},
      {"analog input of a slot without the module", 0, 16, 6, -20000, 100, 0, 0, -16384, 100},
      {"a quantity the form lacks", 0, 1, 0, 30000, -30000, 0, 0, 16384, -16384},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Record d;
    d.frequencyRange(c.range);
    if (c.range == 7)
      d.r.p.meas.frequency = 0;
    d.set(5, c.type, c.offset, c.on, c.off);
    EXPECT_EQ(kv::climitCheckLimits(&d.r), 64);
    const kv::KivLimitBlock &l = d.r.p.limits;
    EXPECT_EQ((std::vector<int>{l.type[5], l.offset[5], l.on[5], l.off[5]}),
              (std::vector<int>{c.wantType, c.wantOffset, c.wantOn, c.wantOff}));
  }
}

TEST(LimitRule, ValidityNamesOnlyLimitsInUseAndNothingBeyond63) {
  Record d;
  EXPECT_EQ(kv::climitValid(&d.r, -1), 0); // a new device: no limit in use
  d.set(63, 1, 8, 0, 0);
  d.set(2, 1, 0, 0, 0); // U: not on form 4
  EXPECT_EQ(kv::climitValid(&d.r, 63), 1);
  EXPECT_EQ(kv::climitValid(&d.r, 2), 0);
  EXPECT_EQ(kv::climitValid(&d.r, 0), 0);
  EXPECT_EQ(kv::climitValid(&d.r, -1), 1);
  // Indices above 63 name no limit (the record's memory after the block is not read).
  for (int n : {64, 65, 1000})
    EXPECT_EQ(kv::climitValid(&d.r, n), 0) << n;
  // A null block changes nothing either way.
  const kv::KivLimitBlock before = d.r.p.limits;
  kv::climitGetParsFromBuffer(&d.r, nullptr);
  kv::climitSetParsToBuffer(&d.r, nullptr);
  EXPECT_EQ(std::memcmp(&before, &d.r.p.limits, sizeof before), 0);
}

TEST(LimitValues, ShownAndEnteredValuesGoThroughTheNominalValue) {
  Record d;
  kv::DeviceConfig *r = &d.r;
  int unit = 0;
  EXPECT_FLOAT_EQ(kv::climitValueAndUnitCode(r, 1, 8, 8192, &unit), 200.0f); // U12, 400 V
  const struct {
    const char *what;
    int type, offset;
    float entered;
    int stored;
  } cases[] = {
      {"400 V is 100 %", 1, 8, 400.0f, 16384},
      {"half away from zero", 1, 8, -0.0123f, -1},
      {"0.01 V is less than half a step", 1, 8, 0.01f, 0},
      {"beyond the 16-bit range", 1, 8, 1e6f, 32767},
      {"far below it", 1, 8, -1e6f, -32768},
      {"not a number: the threshold the record holds", 1, 8, std::numeric_limits<float>::quiet_NaN(), 1234},
      {"no nominal value (not in use)", 0, 0, 300.0f, 0},
      {"analog input of a slot without the module", 16, 6, 5.0f, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(kv::climitThresholdOf(r, c.type, c.offset, c.entered, 1234), c.stored) << c.what;
}

TEST(LimitValues, TheTextsJoinEntriesAndStopBetweenThemAtTheHostsBuffer) {
  Record d;
  d.set(3, 1, 8, 8192, 4096);
  std::vector<char> text(kv::kKivParamTextBytes, 'x');
  kv::climitGetParamValue(&d.r, 3, 3, text.data());
  const std::string one = text.data();
  EXPECT_EQ(one.substr(0, 9), " 200.00  ");
  EXPECT_EQ(one.find(", "), std::string::npos);
  kv::climitGetParamValue(&d.r, 3, -1, text.data());
  const std::string all = text.data();
  EXPECT_EQ(all.rfind("   0.00", 0), 0u);
  std::size_t separators = 0;
  for (std::size_t at = all.find(", "); at != std::string::npos; at = all.find(", ", at + 1))
    ++separators;
  EXPECT_EQ(separators, 63u);
  for (int entry : {0, 2, 5}) {
    kv::climitGetParamValue(&d.r, entry, -1, text.data());
    EXPECT_STREQ(text.data(), "") << entry;
  }
  kv::climitGetParamValue(&d.r, 3, 64, text.data());
  EXPECT_STREQ(text.data(), "");
  // Half-way values as the table's cells show them: away from zero (3.125 shows 3.13, where
  // "%.2f" gives 3.12).
  d.set(3, 1, 8, 128, -128);
  kv::climitGetParamValue(&d.r, 3, 3, text.data());
  EXPECT_EQ(std::string(text.data()).substr(0, 9), "   3.13  ");
  kv::climitGetParamValue(&d.r, 4, 3, text.data());
  EXPECT_EQ(std::string(text.data()).substr(0, 9), "  -3.13  ");
  d.set(3, 1, 8, 8192, 4096);
  // An analog input scaled up to 3e38 gives entries of some 45 characters: the 64 of them
  // would not fit the host's buffer, so the text ends after the last whole entry.
  kv::KivAnInChannel c = kv::caninChannel(&d.r, 0, 0);
  c.x[0] = 0;
  c.x[1] = 16384;
  c.y[0] = 0.0f;
  c.y[1] = 3e38f;
  kv::caninStoreChannel(&d.r, 0, 0, c);
  for (int n = 0; n < 64; ++n)
    d.set(n, 16, 0, 16384, 0);
  std::vector<char> big(kv::kKivParamTextBytes + 64, 'x');
  kv::climitGetParamValue(&d.r, 3, -1, big.data());
  const std::string cut = big.data();
  ASSERT_GT(cut.size(), 2000u);
  EXPECT_LT(cut.size(), kv::kKivParamTextBytes);
  EXPECT_EQ(big[kv::kKivParamTextBytes], 'x');
  EXPECT_NE(cut.substr(cut.size() - 2), ", ");
  std::string entry(big.data(), cut.find(", "));
  EXPECT_EQ((cut.size() + 2) % (entry.size() + 2), 0u); // whole entries only
}

TEST_F(Core, LimitBlockReadChecksAndAFailedReadKeepsTheRecord) {
  kv::DeviceConfig &r = addDevice(5);
  r.p.meas.netForm = 4;
  device().reg(2700 + 5) = 1; // limit 5: U, which form 4 lacks
  device().reg(2828 + 5) = 30000;
  device().reg(2700 + 7) = 1; // limit 7: U12 at 50 %
  device().reg(2764 + 7) = 8;
  device().reg(2828 + 7) = 8192;
  device().takeLog();
  EXPECT_GE(kv::climitReadData(&r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"R 2700 256"});
  const kv::KivLimitBlock &l = r.p.limits;
  EXPECT_EQ((std::vector<int>{l.type[5], l.offset[5], l.on[5]}), (std::vector<int>{0, 0, 16384}));
  EXPECT_EQ((std::vector<int>{l.type[7], l.offset[7], l.on[7]}), (std::vector<int>{1, 8, 8192}));
  // A failed read leaves the record as it was.
  device().reg(2828 + 7) = 1;
  device().faultRegister = 2900;
  const kv::KivLimitBlock before = r.p.limits;
  EXPECT_LT(kv::climitReadData(&r), 0);
  EXPECT_EQ(std::memcmp(&before, &r.p.limits, sizeof before), 0);
  // The write sends the record as it stands, unchecked.
  device().faultRegister = -1;
  r.p.limits.on[9] = 32000;
  device().takeLog();
  EXPECT_GE(kv::climitWriteData(&r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"W 2700 256"});
  EXPECT_EQ(static_cast<std::int16_t>(device().reg(2828 + 9)), 32000);
  EXPECT_EQ(r.p.limits.on[9], 32000);
}

// The page in its notebook.
class LimitPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    hostWords()[124] = "---";
    hostWords()[545] = "Messgr\xF6sse";
    hostWords()[632] = "Eingang";
    hostWords()[357] = "Mittelwert";
    hostWords()[199] = "Spannung";
    hostWords()[200] = "Strom";
    r = &addDevice(5);
    r->p.meas.netForm = 4;
    r->p.meas.vtPrimary = r->p.meas.vtSecondary = r->p.meas.uRange = 400.0f;
    r->p.meas.ctPrimary = r->p.meas.ctSecondary = r->p.meas.iRange = 5.0f;
    page = r->notebook.climit;
    ASSERT_GT(page, 0);
  }
  std::string cellText(int column, int row) {
    std::string s;
    GetTableCellVal(page, CLIMIT_TABLE, MakePoint(column, row), &s);
    return s;
  }
  double cellValue(int column, int row) {
    float v = 0;
    GetTableCellVal(page, CLIMIT_TABLE, MakePoint(column, row), &v);
    return v;
  }
  void enter(int column, int row, double value) {
    SetTableCellVal(page, CLIMIT_TABLE, MakePoint(column, row), value);
    kv::cmCLIMIT(page, CLIMIT_TABLE, EVENT_COMMIT, nullptr, 0, 0);
  }
  // The popup for limit row - 1 with the scripted choice (0: dismissed).
  void choose(int row, int item) {
    r->page.limitRow = row - 1;
    if (item > 0)
      ui.script().choosePopupMenuItem(item);
    else
      ui.script().dismissPopupMenu();
    kv::climitMenuMeasType(r);
  }
  const kv::KivLimitMenu &menu() { return r->page.limitMenu; }
  static int items(const int *ids, int n) {
    int k = 0;
    for (int i = 0; i < n; ++i)
      k += ids[i] > 0;
    return k;
  }
};

TEST_F(LimitPage, TheTableShowsPrefixedValuesAndTakesEntriesThroughTheRule) {
  r->p.limits.type[0] = 1;
  r->p.limits.offset[0] = 8; // U12
  r->p.limits.on[0] = 8192;
  r->p.limits.type[1] = 1;
  r->p.limits.offset[1] = 18; // I1
  kv::climitSetConfigToPanel(r);
  EXPECT_DOUBLE_EQ(cellValue(2, 1), 200.0);
  EXPECT_EQ(cellText(4, 1), " V");  // no prefix: its blank before the symbol
  EXPECT_EQ(cellText(1, 3), "---"); // not in use: word 124 and 0
  EXPECT_DOUBLE_EQ(cellValue(2, 3), 0.0);
  EXPECT_DOUBLE_EQ(cellValue(3, 3), 0.0);
  // 440 V is 18022, held to 100 %: the table shows 400 again. A current is never negative.
  enter(2, 1, 440.0);
  EXPECT_EQ(r->p.limits.on[0], 16384);
  EXPECT_DOUBLE_EQ(cellValue(2, 1), 400.0);
  enter(3, 2, -5.0);
  EXPECT_EQ(r->p.limits.off[1], 0);
  // A cell that holds no number keeps the threshold, and shows it again.
  enter(2, 1, std::nan(""));
  EXPECT_EQ(r->p.limits.on[0], 16384);
  EXPECT_DOUBLE_EQ(cellValue(2, 1), 400.0);
  // The quantity column is never read back.
  SetTableCellVal(page, CLIMIT_TABLE, MakePoint(1, 1), "U1N");
  enter(2, 1, 100.0);
  EXPECT_EQ((std::vector<int>{r->p.limits.type[0], r->p.limits.offset[0], r->p.limits.on[0]}),
            (std::vector<int>{1, 8, 4096}));
}

// Rows of the same quantity share its name and unit; each row still shows its own, pass after
// pass, whatever the rows before it showed.
TEST_F(LimitPage, EveryRowShowsItsOwnQuantityAndUnitWhenRowsShareThem) {
  const auto fill = [&](int first) {
    for (int i = 0; i < kv::kLimits; ++i) {
      const int k = (i + first) % 3; // U12, I1, not in use
      r->p.limits.type[i] = static_cast<std::uint16_t>(k == 2 ? 0 : 1);
      r->p.limits.offset[i] = static_cast<std::uint16_t>(k == 0 ? 8 : k == 1 ? 18 : 0);
    }
    kv::climitSetConfigToPanel(r);
  };
  fill(0);
  const std::string u12 = cellText(1, 1), i1 = cellText(1, 2);
  ASSERT_NE(u12, i1);
  ASSERT_EQ(cellText(1, 3), "---");
  for (int first : {0, 1, 2}) {
    fill(first);
    for (int row = 1; row <= kv::kLimits; ++row) {
      const int k = (row - 1 + first) % 3;
      EXPECT_EQ(cellText(1, row), k == 0 ? u12 : k == 1 ? i1 : "---") << first << " " << row;
      if (k < 2) {
        EXPECT_EQ(cellText(4, row), k == 0 ? " V" : " A") << first << " " << row;
      }
    }
  }
}

TEST_F(LimitPage, TheLanguageRenamesTheColumnsAndRebuildsTheMenuOnlyWithItsWords) {
  const auto title = [&](int column) {
    std::string t;
    GetTableColumnAttribute(page, CLIMIT_TABLE, column, ATTR_LABEL_TEXT, &t);
    return t;
  };
  hostWords()[249] = "ON value";
  hostWords()[250] = "OFF value";
  hostWords()[635] = "Unit";
  hostWords()[545] = "Measured quantity";
  const int bar = menu().bar;
  kv::climitUpdateLanguage(r);
  EXPECT_EQ((Strings{title(1), title(2), title(3), title(4)}),
            (Strings{"Measured quantity", "ON value", "OFF value", "Unit"}));
  EXPECT_NE(menu().bar, bar);
  std::string entry;
  GetMenuBarAttribute(menu().bar, menu().groupItem[0], ATTR_ITEM_NAME, &entry);
  EXPECT_EQ(entry, "Measured quantity");
  // Without word 545 nothing changes: titles, menu and table stay.
  hostWords().erase(545);
  hostWords()[249] = "x";
  const int rebuilt = menu().bar;
  kv::climitUpdateLanguage(r);
  EXPECT_EQ(title(2), "ON value");
  EXPECT_EQ(menu().bar, rebuilt);
}

TEST_F(LimitPage, HelpOnTheTableIsTopic1569AndEndsTheEvent) {
  static int asked = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  EXPECT_EQ(kv::climitHelp(EVENT_RIGHT_CLICK, 0, 0, CLIMIT_TABLE + 1), 0);
  // A right click asks for the page's topic and commits nothing: the table stays unread.
  r->p.limits.on[0] = 5;
  kv::cmCLIMIT(page, CLIMIT_TABLE, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  ui.pass();
  EXPECT_EQ(asked, 1569);
  EXPECT_EQ(r->p.limits.on[0], 5);
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

TEST_F(LimitPage, TheMenuOffersWhatTheNetworkFormMeasures) {
  const struct {
    int form;
    std::vector<int> basic; // positions p of (1, 2p) in the menu
    std::vector<int> distortion;
  } cases[] = {
      {0, {0, 8, 13, 17, 21, 25, 29, 30, 34, 38}, {1, 4}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.form);
    r->p.meas.netForm = static_cast<std::uint8_t>(c.form);
    kv::climitInitMenu(r);
    std::vector<int> basic, distortion;
    for (int p = 0; p < 44; ++p)
      if (menu().measItem[p] > 0)
        basic.push_back(p);
    for (int p = 44; p < 51; ++p)
      if (menu().measItem[p] > 0)
        distortion.push_back(p - 44);
    EXPECT_EQ(basic, c.basic);
    EXPECT_EQ(distortion, c.distortion);
  }
  // Form 4: no U, I or IB; the 41 others and all 7 unbalance and THD items. No module, no
  // analog inputs; no mean entry, no mean group.
  r->p.meas.netForm = 4;
  for (std::uint8_t &m : r->p.ident.moduleType)
    m = 0;
  r->p.mean.group[1] = kv::KivMeanGroup{};
  kv::climitInitMenu(r);
  EXPECT_EQ(menu().groupItem[1], 0);
  EXPECT_EQ(items(menu().analogItem, 8), 0);
  EXPECT_EQ(items(menu().measItem, 44), 41);
  EXPECT_EQ(items(menu().measItem + 44, 7), 7);
  for (int p : {0, 8, 13})
    EXPECT_EQ(menu().measItem[p], 0) << p;
  std::string name;
  GetMenuBarAttribute(menu().bar, menu().measItem[46], ATTR_CONSTANT_NAME, &name);
  EXPECT_EQ(name, "THDU2");
  // The mean groups appear only with a valid quantity; the analog inputs only with a module.
  EXPECT_EQ(menu().groupItem[3], 0);
  EXPECT_EQ(items(menu().mean2Item, 24), 0);
  EXPECT_GT(menu().groupItem[0], 0);
  // Any unbalance or THD item makes the menu stale; a discarded one is stale and runs nothing.
  EXPECT_EQ(kv::climitMenuValid(r), 0);
  kv::climitDiscardMenu(r);
  EXPECT_EQ(menu().bar, -1);
  EXPECT_EQ(kv::climitMenuValid(r), 0);
  r->page.limitRow = 0;
  kv::climitMenuMeasType(r); // no popup: the script is empty
  EXPECT_EQ(r->p.limits.type[0], 0);
}

TEST_F(LimitPage, AChoiceSetsTheLimitsQuantityAndADismissalKeepsIt) {
  // Slot 3 an analog input (for A32), mean group 2 entry 12 a phase voltage (for AT2C).
  r->p.ident.moduleType[2] = 2;
  r->p.ident.moduleType[3] = 0;
  r->p.mean.group[1].type[11] = 1;
  r->p.mean.group[1].offset[11] = 2;
  kv::climitInitMenu(r);
  ASSERT_GT(menu().groupItem[1], 0);
  ASSERT_GT(menu().groupItem[3], 0);
  EXPECT_GT(menu().analogItem[4], 0); // slot 3's two channels
  EXPECT_GT(menu().analogItem[5], 0);
  EXPECT_EQ(menu().analogItem[6], 0); // slot 4 holds none
  const struct {
    const char *name;
    int item, type, offset;
  } cases[] = {
      {"P1", menu().measItem[18], 1, 36},    {"THDU2", menu().measItem[46], 2, 2},
      {"A32", menu().analogItem[5], 16, 10}, {"AT2C", menu().mean2Item[23], 14, 46},
      {"N", menu().noneItem, 0, 0},
  };
  r->p.limits.on[4] = 1234;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.item, 0);
    std::string constant;
    GetMenuBarAttribute(menu().bar, c.item, ATTR_CONSTANT_NAME, &constant);
    EXPECT_EQ(constant, c.name);
    r->p.limits.type[4] = 1;
    r->p.limits.offset[4] = 8;
    choose(5, c.item);
    EXPECT_EQ((std::vector<int>{r->p.limits.type[4], r->p.limits.offset[4]}), (std::vector<int>{c.type, c.offset}));
    EXPECT_EQ(r->p.limits.on[4], 1234); // the thresholds wait for the next check
  }
  choose(5, 0);
  EXPECT_EQ((std::vector<int>{r->p.limits.type[4], r->p.limits.offset[4]}), (std::vector<int>{0, 0}));
  r->p.limits.type[4] = 1;
  r->p.limits.offset[4] = 8;
  choose(5, 0);
  EXPECT_EQ((std::vector<int>{r->p.limits.type[4], r->p.limits.offset[4]}), (std::vector<int>{1, 8}));
}

// ---- the panel ----

class LimitPanel : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(LimitPanel, TheDescriptionIsSoundAndTheTableComesOutAsDesigned) {
  using namespace qxm::builder;
  EXPECT_EQ(validate(kv::climitPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(controlId(kv::climitPanel(), "TABLE"), kv::CLIMIT_ID_TABLE);
  EXPECT_EQ(controlId(kv::climitPanel(), "DECORATION"), kv::CLIMIT_ID_DECORATION);
  ui.setResolutionAdjustment(0);
  RecordingFacade rec;
  const int p = buildPanel(kv::climitPanel(), NewPanel(0, "Host", 0, 0, 800, 1000), kv::panelCallbacks(), rec);
  ASSERT_GT(p, 0);
  EXPECT_EQ(CLIMIT_TABLE, kv::CLIMIT_ID_TABLE);
  EXPECT_EQ(CLIMIT_DECORATION, kv::CLIMIT_ID_DECORATION);
  EXPECT_EQ(rec.calls("getUserBitmapFromText").size(), 256u);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Grenzwerte");
  const char *const titles[] = {"Messgr\xF6sse", "Einschaltgrenze", "Ausschaltgrenze", "Einheit"};
  for (int column = 1; column <= 4; ++column) {
    std::string t;
    GetTableColumnAttribute(p, CLIMIT_TABLE, column, ATTR_LABEL_TEXT, &t);
    EXPECT_EQ(t, titles[column - 1]);
  }
  Point active{0, 0};
  GetActiveTableCell(p, CLIMIT_TABLE, &active);
  EXPECT_EQ((std::vector<int>{active.x, active.y}), (std::vector<int>{3, 1}));
  // Default texts stand only in rows 1-3 (values) and 1-11 (unit); the quantity cells of rows
  // 1-19 have their switch off.
  const auto dflt = [&](int column, int row) {
    std::string s;
    GetTableCellAttribute(p, CLIMIT_TABLE, MakePoint(column, row), ATTR_DFLT_STRING_CELL_VALUE, &s);
    return s;
  };
  const auto sw = [&](int row) {
    int v = -1;
    GetTableCellAttribute(p, CLIMIT_TABLE, MakePoint(1, row), ATTR_TABLE_1597, &v);
    return v;
  };
  EXPECT_EQ((Strings{dflt(2, 3), dflt(2, 4), dflt(3, 1), dflt(3, 4), dflt(4, 11), dflt(4, 12), dflt(1, 1)}),
            (Strings{"250", "", "230", "", "V", "", ""}));
  EXPECT_EQ((std::vector<int>{sw(1), sw(19), sw(20), sw(64)}), (std::vector<int>{0, 0, 1, 1}));
  int type = -1;
  GetTableCellAttribute(p, CLIMIT_TABLE, MakePoint(2, 64), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_NUMERIC);
}

TEST_F(LimitPanel, PicturesMissingOrFailingLeaveNoBitmapBehind) {
  using namespace qxm::builder;
  ui.setResolutionAdjustment(0);
  // No bitmap for one cell: it keeps its type, the build goes on.
  RecordingFacade none;
  int made = 0;
  none.failIf = [&](const std::string &call) { return call.rfind("getUserBitmapFromText", 0) == 0 && ++made == 6; };
  none.failCode = 0;
  const int p = buildPanel(kv::climitPanel(), 0, kv::panelCallbacks(), none);
  ASSERT_GT(p, 0); // parent 0: a top-level panel
  EXPECT_EQ(none.liveBitmaps(), 0);
  int type = -1;
  GetTableCellAttribute(p, CLIMIT_TABLE, MakePoint(2, 2), ATTR_CELL_TYPE, &type);
  EXPECT_EQ(type, VAL_CELL_NUMERIC);
  // A failure while a picture is held: its code comes back, the picture discarded once.
  RecordingFacade clean;
  ASSERT_GT(buildPanel(kv::climitPanel(), 0, kv::panelCallbacks(), clean), 0);
  int at = -1, values = 0;
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i)
    if (clean.log[i].rfind("setTableCellVal", 0) == 0 && ++values == 100)
      at = static_cast<int>(i);
  ASSERT_GT(at, 0);
  RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(buildPanel(kv::climitPanel(), 0, kv::panelCallbacks(), rec), -12);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(rec.calls("discardBitmap").size(), 100u);
}

} // namespace
} // namespace kivtest
