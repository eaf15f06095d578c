// The register maps: the check and the register value, the 16-bit rows and the float list on
// their pages, the quantity menu, transfers, parameter texts and the two panels.
#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/framework/unit.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/pages/cregister.h>
#include <qxm/ostra/core/config.h>
#include <qxm/ostra/core/depend.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cregister.h>
#include <qxm/ostra/panels/vanalog.h>
#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using namespace qxm::measurement;

// Quantity codes as the record stores them. The menu tests find these three in group 0 at the
// index given by the low byte: 0x0104 is items[0][4] and 0x0109 is items[0][9]. 0x0100 serves as a
// code that is not valid here, and 0 stands for no quantity.
constexpr int kU1N = 0x0101, kU12 = 0x0104, kI1 = 0x0109;

// Gives each test one device record. Tests write quantities and factors straight into r->p, push
// them to the pages with the SetConfigToPanel calls, then act through ui.commit and compare the
// record with what the controls show. Tests that read a page through this fixture's handles call
// open() first; checks, transfers and parameter texts work on the record without it.
class Register : public Core {
protected:
  DeviceConfig *r = nullptr;
  // Both handles stay 0 until open() has run, so shownRegister() and the page lookups depend on
  // it.
  int page = 0, floats = 0;
  void SetUp() override {
    Core::SetUp();
    // The host's word list, filled before the device is added. Word 124 is the "---" that the
    // tests expect for a row or menu entry without quantity. In "Messgr\xF6sse" the hex escape
    // ends at the 's', which is no hex digit.
    for (const auto &[word, text] : std::vector<std::pair<int, const char *>>{{124, "---"},
                                                                              {545, "Messgr\xF6sse"},
                                                                              {675, "Netzanalyse"},
                                                                              {1110, "Grundschwingung"},
                                                                              {843, "Leistungsmittelwerte"},
                                                                              {358, "Mittelwerte"},
                                                                              {556, "Nennwert"},
                                                                              {846, "Registerwert"},
                                                                              {845, "Faktor"}})
      hostWords()[word] = text;
    // The value is 0x10005, the address TransfersAndTheProfibusMaster later passes to
    // deviceGetParsData.
    r = &addDevice((1 << 16) | 5);
  }
  void open() {
    ASSERT_EQ(configDisplayPanel(*r), 0);
    page = r->panels[PNL_C16BIT];
    floats = r->panels[PNL_CFLOAT];
    ASSERT_GT(page, 0);
    ASSERT_GT(floats, 0);
  }
  // Cast to float so that the expected quotients are computed in the precision of the record's
  // factors; the tests compare them with EXPECT_EQ, without a tolerance. It reads the
  // configuration at each call, so after a new ratio it gives the new nominal value.
  float nominal(int code) { return static_cast<float>(meastypeGetNennVal(ostraMeasConfig(*r), code, 0)); }
  // The register control holds a short, and GetCtrlVal writes through the pointer in the control's
  // own type, so v has to be a short as well.
  int shownRegister(int row) {
    short v = 0;
    GetCtrlVal(page, *c16bitRow(row).reg, &v);
    return v;
  }
  std::string text(int panel, int control) {
    char t[256] = "";
    GetCtrlVal(panel, control, t);
    return t;
  }
};

TEST_F(Register, RegisterValueRoundsHalfAwayAndSaturates) {
  // Halves go away from zero (12.5 to 13, -12.5 to -13), and values out of range stop at the
  // limits. Plain 16-bit wrapping would turn 46000 into 46000 - 65536 = -19536.
  const struct {
    float p;
    int value;
  } cases[] = {{23000.0f, 23000}, {12.5f, 13},         {-12.5f, -13},     {12.49f, 12},
               {46000.0f, 32767}, {-46000.0f, -32768}, {32767.4f, 32767}, {std::nanf(""), 0}};
  for (const auto &c : cases)
    EXPECT_EQ(c16bitRegisterValue(c.p), c.value) << c.p;
}

TEST_F(Register, TheCheckCutsFactorsBackToTheSixteenBitRange) {
  const float n = nominal(kU1N);
  // Ensures the "above" and "below" cases really leave the range: 200 x 200 is already 40000. The
  // "inside" case also needs a nominal value of at most 327.67, so that 100 times it still fits.
  ASSERT_GT(n, 200.0f);
  // A cut factor is the limit divided by the nominal value. With a nominal value of 230, for
  // example, 200 would give 46000 and is cut to 32767 / 230, about 142.47.
  const struct {
    const char *what;
    int code;
    float factor, expected;
  } cases[] = {
      {"inside", kU1N, 100.0f, 100.0f},
      {"above", kU1N, 200.0f, 32767.0f / n},
      {"below", kU1N, -200.0f, -32768.0f / n},
      {"no quantity: never cut", 0, 1e6f, 1e6f},
      {"not a number falls back to 0", kU1N, std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {"an invalid quantity goes, its factor stays", 0x0100, 1e6f, 1e6f},
  };
  for (const auto &c : cases) {
    // Quantity and factor are both set again in each pass, because the check changes the record in
    // place.
    r->p.map16.quantity[3] = static_cast<std::uint16_t>(c.code);
    r->p.map16.factor[3] = c.factor;
    cregisterCheckLimits(*r);
    EXPECT_EQ(r->p.map16.factor[3], c.expected) << c.what;
  }
  // Reads what the last case left behind, so the invalid quantity has to stay the last entry of
  // the table.
  EXPECT_EQ(r->p.map16.quantity[3], 0); // U is no quantity of this connection type
  // Row 59 is the last of the 60 float rows, so this also shows that the check reaches the end of
  // the list.
  r->p.mapFloat.quantity[59] = 0x0100;
  r->p.mapFloat.quantity[58] = kI1;
  cregisterCheckLimits(*r);
  EXPECT_EQ(r->p.mapFloat.quantity[59], 0);
  EXPECT_EQ(r->p.mapFloat.quantity[58], kI1);
}

TEST_F(Register, RowsShowNameNominalValueUnitAndRegisterValue) {
  open();
  r->p.map16.quantity[0] = kU1N;
  r->p.map16.factor[0] = 10.0f;
  r->p.map16.quantity[1] = 0x0100; // not valid here (before a check)
  c16bitSetConfigToPanel(*r);
  char expected[32];
  int unit = 0;
  // The call also stores the unit index in unit, which the unit comparison below needs. The width
  // of 7 pads short numbers, which is why a zero appears as "  0.000".
  std::snprintf(expected, sizeof expected, "%7.3f",
                static_cast<double>(cmeasSetScaledVal(*r, nominal(kU1N), kU1N, &unit)));
  EXPECT_EQ(text(page, *c16bitRow(0).refVal), expected);
  EXPECT_EQ(text(page, *c16bitRow(0).unit), qxm::framework::unitText(unit));
  EXPECT_EQ(shownRegister(0), c16bitRegisterValue(10.0f * nominal(kU1N)));
  // An invalid code leaves name and nominal value blank, whereas code 0 shows "---" and a zero.
  EXPECT_EQ(text(page, *c16bitRow(1).strMeas), "");
  EXPECT_EQ(text(page, *c16bitRow(1).refVal), "");
  EXPECT_EQ(text(page, *c16bitRow(2).strMeas), "---");
  EXPECT_EQ(text(page, *c16bitRow(2).refVal), "  0.000");
  EXPECT_EQ(text(page, *c16bitRow(0).txt), "41800");
  EXPECT_EQ(text(page, *c16bitRow(19).txt), "41819");

  // A typed register value gives the factor; on a row without quantity the factor 1.0.
  SetCtrlVal(page, *c16bitRow(0).reg, static_cast<short>(1000));
  // Without a quantity there is no nominal value to divide by, so the typed 77 is dropped and the
  // register shows 0 again.
  SetCtrlVal(page, *c16bitRow(2).reg, static_cast<short>(77));
  ui.commit(page, *c16bitRow(0).reg);
  EXPECT_EQ(r->p.map16.factor[0], 1000.0f / nominal(kU1N));
  EXPECT_EQ(shownRegister(0), 1000);
  ui.commit(page, *c16bitRow(2).reg);
  EXPECT_EQ(r->p.map16.factor[2], 1.0f);
  EXPECT_EQ(shownRegister(2), 0);
}

TEST_F(Register, AQuantityWithALargerNominalValueShowsTheCutValueAtOnce) {
  open();
  r->p.map16.quantity[0] = kU1N;
  r->p.map16.factor[0] = 100.0f;
  c16bitSetConfigToPanel(*r);
  // The case needs a product beyond 32767. With a nominal value of 400, for example, 100 x 400 =
  // 40000, which would wrap to -25536 in a short.
  ASSERT_GT(100.0f * nominal(kU12), 32767.0f);
  // Builds the menu beforehand to learn the item id, since the scripted answer names an entry by
  // its id.
  ASSERT_GE(cregisterInitMenu(*r, kU1N), 0);
  const int item = r->registerMenu.items[0][4]; // U12
  ASSERT_GT(item, 0);
  // The answer is queued before the commit because the popup runs inside it. The empty script
  // afterwards proves that the menu was asked for.
  ui.script().choosePopupMenuItem(item);
  ui.commit(page, *c16bitRow(0).meas);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(r->p.map16.quantity[0], kU12);
  EXPECT_EQ(shownRegister(0), 32767); // not wrapped to a negative value
  EXPECT_EQ(r->p.map16.factor[0], 32767.0f / nominal(kU12));

  // A cancelled menu keeps the code; the none entry sets 0.
  ui.script().dismissPopupMenu();
  ui.commit(page, *c16bitRow(0).meas);
  EXPECT_EQ(r->p.map16.quantity[0], kU12);
  ui.script().choosePopupMenuItem(r->registerMenu.noneItem);
  ui.commit(page, *c16bitRow(0).meas);
  EXPECT_EQ(r->p.map16.quantity[0], 0);
}

// Factors beyond the register's range at the nominal value (as a device holds them whose
// transformer ratio changed on its own keys): a take and a load leave them, an edit of another
// row leaves them too, and a new transformer ratio, whose dependents they are, cuts them.
TEST_F(Register, OnlyAnEditCutsAFactorBackToTheRegistersRange) {
  open();
  r->p.map16.quantity[0] = kU1N;
  r->p.map16.quantity[1] = kU1N;
  r->p.map16.factor[0] = 200.0f;
  r->p.map16.factor[1] = 300.0f;
  ASSERT_GT(200.0f * nominal(kU1N), 32767.0f);
  c16bitSetConfigToPanel(*r);
  // The display saturates while the record keeps 200. The shown 32767 therefore cannot give the
  // factor back, and a take that recalculated from it would fail the comparisons below.
  EXPECT_EQ(shownRegister(0), 32767);
  c16bitGetConfigFromPanel(*r, -1);
  std::vector<std::uint8_t> set(1 << 16);
  ASSERT_GE(configGetParsFromPanel(*r, set.data(), kOwnVersion), 0);
  ASSERT_GE(configSetParsToPanel(*r, set.data(), kOwnVersion), 0);
  EXPECT_EQ(r->p.map16.factor[0], 200.0f);
  EXPECT_EQ(r->p.map16.factor[1], 300.0f);

  // Editing row 0 must not run the cut over the whole map: row 1 keeps its 300 although its
  // product is out of range.
  SetCtrlVal(page, *c16bitRow(0).reg, static_cast<short>(1000));
  ASSERT_EQ(ui.commit(page, *c16bitRow(0).reg), 0);
  EXPECT_EQ(r->p.map16.factor[0], 1000.0f / nominal(kU1N));
  EXPECT_EQ(r->p.map16.factor[1], 300.0f);

  // Here both rows are recalculated. Row 0 keeps its register value of 1000 and row 1 its
  // saturated 32767, each divided by the nominal value under the new ratio.
  r->p.meas.uPrim *= 2.0f;
  dependUpdatePrimValues(*r);
  EXPECT_EQ(r->p.map16.factor[0], 1000.0f / nominal(kU1N));
  EXPECT_EQ(r->p.map16.factor[1], 32767.0f / nominal(kU1N));
}

TEST_F(Register, ANewTransformerRatioKeepsTheShownRegisterValues) {
  open();
  r->p.map16.quantity[0] = kU1N;
  r->p.map16.factor[0] = 10.0f;
  r->p.map16.factor[1] = 5.0f; // no quantity
  c16bitSetConfigToPanel(*r);
  const int before = shownRegister(0);
  r->p.meas.uPrim *= 2.0f;
  dependUpdatePrimValues(*r);
  EXPECT_EQ(shownRegister(0), before);
  // The factor comes from the whole number shown before the change, not from the old factor scaled
  // by the ratio, so any rounding of the register value carries over into it.
  EXPECT_EQ(r->p.map16.factor[0], static_cast<float>(before) / nominal(kU1N));
  EXPECT_EQ(r->p.map16.factor[1], 1.0f);
}

TEST_F(Register, TheMenuNamesItsEntriesChecksTheCurrentOneAndOffersConfiguredMeans) {
  // Slots 0 and 2 are set and slot 1 stays free. Names count from one and each used slot gives two
  // entries, hence M1, M3, TR_1 and TR_3 without a gap filler for slot 1.
  r->p.mean.meanTypes[0] = kU1N;
  r->p.mean.meanTypes[2] = kI1;
  ASSERT_GE(cregisterInitMenu(*r, kU12), 0);
  const QuantityMenu &m = r->registerMenu;
  const auto name = [&](int item) {
    char t[64] = "";
    GetMenuBarAttribute(m.menuBar, item, ATTR_CONSTANT_NAME, t);
    return std::string(t);
  };
  const auto checked = [&](int item) {
    int c = 0;
    GetMenuBarAttribute(m.menuBar, item, ATTR_CHECKED, &c);
    return c;
  };
  std::vector<std::string> means;
  // Entries not offered hold -1, so they are skipped before their names are read.
  for (int id : m.items[4])
    if (id > 0)
      means.push_back(name(id));
  EXPECT_EQ(means, (std::vector<std::string>{"M1", "M3", "TR_1", "TR_3"}));
  EXPECT_EQ(name(m.noneItem), "N");
  char label[64] = "";
  GetMenuBarAttribute(m.menuBar, m.noneItem, ATTR_ITEM_NAME, label);
  EXPECT_STREQ(label, "---"); // the constant name leaves the text alone
  EXPECT_EQ(name(m.entry[3]), "M4");
  EXPECT_EQ(name(m.items[0][1]), "U1N");
  EXPECT_EQ(name(m.items[3][41]), "TR_S");
  EXPECT_EQ(checked(m.items[0][4]), 1);
  EXPECT_EQ(checked(m.items[0][1]), 0);
  EXPECT_EQ(checked(m.noneItem), 0);
  EXPECT_EQ(m.items[0][55], -1); // never IMS in this menu
  EXPECT_EQ(cregisterGetMeasTypeFromMenu(*r, m.items[0][4]), kU12);
  // An item that is not in the menu gives -1, which differs from 0, the code for no quantity. That
  // lets a cancelled menu keep the old code while the none entry clears it.
  EXPECT_EQ(cregisterGetMeasTypeFromMenu(*r, 0), -1);

  r->p.mean.meanTypes[0] = r->p.mean.meanTypes[2] = 0;
  ASSERT_GE(cregisterInitMenu(*r, 0), 0);
  EXPECT_GT(r->registerMenu.entry[4], 0); // the mean group stays, empty
  for (int id : r->registerMenu.items[4])
    EXPECT_EQ(id, -1);
  configClose(*r, 0);
  EXPECT_EQ(r->registerMenu.menuBar, -1); // released with the notebook
}

TEST_F(Register, TheFloatListNamesRegistersAndKeepsTheSelectedRow) {
  open();
  r->p.mapFloat.quantity[1] = kI1;
  r->p.mapFloat.quantity[2] = 0x0100; // not valid here
  cfloatSetConfigToPanel(*r);
  int count = 0;
  GetNumListItems(floats, CFLOAT_MEASTYPES, &count);
  ASSERT_EQ(count, 60);
  const auto label = [&](int k) {
    char t[300] = "";
    GetLabelFromIndex(floats, CFLOAT_MEASTYPES, k, t);
    return std::string(t);
  };
  const auto value = [&](int k) {
    int v = -1;
    GetValueFromIndex(floats, CFLOAT_MEASTYPES, k, &v);
    return v;
  };
  // A float takes two 16-bit registers, so row k is at 41840 + 2k: row 59 gives 41840 + 118 =
  // 41958.
  EXPECT_EQ(label(0).substr(0, 8), "41840   ");
  EXPECT_EQ(label(0).substr(label(0).size() - 3), "---");
  EXPECT_EQ(label(59).substr(0, 5), "41958");
  EXPECT_EQ(value(1), kI1);
  // The list shows 0 for the invalid code; no check ran on the record before this fill.
  EXPECT_EQ(value(2), 0);
  EXPECT_EQ(label(2).back(), 'e'); // ends with the column escape, no name

  // A commit on row 3 runs the menu for it; the row stays selected through refills.
  ASSERT_GE(cregisterInitMenu(*r, 0), 0);
  ui.script().choosePopupMenuItem(r->registerMenu.items[0][9]);
  SetCtrlIndex(floats, CFLOAT_MEASTYPES, 3);
  ui.commit(floats, CFLOAT_MEASTYPES);
  EXPECT_EQ(r->p.mapFloat.quantity[3], kI1);
  EXPECT_EQ(r->selectedFloatRow, 3);
  cfloatSetConfigToPanel(*r);
  int index = -1;
  GetCtrlIndex(floats, CFLOAT_MEASTYPES, &index);
  EXPECT_EQ(index, 3);
  cregisterSetDefaultValue(*r);
  EXPECT_EQ(r->selectedFloatRow, -1);
}

TEST_F(Register, TransfersAndTheProfibusMaster) {
  r->p.map16.quantity[0] = kU1N;
  device().takeLog();
  EXPECT_GE(c16bitWriteData(*r), 0);
  EXPECT_GE(cfloatWriteData(*r), 0);
  // The 16-bit block is 20 codes of one register and 20 factors of two, 60 registers together; the
  // float block is 60 codes of one register. The regs array counts from 0, so register 3300 is
  // regs[3299].
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"W 3300 60", "W 3400 60"}));
  EXPECT_EQ(device().regs[3299], kU1N);

  device().fullOptions(5);
  device().setOptions(0x02u << 8); // Profibus, set up as master
  const std::uint16_t master = 1;
  device().set(4951, &master, 2);
  // Reads the device in again, so that the record learns of the master before the writes are
  // repeated.
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(cdevinfoHasProfibusMaster(*r), 1);
  device().takeLog();
  EXPECT_GE(c16bitWriteData(*r), 0);
  // With a master the float list returns 0 without any transfer, and the log below holds just the
  // 16-bit write.
  EXPECT_EQ(cfloatWriteData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 3300 60"});

  // A read takes the block and checks it; a failed one leaves the record.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Register 3320 is where the factors start, after the 20 codes from 3300. The check turns the
  // NaN into 0.
  device().set(3320, &nan, sizeof nan);
  ASSERT_GE(c16bitReadData(*r), 0);
  EXPECT_EQ(r->p.map16.factor[0], 0.0f);
  device().faultRegister = 3400;
  r->p.mapFloat.quantity[0] = kI1;
  EXPECT_LT(cfloatReadData(*r), 0);
  EXPECT_EQ(r->p.mapFloat.quantity[0], kI1);
}

TEST_F(Register, ParameterTexts) {
  r->p.map16.quantity[0] = kU1N;
  r->p.map16.quantity[1] = kI1;
  char text[kParamTextCapacity];
  c16bitGetParamValue(*r, 1, -1, text);
  std::string all = text;
  // Row -1 asks for all rows in one text: 20 names need 19 separators, and the float list's 60
  // need 59.
  EXPECT_EQ(std::count(all.begin(), all.end(), ','), 19);
  c16bitGetParamValue(*r, 1, 1, text);
  // The text for row 1 must start right behind the first separator, that is, as the second name in
  // the list.
  EXPECT_EQ(all.find(text), all.find(", ") + 2);
  // As the factor's field shows it: three places, rounded as the field rounds, no sign on a
  // factor it shows as zero.
  const struct {
    float factor;
    const char *printed;
  } factors[] = {{12.5f, "12.500"},   {100.0f, "100.000"},  {0.0f, "0.000"},     {0.01f, "0.010"},
                 {-0.002f, "-0.002"}, {1.357913f, "1.358"}, {-0.0004f, "0.000"}, {97.53131f, "97.531"}};
  for (const auto &f : factors) {
    r->p.map16.factor[1] = f.factor;
    c16bitGetParamValue(*r, 2, 1, text);
    EXPECT_STREQ(text, f.printed) << f.factor;
  }
  // Factors have no joined form: row -1 gives an empty text here, unlike the quantity names.
  c16bitGetParamValue(*r, 2, -1, text);
  EXPECT_STREQ(text, "");
  c16bitGetParamValue(*r, 0, 0, text);
  EXPECT_STREQ(text, "");
  cfloatGetParamValue(*r, 1, -1, text);
  all = text;
  EXPECT_EQ(std::count(all.begin(), all.end(), ','), 59);
}

// ---- the panels ----

TEST(RegisterPanels, CreationZAndTabOrders) {
  using qxm::builder::controlId;
  EXPECT_TRUE(qxm::builder::validate(c16bitPanel(), panelCallbacks()).empty());
  EXPECT_TRUE(qxm::builder::validate(cfloatPanel(), panelCallbacks()).empty());
  const auto &spec = c16bitPanel();
  ASSERT_EQ(spec.controls.size(), 186u);
  // Ids start at 2, so the 186 controls run from 2 to 187, the same range the tab run of the built
  // panel is read over.
  const std::pair<const char *, int> ids[] = {
      {"MEAS20", 2},        {"GAIN20", 3},     {"DECORATION_53", 4}, {"MEAS19", 5},          {"MEAS1", 41},
      {"UNIT20", 42},       {"REG20", 58},     {"REG1", 77},         {"GAIN1", 78},          {"UNIT4", 79},
      {"STRMEASVAL_2", 85}, {"UNIT1", 87},     {"TXT20", 88},        {"STRMEAS20", 107},     {"REFVAL20", 126},
      {"REFVAL1", 145},     {"STRMEAS1", 146}, {"TXT1", 147},        {"DECORATION_40", 148}, {"DECORATION_20", 149},
      {"DECORATION", 187}};
  for (const auto &[name, id] : ids)
    EXPECT_EQ(controlId(spec, name), id) << name;
  // Counts how often each position occurs. A value outside 0-185 makes at() throw and fails the
  // test, and 186 counts of exactly one rule out duplicates and gaps.
  std::vector<int> z(186, 0);
  for (const auto &place : spec.zOrder)
    ++z.at(static_cast<std::size_t>(place.value));
  EXPECT_EQ(spec.zOrder.size(), 186u);
  EXPECT_EQ(std::count(z.begin(), z.end(), 1), 186); // a permutation of 0-185
  const std::pair<const char *, int> zs[] = {{"STRMEASVAL_2", 0},    {"REG2", 19},          {"REG1", 79},
                                             {"STRREF", 101},        {"MEAS1", 143},        {"REFVAL1", 164},
                                             {"DECORATION_21", 184}, {"DECORATION_53", 185}};
  for (const auto &[name, value] : zs)
    for (const auto &place : spec.zOrder)
      if (std::string(place.name) == name) {
        EXPECT_EQ(place.value, value) << name;
      }
  ASSERT_EQ(spec.tabOrder.size(), 2u);
  EXPECT_STREQ(spec.tabOrder[0].name, "MEAS20");
  EXPECT_STREQ(spec.tabOrder[1].name, "GAIN20");

  // Fitted like every configuration page: 1280 x 1024 at 100 % and at 50 %.
  const qxm::builder::Geometry design{470, 769, 3, 8};
  const auto at100 = qxm::builder::fit(qxm::builder::configFrame(), design, 100, 1024, 1280);
  EXPECT_EQ(std::vector<int>({at100.height, at100.width, at100.top, at100.left}), std::vector<int>({462, 512, 2, 5}));
  const auto at50 = qxm::builder::fit(qxm::builder::configFrame(), design, 50, 1024, 1280);
  EXPECT_EQ(std::vector<int>({at50.height, at50.width, at50.top, at50.left}), std::vector<int>({466, 640, 2, 6}));
}

TEST_F(Register, PanelsAfterBuild) {
  const int p = BuildC16BIT(0);
  ASSERT_GT(p, 0);
  for (int n = 0; n < 20; ++n) {
    double factor = 0;
    int dimmed = 0;
    GetCtrlVal(p, *c16bitRow(n).gain, &factor);
    GetCtrlAttribute(p, *c16bitRow(n).gain, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(dimmed, 1);
    char t[16] = "";
    GetCtrlVal(p, *c16bitRow(n).txt, t);
    EXPECT_EQ(std::string(t), std::to_string(41800 + n));
  }
  // Starts at the opposite of the expected value, so a read that fails to store anything cannot
  // pass; items starts at -1 for the same reason.
  int visible = 1;
  GetCtrlAttribute(p, C16BIT_STRFACTOR, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(tabRun(p, 2, 187).front(), C16BIT_MEAS20);
  // Built directly and not through the notebook, so the test discards the panel itself.
  DiscardPanel(p);
  const int f = BuildCFLOAT(0);
  ASSERT_GT(f, 0);
  int items = -1;
  GetNumListItems(f, CFLOAT_MEASTYPES, &items);
  EXPECT_EQ(items, 0);
  DiscardPanel(f);
}

} // namespace
} // namespace ostratest
