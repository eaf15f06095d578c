// The meter configuration pages on the notebook: the rows of a fresh record, what a commit of
// a measured type rebuilds, the attribute and tariff byte, the exponent texts with the unit,
// the rollover texts of both pages, help and a language change.
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/core/depend.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmeters.h>
#include <qxm/sorn/panels/cmeters.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace fw = qxm::framework;
constexpr int kAddr = (1 << 16) | 13;

class MetersPage : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  int a = 0, b = 0;

  void SetUp() override {
    Core::SetUp();
    hostWords()[672] = "Sekunden";
    hostWords()[671] = "Minuten";
    hostWords()[1101] = "Stunden";
    hostWords()[669] = "Tage";
    hostWords()[667] = "Jahre";
    hostWords()[981] = "kein Tarif";
    hostWords()[582] = "Tarif";
    hostWords()[367] = "Bezug";
    hostWords()[368] = "Lieferung";
    r = &addDevice(kAddr);
    r->p.meas.netzform = 4;
    r->p.hw.versionMu = qxm::core::versionMake(1, 18, 1543);
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    a = r->panel(sn::SLOT_CMETERA);
    b = r->panel(sn::SLOT_CMETERB);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
  }
  int panelOf(int meter) const { return meter < 16 ? a : b; }
  const sn::MeterRow &row(int meter) const { return sn::kMeterRows[meter]; }
  int value(int meter, int *sn::MeterRow::*kind) const {
    int v = -99;
    GetCtrlVal(panelOf(meter), *(row(meter).*kind), &v);
    return v;
  }
  int dimmed(int meter, int *sn::MeterRow::*kind) const {
    int d = -1;
    GetCtrlAttribute(panelOf(meter), *(row(meter).*kind), ATTR_DIMMED, &d);
    return d;
  }
  std::string duration(int meter) const {
    char t[64] = "";
    GetCtrlVal(panelOf(meter), *row(meter).dur, t);
    return t;
  }
  std::vector<int> items(int meter, int *sn::MeterRow::*kind) const {
    return ringValues(panelOf(meter), *(row(meter).*kind));
  }
  std::string label(int meter, int *sn::MeterRow::*kind, int index) const {
    char t[128] = "";
    GetLabelFromIndex(panelOf(meter), *(row(meter).*kind), index, t);
    return t;
  }
  void enter(int meter, int *sn::MeterRow::*kind, int v) {
    ASSERT_EQ(ui.setValue(panelOf(meter), *(row(meter).*kind), v), 0);
  }
};

using R = sn::MeterRow;

TEST_F(MetersPage, AFreshRecordShowsEveryMeterUnused) {
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(value(i, &R::me), 0);
    EXPECT_EQ(dimmed(i, &R::me), 0);
    for (auto kind : {&R::att, &R::tarif, &R::exp})
      EXPECT_EQ(dimmed(i, kind), 1);
    EXPECT_EQ(duration(i), " ");
  }
  // The measured types a meter may count: currents and powers, never the I/O counters.
  const std::vector<int> types = items(0, &R::me);
  EXPECT_EQ(types.front(), 0);
  for (int code : types)
    EXPECT_TRUE(code == 0 || (code >= 0x108 && code <= 0x118)) << code;
  for (int code = 0x10D; code <= 0x118; ++code) // every power of a 4-wire network
    EXPECT_NE(std::find(types.begin(), types.end(), code), types.end()) << code;
  EXPECT_EQ(items(31, &R::me), types);
}

TEST_F(MetersPage, ATypeCommittedRebuildsItsRowOnly) {
  enter(4, &R::me, 0x10D);
  EXPECT_EQ(r->p.meters.meterType[4], 0x10D);
  EXPECT_EQ(items(4, &R::att), (std::vector<int>{1, 2}));
  EXPECT_EQ(label(4, &R::att, 1), "Lieferung");
  for (auto kind : {&R::att, &R::tarif, &R::exp})
    EXPECT_EQ(dimmed(4, kind), 0);
  EXPECT_EQ(duration(4).substr(7), "  Jahre");
  EXPECT_EQ(label(4, &R::exp, 0), "999999999 mWh");
  EXPECT_EQ(label(4, &R::exp, 3), "999999999 Wh");
  EXPECT_EQ(label(4, &R::exp, 12), "999999999 GWh");
  // Attribute "Lieferung", tariff 2, exponent 2: one byte for both, the exponent apart.
  enter(4, &R::att, 2);
  enter(4, &R::tarif, 2);
  enter(4, &R::exp, 2);
  EXPECT_EQ(r->p.meters.meterAttr[4], 0x22);
  EXPECT_EQ(r->p.meters.meterExp[4], 2);
  EXPECT_EQ(value(4, &R::att), 2);
  // The other meters are shown unchanged.
  EXPECT_EQ(value(3, &R::me), 0);
  EXPECT_EQ(dimmed(5, &R::att), 1);
  EXPECT_EQ(duration(5), " ");

  // A reactive power offers all four attributes; a current none ("---", 15), so a current
  // meter with tariff 3 holds 0xF3.
  enter(20, &R::me, 0x111);
  EXPECT_EQ(items(20, &R::att), (std::vector<int>{1, 2, 4, 8}));
  enter(21, &R::me, 0x109);
  EXPECT_EQ(items(21, &R::att), std::vector<int>{15});
  enter(21, &R::tarif, 3);
  EXPECT_EQ(r->p.meters.meterAttr[21], 0xF3);
  EXPECT_EQ(label(21, &R::exp, 3), "999999999 Ah");
  EXPECT_NE(duration(21), " ");

  // Type 0 again: the byte is cleared and the row dimmed.
  enter(4, &R::me, 0);
  EXPECT_EQ(r->p.meters.meterAttr[4], 0);
  EXPECT_EQ(r->p.meters.meterExp[4], 2);
  EXPECT_EQ(dimmed(4, &R::att), 1);
  EXPECT_EQ(duration(4), " ");
}

TEST_F(MetersPage, HeldValuesAndTheRulesOfTheRings) {
  // From a device: an energy code the list does not offer, an attribute the type lacks.
  r->p.meters.meterType[0] = 0x0C00;
  r->p.meters.meterAttr[0] = 0x12;
  r->p.meters.meterType[1] = 0x10D;
  r->p.meters.meterAttr[1] = 0x83; // capacitive: an active power has no such attribute
  r->p.meters.meterType[2] = 0x109;
  r->p.meters.meterExp[2] = 12;    // beyond the exponent list
  r->p.meters.meterAttr[2] = 0x10; // import: a current has none ("---" alone)
  sn::cmetersSetConfigToPanel(*r);
  EXPECT_EQ(value(0, &R::me), 0x0C00);
  // An attribute a list lacks is shown as an item of its own.
  EXPECT_EQ(items(1, &R::att), (std::vector<int>{1, 2, 8}));
  EXPECT_EQ(value(1, &R::att), 8);
  EXPECT_EQ(items(2, &R::att), (std::vector<int>{15, 1}));
  EXPECT_EQ(value(2, &R::att), 1);
  // A commit elsewhere keeps the type and the exponent; the energy code offers its power's
  // attributes, so its own stays; an attribute a list lacks stays as well, until the user
  // picks another.
  EXPECT_EQ(ringValues(a, sn::CMETERA_ATT1), (std::vector<int>{1, 2}));
  enter(1, &R::tarif, 3);
  EXPECT_EQ(r->p.meters.meterType[0], 0x0C00);
  EXPECT_EQ(r->p.meters.meterAttr[0], 0x12);
  EXPECT_EQ(r->p.meters.meterAttr[1], 0x83);
  EXPECT_EQ(r->p.meters.meterAttr[2], 0x10);
  EXPECT_EQ(r->p.meters.meterExp[2], 12);
  enter(1, &R::att, 2);
  EXPECT_EQ(r->p.meters.meterAttr[1], 0x23);
  EXPECT_EQ(items(1, &R::att), (std::vector<int>{1, 2}));
}

// A held type the network form does not measure (I1 on a single-phase network, from a device
// or a file) is shown as an item of its own and, like every held value, stays while its ring
// shows it: a commit on its page, a take of both pages (a save, a printout) keep it, on either
// page, and the printout names it before and after as the page does. A change of the network
// form still drops what that form does not measure.
TEST_F(MetersPage, AHeldTypeTheNetworkFormLacksStaysUntilTheFormChanges) {
  r->p.meas.netzform = 0;
  for (int meter : {2, 19}) {
    r->p.meters.meterType[meter] = 0x109;
    r->p.meters.meterExp[meter] = 2;
  }
  const auto printed = [this](int meter) {
    char t[400] = "";
    sn::cmetersGetParamValue(*r, 1, meter, t);
    return std::string(t);
  };
  ASSERT_EQ(printed(2), "I1");
  sn::configSetParsToPanel(*r, nullptr, 0.0f);
  for (int meter : {2, 19}) {
    EXPECT_EQ(value(meter, &R::me), 0x109) << meter;
    const std::vector<int> offered = items(meter, &R::me);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 0x109), 1) << meter;
  }
  enter(2, &R::exp, 3);
  enter(0, &R::me, 0x10D);
  sn::configGetParsFromPanel(*r, nullptr, 0.0f);
  for (int meter : {2, 19}) {
    EXPECT_EQ(r->p.meters.meterType[meter], 0x109) << meter;
    EXPECT_EQ(printed(meter), "I1") << meter;
  }
  EXPECT_EQ(r->p.meters.meterExp[2], 3);
  EXPECT_EQ(r->p.meters.meterType[0], 0x10D);
  // The user's own pick replaces it; the network form's check drops the other.
  enter(2, &R::me, 0x108);
  EXPECT_EQ(r->p.meters.meterType[2], 0x108);
  sn::dependValidateNetzform(*r);
  EXPECT_EQ(r->p.meters.meterType[19], 0);
  EXPECT_EQ(value(19, &R::me), 0);
}

// An exponent outside the ring's -3..9 (from a device or a file) is shown as an item of its
// own, named by its number as the printout gives it, which the page's read keeps; the next
// exponent the ring offers removes it (the ring showed the exponent shown before).
TEST_F(MetersPage, AnExponentTheRingDoesNotOfferIsShownAsStored) {
  std::vector<int> offered;
  for (int e = -3; e <= 9; ++e)
    offered.push_back(e);
  const struct {
    int meter;
    std::int16_t exponent;
    bool own;
  } steps[] = {{2, 12, true}, {2, -5, true}, {2, 3, false}, {20, 10, true}, {20, 0, false}};
  for (const auto &s : steps) {
    SCOPED_TRACE(std::to_string(s.meter) + ": " + std::to_string(s.exponent));
    r->p.meters.meterType[s.meter] = 0x109;
    r->p.meters.meterExp[s.meter] = s.exponent;
    sn::cmetersSetConfigToPanel(*r);
    EXPECT_EQ(value(s.meter, &R::exp), s.exponent);
    std::vector<int> expected = offered;
    if (s.own)
      expected.push_back(s.exponent);
    EXPECT_EQ(items(s.meter, &R::exp), expected);
    if (s.own) {
      char printed[256];
      sn::cmetersGetExpParamValue(*r, 1, s.meter, printed);
      EXPECT_EQ(label(s.meter, &R::exp, 13), printed) << "named as the printout names it";
    }
    sn::configGetParsFromPanel(*r, nullptr, 0.0f);
    EXPECT_EQ(r->p.meters.meterExp[s.meter], s.exponent);
  }
}

TEST_F(MetersPage, RolloverTextsOfBothPages) {
  for (int i = 16; i < 32; ++i)
    r->p.meters.meterType[i] = 0x10D;
  r->p.meters.meterExp[16] = 9;
  sn::cmetersSetConfigToPanel(*r);
  for (int i = 17; i < 32; ++i)
    EXPECT_EQ(duration(i), duration(17)) << i;
  EXPECT_NE(duration(16), duration(17));
  EXPECT_EQ(duration(15), " ");
  // A current with no nominal value never rolls over.
  r->p.meters.meterType[16] = 0x108;
  r->p.meas.iPrim = 0;
  sn::cmetersSetConfigToPanel(*r);
  EXPECT_EQ(duration(16), "---");
}

TEST_F(MetersPage, HelpByKind) {
  // Meters in use: their rings take clicks.
  for (int i : {8, 15, 28})
    r->p.meters.meterType[i] = 0x10D;
  sn::cmetersSetConfigToPanel(*r);
  static int asked = 0;
  fw::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  const struct {
    int panel;
    int control, id;
  } cases[] = {{b, sn::CMETERB_ATT29, 2253},    {b, sn::CMETERB_DUR17, 2256}, {a, sn::CMETERA_ME1, 2252},
               {a, sn::CMETERA_TARIF16, 2254},  {a, sn::CMETERA_EXP9, 2255},  {a, sn::CMETERA_STREXP, 0},
               {b, sn::CMETERB_DECORATION_5, 0}};
  for (const auto &c : cases) {
    asked = 0;
    ui.rightClick(c.panel, c.control);
    ui.pass();
    EXPECT_EQ(asked, c.id) << c.control;
  }
  fw::DeviceImportsTable.DisplayContextHelp = nullptr;
}

TEST_F(MetersPage, ALanguageChangeRewritesTheWordsOnly) {
  r->p.meters.meterType[29] = 0x10D;
  r->p.meters.meterAttr[29] = 0x1A;
  sn::cmetersSetConfigToPanel(*r);
  const std::string exponent = label(29, &R::exp, 5);
  hostWords()[981] = "no tariff";
  hostWords()[582] = "Tariff";
  hostWords()[984] = "Exponent";
  sn::cmetersUpdateLanguage(*r);
  EXPECT_EQ(value(29, &R::tarif), 10);
  EXPECT_EQ(label(29, &R::tarif, 0), "no tariff");
  EXPECT_EQ(label(29, &R::tarif, 15), "Tariff 15");
  EXPECT_EQ(label(29, &R::exp, 5), exponent);
  char header[64] = "";
  GetCtrlVal(b, sn::CMETERB_STRTARIFF, header);
  EXPECT_STREQ(header, "Tariff");
}

} // namespace
} // namespace sorntest
