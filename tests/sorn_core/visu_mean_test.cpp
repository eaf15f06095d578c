// The Sorn mean-values page in-process: the panel, the readings of the 64 registers from 899,
// the codes and units of the mean block, the prefix division and the symbols.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/unit.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/vmean.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmean.h>

#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
// The page number 6 sits above the low byte: 6 << 8 | 1 = 0x601. The sample functions take the
// bare 6.
constexpr int kMeanPage = 0x601;
constexpr int kPowerP = 0x10D;

using Mean = Core;

// An attribute that cannot be read comes back as -1, which matches none of the expected values.
int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
std::string text(int panel, int control) {
  // GetCtrlVal is given no buffer size, so a control read here must hold at most 127 characters.
  char t[128] = "";
  GetCtrlVal(panel, control, t);
  return t;
}
double num(int panel, int control) {
  double v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

// Every control of both panels takes the id of its place in the creation list.
TEST(SornMeasPanels, IdsFollowTheCreationOrder) {
  namespace bd = qxm::builder;
  EXPECT_EQ(bd::validate(sn::vmeanPanel(), sn::panelCallbacks()), std::vector<std::string>{});
// The list macro expands this for each control name: START compares the id found under "START"
// with VMEAS_ID_START, and the streamed name tells which one failed.
#define QXM_CHECK_VMEAS(n) EXPECT_EQ(bd::controlId(sn::vmeasPanel(), #n), sn::VMEAS_ID_##n) << #n;
  QXM_SORN_VMEAS_CONTROLS(QXM_CHECK_VMEAS)
#undef QXM_CHECK_VMEAS
#define QXM_CHECK_VMEAN(n) EXPECT_EQ(bd::controlId(sn::vmeanPanel(), #n), sn::VMEAN_ID_##n) << #n;
  QXM_SORN_VMEAN_CONTROLS(QXM_CHECK_VMEAN)
#undef QXM_CHECK_VMEAN
  EXPECT_EQ(sn::vmeasPanel().controls.size(), 128u);
  // Ids start at 2, so 96 controls end at 97, the id of TIMER.
  EXPECT_EQ(sn::vmeanPanel().controls.size(), 96u);
  // Literal ids catch a reordering that changes the panel and the constants together, which the
  // name checks above would let pass.
  const struct {
    int id, expected;
  } literal[] = {{sn::VMEAN_ID_INDEX16, 2}, {sn::VMEAN_ID_TREND1, 87}, {sn::VMEAN_ID_M1, 89},
                 {sn::VMEAN_ID_STOP, 90},   {sn::VMEAN_ID_START, 91},  {sn::VMEAN_ID_CLOSE, 92},
                 {sn::VMEAN_ID_SLIDE, 93},  {sn::VMEAN_ID_TIME, 94},   {sn::VMEAN_ID_DATE, 95},
                 {sn::VMEAN_ID_LED, 96},    {sn::VMEAN_ID_TIMER, 97},  {sn::VMEAN_ID_U1, 73},
                 {sn::VMEAN_ID_LAST13, 42}};
  for (const auto &l : literal)
    EXPECT_EQ(l.id, l.expected);
}

TEST_F(Mean, PanelStateAndFit) {
  const int panel = sn::BuildVMEAN(0);
  ASSERT_GT(panel, 0);
  EXPECT_EQ(attr(panel, sn::VMEAN_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(panel, sn::VMEAN_TIMER, ATTR_ENABLED), 0);
  // The interval is a double, so the int helper attr cannot read it.
  double interval = 0;
  GetCtrlAttribute(panel, sn::VMEAN_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(interval, 10.0);
  int led = 0;
  GetCtrlVal(panel, sn::VMEAN_LED, &led);
  EXPECT_EQ(led, 1);
  EXPECT_EQ(text(panel, sn::VMEAN_M7), " ..");
  EXPECT_EQ(text(panel, sn::VMEAN_INDEX12), "12");
  // Unbounded fields: nothing is clipped.
  SetCtrlVal(panel, sn::VMEAN_TREND3, 1.0e30);
  EXPECT_FLOAT_EQ(static_cast<float>(num(panel, sn::VMEAN_TREND3)), 1.0e30f);
  DiscardPanel(panel);
  const struct {
    int w, h, width, height;
  } fits[] = {{1280, 1024, 586, 522}, {1920, 1080, 880, 550}, {1680, 1020, 770, 520}};
  // The monitor is set before each build. Width and height scale separately, to about 0.458 of the
  // monitor's width and 0.51 of its height: 1920 x 1080 gives 880 x 550.
  for (const auto &f : fits) {
    ui.setResolutionAdjustment(100);
    ui.setMonitor(1, 0, 0, f.w, f.h);
    const int p = sn::BuildVMEAN(0);
    ASSERT_GT(p, 0);
    int w = 0, h = 0;
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, f.width) << f.w;
    EXPECT_EQ(h, f.height) << f.w;
    DiscardPanel(p);
  }
}

// A mean block of P (prefix M on a 20 kV / 500 A device) and an unused row; the device's
// values 1,500,000 W.
TEST_F(Mean, ReadingsCodesUnitsAndSymbols) {
  sn::DeviceConfig &r = addDevice(kA);
  sn::SornMeasPars m = r.p.meas;
  m.netzform = 4;
  m.uPrim = 20000, m.uSec = 100, m.uSecMax = 120;
  m.iPrim = 500, m.iSec = 5, m.iSecMax = 6;
  r.p.meas = m;
  // The device holds the same block as r.p.meas, so reading it back does not change the ratings.
  device().set(4000, &m, sizeof m);
  sn::SornMeanPars mean = r.p.mean;
  // Only the first row gets a code; the zeroed ones are shown as "---", checked on M2.
  std::memset(mean.meanType, 0, sizeof mean.meanType);
  mean.meanType[0] = kPowerP;
  r.p.mean = mean;
  device().set(4160, &mean, sizeof mean);
  const int unit = sn::cfloatGetUnitCode(r, kPowerP);
  // The displayed numbers below rest on this factor: 1.5e6 / 1e6 = 1.5 and 3.0e6 / 1e6 = 3.0.
  ASSERT_EQ(qxm::framework::unitGetFactor(unit), 1e6f);
  const float last = 1.5e6f, trend = 3.0e6f;
  device().set(900, &last, 4);
  // A float takes two registers, so the 64 registers hold 16 last values followed by 16 trends,
  // and the first trend lies 32 registers after the first last value.
  device().set(900 + 32, &trend, 4);

  deviceSetDevice(kA);
  deviceDispParPanel(kMeanPage);
  const int panel = r.panel(sn::SLOT_VMEAN);
  ASSERT_GT(panel, 0);
  // Drops the traffic of opening the page, so that the entry checked next comes from START.
  device().takeLog();
  ASSERT_EQ(ui.commit(panel, sn::VMEAN_ID_START), 0);
  // The log counts registers from one, so address 899 appears as 900.
  EXPECT_EQ(device().takeLog().back(), "R 900 64");
  EXPECT_DOUBLE_EQ(num(panel, sn::VMEAN_LAST1), 1.5);
  EXPECT_DOUBLE_EQ(num(panel, sn::VMEAN_TREND1), 3.0);
  EXPECT_EQ(attr(panel, sn::VMEAN_LAST1, ATTR_PRECISION), 3);
  EXPECT_EQ(text(panel, sn::VMEAN_U1), "MW");
  EXPECT_EQ(text(panel, sn::VMEAN_M1), "P");
  EXPECT_EQ(text(panel, sn::VMEAN_M2), "---");

  // START took the first sample and each advance adds one, which makes 26.
  for (int n = 0; n < 25; ++n)
    ui.advance(5.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 6), 26);
  EXPECT_EQ(sn::visuHistory(r, 6)->capacity(), 50);
  // A blocked bus costs only this sample: the count stays at 26 and the timer keeps running for
  // the next attempt.
  device().faultRegister = 900;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  ui.advance(5.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 6), 26);
  EXPECT_EQ(attr(panel, sn::VMEAN_TIMER, ATTR_ENABLED), 1);
  // An index past the end selects the newest sample, here 25 of 0 to 25.
  sn::vmeanVisuToPanel(&r, 500);
  int slide = -1;
  GetCtrlVal(panel, sn::VMEAN_SLIDE, &slide);
  EXPECT_EQ(slide, 25);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// The host's asynchronous reads, on both pages: one request at a time, an answer for another
// address or with an error appends nothing, the page's answer appends and completes a sample.
TEST_F(Mean, AsynchronousReadingsOfBothPages) {
  // Static, because the captureless lambda below could not reach an ordinary local.
  static std::vector<std::string> asked;
  const struct {
    int page, type, slot, start, addr, registers;
  } pages[] = {{1, 0x101, sn::SLOT_VMEAS, sn::VMEAS_ID_START, 99, 104},
               {6, 0x601, sn::SLOT_VMEAN, sn::VMEAN_ID_START, 899, 64}};
  sn::DeviceConfig &r = addDevice(kA);
  for (const auto &p : pages) {
    SCOPED_TRACE(p.page);
    asked.clear();
    deviceSetDevice(kA);
    deviceDispParPanel(p.type);
    const int panel = r.panel(static_cast<sn::SornPanelSlot>(p.slot));
    ASSERT_GT(panel, 0);
    ASSERT_EQ(ui.commit(panel, p.start), 0);
    ASSERT_EQ(sn::visuGetNumSamples(r, p.page), 1);
    // The import is installed only after START, whose first sample is read synchronously; later
    // ticks go through it.
    auto &table = qxm::framework::DeviceImportsTable;
    // Returning 0 accepts the request without delivering data, so it stays pending until the test
    // calls the callback.
    table.GetDataAsync = [](int, int type, int, int, int addr, int n, char *) -> int {
      asked.push_back(std::to_string(type) + " " + std::to_string(addr) + " " + std::to_string(n));
      return 0;
    };
    ui.advance(p.page == 1 ? 3.0 : 5.0);
    ui.advance(p.page == 1 ? 3.0 : 5.0); // still waiting: no second request
    EXPECT_EQ(asked, std::vector<std::string>{std::to_string(p.type) + " " + std::to_string(p.addr) + " " +
                                              std::to_string(p.registers)});
    std::vector<char> image(2u * static_cast<std::size_t>(p.registers), 0);
    const float value = p.page == 1 ? 1.5f : 230.0f; // UF12 on the page of measured values
    std::memcpy(image.data() + (p.page == 1 ? 4 * 49 : 0), &value, 4);
    // An answer for a different address is ignored and leaves the request pending; the error
    // answer after it ends the request without a sample.
    EXPECT_EQ(deviceAsyncDataCallback(8, p.type, kA, QXM_COM_HOLDING, p.addr + 2, p.registers, image.data(), 0), 0);
    EXPECT_EQ(deviceAsyncDataCallback(8, p.type, kA, QXM_COM_HOLDING, p.addr, p.registers, nullptr, -1), 0);
    EXPECT_EQ(sn::visuGetNumSamples(r, p.page), 1);
    ui.advance(p.page == 1 ? 3.0 : 5.0); // the error ended the request: a new one
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(deviceAsyncDataCallback(8, p.type, kA, QXM_COM_HOLDING, p.addr, p.registers, image.data(), 0), 0);
    EXPECT_EQ(sn::visuGetNumSamples(r, p.page), 2);
    const qxm::drivercore::History *h = sn::visuHistory(r, p.page);
    float stored = 0;
    // The values begin 4 bytes into the record, so value 49 lies at 4 + 196 = 200. Record 0 is the
    // sample START took.
    std::memcpy(&stored, h->record(1) + 4 + (p.page == 1 ? 4 * 49 : 0), 4);
    EXPECT_NEAR(stored, p.page == 1 ? 120.0f : 230.0f, 1e-3); // completed: the angle in degrees
    // The import table is shared: left set, it would make the next page's START asynchronous.
    table.GetDataAsync = nullptr;
    // A page left running would add its own requests to the next page's list.
    ui.commit(panel, p.page == 1 ? static_cast<int>(sn::VMEAS_ID_STOP) : static_cast<int>(sn::VMEAN_ID_STOP));
  }
}

} // namespace
} // namespace sorntest
