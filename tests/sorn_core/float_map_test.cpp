// The float register map: the list on CFLOAT, the quantity popup, the slot coding, the check
// after a read and after a new network form, the register traffic and the printout.
#include "fixture.h"

#include <qxm/sorn/core/depend.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/cled.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sorntest {
namespace {

constexpr int kAddr = (1 << 16) | 7;
constexpr int kU1N = 0x101, kU12 = 0x104, kP = 0x10D;

class FloatMap : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  int page = 0;

  void SetUp() override {
    Core::SetUp();
    hostWords()[124] = "---";
    hostWords()[545] = "Messgroesse";
    r = &addDevice(kAddr);
    r->p.meas.netzform = 4; // four wires: every voltage and current
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CFLOAT);
    ASSERT_GT(page, 0);
    device().takeLog();
  }
  std::string row(int n) const {
    std::string label;
    GetLabelFromIndex(page, sn::CFLOAT_MEASTYPES, n, &label);
    return label;
  }
  int value(int n) const {
    unsigned short v = 0xBEEF;
    GetValueFromIndex(page, sn::CFLOAT_MEASTYPES, n, &v);
    return v;
  }
  std::string name(int code) const {
    std::string text;
    sn::meastypeGetMeasTypeName(r->p.mean.meanType, code, text);
    return text;
  }
  std::string printout(int sub) {
    char text[3000];
    sn::cfloatGetParamValue(*r, 1, sub, text);
    return text;
  }
  // The row chosen on the list, the popup answered with the item of code (0: the none entry,
  // -1: dismissed), found in a dry build of the same menu.
  void choose(int rowIndex, int code) {
    ASSERT_GE(sn::cregisterInitMenu(*r, 0), 0);
    if (code < 0)
      ui.script().dismissPopupMenu();
    else
      ui.script().choosePopupMenuItem(code == 0 ? r->floatPage.menu.noneItem
                                                : r->floatPage.menu.items[0][static_cast<std::size_t>(code - 256)]);
    SetCtrlIndex(page, sn::CFLOAT_MEASTYPES, rowIndex);
    ui.commit(page, sn::CFLOAT_MEASTYPES);
    EXPECT_TRUE(ui.script().empty());
  }
};

TEST_F(FloatMap, TheDefaultListNumbersItsRowsAndTheWriteSendsThirtyUnusedWords) {
  int count = 0;
  GetNumListItems(page, sn::CFLOAT_MEASTYPES, &count);
  ASSERT_EQ(count, 60);
  for (int n : {0, 1, 59}) {
    EXPECT_EQ(row(n), std::to_string(40700 + 2 * n) + "   \033vline---") << n;
    EXPECT_EQ(value(n), 0) << n;
  }
  ASSERT_GE(sn::cfloatWriteData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 4440 30"});
  EXPECT_EQ(device().get(4440, 60), std::vector<std::uint8_t>(60, 0xFF));
}

TEST_F(FloatMap, ASlotShowsItsQuantityAndThePrintoutItsSymbols) {
  r->p.floatMap.floatMap[0] = 1;
  r->p.floatMap.floatMap[1] = 4;
  sn::cfloatSetConfigToPanel(*r);
  EXPECT_EQ(sn::cregisterGetMeasType(*r, 0), kU1N);
  EXPECT_EQ(row(0), "40700   \033vline" + name(kU1N));
  EXPECT_EQ(value(0), kU1N);
  EXPECT_EQ(value(1), kU12);

  const struct {
    int sub;
    std::string text;
  } cases[] = {{0, "U1N"}, {1, "U12"}, {2, "---"}, {60, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(printout(c.sub), c.text) << c.sub;
  const std::string all = printout(-1);
  EXPECT_EQ(all.rfind("U1N, U12, ---", 0), 0u);
  EXPECT_EQ(std::count(all.begin(), all.end(), ','), 59);
  char heading[3000] = "x";
  sn::cfloatGetParamValue(*r, 0, -1, heading);
  EXPECT_STREQ(heading, "");
}

TEST_F(FloatMap, ThePopupStoresTheChoiceAndACancelOnlySelectsTheRow) {
  choose(3, kP);
  EXPECT_EQ(r->p.floatMap.floatMap[3], 13);
  EXPECT_EQ(value(3), kP);
  EXPECT_EQ(r->floatPage.floatSelectedRow, 3);

  // The current quantity carries the check mark, no other item does.
  ASSERT_GE(sn::cregisterInitMenu(*r, kP), 0);
  for (int i = 0; i < sn::kFloatMenuSlots; ++i) {
    const int item = r->floatPage.menu.items[0][static_cast<std::size_t>(i)];
    if (item <= 0)
      continue;
    int checked = -1;
    GetMenuBarAttribute(r->floatPage.menu.menuBar, item, ATTR_CHECKED, &checked);
    EXPECT_EQ(checked, i == 13 ? 1 : 0) << i;
  }

  choose(5, -1);
  EXPECT_EQ(r->p.floatMap.floatMap[3], 13);
  EXPECT_EQ(r->p.floatMap.floatMap[5], 0xFF);
  EXPECT_EQ(r->floatPage.floatSelectedRow, 5);
  int selected = -1;
  GetCtrlIndex(page, sn::CFLOAT_MEASTYPES, &selected);
  EXPECT_EQ(selected, 5);

  choose(3, 0);
  EXPECT_EQ(r->p.floatMap.floatMap[3], 0xFF);
  EXPECT_EQ(row(3), "40706   \033vline---");
}

TEST_F(FloatMap, TheMenuOffersWhatTheNetworkFormProvidesAndNothingWithoutItsWords) {
  ASSERT_GE(sn::cregisterInitMenu(*r, 0), 0);
  EXPECT_GT(r->floatPage.menu.items[0][4], 0); // U12 on four wires
  for (int i = 49; i < sn::kFloatMenuSlots; ++i)
    EXPECT_EQ(r->floatPage.menu.items[0][static_cast<std::size_t>(i)], -1) << i;
  std::string constant;
  GetMenuBarAttribute(r->floatPage.menu.menuBar, r->floatPage.menu.items[0][13], ATTR_CONSTANT_NAME, &constant);
  EXPECT_EQ(constant, "P");
  EXPECT_EQ(sn::cregisterGetMeasTypeFromMenu(*r, r->floatPage.menu.noneItem), 0);
  EXPECT_EQ(sn::cregisterGetMeasTypeFromMenu(*r, r->floatPage.menu.entry[0]), -1);
  EXPECT_EQ(sn::cregisterGetMeasTypeFromMenu(*r, 0), -1);

  r->p.meas.netzform = 0; // one wire: no line-to-line voltage
  ASSERT_GE(sn::cregisterInitMenu(*r, 0), 0);
  EXPECT_EQ(r->floatPage.menu.items[0][4], -1);
  int offered = 0;
  for (int i = 0; i < sn::kFloatMenuSlots; ++i)
    if (r->floatPage.menu.items[0][static_cast<std::size_t>(i)] > 0) {
      ++offered;
      EXPECT_EQ(sn::meastypeBaseValueIsValid(0, i, sn::meastypeView(*r).firmware), 1) << i;
    }
  EXPECT_GT(offered, 0);

  hostWords().erase(124);
  EXPECT_EQ(sn::cregisterInitMenu(*r, 0), 0);
  EXPECT_EQ(r->floatPage.menu.noneItem, -1);
  EXPECT_EQ(r->floatPage.menu.items[0][1], -1);
  ui.script().dismissPopupMenu();
  sn::cregisterRunMeasTypePopupMenu(*r, 0);
  EXPECT_EQ(r->p.floatMap.floatMap[0], 0xFF);
}

TEST_F(FloatMap, OnlyNoQuantityAndBasicCodesCanBeStored) {
  r->p.floatMap.floatMap[3] = 7;
  const struct {
    int slot, code, result, byte;
  } cases[] = {{3, 0x0301, -1, 7}, {3, 0x0100 + 255, -1, 7}, {3, 0x00FF, -1, 7}, {60, kP, -1, -1},
               {-1, kP, -1, -1},   {3, 0x01FE, 0, 0xFE},     {3, 0, 0, 0xFF},    {3, 0x0100, 0, 0}};
  for (const auto &c : cases) {
    EXPECT_EQ(sn::cregisterSetMeasType(*r, c.slot, c.code), c.result) << c.code;
    if (c.byte >= 0) {
      EXPECT_EQ(r->p.floatMap.floatMap[c.slot], c.byte) << c.code;
    }
  }
}

TEST_F(FloatMap, QuantitiesTheDeviceCannotProvideLeaveTheMap) {
  // A read: U12 stays on four wires.
  std::vector<std::uint8_t> map(60, 0xFF);
  map[1] = 4;
  device().set(4440, map.data(), 60);
  ASSERT_GE(sn::cfloatReadData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 4440 30"});
  EXPECT_EQ(r->p.floatMap.floatMap[1], 4);

  // A failed read keeps the map.
  device().faultRegister = 4450;
  EXPECT_LT(sn::cfloatReadData(*r), 0);
  EXPECT_EQ(r->p.floatMap.floatMap[1], 4);
  device().faultRegister = -1;

  // One wire: the line-to-line voltage goes, and the list says so at once.
  sn::cfloatSetConfigToPanel(*r);
  EXPECT_EQ(value(1), kU12);
  r->p.meas.netzform = 0;
  sn::dependValidateNetzform(*r);
  EXPECT_EQ(r->p.floatMap.floatMap[1], 0xFF);
  EXPECT_EQ(row(1), "40702   \033vline---");
}

// A byte above the last basic quantity names none in any network form: the read, a new network
// form and a loaded set keep it, the list and the printout show its code, and a write with
// nothing edited gives the device its byte back (it was cleared to unused and written as 0xFF).
TEST_F(FloatMap, AByteNamingNoQuantityStaysAsTheDeviceHoldsIt) {
  std::vector<std::uint8_t> map(60, 0xFF);
  map[8] = 200;
  map[9] = 49;
  map[10] = 4;
  device().set(4440, map.data(), 60);
  ASSERT_GE(sn::cfloatReadData(*r), 0);
  sn::cfloatSetConfigToPanel(*r);
  EXPECT_EQ(row(8), "40716   \033vline(456)");
  EXPECT_EQ(value(8), 456);
  EXPECT_EQ(row(9), "40718   \033vline(305)");
  EXPECT_EQ(printout(8), "(456)");

  r->p.meas.netzform = 0; // one wire: U12 goes, the unnamed bytes stay
  sn::dependValidateNetzform(*r);
  sn::cregisterCheckLimits(*r);
  EXPECT_EQ(r->p.floatMap.floatMap[8], 200);
  EXPECT_EQ(r->p.floatMap.floatMap[9], 49);
  EXPECT_EQ(r->p.floatMap.floatMap[10], 0xFF);

  map[10] = 0xFF;
  device().takeLog();
  ASSERT_GE(sn::cfloatWriteData(*r), 0);
  EXPECT_EQ(device().get(4440, 60), map);
}

} // namespace
} // namespace sorntest
