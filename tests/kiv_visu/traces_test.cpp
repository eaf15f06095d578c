// The Kiv trace pages (logic, analog and digital I/O): the graph after readings and after
// whatever else touched it equals the page drawing the whole recording, and a reading adds to
// the plots drawn.
#include "../kiv_core/fixture.h"
#include "io_words.h"
#include "../visu_frame/traces_scenario.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/panels/vanalog.h>
#include <qxm/kiv/panels/vdigital.h>
#include <qxm/kiv/panels/vlogic.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vanalog.h>
#include <qxm/kiv/visu/vdigital.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vlogic.h>

#include <cstring>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;

// One trace page under test: its page number, its control ids, the function that redraws its
// panel, and a function that puts the nth set of values into the fake device.
struct Row {
  const char *name;
  int page;
  int graph, start, timer;
  void (*show)(kv::DeviceConfig *, int);
  // Sets values only and takes no sample; the same n gives the same values, so a run is
  // repeatable.
  void (*reading)(int n);
};

const Row kRows[] = {
    {"logic", 9, kv::VLOGIC_ID_GRAPH, kv::VLOGIC_ID_START, kv::VLOGIC_ID_TIMER, kv::vlogicVisuToPanel,
     [](int n) {
       // Unsigned arithmetic, so a large n wraps without harm; n = 1 gives 0x81010104.
       const std::uint32_t state = 0x80000005u ^ (static_cast<std::uint32_t>(n) * 0x01010101u);
       device().set(3919, &state, sizeof state);
     }},
    {"analog", 7, kv::VANALOG_ID_GRAPH, kv::VANALOG_ID_START, kv::VANALOG_ID_TIMER, kv::vanalogVisuToPanel,
     [](int n) {
       // Climbs from 0 to 15360 in steps of 1024 and starts again at n = 16.
       device().reg(1362) = static_cast<std::uint16_t>(1024 * (n % 16));
       // Falls from 16384 to 512 and starts again at n = 32, so the two curves repeat at different
       // lengths.
       device().reg(1363) = static_cast<std::uint16_t>(16384 - 512 * (n % 32));
     }},
    {"digital", 8, kv::VDIGITAL_ID_GRAPH, kv::VDIGITAL_ID_START, kv::VDIGITAL_ID_TIMER, kv::vdigitalVisuToPanel,
     [](int n) {
       // The cast keeps the low 16 bits; n = 1 gives 0x0B4E.
       gInputs = static_cast<std::uint16_t>(0x0A5F ^ (n * 0x0111));
       gCoils = static_cast<std::uint16_t>(0x3333 ^ (n * 0x0505));
     }},
};

using Traces = IoWordsTest<Row>;

// The values for n = 0 are set before Start, which takes the first sample. Each tick sets the next
// values before the clock advances by the timer's own interval, so the timer reads them. The panel
// is looked up at each use because rebuild discards it.
TEST_P(Traces, TheGraphIsTheWholeRecordingAsReadingsAddToIt) {
  const Row &row = GetParam();
  device().fullProfile(5);  // ANOUT, ANIN, DIN, DOUT
  device().reg(1) = 0x4241; // slot 1 a unipolar 20 mA output
  kv::DeviceConfig *r = &addDevice(kAddr);
  const auto panel = [&] { return kv::visuPanelOf(r, row.page); };
  int n = 0;
  row.reading(n);
  kv::visuDisplayPanel(r, row.page);
  ui.commit(panel(), row.start);
  tracetest::TracePage page;
  page.name = row.name;
  page.graph = row.graph;
  page.panel = panel;
  page.tick = [&] {
    row.reading(++n);
    double interval = 0;
    GetCtrlAttribute(panel(), row.timer, ATTR_INTERVAL, &interval);
    ui.advance(interval);
  };
  page.show = [&] { row.show(r, -1); };
  page.rebuild = [&] {
    kv::visuDiscardPage(r, row.page, 1);
    kv::visuDisplayPanel(r, row.page);
    kv::visuSetRunning(r, row.page, true);
  };
  // Goes through the Start control, where rebuild sets the running state directly.
  page.restart = [&] {
    kv::visuSetRunning(r, row.page, false);
    ui.commit(panel(), row.start);
  };
  page.language = [&] { kv::visuUpdateLanguage(r); };
  page.history = [&] { return kv::visuHistory(r, row.page); };
  tracetest::runScenario(page);
}

// The row's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, Traces, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

} // namespace
} // namespace kivtest
