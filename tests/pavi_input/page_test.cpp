// The input page: commits on CMEAS and what they leave in the record and on the page.
#include "fixture.h"

#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/pages/meas.h"

#include <cstring>
#include <string>

namespace pv = qxm::pavi;
using pavitest::PaviCore;

namespace {

class PaviInputPage : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int panel = -1;
  void SetUp() override {
    PaviCore::SetUp();
    r = add(261, 4);
    panel = r->win.CMEAS;
    ASSERT_GT(panel, 0);
    r->pars.typeWord = 0x100; // Pavib without the 600 V option
    in().measType1 = 0;
    in().measType2 = 255;
    pv::cmeasSetConfigToPanel(r);
  }
  pv::PaviInputConfig &in() { return r->pars.input; }
  // Chooses the ring item of that value and commits it.
  void choose(int ring, int value) {
    int index = -1;
    ASSERT_GE(GetIndexFromValue(panel, ring, &index, value), 0);
    ASSERT_GE(index, 0) << "no item " << value;
    ui.setIndex(panel, ring, index);
    ui.commit(panel, ring);
  }
  void enter(int ctrl, float value) {
    ui.setValue(panel, ctrl, value);
    ui.commit(panel, ctrl);
  }
  std::string textOf(int ctrl) {
    char s[256] = {};
    GetCtrlVal(panel, ctrl, s);
    return s;
  }
  int items(int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    return n;
  }
};

// A sensor the ring does not list for the input's group (from a device or a file) is shown by
// its number as the record holds it, and a take keeps it; the ring showed its first sensor.
TEST_F(PaviInputPage, ASensorTheRingDoesNotListIsShownAsHeld) {
  const struct { int measType, sensor, items; } rows[] = {{96, 6, 12}, {96, 20, 13}, {34, 1, 3}, {34, 7, 4}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.sensor);
    in().measType1 = static_cast<std::uint8_t>(row.measType);
    in().sensorType1 = static_cast<std::uint8_t>(row.sensor);
    pv::cmeasSetConfigToPanel(r);
    int shown = -1, index = -1;
    GetCtrlVal(panel, CMEAS_SENSOR1, &shown);
    EXPECT_EQ(shown, row.sensor);
    EXPECT_EQ(items(CMEAS_SENSOR1), row.items);
    if (row.items == 13 || row.items == 4) {
      char label[256] = {};
      GetCtrlIndex(panel, CMEAS_SENSOR1, &index);
      GetLabelFromIndex(panel, CMEAS_SENSOR1, index, label);
      EXPECT_STREQ(label, std::to_string(row.sensor).c_str());
    }
    pv::cmeasGetConfigFromPanel(r, -1);
    EXPECT_EQ(in().sensorType1, row.sensor);
  }
}

TEST_F(PaviInputPage, ANewGroupBringsItsDefaults) {
  choose(CMEAS_MESSART1, 4);
  EXPECT_EQ(in().measType1, 96);
  EXPECT_EQ(in().sensorType1, 6);
  EXPECT_EQ(in().rangeStart1, -270.0f);
  EXPECT_EQ(in().rangeEnd1, 1372.0f);
  EXPECT_TRUE(in().flags & pv::kOpenDetect1);
  EXPECT_EQ(items(CMEAS_SENSOR1), 12);
  // The same group again changes nothing.
  enter(CMEAS_VE1, 500);
  choose(CMEAS_MESSART1, 4);
  EXPECT_EQ(in().rangeEnd1, 500.0f);
  EXPECT_EQ(in().measType1, 96);

  choose(CMEAS_MESSART1, 6);
  EXPECT_EQ(in().measType1, 34); // fallback index of a connection the old ring did not hold
  EXPECT_EQ(in().sensorType1, 0);
  EXPECT_EQ(in().rangeStart1, -200.0f);
  EXPECT_EQ(in().rangeEnd1, 850.0f);

  for (auto [group, start, end] : {std::tuple{1, -1000.0f, 1000.0f}, {2, -300.0f, 300.0f}, {3, -50.0f, 50.0f}}) {
    choose(CMEAS_MESSART1, group);
    EXPECT_EQ(in().sensorType1, 255) << group;
    EXPECT_EQ(in().rangeStart1, start) << group;
    EXPECT_EQ(in().rangeEnd1, end) << group;
    EXPECT_EQ(items(CMEAS_SENSOR1), 0);
  }
}

TEST_F(PaviInputPage, ConnectionsOfAResistanceInput) {
  choose(CMEAS_MESSART1, 5);
  choose(CMEAS_ANSCHL1, 0); // 2-wire
  EXPECT_EQ(in().measType1, 1);
  enter(CMEAS_VA1, 20);
  enter(CMEAS_VE1, 300);
  enter(CMEAS_TREF1, 12);
  EXPECT_EQ(in().reference1, 12.0f);
  choose(CMEAS_ANSCHL1, 1); // 3-wire keeps the range; the check zeroes the line resistance
  EXPECT_EQ(in().measType1, 2);
  EXPECT_EQ(in().rangeStart1, 20.0f);
  EXPECT_EQ(in().rangeEnd1, 300.0f);
  EXPECT_EQ(in().reference1, 0.0f);
  // Every commit of a potentiometer connection reloads Ra and Re.
  choose(CMEAS_ANSCHL1, 3);
  EXPECT_EQ(in().measType1, 66);
  EXPECT_EQ(in().rangeStart1, 0.0f);
  EXPECT_EQ(in().rangeEnd1, 0.0f);
  enter(CMEAS_VA1, 100);
  EXPECT_EQ(in().rangeStart1, 100.0f);
  choose(CMEAS_ANSCHL1, 3);
  EXPECT_EQ(in().rangeStart1, 0.0f);
  enter(CMEAS_RD1, 700);
  EXPECT_EQ(in().sensorValue1, 700.0f);
}

TEST_F(PaviInputPage, FrequencySettlingTimeAndMinimum) {
  const std::string before = textOf(CMEAS_MINTSET);
  ui.setValue(panel, CMEAS_OPEN1, 1);
  ui.commit(panel, CMEAS_OPEN1);
  EXPECT_NE(textOf(CMEAS_MINTSET), before);
  enter(CMEAS_FREQ, 5);
  EXPECT_EQ(in().frequency, 10.0f);
  int precision = 0;
  GetCtrlAttribute(panel, CMEAS_TSET, ATTR_PRECISION, &precision);
  EXPECT_EQ(precision, 2);

  r->pars.typeWord = 0x300;
  pv::cmeasSetConfigToPanel(r);
  GetCtrlAttribute(panel, CMEAS_TSET, ATTR_PRECISION, &precision);
  EXPECT_EQ(precision, 3);
  int visible = 1;
  GetCtrlAttribute(panel, CMEAS_FREQ, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  ui.setIndex(panel, CMEAS_FREQLIST, 7);
  ui.commit(panel, CMEAS_FREQLIST);
  EXPECT_EQ(in().frequency, 60.0f);
  EXPECT_GE(in().settlingTime, pv::cmeasCalcMinSettlingTime(r));
  EXPECT_LE(in().settlingTime, 30.0f);
}

TEST_F(PaviInputPage, GroundedModeFlagsAndWholeTakes) {
  ui.setValue(panel, CMEAS_GROUNDED, 1);
  ui.commit(panel, CMEAS_GROUNDED);
  EXPECT_EQ(in().measType1, 6);
  EXPECT_EQ(in().measType2 & ~0x10, 6); // grounded mV, in the input-2 form once read from its ring
  int ticked = 0;
  GetCtrlVal(panel, CMEAS_GROUNDED, &ticked);
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(items(CMEAS_MESSART1), 2); // only mV and thermocouple

  in().measType1 = 0;
  in().measType2 = 255;
  in().flags = 0xFFE2;
  pv::cmeasSetConfigToPanel(r);
  // A take of the whole page reloads no default and keeps bits 5-15, which no box shows.
  ui.setValue(panel, CMEAS_VE1, 123.0f);
  pv::cmeasGetConfigFromPanel(r, -1);
  EXPECT_EQ(in().flags, 0xFFE2);
  EXPECT_EQ(in().rangeEnd1, 123.0f);
  EXPECT_EQ(in().measType1, 0);

  // No page: nothing is touched.
  const pv::PaviInputConfig saved = in();
  r->win.CMEAS = -1;
  pv::cmeasGetConfigFromPanel(r, -1);
  pv::cmeasSetConfigToPanel(r);
  EXPECT_EQ(std::memcmp(&saved, &in(), sizeof saved), 0);
  r->win.CMEAS = panel;
}

TEST_F(PaviInputPage, RingsFollowTheRule) {
  struct Case {
    int code1, typeWord;
    std::vector<int> groups2;
  };
  for (const Case &c :
       {Case{255, 0, {0, 1, 2, 3, 4, 5, 6}}, Case{64, 0, {0, 1, 2, 4, 5, 6}}, Case{64, 4, {0, 1, 3, 4, 5, 6}},
        Case{32, 0, {0, 1, 3, 4, 5, 6}}, Case{1, 0, {0, 1, 4, 5, 6}}, Case{35, 0, {0, 1, 2, 3, 4}},
        // Input 2 off, which the list beside a grounded input lacks, as held.
        Case{6, 0, {1, 4, 0}}}) {
    in().measType1 = static_cast<std::uint8_t>(c.code1);
    in().measType2 = 255;
    r->pars.typeWord = static_cast<std::uint16_t>(0x100 | c.typeWord);
    pv::cmeasSetConfigToPanel(r);
    std::vector<int> values;
    for (int i = 0; i < items(CMEAS_MESSART2); ++i) {
      int v = -1;
      GetValueFromIndex(panel, CMEAS_MESSART2, i, &v);
      values.push_back(v);
    }
    EXPECT_EQ(values, c.groups2) << c.code1 << " word " << c.typeWord;
  }
  // Beside a 2-wire resistance a thermocouple offers the external and the Pt100 junction.
  in().measType1 = 1;
  in().measType2 = 112;
  r->pars.typeWord = 0x100;
  pv::cmeasSetConfigToPanel(r);
  EXPECT_EQ(items(CMEAS_ANSCHL2), 2);
  in().measType1 = 39;
  in().measType2 = 255;
  pv::cmeasSetConfigToPanel(r);
  pv::cmeasCreateConnectionTypeList(panel, CMEAS_ANSCHL2, 23, 39, 0);
  EXPECT_EQ(items(CMEAS_ANSCHL2), 0);
  pv::cmeasCreateConnectionTypeList(panel, CMEAS_ANSCHL1, 2, -1, 0);
  EXPECT_EQ(items(CMEAS_ANSCHL1), 5);
  pv::cmeasCreateConnectionTypeList(panel, CMEAS_ANSCHL1, 32, -1, 0);
  int visible = 1;
  GetCtrlAttribute(panel, CMEAS_ANSCHL1, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(items(CMEAS_ANSCHL1), 0);
}

} // namespace

namespace {

// A code the rings cannot show stays the record's when the page is taken (before a write or a
// save) and on a commit of another control: the multiplexer test codes, a code outside the
// rings, a voltage input on a variant that offers no voltage group, and any code while no
// language words fill the rings.
TEST_F(PaviInputPage, CodesTheRingsCannotShowStayTheRecords) {
  struct Case {
    const char *what;
    int code1, code2, typeWord;
    bool words;
  };
  for (const Case &c :
       {Case{"code 68", 68, 255, 0x100, true}, Case{"test code 8", 8, 255, 0x100, true},
        Case{"test code 136", 136, 255, 0x100, true}, Case{"voltage without a voltage group", 32, 255, 0x104, true},
        Case{"no language words", 96, 1, 0x100, false}}) {
    if (!c.words)
      pavitest::host().words.clear();
    r->pars.typeWord = static_cast<std::uint16_t>(c.typeWord);
    in().measType1 = static_cast<std::uint8_t>(c.code1);
    in().measType2 = static_cast<std::uint8_t>(c.code2);
    pv::cmeasSetConfigToPanel(r);
    pv::cmeasGetConfigFromPanel(r, -1);
    EXPECT_EQ(in().measType1, c.code1) << c.what;
    EXPECT_EQ(in().measType2, c.code2) << c.what;
    enter(CMEAS_TSET, 2.0f);
    EXPECT_EQ(in().measType1, c.code1) << c.what;
    EXPECT_EQ(in().measType2, c.code2) << c.what;
  }
}

} // namespace

namespace {

// A settling time typed above a quarter of the gradient period: the period follows it at once
// (at least four settling times), the limit page shows the period kept, and the set the pages
// give is the record's, so a write then a read gives back what was written.
TEST_F(PaviInputPage, ASettlingTimeTypedMovesTheGradientPeriodTheLimitPageShows) {
  r->pars.gradientTime = 4.0f;
  in().settlingTime = 1.0f;
  pv::configSetParsToPanel(r, nullptr, 0);
  enter(CMEAS_TSET, 2.5f);
  ASSERT_GT(in().settlingTime, 1.0f);
  EXPECT_GE(r->pars.gradientTime, 4.0f * in().settlingTime);
  double shown = 0;
  GetCtrlVal(r->win.CLIMIT, CLIMIT_GRADTIME, &shown);
  EXPECT_FLOAT_EQ(static_cast<float>(shown), r->pars.gradientTime);
  pv::PaviParameterImage held{}, taken{};
  pv::configSetParsToBuffer(r, &held);
  pv::configGetParsFromPanel(r, &taken);
  EXPECT_EQ(std::memcmp(held.bytes, taken.bytes, sizeof held.bytes), 0);
}

// A range end shown in another temperature unit comes back as stored when nothing was typed
// (there and back is not exact in single precision, and every show and take moved it one
// step); a typed end is still taken in the shown unit.
TEST_F(PaviInputPage, ARangeShownInAnotherTemperatureUnitIsTakenBackAsStored) {
  struct UnitScope {
    ~UnitScope() { ::TemperatureUnitCode = 134; }
  } restore;
  in().measType1 = 96; // a thermocouple, -270 .. 1372 degrees C
  in().sensorType1 = 6;
  for (int unit : {134, 262, 6}) {
    ::TemperatureUnitCode = unit;
    for (float start : {-200.3f, 0.1f, 20.7f}) {
      in().rangeStart1 = start;
      in().rangeEnd1 = 1234.56f;
      const float s = in().rangeStart1, e = in().rangeEnd1;
      for (int cycle = 0; cycle < 10; ++cycle) {
        pv::cmeasSetConfigToPanel(r);
        pv::cmeasGetConfigFromPanel(r, -1);
      }
      EXPECT_EQ(std::memcmp(&in().rangeStart1, &s, sizeof s), 0) << unit << " " << start << " " << in().rangeStart1;
      EXPECT_EQ(std::memcmp(&in().rangeEnd1, &e, sizeof e), 0) << unit << " " << in().rangeEnd1;
    }
  }
  ::TemperatureUnitCode = 262;
  pv::cmeasSetConfigToPanel(r);
  enter(CMEAS_VE1, 212.0f);
  EXPECT_FLOAT_EQ(in().rangeEnd1, 100.0f);
}

} // namespace
