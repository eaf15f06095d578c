// The limit page: validity and the check against the device's quantities and ranges, the
// table with its prefix scaling, the printout texts, the transfer, and the quantity menu
// (scripted popup answers).
#include "fixture.h"

#include <qxm/framework/unit.h>
#include <qxm/sorn/core/depend.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/climit.h>
#include <qxm/sorn/pages/cmean.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cmean.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace sorntest {
namespace {

constexpr int kAddr = (1 << 16) | 5;
constexpr int kU12 = 0x104;
constexpr int kP = 0x10D;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kForms[] = {0, 1, 2, 3, 4, 5, 17, 19, 20, 33, 49};

class LimitPage : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    hostWords()[124] = "---";
    hostWords()[545] = "Messgr\xF6sse";
    hostWords()[358] = "Mittelwerte";
    hostWords()[249] = "Einschaltgrenze";
    hostWords()[250] = "Ausschaltgrenze";
    hostWords()[635] = "Einheit";
    r = &addDevice(kAddr);
  }
  bool valid(int code) const { return sn::meastypeIsValid(sn::meastypeView(*r), code) != 0; }
  void range(int code, float *low, float *high) const {
    *low = *high = 0.0f;
    sn::meastypeGetNennRange(sn::meastypeView(*r), code, low, high, 1);
  }
  std::string name(int code) const {
    std::string n;
    sn::meastypeGetMeasTypeName(r->p.mean.meanType, code, n);
    return n;
  }
  // The items of a submenu of the limit menu by their texts.
  std::vector<std::string> submenu(int id) const {
    std::vector<std::string> v;
    qxui::MenuBar *bar = qxui::findMenuBar(r->limitMenu.menuBar);
    if (!bar || id <= 0)
      return v;
    if (qxui::MenuNode *m = bar->node(id))
      for (int child : m->children)
        v.push_back(bar->node(child)->name);
    return v;
  }
  int page = 0;
  void openPage() {
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CLIMIT);
    ASSERT_GT(page, 0);
  }
};

TEST_F(LimitPage, TheDefaultBlockHasNoLimitInUse) {
  openPage();
  EXPECT_EQ(sn::climitValid(*r, -1), 0);
  EXPECT_EQ(sn::climitGetAvailableLimitMask(*r), 0);
  for (int row = 1; row <= 8; ++row) {
    char text[64] = "?";
    GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(1, row), text);
    EXPECT_EQ(std::string(text), name(0)) << row;
    float on = -1, off = -1;
    GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(2, row), &on);
    GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(3, row), &off);
    EXPECT_EQ(on, 0.0f);
    EXPECT_EQ(off, 0.0f);
  }
}

TEST_F(LimitPage, ValidityOfCodeZeroAndOfPlacesOutsideTheBlock) {
  r->p.limits.measType[0] = 0;
  r->p.limits.measType[1] = kP;
  r->p.limits.measType[7] = 0x1FF; // not a quantity of the device
  EXPECT_TRUE(valid(0));
  EXPECT_EQ(sn::climitValid(*r, 0), 0);
  EXPECT_EQ(sn::climitValid(*r, 1), 1);
  EXPECT_EQ(sn::climitValid(*r, 7), 0);
  EXPECT_EQ(sn::climitGetAvailableLimitMask(*r), 0x82);
  // The limit visualisation asks about sixteen places.
  for (int n = 8; n < 16; ++n)
    EXPECT_EQ(sn::climitValid(*r, n), 0) << n;
  EXPECT_EQ(sn::climitValid(*r, -1), 1);
  char text[400] = "?";
  sn::climitGetParamValue(*r, 2, 9, text);
  EXPECT_STREQ(text, "");
}

TEST_F(LimitPage, TheCheckClampsIntoThePrimaryRangeAndKeepsNaN) {
  float low = 0, high = 0;
  range(kP, &low, &high);
  ASSERT_GT(high, 0.0f);
  sn::SornLimitPars &l = r->p.limits;
  l.measType[0] = kP;
  l.onValue[0] = high * 2;
  l.offValue[0] = low * 2 - 1;
  l.measType[1] = kP;
  l.onValue[1] = kNaN;
  l.offValue[1] = 1.0f;
  l.measType[2] = 0;
  l.onValue[2] = 5.0f;
  sn::climitCheckLimits(*r);
  EXPECT_EQ(l.onValue[0], high);
  EXPECT_EQ(l.offValue[0], low);
  EXPECT_TRUE(std::isnan(l.onValue[1]));
  EXPECT_EQ(l.offValue[1], 1.0f);
  EXPECT_EQ(l.onValue[2], 0.0f);
}

TEST_F(LimitPage, ANetworkFormWithoutTheQuantityClearsItsLimit) {
  int form = -1;
  for (int f : kForms) {
    r->p.meas.netzform = static_cast<std::uint8_t>(f);
    if (!valid(0x101)) {
      form = f;
      break;
    }
  }
  ASSERT_GE(form, 0) << "a network form without U1N";
  r->p.meas.netzform = 0;
  for (int f : kForms) {
    r->p.meas.netzform = static_cast<std::uint8_t>(f);
    if (valid(0x101))
      break;
  }
  ASSERT_TRUE(valid(0x101));
  r->p.limits.measType[4] = 0x101;
  r->p.limits.onValue[4] = 100.0f;
  r->p.limits.offValue[4] = 90.0f;
  sn::climitCheckLimits(*r);
  ASSERT_EQ(r->p.limits.measType[4], 0x101);
  r->p.meas.netzform = static_cast<std::uint8_t>(form);
  sn::climitCheckLimits(*r);
  EXPECT_EQ(r->p.limits.measType[4], 0);
  EXPECT_EQ(r->p.limits.onValue[4], 0.0f);
  EXPECT_EQ(r->p.limits.offValue[4], 0.0f);
}

TEST_F(LimitPage, ATypedValueIsTakenBackThroughTheDisplayPrefix) {
  r->p.meas.netzform = 4;
  r->p.meas.uPrim = 20000.0f; // shown in kV
  r->p.limits.measType[0] = kU12;
  r->p.limits.onValue[0] = 21000.0f;
  openPage();
  float shown = 0;
  GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(2, 1), &shown);
  EXPECT_FLOAT_EQ(shown, 21.0f);
  char unit[16] = "";
  GetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(4, 1), unit);
  EXPECT_STREQ(unit, "kV");
  SetTableCellVal(page, sn::CLIMIT_TABLE, MakePoint(2, 1), 19.5);
  ui.commit(page, sn::CLIMIT_TABLE);
  EXPECT_FLOAT_EQ(r->p.limits.onValue[0], 19500.0f);
}

TEST_F(LimitPage, PrintoutOfOneValueAndOfAll) {
  sn::SornLimitPars &l = r->p.limits;
  l.measType[3] = kP;
  l.onValue[3] = 250.0f;
  char text[400];
  sn::climitGetParamValue(*r, 2, 3, text);
  // Active power of a 400 V, 5 A transducer is shown in kW.
  EXPECT_STREQ(text, "0.2500 kW"); // the table's four decimals
  sn::climitGetParamValue(*r, 2, -1, text);
  const std::string all = text;
  EXPECT_EQ(std::count(all.begin(), all.end(), ','), 7);
  sn::climitGetParamValue(*r, 4, -1, text);
  EXPECT_STREQ(text, "");
}

TEST_F(LimitPage, NoRegisterWithoutLimits) {
  sn::DeviceConfig &e = addDevice((1 << 16) | 9, "SornE", sn::kTypeSornE);
  e.p.limits.measType[0] = kP;
  device().takeLog();
  EXPECT_EQ(sn::climitReadData(e), 0);
  EXPECT_EQ(sn::climitWriteData(e), 0);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(e.p.limits.measType[0], kP);
}

TEST_F(LimitPage, TheMenuOffersTheValidQuantitiesAndStoresTheChosenCode) {
  // Nothing before the first language update.
  sn::climitMenuMeasType(*r, 0);
  EXPECT_TRUE(ui.failures().empty());
  openPage();
  ASSERT_GT(r->limitMenu.menuBar, 0);
  std::vector<std::string> expected;
  for (int i = 0; i < 49; ++i)
    if (valid(256 + i))
      expected.push_back(name(256 + i));
  EXPECT_EQ(submenu(r->limitMenu.submenu[0]), expected);
  for (int i = 0; i < 49; ++i)
    EXPECT_EQ(r->limitMenu.items[0][static_cast<std::size_t>(i)] > 0, valid(256 + i)) << i;
  // A free list of means offers no mean value: every slot's quantity is 0.
  EXPECT_GT(r->limitMenu.entry[1], 0);
  EXPECT_TRUE(submenu(r->limitMenu.submenu[1]).empty());

  // The quantity chosen is stored as 256 + its index; the check then clamps its thresholds.
  r->p.limits.onValue[2] = 1e12f;
  // The menu is built anew before it runs, with the same ids on the same device.
  const int p = r->limitMenu.items[0][13];
  ASSERT_GT(p, 0);
  ui.script().choosePopupMenuItem(p);
  sn::climitMenuMeasType(*r, 2);
  EXPECT_EQ(r->p.limits.measType[2], kP);
  float low = 0, high = 0;
  range(kP, &low, &high);
  EXPECT_EQ(r->p.limits.onValue[2], high);

  // "N" stores 0 and zeroes the thresholds; a dismissed popup keeps the code and clamps.
  r->p.limits.offValue[2] = 5.0f;
  ui.script().choosePopupMenuItem(r->limitMenu.noneItem);
  sn::climitMenuMeasType(*r, 2);
  EXPECT_EQ(r->p.limits.measType[2], 0);
  EXPECT_EQ(r->p.limits.offValue[2], 0.0f);
  r->p.limits.measType[2] = kP;
  r->p.limits.onValue[2] = 1e12f;
  ui.script().dismissPopupMenu();
  sn::climitMenuMeasType(*r, 2);
  EXPECT_EQ(r->p.limits.measType[2], kP);
  EXPECT_EQ(r->p.limits.onValue[2], high);
}

TEST_F(LimitPage, TheMeanGroupFollowsTheMeanValuePage) {
  openPage();
  // A quantity chosen on the mean-value page shows up in the menu at once, with its trend.
  const int meanPage = r->panel(sn::SLOT_CMEAN);
  ASSERT_GT(meanPage, 0);
  SetCtrlVal(meanPage, sn::CMEAN_MEAN11, kP);
  ui.commit(meanPage, sn::CMEAN_MEAN11);
  ASSERT_EQ(r->p.mean.meanType[0], kP);
  EXPECT_GT(r->limitMenu.items[1][0], 0);
  EXPECT_GT(r->limitMenu.items[1][12], 0);
  EXPECT_EQ(r->limitMenu.items[1][1], -1); // slot 2 holds no quantity
  EXPECT_EQ(r->limitMenu.items[1][13], -1);
  EXPECT_EQ(submenu(r->limitMenu.submenu[1]).size(), 2u);
  EXPECT_EQ(sn::climitGetMeasTypeFromMenu(*r, r->limitMenu.items[1][12]), 3584 + 12);

  // Without means, or with every mean quantity invalid, there is no mean group.
  for (int i = 0; i < 16; ++i)
    r->p.mean.meanType[i] = 0x1FF;
  sn::climitInitMenu(*r);
  EXPECT_EQ(r->limitMenu.entry[1], -1);
  sn::DeviceConfig &c = addDevice((1 << 16) | 9, "SornC", sn::kTypeSornC);
  sn::climitInitMenu(c);
  EXPECT_GT(c.limitMenu.entry[0], 0);
  EXPECT_EQ(c.limitMenu.entry[1], -1);
  sn::climitDiscardMenu(c);
  EXPECT_EQ(c.limitMenu.menuBar, -1);
}

} // namespace
} // namespace sorntest
