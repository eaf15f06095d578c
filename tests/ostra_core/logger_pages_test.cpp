// The logger pages on the notebook: the memory give-way, the power-mean boxes, the dimming of
// the quantity lists, the read-out visibility, the refresh after a synchronisation change and
// the two boxes of the recorder's endless bit.
#include <qxm/ostra/pages/cdisturb.h>
#include <qxm/ostra/pages/clogger.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/pages/ring.h>
#include <qxm/ostra/panels/cdisturb.h>
#include <qxm/ostra/panels/clogger.h>
#include <qxm/ostra/panels/clogmeter.h>
#include <qxm/ostra/panels/clogset.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using ::testing::ElementsAre;

class LoggerPages : public Core {
protected:
  DeviceConfig *r = nullptr;
  int set = 0, logger = 0, meter = 0, disturb = 0;
  std::vector<std::string> steps;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice((1 << 16) | 5);
    r->p.hw.options |= kOptLogger;
    r->p.hw.cu = qxm::core::versionMake(1, 20);
    ASSERT_EQ(configDisplayPanel(*r), 0);
    set = r->panels[PNL_CLOGSET];
    logger = r->panels[PNL_CLOGGER];
    meter = r->panels[PNL_CLOGMETER];
    disturb = r->panels[PNL_CDISTURB];
    ASSERT_GT(set, 0);
    cloggerSetConfigToPanel(*r);
    pageSetTrace([this](const char *s) { steps.push_back(s); });
  }
  void TearDown() override {
    pageSetTrace(nullptr);
    Core::TearDown();
  }
  void enter(int panel, int control, qxui::AttrValue v) { ASSERT_EQ(ui.setValue(panel, control, v), 0) << control; }
  int value(int panel, int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  int attr(int panel, int control, int a) {
    int v = -1;
    GetCtrlAttribute(panel, control, a, &v);
    return v;
  }
};

TEST_F(LoggerPages, TheCommittedShareGivesWay) {
  enter(set, CLOGSET_MMEAN1, static_cast<unsigned char>(40));
  EXPECT_EQ(r->p.logger.memorySplit[0], 30);
  unsigned char shown = 0, total = 0;
  GetCtrlVal(set, CLOGSET_MMEAN1, &shown);
  GetCtrlVal(set, CLOGSET_MTOTAL, &total);
  EXPECT_EQ(shown, 30);
  EXPECT_EQ(total, 100);
  enter(set, CLOGSET_MMEAN2, static_cast<unsigned char>(50)); // the six others hold 90
  EXPECT_EQ(r->p.logger.memorySplit[1], 10);
  // A full read takes no share; byte 7 is 0 after any read.
  r->p.logger.memorySplit[7] = 9;
  SetCtrlVal(set, CLOGSET_MMINMAX, static_cast<unsigned char>(77));
  cloggerGetConfigFromPanel(*r, -1);
  EXPECT_EQ(r->p.logger.memorySplit[2], 10);
  EXPECT_EQ(r->p.logger.memorySplit[7], 0);
}

TEST_F(LoggerPages, PowerMeansInBoxOrderAndTheOpenLists) {
  enter(logger, CLOGGER_EN3, 1);
  enter(logger, CLOGGER_EN1, 1);
  EXPECT_THAT(r->p.logger.powerMeans, ElementsAre(0x0D00, 0x0D0A, 0, 0, 0, 0, 0));
  EXPECT_EQ(attr(logger, CLOGGER_MEAN9, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(logger, CLOGGER_MEAN10, ATTR_DIMMED), 1);
  int items = 0;
  GetNumListItems(logger, CLOGGER_MEAN9, &items);
  ASSERT_GT(items, 3);
  r->p.logger.means[0] = 0x0E00;
  r->p.logger.means[1] = 0x0E01;
  r->p.logger.means[2] = 0x0E02;
  cloggerSetConfigToPanel(*r);
  for (int *ring : {&CLOGGER_MEAN9, &CLOGGER_MEAN10, &CLOGGER_MEAN11, &CLOGGER_MEAN12})
    EXPECT_EQ(attr(logger, *ring, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(logger, CLOGGER_MEAN13, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(logger, CLOGGER_MINMAX1, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(logger, CLOGGER_MINMAX2, ATTR_DIMMED), 1);
}

TEST_F(LoggerPages, ReadOutControlsByMode) {
  const struct {
    int mode, hour, weekDay, monthDay;
  } cases[] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 1, 0, 0}, {4, 1, 1, 0},
               {5, 1, 0, 1}, {6, 1, 0, 0}, {7, 1, 0, 0}, {8, 1, 0, 0}};
  for (auto c : cases) {
    enter(meter, CLOGMETER_RDMODE, static_cast<unsigned char>(c.mode));
    EXPECT_EQ(r->p.logger.readMode, c.mode);
    EXPECT_EQ(attr(meter, CLOGMETER_HOURS, ATTR_VISIBLE), c.hour) << c.mode;
    EXPECT_EQ(attr(meter, CLOGMETER_HOURSTR, ATTR_VISIBLE), c.hour) << c.mode;
    EXPECT_EQ(attr(meter, CLOGMETER_DOW, ATTR_VISIBLE), c.weekDay) << c.mode;
    EXPECT_EQ(attr(meter, CLOGMETER_DOM, ATTR_VISIBLE), c.monthDay) << c.mode;
  }
}

TEST_F(LoggerPages, ASyncCommitShowsTheIoPositionsAgain) {
  enter(logger, CLOGGER_EN2, 1);
  EXPECT_TRUE(std::find(steps.begin(), steps.end(), std::string("cmoduleSetConfigToPanel")) == steps.end());
  enter(logger, CLOGGER_SYNC, static_cast<unsigned short>(0));
  EXPECT_TRUE(std::find(steps.begin(), steps.end(), std::string("cmoduleSetConfigToPanel")) != steps.end());
}

TEST_F(LoggerPages, TheRecordersEndlessBoxesStayEqual) {
  enter(set, CLOGSET_EDISTURB, 1);
  EXPECT_EQ(r->p.disturb.mode & 1, 1);
  EXPECT_EQ(value(disturb, CDISTURB_CHKENDLESS), 1);
  // A later commit on the recorder page keeps the choice.
  enter(disturb, CDISTURB_SAMPLES, static_cast<unsigned short>(300));
  EXPECT_EQ(r->p.disturb.mode & 1, 1);
  EXPECT_EQ(r->p.disturb.samples, 300);
  // And the other way round: the hidden box read into the bit shows on CLOGSET at once.
  SetCtrlVal(disturb, CDISTURB_CHKENDLESS, 0);
  cdisturbGetConfigFromPanel(*r, CDISTURB_CHKENDLESS);
  EXPECT_EQ(value(set, CLOGSET_EDISTURB), 0);
  enter(set, CLOGSET_EMEAN1, 1);
  EXPECT_EQ(r->p.disturb.mode & 1, 0);
  EXPECT_EQ(r->p.logger.endless & 0x41, 0x01);
}

// The device's logger bit 6 and its recorder's endless bit disagree: a take of both pages
// with nothing edited keeps each as the device holds it; ticking either box sets both.
TEST_F(LoggerPages, UneditedRecorderBoxesKeepBothEndlessBitsAsTheDeviceHoldsThem) {
  const struct {
    std::uint16_t endless;
    std::uint8_t mode;
  } devices[] = {{0x30, 1}, {0x70, 0}};
  for (const auto &d : devices) {
    r->p.logger.endless = d.endless;
    r->p.disturb.mode = d.mode;
    cloggerSetConfigToPanel(*r);
    cdisturbSetConfigToPanel(*r);
    cloggerGetConfigFromPanel(*r, -1);
    cdisturbGetConfigFromPanel(*r, -1);
    cloggerGetConfigFromPanel(*r, CLOGSET_EMEAN1);
    EXPECT_EQ(r->p.logger.endless, d.endless);
    EXPECT_EQ(r->p.disturb.mode, d.mode);
  }
  // Now logger bit 6 set, the recorder's clear: each page's box, ticked, sets both.
  enter(set, CLOGSET_EDISTURB, 1);
  EXPECT_EQ(r->p.logger.endless, 0x70);
  EXPECT_EQ(r->p.disturb.mode & 1, 1);
  r->p.logger.endless = 0x30;
  cloggerSetConfigToPanel(*r);
  cdisturbSetConfigToPanel(*r);
  enter(disturb, CDISTURB_CHKENDLESS, 0);
  EXPECT_EQ(r->p.logger.endless, 0x30);
  EXPECT_EQ(r->p.disturb.mode & 1, 0);
  enter(disturb, CDISTURB_CHKENDLESS, 1);
  EXPECT_EQ(r->p.logger.endless, 0x70);
  EXPECT_EQ(r->p.disturb.mode & 1, 1);
}

// A record count, pre-trigger share or quantity the recorder's rings do not list is shown as
// stored, an item of its own named by its number, gone again with listed ones; a read of the
// page keeps them.
TEST_F(LoggerPages, RecorderRingsShowValuesTheyDoNotListAsStored) {
  const struct Row {
    int samples, preTrigger, quantity;
    bool listed;
  } rows[] = {{300, 25, 0, true}, {250, 30, 9999, false}, {500, 100, 0, true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.samples);
    r->p.disturb.samples = static_cast<decltype(r->p.disturb.samples)>(row.samples);
    r->p.disturb.preTrigger = static_cast<decltype(r->p.disturb.preTrigger)>(row.preTrigger);
    r->p.disturb.quantity[0] = static_cast<decltype(r->p.disturb.quantity[0] + 0)>(row.quantity);
    cdisturbSetConfigToPanel(*r);
    for (const auto &[ring, value] : {std::pair{CDISTURB_SAMPLES, row.samples},
                                      {CDISTURB_PRETRIG, row.preTrigger},
                                      {CDISTURB_MEASTYPE1, row.quantity}}) {
      int v = -1, index = -1;
      GetCtrlVal(disturb, ring, &v);
      EXPECT_EQ(v, value) << ring;
      char label[64] = "";
      GetCtrlIndex(disturb, ring, &index);
      GetLabelFromIndex(disturb, ring, index, label);
      if (!row.listed) {
        EXPECT_STREQ(label, std::to_string(value).c_str()) << ring;
      }
    }
    int samplesItems = 0;
    GetNumListItems(disturb, CDISTURB_SAMPLES, &samplesItems);
    EXPECT_EQ(samplesItems, row.listed ? 5 : 6);
    cdisturbGetConfigFromPanel(*r, -1);
    EXPECT_EQ(r->p.disturb.samples, row.samples);
    EXPECT_EQ(r->p.disturb.preTrigger, row.preTrigger);
    EXPECT_EQ(r->p.disturb.quantity[0], row.quantity);
  }
}

// The logger's min/max interval, synchronisation input, weekday and hour of the meter readings
// show a value their rings do not list as stored, an item of its own named by its number, gone
// again with listed ones; a read of the pages keeps them (the check clears an input the device
// does not have).
TEST_F(LoggerPages, LoggerRingsShowValuesTheyDoNotListAsStored) {
  const struct Row {
    unsigned interval, sync, weekDay, hour;
    bool listed;
  } rows[] = {{900, 0, 1, 6, true}, {7, 99, 9, 30, false}, {10800, 0, 6, 23, true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.interval);
    LoggerPars &b = r->p.logger;
    b.minMaxInterval = static_cast<decltype(b.minMaxInterval)>(row.interval);
    b.sync = static_cast<decltype(b.sync)>(row.sync);
    b.readWeekDay = static_cast<decltype(b.readWeekDay)>(row.weekDay);
    b.readHour = static_cast<decltype(b.readHour)>(row.hour);
    cloggerSetConfigToPanel(*r);
    const struct {
      int panel, ring;
      unsigned value;
      std::string label;
    } rings[] = {{logger, CLOGGER_INTERVALT3, row.interval, std::to_string(row.interval) + " s"},
                 {logger, CLOGGER_SYNC, row.sync, std::to_string(row.sync)},
                 {meter, CLOGMETER_DOW, row.weekDay, std::to_string(row.weekDay)},
                 {meter, CLOGMETER_HOURS, row.hour, std::to_string(row.hour) + ":00"}};
    for (const auto &g : rings) {
      SCOPED_TRACE(g.ring);
      unsigned v = 0;
      if (g.ring == CLOGGER_INTERVALT3) {
        GetCtrlVal(g.panel, g.ring, &v);
      } else if (g.ring == CLOGGER_SYNC) {
        unsigned short s = 0;
        GetCtrlVal(g.panel, g.ring, &s);
        v = s;
      } else {
        unsigned char c = 0;
        GetCtrlVal(g.panel, g.ring, &c);
        v = c;
      }
      EXPECT_EQ(v, g.value);
      if (!row.listed) {
        int index = -1;
        char label[64] = "";
        GetCtrlIndex(g.panel, g.ring, &index);
        GetLabelFromIndex(g.panel, g.ring, index, label);
        EXPECT_EQ(label, g.label);
      }
    }
    int hours = 0;
    GetNumListItems(meter, CLOGMETER_HOURS, &hours);
    EXPECT_EQ(hours, row.listed ? 24 : 25);
    cloggerGetConfigFromPanel(*r, -1);
    EXPECT_EQ(b.minMaxInterval, row.interval);
    EXPECT_EQ(b.readWeekDay, row.weekDay);
    EXPECT_EQ(b.readHour, row.hour);
  }
}

// The read mode, the day of month and the quantities of the logger's rings show a value they
// do not list as stored, an item of its own named as the printout names it (by its number
// where the printout has no name), gone again with listed ones; a read of the pages keeps
// them. The rings showed the item of the last showing.
TEST_F(LoggerPages, ReadModeDayAndQuantityRingsShowValuesTheyDoNotListAsStored) {
  const struct Row {
    unsigned readMode, day, mean, minMax, meterCode;
    bool listed;
    const char *modeLabel, *dayLabel;
  } rows[] = {{5, 3, 0, 0, 0, true, nullptr, nullptr},
              {9, 29, 0x0F01, 0x0B01, 0x0101, false, "9", "29"},
              {3, 28, 0, 0, 0, true, nullptr, nullptr},
              {0, 0, 0x0E00 + 40, 0x0100 + 50, 0x0700 + 30, false, "0", "0"}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.readMode);
    LoggerPars &b = r->p.logger;
    b.readMode = static_cast<decltype(b.readMode)>(row.readMode);
    b.readDay = static_cast<decltype(b.readDay)>(row.day);
    b.means[0] = static_cast<std::uint16_t>(row.mean);
    b.minMax[0] = static_cast<std::uint16_t>(row.minMax);
    b.meters[0] = static_cast<std::uint16_t>(row.meterCode);
    cloggerSetConfigToPanel(*r);
    unsigned char mode = 0, day = 0;
    GetCtrlVal(meter, CLOGMETER_RDMODE, &mode);
    GetCtrlVal(meter, CLOGMETER_DOM, &day);
    EXPECT_EQ(mode, row.readMode);
    EXPECT_EQ(day, row.day);
    const struct {
      int panel, ring;
      unsigned value;
    } quantities[] = {{logger, CLOGGER_MEAN9, row.mean},
                      {logger, CLOGGER_MINMAX1, row.minMax},
                      {meter, CLOGMETER_METER1, row.meterCode}};
    for (const auto &q : quantities) {
      unsigned short v = 0;
      GetCtrlVal(q.panel, q.ring, &v);
      EXPECT_EQ(v, q.value) << q.ring;
    }
    int modes = 0, days = 0;
    GetNumListItems(meter, CLOGMETER_RDMODE, &modes);
    GetNumListItems(meter, CLOGMETER_DOM, &days);
    EXPECT_EQ(modes, row.listed ? 8 : 9);
    EXPECT_EQ(days, row.listed ? 29 : 30);
    if (!row.listed) {
      int index = -1;
      char label[64] = "";
      GetCtrlIndex(meter, CLOGMETER_RDMODE, &index);
      GetLabelFromIndex(meter, CLOGMETER_RDMODE, index, label);
      EXPECT_STREQ(label, row.modeLabel);
      GetCtrlIndex(meter, CLOGMETER_DOM, &index);
      GetLabelFromIndex(meter, CLOGMETER_DOM, index, label);
      EXPECT_STREQ(label, row.dayLabel);
    }
    cloggerGetConfigFromPanel(*r, -1);
    EXPECT_EQ(b.readMode, row.readMode);
    EXPECT_EQ(b.readDay, row.day);
  }
}

TEST_F(LoggerPages, RecorderRingsOfferGroupOne) {
  cdisturbSetConfigToPanel(*r);
  int items = 0;
  GetNumListItems(disturb, CDISTURB_MEASTYPE1, &items);
  ASSERT_GT(items, 1);
  for (int i = 0; i < items; ++i) {
    int v = -1;
    GetValueFromIndex(disturb, CDISTURB_MEASTYPE1, i, &v);
    EXPECT_TRUE(v == 0 || (v >= 256 && v <= 311)) << v;
  }
}

} // namespace
} // namespace ostratest
