// The Kiv configuration pages, slot pages and popups built headless one by one, the device-information and
// measurement pages shown and read back for a record, as every commit on them does, the
// recorder page filled, the mean page's lists made and the record shown on it, and the logic
// and display pages taken and shown as each of their commits does.
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/pages/io_pages.h>
#include <qxm/kiv/panels/analog.h>
#include <qxm/kiv/panels/comm.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace kv = qxm::kiv;

namespace {

// One page's builder, run headless under a parent and discarded between the runs.
void BM_KivBuildPage(benchmark::State &state, int (*build)(int)) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  for (auto _ : state) {
    const int p = build(host);
    benchmark::DoNotOptimize(p);
    state.PauseTiming();
    DiscardPanel(p);
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_KivBuildPage, CDEVINFO, kv::BuildCDEVINFO)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CDISTURB, kv::BuildCDISTURB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CPW, kv::BuildCPW)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CEDITPW, kv::BuildCEDITPW)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CUSER, kv::BuildCUSER)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CCLOCK, kv::BuildCCLOCK)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CMODB, kv::BuildCMODB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CETHER, kv::BuildCETHER)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CFLOAT, kv::BuildCFLOAT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CMEAS, kv::BuildCMEAS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CMEAN, kv::BuildCMEAN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CLOGIC, kv::BuildCLOGIC)->Unit(benchmark::kMicrosecond);
// The largest table of the pages: 64 x 4 cells, each with its picture step.
BENCHMARK_CAPTURE(BM_KivBuildPage, CLIMIT, kv::BuildCLIMIT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CDISPLAY, kv::BuildCDISPLAY)->Unit(benchmark::kMicrosecond);
// The slot pages: the analog output with its two graphs is the heaviest of them.
BENCHMARK_CAPTURE(BM_KivBuildPage, CANOUT, kv::BuildCANOUT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CANIN, kv::BuildCANIN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CHVIN, kv::BuildCHVIN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CTRIM, kv::BuildCTRIM)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CDIN, kv::BuildCDIN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CDOUT, kv::BuildCDOUT)->Unit(benchmark::kMicrosecond);

void BM_KivDevInfoShowAndReadBack(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cdevinfo = kv::BuildCDEVINFO(host);
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x0B, 0x0C, 3, 1, 0xF3, 0, 0, 0};
  std::memcpy(static_cast<void *>(&r->p.ident), ident, sizeof ident);
  for (auto _ : state) {
    kv::cdevinfoSetModuleInfoToPanel(r.get());
    kv::cdevinfoGetModuleInfoFromPanel(r.get(), -1);
  }
}
BENCHMARK(BM_KivDevInfoShowAndReadBack)->Unit(benchmark::kMicrosecond);

// The recorder page filled from a record, as every shown set and every commit on it does.
void BM_KivDisturbShow(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cdisturb = kv::BuildCDISTURB(host);
  for (int path = 0; path < 32; path += 3)
    r->p.logic.follow[path] = kv::kFollowDist;
  for (auto _ : state)
    kv::cdisturbSetConfigToPanel(r.get());
}
BENCHMARK(BM_KivDisturbShow)->Unit(benchmark::kMicrosecond);

// The measurement page shown and read back with a committed voltage, as a commit on it does
// (only that page is built: the I/O and limit pages a commit shows again are absent and cost nothing).
void BM_KivMeasShowAndReadBack(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cmeas = kv::BuildCMEAS(host);
  r->p.meas = kv::KivMeasBlock{2, 0x08, 5000, 20000, 100, 1000, 5, 120, 6, 8, 15};
  for (auto _ : state) {
    kv::cmeasSetConfigToPanel(r.get());
    kv::cmeasGetConfigFromPanel(r.get(), CMEAS_URPRIM);
  }
}
BENCHMARK(BM_KivMeasShowAndReadBack)->Unit(benchmark::kMicrosecond);

// The mean page: its 24 quantity lists filled (a four-wire device with two analog inputs: 53
// items each), and the record shown on it (the attribute lists rebuilt, every ring selected).
void BM_KivMeanLists(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cmean = kv::BuildCMEAN(host);
  r->p.meas.netForm = 4;
  r->p.ident.moduleType[0] = r->p.ident.moduleType[2] = 2;
  for (auto _ : state)
    kv::cmeanCreateMeasTypes(r.get());
}
BENCHMARK(BM_KivMeanLists)->Unit(benchmark::kMicrosecond);

void BM_KivMeanShow(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.cmean = kv::BuildCMEAN(host);
  r->p.meas.netForm = 4;
  r->p.ident.moduleType[0] = r->p.ident.moduleType[2] = 2;
  for (kv::KivMeanGroup &g : r->p.mean.group) {
    for (int e = 0; e < 12; ++e) {
      g.type[e] = 1;
      g.offset[e] = static_cast<std::uint16_t>(34 + 2 * e);
      g.period[e] = 1;
    }
    g.interval = 60;
  }
  kv::cmeanCreateMeasTypes(r.get());
  for (auto _ : state)
    kv::cmeanSetConfigToPanel(r.get());
}
BENCHMARK(BM_KivMeanShow)->Unit(benchmark::kMicrosecond);
// A commit on the limit table: the 64 rows taken through the rule, the logic block checked,
// and the table shown again.
void BM_KivLimitCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  kv::configSetDefaultPars(r.get(), nullptr);
  r->p.meas = kv::KivMeasBlock{4, 0x08, 5000, 400, 400, 5, 5, 480, 6, 8, 15};
  r->notebook.climit = kv::BuildCLIMIT(host);
  for (int n = 0; n < 64; ++n) {
    r->p.limits.type[n] = 1;
    r->p.limits.offset[n] = static_cast<std::uint16_t>(2 * (1 + n % 7));
    r->p.limits.on[n] = 12000;
    r->p.limits.off[n] = 11000;
  }
  kv::climitSetConfigToPanel(r.get());
  for (auto _ : state) {
    kv::climitGetConfigFromPanel(r.get(), 0);
    kv::climitSetConfigToPanel(r.get());
  }
}
BENCHMARK(BM_KivLimitCommit)->Unit(benchmark::kMicrosecond);

// A commit on the logic page: the selected path taken, the block repaired, the page shown
// again with its source lists.
void BM_KivLogicCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  kv::configSetDefaultPars(r.get(), nullptr);
  r->notebook.clogic = kv::BuildCLOGIC(host);
  kv::clogicSetConfigToPanel(r.get());
  for (auto _ : state) {
    kv::clogicGetConfigFromPanel(r.get(), CLOGIC_ONSTR);
    kv::clogicSetConfigToPanel(r.get());
  }
}
BENCHMARK(BM_KivLogicCommit)->Unit(benchmark::kMicrosecond);

// A commit on the display page: the settings taken and checked, the lists rebuilt.
void BM_KivDisplayCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = std::make_unique<kv::DeviceConfig>();
  kv::configSetDefaultPars(r.get(), nullptr);
  r->notebook.display[0] = kv::BuildCDISPLAY(host);
  kv::cdisplaySetConfigToPanel(r.get(), 1);
  for (auto _ : state) {
    kv::cdisplayGetConfigFromPanel(r.get(), CDISPLAY_BRIGHT);
    kv::cdisplaySetConfigToPanel(r.get(), 1);
  }
}
BENCHMARK(BM_KivDisplayCommit)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

BENCHMARK_CAPTURE(BM_KivBuildPage, CLOGGER, kv::BuildCLOGGER)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KivBuildPage, CLOGMETER, kv::BuildCLOGMETER)->Unit(benchmark::kMicrosecond);

// A four-wire device with logger and lists: twelve t1 mean values chosen.
std::unique_ptr<kv::DeviceConfig> loggerRecord(int host) {
  auto r = std::make_unique<kv::DeviceConfig>();
  r->notebook.clogger = kv::BuildCLOGGER(host);
  r->notebook.clogmeter = kv::BuildCLOGMETER(host);
  r->p.meas.netForm = 4;
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x0B, 0x0C, 3, 1, 0xF3, 0, 0, 0};
  std::memcpy(static_cast<void *>(&r->p.ident), ident, sizeof ident);
  r->p.ident.versions[kv::kFirmwareWord] = 293;
  kv::cloggerSetDefaultPars(r->p.logger);
  kv::KivMeanGroup &g = r->p.mean.group[0];
  for (int e = 0; e < 12; ++e) {
    g.type[e] = 1;
    g.offset[e] = static_cast<std::uint16_t>(34 + 2 * e);
    r->p.logger.block.meanListT1[e] = static_cast<std::uint8_t>(e + 1);
  }
  g.interval = 60;
  return r;
}

// The logger page's commit of a duration: the page taken (the page counts, lists, rings and
// the check), then shown (min/max rings rebuilt, durations, lamps, mean boxes).
void BM_KivLoggerCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = loggerRecord(host);
  kv::cloggerSetConfigToPanel(r.get());
  for (auto _ : state) {
    kv::cloggerGetConfigFromPanel(r.get(), CLOGGER_DUR1);
    kv::cloggerSetConfigToPanel(r.get());
  }
}
BENCHMARK(BM_KivLoggerCommit)->Unit(benchmark::kMicrosecond);

// The meter-logger page's commit: taken, shown, and the logger page's meter row shown again.
void BM_KivMeterLoggerCommit(benchmark::State &state) {
  qxui::test::Driver ui;
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  auto r = loggerRecord(host);
  kv::clogmeterSetConfigToPanel(r.get());
  for (auto _ : state) {
    kv::clogmeterGetConfigFromPanel(r.get(), CLOGMETER_E1);
    kv::clogmeterSetConfigToPanel(r.get());
    kv::cloggerSetConfigToPanel(r.get());
  }
}
BENCHMARK(BM_KivMeterLoggerCommit)->Unit(benchmark::kMicrosecond);

} // namespace
