// The Sorn trace pages (logic, limits, analog and digital I/O): the graph after readings and
// after whatever else touched it equals the page drawing the whole recording, and a reading adds
// to the plots drawn.
#include "fixture.h"
#include "../visu_frame/traces_scenario.h"

#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vanalog.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vlimit.h>
#include <qxm/sorn/visu/vlogic.h>

#include <cstring>

namespace sorntest {
namespace {

// Runs one shared trace scenario over four pages of a recording device. Each table row supplies a
// page's ids, its show function, a device set-up and a generator for reading n, and the test body
// wraps these in the callbacks of a TracePage. The set-up and reading 0 are in the device before
// the page is opened and started. The callbacks capture the test's locals by reference, so the
// scenario has to run inside the test body.
constexpr int kA = (1 << 16) | 3;

struct Row {
  const char *name;
  // In the rows below panelId is type * 256 + 1, so type 13 goes with 0xD01.
  int type, panelId;
  int graph, start, timer;
  void (*show)(sn::DeviceConfig *, int);
  void (*configure)(sn::DeviceConfig &);
  // Writes a device state that depends on n alone, so equal n gives equal registers.
  void (*reading)(int n);
};

void noConfiguration(sn::DeviceConfig &) {}

const Row kRows[] = {
    {"logic", 9, 0x901, sn::VLOGIC_ID_GRAPH, sn::VLOGIC_ID_START, sn::VLOGIC_ID_TIMER, sn::vlogicVisuToPanel,
     [](sn::DeviceConfig &r) {
       // Function 1 acknowledged by the digital input at position 2.
       r.p.hw.modules[2] = 0x0B;
       r.p.logic.resetInput[0] = 10;
       r.p.logic.outFlags[0] = 1;
       r.p.logic.resetInput[1] = 254;
       device().set(5140, &r.p.logic, sizeof r.p.logic);
     },
     [](int n) {
       // The fourth word repeats every 16 readings (n = 17 gives 1); the fifth goes from 0x0A5F at
       // n = 0 to 0x0B4E at n = 1.
       const std::uint16_t block[7] = {
           0x5,    0, 0x4, static_cast<std::uint16_t>(n & 0xF), static_cast<std::uint16_t>(0x0A5F ^ (n * 0x0111)),
           0x0FFF, 0};
       device().set(3918, block, sizeof block);
     }},
    {"limits", 10, 0xA01, sn::VLIMIT_ID_GRAPH, sn::VLIMIT_ID_START, sn::VLIMIT_ID_TIMER, sn::vlimitVisuToPanel,
     [](sn::DeviceConfig &r) {
       // Limits 1, 2 and 4 on the first quantity of the network form with a range from 0.
       const sn::MeasTypeView v = sn::meastypeView(r);
       int code = 0x0100;
       float lo = 0, hi = 0;
       // Ends at 0x0140 when no code qualifies, which the assertion after the loop catches.
       for (; code < 0x0140; ++code) {
         if (!sn::meastypeIsValid(v, code))
           continue;
         sn::meastypeGetNennRange(v, code, &lo, &hi, 0);
         if (lo >= 0 && hi > 0)
           break;
       }
       ASSERT_LT(code, 0x0140);
       sn::SornLimitPars l{};
       for (int n : {0, 1, 3}) {
         l.measType[n] = static_cast<std::uint16_t>(code);
         // With hi = 400 a limit switches on at about 360 and off at about 320.
         l.onValue[n] = 0.9f * hi;
         l.offValue[n] = 0.8f * hi;
       }
       r.p.limits = l;
       device().set(4200, &l, sizeof l);
       device().set(4000, &r.p.meas, sizeof r.p.meas);
     },
     [](int n) {
       // The mask 0xB keeps bits 0, 1 and 3, matching the indices configured above: n = 1, 2, 3, 4
       // give 1, 10, 11, 0.
       const std::uint16_t active = static_cast<std::uint16_t>((n * 0x5) & 0xB);
       device().set(1530, &active, 2);
     }},
    {"analog", 13, 0xD01, sn::VANALOG_ID_GRAPH, sn::VANALOG_ID_START, sn::VANALOG_ID_TIMER, sn::vanalogVisuToPanel,
     noConfiguration,
     [](int n) {
       // The periods 17 and 13 differ, so the pair of values repeats only after 221 readings.
       const float f[4] = {static_cast<float>(4 + n % 17), static_cast<float>(20 - n % 13), 0.0f, 0.0f};
       device().set(210, f, sizeof f);
     }},
    {"digital", 8, 0x801, sn::VDIGITAL_ID_GRAPH, sn::VDIGITAL_ID_START, sn::VDIGITAL_ID_TIMER, sn::vdigitalVisuToPanel,
     noConfiguration, [](int n) { device().coils = static_cast<std::uint16_t>(0x0805 ^ (n * 0x0129)); }},
};

class Traces : public Core, public testing::WithParamInterface<Row> {};

TEST_P(Traces, TheGraphIsTheWholeRecordingAsReadingsAddToIt) {
  const Row &row = GetParam();
  sn::DeviceConfig *r = &addDevice(kA);
  row.configure(*r);
  // Looked up at each call, because a rebuild discards the page and its panel number may change.
  const auto panel = [&] { return sn::visuPanelOf(*r, row.type); };
  int n = 0;
  row.reading(n);
  deviceSetDevice(kA);
  deviceDispParPanel(row.panelId);
  ASSERT_GT(panel(), 0);
  ASSERT_EQ(ui.commit(panel(), row.start), 0);
  tracetest::TracePage page;
  page.name = row.name;
  page.graph = row.graph;
  page.panel = panel;
  // The new reading must be in the device before time advances by one timer interval. The first
  // tick gives reading 1.
  page.tick = [&] {
    row.reading(++n);
    double interval = 0;
    GetCtrlAttribute(panel(), row.timer, ATTR_INTERVAL, &interval);
    ui.advance(interval);
  };
  page.show = [&] { row.show(r, -1); };
  page.rebuild = [&] {
    sn::visuDiscardPage(*r, row.type, 1);
    deviceDispParPanel(row.panelId);
    sn::visuSetRunning(*r, row.type, true);
  };
  page.restart = [&] {
    sn::visuSetRunning(*r, row.type, false);
    ui.commit(panel(), row.start);
  };
  page.language = [&] { sn::visuUpdateLanguage(*r); };
  page.history = [&] { return sn::visuHistory(*r, row.type); };
  tracetest::runScenario(page);
}

// The row's name ends the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, Traces, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

} // namespace
} // namespace sorntest
