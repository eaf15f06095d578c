// The logger and meter-logger pages in their notebook: the record shown and taken back, the
// rows and selectors the device and its fitting have, the min/max source rings, help, words
// and the printout texts.
#include "fixture.h"

#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/pages/io_pages.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Fixture for both logger pages. Tests write the record through block(), call a show or take-over
// function, then read the controls back with the typed getters, or go the other way by setting
// controls and committing. The record and the panels are separate copies, so a change on one side
// reaches the other only through such a call.
class LoggerPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  // Panel handles of the logger page and the meter page. They are copied from the notebook, so
  // whatever rebuilds the panels has to copy them again, as fit() does.
  int page = 0, meters = 0;
  void SetUp() override {
    Core::SetUp();
    // insert() leaves a word that is already there alone, so a test that wants another text for
    // one of these numbers has to assign through the index operator.
    hostWords().insert({{672, "Sekunden"},
                        {671, "Minuten"},
                        {1101, "Stunden"},
                        {669, "Tage"},
                        {668, "Monate"},
                        {667, "Jahre"},
                        {199, "Spannung"},
                        {200, "Strom"},
                        {705, "t\xE4glich"},
                        {711, "Montag"},
                        {717, "Sonntag"},
                        {722, "letzter"},
                        {385, "Digitaleingang"},
                        {632, "Analogeingang"}});
    device().fullProfile(5);
    r = &addDevice(5);
    r->p.ident.versions[kv::kFirmwareWord] = 293;
    // 0x33 has bit 0 (logger) and bit 1 (lists) set; ADeviceWithoutListsOrLogger clears them one
    // at a time with 0x31 and 0x32.
    r->p.ident.deviceOptions = 0x33;
    r->p.meas.netForm = 4;
    page = r->notebook.clogger;
    meters = r->notebook.clogmeter;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both handles
    // without checking them.
    ASSERT_GT(page, 0);
    ASSERT_GT(meters, 0);
  }
  // A reference into the record, not a copy: writing through it skips the page and its limit
  // checks.
  kv::KivLoggerBlock &block() { return r->p.logger.block; }
  static int value(int panel, int control) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  // For the duration fields, which hold doubles. The memory bars are read into a float instead, so
  // neither this getter nor value() is meant for them.
  static double number(int panel, int control) {
    double v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static std::string text(int panel, int control) {
    std::string s;
    GetCtrlVal(panel, control, &s);
    return s;
  }
  static int attr(int panel, int control, int attribute) {
    int v = 0;
    GetCtrlAttribute(panel, control, attribute, &v);
    return v;
  }
  // Labels of a ring on the logger page, in list order; the meter page is not reachable through
  // this helper.
  std::vector<std::string> items(int control) const {
    int n = 0;
    GetNumListItems(page, control, &n);
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) {
      char label[128] = "";
      GetLabelFromIndex(page, control, i, label);
      v.push_back(label);
    }
    return v;
  }
  // Fits the four slots and rebuilds the notebook. kinds must hold at least four entries, since
  // slots 0 to 3 are read without a size check. The ASSERT leaves only this helper when it fails;
  // the test then goes on with the old handles.
  void fit(std::vector<int> kinds) {
    for (int s = 0; s < 4; ++s)
      r->p.ident.moduleType[s] = static_cast<std::uint8_t>(kinds[static_cast<std::size_t>(s)]);
    ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
    page = r->notebook.clogger;
    meters = r->notebook.clogmeter;
  }
  std::string param(int entry, int subIndex) {
    // The buffer starts as "junk" so that an expected empty text proves the call wrote a
    // terminator and did not merely return.
    char s[3000] = "junk";
    kv::cloggerGetParamValue(r, entry, subIndex, s);
    return s;
  }
};

// The unit changes exactly at its own length: 59 s stay seconds and 60 s become 1 minute. A year
// counts 365 days, 365 * 86400 = 31536000 s. One second less is still shown in days, as about
// 364.99999, and not in months.
TEST_F(LoggerPage, TimesShowInTheUnitTheyReadBestIn) {
  const struct {
    double seconds, value;
    const char *unit;
  } cases[] = {{59, 59, "Sekunden"},
               {60, 1, "Minuten"},
               {7200, 2, "Stunden"},
               {86400, 1, "Tage"},
               {31535999, 31535999 / 86400.0, "Tage"},
               {31536000, 1, "Jahre"}};
  for (auto c : cases) {
    kv::cloggerTimeToControls(page, CLOGGER_DUR1, CLOGGER_UNIT1, c.seconds);
    EXPECT_DOUBLE_EQ(number(page, CLOGGER_DUR1), c.value) << c.seconds;
    EXPECT_EQ(text(page, CLOGGER_UNIT1), c.unit) << c.seconds;
  }
}

TEST_F(LoggerPage, TheRecordShownOnThePage) {
  r->p.mean.group[0].interval = 900;
  for (int n = 0; n < 4; ++n) // U1N, U2N, U3N, U12
    r->p.mean.group[0].type[n] = 1, r->p.mean.group[0].offset[n] = static_cast<std::uint16_t>(2 + 2 * n);
  // The list holds 1-based entry numbers of the mean group and the remaining zeros mean unused.
  // Numbers 1 to 4 therefore name the entries filled at indices 0 to 3 above.
  const std::uint8_t four[12] = {1, 2, 3, 4};
  std::memcpy(block().meanListT1, four, sizeof four);
  // The seven partitions add up to exactly 8192 pages, which is what makes the total below come
  // out at 100 %.
  const std::uint16_t pages[7] = {100, 0, 3000, 3000, 1000, 592, 500};
  std::memcpy(block().partitionPages, pages, sizeof pages);
  // 0x0075 sets bits 0, 2, 4, 5 and 6. Bit 0 is why the first mode box is on, and the clear bit 1
  // is why the second is off.
  block().endlessMask = 0x0075;
  block().meterReadMode = 6;
  r->p.logger.loggerStateCoils = 0x41; // T1 and Min/Max started
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(value(page, CLOGGER_S1), 1);
  EXPECT_EQ(value(page, CLOGGER_S2), 0);
  // The third state box follows bit 6 of the coils; bit 2 is clear in 0x41.
  EXPECT_EQ(value(page, CLOGGER_S3), 1);
  // Showing the page also writes to the record: read-out mode 6 sets the period to a quarter of a
  // 365-day year, 31536000 / 4 = 7884000 s.
  EXPECT_EQ(r->p.logger.meterReadPeriod, 7884000);
  EXPECT_EQ(value(page, CLOGGER_INT4), 7884000);
  EXPECT_EQ(value(page, CLOGGER_INT1), 900);
  // Four means at 900 s, 100 pages: 53.125 days; 3000 alarm-list pages hold 39 entries each.
  EXPECT_DOUBLE_EQ(number(page, CLOGGER_DUR1), 53.125);
  // 53.125 days are 4590000 s, or 5100 intervals of 900 s. Over 100 pages that makes 51 entries a
  // page.
  EXPECT_EQ(text(page, CLOGGER_UNIT1), "Tage");
  // The fifth row counts entries instead of time: its partition, index 4, has 1000 pages, and 1000
  // * 39 = 39000.
  EXPECT_DOUBLE_EQ(number(page, CLOGGER_DUR5), 39000.0);
  float percent = 0, total = 0;
  GetCtrlVal(page, CLOGGER_MEM1, &percent);
  // 100 of 8192 pages, as a percentage.
  EXPECT_FLOAT_EQ(percent, 1.220703125f);
  GetCtrlVal(page, CLOGGER_MEMT, &total);
  EXPECT_FLOAT_EQ(total, 100.0f); // 8192 pages in all
  EXPECT_EQ(value(page, CLOGGER_MOD1), 1);
  EXPECT_EQ(value(page, CLOGGER_MOD2), 0);
  // The box of an entry in use carries its quantity; an empty entry's box is off and dimmed.
  std::string label;
  GetCtrlAttribute(page, CLOGGER_SOURCE11, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "U1N");
  EXPECT_EQ(value(page, CLOGGER_SOURCE11), 1);
  EXPECT_EQ(attr(page, CLOGGER_SOURCE11, ATTR_DIMMED), 0);
  EXPECT_EQ(value(page, CLOGGER_SOURCE15), 0);
  EXPECT_EQ(attr(page, CLOGGER_SOURCE15, ATTR_DIMMED), 1);
  // A mode without a period keeps the one there was.
  block().meterReadMode = 1;
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(r->p.logger.meterReadPeriod, 7884000);
}

// A mean box's label names its entry's quantity at every show: after the entry changed and after
// the page's texts were set anew for the language.
TEST_F(LoggerPage, TheMeanBoxesNameTheirEntriesAtEveryShow) {
  // Reads the label afresh at each call, because the test compares it after every change of the
  // entry or the language.
  const auto label = [&] {
    std::string l;
    GetCtrlAttribute(page, CLOGGER_SOURCE11, ATTR_LABEL_TEXT, &l);
    return l;
  };
  kv::KivMeanGroup &g = r->p.mean.group[0];
  g.type[0] = 1, g.offset[0] = 2;
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(label(), "U1N");
  g.offset[0] = 8; // U12
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(label(), "U12");
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(label(), "U12");
  // The language update sets the page's texts again, yet the box must still name its entry without
  // another show in between.
  kv::cloggerUpdateLanguage(r);
  EXPECT_EQ(label(), "U12");
  g.offset[0] = 2;
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(label(), "U1N");
}

// Each source takes two list entries, its number and the number plus 128, with the copies after
// the sources: {5, 133} is one source, not two. A ring opens once the one before it has a source,
// so one source opens ring 2 and five open them all. Ring 1 is open even for an empty list.
TEST_F(LoggerPage, TheMinMaxRingsOpenOneByOne) {
  const struct {
    std::vector<int> list;
    std::vector<int> dimmed; // rings 2-6
  } cases[] = {
      {{}, {1, 1, 1, 1, 1}}, {{5, 133}, {0, 1, 1, 1, 1}}, {{2, 4, 6, 8, 10, 130, 132, 134, 136, 138}, {0, 0, 0, 0, 0}}};
  for (const auto &c : cases) {
    // Twelve bytes are the whole list: six rings with two entries each. Clearing it keeps the
    // longer list of one case from leaking into another.
    std::memset(block().minMaxList, 0, 12);
    for (std::size_t i = 0; i < c.list.size(); ++i)
      block().minMaxList[i] = static_cast<std::uint8_t>(c.list[i]);
    kv::cloggerSetConfigToPanel(r);
    std::vector<int> dimmed;
    for (int j = 1; j < 6; ++j)
      dimmed.push_back(attr(page, *kv::kCloggerMinMaxRings[j], ATTR_DIMMED));
    EXPECT_EQ(dimmed, c.dimmed);
    EXPECT_EQ(attr(page, CLOGGER_MINMAX1, ATTR_DIMMED), 0);
  }
  // With one source the second ring shows "---" (its entry holds the second copy).
  block().minMaxList[0] = 5, block().minMaxList[1] = 133;
  kv::cloggerSetConfigToPanel(r);
  EXPECT_EQ(value(page, CLOGGER_MINMAX1), 5);
  // The list's second entry is 133, but the ring must show 0, the value of "---"; otherwise a
  // take-over could read the copy as a second source.
  EXPECT_EQ(value(page, CLOGGER_MINMAX2), 0);
}

// The counts include the "---" item at the front: form 4 offers 41 quantities, form 0 offers ten,
// and form 9 leaves "---" alone.
TEST_F(LoggerPage, TheRingsOfferTheQuantitiesOfTheNetworkForm) {
  const struct {
    int form;
    std::size_t items;
  } cases[] = {{4, 42}, {0, 11}, {9, 1}};
  for (auto c : cases) {
    r->p.meas.netForm = static_cast<std::uint8_t>(c.form);
    kv::cloggerCreateAllMinMaxControls(r);
    kv::cloggerCreateAllMinMaxControls(r); // cleared first, never appended to
    // The table holds pointers to the control numbers, so each ring is reached by dereferencing
    // its entry.
    for (int *ring : kv::kCloggerMinMaxRings) {
      const std::vector<std::string> v = items(*ring);
      ASSERT_EQ(v.size(), c.items) << c.form;
      EXPECT_EQ(v.front(), "---");
    }
  }
  r->p.meas.netForm = 4;
  kv::cloggerCreateMinMaxControl(r, CLOGGER_MINMAX1);
  EXPECT_EQ(items(CLOGGER_MINMAX1)[1], " Spannung U1N ");
  int v = 0;
  // Item 41 is the last of 42, yet its value is 44: values number the quantities and keep gaps
  // where the form lacks one. A position in the ring must not be used as a source number.
  GetValueFromIndex(page, CLOGGER_MINMAX1, 41, &v);
  EXPECT_EQ(v, 44);
}

// Follows one page through several commits, each building on the record the previous one left, so
// the order of the steps matters. SetCtrlVal changes a control only; the commit is what carries
// the page into the record.
TEST_F(LoggerPage, ACommitTakesThePageAndChecksIt) {
  for (int n = 0; n < 12; ++n)
    r->p.mean.group[0].type[n] = 1, r->p.mean.group[0].offset[n] = static_cast<std::uint16_t>(2 + 2 * n);
  kv::cloggerSetConfigToPanel(r);
  const std::uint16_t before[7] = {3000, 3000, 1000, 50, 100, 100, 100};
  // Boxes 1, 5 and 12 of group 1; the third min/max ring with a gap before it.
  for (int *box : {&CLOGGER_SOURCE11, &CLOGGER_SOURCE15, &CLOGGER_SOURCE1C})
    SetCtrlVal(page, *box, 1);
  SetCtrlVal(page, CLOGGER_MINMAX1, 4);
  SetCtrlVal(page, CLOGGER_MINMAX3, 10);
  SetCtrlVal(page, CLOGGER_INTERVALT3, 3600);
  ui.commit(page, CLOGGER_SOURCE1C);
  EXPECT_THAT(block().meanListT1, ElementsAre(1, 5, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  // The gap at ring 2 is closed and the copies follow the sources: 4, 10, then 4 + 128 = 132 and
  // 10 + 128 = 138.
  EXPECT_THAT(block().minMaxList, ElementsAre(4, 10, 132, 138, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(block().minMaxInterval, 3600u);
  // A commit on a source box must leave the partitions exactly as they were, without rounding from
  // the trip through the percentage bars.
  EXPECT_THAT(block().partitionPages, ElementsAreArray(before));
  EXPECT_EQ(value(page, CLOGGER_MINMAX2), 10); // shown again as the check left it
  // A duration committed on T2 changes T2 alone, whatever the other bars show.
  SetCtrlVal(page, CLOGGER_MEM1, 50.0f);
  SetCtrlVal(page, CLOGGER_DUR2, 0.0);
  ui.commit(page, CLOGGER_DUR2);
  EXPECT_EQ(block().partitionPages[1], 0);
  // 50 % of 8192 pages.
  EXPECT_EQ(block().partitionPages[0], 4096); // the bars are taken too
  // A committed bar is limited to what the others leave.
  SetCtrlVal(page, CLOGGER_MEM2, 100.0f);
  ui.commit(page, CLOGGER_MEM2);
  // The 300 stands for the three list partitions of 100 pages each. The result is 2746 pages,
  // although the bar asked for all 8192.
  EXPECT_EQ(block().partitionPages[1], 8192 - 4096 - 1000 - 50 - 300);
  // The whole set taken (-1): the bars stored, nothing limited.
  SetCtrlVal(page, CLOGGER_MEM3, 100.0f);
  kv::cloggerGetConfigFromPanel(r, -1);
  // The partitions now add up to more than 8192 pages: a take-over with -1 does not hold the sum
  // to the memory size.
  EXPECT_EQ(block().partitionPages[2], 8192);
}

TEST_F(LoggerPage, ADeviceWithoutListsOrLogger) {
  // Without the list bit, the rows at indices 4 to 6 are dimmed and show a duration of 0, while
  // the logger rows stay usable.
  r->p.ident.deviceOptions = 0x31; // logger, no lists
  kv::cloggerCheckLimits(r);
  kv::cloggerSetConfigToPanel(r);
  for (int p = 4; p < 7; ++p) {
    const kv::KivLoggerRow &row = kv::kCloggerRows[p];
    EXPECT_EQ(attr(page, *row.memory, ATTR_DIMMED), 1);
    EXPECT_EQ(attr(page, *row.duration, ATTR_DIMMED), 1);
    EXPECT_EQ(number(page, *row.duration), 0.0);
  }
  EXPECT_EQ(attr(page, CLOGGER_MEM1, ATTR_DIMMED), 0);
  r->p.ident.deviceOptions = 0x32; // lists, no logger
  // No limit check runs before this show, so the dimming has to come from the show itself.
  kv::cloggerSetConfigToPanel(r);
  for (int c : {CLOGGER_MEM4, CLOGGER_DUR1, CLOGGER_MOD2, CLOGGER_SOURCE2C})
    EXPECT_EQ(attr(page, c, ATTR_DIMMED), 1) << c;
  EXPECT_EQ(attr(page, CLOGGER_MEM5, ATTR_DIMMED), 0);
}

TEST_F(LoggerPage, HelpTopicsAndNoPage) {
  // Static, because a lambda that converts to a plain function pointer cannot capture a local
  // variable.
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  const struct {
    int (*help)(int, int, int, int);
    int control, id;
  } cases[] = {{kv::cloggerHelp, CLOGGER_MOD7, 1600},         {kv::cloggerHelp, CLOGGER_INT4, 1601},
               {kv::cloggerHelp, CLOGGER_MEMT, 1601},         {kv::cloggerHelp, CLOGGER_SOURCE2A, 1602},
               {kv::cloggerHelp, CLOGGER_DEVICETEXT_9, 1602}, {kv::cloggerHelp, CLOGGER_INTERVALT3, 1603},
               {kv::cloggerHelp, CLOGGER_MINMAX3, 1604},      {kv::cloggerHelp, CLOGGER_S1, 0},
               {kv::cloggerHelp, CLOGGER_TOTALSTR, 0},        {kv::clogmeterHelp, CLOGMETER_E5, 1606},
               {kv::clogmeterHelp, CLOGMETER_E20, 1607},      {kv::clogmeterHelp, CLOGMETER_IOSTR12, 1607},
               {kv::clogmeterHelp, CLOGMETER_HOURS, 1608},    {kv::clogmeterHelp, CLOGMETER_DECORATION_5, 0},
               {kv::clogmeterHelp, CLOGMETER_TEXTMSG, 0}};
  for (const auto &c : cases) {
    // Reset for each case; otherwise a control without a topic would seem to have asked for the
    // previous one.
    helpId = 0;
    // A nonzero return means the control has a topic. Headings and state boxes without one return
    // 0, and so does any listed control for a commit.
    EXPECT_EQ(c.help(EVENT_RIGHT_CLICK, 0, 0, c.control) != 0, c.id != 0) << c.control;
    ui.advance(0.1);
    EXPECT_EQ(helpId, c.id) << c.control;
    EXPECT_EQ(c.help(EVENT_COMMIT, 0, 0, c.control), 0) << c.control;
  }
  // A help request takes nothing over.
  const kv::KivLoggerBlock before = block();
  // The ring now differs from the record, so a right click that took the page over would show up
  // in the comparison.
  SetCtrlVal(page, CLOGGER_MINMAX3, 4);
  kv::cmCLOGGER(page, CLOGGER_MINMAX3, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(std::memcmp(&before, &block(), sizeof before), 0);
  // Without pages the exchange and the words change nothing.
  r->notebook.clogger = r->notebook.clogmeter = -1;
  // 9000 is above the 8192 pages there are, so a limit check would have to change it.
  block().partitionPages[0] = 9000;
  kv::cloggerGetConfigFromPanel(r, -1);
  kv::clogmeterGetConfigFromPanel(r, -1);
  kv::cloggerUpdateLanguage(r);
  kv::clogmeterUpdateLanguage(r);
  EXPECT_EQ(block().partitionPages[0], 9000); // not even checked
  r->notebook.clogger = page, r->notebook.clogmeter = meters;
}

TEST_F(LoggerPage, TheWordsOfBothPages) {
  hostWords().insert({{1913, "Min/max values"}, {700, "Total"}, {1131, "High rate"}, {770, "Every minute"}});
  // The first rows only: a word the host lacks ends the walk there.
  kv::cloggerUpdateLanguage(r);
  std::string label;
  GetCtrlAttribute(page, CLOGGER_MOD1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Mittelwerte"); // word 358 missing: nothing changed
  // The walk needs its words without a gap: the texts checked below are reached only once 358 and
  // the words that follow are present.
  hostWords()[358] = "Mean values", hostWords()[362] = "Meters";
  hostWords().insert({{692, "Alarm list"}, {693, "Event list"}, {724, "Operator list"}, {658, "Memory"}});
  hostWords().insert({{69, "Interval"}, {1103, "Duration"}, {704, "Mean logger"}, {699, "Extreme values"}});
  hostWords().insert({{703, "Endless"}, {1914, "Memory usage"}, {120, "Alarms"}, {787, "Events"}});
  kv::cloggerUpdateLanguage(r);
  GetCtrlAttribute(page, CLOGGER_MEM3, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Min/max values");
  EXPECT_EQ(text(page, CLOGGER_UNIT7), "Events");
  EXPECT_EQ(text(page, CLOGGER_MEMSTR), "Memory"); // word 658
  // The meter page: headings, items, and "letzter" with its value.
  hostWords().insert({{1915, "Standard meters"}, {718, "Free meters"}, {1132, "Low rate"}, {719, "Read-out"}});
  hostWords().insert({{720, "Weekday"}, {721, "Day of month"}});
  // Words 705, 711 and 717 keep the fixture's texts, since insert() does not replace them; the
  // read-out item checked below uses 710, which is new.
  for (int w = 705; w <= 717; ++w)
    hostWords().insert({w, "w" + std::to_string(w)});
  hostWords().insert({{769, "Every second"}, {771, "Every hour"}});
  // Assigned, not inserted: the fixture already holds "letzter" under this number.
  hostWords()[722] = "last";
  block().meterReadDay = 32;
  kv::clogmeterUpdateLanguage(r);
  EXPECT_EQ(text(meters, CLOGMETER_STDSTR), "Standard meters");
  EXPECT_EQ(text(meters, CLOGMETER_HOURSTR), "Stunden");
  char item[64] = "";
  // Item 28 comes after 28 others, but its value is 32. The item must keep that value when it is
  // renamed, or the stored day would no longer be found.
  GetLabelFromIndex(meters, CLOGMETER_DOM, 28, item);
  EXPECT_STREQ(item, "last");
  GetLabelFromIndex(meters, CLOGMETER_RDMODE, 8, item);
  EXPECT_STREQ(item, "w710");
  EXPECT_EQ(value(meters, CLOGMETER_DOM), 32);
}

// ---- the meter-logger page ----

TEST_F(LoggerPage, MeterRowsFollowTheFitting) {
  // Packs three visibilities into one number: hundreds for the label, tens for the HT box (meters
  // 13 to 24), units for the LT box (25 to 36). 111 is a row fully shown, 0 one fully hidden, and
  // anything else a row shown in part.
  const auto shown = [&](int row) {
    return attr(meters, *kv::kClogmeterIoLabels[row], ATTR_VISIBLE) * 100 +
           attr(meters, *kv::kClogmeterBoxes[12 + row], ATTR_VISIBLE) * 10 +
           attr(meters, *kv::kClogmeterBoxes[24 + row], ATTR_VISIBLE);
  };
  fit({kv::KIV_MOD_ANIN, kv::KIV_MOD_DIN, kv::KIV_MOD_ANOUT, kv::KIV_MOD_NONE});
  // The digital input: channel 1 a pulse input, channels 2 and 3 status inputs.
  kv::cdinSetPulse(r, 1, 0, 1);
  kv::cdinSetPulse(r, 1, 1, 0);
  kv::cdinSetPulse(r, 1, 2, 0);
  kv::clogmeterSetConfigToPanel(r);
  std::vector<int> rows;
  for (int k = 0; k < 12; ++k)
    rows.push_back(shown(k));
  // Three rows per slot. The analog input shows two channels, the digital input only its pulse
  // channel, and the analog output none. The empty slot 4 keeps its three rows, labelled "---".
  EXPECT_EQ(rows, (std::vector<int>{111, 111, 0, 111, 0, 0, 0, 0, 0, 111, 111, 111}));
  EXPECT_EQ(text(meters, CLOGMETER_IOSTR10), "---");
  EXPECT_NE(text(meters, CLOGMETER_IOSTR1).find("I/O 1 C1"), std::string::npos);
  EXPECT_NE(text(meters, CLOGMETER_IOSTR4).find("I/O 2 C1"), std::string::npos);
  // Channel 2 becomes a pulse input: its row shows at the next showing.
  kv::cdinSetPulse(r, 1, 1, 1);
  kv::clogmeterSetConfigToPanel(r);
  EXPECT_EQ(shown(4), 111);
}

TEST_F(LoggerPage, TheMeterListIsPackedAndReadOutDaysKept) {
  fit({kv::KIV_MOD_NONE, kv::KIV_MOD_NONE, kv::KIV_MOD_NONE, kv::KIV_MOD_DOUT});
  // From a file: any order, a gap, a duplicate, and a meter of a hidden row (slot 4).
  const std::uint8_t list[6] = {30, 0, 14, 3, 14, 34};
  std::memcpy(block().meterList, list, sizeof list);
  kv::clogmeterSetConfigToPanel(r);
  for (int n : {3, 14, 30})
    EXPECT_EQ(value(meters, *kv::kClogmeterBoxes[n - 1]), 1) << n;
  EXPECT_EQ(value(meters, CLOGMETER_E34), 0);
  // Nothing was changed on the page, yet the commit rebuilds the list from the boxes: ascending,
  // without the gap, the duplicate or the hidden meter 34.
  ui.commit(meters, CLOGMETER_E3);
  EXPECT_THAT(std::vector<int>(block().meterList, block().meterList + 4), ElementsAre(3, 14, 30, 0));
  SetCtrlVal(meters, CLOGMETER_E14, 0);
  ui.commit(meters, CLOGMETER_E14);
  EXPECT_THAT(std::vector<int>(block().meterList, block().meterList + 3), ElementsAre(3, 30, 0));
  // The logger page's meter row follows: 2 meters, 50 pages of 1036 / 12 = 86 entries.
  EXPECT_DOUBLE_EQ(number(page, CLOGGER_DUR4), 86.0 * 50);
  // Day 32 is "letzter" both ways; a day of 30 from a file stays 30 through a take-over, as do
  // an hour, a weekday and a mode no item holds.
  SetCtrlVal(meters, CLOGMETER_DOM, 32);
  ui.commit(meters, CLOGMETER_DOM);
  EXPECT_EQ(block().meterReadDay, 32);
  // None of these values has an item in its selector, so the selector cannot show them. The
  // take-over has to keep the record's value instead of storing whatever the selector holds.
  block().meterReadDay = 30, block().meterReadHour = 25, block().meterReadWeekday = 9, block().meterReadMode = 12;
  kv::clogmeterSetConfigToPanel(r);
  kv::clogmeterGetConfigFromPanel(r, -1);
  EXPECT_EQ(block().meterReadDay, 30);
  EXPECT_EQ(block().meterReadHour, 25);
  EXPECT_EQ(block().meterReadWeekday, 9);
  EXPECT_EQ(block().meterReadMode, 12);
}

// Mode 4 needs a weekday and mode 5 a day of the month, both with an hour; modes 3, 8 and 9 need
// the hour alone, and modes 0 and 2 nothing. The weekday's heading must follow its selector.
TEST_F(LoggerPage, TheSelectorsFollowTheReadOutMode) {
  const struct {
    int mode;
    int weekday, day, hour;
  } cases[] = {{0, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 1}, {4, 1, 0, 1}, {5, 0, 1, 1}, {8, 0, 0, 1}, {9, 0, 0, 1}};
  for (auto c : cases) {
    block().meterReadMode = static_cast<std::uint8_t>(c.mode);
    kv::clogmeterSetConfigToPanel(r);
    EXPECT_EQ(attr(meters, CLOGMETER_DOW, ATTR_VISIBLE), c.weekday) << c.mode;
    EXPECT_EQ(attr(meters, CLOGMETER_WOCHENTAGSTR, ATTR_VISIBLE), c.weekday) << c.mode;
    EXPECT_EQ(attr(meters, CLOGMETER_DOM, ATTR_VISIBLE), c.day) << c.mode;
    EXPECT_EQ(attr(meters, CLOGMETER_HOURS, ATTR_VISIBLE), c.hour) << c.mode;
    EXPECT_EQ(attr(meters, CLOGMETER_HOURSTR, ATTR_VISIBLE), c.hour) << c.mode;
  }
}

// Numbers 13 to 24 are the HT meters of the slots and 25 to 36 the LT ones, three channels a slot:
// 24 - 13 = 11 gives slot 11 / 3 + 1 = 4 and channel 11 % 3 + 1 = 3. Outside 1 to 36 the text is
// empty.
TEST(MeterNames, EachNumberItsText) {
  const struct {
    int n;
    const char *text;
  } cases[] = {{1, "Pin (HT)"},
               {2, "Pout(HT)"},
               {5, "Qin (HT)"},
               {7, "Pin (LT)"},
               {13, "IO 1 C1 (HT)"},
               {24, "IO 4 C3 (HT)"},
               {25, "IO 1 C1 (LT)"},
               {36, "IO 4 C3 (LT)"},
               {0, ""},
               {37, ""},
               {-3, ""}};
  for (auto c : cases) {
    // The longest names, such as "IO 1 C1 (HT)", have 12 characters, so 13 bytes is the smallest
    // buffer that holds each with its terminator.
    char s[13] = "junk";
    kv::clogmeterGetMeterString(c.n, s);
    EXPECT_STREQ(s, c.text) << c.n;
  }
}

// ---- the printout ----

TEST_F(LoggerPage, TheParameterTexts) {
  r->p.mean.group[0].type[0] = 1, r->p.mean.group[0].offset[0] = 2;
  r->p.mean.group[0].type[2] = 1, r->p.mean.group[0].offset[2] = 18;
  const std::uint8_t means[12] = {1, 3, 13};
  std::memcpy(block().meanListT1, means, sizeof means);
  block().partitionPages[1] = 50;
  block().partitionPages[2] = 0;
  block().partitionPages[3] = 8192;
  // Bits 0, 1, 4, 5 and 6; the clear bit 2 is why sub-index 2 of entry 1 prints nothing.
  block().endlessMask = 0x0073;
  // One source and its copy, 2 + 128. Sub-index 6 still has to name U1N, although the copy stands
  // at index 1 of the list.
  block().minMaxList[0] = 2, block().minMaxList[1] = 130;
  block().meterList[0] = 1, block().meterList[1] = 25;
  block().minMaxInterval = 900;
  // Weekdays count from 0 for "Montag", word 711, so 6 reaches word 717.
  block().meterReadWeekday = 6;
  block().meterReadDay = 32;
  const struct {
    int entry, sub;
    const char *text;
  } cases[] = {
      {0, -1, ""},
      {1, -1, "T1 T2 Alarm Event Operator "},
      {1, 2, ""},
      {1, 0, "T1 "},
      {2, -1, "   36.6 %"},
      {3, -1, "    0.6 %"},
      {4, -1, "    0.0 %"},
      {5, -1, "  100.0 %"},
      {9, -1, "U1N, I1"}, // entry 13 names nothing
      {9, 2, ""},
      {11, -1, "U1N, U1N"},
      {11, 0, "U1N"},
      {11, 6, "U1N"},
      {11, 12, ""},
      {12, -1, "Pin (HT), IO 1 C1 (LT)"},
      {12, 1, "IO 1 C1 (LT)"},
      {12, 2, ""},
      {12, 36, ""},
      {13, -1, "900"},
      {14, -1, ""},  // every second
      {15, -1, "0"}, // the read-out hour, weekday and day as the record holds them
      {16, -1, "Sonntag"},
      {17, -1, "32"},
      {18, -1, ""},
      {-1, -1, ""},
  };
  block().meterReadMode = 0;
  for (auto c : cases)
    EXPECT_EQ(param(c.entry, c.sub), c.text) << c.entry << "/" << c.sub;
  block().meterReadMode = 3;
  EXPECT_EQ(param(14, -1), "t\xE4glich");
  // The hour, the weekday and the day of the read-out print whatever the rhythm.
  block().meterReadHour = 7;
  const struct {
    int mode;
    const char *hour, *weekday, *day;
  } rhythms[] = {{2, "7", "Sonntag", "32"}, {3, "7", "Sonntag", "32"}, {5, "7", "Sonntag", "32"}};
  // This r is the case and hides the fixture's record pointer inside the loop; param() still uses
  // the member.
  for (auto r : rhythms) {
    block().meterReadMode = static_cast<std::uint8_t>(r.mode);
    EXPECT_EQ(param(15, -1), r.hour) << r.mode;
    EXPECT_EQ(param(16, -1), r.weekday) << r.mode;
    EXPECT_EQ(param(17, -1), r.day) << r.mode;
  }
}

// A text stops before the first name that would not fit: never in the middle of one.
TEST_F(LoggerPage, ListTextsStopAtTheirCapacityBetweenNames) {
  for (int n = 0; n < 36; ++n)
    block().meterList[n] = static_cast<std::uint8_t>(n + 1);
  char whole[600] = "";
  kv::cloggerGetMeterString(block().meterList, -1, whole, sizeof whole);
  // Twelve names of 8 characters, 24 of 12, and 35 separators of 2: 96 + 288 + 70 = 454.
  EXPECT_EQ(std::strlen(whole), 454u);
  char small[30];
  // With no zero byte left in the buffer, the comparison passes only if the call terminates the
  // cut text itself.
  std::memset(small, 'x', sizeof small);
  kv::cloggerGetMeterString(block().meterList, -1, small, sizeof small);
  EXPECT_STREQ(small, "Pin (HT), Pout(HT), Qind(HT)"); // 28 bytes: the next one would not fit
  char mode[8];
  kv::cloggerGetLoggerModeString(0x7F, -1, mode, sizeof mode);
  // Here each name carries its own trailing blank instead of a separator, so the cut text ends in
  // one: 6 characters and the terminator in 8 bytes.
  EXPECT_STREQ(mode, "T1 T2 ");
}

} // namespace
} // namespace kivtest
