// The time-zone page: the PC's zones converted to the device's UTC rules, the carry rules,
// the id table, the limit check, the defaults and the page's switching, list and rule texts.
#include <qxm/ostra/pages/czone.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/czone.h>

#include <cstring>
#include <string>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using ::testing::ElementsAre;

std::vector<int> rules(const ZoneBlock &z) {
  return {z.dstWeek, z.dstMonth, z.dstDayOfWeek, z.dstHour, z.dstMinute, z.dstOffset,
          z.stdWeek, z.stdMonth, z.stdDayOfWeek, z.stdHour, z.stdMinute, z.stdOffset};
}

TEST(ZoneRules, CentralEuropeIsTakenInUtc) {
  ZoneInfo info;
  ASSERT_TRUE(czoneGetZoneInformation("W. Europe Standard Time", info));
  EXPECT_EQ(info.zoneId, 110);
  DeviceConfig r;
  czoneCopyFromTimeZoneInfo(r, info, 1);
  // Last Sunday of March 01:00 UTC (local 02:00), last Sunday of October 01:00 UTC (local 03:00).
  EXPECT_EQ(rules(r.p.zone), (std::vector<int>{5, 3, 0, 1, 0, 120, 5, 10, 0, 1, 0, 60}));
  EXPECT_EQ(r.p.zone.zoneId, 110);
  czoneCopyFromTimeZoneInfo(r, info, 0);
  EXPECT_EQ(czoneIsEnabled(r), 0);

  // A zone that does not switch brings no rule, whatever the box says.
  ASSERT_TRUE(czoneGetZoneInformation("India Standard Time", info));
  czoneCopyFromTimeZoneInfo(r, info, 1);
  EXPECT_EQ(czoneIsEnabled(r), 0);
  EXPECT_EQ(r.p.zone.stdOffset, 330);
  EXPECT_EQ(r.p.zone.dstMonth, 1);
  EXPECT_FALSE(czoneGetZoneInformation("Mexico Standard Time 2", info));
}

TEST(ZoneRules, CorrectDateTimeCarries) {
  const struct {
    ZoneDate in, out;
  } cases[] = {
      {{2000, 3, 0, 5, 1, -30}, {2000, 3, 0, 5, 0, 30}},   // minute -30: previous hour
      {{2000, 3, 0, 5, -1, 0}, {2000, 3, 6, 4, 23, 0}},    // hour -1: previous weekday, and week
      {{2000, 3, -1, 2, 5, 0}, {2000, 3, 6, 1, 5, 0}},     // weekday -1: previous week
      {{2000, 3, 2, 0, 5, 0}, {2000, 2, 2, 5, 5, 0}},      // week 0: week 5 of the previous month
      {{2000, 0, 2, 3, 5, 0}, {1999, 12, 2, 3, 5, 0}},     // month 0: December of the year before
      {{2000, 3, 0, 1, 0, -90}, {2000, 2, 6, 5, 23, -30}}, // one carry each, in order
      {{2000, 3, 0, 1, 23, 75}, {2000, 3, 1, 1, 0, 15}},   // minute 75: next hour, next weekday
      {{2000, 3, 6, 5, 24, 0}, {2000, 4, 0, 1, 0, 0}},     // hour 24 on Saturday of week 5
      {{2000, 12, 7, 5, 0, 0}, {2001, 1, 0, 1, 0, 0}},     // weekday 7 in the last week of December
  };
  for (const auto &c : cases) {
    ZoneDate d = c.in;
    CorrectDateTime(d);
    EXPECT_EQ((std::vector<int>{d.year, d.month, d.dayOfWeek, d.week, d.hour, d.minute}),
              (std::vector<int>{c.out.year, c.out.month, c.out.dayOfWeek, c.out.week, c.out.hour, c.out.minute}))
        << c.in.month << "/" << c.in.dayOfWeek << "/" << c.in.week << " " << c.in.hour << ":" << c.in.minute;
  }
}

TEST(ZoneRules, IdsAreExactAndCaseSensitive) {
  EXPECT_EQ(GetZoneID("Mexico Standard Time 2"), 13);
  EXPECT_EQ(GetZoneID("US Mountain Standard Time"), 15);
  EXPECT_EQ(GetZoneID("UTC"), static_cast<std::int32_t>(0x80000050u));
  EXPECT_EQ(GetZoneID("w. europe standard time"), -1);
  EXPECT_EQ(GetZoneID("Nowhere Standard Time"), -1);
  EXPECT_EQ(GetZoneID(nullptr), -1);
}

TEST(ZoneRules, LimitsDefaultsAndTheImage) {
  DeviceConfig r;
  czoneSetDefaultValue(r);
  EXPECT_EQ(rules(r.p.zone), (std::vector<int>{5, 3, 0, 1, 0, 120, 5, 10, 0, 1, 0, 60}));
  EXPECT_EQ(r.p.zone.zoneId, 110);
  std::uint8_t image[20] = {};
  czoneSetParsToBuffer(r, image);
  EXPECT_EQ(image[2], 2);
  EXPECT_EQ(image[10], 9);
  r.p.zone = ZoneBlock{3, 0, 9, 30, 75, 900, 4, 13, 7, 24, 60, -900, -1};
  EXPECT_EQ(czoneCheckLimits(r), 1);
  EXPECT_EQ(rules(r.p.zone), (std::vector<int>{3, 1, 6, 23, 0, 840, 4, 12, 6, 23, 0, -840}));
  r.p.zone.stdWeek = 0;
  EXPECT_EQ(czoneCheckLimits(r), 0);
  EXPECT_EQ(r.p.zone.dstWeek, 0);
}

class ZonePage : public Core {
protected:
  DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    hostWords().insert(
        {{717, "Sonntag"}, {711, "Montag"}, {929, "letzter DOW des Monats"}, {763, "benutzerdefiniert"}});
    r = &addDevice((1 << 16) | 5);
    r->p.hw.cu = qxm::core::versionMake(1, 20, 1628);
    ASSERT_EQ(configDisplayPanel(*r), 0);
    page = r->panels[PNL_CZONE];
    ASSERT_GT(page, 0);
  }
  int val(int control) {
    int v = -1;
    GetCtrlVal(page, control, &v);
    return v;
  }
  int dimmed(int control) {
    int d = -1;
    GetCtrlAttribute(page, control, ATTR_DIMMED, &d);
    return d;
  }
  std::string label(int control, int index) {
    char t[256] = "";
    GetLabelFromIndex(page, control, index, t);
    return t;
  }
};

TEST_F(ZonePage, TheListOffersTheKnownZonesByOffsetAndFindsTheRecordsZone) {
  int items = 0;
  GetNumListItems(page, CZONE_TZLIST, &items);
  ASSERT_GT(items, 50);
  EXPECT_EQ(items, czoneNumTimeZoneKeys() + 1);
  EXPECT_EQ(label(CZONE_TZLIST, 0), "benutzerdefiniert");
  int previous = -1000;
  for (int i = 0; i < czoneNumTimeZoneKeys(); ++i) {
    ZoneInfo info;
    ASSERT_TRUE(czoneGetZoneInformation(czoneTimeZoneKey(i), info));
    EXPECT_GE(info.base, previous) << czoneTimeZoneKey(i);
    previous = info.base;
    EXPECT_STRNE(czoneTimeZoneKey(i), "Mexico Standard Time 2");
  }
  // The record's zone 110 is selected and its rules come from the PC.
  const int listed = val(CZONE_TZLIST);
  ASSERT_GT(listed, 0);
  EXPECT_STREQ(czoneTimeZoneKey(listed - 1), "W. Europe Standard Time");
  EXPECT_EQ(val(CZONE_MONTHDLT), 3);
  EXPECT_EQ(val(CZONE_RULESTD), 5);
}

TEST_F(ZonePage, TheBoxSwitchesBothRulesAndARuleChangeMakesTheZoneUserDefined) {
  ASSERT_EQ(ui.setValue(page, CZONE_ENABLED, 0), 0);
  EXPECT_EQ(r->p.zone.dstWeek, 0);
  EXPECT_EQ(r->p.zone.stdWeek, 0);
  for (int id : {CZONE_DELTADLT, CZONE_DOWDLT, CZONE_MONTHDLT, CZONE_HOURDLT, CZONE_MINDLT, CZONE_RULEDLT, CZONE_DOWSTD,
                 CZONE_MONTHSTD, CZONE_HOURSTD, CZONE_MINSTD, CZONE_RULESTD})
    EXPECT_EQ(dimmed(id), 1) << id;
  EXPECT_EQ(dimmed(CZONE_DELTASTD), 0);
  ASSERT_EQ(ui.setValue(page, CZONE_ENABLED, 1), 0);
  EXPECT_EQ(r->p.zone.dstWeek, 5);
  EXPECT_EQ(r->p.zone.stdWeek, 5);
  EXPECT_EQ(dimmed(CZONE_RULEDLT), 0);

  ASSERT_EQ(ui.setValue(page, CZONE_HOURDLT, 2), 0);
  EXPECT_EQ(val(CZONE_TZLIST), 0);
  EXPECT_EQ(r->p.zone.zoneId, -1);
  EXPECT_EQ(r->p.zone.dstHour, 2);
  EXPECT_EQ(val(CZONE_HOURDLT), 2) << "a user-defined zone keeps its rules";
  ASSERT_EQ(ui.setValue(page, CZONE_DELTASTD, 900), 0);
  EXPECT_EQ(r->p.zone.stdOffset, 840);
}

TEST_F(ZonePage, RuleItemsNameTheChosenWeekday) {
  EXPECT_EQ(label(CZONE_RULEDLT, 0), "1. Sonntag des Monats");
  EXPECT_EQ(label(CZONE_RULEDLT, 3), "4. Sonntag des Monats");
  EXPECT_EQ(label(CZONE_RULEDLT, 4), "letzter Sonntag des Monats");
  ASSERT_EQ(ui.setValue(page, CZONE_DOWSTD, 1), 0);
  EXPECT_EQ(label(CZONE_RULESTD, 4), "letzter Montag des Monats");
  unsigned short v = 0;
  GetValueFromIndex(page, CZONE_RULESTD, 4, &v);
  EXPECT_EQ(v, 5);
}

TEST_F(ZonePage, OnlyFirmwareFromOneFourteenHasTheBlock) {
  device().takeLog();
  r->p.hw.cu = qxm::core::versionMake(1, 13, 0);
  EXPECT_EQ(czoneReadData(*r), 0);
  EXPECT_EQ(czoneWriteData(*r), 0);
  EXPECT_TRUE(device().takeLog().empty());
  r->p.hw.cu = qxm::core::versionMake(1, 14, 0);
  EXPECT_EQ(czoneWriteData(*r), 0);
  EXPECT_EQ(czoneReadData(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4200 10", "R 4200 10"));
}

TEST_F(ZonePage, TheBlocksHeadingPrintsNoTextWithOrWithoutTheBlock) {
  for (const int minor : {13, 14}) {
    r->p.hw.cu = qxm::core::versionMake(1, minor, 0);
    char text[kParamTextCapacity] = "stale";
    czoneGetParamValue(*r, 0, -1, text);
    EXPECT_STREQ(text, "") << minor;
  }
}

// The printout names the rules and the zone as the page shows them once it is built, whether
// the printout is made before or after: a known zone with the rules the PC gives it, a zone of
// the user's own, a zone without daylight saving, a zone the PC does not know.
TEST_F(Core, ThePrintoutBeforeThePageIsBuiltIsWhatThePageThenShows) {
  hostWords().insert({{717, "Sonntag"},
                      {711, "Montag"},
                      {712, "Dienstag"},
                      {716, "Samstag"},
                      {919, "M\xE4rz"},
                      {920, "April"},
                      {925, "September"},
                      {926, "Oktober"},
                      {927, "November"},
                      {929, "letzter DOW des Monats"},
                      {763, "benutzerdefiniert"}});
  const struct {
    ZoneBlock stored;
    const char *rule, *hour, *zone; // what the page shows of the start rule and the zone
  } cases[] = {
      // US Eastern, its rules stored in local time: the page shows the PC's rules in UTC.
      {{2, 3, 0, 2, 0, -240, 1, 11, 0, 2, 0, -300, 40}, "2. Sonntag des Monats", "7", "(UTC-05:00)"},
      {{3, 4, 2, 5, 30, 90, 4, 9, 6, 22, 15, 30, -1}, "3. Dienstag des Monats", "5", "benutzerdefiniert"},
      {{0, 3, 0, 1, 0, 120, 0, 10, 0, 1, 0, 60, 110}, "---", "1", "(UTC+01:00)"},
      {{5, 4, 1, 3, 45, 60, 5, 9, 1, 4, 0, 0, 13}, "letzter Montag des Monats", "3", "benutzerdefiniert"},
  };
  int address = 5;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored.zoneId);
    DeviceConfig &r = addDevice((1 << 16) | address++);
    r.p.hw.cu = qxm::core::versionMake(1, 20, 1628);
    r.p.zone = c.stored;
    std::vector<std::string> printed;
    for (int entry = 1; entry <= 13; ++entry) {
      char text[kParamTextCapacity] = "stale";
      czoneGetParamValue(r, entry, -1, text);
      printed.emplace_back(text);
    }
    ASSERT_EQ(configDisplayPanel(r), 0);
    const int p = r.panels[PNL_CZONE];
    ASSERT_GT(p, 0);
    const auto ring = [p](int control) {
      int index = -1;
      char t[256] = "";
      GetCtrlIndex(p, control, &index);
      GetLabelFromIndex(p, control, index, t);
      return std::string(t);
    };
    const auto number = [p](int control) {
      double v = 0;
      GetCtrlVal(p, control, &v);
      return std::to_string(static_cast<int>(v));
    };
    // The controls of each rule (start: daylight saving; end: standard time).
    struct Rule {
      int delta, dow, month, hour, minute, rule;
    };
    for (const bool start : {true, false}) {
      const std::size_t at = start ? 0 : 6;
      const Rule k =
          start ? Rule{CZONE_DELTADLT, CZONE_DOWDLT, CZONE_MONTHDLT, CZONE_HOURDLT, CZONE_MINDLT, CZONE_RULEDLT}
                : Rule{CZONE_DELTASTD, CZONE_DOWSTD, CZONE_MONTHSTD, CZONE_HOURSTD, CZONE_MINSTD, CZONE_RULESTD};
      int dimmed = 0;
      GetCtrlAttribute(p, k.rule, ATTR_DIMMED, &dimmed);
      // A rule not in force (the box unticked) is named as none; its ring is dimmed.
      EXPECT_EQ(printed[at], dimmed ? "---" : ring(k.rule)) << start;
      EXPECT_EQ(printed[at + 1], ring(k.month)) << start;
      EXPECT_EQ(printed[at + 2], ring(k.dow)) << start;
      EXPECT_EQ(printed[at + 3], number(k.hour)) << start;
      EXPECT_EQ(printed[at + 4], number(k.minute)) << start;
      EXPECT_EQ(printed[at + 5], number(k.delta) + " Min") << start;
    }
    EXPECT_EQ(printed[12], ring(CZONE_TZLIST));
    EXPECT_EQ(printed[0], c.rule);
    EXPECT_EQ(printed[3], c.hour);
    EXPECT_EQ(printed[12].rfind(c.zone, 0), 0u) << printed[12];
  }
}

} // namespace
} // namespace ostratest
